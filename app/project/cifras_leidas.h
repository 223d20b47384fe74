#pragma once
// The figures of a run that a project file held, kept with the building read
// from it (Edificio::GuardarCifrasLeidas) so that a save writes them again
// while the building's data stay as read: the building's element as the
// file wrote it and, for a variant, its record among the base building's
// improvement measures.

#include <memory>
#include <string>

#include "common/xml/xml.h"

struct CifrasLeidas {
  XMLNode edificio;  // the building's element ("Vorda"), a copy of its own
  XMLNode medida;    // a variant's "MedidaMejora" in the base building's element; empty for the base
};

namespace lectura {

// The leaf beside the version text that names the calculation revision
// (version::kRevisionCalculo) whose run made a file's figures.
inline constexpr const char* kHojaRevisionCalculo = "RevisionCalculo";

// The figures building `vorda` of the file `raiz` holds: those of a file
// this program's calculation made, from a run of every building (its base
// building's element closes with the results sections, each variant has its
// record there, and every element names this revision beside this version
// text); null for any other file.
std::shared_ptr<const CifrasLeidas> CifrasDelFichero(XMLNode raiz, XMLNode vorda);
// Whether the file holds the figures of a run (its base building's element
// closes with the results sections) that another calculation made: an
// earlier release's, or another revision's. They are not kept.
bool CifrasDeOtroCalculo(XMLNode raiz);
// What an open says of such a file, in one line.
std::string TextoCifrasDeOtroCalculo(const std::string& fichero);

}  // namespace lectura
