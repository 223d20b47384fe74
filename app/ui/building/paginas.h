#pragma once
// What every page of the building editor uses: the fill guard, the change
// helper and the typed-number rules (reglas.h). The page registry and the
// typed-number helper are members of TDefEdificio (uedificio.h).
//
// How a page is written (one source file per page, e.g. muros.cpp):
//  1. Its controls are members of TDefEdificio, created on its sheet by the
//     page's Crear...() function, which the constructor calls after
//     CrearControlesDePaginas, and which ends by registering the sheet:
//       RegistrarPagina(TSMuros, {[this] { MostrarMuros(); },
//                                 [this] { GuardarUMuros(); GuardarAreasMuros(); }});
//     The shell fills the page when its sheet is shown (also when its parent
//     tab is chosen) and at a building switch while it is on view, each time
//     inside a fill guard and followed by AplicarColorPaneles; it runs the
//     store when the page on view is committed (GuardarPaginasEdificio), and
//     only when the page was filled for the building now active. A store
//     that shows its page again calls RellenarPagina, never the fill itself,
//     and runs it last (the "Global" store refills after its stores).
//  2. Handlers that store (exit, change, click) start with
//       if (!PuedeGuardar(TSMuros)) return;
//     so that a fill, or a page filled for another building, stores nothing.
//  3. Typed numbers: MostrarNumero(edit, valor, decimales) in the fill,
//     GuardarNumero(edit, campo, clave, decimales, GuardaNumero::...) in the
//     store. An edit nobody changed keeps the model's value.
//  4. Records go back through their setters (SetConstruccion ...), which
//     clear the results when the record differs. Fields of zones, window
//     groups and constructions are written with CambiarEnSitio. Values
//     derived and stored back keep the results (Edificio::GuardarDerivados,
//     or Edificio::EscrituraCalculo around in-place writes).

#include <string>

#include "app/model/edificio.h"
#include "app/ui/building/cambios.h"
#include "app/ui/main/form1.h"

namespace editor {

// A fill of controls from the model (the main window's guard): while one
// lives the handlers that the controls fire store nothing and clear no
// results (EdicionActiva reads "No"); everything comes back when it ends,
// on every path; fills nest.
using Relleno = TForm1::Relleno;

}  // namespace editor
