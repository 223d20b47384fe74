// utf8vorda: numeric character references to UTF-8 bytes, the
// DatosPersonalizados blocks kept as written, and the program on files.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <iostream>

#include "platform/rtl/ficheros.h"
#include "tools/package/decodificador.h"
#include "tools/pruebas/ficheros.h"

namespace {

using namespace utf8vorda;

TEST(Utf8vorda, Referencias) {
  struct Caso {
    std::string entrada, salida;
  } const casos[] = {
      {"&#233;", "\xC3\xA9"},
      {"&#xE9;", "\xC3\xA9"},
      {"&#xe9;", "\xC3\xA9"},
      {"&#65;", "A"},
      {"&#x1F600;", "\xF0\x9F\x98\x80"},
      {"&#x110000;", ""},
      {"&#4294967295;", ""},
      {"&#4294967296;", ""},
      {"&#x100000000;", ""},
      {"&#x0000000041;", "A"},  // leading zeros do not count
      // Bytes that would break the file stay as written.
      {"&#0;", "&#0;"},
      {"&#xD800;", "&#xD800;"},
      {"&#xDFFF;", "&#xDFFF;"},
      {"&#xFFFE;", "&#xFFFE;"},
      {"&#60;", "&#60;"},
      {"&#38;", "&#38;"},
      {"&#x3E;", "&#x3E;"},
      {"&#34;", "&#34;"},
      {"&#39;", "&#39;"},
      {"&#1;", "&#1;"},
      {"&#12AB;", "&#12AB;"},  // reads as 12, a control character
      {"&#9;&#10;&#13;", "\t\n\r"},
      {"&#65AB;", "A"},    // the digits count, the letters after them do not
      {"&#AB;", "&#AB;"},  // no "x" and no digit: left as written
      {"&#X41;", "&#X41;"},
      {"&#x;", "&#x;"},
      {"&#;", "&#;"},
      {"&amp;&lt;", "&amp;&lt;"},
      {"&#65", "&#65"},
      {"a&#&#66;b", "a&#Bb"},
      {"Ca&#241;&#243;n &#8364; 5&#37;", "Ca\xC3\xB1\xC3\xB3n \xE2\x82\xAC 5%"},
      {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(decodeNCR(c.entrada), c.salida) << c.entrada;
}

TEST(Utf8vorda, CodigoAUTF8) {
  struct Caso {
    uint32_t codigo;
    std::string bytes;
  } const casos[] = {{0x41, "A"},
                     {0x7F, "\x7F"},
                     {0x80, "\xC2\x80"},
                     {0x7FF, "\xDF\xBF"},
                     {0x800, "\xE0\xA0\x80"},
                     {0xFFFF, "\xEF\xBF\xBF"},
                     {0x10000, "\xF0\x90\x80\x80"},
                     {0x10FFFF, "\xF4\x8F\xBF\xBF"},
                     {0x110000, ""},
                     {0xD800, "\xED\xA0\x80"}};
  for (const Caso& c : casos) EXPECT_EQ(codepointToUTF8(c.codigo), c.bytes) << std::hex << c.codigo;
  EXPECT_EQ(codepointToUTF8(0), std::string(1, '\0'));
  EXPECT_EQ(NumeroDeReferencia("12AB"), 12u);
  EXPECT_EQ(NumeroDeReferencia("xFFFFFFFF"), 0xFFFFFFFFu);
  EXPECT_EQ(NumeroDeReferencia("x100000000"), std::nullopt);
  EXPECT_EQ(NumeroDeReferencia("AB"), std::nullopt);
}

TEST(Utf8vorda, BloquesDatosPersonalizados) {
  struct Caso {
    const char* nombre;
    std::string entrada, salida;
  } const casos[] = {
      {"un bloque", "&#233;<DatosPersonalizados>&#233;</DatosPersonalizados>&#233;",
       "\xC3\xA9<DatosPersonalizados>&#233;</DatosPersonalizados>\xC3\xA9"},
      {"varios bloques",
       "<a>&#65;</a><DatosPersonalizados x=\"&#66;\">&#66;</DatosPersonalizados>&#67;"
       "<DatosPersonalizados>&#68;</DatosPersonalizados>&#69;",
       "<a>A</a><DatosPersonalizados x=\"&#66;\">&#66;</DatosPersonalizados>C"
       "<DatosPersonalizados>&#68;</DatosPersonalizados>E"},
      {"sin cerrar", "&#65;<DatosPersonalizados>&#66;<b>&#67;", "A<DatosPersonalizados>B<b>C"},
      {"cerrado y luego sin cerrar", "<DatosPersonalizados>&#65;</DatosPersonalizados>&#66;<DatosPersonalizados>&#67;",
       "<DatosPersonalizados>&#65;</DatosPersonalizados>B<DatosPersonalizados>C"},
      {"anidado",
       "<DatosPersonalizados>&#65;<DatosPersonalizados>&#66;</DatosPersonalizados>&#67;</DatosPersonalizados>&#68;",
       "<DatosPersonalizados>&#65;<DatosPersonalizados>&#66;</DatosPersonalizados>C</DatosPersonalizados>D"},
      {"autocerrado", "<DatosPersonalizados/>&#65;<x>&#66;</x></DatosPersonalizados>&#67;",
       "<DatosPersonalizados/>&#65;<x>&#66;</x></DatosPersonalizados>C"},
      {"nombre mas largo", "<DatosPersonalizadosExtra>&#65;</DatosPersonalizados>&#66;",
       "<DatosPersonalizadosExtra>&#65;</DatosPersonalizados>B"},
      {"una referencia no cruza el borde", "&#6<DatosPersonalizados>5;</DatosPersonalizados>",
       "&#6<DatosPersonalizados>5;</DatosPersonalizados>"},
      {"vacio", "", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(Decodificar(c.entrada), c.salida) << c.nombre;
}

TEST(Utf8vorda, ProgramaSobreFicheros) {
  prueba::CarpetaTemporal carpeta;
  const std::string texto =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<a>Espa&#241;a</a>\r\n"
      "<DatosPersonalizados>&#241;</DatosPersonalizados>\xFF";
  prueba::Escribir(carpeta / "certi.xml", texto);
  // Into another file.
  os::Resultado r =
      prueba::DelPrograma("utf8vorda", {(carpeta / "certi.xml").string(), (carpeta / "otro.xml").string()});
  EXPECT_EQ(r.codigo, 0) << r.errores;
  EXPECT_EQ(r.salida, "Conversion completada.\n");
  EXPECT_EQ(r.errores, "");
  const std::string esperado =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<a>Espa\xC3\xB1"
      "a</a>\r\n"
      "<DatosPersonalizados>&#241;</DatosPersonalizados>\xFF";
  EXPECT_EQ(prueba::Leer(carpeta / "otro.xml"), esperado);
  EXPECT_EQ(prueba::Leer(carpeta / "certi.xml"), texto);
  // In place, as the certificate converter runs it.
  r = prueba::DelPrograma("utf8vorda", {(carpeta / "certi.xml").string(), (carpeta / "certi.xml").string()});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_EQ(prueba::Leer(carpeta / "certi.xml"), esperado);
  EXPECT_EQ(carpeta.Nombres(), (std::vector<std::string>{"certi.xml", "otro.xml"}));  // no temporary file left
  // An empty file, and further arguments ignored.
  prueba::Escribir(carpeta / "vacio.xml", "");
  r = prueba::DelPrograma("utf8vorda", {(carpeta / "vacio.xml").string(), (carpeta / "vacio2.xml").string(), "mas"});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_TRUE(std::filesystem::exists(carpeta / "vacio2.xml"));
  EXPECT_EQ(prueba::Leer(carpeta / "vacio2.xml"), "");
}

TEST(Utf8vorda, Errores) {
  prueba::CarpetaTemporal carpeta;
  const std::string uso =
      "Uso:\n  Decodificar NCR EXCEPTO dentro de <DatosPersonalizados>\n  utf8vorda entrada.xml salida.xml\n";
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{}, {"a.xml"}}) {
    os::Resultado r = prueba::DelPrograma("utf8vorda", args);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.errores, uso);
    EXPECT_EQ(r.salida, "");
  }
  // An input that cannot be read (missing, or a folder, which is named so):
  // the output is not touched.
  prueba::Escribir(carpeta / "salida.xml", "antes");
  for (const auto& [entrada, porque] : std::vector<std::pair<std::string, std::string>>{
           {(carpeta / "falta.xml").string(), ""}, {carpeta.ruta().string(), " (es una carpeta)"}}) {
    os::Resultado r = prueba::DelPrograma("utf8vorda", {entrada, (carpeta / "salida.xml").string()});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.errores, "No se puede abrir: " + entrada + porque + "\n");
    EXPECT_EQ(prueba::Leer(carpeta / "salida.xml"), "antes");
  }
  // An output that cannot be created: the input stays as it was.
  prueba::Escribir(carpeta / "certi.xml", "&#233;");
  const std::string salida = (carpeta / "no_existe" / "salida.xml").string();
  os::Resultado r = prueba::DelPrograma("utf8vorda", {(carpeta / "certi.xml").string(), salida});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores, "No se puede crear: " + salida + " (" + rtl::DescripcionError(ENOENT) + ")\n");
  EXPECT_EQ(r.salida, "");
  EXPECT_EQ(prueba::Leer(carpeta / "certi.xml"), "&#233;");
  // A folder in the output's place.
  std::filesystem::create_directory(carpeta / "carpeta.xml");
  r = prueba::DelPrograma("utf8vorda", {(carpeta / "certi.xml").string(), (carpeta / "carpeta.xml").string()});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(prueba::Leer(carpeta / "certi.xml"), "&#233;");
}


// The same file twice is rewritten in place, but the program itself is
// never an output, however it is named: it keeps every byte.
TEST(NuncaTocanSuEntrada, SalidaQueEsElDecodificador) {
  prueba::CarpetaTemporal carpeta;
  const std::filesystem::path programa = prueba::CopiaDelPrograma("utf8vorda", carpeta.ruta());
  const std::string bytes = prueba::Leer(programa);
  prueba::Escribir(carpeta / "certi.xml", "&#233;");
  std::filesystem::create_symlink("utf8vorda", carpeta / "enlace");
  for (const std::string& salida : {std::string("utf8vorda"), std::string("./utf8vorda"), programa.string(),
                                    std::string("enlace")}) {
    os::Resultado r = prueba::Programa(programa.string(), {"certi.xml", salida}, carpeta.ruta());
    EXPECT_EQ(r.codigo, 1) << salida;
    EXPECT_EQ(r.errores, "No se puede crear: " + salida + " (es el propio programa utf8vorda)\n");
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(prueba::Leer(programa), bytes) << salida;
    EXPECT_EQ(prueba::Leer(carpeta / "certi.xml"), "&#233;");
  }
}

// Every other program of build/bin beside the program, and the archiver as
// PATH finds it (a stand-in here), by any spelling.
TEST(NuncaTocanSuEntrada, SalidaQueEsOtroProgramaOElArchivador) {
  prueba::CarpetaTemporal carpeta;
  const std::filesystem::path programa = prueba::CopiaDelPrograma("utf8vorda", carpeta.ruta());
  prueba::Escribir(carpeta / "certi.xml", "&#233;");
  const prueba::ArchivadorEnElPath archivador(carpeta / "bin7za", "exit 0");
  const auto casos = prueba::ProgramasComoSalida(carpeta.ruta(), archivador, {"utf8vorda"}, "bin7za/../");
  ASSERT_GE(casos.size(), 3u + 2 * 4);
  for (const prueba::ProgramaComoSalida& c : casos) {
    const auto antes = prueba::Instantanea(carpeta.ruta());
    // Also as input and output at once: the same file twice is no excuse.
    for (const std::string& entrada : {std::string("certi.xml"), c.salida}) {
      os::Resultado r = prueba::Programa(programa.string(), {entrada, c.salida}, carpeta.ruta());
      EXPECT_EQ(r.codigo, 1) << c.salida;
      EXPECT_EQ(r.errores, "No se puede crear: " + c.salida + " (es " + c.es + ")\n");
      EXPECT_EQ(prueba::Instantanea(carpeta.ruta()), antes) << c.salida;
    }
  }
}

// utf8vorda says what happened in one line and touches nothing: an input
// that is no regular file it can read, and an output that is not a file; a
// run stopped by SIGTERM while it writes leaves no temporary file and the
// output whole. (An empty input is a valid one: it gives an empty output.)
TEST(DiceLoQuePasa, EntradaQueNoSePuedeLeer) {
  prueba::CarpetaTemporal carpeta;
  for (const prueba::EntradaQueNoSeLee& c : prueba::EntradasQueNoSeLeen(carpeta.ruta(), "&#233;")) {
    if (c.motivo == prueba::Motivo::Vacia) continue;
    SCOPED_TRACE(c.caso);
    const std::string error =
        "No se puede abrir: " + c.argumento +
        (c.motivo == prueba::Motivo::Especial ? " (es " + c.detalle + ")" : " (" + c.detalle + ")");
    const auto antes = prueba::Instantanea(carpeta.ruta());
    const os::Resultado r =
        prueba::Probar(c, std::string(PV_BIN_DIR) + "/utf8vorda", {c.argumento, "salida.xml"}, carpeta.ruta());
    EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.errores, error + "\n");
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(prueba::Instantanea(carpeta.ruta()), antes);
  }
}

TEST(DiceLoQuePasa, SalidaQueNoEsUnArchivo) {
  prueba::CarpetaTemporal carpeta;
  prueba::Escribir(carpeta / "certi.xml", "&#233;");
  for (const auto& [salida, clase] : prueba::SalidasQueNoSonArchivos(carpeta.ruta())) {
    SCOPED_TRACE(salida);
    const auto antes = prueba::Instantanea(carpeta.ruta());
    const os::Resultado r = prueba::Programa(std::string(PV_BIN_DIR) + "/utf8vorda", {"certi.xml", salida},
                                             carpeta.ruta(), std::chrono::seconds(30));
    EXPECT_EQ(r.codigo, 1) << r.error;
    EXPECT_EQ(r.errores, "No se puede crear: " + salida + " (es " + clase + ")\n");
    EXPECT_EQ(prueba::Instantanea(carpeta.ruta()), antes);
  }
}

// A large file, so that the write lasts: SIGTERM as soon as the temporary
// file appears.
// An empty output name, a folder that cannot be written and a full disk:
// one line naming the reason; the input and the folder as they were.
TEST(DiceLoQuePasa, SalidaQueNoSeEscribe) {
  prueba::CarpetaTemporal carpeta;
  prueba::Escribir(carpeta / "certi.xml", "&#233;");
  const prueba::SalidasQueNoSeEscriben salidas(carpeta.ruta());
  if (!salidas.SinDiscoLleno().empty()) std::cout << salidas.SinDiscoLleno() << std::endl;
  std::vector<std::pair<prueba::SalidaQueNoSeEscribe, std::string>> casos = {
      {{"nombre vacío", "", "", false}, "No se puede crear: el nombre del archivo de salida está vacío"}};
  for (const prueba::SalidaQueNoSeEscribe& c : salidas.Casos())
    casos.push_back({c, "No se puede crear: " + c.salida + " (" + c.motivo + ")"});
  for (const auto& [c, error] : casos) {
    SCOPED_TRACE(c.caso);
    const auto antes = prueba::Instantanea(carpeta.ruta());
    const os::Resultado r = prueba::SalidasQueNoSeEscriben::Probar(c, std::string(PV_BIN_DIR) + "/utf8vorda",
                                                                   {"certi.xml", c.salida}, carpeta.ruta());
    EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.errores, error + "\n");
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(prueba::Instantanea(carpeta.ruta()), antes);
    EXPECT_EQ(prueba::Temporales(carpeta.ruta()), std::vector<std::string>{});
  }
}

TEST(DiceLoQuePasa, DetenidoAMitadNoDejaTemporales) {
  prueba::CarpetaTemporal carpeta;
  std::string texto;
  for (int i = 0; i < 2000000; ++i) texto += "Espa&#241;a ";
  prueba::Escribir(carpeta / "certi.xml", texto);
  const std::string decodificado = Decodificar(texto);
  int detenidos = 0;
  for (int intento = 0; intento < 5 && detenidos == 0; ++intento) {
    prueba::Escribir(carpeta / "salida.xml", "anterior");
    const prueba::Detenido d =
        prueba::DetenidoAlEscribir(std::string(PV_BIN_DIR) + "/utf8vorda", {"certi.xml", "salida.xml"}, carpeta.ruta());
    if (d.detenido && d.r.fin == os::Fin::Senal && d.r.senal == SIGTERM) ++detenidos;
    EXPECT_EQ(prueba::Temporales(carpeta.ruta()), std::vector<std::string>{});
    const std::string s = prueba::Leer(carpeta / "salida.xml");
    EXPECT_TRUE(s == "anterior" || s == decodificado) << s.size();
  }
  EXPECT_EQ(detenidos, 1) << "la escritura terminó siempre antes de la señal";
}

}  // namespace
