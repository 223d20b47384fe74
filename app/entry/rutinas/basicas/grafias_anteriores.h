#pragma once
// The spellings earlier versions of the program, and the other official
// forms of a name, wrote for an item of a list the program keeps: one table
// per list, read by every reader, so a file of any version reads as its
// item.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rangos {

struct GrafiaAnterior {
  const char* escrita;  // as a file writes it
  const char* item;     // the list's item it is
};

// The lists that have earlier spellings, by the leaf that keeps them.
inline constexpr const char* kListaProvincias = "Provincia";
inline constexpr const char* kListaN50 = "Tipon50";

// Every list with earlier spellings, and the items it has today.
struct ListaConGrafias {
  const char* hoja;
  std::span<const GrafiaAnterior> grafias;
};
std::span<const ListaConGrafias> ListasConGrafiasAnteriores();
std::span<const GrafiaAnterior> GrafiasAnteriores(std::string_view hoja);

// The item `escrita` is an earlier spelling of in list `hoja`; none for a
// text that is none (an item itself, or a text no version wrote).
std::optional<std::string> ItemDeGrafiaAnterior(std::string_view hoja, std::string_view escrita);

// The items of the work mode and of the text projects' kind of building,
// which no window list holds (the title page keeps the certificate type and
// the use profile instead), and no version spelt otherwise.
std::span<const char* const> ModosDeTrabajo();
std::span<const char* const> TipologiasDeTexto();

}  // namespace rangos
