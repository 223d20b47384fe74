// One minute of a storage tank and of the generator that charges it.

#include "app/engine/instalaciones/tests/instalaciones_prueba.h"

using namespace prueba_instalaciones;

namespace {

using Entrada = calculo::DepositoEntrada;
using Salida = calculo::DepositoSalida;

double Almacenado(const Entrada& e, const std::array<float, 5>& T) {
  const double M = 0.001 * e.V * 983.0 * 0.2 * e.cp;
  double s = 0;
  for (float t : T) s += M * t;
  return s;
}

double Puertos(const Salida& s) { return double(s.QC) + s.Qt + s.Qg + s.Ql + s.QD + s.Qu + s.Qamb + s.Qheat; }

Entrada Tanque(std::array<float, 5> T0) {
  Entrada e;
  e.V = 200.0f;
  e.UA = 2.0f;
  e.Tamb = 15.0f;
  e.LD = 2.0f;
  e.T0 = T0;
  return e;
}

}  // namespace

TEST(InstalacionesDeposito, ElBalanceDeEnergiaSeCierra) {
  Entorno ent;
  struct Caso {
    const char* nombre;
    Entrada e;
  };
  std::vector<Caso> casos;
  {  // charge through a coil
    Entrada e = Tanque({50, 48, 45, 40, 35});
    e.B = 1.5f; e.D = 0.2f; e.E = 70.0f;
    casos.push_back({"serpentin", e});
  }
  {  // draw of hot water
    Entrada e = Tanque({60, 60, 58, 55, 50});
    e.g = 0.1f; e.h = 10.0f;
    casos.push_back({"consumo", e});
  }
  {  // standby losses only
    casos.push_back({"reposo", Tanque({60, 59, 58, 57, 56})});
  }
  {  // hot water entering the bottom mixes upwards
    Entrada e = Tanque({40, 40, 40, 40, 40});
    e.C = 0.05f; e.E = 75.0f; e.F = 5;
    casos.push_back({"mezcla", e});
  }
  {  // heater, recirculation and solar loop at once
    Entrada e = Tanque({55, 54, 50, 45, 30});
    e.P = 3000.0f; e.nodoResistencia = 2;
    e.l = 0.02f; e.tr = 50.0f; e.o = 2;
    e.t = 0.03f; e.v = 65.0f; e.w = 3;
    e.g = 0.05f; e.h = 12.0f;
    casos.push_back({"todo", e});
  }
  for (const Caso& k : casos) {
    Salida s;
    ent.c->DepositoACSMinuto(k.e, s);
    const double dE = Almacenado(k.e, s.T) - Almacenado(k.e, k.e.T0);
    const double puertos = Puertos(s);
    if (dE != 0.0) {
      // Within the correction window the stored heat follows the ports exactly.
      EXPECT_NEAR(dE, puertos, 1e-3 * std::fabs(dE) + 1.0) << k.nombre;
    }
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(std::isfinite(s.T[i])) << k.nombre;
  }
}

// A generator's loop at any flow a pump takes (up to 20 000 000 L/h), into
// any store from 50 to 5 000 litres, with a draw: the store takes what the
// ports bring, no more, and no layer leaves the span of the temperatures it
// is given. (Past some 600 kg/s into 700 litres the layers are renewed
// hundreds of times a minute, where stepping each layer with its neighbours
// held does not close.)
TEST(InstalacionesDeposito, CualquierCaudalDeBombaCierraElBalance) {
  Entorno ent;
  int casos = 0;
  for (float volumen : {50.0f, 693.0f, 5000.0f})
    for (float caudal : {0.05f, 5.0f, 60.0f, 598.0f, 5555.6f})
      for (int entrada : {1, 3}) {
        SCOPED_TRACE(std::to_string(volumen) + " l, " + std::to_string(caudal) + " kg/s, capa " +
                     std::to_string(entrada));
        Entrada e = Tanque({45, 45, 44, 43, 40});
        e.V = volumen;
        e.C = caudal;
        e.E = 65.0f;
        e.F = entrada;
        e.g = 0.03f;
        e.h = 10.0f;
        Salida s;
        ent.c->DepositoACSMinuto(e, s);
        const double dE = Almacenado(e, s.T) - Almacenado(e, e.T0);
        EXPECT_NEAR(dE, Puertos(s), 1e-3 * std::fabs(dE) + 1.0);
        for (int i = 0; i < 5; ++i) {
          EXPECT_GE(s.T[i], 10.0f - 1e-3f);
          EXPECT_LE(s.T[i], 65.0f + 1e-3f);
        }
        ++casos;
      }
  EXPECT_EQ(casos, 30);
}

// The stores and flows "Crear" proposes, their generator typed up to 100
// times, are worked as they always were: forward steps, never the backward
// ones (so their figures do not move). A central boiler's store holds half
// the day's draw L and its loop carries half the flow of the proposed
// power, 0,5 × (L × 0,5 × 4,18 × 45 / 3 600) × 3 600 / (4,18 × 20) l/h:
// 0,28 L l/h, some 0,0003 kg/s per litre of store.
TEST(InstalacionesDeposito, LosDepositosPropuestosSeCalculanComoSiempre) {
  Entorno ent;
  for (float litros : {100.0f, 1500.0f, 20000.0f})
    for (float veces : {1.0f, 10.0f, 100.0f}) {
      SCOPED_TRACE(std::to_string(litros) + " l/día, " + std::to_string(veces) + " veces");
      const float potencia = litros * 0.5f * 4.18f * 45.0f / 3600.0f * veces;
      Entrada e = Tanque({45, 45, 44, 43, 40});
      e.V = litros / 2;
      e.C = 0.5f * potencia * 3600.0f / (4.18f * 20.0f) / 3600.0f;
      e.E = 65.0f;
      e.F = 1;
      e.g = litros / 86400.0f * 4;  // a peak minute's draw
      e.h = 10.0f;
      Salida s;
      ent.c->DepositoACSMinuto(e, s);
      EXPECT_FALSE(s.haciaAtras);
      const double dE = Almacenado(e, s.T) - Almacenado(e, e.T0);
      EXPECT_NEAR(dE, Puertos(s), 1e-3 * std::fabs(dE) + 1.0);
    }
}

TEST(InstalacionesDeposito, EquilibrioSinFlujos) {
  Entorno ent;
  Entrada e = Tanque({15, 15, 15, 15, 15});
  Salida s;
  ent.c->DepositoACSMinuto(e, s);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(s.T[i], 15.0f);
  EXPECT_FLOAT_EQ(Puertos(s), 0.0);
}

TEST(InstalacionesDeposito, ResistenciaSinPerdidasYMezcla) {
  Entorno ent;
  Entrada e = Tanque({40, 40, 40, 40, 40});
  e.UA = 0.0f;
  e.P = 2000.0f;
  e.nodoResistencia = 5;
  Salida s;
  ent.c->DepositoACSMinuto(e, s);
  EXPECT_NEAR(Almacenado(e, s.T) - Almacenado(e, e.T0), 2000.0 * 60.0, 20.0);  // float layers
  for (int i = 0; i < 4; ++i) EXPECT_GE(s.T[i] + 1e-4f, s.T[i + 1]);
  EXPECT_FLOAT_EQ(s.Qheat, 120000.0f);
}

TEST(InstalacionesDeposito, SerpentinSinSuperficieNoIntercambia) {
  Entorno ent;
  Entrada e = Tanque({40, 40, 40, 40, 40});
  e.UA = 0.0f;
  e.D = 0.2f;
  e.E = 80.0f;  // flow but no area
  Salida s;
  ent.c->DepositoACSMinuto(e, s);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(s.T[i], 40.0f, 1e-4f);
  EXPECT_NEAR(s.QD, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(s.salidaSerpentin1, 80.0f);
  // Zero flow contributes nothing whatever its temperature.
  e.D = 0.0f;
  e.B = 2.0f;
  ent.c->DepositoACSMinuto(e, s);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(s.T[i], 40.0f, 1e-4f);
}

TEST(InstalacionesDeposito, GeneradorIntercambiadorPrimerPaso) {
  Entorno ent;
  Instalaciones i;
  i.Distribucion = "Intercamb+Depósito";
  i.Seleccion = "1 Caldera";
  i.TbajaD = 50.0f;
  i.TaltaD = 60.0f;
  i.EfiIntercamb = 80.0f;
  i.CaudalDEP = 720.0f;
  i.CaudalGEN1 = 720.0f;
  i.QcalorCaldera1 = 10.0f;
  i.RendCalor1 = 0.9f;
  i.cC0 = 1.0f;
  i.gC0 = 1.0f;
  i.EstadoDepositoACS = {52, 50, 48, 46, 44};
  float calor = 0, potencia = 0, res = 0, circuito = 0, generador = 0;
  // Hour 1 step 1: the loop starts (T2 below TbajaD + 2) and takes water at 60 ºC.
  float Tin = ent.c->GeneradorACSHora(i, 4184, 45, 44, 43, 42, calor, potencia, res, 1, 1, circuito, generador);
  EXPECT_FLOAT_EQ(circuito, 0.2f);
  EXPECT_FLOAT_EQ(generador, 0.2f);
  // Supply capped at TaltaD + 5 = 65 from 60: heat = 0.2·4184·0.8·5.
  EXPECT_NEAR(calor, 0.2f * 4184 * 0.8f * 5.0f, 1e-2f);
  EXPECT_NEAR(Tin, 60.0f + calor / (0.2f * 4184), 1e-4f);
  EXPECT_NEAR(potencia, calor / (0.9f * 1.0f * 1.0f), 1e-2f);
  // Step 1 of a later hour starts from the top node of the last hour.
  calor = potencia = 0;
  Tin = ent.c->GeneradorACSHora(i, 4184, 55, 44, 43, 42, calor, potencia, res, 7, 1, circuito, generador);
  EXPECT_NEAR(calor, 0.2f * 4184 * 0.8f * (65.0f - 52.0f), 0.05f);
  // Between the thermostat temperatures the loop keeps its state; at TaltaD it stops.
  EXPECT_FLOAT_EQ(circuito, 0.2f);
  calor = potencia = 0;
  ent.c->GeneradorACSHora(i, 4184, 60, 44, 43, 42, calor, potencia, res, 7, 2, circuito, generador);
  EXPECT_FLOAT_EQ(circuito, 0.0f);
  EXPECT_FLOAT_EQ(calor, 0.0f);
}

TEST(InstalacionesDeposito, GeneradorSerpentinBombaPartida) {
  Entorno ent;
  Instalaciones i;
  i.Distribucion = "Interacumu+lado_generador";
  i.Seleccion = "1 BC aire-agua";
  i.TbajaD = 50.0f;
  i.TaltaD = 60.0f;
  i.AintermbD = 3.0f;
  i.CaudalGEN1 = 1800.0f;
  i.QcalorBC1 = 2.0f;
  i.WeCalor1 = 0.8f;
  i.TeCambio = -50.0f;
  i.aaQ0 = 1.0f;
  i.baQ0 = 1.0f;
  i.cQ0 = 1.0f;
  i.QApoyoTermo = 1.5f;
  float calor = 0, potencia = 0, res = 0, circuito = 0, generador = 0;
  ent.c->GeneradorACSHora(i, 4184, 45, 40, 40, 40, calor, potencia, res, 5, 3, circuito, generador);
  const float sinPerdida = calor;
  EXPECT_NEAR(sinPerdida, 2000.0f, 1e-2f);  // below the cap: the whole capacity
  EXPECT_FLOAT_EQ(res, 1500.0f);            // T2 below TbajaD: back-up heater on
  EXPECT_NEAR(potencia, 800.0f, 1e-3f);
  i.TipoBC1 = "Partida";
  i.Distanciaext_int = 5.0f;
  i.Perdida_m_tub_ext_int = 2.0f;  // 10 %
  calor = potencia = res = 0;
  ent.c->GeneradorACSHora(i, 4184, 45, 40, 40, 40, calor, potencia, res, 5, 3, circuito, generador);
  EXPECT_NEAR(calor, 0.9f * sinPerdida, 1e-2f);
}
