#pragma once
// The string grid: cells as texts (Cells[col][row]), fixed rows and columns,
// column widths and row heights, a current cell and a selection, cells drawn
// by the grid and then by the owner's OnDrawCell, and the cell rectangles
// that floating editors are placed over.
//
// Events as the class library raises them: moving to a cell (a click, an
// arrow key, or Col/Row set by code to another cell) runs OnSelectCell, which
// may refuse the move, and then OnClick, also when the cell is the current
// one or the move was refused. Selection set by code runs nothing.

#include <QImage>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/controles.h"
#include "platform/ui/strings.h"

class QPainter;
class QScrollBar;

namespace ui {

struct TGridCoord {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

enum class TGridOption { goRowSelect, goDrawFocusSelected, goRangeSelect };
using TGridOptions = TSet<TGridOption>;
using enum TGridOption;

using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

class TStringGrid;

// Cells[col][row] reads and writes one cell's text.
class TCeldas {
 public:
  class Celda {
   public:
    Celda(TStringGrid* g, int c, int r) : g_(g), c_(c), r_(r) {}
    operator std::string() const;
    Celda& operator=(std::string_view s);
    Celda& operator=(const Celda& otra) { return *this = std::string_view(std::string(otra)); }
    std::string str() const { return *this; }
    friend bool operator==(const Celda& a, std::string_view b) { return std::string(a) == b; }

   private:
    TStringGrid* g_;
    int c_, r_;
  };
  class Columna {
   public:
    Columna(TStringGrid* g, int c) : g_(g), c_(c) {}
    Celda operator[](int r) const { return Celda(g_, c_, r); }

   private:
    TStringGrid* g_;
    int c_;
  };
  explicit TCeldas(TStringGrid* g) : g_(g) {}
  Columna operator[](int c) const { return Columna(g_, c); }

 private:
  TStringGrid* g_;
};

class TStringGrid : public TWinControl {
 public:
  explicit TStringGrid(TWinControl* parent, std::string name = {});
  ~TStringGrid() override;

  // Cells[col][row]; a cell outside the grid reads "" and ignores writes.
  const TCeldas Cells{this};
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, std::string_view s);
  // The texts of a row or a column (copies).
  std::vector<std::string> Fila(int row) const;
  std::vector<std::string> Columna(int col) const;
  // Empties every cell.
  void LimpiarCeldas();

  int ColCount() const { return colCount_; }
  void SetColCount(int n);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int n);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int n);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int n);
  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int w);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int h);
  int ColWidths(int c) const;
  void SetColWidths(int c, int w);
  int RowHeights(int r) const;
  void SetRowHeights(int r, int h);
  int GridLineWidth() const { return gridLineWidth_; }
  void SetGridLineWidth(int w);
  TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor c);
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions o);
  bool DefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool d) { defaultDrawing_ = d; }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle s);

  // The current cell. Setting another cell moves as the user does (OnSelectCell, OnClick).
  int Col() const { return col_; }
  void SetCol(int c);
  int Row() const { return row_; }
  void SetRow(int r);
  TGridRect Selection() const;
  // Sets the selection and current cell (its bottom-right) without events.
  void SetSelection(const TGridRect& s);
  int TopRow() const { return topRow_; }
  void SetTopRow(int r);
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int c);
  int VisibleRowCount() const;
  int VisibleColCount() const;

  // The cell's rectangle in the grid, or an empty one when it is not in view.
  TRect CellRect(int col, int row) const;
  // Lays a floating editor (a control of the grid's parent) over the current
  // cell, inside its grid line and `masAlto`/`masAncho` pixels larger, with
  // the cell's text. With `enfocar` the editor is shown in front and takes
  // the keyboard, its text selected: what the user types next goes into it,
  // since the grid itself takes no typing.
  void ColocarEditor(TWinControl* editor, int masAlto, int masAncho, bool enfocar) const;
  // The cell under a point of the grid; false outside every cell.
  bool MouseToCell(int x, int y, int& col, int& row) const;
  // The canvas of the cell being drawn (inside OnDrawCell); elsewhere a
  // canvas that only measures text.
  TCanvas* Canvas() const;

  // A user's move to a cell (mouse or keyboard): OnSelectCell, the move when
  // allowed, then OnClick.
  void FocusCell(int col, int row);

  // The picture of one cell as the grid paints it (tests look at colours).
  QImage PintarCelda(int col, int row);

  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TNotifyEvent OnTopLeftChanged;

 protected:
  bool ClicPorRaton() const override { return false; }
  bool Evento(QObject* o, QEvent* e) override;
  void Redimensionado() override;
  void AplicarColor() override;

 private:
  friend class RejillaWidget;
  void Pintar(QPainter& p, const QRect& zona);
  void PintarUna(QPainter& p, int c, int r, const TRect& rect);
  TGridDrawState Estado(int c, int r) const;
  bool EnSeleccion(int c, int r) const;
  void Dimensionar();
  void AjustarBarras();
  void HacerVisible(int c, int r);
  int MaxTopRow() const;
  int MaxLeftCol() const;
  int AreaAncho() const;
  int AreaAlto() const;

  std::vector<std::vector<std::string>> celdas_;  // [col][row]
  std::vector<int> anchos_, altos_;
  int colCount_ = 5, rowCount_ = 5;
  int fixedCols_ = 1, fixedRows_ = 1;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24;
  int gridLineWidth_ = 1;
  TColor fixedColor_ = clBtnFace;
  TGridOptions options_;
  bool defaultDrawing_ = true;
  TScrollStyle scrollBars_ = ssBoth;
  int col_ = 1, row_ = 1;
  TGridCoord ancla_{1, 1};
  int topRow_ = 1, leftCol_ = 1;
  QWidget* vista_ = nullptr;
  QScrollBar* barraV_ = nullptr;
  QScrollBar* barraH_ = nullptr;
  TCanvas* lienzo_ = nullptr;
  QImage imagenMedida_{1, 1, QImage::Format_RGB32};
  std::unique_ptr<TCanvas> medidor_;
};

}  // namespace ui
