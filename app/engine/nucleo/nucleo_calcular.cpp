// The run driver of a building variant.

#include <exception>
#include <memory>
#include <optional>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_cobertura.h"
#include "app/engine/nucleo/nucleo_previa.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/rechazo_calculo.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/host.h"

bool calculo::Calcular(Registrador* registro, std::string modo) {
  // Guard: a variant that has stored results is not run again.
  const BaseCalculo actual = edificio->GetCalculo()->Base();
  if (actual.TieneResultados()) return true;
  SinCalificacion.clear();

  // The steps of a run, and the routines they call, read the active
  // building: the run makes its own building active for its duration.
  std::optional<ActivacionTemporal> activacion;
  if (!motor::EsEdificioActivo(edificio)) {
    const std::string nombre = motor::NombreEdificio(edificio);
    if (nombre.empty()) {
      rtl::host().Mensaje("El edificio que se quiere calcular no forma parte del proyecto abierto.",
                          motor::kTituloErrorCalculo, rtl::Botones::Ok, rtl::Icono::Error);
      return false;
    }
    activacion.emplace(*Form1->Gestor, nombre);
  }
  // A building the engine cannot rate, or a generator that delivers
  // nothing, would give results of 0: such a building is not run.
  if (motor::MostrarRechazo(motor::RechazosAntesDeCalcular(*edificio))) return false;
  // What the run writes into its building is derived data: it must not
  // clear the results the run is producing.
  Edificio::EscrituraCalculo escritura(*edificio);
  if (!motor::EjecucionConjunta::Abierta()) rtl::host().NuevaEjecucion();
  // The series of this run replace those of the last one when it ends whole.
  SeriesDesglose.clear();
  Registrador propio;
  if (registro == nullptr) registro = &propio;

  try {
    SimularAno(registro, modo);
    // Without default equipment, a service with demand and no system at all
    // would be rated as using nothing: the building is not rated. (The
    // reference building keeps the systems of its own building, which is
    // refused in its own run.)
    if (motor::NombreEdificio(edificio) != "Referencia")
      if (motor::MostrarRechazo(instal::RechazosServiciosSinSistema(*edificio))) return false;
    // The solar balance factor was applied by the accounting of the run.
    CalificarVariante();
    SeriesDesglose = *registro;
  } catch (const CalculoInterrumpido&) {
    return false;  // the step has shown why
  } catch (const std::exception& e) {
    rtl::host().Mensaje(std::string("El cálculo se ha interrumpido por un error: ") + e.what(),
                        motor::kTituloErrorCalculo, rtl::Botones::Ok, rtl::Icono::Error);
    return false;
  }
  if (TieneResultados() && EmisionesTotales > 0.0f) {
    edificio->MarcarConResultados();
    return true;
  }
  // Figures of 0 (or below) are no rating: the building keeps no results and
  // the user is told why. The reference building of a user's building stands
  // for that building, which the message names.
  const bool sinDemanda = !(DemandaCalefaccion[0] + DemandaRefrigeracion[0] + DemandaACSAnual > 0.0f);
  const bool referencia = motor::NombreEdificio(edificio) == "Referencia" && !EdificioRepresentado.empty();
  const std::string nombre = referencia ? motor::NombreEdificioEnLista(EdificioRepresentado)
                                        : motor::NombreEdificioEnLista(*edificio);
  double produccion = 0.0, compensada = 0.0;
  for (std::size_t m = 1; m <= 12; ++m) {
    produccion += ProduccionFV[m];
    compensada += FVCompensadaACS[m] + FVCompensadaCalefaccion[m] + FVCompensadaRefrigeracion[m] +
                  FVCompensadaVentilacion[m] + FVCompensadaIlu[m];
  }
  const bool compensadaEntera = !sinDemanda && produccion > 0.0 && compensada > 0.0;
  // The reference building hands its building demands and lighting, not
  // emissions: photovoltaics that cover all of its electricity leave the
  // user's building to its own run, which rates it or says why not.
  if (referencia && compensadaEntera) return true;
  std::string porque;
  if (sinDemanda)
    porque = "no tiene demanda de calefacción, refrigeración ni ACS";
  else if (compensadaEntera)
    porque = "la energía solar fotovoltaica (" + creible::Texto(produccion, 0) +
             " kWh al año) compensa toda la electricidad que consume y no se consume ninguna otra energía, así "
             "que las emisiones son 0 kg CO2/m² año";
  else
    porque = "sus emisiones son " + creible::Texto(EmisionesTotales) + " kg CO2/m² año, porque no consume energía";
  BorrarResultados();
  SinCalificacion = porque;
  if (CallarSinCalificacion) return false;
  rtl::host().Mensaje("El cálculo del edificio «" + nombre + "» ha terminado sin resultados: " + porque +
                          ". Un edificio así no se califica: no se muestra ninguna calificación.",
                      motor::kTituloErrorCalculo, rtl::Botones::Ok, rtl::Icono::Aviso);
  return false;
}

void calculo::SimularAno(Registrador* registro, const std::string& modo) {
  LeerCargasInternas();
  PrepararClima();
  PrepararCargasInternas();
  LeerFicheroTrabajo();
  LeerCapitales();
  if (modo == "Todo") {
    BaseCalculo b = edificio->GetCalculo()->Base();
    b.ModoSistemaACS = "Normales";
    b.ModoSistemaCalefaccion = "Normales";
    b.ModoSistemaRefrigeracion = "Normales";
    edificio->GetCalculo()->Base() = b;
  }
  SimularVariante(registro);
}
