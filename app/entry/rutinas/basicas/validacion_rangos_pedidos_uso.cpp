// Which edits of the use, lighting and ventilation data the windows show for
// a building.

#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_uso.h"

#include <string>

namespace rangos::pedidos {

namespace {

bool Terciario(const DatosGenerales& d) { return d.PerfilUso >= 3; }

// The flow modulation items that bring the free-cooling controls.
bool ConFreeCooling(const std::string& tipoCO2) {
  return tipoCO2 == "Coef. operacionales + freecooling" || tipoCO2 == "SondaCO2 con freecooling";
}

}  // namespace

bool VentilaConUnidadDeTratamiento(const DatosGenerales& d) {
  const std::string& t = d.ManejoVentilacion;
  return Terciario(d) &&
         (t == "UTA" || t == "UTAprimario_a_unid_terminales" || t == "UTAprimario_Ventilacion_indep.");
}

bool PideTminImp(const DatosGenerales& d) { return VentilaConUnidadDeTratamiento(d) && ConFreeCooling(d.TipoCO2); }

bool PideHRmin(const DatosGenerales& d) {
  return VentilaConUnidadDeTratamiento(d) &&
         (d.UTAHumectacion == "HumectadorVapor" || d.UTAHumectacion == "HumectadorAgua");
}

bool PideRendVentToma(const DatosGenerales& d) { return Terciario(d) && !VentilaConUnidadDeTratamiento(d); }

bool PideNEquiposVent(const DatosGenerales& d) { return d.PerfilUso == 1 && d.TipoVentilacion2 == "Mecanica"; }

bool PideIluminacion(const DatosGenerales& d) { return Terciario(d); }

bool PideViviendasBloque(const DatosGenerales& d) { return d.PerfilUso == 2; }

}  // namespace rangos::pedidos
