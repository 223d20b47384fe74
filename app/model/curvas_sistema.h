#pragma once
// The coefficients of a system's performance curves (members of
// Instalaciones), in the order the project file keeps them: X(name) once
// for each, so the reader and the range table go over one list.

#define PV_COEFICIENTES_CURVA(X)                                                                    \
  X(aaQ0) X(aaQ1) X(aaQ2) X(aaQ3) X(aaQ4) X(aaQ5) X(abQ0) X(abQ1) X(abQ2) X(abQ3) X(abQ4) X(abQ5) \
  X(baQ0) X(baQ1) X(baQ2) X(baQ3) X(baQ4) X(baQ5) X(bbQ0) X(bbQ1) X(bbQ2) X(bbQ3) X(bbQ4) X(bbQ5) \
  X(cQ0) X(cQ1) X(cQ2) X(cQ3) X(aR0) X(aR1) X(aR2) X(aR3) X(aR4) X(aR5) X(eR0) X(eR1) X(eR2)      \
  X(eR3) X(eR4) X(eR5) X(eR6) X(bR0) X(bR1) X(bR2) X(bR3) X(bR4) X(bR5) X(cR0) X(cR1) X(cR2)      \
  X(cR3) X(cC0) X(cC1) X(cC2) X(cC3) X(gC0) X(gC1) X(gC2) X(gC3)
