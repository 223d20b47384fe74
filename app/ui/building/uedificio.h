#pragma once
// The building editor: the editor of a building's global data and envelope.
// Created hidden at start-up; the tab router shows it modally.

#include "platform/ui/kit.h"

class TDefEdificio : public ui::TForm {
 public:
  TDefEdificio();
  ~TDefEdificio() override;
};

// The one instance, created at start-up (null before and after).
extern TDefEdificio* DefEdificio;
