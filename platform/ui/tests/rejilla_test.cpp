// The string grid: cells, sizes, cell rectangles for floating editors,
// moving between cells, and owner drawing.

#include <gtest/gtest.h>

#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"
#include "platform/ui/tests/registro.h"

namespace ui {
namespace {

using prueba::Registro;
using V = std::vector<std::string>;

class Rejilla : public prueba::PruebaVentanas {
 protected:
  Rejilla() {
    g = Crear<TStringGrid>(&form, "SGMensual_Cale", 10, 20, 600, 300);
    g->SetColCount(15);
    g->SetRowCount(6);
    g->SetDefaultRowHeight(24);
  }
  TForm form{"TResultadosT"};
  TStringGrid* g;
  Registro reg;
};

TEST_F(Rejilla, CeldasComoTextos) {
  g->Cells[0][1] = "Calefacción";
  g->Cells[13][0] = "ANUAL";
  std::string leido = g->Cells[0][1];
  EXPECT_EQ(leido, "Calefacción");
  EXPECT_TRUE(g->Cells[13][0] == "ANUAL");
  EXPECT_EQ(g->Cell(13, 0), "ANUAL");
  g->Cells[20][1] = "fuera";  // outside the grid: ignored, reads ""
  EXPECT_EQ(g->Cell(20, 1), "");
  EXPECT_EQ(g->Cell(-1, 0), "");
  g->Cells[1][1] = g->Cells[0][1];
  EXPECT_EQ(g->Cell(1, 1), "Calefacción");
}

TEST_F(Rejilla, CambiarDimensionesConservaLasCeldas) {
  g->Cells[2][3] = "x";
  g->SetRowCount(3);
  EXPECT_EQ(g->RowCount(), 3);
  g->SetRowCount(6);
  EXPECT_EQ(g->Cell(2, 3), "");  // rows removed lose their texts
  g->Cells[14][5] = "y";
  g->SetColCount(20);
  EXPECT_EQ(g->Cell(14, 5), "y");
  g->SetRowCount(1);  // the fixed rows shrink with the grid
  EXPECT_EQ(g->FixedRows(), 0);
}

TEST_F(Rejilla, AnchosAltosYRectangulosDeCelda) {
  g->SetColWidths(0, 100);
  g->SetRowHeights(1, 30);
  // Cell rectangles add the grid line after each cell.
  EXPECT_EQ(g->CellRect(0, 0), Bounds(0, 0, 100, 24));
  EXPECT_EQ(g->CellRect(1, 0), Bounds(101, 0, 64, 24));
  EXPECT_EQ(g->CellRect(2, 2), Bounds(101 + 65, 25 + 31, 64, 24));
  EXPECT_EQ(g->CellRect(14, 1), TRect{}) << "a column out of view has an empty rectangle";
  g->SetDefaultColWidth(80);  // drops the widths set one by one
  EXPECT_EQ(g->ColWidths(0), 80);
  int c, r;
  ASSERT_TRUE(g->MouseToCell(81 + 10, 25 + 5, c, r));
  EXPECT_EQ(c, 1);
  EXPECT_EQ(r, 1);
}

TEST_F(Rejilla, EditorFlotanteSobreLaCelda) {
  // An editor over a cell: left = grid left + cell left + line width,
  // top = grid top + cell top + line width, height = cell height + 2, width = cell width + 1.
  auto* e = new TEdit(&form, "EValor");
  TRect r = g->CellRect(2, 1);
  e->SetBounds(g->Left() + r.Left + g->GridLineWidth(), g->Top() + r.Top + g->GridLineWidth(), r.Width() + 1,
               r.Height() + 2);
  EXPECT_EQ(e->BoundsRect(), Bounds(10 + 130 + 1, 20 + 25 + 1, 65, 26));
}

TEST_F(Rejilla, ClicEnCeldaSeleccionaYHaceClicAunqueSeNiegue) {
  std::vector<std::string> sel;
  g->OnSelectCell = [&](TObject*, int c, int r, bool& puede) {
    sel.push_back(std::string(1, static_cast<char>('0' + c)) + "," + std::string(1, static_cast<char>('0' + r)));
    puede = c != 3;
  };
  g->OnClick = reg.Anotar("Click");
  ASSERT_TRUE(prueba::ClicCelda(g, 2, 1));
  EXPECT_EQ(g->Col(), 2);
  EXPECT_EQ(g->Row(), 1);
  ASSERT_TRUE(prueba::ClicCelda(g, 2, 1));  // the current cell again
  ASSERT_TRUE(prueba::ClicCelda(g, 3, 2));  // refused
  EXPECT_EQ(g->Col(), 2);
  ASSERT_TRUE(prueba::ClicCelda(g, 0, 2));  // a fixed cell: no move, no click
  EXPECT_EQ(sel, (V{"2,1", "2,1", "3,2"}));
  EXPECT_EQ(reg.Cuenta("SGMensual_Cale.Click"), 3);
  EXPECT_EQ(form.ActiveControl(), g);
}

TEST_F(Rejilla, ClicEnUnaCeldaMedioTapadaPorLaBarraCaeEnLaCelda) {
  // Columns wider than the grid: the scroll bar covers the lower half of
  // the data row, and the click lands on the part of the cell in view.
  auto* h = Crear<TStringGrid>(&form, "SGCatastro", 10, 20, 540, 51);
  h->SetColCount(3);
  h->SetRowCount(2);
  h->SetFixedCols(0);
  h->SetFixedRows(1);
  h->SetDefaultRowHeight(24);
  h->SetDefaultColWidth(205);
  h->SetScrollBars(ssBoth);
  h->FocusCell(0, 1);
  const TRect celda = h->CellRect(1, 1);
  int c, r;
  ASSERT_FALSE(h->MouseToCell(celda.Left + celda.Width() / 2, celda.Top + celda.Height() / 2, c, r))
      << "the cell's centre lies under the bar";
  ASSERT_TRUE(prueba::ClicCelda(h, 1, 1));
  EXPECT_EQ(h->Col(), 1);
  EXPECT_EQ(h->Row(), 1);
}

TEST_F(Rejilla, ColYRowPorCodigoMuevenComoElUsuarioYSelectionNo) {
  int sel = 0, clics = 0;
  g->OnSelectCell = [&](TObject*, int, int, bool&) { ++sel; };
  g->OnClick = [&](TObject*) { ++clics; };
  g->SetRow(3);
  g->SetRow(3);
  EXPECT_EQ(sel, 1);
  EXPECT_EQ(clics, 1);
  g->SetSelection({4, 2, 4, 2});
  EXPECT_EQ(g->Col(), 4);
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(sel, 1);
  g->SetOptions({goRowSelect});
  EXPECT_EQ(g->Selection(), (TGridRect{1, 2, 14, 2}));
}

TEST_F(Rejilla, DobleClicYTeclas) {
  g->OnDblClick = reg.Anotar("DblClick");
  ASSERT_TRUE(prueba::DobleClicCelda(g, 1, 1));
  EXPECT_EQ(reg.Cuenta("SGMensual_Cale.DblClick"), 1);
  prueba::PulsarTecla(g, Qt::Key_Down);
  prueba::PulsarTecla(g, Qt::Key_Right);
  EXPECT_EQ(g->Col(), 2);
  EXPECT_EQ(g->Row(), 2);
}

TEST_F(Rejilla, MoverseFueraDeVistaDesplazaLaRejilla) {
  g->SetRowCount(8761);
  g->FocusCell(3, 500);
  EXPECT_EQ(g->Row(), 500);
  TRect r = g->CellRect(3, 500);
  EXPECT_GT(r.Height(), 0);
  EXPECT_LE(r.Bottom, g->Height());
  EXPECT_GT(g->TopRow(), 1);
  g->FocusCell(3, 1);
  EXPECT_EQ(g->TopRow(), 1);
}

TEST_F(Rejilla, DibujoPropioConPincelPreparadoPorLaRejilla) {
  g->Cells[0][0] = "Mes";
  g->Cells[1][1] = "12,5";
  std::vector<TColor> pinceles;
  g->OnDrawCell = [&](TObject*, int c, int r, TRect rect, TGridDrawState estado) {
    TCanvas* cv = g->Canvas();
    pinceles.push_back(cv->Brush->Color());
    EXPECT_EQ(estado.Contains(gdFixed), c == 0 || r == 0);
    cv->FillRect(rect);
    TAlignment h = r == 0 ? taCenter : (c == 0 ? taLeftJustify : taRightJustify);
    cv->TextAlineado(rect, g->Cell(c, r), h, tlCenter);
  };
  g->SetSelection({2, 2, 2, 2});
  QImage fija = g->PintarCelda(0, 0);
  QImage normal = g->PintarCelda(1, 1);
  QImage elegida = g->PintarCelda(2, 2);
  EXPECT_EQ(pinceles, (std::vector<TColor>{clBtnFace, clWindow, clHighlight}));
  EXPECT_EQ(fija.pixelColor(1, 1), AQColor(clBtnFace));
  EXPECT_EQ(elegida.pixelColor(1, 1), AQColor(clHighlight));
  // "12,5" right-aligned: ink in the right half only.
  auto tinta = [](const QImage& img, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
      for (int y = 0; y < img.height(); ++y)
        if (img.pixelColor(x, y) != QColor(255, 255, 255)) return true;
    return false;
  };
  EXPECT_FALSE(tinta(normal, 0, normal.width() / 2));
  EXPECT_TRUE(tinta(normal, normal.width() / 2, normal.width()));
}

TEST_F(Rejilla, CeldaDelCalendarioPintadaDeColorPorSuTipo) {
  g->OnDrawCell = [&](TObject*, int c, int r, TRect rect, TGridDrawState) {
    if (c > 0 && r > 0) g->Canvas()->Brush->SetColor(g->Cell(c, r).empty() ? clWhite : clLime);
    g->Canvas()->FillRect(rect);
  };
  g->Cells[5][2] = "3";
  EXPECT_EQ(g->PintarCelda(5, 2).pixelColor(3, 3), QColor(0, 255, 0));
  EXPECT_EQ(g->PintarCelda(6, 2).pixelColor(3, 3), QColor(255, 255, 255));
}

}  // namespace
}  // namespace ui
