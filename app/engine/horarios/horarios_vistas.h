#pragma once
// The other views of the hourly viewer, without a window: the numeric table
// of the year with its text export, the XY chart of one variable against
// another (or the hour), and the chart of up to ten variables on two axes.
// Each reads the building's work files once and gives what the page shows.

#include <array>
#include <string>
#include <vector>

#include "app/engine/horarios/horarios_grafica.h"

class Edificio;

namespace horarios {

// --- Numeric table --------------------------------------------------------------------

// Rows 0 (headings) to 8760; columns "conta", "hora", "dia", "mes" and one
// per marked text, in the order given.
struct TablaHoraria {
  std::vector<std::vector<std::string>> filas;
};

// Builds the table of `e` for the marked texts (each with its mark, as the
// tree shows it). A value is written with two decimals after rounding to
// five significant digits, decimal comma; an hour without a value (or a
// text that names no variable) leaves its cell empty. False, with the
// time columns only, when the work files could not be read (the reader has
// told the user).
bool RellenarTablaHoraria(const Edificio& e, const std::vector<std::string>& marcados, TablaHoraria* tabla);

// The export: one line per row, every cell followed by ";", CR LF.
std::string TextoTablaHoraria(const TablaHoraria& t);

// --- Period line of the XY and multiple charts ------------------------------------------

// "Anual"; the month; the week; day, two blanks and month.
std::string LineaPeriodo(int tipo, const std::string& mes, const std::string& semana, const std::string& dia);

// --- XY chart ------------------------------------------------------------------------------

inline constexpr const char* kEjeHora = "hora";

struct DibujoXY {
  // False: nothing is shown (a heading chosen, a refused day, files not read).
  bool dibujado = false;
  std::string aviso;  // for the box "AVISO"
  std::string titulo;
  struct Punto {
    float x, y;
  };
  std::vector<Punto> puntos;
};

// `x` is "hora" or a display text; a marked text (a heading) draws nothing.
// The daily period of a day its month lacks is refused.
DibujoXY DibujarXY(const Edificio& e, const std::string& x, const std::string& y, const Periodo& p);

// --- Multiple chart -------------------------------------------------------------------------

inline constexpr const char* kNinguno = "Ninguno";
inline constexpr const char* kUnidadesDistintas = "En cada eje solo se representan variables con las mismas unidades";

struct DibujoMultiple {
  bool dibujado = false;
  std::string aviso;
  // The title's only line.
  std::string titulo;
  bool leyenda = true;
  struct Serie {
    bool activa = false;
    std::string titulo;
    std::vector<DibujoHorario::Punto> puntos;
  };
  // 0..4 left axis, 5..9 right axis.
  std::array<Serie, 10> series;
  std::string unidadIzquierda, unidadDerecha;
  double izquierdaMinimo = 0, izquierdaMaximo = 0, derechaMinimo = 0, derechaMaximo = 0;
};

// The ten selector texts, left first. "Ninguno", a heading (marked text) or
// a text that names no variable draws no line and takes no part in the
// units. Units that differ on one axis leave every series inactive, with
// `aviso`. Each axis range holds 0 and its values, widened 5 % each way.
DibujoMultiple DibujarMultiple(const Edificio& e, const std::array<std::string, 10>& textos, const Periodo& p);

// The range of one axis of the multiple chart from its extremes (both start at 0).
void LimitesEjeMultiple(float maximo, float minimo, double& inferior, double& superior);

}  // namespace horarios
