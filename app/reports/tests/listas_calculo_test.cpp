// The lists of a building that the engine has calculated, with the tables
// and the weather year the build lays out.

#include <gtest/gtest.h>

#include <string>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/tests/listas_prueba.h"

namespace listas::prueba {
namespace {

using ::prueba::ConDatosDelPrograma;

class ListasCertificadoCalculado : public ConDatosDelPrograma {
 protected:
  void Preparar() {
    Edificio& e = Activo();
    proyecto_prueba::PrepararEdificio(e, 0);
    DatosGenerales d = e.GetDatosGenerales();
    d.TipoVentilacion2 = "Mecanica";
    e.SetDatosGenerales(d);
    e.GetComposicion(0)->NombreComposicion = "Fachada & ladrillo";
    e.AnadirMaterial(new material("Ladrillo", 0.115f, 0.567f, 1140, 1000, "L", 0.203f, 10, "", "", "NO", "F"),
                     e.GetComposicion(0));
    Huecos* g = e.GetHuecos(0);
    g->Columna(3).AnadirRecintos(4, e.GetRecinto(0));

    Instalaciones c;
    c.Seleccion = "1 Caldera";
    c.NEquipos = 1;
    c.QcalorCaldera1 = 24;
    c.RendCalor1 = 0.92f;
    c.cC0 = 1.0f;
    c.gC0 = 1.0f;
    c.CombCalor1 = "GasNatural";
    c.TipoGenerador1 = "Convencional";
    c.Emisor = "Radiadores";
    c.TipoInstalacionesG = "Individual/Vivienda";
    c.Distribucion = "Directo";
    c.TimpACS = 60;
    // What the systems window gives a new boiler of heating and hot water:
    // its store, the heating supply and the pumps' efficiency.
    c.Volumen = 200;
    c.LD_deposito = 2;
    c.TaltaD = 60;
    c.TbajaD = 45;
    c.TimpCalor = 50;
    c.RendSBZ = c.RendGEN1 = 0.55f;
    auto* acs = new SistemaResidencial("Caldera", 100, 100, 0, "ACS+Calefaccion");
    acs->AnadirInstalaciones(c);
    e.AnadirSistemaResidencial(acs);

    Instalaciones s;
    s.Seleccion = "Equipo Split";
    s.NEquipos = 1;
    s.QFrioSen1 = 3.5f;
    s.QFrioTot1 = 3.5f / 0.75f;
    s.WeFrio1 = 3.5f / 3.0f;
    s.Fabricante = "Defecto";
    s.eR0 = s.aR0 = s.bR0 = s.cR1 = 1.0f;
    auto* frio = new SistemaResidencial("Split", 0, 0, 100, "Refrigeracion");
    frio->AnadirInstalaciones(s);
    e.AnadirSistemaResidencial(frio);
  }

  // Every text the fillers put into the model.
  static std::vector<std::string> TodosLosTextos(const VORDA_TO_MODELOCERTIFICADO& m) {
    std::vector<std::string> t;
    auto anadir = [&t](const Filas& filas) {
      for (const Fila& f : filas) t.insert(t.end(), f.begin(), f.end());
    };
    anadir(Textos(m.ListaCerramientos));
    for (const MC_CERRAMIENTO& c : m.ListaCerramientosCapas) anadir(Textos(c.Capas));
    anadir(Textos(m.ListaHuecos));
    anadir(Textos(m.ListaPuentesTermicos));
    anadir(Textos(m.ListaEquiposCal));
    anadir(Textos(m.ListaEquiposRef));
    anadir(Textos(m.ListaEquiposACS));
    anadir(Textos(m.ListaConsumos));
    for (const VBLE& v : m.ListaVariables) t.push_back(v.Valor);
    return t;
  }

  ImpresorCertificado impresor;
};

TEST_F(ListasCertificadoCalculado, ListasDeUnEdificioCalculado) {
  Preparar();
  ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo")) << (host.mensajes.empty() ? "" : host.Textos().front());
  ASSERT_TRUE(Calculo().Base().TieneResultados());
  host.Limpiar();

  for (const char* tipo : {"Certi", "HE"}) {
    SCOPED_TRACE(tipo);
    VORDA_TO_MODELOCERTIFICADO m("plantilla.html");
    const bool he = std::string(tipo) == "HE";
    ASSERT_TRUE(he ? impresor.RellenarListasHE(m) : impresor.RellenarListasCertificado(m))
        << (host.mensajes.empty() ? "" : host.Textos().front());
    EXPECT_TRUE(host.mensajes.empty());
    for (const std::string& t : TodosLosTextos(m)) {
      EXPECT_EQ(t.find("NAN"), std::string::npos) << t;
      EXPECT_EQ(t.find("INF"), std::string::npos) << t;
      EXPECT_EQ(t.find("nan"), std::string::npos) << t;
      EXPECT_EQ(t.find("inf"), std::string::npos) << t;
    }
    // Walls on four sides, roof and ground floor.
    ASSERT_FALSE(m.ListaCerramientos.empty());
    EXPECT_EQ(m.ListaCerramientos[0].Nombre, "No definido");
    bool fachada = false;
    for (const MC_CERRAMIENTO& c : m.ListaCerramientosCapas)
      if (c.Nombre == "Fachada &amp; ladrillo") fachada = c.Capas.size() == 1;
    EXPECT_TRUE(fachada);
    // The run's U value of the ground floor reaches the list.
    const Fila suelo = Texto(m.ListaCerramientos.back());
    EXPECT_EQ(suelo[1], "Suelo al terreno");
    EXPECT_EQ(suelo[he ? 4 : 3], rtl::FormatFixed(Calculo().UCTE_SueloTerreno1, 5, 2));
    EXPECT_NE(suelo[he ? 4 : 3], "0,00");

    ASSERT_EQ(m.ListaEquiposCal.size(), 2u);  // the boiler and the substitute system
    EXPECT_EQ(m.ListaEquiposCal[0].Tipo, "(1x) Caldera");
    EXPECT_EQ(m.ListaEquiposCal[1].Nombre, "Sistema sustitución");
    ASSERT_EQ(m.ListaHuecos.size(), 1u);
    EXPECT_NE(m.ListaHuecos[0].Transmitancia, "0,00");  // the run set the group's U
  }

  // The consumption list of the verification: the boiler's heating and hot
  // water, the split unit and the ventilation fans, from the run's sums.
  VORDA_TO_MODELOCERTIFICADO m("plantilla.html");
  impresor.RellenarListaProducciones(m, "HE");
  const Filas filas = Textos(m.ListaConsumos);
  ASSERT_GE(filas.size(), 4u);
  EXPECT_EQ(filas[0], (Fila{"(1x) Caldera", "GASNATURAL", "CAL", filas[0][3]}));
  EXPECT_NE(filas[0][3], "0");
  EXPECT_EQ(filas[1][2], "ACS");
  EXPECT_GT(std::stod(filas[1][3]), 0.0) << filas[1][3];
  EXPECT_EQ(filas[2], (Fila{"(1x) Equipo Split", "ELECTRICIDAD", "REF", filas[2][3]}));
  EXPECT_EQ(filas.back()[0], "EQUIPO EXCLUSIVO VENTILACIÓN");
}

}  // namespace
}  // namespace listas::prueba
