#pragma once
// What the construction chooser shows, without controls: the texts of the
// chosen library construction and of the element's construction, and which
// list buttons show for a row.

#include <string>
#include <vector>

#include "app/project/bibliotecas.h"

class composicion;

namespace editor::elegir {

// The "Elegido" box: the he line, one line per layer with its thickness as
// the file holds it ("Ladrillo (0.15 m)"), the hi line.
std::vector<std::string> LineasElegido(const std::vector<CapaBiblioteca>& capas, const std::string& tipo);
// "U = 1,49 W/m2K" and "Peso = 150 kg/m2".
std::string TextoU(float u);
std::string TextoPeso(float peso);
// The weight of a building construction: sum of Densidad × Espesor.
float PesoComposicion(const composicion& c);

// The list's buttons for the current row of a list of `filas` rows, with a
// subtype chosen (false: "Todos").
struct BotonesLista {
  bool arriba = false, abajo = false, eliminar = false;
};
BotonesLista BotonesDeFila(bool subtipoElegido, int fila, int filas);

// The help text of the "&" button.
extern const char* const kAyudaBaseDatos;

}  // namespace editor::elegir
