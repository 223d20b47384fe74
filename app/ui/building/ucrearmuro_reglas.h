#pragma once
// What the construction composer shows and does, without controls: the
// presentation by element family, the starting construction, the layer grid
// and its totals, thickness editing, the accept checks and the storing of the
// new construction in the construction library.
//
// A layer is the ten texts of a library layer (CapaBiblioteca); numbers in
// them are read with TextoANumero (comma or point).

#include <array>
#include <span>
#include <string>
#include <vector>

#include "app/model/composicion.h"
#include "app/project/bibliotecas.h"

namespace biblioteca {
struct FilaMaterial;
}

namespace editor::crear {

// Texts and visibility of the window by element family ("MuroExt", ...;
// empty for a key of no family: the form's own texts).
struct Presentacion {
  std::string titulo = "Crear un cerramiento";
  bool lateralesMuro = false;     // LTizquierda and LTderecha shown
  bool lateralesForjado = false;  // LTSuperior and LTInferior shown
  std::string izquierda = "T  e  r   r  e   n  o";
  std::string derecha = "I n t e r i o r";
  std::string superior = "Exterior";
  std::string inferior = "Interior";
  std::string lhe = "Coef. convección exterior he (W/m²K)";
  std::string lhi = "Coef. convección interior hi (W/m²K)";
  bool ocultaHe = false;  // EdithExt with LHE
  bool ocultaHi = false;  // EdithInt with LHI
  std::string lext = "Exterior";
  std::string lint = "Interior";
};
Presentacion PresentacionFamilia(const std::string& familia);

// The starting construction: the library construction at that position in
// the subtype (first subtype of that name, letter case ignored), its name
// followed by "(D)", its layers with the thickness written with three
// decimals. Nothing found: the name "(D)" and no layers.
struct Composicion {
  std::string nombre;
  std::vector<CapaBiblioteca> capas;
};
Composicion CargarComposicionBase(const Biblioteca& b, const std::string& tipo, const std::string& subtipo,
                                  int posicion);

// A material row of the library list as a layer (thickness with three decimals).
CapaBiblioteca CapaDeMaterial(const biblioteca::FilaMaterial& m);

// The six cells of the layer grid: name with thickness, thickness, λ (blank
// for the groups without conductivity), resistance, μ × e, ρ × e.
std::array<std::string, 6> FilaVisible(const CapaBiblioteca& c);

struct Totales {
  float U = 0;  // 0 when a coefficient is unknown
  float peso = 0;
  float resistenciaVapor = 0;
  float espesor = 0;
  std::string textoU, textoPeso, textoVapor, textoEspesor;
};
Totales CalcularTotales(const std::vector<CapaBiblioteca>& capas, float he, float hi);

// The material groups whose thicknesses are fixed (the blocks and the
// unventilated and slightly ventilated air gaps).
bool EspesorFijo(const std::string& grupo);
// Whether the grid's thickness editor opens on a layer: not for a fixed
// group, nor without a conductivity (e / λ would have no value).
bool EspesorEditable(const CapaBiblioteca& c);
// Sets a layer's thickness (three decimals) and its resistance e / λ; a layer
// without a conductivity keeps its resistance.
void CambiarEspesor(CapaBiblioteca& c, float espesor);

// Swaps a layer with its neighbour (arriba: towards the exterior); returns the
// row selected afterwards. At either end nothing moves.
int MoverCapa(std::vector<CapaBiblioteca>& capas, int fila, bool arriba);

// The edits of the new-material panel that give a figure of a layer's
// material, with that figure: each is read within the range the project
// reader checks the figure against, with the decimals the library keeps and
// as those decimals show it. A thickness, a specific heat and a resistance
// (`positiva`) are more than 0 where they are typed.
struct EditMaterial {
  const char* edit;
  float material::*campo;
  int decimales;
  bool positiva;
};
std::span<const EditMaterial> EditsMaterial();

// The messages that stop "Aceptar" (caption "Atención"), in order; empty
// when the construction can be stored. Air gaps are known by their group.
std::vector<std::string> ComprobarAceptar(const std::vector<CapaBiblioteca>& capas);

// Appends the construction to the first subtype of that exact name of the
// kind and writes the file. "" on success, else the Spanish reason (the file
// is then unchanged).
std::string GuardarComposicion(Biblioteca& b, const std::string& tipo, const std::string& subtipo,
                               const std::string& nombre, const std::vector<CapaBiblioteca>& capas);

}  // namespace editor::crear
