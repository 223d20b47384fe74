#pragma once
// Rules of the trend-study page of the results window, without a window:
// the catalogue of the 70 predefined improvement measures and where each
// sits on the page, the texts of their amounts, the count of marked
// measures, what the result labels show for a data type and a selector
// item, the visibility of the heat-recovery group and the cut of the
// other-data memos.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/model/registros.h"
#include "app/ui/results/reglas_resultados.h"

namespace reglas_mejoras {

// Sub-pages that hold measures, in the order of the tab strip.
enum class PaginaMejoras { Demanda, CombinacionesDemanda, Equipos };

// A group box of measures: its form name, its caption and its page.
struct GrupoMejoras {
  const char* nombre;
  const char* titulo;
  PaginaMejoras pagina;
};
inline constexpr int kNumGrupos = 8;
extern const std::array<GrupoMejoras, kNumGrupos> kGrupos;

// A line of a group, from top to bottom: a heading (its text at the left and
// the captions of the columns), a row of measures (its caption, a carrier
// caption, a second caption line under the first, the measure of each
// column, 0 for none) or a note.
//
// Figures in captions are never written out: a mark such as "{gen}" or
// "{mm}" (medidas_mejora.h) stands for the figure of a measure, so that the
// page states what the study computes. A heading column takes it from its
// own measure in `medidas`; a row caption from the row's first measure.
enum class TipoLinea { Cabecera, Fila, Nota };
struct LineaMejoras {
  int grupo;
  TipoLinea tipo;
  const char* texto;
  const char* portador;
  const char* debajo;
  std::array<const char*, 4> columnas;
  std::array<int, 4> medidas;
};
extern const std::vector<LineaMejoras> kLineas;
// The caption at the left of a line and that of column `c` (empty for
// none), figures filled in.
std::string TextoLinea(const LineaMejoras& l);
std::string TextoColumna(const LineaMejoras& l, int c);

// A measure and its place: page, group (index into kGrupos), row within the
// group (counting rows of measures only) and column, all from 0.
struct Medida {
  int numero;
  PaginaMejoras pagina;
  int grupo;
  int fila;
  int columna;
};
inline constexpr int kNumMedidas = 70;
// In the order of the lines.
const std::array<Medida, kNumMedidas>& Medidas();
// The measure of that number, or null.
const Medida* BuscarMedida(int numero);
// The order in which the amounts are stored.
extern const std::array<int, kNumMedidas> kOrdenGuardado;

// --- Selection ---------------------------------------------------------------
// A measure is marked when its value is exactly 1.
inline bool Marcada(float seleccionada) { return seleccionada == 1.0f; }
// The text of an amount in its hidden edit: general format with 15
// significant digits and a decimal comma, so that it reads back to the same
// single value.
std::string TextoImporte(float valor);
// The marks of the record: a whole total, truncated after each addition.
int ContarMarcas(const EstudioModificaciones::BloqueReales& seleccionada);
inline constexpr int kMaximoMejoras = 3;
inline constexpr const char* kAvisoMaximo =
    "Como máximo sólo se pueden indicar 3 mejoras, debe desmarcar alguna para realizar los cálculos";

// --- Trend results -------------------------------------------------------------
enum class Forma { Valor, Cambio, Calificacion };
struct FilaTendencia {
  Forma forma;
  int bloqueNumero;
  int bloqueLetra;  // -1 for none
  const char* unidad;
  int escala = -1;  // the column of the rating limits its letters are of; -1 for none
};
inline constexpr int kNumFilas = 10;
extern const std::array<FilaTendencia, kNumFilas> kFilas;

// The data types and their selectors: 0 "TodoDemanda", 1 "CombDemanda",
// 2 "TodoSistema", 3 "CombDemandaSistema"; -1 for any other text.
int SelectorDeTipo(const std::string& tipo);
// The display row of a data type for the item index of its selector; none
// when the type names no selector or no item is chosen.
std::optional<int> FilaDeTipo(const std::string& tipo, int indice);

// Colours as the window kit keeps them (red in the low byte).
constexpr std::uint32_t Color(int r, int g, int b) {
  return static_cast<std::uint32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr std::uint32_t kBlanco = Color(255, 255, 255);
inline constexpr std::uint32_t kPlata = Color(192, 192, 192);
// The colour of a rating letter "A" to "G"; none for any other text.
std::optional<std::uint32_t> ColorLetra(const std::string& letra);
// A number with two decimals after rounding to five significant digits.
std::string TextoNumero(float valor);
// A saving in percent, in the same form.
std::string TextoAhorro(double porcentaje);

// What a label shows.
struct Etiqueta {
  std::string texto;
  std::uint32_t color = kBlanco;
};
// The labels of every case 1..101 (index = case; index 0 unused) for row
// `fila`. `vigente(n)` tells whether case n was computed from the
// building's present data: a case that was not reads "----"; one with which
// the building would not be rated reads "Sin calificación" but in the rows
// of the demand, which is no rating and is shown. The "Ahorros"
// rows show the saving the certificate prints (base - value, in percent of
// the base: positive where the measure lowers the figure); against a base
// that is not current or not above 0 they read "-". The rating rows write
// each letter with its figure as the building's scale `escalas` writes it
// beside that letter.
std::array<Etiqueta, EstudioModificaciones::NumMedidas> DibujarTendencias(const EstudioModificaciones& estudio,
                                                                          int fila,
                                                                          const std::function<bool(int)>& vigente,
                                                                          const reglas_resultados::EscalasEdificio& escalas);

// --- Heat recovery group ----------------------------------------------------------
// Shown for every residential use, and for a tertiary one whose ventilation
// is handled by an air-handling unit.
bool RecuperadorVisible(int perfilUso, const std::string& manejoVentilacion);

// --- Other-data memos -----------------------------------------------------------------
inline constexpr int kLineasMemo = 10;
inline constexpr const char* kAvisoLineas =
    "Se han definido más de 10 líneas, se recorta el texto a las 10 primeras líneas";
// Puts the first ten lines into slots 0..9 of row `fila` (empty where there
// is no line); slot 10 and the other rows stay. True when lines were cut.
bool GuardarLineasMemo(const std::vector<std::string>& lineas, int fila, EstudioModificaciones& estudio);

}  // namespace reglas_mejoras
