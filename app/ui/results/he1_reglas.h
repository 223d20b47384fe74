#pragma once
// The compliance window's rules that need no window: what its HE2 to HE5
// tabs show for a building. Each tab has the data it reads (gathered from a
// building by a ...DelEdificio function) and a plain function that turns
// them into the texts, grids, chart points and highlight the tab shows. The
// window copies those onto its controls; tests and the report printing call
// them on any building.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/engine/base_calculo.h"
#include "app/engine/cumplimiento/cumplimiento_vista.h"
#include "app/model/edificio.h"

namespace he1 {

using cumplimiento::ColorRGB;
using cumplimiento::PuntoGrafica;
using cumplimiento::Rejilla;

// ---- HE2: demand, energy, emissions, efficiencies, conversion factors --------

// Items of the two selectors of the HE2 tab.
inline constexpr std::array<const char*, 6> kTiposResultado = {
    "Demanda", "Energía final", "Energía primaria", "Energía primaria no renovable", "Energía primaria renovable",
    "Emisiones CO2"};
inline constexpr std::array<const char*, 2> kTiposEficiencia = {"Demanda/Energía Final", "Demanda/Energía primaria"};

struct DatosHE2 {
  BaseCalculo base;
  int perfilUso = 0;
  // The demand area: every zone's floor area for a tertiary use, the first
  // zone's otherwise; and the first zone's floor area.
  float area = 0;
  float areaPrimerRecinto = 0;
};
// A copy of the building's calculation block and its areas.
DatosHE2 DatosHE2DelEdificio(const Edificio& edificio);

struct SerieHE2 {
  std::string titulo;
  std::vector<PuntoGrafica> puntos;
};

struct GraficaHE2 {
  std::vector<std::string> titulo;
  std::vector<std::string> subtitulo;
  std::array<SerieHE2, 3> series;  // heating, cooling, hot water
};

struct VistaHE2 {
  // Chart6: series Cons_Calef, Cons_Refrig, Cons_ACS.
  GraficaHE2 demanda;
  // Chart5: series Calefaccion, Refrigeracion, ACS (percent).
  GraficaHE2 eficiencia;
  // SGCoefPaso: 12 rows of 5 cells.
  Rejilla coeficientes;
  // The annual efficiencies (percent): heating, cooling, hot water, total.
  float eficienciaCalefaccion = 0, eficienciaRefrigeracion = 0, eficienciaACS = 0, eficienciaTotal = 0;
};

// `tipoResultado` 0..5 (kTiposResultado), `tipoEficiencia` 0 (final energy)
// or 1 (total primary energy). A selector outside its items counts as item 0.
VistaHE2 RellenarResultadosHE2(const DatosHE2& datos, int tipoResultado, int tipoEficiencia);

// Rows 1..10 of the conversion-factor grid: label, row of the factor table.
struct FilaCoeficientePaso {
  const char* etiqueta;
  int fila;
};
inline constexpr std::array<FilaCoeficientePaso, 10> kFilasCoeficientesPaso = {{{"Electricidad peninsular", 1},
                                                                                 {"Electricidad Baleares", 3},
                                                                                 {"Electricidad Canarias", 4},
                                                                                 {"Electricidad Ceuta y Melilla", 5},
                                                                                 {"Gas natural", 8},
                                                                                 {"GLP", 7},
                                                                                 {"Gasóleo calefacción", 6},
                                                                                 {"Carbón", 9},
                                                                                 {"Biomasa no densificada", 10},
                                                                                 {"Biomasa densificada", 11}}};

// ---- HE3: lighting -----------------------------------------------------------

struct VistaHE3 {
  std::array<std::string, 7> etiquetas;  // LabelHE3_1 .. LabelHE3_7
  bool resaltada = false;
};
VistaHE3 ComprobarHE3(const DatosGenerales& datos);

// ---- HE4: hot water ------------------------------------------------------------

struct DatosHE4 {
  float ocupantes = 0;             // occupants of the dwelling types
  int viviendas = 0;               // dwellings of the six types
  float factorCentralizacion = 0;
  float consumoDiario = 0;         // the general data's litres a day
  float tempAguaRed = 0;           // annual mean mains-water temperature, ºC
  std::string zonaRadiacion;
  float aporteMinimo = 0;          // minimum renewable share, %
  float energiaAnual = 0;          // annual hot-water energy, kWh
  float demandaDiaria = 0;         // litres a day at 60 ºC
  std::string seccionHE4;          // the applicability answer for "HE4"
  bool terciario = false;          // use 3 and above: no dwellings
  std::string uso;                 // the tertiary use ("Comercial" ...)
  // Months 1..12 (element 0 unused), kWh: demand, storage and recirculation
  // losses; renewable primary energy of the ambient heat, the solar-thermal
  // energy net of its losses, the photovoltaic electricity and the biomass.
  BaseCalculo::RegistroMensual demanda{}, deposito{}, recirculacion{};
  BaseCalculo::RegistroMensual medioAmbiente{}, solarTermica{}, fotovoltaica{}, biomasa{};
};
// The figures of the active building `edificio` (its calculation object's
// hot-water routines read the active building).
DatosHE4 DatosHE4DelEdificio(Edificio& edificio);

struct VistaHE4 {
  // The captions of the first two rows, and whether the third (the
  // dwellings' centralisation factor) shows: a tertiary building has no
  // dwellings, its first rows name its use and its daily litres at 60 ºC.
  std::string LabelEditNP = "Nº de personas totales", LabelEditNVT = "Nº de viviendas";
  bool filaCentralizacion = true;
  std::string EditNP, EditNVT, EditFcentra, EditConsumoACS, EditTred, EditZR, EditASolar, EditCEACS, Editf;
  std::string LabelCUMPEHE4;
  bool resaltada = false;
  Rejilla demanda;    // SGHE4Demanda: 5 rows of 14 cells
  Rejilla renovable;  // SGRenovACS: 6 rows of 14 cells
  float porcentaje = 0;  // renewable share of the demand, %
};
VistaHE4 ComprobarHE4(const DatosHE4& datos);

inline constexpr std::array<const char*, 12> kMeses = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                                       "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"};

// ---- HE5: photovoltaic ---------------------------------------------------------

// Whether HE5 applies: a new building, a change of use, or an integral
// renovation.
bool AplicaHE5(const DatosGenerales& datos);

// What the check sets. A line it leaves as it was is absent.
struct VistaHE5 {
  std::optional<std::string> Label5, Label45, Label31, Label29;
  std::string Label30;
  std::optional<bool> lineasVisibles;  // Label45, Label31, Label29
  bool resaltada = false;
  float P1 = 0, P2 = 0, Pinstalada = 0;
};
VistaHE5 ComprobarHE5(const DatosGenerales& datos);

// The HE5 tab brought in line with the building.
struct PaginaHE5 {
  std::string EditS, EditSc, EditSoc;
  bool rehabilitacionIntegral = false;
  bool editsVisibles = false;     // the three edits, their captions and Label5
  bool lineasVisibles = false;    // Label45, Label31, Label29
  bool casillaVisible = false;    // CBRehabIntegral
};
PaginaHE5 MostrarPaginaHE5(const DatosGenerales& datos);

// An area of the HE5 tab as the tab shows it (two decimals).
std::string TextoAreaHE5(float area);

// The total area S is at least the habitable floor of the building's first
// zone: below it, S is raised to it. Raising an S the user gave (above 0)
// is said: the text of that one box; nothing when S stays or was not given.
std::optional<std::string> ElevarSuperficieHE5(DatosGenerales& datos, float suelo);

}  // namespace he1
