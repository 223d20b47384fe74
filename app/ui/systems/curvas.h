#pragma once
// The performance curves of a generator as the equipment database window
// draws them: the points of its 24 charts computed from the coefficients the
// window's edits hold, and the texts its edits show. The window reads its
// edits (NumeroCurva), calls one function per sub-page and hands the series
// to its charts; tests call the same functions without a window.
//
// Every chart has series 0 empty (inactive in the window). A temperature
// chart carries one curve per value of its family's parameter in series 1 to
// 3; a part-load or generator chart its curve in series 1. A series title
// left empty keeps the title the chart had.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace equipos {

struct PuntoCurva {
  float x = 0;
  float y = 0;
  bool operator==(const PuntoCurva&) const = default;
};

struct SerieCurva {
  std::string titulo;  // empty: unchanged
  std::vector<PuntoCurva> puntos;
};

struct GraficaCurva {
  std::string nombre;  // the chart's control name
  std::vector<SerieCurva> series;
};

// --- Coefficients -------------------------------------------------------------

using Biquadratica = std::array<float, 6>;  // k0 + k1·u + k2·u² + k3·t + k4·t² + k5·u·t
using Cubica = std::array<float, 4>;        // c0 + c1·x + c2·x² + c3·x³

// A set marked not valid had an edit holding a text that is no number: the
// curves that depend on it get no points (their ratio curves neither).

// Cooling: total capacity (aR), consumption (bR) and part load (cR).
struct CoeficientesFrio {
  Biquadratica capacidad{}, consumo{};
  Cubica cargaParcial{};
  bool capacidadValida = true, consumoValido = true, cargaParcialValida = true;
};
// Heating: capacity and consumption in the upper (a) and lower (b) sets,
// part load (cQ) and the switch temperature between the sets. Without a
// switch temperature no temperature curve is drawn.
struct CoeficientesCalor {
  Biquadratica capacidadAlta{}, capacidadBaja{}, consumoAlto{}, consumoBajo{};
  Cubica cargaParcial{};
  float cambio = 0;
  bool capacidadValida = true, consumoValido = true, cargaParcialValida = true, cambioValido = true;
};
// Boiler: efficiency by part load (cC) and by water temperature (gC).
struct CoeficientesGenerador {
  Cubica cargaParcial{}, temperatura{};
  bool cargaParcialValida = true, temperaturaValida = true;
};

// --- The five drawings --------------------------------------------------------

// Air-to-water cooling: ChartCapRef_T, ChartConRef_T, ChartEER_T (Te 15..40,
// Tws 7, 10, 15), ChartConRef_F, ChartEER_F.
std::vector<GraficaCurva> CurvasFrioAW(const CoeficientesFrio& c);
// Air-to-water heating: ChartCapCal_T, ChartConCal_T, ChartCOP_T (The from
// −15 below the switch temperature on the lower sets, from it truncated up
// to 25 on the upper ones; Tws 35, 45, 55), ChartConCal_F, ChartCOP_F.
std::vector<GraficaCurva> CurvasCalorAW(const CoeficientesCalor& c);
// Air-to-air cooling: ChartCapRef_TAA, ChartConRef_TAA, ChartEER_TAA,
// CapSenRef_TAA_Ti27, CapSenRef_TAA_Ti25 (Te 20..45, Thi 17, 19, 21),
// ChartConRef_FAA, ChartEER_FAA. None for a kind that is no air-to-air unit.
// The sensible charts use the nominal capacities 1 and 0.7 for "Caudal
// refrigerante variable", the installation's otherwise; a nominal capacity
// of 0 leaves them without points.
std::optional<std::vector<GraficaCurva>> CurvasFrioAA(const CoeficientesFrio& c, const std::string& seleccion,
                                                      float QFrioTot1, float QFrioSen1);
// Air-to-air heating: ChartCapCal_TAA, ChartConCal_TAA, ChartCOP_TAA (the
// lower sets up to and including the switch temperature; Ti 20, 22, 25),
// ChartConCal_FAA, ChartCOP_FAA. None for a kind that is no air-to-air unit.
std::optional<std::vector<GraficaCurva>> CurvasCalorAA(const CoeficientesCalor& c, const std::string& seleccion);
// Boiler efficiency: ChartRend (part load 0..100 %) and ChartRendT (water 30..90 ºC).
std::vector<GraficaCurva> RendimientoGenerador(const CoeficientesGenerador& c);

// The switch temperature as the heating drawings use it: limited to
// −30 … 30 ºC (the stored value keeps what it holds).
float CambioDibujado(float cambio);
// The six air-to-air generator kinds.
bool EsAireAire(std::string_view seleccion);

// --- Texts --------------------------------------------------------------------

// A coefficient edit's text read for drawing: the number at its start (comma
// or point), 0 for a text that is no number, without a message.
float NumeroCurva(std::string_view texto);
// Whether the text is one the coefficient store refuses as letters (the
// empty text, "0" and "00" are zero, not letters).
bool LetrasEnCurva(std::string_view texto);
// The message of a drawing that met letters: its title and its text.
inline constexpr const char* kTituloLetrasCurva = "Se espera un nº real y no una letra";
inline constexpr const char* kTextoLetrasCurva =
    "Algún coeficiente de las curvas no es un número; las curvas que dependen de él no se dibujan.";
// A coefficient as its edit shows it: the shortest text with a decimal
// comma that reads back as the same float ("0,97", "1,380931", "1",
// "0,000000001"), never in exponent form.
std::string TextoCoeficiente(float valor);
// The switch temperature as its edits show it: the same, with at least one
// decimal ("6,0", "5,25").
std::string TextoCambio(float valor);

}  // namespace equipos
