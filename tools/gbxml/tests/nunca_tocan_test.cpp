// tooZUKs never writes over its input or its own files, and writes the
// package where it is named. A package that is a folder, the exchange file,
// a work file, the program, another program of its folder or the archiver
// is refused in words before anything is written or 7za runs: status 1,
// "Start ..." alone on standard output, one line on standard error, every
// file of the folder as it was. A work file that is a link is replaced by a
// fresh file, and what it named is left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tools/gbxml/tests/ayudas.h"

namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using V = std::vector<std::string>;

const char* const kPaquete = "; indique otro nombre para el paquete\n";

// A folder with the exchange file casa_certi.xml, a link and a hard link to
// it, a link to the folder itself and an empty folder sub.
struct Carpeta : CarpetaTemporal {
  Carpeta() {
    prueba::Intercambio().Guardar(*this / "casa_certi.xml");
    fs::create_symlink("casa_certi.xml", *this / "enlace.xml");
    fs::create_hard_link(*this / "casa_certi.xml", *this / "duro.xml");
    fs::create_directory_symlink(".", *this / "aqui");
    fs::create_directory(*this / "sub");
  }
};

void Rechazado(const os::Resultado& r, const std::string& errores, const std::map<std::string, std::string>& antes,
               const std::map<std::string, std::string>& despues) {
  EXPECT_EQ(r.codigo, 1) << errores;
  EXPECT_EQ(r.salida, "Start ...\n") << errores;
  EXPECT_EQ(r.errores, errores);
  EXPECT_TRUE(prueba::UnaLinea(r.errores)) << r.errores;
  EXPECT_EQ(despues, antes) << errores;
}

TEST(NuncaTocanSuEntrada, PaqueteQueEsUnaCarpeta) {
  Carpeta carpeta;
  const std::string absoluta = (carpeta / "sub").string();
  struct Caso {
    std::string paquete, ejemplo;
  } const casos[] = {
      {"sub", "sub/casa.oZUK"},
      {"sub/", "sub/casa.oZUK"},
      {"aqui/sub", "aqui/sub/casa.oZUK"},
      {absoluta, absoluta + "/casa.oZUK"},
      {"nueva/", "nueva/casa.oZUK"},
  };
  for (const Caso& c : casos) {
    const auto antes = prueba::Instantanea(carpeta.ruta());
    os::Resultado r = prueba::TooZUKs(carpeta.ruta(), {"c", c.paquete, "casa_certi.xml"});
    Rechazado(r,
              "Output:error:" + c.paquete + ":es una carpeta; indique el nombre del paquete, por ejemplo " + c.ejemplo +
                  "\n",
              antes, prueba::Instantanea(carpeta.ruta()));
  }
}

TEST(NuncaTocanSuEntrada, PaqueteQueEsLaEntrada) {
  Carpeta carpeta;
  const std::string mismo = ":es el propio archivo de intercambio de entrada: no se sobrescribe";
  struct Caso {
    std::string paquete, intercambio;
  } const casos[] = {
      {"casa_certi.xml", "casa_certi.xml"},
      {"./casa_certi.xml", "casa_certi.xml"},
      {(carpeta / "casa_certi.xml").string(), "casa_certi.xml"},
      {"..//" + carpeta.ruta().filename().string() + "/casa_certi.xml", "casa_certi.xml"},
      {"aqui/casa_certi.xml", "casa_certi.xml"},
      {"enlace.xml", "casa_certi.xml"},
      {"casa_certi.xml", "enlace.xml"},
      {"duro.xml", "casa_certi.xml"},
  };
  for (const Caso& c : casos) {
    const auto antes = prueba::Instantanea(carpeta.ruta());
    os::Resultado r = prueba::TooZUKs(carpeta.ruta(), {"c", c.paquete, c.intercambio});
    Rechazado(r, "Output:error:" + c.paquete + mismo + kPaquete, antes, prueba::Instantanea(carpeta.ruta()));
  }
}

// The program copied into the folder, with the two work files of an earlier
// run beside it, and run from there.
TEST(NuncaTocanSuEntrada, PaqueteQueEsUnArchivoDelPrograma) {
  Carpeta carpeta;
  const fs::path programa = prueba::CopiaDelPrograma("tooZUKs", carpeta.ruta());
  prueba::Escribir(carpeta / "interfazVORDA_oZUK.xml", "<oZUKxml/>\n");
  prueba::Escribir(carpeta / "interfazVORDA_gbXML.xml", "<gbXML/>\n");
  const std::string archivador = os::BuscarPrograma("7za").string();
  ASSERT_FALSE(archivador.empty());
  struct Caso {
    std::string orden, paquete, es;
  } const casos[] = {
      {"c", "tooZUKs", "el propio programa tooZUKs"},
      {"c", "./tooZUKs", "el propio programa tooZUKs"},
      {"a", "aqui/tooZUKs", "el propio programa tooZUKs"},
      {"c", archivador, "el archivador 7za"},
      {"c", "interfazVORDA_oZUK.xml", "el archivo de trabajo interfazVORDA_oZUK.xml del programa"},
      {"a", "interfazVORDA_oZUK.xml", "el archivo de trabajo interfazVORDA_oZUK.xml del programa"},
      {"c", "./interfazVORDA_gbXML.xml", "el archivo de trabajo interfazVORDA_gbXML.xml del programa"},
      {"a", "aqui/interfazVORDA_gbXML.xml", "el archivo de trabajo interfazVORDA_gbXML.xml del programa"},
  };
  for (const Caso& c : casos) {
    const auto antes = prueba::Instantanea(carpeta.ruta());
    os::Resultado r = prueba::Programa(programa.string(), {c.orden, c.paquete, "casa_certi.xml"}, carpeta.ruta());
    const std::string salida = c.orden == "a" ? "Append: " : "";
    EXPECT_EQ(r.salida, "Start ...\n" + salida) << c.paquete;
    r.salida = "Start ...\n";
    Rechazado(r, "Output:error:" + c.paquete + ":es " + c.es + ": no se sobrescribe" + kPaquete, antes,
              prueba::Instantanea(carpeta.ruta()));
  }
  // It still runs.
  os::Resultado r = prueba::Programa(programa.string(), {"c", "casa.oZUK", "casa_certi.xml"}, carpeta.ruta());
  EXPECT_EQ(r.codigo, 0) << r.errores;
}

// Every package is written at the path named, with nothing added to its
// name, and that path is reported; 7za's work copy does not stay behind.
TEST(NuncaTocanSuEntrada, PaqueteEscritoDondeSeNombra) {
  Carpeta carpeta;
  fs::create_symlink("destino.oZUK", carpeta / "enlace.oZUK");
  const V interfaces{"interfazVORDA_gbXML.xml", "interfazVORDA_oZUK.xml"};
  struct Caso {
    std::string paquete, escrito;  // the argument, the file that holds the package
  } const casos[] = {
      {"paquete", "paquete"},
      {"sub/casa", "sub/casa"},
      {"aqui/sub/../otro", "otro"},
      {(carpeta / "absoluto.oZUK").string(), "absoluto.oZUK"},
      {"enlace.oZUK", "destino.oZUK"},
      {"-guion.oZUK", "-guion.oZUK"},
  };
  for (const Caso& c : casos) {
    os::Resultado r = prueba::TooZUKs(carpeta.ruta(), {"c", c.paquete, "casa_certi.xml"});
    ASSERT_EQ(r.codigo, 0) << c.paquete << ": " << r.errores;
    const fs::path escrito = carpeta / c.escrito;
    EXPECT_TRUE(fs::is_regular_file(escrito)) << c.paquete;
    EXPECT_EQ(prueba::ContenidoPaquete(escrito), interfaces) << c.paquete;
    EXPECT_FALSE(fs::exists(escrito.string() + ".7z")) << c.paquete;
    EXPECT_NE(r.salida.find("\nPaquete escrito: " + fs::absolute(carpeta / c.paquete).lexically_normal().string() +
                            "\n"),
              std::string::npos)
        << r.salida;
    EXPECT_EQ(r.salida.substr(r.salida.size() - 10), "... done.\n");
  }
  EXPECT_TRUE(fs::is_symlink(carpeta / "enlace.oZUK"));
  EXPECT_EQ(fs::read_symlink(carpeta / "enlace.oZUK"), "destino.oZUK");
  // "c" on an existing package adds to it, as 7za's "a" does, also when the
  // package's name has no extension (where 7za alone would write "paquete.7z").
  for (const char* paquete : {"absoluto.oZUK", "paquete"}) {
    const fs::path copia = carpeta / "copia.oZUK";
    fs::copy_file(carpeta / paquete, copia);
    ASSERT_TRUE(prueba::SieteZip({"a", copia.string(), (carpeta / "casa_certi.xml").string()}).Correcto());
    fs::rename(copia, carpeta / paquete);
    os::Resultado r = prueba::TooZUKs(carpeta.ruta(), {"c", paquete, "casa_certi.xml"});
    ASSERT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(prueba::ContenidoPaquete(carpeta / paquete),
              (V{"casa_certi.xml", "interfazVORDA_gbXML.xml", "interfazVORDA_oZUK.xml"}));
    EXPECT_FALSE(fs::exists(carpeta / (std::string(paquete) + ".7z")));
  }
  for (const fs::path& f : fs::recursive_directory_iterator(carpeta.ruta()))
    EXPECT_EQ(f.filename().string().find(".tmp-"), std::string::npos) << f;
}

// Every other program of build/bin beside the program, and the archiver as
// the program starts it (a stand-in first in PATH), by any spelling.
TEST(NuncaTocanSuEntrada, PaqueteQueEsOtroProgramaOElArchivador) {
  Carpeta carpeta;
  const fs::path programa = prueba::CopiaDelPrograma("tooZUKs", carpeta.ruta());
  const prueba::ArchivadorEnElPath archivador(carpeta / "bin7za", "exit 0");
  const auto casos = prueba::ProgramasComoSalida(carpeta.ruta(), archivador, {"tooZUKs"}, "aqui/");
  ASSERT_GE(casos.size(), 3u + 2 * 4);
  for (const prueba::ProgramaComoSalida& c : casos) {
    for (const char* orden : {"c", "a"}) {
      const auto antes = prueba::Instantanea(carpeta.ruta());
      os::Resultado r = prueba::Programa(programa.string(), {orden, c.salida, "casa_certi.xml"}, carpeta.ruta());
      EXPECT_EQ(r.salida, std::string("Start ...\n") + (*orden == 'a' ? "Append: " : "")) << c.salida;
      r.salida = "Start ...\n";
      Rechazado(r, "Output:error:" + c.salida + ":es " + c.es + ": no se sobrescribe" + kPaquete, antes,
                prueba::Instantanea(carpeta.ruta()));
    }
  }
}

// The interface files are made afresh where a link or a second name stood:
// the file it named keeps every byte, and the package holds the new files.
TEST(NuncaTocanSuEntrada, ArchivoDeTrabajoQueEsUnEnlace) {
  struct Caso {
    const char* trabajo;
    bool duro;
    const char* raiz;  // the root element the fresh file holds
  } const casos[] = {
      {"interfazVORDA_gbXML.xml", false, "<gbXML"},
      {"interfazVORDA_oZUK.xml", false, "<oZUKxml"},
      {"interfazVORDA_gbXML.xml", true, "<gbXML"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.trabajo) + (c.duro ? " (enlace duro)" : ""));
    Carpeta carpeta;
    fs::create_directory(carpeta / "w");
    prueba::Escribir(carpeta / "notas.txt", "mis notas\n");
    if (c.duro)
      fs::create_hard_link(carpeta / "notas.txt", carpeta / "w" / c.trabajo);
    else
      fs::create_symlink("../notas.txt", carpeta / "w" / c.trabajo);
    os::Resultado r = prueba::TooZUKs(carpeta / "w", {"c", "../p.oZUK", "../casa_certi.xml"});
    ASSERT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(prueba::Leer(carpeta / "notas.txt"), "mis notas\n");
    EXPECT_FALSE(fs::is_symlink(carpeta / "w" / c.trabajo));
    EXPECT_EQ(fs::hard_link_count(carpeta / "w" / c.trabajo), 1u);
    EXPECT_NE(prueba::Leer(carpeta / "w" / c.trabajo).find(c.raiz), std::string::npos);
    EXPECT_EQ(prueba::ContenidoPaquete(carpeta / "p.oZUK"), (V{"interfazVORDA_gbXML.xml", "interfazVORDA_oZUK.xml"}));
  }
}

}  // namespace
