// The tab "Objeto_Referencia": the active building beside its reference
// building, filled from the engine's TablaReferencia.

#include "app/engine/calculo.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/reglas_resultados.h"
#include "app/ui/results/resultados.h"

using namespace ui;

void TResultadosT::CrearReferencia() {
  auto* p = Crear<TPanel>(TabSheet7, "PanelReferencia", 0, 0, 1240, 800);
  p->SetBevelOuter(bvNone);
  p->SetColor(clWhite);
  // The page in its panel's colour round the panel, at any size of the window.
  TabSheet7->SetColor(p->Color());
  RGUnidades = Crear<TRadioGroup>(p, "RGUnidades", 8, 4, 300, 45);
  RGUnidades->SetCaption("Unidades");
  RGUnidades->SetColumns(2);
  RGUnidades->Items->Assign(std::vector<std::string>{"Valores totales", "Valores /m2 "});
  RGUnidades->SetItemIndex(1);
  SpeedButton2 = Crear<TSpeedButton>(p, "SpeedButton2", 330, 16, 130, 28);
  SpeedButton2->SetCaption("Guardar datos");
  SGRef = Crear<TStringGrid>(p, "SGRef", 8, 60, 1060, 20 * 25 + 4);
  SGRef->SetColCount(TablaReferencia::NumColumnas);
  SGRef->SetRowCount(TablaReferencia::NumFilas);
  SGRef->SetFixedRows(1);
  SGRef->SetFixedCols(1);
  SGRef->SetDefaultColWidth(120);
  SGRef->SetDefaultRowHeight(24);
  SGRef->SetScrollBars(ssNone);
  Label38 = Crear<TLabel>(p, "Label38", 8, 580, 700, 16);
  Label60 = Crear<TLabel>(p, "Label60", 8, 580, 700, 16);
  Label60->Font->SetColor(clRed);
  Label38->Hide();
  Label60->Hide();
}

namespace {

// Per m2, the object's figure of a rated row as the summary writes it
// beside the row's letter (the saved table keeps its own texts).
void CifrasConLetra(const TablaReferencia& ref, std::array<std::array<std::string, TablaReferencia::NumFilas>,
                                                           TablaReferencia::NumColumnas>& celdas) {
  if (ref.RGUnidades != 1 || Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) return;
  const Edificio& e = *Form1->Gestor->activo;
  if (e.GetCalculo() == nullptr) return;
  const BaseCalculo& b = e.GetCalculo()->Base();
  const DatosGenerales dg = e.GetDatosGenerales();
  using reglas_resultados::EscalaCalificacion;
  for (bool emisiones : {true, false})
    for (EscalaCalificacion escala :
         {EscalaCalificacion::DemandaCalefaccion, EscalaCalificacion::DemandaRefrigeracion,
          EscalaCalificacion::Calefaccion, EscalaCalificacion::Refrigeracion, EscalaCalificacion::ACS,
          EscalaCalificacion::Iluminacion, EscalaCalificacion::Total}) {
      const reglas_resultados::FiguraEscala f =
          reglas_resultados::FiguraDeEscala(escala, emisiones, b, ref, dg.PerfilUso >= 3, dg.ModoTrabajo);
      const auto fila = static_cast<std::size_t>(f.fila);
      const std::string& letra = celdas[4][fila];
      if (reglas_resultados::ClaseDeLetra(letra) >= 0 && f.dibujada && f.letra == letra) celdas[1][fila] = f.cifra;
    }
}

}  // namespace

void TResultadosT::RellenarTablaReferencia() {
  Referencia.RGUnidades = RGUnidades->ItemIndex();
  Referencia.RellenarTablaReferencia();
  auto celdas = Referencia.Cells;
  CifrasConLetra(Referencia, celdas);
  for (int col = 0; col < TablaReferencia::NumColumnas; ++col) {
    SGRef->SetColWidths(col, Referencia.AnchoColumna[static_cast<std::size_t>(col)]);
    for (int fila = 0; fila < TablaReferencia::NumFilas; ++fila) {
      std::string celda = celdas[static_cast<std::size_t>(col)][static_cast<std::size_t>(fila)];
      // The rows' names and the headings with their accent; the table saved
      // keeps its texts.
      if (const std::size_t p = celda.find("Energia "); col == 0 && p != std::string::npos)
        celda.replace(p, 8, "Energía ");
      if (fila == 0 && celda == "Indice") celda = "Índice";
      SGRef->SetCell(col, fila, celda);
    }
  }
  if (!Referencia.Label50Visible) Label50->Hide();
}

void TResultadosT::TabSheet7Show(TObject*) { RefrescarPagina(PaginaResultados::ObjetoReferencia); }

void TResultadosT::RGUnidadesClick(TObject*) { RellenarTablaReferencia(); }

void TResultadosT::SGRefDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  TCanvas* c = SGRef->Canvas();
  c->FillRect(Rect);
  TAlignment a = taRightJustify;
  switch (TablaReferencia::AlineacionCelda(ACol, ARow)) {
    case TablaReferencia::Alineacion::Izquierda: a = taLeftJustify; break;
    case TablaReferencia::Alineacion::Centro: a = taCenter; break;
    case TablaReferencia::Alineacion::Derecha: a = taRightJustify; break;
  }
  c->TextAlineado(Rect, SGRef->Cell(ACol, ARow), a, tlCenter);
}

void TResultadosT::SpeedButton2Click(TObject*) { Referencia.GuardarDatos(); }
