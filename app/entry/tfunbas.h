#pragma once
// The hidden form that hosts the engineering routines. It is never shown; it
// carries two placeholder controls. While it exists, FunBas points to it.

#include "app/entry/funbas.h"
#include "platform/ui/kit.h"

class TFunBas : public ui::TForm, public FunBasRutinas {
 public:
  TFunBas();
  ~TFunBas() override;

  ui::TEdit* EditComodin;
  ui::TImage* Image3Comodin;
};
