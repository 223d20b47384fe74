#pragma once
// Rules of the page "Global/Ventilación/ACS" that need no window: the lists
// it offers, the minimum ventilation of the dwellings after CTE DB-HS3 (2019,
// Table 2.1), the dwelling typologies as the page keeps them, the heat given
// off per occupant by activity, the outdoor air of the RITE categories IDA 1
// to IDA 3, the texts of the design flow and which served areas of a system
// follow the floor area. The page (global.cpp) applies them; the tests call
// them as tables.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DatosGenerales;
struct Ventilacion;

namespace editor {

// --- Lists ------------------------------------------------------------------------

// Storeys above grade "0" .. "50", below grade "0" .. "9".
std::vector<std::string> PlantasSobreRasante();
std::vector<std::string> PlantasBajoRasante();
// The hygrometric classes 3, 4 and 5 with their interior humidity.
std::vector<std::string> ClasesHigrometria();
// The number of typologies, "1" .. "6".
std::vector<std::string> NumerosTipologias();
// The activities of the occupants ("Otro" first, then the nine of the heat table).
const std::vector<std::string>& Actividades();

// The item of `items` whose text equals `texto` (the last equal one), or
// `sinIgual` when none does.
int ItemDeTexto(const std::vector<std::string>& items, std::string_view texto, int sinIgual);
// The item of a list of `n` items for a stored index: the index itself, or
// -1 (no item) when it lies outside the list.
int ItemDeIndice(int indice, int n);

// A tertiary use (index 3 or more of the use list); the others are residential.
inline bool UsoTerciario(int uso) { return uso >= 3; }

// --- Air changes after CTE-HS3 --------------------------------------------------------

// The flow of one dwelling in l/s from its double bedrooms, living-dining
// rooms and wet rooms (bathrooms with kitchen): the supply of the dry rooms
// or the extraction of the wet rooms (raised to its least total), whichever
// is larger.
float CaudalViviendaHS3(int dormitorios, int estar, int banos);
// The air changes per hour of the typologies in use (A and those up to
// UltimaTipologia) over the volume: 0 for a tertiary use or a volume of 0.
float RenovacionesHS3(const Ventilacion& v, int uso, float volumen);

// --- Typologies -------------------------------------------------------------------------

// The typologies as the page shows them for a use: a single dwelling and a
// dwelling inside a block keep one typology of one dwelling; every typology
// beyond the last one in use holds no dwellings and its reset room counts.
// A tertiary use keeps the record as it is. The entry routines' rule
// (basicas::TipologiasSegunUso), which every change of the use applies and
// the run reads.
Ventilacion TipologiasSegunUso(Ventilacion v, int uso);
// A typology out of use: no dwellings and its reset room counts.
void PonerTipologiaFueraDeUso(Ventilacion& v, int tipologia);
// The record after the user chose the number of typologies (item 0 .. 5):
// a typology coming into use without dwellings gets one and keeps its room
// counts; those left out hold none (their room counts stay too).
Ventilacion CambiarNumeroTipologias(Ventilacion v, int indice);
// Whether the two records differ in anything a calculation reads: the
// typologies in use or the dwellings of any typology (the room counts of a
// typology without dwellings beyond the last one in use count for nothing).
bool TipologiasDifierenEnCalculo(const Ventilacion& a, const Ventilacion& b);

// --- Design air changes -----------------------------------------------------------------

// "Lo que supone 189 m3/h".
std::string TextoCaudalDiseno(float caudal);
// The note under the design air changes by the building's work mode.
std::string NotaRenovaciones(const std::string& modoTrabajo);

// --- Occupants --------------------------------------------------------------------------

// Sensible and latent heat per person of an activity of the table; nothing
// for "Otro" or any other text (the user gives the values then).
std::optional<float> CalorSensibleDeActividad(std::string_view actividad);
std::optional<float> CalorLatenteDeActividad(std::string_view actividad);
// The loads per m2 of the record's heat per person and floor area per
// person; 0 when the area per person is 0 or less.
void DerivarCargasOcupacion(DatosGenerales& d);
// Why the loads per m2 those heats per person and floor per person give
// cannot be a building's (past the range of the loads): "139 W/persona de
// calor sensible y 383 W/persona de calor latente en 0,1 m2/persona dan
// 1390 W/m2 de calor sensible y 3830 W/m2 de calor latente, más de lo que
// da edificio alguno (entre 0 y 1000 W/m2)"; empty when they can.
std::string MotivoCargasOcupacion(float sensible, float latente, float m2PorPersona);

// --- IDA categories ----------------------------------------------------------------------

// "IDA1", "IDA2", "IDA3".
const std::vector<std::string>& CategoriasIDA();
// Outdoor air per occupant of a category in m3/h (72, 45, 28.8); 0 for an
// unknown key.
float CaudalPorPersonaIDA(std::string_view categoria);
// The outdoor-air flow of the building in m3/h: rate × floor area / area per
// person; 0 when the area per person is 0.
float CaudalVentilacionIDA(std::string_view categoria, float suelo, float m2PorPersona);
// Air changes per hour of a flow in a volume; 0 for a volume of 0.
float RenovacionesDeCaudal(float caudal, float volumen);
// "IDA1      Caudal = 720 m3/h      renovaciones/h = 2,40".
std::string TextoFilaIDA(std::string_view categoria, float caudal, float renovaciones);

// --- Served areas ---------------------------------------------------------------------------

// Which served areas of a system take the building's floor area whenever
// it is stored, whatever they were: those of a first installation of
// seasonal efficiency ("Rend. estacional", "Rend. estacional (agua)") or a
// dedicated air-to-water heat pump, by the system's services. (Any area
// that equalled the old floor follows a new one too: SeguirSueloHabitable.)
struct AreasServidas {
  bool acs = false, calefaccion = false, refrigeracion = false;
  bool operator==(const AreasServidas&) const = default;
};
AreasServidas AreasQueSiguenAlSuelo(const std::string& seleccion, const std::string& tipoSistema);

}  // namespace editor
