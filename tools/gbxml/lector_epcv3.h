#pragma once
// The reader of the certificate exchange file ("EPCv3") into the exchange
// model. Every value is kept as the text of its element. Progress lines
// (counts of the elements read) go to standard output; an error appends its
// text to the run's message text `msg` and throws the whole text.

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "tools/gbxml/modelo_epcv3.h"

namespace tooZUKs {

// The text of the index-th child named `nombre`. A missing child that is
// `requerido` appends ":error:required <nombre> does not exists\n" and throws;
// otherwise a missing child gives the empty text.
std::string getChildText(pugi::xml_node elemento, const char* nombre, std::string& msg, int indice, bool requerido);

// Reads the whole file. `msg` is replaced by the path and ":" first. A file
// that does not parse, or whose root is not DatosEnergeticosDelEdificio,
// throws ErrorParseo.
std::unique_ptr<EPCv3> EPCv3_(const std::filesystem::path& fichero, std::string& msg);

void DatosEdificio_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg);
void Modelo_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg);
void Global_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg);

// One envelope element each; `posicion` (among its siblings) is not used.
void Espacio_(pugi::xml_node elemento, EPCv3* modelo, int posicion, std::string& msg);
void Opaco_(pugi::xml_node elemento, EPCv3* modelo, int posicion, std::string& msg);
void Hueco_(pugi::xml_node elemento, EPCv3* modelo, int posicion, std::string& msg);
void ConsOpaco_(pugi::xml_node elemento, EPCv3* modelo, int posicion, std::string& msg);
void ConsHueco_(pugi::xml_node elemento, EPCv3* modelo, int posicion, std::string& msg);
void Material_(pugi::xml_node elemento, EPCv3* modelo, int posicion, std::string& msg);
void Vidrio_(pugi::xml_node elemento, EPCv3* modelo, int posicion, std::string& msg);
void Marco_(pugi::xml_node elemento, EPCv3* modelo, int posicion, std::string& msg);

// The systems, kind by kind, with one count line per kind.
void Sistemas_(pugi::xml_node sistemas, EPCv3* modelo, std::string& msg);
void Generador_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg);
void GeneradorTermosolar_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg);
void Acumulador_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg);
void VentiladorBomba_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg);
void SistemaSecundario_(pugi::xml_node elemento, EPCv3* modelo, std::string& msg);

// Whether a secondary system's Tipo is one the converter knows; "MultiSplit"
// (the spelling of the window application) counts as "Multisplit".
bool TipoSistemaSecundarioValido(const std::string& tipo);

}  // namespace tooZUKs
