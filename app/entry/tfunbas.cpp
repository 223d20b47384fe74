#include "app/entry/tfunbas.h"

TFunBas::TFunBas() : ui::TForm("FunBas") {
  SetCaption("FunBas");
  EditComodin = new ui::TEdit(this, "EditComodin");
  EditComodin->SetText("EditComodin");
  Image3Comodin = new ui::TImage(this, "Image3Comodin");
  FunBas = this;
  DoCreate();
}

TFunBas::~TFunBas() {
  DoDestroy();
  if (FunBas == this) FunBas = &FunBasPorDefecto();
}
