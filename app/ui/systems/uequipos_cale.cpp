// The heating panel (GeneradorCale).

#include "app/model/sistema_residencial.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;
using namespace equipos::crear;

namespace {
constexpr const char* kPistaCurvas =
    "Cambiar las condiciones de presión atmosférica y rango de temperaturas del diagrama";
}

void TTEquipos::CrearPanelCale() {
  GeneradorCale = Panel(PEquipos, "GeneradorCale", 256, 4, 740, 500);
  GeneradorCale->SetBevelOuter(bvRaised);
  CBRaizCale = Caja(GeneradorCale, "CBRaizCale", 8, 8, 220, {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "Radiadores eléctricos", "Rend. estacional (agua)", "Rend. estacional (refrigerante)"}, {}, csDropDown);
  CBRaizCale->SetEnabled(false);
  TGroupBox* g1 = Grupo(GeneradorCale, "GBGenerador_1Cale", "Generador1", 8, 40, 356, 200);
  CBElecMarcaCale = Caja(g1, "CBElecMarcaCale", 8, 18, 140, {"Defecto"});
  Label20 = Etiqueta(g1, "Label20", "Modelo", 156, 22);
  EditNombreEqCale = Edicion(g1, "EditNombreEqCale", 200, 18, 110, "Defecto");
  CBElecMarcaCale->Hide();
  Label20->Hide();
  EditNombreEqCale->Hide();
  TGroupBox* g2 = Grupo(GeneradorCale, "GBGenerador_2Cale", "Generador2", 374, 40, 356, 200);
  SBCurvasCale = BotonRapido(g1, "SBCurvasCale", 318, 18, "C", kPistaCurvas);
  SBCurvasCale2 = BotonRapido(g2, "SBCurvasCale2", 318, 18, "C", kPistaCurvas);
  RGEmisorCale = Caja(GeneradorCale, "RGEmisorCale", 8, 250, 220, {"Radiadores", "Fancoil", "Conductos", "Suelo radiante", "Radiadores + Sist.Vent.", "Fancoil + Sist.Vent.", "Conductos + Sist.Vent.", "Suelo radiante + Sist.Vent.", "Sist.Vent."});
  RGEmisorCaleVRV = Caja(GeneradorCale, "RGEmisorCaleVRV", 8, 278, 220, {"Unid.Interior", "Unid.Interior + Sist.Vent.", "Sist.Vent."});
  GeneradorCale->Hide();
}

void TTEquipos::MostrarCale(Instalaciones& instalacion) { SeleccionarTexto(CBRaizCale, instalacion.Seleccion); }

void TTEquipos::DisponerCale(int&) {
  GeneradorCale->Show();
  CBRaizCale->Show();
}
