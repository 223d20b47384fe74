// The three panels whose service includes hot water, laid out and filled
// from an installation as the user shows it; the pump table.

#include <gtest/gtest.h>

#include <functional>

#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using V = std::vector<std::string>;

const char* const kI = "Individual/Vivienda";

using PanelesAcs = PanelesTest;

TEST_P(PanelesAcs, DisposicionYRelleno) { Comprobar(); }

void Acs(Instalaciones& i, const char* distribucion, const char* alimentacion, const char* retorno) {
  i.Distribucion = distribucion;
  i.Alimentacion4 = alimentacion;
  i.Retorno = retorno;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PanelesAcs,
    ::testing::Values(CasoPanel{"CalderaDeposito",
                                "ACS",
                                "1 Caldera",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  Acs(i, "Intercamb+Depósito", "Alimentación agua red", "Sin retorno");
                                },
                                {"GeneradorACS", "PBombas", "PinterACS", "EfiIntercambACS", "Label48", "GBAcumulACS",
                                 "CBTipoCalderaACS", "PanelCalderaACS", "RGACSComb", "RGAlimentacion4", "RGRetornoACS"},
                                {"PanelRetorno", "GBTimp", "EAintermbDACS", "GeneradorMixto", "PACSBCPot", "Label327"},
                                {{"IMACS", "CalACSDeposito.bmp"},
                                 {"IMAGESQACS", "ACSDeposito.bmp"},
                                 {"IMAGESEmiACS1", "ConsumoACS.bmp"}},
                                {"BGEN1", "BDEP"}},
                      CasoPanel{"BombaMasCalderaConRetorno",
                                "ACS",
                                "1 BC aire-agua + 1 Caldera",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  Acs(i, "Intercamb+Depósito", "Alimentación agua red", "Con retorno");
                                  i.TipoGenerador2 = "Biomasa";
                                  i.TipoBC1 = "Monoblock";
                                },
                                {"PACSBCPot", "GBGenerador_2ACS", "EControlTeACS", "LcontrolACS", "LcontrolACS2",
                                 "RGACSCombBio2", "PanelRetorno", "BitBtn1islamACS", "CBTipoBCACS"},
                                {"RGACSComb2", "Pext_intACS", "PanelCalderaACS"},
                                {{"IMACS", "1BC1CalACS.bmp"},
                                 {"IMAGESQACS", "ACSDepositoRetBC.bmp"},
                                 {"IMAGESEmiACS1", "ConsumoACSRet.bmp"}},
                                {"BRET", "BGEN1", "BGEN2", "BDEP"}},
                      CasoPanel{"CalentadorDirecto",
                                "ACS",
                                "1 Calentador",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  i.Distribucion2 = "Directo";
                                  i.Alimentacion = "Alimentación agua red";
                                  i.Retorno = "Sin retorno";
                                },
                                {"GBTimp", "RBTipoDistriACS2", "RGAlimentacion", "PanelCalderaACS"},
                                {"PBombas", "RBTipoDistriACS", "GBAcumulACS"},
                                {{"IMACS", "CalenACSDirectoRed.bmp"}, {"IMAGESQACS", "PasoACSDirecto.bmp"}},
                                {}},
                      CasoPanel{"BombaPartida",
                                "ACS",
                                "1 BC aire-agua",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  Acs(i, "Intercamb+Depósito", "Alimentación agua red", "Sin retorno");
                                  i.TipoBC1 = "Partida";
                                },
                                {"Pext_intACS", "PACSBCPot", "GBAcumulACS", "GRResistTermo", "CBTipoBCACS"},
                                {"PanelCalderaACS", "GBGenerador_2ACS"},
                                {{"IMACS", "BCACSPart.bmp"}, {"IMAGESQACS", "ACSDepositoResistBC.bmp"}},
                                {"BGEN1", "BDEP"}},
                      CasoPanel{"BombaMonoblock",
                                "ACS",
                                "1 BC aire-agua",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  Acs(i, "Intercamb+Depósito", "Alimentación agua red", "Sin retorno");
                                  i.TipoBC1 = "Monoblock";
                                },
                                {"PACSBCPot", "GBAcumulACS"},
                                {"Pext_intACS"},
                                {{"IMACS", "BCACS.bmp"}},
                                {"BGEN1", "BDEP"}},
                      CasoPanel{"SimplificadoSinDetalles",
                                "ACS",
                                "1 Caldera",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  Acs(i, "Intercamb+Depósito", "Alimentación agua red", "Con retorno");
                                },
                                {"GBAcumulACS", "PanelCalderaACS"},
                                {"PBombas", "PanelRetorno", "Pext_intACS", "PinterACS", "PinterACS2"},
                                {{"IMAGESQACS", "ACSDepositoRet.bmp"}},
                                {"BRET", "BGEN1", "BDEP"},
                                "Simplificado"},
                      CasoPanel{"InteracumuladorSolarRecirculado",
                                "ACS",
                                "1 Interacumulador electrico",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  i.Alimentacion2 = "Recirculado solar intercambiadorS";
                                  i.Retorno = "Sin retorno";
                                },
                                {"Label327", "IMAGESEmiACS2", "GBAcumulACS", "GBResistApoyo", "PinterACS2",
                                 "EAintermbDACS2", "RGAlimentacion2"},
                                {"PBombas"},
                                {{"IMAGESEmiACS2", "Recirculado_solar_DepIntercambiadorP.bmp"},
                                 {"IMACS", "ACSInteracumuSolarResist.bmp"},
                                 {"IMAGESQACS", "PasoACSInterDirectoSolar.bmp"}},
                                {},
                                "Completo",
                                {},
                                4},
                      CasoPanel{"TermoSinRetornoSinFilas",
                                "ACS",
                                "1 Termo electrico",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  i.Alimentacion4 = "Alimentación agua red";
                                  i.Retorno = "Sin retorno";
                                },
                                {"GBAcumulACS", "GBResistApoyo"},
                                {"PBombas", "PanelCalderaACS"},
                                {{"IMACS", "TermoDirecto.bmp"}},
                                {}},
                      CasoPanel{
                          "CalderaMixtaConRetorno",
                          "ACS+Calefaccion",
                          "1 Caldera Mixta",
                          kI,
                          1,
                          [](Instalaciones& i) {
                            i.Alimentacion = "Alimentación agua red";
                            i.Retorno = "Con retorno";
                            i.Emisor = "Radiadores";
                            i.TipoGenerador1 = "Condensacion";
                          },
                          {"GeneradorMixto", "GBGenerador_1Mixto", "RGRetornoMixto", "RGAlimentacionMixto", "PMixtoPot",
                           "RGMixtoComb", "GBMixtoTimp", "Label108", "ETimpACSMixto", "RetornoMixto",
                           "BitBtnRadiaMixto", "PBombas"},
                          {"RBTipoDistriMixto", "GBAcumulMixto", "PinterACSMixto", "GBEmisorMixto", "GeneradorACS"},
                          {{"IMMixto", "CalMixtaDirectoRedRet.bmp"},
                           {"IMAGESQACSMixto", "MixtaDirectoRedRet.bmp"},
                           {"IMAGESEmiACSMixto1", "ConsumoACSRet.bmp"},
                           {"IMAGESEmiACSMixto", "RadiadorCalor.bmp"}},
                          {"BSBZ", "BRET"}},
                      CasoPanel{"MixtoBombaDepositoSolar",
                                "ACS+Calefaccion",
                                "1 BC aire-agua",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  i.Distribucion = "Depósito";
                                  i.Alimentacion = "Directo solar interacumulador";
                                  i.Retorno = "Sin retorno";
                                  i.TipoBC1 = "Monoblock";
                                  i.Emisor = "Fancoil";
                                },
                                {"PMixtoPotBC", "GBResisApoyoMixto", "GBAcumulMixto", "Label93", "PinterACSMixto",
                                 "EfiIntercambMixto", "GBEmisorMixto"},
                                {"Pext_intMixto", "Label108"},
                                {{"IMAGESEmiACSMixto2", "Directo_solar_interacumuladorP.bmp"},
                                 {"IMAGESQACSMixto", "MixtoDepositoISolarResis.bmp"},
                                 {"IMMixto", "BCACS.bmp"},
                                 {"IMAGESEmiACSMixto", "FancoilCalor.bmp"}},
                                {"BSBZ", "BGEN1", "BDEP", "BINT"},
                                "Completo",
                                {},
                                0},
                      CasoPanel{"MixtoSeisFilas",
                                "ACS+Calefaccion",
                                "1 BC aire-agua + 1 Caldera",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  i.Distribucion = "Depósito";
                                  i.Alimentacion = "Alimentación agua red";
                                  i.Retorno = "Con retorno";
                                  i.TipoGenerador2 = "Convencional";
                                },
                                {"GBGenerador_2Mixto", "PMixtoPot2", "RGMixtoComb2", "EControlTeMixto"},
                                {"RGMixtoCombBio2"},
                                {{"IMAGESQACSMixto", "MixtoDepositoIRedRet.bmp"}},
                                {"BSBZ", "BGEN1", "BGEN2", "BRET", "BDEP", "BINT"}},
                      CasoPanel{"TodosMonoblockColector",
                                "ACS+Calefaccion+Refrigeracion",
                                "1 BC aire-agua",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  i.TipoBC1 = "Monoblock";
                                  i.Distribucion = "Con colector";
                                  i.Retorno = "Sin retorno";
                                  i.Alimentacion = "Alimentación agua red";
                                  i.Emisor = "Fancoil";
                                },
                                {"GeneradorT", "GBTimpT", "PBombas", "GBEmisorT", "GBAcumulT", "EditVolAcumT",
                                 "EditUAT", "GBResisApoyoT", "PBCAireAirePotT", "CBTipoBCT", "Label225"},
                                {"Pext_intT", "PanelPerdTuberiasT", "PDescT", "NemisoresT", "Label11", "IMAGESEmiT2"},
                                {{"IMT", "TMonoRed.bmp"},
                                 {"IMAGESQT", "TCole.bmp"},
                                 {"IMAGESEmiT1", "ConsumoACS.bmp"},
                                 {"IMAGESEmiT", "FancoilFrioCalor.bmp"}},
                                {"BGEN1", "BSBZ"}},
                      CasoPanel{"TodosPartidaRetornoSolar",
                                "ACS+Calefaccion+Refrigeracion",
                                "1 BC aire-agua",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  i.TipoBC1 = "Partida";
                                  i.Distribucion = "Sin colector";
                                  i.Retorno = "Con retorno";
                                  i.Alimentacion = "Directo solar interacumulador";
                                  i.Emisor = "Conductos";
                                },
                                {"Pext_intT", "PanelPerdTuberiasT", "BitBtn1islamT", "IMAGESEmiT2"},
                                {"PDescT"},
                                {{"IMT", "TPartRetSolar.bmp"},
                                 {"IMAGESQT", "TDireRetSolar.bmp"},
                                 {"IMAGESEmiT1", "ConsumoACSRet.bmp"},
                                 {"IMAGESEmiT2", "Directo_solar_interacumuladorP.bmp"},
                                 {"IMAGESEmiT", "TConductosFrioCalor.bmp"}},
                                {"BGEN1", "BRET"},
                                "Completo",
                                {},
                                1},
                      CasoPanel{"TodosEstacionalAgua",
                                "ACS+Calefaccion+Refrigeracion",
                                "Rend. estacional (agua)",
                                kI,
                                1,
                                [](Instalaciones& i) {
                                  i.Retorno = "Sin retorno";
                                  i.Alimentacion = "Alimentación agua red";
                                  i.Distribucion = "Con colector";
                                },
                                {"PDescT", "GBAcumulT", "EditTaT", "EditLDT"},
                                {"GBResisApoyoT", "EditVolAcumT", "EditUAT", "Label240", "Label241", "Label238",
                                 "PBCAireAirePotT", "CBTipoBCT", "GBEmisorT"},
                                {{"IMT", "TDescRed.bmp"}, {"IMAGESQT", "TCole.bmp"}},
                                {"BGEN1", "BSBZ"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

using PanelesAcsCasos = VentanaEquiposTest;

TEST_F(PanelesAcsCasos, TituloDeTipologiaYConsumo) {
  Perfil(2);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.NVBloqueF = 12.6f;
  Activo().SetDatosGenerales(d);
  Instalaciones ins = Instalacion("1 Caldera", "Centralizada/Bloque");
  ins.NHretorno = 1;
  ins.Retorno = "Con retorno";
  AnadirSistema(Activo(), "ACS", ins);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  EXPECT_EQ(v.Buscar<ui::TLabel>("LabelTipologiaACS")->Caption(),
            "Centralizada: Datos de la instalación de todo el bloque (le corresponde en consumo 1/13)");
  EXPECT_TRUE(v.Buscar<ui::TEdit>("ENEquiposACS")->ReadOnly());
  EXPECT_EQ(v.Buscar<ui::TComboBox>("CB24hACS")->Text(), "Consumo");
  EXPECT_EQ(v.Buscar<ui::TEdit>("ENHorasACS")->Text(), "1");
  EXPECT_FALSE(Visible("CBTipologiaV"));
}

TEST_F(PanelesAcsCasos, TipologiaDeViviendaEnBloque) {
  Perfil(1);
  Instalaciones ins = Instalacion("1 Caldera", "Individual/Vivienda");
  ins.Nradiadores = 2;
  AnadirSistema(Activo(), "ACS", ins);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  EXPECT_TRUE(Visible("CBTipologiaV"));
  EXPECT_EQ(v.Buscar<ui::TComboBox>("CBTipologiaV")->Text(), "C");
  EXPECT_FALSE(v.Buscar<ui::TEdit>("ENEquiposACS")->ReadOnly());
  EXPECT_EQ(v.Buscar<ui::TLabel>("LabelTipologiaACS")->Caption(),
            "Individual: Datos de las instalaciones que existen en todo el bloque");
}

TEST_F(PanelesAcsCasos, TodosLosServiciosConRendimientoConocidoDeOtraVersion) {
  Instalaciones ins = Instalacion("Rend. estacional conocido");
  ins.Retorno = "Sin retorno";
  ins.Alimentacion = "Alimentación agua red";
  AnadirSistema(Activo(), "ACS+Calefaccion+Refrigeracion", ins);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  EXPECT_EQ(v.CBRaizT->Text(), "Rend. estacional (agua)");
  EXPECT_TRUE(Visible("PDescT"));
  EXPECT_TRUE(Visible("GBAcumulT"));
  EXPECT_FALSE(Visible("EditVolAcumT"));
  EXPECT_EQ(v.ImagenCargada(v.Buscar<ui::TImage>("IMT")), "TDescRed.bmp");
  EXPECT_EQ(Activo().GetSistemaResidencial(0)->GetInstalaciones(0)->Seleccion, "Rend. estacional conocido");
}

TEST_F(PanelesAcsCasos, CombustibleElectricoDelEstacional) {
  Instalaciones ins = Instalacion("Rend. estacional (agua)");
  ins.CombEst = "Electricidad";
  AnadirSistema(Activo(), "ACS+Calefaccion+Refrigeracion", ins);
  Instalaciones otro = Instalacion("Rend. estacional (agua)");
  otro.CombEst = "Hidrogeno";
  AnadirSistema(Activo(), "ACS+Calefaccion+Refrigeracion", otro);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  EXPECT_EQ(v.Buscar<ui::TLabel>("Label230")->Caption(), "SEER ó SCOP según el caso");
  ASSERT_TRUE(Clic(4));
  EXPECT_EQ(v.Buscar<ui::TComboBox>("CBCombEstT")->Text(), "Electricidad") << "a fuel outside the list: the first";
}

// The brand list as the equipment catalogue fills it.
struct ConMarcas : TTEquipos {
  void ListarMarcasEquipo(const std::string& clave, const std::string&, const std::string&) override {
    if (auto* c = Buscar<ui::TComboBox>("CBElecMarca" + clave))
      c->Items->Assign(std::vector<std::string>{"MarcaA", "MarcaB"});
  }
};

TEST_F(PanelesAcsCasos, ModeloVisibleSoloConOtraMarcaQueLaPrimera) {
  Instalaciones primera = Instalacion("1 Caldera");
  primera.Fabricante = "MarcaA";
  primera.Modelo = "M1";
  AnadirSistema(Activo(), "ACS", primera);
  Instalaciones segunda = Instalacion("1 Caldera");
  segunda.Fabricante = "MarcaB";
  segunda.Modelo = "M2";
  AnadirSistema(Activo(), "ACS", segunda);
  Instalaciones termo = Instalacion("1 Termo electrico");
  termo.Fabricante = "MarcaB";
  AnadirSistema(Activo(), "ACS", termo);
  auto& v = Abrir<ConMarcas>();
  ASSERT_TRUE(Clic(2));
  EXPECT_FALSE(v.EditNombreEqACS->Visible());
  EXPECT_FALSE(v.Label119->Visible());
  ASSERT_TRUE(Clic(4));
  EXPECT_TRUE(v.EditNombreEqACS->Visible());
  EXPECT_TRUE(v.Label119->Visible());
  EXPECT_EQ(v.EditNombreEqACS->Text(), "M2");
  ASSERT_TRUE(Clic(6));
  EXPECT_FALSE(v.EditNombreEqACS->Visible()) << "an electric water heater shows no model";
}

// ---------------------------------------------------------------------------
// Pump table
// ---------------------------------------------------------------------------

using TablaBombasVentana = VentanaEquiposTest;

TEST_F(TablaBombasVentana, NumerosYCajasDeControl) {
  Instalaciones ins = Instalacion("1 Caldera");
  ins.QcalorCaldera1 = 24;
  ins.CaudalSBZ = 1000;
  ins.controlSBZ = "Vble DT=Cte";
  ins.CaudalGEN1 = 1722.488f;
  ins.PGEN1 = 3;
  ins.RendGEN1 = 0.6f;
  ins.controlGEN1 = "Vble P=Cte";
  ins.Distribucion = "Depósito";
  ins.CaudalDEP = 500;
  ins.controlDEP = "Inventada";
  ins.Retorno = "Sin retorno";
  ins.Alimentacion = "Alimentación agua red";
  AnadirSistema(Activo(), "ACS+Calefaccion", ins);
  ASSERT_NO_FATAL_FAILURE(CargaDeCalefaccion(ins, 24));  // the emitters' pump carries 24 kW
  Modo("Completo");
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  ASSERT_EQ(FilasBombas(), (V{"BSBZ", "BGEN1", "BDEP", "BINT"}));
  EXPECT_TRUE(v.PBombas->Visible());
  EXPECT_EQ(v.CeldaBomba(1, 1)->Text(), "1000");
  EXPECT_EQ(v.CeldaBomba(1, 4)->Text(), "20,7");
  EXPECT_TRUE(v.CajaBomba(1)->Enabled());
  EXPECT_EQ(ui::ColorToRGB(v.CajaBomba(1)->Color()), ui::clWhite);
  EXPECT_EQ(v.CajaBomba(1)->Text(), "Vble DT=Cte");
  EXPECT_EQ(v.CeldaBomba(2, 1)->Text(), "1722");
  EXPECT_EQ(v.CeldaBomba(2, 2)->Text(), "3");
  EXPECT_EQ(v.CeldaBomba(2, 3)->Text(), "0,60");
  EXPECT_FALSE(v.CajaBomba(2)->Enabled());
  EXPECT_EQ(v.CajaBomba(2)->Color(), ui::clSilver);
  EXPECT_EQ(v.CajaBomba(2)->Text(), "Vble P=Cte");
  EXPECT_EQ(v.CajaBomba(3)->Text(), "") << "an unknown law leaves the box empty";
  EXPECT_EQ(v.CajaBomba(3)->ItemIndex(), -1);
  EXPECT_FALSE(v.CeldaBomba(5, 0)->Visible());
  EXPECT_EQ(v.CeldaBomba(5, 0)->Text(), "60");
}

TEST_F(TablaBombasVentana, UnaPasadaQueCambiaUnCaudalBorraResultadosYLaSiguienteNo) {
  EdificioCorrecto();
  Localizacion l = Activo().GetLocalizacion();
  l.ZonaClimatica = "C2";
  Activo().SetLocalizacion(l);
  Activo().GetRecinto(0)->Suelo_habitable_m2 = 200;
  Perfil(0);
  Instalaciones ins = Instalacion("Rend. estacional (agua)");
  ins.Distribucion = "Con colector";
  AnadirSistema(Activo(), "Calefaccion", ins);
  TTEquipos& v = Abrir();
  Activo().MarcarConResultados();
  ASSERT_TRUE(Clic(2));
  const Instalaciones& dentro = *Activo().GetSistemaResidencial(0)->GetInstalaciones(0);
  EXPECT_NEAR(dentro.CaudalSBZ, 1722.5, 0.05);
  EXPECT_EQ(dentro.DTSBZ, 5.0f);
  EXPECT_FALSE(Activo().TieneResultados()) << "a derived flow makes earlier results stale";
  Activo().MarcarConResultados();
  ASSERT_TRUE(Clic(2));
  EXPECT_TRUE(Activo().TieneResultados()) << "a display that changes nothing keeps them";
  (void)v;
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

using CapturasPanelesAcs = CapturasEquiposTest;

TEST_F(CapturasPanelesAcs, TresPanelesDeAcs) {
  Perfil(1);
  Modo("Completo");
  Instalaciones acs = Instalacion("1 Caldera", "Centralizada/Bloque");
  Acs(acs, "Intercamb+Depósito", "Alimentación agua red", "Sin retorno");
  acs.QcalorCaldera1 = 24;
  acs.RendCalor1 = 0.92f;
  acs.Volumen = 200;
  acs.CaudalGEN1 = 1000;
  AnadirSistema(Activo(), "ACS", acs);
  Instalaciones mixto = Instalacion("1 BC aire-agua + 1 Caldera");
  mixto.Distribucion = "Depósito";
  mixto.Alimentacion = "Directo solar intercambiador";
  mixto.Retorno = "Con retorno";
  mixto.Emisor = "Radiadores";
  mixto.TipoBC1 = "Monoblock";
  mixto.TipoGenerador2 = "Condensacion";
  mixto.CaudalSBZ = mixto.CaudalGEN1 = mixto.CaudalGEN2 = 800;
  AnadirSistema(Activo(), "ACS+Calefaccion", mixto);
  Instalaciones todos = Instalacion("1 BC aire-agua");
  todos.TipoBC1 = "Partida";
  todos.Distribucion = "Con colector";
  todos.Retorno = "Con retorno";
  todos.Alimentacion = "Directo solar interacumulador";
  todos.Emisor = "Fancoil";
  AnadirSistema(Activo(), "ACS+Calefaccion+Refrigeracion", todos);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_panel_acs").empty());
  ASSERT_TRUE(Clic(4));
  EXPECT_TRUE(v.PBombas->Visible());
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_panel_acs_calefaccion").empty());
  ASSERT_TRUE(Clic(6));
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_panel_todos_servicios").empty());
}

}  // namespace
}  // namespace equipos::prueba
