#include "platform/ui/rejilla.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

#include "platform/ui/estandar.h"
#include "platform/ui/formulario.h"

namespace ui {

TCeldas::Celda::operator std::string() const { return g_->Cell(c_, r_); }

TCeldas::Celda& TCeldas::Celda::operator=(std::string_view s) {
  g_->SetCell(c_, r_, s);
  return *this;
}

class RejillaWidget : public QWidget {
 public:
  RejillaWidget(TStringGrid* g, QWidget* padre) : QWidget(padre), g_(g) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    g_->Pintar(p, e->rect());
  }

 private:
  TStringGrid* g_;
};

TStringGrid::TStringGrid(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  color_ = clWindow;
  auto* w = new RejillaWidget(this, parent ? parent->Contenedor() : nullptr);
  barraV_ = new QScrollBar(Qt::Vertical, w);
  barraH_ = new QScrollBar(Qt::Horizontal, w);
  barraV_->setFocusPolicy(Qt::NoFocus);
  barraH_->setFocusPolicy(Qt::NoFocus);
  BarraVisible(barraV_);
  BarraVisible(barraH_);
  medidor_ = std::make_unique<TCanvas>(&imagenMedida_);
  Dimensionar();
  Iniciar(w, 320, 120);
  Guardar(QObject::connect(barraV_, &QScrollBar::valueChanged, w, [this](int v) { SetTopRow(v + fixedRows_); }));
  Guardar(QObject::connect(barraH_, &QScrollBar::valueChanged, w, [this](int v) { SetLeftCol(v + fixedCols_); }));
  AjustarBarras();
}

TStringGrid::~TStringGrid() = default;

std::string TStringGrid::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
  return celdas_[static_cast<size_t>(col)][static_cast<size_t>(row)];
}

void TStringGrid::SetCell(int col, int row, std::string_view s) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
  auto& c = celdas_[static_cast<size_t>(col)][static_cast<size_t>(row)];
  if (c == s) return;
  c = std::string(s);
  TRect r = CellRect(col, row);
  if (r.Width() > 0 && widget_) widget_->update(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

std::vector<std::string> TStringGrid::Fila(int row) const {
  std::vector<std::string> v;
  for (int c = 0; c < colCount_; ++c) v.push_back(Cell(c, row));
  return v;
}

std::vector<std::string> TStringGrid::Columna(int col) const {
  std::vector<std::string> v;
  for (int r = 0; r < rowCount_; ++r) v.push_back(Cell(col, r));
  return v;
}

void TStringGrid::LimpiarCeldas() {
  for (auto& c : celdas_)
    for (auto& s : c) s.clear();
  Invalidate();
}

void TStringGrid::Dimensionar() {
  celdas_.resize(static_cast<size_t>(colCount_));
  for (auto& c : celdas_) c.resize(static_cast<size_t>(rowCount_));
  anchos_.resize(static_cast<size_t>(colCount_), defaultColWidth_);
  altos_.resize(static_cast<size_t>(rowCount_), defaultRowHeight_);
  fixedCols_ = std::min(fixedCols_, colCount_ - 1);
  fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
  fixedCols_ = std::max(fixedCols_, 0);
  fixedRows_ = std::max(fixedRows_, 0);
  col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
  row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
  ancla_.X = std::clamp(ancla_.X, fixedCols_, colCount_ - 1);
  ancla_.Y = std::clamp(ancla_.Y, fixedRows_, rowCount_ - 1);
  topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
  leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, colCount_ - 1));
  if (widget_) {
    AjustarBarras();
    widget_->update();
  }
}

void TStringGrid::SetColCount(int n) {
  colCount_ = std::max(n, 1);
  Dimensionar();
}

void TStringGrid::SetRowCount(int n) {
  rowCount_ = std::max(n, 1);
  Dimensionar();
}

void TStringGrid::SetFixedCols(int n) {
  fixedCols_ = std::max(n, 0);
  leftCol_ = std::max(leftCol_, fixedCols_);
  Dimensionar();
}

void TStringGrid::SetFixedRows(int n) {
  fixedRows_ = std::max(n, 0);
  topRow_ = std::max(topRow_, fixedRows_);
  Dimensionar();
}

void TStringGrid::SetDefaultColWidth(int w) {
  defaultColWidth_ = std::max(w, 0);
  std::fill(anchos_.begin(), anchos_.end(), defaultColWidth_);
  Dimensionar();
}

void TStringGrid::SetDefaultRowHeight(int h) {
  defaultRowHeight_ = std::max(h, 0);
  std::fill(altos_.begin(), altos_.end(), defaultRowHeight_);
  Dimensionar();
}

int TStringGrid::ColWidths(int c) const {
  if (c < 0 || c >= colCount_) return defaultColWidth_;
  return anchos_[static_cast<size_t>(c)];
}

void TStringGrid::SetColWidths(int c, int w) {
  if (c < 0 || c >= colCount_) return;
  anchos_[static_cast<size_t>(c)] = std::max(w, 0);
  AjustarBarras();
  Invalidate();
}

int TStringGrid::RowHeights(int r) const {
  if (r < 0 || r >= rowCount_) return defaultRowHeight_;
  return altos_[static_cast<size_t>(r)];
}

void TStringGrid::SetRowHeights(int r, int h) {
  if (r < 0 || r >= rowCount_) return;
  altos_[static_cast<size_t>(r)] = std::max(h, 0);
  AjustarBarras();
  Invalidate();
}

void TStringGrid::SetGridLineWidth(int w) {
  gridLineWidth_ = std::max(w, 0);
  AjustarBarras();
  Invalidate();
}

void TStringGrid::SetFixedColor(TColor c) {
  fixedColor_ = c;
  Invalidate();
}

void TStringGrid::SetOptions(TGridOptions o) {
  options_ = o;
  Invalidate();
}

void TStringGrid::SetScrollBars(TScrollStyle s) {
  scrollBars_ = s;
  AjustarBarras();
}

void TStringGrid::AplicarColor() { Invalidate(); }

int TStringGrid::AreaAncho() const {
  int w = widget_ ? widget_->width() : 0;
  if (barraV_ && !barraV_->isHidden()) w -= barraV_->width();
  return std::max(w, 0);
}

int TStringGrid::AreaAlto() const {
  int h = widget_ ? widget_->height() : 0;
  if (barraH_ && !barraH_->isHidden()) h -= barraH_->height();
  return std::max(h, 0);
}

int TStringGrid::MaxTopRow() const {
  int disponible = AreaAlto();
  for (int r = 0; r < fixedRows_; ++r) disponible -= RowHeights(r) + gridLineWidth_;
  int top = rowCount_ - 1, usado = 0;
  for (int r = rowCount_ - 1; r >= fixedRows_; --r) {
    usado += RowHeights(r) + gridLineWidth_;
    if (usado > disponible) break;
    top = r;
  }
  return std::max(top, fixedRows_);
}

int TStringGrid::MaxLeftCol() const {
  int disponible = AreaAncho();
  for (int c = 0; c < fixedCols_; ++c) disponible -= ColWidths(c) + gridLineWidth_;
  int left = colCount_ - 1, usado = 0;
  for (int c = colCount_ - 1; c >= fixedCols_; --c) {
    usado += ColWidths(c) + gridLineWidth_;
    if (usado > disponible) break;
    left = c;
  }
  return std::max(left, fixedCols_);
}

void TStringGrid::AjustarBarras() {
  if (!widget_ || !barraV_) return;
  int ext = widget_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  bool quiereV = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
  bool quiereH = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
  // The bars show only when the cells do not fit; one bar can make the other needed.
  barraV_->setHidden(true);
  barraH_->setHidden(true);
  bool v = false, h = false;
  for (int paso = 0; paso < 2; ++paso) {
    barraV_->setHidden(!v);
    barraH_->setHidden(!h);
    if (v) barraV_->resize(ext, barraV_->height());
    if (h) barraH_->resize(barraH_->width(), ext);
    v = quiereV && MaxTopRow() > fixedRows_;
    h = quiereH && MaxLeftCol() > fixedCols_;
  }
  barraV_->setHidden(!v);
  barraH_->setHidden(!h);
  int w = widget_->width(), hh = widget_->height();
  barraV_->setGeometry(w - ext, 0, ext, hh - (h ? ext : 0));
  barraH_->setGeometry(0, hh - ext, w - (v ? ext : 0), ext);
  topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
  leftCol_ = std::clamp(leftCol_, fixedCols_, MaxLeftCol());
  QSignalBlocker b1(barraV_), b2(barraH_);
  barraV_->setRange(0, MaxTopRow() - fixedRows_);
  barraV_->setValue(topRow_ - fixedRows_);
  barraH_->setRange(0, MaxLeftCol() - fixedCols_);
  barraH_->setValue(leftCol_ - fixedCols_);
}

void TStringGrid::Redimensionado() {
  AjustarBarras();
  TWinControl::Redimensionado();
}

int TStringGrid::VisibleRowCount() const {
  int disponible = AreaAlto();
  for (int r = 0; r < fixedRows_; ++r) disponible -= RowHeights(r) + gridLineWidth_;
  int n = 0;
  for (int r = topRow_; r < rowCount_; ++r) {
    disponible -= RowHeights(r) + gridLineWidth_;
    if (disponible < 0) break;
    ++n;
  }
  return n;
}

int TStringGrid::VisibleColCount() const {
  int disponible = AreaAncho();
  for (int c = 0; c < fixedCols_; ++c) disponible -= ColWidths(c) + gridLineWidth_;
  int n = 0;
  for (int c = leftCol_; c < colCount_; ++c) {
    disponible -= ColWidths(c) + gridLineWidth_;
    if (disponible < 0) break;
    ++n;
  }
  return n;
}

void TStringGrid::ColocarEditor(TWinControl* editor, int masAlto, int masAncho, bool enfocar) const {
  const TRect celda = CellRect(col_, row_);
  editor->SetBounds(Left() + celda.Left + gridLineWidth_, Top() + celda.Top + gridLineWidth_,
                    celda.Width() + masAncho, celda.Height() + masAlto);
  editor->SetText(Cell(col_, row_));
  if (!enfocar) return;
  editor->Show();
  editor->BringToFront();
  editor->SetFocus();
  if (auto* e = dynamic_cast<TEdit*>(editor)) e->SelectAll();
}

TRect TStringGrid::CellRect(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
  if (col >= fixedCols_ && col < leftCol_) return {};
  if (row >= fixedRows_ && row < topRow_) return {};
  int x = 0;
  for (int c = 0; c < std::min(col, fixedCols_); ++c) x += ColWidths(c) + gridLineWidth_;
  if (col >= fixedCols_)
    for (int c = leftCol_; c < col; ++c) x += ColWidths(c) + gridLineWidth_;
  int y = 0;
  for (int r = 0; r < std::min(row, fixedRows_); ++r) y += RowHeights(r) + gridLineWidth_;
  if (row >= fixedRows_)
    for (int r = topRow_; r < row; ++r) y += RowHeights(r) + gridLineWidth_;
  if (x >= AreaAncho() || y >= AreaAlto()) return {};
  return Bounds(x, y, ColWidths(col), RowHeights(row));
}

bool TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = row = -1;
  if (x < 0 || y < 0 || x >= AreaAncho() || y >= AreaAlto()) return false;
  auto buscar = [this](int p, int fijas, int primera, int n, bool columnas) {
    int pos = 0;
    for (int i = 0; i < n; ++i) {
      if (i >= fijas && i < primera) continue;
      int tam = (columnas ? ColWidths(i) : RowHeights(i)) + gridLineWidth_;
      if (p < pos + tam) return i;
      pos += tam;
    }
    return -1;
  };
  col = buscar(x, fixedCols_, leftCol_, colCount_, true);
  row = buscar(y, fixedRows_, topRow_, rowCount_, false);
  return col >= 0 && row >= 0;
}

TCanvas* TStringGrid::Canvas() const {
  if (lienzo_) return lienzo_;
  medidor_->Font->Assign(font_);
  return medidor_.get();
}

TGridRect TStringGrid::Selection() const {
  TGridRect s{std::min(ancla_.X, col_), std::min(ancla_.Y, row_), std::max(ancla_.X, col_), std::max(ancla_.Y, row_)};
  if (options_.Contains(goRowSelect)) {
    s.Left = fixedCols_;
    s.Right = colCount_ - 1;
  }
  return s;
}

void TStringGrid::SetSelection(const TGridRect& s) {
  ancla_ = {std::clamp(s.Left, fixedCols_, colCount_ - 1), std::clamp(s.Top, fixedRows_, rowCount_ - 1)};
  col_ = std::clamp(s.Right, fixedCols_, colCount_ - 1);
  row_ = std::clamp(s.Bottom, fixedRows_, rowCount_ - 1);
  if (!options_.Contains(goRangeSelect)) ancla_ = {col_, row_};
  Invalidate();
}

bool TStringGrid::EnSeleccion(int c, int r) const {
  TGridRect s = Selection();
  return c >= s.Left && c <= s.Right && r >= s.Top && r <= s.Bottom;
}

TGridDrawState TStringGrid::Estado(int c, int r) const {
  TGridDrawState e;
  if (c < fixedCols_ || r < fixedRows_) {
    e << gdFixed;
    return e;
  }
  bool foco = Focused() && c == col_ && r == row_;
  if (foco) e << gdFocused;
  if (EnSeleccion(c, r) &&
      (!foco || options_.Contains(goRowSelect) || options_.Contains(goDrawFocusSelected)))
    e << gdSelected;
  return e;
}

void TStringGrid::SetCol(int c) {
  if (c != col_) FocusCell(c, row_);
}

void TStringGrid::SetRow(int r) {
  if (r != row_) FocusCell(col_, r);
}

void TStringGrid::FocusCell(int col, int row) {
  if (col >= fixedCols_ && row >= fixedRows_ && col < colCount_ && row < rowCount_) {
    bool permitir = true;
    if (OnSelectCell) OnSelectCell(this, col, row, permitir);
    if (permitir) {
      col_ = col;
      row_ = row;
      ancla_ = {col, row};
      HacerVisible(col, row);
      Invalidate();
    }
  }
  Click();
}

void TStringGrid::HacerVisible(int c, int r) {
  int antesTop = topRow_, antesLeft = leftCol_;
  auto filaCabe = [this](int fila) {
    int y = 0;
    for (int i = 0; i < fixedRows_; ++i) y += RowHeights(i) + gridLineWidth_;
    for (int i = topRow_; i < fila; ++i) y += RowHeights(i) + gridLineWidth_;
    return y + RowHeights(fila) <= AreaAlto();
  };
  auto columnaCabe = [this](int col) {
    int x = 0;
    for (int i = 0; i < fixedCols_; ++i) x += ColWidths(i) + gridLineWidth_;
    for (int i = leftCol_; i < col; ++i) x += ColWidths(i) + gridLineWidth_;
    return x + ColWidths(col) <= AreaAncho();
  };
  if (r >= fixedRows_) {
    if (r < topRow_) topRow_ = r;
    while (topRow_ < r && topRow_ < MaxTopRow() && !filaCabe(r)) ++topRow_;
  }
  if (c >= fixedCols_ && !options_.Contains(goRowSelect)) {
    if (c < leftCol_) leftCol_ = c;
    while (leftCol_ < c && leftCol_ < MaxLeftCol() && !columnaCabe(c)) ++leftCol_;
  }
  if (topRow_ != antesTop || leftCol_ != antesLeft) {
    AjustarBarras();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  }
}

void TStringGrid::SetTopRow(int r) {
  r = std::clamp(r, fixedRows_, MaxTopRow());
  if (r == topRow_) return;
  topRow_ = r;
  AjustarBarras();
  Invalidate();
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TStringGrid::SetLeftCol(int c) {
  c = std::clamp(c, fixedCols_, MaxLeftCol());
  if (c == leftCol_) return;
  leftCol_ = c;
  AjustarBarras();
  Invalidate();
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TStringGrid::PintarUna(QPainter& p, int c, int r, const TRect& rect) {
  TGridDrawState estado = Estado(c, r);
  TCanvas lienzo(&p);
  lienzo.Font->Assign(font_);
  if (estado.Contains(gdFixed)) {
    lienzo.Brush->SetColor(fixedColor_);
  } else if (estado.Contains(gdSelected)) {
    lienzo.Brush->SetColor(clHighlight);
    lienzo.Font->SetColor(clHighlightText);
  } else {
    lienzo.Brush->SetColor(color_);
  }
  if (!enabled_) lienzo.Font->SetColor(clGrayText);
  lienzo_ = &lienzo;
  if (defaultDrawing_ || !OnDrawCell) lienzo.TextRect(rect, rect.Left + 2, rect.Top + 2, Cell(c, r));
  if (OnDrawCell) OnDrawCell(this, c, r, rect, estado);
  lienzo_ = nullptr;
  if (estado.Contains(gdFocused) && !options_.Contains(goRowSelect)) {
    p.save();
    QPen pen(QColor(0, 0, 0));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1);
    p.restore();
  }
}

void TStringGrid::Pintar(QPainter& p, const QRect& zona) {
  QRect area(0, 0, AreaAncho(), AreaAlto());
  p.fillRect(zona.intersected(area), AQColor(color_));
  p.setClipRect(area);
  QColor linea(192, 192, 192), lineaFija(128, 128, 128);
  std::vector<int> filas, columnas;
  for (int r = 0; r < rowCount_; ++r)
    if (r < fixedRows_ || r >= topRow_) filas.push_back(r);
  for (int c = 0; c < colCount_; ++c)
    if (c < fixedCols_ || c >= leftCol_) columnas.push_back(c);
  for (int r : filas) {
    bool fueraFila = false;
    for (int c : columnas) {
      TRect rect = CellRect(c, r);
      if (rect.Width() <= 0 && rect.Height() <= 0) {
        if (CellRect(columnas.front(), r).Height() <= 0) fueraFila = true;
        break;
      }
      QRect q(rect.Left, rect.Top, rect.Width() + gridLineWidth_, rect.Height() + gridLineWidth_);
      if (!q.intersects(zona)) continue;
      PintarUna(p, c, r, rect);
      if (gridLineWidth_ > 0) {
        QColor l = (c < fixedCols_ || r < fixedRows_) ? lineaFija : linea;
        p.fillRect(QRect(rect.Right, rect.Top, gridLineWidth_, rect.Height() + gridLineWidth_), l);
        p.fillRect(QRect(rect.Left, rect.Bottom, rect.Width() + gridLineWidth_, gridLineWidth_), l);
      }
    }
    if (fueraFila) break;
  }
}

QImage TStringGrid::PintarCelda(int col, int row) {
  TRect r = CellRect(col, row);
  if (r.Width() <= 0) r = Bounds(0, 0, ColWidths(col), RowHeights(row));
  QImage img(std::max(r.Width(), 1), std::max(r.Height(), 1), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.translate(-r.Left, -r.Top);
  PintarUna(p, col, row, r);
  return img;
}

bool TStringGrid::Evento(QObject* o, QEvent* e) {
  if (o == widget_) {
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton) {
          int c, r;
          QPoint pt = m->position().toPoint();
          if (CanFocus()) SetFocus();
          if (MouseToCell(pt.x(), pt.y(), c, r) && c >= fixedCols_ && r >= fixedRows_) FocusCell(c, r);
        }
        break;
      }
      case QEvent::KeyPress: {
        if (TWinControl::Evento(o, e)) return true;
        auto* k = static_cast<QKeyEvent*>(e);
        int c = col_, r = row_;
        switch (k->key()) {
          case Qt::Key_Up: r = std::max(row_ - 1, fixedRows_); break;
          case Qt::Key_Down: r = std::min(row_ + 1, rowCount_ - 1); break;
          case Qt::Key_Left: c = std::max(col_ - 1, fixedCols_); break;
          case Qt::Key_Right: c = std::min(col_ + 1, colCount_ - 1); break;
          default: return false;
        }
        if (c != col_ || r != row_) FocusCell(c, r);
        return true;
      }
      case QEvent::Wheel: {
        // The grid's rows scroll while they can; a grid with nothing more to
        // scroll that way leaves the wheel to the page it lies on.
        auto* w = static_cast<QWheelEvent*>(e);
        const int antes = topRow_;
        if (w->angleDelta().y() != 0) SetTopRow(topRow_ + (w->angleDelta().y() < 0 ? 3 : -3));
        if (topRow_ != antes) return true;
        PasarRueda(widget_, w);
        return true;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut: Invalidate(); break;
      default: break;
    }
  }
  return TWinControl::Evento(o, e);
}

}  // namespace ui
