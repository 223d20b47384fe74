#pragma once
// Helpers shared by the engine's source files: stopping a run on a fault,
// the data folders, opening tables, and reading numbers of attribute texts.

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/xml/aviso_fichero.h"
#include "common/xml/xml.h"

class Edificio;

// Thrown by a step of a run after it has shown the fault that stops the run
// (a missing or broken table, weather file or work file). The run driver
// catches it; nothing else of the run happens after it.
class CalculoInterrumpido : public std::exception {
 public:
  const char* what() const noexcept override { return "Cálculo interrumpido"; }
};

namespace motor {

// Caption of the engine's own fault messages.
inline constexpr const char* kTituloErrorCalculo = "Error en el cálculo";

// Shows `texto` under `titulo` (OK button) and throws CalculoInterrumpido.
[[noreturn]] void Interrumpir(std::string_view texto, std::string_view titulo = kTituloErrorCalculo);

// The program folder: the main window's CarpetaPrograma when it names one,
// else the folder of the running program.
std::filesystem::path CarpetaPrograma();
// A data file to read, by its backslash path relative to the program folder
// ("\database\Capitales.xml"); a copy in the writable data root counts first.
std::filesystem::path RutaLecturaDatos(std::string_view relativa);
// A file the engine writes (its work files), under the writable data root.
std::filesystem::path RutaEscrituraDatos(std::string_view relativa);
// A path as shown in messages.
std::string TextoRuta(const std::filesystem::path& ruta);
// A whole number as shown in messages.
std::string TextoEntero(long long n);

// Opens an XML table and returns its root element named `raiz`. A missing
// file, a file that does not parse or one with another root shows the
// "XML Parsing error" box with the detail and throws CalculoInterrumpido.
XMLNode AbrirTabla(const std::filesystem::path& ruta, const char* raiz,
                   ClaseFicheroXML clase = ClaseFicheroXML::Datos);

// One run made of several: while one exists (a certification: every
// building and its reference building), the warnings shown once per run are
// shown once for all of them, not once per building.
class EjecucionConjunta {
 public:
  EjecucionConjunta();
  ~EjecucionConjunta();
  EjecucionConjunta(const EjecucionConjunta&) = delete;
  EjecucionConjunta& operator=(const EjecucionConjunta&) = delete;
  // True inside one.
  static bool Abierta();
};

// The building's slot name in the main window's project ("Viejo",
// "Mejora_1" .. "Mejora_5", "Referencia"); empty when the project does not
// hold it.
std::string NombreEdificio(const Edificio* e);
// True when `e` is the active building of the main window's project.
bool EsEdificioActivo(const Edificio* e);

// Number texts of files, read as the engine's readers read them. A text that
// is not a number is reported by the validation routine the first time only:
// a broken file would otherwise raise the same box thousands of times.
class LectorNumeros {
 public:
  // As ValidarDato with the key "Cualquiera": a number with a decimal point
  // or comma; a text that is not one gives 0 (and the message).
  float Cualquiera(const char* texto);
  // As TextoANumero: "", "0" and "00" give 0 silently, any other text as
  // Cualquiera.
  float TextoANumero(const char* texto);

 private:
  float Validar(const char* texto);
  bool avisado_ = false;
};

// As CadenaANumero: the leading number of a text (decimal point or comma),
// 0 when there is none or it does not fit in a float; no message.
float CadenaANumero(std::string_view texto);

// True when the attribute is present with a non-empty value.
inline bool TieneValor(const char* texto) { return texto != nullptr && texto[0] != '\0'; }

}  // namespace motor
