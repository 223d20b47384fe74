#pragma once
// The systems window's rules that need no window: services and their panels,
// the generator kinds offered by service and typology, the default sizing
// of a generator, the texts of the system tree and the reading of a node,
// the emitter lists by use, the checks before a rating, the help texts and
// the number texts of the panels. TTEquipos applies them to its controls;
// tests call them on any building.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/model/edificio.h"
#include "app/ui/systems/catalogo.h"

namespace equipos {

// --- Services --------------------------------------------------------------

// One of the six services a system gives, with its place in the window.
struct Servicio {
  const char* texto;       // stored text ("ACS+Calefaccion")
  int posicion;            // position of RGTipoServicio
  const char* textoPanel;  // the panel service text of the layout ("ACS+Calef")
  const char* panel;       // service panel ("GeneradorMixto")
  const char* caja;        // generator-kind box ("CBRaizMixto")
  const char* sufijo;      // suffix of the panel's controls ("Mixto")
};
// The six, in position order (0 "Calefaccion+Refrigeracion" .. 5 "ACS+Calefaccion+Refrigeracion").
const std::vector<Servicio>& Servicios();
// The service of a stored text or of a position; nullptr for any other.
const Servicio* ServicioDeTexto(std::string_view texto);
const Servicio* ServicioDePosicion(int posicion);
// The panel service text of a position of RGTipoServicio; empty outside 0..5.
std::string TextoPanelDePosicion(int posicion);

// The service of an item of the add-service group (0..4; position 5 and any
// other index give the empty text, the add-service group offers five services).
std::string TextoServicio(int indice);
// The typology of an item of RGTipologiaInstalacion: 0 "Centralizada/Bloque",
// 1 "Individual/Vivienda", any other the empty text.
std::string TextoTipologia(int indice);

// The generator kinds offered for a typology and a service, in list order;
// empty for a service or typology outside the known texts. "Rooftop" is
// offered to tertiary uses (perfilUso 3 or more) only.
std::vector<std::string> ListarGeneradores(const std::string& tipologia, const std::string& servicio, int perfilUso);

// The equipment catalogue's group and element of a generator kind: catalogo.h.

// --- Default sizing ----------------------------------------------------------

// W/m2 of a climate zone code for heating and for cooling; 0 for a code
// outside the tables.
float PotenciaInviernoZona(const std::string& zona);
float PotenciaVeranoZona(const std::string& zona);
// Default heating and cooling power of an installation of the building (kW),
// from the first zone's habitable floor area, scaled to what the installation
// serves. A block whose six dwelling counts add up to 0 counts one dwelling;
// a building without zones has area 0.
float PotenciaCalefaccionDefecto(const Edificio& edificio, const Instalaciones& instalacion);
float PotenciaRefrigeracionDefecto(const Edificio& edificio, const Instalaciones& instalacion);
// Default air flow of the air-handling unit (m3/h).
float CaudalUTADefecto(const Edificio& edificio);

// --- System tree -----------------------------------------------------------

struct NodoArbol {
  std::string texto;
  int nivel = 0;  // 0 building, 1 system or ventilation, 2 installation or detail
  bool operator==(const NodoArbol&) const = default;
};
// The nodes of the tree in display order (each child right after its parent).
std::vector<NodoArbol> NodosArbol(const Edificio& edificio);
// The text of a system's node.
std::string TextoNodoSistema(const std::string& servicio, const Instalaciones* primera,
                             const std::string& manejoVentilacion);
// System and installation (1-based) of the selected node `seleccionado`
// (-1: none) in a tree of `nodos` nodes. Numbers that the rule does not set
// keep the values given.
void LeerSeleccion(const Edificio& edificio, int nodos, int seleccionado, int& sistema, int& instalacion);
// True when 1 <= sistema <= the number of systems and 1 <= instalacion <=
// that system's number of installations (instalacion 0: only the system is checked).
bool NumeroValido(const Edificio& edificio, int sistema, int instalacion = 0);

// --- Lists -------------------------------------------------------------------

// Items of the six emitter lists that the window rebuilds by use.
std::vector<std::string> EmisoresPorUso(std::string_view lista, int perfilUso);
// The lists rebuilt by use, in rebuilding order.
const std::vector<std::string>& ListasEmisoresPorUso();

// The edits the working mode "Simplificado" makes read-only (55, none of the
// all-services panel).
const std::vector<std::string>& EditsModoSimplificado();
// The controls the panel layout hides before it shows one panel, in panel order.
const std::vector<std::string>& ControlesReinicio();

// Initial selections of the window's lists (control name, item index).
const std::vector<std::pair<std::string, int>>& SeleccionesIniciales();

// --- Rating checks of the tab strip ----------------------------------------

struct Aviso {
  std::string texto;
  std::string titulo;
  bool operator==(const Aviso&) const = default;
};
// The boxes shown, in order, when the rating checks fail; empty when they pass.
std::vector<Aviso> RevisarCalculo(const std::string& comprobacion, bool residencial, bool hayAcs, bool escaparate);

// --- Help ----------------------------------------------------------------------

// The 28 lines of the help text.
const std::vector<std::string>& LineasAyuda();
// The picture of a help key under the program folder ("\bmp\Eurovent1.bmp");
// empty for an unknown key.
std::string FicheroImagenAyuda(std::string_view clave);

// --- Numbers ---------------------------------------------------------------------

// A real as the panels show it: rounded to `precision` significant digits
// (5; 6 for fan and pump flows), `decimales` decimals, decimal comma.
std::string TextoNumero(float valor, int decimales, int precision = 5);
// A whole number as a plain integer.
std::string TextoEntero(int valor);

}  // namespace equipos
