// tooZUKs says what happened in one Spanish line naming what the user named
// (never its own hidden work copy) and touches nothing it does not write: an
// exchange file that is no regular file it can read, or that is empty; a
// package it cannot write, with no name or on a full disk; a run stopped by
// SIGTERM while 7za works leaves no temporary file.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <iostream>

#include "tools/gbxml/tests/ayudas.h"

namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;

// No line a run printed names a temporary file.
::testing::AssertionResult SinNombresOcultos(const os::Resultado& r) {
  for (const std::string* t : {&r.salida, &r.errores})
    if (t->find(".tmp") != std::string::npos) return ::testing::AssertionFailure() << *t;
  return ::testing::AssertionSuccess();
}

TEST(DiceLoQuePasa, IntercambioQueNoSePuedeLeer) {
  CarpetaTemporal carpeta;
  const std::string intercambio = prueba::Leer(prueba::Intercambio().Guardar(carpeta / "casa_certi.xml"));
  for (const prueba::EntradaQueNoSeLee& c : prueba::EntradasQueNoSeLeen(carpeta.ruta(), intercambio)) {
    SCOPED_TRACE(c.caso);
    const std::string error =
        "Input:error:" + c.argumento + ":" +
        (c.motivo == prueba::Motivo::Especial  ? "es " + c.detalle + ", no un archivo de intercambio"
         : c.motivo == prueba::Motivo::NoSeLee ? "no se puede leer: " + c.detalle
                                               : "está vacío, no es un archivo de intercambio");
    const auto antes = prueba::Instantanea(carpeta.ruta());
    const os::Resultado r = prueba::Probar(c, PV_TOOZUKS, {"c", "casa.oZUK", c.argumento}, carpeta.ruta());
    EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, "Start ...\n");
    EXPECT_EQ(r.errores, error + "\n");
    EXPECT_EQ(prueba::Instantanea(carpeta.ruta()), antes);
  }
}

// A package that cannot be written: one line that names it as the user did
// and says why; the package and the folder as they were.
TEST(DiceLoQuePasa, PaqueteQueNoSePuedeEscribir) {
  struct Caso {
    const char* nombre;
    std::string orden, paquete;
    std::function<void(const CarpetaTemporal&)> preparar;
    bool sinPrivilegios;
    std::string motivo;
  } const casos[] = {
      {"no es un paquete", "c", "p.oZUK", [](const CarpetaTemporal& c) { prueba::Escribir(c / "p.oZUK", "x\n"); },
       false, "no es un paquete: 7-Zip no lo reconoce como archivo comprimido; indique otro nombre para el paquete"},
      {"no es un paquete (a)", "a", "p.oZUK", [](const CarpetaTemporal& c) { prueba::Escribir(c / "p.oZUK", "x\n"); },
       false, "no es un paquete: 7-Zip no lo reconoce como archivo comprimido; indique otro nombre para el paquete"},
      {"tubería", "c", "t.oZUK", [](const CarpetaTemporal& c) { prueba::CrearTuberia(c / "t.oZUK"); }, false,
       "es una tubería (FIFO), no un paquete; indique otro nombre para el paquete"},
      {"carpeta de solo lectura", "c", "ro/p.oZUK",
       [](const CarpetaTemporal& c) {
         fs::create_directory(c / "ro");
         fs::permissions(c / "ro", fs::perms(0555));
       },
       true, "la carpeta del paquete no se puede escribir (permiso denegado)"},
      {"paquete que no se puede leer", "c", "p.oZUK",
       [](const CarpetaTemporal& c) {
         prueba::Escribir(c / "p.oZUK", "x\n");
         fs::permissions(c / "p.oZUK", fs::perms::none);
       },
       true, "no se puede leer (permiso denegado)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CarpetaTemporal carpeta;
    prueba::Intercambio().Guardar(carpeta / "casa_certi.xml");
    prueba::Escribir(carpeta / "interfazVORDA_oZUK.xml", "<oZUKxml/>\n");
    prueba::Escribir(carpeta / "interfazVORDA_gbXML.xml", "<gbXML/>\n");
    c.preparar(carpeta);
    auto antes = prueba::Instantanea(carpeta.ruta());
    const std::vector<std::string> args{c.orden, c.paquete, "casa_certi.xml"};
    const os::Resultado r = c.sinPrivilegios
                                ? prueba::SinPrivilegios(PV_TOOZUKS, args, carpeta.ruta())
                                : prueba::Programa(PV_TOOZUKS, args, carpeta.ruta(), std::chrono::seconds(60));
    EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.errores, "Output:error:" + c.paquete + ":" + c.motivo + "\n");
    EXPECT_TRUE(SinNombresOcultos(r));
    // A "c" run that got to the package wrote the interface files, as it must.
    auto despues = prueba::Instantanea(carpeta.ruta());
    for (const char* trabajo : {"interfazVORDA_oZUK.xml", "interfazVORDA_gbXML.xml"}) {
      antes.erase(trabajo);
      despues.erase(trabajo);
    }
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(prueba::Temporales(carpeta.ruta()), std::vector<std::string>{});
  }
}

// A package with no name, or on a disk with no room left: one line that says
// so (never an exception's words), the folder as it was.
TEST(DiceLoQuePasa, PaqueteSinNombreOEnUnDiscoLleno) {
  CarpetaTemporal carpeta;
  prueba::Intercambio().Guardar(carpeta / "casa_certi.xml");
  const prueba::SalidasQueNoSeEscriben salidas(carpeta.ruta(), "p.oZUK");
  if (!salidas.SinDiscoLleno().empty()) std::cout << salidas.SinDiscoLleno() << std::endl;
  std::vector<std::pair<prueba::SalidaQueNoSeEscribe, std::string>> casos = {
      {{"nombre vacío", "", "", false},
       "Output:error:el nombre del paquete está vacío; indique el nombre del paquete, por ejemplo casa.oZUK"}};
  for (const prueba::SalidaQueNoSeEscribe& c : salidas.Casos())
    casos.push_back({c, "Output:error:" + c.salida + ":" +
                            (c.sinPrivilegios ? "la carpeta del paquete no se puede escribir ("
                                              : "no se pudo escribir el paquete (") +
                            c.motivo + ")"});
  for (const auto& [c, error] : casos)
    for (const char* orden : {"c", "a"}) {
      SCOPED_TRACE(c.caso + " " + orden);
      if (*orden == 'a' && !c.salida.empty()) continue;  // adding to a package that is not there says so
      prueba::Escribir(carpeta / "interfazVORDA_oZUK.xml", "<oZUKxml/>\n");
      prueba::Escribir(carpeta / "interfazVORDA_gbXML.xml", "<gbXML/>\n");
      auto antes = prueba::Instantanea(carpeta.ruta());
      const os::Resultado r =
          prueba::SalidasQueNoSeEscriben::Probar(c, PV_TOOZUKS, {orden, c.salida, "casa_certi.xml"}, carpeta.ruta());
      EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
      EXPECT_EQ(r.codigo, 1);
      EXPECT_EQ(r.errores, error + "\n");
      EXPECT_TRUE(SinNombresOcultos(r));
      auto despues = prueba::Instantanea(carpeta.ruta());
      for (const char* trabajo : {"interfazVORDA_oZUK.xml", "interfazVORDA_gbXML.xml"}) {
        antes.erase(trabajo);
        despues.erase(trabajo);
      }
      EXPECT_EQ(despues, antes);
      EXPECT_EQ(prueba::Temporales(carpeta.ruta()), std::vector<std::string>{});
    }
}

// 7za's own lines name the package as the user named it.
TEST(DiceLoQuePasa, ElArchivadorNombraElPaqueteDelUsuario) {
  CarpetaTemporal carpeta;
  prueba::Intercambio().Guardar(carpeta / "casa_certi.xml");
  const os::Resultado r = prueba::TooZUKs(carpeta.ruta(), {"c", "casa.oZUK", "casa_certi.xml"});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  EXPECT_TRUE(SinNombresOcultos(r));
  EXPECT_NE(r.salida.find("Creating archive: " + (carpeta / "casa.oZUK").string() + "\n"), std::string::npos)
      << r.salida;
}

// Stopped while 7za works on the package: 7za is stopped too (a 7za that
// outlived it would write its file half a second later), no temporary file
// stays and the earlier package is as it was.
TEST(DiceLoQuePasa, DetenidoAMitadNoDejaTemporales) {
  CarpetaTemporal carpeta;
  prueba::Intercambio().Guardar(carpeta / "casa_certi.xml");
  prueba::Escribir(carpeta / "casa.oZUK", "paquete anterior\n");
  const prueba::ArchivadorEnElPath archivador(carpeta / "bin", "kill -TERM $PPID\nsleep 0.5\necho tarde > \"$2\"");
  const os::Resultado r = prueba::TooZUKs(carpeta.ruta(), {"c", "casa.oZUK", "casa_certi.xml"});
  EXPECT_EQ(r.fin, os::Fin::Senal) << r.error << r.errores;
  EXPECT_EQ(r.senal, SIGTERM);
  ::usleep(1000 * 1000);
  EXPECT_EQ(prueba::Temporales(carpeta.ruta()), std::vector<std::string>{});
  EXPECT_EQ(prueba::Leer(carpeta / "casa.oZUK"), "paquete anterior\n");
}

}  // namespace
