// The cooling panel (GeneradorRefri).

#include "app/model/sistema_residencial.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;
using namespace equipos::crear;

namespace {
constexpr const char* kPistaCurvas =
    "Cambiar las condiciones de presión atmosférica y rango de temperaturas del diagrama";
}

void TTEquipos::CrearPanelRefri() {
  GeneradorRefri = Panel(PEquipos, "GeneradorRefri", 256, 4, 740, 500);
  GeneradorRefri->SetBevelOuter(bvRaised);
  CBRaizRefri = Caja(GeneradorRefri, "CBRaizRefri", 8, 8, 220, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit", "Caudal refrigerante variable", "1 BC aire-agua", "Rend. estacional (agua)", "Rend. estacional (refrigerante)"}, {}, csDropDown);
  CBRaizRefri->SetEnabled(false);
  TGroupBox* g1 = Grupo(GeneradorRefri, "GBGenerador_1Refri", "Generador1", 8, 40, 356, 200);
  CBElecMarcaRefri = Caja(g1, "CBElecMarcaRefri", 8, 18, 140, {"Defecto"});
  Label114 = Etiqueta(g1, "Label114", "Modelo", 156, 22);
  EditNombreEqRefri = Edicion(g1, "EditNombreEqRefri", 200, 18, 110, "Defecto");
  CBElecMarcaRefri->Hide();
  Label114->Hide();
  EditNombreEqRefri->Hide();
  SBCurvasRefri = BotonRapido(g1, "SBCurvasRefri", 318, 18, "C", kPistaCurvas);
  RGEmisorRefri = Caja(GeneradorRefri, "RGEmisorRefri", 8, 250, 220, {"Fancoil", "Conductos", "Fancoil + Sist.Vent.", "Conductos + Sist.Vent.", "Sist.Vent."});
  RGEmisorRefriVRV = Caja(GeneradorRefri, "RGEmisorRefriVRV", 8, 278, 220, {"Unid.Interior", "Unid.Interior + Sist.Vent.", "Sist.Vent."});
  GeneradorRefri->Hide();
}

void TTEquipos::MostrarRefri(Instalaciones& instalacion) { SeleccionarTexto(CBRaizRefri, instalacion.Seleccion); }

void TTEquipos::DisponerRefri(int&) {
  GeneradorRefri->Show();
  CBRaizRefri->Show();
}
