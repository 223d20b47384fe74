// Loading the variant's work file into the engine, the monthly outdoor
// temperatures, and the run's tables.

#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"
#include "app/engine/nucleo/nucleo_interno.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"

void calculo::LeerFicheroTrabajo() {
  const DatosGenerales dg = edificio->GetDatosGenerales();
  CondicionesLocalidad condiciones = edificio->GetCondicionesLocalidad();

  // The simulation works on the values as the file rounds them.
  motor::DestinosTrabajo destinos = {
      {"TSE", TSE.data()}, {"WE", WE.data()}, {"THE", THE.data()}, {"IDIRECTA", IDIRECTA.data()},
      {"IDIFUSA", IDIFUSA.data()}};
  const motor::DestinosTrabajo respuestas = motor::RespuestasTrabajo(*this);
  destinos.insert(destinos.end(), respuestas.begin(), respuestas.end());
  destinos.insert(destinos.end(), {{"QOCUPSh", QOCUPSh.data()}, {"QILUh", QILUh.data()}, {"QEQh", QEQh.data()}});
  motor::LeerFicheroTrabajo(motor::RutaFicheroTrabajo(edificio), destinos);

  std::array<double, 13> suma{};
  std::array<int, 13> horas{};
  for (int h = 1; h <= 8760; ++h) {
    const int m = FunBas->MesDeHora(static_cast<float>(h));
    suma[static_cast<std::size_t>(m)] += TSE[static_cast<std::size_t>(h)];
    ++horas[static_cast<std::size_t>(m)];
  }
  TSEMensual.fill(0.0f);
  for (std::size_t m = 1; m <= 12; ++m) TSEMensual[m] = static_cast<float>(suma[m] / horas[m]);

  // A plain mean of the months, not weighted by their lengths.
  float total = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) total += TSEMensual[m];
  const float media = total * (1.0f / 12.0f);
  float amplitud = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) amplitud = std::fmax(amplitud, std::fabs(TSEMensual[m] - media));
  condiciones.TempExteriorMediaAnual = media;
  condiciones.AmplitudTempExterior = amplitud;
  edificio->SetCondicionesLocalidad(condiciones);

  LimitesHE0();
  LeerFactoresConversion();
  LeerDefecto();
  if (dg.PerfilUso < 3) LeerZonaClimatica();
}
