// Rules of the technical analysis without a window: heads, base figures,
// values, savings, percentages and letters of the four grids.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <utility>

#include "app/ui/results/reglas_analisis.h"

namespace {

using namespace reglas_analisis;

// Figures by (service, result type); demands apart. Every call is counted.
class FuenteFija : public Fuente {
 public:
  std::map<std::pair<int, int>, float> totales;
  float calefaccion = 0, refrigeracion = 0;
  int llamadas = 0;
  float TotalAnualPorM2(int servicio, int tipo) override {
    ++llamadas;
    const auto i = totales.find({servicio, tipo});
    return i == totales.end() ? 0.0f : i->second;
  }
  float DemandaAnualPorM2(bool c) override {
    ++llamadas;
    return c ? calefaccion : refrigeracion;
  }
  // The certification's total by result type.
  std::map<int, float> certificados;
  float TotalCertificado(int tipo) override {
    ++llamadas;
    return certificados[tipo];
  }
  // Every service and total of every type the same value.
  void Todos(float v) {
    for (int s = 0; s <= 5; ++s)
      for (int t : {0, 2, 4}) totales[{s, t}] = v;
    for (int t : {0, 2, 4}) certificados[t] = v;
    calefaccion = refrigeracion = v;
  }
  // The figure beside a letter, as a scale would write it: by (service,
  // result type), the letter appended so that the test sees which it was
  // asked for.
  std::map<std::pair<int, int>, std::string> junto;
  std::string CifraConLetra(int servicio, int tipo, const std::string& letra) override {
    ++llamadas;
    const auto i = junto.find({servicio, tipo});
    return i == junto.end() ? std::string() : i->second + letra;
  }
};

Reglas Residencial() { return {}; }
Reglas Terciario() { return {true, false}; }

TEST(ReglasAnalisis, Cabeceras) {
  const VistaAnalisis v = Cabeceras();
  const char* indicadores[4] = {"Energía Final", "Emisiones", "E.prim.no renov.", "Demanda"};
  const char* unidades[4] = {"  (kWh/m2 año)", "  (kgCO2/m2 año)", "  (kWh/m2 año)", "  (kWh/m2 año)"};
  const char* fila1[4] = {"Consumo", "Emisiones", "Consumo", "Demanda"};
  for (std::size_t g = 0; g < 4; ++g) {
    const Rejilla& r = v.rejillas[g];
    EXPECT_EQ(r.columnas, g == 3 ? 6 : 14);
    EXPECT_EQ(r.Celda(0, 0), indicadores[g]);
    EXPECT_EQ(r.Celda(0, 1), unidades[g]);
    EXPECT_EQ(r.Celda(1, 1), fila1[g]);
    EXPECT_EQ(r.Celda(1, 2), "Ahorro");
    for (int c = 2; c < r.columnas; c += 2) EXPECT_EQ(r.Celda(c, 0), "Valor") << g << " " << c;
    for (int c = 3; c < r.columnas; c += 2) {
      const std::string esperado = g == 0 || ((g == 1 || g == 2) && c == 11) ? "%" : "Cali,%";
      EXPECT_EQ(r.Celda(c, 0), esperado) << g << " " << c;
    }
  }
}

// A service is left out where the building's scales hold no band for it
// (objective other than the free simulation), whatever the use and the
// zone, and cooling where the zone's code leaves it out ("8hB" and the
// dwellings in C1, D1, E1).
TEST(ReglasAnalisis, ReglasDeUsoEscalaYObjetivo) {
  enum Escala { Completa, SinFrio, SinCalor, Vacia };
  // Indicators of heating (1, 3, 6) and cooling (2, 4, 7) left empty.
  auto escalas = [](Escala e) {
    BaseCalculo b;
    for (int k = 0; k < 6; ++k)
      for (std::size_t i = 0; i < 12; ++i) {
        const bool calor = i == 1 || i == 3 || i == 6, frio = i == 2 || i == 4 || i == 7;
        const bool vacio = (calor && (e == SinCalor || e == Vacia)) || (frio && (e == SinFrio || e == Vacia));
        b.LimitesEscala(k)[i] = vacio ? 0.0f : 10.0f * static_cast<float>(k + 1);
      }
    return b;
  };
  struct Caso {
    int perfil;
    Escala escala;
    const char* objetivo;
    bool terciario, sinCalefaccion, sinRefrigeracion;
    const char* zona = "D2";
  };
  const Caso casos[] = {{0, SinFrio, "Completo", false, false, true},
                        {2, SinFrio, "CertificacionSolo", false, false, true},
                        {1, SinCalor, "Completo", false, true, false},
                        {1, Vacia, "Completo", false, true, true},
                        {0, Vacia, "Simulacion", false, false, false},
                        {3, Vacia, "Completo", true, true, true},
                        {9, SinFrio, "Completo", true, false, true},
                        {3, Completa, "Completo", true, false, false},
                        {3, Completa, "Completo", true, false, true, "D1"},
                        {4, Completa, "Completo", true, false, false, "D1"},
                        {1, Completa, "Completo", false, false, true, "E1"},
                        {1, Completa, "Completo", false, false, false, "E1c"},
                        {0, Completa, "Completo", false, false, false}};
  for (const Caso& c : casos) {
    DatosGenerales dg;
    dg.PerfilUso = c.perfil;
    dg.Tiposimulacion = c.objetivo;
    const Reglas r = ReglasDe(c.zona, dg, escalas(c.escala));
    EXPECT_EQ(r.terciario, c.terciario) << c.perfil << " " << c.escala << " " << c.objetivo;
    EXPECT_EQ(r.sinCalefaccion, c.sinCalefaccion) << c.perfil << " " << c.escala << " " << c.objetivo;
    EXPECT_EQ(r.sinRefrigeracion, c.sinRefrigeracion) << c.perfil << " " << c.escala << " " << c.objetivo;
  }
}

TEST(ReglasAnalisis, FiguraBaseEnSuOrden) {
  FuenteFija f;
  for (int s = 0; s <= 5; ++s) {
    f.totales[{s, 0}] = 100.0f + s;
    f.totales[{s, 4}] = 200.0f + s;
    f.totales[{s, 2}] = 300.0f + s;
  }
  f.calefaccion = 18;
  f.refrigeracion = 19;
  // The total is the certification's, not the monthly table's service 0
  // (which leaves lighting out).
  f.certificados = {{0, 110.0f}, {4, 210.0f}, {2, 310.0f}};
  Valores v;
  v.fill(-1.0f);
  FaseBase(f, Terciario(), v);
  // Heating, cooling, hot water, lighting, ventilation.
  const int servicios[5] = {1, 2, 4, 5, 3};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(v[static_cast<std::size_t>(k)], 100.0f + servicios[k]) << k;
    EXPECT_EQ(v[static_cast<std::size_t>(6 + k)], 200.0f + servicios[k]) << k;
    EXPECT_EQ(v[static_cast<std::size_t>(12 + k)], 300.0f + servicios[k]) << k;
  }
  EXPECT_EQ(v[5], 110.0f);
  EXPECT_EQ(v[11], 210.0f);
  EXPECT_EQ(v[17], 310.0f);
  EXPECT_EQ(v[18], 18.0f);
  EXPECT_EQ(v[19], 19.0f);
  // Residential without counted cooling: final-energy cooling 0, the others
  // taken, lighting kept.
  v.fill(-1.0f);
  FaseBase(f, {false, true}, v);
  EXPECT_EQ(v[1], 0.0f);
  EXPECT_EQ(v[7], 202.0f);
  EXPECT_EQ(v[13], 302.0f);
  EXPECT_EQ(v[3], -1.0f);
  EXPECT_EQ(v[9], -1.0f);
  EXPECT_EQ(v[15], -1.0f);
}

TEST(ReglasAnalisis, ValoresAhorrosYPorcentajes) {
  struct Caso {
    float base, mostrado;
    const char *valor, *ahorro, *porcentaje;
  };
  const Caso casos[] = {{45.67f, 45.67f, "45,67", "0,00", "0,00"},
                        {50.0f, 60.0f, "60,00", "-10,00", "-20,00"},
                        {0.0f, 12.5f, "12,50", "-12,50", "0,00"},
                        {1334.56f, 100.0f, "100,00", "1234,60", "92,51"},
                        {80.0f, 20.0f, "20,00", "60,00", "75,00"}};
  for (const Caso& c : casos) {
    FuenteFija f;
    f.Todos(c.mostrado);
    Valores base;
    base.fill(c.base);
    VistaAnalisis v = Cabeceras();
    FaseValores(f, Terciario(), &base, true, v);
    for (std::size_t g = 0; g < 3; ++g)
      for (int k = 1; k <= 6; ++k) {
        const Rejilla& r = v.rejillas[g];
        EXPECT_EQ(r.Celda(2 * k, 1), c.valor) << g << " " << k;
        EXPECT_EQ(r.Celda(2 * k, 2), c.ahorro) << g << " " << k;
        EXPECT_EQ(r.Celda(2 * k + 1, 2), c.porcentaje) << g << " " << k;
      }
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(v.rejillas[kDemanda].Celda(2 * k, 1), c.valor);
      EXPECT_EQ(v.rejillas[kDemanda].Celda(2 * k, 2), c.ahorro);
    }
    // Row 1 of the final-energy grid has no letters.
    for (int col = 3; col <= 13; col += 2) EXPECT_EQ(v.rejillas[0].Celda(col, 1), "");
  }
}

TEST(ReglasAnalisis, IluminacionYRefrigeracionSegunLasReglas) {
  FuenteFija f;
  f.Todos(10.0f);
  Valores base;
  base.fill(20.0f);
  // A residential building: the lighting pair empty, also after a tertiary one.
  VistaAnalisis v = Cabeceras();
  FaseValores(f, Terciario(), &base, true, v);
  ASSERT_EQ(v.rejillas[0].Celda(8, 1), "10,00");
  FaseValores(f, Residencial(), &base, true, v);
  for (std::size_t g = 0; g < 3; ++g) {
    EXPECT_EQ(v.rejillas[g].Celda(8, 1), "") << g;
    EXPECT_EQ(v.rejillas[g].Celda(8, 2), "") << g;
    EXPECT_EQ(v.rejillas[g].Celda(9, 2), "") << g;
    EXPECT_EQ(v.rejillas[g].Celda(4, 1), "10,00") << g;
  }
  // Cooling not counted: the cooling pair empty in all four grids.
  FaseValores(f, {false, true}, &base, true, v);
  const Letras l{"B", "C", "D", "E", "F"};
  FaseLetras(1, {false, true}, true, l, v);
  FaseLetras(2, {false, true}, true, l, v);
  LetrasDemanda({false, true}, true, "A", "B", "", "", v);
  for (std::size_t g = 0; g < 4; ++g) {
    EXPECT_EQ(v.rejillas[g].Celda(4, 1), "") << g;
    EXPECT_EQ(v.rejillas[g].Celda(5, 1), "") << g;
    EXPECT_EQ(v.rejillas[g].Celda(4, 2), "") << g;
    EXPECT_EQ(v.rejillas[g].Celda(5, 2), "") << g;
  }
  // Letters: lighting only for a tertiary building, ventilation never.
  FaseLetras(1, Terciario(), true, l, v);
  EXPECT_EQ(v.rejillas[1].Celda(3, 1), "B");
  EXPECT_EQ(v.rejillas[1].Celda(5, 1), "C");
  EXPECT_EQ(v.rejillas[1].Celda(7, 1), "D");
  EXPECT_EQ(v.rejillas[1].Celda(9, 1), "E");
  EXPECT_EQ(v.rejillas[1].Celda(11, 1), "");
  EXPECT_EQ(v.rejillas[1].Celda(13, 1), "F");
  FaseLetras(1, Residencial(), true, l, v);
  EXPECT_EQ(v.rejillas[1].Celda(9, 1), "");
}

// Heating not counted (an alfa zone's scale): its pair and letters empty
// in all four grids, the base figure 0, cooling and hot water shown.
TEST(ReglasAnalisis, CalefaccionSinEscalaComoLaRefrigeracion) {
  FuenteFija f;
  f.Todos(10.0f);
  Valores base;
  base.fill(20.0f);
  const Reglas sinCalor{false, false, true};
  VistaAnalisis v = Cabeceras();
  FaseValores(f, sinCalor, &base, true, v);
  const Letras l{"B", "C", "D", "E", "F"};
  FaseLetras(1, sinCalor, true, l, v);
  FaseLetras(2, sinCalor, true, l, v);
  LetrasDemanda(sinCalor, true, "A", "B", "", "", v);
  for (std::size_t g = 0; g < 4; ++g) {
    EXPECT_EQ(v.rejillas[g].Celda(2, 1), "") << g;
    EXPECT_EQ(v.rejillas[g].Celda(3, 1), "") << g;
    EXPECT_EQ(v.rejillas[g].Celda(2, 2), "") << g;
    EXPECT_EQ(v.rejillas[g].Celda(3, 2), "") << g;
    EXPECT_EQ(v.rejillas[g].Celda(4, 1), "10,00") << g;
  }
  EXPECT_EQ(v.rejillas[1].Celda(5, 1), "C");
  EXPECT_EQ(v.rejillas[kDemanda].Celda(5, 1), "B");
  Valores figuras;
  figuras.fill(-1.0f);
  f.totales[{1, 0}] = 7.0f;
  FaseBase(f, sinCalor, figuras);
  EXPECT_EQ(figuras[0], 0.0f) << "final-energy heating of the base";
}

TEST(ReglasAnalisis, SinResultadosGuiones) {
  FuenteFija f;
  f.Todos(10.0f);
  Valores base;
  base.fill(20.0f);
  // The shown building has none: its cells read "-" and nothing is read.
  VistaAnalisis v = Cabeceras();
  FaseValores(f, Residencial(), &base, false, v);
  FaseLetras(2, Residencial(), false, {"A", "A", "A", "A", "A"}, v);
  LetrasDemanda(Residencial(), false, "A", "A", "1,00", "2,00", v);
  EXPECT_EQ(f.llamadas, 0);
  EXPECT_EQ(v.rejillas[0].Celda(2, 1), "-");
  EXPECT_EQ(v.rejillas[0].Celda(2, 2), "-");
  EXPECT_EQ(v.rejillas[0].Celda(3, 2), "-");
  EXPECT_EQ(v.rejillas[2].Celda(13, 1), "-");
  EXPECT_EQ(v.rejillas[kDemanda].Celda(3, 1), "-");
  EXPECT_EQ(v.rejillas[kDemanda].Celda(4, 2), "-");
  EXPECT_EQ(v.rejillas[0].Celda(8, 1), "") << "lighting stays empty";
  // The base has none: values written, savings "-".
  v = Cabeceras();
  FaseValores(f, Residencial(), nullptr, true, v);
  EXPECT_EQ(v.rejillas[1].Celda(12, 1), "10,00");
  EXPECT_EQ(v.rejillas[1].Celda(12, 2), "-");
  EXPECT_EQ(v.rejillas[1].Celda(13, 2), "-");
  EXPECT_EQ(v.rejillas[kDemanda].Celda(2, 2), "-");
  // A figure that is not finite.
  f.totales[{1, 0}] = std::numeric_limits<float>::quiet_NaN();
  v = Cabeceras();
  FaseValores(f, Residencial(), &base, true, v);
  EXPECT_EQ(v.rejillas[0].Celda(2, 1), "-");
  EXPECT_EQ(v.rejillas[0].Celda(2, 2), "-");
  EXPECT_EQ(v.rejillas[0].Celda(3, 2), "-");
  EXPECT_EQ(v.rejillas[0].Celda(4, 1), "10,00");
  // Everything "-" after a failed refresh.
  SinDatos(v);
  EXPECT_EQ(v.rejillas[0].Celda(12, 2), "-");
  EXPECT_EQ(v.rejillas[0].Celda(3, 1), "");
  EXPECT_EQ(v.rejillas[1].Celda(3, 1), "-");
  EXPECT_EQ(v.rejillas[1].Celda(11, 1), "");
}

// A letter A..G has beside it the figure its scale writes there (more
// decimals where the scale's bands need them); a cell without a letter, or
// whose source knows no scale, keeps its two decimals; without results the
// source is not read.
TEST(ReglasAnalisis, CifraJuntoALaLetraComoLaEscribeSuEscala) {
  FuenteFija f;
  f.Todos(0.0020447f);
  f.junto[{1, 4}] = "0,0020:";
  f.junto[{0, 4}] = "0,00205:";
  f.junto[{4, 4}] = "0,0021:";
  VistaAnalisis v = Cabeceras();
  FaseValores(f, Terciario(), nullptr, true, v);
  Letras l{"C", "B", "-", "A", "C"};
  CifrasDeLasLetras(f, 1, true, l);
  FaseLetras(1, Terciario(), true, l, v);
  const Rejilla& g = v.rejillas[1];
  EXPECT_EQ(g.Celda(2, 1), "0,0020:C");   // heating, beside its letter
  EXPECT_EQ(g.Celda(12, 1), "0,00205:C");  // the total
  EXPECT_EQ(g.Celda(4, 1), "0,00") << "the source knows no scale for cooling";
  EXPECT_EQ(g.Celda(6, 1), "0,00") << "hot water has no letter";
  EXPECT_EQ(g.Celda(10, 1), "0,00") << "ventilation has no letter";
  EXPECT_EQ(g.Celda(3, 1), "C");
  // Grid 0 (final energy) has no letters; without results nothing is read.
  Letras otra{"C", "C", "C", "C", "C"};
  const int antes = f.llamadas;
  CifrasDeLasLetras(f, 0, true, otra);
  CifrasDeLasLetras(f, 2, false, otra);
  EXPECT_EQ(f.llamadas, antes);
  EXPECT_TRUE(otra.cifraCalefaccion.empty());
  // The demand grid alike.
  LetrasDemanda(Terciario(), true, "C", "-", "0,0020", "0,0030", v);
  EXPECT_EQ(v.rejillas[kDemanda].Celda(2, 1), "0,0020");
  EXPECT_EQ(v.rejillas[kDemanda].Celda(4, 1), "0,00");
}

TEST(ReglasAnalisis, LetraDeLaEtiqueta) {
  struct Caso {
    const char* caption;
    bool mostrada;
    const char* letra;
  };
  const Caso casos[] = {{"B 12,34", true, "B"},   {"( - ) 0,00", true, "-"}, {"", true, "-"},
                        {"A 1,00", false, "-"},   {" 3,50", true, "-"},      {"G", true, "G"},
                        {"A+ 10,00", true, "A+"}};
  for (const Caso& c : casos) EXPECT_EQ(LetraDeEtiqueta(c.caption, c.mostrada), c.letra) << c.caption;
}

}  // namespace
