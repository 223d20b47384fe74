// The solar-thermal installation data derived from the collector field.

#include <gtest/gtest.h>

#include <string>

#include "app/ui/systems/solar_termica.h"

namespace equipos {
namespace {

std::string Texto(const DimensionadoSolar& d, const char* edit) {
  for (const ValorSolar& v : d.valores)
    if (std::string(v.edit) == edit) return v.texto;
  return "?";
}

std::string Potencia(const DimensionadoSolar& d) {
  const std::string& r = d.rotuloIntercambiador;
  const std::string fin = "W) Tcapta,e(60ºC) Tconsumo,e(45ºC)";
  EXPECT_EQ(r.rfind("Pot (", 0), 0u);
  EXPECT_EQ(r.substr(r.size() - fin.size()), fin);
  return r.substr(5, r.size() - 5 - fin.size());
}

TEST(DimensionadoSolarTermico, TablaDeValores) {
  struct Fila {
    float colectores, area;
    const char *caudal, *volumen, *ua, *serpentin, *potencia;
  };
  const Fila filas[] = {
      {0, 2, "0", "0", "0,00", "0,00", "0"},
      {1, 2, "100", "150", "1,66", "0,50", "1464"},
      {4, 2, "400", "600", "4,18", "2,00", "5858"},
      {2.5f, 2, "250", "375", "3,05", "1,25", "3661"},
      {50, 2, "5000", "7500", "22,49", "25,00", "73220"},
      {68, 2, "6800", "10200", "27,61", "34,00", "99579"},
      // Past five digits every digit shows, never the exponent form:
      // 60 × 138 × 4184 × 15 × 0,7 / 3600 = 101043,6 W; 75 × 1334 = 100050 l,
      // 60 × 1334 × 4184 × 15 × 0,7 / 3600 = 976754,8 W; 50 × 2000 = 100000 l/h,
      // 75 × 2000 = 150000 l, 60 × 2000 × 4184 × 15 × 0,7 / 3600 = 1464400 W.
      {69, 2, "6900", "10350", "27,88", "34,50", "101044"},
      {667, 2, "66700", "100050", "126,49", "333,50", "976755"},
      {1000, 2, "100000", "150000", "165,70", "500,00", "1464400"},
  };
  for (const Fila& f : filas) {
    const DimensionadoSolar d = DimensionarSolarTermico(f.colectores * f.area);
    SCOPED_TRACE(f.colectores);
    for (const char* e : {"EditCaudalColectorST", "EditCaudalDepositoST", "EditCaudalRecirST"})
      EXPECT_EQ(Texto(d, e), f.caudal) << e;
    EXPECT_EQ(Texto(d, "EditVolumenDS"), f.volumen);
    EXPECT_EQ(Texto(d, "EditUADS"), f.ua);
    EXPECT_EQ(Texto(d, "EditAreaSerpentin"), f.serpentin);
    EXPECT_EQ(Potencia(d), f.potencia);
    EXPECT_EQ(Texto(d, "EditLDDS"), "2,0");
    EXPECT_EQ(Texto(d, "EditEfiInterST"), "70");
    EXPECT_EQ(Texto(d, "EditControlTmin"), "2");
    EXPECT_EQ(Texto(d, "EditPerdidaPColectorST"), "4,00");
    EXPECT_EQ(Texto(d, "EditPerdidaPDepositoST"), "2,00");
    EXPECT_EQ(Texto(d, "EditPerdidaPRecirST"), "2,00");
    EXPECT_EQ(Texto(d, "EditLongitudTuberias"), "50");
    EXPECT_EQ(Texto(d, "EditPerdCalorTuberias"), "0,20");
    EXPECT_EQ(d.valores.size(), 14u);
  }
}

TEST(DimensionadoSolarTermico, UnCampoNegativoCuentaComoCero) {
  const DimensionadoSolar d = DimensionarSolarTermico(-8);
  EXPECT_EQ(Texto(d, "EditCaudalColectorST"), "0");
  EXPECT_EQ(Texto(d, "EditVolumenDS"), "0");
  EXPECT_EQ(Texto(d, "EditUADS"), "0,00") << "no cube root of a negative volume";
  EXPECT_EQ(Potencia(d), "0");
}

}  // namespace
}  // namespace equipos
