// Storing the service panel: the edits of each service, the pump table, the
// store target, and the deletion of a service.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/campos.h"
#include "app/ui/systems/equipamiento.h"
#include "app/ui/systems/guardado.h"
#include "app/ui/systems/tests/instalaciones_distintas.h"
#include "app/ui/systems/tests/ventana_equipos.h"
#include "platform/rtl/numeros.h"

namespace equipos::prueba {
namespace {

using S = std::vector<std::string>;
using Textos = std::vector<std::pair<std::string, std::string>>;

const char* const kI = "Individual/Vivienda";
const char* const kC = "Centralizada/Bloque";

S Titulos(const rtl::RecordingHost& h) {
  S t;
  for (const auto& m : h.mensajes) t.push_back(m.titulo);
  return t;
}

struct CasoGuardar {
  const char* nombre;
  const char* servicio;
  const char* tipo;
  const char* tipologia;
  Textos tecleado;  // edit, text typed
  Textos mostrado;  // edit, text after the store
  std::function<void(const Instalaciones&)> comprobar;
  S titulos = {};
  std::function<void(Instalaciones&)> preparar = nullptr;
};

void PrintTo(const CasoGuardar& c, std::ostream* os) { *os << c.nombre; }

// A building with one system, its installation shown in the window.
class PanelGuardado : public VentanaEquiposTest {
 protected:
  // A building with one system of the service, its installation shown.
  TTEquipos& Mostrar(const char* servicio, const Instalaciones& ins) {
    EdificioCorrecto();
    Perfil(1);
    Modo("Completo");
    AnadirSistema(Activo(), servicio, ins);
    TTEquipos& v = Abrir();
    EXPECT_TRUE(Clic(2));
    return v;
  }
  Instalaciones& Guardada() { return *Activo().GetSistemaResidencial(0)->GetInstalaciones(0); }
  void Teclear(const Textos& textos) {
    for (const auto& [control, texto] : textos) {
      auto* e = ventana->Buscar<ui::TEdit>(control);
      ASSERT_NE(e, nullptr) << control;
      e->SetText(texto);
    }
  }
};

class GuardarSistema : public PanelGuardado, public ::testing::WithParamInterface<CasoGuardar> {};

TEST_P(GuardarSistema, Caso) {
  const CasoGuardar& c = GetParam();
  Instalaciones ins = InstalacionValida(c.tipo, c.tipologia);
  if (c.preparar) c.preparar(ins);
  TTEquipos& v = Mostrar(c.servicio, ins);
  Teclear(c.tecleado);
  host.Limpiar();
  v.GuardarSistema("Todo", v.SistemaMostrado);
  EXPECT_EQ(Titulos(host), c.titulos);
  for (const auto& [control, texto] : c.mostrado) EXPECT_EQ(v.Buscar<ui::TEdit>(control)->Text(), texto) << control;
  c.comprobar(Guardada());
  EXPECT_EQ(Guardada().SeleccionLeida, Guardada().Seleccion);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GuardarSistema,
    ::testing::Values(
        CasoGuardar{"DistanciaSinDecimales", "Calefaccion", "1 Caldera", kI, {{"ELextintCale", "10,6"}},
                    {{"ELextintCale", "11"}},
                    [](const Instalaciones& i) { EXPECT_EQ(i.Distanciaext_int, 11); }},
        CasoGuardar{"PotenciaCincoCifras", "Calefaccion", "1 BC aire-agua", kI, {{"EditCalorCale", "1234,56"}},
                    {{"EditCalorCale", "1234,56"}},
                    [](const Instalaciones& i) { EXPECT_EQ(i.QcalorBC1, 1234.56f); }},
        CasoGuardar{"PotenciaMasDeCincoCifras", "Calefaccion", "1 BC aire-agua", kI, {{"EditCalorCale", "12345,67"}},
                    {{"EditCalorCale", "12345,67"}},
                    [](const Instalaciones& i) { EXPECT_EQ(i.QcalorBC1, 12345.67f); }},
        CasoGuardar{"RendimientoVentilador", "Refrigeracion", "Equipo Split", kI, {{"EEmiRendRefri", "0,557"}},
                    {{"EEmiRendRefri", "0,56"}}, [](const Instalaciones& i) { EXPECT_EQ(i.rendVent, 0.56f); }},
        CasoGuardar{"TemperaturaNegativa", "Calefaccion", "1 BC aire-agua + 1 Caldera", kI,
                    {{"EControlTeCale", "-5"}}, {{"EControlTeCale", "-5,0"}},
                    [](const Instalaciones& i) { EXPECT_EQ(i.EControlTe, -5); }},
        CasoGuardar{"PuntoDecimal", "Calefaccion", "1 BC aire-agua", kI,
                    {{"ELextintCale", "10.6"}, {"EditCalorCale", "1234.56"}},
                    {{"ELextintCale", "11"}, {"EditCalorCale", "1234,56"}},
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.Distanciaext_int, 11);
                      EXPECT_EQ(i.QcalorBC1, 1234.56f);
                    }},
        // Refused: the value it had stays and is shown again.
        CasoGuardar{"Vacio", "Calefaccion", "1 Caldera", kI, {{"EControlTeCale", ""}}, {{"EControlTeCale", "0,0"}},
                    [](const Instalaciones& i) { EXPECT_EQ(i.EControlTe, 0); },
                    S{"Se espera un nº real y no una letra"}},
        CasoGuardar{"Letras", "Calefaccion", "1 Caldera", kI, {{"ELextintCale", "abc"}}, {{"ELextintCale", "0"}},
                    [](const Instalaciones& i) { EXPECT_EQ(i.Distanciaext_int, 0); },
                    S{"Se espera un nº real y no una letra"}},
        CasoGuardar{"CentralUnEquipo", "Calefaccion", "1 Caldera", kC, {{"ENEquiposCale", "4"}},
                    {{"ENEquiposCale", "4"}}, [](const Instalaciones& i) { EXPECT_EQ(i.NEquipos, 1); }},
        CasoGuardar{"IndividualCuatroEquipos", "Calefaccion", "1 Caldera", kI, {{"ENEquiposCale", "4"}},
                    {{"ENEquiposCale", "4"}}, [](const Instalaciones& i) { EXPECT_EQ(i.NEquipos, 4); }},
        CasoGuardar{"SegundaBombaDeCalorDeLaSegundaCaldera", "Calefaccion", "1 BC aire-agua + 1 Caldera", kI,
                    // 30 kW for 7,5 kW of electricity: a heat pump's 4.
                    {{"EditQcalorCale2", "30"}, {"EditWeCale2", "7,5"}}, {},
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.QcalorCaldera2, 30);
                      EXPECT_EQ(i.QcalorBC2, 30);
                      EXPECT_EQ(i.WeCalor2, 7.5f);
                    }},
        // At 0 a generator gives no heat: refused, the value kept.
        CasoGuardar{"PotenciaCero", "ACS", "1 Caldera", kI, {{"EditQcalorACS", "0"}}, {{"EditQcalorACS", "24,00"}},
                    [](const Instalaciones& i) { EXPECT_EQ(i.QcalorCaldera1, 24); },
                    S{"Se espera un mayor o igual al mínimo"}, [](Instalaciones& i) { i.QcalorCaldera1 = 24; }},
        CasoGuardar{"IndividualCeroEquipos", "Calefaccion", "1 Caldera", kI, {{"ENEquiposCale", "0"}},
                    {{"ENEquiposCale", "2"}}, [](const Instalaciones& i) { EXPECT_EQ(i.NEquipos, 2); },
                    S{"Se espera un mayor o igual al mínimo"}, [](Instalaciones& i) { i.NEquipos = 2; }},
        // A central installation stores one unit whatever the edit says.
        CasoGuardar{"CentralCeroEquiposSinMensaje", "Calefaccion", "1 Caldera", kC, {{"ENEquiposCale", "0"}},
                    {{"ENEquiposCale", "0"}}, [](const Instalaciones& i) { EXPECT_EQ(i.NEquipos, 1); }},
        CasoGuardar{"AcsCentralUnEquipo", "ACS", "1 Caldera", kC, {{"ENEquiposACS", "3"}}, {{"ENEquiposACS", "3"}},
                    [](const Instalaciones& i) { EXPECT_EQ(i.NEquipos, 1); }},
        CasoGuardar{"DepositoGrandeEnteroLlano", "ACS", "1 Caldera", kI, {{"EditVolAcumACS", "150000"}},
                    {{"EditVolAcumACS", "150000"}}, [](const Instalaciones& i) { EXPECT_EQ(i.Volumen, 150000); }},
        // A fraction where a whole percent goes: refused, the 75 it had kept.
        CasoGuardar{"EficienciaConDecimales", "ACS", "1 Caldera", kI, {{"EfiIntercambACS", "80,6"}},
                    {{"EfiIntercambACS", "75"}}, [](const Instalaciones& i) { EXPECT_EQ(i.EfiIntercamb, 75); },
                    S{"Se espera un nº entero y no un real"}},
        CasoGuardar{"RendimientoDeCalderaSobreUno", "ACS", "1 Caldera", kI, {{"EditRendACS", "1,15"}},
                    {{"EditRendACS", "0,95"}}, [](const Instalaciones& i) { EXPECT_EQ(i.RendCalor1, 0.95f); },
                    S{"Se espera un menor o igual al máximo"}},
        CasoGuardar{"MixtoEquiposYEmisores", "ACS+Calefaccion", "1 Caldera", kI,
                    {{"ENEquiposMixto", "3"}, {"NemisoresMixto", "4"}}, {},
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.NEquipos, 3);
                      EXPECT_EQ(i.NEmisores, 4);
                    }},
        CasoGuardar{"TodosCentralTextoTecleadoSinMensaje", "ACS+Calefaccion+Refrigeracion", "1 BC aire-agua", kC,
                    {{"ENEquiposT", "xyz"}}, {{"ENEquiposT", "xyz"}},
                    [](const Instalaciones& i) { EXPECT_EQ(i.NEquipos, 1); }},
        // Stored with the decimals the panel shows: 3,64 is 3,64 (two
        // decimals), 3,647 is 3,65.
        CasoGuardar{"TodosEficienciaTecleadaComoSeMuestra", "ACS+Calefaccion+Refrigeracion", "1 BC aire-agua", kI,
                    {{"ERefriRendT", "3,64"}, {"ECaleRendT", "3,647"}, {"EACSRendT", "2,47"}},
                    {{"ERefriRendT", "3,64"}, {"ECaleRendT", "3,65"}, {"EACSRendT", "2,47"}},
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.RendFrioEst, 3.64f);
                      EXPECT_EQ(i.RendCalorEst, 3.65f);
                      EXPECT_EQ(i.RendACSEst, 2.47f);
                    }},
        CasoGuardar{"AcsDejaCalefaccionYAire", "ACS", "1 Caldera", kI, {{"ETimpACS", "55"}}, {},
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.TimpACS, 55);
                      EXPECT_EQ(i.TimpCalor, 33);
                      EXPECT_EQ(i.CaudalVent, 77);
                      EXPECT_EQ(i.NEmisores, 9);
                    },
                    {},
                    [](Instalaciones& i) {
                      i.TimpCalor = 33;
                      i.CaudalVent = 77;
                      i.NEmisores = 9;
                    }},
        CasoGuardar{"TodosDejaCalderaYAcs", "ACS+Calefaccion+Refrigeracion", "1 BC aire-agua", kI,
                    {{"EditCalorT", "9"}}, {},
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.QcalorBC1, 9);
                      EXPECT_EQ(i.QcalorCaldera1, 12);
                      EXPECT_EQ(i.TimpACS, 58);
                      EXPECT_EQ(i.EControlTe, 3);
                      EXPECT_EQ(i.EfiIntercamb, 70);
                    },
                    {},
                    [](Instalaciones& i) {
                      i.QcalorCaldera1 = 12;
                      i.TimpACS = 58;
                      i.EControlTe = 3;
                      i.EfiIntercamb = 70;
                    }}));

// Values nobody edited keep their exact numbers whatever the panel shows.
TEST_F(GuardarSistema, LoLeidoSinEditarNoSeRedondea) {
  struct Caso {
    const char* servicio;
    std::function<void(Instalaciones&)> preparar;
    Textos mostrado;
    const char* otra;  // the edit typed into
  };
  const Caso casos[] = {
      {"Calefaccion",
       [](Instalaciones& i) {
         i.Distanciaext_int = 10.6f;
         i.QcalorBC1 = 1234.56f;
         i.rendVent = 0.557f;
       },
       {{"ELextintCale", "11"}, {"EditCalorCale", "1234,56"}, {"EEmiRendCale", "0,56"}},
       "EControlTeCale"},
      {"ACS+Calefaccion+Refrigeracion",
       [](Instalaciones& i) {
         i.RendCalorEst = 0.95f;
         i.RendACSEst = 2.65f;
       },
       {{"ECaleRendT", "0,95"}, {"EACSRendT", "2,65"}},
       "EditCalorT"},
  };
  for (const Caso& c : casos) {
    Instalaciones ins = InstalacionValida("1 BC aire-agua");
    c.preparar(ins);
    TTEquipos& v = Mostrar(c.servicio, ins);
    for (const auto& [control, texto] : c.mostrado) EXPECT_EQ(v.Buscar<ui::TEdit>(control)->Text(), texto);
    const Instalaciones antes = Guardada();
    Teclear({{c.otra, "5"}});
    v.GuardarSistema("Todo", v.SistemaMostrado);
    Instalaciones esperada = antes;
    if (std::string(c.otra) == "EControlTeCale")
      esperada.EControlTe = 5;
    else
      esperada.QcalorBC1 = 5;
    // The heat pump read without power gets with its first the curves of
    // its kind and the electric input of a COP of 3 (5 / 3 kW).
    equipos::CompletarLoQueElCalculoPide(esperada, antes, c.servicio);
    if (!(antes.QcalorBC1 > 0)) {
      EXPECT_FLOAT_EQ(Guardada().WeCalor1, 1.67f) << c.servicio;
    }
    EXPECT_EQ(CamposDistintos(Guardada(), esperada), S{}) << c.servicio;
    for (const auto& [control, texto] : c.mostrado) EXPECT_EQ(v.Buscar<ui::TEdit>(control)->Text(), texto);
    ventana.reset();
    while (Activo().NumSistemasResidenciales() > 0) Activo().BorrarSistemaResidencial(0);
  }
}

// Each edit is shown, checked and stored with one number of decimals: what
// it shows after a store is what the installation holds.
TEST_F(GuardarSistema, LosDecimalesQueSeMuestranSonLosQueSeGuardan) {
  struct Caso {
    const char* servicio;
    const char* control;
    float Instalaciones::*campo;
    const char* tecleado;
    const char* mostrado;
    float guardado;
  };
  using I = Instalaciones;
  const Caso casos[] = {
      {"ACS", "EditUAACS", &I::UA_deposito, "2,47", "2,47", 2.47f},
      {"ACS", "EAintermbDACS", &I::AintermbD, "2,47", "2,47", 2.47f},
      {"ACS", "EAintermbDACS2", &I::AintermbD2, "2,47", "2,47", 2.47f},
      {"ACS", "EditACSRApoyo", &I::QApoyoEquipo, "2,47", "2,47", 2.47f},
      {"ACS", "EResistACSTermo", &I::QApoyoTermo, "2,47", "2,47", 2.47f},
      // The slenderness keeps one decimal, as the project file keeps it.
      {"ACS", "EditLDACS", &I::LD_deposito, "2,47", "2,5", 2.5f},
      {"ACS+Calefaccion", "EditAintermbDMixto", &I::AintermbD, "2,47", "2,47", 2.47f},
      {"ACS+Calefaccion", "EResistMixtoTermo", &I::QApoyoTermo, "2,47", "2,47", 2.47f},
      {"ACS+Calefaccion+Refrigeracion", "EResistTTermo", &I::QApoyoTermo, "2,47", "2,47", 2.47f},
      {"ACS+Calefaccion+Refrigeracion", "ERefriRendT", &I::RendFrioEst, "2,47", "2,47", 2.47f},
      {"ACS+Calefaccion+Refrigeracion", "EACSRendT", &I::RendACSEst, "2,47", "2,47", 2.47f},
      {"ACS+Calefaccion+Refrigeracion", "ECaleRendT", &I::RendCalorEst, "2,47", "2,47", 2.47f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.control);
    TTEquipos& v = Mostrar(c.servicio, InstalacionValida("1 Caldera", kI));
    Teclear({{c.control, c.tecleado}});
    host.Limpiar();
    v.GuardarSistema("Todo", v.SistemaMostrado);
    EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
    EXPECT_EQ(v.Buscar<ui::TEdit>(c.control)->Text(), c.mostrado);
    EXPECT_EQ(Guardada().*c.campo, c.guardado);
    // Shown again from the installation: the same text.
    v.MostrarInstalacion(Guardada(), c.servicio);
    EXPECT_EQ(v.Buscar<ui::TEdit>(c.control)->Text(), c.mostrado);
    ventana.reset();
    while (Activo().NumSistemasResidenciales() > 0) Activo().BorrarSistemaResidencial(0);
  }
}

// Every real field the store reads is one its panel shows, with the same
// decimals: a row missing from the panel's table would be stored rounded to
// whole numbers.
TEST(FilasGuardado, CadaCampoRealEstaEnLaTablaDeSuPanel) {
  const std::pair<const char*, const char*> servicios[] = {{"Calefaccion+Refrigeracion", "CaleRefri"},
                                                           {"Refrigeracion", "Refri"},
                                                           {"Calefaccion", "Cale"},
                                                           {"ACS", "ACS"},
                                                           {"ACS+Calefaccion", "Mixto"},
                                                           {"ACS+Calefaccion+Refrigeracion", "T"}};
  int reales = 0;
  for (const auto& [servicio, panel] : servicios) {
    for (const FilaGuardado& f : FilasGuardado(servicio)) {
      if (f.como != ComoGuardar::Real) continue;
      ++reales;
      const CampoPanel* c = CampoDe(panel, f.control);
      ASSERT_NE(c, nullptr) << servicio << " · " << f.control;
      EXPECT_EQ(f.decimales, c->decimales) << f.control;
      EXPECT_EQ(f.precision, c->precision) << f.control;
    }
  }
  EXPECT_GT(reales, 100);
}

// A refused entry keeps the value as the edit shows it, and its box names
// the field by the caption beside the edit, with the edit's decimals.
TEST_F(GuardarSistema, LaCajaNombraElCampoYElValorQueMuestra) {
  Instalaciones ins = InstalacionValida("1 Caldera", kI);
  ins.Distribucion = "Depósito";  // the tank's group shows
  ins.UA_deposito = 6.46f;
  TTEquipos& v = Mostrar("ACS", ins);
  ASSERT_TRUE(v.Buscar<ui::TEdit>("EditUAACS")->Showing());
  ASSERT_EQ(v.Buscar<ui::TEdit>("EditUAACS")->Text(), "6,46");
  Teclear({{"EditUAACS", "abc"}});
  host.Limpiar();
  v.GuardarSistema("Todo", v.SistemaMostrado);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "«UA (W/ºC)», debe estar entre 0 W/ºC y 1000 W/ºC, se toma un valor de: 6,46 W/ºC");
  EXPECT_EQ(v.Buscar<ui::TEdit>("EditUAACS")->Text(), "6,46");
  EXPECT_EQ(Guardada().UA_deposito, 6.46f);
  // The old text typed back stores it as it was.
  Teclear({{"EditUAACS", "6,46"}});
  host.Limpiar();
  v.GuardarSistema("Todo", v.SistemaMostrado);
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(Guardada().UA_deposito, 6.46f);
  EXPECT_EQ(v.Buscar<ui::TEdit>("EditUAACS")->Text(), "6,46");
}

// Two fields tied by a rule: a store whose lower set-point passes its
// higher one (60/50 ºC) keeps the lower as it was, with one box; so does a
// sensible cooling power above the total.
TEST_F(GuardarSistema, LasReglasQueAtanDosCampos) {
  {
    Instalaciones ins = InstalacionValida("1 Caldera", kI);
    ins.Distribucion = "Depósito";  // the tank's group shows
    ins.TaltaD = 60;
    ins.TbajaD = 45;
    TTEquipos& v = Mostrar("ACS", ins);
    ASSERT_TRUE(v.Buscar<ui::TEdit>("EditTbACS")->Showing());
    Teclear({{"EditTaACS", "50"}, {"EditTbACS", "60"}});
    host.Limpiar();
    v.GuardarSistema("Todo", v.SistemaMostrado);
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    EXPECT_EQ(host.mensajes[0].texto,
              "«baja (ºC)»: la temperatura de consigna baja (60 ºC) pasa de la alta (50 ºC), se toma un valor de: "
              "45");
    EXPECT_EQ(Guardada().TaltaD, 50.0f);
    EXPECT_EQ(Guardada().TbajaD, 45.0f);
    EXPECT_EQ(v.Buscar<ui::TEdit>("EditTbACS")->Text(), "45");
    // 50/45 stores without a word.
    host.Limpiar();
    v.GuardarSistema("Todo", v.SistemaMostrado);
    EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  }
}

// The store's set-points refused whichever is typed last: the lower one
// typed first (60, with the higher at 60) and then the higher below it (50),
// or the other way round. The field typed last keeps its value, with one box
// that names it.
struct PasoTecleado {
  const char* edit;
  const char* texto;
};
struct CasoConsignas {
  const char* nombre;
  std::vector<PasoTecleado> pasos;  // each typed and left
  const char* caja;                 // the one box, at the last step
  float alta, baja;                 // stored at the end
  const char* edit;                 // the edit refused and the text it shows again
  const char* mostrado;
};
void PrintTo(const CasoConsignas& c, std::ostream* os) { *os << c.nombre; }

class ConsignasDelDeposito : public PanelGuardado, public ::testing::WithParamInterface<CasoConsignas> {};

TEST_P(ConsignasDelDeposito, SeRechazanEnCualquierOrden) {
  const CasoConsignas& c = GetParam();
  Instalaciones ins = InstalacionValida("1 Caldera", kI);
  ins.Distribucion = "Intercamb+Depósito";
  ins.TaltaD = 60;
  ins.TbajaD = 45;
  TTEquipos& v = Mostrar("ACS", ins);
  for (std::size_t p = 0; p < c.pasos.size(); ++p) {
    auto* e = v.Buscar<ui::TEdit>(c.pasos[p].edit);
    ASSERT_TRUE(e->Showing()) << c.pasos[p].edit;
    host.Limpiar();
    ASSERT_TRUE(ui::prueba::Escribir(e, c.pasos[p].texto));
    ui::prueba::Salir(e);
    if (p + 1 < c.pasos.size()) {
      EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
    }
  }
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto, c.caja);
  EXPECT_EQ(Guardada().TaltaD, c.alta);
  EXPECT_EQ(Guardada().TbajaD, c.baja);
  EXPECT_EQ(v.Buscar<ui::TEdit>(c.edit)->Text(), c.mostrado);
  EXPECT_TRUE(rangos::ReglasQueAtan(Guardada()).empty()) << "the store keeps no broken pair";
}

INSTANTIATE_TEST_SUITE_P(
    Ordenes, ConsignasDelDeposito,
    ::testing::Values(
        CasoConsignas{"BajaYLuegoAlta", {{"EditTbACS", "60"}, {"EditTaACS", "50"}},
                      // The higher edit's caption reads over two lines.
                      "«Temp. consigna alta (ºC)»: la temperatura de consigna baja (60 ºC) pasa de la alta (50 ºC), "
                      "se toma un valor de: 60",
                      60.0f, 60.0f, "EditTaACS", "60"},
        CasoConsignas{"AltaYLuegoBaja", {{"EditTaACS", "50"}, {"EditTbACS", "60"}},
                      "«baja (ºC)»: la temperatura de consigna baja (60 ºC) pasa de la alta (50 ºC), se toma un "
                      "valor de: 45",
                      50.0f, 45.0f, "EditTbACS", "45"}),
    [](const ::testing::TestParamInfo<CasoConsignas>& i) { return std::string(i.param.nombre); });

// In a block, 0 typed in «Nº equipos» of a dwelling's hot-water
// installation takes its dwelling type's count (type A: 10 dwellings, type
// B: 5), said in one box; elsewhere 0 keeps the count there was.
struct CasoCeroEquipos {
  const char* nombre;
  int perfil;
  const char* servicio;
  int tipo;
  int guardado;  // the count taken
};
void PrintTo(const CasoCeroEquipos& c, std::ostream* os) { *os << c.nombre; }

class CeroEquipos : public PanelGuardado, public ::testing::WithParamInterface<CasoCeroEquipos> {};

TEST_P(CeroEquipos, SonLosDelTipoDeVivienda) {
  const CasoCeroEquipos& c = GetParam();
  Instalaciones ins = InstalacionValida("1 Caldera", kI);
  ins.Distribucion = std::string(c.servicio) == "ACS" ? "Intercamb+Depósito" : "Depósito";
  ins.NEquipos = 15;  // the building's dwellings, as "Crear" gives them
  ins.Nradiadores = c.tipo;
  Ventilacion vent = Activo().GetVentilacion();
  vent.N_viviendas = {10, 5, 0, 0, 0, 0};
  Activo().SetVentilacion(vent);
  TTEquipos& v = Mostrar(c.servicio, ins);
  Perfil(c.perfil);
  auto* e = v.Buscar<ui::TEdit>(std::string(c.servicio) == "ACS" ? "ENEquiposACS" : "ENEquiposMixto");
  ASSERT_TRUE(e->Showing());
  host.Limpiar();
  ASSERT_TRUE(ui::prueba::Escribir(e, "0"));
  ui::prueba::Salir(e);
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto,
            "«Nº equipos», debe ser mayor que 0 y menor o igual que 1000000000, se toma un valor de: " +
                std::to_string(c.guardado));
  EXPECT_EQ(Guardada().NEquipos, c.guardado);
  EXPECT_EQ(e->Text(), std::to_string(c.guardado));
}

INSTANTIATE_TEST_SUITE_P(Casos, CeroEquipos,
                         ::testing::Values(CasoCeroEquipos{"BloqueTipoA", 1, "ACS", 0, 10},
                                           CasoCeroEquipos{"BloqueTipoB", 1, "ACS", 1, 5},
                                           CasoCeroEquipos{"BloqueMixtoTipoA", 1, "ACS+Calefaccion", 0, 10},
                                           CasoCeroEquipos{"Terciario", 6, "ACS", 0, 15}),
                         [](const ::testing::TestParamInfo<CasoCeroEquipos>& i) { return std::string(i.param.nombre); });

TEST_F(GuardarSistema, TablaDeBombasSoloConTodo) {
  TTEquipos& v = Mostrar("Calefaccion", InstalacionValida("1 Caldera"));
  const Instalaciones antes = Guardada();
  const S nombres = {"BGEN1", "Otra", "BDEP", "BRET", "", "BDEP"};
  const S caudales = {"111", "abc", "333", "444", "555", "666"};
  for (int f = 1; f <= 6; ++f) {
    v.CeldaBomba(f, 0)->SetText(nombres[f - 1]);
    v.CeldaBomba(f, 1)->SetText(caudales[f - 1]);
    v.CeldaBomba(f, 2)->SetText("4");
    v.CeldaBomba(f, 3)->SetText("0,7");
    v.CeldaBomba(f, 4)->SetText("33");
    v.CajaBomba(f)->SetText("Vble DT=Cte");
  }
  host.Limpiar();
  v.GuardarSistema("Parte", v.SistemaMostrado);
  EXPECT_EQ(CamposDistintos(Guardada(), antes), S{}) << "\"Parte\" leaves the pumps";

  v.GuardarSistema("Todo", v.SistemaMostrado);
  EXPECT_EQ(Titulos(host), S{"Se espera un nº entero y no una letra"}) << "the unnamed rows are validated too";
  const Instalaciones& i = Guardada();
  EXPECT_EQ(i.CaudalGEN1, 111);
  EXPECT_EQ(i.PGEN1, 4);
  EXPECT_EQ(i.RendGEN1, 0.7f);
  EXPECT_EQ(i.controlGEN1, "Vble DT=Cte") << "a typed law is stored";
  EXPECT_EQ(i.CaudalRET, 444);
  EXPECT_EQ(i.CaudalDEP, 666) << "the later of two rows";
  EXPECT_EQ(i.DTGEN1, antes.DTGEN1) << "the store of the panel leaves the temperature differences";
  for (const std::string& campo : CamposDistintos(i, antes))
    EXPECT_TRUE(campo.find("GEN1") != std::string::npos || campo.find("DEP") != std::string::npos ||
                campo.find("RET") != std::string::npos)
        << campo << " " << CamposDistintos(i, antes).size();
  EXPECT_EQ(v.CeldaBomba(2, 1)->Text(), "") << "a refused cell shows the window's text again";
  host.Limpiar();
  v.GuardarSistema("Todo", v.SistemaMostrado);
  EXPECT_TRUE(host.mensajes.empty()) << "the message is shown once";
}

TEST_F(GuardarSistema, UnaGuardaQueCambiaBorraResultados) {
  TTEquipos& v = Mostrar("Calefaccion", InstalacionValida("1 Caldera"));
  Activo().MarcarConResultados();
  v.GuardarSistema("Todo", v.SistemaMostrado);
  EXPECT_TRUE(Activo().TieneResultados()) << "nothing typed, nothing changed";
  Teclear({{"ELextintCale", "12"}});
  form->EdicionActiva = "No";
  v.GuardarSistema("Todo", v.SistemaMostrado);
  EXPECT_EQ(Guardada().Distanciaext_int, 12);
  EXPECT_FALSE(Activo().TieneResultados());
}

TEST_F(GuardarSistema, SalirDeUnaEdicionGuarda) {
  TTEquipos& v = Mostrar("Calefaccion", InstalacionValida("1 Caldera"));
  auto* temperatura = v.Buscar<ui::TEdit>("EditTimpCaleCale");
  ASSERT_TRUE(ui::prueba::Escribir(temperatura, "64,6"));
  host.Limpiar();
  ui::prueba::Salir(temperatura);
  // A whole-number key refuses the fraction: the temperature it had stays.
  const float antes = Guardada().TimpCalor;
  EXPECT_EQ(Titulos(host), S{"Se espera un nº entero y no un real"}) << "a whole-number key";
  EXPECT_EQ(Guardada().TimpCalor, antes);
  EXPECT_EQ(temperatura->Text(), rtl::FormatDecimals(antes, 0));
  ASSERT_TRUE(ui::prueba::Escribir(temperatura, "64"));
  ui::prueba::Salir(temperatura);
  EXPECT_EQ(Guardada().TimpCalor, 64);
  EXPECT_EQ(temperatura->Text(), "64");
}

// ---------------------------------------------------------------------------
// The store target
// ---------------------------------------------------------------------------

class DestinoGuardado : public VentanaEquiposTest {
 protected:
  std::vector<Instalaciones> Todas() {
    std::vector<Instalaciones> r;
    for (int s = 0; s < Activo().NumSistemasResidenciales(); ++s)
      for (int i = 0; i < Activo().GetSistemaResidencial(s)->NumInstalaciones(); ++i)
        r.push_back(*Activo().GetSistemaResidencial(s)->GetInstalaciones(i));
    return r;
  }
  void Iguales(const std::vector<Instalaciones>& antes, const char* que) {
    const std::vector<Instalaciones> ahora = Todas();
    ASSERT_EQ(ahora.size(), antes.size()) << que;
    for (size_t k = 0; k < antes.size(); ++k) EXPECT_EQ(CamposDistintos(ahora[k], antes[k]), S{}) << que;
  }
  std::string FicheroTemporal() {
    return (std::filesystem::temp_directory_path() / ("pv_equipos_guardar_" + std::to_string(::getpid()) + ".xml"))
        .string();
  }
};

TEST_F(DestinoGuardado, GuardarSinSistemaMostradoNoCambiaNada) {
  AbrirProyecto("vivienda.xml");
  const std::vector<Instalaciones> antes = Todas();
  TTEquipos& v = Abrir();
  host.FicheroGuardar(FicheroTemporal());
  ASSERT_TRUE(ui::prueba::Pulsar(v.SBGuardar));
  Iguales(antes, "Guardar");
  std::filesystem::remove(FicheroTemporal());
}

TEST_F(DestinoGuardado, GuardarConElSistemaMostradoNoRedondeaLoLeido) {
  AbrirProyecto("vivienda.xml");
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  const std::vector<Instalaciones> antes = Todas();
  EXPECT_EQ(v.Buscar<ui::TEdit>("ELextintCale")->Text(), "11");
  v.GuardarSistema("Todo", v.SistemaMostrado);
  Iguales(antes, "store of the shown system");
}

TEST_F(DestinoGuardado, TrasBorrarElSistemaNoSeGuardaEnOtro) {
  EdificioCorrecto();
  AnadirSistema(Activo(), "Calefaccion", Instalacion("1 Caldera"));
  AnadirSistema(Activo(), "Calefaccion", Instalacion("1 BC aire-agua"));
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Clic(1));
  ASSERT_TRUE(ui::prueba::Pulsar(v.BBEliminaServicio));
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
  // The panel now shows the remaining system; its store goes there only.
  EXPECT_EQ(v.Destino().sistema, 1);
  EXPECT_EQ(v.CBRaizCale->Text(), "1 BC aire-agua");
}

TEST_F(DestinoGuardado, SinInstalacionRegistradaNadaSeGuarda) {
  EdificioCorrecto();
  AnadirSistema(Activo(), "Calefaccion", Instalacion("1 Caldera"));
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  v.OlvidarDestino();
  const std::vector<Instalaciones> antes = Todas();
  v.Buscar<ui::TEdit>("ELextintCale")->SetText("99");
  v.GuardarSistema("Todo", 1);
  Iguales(antes, "no recorded installation");
}

// ---------------------------------------------------------------------------
// The pump table when one of its cells is left
// ---------------------------------------------------------------------------

using TablaBombasSalida = GuardarSistema;

int Fila(TTEquipos& v, const std::string& nombre) {
  for (int f = 1; f <= 6; ++f)
    if (v.CeldaBomba(f, 0)->Visible() && v.CeldaBomba(f, 0)->Text() == nombre) return f;
  return 0;
}

TEST_F(TablaBombasSalida, SalirDeUnaCeldaGuardaLasSeisFilas) {
  Instalaciones ins = InstalacionValida("1 Caldera");
  ins.Distribucion = "Intercamb+Depósito";
  ins.Distribucion2 = "Directo";
  TTEquipos& v = Mostrar("ACS", ins);
  const int gen = Fila(v, "BGEN1"), dep = Fila(v, "BDEP");
  ASSERT_GT(gen, 0);
  ASSERT_GT(dep, 0);
  v.CeldaBomba(gen, 1)->SetText("500");
  ASSERT_TRUE(ui::prueba::Escribir(v.CeldaBomba(dep, 2), "4"));
  ui::prueba::Salir(v.CeldaBomba(dep, 2));
  EXPECT_EQ(Guardada().CaudalGEN1, 500);
  EXPECT_EQ(Guardada().PDEP, 4);
  EXPECT_EQ(v.CeldaBomba(gen, 1)->Text(), "500") << "shown again";
}

TEST_F(TablaBombasSalida, LaFilaGuardaSuSaltoYUnaCeldaErroneaAvisaUnaVez) {
  TTEquipos& v = Mostrar("Calefaccion", InstalacionValida("1 Caldera"));
  v.CeldaBomba(1, 0)->SetText("BINT");
  v.CeldaBomba(1, 4)->SetText("12,5");
  v.CeldaBomba(2, 1)->SetText("abc");
  host.Limpiar();
  v.E_11Exit(nullptr);
  EXPECT_EQ(Guardada().DTINT, 12.5f);
  EXPECT_EQ(Titulos(host), S{"Se espera un nº entero y no una letra"});
  host.Limpiar();
  v.E_11Exit(nullptr);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(TablaBombasSalida, UnCaudalNuevoDeZonaMuestraSuSalto) {
  Instalaciones ins = InstalacionValida("1 Caldera");
  ins.Emisor = "Radiadores";
  ins.Distribucion = "Con colector";
  ins.QcalorCaldera1 = 10;
  TTEquipos& v = Mostrar("Calefaccion", ins);
  const int sbz = Fila(v, "BSBZ");
  ASSERT_GT(sbz, 0);
  const std::string salto = v.CeldaBomba(sbz, 4)->Text();
  ASSERT_TRUE(ui::prueba::Escribir(v.CeldaBomba(sbz, 1), "2000"));
  ui::prueba::Salir(v.CeldaBomba(sbz, 1));
  EXPECT_EQ(Guardada().CaudalSBZ, 2000);
  EXPECT_NE(v.CeldaBomba(sbz, 4)->Text(), salto);
}

// A flow typed into the table gives its difference, and one too small for
// the radiators' 24 kW (1 l/h would be 20 670 ºC) is refused with one box
// naming the least that carries it (24 × 3 600 / (4,18 × 100) = 206,7, so
// 207 l/h); a pump then stopped
// (flow 0) keeps none of it, while sizing on show leaves a zero-flow pump's
// difference as stored.
TEST_F(TablaBombasSalida, UnaBombaParadaNoGuardaElSaltoDeSuCaudalAnterior) {
  Instalaciones ins = InstalacionValida("1 Caldera");
  ins.Emisor = "Radiadores";
  ins.Distribucion = "Con colector";
  ins.QcalorCaldera1 = 24;
  ins.CaudalGEN1 = 0;
  ins.DTGEN1 = 7;
  TTEquipos& v = Mostrar("Calefaccion", ins);
  ASSERT_NO_FATAL_FAILURE(CargaDeCalefaccion(ins, 24));  // the radiators' load, the boiler's power
  ASSERT_TRUE(Clic(2));
  const int sbz = Fila(v, "BSBZ");
  ASSERT_GT(sbz, 0);
  EXPECT_FLOAT_EQ(Guardada().DTGEN1, 7) << "a stored difference without flow stays on show";
  ASSERT_TRUE(ui::prueba::Escribir(v.CeldaBomba(sbz, 1), "1000"));
  ui::prueba::Salir(v.CeldaBomba(sbz, 1));
  EXPECT_NEAR(Guardada().DTSBZ, 24 * 3600 / (4.18 * 1000), 0.05) << "sized from the typed flow";
  ASSERT_TRUE(ui::prueba::Escribir(v.CeldaBomba(sbz, 1), "0"));
  ui::prueba::Salir(v.CeldaBomba(sbz, 1));
  EXPECT_EQ(Guardada().CaudalSBZ, 0);
  EXPECT_EQ(Guardada().DTSBZ, 0);
  EXPECT_EQ(v.CeldaBomba(sbz, 4)->Text(), equipos::TextosFilaBomba(0, 0, 0, 0).salto) << "shown as stored";
  host.Limpiar();
  ASSERT_TRUE(ui::prueba::Escribir(v.CeldaBomba(sbz, 1), "1"));
  ui::prueba::Salir(v.CeldaBomba(sbz, 1));
  ASSERT_EQ(host.Textos().size(), 1u);
  EXPECT_NE(host.Textos().front().find("al menos 207 L/h"), std::string::npos) << host.Textos().front();
  EXPECT_EQ(Guardada().CaudalSBZ, 0) << "the stopped pump stays stopped";
  EXPECT_EQ(v.CeldaBomba(sbz, 1)->Text(), equipos::TextosFilaBomba(0, 0, 0, 0).caudal);
  EXPECT_FLOAT_EQ(Guardada().DTGEN1, 7) << "other pumps untouched";
}

// A certifier's texts in the table: "1e3" is a flow of 1000 l/h (its
// difference for the radiators' 24 kW, 24 x 3600 / (4,18 x 1000) = 20,67 ºC, kept with the one
// decimal the table shows: 20,7); an efficiency of 0
// read from a file and typed again as shown stays, without a box; what
// each cell shows is what is stored.
TEST_F(TablaBombasSalida, LoTecleadoSeMuestraComoSeGuarda) {
  Instalaciones ins = InstalacionValida("1 Caldera");
  ins.Emisor = "Radiadores";
  ins.Distribucion = "Con colector";
  ins.QcalorCaldera1 = 24;
  ins.RendSBZ = 0;
  TTEquipos& v = Mostrar("Calefaccion", ins);
  ASSERT_NO_FATAL_FAILURE(CargaDeCalefaccion(ins, 24));  // the radiators' load, the boiler's power
  ASSERT_TRUE(Clic(2));
  const int sbz = Fila(v, "BSBZ");
  ASSERT_GT(sbz, 0);
  host.Limpiar();
  ASSERT_TRUE(ui::prueba::Escribir(v.CeldaBomba(sbz, 1), "1e3"));
  ui::prueba::Salir(v.CeldaBomba(sbz, 1));
  EXPECT_EQ(Guardada().CaudalSBZ, 1000);
  EXPECT_EQ(v.CeldaBomba(sbz, 1)->Text(), "1000");
  EXPECT_NEAR(Guardada().DTSBZ, 24 * 3600 / (4.18 * 1000), 0.05);
  EXPECT_EQ(v.CeldaBomba(sbz, 4)->Text(), "20,7");
  ASSERT_EQ(v.CeldaBomba(sbz, 3)->Text(), "0,00");
  ASSERT_TRUE(ui::prueba::Escribir(v.CeldaBomba(sbz, 3), "0"));
  ui::prueba::Salir(v.CeldaBomba(sbz, 3));
  EXPECT_EQ(Guardada().RendSBZ, 0);
  EXPECT_EQ(v.CeldaBomba(sbz, 3)->Text(), "0,00");
  // The head in whole metres: 12,7 is refused with the box of its key, the
  // head it had kept; 12 is stored.
  const float altura = Guardada().PSBZ;
  const std::string mostrada = v.CeldaBomba(sbz, 2)->Text();
  ASSERT_TRUE(ui::prueba::Escribir(v.CeldaBomba(sbz, 2), "12,7"));
  ui::prueba::Salir(v.CeldaBomba(sbz, 2));
  EXPECT_EQ(Guardada().PSBZ, altura);
  EXPECT_EQ(v.CeldaBomba(sbz, 2)->Text(), mostrada);
  EXPECT_EQ(Titulos(host), S{"Se espera un nº entero y no un real"});
  ASSERT_TRUE(ui::prueba::Escribir(v.CeldaBomba(sbz, 2), "12"));
  ui::prueba::Salir(v.CeldaBomba(sbz, 2));
  EXPECT_EQ(Guardada().PSBZ, 12);
  EXPECT_EQ(v.CeldaBomba(sbz, 2)->Text(), "12");
}

// ---------------------------------------------------------------------------
// Deleting a service
// ---------------------------------------------------------------------------

class EliminarServicio : public VentanaEquiposTest {
 protected:
  TTEquipos& Tres() {
    EdificioCorrecto();
    AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera"), 100, 100, 100, "Uno");
    AnadirSistema(Activo(), "Calefaccion", Instalacion("1 Caldera"), 100, 100, 100, "Dos");
    AnadirSistema(Activo(), "Refrigeracion", Instalacion("Equipo Split"), 100, 100, 100, "Tres");
    return Abrir();
  }
  S Nombres() {
    S n;
    for (int s = 0; s < Activo().NumSistemasResidenciales(); ++s)
      n.push_back(Activo().GetSistemaResidencial(s)->GetNombre());
    return n;
  }
};

TEST_F(EliminarServicio, ElSegundoDeTresTrasSi) {
  TTEquipos& v = Tres();
  ASSERT_TRUE(Clic(3));
  host.Limpiar();
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(ui::prueba::Pulsar(v.BBEliminaServicio));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "¿Desea eliminar el sistema seleccionado? Se pierden todos sus datos.");
  EXPECT_EQ(host.mensajes[0].titulo, "Atención");
  EXPECT_EQ(Nombres(), (S{"Uno", "Tres"}));
  ASSERT_NE(v.LVSistemas->Selected(), nullptr);
  EXPECT_EQ(v.LVSistemas->Selected()->AbsoluteIndex(), 4);
  EXPECT_EQ(v.SistemaMostrado, 2);
  EXPECT_TRUE(v.GeneradorRefri->Visible());
}

TEST_F(EliminarServicio, NoNoCambiaNadaYLaRaizNoBorra) {
  TTEquipos& v = Tres();
  ASSERT_TRUE(Clic(4));
  host.Responder(rtl::Respuesta::No);
  ASSERT_TRUE(ui::prueba::Pulsar(v.BBEliminaServicio));
  EXPECT_EQ(Nombres(), (S{"Uno", "Dos", "Tres"}));
  v.LVSistemas->Items->Item(0)->SetSelected(true);
  host.Limpiar();
  v.BBEliminaServicioClick(nullptr);
  EXPECT_TRUE(host.mensajes.empty()) << "nothing to ask for the building node";
  EXPECT_EQ(Nombres(), (S{"Uno", "Dos", "Tres"}));
}

TEST_F(EliminarServicio, InstalacionUnicaSeLlevaElSistemaYLaSegundaNo) {
  EdificioCorrecto();
  Instalaciones& primera = AnadirSistema(Activo(), "Calefaccion", Instalacion("1 Caldera"));
  (void)primera;
  Activo().GetSistemaResidencial(0)->AnadirInstalaciones(Instalacion("1 BC aire-agua"));
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera"));
  TTEquipos& v = Abrir();
  // The installation node of the second system (one installation): the system goes.
  const int nodos = v.LVSistemas->Items->Count();
  int nodoAcs = -1;
  for (int k = 0; k < nodos; ++k)
    if (v.LVSistemas->Items->Item(k)->Text() == "ACS") nodoAcs = k + 1;
  ASSERT_GT(nodoAcs, 0);
  ASSERT_TRUE(Clic(nodoAcs));
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(ui::prueba::Pulsar(v.BBEliminaServicio));
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
  // A two-installation system keeps one.
  ASSERT_EQ(Activo().GetSistemaResidencial(0)->NumInstalaciones(), 2);
  ASSERT_TRUE(Clic(2));
  ASSERT_EQ(v.InstalacionActual, 1);
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(ui::prueba::Pulsar(v.BBEliminaServicio));
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
  ASSERT_EQ(Activo().GetSistemaResidencial(0)->NumInstalaciones(), 1);
  EXPECT_EQ(Activo().GetSistemaResidencial(0)->GetInstalaciones(0)->Seleccion, "1 BC aire-agua");
}

TEST_F(EliminarServicio, ElUnicoSistemaDejaLaVentilacion) {
  EdificioCorrecto();
  AnadirSistema(Activo(), "Calefaccion", Instalacion("1 Caldera"));
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(ui::prueba::Pulsar(v.BBEliminaServicio));
  EXPECT_EQ(Activo().NumSistemasResidenciales(), 0);
  EXPECT_TRUE(v.GBVentilacion->Visible());
  EXPECT_FALSE(v.BBEliminaServicio->Visible());
  EXPECT_EQ(v.Destino().sistema, 0);
}

}  // namespace
}  // namespace equipos::prueba

namespace equipos::prueba {
namespace {

// The user's whole road: a hot-water system added to a project read from a
// file, one of its values typed, the project saved and read again.
TEST_F(DestinoGuardado, SistemaAnadidoEditadoGuardadoYLeidoDeNuevo) {
  AbrirProyecto("vivienda.xml");
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(0));
  ASSERT_TRUE(ui::prueba::ElegirItem(v.RGTipoServicio, 3));
  ASSERT_TRUE(ui::prueba::ElegirItem(v.CBRaiz, "1 Caldera"));
  ASSERT_TRUE(ui::prueba::Pulsar(v.BitBtn3));
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
  auto* volumen = v.Buscar<ui::TEdit>("EditVolAcumACS");
  ASSERT_TRUE(ui::prueba::Escribir(volumen, "300"));
  ui::prueba::Salir(volumen);
  const Instalaciones creada = *Activo().GetSistemaResidencial(1)->GetInstalaciones(0);
  EXPECT_EQ(creada.Volumen, 300);

  const std::string fichero = FicheroTemporal();
  host.FicheroGuardar(fichero);
  ASSERT_TRUE(ui::prueba::Pulsar(v.SBGuardar));
  ASSERT_TRUE(std::filesystem::exists(fichero));
  ventana.reset();

  host.FicheroAbrir(fichero);
  form->ModoApertura = "Nuevo";
  ASSERT_TRUE(form->CargarProyecto());
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
  const SistemaResidencial& acs = *Activo().GetSistemaResidencial(1);
  EXPECT_EQ(acs.GetTipoSistema(), "ACS");
  EXPECT_EQ(acs.GetSupACS(), 120);
  const Instalaciones& leida = *acs.GetInstalaciones(0);
  EXPECT_EQ(leida.Seleccion, "1 Caldera");
  EXPECT_EQ(leida.Volumen, 300);
  EXPECT_EQ(leida.QcalorCaldera1, creada.QcalorCaldera1);
  EXPECT_EQ(leida.TipoInstalacionesG, "Individual/Vivienda");
  std::filesystem::remove(fichero);
}

}  // namespace
}  // namespace equipos::prueba
