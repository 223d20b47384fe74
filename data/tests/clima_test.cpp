// Weather years: the generated file of every zone read back as the engine
// reads it, checked against the zone's figures, and the generated D3 year
// compared with the official D3 reference year.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "data/tools/clima/clima.h"
#include "data/tools/comun/comun.h"

namespace fs = std::filesystem;

namespace {

const char* kMeses[12] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

fs::path Entradas() { return fs::path(PV_SOURCE_DIR) / "data/tools/clima/inputs"; }
fs::path Generado(const std::string& zona) { return fs::path(PV_BIN_DIR) / "databaseCTE" / ("Zona" + zona + ".met"); }
fs::path OficialD3() { return fs::path(PV_SOURCE_DIR) / "../shared/data/climate/zonaD3.met"; }

clima::AnoClimatico Cargar(const fs::path& p) {
  auto ano = clima::LeerMet(Leer(p));
  if (!ano) throw std::runtime_error("no se puede leer " + p.string());
  return *ano;
}

}  // namespace

// ------------------------------------------------------------- routines

TEST(ClimaRutinas, PresionDeSaturacionYHumedad) {
  // ASHRAE Fundamentals, table of saturated moist air.
  EXPECT_NEAR(clima::PresionSaturacion(0.0), 611.2, 0.5);
  EXPECT_NEAR(clima::PresionSaturacion(20.0), 2339.3, 1.0);
  EXPECT_NEAR(clima::PresionSaturacion(-10.0), 259.9, 0.5);
  EXPECT_NEAR(clima::RatioHumedad(20.0, 100.0), 0.014699, 2e-5);  // ideal mixture, no enhancement factor
  // First row of the official D3 year: 10.0 ºC, 0.00572 kg/kg gives 75 %.
  EXPECT_NEAR(clima::HumedadRelativa(10.0, 0.00572), 75.2, 0.3);
  for (double t : {-5.0, 8.0, 31.0})
    EXPECT_NEAR(clima::HumedadRelativa(t, clima::RatioHumedad(t, 63.0)), 63.0, 1e-9);
}

TEST(ClimaRutinas, PosicionSolar) {
  // Equinox-like declination near day 81; noon zenith equals latitude minus declination.
  double dec = clima::Declinacion(81);
  auto p = clima::Sol(40.0, 81, 12.0);
  EXPECT_NEAR(p.cenit, 40.0 - dec, 1e-9);
  EXPECT_NEAR(p.azimut, 0.0, 1e-9);
  // Morning sun east (negative), afternoon west (positive), symmetric.
  auto m = clima::Sol(40.0, 172, 9.5), t = clima::Sol(40.0, 172, 14.5);
  EXPECT_LT(m.azimut, 0);
  EXPECT_NEAR(m.azimut, -t.azimut, 1e-9);
  EXPECT_NEAR(m.cenit, t.cenit, 1e-9);
  // Night: zenith 90 and azimuth 0, as the weather files write it.
  auto n = clima::Sol(40.0, 1, 2.5);
  EXPECT_EQ(n.cenit, 90.0);
  EXPECT_EQ(n.azimut, 0.0);
  EXPECT_NEAR(clima::DuracionDia(40.0, 172), 14.8, 0.1);
  EXPECT_NEAR(clima::DuracionDia(0.0, 1), 12.0, 1e-9);
}

TEST(ClimaRutinas, LecturaDesdeElFinalComoElMotor) {
  clima::AnoClimatico a;
  a.titulo = "prueba";
  a.latitud = 40.4;
  a.altitud = 667;
  a.horas.resize(clima::kHorasAno);
  a.horas[5].seca = 12.5;
  a.horas[5].cenit = 45.0;
  a.horas[5].directa = 300;
  std::string texto = clima::EscribirMet(a);
  auto b = clima::LeerMet(texto);
  ASSERT_TRUE(b);
  EXPECT_DOUBLE_EQ(b->latitud, 40.4);
  EXPECT_DOUBLE_EQ(b->horas[5].seca, 12.5);
  EXPECT_DOUBLE_EQ(b->horas[5].directa, 300);

  // A decimal comma reads as a point; a row of ten fields reads like one of thirteen.
  std::string linea = "1\t1\t6\t12,5\t1.0\t300\t20\t0.00500\t70\t1.0\t90\t-10.0\t45.0";
  std::string diez = "12.5\t1.0\t300\t20\t0.00500\t70\t1.0\t90\t-10.0\t45.0";
  for (const std::string& fila : {linea, diez}) {
    std::string t = "t\n40\t0\t667\t15\n";
    for (int h = 0; h < clima::kHorasAno; ++h) t += fila + "\n";
    auto c = clima::LeerMet(t);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->horas[100].seca, 12.5);
    EXPECT_DOUBLE_EQ(c->horas[100].cenit, 45.0);
    EXPECT_DOUBLE_EQ(c->horas[100].azimut, -10.0);
    EXPECT_DOUBLE_EQ(c->horas[100].humedad, 0.005);
  }
  // Too few lines: not a weather year.
  EXPECT_FALSE(clima::LeerMet("t\n40\t0\t667\t15\n1\t2\n"));
}

TEST(ClimaRutinas, SeveridadesDelAnoOficialD3) {
  if (!fs::exists(OficialD3())) GTEST_SKIP() << "No está el año oficial D3 en " << OficialD3();
  auto s = clima::CalcularSeveridad(Cargar(OficialD3()));
  // Figures of the compiled severity notes for the official D3 year.
  EXPECT_NEAR(s.gradosInvierno, 2693.8, 0.5);
  EXPECT_NEAR(s.horasSol, 1625, 3);
  EXPECT_NEAR(s.horasSolMaximas, 2694.3, 0.5);
  EXPECT_NEAR(s.sci, 1.185, 0.003);
  EXPECT_NEAR(s.gradosVerano, 491.5, 0.5);
  EXPECT_NEAR(s.scv, 1.270, 0.003);
}

// ------------------------------------------------------------- every zone

TEST(ClimaZonas, CadaZonaEnSusIntervalosYConSuRadiacion) {
  auto zonas = datos::Csv::Leer(Entradas() / "zones.csv");
  auto rad = datos::Csv::Leer(Entradas() / "monthly_radiation_horizontal.csv");
  ASSERT_EQ(zonas.Filas(), 32u);
  for (size_t i = 0; i < zonas.Filas(); ++i) {
    std::string zona = zonas.Valor(i, "zone_code");
    SCOPED_TRACE(zona);
    ASSERT_TRUE(fs::exists(Generado(zona)));
    auto ano = Cargar(Generado(zona));
    EXPECT_NE(ano.titulo.find("GENERADO"), std::string::npos) << ano.titulo;
    EXPECT_EQ(ano.titulo.rfind("Zona" + zona, 0), 0u);
    EXPECT_DOUBLE_EQ(ano.latitud, zonas.Numero(i, "latitude_deg"));
    EXPECT_DOUBLE_EQ(ano.altitud, zonas.Numero(i, "altitude_m"));

    auto s = clima::CalcularSeveridad(ano);
    auto iI = clima::IntervaloInvierno(zonas.Valor(i, "winter_zone"));
    auto iV = clima::IntervaloVerano(static_cast<int>(zonas.Numero(i, "summer_zone")));
    EXPECT_GT(s.sci, iI.min);
    EXPECT_LE(s.sci, iI.max);
    EXPECT_GT(s.scv, iV.min);
    EXPECT_LE(s.scv, iV.max);

    auto e = clima::CalcularEstadisticas(ano);
    for (size_t r = 0; r < rad.Filas(); ++r) {
      if (rad.Valor(r, "zone_code") != zona || rad.Valor(r, "component") != "total") continue;
      for (int m = 0; m < 12; ++m) EXPECT_NEAR(e.global[m], rad.Numero(r, kMeses[m]), 0.01 * rad.Numero(r, kMeses[m]));
    }

    // Row by row: calendar, physical bounds, and no beam value that the
    // engine would replace (above 1100 W/m2).
    int h = 0;
    for (int m = 0; m < 12; ++m)
      for (int d = 1; d <= clima::kDiasMes[m]; ++d)
        for (int k = 1; k <= 24; ++k, ++h) {
          const auto& r = ano.horas[h];
          ASSERT_EQ(r.mes, m + 1);
          ASSERT_EQ(r.dia, d);
          ASSERT_EQ(r.hora, k);
          ASSERT_GE(r.relativa, 1);
          ASSERT_LE(r.relativa, 100);
          ASSERT_LE(r.humedad, clima::RatioHumedad(r.seca + 0.05, 100.0) + 1e-5);
          ASSERT_LT(r.cielo, r.seca + 0.05);
          ASSERT_GE(r.directa, 0);
          ASSERT_GE(r.difusa, 0);
          if (r.cenit >= 90) {
            ASSERT_EQ(r.directa + r.difusa, 0);
          } else {
            ASSERT_LE(r.directa / std::cos(r.cenit * 3.1416 / 180.0), 1100.0);
          }
        }
  }
}

// ------------------------------------------------------------- D3

// The generated D3 year against the official one. Tolerances: monthly mean
// temperature 0.5 K, monthly horizontal global radiation 5 %, annual heating
// degree-hours (base 20 ºC) 5 %; and, looser because the daily weather is
// synthetic: mean daily maximum and minimum 1.5 K, annual cooling
// degree-hours 15 %, monthly mean humidity ratio 10 %, annual mean sky
// temperature 2 K. Same location, so the solar position of every hour agrees
// within 0.2 degrees (zenith) and 0.5 degrees (azimuth).
TEST(ClimaD3, GeneradoFrenteAlOficial) {
  if (!fs::exists(OficialD3())) GTEST_SKIP() << "No está el año oficial D3 en " << OficialD3();
  auto of = Cargar(OficialD3());
  auto ge = Cargar(Generado("D3"));
  auto a = clima::CalcularEstadisticas(of), b = clima::CalcularEstadisticas(ge);
  for (int m = 0; m < 12; ++m) {
    SCOPED_TRACE(m + 1);
    EXPECT_NEAR(b.mediaSeca[m], a.mediaSeca[m], 0.5);
    EXPECT_NEAR(b.global[m], a.global[m], 0.05 * a.global[m]);
    EXPECT_NEAR(b.mediaMaximas[m], a.mediaMaximas[m], 1.5);
    EXPECT_NEAR(b.mediaMinimas[m], a.mediaMinimas[m], 1.5);
    EXPECT_NEAR(b.mediaRatio[m], a.mediaRatio[m], 0.10 * a.mediaRatio[m]);
  }
  EXPECT_NEAR(b.gradosHoraCalefaccion[12], a.gradosHoraCalefaccion[12], 0.05 * a.gradosHoraCalefaccion[12]);
  EXPECT_NEAR(b.gradosHoraRefrigeracion[12], a.gradosHoraRefrigeracion[12], 0.15 * a.gradosHoraRefrigeracion[12]);
  EXPECT_NEAR(b.mediaCielo[12], a.mediaCielo[12], 2.0);
  for (int h = 0; h < clima::kHorasAno; ++h) {
    ASSERT_NEAR(ge.horas[h].cenit, of.horas[h].cenit, 0.2) << "hora " << h + 1;
    if (of.horas[h].cenit < 89) {
      ASSERT_NEAR(ge.horas[h].azimut, of.horas[h].azimut, 0.5) << "hora " << h + 1;
    }
  }
  // Both severities in the D3 intervals and close to the official ones.
  auto sa = clima::CalcularSeveridad(of), sb = clima::CalcularSeveridad(ge);
  EXPECT_NEAR(sb.sci, sa.sci, 0.1);
  EXPECT_NEAR(sb.scv, sa.scv, 0.15);
}
