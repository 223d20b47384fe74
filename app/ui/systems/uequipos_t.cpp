// The all-services panel (GeneradorT).

#include "app/model/sistema_residencial.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;
using namespace equipos::crear;

namespace {
constexpr const char* kPistaCurvas =
    "Cambiar las condiciones de presión atmosférica y rango de temperaturas del diagrama";
}

void TTEquipos::CrearPanelT() {
  GeneradorT = Panel(PEquipos, "GeneradorT", 256, 4, 740, 500);
  GeneradorT->SetBevelOuter(bvRaised);
  CBRaizT = Caja(GeneradorT, "CBRaizT", 8, 8, 220, {"1 BC aire-agua", "Rend. estacional (agua)"}, {}, csDropDown);
  CBRaizT->SetEnabled(false);
  TGroupBox* g1 = Grupo(GeneradorT, "GBGenerador_1T", "Generador1", 8, 40, 356, 200);
  CBElecMarcaT = Caja(g1, "CBElecMarcaT", 8, 18, 140, {"Defecto"});
  Label22 = Etiqueta(g1, "Label22", "Modelo", 156, 22);
  EditNombreEqT = Edicion(g1, "EditNombreEqT", 200, 18, 110, "Defecto");
  CBElecMarcaT->Hide();
  Label22->Hide();
  EditNombreEqT->Hide();
  SBCurvasT = BotonRapido(g1, "SBCurvasT", 318, 18, "C", kPistaCurvas);
  GeneradorT->Hide();
}

void TTEquipos::MostrarT(Instalaciones& instalacion) { SeleccionarTexto(CBRaizT, instalacion.Seleccion); }

void TTEquipos::DisponerT(int&) {
  GeneradorT->Show();
  CBRaizT->Show();
}
