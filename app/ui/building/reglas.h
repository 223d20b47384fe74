#pragma once
// The building editor's rules that need no window: the building selector,
// the tab strip's results guard, typed numbers, the project pictures and the
// help tables and texts. TDefEdificio applies them; tests call them as tables.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/basicas/entrada.h"

class Edificio;

namespace editor {

// --- Building selector -------------------------------------------------------

// The items for a project of n buildings: "Base", then "Mejora_1" ...
// (n clamped to 1..6).
std::vector<std::string> ElementosSelector(int n);
// Its height in pixels with its items in `columnas` columns: 15 per row
// and 25.
int AltoSelector(int n, int columnas = 1);
// The columns of the editor's selector: up to three, so that six buildings
// take two rows and the selector stays on the tab rows, clear of the pages.
int ColumnasSelector(int n);

// --- Tab strip -----------------------------------------------------------------

// The tabs of the editor's strip, in order.
enum class Pestana { Titulo, Global, Edificio, Instalaciones, Certificacion, Comparacion, HE, Definicion };

struct Aviso {
  std::string texto;
  std::string titulo;
  bool operator==(const Aviso&) const = default;
};

// Where a tab of the strip leads: the page name the router opens next, the
// boxes shown first (in order), whether the strip goes back to "Titulo" and
// whether the editor closes.
struct DestinoPestana {
  std::string pagina;
  std::vector<Aviso> avisos;
  bool aTitulo = false;
  bool cierra = true;
};

// `comprobacion` is the project check's text (empty: no problem), `uso` the
// active building's use index, `acs` whether it has a hot-water system and
// `escaparate` whether one of its window groups is a shop window. Results
// ("Certificación", "HE") are allowed with an empty check and either a
// tertiary use or hot water without a shop window.
DestinoPestana DestinoDePestana(Pestana pestana, const std::string& comprobacion, int uso, bool acs,
                                bool escaparate);
// Some system of the building serves hot water.
bool TieneAcs(const Edificio& e);

// The page name of the tab on view while the editor rests on it ("Global"
// or "Muros").
std::string PaginaEnReposo(Pestana pestana);

// --- Typed numbers ---------------------------------------------------------------

// What a page stores of a typed number: the validated value, or the value of
// the text written back (the shown value).
enum class GuardaNumero { Validado, Mostrado };

// A number as the pages show it: every digit and `decimales` decimals with a
// decimal comma, never in exponent form; a whole-number field is written
// without decimals.
std::string TextoNumero(double valor, int decimales, bool entero = false);

// A number with a fixed number of decimals and a decimal comma
// (NumeroATextoComa).
std::string TextoComa(float valor, int decimales);

struct NumeroTecleado {
  float valor = 0;     // what the model takes
  std::string texto;   // what the edit shows again
  bool rechazado = false;  // refused: the edit shows `recordado` again, nothing is stored
};

// The store of a typed number. Nothing when `texto` is still `recordado`
// (the text the page last wrote): the model keeps its value. Otherwise the
// text is read by `clave` (ValidarEntrada): a text that is not a number, or
// a quantity that cannot be (negative, absurd, a U of 0), is refused with one
// box and `recordado` is shown again (a number under "Cualquiera" is a
// quantity); a value out of the key's range is
// replaced and a box says so. The value is written back with the page's
// decimals, and the value stored is the validated one or that of the
// written-back text.
std::optional<NumeroTecleado> LeerNumeroTecleado(std::string_view texto, std::string_view recordado,
                                                 const std::string& clave, int decimales, GuardaNumero guarda,
                                                 bool entero = false,
                                                 std::optional<entrada::Magnitud> magnitud = std::nullopt);

// --- Project pictures ---------------------------------------------------------------

// The start of a stored picture text (32 characters); the text ends with "]]>".
inline constexpr std::string_view kCabeceraImagen = "<![CDATA[data:image/jpeg;base64,";

// The stored text of a JPEG file's bytes: header, base64 on one line, "]]>".
std::string TextoImagenJPEG(std::string_view bytes);

// The picture bytes a stored text carries: the base64 after the JPEG header
// (anywhere in the text, or at its start without "<![CDATA["), or after
// "data:image/png;base64," or "data:image/jpeg;base64," (with or without
// CDATA markers); nothing when the text carries no picture data.
std::optional<std::string> BytesDeTextoImagen(std::string_view texto);

bool EsJPEG(std::string_view bytes);
bool EsPNG(std::string_view bytes);

// The two pictures of a project.
enum class TipoImagen { Plano, Edificio };
// "Plano" / "Edificio".
TipoImagen TipoImagenDe(std::string_view tipo);
// The copy the reports read: "\bmp\imagePlano.jpg" or "\bmp\imageEdificio.jpg".
const char* FicheroImagenInformes(TipoImagen tipo);

// --- Help pictures -------------------------------------------------------------------

// The picture of a help key ("\bmp\..."); empty for a key not in the table
// (keys are compared exactly).
std::string ImagenDeClaveAyuda(std::string_view clave);
// The limit U values of a code year (2019, 2013, 2000, 1979); empty otherwise.
std::string ImagenValoresU(int ano);
inline constexpr const char* kImagenKqlim = "\\bmp\\Kqlim.bmp";
inline constexpr const char* kImagenUAconsejado = "\\bmp\\UCTEAconsejado.bmp";
inline constexpr const char* kImagenJuntaMarco = "\\bmp\\JuntaMarco.bmp";

// The pictures by construction class of the default-U panels (items 0..2 of
// the class radio group); empty for no item.
enum class ClaseElemento { Muro, Cubierta, Suelo };
std::string ImagenDeClase(ClaseElemento clase, int item);

// --- Help texts ------------------------------------------------------------------------

// The pages with page help.
enum class PaginaAyuda { Global, Entorno, Muros, Cubiertas, Suelos, PuentesTermicos, Huecos };
// The lines of the page help (heading lines: a tab, "- " and the title;
// single blanks between parts); none for "Puentes Térmicos".
std::vector<std::string> LineasAyudaPagina(PaginaAyuda pagina);

// A help note: the button, the caption and the message of its box.
struct NotaAyuda {
  const char* boton;
  const char* titulo;
  const char* texto;
};
std::span<const NotaAyuda> NotasAyuda();
// The note of a button; nullptr when it has none.
const NotaAyuda* NotaDeBoton(std::string_view boton);

// The procedure for remote obstacles: of the whole building or of one
// window group; one step or list item a line.
std::string ProcedimientoObstaculos(bool grupoDeHuecos);
inline constexpr const char* kTituloProcedimiento = "Procedimiento";

// The thermal-bridge guide, one paragraph or list item a line.
std::vector<std::string> LineasGuiaPuentes();

}  // namespace editor
