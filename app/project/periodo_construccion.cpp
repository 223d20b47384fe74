#include "app/project/periodo_construccion.h"

#include <array>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"

std::string PeriodoConstruccion(const std::string& texto) {
  for (const std::string& c : rangos::OpcionDeHoja("AnoConstruccion")->lista)
    if (texto == c) return texto;

  const float y = FunBas->CadenaANumero(texto);
  if (y == 0.0f) return "POST-2018";
  if (y < 1900.0f) return "ANTE-1900";
  if (y < 1940.0f) return "1900-1939";
  if (y < 1960.0f) return "1940-1959";
  if (y < 1979.0f) return "1960-1978";
  if (y < 2006.0f) return "1979-2005";
  if (y < 2013.0f) return "2006-2012";
  if (y < 2019.0f) return "2013-2018";
  return "POST-2018";
}
