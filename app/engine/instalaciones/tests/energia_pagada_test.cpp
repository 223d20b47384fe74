// The energy an installation hands over in an hour is paid for: its final
// energy reaches a carrier with conversion factors and is never below 0, and
// a heat pump gives heat or cold only while it consumes. Curves or a carrier
// read from a file that break this stop the run with one message naming the
// system; nothing of the hour is booked to a carrier.

#include <functional>

#include "app/engine/instalaciones/tests/instalaciones_prueba.h"
#include "app/engine/nucleo/nucleo_comun.h"

using namespace prueba_instalaciones;

namespace {

// A split unit of 4 kW (heat and cold) drawing 1 kW, with flat curves.
Instalaciones Split() { return AireAire("Equipo Split", 4.0f, 4.0f, 1.0f); }

// A generator given by its seasonal efficiency of 3, burning `combustible`.
Instalaciones Estacional(const char* combustible) {
  Instalaciones i;
  i.Seleccion = "Rend. estacional";
  i.NEquipos = 1;
  i.RendCalorEst = 3.0f;
  i.CombEst = combustible;
  return i;
}

struct CasoPagada {
  const char* nombre;
  const char* servicio;
  std::function<Instalaciones()> instalacion;
  float calor, frio;      // the hour's loads, kWh
  const char* fragmento;  // of the one message
};

const CasoPagada kCasos[] = {
    {"CalorConCurvaDeConsumoCero", "Calefaccion+Refrigeracion",
     [] {
       Instalaciones i = Split();
       i.baQ0 = 0.0f;
       return i;
     },
     2.0f, 0.0f, "El sistema «S1» daría calor sin consumir energía en la hora 2 del año"},
    {"FrioConCurvaDeConsumoCero", "Calefaccion+Refrigeracion",
     [] {
       Instalaciones i = Split();
       i.bR0 = 0.0f;
       return i;
     },
     0.0f, 2.0f, "El sistema «S1» daría frío sin consumir energía en la hora 2 del año"},
    // 2 kWh of 4 kW: load ratio 0,5, part-load factor 0,5;
    // 1 kW × (−0,5) × 0,5 = −0,25 kWh.
    {"CurvaDeConsumoNegativa", "Calefaccion+Refrigeracion",
     [] {
       Instalaciones i = Split();
       i.baQ0 = -0.5f;
       return i;
     },
     2.0f, 0.0f, "El sistema «S1» tendría un consumo negativo (-0,25 kWh) en la hora 2 del año"},
    {"SinCombustible", "Calefaccion", [] { return Estacional(""); }, 6.0f, 0.0f,
     "El sistema «S1» consume energía y no tiene combustible"},
    {"CombustibleSinFactores", "Calefaccion", [] { return Estacional("Hidrogeno"); }, 6.0f, 0.0f,
     "El sistema «S1» consume «Hidrogeno», que no tiene factores de conversión"},
};

class EnergiaPagada : public ::testing::TestWithParam<CasoPagada> {};

TEST_P(EnergiaPagada, SeDetieneElCalculoNombrandoElSistema) {
  const CasoPagada& c = GetParam();
  Entorno e;
  Instalaciones& inst = e.Sistema(c.servicio, c.instalacion());
  float noACS = 0, noCal = 0, noRef = 0;
  EXPECT_THROW(e.c->SimularInstalacionHora(e.c->THE[2], 18.0f, 21.0f, e.c->TSE[2], inst, c.servicio, 0.0f, c.calor,
                                           c.frio, &noACS, &noCal, &noRef, 2, e.Item(), 0),
               CalculoInterrumpido);
  ASSERT_EQ(e.host.mensajes.size(), 1u) << ::testing::PrintToString(e.host.Textos());
  EXPECT_EQ(e.host.mensajes[0].titulo, "Error en el cálculo");
  EXPECT_NE(e.host.mensajes[0].texto.find(c.fragmento), std::string::npos) << e.host.mensajes[0].texto;
  EXPECT_NE(e.host.mensajes[0].texto.find("ventana «Instalaciones»"), std::string::npos);
  const BaseCalculo& b = e.c->Base();
  EXPECT_EQ(b.ElecEquiposCalefaccion[1] + b.ElecEquiposRefrigeracion[1], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Casos, EnergiaPagada, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoPagada>& i) { return std::string(i.param.nombre); });

// The same split unit with its curves whole: 2 kWh of heat for
// 1 kW × 1 × 0,5 = 0,5 kWh of electricity, and 2 − 0,5 = 1,5 kWh drawn from
// the outside air; 2 kWh of cold for 0,5 kWh.
TEST(EnergiaPagada, ConSusCurvasPagaElCalorYElFrio) {
  Entorno e;
  Instalaciones& inst = e.Sistema("Calefaccion+Refrigeracion", Split());
  float noACS = 0, noCal = 0, noRef = 0;
  e.c->SimularInstalacionHora(e.c->THE[2], 18.0f, 21.0f, e.c->TSE[2], inst, "Calefaccion+Refrigeracion", 0.0f, 2.0f,
                              2.0f, &noACS, &noCal, &noRef, 2, e.Item(), 0);
  EXPECT_TRUE(e.host.mensajes.empty()) << ::testing::PrintToString(e.host.Textos());
  const BaseCalculo& b = e.c->Base();
  EXPECT_NEAR(b.ElecEquiposCalefaccion[1], 0.5f, 1e-5f);
  EXPECT_NEAR(b.MedioAmbienteCalefaccion[1], 1.5f, 1e-5f);
  EXPECT_NEAR(b.ElecEquiposRefrigeracion[1], 0.5f, 1e-5f);
}

}  // namespace
