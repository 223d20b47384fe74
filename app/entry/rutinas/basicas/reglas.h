#pragma once
// The rules behind AplicaSeccionHE and ClaseEnergetica, apart from the
// reading of the active building.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace basicas {

// "SI", "NO" or "" for a section, a building state and a kind of work.
std::string SeccionHEAplica(std::string_view seccion, std::string_view modoTrabajo, std::string_view reforma);
// The kinds of work on an existing building that table knows, in its order.
std::vector<std::string> TiposDeObra();

// Air pressure at an altitude h (m): 101325 × e^(−0.0001184 × h) Pa, and
// the whole pascals a pressure button stores (truncated toward zero).
double PresionPorCota(int altitud);
int PresionTotalPorCota(int altitud);
// The total pressure a building's stored `pt` and altitude stand for:
// standard (101325 Pa), or else the pressure of its altitude. The title
// page and the building's description show this one figure.
int PresionTotalMostrada(int pt, int altitud);

// Index 0..11 of a rating indicator; 0 for any other name.
int IndiceIndicador(std::string_view indicador);

// The six band limits of one indicator, A/B .. F/G.
using LimitesIndicador = std::array<float, 6>;

// Letter of a value: `nuevo` for a new building, `sinCalificar` when the
// indicator gets no letter for this building.
std::string LetraClase(const LimitesIndicador& l, float valor, bool nuevo);

// Whether a scale holds no bands: each of its six limits is below 0,005, so
// that it prints 0,00 (the zone's table gives none for the indicator:
// cooling in the summer zones 1, heating in the alfa zones; a tertiary
// building whose reference building uses none, or next to none, of the
// service; a building that builds no reference, as a tertiary building
// under the free simulation).
bool EscalaVacia(const LimitesIndicador& l);

// Whether the zone's code leaves cooling out of a building: the summer-zone-1
// codes "C1", "D1" and "E1" for the residential profiles and "8hB" (profile 3
// or below). The thermal model never cools such a building outside the free
// simulation, and its cooling is never rated.
bool CodigoSinRefrigeracion(std::string_view zona, int perfilUso);

// Indices of the three cooling indicators (demand, CO2, non-renewable
// primary energy).
bool IndicadorDeRefrigeracion(int indicador);

// The one rule for an unrated indicator: its scale is empty, or the scale
// of the total emissions (`escalaTotal`) is, which leaves every indicator
// and the total unrated, or the zone's code leaves it out (cooling,
// CodigoSinRefrigeracion), whatever the use profile and the zone. An
// unrated indicator shows "( - )".
bool SinCalificacion(std::string_view zona, int perfilUso, int indicador, const LimitesIndicador& escala,
                     const LimitesIndicador& escalaTotal);

// The surface heat-transfer coefficient "he" or "hi" (W/m2K) of a
// construction kind ("Muros_exterior-interior" ...); 0 for a name or kind
// the table does not know.
float CoeficienteSuperficial(std::string_view coeficiente, std::string_view tipo);

// The construction kind of an envelope element key ("MuroExt1" gives
// "Muros_exterior-interior"); empty for an unknown key.
std::string TipoCerramientoDe(std::string_view elemento);

}  // namespace basicas
