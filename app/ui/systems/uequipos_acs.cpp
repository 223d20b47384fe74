// The hot-water panel (GeneradorACS).

#include "app/model/sistema_residencial.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;
using namespace equipos::crear;

namespace {
constexpr const char* kPistaCurvas =
    "Cambiar las condiciones de presión atmosférica y rango de temperaturas del diagrama";
}

void TTEquipos::CrearPanelACS() {
  GeneradorACS = Panel(PEquipos, "GeneradorACS", 256, 4, 740, 500);
  GeneradorACS->SetBevelOuter(bvRaised);
  CBRaizACS = Caja(GeneradorACS, "CBRaizACS", 8, 8, 220, {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua compacta", "1 BC aire-agua + 1 Caldera", "1 Termo electrico", "1 Interacumulador electrico", "Rend. estacional (agua)"}, {}, csDropDown);
  CBRaizACS->SetEnabled(false);
  TGroupBox* g1 = Grupo(GeneradorACS, "GBGenerador_1ACS", "Generador1", 8, 40, 356, 200);
  CBElecMarcaACS = Caja(g1, "CBElecMarcaACS", 8, 18, 140, {"Defecto"});
  Label119 = Etiqueta(g1, "Label119", "Modelo", 156, 22);
  EditNombreEqACS = Edicion(g1, "EditNombreEqACS", 200, 18, 110, "Defecto");
  CBElecMarcaACS->Hide();
  Label119->Hide();
  EditNombreEqACS->Hide();
  TGroupBox* g2 = Grupo(GeneradorACS, "GBGenerador_2ACS", "Generador2", 374, 40, 356, 200);
  SBCurvasACS = BotonRapido(g1, "SBCurvasACS", 318, 18, "C", kPistaCurvas);
  SBCurvasACS2 = BotonRapido(g2, "SBCurvasACS2", 318, 18, "C", kPistaCurvas);
  GeneradorACS->Hide();
}

void TTEquipos::MostrarACS(Instalaciones& instalacion) { SeleccionarTexto(CBRaizACS, instalacion.Seleccion); }

void TTEquipos::DisponerACS(int&) {
  GeneradorACS->Show();
  CBRaizACS->Show();
}
