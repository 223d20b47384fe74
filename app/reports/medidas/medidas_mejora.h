#pragma once
// The standard texts of the predefined improvement measures, as the
// certificate prints them. Measures are known by their number (3 to 101,
// the same numbers in the measure selection, the improvement studies and
// the certificate report).
//
// Every figure of a text (thickness, U, solar factor, permeability,
// efficiency, peak power, solar share) is read from the values the
// improvement study writes into the calculation block for that measure, so
// that the text states what the study computes; a generator's figure is the
// one a certifier enters in the systems window to build that generator.

#include <string>
#include <vector>

// The standard text of measure `numero`; empty for a number without one.
// Depends on the number alone.
std::string TextoMedidaMejora(int numero);

// The numbers that have a text, in increasing order (70 of them).
std::vector<int> NumerosMedidasMejora();

// `patron` with the figures of measure `numero` in place of these marks:
//   {cm} {mm}  thickness of the added insulation
//   {λ}        its conductivity
//   {Uv} {Um}  glass and frame U
//   {g}        solar factor (all year or summer only)
//   {perm}     window air permeability
//   {rec}      heat-recovery efficiency, %
//   {kW}       extra photovoltaic peak power
//   {gen}      the replacement generator: "75%" (boiler efficiency,
//              collectors' share of the demand) or "3,5" (seasonal COP
//              or EER, as the systems window takes it)
// A mark the measure has no figure for is left as it is.
std::string ConCifrasDeMedida(std::string patron, int numero);
