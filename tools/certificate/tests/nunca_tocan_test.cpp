// vorda2EPCv3 never writes over its input or its own files. The log is
// emptied when the program starts, so an argument that names it is refused
// first, whatever the number of arguments and however it is written; the
// output is never the template, the decoder, the program itself, another
// program of its folder, the archiver, the log nor a folder. Each refusal:
// one line on standard error, nothing on standard output, status 1, every
// file of the program folder as it was. A log that is a link is replaced by
// a fresh file, and what it named is left as it was.

#include <gtest/gtest.h>

#include <functional>

#include "tools/certificate/tests/certificado_prueba.h"
#include "tools/pruebas/ficheros.h"

namespace {

using namespace epc::prueba;
using V = std::vector<std::string>;

constexpr const char* kLog = "log_vorda2EPCv3.txt";

// The program folder with the project a.xml, a file named like the log that
// holds a project too, a link and a hard link to that file, and a link to the
// folder itself.
class NuncaTocanSuEntrada : public ::testing::Test {
 protected:
  NuncaTocanSuEntrada() {
    fs::copy_file(Fixture("proyecto_vivienda.xml"), programa / "a.xml");
    fs::copy_file(Fixture("proyecto_vivienda.xml"), programa / kLog);
    fs::create_symlink(kLog, programa / "enlace.xml");
    fs::create_hard_link(programa / kLog, programa / "duro.xml");
    fs::create_directory_symlink(".", programa / "aqui");
  }
  std::map<std::string, std::string> Ficheros() const { return prueba::Instantanea(programa.Carpeta()); }
  // The same, but for the log and its hard link, which a run that opens the
  // log rewrites.
  std::map<std::string, std::string> FicherosMenosElLog() const {
    std::map<std::string, std::string> r = Ficheros();
    r.erase(kLog);
    r.erase("duro.xml");
    return r;
  }
  ProgramaDePrueba programa;
};

TEST_F(NuncaTocanSuEntrada, ArgumentoQueEsElLog) {
  const std::string registro = std::string(" es el registro ") + kLog + " del programa, que se vacía al empezar: no se ";
  const std::string toca = "toca. Cópielo con otro nombre.\n";
  const std::string sobrescribe = "sobrescribe. Indique otro nombre para el archivo XML que se generará.\n";
  const std::string cualquiera = "El archivo ", entrada = "El archivo de entrada ", salida = "El archivo de salida ";
  const std::string absoluta = (programa / kLog).string();
  const std::string rodeo = "..//" + programa.Carpeta().filename().string() + "/" + kLog;
  struct Caso {
    V args;
    const std::string& papel;  // how the message names the argument
    size_t indice;             // the argument that names the log
    const std::string& fin;
  } const casos[] = {
      {{kLog}, entrada, 0, toca},
      {{std::string("./") + kLog}, entrada, 0, toca},
      {{absoluta}, entrada, 0, toca},
      {{rodeo}, entrada, 0, toca},
      {{std::string("aqui/") + kLog}, entrada, 0, toca},
      {{"enlace.xml"}, entrada, 0, toca},
      {{"duro.xml"}, entrada, 0, toca},
      {{kLog, "o.xml"}, entrada, 0, toca},
      {{kLog, kLog}, entrada, 0, toca},
      {{"a.xml", kLog}, salida, 1, sobrescribe},
      {{"a.xml", "./enlace.xml"}, salida, 1, sobrescribe},
      {{kLog, "o.xml", "p.xml"}, cualquiera, 0, toca},
      {{"a.xml", "o.xml", kLog}, cualquiera, 2, toca},
  };
  for (const Caso& c : casos) {
    const auto antes = Ficheros();
    const os::Resultado r = programa.Ejecutar(c.args);
    EXPECT_EQ(r.codigo, 1) << c.args[c.indice];
    EXPECT_EQ(r.errores, c.papel + c.args[c.indice] + registro + c.fin);
    EXPECT_TRUE(prueba::UnaLinea(r.errores)) << r.errores;
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(Ficheros(), antes) << c.args[c.indice];
  }
  // A log that does not exist yet, named as the output: the log is not made.
  fs::remove(programa / kLog);
  const auto antes = Ficheros();
  const os::Resultado r = programa.Ejecutar({"a.xml", std::string("./") + kLog});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores, salida + "./" + kLog + registro + sobrescribe);
  EXPECT_EQ(Ficheros(), antes);
  // A log that is a link to the input.
  fs::create_symlink("a.xml", programa / kLog);
  const std::string proyecto = Leer(programa / "a.xml");
  const os::Resultado r2 = programa.Ejecutar({"a.xml", "o.xml"});
  EXPECT_EQ(r2.codigo, 1);
  EXPECT_EQ(r2.errores, entrada + "a.xml" + registro + toca);
  EXPECT_EQ(Leer(programa / "a.xml"), proyecto);
  EXPECT_FALSE(fs::exists(programa / "o.xml"));
}

TEST_F(NuncaTocanSuEntrada, SalidaQueEsUnArchivoDelPrograma) {
  fs::create_symlink("EPC_base.xml", programa / "plantilla.xml");
  fs::create_hard_link(programa / "vorda2EPCv3", programa / "programa_duro");
  const std::string plantilla = "la plantilla EPC_base.xml del programa", decodificador =
                                    "el descodificador utf8vorda del programa",
                    propio = "el propio programa vorda2EPCv3";
  struct Caso {
    std::string salida;
    const std::string& es;
  } const casos[] = {
      {"EPC_base.xml", plantilla},
      {"./EPC_base.xml", plantilla},
      {(programa / "EPC_base.xml").string(), plantilla},
      {"aqui//EPC_base.xml", plantilla},
      {"plantilla.xml", plantilla},
      {"utf8vorda", decodificador},
      {"../" + programa.Carpeta().filename().string() + "/utf8vorda", decodificador},
      {"vorda2EPCv3", propio},
      {"programa_duro", propio},
  };
  for (const Caso& c : casos) {
    const auto antes = FicherosMenosElLog();
    const os::Resultado r = programa.Ejecutar({"a.xml", c.salida});
    const std::string error = "El archivo de salida " + c.salida + " es " + c.es +
                              ": no se sobrescribe. Indique otro nombre para el archivo XML que se generará.";
    EXPECT_EQ(r.codigo, 1) << c.salida;
    EXPECT_EQ(r.errores, error + "\n");
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(FicherosMenosElLog(), antes) << c.salida;
    EXPECT_EQ(programa.Log().back(), error);
  }
  // The template and the decoder are whole: the next run writes one address.
  const os::Resultado r = programa.Ejecutar({"a.xml", "a_certi.xml"});
  ASSERT_TRUE(r.Correcto()) << r.error << r.errores;
  const std::string t = Leer(programa / "a_certi.xml");
  ASSERT_NE(t.find("<Direccion>"), std::string::npos);
  EXPECT_EQ(t.find("<Direccion>"), t.rfind("<Direccion>"));
}

TEST_F(NuncaTocanSuEntrada, CarpetaComoEntradaOSalida) {
  fs::create_directory(programa / "sub");
  const std::string entrada = " es una carpeta, no un proyecto guardado por PVORDAR.";
  const std::string salida = " es una carpeta. Indique el nombre del archivo XML que se generará.";
  struct Caso {
    V args;
    std::string error;
  } const casos[] = {
      {{"sub"}, "El archivo de entrada sub" + entrada},
      {{"sub/", "o.xml"}, "El archivo de entrada sub/" + entrada},
      {{"a.xml", "sub"}, "El archivo de salida sub" + salida},
      {{"a.xml", "sub/"}, "El archivo de salida sub/" + salida},
      {{"a.xml", "nueva/"}, "El archivo de salida nueva/" + salida},
  };
  for (const Caso& c : casos) {
    const auto antes = FicherosMenosElLog();
    const os::Resultado r = programa.Ejecutar(c.args);
    EXPECT_EQ(r.codigo, 1) << c.error;
    EXPECT_EQ(r.errores, c.error + "\n");
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(FicherosMenosElLog(), antes) << c.error;
    EXPECT_EQ(programa.Log().back(), c.error);
  }
}

// Every other program of build/bin beside the program, and the archiver as
// PATH finds it (a stand-in here), by any spelling.
TEST_F(NuncaTocanSuEntrada, SalidaQueEsOtroProgramaOElArchivador) {
  const prueba::ArchivadorEnElPath archivador(programa / "bin7za", "exit 0");
  const auto casos =
      prueba::ProgramasComoSalida(programa.Carpeta(), archivador, {"vorda2EPCv3", "utf8vorda"}, "aqui/./");
  ASSERT_GE(casos.size(), 3u + 2 * 4);  // tooZUKs, oZUK_to_EPC and the two window programs at least
  for (const prueba::ProgramaComoSalida& c : casos) {
    const auto antes = FicherosMenosElLog();
    const os::Resultado r = programa.Ejecutar({"a.xml", c.salida});
    EXPECT_EQ(r.codigo, 1) << c.salida;
    EXPECT_EQ(r.errores, "El archivo de salida " + c.salida + " es " + c.es +
                             ": no se sobrescribe. Indique otro nombre para el archivo XML que se generará.\n");
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(FicherosMenosElLog(), antes) << c.salida;
  }
}

// The log is made afresh where a link or a second name stood: the file it
// named keeps every byte.
TEST_F(NuncaTocanSuEntrada, LogQueEsUnEnlace) {
  for (const bool duro : {false, true}) {
    SCOPED_TRACE(duro ? "enlace duro" : "enlace simbólico");
    fs::create_directories(programa / "otra");
    prueba::Escribir(programa / "otra/notas.txt", "mis notas\n");
    fs::remove(programa / kLog);
    if (duro)
      fs::create_hard_link(programa / "otra/notas.txt", programa / kLog);
    else
      fs::create_symlink("otra/notas.txt", programa / kLog);
    const os::Resultado r = programa.Ejecutar({"a.xml", "a_certi.xml"});
    ASSERT_TRUE(r.Correcto()) << r.error << r.errores;
    EXPECT_EQ(Leer(programa / "otra/notas.txt"), "mis notas\n");
    EXPECT_FALSE(fs::is_symlink(programa / kLog));
    EXPECT_EQ(fs::hard_link_count(programa / kLog), 1u);
    EXPECT_EQ(programa.Log().front(), "Inicio del programa para generar el EPC.");
    EXPECT_EQ(programa.Log().back(), "Se ha generado el archivo _EPC.xml");
  }
}

}  // namespace
