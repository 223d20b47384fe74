#pragma once
// The data of the solar-thermal installation that follow from the total
// collector area: loop flows, tank, exchanger, pump heads, pipes and the
// exchanger's rating, as the tab's edits show them.

#include <string>
#include <vector>

#include "app/model/registros.h"

namespace equipos {

struct ValorSolar {
  const char* edit;
  float DatosGenerales::*campo;
  std::string texto;  // fixed notation, 5 significant digits, the edit's decimals
};

struct DimensionadoSolar {
  std::vector<ValorSolar> valores;  // in the order the edits are written
  std::string rotuloIntercambiador;
};

// `superficie` is the total collector area in m2 (a negative area counts as
// 0); `perdidaColector` the collector-loop pump head (m.c.a.).
DimensionadoSolar DimensionarSolarTermico(float superficie, float perdidaColector = 4);

}  // namespace equipos
