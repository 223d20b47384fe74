#pragma once
// The rules behind AplicaSeccionHE and ClaseEnergetica, apart from the
// reading of the active building.

#include <array>
#include <string>
#include <string_view>

namespace basicas {

// "SI", "NO" or "" for a section, a building state and a kind of work.
std::string SeccionHEAplica(std::string_view seccion, std::string_view modoTrabajo, std::string_view reforma);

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

// Whether a scale holds no bands: its six limits are all 0 (the zone's
// table gives none for the indicator: cooling in the summer zones 1, heating
// in the alfa zones).
bool EscalaVacia(const LimitesIndicador& l);
// Whether an indicator goes unrated for a building: a residential one
// (profile below 3) that holds its zone's scale (the total emissions,
// `escalaTotal`, have bands) and whose scale for the indicator is empty,
// whatever the zone's code. A tertiary building is rated on its reference
// building's figures.
bool SinCalificacion(int perfilUso, const LimitesIndicador& escala, const LimitesIndicador& escalaTotal);

// The surface heat-transfer coefficient "he" or "hi" (W/m2K) of a
// construction kind ("Muros_exterior-interior" ...); 0 for a name or kind
// the table does not know.
float CoeficienteSuperficial(std::string_view coeficiente, std::string_view tipo);

// The construction kind of an envelope element key ("MuroExt1" gives
// "Muros_exterior-interior"); empty for an unknown key.
std::string TipoCerramientoDe(std::string_view elemento);

}  // namespace basicas
