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

// The scheme's installation as "Crear instalación" proposes it, with the
// distribution and feed stored where the panel's boxes store them.
Instalaciones Instalacion(const EsquemaPanelACS& e, const Edificio& ed, int tipo, int unidades) {
  struct Base {
    const char* servicio = "ACS";
    bool central = false;
    const char* seleccion;
    const char* distribucion;
    const char* alimentacion;
  };
  const Base b{"ACS", false, e.seleccion.c_str(), e.distribucion.c_str(), e.alimentacion.c_str()};
  const bool bloque = ed.GetDatosGenerales().PerfilUso == 1;
  const Ventilacion v = ed.GetVentilacion();
  Instalaciones i = propuestas_acs::Propuesta(b, resultados::LitrosACSDiaUsados(ed), ed.GetRecinto(0)->Suelo_habitable_m2,
                                              bloque ? v.NumeroViviendas() : 1, tipo, unidades, 0.0f,
                                              v.N_cuartos_de_banyo[0]);
  i.Distribucion = i.Distribucion2 = "";
  i.Alimentacion = i.Alimentacion2 = i.Alimentacion3 = i.Alimentacion4 = "";
  const std::map<std::string, std::string Instalaciones::*> campos = {
      {"RBTipoDistriACS", &Instalaciones::Distribucion},  {"RBTipoDistriACS2", &Instalaciones::Distribucion2},
      {"RGAlimentacion", &Instalaciones::Alimentacion},   {"RGAlimentacion2", &Instalaciones::Alimentacion2},
      {"RGAlimentacion3", &Instalaciones::Alimentacion3}, {"RGAlimentacion4", &Instalaciones::Alimentacion4}};
  if (!e.cajaDistribucion.empty()) i.*campos.at(e.cajaDistribucion) = e.distribucion;
  if (!e.cajaAlimentacion.empty()) i.*campos.at(e.cajaAlimentacion) = e.alimentacion;
  return i;
}

// One system of a set: its scheme, the dwelling type and units of its one
// installation.
struct Sistema {
  std::string nombre;
  const EsquemaPanelACS* esquema;
  int tipo = 0, unidades = 1;
};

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
      auto* sis = new SistemaResidencial(s.nombre, area, 0, 0, "ACS");
      sis->AnadirInstalaciones(Instalacion(*s.esquema, ed, s.tipo, s.unidades));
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
    }
    const std::pair<const char*, const BaseCalculo::RegistroMensual*> portadores[] = {
        {"electricidad", &b.ElecEquiposACS}, {"gas natural", &b.GasNaturalACS}, {"gasóleo", &b.GasoleoACS},
        {"GLP", &b.GLPACS}, {"bombas", &b.ElecBombasACS}, {"defecto", &b.DefectoACS},
        {"energía final", &b.EFinalACS}, {"emisiones", &b.EmisionesACS}};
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

}  // namespace
