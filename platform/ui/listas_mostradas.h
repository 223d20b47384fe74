#pragma once
// Lists of texts the program stores and compares ("GasNatural") that the
// user reads and types as display texts ("Gas natural"). The list keeps the
// stored texts: Items, Text() and SetText() are the program's; the screen
// shows `mostrar` of each item and of the text, and what the user types is
// kept as `guardar` of it.

#include <functional>
#include <string>
#include <string_view>

namespace ui {

class TComboBox;

using Traduccion = std::function<std::string(std::string_view)>;
void MostrarTraducido(TComboBox* c, Traduccion mostrar, Traduccion guardar);
// The text a list shows on the screen.
std::string TextoEnPantalla(const TComboBox* c);

}  // namespace ui
