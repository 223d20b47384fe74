// The dwelling types of a building read from a file, brought in line with
// its use.

#include <cstddef>
#include <string>

#include "app/entry/rutinas/basicas/tipologias_uso.h"
#include "app/model/edificio.h"
#include "app/project/lector_edificio.h"
#include "app/project/lectura.h"

namespace lectura {

namespace {

// Whether the record gives dwellings the use does not hold: more than one,
// or any beyond the first type, for a single dwelling or one inside a block;
// any beyond the last type in use for a block. Nothing else of the record
// changes what the run rates, and is left as read.
bool ViviendasQueElUsoNoTiene(const Ventilacion& v, int uso) {
  if (uso < 0 || uso > 2) return false;
  const int ultima = uso == 1 ? v.UltimaTipologia : 0;
  if (uso != 1 && v.N_viviendas[0] > 1) return true;
  for (int t = 1; t < Ventilacion::NumTipologias; ++t)
    if (t > ultima && v.N_viviendas[static_cast<std::size_t>(t)] != 0) return true;
  return false;
}

}  // namespace

void AjustarTipologiasLeidas(Edificio& e) {
  const Ventilacion leida = e.GetVentilacion();
  const int uso = e.ConsultarDatosGenerales().PerfilUso;
  if (!ViviendasQueElUsoNoTiene(leida, uso)) return;
  e.SetVentilacion(basicas::TipologiasSegunUso(leida, uso));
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
