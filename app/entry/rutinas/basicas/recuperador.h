#pragma once
// The heat-recovery unit of the ventilation: the fans the systems window
// sizes for a unit, and the unit a run simulates, the building's own or the
// one the improvement measures fit in its place.

#include <string_view>

class Edificio;
struct DatosGenerales;

namespace basicas {

// --- Fans of a recovery unit ---------------------------------------------------------
struct EntradaConsumo {
  int perfil = 0;
  std::string_view recuperador, manejo;  // views of the record's texts
  float exterior = 0;    // outdoor-air flow shown, m3/h
  float unidades = 1;    // units shown (0 counts as 1)
  float eficiencia = 0;  // per cent
  float caudalUTA = 0;   // supply flow shown, m3/h
  float recuperacion = 0, bypass = 0;  // stored consumptions (kept by "TomaUT")
};
struct Consumo {
  float recuperacion, bypass;  // W, at least 15
};
// The fans' power with the unit recovering and by-passed, as the systems
// window sizes them.
Consumo ConsumoVentiladores(const EntradaConsumo& e);

// --- The unit a run simulates ---------------------------------------------------------
// The kind of unit the improvement measures fit: sensible, with by-pass.
inline constexpr const char* kRecuperadorDeMedida = "SensibleConBypass";

// Whether a run simulates the building's own ventilation unit, its fans and
// its recovery: an air-handling arrangement of a tertiary building, the
// mechanical ventilation of dwellings.
bool UnidadVentilacionSimulada(const DatosGenerales& d);

struct Recuperacion {
  std::string_view tipo;  // as `Recuperador` holds it (a view: read every hour)
  float eficiencia = 0, latente = 0, relacionMasas = 1;  // per cent, per cent, ratio
  float ventiladores = 0, ventiladoresByPass = 0;       // W per unit
};
// The recovery unit of the building's ventilation as a run takes it. With a
// measure's efficiency (not 0) where the run simulates the building's unit,
// the unit the measure names in its place, as a certifier fits it in the
// systems window: the kind `kRecuperadorDeMedida` of that efficiency, the
// building's mass ratio, and the building's own fans where its unit is of
// that kind already, otherwise the fans the window sizes for it on the
// design flow.
Recuperacion RecuperadorSimulado(const Edificio& e, const DatosGenerales& d, float eficienciaMedida);

}  // namespace basicas
