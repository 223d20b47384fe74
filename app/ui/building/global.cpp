// The sub-page "Global/Ventilación/ACS" of the building editor: storeys,
// hygrometric class, conditioned volume and area, dwellings of the block,
// dwelling typologies with the air changes after CTE-HS3, design air
// changes, hot-water demand, tertiary activity and occupancy loads and the
// outdoor air of the IDA categories. Rules in reglas_global.h.

#include <cmath>

#include "app/model/creible.h"
#include "app/engine/calculo.h"
#include "app/engine/resultados/criterios_acs.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/tipologias_uso.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/building/controles_pagina.h"
#include "app/ui/building/envolvente.h"
#include "app/ui/building/reglas_iluminacion.h"
#include "app/ui/building/reglas_global.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

using namespace ui;

namespace {

using editor::Boton;
using editor::Edit;
using editor::Etiqueta;
using editor::Gris;

// A help button ("?").
TBitBtn* Ayuda(TWinControl* padre, const char* nombre, int x, int y) {
  TBitBtn* b = Boton(padre, nombre, x, y, 24, "?");
  b->SetHint("Ayuda");
  b->SetShowHint(true);
  return b;
}

std::string Fijo(float valor, int decimales) { return rtl::FormatVentana(valor, 5, decimales); }

// The keys of the four counts of a typology, in edit order.
// The leaves of a dwelling type's counts, whose keys the range table gives.
constexpr const char* kHojasTipologia[4] = {"N_viviendas", "N_dormitorios_dobles", "N_salas_estar_comedor",
                                            "N_cuartos_de_banyo"};

constexpr int kNumUsos = 16;  // the main window's use list

// Heats per person on a floor per person that give loads no building has,
// where the record `d` had loads a building has: one box after the caption
// of the field typed (`anterior`: what it keeps); true when refused.
bool OcupacionNoCabe(const std::string& campo, float sensible, float latente, float m2PorPersona,
                     const std::string& anterior, const DatosGenerales& d) {
  const std::string motivo = editor::MotivoCargasOcupacion(sensible, latente, m2PorPersona);
  if (motivo.empty() || !editor::MotivoCargasOcupacion(d.QOCUPSSimple, d.QOCUPLSimple, d.Nm2_p).empty()) return false;
  editor::DecirNoLoToma(campo, motivo, anterior);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TDefEdificio::CrearPaginaGlobal() {
  Panel12 = Crear<TPanel>(TabSheet1, "Panel12", 8, 8, 420, 330);
  Panel12->SetBevelOuter(bvNone);
  GBTipoEdificio = Crear<TGroupBox>(Panel12, "GBTipoEdificio", 0, 0, 410, 132);
  GBTipoEdificio->SetCaption("Tipo de edificio");
  Label124 = Etiqueta(GBTipoEdificio, "Label124", 12, 22, "Número de plantas");
  Label121 = Etiqueta(GBTipoEdificio, "Label121", 12, 48, "sobre rasante");
  CBSobreRasante = Crear<TComboBox>(GBTipoEdificio, "CBSobreRasante", 110, 44, 60, 21);
  CBSobreRasante->SetStyle(csDropDownList);
  CBSobreRasante->Items->Assign(editor::PlantasSobreRasante());
  CBSobreRasante->SetDropDownCount(16);
  Label122 = Etiqueta(GBTipoEdificio, "Label122", 200, 48, "bajo rasante");
  CBBajoRasante = Crear<TComboBox>(GBTipoEdificio, "CBBajoRasante", 290, 44, 60, 21);
  CBBajoRasante->SetStyle(csDropDownList);
  CBBajoRasante->Items->Assign(editor::PlantasBajoRasante());
  CBBajoRasante->SetDropDownCount(10);
  Label205 = Etiqueta(GBTipoEdificio, "Label205", 12, 82, "Número viviendas del bloque");
  ENVBloque = Edit(GBTipoEdificio, "ENVBloque", 200, 78, 60, "1");
  ENVBloque->SetHint("Nº de viviendas tipo");
  ENVBloque->SetShowHint(true);
  BitBtn48 = Ayuda(GBTipoEdificio, "BitBtn48", 270, 76);
  for (TControl* c : std::initializer_list<TControl*>{Label205, ENVBloque, BitBtn48}) c->Hide();
  CBUso = Crear<TComboBox>(GBTipoEdificio, "CBUso", 12, 104, 260, 21);
  CBUso->SetStyle(csDropDownList);
  CBUso->Items->Assign(listas_titulo::Usos);
  CBUso->SetDropDownCount(13);
  CBUso->Hide();

  BDGeneralesVA = Crear<TGroupBox>(Panel12, "BDGeneralesVA", 0, 140, 410, 90);
  BDGeneralesVA->SetCaption("Generales");
  Label41 = Etiqueta(BDGeneralesVA, "Label41", 12, 28, "Volumen total (m3)");
  EVAcond = Edit(BDGeneralesVA, "EVAcond", 170, 24, 100, "300");
  BitBtn59 = Ayuda(BDGeneralesVA, "BitBtn59", 280, 22);
  Label19 = Etiqueta(BDGeneralesVA, "Label19", 12, 60, "Suelo habitable (m2)");
  ESAcond = Edit(BDGeneralesVA, "ESAcond", 170, 56, 100, "100");
  ESAcond->SetHint(
      "Recinto interior destinado al uso de personas cuya densidad de ocupación y tiempo de estancia exigen unas "
      "condiciones acústicas, térmicas y de salubridad adecuadas. En general: viviendas y zonas comunes de "
      "circulación en el interior de los edificios");
  ESAcond->SetShowHint(true);
  BitBtn1 = Ayuda(BDGeneralesVA, "BitBtn1", 280, 54);

  RGClaseHigro = Crear<TRadioGroup>(Panel12, "RGClaseHigro", 0, 238, 370, 50);
  RGClaseHigro->SetCaption("Clase de higrometría");
  RGClaseHigro->SetColumns(3);
  RGClaseHigro->Items->Assign(editor::ClasesHigrometria());
  RGClaseHigro->SetItemIndex(0);
  BitBtn7 = Ayuda(Panel12, "BitBtn7", 378, 256);

  CrearPanelResidencial();
  CrearPanelTerciario();
  CrearConsumoACS();

  // The design air changes lie on the page, over the box of whichever panel shows.
  Enrenov->SetBounds(650, 330, 70, 21);
  Enrenov->SetHint("Nº de renovaciones con las que el programa ejecuta los cálculos");
  Enrenov->SetShowHint(true);
  Enrenov->BringToFront();
  BitBtn5 = Ayuda(TabSheet1, "BitBtn5", 728, 328);
  BitBtn5->BringToFront();

  EnlazarPaginaGlobal();
  RegistrarPagina(TabSheet1, {[this] { MostrarPanelesUso(); },
                              [this] {
                                // Area, volume and air changes first: the typologies refill the page.
                                GuardarVolumenSuperficie();
                                GuardarRenovaciones();
                                // Figures stored when their edit is left, typed in an edit not left yet.
                                if (PanelTerciario->Visible()) {
                                  ENpT_m2Exit(nullptr);
                                  CargaOcupacionExit(EQS_P, &DatosGenerales::QOCUPSSimple);
                                  CargaOcupacionExit(EQL_P, &DatosGenerales::QOCUPLSimple);
                                }
                                EditConsumoCTEACS3Exit(nullptr);
                                GuardarTipologias();
                              }});
}

void TDefEdificio::CrearPanelResidencial() {
  PResidencial = Crear<TPanel>(TabSheet1, "PResidencial", 440, 8, 800, 450);
  PanelHS3 = Crear<TPanel>(PResidencial, "PanelHS3", 0, 0, 800, 450);
  Label279 = Etiqueta(PanelHS3, "Label279", 10, 8, "Nº de renovaciones (Tabla 2.1 CTE-HS3 2019)");
  Label279->Font->SetStyle({fsBold});
  BitBtn60 = Ayuda(PanelHS3, "BitBtn60", 330, 4);
  Label155 = Etiqueta(PanelHS3, "Label155", 10, 40, "Nº de tipologías de vivienda");
  CBTipologia = Crear<TComboBox>(PanelHS3, "CBTipologia", 190, 36, 50, 21);
  CBTipologia->SetStyle(csDropDownList);
  CBTipologia->Items->Assign(editor::NumerosTipologias());
  CBTipologia->SetItemIndex(0);

  constexpr int kFila0 = 96, kPaso = 26;
  Label108 = Etiqueta(PanelHS3, "Label108", 10, kFila0, "Nº de viviendas....................................");
  Label109 = Etiqueta(PanelHS3, "Label109", 10, kFila0 + kPaso, "nº dormitorios ");
  Label110 = Etiqueta(PanelHS3, "Label110", 10, kFila0 + 2 * kPaso, "nº de espacios estar-comedor");
  Label100 = Etiqueta(PanelHS3, "Label100", 10, kFila0 + 3 * kPaso, "nº de cuartos de baño + cocina");
  Label204 = Etiqueta(PanelHS3, "Label204", 10, kFila0 + 4 * kPaso, "nº personas/vivienda");

  static constexpr const char* kLetras[6] = {"A", "B", "C", "D", "E", "F"};
  TGroupBox** cajas[6] = {&GBTipoA, &GBTipoB, &GBTipoC, &GBTipoD, &GBTipoE, &GBTipoF};
  TEdit** viviendas[6] = {&ENViviendas, &ENViviendasB, &ENViviendasC, &ENViviendasD, &ENViviendasE, &ENViviendasF};
  TEdit** dormitorios[6] = {&EditDD, &EditDDB, &EditDDC, &EditDDD, &EditDDE, &EditDDF};
  TEdit** estar[6] = {&EditEC, &EditECB, &EditECC, &EditECD, &EditECE, &EditECF};
  TEdit** banos[6] = {&EditCB, &EditCBB, &EditCBC, &EditCBD, &EditCBE, &EditCBF};
  TEdit** personas[6] = {&ENPersonasA, &ENPersonasB, &ENPersonasC, &ENPersonasD, &ENPersonasE, &ENPersonasF};
  for (std::size_t t = 0; t < 6; ++t) {
    const std::string letra = kLetras[t];
    const std::string sufijo = t == 0 ? "" : letra;
    auto* caja = Crear<TGroupBox>(PanelHS3, "GBTipo" + letra, 244 + static_cast<int>(t) * 92, 70, 88, 164);
    caja->SetCaption("Tipo " + letra);
    auto edit = [&](const std::string& nombre, int fila, const char* texto, const char* pista) {
      auto* e = Crear<TEdit>(caja, nombre, 14, 24 + fila * kPaso, 60, 21);
      e->SetText(texto);
      e->SetHint(pista);
      e->SetShowHint(true);
      return e;
    };
    *cajas[t] = caja;
    *viviendas[t] = edit("ENViviendas" + sufijo, 0, t == 0 ? "1" : "0", "Nº de viviendas tipo");
    *dormitorios[t] = edit("EditDD" + sufijo, 1, "1", "Nº de dormitorios dobles");
    *estar[t] = edit("EditEC" + sufijo, 2, "0", "Nº de habitaciones estar-comedor");
    *banos[t] = edit("EditCB" + sufijo, 3, "1", "Nº de cuartos de baño");
    *personas[t] = Gris(caja, ("ENPersonas" + letra).c_str(), 14, 24 + 4 * kPaso, 60, "0");
    tipologias_[t] = {caja, *viviendas[t], *dormitorios[t], *estar[t], *banos[t], *personas[t]};
    if (t > 0) caja->Hide();
  }

  PPropRenov = Crear<TPanel>(PanelHS3, "PPropRenov", 10, 248, 300, 34);
  Label106 = Etiqueta(PPropRenov, "Label106", 10, 9, "nº renovaciones");
  LabelRenov = Etiqueta(PPropRenov, "LabelRenov", 150, 9, "-");
  LabelRenov->Font->SetStyle({fsBold});
  BBAceptarRenov = Boton(PanelHS3, "BBAceptarRenov", 320, 252, 80, "Aceptar");

  // The box of the design air changes (Enrenov lies on the page over it).
  Prenovh = Crear<TPanel>(PanelHS3, "Prenovh", 10, 300, 560, 110);
  Label25 = Etiqueta(Prenovh, "Label25", 10, 8, "nº renov/hora finales");
  Label25->Font->SetStyle({fsBold});
  Label26 = Etiqueta(Prenovh, "Label26", 10, 28, "(utilizado por el programa)");
  Label179 = Etiqueta(Prenovh, "Label179", 10, 56, "(si no se conocen, utilizar 0,63 renov./h)");
  Label201 = Etiqueta(Prenovh, "Label201", 10, 82, "(utilizado por el programa)");
  Label201->Font->SetStyle({fsBold});
}

void TDefEdificio::CrearPanelTerciario() {
  PanelTerciario = Crear<TPanel>(TabSheet1, "PanelTerciario", 440, 8, 800, 450);
  PanelTerciario->Hide();
  Label371 = Etiqueta(PanelTerciario, "Label371", 10, 14, "Actividad ");
  CBActividad = Crear<TComboBox>(PanelTerciario, "CBActividad", 200, 10, 340, 21);
  CBActividad->Items->Assign(editor::Actividades());
  CBActividad->SetText("CBActividad");
  CBActividad->SetDropDownCount(10);
  Label372 = Etiqueta(PanelTerciario, "Label372", 10, 46, "m2/persona");
  ENpT_m2 = Edit(PanelTerciario, "ENpT_m2", 200, 42, 80, "10");
  Label373 = Etiqueta(PanelTerciario, "Label373", 10, 78, "Calor sensible (W/persona)");
  EQS_P = Edit(PanelTerciario, "EQS_P", 200, 74, 80, "1");
  Label375 = Etiqueta(PanelTerciario, "Label375", 10, 110, "Calor latente (W/persona)");
  EQL_P = Edit(PanelTerciario, "EQL_P", 200, 106, 80, "1");

  Label370 = Etiqueta(PanelTerciario, "Label370", 10, 156, "Ventilación");
  Label370->Font->SetStyle({fsBold});
  BitBtn67 = Ayuda(PanelTerciario, "BitBtn67", 100, 151);
  TLabel** filas[3] = {&LabelIDA1, &LabelIDA2, &LabelIDA3};
  TBitBtn** botones[3] = {&BitBtn64, &BitBtn65, &BitBtn66};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    *filas[i] = Etiqueta(PanelTerciario, ("LabelIDA" + n).c_str(), 140, 186 + i * 32,
                         ("IDA " + n + "            Caudal = 10000 m3/h           renovaciones/h =      ").c_str());
    (*filas[i])->Font->SetStyle({fsBold});
    *botones[i] = Boton(PanelTerciario, ("BitBtn" + std::to_string(64 + i)).c_str(), 620, 181 + i * 32, 80, "Aceptar");
  }

  Panel34 = Crear<TPanel>(PanelTerciario, "Panel34", 10, 300, 560, 110);
  Label378 = Etiqueta(Panel34, "Label378", 10, 8, "nº renov/hora finales");
  Label378->Font->SetStyle({fsBold});
  Label377 = Etiqueta(Panel34, "Label377", 10, 28, "(utilizado por el programa)");
  Label374 = Etiqueta(Panel34, "Label374", 10, 82, "(utilizado por el programa)");
  Label374->Font->SetStyle({fsBold});
}

void TDefEdificio::CrearConsumoACS() {
  Panel11 = Crear<TPanel>(TabSheet1, "Panel11", 8, 470, 1232, 150);
  Panel11->SetBevelOuter(bvNone);
  GroupBox1 = Crear<TGroupBox>(Panel11, "GroupBox1", 0, 0, 1232, 140);
  GroupBox1->SetCaption("Consumo ACS según CTE-HE4");
  constexpr int kFila1 = 44, kFila2 = 92;
  Label53 = Etiqueta(GroupBox1, "Label53", 12, kFila1 + 4, "Nº personas totales");
  EditNper2 = Gris(GroupBox1, "EditNper2", 150, kFila1, 70, "300");
  Label77 = Etiqueta(GroupBox1, "Label77", 240, kFila1 + 4, "Factor centralización");
  EditFcentra2 = Gris(GroupBox1, "EditFcentra2", 390, kFila1, 60, "100");
  // The demand figure is laid into the gap of its caption.
  Label199 = Etiqueta(GroupBox1, "Label199", 480, kFila1 + 4, "demanda               litros/día");
  LabelConsumoACS = Etiqueta(GroupBox1, "LabelConsumoACS", 548, kFila1 + 4, "-");
  LabelConsumoACS->Font->SetStyle({fsBold});
  totales = Etiqueta(GroupBox1, "totales", 680, 20, "Instalación ACS");
  BBConsumoACS = Boton(GroupBox1, "BBConsumoACS", 670, kFila1 - 2, 110, "Centralizada");

  Label200 = Etiqueta(GroupBox1, "Label200", 240, kFila2 + 4, "Factor centralización");
  Edit1 = Gris(GroupBox1, "Edit1", 390, kFila2, 60, "1,0");
  Label202 = Etiqueta(GroupBox1, "Label202", 480, kFila2 + 4, "demanda               litros/día");
  Label203 = Etiqueta(GroupBox1, "Label203", 548, kFila2 + 4, "-");
  Label203->Font->SetStyle({fsBold});
  BitBtn39 = Boton(GroupBox1, "BitBtn39", 670, kFila2 - 2, 110, "Individual");

  Label198 = Etiqueta(GroupBox1, "Label198", 830, kFila1 + 4, "Caudal litros/día finales");
  EditConsumoCTEACS3 = Edit(GroupBox1, "EditConsumoCTEACS3", 1000, kFila1, 90, "0");
  Label197 = Etiqueta(GroupBox1, "Label197", 830, kFila1 + 30, "(utilizado por el programa)");

  PanelT35 = Crear<TPanel>(GroupBox1, "PanelT35", 8, kFila1 - 6, 460, 34);
  PanelT35->SetBevelOuter(bvNone);
  PanelT35->Hide();
  Label379 = Etiqueta(PanelT35, "Label379", 4, 10, "Criterio de demanda");
  CBCriterioACS = Crear<TComboBox>(PanelT35, "CBCriterioACS", 150, 6, 300, 21);
  CBCriterioACS->Items->Assign(resultados::CriteriosACS());
  CBCriterioACS->SetDropDownCount(21);
}

void TDefEdificio::EnlazarPaginaGlobal() {
  TSGlobales->OnShow = Metodo(this, &TDefEdificio::TSGlobalesShow);
  CBUso->OnChange = Metodo(this, &TDefEdificio::CBUsoChange);
  CBSobreRasante->OnChange = Metodo(this, &TDefEdificio::CBSobreRasanteChange);
  CBBajoRasante->OnChange = Metodo(this, &TDefEdificio::CBBajoRasanteChange);
  RGClaseHigro->OnClick = Metodo(this, &TDefEdificio::RGClaseHigroClick);
  // Entering these edits commits as leaving them does.
  for (TWinControl* c : std::initializer_list<TWinControl*>{ESAcond, ENVBloque, EditFcentra2, Edit1}) {
    c->OnEnter = Metodo(this, &TDefEdificio::ESAcondExit);
    c->OnExit = Metodo(this, &TDefEdificio::ESAcondExit);
  }
  for (TWinControl* c : std::initializer_list<TWinControl*>{EVAcond, EditNper2}) {
    c->OnEnter = Metodo(this, &TDefEdificio::EVAcondExit);
    c->OnExit = Metodo(this, &TDefEdificio::EVAcondExit);
  }
  CBTipologia->OnChange = Metodo(this, &TDefEdificio::CBTipologiaChange);
  for (const ControlesTipologia& t : tipologias_)
    for (TEdit* e : {t.viviendas, t.dormitorios, t.estar, t.banos, t.personas}) {
      e->OnChange = Metodo(this, &TDefEdificio::ENViviendasChange);
      e->OnExit = Metodo(this, &TDefEdificio::ENViviendasExit);
    }
  BBAceptarRenov->OnClick = Metodo(this, &TDefEdificio::BBAceptarRenovClick);
  Enrenov->OnClick = Metodo(this, &TDefEdificio::EnrenovClick);
  Enrenov->OnEnter = Metodo(this, &TDefEdificio::EnrenovExit);
  Enrenov->OnExit = Metodo(this, &TDefEdificio::EnrenovExit);
  Enrenov->OnChange = Metodo(this, &TDefEdificio::EnrenovChange);
  BBConsumoACS->OnClick = Metodo(this, &TDefEdificio::BBConsumoACSClick);
  BitBtn39->OnClick = Metodo(this, &TDefEdificio::BitBtn39Click);
  EditConsumoCTEACS3->OnExit = Metodo(this, &TDefEdificio::EditConsumoCTEACS3Exit);
  CBCriterioACS->OnChange = Metodo(this, &TDefEdificio::CBCriterioACSChange);
  CBCriterioACS->OnExit = Metodo(this, &TDefEdificio::CBCriterioACSExit);
  CBActividad->OnChange = Metodo(this, &TDefEdificio::CBActividadChange);
  ENpT_m2->OnExit = Metodo(this, &TDefEdificio::ENpT_m2Exit);
  EQS_P->OnExit = [this](TObject*) { CargaOcupacionExit(EQS_P, &DatosGenerales::QOCUPSSimple); };
  EQL_P->OnExit = [this](TObject*) { CargaOcupacionExit(EQL_P, &DatosGenerales::QOCUPLSimple); };
  BitBtn64->OnClick = Metodo(this, &TDefEdificio::BitBtn64Click);
  BitBtn65->OnClick = Metodo(this, &TDefEdificio::BitBtn65Click);
  BitBtn66->OnClick = Metodo(this, &TDefEdificio::BitBtn66Click);
  // Help.
  BitBtn1->OnClick = Metodo(this, &TDefEdificio::BitBtn1Click);
  BitBtn5->OnClick = Metodo(this, &TDefEdificio::BitBtn5Click);
  BitBtn7->OnClick = Metodo(this, &TDefEdificio::BitBtn7Click);
  BitBtn48->OnClick = Metodo(this, &TDefEdificio::BitBtn48Click);
  BitBtn59->OnClick = Metodo(this, &TDefEdificio::BitBtn59Click);
  BitBtn60->OnClick = Metodo(this, &TDefEdificio::BitBtn60Click);
  BitBtn67->OnClick = Metodo(this, &TDefEdificio::BitBtn67Click);
}

// ---------------------------------------------------------------------------
// Display
// ---------------------------------------------------------------------------

void TDefEdificio::RefrescarGlobal() { RellenarPagina(TabSheet1); }

void TDefEdificio::TSGlobalesShow(TObject*) {
  // "Global" always opens on its general sub-page, which fills as it shows.
  if (PageControl2->ActivePage() != TabSheet1) PageControl2->SetActivePage(TabSheet1);
}

void TDefEdificio::MostrarPanelesUso() {
  editor::Relleno relleno(principal_);
  Edificio& e = *principal_.Gestor->activo;
  const DatosGenerales d = e.GetDatosGenerales();
  const bool terciario = editor::UsoTerciario(d.PerfilUso);
  PResidencial->SetVisible(!terciario);
  PanelTerciario->SetVisible(terciario);
  for (TControl* c : std::initializer_list<TControl*>{Label53, EditNper2, Label77, EditFcentra2})
    c->SetVisible(!terciario);
  Label379->SetVisible(terciario);
  CBCriterioACS->SetVisible(terciario);
  PanelT35->SetVisible(terciario);
  TabSheetIlu->SetTabVisible(terciario);
  if (terciario) {
    CBActividad->SetItemIndex(editor::ItemDeTexto(editor::Actividades(), d.Actividad, 0));
    CBCriterioACS->SetItemIndex(editor::ItemDeTexto(resultados::CriteriosACS(), d.CriterioACS, 0));
    MostrarNumero(ENpT_m2, d.Nm2_p, 2);
    MostrarDemandaACS();
    // The loads of the building's own record (its activity, or the values
    // per person it keeps), never of what the edits held before.
    GuardarCargasOcupacion(false);
    const DatosGenerales n = e.GetDatosGenerales();
    MostrarNumero(EQS_P, n.QOCUPSSimple, 2);
    MostrarNumero(EQL_P, n.QOCUPLSimple, 2);
    MostrarCaudalesIDA();
    MostrarNumero(Enrenov, e.GetVentilacion().nrenovventilacion, 2);
    Label374->SetCaption(editor::TextoCaudalDiseno(basicas::CaudalDiseno(e)));
  } else {
    Label201->SetCaption(editor::TextoCaudalDiseno(basicas::CaudalDiseno(e)));
  }
  MostrarDatosGlobales();
}

void TDefEdificio::MostrarDatosGlobales() {
  editor::Relleno relleno(principal_);
  Edificio& e = *principal_.Gestor->activo;
  const DatosGenerales d = e.GetDatosGenerales();
  const Ventilacion v = e.GetVentilacion();
  const Construccion c = e.GetConstruccion();
  const Recinto& zona = *e.GetRecinto(0);
  const int uso = d.PerfilUso;

  // A stored value outside a list shows no item and stays stored.
  CBSobreRasante->SetItemIndex(editor::ItemDeIndice(c.NPlantasSobreRasante, CBSobreRasante->Items->Count()));
  CBBajoRasante->SetItemIndex(editor::ItemDeIndice(c.NPlantasBajoRasante, CBBajoRasante->Items->Count()));
  RGClaseHigro->SetItemIndex(editor::ItemDeIndice(c.Clase_de_higrometria, RGClaseHigro->Items->Count()));
  MostrarNumero(EVAcond, zona.Volumen_total_m3, 1);
  MostrarNumero(ESAcond, zona.Suelo_habitable_m2, 1);
  // A figure typed and waiting for its pair stays on view when the page is
  // filled again for its building; a fill for another starts afresh.
  if (parEnEspera_.edificio == &e) {
    for (const auto& [edit, texto] : parEnEspera_.textos) {
      edit->SetText(texto);
      numerosEscritos_[edit] = texto;
    }
  } else {
    parEnEspera_ = {};
    parTecleado_.clear();
    avisoPar_.reset();
    avisoParEdit_ = nullptr;
  }
  Label179->SetCaption(editor::NotaRenovaciones(d.ModoTrabajo));
  for (TControl* x : std::initializer_list<TControl*>{Label205, ENVBloque, BitBtn48}) x->Hide();

  const bool bloque = uso == 1;
  for (TControl* x : std::initializer_list<TControl*>{Label202, Label203, BitBtn39, totales, Label200, Edit1})
    x->SetVisible(bloque);
  BBConsumoACS->SetCaption(bloque ? "Centralizada" : "Aceptar");

  if (uso >= 0 && uso <= 2) {
    const bool unaVivienda = uso != 1;
    for (TControl* x : std::initializer_list<TControl*>{Label155, Label108, CBTipologia, ENViviendas, ENPersonasA})
      x->SetVisible(!unaVivienda);
    if (uso == 2)
      for (TControl* x : std::initializer_list<TControl*>{Label205, ENVBloque, BitBtn48}) x->Show();

    // The typologies as the page keeps them for the use. The room counts
    // of typologies out of use and without dwellings are read by nothing
    // (they get their reset values when the typology comes into use), so
    // they alone do not make the fill write the record.
    Ventilacion n = editor::TipologiasSegunUso(v, uso);
    if (editor::TipologiasDifierenEnCalculo(n, v))
      e.SetVentilacion(n);
    else
      n = v;
    CBTipologia->SetItemIndex(unaVivienda ? 0 : editor::ItemDeIndice(n.UltimaTipologia, Ventilacion::NumTipologias));
    for (std::size_t t = 0; t < tipologias_.size(); ++t) {
      if (t > 0 && n.UltimaTipologia < static_cast<int>(t)) continue;
      const ControlesTipologia& ct = tipologias_[t];
      MostrarNumero(ct.viviendas, n.N_viviendas[t], 0, true);
      MostrarNumero(ct.dormitorios, n.N_dormitorios_dobles[t], 0, true);
      MostrarNumero(ct.estar, n.N_salas_estar_comedor[t], 0, true);
      MostrarNumero(ct.banos, n.N_cuartos_de_banyo[t], 0, true);
    }
    MostrarNumero(Enrenov, n.nrenovventilacion, 2);
    LabelRenov->SetCaption(Fijo(CalcularRenovacionesHS3(), 2));
    if (n.UltimaTipologia >= 0 && n.UltimaTipologia < Ventilacion::NumTipologias)
      for (std::size_t t = 1; t < tipologias_.size(); ++t)
        tipologias_[t].caja->SetVisible(n.UltimaTipologia >= static_cast<int>(t));
  }

  MostrarNumero(ENVBloque, d.NVBloqueF, 0, true);
  MostrarBotonesImagenes();
  MostrarDemandaACS();
}

// ---------------------------------------------------------------------------
// Use, storeys, class, area and volume
// ---------------------------------------------------------------------------

void TDefEdificio::CBUsoChange(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  const int uso = CBUso->ItemIndex();
  if (uso < 0 || uso >= kNumUsos) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  d.PerfilUso = uso;
  e.SetDatosGenerales(d);
  basicas::AjustarTipologiasAlUso(e);
  RefrescarGlobal();
  principal_.RecargarClima();
}

bool TDefEdificio::GuardarParVolumenSuelo(const TObject* dejado) {
  Edificio& e = *principal_.Gestor->activo;
  Recinto& zona = *e.GetRecinto(0);
  const float volumenGuardado = zona.Volumen_total_m3, sueloGuardado = zona.Suelo_habitable_m2;
  // The stored figures are the shown ones (one decimal, five digits).
  // A zone without volume or floor is not a building: 0 is refused.
  float volumen = volumenGuardado, suelo = sueloGuardado;
  // Which of them took a new text now (an edit entered reads none).
  const bool volumenLeido =
      GuardarNumero(EVAcond, volumen, "Volumen", 1, editor::GuardaNumero::Mostrado, entrada::Magnitud::Positiva);
  const bool sueloLeido =
      GuardarNumero(ESAcond, suelo, "Area", 1, editor::GuardaNumero::Mostrado, entrada::Magnitud::Positiva);
  // What each edit shows: a figure read there (now, or kept on view beside
  // its pair), or the stored one, finer than its text.
  const auto mostrado = [](const TEdit* edit, float guardado) {
    if (edit->Text() == editor::TextoNumero(guardado, 1)) return guardado;
    return static_cast<float>(rtl::ParseNumber(edit->Text()).value_or(guardado));
  };
  volumen = mostrado(EVAcond, volumenGuardado);
  suelo = mostrado(ESAcond, sueloGuardado);
  const bool volumenNuevo = volumen != volumenGuardado, sueloNuevo = suelo != sueloGuardado;
  // Named by the caption beside each edit, also when "Global" has just been left.
  const auto rotulo = [this](const TEdit* edit) { return (edit == EVAcond ? Label41 : Label19)->Caption(); };
  const auto* este = dynamic_cast<const TEdit*>(dejado);
  if (este != EVAcond && este != ESAcond) este = nullptr;
  const bool esteLeido = este != nullptr && (este == EVAcond ? volumenLeido : sueloLeido);
  if (esteLeido) parTecleado_.insert(este);

  // A pair the run would refuse with the rest of the building (a volume its
  // floor cannot have, a floor its roofs pass, a shop window's lighting no
  // floor that small has) is not stored. The lighting load of a certified
  // tertiary building follows its floor.
  const DatosGenerales d = e.GetDatosGenerales();
  const auto luz = [&](float s) {
    return rangos::CargaSigueALaInstalada(d) && s != sueloGuardado
               ? editor::MotivoIluminacionMaxima(d.EPotIluMax, d.Qescaparates, s)
               : std::string();
  };
  const auto hallazgo = [&](float v, float s) -> std::optional<std::string> {
    const auto f = editor::LoQueNoTomaElCalculo(
        e,
        [&] {
          zona.Volumen_total_m3 = v;
          zona.Suelo_habitable_m2 = s;
        },
        [&] {
          zona.Volumen_total_m3 = volumenGuardado;
          zona.Suelo_habitable_m2 = sueloGuardado;
        });
    if (f) return f->motivo;
    if (const std::string l = luz(s); !l.empty()) return l;
    return std::nullopt;
  };
  const auto nuevo = [&](const TEdit* x) { return x == EVAcond ? volumenNuevo : sueloNuevo; };
  const auto otro = [&](const TEdit* x) -> const TEdit* { return x == EVAcond ? ESAcond : EVAcond; };
  if (const std::optional<std::string> motivo = (volumenNuevo || sueloNuevo) ? hallazgo(volumen, suelo) : std::nullopt) {
    // The figure just typed, or the one on view that is not stored.
    const TEdit* tecleado = este != nullptr && nuevo(este)    ? este
                            : volumenNuevo != sueloNuevo ? (volumenNuevo ? EVAcond : ESAcond)
                                                         : nullptr;
    // Where the pair's own tie (the mean height) stands in the way: the
    // value of `cambiado` nearest the one on view that its edit takes and
    // the tie passes, with the other figure on view. Whether it makes a
    // building with the rest of it; if not, why.
    const std::string altura = rangos::MotivoAltura(volumen, suelo);
    std::string porQueNo;
    const auto seArregla = [&](const TEdit* cambiado) {
      const bool esVolumen = cambiado == EVAcond;
      const std::optional<double> par =
          esVolumen ? rangos::ValorDelPar("Volumen_total_m3", rangos::VolumenesParaSuelo(suelo), volumen, 1, true)
                    : rangos::ValorDelPar("Suelo_habitable_m2", rangos::SuelosParaVolumen(volumen), suelo, 1, true);
      if (!par) return false;
      const float valor = static_cast<float>(*par);
      const std::optional<std::string> con = esVolumen ? hallazgo(valor, suelo) : hallazgo(volumen, valor);
      if (!con) return true;
      porQueNo = "; ninguna cifra de «" + rotulo(cambiado) + "» lo arregla: con " +
                 creible::Texto(valor, 1) + (esVolumen ? " m³, " : " m², ") + *con;
      return false;
    };
    // Before the page's own store the figure typed waits for the other
    // (named where both were typed); nothing typed, the pair on view waits
    // while either figure would mend it.
    if (!altura.empty() && dejado != nullptr) {
      if (tecleado != nullptr && seArregla(otro(tecleado))) {
        if (esteLeido && este == tecleado && parTecleado_.count(otro(tecleado)) > 0)
          rtl::host().Mensaje("«" + rotulo(tecleado) + "» y «" + rotulo(otro(tecleado)) +
                                  "»: " + altura + "; se toma tal cual, pero no se guarda hasta que se corrija uno de los dos",
                              "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
        return false;
      }
      if (tecleado == nullptr && (seArregla(EVAcond) || seArregla(ESAcond))) return false;
    }
    // Refused: the figure typed (with none, every one not stored) shows the
    // stored one again, said in one box; the other, kept on view, waits as
    // before.
    std::vector<TEdit*> vuelven;
    for (TEdit* edit : {EVAcond, ESAcond})
      if (tecleado == edit || (tecleado == nullptr && nuevo(edit))) vuelven.push_back(edit);
    std::string campos, anteriores;
    for (TEdit* edit : vuelven) {
      const bool esVolumen = edit == EVAcond;
      const float guardado = esVolumen ? volumenGuardado : sueloGuardado;
      campos += (campos.empty() ? "" : "» y «") + rotulo(edit);
      anteriores += (anteriores.empty() ? "" : " y ") + editor::TextoNumero(guardado, 1) + (esVolumen ? " m³" : " m²");
      MostrarNumero(edit, guardado, 1);
      parTecleado_.erase(edit);
      (esVolumen ? volumen : suelo) = guardado;
    }
    editor::DecirNoLoToma(campos, *motivo + porQueNo, anteriores);
    // What stays on view is stored where it now makes a building.
    if ((volumen != volumenGuardado || suelo != sueloGuardado) && hallazgo(volumen, suelo)) return false;
  }
  // A mean height outside the usual one (a hall, an attic), or a floor
  // smaller than its slab or its flat roof, is taken, said once, of the
  // pair as it then stands: a figure typed while the other was not waits
  // for that one (or for "Global" to be left) to be said, against the
  // building as it stood before the first.
  const bool pendiente = avisoPar_.has_value();
  editor::AvisoPocoHabitual aviso = pendiente ? std::move(*avisoPar_) : editor::AvisoPocoHabitual(e);
  avisoPar_.reset();
  const bool volumenCambiado = volumen != volumenGuardado;
  if (volumenCambiado) editor::CambiarEnSitio(e, zona, &Recinto::Volumen_total_m3, volumen);
  const bool sueloCambiado =
      suelo != sueloGuardado && editor::CambiarEnSitio(e, zona, &Recinto::Suelo_habitable_m2, suelo);
  if (sueloCambiado) SeguirSueloHabitable(e, sueloGuardado);
  if (volumenCambiado || sueloCambiado) {
    // Only the pair's own word (the mean height) waits for the other figure.
    const std::optional<rangos::FueraDeRango> palabra = aviso.Nuevo(e);
    if (esteLeido && parTecleado_.count(otro(este)) == 0 && palabra &&
        palabra->motivo == rangos::AlturaPocoHabitual(zona.Volumen_total_m3, zona.Suelo_habitable_m2)) {
      avisoPar_.emplace(std::move(aviso));
      avisoParEdit_ = este;
      return volumenCambiado;
    }
    const TEdit* dicho = este != nullptr ? este : sueloCambiado && !volumenCambiado ? ESAcond : EVAcond;
    aviso.Tomado(e, rotulo(dicho));
  } else if (pendiente) {
    // Either figure left as it was keeps the word on its way; "Global" left says it.
    if (este != nullptr) {
      avisoPar_.emplace(std::move(aviso));
      return volumenCambiado;
    }
    aviso.Tomado(e, rotulo(avisoParEdit_ != nullptr ? avisoParEdit_ : EVAcond));
  }
  avisoParEdit_ = nullptr;
  return volumenCambiado;
}

bool TDefEdificio::GuardarVolumenSuperficie(const TObject* dejado) {
  const bool volumenCambiado = GuardarParVolumenSuelo(dejado);
  Edificio& e = *principal_.Gestor->activo;
  // What is left on view and not stored waits for its pair.
  parEnEspera_ = {};
  const Recinto& zona = *e.GetRecinto(0);
  for (TEdit* edit : {EVAcond, ESAcond})
    if (edit->Text() !=
        editor::TextoNumero(edit == EVAcond ? zona.Volumen_total_m3 : zona.Suelo_habitable_m2, 1)) {
      parEnEspera_.edificio = &e;
      parEnEspera_.textos[edit] = edit->Text();
    }
  DatosGenerales d = e.GetDatosGenerales();
  int viviendas = static_cast<int>(d.NVBloqueF);
  if (GuardarNumero(ENVBloque, viviendas, "Entero1")) {
    d.NVBloqueF = static_cast<float>(viviendas);
    e.SetDatosGenerales(d);
  }
  return volumenCambiado;
}

void TDefEdificio::ResolverParGlobal() {
  if (PuedeGuardar(TabSheet1)) GuardarVolumenSuperficie();
}

void TDefEdificio::ESAcondExit(TObject* Sender) {
  if (!PuedeGuardar(TabSheet1)) return;
  GuardarVolumenSuperficie(Sender);
  Edificio& e = *principal_.Gestor->activo;
  const float suelo = e.GetRecinto(0)->Suelo_habitable_m2;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial* sistema = e.GetSistemaResidencial(s);
    if (sistema->NumInstalaciones() == 0) continue;
    const editor::AreasServidas a =
        editor::AreasQueSiguenAlSuelo(sistema->GetInstalaciones(0)->Seleccion, sistema->GetTipoSistema());
    if (a.acs) sistema->SetSupACS(suelo);
    if (a.calefaccion) sistema->SetSupCalefaccion(suelo);
    if (a.refrigeracion) sistema->SetSupRefrigeracion(suelo);
  }
}

void TDefEdificio::EVAcondExit(TObject* Sender) {
  if (!PuedeGuardar(TabSheet1)) return;
  const bool volumenCambiado = GuardarVolumenSuperficie(Sender);
  LabelRenov->SetCaption(Fijo(CalcularRenovacionesHS3(), 2));
  MostrarCaudalesIDA();
  // The design flow follows a new volume; a refused or unchanged one leaves it alone.
  if (!volumenCambiado) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  const float caudal = e.GetVentilacion().nrenovventilacion * e.GetRecinto(0)->Volumen_total_m3;
  d.Ventilacion = ComoEnFichero(&DatosGenerales::Ventilacion, caudal);
  e.SetDatosGenerales(d);
  Label374->SetCaption(editor::TextoCaudalDiseno(basicas::CaudalDiseno(e)));
  Label201->SetCaption(Label374->Caption());
}

void TDefEdificio::GuardarItemConstruccion(int item, int Construccion::*campo) {
  // A list showing no item (a stored value outside it) stores nothing.
  if (!PuedeGuardar(TabSheet1) || item < 0) return;
  Edificio& e = *principal_.Gestor->activo;
  Construccion c = e.GetConstruccion();
  c.*campo = item;
  e.SetConstruccion(c);
}

void TDefEdificio::CBSobreRasanteChange(TObject*) {
  GuardarItemConstruccion(CBSobreRasante->ItemIndex(), &Construccion::NPlantasSobreRasante);
}

void TDefEdificio::CBBajoRasanteChange(TObject*) {
  GuardarItemConstruccion(CBBajoRasante->ItemIndex(), &Construccion::NPlantasBajoRasante);
}

void TDefEdificio::RGClaseHigroClick(TObject*) {
  GuardarItemConstruccion(RGClaseHigro->ItemIndex(), &Construccion::Clase_de_higrometria);
}

// ---------------------------------------------------------------------------
// Typologies
// ---------------------------------------------------------------------------

void TDefEdificio::RecalcularTipologias() {
  // A preview while the user types: the HS3 air changes of the counts as
  // typed, computed on a copy; the counts are stored when the edit is left.
  // A text that is not yet a count keeps the stored count.
  Edificio& e = *principal_.Gestor->activo;
  const DatosGenerales d = e.GetDatosGenerales();
  Ventilacion v = e.GetVentilacion();
  for (std::size_t t = 0; t < tipologias_.size(); ++t) {
    if (t > 0 && v.UltimaTipologia < static_cast<int>(t)) continue;
    const ControlesTipologia& ct = tipologias_[t];
    int* campos[4] = {&v.N_viviendas[t], &v.N_dormitorios_dobles[t], &v.N_salas_estar_comedor[t],
                      &v.N_cuartos_de_banyo[t]};
    TEdit* edits[4] = {ct.viviendas, ct.dormitorios, ct.estar, ct.banos};
    for (int i = 0; i < 4; ++i) {
      const std::optional<float> n = entrada::LeerTecleado(edits[i]->Text());
      if (n && *n >= 0.0f && *n <= 1.0e9f) *campos[i] = static_cast<int>(*n);
    }
  }
  const std::string hs3 =
      Fijo(editor::RenovacionesHS3(v, d.PerfilUso, e.GetRecinto(0)->Volumen_total_m3), 2);
  LabelRenov->SetCaption(hs3);
  // Simplified mode: the HS3 value is the design value (stored with the page).
  if (d.Modo_Vision == "Simplificado") Enrenov->SetText(hs3);
}

void TDefEdificio::GuardarTipologias() {
  Edificio& e = *principal_.Gestor->activo;
  Ventilacion v = e.GetVentilacion();
  for (std::size_t t = 0; t < tipologias_.size(); ++t) {
    if (t > 0 && v.UltimaTipologia < static_cast<int>(t)) continue;
    const ControlesTipologia& ct = tipologias_[t];
    int* campos[4] = {&v.N_viviendas[t], &v.N_dormitorios_dobles[t], &v.N_salas_estar_comedor[t],
                      &v.N_cuartos_de_banyo[t]};
    TEdit* edits[4] = {ct.viviendas, ct.dormitorios, ct.estar, ct.banos};
    for (int i = 0; i < 4; ++i) {
      const int antes = *campos[i];
      if (!GuardarNumero(edits[i], *campos[i], rangos::ClaveDeHoja(kHojasTipologia[i]))) continue;
      // Dwellings no building has, all types together, keep the old count.
      if (const std::string m = rangos::MotivoViviendas(v); i == 0 && !m.empty()) {
        editor::DecirNoLoToma(rotulos::RotuloDe(edits[i]), m, std::to_string(antes));
        *campos[i] = antes;
        MostrarNumero(edits[i], antes, 0, true);
      }
    }
  }
  e.SetVentilacion(v);
  // The HS3 value and the hot water follow the stored counts.
  RefrescarGlobal();
}

void TDefEdificio::CBTipologiaChange(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  const int indice = CBTipologia->ItemIndex();
  if (indice < 0 || indice >= Ventilacion::NumTipologias) return;
  Edificio& e = *principal_.Gestor->activo;
  const Ventilacion v = editor::CambiarNumeroTipologias(e.GetVentilacion(), indice);
  // A type brought into use with its dwelling past the block's highest count.
  if (const std::string m = rangos::MotivoViviendas(v); !m.empty()) {
    const int antes = e.GetVentilacion().UltimaTipologia;
    editor::DecirNoLoToma(rotulos::RotuloDe(CBTipologia), m, std::to_string(antes + 1));
    editor::Relleno relleno(principal_);
    CBTipologia->SetItemIndex(antes);
    return;
  }
  e.SetVentilacion(v);
  RefrescarGlobal();
}

void TDefEdificio::ENViviendasChange(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  try {
    RecalcularTipologias();
  } catch (...) {
    LabelRenov->SetCaption("-");
  }
}

void TDefEdificio::ENViviendasExit(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  GuardarTipologias();
}

// ---------------------------------------------------------------------------
// Air changes
// ---------------------------------------------------------------------------

float TDefEdificio::CalcularRenovacionesHS3() const {
  const Edificio& e = *principal_.Gestor->activo;
  return editor::RenovacionesHS3(e.GetVentilacion(), e.GetDatosGenerales().PerfilUso,
                                 e.GetRecinto(0)->Volumen_total_m3);
}

void TDefEdificio::BBAceptarRenovClick(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  Edificio& e = *principal_.Gestor->activo;
  Ventilacion v = e.GetVentilacion();
  LabelRenov->SetCaption(Fijo(CalcularRenovacionesHS3(), 2));
  MostrarNumero(Enrenov, FunBas->ValidarDato(LabelRenov->Caption(), "Renov"), 2);
  // The two-decimal value shown is the one stored.
  v.nrenovventilacion = FunBas->TextoANumero(Enrenov->Text());
  v.Calcular_Renov_h_segun_HS3 = "Si";
  e.SetVentilacion(v);
  // The design flow follows the air changes, as when they are typed.
  DatosGenerales d = e.GetDatosGenerales();
  d.Ventilacion = ComoEnFichero(&DatosGenerales::Ventilacion, basicas::CaudalDiseno(e));
  e.SetDatosGenerales(d);
  Label374->SetCaption(editor::TextoCaudalDiseno(basicas::CaudalDiseno(e)));
  Label201->SetCaption(Label374->Caption());
}

void TDefEdificio::EnrenovClick(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  Edificio& e = *principal_.Gestor->activo;
  Ventilacion v = e.GetVentilacion();
  v.Calcular_Renov_h_segun_HS3 = "No";
  e.SetVentilacion(v);
}

void TDefEdificio::EnrenovExit(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  Edificio& e = *principal_.Gestor->activo;
  Ventilacion v = e.GetVentilacion();
  // A refused or unchanged entry leaves the air changes and the design flow alone.
  if (!GuardarNumero(Enrenov, v.nrenovventilacion, "Renov", 2, editor::GuardaNumero::Mostrado)) return;
  e.SetVentilacion(v);
  DatosGenerales d = e.GetDatosGenerales();
  d.Ventilacion = ComoEnFichero(&DatosGenerales::Ventilacion, v.nrenovventilacion * e.GetRecinto(0)->Volumen_total_m3);
  e.SetDatosGenerales(d);
  Label374->SetCaption(editor::TextoCaudalDiseno(basicas::CaudalDiseno(e)));
  Label201->SetCaption(Label374->Caption());
}

void TDefEdificio::EnrenovChange(TObject*) {
  if (!PuedeGuardar(TabSheet1) || Enrenov->Text().empty()) return;
  // A preview only: the value is read and stored when the edit is left.
  const std::optional<float> renovaciones = entrada::LeerTecleado(Enrenov->Text());
  if (!renovaciones || *renovaciones < 0.0f) return;
  Edificio& e = *principal_.Gestor->activo;
  Label201->SetCaption(editor::TextoCaudalDiseno(*renovaciones * e.GetRecinto(0)->Volumen_total_m3));
}

void TDefEdificio::GuardarRenovaciones() {
  Edificio& e = *principal_.Gestor->activo;
  Ventilacion v = e.GetVentilacion();
  if (GuardarNumero(Enrenov, v.nrenovventilacion, "Renov", 2, editor::GuardaNumero::Mostrado)) e.SetVentilacion(v);
}

// ---------------------------------------------------------------------------
// Hot water
// ---------------------------------------------------------------------------

void TDefEdificio::MostrarDemandaACS() {
  editor::Relleno relleno(principal_);
  Edificio& e = *principal_.Gestor->activo;
  const DatosGenerales d = e.GetDatosGenerales();
  const calculo* c = e.GetCalculo();
  // Without the calculation engine there is nothing to compute with.
  auto cifra = [c](auto calcular, int decimales) { return c ? Fijo(calcular(*c), decimales) : std::string("-"); };
  LabelConsumoACS->SetCaption(cifra([](const calculo& k) { return k.DemandaACSDiaria(); }, 0));
  MostrarConsumoFinal();
  if (editor::UsoTerciario(d.PerfilUso)) return;
  EditNper2->SetText(cifra([](const calculo& k) { return k.OcupantesPorTipo("Total"); }, 1));
  EditFcentra2->SetText(cifra([](const calculo& k) { return k.FactorCentralizacion(); }, 2));
  if (d.PerfilUso != 1) return;
  static constexpr const char* kTipos[6] = {"TipoA", "TipoB", "TipoC", "TipoD", "TipoE", "TipoF"};
  for (std::size_t t = 0; t < tipologias_.size(); ++t)
    tipologias_[t].personas->SetText(cifra([t](const calculo& k) { return k.OcupantesPorTipo(kTipos[t]); }, 1));
  Label203->SetCaption(cifra([](const calculo& k) { return k.OcupantesPorTipo("Total") * 28.0f; }, 0));
}

// The figure the program uses: the final one set, else the demand computed
// for the building as it stands, which it follows until a figure is set.
void TDefEdificio::MostrarConsumoFinal() {
  MostrarNumero(EditConsumoCTEACS3, resultados::LitrosACSDiaUsados(*principal_.Gestor->activo), 0);
}

void TDefEdificio::BBConsumoACSClick(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  d.DemandaDiariaAcs = FunBas->TextoANumero(LabelConsumoACS->Caption());
  MostrarNumero(EditConsumoCTEACS3, d.DemandaDiariaAcs, 0);
  e.SetDatosGenerales(d);
}

void TDefEdificio::BitBtn39Click(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  d.DemandaDiariaAcs = FunBas->TextoANumero(Label203->Caption());
  {
    editor::Relleno relleno(principal_);
    EditConsumoCTEACS3->SetText(Label203->Caption());
  }
  numerosEscritos_[EditConsumoCTEACS3] = Label203->Caption();
  e.SetDatosGenerales(d);
}

void TDefEdificio::EditConsumoCTEACS3Exit(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  // Whole litres, as the edit shows them: what is shown is what is stored,
  // within the field's one range, which the box states for letters and for
  // numbers past it alike.
  const float anterior = d.DemandaDiariaAcs;
  const rangos::Rango& r = rangos::CampoDe(&DatosGenerales::DemandaDiariaAcs)->rango;
  // Without a figure of its own the edit shows the computed demand: the box
  // names what the edit shows again.
  const float mostrado =
      anterior > 0.0f ? anterior : entrada::LeerTecleado(numerosEscritos_[EditConsumoCTEACS3]).value_or(0.0f);
  bool tomado = false;
  {
    const entrada::CampoEnCurso campo = rotulos::CampoDe(EditConsumoCTEACS3);
    // Whole litres; a fraction the edit would write as the 0 of no figure
    // (0,47) is no figure to take: refused as no whole number.
    const std::optional<float> leido = entrada::LeerTecleado(EditConsumoCTEACS3->Text());
    const bool aCero = leido && *leido != 0.0f && rtl::ComoSeMuestra(*leido, 0) == 0.0f;
    tomado = entrada::ValidarEntradaEntre(EditConsumoCTEACS3->Text(), r.minimo, r.maximo, mostrado,
                                          entrada::Escritura{0, 5, aCero}, false, r.unidad)
                 .has_value();
  }
  if (!tomado) {
    if (anterior > 0.0f)
      MostrarNumero(EditConsumoCTEACS3, anterior, 0);
    else
      MostrarConsumoFinal();
    return;
  }
  if (GuardarNumero(EditConsumoCTEACS3, d.DemandaDiariaAcs, "Cualquiera", 0, editor::GuardaNumero::Mostrado))
    e.SetDatosGenerales(d);
  // 0 sets no figure: the computed demand is used and shown again, also when
  // no figure was set before.
  if (!(e.GetDatosGenerales().DemandaDiariaAcs > 0.0f)) MostrarConsumoFinal();
}

void TDefEdificio::CBCriterioACSChange(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  if (!rangos::MotivoOpcion(*rangos::OpcionDeHoja("CriterioACS"), CBCriterioACS->Text()).empty()) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  d.CriterioACS = CBCriterioACS->Text();
  e.SetDatosGenerales(d);
  MostrarDemandaACS();
}

void TDefEdificio::CBCriterioACSExit(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  const rangos::Opcion& o = *rangos::OpcionDeHoja("CriterioACS");
  const std::string motivo = rangos::MotivoOpcion(o, CBCriterioACS->Text());
  if (motivo.empty()) return;
  const std::string guardado = principal_.Gestor->activo->GetDatosGenerales().CriterioACS;
  rtl::host().Mensaje(
      "«" + std::string(o.rotulo) + "»: " + motivo + "; se mantiene " + creible::Entre(guardado) + ".",
      "Valor incorrecto", rtl::Botones::Ok);
  editor::Relleno relleno(principal_);
  CBCriterioACS->SetItemIndex(editor::ItemDeTexto(resultados::CriteriosACS(), guardado, 0));
}

// ---------------------------------------------------------------------------
// Activity and occupancy loads
// ---------------------------------------------------------------------------

float TDefEdificio::CalorPorActividad(const std::string& actividad, bool sensible, bool deEdits) {
  TEdit* edit = sensible ? EQS_P : EQL_P;
  const std::optional<float> tabla =
      sensible ? editor::CalorSensibleDeActividad(actividad) : editor::CalorLatenteDeActividad(actividad);
  edit->SetReadOnly(tabla.has_value());
  edit->SetColor(tabla ? clSilver : clWhite);
  if (tabla) return *tabla;
  const DatosGenerales d = principal_.Gestor->activo->GetDatosGenerales();
  const float guardado = sensible ? d.QOCUPSSimple : d.QOCUPLSimple;
  // The user's values: what was typed, or the record's while the edit
  // shows what the page wrote.
  if (!deEdits || numerosEscritos_[edit] == edit->Text()) return guardado;
  return FunBas->ValidarDato(edit->Text(), "Cualquiera");
}

float TDefEdificio::CalorSensiblePorActividad(const std::string& actividad) {
  return CalorPorActividad(actividad, true, true);
}

float TDefEdificio::CalorLatentePorActividad(const std::string& actividad) {
  return CalorPorActividad(actividad, false, true);
}

void TDefEdificio::GuardarCargasOcupacion(bool deEdits) {
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  // Latent first: with a user activity its message comes first.
  d.QOCUPLSimple = CalorPorActividad(d.Actividad, false, deEdits);
  d.QOCUPSSimple = CalorPorActividad(d.Actividad, true, deEdits);
  editor::DerivarCargasOcupacion(d);
  e.SetDatosGenerales(d);
}

void TDefEdificio::CBActividadChange(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  // An activity no building on this floor per person holds keeps the old one.
  const std::string actividad = CBActividad->Text();
  if (OcupacionNoCabe(rotulos::RotuloDe(CBActividad),
                      editor::CalorSensibleDeActividad(actividad).value_or(d.QOCUPSSimple),
                      editor::CalorLatenteDeActividad(actividad).value_or(d.QOCUPLSimple), d.Nm2_p,
                      "«" + d.Actividad + "»", d)) {
    editor::Relleno relleno(principal_);
    const int item = editor::ItemDeTexto(editor::Actividades(), d.Actividad, -1);
    if (item >= 0)
      CBActividad->SetItemIndex(item);
    else
      CBActividad->SetText(d.Actividad);
    return;
  }
  d.Actividad = actividad;
  e.SetDatosGenerales(d);
  GuardarCargasOcupacion();
  const DatosGenerales n = e.GetDatosGenerales();
  MostrarNumero(EQS_P, n.QOCUPSSimple, 2);
  MostrarNumero(EQL_P, n.QOCUPLSimple, 2);
}

std::optional<float> TDefEdificio::PorPersonaTecleado(TEdit* edit, float guardado, bool sinCero, float maximo,
                                                     const char* descripcion, const char* unidad) {
  const std::string texto = edit->Text();
  if (numerosEscritos_[edit] == texto) return std::nullopt;
  const std::optional<float> leido = entrada::LeerTecleado(texto);
  // A number past any float (40 digits) is a number, too large.
  const bool numero = entrada::EsNumeroTecleado(texto);
  // Checked as the edit shows it: 0,0001 m2 is 0,00.
  const float v = leido ? rtl::ComoSeMuestra(*leido, 2) + 0.0f : 0.0f;
  const char* titulo = !numero                           ? "Se espera un nº real y no una letra"
                       : !leido || v > maximo            ? "Se espera un menor o igual al máximo"
                       : v < 0.0f || (sinCero && v == 0.0f) ? "Se espera un mayor o igual al mínimo"
                                                         : nullptr;
  if (titulo != nullptr) {
    const std::string limite = creible::TextoExacto(maximo);
    const entrada::CampoEnCurso campo = rotulos::CampoDe(edit);
    rtl::host().Mensaje(entrada::SinBlancosSueltos(
                            entrada::NombreCampo(descripcion) +
                            (sinCero ? ", debe ser mayor que 0 y menor o igual que " + limite + unidad
                                     : ", debe estar entre 0" + std::string(unidad) + " y " + limite + unidad) +
                            ", se toma un valor de: " + creible::Texto(guardado, 2) + unidad),
                        titulo, rtl::Botones::Ok);
    MostrarNumero(edit, guardado, 2);
    return std::nullopt;
  }
  MostrarNumero(edit, v, 2);
  // The shown value typed again keeps the stored one.
  if (v == rtl::ComoSeMuestra(guardado, 2)) return std::nullopt;
  return v;
}

void TDefEdificio::ENpT_m2Exit(TObject*) {
  if (!PuedeGuardar(TabSheet1)) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  const std::optional<float> v =
      PorPersonaTecleado(ENpT_m2, d.Nm2_p, true, rangos::CampoDe(&DatosGenerales::Nm2_p)->rango.maximo,
                         "La superficie por persona", " m2/persona");
  if (!v) return;
  const float m2 = ComoEnFichero(&DatosGenerales::Nm2_p, *v);
  if (OcupacionNoCabe(rotulos::RotuloDe(ENpT_m2), d.QOCUPSSimple, d.QOCUPLSimple, m2,
                      creible::Texto(d.Nm2_p) + " m2/persona", d)) {
    MostrarNumero(ENpT_m2, d.Nm2_p, 2);
    return;
  }
  d.Nm2_p = m2;
  e.SetDatosGenerales(d);
  GuardarCargasOcupacion();
  MostrarDemandaACS();
  MostrarCaudalesIDA();
}

void TDefEdificio::CargaOcupacionExit(TEdit* edit, float DatosGenerales::*campo) {
  if (!PuedeGuardar(TabSheet1) || CBActividad->Text() != "Otro" || edit->ReadOnly()) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  const std::optional<float> v =
      PorPersonaTecleado(edit, d.*campo, false, rangos::CampoDe(campo)->rango.maximo, "La carga de ocupación",
                         " W/persona");
  if (!v) return;
  const DatosGenerales antes = d;
  d.*campo = ComoEnFichero(campo, *v);
  const std::string anterior = creible::Texto(antes.*campo) + " W/persona";
  // Occupants who give off no heat are no occupants: no hour of the year
  // would be occupied.
  const bool sinOcupantes = campo == &DatosGenerales::QOCUPSSimple && d.QOCUPSSimple == 0.0f;
  if (sinOcupantes)
    editor::DecirNoLoToma(rotulos::RotuloDe(edit),
                          "con 0 W/persona de calor sensible el edificio no tendría ninguna hora de ocupación",
                          anterior);
  if (sinOcupantes ||
      OcupacionNoCabe(rotulos::RotuloDe(edit), d.QOCUPSSimple, d.QOCUPLSimple, d.Nm2_p, anterior, antes)) {
    MostrarNumero(edit, antes.*campo, 2);
    return;
  }
  e.SetDatosGenerales(d);
  GuardarCargasOcupacion();
}

// ---------------------------------------------------------------------------
// IDA categories
// ---------------------------------------------------------------------------

float TDefEdificio::CaudalPorPersonaIDA(const std::string& categoria) const {
  return editor::CaudalPorPersonaIDA(categoria);
}

float TDefEdificio::CaudalVentilacionIDA(const std::string& categoria) const {
  const Edificio& e = *principal_.Gestor->activo;
  return editor::CaudalVentilacionIDA(categoria, e.GetRecinto(0)->Suelo_habitable_m2, e.GetDatosGenerales().Nm2_p);
}

float TDefEdificio::RenovacionesIDA(const std::string& categoria) const {
  return editor::RenovacionesDeCaudal(CaudalVentilacionIDA(categoria),
                                      principal_.Gestor->activo->GetRecinto(0)->Volumen_total_m3);
}

void TDefEdificio::MostrarCaudalesIDA() {
  TLabel* filas[3] = {LabelIDA1, LabelIDA2, LabelIDA3};
  const std::vector<std::string>& categorias = editor::CategoriasIDA();
  for (std::size_t i = 0; i < 3; ++i)
    filas[i]->SetCaption(
        editor::TextoFilaIDA(categorias[i], CaudalVentilacionIDA(categorias[i]), RenovacionesIDA(categorias[i])));
}

void TDefEdificio::AdoptarIDA(const std::string& categoria) {
  if (!PuedeGuardar(TabSheet1)) return;
  Edificio& e = *principal_.Gestor->activo;
  Ventilacion v = e.GetVentilacion();
  LabelRenov->SetCaption(Fijo(RenovacionesIDA(categoria), 2));
  MostrarNumero(Enrenov, FunBas->ValidarDato(LabelRenov->Caption(), "Renov"), 2);
  v.nrenovventilacion = FunBas->TextoANumero(Enrenov->Text());
  v.Calcular_Renov_h_segun_HS3 = "Si";
  e.SetVentilacion(v);
  // The flow of the rounded air changes, not the category's own.
  DatosGenerales d = e.GetDatosGenerales();
  d.Ventilacion = ComoEnFichero(&DatosGenerales::Ventilacion, v.nrenovventilacion * e.GetRecinto(0)->Volumen_total_m3);
  e.SetDatosGenerales(d);
  Label374->SetCaption(editor::TextoCaudalDiseno(basicas::CaudalDiseno(e)));
  Label201->SetCaption(Label374->Caption());
}

void TDefEdificio::BitBtn64Click(TObject*) { AdoptarIDA("IDA1"); }
void TDefEdificio::BitBtn65Click(TObject*) { AdoptarIDA("IDA2"); }
void TDefEdificio::BitBtn66Click(TObject*) { AdoptarIDA("IDA3"); }
