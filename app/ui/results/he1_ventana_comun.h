#pragma once
// Small helpers the compliance window's files share.

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/engine/cumplimiento/cumplimiento_vista.h"
#include "platform/ui/kit.h"

namespace he1v {

// A colour of the rules as the kit's colour.
inline ui::TColor Color(const cumplimiento::ColorRGB& c) {
  return static_cast<ui::TColor>(c.r) | (static_cast<ui::TColor>(c.g) << 8) | (static_cast<ui::TColor>(c.b) << 16);
}

// A bar coloured by its verdict: red over its limit, green within it.
inline cumplimiento::ColorRGB ColorVeredicto(bool excede) {
  return excede ? cumplimiento::kRojo : cumplimiento::kVerde;
}

// The grid takes the rows of `r` (its row count follows them).
inline void PonerRejilla(ui::TStringGrid* g, const cumplimiento::Rejilla& r) {
  g->SetRowCount(static_cast<int>(r.size()));
  g->LimpiarCeldas();
  for (std::size_t f = 0; f < r.size(); ++f)
    for (std::size_t c = 0; c < r[f].size(); ++c) g->SetCell(static_cast<int>(c), static_cast<int>(f),
                 basicas::TextoMostrado(basicas::ListaMostrada::Rotulo, r[f][c]));
}

// A cell of a grid that only shows figures: the grid's colour (the
// headings of row 0 in the face colour), black text on one line, centred
// vertically, with the horizontal alignment given. The selection is not
// drawn.
inline void PintarCeldaLectura(ui::TStringGrid* g, int col, int fila, const ui::TRect& r, ui::TAlignment h,
                               bool cabecera) {
  ui::TCanvas* lienzo = g->Canvas();
  lienzo->Brush->SetColor(cabecera && fila == 0 ? ui::clBtnFace : g->Color());
  lienzo->FillRect(r);
  lienzo->Font->SetColor(ui::clBlack);
  lienzo->TextAlineado(r, g->Cell(col, fila), h, ui::tlCenter);
}

}  // namespace he1v
