#pragma once
// Operations on the construction library "Composiciones.xml" that the
// construction chooser and the composer share: the U value and weight of a
// library construction, the rows of the chooser's list, the assignment of a
// library construction to an element's slot, and the library writes (store a
// building's construction, delete, move). The surface coefficients come from
// the caller (the main window's table), so nothing here needs a window.
//
// Writes change the open tree and write the whole file through the XML
// library's temporary-file writer; a failed write leaves the old file and is
// reported by a Spanish text (empty on success).

#include <string>
#include <vector>

#include "app/project/bibliotecas.h"

class Edificio;
class composicion;

namespace biblioteca {

// "Todos": every subtype of the kind.
inline constexpr const char* kTodos = "Todos";

struct ValoresComposicion {
  float R = 0;     // sum of the layers' rterm, m2K/W
  float U = 0;     // 1 / (1/hi + R + 1/he), W/m2K
  float peso = 0;  // sum of den × espesor, kg/m2
};
ValoresComposicion Valores(const std::vector<CapaBiblioteca>& capas, float hi, float he);

// A row of the chooser's list: a construction, its subtype and its position
// within that subtype.
struct FilaComposicion {
  std::string nombre;
  std::string subtipo;
  int posicion = 0;
  float U = 0;
};
struct ListaComposiciones {
  std::vector<FilaComposicion> filas;
  std::string falta;  // the kind or subtype missing from the file; empty when found
};
// The constructions of a subtype of the kind, or of every subtype with
// "Todos", in file order.
ListaComposiciones Lista(const Biblioteca& b, const std::string& tipo, const std::string& subtipo, float hi,
                         float he);

// The construction at a position within a subtype (first subtype of that name).
ElementoTabla ComposicionEn(const Biblioteca& b, const std::string& tipo, const std::string& subtipo, int posicion);

// Replaces the construction of the slot by a library construction: the slot
// is emptied, named, given one layer per library layer (materials shared with
// equal ones of the building) and its U from the layers' rterm. `tipo` is the
// element's construction kind (walls give "M", the rest "F").
void Asignar(Edificio& e, int slot, const std::string& nombre, const std::vector<CapaBiblioteca>& capas,
             const std::string& tipo, float hi, float he);

// The ten attributes of the layers of a building's construction, numbers
// with a decimal comma.
std::vector<CapaBiblioteca> CapasDe(const composicion& c);

// Appends a construction at the end of the subtype and writes the file.
std::string Anadir(Biblioteca& b, const std::string& tipo, const std::string& subtipo, const std::string& nombre,
                   const std::vector<CapaBiblioteca>& capas);
// Appends a construction at the end of a subtype element and writes the file.
std::string AnadirEn(Biblioteca& b, XMLNode subtipo, const std::string& nombre,
                     const std::vector<CapaBiblioteca>& capas);
// Deletes the construction at a position and writes the file.
std::string Eliminar(Biblioteca& b, const std::string& tipo, const std::string& subtipo, int posicion);
// Swaps the construction at a position with the one before (arriba) or after
// it and writes the file; a move past either end changes nothing.
std::string Mover(Biblioteca& b, const std::string& tipo, const std::string& subtipo, int posicion, bool arriba);

}  // namespace biblioteca
