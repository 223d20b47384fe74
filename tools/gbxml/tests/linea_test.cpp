// The program tooZUKs run as it is: its command line, messages, exit codes,
// the archiver call and the files it leaves.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>

#include "tools/gbxml/tests/ayudas.h"

namespace {

using prueba::CarpetaTemporal;
using prueba::TooZUKs;

const std::string kUso =
    "USAGE: tooZUKs <command> <output file.oZUK> <file_EPC-v3>.xml\n"
    "<command>:\n"
    "a\t append to .oZUK file:'a <filename>.oZUK'\n"
    "c\t create:'c <filename>.oZUK'\n"
    "Example:\t tooZUKs c nuevo.oZUK EPCv3.xml\n";

// A folder holding the two interface files and a package made of them.
struct CarpetaConPaquete : CarpetaTemporal {
  std::string paquete;
  explicit CarpetaConPaquete(const std::string& nombre = "casa.oZUK") {
    prueba::Escribir(*this / "interfazVORDA_oZUK.xml", "<oZUKxml/>\n");
    prueba::Escribir(*this / "interfazVORDA_gbXML.xml", "<gbXML/>\n");
    paquete = (*this / nombre).string();
    os::Opciones o;
    o.carpeta = ruta();
    o.capturarSalida = o.capturarErrores = true;
    EXPECT_TRUE(os::Ejecutar("7za", {"a", paquete, "interfazVORDA_oZUK.xml"}, o).Correcto());
  }
};

TEST(TooZUKsLinea, NumeroDeArgumentos) {
  CarpetaTemporal carpeta;
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{}, {"c", "p.oZUK"}, {"c", "p.oZUK", "x.xml", "y"}}) {
    os::Resultado r = TooZUKs(carpeta.ruta(), args);
    EXPECT_EQ(r.codigo, 1) << args.size();
    EXPECT_EQ(r.salida, "Start ...\n" + kUso) << args.size();
    EXPECT_EQ(r.errores, "");
  }
  EXPECT_TRUE(carpeta.Nombres().empty());
}

TEST(TooZUKsLinea, OrdenNoReconocida) {
  CarpetaTemporal carpeta;
  for (std::string orden : {"x", "", "Create"}) {
    os::Resultado r = TooZUKs(carpeta.ruta(), {orden, "p.oZUK", "x.xml"});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, "Start ...\n");
    EXPECT_EQ(r.errores, "Input:error:Not recognized command " + orden);
  }
}

TEST(TooZUKsLinea, OrdenPorSuPrimeraLetra) {
  CarpetaConPaquete carpeta;
  // "create" is "c": the exchange file is looked for.
  os::Resultado c = TooZUKs(carpeta.ruta(), {"create", "p.oZUK", "no_existe.xml"});
  EXPECT_EQ(c.codigo, 1);
  EXPECT_EQ(c.errores, "Input:error:no_existe.xml:File does not exists\n");
  // "append" is "a", and its third argument is never read.
  os::Resultado a = TooZUKs(carpeta.ruta(), {"append", carpeta.paquete, "no_existe.xml"});
  EXPECT_EQ(a.codigo, 0) << a.errores;
  EXPECT_EQ(
      a.salida.rfind(
          "Start ...\nAppend: 7za u \"" + carpeta.paquete + "\" interfazVORDA_oZUK.xml interfazVORDA_gbXML.xml", 0),
      0u)
      << a.salida;
  EXPECT_EQ(a.salida.substr(a.salida.size() - 11), "\n... done.\n");
  EXPECT_EQ(prueba::ContenidoPaquete(carpeta.paquete),
            (std::vector<std::string>{"interfazVORDA_gbXML.xml", "interfazVORDA_oZUK.xml"}));
}

TEST(TooZUKsLinea, AnadirAPaqueteQueNoExiste) {
  CarpetaTemporal carpeta;
  os::Resultado r = TooZUKs(carpeta.ruta(), {"a", "nuevo.oZUK", "x.xml"});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.salida, "Start ...\nAppend: ");
  EXPECT_EQ(r.errores, "Input:warning:File nuevo.oZUK does not exists");
  EXPECT_TRUE(carpeta.Nombres().empty());  // 7za did not run
}

TEST(TooZUKsLinea, CrearSinFicheroDeIntercambio) {
  CarpetaTemporal carpeta;
  os::Resultado r = TooZUKs(carpeta.ruta(), {"c", "p.oZUK", "falta.xml"});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.salida, "Start ...\n");
  EXPECT_EQ(r.errores, "Input:error:falta.xml:File does not exists\n");
  EXPECT_TRUE(carpeta.Nombres().empty());
}

// A folder is named as a folder; a file that is not XML fails to parse.
TEST(TooZUKsLinea, CrearConCarpetaOFicheroQueNoEsXML) {
  CarpetaTemporal carpeta;
  std::filesystem::create_directory(carpeta / "sub");
  prueba::Escribir(carpeta / "texto.xml", "esto no es XML\n");
  const std::string sub = (carpeta / "sub").string(), texto = (carpeta / "texto.xml").string();
  struct {
    std::string argumento;
    int codigo;
    std::string inicio, detalle;  // the start of standard error, and a part of it
  } const casos[] = {
      {sub, 1, "Input:error:" + sub + ":es una carpeta, no un archivo de intercambio\n", ""},
      {sub + "/", 1, "Input:error:" + sub + "/:es una carpeta, no un archivo de intercambio\n", ""},
      {texto, 255, "XML Parsing error inside file '" + texto + "'.\n", "\nAt line "},
  };
  for (const auto& c : casos) {
    os::Resultado r = TooZUKs(carpeta.ruta(), {"c", "p.oZUK", c.argumento});
    EXPECT_EQ(r.codigo, c.codigo) << c.argumento;
    EXPECT_EQ(r.salida, "Start ...\n");
    EXPECT_EQ(r.errores.rfind(c.inicio, 0), 0u) << r.errores;
    EXPECT_NE(r.errores.find(c.detalle), std::string::npos) << r.errores;
    if (c.codigo == 1) {
      EXPECT_EQ(r.errores, c.inicio);
    }
    EXPECT_EQ(carpeta.Nombres(), (std::vector<std::string>{"sub", "texto.xml"}));
  }
}

TEST(TooZUKsLinea, CrearQueFallaDejaLaCarpetaComoEstaba) {
  CarpetaTemporal carpeta;
  prueba::Intercambio x;
  x.En("DatosEdificio").remove_child("Provincia");
  const std::string intercambio = x.Guardar(carpeta / "casa_certi.xml").string();
  os::Resultado r = TooZUKs(carpeta.ruta(), {"c", "casa.oZUK", intercambio});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores, intercambio + ":" + ":error:required <Provincia> does not exists\n");
  EXPECT_EQ(carpeta.Nombres(), (std::vector<std::string>{"casa_certi.xml"}));
}

// An exchange file that is one of the interface files the program writes
// (named so, reached through a link or another spelling) is refused: it keeps
// every byte, no other file is made, the status is 1.
TEST(TooZUKsLinea, IntercambioQueEsUnArchivoDeTrabajo) {
  struct Caso {
    const char* fichero;  // the exchange file in the folder
    const char* enlace;   // a link to it given instead ("" for none)
    std::function<std::string(const CarpetaTemporal&)> argumento;
    const char* trabajo;  // the work file it is
  } const casos[] = {
      {"interfazVORDA_oZUK.xml", "", [](const CarpetaTemporal&) { return std::string("interfazVORDA_oZUK.xml"); },
       "interfazVORDA_oZUK.xml"},
      {"interfazVORDA_gbXML.xml", "", [](const CarpetaTemporal&) { return std::string("interfazVORDA_gbXML.xml"); },
       "interfazVORDA_gbXML.xml"},
      {"interfazVORDA_gbXML.xml", "",
       [](const CarpetaTemporal&) { return std::string("./interfazVORDA_gbXML.xml"); }, "interfazVORDA_gbXML.xml"},
      {"interfazVORDA_oZUK.xml", "",
       [](const CarpetaTemporal& c) { return "../" + c.ruta().filename().string() + "/interfazVORDA_oZUK.xml"; },
       "interfazVORDA_oZUK.xml"},
      {"interfazVORDA_gbXML.xml", "",
       [](const CarpetaTemporal& c) { return (c / "interfazVORDA_gbXML.xml").string(); }, "interfazVORDA_gbXML.xml"},
      {"interfazVORDA_gbXML.xml", "casa_certi.xml", [](const CarpetaTemporal&) { return std::string("casa_certi.xml"); },
       "interfazVORDA_gbXML.xml"},
  };
  for (const Caso& c : casos) {
    CarpetaTemporal carpeta;
    const std::string contenido = prueba::Leer(prueba::Intercambio().Guardar(carpeta / c.fichero));
    std::vector<std::string> nombres{c.fichero};
    if (*c.enlace) {
      std::filesystem::create_symlink(c.fichero, carpeta / c.enlace);
      nombres.push_back(c.enlace);
    }
    std::sort(nombres.begin(), nombres.end());
    const std::string argumento = c.argumento(carpeta);
    os::Resultado r = TooZUKs(carpeta.ruta(), {"c", "casa.oZUK", argumento});
    EXPECT_EQ(r.codigo, 1) << argumento;
    EXPECT_EQ(r.salida, "Start ...\n") << argumento;
    EXPECT_EQ(r.errores, "Input:error:" + argumento + ":es el archivo de trabajo " + c.trabajo +
                             " del programa, que se sobrescribe: copie el archivo de intercambio con otro nombre\n");
    EXPECT_EQ(prueba::Leer(carpeta / c.fichero), contenido) << argumento;
    EXPECT_EQ(carpeta.Nombres(), nombres) << argumento;
  }
}

TEST(TooZUKsLinea, PaqueteConBlancosYSignos) {
  CarpetaConPaquete carpeta("mi casa & (otra) 100%.oZUK");
  os::Resultado r = TooZUKs(carpeta.ruta(), {"a", carpeta.paquete, "x"});
  EXPECT_EQ(r.codigo, 0) << r.errores;
  EXPECT_NE(r.salida.find("7za u \"" + carpeta.paquete + "\" "), std::string::npos);
  EXPECT_EQ(prueba::ContenidoPaquete(carpeta.paquete),
            (std::vector<std::string>{"interfazVORDA_gbXML.xml", "interfazVORDA_oZUK.xml"}));
  EXPECT_EQ(carpeta.Nombres(), (std::vector<std::string>{"interfazVORDA_gbXML.xml", "interfazVORDA_oZUK.xml",
                                                         "mi casa & (otra) 100%.oZUK"}));
}

TEST(TooZUKsLinea, ArchivadorQueFalla) {
  CarpetaConPaquete carpeta;
  // A package that is no archive: 7za refuses it, and the converter says so
  // in one line that names the package.
  prueba::Escribir(carpeta / "roto.oZUK", "no soy un paquete");
  const std::string roto = (carpeta / "roto.oZUK").string();
  os::Resultado r = TooZUKs(carpeta.ruta(), {"a", roto, "x"});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores, "Output:error:" + roto +
                           ":no es un paquete: 7-Zip no lo reconoce como archivo comprimido; indique otro nombre "
                           "para el paquete\n");
  // The package is left as it was, and 7za's work copy does not stay.
  EXPECT_EQ(prueba::Leer(carpeta / "roto.oZUK"), "no soy un paquete");
  EXPECT_EQ(carpeta.Nombres(), (std::vector<std::string>{"casa.oZUK", "interfazVORDA_gbXML.xml",
                                                         "interfazVORDA_oZUK.xml", "roto.oZUK"}));
}

TEST(TooZUKsLinea, ArchivadorQueNoEstaEnElPath) {
  CarpetaConPaquete carpeta;
  const char* antes = getenv("PATH");
  const std::string guardado = antes ? antes : "";
  setenv("PATH", carpeta.ruta().c_str(), 1);
  os::Resultado r = TooZUKs(carpeta.ruta(), {"a", carpeta.paquete, "x"});
  setenv("PATH", guardado.c_str(), 1);
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores, "Output:error:" + carpeta.paquete +
                           ":no se pudo escribir el paquete (No se pudo iniciar el programa 7za: no se encuentra el "
                           "programa)\n");
}

}  // namespace
