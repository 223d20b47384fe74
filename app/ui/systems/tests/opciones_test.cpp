// The choice lists of the service panels: what each stores, which refill the
// equipment, the solar-thermal defaults a refill resets, and the refusal of a
// second known-efficiency generator.

#include <gtest/gtest.h>

#include <ostream>
#include <type_traits>
#include <vector>

#include "app/ui/systems/opciones.h"
#include "app/ui/systems/tests/instalaciones_distintas.h"
#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using S = std::vector<std::string>;

struct CasoOpcion {
  const char* servicio;
  const char* lista;
  std::string Instalaciones::*texto;
  int Instalaciones::*indice;
  bool existe, rellena;
};

void PrintTo(const CasoOpcion& c, std::ostream* os) { *os << c.servicio << " " << c.lista; }

class OpcionesSistema : public VentanaEquiposTest, public ::testing::WithParamInterface<CasoOpcion> {};

TEST_P(OpcionesSistema, Tabla) {
  const CasoOpcion& c = GetParam();
  OpcionPanel o;
  ASSERT_EQ(OpcionDe(c.servicio, c.lista, o), c.existe);
  if (!c.existe) return;
  EXPECT_EQ(o.texto, c.texto);
  EXPECT_EQ(o.indice, c.indice);
  EXPECT_EQ(o.rellena, c.rellena);
}

using I = Instalaciones;
INSTANTIATE_TEST_SUITE_P(
    Casos, OpcionesSistema,
    ::testing::Values(CasoOpcion{"Calefaccion", "RGEmisorCale", &I::Emisor, nullptr, true, true},
                      CasoOpcion{"Calefaccion", "RGEmisorCaleVRV", &I::Emisor, nullptr, true, true},
                      CasoOpcion{"Calefaccion", "RGRadCombCale", &I::CombCalor1, nullptr, true, false},
                      CasoOpcion{"ACS", "CBTipoCalderaACS", &I::TipoGenerador1, nullptr, true, true},
                      CasoOpcion{"Calefaccion", "CBTipoCalderaCale", &I::TipoGenerador1, nullptr, true, false},
                      CasoOpcion{"ACS+Calefaccion", "CBTipoCalderaMixto", &I::TipoGenerador1, nullptr, true, false},
                      CasoOpcion{"Refrigeracion", "CBTipoBCRefri", &I::TipoBC1, nullptr, true, true},
                      CasoOpcion{"Refrigeracion", "CBTipoBCRefri2", &I::TipoBC12, nullptr, true, true},
                      CasoOpcion{"Calefaccion", "CBTipoBCCale", &I::TipoBC1, nullptr, true, false},
                      CasoOpcion{"ACS", "RBTipoDistriACS2", &I::Distribucion2, nullptr, true, true},
                      CasoOpcion{"ACS", "RGRetornoACS", &I::Retorno, nullptr, true, false},
                      CasoOpcion{"ACS", "RGAlimentacion4", &I::Alimentacion4, nullptr, true, true},
                      CasoOpcion{"Refrigeracion", "RGConsumoEmisorRefri", &I::ConsumoEmisor, nullptr, true, true},
                      CasoOpcion{"ACS+Calefaccion+Refrigeracion", "CB24hT", nullptr, &I::NHretorno, true, false},
                      CasoOpcion{"ACS", "TipologiaV", nullptr, &I::Nradiadores, true, false},
                      CasoOpcion{"ACS+Calefaccion", "TipologiaV", nullptr, &I::Nradiadores, true, false},
                      CasoOpcion{"Calefaccion", "RGEmisorRefri", nullptr, nullptr, false, false},
                      CasoOpcion{"Calefaccion", "CBCombRDCale2", nullptr, nullptr, false, false},
                      CasoOpcion{"Otro", "CBRaizCale", nullptr, nullptr, false, false}));

// A central hot-water boiler whose tank is fed from the collector field: a
// refill proposes the field it asks for.
Instalaciones CalderaSolar() {
  Instalaciones i = InstalacionValida("1 Caldera", "Centralizada/Bloque");
  i.Distribucion = "Intercamb+Depósito";
  i.Alimentacion4 = "Directo solar intercambiador";
  return i;
}

class CambioDeOpciones : public VentanaEquiposTest {
 protected:
  // With `conSolar`, a hot-water system fed from the field follows the one shown.
  TTEquipos& Mostrar(const char* servicio, const Instalaciones& ins, bool conSolar = false) {
    EdificioCorrecto();
    Perfil(1);
    Modo("Completo");
    DatosGenerales d = Activo().GetDatosGenerales();
    d.DemandaDiariaAcs = 1000;
    d.N_colec_term = 3;
    d.Sup_colec_term = 1.5f;
    Activo().SetDatosGenerales(d);
    AnadirSistema(Activo(), servicio, ins);
    if (conSolar) AnadirSistema(Activo(), "ACS", CalderaSolar());
    TTEquipos& v = Abrir();
    EXPECT_TRUE(Clic(2));
    return v;
  }
  Instalaciones& Guardada(int sistema = 0) { return *Activo().GetSistemaResidencial(sistema)->GetInstalaciones(0); }
  ui::TComboBox* Caja(const char* nombre) { return ventana->Buscar<ui::TComboBox>(nombre); }
};

// A choice as the user makes it; a list the layout hides or disables gets its
// item and its change event directly.
template <typename T>
bool Cambiar(ui::TComboBox* c, const T& item) {
  if (c == nullptr) return false;
  if (c->Visible() && c->Enabled() && ui::prueba::ElegirItem(c, item)) return true;
  if constexpr (std::is_same_v<T, int>) {
    c->SetItemIndex(item);
  } else {
    c->SetItemIndex(c->Items->IndexOfExacto(item));
  }
  if (c->ItemIndex() < 0) return false;
  c->OnChange(c);
  return true;
}

TEST_F(CambioDeOpciones, ElEmisorRellenaYReponeLaSolarTermica) {
  // A new building's radiators at the 60 ºC proposed, the fans' pressure
  // "Crear" gives every kind.
  Instalaciones ins = InstalacionValida("1 Caldera");
  ins.Emisor = "Radiadores";
  ins.TimpCalor = 60;
  ins.SaltoPVent = 125;
  TTEquipos& v = Mostrar("Calefaccion", ins, true);
  ASSERT_TRUE(Cambiar(Caja("RGEmisorCale"), std::string("Conductos")));
  EXPECT_EQ(Guardada().Emisor, "Conductos");
  EXPECT_EQ(Guardada().TimpCalor, 50) << "refilled for the emitter";
  EXPECT_EQ(Guardada().SaltoPVent, 250);
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.N_colec_term, 9) << "1000 litres a day";
  EXPECT_EQ(d.Sup_colec_term, 2);
  EXPECT_EQ(d.Volumen_Dep_ST, 1350);
  ASSERT_NE(v.LVSistemas->Selected(), nullptr);
  EXPECT_EQ(v.LVSistemas->Selected()->AbsoluteIndex(), 2) << "the tree rebuilt, the node selected again";
  EXPECT_EQ(Caja("RGEmisorCale")->Text(), "Conductos");
}

// Radiators at 70 ºC typed where a new building's get 60, and a fans'
// pressure of 140 Pa typed where fan-coils get 125: another emitter keeps
// both, and the radiators given back find them as typed.
TEST_F(CambioDeOpciones, ElEmisorGuardaLaTemperaturaYLaPresionTecleadas) {
  Instalaciones ins = InstalacionValida("1 Caldera");
  ins.Emisor = "Radiadores";
  ins.TimpCalor = 70;
  ins.SaltoPVent = 140;
  Mostrar("Calefaccion", ins, true);
  for (const char* emisor : {"Fancoil", "Conductos", "Suelo radiante", "Radiadores"}) {
    SCOPED_TRACE(emisor);
    ASSERT_TRUE(Cambiar(Caja("RGEmisorCale"), std::string(emisor)));
    EXPECT_EQ(Guardada().Emisor, emisor);
    EXPECT_EQ(Guardada().TimpCalor, 70);
    EXPECT_EQ(Guardada().SaltoPVent, 140);
  }
}

TEST_F(CambioDeOpciones, ElCombustibleNoRellena) {
  Instalaciones ins = InstalacionValida("1 Caldera");
  ins.Emisor = "Radiadores";
  ins.TimpCalor = 70;
  Mostrar("Calefaccion", ins);
  ASSERT_TRUE(Cambiar(Caja("RGRadCombCale"), std::string("Gasoleo_C")));
  EXPECT_EQ(Guardada().CombCalor1, "Gasoleo_C");
  EXPECT_EQ(Guardada().TimpCalor, 70) << "no refill";
  EXPECT_EQ(Activo().GetDatosGenerales().N_colec_term, 3) << "the solar-thermal data stay";
}

TEST_F(CambioDeOpciones, HorasDeRetornoGuardanSuIndiceYUnTextoTecleadoSeGuarda) {
  Mostrar("ACS+Calefaccion+Refrigeracion", InstalacionValida("1 BC aire-agua"));
  ASSERT_TRUE(Cambiar(Caja("CB24hT"), 1));
  EXPECT_EQ(Guardada().NHretorno, 1);
  ASSERT_TRUE(Cambiar(Caja("CB24hT"), 0));
  EXPECT_EQ(Guardada().NHretorno, 0);
  EXPECT_EQ(Activo().GetDatosGenerales().N_colec_term, 3);
}

TEST_F(CambioDeOpciones, TipologiaDelMixtoGuardaSuPropioIndice) {
  Mostrar("ACS+Calefaccion", InstalacionValida("1 Caldera"));
  Caja("CBTipologiaV")->SetItemIndex(4);
  ui::TComboBox* mixto = Caja("CBTipologiaVMixto");
  ASSERT_NE(mixto, nullptr);
  mixto->SetItemIndex(2);
  mixto->OnChange(mixto);
  EXPECT_EQ(Guardada().Nradiadores, 2);
}

TEST_F(CambioDeOpciones, RaizRechazadaNoCambiaNada) {
  EdificioCorrecto();
  Perfil(1);
  AnadirSistema(Activo(), "Calefaccion", InstalacionValida("1 Caldera"));
  AnadirSistema(Activo(), "Calefaccion+Refrigeracion", InstalacionValida("1 BC aire-agua"));
  AnadirSistema(Activo(), "ACS", CalderaSolar());
  DatosGenerales d = Activo().GetDatosGenerales();
  d.DemandaDiariaAcs = 1000;
  d.N_colec_term = 3;
  Activo().SetDatosGenerales(d);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  const Instalaciones antes = Guardada();
  host.Limpiar();
  ASSERT_TRUE(Cambiar(v.CBRaizCale, std::string("Rend. estacional (agua)")));
  EXPECT_EQ(host.Textos(), (S{"Ya existe un equipo de calefacción, no se puede añadir un equipo de rendimiento "
                               "conocido para calefacción. No se construye el sistema"}));
  EXPECT_EQ(CamposDistintos(Guardada(), antes), S{});
  EXPECT_EQ(Activo().GetDatosGenerales().N_colec_term, 3) << "no solar-thermal reset after a refusal";
  EXPECT_EQ(v.CBRaizCale->Text(), "1 Caldera");
  EXPECT_EQ(v.SistemaMostrado, v.SistemaActual);

  host.Limpiar();
  ASSERT_TRUE(Cambiar(v.CBRaizCale, std::string("1 BC aire-agua")));
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(Guardada().Seleccion, "1 BC aire-agua");
  EXPECT_EQ(Activo().GetDatosGenerales().N_colec_term, 9) << "an accepted kind refills and resets";
  ASSERT_NE(v.LVSistemas->Selected(), nullptr);
  EXPECT_EQ(v.LVSistemas->Selected()->AbsoluteIndex(), 2);
  EXPECT_EQ(v.LVSistemas->Items->Item(2)->Text(), "1 BC aire-agua") << "the tree shows the new kind";
}

TEST(RechazoRaiz, CuentaLasNecesidadesConElSistemaActual) {
  const std::string agua = "Rend. estacional (agua)";
  EXPECT_EQ(RechazoRaiz("CBRaizCale", {"Calefaccion"}, agua), "") << "a lone heating system";
  EXPECT_NE(RechazoRaiz("CBRaizCale", {"Calefaccion", "ACS+Calefaccion"}, agua), "");
  EXPECT_EQ(RechazoRaiz("CBRaizCale", {"Calefaccion", "ACS+Calefaccion"}, "1 Caldera"), "");
  EXPECT_EQ(RechazoRaiz("CBRaizCaleRefri", {"Calefaccion+Refrigeracion", "ACS"}, "Rend. estacional (refrigerante)"),
            "")
      << "hot water meets none of the needs";
  EXPECT_EQ(RechazoRaiz("CBRaizCaleRefri", {"Calefaccion+Refrigeracion", "Refrigeracion"}, "Rend. estacional"),
            "Ya existe un equipo de calefacción y/o refrigeración, no se puede añadir un equipo de rendimiento "
            "conocido para calefacción y refrigeración. No se construye el sistema");
  EXPECT_EQ(RechazoRaiz("CBRaizMixto", {"ACS+Calefaccion", "Calefaccion"}, agua), "") << "no check";
}

// ---------------------------------------------------------------------------
// The solar-thermal defaults of a refill
// ---------------------------------------------------------------------------

std::string Texto(const SolarTermicaDefecto& s, const char* edit) {
  for (const auto& v : s.valores)
    if (std::string(v.edit) == edit) return v.texto;
  return "?";
}

TEST(SolarTermicaDefecto, MilLitrosEnUnaVivienda) {
  DatosGenerales d;
  d.PerfilUso = 0;
  const SolarTermicaDefecto s = CalcularSolarTermicaDefecto(d, 1000, 0);
  EXPECT_EQ(s.colectores, 9);
  EXPECT_EQ(Texto(s, "EditCaudalColectorST"), "900");
  EXPECT_EQ(Texto(s, "EditCaudalDepositoST"), "900");
  EXPECT_EQ(Texto(s, "EditVolumenDS"), "1350");
  EXPECT_EQ(Texto(s, "EditAreaSerpentin"), "4,50");
  EXPECT_EQ(Texto(s, "EditUADS"), "7,17");
  EXPECT_EQ(Texto(s, "EditAAColector"), "0,7220");
  EXPECT_EQ(Texto(s, "EditBBColector"), "5,5030");
  EXPECT_EQ(Texto(s, "EditCCColector"), "0,0270");
  EXPECT_EQ(s.rotuloIntercambiador, "Pot (13180W) Tcapta,e(60ºC) Tconsumo,e(45ºC)");
  DatosGenerales r = d;
  r.Tipo_Inst_ST = 7;
  AplicarSolarTermicaDefecto(r, s, 2);
  EXPECT_EQ(r.N_colec_term, 9);
  EXPECT_EQ(r.Sup_colec_term, 2);
  EXPECT_EQ(r.Caudal_Col_ST, 900);
  EXPECT_EQ(r.Volumen_Dep_ST, 1350);
  EXPECT_EQ(r.UA_Dep_ST, 7.17f) << "the written rounding";
  EXPECT_EQ(r.Area_Serp_ST, 4.5f);
  EXPECT_EQ(r.AA_colec_term, 0.722f);
  EXPECT_EQ(r.Incli_colec_term, 50);
  EXPECT_EQ(r.Efi_Inter_ST, 70);
  EXPECT_EQ(r.Tipo_Inst_ST, 2) << "the scheme the user chose";
}

TEST(SolarTermicaDefecto, ColectoresPorUsoYDemanda) {
  struct Caso {
    int perfil;
    float bloque, demanda;
    int colectores;
  };
  for (const Caso& c : {Caso{2, 12, 100, 10}, Caso{1, 12, 100, 0}, Caso{0, 1, 109, 0}, Caso{0, 1, 110, 1}}) {
    DatosGenerales d;
    d.PerfilUso = c.perfil;
    d.NVBloqueF = c.bloque;
    const SolarTermicaDefecto s = CalcularSolarTermicaDefecto(d, c.demanda, 0);
    EXPECT_EQ(s.colectores, c.colectores) << c.perfil << " " << c.demanda;
    if (c.colectores == 0) {
      EXPECT_EQ(Texto(s, "EditVolumenDS"), "0");
      EXPECT_EQ(Texto(s, "EditUADS"), "0,00");
      EXPECT_EQ(s.rotuloIntercambiador, "Pot (0W) Tcapta,e(60ºC) Tconsumo,e(45ºC)");
    }
  }
  for (int item : {0, 1, 2, 3, 4}) {
    const SolarTermicaDefecto s = CalcularSolarTermicaDefecto(DatosGenerales{}, 0, item);
    EXPECT_EQ(Texto(s, "EditPerdidaPColectorST"), item == 1 || item == 3 ? "3,00" : "4,00") << item;
  }
}

}  // namespace
}  // namespace equipos::prueba

namespace equipos::prueba {
namespace {

class PotenciasYAyudas : public CambioDeOpciones {};

// A typed power, in either mode, stores the power and keeps what was chosen
// (a supply temperature of 70 ºC for radiators, the generator's difference):
// the simplified mode's refill re-derives only what the power bears on, so
// both modes store the same installation.
TEST_F(PotenciasYAyudas, LaPotenciaGuardaLoMismoEnCadaModo) {
  std::vector<Instalaciones> guardadas;
  for (const char* modo : {"Completo", "Simplificado"}) {
    Instalaciones ins = InstalacionValida("1 Caldera");
    ins.Emisor = "Radiadores";
    ins.TimpCalor = 70;
    ins.saltoGenerador = 12;
    ins.QcalorCaldera1 = 20;
    TTEquipos& v = Mostrar("Calefaccion", ins);
    Modo(modo);
    auto* potencia = v.Buscar<ui::TEdit>("EditQcalorCale");
    potencia->SetText("30");
    potencia->OnExit(potencia);
    EXPECT_EQ(Guardada().QcalorCaldera1, 30) << modo;
    EXPECT_EQ(Guardada().TimpCalor, 70) << modo << ": chosen, kept";
    EXPECT_EQ(Guardada().saltoGenerador, 12) << modo << ": typed, kept";
    guardadas.push_back(Guardada());
    ventana.reset();
    Activo().BorrarSistemaResidencial(0);
  }
  EXPECT_TRUE(guardadas[0] == guardadas[1]);
}

TEST_F(PotenciasYAyudas, TextosDeAyuda) {
  Mostrar("ACS+Calefaccion", InstalacionValida("1 Caldera"));
  struct Caso {
    const char* boton;
    const char* texto;
  };
  const Caso casos[] = {
      {"BitBtnRadiaMixto", "Los cálculos de suelo radiante son aproximados, no se contempla inercia."},
      {"BitBtn1islamMixto",
       "El valor de calor perdido (W/mºC) se puede estimar mediante un programa de cálculo de aislamiento en un caso "
       "concreto."},
      {"BitBtn1mixto2",
       "El valor de UA del depósito (W/ºC ó W/K, que es lo mismo) se puede estimar mediante un programa de cálculo "
       "de aislamiento en un caso concreto."},
      {"BitBtn4mixto2",
       "El valor de UA del depósito (W/ºC ó W/K, que es lo mismo) se puede estimar mediante un programa de cálculo "
       "de aislamiento en un caso concreto."},
      {"BitBtn1islamACS",
       "El valor de calor perdido (W/mºC) se puede estimar mediante un programa de cálculo de aislamiento en un caso "
       "concreto."},
  };
  for (const Caso& c : casos) {
    auto* b = ventana->Buscar<ui::TBitBtn>(c.boton);
    ASSERT_NE(b, nullptr) << c.boton;
    host.Limpiar();
    b->OnClick(b);
    ASSERT_EQ(host.mensajes.size(), 1u) << c.boton;
    EXPECT_EQ(host.mensajes[0].texto, c.texto);
    EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  }
}

}  // namespace
}  // namespace equipos::prueba
