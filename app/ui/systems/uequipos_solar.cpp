// The two solar tabs of the systems window: the photovoltaic installation
// with its yields, and the solar-thermal installation with its scheme and
// its sizing from the collector field. Both tabs are filled from the active
// building when the window opens and after every building switch; a store
// writes a tab only into the building it was filled for.

#include <filesystem>

#include "app/engine/resultados/aporte_solar.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_solar.h"
#include "app/model/edificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/fotovoltaica.h"
#include "app/ui/systems/guardado_solar.h"
#include "app/ui/systems/solar_termica.h"
#include "app/ui/systems/uequipos.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

using namespace ui;
using namespace equipos::crear;

namespace {

const char* const kSimplificado = "Simplificado";

const char* const kMesesFV[13] = {"EditFVENE", "EditFVFEB", "EditFVMAR", "EditFVABR", "EditFVMAY",
                                  "EditFVJUN", "EditFVJUL", "EditFVAGO", "EditFVSEP", "EditFVOCT",
                                  "EditFVNOV", "EditFVDIC", "EditFVANUAL"};
const char* const kMesesST[13] = {"EditSTENE", "EditSTFEB", "EditSTMAR", "EditSTABR", "EditSTMAY",
                                  "EditSTJUN", "EditSTJUL", "EditSTAGO", "EditSTSEP", "EditSTOCT",
                                  "EditSTNOV", "EditSTDIC", "EditSTANUAL"};
const char* const kMeses[13] = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN", "JUL",
                                "AGO", "SEP", "OCT", "NOV", "DIC", "ANUAL"};

const char* const kSuperficiesFV[] = {"EditSupFV", "EditSupFV2", "EditSupFV3"};
const char* const kCurva[] = {"EditAAColector", "EditBBColector", "EditCCColector"};

void Gris(TEdit* e, bool gris, TColor otro) {
  if (!e) return;
  e->SetReadOnly(gris);
  e->SetColor(gris ? clSilver : otro);
}

std::string Fijo(float v, int decimales) { return rtl::FormatVentana(v, 5, decimales); }

}  // namespace

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TTEquipos::CrearPestanasSolares() {
  // Photovoltaic tab.
  TPanel* p = Panel1;
  auto* imagen1 = Imagen(p, "Image1", 10, 10, 300, 200);
  imagen1->Picture->LoadFromFile(Principal().RutaDatos("\\bmp\\Fotovoltaica.bmp"));
  auto* rehacer = BotonRapido(p, "SpeedButton4", 330, 10, "Rehacer cálculos", "Guardar");
  rehacer->SetWidth(120);
  BotonRapido(p, "SBOjoAbierto3", 460, 10, "Ver", "Ver la distribución de pérdidas")->SetWidth(60);
  BotonRapido(p, "SBOjoCerrado3", 460, 10, "Ocultar", "Ocultar la distribución de pérdidas")->SetWidth(60);

  TGroupBox* g7 = Grupo(p, "GroupBox7", "Datos instalación", 10, 220, 600, 150);
  for (int c = 0; c < 3; ++c)
    Etiqueta(g7, "LabelOrient" + std::to_string(c + 1), "Orient " + std::to_string(c + 1), 300 + 95 * c, 18);
  static const char* const kFilas[4] = {"Potencia nominal pico instalada  (kWp)       ",
                                        "Superficie paneles (aproximada)(m2)", "Orientación (-180<Az(º)<180)  (º)",
                                        "Inclinación (0<Incli(º)<90) (º)"};
  static const char* const kEditsFilas[4][3] = {{"EPotPico", "EPotPico2", "EPotPico3"},
                                                {"EditSupFV", "EditSupFV2", "EditSupFV3"},
                                                {"EditAzFV", "EditAzFV2", "EditAzFV3"},
                                                {"EditIncliFV", "EditIncliFV2", "EditIncliFV3"}};
  for (int f = 0; f < 4; ++f) {
    Etiqueta(g7, "LabelFilaFV" + std::to_string(f + 1), kFilas[f], 8, 42 + 26 * f)->SetWidth(280);
    for (int c = 0; c < 3; ++c) {
      TEdit* e = Edicion(g7, kEditsFilas[f][c], 300 + 95 * c, 38 + 26 * f, 80, "0");
      if (f == 1) Gris(e, true, clWhite);
    }
  }

  TGroupBox* g6 = Grupo(p, "GroupBox6", "Distribución pérdidas", 620, 220, 300, 150);
  struct Perdida {
    const char* etiqueta;
    const char* texto;
    const char* edit;
    const char* defecto;
  };
  int y = 24;
  for (const Perdida& x : {Perdida{"LabelPSuciedadFV", "Suciedad, polvo, cableado (%)", "EditPSuciedadFV", "4"},
                           Perdida{"LabelPTcelulaFV", "Temp. operación célula (%)", "EditPTcelulaFV", "9"},
                           Perdida{"LabelPConversorFV", "Conversor DC/AC (inversor) (%)", "EditPConversorFV", "3"},
                           Perdida{"LabelPTotales", "Total pérdidas", "EditPTotales", "6"}}) {
    Etiqueta(g6, x.etiqueta, x.texto, 8, y + 4)->SetWidth(190);
    Edicion(g6, x.edit, 210, y, 70, x.defecto);
    y += 28;
  }
  Gris(Buscar<TEdit>("EditPTcelulaFV"), true, clWhite);
  // Computed figures: shown, never typed.
  Buscar<TEdit>("EditPTotales")->SetColor(clSilver);
  Buscar<TEdit>("EditPTotales")->SetReadOnly(true);
  g6->Hide();

  TGroupBox* g8 = Grupo(p, "GroupBox8", "Aporte máximo de energía (kWh)", 10, 380, 1000, 76);
  for (int m = 0; m < 13; ++m) {
    Etiqueta(g8, std::string("LabelFV") + kMeses[m], kMeses[m], 12 + 75 * m, 20);
    TEdit* mes = Edicion(g8, kMesesFV[m], 8 + 75 * m, 40, 70, "0");
    mes->SetColor(clSilver);
    mes->SetReadOnly(true);
  }

  Edicion(p, "Editfotovoltaico", 620, 10, 80, "0")->Hide();
  Caja(p, "CBFotovoltaica", 710, 10, 160,
       {"ACS", "Calefaccion", "ACS+Calefaccion", "Refrigeracion", "Calefac+Refrigeracion"}, "Refrigeracion",
       csDropDown)
      ->Hide();
  auto* rg2 = Poner<TRadioGroup>(p, "RadioGroup2", 880, 10, 200, 60, "Instalación fotovoltaica");
  rg2->Items->Assign(std::vector<std::string>{"Existe ", "No existe"});
  rg2->Hide();

  // Solar-thermal tab (its scheme selector RBTipoInstalacionST is made with the frame).
  TPanel* q = Panel2;
  auto* imagen2 = Imagen(q, "Image2", 10, 10, 300, 200);
  imagen2->Picture->LoadFromFile(Principal().RutaDatos("\\bmp\\ESolar.bmp"));

  TGroupBox* g9 = Grupo(q, "GroupBox9", "Datos captadores", 320, 10, 430, 200);
  y = 22;
  for (const Perdida& x :
       {Perdida{"LabelNcolectores", "Número captadores", "EditNcolectores", "0"},
        Perdida{"LabelSupColector", "Superficie de cada captador                   m2", "EditSupColector", "2"},
        Perdida{"LabelAzimutColector", "Orientación (-180<Az(º)<180)               º", "EditAzimutColector", "0"},
        Perdida{"LabelIncliColector", "Inclinación (0<Incli(º)<90)                    º", "EditIncliColector",
                "50"}}) {
    Etiqueta(g9, x.etiqueta, x.texto, 8, y + 4)->SetWidth(280);
    Edicion(g9, x.edit, 300, y, 80, x.defecto);
    y += 26;
  }
  auto* tipoColector = Poner<TRadioGroup>(g9, "RGTipoColector", 8, 130, 410, 50, "Tipo captador plano");
  tipoColector->Items->Assign(std::vector<std::string>{"Plano", "Selectivo", "De vacío"});
  tipoColector->SetColumns(3);
  tipoColector->SetItemIndex(0);

  // The fill group and the curve stay clear of the building selector, which
  // the window shows over the top right corner of its pages.
  TGroupBox* curva = Grupo(q, "GBCurvaCaptador", "Curva ensayo según NORMA UNE 12975", 760, 95, 420, 115);
  Etiqueta(curva, "LabelCurva", "h = AA - BB·(Tm - Ta)/IT - CC·(Tm - Ta)²/IT", 8, 22)->SetWidth(400);
  static const char* const kDefectoCurva[] = {"0,6722", "3,8074", "0,0098"};
  static const char* const kNombreCurva[] = {"AA", "BB", "CC"};
  for (int i = 0; i < 3; ++i) {
    Etiqueta(curva, std::string("Label") + kNombreCurva[i], kNombreCurva[i], 8 + 135 * i, 56)->SetWidth(30);
    Edicion(curva, kCurva[i], 40 + 135 * i, 52, 80, kDefectoCurva[i]);
  }
  curva->Hide();

  TGroupBox* g5 = Grupo(q, "GroupBox5", "Rellenar otros datos del sistema", 760, 10, 235, 70);
  BotonRapido(g5, "SBOjoAbierto2", 10, 28, "Ver", "Ver los datos de la instalación")->SetWidth(60);
  BotonRapido(g5, "SBOjoCerrado2", 10, 28, "Ocultar", "Ocultar los datos de la instalación")->SetWidth(60);
  auto* rellenar =
      BotonRapido(g5, "SpeedButton17", 80, 28, "Rellenar", "Rellenar los datos de la instalación desde los captadores");
  rellenar->SetWidth(100);
  rellenar->Hide();

  TGroupBox* g10 = Grupo(q, "GroupBox10", "Datos instalación", 10, 220, 1170, 360);
  Imagen(g10, "ImageSistemasEST", 8, 20, 520, 330);
  y = 22;
  for (const equipos::EditST& x : equipos::EditsInstalacionST()) {
    Etiqueta(g10, x.etiqueta, x.texto, 545, y + 4)->SetWidth(240);
    TEdit* e = Edicion(g10, x.edit, 800, y, 80, "");
    if (std::string(x.edit) == "EditEfiInterST")
      Etiqueta(g10, "LabelIntercambiador", "Pot (0W) Tcapta,e(60ºC) Tconsumo,e(45ºC)", 890, y + 4)->SetWidth(270);
    y += 24;
    e->SetReadOnly(std::string(x.edit) != "EditCaudalRecirST");
  }
  static const std::pair<const char*, const char*> kDefectos[] = {
      {"EditVolumenDS", "75"},         {"EditLDDS", "75"},
      {"EditUADS", "1"},               {"EditCaudalColectorST", "60"},
      {"EditPerdidaPColectorST", "4"}, {"EditCaudalDepositoST", "60"},
      {"EditPerdidaPDepositoST", "2"}, {"EditCaudalRecirST", "60"},
      {"EditPerdidaPRecirST", "2"},    {"EditEfiInterST", "70"},
      {"EditAreaSerpentin", "3"},      {"EditControlTmin", "2"},
      {"EditLongitudTuberias", "10"},  {"EditPerdCalorTuberias", "0,2"}};
  for (const auto& [edit, texto] : kDefectos) Buscar<TEdit>(edit)->SetText(texto);

  // The share of the demand a building without collectors has covered by
  // solar: typed, not simulated. The month edits are filled by nothing.
  TGroupBox* g11 = Grupo(q, "GroupBox11", "Fracción de aporte solar a la demanda de ACS (%)", 10, 590, 430, 56);
  for (int m = 0; m < 13; ++m) Edicion(g11, kMesesST[m], 8 + 75 * m, 40, 70, "0")->Hide();
  Edicion(g11, "Editf", 8, 22, 80, "0");
}

void TTEquipos::EnlazarPestanasSolares() {
  TabSheet2->OnExit = Metodo(this, &TTEquipos::TabSheet2Exit);
  TabSheet3->OnShow = Metodo(this, &TTEquipos::TabSheet3Show);
  TabSheet3->OnExit = Metodo(this, &TTEquipos::TabSheet3Exit);
  Buscar<TSpeedButton>("SpeedButton4")->OnClick = Metodo(this, &TTEquipos::SpeedButton4Click);
  Buscar<TSpeedButton>("SBOjoAbierto3")->OnClick = Metodo(this, &TTEquipos::SBOjoAbierto3Click);
  Buscar<TSpeedButton>("SBOjoCerrado3")->OnClick = Metodo(this, &TTEquipos::SBOjoCerrado3Click);
  for (const char* nombre : equipos::EditsEntradasFV()) {
    auto* e = Buscar<TEdit>(nombre);
    e->OnEnter = e->OnExit = Metodo(this, &TTEquipos::EPotPicoExit);
    e->OnChange = e->OnClick = Metodo(this, &TTEquipos::ENEquiposMixtoClick);
  }
  for (const char* nombre : kSuperficiesFV) {
    auto* e = Buscar<TEdit>(nombre);
    e->OnEnter = e->OnExit = Metodo(this, &TTEquipos::EPotPicoExit);
  }
  for (const char* nombre : kMesesFV) {
    auto* e = Buscar<TEdit>(nombre);
    e->OnEnter = e->OnExit = Metodo(this, &TTEquipos::EditfExit);
  }
  auto* fv = Buscar<TEdit>("Editfotovoltaico");
  fv->OnEnter = fv->OnExit = Metodo(this, &TTEquipos::EditfExit);
  Buscar<TComboBox>("CBFotovoltaica")->OnChange = Metodo(this, &TTEquipos::EditfExit);

  Buscar<TRadioGroup>("RGTipoColector")->OnClick = Metodo(this, &TTEquipos::RGTipoColectorClick);
  Buscar<TSpeedButton>("SBOjoAbierto2")->OnClick = Metodo(this, &TTEquipos::SBOjoAbierto2Click);
  Buscar<TSpeedButton>("SBOjoCerrado2")->OnClick = Metodo(this, &TTEquipos::SBOjoCerrado2Click);
  Buscar<TSpeedButton>("SpeedButton17")->OnClick = Metodo(this, &TTEquipos::SpeedButton17Click);
  RBTipoInstalacionST->OnClick = Metodo(this, &TTEquipos::RBTipoInstalacionSTClick);
  std::vector<const char*> termicas = {"EditNcolectores", "EditSupColector", "EditAzimutColector",
                                       "EditIncliColector"};
  termicas.insert(termicas.end(), std::begin(kCurva), std::end(kCurva));
  for (const equipos::EditST& x : equipos::EditsInstalacionST()) termicas.push_back(x.edit);
  for (const char* nombre : termicas) {
    auto* e = Buscar<TEdit>(nombre);
    const std::string n = nombre;
    if (n == "EditNcolectores" || n == "EditSupColector")
      e->OnEnter = e->OnExit = Metodo(this, &TTEquipos::EditNcolectoresEnter);
    else
      e->OnExit = Metodo(this, &TTEquipos::EditAzimutColectorExit);
    e->OnChange = Metodo(this, &TTEquipos::CBCO2Click);
    if (n != "EditAreaSerpentin") e->OnClick = Metodo(this, &TTEquipos::EditNcolectoresClick);
  }
  auto* aporte = Buscar<TEdit>("Editf");
  aporte->OnExit = Metodo(this, &TTEquipos::EditAzimutColectorExit);
  aporte->OnChange = Metodo(this, &TTEquipos::CBCO2Click);
}

// ---------------------------------------------------------------------------
// Fill and store
// ---------------------------------------------------------------------------

void TTEquipos::RellenarPestanasSolares() {
  Relleno relleno(*this);
  const DatosGenerales d = Activo().GetDatosGenerales();
  RellenarPestanaFV(d);
  RellenarPestanaST(d);
  // The loss edits are locked in "Simplificado" even before the solar-thermal tab is shown.
  AjustarEdicionSolar();
}

void TTEquipos::RellenarPestanaFV(const DatosGenerales& d) {
  Relleno relleno(*this);
  for (const equipos::CampoSolar& c : equipos::CamposSolares())
    if (c.fotovoltaica) EscribirEdit(Buscar<TEdit>(c.edit), Fijo(d.*c.real, c.decimales));
  EscribirEdit(Buscar<TEdit>("EditPTotales"), Fijo(equipos::PerdidasTotalesFV(d), 0));
  Buscar<TComboBox>("CBFotovoltaica")->SetText(d.Uso_fotovoltaico);
  solarFVDe_ = &Activo();
}

void TTEquipos::RellenarPestanaST(const DatosGenerales& d) {
  Relleno relleno(*this);
  for (const equipos::CampoSolar& c : equipos::CamposSolares()) {
    if (c.fotovoltaica) continue;
    auto* e = Buscar<TEdit>(c.edit);
    EscribirEdit(e, c.real ? Fijo(d.*c.real, c.decimales) : std::to_string(d.N_colec_term));
    // The scheme follows the collector field, as the building stores it.
    if (std::string(c.edit) == "EditCCColector") {
      solarSTDe_ = &Activo();
      RBTipoInstalacionST->SetItemIndex(d.Tipo_Inst_ST);
      tipoRellenado_ = RBTipoInstalacionST->ItemIndex();
    }
  }
  solarSTDe_ = &Activo();
}

equipos::EdicionesSolares TTEquipos::EdicionesDeLasPestanas() const {
  equipos::EdicionesSolares ed;
  ed.texto = [this](const std::string& edit) {
    const auto* c = Buscar<TEdit>(edit);
    return c ? c->Text() : std::string();
  };
  ed.escrito = [this](const std::string& edit) -> const std::string* {
    auto it = textosEscritos_.find(Buscar<TEdit>(edit));
    return it == textosEscritos_.end() ? nullptr : &it->second;
  };
  ed.rotulo = [this](const std::string& edit) { return rotulos::RotuloDe(Buscar<TEdit>(edit)); };
  return ed;
}

void TTEquipos::GuardarEnergiaSolar() {
  if (Rellenando()) return;
  Edificio& e = Activo();
  equipos::EdicionesSolares ed = EdicionesDeLasPestanas();
  ed.fotovoltaica = solarFVDe_ == &e;
  ed.termica = solarSTDe_ == &e;
  if (!ed.fotovoltaica && !ed.termica) return;
  ed.usoFotovoltaico = Buscar<TComboBox>("CBFotovoltaica")->Text();
  ed.tipoInstalacion = RBTipoInstalacionST->ItemIndex();
  ed.tipoSinCambiar = ed.tipoInstalacion == tipoRellenado_;
  ed.depositoPedido = [&e](const DatosGenerales& d) { return rangos::pedidos::PideDepositoSolar(e, d); };
  const DatosGenerales antes = e.GetDatosGenerales();
  const equipos::GuardadoSolar g = equipos::GuardarSolar(antes, ed);
  {
    Relleno relleno(*this);
    for (const auto& [edit, texto] : g.devueltos) EscribirEdit(Buscar<TEdit>(edit), texto);
  }
  if (!(g.datos == antes)) e.SetDatosGenerales(g.datos);
  AjustarAporteSolar();
}

// ---------------------------------------------------------------------------
// Photovoltaic tab
// ---------------------------------------------------------------------------

void TTEquipos::MostrarProduccionFV(const equipos::ResultadoFV& r) {
  Relleno relleno(*this);
  EscribirEdit(Buscar<TEdit>("EditPTcelulaFV"), Fijo(r.perdidaTemperatura, 1));
  for (int m = 0; m < 12; ++m) EscribirEdit(Buscar<TEdit>(kMesesFV[m]), Fijo(r.produccion.meses[m], 0));
  EscribirEdit(Buscar<TEdit>(kMesesFV[12]), Fijo(r.produccion.anual, 0));
}

void TTEquipos::TabSheet2Show(TObject*) {
  equipos::VistaDetalleFV v{VerDetallesFV, Control("SBOjoAbierto3")->Visible(), Control("SBOjoCerrado3")->Visible(),
                            Control("GroupBox6")->Visible()};
  const DatosGenerales d = Activo().GetDatosGenerales();
  v = equipos::AplicarDetalleFV(v, equipos::AccionDetalleFV::MostrarPestana, d.Modo_Vision);
  VerDetallesFV = v.verDetalle;
  Control("SBOjoAbierto3")->SetVisible(v.ojoAbierto);
  Control("SBOjoCerrado3")->SetVisible(v.ojoCerrado);
  Control("GroupBox6")->SetVisible(v.perdidas);
  // Shown from the building as stored: looking at the tab stores nothing.
  RellenarPestanaFV(d);
  const equipos::ResultadoFV r = equipos::ProduccionFVGuardada(Activo());
  MostrarProduccionFV(r);
}

void TTEquipos::CalcularProduccionFV() {
  if (Rellenando() || solarFVDe_ != &Activo()) return;
  const equipos::EntradasFV x = equipos::LeerEntradasFV(Activo().GetDatosGenerales(), EdicionesDeLasPestanas());
  const equipos::ResultadoFV r = equipos::CalcularProduccionFV(Activo(), x);
  const DatosGenerales d = Activo().GetDatosGenerales();
  {
    Relleno relleno(*this);
    const float* areas[] = {&d.Super_FV, &d.Super_FV2, &d.Super_FV3};
    for (int i = 0; i < 3; ++i) EscribirEdit(Buscar<TEdit>(kSuperficiesFV[i]), Fijo(*areas[i], 2));
    EscribirEdit(Buscar<TEdit>("EditPTotales"), Fijo(r.perdidasTotales, 0));
  }
  MostrarProduccionFV(r);
}

void TTEquipos::EPotPicoExit(TObject*) {
  // The production (and the area a typed power derives) first, from what
  // the edits hold that can be taken; then the entry is stored, or refused
  // with its box.
  CalcularProduccionFV();
  GuardarEnergiaSolar();
}

void TTEquipos::SpeedButton4Click(TObject*) {
  CalcularProduccionFV();
  if (Rellenando() || solarFVDe_ != &Activo()) return;
  Relleno relleno(*this);
  EscribirEdit(Buscar<TEdit>("EditPTotales"), Fijo(equipos::PerdidasTotalesFV(Activo().GetDatosGenerales()), 1));
}

void TTEquipos::MostrarDetalleFV() {
  const DatosGenerales d = Activo().GetDatosGenerales();
  Control("GroupBox6")->SetVisible(!(d.Modo_Vision == kSimplificado && !VerDetallesFV));
}

void TTEquipos::SBOjoAbierto3Click(TObject*) {
  VerDetallesFV = true;
  MostrarDetalleFV();
  Control("SBOjoCerrado3")->Show();
  Control("SBOjoAbierto3")->Hide();
}

void TTEquipos::SBOjoCerrado3Click(TObject*) {
  VerDetallesFV = false;
  MostrarDetalleFV();
  Control("SBOjoCerrado3")->Hide();
  Control("SBOjoAbierto3")->Show();
}

void TTEquipos::TabSheet2Exit(TObject*) {
  Control("SBOjoAbierto3")->Hide();
  Control("SBOjoCerrado3")->Show();
  GuardarEnergiaSolar();
}

// ---------------------------------------------------------------------------
// Solar-thermal tab
// ---------------------------------------------------------------------------

void TTEquipos::TabSheet3Show(TObject*) {
  VerDetallesSolar = false;
  Control("SBOjoAbierto2")->Show();
  Control("SBOjoCerrado2")->Hide();
  MostrarEsquemaST();  // sets the editability as well
  const DatosGenerales d = Activo().GetDatosGenerales();
  RellenarPestanaST(d);
  if (d.Modo_Vision != kSimplificado) Control("SBOjoAbierto2")->Hide();
}

void TTEquipos::TabSheet3Exit(TObject*) {
  Control("SBOjoAbierto2")->Hide();
  Control("SBOjoCerrado2")->Show();
  MostrarEsquemaST();
  GuardarEnergiaSolar();
}

void TTEquipos::MostrarEsquemaST() {
  const DatosGenerales d = Activo().GetDatosGenerales();
  const bool simplificado = d.Modo_Vision == kSimplificado;
  if (const auto esquema = equipos::EsquemaSolarTermico(d.Tipo_Inst_ST)) {
    CargarEsquema(Buscar<TImage>("ImageSistemasEST"), esquema->imagen);
    for (const equipos::EditST& x : equipos::EditsInstalacionST()) {
      const bool ver = esquema->Muestra(x.fila);
      Control(x.edit)->SetVisible(ver);
      Control(x.etiqueta)->SetVisible(ver);
    }
    Control("LabelIntercambiador")->SetVisible(esquema->intercambiador);
  }
  if (simplificado && !VerDetallesSolar) {
    for (const equipos::EditST& x : equipos::EditsInstalacionST()) {
      Control(x.edit)->Hide();
      Control(x.etiqueta)->Hide();
    }
    Control("LabelIntercambiador")->Hide();
    Control("GBCurvaCaptador")->Hide();
  } else {
    Control("GBCurvaCaptador")->Show();
  }
  Control("SpeedButton17")->SetVisible(!simplificado);
  AjustarEdicionSolar();
}

void TTEquipos::AjustarEdicionSolar() {
  const bool simplificado = Activo().GetDatosGenerales().Modo_Vision == kSimplificado;
  if (simplificado) {
    Control("SBOjoAbierto2")->SetVisible(!VerDetallesSolar);
    Control("SBOjoCerrado2")->SetVisible(VerDetallesSolar);
  }
  for (const equipos::EditST& x : equipos::EditsInstalacionST()) Gris(Buscar<TEdit>(x.edit), simplificado, clWindow);
  for (const char* nombre : {"EditPSuciedadFV", "EditPConversorFV"}) Gris(Buscar<TEdit>(nombre), simplificado, clWhite);
  Control("RGTipoColector")->SetVisible(simplificado);
  for (const char* nombre : kCurva) Gris(Buscar<TEdit>(nombre), simplificado, clWhite);
  AjustarAporteSolar();
}

void TTEquipos::AjustarAporteSolar() {
  // With collectors their simulated field holds: the typed share is kept, not used.
  Gris(Buscar<TEdit>("Editf"), aporte_solar::TieneCaptadores(Activo().GetDatosGenerales()), clWhite);
}

void TTEquipos::AjustarEdicionSistemaST() {
  const bool simplificado = Activo().GetDatosGenerales().Modo_Vision == kSimplificado;
  for (const equipos::EditST& x : equipos::EditsInstalacionST()) Gris(Buscar<TEdit>(x.edit), simplificado, clWhite);
}

void TTEquipos::RGTipoColectorClick(TObject*) {
  // A fill that sets the group has written the edits itself.
  if (Rellenando()) return;
  if (const auto c = equipos::CurvaDeColector(Buscar<TRadioGroup>("RGTipoColector")->ItemIndex())) {
    const float valores[] = {c->aa, c->bb, c->cc};
    // Written for the store to read, as typed values are.
    for (int i = 0; i < 3; ++i) {
      auto* e = Buscar<TEdit>(kCurva[i]);
      textosEscritos_.erase(e);
      e->SetText(Fijo(valores[i], 4));
    }
  }
  if (Principal().EdicionActiva == "Si") FunBas->InvalidarResultados(&Activo());
}

void TTEquipos::SBOjoAbierto2Click(TObject*) {
  VerDetallesSolar = true;
  MostrarEsquemaST();
  Control("SBOjoCerrado2")->Show();
  Control("SBOjoAbierto2")->Hide();
}

void TTEquipos::SBOjoCerrado2Click(TObject*) {
  VerDetallesSolar = false;
  MostrarEsquemaST();
  Control("SBOjoCerrado2")->Hide();
  Control("SBOjoAbierto2")->Show();
}

// ---------------------------------------------------------------------------
// Sizing from the collector field
// ---------------------------------------------------------------------------

void TTEquipos::DimensionarDesde(float superficie) {
  const equipos::DimensionadoSolar dim = equipos::DimensionarSolarTermico(superficie);
  for (const equipos::ValorSolar& v : dim.valores) {
    // Derived texts are stored as they read, like typed ones.
    auto* e = Buscar<TEdit>(v.edit);
    textosEscritos_.erase(e);
    e->SetText(v.texto);
  }
  Control("LabelIntercambiador")->SetCaption(dim.rotuloIntercambiador);
}

void TTEquipos::RellenarDatosSistemaST() {
  if (Activo().GetDatosGenerales().Modo_Vision != kSimplificado) return;
  // The edits must hold this building's collector field.
  if (solarSTDe_ != &Activo()) RellenarPestanaST(Activo().GetDatosGenerales());
  DimensionarDesde(equipos::SuperficieColectores(Buscar<TEdit>("EditNcolectores")->Text(),
                                                 Buscar<TEdit>("EditSupColector")->Text(), true));
}

void TTEquipos::EditNcolectoresEnter(TObject* Sender) {
  if (Rellenando()) return;
  // A larger field whose store, as the tab sizes it, no building has keeps
  // the field it had: one box after the caption of the field typed.
  if (auto* edit = dynamic_cast<TEdit*>(Sender); edit != nullptr && solarSTDe_ == &Activo()) {
    const DatosGenerales d = Activo().GetDatosGenerales();
    auto* numero = Buscar<TEdit>("EditNcolectores");
    auto* area = Buscar<TEdit>("EditSupColector");
    const float n = entrada::LeerTecleado(numero->Text()).value_or(0.0f);
    const float a = entrada::LeerTecleado(area->Text()).value_or(0.0f);
    const std::string motivo = equipos::MotivoCampoSolar(n, a);
    if (!motivo.empty() && static_cast<double>(n) * a > static_cast<double>(d.N_colec_term) * d.Sup_colec_term) {
      const bool esNumero = edit == numero;
      rtl::host().Mensaje("«" + rotulos::RotuloDe(edit) + "»: " + motivo + "; se toma un valor de: " +
                              (esNumero ? std::to_string(d.N_colec_term) : Fijo(d.Sup_colec_term, 2)),
                          "Se espera un menor o igual al máximo", rtl::Botones::Ok);
      Relleno relleno(*this);
      EscribirEdit(numero, std::to_string(d.N_colec_term));
      EscribirEdit(area, Fijo(d.Sup_colec_term, 2));
      return;
    }
  }
  RellenarDatosSistemaST();
  GuardarEnergiaSolar();
  AjustarEdicionSistemaST();
}

void TTEquipos::RBTipoInstalacionSTClick(TObject*) {
  RellenarDatosSistemaST();
  AjustarEdicionSistemaST();
  MostrarEsquemaST();
  if (!Rellenando() && Principal().EdicionActiva == "Si") FunBas->InvalidarResultados(&Activo());
}

void TTEquipos::SpeedButton17Click(TObject*) {
  AjustarEdicionSistemaST();
  if (solarSTDe_ != &Activo()) RellenarPestanaST(Activo().GetDatosGenerales());
  DimensionarDesde(equipos::SuperficieColectores(Buscar<TEdit>("EditNcolectores")->Text(),
                                                 Buscar<TEdit>("EditSupColector")->Text(), false));
  GuardarEnergiaSolar();
}

void TTEquipos::EditAzimutColectorExit(TObject*) { GuardarEnergiaSolar(); }
