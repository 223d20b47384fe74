// The tab "Comparación" of the results window as a user meets it: the base
// building and its variants with results set by hand (no engine run), the
// seven charts by result type and value type, the rating column, buildings
// without results, and the copy and preview buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/ui/results/tests/resultados_prueba.h"
#include "platform/rtl/numeros.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

constexpr const char* kNombres[6] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
// The bars name the buildings as the main window's list does.
constexpr const char* kEtiquetas[6] = {"Base", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
// Building i needs kFactor[i] times the base building: Mejora_1 less,
// Mejora_2 more.
constexpr float kFactor[6] = {1.0f, 0.8f, 1.1f, 0.5f, 0.6f, 0.7f};
constexpr const char* kLetras[6] = {"E", "D", "F", "B", "C", "C"};

// Service s (0 ventilation, 1 heating, 2 cooling, 3 hot water, 4 lighting)
// of result type t of building i.
float Valor(int i, int t, int s) {
  return (10.0f + 5.0f * static_cast<float>(t) + static_cast<float>(s)) * kFactor[i];
}
float DemandaCale(int i) { return 40.0f * kFactor[i]; }
float DemandaRefri(int i) { return 20.0f * kFactor[i]; }
float Emisiones(int i) { return 31.234f * kFactor[i]; }
float PrimariaNoRenovable(int i) { return 123.456f * kFactor[i]; }

// The titles of the five service charts by result type (ventilation,
// heating, cooling, hot water, total) and the axis of absolute values.
struct Titulos {
  std::array<const char*, 5> graficas;
  const char* eje;
};
const Titulos kTitulos[5] = {
    {{"Energía final Ventilación", "Energía final Calefacción", "Energía final Refrigeración", "Energía final ACS",
      "Energía final Total"},
     "kWh/m2 año"},
    {{"E.primaria total Vent.", "E.primaria total Calef.", "E.primaria total Refrig.", "E.primaria total ACS",
      "E.primaria total"},
     "kWh/m2 año"},
    {{"E. primaria no renov. Vent.", "E. primaria no renov. Calef.", "E. primaria no renov. Refrig.",
      "E. primaria no renov. ACS", "E. primaria no renov. Total"},
     "kWh/m2 año"},
    {{"E.primaria renov. Vent.", "E.primaria renov. Calef.", "E.primaria renov. Refrig.", "E.primaria renov. ACS",
      "E.primaria renov. Total"},
     "kWh/m2 año"},
    {{"Emisiones Ventilación", "Emisiones Calefacción", "Emisiones Refrigeración", "Emisiones ACS",
      "Emisiones Totales"},
     "kg CO2/m2 año"}};

const ui::TColor kColores[6] = {ui::RGB(128, 128, 128), ui::RGB(192, 192, 192), ui::RGB(255, 0, 255),
                                ui::RGB(255, 0, 0),     ui::RGB(0, 128, 0),     ui::RGB(0, 0, 255)};

float Ahorro(float b, float v) { return b > 0.0f ? (b - v) * 100.0f / b : 0.0f; }

class ComparacionVariantes : public VentanaResultadosTest {
 protected:
  void SetUp() override {
    VentanaResultadosTest::SetUp();
    RegistrarVentanaResultados();
  }

  // The results of building i, by hand.
  void Poner(int i) {
    Edificio& e = Edif(kNombres[i]);
    BaseCalculo b = e.GetCalculo()->Base();
    using R = BaseCalculo::RegistroMensual;
    std::array<std::array<R*, 5>, 5> tipos = {{
        {&b.EFinalVentilacion, &b.EFinalCalefaccion, &b.EFinalRefrigeracion, &b.EFinalACS, &b.EFinalIlu},
        {&b.EPTotalVentilacion, &b.EPTotalCalefaccion, &b.EPTotalRefrigeracion, &b.EPTotalACS, &b.EPTotalIlu},
        {&b.EPriNoRVentilacion, &b.EPriNoRCalefaccion, &b.EPriNoRRefrigeracion, &b.EPriNoRACS, &b.EPriNoRIlu},
        {&b.EPRVentilacion, &b.EPRCalefaccion, &b.EPRRefrigeracion, &b.EPRACS, &b.EPRIlu},
        {&b.EmisionesVentilacion, &b.EmisionesCalefaccion, &b.EmisionesRefrigeracion, &b.EmisionesACS,
         &b.EmisionesIlu},
    }};
    for (int t = 0; t < 5; ++t)
      for (int s = 0; s < 5; ++s)
        (*tipos[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)])[0] = Valor(i, t, s);
    b.DemandaCalefaccion[0] = DemandaCale(i);
    b.DemandaRefrigeracion[0] = DemandaRefri(i);
    b.DemandaACSAnual = 15;
    b.EmisionesTotales = Emisiones(i);
    b.LetraEmisionesTotales = kLetras[i];
    b.EPriNoRTotales = PrimariaNoRenovable(i);
    b.LetraEPriNoRTotales = kLetras[5 - i];
    e.GetCalculo()->Base() = b;
  }

  // The project, every building with its results, the window open on the
  // tab "Comparación".
  TResultadosT& Comparacion(int perfil, int mejoras) {
    Proyecto(perfil, mejoras);
    for (int i = 0; i <= mejoras; ++i) Poner(i);
    TResultadosT& r = AbrirResultados();
    EXPECT_TRUE(r.TSComparacion->TabVisible());
    EXPECT_TRUE(ElegirPagina(r.TSComparacion));
    return r;
  }

  static std::array<ui::TChart*, 7> Graficas(const TResultadosT& r) {
    // Demand heating and cooling, then ventilation, heating, cooling, hot
    // water and total.
    return {r.ChartDemandaCale,   r.ChartDemandaRefri,  r.ChartEmisionesVent, r.ChartEmisionesCale,
            r.ChartEmisionesRefri, r.ChartEmisionesACS, r.ChartEmisionesTotales};
  }
  static std::array<ui::TLabel*, 6> Lineas(const TResultadosT& r) {
    return {r.LabelLetraActual,    r.LabelLetraMejorado1, r.LabelLetraMejorado2,
            r.LabelLetraMejorado3, r.LabelLetraMejorado4, r.LabelLetraMejorado5};
  }

  // What chart g shows for building i with result type t: the absolute
  // value. The total is what the building's certification counts: cooling
  // unless a residential building of zone C1, D1 or E1 is certified,
  // lighting for a tertiary one (to two decimals, as the results show it).
  float Absoluto(int g, int i, int t, bool terciario) {
    switch (g) {
      case 0: return DemandaCale(i);
      case 1: return DemandaRefri(i);
      case 2: return Valor(i, t, 0);
      case 3: return Valor(i, t, 1);
      case 4: return Valor(i, t, 2);
      case 5: return Valor(i, t, 3);
      default: {
        const std::string zona = Edif(kNombres[i]).GetLocalizacion().ZonaClimatica;
        const bool frio = terciario || !(zona == "C1" || zona == "D1" || zona == "E1") ||
                          Edif(kNombres[i]).GetDatosGenerales().Tiposimulacion == "Simulacion";
        float total = Valor(i, t, 1) + (frio ? Valor(i, t, 2) : 0.0f) + Valor(i, t, 3) + Valor(i, t, 0);
        if (terciario) total += Valor(i, t, 4);
        return total;
      }
    }
  }

  // Every chart holds one bar per building, in its place, name and colour,
  // with the value or saving of the building.
  void Barras(const TResultadosT& r, int edificios, int t, int valor, bool terciario, const std::string& que) {
    const auto graficas = Graficas(r);
    for (int g = 0; g < 7; ++g) {
      const ui::TChartSeries* s = graficas[static_cast<std::size_t>(g)]->Series(0);
      ASSERT_EQ(s->Count(), edificios) << que << " gráfica " << g;
      for (int i = 0; i < edificios; ++i) {
        EXPECT_EQ(s->XValue(i), i + 1) << que << " gráfica " << g;
        EXPECT_EQ(s->Labels(i), kEtiquetas[i]) << que << " gráfica " << g;
        EXPECT_EQ(s->ValueColor(i), kColores[i]) << que << " gráfica " << g;
        const float v = Absoluto(g, i, t, terciario);
        const float esperado = valor == 0 ? v : Ahorro(Absoluto(g, 0, t, terciario), v);
        // The total to two decimals: its saving within the rounding.
        const double margen = g == 6 ? (valor == 0 ? 0.005 : 0.05) : 1e-5 * std::max(1.0f, std::fabs(esperado));
        EXPECT_NEAR(s->YValue(i), esperado, margen) << que << " gráfica " << g << " edificio " << i;
      }
    }
  }
};

TEST_F(ComparacionVariantes, CincoTiposPorDosValores) {
  TResultadosT& r = Comparacion(0, 2);
  EXPECT_FALSE(r.RGEdificio->Visible());
  // A new window starts with "Emisiones CO2" and "Valor absoluto".
  EXPECT_EQ(r.RGTipoResul->ItemIndex(), 4);
  EXPECT_EQ(r.RGTipoValor->ItemIndex(), 0);
  EXPECT_EQ(r.RGTipoResul->Caption(), "Tipo resultado");
  // The two groups told apart.
  EXPECT_EQ(r.RGTipoValor->Caption(), "Tipo valor");
  for (int t = 0; t < 5; ++t)
    for (int valor : {0, 1}) {
      const std::string que = "tipo " + std::to_string(t) + " valor " + std::to_string(valor);
      ASSERT_TRUE(ElegirItem(r.RGTipoResul, t));
      ASSERT_TRUE(ElegirItem(r.RGTipoValor, valor));
      const auto graficas = Graficas(r);
      for (ui::TChart* c : graficas) EXPECT_TRUE(c->Visible()) << que;
      EXPECT_EQ(r.ChartDemandaCale->Title->Mostrado(), "Demanda Calefacción ") << que;
      EXPECT_EQ(r.ChartDemandaRefri->Title->Mostrado(), "Demanda Refrigeración ") << que;
      for (ui::TChart* c : {r.ChartDemandaCale, r.ChartDemandaRefri})
        EXPECT_EQ(c->LeftAxis->Title->Caption(), valor == 0 ? "kWh/m2" : "Porcentaje ahorro") << que;
      for (int g = 2; g < 7; ++g) {
        // Chart order here: ventilation, heating, cooling, hot water, total.
        const auto i = static_cast<std::size_t>(g);
        EXPECT_EQ(graficas[i]->Title->Mostrado(), kTitulos[t].graficas[i - 2]) << que;
        EXPECT_EQ(graficas[static_cast<std::size_t>(g)]->LeftAxis->Title->Caption(),
                  valor == 0 ? kTitulos[t].eje : "Porcentaje ahorro")
            << que;
      }
      Barras(r, 3, t, valor, false, que);
      // The rating column for the rated types only.
      const bool calificado = t == 2 || t == 4;
      EXPECT_EQ(r.Label219->Visible(), calificado) << que;
      const auto lineas = Lineas(r);
      const char* prefijos[3] = {"Base: ", "Mejora_1: ", "Mejora_2: "};
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lineas[static_cast<std::size_t>(i)]->Visible(), calificado) << que << " " << i;
        if (!calificado) continue;
        // The letter of the rating, the figure of the total bar.
        const std::string esperado = std::string(prefijos[i]) + (t == 4 ? kLetras[i] : kLetras[5 - i]) + " " +
                                     rtl::FormatFixed(Absoluto(6, i, t, false), 5, 2);
        EXPECT_EQ(lineas[static_cast<std::size_t>(i)]->Caption(), esperado) << que;
      }
      for (int i = 3; i < 6; ++i) EXPECT_FALSE(lineas[static_cast<std::size_t>(i)]->Visible()) << que << " " << i;
    }
  // Two worked lines, each the total of its building's services (the zone
  // of these buildings counts cooling): emissions of the base 30 + 31 + 32 +
  // 33 = 126; non-renewable primary energy of Mejora_1 0,8 x (20 + 21 + 22 +
  // 23) = 68,8.
  ASSERT_TRUE(ElegirItem(r.RGTipoResul, 4));
  EXPECT_EQ(r.LabelLetraActual->Caption(), "Base: E 126,00");
  ASSERT_TRUE(ElegirItem(r.RGTipoResul, 2));
  EXPECT_EQ(r.LabelLetraMejorado1->Caption(), "Mejora_1: C 68,80");
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(ComparacionVariantes, UnaVarianteDosBarras) {
  TResultadosT& r = Comparacion(0, 1);
  for (ui::TChart* c : Graficas(r)) {
    ASSERT_EQ(c->Series(0)->Count(), 2);
    EXPECT_EQ(c->Series(0)->ValueColor(0), ui::RGB(128, 128, 128));
    EXPECT_EQ(c->Series(0)->ValueColor(1), ui::RGB(192, 192, 192));
    EXPECT_EQ(c->Series(0)->Labels(1), "Mejora_1");
  }
  EXPECT_TRUE(r.LabelLetraActual->Visible());
  EXPECT_TRUE(r.LabelLetraMejorado1->Visible());
  for (ui::TLabel* l : {r.LabelLetraMejorado2, r.LabelLetraMejorado3, r.LabelLetraMejorado4, r.LabelLetraMejorado5})
    EXPECT_FALSE(l->Visible()) << l->Name();
  // The bars show their value as a mark, with two decimals as the rating
  // lines and the other windows write figures.
  EXPECT_TRUE(r.ChartEmisionesCale->Series(0)->Marks->Visible());
  EXPECT_EQ(r.ChartEmisionesCale->Series(0)->ValueFormat(), "#,##0.00");
  EXPECT_FALSE(r.ChartEmisionesCale->Legend->Visible());
}

TEST_F(ComparacionVariantes, CincoVariantesSeisColoresYSeisLineas) {
  TResultadosT& r = Comparacion(0, 5);
  ASSERT_TRUE(ElegirItem(r.RGTipoResul, 2));
  Barras(r, 6, 2, 0, false, "seis");
  const auto lineas = Lineas(r);
  const ui::TColor fuentes[6] = {ui::clBlack, ui::RGB(128, 128, 128), ui::RGB(255, 0, 255), ui::RGB(255, 0, 0),
                                 ui::RGB(0, 128, 0), ui::RGB(0, 0, 255)};
  for (int i = 0; i < 6; ++i) {
    ui::TLabel* l = lineas[static_cast<std::size_t>(i)];
    EXPECT_TRUE(l->Visible()) << i;
    EXPECT_EQ(l->Caption().rfind(std::string(kEtiquetas[i]) + ": ", 0), 0u) << l->Caption();
    EXPECT_EQ(l->Font->Color(), fuentes[i]) << i;
  }
  ASSERT_TRUE(ElegirItem(r.RGTipoValor, 1));
  Barras(r, 6, 2, 1, false, "seis, ahorro");
}

TEST_F(ComparacionVariantes, AhorrosCeroNegativosYSinRefrigeracionEnLaBase) {
  Proyecto(0, 2);
  for (int i = 0; i <= 2; ++i) Poner(i);
  // The base building has no cooling at all.
  {
    BaseCalculo b = Edif("Viejo").GetCalculo()->Base();
    for (auto* r : {&b.EFinalRefrigeracion, &b.EPTotalRefrigeracion, &b.EPriNoRRefrigeracion, &b.EPRRefrigeracion,
                    &b.EmisionesRefrigeracion})
      (*r)[0] = 0.0f;
    b.DemandaRefrigeracion[0] = 0.0f;
    Edif("Viejo").GetCalculo()->Base() = b;
  }
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TSComparacion));
  ASSERT_TRUE(ElegirItem(r.RGTipoValor, 1));
  for (int t = 0; t < 5; ++t) {
    ASSERT_TRUE(ElegirItem(r.RGTipoResul, t));
    EXPECT_EQ(r.RGTipoValor->ItemIndex(), 1);
    for (ui::TChart* c : {r.ChartEmisionesRefri, r.ChartDemandaRefri}) {
      ASSERT_EQ(c->Series(0)->Count(), 3) << t;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(c->Series(0)->YValue(i), 0.0) << t << " " << c->Name();
    }
    // "Viejo" saves nothing, Mejora_1 saves, Mejora_2 needs more.
    const ui::TChartSeries* cale = r.ChartEmisionesCale->Series(0);
    EXPECT_EQ(cale->YValue(0), 0.0) << t;
    EXPECT_NEAR(cale->YValue(1), 20.0, 1e-4) << t;
    EXPECT_NEAR(cale->YValue(2), -10.0, 1e-4) << t;
    EXPECT_LT(r.ChartEmisionesTotales->Series(0)->YValue(2), 0.0) << t;
  }
  // Switching the value type keeps the result type.
  ASSERT_TRUE(ElegirItem(r.RGTipoResul, 1));
  ASSERT_TRUE(ElegirItem(r.RGTipoValor, 0));
  EXPECT_EQ(r.RGTipoResul->ItemIndex(), 1);
  EXPECT_EQ(r.ChartEmisionesCale->Title->Mostrado(), "E.primaria total Calef.");
  EXPECT_FLOAT_EQ(static_cast<float>(r.ChartEmisionesCale->Series(0)->YValue(1)), Valor(1, 1, 1));
}

TEST_F(ComparacionVariantes, TerciarioCuentaIluminacionEnTotalesYAhorros) {
  TResultadosT& r = Comparacion(4, 2);
  // Type 0 left out: the reference table recomputes the final lighting
  // energy of the shown building from its hourly series, which a building
  // given results by hand has not.
  for (int t = 1; t < 5; ++t)
    for (int valor : {0, 1}) {
      ASSERT_TRUE(ElegirItem(r.RGTipoResul, t));
      ASSERT_TRUE(ElegirItem(r.RGTipoValor, valor));
      Barras(r, 3, t, valor, true, "terciario " + std::to_string(t) + " " + std::to_string(valor));
    }
  // Lighting counts: the absolute total is heating, cooling, hot water,
  // ventilation and lighting.
  ASSERT_TRUE(ElegirItem(r.RGTipoResul, 1));
  ASSERT_TRUE(ElegirItem(r.RGTipoValor, 0));
  EXPECT_FLOAT_EQ(static_cast<float>(r.ChartEmisionesTotales->Series(0)->YValue(1)),
                  0.8f * (15 + 16 + 17 + 18 + 19));
}

// A house, its improvement, a shop brought in with "Añadir" and the shop's
// "Duplicar" copy: each building's saving is against the building it is
// rated against. The improvement's against the house (1 - 0,8 = 20 % on
// every chart), the shop's against itself (0 %, no saving against the
// house), its untouched copy's against the shop (0 %, where against the
// house it would be 1 - 1,1 = -10 %); the copy improved to half the house's
// figures saves 1 - 0,5 / 1,1 = 54,55 % against the shop (50 % against the
// house). Each rating line shows its own building's letter and total.
TEST_F(ComparacionVariantes, CadaEdificioAhorraFrenteASuBase) {
  Proyecto(0, 1);
  ASSERT_TRUE(Gestor().CrearMejora("Mejora_2"));
  proyecto_prueba::PrepararEdificio(Edif("Mejora_2"), 4);
  Edif("Mejora_2").MarcarAnadido(true);
  Edif("Mejora_2").AsegurarCalculo();
  ASSERT_TRUE(Gestor().ActivarEdificio("Mejora_2"));
  ASSERT_TRUE(Gestor().DuplicarActivo());
  Activo().AsegurarCalculo();
  ASSERT_EQ(Gestor().OrigenReferencia(&Edif("Mejora_1")), &Edif("Viejo"));
  ASSERT_EQ(Gestor().OrigenReferencia(&Edif("Mejora_3")), &Edif("Mejora_2"));
  ListaPrincipal();
  for (int i = 0; i <= 2; ++i) Poner(i);
  Edif("Mejora_3").GetCalculo()->Base() = Edif("Mejora_2").GetCalculo()->Base();
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TSComparacion));
  const bool terciario[4] = {false, false, true, true};
  for (bool mejorada : {false, true}) {
    // The figures building i holds: those Poner gives building de[i].
    const int de[4] = {0, 1, 2, mejorada ? 3 : 2};
    const auto absoluto = [&](int g, int i, int t) { return Absoluto(g, de[i], t, terciario[i]); };
    // Saving of building i against building b on chart g, result type t.
    const auto ahorro = [&](int g, int b, int i, int t) { return Ahorro(absoluto(g, b, t), absoluto(g, i, t)); };
    if (mejorada) {
      Poner(3);
      ASSERT_TRUE(ElegirPagina(r.TSResultados));
      ASSERT_TRUE(ElegirPagina(r.TSComparacion));
    }
    // Type 0 left out, as for a tertiary building above.
    for (int t = 1; t < 5; ++t) {
      ASSERT_TRUE(ElegirItem(r.RGTipoResul, t));
      ASSERT_TRUE(ElegirItem(r.RGTipoValor, 1));
      const auto graficas = Graficas(r);
      for (int g = 0; g < 7; ++g) {
        const std::string que = std::string(mejorada ? "copia mejorada" : "copia") + ", tipo " + std::to_string(t) +
                                ", gráfica " + std::to_string(g);
        const ui::TChartSeries* s = graficas[static_cast<std::size_t>(g)]->Series(0);
        ASSERT_EQ(s->Count(), 4) << que;
        const double margen = g == 6 ? 0.05 : 1e-3;
        EXPECT_EQ(s->YValue(0), 0.0) << que;
        EXPECT_NEAR(s->YValue(1), 20.0, margen) << que;
        EXPECT_NEAR(s->YValue(1), ahorro(g, 0, 1, t), margen) << que;
        EXPECT_EQ(s->YValue(2), 0.0) << que;
        EXPECT_NEAR(s->YValue(3), mejorada ? 100.0 * (1.0 - 0.5 / 1.1) : 0.0, margen) << que;
        EXPECT_NEAR(s->YValue(3), ahorro(g, 2, 3, t), margen) << que;
      }
      // Absolute values: each building's own.
      ASSERT_TRUE(ElegirItem(r.RGTipoValor, 0));
      for (int g = 0; g < 7; ++g)
        for (int i = 0; i < 4; ++i)
          EXPECT_NEAR(graficas[static_cast<std::size_t>(g)]->Series(0)->YValue(i), absoluto(g, i, t),
                      g == 6 ? 0.005 : 1e-3 * std::max(1.0f, absoluto(g, i, t)))
              << g << " " << i;
    }
    ASSERT_TRUE(ElegirItem(r.RGTipoResul, 4));
    EXPECT_EQ(r.LabelLetraMejorado2->Caption(),
              std::string("Mejora_2: ") + kLetras[2] + " " + rtl::FormatFixed(absoluto(6, 2, 4), 5, 2));
    EXPECT_EQ(r.LabelLetraMejorado3->Caption(),
              std::string("Mejora_3: ") + kLetras[de[3]] + " " + rtl::FormatFixed(absoluto(6, 3, 4), 5, 2));
  }
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(ComparacionVariantes, VarianteSinResultadosYBaseSinResultados) {
  TResultadosT& r = Comparacion(0, 2);
  // A wall of Mejora_1 edited after the run: its results are cleared.
  proyecto_prueba::MejorarMuros(Edif("Mejora_1"), 4);
  ASSERT_FALSE(Edif("Mejora_1").GetCalculo()->Base().TieneResultados());
  ASSERT_TRUE(ElegirItem(r.RGTipoValor, 1));
  for (int valor : {1, 0}) {
    ASSERT_TRUE(ElegirItem(r.RGTipoValor, valor));
    for (ui::TChart* c : Graficas(r)) {
      ASSERT_EQ(c->Series(0)->Count(), 2) << c->Name();
      EXPECT_EQ(c->Series(0)->Labels(0), "Base");
      EXPECT_EQ(c->Series(0)->Labels(1), "Mejora_2");
      EXPECT_EQ(c->Series(0)->XValue(1), 3.0);
    }
    EXPECT_EQ(r.LabelLetraMejorado1->Caption(), "Mejora_1: sin resultados");
    EXPECT_TRUE(r.LabelLetraMejorado1->Visible());
    EXPECT_FALSE(r.LabelAvisoComparacion->Visible());
  }
  // The base building's results cleared too: no saving at all, the notice.
  proyecto_prueba::MejorarMuros(Edif("Viejo"), 4);
  ASSERT_TRUE(ElegirItem(r.RGTipoValor, 1));
  for (ui::TChart* c : Graficas(r)) EXPECT_EQ(c->Series(0)->Count(), 0) << c->Name();
  EXPECT_TRUE(r.LabelAvisoComparacion->Visible());
  EXPECT_EQ(r.LabelAvisoComparacion->Caption(), "El edificio base no tiene resultados");
  EXPECT_EQ(r.LabelLetraActual->Caption(), "Base: sin resultados");
  // Absolute values: Mejora_2 alone.
  ASSERT_TRUE(ElegirItem(r.RGTipoValor, 0));
  for (ui::TChart* c : Graficas(r)) {
    ASSERT_EQ(c->Series(0)->Count(), 1) << c->Name();
    EXPECT_EQ(c->Series(0)->Labels(0), "Mejora_2");
  }
  // Showing the tab again rebuilds from the same state.
  ASSERT_TRUE(ElegirPagina(r.TSResultados));
  ASSERT_TRUE(ElegirPagina(r.TSComparacion));
  EXPECT_EQ(r.ChartEmisionesACS->Series(0)->Count(), 1);
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(ComparacionVariantes, CopiarYVistaPreviaDeCadaGrafica) {
  TResultadosT& r = Comparacion(0, 2);
  for (const BotonesGrafica& c : BotonesDeLasGraficasDeComparacion(r)) {
    EXPECT_EQ(c.copiar->Parent(), c.grafica) << c.copiar->Name();
    EXPECT_EQ(c.previa->Parent(), c.grafica) << c.previa->Name();
    EXPECT_LT(c.copiar->Top(), c.previa->Top()) << c.copiar->Name();
    EXPECT_EQ(c.copiar->Hint(), "Pone el contenido del gráfico en el portapapeles");
    ui::Clipboard()->Clear();
    ASSERT_TRUE(Pulsar(c.copiar)) << c.copiar->Name();
    ASSERT_TRUE(ui::Clipboard()->HasPicture()) << c.copiar->Name();
    EXPECT_EQ(ui::Clipboard()->Picture(), c.grafica->Imagen()) << c.copiar->Name();
    r.ChartPreviewer1->SetChart(nullptr);
    ASSERT_TRUE(Pulsar(c.previa)) << c.previa->Name();
    EXPECT_EQ(r.ChartPreviewer1->Chart(), c.grafica) << c.previa->Name();
    EXPECT_EQ(r.ChartPreviewer1->PaginasPreparadas(), 1) << c.previa->Name();
  }
}

TEST_F(ComparacionVariantes, AbiertaParaComparacionYSinActivarEdificios) {
  Proyecto(0, 2);
  for (int i = 0; i <= 2; ++i) Poner(i);
  // The main window shows Mejora_2 (the run leaves it active).
  form->ActualizandoListaEdificios = "Si";
  form->RGEdificio->SetItemIndex(2);
  form->ActualizandoListaEdificios = "No";
  ASSERT_TRUE(Gestor().ActivarEdificio("Mejora_2"));
  TResultadosT& r = AbrirResultados("Comparacion");
  ASSERT_EQ(r.PageControl1->ActivePage(), r.TSComparacion);
  EXPECT_EQ(r.ChartEmisionesTotales->Series(0)->Count(), 3);
  EXPECT_FALSE(r.RGEdificio->Visible());
  // Reading the blocks activates no building.
  ASSERT_TRUE(ElegirItem(r.RGTipoValor, 1));
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
}

}  // namespace
}  // namespace resultados_prueba
