// The program vorda2EPCv3 run as a user's machine runs it: arguments, log,
// exit status, the decoder and the file it leaves.

#include <gtest/gtest.h>

#include <algorithm>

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
  os::Resultado r = programa.Ejecutar({"a.xml", ""});
  ASSERT_TRUE(r.Correcto()) << r.error << r.errores;
  EXPECT_TRUE(fs::exists(programa / "a.xmlcerti.xml"));
  EXPECT_TRUE(Contiene(programa.Log(), "El archivo XML que se generará será: "));

  r = programa.Ejecutar({"a.xml", "a_certi.xml"});
  ASSERT_TRUE(r.Correcto()) << r.error << r.errores;
  EXPECT_TRUE(fs::exists(programa / "a_certi.xml"));
  EXPECT_TRUE(Contiene(programa.Log(), "El archivo XML que se generará será: a_certi.xml"));
}

TEST_F(Vorda2EPCv3Entrada, SinArgumentosOTres) {
  for (const std::vector<std::string>& argumentos : {std::vector<std::string>{}, {"a.xml", "b.xml", "c.xml"}}) {
    SCOPED_TRACE(argumentos.size());
    const os::Resultado r = programa.Ejecutar(argumentos);
    EXPECT_EQ(r.fin, os::Fin::Terminado);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.errores.find("No existe el archivo de entrada: "), std::string::npos) << r.errores;
    const std::vector<std::string> log = programa.Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "No se proporciona ningún archivo XML como argumento. Se toma el archivo ");
    EXPECT_FALSE(fs::exists(programa / "certi.xml"));
  }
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
