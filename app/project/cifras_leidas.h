#pragma once
// The figures of a run that a project file held, kept with the building read
// from it (Edificio::GuardarCifrasLeidas) so that a save writes them again
// while the building's data stay as read: the building's element as the
// file wrote it and, for a variant, its record among the base building's
// improvement measures.

#include <memory>

#include "common/xml/xml.h"

struct CifrasLeidas {
  XMLNode edificio;  // the building's element ("Vorda"), a copy of its own
  XMLNode medida;    // a variant's "MedidaMejora" in the base building's element; empty for the base
};

namespace lectura {

// The figures building `vorda` of the file `raiz` holds: those of a file
// this version of the program wrote from a run of every building (its base
// building's element closes with the results sections, and each variant
// has its record there); null for any other file.
std::shared_ptr<const CifrasLeidas> CifrasDelFichero(XMLNode raiz, XMLNode vorda);

}  // namespace lectura
