#pragma once
// One range for every number a building stores: the range of the key of the
// edit or grid column that writes it, or, where no key covers a quantity
// that cannot be negative or unbounded, bounds of its own. The windows check
// what is typed against it, the project readers name a value of a file
// outside it when the file opens, and the check before a run refuses it.

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/registros.h"
#include "app/model/sistema_residencial.h"

class Edificio;
class Huecos;
class material;

namespace rangos {

struct Rango {
  float minimo;
  float maximo;
  std::string unidad;     // "kW", "ºC"; empty for a plain number
  bool entero = false;    // a whole number
  bool ceroEsNada = false;  // 0 stands for "none" (not used, not given) and is taken
};

// The range of a validation key: its bounds and unit; none for a key that
// is not in the table.
const Rango* RangoDeClave(std::string_view clave);

// Why `valor` is no value of the range, as the end of a sentence ("-4,2 kW
// no está entre 0 y 99999 kW"); empty when it is one.
std::string Motivo(const Rango& r, double valor);

// Where a number is mended, as the window and its tab are labelled.
struct Donde {
  const char* ventana;
  const char* pestana;
};

// A stored number of a record: the leaf (or attribute) of the project file
// that keeps it, the caption the window shows beside it, where it is edited,
// the key of that edit (none where the range is the table's own) and its
// range.
template <class T>
struct Campo {
  const char* hoja;
  const char* rotulo;
  Donde donde;
  const char* clave;
  Rango rango;
  float T::*real = nullptr;
  int T::*entero = nullptr;
  // Checked, with the field it goes with, by a rule of its own that names
  // both (a store's set-points, by the hot-water scheme check) wherever the
  // installation has what the pair belongs to; elsewhere by its range.
  bool conSuPar = false;
  // Where 0 is "none" only while the record leaves the field unused: whether
  // the window asks for it for this record (shows its edit). Where it does,
  // a 0 is held to the range like any other value.
  bool (*pedido)(const T&) = nullptr;
};

// The range a field's value of `x` is held to: its own, but with no "none"
// where the window asks for the field.
template <class T>
Rango RangoPara(const Campo<T>& c, const T& x) {
  Rango r = c.rango;
  if (r.ceroEsNada && c.pedido != nullptr && c.pedido(x)) r.ceroEsNada = false;
  return r;
}

const std::vector<Campo<Instalaciones>>& CamposInstalacion();
const std::vector<Campo<DatosGenerales>>& CamposGenerales();
const std::vector<Campo<Construccion>>& CamposConstruccion();
const std::vector<Campo<Huecos>>& CamposHuecos();
// The fields of the renewables (photovoltaics, solar heat) and of the use,
// lighting and ventilation of the building's general record.
const std::vector<Campo<DatosGenerales>>& CamposRenovables();
const std::vector<Campo<DatosGenerales>>& CamposUsoYVentilacion();
// The numbers of a layer's material.
const std::vector<Campo<material>>& CamposMaterial();
// The spacing of the windows stacked in a column of a window group and the
// distance of an obstacle of a column (no member: each is one of a column).
const Campo<Huecos>& CampoSeparacionVentanas();
const Campo<Huecos>& CampoDistanciaObstaculo();
// The position of a composition in the list of glazing kind 0..4; none
// for another kind (its composition is not used).
const Rango* RangoComposicionVidrio(int tipo);

// A figure the program works out and no edit writes: a value of a file
// outside its range is named when the file opens and `tomado` is taken in
// its place until the program works it out again; a figure the record does
// not keep (no member: the fans' yearly energies of the last run) is the
// next run's.
struct Cifra {
  const char* hoja;
  const char* rotulo;
  Donde donde;
  Rango rango;
  float DatosGenerales::*real;
  float tomado;
};
// Those of the renewables, of the ventilation, and all of them.
const std::vector<Cifra>& CifrasRenovables();
const std::vector<Cifra>& CifrasVentilacion();
const std::vector<Cifra>& CifrasDelPrograma();
// The line that names a figure's value of a file outside its range, with
// what is taken; empty when it is inside.
std::string CifraFueraDeRango(const Cifra& c, double leido);

// A field of the use data that the file's installation data copy (with the
// decimals the use data write it with): a copy unlike the field is named,
// and the use data's value taken.
struct Copia {
  const char* hoja;
  float DatosGenerales::*real;
  int decimales;
};
const std::vector<Copia>& CopiasDeUso();
// The line that names a copy `leido` unlike the field's value; empty when
// they agree.
std::string CopiaDistinta(const Copia& c, double leido, const DatosGenerales& d);

// The field of an installation record (or of the general record ...); none
// for a member the table does not hold.
const Campo<Instalaciones>* CampoDe(float Instalaciones::*miembro);
const Campo<Instalaciones>* CampoDe(int Instalaciones::*miembro);
const Campo<DatosGenerales>* CampoDe(float DatosGenerales::*miembro);
const Campo<DatosGenerales>* CampoDe(int DatosGenerales::*miembro);
const Campo<Huecos>* CampoDe(float Huecos::*miembro);
const Campo<Huecos>* CampoDe(int Huecos::*miembro);
const Campo<material>* CampoDe(float material::*miembro);
const Campo<Construccion>* CampoDe(float Construccion::*miembro);

// The summer months the title page's lists offer (0 and 13 stand for a
// summer of no month), and why a first month `mesmin` cannot go with a last
// `mesmax` ("" when they can go together).
const Rango& RangoMesVerano();
std::string MesesDeVeranoCruzados(int mesmin, int mesmax);

// A stored text that is one item of a list the window offers: the leaf of
// the project file, the caption of the list, where it is chosen, its items.
// A text of a file no item holds is named when the file opens and refused
// by the check before a run (an empty text is one the file does not give,
// where `sinTexto`).
struct Opcion {
  const char* hoja;
  const char* rotulo;
  Donde donde;
  std::vector<std::string> lista;
  bool sinTexto = false;
  bool conAno = false;  // a year (a whole number) is an item too: the list's edit takes one
  // Where the record keeps a number, the number of each item (its position
  // when empty); where it keeps the text, none.
  std::vector<int> codigos = {};
  bool numerica = false;
  // A list the program's own tables give (the provinces of the capitals
  // table): read afresh each time, none while the table cannot be read.
  std::vector<std::string> (*deTabla)() = nullptr;
};
const std::vector<Opcion>& Opciones();
const Opcion* OpcionDeHoja(std::string_view hoja);
// The items of the list: its own, or those its table gives now.
std::vector<std::string> Items(const Opcion& o);
// Why `texto` is no item of the list («Foo» no es ninguna de las opciones
// ...); empty when it is one, and for any text of a list whose table cannot
// be read.
std::string MotivoOpcion(const Opcion& o, std::string_view texto);
// Of a list kept as a number: the item of a number ("" for a number no item
// has), and the number of an item (none for a text no item holds).
std::string TextoDeOpcion(const Opcion& o, int codigo);
std::optional<int> CodigoDeOpcion(const Opcion& o, std::string_view texto);
// The same by the leaf of the list's entry.
std::string TextoDeOpcion(std::string_view hoja, int codigo);

// The dates of the certificate and of its visits and observations
// (dd/mm/aaaa): a day of the calendar in the years a building's energy can
// have been worked out and certified, from the first Spanish thermal
// standard (1979) to 2100. Why `texto` is none ("" when it is one; an empty
// text is a date not given).
inline constexpr int kAnoMinimoFecha = 1979;
inline constexpr int kAnoMaximoFecha = 2100;
std::string MotivoFecha(std::string_view texto);

// The numbers no record's table holds one by one (a zone's floor and
// volume, the envelope's areas and U values by the keys of their pages'
// edits, perimeters and depths, obstacles, the windows' sides and counts,
// the air changes, the summer months): the leaf that keeps each and its
// range, which the check of a building holds them to.
struct Suelto {
  std::string hoja;
  Rango rango;
  const char* clave = nullptr;  // the key of the edit that writes it; none for a bound of its own
  // Its highest value also depends on another (a window's side, by the
  // window's area; a floor on the ground or a flat roof, by the building's
  // floor).
  bool atado = false;
};
const std::vector<Suelto>& Sueltos();
// The key of the edit that writes the number of a leaf; null for none.
const char* ClaveDeHoja(std::string_view hoja);

// The range of a number by the project-file leaf (or attribute) that keeps
// it, from the tables and the loose numbers; none for a leaf the book does
// not hold.
const Rango* RangoDeHoja(std::string_view hoja);
// Whether `valor` is a value of the leaf's range (false for a leaf the book
// does not hold).
bool EnRango(std::string_view hoja, double valor);

// --- What ties the numbers of the envelope together ---------------------------
// Each side of a window is held by its range; the two together make a
// window no larger than this.
inline constexpr double kSuperficieMaximaHueco = 1.0e4;  // m²
// The most the walls, roofs or floors of a zone come to together, and the
// windows of one group: nothing of a building comes near a square kilometre.
inline constexpr double kSuperficieMaximaJunta = 1.0e6;  // m²
// The lowest height a zone can have: a volume below its floor area times
// this cannot hold that floor.
inline constexpr double kAlturaMinima = 1.0;  // m
// The highest a zone can be, on average, over its floor: a hall of several
// storeys' height; no building's zone is a hundred metres high throughout.
inline constexpr float kAlturaMaxima = 100.0f;  // m
// The mean heights most zones have (a storey and its slab): a zone lower
// (an attic flat) or higher (a hall, a warehouse, a sports hall) is named
// and taken.
inline constexpr double kAlturaHabitualMinima = 2.0;  // m
inline constexpr double kAlturaHabitualMaxima = 5.0;  // m
// The shallowest a heated building is behind a facade (a shop front 1,5 m
// deep is one). One orientation's facade, its walls and its windows
// together, cannot pass the building's volume over this, nor is any strip of
// its floor narrower.
inline constexpr double kFondoMinimo = 1.0;  // m
// Why a facade of `area` m² cannot stand on a building of `volumen` m³
// ("más que toda la fachada que puede tener un edificio de 300 m³ (300 m² con
// 1 m de fondo)"); empty when it can.
std::string MotivoFachada(double area, double volumen);
// The facade orientations of the envelope, in the order of its pages: north
// (with north-east and north-west), west, south-west, south, south-east, east.
inline constexpr int kOrientacionesFachada = 6;
// One facade orientation of a building, over all its zones: its exterior
// walls and its windows (skylights aside; a value out of its own rule left
// out), and, where the volume cannot hold them, the finding the check at open
// and before a run gives (element, field, leaf, reason, tied leaves).
struct Fachada {
  double muros = 0.0, huecos = 0.0;  // m²
  std::vector<std::string> grupos;   // the window groups it holds, quoted
  std::string elemento, campo, hoja, motivo;
  std::vector<std::string> atadas;
  double Superficie() const { return muros + huecos; }
};
Fachada FachadaDe(const Edificio& e, int orientacion);

// --- What the building's floor and volume hold together ------------------------
// Why a zone of `volumen` m³ cannot hold `suelo` m² of useful floor: lower
// than kAlturaMinima or higher than kAlturaMaxima on average (in the words
// of the check at open and before a run); empty when it can.
std::string MotivoAltura(float volumen, float suelo);
// Why that mean height, within those bounds, is not a usual one (outside
// kAlturaHabitualMinima..kAlturaHabitualMaxima, compared to the centimetre):
// the word that takes it; empty when it is usual.
std::string AlturaPocoHabitual(float volumen, float suelo);
// The floors of the envelope that lie under the useful floor (on the ground,
// to the outside, to another space, on a crawl space, adiabatic; not the
// floor of an unheated space to the outside), by their project-file leaves.
const std::vector<std::string>& HojasDeSuelos();
// Floors measured to the walls' outer faces pass the useful floor of a
// one-storey building, and never reach twice it; no building stands more
// than this many times its floor on its floors.
inline constexpr double kVecesSuelo = 2.0;
inline constexpr double kPlantasSobreSuelos = 50.0;
// `cuales` ("los suelos", "los suelos en contacto con el terreno", "las
// cubiertas horizontales") summing `caras` m² against `suelo` m² of useful
// floor: why no building has them (past twice it, or, for the floors,
// under the fiftieth of it); empty when one can.
std::string MotivoCarasSobreSuelo(double caras, double suelo, const std::string& cuales, bool suelos);
// Why they are not usual (more than the floor, within twice it): the word
// that takes them; empty when they are not more.
std::string CarasPocoHabituales(double caras, double suelo, const std::string& cuales);

// --- The other figure of a tie --------------------------------------------------
// A certifier types the two figures of a tie one after the other, in either
// order: what the second may be beside the first, from `desde` to `hasta`
// (both taken).
struct Intervalo {
  double desde = 0.0;
  double hasta = std::numeric_limits<double>::infinity();
};
// The useful floors a zone of `volumen` m³ holds, and the volumes that hold
// `suelo` m² of it (MotivoAltura: kAlturaMinima to kAlturaMaxima of mean
// height).
Intervalo SuelosParaVolumen(double volumen);
Intervalo VolumenesParaSuelo(double suelo);
// The useful floors that `caras` m² of floors of the envelope (`suelos`) or
// of flat roofs bound, and the floors or roofs `suelo` m² of useful floor
// stands on or under (MotivoCarasSobreSuelo: to kVecesSuelo times the
// floor, floors from its kPlantasSobreSuelos-th part; none at all passes
// too).
Intervalo SuelosParaCaras(double caras, bool suelos);
Intervalo CarasParaSuelo(double suelo, bool suelos);
// The value nearest `cerca` that lies in `intervalo` and in the range of the
// leaf `hoja` and that an edit keeping `decimales` decimals writes (above 0
// where `positivo`: a floor or a volume); none where there is none.
std::optional<double> ValorDelPar(std::string_view hoja, const Intervalo& intervalo, double cerca, int decimales,
                                  bool positivo);

// --- What the building's size holds --------------------------------------------
// The useful floor of all its zones; none where a zone's floor is out of its
// range (named for that).
std::optional<double> SueloDelEdificio(const Edificio& e);
// The longest outline the building's floor of `suelo` m² can have: laid out
// as one strip kFondoMinimo wide, 2 × (suelo / fondo + fondo). The slab
// fronts of all its storeys are at most every storey so laid out: a storey
// is at least fondo × fondo, so its outline at most 4 × its floor / fondo.
double PerimetroMaximo(double suelo);
double FrentesDeForjadoMaximos(double suelo);
// Why one window of `area` cannot be ("pasa de 10000 m²"); empty when it can.
std::string MotivoSuperficieHueco(double area);

// --- What a number of a file must be to be read at all -------------------------
// Past this a number of a file is damage, not data: no area, volume, power or
// load of a building comes near it.
inline constexpr double kNumeroMaximoDeFichero = 1.0e9;
// A count of a file (windows, dwellings, rooms) that no range of the rule
// book holds is a whole number from 0 up to this.
inline constexpr double kCuentaMaxima = 1.0e5;
// Why `n` is no count up to `maximo` ("es menor que 0", "pasa de 100000",
// "no es un número entero"); empty when it is one.
std::string MotivoCuenta(double n, double maximo = kCuentaMaxima);
// Why the dwellings of all the types together cannot be a building's (past
// the range of one type's count); empty when they can.
std::string MotivoViviendas(const Ventilacion& v);

// The keys of the envelope's edits whose fields the table checks by key
// alone: an element's U, an area of the envelope, the resistance of a
// floor's insulation.
inline constexpr const char* kClaveU = "CoefU";
inline constexpr const char* kClaveArea = "Area";
inline constexpr const char* kClaveResistencia = "Resist";
// Why `valor` is no temperature factor of the bridge `fi` of `c` (a
// pillar's is none to check where there are no pillars); empty when it is.
std::string MotivoFactor(const Construccion& c, float Construccion::*fi, float valor);

// The range of the hourly values of a schedule group (0 C1 .. 7 CCAC) in a
// building of that use (tertiary or not), and its caption.
const Rango& RangoHorario(int grupo, bool terciario);
const char* NombreHorario(int grupo, bool terciario);
// The day kind 0..8 as the schedule page's grids are titled ("Laborable").
const char* NombreDia(int dia);
// The validation key of that range, which the schedule grids check a cell by.
const char* ClaveHorario(int grupo, bool terciario);
// The schedule groups of the heating and cooling set-points.
inline constexpr int kGrupoConsignaCalefaccion = 4;
inline constexpr int kGrupoConsignaRefrigeracion = 5;
// The same hour's heating set-point above its cooling set-point (both
// given; 0 is no set-point): why; empty when they go together.
std::string ConsignasCruzadas(float calefaccion, float refrigeracion);

// Whether an installation of a system of that service has a store (whose
// set-points its scheme check names); the calculation engine installs it.
// Without it the set-points are left to that check alone.
using ConsultaDeposito = bool (*)(std::string_view servicio, const Instalaciones& i);
void InstalarConsultaDeposito(ConsultaDeposito consulta);
// Whether the calculation keeps a store for the installation (true while no
// calculation engine is installed).
bool DepositoEnCalculo(std::string_view servicio, const Instalaciones& i);

// Whether the systems window asks for field `hoja` of an installation of a
// system of service `servicio` (shows its edit for that installation's
// generator, distribution and store): there a 0 is no "none".
bool PedidoEnInstalacion(std::string_view servicio, const Instalaciones& i, std::string_view hoja);
// The value a new installation of that kind gets in the systems window for
// such a field, which a file that leaves the field out is read with; where
// the window sizes it from the building (a store's volume, a unit's cooling
// powers), the value its edit starts with. None for a field the window
// never asks for.
struct ValorNuevo {
  float valor;
  bool delEdificio;  // sized from the building by the window
};
std::optional<ValorNuevo> ValorNuevoEnInstalacion(std::string_view servicio, const Instalaciones& i,
                                                  std::string_view hoja);
// The figures the systems window derives from a generator's power at its
// kind's proposal ratio: a heat pump's electric input from its heat
// (WeCalor1 of QcalorBC1), a cold unit's input and its sensible part from
// its total cold (WeFrio1, QFrioSen1 of QFrioTot1).
struct FiguraDerivada {
  const char* hoja;
  float Instalaciones::*campo;
  float Instalaciones::*potencia;  // the power it is derived from
};
const std::vector<FiguraDerivada>& FigurasDerivadas();
// The figure `campo` of FigurasDerivadas the window gives a generator of
// kind `tipo` for `potencia` (kW) of its power: an input at a COP of 3, and
// 0,4 kW a kW of cold, a reversible unit's heat at 0,4 kW a kW, a window or
// split unit's 2 kW of heat at 1 kW and of cold at 0,9 kW; the sensible cold
// at 0,7 of the total, a window or split unit's at 1,5 kW of 2. 0 for any
// other field.
float ValorDerivado(std::string_view servicio, std::string_view tipo, float Instalaciones::*campo, float potencia);

// Two fields of an installation against the rule that ties them: the
// sensible cooling power above the total, a store's lower set-point above
// its higher one, heat or cold per unit of electricity past any generator's
// efficiency. `campo` is the one to mend (the lower of a pair, the input of
// a ratio); `otro` the other field of a pair, which may be the one typed.
struct Atadura {
  const Campo<Instalaciones>* campo;
  std::string motivo;
  const Campo<Instalaciones>* otro = nullptr;  // the field it is tied to
};
std::vector<Atadura> ReglasQueAtan(const Instalaciones& i);

// A number of a building outside its range, or two numbers against the rule
// that ties them.
struct FueraDeRango {
  std::string sistema;  // the system it belongs to; "" for another part
  int instalacion = 0;  // the installation of the system, from 1
  std::string elemento; // the part it belongs to ("sistema «Caldera»", "hueco «V1»"); "" for the building's own
  std::string campo;    // as the window labels it
  std::string hoja;     // the project-file element that keeps it
  std::string ventana;
  std::string pestana;
  std::string motivo;   // "-4,2 kW no está entre 0 y 99999 kW"
  // The other leaves the reason quotes (the total a sensible power passes,
  // the area a peak power is set on): a save writes them with every digit.
  std::vector<std::string> atadas = {};
};

// Every number of the building outside its range and every pair against
// its rule: sensible cooling power above the total, a store's lower
// set-point above its higher one, the first summer month after the last, a
// heat pump's output per unit of input past any heat pump, a block without
// dwellings, a photovoltaic peak past what its area can give, a volume that
// cannot hold its floor, the walls, roofs or floors of a zone past any
// building, an element with area and a U of 0, a window without area or
// larger than any window, the facade of one orientation past any the
// building's volume can have, the skylights past the floor, floors on the
// ground or flat roofs past twice the floor, a perimeter past what the floor can have, a
// certified tertiary building's lighting load above the power installed.
std::vector<FueraDeRango> ValoresFueraDeRango(const Edificio& e);

// A tertiary building certified lights with the power installed: its
// lighting load (W/m²) is at most the installed power and the shop windows
// over the first zone's floor `suelo`. Whether the tie binds the building;
// that figure; why `carga` passes it ("" when it does not, or the tie does
// not bind), in the words of the check at open and before a run.
bool CargaSigueALaInstalada(const DatosGenerales& d);
double PotenciaIluminacionInstalada(const DatosGenerales& d, float suelo);
std::string MotivoCargaIluminacion(const DatosGenerales& d, float suelo, float carga);

// The panel area the photovoltaic page proposes for a peak power (m²,
// 0,17 kWp per m²), which a peak on no area is given.
float SuperficieFVPropuesta(float potenciaPico);

// The envelope against the building's size, where no real building passes:
// each orientation's facade against the volume (FachadaDe); the skylights
// against the floor, the floors on the ground and the flat roofs each
// against twice it; every
// perimeter against the longest the floor can have. Each as the check at open
// and before a run names it.
std::vector<FueraDeRango> EnvolventeSinSitio(const Edificio& e);
// Those of the floor alone: the skylights, floors on the ground, flat roofs
// and perimeters.
std::vector<FueraDeRango> SueloSinSitio(const Edificio& e);
// A tie a closed plan holds and a real building may not: one orientation's
// facade (walls and windows) larger than every other vertical element of the
// envelope together (the other facades, the walls to other spaces, to the
// ground and the party walls), as a dwelling whose other sides face its
// neighbours. Named at open and before a run, and taken.
std::vector<FueraDeRango> FachadasQueDominan(const Edificio& e);
// The floors on the ground, or the flat roofs, larger than the building's
// floor and no more than twice it: a one-storey building's slab and roof,
// measured to the walls' outer faces. Named at open and before a run, and
// taken (past twice the floor they are refused: SueloSinSitio).
std::vector<FueraDeRango> CarasMayoresQueElSuelo(const Edificio& e);
// What the check before a run refuses of the floor and the volume
// together, as the project check asks it: a zone's mean height past its
// bounds (MotivoAltura), the floors of the envelope past twice the useful
// floor or under its fiftieth.
std::vector<FueraDeRango> SueloYVolumen(const Edificio& e);
// What it names and takes of them: a zone's unusual mean height, floors
// past the useful floor within twice it.
std::vector<FueraDeRango> SueloYVolumenPocoHabituales(const Edificio& e);
// Every tie a real building may pass, named and taken: those two, and a
// zone's unusual mean height (SueloYVolumenPocoHabituales).
std::vector<FueraDeRango> PocoHabituales(const Edificio& e);
// The other vertical elements of the envelope beside facade `orientacion`
// (m²), as FachadasQueDominan weighs them.
double VerticalesSalvo(const Edificio& e, int orientacion);

// The by-pass set-points of the recovery unit against their rule: why the
// lowest outdoor temperature is above the highest; empty when it is not.
std::string ReglaByPass(float minima, float maxima);

// A text of a file without its control characters (tabs and line ends
// stay): a file the program saves holds none, so every save is well-formed.
std::string SinControl(std::string_view texto);
bool TieneControl(std::string_view texto);

}  // namespace rangos
