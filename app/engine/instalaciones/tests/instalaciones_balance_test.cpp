// Every hot-water scheme the systems window offers, on the road's shop and
// block, run for a whole year: the heat the generators hand to the hot water
// is the demand plus the losses of the stores and loops, less the solar heat
// and what is left uncovered; the fuel is that heat over an efficiency the
// generator can have; the individual installations of the block (one system
// per dwelling type, as many units as dwellings) heat the building's draw
// once, as a central one does, give or take their own stores' losses.
//
// The installations are those "Crear instalación" proposes, worked here from
// the project's figures (daily litres, dwellings, floor area, climate zone)
// with the window's sizing rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_cobertura.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/instalaciones/tests/propuestas_acs.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"
#include "app/project/catalogo_equipos.h"

namespace {

using B = BaseCalculo;
using propuestas_acs::CampoSolar;
using propuestas_acs::Propuesta;

using propuestas_acs::kBloque;
using propuestas_acs::kLocal;
using propuestas_acs::Proyecto;

// One scheme: a service, its typology, a generator kind, the distribution
// and the feed as the panel's boxes offer them, and whether the building's
// solar field is there.
struct Esquema {
  const char* nombre;
  const Proyecto* proyecto;
  const char* servicio;  // "ACS" or "ACS+Calefaccion"
  bool central;
  const char* seleccion;
  const char* distribucion;  // "" where the kind has none
  const char* alimentacion;
  bool solar;
  const char* comparar = "";  // an individual scheme: its central counterpart
  // A change to the systems as proposed, before the year runs.
  void (*variar)(Edificio&) = nullptr;
  // What the check before a run refuses, as a fragment of its box ("" when
  // the run is not refused); the year is then run past the check.
  const char* rechazo = "";
  // "Con equipos por defecto": "SI" ticked, "NO" unticked.
  const char* defecto = "SI";
};

std::ostream& operator<<(std::ostream& os, const Esquema& e) { return os << e.nombre; }

// One hot-water system's year, kWh: the load the building gave it, what it
// left uncovered, what its stores and loops lost, what its generators
// delivered; and the dwelling type of its units.
struct CifrasSistema {
  int tipo = -1;
  double carga = 0, noCubierta = 0, perdidas = 0, entregado = 0;
};

// The yearly figures of the hot water, kWh, and the efficiencies the
// generators' own data allow.
struct Cifras {
  double demanda = 0;      // the draw at 60 ºC from the mains
  double entregado = 0;    // heat the generators delivered to the hot water
  double combustible = 0;  // their final energy for it
  double perdidas = 0;     // stores and recirculation
  double solar = 0;        // solar heat that reached the hot water
  double noCubierto = 0;   // the load left uncovered
  double rendimientoMinimo = 1e9, rendimientoMaximo = 0;
  std::map<std::string, CifrasSistema> sistemas;  // by the system's name
  std::string rechazo;                            // the box of a refused run
  double defecto = 0;      // heat the default equipment gave the hot water
  std::string aviso;       // the warning a certification would give after it
};

// The range of delivered heat over final energy that a generator's nominal
// data and its own curves give, over the loads (part-load ratio 0.01 to 1;
// to 2 for a boiler or water heater, whose curve is read at the hour's load
// over its capacity),
// the water temperatures (45 to 65 ºC) and the outdoor wet-bulb temperatures
// (-10 to 30 ºC) of a year: a boiler's efficiency, a heat pump's COP (no
// lower than its back-up resistance's 1), an electric tank's 1, a dedicated
// heat pump's SCOP. A hybrid spans its boiler's and its heat pump's; the
// range grows with every installation it is given.
void Rangos(const calculo& c, const Instalaciones& i, double& minimo, double& maximo) {
  const std::string s = i.Seleccion;
  auto ampliar = [&](double r) {
    minimo = std::min(minimo, r);
    maximo = std::max(maximo, r);
  };
  const bool caldera = s == "1 Caldera" || s == "1 Calentador" || s == "1 Caldera Mixta" || s == "1 BC aire-agua + 1 Caldera";
  const bool bomba = s == "1 BC aire-agua" || s == "1 BC aire-agua + 1 Caldera";
  if (caldera) {
    const float rend = s == "1 BC aire-agua + 1 Caldera" ? i.RendCalor2 : i.RendCalor1;
    // The hour's water temperature of a boiler serving a store or a draw
    // directly (0 when the hour has none), and over its store's own band.
    std::vector<float> temperaturas = {0.0f, 45.0f, 50.0f, 55.0f, 60.0f, 65.0f};
    for (float t = i.TbajaD; t <= i.TaltaD + 5.0f; t += 5.0f) temperaturas.push_back(t);
    for (float x = 0.01f; x <= 2.0001f; x += 0.01f)
      for (float t : temperaturas)
        ampliar(rend * c.CurvaCargaParcialCaldera(x, i) * c.CurvaTemperaturaCaldera(t, i));
  }
  if (bomba) {
    const float nominal = i.QcalorBC1 / i.WeCalor1;
    for (float x = 0.01f; x <= 1.0001f; x += 0.01f)
      for (float tw = 45; tw <= 65; tw += 5)
        for (float the = -10; the <= 30; the += 2)
          ampliar(nominal * c.CurvaCapacidadCalorAW(tw, the, i) * x /
                  (c.CurvaConsumoCalorAW(tw, the, i) * c.CurvaCargaParcialCalorAW(x, i)));
    ampliar(1.0);
  }
  if (s == "1 Termo electrico" || s == "1 Interacumulador electrico") ampliar(1.0);
  if (s == "1 BC aire-agua dedicada") ampliar(i.SCOP);
}

// The year of a scheme, run once per test program.
class AnoDelEsquema : public prueba::ProyectosDelRecorrido {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(CopiarDatos({kLocal.clima, kBloque.clima})); }

  // The figures of a scheme: its year run once per test program.
  const Cifras& De(const Esquema& e) {
    static std::map<std::string, Cifras> hechas;
    auto it = hechas.find(e.nombre);
    if (it == hechas.end()) it = hechas.emplace(e.nombre, Calcular(e)).first;
    return it->second;
  }

 private:
  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }

  // Opens the scheme's project, puts the scheme in place of its hot-water
  // systems and runs the year.
  Cifras Calcular(const Esquema& e) {
    AbrirDelRecorrido(e.proyecto->fichero);
    if (HasFatalFailure()) return {};
    Edificio& ed = Viejo();
    const DatosGenerales d0 = ed.GetDatosGenerales();
    const float litros = resultados::LitrosACSDiaUsados(ed);
    const float area = ed.GetRecinto(0)->Suelo_habitable_m2;
    const bool bloque = d0.PerfilUso == 1;
    const Ventilacion v = ed.GetVentilacion();
    // The heating the window sizes for: 55 W/m2 in D3 (the block), 45 in B3 (the shop).
    const float potenciaCalor = area * (bloque ? 55.0f : 45.0f) * 0.001f;
    for (int s = ed.NumSistemasResidenciales() - 1; s >= 0; --s) {
      const std::string k = ed.GetSistemaResidencial(s)->GetTipoSistema();
      if (k == "ACS" || k == "ACS+Calefaccion") ed.BorrarSistemaResidencial(s);
    }
    const bool combinado = std::string(e.servicio) == "ACS+Calefaccion";
    auto anadir = [&](const Instalaciones& i, const std::string& nombre) {
      auto* s = new SistemaResidencial(nombre, area, combinado ? area : 0.0f, 0, e.servicio);
      s->AnadirInstalaciones(i);
      ed.AnadirSistemaResidencial(s);
    };
    const int viviendas = bloque ? v.NumeroViviendas() : 1;
    if (!e.central && bloque) {
      // One system per dwelling type, one unit per dwelling of the type.
      for (int t = 0; t < 6; ++t)
        if (v.N_viviendas[t] > 0)
          anadir(Propuesta(e, litros, area, viviendas, t, v.N_viviendas[t], potenciaCalor / viviendas,
                           v.N_cuartos_de_banyo[0]),
                 std::string("ACS tipo ") + static_cast<char>('A' + t));
    } else {
      anadir(Propuesta(e, litros, area, 1, 0, 1, potenciaCalor, v.N_cuartos_de_banyo[0]), "ACS");
    }
    if (e.variar != nullptr) e.variar(ed);
    DatosGenerales d = ed.GetDatosGenerales();
    if (e.solar) CampoSolar(d, litros);
    else d.N_colec_term = 0;
    d.Equipos_Defecto = e.defecto;
    ed.SetDatosGenerales(d);
    ed.InvalidarResultados();

    calculo& c = *ed.GetCalculo();
    Cifras r;
    if (std::string(e.rechazo).empty()) {
      EXPECT_TRUE(c.Calcular(nullptr, "Todo")) << (host.mensajes.empty() ? "" : host.Textos().back());
    } else {
      // Refused before it runs; the year is then run past the check, as a
      // file could have it run if nothing refused it.
      host.Limpiar();
      EXPECT_FALSE(c.Calcular(nullptr, "Todo"));
      if (!host.mensajes.empty()) r.rechazo = host.mensajes.back().texto;
      EXPECT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
      Edificio::EscrituraCalculo escritura(ed);
      c.SimularAno(nullptr, "Todo");
    }
    const B& b = c.Base();
    // The collectors' energy as the hours gave it, before the run's closing
    // factor scales it.
    const double cierre = c.AjusteBalance > 0 ? c.AjusteBalance : 1.0;
    for (std::size_t m = 1; m <= 12; ++m) {
      r.demanda += static_cast<double>(b.DemandaACS[m]) * area;
      r.perdidas += b.PerdidaDepositoACS[m] + b.PerdidaRecirculacionACS[m];
      r.solar += b.EnergiaCaptadaSolar[m] / cierre - b.PerdidaTuberiasSolar[m] - b.PerdidaDepositoSolar[m];
    }
    for (int s = 0; s < ed.NumSistemasResidenciales(); ++s) {
      SistemaResidencial& sis = *ed.GetSistemaResidencial(s);
      if (!instal::ConACS(instal::ServicioDe(sis.GetTipoSistema()))) continue;
      CifrasSistema& cs = r.sistemas[sis.GetNombre()];
      if (static_cast<std::size_t>(s) < c.CoberturaSistemas().size()) {
        const auto& cobertura = c.CoberturaSistemas()[static_cast<std::size_t>(s)];
        cs.carga = cobertura.carga[0];
        cs.noCubierta = cobertura.noCubierta[0];
      }
      for (int k = 0; k < sis.NumInstalaciones(); ++k) {
        Instalaciones& i = *sis.GetInstalaciones(k);
        cs.tipo = i.Nradiadores;
        cs.entregado += instal::ProduccionACS(i) + instal::ProduccionACS2(i);
        cs.perdidas += instal::PerdidaACS(i);
        r.entregado += instal::ProduccionACS(i) + instal::ProduccionACS2(i);
        r.combustible += instal::ConsumoACS(i) + instal::ConsumoACS2(i);
        Rangos(c, i, r.rendimientoMinimo, r.rendimientoMaximo);
      }
    }
    r.noCubierto = r.demanda - b.EnergiaCubiertaACS;
    for (std::size_t m = 1; m <= 12; ++m) r.defecto += static_cast<double>(b.DefectoACS[m]) * b.RendACS;
    r.aviso = instal::AvisoCobertura(Gestor(), {"Viejo"});
    std::cout << "[cifras] " << e.nombre << " demanda " << r.demanda << " entregado " << r.entregado
              << " combustible " << r.combustible << " perdidas " << r.perdidas << " solar " << r.solar
              << " no_cubierto " << r.noCubierto << "\n";
    for (const auto& [nombre, cs] : r.sistemas)
      std::cout << "[cifras]   " << nombre << " carga " << cs.carga << " (" << cs.carga / r.demanda << ") entregado "
                << cs.entregado << " perdidas " << cs.perdidas << " no_cubierto " << cs.noCubierta << "\n";
    return r;
  }
};

class AnoCompleto : public AnoDelEsquema, public ::testing::WithParamInterface<Esquema> {};

// The hot water's heat: what the generators deliver is the demand and the
// losses of the stores and loops, less the solar heat and what stays
// uncovered, to 1 % of the demand.
TEST_P(AnoCompleto, EntregadoEsDemandaMasPerdidasMenosSolarYNoCubierto) {
  const Cifras& r = De(GetParam());
  ASSERT_GT(r.demanda, 0);
  const double balance = r.demanda + r.perdidas - r.solar - r.noCubierto;
  EXPECT_NEAR(r.entregado, balance, 0.01 * r.demanda)
      << "demanda " << r.demanda << " + pérdidas " << r.perdidas << " - solar " << r.solar << " - no cubierto "
      << r.noCubierto;
}

// No heat without fuel: the delivered heat over the final energy is an
// efficiency the generators' data allow.
TEST_P(AnoCompleto, CombustibleDentroDelRendimientoDelGenerador) {
  const Cifras& r = De(GetParam());
  ASSERT_GT(r.entregado, 0) << "the scheme delivers nothing";
  ASSERT_GT(r.combustible, 0) << "heat without fuel";
  ASSERT_GT(r.rendimientoMaximo, 0);
  const double implicito = r.entregado / r.combustible;
  EXPECT_GE(implicito, r.rendimientoMinimo * 0.999) << r.entregado << " / " << r.combustible;
  EXPECT_LE(implicito, r.rendimientoMaximo * 1.001) << r.entregado << " / " << r.combustible;
}

const Esquema* Buscar(const char* nombre);
void TipoBConPocaResistencia(Edificio& ed);

// Type B's tanks with a 0,1 kW resistance: 2,4 kWh a day per dwelling,
// where a type B dwelling's share of the block's draw (27 622 kWh a year;
// its 3 occupants of the building's 55) is about 4 kWh a day. Most of type
// B's part stays cold: counted as uncovered, not lost behind type A's
// system, which was given the same floor area.
TEST_P(AnoCompleto, LoQueUnTipoNoCalientaQuedaSinCubrir) {
  const Esquema& e = GetParam();
  if (e.variar != TipoBConPocaResistencia) GTEST_SKIP() << "tanks that keep up";
  const Cifras& r = De(e);
  // Type B: 5 dwellings of 2 bedrooms (3 occupants each); type A: 10 of 3
  // bedrooms (4 each).
  const double parteB = r.demanda * (5.0 * 3.0) / (10.0 * 4.0 + 5.0 * 3.0);
  const double resistencias = 0.1 * 24 * 365 * 5;  // what type B's tanks can heat in a year, kWh
  EXPECT_GT(r.noCubierto, parteB - resistencias - 0.01 * r.demanda) << r.noCubierto;
  EXPECT_LT(r.noCubierto, parteB) << "type A covers its part";
}

// The individual systems of the block (one per dwelling type, as many units
// as dwellings) together heat the building's draw once: their heat is the
// central installation's, give or take the difference of their stores'
// losses and of what they leave uncovered.
TEST_P(AnoCompleto, IndividualComoCentral) {
  const Esquema& e = GetParam();
  if (e.central || e.proyecto != &kBloque) GTEST_SKIP() << "a central scheme, or the shop";
  const Esquema* central = Buscar(e.comparar);
  ASSERT_NE(central, nullptr) << e.comparar;
  const Cifras& i = De(e);
  const Cifras& c = De(*central);
  EXPECT_NEAR(i.demanda, c.demanda, 1e-6 * c.demanda);
  const double holgura =
      std::fabs(i.perdidas - c.perdidas) + std::fabs(i.noCubierto - c.noCubierto) + std::fabs(i.solar - c.solar);
  EXPECT_NEAR(i.entregado, c.entregado, holgura + 0.01 * c.demanda)
      << e.nombre << " frente a " << central->nombre;
}

// The block's type A units entered as two systems of half the units each:
// together they heat type A's part of the draw once.
void TipoAEnDosSistemas(Edificio& ed) {
  for (int s = 0; s < ed.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& sis = *ed.GetSistemaResidencial(s);
    if (sis.GetNombre() != "ACS tipo A") continue;
    Instalaciones mitad = *sis.GetInstalaciones(0);
    const int unidades = mitad.NEquipos;
    ASSERT_GE(unidades, 2);
    sis.GetInstalaciones(0)->NEquipos = unidades / 2;
    mitad.NEquipos = unidades - unidades / 2;
    auto* otro = new SistemaResidencial("ACS tipo A (2)", sis.GetSupACS(), 0, 0, "ACS");
    otro->AnadirInstalaciones(mitad);
    ed.AnadirSistemaResidencial(otro);
    return;
  }
  FAIL() << "no type A system";
}

// The type B electric tanks with a resistance too small for their draw:
// what they leave cold is uncovered, however the systems' areas were given.
void TipoBConPocaResistencia(Edificio& ed) {
  for (int s = 0; s < ed.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& sis = *ed.GetSistemaResidencial(s);
    if (sis.GetNombre() == "ACS tipo B") {
      sis.GetInstalaciones(0)->QApoyoEquipo = 0.1f;
      return;
    }
  }
  FAIL() << "no type B system";
}

// The block's type B units with the other generator of the pair (an
// electric tank after a boiler, a boiler after an electric tank), as "Crear
// instalación" proposes it.
void TipoBCon(Edificio& ed, const Esquema& otro) {
  const Ventilacion v = ed.GetVentilacion();
  const float litros = resultados::LitrosACSDiaUsados(ed);
  const float area = ed.GetRecinto(0)->Suelo_habitable_m2;
  for (int s = 0; s < ed.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& sis = *ed.GetSistemaResidencial(s);
    if (sis.GetNombre() != "ACS tipo B") continue;
    *sis.GetInstalaciones(0) =
        Propuesta(otro, litros, area, v.NumeroViviendas(), 1, v.N_viviendas[1], 0.0f, v.N_cuartos_de_banyo[0]);
    return;
  }
  FAIL() << "no type B system";
}
const Esquema kTermo{"", &kBloque, "ACS", false, "1 Termo electrico", "", "Alimentación agua red", false};
const Esquema kCaldera{"", &kBloque, "ACS", false, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false};
void TipoBConTermo(Edificio& ed) { TipoBCon(ed, kTermo); }
void TipoBConCaldera(Edificio& ed) { TipoBCon(ed, kCaldera); }

// The shop's store with the set-points given.
void Consignas(Edificio& ed, float alta, float baja) {
  for (int s = 0; s < ed.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& sis = *ed.GetSistemaResidencial(s);
    if (sis.GetNombre() != "ACS") continue;
    sis.GetInstalaciones(0)->TaltaD = alta;
    sis.GetInstalaciones(0)->TbajaD = baja;
    return;
  }
  FAIL() << "no hot-water system";
}
// Below anything the window's edits take, and at the least they take.
void Consignas20y15(Edificio& ed) { Consignas(ed, 20, 15); }
void ConsignasMinimas(Edificio& ed) { Consignas(ed, 46, 45); }

// The shop's hot water on several individual systems, as a certifier makes
// them in the systems window: "Crear instalación" for each, one unit each.
const Esquema kCalderaLocal{"", &kLocal, "ACS", false, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false};
const Esquema kTermoLocal{"", &kLocal, "ACS", false, "1 Termo electrico", "", "Alimentación agua red", false};
const Esquema kCalentadorLocal{"", &kLocal, "ACS", false, "1 Calentador", "Directo", "Alimentación agua red", false};

// Adds to the shop a hot-water system of the scheme, as proposed, serving
// the whole floor (the window's tertiary hot-water area); `kW` in place of
// an electric tank's resistance when above 0.
void AnadirSistemaLocal(Edificio& ed, const Esquema& e, const std::string& nombre, float kW = 0) {
  const float litros = resultados::LitrosACSDiaUsados(ed);
  const float area = ed.GetRecinto(0)->Suelo_habitable_m2;
  Instalaciones i = Propuesta(e, litros, area, 1, 0, 1, 0.0f, ed.GetVentilacion().N_cuartos_de_banyo[0]);
  if (kW > 0) i.QApoyoEquipo = kW;
  auto* s = new SistemaResidencial(nombre, area, 0, 0, "ACS");
  s->AnadirInstalaciones(i);
  ed.AnadirSistemaResidencial(s);
}

// The resistance typed in «Resist.apoyo» of the shop's tank.
void ResistenciaMedioKW(Edificio& ed) {
  for (int s = 0; s < ed.NumSistemasResidenciales(); ++s)
    if (ed.GetSistemaResidencial(s)->GetNombre() == "ACS") ed.GetSistemaResidencial(s)->GetInstalaciones(0)->QApoyoEquipo = 0.5f;
}
void MasTermoMedioKW(Edificio& ed) { AnadirSistemaLocal(ed, kTermoLocal, "Termo", 0.5f); }
void MasTermo(Edificio& ed) { AnadirSistemaLocal(ed, kTermoLocal, "Termo"); }
void MasCaldera(Edificio& ed) {
  ResistenciaMedioKW(ed);
  AnadirSistemaLocal(ed, kCalderaLocal, "Caldera");
}
void MasCalentador(Edificio& ed) { AnadirSistemaLocal(ed, kCalentadorLocal, "Calentador"); }
void MasDosCalentadores(Edificio& ed) {
  AnadirSistemaLocal(ed, kCalentadorLocal, "Calentador 1");
  AnadirSistemaLocal(ed, kCalentadorLocal, "Calentador 2");
}

const Esquema kEsquemas[] = {
    // The shop: hot water alone, central.
    {"LocalCalderaIntercambiador", &kLocal, "ACS", true, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false},
    {"LocalCalderaSerpentin", &kLocal, "ACS", true, "1 Caldera", "Interacumu+lado_generador", "Alimentación agua red", false},
    {"LocalBombaIntercambiador", &kLocal, "ACS", true, "1 BC aire-agua", "Intercamb+Depósito", "Alimentación agua red", false},
    {"LocalBombaSerpentin", &kLocal, "ACS", true, "1 BC aire-agua", "Interacumu+lado_generador", "Alimentación agua red", false},
    {"LocalHibridaIntercambiador", &kLocal, "ACS", true, "1 BC aire-agua + 1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false},
    {"LocalHibridaSerpentin", &kLocal, "ACS", true, "1 BC aire-agua + 1 Caldera", "Interacumu+lado_generador", "Alimentación agua red", false},
    {"LocalCalderaSolarDirectoIntercambiador", &kLocal, "ACS", true, "1 Caldera", "Intercamb+Depósito", "Directo solar intercambiador", true},
    {"LocalCalderaSolarDirectoInteracumulador", &kLocal, "ACS", true, "1 Caldera", "Intercamb+Depósito", "Directo solar interacumulador", true},
    {"LocalCalderaSolarRecirculadoIntercambiador", &kLocal, "ACS", true, "1 Caldera", "Intercamb+Depósito", "Recirculado solar intercambiador", true},
    {"LocalCalderaSolarRecirculadoInteracumulador", &kLocal, "ACS", true, "1 Caldera", "Interacumu+lado_generador", "Recirculado solar interacumulador", true},
    // The shop: hot water alone, individual.
    {"LocalCalentadorDirecto", &kLocal, "ACS", false, "1 Calentador", "Directo", "Alimentación agua red", false},
    {"LocalCalentadorSolarDirecto", &kLocal, "ACS", false, "1 Calentador", "Directo", "Directo solar intercambiador", true},
    {"LocalCalentadorSolarIntercambiador", &kLocal, "ACS", false, "1 Calentador", "Intercambiador", "Recirculado solar intercambiador", true},
    {"LocalCalderaIndividual", &kLocal, "ACS", false, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false},
    {"LocalBombaDedicada", &kLocal, "ACS", false, "1 BC aire-agua dedicada", "", "Alimentación agua red", false},
    {"LocalBombaDedicadaSolar", &kLocal, "ACS", false, "1 BC aire-agua dedicada", "", "Directo solar interacumulador", true},
    {"LocalTermo", &kLocal, "ACS", false, "1 Termo electrico", "", "Alimentación agua red", false},
    {"LocalTermoSolar", &kLocal, "ACS", false, "1 Termo electrico", "", "Recirculado solar intercambiador", true},
    {"LocalInteracumuladorSolar", &kLocal, "ACS", false, "1 Interacumulador electrico", "", "Recirculado solar", true},
    {"LocalInteracumuladorSolarS", &kLocal, "ACS", false, "1 Interacumulador electrico", "", "Recirculado solar intercambiadorS", true},
    // The shop: hot water and heating.
    {"LocalMixtaCombi", &kLocal, "ACS+Calefaccion", false, "1 Caldera Mixta", "", "Alimentación agua red", false},
    {"LocalMixtaCalderaDeposito", &kLocal, "ACS+Calefaccion", true, "1 Caldera", "Depósito", "Alimentación agua red", false},
    {"LocalMixtaCalderaInteracumulador", &kLocal, "ACS+Calefaccion", true, "1 Caldera", "Interacumulador", "Alimentación agua red", false},
    {"LocalMixtaBombaDeposito", &kLocal, "ACS+Calefaccion", true, "1 BC aire-agua", "Depósito", "Alimentación agua red", false},
    {"LocalMixtaHibridaInteracumulador", &kLocal, "ACS+Calefaccion", true, "1 BC aire-agua + 1 Caldera", "Interacumulador", "Alimentación agua red", false},
    {"LocalMixtaCalderaSolar", &kLocal, "ACS+Calefaccion", true, "1 Caldera", "Depósito", "Directo solar intercambiador", true},
    {"LocalMixtaCombiSolar", &kLocal, "ACS+Calefaccion", false, "1 Caldera Mixta", "", "Directo solar interacumulador", true},
    // The block: central.
    {"BloqueCalderaIntercambiador", &kBloque, "ACS", true, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false},
    {"BloqueCalderaSerpentin", &kBloque, "ACS", true, "1 Caldera", "Interacumu+lado_generador", "Alimentación agua red", false},
    {"BloqueBombaIntercambiador", &kBloque, "ACS", true, "1 BC aire-agua", "Intercamb+Depósito", "Alimentación agua red", false},
    {"BloqueHibridaSerpentin", &kBloque, "ACS", true, "1 BC aire-agua + 1 Caldera", "Interacumu+lado_generador", "Alimentación agua red", false},
    {"BloqueCalderaSolarRecirculado", &kBloque, "ACS", true, "1 Caldera", "Intercamb+Depósito", "Recirculado solar intercambiador", true},
    {"BloqueMixtaCalderaDeposito", &kBloque, "ACS+Calefaccion", true, "1 Caldera", "Depósito", "Alimentación agua red", false},
    {"BloqueMixtaCalderaInteracumulador", &kBloque, "ACS+Calefaccion", true, "1 Caldera", "Interacumulador", "Alimentación agua red", false},
    {"BloqueMixtaBomba", &kBloque, "ACS+Calefaccion", true, "1 BC aire-agua", "Depósito", "Alimentación agua red", false},
    // The block: individual, one system per dwelling type.
    {"BloqueCalderaIndividual", &kBloque, "ACS", false, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false, "BloqueCalderaIntercambiador"},
    {"BloqueCalderaIndividualSerpentin", &kBloque, "ACS", false, "1 Caldera", "Interacumu+lado_generador", "Alimentación agua red", false, "BloqueCalderaSerpentin"},
    {"BloqueBombaIndividual", &kBloque, "ACS", false, "1 BC aire-agua", "Intercamb+Depósito", "Alimentación agua red", false, "BloqueBombaIntercambiador"},
    {"BloqueCalentadorIndividual", &kBloque, "ACS", false, "1 Calentador", "Directo", "Alimentación agua red", false, "BloqueCalderaIntercambiador"},
    {"BloqueBombaDedicadaIndividual", &kBloque, "ACS", false, "1 BC aire-agua dedicada", "", "Alimentación agua red", false, "BloqueBombaIntercambiador"},
    {"BloqueTermoIndividual", &kBloque, "ACS", false, "1 Termo electrico", "", "Alimentación agua red", false, "BloqueCalderaIntercambiador"},
    {"BloqueMixtaCombiIndividual", &kBloque, "ACS+Calefaccion", false, "1 Caldera Mixta", "", "Alimentación agua red", false, "BloqueMixtaCalderaDeposito"},
    {"BloqueMixtaCalderaIndividual", &kBloque, "ACS+Calefaccion", false, "1 Caldera", "Depósito", "Alimentación agua red", false, "BloqueMixtaCalderaDeposito"},
    {"BloqueCalentadorIndividualSolar", &kBloque, "ACS", false, "1 Calentador", "Directo", "Directo solar intercambiador", true, "BloqueCalderaSolarRecirculado"},
    {"BloqueCalderaIndividualSolar", &kBloque, "ACS", false, "1 Caldera", "Intercamb+Depósito", "Recirculado solar intercambiador", true, "BloqueCalderaSolarRecirculado"},
    // The block: one dwelling type in two systems, and one type's tanks too small.
    {"BloqueCalentadorTipoAEnDosSistemas", &kBloque, "ACS", false, "1 Calentador", "Directo", "Alimentación agua red", false, "BloqueCalentadorIndividual", TipoAEnDosSistemas},
    {"BloqueTermoTipoBCorto", &kBloque, "ACS", false, "1 Termo electrico", "", "Alimentación agua red", false, "BloqueTermoIndividual", TipoBConPocaResistencia},
    // The block's two dwelling types on different generators.
    {"BloqueTipoACalderaTipoBTermo", &kBloque, "ACS", false, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false, "BloqueCalderaIntercambiador", TipoBConTermo},
    {"BloqueTipoATermoTipoBCaldera", &kBloque, "ACS", false, "1 Termo electrico", "", "Alimentación agua red", false, "BloqueCalderaIntercambiador", TipoBConCaldera},
    // The shop's store at set-points the window refuses, and at its least.
    {"LocalConsignas20y15", &kLocal, "ACS", true, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false, "", Consignas20y15,
     "campo \"Temp. consigna alta (ºC) y baja (ºC)\""},
    {"LocalConsignasMinimas", &kLocal, "ACS", true, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false, "", ConsignasMinimas},
    // The shop's hot water on two or three individual systems, each unit
    // heating its equal share of the draw, with and without default equipment.
    {"LocalCalderaYTermo", &kLocal, "ACS", false, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false, "", MasTermoMedioKW},
    {"LocalCalderaYTermoSinDefecto", &kLocal, "ACS", false, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false, "", MasTermoMedioKW, "", "NO"},
    {"LocalTermoYCaldera", &kLocal, "ACS", false, "1 Termo electrico", "", "Alimentación agua red", false, "", MasCaldera},
    {"LocalTermoYCalderaSinDefecto", &kLocal, "ACS", false, "1 Termo electrico", "", "Alimentación agua red", false, "", MasCaldera, "", "NO"},
    {"LocalCalderaYTermoPropuesto", &kLocal, "ACS", false, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false, "", MasTermo, "", "NO"},
    {"LocalCalderaYCalentador", &kLocal, "ACS", false, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false, "", MasCalentador, "", "NO"},
    {"LocalCalderaYDosCalentadores", &kLocal, "ACS", false, "1 Caldera", "Intercamb+Depósito", "Alimentación agua red", false, "", MasDosCalentadores, "", "NO"},
};

const Esquema* Buscar(const char* nombre) {
  for (const Esquema& e : kEsquemas)
    if (std::string(e.nombre) == nombre) return &e;
  return nullptr;
}

INSTANTIATE_TEST_SUITE_P(BalanceInstalaciones, AnoCompleto, ::testing::ValuesIn(kEsquemas),
                         [](const ::testing::TestParamInfo<Esquema>& i) { return std::string(i.param.nombre); });

// A store whose set-points the systems window's edits refuse is refused
// before the year runs, in one box that names the system and the field to
// mend. (Run past the check, the year balances: the water it hands out below
// its use temperature is uncovered.)
using ConsignasDeLaVentana = AnoDelEsquema;

TEST_F(ConsignasDeLaVentana, FueraDeLaVentanaSeRechazanAntesDeCalcular) {
  int rechazados = 0;
  for (const Esquema& e : kEsquemas) {
    if (std::string(e.rechazo).empty()) continue;
    SCOPED_TRACE(e.nombre);
    ++rechazados;
    const Cifras& r = De(e);
    for (const std::string& parte : {std::string("sistema \"ACS\""), std::string(e.rechazo)})
      EXPECT_NE(r.rechazo.find(parte), std::string::npos) << parte << "\n" << r.rechazo;
  }
  EXPECT_EQ(rechazados, 1);
}

// The block's individual systems share its draw by occupants: a dwelling of
// a type draws the occupants of one such dwelling over the building's.
using ACSPorOcupantes = AnoDelEsquema;

// Type A on a boiler and type B on an electric tank, and the reverse: each
// type's system takes its occupants' part of the building's demand, and
// delivers that part and its own losses, less what it leaves uncovered; the
// two together deliver what the central boiler does, give or take the
// difference of their losses.
TEST_F(ACSPorOcupantes, CadaTipoCalientaLaParteDeSusOcupantes) {
  // The fixture's dwelling types: A, 10 dwellings of 3 double bedrooms; B, 5
  // of 2. Occupants of one dwelling by its bedrooms: 3 give 4, 2 give 3.
  ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(kBloque.fichero));
  const Ventilacion v = Gestor().GetEdificio("Viejo")->GetVentilacion();
  ASSERT_EQ(v.N_viviendas[0], 10);
  ASSERT_EQ(v.N_dormitorios_dobles[0], 3);
  ASSERT_EQ(v.N_viviendas[1], 5);
  ASSERT_EQ(v.N_dormitorios_dobles[1], 2);
  const double ocupantesA = 10 * 4.0, ocupantesB = 5 * 3.0;
  const double parte[2] = {ocupantesA / (ocupantesA + ocupantesB), ocupantesB / (ocupantesA + ocupantesB)};
  const Esquema* central = Buscar("BloqueCalderaIntercambiador");
  ASSERT_NE(central, nullptr);
  for (const char* nombre : {"BloqueTipoACalderaTipoBTermo", "BloqueTipoATermoTipoBCaldera"}) {
    SCOPED_TRACE(nombre);
    const Esquema* e = Buscar(nombre);
    ASSERT_NE(e, nullptr);
    const Cifras& r = De(*e);
    ASSERT_GT(r.demanda, 0);
    ASSERT_EQ(r.sistemas.size(), 2u);
    double entregado = 0, perdidas = 0, noCubierto = 0;
    for (const auto& [sistema, t] : r.sistemas) {
      SCOPED_TRACE(sistema);
      ASSERT_TRUE(t.tipo == 0 || t.tipo == 1) << t.tipo;
      const double esperada = parte[t.tipo] * r.demanda;
      EXPECT_NEAR(t.carga, esperada, 1e-4 * r.demanda);
      EXPECT_GT(t.perdidas, 0) << "a store loses heat";
      EXPECT_NEAR(t.entregado, t.carga + t.perdidas - t.noCubierta, 0.01 * t.carga)
          << "carga " << t.carga << " + pérdidas " << t.perdidas << " - no cubierto " << t.noCubierta;
      entregado += t.entregado;
      perdidas += t.perdidas;
      noCubierto += t.noCubierta;
    }
    const Cifras& c = De(*central);
    EXPECT_NEAR(entregado, c.entregado,
                std::fabs(perdidas - c.perdidas) + std::fabs(noCubierto - c.noCubierto) + 0.01 * c.demanda);
  }
}

}  // namespace

// A tertiary building's individual hot-water systems: every unit heats an
// equal share of the draw (one unit each: a half with two systems, a third
// with three), whatever the order of the systems. What a system leaves of
// its share is counted as uncovered (the next system heats its own share and
// no more), said after a certification without default equipment and
// covered by the default equipment with it.
namespace varios {

struct Fila {
  const char* esquema;
  bool conDefecto;
};
const Fila kFilas[] = {
    {"LocalCalderaYTermo", true},      {"LocalCalderaYTermoSinDefecto", false}, {"LocalTermoYCaldera", true},
    {"LocalTermoYCalderaSinDefecto", false}, {"LocalCalderaYTermoPropuesto", false},
    {"LocalCalderaYCalentador", false},        {"LocalCalderaYDosCalentadores", false},
};

// The uncovered share a warning writes: one decimal, decimal comma.
std::string Porcentaje(double p) { return instal::TextoPorcentaje(static_cast<float>(p)); }

}  // namespace varios

using ACSVariosIndividuales = AnoDelEsquema;

TEST_F(ACSVariosIndividuales, CadaUnidadCalientaSuParteYLoQueNoCubreSeCuenta) {
  for (const varios::Fila& f : varios::kFilas) {
    SCOPED_TRACE(f.esquema);
    const Esquema* e = Buscar(f.esquema);
    ASSERT_NE(e, nullptr);
    const Cifras& r = De(*e);
    ASSERT_GT(r.demanda, 0);
    const double parte = 1.0 / static_cast<double>(r.sistemas.size());
    // The whole hot water: delivered = demand + losses - solar - uncovered.
    EXPECT_NEAR(r.entregado, r.demanda + r.perdidas - r.solar - r.noCubierto, 0.001 * r.demanda)
        << "demanda " << r.demanda << " + pérdidas " << r.perdidas << " - no cubierto " << r.noCubierto;
    double dejado = 0;
    for (const auto& [sistema, t] : r.sistemas) {
      SCOPED_TRACE(sistema);
      // Its share of the draw, and what it left of it.
      EXPECT_NEAR(t.carga, parte * r.demanda, 1e-4 * r.demanda);
      EXPECT_NEAR(t.entregado, t.carga + t.perdidas - t.noCubierta, 0.001 * r.demanda)
          << "carga " << t.carga << " + pérdidas " << t.perdidas << " - no cubierto " << t.noCubierta;
      dejado += t.noCubierta;
    }
    // Every kWh uncovered is some system's.
    EXPECT_NEAR(r.noCubierto, dejado, 0.001 * r.demanda);
    if (f.conDefecto) {
      // The default equipment heats what the systems left, and nothing is said.
      EXPECT_NEAR(r.defecto, r.noCubierto, 0.001 * r.demanda);
      EXPECT_EQ(r.aviso, "");
    } else {
      EXPECT_EQ(r.defecto, 0.0);
    }
  }
}

// The 0,5 kW tank beside a boiler: a resistance of 0,5 kW heats at most
// 0,5 × 8760 = 4380 kWh a year, its store's losses included, where its half
// of the shop's draw is some 22 000 kWh: most of that half stays cold. The
// boiler heats its own half. Either order gives the same.
TEST_F(ACSVariosIndividuales, ElTermoPequenoDejaSinCubrirSuParte) {
  const double resistencia = 0.5 * 8760;
  double noCubierto[2] = {0, 0};
  int k = 0;
  for (const char* nombre : {"LocalCalderaYTermoSinDefecto", "LocalTermoYCalderaSinDefecto"}) {
    SCOPED_TRACE(nombre);
    const Cifras& r = De(*Buscar(nombre));
    ASSERT_EQ(r.sistemas.size(), 2u);
    const std::string termo = std::string(nombre) == "LocalCalderaYTermoSinDefecto" ? "Termo" : "ACS";
    const std::string caldera = termo == "Termo" ? "ACS" : "Caldera";
    const CifrasSistema& t = r.sistemas.at(termo);
    const CifrasSistema& c = r.sistemas.at(caldera);
    EXPECT_GE(t.noCubierta, t.carga + t.perdidas - resistencia - 0.001 * r.demanda);
    EXPECT_LE(t.noCubierta, t.carga);
    EXPECT_LT(c.noCubierta, 0.01 * c.carga) << "the boiler keeps up with its half";
    // Above 5 %: one line for the hot water, naming the tank and its share.
    const double p = 100.0 * t.noCubierta / r.demanda;
    ASSERT_GT(p, 5.0);
    EXPECT_NE(r.aviso.find("ACS: el " + varios::Porcentaje(100.0 * r.noCubierto / r.demanda) +
                           " de la demanda queda sin cubrir"),
              std::string::npos)
        << r.aviso;
    EXPECT_NE(r.aviso.find("sistema «" + termo + "» («1 Termo electrico») " + varios::Porcentaje(p)),
              std::string::npos)
        << r.aviso;
    EXPECT_EQ(r.aviso.find("«1 Caldera»"), std::string::npos) << r.aviso;
    std::size_t lineasACS = 0;
    for (std::size_t i = r.aviso.find("\n- "); i != std::string::npos; i = r.aviso.find("\n- ", i + 1))
      if (r.aviso.compare(i + 3, 4, "ACS:") == 0) ++lineasACS;
    EXPECT_EQ(lineasACS, 1u) << r.aviso;
    noCubierto[k++] = r.noCubierto;
  }
  EXPECT_NEAR(noCubierto[0], noCubierto[1], 0.005 * noCubierto[0]);
}
