// The rules of the compliance window's HE2 to HE5 tabs, without a window.

#include <gtest/gtest.h>

#include "app/engine/resultados/aporte_solar.h"

#include <string>
#include <vector>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/ui/results/he1_reglas.h"

namespace {

using he1::DatosHE2;
using he1::DatosHE4;

// ---- HE3 ------------------------------------------------------------------------------

struct CasoHE3 {
  const char* nombre;
  int perfil;
  float lux, potencia, veii, veiiMax;
  const char* potenciaMaxima;  // text of LabelHE3_2's limit ("" residential)
  const char* veredictoPotencia;
  const char* veredictoVeii;
  bool resaltada;
};

class ComprobacionHE3 : public ::testing::TestWithParam<CasoHE3> {};

TEST_P(ComprobacionHE3, TextosYMarca) {
  const CasoHE3& c = GetParam();
  DatosGenerales d;
  d.PerfilUso = c.perfil;
  d.Lux = c.lux;
  d.EPotIluMax = c.potencia;
  d.VEII = c.veii;
  d.VEIIMax = c.veiiMax;
  const he1::VistaHE3 v = he1::ComprobarHE3(d);
  EXPECT_EQ(v.resaltada, c.resaltada);
  if (c.perfil < 3) {
    EXPECT_EQ(v.etiquetas[0], "No es de aplicación en edificios residenciales en las viviendas");
    EXPECT_EQ(v.etiquetas[1], "No se compruebra en las zonas comunes del edificio");
    for (int i = 2; i < 7; ++i) EXPECT_EQ(v.etiquetas[static_cast<std::size_t>(i)], "") << i;
    return;
  }
  EXPECT_EQ(v.etiquetas[0], "Los lux de la instalación de iluminación son " + rtl::FormatDecimals(c.lux, 0));
  EXPECT_NE(v.etiquetas[1].find(std::string("la potencia máxima son ") + c.potenciaMaxima + " W/m2"),
            std::string::npos)
      << v.etiquetas[1];
  EXPECT_EQ(v.etiquetas[2], "La potencia en iluminación de la instalación es = " + rtl::FormatDecimals(c.potencia, 2) +
                                " W/m2");
  EXPECT_EQ(v.etiquetas[3], c.veredictoPotencia);
  EXPECT_EQ(v.etiquetas[4], "El VEEIlím es " + rtl::FormatDecimals(c.veiiMax, 2));
  EXPECT_EQ(v.etiquetas[5], "El VEEI de la instalación es = " + rtl::FormatDecimals(c.veii, 2));
  EXPECT_EQ(v.etiquetas[6], c.veredictoVeii);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ComprobacionHE3,
    ::testing::Values(CasoHE3{"residencial", 2, 500, 30, 9, 3, "", "", "", false},
                      CasoHE3{"menos600Cumple", 3, 599, 10, 2.5f, 3, "10,00", "Cumple", "Cumple", false},
                      CasoHE3{"menos600NoCumple", 3, 599, 10.01f, 2.5f, 3, "10,00", "No cumple", "Cumple", true},
                      CasoHE3{"a600", 3, 600, 20, 2.5f, 3, "25,00", "Cumple", "Cumple", false},
                      CasoHE3{"cero", 3, 0, 10.5f, 2.5f, 3, "10,00", "No cumple", "Cumple", true},
                      CasoHE3{"veiiIgual", 4, 500, 8, 3, 3, "10,00", "Cumple", "Cumple", false},
                      CasoHE3{"veiiMayor", 4, 500, 8, 3.01f, 3, "10,00", "Cumple", "No cumple", true}),
    [](const ::testing::TestParamInfo<CasoHE3>& i) { return std::string(i.param.nombre); });

TEST(ComprobacionHE3, MasDe600LuxDaLaFraseDe25) {
  DatosGenerales d;
  d.PerfilUso = 3;
  d.Lux = 600;
  const he1::VistaHE3 v = he1::ComprobarHE3(d);
  EXPECT_EQ(v.etiquetas[1],
            "Como la iluminación media en plano horizontal es mayor o igual a 600 lux la potencia máxima son 25,00 W/m2 ");
  d.Lux = 599;
  EXPECT_EQ(he1::ComprobarHE3(d).etiquetas[1],
            "Como la iluminación media en plano horizontal es menor o igual a 600 lux la potencia máxima son 10,00 W/m2 ");
}

// ---- HE4 ------------------------------------------------------------------------------

// A building that needs 1000 kWh of hot water a year (about 83.3 a month)
// and applies the check.
DatosHE4 DatosACS() {
  DatosHE4 d;
  d.ocupantes = 4;
  d.viviendas = 1;
  d.factorCentralizacion = 1;
  d.consumoDiario = 112;
  d.demandaDiaria = 112;
  d.tempAguaRed = 12.25f;
  d.zonaRadiacion = "II";
  d.aporteMinimo = 60;
  d.energiaAnual = 1906.7f;
  d.seccionHE4 = "SI";
  for (std::size_t m = 1; m <= 12; ++m) d.demanda[m] = 100.0f;
  return d;
}

// Spreads a renewable total over the year in the solar-thermal row.
void Renovable(DatosHE4& d, float total) {
  for (std::size_t m = 1; m <= 12; ++m) d.solarTermica[m] = total / 12.0f;
}

TEST(ComprobacionHE4, PorcentajeRenovable) {
  struct Caso {
    const char* nombre;
    float demandaMes;   // every month
    float renovable;    // the year
    const char* editf;
    const char* veredicto;
    bool resaltada;
  };
  const Caso casos[] = {
      {"por encima de la demanda", 100, 1500, "100,0", "Cumple", false},
      {"sin demanda", 0, 500, "0,0", "No cumple", true},
      {"59,9 contra 60", 100, 718.8f, "59,9", "No cumple", true},
      {"60 justo", 100, 720, "60,0", "Cumple", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosHE4 d = DatosACS();
    for (std::size_t m = 1; m <= 12; ++m) d.demanda[m] = c.demandaMes;
    Renovable(d, c.renovable);
    const he1::VistaHE4 v = he1::ComprobarHE4(d);
    EXPECT_EQ(v.Editf, c.editf);
    EXPECT_EQ(v.LabelCUMPEHE4, c.veredicto);
    EXPECT_EQ(v.resaltada, c.resaltada);
  }
}

TEST(ComprobacionHE4, ElMinimoSeTomaDelDato) {
  DatosHE4 d = DatosACS();
  Renovable(d, 720);  // 60 %
  d.aporteMinimo = 70;
  EXPECT_EQ(he1::ComprobarHE4(d).LabelCUMPEHE4, "No cumple");
  EXPECT_EQ(he1::ComprobarHE4(d).EditASolar, "70");
}

TEST(ComprobacionHE4, NoAplicable) {
  struct Caso {
    const char* nombre;
    float demandaDiaria;
    const char* seccion;
    float consumo;
    const char* veredicto;
  };
  // The litres checked are the one daily figure (consumoDiario); the
  // calculated demand shown beside it does not decide.
  const Caso casos[] = {{"demanda de 99 litros, consumo de 112", 99, "SI", 112, "No cumple"},
                        {"seccion NO", 112, "NO", 112, "No aplicable"},
                        {"consumo de 99 litros", 112, "SI", 99, "No aplicable"},
                        {"seccion vacia aplica", 112, "", 112, "No cumple"},
                        {"100 litros aplica", 100, "SI", 100, "No cumple"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosHE4 d = DatosACS();
    d.demandaDiaria = c.demandaDiaria;
    d.seccionHE4 = c.seccion;
    d.consumoDiario = c.consumo;
    const he1::VistaHE4 v = he1::ComprobarHE4(d);
    EXPECT_EQ(v.LabelCUMPEHE4, c.veredicto);
    EXPECT_EQ(v.resaltada, std::string(c.veredicto) == "No cumple");
  }
}

TEST(ComprobacionHE4, RejillasYSolarTermicaNegativa) {
  DatosHE4 d = DatosACS();
  d.deposito[1] = 10;
  d.recirculacion[1] = 5;
  d.medioAmbiente[2] = 3;
  d.solarTermica[1] = -5;  // losses above the captured energy
  d.solarTermica[7] = 80;
  d.fotovoltaica[3] = 1;
  d.biomasa[4] = 2;
  const he1::VistaHE4 v = he1::ComprobarHE4(d);
  ASSERT_EQ(v.demanda.size(), 5u);
  ASSERT_EQ(v.renovable.size(), 6u);
  const std::vector<std::string> cabecera = {"Demanda kWh", "ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                             "JUL",         "AGO", "SEP", "OCT", "NOV", "DIC", "ANUAL"};
  EXPECT_EQ(v.demanda[0], cabecera);
  std::vector<std::string> etiquetas;
  for (const auto& f : v.demanda) etiquetas.push_back(f[0]);
  EXPECT_EQ(etiquetas, (std::vector<std::string>{"Demanda kWh", "Demanda ACS", "Depósito ACS", "Recirculación", "Total"}));
  etiquetas.clear();
  for (const auto& f : v.renovable) etiquetas.push_back(f[0]);
  EXPECT_EQ(etiquetas, (std::vector<std::string>{"Aportes kWh", "Medio Ambiente", "Solar Térmica", "Solar Fotovoltaica",
                                                 "Biomasa", "Total"}));
  EXPECT_EQ(v.demanda[1][1], "100,0");
  EXPECT_EQ(v.demanda[1][13], "1200,0");
  EXPECT_EQ(v.demanda[4][1], "115,0");
  EXPECT_EQ(v.demanda[4][13], "1215,0");
  // The negative month is shown and counted.
  EXPECT_EQ(v.renovable[2][1], "-5,0");
  EXPECT_EQ(v.renovable[5][1], "-5,0");
  EXPECT_EQ(v.renovable[2][13], "75,0");
  EXPECT_EQ(v.renovable[5][13], "81,0");
  EXPECT_EQ(v.Editf, "6,8");  // 81 / 1200
  EXPECT_EQ(v.EditNP, "4,0");
  EXPECT_EQ(v.EditNVT, "1");
  EXPECT_EQ(v.EditFcentra, "1,00");
  EXPECT_EQ(v.EditConsumoACS, "112");
  EXPECT_EQ(v.EditTred, "12,3");
  EXPECT_EQ(v.EditZR, "II");
  EXPECT_EQ(v.EditASolar, "60");
  EXPECT_EQ(v.EditCEACS, "1906,7");
}

// The figures a building gives, through its calculation object.
class DatosHE4Edificio : public prueba::Motor {};

TEST_F(DatosHE4Edificio, CincoMilLitrosSubenElMinimoA70) {
  Edificio& e = Activo();
  Ventilacion v = e.GetVentilacion();
  v.N_viviendas = {1, 0, 0, 0, 0, 0};
  v.N_dormitorios_dobles = {3, 0, 0, 0, 0, 0};
  e.SetVentilacion(v);
  DatosHE4 d = he1::DatosHE4DelEdificio(e);
  EXPECT_FLOAT_EQ(d.ocupantes, 4.0f);
  EXPECT_EQ(d.viviendas, 1);
  EXPECT_FLOAT_EQ(d.demandaDiaria, 112.0f);
  EXPECT_FLOAT_EQ(d.aporteMinimo, 60.0f);
  // 60 dwellings of three bedrooms: 240 × 28 × 0.8 = 5376 litres a day.
  v.N_viviendas = {60, 0, 0, 0, 0, 0};
  e.SetVentilacion(v);
  d = he1::DatosHE4DelEdificio(e);
  EXPECT_FLOAT_EQ(d.factorCentralizacion, 0.8f);
  EXPECT_GE(d.demandaDiaria, 5000.0f);
  EXPECT_FLOAT_EQ(d.aporteMinimo, 70.0f);
  EXPECT_EQ(he1::ComprobarHE4(d).EditASolar, "70");
}

TEST_F(DatosHE4Edificio, MesesDelBloqueYFactorRenovable) {
  Edificio& e = Activo();
  e.GetRecinto(0)->Suelo_habitable_m2 = 50;
  BaseCalculo& b = Calculo().Base();
  b.DemandaACS[3] = 2;
  b.PerdidaDepositoACS[3] = 7;
  b.PerdidaRecirculacionACS[3] = 4;
  b.MedioAmbienteACS[3] = 11;
  b.FVCompensadaACS[3] = 6;
  b.EnergiaCaptadaSolar[3] = 10;
  b.PerdidaTuberiasSolar[3] = 8;
  b.PerdidaDepositoSolar[3] = 5;
  b.PelletACS[3] = 4;
  b.BiomasaOtrosACS[3] = 2;
  b.FactorEPR[12] = 1.0f;  // solar thermal
  b.FactorEPR[11] = 0.5f;  // pellets
  b.FactorEPR[10] = 2.0f;  // other biomass
  const DatosHE4 d = he1::DatosHE4DelEdificio(e);
  EXPECT_FLOAT_EQ(d.demanda[3], 100.0f);
  EXPECT_FLOAT_EQ(d.deposito[3], 7.0f);
  EXPECT_FLOAT_EQ(d.recirculacion[3], 4.0f);
  // Ambient heat and photovoltaic electricity count with factor 1.
  EXPECT_FLOAT_EQ(d.medioAmbiente[3], 11.0f);
  EXPECT_FLOAT_EQ(d.fotovoltaica[3], 6.0f);
  // Captured energy net of both losses, not clamped.
  EXPECT_FLOAT_EQ(d.solarTermica[3], -3.0f);
  EXPECT_FLOAT_EQ(d.biomasa[3], 4.0f * 0.5f + 2.0f * 2.0f);
}

// A typed share of the hot-water demand, on a building without collectors,
// is booked by the run as a field's heat: 30 % of March's 2 kWh/m2 over
// 50 m2 is 30 kWh, all the month's renewable energy, so the tab shows 30,0 %.
// With collectors the simulated field holds and the typed share counts
// nothing.
TEST_F(DatosHE4Edificio, LaFraccionSolarEscritaCuentaComoSolarTermica) {
  Edificio& e = Activo();
  e.GetRecinto(0)->Suelo_habitable_m2 = 50;
  DatosGenerales g = e.GetDatosGenerales();
  g.Aporte_solar_tanto_por_cien = 30;
  g.N_colec_term = 0;
  e.SetDatosGenerales(g);
  BaseCalculo& b = Calculo().Base();
  b.DemandaACS[3] = 2;
  b.FactorEPR[12] = 1.0f;  // solar thermal
  aporte_solar::ComoCampo(b, aporte_solar::Cuota(b, g, false), 50);
  DatosHE4 d = he1::DatosHE4DelEdificio(e);
  EXPECT_FLOAT_EQ(d.demanda[3], 100.0f);
  EXPECT_FLOAT_EQ(d.solarTermica[3], 30.0f);
  EXPECT_FLOAT_EQ(d.solarTermica[4], 0.0f);
  EXPECT_EQ(he1::ComprobarHE4(d).Editf, "30,0");

  g.N_colec_term = 8;
  g.Sup_colec_term = 2;
  e.SetDatosGenerales(g);
  Calculo().Base().EnergiaCaptadaSolar[3] = 0.0f;
  EXPECT_EQ(aporte_solar::Cuota(Calculo().Base(), g, false), 0.0f);
  aporte_solar::ComoCampo(Calculo().Base(), aporte_solar::Cuota(Calculo().Base(), g, false), 50);
  d = he1::DatosHE4DelEdificio(e);
  EXPECT_FLOAT_EQ(d.solarTermica[3], 0.0f);
  EXPECT_EQ(he1::ComprobarHE4(d).Editf, "0,0");
}

// ---- HE2 ------------------------------------------------------------------------------

DatosHE2 DatosConFilas() {
  DatosHE2 d;
  d.perfilUso = 4;
  d.area = 300;              // three zones of 100 m2
  d.areaPrimerRecinto = 100;
  BaseCalculo& b = d.base;
  for (std::size_t m = 1; m <= 12; ++m) {
    b.DemandaCalefaccion[m] = -2.0f;
    b.DemandaRefrigeracion[m] = 1.0f;
    b.DemandaACS[m] = 0.5f;
    b.EFinalCalefaccion[m] = 400.0f;
    b.EFinalRefrigeracion[m] = 100.0f;
    b.EFinalACS[m] = 200.0f;
    b.EPTotalCalefaccion[m] = 800.0f;
    b.EPTotalRefrigeracion[m] = 300.0f;
    b.EPTotalACS[m] = 300.0f;
  }
  b.DemandaCalefaccion[0] = 24;
  b.DemandaRefrigeracion[0] = 12;
  b.DemandaACS[0] = 6;
  b.EFinalCalefaccion[0] = 16;
  b.EFinalRefrigeracion[0] = 4;
  b.EFinalACS[0] = 8;
  b.EFinalRefrigeracion[6] = 0;  // June: no cooling energy
  return d;
}

TEST(ResultadosHE2, AreaDeDemandaYAreaDelPrimerRecinto) {
  const DatosHE2 d = DatosConFilas();
  const he1::VistaHE2 demanda = he1::RellenarResultadosHE2(d, 0, 0);
  // Demand chart: rows × the demand area (the sum of the zones); heating,
  // held negative month by month, with the year's sign: 2 × 300 = 600.
  ASSERT_EQ(demanda.demanda.series[0].puntos.size(), 12u);
  EXPECT_FLOAT_EQ(static_cast<float>(demanda.demanda.series[0].puntos[0].y), 600.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(demanda.demanda.series[1].puntos[0].y), 300.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(demanda.demanda.series[2].puntos[0].y), 150.0f);
  EXPECT_EQ(demanda.demanda.series[0].puntos[0].color, cumplimiento::kRojo);
  EXPECT_EQ(demanda.demanda.series[1].puntos[0].color, cumplimiento::kAzul);
  EXPECT_EQ(demanda.demanda.series[2].puntos[0].color, cumplimiento::kAmarillo);
  EXPECT_EQ(demanda.demanda.titulo,
            std::vector<std::string>{
                "Demanda sensible por servicio (kWh/año):   Calef. 7200,0    Refrig. 3600,0    ACS(neta) 1800,0"});
  EXPECT_EQ(demanda.demanda.subtitulo,
            std::vector<std::string>{
                "Demanda sensible por servicio (kWh/m2 año):   Calef. 24,0    Refrig. 12,0    ACS(neta) 6,0"});
  // Final energy: the total over the first zone's area only.
  const he1::VistaHE2 final_ = he1::RellenarResultadosHE2(d, 1, 0);
  EXPECT_EQ(final_.demanda.titulo,
            std::vector<std::string>{
                "Energía final total de calefacción, refrigeración y ACS: 28,00 (kWh/m2 año) "
                "que supone un total de 2800,0 (kWh/año)"});
  EXPECT_EQ(final_.demanda.subtitulo,
            std::vector<std::string>{"Energía final por servicio (kWh/m2 año):  Calefacción 16,00    Refrigeración "
                                     "4,00    ACS(neta) 8,00"});
  EXPECT_FLOAT_EQ(static_cast<float>(final_.demanda.series[0].puntos[4].y), 400.0f);
  // Efficiencies: numerators over the demand area, heating with its sign turned.
  EXPECT_FLOAT_EQ(static_cast<float>(final_.eficiencia.series[0].puntos[0].y), 150.0f);  // 600 / 400
  EXPECT_FLOAT_EQ(static_cast<float>(final_.eficiencia.series[1].puntos[0].y), 300.0f);  // 300 / 100
  EXPECT_FLOAT_EQ(static_cast<float>(final_.eficiencia.series[2].puntos[0].y), 75.0f);   // 150 / 200
  // A month without energy: a 0 bar, and its demand counts in the sum.
  EXPECT_EQ(final_.eficiencia.series[1].puntos[5].y, 0.0);
  EXPECT_FLOAT_EQ(final_.eficienciaRefrigeracion, 100.0f * 3600.0f / 1100.0f);
  EXPECT_FLOAT_EQ(final_.eficienciaTotal, 100.0f * (1800.0f + 3600.0f + 7200.0f) / (2400.0f + 1100.0f + 4800.0f));
  EXPECT_EQ(final_.eficiencia.titulo,
            std::vector<std::string>{"Eficiencia total = Demanda total / Energía final total = " +
                                     rtl::FormatFixed(final_.eficienciaTotal, 5, 1) + " (%)"});
  const he1::VistaHE2 primaria = he1::RellenarResultadosHE2(d, 1, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(primaria.eficiencia.series[0].puntos[0].y), 75.0f);  // 600 / 800
  EXPECT_EQ(primaria.eficiencia.titulo[0].rfind("Eficiencia total = Demanda total / Energía primaria total = ", 0), 0u);
  // Changing only the efficiency kind gives the same demand chart.
  EXPECT_EQ(primaria.demanda.titulo, final_.demanda.titulo);
}

TEST(ResultadosHE2, SinEnergiaEficienciaCero) {
  DatosHE2 d;
  d.area = d.areaPrimerRecinto = 100;
  for (std::size_t m = 1; m <= 12; ++m) d.base.DemandaCalefaccion[m] = -1.0f;
  const he1::VistaHE2 v = he1::RellenarResultadosHE2(d, 0, 0);
  for (const auto& s : v.eficiencia.series)
    for (const auto& p : s.puntos) EXPECT_EQ(p.y, 0.0);
  EXPECT_EQ(v.eficienciaCalefaccion, 0.0f);
  EXPECT_EQ(v.eficienciaTotal, 0.0f);
  EXPECT_EQ(v.eficiencia.subtitulo[0],
            "Eficiencia ACS = 0,0 (%)      Eficiencia Calefacción = 0,0 (%)     Eficiencia Refrigeración = 0,0 (%)");
}

// Totals with more integer digits than the title's five significant ones
// are rounded to five and written whole, never in exponent form.
TEST(ResultadosHE2, TotalesSinFormaExponencialPasadasCincoCifras) {
  DatosHE2 d;
  d.area = d.areaPrimerRecinto = 5000;
  d.base.EmisionesCalefaccion[0] = 20;
  d.base.EmisionesRefrigeracion[0] = 4.7f;
  d.base.EmisionesACS[0] = 0;
  d.base.EFinalCalefaccion[0] = 20;
  d.base.EFinalRefrigeracion[0] = 4.7f;
  const he1::VistaHE2 co2 = he1::RellenarResultadosHE2(d, 5, 0);
  // 24.7 × 5000 = 123500 kg: more than five integer digits, five significant ones.
  EXPECT_EQ(co2.demanda.titulo[0],
            "Emisiones Totales de CO2 de calefacción, refrigeración y ACS: 24,70 (kg/m2 año) "
            "que supone un total de 123500,0 (kg/año)");
  const he1::VistaHE2 final_ = he1::RellenarResultadosHE2(d, 1, 0);
  EXPECT_EQ(final_.demanda.titulo[0],
            "Energía final total de calefacción, refrigeración y ACS: 24,70 (kWh/m2 año) "
            "que supone un total de 123500,0 (kWh/año)");
  // Demand: 21,398 kWh/m2 × 5000 m2 = 106990 kWh (six integer digits),
  // written whole; 10,3457 × 5000 = 51728,5 has five, rounded to five
  // significant digits as before: 51729, "51729,0".
  d.base.DemandaCalefaccion[0] = 21.398f;
  d.base.DemandaRefrigeracion[0] = 10.3457f;
  const he1::VistaHE2 demanda = he1::RellenarResultadosHE2(d, 0, 0);
  EXPECT_EQ(demanda.demanda.titulo[0],
            "Demanda sensible por servicio (kWh/año):   Calef. 106990,0    Refrig. 51729,0    ACS(neta) 0,0");
  for (const std::string& t : {co2.demanda.titulo[0], final_.demanda.titulo[0], demanda.demanda.titulo[0]})
    EXPECT_EQ(t.find('E', t.find(':')), std::string::npos) << t;
}

TEST(ResultadosHE2, RejillaDeCoeficientesDePaso) {
  DatosHE2 d;
  for (std::size_t f = 0; f < 13; ++f) {
    d.base.FactorCO2[f] = 0.1f * static_cast<float>(f);
    d.base.FactorEPR[f] = static_cast<float>(f);
    d.base.FactorEPNoR[f] = 2.0f + static_cast<float>(f);
    d.base.FactorEPTotal[f] = 1.954f;
  }
  const he1::VistaHE2 v = he1::RellenarResultadosHE2(d, 0, 0);
  ASSERT_EQ(v.coeficientes.size(), 12u);
  EXPECT_EQ(v.coeficientes[0],
            (std::vector<std::string>{"Tipo de energía", "kg CO2/kWh E.final", "kWh EP renovable/kWh E.final",
                                      "kWh EP no renovable/kWh E.final", "kWh EP total/kWh E.final"}));
  const std::vector<std::pair<const char*, int>> orden = {
      {"Electricidad peninsular", 1},  {"Electricidad Baleares", 3}, {"Electricidad Canarias", 4},
      {"Electricidad Ceuta y Melilla", 5}, {"Gas natural", 8},       {"GLP", 7},
      {"Gasóleo calefacción", 6},      {"Carbón", 9},                {"Biomasa no densificada", 10},
      {"Biomasa densificada", 11}};
  for (std::size_t r = 0; r < orden.size(); ++r) {
    const auto& fila = v.coeficientes[r + 1];
    EXPECT_EQ(fila[0], orden[r].first);
    EXPECT_EQ(fila[1], rtl::FormatFixed(0.1f * static_cast<float>(orden[r].second), 5, 3)) << fila[0];
    EXPECT_EQ(fila[2], rtl::FormatFixed(static_cast<float>(orden[r].second), 5, 3));
    EXPECT_EQ(fila[4], "1,954");
  }
  // Every factor with three decimals, as the table gives them.
  EXPECT_EQ(v.coeficientes[2][2], "3,000");
  EXPECT_EQ(v.coeficientes[1][1], "0,100");
  EXPECT_EQ(v.coeficientes[11], std::vector<std::string>(5));
}

TEST(ResultadosHE2, DatosDelEdificio) {
  Edificio e;
  e.GetRecinto(0)->Suelo_habitable_m2 = 120;
  auto* r = new Recinto();
  r->Suelo_habitable_m2 = 80;
  e.AnadirRecinto(r);
  DatosGenerales dg = e.GetDatosGenerales();
  dg.PerfilUso = 1;
  e.SetDatosGenerales(dg);
  DatosHE2 d = he1::DatosHE2DelEdificio(e);
  EXPECT_FLOAT_EQ(d.area, 120.0f);
  EXPECT_FLOAT_EQ(d.areaPrimerRecinto, 120.0f);
  dg.PerfilUso = 3;
  e.SetDatosGenerales(dg);
  d = he1::DatosHE2DelEdificio(e);
  EXPECT_FLOAT_EQ(d.area, 200.0f);
  EXPECT_FLOAT_EQ(d.areaPrimerRecinto, 120.0f);
}

// ---- HE5 ------------------------------------------------------------------------------

DatosGenerales DatosHE5(float S, int perfil = 0, float Sc = 0, float Soc = 0, float fv = 0) {
  DatosGenerales d;
  d.ModoTrabajo = "Nuevo";
  d.PerfilUso = perfil;
  d.SuperficieTotalHE5 = S;
  d.SuperficieCubiertaHE5 = Sc;
  d.SuperficieCaptadorestermHE5 = Soc;
  d.PotPico_FV = fv;
  d.RehabIntegralHE5 = "No";
  return d;
}

TEST(ComprobacionHE5, Potencias) {
  struct Caso {
    const char* nombre;
    DatosGenerales d;
    const char* p1;
    const char* p2;
    const char* veredicto;
    bool resaltada;
  };
  DatosGenerales dosInstalaciones = DatosHE5(2000, 0, 1000, 100, 4);
  dosInstalaciones.PotPico_FV3 = 8;  // 12 kW in all
  const Caso casos[] = {
      {"residencial 1000", DatosHE5(1000), "5,0", "0,0", "Cumple", false},
      {"terciario 2000", DatosHE5(2000, 3), "20,0", "0,0", "Cumple", false},
      {"residencial 2000", DatosHE5(2000, 0, 1000, 0), "10,0", "50,0", "No Cumple", true},
      {"cubierta ocupada", DatosHE5(2000, 0, 100, 60), "10,0", "0,0", "Cumple", false},
      {"12 kW", dosInstalaciones, "10,0", "40,0", "Cumple", false},
      {"8 kW", DatosHE5(2000, 0, 1000, 100, 8), "10,0", "40,0", "No Cumple", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const he1::VistaHE5 v = he1::ComprobarHE5(c.d);
    EXPECT_EQ(v.Label5, "Es obligatoria la instalación fotovoltaica por ser la superficie mayor o igual a 1000 m2");
    EXPECT_EQ(v.Label45, std::string("La potencia en función de la superficie total sería ") + c.p1 + " kW");
    EXPECT_EQ(v.Label31,
              std::string("La potencia en función de la superficie cubierta y la ocupada por captadoress térmicos sería ") +
                  c.p2 + " kW");
    EXPECT_EQ(v.Label30, c.veredicto);
    EXPECT_EQ(v.resaltada, c.resaltada);
    EXPECT_EQ(v.lineasVisibles, true);
  }
  EXPECT_EQ(he1::ComprobarHE5(dosInstalaciones).Label29, "La potencia fotovoltaica instalada son 12,0 kW");
}

TEST(ComprobacionHE5, MenosDe1000NoEsObligatoria) {
  const he1::VistaHE5 v = he1::ComprobarHE5(DatosHE5(999.99f));
  EXPECT_EQ(v.Label5, "No es obligatoria la instalación fotovoltaica por ser la superficie menor de 1000 m2");
  EXPECT_EQ(v.Label30, "No es de aplicación");
  EXPECT_EQ(v.lineasVisibles, false);
  EXPECT_FALSE(v.resaltada);
  EXPECT_FALSE(v.Label45.has_value());
}

TEST(ComprobacionHE5, AplicacionYPagina) {
  DatosGenerales d = DatosHE5(1500);
  d.ModoTrabajo = "Existente";
  d.Reforma = "Reforma >25% envolvente";
  const he1::VistaHE5 no = he1::ComprobarHE5(d);
  EXPECT_EQ(no.Label30, "No es de aplicación en este caso.  Cumple");
  EXPECT_FALSE(no.Label5.has_value());
  EXPECT_FALSE(no.lineasVisibles.has_value());
  he1::PaginaHE5 p = he1::MostrarPaginaHE5(d);
  EXPECT_FALSE(p.editsVisibles);
  EXPECT_FALSE(p.lineasVisibles);
  EXPECT_TRUE(p.casillaVisible);
  EXPECT_FALSE(p.rehabilitacionIntegral);

  d.RehabIntegralHE5 = "Si";
  EXPECT_EQ(he1::ComprobarHE5(d).Label30, "Cumple");  // no roof area: P2 is 0
  d.SuperficieCubiertaHE5 = 1000;
  EXPECT_EQ(he1::ComprobarHE5(d).Label30, "No Cumple");
  p = he1::MostrarPaginaHE5(d);
  EXPECT_TRUE(p.editsVisibles);
  EXPECT_TRUE(p.lineasVisibles);
  EXPECT_TRUE(p.casillaVisible);
  EXPECT_TRUE(p.rehabilitacionIntegral);

  d.Reforma = "Cambio de uso";
  d.RehabIntegralHE5 = "No";
  p = he1::MostrarPaginaHE5(d);
  EXPECT_TRUE(p.editsVisibles);
  EXPECT_FALSE(p.casillaVisible);
  d.ModoTrabajo = "Nuevo";
  d.Reforma = "";
  p = he1::MostrarPaginaHE5(d);
  EXPECT_FALSE(p.casillaVisible);
  EXPECT_TRUE(he1::AplicaHE5(d));
}

TEST(ComprobacionHE5, TextoDeLasAreas) {
  EXPECT_EQ(he1::TextoAreaHE5(1234.567f), "1234,57");
  EXPECT_EQ(he1::TextoAreaHE5(0), "0,00");
  EXPECT_EQ(he1::TextoAreaHE5(900000), "900000,00");
  const he1::PaginaHE5 p = he1::MostrarPaginaHE5(DatosHE5(1234.567f, 0, 12.5f, 3));
  EXPECT_EQ(p.EditS, "1234,57");
  EXPECT_EQ(p.EditSc, "12,50");
  EXPECT_EQ(p.EditSoc, "3,00");
}

}  // namespace

namespace {

// S below the first zone's floor is raised to it; raising an S the user
// gave is said once (the raised S no longer is below), an S of 0 (none
// given) is raised without a word.
TEST(PaginaHE5, LaSuperficieElevadaSeDice) {
  struct Caso {
    float S, suelo, despues;
    bool aviso;
  };
  for (const Caso& c : {Caso{0, 420, 420, false}, Caso{300, 420, 420, true}, Caso{420, 420, 420, false},
                        Caso{500, 420, 500, false}}) {
    DatosGenerales d;
    d.SuperficieTotalHE5 = c.S;
    const auto aviso = he1::ElevarSuperficieHE5(d, c.suelo);
    EXPECT_FLOAT_EQ(d.SuperficieTotalHE5, c.despues) << c.S;
    EXPECT_EQ(aviso.has_value(), c.aviso) << c.S;
    if (aviso) {
      EXPECT_EQ(*aviso, "HE5: la superficie total S (300,00 m2) es menor que la superficie habitable del edificio; "
                        "se toma S = 420,00 m2");
    }
    EXPECT_FALSE(he1::ElevarSuperficieHE5(d, c.suelo).has_value()) << "una vez";
  }
}

}  // namespace
