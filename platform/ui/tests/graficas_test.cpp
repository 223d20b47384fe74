// Charts: what every series kind keeps, pies, bars with colours of their
// own, sorted points, inactive series, refused points, pixels and values,
// axis labels, copying, the print preview, surfaces without OpenGL, and a
// screenshot of one chart of each kind.

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>

#include "platform/ui/graficas_superficie.h"
#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"

namespace ui {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class Graficas : public prueba::PruebaVentanas {
 protected:
  Graficas() { form.SetBounds(0, 0, 900, 700); }
  TChart* NuevoChart(int ancho = 500, int alto = 300) { return Crear<TChart>(&form, "Chart1", 0, 0, ancho, alto); }
  TForm form{"Form1"};
};

bool Parecido(QColor a, QColor b, int tol = 40) {
  return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol && std::abs(a.blue() - b.blue()) <= tol;
}

int Cuenta(const QImage& img, QColor c, int tol = 40) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += Parecido(img.pixelColor(x, y), c, tol);
  return n;
}

struct TipoSerie {
  const char* nombre;
  std::function<TChartSeries*(TChart*)> crear;
  bool enEjes;  // drawn against the axes (not a pie or a surface)
};

const TipoSerie kTipos[] = {
    {"TLineSeries", [](TChart* c) { return new TLineSeries(c, "S"); }, true},
    {"TFastLineSeries", [](TChart* c) { return new TFastLineSeries(c, "S"); }, true},
    {"TPointSeries", [](TChart* c) { return new TPointSeries(c, "S"); }, true},
    {"TAreaSeries", [](TChart* c) { return new TAreaSeries(c, "S"); }, true},
    {"TBarSeries", [](TChart* c) { return new TBarSeries(c, "S"); }, true},
    {"TPieSeries", [](TChart* c) { return new TPieSeries(c, "S"); }, false},
    {"TSurfaceSeries", [](TChart* c) { return new TSurfaceSeries(c, "S"); }, false},
};

TEST_F(Graficas, CadaTipoGuardaPuntosTituloMarcasYActividad) {
  for (const TipoSerie& t : kTipos) {
    SCOPED_TRACE(t.nombre);
    TChart* c = NuevoChart();
    TChartSeries* s = t.crear(c);
    ASSERT_EQ(c->SeriesCount(), 1);
    EXPECT_EQ(c->Series(0), s);
    s->SetTitle("Demanda ºC");
    EXPECT_EQ(s->Title(), "Demanda ºC");
    EXPECT_EQ(s->AddXY(1, 10.5, "Enero", clRed), 0);
    EXPECT_EQ(s->AddXY(2, -4, "", clTeeColor), 1);
    EXPECT_EQ(s->Add(7, "tercero"), 2);  // x = the number of points before it
    ASSERT_EQ(s->Count(), 3);
    EXPECT_DOUBLE_EQ(s->XValue(2), 2);
    EXPECT_DOUBLE_EQ(s->YValue(0), 10.5);
    EXPECT_EQ(s->Labels(0), "Enero");
    EXPECT_EQ(s->ValueColor(0), clRed);
    EXPECT_EQ(s->ValueColor(1), clTeeColor);
    EXPECT_EQ(s->ColorDibujo(0), clRed);
    s->SetColor(clNavy);
    if (s->Tipo() != TTipoSerie::Tarta) {
      EXPECT_EQ(s->ColorDibujo(1), clNavy);
    }
    s->Marks->SetVisible(true);
    s->Marks->SetStyle(smsLabel);
    EXPECT_EQ(s->TextoMarca(0), "Enero");
    s->SetValueFormat("0");
    s->Marks->SetStyle(smsValue);
    EXPECT_EQ(s->TextoMarca(0), "11");
    s->SetActive(false);
    EXPECT_FALSE(s->Active());
    EXPECT_EQ(s->Count(), 3);
    if (t.enEjes) {
      // An inactive series gives the automatic axes nothing; an active one its extremes.
      EXPECT_DOUBLE_EQ(c->LeftAxis->MaximoMostrado(), 0);
      s->SetActive(true);
      EXPECT_DOUBLE_EQ(c->LeftAxis->MaximoMostrado(), 10.5);
      EXPECT_DOUBLE_EQ(c->LeftAxis->MinimoMostrado(), -4);
      c->LeftAxis->SetMinMax(-100, 100);
      EXPECT_FALSE(c->LeftAxis->Automatic());
      EXPECT_DOUBLE_EQ(c->LeftAxis->MaximoMostrado(), 100);
      c->LeftAxis->SetAutomatic(true);
      EXPECT_DOUBLE_EQ(c->LeftAxis->MaximoMostrado(), 10.5);
    }
    s->SetActive(true);
    EXPECT_FALSE(c->Imagen().isNull());
    s->Clear();
    EXPECT_EQ(s->Count(), 0);
    delete c;
  }
}

TEST_F(Graficas, FormatosDeValor) {
  struct Caso {
    const char* formato;
    double valor;
    const char* texto;
  } casos[] = {
      {"#,##0.##", 1234.567, "1.234,57"}, {"#,##0.##", 0, "0"},         {"#,##0.##", 0.5, "0,5"},
      {"#,##0.##", -1234567.1, "-1.234.567,1"}, {"0", 12.5, "13"},      {"0", -0.4, "0"},
      {"#", 0, ""},                       {"#", 7.4, "7"},              {"#,#", 85.3, "85"},
      {"#,#", 12345, "12.345"},           {"##0.## %", 45.678, "45,68 %"}, {"0.00", 2.5, "2,50"},
      {"#,##0.###", 3.14159, "3,142"},    {"0.0", kNaN, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(FormatFloat(c.formato, c.valor), c.texto) << c.formato << " " << c.valor;
}

TEST_F(Graficas, TartaEnOrdenConPorcentajesYLeyendaDeEtiquetas) {
  TChart* c = NuevoChart();
  auto* p = new TPieSeries(c, "PieSeries5");
  p->SetValueFormat("#,##0.##");
  p->AddXY(0, 30, "Muros", clTeeColor);
  p->AddXY(1, 10, "Huecos", clBlue);
  p->AddXY(2, 60, "Puentes térmicos", clTeeColor);
  EXPECT_EQ(p->Labels(0), "Muros");
  EXPECT_EQ(p->Labels(2), "Puentes térmicos");
  EXPECT_DOUBLE_EQ(p->Percent(0), 30);
  EXPECT_DOUBLE_EQ(p->Percent(1), 10);
  EXPECT_DOUBLE_EQ(p->Percent(2), 60);
  EXPECT_TRUE(p->Marks->Visible());
  EXPECT_EQ(p->TextoMarca(0), "30 %");
  EXPECT_EQ(p->ColorDibujo(1), clBlue);
  EXPECT_EQ(p->ColorDibujo(0), ColorPaleta(0));
  EXPECT_EQ(p->ColorDibujo(2), ColorPaleta(2));
  c->Legend->Title->SetCaption("Emisiones Calefacción kgCO2/m2 año");
  std::vector<std::string> esperadas = {"Emisiones Calefacción kgCO2/m2 año", "Muros", "Huecos", "Puentes térmicos"};
  EXPECT_EQ(c->EntradasLeyenda(), esperadas);
  // The view draws the slices in the same order, marked with their share.
  auto* q = qobject_cast<QPieSeries*>(c->VistaQt()->series().value(0));
  ASSERT_NE(q, nullptr);
  ASSERT_EQ(q->count(), 3);
  EXPECT_EQ(q->slices()[0]->label(), "30 %");
  EXPECT_EQ(q->slices()[1]->label(), "10 %");
  EXPECT_EQ(q->slices()[1]->color(), QColor(0, 0, 255));
  EXPECT_EQ(q->slices()[2]->label(), "60 %");
  // Slices of nothing: 0 %, never a division by zero.
  p->Clear();
  p->AddXY(0, 0, "a");
  EXPECT_DOUBLE_EQ(p->Percent(0), 0);
}

TEST_F(Graficas, BarrasConColorPropioDeCadaPunto) {
  struct Barra {
    const char* nombre;
    TColor color;
  };
  const Barra seis[] = {{"Viejo", RGB(128, 128, 128)}, {"Mejora_1", RGB(192, 192, 192)}, {"Mejora_2", RGB(255, 0, 255)},
                        {"Mejora_3", RGB(255, 0, 0)},  {"Mejora_4", RGB(0, 128, 0)},     {"Mejora_5", RGB(0, 0, 255)}};
  TChart* c = NuevoChart(600, 300);
  c->Legend->SetVisible(false);
  auto* b = new TBarSeries(c, "Series1");
  b->Marks->SetVisible(true);
  b->SetValueFormat("#,##0.##");
  for (int k = 0; k < 6; ++k) b->AddXY(k + 1, 10 + 10 * k, seis[k].nombre, seis[k].color);
  ASSERT_EQ(b->Count(), 6);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(b->ColorDibujo(k), seis[k].color);
  EXPECT_EQ(b->TextoMarca(5), "60");
  // Each bar is drawn in its own colour: the middle of bar k has its colour.
  QImage img = c->Imagen();
  for (int k = 0; k < 6; ++k) {
    int x = b->CalcXPosValue(k), y = b->CalcYPosValue((10 + 10 * k) / 2.0);
    EXPECT_TRUE(Parecido(img.pixelColor(x, y), AQColor(seis[k].color), 10))
        << seis[k].nombre << " " << img.pixelColor(x, y).name().toStdString();
  }
  // The bottom axis names the bars.
  auto* eje = qobject_cast<QCategoryAxis*>(c->VistaQt()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(eje, nullptr);
  EXPECT_EQ(eje->categoriesLabels().value(0), "Viejo");
  EXPECT_EQ(eje->categoriesLabels().value(5), "Mejora_5");

  // The check of the energy limit: one series, a red "Limite" and a green "Real".
  TChart* he0 = Crear<TChart>(&form, "ChartHE0", 0, 320, 300, 250);
  auto* s = new TBarSeries(he0, "Series1");
  s->AddXY(1, 80, "Limite", RGB(255, 0, 0));
  s->AddXY(2, 55, "Real", RGB(0, 255, 0));
  QImage i2 = he0->Imagen();
  EXPECT_TRUE(Parecido(i2.pixelColor(s->CalcXPosValue(0), s->CalcYPosValue(40)), QColor(255, 0, 0), 10));
  EXPECT_TRUE(Parecido(i2.pixelColor(s->CalcXPosValue(1), s->CalcYPosValue(27)), QColor(0, 255, 0), 10));
  // Filled again, it still holds exactly two bars.
  s->Clear();
  s->AddXY(1, 70, "Limite", RGB(255, 0, 0));
  s->AddXY(2, 90, "Real", RGB(0, 255, 0));
  EXPECT_EQ(s->Count(), 2);
}

// Bar marks never overlap: a value as wide as its bar or wider runs up the
// bar, a short one stays level above it, and one under a negative bar
// stays below its end.
TEST_F(Graficas, MarcasDeBarrasSinSolaparse) {
  struct Caso {
    const char* nombre;
    int series, meses;
    double valor;       // month m of series s: valor * (1 + s + m / 12), heating negative
    bool verticales;    // the marks run up their bars
  };
  // 36 bars on about 800 pixels leave some 20 pixels a bar: "-123.456" does
  // not fit across one; two bars of 350 pixels hold "5" easily.
  const Caso casos[] = {{"doce meses, tres servicios", 3, 12, 12345.6, true},
                        {"dos barras", 1, 2, 5, false}};
  for (const Caso& c : casos) {
    TChart* g = NuevoChart(900, 500);
    g->Legend->SetVisible(false);
    for (int k = 0; k < c.series; ++k) {
      auto* b = new TBarSeries(g, "S" + std::to_string(k));
      b->SetValueFormat("#,##0");
      b->Marks->SetVisible(true);
      for (int m = 1; m <= c.meses; ++m)
        b->AddXY(m, (k == 0 && c.verticales ? -1 : 1) * c.valor * (1 + k + m / 12.0), "", clTeeColor);
    }
    const std::vector<TChart::MarcaDibujada> marcas = g->MarcasDibujadas();
    ASSERT_EQ(marcas.size(), static_cast<std::size_t>(c.series * c.meses)) << c.nombre;
    for (std::size_t i = 0; i < marcas.size(); ++i) {
      EXPECT_EQ(marcas[i].vertical, c.verticales) << c.nombre << " " << marcas[i].texto;
      const TRect& a = marcas[i].caja;
      // Within the chart, never cut by its edges.
      EXPECT_TRUE(a.Left >= 0 && a.Top >= 0 && a.Right <= g->Width() && a.Bottom <= g->Height())
          << c.nombre << " " << marcas[i].texto;
      for (std::size_t j = i + 1; j < marcas.size(); ++j) {
        const TRect& b = marcas[j].caja;
        const bool solapan = a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
        EXPECT_FALSE(solapan) << c.nombre << ": \"" << marcas[i].texto << "\" y \"" << marcas[j].texto << "\"";
      }
    }
    delete g;
  }
}

// What the window shows of a chart whose values change (new marks, a new
// axis) is the chart as it now is: nothing of the marks drawn before stays
// on the screen.
TEST_F(Graficas, AlCambiarLosValoresNoQuedanMarcasViejas) {
  TChart* g = NuevoChart(300, 250);
  g->Legend->SetVisible(false);
  auto* b = new TBarSeries(g, "S");
  b->SetValueFormat("#,##0.##");
  b->Marks->SetVisible(true);
  form.Show();
  const auto pintar = [] {
    for (int i = 0; i < 20; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  };
  struct Paso {
    const char* que;
    std::vector<double> valores;
  };
  // Wide marks that run up their bars, then short ones across them on a
  // lower axis, then wide ones again.
  for (const Paso& p : {Paso{"emisiones", {123456.78, 98765.43, 154321.09, 87654.32}},
                        Paso{"energía no renovable", {16.44, 15.9, 3.5, 9.25}},
                        Paso{"otra vez", {654321.5, 123.25, 99999.99, 4}}}) {
    b->Clear();
    for (std::size_t k = 0; k < p.valores.size(); ++k) b->AddXY(static_cast<double>(k), p.valores[k], "", clTeeColor);
    pintar();
    auto* pantalla = dynamic_cast<QImage*>(form.Widget()->backingStore()->paintDevice());
    ASSERT_NE(pantalla, nullptr);
    const QPoint o = g->Widget()->mapTo(form.Widget(), QPoint(0, 0));
    const QImage vista = pantalla->copy(QRect(o, g->Widget()->size())).convertToFormat(QImage::Format_RGB32);
    const QImage grafica = g->Imagen().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(vista.size(), grafica.size());
    int distintos = 0;
    for (int y = 0; y < vista.height(); ++y)
      for (int x = 0; x < vista.width(); ++x) distintos += !Parecido(vista.pixelColor(x, y), grafica.pixelColor(x, y), 60);
    EXPECT_LT(distintos, 30) << p.que;
  }
}

// An axis in format "#" from -15 to 25: every step has its label, zero
// included (the format writes nothing for it), and the labels stand in
// order, each clear of the next.
TEST_F(Graficas, EjeConCeroYNegativosSinEtiquetasEncimadas) {
  TChart* g = NuevoChart(380, 180);
  g->Legend->SetVisible(false);
  g->BottomAxis->SetAxisValuesFormat("#");
  auto* s = new TLineSeries(g, "S");
  for (int t = -15; t <= 25; ++t) s->AddXY(t, 0.5 + t * 0.02);
  QCategoryAxis* eje = nullptr;
  for (QAbstractAxis* a : g->VistaQt()->axes(Qt::Horizontal)) eje = qobject_cast<QCategoryAxis*>(a);
  ASSERT_NE(eje, nullptr);
  // The steps of 5 a 380-pixel chart gives, worked out: -15 to 25.
  std::vector<std::string> etiquetas;
  for (const QString& l : eje->categoriesLabels()) etiquetas.push_back(l.toStdString());
  EXPECT_EQ(etiquetas, (std::vector<std::string>{"-15", "-10", "-5", "0", "5", "10", "15", "20", "25"}));
  const QFontMetrics fm(eje->labelsFont());
  for (std::size_t i = 0; i + 1 < etiquetas.size(); ++i) {
    const QString a = QString::fromStdString(etiquetas[i]), b = QString::fromStdString(etiquetas[i + 1]);
    const double xa = g->BottomAxis->CalcPosValue(eje->endValue(a)), xb = g->BottomAxis->CalcPosValue(eje->endValue(b));
    EXPECT_LT(xa + fm.horizontalAdvance(a) / 2.0, xb - fm.horizontalAdvance(b) / 2.0) << etiquetas[i];
  }
}

// An empty chart in format "#" (a hourly chart before any variable): its
// axis from -1 to 1 is labelled by whole steps, each value once, never
// "-1 0 0 0 0 1".
TEST_F(Graficas, EjeVacioConFormatoEnteroSinEtiquetasRepetidas) {
  TChart* g = NuevoChart(900, 600);
  g->Legend->SetVisible(false);
  g->BottomAxis->SetAxisValuesFormat("#,##0");
  new TLineSeries(g, "S");
  QCategoryAxis* eje = nullptr;
  for (QAbstractAxis* a : g->VistaQt()->axes(Qt::Horizontal)) eje = qobject_cast<QCategoryAxis*>(a);
  ASSERT_NE(eje, nullptr);
  std::vector<std::string> etiquetas;
  for (const QString& l : eje->categoriesLabels()) etiquetas.push_back(l.toStdString());
  // No step finer than 1 the format writes: -1, 0 and 1 at most.
  ASSERT_FALSE(etiquetas.empty());
  EXPECT_LE(etiquetas.size(), 3u);
  for (const std::string& e : etiquetas) EXPECT_EQ(e.find("\u200B"), std::string::npos) << e;
  std::set<std::string> distintas(etiquetas.begin(), etiquetas.end());
  EXPECT_EQ(distintas.size(), etiquetas.size());
  // Thousands grouped as the screen writes them.
  auto* s = dynamic_cast<TLineSeries*>(g->Series(0));
  ASSERT_NE(s, nullptr);
  for (int h = 1; h <= 8760; h += 100) s->AddXY(h, 1);
  eje = nullptr;
  for (QAbstractAxis* a : g->VistaQt()->axes(Qt::Horizontal)) eje = qobject_cast<QCategoryAxis*>(a);
  ASSERT_NE(eje, nullptr);
  bool miles = false;
  for (const QString& l : eje->categoriesLabels()) miles = miles || l == QStringLiteral("2.000") || l == QStringLiteral("4.000");
  EXPECT_TRUE(miles) << eje->categoriesLabels().join(QStringLiteral(" ")).toStdString();
}

// Three curves of the same points under a legend of three colours: each
// colour shows (the lines under the last one are drawn wider); curves that
// differ keep their own width.
TEST_F(Graficas, CurvasQueCoincidenMuestranSusColores) {
  for (const bool iguales : {true, false}) {
    TChart* g = NuevoChart(380, 180);
    g->Legend->SetVisible(false);
    const TColor colores[] = {clGreen, clYellow, clBlue};
    for (int k = 0; k < 3; ++k) {
      auto* s = new TLineSeries(g, "S" + std::to_string(k));
      s->SetColor(colores[k]);
      for (int t = -15; t <= 25; ++t) s->AddXY(t, 0.5 + t * 0.02 + (iguales ? 0 : 0.3 * k));
    }
    const QImage img = g->Imagen();
    for (TColor c : colores) EXPECT_GT(Cuenta(img, AQColor(c), 30), 40) << iguales << " " << c;
    std::set<qreal> anchos;
    for (QAbstractSeries* q : g->VistaQt()->series())
      if (auto* l = qobject_cast<QLineSeries*>(q); l && l->count() > 0) anchos.insert(l->pen().widthF());
    EXPECT_EQ(anchos.size(), iguales ? 3u : 1u);
    delete g;
  }
}

TEST_F(Graficas, PuntosOrdenadosPorXCuandoLaSerieLoPide) {
  TChart* c = NuevoChart();
  auto* area = new TAreaSeries(c, "Series19");
  auto* etiquetas = new TPointSeries(c, "Series20");
  area->SetXOrder(loAscending);
  etiquetas->SetXOrder(loAscending);
  etiquetas->Pointer->SetVisible(false);
  etiquetas->Marks->SetVisible(true);
  etiquetas->Marks->SetStyle(smsLabel);
  for (double x : {0.0, -90.0, 120.0, -120.0, 45.0}) area->AddXY(x, 10, "", clRed);
  std::vector<double> xs;
  for (int i = 0; i < area->Count(); ++i) xs.push_back(area->XValue(i));
  EXPECT_EQ(xs, (std::vector<double>{-120, -90, 0, 45, 120}));
  // Equal x keep the order in which they came.
  etiquetas->AddXY(30, 50, "12", clGreen);
  etiquetas->AddXY(-30, 50, "10", clGreen);
  etiquetas->AddXY(30, 40, "13", clGreen);
  EXPECT_EQ(etiquetas->Labels(0), "10");
  EXPECT_EQ(etiquetas->Labels(1), "12");
  EXPECT_EQ(etiquetas->Labels(2), "13");
  EXPECT_EQ(etiquetas->TextoMarca(1), "12");
  // Without an order the points stay as added.
  auto* linea = new TLineSeries(c, "Series1");
  linea->AddXY(3, 1);
  linea->AddXY(1, 1);
  EXPECT_DOUBLE_EQ(linea->XValue(0), 3);
}

TEST_F(Graficas, SerieInactivaSinLeyendaNiTrazo) {
  TChart* c = NuevoChart(500, 300);
  c->Legend->SetAlignment(laTop);
  auto* s0 = new TLineSeries(c, "Series0");
  auto* s1 = new TLineSeries(c, "Series1");
  s0->SetTitle("Tws=7ºC");
  s1->SetTitle("Tws=10ºC");
  s0->SetColor(clBlue);
  s1->SetColor(clRed);
  for (int x = 0; x <= 40; ++x) {
    s0->AddXY(x, 5, "", clBlue);
    s1->AddXY(x, x, "", clRed);
  }
  s0->SetActive(false);
  EXPECT_EQ(s0->Count(), 41);
  EXPECT_EQ(c->EntradasLeyenda(), std::vector<std::string>{"Tws=10ºC"});
  // Neither its line nor a legend entry of its colour is drawn.
  QImage img = c->Imagen();
  EXPECT_GT(Cuenta(img, QColor(255, 0, 0)), 50);
  EXPECT_EQ(Cuenta(img, QColor(0, 0, 255), 60), 0);
  s0->SetActive(true);
  EXPECT_EQ(c->EntradasLeyenda(), (std::vector<std::string>{"Tws=7ºC", "Tws=10ºC"}));
  EXPECT_GT(Cuenta(c->Imagen(), QColor(0, 0, 255), 60), 50);
  // Series 0 stays empty (the part-load charts): its entry stays, drawn in its colour.
  s0->Clear();
  QImage sinPuntos = c->Imagen();
  EXPECT_GT(Cuenta(sinPuntos, QColor(0, 0, 255), 60), 20);
  EXPECT_LT(Cuenta(sinPuntos, QColor(0, 0, 255), 60), 150);
  c->Legend->SetVisible(false);
  EXPECT_TRUE(c->EntradasLeyenda().empty());
}

TEST_F(Graficas, PuntoNoFinitoRechazado) {
  TChart* c = NuevoChart();
  auto* s = new TLineSeries(c, "S");
  auto* sup = new TSurfaceSeries(c, "Sup");
  EXPECT_EQ(s->AddXY(kNaN, 1), -1);
  EXPECT_EQ(s->AddXY(1, kInf), -1);
  EXPECT_EQ(s->AddXY(1, -kInf), -1);
  EXPECT_EQ(s->Add(kNaN), -1);
  EXPECT_EQ(s->Count(), 0);
  EXPECT_EQ(sup->AddXYZ(1, 2, kNaN), -1);
  EXPECT_EQ(sup->AddXYZ(1, kNaN, 3), -1);
  EXPECT_EQ(sup->AddXYZ(1, 2, 3), 0);
  EXPECT_EQ(sup->Count(), 1);
  c->LeftAxis->SetMaximum(kNaN);
  EXPECT_TRUE(c->LeftAxis->AutomaticMaximum());
  EXPECT_THROW(s->XValue(0), EListError);
  EXPECT_THROW(c->Series(2), EListError);
}

TEST_F(Graficas, PixelDeLaHora4934VuelveALaHora) {
  TChart* c = NuevoChart(1000, 400);
  auto* s = new TFastLineSeries(c, "Series14");
  for (int h = 1; h <= 8760; ++h) s->AddXY(h, std::sin(h / 600.0) * 20, "", clRed);
  EXPECT_DOUBLE_EQ(c->BottomAxis->MinimoMostrado(), 1);
  EXPECT_DOUBLE_EQ(c->BottomAxis->MaximoMostrado(), 8760);
  int izq = s->CalcXPosValue(1), der = s->CalcXPosValue(8760);
  ASSERT_GT(der - izq, 500);
  EXPECT_LT(der, 1000);
  double porPixel = 8759.0 / (der - izq);
  int px = s->CalcXPosValue(4934);
  EXPECT_NEAR(s->XScreenToValue(px), 4934, porPixel);
  // The same through the mouse: the move event gives the chart's pixel.
  double hora = 0;
  c->OnMouseMove = [&](TObject*, TShiftState, int X, int) { hora = s->XScreenToValue(X); };
  QWidget* vp = c->VistaQt()->scene()->views().value(0)->viewport();
  QPointF pos(px, 200);
  QMouseEvent mov(QEvent::MouseMove, pos, vp->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(vp, &mov);
  EXPECT_NEAR(hora, 4934, porPixel);
  // And on the vertical axis.
  c->LeftAxis->SetMinMax(-30, 30);
  EXPECT_NEAR(s->YScreenToValue(s->CalcYPosValue(12.5)), 12.5, 60.0 / 200);
}

TEST_F(Graficas, EjesFijosConTitulosYEtiquetas) {
  TChart* c = NuevoChart(600, 300);
  auto* s = new TLineSeries(c, "Series1");
  for (int t = 15; t <= 40; ++t) s->AddXY(t, t * 0.1);
  c->BottomAxis->Title->SetCaption("Te (ºC)");
  c->LeftAxis->Title->SetCaption("EER_T");
  c->BottomAxis->SetIncrement(2);
  c->BottomAxis->SetAxisValuesFormat("#");
  c->LeftAxis->SetMinMax(1.2, 0);  // the wrong way round: drawn swapped
  EXPECT_DOUBLE_EQ(c->LeftAxis->MinimoMostrado(), 0);
  EXPECT_DOUBLE_EQ(c->LeftAxis->MaximoMostrado(), 1.2);
  QChart* q = c->VistaQt();
  auto* x = qobject_cast<QCategoryAxis*>(q->axes(Qt::Horizontal).value(0));
  auto* y = qobject_cast<QCategoryAxis*>(q->axes(Qt::Vertical).value(0));
  ASSERT_TRUE(x && y);
  EXPECT_EQ(DeQString(x->titleText()), "Te (ºC)");
  EXPECT_EQ(DeQString(y->titleText()), "EER_T");
  EXPECT_DOUBLE_EQ(y->min(), 0);
  EXPECT_DOUBLE_EQ(y->max(), 1.2);
  QStringList etiquetas = x->categoriesLabels();
  ASSERT_GE(etiquetas.size(), 3);
  for (const QString& e : etiquetas) {
    bool ok = false;
    int v = e.toInt(&ok);
    EXPECT_TRUE(ok) << e.toStdString();
    EXPECT_EQ(v % 2, 0) << e.toStdString();
  }
  // A single value: equal automatic ends are drawn a unit apart.
  TChart* d = Crear<TChart>(&form, "Chart2", 0, 310, 300, 200);
  (new TLineSeries(d, "S"))->AddXY(5, 7);
  auto* yd = qobject_cast<QCategoryAxis*>(d->VistaQt()->axes(Qt::Vertical).value(0));
  EXPECT_DOUBLE_EQ(yd->max() - yd->min(), 1);
}

TEST_F(Graficas, TitulosPieYFondo) {
  TChart* c = NuevoChart();
  c->Title->Text->Clear();
  c->Title->Text->Add("Anual");
  c->Title->Text->Add("Maximo=38,4 ºC");
  c->SubTitle->Text->Add("Eficiencia ACS = 80,0 (%)");
  c->Foot->Text->Add("pie");
  EXPECT_EQ(c->Title->Mostrado(), "Anual\nMaximo=38,4 ºC");
  c->Title->SetVisible(false);
  EXPECT_EQ(c->Title->Mostrado(), "");
  c->Foot->Text->Clear();
  EXPECT_EQ(c->Foot->Text->Count(), 0);
  c->SetColor(clSilver);
  QImage img = c->Imagen();
  EXPECT_TRUE(Parecido(img.pixelColor(2, 2), QColor(192, 192, 192), 4));
}

TEST_F(Graficas, CopiaAlPortapapelesYVistaPrevia) {
  TChart* c = NuevoChart(420, 260);
  auto* s = new TLineSeries(c, "S");
  for (int i = 0; i < 50; ++i) s->AddXY(i, i * i);
  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasPicture());
  c->CopyToClipboardBitmap();
  ASSERT_TRUE(Clipboard()->HasPicture());
  EXPECT_EQ(Clipboard()->Picture().size(), QSize(420, 260));

  TChartPreviewer previa(&form, "ChartPreviewer1");
  previa.Execute();  // no chart: nothing
  EXPECT_EQ(previa.PaginasPreparadas(), 0);
  previa.SetChart(c);
  previa.Execute();
  EXPECT_EQ(previa.PaginasPreparadas(), 1);
}

// A surface's colours by height: over a range of both signs the zero level
// is pale (an hour of no demand is no coloured sheet), negative values go
// to blue and positive ones to red; a range of one sign keeps the
// blue-to-red scale from its lowest value.
TEST(ColoresSuperficie, ElCeroEsPalidoEntreValoresDeAmbosSignos) {
  auto palido = [](const QColor& c) {
    return std::min({c.red(), c.green(), c.blue()}) > 200 &&
           std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) < 20;
  };
  struct Caso {
    double minimo, maximo, valor;
    bool esPalido;
    int rojoMinimo, azulMinimo;  // the colour's least red and blue
  };
  const Caso casos[] = {
      {-124, 48, 0, true, 200, 200},    // a demand: zero between heating and cooling
      {-124, 48, -124, false, 0, 150},  // the lowest value blue
      {-124, 48, 48, false, 200, 0},    // the highest red
      {-10, 90, 0, true, 200, 200},     // zero near the lower end
      {5, 35, 5, false, 0, 150},        // temperatures: blue at the lowest
      {5, 35, 35, false, 200, 0},
      {0, 40, 0, false, 0, 150},        // nothing below zero: zero is the blue end
  };
  for (const Caso& c : casos) {
    const QColor color = ColorSuperficie(c.minimo, c.maximo, c.valor);
    const std::string que = std::to_string(c.valor) + " en " + std::to_string(c.minimo) + ".." + std::to_string(c.maximo);
    EXPECT_EQ(palido(color), c.esPalido) << que << " " << color.name().toStdString();
    EXPECT_GE(color.red(), c.rojoMinimo) << que;
    EXPECT_GE(color.blue(), c.azulMinimo) << que;
  }
}

TEST_F(Graficas, SuperficieSinOpenGLGuardaSusPuntosYMuestraElAviso) {
  ASSERT_TRUE(SinPantalla());
  EXPECT_FALSE(HayAceleracionGrafica());
  TChart* c = NuevoChart(400, 300);
  c->BottomAxis->Title->SetCaption("dia");
  c->DepthAxis->Title->SetCaption("hora");
  auto* s = new TSurfaceSeries(c, "SurfaceSeries3");
  auto llenar = [&] {
    for (int d = 1; d <= 365; ++d)
      for (int h = 1; h <= 24; ++h) s->AddXYZ(d, std::sin(d / 58.0) * h, h);
  };
  llenar();
  EXPECT_EQ(s->Count(), 8760);
  EXPECT_TRUE(c->Es3D());
  QImage img = c->Imagen();
  EXPECT_EQ(img.size(), QSize(400, 300));
  EXPECT_GT(Cuenta(img, Qt::black, 100), 20);  // the placeholder's text
  EXPECT_EQ(c->Aviso(), kAviso3D);
  EXPECT_FALSE(c->Vista3D());
  s->Clear();
  EXPECT_EQ(s->Count(), 0);
  c->Imagen();
  llenar();
  EXPECT_EQ(s->Count(), 8760);
  EXPECT_DOUBLE_EQ(s->ZValue(8759), 24);
  c->CopyToClipboardBitmap();
  EXPECT_TRUE(Clipboard()->HasPicture());
}

// ---------------------------------------------------------------- screenshots

// One chart of each kind, as the windows draw them.
class FormaGraficas : public TForm {
 public:
  FormaGraficas() : TForm("FormGraficas") {
    SetBounds(0, 0, 1210, 860);
    SetText("Gráficas");
    auto nuevo = [&](const char* n, int x, int y, int w, int h, const char* titulo) {
      auto* c = Crear<TChart>(this, n, x, y, w, h);
      c->Title->Text->Add(titulo);
      return c;
    };
    // Line: two series on two axes, a dashed one on the right.
    Linea = nuevo("Chart6", 5, 5, 395, 270, "Anual");
    auto* l1 = new TLineSeries(Linea, "Series4");
    auto* l2 = new TLineSeries(Linea, "Series9");
    l1->SetTitle("Temp.seca TSE(ºC)");
    l2->SetTitle("Hum.relativa FIE(%)");
    l2->SetVertAxis(aRightAxis);
    l2->Pen->SetStyle(psDash);
    l2->SetColor(clGreen);
    for (int h = 1; h <= 168; ++h) {
      l1->AddXY(h, 15 + 8 * std::sin(h * 6.283 / 24), "", clRed);
      l2->AddXY(h, 60 + 25 * std::cos(h * 6.283 / 24), "", clGreen);
    }
    Linea->Legend->SetAlignment(laBottom);
    Linea->BottomAxis->SetAxisValuesFormat("#");
    Linea->BottomAxis->Title->SetCaption("hora del año");
    Linea->LeftAxis->Title->SetCaption("(ºC)");
    Linea->RightAxis->Title->SetCaption("(%)");
    auto* copiar = Crear<TButton>(Linea, "BitBtn11", 4, 244, 22, 22);
    copiar->SetCaption("C");
    // Fast line over the year.
    Rapida = nuevo("Chart8", 405, 5, 395, 270, "Temperatura interior (ºC)");
    auto* fr = new TFastLineSeries(Rapida, "Series14");
    for (int h = 1; h <= 8760; ++h)
      fr->AddXY(h, 20 + 6 * std::sin((h - 2000) * 6.283 / 8760) + 2 * std::sin(h * 6.283 / 24), "", clRed);
    Rapida->Legend->SetVisible(false);
    Rapida->BottomAxis->Title->SetCaption("hora del año");
    Rapida->LeftAxis->Title->SetCaption("Temperatura (ºC)");
    // Sun paths with an obstacle area and hour labels.
    Sombras = nuevo("ChartSombras", 805, 5, 400, 270, "");
    Sombras->Title->SetVisible(false);
    Sombras->Legend->SetVisible(false);
    Sombras->BottomAxis->SetMinMax(-130, 130);
    Sombras->LeftAxis->SetMinMax(0, 90);
    Sombras->BottomAxis->Title->SetCaption("Acimut (º)");
    Sombras->LeftAxis->Title->SetCaption("Elevación (º)");
    auto* camino = new TLineSeries(Sombras, "Series1");
    camino->SetTitle("Junio");
    camino->SetXOrder(loAscending);
    auto* obstaculo = new TAreaSeries(Sombras, "Series19");
    obstaculo->SetXOrder(loAscending);
    obstaculo->SetColor(clRed);
    auto* horas = new TPointSeries(Sombras, "Series20");
    horas->SetXOrder(loAscending);
    horas->Pointer->SetVisible(false);
    horas->Marks->SetVisible(true);
    horas->Marks->SetStyle(smsLabel);
    for (int a = -120; a <= 120; a += 5) camino->AddXY(a, 73 * std::cos(a * 3.1416 / 240), "", clBlue);
    for (int h = 7; h <= 17; ++h) {
      double a = (h - 12) * 20.0;
      horas->AddXY(a, 73 * std::cos(a * 3.1416 / 240) + 3, std::to_string(h), clGreen);
    }
    const double sil[][2] = {{-120, 0}, {-90, 12}, {-45, 25}, {0, 8}, {45, 18}, {90, 30}, {120, 0}};
    for (auto& p : sil) obstaculo->AddXY(p[0], p[1], "", clRed);
    // Bars, each with its own colour and its value as a mark.
    Barras = nuevo("ChartEmisionesTotales", 5, 285, 395, 270, "Emisiones CO2 Totales");
    Barras->Legend->SetVisible(false);
    Barras->LeftAxis->Title->SetCaption("kgCO2/m2");
    auto* b = new TBarSeries(Barras, "Series1");
    b->Marks->SetVisible(true);
    b->SetValueFormat("#,##0.##");
    const char* nombres[] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
    const TColor colores[] = {RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 0, 255), RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255)};
    const double valores[] = {42.37, 35.1, 30.25, 28, 22.5, 18.75};
    for (int k = 0; k < 6; ++k) b->AddXY(k + 1, valores[k], nombres[k], colores[k]);
    // Pie with percentages and the legend title.
    Tarta = nuevo("Chart3", 405, 285, 395, 270, "Emisiones por servicio");
    Tarta->Legend->SetAlignment(laBottom);
    Tarta->Legend->Title->SetCaption("kgCO2/m2 año");
    auto* p = new TPieSeries(Tarta, "PieSeries5");
    p->AddXY(0, 22.1, "Calefacción");
    p->AddXY(1, 3.4, "Refrigeración");
    p->AddXY(2, 8.9, "ACS");
    p->AddXY(3, 1.2, "Ventilación");
    // Points (the XY cloud) with an inactive fast line on the right.
    Nube = nuevo("Chart5", 805, 285, 400, 270, "Anual");
    Nube->Legend->SetVisible(false);
    Nube->SetAllowZoom(false);
    Nube->Gradient->SetVisible(true);
    Nube->Gradient->SetStartColor(RGB(255, 255, 128));
    Nube->Gradient->SetEndColor(clWhite);
    auto* oculta = new TFastLineSeries(Nube, "FastLineSeries1");
    oculta->SetActive(false);
    oculta->SetVertAxis(aRightAxis);
    auto* nube = new TPointSeries(Nube, "Series1");
    nube->Pointer->SetStyle(psCircle);
    nube->Pointer->SetHorizSize(2);
    nube->Pointer->SetVertSize(2);
    for (int h = 1; h <= 8760; h += 7) {
      double t = 15 + 10 * std::sin((h - 2000) * 6.283 / 8760) + 3 * std::sin(h * 0.7);
      double d = std::max(0.0, 20 - t) * 0.4 + std::sin(h) * 0.3;
      oculta->AddXY(t, d);
      nube->AddXY(t, d, "", clRed);
    }
    Nube->BottomAxis->Title->SetCaption("Temp.seca TSE(ºC)");
    Nube->LeftAxis->Title->SetCaption("Demanda calef+refrig. DT(kWh)");
    // The surface of a year.
    Superficie = nuevo("Chart5D", 5, 565, 600, 290, "");
    Superficie->BottomAxis->Title->SetCaption("dia");
    Superficie->DepthAxis->Title->SetCaption("hora");
    Superficie->LeftAxis->Title->SetCaption("Potencia térmica (W)");
    auto* sup = new TSurfaceSeries(Superficie, "SurfaceSeries3");
    for (int d = 1; d <= 365; ++d)
      for (int h = 1; h <= 24; ++h)
        sup->AddXYZ(d, 1500 * std::cos((d - 15) * 6.283 / 365) * (0.6 + 0.4 * std::sin((h - 6) * 6.283 / 24)), h);
    DoCreate();
  }
  ~FormaGraficas() override { DoDestroy(); }
  TChart *Linea, *Rapida, *Sombras, *Barras, *Tarta, *Nube, *Superficie;
};

class CapturasGraficas : public prueba::PruebaCapturas {};

TEST_F(CapturasGraficas, UnaDeCadaTipo) {
  FormaGraficas f;
  EXPECT_TRUE(HayAceleracionGrafica());
  EXPECT_TRUE(f.Superficie->Vista3D());
  EXPECT_EQ(f.Superficie->Aviso(), "");
  std::filesystem::path png = prueba::Capturar(f, "graficas_demostracion");
  ASSERT_FALSE(png.empty());
  ASSERT_TRUE(std::filesystem::exists(png));
  QImage img(QString::fromStdString(png.string()));
  ASSERT_EQ(img.size(), QSize(1210, 860));
  // The surface is drawn, not left as an empty rectangle: many colours.
  std::set<QRgb> colores;
  for (int y = 570; y < 850; y += 3)
    for (int x = 10; x < 600; x += 3) colores.insert(img.pixel(x, y));
  EXPECT_GT(colores.size(), 200u);
  // The bars keep their colours in the picture.
  TChartSeries* b = f.Barras->Series(0);
  QPoint en = f.Barras->Widget()->mapTo(f.Widget(), QPoint(b->CalcXPosValue(2), b->CalcYPosValue(10)));
  EXPECT_TRUE(Parecido(img.pixelColor(en), QColor(255, 0, 255), 10));
}

}  // namespace
}  // namespace ui
