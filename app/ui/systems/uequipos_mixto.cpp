// The hot-water and heating panel (GeneradorMixto).

#include "app/model/sistema_residencial.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;
using namespace equipos::crear;

namespace {
constexpr const char* kPistaCurvas =
    "Cambiar las condiciones de presión atmosférica y rango de temperaturas del diagrama";
}

void TTEquipos::CrearPanelMixto() {
  GeneradorMixto = Panel(PEquipos, "GeneradorMixto", 256, 4, 740, 500);
  GeneradorMixto->SetBevelOuter(bvRaised);
  CBRaizMixto = Caja(GeneradorMixto, "CBRaizMixto", 8, 8, 220, {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "1 Caldera Mixta", "Rend. estacional (agua)"}, {}, csDropDown);
  CBRaizMixto->SetEnabled(false);
  TGroupBox* g1 = Grupo(GeneradorMixto, "GBGenerador_1Mixto", "Generador1", 8, 40, 356, 200);
  CBElecMarcaMixto = Caja(g1, "CBElecMarcaMixto", 8, 18, 140, {"Defecto"});
  Label19 = Etiqueta(g1, "Label19", "Modelo", 156, 22);
  EditNombreEqMixto = Edicion(g1, "EditNombreEqMixto", 200, 18, 110, "Defecto");
  CBElecMarcaMixto->Hide();
  Label19->Hide();
  EditNombreEqMixto->Hide();
  TGroupBox* g2 = Grupo(GeneradorMixto, "GBGenerador_2Mixto", "Generador2", 374, 40, 356, 200);
  SBCurvasMixto = BotonRapido(g1, "SBCurvasMixto", 318, 18, "C", kPistaCurvas);
  SBCurvasMixto2 = BotonRapido(g2, "SBCurvasMixto2", 318, 18, "C", kPistaCurvas);
  GeneradorMixto->Hide();
}

void TTEquipos::MostrarMixto(Instalaciones& instalacion) { SeleccionarTexto(CBRaizMixto, instalacion.Seleccion); }

void TTEquipos::DisponerMixto(int&) {
  GeneradorMixto->Show();
  CBRaizMixto->Show();
}
