#pragma once
// The HE1 indicators as the windows page shows them and the project writer
// stores them: compactness, K and its limit, q_sol,jul of one window group
// and of the building with its limit, n50 and its limit, each with its text
// (two decimals, decimal comma, "-" when it cannot be computed).
//
// The opaque U values are those the envelope pages show: each construction's
// U to two decimals, and the ground walls and ground floors with their
// ground-contact U computed from the shown inputs, also to two decimals. The
// opaque permeability is 16 for a new building and 29 for an existing one.

#include <optional>
#include <string>
#include <vector>

#include "app/entry/rutinas/envolvente/limites_he1.h"

class Edificio;

// The solar-control limit, the same for every use (kWh/m2).
inline constexpr float kQsolJulioMaximo = 2.0f;

// The U values the walls, roofs and floors pages show for `edificio`.
UOpacosHE1 UOpacosComoSeMuestran(const Edificio& edificio);

struct IndicadoresHE1 {
  // A table that could not be opened: nothing was computed and every text is "-".
  std::optional<ErrorTabla> error;
  ResultadoLimitesHE1 limites;
  std::optional<float> qGrupo;  // q_sol,jul of the group asked for
  // n50 as the page shows it: the theoretical value in mode "Teorico", else
  // the stored Valorn50.
  std::optional<float> n50;
  bool teorico = true;

  std::string Compacidad, K, Klim, qsoljul, qmax, qGrupoTexto, n50Texto, n50Limite;

  // Each check: true fails, false passes; absent when a table value it needs
  // is missing (not judged). A figure that cannot be computed fails.
  std::optional<bool> falloK, falloQ, falloN50;

  // Table rows, values and shading factors that are missing, one text each.
  std::vector<std::string> faltas;
};

// The indicators of `edificio` with the q_sol,jul of window group `grupo`
// (1-based; none for a group that does not exist), from the three tables read
// afresh. In the thermal-bridge lengths mode "Estimados" the lengths are
// re-estimated first (a derived store: the results stay). Nothing else of
// the building is written: the caller stores the theoretical n50.
IndicadoresHE1 CalcularIndicadoresHE1(Edificio& edificio, int grupo);

// The same with tables already read; writes nothing.
IndicadoresHE1 IndicadoresHE1De(const Edificio& edificio, int grupo, const LecturaTablasHE1& tablas);

// Two decimals with a decimal comma; "-" when absent or not finite.
std::string TextoIndicadorHE1(const std::optional<float>& valor);
