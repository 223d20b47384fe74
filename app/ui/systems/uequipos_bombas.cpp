// The circulation pumps of the shown installation: the sizing pass and the
// fill of the pump table.

#include "app/model/sistema_residencial.h"
#include "app/ui/systems/uequipos.h"

void TTEquipos::CrearPanelesServicio() {
  CrearPanelACS();
  CrearPanelMixto();
  CrearPanelCale();
  CrearPanelRefri();
  CrearPanelCaleRefri();
  CrearPanelT();
}

void TTEquipos::DimensionarBombas(Instalaciones&, const std::string&) {}

void TTEquipos::RellenarTablaBombas(const Instalaciones&) {}
