// HE5 tab: the check's lines, the fill of the three areas and the
// integral-renovation box, and their stores.
//
// The areas and the box are compliance inputs: they are stored as derived
// values of the general data and keep the building's results. The fill runs
// under a guard (its writes store nothing), and an area nobody edited since
// the fill keeps its stored value, not the two-decimal text shown for it.

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"
#include "app/ui/results/he1.h"
#include "app/ui/results/he1_reglas.h"

using namespace ui;

namespace {

class Guarda {
 public:
  explicit Guarda(bool& b) : b_(b), antes_(b) { b_ = true; }
  ~Guarda() { b_ = antes_; }
  Guarda(const Guarda&) = delete;
  Guarda& operator=(const Guarda&) = delete;

 private:
  bool& b_;
  bool antes_;
};

}  // namespace

void THE1::ComprobarHE5() {
  const he1::VistaHE5 v = he1::ComprobarHE5(Principal().Gestor->activo->GetDatosGenerales());
  if (v.Label5) Label5->SetCaption(*v.Label5);
  if (v.Label45) Label45->SetCaption(*v.Label45);
  if (v.Label31) Label31->SetCaption(*v.Label31);
  if (v.Label29) Label29->SetCaption(*v.Label29);
  if (v.lineasVisibles)
    for (TLabel* l : {Label45, Label31, Label29}) l->SetVisible(*v.lineasVisibles);
  Label30->SetCaption(v.Label30);
  TabSheet6->SetHighlighted(v.resaltada);
}

void THE1::MostrarPaginaHE5() {
  Edificio& e = *Principal().Gestor->activo;
  const he1::PaginaHE5 p = he1::MostrarPaginaHE5(e.GetDatosGenerales());
  {
    Guarda guarda(rellenandoHE5_);
    EditS->SetText(p.EditS);
    EditSc->SetText(p.EditSc);
    EditSoc->SetText(p.EditSoc);
    CBRehabIntegral->SetChecked(p.rehabilitacionIntegral);
  }
  edificioHE5_ = &e;
  mostradoS_ = p.EditS;
  mostradoSc_ = p.EditSc;
  mostradoSoc_ = p.EditSoc;
  editadoS_ = editadoSc_ = editadoSoc_ = false;
  for (TControl* c : std::initializer_list<TControl*>{EditS, Label49, EditSc, Label32, EditSoc, Label33, Label5})
    c->SetVisible(p.editsVisibles);
  for (TLabel* l : {Label45, Label31, Label29}) l->SetVisible(p.lineasVisibles);
  CBRehabIntegral->SetVisible(p.casillaVisible);
  ComprobarHE5();
}

void THE1::TabSheet6Show(TObject*) {
  if (creando_) return;
  MostrarPaginaHE5();
}

void THE1::EditSChange(TObject*) {
  if (creando_ || rellenandoHE5_) return;
  Edificio& e = *Principal().Gestor->activo;
  if (&e != edificioHE5_) return;  // filled for another building
  editadoS_ = editadoS_ || EditS->Text() != mostradoS_;
  editadoSc_ = editadoSc_ || EditSc->Text() != mostradoSc_;
  editadoSoc_ = editadoSoc_ || EditSoc->Text() != mostradoSoc_;
  DatosGenerales d = e.GetDatosGenerales();
  // A box names the field by the caption beside its edit.
  const auto validar = [](ui::TEdit* edit) {
    const entrada::CampoEnCurso campo = rotulos::CampoDe(edit);
    return FunBas->ValidarDato(edit->Text(), "Area");
  };
  if (editadoS_) d.SuperficieTotalHE5 = validar(EditS);
  if (editadoSc_) d.SuperficieCubiertaHE5 = validar(EditSc);
  if (editadoSoc_) d.SuperficieCaptadorestermHE5 = validar(EditSoc);
  e.GuardarDerivados(d);
  ComprobarHE5();
}

void THE1::CBRehabIntegralClick(TObject*) {
  if (creando_ || rellenandoHE5_) return;
  Edificio& e = *Principal().Gestor->activo;
  if (&e != edificioHE5_) return;
  DatosGenerales d = e.GetDatosGenerales();
  d.RehabIntegralHE5 = CBRehabIntegral->Checked() ? "Si" : "No";
  e.GuardarDerivados(d);
  ComprobarHE5();
  MostrarPaginaHE5();
}
