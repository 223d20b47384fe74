// The heating, cooling, and heating and cooling panels, laid out and filled
// from an installation as the user shows it; the working mode over every
// panel; the controls every table of the window names.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/ui/systems/reglas.h"
#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using V = std::vector<std::string>;
using Imagenes = std::vector<std::pair<std::string, std::string>>;

using PanelesCalefaccionRefrigeracion = PanelesTest;

TEST_P(PanelesCalefaccionRefrigeracion, DisposicionYRelleno) { Comprobar(); }

const char* const kI = "Individual/Vivienda";
const char* const kC = "Centralizada/Bloque";

INSTANTIATE_TEST_SUITE_P(
    Calefaccion, PanelesCalefaccionRefrigeracion,
    ::testing::Values(
        CasoPanel{"Rooftop",
                  "Calefaccion",
                  "Rooftop",
                  kI,
                  3,
                  [](Instalaciones& i) { i.Emisor = "Fancoil + Sist.Vent."; },
                  {"GeneradorCale", "PRadiaPotBCCale", "IMAGESVentCalefaccion", "IMCalef", "IMAGESQCalefaccion",
                   "GBEmisorCalefaccion", "PBombas"},
                  {"RGEmisorCale", "RGEmisorCaleVRV", "IMAGESEmiCalefaccion"},
                  {{"IMAGESVentCalefaccion", "UTAVRV.bmp"},
                   {"IMCalef", "SplitGfriocalor.bmp"},
                   {"IMAGESQCalefaccion", "SplitDistri.bmp"}},
                  {"BGEN1"}},
        CasoPanel{"EstacionalEnVivienda",
                  "Calefaccion",
                  "Rend. estacional",
                  kI,
                  1,
                  [](Instalaciones&) {},
                  {"IMAGESEmiCalefaccion", "PDescCale", "IMCalef"},
                  {"RGEmisorCaleVRV", "IMAGESVentCalefaccion", "PBombas", "GBSCTimpCalefaccion", "RGEmisorCale"},
                  {{"IMAGESEmiCalefaccion", "Splitfrio.bmp"}, {"IMCalef", "DescRefri.bmp"}},
                  {}},
        CasoPanel{"RefrigeranteTerciarioSoloVentilacion",
                  "Calefaccion",
                  "Rend. estacional (refrigerante)",
                  kC,
                  3,
                  [](Instalaciones& i) { i.Emisor = "Sist.Vent."; },
                  {"RGEmisorCaleVRV", "IMAGESVentCalefaccion"},
                  {"IMAGESEmiCalefaccion", "PBombas"},
                  {{"IMAGESVentCalefaccion", "UTAVRV.bmp"}},
                  {}},
        CasoPanel{"RadiadoresElectricos",
                  "Calefaccion",
                  "Radiadores eléctricos",
                  kI,
                  1,
                  [](Instalaciones&) {},
                  {"PRadiadoresElecPotCale", "BitBtnRadiaCale", "IMCalef"},
                  {"RGEmisorCale", "PBombas", "GBSCTimpCalefaccion", "IMAGESEmiCalefaccion"},
                  {{"IMCalef", "RadiadorElectrico.bmp"}},
                  {}},
        CasoPanel{"EstacionalAguaElectrico",
                  "Calefaccion",
                  "Rend. estacional (agua)",
                  kI,
                  1,
                  [](Instalaciones& i) {
                    i.CombEst = "Electricidad";
                    i.Distribucion = "Directo";
                    i.Emisor = "Suelo radiante";
                  },
                  {"PDescCale", "RBTipoDistriCale", "GBSCTimpCalefaccion"},
                  {"BitBtnRadiaCale", "GBEmisorCalefaccion", "SBCurvasCale"},
                  {{"IMCalef", "DescCalor.bmp"},
                   {"IMAGESQCalefaccion", "CaleSinColector.bmp"},
                   {"IMAGESEmiCalefaccion", "SueloCalor.bmp"}},
                  {"BGEN1"},
                  "Completo",
                  {{"Label253", "SCOP"}}},
        CasoPanel{"BombaPartida",
                  "Calefaccion",
                  "1 BC aire-agua",
                  kI,
                  1,
                  [](Instalaciones& i) {
                    i.TipoBC1 = "Partida";
                    i.Distribucion = "Con colector";
                    i.Emisor = "Radiadores";
                  },
                  {"Pext_intCale", "PRadiaPotBCCale", "CBTipoBCCale", "LTipoCalderaCale"},
                  {"PRadiadoresPotCale"},
                  {{"IMCalef", "BCPartCalor.bmp"},
                   {"IMAGESQCalefaccion", "CaleConColector.bmp"},
                   {"IMAGESEmiCalefaccion", "RadiadorCalor.bmp"}},
                  {"BGEN1", "BSBZ"}},
        CasoPanel{"BombaMonoblock",
                  "Calefaccion",
                  "1 BC aire-agua",
                  kI,
                  1,
                  [](Instalaciones& i) { i.TipoBC1 = "Monoblock"; },
                  {"PRadiaPotBCCale"},
                  {"Pext_intCale"},
                  {{"IMCalef", "BCCalor.bmp"}},
                  {"BGEN1"}},
        CasoPanel{"BombaConConstruccionDesconocida",
                  "Calefaccion",
                  "1 BC aire-agua",
                  kI,
                  1,
                  [](Instalaciones& i) { i.TipoBC1 = "Compacta"; },
                  {"PRadiaPotBCCale"},
                  {"Pext_intCale"},
                  {{"IMCalef", "BCPartCalor.bmp"}},
                  {"BGEN1"},
                  "Completo",
                  {{"CBTipoBCCale", ""}}},
        CasoPanel{"CalderaRadiadoresColector",
                  "Calefaccion",
                  "1 Caldera",
                  kI,
                  3,
                  [](Instalaciones& i) {
                    i.Distribucion = "Con colector";
                    i.Emisor = "Radiadores + Sist.Vent.";
                    i.TipoGenerador1 = "Biomasa";
                  },
                  {"PRadiadoresPotCale", "RGRadCombCaleBio", "CBTipoCalderaCale", "IMAGESVentCalefaccion"},
                  {"RGRadCombCale", "PRadiaPotBCCale"},
                  {{"IMCalef", "CalderaCalor.bmp"}, {"IMAGESVentCalefaccion", "UTACalor.bmp"}},
                  {"BGEN1", "BSBZ"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

INSTANTIATE_TEST_SUITE_P(
    Refrigeracion, PanelesCalefaccionRefrigeracion,
    ::testing::Values(CasoPanel{"NumerosGrandesYDecimales",
                                "Refrigeracion",
                                "Equipo Split",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  i.QFrioTot1 = 123456.7f;
                                  i.QFrioSen1 = 7.5f;
                                },
                                {"PfrioPotRefri", "EditQSRefRefri", "Label71", "Pext_intRefri"},
                                {"RGEmisorRefriVRV", "PDescRefri"},
                                {{"IMRefrig", "SplitGfrio.bmp"},
                                 {"IMAGESQRefri", "SplitDistri.bmp"},
                                 {"IMAGESEmiRefri", "Splitfrio.bmp"}},
                                {},
                                "Completo",
                                {{"EditQTRefRefri", "123456,70"}, {"EditQSRefRefri", "7,50"}}},
                      CasoPanel{"CaudalVariableEnVivienda",
                                "Refrigeracion",
                                "Caudal refrigerante variable",
                                kI,
                                1,
                                [](Instalaciones& i) { i.Emisor = "Unid.Interior"; },
                                {"IMAGESEmiRefri", "RGConsumoEmisorRefri", "PfrioPotRefri"},
                                {"RGEmisorRefriVRV", "IMAGESVentRefri", "EditQSRefRefri", "Label71"},
                                {{"IMAGESEmiRefri", "VRVfrio.bmp"}},
                                {}},
                      CasoPanel{"CaudalVariableEnViviendaSoloVentilacion",
                                "Refrigeracion",
                                "Caudal refrigerante variable",
                                kI,
                                1,
                                [](Instalaciones& i) { i.Emisor = "Sist.Vent."; },
                                {},
                                {"IMAGESEmiRefri", "RGEmisorRefriVRV"},
                                {},
                                {}},
                      CasoPanel{"CaudalVariableTerciario",
                                "Refrigeracion",
                                "Caudal refrigerante variable",
                                kI,
                                3,
                                [](Instalaciones& i) {
                                  i.Emisor = "Unid.Interior + Sist.Vent.";
                                  i.ConsumoEmisor = "Añadir consumo ventilador interior";
                                },
                                {"RGEmisorRefriVRV", "IMAGESVentRefri", "IMAGESEmiRefri", "GBEmisorRefrigeracion"},
                                {},
                                {{"IMAGESVentRefri", "UTAVRV.bmp"}, {"IMAGESEmiRefri", "VRVfrio.bmp"}},
                                {}},
                      CasoPanel{"BombaPartidaColectorVentilacion",
                                "Refrigeracion",
                                "1 BC aire-agua",
                                kI,
                                3,
                                [](Instalaciones& i) {
                                  i.TipoBC1 = "Partida";
                                  i.Distribucion = "Con colector";
                                  i.Emisor = "Fancoil + Sist.Vent.";
                                },
                                {"GBTimpRefri", "PBombas", "GBEmisorRefrigeracion", "Pext_intRefri", "IMAGESVentRefri",
                                 "PfrioPotRefri", "CBTipoBCRefri"},
                                {"EditQSRefRefri", "Label71", "PDescRefri"},
                                {{"IMRefrig", "1BCfrioPart.bmp"},
                                 {"IMAGESQRefri", "Colectorfrio.bmp"},
                                 {"IMAGESEmiRefri", "Fancoilfrio.bmp"},
                                 {"IMAGESVentRefri", "UTAFrio.bmp"}},
                                {"BGEN1", "BSBZ"}},
                      CasoPanel{"BombaPartidaSimplificado",
                                "Refrigeracion",
                                "1 BC aire-agua",
                                kI,
                                3,
                                [](Instalaciones& i) {
                                  i.TipoBC1 = "Partida";
                                  i.Distribucion = "Con colector";
                                  i.Emisor = "Fancoil + Sist.Vent.";
                                },
                                {"IMAGESVentRefri"},
                                {"GBTimpRefri", "PBombas", "GBEmisorRefrigeracion", "Pext_intRefri"},
                                {{"IMRefrig", "1BCfrioPart.bmp"}},
                                {"BGEN1", "BSBZ"},
                                "Simplificado"},
                      CasoPanel{"EmisorVacio",
                                "Refrigeracion",
                                "1 BC aire-agua",
                                kI,
                                1,
                                [](Instalaciones& i) { i.Emisor = ""; },
                                {},
                                {},
                                {},
                                {"BGEN1"},
                                "Completo",
                                {{"RGEmisorRefri", ""}, {"RGEmisorRefriVRV", ""}}},
                      CasoPanel{"EmisorRadiadores",
                                "Refrigeracion",
                                "1 BC aire-agua",
                                kI,
                                1,
                                [](Instalaciones& i) { i.Emisor = "Radiadores"; },
                                {},
                                {},
                                {},
                                {"BGEN1"},
                                "Completo",
                                {{"RGEmisorRefri", "Fancoil"}, {"RGEmisorRefriVRV", "Unid.Interior"}}},
                      CasoPanel{"EstacionalRefrigeranteGas",
                                "Refrigeracion",
                                "Rend. estacional (refrigerante)",
                                kC,
                                1,
                                [](Instalaciones& i) { i.CombEst = "GasNatural"; },
                                {"PDescRefri"},
                                {"PfrioPotRefri", "SBCurvasRefri"},
                                {{"IMRefrig", "DescRefri.bmp"}},
                                {},
                                "Completo",
                                {{"Label39", "Rend. sobre PCI"}}}),
    [](const auto& i) { return std::string(i.param.nombre); });

INSTANTIATE_TEST_SUITE_P(
    CalefaccionRefrigeracion, PanelesCalefaccionRefrigeracion,
    ::testing::Values(CasoPanel{"BombaMonoblockDirectoConductos",
                                "Calefaccion+Refrigeracion",
                                "1 BC aire-agua",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  i.TipoBC1 = "Monoblock";
                                  i.Distribucion = "Directo";
                                  i.Emisor = "Conductos";
                                },
                                {"GBTimpCaleRefri", "PBombas", "GBEmisorCaleRefri", "PBCAireAirePotCaleRefri",
                                 "IMRefrigCalef"},
                                {"Pext_intCaleRefri", "IMAGESVentCaleRefri", "EditQSRefCaleRefri", "Label74"},
                                {{"IMRefrigCalef", "1BCRever.bmp"},
                                 {"IMAGESQCaleRefri", "DistriBCfriocalor.bmp"},
                                 {"IMAGESEmiCaleRefri", "TConductosFrioCalor.bmp"}},
                                {"BGEN1"}},
                      CasoPanel{"EstacionalAguaGas",
                                "Calefaccion+Refrigeracion",
                                "Rend. estacional (agua)",
                                kI,
                                1,
                                [](Instalaciones& i) { i.CombEst = "GasNatural"; },
                                {"PDescCaleRefri", "RBTipoDistriCaleRefri"},
                                {"CBTipoBCCaleRefri", "PBCAireAirePotCaleRefri"},
                                {{"IMRefrigCalef", "DescRever.bmp"}},
                                {"BGEN1"},
                                "Completo",
                                {{"Label78", "Rend.sobre PCI Frio "}, {"Label264", "Rend.sobre PCI Calor"}}},
                      CasoPanel{"SplitEnVivienda",
                                "Calefaccion+Refrigeracion",
                                "Equipo Split",
                                kI,
                                1,
                                [](Instalaciones&) {},
                                {"PBCAireAirePotCaleRefri", "EditQSRefCaleRefri", "Label74", "Pext_intCaleRefri"},
                                {"PDescCaleRefri", "RGEmisorCaleRefriVRV"},
                                {{"IMRefrigCalef", "SplitGfriocalor.bmp"},
                                 {"IMAGESQCaleRefri", "SplitDistri.bmp"},
                                 {"IMAGESEmiCaleRefri", "Splitfriocalor.bmp"}},
                                {}},
                      CasoPanel{"BombaSoloVentilacion",
                                "Calefaccion+Refrigeracion",
                                "1 BC aire-agua",
                                kI,
                                3,
                                [](Instalaciones& i) {
                                  i.Emisor = "Sist.Vent.";
                                  i.TipoBC1 = "Monoblock";
                                },
                                {"IMAGESVentCaleRefri"},
                                {"IMAGESEmiCaleRefri", "GBEmisorCaleRefri"},
                                {{"IMAGESVentCaleRefri", "UTACalorFrio.bmp"}},
                                {"BGEN1"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

using PanelesFrioCalorCasos = VentanaEquiposTest;

// A central system of a tertiary building says so (a caption left by the
// system shown before would say otherwise); its unit count is grey, as the
// store keeps one installation, whatever the count showed before.
TEST_F(PanelesFrioCalorCasos, CentralizadaTerciariaSeNombraYSuCuentaEsGris) {
  Perfil(3);
  AnadirSistema(Activo(), "Calefaccion", Instalacion("1 Caldera", kC));
  TTEquipos& v = Abrir();
  auto* titulo = v.Buscar<ui::TLabel>("LabelTipologiaCale");
  auto* equipos = v.Buscar<ui::TEdit>("ENEquiposCale");
  titulo->SetCaption("anterior");
  equipos->SetColor(ui::clLime);
  ASSERT_TRUE(Clic(2));
  EXPECT_EQ(titulo->Caption(), "Centralizada: Datos de la instalación de todo el edificio terciario");
  EXPECT_EQ(equipos->Color(), ui::clSilver);
  EXPECT_TRUE(equipos->ReadOnly());
}

TEST_F(PanelesFrioCalorCasos, TituloDeBloqueEnRefrigeracion) {
  Perfil(2);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.NVBloqueF = 24;
  Activo().SetDatosGenerales(d);
  AnadirSistema(Activo(), "Refrigeracion", Instalacion("1 BC aire-agua", kC));
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  EXPECT_EQ(v.Buscar<ui::TLabel>("LabelTipologiaRefri")->Caption(),
            "Centralizada: Datos de la instalación de todo el bloque (le corresponde en consumo 1/24)");
  EXPECT_TRUE(v.Buscar<ui::TEdit>("ENEquiposRefri")->ReadOnly());
}

struct ConMarcas : TTEquipos {
  void ListarMarcasEquipo(const std::string& clave, const std::string&, const std::string&) override {
    if (auto* c = Buscar<ui::TComboBox>("CBElecMarca" + clave)) c->Items->Assign(std::vector<std::string>{"A", "B"});
  }
};

TEST_F(PanelesFrioCalorCasos, ModeloYCurvasDelEstacional) {
  Instalaciones estacional = Instalacion("Rend. estacional (agua)");
  estacional.Fabricante = "B";
  AnadirSistema(Activo(), "Calefaccion", estacional);
  Instalaciones caldera = Instalacion("1 Caldera");
  caldera.Fabricante = "B";
  AnadirSistema(Activo(), "Calefaccion", caldera);
  Instalaciones reversible = Instalacion("1 BC aire-agua");
  reversible.Fabricante = "A";
  reversible.Modelo = "X";
  AnadirSistema(Activo(), "Calefaccion+Refrigeracion", reversible);
  auto& v = Abrir<ConMarcas>();
  ASSERT_TRUE(Clic(2));
  EXPECT_FALSE(v.EditNombreEqCale->Visible());
  EXPECT_FALSE(v.Label20->Visible());
  EXPECT_FALSE(v.SBCurvasCale->Visible());
  ASSERT_TRUE(Clic(4));
  EXPECT_TRUE(v.EditNombreEqCale->Visible());
  EXPECT_TRUE(v.SBCurvasCale->Visible());
  ASSERT_TRUE(Clic(6));
  EXPECT_FALSE(v.Label63->Visible()) << "the first brand counts as none";
  EXPECT_FALSE(v.EditNombreEqCaleRefri->Visible());
}

TEST_F(PanelesFrioCalorCasos, LosOjosConCaudalVariableNoTocanLaPotenciaSensible) {
  Modo("Simplificado");
  Instalaciones ins = Instalacion("Caudal refrigerante variable");
  ins.QFrioSen1 = 4.5f;
  AnadirSistema(Activo(), "Refrigeracion", ins);
  Instalaciones reversible = Instalacion("Caudal refrigerante variable");
  reversible.QFrioSen1 = 6.25f;
  AnadirSistema(Activo(), "Calefaccion+Refrigeracion", reversible);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  auto* sensible = v.Buscar<ui::TEdit>("EditQSRefRefri");
  EXPECT_EQ(sensible->Text(), "4,50");
  EXPECT_FALSE(sensible->Visible());
  ASSERT_TRUE(ui::prueba::Pulsar(v.SBOjoAbierto));
  ASSERT_TRUE(ui::prueba::Pulsar(v.SBOjocerrado));
  EXPECT_EQ(sensible->Text(), "4,50") << "the layout leaves the installation's value";
  EXPECT_EQ(v.TextoEscrito(sensible), "4,50");
  ASSERT_TRUE(Clic(4));
  ASSERT_TRUE(ui::prueba::Pulsar(v.SBOjoAbierto));
  EXPECT_EQ(v.Buscar<ui::TEdit>("EditQSRefCaleRefri")->Text(), "6,25");
}

// ---------------------------------------------------------------------------
// Working mode
// ---------------------------------------------------------------------------

using ModoTrabajoPaneles = VentanaEquiposTest;

TEST_F(ModoTrabajoPaneles, SimplificadoBloqueaLas55Ediciones) {
  Modo("Simplificado");
  AnadirSistema(Activo(), "Calefaccion", Instalacion("1 Caldera"));
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  std::set<std::string> nombres;
  for (const std::string& n : EditsModoSimplificado()) {
    auto* e = v.Buscar<ui::TEdit>(n);
    ASSERT_NE(e, nullptr) << n;
    EXPECT_TRUE(e->ReadOnly()) << n;
    EXPECT_EQ(e->Color(), ui::clSilver) << n;
    for (const ui::TControl* p = e; p; p = p->Parent()) EXPECT_NE(p, v.GeneradorT) << n;
    nombres.insert(n);
  }
  EXPECT_EQ(nombres.size(), 55u);
  for (const char* t : {"ELongTubT", "EditVolAcumT", "EEmiCaudalT", "EditTimpCaleT"})
    EXPECT_FALSE(v.Buscar<ui::TEdit>(t)->ReadOnly()) << t;
  ASSERT_TRUE(ui::prueba::ElegirItem(v.RGModo_Vision2, 1));
  for (const std::string& n : EditsModoSimplificado()) {
    auto* e = v.Buscar<ui::TEdit>(n);
    EXPECT_FALSE(e->ReadOnly()) << n;
    EXPECT_EQ(e->Color(), ui::clWindow) << n;
  }
}

TEST_F(ModoTrabajoPaneles, LosNombresDeLasTablasExistenYSonUnicos) {
  TTEquipos& v = Abrir();
  std::set<std::string> vistos;
  for (int i = 0; i < v.ComponentCount(); ++i) {
    const std::string& n = v.Components(i)->Name();
    if (n.empty()) continue;
    EXPECT_TRUE(vistos.insert(n).second) << "repeated control name " << n;
  }
  for (const std::string& n : ControlesReinicio()) EXPECT_NE(v.Buscar<ui::TControl>(n), nullptr) << n;
  for (const auto& [n, indice] : SeleccionesIniciales()) {
    auto* c = v.Buscar<ui::TComboBox>(n);
    ASSERT_NE(c, nullptr) << n;
    if (std::string(n).rfind("RGEmisor", 0) != 0 && n != "CBRaiz") {
      EXPECT_EQ(c->ItemIndex(), indice) << n << ": the emitter lists are rebuilt by use";
    }
  }
  for (const char* n : {"CBRaizACS", "CBRaizMixto", "CBRaizCale", "CBRaizRefri", "CBRaizCaleRefri", "CBRaizT"})
    EXPECT_FALSE(v.Buscar<ui::TComboBox>(n)->Enabled()) << n;
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

using CapturasPanelesFrioCalor = CapturasEquiposTest;

TEST_F(CapturasPanelesFrioCalor, CalefaccionRefrigeracionYReversible) {
  Perfil(3);
  Modo("Completo");
  Instalaciones calefaccion = Instalacion("1 Caldera");
  calefaccion.Distribucion = "Con colector";
  calefaccion.Emisor = "Radiadores";
  calefaccion.TipoGenerador1 = "Condensacion";
  calefaccion.CombCalor1 = "GasNatural";
  calefaccion.QcalorCaldera1 = 24;
  calefaccion.RendCalor1 = 0.95f;
  calefaccion.TimpCalor = 60;
  calefaccion.CaudalSBZ = calefaccion.CaudalGEN1 = 1000;
  AnadirSistema(Activo(), "Calefaccion", calefaccion);
  Instalaciones split = Instalacion("Equipo Split");
  split.QFrioTot1 = 5;
  split.QFrioSen1 = 3.8f;
  split.WeFrio1 = 1.6f;
  split.Emisor = "Unid.Interior";
  AnadirSistema(Activo(), "Refrigeracion", split);
  Instalaciones reversible = Instalacion("1 BC aire-agua", "Centralizada/Bloque");
  reversible.TipoBC1 = "Monoblock";
  reversible.Distribucion = "Con colector";
  reversible.Emisor = "Fancoil + Sist.Vent.";
  reversible.QcalorBC1 = 12;
  reversible.QFrioTot1 = 10;
  reversible.CaudalGEN1 = reversible.CaudalSBZ = 1800;
  AnadirSistema(Activo(), "Calefaccion+Refrigeracion", reversible);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_panel_calefaccion").empty());
  ASSERT_TRUE(Clic(4));
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_panel_refrigeracion").empty());
  ASSERT_TRUE(Clic(6));
  EXPECT_TRUE(v.PBombas->Visible());
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_panel_calefaccion_refrigeracion").empty());
  ASSERT_TRUE(ui::prueba::ElegirItem(v.RGModo_Vision2, 0));
  EXPECT_TRUE(v.SBOjoAbierto->Visible());
  EXPECT_FALSE(v.PBombas->Visible());
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_panel_simplificado").empty());
}

}  // namespace
}  // namespace equipos::prueba
