#pragma once
// What every page of the building editor uses: the fill guard, the change
// helper and the typed-number rules (reglas.h). The page registry and the
// typed-number helper are members of TDefEdificio (uedificio.h).
//
// How a page is written (one source file per page, e.g. muros.cpp):
//  1. Its controls are members of TDefEdificio, created on its sheet by the
//     page's Crear...() function, which the constructor calls, and which ends
//     by registering the sheet:
//       RegistrarPagina(TSMuros, {[this] { MostrarMuros(); },
//                                 [this] { GuardarUMuros(); GuardarAreasMuros(); }});
//     The shell fills the page when its sheet is shown (also when its parent
//     tab is chosen) and at a building switch while it is on view, each time
//     inside a fill guard and followed by AplicarColorPaneles; it runs the
//     store when the page on view is committed (GuardarPaginasEdificio), and
//     only when the page was filled for the building now active.
//  2. Handlers that store (exit, change, click) start with
//       if (!PuedeGuardar(TSMuros)) return;
//     so that a fill, or a page filled for another building, stores nothing.
//  3. Typed numbers: MostrarNumero(edit, valor, decimales) in the fill,
//     GuardarNumero(edit, campo, clave, decimales, GuardaNumero::...) in the
//     store. An edit nobody changed keeps the model's value.
//  4. Records go back through their setters (SetConstruccion ...), which
//     clear the results when the record differs. Fields of zones, window
//     groups and constructions are written with CambiarEnSitio. Values
//     derived and stored back keep the results (Edificio::EscrituraCalculo).

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>

#include "app/model/edificio.h"

class TForm1;

namespace editor {

// A fill of controls from the model. While one lives, the main window's
// EdicionActiva reads "No": the handlers that the controls fire store
// nothing and clear no results. The previous value comes back when it ends,
// on every path; fills nest.
class Relleno {
 public:
  explicit Relleno(TForm1& principal);
  ~Relleno();
  Relleno(const Relleno&) = delete;
  Relleno& operator=(const Relleno&) = delete;

 private:
  TForm1& principal_;
  std::string antes_;
};

// Fields of the building's parts that no calculation reads (R3): writing
// them keeps the results.
inline constexpr auto kDescriptivosEnSitio =
    std::make_tuple(&Recinto::Nombre, &Huecos::Nombre_hueco, &composicion::NombreComposicion);

template <typename A, typename B>
constexpr bool MismoCampo(A a, B b) {
  if constexpr (std::is_same_v<A, B>)
    return a == b;
  else
    return false;
}

template <typename Parte, typename T>
constexpr bool EsDescriptivo(T Parte::*campo) {
  return std::apply([campo](auto... m) { return (MismoCampo(m, campo) || ...); }, kDescriptivosEnSitio);
}

// Writes a field of a zone, window group or construction of `edificio` in
// place and reports the change to the model: when the value differs, the
// building's results are cleared, unless the field is descriptive. True when
// the value changed.
template <typename Parte, typename T, typename V>
bool CambiarEnSitio(Edificio& edificio, Parte& parte, T Parte::*campo, const V& valor) {
  if (parte.*campo == valor) return false;
  parte.*campo = valor;
  if (!EsDescriptivo(campo)) edificio.InvalidarResultados();
  return true;
}

// The same for one element of an array field (class, typology or hour `i`).
template <typename Parte, typename T, std::size_t N, typename V>
bool CambiarEnSitio(Edificio& edificio, Parte& parte, std::array<T, N> Parte::*campo, std::size_t i,
                    const V& valor) {
  T& destino = (parte.*campo).at(i);
  if (destino == valor) return false;
  destino = valor;
  edificio.InvalidarResultados();
  return true;
}

}  // namespace editor
