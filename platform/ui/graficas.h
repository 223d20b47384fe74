#pragma once
// Charts: TChart with its titles, legend and axes, the series kinds the
// windows draw (line, fast line, point, area, bar, pie, surface) and the
// chart print preview.
//
// The kit keeps what a chart holds (series, points, texts, axis settings);
// that is what the windows set and the tests read. The Qt view (Qt Charts,
// and Qt DataVisualization for a surface) is rebuilt from it when it is
// drawn, so filling 8760 points one by one costs no drawing.
//
//   Chart8->Title->Text->Clear();
//   Chart8->Title->Text->Add("Anual");
//   Chart8->LeftAxis->Title->SetCaption("Temperatura (ºC)");
//   Chart8->LeftAxis->SetMinMax(-1.3, 27.3);        // fixed axis
//   ui::TChartSeries* s = Chart8->Series(0);
//   s->Clear();
//   s->AddXY(h, v, "", ui::clRed);                   // x, y, label, colour
//   Chart8->Series(1)->SetActive(false);             // not drawn, no legend entry
//   Chart8->CopyToClipboardBitmap();
//   ChartPreviewer1->SetChart(Chart8); ChartPreviewer1->Execute();
//   // Chart8MouseMove(Sender, Shift, X, Y): Series14->XScreenToValue(X)
//
// A point whose x, y or z is not a finite number is refused (AddXY returns
// -1) and never drawn. Texts are UTF-8. Colours are the kit's TColor;
// clTeeColor means "none of its own": a point then takes its series'
// colour, a pie slice the palette's.

#include <QImage>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/controles.h"
#include "platform/ui/strings.h"

class Q3DSurface;
class QAbstractSeries;
class QChart;
class QChartView;
class QGraphicsItem;

namespace ui {

class TChart;

inline constexpr TColor clTeeColor = clDefault;

// The chart palette: series without a colour of their own and pie slices
// take its colours in turn.
TColor ColorPaleta(int i);

// A number written by a value format as the class library's FormatFloat
// does, with the decimal comma and the thousands point: "0", "#",
// "#,##0.##", "#,#", "##0.## %". '0' is a digit always written, '#' a digit
// written only when it is significant, the first '.' the decimal separator,
// a ',' in the integer part asks for thousands groups, anything else is
// copied. FormatFloat("#,##0.##", 1234.567) == "1.234,57";
// FormatFloat("#", 0) == "". A value that is not finite gives "".
std::string FormatFloat(std::string_view formato, double valor);

// Whether 3D views can be drawn: decided once per process. The platform
// "offscreen" (or "minimal") has none; elsewhere one OpenGL context is tried.
bool HayAceleracionGrafica();

// The text a 3D chart shows instead of its view when there is no OpenGL.
inline constexpr std::string_view kAviso3D = "Gráfica 3D no disponible sin aceleración gráfica";

enum class TLegendAlignment { laLeft, laRight, laTop, laBottom };
using enum TLegendAlignment;
enum class TSeriesMarksStyle { smsValue, smsPercent, smsLabel };
using enum TSeriesMarksStyle;
enum class TChartListOrder { loNone, loAscending, loDescending };
using enum TChartListOrder;
enum class TVertAxis { aLeftAxis, aRightAxis };
using enum TVertAxis;
enum class TSeriesPointerStyle { psRectangle, psCircle, psTriangle, psDiamond };
using enum TSeriesPointerStyle;

// A caption that can be hidden (axis titles, the legend's title).
class TChartCaption {
 public:
  explicit TChartCaption(TChart* c) : chart_(c) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view c);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);

 private:
  TChart* chart_;
  std::string caption_;
  bool visible_ = true;
};

// Title, SubTitle and Foot: a list of text lines.
class TChartTitle {
 public:
  explicit TChartTitle(TChart* c);
  TStrings* const Text = &lineas_;
  TFont* const Font = &font_;
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // The lines joined by line feeds ("" when hidden or empty).
  std::string Mostrado() const;

 private:
  TChart* chart_;
  TStringList lineas_;
  TFont font_;
  bool visible_ = true;
};

class TChartLegend {
 public:
  explicit TChartLegend(TChart* c) : chart_(c), titulo_(c) {}
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  TLegendAlignment Alignment() const { return alignment_; }
  void SetAlignment(TLegendAlignment a);
  // Shown before the entries when its caption is not empty.
  TChartCaption* const Title = &titulo_;

 private:
  TChart* chart_;
  TChartCaption titulo_;
  bool visible_ = true;
  TLegendAlignment alignment_ = laRight;
};

// An axis. Each end is automatic (it follows the active series drawn on the
// axis) until a minimum or maximum is set; SetAutomatic(true) frees both.
// Fixed ends given the wrong way round are drawn swapped; equal ends are
// drawn one unit apart.
class TChartAxis {
 public:
  TChartAxis(TChart* c, bool horizontal);
  TChartCaption* const Title = &titulo_;
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Automatic() const { return autoMin_ && autoMax_; }
  void SetAutomatic(bool a);
  bool AutomaticMinimum() const { return autoMin_; }
  bool AutomaticMaximum() const { return autoMax_; }
  void SetAutomaticMinimum(bool a);
  void SetAutomaticMaximum(bool a);
  double Minimum() const { return min_; }
  double Maximum() const { return max_; }
  // Fixes that end; a value that is not finite is ignored.
  void SetMinimum(double v);
  void SetMaximum(double v);
  void SetMinMax(double minimo, double maximo);
  // Label format (FormatFloat) and the step between labels (0: chosen by
  // the chart; a step is widened to a multiple of itself when the labels
  // would not fit).
  const std::string& AxisValuesFormat() const { return formato_; }
  void SetAxisValuesFormat(std::string_view f);
  double Increment() const { return incremento_; }
  void SetIncrement(double i);

  // The range drawn: the fixed ends, or the ends that the active series on
  // this axis reach (0 to 0 when there are none).
  double MinimoMostrado() const { return Extremo(false); }
  double MaximoMostrado() const { return Extremo(true); }
  // Pixel of a value and value of a pixel, in the chart's coordinates
  // (x for the horizontal axes, y for the vertical ones).
  int CalcPosValue(double valor) const;
  double CalcPosPoint(int pixel) const;

 private:
  friend class TChart;
  double Extremo(bool maximo) const;
  QAbstractSeries* SerieDelEje() const;
  TChart* chart_;
  TChartCaption titulo_;
  bool horizontal_;
  bool visible_ = true;
  bool autoMin_ = true, autoMax_ = true;
  double min_ = 0, max_ = 0;
  std::string formato_ = "#,##0.###";
  double incremento_ = 0;
};

// The background gradient of the chart (off: the chart's colour).
class TChartGradient {
 public:
  explicit TChartGradient(TChart* c) : chart_(c) {}
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  TColor StartColor() const { return inicio_; }
  void SetStartColor(TColor c);
  TColor EndColor() const { return fin_; }
  void SetEndColor(TColor c);

 private:
  TChart* chart_;
  bool visible_ = false;
  TColor inicio_ = clWhite, fin_ = clWhite;
};

class TSeriesMarks {
 public:
  explicit TSeriesMarks(TChart* c) : chart_(c) {}
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  TSeriesMarksStyle Style() const { return style_; }
  void SetStyle(TSeriesMarksStyle s);

 private:
  friend class TPieSeries;
  TChart* chart_;
  bool visible_ = false;
  TSeriesMarksStyle style_ = smsValue;
};

class TSeriesPointer {
 public:
  explicit TSeriesPointer(TChart* c) : chart_(c) {}
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  int HorizSize() const { return horiz_; }
  int VertSize() const { return vert_; }
  void SetHorizSize(int s);
  void SetVertSize(int s);
  TSeriesPointerStyle Style() const { return style_; }
  void SetStyle(TSeriesPointerStyle s);

 private:
  friend class TPointSeries;
  TChart* chart_;
  bool visible_ = false;
  int horiz_ = 4, vert_ = 4;
  TSeriesPointerStyle style_ = psRectangle;
};

struct TPuntoGrafica {
  double X = 0, Y = 0, Z = 0;
  std::string Label;
  TColor Color = clTeeColor;
};

enum class TTipoSerie { Linea, LineaRapida, Puntos, Area, Barras, Tarta, Superficie };

// What every series kind has. A series belongs to its chart, which deletes it.
class TChartSeries : public TComponent {
 public:
  ~TChartSeries() override;
  TTipoSerie Tipo() const { return tipo_; }
  TChart* ParentChart() const { return chart_; }

  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view t);
  // The series colour: its own, or the palette's colour of its place.
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  // An inactive series keeps its points but is not drawn and has no legend entry.
  bool Active() const { return active_; }
  void SetActive(bool a);
  // A series with an empty title has no legend entry either.
  bool ShowInLegend() const { return showInLegend_; }
  void SetShowInLegend(bool s);
  // Format of the values in marks (FormatFloat).
  const std::string& ValueFormat() const { return valueFormat_; }
  void SetValueFormat(std::string_view f);
  TSeriesMarks* const Marks = &marks_;
  // With loAscending (loDescending) a point is inserted after the points of
  // smaller (greater) or equal x.
  TChartListOrder XOrder() const { return xOrder_; }
  void SetXOrder(TChartListOrder o);
  TVertAxis VertAxis() const { return vertAxis_; }
  void SetVertAxis(TVertAxis a);
  TChartAxis* GetVertAxis() const;
  TChartAxis* GetHorizAxis() const;

  void Clear();
  // Adds a point; returns its index, or -1 when x or y is not finite.
  int AddXY(double x, double y, std::string_view label = {}, TColor color = clTeeColor);
  // Adds a point at x = the number of points.
  int Add(double y, std::string_view label = {}, TColor color = clTeeColor);
  void Delete(int i);
  int Count() const { return static_cast<int>(puntos_.size()); }
  double XValue(int i) const { return Punto(i).X; }
  double YValue(int i) const { return Punto(i).Y; }
  const std::string& Labels(int i) const { return Punto(i).Label; }
  // The point's own colour (clTeeColor when it has none).
  TColor ValueColor(int i) const { return Punto(i).Color; }
  const std::vector<TPuntoGrafica>& Puntos() const { return puntos_; }
  // The colour the point is drawn in.
  virtual TColor ColorDibujo(int i) const;
  // The text of the point's mark in the marks' style.
  std::string TextoMarca(int i) const;
  // The smallest and largest x and y of the points (0 when there are none).
  double MinXValue() const;
  double MaxXValue() const;
  double MinYValue() const;
  double MaxYValue() const;

  // Pixel (chart coordinates, as the mouse events give them) to the value
  // on the series' axes, and back.
  double XScreenToValue(int x) const;
  double YScreenToValue(int y) const;
  int CalcXPosValue(double x) const;
  int CalcYPosValue(double y) const;

 protected:
  TChartSeries(TChart* chart, std::string name, TTipoSerie tipo);
  const TPuntoGrafica& Punto(int i) const;
  int Insertar(TPuntoGrafica p);
  void Cambio();
  virtual bool Admite(const TPuntoGrafica& p) const;

  TChart* chart_;
  TTipoSerie tipo_;
  std::vector<TPuntoGrafica> puntos_;
  TSeriesMarks marks_;

 private:
  friend class TChart;
  std::string title_;
  TColor color_;
  bool active_ = true;
  bool showInLegend_ = true;
  std::string valueFormat_ = "#,##0.###";
  TChartListOrder xOrder_ = loNone;
  TVertAxis vertAxis_ = aLeftAxis;
};

// Line-like series: a pen (style and width; its colour is the series') and
// a pointer at each point.
class TCustomSeries : public TChartSeries {
 public:
  TPen* const Pen = &pen_;
  TSeriesPointer* const Pointer = &pointer_;

 protected:
  TCustomSeries(TChart* chart, std::string name, TTipoSerie tipo);
  TPen pen_;
  TSeriesPointer pointer_;
};

// A line; each segment takes the colour of the point it ends at.
class TLineSeries : public TCustomSeries {
 public:
  explicit TLineSeries(TChart* chart, std::string name = {});
};

class TFastLineSeries : public TCustomSeries {
 public:
  explicit TFastLineSeries(TChart* chart, std::string name = {});
};

// Points without a line. With the pointer hidden and the marks visible it
// draws the marks alone (labels at points).
class TPointSeries : public TCustomSeries {
 public:
  explicit TPointSeries(TChart* chart, std::string name = {});
};

// The area between the line and the bottom of the chart, filled in the series colour.
class TAreaSeries : public TCustomSeries {
 public:
  explicit TAreaSeries(TChart* chart, std::string name = {});
};

// One bar per point, in the point's colour. The bars stand in categories,
// one per distinct x of the chart's active bar series; bar series of one
// chart stand side by side; a category is labelled by its points' label.
class TBarSeries : public TChartSeries {
 public:
  explicit TBarSeries(TChart* chart, std::string name = {});
  int BarWidthPercent() const { return anchoBarra_; }
  void SetBarWidthPercent(int p);

 private:
  int anchoBarra_ = 70;
};

// Slices in the order they were added; marks show percentages of the whole
// (PercentFormat); the legend lists the slices' labels.
class TPieSeries : public TChartSeries {
 public:
  explicit TPieSeries(TChart* chart, std::string name = {});
  const std::string& PercentFormat() const { return percentFormat_; }
  void SetPercentFormat(std::string_view f);
  // Share of slice i in percent of the sum of the absolute values (0 when that sum is 0).
  double Percent(int i) const;
  TColor ColorDibujo(int i) const override;

 private:
  std::string percentFormat_ = "##0.## %";
};

// A surface over an x by z grid with heights y (days by hours of the day);
// the 3D view turns with the mouse. A grid cell without a point is drawn at 0.
class TSurfaceSeries : public TChartSeries {
 public:
  explicit TSurfaceSeries(TChart* chart, std::string name = {});
  int AddXYZ(double x, double y, double z, std::string_view label = {}, TColor color = clTeeColor);
  double ZValue(int i) const { return Punto(i).Z; }

 protected:
  bool Admite(const TPuntoGrafica& p) const override;
};

class TChart : public TWinControl {
 public:
  explicit TChart(TWinControl* parent, std::string name = {});
  ~TChart() override;

  TChartTitle* const Title = &title_;
  TChartTitle* const SubTitle = &subTitle_;
  TChartTitle* const Foot = &foot_;
  TChartLegend* const Legend = &legend_;
  TChartAxis* const LeftAxis = &leftAxis_;
  TChartAxis* const RightAxis = &rightAxis_;
  TChartAxis* const BottomAxis = &bottomAxis_;
  TChartAxis* const DepthAxis = &depthAxis_;
  TChartGradient* const Gradient = &gradient_;

  bool View3D() const { return view3D_; }
  void SetView3D(bool v);
  // Zooming with the mouse (a rectangle dragged on the chart); it changes
  // only what is seen, until the next drawing.
  bool AllowZoom() const { return zoom_; }
  void SetAllowZoom(bool z);
  // Extra room left of the left axis, in pixels (for buttons placed there).
  int MarginLeft() const { return margenIzquierdo_; }
  void SetMarginLeft(int pixeles);

  int SeriesCount() const { return static_cast<int>(series_.size()); }
  TChartSeries* Series(int i) const;

  // The chart drawn into a picture of its size (the 3D view's own rendering,
  // or the placeholder's picture when there is none).
  QImage Imagen();
  // Puts Imagen() on the kit's clipboard.
  void CopyToClipboardBitmap();

  // The texts of the legend as drawn, in order (empty when it is hidden).
  std::vector<std::string> EntradasLeyenda() const;
  // True when the chart holds a surface series: it is drawn as a 3D view.
  bool Es3D() const;
  // The placeholder text shown instead of the 3D view ("" when none is shown).
  std::string Aviso() const;
  // True when the chart is drawn as a 3D view (a surface chart with OpenGL).
  bool Vista3D() const;

  // The Qt chart, rebuilt from the kit's data and laid out at the chart's size.
  QChart* VistaQt();
  // The series' marks as written, in the chart's pixels: a bar's mark wider
  // than its bar runs up the bar instead of over its neighbours.
  struct MarcaDibujada {
    std::string texto;
    TRect caja;
    bool vertical;
  };
  std::vector<MarcaDibujada> MarcasDibujadas();
  // Called by the parts of the chart after every change.
  void Cambio();

 protected:
  void AplicarColor() override;
  void Redimensionado() override;

 private:
  friend class TChartSeries;
  friend class TChartAxis;
  class Vista;
  void Quitar(TChartSeries* s);
  int IndiceDe(const TChartSeries* s) const;
  void Anadir(TChartSeries* s);
  void Construir();
  void Construir2D();
  void Construir3D();
  void Disponer();
  void PedirConstruccion();
  bool EnEje(const TChartSeries* s, const TChartAxis* a) const;

  TChartTitle title_{this}, subTitle_{this}, foot_{this};
  TChartLegend legend_{this};
  TChartAxis leftAxis_{this, false}, rightAxis_{this, false}, bottomAxis_{this, true}, depthAxis_{this, true};
  TChartGradient gradient_{this};
  bool view3D_ = false;
  bool zoom_ = true;
  int margenIzquierdo_ = 0;
  std::vector<TChartSeries*> series_;
  int creadas_ = 0;

  QChartView* vista_ = nullptr;
  QWidget* aviso_ = nullptr;
  QWidget* contenedor3D_ = nullptr;
  Q3DSurface* superficie_ = nullptr;
  QGraphicsItem* marcas_ = nullptr;
  bool sucio_ = true;
  bool pedido_ = false;
  bool construyendo_ = false;
};

// The print preview of a chart: Execute hands the chart's picture to the
// kit's print preview (one page, scaled). One previewer serves every
// preview button of a window.
class TChartPreviewer : public TComponent {
 public:
  explicit TChartPreviewer(TComponent* owner, std::string name = {});
  TChart* Chart() const { return chart_; }
  void SetChart(TChart* c) { chart_ = c; }
  // Nothing happens without a chart.
  void Execute();
  // Pages prepared by the last Execute.
  int PaginasPreparadas() const { return paginas_; }

 private:
  TChart* chart_ = nullptr;
  int paginas_ = 0;
};

}  // namespace ui
