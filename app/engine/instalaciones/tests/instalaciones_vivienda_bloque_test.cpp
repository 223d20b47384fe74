// One dwelling of a block («Vivienda dentro de un Bloque») with a hot-water
// system of its own heats its own draw in its own store and books that
// store's losses once: what the block's dwelling count says changes none of
// its hot-water figures. A central plant serves the whole block, and the
// dwelling takes its part of the plant's figures (the count divides them).
//
// The schemes are the systems window's own: every individual scheme of the
// "ACS" panel, each with every feed its box offers (mains and each solar
// feed), as "Crear instalación" sizes them for the dwelling. The solar field is the
// dwelling's own, the one the window proposes for its daily litres.
//
// The flat is the road's block opened as one dwelling of a block: one
// dwelling of type A, three double bedrooms (4 occupants, 4 × 28 = 112
// litres a day). Its thermal pass does not depend on the hot-water systems
// or the count: it runs once, and every scheme and count runs the
// installations pass alone on it; one certification runs whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_balance.h"
#include "app/engine/instalaciones/instalaciones_ofertas.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/instalaciones/tests/propuestas_acs.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"

namespace {

using instal::EsquemaPanelACS;
using propuestas_acs::kBloque;

constexpr const char* kIndividual = "Individual/Vivienda";
constexpr const char* kCentral = "Centralizada/Bloque";
constexpr int kPerfil = 2;
const std::array<float, 4> kCuentas = {1, 2, 10, 40};

// A scheme of one of the two panels.
struct Caso {
  const char* servicio;  // "ACS" or "ACS+Calefaccion"
  EsquemaPanelACS esquema;
  std::string Nombre() const {
    return std::string(servicio) + " " + esquema.seleccion +
           (esquema.distribucion.empty() ? "" : ", " + esquema.distribucion) +
           (esquema.alimentacion.empty() ? "" : ", " + esquema.alimentacion);
  }
  bool Solar() const { return !esquema.alimentacion.empty() && esquema.alimentacion != "Alimentación agua red"; }
};

std::vector<Caso> Casos(const std::string& tipologia) {
  std::vector<Caso> r;
  for (const EsquemaPanelACS& e : instal::EsquemasPanelACS(tipologia, kPerfil)) r.push_back({"ACS", e});
  return r;
}

// The combined hot-water and heating panel's schemes.
std::vector<Caso> CasosMixtos(const std::string& tipologia) {
  std::vector<Caso> r;
  for (const EsquemaPanelACS& e : instal::EsquemasPanelMixto(tipologia, kPerfil)) r.push_back({"ACS+Calefaccion", e});
  return r;
}

// Whether the scheme keeps a main store (its shell loss is the store's).
bool ConDeposito(const Caso& c) {
  const std::string& s = c.esquema.seleccion;
  if (std::string(c.servicio) != "ACS") return !c.esquema.distribucion.empty();
  if (s == "1 Calentador" || s == "1 BC aire-agua dedicada" || s == "1 Caldera Mixta") return false;
  return true;
}

// The hot-water figures of a run (kWh).
using Cifras = std::map<std::string, double>;

class ViviendaDeBloqueConSuEquipo : public prueba::ProyectosDelRecorrido {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(CopiarDatos({kBloque.clima})); }

  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }

  // The block as one dwelling of a block with `cuenta` dwellings, without
  // its systems, with the dwelling's solar field and the default equipment
  // for heating and cooling; the thermal pass run and kept.
  void Preparar() {
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(kBloque.fichero));
    Edificio& ed = Viejo();
    for (int s = ed.NumSistemasResidenciales() - 1; s >= 0; --s) ed.BorrarSistemaResidencial(s);
    Ventilacion v = ed.GetVentilacion();
    v.N_viviendas.fill(0);
    v.N_viviendas[0] = 1;
    v.N_dormitorios_dobles[0] = 3;
    ed.SetVentilacion(v);
    DatosGenerales d = ed.GetDatosGenerales();
    d.PerfilUso = kPerfil;
    d.NVBloqueF = 10;
    d.DemandaDiariaAcs = 0;
    d.Equipos_Defecto = "SI";
    ed.SetDatosGenerales(d);
    litros_ = resultados::LitrosACSDiaUsados(ed);
    ASSERT_FLOAT_EQ(litros_, 112.0f) << "4 occupants × 28 litres";
    d = ed.GetDatosGenerales();
    propuestas_acs::CampoSolar(d, litros_);
    ASSERT_EQ(d.N_colec_term, 1);
    ed.SetDatosGenerales(d);
    ed.GetCalculo()->ConservarPasoTermico = true;
    host.Limpiar();
    ASSERT_TRUE(ed.GetCalculo()->Calcular(nullptr, "Todo")) << ::testing::PrintToString(host.Textos());
  }

  void Cuenta(float viviendas) {
    DatosGenerales d = Viejo().GetDatosGenerales();
    d.NVBloqueF = viviendas;
    Viejo().SetDatosGenerales(d);
  }

  // The one hot-water system of the scheme, serving the whole floor: the
  // dwelling's own (sized for its litres), or the block's central plant
  // (sized for the block's).
  void Poner(const Caso& c, bool central, float viviendas) {
    Edificio& ed = Viejo();
    for (int s = ed.NumSistemasResidenciales() - 1; s >= 0; --s) ed.BorrarSistemaResidencial(s);
    const float area = ed.GetRecinto(0)->Suelo_habitable_m2;
    const bool combinado = std::string(c.servicio) != "ACS";
    const float litros = central ? litros_ * viviendas : litros_;
    auto* sis = new SistemaResidencial("ACS de la vivienda", area, combinado ? area : 0, 0, c.servicio);
    // Heating of 50 W/m2 for the dwelling, or for the block's dwellings.
    const float calor = combinado ? 0.05f * area * (central ? viviendas : 1.0f) : 0.0f;
    sis->AnadirInstalaciones(
        propuestas_acs::InstalacionDelPanel(c.esquema, c.servicio, central, litros, area, 1, 0, 1, calor, 1));
    ed.AnadirSistemaResidencial(sis);
  }

  // The installations pass alone, rated; its hot-water figures.
  // A run the engine refuses fails with the engine's box.
  Cifras Correr() {
    Edificio& ed = Viejo();
    calculo& c = *ed.GetCalculo();
    host.Limpiar();
    try {
      c.SimularInstalaciones();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << ": " << ::testing::PrintToString(host.Textos());
      return {};
    }
    c.AjusteBalance = c.FactorAjusteBalance();
    c.CalificarVariante();
    return Leer();
  }

  Cifras Leer() {
    Edificio& ed = Viejo();
    calculo& c = *ed.GetCalculo();
    Cifras r;
    const BaseCalculo& b = c.Base();
    r["demanda"] = b.DemandaAnualACS;
    r["cubierta"] = b.EnergiaCubiertaACS;
    r["no cubierta"] = b.NoCubiertaAnualACS;
    const DatosGenerales& d = ed.GetDatosGenerales();
    r["bombas solares"] = static_cast<double>(d.WBombRECST) + d.WBombCAPST + d.WBombDEPST;
    Instalaciones& i = *ed.GetSistemaResidencial(0)->GetInstalaciones(0);
    r["entregado"] = static_cast<double>(instal::ProduccionACS(i)) + instal::ProduccionACS2(i);
    r["combustible"] = static_cast<double>(instal::ConsumoACS(i)) + instal::ConsumoACS2(i);
    r["solar"] = i.SolarACS;
    r["depositos"] = i.CalorDepositosACS;
    r["perdidas"] = instal::PerdidaACS(i);
    r["carga"] = c.CoberturaSistemas().at(0).carga[0];
    r["no cubierta del sistema"] = c.CoberturaSistemas().at(0).noCubierta[0];
    const std::pair<const char*, const BaseCalculo::RegistroMensual*> meses[] = {
        {"electricidad", &b.ElecEquiposACS},      {"gas natural", &b.GasNaturalACS},
        {"bombas", &b.ElecBombasACS},             {"defecto", &b.DefectoACS},
        {"energía final", &b.EFinalACS},          {"emisiones", &b.EmisionesACS},
        {"pérdida del depósito", &b.PerdidaDepositoACS}, {"pérdida del depósito solar", &b.PerdidaDepositoSolar},
        {"pérdida de la recirculación", &b.PerdidaRecirculacionACS},
        {"pérdida de las tuberías solares", &b.PerdidaTuberiasSolar},
        {"captado", &b.EnergiaCaptadaSolar},     {"radiación", &b.RadiacionCaptadores}};
    for (const auto& [nombre, registro] : meses) {
      double suma = 0;
      for (std::size_t m = 1; m <= 12; ++m) suma += (*registro)[m];
      r[nombre] = suma;
    }
    return r;
  }

  // The draw of the year by hand: the daily litres heated from the month's
  // mains water to 60 ºC, every day of the month (kWh).
  double DemandaAMano() {
    static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const CondicionesLocalidad cl = Viejo().GetCondicionesLocalidad();
    double kWh = 0.0;
    for (std::size_t m = 0; m < 12; ++m)
      kWh += kDias[m] * static_cast<double>(litros_) * 4.184 * (60.0 - cl.TempAguaRed[m]) / 3600.0;
    return kWh;
  }

  // The shell loss of the store by hand (kWh): its UA over the year's hours
  // against the room the store stands in (the month's mean outdoor
  // temperature and 20 ºC, 25 ºC in summer, halved), with the store at
  // `temperatura` (ºC).
  double PerdidaAMano(const Instalaciones& i, float temperatura) {
    static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const calculo& c = *Viejo().GetCalculo();
    const Localizacion loc = Viejo().GetLocalizacion();
    double kWh = 0.0;
    for (int m = 1; m <= 12; ++m) {
      const double sala = (c.TSEMensual[static_cast<std::size_t>(m)] +
                           (m >= loc.mesmin && m <= loc.mesmax ? 25.0 : 20.0)) * 0.5;
      kWh += kDias[m - 1] * 24.0 * i.UA_deposito * (temperatura - sala) * 0.001;
    }
    return kWh;
  }

  // Every scheme of `casos` as the dwelling's own: its figures do not
  // depend on the block's count, the year balances, and with one dwelling
  // they are the hand working's (the draw of its 112 litres a day, its
  // store's one shell).
  void IgualParaCadaCuenta(const std::vector<Caso>& casos) {
    const double demanda = DemandaAMano();
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.Nombre());
      Cifras primera;
      for (const float n : kCuentas) {
        SCOPED_TRACE("viviendas " + std::to_string(static_cast<int>(n)));
        Cuenta(n);
        Poner(c, false, n);
        const Cifras r = Correr();
        if (r.empty()) break;
        // Certifies: the engine's own balance closes.
        const std::vector<instal::FaltaBalance> faltas = Viejo().GetCalculo()->FaltasBalance();
        EXPECT_TRUE(faltas.empty()) << (faltas.empty() ? "" : instal::TextoBalance(faltas[0]));
        // The year balances to 0,1 % of the demand.
        EXPECT_NEAR(r.at("entregado") + r.at("depositos") + r.at("no cubierta del sistema"),
                    r.at("carga") + r.at("perdidas") - r.at("solar"), 0.001 * r.at("demanda"))
            << "entregado " << r.at("entregado") << " depósitos " << r.at("depositos") << " no cubierto "
            << r.at("no cubierta del sistema") << " carga " << r.at("carga") << " pérdidas " << r.at("perdidas")
            << " solar " << r.at("solar");
        if (n == kCuentas.front()) {
          primera = r;
          // The hand working: the dwelling's whole draw, handed whole to its
          // system; its store's shell once, between a store at its lower
          // set-point less the mains' rise at the bottom and one at its
          // supply temperature.
          EXPECT_NEAR(r.at("demanda"), demanda, 0.001 * demanda);
          EXPECT_NEAR(r.at("carga"), demanda, 0.001 * demanda);
          const Instalaciones& i = *Viejo().GetSistemaResidencial(0)->GetInstalaciones(0);
          if (ConDeposito(c)) {
            EXPECT_GE(r.at("pérdida del depósito"), PerdidaAMano(i, i.TbajaD - 15.0f)) << "UA " << i.UA_deposito;
            EXPECT_LE(r.at("pérdida del depósito"), PerdidaAMano(i, i.TaltaD + 5.0f)) << "UA " << i.UA_deposito;
          }
          continue;
        }
        for (const auto& [clave, v] : primera)
          EXPECT_NEAR(r.at(clave), v, 1e-5 * std::max(std::fabs(v), 1.0)) << clave;
      }
    }
  }

  float litros_ = 0;
};

// The schemes come from the window's lists: every individual kind of the
// "ACS" panel, each with the mains and with every solar feed its box offers.
TEST_F(ViviendaDeBloqueConSuEquipo, LosEsquemasSonLosDeLaVentana) {
  const std::vector<Caso> casos = Casos(kIndividual);
  std::map<std::string, int> solares, red;
  for (const Caso& c : casos) (c.Solar() ? solares : red)[std::string(c.servicio) + " " + c.esquema.seleccion]++;
  for (const std::string& s : instal::GeneradoresOfrecidos(kIndividual, "ACS", kPerfil)) {
    EXPECT_GT(solares["ACS " + s], 0) << s;
    // The interacumulador has only solar feeds.
    if (s != "1 Interacumulador electrico") {
      EXPECT_GT(red["ACS " + s], 0) << s;
    }
  }
  // 5 water-heater, 10 of each of the three with two stores, 3, 5 and 3
  // for the dedicated pump and the electric ones.
  EXPECT_EQ(casos.size(), 46u);
}

// Every individual scheme of the "ACS" panel.
TEST_F(ViviendaDeBloqueConSuEquipo, CadaEsquemaIndividualIgualParaCadaCuenta) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  IgualParaCadaCuenta(Casos(kIndividual));
}

// Every individual scheme of the combined panel, with and without a store:
// the store heats the dwelling's draw, the generator the store and the
// dwelling's heating.
TEST_F(ViviendaDeBloqueConSuEquipo, CadaMixtoIndividualIgualParaCadaCuenta) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  const std::vector<Caso> casos = CasosMixtos(kIndividual);
  EXPECT_GE(std::count_if(casos.begin(), casos.end(), ConDeposito), 18);
  IgualParaCadaCuenta(casos);
}

// A central plant serves the block: its solar field's figures reach each
// dwelling divided by the count (the sun on the field is the same for any
// count), and each dwelling is handed its own draw. Every central scheme of
// both panels with a solar feed, sized for the block's litres.
TEST_F(ViviendaDeBloqueConSuEquipo, LaCentralSeDividePorLaCuenta) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  const double demanda = DemandaAMano();
  int solares = 0;
  std::vector<Caso> casos = Casos(kCentral);
  for (const Caso& c : CasosMixtos(kCentral)) casos.push_back(c);
  for (const Caso& c : casos) {
    if (!c.Solar()) continue;
    SCOPED_TRACE(c.Nombre());
    double radiacion = 0.0;
    for (const float n : kCuentas) {
      SCOPED_TRACE("viviendas " + std::to_string(static_cast<int>(n)));
      Cuenta(n);
      Poner(c, true, n);
      const Cifras r = Correr();
      if (r.empty()) break;
      const std::vector<instal::FaltaBalance> faltas = Viejo().GetCalculo()->FaltasBalance();
      EXPECT_TRUE(faltas.empty()) << (faltas.empty() ? "" : instal::TextoBalance(faltas[0]));
      EXPECT_NEAR(r.at("carga"), demanda, 0.001 * demanda);
      ASSERT_GT(r.at("radiación"), 0.0);
      if (n == kCuentas.front()) radiacion = r.at("radiación");
      EXPECT_NEAR(r.at("radiación") * n, radiacion, 1e-4 * radiacion);
    }
    ++solares;
  }
  EXPECT_GT(solares, 0);
}

// The flat through a whole certification: an electric water heater
// on the mains in a dwelling of a block of 10 certifies, its system handed
// the dwelling's draw and its store's one shell loss.
TEST_F(ViviendaDeBloqueConSuEquipo, UnaCertificacionEntera) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  Edificio& ed = Viejo();
  ed.GetCalculo()->ConservarPasoTermico = false;
  for (const Caso& c : Casos(kIndividual)) {
    if (c.esquema.seleccion != "1 Termo electrico" || c.Solar()) continue;
    Cuenta(10);
    Poner(c, false, 10);
    ed.InvalidarResultados();
    host.Limpiar();
    ASSERT_TRUE(ed.GetCalculo()->Calcular(nullptr, "Todo")) << ::testing::PrintToString(host.Textos());
    const Cifras r = Leer();
    EXPECT_NEAR(r.at("carga"), DemandaAMano(), 0.001 * r.at("demanda"));
    const Instalaciones& i = *ed.GetSistemaResidencial(0)->GetInstalaciones(0);
    EXPECT_LE(r.at("pérdida del depósito"), PerdidaAMano(i, i.TaltaD + 5.0f));
    return;
  }
  FAIL() << "the window offers no electric water heater on the mains";
}

}  // namespace
