#include "app/ui/building/uedificio.h"

TDefEdificio* DefEdificio = nullptr;

TDefEdificio::TDefEdificio() : ui::TForm("DefEdificio") {
  SetWindowState(ui::wsMaximized);
  DefEdificio = this;
  DoCreate();
}

TDefEdificio::~TDefEdificio() {
  DoDestroy();
  if (DefEdificio == this) DefEdificio = nullptr;
}
