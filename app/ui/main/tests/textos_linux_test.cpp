// What a certifier on Linux reads: a file that is not a project opened from
// the main window, the package window started from its toolbar, and no text
// of the program that speaks of another system.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "app/ui/main/tests/ventana_prueba.h"

namespace {

namespace fs = std::filesystem;
using principal::prueba::VentanaPrincipalTest;

void Escribir(const fs::path& p, const std::string& datos) { std::ofstream(p, std::ios::binary) << datos; }

// --- A file that is not a project -------------------------------------------

struct CasoNoProyecto {
  const char* nombre;
  std::string contenido;
  const char* detalle;  // what the library's detail says
};

void PrintTo(const CasoNoProyecto& c, std::ostream* os) { *os << c.nombre; }

const CasoNoProyecto kNoProyectos[] = {
    {"texto.xml", "Notas de la visita.\n", "XML Parsing error inside file"},
    {"gbxml.xml", "<?xml version=\"1.0\"?><gbXML version=\"6.01\"><Campus/></gbXML>\n",
     "First Tag should be 'DatosEnergeticosDelEdificio'"},
    {"vacio.xml", "", "XML Parsing error inside file"},
    {"cortado.xml", "<?xml version=\"1.0\"?><DatosEnergeticosDelEdificio><DatosPersonalizados><Vorda>",
     "XML Parsing error inside file"},
};

class AbrirNoProyecto : public VentanaPrincipalTest, public ::testing::WithParamInterface<CasoNoProyecto> {};

TEST_P(AbrirNoProyecto, DiceQueNoEsUnProyectoYConservaElAbierto) {
  const CasoNoProyecto& c = GetParam();
  // The project open: a title of its own and a second building.
  EdificioCorrecto();
  DatosGenerales d = Activo().GetDatosGenerales();
  d.Edificio_Titulo = "Proyecto abierto";
  Activo().SetDatosGenerales(d);
  ASSERT_TRUE(ui::prueba::Pulsar(form->SBDuplicar));
  host.Limpiar();
  // "¿Quiere guardar el proyecto?": no.
  host.responder = [](const rtl::RecordingHost::MensajeMostrado& m) {
    return m.botones == rtl::Botones::YesNoCancel ? rtl::Respuesta::No : rtl::PrimerBoton(m.botones);
  };
  const std::string caption = form->Caption(), nombreFichero = form->NombreFichero;
  Edificio* const viejo = form->Gestor->GetEdificio("Viejo");
  Edificio* const mejora = form->Gestor->GetEdificio("Mejora_1");
  ASSERT_TRUE(form->Gestor->EsActivo("Mejora_1"));

  const fs::path fichero = carpeta_ / "proyectos" / c.nombre;
  Escribir(fichero, c.contenido);
  form->Show();
  host.FicheroAbrir(fichero.string());
  ASSERT_TRUE(ui::prueba::Pulsar(form->SBAbrir));

  std::vector<rtl::RecordingHost::MensajeMostrado> errores;
  for (const auto& m : host.mensajes)
    if (m.botones != rtl::Botones::YesNoCancel) errores.push_back(m);
  ASSERT_EQ(errores.size(), 1u) << ::testing::PrintToString(host.Textos());
  const std::string& texto = errores[0].texto;
  EXPECT_EQ(errores[0].titulo, "XML Parsing error");
  const std::string frase = "El fichero «" + fichero.string() + "» no es un proyecto de este programa: ";
  EXPECT_EQ(texto.rfind(frase, 0), 0u) << texto;
  // The library's detail follows the sentence.
  const std::size_t detalle = texto.find(c.detalle);
  EXPECT_NE(detalle, std::string::npos) << texto;
  EXPECT_GT(detalle, texto.find('\n')) << texto;

  EXPECT_EQ(form->Gestor->NumEdificios(), 2);
  EXPECT_EQ(form->Gestor->GetEdificio("Viejo"), viejo);
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1"), mejora);
  EXPECT_TRUE(form->Gestor->EsActivo("Mejora_1"));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
  EXPECT_EQ(form->Gestor->GetEdificio("Viejo")->GetDatosGenerales().Edificio_Titulo, "Proyecto abierto");
  EXPECT_EQ(form->Caption(), caption);
  EXPECT_EQ(form->NombreFichero, nombreFichero);
  fs::remove(fichero);
}

INSTANTIATE_TEST_SUITE_P(, AbrirNoProyecto, ::testing::ValuesIn(kNoProyectos),
                         [](const auto& info) {
                           std::string n = info.param.nombre;
                           return n.substr(0, n.find('.'));
                         });

// --- The package window -------------------------------------------------------

class TextosLinux : public VentanaPrincipalTest {
 protected:
  void TearDown() override {
    std::error_code ec;
    fs::remove(carpeta_ / "oZUK_Vorda", ec);
    fs::remove(carpeta_ / "paquetes_iniciado", ec);
    VentanaPrincipalTest::TearDown();
  }
};

TEST_F(TextosLinux, SinProgramaDePaquetesLoDiceConSuCarpeta) {
  ASSERT_FALSE(fs::exists(carpeta_ / "oZUK_Vorda"));
  form->Show();
  ASSERT_TRUE(ui::prueba::Pulsar(form->ToolBarPrincipal));
  ASSERT_EQ(host.mensajes.size(), 1u);
  const std::string& texto = host.mensajes[0].texto;
  EXPECT_NE(texto.find("No se encuentra el programa de paquetes oZUK_Vorda en la carpeta del programa (" +
                       carpeta_.string() + ")"),
            std::string::npos)
      << texto;
  EXPECT_EQ(texto.find(".exe"), std::string::npos) << texto;
}

TEST_F(TextosLinux, ElProgramaDePaquetesJuntoAlProgramaArranca) {
  Escribir(carpeta_ / "oZUK_Vorda", "#!/bin/sh\ntouch \"$(dirname \"$0\")/paquetes_iniciado\"\n");
  fs::permissions(carpeta_ / "oZUK_Vorda", fs::perms::owner_all);
  form->Show();
  ASSERT_TRUE(ui::prueba::Pulsar(form->ToolBarPrincipal));
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(carpeta_ / "paquetes_iniciado") && std::chrono::steady_clock::now() < fin)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(fs::exists(carpeta_ / "paquetes_iniciado"));
}

// --- Every text the programs can show -------------------------------------------

// The string literals of a C++ source, with the line each one starts on.
std::vector<std::pair<int, std::string>> Literales(const std::string& fuente) {
  std::vector<std::pair<int, std::string>> r;
  int linea = 1;
  for (std::size_t i = 0; i < fuente.size(); ++i) {
    const char c = fuente[i];
    if (c == '\n') {
      ++linea;
    } else if (c == '/' && i + 1 < fuente.size() && fuente[i + 1] == '/') {
      while (i < fuente.size() && fuente[i] != '\n') ++i;
      --i;
    } else if (c == '/' && i + 1 < fuente.size() && fuente[i + 1] == '*') {
      const std::size_t f = fuente.find("*/", i + 2);
      for (std::size_t k = i; k < std::min(f, fuente.size()); ++k) linea += fuente[k] == '\n';
      i = f == std::string::npos ? fuente.size() : f + 1;
    } else if (c == '\'') {
      // A character literal ('"' among them).
      ++i;
      while (i < fuente.size() && fuente[i] != '\'') i += fuente[i] == '\\' ? 2 : 1;
    } else if (c == '"') {
      std::string texto;
      ++i;
      while (i < fuente.size() && fuente[i] != '"' && fuente[i] != '\n') {
        if (fuente[i] == '\\' && i + 1 < fuente.size()) texto += fuente[i++];
        texto += fuente[i++];
      }
      r.emplace_back(linea, texto);
    }
  }
  return r;
}

// Why a literal speaks of Windows; empty when it does not.
std::string DeWindows(const std::string& literal) {
  static const std::regex exe(R"(\.exe\b)", std::regex::icase);
  static const std::regex administrador("administrador", std::regex::icase);
  // A drive letter as a path begins: "C:\\..." in the source, or "C:/".
  static const std::regex unidad(R"((^|[^A-Za-z0-9])[A-Za-z]:(\\\\|/))");
  if (std::regex_search(literal, exe)) return ".exe";
  if (std::regex_search(literal, administrador)) return "administrador";
  if (std::regex_search(literal, unidad)) return "letra de unidad";
  return {};
}

TEST_F(TextosLinux, LaBusquedaReconoceLoQueBusca) {
  const std::string fuente =
      "// \"oZUK_Vorda.exe\" en un comentario no cuenta\n"
      "const char* a = \"oZUK_Vorda.exe\";\n"
      "const char c = '\"'; const char* b = \"Ejecute como Administrador\";\n"
      "/* \"C:\\\\VORDA\" */ const char* d = \"C:\\\\VORDA\\\\datos\";\n"
      "const char* e = \"/proc/self/exe\"; const char* f = \"DAT:\\\\x\"; const char* g = \"Clase: exenta\";\n";
  std::vector<std::string> hallados;
  for (const auto& [linea, texto] : Literales(fuente))
    if (!DeWindows(texto).empty()) hallados.push_back(std::to_string(linea) + " " + DeWindows(texto));
  EXPECT_EQ(hallados, (std::vector<std::string>{"2 .exe", "3 administrador", "4 letra de unidad"}));
}

TEST_F(TextosLinux, NingunTextoDeLosProgramasHablaDeWindows) {
  const fs::path raiz = PV_SOURCE_DIR;
  int ficheros = 0;
  std::vector<std::string> hallados;
  for (const char* carpeta : {"app", "platform", "common", "tools"}) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(raiz / carpeta)) {
      const fs::path& p = e.path();
      if (!e.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
      // Tests and fixtures may name Windows paths on purpose.
      const std::string relativa = fs::relative(p, raiz).generic_string();
      if (relativa.find("/tests/") != std::string::npos || relativa.find("/prueba/") != std::string::npos) continue;
      std::ifstream f(p, std::ios::binary);
      std::stringstream s;
      s << f.rdbuf();
      ++ficheros;
      for (const auto& [linea, texto] : Literales(s.str()))
        if (const std::string por = DeWindows(texto); !por.empty())
          hallados.push_back(relativa + ":" + std::to_string(linea) + " (" + por + "): \"" + texto + "\"");
    }
  }
  EXPECT_GT(ficheros, 100);
  EXPECT_TRUE(hallados.empty()) << ::testing::PrintToString(hallados);
}

}  // namespace
