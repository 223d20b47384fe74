#pragma once
// Shared pieces of the converter's tests: the real program, fixed
// identifiers, schema validation with xmllint, and exchange documents edited
// in place and converted.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/os/procesos.h"
#include "tools/gbxml/modelo_epcv3.h"
#include "tools/gbxml/modelo_gbxml.h"
#include "tools/pruebas/ficheros.h"

namespace prueba {

namespace fs = std::filesystem;

// Replaces the gbXML identifier source with "_" + a fixed UUID counting up
// from 1, for a scope.
class IdsFijos {
 public:
  IdsFijos();
  ~IdsFijos();
};

// The source folder of these tests' fixtures.
fs::path Fixtures();
fs::path Fixture(const std::string& nombre);

// Runs build/bin/tooZUKs with `argumentos` in `carpeta`, output captured.
os::Resultado TooZUKs(const fs::path& carpeta, const std::vector<std::string>& argumentos);

// Where the published gbXML 6.01 schema is looked for (beside the project).
fs::path RutaEsquema();
// That schema; empty when it is absent.
fs::path Esquema();
// Validates a file against the schema with xmllint; the message holds
// xmllint's output when it fails.
::testing::AssertionResult ValidaContraEsquema(const fs::path& gbxml);
// Skips the test when the schema is absent.
#define REQUIERE_ESQUEMA()                                                                   \
  do {                                                                                       \
    if (::prueba::Esquema().empty())                                                         \
      GTEST_SKIP() << "No está el esquema " << ::prueba::RutaEsquema().string();            \
  } while (0)

// An exchange document loaded from a fixture, to be edited and saved.
struct Intercambio {
  pugi::xml_document doc;
  explicit Intercambio(const std::string& fixture = "intercambio_basico.xml");
  pugi::xml_node Raiz() { return doc.document_element(); }
  pugi::xml_node Modelo() { return Raiz().child("Modelo"); }
  // The first element at a slash-separated path below the root ("Modelo/Espacios/Espacio").
  pugi::xml_node En(const std::string& ruta);
  // Saves it as `ruta` and returns `ruta`.
  fs::path Guardar(const fs::path& ruta) const;
};

// An exchange document converted by the real program ("tooZUKs c") in a
// temporary folder. When the run succeeds its gbXML is read and validated
// against the schema (a failure is a test failure).
struct Conversion {
  CarpetaTemporal carpeta;
  os::Resultado r;
  pugi::xml_document gbxml;
  // Every element of that name, in document order.
  std::vector<pugi::xml_node> Todos(const char* nombre) const;
  pugi::xml_node PorId(const std::string& id) const;
};
std::unique_ptr<Conversion> Convertir(const Intercambio& x);
// A conversion that failed with exit code 1, standard error ending in `fin`,
// and nothing written beside the exchange file.
::testing::AssertionResult FallaCon(const Conversion& c, const std::string& fin);

// The same document read and mapped inside this process, for what the
// gbXML file does not show. `salida` is what the steps printed.
struct Mapeo {
  std::unique_ptr<tooZUKs::EPCv3> epc;
  gbXML::CgbXML gb;
  std::string msg, salida, error;
  bool fallo = false;
  std::vector<gbXML::gbBase*> Todos(gbXML::gbBase::Typed tipo) const { return gb.get_All(tipo); }
};
std::unique_ptr<Mapeo> Mapear(const Intercambio& x);

// A child element with a text, appended.
pugi::xml_node Hoja(pugi::xml_node padre, const char* nombre, const std::string& texto);

}  // namespace prueba
