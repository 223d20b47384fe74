// Adding a system from the add-service group: the coexistence rules, the
// area check, the first installation read from the panel and the equipment
// the new system gets.

#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/systems/anadir.h"
#include "app/ui/systems/equipamiento.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Pulsar;
using S = std::vector<std::string>;

const char* const kI = "Individual/Vivienda";
const char* const kC = "Centralizada/Bloque";

// The twelve messages of the coexistence checks, by number.
const std::map<int, std::string>& Mensajes() {
  static const std::map<int, std::string> m = {
      {1,
       "Ya existe un equipo de refrigeración, no se puede añadir un equipo de rendimiento conocido para "
       "refrigeración. No se construye el sistema"},
      {2,
       "Ya existe un equipo de calefacción, no se puede añadir un equipo de rendimiento conocido para calefacción. "
       "No se construye el sistema"},
      {3,
       "Ya existe un equipo de calefacción/refrigeración, no se puede añadir un equipo de rendimiento conocido para "
       "calefacción/refrigeración. No se construye el sistema"},
      {4, "Ya existe un único equipo de rendimiento conocido para calefacción. No se construye el sistema"},
      {5, "Ya existe un único equipo de rendimiento conocido para refrigeración. No se construye el sistema"},
      {6,
       "Ya existe un único equipo de rendimiento conocido para refrigeración y/o calefacción. No se construye el "
       "sistema"},
      {7, "Sólo se permite una tipología de equipos de ACS centralizado en el edificio. No se construye el sistema"},
      {8, "Ya existe una instalación centralizada de calefacción. No se construye el sistema"},
      {9,
       "Ya existe una instalación individual de calefacción, no tiene sentido añadir una instalación centralizada de "
       "calefacción. No se construye el sistema"},
      {10, "Ya existe una instalación centralizada de refrigeración. No se construye el sistema"},
      {11,
       "Ya existe una instalación individual de refrigeración, no tiene sentido añadir una instalación centralizada "
       "de refrigeración. No se construye el sistema"},
      {12,
       "Ya existe una instalación individual de ACS, no tiene sentido añadir una instalación centralizada de ACS. No "
       "se construye el sistema"},
  };
  return m;
}

struct Existente {
  const char* servicio;
  const char* tipo;
  const char* tipologia;
};

struct CasoCoexistencia {
  const char* nombre;
  std::vector<Existente> existentes;
  int servicio;
  int tipologia;
  const char* tipo;
  std::vector<int> mensajes;  // empty: the system is added
};

void PrintTo(const CasoCoexistencia& c, std::ostream* os) { *os << c.nombre; }

class Anadir : public VentanaEquiposTest {
 protected:
  // The user's road: the root node, service, typology, kind, "Crear instalación".
  void Pedir(int servicio, int tipologia, const std::string& tipo) {
    ASSERT_TRUE(Clic(0));
    ASSERT_TRUE(ElegirItem(ventana->RGTipoServicio, servicio));
    if (ventana->RGTipologiaInstalacion->Visible()) {
      ASSERT_TRUE(ElegirItem(ventana->RGTipologiaInstalacion, tipologia));
    }
    ASSERT_TRUE(ElegirItem(ventana->CBRaiz, tipo)) << tipo;
    host.Limpiar();
    ASSERT_TRUE(Pulsar(ventana->BitBtn3));
  }
  S Avisos() const {
    S r;
    for (const auto& m : host.mensajes)
      if (m.titulo == "AVISO") r.push_back(m.texto);
    return r;
  }
};

// One fixture for the table of the coexistence checks and for the single cases.
class AnadirSistema : public Anadir, public ::testing::WithParamInterface<CasoCoexistencia> {};

TEST_P(AnadirSistema, Reglas) {
  const CasoCoexistencia& c = GetParam();
  EdificioCorrecto();
  Perfil(1);
  for (const Existente& x : c.existentes) prueba::AnadirSistema(Activo(), x.servicio, Instalacion(x.tipo, x.tipologia));
  std::vector<Instalaciones> antes;
  for (int s = 0; s < Activo().NumSistemasResidenciales(); ++s)
    antes.push_back(*Activo().GetSistemaResidencial(s)->GetInstalaciones(0));
  Abrir();
  Activo().MarcarConResultados();
  Pedir(c.servicio, c.tipologia, c.tipo);

  // One box for all the rules broken, naming each reason.
  S razones;
  for (int n : c.mensajes) razones.push_back(Mensajes().at(n));
  const S avisos = Avisos();
  EXPECT_EQ(avisos.size(), c.mensajes.empty() ? 0u : 1u) << ::testing::PrintToString(avisos);
  if (!avisos.empty()) {
    EXPECT_EQ(avisos.front(), MensajeCoexistencia(razones));
    for (const std::string& r : razones) {
      const std::string razon = r.substr(0, r.find(". No se construye") + 1);
      EXPECT_NE(avisos.front().find(razon), std::string::npos) << razon;
    }
  }
  EXPECT_FALSE(Activo().TieneResultados()) << "the command clears the results also after a refusal";
  const int n = Activo().NumSistemasResidenciales();
  if (c.mensajes.empty()) {
    ASSERT_EQ(n, static_cast<int>(c.existentes.size()) + 1);
    EXPECT_EQ(Activo().GetSistemaResidencial(n - 1)->GetInstalaciones(0)->Seleccion, c.tipo);
  } else {
    ASSERT_EQ(n, static_cast<int>(c.existentes.size())) << "refused";
    for (int s = 0; s < n; ++s) EXPECT_EQ(*Activo().GetSistemaResidencial(s)->GetInstalaciones(0), antes[s]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AnadirSistema,
    ::testing::Values(
        CasoCoexistencia{"Regla1", {{"Refrigeracion", "Equipo Split", kI}}, 1, 1, "Rend. estacional (agua)", {1}},
        CasoCoexistencia{"Regla2", {{"Calefaccion", "1 Caldera", kI}}, 2, 1, "Rend. estacional", {2}},
        CasoCoexistencia{"Regla3", {{"Refrigeracion", "Equipo Split", kI}}, 0, 1, "Rend. estacional (agua)", {3}},
        CasoCoexistencia{"Regla4", {{"Calefaccion", "Rend. estacional", kI}}, 2, 1, "1 Caldera", {4}},
        CasoCoexistencia{"Regla5", {{"Refrigeracion", "Rend. estacional (refrigerante)", kI}}, 1, 1, "Equipo Split",
                         {5}},
        CasoCoexistencia{"Regla6", {{"Refrigeracion", "Rend. estacional (agua)", kI}}, 0, 1, "Equipo Split", {6}},
        CasoCoexistencia{"Regla7Acs", {{"ACS", "1 Caldera", kC}}, 3, 1, "1 Calentador", {7}},
        CasoCoexistencia{"Regla7AcsCalefaccion", {{"ACS", "1 Caldera", kC}}, 4, 1, "1 Caldera", {7}},
        CasoCoexistencia{"AcsCentralNoImpideCalefaccion", {{"ACS", "1 Caldera", kC}}, 2, 1, "1 Caldera", {}},
        CasoCoexistencia{"Regla8", {{"Calefaccion", "1 Caldera", kC}}, 2, 1, "1 Caldera", {8}},
        CasoCoexistencia{"Regla8TrasMixtoCentral", {{"ACS+Calefaccion", "1 Caldera", kC}}, 0, 1, "Equipo Split",
                         {8}},
        CasoCoexistencia{"Regla9", {{"Calefaccion", "1 Caldera", kI}}, 2, 0, "1 Caldera", {9}},
        CasoCoexistencia{"Regla10", {{"Refrigeracion", "1 BC aire-agua", kC}}, 1, 1, "Equipo Split", {10}},
        CasoCoexistencia{"Regla11", {{"Refrigeracion", "Equipo Split", kI}}, 1, 0, "1 BC aire-agua", {11}},
        CasoCoexistencia{"DosCalefaccionesIndividuales", {{"Calefaccion", "1 Caldera", kI}}, 2, 1, "1 BC aire-agua",
                         {}},
        CasoCoexistencia{"CalefRefrigCuentaComoCalefaccion",
                         {{"Calefaccion+Refrigeracion", "Equipo Split", kI}},
                         2,
                         1,
                         "Rend. estacional (agua)",
                         {2}},
        CasoCoexistencia{"AcsCentralTrasIndividual", {{"ACS", "1 Caldera", kI}}, 3, 0, "1 Caldera", {12}},
        CasoCoexistencia{"MixtoCentralTrasAcsIndividual", {{"ACS", "1 Termo electrico", kI}}, 4, 0, "1 Caldera",
                         {12}},
        CasoCoexistencia{"MixtoCentralTrasMixtoIndividualUnAviso", {{"ACS+Calefaccion", "1 Caldera Mixta", kI}}, 4,
                         0, "1 Caldera", {9}},
        CasoCoexistencia{"MixtoCentralTrasAcsIndividualYCalefaccionCentralUnAviso",
                         {{"ACS", "1 Caldera", kI}, {"Calefaccion", "1 Caldera", kC}}, 4, 0, "1 Caldera", {8}},
        CasoCoexistencia{"AcsIndividualTrasIndividual", {{"ACS", "1 Caldera", kI}}, 3, 1, "1 Termo electrico", {}},
        CasoCoexistencia{"SegundoRendimientoConocidoUnaCajaConDosRazones",
                         {{"Calefaccion", "Rend. estacional (agua)", kI}},
                         2,
                         1,
                         "Rend. estacional (agua)",
                         {2, 4}}));

// The reasons of one click in one box: a reason alone as the rule words
// it; several each on its line, the refusal said once.
TEST(MensajeCoexistencia, UnaCajaNombraCadaRazon) {
  EXPECT_EQ(MensajeCoexistencia({Mensajes().at(8)}), Mensajes().at(8));
  EXPECT_EQ(MensajeCoexistencia({Mensajes().at(7), Mensajes().at(8)}),
            "Sólo se permite una tipología de equipos de ACS centralizado en el edificio.\n"
            "Ya existe una instalación centralizada de calefacción.\n"
            "No se construye el sistema");
}

// The road's shop keeps its hot water in an individual boiler. A central
// hot-water system added on top would heat the same draw again: the window
// refuses it with one box and builds nothing, as it refuses any hot-water
// system after a central one.
struct CasoCentral {
  const char* nombre;
  void (*preparar)(Edificio&);  // the shop's systems before the command; null: as the file has them
  int servicio;
  int tipologia;
  const char* tipo;
  int mensaje;
};

void PrintTo(const CasoCentral& c, std::ostream* os) { *os << c.nombre; }

class ACSCentralTrasIndividual : public Anadir, public ::testing::WithParamInterface<CasoCentral> {
 protected:
  void AbrirLocal() {
    host.FicheroAbrir(std::string(PV_SOURCE_DIR) + "/app/tests/recorrido/fixtures/local_comercial.xml");
    form->ModoApertura = "Nuevo";
    ASSERT_TRUE(form->CargarProyecto()) << (host.mensajes.empty() ? "" : host.mensajes.back().texto);
    host.Limpiar();
  }
};

SistemaResidencial& SistemaDelLocal(Edificio& e, const std::string& servicio) {
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s)
    if (e.GetSistemaResidencial(s)->GetTipoSistema() == servicio) return *e.GetSistemaResidencial(s);
  ADD_FAILURE() << "no " << servicio;
  return *e.GetSistemaResidencial(0);
}
// Without the shop's individual heating (deleted before).
void SinSplit(Edificio& e) {
  for (int s = e.NumSistemasResidenciales() - 1; s >= 0; --s)
    if (e.GetSistemaResidencial(s)->GetTipoSistema() == "Calefaccion+Refrigeracion") e.BorrarSistemaResidencial(s);
}
// The hot water in an individual electric tank.
void ConTermo(Edificio& e) { SistemaDelLocal(e, "ACS").GetInstalaciones(0)->Seleccion = "1 Termo electrico"; }
// The hot water in a central boiler: the reverse order.
void ACSCentral(Edificio& e) {
  SistemaDelLocal(e, "ACS").GetInstalaciones(0)->TipoInstalacionesG = "Centralizada/Bloque";
}

TEST_P(ACSCentralTrasIndividual, UnAvisoYNoSeConstruyeNada) {
  const CasoCentral& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(AbrirLocal());
  if (c.preparar) c.preparar(Activo());
  std::vector<std::string> nombres;
  std::vector<Instalaciones> antes;
  for (int s = 0; s < Activo().NumSistemasResidenciales(); ++s) {
    nombres.push_back(Activo().GetSistemaResidencial(s)->GetNombre());
    antes.push_back(*Activo().GetSistemaResidencial(s)->GetInstalaciones(0));
  }
  Abrir();
  const S arbol = Arbol();
  Pedir(c.servicio, c.tipologia, c.tipo);
  // One box, the one of the rule, and nothing else shown.
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(host.mensajes[0].texto, Mensajes().at(c.mensaje));
  ASSERT_EQ(Activo().NumSistemasResidenciales(), static_cast<int>(antes.size())) << "nothing built";
  for (std::size_t s = 0; s < antes.size(); ++s) {
    EXPECT_EQ(Activo().GetSistemaResidencial(static_cast<int>(s))->GetNombre(), nombres[s]);
    EXPECT_TRUE(*Activo().GetSistemaResidencial(static_cast<int>(s))->GetInstalaciones(0) == antes[s]) << s;
  }
  EXPECT_EQ(Arbol(), arbol) << "the list of systems as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Local, ACSCentralTrasIndividual,
    ::testing::Values(CasoCentral{"CalderaCentral", nullptr, 3, 0, "1 Caldera", 12},
                      CasoCentral{"BombaDeCalorCentral", nullptr, 3, 0, "1 BC aire-agua", 12},
                      CasoCentral{"MixtoCentralSinCalefaccionIndividual", SinSplit, 4, 0, "1 Caldera", 12},
                      CasoCentral{"BombaDeCalorCentralTrasTermo", ConTermo, 3, 0, "1 BC aire-agua", 12},
                      // With the shop's individual heating the combined system is
                      // refused for its heating, in the one box.
                      CasoCentral{"MixtoCentralConCalefaccionIndividual", nullptr, 4, 0, "1 Caldera", 9},
                      CasoCentral{"IndividualTrasCentral", ACSCentral, 3, 1, "1 Calentador", 7}),
    [](const ::testing::TestParamInfo<CasoCentral>& i) { return std::string(i.param.nombre); });

// The check leaves the shop's own way open: a second individual hot-water
// system is built.
TEST_F(ACSCentralTrasIndividual, OtroIndividualSeConstruye) {
  ASSERT_NO_FATAL_FAILURE(AbrirLocal());
  const int n = Activo().NumSistemasResidenciales();
  Abrir();
  Pedir(3, 1, "1 Termo electrico");
  EXPECT_TRUE(Avisos().empty()) << ::testing::PrintToString(Avisos());
  ASSERT_EQ(Activo().NumSistemasResidenciales(), n + 1);
  EXPECT_EQ(Activo().GetSistemaResidencial(n)->GetInstalaciones(0)->Seleccion, "1 Termo electrico");
}

TEST_F(AnadirSistema, EdificioVacioSistemaUnoNodoDos) {
  EdificioCorrecto();
  Perfil(0);
  TTEquipos& v = Abrir();
  Pedir(3, 1, "1 Calentador");
  EXPECT_TRUE(Avisos().empty());
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
  const SistemaResidencial& s = *Activo().GetSistemaResidencial(0);
  EXPECT_EQ(s.GetNombre(), "ACS");
  EXPECT_EQ(s.GetTipoSistema(), "ACS");
  EXPECT_EQ(s.GetSupACS(), 100);
  EXPECT_EQ(s.GetSupCalefaccion(), 0);
  EXPECT_EQ(s.GetSupRefrigeracion(), 0);
  ASSERT_EQ(s.NumInstalaciones(), 1);
  const Instalaciones& i = *s.GetInstalaciones(0);
  EXPECT_EQ(i.TipoInstalacionesG, kI);
  EXPECT_EQ(i.Seleccion, "1 Calentador");
  EXPECT_EQ(i.SeleccionLeida, "1 Calentador");
  EXPECT_EQ(i.ServicioInstalacion, "ACS");
  EXPECT_EQ(i.Fabricante, "Defecto") << "equipment created";
  EXPECT_EQ(i.QcalorCaldera1, 10) << "a heater of one bathroom";
  ASSERT_NE(v.LVSistemas->Selected(), nullptr);
  EXPECT_EQ(v.LVSistemas->Selected()->AbsoluteIndex(), 2);
  EXPECT_EQ(v.SistemaMostrado, 1);
  EXPECT_EQ(v.SistemaActual, 1);
  EXPECT_TRUE(v.GeneradorACS->Visible());
  EXPECT_EQ(v.CBRaizACS->Text(), "1 Calentador");
  EXPECT_EQ(v.Destino().sistema, 1) << "the panel stores into the new system";
}

TEST_F(AnadirSistema, AvisoDeCoherenciaSoloEnTerciario) {
  EdificioCorrecto();
  DatosGenerales d = Activo().GetDatosGenerales();
  d.ManejoVentilacion = "TomaUT";
  Activo().SetDatosGenerales(d);
  Instalaciones ins = Instalacion("1 Caldera");
  ins.Emisor = "Fancoil + Sist.Vent.";
  prueba::AnadirSistema(Activo(), "Calefaccion", ins);
  for (int perfil : {2, 3}) {
    Perfil(perfil);
    TTEquipos& v = Abrir();
    Pedir(3, 1, "1 Caldera");
    ASSERT_EQ(Activo().NumSistemasResidenciales(), perfil == 2 ? 2 : 3);
    EXPECT_EQ(v.PCongruente->Visible(), perfil == 3) << perfil;
    ventana.reset();
  }
}

TEST_F(AnadirSistema, SuperficieCeroLetrasOMayorQueElMaximoNoCreanNada) {
  struct Caso {
    const char* texto;
    S titulos;  // every box shown, in order
  };
  // Past the largest area, the key's one box (not a second one).
  for (const Caso& c : {Caso{"0,00", {"Valor incorrecto"}}, Caso{"abc", {"Valor incorrecto"}},
                        Caso{"950000,00", {"Se espera un menor o igual al máximo"}}}) {
    Perfil(0);
    TTEquipos& v = Abrir();
    v.ESAcondDoble->SetText(c.texto);
    Activo().MarcarConResultados();
    Pedir(2, 1, "1 Caldera");
    S titulos;
    for (const auto& m : host.mensajes) titulos.push_back(m.titulo);
    EXPECT_EQ(titulos, c.titulos) << c.texto;
    ASSERT_EQ(host.mensajes.size(), 1u);
    if (c.titulos[0] == "Valor incorrecto") {
      EXPECT_EQ(host.mensajes[0].texto, "La superficie acondicionada tiene que ser mayor que cero. No se crea el sistema");
    } else {
      EXPECT_EQ(host.mensajes[0].texto.rfind("«Superficie total acondicionada por este sistema (m2)»", 0), 0u) << host.mensajes[0].texto;
    }
    EXPECT_EQ(Activo().NumSistemasResidenciales(), 0) << c.texto;
    EXPECT_FALSE(Activo().TieneResultados());
    ASSERT_NE(v.LVSistemas->Selected(), nullptr);
    EXPECT_EQ(v.LVSistemas->Selected()->AbsoluteIndex(), 0) << "the building node when it has no system";
    ventana.reset();
  }
}

TEST_F(AnadirSistema, SinTipoDeGeneradorNoSeConstruye) {
  EdificioCorrecto();
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(0));
  EXPECT_EQ(v.CBRaiz->Style(), ui::csDropDownList) << "no kind can be typed";
  EXPECT_FALSE(ui::prueba::Escribir(v.CBRaiz, "Caldera inventada"));
  v.CBRaiz->SetItemIndex(-1);
  host.Limpiar();
  ASSERT_TRUE(Pulsar(v.BitBtn3));
  EXPECT_EQ(Avisos(), S{"Se debe elegir un tipo de generador. No se construye el sistema"});
  EXPECT_EQ(Activo().NumSistemasResidenciales(), 0);
}

TEST_F(AnadirSistema, ServicioDosAreasYEquiposCreados) {
  EdificioCorrecto();
  Perfil(1);
  TTEquipos& v = Abrir();
  Pedir(0, 1, "Equipo Conductos");
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
  const SistemaResidencial& s = *Activo().GetSistemaResidencial(0);
  EXPECT_EQ(s.GetNombre(), "Calef+Refrig");
  EXPECT_EQ(s.GetSupCalefaccion(), 100);
  EXPECT_EQ(s.GetSupRefrigeracion(), 100);
  EXPECT_EQ(s.GetSupACS(), 0);
  const Instalaciones& i = *s.GetInstalaciones(0);
  EXPECT_EQ(i.Seleccion, "Equipo Conductos");
  EXPECT_EQ(i.Distanciaext_int, 10);
  EXPECT_GT(i.CaudalVent, 0);
  EXPECT_TRUE(v.GeneradorCaleRefri->Visible());
  EXPECT_EQ(v.CBRaizCaleRefri->Text(), "Equipo Conductos");
}

// The store of a new hot-water system holds the building's daily demand:
// the stored one, or, while none is stored (a new building), the demand the
// "Global" page computes for the building as it stands.
struct CasoDeposito {
  const char* nombre;
  int dormitorios;  // double bedrooms of the one dwelling
  float guardada;   // DemandaDiariaAcs, l/day
};

void PrintTo(const CasoDeposito& c, std::ostream* os) { *os << c.nombre; }

class DepositoNuevo : public Anadir, public ::testing::WithParamInterface<CasoDeposito> {
 protected:
  // Buildings made by the main window get their calculation object, as in the program.
  MotorCalculoActual motor_;
};

TEST_P(DepositoNuevo, TomaLaDemandaDiaria) {
  const CasoDeposito& c = GetParam();
  EdificioCorrecto();
  Perfil(0);
  Ventilacion v = Activo().GetVentilacion();
  v.N_viviendas = {1, 0, 0, 0, 0, 0};
  v.N_dormitorios_dobles[0] = c.dormitorios;
  Activo().SetVentilacion(v);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.DemandaDiariaAcs = c.guardada;
  Activo().SetDatosGenerales(d);
  ASSERT_NE(Activo().GetCalculo(), nullptr);
  const float global = Activo().GetCalculo()->DemandaACSDiaria();
  const float esperada = c.guardada > 0 ? c.guardada : global;
  ASSERT_GT(esperada, 0);
  ASSERT_NE(esperada, 200.0f) << "the volume edit's start text";

  Abrir();
  Pedir(3, 1, "1 Caldera");
  EXPECT_TRUE(Avisos().empty());
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
  const Instalaciones& i = *Activo().GetSistemaResidencial(0)->GetInstalaciones(0);
  EXPECT_EQ(i.ServicioInstalacion, "ACS");
  EXPECT_FLOAT_EQ(i.Volumen, esperada);
  EXPECT_GT(i.UA_deposito, 0);
  EXPECT_FLOAT_EQ(i.UA_deposito, ComoEnFichero(UADeposito(esperada, i.LD_deposito), 2));
  EXPECT_EQ(Activo().GetDatosGenerales().DemandaDiariaAcs, c.guardada) << "the sizing stores no demand";
}

INSTANTIATE_TEST_SUITE_P(Casos, DepositoNuevo,
                         ::testing::Values(CasoDeposito{"NuevoTresDormitorios", 3, 0},
                                           CasoDeposito{"NuevoUnDormitorio", 1, 0},
                                           CasoDeposito{"DemandaGuardada", 3, 150}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------
// The first installation, read from a window just created
// ---------------------------------------------------------------------------

struct CasoDefecto {
  const char* nombre;
  const char* servicio;
  const char* tipologia;
  std::vector<std::pair<std::string, std::string>> textos;  // control, text
  std::function<void(const Instalaciones&)> comprobar;
  S titulos = {};  // the boxes shown
};

void PrintTo(const CasoDefecto& c, std::ostream* os) { *os << c.nombre; }

class InstalacionDefecto : public VentanaEquiposTest, public ::testing::WithParamInterface<CasoDefecto> {};

// The panel's controls as the record's reader sees them: their texts and
// selections as they stand.
LectorControles LectorDelPanel(TTEquipos& v) {
  LectorControles l;
  l.texto = [&v](std::string_view nombre) {
    const auto* c = v.Buscar<ui::TControl>(nombre);
    return c ? c->Text() : std::string();
  };
  l.indice = [&v](std::string_view nombre) {
    const auto* c = v.Buscar<ui::TComboBox>(nombre);
    return c ? c->ItemIndex() : -1;
  };
  return l;
}

// The record read from the panel's texts, each number by its key.
TEST_P(InstalacionDefecto, Caso) {
  const CasoDefecto& c = GetParam();
  TTEquipos v;  // created, not shown: the start texts
  for (const auto& [control, texto] : c.textos) {
    auto* x = v.Buscar<ui::TControl>(control);
    ASSERT_NE(x, nullptr) << control;
    x->SetText(texto);
  }
  host.Limpiar();
  const Instalaciones r = equipos::InstalacionDefecto(c.servicio, c.tipologia, LectorDelPanel(v));
  S titulos;
  for (const auto& m : host.mensajes) titulos.push_back(m.titulo);
  EXPECT_EQ(titulos, c.titulos);
  EXPECT_EQ(r.TipoInstalacionesG, c.tipologia);
  EXPECT_EQ(r.ServicioInstalacion, c.servicio);
  EXPECT_EQ(r.SeleccionLeida, r.Seleccion);
  c.comprobar(r);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InstalacionDefecto,
    ::testing::Values(
        CasoDefecto{"CalefaccionTextosIniciales", "Calefaccion", kI, {},
                    [](const Instalaciones& r) {
                      EXPECT_EQ(r.TimpCalor, 60);
                      EXPECT_EQ(r.QcalorCaldera1, 24);
                      EXPECT_NEAR(r.RendCalor1, 0.9f, 1e-6);
                      EXPECT_EQ(r.CombCalor1, "GasNatural");
                      EXPECT_EQ(r.TipoGenerador1, "Condensacion");
                      EXPECT_EQ(r.TipoGenerador2, "Condensacion");
                      EXPECT_EQ(r.Emisor, "Radiadores");
                      EXPECT_EQ(r.Distribucion, "Con colector");
                      EXPECT_EQ(r.QcalorBC2, 24) << "from the second boiler's edit";
                      EXPECT_EQ(r.CombEst, "GasNatural");
                      EXPECT_EQ(r.NEquipos, 1);
                      // No pump row is named: the circuits keep their base values.
                      EXPECT_EQ(r.CaudalINT, 1000);
                      EXPECT_EQ(r.CaudalSBZ, 0);
                      EXPECT_NEAR(r.RendGEN1, 0.55f, 1e-6);
                      EXPECT_EQ(r.controlRET, "Cte");
                      // What the heating block leaves at its base value.
                      EXPECT_EQ(r.TimpFrio, 0);
                      EXPECT_NEAR(r.RendFrioEst, 0.9f, 1e-6);
                      EXPECT_EQ(r.ConsumoEmisor, "");
                      EXPECT_EQ(r.QFrioSen1, 0);
                      EXPECT_EQ(r.NHretorno, 1);
                    }},
        CasoDefecto{"AcsTextosIniciales", "ACS", kI, {},
                    [](const Instalaciones& r) {
                      EXPECT_EQ(r.NEquipos, 1);
                      EXPECT_EQ(r.Volumen, 200);
                      EXPECT_EQ(r.UA_deposito, 1);
                      EXPECT_EQ(r.LD_deposito, 2);
                      EXPECT_EQ(r.TaltaD, 60);
                      EXPECT_EQ(r.TbajaD, 45);
                      EXPECT_EQ(r.TimpACS, 60);
                      EXPECT_EQ(r.Long_tuberias, 50);
                      EXPECT_NEAR(r.Pot_perdida_m_tub, 0.2f, 1e-6);
                      EXPECT_EQ(r.Distanciaext_int, 10);
                      EXPECT_NEAR(r.Perdida_m_tub_ext_int, 0.3f, 1e-6);
                      EXPECT_EQ(r.NHretorno, 0);
                      EXPECT_EQ(r.Retorno, "Sin retorno");
                      EXPECT_EQ(r.Distribucion, "Intercamb+Depósito");
                      EXPECT_EQ(r.Distribucion2, "Directo");
                      EXPECT_EQ(r.EfiIntercamb, 75);
                      EXPECT_EQ(r.QcalorCaldera1, 24);
                      EXPECT_EQ(r.CombCalor1, "GasNatural");
                      EXPECT_EQ(r.QcalorBC1, 6);
                      EXPECT_EQ(r.WeCalor1, 2);
                      EXPECT_NEAR(r.RendACSEst, 0.9f, 1e-6);
                      EXPECT_NEAR(r.SCOP, 2.65f, 1e-6);
                      EXPECT_EQ(r.QApoyoEquipo, 2);
                      EXPECT_EQ(r.QApoyoTermo, 2);
                      EXPECT_EQ(r.CombEst, "GasNatural");
                      // What the hot-water block leaves at its base value.
                      EXPECT_EQ(r.Emisor, "");
                      EXPECT_EQ(r.NEmisores, 0);
                      EXPECT_EQ(r.TimpCalor, 0);
                      EXPECT_EQ(r.SaltoPVent, 0);
                      EXPECT_NEAR(r.rendVent, 0.6f, 1e-6);
                      EXPECT_NEAR(r.RendCalorEst, 0.9f, 1e-6);
                    }},
        CasoDefecto{"MixtoTextosIniciales", "ACS+Calefaccion", kI, {},
                    [](const Instalaciones& r) {
                      EXPECT_EQ(r.TbajaD, 50);
                      EXPECT_EQ(r.Distribucion, "Interacumulador");
                      EXPECT_EQ(r.Emisor, "Radiadores");
                      EXPECT_EQ(r.NEmisores, 1);
                      EXPECT_EQ(r.TimpCalor, 60);
                      EXPECT_EQ(r.CaudalVent, 500);
                      EXPECT_EQ(r.SaltoPVent, 75);
                      EXPECT_NEAR(r.rendVent, 0.6f, 1e-6);
                      EXPECT_EQ(r.QcalorBC1, 10);
                      EXPECT_EQ(r.WeCalor1, 3);
                      EXPECT_NEAR(r.RendCalorEst, 0.9f, 1e-6);
                      EXPECT_EQ(r.CombCalorBio2, "Biomasa_Pellet");
                      // Left at the base values.
                      EXPECT_EQ(r.Distribucion2, "");
                      EXPECT_EQ(r.Alimentacion2, "");
                      EXPECT_EQ(r.Alimentacion4, "");
                      EXPECT_EQ(r.AintermbD2, 0);
                      EXPECT_EQ(r.SCOP, 0);
                      EXPECT_EQ(r.QApoyoEquipo, 0);
                      EXPECT_NEAR(r.RendACSEst, 0.9f, 1e-6);
                      EXPECT_EQ(r.ConsumoEmisor, "");
                    }},
        CasoDefecto{"CentralUnEquipoSinLeer", "Calefaccion", kC, {{"ENEquiposCale", "abc"}},
                    [](const Instalaciones& r) { EXPECT_EQ(r.NEquipos, 1); }},
        CasoDefecto{"IndividualDoceEquipos", "Calefaccion", kI, {{"ENEquiposCale", "12"}},
                    [](const Instalaciones& r) { EXPECT_EQ(r.NEquipos, 12); }},
        // A fraction is no unit count: refused, the one unit kept.
        CasoDefecto{"EquiposConDecimales", "ACS", kI, {{"ENEquiposACS", "2,7"}},
                    [](const Instalaciones& r) { EXPECT_EQ(r.NEquipos, 1); },
                    S{"Se espera un nº entero y no un real"}},
        CasoDefecto{"TemperaturaAcsAlta", "ACS", kI, {{"ETimpACS", "70"}},
                    [](const Instalaciones& r) { EXPECT_EQ(r.TimpACS, 50); },
                    S{"Se espera un menor o igual al máximo"}},
        CasoDefecto{"ConsignaBaja", "ACS", kI, {{"EditTbACS", "30"}},
                    [](const Instalaciones& r) { EXPECT_EQ(r.TbajaD, 45); },
                    S{"Se espera un mayor o igual al mínimo"}},
        CasoDefecto{"VolumenConLetras", "ACS", kI, {{"EditVolAcumACS", "abc"}},
                    [](const Instalaciones& r) { EXPECT_EQ(r.Volumen, 100); },
                    S{"Se espera un nº entero y no una letra"}},
        CasoDefecto{"PerdidaConPunto", "ACS", kI, {{"EPerCalorTubACS", "0.25"}},
                    [](const Instalaciones& r) { EXPECT_NEAR(r.Pot_perdida_m_tub, 0.25f, 1e-6); }},
        CasoDefecto{"EficienciaIntercambiador150", "ACS+Calefaccion", kI, {{"EfiIntercambMixto", "150"}},
                    [](const Instalaciones& r) { EXPECT_EQ(r.EfiIntercamb, 75); },
                    S{"Se espera un menor o igual al máximo"}},
        CasoDefecto{"FilaBINT", "Refrigeracion", kI,
                    {{"E_10", "BINT"}, {"E_11", "600"}, {"E_12", "3"}, {"E_13", "0,60"}, {"CB_1", "Vble P=Cte"}},
                    [](const Instalaciones& r) {
                      EXPECT_EQ(r.CaudalINT, 600);
                      EXPECT_EQ(r.PINT, 3);
                      EXPECT_NEAR(r.RendINT, 0.6f, 1e-6);
                      EXPECT_EQ(r.controlINT, "Vble P=Cte");
                      EXPECT_EQ(r.DTINT, 0);
                    }},
        CasoDefecto{"DosFilasBGEN1GanaLaUltima", "Calefaccion", kI,
                    {{"E_10", "BGEN1"}, {"E_11", "100"}, {"E_20", "BGEN1"}, {"E_21", "200"}, {"E_30", "Otra"},
                     {"E_31", "xyz"}},
                    // The row of no circuit is stored nowhere: its letters give no box.
                    [](const Instalaciones& r) { EXPECT_EQ(r.CaudalGEN1, 200); }},
        CasoDefecto{"CaudalDeBombaConLetras", "Calefaccion", kI, {{"E_10", "BGEN1"}, {"E_11", "abc"}},
                    [](const Instalaciones& r) { EXPECT_EQ(r.CaudalGEN1, 300); },
                    S{"Se espera un nº entero y no una letra"}},
        // A number followed by letters is no number.
        CasoDefecto{"VolumenConCifrasYLetras", "ACS", kI, {{"EditVolAcumACS", "150abc"}},
                    [](const Instalaciones& r) { EXPECT_EQ(r.Volumen, 100); },
                    S{"Se espera un nº entero y no una letra"}},
        CasoDefecto{"LongitudNegativa", "ACS", kI, {{"ELongTubACS", "-5"}},
                    [](const Instalaciones& r) { EXPECT_EQ(r.Long_tuberias, 50); },
                    S{"Se espera un mayor o igual al mínimo"}},
        CasoDefecto{"PotenciaAbsurda", "ACS", kI, {{"EditQcalorACS", "1e30"}},
                    [](const Instalaciones& r) { EXPECT_EQ(r.QcalorCaldera1, 2); },
                    S{"Se espera un menor o igual al máximo"}},
        CasoDefecto{"LongitudConMiles", "ACS", kI, {{"ELongTubACS", "1.234,5"}},
                    [](const Instalaciones& r) { EXPECT_FLOAT_EQ(r.Long_tuberias, 1234.5f); }},
        CasoDefecto{"TipoTecleadoYCopia", "Calefaccion", kI, {{"CBRaizCale", "1 Caldera"}},
                    [](const Instalaciones& r) {
                      EXPECT_EQ(r.Seleccion, "1 Caldera");
                      EXPECT_EQ(r.SeleccionLeida, "1 Caldera");
                    }},
        CasoDefecto{"MixtoNoLeeElPanelAcs", "ACS+Calefaccion", kI,
                    {{"RGACSComb", "Carbon"}, {"EditVolAcumACS", "abc"}},
                    [](const Instalaciones& r) {
                      EXPECT_EQ(r.CombCalor1, "GasNatural");
                      EXPECT_EQ(r.Volumen, 200);
                    }}));

// A new system's installation starts from the panels' design values,
// whatever the panel shows (another installation's values, texts typed
// since): the window's record is that of a window just made, without a box;
// only the generator kind the add step puts in the panel is taken.
TEST_P(InstalacionDefecto, LaVentanaEmpiezaConLosValoresDeDiseno) {
  const CasoDefecto& c = GetParam();
  TTEquipos nueva;
  Instalaciones esperado = nueva.RellenarInstalacionDefecto(c.servicio, c.tipologia);
  TTEquipos v;
  for (const auto& [control, texto] : c.textos) v.Buscar<ui::TControl>(control)->SetText(texto);
  host.Limpiar();
  const Instalaciones r = v.RellenarInstalacionDefecto(c.servicio, c.tipologia);
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
  const Servicio* s = ServicioDeTexto(c.servicio);
  ASSERT_NE(s, nullptr);
  esperado.Seleccion = esperado.SeleccionLeida = v.Buscar<ui::TComboBox>(s->caja)->Text();
  EXPECT_TRUE(r == esperado);
}

}  // namespace
}  // namespace equipos::prueba
