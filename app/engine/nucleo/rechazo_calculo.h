#pragma once
// A calculation that cannot start says so in one box: for every fault, the
// building, the system and installation it lies in, what is wrong, and the
// field, window and tab where the user mends it. Every check that refuses a
// run (before it or while it reads its inputs) describes its faults with
// Rechazo and shows them with MostrarRechazo.

#include <string>
#include <vector>

class Edificio;

namespace motor {

struct Rechazo {
  std::string edificio;   // as the building lists name it: "Base", "Mejora_1" ...
  std::string sistema;    // the system's name; "" when the fault lies in no system
  int instalacion = 0;    // installation of the system, from 1; 0 names none
  std::string elemento;   // the part within it ("generador 1 (\"1 Caldera\")"); may be ""
  std::string motivo;     // what is wrong, one sentence
  std::string campo;      // the field to mend, as its label reads
  std::string ventana;    // the window that holds it, as its tab on the main window reads
  std::string pestana;    // the tab or page inside that window; may be ""
  std::string remedio;    // what to do besides correcting the field; may be ""
};

// "Base" for the base building "Viejo", the slot's own name for the others.
std::string NombreEdificioEnLista(const std::string& nombreHueco);
// The building as a refusal names it: its slot in the main window's project
// ("Base" when the project does not hold it).
std::string NombreEdificioEnLista(const Edificio& edificio);

// The text of the box: a heading, one paragraph per fault, and the closing
// "No se calcula". Empty for no faults.
std::string TextoRechazo(const std::vector<Rechazo>& rechazos);
// The paragraphs alone, one per fault (where it lies, what is wrong, where
// it is mended), each after a blank line: for the boxes of other refusals.
std::string TextoFaltas(const std::vector<Rechazo>& rechazos);

// Caption of the box.
inline constexpr const char* kTituloRechazo = "AVISO";

// Shows every fault in one box; false (and nothing shown) when there is none.
bool MostrarRechazo(const std::vector<Rechazo>& rechazos);

}  // namespace motor
