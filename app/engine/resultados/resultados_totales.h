#pragma once
// The total of a result type as the certification counts it: the one sum
// that the rating, the results windows and the comparisons of variants all
// show for a building.

#include "app/engine/base_calculo.h"
#include "app/model/registros.h"

namespace resultados {

// The services the certification counts for a building besides heating, hot
// water and ventilation: cooling, except for a residential building of zone
// C1, D1 or E1 whose objective is not the free simulation; lighting for a
// tertiary building (use 3 and above).
struct ServiciosContados {
  bool refrigeracion = true;
  bool iluminacion = false;
};
ServiciosContados ServiciosQueCuenta(const DatosGenerales& datos, const Localizacion& localizacion);

// Result types: 0 final energy, 1 total primary energy, 2 non-renewable
// primary energy, 3 renewable primary energy, 4 CO2 emissions.
inline constexpr int kNumTiposResultado = 5;

// The annual value per m2 of one service of a result type (service 1
// heating, 2 cooling, 3 ventilation, 4 hot water, 5 lighting); 0 for any
// other service or type.
float AnualServicio(const BaseCalculo& b, int servicio, int tipoResultado);

// The annual total per m2 of a result type: heating, cooling, hot water,
// ventilation and lighting added in this order, each as counted. For CO2
// emissions and non-renewable primary energy this is the rated indicator
// (EmisionesTotales, EPriNoRTotales). 0 for a type outside 0..4.
float TotalContado(const BaseCalculo& b, int tipoResultado, ServiciosContados contados);

// The consumption HE0 checks per m2 and year in a result type (1 total, 2
// non-renewable primary energy): heating, cooling, hot water and the
// ventilation fans, and lighting for other uses than residential. Cooling
// counts in every zone. The compliance window, its report, the certificate
// and the files all show this one sum.
float ConsumoHE0(const BaseCalculo& b, int tipoResultado, const DatosGenerales& datos);

}  // namespace resultados
