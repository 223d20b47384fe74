// Hour of one installation by service and kind: the worked cases of each row
// of the dispatch, and a year of each whose energy balance closes.

#include "app/engine/instalaciones/tests/instalaciones_prueba.h"

using namespace prueba_instalaciones;
using namespace instal;

namespace {

struct Resultado {
  float noACS = 0, noCal = 0, noRef = 0;
  XMLNode item;
};

// Makes the hour's hot-water draw worth `LA` kWh of heat (mains at 10 ºC).
void CargaACS(Entorno& e, int hora, float LA) {
  e.c->CCACh[hora] = 100.0f;
  e.c->LitrosACSDia = LA / (50.0f * 4.184f) * 3600.0f;
}

Resultado Hora(Entorno& e, Instalaciones& inst, const std::string& servicio, float LA, float LH, float LR,
               int hora = 2) {
  Resultado r;
  r.item = e.Item();
  e.c->SimularInstalacionHora(e.c->THE[hora], 18.0f, 21.0f, e.c->TSE[hora], inst, servicio, LA, LH, LR, &r.noACS,
                              &r.noCal, &r.noRef, hora, r.item, 0);
  return r;
}

float Num(const XMLNode& n, const char* nombre) {
  const char* v = n.getAttribute(nombre);
  return v ? std::stof(v) : -999.0f;
}

Instalaciones Caldera(float Q, float rend = 1.0f) {
  Instalaciones i;
  i.Seleccion = "1 Caldera";
  i.NEquipos = 1;
  i.QcalorCaldera1 = Q;
  i.RendCalor1 = rend;
  i.cC0 = 1.0f;
  i.gC0 = 1.0f;
  i.TipoGenerador1 = "Convencional";
  i.CombCalor1 = "GasNatural";
  i.TimpACS = 50.0f;
  i.TipoInstalacionesG = "Individual/Vivienda";
  return i;
}

// A heat pump whose curves are flat: capacity factor 1, input factor 1, part
// load factor equal to the ratio.
Instalaciones Bomba(float Q, float We) {
  Instalaciones i;
  i.Seleccion = "1 BC aire-agua";
  i.NEquipos = 1;
  i.QcalorBC1 = Q;
  i.WeCalor1 = We;
  i.TeCambio = -50.0f;
  i.aaQ0 = 1.0f;
  i.baQ0 = 1.0f;
  i.cQ1 = 1.0f;
  i.TimpCalor = 45.0f;
  i.TaltaD = 55.0f;
  i.TimpACS = 50.0f;
  i.TipoInstalacionesG = "Individual/Vivienda";
  return i;
}

}  // namespace

// --- Hot water only ------------------------------------------------------------

TEST(InstalacionesHora, CalentadorSobrecargado) {
  Entorno e;
  Instalaciones i = Caldera(10.0f, 0.9f);
  i.Seleccion = "1 Calentador";
  i.Distribucion2 = "Directo";
  i.cC0 = 0.8f;
  i.cC1 = 0.1f;
  Instalaciones& inst = e.Sistema("ACS", i);
  CargaACS(e, 2, 12.0f);
  const Resultado r = Hora(e, inst, "ACS", 12.0f, 0, 0);
  // r = 12 / 10 = 1,2; the curve is read at full load: 0,9 × (0,8 + 0,1 × 1).
  const float eta = 0.9f * (0.8f + 0.1f * 1.0f);
  EXPECT_NEAR(r.noACS, 2.0f, 1e-3f);
  EXPECT_NEAR(ProduccionACS(inst), 10.0f, 1e-3f);
  EXPECT_NEAR(ConsumoACS(inst), 10.0f / eta, 1e-3f);
  EXPECT_NEAR(e.c->Base().GasNaturalACS[1], 10.0f / eta, 1e-3f);
  EXPECT_NEAR(Num(r.item, "1QACS_CL"), 10.0f, 1e-3f);
  EXPECT_NEAR(e.Serie(ACSEntregadaHora, 2), 10.0f, 1e-3f);
}

TEST(InstalacionesHora, CalentadorDeBiomasaAnotaElCalorEntregado) {
  Entorno e;
  Instalaciones i = Caldera(10.0f, 0.8f);
  i.Seleccion = "1 Calentador";
  i.Distribucion2 = "Directo";
  i.TipoGenerador1 = "Biomasa";
  i.CombCalorBio1 = "Biomasa_Pellet";
  Instalaciones& inst = e.Sistema("ACS", i);
  CargaACS(e, 2, 4.0f);
  Hora(e, inst, "ACS", 4.0f, 0, 0);
  EXPECT_NEAR(e.c->Base().PelletACS[1], 5.0f, 1e-3f);
  EXPECT_NEAR(e.c->Base().Biomasa[1], 4.0f, 1e-3f);  // the heat delivered, not the capacity
  EXPECT_FLOAT_EQ(e.c->Base().GasNaturalACS[1], 0.0f);
}

TEST(InstalacionesHora, BombaDeCalorDedicada) {
  Entorno e;
  Instalaciones i;
  i.Seleccion = "1 BC aire-agua dedicada";
  i.SCOP = 2.5f;
  i.TimpACS = 50.0f;
  Instalaciones& inst = e.Sistema("ACS", i);
  CargaACS(e, 2, 3.0f);
  const Resultado r = Hora(e, inst, "ACS", 3.0f, 0, 0);
  EXPECT_NEAR(ConsumoACS(inst), 1.2f, 1e-4f);
  EXPECT_NEAR(ProduccionACS(inst), 3.0f, 1e-4f);
  EXPECT_NEAR(e.c->Base().MedioAmbienteACS[1], 1.8f, 1e-4f);
  EXPECT_NEAR(e.c->Base().ElecEquiposACS[1], 1.2f, 1e-4f);
  EXPECT_FLOAT_EQ(r.noACS, 0.0f);
  // Without SCOP nothing is delivered.
  inst.SCOP = 0.0f;
  CargaACS(e, 3, 3.0f);
  const Resultado r2 = Hora(e, inst, "ACS", 3.0f, 0, 0, 3);
  EXPECT_NEAR(r2.noACS, 3.0f, 1e-4f);
  EXPECT_NEAR(ProduccionACS(inst), 3.0f, 1e-4f);
}

// --- Combined hot water and heating ---------------------------------------------

TEST(InstalacionesHora, CalderaMixtaAguaPrimero) {
  struct Caso {
    float LA, LH, QA, QH, UA, UH;
  } casos[] = {{3, 5, 3, 3, 0, 2}, {8, 5, 6, 0, 2, 5}, {2, 4, 2, 4, 0, 0}};
  for (const Caso& k : casos) {
    Entorno e;
    Instalaciones i = Caldera(6.0f);
    i.Seleccion = "1 Caldera Mixta";
    i.Alimentacion = "Alimentación agua red";
    Instalaciones& inst = e.Sistema("ACS+Calefaccion", i);
    CargaACS(e, 2, k.LA);
    const Resultado r = Hora(e, inst, "ACS+Calefaccion", k.LA, k.LH, 0);
    EXPECT_NEAR(ProduccionACS(inst), k.QA, 1e-3f) << k.LA;
    EXPECT_NEAR(ProduccionCalefaccion(inst), k.QH, 1e-3f) << k.LA;
    EXPECT_NEAR(r.noACS, k.UA, 1e-3f) << k.LA;
    EXPECT_NEAR(r.noCal, k.UH, 1e-3f) << k.LA;
    EXPECT_NEAR(Num(r.item, "1QACC_CM"), k.QA + k.QH, 1e-3f);
  }
}

TEST(InstalacionesHora, CalderaEnServicioCombinado) {
  Entorno e;
  Instalaciones i = Caldera(6.0f, 0.9f);
  i.CaudalGEN1 = 600.0f;
  i.PGEN1 = 3.0f;
  i.RendGEN1 = 0.6f;
  i.controlGEN1 = "Cte";
  Instalaciones& inst = e.Sistema("ACS+Calefaccion", i);
  CargaACS(e, 2, 3.0f);
  const Resultado r = Hora(e, inst, "ACS+Calefaccion", 3.0f, 5.0f, 0);
  EXPECT_NEAR(r.noCal, 2.0f, 1e-3f);
  EXPECT_NEAR(ConsumoTotal(inst), 6.0f / 0.9f, 1e-3f);
  EXPECT_NEAR(Num(r.item, "1WGEN1"), 8.1667f, 1e-3f);
  EXPECT_NEAR(e.Serie(CalefaccionEntregadaHora, 2), 3000.0f, 0.5f);
}

// The boiler heats the tank's coil and the heating water through one pump:
// in an hour with both loads the pump runs once, so over a day its energy is
// its power times the hours it ran.
TEST(InstalacionesHora, BombaDelGeneradorDelInteracumuladorCombinadoUnaVezPorHora) {
  Entorno e;
  Instalaciones i = Caldera(30.0f, 0.9f);
  i.Distribucion = "Interacumulador";
  i.Alimentacion = "Alimentación agua red";
  i.Retorno = "Sin retorno";
  i.Volumen = 150.0f;
  i.UA_deposito = 1.0f;
  i.LD_deposito = 2.0f;
  i.TbajaD = 50.0f;
  i.TaltaD = 58.0f;
  i.AintermbD = 2.0f;
  i.CaudalDEP = 900.0f;  // the coil's flow; its pump draws nothing here
  i.CaudalGEN1 = 600.0f;
  i.PGEN1 = 3.0f;
  i.RendGEN1 = 0.6f;
  i.controlGEN1 = "Cte";
  Instalaciones& inst = e.Sistema("ACS+Calefaccion", i);
  e.c->LitrosACSDia = 400.0f;
  for (int h = 1; h <= 24; ++h) e.c->CCACh[h] = (h >= 7 && h <= 10) ? 25.0f : 0.0f;
  const float potencia = 9800.0f * 3.0f * (600.0f / 3600.0f / 1000.0f) / 0.6f;  // W
  double bombas = 0.0;
  int horasConAmbas = 0;
  for (int h = 1; h <= 24; ++h) {
    const Resultado r = Hora(e, inst, "ACS+Calefaccion", 0.0f, 2.0f, 0.0f, h);
    EXPECT_NEAR(r.noCal, 0.0f, 1e-4f) << h;
    bombas += e.Serie(ConsumoBombasHora, h) + e.Serie(ConsumoBombasACSHora, h);
    // The hot-water step books the pump for the minutes the coil ran.
    if (e.Serie(ConsumoBombasACSHora, h) > 0.0f) ++horasConAmbas;
  }
  EXPECT_GT(horasConAmbas, 0) << "the tank's coil ran in hours with heating";
  EXPECT_NEAR(bombas, 24.0 * potencia, 1e-3 * 24.0 * potencia);
  EXPECT_NEAR(inst.ConsumoBombaGEN1, 24.0f * potencia, 1e-3f * 24.0f * potencia);
}

TEST(InstalacionesHora, RendimientoEstacionalAgua) {
  struct Caso {
    float eta, WA, WH, EA, EH;
  } casos[] = {{0.9f, 2.2222f, 7.7778f, 0, 0}, {3.0f, 0.6667f, 2.3333f, 1.3333f, 4.6667f}};
  for (const Caso& k : casos) {
    Entorno e;
    Instalaciones i;
    i.Seleccion = "Rend. estacional (agua)";
    i.RendCalorEst = k.eta;
    i.CombEst = "Biomasa_Otros";
    i.TimpACS = 50.0f;
    Instalaciones& inst = e.Sistema("ACS+Calefaccion", i);
    CargaACS(e, 2, 2.0f);
    Hora(e, inst, "ACS+Calefaccion", 2.0f, 7.0f, 0);
    const BaseCalculo& b = e.c->Base();
    EXPECT_NEAR(b.BiomasaOtrosACS[1], k.WA, 1e-3f);
    EXPECT_NEAR(b.BiomasaOtrosCalefaccion[1], k.WH, 1e-3f);
    EXPECT_NEAR(b.MedioAmbienteACS[1], k.EA, 1e-3f);
    EXPECT_NEAR(b.MedioAmbienteCalefaccion[1], k.EH, 1e-3f);
    EXPECT_NEAR(b.Biomasa[1], 2.0f, 1e-3f);
  }
}

TEST(InstalacionesHora, BombaDeCalorConApoyoEnElDeposito) {
  struct Caso {
    float LA, LH, apoyo, QA, QH, UA, UH, WA, WH;
  } casos[] = {
      {8, 2, 3, 8, 0, 0, 2, 2 + 2, 0},                 // back-up closes the gap (ratio 2/3)
      {8, 0, 1, 7, 0, 1, 0, 2 + 1, 0},                 // back-up too small
      {8, 0, 0, 6, 0, 2, 0, 2, 0},                     // no back-up
      {2, 2, 0, 2, 2, 0, 0, 2 * 0.5f * (4.0f / 6), 2 * 0.5f * (4.0f / 6)},
  };
  for (const Caso& k : casos) {
    Entorno e;
    Instalaciones i = Bomba(6.0f, 2.0f);
    i.QApoyoTermo = k.apoyo;
    Instalaciones& inst = e.Sistema("ACS+Calefaccion", i);
    CargaACS(e, 2, k.LA);
    const Resultado r = Hora(e, inst, "ACS+Calefaccion", k.LA, k.LH, 0);
    EXPECT_NEAR(ProduccionACS(inst), k.QA, 1e-3f) << k.LA << " " << k.apoyo;
    EXPECT_NEAR(ProduccionCalefaccion(inst), k.QH, 1e-3f);
    EXPECT_NEAR(r.noACS, k.UA, 1e-3f);
    EXPECT_NEAR(r.noCal, k.UH, 1e-3f);
    EXPECT_NEAR(ConsumoACS(inst), k.WA, 1e-3f);
    EXPECT_NEAR(ConsumoCalefaccion(inst), k.WH, 1e-3f);
    EXPECT_NEAR(e.c->Base().ElecEquiposACS[1] + e.c->Base().ElecEquiposCalefaccion[1], k.WA + k.WH, 1e-3f);
  }
}

TEST(InstalacionesHora, BombaConCalderaDeApoyoCombinado) {
  Entorno e;
  Instalaciones i = Bomba(6.0f, 2.0f);
  i.Seleccion = "1 BC aire-agua + 1 Caldera";
  i.EControlTe = -20.0f;  // heat-pump hours
  i.QcalorCaldera2 = 3.0f;
  i.RendCalor2 = 1.0f;
  i.cC0 = 1.0f;
  i.gC0 = 1.0f;
  i.TipoGenerador2 = "Convencional";
  i.CombCalor2 = "GasNatural";
  i.CaudalGEN2 = 600.0f;
  i.PGEN2 = 3.0f;
  i.RendGEN2 = 0.6f;
  i.controlGEN2 = "Cte";
  Instalaciones& inst = e.Sistema("ACS+Calefaccion", i);
  CargaACS(e, 2, 8.0f);
  const Resultado r = Hora(e, inst, "ACS+Calefaccion", 8.0f, 2.0f, 0);
  EXPECT_NEAR(ProduccionACS(inst), 6.0f, 1e-3f);
  EXPECT_NEAR(ProduccionACS2(inst), 2.0f, 1e-3f);
  EXPECT_NEAR(ProduccionCalefaccion2(inst), 1.0f, 1e-3f);
  EXPECT_NEAR(r.noACS, 0.0f, 1e-3f);
  EXPECT_NEAR(r.noCal, 1.0f, 1e-3f);
  // The totals hold both generators, hot water included.
  EXPECT_NEAR(ProduccionTotal(inst), 9.0f, 1e-3f);
  EXPECT_NEAR(ConsumoTotal(inst), 2.0f + 3.0f, 1e-3f);
  EXPECT_NEAR(e.c->Base().GasNaturalACS[1], 2.0f, 1e-3f);
  EXPECT_NEAR(e.c->Base().GasNaturalCalefaccion[1], 1.0f, 1e-3f);
  EXPECT_NEAR(Num(r.item, "1WGEN2"), 8.1667f, 1e-3f);
  EXPECT_NEAR(e.Serie(ConsumoBombasHora, 2), 4.0833f + 0.0f, 1e-2f);
  EXPECT_NEAR(e.Serie(CalefaccionCalderaHora, 2), 1000.0f, 0.1f);
  // Outdoor air at the switch-over temperature: the boiler serves alone.
  inst.EControlTe = e.c->TSE[3];
  CargaACS(e, 3, 1.0f);
  const Resultado r2 = Hora(e, inst, "ACS+Calefaccion", 1.0f, 1.0f, 0, 3);
  EXPECT_NEAR(Num(r2.item, "1QACC_BC"), 0.0f, 1e-6f);
  EXPECT_NEAR(Num(r2.item, "1QACC_CA"), 2.0f, 1e-3f);
  EXPECT_NEAR(Num(r2.item, "1WGEN1"), 0.0f, 1e-6f);
}

TEST(InstalacionesHora, TipoDesconocidoDejaLasCargasSinCubrir) {
  Entorno e;
  Instalaciones i;
  i.Seleccion = "Radiadores eléctricos";
  i.TimpACS = 50.0f;
  Instalaciones& inst = e.Sistema("ACS+Calefaccion", i);
  CargaACS(e, 2, 2.0f);
  const Resultado r = Hora(e, inst, "ACS+Calefaccion", 2.0f, 4.0f, 0);
  EXPECT_NEAR(r.noACS, 2.0f, 1e-3f);
  EXPECT_NEAR(r.noCal, 4.0f, 1e-3f);
  const Resultado r2 = Hora(e, inst, "ACS+Calefaccion+Refrigeracion", 2.0f, 4.0f, 3.0f, 3);
  EXPECT_FLOAT_EQ(r2.noACS, 2.0f);
  EXPECT_FLOAT_EQ(r2.noCal, 4.0f);
  EXPECT_FLOAT_EQ(r2.noRef, 3.0f);
}

// --- Heating only ------------------------------------------------------------------

TEST(InstalacionesHora, RadiadoresElectricos) {
  Entorno e;
  Instalaciones i;
  i.Seleccion = "Radiadores eléctricos";
  i.NEquipos = 2;
  i.RadiadorElectrico = 3.0f;
  Instalaciones& inst = e.Sistema("Calefaccion", i);
  Resultado r = Hora(e, inst, "Calefaccion", 0, 4.0f, 0);
  EXPECT_NEAR(ProduccionCalefaccion(inst), 4.0f, 1e-5f);
  EXPECT_FLOAT_EQ(r.noCal, 0.0f);
  r = Hora(e, inst, "Calefaccion", 0, 8.0f, 0, 3);
  EXPECT_NEAR(ProduccionCalefaccion(inst), 10.0f, 1e-5f);
  EXPECT_NEAR(r.noCal, 2.0f, 1e-5f);
  EXPECT_NEAR(e.c->Base().ElecEquiposCalefaccion[1], 10.0f, 1e-5f);
}

TEST(InstalacionesHora, CalderaDeCalefaccionYBombaDeColector) {
  Entorno e;
  Instalaciones i = Caldera(4.0f, 0.8f);
  i.Distribucion = "Con colector";
  i.CaudalSBZ = 600.0f;
  i.PSBZ = 3.0f;
  i.RendSBZ = 0.6f;
  i.controlSBZ = "Vble P=Cte";
  Instalaciones& inst = e.Sistema("Calefaccion", i);
  const Resultado r = Hora(e, inst, "Calefaccion", 0, 6.0f, 0);
  EXPECT_NEAR(ProduccionCalefaccion(inst), 4.0f, 1e-5f);
  EXPECT_NEAR(r.noCal, 2.0f, 1e-5f);
  EXPECT_NEAR(ConsumoCalefaccion(inst), 5.0f, 1e-4f);
  EXPECT_NEAR(Num(r.item, "1WSBZ"), 8.1667f / 0.997747f, 1e-3f);  // ratio 1.5 taken as 1
  // A boiler without efficiency delivers nothing.
  inst.RendCalor1 = 0.0f;
  const Resultado r2 = Hora(e, inst, "Calefaccion", 0, 3.0f, 0, 3);
  EXPECT_NEAR(r2.noCal, 3.0f, 1e-5f);
  EXPECT_NEAR(ProduccionCalefaccion(inst), 4.0f, 1e-5f);
}

TEST(InstalacionesHora, RendimientoEstacionalDeCalefaccion) {
  Entorno e;
  Instalaciones i;
  i.Seleccion = "Rend. estacional";
  i.RendCalorEst = 3.0f;
  i.CombEst = "Electricidad";
  i.Emisor = "Fancoil";
  i.CaudalVent = 500.0f;
  i.SaltoPVent = 75.0f;
  i.rendVent = 0.6f;
  i.NEmisores = 1;
  i.NEquipos = 1;
  Instalaciones& inst = e.Sistema("Calefaccion", i);
  const Resultado r = Hora(e, inst, "Calefaccion", 0, 6.0f, 0);
  EXPECT_NEAR(e.c->Base().ElecEquiposCalefaccion[1], 2.0f, 1e-5f);
  EXPECT_NEAR(e.c->Base().MedioAmbienteCalefaccion[1], 4.0f, 1e-5f);
  EXPECT_EQ(Atributo(r.item, "1WVEMI"), "(ninguno)");  // no water side
  inst.Seleccion = "Rend. estacional (agua)";
  const Resultado r2 = Hora(e, inst, "Calefaccion", 0, 6.0f, 0, 3);
  EXPECT_NEAR(Num(r2.item, "1WVEMI"), 0.0174f, 1e-6f);
  EXPECT_NEAR(e.Serie(ConsumoVentiladoresHora, 3), 17.361f, 1e-3f);
}

TEST(InstalacionesHora, BombaDeCalorDeCalefaccionPartida) {
  Entorno e;
  Instalaciones i = Bomba(6.0f, 2.0f);
  i.TipoBC1 = "Partida";
  i.Distanciaext_int = 10.0f;
  i.Perdida_m_tub_ext_int = 0.3f;
  Instalaciones& inst = e.Sistema("Calefaccion", i);
  const Resultado r = Hora(e, inst, "Calefaccion", 0, 10.0f, 0);
  EXPECT_NEAR(ProduccionCalefaccion(inst), 6.0f * 0.97f, 1e-4f);
  EXPECT_NEAR(r.noCal, 10.0f - 5.82f, 1e-4f);
  EXPECT_NEAR(ConsumoCalefaccion(inst), 2.0f, 1e-4f);  // full-load input at the delivered fraction 1
  EXPECT_NEAR(e.c->Base().MedioAmbienteCalefaccion[1], 5.82f - 2.0f, 1e-4f);
}

TEST(InstalacionesHora, BombaConCalderaDeApoyoCalefaccion) {
  Entorno e;
  Instalaciones i = Bomba(6.0f, 2.0f);
  i.Seleccion = "1 BC aire-agua + 1 Caldera";
  i.EControlTe = -20.0f;
  i.QcalorCaldera2 = 3.0f;
  i.RendCalor2 = 0.75f;
  i.cC0 = 1.0f;
  i.gC0 = 1.0f;
  i.CombCalor2 = "Gasoleo_C";
  Instalaciones& inst = e.Sistema("Calefaccion", i);
  const Resultado r = Hora(e, inst, "Calefaccion", 0, 10.0f, 0);
  EXPECT_NEAR(ProduccionCalefaccion(inst), 6.0f, 1e-4f);
  EXPECT_NEAR(ProduccionCalefaccion2(inst), 3.0f, 1e-4f);
  EXPECT_NEAR(r.noCal, 1.0f, 1e-4f);
  EXPECT_NEAR(e.c->Base().GasoleoCalefaccion[1], 4.0f, 1e-4f);
  EXPECT_NEAR(e.c->Base().ElecEquiposCalefaccion[1], 2.0f, 1e-4f);
  EXPECT_NEAR(ProduccionTotal(inst), 9.0f, 1e-4f);
}

// --- Cooling -------------------------------------------------------------------------

TEST(InstalacionesHora, EquiposAireAire) {
  struct Caso {
    const char* tipo;
    float linea, carga, S, U, T;
  } casos[] = {
      {"Equipo de Ventana", 20, 2.0f, 2.0f, 0.0f, 5.0f * 0.5f},
      {"Equipo de Ventana", 20, 6.0f, 4.0f, 2.0f, 5.0f},
      {"Equipo Split", 20, 2.0f, 2.0f, 0.0f, 5.0f * (2.0f / 3.2f) * 0.8f},
      {"Equipo Conductos", 0, 4.0f, 4.0f, 0.0f, 5.0f},
      {"Rooftop", 20, 8.0f, 3.2f, 4.8f, 4.0f},
      {"Equipo MultiSplit", 20, 8.0f, 3.2f, 4.8f, 4.0f},
  };
  for (const Caso& k : casos) {
    Entorno e;
    Instalaciones i = AireAire(k.tipo, 5.0f, 4.0f, 2.0f);
    i.Distanciaext_int = k.linea;
    i.Perdida_m_tub_ext_int = 1.0f;
    Instalaciones& inst = e.Sistema("Refrigeracion", i);
    const Resultado r = Hora(e, inst, "Refrigeracion", 0, 0, k.carga);
    EXPECT_NEAR(ProduccionRefrigeracion(inst), k.S, 1e-4f) << k.tipo << " " << k.carga;
    EXPECT_NEAR(r.noRef, k.U, 1e-4f) << k.tipo;
    EXPECT_NEAR(ProduccionTotal(inst), k.T, 1e-4f) << k.tipo;
    EXPECT_NEAR(e.Serie(RefrigeracionTotalHora, 2) - e.Serie(RefrigeracionEntregadaHora, 2), 1000 * (k.T - k.S), 0.1f);
  }
}

TEST(InstalacionesHora, CaudalRefrigeranteVariable) {
  Entorno e;
  Instalaciones i = AireAire("Caudal refrigerante variable", 10.0f, 1.0f, 3.0f);
  i.ConsumoEmisor = "Añadir consumo ventilador interior";
  i.NEmisores = 2;
  i.CaudalVent = 1800.0f;
  i.SaltoPVent = 150.0f;
  i.rendVent = 0.6f;
  Instalaciones& inst = e.Sistema("Refrigeracion", i);
  const float f = e.c->CapacidadSensibleFrioAA(18.0f, 21.0f, e.c->TSE[2], inst);
  const float Cs = 7.0f * f;  // 70 % of the total, whatever QFrioSen1 holds
  const Resultado r = Hora(e, inst, "Refrigeracion", 0, 0, Cs + 2.0f);
  EXPECT_NEAR(r.noRef, 2.0f, 1e-3f);
  EXPECT_NEAR(Num(r.item, "1WVEMI"), 0.25f, 1e-5f);
  EXPECT_NEAR(inst.ConsumoVentUTR, 0.25f, 1e-5f);
  EXPECT_NEAR(e.c->Base().ElecVentiladoresRefrigeracion[1], 0.25f, 1e-5f);
  EXPECT_NEAR(ConsumoRefrigeracion(inst), 3.0f, 1e-4f);  // fans are not the unit's electricity
}

TEST(InstalacionesHora, EnfriadoraDelEjemplo) {
  Entorno e;
  Instalaciones i = AireAire("Enfriadora agua cond.aire", 10.0f, 0.0f, 4.0f);
  i.TimpFrio = 7.0f;
  i.DTGEN1 = 5.0f;
  e.Zona().TempSecaLocal[2] = 25.0f;
  e.Zona().HumedadEspecificaLocal[2] = 0.004f;  // dry air: no latent cooling
  Instalaciones& inst = e.Sistema("Refrigeracion", i);
  const Resultado r = Hora(e, inst, "Refrigeracion", 0, 0, 5.0f);
  EXPECT_NEAR(ProduccionRefrigeracion(inst), 5.0f, 1e-4f);
  EXPECT_NEAR(ProduccionTotal(inst), 5.0f, 1e-4f);
  EXPECT_NEAR(ConsumoRefrigeracion(inst), 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(r.noRef, 0.0f);
  EXPECT_NEAR(Num(r.item, "1RendREF_EA"), 2.5f, 1e-4f);
  // Hour 1 takes the sensible ratio 0.7 (and starts the totals afresh).
  Hora(e, inst, "Refrigeracion", 0, 0, 2.8f, 1);
  EXPECT_NEAR(ProduccionTotal(inst), 2.8f / 0.7f, 1e-3f);
}

TEST(InstalacionesHora, RendimientoEstacionalDeFrio) {
  Entorno e;
  Instalaciones i;
  i.Seleccion = "Rend. estacional (refrigerante)";
  i.RendFrioEst = 2.0f;
  i.CombEst = "Electricidad";
  Instalaciones& inst = e.Sistema("Refrigeracion", i);
  Hora(e, inst, "Refrigeracion", 0, 0, 7.0f);
  EXPECT_NEAR(ProduccionTotal(inst), 10.0f, 1e-4f);
  EXPECT_NEAR(ConsumoRefrigeracion(inst), 5.0f, 1e-4f);
  // Without an efficiency nothing is delivered.
  inst.RendFrioEst = 0.0f;
  const Resultado r = Hora(e, inst, "Refrigeracion", 0, 0, 7.0f, 3);
  EXPECT_NEAR(r.noRef, 7.0f, 1e-5f);
  EXPECT_NEAR(ProduccionRefrigeracion(inst), 7.0f, 1e-4f);
}

// --- Heating and cooling -----------------------------------------------------------

TEST(InstalacionesHora, EquipoReversible) {
  Entorno e;
  Instalaciones i = AireAire("Equipo Split", 5.0f, 4.0f, 2.0f);
  i.Distanciaext_int = 5.0f;
  i.Perdida_m_tub_ext_int = 4.0f;  // 20 % of the hour's heating capacity
  Instalaciones& inst = e.Sistema("Calefaccion+Refrigeracion", i);
  // Load equal to the capacity: covered, part load at 1.
  Resultado r = Hora(e, inst, "Calefaccion+Refrigeracion", 0, 4.0f, 0);
  EXPECT_NEAR(r.noCal, 0.0f, 1e-5f);
  EXPECT_NEAR(ConsumoCalefaccion(inst), 2.0f, 1e-5f);
  EXPECT_NEAR(e.c->Base().MedioAmbienteCalefaccion[1], 2.0f, 1e-5f);
  EXPECT_NEAR(Num(r.item, "1QREF_ES"), 0.0f, 1e-6f);  // zero cooling record
  // Both loads in one hour: both sides run.
  r = Hora(e, inst, "Calefaccion+Refrigeracion", 0, 6.0f, 1.6f, 3);
  EXPECT_NEAR(r.noCal, 2.0f, 1e-5f);
  EXPECT_NEAR(r.noRef, 0.0f, 1e-5f);
  EXPECT_NEAR(Num(r.item, "1QCAL_ES"), 4.0f, 1e-5f);
  EXPECT_NEAR(Num(r.item, "1QREF_ES"), 1.6f, 1e-5f);
  // A chiller is no kind of this service.
  inst.Seleccion = "Enfriadora agua cond.aire";
  r = Hora(e, inst, "Calefaccion+Refrigeracion", 0, 3.0f, 2.0f, 4);
  EXPECT_FLOAT_EQ(r.noCal, 3.0f);
  EXPECT_FLOAT_EQ(r.noRef, 2.0f);
}

TEST(InstalacionesHora, BombaAguaReversibleComoLaDeCalefaccion) {
  Entorno e;
  Instalaciones i = Bomba(6.0f, 2.0f);
  i.Emisor = "Fancoil";
  i.NEmisores = 1;
  i.CaudalVent = 500.0f;
  i.SaltoPVent = 75.0f;
  i.rendVent = 0.6f;
  Instalaciones& a = e.Sistema("Calefaccion+Refrigeracion", i);
  Instalaciones& b = e.Sistema("Calefaccion", i);
  const Resultado ra = Hora(e, a, "Calefaccion+Refrigeracion", 0, 4.0f, 0);
  const Resultado rb = Hora(e, b, "Calefaccion", 0, 4.0f, 0);
  EXPECT_FLOAT_EQ(ProduccionCalefaccion(a), ProduccionCalefaccion(b));
  EXPECT_FLOAT_EQ(ConsumoCalefaccion(a), ConsumoCalefaccion(b));
  EXPECT_NEAR(Num(ra.item, "1WVEMIC"), 0.0174f, 1e-6f);
  EXPECT_NEAR(Num(rb.item, "1WVEMI"), 0.0174f, 1e-6f);
  EXPECT_NEAR(Num(ra.item, "1WGEN1C"), 0.0f, 1e-6f);
}

TEST(InstalacionesHora, ViviendaDeBloqueConInstalacionCentral) {
  Entorno e;
  e.Datos([](DatosGenerales& d) {
    d.PerfilUso = 2;
    d.NVBloqueF = 20.0f;
  });
  Instalaciones i = Caldera(24.0f);
  i.NEquipos = 3;
  i.TipoInstalacionesG = "Centralizada/Bloque";
  Instalaciones& inst = e.Sistema("Calefaccion", i);
  const Resultado r = Hora(e, inst, "Calefaccion", 0, 5.0f, 0);
  EXPECT_NEAR(ProduccionCalefaccion(inst), 3.6f, 1e-4f);
  EXPECT_NEAR(r.noCal, 1.4f, 1e-4f);
}

// --- A year of every service and kind -----------------------------------------------

namespace {

struct CasoAnual {
  const char* servicio;
  Instalaciones inst;
  float eficienciaCal;  // consumption × efficiency = delivered (0: not checked)
  float eficienciaRef;
};

std::vector<CasoAnual> CasosAnuales() {
  std::vector<CasoAnual> v;
  Instalaciones radiadores;
  radiadores.Seleccion = "Radiadores eléctricos";
  radiadores.NEquipos = 2;
  radiadores.RadiadorElectrico = 3.0f;
  v.push_back({"Calefaccion", radiadores, 1.0f, 0});
  Instalaciones est;
  est.Seleccion = "Rend. estacional (agua)";
  est.RendCalorEst = 0.92f;
  est.CombEst = "GasNatural";
  v.push_back({"Calefaccion", est, 0.92f, 0});
  v.push_back({"Calefaccion", Caldera(4.0f, 0.9f), 0.9f, 0});
  v.push_back({"Calefaccion", Bomba(5.0f, 2.0f), 2.5f, 0});
  Instalaciones hib = Bomba(4.0f, 2.0f);
  hib.Seleccion = "1 BC aire-agua + 1 Caldera";
  hib.EControlTe = 6.0f;
  hib.QcalorCaldera2 = 3.0f;
  hib.RendCalor2 = 0.9f;
  hib.cC0 = 1.0f;
  hib.gC0 = 1.0f;
  hib.CombCalor2 = "GasNatural";
  v.push_back({"Calefaccion", hib, 0, 0});
  v.push_back({"ACS+Calefaccion", Caldera(5.0f, 0.9f), 0.9f, 0});
  Instalaciones mixta = Caldera(5.0f, 0.9f);
  mixta.Seleccion = "1 Caldera Mixta";
  v.push_back({"ACS+Calefaccion", mixta, 0.9f, 0});
  Instalaciones estA = est;
  estA.TimpACS = 50.0f;
  v.push_back({"ACS+Calefaccion", estA, 0.92f, 0});
  v.push_back({"ACS+Calefaccion", Bomba(5.0f, 2.0f), 0, 0});
  Instalaciones hibA = hib;
  v.push_back({"ACS+Calefaccion", hibA, 0, 0});
  for (const char* t : {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Rooftop", "Equipo MultiSplit",
                        "Caudal refrigerante variable"}) {
    v.push_back({"Refrigeracion", AireAire(t, 4.0f, 3.0f, 1.5f), 0, 0});
    v.push_back({"Calefaccion+Refrigeracion", AireAire(t, 4.0f, 3.0f, 1.5f), 0, 0});
  }
  Instalaciones enf = AireAire("Enfriadora agua cond.aire", 4.0f, 0.0f, 1.6f);
  enf.TimpFrio = 7.0f;
  enf.DTGEN1 = 5.0f;
  v.push_back({"Refrigeracion", enf, 0, 0});
  Instalaciones bcf = enf;
  bcf.Seleccion = "1 BC aire-agua";
  bcf.QcalorBC1 = 4.0f;
  bcf.WeCalor1 = 1.6f;
  v.push_back({"Refrigeracion", bcf, 0, 0});
  v.push_back({"Calefaccion+Refrigeracion", bcf, 2.5f, 0});
  Instalaciones estF;
  estF.Seleccion = "Rend. estacional (refrigerante)";
  estF.RendFrioEst = 2.5f;
  estF.RendCalorEst = 3.0f;
  estF.CombEst = "Electricidad";
  v.push_back({"Refrigeracion", estF, 0, 2.5f * 0.7f});
  v.push_back({"Calefaccion+Refrigeracion", estF, 3.0f, 2.5f * 0.7f});
  Instalaciones estFA = estF;
  estFA.Seleccion = "Rend. estacional (agua)";
  v.push_back({"Refrigeracion", estFA, 0, 0});
  v.push_back({"Calefaccion+Refrigeracion", estFA, 3.0f, 0});
  Instalaciones calentador = Caldera(20.0f, 0.9f);
  calentador.Seleccion = "1 Calentador";
  calentador.Distribucion2 = "Directo";
  v.push_back({"ACS", calentador, 0, 0});
  Instalaciones bcd;
  bcd.Seleccion = "1 BC aire-agua dedicada";
  bcd.SCOP = 2.8f;
  bcd.TimpACS = 50.0f;
  v.push_back({"ACS", bcd, 0, 0});
  return v;
}

}  // namespace

TEST(InstalacionesHora, UnAnoDeCadaServicioYTipoCierraElBalance) {
  for (const CasoAnual& k : CasosAnuales()) {
    Entorno e;
    for (int h = 1; h <= 8760; ++h) {
      const int hd = (h - 1) % 24;
      e.c->TSE[h] = static_cast<float>(12.0 - 9.0 * std::cos(2 * M_PI * h / 8760.0) + 3.0 * std::sin(M_PI * hd / 12.0));
      e.c->THE[h] = e.c->TSE[h] - 3.0f;
      e.c->CCACh[h] = (hd == 8 || hd == 20) ? 50.0f : 0.0f;
      e.Zona().TempSecaLocal[h] = 24.0f;
      e.Zona().HumedadEspecificaLocal[h] = 0.009f;
    }
    e.c->LitrosACSDia = 150.0f;
    Instalaciones& inst = e.Sistema(k.servicio, k.inst);
    e.c->RepartirSuperficieSistemas();
    const bool acs = std::string(k.servicio).find("ACS") != std::string::npos;
    const bool cal = std::string(k.servicio).find("Calefaccion") != std::string::npos;
    const bool ref = std::string(k.servicio).find("Refrigeracion") != std::string::npos;
    double cargaCal = 0, cubiertaCal = 0, cargaRef = 0, cubiertaRef = 0, noACS = 0, cargaACS = 0;
    for (int h = 1; h <= 8760; ++h) {
      const float LH = cal ? std::fmax(0.0f, 0.6f * (16.0f - e.c->TSE[h])) : 0.0f;
      const float LR = ref ? std::fmax(0.0f, 0.5f * (e.c->TSE[h] - 18.0f)) : 0.0f;
      const float LA = acs ? e.c->CCACh[h] * 0.01f * 150.0f / 3600.0f * 50.0f * 4.184f : 0.0f;
      const Resultado r = Hora(e, inst, k.servicio, LA, LH, LR, h);
      ASSERT_TRUE(std::isfinite(r.noACS) && std::isfinite(r.noCal) && std::isfinite(r.noRef));
      ASSERT_GE(r.noCal, -1e-4f);
      ASSERT_LE(r.noCal, LH + 1e-4f);
      cargaCal += LH;
      cubiertaCal += LH - r.noCal;
      cargaRef += LR;
      cubiertaRef += LR - r.noRef;
      cargaACS += LA;
      noACS += r.noACS;
    }
    const std::string nombre = std::string(k.servicio) + " / " + k.inst.Seleccion;
    const double entregadaCal = ProduccionCalefaccion(inst) + ProduccionCalefaccion2(inst);
    // Every case really works: most of each load is met.
    if (cal) { EXPECT_GT(cubiertaCal, 0.3 * cargaCal) << nombre; }
    if (ref) { EXPECT_GT(cubiertaRef, 0.3 * cargaRef) << nombre; }
    if (acs) { EXPECT_LT(noACS, 0.5 * cargaACS) << nombre; }
    EXPECT_GT(cargaCal + cargaRef + cargaACS, 100.0) << nombre;
    // Delivered heat = demand − unmet.
    EXPECT_NEAR(entregadaCal, cubiertaCal, 1e-3 * cargaCal + 0.01) << nombre;
    EXPECT_NEAR(ProduccionRefrigeracion(inst), cubiertaRef, 1e-3 * cargaRef + 0.01) << nombre;
    double serieCal = 0, serieACS = 0;
    for (int h = 1; h <= 8760; ++h) {
      serieCal += e.Serie(CalefaccionEntregadaHora, h) * 0.001;
      serieACS += e.Serie(ACSEntregadaHora, h);
    }
    EXPECT_NEAR(serieCal, entregadaCal, 1e-3 * cargaCal + 0.01) << nombre;
    if (acs) {
      // The hot water delivered and the hot water left unmet make up the draw.
      EXPECT_NEAR(serieACS + noACS, cargaACS, 1e-3 * cargaACS + 0.01) << nombre;
      EXPECT_NEAR(ProduccionACS(inst) + ProduccionACS2(inst), serieACS, 1e-3 * cargaACS + 0.01) << nombre;
    }
    if (k.eficienciaCal > 0.0f) {
      EXPECT_NEAR(ConsumoCalefaccion(inst) * k.eficienciaCal, ProduccionCalefaccion(inst), 1e-3 * cargaCal + 0.01)
          << nombre;
    }
    if (k.eficienciaRef > 0.0f) {
      EXPECT_NEAR(ConsumoRefrigeracion(inst) * k.eficienciaRef, ProduccionRefrigeracion(inst), 1e-3 * cargaRef + 0.01)
          << nombre;
    }
    // The whole final energy reaches the month records under its carriers.
    const BaseCalculo& b = e.c->Base();
    double meses = 0;
    for (int m = 1; m <= 12; ++m)
      meses += b.ElecEquiposCalefaccion[m] + b.ElecEquiposRefrigeracion[m] + b.ElecEquiposACS[m] +
               b.GasNaturalCalefaccion[m] + b.GasNaturalACS[m];
    EXPECT_NEAR(meses, ConsumoTotal(inst), 1e-3 * (cargaCal + cargaRef + cargaACS) + 0.01) << nombre;
  }
}

// --- Remaining rows of the dispatch ---------------------------------------------

TEST(InstalacionesHora, EsquemasConDepositoDeSoloACS) {
  struct Caso {
    const char* tipo;
    const char* distribucion;
    const char* registro;  // the attribute that carries the delivered heat
    const char* combustible;
  } casos[] = {
      {"1 Caldera", "Interacumu+lado_generador", "1QACS_CA", "GasNatural"},
      {"1 BC aire-agua", "Intercamb+Depósito", "1QACS_BC", "Electricidad"},
      {"1 BC aire-agua + 1 Caldera", "Interacumu+lado_generador", "1QACS_BC", "Electricidad"},
      {"1 Interacumulador electrico", "", "1QACS_IE", "Electricidad"},
  };
  for (const Caso& k : casos) {
    Entorno e;
    e.c->LitrosACSDia = 300.0f;
    for (int h = 1; h <= 48; ++h) e.c->CCACh[h] = ((h - 1) % 24 == 8) ? 60.0f : 0.0f;
    Instalaciones i = Bomba(4.0f, 1.5f);
    i.Seleccion = k.tipo;
    i.Distribucion = k.distribucion;
    i.Alimentacion4 = "Alimentación agua red";
    i.Alimentacion2 = "Recirculado solar";
    i.Volumen = 150.0f;
    i.UA_deposito = 1.0f;
    i.LD_deposito = 2.0f;
    i.TbajaD = 50.0f;
    i.TaltaD = 58.0f;
    i.AintermbD = 2.0f;
    i.EfiIntercamb = 80.0f;
    i.CaudalGEN1 = 900.0f;
    i.CaudalDEP = 900.0f;
    i.QcalorCaldera1 = 12.0f;
    i.QcalorCaldera2 = 12.0f;
    i.RendCalor1 = 0.9f;
    i.RendCalor2 = 0.9f;
    i.cC0 = 1.0f;
    i.gC0 = 1.0f;
    i.CombCalor1 = i.CombCalor2 = "GasNatural";
    i.EControlTe = -30.0f;
    i.QApoyoEquipo = 3.0f;
    Instalaciones& inst = e.Sistema("ACS", i);
    e.c->RepartirSuperficieSistemas();
    double entregado = 0;
    for (int h = 1; h <= 48; ++h) {
      const Resultado r = Hora(e, inst, "ACS", 0, 0, 0, h);
      ASSERT_TRUE(std::isfinite(r.noACS)) << k.tipo;
      entregado += Num(r.item, k.registro);
      EXPECT_NE(Atributo(r.item, "1TD1_"), "(ninguno)") << k.tipo;
      EXPECT_NE(Atributo(r.item, "1PDACS"), "(ninguno)") << k.tipo;
    }
    EXPECT_GT(entregado, 1.0) << k.tipo;  // the generator kept the tank up over the two days
    EXPECT_NEAR(ProduccionACS(inst) + ProduccionACS2(inst), entregado, 1e-2 * entregado) << k.tipo;
    const BaseCalculo& b = e.c->Base();
    const float carrier = std::string(k.combustible) == "GasNatural" ? b.GasNaturalACS[1] : b.ElecEquiposACS[1];
    EXPECT_NEAR(carrier, ConsumoACS(inst) + ConsumoACS2(inst), 1e-3f * carrier + 1e-4f) << k.tipo;
    EXPECT_GT(carrier, 0.0f) << k.tipo;
    EXPECT_GT(b.PerdidaDepositoACS[1], 0.0f) << k.tipo;
  }
}

TEST(InstalacionesHora, BombaAguaEnFrioYEstacionalAgua) {
  Entorno e;
  e.Zona().TempSecaLocal[2] = 26.0f;
  e.Zona().HumedadEspecificaLocal[2] = 0.0125f;  // humid air: latent cooling
  Instalaciones i = AireAire("1 BC aire-agua", 10.0f, 0.0f, 4.0f);
  i.TimpFrio = 7.0f;
  i.DTGEN1 = 5.0f;
  Instalaciones& inst = e.Sistema("Refrigeracion", i);
  const float P = 101325.0f;
  const float R = FunBas->FactorCalorSensible(26.0f, FunBas->HumedadRelativa(26.0f, 0.0125f, P), P, 9.5f);
  ASSERT_GE(R, 0.7f);
  ASSERT_LT(R, 1.0f);
  const Resultado r = Hora(e, inst, "Refrigeracion", 0, 0, 5.0f);
  EXPECT_NEAR(ProduccionRefrigeracion(inst), 5.0f, 1e-4f);
  EXPECT_NEAR(ProduccionTotal(inst), 5.0f / R, 1e-3f);
  EXPECT_NEAR(Num(r.item, "1QTREF_BC"), 5.0f / R, 1e-3f);
  // A water system rated by its seasonal efficiency: the efficiency times the
  // coil ratio.
  Entorno e2;
  e2.Zona().TempSecaLocal[2] = 26.0f;
  e2.Zona().HumedadEspecificaLocal[2] = 0.0125f;
  Instalaciones s;
  s.Seleccion = "Rend. estacional (agua)";
  s.RendFrioEst = 3.0f;
  s.CombEst = "Electricidad";
  s.TimpFrio = 7.0f;
  s.DTGEN1 = 5.0f;
  Instalaciones& inst2 = e2.Sistema("Refrigeracion", s);
  Hora(e2, inst2, "Refrigeracion", 0, 0, 6.0f);
  EXPECT_NEAR(ProduccionTotal(inst2), 6.0f / R, 1e-3f);
  EXPECT_NEAR(ConsumoRefrigeracion(inst2), 6.0f / (3.0f * R), 1e-3f);
  EXPECT_FLOAT_EQ(e2.c->Base().MedioAmbienteRefrigeracion[1], 0.0f);
}

TEST(InstalacionesHora, EstacionalEnCalefaccionYRefrigeracion) {
  Entorno e;
  Instalaciones i;
  i.Seleccion = "Rend. estacional (refrigerante)";
  i.RendCalorEst = 3.0f;
  i.RendFrioEst = 2.0f;
  i.CombEst = "Electricidad";
  Instalaciones& inst = e.Sistema("Calefaccion+Refrigeracion", i);
  const Resultado r = Hora(e, inst, "Calefaccion+Refrigeracion", 0, 6.0f, 7.0f);
  EXPECT_NEAR(ConsumoCalefaccion(inst), 2.0f, 1e-5f);
  EXPECT_NEAR(ConsumoRefrigeracion(inst), 5.0f, 1e-5f);
  EXPECT_NEAR(e.c->Base().ElecEquiposCalefaccion[1], 2.0f, 1e-5f);
  EXPECT_NEAR(e.c->Base().ElecEquiposRefrigeracion[1], 5.0f, 1e-5f);
  EXPECT_NEAR(e.c->Base().MedioAmbienteCalefaccion[1], 4.0f, 1e-5f);
  EXPECT_NEAR(Num(r.item, "1QCAL_RER"), 6.0f, 1e-5f);
  // The plain kind is not a heating kind of this service.
  inst.Seleccion = "Rend. estacional";
  const Resultado r2 = Hora(e, inst, "Calefaccion+Refrigeracion", 0, 6.0f, 0, 3);
  EXPECT_FLOAT_EQ(r2.noCal, 6.0f);
}
