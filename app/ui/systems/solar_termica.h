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

#include <optional>

namespace equipos {

// The installation rows of the solar-thermal tab, by the part of the scheme
// they describe.
enum class FilaST { Deposito, Recirculacion, Serpentin, Intercambiador, Colector };

struct EditST {
  const char* edit;
  const char* etiqueta;  // its label's name
  const char* texto;     // its label's caption
  FilaST fila;
};
// The fourteen installation edits (those the sizing derives), in the order
// the tab's fill writes them.
const std::vector<EditST>& EditsInstalacionST();

// The picture and the rows of a scheme kind; kind 5 draws as kind 4. No
// scheme outside 0 to 5.
struct EsquemaST {
  const char* imagen;
  bool deposito, recirculacion, serpentin, intercambiador;
  bool Muestra(FilaST f) const;
};
std::optional<EsquemaST> EsquemaSolarTermico(int tipo);

// The test curve of a collector kind (0 flat, 1 selective, 2 vacuum tube).
struct CurvaColector {
  float aa, bb, cc;
};
std::optional<CurvaColector> CurvaDeColector(int tipo);

// The total collector area from the count and area texts. The automatic
// sizing reads an empty count as 0 and an empty area as 2 m2; the fill
// button reads both as plain numbers (empty: 0).
float SuperficieColectores(const std::string& numero, const std::string& area, bool automatico);
// Why a field of `numero` collectors of `area` m2 each cannot be a
// building's: the store the tab sizes for it (75 l for each m2) past the
// store's range ("10 captadores de 900000 m2 dan un acumulador de 675000000
// litros, más de 500000 litros"); empty when it can.
std::string MotivoCampoSolar(float numero, float area);

}  // namespace equipos
