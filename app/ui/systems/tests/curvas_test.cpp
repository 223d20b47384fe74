// The points of the equipment database window's curve charts, computed
// without the window.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/ui/systems/curvas.h"

namespace equipos {
namespace {

const GraficaCurva& Grafica(const std::vector<GraficaCurva>& g, const std::string& nombre) {
  for (const GraficaCurva& x : g)
    if (x.nombre == nombre) return x;
  static const GraficaCurva vacia;
  ADD_FAILURE() << "no chart " << nombre;
  return vacia;
}

std::vector<float> Xs(const SerieCurva& s) {
  std::vector<float> x;
  for (const PuntoCurva& p : s.puntos) x.push_back(p.x);
  return x;
}

std::vector<float> Rango(int desde, int hasta) {
  std::vector<float> r;
  for (int i = desde; i <= hasta; ++i) r.push_back(float(i));
  return r;
}

// Every point of the series of a chart (1..n) has y.
void Planas(const std::vector<GraficaCurva>& g, const std::string& nombre, float y) {
  const GraficaCurva& c = Grafica(g, nombre);
  ASSERT_EQ(c.series.size(), 4u) << nombre;
  EXPECT_TRUE(c.series[0].puntos.empty()) << nombre;
  for (int k = 1; k <= 3; ++k) {
    ASSERT_FALSE(c.series[k].puntos.empty()) << nombre << " " << k;
    for (const PuntoCurva& p : c.series[k].puntos) EXPECT_EQ(p.y, y) << nombre << " " << k << " x=" << p.x;
  }
}

CoeficientesFrio Frio(float capacidad, float consumo) {
  CoeficientesFrio c;
  c.capacidad[0] = capacidad;
  c.consumo[0] = consumo;
  return c;
}

CoeficientesCalor Calor(float capacidad, float consumo, float cambio = 5) {
  CoeficientesCalor c;
  c.capacidadAlta[0] = c.capacidadBaja[0] = capacidad;
  c.consumoAlto[0] = c.consumoBajo[0] = consumo;
  c.cambio = cambio;
  return c;
}

// The temperature charts of every drawing, with capacity and consumption flat.
struct Planos {
  std::vector<GraficaCurva> frioAW, calorAW, frioAA, calorAA;
};
Planos Dibujar(float capacidad, float consumo) {
  return {CurvasFrioAW(Frio(capacidad, consumo)), CurvasCalorAW(Calor(capacidad, consumo)),
          *CurvasFrioAA(Frio(capacidad, consumo), "Equipo Split", 3, 2),
          *CurvasCalorAA(Calor(capacidad, consumo), "Equipo Split")};
}

TEST(CurvasEquipo, CapacidadUnoYConsumoMedioDanRazonDos) {
  const Planos p = Dibujar(1, 0.5f);
  for (const auto& [g, cap, con, razon] :
       {std::tuple{&p.frioAW, "ChartCapRef_T", "ChartConRef_T", "ChartEER_T"},
        std::tuple{&p.calorAW, "ChartCapCal_T", "ChartConCal_T", "ChartCOP_T"},
        std::tuple{&p.frioAA, "ChartCapRef_TAA", "ChartConRef_TAA", "ChartEER_TAA"},
        std::tuple{&p.calorAA, "ChartCapCal_TAA", "ChartConCal_TAA", "ChartCOP_TAA"}}) {
    Planas(*g, cap, 1);
    Planas(*g, con, 0.5f);
    Planas(*g, razon, 2);
  }
  EXPECT_EQ(Xs(Grafica(p.frioAW, "ChartEER_T").series[2]), Rango(15, 40));
  EXPECT_EQ(Xs(Grafica(p.frioAA, "ChartEER_TAA").series[3]), Rango(20, 45));
}

TEST(CurvasEquipo, ConsumoCeroDaRazonCero) {
  const Planos p = Dibujar(1, 0);
  Planas(p.frioAW, "ChartEER_T", 0);
  Planas(p.calorAW, "ChartCOP_T", 0);
  Planas(p.frioAA, "ChartEER_TAA", 0);
  Planas(p.calorAA, "ChartCOP_TAA", 0);
}

TEST(CurvasEquipo, BicuadraticaConSusDosTemperaturas) {
  CoeficientesFrio c;
  c.capacidad = {1, 0.1f, 0.01f, 0.2f, 0.02f, 0.001f};
  const auto g = CurvasFrioAW(c);
  // Tws 10 (series 2) at Te 20.
  const PuntoCurva p = Grafica(g, "ChartCapRef_T").series[2].puntos[5];
  EXPECT_EQ(p.x, 20);
  EXPECT_FLOAT_EQ(p.y, 1 + 0.1f * 10 + 0.01f * 100 + 0.2f * 20 + 0.02f * 400 + 0.001f * 200);
}

struct CasoCargaParcial {
  const char* nombre;
  Cubica c;
  std::function<float(float)> consumo, eficiencia;  // of x in 0..1
};

TEST(CurvasEquipo, CurvasDeCargaParcial) {
  const CasoCargaParcial casos[] = {
      {"x", {0, 1, 0, 0}, [](float x) { return x * x; }, [](float x) { return x > 0 ? 1.0f : 0.0f; }},
      {"uno", {1, 0, 0, 0}, [](float x) { return x; }, [](float x) { return x; }},
  };
  for (const CasoCargaParcial& k : casos) {
    SCOPED_TRACE(k.nombre);
    CoeficientesFrio f;
    f.cargaParcial = k.c;
    CoeficientesCalor q;
    q.cargaParcial = k.c;
    const auto frio = CurvasFrioAW(f);
    const auto calor = CurvasCalorAW(q);
    const auto frioAA = *CurvasFrioAA(f, "Equipo Split", 1, 1);
    const auto calorAA = *CurvasCalorAA(q, "Rooftop");
    for (const auto& [g, consumo, eficiencia] :
         {std::tuple{&frio, "ChartConRef_F", "ChartEER_F"}, std::tuple{&calor, "ChartConCal_F", "ChartCOP_F"},
          std::tuple{&frioAA, "ChartConRef_FAA", "ChartEER_FAA"},
          std::tuple{&calorAA, "ChartConCal_FAA", "ChartCOP_FAA"}}) {
      const GraficaCurva& con = Grafica(*g, consumo);
      const GraficaCurva& efi = Grafica(*g, eficiencia);
      ASSERT_EQ(con.series.size(), 2u);
      EXPECT_TRUE(con.series[0].puntos.empty());
      ASSERT_EQ(con.series[1].puntos.size(), 101u);
      ASSERT_EQ(efi.series[1].puntos.size(), 101u);
      for (int n = 0; n <= 100; ++n) {
        const float x = float(n * 0.01);
        EXPECT_NEAR(con.series[1].puntos[n].x, 100 * x, 1e-4) << n;
        EXPECT_NEAR(con.series[1].puntos[n].y, k.consumo(x), 1e-6) << consumo << " " << n;
        EXPECT_NEAR(efi.series[1].puntos[n].y, k.eficiencia(x), 1e-6) << eficiencia << " " << n;
      }
    }
  }
}

TEST(CurvasEquipo, UnConjuntoConLetrasNoSeDibuja) {
  // Each case marks one set not valid; the charts that depend on it get no points.
  struct Caso {
    const char* nombre;
    void (*marcar)(CoeficientesFrio&);
    std::vector<const char*> vacias;
  };
  const Caso casos[] = {
      {"capacidad", [](CoeficientesFrio& c) { c.capacidadValida = false; }, {"ChartCapRef_T", "ChartEER_T"}},
      {"consumo", [](CoeficientesFrio& c) { c.consumoValido = false; }, {"ChartConRef_T", "ChartEER_T"}},
      {"carga parcial", [](CoeficientesFrio& c) { c.cargaParcialValida = false; }, {"ChartConRef_F", "ChartEER_F"}},
  };
  for (const Caso& caso : casos) {
    CoeficientesFrio c;
    c.capacidad = {1, 0, 0, 0, 0, 0};
    c.consumo = {0.5f, 0, 0, 0, 0, 0};
    c.cargaParcial = {1, 0, 0, 0};
    caso.marcar(c);
    for (const GraficaCurva& g : CurvasFrioAW(c)) {
      const bool vacia = std::find_if(caso.vacias.begin(), caso.vacias.end(),
                                      [&](const char* n) { return g.nombre == n; }) != caso.vacias.end();
      for (std::size_t k = 1; k < g.series.size(); ++k)
        EXPECT_EQ(g.series[k].puntos.empty(), vacia) << caso.nombre << " " << g.nombre << " " << k;
    }
  }
  CoeficientesGenerador gen{{1, 0, 0, 0}, {1, -0.01f, 0, 0}};
  gen.temperaturaValida = false;
  const auto g = RendimientoGenerador(gen);
  EXPECT_EQ(Grafica(g, "ChartRend").series[1].puntos.size(), 101u);
  EXPECT_TRUE(Grafica(g, "ChartRendT").series[1].puntos.empty());
}

TEST(CurvasEquipo, LetrasComoLasRechazaElGuardado) {
  const std::pair<const char*, bool> casos[] = {{"", false},      {"0", false},   {"00", false},  {"0,0", false},
                                                {"2,5", false},   {"2.5", false}, {"-3", false},  {"abc", true},
                                                {"x1", true},     {"-", true},    {"e", true}};
  for (const auto& [t, letras] : casos) EXPECT_EQ(LetrasEnCurva(t), letras) << t;
}

TEST(CurvasEquipo, RendimientoDelGenerador) {
  const auto g = RendimientoGenerador({{1, 0, 0, 0}, {1, -0.01f, 0, 0}});
  const GraficaCurva& f = Grafica(g, "ChartRend");
  ASSERT_EQ(f.series.size(), 2u);
  EXPECT_TRUE(f.series[0].puntos.empty());
  ASSERT_EQ(f.series[1].puntos.size(), 101u);
  for (const PuntoCurva& p : f.series[1].puntos) EXPECT_EQ(p.y, 1);
  EXPECT_EQ(f.series[1].puntos.front().x, 0);
  EXPECT_EQ(f.series[1].puntos.back().x, 100);
  const GraficaCurva& t = Grafica(g, "ChartRendT");
  EXPECT_EQ(Xs(t.series[1]), Rango(30, 90));
  EXPECT_NEAR(t.series[1].puntos.front().y, 0.7, 1e-6);
  EXPECT_NEAR(t.series[1].puntos.back().y, 0.1, 1e-6);
}

// ---------------------------------------------------------------------------
// The switch temperature of the heating charts
// ---------------------------------------------------------------------------

struct CasoCambio {
  const char* nombre;
  bool aireAire;
  float cambio;
  std::vector<float> abajo, arriba;  // x of the lower and upper sets
};

TEST(CurvasEquipo, TemperaturaDeCambio) {
  const auto concat = [](std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const CasoCambio casos[] = {
      {"AguaCuatro", false, 4, Rango(-15, 3), Rango(4, 25)},
      {"AireCuatro", true, 4, Rango(-15, 4), Rango(4, 25)},
      {"AguaCuatroYMedio", false, 4.5f, Rango(-15, 4), Rango(4, 25)},
      {"AguaMenosVeinte", false, -20, {}, Rango(-20, 25)},
      {"AguaTreinta", false, 30, Rango(-15, 29), {}},
      // Values far outside the chart draw as 30 and −30.
      {"AguaMilMillones", false, 1e9f, Rango(-15, 29), {}},
      {"AguaMenosMilMillones", false, -1e9f, {}, Rango(-30, 25)},
      {"AireMilMillones", true, 1e9f, Rango(-15, 30), {}},
      {"AireMenosMilMillones", true, -1e9f, {}, Rango(-30, 25)},
      {"AguaNoNumero", false, std::nanf(""), {}, Rango(-30, 25)},
  };
  for (const CasoCambio& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The lower sets give 1, the upper ones 2.
    CoeficientesCalor q;
    q.capacidadBaja[0] = 1;
    q.capacidadAlta[0] = 2;
    q.cambio = c.cambio;
    const auto g = c.aireAire ? *CurvasCalorAA(q, "Equipo Conductos") : CurvasCalorAW(q);
    const GraficaCurva& cap = Grafica(g, c.aireAire ? "ChartCapCal_TAA" : "ChartCapCal_T");
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(Xs(cap.series[k]), concat(c.abajo, c.arriba)) << k;
      for (size_t i = 0; i < cap.series[k].puntos.size(); ++i)
        EXPECT_EQ(cap.series[k].puntos[i].y, i < c.abajo.size() ? 1 : 2) << i;
    }
  }
}

TEST(CurvasEquipo, TitulosDeLasFamilias) {
  CoeficientesCalor q;
  q.cambio = 4;
  const auto aw = CurvasCalorAW(q);
  for (const char* n : {"ChartCapCal_T", "ChartConCal_T", "ChartCOP_T"}) {
    const GraficaCurva& g = Grafica(aw, n);
    EXPECT_EQ(g.series[0].titulo, "");
    EXPECT_EQ(g.series[1].titulo, "Tws=35ºC");
    EXPECT_EQ(g.series[2].titulo, "Tws=45ºC");
    EXPECT_EQ(g.series[3].titulo, "Tws=55ºC");
  }
  EXPECT_EQ(Grafica(CurvasFrioAW({}), "ChartEER_T").series[1].titulo, "Tws=7ºC");
  EXPECT_EQ(Grafica(*CurvasFrioAA({}, "Equipo Split", 3, 2), "CapSenRef_TAA_Ti25").series[3].titulo, "Thi=21ºC");
  EXPECT_EQ(Grafica(*CurvasCalorAA(q, "Equipo Split"), "ChartCOP_TAA").series[2].titulo, "Ti=22ºC");
  // Without a lower part the air-to-water titles stay as the chart had them.
  q.cambio = -20;
  EXPECT_EQ(Grafica(CurvasCalorAW(q), "ChartCapCal_T").series[1].titulo, "");
}

// ---------------------------------------------------------------------------
// Air-to-air only, sensible capacity
// ---------------------------------------------------------------------------

TEST(CurvasEquipo, SoloLasUnidadesAireAire) {
  for (const char* tipo : {"1 BC aire-agua", "Enfriadora agua cond.aire", "1 Caldera", "equipo split", ""}) {
    EXPECT_FALSE(CurvasFrioAA({}, tipo, 3, 2).has_value()) << tipo;
    EXPECT_FALSE(CurvasCalorAA({}, tipo).has_value()) << tipo;
  }
  for (const char* tipo : {"Caudal refrigerante variable", "Equipo de Ventana", "Equipo Split", "Equipo Conductos",
                           "Equipo MultiSplit", "Rooftop"}) {
    EXPECT_TRUE(CurvasFrioAA({}, tipo, 3, 2).has_value()) << tipo;
    EXPECT_TRUE(CurvasCalorAA({}, tipo).has_value()) << tipo;
  }
}

TEST(CurvasEquipo, CapacidadSensible) {
  const CoeficientesFrio c = Frio(1, 0.5f);
  // Variable refrigerant flow: nominal 1 and 0.7 whatever the installation holds.
  const auto vrf = *CurvasFrioAA(c, "Caudal refrigerante variable", 5, 3);
  const auto vrfCero = *CurvasFrioAA(c, "Caudal refrigerante variable", 0, 0);
  const auto split = *CurvasFrioAA(c, "Equipo Split", 5, 3);
  for (const char* n : {"CapSenRef_TAA_Ti27", "CapSenRef_TAA_Ti25"}) {
    const GraficaCurva& g = Grafica(vrf, n);
    const float seco = std::string(n).find("27") != std::string::npos ? 27 : 25;
    for (int k = 1; k <= 3; ++k) {
      ASSERT_EQ(g.series[k].puntos.size(), 26u);
      EXPECT_EQ(g.series[k].puntos, Grafica(vrfCero, n).series[k].puntos);
      const float thi = 15 + 2.0f * k;
      const PuntoCurva p = g.series[k].puntos[15];
      EXPECT_EQ(p.x, 35);
      EXPECT_EQ(p.y, FunBas->RelacionSensibleBateria(27, 19, 35, 1, 0.7f, 101325, seco, thi, 35, 1));
      EXPECT_EQ(Grafica(split, n).series[k].puntos[15].y,
                FunBas->RelacionSensibleBateria(27, 19, 35, 5, 3, 101325, seco, thi, 35, 5));
      EXPECT_TRUE(std::isfinite(p.y));
    }
  }
  // A nominal capacity of 0 gives no sensible points; the other charts draw.
  for (const auto& [tot, sen] : {std::pair{0.0f, 3.0f}, std::pair{5.0f, 0.0f}}) {
    const auto g = *CurvasFrioAA(c, "Equipo Split", tot, sen);
    for (const char* n : {"CapSenRef_TAA_Ti27", "CapSenRef_TAA_Ti25"})
      for (int k = 0; k <= 3; ++k) EXPECT_TRUE(Grafica(g, n).series[k].puntos.empty()) << n << k;
    Planas(g, "ChartEER_TAA", 2);
  }
}

// ---------------------------------------------------------------------------
// Drawing again, values that cannot be plotted
// ---------------------------------------------------------------------------

bool Iguales(const std::vector<GraficaCurva>& a, const std::vector<GraficaCurva>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].nombre != b[i].nombre || a[i].series.size() != b[i].series.size()) return false;
    for (size_t k = 0; k < a[i].series.size(); ++k)
      if (a[i].series[k].puntos != b[i].series[k].puntos || a[i].series[k].titulo != b[i].series[k].titulo)
        return false;
  }
  return true;
}

TEST(CurvasEquipo, DibujarDosVecesDaLosMismosPuntos) {
  CoeficientesFrio f;
  f.capacidad = {0.88f, 0.014f, 0.0005f, -0.0075f, 0.00003f, -0.0002f};
  f.consumo = {0.11f, 0.028f, -0.0004f, 0.021f, 0.00016f, -0.0007f};
  f.cargaParcial = {0.2f, -0.03f, 1.95f, -1.12f};
  CoeficientesCalor q = Calor(0.8f, 1.2f, 5);
  EXPECT_TRUE(Iguales(CurvasFrioAW(f), CurvasFrioAW(f)));
  EXPECT_TRUE(Iguales(CurvasCalorAW(q), CurvasCalorAW(q)));
  EXPECT_TRUE(Iguales(*CurvasFrioAA(f, "Equipo Split", 3, 2), *CurvasFrioAA(f, "Equipo Split", 3, 2)));
  EXPECT_TRUE(Iguales(*CurvasCalorAA(q, "Equipo Split"), *CurvasCalorAA(q, "Equipo Split")));
}

TEST(CurvasEquipo, NingunPuntoNoNumerico) {
  CoeficientesFrio f;
  f.capacidad = {3e38f, 0, 0, 0, 3e38f, 0};
  f.consumo = {-3e38f, 0, 0, 0, -3e38f, 0};
  f.cargaParcial = {std::nanf(""), 3e38f, 3e38f, 3e38f};
  CoeficientesCalor q;
  q.capacidadAlta = q.capacidadBaja = f.capacidad;
  q.consumoAlto = q.consumoBajo = {1e-45f, 0, 0, 0, 0, 0};
  q.cargaParcial = f.cargaParcial;
  q.cambio = std::nanf("");
  std::vector<std::vector<GraficaCurva>> todas = {
      CurvasFrioAW(f), CurvasCalorAW(q), *CurvasFrioAA(f, "Equipo Split", 3, 2),
      *CurvasFrioAA(f, "Caudal refrigerante variable", 3, 2), *CurvasCalorAA(q, "Rooftop"),
      RendimientoGenerador({f.cargaParcial, {3e38f, 3e38f, 3e38f, 3e38f}})};
  int puntos = 0;
  for (const auto& g : todas)
    for (const GraficaCurva& c : g)
      for (const SerieCurva& s : c.series)
        for (const PuntoCurva& p : s.puntos) {
          EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.nombre << " " << p.x << " " << p.y;
          ++puntos;
        }
  EXPECT_GT(puntos, 1000);
}

// ---------------------------------------------------------------------------
// Texts of the coefficient edits
// ---------------------------------------------------------------------------

TEST(CurvasEquipo, TextosDeLasEdiciones) {
  const std::pair<float, const char*> coeficientes[] = {
      {0, "0"},           {1, "1"},         {0.1f, "0,1"}, {1.380931f, "1,380931"},
      {-0.000000001f, "-0,000000001"}, {0.000000001f, "0,000000001"}, {-0.0000000049f, "-0,0000000049"},
      {-0.5f, "-0,5"},    {0.0000323028f, "0,0000323028"}, {0.97f, "0,97"}, {-0.0266652f, "-0,0266652"},
      {1e9f, "1000000000"}};
  for (const auto& [v, t] : coeficientes) {
    EXPECT_EQ(TextoCoeficiente(v), t) << v;
    // The text reads back as the very float: showing a value never changes it.
    EXPECT_EQ(NumeroCurva(t), v) << t;
  }
  EXPECT_EQ(TextoCambio(6), "6,0");
  EXPECT_EQ(TextoCambio(-2.5f), "-2,5");
  EXPECT_EQ(TextoCambio(5.25f), "5,25");
  EXPECT_EQ(TextoCambio(1e20f).find_first_of("Ee"), std::string::npos);
  EXPECT_EQ(NumeroCurva(TextoCambio(1e20f)), 1e20f);

  const std::pair<const char*, float> numeros[] = {{"2,5", 2.5f}, {"2.5", 2.5f}, {"", 0},      {"abc", 0},
                                                   {"0", 0},      {"-0,25x", -0.25f}, {"1E99", 0}};
  for (const auto& [t, v] : numeros) EXPECT_EQ(NumeroCurva(t), v) << t;
}

}  // namespace
}  // namespace equipos
