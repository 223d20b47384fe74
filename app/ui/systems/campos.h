#pragma once
// The fields each service panel shows, control by control: one table per
// panel, in the order of its display (the generator kind, the brand and the
// steps that decide captions and visibility are the panel's own).

#include <string>
#include <string_view>
#include <vector>

#include "app/model/sistema_residencial.h"

namespace equipos {

enum class Presentacion {
  Real,           // fixed notation with the decimals and significant digits given
  Entero,         // a plain whole number
  Texto,          // the box item of equal text; none when no item is equal
  TextoOPrimero,  // as Texto, the first item when a non-empty text matches none
  Indice,         // the box item at that index
};

struct CampoPanel {
  const char* control;
  Presentacion como;
  float Instalaciones::*real = nullptr;
  int Instalaciones::*entero = nullptr;
  std::string Instalaciones::*texto = nullptr;
  int decimales = 0;
  int precision = 5;
};

// "ACS", "Mixto", "Cale", "Refri", "CaleRefri", "T"; empty for any other panel.
const std::vector<CampoPanel>& CamposPanel(std::string_view panel);

// The first field of a panel that an edit shows (the store reads and checks
// it with the same decimals); nullptr when the panel shows no such control.
const CampoPanel* CampoDe(std::string_view panel, std::string_view control);

}  // namespace equipos
