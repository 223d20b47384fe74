#pragma once
// The form without controls that holds the building description text. It is
// never shown. DescribirEdificio reads the main window's building and
// chapter selectors and pages, and appends the description (computed by
// app/reports/descripcion) to the main window's memos MemoA, MemoB and MemoD.

#include <string>

#include "platform/ui/kit.h"

class TFDefinicion : public ui::TForm {
 public:
  TFDefinicion();
  ~TFDefinicion() override;

  // Mode "C": the active building into MemoD. Any other mode (callers pass
  // ""): building A of CBEdificioA compared with building B of CBEdificioB.
  // MemoA and MemoB are cleared; MemoD is not (its callers clear it).
  void DescribirEdificio(const std::string& modo);
  // The display text of a coded option (see descripcion::NombreOpcionHueco).
  std::string NombreOpcionHueco(int codigo, int indice, const std::string& lista);
};

// The one instance, created at start-up (null before and after).
extern TFDefinicion* FDefinicion;
