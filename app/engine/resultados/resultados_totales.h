#pragma once
// The total of a result type as the certification counts it: the one sum
// that the rating, the results windows and the comparisons of variants all
// show for a building.

#include "app/engine/base_calculo.h"
#include "app/model/registros.h"

#include <string>

class Edificio;

namespace resultados {

// Whether the rating leaves a service of the building unrated (service 1
// heating, 2 cooling, 4 hot water, 5 lighting): every indicator of the
// service is unrated by the one rule (basicas::SinCalificacion: an empty
// scale, its own or the total's, or cooling where the zone's code leaves it
// out), whatever the use and the zone. Never for ventilation.
// The zone is the building's; `datos` and `escalas` those it is rated with.
bool ServicioSinCalificar(const std::string& zona, const DatosGenerales& datos, const BaseCalculo& escalas,
                          int servicio);
bool ServicioSinCalificar(const Edificio& edificio, const BaseCalculo& escalas, int servicio);

// The letter the certification gives an indicator (0..11, in the order of
// the rating limits): the letter the rating stored, or for lighting (10, 11),
// which the rating does not store, ClaseEnergetica of the active building's
// yearly figure. "( - )" for an indicator the one rule leaves unrated. The
// windows, the documents and the writer all take their letters from here.
std::string LetraCertificada(const BaseCalculo& b, int indicador);
// The same letter as the saved results and the exchange file write it: their
// letter leaves take A to G only, so an unrated indicator is written "A".
std::string LetraEnFichero(const BaseCalculo& b, int indicador);

// The services the certification counts for a building besides ventilation:
// heating, cooling and hot water, except a service the rating leaves unrated
// (ServicioSinCalificar) when the objective is not the free simulation and
// the building has a scale (the total's is not empty: a building without
// any rating counts all its services); lighting for a tertiary building
// (use 3 and above) unless unrated.
struct ServiciosContados {
  bool refrigeracion = true;
  bool iluminacion = false;
  bool calefaccion = true;
  bool acs = true;
};
ServiciosContados ServiciosQueCuenta(const Edificio& edificio, const BaseCalculo& escalas);
ServiciosContados ServiciosQueCuenta(const std::string& zona, const DatosGenerales& datos, const BaseCalculo& escalas);

// The photovoltaic electricity used in the building over the year (kWh):
// the credits of every service, lighting only in a tertiary building.
float FotovoltaicaUsada(const BaseCalculo& b, bool terciario);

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
