// vorda2EPCv3 says what happened in one Spanish line and touches nothing it
// does not write: an input that is no regular file it can read, or that is
// empty, an output that is not a file, an empty output name, an output it
// cannot write (a folder of mode 555, a full disk); and a run
// stopped by SIGTERM while it writes leaves no temporary file.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <iostream>

#include "tools/certificate/tests/certificado_prueba.h"
#include "tools/pruebas/ficheros.h"

namespace {

using namespace epc::prueba;

constexpr const char* kLog = "log_vorda2EPCv3.txt";

class DiceLoQuePasa : public ::testing::Test {
 protected:
  DiceLoQuePasa() { fs::copy_file(Fixture("proyecto_vivienda.xml"), programa / "a.xml"); }
  // Every entry of the program folder but the log, which each run makes anew.
  std::map<std::string, std::string> Ficheros() const {
    std::map<std::string, std::string> r = prueba::Instantanea(programa.Carpeta());
    r.erase(kLog);
    return r;
  }
  std::string Programa() const { return (programa / "vorda2EPCv3").string(); }
  ProgramaDePrueba programa;
};

TEST_F(DiceLoQuePasa, EntradaQueNoSePuedeLeer) {
  const std::string proyecto = " proyecto guardado por PVORDAR.";
  for (const prueba::EntradaQueNoSeLee& c : prueba::EntradasQueNoSeLeen(programa.Carpeta(), Leer(programa / "a.xml"))) {
    SCOPED_TRACE(c.caso);
    const std::string error = "El archivo de entrada " + c.argumento +
                              (c.motivo == prueba::Motivo::Especial  ? " es " + c.detalle + ", no un" + proyecto
                               : c.motivo == prueba::Motivo::NoSeLee ? " no se puede leer: " + c.detalle + "."
                                                                     : " está vacío, no es un" + proyecto);
    const auto antes = Ficheros();
    const os::Resultado r = prueba::Probar(c, Programa(), {c.argumento, "salida.xml"}, programa.Carpeta());
    EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.errores, error + "\n");
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(programa.Log().back(), error);
    EXPECT_EQ(Ficheros(), antes);
    EXPECT_EQ(prueba::Temporales(programa.Carpeta()), std::vector<std::string>{});
  }
}

// The program's own template is an input too: a pipe in its place is not
// waited on.
TEST_F(DiceLoQuePasa, PlantillaQueEsUnaTuberia) {
  fs::remove(programa / "EPC_base.xml");
  prueba::CrearTuberia(programa / "EPC_base.xml");
  const os::Resultado r =
      prueba::Programa(Programa(), {"a.xml", "salida.xml"}, programa.Carpeta(), std::chrono::seconds(30));
  EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores,
            "El archivo " + (programa / "EPC_base.xml").string() + " es una tubería (FIFO), no un archivo XML.\n");
  EXPECT_EQ(r.salida, "Proceso abortado: No se ha podido generar el archivo _EPC.xml\n");
  EXPECT_FALSE(fs::exists(programa / "salida.xml"));
  EXPECT_EQ(prueba::Temporales(programa.Carpeta()), std::vector<std::string>{});
}

// The output is never a pipe, a socket or a device, nor an empty name
// (which once gave the project's name followed by "certi.xml").
TEST_F(DiceLoQuePasa, SalidaQueNoEsUnArchivo) {
  const std::string otro = ": no se sobrescribe. Indique otro nombre para el archivo XML que se generará.";
  std::vector<std::pair<std::string, std::string>> casos;
  for (const auto& [salida, clase] : prueba::SalidasQueNoSonArchivos(programa.Carpeta()))
    casos.emplace_back(salida, "El archivo de salida " + salida + " es " + clase + ", no un archivo" + otro);
  casos.emplace_back("",
                     "El nombre del archivo de salida está vacío. Indique el nombre del archivo XML que se generará, "
                     "o dé solo el proyecto para generar a.xmlcerti.xml.");
  for (const auto& [salida, error] : casos) {
    SCOPED_TRACE(salida);
    const auto antes = Ficheros();
    const os::Resultado r =
        prueba::Programa(Programa(), {"a.xml", salida}, programa.Carpeta(), std::chrono::seconds(30));
    EXPECT_EQ(r.codigo, 1) << r.error;
    EXPECT_EQ(r.errores, error + "\n");
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(programa.Log().back(), error);
    EXPECT_EQ(Ficheros(), antes);
    EXPECT_FALSE(fs::exists(programa / "a.xmlcerti.xml"));
  }
}

// An output in a folder that cannot be written, or on a disk with no room
// left: one line that names the output and the reason, nothing left behind.
TEST_F(DiceLoQuePasa, SalidaQueNoSeEscribe) {
  const prueba::SalidasQueNoSeEscriben salidas(programa.Carpeta());
  if (!salidas.SinDiscoLleno().empty()) std::cout << salidas.SinDiscoLleno() << std::endl;
  for (const prueba::SalidaQueNoSeEscribe& c : salidas.Casos()) {
    SCOPED_TRACE(c.caso);
    const auto antes = Ficheros();
    const os::Resultado r = prueba::SalidasQueNoSeEscriben::Probar(c, Programa(), {"a.xml", c.salida}, programa.Carpeta());
    EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(prueba::UnaLinea(r.errores)) << r.errores;
    EXPECT_EQ(r.errores, "No se pudo escribir el archivo " + c.salida + ": " + c.motivo + ".\n");
    EXPECT_EQ(Ficheros(), antes);
    EXPECT_FALSE(fs::exists(programa / c.salida));
    EXPECT_EQ(prueba::Temporales(programa.Carpeta()), std::vector<std::string>{});
  }
}

// A project saved with no run holds none of a run's figures: no results
// sections, no code-method U values, no largest air change. There is no
// certificate to write: one line says so, the exit status is 1 and an
// earlier output stays as it was.
TEST_F(DiceLoQuePasa, ProyectoSinResultadosDeUnCalculo) {
  XMLNode p = Proyecto();
  XMLNode v = Vorda(p);
  for (const char* s : {"Sistemas", "Indicadores", "IndicadoresReferencia", "Tablas", "Escalas", "Calificacion",
                        "RecomendacionesUso", "MedidasMejora", "InspeccionesObservaciones", "DatosBalance",
                        "ResultadosBalance", "OtrosIndicadores"})
    if (!Nodo(v, s).isEmpty()) Quitar(v, s);
  // What the writer leaves out without a run.
  std::vector<XMLNode> pendientes = {v};
  int sinU = 0;
  while (!pendientes.empty()) {
    XMLNode n = pendientes.back();
    pendientes.pop_back();
    for (int i = n.nChildNode() - 1; i >= 0; --i) {
      XMLNode h = n.getChildNode(i);
      const std::string nombre = h.getName();
      if (nombre.rfind("UCTE_", 0) == 0 && nombre.find("Particion") == std::string::npos &&
          nombre.find("_interior") == std::string::npos) {
        h.deleteNodeContent();
        ++sinU;
      } else {
        pendientes.push_back(h);
      }
    }
  }
  EXPECT_GT(sinU, 3);
  Nodo(v, "Datos_Globales/Modelo/Global/IntercambioAire").updateText("", 0);
  ASSERT_EQ(p.writeToFile((programa / "sin_calculo.xml").c_str()), eXMLErrorNone);
  prueba::Escribir(programa / "sin_calculo_certi.xml", "anterior\n");
  const auto antes = Ficheros();
  const os::Resultado r = programa.Ejecutar({"sin_calculo.xml", "sin_calculo_certi.xml"});
  EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
  EXPECT_EQ(r.codigo, 1);
  const std::string linea = "El proyecto sin_calculo.xml no tiene los resultados de un cálculo: certifique el "
                            "edificio y guárdelo desde la ventana de resultados antes de generar el certificado.";
  EXPECT_TRUE(prueba::UnaLinea(r.errores)) << r.errores;
  EXPECT_EQ(r.errores, linea + "\n");
  EXPECT_EQ(r.salida, "Proceso abortado: No se ha podido generar el archivo _EPC.xml\n");
  EXPECT_EQ(programa.Log().back(), "Proceso abortado: No se ha podido generar el archivo _EPC.xml");
  EXPECT_EQ(Ficheros(), antes);
  EXPECT_EQ(Leer(programa / "sin_calculo_certi.xml"), "anterior\n");
  EXPECT_EQ(prueba::Temporales(programa.Carpeta()), std::vector<std::string>{});

  // The same project with its results converts.
  const os::Resultado calculado = programa.Ejecutar({"a.xml", "a_certi.xml"});
  EXPECT_EQ(calculado.codigo, 0) << calculado.errores;
  EXPECT_EQ(calculado.errores, "");
}

// Stopped while the decoder rewrites the output: the decoder is stopped too
// (a decoder that outlived it would write its file half a second later), no
// temporary file stays and an earlier output is as it was.
TEST_F(DiceLoQuePasa, DetenidoAMitadNoDejaTemporales) {
  programa.Decodificador("kill -TERM $PPID\nsleep 0.5\necho tarde > \"$1\"");
  prueba::Escribir(programa / "a_certi.xml", "anterior\n");
  const auto antes = Ficheros();
  const os::Resultado r = programa.Ejecutar({"a.xml", "a_certi.xml"});
  EXPECT_EQ(r.fin, os::Fin::Senal) << r.error << r.errores;
  EXPECT_EQ(r.senal, SIGTERM);
  ::usleep(1000 * 1000);
  EXPECT_EQ(prueba::Temporales(programa.Carpeta()), std::vector<std::string>{});
  EXPECT_EQ(Ficheros(), antes);
}

}  // namespace
