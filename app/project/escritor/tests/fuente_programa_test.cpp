// The program's results source: the texts of the monthly tables and of the
// object-versus-reference table, filled for the active building without a
// window; and a calculated project saved with it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/project/escritor/guardar.h"
#include "resultados_prueba.h"

namespace prueba_escritor {
namespace {

std::string LeerFichero(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Punto(std::string t) {
  const std::size_t c = t.find(',');
  if (c != std::string::npos) t[c] = '.';
  return t;
}

// A tertiary building with made-up results and reference values.
struct ConReferencia {
  explicit ConReferencia(const char* objetivo) {
    ConDatosGenerales(en.Activo(), [&](DatosGenerales& d) {
      d.PerfilUso = 4;
      d.Tiposimulacion = objetivo;
    });
    en.Activo().GetRecinto(0)->Suelo_habitable_m2 = 100;
    DarResultados(en.Activo());
    BaseCalculo& b = en.Activo().GetCalculo()->Base();
    b.RefEdificioDemandaCalefaccion = 12.5f;
    b.RefEdificioEPriNoRTotales = 80.25f;
    b.ElecEquiposCalefaccion[1] = 250;
  }
  Entorno en;
};

TEST(FuenteDelPrograma, IndicadoresDeReferenciaPorM2) {
  ConReferencia c("Certificacion");
  RegistroFuenteResultados fuente;
  XMLNode ref = Seccion(c.en.Escribir(), "IndicadoresReferencia");
  EXPECT_EQ(TextoDe(ref.getChildNode("Demanda"), "Cal"), "12.50");
  EXPECT_EQ(TextoDe(ref.getChildNode("EnergiaPrimariaNoRenovable"), "Tot"), "80.25");
}

// A "Simulacion" building has no reference building: the leaves are empty,
// never the texts of another fill.
TEST(FuenteDelPrograma, SimulacionSinReferencia) {
  ConReferencia c("Simulacion");
  RegistroFuenteResultados fuente;
  XMLNode ref = Seccion(c.en.Escribir(), "IndicadoresReferencia");
  ASSERT_FALSE(ref.isEmpty());
  std::vector<std::string> hojas;
  Descendientes(ref, hojas);
  EXPECT_EQ(hojas.size(), 3u + 15u);
  for (const char* g : {"Demanda", "EnergiaPrimariaNoRenovable", "Emisiones"})
    for (int i = 0; i < ref.getChildNode(g).nChildNode(); ++i)
      EXPECT_EQ(ref.getChildNode(g).getChildNode(i).nText(), 0) << g << " " << i;
}

// The monthly texts are those of TablasMensuales for the building active
// when they are read, filled again when a new save begins.
TEST(FuenteDelPrograma, TablasDelEdificioActivo) {
  ConReferencia c("Certificacion");
  c.en.Gestor().CrearMejora("Mejora_1");
  DarResultados(c.en.Edif("Mejora_1"));
  c.en.Edif("Mejora_1").GetCalculo()->Base().ElecEquiposCalefaccion[1] = 1000;
  FuenteResultadosTablas f;
  f.NuevaEscritura();
  for (const char* n : {"Viejo", "Mejora_1"}) {
    c.en.Gestor().ActivarEdificio(n);
    TablasMensuales t;
    t.Rellenar(0, 1, 0, *c.en.Gestor().activo);
    for (int fila = 0; fila < 12; ++fila)
      for (int col = 0; col < 15; ++col)
        EXPECT_EQ(f.CeldaMensual({0, 0, 1}, RejillaResultados::SGMensual_Cale, col, fila),
                  t.SGMensual_Cale.Celda(col, fila))
            << n << " " << col << " " << fila;
  }
  c.en.Gestor().ActivarEdificio("Viejo");
  EXPECT_EQ(f.CeldaMensual({0, 0, 1}, RejillaResultados::SGMensual_Cale, 1, 1), "250,0");
  c.en.Activo().GetCalculo()->Base().ElecEquiposCalefaccion[1] = 500;
  EXPECT_EQ(f.CeldaMensual({0, 0, 1}, RejillaResultados::SGMensual_Cale, 1, 1), "250,0");
  f.NuevaEscritura();
  EXPECT_EQ(f.CeldaMensual({0, 0, 1}, RejillaResultados::SGMensual_Cale, 1, 1), "500,0");
  // Rows the table of a view does not have are empty.
  EXPECT_EQ(f.CeldaMensual({0, 0, 3}, RejillaResultados::SGMensual_Cale, 14, 11), "");
}

// The engine's test project of two variants, certified on the official D3
// weather year and saved through the save command with the program's source.
TEST(ResultadosCalculados, ProyectoCertificadoGuardadoDosVeces) {
  const fs::path met = fs::path(PV_SOURCE_DIR).parent_path() / "shared" / "data" / "climate" / "zonaD3.met";
  if (!fs::exists(met)) GTEST_SKIP() << "No está el año climático oficial D3 (" << met.string() << ")";
  for (const char* t : proyecto_prueba::kFicherosDelPrograma)
    if (!fs::exists(fs::path(PV_BIN_DIR) / t)) GTEST_SKIP() << "Falta " << t << " en " << PV_BIN_DIR;
  Entorno en;
  for (const char* t : proyecto_prueba::kFicherosDelPrograma) {
    fs::create_directories((en.carpeta.ruta / t).parent_path());
    fs::copy_file(fs::path(PV_BIN_DIR) / t, en.carpeta.ruta / t, fs::copy_options::overwrite_existing);
  }
  fs::copy_file(met, en.carpeta.ruta / "databaseCTE" / "ZonaD3.met", fs::copy_options::overwrite_existing);

  GestorEdifActivo& g = en.Gestor();
  proyecto_prueba::PrepararEdificio(*g.GetEdificio("Viejo"), 0);
  Localizacion l = g.GetEdificio("Viejo")->GetLocalizacion();
  l.ZonaClimatica = "D3";
  l.Provincia = "Madrid";
  l.Municipio = "Madrid";
  l.asnm = 667;
  g.GetEdificio("Viejo")->SetLocalizacion(l);
  for (int i = 1; i <= 2; ++i) {
    g.ActivarEdificio("Viejo");
    ASSERT_TRUE(g.DuplicarActivo());
    proyecto_prueba::MejorarMuros(*g.GetEdificio("Mejora_" + std::to_string(i)), i);
  }
  en.ventana.PonerIndice("RGEdificio", 0);
  g.ActivarEdificio("Viejo");
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << (en.host.mensajes.empty() ? std::string() : en.host.mensajes.front().texto);
  for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) ASSERT_TRUE(g.GetEdificio(n)->GetCalculo()->Base().TieneResultados()) << n;
  en.host.Limpiar();

  RegistroFuenteResultados fuente;
  auto guardar = [&](const std::string& nombre) {
    en.host.FicheroGuardar((en.carpeta.ruta / nombre).string());
    TGuardar t;
    t.FormCreate();
    EXPECT_TRUE(t.Guardado());
    return LeerFichero(en.carpeta.ruta / nombre);
  };
  const std::string w1 = guardar("uno.xml");
  const std::string w2 = guardar("dos.xml");
  EXPECT_TRUE(en.host.mensajes.empty()) << en.host.mensajes.front().texto;
  EXPECT_TRUE(w1 == w2) << "la segunda escritura difiere de la primera";

  // The indicators are the cells of the monthly tables, comma made a point.
  XMLNode raiz = XMLNode::parseFile((en.carpeta.ruta / "uno.xml").c_str(), "DatosEnergeticosDelEdificio");
  XMLNode ind = Seccion(raiz, "Indicadores");
  ASSERT_FALSE(ind.isEmpty());
  TablasMensuales t;
  t.Rellenar(0, 0, 2, *g.GetEdificio("Viejo"));
  EXPECT_EQ(TextoDe(ind.getChildNode("EnergiaPrimariaNoRenovable"), "Tot"), Punto(t.SGMensual_Cale.Celda(14, 11)));
  t.Rellenar(1, 0, 0, *g.GetEdificio("Viejo"));
  EXPECT_EQ(TextoDe(ind.getChildNode("Demanda"), "Cal"), Punto(t.SGDemanda_Mensual.Celda(14, 2)));
  EXPECT_NE(TextoDe(ind.getChildNode("Demanda"), "Cal"), "0.00");
  EXPECT_EQ(Seccion(raiz, "MedidasMejora").nChildNode("MedidaMejora"), 2);

  // The file opens again without a message.
  ASSERT_TRUE(en.Abrir((en.carpeta.ruta / "uno.xml").string()));
  EXPECT_TRUE(en.host.mensajes.empty()) << en.host.mensajes.front().texto;
  EXPECT_EQ(en.Gestor().NumEdificios(), 3);
}

}  // namespace
}  // namespace prueba_escritor
