#pragma once
// The results window's rules without a window: the validity of a
// certification by its hours outside set-point, the band texts and the
// panel placement of a rating scale, and the blocks of the monthly tables'
// text export. The window, the project writer and the reports get the same
// texts from here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/engine/base_calculo.h"
#include "app/engine/resultados/resultados_tabla_referencia.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"

namespace reglas_resultados {

// --- Validity of a certification ---------------------------------------------

struct Validez {
  // At most 4 % of the occupied hours outside set-point; false too when the
  // percentage cannot be computed (no occupied hours).
  bool valida = false;
  // The percentage could be computed.
  bool calculable = false;
  // Hours outside set-point and their percentage of the occupied hours.
  float horas = 0;
  float porcentaje = 0;
  // The text of the valid case (Label36, Label38) and of the invalid case
  // (Label58, Label60); only the one that applies is filled.
  std::string textoValida;
  std::string textoNoValida;
};

// `horasFuera` below plus above the set-point, `horasOcupadas` of the first
// zone.
Validez ComprobarValidez(float horasFueraDebajo, float horasFueraEncima, float horasOcupadas);

// --- Rating scales ---------------------------------------------------------------

// Limits A|B .. F|G of one scale.
using Limites = std::array<float, 6>;

// Band texts AB, BC, CD, DE, EF, FG, G of a scale; an empty optional keeps
// the label's text. `estado` is the building's "Nuevo" / "Existente";
// `decimales` 1 (2 for lighting) at least, more where the bands need them
// (DecimalesBandas); `nuevoSinEF` writes the new-building form for an
// existing building whose E|F limit is 0 (heating scales).
std::array<std::optional<std::string>, 7> TextosBandas(const Limites& L, const std::string& estado, int decimales,
                                                       bool nuevoSinEF);

// The decimals a scale's band numbers are written with: the fewest, from
// `minimo` up, at which every two adjacent limits of the `escritos` first
// ones (4 on a scale that ends at E, 6 on one that ends at G) that differ
// print differently; kMaxDecimalesBandas at most, unless `minimo` asks for
// more (CifraDeBanda may).
inline constexpr int kMaxDecimalesBandas = 6;
int DecimalesBandas(const Limites& L, int minimo, int escritos = 6);
// The band numbers of a scale as its band texts write them (N(L0) .. N(L5)),
// with DecimalesBandas(L, decimales, escritos) decimals: the one function
// the window, the certificate and its improvement pages write bands with.
std::array<std::string, 6> NumerosBandas(const Limites& L, int decimales, int escritos = 6);
// Whether a scale is written as a new building's (A to E): a new building,
// or, with `nuevoSinEF` (heating scales), an existing one whose E|F limit is 0.
bool EscalaDeNuevo(const Limites& L, const std::string& estado, bool nuevoSinEF);
// The limits the band texts of such a scale write: 6 on an existing
// building's scale that ends at G, 4 on any other (to D|E).
int LimitesEscritos(const Limites& L, const std::string& estado, bool nuevoSinEF);

// --- The figure beside a letter ------------------------------------------------------

// The figure printed beside a scale's letter and the decimals of that
// scale's band numbers. The letter is the rating's, from the unrounded
// value; the figure is that value rounded once, with the bands' decimals
// and never fewer than two, so that it reads inside its letter's band as
// the band texts print it: where those decimals would round it onto its
// band's upper limit it takes more, and where no figure could read inside
// (a limit printed below the limit itself, or above it with the figure
// taking more decimals than the bands, the value between the two) the bands
// take more too. Without a letter A..G the figure has two decimals; beside
// a band it cannot read inside (one the scale does not print) the bands'
// own decimals, two at least.
struct CifraEnBanda {
  std::string cifra;
  int decimalesBandas = 1;  // DecimalesBandas of the scale at these decimals gives them back
  int decimalesCifra = 2;
};
inline constexpr int kMaxDecimalesCifra = 12;
// `escritos` as LimitesEscritos gives it; `minimo` the band decimals at
// least (1, 2 for lighting).
CifraEnBanda CifraDeBanda(float valor, const std::string& letra, const Limites& L, int escritos, int minimo);

// A building's rating scales, in the columns of the rating limits (0 total
// CO2, 1 heating demand, 2 cooling demand, 3..5 CO2 of heating, cooling and
// hot water, 6..8 their non-renewable primary energy, 9 its total, 10 and 11
// lighting's CO2 and primary energy), and the state they are written for.
struct EscalasEdificio {
  std::array<Limites, 12> limites{};
  std::string estado;
  EscalasEdificio() = default;
  EscalasEdificio(const BaseCalculo& b, std::string estadoEdificio);
  // The figure of `valor` beside `letra` on the scale of `columna`, written
  // as the window writes that scale (heating scales as a new building's
  // without an E|F limit; lighting's bands with two decimals at least).
  CifraEnBanda Cifra(int columna, float valor, const std::string& letra) const;
};

// The class 0 (A) .. 6 (G) of a scale's letter; -1 for any other text
// ("( - )", "-", empty).
int ClaseDeLetra(const std::string& letra);
// The class 0 (A) .. 6 (G) of a value: the first band whose upper limit the
// value is below; a value equal to a limit belongs to the class above.
// `exigeEF` (heating demand) takes E only with a positive E|F limit and F
// only with a positive F|G limit.
int ClaseDeValor(float valor, const Limites& L, bool exigeEF);

// Where a scale's letter panel goes and its colour.
struct Colocacion {
  int clase = 0;             // band label the panel sits beside (0 A .. 6 G)
  std::uint32_t color = 0;   // 0xRRGGBB
};
// The panel of a scale stands beside the band of the letter it shows (A..G)
// and wears that band's colour. A panel without such a letter stands by the
// value's class (moved beside E for an "E" over an E|F limit of 0 unless
// `conComprobacionE` is false) in that band's colour; `colorE` changes
// nothing.
Colocacion ColocarPanel(float valor, const std::string& letra, const Limites& L, bool exigeEF, bool conComprobacionE,
                        std::uint32_t colorE);

// --- The figures of the rating scales ---------------------------------------------

// The seven scales of "Resultados".
enum class EscalaCalificacion { DemandaCalefaccion, DemandaRefrigeracion, Calefaccion, Refrigeracion, ACS, Iluminacion, Total };

// What a scale shows for a building: the value its box stands by, the
// letter and the figure of the box ("B 8,75", the figure as CifraDeBanda
// writes it beside that letter), the column of its band limits and the
// decimals of its band numbers. A dwelling gets its stored results and
// certified letters (resultados::LetraCertificada); other uses the letters
// of the object-versus-reference table (its "Calificación" column, the same
// certified letters), its "Índice" beside them, and the stored results its
// "Edif. Objeto" column rounds.
struct FiguraEscala {
  bool dibujada = true;  // the window draws it: a service the rating leaves unrated ("( - )") is not,
                         // nor lighting of a dwelling
  float valor = 0;
  std::string letra;
  std::string cifra;
  std::string indice;  // the table's "Índice" (other uses than residential); empty for dwellings
  int columna = 0;
  int fila = 0;       // of the object-versus-reference table
  int decimales = 1;  // of the band numbers (TextosBandas, NumerosBandas)
  std::string Rotulo() const { return letra + " " + cifra; }
};
// `b`: the block as the run left it; `referencia`: the object-versus-reference
// table of the building filled per m2; `emisiones`: the rating choice
// "Emisiones" (else non-renewable primary energy; the demand scales ignore it);
// `estado`: the building's "Nuevo" / "Existente", which the bands are
// written for.
FiguraEscala FiguraDeEscala(EscalaCalificacion escala, bool emisiones, const BaseCalculo& b, const TablaReferencia& referencia,
                            bool terciario, const std::string& estado);

// Class colours A .. G, 0xRRGGBB.
std::uint32_t ColorClase(int clase);
inline constexpr std::uint32_t kNaranja = 0xFFB200;
inline constexpr std::uint32_t kRojo = 0xFF0000;

// Label numbers: fixed, `decimales` decimals with every integer digit,
// decimal comma.
std::string NumeroEtiqueta(float valor, int decimales);

// --- Monthly tables text export ---------------------------------------------------

// Block titles: result type 0..4, service 0..5.
std::string TituloTipoResultado(int tipo);
std::string SufijoServicio(int servicio);
// The title of the default-installation block after the carrier table of a service.
std::string TituloDefecto(int servicio);

// Appends one block: the title line ("titulo;" or, without `puntoYComa`,
// the bare title), then rows 0 .. RowCount-1 of the grid, fifteen fields
// each followed by ";", lines ended by CR LF; then three empty lines unless
// `ultimo`.
void AnadirBloque(std::string& texto, const std::string& titulo, bool puntoYComa,
                  const TablasMensuales::Rejilla& rejilla, bool ultimo = false);

}  // namespace reglas_resultados
