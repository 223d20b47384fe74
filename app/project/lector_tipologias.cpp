// The dwelling types of a building read from a file, brought in line with
// its use.

#include <string>

#include "app/entry/rutinas/basicas/tipologias_uso.h"
#include "app/model/edificio.h"
#include "app/project/lector_edificio.h"
#include "app/project/lectura.h"

namespace lectura {

void AjustarTipologiasLeidas(Edificio& e) {
  const Ventilacion leida = e.GetVentilacion();
  if (!basicas::AjustarTipologiasAlUso(e)) return;
  const int uso = e.ConsultarDatosGenerales().PerfilUso;
  if (uso == 1) {
    Anotar("N_viviendas", "«Nº de viviendas»: el fichero da viviendas a tipos que no están en uso; se toman sólo "
                          "las de los tipos en uso, como la página «Global»");
    return;
  }
  const int viviendas = leida.NumeroViviendas();
  int tipos = 0;
  for (int n : leida.N_viviendas) tipos += n != 0 ? 1 : 0;
  const std::string usoTexto = uso == 0 ? "Vivienda Unifamiliar" : "Vivienda dentro de un Bloque";
  Anotar("N_viviendas", "«Nº de viviendas»: el fichero da " + std::to_string(viviendas) +
                            (viviendas == 1 ? " vivienda" : " viviendas") +
                            (tipos > 1 ? " de " + std::to_string(tipos) + " tipos" : std::string()) +
                            " y el uso «" + usoTexto +
                            "» es una sola vivienda; se toma una vivienda del tipo A, como la página «Global»");
}

}  // namespace lectura
