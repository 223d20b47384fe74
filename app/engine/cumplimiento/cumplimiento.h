#pragma once
// The HE0 and HE1 checks of a building: primary energy and hours outside
// the set-point (HE0), the maximum U values, K, n50 and solar control, and
// condensation in the constructions and at the thermal bridges (HE1).
//
// ComprobarHE1 recomputes everything from the building's current data, its
// last run (the calculation block) and the tables of the data folder; it
// keeps nothing between calls. It returns every text, grid, chart point and
// verdict the compliance window shows, writes the building's three result
// files (its own, per slot), stores fRsi,min as a derived value and the HE1
// figures into the calculation block, so that the report printing reads the
// same. Nothing here shows a window: what a table lacks and a file that
// could not be written are told through rtl::host().

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/engine/base_calculo.h"
#include "app/engine/cumplimiento/cumplimiento_vista.h"
#include "app/entry/rutinas/envolvente/limites_he1.h"

class Edificio;

namespace cumplimiento {

// ---- Result files --------------------------------------------------------------------

enum class FicheroHE1 { ValorMaximo, Condensacion, PuentesTermicos };

// "ValorMaximo.xml" for "Viejo", "ValorMaximoR1.xml" for "Mejora_1" ...,
// "ValorMaximoReferencia.xml" for "Referencia"; empty for another name.
std::string NombreFicheroCumplimiento(std::string_view variante, FicheroHE1 fichero);
// The three files of a slot (empty for a name outside the table).
std::vector<std::string> FicherosCumplimiento(std::string_view variante);
// The file of a slot under the writable data root.
std::filesystem::path RutaFicheroCumplimiento(std::string_view variante, FicheroHE1 fichero);
// True for a result file that is also a table the program ships: the base
// building's PuentesTermicos.xml, which the check updates with the labels
// kept. Slot moves never remove it.
bool EsPlantillaDelPrograma(std::string_view nombre);

// ---- The HE1 figures and their inputs ---------------------------------------------------

// The U values of the building's last run (the calculation block).
UOpacosHE1 UOpacosDelCalculo(const BaseCalculo& base);
// The U values the building editor's envelope pages show: each
// construction's U to two decimals, the ground elements' values for ground
// contact (of the last run) to two decimals.
UOpacosHE1 UOpacosDeLasPaginas(const Edificio& edificio);
// The figures of the windows page for a building; nothing (and the reason
// in `error`) when a table cannot be read.
std::optional<ResultadoLimitesHE1> LimitesHE1DeLasPaginas(const Edificio& edificio, std::string* error = nullptr);

// ---- The check ------------------------------------------------------------------------------

struct ComprobacionHE1 {
  // False when the check was abandoned (a table, template or result file
  // that could not be read, or a building without results); `motivo` then
  // says why, every verdict label shows it and every check fails.
  bool comprobado = false;
  std::string motivo;

  // HE0 page and "Demanda" sub-page.
  std::string LDemandaRealCalef, LDemandaRealRefrig;
  std::string LConsumoLimiteEnergiaprimaria, LConsumoLimiteEnergiaprimariaTotal;
  std::string LNHFCalor, LNHFFrio, LNHFTotales;
  std::string LConsumoRealEnergiaprimaria, LConsumoRealEnergiaprimariaTotal;
  std::string LHEHoras, LHE01, LHE0;
  std::vector<PuntoGrafica> ChartHE0, ChartHE01;  // "Límite" (red) and "Real" (green)
  bool resaltadoHE0 = false;

  // "Valores Máximos".
  Rejilla SGValorMaximo;  // 14 rows of 4
  std::string LabelVMG;

  // "K límite, qsol,julio/A, n50".
  Rejilla SGKlimite;  // 5 rows of 3
  std::string LabelKlimite3, LabelKlimite2, LabelKlimite4, LabelKg1, LabelKg;
  Rejilla SGNV50limite;  // 3 rows of 3
  bool SGNV50limiteVisible = false;
  std::string LabelVAlimite3, LabelVAlimite2, Labelnv52, Labelnv50;
  Rejilla SGqjulio_A;  // 8 rows of 3
  std::string Labelq_A1, Labelq_A3;

  // "Condensaciones".
  Rejilla SGCondensacion;  // the file's rows of 16, header first
  Rejilla SGPuentes;       // 8 rows of 5
  std::string LabelPTG, LabelCCG;

  // The six verdicts and the sub-tabs they highlight.
  bool CumpleValoresMaximos = false, CumpleK = false, CumpleN50 = false, CumpleControlSolar = false,
       CumpleCondensaciones = false, CumplePuentesTermicos = false;
  bool resaltadoTlimite = true, resaltadoCondensaciones = true, resaltadoMaximos = true, resaltadoHE1 = true;

  // Figures behind the texts.
  ResultadoLimitesHE1 limites;
  float fRsiMin = 0;
};

// The checks of `edificio`, the building of slot `variante` ("Viejo",
// "Mejora_1" ...).
ComprobacionHE1 ComprobarHE1(Edificio& edificio, std::string_view variante);

// ---- HE4 --------------------------------------------------------------------------------

// HE4 applies from 100 litres a day where the section applies to the work
// (`seccionHE4`, basicas::SeccionHEAplica: anything but "NO").
bool AplicaHE4(float litrosDia, std::string_view seccionHE4);

// The renewable primary energy of a building's hot water month by month
// (1 to 12, kWh) from its last run, by source: ambient heat, solar thermal
// net of the field's losses (a typed share's heat among it; not clamped),
// photovoltaic electricity credited to hot water, and biomass. HE4's check
// and its window's table read this one set of figures.
struct RenovablesACS {
  BaseCalculo::RegistroMensual medioAmbiente{}, solarTermica{}, fotovoltaica{}, biomasa{};
};
RenovablesACS RenovablesACSDelEdificio(const Edificio& edificio);

// HE4 of a building from its last run: the renewable share of the year's
// hot-water demand against the minimum, for the building's one daily figure
// (resultados::LitrosACSDiaUsados, the litres the run simulates): it decides
// whether HE4 applies and the minimum share. The compliance window and the
// documents read this one check.
struct ComprobacionHE4 {
  float litrosDia = 0;
  float demandaAnual = 0;    // kWh, the run's hot-water demand
  float renovableAnual = 0;  // kWh, renewable contributions
  float porcentaje = 0;      // 0 to 100 (0 without demand)
  float minimo = 0;          // percent
  bool aplica = false;
  std::string veredicto;  // "Cumple", "No cumple" or "No aplicable"
};
ComprobacionHE4 ComprobarHE4(const Edificio& edificio);

}  // namespace cumplimiento
