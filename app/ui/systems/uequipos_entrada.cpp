// The shared entry handlers of the panels and the working mode.

#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"

using namespace ui;

void TTEquipos::EditfExit(TObject*) {
  if (Rellenando()) return;
  GuardarSistema("Todo", SistemaMostrado);
  SeleccionarSistema();
}

void TTEquipos::ENEquiposMixtoClick(TObject* Sender) {
  if (Rellenando()) return;
  // Typing clears nothing: the store clears the results when the value it
  // takes differs from the one held.
  if (dynamic_cast<TEdit*>(Sender) != nullptr) return;
  if (Principal().EdicionActiva == "Si") FunBas->InvalidarResultados(&Activo());
}

void TTEquipos::EditNcolectoresClick(TObject*) { FunBas->InvalidarResultados(&Activo()); }

void TTEquipos::RGTipoServicioClick(TObject*) {
  ActualizarGeneradoresServicio();
  CBRaiz->SetItemIndex(0);
}

void TTEquipos::RGModo_Vision2Click(TObject*) {
  if (Rellenando()) return;
  DatosGenerales d = Activo().GetDatosGenerales();
  if (RGModo_Vision2->ItemIndex() == 0)
    d.Modo_Vision = "Simplificado";
  else if (RGModo_Vision2->ItemIndex() == 1)
    d.Modo_Vision = "Completo";
  GroupBox4->Show();
  Activo().SetDatosGenerales(d);
  if (LVSistemas->Items->Count() > 1) SeleccionarSistema();
  GBVentilacion->Hide();
}

void TTEquipos::ComprobarArea(TEdit* edit) {
  if (Rellenando()) return;
  const entrada::CampoEnCurso campo = rotulos::CampoDe(edit);
  const float v = FunBas->ValidarDato(edit->Text(), "Area");
  EscribirEdit(edit, equipos::TextoNumero(v, 2));
}

void TTEquipos::EAcondSistemaACSEnter(TObject*) { ComprobarArea(EAcondSistemaACS); }
void TTEquipos::EAcondSistemaCalefEnter(TObject*) { ComprobarArea(EAcondSistemaCalef); }
void TTEquipos::EAcondSistemaRefrigEnter(TObject*) { ComprobarArea(EAcondSistemaRefrig); }
void TTEquipos::EAcondSistemaACSCalefacEnter(TObject*) { ComprobarArea(EAcondSistemaACSCalefac); }
void TTEquipos::EAcondSistemaCalefRefrigEnter(TObject*) { ComprobarArea(EAcondSistemaCalefRefrig); }
void TTEquipos::CBRadiadoresCaleClick(TObject*) {}
