// Rules of the variant comparison without a window: figures by service and
// result type, titles, bars, savings and rating lines.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/engine/base_calculo.h"
#include "app/ui/results/reglas_comparacion.h"

namespace {

using namespace reglas_comparacion;

// What the certification counts: a residential building, a tertiary one,
// and a residential one in zone C1, D1 or E1 (no cooling).
constexpr resultados::ServiciosContados kResidencial{true, false}, kTerciario{true, true}, kSinFrio{false, false};

// A block with results whose service values are distinct per record:
// type t, service s gives base + 10 t + s (s: 0 vent, 1 heat, 2 cool,
// 3 hot water, 4 lighting).
BaseCalculo Bloque(float base) {
  BaseCalculo b;
  auto poner = [base](int t, BaseCalculo::RegistroMensual& vent, BaseCalculo::RegistroMensual& cale,
                      BaseCalculo::RegistroMensual& refri, BaseCalculo::RegistroMensual& acs,
                      BaseCalculo::RegistroMensual& ilu) {
    vent[0] = base + 10.0f * t + 0;
    cale[0] = base + 10.0f * t + 1;
    refri[0] = base + 10.0f * t + 2;
    acs[0] = base + 10.0f * t + 3;
    ilu[0] = base + 10.0f * t + 4;
    vent[5] = cale[5] = 999.0f;  // months are not read
  };
  poner(0, b.EFinalVentilacion, b.EFinalCalefaccion, b.EFinalRefrigeracion, b.EFinalACS, b.EFinalIlu);
  poner(1, b.EPTotalVentilacion, b.EPTotalCalefaccion, b.EPTotalRefrigeracion, b.EPTotalACS, b.EPTotalIlu);
  poner(2, b.EPriNoRVentilacion, b.EPriNoRCalefaccion, b.EPriNoRRefrigeracion, b.EPriNoRACS, b.EPriNoRIlu);
  poner(3, b.EPRVentilacion, b.EPRCalefaccion, b.EPRRefrigeracion, b.EPRACS, b.EPRIlu);
  poner(4, b.EmisionesVentilacion, b.EmisionesCalefaccion, b.EmisionesRefrigeracion, b.EmisionesACS,
        b.EmisionesIlu);
  b.DemandaCalefaccion[0] = base + 100.0f;
  b.DemandaRefrigeracion[0] = base + 200.0f;
  b.DemandaACSAnual = 10.0f;
  b.EmisionesTotales = base + 300.0f;
  b.LetraEmisionesTotales = "C";
  b.EPriNoRTotales = base + 400.0f;
  b.LetraEPriNoRTotales = "D";
  return b;
}

TEST(ReglasComparacion, CifrasPorServicioYTipoNuncaPorPosicion) {
  const Cifras c = CifrasDe(Bloque(0), kResidencial, "Existente");
  EXPECT_TRUE(c.conResultados);
  for (int t = 0; t < kNumTiposResultado; ++t) {
    const Servicios& s = c.tipos[static_cast<std::size_t>(t)];
    EXPECT_EQ(s.ventilacion, 10.0f * t + 0) << t;
    EXPECT_EQ(s.calefaccion, 10.0f * t + 1) << t;
    EXPECT_EQ(s.refrigeracion, 10.0f * t + 2) << t;
    EXPECT_EQ(s.acs, 10.0f * t + 3) << t;
    EXPECT_EQ(s.iluminacion, 10.0f * t + 4) << t;
  }
  EXPECT_EQ(c.demandaCalefaccion, 100.0f);
  EXPECT_EQ(c.demandaRefrigeracion, 200.0f);
  EXPECT_EQ(c.letraEmisiones, "C");
  EXPECT_EQ(c.letraPrimariaNoRenovable, "D");
  // Non-renewable primary energy of a residential building: 21 + 22 + 23 + 20.
  EXPECT_EQ(c.totales[2], 86.0f);
  // A block whose results were cleared.
  BaseCalculo b = Bloque(0);
  b.BorrarResultados();
  EXPECT_FALSE(CifrasDe(b, kResidencial, "Existente").conResultados);
}

TEST(ReglasComparacion, AhorroEnPorcentaje) {
  struct Caso {
    float base, valor, ahorro;
  };
  const Caso casos[] = {{50, 60, -20}, {50, 40, 20}, {50, 50, 0}, {0, 12.5f, 0}, {-3, 1, 0}, {8, 0, 100}};
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(Ahorro(c.base, c.valor), c.ahorro) << c.base << " " << c.valor;
  EXPECT_EQ(TextoValor(12.345678f), "12,35");
  EXPECT_EQ(TextoValor(1234.567f), "1234,60");
  EXPECT_EQ(TextoValor(std::numeric_limits<float>::quiet_NaN()), "-");
}

// The total of each building counts what its own certification counts:
// Bloque(0) holds, for emissions, ventilation 40, heating 41, cooling 42,
// hot water 43 and lighting 44.
TEST(ReglasComparacion, TotalComoLoCuentaLaCertificacionDeCadaEdificio) {
  // Final energy: ventilation 0, heating 1, cooling 2, hot water 3, lighting 4.
  struct Caso {
    resultados::ServiciosContados contados;
    float emisiones, final;
  };
  for (const Caso& c : {Caso{kResidencial, 41 + 42 + 43 + 40, 1 + 2 + 3 + 0},
                        Caso{kTerciario, 41 + 42 + 43 + 40 + 44, 1 + 2 + 3 + 0 + 4},
                        Caso{kSinFrio, 41 + 43 + 40, 1 + 3}}) {
    EXPECT_EQ(CifrasDe(Bloque(0), c.contados, "Existente").totales[4], c.emisiones);
    EXPECT_EQ(CifrasDe(Bloque(0), c.contados, "Existente").totales[0], c.final);
  }
  // A residential base and a tertiary variant: the variant's bar counts its
  // lighting (Bloque(1): 42 + 43 + 44 + 41 + 45), the base's does not.
  const VistaComparacion v = Comparar({CifrasDe(Bloque(0), kResidencial, "Existente"), CifrasDe(Bloque(1), kTerciario, "Existente")}, 4, 0);
  ASSERT_EQ(v.graficas[EmisionesTotales].barras.size(), 2u);
  EXPECT_EQ(v.graficas[EmisionesTotales].barras[0].valor, 166.0f);
  EXPECT_EQ(v.graficas[EmisionesTotales].barras[1].valor, 215.0f);
}

// The total bar and the rating line show the figure the results window
// shows: the certification's total rounded once. Services of 8,714
// (heating), 0,034 (cooling), 29,094 (hot water), 0,084 (ventilation) and
// 14,104 (lighting): a tertiary building's total is their sum, 52,030, to
// two decimals 52,03 (not the 52,01 of the services each shown with two
// decimals, 8,71 + 0,03 + 29,09 + 0,08 + 14,10); a residential one writes
// the sum without lighting, 37,926 to two decimals: 37,93.
TEST(ReglasComparacion, ElTotalEsElQueMuestranLasDemasVentanas) {
  BaseCalculo b;
  b.EmisionesCalefaccion[0] = 8.714f;
  b.EmisionesRefrigeracion[0] = 0.034f;
  b.EmisionesACS[0] = 29.094f;
  b.EmisionesVentilacion[0] = 0.084f;
  b.EmisionesIlu[0] = 14.104f;
  b.EmisionesTotales = 99;  // the indicator is not what the line writes
  b.LetraEmisionesTotales = "C";
  b.DemandaCalefaccion[0] = 1;
  struct Caso {
    resultados::ServiciosContados contados;
    float total;
    const char* linea;
  };
  for (const Caso& caso : {Caso{kTerciario, 52.03f, "Base: C 52,03"}, Caso{kResidencial, 37.93f, "Base: C 37,93"}}) {
    const Cifras c = CifrasDe(b, caso.contados, "Existente");
    EXPECT_EQ(c.totales[4], caso.total);
    const VistaComparacion v = Comparar({c}, 4, 0);
    ASSERT_EQ(v.graficas[EmisionesTotales].barras.size(), 1u);
    EXPECT_EQ(v.graficas[EmisionesTotales].barras[0].valor, caso.total);
    EXPECT_EQ(v.lineas[0].texto, caso.linea);
  }
}

TEST(ReglasComparacion, TitulosYEjesPorTipoYValor) {
  const std::vector<Cifras> dos = {CifrasDe(Bloque(0), kResidencial, "Existente"), CifrasDe(Bloque(1), kResidencial, "Existente")};
  // As the screen shows them (the shown-text lookup mends the table's).
  const char* const ejes[kNumTiposResultado] = {"kWh/m2 año", "kWh/m2 año", "kWh/m2 año", "kWh/m2 año",
                                                "kg CO2/m2 año"};
  const auto mostrado = [](const char* t) { return basicas::TextoMostrado(basicas::ListaMostrada::Rotulo, t); };
  for (int t = 0; t < kNumTiposResultado; ++t)
    for (int valor : {0, 1}) {
      const VistaComparacion v = Comparar(dos, t, valor);
      EXPECT_EQ(v.graficas[EmisionesVent].titulo, mostrado(kTitulos[static_cast<std::size_t>(t)].graficas[0]));
      EXPECT_EQ(v.graficas[EmisionesTotales].titulo, mostrado(kTitulos[static_cast<std::size_t>(t)].graficas[4]));
      for (Grafica g : {EmisionesVent, EmisionesCale, EmisionesRefri, EmisionesACS, EmisionesTotales}) {
        EXPECT_TRUE(v.graficas[g].conTitulo);
        EXPECT_EQ(v.graficas[g].tituloEje, valor == 0 ? ejes[t] : "Porcentaje ahorro") << t << " " << g;
      }
      EXPECT_FALSE(v.graficas[DemandaCale].conTitulo);
      EXPECT_EQ(v.graficas[DemandaCale].titulo, "Demanda Calefacción ");
      EXPECT_EQ(v.graficas[DemandaRefri].titulo, "Demanda Refrigeración ");
      EXPECT_EQ(v.graficas[DemandaRefri].tituloEje, valor == 0 ? "kWh/m2" : "Porcentaje ahorro");
      EXPECT_EQ(v.calificacionVisible, t == 2 || t == 4) << t;
    }
  // No type chosen: the service charts keep their titles and get no bars.
  const VistaComparacion v = Comparar(dos, -1, 0);
  EXPECT_FALSE(v.graficas[EmisionesCale].conTitulo);
  EXPECT_TRUE(v.graficas[EmisionesCale].barras.empty());
  EXPECT_EQ(v.graficas[DemandaCale].barras.size(), 2u);
}

// The rating line writes the total beside its letter as the total's scale
// writes it there: a total of 0,00203 rated C on limits that read apart at
// four decimals (0,0010 0,0017 0,0026 0,0034 ...) writes 0,0020, inside C,
// where two decimals wrote 0,00, which reads A; the bar keeps the total to
// two decimals. By hand: heating 0,0011, hot water 0,0009 and ventilation
// 0,00003 of a dwelling: 0,00203.
TEST(ReglasComparacion, LaLineaSeLeeEnLaBandaDeSuLetra) {
  BaseCalculo b;
  b.EmisionesCalefaccion[0] = 0.0011f;
  b.EmisionesACS[0] = 0.0009f;
  b.EmisionesVentilacion[0] = 0.00003f;
  b.EmisionesTotales = 0.00203f;
  b.LetraEmisionesTotales = "C";
  b.DemandaCalefaccion[0] = 1;
  const float limites[6] = {0.00104f, 0.00169f, 0.0026f, 0.00338f, 0.00416f, 0.0052f};
  for (int k = 0; k < 6; ++k) b.LimitesEscala(k)[0] = limites[k];
  for (const char* estado : {"Nuevo", "Existente"}) {
    const Cifras c = CifrasDe(b, kResidencial, estado);
    EXPECT_EQ(c.cifraEmisiones, "0,0020") << estado;
    const VistaComparacion v = Comparar({c}, 4, 0);
    EXPECT_EQ(v.lineas[0].texto, "Base: C 0,0020") << estado;
    ASSERT_EQ(v.graficas[EmisionesTotales].barras.size(), 1u);
    EXPECT_EQ(v.graficas[EmisionesTotales].barras[0].valor, 0.0f);
  }
}

TEST(ReglasComparacion, SeisEdificiosEnSusColoresYLineas) {
  std::vector<Cifras> seis;
  for (int k = 0; k < 6; ++k) seis.push_back(CifrasDe(Bloque(static_cast<float>(k)), kResidencial, "Existente"));
  const VistaComparacion v = Comparar(seis, 4, 0);
  const std::uint32_t colores[6] = {0x808080, 0xC0C0C0, 0xFF00FF, 0xFF0000, 0x008000, 0x0000FF};
  for (const VistaGrafica& g : v.graficas) {
    ASSERT_EQ(g.barras.size(), 6u);
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(g.barras[static_cast<std::size_t>(k)].x, k + 1);
      const std::string nombre = k == 0 ? "Base" : kPuestos[static_cast<std::size_t>(k)].nombre;
      EXPECT_EQ(g.barras[static_cast<std::size_t>(k)].etiqueta, nombre);
      EXPECT_EQ(g.barras[static_cast<std::size_t>(k)].color, colores[k]);
    }
  }
  // The lines write the total bars: 41 + 42 + 43 + 40 for the base,
  // 4 more per building.
  EXPECT_EQ(v.lineas[0].texto, "Base: C 166,00");
  EXPECT_EQ(v.lineas[5].texto, "Mejora_5: C 186,00");
  for (const LineaCalificacion& l : v.lineas) EXPECT_TRUE(l.visible);
  const VistaComparacion p = Comparar(seis, 2, 0);
  EXPECT_EQ(p.lineas[3].texto, "Mejora_3: D 98,00");
  for (int t : {0, 1, 3})
    for (const LineaCalificacion& l : Comparar(seis, t, 0).lineas) EXPECT_FALSE(l.visible) << t;
}

TEST(ReglasComparacion, SinResultadosNoHayBarraYLaLineaLoDice) {
  BaseCalculo borrado = Bloque(1);
  borrado.BorrarResultados();
  const std::vector<Cifras> tres = {CifrasDe(Bloque(0), kResidencial, "Existente"), CifrasDe(borrado, kResidencial, "Existente"),
                                    CifrasDe(Bloque(2), kResidencial, "Existente")};
  for (int valor : {0, 1}) {
    const VistaComparacion v = Comparar(tres, 4, valor);
    for (const VistaGrafica& g : v.graficas) {
      ASSERT_EQ(g.barras.size(), 2u);
      EXPECT_EQ(g.barras[0].x, 1);
      EXPECT_EQ(g.barras[1].x, 3);
    }
    EXPECT_EQ(v.lineas[1].texto, "Mejora_1: sin resultados");
    EXPECT_TRUE(v.lineas[1].visible);
    EXPECT_FALSE(v.baseSinResultados);
  }
  // A base without results: no saving at all, the notice; absolute values
  // of the variants stay.
  const std::vector<Cifras> sinBase = {CifrasDe(borrado, kResidencial, "Existente"), CifrasDe(Bloque(2), kResidencial, "Existente")};
  const VistaComparacion a = Comparar(sinBase, 4, 1);
  EXPECT_TRUE(a.baseSinResultados);
  for (const VistaGrafica& g : a.graficas) EXPECT_TRUE(g.barras.empty());
  EXPECT_EQ(a.lineas[0].texto, "Base: sin resultados");
  const VistaComparacion b = Comparar(sinBase, 4, 0);
  for (const VistaGrafica& g : b.graficas) {
    ASSERT_EQ(g.barras.size(), 1u);
    EXPECT_EQ(g.barras[0].x, 2);
  }
}

TEST(ReglasComparacion, CifraNoFinitaSinBarra) {
  BaseCalculo raro = Bloque(1);
  raro.EmisionesCalefaccion[0] = std::numeric_limits<float>::infinity();
  raro.EmisionesTotales = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Cifras> dos = {CifrasDe(Bloque(0), kResidencial, "Existente"), CifrasDe(raro, kResidencial, "Existente")};
  for (int valor : {0, 1}) {
    const VistaComparacion v = Comparar(dos, 4, valor);
    EXPECT_EQ(v.graficas[EmisionesCale].barras.size(), 1u);
    EXPECT_EQ(v.graficas[EmisionesTotales].barras.size(), 1u) << "el total suma la calefacción";
    EXPECT_EQ(v.graficas[EmisionesACS].barras.size(), 2u);
    for (const VistaGrafica& g : v.graficas)
      for (const Barra& b : g.barras) EXPECT_TRUE(std::isfinite(b.valor));
  }
  // The rating line keeps the letter, the value reads "-".
  EXPECT_EQ(Comparar(dos, 4, 0).lineas[1].texto, "Mejora_1: C -");
  // A base figure that is not finite gives no saving bar.
  const std::vector<Cifras> alReves = {CifrasDe(raro, kResidencial, "Existente"), CifrasDe(Bloque(0), kResidencial, "Existente")};
  const VistaComparacion v = Comparar(alReves, 4, 1);
  EXPECT_TRUE(v.graficas[EmisionesCale].barras.empty());
  EXPECT_EQ(v.graficas[EmisionesACS].barras.size(), 2u);
}

}  // namespace

namespace {

// Savings against each building's own base: an added base without results
// leaves its copies without a saving (the project's base has results, so
// no notice), and a base position outside the list gives none.
TEST(ReglasComparacion, CadaAhorroFrenteASuBase) {
  BaseCalculo borrado = Bloque(20);
  borrado.BorrarResultados();
  std::vector<Cifras> v = {CifrasDe(Bloque(0), kResidencial, "Existente"), CifrasDe(Bloque(10), kResidencial, "Existente"),
                           CifrasDe(borrado, kResidencial, "Existente"), CifrasDe(Bloque(5), kResidencial, "Existente"),
                           CifrasDe(Bloque(5), kResidencial, "Existente")};
  v[2].base = 2;
  v[3].base = 2;
  v[4].base = 9;
  const VistaComparacion a = Comparar(v, 4, 1);
  EXPECT_FALSE(a.baseSinResultados);
  const std::vector<Barra>& cale = a.graficas[EmisionesCale].barras;
  ASSERT_EQ(cale.size(), 2u);
  EXPECT_EQ(cale[0].x, 1);
  EXPECT_EQ(cale[0].valor, 0.0f);
  // Heating emissions: the base 0 + 40 + 1 = 41, Mejora_1 10 + 41 = 51:
  // (41 - 51) x 100 / 41.
  EXPECT_EQ(cale[1].x, 2);
  EXPECT_NEAR(cale[1].valor, -1000.0f / 41.0f, 1e-4f);
  // The added base given results (20 + 41 = 61): its copy saves
  // (61 - 46) x 100 / 61 against it, never against "Viejo".
  v[2] = CifrasDe(Bloque(20), kResidencial, "Existente");
  v[2].base = 2;
  const VistaComparacion b = Comparar(v, 4, 1);
  const std::vector<Barra>& otra = b.graficas[EmisionesCale].barras;
  ASSERT_EQ(otra.size(), 4u);
  EXPECT_EQ(otra[2].x, 3);
  EXPECT_EQ(otra[2].valor, 0.0f);
  EXPECT_EQ(otra[3].x, 4);
  EXPECT_NEAR(otra[3].valor, 1500.0f / 61.0f, 1e-4f);
  // Absolute values: every building with results, its own figure.
  EXPECT_EQ(Comparar(v, 4, 0).graficas[EmisionesCale].barras.size(), 5u);
}

}  // namespace
