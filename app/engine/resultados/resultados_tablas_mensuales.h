#pragma once
// The monthly tables of a building's results, as the results window's tab
// "Mensuales" shows them: four grids of fifteen columns (label, the twelve
// months, "ANUAL", "ANUAL/m2") for a choice of table set, service and
// result type.
//
// The grids are kept as texts (Cells[columna][fila]) with their layout (row
// count, top, height, visibility, first-column width). The results window
// copies them into its string grids; the project writer, the element
// breakdown and the technical analysis read the same texts without a
// window. A fill rewrites only the cells of the tables of its selection:
// every other cell keeps the text of an earlier fill, also rows beyond the
// current row count, so a reader reads only rows the current table has.
//
// Table sets (the selector "Tipo resultados"): 0 by service and energy
// carrier, 1 demand and solar thermal, 2 photovoltaic distribution. Services
// of set 0: 0 "Total", 1 "Calefacción", 2 "Refrigeración", 3 "Ventilación",
// 4 "ACS", 5 "Iluminación". Result types of set 0: 0 final energy, 1 total
// primary energy, 2 non-renewable primary energy, 3 renewable primary
// energy, 4 CO2 emissions. The "Total" weighs the services the certification
// counts (resultados::ServiciosQueCuenta); the year of its row "TOTAL", and
// of that row for heating, cooling and hot water, is the certified figure
// (resultados::TotalContado, resultados::AnualServicio) rounded once.

#include <array>
#include <cstddef>
#include <functional>
#include <string>

class Edificio;

class TablasMensuales {
 public:
  static constexpr int NumColumnas = 15;
  static constexpr int MaxFilas = 12;

  struct Rejilla {
    // Cells[columna][fila]; a cell keeps its text until a fill rewrites it.
    std::array<std::array<std::string, MaxFilas>, NumColumnas> Cells{};
    int RowCount = 0;
    int Top = 0;
    int Height = 0;
    int AnchoColumna0 = 64;
    bool Visible = true;
    // The text of a cell; "" outside the grid's storage.
    const std::string& Celda(int columna, int fila) const;
  };

  // The grids with their design layout.
  Rejilla SGMensual_Cale{{}, 12, 113, 304, 64, true};
  Rejilla SGDemanda_Mensual{{}, 4, 544, 49, 64, true};
  Rejilla SGDefecto{{}, 2, 457, 56, 64, false};
  Rejilla SGMensual_Solar{{}, 2, 425, 40, 62, false};
  // The heading over the second grid of set 2.
  std::string Label39Caption = "DEMANDA";
  int Label39Top = 420;
  bool Label39Visible = true;
  // Two summary labels of the tab: every fill hides them.
  bool Label133Visible = true;
  bool Label50Visible = true;
  // The selectors of service and result type are shown only with set 0.
  bool SelectoresServicioVisibles = true;

  // Fills the tables of the selection for `edificio` (the building the
  // window shows: its calculation block, general data and first zone).
  // Nothing is computed for a building without a calculation object or
  // without zones; an unknown table set leaves the headings only.
  void Rellenar(int seleccion, int servicio, int tipoResultado, const Edificio& edificio);

  // The annual value per m2 that a fill of set 0 with that service and
  // result type shows for `edificio` in the column "ANUAL/m2" of its row
  // "TOTAL" (the last row of the carrier table for services 0, 1, 2 and 4,
  // of the table "Electricidad_Red", "Fotovoltaica", "TOTAL" for 3 and 5),
  // read back as a number: two decimals. 0 when the tables leave the cell
  // empty (another service, a building without a calculation object or
  // zones). The window passes its active building.
  static float TotalAnualPorM2(int servicio, int tipoResultado, const Edificio& edificio);
  // The annual heating (calefaccion) or cooling demand per m2 that set 1
  // shows for `edificio` in the column "ANUAL/m2" of the row "Calefaccion"
  // ("Refrigeracion") of the demand table; 0 as above.
  static float DemandaAnualPorM2(bool calefaccion, const Edificio& edificio);

  // The year of the carrier table of a service (0 "Total", 1, 2, 4) in a
  // result type as a fill of set 0 shows it for `edificio`, unrounded: its
  // rows "Electricidad_Red" .. "Medio_Ambiente" (0 .. 9, "ANUAL") and its row
  // "TOTAL" (10, the certified figure). For ventilation and lighting (3, 5)
  // the rows of their table: "Electricidad_Red" (0), "Fotovoltaica" (8) and
  // "TOTAL" (10). All 0 without a calculation object or zones.
  static std::array<float, 11> AnualPorVectores(const Edificio& edificio, int servicio, int tipoResultado);

  // The year of the row "Total Energia aportada" of the solar table (set 1)
  // for `edificio`, unrounded, kWh: the collectors' energy (a typed share's
  // among it) less the losses. 0 without a calculation object or zones.
  static float SolarAportadaAnual(const Edificio& edificio);

  // The CO2 of the building by origin as the table "Total" of CO2 emissions
  // shows it, unrounded: the row "Electricidad_Red" (grid electricity of the
  // services the certification counts) and the other carriers, the row
  // "TOTAL" less that one; per m2 ("ANUAL/m2") and in kg a year ("ANUAL").
  // All 0 for a building without a calculation object or zones.
  struct EmisionesOrigen {
    float electricidadM2 = 0, otrosM2 = 0;
    float electricidad = 0, otros = 0;
  };
  static EmisionesOrigen EmisionesPorOrigen(const Edificio& edificio);

  // The number text of every cell: fixed decimals, decimal comma.
  static std::string Numero(float valor, int decimales);
  // A per-m2 cell: valor / area with two decimals, "0,00" when the area is
  // not above 0 (or the quotient is not a number).
  static std::string PorM2(float valor, float area);

 private:
  struct Contexto;
  // Weights of hot water, heating, cooling, ventilation and lighting.
  struct Pesos {
    float acs = 0, calefaccion = 0, refrigeracion = 0, ventilacion = 0, iluminacion = 0;
  };
  static Contexto ContextoDe(const Edificio& edificio);
  static Pesos PesosDe(const Contexto& c, int servicio);
  static void Vectores(const Contexto& c, const Pesos& p, std::size_t m, float q[10]);
  // Each month of the carrier table of a service, converted to the result type.
  static void RecorrerVectores(const Contexto& c, int servicio, int tipo,
                               const std::function<void(std::size_t, const float[10])>& mes);
  // The certified year per m2 of the table's row "TOTAL".
  static float TotalPorM2(const Contexto& c, int servicio, int tipo);
  void PorServicio(const Contexto& c, int servicio, int tipo);
  void TablaPorVectores(const Contexto& c, int servicio, int tipo);
  void TablaDefecto(const Contexto& c, int servicio, int tipo);
  void TablaVentilacionIluminacion(const Contexto& c, int servicio, int tipo);
  // Each month of ventilation's (3) or lighting's (5) table: grid and
  // photovoltaic electricity, converted to the result type.
  static void RecorrerVentilacionIluminacion(const Contexto& c, int servicio, int tipo,
                                             const std::function<void(std::size_t, float, float)>& mes);
  // The month's cell of the solar table's row "Total Energia aportada".
  static float SolarAportada(const Contexto& c, std::size_t m);
  void DemandaYSolar(const Contexto& c);
  void RepartoFotovoltaico(const Contexto& c);
};
