#pragma once
// The 68 opaque element slots of a zone: their series names and labels, and
// the zone areas each one reads.

#include <string>

#include "app/model/recinto.h"

namespace termico {

// Area rules of the opaque series.
enum class ReglaOpaca { RH, RI, RA, RT, WN, WX, WL, WT, SE, SL, SV, ST };

struct RanuraOpaca {
  std::string sufijo;
  const char* subgrupo;
  std::string elemento;
  const char* orientacion;
  ReglaOpaca regla;
  int orientacionIndice;  // 0 N .. 5 E for roofs and walls with an orientation, -1 otherwise
  int clase;              // entry of the zone's list, 0-based
};

// Slot s = 0..67, in the order the series of a zone are created.
const RanuraOpaca& Ranura(int s);

// The zone's area (first) and second area (the shaded part, the Var area or
// the unheated space's exterior) that a slot reads, as stored in the zone.
struct AreasRanura {
  float area = 0;
  float segunda = 0;
};
AreasRanura AreasDeRanura(const Recinto& r, int s);

// Suffix of a glazing series of window column 0..5 or 7 ("-S-G-",
// "-LS-G-" ...); the horizontal column always takes "-LH-G-".
const char* SufijoVidrio(int columna, bool lucernario);

// Zone index as the series names write it.
std::string TextoZona(int zona);

}  // namespace termico
