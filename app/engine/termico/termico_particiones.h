#pragma once
// The U values of a partition between the conditioned zones and an
// unconditioned space (a loft, an adjoining room, a space under a floor) as
// the engine uses them. One routine for the run, which stores them in the
// calculation block (where the checks, the certificate and the writer read
// them), and for the pages of roofs, walls and floors that show them.

class Edificio;

namespace termico {

// The six partitions: loft ceilings 1 and 2, walls 1 and 2, floors 1 and 2.
enum class ParticionNoHabitable { Techo1, Techo2, Muro1, Muro2, Suelo1, Suelo2 };

struct UParticion {
  // U'' of the partition: its slot's U at the surface resistances of its
  // position, with the added resistance.
  float efectiva = 0.0f;
  // b x U'': with the reduction factor of the unconditioned space.
  float equivalente = 0.0f;
};

// From the building's constructions (partition and exterior slots), the
// areas of all its zones and the space's air-tightness level; `rAnadida` is
// the resistance a study adds to that kind of element (0 outside a study).
// A partition whose slot has no U gives 0 and 0. A space without exterior
// area counts one of a tenth of the partition's (an area ratio of 10).
UParticion UNoHabitable(const Edificio& e, ParticionNoHabitable p, float rAnadida = 0.0f);

}  // namespace termico
