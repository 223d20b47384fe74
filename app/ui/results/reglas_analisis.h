#pragma once
// Rules of the sub-tab "Análisis técnico" of the results window, without a
// window: the four grids that set the building shown against the base
// building "Viejo", service by service (final energy, CO2 emissions,
// non-renewable primary energy, heating and cooling demand), with their
// heads, the base figures and the cells of values, letters, savings and
// percentages.
//
// Grids are texts addressed (column, row) from 0. Pair k (1..6) of a grid
// is column 2k ("Valor") and 2k + 1: heating, cooling, hot water, lighting,
// ventilation, total; the demand grid has pairs 1 and 2 only. Row 1 holds
// the building's figure and its letter, row 2 the saving against the base
// building and the saving in percent of the base figure.
//
// A building whose block holds no results shows "-" in its cells; a base
// building without results gives "-" in every saving and percentage. So
// does a figure that is not a finite number.

#include <array>
#include <string>

#include "app/engine/base_calculo.h"
#include "app/model/registros.h"

class Edificio;
class GestorEdifActivo;

namespace reglas_analisis {

// The annual figures per m2 of the building active at each call.
class Fuente {
 public:
  virtual ~Fuente() = default;
  // Service 0 total, 1 heating, 2 cooling, 3 ventilation, 4 hot water,
  // 5 lighting; result type 0 final energy, 2 non-renewable primary energy,
  // 4 CO2 emissions.
  virtual float TotalAnualPorM2(int servicio, int tipoResultado) = 0;
  virtual float DemandaAnualPorM2(bool calefaccion) = 0;
  // The total the certification counts for the building (lighting
  // included for a tertiary one, cooling left out where it is not
  // counted), as the results window shows it: two decimals.
  virtual float TotalCertificado(int tipoResultado) = 0;
  // The figure of a service (0 the total) or of a demand beside its letter
  // `letra`, as the building's scale writes it there
  // (reglas_resultados::EscalasEdificio::Cifra); empty where the source
  // knows no scale, and the cell keeps its two decimals.
  virtual std::string CifraConLetra(int servicio, int tipoResultado, const std::string& letra);
  virtual std::string CifraDemandaConLetra(bool calefaccion, const std::string& letra);
};

// The figures of the holder's active building at each call: each service as
// the certification counts it in its total (one definition for the cells and
// the total of a grid), two decimals; the total rounded once from the
// unrounded one; the demands as the monthly tables show them.
class FuenteCertificacion : public Fuente {
 public:
  explicit FuenteCertificacion(const GestorEdifActivo& gestor) : gestor_(gestor) {}
  float TotalAnualPorM2(int servicio, int tipoResultado) override;
  float DemandaAnualPorM2(bool calefaccion) override;
  float TotalCertificado(int tipoResultado) override;
  std::string CifraConLetra(int servicio, int tipoResultado, const std::string& letra) override;
  std::string CifraDemandaConLetra(bool calefaccion, const std::string& letra) override;

 private:
  const GestorEdifActivo& gestor_;
};

// A building's block holds results (it has a calculation object and zones,
// and the certification's results are in its block).
bool ConResultados(const Edificio& e);

struct Reglas {
  bool terciario = false;
  // A service the certification does not count (resultados::
  // ServiciosQueCuenta: a service the rating leaves unrated, objective
  // other than "Simulacion"): its cells stay empty.
  bool sinRefrigeracion = false;
  bool sinCalefaccion = false;
};
Reglas ReglasDe(const std::string& zona, const DatosGenerales& dg, const BaseCalculo& escalas);

// The base figures (the main window keeps them): 0..5 final energy,
// 6..11 CO2 emissions, 12..17 non-renewable primary energy, each in the
// order heating, cooling, hot water, lighting, ventilation, total; 18 and
// 19 heating and cooling demand.
using Valores = std::array<float, 20>;

// Service item of the monthly tables of pair k (1..6), and the result type
// of grid g (0..2).
inline constexpr std::array<int, 7> kServicioPar = {-1, 1, 2, 4, 5, 3, 0};
// The pair of the total: the certification's, not the monthly table's.
inline constexpr int kTotal = 6;
inline constexpr std::array<int, 3> kTipoRejilla = {0, 4, 2};

struct Rejilla {
  int columnas = 14;
  std::array<std::array<std::string, 3>, 14> Cells{};
  const std::string& Celda(int columna, int fila) const;
  std::string& Celda(int columna, int fila);
};
// SGMejora, SGMejora1, SGMejora2, SGMejora3.
struct VistaAnalisis {
  std::array<Rejilla, 4> rejillas;
};
inline constexpr int kDemanda = 3;

// A new view: empty cells and the heads of the four grids.
VistaAnalisis Cabeceras();

// Phase "base": the base building's figures (the active building) into `v`.
// Cooling final energy is 0 when cooling is not counted; the lighting
// figures are taken only for a tertiary building (else they keep their
// value); the totals are the certification's (Fuente::TotalCertificado).
void FaseBase(Fuente& f, const Reglas& r, Valores& v);

// Phase "1": values, savings and percentages of the active building in the
// three service grids and the demand grid. `base` is null when the base
// building has no results; `conResultados` is false when the active one has none.
void FaseValores(Fuente& f, const Reglas& r, const Valores* base, bool conResultados, VistaAnalisis& vista);

// The letters of the certification summary, whole ("-" for none), and the
// figures the summary writes beside them (empty for none).
struct Letras {
  std::string calefaccion, refrigeracion, acs, iluminacion, total;
  std::string cifraCalefaccion{}, cifraRefrigeracion{}, cifraAcs{}, cifraIluminacion{}, cifraTotal{};
};
// The letter of a summary label: its caption is the letter, a blank and the
// value; the letter is what precedes the last blank. The unrated "( - )",
// an empty letter and a label the summary hid give "-".
std::string LetraDeEtiqueta(const std::string& caption, bool mostrada = true);
// The source's figures beside the letters of grid `g` (Fuente::CifraConLetra);
// none without results, and the source is not read.
void CifrasDeLasLetras(Fuente& f, int g, bool conResultados, Letras& l);

// Phases "3" and "2": the letters of row 1 of grid `g` (2 SGMejora2 by
// non-renewable primary energy, 1 SGMejora1 by emissions). A letter A..G
// with its figure in `l` has that figure beside it.
void FaseLetras(int g, const Reglas& r, bool conResultados, const Letras& l, VistaAnalisis& vista);
// The heating and cooling demand letters of the demand grid, and beside
// them their figures as FaseLetras takes them.
void LetrasDemanda(const Reglas& r, bool conResultados, const std::string& calefaccion,
                   const std::string& refrigeracion, const std::string& cifraCalefaccion,
                   const std::string& cifraRefrigeracion, VistaAnalisis& vista);

// Every figure, letter, saving and percentage cell "-" (the analysis could
// not be completed).
void SinDatos(VistaAnalisis& vista);

// A value of row 1: two decimals, decimal comma; "-" when not finite.
std::string TextoValor(float v);
// A saving or percentage: fixed with two decimals after five significant
// digits, decimal comma; "-" when not finite.
std::string TextoAhorro(float v);

}  // namespace reglas_analisis
