// The ventilation group of the systems window: its controls, its drawing
// from the active building, the checking and storing of its thirteen keyed
// edits, its option handlers, the fan consumption of the recovery unit and
// its help boxes.
//
// A drawing never writes the model: it holds the fill guard, so the option
// handlers the radio groups raise while it sets them return at once, and a
// store writes only into the building the group was drawn for.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/model/creible.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/edificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"
#include "app/ui/systems/guardado.h"
#include "app/ui/systems/ventilacion.h"

using namespace ui;
using namespace equipos::crear;

namespace {

const char* const kCoherencia = "La definición de equipos debe ser coherente con el sistema de ventilación definido.";

TRadioGroup* Opciones(TWinControl* padre, const char* nombre, const char* titulo, int l, int t, int w, int h,
                      std::vector<std::string> items) {
  auto* g = Poner<TRadioGroup>(padre, nombre, l, t, w, h, titulo);
  g->Items->Assign(items);
  g->SetItemIndex(0);
  return g;
}

constexpr const char* kTituloRecuperadorVivienda =
    "Recuperador de calor de cada vivienda/equipo   Datos relativos a cada equipo (con igual caudal impulsión "
    "y retorno)";

// The recovery group's caption is two sentences apart: the group's title
// holds the first, the label over the recovery data beside it the second.
// The hint gives the whole caption.
void TituloRecuperador(TRadioGroup* g, TLabel* datos, std::string_view texto) {
  auto [titulo, resto] = PartirEnHueco(texto);
  g->SetCaption(titulo);
  g->SetHint(texto);
  datos->SetCaption(resto);
}

}  // namespace

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TTEquipos::CrearVentilacion() {
  TGroupBox* g = GBVentilacion;

  RGTipoVentilacion2 =
      Opciones(g, "RGTipoVentilacion2", "Ventilación", 10, 20, 220, 62, {"Híbrida constante año", "Mecánica "});
  RGManejoVentanas =
      Opciones(g, "RGManejoVentanas", "Ventanas noche verano", 240, 20, 220, 62, basicas::TextosMostrados(basicas::ListaMostrada::Rotulo, {"Abiertas (4renov/h)", "Cerradas"}));
  RGCaudalMovido = Opciones(g, "RGCaudalMovido", "Tipología", 10, 20, 334, 80,
                            {"Toma en cada unidad terminal /equipo conductos", "UTA de aire primario (aire exterior)",
                             "UTA (Sistema todo aire)"});
  RGCaudalMovido->Hide();
  GBUTAPrimario = Opciones(g, "GBUTAPrimario", "", 345, 40, 170, 54, {"A unidades terminales", "Ventilación independ."});
  RGControlVentilacion = Opciones(g, "RGControlVentilacion", "Control ventiladores", 525, 20, 205, 62,
                                  {"Sin variador de frecuencia", "Con variador de frecuencia"});

  // Creation sets its items by the building's use.
  RGRecuperador = Poner<TRadioGroup>(g, "RGRecuperador", 10, 106, 330, 112);
  RGRecuperador->SetShowHint(true);
  TLabel* datos = Etiqueta(g, "LabelRecuperadorDatos", "", 345, 102);
  datos->SetWidth(390);
  datos->SetWordWrap(true);
  TituloRecuperador(RGRecuperador, datos, kTituloRecuperadorVivienda);
  RGRecuperador->Hide();
  Acompanar(RGRecuperador, datos);

  TPanel* p = Panel(g, "PRecuperadorDim", 345, 138, 390, 232);
  Etiqueta(p, "Label137", "Eficiencia sensible", 8, 4);
  Etiqueta(p, "Label147", "según UNE EN 308", 8, 18);
  EEfiRecupe = Edicion(p, "EEfiRecupe", 130, 8, 50, "60");
  Etiqueta(p, "Label252", "Eficiencia latente", 200, 4);
  Etiqueta(p, "Label254", "según UNE EN 308", 200, 18);
  EEfiRecuperadorEntal = Edicion(p, "EEfiRecuperadorEntal", 320, 8, 50, "60");
  Etiqueta(p, "Label151", "Relación masas aire", 8, 40);
  Etiqueta(p, "Label152", "extracción/exterior", 8, 54);
  Etiqueta(p, "Label135", "en nuestra instalación", 8, 68);
  ERealMasa = Edicion(p, "ERealMasa", 130, 46, 50, "1");
  EditWVent = Edicion(p, "EditWVent", 290, 88, 50, "140");
  ConUnidad(Etiqueta(p, "Label122", "Consumo ventiladores (modo recuperación)                W", 8, 92), EditWVent);
  EditWVentr = Edicion(p, "EditWVentr", 290, 114, 50, "50");
  ConUnidad(Etiqueta(p, "Label376", "Consumo ventiladores (modo by-pass)                       W", 8, 118), EditWVentr);
  BitBtn9 = Poner<TBitBtn>(p, "BitBtn9", 360, 60, 30, 26, "?");
  BitBtn9->SetHint("Requisitos reglamentarios");
  BitBtn9->SetShowHint(true);
  SpeedButton1 = BotonRapido(p, "SpeedButton1", 360, 100, "=", "Calcular el consumo de los ventiladores");
  SpeedButton1->SetWidth(30);
  TGroupBox* byPass = Grupo(p, "GBControlByPass", "Control del by-pass", 8, 142, 374, 84);
  Etiqueta(byPass, "LabelByPass1", "Se by-pasea el recuperador si", 8, 18);
  EditTeminrec = Edicion(byPass, "EditTeminrec", 8, 36, 50, "15");
  Etiqueta(byPass, "LabelByPass2", "ºC  <  T exterior  <", 64, 40);
  EditTemaxrec = Edicion(byPass, "EditTemaxrec", 180, 36, 50, "30");
  Etiqueta(byPass, "LabelByPass3", "ºC", 236, 40);
  Etiqueta(byPass, "LabelByPass4", "atraviesa el recuperador en caso contrario", 8, 62);
  byPass->Hide();
  p->Hide();

  RGFreeCooling = Opciones(g, "RGFreeCooling", "Control Freecooling", 10, 456, 160, 62, {"Térmico", "Entálpico"});
  RGHumectacion = Opciones(g, "RGHumectacion", "Humectación", 10, 522, 330, 80,
                           {"Sin humectación", "Con lanza de vapor", "Con recirculación ó pulverización de agua"});
  TPanel* tmin = Panel(g, "PaTmininp", 175, 466, 160, 40);
  Etiqueta(tmin, "LabelTminImp", "Tmín imp. (ºC)", 4, 12);
  ETminImp = Edicion(tmin, "ETminImp", 100, 8, 50, "14");
  tmin->Hide();
  TPanel* hr = Panel(g, "PaHRmin", 10, 606, 165, 40);
  Etiqueta(hr, "LabelHRmin", "HR mín. local (%)", 4, 12);
  EHRmin = Edicion(hr, "EHRmin", 110, 8, 44, "30");
  hr->Hide();

  TGroupBox* aire = Grupo(g, "GBAireExterior", "Aire exterior de ventilación", 10, 222, 330, 230);
  // The modulation's longest item needs the group's width: the box goes under its label.
  Etiqueta(aire, "Label269", "Modulación caudal", 8, 22);
  CBCO2 = Caja(aire, "CBCO2", 8, 40, 282,
               {"Coef. operacionales", "Coef. operacionales + freecooling", "Proporcional al nº personas (sonda CO2)",
                "SondaCO2 con freecooling"},
               "Proporcional al nº personas (sonda CO2)", csDropDown);
  BitBtn1 = Poner<TBitBtn>(aire, "BitBtn1", 296, 38, 28, 24, "?");
  BitBtn1->SetHint("Requisitos reglamentarios");
  BitBtn1->SetShowHint(true);
  Etiqueta(aire, "LabelCaudalExterior", "Caudal de aire exterior", 8, 74);
  Etiqueta(aire, "Label174", "TOTAL EDIFICIO m3/h", 8, 88);
  EditVexterior = Edicion(aire, "EditVexterior", 180, 78, 80, "60");
  Etiqueta(aire, "Label222", "Nº equipos", 8, 116);
  ENEquiposVent = Edicion(aire, "ENEquiposVent", 180, 112, 60, "1");
  Edit6 = Edicion(aire, "Edit6", 74, 140, 56, "");
  ConUnidad(Etiqueta(aire, "Label258", "equivale a                  litros/s  equipo", 8, 144), Edit6);
  for (TEdit* e : {EditVexterior, ENEquiposVent, Edit6}) {
    e->SetReadOnly(true);
    e->SetColor(clSilver);
  }
  TPanel* utas = Panel(aire, "PCaudalUTA", 4, 166, 320, 58);
  Etiqueta(utas, "Label181", "Caudal de aire  TOTAL", 4, 8);
  Etiqueta(utas, "Label183", "impulsión  UTAs m3/h", 4, 24);
  ECaudalUTA = Edicion(utas, "ECaudalUTA", 176, 12, 80, "1");
  utas->Hide();

  TGroupBox* toma = Grupo(g, "GBTomaCadaUnidad", "Datos de pérdida de presión del aire exterior de ventilación", 345,
                         498, 390, 84);
  Etiqueta(toma, "LabelPerdPresion", "Pérdida presión (Pa)", 8, 26);
  EPerdPresionVent = Edicion(toma, "EPerdPresionVent", 160, 22, 60, "120");
  Etiqueta(toma, "LabelRendVent", "Rendimiento ventilador", 8, 54);
  EditRendVent = Edicion(toma, "EditRendVent", 160, 50, 60, "0,60");

  // The scheme above, the unit's components in a row below it with the air streams at its ends.
  // The design texts count as written: a store leaves a field whose edit nobody touched.
  for (const equipos::EditVentilacion& ev : equipos::EditsVentilacion()) {
    TEdit* e = Buscar<TEdit>(ev.edit);
    textosEscritos_[e] = e->Text();
  }

  Imagen(g, "ImageVentilacion", 345, 374, 380, 118);
  // Each small picture has its part's name centred under it; the air
  // streams are named at the two ends of the row: outdoor air in and
  // exhaust out at the recovery end, supply out and return in at the other.
  struct Componente {
    const char *imagen, *rotulo, *texto;
  };
  constexpr Componente componentes[] = {{"ImageRecup", "LabelImageRecup", "Recuperador"},
                                        {"ImageMezcla", "LabelImageMezcla", "Mezcla"},
                                        {"ImageFiltros", "LabelImageFiltros", "Filtros"},
                                        {"ImageBateria", "LabelImageBateria", "Batería"},
                                        {"ImageVentilador", "LabelImageVentilador", "Ventilador"},
                                        {"ImageHumectador", "LabelImageHumectador", "Humectador"}};
  constexpr int kX = 345, kPaso = 64, kAncho = 62, kY = 498;
  for (int i = 0; i < 6; ++i) {
    TImage* imagen = Imagen(g, componentes[i].imagen, kX + kPaso * i, kY, 60, 66);
    imagen->SetHint(componentes[i].texto);
    imagen->SetShowHint(true);
    TLabel* rotulo = Etiqueta(g, componentes[i].rotulo, componentes[i].texto, kX + kPaso * i - 1, kY + 68);
    rotulo->SetAutoSize(false);
    rotulo->SetBounds(rotulo->Left(), rotulo->Top(), kAncho, 14);
    rotulo->SetAlignment(taCenter);
    rotulo->Font->SetSize(7);
    Acompanar(imagen, rotulo);
  }
  const int fin = kX + kPaso * 5 + 60;
  for (auto [nombre, texto, x, y, alineacion] :
       {std::tuple{"Label270", "Exterior", kX, kY + 86, taLeftJustify},
        std::tuple{"Label271", "Descarga", kX, kY + 102, taLeftJustify},
        std::tuple{"Label272", "Impulsión", fin - 90, kY + 86, taRightJustify},
        std::tuple{"Label273", "Retorno", fin - 90, kY + 102, taRightJustify}}) {
    TLabel* l = Etiqueta(g, nombre, texto, x, y);
    l->SetAutoSize(false);
    l->SetBounds(x, y, 90, 14);
    l->SetAlignment(alineacion);
  }
}

void TTEquipos::EnlazarVentilacion() {
  CBCO2->OnChange = Metodo(this, &TTEquipos::CBCO2Change);
  CBCO2->OnClick = Metodo(this, &TTEquipos::CBCO2Click);
  RGRecuperador->OnClick = Metodo(this, &TTEquipos::RGRecuperadorClick);
  RGFreeCooling->OnClick = Metodo(this, &TTEquipos::RGFreeCoolingClick);
  RGHumectacion->OnClick = Metodo(this, &TTEquipos::RGHumectacionClick);
  RGTipoVentilacion2->OnClick = Metodo(this, &TTEquipos::RGTipoVentilacion2Click);
  RGManejoVentanas->OnClick = Metodo(this, &TTEquipos::RGManejoVentanasClick);
  RGControlVentilacion->OnClick = Metodo(this, &TTEquipos::RGControlVentilacionClick);
  GBUTAPrimario->OnClick = Metodo(this, &TTEquipos::GBUTAPrimarioClick);
  RGCaudalMovido->OnClick = Metodo(this, &TTEquipos::RGCaudalMovidoClick);
  SpeedButton1->OnClick = Metodo(this, &TTEquipos::SpeedButton1Click);
  BitBtn9->OnClick = Metodo(this, &TTEquipos::BitBtn9Click);
  BitBtn1->OnClick = Metodo(this, &TTEquipos::BitBtn1Click);
  GBVentilacion->OnExit = Metodo(this, &TTEquipos::GBVentilacionExit);
  for (const equipos::EditVentilacion& ev : equipos::EditsVentilacion()) {
    TEdit* e = Buscar<TEdit>(ev.edit);
    e->OnExit = Metodo(this, &TTEquipos::EEfiRecupeExit);
    e->OnChange = Metodo(this, &TTEquipos::CBCO2Click);
    e->OnClick = Metodo(this, &TTEquipos::CBCO2Click);
  }
  // The unit count is derived or checked, never cleared on a change.
  ENEquiposVent->OnChange = nullptr;
  ENEquiposVent->OnClick = nullptr;
  EditVexterior->OnClick = Metodo(this, &TTEquipos::CBCO2Click);
  Edit6->OnClick = Metodo(this, &TTEquipos::CBCO2Click);
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void TTEquipos::MostrarVentilacion() {
  {
    Relleno relleno(*this);
    const DatosGenerales d = Activo().GetDatosGenerales();
    if (d.PerfilUso >= 3)
      MostrarVentilacionTerciario(d);
    else
      MostrarVentilacionResidencial(d);
    ApilarVentilacion();
    // The group takes the service panels' place (a system's node shows
    // its panel again) and ends under what it shows: no empty room to
    // scroll to.
    for (TControl* c : std::initializer_list<TControl*>{GeneradorACS, GeneradorT, GeneradorCaleRefri, GeneradorCale,
                                                        GeneradorRefri, GeneradorMixto, PBombas})
      c->Hide();
    int fondo = 0;
    for (int i = 0; i < GBVentilacion->ControlCount(); ++i)
      if (const TControl* c = GBVentilacion->Controls(i); c->Visible()) fondo = std::max(fondo, c->Top() + c->Height());
    GBVentilacion->SetHeight(fondo + 10);
    for (TControl* c : std::initializer_list<TControl*>{RGTipoServicio, RGTipologiaInstalacion, BitBtn3,
                                                        SBBaseDatosEquipos, GroupBox4, BBEliminaServicio, Label18,
                                                        Label251, Label110, CBRaiz, RGModo_Vision2})
      c->Hide();
    GBVentilacion->Show();
    GBVentilacion->BringToFront();
    AjustarPanelEquipos();
    ventilacionDe_ = &Activo();
    ventilacionTocada_.clear();
  }
  // A drawing ends with the user's edits enabled, also when it was called under "No".
  if (!Rellenando()) Principal().EdicionActiva = "Si";
}

void TTEquipos::ApilarVentilacion() {
  // The rows of the outdoor-air group shown (modulation, flow, units,
  // flow per unit, supply flow of the units) close up under one another in
  // their design order, and the group ends under the last; the free-cooling
  // and humidification choices follow it: no empty band is left where rows
  // are hidden.
  auto* aire = Buscar<TGroupBox>("GBAireExterior");
  std::vector<TControl*> hijos;
  for (int i = 0; i < aire->ControlCount(); ++i) hijos.push_back(aire->Controls(i));
  if (arribaDiseno_.empty())
    for (TControl* c : hijos) arribaDiseno_[c] = c->Top();
  std::stable_sort(hijos.begin(), hijos.end(), [this](TControl* a, TControl* b) { return arribaDiseno_[a] < arribaDiseno_[b]; });
  constexpr int kHueco = 8;
  int y = hijos.empty() ? 0 : arribaDiseno_[hijos.front()], fin = 0;
  for (std::size_t i = 0; i < hijos.size();) {
    // A row: the controls whose design places overlap.
    const int arriba = arribaDiseno_[hijos[i]];
    int abajo = arriba + hijos[i]->Height();
    std::size_t j = i + 1;
    for (; j < hijos.size() && arribaDiseno_[hijos[j]] < abajo; ++j)
      abajo = std::max(abajo, arribaDiseno_[hijos[j]] + hijos[j]->Height());
    if (std::any_of(hijos.begin() + i, hijos.begin() + j, [](TControl* c) { return c->Visible(); })) {
      for (std::size_t k = i; k < j; ++k) hijos[k]->SetTop(arribaDiseno_[hijos[k]] + y - arriba);
      fin = y + abajo - arriba;
      y = fin + kHueco;
    }
    i = j;
  }
  aire->SetHeight(fin + 6);
  y = aire->Top() + aire->Height() + 4;
  if (RGFreeCooling->Visible()) {
    RGFreeCooling->SetTop(y);
    Buscar<TPanel>("PaTmininp")->SetTop(y + 10);
    y += RGFreeCooling->Height() + 4;
  }
  if (RGHumectacion->Visible()) {
    RGHumectacion->SetTop(y);
    y += RGHumectacion->Height() + 4;
  }
  Buscar<TPanel>("PaHRmin")->SetTop(y);
}

void TTEquipos::MostrarVentilacionResidencial(const DatosGenerales& d) {
  const Edificio& e = Activo();
  ENEquiposVent->SetReadOnly(true);
  ENEquiposVent->SetColor(clSilver);
  RGManejoVentanas->Show();
  RGTipoVentilacion2->Show();
  for (const char* n : {"RGCaudalMovido", "CBCO2", "Label269", "RGControlVentilacion", "BitBtn1", "GBControlByPass"})
    VisibleSiExiste(n, false);
  TituloRecuperador(RGRecuperador, Buscar<TLabel>("LabelRecuperadorDatos"), kTituloRecuperadorVivienda);
  for (const char* n : {"Label181", "Label183", "ECaudalUTA", "Label252", "Label254", "EEfiRecuperadorEntal",
                        "ERealMasa", "Label151", "Label135", "Label152"})
    VisibleSiExiste(n, false);
  const int n = equipos::UnidadesResidenciales(e, d);
  const bool mecanica = d.TipoVentilacion2 == "Mecanica";
  if (d.PerfilUso == 1) {
    // The unit line under "Caudal de aire exterior".
    Buscar<TLabel>("Label174")->SetCaption("total m3/h");
    VisibleSiExiste("Label222", mecanica);
    ENEquiposVent->SetVisible(mecanica);
  } else {
    VisibleSiExiste("Label222", false);
    ENEquiposVent->Hide();
    Buscar<TLabel>("Label174")->SetCaption("m3/h");
  }
  for (const char* c : {"GBUTAPrimario", "RGFreeCooling", "ImageVentilacion", "RGHumectacion"})
    VisibleSiExiste(c, false);
  RGManejoVentanas->SetItemIndex(d.ManejoVentanas2 == "Cerradas" ? 1 : 0);
  if (d.TipoVentilacion2 == "Hibrida") {
    RGTipoVentilacion2->SetItemIndex(0);
    RGRecuperador->Hide();
    VisibleSiExiste("PRecuperadorDim", false);
  } else {
    VisibleSiExiste("PRecuperadorDim", true);
    RGTipoVentilacion2->SetItemIndex(1);
    RGRecuperador->Show();
    if (d.Recuperador == "No") {
      RGRecuperador->SetItemIndex(0);
      for (const char* c : {"Label137", "Label147", "EEfiRecupe", "Label376", "EditWVentr"}) VisibleSiExiste(c, false);
    } else {
      for (const char* c : {"Label137", "Label147", "EEfiRecupe"}) VisibleSiExiste(c, true);
      if (d.Recuperador == "SensibleSinBypass") {
        RGRecuperador->SetItemIndex(1);
        VisibleSiExiste("Label376", false);
        EditWVentr->Hide();
      } else if (d.Recuperador == "SensibleConBypass") {
        RGRecuperador->SetItemIndex(2);
        for (const char* c : {"Label376", "EditWVentr", "GBControlByPass"}) VisibleSiExiste(c, true);
      }
    }
  }
  const auto& edits = equipos::EditsVentilacion();
  for (int i = 0; i < 9; ++i)
    EscribirEdit(Buscar<TEdit>(edits[i].edit), equipos::TextoVentilacion(d.*edits[i].miembro, edits[i].decimales));
  const float q = equipos::CaudalResidencial(e);
  EscribirEdit(EditVexterior, equipos::TextoVentilacion(q, 0));
  EscribirEdit(ENEquiposVent, equipos::TextoEntero(n));
  EscribirEdit(Edit6, equipos::TextoCaudalUnidad(q, static_cast<float>(n), 1));
  for (const char* c : {"GBTomaCadaUnidad", "ImageVentilacion", "ImageRecup", "ImageMezcla", "ImageFiltros",
                        "ImageBateria", "ImageVentilador", "ImageHumectador", "Label271", "Label270", "Label273",
                        "Label272"})
    VisibleSiExiste(c, false);
  GBVentilacion->Show();
  MostrarListaSistemas();
}

void TTEquipos::MostrarVentilacionTerciario(const DatosGenerales& d) {
  const std::string& t = d.ManejoVentilacion;
  const bool uta = equipos::EsUnidadTratamiento(t);
  const bool primario = equipos::EsPrimario(t);
  ENEquiposVent->SetReadOnly(false);
  ENEquiposVent->SetColor(clWhite);
  VisibleSiExiste("ImageVentilacion", true);
  for (const char* c :
       {"ImageRecup", "ImageMezcla", "ImageFiltros", "ImageBateria", "ImageVentilador", "ImageHumectador"})
    VisibleSiExiste(c, uta);
  RGCaudalMovido->Show();
  for (const char* c : {"RGManejoVentanas", "RGTipoVentilacion2", "CBCO2", "Label269", "RGControlVentilacion",
                        "BitBtn1", "ENEquiposVent", "Label222", "RGRecuperador", "GBUTAPrimario", "RGFreeCooling",
                        "RGHumectacion", "PRecuperadorDim", "GBTomaCadaUnidad", "Label258", "Edit6", "PCaudalUTA"})
    VisibleSiExiste(c, false);
  const equipos::FilaTipologia fila = equipos::Tipologia(t);
  if (uta) {
    RGCaudalMovido->SetItemIndex(fila.caudalMovido);
    if (fila.primario >= 0) GBUTAPrimario->SetItemIndex(fila.primario);
  }
  TituloRecuperador(RGRecuperador, Buscar<TLabel>("LabelRecuperadorDatos"),
                    "Recuperador de calor en la UTA   Datos relativos al CONJUNTO de equipos (suma de todas las UTA)");
  if (uta) {
    for (const char* c : {"Label181", "Label183", "ECaudalUTA"}) VisibleSiExiste(c, t == "UTA");
    for (const char* c : {"Label271", "Label270", "Label273", "Label272"}) VisibleSiExiste(c, true);
    if (d.UTAFreeCooling == "FreeCoolingTermico") RGFreeCooling->SetItemIndex(0);
    if (d.UTAFreeCooling == "FreeCoolingEntalpico") RGFreeCooling->SetItemIndex(1);
    if (d.UTAHumectacion == "HumectadorNo") {
      RGHumectacion->SetItemIndex(0);
      VisibleSiExiste("PaHRmin", false);
    } else if (d.UTAHumectacion == "HumectadorVapor") {
      RGHumectacion->SetItemIndex(1);
      VisibleSiExiste("PaHRmin", true);
    } else if (d.UTAHumectacion == "HumectadorAgua") {
      RGHumectacion->SetItemIndex(2);
      VisibleSiExiste("PaHRmin", true);
    }
    CargarEsquema(Buscar<TImage>("ImageVentilacion"), fila.esquema);
    RGRecuperador->Show();
    RGFreeCooling->Show();
    VisibleSiExiste("PCaudalUTA", t == "UTA");
    RGHumectacion->Show();
    CargarEsquema(Buscar<TImage>("ImageFiltros"), "Filtros.bmp");
    CargarEsquema(Buscar<TImage>("ImageBateria"), equipos::ImagenBateria(Activo(), d));
    const bool frecuencia = d.ControlVent == "Variador de frecuencia";
    CargarEsquema(Buscar<TImage>("ImageVentilador"), frecuencia ? "VentiladorFrecu.bmp" : "Ventilador.bmp");
    for (const char* c : {"CBCO2", "Label269", "RGControlVentilacion", "BitBtn1"}) VisibleSiExiste(c, true);
    RGFreeCooling->Hide();
    VisibleSiExiste("PaTmininp", false);
    // A text the user is typing stays as typed; any other is shown by its item.
    if (CBCO2->Text() != d.TipoCO2 || d.TipoCO2.empty()) CBCO2->SetItemIndex(equipos::ItemCO2(d.TipoCO2));
    if (equipos::CO2ConFreeCooling(d.TipoCO2)) {
      RGFreeCooling->Show();
      VisibleSiExiste("PaTmininp", true);
    }
    RGControlVentilacion->SetItemIndex(d.ControlVent == "Control por compuertas" ? 0 : 1);
    VisibleSiExiste("Label122", true);
    EditWVent->Show();
    VisibleSiExiste("Label376", false);
    EditWVentr->Hide();
    // A recovery the file does not name is none: its parts are drawn as such,
    // so that each of the six parts shows a picture over its caption.
    const equipos::FilaRecuperador* partes = equipos::Recuperador(d.Recuperador);
    if (partes == nullptr) partes = equipos::Recuperador("No");
    CargarEsquema(Buscar<TImage>("ImageRecup"), partes->recuperador);
    CargarEsquema(Buscar<TImage>("ImageMezcla"), t == "UTA" ? partes->mezclaUTA : partes->mezclaPrimario);
    if (const equipos::FilaRecuperador* r = equipos::Recuperador(d.Recuperador)) {
      RGRecuperador->SetItemIndex(r->item);
      for (const char* c : {"Label137", "Label147", "EEfiRecupe"}) VisibleSiExiste(c, r->sensible);
      for (const char* c : {"Label252", "Label254", "EEfiRecuperadorEntal"}) VisibleSiExiste(c, r->latente);
      for (const char* c : {"Label151", "Label152", "Label135", "ERealMasa"}) VisibleSiExiste(c, r->masa);
      VisibleSiExiste("Label376", r->bypass);
      EditWVentr->SetVisible(r->bypass);
      VisibleSiExiste("GBControlByPass", r->bypass);
      VisibleSiExiste("PRecuperadorDim", true);
      if (r->item != 0) RGControlVentilacion->SetItemIndex(frecuencia ? 1 : 0);
    } else {
      VisibleSiExiste("Label376", false);
      EditWVentr->Hide();
    }
    CargarEsquema(Buscar<TImage>("ImageHumectador"),
                  d.UTAHumectacion == "HumectadorNo" ? "HumectadorNo.bmp" : "Humectador.bmp");
    GBUTAPrimario->SetVisible(primario);
    if (t == "UTAprimario_Ventilacion_indep.") GBUTAPrimario->SetItemIndex(1);
    if (t == "UTAprimario_a_unid_terminales") GBUTAPrimario->SetItemIndex(0);
  } else {
    CargarEsquema(Buscar<TImage>("ImageVentilacion"), "Ventilacion_en_unidades_terminales.bmp");
    RGCaudalMovido->SetItemIndex(0);
    VisibleSiExiste("GBControlByPass", false);
    for (const char* c : {"GBTomaCadaUnidad", "Label258", "Edit6"}) VisibleSiExiste(c, true);
    for (const char* c : {"Label271", "Label270", "Label273", "Label272", "PaTmininp", "PaHRmin"})
      VisibleSiExiste(c, false);
  }
  const auto& edits = equipos::EditsVentilacion();
  for (int i = 0; i < 9; ++i)
    EscribirEdit(Buscar<TEdit>(edits[i].edit), equipos::TextoVentilacion(d.*edits[i].miembro, edits[i].decimales));
  EscribirEdit(EPerdPresionVent, equipos::TextoVentilacion(d.PerdPresionToma, 0));
  EscribirEdit(EditRendVent, equipos::TextoVentilacion(d.RendVentToma, 2));
  EscribirEdit(ENEquiposVent, equipos::TextoVentilacion(d.NEquiposVent, 0));
  // The building's one design flow, which the fans are sized on.
  const float diseno = basicas::CaudalDiseno(Activo());
  EscribirEdit(EditVexterior, equipos::TextoVentilacion(diseno, 1));
  EscribirEdit(ECaudalUTA, equipos::TextoVentilacion(d.CaudalUTA, 0));
  EscribirEdit(Edit6, equipos::TextoCaudalUnidad(diseno, d.NEquiposVent, 0));
  MostrarListaSistemas();
  GBVentilacion->Show();
}

// ---------------------------------------------------------------------------
// Checking and storing the keyed edits
// ---------------------------------------------------------------------------

void TTEquipos::ComprobarEditVentilacion(TEdit* edit, const char* clave, int decimales) {
  // An edit nobody touched keeps what it shows and the field it came from.
  const std::string escrito = TextoEscrito(edit);
  if (edit->Text() == escrito) return;
  // A refused entry gets the window's text back and stores nothing; a value
  // is checked as the edit will show it.
  const entrada::Escritura escritura{decimales, 5, decimales == 0};
  const entrada::CampoEnCurso campo = rotulos::CampoDe(edit);
  const float anterior = FunBas->CadenaANumero(escrito);
  // A whole number's field (an efficiency in whole percent) refuses a
  // fraction: one box saying so, the value it had kept.
  const std::optional<float> leido = entrada::LeerTecleado(edit->Text());
  const basicas::ClaveValidacion* k = basicas::BuscarClave(clave);
  const bool fraccion = leido && k != nullptr && k->tipo == basicas::TipoNumero::Entero &&
                        std::trunc(*leido) != *leido;
  if (fraccion)
    rtl::host().Mensaje(basicas::MensajeValidacion(*k, creible::Texto(anterior, decimales)),
                        "Se espera un nº entero y no un real", rtl::Botones::Ok);
  const auto v = fraccion ? std::nullopt
                          : entrada::ValidarEntrada(edit->Text(), clave, anterior, entrada::Magnitud::SegunClave,
                                                    std::nullopt, escritura);
  // The by-pass set-points against each other: the one typed is refused.
  if (v && (edit == EditTeminrec || edit == EditTemaxrec)) {
    const bool minima = edit == EditTeminrec;
    const float otra = FunBas->CadenaANumero((minima ? EditTemaxrec : EditTeminrec)->Text());
    const std::string regla = minima ? rangos::ReglaByPass(*v, otra) : rangos::ReglaByPass(otra, *v);
    if (!regla.empty()) {
      const rangos::Campo<DatosGenerales>* c =
          rangos::CampoDe(minima ? &DatosGenerales::Teminrec : &DatosGenerales::Temaxrec);
      rtl::host().Mensaje(std::string(c->rotulo) + ": " + regla + ", se toma un valor de: " +
                              creible::Texto(anterior, decimales) + " ºC",
                          "Se espera una temperatura mínima menor o igual que la máxima", rtl::Botones::Ok);
      Relleno relleno(*this);
      EscribirEdit(edit, escrito);
      return;
    }
  }
  if (!v) {
    Relleno relleno(*this);
    EscribirEdit(edit, escrito);
    return;
  }
  if (std::find(ventilacionTocada_.begin(), ventilacionTocada_.end(), edit) == ventilacionTocada_.end())
    ventilacionTocada_.push_back(edit);
  EscribirEdit(edit, equipos::TextoVentilacion(*v, decimales));
}

void TTEquipos::ValidarDatosVentilacion() {
  if (Rellenando()) return;
  for (const equipos::EditVentilacion& ev : equipos::EditsVentilacion())
    ComprobarEditVentilacion(Buscar<TEdit>(ev.edit), equipos::ClaveDe(ev), ev.decimales);
}

void TTEquipos::GuardarVentilacion() {
  if (Rellenando()) return;
  // Only into the building the group was drawn for.
  if (ventilacionDe_ == nullptr || ventilacionDe_ != &Activo()) return;
  DatosGenerales d = Activo().GetDatosGenerales();
  const bool residencial = d.PerfilUso < 3;
  const auto& edits = equipos::EditsVentilacion();
  for (const equipos::EditVentilacion& ev : edits) {
    TEdit* e = Buscar<TEdit>(ev.edit);
    if (e == ECaudalUTA) continue;
    ComprobarEditVentilacion(e, equipos::ClaveDe(ev), e == EPerdPresionVent ? 0 : ev.decimales);
  }
  // The pressure drop is stored as a whole number of Pa and shown so; a text
  // the check left with its decimal is only written anew.
  if (equipos::TextoValido(EPerdPresionVent->Text(), "DPVent2")) {
    const std::string entero = equipos::TextoVentilacion(FunBas->CadenaANumero(EPerdPresionVent->Text()), 0);
    if (EPerdPresionVent->Text() != entero) {
      Relleno relleno(*this);
      EscribirEdit(EPerdPresionVent, entero);
    }
  }
  for (const equipos::EditVentilacion& ev : edits) {
    TEdit* e = Buscar<TEdit>(ev.edit);
    // A residential building's unit count follows its dwellings: stored as
    // the check left it, whether typed or not.
    const entrada::CampoEnCurso campo = rotulos::CampoDe(e);
    if (residencial && e == ENEquiposVent) {
      d.NEquiposVent = FunBas->ValidarDato(e->Text(), equipos::ClaveDe(ev));
      const std::string mostrado = equipos::TextoVentilacion(d.NEquiposVent, 0);
      if (e->Text() != mostrado) {
        Relleno relleno(*this);
        EscribirEdit(e, mostrado);
      }
      continue;
    }
    const bool tocada =
        std::find(ventilacionTocada_.begin(), ventilacionTocada_.end(), e) != ventilacionTocada_.end();
    if (e == ECaudalUTA) {
      if (!tocada && e->Text() == TextoEscrito(e)) continue;
      const auto caudal = entrada::ValidarEntrada(e->Text(), equipos::ClaveDe(ev), d.CaudalUTA, entrada::Magnitud::SegunClave,
                                                  std::nullopt, entrada::Escritura{0, 5, true});
      Relleno relleno(*this);
      if (!caudal) {
        EscribirEdit(e, TextoEscrito(e));
        continue;
      }
      // Shown as stored, in whole m3/h.
      d.CaudalUTA = *caudal;
      EscribirEdit(e, equipos::TextoVentilacion(d.CaudalUTA, 0));
      continue;
    }
    if (!tocada) continue;
    d.*ev.miembro = FunBas->ValidarDato(e->Text(), equipos::ClaveDe(ev));
  }
  if (!residencial) d.NEquiposVent = 1;
  ventilacionTocada_.clear();
  Activo().SetDatosGenerales(d);
}

void TTEquipos::EEfiRecupeExit(TObject*) {
  if (Rellenando()) return;
  ValidarDatosVentilacion();
  GuardarVentilacion();
}

void TTEquipos::GBVentilacionExit(TObject*) {
  if (Rellenando()) return;
  GuardarVentilacion();
}

// ---------------------------------------------------------------------------
// Options
// ---------------------------------------------------------------------------

void TTEquipos::CBCO2Click(TObject* Sender) {
  // Typing clears nothing: the store clears the results when a value changes.
  if (dynamic_cast<TEdit*>(Sender) != nullptr) return;
  if (Principal().EdicionActiva == "Si") FunBas->InvalidarResultados(&Activo());
}

void TTEquipos::CBCO2Change(TObject*) {
  if (Rellenando()) return;
  DatosGenerales d = Activo().GetDatosGenerales();
  d.TipoCO2 = CBCO2->Text();
  Activo().SetDatosGenerales(d);
  MostrarVentilacion();
}

void TTEquipos::RGRecuperadorClick(TObject*) {
  if (Rellenando()) return;
  DatosGenerales d = Activo().GetDatosGenerales();
  d.Recuperador = equipos::RecuperadorDeItem(RGRecuperador->ItemIndex(), d.Recuperador);
  Activo().SetDatosGenerales(d);
  CalcularConsumoVentiladores();
  CBCO2Click(nullptr);
  MostrarVentilacion();
}

void TTEquipos::RGFreeCoolingClick(TObject*) {
  if (Rellenando()) return;
  CBCO2Click(nullptr);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.UTAFreeCooling = equipos::FreeCoolingDeItem(RGFreeCooling->ItemIndex());
  Activo().SetDatosGenerales(d);
  CBCO2Click(nullptr);
  MostrarVentilacion();
}

void TTEquipos::RGHumectacionClick(TObject*) {
  if (Rellenando()) return;
  CBCO2Click(nullptr);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.UTAHumectacion = equipos::HumectacionDeItem(RGHumectacion->ItemIndex());
  Activo().SetDatosGenerales(d);
  CBCO2Click(nullptr);
  MostrarVentilacion();
}

void TTEquipos::RGTipoVentilacion2Click(TObject*) {
  if (Rellenando()) return;
  CBCO2Click(nullptr);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.TipoVentilacion2 = equipos::TipoVentilacionDeItem(RGTipoVentilacion2->ItemIndex(), d.TipoVentilacion2);
  Activo().SetDatosGenerales(d);
  MostrarVentilacion();
}

void TTEquipos::RGManejoVentanasClick(TObject*) {
  if (Rellenando()) return;
  CBCO2Click(nullptr);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.ManejoVentanas2 = equipos::ManejoVentanasDeItem(RGManejoVentanas->ItemIndex(), d.ManejoVentanas2);
  Activo().SetDatosGenerales(d);
  MostrarVentilacion();
}

void TTEquipos::RGControlVentilacionClick(TObject*) {
  if (Rellenando()) return;
  CBCO2Click(nullptr);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.ControlVent = equipos::ControlVentDeItem(RGControlVentilacion->ItemIndex());
  Activo().SetDatosGenerales(d);
  CBCO2Click(nullptr);
  MostrarVentilacion();
}

void TTEquipos::GBUTAPrimarioClick(TObject*) {
  if (Rellenando()) return;
  CBCO2Click(nullptr);
  const DatosGenerales copia = Activo().GetDatosGenerales();
  DatosGenerales d = copia;
  if (RGCaudalMovido->ItemIndex() == 1 && GBUTAPrimario->ItemIndex() >= 0)
    d.ManejoVentilacion = equipos::TipologiaDeItems(1, GBUTAPrimario->ItemIndex());
  Activo().SetDatosGenerales(d);
  CalcularConsumoVentiladores();
  ActualizarAvisoCoherencia(copia);
  CBCO2Click(nullptr);
  MostrarVentilacion();
}

void TTEquipos::RGCaudalMovidoClick(TObject*) {
  if (Rellenando()) return;
  CBCO2Click(nullptr);
  const DatosGenerales copia = Activo().GetDatosGenerales();
  DatosGenerales d = copia;
  const int k = RGCaudalMovido->ItemIndex();
  if (k == 2) {
    if (!(d.CaudalUTA != 0) || d.ManejoVentilacion != "UTA") {
      d.ManejoVentilacion = "UTA";
      // The flow as the edit shows it: a whole number of m3/h.
      d.CaudalUTA = static_cast<float>(std::floor(static_cast<double>(CaudalUTADefecto()) + 0.5));
      Activo().SetDatosGenerales(d);
      EscribirEdit(ECaudalUTA, equipos::TextoVentilacion(d.CaudalUTA, 0));
      CalcularConsumoVentiladores();
    }
  } else if (!equipos::TipologiaGuardada(k, d.ManejoVentilacion)) {
    d.ManejoVentilacion = equipos::TipologiaDeItems(k, GBUTAPrimario->ItemIndex());
    Activo().SetDatosGenerales(d);
    CalcularConsumoVentiladores();
  }
  ActualizarAvisoCoherencia(copia);
  CBCO2Click(nullptr);
  MostrarVentilacion();
}

void TTEquipos::ActualizarAvisoCoherencia(const DatosGenerales& copia) {
  PCongruente->SetVisible(copia.PerfilUso > 2 && Principal().ComprobarDatosProyecto() == kCoherencia);
}

void TTEquipos::SpeedButton1Click(TObject*) {
  if (Rellenando()) return;
  CalcularConsumoVentiladores();
}

// ---------------------------------------------------------------------------
// Fan consumption
// ---------------------------------------------------------------------------

void TTEquipos::CalcularConsumoVentiladores() {
  ValidarDatosVentilacion();
  GuardarVentilacion();
  if (ventilacionDe_ == nullptr || ventilacionDe_ != &Activo()) return;
  DatosGenerales d = Activo().GetDatosGenerales();
  equipos::EntradaConsumo entrada;
  entrada.perfil = d.PerfilUso;
  entrada.recuperador = d.Recuperador;
  entrada.manejo = d.ManejoVentilacion;
  entrada.exterior = basicas::CaudalDiseno(Activo());
  entrada.unidades = FunBas->ValidarDato(ENEquiposVent->Text(), "Cualquiera");
  entrada.eficiencia = FunBas->ValidarDato(EEfiRecupe->Text(), "Cualquiera");
  if (d.PerfilUso >= 3 && d.ManejoVentilacion == "UTA")
    entrada.caudalUTA = FunBas->ValidarDato(ECaudalUTA->Text(), "Cualquiera");
  entrada.recuperacion = d.WRecuperador;
  entrada.bypass = d.WRecuperadorr;
  const equipos::Consumo c = equipos::ConsumoVentiladores(entrada);
  EscribirEdit(EditWVent, equipos::TextoVentilacion(c.recuperacion, 0));
  EscribirEdit(EditWVentr, equipos::TextoVentilacion(c.bypass, 0));
  d.WRecuperador = c.recuperacion;
  d.WRecuperadorr = c.bypass;
  Activo().SetDatosGenerales(d);
}

// ---------------------------------------------------------------------------
// Help
// ---------------------------------------------------------------------------

void TTEquipos::BitBtn9Click(TObject*) {
  rtl::host().Mensaje(equipos::AyudaPotenciaEspecifica(), "Orden de magnitud", rtl::Botones::Ok);
}

void TTEquipos::BitBtn1Click(TObject*) {
  rtl::host().Mensaje(equipos::AyudaReduccionCaudal(), "Orden de magnitud", rtl::Botones::Ok);
}
