// The program vorda2EPCv3 run as a user's machine runs it: arguments, log,
// exit status, the decoder and the file it leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "tools/certificate/tests/certificado_prueba.h"

namespace {

using namespace epc::prueba;

class Vorda2EPCv3Entrada : public ::testing::Test {
 protected:
  Vorda2EPCv3Entrada() { fs::copy_file(Fixture("proyecto_vivienda.xml"), programa / "a.xml"); }
  static bool Contiene(const std::vector<std::string>& lineas, const std::string& l) {
    return std::find(lineas.begin(), lineas.end(), l) != lineas.end();
  }
  ProgramaDePrueba programa;
};

TEST_F(Vorda2EPCv3Entrada, UnArgumento) {
  const os::Resultado r = programa.Ejecutar({"a.xml"});
  ASSERT_TRUE(r.Correcto()) << r.error << r.errores;
  ASSERT_TRUE(fs::exists(programa / "a.xmlcerti.xml"));
  CompruebaSalida(programa / "a.xmlcerti.xml");
  const std::vector<std::string> log = programa.Log();
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log[0], "Inicio del programa para generar el EPC.");
  EXPECT_EQ(log[1], "El archivo XML proporcionado es: a.xml");
  EXPECT_EQ(log[2], "Leyendo los nodos del EPC base");
  EXPECT_EQ(log[3], "Leyendo los nodos del fichero Vorda");
  EXPECT_EQ(log[log.size() - 2], "Escribe el archivo EPCv3");
  EXPECT_EQ(log.back(), "Se ha generado el archivo _EPC.xml");
  const std::vector<std::string> salida = Lineas(r.salida);
  ASSERT_FALSE(salida.empty());
  EXPECT_EQ(salida.back(), "Se ha generado el archivo _EPC.xml");
  // The registry's notices on the console, its probes in the log only.
  EXPECT_NE(r.salida.find("Elemento agregado: Unico -> "), std::string::npos);
  EXPECT_EQ(r.errores.find("no se encuentra en el mapa"), std::string::npos) << r.errores;
  EXPECT_NE(Leer(programa / "log_vorda2EPCv3.txt").find("no se encuentra en el mapa"), std::string::npos);
}

TEST_F(Vorda2EPCv3Entrada, DosArgumentos) {
  // An empty second argument is logged as given and refused: no output is
  // made under a name the user never gave.
  os::Resultado r = programa.Ejecutar({"a.xml", ""});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_FALSE(fs::exists(programa / "a.xmlcerti.xml"));
  EXPECT_TRUE(Contiene(programa.Log(), "El archivo XML que se generará será: "));

  r = programa.Ejecutar({"a.xml", "a_certi.xml"});
  ASSERT_TRUE(r.Correcto()) << r.error << r.errores;
  EXPECT_TRUE(fs::exists(programa / "a_certi.xml"));
  EXPECT_TRUE(Contiene(programa.Log(), "El archivo XML que se generará será: a_certi.xml"));
}

// Calls a user makes from a shell that must not write anything: each leaves
// the files of the folder byte for byte as they were (no temporary file
// either), says why and ends with 1.
struct CasoConsola {
  const char* nombre;
  std::vector<std::string> argumentos;
  std::function<void(ProgramaDePrueba&)> preparar;  // besides a.xml, the project
  std::string errores;                              // part of the error stream
  std::string salida;                               // part of the standard output ("" when none)
  std::string lineaLog;                             // the log's last line
};

const char* const kUso = "Uso: vorda2EPCv3 <proyecto.xml> [<certificado.xml>]";
const char* const kMismo = " es el propio archivo de entrada: no se sobrescribe el proyecto.";
const char* const kSinArgumento = "No se proporciona ningún archivo XML como argumento. Se toma el archivo ";

const CasoConsola kCasosConsola[] = {
    {"MismaRuta", {"a.xml", "a.xml"}, nullptr, "El archivo de salida a.xml" + std::string(kMismo), "",
     "El archivo de salida a.xml" + std::string(kMismo) +
         " Indique otro nombre para el archivo XML que se generará."},
    {"OtraFormaDeLaRuta", {"a.xml", "./a.xml"}, nullptr, "El archivo de salida ./a.xml" + std::string(kMismo), "",
     ""},
    {"SalidaPorEnlace", {"a.xml", "enlace.xml"},
     [](ProgramaDePrueba& p) { fs::create_symlink(p / "a.xml", p / "enlace.xml"); },
     "El archivo de salida enlace.xml" + std::string(kMismo), "", ""},
    {"EntradaPorEnlace", {"enlace.xml", "a.xml"},
     [](ProgramaDePrueba& p) { fs::create_symlink("a.xml", p / "enlace.xml"); },
     "El archivo de salida a.xml" + std::string(kMismo), "", ""},
    {"EnlaceDuro", {"a.xml", "duro.xml"}, [](ProgramaDePrueba& p) { fs::create_hard_link(p / "a.xml", p / "duro.xml"); },
     "El archivo de salida duro.xml" + std::string(kMismo), "", ""},
    {"SinDecodificadorConSalidaAnterior", {"a.xml", "a_certi.xml"},
     [](ProgramaDePrueba& p) {
       fs::remove(p / "utf8vorda");
       std::ofstream(p / "a_certi.xml", std::ios::binary) << "<anterior/>\n";
     },
     "No se pudo descodificar el archivo a_certi.xml: No se pudo iniciar el programa",
     "Proceso abortado: No se ha podido generar el archivo _EPC.xml",
     "Proceso abortado: No se ha podido generar el archivo _EPC.xml"},
    {"SinArgumentos", {}, nullptr, kUso, "", kSinArgumento},
    {"TresArgumentos", {"a.xml", "b.xml", "c.xml"}, nullptr, kUso, "", kSinArgumento},
};

void PrintTo(const CasoConsola& c, std::ostream* os) { *os << c.nombre; }

class Vorda2EPCv3Consola : public ::testing::TestWithParam<CasoConsola> {};

// Every file of the folder with its bytes (a link as its target).
std::map<std::string, std::string> Contenidos(const fs::path& carpeta) {
  std::map<std::string, std::string> r;
  for (const fs::directory_entry& e : fs::directory_iterator(carpeta)) {
    const std::string nombre = e.path().filename().string();
    if (nombre == "log_vorda2EPCv3.txt") continue;
    r[nombre] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string() : Leer(e.path());
  }
  return r;
}

TEST_P(Vorda2EPCv3Consola, NoEscribeNadaYLoDice) {
  const CasoConsola& c = GetParam();
  ProgramaDePrueba programa;
  fs::copy_file(Fixture("proyecto_vivienda.xml"), programa / "a.xml");
  if (c.preparar) c.preparar(programa);
  const std::map<std::string, std::string> antes = Contenidos(programa.Carpeta());

  const os::Resultado r = programa.Ejecutar(c.argumentos);
  EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
  EXPECT_EQ(r.codigo, 1);
  EXPECT_NE(r.errores.find(c.errores), std::string::npos) << r.errores;
  if (c.salida.empty())
    EXPECT_EQ(r.salida, "");
  else
    EXPECT_NE(r.salida.find(c.salida), std::string::npos) << r.salida;
  const std::vector<std::string> log = programa.Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "Inicio del programa para generar el EPC.");
  if (!c.lineaLog.empty()) {
    EXPECT_EQ(log.back(), c.lineaLog);
  }
  EXPECT_EQ(Contenidos(programa.Carpeta()), antes);
}

INSTANTIATE_TEST_SUITE_P(EntradaConsola, Vorda2EPCv3Consola, ::testing::ValuesIn(kCasosConsola),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The usage names the two arguments and says what each one is.
TEST_F(Vorda2EPCv3Entrada, UsoExplicaLosDosArgumentos) {
  const os::Resultado r = programa.Ejecutar({});
  EXPECT_EQ(r.codigo, 1);
  const std::vector<std::string> lineas = Lineas(r.errores);
  ASSERT_EQ(lineas.size(), 3u) << r.errores;
  EXPECT_EQ(lineas[0], kUso);
  EXPECT_EQ(lineas[1].find("  <proyecto.xml>"), 0u);
  EXPECT_EQ(lineas[2].find("  <certificado.xml>"), 0u);
  EXPECT_NE(lineas[2].find("certi.xml"), std::string::npos);
  EXPECT_FALSE(fs::exists(programa / "certi.xml"));
}

// A successful run replaces an earlier output and keeps its permissions;
// it leaves no temporary file; an output named through a link replaces the
// file the link names and keeps the link.
TEST_F(Vorda2EPCv3Entrada, SalidaAnteriorSustituidaEnteraYSinRestos) {
  std::ofstream(programa / "destino.xml", std::ios::binary) << "<anterior/>\n";
  fs::permissions(programa / "destino.xml", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("destino.xml", programa / "enlace.xml");
  const os::Resultado r = programa.Ejecutar({"a.xml", "enlace.xml"});
  ASSERT_TRUE(r.Correcto()) << r.error << r.errores;
  EXPECT_TRUE(fs::is_symlink(programa / "enlace.xml"));
  EXPECT_NE(Leer(programa / "destino.xml").find("<DatosEnergeticosDelEdificio"), std::string::npos);
  EXPECT_EQ(fs::status(programa / "destino.xml").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  CompruebaSalida(programa / "destino.xml");
  for (const fs::directory_entry& e : fs::directory_iterator(programa.Carpeta()))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST_F(Vorda2EPCv3Entrada, EntradaQueNoExiste) {
  programa.Decodificador("touch \"$(dirname \"$0\")/decodificador_ejecutado\"");
  const os::Resultado r = programa.Ejecutar({"falta.xml"});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores, "No existe el archivo de entrada: falta.xml\n");
  EXPECT_EQ(r.salida, "");
  EXPECT_FALSE(fs::exists(programa / "falta.xmlcerti.xml"));
  EXPECT_FALSE(fs::exists(programa / "decodificador_ejecutado"));
}

TEST_F(Vorda2EPCv3Entrada, ProyectoQueNoSeLee) {
  programa.Decodificador("touch \"$(dirname \"$0\")/decodificador_ejecutado\"");
  std::ofstream(programa / "roto.xml") << "<DatosEnergeticosDelEdificio><DatosPersonalizados></DatosEnergeticosDelEdificio>";
  const os::Resultado r = programa.Ejecutar({"roto.xml"});
  EXPECT_EQ(r.codigo, 255);
  EXPECT_NE(r.errores.find("XML Parsing error inside file 'roto.xml'"), std::string::npos) << r.errores;
  EXPECT_EQ(programa.Log().back(), "Leyendo los nodos del fichero Vorda");
  EXPECT_EQ(r.salida.find("Proceso abortado"), std::string::npos);
  EXPECT_FALSE(fs::exists(programa / "roto.xmlcerti.xml"));
  EXPECT_FALSE(fs::exists(programa / "decodificador_ejecutado"));
}

TEST_F(Vorda2EPCv3Entrada, FalloDeConversion) {
  XMLNode p = Proyecto();
  Quitar(Vorda(p), "Muros/NColorMurosExt");
  ASSERT_EQ(p.writeToFile(programa / "a.xml"), eXMLErrorNone);
  // An older output of that path stays as it was.
  std::ofstream(programa / "a_certi.xml") << "anterior";
  const os::Resultado r = programa.Ejecutar({"a.xml", "a_certi.xml"});
  EXPECT_EQ(r.codigo, 1);
  const std::vector<std::string> log = programa.Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "Rellena \"Composiciones opacos\"");
  EXPECT_EQ(log.back(), "Proceso abortado: No se ha podido generar el archivo _EPC.xml");
  EXPECT_EQ(Lineas(r.salida).back(), "Proceso abortado: No se ha podido generar el archivo _EPC.xml");
  EXPECT_NE(r.errores.find("NColorMurosExt"), std::string::npos) << r.errores;
  EXPECT_EQ(Leer(programa / "a_certi.xml"), "anterior");
}

TEST_F(Vorda2EPCv3Entrada, DecodificadorQueFalla) {
  for (const char* guion : {"exit 3", "kill -9 $$"}) {
    SCOPED_TRACE(guion);
    programa.Decodificador(guion);
    const os::Resultado r = programa.Ejecutar({"a.xml", "a_certi.xml"});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(programa.Log().back(), "Proceso abortado: No se ha podido generar el archivo _EPC.xml");
    EXPECT_NE(r.errores.find("No se pudo descodificar el archivo a_certi.xml"), std::string::npos) << r.errores;
  }
  fs::remove(programa / "utf8vorda");
  const os::Resultado r = programa.Ejecutar({"a.xml", "a_certi.xml"});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_NE(r.errores.find("No se pudo iniciar el programa"), std::string::npos) << r.errores;
}

TEST_F(Vorda2EPCv3Entrada, SalidaQueNoSePuedeEscribir) {
  const os::Resultado r = programa.Ejecutar({"a.xml", "no_existe/a_certi.xml"});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(programa.Log().back(), "Proceso abortado: No se ha podido generar el archivo _EPC.xml");
  EXPECT_NE(r.errores.find("No se pudo escribir el archivo no_existe/a_certi.xml"), std::string::npos) << r.errores;
}

TEST_F(Vorda2EPCv3Entrada, LetrasTrasElDecodificador) {
  const os::Resultado r = programa.Ejecutar({"a.xml", "a_certi.xml"});
  ASSERT_TRUE(r.Correcto()) << r.error << r.errores;
  CompruebaSalida(programa / "a_certi.xml");
  const std::string t = Leer(programa / "a_certi.xml");
  const std::size_t personalizados = t.find("<DatosPersonalizados");
  ASSERT_NE(personalizados, std::string::npos);
  const std::string fuera = t.substr(0, personalizados), dentro = t.substr(personalizados);
  // Accented texts arrive as letters, the project's copy as written.
  EXPECT_NE(fuera.find("<Municipio>Córdoba</Municipio>"), std::string::npos);
  EXPECT_NE(fuera.find("Calle Ñandú 3"), std::string::npos);
  EXPECT_EQ(fuera.find("&#"), std::string::npos);
  EXPECT_NE(dentro.find("C&#243;rdoba"), std::string::npos);
  // Comments are written without accents.
  XMLResults x;
  const XMLNode raiz = XMLNode::openFileHelper(programa / "a_certi.xml", "DatosEnergeticosDelEdificio", &x);
  ASSERT_FALSE(raiz.isEmpty());
  for (const std::string& c : Comentarios(Nodo(raiz, "InspeccionesObservaciones/Intervenciones")))
    EXPECT_EQ(c, epc::QuitaAcentos(c));
  EXPECT_NE(t.find("opcion InstAutomatizacionControl"), std::string::npos);
}

TEST_F(Vorda2EPCv3Entrada, DosEjecucionesSeguidasDistintosIdentificadores) {
  ASSERT_TRUE(programa.Ejecutar({"a.xml", "uno.xml"}).Correcto());
  ASSERT_TRUE(programa.Ejecutar({"a.xml", "dos.xml"}).Correcto());
  auto id = [&](const char* f) {
    XMLResults x;
    return TextoDe(XMLNode::openFileHelper(programa / f, "DatosEnergeticosDelEdificio", &x), "Modelo/Espacios/Espacio/Id");
  };
  EXPECT_EQ(id("uno.xml").size(), 36u);
  EXPECT_NE(id("uno.xml"), id("dos.xml"));
}

}  // namespace
