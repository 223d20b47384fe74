// The sub-page "Iluminación" of the building editor (tertiary uses): mean
// illuminance, installed lighting power, the installation's VEII and its
// limit by kind of space, shop-window lighting. Rules in reglas_iluminacion.h.

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/project/escritor/escritor.h"
#include "app/model/creible.h"
#include "app/ui/building/controles_pagina.h"
#include "app/ui/building/envolvente.h"
#include "app/ui/building/reglas_iluminacion.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"
#include "platform/rtl/numeros.h"
#include "platform/ui/listas_mostradas.h"

using namespace ui;

namespace {

using editor::Edit;
using editor::Etiqueta;

TGroupBox* Grupo(TWinControl* padre, const char* nombre, int y, int h, const std::string& titulo) {
  auto* g = Crear<TGroupBox>(padre, nombre, 10, y, 700, h);
  g->SetCaption(titulo);
  return g;
}

std::string Rotulo(std::string_view t) { return basicas::TextoMostrado(basicas::ListaMostrada::Rotulo, t); }

bool Terciario(const DatosGenerales& d) { return d.PerfilUso > 2; }

}  // namespace

void TDefEdificio::CrearPaginaIluminacion() {
  Label380 = Etiqueta(TabSheetIlu, "Label380", 10, 10,
                      "Valores medios ponderados (en función de la superficie a la que afectan)");
  Label380->Font->SetStyle({fsBold});

  GBLux = Grupo(TabSheetIlu, "GBLux", 40, 56, "Iluminación media en plano horizontal");
  ELux = Edit(GBLux, "ELux", 16, 24, 80, "200");
  LabelLux = Etiqueta(GBLux, "LabelLux", 104, 27, "lux");

  GBPotIlu = Grupo(TabSheetIlu, "GBPotIlu", 104, 78, "Potencia de iluminación");
  EPotIlu = Edit(GBPotIlu, "EPotIlu", 16, 24, 80, "5");
  LabelPotIlu = Etiqueta(GBPotIlu, "LabelPotIlu", 104, 27, "W/m2");
  Label383 = Etiqueta(GBPotIlu, "Label383", 16, 52, "Carga máxima 10 W/m2");

  GBVEII = Grupo(TabSheetIlu, "GBVEII", 190, 56, Rotulo("VEII Instalación = 100*(W/m2) / Lux"));
  EVEIIIlu = Edit(GBVEII, "EVEIIIlu", 16, 24, 80, "7");
  EVEIIIlu->SetReadOnly(true);
  EVEIIIlu->SetColor(clSilver);
  LabelVEII = Etiqueta(GBVEII, "LabelVEII", 104, 27, Rotulo("W/m2 por cada 100lux"));

  GBVEIIMax = Grupo(TabSheetIlu, "GBVEIIMax", 254, 84,
                    Rotulo("VEElim (valor utilizado en el edificio de referencia)  Tabla 3.1 - HE3   (Valor máximo)"));
  CBIEElim = Crear<TComboBox>(GBVEIIMax, "CBIEElim", 16, 24, 560, 21);
  basicas::MostrarComo(CBIEElim, basicas::ListaMostrada::LimiteVEEI);
  CBIEElim->Items->Assign(editor::FilasVEEIlim());
  CBIEElim->SetDropDownCount(25);
  CBIEElim->SetText(editor::FilasVEEIlim()[editor::kFilaVEEIPropia]);
  EVEIIMax = Edit(GBVEIIMax, "EVEIIMax", 16, 52, 80, "10");

  GBEscaparates = Grupo(TabSheetIlu, "GBEscaparates", 346, 56,
                        "Potencia de iluminación en escaparates o exponer productos al público");
  Eescaparates = Edit(GBEscaparates, "Eescaparates", 16, 24, 80, "0");
  LabelEscaparates = Etiqueta(GBEscaparates, "LabelEscaparates", 104, 27, "W");

  // Reference: minimum illuminance by kind of work zone.
  GBReferenciaLux = Crear<TGroupBox>(TabSheetIlu, "GBReferenciaLux", 730, 40, 480, 232);
  GBReferenciaLux->SetCaption("Iluminancia mínima de referencia (lux)");
  static constexpr const char* kReferencia[][2] = {
      {"Tareas con requisitos visuales bajos", "100"},
      {"Tareas con requisitos visuales moderados", "200"},
      {"Tareas con requisitos visuales altos", "500"},
      {"Tareas con requisitos visuales muy altos", "1000"},
      {"Áreas o locales de uso ocasional", "50"},
      {"Áreas o locales de uso habitual", "100"},
      {"Vías de circulación de uso ocasional", "25"},
      {"Vías de circulación de uso habitual", "50"},
  };
  int y = 26;
  for (const auto& fila : kReferencia) {
    Etiqueta(GBReferenciaLux, "", 16, y, fila[0]);
    Etiqueta(GBReferenciaLux, "", 400, y, fila[1]);
    y += 24;
  }

  // Typed values are validated and stored when the edit is left (or the
  // page is committed), not at each keystroke: a box and a substitute in
  // the middle of typing would replace what is being typed ("0" of "0,5").
  ELux->OnExit = Metodo(this, &TDefEdificio::ELuxChange);
  EPotIlu->OnExit = Metodo(this, &TDefEdificio::EPotIluExit);
  CBIEElim->OnSelect = Metodo(this, &TDefEdificio::CBIEElimChange);
  CBIEElim->OnExit = Metodo(this, &TDefEdificio::CBIEElimExit);
  EVEIIMax->OnExit = Metodo(this, &TDefEdificio::EVEIIMaxChange);
  Eescaparates->OnExit = Metodo(this, &TDefEdificio::EescaparatesChange);
  for (TControl* c : std::initializer_list<TControl*>{ELux, EPotIlu, CBIEElim, EVEIIMax, Eescaparates})
    c->OnClick = Metodo(this, &TDefEdificio::CBUsoClick);

  RegistrarPagina(TabSheetIlu, {[this] { MostrarIluminacion(); },
                                [this] {
                                  // What was typed and not yet left, as leaving each edit stores it.
                                  if (EsTextoTecleado(CBIEElim)) GuardarTipoVEII();
                                  GuardarIluminancia();
                                  GuardarLimiteVEII();
                                  GuardarEscaparates();
                                  GuardarPotenciaIluminacion();
                                }});
  TabSheetIlu->OnShow = Metodo(this, &TDefEdificio::TabSheetIluShow);
}

int TDefEdificio::IndiceTipoVEIIMax(const std::string& texto) const { return editor::IndiceTipoVEIIMax(texto); }

void TDefEdificio::TabSheetIluShow(TObject*) { RellenarPagina(TabSheetIlu); }

void TDefEdificio::MostrarIluminacion() {
  editor::Relleno relleno(principal_);
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  MostrarNumero(EVEIIMax, d.VEIIMax, 2);
  MostrarNumero(EPotIlu, d.EPotIluMax, 2);
  MostrarNumero(Eescaparates, d.Qescaparates, 0);
  MostrarNumero(ELux, d.Lux, 0);
  // The installation's value follows the stored power and illuminance.
  if (d.Lux > 0.0f) d.VEII = 100.0f * d.EPotIluMax / d.Lux;
  MostrarNumero(EVEIIIlu, d.VEII, 2);
  const float maxima = editor::CargaMaximaIluminacion(d.Lux);
  Label383->SetCaption(editor::TextoCargaMaxima(d.Lux));
  EPotIlu->SetColor(d.EPotIluMax > maxima ? clRed : clWhite);
  EVEIIIlu->SetColor(d.VEII > d.VEIIMax ? clRed : clSilver);
  const int fila = editor::IndiceTipoVEIIMax(d.TipoVEIIMax);
  CBIEElim->SetItemIndex(fila);
  const bool propia = fila == editor::kFilaVEEIPropia;
  EVEIIMax->SetReadOnly(!propia);
  EVEIIMax->SetColor(propia ? clWhite : clSilver);
  if (!(d.VEIIMax >= d.VEII)) EVEIIMax->SetColor(clRed);
  e.SetDatosGenerales(d);
}

bool TDefEdificio::GuardarIluminancia() {
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  if (!Terciario(d)) return false;
  if (!GuardarNumero(ELux, d.Lux, editor::ClaveIluminacion(&DatosGenerales::Lux), 0,
                     editor::GuardaNumero::Mostrado))
    return false;
  e.SetDatosGenerales(d);
  return true;
}

void TDefEdificio::ELuxChange(TObject*) {
  if (!PuedeGuardar(TabSheetIlu)) return;
  if (GuardarIluminancia()) RellenarPagina(TabSheetIlu);
}

bool TDefEdificio::GuardarPotenciaIluminacion() {
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  const float anterior = d.EPotIluMax;
  if (!GuardarNumero(EPotIlu, d.EPotIluMax, editor::ClaveIluminacion(&DatosGenerales::EPotIluMax), 2,
                     editor::GuardaNumero::Mostrado) ||
      IluminacionNoCabe(EPotIlu, d, anterior, 2, " W/m2"))
    return false;
  d.Iluminacion = ComoEnFichero(&DatosGenerales::Iluminacion,
                                editor::IluminacionMaxima(d.EPotIluMax, d.Qescaparates, e.GetRecinto(0)->Suelo_habitable_m2));
  e.SetDatosGenerales(d);
  MostrarCargaInterna();
  return true;
}

void TDefEdificio::EPotIluExit(TObject*) {
  if (!PuedeGuardar(TabSheetIlu)) return;
  if (GuardarPotenciaIluminacion()) RellenarPagina(TabSheetIlu);
}

bool TDefEdificio::EsTextoTecleado(const TComboBox* combo) const {
  return combo->ItemIndex() < 0 || combo->Items->Strings(combo->ItemIndex()) != combo->Text();
}

void TDefEdificio::GuardarTipoVEII() {
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  const std::string texto = CBIEElim->Text();
  d.TipoVEIIMax = texto;
  // The user's own row keeps the limit, which becomes editable.
  if (texto != editor::FilasVEEIlim()[editor::kFilaVEEIPropia])
    d.VEIIMax = editor::LimiteVEEI(texto).value_or(editor::kLimiteVEEITecleado);
  e.SetDatosGenerales(d);
}

void TDefEdificio::CBIEElimChange(TObject*) {
  if (!PuedeGuardar(TabSheetIlu)) return;
  GuardarTipoVEII();
  RellenarPagina(TabSheetIlu);
}

void TDefEdificio::CBIEElimExit(TObject* Sender) {
  // A typed text; a row picked was stored when it was picked.
  if (EsTextoTecleado(CBIEElim)) CBIEElimChange(Sender);
}

bool TDefEdificio::GuardarLimiteVEII() {
  // A limit of the table is not typed. One typed below the installation's
  // VEII is flagged red and still stored, so that the value shown is the
  // one kept and a corrected one can be typed over it.
  if (EVEIIMax->ReadOnly()) return false;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  if (!Terciario(d)) return false;
  if (!GuardarNumero(EVEIIMax, d.VEIIMax, editor::ClaveIluminacion(&DatosGenerales::VEIIMax), 2,
                     editor::GuardaNumero::Mostrado))
    return false;
  e.SetDatosGenerales(d);
  return true;
}

void TDefEdificio::EVEIIMaxChange(TObject*) {
  if (!PuedeGuardar(TabSheetIlu)) return;
  if (GuardarLimiteVEII()) RellenarPagina(TabSheetIlu);
}

bool TDefEdificio::GuardarEscaparates() {
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  // Stored as the whole number shown; the lighting maximum takes the new share.
  const float anterior = d.Qescaparates;
  if (!GuardarNumero(Eescaparates, d.Qescaparates, editor::ClaveIluminacion(&DatosGenerales::Qescaparates), 0,
                     editor::GuardaNumero::Mostrado) ||
      IluminacionNoCabe(Eescaparates, d, anterior, 0, " W"))
    return false;
  d.Iluminacion = ComoEnFichero(&DatosGenerales::Iluminacion,
                                editor::IluminacionMaxima(d.EPotIluMax, d.Qescaparates, e.GetRecinto(0)->Suelo_habitable_m2));
  e.SetDatosGenerales(d);
  return true;
}

bool TDefEdificio::IluminacionNoCabe(TEdit* edit, const DatosGenerales& d, float anterior, int decimales,
                                      const char* unidad) {
  const std::string motivo =
      editor::MotivoIluminacionMaxima(d.EPotIluMax, d.Qescaparates, principal_.Gestor->activo->GetRecinto(0)->Suelo_habitable_m2);
  if (motivo.empty()) return false;
  editor::DecirNoLoToma(rotulos::RotuloDe(edit), motivo, creible::Texto(anterior, decimales) + unidad);
  MostrarNumero(edit, anterior, decimales);
  return true;
}

void TDefEdificio::EescaparatesChange(TObject*) {
  if (!PuedeGuardar(TabSheetIlu)) return;
  GuardarEscaparates();
}

void TDefEdificio::MostrarCargaInterna() {
  const float carga = FunBas->CargaInternaMedia();
  LCFI1->SetCaption(editor::TextoCFI(carga));
  LCFI2->SetCaption(editor::NivelCargaInterna(carga));
}
