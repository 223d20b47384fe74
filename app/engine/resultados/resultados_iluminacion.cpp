// Lighting power density and the lighting electricity of a year.

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/entry/funbas.h"

float calculo::DensidadPotenciaIluminacion() const {
  const Edificio& activo = resultados::Activo(*edificio);
  const DatosGenerales dg = activo.GetDatosGenerales();
  // Without floor area the shop windows have nothing to spread over.
  return resultados::Cociente(dg.Qescaparates, resultados::SuperficiePrimerRecinto(activo)) + dg.Iluminacion;
}

float calculo::ConsumoIluminacion() {
  Edificio& activo = resultados::Activo(*edificio);
  calculo& c = *activo.GetCalculo();
  BaseCalculo b = c.Base();
  const float A = resultados::SuperficiePrimerRecinto(activo);
  BaseCalculo::RegistroMensual& electricidad = b.ResultadosMensuales(13);
  for (std::size_t m = 1; m <= 12; ++m) electricidad[m] = 0.0f;
  for (int h = 1; h <= 8760; ++h) {
    const std::size_t m = static_cast<std::size_t>(FunBas->MesDeHora(static_cast<float>(h)));
    electricidad[m] += A * (QILUhT[static_cast<std::size_t>(h)] * 0.001f);
  }
  electricidad[0] = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) {
    electricidad[0] += electricidad[m];
    b.ResultadosMensuales(3)[m] = AplicarFactorPaso("Electricidad", 4, electricidad[m]);
    b.ResultadosMensuales(18)[m] = AplicarFactorPaso("Electricidad", 2, electricidad[m]);
  }
  c.Base() = b;
  return resultados::Cociente(electricidad[0], A);
}
