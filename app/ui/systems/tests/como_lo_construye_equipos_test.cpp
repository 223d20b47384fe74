// Installations as a certifier builds them in the systems window, in any
// order: a boiler's kind brings its own part-load curve in every panel; a
// typed power carries its pumps; a typed solar share survives every feed
// tried and left; a flat's own solar system is sized on its own draw; two
// systems fed from one field give the same pumps in either order; a central
// plant follows the dwellings typed after it; the wizard's tertiary
// building has its fans on the design flow. Each building the window
// accepts certifies.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/motor.h"
#include "app/engine/nucleo/nucleo_previa.h"
#include "app/engine/resultados/aporte_solar.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/project/catalogo_equipos.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/systems/tests/instalaciones_distintas.h"
#include "app/ui/systems/tests/obra_equipos.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/guardado.h"
#include "app/ui/systems/opciones.h"
#include "platform/rtl/numeros.h"
#include "app/ui/systems/tests/ventana_equipos.h"
#include "app/ui/systems/ventilacion.h"

namespace equipos::prueba {
namespace {

// ---------------------------------------------------------------------------
// A boiler's kind brings its own part-load curve
// ---------------------------------------------------------------------------

// The part-load curves of the four boiler kinds, c0 + c1 r, as the
// manufacturers' kinds are rated.
struct CurvaDeTipo {
  const char* tipo;
  double c0, c1;
};
constexpr CurvaDeTipo kCurvasCaldera[] = {
    {"Convencional", 0.97, 0.03}, {"Baja temperatura", 1.0, 0.0}, {"Condensacion", 1.0914, -0.0914},
    {"Biomasa", 0.7159, 0.2841}};

const CurvaDeTipo* CurvaDe(const std::string& tipo) {
  for (const CurvaDeTipo& c : kCurvasCaldera)
    if (tipo == c.tipo) return &c;
  return nullptr;
}

// The fuel of a boiler of capacity C (kW) and efficiency eta that delivered
// q[h] kWh each hour, each hour at its own load ratio; the highest ratio.
struct Combustible {
  double kWh = 0, rMaximo = 0;
};
Combustible CombustibleAMano(const std::vector<double>& q, double C, double eta, const CurvaDeTipo& curva) {
  Combustible f;
  for (double x : q) {
    if (!(x > 0)) continue;
    const double r = x / C;
    f.rMaximo = std::max(f.rMaximo, r);
    f.kWh += x / (eta * (curva.c0 + curva.c1 * r));
  }
  return f;
}

double Anual(const BaseCalculo::RegistroMensual& r) {
  double s = 0;
  for (std::size_t m = 1; m <= 12; ++m) s += r[m];
  return s;
}

// The hours of a series of the first zone, in kWh (`escala` turns its unit into kWh).
std::vector<double> Horas(Edificio& e, instal::SalidaInstalacion s, double escala) {
  std::vector<double> q;
  SerieHoraria& serie = instal::Serie(*e.GetRecinto(0), s);
  for (std::size_t h = 1; h <= 8760; ++h) q.push_back(static_cast<double>(serie[h]) * escala);
  return q;
}

// The kinds of generator whose boiler the run works hour by hour, and how
// the hand working reads it: the boiler's heat each hour, its fuel over the
// year, its capacity and efficiency.
struct LecturaCaldera {
  std::vector<double> calor;
  double combustible = 0, capacidad = 0, rendimiento = 0;
};
std::optional<LecturaCaldera> LeerCaldera(Edificio& e, const std::string& servicio, const Instalaciones& i,
                                          const BaseCalculo& b) {
  const bool biomasa = i.TipoGenerador1 == "Biomasa" || i.TipoGenerador2 == "Biomasa";
  const auto fuel = [&](const BaseCalculo::RegistroMensual& gas, const BaseCalculo::RegistroMensual& pellet,
                        const BaseCalculo::RegistroMensual& otros) {
    return biomasa ? Anual(pellet) + Anual(otros) : Anual(gas);
  };
  const std::string& k = i.Seleccion;
  const bool hibrido = k == "1 BC aire-agua + 1 Caldera";
  LecturaCaldera l;
  if (servicio == "Calefaccion" && (k == "1 Caldera" || hibrido)) {
    // A hybrid books its boiler's heat apart.
    l.calor = Horas(e, hibrido ? instal::CalefaccionCalderaHora : instal::CalefaccionEntregadaHora, 0.001);
  } else if (servicio == "ACS+Calefaccion" && (k == "1 Caldera" || k == "1 Caldera Mixta")) {
    l.calor = Horas(e, instal::CalefaccionEntregadaHora, 0.001);
    const std::vector<double> acs = Horas(e, instal::ACSEntregadaHora, 1);
    for (std::size_t h = 0; h < l.calor.size(); ++h) l.calor[h] += acs[h];
  } else if (servicio == "ACS" && k == "1 Calentador") {
    l.calor = Horas(e, instal::ACSEntregadaHora, 1);
  } else {
    return std::nullopt;
  }
  l.combustible = (servicio == "ACS" ? 0 : fuel(b.GasNaturalCalefaccion, b.PelletCalefaccion, b.BiomasaOtrosCalefaccion)) +
                  (servicio == "Calefaccion" ? 0 : fuel(b.GasNaturalACS, b.PelletACS, b.BiomasaOtrosACS));
  l.capacidad = (i.NEquipos > 0 ? i.NEquipos : 1) * (hibrido ? i.QcalorCaldera2 : i.QcalorCaldera1);
  l.rendimiento = hibrido ? i.RendCalor2 : i.RendCalor1;
  return l;
}

// Every boiler kind of every panel that has a boiler-kind list, every item
// of that list, chosen in the window: the installation holds that kind's
// curve, and where the run works the boiler hour by hour its fuel is the
// hand working's of the delivered heat through that curve.
TEST(ComoLoConstruyeElCertificador, CadaTipoDeCalderaDeCadaPanelDaElCombustibleDeSuCurva) {
  if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
  struct Caso {
    const Servicio* servicio;
    std::string tipo, lista, caldera;
  };
  std::vector<Caso> casos;
  {
    Obra o;
    o.Abrir();
    for (const Servicio& s : Servicios()) {
      if (s.posicion > 4 || o.ventana->Buscar<ui::TComboBox>(std::string("CBTipoCaldera") + s.sufijo) == nullptr)
        continue;
      ASSERT_TRUE(o.Clic(0));
      ASSERT_TRUE(ElegirItem(o.ventana->RGTipoServicio, s.posicion));
      if (o.ventana->RGTipologiaInstalacion->Visible()) {
        ASSERT_TRUE(ElegirItem(o.ventana->RGTipologiaInstalacion, 1));
      }
      for (const std::string& tipo : o.Items("CBRaiz")) {
        Instalaciones i;
        i.Seleccion = tipo;
        const std::string* caldera = TipoCalderaDe(i);
        if (caldera == nullptr) continue;
        const std::string lista =
            std::string("CBTipoCaldera") + s.sufijo + (caldera == &i.TipoGenerador2 ? "2" : "");
        for (const std::string& item : o.Items(lista)) casos.push_back({&s, tipo, lista, item});
      }
    }
  }
  ASSERT_GE(casos.size(), 24u) << "three panels with boilers, four kinds each";
  int aMano = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.servicio->texto) + " " + c.tipo + " " + c.lista + " " + c.caldera);
    const CurvaDeTipo* curva = CurvaDe(c.caldera);
    ASSERT_NE(curva, nullptr) << "a kind the hand working knows";
    Obra o;
    o.EdificioCorrecto();
    o.Abrir();
    ASSERT_NO_FATAL_FAILURE(o.Crear(*c.servicio, 1, c.tipo));
    ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
    ASSERT_NO_FATAL_FAILURE(o.Elegir(c.lista, c.caldera));
    const Instalaciones& i = o.Instalacion(1);
    ASSERT_EQ(*TipoCalderaDe(i), c.caldera);
    EXPECT_FLOAT_EQ(i.cC0, static_cast<float>(curva->c0));
    EXPECT_FLOAT_EQ(i.cC1, static_cast<float>(curva->c1));
    EXPECT_EQ(i.cC2, 0.0f);
    EXPECT_EQ(i.cC3, 0.0f);
    EXPECT_EQ(i.gC0, 1.0f);
    const Instalaciones guardada = i;
    const BaseCalculo b = o.Certificar();
    const std::optional<LecturaCaldera> l = LeerCaldera(o.Activo(), c.servicio->texto, guardada, b);
    if (!l) continue;
    ++aMano;
    const Combustible f = CombustibleAMano(l->calor, l->capacidad, l->rendimiento, *curva);
    ASSERT_GT(f.kWh, 100.0);
    ASSERT_LE(f.rMaximo, 1.0) << "the boiler is never past its capacity, so every hour reads its own curve";
    EXPECT_NEAR(l->combustible, f.kWh, 2e-3 * f.kWh);
  }
  EXPECT_GE(aMano, 16) << "heater, heating boilers and combined boilers, four kinds each";
}

// ---------------------------------------------------------------------------
// A typed power carries its pumps
// ---------------------------------------------------------------------------

// Every kind whose pumps carry a boiler's power, in a block and in each
// typology, with each of its boiler powers typed at 1 to 10 times what the
// window proposed: every pump keeps its temperature difference (its flow
// follows the power), nothing is refused before the run, and the largest
// and the proposal certify. (A heat pump is sized by the heat it gives and
// the power it takes together; the window holds their ratio.)
TEST(ComoLoConstruyeElCertificador, PotenciaTecleadaDeUnaADiezVecesLaPropuestaCertifica) {
  if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
  std::vector<Generador> generadores;
  ASSERT_NO_FATAL_FAILURE(GeneradoresDelBloque(generadores));
  int casos = 0;
  for (const Generador& g : generadores) {
    Instalaciones muestra;
    muestra.Seleccion = g.tipo;
    bool conBombas = false;
    for (const std::string& b : NombresBombas()) {
      const CargaBomba c = CargaDeBomba(muestra, g.servicio->texto, b, 1, 1);
      conBombas = conBombas || (c.potencia && !c.caudalPorDefecto);
    }
    if (!conBombas) continue;
    for (int veces = 1; veces <= 10; ++veces) {
      SCOPED_TRACE(std::string(g.servicio->texto) + " " + TextoTipologia(g.tipologia) + " " + g.tipo + " x" +
                   std::to_string(veces));
      Obra o;
      ASSERT_NO_FATAL_FAILURE(o.BloqueSinSistemas());
      o.Abrir();
      ASSERT_NO_FATAL_FAILURE(o.Crear(*g.servicio, g.tipologia, g.tipo));
      const int n = o.Activo().NumSistemasResidenciales();
      ASSERT_EQ(n, 1);
      ASSERT_EQ(o.Instalacion(1).Seleccion, g.tipo);
      ASSERT_NO_FATAL_FAILURE(o.Mostrar(n));
      const Instalaciones propuesta = o.Instalacion(n);
      o.host.Limpiar();
      int tecleadas = 0;
      for (const FilaGuardado& f : FilasGuardado(g.servicio->texto)) {
        if (f.real != &Instalaciones::QcalorCaldera1 && f.real != &Instalaciones::QcalorCaldera2) continue;
        auto* e = o.ventana->Buscar<ui::TEdit>(f.control);
        if (e == nullptr || !e->Showing() || e->ReadOnly() || !(propuesta.*f.real > 0)) continue;
        ASSERT_NO_FATAL_FAILURE(o.Teclear(f.control, rtl::FormatVentana(veces * propuesta.*f.real, 6, 2)));
        ++tecleadas;
      }
      if (tecleadas == 0) break;
      EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
      const Instalaciones& i = o.Instalacion(n);
      Instalaciones a = propuesta, b = i;
      for (const std::string& bomba : NombresBombas()) {
        SCOPED_TRACE(bomba);
        EXPECT_NEAR(*Bomba(b, bomba).salto, *Bomba(a, bomba).salto, 0.051f) << "the flow follows the power";
        // The boiler's own circuits carry `veces` its power; a heat pump's keep theirs.
        const CargaBomba antes = CargaDeBomba(a, g.servicio->texto, bomba, 1, 1);
        const CargaBomba ahora = CargaDeBomba(b, g.servicio->texto, bomba, 1, 1);
        if (*Bomba(a, bomba).caudal > 0 && antes.potencia && ahora.potencia && *antes.potencia > 0) {
          const float esperado = static_cast<float>(*Bomba(a, bomba).caudal * *ahora.potencia / *antes.potencia);
          EXPECT_NEAR(*Bomba(b, bomba).caudal, esperado, 0.01f * esperado);
        }
      }
      EXPECT_EQ(o.Rechazos(), "");
      if (veces == 1 || veces == 10) o.Certificar();
      ++casos;
    }
  }
  EXPECT_GE(casos, 80) << "ten powers of every boiler kind with pumps";
}

// A power at its box's top follows with its pumps (99 999 kW at the 5 ºC
// of a proposal is 17 224 708 L/h, within the 20 000 000 L/h a pump takes);
// a power that a typed flow could not carry, a flow too small for its
// circuit's heat, and a flow past its range whose substitute could not carry
// it are refused where typed, each with one box.
TEST(ComoLoConstruyeElCertificador, UnaPotenciaQueNingunaBombaMueveSeRechazaDondeSeTeclea) {
  if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
  std::vector<Generador> generadores;
  ASSERT_NO_FATAL_FAILURE(GeneradoresDelBloque(generadores));
  int casos = 0;
  for (const Generador& g : generadores) {
    SCOPED_TRACE(std::string(g.servicio->texto) + " " + TextoTipologia(g.tipologia) + " " + g.tipo);
    Obra o;
    ASSERT_NO_FATAL_FAILURE(o.BloqueSinSistemas());
    o.Abrir();
    ASSERT_NO_FATAL_FAILURE(o.Crear(*g.servicio, g.tipologia, g.tipo));
    ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
    const FilaGuardado* potencia = nullptr;
    for (const FilaGuardado& f : FilasGuardado(g.servicio->texto)) {
      if (f.real != &Instalaciones::QcalorCaldera1 || potencia != nullptr) continue;
      auto* e = o.ventana->Buscar<ui::TEdit>(f.control);
      if (e != nullptr && e->Showing() && !e->ReadOnly()) potencia = &f;
    }
    // The boiler's pump with a flow: the one whose load is the typed power.
    std::string bomba;
    int fila = 0;
    for (int f = 1; f <= 6 && potencia != nullptr; ++f) {
      const std::string nombre = o.ventana->CeldaBomba(f, 0)->Text();
      const CargaBomba c = CargaDeBomba(o.Instalacion(1), g.servicio->texto, nombre, 1, 1);
      if (bomba.empty() && c.potencia && !c.caudalPorDefecto && *c.potencia == o.Instalacion(1).QcalorCaldera1 &&
          *Bomba(o.Instalacion(1), nombre).caudal > 0 && ui::prueba::AlAlcance(o.ventana->CeldaBomba(f, 1)))
        bomba = nombre, fila = f;
    }
    if (bomba.empty()) continue;
    const float propuesta = o.Instalacion(1).QcalorCaldera1;
    const float caudalPropuesto = *Bomba(o.Instalacion(1), bomba).caudal;
    const std::string celda = "E_" + std::to_string(fila) + "1";
    const auto unaCaja = [&](const std::string& texto) {
      EXPECT_EQ(o.host.mensajes.size(), 1u) << o.Mensajes();
      if (o.host.mensajes.size() == 1) {
        EXPECT_NE(o.host.mensajes.front().texto.find(texto), std::string::npos) << o.Mensajes();
      }
      o.host.Limpiar();
    };
    // A flow typed for 1 ºC stays as typed: the power at its top over it
    // would be a difference of 99 999 / propuesta ºC.
    const float unGrado = std::round(propuesta * 3600 / 4.18f);
    o.host.Limpiar();
    ASSERT_NO_FATAL_FAILURE(o.Teclear(celda, rtl::FormatDecimals(unGrado, 0, ',')));
    EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
    ASSERT_NO_FATAL_FAILURE(o.Teclear(potencia->control, "99999"));
    unaCaja("un salto de " + rtl::FormatVentana(99999 * 3600 / (4.18 * unGrado), 12, 1) +
            " ºC, más de 100 ºC: pide al menos 861236 L/h");
    EXPECT_EQ(o.Instalacion(1).QcalorCaldera1, propuesta);
    EXPECT_EQ(*Bomba(o.Instalacion(1), bomba).caudal, unGrado);
    // The proposal's flow typed back as the table shows it holds the
    // proposal: the power at its top takes the flow proposed for it.
    ASSERT_NO_FATAL_FAILURE(o.Teclear(celda, rtl::FormatDecimals(caudalPropuesto, 0, ',')));
    const float devuelto = *Bomba(o.Instalacion(1), bomba).caudal;
    EXPECT_NEAR(devuelto, caudalPropuesto, 0.5f);
    ASSERT_NO_FATAL_FAILURE(o.Teclear(potencia->control, "99999"));
    EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
    EXPECT_EQ(o.Instalacion(1).QcalorCaldera1, 99999.0f);
    const float aTope = caudalPropuesto * 99999 / propuesta;
    EXPECT_NEAR(*Bomba(o.Instalacion(1), bomba).caudal, aTope, 2e-5f * aTope);
    EXPECT_EQ(o.Rechazos(), "");
    const float seguido = *Bomba(o.Instalacion(1), bomba).caudal;
    // 100 000 L/h would be 861,2 ºC: at least 99 999 × 3 600 / (4,18 × 100) = 861 236 L/h.
    ASSERT_NO_FATAL_FAILURE(o.Teclear(celda, "100000"));
    unaCaja("un salto de 861,2 ºC, más de 100 ºC: pide al menos 861236 L/h");
    EXPECT_EQ(*Bomba(o.Instalacion(1), bomba).caudal, seguido);
    // Past the range: the substitute (300 L/h) would not carry it either.
    ASSERT_NO_FATAL_FAILURE(o.Teclear(celda, "1e9"));
    unaCaja("se toma un valor de: ");
    EXPECT_EQ(*Bomba(o.Instalacion(1), bomba).caudal, seguido);
    EXPECT_EQ(o.Rechazos(), "");
    ++casos;
  }
  EXPECT_GE(casos, 4) << "every boiler kind with a pump of its own";
}

// ---------------------------------------------------------------------------
// One proposal per pump, whatever the road
// ---------------------------------------------------------------------------

// Every panel and generator kind the window makes in the block, each made
// (1) after «Vivienda dentro de un Bloque» was chosen and then given back
// «Edificios en Bloque», against the same made after both; (2) in the block,
// every list that refills it tried item by item and set back, then
// «Vivienda dentro de un Bloque» chosen, saved and reopened, against the same
// made with that use first; (3) its generator powers typed at 0,5 to 10
// times the proposal; (4) those powers typed back as their boxes showed
// them, saved and reopened; (5) a flow typed into each pump, kept through a
// refill, a use change, typed powers, a save and reopen. The pump table is the one the window proposes
// with the use first, whatever the road; the emitters' pump keeps its flow whatever
// power a generator is typed at, and a generator's own pumps follow it.
TEST(ComoLoConstruyeElCertificador, CadaBombaSeProponePorLoQueSirveSeaCualSeaElCamino) {
  if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
  constexpr int kBloque = 1, kPiso = 2;  // the main window's use items
  std::vector<Generador> generadores;
  ASSERT_NO_FATAL_FAILURE(GeneradoresDelBloque(generadores));
  const fs::path guardado = CarpetaPrograma() / "proyectos" / "bombas_por_lo_que_sirven.xml";
  Obra o;
  o.form->Show();
  ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {kPiso}));
  const std::vector<Generador> delPiso = GeneradoresDeLaVentana(o);
  int caminos = 0, rellenos = 0, tecleadas = 0, zonas = 0, devueltas = 0, conFlujosTecleados = 0;
  for (const Generador& g : generadores) {
    const std::string servicio = g.servicio->texto;
    SCOPED_TRACE(servicio + " " + TextoTipologia(g.tipologia) + " " + g.tipo);
    if (std::none_of(delPiso.begin(), delPiso.end(), [&](const Generador& x) {
          return x.servicio == g.servicio && x.tipologia == g.tipologia && x.tipo == g.tipo;
        }))
      continue;
    // (1) The use chosen after, then before.
    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {kPiso}));
    const std::string delPisoPrimero = CrearConTabla(o, g);
    ASSERT_NO_FATAL_FAILURE(ElegirUsoPrincipal(o, kBloque));
    o.Abrir();
    const std::string bloqueDespues = TablaDeBombas(o, 1);
    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {kPiso, kBloque}));
    EXPECT_EQ(bloqueDespues, CrearConTabla(o, g)) << "«Edificios en Bloque» chosen after the installation";

    // (2) The block: each refilling list tried and set back.
    ASSERT_NO_FATAL_FAILURE(BloqueConUsos(o, {}));
    const std::string creada = CrearConTabla(o, g);
    ASSERT_NO_FATAL_FAILURE(ProbarCadaItemQueRellena(o, servicio, [&](const std::string&, const std::string&) {
      EXPECT_EQ(TablaDeBombas(o, 1), creada) << "a refill after a choice tried and set back";
      ++rellenos;
    }));
    ASSERT_NO_FATAL_FAILURE(ElegirUsoPrincipal(o, kPiso));
    o.Abrir();
    EXPECT_EQ(TablaDeBombas(o, 1), delPisoPrimero) << "«Vivienda dentro de un Bloque» chosen after the installation";
    ASSERT_NO_FATAL_FAILURE(GuardarYReabrir(o, guardado));
    o.Abrir();
    EXPECT_EQ(TablaDeBombas(o, 1), delPisoPrimero) << "saved and reopened";
    ++caminos;

    // (3) The generator powers typed at 0,5 to 10 times the proposal, each
    // step at most 2,5 times the last.
    const Instalaciones propuesta = o.Instalacion(1);
    // The powers as their boxes show them before any is typed.
    std::vector<std::pair<const FilaGuardado*, std::string>> comoSeMuestran;
    for (const FilaGuardado* f : PotenciasTecleables(o, servicio, true))
      comoSeMuestran.emplace_back(f, o.ventana->Buscar<ui::TEdit>(f->control)->Text());
    float anterior = 1;
    for (float veces : {0.5f, 1.0f, 2.0f, 4.0f, 10.0f}) {
      SCOPED_TRACE(veces);
      const std::vector<const FilaGuardado*> potencias = PotenciasTecleables(o, servicio, veces > anterior);
      if (potencias.empty()) break;
      o.host.Limpiar();
      for (const FilaGuardado* f : potencias)
        ASSERT_NO_FATAL_FAILURE(o.Teclear(f->control, rtl::FormatVentana(veces * propuesta.*(f->real), 8, 2)));
      EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
      anterior = veces;
      const std::string tabla = TablaDeBombas(o, 1);
      EXPECT_EQ(o.Instalacion(1).CaudalSBZ, propuesta.CaudalSBZ) << "the emitters' pump keeps its flow";
      EXPECT_EQ(FilaDe(tabla, "BSBZ"), FilaDe(delPisoPrimero, "BSBZ"));
      zonas += !FilaDe(tabla, "BSBZ").empty();
      // Every other pump keeps its difference: its flow follows its generator.
      for (const std::string& b : NombresBombas()) {
        const std::vector<std::string> ahora = Celdas(FilaDe(tabla, b)), antes = Celdas(FilaDe(delPisoPrimero, b));
        ASSERT_EQ(ahora.size(), antes.size()) << b;
        if (ahora.size() == 5) {
          EXPECT_EQ(ahora[4], antes[4]) << b << " keeps its difference";
        }
      }
      EXPECT_EQ(o.Rechazos(), "");
      ++tecleadas;
    }
    // (4) Every power brought back down as typed above (4, 2 times), then
    // typed as its box showed it: the table proposed before, every digit,
    // and so after a save and reopen.
    if (comoSeMuestran.empty()) continue;
    o.host.Limpiar();
    for (float veces : {4.0f, 2.0f, 1.0f})
      for (const FilaGuardado* f : PotenciasTecleables(o, servicio, false, false)) {
        const auto shown = std::find_if(comoSeMuestran.begin(), comoSeMuestran.end(),
                                        [&](const auto& x) { return x.first == f; });
        ASSERT_NE(shown, comoSeMuestran.end()) << f->control;
        ASSERT_NO_FATAL_FAILURE(o.Teclear(
            f->control, veces == 1 ? shown->second : rtl::FormatVentana(veces * propuesta.*(f->real), 8, 2)));
      }
    EXPECT_TRUE(o.host.mensajes.empty()) << o.Mensajes();
    EXPECT_EQ(TablaDeBombas(o, 1), delPisoPrimero) << "the powers typed back";
    ASSERT_NO_FATAL_FAILURE(GuardarYReabrir(o, guardado));
    o.Abrir();
    EXPECT_EQ(TablaDeBombas(o, 1), delPisoPrimero) << "the powers typed back, saved and reopened";
    ++devueltas;

    // (5) A flow typed into every pump row stays as typed through a refill
    // (the first other item of every list that refills, set back), a use
    // change, the powers typed at twice the proposal, a save and reopen.
    std::vector<std::pair<std::string, float>> tecleados;
    for (int f = 1; f <= 6; ++f) {
      auto* celda = o.ventana->CeldaBomba(f, 1);
      const std::string nombre = o.ventana->CeldaBomba(f, 0)->Text();
      if (!o.ventana->CeldaBomba(f, 0)->Visible() || !ui::prueba::AlAlcance(celda)) continue;
      const float caudal = *Bomba(o.Instalacion(1), nombre).caudal;
      if (!(caudal > kCaudalMinimo)) continue;
      const float nuevo = std::round(1.25f * caudal);
      ASSERT_NO_FATAL_FAILURE(o.Teclear("E_" + std::to_string(f) + "1", rtl::FormatDecimals(nuevo, 0, ',')));
      ASSERT_EQ(*Bomba(o.Instalacion(1), nombre).caudal, nuevo) << nombre << o.Mensajes();
      tecleados.emplace_back(nombre, nuevo);
    }
    const auto siguenTecleados = [&](const char* camino) {
      for (const auto& [nombre, caudal] : tecleados)
        EXPECT_EQ(*Bomba(o.Instalacion(1), nombre).caudal, caudal) << nombre << " typed, " << camino;
    };
    ASSERT_NO_FATAL_FAILURE(ProbarCadaListaQueRellena(o, servicio));
    siguenTecleados("a refill");
    ASSERT_NO_FATAL_FAILURE(ElegirUsoPrincipal(o, kBloque));
    o.Abrir();
    siguenTecleados("the use changed");
    o.Mostrar(1);
    o.host.Limpiar();
    for (const FilaGuardado* f : PotenciasTecleables(o, servicio, true))
      ASSERT_NO_FATAL_FAILURE(o.Teclear(f->control, rtl::FormatVentana(2 * propuesta.*(f->real), 8, 2)));
    siguenTecleados("the powers typed at twice");
    ASSERT_NO_FATAL_FAILURE(GuardarYReabrir(o, guardado));
    siguenTecleados("saved and reopened");
    conFlujosTecleados += !tecleados.empty();
  }
  EXPECT_GE(caminos, 40) << "every panel and kind of the block's window";
  EXPECT_GE(rellenos, 100) << "every item of every list that refills";
  EXPECT_GE(tecleadas, 100) << "five powers of every kind with a power to type";
  EXPECT_GE(zonas, 40) << "the emitters' pumps of the heating and cooling panels";
  EXPECT_GE(devueltas, 20) << "every kind with a power to type, its powers typed back";
  EXPECT_GE(conFlujosTecleados, 20) << "every kind with a pump, its flows typed";
}

// ---------------------------------------------------------------------------
// A typed solar share is never dropped
// ---------------------------------------------------------------------------

bool EsSolar(const std::string& alimentacion) { return alimentacion.find("solar") != std::string::npos; }

// The shop with its split and without its hot-water system; the share typed
// on the solar-thermal tab of the systems window.
void TiendaConAporte(Obra& o, const Servicio& servicio, const std::string& tipo) {
  ASSERT_NO_FATAL_FAILURE(o.AbrirFixture("local_comercial.xml"));
  ASSERT_EQ(o.Activo().NumSistemasResidenciales(), 2);
  o.Activo().BorrarSistemaResidencial(1);
  o.Abrir();
  ASSERT_NO_FATAL_FAILURE(o.Crear(servicio, 1, tipo));
  ASSERT_EQ(o.Activo().NumSistemasResidenciales(), 2);
  ASSERT_EQ(o.Instalacion(2).Seleccion, tipo);
  ASSERT_NO_FATAL_FAILURE(o.Mostrar(2));
  ASSERT_FALSE(aporte_solar::TieneCaptadores(o.Activo().GetDatosGenerales()));
  ASSERT_TRUE(o.ventana->TabSheet3->TabVisible());
  ASSERT_TRUE(ElegirPagina(o.ventana->TabSheet3));
  ASSERT_NO_FATAL_FAILURE(o.Teclear("Editf", "60"));
  ASSERT_TRUE(ElegirPagina(o.ventana->TabSheet1));
  ASSERT_EQ(o.Activo().GetDatosGenerales().Aporte_solar_tanto_por_cien, 60.0f);
}

// The share stored, shown on the tab the window offers, no collectors left.
void ConAporte(Obra& o) {
  const DatosGenerales d = o.Activo().GetDatosGenerales();
  EXPECT_EQ(d.N_colec_term, 0) << "the feed left takes back the field it proposed";
  EXPECT_EQ(d.Aporte_solar_tanto_por_cien, 60.0f);
  EXPECT_EQ(aporte_solar::PorCienTecleado(d), 60.0f);
  EXPECT_TRUE(o.ventana->TabSheet3->TabVisible()) << "the tab of the share is offered";
  auto* f = o.ventana->Buscar<ui::TEdit>("Editf");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Text(), "60,0");
  EXPECT_FALSE(f->ReadOnly());
}

// Every hot-water kind the add-service group makes, every distribution of
// its panel and every solar feed of every feed list it shows: the share
// typed first, the feed tried and set back to the mains, then the run.
TEST(ComoLoConstruyeElCertificador, UnAporteSolarTecleadoPasaPorCadaAlimentacionYVuelve) {
  if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
  std::vector<Generador> generadores;
  {
    Obra o;
    ASSERT_NO_FATAL_FAILURE(o.AbrirFixture("local_comercial.xml"));
    generadores = GeneradoresDeLaVentana(o);
  }
  int idasYVueltas = 0;
  for (const Generador& g : generadores) {
    const std::string servicio = g.servicio->texto;
    if (g.tipologia != 1 || (servicio != "ACS" && servicio != "ACS+Calefaccion")) continue;
    SCOPED_TRACE(servicio + " " + g.tipo);
    Obra o;
    ASSERT_NO_FATAL_FAILURE(TiendaConAporte(o, *g.servicio, g.tipo));
    std::vector<std::string> distribuciones;
    for (const std::string& l : ListasOpcion()) {
      OpcionPanel op;
      if (l.rfind("RBTipoDistri", 0) == 0 && OpcionDe(servicio, l, op)) distribuciones.push_back(l);
    }
    for (const std::string& lista : distribuciones) {
      auto* caja = o.ventana->Buscar<ui::TComboBox>(lista);
      if (caja == nullptr || !caja->Showing()) continue;
      const std::string original = caja->Text();
      for (const std::string& distribucion : o.Items(lista)) {
        SCOPED_TRACE(lista + " " + distribucion);
        if (!o.ventana->Buscar<ui::TComboBox>(lista)->Showing()) continue;
        ASSERT_NO_FATAL_FAILURE(o.Elegir(lista, distribucion));
        for (const std::string& feed : ListasOpcion()) {
          OpcionPanel op;
          auto* f = o.ventana->Buscar<ui::TComboBox>(feed);
          if (feed.rfind("RGAlimentacion", 0) != 0 || !OpcionDe(servicio, feed, op) || f == nullptr || !f->Showing())
            continue;
          std::string red;
          for (const std::string& item : o.Items(feed))
            if (!EsSolar(item) && red.empty()) red = item;
          for (const std::string& item : o.Items(feed)) {
            if (!EsSolar(item)) continue;
            SCOPED_TRACE(feed + " " + item);
            ASSERT_NO_FATAL_FAILURE(o.Elegir(feed, item));
            EXPECT_GT(o.Activo().GetDatosGenerales().N_colec_term, 0) << "the solar feed proposes its field";
            EXPECT_EQ(o.Activo().GetDatosGenerales().Aporte_solar_tanto_por_cien, 60.0f) << "kept while unused";
            if (red.empty()) continue;
            ASSERT_NO_FATAL_FAILURE(o.Elegir(feed, red));
            ConAporte(o);
            ++idasYVueltas;
          }
        }
      }
      if (o.ventana->Buscar<ui::TComboBox>(lista)->Showing()) {
        ASSERT_NO_FATAL_FAILURE(o.Elegir(lista, original));
      }
      for (const std::string& feed : ListasOpcion()) {
        OpcionPanel op;
        auto* f = o.ventana->Buscar<ui::TComboBox>(feed);
        if (feed.rfind("RGAlimentacion", 0) != 0 || !OpcionDe(servicio, feed, op) || f == nullptr || !f->Showing())
          continue;
        for (const std::string& item : o.Items(feed))
          if (!EsSolar(item)) {
            ASSERT_NO_FATAL_FAILURE(o.Elegir(feed, item));
            break;
          }
      }
    }
    ConAporte(o);
    o.Certificar();
    // Without collectors, the heat the run books as the field's is the share's.
    const calculo* c = o.Activo().GetCalculo();
    ASSERT_NE(c, nullptr);
    double aporte = 0;
    for (std::size_t m = 1; m <= 12; ++m) aporte += c->Base().EnergiaCaptadaSolar[m];
    EXPECT_GT(aporte, 0.0) << "the run rates the typed share";
    EXPECT_EQ(o.Activo().GetDatosGenerales().Aporte_solar_tanto_por_cien, 60.0f);
  }
  EXPECT_GE(idasYVueltas, 30);
}

// ---------------------------------------------------------------------------
// A flat's own solar system, and a block's plant, sized on their own draw
// ---------------------------------------------------------------------------

// A new building of 100 m2 as one dwelling of a block of `viviendas`,
// with the default equipment for what its systems leave.
void PisoSinSistemas(Obra& o, int viviendas) {
  o.EdificioCorrecto();
  DatosGenerales d = o.Activo().GetDatosGenerales();
  d.Equipos_Defecto = "SI";
  d.PerfilUso = 2;
  d.NVBloqueF = static_cast<float>(viviendas);
  o.Activo().SetDatosGenerales(d);
  Ventilacion v = o.Activo().GetVentilacion();
  v.N_viviendas = {1, 0, 0, 0, 0, 0};
  o.Activo().SetVentilacion(v);
}

// Each way the panels feed a store from the field, as the lists offer it,
// once per service and typology: the kind, the distribution list and item,
// the feed list and its solar item that first offer it.
struct EsquemaSolar {
  Generador generador;
  std::string distribucion, itemDistribucion, alimentacion, itemAlimentacion;
};

std::vector<EsquemaSolar> EsquemasSolares(const std::vector<Generador>& generadores) {
  std::vector<EsquemaSolar> r;
  for (const Generador& g : generadores) {
    const std::string servicio = g.servicio->texto;
    if (servicio != "ACS" && servicio != "ACS+Calefaccion") continue;
    Obra o;
    PisoSinSistemas(o, 1);
    o.Abrir();
    o.Crear(*g.servicio, g.tipologia, g.tipo);
    if (o.Activo().NumSistemasResidenciales() != 1) continue;
    o.Mostrar(1);
    std::vector<std::pair<std::string, std::string>> distribuciones = {{"", ""}};
    for (const std::string& l : ListasOpcion()) {
      OpcionPanel op;
      auto* c = o.ventana->Buscar<ui::TComboBox>(l);
      if (l.rfind("RBTipoDistri", 0) == 0 && OpcionDe(servicio, l, op) && c != nullptr && c->Showing())
        for (const std::string& item : o.Items(l)) distribuciones.emplace_back(l, item);
    }
    for (const auto& [lista, item] : distribuciones) {
      if (!lista.empty()) {
        auto* c = o.ventana->Buscar<ui::TComboBox>(lista);
        if (c == nullptr || !c->Showing() || !ElegirItem(c, item)) continue;
      }
      for (const std::string& feed : ListasOpcion()) {
        OpcionPanel op;
        auto* f = o.ventana->Buscar<ui::TComboBox>(feed);
        if (feed.rfind("RGAlimentacion", 0) != 0 || !OpcionDe(servicio, feed, op) || f == nullptr || !f->Showing())
          continue;
        // One of each feed per service and typology: the field follows those.
        for (const std::string& solar : o.Items(feed)) {
          bool ya = false;
          for (const EsquemaSolar& x : r)
            ya = ya || (x.generador.servicio == g.servicio && x.generador.tipologia == g.tipologia &&
                        x.itemAlimentacion == solar);
          if (EsSolar(solar) && !ya) r.push_back({g, lista, item, feed, solar});
        }
      }
    }
  }
  return r;
}

// A dwelling of a block of 1, 25 and 100 dwellings with each solar scheme
// of each kind and typology, as the window proposes it: the field serves a
// dwelling's own system on its own draw and a central plant on the block's,
// and every such building certifies.
TEST(ComoLoConstruyeElCertificador, UnPisoDeUnBloqueConCadaEsquemaSolarPropuestoCertifica) {
  if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
  std::vector<Generador> generadores;
  {
    Obra o;
    ASSERT_NO_FATAL_FAILURE(PisoSinSistemas(o, 1));
    generadores = GeneradoresDeLaVentana(o);
  }
  const std::vector<EsquemaSolar> esquemas = EsquemasSolares(generadores);
  ASSERT_GE(esquemas.size(), 10u);
  for (int viviendas : {1, 25, 100})
    for (const EsquemaSolar& e : esquemas) {
      SCOPED_TRACE(std::to_string(viviendas) + " viviendas, " + e.generador.servicio->texto + " " +
                   TextoTipologia(e.generador.tipologia) + " " + e.generador.tipo + " " + e.itemDistribucion + " " +
                   e.itemAlimentacion);
      Obra o;
      ASSERT_NO_FATAL_FAILURE(PisoSinSistemas(o, viviendas));
      o.Abrir();
      ASSERT_NO_FATAL_FAILURE(o.Crear(*e.generador.servicio, e.generador.tipologia, e.generador.tipo));
      ASSERT_NO_FATAL_FAILURE(o.Mostrar(1));
      if (!e.distribucion.empty()) {
        ASSERT_NO_FATAL_FAILURE(o.Elegir(e.distribucion, e.itemDistribucion));
      }
      ASSERT_NO_FATAL_FAILURE(o.Elegir(e.alimentacion, e.itemAlimentacion));
      const DatosGenerales d = o.Activo().GetDatosGenerales();
      const double litros = resultados::LitrosACSDiaUsados(o.Activo());
      const bool central = o.Instalacion(1).TipoInstalacionesG == "Centralizada/Bloque";
      EXPECT_EQ(d.N_colec_term, std::max(1, static_cast<int>(litros * (central ? viviendas : 1) / 110)))
          << "110 litres a day per collector of the draw the field serves, one at least";
      EXPECT_EQ(o.Rechazos(), "");
      o.Certificar();
      for (const std::string& m : o.host.Textos()) EXPECT_EQ(m.find("Demasiados colectores"), std::string::npos) << m;
    }
}

// ---------------------------------------------------------------------------
// Pumps never follow the order systems were made in
// ---------------------------------------------------------------------------

// A scheme made in the window as the certifier makes it.
void HacerEsquema(Obra& o, const EsquemaSolar& e) {
  const int antes = o.Activo().NumSistemasResidenciales();
  ASSERT_NO_FATAL_FAILURE(o.Crear(*e.generador.servicio, e.generador.tipologia, e.generador.tipo));
  const int n = o.Activo().NumSistemasResidenciales();
  if (n == antes) return;  // the window does not let the two stand together
  ASSERT_NO_FATAL_FAILURE(o.Mostrar(n));
  if (!e.distribucion.empty()) {
    ASSERT_NO_FATAL_FAILURE(o.Elegir(e.distribucion, e.itemDistribucion));
  }
  ASSERT_NO_FATAL_FAILURE(o.Elegir(e.alimentacion, e.itemAlimentacion));
}

// The pumps of every installation (by its service, whatever its place in
// the list) and of the collector field, as a text.
std::string Bombas(Edificio& e) {
  std::vector<std::string> filas;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& sistema = *e.GetSistemaResidencial(s);
    Instalaciones& i = *sistema.GetInstalaciones(0);
    std::string f = sistema.GetTipoSistema() + " " + i.Seleccion + ":";
    for (const std::string& b : NombresBombas()) {
      const CamposBomba c = Bomba(i, b);
      f += " " + b + " " + rtl::FormatVentana(*c.caudal, 7, 1) + " " + rtl::FormatVentana(*c.salto, 5, 2) + " " +
           rtl::FormatVentana(*c.altura, 5, 2) + " " + rtl::FormatVentana(*c.rendimiento, 5, 2) + " " + *c.control;
    }
    filas.push_back(f);
  }
  std::sort(filas.begin(), filas.end());
  const DatosGenerales& d = e.ConsultarDatosGenerales();
  std::string t = "campo " + std::to_string(d.N_colec_term) + " " + rtl::FormatVentana(d.Caudal_Col_ST, 7, 1) + " " +
                  rtl::FormatVentana(d.PerdP_Col_ST, 5, 2) + " " + rtl::FormatVentana(d.Caudal_Dep_ST, 7, 1) + " " +
                  rtl::FormatVentana(d.PerdP_Dep_ST, 5, 2) + " " + rtl::FormatVentana(d.Caudal_Rec_ST, 7, 1) + " " +
                  rtl::FormatVentana(d.PerdP_Rec_ST, 5, 2);
  for (const std::string& f : filas) t += "\n" + f;
  return t;
}

// Every pair of solar-fed schemes the window lets stand together in a
// house, made in both orders: the same pumps are stored and the run books
// the same pump energy to each service.
TEST(ComoLoConstruyeElCertificador, DosSistemasSolaresEnCualquierOrdenTienenLasMismasBombas) {
  if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
  std::vector<Generador> generadores;
  {
    Obra o;
    o.EdificioCorrecto();
    generadores = GeneradoresDeLaVentana(o);
  }
  const std::vector<EsquemaSolar> esquemas = EsquemasSolares(generadores);
  int pares = 0;
  for (std::size_t a = 0; a < esquemas.size(); ++a)
    for (std::size_t b = a + 1; b < esquemas.size(); ++b) {
      const EsquemaSolar& x = esquemas[a];
      const EsquemaSolar& y = esquemas[b];
      SCOPED_TRACE(std::string(x.generador.servicio->texto) + " " + x.generador.tipo + " " + x.itemAlimentacion +
                   " / " + y.generador.servicio->texto + " " + y.generador.tipo + " " + y.itemAlimentacion);
      struct Orden {
        std::string bombas;
        double acs = 0, calefaccion = 0;
        int sistemas = 0;
      };
      const auto hacer = [&](const EsquemaSolar& primero, const EsquemaSolar& segundo) {
        Orden r;
        Obra o;
        o.EdificioCorrecto();
        DatosGenerales d = o.Activo().GetDatosGenerales();
        d.Equipos_Defecto = "SI";
        o.Activo().SetDatosGenerales(d);
        o.Abrir();
        HacerEsquema(o, primero);
        HacerEsquema(o, segundo);
        r.sistemas = o.Activo().NumSistemasResidenciales();
        if (r.sistemas < 2) return r;
        r.bombas = Bombas(o.Activo());
        EXPECT_EQ(o.Rechazos(), "");
        const BaseCalculo k = o.Certificar();
        r.acs = Anual(k.ElecBombasACS);
        r.calefaccion = Anual(k.ElecBombasCalefaccion);
        return r;
      };
      const Orden uno = hacer(x, y);
      const Orden otro = hacer(y, x);
      ASSERT_EQ(uno.sistemas, otro.sistemas);
      if (uno.sistemas < 2) continue;
      ++pares;
      EXPECT_EQ(uno.bombas, otro.bombas);
      EXPECT_NEAR(uno.acs, otro.acs, 1e-4 * std::max(1.0, uno.acs));
      EXPECT_NEAR(uno.calefaccion, otro.calefaccion, 1e-4 * std::max(1.0, uno.calefaccion));
    }
  EXPECT_GE(pares, 30) << "every two of the house's solar schemes";
}

// ---------------------------------------------------------------------------
// The wizard's tertiary building has its fans on the design flow
// ---------------------------------------------------------------------------

// Types into an edit of the main window and leaves it.
void TeclearPrincipal(ui::TEdit* e, const std::string& texto) {
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(Escribir(e, texto)) << e->Name() << " " << e->Text();
  Salir(e);
}

// "Nuevo", a new building of use `uso` in Valencia, and the quick building
// generator's box filled for a shop of 400 m2 and 1 400 m3 and accepted.
void TerciarioDelAsistente(Obra& o, const std::string& uso) {
  TForm1& f = *o.form;
  f.Show();
  ASSERT_TRUE(Pulsar(f.SBNuevo));
  f.PageControl1->SetActivePage(f.TSTituloAutor);
  if (f.PageControl3->ActivePage() != f.TabSheet5) {
    ASSERT_TRUE(ElegirPagina(f.TabSheet5));
  }
  ASSERT_TRUE(ElegirItem(f.CBTipo_certificado, "ObraNuevaConstruccion"));
  o.host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(ElegirItem(f.CBUso, uso));
  ASSERT_TRUE(ElegirPagina(f.TabSheet2));
  ASSERT_TRUE(ElegirItem(f.CBProvinciaxml, "Valencia/València"));
  ASSERT_TRUE(ElegirItem(f.CBCiudadxml, "Valencia"));
  ASSERT_TRUE(ElegirPagina(f.TabSheet5));
  ASSERT_TRUE(Pulsar(f.SpeedButton16));
  ASSERT_TRUE(f.GBMagico->Visible());
  for (auto [campo, texto] : std::vector<std::pair<ui::TEdit*, const char*>>{{f.EVAcond_2, "1400"},
                                                                             {f.ESAcond_2, "400"},
                                                                             {f.AMURO[0], "80"},
                                                                             {f.AMURO[1], "60"},
                                                                             {f.AMURO[3], "80"},
                                                                             {f.AMURO[5], "60"},
                                                                             {f.ENHUECO[0][3], "4"},
                                                                             {f.ACUBIERTAH1_2, "400"},
                                                                             {f.ASUELOTE1_2, "400"}})
    ASSERT_NO_FATAL_FAILURE(TeclearPrincipal(campo, texto));
  o.host.Limpiar();
  o.host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Pulsar(f.BitBtnBaseDatos));
  ASSERT_FALSE(f.GBMagico->Visible()) << o.Mensajes();
  o.host.Limpiar();
  ASSERT_GE(o.Activo().GetDatosGenerales().PerfilUso, 3);
}

// The fan curves of the two controls, by the percentage of the flow moved
// (below 30 % as at 30 %).
double CurvaVentilador(double porcentaje, const std::string& control) {
  if (porcentaje == 0) return 0;
  const double x = porcentaje >= 30 ? porcentaje * 0.01 : 0.3;
  if (control == "Variador de frecuencia") return 3.5417 * x * x * x - 5.125 * x * x + 3.0333 * x - 0.45;
  if (control == "Control por compuertas") return 0.8333 * x * x * x - 2.5 * x * x + 2.5667 * x + 0.1;
  return 0;
}

// Each tertiary use, the wizard's building, each unit kind of the
// ventilation panel. The air-handling units that treat the outdoor air have
// their fans sized on the building's design flow (its volume times its air
// changes; 1 300 W per m3/s feeding the terminal units, 1 650 W ventilating
// on their own, without recovery), and the run's hourly fan load is that
// power at the share of the design flow the hour moves; fans at each
// terminal unit move the hour's outdoor air against their pressure drop;
// a supply unit's fans (2 000 W per m3/s) move its own supply flow.
TEST(ComoLoConstruyeElCertificador, ElTerciarioDelAsistenteTieneLosVentiladoresEnElCaudalDeDiseno) {
  if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
  std::vector<std::string> usos;
  {
    Obra o;
    // One of each schedule length: the fans' sizing does not follow the loads.
    for (int i = 3; i < o.form->CBUso->Items->Count(); ++i)
      if (o.form->CBUso->Items->Get(i).find("Media") != std::string::npos) usos.push_back(o.form->CBUso->Items->Get(i));
  }
  ASSERT_GE(usos.size(), 4u);
  struct Clase {
    int caudalMovido, primario;
    const char* manejo;
    float porM3s;  // W per m3/s of the flow the fans move, without recovery
  };
  const Clase kClases[] = {{0, -1, "TomaUT", 0},
                           {1, 0, "UTAprimario_a_unid_terminales", 1300},
                           {1, 1, "UTAprimario_Ventilacion_indep.", 1650},
                           {2, -1, "UTA", 2000}};
  int horas = 0, deDiseno = 0;
  for (const std::string& uso : usos) {
    for (const Clase& k : kClases) {
      SCOPED_TRACE(uso + " " + k.manejo);
      Obra o;
      ASSERT_NO_FATAL_FAILURE(TerciarioDelAsistente(o, uso));
      TTEquipos& v = o.Abrir();
      if (v.RGCaudalMovido->ItemIndex() != k.caudalMovido) {
        ASSERT_TRUE(ElegirItem(v.RGCaudalMovido, k.caudalMovido));
      }
      if (k.primario >= 0) {
        ASSERT_TRUE(v.GBUTAPrimario->Visible());
        ASSERT_TRUE(ElegirItem(v.GBUTAPrimario, k.primario));
      }
      const DatosGenerales d = o.Activo().GetDatosGenerales();
      ASSERT_EQ(d.ManejoVentilacion, k.manejo);
      ASSERT_EQ(d.Recuperador, "No");
      const double diseno = static_cast<double>(o.Activo().GetRecinto(0)->Volumen_total_m3) *
                            o.Activo().GetVentilacion().nrenovventilacion;
      ASSERT_GT(diseno, 100.0);
      ASSERT_GT(std::fabs(d.Ventilacion - diseno), 0.1 * diseno) << "the flow the building held before differs";
      EXPECT_EQ(v.EditVexterior->Text(), rtl::FormatVentana(static_cast<float>(diseno), 5, 1));
      const bool uta = std::string(k.manejo) == "UTA";
      const double movido = uta ? d.CaudalUTA : diseno;
      const double potencia = movido * k.porM3s / 3600;
      if (k.porM3s > 0) {
        EXPECT_NEAR(d.WRecuperador, potencia, 0.01) << "the fans on the flow of " << movido << " m3/h";
      }
      o.Certificar();
      Recinto& z = *o.Activo().GetRecinto(0);
      double aMano = 0, motor = 0;
      for (std::size_t h = 1; h <= 8760; ++h) {
        const double cae = z.CaudalAireExterior[h];
        if (k.porM3s == 0)
          aMano += cae / 3600 * d.PerdPresionToma / d.RendVentToma;
        else if (uta)
          aMano += potencia * CurvaVentilador(z.CaudalAireUTA[h] * 100 / movido, d.ControlVent);
        else
          aMano += potencia * CurvaVentilador(cae * 100 / diseno, d.ControlVent);
        motor += z.ConsumoVentilacion[h];
        horas += cae > 0;
      }
      ASSERT_GT(aMano, 100.0);
      EXPECT_NEAR(motor, aMano, 1e-3 * aMano) << "the fans' load at the share of the flow they are sized on";
      deDiseno += !uta;
    }
  }
  EXPECT_GT(horas, 1000);
  EXPECT_GE(deDiseno, 12);
}

// ---------------------------------------------------------------------------
// A central plant follows the dwellings typed after it
// ---------------------------------------------------------------------------

// The central plant of kind `g` made in the systems window of a dwelling of
// a block of `antes` dwellings, its boiler power typed at twice the proposal
// when `tecleada`; then the block's dwellings typed as `despues` on the
// "Global" page, every window opened from the main window's tabs.
void CentralAntesDeLasViviendas(Obra& o, const EsquemaSolar& e, int antes, int despues, bool tecleada) {
  ASSERT_NO_FATAL_FAILURE(PisoSinSistemas(o, antes));
  RegistrarVentanaRuteada(VentanaRuteada::DefEdificio, [] { return std::make_unique<TDefEdificio>(); });
  RegistrarVentanaRuteada(VentanaRuteada::TEquipos, [] { return std::make_unique<TTEquipos>(); });
  o.form->Show();
  ui::prueba::AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    o.ventana.reset(dynamic_cast<TTEquipos*>(&f));
    HacerEsquema(o, e);
    if (tecleada)
      for (const FilaGuardado& fila : FilasGuardado(e.generador.servicio->texto))
        if (fila.real == &Instalaciones::QcalorCaldera1)
          if (auto* x = o.ventana->Buscar<ui::TEdit>(fila.control); x != nullptr && x->Showing())
            o.Teclear(fila.control, rtl::FormatVentana(2 * o.Instalacion(1).QcalorCaldera1, 6, 2));
    (void)o.ventana.release();
    ASSERT_TRUE(ElegirPagina(dynamic_cast<TTEquipos&>(f).TSGlobales));
  });
  modal.Luego("DefEdificio", [&](ui::TForm& f) {
    auto& g = dynamic_cast<TDefEdificio&>(f);
    ASSERT_TRUE(g.ENVBloque->Visible());
    ASSERT_NO_FATAL_FAILURE(TeclearPrincipal(g.ENVBloque, std::to_string(despues)));
    ASSERT_TRUE(ElegirPagina(g.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(o.form->TSEquipos));
  EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos", "DefEdificio"}));
  ASSERT_EQ(o.Activo().GetDatosGenerales().NVBloqueF, static_cast<float>(despues));
}

// Each central plant the panels make for a dwelling of a block, each solar
// feed, proposed for one dwelling and followed by 25 and 100 dwellings typed
// on "Global": the plant, its pumps and its field are those the window
// proposes with the dwellings typed first, and it certifies. A boiler power
// typed before stays as typed; what hangs on it (its pumps) follows it.
TEST(ComoLoConstruyeElCertificador, UnaCentralPropuestaAntesDeLasViviendasSigueASuDemanda) {
  if (!HayDatos()) GTEST_SKIP() << "Faltan las tablas y los proyectos de prueba";
  std::vector<Generador> generadores;
  {
    Obra o;
    ASSERT_NO_FATAL_FAILURE(PisoSinSistemas(o, 1));
    generadores = GeneradoresDeLaVentana(o);
  }
  std::vector<EsquemaSolar> centrales;
  for (const EsquemaSolar& e : EsquemasSolares(generadores))
    if (e.generador.tipologia == 0) centrales.push_back(e);
  ASSERT_GE(centrales.size(), 4u);
  for (int viviendas : {25, 100})
    for (const EsquemaSolar& e : centrales) {
      SCOPED_TRACE(std::to_string(viviendas) + " viviendas, " + e.generador.servicio->texto + " " +
                   e.generador.tipo + " " + e.itemDistribucion + " " + e.itemAlimentacion);
      Obra primero;
      ASSERT_NO_FATAL_FAILURE(PisoSinSistemas(primero, viviendas));
      primero.Abrir();
      ASSERT_NO_FATAL_FAILURE(HacerEsquema(primero, e));
      ASSERT_EQ(primero.Activo().NumSistemasResidenciales(), 1);
      const Instalaciones propuesta = primero.Instalacion(1);
      const DatosGenerales campo = primero.Activo().GetDatosGenerales();

      Obra despues;
      ASSERT_NO_FATAL_FAILURE(CentralAntesDeLasViviendas(despues, e, 1, viviendas, false));
      EXPECT_EQ(CamposDistintos(despues.Instalacion(1), propuesta), std::vector<std::string>{});
      const DatosGenerales d = despues.Activo().GetDatosGenerales();
      EXPECT_EQ(d.N_colec_term, campo.N_colec_term);
      EXPECT_EQ(d.Volumen_Dep_ST, campo.Volumen_Dep_ST);
      EXPECT_EQ(d.Caudal_Col_ST, campo.Caudal_Col_ST);
      EXPECT_EQ(d.UA_Dep_ST, campo.UA_Dep_ST);
      EXPECT_EQ(despues.Rechazos(), "");
      despues.Certificar();

      Obra tecleada;
      ASSERT_NO_FATAL_FAILURE(CentralAntesDeLasViviendas(tecleada, e, 1, viviendas, true));
      const Instalaciones& t = tecleada.Instalacion(1);
      EXPECT_EQ(t.Volumen, propuesta.Volumen) << "the store follows the dwellings";
      EXPECT_NE(t.QcalorCaldera1, propuesta.QcalorCaldera1) << "the typed power stays";
      EXPECT_EQ(tecleada.Rechazos(), "");
    }
}

}  // namespace
}  // namespace equipos::prueba
