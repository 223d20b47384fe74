// oZUK_to_EPC: the certificate exchange XML out of a package interface XML,
// run as the real program in a temporary folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>

#include <pugixml.hpp>

#include "platform/rtl/ficheros.h"
#include "tools/pruebas/ficheros.h"

namespace {

using prueba::CarpetaTemporal;
using V = std::vector<std::string>;

os::Resultado Extraer(const CarpetaTemporal& carpeta, const std::vector<std::string>& args) {
  return prueba::DelPrograma("oZUK_to_EPC", args, carpeta.ruta());
}

std::string Interfaz(const std::string& dentro) {
  return "<?xml version=\"1.0\"?>\n<oZUKxml version=\"6.01\"><Spain><EPC><VORDA>" + dentro +
         "</VORDA></EPC></Spain></oZUKxml>\n";
}

TEST(OZUKToEPC, ArgumentosQueFaltan) {
  CarpetaTemporal carpeta;
  struct Caso {
    std::vector<std::string> args;
    std::string error;
  } const casos[] = {
      {{"a.xml"}, "No se proporcionan los argumentos necesarios"},
      {{"a.xml", "b.xml", "c.xml"}, "No se proporcionan los argumentos necesarios"},
      {{"", "b.xml"}, "No se proporciona el archivo oZUK.xml"},
      {{"no_existe.xml", "b.xml"}, "No existe el archivo oZUK.xml de entrada: no_existe.xml"},
  };
  for (const Caso& c : casos) {
    os::Resultado r = Extraer(carpeta, c.args);
    EXPECT_EQ(r.codigo, 1) << c.error;
    EXPECT_EQ(r.errores, c.error + "\n");
    EXPECT_EQ(r.salida, "");
    // The log holds only this run.
    EXPECT_EQ(prueba::Leer(carpeta / "log.txt"), "Inicio del programa para generar el EPC.\n" + c.error + "\n");
    EXPECT_EQ(carpeta.Nombres(), (V{"log.txt"}));
  }
}

TEST(OZUKToEPC, EntradasQueNoSirven) {
  struct Caso {
    const char* nombre;
    std::string contenido;
    int codigo;
    std::string error;  // the start of standard error
  } const casos[] = {
      {"otra raiz", "<?xml version=\"1.0\"?>\n<DatosEnergeticosDelEdificio/>\n", 255,
       "XML Parsing error inside file '"},
      {"no analiza", "<oZUKxml><Spain></oZUKxml>", 255, "XML Parsing error inside file '"},
      {"sin Spain", "<oZUKxml><EPC><VORDA/></EPC></oZUKxml>", 1, "El archivo no tiene el nodo VORDA\n"},
      {"sin VORDA", "<oZUKxml><Spain><EPC><Otro/></EPC></Spain></oZUKxml>", 1, "El archivo no tiene el nodo VORDA\n"},
      {"VORDA vacio", Interfaz(""), 1, "Ha ocurrido algún error al generar el archivo "},
  };
  for (const Caso& c : casos) {
    CarpetaTemporal carpeta;
    prueba::Escribir(carpeta / "interfazVORDA_oZUK.xml", c.contenido);
    os::Resultado r = Extraer(carpeta, {"interfazVORDA_oZUK.xml", "salida.xml"});
    EXPECT_EQ(r.codigo, c.codigo) << c.nombre;
    EXPECT_EQ(r.errores.rfind(c.error, 0), 0u) << c.nombre << ": " << r.errores;
    EXPECT_EQ(r.salida, "El archivo oZUK.xml proporcionado es: interfazVORDA_oZUK.xml\n") << c.nombre;
    EXPECT_EQ(carpeta.Nombres(), (V{"interfazVORDA_oZUK.xml", "log.txt"})) << c.nombre;
    EXPECT_NE(prueba::Leer(carpeta / "log.txt").find(c.error), std::string::npos) << c.nombre;
  }
  CarpetaTemporal carpeta;
  prueba::Escribir(carpeta / "i.xml", Interfaz("<DatosEnergeticosDelEdificio/>"));
  os::Resultado r = Extraer(carpeta, {"i.xml", (carpeta / "falta" / "salida.xml").string()});
  EXPECT_EQ(r.codigo, 1);
  // The reason too: the folder is not there.
  EXPECT_EQ(r.errores, "Ha ocurrido algún error al generar el archivo " + (carpeta / "falta" / "salida.xml").string() +
                           ": " + rtl::DescripcionError(ENOENT) + ".\n");
}

// An output that names the input file, however it is written, is refused:
// the input keeps every byte, nothing else is written, the status is 1.
TEST(OZUKToEPC, SalidaQueEsLaPropiaEntrada) {
  const std::string mismo = " es el propio archivo oZUK.xml de entrada: no se sobrescribe.";
  struct Caso {
    const char* nombre;
    std::function<std::vector<std::string>(const CarpetaTemporal&)> args;
    const char* enlace;  // a link made to i.xml first ("" for none)
    bool duro;
  } const casos[] = {
      {"misma ruta", [](const CarpetaTemporal&) { return V{"i.xml", "i.xml"}; }, "", false},
      {"con ./", [](const CarpetaTemporal&) { return V{"i.xml", "./i.xml"}; }, "", false},
      {"con ../",
       [](const CarpetaTemporal& c) {
         return V{"i.xml", "../" + c.ruta().filename().string() + "/i.xml"};
       },
       "", false},
      {"salida por enlace", [](const CarpetaTemporal&) { return V{"i.xml", "enlace.xml"}; }, "enlace.xml", false},
      {"entrada por enlace", [](const CarpetaTemporal&) { return V{"enlace.xml", "i.xml"}; }, "enlace.xml", false},
      {"enlace duro", [](const CarpetaTemporal&) { return V{"i.xml", "duro.xml"}; }, "duro.xml", true},
  };
  const std::string interfaz = Interfaz("<DatosEnergeticosDelEdificio><A>uno</A></DatosEnergeticosDelEdificio>");
  for (const Caso& c : casos) {
    CarpetaTemporal carpeta;
    prueba::Escribir(carpeta / "i.xml", interfaz);
    V nombres{"i.xml"};
    if (*c.enlace) {
      if (c.duro)
        std::filesystem::create_hard_link(carpeta / "i.xml", carpeta / c.enlace);
      else
        std::filesystem::create_symlink("i.xml", carpeta / c.enlace);
      nombres.push_back(c.enlace);
    }
    nombres.push_back("log.txt");
    std::sort(nombres.begin(), nombres.end());
    const V args = c.args(carpeta);
    os::Resultado r = Extraer(carpeta, args);
    const std::string error = "El archivo de salida " + args[1] + mismo;
    EXPECT_EQ(r.codigo, 1) << c.nombre;
    EXPECT_EQ(r.errores.rfind(error, 0), 0u) << c.nombre << ": " << r.errores;
    EXPECT_EQ(r.salida, "") << c.nombre;
    EXPECT_EQ(prueba::Leer(carpeta / "i.xml"), interfaz) << c.nombre;
    EXPECT_EQ(carpeta.Nombres(), nombres) << c.nombre;
    EXPECT_NE(prueba::Leer(carpeta / "log.txt").find(error), std::string::npos) << c.nombre;
  }
}

// The log is emptied when the program starts: an input that is the log
// itself is refused before, and keeps every byte.
TEST(OZUKToEPC, EntradaQueEsElLog) {
  const std::string interfaz = Interfaz("<DatosEnergeticosDelEdificio/>");
  for (const char* entrada : {"log.txt", "./log.txt"}) {
    CarpetaTemporal carpeta;
    prueba::Escribir(carpeta / "log.txt", interfaz);
    os::Resultado r = Extraer(carpeta, {entrada, "salida.xml"});
    EXPECT_EQ(r.codigo, 1) << entrada;
    EXPECT_EQ(r.errores, "El archivo oZUK.xml de entrada " + std::string(entrada) +
                             " es el propio log.txt del programa: no se sobrescribe. Cópielo con otro nombre.\n");
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(prueba::Leer(carpeta / "log.txt"), interfaz) << entrada;
    EXPECT_EQ(carpeta.Nombres(), (V{"log.txt"})) << entrada;
  }
}

TEST(OZUKToEPC, ElPrimeroDeVarios) {
  CarpetaTemporal carpeta;
  prueba::Escribir(carpeta / "i.xml",
                   Interfaz("<datosenergeticosdeledificio n=\"1\"><A>uno</A></datosenergeticosdeledificio>"
                            "<DatosEnergeticosDelEdificio n=\"2\"/>"));
  prueba::Escribir(carpeta / "salida.xml", "anterior");
  os::Resultado r = Extraer(carpeta, {"i.xml", "salida.xml"});
  EXPECT_EQ(r.codigo, 0) << r.errores;
  EXPECT_EQ(r.salida, "El archivo oZUK.xml proporcionado es: i.xml\nSe ha generado el archivo salida.xml\n");
  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((carpeta / "salida.xml").c_str()));
  EXPECT_STREQ(d.document_element().attribute("n").value(), "1");
  EXPECT_STREQ(d.document_element().child_value("A"), "uno");
  EXPECT_EQ(prueba::Leer(carpeta / "log.txt"),
            "Inicio del programa para generar el EPC.\nEl archivo oZUK.xml proporcionado es: i.xml\n"
            "Se ha generado el archivo salida.xml\n");
}

// Elements, attributes and texts, node for node.
::testing::AssertionResult MismoArbol(pugi::xml_node a, pugi::xml_node b) {
  if (a.type() != b.type() || std::string(a.name()) != b.name() || std::string(a.value()) != b.value())
    return ::testing::AssertionFailure() << "distinto: <" << a.name() << "> '" << a.value() << "' / <" << b.name()
                                         << "> '" << b.value() << "'";
  pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
  for (; x && y; x = x.next_attribute(), y = y.next_attribute())
    if (std::string(x.name()) != y.name() || std::string(x.value()) != y.value())
      return ::testing::AssertionFailure() << "atributo distinto en <" << a.name() << ">";
  if (x || y) return ::testing::AssertionFailure() << "atributos distintos en <" << a.name() << ">";
  pugi::xml_node h = a.first_child(), k = b.first_child();
  for (; h && k; h = h.next_sibling(), k = k.next_sibling())
    if (auto r = MismoArbol(h, k); !r) return r;
  if (h || k) return ::testing::AssertionFailure() << "hijos distintos en <" << a.name() << ">";
  return ::testing::AssertionSuccess();
}

TEST(OZUKToEPC, IdaYVueltaConTooZUKs) {
  CarpetaTemporal carpeta;
  // The basic exchange file with accents, signs and an attribute.
  std::string fuente =
      prueba::Leer(std::filesystem::path(PV_SOURCE_DIR) / "tools/gbxml/tests/fixtures/intercambio_basico.xml");
  fuente.replace(fuente.find("Calle Mayor 1"), 13, "Calle Año Nuevo 5 &amp; 7 &lt;bajo&gt; 100%");
  fuente.replace(fuente.find("<DatosEdificio>"), 15, "<DatosEdificio origen=\"Certificación\">");
  prueba::Escribir(carpeta / "casa_certi.xml", fuente);
  os::Resultado t =
      prueba::DelPrograma("tooZUKs", {"c", "casa.oZUK", (carpeta / "casa_certi.xml").string()}, carpeta.ruta());
  ASSERT_EQ(t.codigo, 0) << t.errores;
  os::Resultado r = Extraer(carpeta, {"interfazVORDA_oZUK.xml", "casa_EPC_VORDA.xml"});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  pugi::xml_document original, extraido;
  ASSERT_TRUE(original.load_file((carpeta / "casa_certi.xml").c_str()));
  ASSERT_TRUE(extraido.load_file((carpeta / "casa_EPC_VORDA.xml").c_str()));
  EXPECT_TRUE(MismoArbol(extraido.document_element(), original.document_element()));
  EXPECT_STREQ(extraido.document_element().child("DatosEdificio").child_value("Direccion"),
               "Calle Año Nuevo 5 & 7 <bajo> 100%");
}

// The realistic exchange files of tooZUKs through the rest of the chain: the
// package, unpacked as the package window imports it (the interface file
// alone, into a fresh folder), gives back the exchange file.
class OZUKToEPCCadena : public ::testing::TestWithParam<const char*> {};

TEST_P(OZUKToEPCCadena, ElPaqueteDevuelveElIntercambio) {
  CarpetaTemporal carpeta, importacion;
  const std::filesystem::path intercambio =
      std::filesystem::path(PV_SOURCE_DIR) / "tools/gbxml/tests/fixtures" / GetParam();
  os::Resultado t = prueba::DelPrograma("tooZUKs", {"c", "casa.oZUK", intercambio.string()}, carpeta.ruta());
  ASSERT_EQ(t.codigo, 0) << t.errores;
  os::Resultado e = prueba::SieteZip(
      {"e", (carpeta / "casa.oZUK").string(), "-o" + importacion.ruta().string(), "interfazVORDA_oZUK.xml", "-y"});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  EXPECT_EQ(importacion.Nombres(), (V{"interfazVORDA_oZUK.xml"}));
  os::Resultado r = Extraer(importacion, {"interfazVORDA_oZUK.xml", "casa_EPC_VORDA.xml"});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  pugi::xml_document original, extraido;
  ASSERT_TRUE(original.load_file(intercambio.c_str()));
  ASSERT_TRUE(extraido.load_file((importacion / "casa_EPC_VORDA.xml").c_str()));
  EXPECT_TRUE(MismoArbol(extraido.document_element(), original.document_element()));
}

INSTANTIATE_TEST_SUITE_P(Realistas, OZUKToEPCCadena, ::testing::Values("vivienda_caldera_certi.xml", "terciario_certi.xml"),
                         [](const auto& info) {
                           return std::string(info.param).substr(0, std::string(info.param).find('_'));
                         });


// The program never writes over its input or its own files. The log.txt is
// emptied when the program starts, so an argument that names it is refused
// first, whatever the number of arguments and however it is written; the
// output is never the program itself nor a folder. Each refusal: one line on
// standard error, nothing on standard output, status 1, every file of the
// folder as it was (the log included: it is not opened).
TEST(NuncaTocanSuEntrada, ArgumentoQueEsElLog) {
  const std::string propio = " es el propio log.txt del programa: no se sobrescribe. ";
  const std::string copielo = "Cópielo con otro nombre.\n";
  const std::string otro = "Indique otro nombre para el archivo XML que se generará.\n";
  const std::string cualquiera = "El archivo ", entrada = "El archivo oZUK.xml de entrada ",
                    salida = "El archivo de salida ";
  struct Caso {
    std::function<V(const CarpetaTemporal&)> args;
    const std::string& papel;  // how the message names the argument
    size_t indice;             // the argument that names the log
    const std::string& fin;
  } const casos[] = {
      {[](const CarpetaTemporal&) { return V{"log.txt"}; }, cualquiera, 0, copielo},
      {[](const CarpetaTemporal&) { return V{"s.xml", "log.txt", "t.xml"}; }, cualquiera, 1, copielo},
      {[](const CarpetaTemporal&) { return V{"log.txt", "s.xml"}; }, entrada, 0, copielo},
      {[](const CarpetaTemporal&) { return V{"./log.txt", "s.xml"}; }, entrada, 0, copielo},
      {[](const CarpetaTemporal& c) { return V{"..//" + c.ruta().filename().string() + "/log.txt", "s.xml"}; },
       entrada, 0, copielo},
      {[](const CarpetaTemporal& c) { return V{(c / "log.txt").string(), "s.xml"}; }, entrada, 0, copielo},
      {[](const CarpetaTemporal&) { return V{"enlace.xml", "s.xml"}; }, entrada, 0, copielo},
      {[](const CarpetaTemporal&) { return V{"duro.xml", "s.xml"}; }, entrada, 0, copielo},
      {[](const CarpetaTemporal&) { return V{"sub_enlace/log.txt", "s.xml"}; }, entrada, 0, copielo},
      {[](const CarpetaTemporal&) { return V{"log.txt", "log.txt"}; }, entrada, 0, copielo},
      {[](const CarpetaTemporal&) { return V{"i.xml", "log.txt"}; }, salida, 1, otro},
      {[](const CarpetaTemporal&) { return V{"i.xml", "./enlace.xml"}; }, salida, 1, otro},
  };
  const std::string interfaz = Interfaz("<DatosEnergeticosDelEdificio><A>uno</A></DatosEnergeticosDelEdificio>");
  for (const Caso& c : casos) {
    CarpetaTemporal carpeta;
    prueba::Escribir(carpeta / "log.txt", interfaz);
    prueba::Escribir(carpeta / "i.xml", interfaz);
    std::filesystem::create_symlink("log.txt", carpeta / "enlace.xml");
    std::filesystem::create_hard_link(carpeta / "log.txt", carpeta / "duro.xml");
    std::filesystem::create_directory_symlink(".", carpeta / "sub_enlace");
    const auto antes = prueba::Instantanea(carpeta.ruta());
    const V args = c.args(carpeta);
    os::Resultado r = Extraer(carpeta, args);
    EXPECT_EQ(r.codigo, 1) << args[c.indice];
    EXPECT_EQ(r.errores, c.papel + args[c.indice] + propio + c.fin);
    EXPECT_TRUE(prueba::UnaLinea(r.errores)) << r.errores;
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(prueba::Instantanea(carpeta.ruta()), antes) << args[c.indice];
  }
  // A log that does not exist yet, named as the output: the log is not made.
  CarpetaTemporal carpeta;
  prueba::Escribir(carpeta / "i.xml", interfaz);
  os::Resultado r = Extraer(carpeta, {"i.xml", "./log.txt"});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores, salida + "./log.txt" + propio + otro);
  EXPECT_EQ(carpeta.Nombres(), (V{"i.xml"}));
  // A log.txt that is a link to the input.
  std::filesystem::create_symlink("i.xml", carpeta / "log.txt");
  r = Extraer(carpeta, {"i.xml", "s.xml"});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores, entrada + "i.xml" + propio + copielo);
  EXPECT_EQ(prueba::Leer(carpeta / "i.xml"), interfaz);
  EXPECT_EQ(carpeta.Nombres(), (V{"i.xml", "log.txt"}));
}

// The program copied into the folder and run from there.
TEST(NuncaTocanSuEntrada, SalidaQueEsElPrograma) {
  CarpetaTemporal carpeta;
  const std::filesystem::path programa = prueba::CopiaDelPrograma("oZUK_to_EPC", carpeta.ruta());
  const std::string bytes = prueba::Leer(programa);
  ASSERT_FALSE(bytes.empty());
  prueba::Escribir(carpeta / "i.xml", Interfaz("<DatosEnergeticosDelEdificio/>"));
  std::filesystem::create_symlink("oZUK_to_EPC", carpeta / "enlace");
  for (const std::string& salida : {std::string("oZUK_to_EPC"), std::string("./oZUK_to_EPC"), programa.string(),
                                    std::string("enlace")}) {
    os::Resultado r = prueba::Programa(programa.string(), {"i.xml", salida}, carpeta.ruta());
    const std::string error = "El archivo de salida " + salida +
                              " es el propio programa oZUK_to_EPC: no se sobrescribe. Indique otro nombre para el "
                              "archivo XML que se generará.\n";
    EXPECT_EQ(r.codigo, 1) << salida;
    EXPECT_EQ(r.errores, error);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(prueba::Leer(programa), bytes) << salida;
    EXPECT_EQ(prueba::Leer(carpeta / "log.txt"), "Inicio del programa para generar el EPC.\n" + error);
  }
  // It still runs.
  os::Resultado r = prueba::Programa(programa.string(), {"i.xml", "s.xml"}, carpeta.ruta());
  EXPECT_EQ(r.codigo, 0) << r.errores;
}

// A folder as input or output is named as a folder; nothing is written.
TEST(NuncaTocanSuEntrada, CarpetaComoEntradaOSalida) {
  struct Caso {
    V args;
    std::string error;
  } const casos[] = {
      {{"sub", "s.xml"}, "El archivo oZUK.xml de entrada sub es una carpeta, no un archivo."},
      {{"sub/", "s.xml"}, "El archivo oZUK.xml de entrada sub/ es una carpeta, no un archivo."},
      {{"i.xml", "sub"}, "El archivo de salida sub es una carpeta. Indique el nombre del archivo XML que se generará."},
      {{"i.xml", "nueva/"},
       "El archivo de salida nueva/ es una carpeta. Indique el nombre del archivo XML que se generará."},
  };
  for (const Caso& c : casos) {
    CarpetaTemporal carpeta;
    std::filesystem::create_directory(carpeta / "sub");
    prueba::Escribir(carpeta / "i.xml", Interfaz("<DatosEnergeticosDelEdificio/>"));
    os::Resultado r = Extraer(carpeta, c.args);
    EXPECT_EQ(r.codigo, 1) << c.error;
    EXPECT_EQ(r.errores, c.error + "\n");
    EXPECT_EQ(carpeta.Nombres(), (V{"i.xml", "log.txt", "sub"})) << c.error;
    EXPECT_TRUE(std::filesystem::is_empty(carpeta / "sub"));
  }
}

// The log is made afresh where a link or a second name stood: the file it
// named keeps every byte.
TEST(NuncaTocanSuEntrada, LogQueEsUnEnlace) {
  for (const bool duro : {false, true}) {
    SCOPED_TRACE(duro ? "enlace duro" : "enlace simbólico");
    CarpetaTemporal carpeta;
    std::filesystem::create_directory(carpeta / "w");
    prueba::Escribir(carpeta / "notas.txt", "mis notas\n");
    prueba::Escribir(carpeta / "w/i.xml", Interfaz("<DatosEnergeticosDelEdificio/>"));
    if (duro)
      std::filesystem::create_hard_link(carpeta / "notas.txt", carpeta / "w/log.txt");
    else
      std::filesystem::create_symlink("../notas.txt", carpeta / "w/log.txt");
    const os::Resultado r = prueba::DelPrograma("oZUK_to_EPC", {"i.xml", "s.xml"}, carpeta / "w");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(prueba::Leer(carpeta / "notas.txt"), "mis notas\n");
    EXPECT_FALSE(std::filesystem::is_symlink(carpeta / "w/log.txt"));
    EXPECT_EQ(prueba::Leer(carpeta / "w/log.txt"),
              "Inicio del programa para generar el EPC.\nEl archivo oZUK.xml proporcionado es: i.xml\n"
              "Se ha generado el archivo s.xml\n");
  }
}

// Every other program of build/bin beside the program, and the archiver as
// PATH finds it (a stand-in here), by any spelling, as the output or as the
// log the program would make.
TEST(NuncaTocanSuEntrada, SalidaQueEsOtroProgramaOElArchivador) {
  CarpetaTemporal carpeta;
  const std::filesystem::path programa = prueba::CopiaDelPrograma("oZUK_to_EPC", carpeta.ruta());
  prueba::Escribir(carpeta / "i.xml", Interfaz("<DatosEnergeticosDelEdificio/>"));
  const prueba::ArchivadorEnElPath archivador(carpeta / "bin7za", "exit 0");
  const auto casos = prueba::ProgramasComoSalida(carpeta.ruta(), archivador, {"oZUK_to_EPC"}, "./");
  ASSERT_GE(casos.size(), 3u + 2 * 4);
  for (const prueba::ProgramaComoSalida& c : casos) {
    auto antes = prueba::Instantanea(carpeta.ruta());
    antes.erase("log.txt");
    os::Resultado r = prueba::Programa(programa.string(), {"i.xml", c.salida}, carpeta.ruta());
    EXPECT_EQ(r.codigo, 1) << c.salida;
    EXPECT_EQ(r.errores, "El archivo de salida " + c.salida + " es " + c.es +
                             ": no se sobrescribe. Indique otro nombre para el archivo XML que se generará.\n");
    auto despues = prueba::Instantanea(carpeta.ruta());
    despues.erase("log.txt");
    EXPECT_EQ(despues, antes) << c.salida;
  }
  // A log.txt that is a link to the archiver is refused, not opened.
  std::filesystem::remove(carpeta / "log.txt");
  std::filesystem::create_symlink(archivador.Ruta(), carpeta / "log.txt");
  const auto antes = prueba::Instantanea(carpeta.ruta());
  os::Resultado r = prueba::Programa(programa.string(), {"i.xml", "s.xml"}, carpeta.ruta());
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores, "El archivo log.txt de la carpeta actual es el archivador 7za: no se sobrescribe.\n");
  EXPECT_EQ(prueba::Instantanea(carpeta.ruta()), antes);
}

// oZUK_to_EPC says what happened in one Spanish line and touches nothing:
// an input that is no regular file it can read, or that is empty, and an
// output that is not a file; a run stopped by SIGTERM while it writes leaves
// no temporary file and the output whole.
TEST(DiceLoQuePasa, EntradaQueNoSePuedeLeer) {
  CarpetaTemporal carpeta;
  for (const prueba::EntradaQueNoSeLee& c :
       prueba::EntradasQueNoSeLeen(carpeta.ruta(), Interfaz("<DatosEnergeticosDelEdificio/>"))) {
    SCOPED_TRACE(c.caso);
    const std::string error = "El archivo oZUK.xml de entrada " + c.argumento +
                              (c.motivo == prueba::Motivo::Especial  ? " es " + c.detalle + ", no un archivo."
                               : c.motivo == prueba::Motivo::NoSeLee ? " no se puede leer: " + c.detalle + "."
                                                                     : " está vacío, no es un archivo oZUK.xml.");
    auto antes = prueba::Instantanea(carpeta.ruta());
    antes.erase("log.txt");
    const os::Resultado r =
        prueba::Probar(c, std::string(PV_BIN_DIR) + "/oZUK_to_EPC", {c.argumento, "s.xml"}, carpeta.ruta());
    EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.errores, error + "\n");
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(prueba::Leer(carpeta / "log.txt"), "Inicio del programa para generar el EPC.\n" + error + "\n");
    auto despues = prueba::Instantanea(carpeta.ruta());
    despues.erase("log.txt");
    EXPECT_EQ(despues, antes);
  }
}

TEST(DiceLoQuePasa, SalidaQueNoEsUnArchivo) {
  CarpetaTemporal carpeta;
  prueba::Escribir(carpeta / "i.xml", Interfaz("<DatosEnergeticosDelEdificio/>"));
  for (const auto& [salida, clase] : prueba::SalidasQueNoSonArchivos(carpeta.ruta())) {
    SCOPED_TRACE(salida);
    auto antes = prueba::Instantanea(carpeta.ruta());
    antes.erase("log.txt");
    const os::Resultado r = prueba::Programa(std::string(PV_BIN_DIR) + "/oZUK_to_EPC", {"i.xml", salida},
                                             carpeta.ruta(), std::chrono::seconds(30));
    EXPECT_EQ(r.codigo, 1) << r.error;
    EXPECT_EQ(r.errores, "El archivo de salida " + salida + " es " + clase +
                             ", no un archivo: no se sobrescribe. Indique otro nombre para el archivo XML que se "
                             "generará.\n");
    auto despues = prueba::Instantanea(carpeta.ruta());
    despues.erase("log.txt");
    EXPECT_EQ(despues, antes);
  }
}

// An empty output name, a folder that cannot be written and a full disk:
// one line naming the reason, in the log too, and nothing left behind.
TEST(DiceLoQuePasa, SalidaQueNoSeEscribe) {
  CarpetaTemporal carpeta;
  prueba::Escribir(carpeta / "i.xml", Interfaz("<DatosEnergeticosDelEdificio/>"));
  const prueba::SalidasQueNoSeEscriben salidas(carpeta.ruta());
  if (!salidas.SinDiscoLleno().empty()) std::cout << salidas.SinDiscoLleno() << std::endl;
  std::vector<std::pair<prueba::SalidaQueNoSeEscribe, std::string>> casos = {
      {{"nombre vacío", "", "", false},
       "El nombre del archivo de salida está vacío. Indique el nombre del archivo XML que se generará."}};
  for (const prueba::SalidaQueNoSeEscribe& c : salidas.Casos())
    casos.push_back({c, "Ha ocurrido algún error al generar el archivo " + c.salida + ": " + c.motivo + "."});
  for (const auto& [c, error] : casos) {
    SCOPED_TRACE(c.caso);
    auto antes = prueba::Instantanea(carpeta.ruta());
    antes.erase("log.txt");
    const os::Resultado r = prueba::SalidasQueNoSeEscriben::Probar(c, std::string(PV_BIN_DIR) + "/oZUK_to_EPC",
                                                                   {"i.xml", c.salida}, carpeta.ruta());
    EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.errores, error + "\n");
    const std::string log = prueba::Leer(carpeta / "log.txt");
    EXPECT_EQ(log.substr(log.rfind('\n', log.size() - 2) + 1), error + "\n");
    auto despues = prueba::Instantanea(carpeta.ruta());
    despues.erase("log.txt");
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(prueba::Temporales(carpeta.ruta()), V{});
  }
}

// A large certificate, so that the write lasts: SIGTERM as soon as the
// temporary file appears. The output is then the earlier one or the whole
// new one, and no temporary file stays.
TEST(DiceLoQuePasa, DetenidoAMitadNoDejaTemporales) {
  CarpetaTemporal carpeta;
  std::string muchos;
  for (int i = 0; i < 300000; ++i) muchos += "<Hueco><Nombre>Ventana " + std::to_string(i) + "</Nombre></Hueco>";
  prueba::Escribir(carpeta / "i.xml",
                   Interfaz("<DatosEnergeticosDelEdificio>" + muchos + "</DatosEnergeticosDelEdificio>"));
  int detenidos = 0;
  for (int intento = 0; intento < 5 && detenidos == 0; ++intento) {
    prueba::Escribir(carpeta / "s.xml", "anterior\n");
    const prueba::Detenido d =
        prueba::DetenidoAlEscribir(std::string(PV_BIN_DIR) + "/oZUK_to_EPC", {"i.xml", "s.xml"}, carpeta.ruta());
    if (d.detenido && d.r.fin == os::Fin::Senal && d.r.senal == SIGTERM) ++detenidos;
    EXPECT_EQ(prueba::Temporales(carpeta.ruta()), V{});
    const std::string s = prueba::Leer(carpeta / "s.xml");
    EXPECT_TRUE(s == "anterior\n" || s.find("</DatosEnergeticosDelEdificio>") != std::string::npos) << s.size();
  }
  EXPECT_EQ(detenidos, 1) << "la escritura terminó siempre antes de la señal";
}

}  // namespace
