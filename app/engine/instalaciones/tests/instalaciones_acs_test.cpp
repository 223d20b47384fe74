// Hot-water system hour: warm-up, tanks, solar loop, direct production and
// the checks of the tank volumes.

#include "app/engine/instalaciones/tests/instalaciones_prueba.h"

using namespace prueba_instalaciones;

namespace {

// A clear sky every day: sun from 6 h to 18 h, south at noon.
void SolDeReferencia(calculo& c) {
  for (int h = 1; h <= 8760; ++h) {
    const int hd = (h - 1) % 24;
    const double dia = (h - 1) / 24;
    const double alturaMax = 50.0 + 23.0 * std::sin(2 * M_PI * (dia - 80) / 365.0);
    const bool sol = hd > 6 && hd < 18;
    const double altura = sol ? alturaMax * std::sin(M_PI * (hd - 6) / 12.0) : -5.0;
    c.CENITS[h] = static_cast<float>(90.0 - altura);
    c.AZIMUTS[h] = static_cast<float>((hd - 12) * 15);
    c.IDIRECTA[h] = sol ? 750.0f : 0.0f;
    c.IDIFUSA[h] = sol ? 120.0f : 0.0f;
    c.TSE[h] = static_cast<float>(14.0 - 8.0 * std::cos(2 * M_PI * (dia - 15) / 365.0) + 4.0 * std::sin(M_PI * (hd - 8) / 12.0));
  }
  for (int m = 1; m <= 12; ++m) c.TSEMensual[m] = static_cast<float>(14.0 - 8.0 * std::cos(2 * M_PI * (m - 1.5) / 12.0));
}

void PerfilDiario(calculo& c) {
  for (int h = 1; h <= 8760; ++h) {
    const int hd = (h - 1) % 24;
    c.CCACh[h] = hd == 8 ? 30.0f : hd == 9 ? 20.0f : hd == 14 ? 10.0f : hd == 20 ? 25.0f : hd == 21 ? 15.0f : 0.0f;
  }
}

Instalaciones AcsSolar() {
  Instalaciones i;
  i.Seleccion = "1 Caldera";
  i.Distribucion = "Interacumu+lado_generador";
  i.Alimentacion4 = "Directo solar intercambiador";
  i.TipoInstalacionesG = "Individual/Vivienda";
  i.NEquipos = 1;
  i.Volumen = 150.0f;
  i.UA_deposito = 1.2f;
  i.LD_deposito = 2.0f;
  i.TaltaD = 60.0f;
  i.TbajaD = 50.0f;
  i.TimpACS = 55.0f;
  i.AintermbD = 1.5f;
  i.CaudalGEN1 = 600.0f;
  i.PGEN1 = 3.0f;
  i.RendGEN1 = 0.5f;
  i.controlGEN1 = "Cte";
  i.QcalorCaldera1 = 15.0f;
  i.RendCalor1 = 0.9f;
  i.cC0 = 1.0f;
  i.gC0 = 1.0f;
  i.Retorno = "Sin retorno";
  i.CombCalor1 = "GasNatural";
  i.TipoGenerador1 = "Convencional";
  return i;
}

void CampoSolar(DatosGenerales& d) {
  d.N_colec_term = 2;
  d.Sup_colec_term = 2.0f;
  d.Incli_colec_term = 45.0f;
  d.Azimut_colec_term = 0.0f;
  d.AA_colec_term = 0.75f;
  d.BB_colec_term = 3.5f;
  d.CC_colec_term = 0.015f;
  d.Control_Tmin_ST = 2.0f;
  d.Caudal_Col_ST = 200.0f;
  d.PerdP_Col_ST = 2.0f;
  d.Caudal_Dep_ST = 200.0f;
  d.PerdP_Dep_ST = 1.0f;
  d.Efi_Inter_ST = 80.0f;
  d.Long_Tub_ST = 10.0f;
  d.PerdCalor_Tub_ST = 0.2f;
  d.Volumen_Dep_ST = 200.0f;
  d.UA_Dep_ST = 1.5f;
  d.LD_Dep_ST = 2.0f;
}

}  // namespace

TEST(InstalacionesACS, AnoCompletoConCaptadoresSolares) {
  Entorno e;
  SolDeReferencia(*e.c);
  PerfilDiario(*e.c);
  e.Datos(CampoSolar);
  e.c->LitrosACSDia = 200.0f;
  Instalaciones& inst = e.Sistema("ACS", AcsSolar());
  e.c->RepartirSuperficieSistemas();
  double solar = 0, generador = 0, consumo = 0, radiacion = 0;
  float tMax = -100, tMin = 100;
  for (int h = 1; h <= 8760; ++h) {
    calculo::ResultadoACSHora r;
    e.c->SimularACSHora(h, inst, "ACS", e.Item(), 0, r);
    ASSERT_TRUE(std::isfinite(r.calorSuministrado) && std::isfinite(r.energiaCaptadores)) << h;
    solar += r.energiaCaptadores / 3600.0;
    generador += r.calorSuministrado;
    consumo += r.consumoGenerador;
    radiacion += r.radiacionCaptadores * 0.001;
    for (float t : inst.EstadoDepositoACS) {
      tMax = std::max(tMax, t);
      tMin = std::min(tMin, t);
    }
  }
  const double fraccion = solar / (solar + generador);
  EXPECT_GE(fraccion, 0.0);
  EXPECT_LE(fraccion, 1.0);
  EXPECT_GT(fraccion, 0.2);  // a sunny year with a fair field
  EXPECT_LT(solar, radiacion);
  EXPECT_GT(generador, 0.0);
  EXPECT_NEAR(consumo, generador / 0.9, 1e-3 * generador);
  EXPECT_LT(tMax, 100.0f);
  EXPECT_GT(tMin, 5.0f);
  // Warnings of the hot-water hour never pile up: at most one of each kind.
  EXPECT_LE(e.host.mensajes.size(), 2u);
  // The solar tank's layers are kept in the first zone, hour after hour.
  EXPECT_GT(e.Zona().TempDepositoSolar[0][4000], 10.0f);
}

TEST(InstalacionesACS, VolumenNuloAvisaUnaVezYCancela) {
  Entorno e;
  PerfilDiario(*e.c);
  e.c->LitrosACSDia = 100.0f;
  Instalaciones i = AcsSolar();
  i.Alimentacion4 = "Alimentación agua red";
  i.Volumen = 0.0f;
  Instalaciones& inst = e.Sistema("ACS", i);
  e.c->RepartirSuperficieSistemas();
  for (int h = 1; h <= 48; ++h) {
    calculo::ResultadoACSHora r;
    XMLNode it = e.Item();
    e.c->SimularACSHora(h, inst, "ACS", it, 0, r);
    EXPECT_FLOAT_EQ(r.calorSuministrado, 0.0f);
    EXPECT_EQ(it.nAttribute(), 0);
  }
  ASSERT_EQ(e.host.mensajes.size(), 1u);
  EXPECT_EQ(e.host.mensajes[0].texto, "El depósito no puede tener un volumen nulo. Los cálculos no se realizan");
  EXPECT_EQ(e.host.mensajes[0].titulo, "AVISO");
  EXPECT_TRUE(e.ventana.CalculoCancelado);
}

TEST(InstalacionesACS, ProduccionDirecta) {
  Entorno e;
  PerfilDiario(*e.c);
  e.c->LitrosACSDia = 200.0f;
  Instalaciones i;
  i.Seleccion = "1 Calentador";
  i.Distribucion2 = "Directo";
  i.TimpACS = 50.0f;
  i.NEquipos = 1;
  Instalaciones& inst = e.Sistema("ACS+Calefaccion+Refrigeracion", i);
  calculo::ResultadoACSHora r;
  XMLNode it = e.Item();
  e.c->SimularACSHora(9, inst, "ACS+Calefaccion+Refrigeracion", it, 0, r);  // hour of day 8: 30 %
  const double v60 = 0.30 * 200.0 / 3600.0;
  const double v = v60 * 50.0 / 40.0;
  EXPECT_NEAR(r.calorSuministrado, v * 4184 * 40 * 0.001, 1e-3);
  EXPECT_EQ(Atributo(it, "TWC"), "50");
  EXPECT_EQ(Atributo(it, "CWT"), rtl::FormatFixed(float(v) * 3600.0f, 5, 0, '.'));
}

// A supply temperature left at or below the mains (an installation never
// given one) heats the draw of 60 ºC: never a negative heat.
TEST(InstalacionesACS, ProduccionDirectaSinTemperaturaDeImpulsion) {
  for (const float timp : {0.0f, 10.0f}) {
    SCOPED_TRACE(timp);
    Entorno e;
    PerfilDiario(*e.c);
    e.c->LitrosACSDia = 200.0f;
    Instalaciones i;
    i.Seleccion = "1 Calentador";
    i.Distribucion2 = "Directo";
    i.TimpACS = timp;
    i.NEquipos = 1;
    Instalaciones& inst = e.Sistema("ACS+Calefaccion+Refrigeracion", i);
    calculo::ResultadoACSHora r;
    XMLNode it = e.Item();
    e.c->SimularACSHora(9, inst, "ACS+Calefaccion+Refrigeracion", it, 0, r);
    const double v60 = 0.30 * 200.0 / 3600.0;
    EXPECT_NEAR(r.calorSuministrado, v60 * 4184 * 50 * 0.001, 1e-3);
  }
}

TEST(InstalacionesACS, TermoElectricoConResistencia) {
  Entorno e;
  PerfilDiario(*e.c);
  e.c->LitrosACSDia = 150.0f;
  Instalaciones i = AcsSolar();
  i.Seleccion = "1 Termo electrico";
  i.Alimentacion4 = "Alimentación agua red";
  i.QApoyoEquipo = 0.2f;  // too small a heater for the draw
  Instalaciones& inst = e.Sistema("ACS", i);
  e.c->RepartirSuperficieSistemas();
  double calor = 0;
  for (int h = 1; h <= 24 * 20; ++h) {
    calculo::ResultadoACSHora r;
    e.c->SimularACSHora(h, inst, "ACS", e.Item(), 0, r);
    calor += r.calorSuministrado;
  }
  EXPECT_GT(calor, 0.0);
  EXPECT_LE(calor, 0.2 * 24 * 20 + 1e-3);
  // The resistance warning is shown once in the run, however many minutes fail.
  int avisos = 0;
  for (const auto& m : e.host.mensajes)
    if (m.texto.find("Aumentar potencia resistencia") != std::string::npos) ++avisos;
  EXPECT_EQ(avisos, 1);
}

TEST(InstalacionesACS, BombaDeCalorConDepositoConsumeElectricidad) {
  Entorno e;
  PerfilDiario(*e.c);
  e.c->LitrosACSDia = 150.0f;
  Instalaciones i = AcsSolar();
  i.Seleccion = "1 BC aire-agua";
  i.Distribucion = "Depósito";
  i.Alimentacion4 = "Alimentación agua red";
  i.QcalorBC1 = 3.0f;
  i.WeCalor1 = 1.0f;
  i.TeCambio = -50.0f;
  i.aaQ0 = 1.0f;
  i.baQ0 = 1.0f;
  Instalaciones& inst = e.Sistema("ACS", i);
  e.c->RepartirSuperficieSistemas();
  for (int h = 1; h <= 24 * 10; ++h) {
    float a = 0, b = 0, c = 0;
    e.c->SimularInstalacionHora(e.c->THE[h], 15, 0, e.c->TSE[h], inst, "ACS", 0, 0, 0, &a, &b, &c, h, e.Item(), 0);
  }
  // The tank's generator is not free: its electricity follows its curves.
  EXPECT_GT(instal::ProduccionACS(inst), 10.0f);
  EXPECT_NEAR(instal::ConsumoACS(inst), instal::ProduccionACS(inst) / 3.0f, 1e-3f * instal::ProduccionACS(inst));
  EXPECT_GT(e.c->Base().ElecEquiposACS[1], 0.0f);
}

TEST(InstalacionesACS, EstancamientoSeAvisaUnaVez) {
  Entorno e;
  SolDeReferencia(*e.c);
  e.Datos([](DatosGenerales& d) {
    CampoSolar(d);
    d.N_colec_term = 10;
    d.Volumen_Dep_ST = 60.0f;
  });
  Instalaciones& inst = e.Sistema("ACS", AcsSolar());
  e.c->RepartirSuperficieSistemas();
  for (int h = 1; h <= 24 * 60; ++h) {
    calculo::ResultadoACSHora r;
    e.c->SimularACSHora(h, inst, "ACS", e.Item(), 0, r);
  }
  int avisos = 0;
  for (const auto& m : e.host.mensajes)
    if (m.texto.find("estancamiento") != std::string::npos) ++avisos;
  EXPECT_EQ(avisos, 1);
  EXPECT_TRUE(e.ventana.AvisoEstancamientoDado);
}
