#include "app/ui/building/umuros_reglas.h"

#include "app/model/composicion.h"
#include "app/ui/building/envolvente.h"
#include "app/ui/building/reglas.h"

namespace editor::elegir {

std::vector<std::string> LineasElegido(const std::vector<CapaBiblioteca>& capas, const std::string& tipo) {
  std::vector<std::string> l = {LineaCoeficiente("he", tipo)};
  for (const CapaBiblioteca& c : capas) l.push_back(c.especificacion + " (" + c.espesor + " m)");
  l.push_back(LineaCoeficiente("hi", tipo));
  return l;
}

std::string TextoU(float u) { return "U = " + TextoComa(u, 2) + " W/m2K"; }
std::string TextoPeso(float peso) { return "Peso = " + TextoComa(peso, 0) + " kg/m2"; }

float PesoComposicion(const composicion& c) {
  float p = 0;
  for (int i = 0; i < c.NumCapas(); ++i) p += c.GetCapa(i)->Densidad * c.GetCapa(i)->Espesor;
  return p;
}

BotonesLista BotonesDeFila(bool subtipoElegido, int fila, int filas) {
  if (!subtipoElegido || filas <= 1) return {};
  return {fila > 0, fila < filas - 1, true};
}

const char* const kAyudaBaseDatos =
    "Las soluciones constructivas por defecto del programa en su biblioteca, corresponden a soluciones "
    "correspondientes al Catálogo de Elementos Constructivos del CTE, (con la nomenclatura que aparece en su "
    "versión de documento). Se pueden crear soluciones de usuario. Los materiales constructivos que aparecen "
    "corresponden a una base de materiales de referencia. Se pueden crear soluciones de usuario.";

}  // namespace editor::elegir
