#pragma once
// Helpers shared by the sun, shading and clear-sky routines.

namespace envolvente {

// Degree-to-radian factors. The sun-position routines and the shading
// geometry use the first, the incidence and plane-irradiance routines the
// second; they differ in the sixth digit and each routine keeps its own.
inline constexpr float kGradoSol = 0.017453292f;
inline constexpr float kGradoIncidencia = 0.017453333f;

// Hour angle of a solar hour (12 at noon), truncated toward zero to whole degrees.
float AnguloHorarioTruncado(float horaSolar);
// arccos with its argument kept inside [-1, 1] (rounding can push a cosine
// just past 1 when the sun stands at the zenith).
double AcosSeguro(double c);
// Solar altitude for an hour angle; 0 when the sun is not above the horizon.
float AlturaSolarGrados(float declinacion, float anguloHorario, float latitud);
// Solar azimuth (from south, west positive) for an hour angle and an altitude.
float AzimutSolarGrados(float declinacion, float anguloHorario, float latitud, float altura);
// Row of the ozone table for a latitude, and the ozone column of a month.
int FilaOzono(float latitud);
float ColumnaOzono(float latitud, int mes);

}  // namespace envolvente
