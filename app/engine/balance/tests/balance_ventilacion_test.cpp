// Ventilation of a zone, its control, the theoretical air flow through the
// envelope, the hourly heat-recovery efficiency and the part-flow
// effectiveness of the recovery unit.

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "app/engine/termico/tests/termico_prueba.h"

namespace prueba {
namespace {

class Ventila : public Termico {
 protected:
  void Datos(const std::function<void(DatosGenerales&)>& f) {
    DatosGenerales d = E().GetDatosGenerales();
    f(d);
    E().SetDatosGenerales(d);
    C().InvalidarCacheSeries();
  }
  void Renovaciones(float n) {
    Ventilacion v = E().GetVentilacion();
    v.nrenovventilacion = n;
    E().SetVentilacion(v);
  }
};

// --- Ventilation step -------------------------------------------------------------

TEST_F(Ventila, DensidadYConductancias) {
  Localizacion l = E().GetLocalizacion();
  l.asnm = 0;
  E().SetLocalizacion(l);
  C().InvalidarCacheSeries();
  C().CalcularTotalesRecintos();
  C().TSE[10] = 20.0f;
  C().WE[10] = 0.0f;
  float hi = 0, hv = 0, cap = 0, e1 = 0, e2 = 0, rho = 0;
  C().VentilacionZonaHora(10, hi, hv, cap, e1, e2, "SinFreecooling", 0.0f, rho);
  EXPECT_NEAR(rho, 101325.0f / (293.15f * 287.0f), 1e-4);  // 1.2043
  // A mechanical flow of 100 m3/h at 1.2 kg/m3 is 33.93 W/K.
  EXPECT_NEAR(1.2f * 100.0f * 1.018f / 3.6f, 33.93f, 0.01f);
  Renovaciones(1.0f);
  C().VentilacionZonaHora(10, hi, hv, cap, e1, e2, "SinFreecooling", 0.0f, rho);
  EXPECT_NEAR(hv, rho * 300.0f * 1.018f / 3.6f, 1e-3);
  EXPECT_FLOAT_EQ(Zona().CaudalAireExterior[10], 300.0f);
  EXPECT_GT(cap, 0.0f);
}

TEST_F(Ventila, VentilacionNocturnaResidencial) {
  Renovaciones(0.5f);
  Datos([](DatosGenerales& d) { d.ManejoVentanas2 = "Abiertas"; });
  float qv = 0, qi = 0;
  for (float t : {14.0f, 13.9f}) {
    C().NRR[50] = 400.0f;
    C().TSE[50] = t;
    C().ControlVentilacionHora(50, qv, qi, "SinFreecooling", 0.0f, 1.2f);
    EXPECT_FLOAT_EQ(qv, t >= 14.0f ? 300.0f * 4.0f : 300.0f * 0.5f) << t;
  }
  C().NRR[51] = 50.0f;
  C().ControlVentilacionHora(51, qv, qi, "SinFreecooling", 0.0f, 1.2f);
  EXPECT_FLOAT_EQ(qv, 150.0f);  // the schedule is not applied
}

TEST_F(Ventila, UTAConCompuertasYCaudalVariable) {
  Renovaciones(1.0f);
  Datos([](DatosGenerales& d) {
    d.PerfilUso = 4;
    d.ManejoVentilacion = "UTA";
    d.TipoCO2 = "Coef. operacionales";
    d.ControlVent = "Control por compuertas";
    d.CaudalUTA = 1000.0f;
  });
  C().NRR[7] = 50.0f;
  float qv = 0, qi = 0;
  C().ControlVentilacionHora(7, qv, qi, "SinFreecooling", -50.0f, 1.2f);
  EXPECT_FLOAT_EQ(Zona().CaudalAireUTA[7], 1000.0f);
  EXPECT_FLOAT_EQ(qv, 150.0f);
  Datos([](DatosGenerales& d) { d.ControlVent = "Variador de frecuencia"; });
  C().ControlVentilacionHora(7, qv, qi, "SinFreecooling", -50.0f, 1.2f);
  EXPECT_FLOAT_EQ(Zona().CaudalAireUTA[7], 300.0f);
  // No schedule: no air, and the infiltration works with the 0.01 floor.
  C().NRR[8] = 0.0f;
  C().ControlVentilacionHora(8, qv, qi, "SinFreecooling", 0.0f, 1.2f);
  EXPECT_EQ(Zona().CaudalAireExterior[8], 0.0f);
  EXPECT_EQ(Zona().CaudalAireUTA[8], 0.0f);
  EXPECT_GE(qi, 0.0f);
}

TEST_F(Ventila, FreeCoolingDeLaUTA) {
  Renovaciones(1.0f);
  Datos([](DatosGenerales& d) {
    d.PerfilUso = 4;
    d.ManejoVentilacion = "UTA";
    d.TipoCO2 = "Coef. operacionales + freecooling";
    d.ControlVent = "Control por compuertas";
    d.CaudalUTA = 1500.0f;
    d.TminImp = 15.0f;
  });
  C().NRR[9] = 100.0f;
  C().TSE[9] = 10.0f;
  float qv = 0, qi = 0;
  C().ControlVentilacionHora(9, qv, qi, "SinFreecooling", 0.0f, 1.2f);
  EXPECT_EQ(Zona().HorasFreeCooling[9], 0.0f);
  C().ControlVentilacionHora(9, qv, qi, "ConFreecooling", 0.0f, 1.2f);
  EXPECT_FLOAT_EQ(qv, 1500.0f * 10.0f / 15.0f);
  EXPECT_FLOAT_EQ(Zona().CaudalAireExterior[9], qv);
  EXPECT_EQ(Zona().HorasFreeCooling[9], 1.0f);
}

// --- Theoretical air flow ---------------------------------------------------------

TEST_F(Ventila, CaudalTeoricoDeLosEjemplos) {
  Datos([](DatosGenerales& d) { d.Tipon50 = "Teorico"; });
  EXPECT_NEAR(C().CaudalTeorico(0.0f, 100.0f, 0.0f, 0.0f, 0), 28.30f, 0.01f);
  const float r0 = C().CaudalTeorico(0.5f, 300.0f, 50.0f, 10.0f, 0);
  EXPECT_NEAR(r0, 181.86f, 0.01f);
  EXPECT_NEAR(C().CaudalTeorico(0.5f, 300.0f, 50.0f, 10.0f, 3), 206.56f, 0.01f);
  EXPECT_NEAR((150.0f + r0) * 0.5f - 150.0f, 15.93f, 0.01f);
  EXPECT_EQ(C().CaudalTeorico(0.5f, 300.0f, 50.0f, 10.0f, 1), C().CaudalTeorico(0.5f, 300.0f, 50.0f, 10.0f, 2));
  // A measured tightness of 0 with no mechanical flow: nothing flows.
  Datos([](DatosGenerales& d) {
    d.Tipon50 = "Medido";
    d.Valorn50 = 0.0f;
  });
  EXPECT_EQ(C().CaudalTeorico(0.0f, 300.0f, 50.0f, 10.0f, 0), 0.0f);
  // With a measured value windows and shutter boxes take no part.
  Datos([](DatosGenerales& d) { d.Valorn50 = 3.0f; });
  EXPECT_EQ(C().CaudalTeorico(0.5f, 300.0f, 50.0f, 10.0f, 0), C().CaudalTeorico(0.5f, 300.0f, 0.0f, 0.0f, 0));
}

TEST_F(Ventila, LaBusquedaDelCaudalSiempreTermina) {
  struct Caso {
    const char* tipo;
    float n50, n, V, Cv, Cc;
  };
  const Caso casos[] = {
      {"Teorico", 0.0f, 0.0f, 300.0f, 0.0f, 0.0f},       // no openings
      {"Medido", 0.0f, 0.5f, 300.0f, 0.0f, 0.0f},        // tight envelope, inlets only
      {"Medido", 50.0f, 0.0f, 300.0f, 0.0f, 0.0f},       // very leaky
      {"Teorico", 0.0f, 0.5f, 300.0f, 5000.0f, 2000.0f},  // very leaky windows and boxes
      {"Teorico", 0.0f, 10.0f, 5000.0f, 100.0f, 10.0f},  // large extraction
      {"Teorico", 0.0f, 0.01f, 1.0f, 0.0f, 0.0f},        // tiny volume
  };
  for (const Caso& c : casos) {
    Datos([&](DatosGenerales& d) {
      d.Tipon50 = c.tipo;
      d.Valorn50 = c.n50;
    });
    const float q = C().CaudalTeorico(c.n, c.V, c.Cv, c.Cc, 0);
    EXPECT_TRUE(std::isfinite(q)) << c.tipo << c.n50 << c.n;
    EXPECT_GE(q, c.n * c.V * 0.999f) << c.tipo << c.n50 << c.n;  // the inflow covers the extraction
  }
  // An input that is not a number ends the search too, with 0.
  EXPECT_EQ(C().CaudalTeorico(std::numeric_limits<float>::quiet_NaN(), 300.0f, 0.0f, 0.0f, 0), 0.0f);
}

// A flow asked for again is the search's own, for every input that decides
// it: the air change, the volume, the openings, the tightness and its kind.
TEST_F(Ventila, ElCaudalRepetidoEsElDeLaBusqueda) {
  struct Caso {
    const char* tipo;
    float n50, n, V, Cv, Cc;
    int perfil;
  };
  const Caso casos[] = {
      {"Teorico", 0.0f, 0.5f, 300.0f, 50.0f, 10.0f, 0}, {"Teorico", 0.0f, 0.5f, 300.0f, 50.0f, 10.0f, 3},
      {"Medido", 3.0f, 0.5f, 300.0f, 50.0f, 10.0f, 0},  {"Medido", 6.0f, 0.5f, 300.0f, 50.0f, 10.0f, 0},
      {"Teorico", 0.0f, 0.7f, 300.0f, 50.0f, 10.0f, 0}, {"Teorico", 0.0f, 0.5f, 301.0f, 50.0f, 10.0f, 0},
      {"Teorico", 0.0f, 0.5f, 300.0f, 51.0f, 10.0f, 0}, {"Teorico", 0.0f, 0.5f, 300.0f, 50.0f, 11.0f, 0},
  };
  std::vector<float> primeros;
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    for (std::size_t k = 0; k < std::size(casos); ++k) {
      const Caso& c = casos[k];
      Datos([&](DatosGenerales& d) {
        d.Tipon50 = c.tipo;
        d.Valorn50 = c.n50;
      });
      const bool teorico = std::string(c.tipo) == "Teorico";
      const float K = teorico ? (c.perfil == 0 ? 5.25f : 6.58f) : static_cast<float>(1.5698587127158556 * c.n50);
      const float q = C().CaudalTeorico(c.n, c.V, c.Cv, c.Cc, c.perfil);
      EXPECT_EQ(q, C().BuscarCaudalTeorico(c.n, c.V, c.Cv, c.Cc, K, teorico)) << k;
      if (vuelta == 0) {
        primeros.push_back(q);
        for (std::size_t j = 0; j < k; ++j) EXPECT_NE(q, primeros[j]) << k << " " << j;
      } else {
        EXPECT_EQ(q, primeros[k]) << k;
      }
    }
  }
}

// --- Heat recovery ----------------------------------------------------------------

TEST_F(Ventila, RecuperacionResidencial) {
  Datos([](DatosGenerales& d) {
    d.Recuperador = "SensibleSinBypass";
    d.Eficiencia_recuperador = 75.0f;
    d.ManejoVentanas2 = "Abiertas";
    d.Teminrec = 15.0f;
    d.Temaxrec = 30.0f;
  });
  float s = 0, l = 0;
  C().RecuperacionCalorHora(20, s, l, "SinFreecooling");
  EXPECT_EQ(s, 75.0f);
  EXPECT_EQ(l, 0.0f);
  C().NRR[21] = 400.0f;
  C().RecuperacionCalorHora(21, s, l, "SinFreecooling");
  EXPECT_EQ(s, 0.0f);
  Datos([](DatosGenerales& d) { d.Recuperador = "SensibleConBypass"; });
  for (float t : {15.0f, 20.0f, 30.0f}) {
    C().TSE[22] = t;
    C().RecuperacionCalorHora(22, s, l, "SinFreecooling");
    EXPECT_EQ(s, t == 20.0f ? 0.0f : 75.0f) << t;
  }
  Datos([](DatosGenerales& d) { d.TipoVentilacion2 = "Hibrida"; });
  C().RecuperacionCalorHora(22, s, l, "SinFreecooling");
  EXPECT_EQ(s, 0.0f);
  C().MejoraRecuperador = 84.0f;
  C().RecuperacionCalorHora(22, s, l, "SinFreecooling");
  EXPECT_EQ(s, 84.0f);
}

TEST_F(Ventila, RecuperacionTerciaria) {
  Renovaciones(1.0f);
  Datos([](DatosGenerales& d) {
    d.PerfilUso = 4;
    d.ManejoVentilacion = "UTAprimario_a_unid_terminales";
    d.Recuperador = "EntalpicoConBypass";
    d.Eficiencia_recuperador = 50.0f;
    d.Eficiencia_recuperador_Ental = 50.0f;
    d.ERelaMasa = 1.0f;
    d.TminImp = 14.0f;
    d.Teminrec = 15.0f;
    d.Temaxrec = 30.0f;
  });
  Zona().CaudalAireExterior[30] = 300.0f;  // the design flow
  float s = 0, l = 0;
  for (float t : {14.0f, 10.0f, 16.0f}) {
    C().TSE[30] = t;
    C().RecuperacionCalorHora(30, s, l, "ConFreecooling");
    EXPECT_NEAR(s, t > 14.0f ? 0.0f : 50.0f, 1e-4) << t;
    EXPECT_NEAR(l, t > 14.0f ? 0.0f : 50.0f, 1e-4) << t;
  }
  Zona().CaudalAireExterior[31] = 0.0f;
  C().RecuperacionCalorHora(31, s, l, "SinFreecooling");
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(l, 0.0f);
  Datos([](DatosGenerales& d) { d.ManejoVentilacion = "TomaUT"; });
  C().RecuperacionCalorHora(30, s, l, "SinFreecooling");
  EXPECT_EQ(s, 0.0f);
  Datos([](DatosGenerales& d) {
    d.ManejoVentilacion = "UTA";
    d.Recuperador = "SensibleConBypass";
  });
  C().TSE[30] = 0.0f;
  C().RecuperacionCalorHora(30, s, l, "ConFreecooling");
  EXPECT_EQ(s, 0.0f);  // the all-air unit is by-passed in every free-cooling hour
}

// The study's heat-recovery unit has a by-pass: it recovers where the
// building's own by-pass unit would, whatever the building's own unit is
// (here at the design flow, balanced).
TEST_F(Ventila, LaMejoraDelRecuperadorTieneBypass) {
  Renovaciones(1.0f);
  Zona().CaudalAireExterior[40] = 300.0f;
  struct Caso {
    int perfil;
    const char* manejo;
    const char* modo;
    float T;
    bool recupera;
  };
  const Caso casos[] = {
      // The band 15..30: by-passed strictly inside it.
      {0, "TomaUT", "SinFreecooling", 10.0f, true},
      {0, "TomaUT", "SinFreecooling", 15.0f, true},
      {0, "TomaUT", "SinFreecooling", 20.0f, false},
      {0, "TomaUT", "SinFreecooling", 30.0f, true},
      {0, "TomaUT", "SinFreecooling", 34.0f, true},
      {4, "TomaUT", "SinFreecooling", 20.0f, false},
      {4, "TomaUT", "SinFreecooling", 5.0f, true},
      {4, "UTAprimario_a_unid_terminales", "SinFreecooling", 22.0f, false},
      {4, "UTAprimario_a_unid_terminales", "SinFreecooling", 35.0f, true},
      // Free cooling: by-passed above the supply minimum, and always with an all-air unit.
      {4, "UTAprimario_a_unid_terminales", "ConFreecooling", 14.0f, true},
      {4, "UTAprimario_a_unid_terminales", "ConFreecooling", 16.0f, false},
      {4, "UTA", "ConFreecooling", 0.0f, false},
      {4, "UTA", "SinFreecooling", 0.0f, true},
  };
  for (const char* propio : {"No", "SensibleSinBypass", "EntalpicoSinBypass"}) {
    for (const Caso& c : casos) {
      Datos([&](DatosGenerales& d) {
        d.PerfilUso = c.perfil;
        d.ManejoVentilacion = c.manejo;
        d.Recuperador = propio;
        d.Eficiencia_recuperador = 60.0f;
        d.Eficiencia_recuperador_Ental = 40.0f;
        d.ERelaMasa = 1.0f;
        d.TminImp = 14.0f;
        d.Teminrec = 15.0f;
        d.Temaxrec = 30.0f;
      });
      C().MejoraRecuperador = 93.0f;
      C().TSE[40] = c.T;
      float s = -1, l = -1;
      C().RecuperacionCalorHora(40, s, l, c.modo);
      const std::string caso = std::string(propio) + " " + c.manejo + " " + c.modo + " " + std::to_string(c.T);
      EXPECT_NEAR(s, c.recupera ? 93.0f : 0.0f, 0.1f) << caso;
      EXPECT_EQ(l, 0.0f) << caso;
    }
  }
}

// In the building's air-handling unit the study's unit works as the
// building's own unit would at its efficiency: at the hour's share of the
// design flow and the building's mass ratio, sensible only, whatever the
// building's unit. Outside an air-handling unit it recovers its nominal
// figure.
TEST_F(Ventila, LaMejoraEnLaUnidadDelEdificioTrabajaComoLaSuya) {
  Renovaciones(1.0f);  // 300 m3/h of design flow
  Zona().CaudalAireExterior[40] = 150.0f;
  C().TSE[40] = 5.0f;  // below the by-pass band: it recovers
  for (const char* manejo : {"UTA", "UTAprimario_a_unid_terminales", "UTAprimario_Ventilacion_indep."}) {
    for (const char* propio : {"No", "SensibleSinBypass", "SensibleConBypass", "EntalpicoSinBypass"}) {
      Datos([&](DatosGenerales& d) {
        d.PerfilUso = 4;
        d.ManejoVentilacion = manejo;
        d.Recuperador = propio;
        d.Eficiencia_recuperador = 60.0f;
        d.Eficiencia_recuperador_Ental = 40.0f;
        d.ERelaMasa = 0.8f;
        d.Teminrec = 15.0f;
        d.Temaxrec = 30.0f;
      });
      C().MejoraRecuperador = 84.0f;
      float s = -1, l = -1;
      C().RecuperacionCalorHora(40, s, l, "SinFreecooling");
      const std::string caso = std::string(manejo) + " " + propio;
      // The effectiveness at 50 % of the flow and a ratio of 0,8, not the
      // nominal 84 of the design flow, balanced.
      const float esperada = C().EficienciaRecuperadorCaudal(84.0f, 0.8f, 50.0f);
      EXPECT_EQ(s, esperada) << caso;
      EXPECT_GT(std::fabs(esperada - 84.0f), 1.0f);
      EXPECT_EQ(l, 0.0f) << caso;
      // The building with that unit typed: the same figure.
      Datos([&](DatosGenerales& d) {
        d.Recuperador = "SensibleConBypass";
        d.Eficiencia_recuperador = 84.0f;
      });
      C().MejoraRecuperador = 0.0f;
      float sp = -1, lp = -1;
      C().RecuperacionCalorHora(40, sp, lp, "SinFreecooling");
      EXPECT_EQ(sp, s) << caso;
      EXPECT_EQ(lp, l) << caso;
    }
  }
  // Intakes at each terminal unit: no unit of the building; the nominal figure.
  Datos([](DatosGenerales& d) { d.ManejoVentilacion = "TomaUT"; });
  C().MejoraRecuperador = 84.0f;
  float s = -1, l = -1;
  C().RecuperacionCalorHora(40, s, l, "SinFreecooling");
  EXPECT_NEAR(s, 84.0f, 0.1f);
  EXPECT_EQ(l, 0.0f);
  C().MejoraRecuperador = 0.0f;
}

// --- Part-flow effectiveness ------------------------------------------------------

double ContraCorriente(double ntu, double cr) {
  if (cr == 1.0) return ntu / (1.0 + ntu);
  const double x = std::exp(-ntu * (1.0 - cr));
  return (1.0 - x) / (1.0 - cr * x);
}
double Cruzado(double ntu, double cr) {
  return 1.0 - std::exp(std::pow(ntu, 0.22) / cr * (std::exp(-cr * std::pow(ntu, 0.78)) - 1.0));
}
// Nominal NTU of the cross-flow relation at balanced flow, by Newton's method
// on the logarithm of the NTU.
double NTUCruzadoNewton(double e) {
  double x = 1.0;  // ln NTU
  for (int i = 0; i < 200; ++i) {
    const double f = Cruzado(std::exp(x), 1.0) - e;
    const double d = (Cruzado(std::exp(x + 1e-6), 1.0) - Cruzado(std::exp(x - 1e-6), 1.0)) / 2e-6;
    x -= f / d;
  }
  return std::exp(x);
}

TEST_F(Ventila, EfectividadDeLosEjemplos) {
  EXPECT_EQ(C().EficienciaRecuperadorCaudal(75.0f, 0.5f, 30.0f), 75.0f);  // residential
  EXPECT_EQ(C().EficienciaRecuperadorCaudal(0.0f, 1.0f, 100.0f), 0.0f);
  Datos([](DatosGenerales& d) { d.PerfilUso = 5; });
  EXPECT_NEAR(C().EficienciaRecuperadorCaudal(50.0f, 1.0f, 100.0f), 50.0f, 1e-4);
  EXPECT_NEAR(C().EficienciaRecuperadorCaudal(50.0f, 1.0f, 50.0f), 66.67f, 0.01f);
  EXPECT_NEAR(C().EficienciaRecuperadorCaudal(50.0f, 0.8f, 100.0f), 42.0f, 0.05f);
  EXPECT_NEAR(C().EficienciaRecuperadorCaudal(75.0f, 1.0f, 100.0f), 75.0f, 0.1f);
  EXPECT_NEAR(C().EficienciaRecuperadorCaudal(84.0f, 1.0f, 100.0f), 84.0f, 0.1f);
  EXPECT_EQ(C().EficienciaRecuperadorCaudal(75.0f, 1.0f, 0.0f), 0.0f);
  EXPECT_EQ(C().EficienciaRecuperadorCaudal(75.0f, 0.0f, 100.0f), 0.0f);
  EXPECT_EQ(C().EficienciaRecuperadorCaudal(75.0f, 1.0f, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  EXPECT_NEAR(C().EficienciaRecuperadorCaudal(99.5f, 1.0f, 100.0f), 100.0f * Cruzado(1000.0, 1.0), 0.01f);
}

TEST_F(Ventila, EfectividadFrenteARelacionesEpsilonNTU) {
  Datos([](DatosGenerales& d) { d.PerfilUso = 3; });
  for (float nominal : {20.0f, 40.0f, 55.0f, 62.9f}) {
    const double N = nominal / 100.0 / (1.0 - nominal / 100.0);
    for (float cr : {0.4f, 0.8f, 1.0f})
      for (float caudal : {25.0f, 60.0f, 100.0f, 150.0f}) {
        const double esperado = cr * ContraCorriente(N / (caudal / 100.0), cr) * 100.0;
        EXPECT_NEAR(C().EficienciaRecuperadorCaudal(nominal, cr, caudal), esperado, 0.02) << nominal << cr << caudal;
      }
  }
  // Cross-flow, including 63 to 67 %, where successive substitution does not settle.
  for (float nominal : {63.0f, 64.5f, 66.0f, 67.0f, 75.0f, 84.0f, 93.0f, 99.0f}) {
    const double N = NTUCruzadoNewton(nominal / 100.0);
    for (float cr : {0.4f, 0.8f, 1.0f})
      for (float caudal : {25.0f, 60.0f, 100.0f}) {
        const double esperado = cr * Cruzado(N / (caudal / 100.0), cr) * 100.0;
        EXPECT_NEAR(C().EficienciaRecuperadorCaudal(nominal, cr, caudal), esperado, 0.05) << nominal << cr << caudal;
      }
    // At design flow and balanced streams the nominal value comes back.
    EXPECT_NEAR(C().EficienciaRecuperadorCaudal(nominal, 1.0f, 100.0f), nominal, 0.02) << nominal;
  }
}

}  // namespace
}  // namespace prueba
