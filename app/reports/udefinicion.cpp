#include "app/reports/udefinicion.h"

TFDefinicion* FDefinicion = nullptr;

TFDefinicion::TFDefinicion() : ui::TForm("FDefinicion") {
  FDefinicion = this;
  DoCreate();
}

TFDefinicion::~TFDefinicion() {
  DoDestroy();
  if (FDefinicion == this) FDefinicion = nullptr;
}
