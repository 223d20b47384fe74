// HE3 tab (lighting) and HE4 tab (hot water): the window's side.

#include "app/ui/main/form1.h"
#include "app/ui/results/he1.h"
#include "app/ui/results/he1_reglas.h"
#include "app/ui/results/he1_ventana_comun.h"

using namespace ui;

void THE1::ComprobarHE3() {
  const he1::VistaHE3 v = he1::ComprobarHE3(datos_);
  TLabel* etiquetas[] = {LabelHE3_1, LabelHE3_2, LabelHE3_3, LabelHE3_4, LabelHE3_5, LabelHE3_6, LabelHE3_7};
  for (std::size_t i = 0; i < v.etiquetas.size(); ++i) etiquetas[i]->SetCaption(v.etiquetas[i]);
  TabSheet4->SetHighlighted(v.resaltada);
}

void THE1::ComprobarHE4() {
  const he1::VistaHE4 v = he1::ComprobarHE4(he1::DatosHE4DelEdificio(*Principal().Gestor->activo));
  LabelEditNP->SetCaption(v.LabelEditNP);
  LabelEditNVT->SetCaption(v.LabelEditNVT);
  // A use is a text: left-aligned, with room for the longest use name.
  EditNP->SetAlignment(v.filaCentralizacion ? taRightJustify : taLeftJustify);
  EditNP->SetWidth(v.filaCentralizacion ? 100 : 260);
  EditNP->SetText(v.EditNP);
  EditNVT->SetText(v.EditNVT);
  EditFcentra->SetText(v.EditFcentra);
  EditFcentra->SetVisible(v.filaCentralizacion);
  LabelEditFcentra->SetVisible(v.filaCentralizacion);
  EditConsumoACS->SetText(v.EditConsumoACS);
  EditTred->SetText(v.EditTred);
  EditZR->SetText(v.EditZR);
  EditASolar->SetText(v.EditASolar);
  EditCEACS->SetText(v.EditCEACS);
  he1v::PonerRejilla(SGHE4Demanda, v.demanda);
  he1v::PonerRejilla(SGRenovACS, v.renovable);
  Editf->SetText(v.Editf);
  LabelCUMPEHE4->SetCaption(v.LabelCUMPEHE4);
  TabSheet5->SetHighlighted(v.resaltada);
}

void THE1::DibujarCeldaHE4(TStringGrid* g, int ACol, int ARow, TRect Rect) {
  const TAlignment h = ARow == 0 ? taCenter : ACol == 0 ? taLeftJustify : taRightJustify;
  he1v::PintarCeldaLectura(g, ACol, ARow, Rect, h, false);
}

void THE1::RejillaLecturaDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState) {
  he1v::PintarCeldaLectura(dynamic_cast<TStringGrid*>(Sender), ACol, ARow, Rect, taLeftJustify, true);
}

void THE1::SGHE4DemandaDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  DibujarCeldaHE4(SGHE4Demanda, ACol, ARow, Rect);
}

void THE1::SGRenovACSDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  DibujarCeldaHE4(SGRenovACS, ACol, ARow, Rect);
}
