#pragma once
// The form without controls that holds the building description text. It is
// never shown.

#include "platform/ui/kit.h"

class TFDefinicion : public ui::TForm {
 public:
  TFDefinicion();
  ~TFDefinicion() override;
};

// The one instance, created at start-up (null before and after).
extern TFDefinicion* FDefinicion;
