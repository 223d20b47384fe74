#pragma once
// The total of a result type as the certification counts it: the one sum
// that the rating, the results windows and the comparisons of variants all
// show for a building.

#include "app/engine/base_calculo.h"
#include "app/model/registros.h"

namespace resultados {

// Whether the rating leaves a service of the building unrated (service 1
// heating, 2 cooling): a residential building whose block holds its zone's
// scale and whose scales of the service are all empty there
// (basicas::SinCalificacion: cooling in the summer zones 1, heating in the
// alfa zones, with or without the suffix "c"). Never for another service nor
// for a tertiary building.
bool ServicioSinCalificar(const DatosGenerales& datos, const BaseCalculo& escalas, int servicio);

// The services the certification counts for a building besides hot water
// and ventilation: heating and cooling, except a service the rating leaves
// unrated (ServicioSinCalificar) when the objective is not the free
// simulation; lighting for a tertiary building (use 3 and above).
struct ServiciosContados {
  bool refrigeracion = true;
  bool iluminacion = false;
  bool calefaccion = true;
};
ServiciosContados ServiciosQueCuenta(const DatosGenerales& datos, const BaseCalculo& escalas);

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
