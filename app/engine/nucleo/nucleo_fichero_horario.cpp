#include "app/engine/nucleo/nucleo_fichero_horario.h"

#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"

namespace motor {

std::filesystem::path RutaFicheroHorario(const Edificio* e) {
  const std::string nombre = NombreFicheroHorario(NombreEdificio(e));
  if (nombre.empty())
    Interrumpir("El edificio que se quiere calcular no forma parte del proyecto abierto: no tiene fichero de resultados horarios.");
  return RutaEscrituraDatos("\\database\\" + nombre);
}

}  // namespace motor
