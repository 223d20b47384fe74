#pragma once
// The equipment database window's rules that need no window: which page a
// generator shows, which sub-pages a service shows, the edits that hold an
// installation's curve coefficients (one table for the fill, the store and
// the drawings), their texts, and the store. The window gives the texts of
// its edits through a reader (edit name → text).

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/model/sistema_residencial.h"
#include "app/ui/systems/curvas.h"

namespace equipos {

// The outer pages of the window.
enum class PaginaCurvas { Ninguna, Generadores, EquiposAA, EquiposAW };

// The page a curve button opens: generator 1 of an air-to-air unit, of an
// air-to-water unit or of a boiler, generator 2 of "1 BC aire-agua + 1
// Caldera" (its boiler); none for any other kind or number.
PaginaCurvas PaginaDeGenerador(const std::string& seleccion, int generador);

// The sub-pages a system's service shows: cooling ones but for "Calefaccion",
// "ACS" and "ACS+Calefaccion"; heating ones but for "Refrigeracion".
struct SubpaginasCurvas {
  bool frio = true;
  bool calor = true;
  bool operator==(const SubpaginasCurvas&) const = default;
};
SubpaginasCurvas SubpaginasPorServicio(const std::string& servicio);

// One coefficient edit and the field it holds.
struct EditCoeficiente {
  std::string edit;
  float Instalaciones::*campo;
  PaginaCurvas pagina;
};
// Every coefficient edit, page by page (air-to-air, air-to-water,
// generators) and in each page in its store order; the switch temperature
// edits (EditTeCambioAA, EditTeCambio) among them.
const std::vector<EditCoeficiente>& EditsCoeficientes();
// The read-only copies of a page's switch temperature, in copy order.
std::vector<std::string> CopiasCambio(PaginaCurvas pagina);

// The texts the window loads, in fill order: every coefficient edit of the
// three pages and the copies of the switch temperature.
std::vector<std::pair<std::string, std::string>> TextosCurvas(const Instalaciones& instalacion);

using LectorEdits = std::function<std::string(std::string_view)>;

// Stores the edits of the visible pages into the installation, in the store
// order: only an edit whose text differs from the text loaded (`cargado`) is
// read (TextoANumero: a text that is no number gives its message and 0), so
// a value nobody edited keeps its full precision. True when a field changed;
// `letras`, when given, tells whether a text it read was letters.
bool GuardarCoeficientesCurvas(const LectorEdits& texto, const LectorEdits& cargado, bool generadores, bool aireAire,
                               bool aireAgua, Instalaciones& instalacion, bool* letras = nullptr);

// The coefficients the drawings read from the edits, without messages; a
// set with letters in one of its edits is marked not valid.
CoeficientesFrio LeerFrio(const LectorEdits& texto, PaginaCurvas pagina);
CoeficientesCalor LeerCalor(const LectorEdits& texto, PaginaCurvas pagina);
CoeficientesGenerador LeerGenerador(const LectorEdits& texto);
// Whether a reading met letters (the drawing then says so once).
bool ConLetras(const CoeficientesFrio& c);
bool ConLetras(const CoeficientesCalor& c);
bool ConLetras(const CoeficientesGenerador& c);

}  // namespace equipos
