#pragma once
// The quick building generator without its window: the inputs of the box
// "Asistente mágico" as the user typed them, the run that rebuilds the
// active building from them and the small rules the box shows. TForm1 reads
// its controls into EntradasAsistente and calls these functions; tests call
// them on any building.
//
// Every number typed in the box goes through ValidarDato with its key, in
// the order the run reads it, so a refused text brings its box and the key's
// substitute. A run changes the first zone, the 52 construction slots, the
// window groups, the systems and the records DatosGenerales, Ventilacion and
// Construccion; other zones, the location and other buildings stay.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/edificio.h"

namespace asistente {

// Orientations of the façade and window inputs, in reading order.
inline constexpr int kOrientaciones = 6;  // N, O, SO, S, SE, E
inline constexpr int kTiposHueco = 4;     // window types 1..4 (size columns 2..5)

enum class Cubierta { Ninguna = -1, Exterior, Buhardilla, LocalAcondicionado };
enum class Suelo { Ninguno = -1, Terreno, VacioSanitario, LocalNoAcondicionado, LocalAcondicionado };
enum class Sombra { Ninguna, Persiana, Contraventana };
enum class Puerta { Ninguna, Madera, Metalica };

// What the box holds. The member initialisers are the box's design state.
struct EntradasAsistente {
  // "Generales".
  std::string volumen = "300";           // EVAcond_2
  std::string superficie = "100";        // ESAcond_2
  std::string periodo = "despues 2019";  // text of CBAnoConst
  // The main window's use list CBUso.
  std::string usoTexto = "Vivienda Unifamiliar";
  int usoIndice = 0;
  // "Viviendas" and air changes.
  std::string viviendasBloque = "10";  // ENVBloque_2
  std::string dormitorios = "3";       // EditDD_2
  std::string banos = "1";             // EditCB_2
  std::string renovaciones = "0,63";   // Enrenov2
  // Gross façade areas N..E, party walls, walls to an unconditioned space.
  std::array<std::string, kOrientaciones> fachadas{"0", "0", "0", "0", "0", "0"};
  std::string medianeras = "0";    // AMUROADI_2
  std::string localNoAcond = "0";  // AMUROOL1_2
  // Window counts [type][orientation] and sizes by type.
  std::array<std::array<std::string, kOrientaciones>, kTiposHueco> huecos{{{"0", "0", "0", "0", "0", "0"},
                                                                           {"0", "0", "0", "0", "0", "0"},
                                                                           {"0", "0", "0", "0", "0", "0"},
                                                                           {"0", "0", "0", "0", "0", "0"}}};
  std::array<std::string, kTiposHueco> anchos{"1", "1,5", "2", "1,5"};
  std::array<std::string, kTiposHueco> altos{"1,25", "1,25", "1,25", "2"};
  std::array<bool, kTiposHueco> vidrioDoble{};  // "Doble" selected; else "Sencillo"
  std::array<Sombra, kTiposHueco> sombras{};
  // "Puerta".
  Puerta puerta = Puerta::Madera;
  std::string anchoPuerta = "1,8";
  std::string altoPuerta = "2";
  // "Opacos horizontales (m2)".
  std::string cubierta = "100";  // ACUBIERTAH1_2
  std::string suelo = "100";     // ASUELOTE1_2
  Cubierta tipoCubierta = Cubierta::Exterior;
  Suelo tipoSuelo = Suelo::Terreno;
  // "Instalación".
  std::string instalacion;         // text of CBInstalacion
  bool individual = true;          // RadioButton1 "Individual" (else RadioButton3 "Colectiva")
  std::string fotovoltaica = "0";  // EditFV
  // "Terciario".
  std::string calidadAire = "IDA2";      // ComboBox1
  std::string criterioACS = "Oficinas";  // CBCriterioACS
};

// Items of the box's lists, in order.
extern const std::vector<std::string> kPeriodos;             // CBAnoConst
extern const std::vector<std::string> kCalidadesAire;        // ComboBox1
extern const std::vector<std::string> kCriteriosACS;         // CBCriterioACS
extern const std::vector<std::string> kInstalacionesDiseno;  // CBInstalacion before its first refill

// --- Opening the box -----------------------------------------------------------

// What the opening sets: the period item, the visibility of the groups and
// the roof and floor kinds it preselects (Ninguna/Ninguno: keep the user's).
struct AperturaAsistente {
  int periodo = 0;               // item of CBAnoConst
  bool terciario = false;        // GroupBox17 shown; GBTipoEdificio and GroupBox4 hidden
  bool viviendasBloque = false;  // Label50 and ENVBloque_2 shown (residential uses only)
  Cubierta cubierta = Cubierta::Ninguna;
  Suelo suelo = Suelo::Ninguno;
};
// `tipoCertificado` is the item index of CBTipo_certificado, `uso` the text of CBUso.
AperturaAsistente AbrirAsistente(int tipoCertificado, std::string_view uso);

// The installation kinds of CBInstalacion for a use and the individual or
// collective choice.
struct TiposInstalacion {
  bool botonesVisibles = true;  // RadioButton1 and RadioButton3
  std::vector<std::string> items;
  int elegido = -1;
};
TiposInstalacion TiposInstalacionAsistente(std::string_view uso, bool individual, bool colectiva);

// The six net wall areas N..E as the box shows them and the run stores them
// (façade minus windows, with the decimals the project file keeps, decimal
// comma). Validates the texts it reads.
std::array<std::string, kOrientaciones> SuperficiesNetasMuros(const EntradasAsistente& entradas);

// --- The run ---------------------------------------------------------------------

// The default U values in the order of kValoresDefectoU.
enum ValorU {
  kMurosExt,
  kMurosLnl,
  kMurosLnExt,
  kCubExt,
  kCubLnl,
  kCubLnExt,
  kSueloT,
  kSueloExt,
  kSueloVS,
  kSueloLnl,
  kSueloLnExt,
  kHueco
};

// The run's working state: the working copies of the records, written back
// whole when the envelope is done, the zone class and the default U values.
struct EstadoAsistente {
  DatosGenerales datos;
  Ventilacion ventilacion;
  Construccion construccion;
  std::string zona;   // ZonaClimatica of the location (read only)
  std::string clase;  // ClaseZonaClimatica
  std::array<float, 12> u{};
  // From the window checks: the total of each window type and its area.
  std::array<int, kTiposHueco> totalHuecos{};
  std::array<float, kTiposHueco> areaHueco{};
};

// Why a window or door of `ancho` by `alto` metres is none the building
// editor takes (each one's area within the rule book's largest window), as
// the boxes of the wizard and the editor say it (`que` "cada puerta":
// "cada puerta mediría ..."); empty when it is one.
std::string MotivoTamanoHueco(const std::string& que, float ancho, float alto);

// The box that stops a run whose windows of an orientation pass that
// facade's area, or whose facade the volume cannot hold, naming each such
// orientation, or whose floor, volume, floor or roof no building has
// (TamanoDelAsistente), naming the two edits either of which mends it;
// empty when all fit.
std::string FachadasSinSitioAsistente(const EntradasAsistente& entradas);

// The figures of the box the rule book's ties bind to its habitable floor:
// the volume, and the floor and flat roof where they are built (a floor of
// any kind, an exterior roof).
enum class Figura { Volumen, Superficie, Suelo, Cubierta };
// The caption of each one's edit.
const char* RotuloDe(Figura f);
// A tie no building passes: why (the rule book's words), and its two figures.
struct AtaduraRota {
  std::string motivo;
  Figura una, otra;
  bool Ata(Figura f) const { return f == una || f == otra; }
  Figura OtraQue(Figura f) const { return f == una ? otra : una; }
};
// Those figures against the floor, as the entries are read: each tie no
// building passes (`rotas`, in the rule book's order), and each one an
// unusual building passes, with the word that takes it (`avisos`: a hall's
// height, an attic's, a one-storey building's slab); empty for none.
struct TamanoAsistente {
  std::vector<AtaduraRota> rotas, avisos;
};
TamanoAsistente TamanoDelAsistente(const EntradasAsistente& entradas);
// Whether a value of `cambiada`, one of the tie's figures, that its edit
// takes would pass the tie, the other figure as the entries hold it: a
// certifier who typed one figure of a pair first types the other next.
bool SeArreglaCon(const EntradasAsistente& entradas, const AtaduraRota& atadura, Figura cambiada);

// The winter class of a climate zone: "alfa", "A" .. "E", or empty.
std::string ClaseZonaClimatica(std::string_view zona);

// Whether a run replaces something the user made: a system, a construction
// with layers, more than one window group or any window.
bool HayDatosQueSustituir(const Edificio& edificio);

// The whole run on a building. Checks before it changes anything: the zone
// class and the default U values of `ficheroU` for the period and class. On
// a refusal it shows why and returns false with the building untouched.
// Otherwise it runs every phase, clears the building's stored results and
// returns true.
bool ConstruirEdificioAsistente(Edificio& edificio, const EntradasAsistente& entradas,
                                const std::filesystem::path& ficheroU);

// The phases, in the run's order, for a caller that has already made the
// checks above.
// Phase A: working copies, construction settings and the twenty resets.
void PrepararEdificioAsistente(Edificio& edificio, EstadoAsistente& estado);
// Phase C: volume, floor area, dwellings, air changes and walls.
void LeerDatosGeneralesAsistente(Edificio& edificio, const EntradasAsistente& entradas, EstadoAsistente& estado);
// Window groups, first stage: the building's groups replaced by four new
// ones, one per window type, without windows.
void PrepararGruposHuecos(Edificio& edificio);
// The window totals and areas and the window-against-façade check; the first
// zone keeps the net wall areas.
void ComprobarHuecosAsistente(Edificio& edificio, const EntradasAsistente& entradas, EstadoAsistente& estado);
// Window groups, second stage: sizes, glazing, shading and windows of each
// type on the first zone, groups of types without windows removed, the door.
void RellenarGruposHuecos(Edificio& edificio, const EntradasAsistente& entradas, const EstadoAsistente& estado);
// Groups named by position ("Grupo 1" ...), roof and floor of the first zone
// with their U values, the working copies stored, the construction defaults
// of the climate zone and every system removed.
void CubiertasYSuelosAsistente(Edificio& edificio, const EntradasAsistente& entradas, EstadoAsistente& estado);
// Adds the one hot-water system of the run (kind, typology and floor area
// from the box; dwellings and bathrooms from the building, and its demand
// with the box's hot-water criterion where the use is tertiary).
void CrearInstalacionesAsistente(Edificio& edificio, const EntradasAsistente& entradas);
// Photovoltaic peak power, estimated thermal-bridge lengths and, for a
// tertiary use, the design air changes and the hot-water criterion.
void CompletarDatosAsistente(Edificio& edificio, const EntradasAsistente& entradas);
// What the run says of a photovoltaic peak it gives the page's proposed area.
std::string TextoSuperficieFVPropuesta(float pico, float superficie);

// --- Default installation -----------------------------------------------------------

// The name of every generated system.
inline constexpr const char* kSistemaAsistente = "ACS-Asistente";

// An installation with the generator's defaults for a service and typology.
Instalaciones InstalacionDefectoAsistente(const std::string& servicio, const std::string& tipologia);

// What the sizing of the hot-water installation reads of the building.
struct DemandaAsistente {
  int perfilUso = 0;          // U
  float viviendasBloque = 1;  // B (NVBloqueF)
  float demandaDiaria = 0;    // D, l/day (resultados::LitrosACSDiaUsados)
  int viviendas = 1;          // N_viviendas over the six typologies
  int banos = 2;              // N_cuartos_de_banyo of the first typology, as stored
  float superficie = 0;       // S0, habitable floor of the first zone, m2
  float calorPunta = 0;       // kW of the busiest hour of the draw D (equipos::CalorHoraPuntaACS)
};

// Sizes an installation whose Seleccion (kind) and TipoInstalacionesG
// (typology) are set: power, storage, pipes, generators and pump flows,
// each within the rule book's range (a draw too large for one store or
// generator is shared by like units, NEquipos).
void DimensionarInstalacionAsistente(Instalaciones& r, const DemandaAsistente& demanda);

// Design air changes of a tertiary use: outdoor air by the indoor air class
// ("IDA1" 72, "IDA2" 45, "IDA3" 28.8 m3/h per person; any other text 45) for
// the occupants of the floor area, over the volume. 0 when the volume or the
// floor area per person is not greater than 0.
float RenovacionesTerciario(const std::string& calidadAire, float superficie, float volumen, float m2PorPersona);

// --- Envelope resets -------------------------------------------------------------
// Each empties the construction slots of one entry of an envelope family,
// sets that entry's areas of the first zone to 0 and, for other walls, floors
// on ground and other floors, puts that entry's Construccion data back.
void VaciarCubiertaHz1(Edificio& e);
void VaciarCubiertaHz2(Edificio& e);
void VaciarCubiertaHz3(Edificio& e);
void VaciarCubiertaIncl1(Edificio& e);
void VaciarCubiertaIncl2(Edificio& e);
void VaciarCubiertaIncl3(Edificio& e);
void VaciarCubiertaOtras1(Edificio& e);
void VaciarCubiertaOtras2(Edificio& e);
void VaciarMuroExt1(Edificio& e);
void VaciarMuroExt2(Edificio& e);
void VaciarMuroExt3(Edificio& e);
void VaciarMuroExt4(Edificio& e);
void VaciarMuroExt5(Edificio& e);
void VaciarMuroOtros1(Edificio& e);
void VaciarMuroOtros2(Edificio& e);
void VaciarSueloTerreno1(Edificio& e);
void VaciarSueloTerreno2(Edificio& e);
void VaciarSueloTerreno3(Edificio& e);
void VaciarSueloOtros1(Edificio& e);
void VaciarSueloOtros2(Edificio& e);
// The twenty in the run's order.
void VaciarEnvolvente(Edificio& e);

}  // namespace asistente
