#pragma once
// What the sections of the building reader share: the building element and
// the working copies of one read, and the leaf rule with its conversions.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/edificio.h"
#include "common/xml/xml.h"

class TAbrir;

namespace lectura {

// One read of a building element.
struct Lectura {
  TAbrir& abrir;
  XMLNode vorda;
  XMLNode raiz;
  XMLNode datosGenerales;
  Edificio& edificio;
  std::string version;
  // Working copies, stored back at the end of the read.
  DatosGenerales dg;
  Localizacion loc;
  ObstaculosRemotos obs;
  Ventilacion vent;
  Construccion cons;

  // "VORDAPLUS v6.2" or "VORDA 2026.09.30".
  bool VersionActual() const { return version == "VORDAPLUS v6.2" || version == "VORDA 2026.09.30"; }
  bool VersionEs(std::initializer_list<const char*> versiones) const;
  // The building's first zone, which every area and mark goes to.
  Recinto& Zona0() const { return *edificio.GetRecinto(0); }
};

// A read of the building element `vorda` into `edificio`: the working copies
// taken from it and the version read ("Datos_Generales" found).
Lectura EmpezarLectura(TAbrir& abrir, XMLNode vorda, XMLNode raiz, Edificio& edificio);
// The end of a read: the working copies stored, the thermal-bridge lengths
// estimated, the residential profile applied when the file names no use type,
// and no stale results left.
void TerminarLectura(Lectura& l);

// --- What a building can hold ------------------------------------------------------
// The counts the model and the windows work with; a file that gives more is
// damaged (or no project of this program) and is refused, naming the element.
inline constexpr int kMaxGruposHuecos = 99;       // window groups (the element breakdown holds 99)
inline constexpr int kMaxVentanas = 100000;        // windows of a building, all groups and orientations
inline constexpr int kMaxSistemas = 100;           // installation systems
inline constexpr int kMaxMateriales = 1000;        // shared materials
inline constexpr int kMaxCapas = 100;              // layers of one construction
inline constexpr int kMaxFilasRejilla = 100;       // cadastral references, unalterable elements

// Throws ErrorLectura when `cuenta` passes `maximo`: "`que`" of element `elemento`.
void ComprobarCuenta(long long cuenta, int maximo, const char* elemento, const char* que);

// A count of the file (windows, dwellings, rooms): a negative or broken
// count is named, after "'-3' " + `que`, with what is taken (none, or its
// whole part). A count past its leaf's range (or, for a leaf the rule book
// does not hold, past what any building has) is named with none taken, or,
// with `excesoAparte`, left whole to the caller's own refusal.
int CuentaLeida(XMLNode padre, const char* hoja, const std::string& que, bool excesoAparte = false);
// The same for a count `n` read from the text `valor` of any format, named
// under `elemento`, past `maximo` (what any building has, where no range is
// given).
int CuentaDe(const std::string& valor, double n, const std::string& elemento, const std::string& que,
             bool excesoAparte = false, double maximo = rangos::kCuentaMaxima);
// The highest count of the leaf `hoja` by the rule book (the range its edit
// takes); what any building has for a leaf it does not hold.
double CuentaMaximaDe(std::string_view hoja);

// An index into a table of the program (a list item): a value outside
// 0..`maximo` refuses the file, naming the element.
int Indice(XMLNode padre, const char* hoja, int maximo);

// An integer within `minimo`..`maximo` (a summer month): a value outside it,
// or no integer at all, is replaced by `sustituto` with the reader's message
// about bad values. No value reads as `sustituto` quietly.
int EnteroEnRango(XMLNode padre, const char* hoja, int minimo, int maximo, int sustituto, const char* que);

// A note of the open's one message about what was not valid, named by
// `elemento` (a project-file element).
void Anotar(const std::string& elemento, const std::string& texto);
// The same for what changes what a building is rated on (the base it is
// rated against, its place, its certificate type): the message puts these
// notes before every other.
void AnotarCalificacion(const std::string& elemento, const std::string& texto);

// A text of list `lista` as the list has it: an earlier version's spelling
// of an item (rangos::ItemDeGrafiaAnterior) is that item, said under
// `elemento`; any other text comes back as it is.
std::string ComoItem(std::string_view lista, std::string texto, const std::string& elemento);
// Of a format that keeps the work mode, not the certificate type: a mode
// that is none of the program's is kept as the type (which the check at
// open names and the one before a run refuses), so it is no new building.
void TipoDeModoDesconocido(DatosGenerales& d);
// A building's work mode, which its first run takes, agrees with its
// certificate type, which a save writes and from which the next open derives
// the mode: a mode of a format that keeps both, other than its known type's,
// is named and the type's taken.
void TipoDeSuModo(DatosGenerales& d);

// The element (or attribute) whose value was read last: the messages about
// bad values that one open gathers name it.
const std::string& UltimoElementoLeido();
// What is being read where no element names it alone (a cell of a
// schedule, a day of the calendar): the messages about its value name it.
void LeyendoElemento(const std::string& nombre);
// The building being read, as the building lists name it ("Base",
// "Mejora_1"), while a file of several buildings is read: the messages about
// bad values name it. Empty for a file of one building.
const std::string& EdificioEnLectura();
class EdificioLeido {
 public:
  explicit EdificioLeido(const std::string& hueco);
  ~EdificioLeido();
  EdificioLeido(const EdificioLeido&) = delete;
  EdificioLeido& operator=(const EdificioLeido&) = delete;

 private:
  std::string anterior_;
};

// The caption that the messages about bad values of a read carry (the
// open gathers the messages whose caption starts with it).
inline constexpr const char* kTituloValorNoValido = "Se espera";
// The caption of the notes of AnotarCalificacion (it starts as the other).
inline constexpr const char* kTituloCalificacion = "Se espera la base, el lugar y el tipo de certificado";

// --- Leaf rule: the attribute `name` of the first child of that name ---------
// The value, or null when the child or its attribute is missing.
const char* Valor(XMLNode padre, const char* hoja);
bool TieneValor(XMLNode padre, const char* hoja);

// Conversions of a value (null reads as the empty text).
std::string ComoTexto(const char* valor);
// A text of a file without its control characters, which no window types
// and no well-formed file can hold; said (under `hoja`) when there were some.
std::string TextoSinControl(std::string texto, const std::string& hoja);
// "", "0", "00" give 0; a text that is a number as a whole (either decimal
// separator; with both, the last one) gives it; a text that is not says so
// and gives the number it starts with (0 without one); a number past any
// building (rangos::kNumeroMaximoDeFichero) says so and gives 0.
float ComoNumero(const char* valor);
// The number truncated toward zero (0 for a value no integer can hold); a
// fraction is said.
int ComoEntero(const char* valor);
int Truncar(double numero);

std::string Texto(XMLNode padre, const char* hoja);
float Numero(XMLNode padre, const char* hoja);
int Entero(XMLNode padre, const char* hoja);
// True when the value equals `si` exactly.
bool Bandera(XMLNode padre, const char* hoja, const char* si);
// The code of the item of the leaf's list in the rule book equal to the
// value (exact comparison); the field is left as it is when there is no
// value, and when none matches, which is said (the value, the options, what
// is kept).
void Eleccion(XMLNode padre, const char* hoja, int& campo);
// Why `valor` is none of the options of the leaf's list, with what is kept
// (the item whose code `codigo` is): the words every format names such a
// text with.
std::string NingunaOpcion(std::string_view valor, std::string_view hoja, int codigo);
// The same for a list kept as its text: `tomado` is what is kept.
std::string NingunaOpcion(std::string_view valor, std::string_view hoja, std::string_view tomado);
// A plain decimal integer (sign and digits); anything else, also no value,
// throws ErrorLectura naming the element.
int EnteroEstricto(XMLNode padre, const char* hoja);

// --- Values held as attributes of a group element -------------------------------
const char* Atributo(XMLNode elemento, const char* nombre);
std::string TextoAtributo(XMLNode elemento, const char* nombre);
float NumeroAtributo(XMLNode elemento, const char* nombre);

// The U the layers of a construction give with the surface coefficients of
// its element (key "MuroExt1" ...); none without layers, with a layer whose
// resistance is unknown, or for an element without coefficients.
std::optional<float> UDeLasCapas(const composicion& c, const std::string& elemento);
// Each construction whose U is not that of its layers, and each layer
// whose resistance cannot be worked out, said as the open's notes (what a
// save of the file would say when it is opened again).
void AnotarUDeLasCapas(const Edificio& e);

// --- Sections, in reading order --------------------------------------------------
void LeerDatosGeneralesActuales(Lectura& l);  // Datos_Generales of the current versions
// A current file's mark of a building brought in with "Añadir"; a file
// without it holds the base and its variants.
bool EdificioAnadido(XMLNode vorda);
// What the file keeps of the origin of its k-th building of n (as
// GestorEdifActivo::BaseEnFichero): kBaseAnadida added, kVarianteDeViejo a
// variant of the file's base ("EdificioBase" names "Viejo"), j a variant of
// the file's j-th building (named so), 0 none named (read under the base
// it was copied from: EnlazarLeidos).
int BaseDelEdificio(XMLNode vorda, int k, int n);
void LeerDefinicion(Lectura& l);              // Definicion
void LeerDatosGenerales61(Lectura& l);        // Datos_Generales of version 6.1 files
void LeerDatosUso(Lectura& l);                // Datos_Uso, schedules, calendar, pictures
void LeerDatosGeograficos61(Lectura& l);      // Datos_Geograficos of version 6.1 files
void LeerObstaculosRemotos(Lectura& l);
void LeerDatosGlobales(Lectura& l);  // with Tipologias
void LeerPuentesTermicos(Lectura& l);
void LeerCubiertas(Lectura& l);
void LeerMuros(Lectura& l);
void LeerSuelos(Lectura& l);
void LeerHuecos(Lectura& l);
void LeerMaterialesYComposiciones(Lectura& l);
void LeerInstalaciones(Lectura& l);  // building-wide leaves, then the systems
void LeerInstalacionesEdificio(Lectura& l);  // the building-wide leaves only
void LeerSistemas(Lectura& l);               // every child of Instalaciones shaped as a system
void LeerMedidasMejora(Lectura& l);

}  // namespace lectura
