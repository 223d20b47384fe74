// The heating and cooling panel (GeneradorCaleRefri).

#include "app/model/sistema_residencial.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;
using namespace equipos::crear;

namespace {
constexpr const char* kPistaCurvas =
    "Cambiar las condiciones de presión atmosférica y rango de temperaturas del diagrama";
}

void TTEquipos::CrearPanelCaleRefri() {
  GeneradorCaleRefri = Panel(PEquipos, "GeneradorCaleRefri", 256, 4, 740, 500);
  GeneradorCaleRefri->SetBevelOuter(bvRaised);
  CBRaizCaleRefri = Caja(GeneradorCaleRefri, "CBRaizCaleRefri", 8, 8, 220, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit", "Caudal refrigerante variable", "1 BC aire-agua", "Rend. estacional (agua)", "Rend. estacional (refrigerante)"}, {}, csDropDown);
  CBRaizCaleRefri->SetEnabled(false);
  TGroupBox* g1 = Grupo(GeneradorCaleRefri, "GBGenerador_1CaleRefri", "Generador1", 8, 40, 356, 200);
  CBElecMarcaCaleRefri = Caja(g1, "CBElecMarcaCaleRefri", 8, 18, 140, {"Defecto"});
  Label63 = Etiqueta(g1, "Label63", "Modelo", 156, 22);
  EditNombreEqCaleRefri = Edicion(g1, "EditNombreEqCaleRefri", 200, 18, 110, "Defecto");
  CBElecMarcaCaleRefri->Hide();
  Label63->Hide();
  EditNombreEqCaleRefri->Hide();
  SBCurvasCaleRefri = BotonRapido(g1, "SBCurvasCaleRefri", 318, 18, "C", kPistaCurvas);
  RGEmisorCaleRefri = Caja(GeneradorCaleRefri, "RGEmisorCaleRefri", 8, 250, 220, {"Fancoil", "Conductos", "Fancoil + Sist.Vent.", "Conductos + Sist.Vent.", "Sist.Vent."});
  RGEmisorCaleRefriVRV = Caja(GeneradorCaleRefri, "RGEmisorCaleRefriVRV", 8, 278, 220, {"Unid.Interior", "Unid.Interior + Sist.Vent.", "Sist.Vent."});
  GeneradorCaleRefri->Hide();
}

void TTEquipos::MostrarCaleRefri(Instalaciones& instalacion) { SeleccionarTexto(CBRaizCaleRefri, instalacion.Seleccion); }

void TTEquipos::DisponerCaleRefri(int&) {
  GeneradorCaleRefri->Show();
  CBRaizCaleRefri->Show();
}
