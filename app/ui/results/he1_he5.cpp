// HE5 tab: the check's lines, the fill of the three areas and the
// integral-renovation box, and their stores.
//
// The areas and the box are compliance inputs: they are stored as derived
// values of the general data and keep the building's results. The fill runs
// under a guard (its writes store nothing), and an area nobody edited since
// the fill keeps its stored value, not the two-decimal text shown for it.

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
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
  const DatosGenerales& d = e.GetDatosGenerales();
  alEntrarS_ = d.SuperficieTotalHE5;
  alEntrarSc_ = d.SuperficieCubiertaHE5;
  alEntrarSoc_ = d.SuperficieCaptadorestermHE5;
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

// While the user types, a text that reads as an area is stored as typed;
// any other text changes nothing, and leaving the edit says so in one box
// and shows the stored area again.
void THE1::EditSChange(TObject*) {
  if (creando_ || rellenandoHE5_) return;
  Edificio& e = *Principal().Gestor->activo;
  if (&e != edificioHE5_) return;  // filled for another building
  editadoS_ = editadoS_ || EditS->Text() != mostradoS_;
  editadoSc_ = editadoSc_ || EditSc->Text() != mostradoSc_;
  editadoSoc_ = editadoSoc_ || EditSoc->Text() != mostradoSoc_;
  DatosGenerales d = e.GetDatosGenerales();
  const auto tomar = [](const TEdit* edit, float& campo) {
    if (const std::optional<float> v = AreaTecleada(edit->Text())) campo = *v;
  };
  if (editadoS_) tomar(EditS, d.SuperficieTotalHE5);
  if (editadoSc_) tomar(EditSc, d.SuperficieCubiertaHE5);
  if (editadoSoc_) tomar(EditSoc, d.SuperficieCaptadorestermHE5);
  e.GuardarDerivados(d);
  ComprobarHE5();
}

void THE1::EditSExit(TObject* sender) {
  if (creando_ || rellenandoHE5_) return;
  Edificio& e = *Principal().Gestor->activo;
  if (&e != edificioHE5_) return;
  DatosGenerales d = e.GetDatosGenerales();
  struct Area {
    TEdit* edit;
    float& campo;
    float& alEntrar;  // stored when the edit was entered
    bool& editado;
    std::string& mostrado;
  };
  const Area areas[] = {{EditS, d.SuperficieTotalHE5, alEntrarS_, editadoS_, mostradoS_},
                        {EditSc, d.SuperficieCubiertaHE5, alEntrarSc_, editadoSc_, mostradoSc_},
                        {EditSoc, d.SuperficieCaptadorestermHE5, alEntrarSoc_, editadoSoc_, mostradoSoc_}};
  for (const Area& a : areas) {
    if (a.edit != sender) continue;
    // Left as the fill showed it: nothing is stored again from its text.
    if (!a.editado && a.edit->Text() == a.mostrado) continue;
    if (const std::optional<float> v = AreaTecleada(a.edit->Text())) {
      // Stored and shown as the tab writes it ("12,347" is 12,35).
      a.campo = entrada::ComoSeEscribe(*v, entrada::Escritura{2, 9, false});
      a.alEntrar = a.campo;
    } else {
      // One box naming the field; what was stored when the edit was entered
      // is stored and shown again, as the fill shows it.
      const entrada::CampoEnCurso campo = rotulos::CampoDe(a.edit);
      entrada::ValidarEntrada(a.edit->Text(), "Area", a.alEntrar, entrada::Magnitud::SegunClave, a.alEntrar,
                              entrada::Escritura{2, 9, false});
      a.campo = a.alEntrar;
    }
    e.GuardarDerivados(d);
    Guarda guarda(rellenandoHE5_);
    a.mostrado = he1::TextoAreaHE5(a.campo);
    a.edit->SetText(a.mostrado);
    a.editado = false;
    ComprobarHE5();
  }
}

std::optional<float> THE1::AreaTecleada(const std::string& texto) {
  const std::optional<float> v = entrada::LeerTecleado(texto);
  const basicas::ClaveValidacion* area = basicas::BuscarClave("Area");
  if (!v || area == nullptr || *v < area->minimo || *v > area->maximo) return std::nullopt;
  return *v;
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
