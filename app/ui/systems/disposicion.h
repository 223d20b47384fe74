#pragma once
// The layout of each service panel as a rule: from the texts its boxes hold,
// the building's use and whether the details are shown, which controls are
// shown or hidden (in order: a later step may undo an earlier one), which
// scheme pictures load, which pump rows the panel adds and what it does to
// the solar-thermal tab. The window reads its boxes through the reader, in
// the order the rule asks for them, and applies the result after the frame
// has hidden every panel.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace equipos {

// The text a box of the panel shows now (by control name).
using LectorCajas = std::function<std::string(std::string_view caja)>;

struct ContextoDisposicion {
  bool detalles = false;  // the details rule holds
  int perfilUso = 0;
};

struct Disposicion {
  // Visibility changes in order (control name, shown).
  std::vector<std::pair<std::string, bool>> visibles;
  // Pictures loaded in order (image name, file under "\bmp\Equipos\").
  std::vector<std::pair<std::string, std::string>> imagenes;
  // Pump rows in order (1, 2, ...).
  std::vector<std::string> bombas;
  // The solar-thermal tab back in the tab row, and its scheme (-1: left as it is).
  bool pestanaSolar = false;
  int esquemaSolar = -1;
  // Captions set (control name, caption).
  std::vector<std::pair<std::string, std::string>> titulos;
  // Places and sizes set (control name, left, top, width, height).
  struct Lugar {
    std::string control;
    int x, y, ancho, alto;
  };
  std::vector<Lugar> lugares;

  void Mostrar(std::string_view c) { visibles.emplace_back(std::string(c), true); }
  void Ocultar(std::string_view c) { visibles.emplace_back(std::string(c), false); }
  void Poner(std::string_view c, bool v) { visibles.emplace_back(std::string(c), v); }
  void Imagen(std::string_view i, std::string_view f) { imagenes.emplace_back(std::string(i), std::string(f)); }
  void Colocar(std::string_view c, int x, int y, int ancho, int alto) {
    lugares.push_back({std::string(c), x, y, ancho, alto});
  }
  // The visibility a control ends with, when the layout sets it; the picture
  // an image ends with; empty / nullopt-like defaults otherwise.
  int VisibleFinal(std::string_view c) const;  // 1 shown, 0 hidden, -1 untouched
  std::string ImagenFinal(std::string_view i) const;
};

Disposicion DisponerACS(const LectorCajas& leer, const ContextoDisposicion& c);
Disposicion DisponerMixto(const LectorCajas& leer, const ContextoDisposicion& c);
Disposicion DisponerT(const LectorCajas& leer, const ContextoDisposicion& c);
Disposicion DisponerCale(const LectorCajas& leer, const ContextoDisposicion& c);
Disposicion DisponerRefri(const LectorCajas& leer, const ContextoDisposicion& c);
Disposicion DisponerCaleRefri(const LectorCajas& leer, const ContextoDisposicion& c);

// The indoor-side texts of the air units; an installation may hold one that
// the list of the building's use does not offer (a use changed later).
bool EsLadoInterior(const std::string& emisor);

// The generator kind an all-services installation is shown and laid out as:
// projects of earlier versions may hold "Rend. estacional conocido", which is
// the water seasonal kind.
std::string TipoPanelT(const std::string& seleccion);

// --- Typology caption of a panel --------------------------------------------

enum class EstadoEquipos { SinCambio, Gris, Blanco };
struct TituloTipologia {
  bool cambia = false;
  std::string texto;
  EstadoEquipos equipos = EstadoEquipos::SinCambio;
};
// By panel ("ACS", "Mixto", "T", and the heating and cooling panels), typology,
// use and number of dwellings of the block.
TituloTipologia TipologiaPanel(std::string_view panel, const std::string& tipologia, int perfilUso,
                               float viviendasBloque);

}  // namespace equipos
