#pragma once
// What the envelope pages of the building editor (walls, roofs, floors, and
// the windows and thermal-bridge pages that build on them) share, without a
// window:
//  - the 52 element keys, each with its construction slot, the page whose
//    build-up pair shows it and its construction kind, and the build-up list
//    of an element's construction;
//  - the limit helper: the maximum U values of the active building's climate
//    zone for one page fill, and the colouring of U values against them;
//  - the "Reh." boxes of each page and when a fill shows them;
//  - the element pictures of each page;
//  - VistaPagina, what a page fill shows, and Formulario, what a page store
//    reads and writes back, so that each page's rules (muros_reglas.h,
//    cubiertas_reglas.h, suelos_reglas.h) are plain functions over tables.
//
// Numbers follow the pages' typed-number rules (reglas.h): shown with their
// decimals and every integer digit, typed ones validated by key and stored as shown,
// and a value nobody edited keeps its precision.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/edificio.h"
#include "app/ui/building/cambios.h"
#include "app/ui/building/reglas.h"
#include "app/ui/main/reglas.h"
#include "platform/rtl/numeros.h"

namespace editor {

// The heading of the north column of the walls' and the inclined roofs'
// areas, which one text names on both pages.
inline constexpr const char* kTituloNorte = "N, NE, NO";

// --- Element keys and build-up lists ------------------------------------------

// The page whose build-up pair (picture and list) shows an element.
enum class PaginaEnvolvente { Muros, Cubiertas, Suelos };

struct ElementoEnvolvente {
  const char* clave;        // "MuroExt1" ...
  int slot;                 // construction slot 0..51 (IndiceTipoElemento)
  PaginaEnvolvente pagina;  // build-up pair
};

// The 52 keys in slot order.
std::span<const ElementoEnvolvente> ElementosEnvolvente();
// The element of a key (compared exactly); nullptr for any other text.
const ElementoEnvolvente* ElementoDeClave(std::string_view clave);

// The construction kind of a key (TipoCerramientoDeElemento); empty for an
// unknown key.
std::string TipoDeElemento(std::string_view clave);
// The line of a surface coefficient ("he" or "hi") of a construction kind:
// "he= 25,00 W/m2K"; "Terreno" for a surface against the ground.
std::string LineaCoeficiente(const char* coeficiente, const std::string& tipo);
// The build-up list of a construction: the outer surface, one line per
// layer ("Ladrillo (0,115m)"), the inner surface. Empty without layers.
std::vector<std::string> LineasComposicion(const composicion& c, const std::string& tipo);
// The picture codes and the thicknesses (three decimals, comma) of its layers.
std::vector<std::string> CodigosCapas(const composicion& c);
std::vector<std::string> EspesoresCapas(const composicion& c);

// --- Numbers as the pages show them ---------------------------------------------

// The value of a number as its edit shows it (rounded to `decimales`):
// what the pages compute with and compare.
using rtl::ComoSeMuestra;

// --- What a page fill shows -------------------------------------------------------

// BarraDesplazamiento: the platform's scroll-bar colour.
enum class ColorEdit { Blanco, CaraBoton, Plata, Rojo, BarraDesplazamiento };

// Control settings by control name; the form applies them (the page's
// controls are found by name). Later settings of a control replace earlier ones.
struct VistaPagina {
  struct Numero {
    double valor = 0;
    int decimales = 0;
  };
  std::map<std::string, bool> visibles;
  std::map<std::string, std::string> textos;   // texts shown as they are
  std::map<std::string, Numero> numeros;       // numbers shown with their decimals
  std::map<std::string, int> indices;          // combo boxes and radio groups
  std::map<std::string, bool> marcas;          // check boxes and radio buttons
  std::map<std::string, bool> soloLectura;
  std::map<std::string, ColorEdit> colores;
  // MostrarCasillasRehabilitacion(accionCasillas, paginaCasillas) when the
  // action is not empty.
  std::string accionCasillas;
  std::string paginaCasillas;

  void Numero(const std::string& control, double valor, int decimales) { numeros[control] = {valor, decimales}; }
  // The text a control shows after the fill: its text, or its number as
  // shown; nothing when the fill leaves it alone.
  std::optional<std::string> Texto(const std::string& control) const;
  // A number as shown (ComoSeMuestra); 0 when the fill shows none.
  float Mostrado(const std::string& control) const;
  std::optional<bool> Visible(const std::string& control) const;
  std::optional<ColorEdit> Color(const std::string& control) const;
};

// --- Maximum U values (ValorMaximoU.xml) ----------------------------------------------

struct LimiteU {
  std::string nombre;
  std::optional<std::string> texto;  // as the file holds it; absent without row or attribute
  std::optional<float> valor;        // absent as well when the text is not a number
};

struct LimitesPagina {
  bool error = false;  // the table could not be read (reported)
  std::vector<LimiteU> limites;
  // The text for the limit edit ("" when absent) and the value to colour with.
  std::string Texto(std::string_view nombre) const;
  std::optional<float> Valor(std::string_view nombre) const;
};

// The limit helper: looks the zone's row up once and checks each value text
// once, in the order given (a repeated name once). A table that is missing
// or broken shows "XML Parsing error" with the file and the detail; a text
// that is not a number shows the validation message of "Cualquiera". Either
// way the page goes on; what has no value colours nothing.
LimitesPagina LeerLimitesPagina(std::string_view zona, std::span<const char* const> nombres);

// A tested element: its U edit (or computed U edit), its limit and its mark.
struct ComprobacionU {
  const char* edit;
  const char* limite;
  int Recinto::*marca;
};

// The objective asks for the code check ("Certificacion", "No_Existe").
bool ObjetivoComprueba(const DatosGenerales& d);
// Colours the tested edits: an element is tested in a new building, and in
// an existing one when its mark is 1; red when its U as shown is above the
// limit, white otherwise; no colour without a limit value.
void ColorearLimites(VistaPagina& v, std::span<const ComprobacionU> comprobaciones, const LimitesPagina& limites,
                     const DatosGenerales& d, const Recinto& zona);

// --- Rows of the pages ------------------------------------------------------------

// An element of a page: its construction and the controls of its row.
struct FilaElemento {
  const char* clave;          // element key
  const char* u;              // U edit
  const char* nombre;         // name of the construction (read-only)
  const char* boton;          // chooser button ("Acceso a base de datos")
  const char* casilla;        // "Reh." box; nullptr when the element has none
  int Recinto::*marca;        // its mark in the first zone; nullptr likewise
  const char* imagen;         // picture key of the row
};

// A row of the other elements of a page (other walls, roofs or floors):
// its element in the first and in the second group, its area edits (none
// for the partitions) and field of the first zone, and the limit edit of
// the first group's column (none for an element without a limit).
struct FilaOtros {
  const char* titulo;
  std::array<FilaElemento, 2> filas;
  std::array<const char*, 2> area;
  std::array<float, 2> Recinto::*campoArea;
  const char* limite;
};

// Every element row of a page: the rows of its types (tables of anything
// with a `fila`), in order, then the other rows of group 1 and of group 2.
template <std::size_t N, class... Tipos>
std::array<FilaElemento, N> FilasDePagina(std::span<const FilaOtros> otros, const Tipos&... tipos) {
  std::array<FilaElemento, N> v{};
  std::size_t i = 0;
  const auto anadir = [&](const auto& tabla) {
    for (const auto& t : tabla) v.at(i++) = t.fila;
  };
  (anadir(tipos), ...);
  for (std::size_t g = 0; g < 2; ++g)
    for (const FilaOtros& o : otros) v.at(i++) = o.filas[g];
  return v;
}

// Type n (0-based) of a family is in use: the first always, another when
// the family's selector index `ultimo` (types in use minus one) reaches it.
inline bool TipoEnUso(std::size_t n, int ultimo) { return n == 0 || ultimo >= static_cast<int>(n); }
// Empties the construction of an element key.
void VaciarElemento(Edificio& e, const char* clave);

// The picture key of an element among a page's rows ("" for none).
const char* ImagenDeFila(std::span<const FilaElemento> filas, std::string_view clave);

// A limit edit and the value of ValorMaximoU.xml it shows.
struct EditLimite {
  const char* edit;
  const char* nombre;
};

// The same for the limit edits of a page, in the building's climate zone.
LimitesPagina LeerLimitesPagina(const Edificio& e, std::span<const EditLimite> edits);

// The row's construction: the U with two decimals, read-only in the button
// face when the construction has layers (the U is the construction's),
// white and editable otherwise; the name.
void MostrarConstruccion(VistaPagina& v, const Edificio& e, const FilaElemento& f);
// The limit edits: the file's texts unchanged ("" when absent).
void MostrarLimites(VistaPagina& v, std::span<const EditLimite> edits, const LimitesPagina& limites);
// The names of those edits, in order.
std::vector<const char*> NombresLimites(std::span<const EditLimite> edits);
// A computed U edit (two decimals, silver until a check colours it).
void MostrarUCalculada(VistaPagina& v, const std::string& edit, float valor);
// The page's "Reh." boxes and marks, and whether the fill shows them.
void MostrarCasillas(VistaPagina& v, const char* pagina, std::span<const FilaElemento> filas,
                     const DatosGenerales& d, const Recinto& zona);

// The constructions and areas of one group (0 or 1) of a page's other rows.
void MostrarFilasOtros(VistaPagina& v, const Edificio& e, std::span<const FilaOtros> filas, std::size_t grupo);

// --- What a page store reads and writes back ----------------------------------------

// The page's controls as a store sees them (the form, or a table in tests).
class Formulario {
 public:
  virtual ~Formulario() = default;
  // A typed number: nothing when the edit still shows the text the
  // page last wrote (the model keeps its value). Otherwise the text is
  // validated by `clave` (a box for a bad value, which is replaced), written
  // back with `decimales` and the value of that text returned. `magnitud`
  // tightens what the quantity may hold (a side of 0 is no window).
  virtual std::optional<float> Tecleado(const std::string& edit, const std::string& clave, int decimales,
                                        std::optional<entrada::Magnitud> magnitud = std::nullopt) = 0;
  virtual std::string Texto(const std::string& edit) const = 0;
  // The caption the window shows beside an edit (what a box about it calls
  // it); empty where none is known.
  virtual std::string Rotulo(const std::string&) const { return {}; }
  // Writes a text into an edit as the page's own (remembered as written).
  virtual void Escribir(const std::string& edit, const std::string& texto) = 0;
  // Check box or radio button ticked.
  virtual bool Marcada(const std::string& control) const = 0;
  // Item index of a radio group or combo box (-1: none).
  virtual int Indice(const std::string& control) const = 0;
};

// The box of a page store that gave an element an area while its
// construction has no U (`despues` holds it, `antes` did not): the element's
// family as the project check names it and the «Composición» to choose.
// Nothing when the store gave no such element.
std::optional<std::string> AvisoSinComposicion(const std::vector<principal::ElementoSinComposicion>& antes,
                                               const std::vector<principal::ElementoSinComposicion>& despues);

// A U value of an element (key "CoefU", two decimals, stored as shown) into
// the U of its construction; a construction with layers keeps its own U.
void GuardarU(Formulario& f, Edificio& e, const std::string& edit, const char* clave);

// A float of a record copy: a typed value replaces it.
void GuardarNumero(Formulario& f, const std::string& edit, const char* claveValidacion, int decimales, float& campo);

// A typed value that would leave the skylights, the floors, the flat roofs
// or a perimeter past what the building's floor holds, or the floors too few
// for it (rangos::SueloSinSitio), or the walls, roofs or floors together past any
// building, where they were not, is refused with one box in the words of
// the check at open, after the caption of the field typed;
// `poner` sets the value for the look and `quitar` puts the old one back.
// `anterior` is the value kept, as the box quotes it. True when refused.
bool NoCabeEnElSuelo(Edificio& e, const std::function<void()>& poner, const std::function<void()>& quitar,
                     const std::string& campo, const std::string& anterior);
// The same for a number of the first zone (its floor, its volume) against
// the whole check before a run (rangos::ValoresFueraDeRango): a value the
// run would refuse, where it refused nothing of the kind, is refused here.
bool NoLoTomaElCalculo(Edificio& e, const std::function<void()>& poner, const std::function<void()>& quitar,
                       const std::string& campo, const std::string& anterior);
// What that check would find first, without a box; none when it takes it.
std::optional<rangos::FueraDeRango> LoQueNoTomaElCalculo(Edificio& e, const std::function<void()>& poner,
                                                         const std::function<void()>& quitar);
// A finding as the box of the field `campo` says it: a number out of its
// range with the field it belongs to, where that is another.
std::string MotivoDelCampo(const rangos::FueraDeRango& f, const std::string& campo);
// The box of such a refusal: the caption of the field typed, why, the value kept.
void DecirNoLoToma(const std::string& campo, const std::string& motivo, const std::string& anterior);

// What a store of the envelope says of a facade it makes larger than every
// other vertical element of the envelope together, or of a slab or a flat
// roof it makes larger than the floor (rangos::PocoHabituales), where none
// was: one box after the caption of the field typed, in the words of the
// check at open, that takes the value (a real building may have it). Made
// before the store; each value taken is told to it; it speaks once.
// An entry that leaves an element with area and no construction is told
// that (the calculation needs it) in the one box of the entry, and this
// word waits for the check before the run.
class AvisoPocoHabitual {
 public:
  explicit AvisoPocoHabitual(const Edificio& e)
      : antes_(rangos::PocoHabituales(e)), sinComposicion_(principal::ElementosSinComposicion(e).size()) {}
  void Tomado(const Edificio& e, const std::string& campo);
  // What Tomado would say now, if anything.
  std::optional<rangos::FueraDeRango> Nuevo(const Edificio& e) const;

 private:
  std::vector<rangos::FueraDeRango> antes_;
  std::size_t sinComposicion_;
  bool dicho_ = false;
};

// An area of the first zone (key "Area", one decimal, stored as shown).
// An area the building's floor cannot hold (NoCabeEnElSuelo) keeps the old
// one; one taken is told to `aviso`, where there is one.
template <std::size_t N>
void GuardarArea(Formulario& f, Edificio& e, const std::string& edit, std::array<float, N> Recinto::*campo,
                 std::size_t i, const char* clave = "Area", AvisoPocoHabitual* aviso = nullptr) {
  const auto v = f.Tecleado(edit, clave, 1);
  if (!v) return;
  Recinto& z = *e.GetRecinto(0);
  const float antes = (z.*campo).at(i);
  // A smaller area may leave the floors too few for the useful floor.
  if (*v != antes && NoCabeEnElSuelo(
                        e, [&] { (z.*campo).at(i) = *v; }, [&] { (z.*campo).at(i) = antes; }, f.Rotulo(edit),
                        TextoNumero(antes, 1) + " m²")) {
    f.Escribir(edit, TextoNumero(antes, 1));
    return;
  }
  CambiarEnSitio(e, z, campo, i, *v);
  if (aviso != nullptr) aviso->Tomado(e, f.Rotulo(edit));
}

// What facade `orientacion` of `e` would be with `campo` at `valor`: the
// field is set for the look and put back, so nothing changes.
template <typename T>
rangos::Fachada FachadaCon(Edificio& e, int orientacion, T& campo, const T& valor) {
  const T antes = campo;
  campo = valor;
  rangos::Fachada f = rangos::FachadaDe(e, orientacion);
  campo = antes;
  return f;
}

// A typed value that would leave facade `orientacion` larger than it is and
// larger than the building's volume holds is refused with one box, in the
// words of the check at open, after the caption of the field typed
// (`campo`); `anterior` is the value kept, as the box quotes it. True when
// refused.
bool FachadaNoCabe(const Edificio& e, int orientacion, const rangos::Fachada& nueva, const std::string& campo,
                   const std::string& anterior);

// A "Reh." box into its mark of the first zone (1 ticked, 0 not).
void GuardarMarca(Formulario& f, Edificio& e, const std::string& casilla, int Recinto::*marca);
// The "Reh." boxes of a page's rows.
void GuardarMarcas(Formulario& f, Edificio& e, std::span<const FilaElemento> filas);

// "Nivel estanquidad" of a group (0 or 1) into its field, stored at once; a
// group or level out of range changes nothing.
void CambiarNivelGrupo(Edificio& e, std::array<int, 2> Construccion::*niveles, int grupo, int nivel);

// A total area and its part (outside the first plane, in shade), both of the
// first zone. The comparison is made on the values as shown: a part shown
// above its total gives the box (`texto`, `titulo`) and takes the total's
// text and value; a part that shows the total's text but holds more (a value
// nobody edited) takes the total's value without a box. Returns the values
// to store, total first.
std::pair<float, float> ResolverParDeAreas(Formulario& f, const std::string& total, const std::string& parte,
                                           float modeloTotal, float modeloParte, const char* texto,
                                           const char* titulo);

template <std::size_t N>
void GuardarParDeAreas(Formulario& f, Edificio& e, const std::string& total, std::array<float, N> Recinto::*campoTotal,
                       const std::string& parte, std::array<float, N> Recinto::*campoParte, std::size_t i,
                       const char* texto, const char* titulo, AvisoPocoHabitual* aviso = nullptr) {
  Recinto& z = *e.GetRecinto(0);
  const float antesTotal = (z.*campoTotal).at(i), antesParte = (z.*campoParte).at(i);
  const auto [t, p] = ResolverParDeAreas(f, total, parte, antesTotal, antesParte, texto, titulo);
  if ((t > antesTotal || p > antesParte) &&
      NoCabeEnElSuelo(
          e,
          [&] {
            (z.*campoTotal).at(i) = t;
            (z.*campoParte).at(i) = p;
          },
          [&] {
            (z.*campoTotal).at(i) = antesTotal;
            (z.*campoParte).at(i) = antesParte;
          },
          f.Rotulo(t > antesTotal ? total : parte), TextoNumero(antesTotal, 1) + " m²")) {
    f.Escribir(total, TextoNumero(antesTotal, 1));
    f.Escribir(parte, TextoNumero(antesParte, 1));
    return;
  }
  CambiarEnSitio(e, z, campoTotal, i, t);
  CambiarEnSitio(e, z, campoParte, i, p);
  if (aviso != nullptr) aviso->Tomado(e, f.Rotulo(t > antesTotal ? total : parte));
}

// The U values and the areas of one group of a page's other rows, and the
// second group given up: its areas set to 0 (the caller empties its slots).
void GuardarUFilasOtros(Formulario& f, Edificio& e, std::span<const FilaOtros> filas, std::size_t grupo);
void GuardarAreasFilasOtros(Formulario& f, Edificio& e, std::span<const FilaOtros> filas, std::size_t grupo,
                            AvisoPocoHabitual* aviso = nullptr);
void AnularAreasGrupo2(Edificio& e, std::span<const FilaOtros> filas);

// --- "Reh." boxes -------------------------------------------------------------------

// The boxes of a page ("Muros", "Cubiertas", "Suelos", "Huecos"), in order;
// none for another text (compared exactly).
std::span<const char* const> CasillasRehabilitacion(std::string_view pagina);
// The action a page fill asks of MostrarCasillasRehabilitacion: "Ocultar"
// for the objectives without the code check or a new building, "Aparecer"
// for an existing one, "" (no call) for any other working mode.
std::string AccionCasillas(const DatosGenerales& d);

// --- Element pictures ---------------------------------------------------------------

// The picture file ("\bmp\...") of a picture key of a page; empty for any
// other key (compared exactly).
std::string ImagenElemento(PaginaEnvolvente pagina, std::string_view clave);
inline constexpr const char* kImagenBlanca = "\\bmp\\Blancolimpio.bmp";

// --- Common items -------------------------------------------------------------------

// "Nivel estanquidad": item index 0..4.
inline constexpr std::array<const char*, 5> kNivelesEstanquidad = {"1 (renov/h=0)", "2 (renov/h=0,5)",
                                                                   "3 (renov/h=1)", "4 (renov/h=5)",
                                                                   "5 (renov/h=10)"};
inline constexpr std::array<const char*, 3> kColoresExteriores = {"Claro/pastel", "Medio", "Oscuro"};

}  // namespace editor
