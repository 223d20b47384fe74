#pragma once
// What the systems window offers: the generator kinds of each service and
// typology, and the schemes of its "ACS" panel (the distribution and feed
// boxes it shows for each kind, and their items). The window builds its
// lists from these; the engine's tests take the schemes from them.

#include <string>
#include <string_view>
#include <vector>

namespace instal {

// The generator kinds offered for a typology and a service, in list order;
// empty for a service or typology outside the known texts. "Rooftop" is
// offered to tertiary uses (perfilUso 3 or more) only.
std::vector<std::string> GeneradoresOfrecidos(const std::string& tipologia, const std::string& servicio,
                                              int perfilUso);

// The items of the "ACS" panel's distribution, feed and return boxes
// ("RBTipoDistriACS", "RBTipoDistriACS2", "RGAlimentacion" to
// "RGAlimentacion4", "RGRetornoACS") and of the combined hot-water and
// heating panel's store and feed boxes ("RBTipoDistriMixto",
// "RGAlimentacionMixto"), in the window's order; empty for any other box.
const std::vector<std::string>& ItemsCajaACS(std::string_view caja);

// The distribution box the "ACS" panel shows for a generator kind, and the
// feed box it shows for that kind with distribution `distribucion` (the
// stored field each box keeps: RBTipoDistriACS Distribucion,
// RBTipoDistriACS2 Distribucion2, RGAlimentacion to RGAlimentacion4
// Alimentacion to Alimentacion4); "" where it shows none.
std::string CajaDistribucionACS(const std::string& seleccion);
std::string CajaAlimentacionACS(const std::string& seleccion, const std::string& distribucion);

// A hot-water scheme the "ACS" panel offers: the generator kind, and where
// the panel shows them, the distribution box and item and the feed box and
// item.
struct EsquemaPanelACS {
  std::string seleccion;
  std::string cajaDistribucion, distribucion;  // "" where the kind has none
  std::string cajaAlimentacion, alimentacion;  // "" where the kind has none
};
// Every scheme the panel offers for the kinds of `tipologia` in a building
// of use `perfilUso`: each kind, each distribution its box offers and each
// feed of the box shown for it, in the window's order.
std::vector<EsquemaPanelACS> EsquemasPanelACS(const std::string& tipologia, int perfilUso);

// The same for the combined hot-water and heating panel ("ACS+Calefaccion"):
// its store box ("RBTipoDistriMixto", kept in Distribucion) for the kinds
// that have a store, and its feed box ("RGAlimentacionMixto", kept in
// Alimentacion).
std::string CajaDistribucionMixto(const std::string& seleccion);
std::string CajaAlimentacionMixto(const std::string& seleccion);
std::vector<EsquemaPanelACS> EsquemasPanelMixto(const std::string& tipologia, int perfilUso);

}  // namespace instal
