// The same hot-water systems made in any order give the same figures: the
// demand, what each system delivers, the solar heat it receives, what it
// leaves uncovered, the fuel of every carrier and the letters. The schemes
// are the systems window's own: for every generator kind the "ACS" panel
// offers an individual installation, its first scheme fed from the mains
// and its first fed by the building's solar field, as "Crear instalación"
// sizes them.
//
// Every pair in both orders: a building holds every scheme, made in one
// order and in the reverse one, so that each pair of its systems stands in
// both orders (on the road's shop, one unit each; on its block, each scheme
// on a dwelling type, and again on the other type). Every triple of the
// solar-fed schemes in its six orders: the shop holds all of them, made in a
// set of orders in which each triple stands in all six.
//
// Every scheme of the combined hot-water and heating panel, on the mains and
// on each solar feed, beside every hot-water scheme: the shop holds all of
// them, made in one order and in the reverse one, their pumps compared
// circuit by circuit; and the shop's split for cooling only beside a
// combined boiler (or heat pump) and a water heater both on the solar
// field, through the installations pass and through whole certifications.
//
// The thermal pass does not depend on the hot-water systems: each building
// runs it once, and every order runs the installations pass alone on it
// (the second test shows that gives what the whole run gives).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_ofertas.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/instalaciones/tests/propuestas_acs.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"

namespace {

using instal::EsquemaPanelACS;
using propuestas_acs::QuitarACS;

constexpr const char* kRed = "Alimentación agua red";

using propuestas_acs::kBloque;
using propuestas_acs::kLocal;
using propuestas_acs::Proyecto;

bool Solar(const EsquemaPanelACS& e) { return !e.alimentacion.empty() && e.alimentacion != kRed; }

// For every kind the panel offers, in its order, its first scheme without a
// solar feed and its first with one.
std::vector<EsquemaPanelACS> Esquemas(int perfilUso) {
  std::vector<EsquemaPanelACS> r;
  const std::vector<EsquemaPanelACS> todos = instal::EsquemasPanelACS("Individual/Vivienda", perfilUso);
  std::vector<std::string> tipos;
  for (const EsquemaPanelACS& e : todos)
    if (std::find(tipos.begin(), tipos.end(), e.seleccion) == tipos.end()) tipos.push_back(e.seleccion);
  for (const std::string& t : tipos)
    for (const bool solar : {false, true})
      for (const EsquemaPanelACS& e : todos)
        if (e.seleccion == t && Solar(e) == solar) {
          r.push_back(e);
          break;
        }
  return r;
}

std::string Nombre(std::size_t i, const EsquemaPanelACS& e) {
  return std::to_string(i + 1) + " " + e.seleccion + (e.distribucion.empty() ? "" : ", " + e.distribucion) +
         (e.alimentacion.empty() ? "" : ", " + e.alimentacion);
}

// One system of a set: its scheme, the dwelling type and units of its one
// installation, and its service ("ACS", or "ACS+Calefaccion" for a scheme
// of the combined panel).
struct Sistema {
  std::string nombre;
  const EsquemaPanelACS* esquema;
  int tipo = 0, unidades = 1;
  const char* servicio = "ACS";
};

// The scheme's installation as "Crear instalación" proposes it, with the
// distribution and feed stored where the panel's boxes store them; a
// combined one sized for the building's heating at 50 W/m2 as well.
Instalaciones Instalacion(const Sistema& s, const Edificio& ed) {
  const bool bloque = ed.GetDatosGenerales().PerfilUso == 1;
  const Ventilacion v = ed.GetVentilacion();
  const float area = ed.GetRecinto(0)->Suelo_habitable_m2;
  const bool combinado = std::string(s.servicio) != "ACS";
  return propuestas_acs::InstalacionDelPanel(*s.esquema, s.servicio, false, resultados::LitrosACSDiaUsados(ed), area,
                                             bloque ? v.NumeroViviendas() : 1, s.tipo, s.unidades,
                                             combinado ? 0.05f * area : 0.0f, v.N_cuartos_de_banyo[0]);
}

// The figures an order must not change (kWh, and the letters).
struct Cifras {
  std::map<std::string, double> valores;
  std::map<std::string, std::string> letras;
};

void CompararCifras(const Cifras& a, const Cifras& b, const std::string& traza) {
  ASSERT_EQ(a.valores.size(), b.valores.size()) << traza;
  for (const auto& [clave, v] : a.valores) {
    const double w = b.valores.at(clave);
    // Sums made in another order of the installations: single precision.
    EXPECT_NEAR(v, w, 2e-5 * std::max(std::fabs(v), 1.0) + 1e-3) << traza << ": " << clave;
  }
  EXPECT_EQ(a.letras, b.letras) << traza;
}

// Orders of n systems in which every triple stands in each of its six
// orders: the first order, then, from a fixed sequence of shuffles, each
// that shows the most triple orders not yet shown, until none is left.
std::vector<std::vector<std::size_t>> OrdenesDeTernas(std::size_t n) {
  std::vector<std::size_t> base(n);
  for (std::size_t i = 0; i < n; ++i) base[i] = i;
  std::set<std::array<std::size_t, 3>> faltan;
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b)
      for (std::size_t c = 0; c < n; ++c)
        if (a != b && b != c && a != c) faltan.insert({a, b, c});
  auto muestra = [&](const std::vector<std::size_t>& o) {
    std::set<std::array<std::size_t, 3>> r;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j)
        for (std::size_t k = j + 1; k < n; ++k) r.insert({o[i], o[j], o[k]});
    return r;
  };
  std::vector<std::vector<std::size_t>> ordenes = {base};
  for (const auto& t : muestra(base)) faltan.erase(t);
  std::mt19937 azar(127);
  while (!faltan.empty()) {
    std::vector<std::size_t> mejor;
    std::size_t nuevas = 0;
    for (int intento = 0; intento < 200; ++intento) {
      std::vector<std::size_t> o = base;
      std::shuffle(o.begin(), o.end(), azar);
      std::size_t c = 0;
      for (const auto& t : muestra(o)) c += faltan.count(t);
      if (c > nuevas) nuevas = c, mejor = o;
    }
    for (const auto& t : muestra(mejor)) faltan.erase(t);
    ordenes.push_back(mejor);
  }
  return ordenes;
}

std::vector<Sistema> Ordenados(const std::vector<Sistema>& s, const std::vector<std::size_t>& orden) {
  std::vector<Sistema> r;
  for (std::size_t i : orden) r.push_back(s[i]);
  return r;
}

class ACSEnCualquierOrden : public prueba::ProyectosDelRecorrido {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(CopiarDatos({kLocal.clima, kBloque.clima})); }

  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }

  // The project without its hot-water systems, with the solar field the
  // window proposes and the default equipment, run once whole, its thermal
  // pass kept.
  void Preparar(const Proyecto& p) {
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(p.fichero));
    Edificio& ed = Viejo();
    QuitarACS(ed);
    DatosGenerales d = ed.GetDatosGenerales();
    propuestas_acs::CampoSolar(d, resultados::LitrosACSDiaUsados(ed));
    d.Equipos_Defecto = "SI";
    ed.SetDatosGenerales(d);
    ed.GetCalculo()->ConservarPasoTermico = true;
    host.Limpiar();
    ASSERT_TRUE(ed.GetCalculo()->Calcular(nullptr, "Todo")) << ::testing::PrintToString(host.Textos());
  }

  void Poner(const std::vector<Sistema>& sistemas) {
    Edificio& ed = Viejo();
    QuitarACS(ed);
    const float area = ed.GetRecinto(0)->Suelo_habitable_m2;
    for (const Sistema& s : sistemas) {
      const bool combinado = std::string(s.servicio) != "ACS";
      auto* sis = new SistemaResidencial(s.nombre, area, combinado ? area : 0, 0, s.servicio);
      sis->AnadirInstalaciones(Instalacion(s, ed));
      ed.AnadirSistemaResidencial(sis);
    }
  }

  Cifras Leer() {
    Edificio& ed = Viejo();
    calculo& c = *ed.GetCalculo();
    Cifras r;
    const BaseCalculo& b = c.Base();
    r.valores["demanda"] = b.DemandaAnualACS;
    r.valores["cubierta"] = b.EnergiaCubiertaACS;
    r.valores["no cubierta"] = b.NoCubiertaAnualACS;
    const DatosGenerales& d = ed.GetDatosGenerales();
    r.valores["bombas solares"] = static_cast<double>(d.WBombRECST) + d.WBombCAPST + d.WBombDEPST;
    for (int s = 0; s < ed.NumSistemasResidenciales(); ++s) {
      SistemaResidencial& sis = *ed.GetSistemaResidencial(s);
      if (!instal::ConACS(instal::ServicioDe(sis.GetTipoSistema()))) continue;
      Instalaciones& i = *sis.GetInstalaciones(0);
      const std::string n = sis.GetNombre() + " ";
      r.valores[n + "entregado"] = static_cast<double>(instal::ProduccionACS(i)) + instal::ProduccionACS2(i);
      r.valores[n + "combustible"] = static_cast<double>(instal::ConsumoACS(i)) + instal::ConsumoACS2(i);
      r.valores[n + "solar"] = i.SolarACS;
      r.valores[n + "depositos"] = i.CalorDepositosACS;
      r.valores[n + "perdidas"] = instal::PerdidaACS(i);
      r.valores[n + "carga"] = c.CoberturaSistemas().at(static_cast<std::size_t>(s)).carga[0];
      r.valores[n + "no cubierta"] = c.CoberturaSistemas().at(static_cast<std::size_t>(s)).noCubierta[0];
      // Its pumps, circuit by circuit, and the heating a combined one gives.
      const std::pair<const char*, float Instalaciones::*> bombas[] = {
          {"GEN1", &Instalaciones::ConsumoBombaGEN1}, {"GEN2", &Instalaciones::ConsumoBombaGEN2},
          {"DEP", &Instalaciones::ConsumoBombaDEP},   {"INT", &Instalaciones::ConsumoBombaINT},
          {"RET", &Instalaciones::ConsumoBombaRET},   {"SBZ", &Instalaciones::ConsumoBombaSBZ}};
      for (const auto& [circuito, campo] : bombas) r.valores[n + "bomba " + circuito] = i.*campo;
      r.valores[n + "calefacción"] =
          static_cast<double>(instal::ProduccionCalefaccion(i)) + instal::ProduccionCalefaccion2(i);
      r.valores[n + "combustible de calefacción"] =
          static_cast<double>(instal::ConsumoCalefaccion(i)) + instal::ConsumoCalefaccion2(i);
    }
    const std::pair<const char*, const BaseCalculo::RegistroMensual*> portadores[] = {
        {"electricidad", &b.ElecEquiposACS}, {"gas natural", &b.GasNaturalACS}, {"gasóleo", &b.GasoleoACS},
        {"GLP", &b.GLPACS}, {"bombas", &b.ElecBombasACS}, {"defecto", &b.DefectoACS},
        {"energía final", &b.EFinalACS}, {"emisiones", &b.EmisionesACS},
        {"bombas de calefacción", &b.ElecBombasCalefaccion}, {"energía final de calefacción", &b.EFinalCalefaccion}};
    for (const auto& [nombre, registro] : portadores) {
      double suma = 0;
      for (std::size_t m = 1; m <= 12; ++m) suma += (*registro)[m];
      r.valores[nombre] = suma;
    }
    r.letras = {{"emisiones ACS", b.LetraEmisionesACS}, {"energía primaria ACS", b.LetraEPriNoRACS},
                {"emisiones", b.LetraEmisionesTotales}, {"energía primaria", b.LetraEPriNoRTotales}};
    return r;
  }

  // The installations pass alone for the systems in this order, rated.
  Cifras Correr(const std::vector<Sistema>& sistemas) {
    Poner(sistemas);
    calculo& c = *Viejo().GetCalculo();
    c.SimularInstalaciones();
    c.AjusteBalance = c.FactorAjusteBalance();
    c.CalificarVariante();
    return Leer();
  }

  // A whole certification of the systems in this order.
  Cifras Certificar(const std::vector<Sistema>& sistemas) {
    Poner(sistemas);
    Viejo().InvalidarResultados();
    host.Limpiar();
    EXPECT_TRUE(Viejo().GetCalculo()->Calcular(nullptr, "Todo")) << ::testing::PrintToString(host.Textos());
    return Leer();
  }

  // The systems made in this order and in the reverse one give the same.
  void EnOrdenYAlReves(std::vector<Sistema> sistemas) {
    const Cifras adelante = Correr(sistemas);
    ASSERT_GT(adelante.valores.at("demanda"), 0.0);
    std::reverse(sistemas.begin(), sistemas.end());
    ASSERT_NO_FATAL_FAILURE(CompararCifras(adelante, Correr(sistemas), "al revés"));
  }
};

// The schemes the test draws from the window's lists: every kind, with and
// without solar feed.
TEST_F(ACSEnCualquierOrden, LosEsquemasSonLosDeLaVentana) {
  const std::vector<EsquemaPanelACS> e = Esquemas(6);
  std::vector<std::string> tipos, solares;
  for (const EsquemaPanelACS& x : e) {
    tipos.push_back(x.seleccion);
    if (Solar(x)) solares.push_back(x.seleccion);
  }
  for (const char* t : {"1 Calentador", "1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera",
                        "1 BC aire-agua dedicada", "1 Termo electrico", "1 Interacumulador electrico"}) {
    EXPECT_NE(std::find(tipos.begin(), tipos.end(), t), tipos.end()) << t;
    EXPECT_NE(std::find(solares.begin(), solares.end(), t), solares.end()) << t;
  }
  // The interacumulador has only solar feeds: 7 kinds, 13 schemes.
  EXPECT_EQ(e.size(), 13u);
}

// The installations pass alone gives what the whole run of the same systems
// gives, so that the orders below are compared as runs.
TEST_F(ACSEnCualquierOrden, ElPasoDeInstalacionesSoloEsLaEjecucion) {
  ASSERT_NO_FATAL_FAILURE(Preparar(kLocal));
  const std::vector<EsquemaPanelACS> e = Esquemas(Viejo().GetDatosGenerales().PerfilUso);
  ASSERT_GE(e.size(), 4u);
  const std::vector<Sistema> sistemas = {{"A", &e[1]}, {"B", &e[3]}};
  const Cifras solo = Correr(sistemas);
  Poner(sistemas);
  Viejo().InvalidarResultados();
  ASSERT_TRUE(Viejo().GetCalculo()->Calcular(nullptr, "Todo")) << ::testing::PrintToString(host.Textos());
  ASSERT_NO_FATAL_FAILURE(CompararCifras(solo, Leer(), "ejecución entera"));
}

// Each pair of systems of the building stands in both orders.
TEST_F(ACSEnCualquierOrden, CadaParEnAmbosOrdenesEnElLocal) {
  ASSERT_NO_FATAL_FAILURE(Preparar(kLocal));
  const std::vector<EsquemaPanelACS> e = Esquemas(Viejo().GetDatosGenerales().PerfilUso);
  std::vector<Sistema> sistemas;
  for (std::size_t i = 0; i < e.size(); ++i) sistemas.push_back({Nombre(i, e[i]), &e[i]});
  ASSERT_NO_FATAL_FAILURE(EnOrdenYAlReves(sistemas));
}

// The block's two dwelling types (A, 10 dwellings; B, 5): the schemes on the
// types by turns, and again with the types swapped, so that every pair of
// schemes stands on different types (and on one type's units) in both orders.
TEST_F(ACSEnCualquierOrden, CadaParEnAmbosOrdenesEnElBloque) {
  ASSERT_NO_FATAL_FAILURE(Preparar(kBloque));
  const Ventilacion v = Viejo().GetVentilacion();
  ASSERT_EQ(v.N_viviendas[0], 10);
  ASSERT_EQ(v.N_viviendas[1], 5);
  const std::vector<EsquemaPanelACS> e = Esquemas(Viejo().GetDatosGenerales().PerfilUso);
  for (int turno = 0; turno < 2; ++turno) {
    std::vector<Sistema> sistemas;
    for (std::size_t i = 0; i < e.size(); ++i) {
      const int tipo = static_cast<int>((i + turno) % 2);
      sistemas.push_back({std::string(tipo == 0 ? "A " : "B ") + Nombre(i, e[i]), &e[i], tipo, 1});
    }
    ASSERT_NO_FATAL_FAILURE(EnOrdenYAlReves(sistemas));
  }
}

// Each triple of the solar-fed systems stands in its six orders.
TEST_F(ACSEnCualquierOrden, CadaTernaEnSusSeisOrdenes) {
  ASSERT_NO_FATAL_FAILURE(Preparar(kLocal));
  const std::vector<EsquemaPanelACS> todos = Esquemas(Viejo().GetDatosGenerales().PerfilUso);
  std::vector<Sistema> sistemas;
  for (std::size_t i = 0; i < todos.size(); ++i)
    if (Solar(todos[i])) sistemas.push_back({Nombre(i, todos[i]), &todos[i]});
  ASSERT_EQ(sistemas.size(), 7u);
  const std::vector<std::vector<std::size_t>> ordenes = OrdenesDeTernas(sistemas.size());
  // Checked here: every triple in every order.
  const std::size_t n = sistemas.size();
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b)
      for (std::size_t c = 0; c < n; ++c) {
        if (a == b || b == c || a == c) continue;
        bool visto = false;
        for (const std::vector<std::size_t>& o : ordenes) {
          auto pos = [&](std::size_t x) { return std::find(o.begin(), o.end(), x) - o.begin(); };
          visto = visto || (pos(a) < pos(b) && pos(b) < pos(c));
        }
        ASSERT_TRUE(visto) << a << " " << b << " " << c;
      }
  const Cifras primero = Correr(Ordenados(sistemas, ordenes.front()));
  ASSERT_GT(primero.valores.at("demanda"), 0.0);
  for (std::size_t k = 1; k < ordenes.size(); ++k) {
    std::string traza;
    for (std::size_t x : ordenes[k]) traza += std::to_string(x) + " ";
    ASSERT_NO_FATAL_FAILURE(CompararCifras(primero, Correr(Ordenados(sistemas, ordenes[k])), "orden " + traza));
  }
}

// Every scheme of the combined hot-water and heating panel, with each feed
// it offers, beside every hot-water scheme of the "ACS" panel: the shop
// holds all of them, made in one order and in the reverse one, so that each
// combined system stands before and after each other system. The pumps of
// every circuit are the same in both orders.
TEST_F(ACSEnCualquierOrden, CadaCombinadoJuntoACadaEsquemaEnAmbosOrdenes) {
  ASSERT_NO_FATAL_FAILURE(Preparar(kLocal));
  const int perfil = Viejo().GetDatosGenerales().PerfilUso;
  const std::vector<EsquemaPanelACS> acs = Esquemas(perfil);
  const std::vector<EsquemaPanelACS> combinados = instal::EsquemasPanelMixto("Individual/Vivienda", perfil);
  // Every combined kind, on the mains and on each solar feed.
  ASSERT_EQ(combinados.size(), 21u);
  std::vector<Sistema> sistemas;
  for (std::size_t k = 0; k < combinados.size(); ++k)
    sistemas.push_back({"C " + Nombre(k, combinados[k]), &combinados[k], 0, 1, "ACS+Calefaccion"});
  for (std::size_t i = 0; i < acs.size(); ++i) sistemas.push_back({Nombre(i, acs[i]), &acs[i]});
  ASSERT_NO_FATAL_FAILURE(EnOrdenYAlReves(sistemas));
}

// The shop's split for cooling only, beside a combined boiler (or heat
// pump) that heats the shop and an electric water heater (or a water
// heater), both fed by the solar field through its exchanger, in both
// orders.
TEST_F(ACSEnCualquierOrden, CalderaCombinadaYTermoSolaresEnAmbosOrdenes) {
  ASSERT_NO_FATAL_FAILURE(Preparar(kLocal));
  SistemaResidencial& split = *Viejo().GetSistemaResidencial(0);
  ASSERT_EQ(split.GetInstalaciones(0)->Seleccion, "Equipo Split");
  split.SetTipoSistema("Refrigeracion");
  split.SetSupCalefaccion(0);
  const int perfil = Viejo().GetDatosGenerales().PerfilUso;
  const std::vector<EsquemaPanelACS> acs = instal::EsquemasPanelACS("Individual/Vivienda", perfil);
  const std::vector<EsquemaPanelACS> combinados = instal::EsquemasPanelMixto("Individual/Vivienda", perfil);
  const char* kSolar = "Directo solar intercambiador";
  const auto buscar = [&](const std::vector<EsquemaPanelACS>& lista, const char* seleccion) {
    for (const EsquemaPanelACS& e : lista)
      if (e.seleccion == seleccion && e.alimentacion == kSolar) return &e;
    return static_cast<const EsquemaPanelACS*>(nullptr);
  };
  for (const char* junto : {"1 Termo electrico", "1 Calentador"}) {
    for (const char* combinado : {"1 Caldera", "1 BC aire-agua"}) {
      SCOPED_TRACE(std::string(combinado) + " y " + junto);
      const EsquemaPanelACS* c = buscar(combinados, combinado);
      const EsquemaPanelACS* a = buscar(acs, junto);
      ASSERT_NE(c, nullptr);
      ASSERT_NE(a, nullptr);
      ASSERT_NO_FATAL_FAILURE(EnOrdenYAlReves({{"ACS+Calef", c, 0, 1, "ACS+Calefaccion"}, {"ACS", a}}));
      // And through a whole certification of each order.
      std::vector<Sistema> sistemas = {{"ACS+Calef", c, 0, 1, "ACS+Calefaccion"}, {"ACS", a}};
      Viejo().GetCalculo()->ConservarPasoTermico = false;
      const Cifras adelante = Certificar(sistemas);
      std::reverse(sistemas.begin(), sistemas.end());
      ASSERT_NO_FATAL_FAILURE(CompararCifras(adelante, Certificar(sistemas), "certificado al revés"));
      Viejo().GetCalculo()->ConservarPasoTermico = true;
    }
  }
}

// A solar field shared by two installations books its pumps once: two
// systems of one unit each (half of the draw each) book what one system of
// the same two units books, the field's pumps split by the shares of the
// draw, for every solar-fed scheme of the panel.
TEST_F(ACSEnCualquierOrden, UnCampoSolarCompartidoCargaSusBombasUnaVez) {
  ASSERT_NO_FATAL_FAILURE(Preparar(kLocal));
  const std::vector<EsquemaPanelACS> todos = Esquemas(Viejo().GetDatosGenerales().PerfilUso);
  auto bombasSolares = [&] {
    const DatosGenerales& d = Viejo().GetDatosGenerales();
    return static_cast<double>(d.WBombRECST) + d.WBombCAPST + d.WBombDEPST;
  };
  auto bombasACS = [&] {
    double suma = 0;
    for (std::size_t m = 1; m <= 12; ++m) suma += Viejo().GetCalculo()->Base().ElecBombasACS[m];
    return suma;
  };
  int solares = 0;
  for (std::size_t k = 0; k < todos.size(); ++k) {
    if (!Solar(todos[k])) continue;
    ++solares;
    SCOPED_TRACE(Nombre(k, todos[k]));
    Edificio& ed = Viejo();
    const float area = ed.GetRecinto(0)->Suelo_habitable_m2;
    const Instalaciones una = Instalacion({"A", &todos[k]}, ed);
    auto correr = [&](const std::vector<int>& unidades) {
      QuitarACS(ed);
      for (std::size_t s = 0; s < unidades.size(); ++s) {
        Instalaciones i = una;
        i.NEquipos = unidades[s];
        auto* sis = new SistemaResidencial("ACS " + std::to_string(s + 1), area, 0, 0, "ACS");
        sis->AnadirInstalaciones(i);
        ed.AnadirSistemaResidencial(sis);
      }
      calculo& c = *ed.GetCalculo();
      c.SimularInstalaciones();
      return std::pair{bombasSolares(), bombasACS()};
    };
    const auto [campoUno, acsUno] = correr({2});
    ASSERT_GT(campoUno, 0.0) << "the field's pumps run";
    const auto [campoDos, acsDos] = correr({1, 1});
    EXPECT_NEAR(campoDos, campoUno, 1e-4 * campoUno);
    EXPECT_NEAR(acsDos, acsUno, 1e-4 * acsUno);
    // Each of the two heats half of the draw.
    int dos = 0;
    const double demanda = Viejo().GetCalculo()->Base().DemandaAnualACS;
    for (int s = 0; s < ed.NumSistemasResidenciales(); ++s) {
      if (ed.GetSistemaResidencial(s)->GetNombre().rfind("ACS ", 0) != 0) continue;
      ++dos;
      EXPECT_NEAR(Viejo().GetCalculo()->CoberturaSistemas().at(static_cast<std::size_t>(s)).carga[0], 0.5 * demanda,
                  1e-3 * demanda);
    }
    EXPECT_EQ(dos, 2);
  }
  EXPECT_EQ(solares, 7);
}

}  // namespace
