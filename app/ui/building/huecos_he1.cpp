// The windows page's movable-shading lists and its HE1 panel: the
// indicators of the building (indicadores_he1.h) and the n50 mode.

#include <string>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/envolvente/indicadores_he1.h"
#include "app/model/edificio.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"

using namespace ui;

void TDefEdificio::CrearSombrasYHE1() {
  CBSombrasFijas->OnChange = Metodo(this, &TDefEdificio::CBSombrasFijasChange);
  CBSombraMoviles->OnChange = Metodo(this, &TDefEdificio::CBSombraMovilesChange);
  CBTipoControlVerano->OnChange = Metodo(this, &TDefEdificio::CBTipoControlVeranoChange);
  CBTipoControlInvierno->OnChange = Metodo(this, &TDefEdificio::CBTipoControlInviernoChange);
  CBn50->OnChange = Metodo(this, &TDefEdificio::CBn50Change);
  En50CTE->OnExit = Metodo(this, &TDefEdificio::En50CTEExit);
  En50CTE->OnClick = Metodo(this, &TDefEdificio::En50CTEClick);
  LimitesHE1 = [this](int grupo) {
    CalcularLimitesHE1(grupo);
    // The study follows the group, its geometry and the building on view;
    // the obstacle panel of another building or group closes.
    if (PanelSombrasRetran->Visible()) DibujarPorcentajeSombra();
    if (GBObstaculos->Visible() && (obstaculosEdificio_ != principal_.Gestor->activo || obstaculosGrupo_ != grupo))
      GBObstaculos->Hide();
  };
}

// ---------------------------------------------------------------------------
// Shading lists
// ---------------------------------------------------------------------------

void TDefEdificio::CBSombrasFijasChange(TObject*) {
  const int k = CBSombrasFijas->ItemIndex();
  CambiarHueco([k](editor::Formulario&, Edificio& e, Huecos& h) {
    editor::CambiarEnSitio(e, h, &Huecos::Indice_tipo_sombra_fija, k);
  });
}

void TDefEdificio::CBSombraMovilesChange(TObject*) {
  const int k = CBSombraMoviles->ItemIndex();
  CambiarHueco([k](editor::Formulario&, Edificio& e, Huecos& h) {
    editor::CambiarEnSitio(e, h, &Huecos::Indice_tipo_sombra_movil, k);
  });
}

void TDefEdificio::CBTipoControlVeranoChange(TObject*) {
  const int k = CBTipoControlVerano->ItemIndex();
  CambiarHueco([k](editor::Formulario&, Edificio& e, Huecos& h) {
    editor::CambiarEnSitio(e, h, &Huecos::Indice_tipo_control_Verano, k);
  });
}

void TDefEdificio::CBTipoControlInviernoChange(TObject*) {
  const int k = CBTipoControlInvierno->ItemIndex();
  CambiarHueco([k](editor::Formulario&, Edificio& e, Huecos& h) {
    editor::CambiarEnSitio(e, h, &Huecos::Indice_tipo_control_Invierno, k);
  });
}

// ---------------------------------------------------------------------------
// HE1 panel
// ---------------------------------------------------------------------------

void TDefEdificio::CalcularLimitesHE1(int grupo) {
  Edificio& e = *principal_.Gestor->activo;
  const IndicadoresHE1 r = CalcularIndicadoresHE1(e, grupo);
  if (r.error) {
    rtl::host().Mensaje(r.error->texto, XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok, rtl::Icono::Error);
  } else if (!r.faltas.empty()) {
    std::string texto;
    for (const std::string& f : r.faltas) texto += (texto.empty() ? "" : "\n") + f;
    rtl::host().Mensaje(texto, "Atención", rtl::Botones::Ok);
  }

  editor::Relleno relleno(principal_);
  EqHueco->SetText(r.qGrupoTexto);
  EqEdificio->SetText(r.qsoljul);
  EKlimCTEEdificio->SetText(r.K);
  EKlimmaxCTEEdificio->SetText(r.Klim);
  ECompacidad->SetText(r.Compacidad);
  EqmaxCTEEdificio->SetText(r.qmax);
  En50maxCTE->SetText(r.n50Limite);
  for (TControl* c : {static_cast<TControl*>(En50CTE), static_cast<TControl*>(En50maxCTE),
                      static_cast<TControl*>(CBn50)})
    c->Show();
  if (auto* l = Buscar<TLabel>("Label268")) l->Show();
  if (r.teorico) {
    En50CTE->SetText(r.n50Texto);
    // A derived value: the building keeps its results. Not computable: the stored value stays.
    if (r.n50 && !r.error) {
      DatosGenerales d = e.GetDatosGenerales();
      d.Valorn50 = ComoEnFichero(&DatosGenerales::Valorn50, *r.n50);  // as the file keeps it
      Edificio::EscrituraCalculo escritura(e);
      e.SetDatosGenerales(d);
    }
  }
  FalloKHE1 = r.falloK;
  FalloQHE1 = r.falloQ;
  FalloN50HE1 = r.falloN50;
}

void TDefEdificio::CBn50Change(TObject*) {
  if (!PuedeGuardar(TSHuecos)) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  d.Tipon50 = CBn50->Text();
  e.SetDatosGenerales(d);
  RellenarPagina(TSHuecos);
}

void TDefEdificio::En50CTEExit(TObject*) {
  if (!PuedeGuardar(TSHuecos)) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  if (d.Tipon50 != "Teorico") {
    // Renewals at 50 Pa: never below 0 (the range the readers check too).
    GuardarNumero(En50CTE, d.Valorn50, "Cualquiera", 2, editor::GuardaNumero::Mostrado,
                  entrada::Magnitud::NoNegativa);
    e.SetDatosGenerales(d);
  }
  GuardarPropiedadesHueco();
  RellenarPagina(TSHuecos);
}

void TDefEdificio::En50CTEClick(TObject*) {
  if (principal_.EdicionActiva == "No") return;
  FunBas->InvalidarResultados(principal_.Gestor->activo);
}
