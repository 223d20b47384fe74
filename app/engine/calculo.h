#pragma once
// The calculation object of one building variant: its calculation block
// (BaseCalculo), the hourly climate, boundary-condition, internal-load and
// schedule series of a run, a few engine constants and the building that
// owns it.
//
// How the engine is laid out. `calculo` is one large class whose methods
// live in many source files, one folder per stage of the engine, each with
// its own test program (<stage>/tests/*_test.cpp):
//   nucleo/        the object, its weather and table inputs, the run driver
//   termico/       thermal model set-up and simulation driver
//   balance/       hourly thermal balance
//   instalaciones/ installations configuration and hourly simulation
//   resultados/    results, conversion, rating and certification run
// Each stage declares its own members in its fragment, included inside the
// class below (<stage>/calculo_<stage>.inc), and its fields of the
// calculation block in <stage>/base_calculo_<stage>.inc, so that no stage
// edits another's file.
//
// The run driver calls a few methods that other groups implement; they are
// declared here with the driver.
//
// The object is large (41 hourly series, over 1.4 MB): it is created on the
// free store, never copied, and destroyed with its building. Code that wants
// the calculation block copies the BaseCalculo part only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/engine/base_calculo.h"
#include "app/engine/instalaciones/instalaciones_balance.h"
#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/engine/instalaciones/instalaciones_reparto.h"
#include "app/model/serie_horaria.h"
#include "app/model/valores.h"

class Edificio;

// One value per hour of the year 1..8760; element 0 carries no hour.
using SerieCalculo = std::array<float, kElementosHorarios>;

class calculo : public BaseCalculo {
 public:
  // Builds the calculation object of `e`, registers it with the building and
  // reads the weather file of the building's climate zone.
  explicit calculo(Edificio* e);
  ~calculo();
  calculo(const calculo&) = delete;
  calculo& operator=(const calculo&) = delete;

  // --- Calculation block --------------------------------------------------------
  BaseCalculo& Base() { return *this; }
  const BaseCalculo& Base() const { return *this; }

  // --- Weather ---------------------------------------------------------------------
  // Re-reads the weather file of the building's location.
  void CargarClima();
  // Reads the weather file of the building's climate zone and data set into
  // TSE, WE, THE, IDIRECTA, IDIFUSA, CENITS and AZIMUTS, shows its header in
  // the main window and stores the header latitude in the building. False
  // (after a message) when the file cannot be used; nothing changes then.
  bool LeerFicheroMet();

  // --- Run ---------------------------------------------------------------------------
  // Runs the variant when its block has no stored results; mode "Todo" also
  // resets the three service modes to "Normales". False when the run stopped
  // on a fault (missing or broken table, weather or work file, energy a
  // system would not pay for) or ended without a figure to rate (no demand,
  // emissions of 0), which has been shown to the user; true otherwise (also
  // when nothing had to run).
  bool Calcular(Registrador* registro, std::string modo);
  // For the reference building's run: the slot name of the user's building
  // it stands for, which an outcome without a rating names (the user knows
  // that building, not its reference). Empty otherwise.
  std::string EdificioRepresentado;
  // Why the last run ended without a figure to rate ("" when it rated or
  // stopped on a fault), as the end of a sentence. While CallarSinCalificacion
  // is set the run leaves it to its caller (the improvement study names the
  // measure) instead of showing it.
  std::string SinCalificacion;
  bool CallarSinCalificacion = false;

  // The year of a run without its guard, its refusals or its rating: the
  // input steps below, then the simulation (mode "Todo" resets the service
  // modes first). Throws CalculoInterrumpido like its steps.
  void SimularAno(Registrador* registro, const std::string& modo);
  // Input steps of a run, in the driver's order. Each throws
  // CalculoInterrumpido (nucleo_comun.h) after showing the fault that stops
  // the run.
  void LeerCargasInternas();
  void PrepararClima();
  void PrepararCargasInternas();
  void LeerFicheroTrabajo();
  void LeerCapitales();
  // Table loaders called by LeerFicheroTrabajo.
  void LeerFactoresConversion();
  void LeerDefecto();

  // Steps of other groups that the driver and the work-file loader call.
  void SimularVariante(Registrador* registro);  // termico_
  void LimitesHE0();                            // resultados_
  void LeerZonaClimatica();                     // resultados_
  float FactorAjusteBalance();                  // resultados_
  void CalificarVariante();                     // resultados_

  // --- Members -------------------------------------------------------------------------
  // Irradiance transmitted through glazing facing N, O, SO, S, SE, E and on
  // the horizontal, W/m2.
  SerieCalculo IRADN{}, IRADO{}, IRADSO{}, IRADS{}, IRADSE{}, IRADE{}, IRADH{};
  // Beam normal (at most 1100) and diffuse horizontal irradiance, W/m2.
  SerieCalculo IDIRECTA{}, IDIFUSA{};
  // Solar zenith angle and azimuth, degrees.
  SerieCalculo CENITS{}, AZIMUTS{};
  // Internal loads after their time lag (W/m2), latent occupancy load.
  SerieCalculo QOCUPSh{}, QOCUPLh{}, QILUh{}, QEQh{};
  // Ventilation schedule value, heating and cooling set-points (0 = off),
  // hot-water schedule value.
  SerieCalculo NRR{}, TCR{}, TRR{}, CCACh{};
  // Loads before their time lag.
  SerieCalculo QOCUPShT{}, QILUhT{}, QEQhT{};
  // Balance adjustment factor of the last run.
  float AjusteBalance = 0;
  float& FactorAjuste = AjusteBalance;  // the driver's name for it
  // The building that owns this object; not owned here.
  Edificio* const edificio;
  // Outdoor dry-bulb temperature (ºC), humidity ratio (kg/kg), wet-bulb
  // temperature (ºC), conduction series (K).
  SerieCalculo TSE{}, WE{}, THE{}, COND{};
  // Light-wall responses facing N, O, SO, S, SE, E (K).
  SerieCalculo MLIGERON{}, MLIGEROO{}, MLIGEROSO{}, MLIGEROS{}, MLIGEROSE{}, MLIGEROE{};
  // Exterior-floor response (K).
  SerieCalculo SUELOEXT{};
  // Light-roof responses: horizontal, tilted 30º facing N, O, SO, S, SE, E;
  // CLIGEROSS repeats CLIGEROS.
  SerieCalculo CLIGEROH{}, CLIGERON{}, CLIGEROO{}, CLIGEROSO{}, CLIGEROS{}, CLIGEROSE{}, CLIGEROE{}, CLIGEROSS{};
  // Global geometry figure of the run.
  float GeometriaGlobal = 0;
  // Weights of the window solar gain of the current hour (0) and the ten before.
  std::array<float, 11> PesosSolaresHuecos{};
  // Monthly mean of TSE, elements 1..12.
  std::array<float, 13> TSEMensual{};

  // --- Members of other groups -------------------------------------------------------
#include "app/engine/termico/calculo_termico.inc"
#include "app/engine/balance/calculo_balance.inc"
#include "app/engine/instalaciones/calculo_instalaciones.inc"
#include "app/engine/resultados/calculo_resultados.inc"
#include "app/engine/resultados/calculo_desglose.inc"
};
