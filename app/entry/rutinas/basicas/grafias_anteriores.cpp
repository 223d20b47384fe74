#include "app/entry/rutinas/basicas/grafias_anteriores.h"

namespace rangos {

namespace {

// The provinces as the capitals table names them: the Spanish forms earlier
// versions wrote (before the official names of 1997–2011) and the forms of
// the other official language alone.
constexpr GrafiaAnterior kProvincias[] = {
    {"La Coruña", "A Coruña"},
    {"Araba", "Álava"},
    {"Araba/Álava", "Álava"},
    {"Alicante", "Alicante/Alacant"},
    {"Alacant", "Alicante/Alacant"},
    {"Castellón", "Castellón/Castelló"},
    {"Castelló", "Castellón/Castelló"},
    {"Gerona", "Girona"},
    {"Gipuzkoa", "Guipúzcoa"},
    {"Baleares", "Illes Balears"},
    {"Islas Baleares", "Illes Balears"},
    {"Lérida", "Lleida"},
    {"Orense", "Ourense"},
    {"Valencia", "Valencia/València"},
    {"València", "Valencia/València"},
    {"Bizkaia", "Vizcaya"},
};

// The kind of n50 as the 5.x versions wrote it, in lower case.
constexpr GrafiaAnterior kN50[] = {
    {"medido", "Medido"},
    {"teorico", "Teorico"},
};

constexpr const char* kModos[] = {"Existente", "Nuevo"};
constexpr const char* kTipologias[] = {"Unifamiliar", "Bloque", "ViviendaBloque", "Terciario"};
constexpr ListaConGrafias kListas[] = {
    {kListaProvincias, kProvincias},
    {kListaN50, kN50},
};

}  // namespace

std::span<const ListaConGrafias> ListasConGrafiasAnteriores() { return kListas; }

std::span<const GrafiaAnterior> GrafiasAnteriores(std::string_view hoja) {
  for (const ListaConGrafias& l : kListas)
    if (hoja == l.hoja) return l.grafias;
  return {};
}

std::optional<std::string> ItemDeGrafiaAnterior(std::string_view hoja, std::string_view escrita) {
  for (const GrafiaAnterior& g : GrafiasAnteriores(hoja))
    if (escrita == g.escrita) return std::string(g.item);
  return std::nullopt;
}

std::span<const char* const> ModosDeTrabajo() { return kModos; }
std::span<const char* const> TipologiasDeTexto() { return kTipologias; }

}  // namespace rangos
