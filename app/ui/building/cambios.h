#pragma once
// The change helper of the building editor's pages, without a window: a
// page that writes a field of a zone, window group or construction in place
// reports the change to the model through it. The pages' rules files use it
// as the pages do (paginas.h includes it).

#include <array>
#include <cstddef>

#include "app/model/campos.h"
#include "app/model/edificio.h"

namespace editor {

// Writes a field of a zone, window group or construction of `edificio` in
// place and reports the change to the model: when the value differs, the
// building's results are cleared, unless the field is descriptive
// (campos.h). True when the value changed.
template <typename Parte, typename T, typename V>
bool CambiarEnSitio(Edificio& edificio, Parte& parte, T Parte::*campo, const V& valor) {
  if (parte.*campo == valor) return false;
  parte.*campo = valor;
  if (!campos::EsDescriptivo(campo)) edificio.InvalidarResultados();
  return true;
}

// The same for one element of an array field (class, typology or hour `i`).
template <typename Parte, typename T, std::size_t N, typename V>
bool CambiarEnSitio(Edificio& edificio, Parte& parte, std::array<T, N> Parte::*campo, std::size_t i,
                    const V& valor) {
  T& destino = (parte.*campo).at(i);
  if (destino == valor) return false;
  destino = valor;
  if (!campos::EsDescriptivo(campo)) edificio.InvalidarResultados();
  return true;
}

}  // namespace editor
