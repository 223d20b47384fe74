#pragma once
// The equipment catalogue as the systems window uses it: where a generator
// kind lies in the catalogue, which panel control offers the brands of which
// service, the rows of the model grid and the copy of a model into an
// installation. The window opens the catalogue (catalogo_equipos.h) at every
// use and hands it here.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/project/catalogo_equipos.h"

namespace equipos {

// --- Generator kinds ----------------------------------------------------------

// The catalogue's group and element kind of a generator kind (the text of an
// installation's Seleccion, compared exactly); both empty for a kind the
// catalogue does not hold. Brand lists, the model grid and the confirmation
// all resolve a kind here.
struct EntradaCatalogo {
  std::string grupo;
  std::string elemento;
};
EntradaCatalogo EntradaCatalogoEquipo(std::string_view tipo);
std::string GrupoCatalogoEquipo(const std::string& tipo);
std::string ElementoCatalogoEquipo(const std::string& tipo);

// --- Panels -------------------------------------------------------------------

// The catalogue controls of one service panel.
struct PanelCatalogo {
  const char* clave;     // the panel's key ("Mixto", "ACS", "Cale", "Refri", "CaleRefri", "T")
  const char* servicio;  // the service it shows ("ACS+Calefaccion" ...)
  const char* marca;     // brand box
  const char* raiz;      // generator-kind box
  const char* etiqueta;  // "Modelo" label
  const char* nombre;    // model edit
};
// The six panels.
const std::vector<PanelCatalogo>& PanelesCatalogo();
// The panel of a key or of a service text; null for any other.
const PanelCatalogo* PanelCatalogoDeClave(std::string_view clave);
const PanelCatalogo* PanelCatalogoDeServicio(std::string_view servicio);

// --- Model grid -----------------------------------------------------------------

inline constexpr int kColumnasModelos = 8;
// Headings and widths (pixels) of the eight columns.
const std::array<const char*, kColumnasModelos>& CabecerasModelos();
const std::array<int, kColumnasModelos>& AnchosModelos();
// The row of a model: name, total and sensible cooling capacity, cooling
// power, EER, heating capacity, heating power, COP; numbers with one decimal
// and a decimal comma; a ratio whose power is not above 0 shows 0.
std::vector<std::string> FilaModelo(const ModeloCatalogo& modelo);
// The grid's rows, headings first, for a brand, group and element kind: those
// of the last element-kind node found (a repeated node replaces the earlier
// one); none when the catalogue has no such node.
std::optional<std::vector<std::vector<std::string>>> FilasModelos(const CatalogoEquipos& catalogo,
                                                                  std::string_view marca, std::string_view grupo,
                                                                  std::string_view elemento);

// --- Copy of a model --------------------------------------------------------------

// Copies a model into an installation: every curve coefficient and TeCambio
// (an absent one gives 0), Fabricante := the brand, Modelo := the model's
// name and, for a brand other than "Defecto", the nominal capacities the
// element kind carries.
void CopiarModelo(const ModeloCatalogo& modelo, std::string_view marca, std::string_view elemento,
                  Instalaciones& instalacion);
// The model at `posicion` (from 1) of every element-kind node found for the
// brand, group and element kind, copied in document order; false when no
// node holds that position (the installation is left as it was).
bool AplicarModeloCatalogo(const CatalogoEquipos& catalogo, int posicion, std::string_view marca,
                           std::string_view grupo, std::string_view elemento, Instalaciones& instalacion);

}  // namespace equipos
