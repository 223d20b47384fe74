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
// `decimales` 1 (2 for lighting); `nuevoSinEF` writes the new-building form
// for an existing building whose E|F limit is 0 (heating scales).
std::array<std::optional<std::string>, 7> TextosBandas(const Limites& L, const std::string& estado, int decimales,
                                                       bool nuevoSinEF);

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
// The panel of a scale: by the value's class, then moved beside E when the
// letter is "E" and the E|F limit is 0 (no move when `conComprobacionE` is
// false). Its colour is the band colour of its letter (A..G), or of the band
// it stands beside when the letter is none of them; `colorE` changes nothing.
Colocacion ColocarPanel(float valor, const std::string& letra, const Limites& L, bool exigeEF, bool conComprobacionE,
                        std::uint32_t colorE);

// Class colours A .. G, 0xRRGGBB.
std::uint32_t ColorClase(int clase);
inline constexpr std::uint32_t kNaranja = 0xFFB200;
inline constexpr std::uint32_t kRojo = 0xFF0000;

// Label numbers: fixed, five significant digits, `decimales` decimals,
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
