#pragma once
// Operations on the material library "Materiales.xml" behind the construction
// composer: the rows of its library list, the rules of its editing buttons,
// and the four changes (a user material, a new thickness of a catalogue
// material, delete, move). Nothing is kept between calls: every list is read
// from the open tree and every change writes the whole file through the XML
// library's temporary-file writer; the window opens the file again for its
// next step.
//
// An entry is reached through the orientation of the construction kind
// ("verticales" or "horizontales"), its section ("cte" or "nocte", the row's
// `cte` text) and the first group of its name, then by its position there.

#include <array>
#include <string>
#include <vector>

#include "app/project/bibliotecas.h"

namespace biblioteca {

// A row of the library list: the entry's attribute texts as the file holds
// them, and the name of the group it lies in.
struct FilaMaterial {
  std::string especificacion, espesor, k, den, cp, rvapor, rterm, ini, cte, grupo;
};

// "verticales" for the three wall kinds, "horizontales" for the rest.
std::string OrientacionMateriales(const std::string& tipo);
bool EsTipoMuro(const std::string& tipo);

struct ListaMateriales {
  std::vector<FilaMaterial> filas;
  std::string falta;  // the orientation or section missing from the file; empty when found
};
// "Todos" and the groups of the section ("cte" or "nocte") of the kind's orientation.
std::vector<std::string> GruposMateriales(const Biblioteca& b, const std::string& tipo, const std::string& seccion);
// The entries of a group, or of every group of the section with "Todos", in
// file order. A group that is not there gives an empty list.
ListaMateriales CargarMateriales(const Biblioteca& b, const std::string& tipo, const std::string& seccion,
                                 const std::string& grupo);

// The seven shown columns of a row: name with its thickness, λ, density,
// specific heat, μ, resistance, thickness. λ, density and specific heat are
// blank for the groups given by their resistance alone; a row without a
// thickness shows blank.
std::array<std::string, 7> ColumnasMostradas(const FilaMaterial& f);

// Rows that share the name of row `actual` (itself included).
int ContarEspesoresMaterial(const std::vector<FilaMaterial>& filas, int actual);

// The editing buttons offered for the list of a group.
struct BotonesMateriales {
  bool mover = false;
  bool crear = false;
  bool eliminar = false;
};
BotonesMateriales Botones(bool seccionCte, const std::string& grupo, const std::vector<FilaMaterial>& filas,
                          int actual);

// The thickness range shown for a new thickness of a brick, or "" when none.
std::string RangoEspesor(const std::string& especificacion);

// Resistance of an air gap of thickness `espesor` (m) by its group; -1 when
// the group is not an air gap.
float ResistenciaCamaraAire(const std::string& grupo, float espesor, bool muro);

bool GrupoSinInercia(const std::string& grupo);  // "Sin inercia" and the air gaps

// A user material as typed in its panel.
struct NuevoMaterial {
  std::string especificacion;
  float espesor = 0;
  float k = 0;
  float den = 0;
  float cp = 0;
  float nu = 0;
  float resistencia = 0;
  std::string ini;
};

// Each change returns "" on success or a Spanish text saying why nothing (or,
// for a failed write, nothing on disk) changed.
//
// Adds a user material beside the entry of row `fila` (position in its group).
std::string AnadirMaterial(Biblioteca& b, const std::string& tipo, const FilaMaterial& fila,
                           const NuevoMaterial& nuevo);
// Adds a thickness of the catalogue material of `fila`, in ascending order of
// thickness among that material's entries.
std::string AnadirEspesor(Biblioteca& b, const std::string& tipo, const FilaMaterial& fila, float espesor);
// Deletes the entry at `posicion` of the group of `fila`.
std::string EliminarMaterial(Biblioteca& b, const std::string& tipo, const FilaMaterial& fila, int posicion);
// Moves the entry at `posicion` of the group of `fila` one place towards the
// end (abajo) or the start; at either end nothing moves. The file is written
// in every case.
std::string MoverMaterial(Biblioteca& b, const std::string& tipo, const FilaMaterial& fila, int posicion,
                          bool abajo);

}  // namespace biblioteca
