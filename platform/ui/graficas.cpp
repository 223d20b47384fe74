#include "platform/ui/graficas.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QResizeEvent>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QScatterSeries>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "platform/rtl/numeros.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/formulario.h"
#include "platform/ui/graficas_superficie.h"

namespace ui {

// ---------------------------------------------------------------- helpers

TColor ColorPaleta(int i) {
  static constexpr TColor paleta[] = {clRed,    clGreen, clYellow, clBlue,   clGray,   clFuchsia, clTeal,  clNavy,
                                      clMaroon, clLime,  clOlive,  clPurple, clSilver, clAqua,    clBlack};
  constexpr int n = static_cast<int>(std::size(paleta));
  return paleta[((i % n) + n) % n];
}

namespace {

// A format section split into what comes before the digits, the digit
// pattern and what follows.
struct Patron {
  std::string antes, despues;
  int enterosMin = 0;   // '0' in the integer part
  bool miles = false;   // ',' in the integer part
  int decimalesMin = 0; // up to the last '0' after the point
  int decimalesMax = 0; // every placeholder after the point
  bool digitos = false;
};

Patron Analizar(std::string_view f) {
  Patron p;
  bool enPatron = false, tras = false, punto = false;
  int ultimoCero = 0, decimales = 0;
  char comilla = 0;
  for (char c : f) {
    if (comilla) {
      if (c == comilla) {
        comilla = 0;
      } else {
        (tras || enPatron ? p.despues : p.antes) += c;
      }
      continue;
    }
    if (c == '"' || c == '\'') {
      comilla = c;
      if (enPatron) tras = true;
      continue;
    }
    bool marcador = c == '0' || c == '#';
    if (!tras && (marcador || c == '.' || (c == ',' && enPatron))) {
      enPatron = true;
      p.digitos |= marcador;
      if (c == '.') {
        punto = true;
      } else if (c == ',') {
        if (!punto) p.miles = true;
      } else if (punto) {
        ++decimales;
        if (c == '0') ultimoCero = decimales;
      } else if (c == '0') {
        ++p.enterosMin;
      }
      continue;
    }
    if (enPatron) tras = true;
    (tras ? p.despues : p.antes) += c;
  }
  p.decimalesMax = decimales;
  p.decimalesMin = ultimoCero;
  return p;
}

std::string Agrupar(const std::string& enteros) {
  std::string r;
  int n = static_cast<int>(enteros.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) r += '.';
    r += enteros[static_cast<size_t>(i)];
  }
  return r;
}

Qt::PenStyle EstiloQt(TPenStyle s) {
  switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

bool Finito(double v) { return std::isfinite(v); }

// A "nice" step (1, 2 or 5 times a power of ten) of at least `minimo`.
double PasoRedondo(double minimo) {
  if (!(minimo > 0)) return 1;
  double e = std::pow(10.0, std::floor(std::log10(minimo)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * e >= minimo * (1 - 1e-9)) return m * e;
  return 10 * e;
}

}  // namespace

std::string FormatFloat(std::string_view formato, double valor) {
  if (!Finito(valor)) return {};
  std::string_view seccion = formato;
  bool negativoPropio = false;
  if (size_t sc = formato.find(';'); sc != std::string_view::npos) {
    if (valor < 0 && sc + 1 < formato.size()) {
      seccion = formato.substr(sc + 1);
      if (size_t sc2 = seccion.find(';'); sc2 != std::string_view::npos) seccion = seccion.substr(0, sc2);
      negativoPropio = true;
    } else {
      seccion = formato.substr(0, sc);
    }
  }
  Patron p = Analizar(seccion);
  if (!p.digitos) {
    if (seccion.empty()) return rtl::FormatGeneral(valor, 15);
    return p.antes + p.despues;
  }
  std::string fijo = rtl::FormatDecimals(std::fabs(valor), p.decimalesMax, '.');
  size_t pt = fijo.find('.');
  std::string enteros = fijo.substr(0, pt);
  std::string fraccion = pt == std::string::npos ? std::string() : fijo.substr(pt + 1);
  while (static_cast<int>(fraccion.size()) > p.decimalesMin && !fraccion.empty() && fraccion.back() == '0')
    fraccion.pop_back();
  bool cero = enteros.find_first_not_of('0') == std::string::npos && fraccion.find_first_not_of('0') == std::string::npos;
  enteros.erase(0, std::min(enteros.find_first_not_of('0'), enteros.size()));
  while (static_cast<int>(enteros.size()) < p.enterosMin) enteros.insert(enteros.begin(), '0');
  if (p.miles) enteros = Agrupar(enteros);
  std::string r = p.antes + enteros;
  if (!fraccion.empty()) r += ',' + fraccion;
  r += p.despues;
  if (valor < 0 && !cero && !negativoPropio) r.insert(r.begin(), '-');
  return r;
}

bool HayAceleracionGrafica() {
  static int hay = -1;
  if (hay < 0) {
    hay = 0;
    if (qApp && !SinPantalla()) {
      QOpenGLContext contexto;
      if (contexto.create()) {
        QOffscreenSurface superficie;
        superficie.create();
        hay = contexto.makeCurrent(&superficie) ? 1 : 0;
        if (hay) contexto.doneCurrent();
      }
    }
  }
  return hay == 1;
}

// ---------------------------------------------------------------- small parts

namespace {
// Every setting of a part of the chart asks the chart to be drawn again.
template <typename T, typename V>
void Poner(TChart* chart, T& campo, V&& valor) {
  campo = std::forward<V>(valor);
  chart->Cambio();
}
}  // namespace

void TChartCaption::SetCaption(std::string_view c) { Poner(chart_, caption_, std::string(c)); }

void TChartCaption::SetVisible(bool v) { Poner(chart_, visible_, v); }

TChartTitle::TChartTitle(TChart* c) : chart_(c) {
  lineas_.OnChange = [this] { chart_->Cambio(); };
  font_.SetSize(10);
  font_.SetColor(clBlack);
  font_.OnChange = [this] { chart_->Cambio(); };
}

void TChartTitle::SetVisible(bool v) { Poner(chart_, visible_, v); }

std::string TChartTitle::Mostrado() const {
  if (!visible_) return {};
  std::string r;
  for (int i = 0; i < lineas_.Count(); ++i) {
    if (i) r += '\n';
    r += lineas_.Get(i);
  }
  return r;
}

void TChartLegend::SetVisible(bool v) { Poner(chart_, visible_, v); }

void TChartLegend::SetAlignment(TLegendAlignment a) { Poner(chart_, alignment_, a); }

TChartAxis::TChartAxis(TChart* c, bool horizontal) : chart_(c), titulo_(c), horizontal_(horizontal) {}

void TChartAxis::SetVisible(bool v) { Poner(chart_, visible_, v); }

void TChartAxis::SetAutomatic(bool a) {
  autoMax_ = a;
  Poner(chart_, autoMin_, a);
}

void TChartAxis::SetAutomaticMinimum(bool a) { Poner(chart_, autoMin_, a); }

void TChartAxis::SetAutomaticMaximum(bool a) { Poner(chart_, autoMax_, a); }

void TChartAxis::SetMinimum(double v) {
  if (!Finito(v)) return;
  min_ = v;
  autoMin_ = false;
  chart_->Cambio();
}

void TChartAxis::SetMaximum(double v) {
  if (!Finito(v)) return;
  max_ = v;
  autoMax_ = false;
  chart_->Cambio();
}

void TChartAxis::SetMinMax(double minimo, double maximo) {
  SetMinimum(minimo);
  SetMaximum(maximo);
}

void TChartAxis::SetAxisValuesFormat(std::string_view f) { Poner(chart_, formato_, std::string(f)); }

void TChartAxis::SetIncrement(double i) { Poner(chart_, incremento_, Finito(i) && i > 0 ? i : 0); }

double TChartAxis::Extremo(bool maximo) const {
  if (!autoMin_ && !autoMax_) return maximo ? std::max(min_, max_) : std::min(min_, max_);
  if (!(maximo ? autoMax_ : autoMin_)) return maximo ? max_ : min_;
  bool hay = false;
  double m = 0;
  for (int i = 0; i < chart_->SeriesCount(); ++i) {
    TChartSeries* s = chart_->Series(i);
    if (!chart_->EnEje(s, this) || s->Count() == 0) continue;
    double v = horizontal_ ? (maximo ? s->MaxXValue() : s->MinXValue()) : (maximo ? s->MaxYValue() : s->MinYValue());
    // Bars stand on 0.
    if (s->Tipo() == TTipoSerie::Barras && !horizontal_) v = maximo ? std::max(v, 0.0) : std::min(v, 0.0);
    m = !hay ? v : (maximo ? std::max(m, v) : std::min(m, v));
    hay = true;
  }
  return hay ? m : 0;
}

void TChartGradient::SetVisible(bool v) { Poner(chart_, visible_, v); }

void TChartGradient::SetStartColor(TColor c) { Poner(chart_, inicio_, c); }

void TChartGradient::SetEndColor(TColor c) { Poner(chart_, fin_, c); }

void TSeriesMarks::SetVisible(bool v) { Poner(chart_, visible_, v); }

void TSeriesMarks::SetStyle(TSeriesMarksStyle s) { Poner(chart_, style_, s); }

void TSeriesPointer::SetVisible(bool v) { Poner(chart_, visible_, v); }

void TSeriesPointer::SetHorizSize(int s) { Poner(chart_, horiz_, std::max(s, 1)); }

void TSeriesPointer::SetVertSize(int s) { Poner(chart_, vert_, std::max(s, 1)); }

void TSeriesPointer::SetStyle(TSeriesPointerStyle s) { Poner(chart_, style_, s); }

// ---------------------------------------------------------------- series

TChartSeries::TChartSeries(TChart* chart, std::string name, TTipoSerie tipo)
    : TComponent(nullptr, std::move(name)), chart_(chart), tipo_(tipo), marks_(chart) {
  color_ = ColorPaleta(chart->creadas_++);
  chart_->Anadir(this);
}

TChartSeries::~TChartSeries() {
  if (chart_) chart_->Quitar(this);
}

void TChartSeries::Cambio() { chart_->Cambio(); }

void TChartSeries::SetTitle(std::string_view t) { Poner(chart_, title_, std::string(t)); }

void TChartSeries::SetColor(TColor c) { Poner(chart_, color_, c == clTeeColor ? ColorPaleta(chart_->IndiceDe(this)) : c); }

void TChartSeries::SetActive(bool a) { Poner(chart_, active_, a); }

void TChartSeries::SetShowInLegend(bool s) { Poner(chart_, showInLegend_, s); }

void TChartSeries::SetValueFormat(std::string_view f) { Poner(chart_, valueFormat_, std::string(f)); }

void TChartSeries::SetXOrder(TChartListOrder o) {
  xOrder_ = o;
  if (o == loAscending)
    std::stable_sort(puntos_.begin(), puntos_.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
  if (o == loDescending)
    std::stable_sort(puntos_.begin(), puntos_.end(), [](const auto& a, const auto& b) { return a.X > b.X; });
  Cambio();
}

void TChartSeries::SetVertAxis(TVertAxis a) { Poner(chart_, vertAxis_, a); }

TChartAxis* TChartSeries::GetVertAxis() const { return vertAxis_ == aRightAxis ? chart_->RightAxis : chart_->LeftAxis; }
TChartAxis* TChartSeries::GetHorizAxis() const { return chart_->BottomAxis; }

void TChartSeries::Clear() {
  puntos_.clear();
  Cambio();
}

bool TChartSeries::Admite(const TPuntoGrafica& p) const { return Finito(p.X) && Finito(p.Y); }

int TChartSeries::Insertar(TPuntoGrafica p) {
  if (!Admite(p)) return -1;
  auto pos = puntos_.end();
  if (xOrder_ == loAscending && !puntos_.empty() && p.X < puntos_.back().X)
    pos = std::upper_bound(puntos_.begin(), puntos_.end(), p.X, [](double x, const auto& q) { return x < q.X; });
  if (xOrder_ == loDescending && !puntos_.empty() && p.X > puntos_.back().X)
    pos = std::upper_bound(puntos_.begin(), puntos_.end(), p.X, [](double x, const auto& q) { return x > q.X; });
  int i = static_cast<int>(pos - puntos_.begin());
  puntos_.insert(pos, std::move(p));
  Cambio();
  return i;
}

int TChartSeries::AddXY(double x, double y, std::string_view label, TColor color) {
  return Insertar({x, y, 0, std::string(label), color});
}

int TChartSeries::Add(double y, std::string_view label, TColor color) {
  return AddXY(static_cast<double>(puntos_.size()), y, label, color);
}

void TChartSeries::Delete(int i) {
  Punto(i);
  puntos_.erase(puntos_.begin() + i);
  Cambio();
}

const TPuntoGrafica& TChartSeries::Punto(int i) const {
  if (i < 0 || i >= Count()) throw EListError(i);
  return puntos_[static_cast<size_t>(i)];
}

TColor TChartSeries::ColorDibujo(int i) const {
  TColor c = Punto(i).Color;
  return c == clTeeColor ? color_ : c;
}

std::string TChartSeries::TextoMarca(int i) const {
  const TPuntoGrafica& p = Punto(i);
  switch (marks_.Style()) {
    case smsLabel: return p.Label.empty() ? FormatFloat(valueFormat_, p.Y) : p.Label;
    case smsPercent: {
      if (auto* t = dynamic_cast<const TPieSeries*>(this)) return FormatFloat(t->PercentFormat(), t->Percent(i));
      double suma = 0;
      for (const auto& q : puntos_) suma += std::fabs(q.Y);
      return FormatFloat("##0.## %", suma > 0 ? std::fabs(p.Y) * 100 / suma : 0);
    }
    default: return FormatFloat(valueFormat_, p.Y);
  }
}

namespace {
template <typename F>
double Extremo(const std::vector<TPuntoGrafica>& v, F campo, bool maximo) {
  if (v.empty()) return 0;
  double m = campo(v.front());
  for (const auto& p : v) m = maximo ? std::max(m, campo(p)) : std::min(m, campo(p));
  return m;
}
}  // namespace

double TChartSeries::MinXValue() const { return Extremo(puntos_, [](const auto& p) { return p.X; }, false); }
double TChartSeries::MaxXValue() const { return Extremo(puntos_, [](const auto& p) { return p.X; }, true); }
double TChartSeries::MinYValue() const { return Extremo(puntos_, [](const auto& p) { return p.Y; }, false); }
double TChartSeries::MaxYValue() const { return Extremo(puntos_, [](const auto& p) { return p.Y; }, true); }

double TChartSeries::XScreenToValue(int x) const { return GetHorizAxis()->CalcPosPoint(x); }
double TChartSeries::YScreenToValue(int y) const { return GetVertAxis()->CalcPosPoint(y); }
int TChartSeries::CalcXPosValue(double x) const { return GetHorizAxis()->CalcPosValue(x); }
int TChartSeries::CalcYPosValue(double y) const { return GetVertAxis()->CalcPosValue(y); }

TCustomSeries::TCustomSeries(TChart* chart, std::string name, TTipoSerie tipo)
    : TChartSeries(chart, std::move(name), tipo), pointer_(chart) {}

TLineSeries::TLineSeries(TChart* chart, std::string name) : TCustomSeries(chart, std::move(name), TTipoSerie::Linea) {}

TFastLineSeries::TFastLineSeries(TChart* chart, std::string name)
    : TCustomSeries(chart, std::move(name), TTipoSerie::LineaRapida) {}

TPointSeries::TPointSeries(TChart* chart, std::string name) : TCustomSeries(chart, std::move(name), TTipoSerie::Puntos) {
  pointer_.visible_ = true;
}

TAreaSeries::TAreaSeries(TChart* chart, std::string name) : TCustomSeries(chart, std::move(name), TTipoSerie::Area) {}

TBarSeries::TBarSeries(TChart* chart, std::string name) : TChartSeries(chart, std::move(name), TTipoSerie::Barras) {}

void TBarSeries::SetBarWidthPercent(int p) { Poner(chart_, anchoBarra_, std::clamp(p, 1, 100)); }

TPieSeries::TPieSeries(TChart* chart, std::string name) : TChartSeries(chart, std::move(name), TTipoSerie::Tarta) {
  marks_.visible_ = true;
  marks_.style_ = smsPercent;
}

void TPieSeries::SetPercentFormat(std::string_view f) { Poner(chart_, percentFormat_, std::string(f)); }

double TPieSeries::Percent(int i) const {
  double suma = 0;
  for (const auto& p : puntos_) suma += std::fabs(p.Y);
  return suma > 0 ? std::fabs(Punto(i).Y) * 100 / suma : 0;
}

TColor TPieSeries::ColorDibujo(int i) const {
  TColor c = Punto(i).Color;
  return c == clTeeColor ? ColorPaleta(i) : c;
}

TSurfaceSeries::TSurfaceSeries(TChart* chart, std::string name)
    : TChartSeries(chart, std::move(name), TTipoSerie::Superficie) {}

int TSurfaceSeries::AddXYZ(double x, double y, double z, std::string_view label, TColor color) {
  return Insertar({x, y, z, std::string(label), color});
}

bool TSurfaceSeries::Admite(const TPuntoGrafica& p) const { return TChartSeries::Admite(p) && Finito(p.Z); }

// ---------------------------------------------------------------- the Qt view

namespace {

// What the kit draws over the Qt chart: the title, subtitle and foot lines
// in the margins, and the series' marks at their points.
class Capa : public QGraphicsItem {
 public:
  Capa(QChart* padre, TChart* c) : QGraphicsItem(padre), qchart_(padre), chart_(c) { setZValue(1000); }
  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), qchart_->size()); }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;
  // The chart changed size or laid its plot out again: the marks move with
  // it, and what was drawn where they stood is drawn again.
  void Mover() {
    prepareGeometryChange();
    update();
  }

  struct Marca {
    QPointF punto;       // value coordinates
    QAbstractSeries* ejes;  // a series on the axes of the point
    QString texto;
    bool centrada;       // drawn on the point (labels alone) rather than above it
    bool bajo;           // below the point (negative bars)
    double ancho = 0;    // a bar's width in value units (0: not a bar)
  };
  std::vector<Marca> marcas;
  // Where a mark is written: its box in the chart, and whether it runs up
  // its bar (a text wider than the bar would spill over its neighbours).
  struct Lugar {
    QRectF caja;
    bool vertical = false;
  };
  std::optional<Lugar> Colocar(const Marca& m) const;
  struct Elemento {
    QRectF cuadro, texto;
    QString cadena;
    QColor color;
    bool titulo;
  };
  std::vector<Elemento> leyenda;
  std::vector<QString> arriba, pie;
  QFont fuenteTitulo, fuenteMarcas;
  QColor colorTitulo;

 private:
  QChart* qchart_;
  TChart* chart_;
};

void Capa::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  QRectF r = boundingRect();
  p->setPen(colorTitulo);
  p->setFont(fuenteTitulo);
  QFontMetricsF fm(fuenteTitulo);
  double y = 4;
  for (const QString& l : arriba) {
    p->drawText(QRectF(0, y, r.width(), fm.height()), Qt::AlignHCenter | Qt::AlignVCenter, l);
    y += fm.height();
  }
  y = r.height() - 4 - fm.height() * static_cast<double>(pie.size());
  for (const QString& l : pie) {
    p->drawText(QRectF(0, y, r.width(), fm.height()), Qt::AlignHCenter | Qt::AlignVCenter, l);
    y += fm.height();
  }
  QFont negrita = fuenteMarcas;
  negrita.setBold(true);
  for (const Elemento& e : leyenda) {
    if (!e.titulo) {
      p->setPen(e.color.darker(140));
      p->setBrush(e.color);
      p->drawRect(e.cuadro);
    }
    p->setPen(Qt::black);
    p->setFont(e.titulo ? negrita : fuenteMarcas);
    QFontMetricsF fl(p->font());
    p->drawText(e.texto, Qt::AlignLeft | Qt::AlignVCenter, fl.elidedText(e.cadena, Qt::ElideRight, e.texto.width()));
  }
  if (marcas.empty()) return;
  p->setFont(fuenteMarcas);
  p->setPen(Qt::black);
  for (const Marca& m : marcas) {
    const std::optional<Lugar> l = Colocar(m);
    if (!l) continue;
    if (!l->vertical) {
      p->drawText(l->caja, Qt::AlignCenter, m.texto);
      continue;
    }
    p->save();
    p->translate(l->caja.left() + l->caja.width() / 2, l->caja.bottom());
    p->rotate(-90);
    p->drawText(QRectF(0, -l->caja.width() / 2, l->caja.height(), l->caja.width()), Qt::AlignCenter, m.texto);
    p->restore();
  }
}

std::optional<Capa::Lugar> Capa::Colocar(const Marca& m) const {
  const QRectF zona = qchart_->plotArea().adjusted(-2, -2, 2, 2);
  const QPointF q = qchart_->mapToPosition(m.punto, m.ejes);
  if (!zona.contains(q)) return std::nullopt;
  const QFontMetricsF fmm(fuenteMarcas);
  const double w = fmm.horizontalAdvance(m.texto) + 4, h = fmm.height();
  double barra = 0;
  if (m.ancho > 0) {
    const double a = qchart_->mapToPosition(QPointF(m.punto.x() - m.ancho / 2, m.punto.y()), m.ejes).x();
    const double b = qchart_->mapToPosition(QPointF(m.punto.x() + m.ancho / 2, m.punto.y()), m.ejes).x();
    barra = std::fabs(b - a);
  }
  if (m.ancho <= 0 || w <= barra + 2)
    return Lugar{QRectF(q.x() - w / 2, m.centrada ? q.y() - h / 2 : (m.bajo ? q.y() + 2 : q.y() - h - 2), w, h)};
  // Up the bar: beyond its end where the plot has room, else just inside it.
  const bool fuera = m.bajo ? q.y() + 2 + w <= zona.bottom() : q.y() - 2 - w >= zona.top();
  const double arriba = m.bajo ? (fuera ? q.y() + 2 : q.y() - 2 - w) : (fuera ? q.y() - 2 - w : q.y() + 2);
  return Lugar{QRectF(q.x() - h / 2, arriba, h, w), true};
}

Capa* CapaDe(QGraphicsItem* i) { return static_cast<Capa*>(i); }

QColor Mezcla(QColor a, QColor b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

struct Entrada {
  std::string texto;
  TColor color;
  bool titulo;
};

std::vector<Entrada> Entradas(const TChart& c) {
  std::vector<Entrada> r;
  if (!c.Legend->Visible() || c.Es3D()) return r;
  for (int i = 0; i < c.SeriesCount(); ++i) {
    TChartSeries* s = c.Series(i);
    if (!s->Active() || !s->ShowInLegend()) continue;
    if (s->Tipo() == TTipoSerie::Tarta) {
      for (int k = 0; k < s->Count(); ++k) r.push_back({s->Labels(k), s->ColorDibujo(k), false});
    } else if (!s->Title().empty()) {
      r.push_back({s->Title(), s->Color(), false});
    }
  }
  if (!r.empty() && c.Legend->Title->Visible() && !c.Legend->Title->Caption().empty())
    r.insert(r.begin(), {c.Legend->Title->Caption(), clNone, true});
  return r;
}

// Places the legend's entries in the chart's margin on the legend's side,
// in rows that wrap (top, bottom) or in one column (left, right), and
// widens that margin to hold them.
void LeyendaEnCapa(Capa* capa, const std::vector<Entrada>& entradas, TLegendAlignment lado, QSizeF tam,
                   QMargins& margenes, const QFont& fuente) {
  if (entradas.empty()) return;
  QFont negrita = fuente;
  negrita.setBold(true);
  QFontMetricsF fm(fuente), fb(negrita);
  const double alto = fm.height() + 2, cuadro = 8, hueco = 4, separacion = 12;
  auto ancho = [&](const Entrada& e) {
    return (e.titulo ? fb.horizontalAdvance(AQString(e.texto)) : cuadro + hueco + fm.horizontalAdvance(AQString(e.texto))) + 1;
  };
  auto poner = [&](const Entrada& e, double x, double y, double w) {
    double t = e.titulo ? 0 : cuadro + hueco;
    capa->leyenda.push_back({QRectF(x, y + (alto - cuadro) / 2, cuadro, cuadro), QRectF(x + t, y, std::max(w - t, 1.0), alto),
                             AQString(e.texto), AQColor(e.color), e.titulo});
  };
  if (lado == laTop || lado == laBottom) {
    double disponible = std::max(tam.width() - 20, 40.0);
    std::vector<std::vector<std::pair<const Entrada*, double>>> filas(1);
    double x = 0;
    for (const Entrada& e : entradas) {
      double w = std::min(ancho(e), disponible);
      if (x > 0 && x + w > disponible) {
        filas.emplace_back();
        x = 0;
      }
      filas.back().push_back({&e, w});
      x += w + separacion;
    }
    double altoTotal = alto * static_cast<double>(filas.size()) + 4;
    double y = lado == laTop ? margenes.top() : tam.height() - margenes.bottom() - altoTotal + 2;
    for (const auto& fila : filas) {
      double total = -separacion;
      for (const auto& [e, w] : fila) total += w + separacion;
      double x0 = (tam.width() - total) / 2;
      for (const auto& [e, w] : fila) {
        poner(*e, x0, y, w);
        x0 += w + separacion;
      }
      y += alto;
    }
    int extra = static_cast<int>(std::ceil(altoTotal));
    if (lado == laTop) {
      margenes.setTop(margenes.top() + extra);
    } else {
      margenes.setBottom(margenes.bottom() + extra);
    }
  } else {
    double w = 0;
    for (const Entrada& e : entradas) w = std::max(w, ancho(e));
    w = std::min(w, tam.width() * 0.35);
    double total = alto * static_cast<double>(entradas.size());
    double y = std::max((tam.height() - total) / 2, static_cast<double>(margenes.top()));
    double x = lado == laLeft ? margenes.left() : tam.width() - margenes.right() - w;
    for (const Entrada& e : entradas) {
      poner(e, x, y, w);
      y += alto;
    }
    int extra = static_cast<int>(std::ceil(w)) + 8;
    if (lado == laLeft) {
      margenes.setLeft(margenes.left() + extra);
    } else {
      margenes.setRight(margenes.right() + extra);
    }
  }
}

}  // namespace

class TChart::Vista : public QWidget {
 public:
  explicit Vista(QWidget* padre) : QWidget(padre) {}
};

TChart::TChart(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto* w = new Vista(parent ? parent->Contenedor() : nullptr);
  vista_ = new QChartView(w);
  vista_->setFrameShape(QFrame::NoFrame);
  vista_->setRenderHint(QPainter::Antialiasing, true);
  vista_->setMouseTracking(true);
  vista_->viewport()->setMouseTracking(true);
  vista_->setRubberBand(QChartView::RectangleRubberBand);
  QChart* qc = vista_->chart();
  qc->setBackgroundRoundness(0);
  qc->legend()->setShowToolTips(false);
  auto* capa = new Capa(qc, this);
  marcas_ = capa;
  QObject::connect(qc, &QChart::plotAreaChanged, w, [capa] { capa->Mover(); });
  QObject::connect(qc, &QGraphicsWidget::geometryChanged, w, [capa] { capa->Mover(); });
  color_ = clWhite;
  Iniciar(w, 400, 250);
  Vigilar(vista_->viewport());
  SetTabStop(false);
  AplicarColor();
  Redimensionado();
}

TChart::~TChart() {
  for (TChartSeries* s : series_) s->chart_ = nullptr;
  auto copia = series_;
  series_.clear();
  for (TChartSeries* s : copia) delete s;
  if (superficie_) {
    delete contenedor3D_;  // owns the surface window
    contenedor3D_ = nullptr;
    superficie_ = nullptr;
  }
}

void TChart::Anadir(TChartSeries* s) {
  series_.push_back(s);
  Cambio();
}

void TChart::Quitar(TChartSeries* s) {
  series_.erase(std::remove(series_.begin(), series_.end(), s), series_.end());
  Cambio();
}

int TChart::IndiceDe(const TChartSeries* s) const {
  auto it = std::find(series_.begin(), series_.end(), s);
  return it == series_.end() ? 0 : static_cast<int>(it - series_.begin());
}

TChartSeries* TChart::Series(int i) const {
  if (i < 0 || i >= SeriesCount()) throw EListError(i);
  return series_[static_cast<size_t>(i)];
}

void TChart::SetView3D(bool v) { Poner(this, view3D_, v); }
void TChart::SetMarginLeft(int pixeles) { Poner(this, margenIzquierdo_, std::max(pixeles, 0)); }

void TChart::SetAllowZoom(bool z) {
  zoom_ = z;
  if (vista_) vista_->setRubberBand(z ? QChartView::RectangleRubberBand : QChartView::NoRubberBand);
}

bool TChart::EnEje(const TChartSeries* s, const TChartAxis* a) const {
  if (!s->Active() || s->Tipo() == TTipoSerie::Tarta || s->Tipo() == TTipoSerie::Superficie) return false;
  if (a == &bottomAxis_) return true;
  if (a == &leftAxis_) return s->VertAxis() == aLeftAxis;
  if (a == &rightAxis_) return s->VertAxis() == aRightAxis;
  return false;
}

bool TChart::Es3D() const {
  return std::any_of(series_.begin(), series_.end(), [](auto* s) { return s->Tipo() == TTipoSerie::Superficie; });
}

bool TChart::Vista3D() const { return Es3D() && HayAceleracionGrafica(); }

std::string TChart::Aviso() const { return Es3D() && !HayAceleracionGrafica() ? std::string(kAviso3D) : std::string(); }

std::vector<std::string> TChart::EntradasLeyenda() const {
  std::vector<std::string> r;
  for (const Entrada& e : Entradas(*this)) r.push_back(e.texto);
  return r;
}

void TChart::Cambio() {
  sucio_ = true;
  PedirConstruccion();
}

void TChart::PedirConstruccion() {
  if (pedido_ || !widget_ || !qApp) return;
  pedido_ = true;
  QMetaObject::invokeMethod(
      widget_,
      [this] {
        pedido_ = false;
        if (sucio_ && widget_->isVisible()) Construir();
      },
      Qt::QueuedConnection);
}

void TChart::AplicarColor() {
  TWinControl::AplicarColor();
  Cambio();
}

void TChart::Redimensionado() {
  QRect r(QPoint(0, 0), widget_->size());
  vista_->setGeometry(r);
  if (aviso_) aviso_->setGeometry(r);
  if (contenedor3D_) contenedor3D_->setGeometry(r);
  for (QObject* o : widget_->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && w != vista_ && w != aviso_ && w != contenedor3D_) w->raise();
  sucio_ = true;
  PedirConstruccion();
  TWinControl::Redimensionado();
}

void TChart::Construir() {
  if (construyendo_) return;
  construyendo_ = true;
  sucio_ = false;
  if (Es3D()) {
    Construir3D();
  } else {
    if (aviso_) aviso_->hide();
    if (contenedor3D_) contenedor3D_->hide();
    vista_->show();
    Construir2D();
  }
  construyendo_ = false;
}

void TChart::Disponer() {
  if (sucio_) Construir();
  if (Es3D()) return;
  QSize s = widget_->size();
  QChart* qc = vista_->chart();
  vista_->setGeometry(QRect(QPoint(0, 0), s));
  // A view never shown has not had its resize event: the viewport would
  // keep the place it was made with.
  QResizeEvent ev(s, s);
  QCoreApplication::sendEvent(vista_, &ev);
  vista_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(s)));
  qc->resize(QSizeF(s));
  if (qc->layout()) qc->layout()->activate();
  QCoreApplication::sendPostedEvents(qc);
  QCoreApplication::sendPostedEvents(vista_->scene());
}

QChart* TChart::VistaQt() {
  Disponer();
  return vista_->chart();
}

std::vector<TChart::MarcaDibujada> TChart::MarcasDibujadas() {
  std::vector<MarcaDibujada> v;
  if (Es3D()) return v;
  VistaQt();
  const Capa* capa = CapaDe(marcas_);
  for (const Capa::Marca& m : capa->marcas)
    if (const std::optional<Capa::Lugar> l = capa->Colocar(m)) {
      const QRect r = l->caja.toAlignedRect();
      v.push_back({DeQString(m.texto), Bounds(r.x(), r.y(), r.width(), r.height()), l->vertical});
    }
  return v;
}

namespace {

// An axis label: the value in the axis' format, "0" where the format writes
// nothing ("#" of zero). An empty category label would throw the axis' other
// labels out of their places.
QString TextoEje(const TChartAxis& a, double v) {
  const QString t = AQString(FormatFloat(a.AxisValuesFormat(), v));
  return t.isEmpty() ? QStringLiteral("0") : t;
}

// Axis labels: the values from the first step at or above the minimum up to
// the maximum, spaced so that they do not overlap.
void Etiquetar(QCategoryAxis* eje, const TChartAxis& a, double minimo, double maximo, double pixeles, const QFont& fuente,
               bool horizontal) {
  eje->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  eje->setRange(minimo, maximo);
  double rango = maximo - minimo;
  QFontMetricsF fm(fuente);
  double ancho = std::max(fm.horizontalAdvance(AQString(FormatFloat(a.AxisValuesFormat(), minimo))),
                          fm.horizontalAdvance(AQString(FormatFloat(a.AxisValuesFormat(), maximo))));
  double hueco = horizontal ? std::max(ancho + 12, fm.height() * 1.8) : fm.height() * 2.2;
  int maxEtiquetas = std::max(2, static_cast<int>(pixeles / hueco));
  double paso = PasoRedondo(rango / maxEtiquetas);
  // No step finer than the format writes: a whole-number format over a
  // short range would write "0" at several places.
  const std::string_view formato = a.AxisValuesFormat();
  if (const Patron p = Analizar(formato.substr(0, std::min(formato.find(';'), formato.size()))); p.digitos)
    paso = std::max(paso, PasoRedondo(std::pow(10.0, -p.decimalesMax)));
  if (a.Increment() > 0) paso = a.Increment() * std::max(1.0, std::ceil(paso / a.Increment() - 1e-9));
  eje->setStartValue(minimo - rango * 1e-9);
  std::set<QString> usadas;
  double primero = std::ceil(minimo / paso - 1e-9) * paso;
  for (int k = 0; k < 1000; ++k) {
    double v = primero + k * paso;
    if (v > maximo + rango * 1e-9) break;
    if (std::fabs(v) < paso * 1e-9) v = 0;
    QString t = TextoEje(a, v);
    while (usadas.count(t)) t += QChar(0x200B);
    usadas.insert(t);
    eje->append(t, v);
  }
}

}  // namespace

void TChart::Construir2D() {
  QChart* qc = vista_->chart();
  Capa* capa = CapaDe(marcas_);
  capa->marcas.clear();
  capa->leyenda.clear();
  capa->arriba.clear();
  capa->pie.clear();
  qc->removeAllSeries();
  for (QAbstractAxis* a : qc->axes()) {
    qc->removeAxis(a);
    delete a;
  }

  // Background.
  QColor fondo = AQColor(color_);
  if (gradient_.Visible()) {
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, AQColor(gradient_.StartColor()));
    g.setColorAt(1, AQColor(gradient_.EndColor()));
    qc->setBackgroundBrush(g);
  } else {
    qc->setBackgroundBrush(fondo);
  }
  qc->setPlotAreaBackgroundVisible(false);

  // Titles in the margins.
  for (const TChartTitle* t : {&title_, &subTitle_})
    if (t->Visible())
      for (int i = 0; i < t->Text->Count(); ++i) capa->arriba.push_back(AQString(t->Text->Get(i)));
  if (foot_.Visible())
    for (int i = 0; i < foot_.Text->Count(); ++i) capa->pie.push_back(AQString(foot_.Text->Get(i)));
  capa->fuenteTitulo = title_.Font->AQFont();
  capa->colorTitulo = AQColor(title_.Font->Color());
  QFont pequena = qc->font();
  pequena.setPointSize(8);
  capa->fuenteMarcas = pequena;
  QFontMetricsF fmt(capa->fuenteTitulo);
  int alto = static_cast<int>(std::ceil(fmt.height()));
  QMargins margenes(6 + margenIzquierdo_, 6 + alto * static_cast<int>(capa->arriba.size()), 10,
                    4 + alto * static_cast<int>(capa->pie.size()));
  LeyendaEnCapa(capa, Entradas(*this), legend_.Alignment(), QSizeF(widget_->size()), margenes, pequena);
  qc->setMargins(margenes);

  // Axes.
  bool hayTarta = false, hayXY = false, hayBarras = false, hayDerecha = false;
  for (TChartSeries* s : series_) {
    if (!s->Active()) continue;
    if (s->Tipo() == TTipoSerie::Tarta) {
      hayTarta = true;
    } else {
      hayXY = true;
      hayBarras |= s->Tipo() == TTipoSerie::Barras;
      hayDerecha |= s->VertAxis() == aRightAxis;
    }
  }
  bool conEjes = hayXY || !hayTarta;
  QCategoryAxis* ejeX = nullptr;
  QCategoryAxis* ejeIzq = nullptr;
  QCategoryAxis* ejeDer = nullptr;
  QFont fuenteEjes = pequena;
  auto rango = [&](const TChartAxis& a, double& mn, double& mx) {
    mn = a.MinimoMostrado();
    mx = a.MaximoMostrado();
    if (mn == mx) {
      mn -= 0.5;
      mx += 0.5;
    }
    // Room for the marks above (below) the points at an automatic end.
    bool marcas = std::any_of(series_.begin(), series_.end(),
                              [&](TChartSeries* s) { return EnEje(s, &a) && s->Marks->Visible() && s->Count() > 0; });
    if (marcas && &a != &bottomAxis_) {
      double r = mx - mn;
      if (a.AutomaticMaximum()) mx += 0.1 * r;
      if (a.AutomaticMinimum() && mn < 0) mn -= 0.1 * r;
    }
    // A bar at an automatic end shows its top: the axis goes on a little.
    bool barras = std::any_of(series_.begin(), series_.end(), [&](TChartSeries* s) {
      return EnEje(s, &a) && s->Tipo() == TTipoSerie::Barras && s->Count() > 0;
    });
    if (barras && !marcas && &a != &bottomAxis_) {
      double r = mx - mn;
      if (a.AutomaticMaximum() && mx > 0) mx += 0.05 * r;
      if (a.AutomaticMinimum() && mn < 0) mn -= 0.05 * r;
    }
  };
  // Bars stand in categories, one per distinct x of the bar series.
  std::vector<double> categorias;
  std::map<double, QString> nombres;
  if (hayBarras) {
    std::set<double> xs;
    for (TChartSeries* s : series_)
      if (s->Active() && s->Tipo() == TTipoSerie::Barras)
        for (const auto& p : s->Puntos()) {
          xs.insert(p.X);
          if (!p.Label.empty() && !nombres.count(p.X)) nombres[p.X] = AQString(p.Label);
        }
    categorias.assign(xs.begin(), xs.end());
  }
  auto posicionBarra = [&](double x) {
    return static_cast<double>(std::lower_bound(categorias.begin(), categorias.end(), x) - categorias.begin());
  };
  QSizeF tam(widget_->size());
  if (conEjes) {
    auto nuevo = [&](const TChartAxis& a, Qt::Alignment al) {
      auto* e = new QCategoryAxis;
      e->setLabelsFont(fuenteEjes);
      e->setTruncateLabels(false);
      e->setTitleText(a.Title->Visible() ? AQString(a.Title->Caption()) : QString());
      QFont ft = fuenteEjes;
      ft.setBold(false);
      e->setTitleFont(ft);
      e->setVisible(a.Visible());
      e->setGridLineColor(QColor(225, 225, 225));
      qc->addAxis(e, al);
      return e;
    };
    ejeX = nuevo(bottomAxis_, Qt::AlignBottom);
    if (hayBarras) {
      ejeX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
      ejeX->setRange(-0.5, std::max<double>(0.5, static_cast<double>(categorias.size()) - 0.5));
      ejeX->setStartValue(-0.5);
      std::set<QString> usadas;
      for (size_t k = 0; k < categorias.size(); ++k) {
        QString t = nombres.count(categorias[k]) ? nombres[categorias[k]]
                                                 : TextoEje(bottomAxis_, categorias[k]);
        while (usadas.count(t)) t += QChar(0x200B);
        usadas.insert(t);
        ejeX->append(t, static_cast<double>(k));
      }
    } else {
      double mn, mx;
      rango(bottomAxis_, mn, mx);
      Etiquetar(ejeX, bottomAxis_, mn, mx, tam.width() - 100, fuenteEjes, true);
    }
    double mn, mx;
    rango(leftAxis_, mn, mx);
    ejeIzq = nuevo(leftAxis_, Qt::AlignLeft);
    Etiquetar(ejeIzq, leftAxis_, mn, mx, tam.height() - 80, fuenteEjes, false);
    if (hayDerecha) {
      rango(rightAxis_, mn, mx);
      ejeDer = nuevo(rightAxis_, Qt::AlignRight);
      Etiquetar(ejeDer, rightAxis_, mn, mx, tam.height() - 80, fuenteEjes, false);
      ejeDer->setGridLineVisible(false);
    }
  }

  // The legend is the kit's own (the Qt legend does not wrap its entries).
  qc->legend()->setVisible(false);

  auto anadir = [&](QAbstractSeries* q, TChartSeries* s) {
    qc->addSeries(q);
    if (s && s->VertAxis() == aRightAxis && ejeDer) {
      q->attachAxis(ejeX);
      q->attachAxis(ejeDer);
    } else if (ejeX && ejeIzq) {
      q->attachAxis(ejeX);
      q->attachAxis(ejeIzq);
    }
  };
  // An empty line that gives the marks their axes.
  auto vacia = [&](TChartSeries* s) {
    auto* q = new QLineSeries;
    anadir(q, s);
    return q;
  };
  double minIzq = ejeIzq ? ejeIzq->min() : 0;

  int nBarras = 0;
  for (TChartSeries* s : series_)
    if (s->Active() && s->Tipo() == TTipoSerie::Barras) ++nBarras;
  int barra = 0;

  // A line that later lines cover point for point is drawn wider under them,
  // one band of its colour per line over it: every colour of the legend shows.
  const auto esLinea = [](const TChartSeries* s) {
    return s->Active() && (s->Tipo() == TTipoSerie::Linea || s->Tipo() == TTipoSerie::LineaRapida);
  };
  const auto mismosPuntos = [](const TChartSeries* a, const TChartSeries* b) {
    const auto &p = a->Puntos(), &q = b->Puntos();
    return p.size() == q.size() && std::equal(p.begin(), p.end(), q.begin(), [](const auto& x, const auto& y) {
             return x.X == y.X && x.Y == y.Y;
           });
  };
  std::map<const TChartSeries*, int> cubierta;
  for (size_t i = 0; i < series_.size(); ++i)
    if (esLinea(series_[i]) && !series_[i]->Puntos().empty())
      for (size_t k = i + 1; k < series_.size(); ++k)
        if (esLinea(series_[k]) && mismosPuntos(series_[i], series_[k])) ++cubierta[series_[i]];

  for (TChartSeries* s : series_) {
    if (!s->Active()) continue;
    const auto& pts = s->Puntos();
    QColor colorSerie = AQColor(s->Color());
    QAbstractSeries* primera = nullptr;
    switch (s->Tipo()) {
      case TTipoSerie::Linea:
      case TTipoSerie::LineaRapida: {
        auto* c = static_cast<TCustomSeries*>(s);
        QPen pluma(colorSerie, c->Pen->Width() + 2 * cubierta[s], EstiloQt(c->Pen->Style()));
        // One Qt line per run of segments of one colour.
        size_t i = 0;
        while (i < pts.size()) {
          TColor col = s->ColorDibujo(static_cast<int>(std::min(i + 1, pts.size() - 1)));
          size_t j = i + 1;
          while (j + 1 < pts.size() && s->ColorDibujo(static_cast<int>(j + 1)) == col) ++j;
          QList<QPointF> v;
          v.reserve(static_cast<qsizetype>(j - i + 1));
          for (size_t k = i; k <= std::min(j, pts.size() - 1); ++k) v.append(QPointF(pts[k].X, pts[k].Y));
          auto* q = new QLineSeries;
          q->replace(v);
          QPen p = pluma;
          p.setColor(AQColor(col));
          q->setPen(p);
          q->setPointsVisible(c->Pointer->Visible());
          q->setMarkerSize(2.0 * std::max(c->Pointer->HorizSize(), c->Pointer->VertSize()) + 1);
          anadir(q, s);
          if (!primera) primera = q;
          i = j;
          if (j + 1 >= pts.size()) break;
        }
        break;
      }
      case TTipoSerie::Puntos: {
        auto* c = static_cast<TCustomSeries*>(s);
        if (!c->Pointer->Visible()) break;
        std::map<TColor, QList<QPointF>> grupos;
        for (size_t k = 0; k < pts.size(); ++k) grupos[s->ColorDibujo(static_cast<int>(k))].append(QPointF(pts[k].X, pts[k].Y));
        for (auto& [col, v] : grupos) {
          auto* q = new QScatterSeries;
          q->replace(v);
          q->setColor(AQColor(col));
          q->setBorderColor(AQColor(col));
          q->setMarkerSize(2.0 * std::max(c->Pointer->HorizSize(), c->Pointer->VertSize()) + 1);
          switch (c->Pointer->Style()) {
            case psCircle: q->setMarkerShape(QScatterSeries::MarkerShapeCircle); break;
            case psTriangle: q->setMarkerShape(QScatterSeries::MarkerShapeTriangle); break;
            case psDiamond: q->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle); break;
            default: q->setMarkerShape(QScatterSeries::MarkerShapeRectangle); break;
          }
          anadir(q, s);
          if (!primera) primera = q;
        }
        break;
      }
      case TTipoSerie::Area: {
        if (pts.empty()) break;
        TColor col = pts.front().Color;
        for (const auto& p : pts)
          if (p.Color != col) col = clTeeColor;
        QColor relleno = col == clTeeColor ? colorSerie : AQColor(col);
        auto* arriba = new QLineSeries;
        auto* abajo = new QLineSeries;
        QList<QPointF> va, vb;
        for (const auto& p : pts) {
          va.append(QPointF(p.X, p.Y));
          vb.append(QPointF(p.X, minIzq));
        }
        arriba->replace(va);
        abajo->replace(vb);
        auto* q = new QAreaSeries(arriba, abajo);
        q->setColor(relleno);
        q->setBorderColor(relleno.darker(120));
        anadir(q, s);
        primera = q;
        break;
      }
      case TTipoSerie::Barras: {
        auto* b = static_cast<TBarSeries*>(s);
        double grupo = b->BarWidthPercent() / 100.0;
        double ancho = grupo / std::max(nBarras, 1);
        double desde = -grupo / 2 + barra * ancho;
        for (size_t k = 0; k < pts.size(); ++k) {
          double c = posicionBarra(pts[k].X);
          double x0 = c + desde, x1 = c + desde + ancho;
          auto* arriba = new QLineSeries;
          auto* abajo = new QLineSeries;
          arriba->append(x0, pts[k].Y);
          arriba->append(x1, pts[k].Y);
          abajo->append(x0, 0);
          abajo->append(x1, 0);
          auto* q = new QAreaSeries(arriba, abajo);
          QColor col = AQColor(s->ColorDibujo(static_cast<int>(k)));
          q->setColor(col);
          q->setBorderColor(col.darker(140));
          anadir(q, s);
          if (!primera) primera = q;
        }
        ++barra;
        break;
      }
      case TTipoSerie::Tarta: {
        auto* t = static_cast<TPieSeries*>(s);
        auto* q = new QPieSeries;
        q->setPieSize(0.62);
        for (size_t k = 0; k < pts.size(); ++k) {
          auto* sl = q->append(AQString(t->TextoMarca(static_cast<int>(k))), std::fabs(pts[k].Y));
          QColor col = AQColor(t->ColorDibujo(static_cast<int>(k)));
          sl->setColor(col);
          sl->setBorderColor(Mezcla(col, Qt::black));
          sl->setLabelVisible(t->Marks->Visible());
          sl->setLabelFont(pequena);
        }
        qc->addSeries(q);
        continue;
      }
      case TTipoSerie::Superficie: continue;
    }
    // Marks, drawn by the overlay against a line on the series' axes.
    QAbstractSeries* ejes = nullptr;
    if (s->Marks->Visible() && !pts.empty()) {
      ejes = primera ? primera : vacia(s);
      if (s->Tipo() == TTipoSerie::Barras) {
        auto* b = static_cast<TBarSeries*>(s);
        double grupo = b->BarWidthPercent() / 100.0;
        double ancho = grupo / std::max(nBarras, 1);
        double desde = -grupo / 2 + (barra - 1) * ancho;
        for (size_t k = 0; k < pts.size(); ++k)
          capa->marcas.push_back({QPointF(posicionBarra(pts[k].X) + desde + ancho / 2, pts[k].Y), ejes,
                                  AQString(s->TextoMarca(static_cast<int>(k))), false, pts[k].Y < 0, ancho});
      } else {
        bool soloMarcas = s->Tipo() == TTipoSerie::Puntos && !static_cast<TCustomSeries*>(s)->Pointer->Visible();
        for (size_t k = 0; k < pts.size(); ++k)
          capa->marcas.push_back({QPointF(pts[k].X, pts[k].Y), ejes, AQString(s->TextoMarca(static_cast<int>(k))),
                                  soloMarcas, false});
      }
    }
  }
  // Every axis pair gets a line, so that pixels convert on any axis.
  if (ejeX && ejeIzq) vacia(nullptr);
  if (ejeDer) {
    auto* q = new QLineSeries;
    qc->addSeries(q);
    q->attachAxis(ejeX);
    q->attachAxis(ejeDer);
  }

  CapaDe(marcas_)->Mover();
}

void TChart::Construir3D() {
  vista_->hide();
  if (!HayAceleracionGrafica()) {
    if (!aviso_) {
      auto* l = new QLabel(AQString(kAviso3D), widget_);
      l->setAlignment(Qt::AlignCenter);
      l->setWordWrap(true);
      l->setAutoFillBackground(true);
      QPalette p = l->palette();
      p.setColor(QPalette::Window, Qt::white);
      l->setPalette(p);
      aviso_ = l;
      Redimensionado();
    }
    aviso_->show();
    return;
  }
  if (!superficie_) {
    superficie_ = new Q3DSurface();
    superficie_->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    superficie_->scene()->activeCamera()->setCameraPosition(-35, 28, 80);  // zoomed so the day labels stay inside
    superficie_->setHorizontalAspectRatio(1.6);
    superficie_->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    Q3DTheme* tema = superficie_->activeTheme();
    tema->setType(Q3DTheme::ThemeQt);
    tema->setBackgroundEnabled(false);
    tema->setLabelBackgroundEnabled(false);
    tema->setLabelBorderEnabled(false);
    QFont letra = tema->font();
    letra.setPointSize(32);
    tema->setFont(letra);
    contenedor3D_ = QWidget::createWindowContainer(superficie_, widget_);
    Redimensionado();
  }
  if (aviso_) aviso_->hide();
  contenedor3D_->show();
  for (QSurface3DSeries* q : superficie_->seriesList()) {
    superficie_->removeSeries(q);
    delete q;
  }
  auto titulo = [](QValue3DAxis* e, const TChartAxis& a) {
    e->setTitle(AQString(a.Title->Caption()));
    e->setTitleVisible(a.Title->Visible() && !a.Title->Caption().empty());
    e->setLabelFormat(QStringLiteral("%.0f"));
  };
  titulo(superficie_->axisX(), bottomAxis_);
  titulo(superficie_->axisY(), leftAxis_);
  titulo(superficie_->axisZ(), depthAxis_);
  superficie_->axisY()->setLabelFormat(QStringLiteral("%.0f"));
  if (!leftAxis_.Automatic()) {
    superficie_->axisY()->setRange(static_cast<float>(leftAxis_.MinimoMostrado()), static_cast<float>(leftAxis_.MaximoMostrado()));
  } else {
    superficie_->axisY()->setAutoAdjustRange(true);
  }
  for (TChartSeries* s : series_) {
    if (!s->Active() || s->Tipo() != TTipoSerie::Superficie || s->Count() == 0) continue;
    std::set<double> xs, zs;
    for (const auto& p : s->Puntos()) {
      xs.insert(p.X);
      zs.insert(p.Z);
    }
    std::vector<double> vx(xs.begin(), xs.end()), vz(zs.begin(), zs.end());
    std::vector<float> y(vx.size() * vz.size(), 0.0f);
    for (const auto& p : s->Puntos()) {
      size_t c = static_cast<size_t>(std::lower_bound(vx.begin(), vx.end(), p.X) - vx.begin());
      size_t f = static_cast<size_t>(std::lower_bound(vz.begin(), vz.end(), p.Z) - vz.begin());
      y[f * vx.size() + c] = static_cast<float>(p.Y);
    }
    auto* datos = new QSurfaceDataArray;
    datos->reserve(static_cast<qsizetype>(vz.size()));
    for (size_t f = 0; f < vz.size(); ++f) {
      auto* fila = new QSurfaceDataRow(static_cast<qsizetype>(vx.size()));
      for (size_t c = 0; c < vx.size(); ++c)
        (*fila)[static_cast<qsizetype>(c)].setPosition(
            QVector3D(static_cast<float>(vx[c]), y[f * vx.size() + c], static_cast<float>(vz[f])));
      datos->append(fila);
    }
    auto* q = new QSurface3DSeries;
    q->dataProxy()->resetArray(datos);
    q->setDrawMode(QSurface3DSeries::DrawSurface);
    q->setFlatShadingEnabled(false);
    const auto [menor, mayor] = std::minmax_element(y.begin(), y.end());
    q->setBaseGradient(GradienteSuperficie(*menor, *mayor));
    q->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
    superficie_->addSeries(q);
  }
}

// ---------------------------------------------------------------- surface colours

namespace {
const QColor kFrio(0, 0, 160), kFresco(0, 170, 220), kCero(236, 236, 236), kTemplado(240, 200, 0),
    kCalido(220, 0, 0);
}  // namespace

QLinearGradient GradienteSuperficie(double minimo, double maximo) {
  QLinearGradient g;
  if (!(minimo < 0 && maximo > 0)) {
    g.setColorAt(0.0, kFrio);
    g.setColorAt(0.35, kFresco);
    g.setColorAt(0.6, kTemplado);
    g.setColorAt(1.0, kCalido);
    return g;
  }
  const double cero = -minimo / (maximo - minimo);
  g.setColorAt(0.0, kFrio);
  g.setColorAt(cero / 2, kFresco);
  g.setColorAt(cero, kCero);
  g.setColorAt(cero + (1 - cero) / 2, kTemplado);
  g.setColorAt(1.0, kCalido);
  return g;
}

QColor ColorSuperficie(double minimo, double maximo, double valor) {
  const QGradientStops paradas = GradienteSuperficie(minimo, maximo).stops();
  const double t = maximo > minimo ? std::clamp((valor - minimo) / (maximo - minimo), 0.0, 1.0) : 0.0;
  for (int i = 1; i < paradas.size(); ++i) {
    if (t > paradas[i].first) continue;
    const auto& [t0, c0] = paradas[i - 1];
    const auto& [t1, c1] = paradas[i];
    const double f = t1 > t0 ? (t - t0) / (t1 - t0) : 0.0;
    auto mezcla = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
    return QColor(mezcla(c0.red(), c1.red()), mezcla(c0.green(), c1.green()), mezcla(c0.blue(), c1.blue()));
  }
  return paradas.back().second;
}

// ---------------------------------------------------------------- pixels

QAbstractSeries* TChartAxis::SerieDelEje() const {
  QChart* qc = chart_->VistaQt();
  Qt::Alignment lado = horizontal_ ? Qt::AlignBottom : (this == chart_->RightAxis ? Qt::AlignRight : Qt::AlignLeft);
  for (QAbstractSeries* q : qc->series())
    for (QAbstractAxis* e : q->attachedAxes())
      if (e->alignment() == lado) return q;
  return nullptr;
}

int TChartAxis::CalcPosValue(double valor) const {
  QAbstractSeries* q = SerieDelEje();
  if (!q) return 0;
  QPointF p = q->chart()->mapToPosition(horizontal_ ? QPointF(valor, 0) : QPointF(0, valor), q);
  return static_cast<int>(std::lround(horizontal_ ? p.x() : p.y()));
}

double TChartAxis::CalcPosPoint(int pixel) const {
  QAbstractSeries* q = SerieDelEje();
  if (!q) return 0;
  QPointF v = q->chart()->mapToValue(horizontal_ ? QPointF(pixel, 0) : QPointF(0, pixel), q);
  return horizontal_ ? v.x() : v.y();
}

// ---------------------------------------------------------------- pictures

QImage TChart::Imagen() {
  QSize s = widget_->size().expandedTo(QSize(1, 1));
  if (sucio_) Construir();
  if (Es3D()) {
    if (superficie_) return superficie_->renderToImage(0, s);
    QImage img(s, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawText(img.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, AQString(kAviso3D));
    return img;
  }
  Disponer();
  QImage img(s, QImage::Format_RGB32);
  img.fill(AQColor(color_));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  vista_->scene()->render(&p, QRectF(img.rect()), QRectF(QPointF(0, 0), QSizeF(s)));
  return img;
}

void TChart::CopyToClipboardBitmap() { Clipboard()->Assign(Imagen()); }

TChartPreviewer::TChartPreviewer(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

void TChartPreviewer::Execute() {
  paginas_ = 0;
  if (!chart_) return;
  std::string titulo = chart_->Title->Text->Count() > 0 ? chart_->Title->Text->Get(0) : std::string();
  TVistaPrevia vista(chart_->Imagen(), titulo);
  vista.Mostrar();
  paginas_ = vista.PaginasPreparadas();
}

}  // namespace ui
