#pragma once
// The windows page ("Huecos") without a window: the glazing, frame and joint
// catalogues, the page fill of the selected window group, its stores, the
// kind, catalogue and shutter-box choices, new groups, the zone tree and the
// copying of properties between groups. The form (huecos.cpp) creates the
// controls these functions name and wires them.
//
// Groups are numbered from 1 as the page lists them (group n is
// Edificio::GetHuecos(n - 1)). Every write into a group goes through
// CambiarEnSitio, which clears the results when a calculation reads the
// field; the count stores go through ColumnaHuecos, which does the same.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/envolvente/sombras_huecos.h"
#include "app/ui/building/envolvente.h"

namespace editor::huecos {

// --- Lists of the page --------------------------------------------------------

inline constexpr std::array<const char*, 4> kTiposHueco = {"Ventana", "Puerta", "Lucernario", "Escaparate"};
// The caption of the kind's radio group.
inline constexpr const char* kRotuloTipoHueco = "Tipo";
inline constexpr int kLucernario = 2;
inline constexpr std::array<const char*, 6> kTiposVidrio = {"Monolíticos",
                                                            "Dobles",
                                                            "Dob.bajo emisivo 0,1-0,2",
                                                            "Dob.bajo emisivo 0,03-0,1",
                                                            "Dob.bajo emisivo <0,03",
                                                            "Otros"};
inline constexpr int kVidrioOtros = 5;
inline constexpr std::array<const char*, 8> kMarcos = {"Metálico sin rotura puente térmico ",
                                                       "Metálico con rotura puente térmico 4-12mm",
                                                       "Metálico con rotura puente térmico >12mm",
                                                       "Madera densidad media alta",
                                                       "Madera densidad media baja",
                                                       "PVC DOS cámaras",
                                                       "PVC TRES cámaras",
                                                       "Otros"};
inline constexpr int kMarcoOtros = 7;
inline constexpr std::array<const char*, 13> kJuntas = {
    "Se facilita la permeabilidad", "Corredera, Ajuste Malo",      "Corredera, Ajuste Regular",
    "Corredera, Ajuste Bueno",      "Corred. Ajuste Bueno c.Burl", "Abatible, Ajuste Malo",
    "Abatible, Ajuste Regular",     "Abatible, Ajuste Bueno",      "Abat. Ajuste Bueno c.Burl",
    "Doble Ventana",                "Ventana Fija",                "Clase 2   <=27m3/hm2",
    "Clase 3   <=9m3/hm2"};
inline constexpr std::array<const char*, 2> kCajaPersiana = {"Existe", "No existe"};
inline constexpr std::array<const char*, 4> kUCajaPersiana = {"Sin aislamiento", "2 cm aislamiento",
                                                              "4 cm aislamiento", "Se facilita el U (W/m2K)"};
inline constexpr std::array<const char*, 4> kInfCajaPersiana = {"Estanco", "0,2 mm rendija", "0,4 mm rendija",
                                                                "Se facilita Vinf"};
// Shading and its control: the lists the description shares.
inline constexpr const auto& kSombrasFijas = sombras_huecos::kFijas;
inline constexpr const auto& kSombrasMoviles = sombras_huecos::kMoviles;
inline constexpr const auto& kControlVerano = sombras_huecos::kControlVerano;
inline constexpr const auto& kControlInvierno = sombras_huecos::kControlInvierno;
inline constexpr std::array<const char*, 2> kVisualizacionResidencial = {"Orientación-Grupo", "Grupo-Orientación"};
inline constexpr std::array<const char*, 6> kVisualizacion = {
    "ZonaTermica-Grupo-Orientación-Orden", "ZonaTermica-Orientación-Grupo-Orden",
    "Orientación-ZonaTermica-Grupo-Orden", "Orientación-Grupo-ZonaTermica-Orden",
    "Grupo-Orientación-ZonaTermica-Orden", "Grupo-ZonaTermica-Orientación-Orden"};

// The composition list of each glazing kind 0..4: its control and its items.
struct ListaVidrios {
  const char* control;
  std::span<const char* const> composiciones;
};
std::span<const ListaVidrios> ListasVidrio();

// --- Catalogues ----------------------------------------------------------------

// The catalogue U of a composition of glazing kind 0..4 (compared exactly)
// for a skylight or for the other kinds; nothing for "Otros" or a text the
// kind does not list.
std::optional<float> UVidrioCatalogo(int tipo, std::string_view composicion, bool lucernario);
// The solar factor of glazing kind 0..4 (0.85, 0.75, 0.70); nothing else.
std::optional<float> FSVidrioCatalogo(int tipo);
// The catalogue U of frame kind 0..6; nothing for "Otros" or any other.
std::optional<float> UMarcoCatalogo(int marco, bool lucernario);

// --- The seven count edits --------------------------------------------------------

struct EditCuenta {
  const char* edit;
  int columna;
};
// N, O, SO, S, SE, E and the horizontal column, in the order of the store.
std::span<const EditCuenta> EditsCuenta();

// --- The number edits of the range table ------------------------------------------

// An edit that stores a field of the group the range table holds: it is
// validated by the key of the table's entry for that field.
struct EditTabla {
  const char* edit;
  float Huecos::*campo;
  int decimales;
};
std::span<const EditTabla> EditsTabla();

// --- Computations ------------------------------------------------------------------

// The solar factor of the opening: 0 for a frame fraction of 100 %.
float FactorSolarHueco(const Huecos& h);

// "Edificio", "Recinto", "Orientacion" or "Grupo"; -1 in the zone,
// orientation or group index means any.
int ContarHuecos(const Edificio& e, std::string_view tipo, int zona, int orientacion, int grupo);

struct NodoArbol {
  std::string texto;
  std::vector<NodoArbol> hijos;
};
// The zone tree: its root and the nodes below by the arrangement (0
// "Orientación-Grupo", 1 "Grupo-Orientación").
NodoArbol ArbolHuecos(const Edificio& e, int disposicion);

// --- The page fill ---------------------------------------------------------------

// The limits of ValorMaximoU.xml the page reads.
LimitesPagina LeerLimites(const Edificio& e);
// The limit U of a window kind: "PuertasMax", "EscaparateMax" or "HuecosMax".
const char* NombreLimiteU(int tipoHueco);
// Everything the page shows of group n (1-based): kind, geometry, counts,
// glazing, frame, joint, thermal data, multipliers, shutter box, shading
// lists, the U and solar factor of the opening and the limits; `uHueco` is
// the U of the opening worked out by the caller. Control captions, pictures
// and buttons by kind, use and working mode as well.
VistaPagina Rellenar(const Edificio& e, int n, const LimitesPagina& limites, float uHueco);
// The picture of a window kind ("\bmp\Ventana.bmp", "\bmp\Lucernario.bmp").
const char* ImagenTipo(int tipoHueco);

// --- Stores ------------------------------------------------------------------------

// The seven counts. A count the validation rejects (not a number, below 0,
// above 999) leaves its column as it was and the edit shows the count kept;
// a number with decimals takes its whole part.
void GuardarNumeroHuecos(Formulario& f, Edificio& e, Huecos& h);
// The five geometry edits (key "Long", two decimals, stored as shown).
void GuardarGeometria(Formulario& f, Edificio& e, Huecos& h);
// Width and height: sides that would make each window of the group larger
// than any window (rangos::kSuperficieMaximaHueco) are refused with one
// box; both sides, and the edits, keep what they had.
void GuardarLados(Formulario& f, Edificio& e, Huecos& h);
// The renovated mark and the thermal edits the page leaves editable: the
// frame fraction and the glazing solar factor always, the glazing U for
// "Otros", the frame U for "Otros", the permeability for joint kind 0.
// Catalogue values are not rewritten from their texts.
void GuardarPropiedades(Formulario& f, Edificio& e, Huecos& h);
// The four seasonal multipliers (key "Var", two decimals).
void GuardarMultiplicadores(Formulario& f, Edificio& e, Huecos& h);
// The infiltration, U and height of the shutter box; the U and infiltration
// only while their kind lets the user give them.
void GuardarCaja(Formulario& f, Edificio& e, Huecos& h);

// --- Choices -----------------------------------------------------------------------

// The kind of the opening: a kind that is not a skylight has no horizontal
// openings; a skylight has no fixed shading. Clears the results.
void CambiarTipo(Edificio& e, Huecos& h, int tipo);
// The glazing kind and its composition (position in the kind's list): the
// catalogue U and solar factor for kinds 0..4; "Otros" keeps the group's
// values and composition.
void AplicarVidrio(Edificio& e, Huecos& h, int tipo, int concreto);
// The frame kind: its catalogue U for kinds 0..6; for "Otros" the U given
// (already validated). Then the joint's permeability again.
void CambiarMarco(Edificio& e, Huecos& h, int marco, std::optional<float> uOtros);
// The joint kind: the permeability of the table for kinds 1..12.
void CambiarJunta(Edificio& e, Huecos& h, int junta);
// The shutter-box defaults of the presence and kinds the group holds.
void AplicarDefectosCaja(Edificio& e, Huecos& h);
// Presence (0 "Existe", 1 "No existe"), insulation and air-gap kinds, each
// followed by the defaults.
void CambiarExisteCaja(Edificio& e, Huecos& h, int existe);
void CambiarTipoUCaja(Edificio& e, Huecos& h, int tipo);
void CambiarTipoVinfCaja(Edificio& e, Huecos& h, int tipo);

// --- Groups ------------------------------------------------------------------------

// A new group n (1-based) of the building: its name "Grupo_n" and defaults;
// the permeability 50 in zones "A4", "A3", "B4", "B3" and "alfa3c", 27
// otherwise.
void InicializarGrupo(Edificio& e, Huecos& h, int n);

// The property boxes of the copy panel, in order.
struct CasillaCopia {
  const char* control;
  const char* titulo;
};
std::span<const CasillaCopia> CasillasCopia();
// Copies from group `origen` (1-based) the properties of each box ticked
// (`propiedades`, in the order of CasillasCopia) into every group ticked in
// `destinos` (by position). Only windows take part, as source and target.
void CopiarPropiedades(Edificio& e, int origen, const std::vector<bool>& destinos,
                       const std::array<bool, 8>& propiedades);

}  // namespace editor::huecos
