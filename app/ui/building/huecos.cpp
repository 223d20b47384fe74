// The windows page ("Huecos"): its controls, its fill and its handlers. The
// rules (huecos_reglas.h) fill and store the page; the handlers wire them to
// the controls and to the list of groups.

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/ui/building/controles_envolvente.h"
#include "app/ui/building/huecos_reglas.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "platform/rtl/host.h"
#include "platform/ui/listas_mostradas.h"

using namespace ui;
namespace ctl = editor::controles;
namespace huecos = editor::huecos;

namespace {

// How far the right-hand groups of the page move down: the building switch
// of six buildings ends 140 pixels down the window, 52 below the page's top.
constexpr int kBajoSelector = 88;

template <std::size_t N>
TComboBox* ListaFija(TWinControl* padre, const char* nombre, const std::array<const char*, N>& items, int x, int y,
                     int ancho) {
  auto* c = Crear<TComboBox>(padre, nombre, x, y, ancho, 21);
  c->SetStyle(csDropDownList);
  c->Items->Assign(std::vector<std::string>(items.begin(), items.end()));
  return c;
}

TComboBox* ListaFija(TWinControl* padre, const char* nombre, std::span<const char* const> items, int x, int y,
                     int ancho) {
  auto* c = Crear<TComboBox>(padre, nombre, x, y, ancho, 21);
  c->SetStyle(csDropDownList);
  c->Items->Assign(std::vector<std::string>(items.begin(), items.end()));
  return c;
}

TEdit* Calculado(TWinControl* padre, const char* nombre, int x, int y, int ancho = 50) {
  return ctl::Calculado(padre, nombre, x, y, ancho);
}

}  // namespace

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TDefEdificio::CrearHuecos() {
  PVentanas = ctl::Panel(TSHuecos, "PVentanas", 0, 0, 1240, 800);
  TPanel* p = PVentanas;
  auto clic = [this](TControl* c) { c->OnClick = Metodo(this, &TDefEdificio::EODClick); };

  // Groups: list, buttons, name, tree.
  ctl::Etiqueta(p, "Grupos de huecos", 8, 6);
  LVHuecos = Crear<TListView>(p, "LVHuecos", 8, 24, 220, 190);
  LVHuecos->SetCheckboxes(true);
  LVHuecos->OnClick = Metodo(this, &TDefEdificio::LVHuecosClick);
  BVentanasMas = Crear<TButton>(p, "BVentanasMas", 8, 218, 30, 24);
  BVentanasMas->SetCaption("+");
  BVentanasMas->OnClick = Metodo(this, &TDefEdificio::BVentanasMasClick);
  BVentanasMenos = Crear<TButton>(p, "BVentanasMenos", 42, 218, 30, 24);
  BVentanasMenos->SetCaption("-");
  BVentanasMenos->OnClick = Metodo(this, &TDefEdificio::BVentanasMenosClick);
  BitBtn3 = Crear<TBitBtn>(p, "BitBtn3", 80, 218, 148, 24);
  BitBtn3->SetCaption("Copiar propiedades");
  BitBtn3->OnClick = Metodo(this, &TDefEdificio::BitBtn3Click);
  ctl::Etiqueta(p, "Nombre", 8, 252);
  ENombreGrupo = Crear<TEdit>(p, "ENombreGrupo", 60, 248, 168, 21);
  ENombreGrupo->OnEnter = Metodo(this, &TDefEdificio::ENombreGrupoExit);
  ENombreGrupo->OnExit = Metodo(this, &TDefEdificio::ENombreGrupoExit);
  ctl::Etiqueta(p, "Huecos por zona", 8, 282);
  TreeView1 = Crear<TTreeView>(p, "TreeView1", 8, 328, 220, 300);

  // Kind and picture.
  RGTipoHueco = Crear<TRadioGroup>(p, "RGTipoHueco", 420, 8, 150, 110);
  RGTipoHueco->SetCaption(huecos::kRotuloTipoHueco);
  RGTipoHueco->Items->Assign(std::vector<std::string>(huecos::kTiposHueco.begin(), huecos::kTiposHueco.end()));
  RGTipoHueco->OnClick = Metodo(this, &TDefEdificio::RGTipoHuecoClick);

  // Geometry.
  TGroupBox* geo = ctl::Grupo(p, "GBGeometriaHueco", "Dimensiones (m)", 580, 8, 330, 110);
  auto geometria = [&](TEdit*& e, const char* nombre, const char* hint, int x, int y) {
    e = ctl::Numero(geo, nombre, x, y, 56);
    e->SetHint(hint);
    e->OnExit = Metodo(this, &TDefEdificio::EODExit);
    if (e != nullptr && std::string(nombre) != "EAncho") clic(e);
  };
  ctl::Etiqueta(geo, "Anchura", 8, 22);
  geometria(EAncho, "EAncho", "Anchura del hueco", 96, 19);
  ctl::Etiqueta(geo, "Altura", 8, 48);
  geometria(EAlto, "EAlto", "Altura del hueco", 96, 45);
  Crear<TLabel>(geo, "Label36", 8, 74, 86, 16)->SetCaption("Retranqueo");
  geometria(ERetranqueo, "ERetranqueo",
            "Retranqueo de la parte exterior del hueco respecto a la superficie del edificio", 96, 71);
  ctl::Etiqueta(geo, "Voladizo", 168, 22);
  geometria(EOD, "EOD", "Longitud saliente del alero o voladizo", 264, 19);
  Crear<TLabel>(geo, "Label308", 168, 48, 94, 16)->SetCaption("Dist. al alero");
  geometria(EOB, "EOB", "Distancia de la parte superior del hueco al alero o voladizo", 264, 45);
  // Clicking into the width clears the results like the other four edits.
  clic(EAncho);

  // Counts per orientation.
  GBVentanasSombra = ctl::Grupo(p, "GBVentanasSombra", "Nº Huecos Grupo", 240, 178, 330, 230);
  ctl::BotonAyuda(GBVentanasSombra, "BitBtn4", 302, 0)->OnClick = Metodo(this, &TDefEdificio::BitBtn4Click);
  struct FilaCuenta {
    TEdit** edit;
    const char* nombre;
    const char* etiqueta;
    const char* texto;
    TBitBtn** boton;
    const char* nombreBoton;
  };
  const FilaCuenta filas[] = {
      {&ENHUECON, "ENHUECON", "Label488", "Ventana N,NE,NO.....", &BB_N, "BB_N"},
      {&ENHUECOO, "ENHUECOO", "Label487", "Ventana O.........", &BB_O, "BB_O"},
      {&ENHUECOSO, "ENHUECOSO", "Label486", "Ventana SO.......", &BB_SO, "BB_SO"},
      {&ENHUECOS, "ENHUECOS", "Label485", "Ventana S..........", &BB_S, "BB_S"},
      {&ENHUECOSE, "ENHUECOSE", "Label484", "Ventana SE........", &BB_SE, "BB_SE"},
      {&ENHUECOE, "ENHUECOE", "Label483", "Ventana E........", &BB_E, "BB_E"},
      {&ENHUECOH, "ENHUECOH", "Label490", "Horizontal........", &BB_Claraboya, "BB_Claraboya"},
  };
  int y = 22;
  for (const FilaCuenta& f : filas) {
    Crear<TLabel>(GBVentanasSombra, f.etiqueta, 8, y + 3, 120, 16)->SetCaption(f.texto);
    *f.edit = ctl::Numero(GBVentanasSombra, f.nombre, 132, y, 50);
    (*f.edit)->SetHint("Nº de huecos de este tipo en esa orientación");
    (*f.edit)->SetText("0");
    (*f.edit)->OnExit = Metodo(this, &TDefEdificio::ENHUECONExit);
    clic(*f.edit);
    *f.boton = Crear<TBitBtn>(GBVentanasSombra, f.nombreBoton, 190, y - 1, 120, 23);
    (*f.boton)->SetCaption("Asignar/Sombra");
    y += 29;
  }

  // Glazing, frame, joint.
  TGroupBox* term = ctl::Grupo(p, "GBPropiedadesHueco", "Propiedades térmicas", 580, 124, 356, 284);
  ctl::Etiqueta(term, "Vidrio", 8, 22);
  CBCristal = ListaFija(term, "CBCristal", huecos::kTiposVidrio, 60, 19, 262);
  CBCristal->OnChange = Metodo(this, &TDefEdificio::CBCristalChange);
  clic(CBCristal);
  ctl::Etiqueta(term, "Composición", 8, 48);
  TComboBox** listas[] = {&CBcrsitalTipo, &CBcrsitalTipoD, &CBcrsitalTipoDB, &CBcrsitalTipoDBB, &CBcrsitalTipoDBBB};
  const auto tablas = huecos::ListasVidrio();
  for (std::size_t k = 0; k < tablas.size(); ++k) {
    *listas[k] = ListaFija(term, tablas[k].control, tablas[k].composiciones, 96, 45, 120);
    (*listas[k])->OnChange = Metodo(this, &TDefEdificio::CBcrsitalTipoChange);
  }
  clic(CBcrsitalTipoDB);
  ctl::Etiqueta(term, "U vidrio (W/m2K)  ", 8, 74);
  EUCRISTAL = ctl::Numero(term, "EUCRISTAL", 190, 71, 50);
  ctl::Etiqueta(term, "Factor solar (tanto por uno)", 8, 100);
  EFSCRISTAL = ctl::Numero(term, "EFSCRISTAL", 190, 97, 50);
  ctl::BotonAyuda(term, "BitBtn68", 248, 84)->OnClick = Metodo(this, &TDefEdificio::BitBtn68Click);
  ctl::Etiqueta(term, "Marco", 8, 130);
  // The longest frame, "Metálico con rotura puente térmico >12mm", shown whole.
  CBMarco = ListaFija(term, "CBMarco", huecos::kMarcos, 60, 127, 290);
  CBMarco->OnChange = Metodo(this, &TDefEdificio::CBMarcoChange);
  clic(CBMarco);
  ctl::Etiqueta(term, "U marco", 8, 158);
  EUMARCO = ctl::Numero(term, "EUMARCO", 60, 155, 50);
  ctl::Etiqueta(term, "Fracc.marco", 120, 158);
  EFMARCO = ctl::Numero(term, "EFMARCO", 200, 155, 40);
  ctl::Etiqueta(term, "%", 244, 158);
  ctl::Etiqueta(term, "Junta", 8, 188);
  CBTipoJuntasVentana = ListaFija(term, "CBTipoJuntasVentana", huecos::kJuntas, 60, 185, 262);
  CBTipoJuntasVentana->OnChange = Metodo(this, &TDefEdificio::CBTipoJuntasVentanaChange);
  clic(CBTipoJuntasVentana);
  ctl::Etiqueta(term, "Permeabilidad ", 8, 216);
  EPermeabilidad = ctl::Numero(term, "EPermeabilidad", 98, 213, 50);
  ctl::Etiqueta(term, "(m3/hm2)     con   P=100Pa", 152, 216);
  CBHueco = ctl::CasillaReh(term, "CBHueco", 8, 246);
  CBHueco->OnClick = Metodo(this, &TDefEdificio::CBHuecoClick);
  for (TEdit* e : {EUCRISTAL, EFSCRISTAL, EUMARCO, EFMARCO, EPermeabilidad}) {
    e->OnExit = Metodo(this, &TDefEdificio::EUCRISTALExit);
    clic(e);
  }

  // Seasonal multipliers: never shown.
  GBVentanasFMulti = ctl::Grupo(p, "GBVentanasFMulti", "Factor multiplicador", 936, 600, 300, 80);
  ctl::Etiqueta(GBVentanasFMulti, "Verano  Invierno", 100, 16);
  ctl::Etiqueta(GBVentanasFMulti, "Factor solar ", 8, 36);
  ctl::Etiqueta(GBVentanasFMulti, "U", 8, 58);
  EVARFSV = ctl::Numero(GBVentanasFMulti, "EVARFSV", 100, 33, 44);
  EVARFSI = ctl::Numero(GBVentanasFMulti, "EVARFSI", 150, 33, 44);
  EVARUV = ctl::Numero(GBVentanasFMulti, "EVARUV", 100, 55, 44);
  EVARUI = ctl::Numero(GBVentanasFMulti, "EVARUI", 150, 55, 44);
  ctl::BotonAyuda(GBVentanasFMulti, "BitBtn35", 260, 12)->OnClick = Metodo(this, &TDefEdificio::BitBtn35Click);
  ctl::BotonAyuda(GBVentanasFMulti, "BitBtn24", 200, 33)->OnClick = Metodo(this, &TDefEdificio::BitBtn24Click);
  ctl::BotonAyuda(GBVentanasFMulti, "BitBtn29", 200, 55)->OnClick = Metodo(this, &TDefEdificio::BitBtn29Click);
  for (TEdit* e : {EVARFSV, EVARFSI, EVARUV, EVARUI}) {
    e->OnEnter = Metodo(this, &TDefEdificio::EVARFSVExit);
    e->OnExit = Metodo(this, &TDefEdificio::EVARFSVExit);
  }
  GBVentanasFMulti->Hide();

  // Shutter box.
  ctl::Etiqueta(p, "Caja persianas", 240, 416);
  RGCajaPersiana = Crear<TRadioGroup>(p, "RGCajaPersiana", 240, 434, 180, 44);
  RGCajaPersiana->SetColumns(2);
  RGCajaPersiana->Items->Assign(std::vector<std::string>(huecos::kCajaPersiana.begin(), huecos::kCajaPersiana.end()));
  RGCajaPersiana->OnClick = Metodo(this, &TDefEdificio::RGCajaPersianaClick);
  GBCajaPersianas = ctl::Grupo(p, "GBCajaPersianas", "", 430, 414, 480, 110);
  RGUCajaPersiana = ListaFija(GBCajaPersianas, "RGUCajaPersiana", huecos::kUCajaPersiana, 8, 18, 190);
  RGUCajaPersiana->OnChange = Metodo(this, &TDefEdificio::RGUCajaPersianaChange);
  ctl::Etiqueta(GBCajaPersianas, "U (W/m2K)", 206, 21);
  EUCajaPersiana = ctl::Numero(GBCajaPersianas, "EUCajaPersiana", 300, 18, 50);
  RGInfCajaPersiana = ListaFija(GBCajaPersianas, "RGInfCajaPersiana", huecos::kInfCajaPersiana, 8, 46, 190);
  RGInfCajaPersiana->OnChange = Metodo(this, &TDefEdificio::RGInfCajaPersianaChange);
  ctl::Etiqueta(GBCajaPersianas, "Infiltración (m3/hm)", 206, 49);
  EVinfCajaPersiana = ctl::Numero(GBCajaPersianas, "EVinfCajaPersiana", 330, 46, 50);
  ctl::Etiqueta(GBCajaPersianas, "P=10Pa", 386, 49);
  ctl::Etiqueta(GBCajaPersianas, "Altura caja persianas (m)", 8, 79);
  EUAlturaPersiana = ctl::Numero(GBCajaPersianas, "EUAlturaPersiana", 170, 76, 50);
  for (TEdit* e : {EUCajaPersiana, EVinfCajaPersiana, EUAlturaPersiana}) {
    e->OnEnter = Metodo(this, &TDefEdificio::EVinfCajaPersianaExit);
    e->OnExit = Metodo(this, &TDefEdificio::EVinfCajaPersianaExit);
    clic(e);
  }
  clic(RGUCajaPersiana);
  clic(RGInfCajaPersiana);

  // Shading.
  TGroupBox* sombras = ctl::Grupo(p, "GBSombrasHueco", "Sombras", 240, 530, 670, 110);
  ctl::Etiqueta(sombras, "Sombras elementos fijos", 8, 22);
  CBSombrasFijas = ListaFija(sombras, "CBSombrasFijas", huecos::kSombrasFijas, 204, 19, 170);
  ctl::Etiqueta(sombras, "Sombras elementos móviles", 8, 50);
  CBSombraMoviles = ListaFija(sombras, "CBSombraMoviles", huecos::kSombrasMoviles, 204, 47, 170);
  ctl::BotonAyuda(sombras, "BitBtn2", 180, 19)->OnClick = Metodo(this, &TDefEdificio::BitBtn2Click);
  ctl::BotonAyuda(sombras, "BitBtn38", 180, 47)->OnClick = Metodo(this, &TDefEdificio::BitBtn38Click);
  Crear<TLabel>(sombras, "Label193", 380, 10, 200, 16)->SetCaption("Control elementos móviles");
  Crear<TLabel>(sombras, "Label194", 380, 30, 200, 16)->SetCaption("Con demanda de frio (verano)");
  CBTipoControlVerano = ListaFija(sombras, "CBTipoControlVerano", huecos::kControlVerano, 380, 47, 280);
  Crear<TLabel>(sombras, "Label195", 380, 70, 200, 16)->SetCaption("Con demanda de calor (invierno)");
  CBTipoControlInvierno = ListaFija(sombras, "CBTipoControlInvierno", huecos::kControlInvierno, 380, 86, 280);
  for (TControl* c : {static_cast<TControl*>(CBSombrasFijas), static_cast<TControl*>(CBSombraMoviles),
                      static_cast<TControl*>(CBTipoControlVerano), static_cast<TControl*>(CBTipoControlInvierno)})
    clic(c);

  // The opening as a whole.
  // The opening's and the building's figures start below the building
  // switch of the window, which grows with the buildings of the project.
  TGroupBox* global = ctl::Grupo(p, "GBGlobalHueco", "Global Hueco", 936, 8 + kBajoSelector, 300, 140);
  ctl::Etiqueta(global, "U hueco (W/m2K)  ", 8, 22);
  EUHueco = Calculado(global, "EUHueco", 190, 19);
  ctl::Etiqueta(global, "Factor solar hueco ", 8, 48);
  EFSHueco = Calculado(global, "EFSHueco", 190, 45);
  ctl::Etiqueta(global, "Umax CTE (W/m2K)", 8, 74);
  EUmaxCTEHueco = Calculado(global, "EUmaxCTEHueco", 190, 71);
  ctl::BotonAyuda(global, "BitBtn14", 246, 71)->OnClick = Metodo(this, &TDefEdificio::BitBtn14Click);
  ctl::Etiqueta(global, "Permeabilidad max CTE", 8, 100);
  EPermemaxCTEHueco = Calculado(global, "EPermemaxCTEHueco", 190, 97);
  EPermemaxCTEHueco->OnExit = Metodo(this, &TDefEdificio::EUCRISTALExit);

  // HE1 panel.
  GroupBox4 = ctl::Grupo(p, "GroupBox4", "Edificio CTE", 936, 156 + kBajoSelector, 300, 250);
  Panel10 = ctl::Panel(GroupBox4, "Panel10", 4, 16, 292, 228);
  struct FilaHE1 {
    const char* etiqueta;
    const char* texto;
    TEdit** edit;
    const char* nombre;
  };
  const FilaHE1 he1[] = {
      {"Label312", "Compacidad (m3/m2)", &ECompacidad, "ECompacidad"},
      {"Label309", "K (W/m2K)", &EKlimCTEEdificio, "EKlimCTEEdificio"},
      {"Label247", "Klim CTE (W/m2K)", &EKlimmaxCTEEdificio, "EKlimmaxCTEEdificio"},
      {"Label307", "q sol,julio (kWh/m2mes)", &EqEdificio, "EqEdificio"},
      {"Label306", "qmax Sol,julio CTE", &EqmaxCTEEdificio, "EqmaxCTEEdificio"},
      {"LabelqHueco", "q sol,julio hueco", &EqHueco, "EqHueco"},
      {"Label268", "n50 max CTE (1/h)", &En50maxCTE, "En50maxCTE"},
  };
  int yh = 6;
  for (const FilaHE1& f : he1) {
    Crear<TLabel>(Panel10, f.etiqueta, 4, yh + 3, 170, 16)->SetCaption(f.texto);
    *f.edit = Calculado(Panel10, f.nombre, 180, yh, 60);
    yh += 26;
  }
  EqmaxCTEEdificio->OnExit = Metodo(this, &TDefEdificio::EUCRISTALExit);
  // One help for the three limits (K, q sol,julio and n50).
  ctl::BotonAyuda(Panel10, "BitBtn44", 246, 58)->OnClick = Metodo(this, &TDefEdificio::BitBtn44Click);
  ctl::Etiqueta(Panel10, "n50 (1/h)", 4, yh + 3);
  En50CTE = Calculado(Panel10, "En50CTE", 180, yh, 60);

  // The limit U values of windows by code year.
  TGroupBox* limites = ctl::Grupo(p, "GBValoresMaximosHuecos", "Valores máximos (CTE-HE1)", 936, 500, 300, 48);
  ctl::BotonAyuda(limites, "BitBtn37", 8, 20, "2019", 96)->OnClick = Metodo(this, &TDefEdificio::BitBtn15Click);
  ctl::BotonAyuda(limites, "BitBtn56", 108, 20, "2013", 96)->OnClick = Metodo(this, &TDefEdificio::BitBtn50Click);

  // The tree's arrangement and the picture (made with the window).
  CBVisualizacionResidencial->Items->Assign(
      std::vector<std::string>(huecos::kVisualizacionResidencial.begin(), huecos::kVisualizacionResidencial.end()));
  CBVisualizacion->Items->Assign(
      std::vector<std::string>(huecos::kVisualizacion.begin(), huecos::kVisualizacion.end()));
  basicas::MostrarComo(CBVisualizacion, basicas::ListaMostrada::Instalacion);
  CBVisualizacionResidencial->SetBounds(8, 300, 220, 21);
  CBVisualizacion->SetBounds(8, 300, 220, 21);
  CBVisualizacionResidencial->OnChange = Metodo(this, &TDefEdificio::CBVisualizacionChange);
  CBVisualizacion->OnChange = Metodo(this, &TDefEdificio::CBVisualizacionChange);
  CBVisualizacion->Hide();
  Image25->SetBounds(240, 8, 170, 160);
  CBn50->SetBounds(1010, 358 + kBajoSelector, 100, 21);
  basicas::MostrarComo(CBn50, basicas::ListaMostrada::Envolvente);
  for (TControl* c : {static_cast<TControl*>(Image25), static_cast<TControl*>(CBVisualizacion),
                      static_cast<TControl*>(CBVisualizacionResidencial), static_cast<TControl*>(CBn50)})
    c->BringToFront();

  CrearCopiaPropiedades();

  RegistrarPagina(TSHuecos, {[this] { MostrarHuecos(); },
                             [this] {
                               GuardarNumeroHuecos();
                               GuardarGeometriaHueco();
                               GuardarMultiplicadoresHueco();
                               GuardarPropiedadesHueco();
                               GuardarCajaPersiana();
                             }});
  TSHuecos->OnShow = Metodo(this, &TDefEdificio::TSHuecosShow);
}

void TDefEdificio::CrearCopiaPropiedades() {
  TGroupBox* a = AsignarPropiedades;
  a->SetColor(clWhite);
  Label218 = Crear<TLabel>(a, "Label218", 16, 24, 700, 16);
  Label218->SetCaption("Copiar las propiedades térmicas de los huecos grupo XX a:");
  ctl::Etiqueta(a, "(Sólo aplicable a ventanas, no a puertas ni lucernarios)", 16, 44);
  ListCopia = Crear<TListView>(a, "ListCopia", 16, 70, 300, 400);
  ListCopia->SetCheckboxes(true);
  CBGTodos = Crear<TCheckBox>(a, "CBGTodos", 16, 478, 200, 20);
  CBGTodos->SetCaption("Todos los grupos");
  CBGTodos->OnClick = Metodo(this, &TDefEdificio::CBGTodosClick);
  TCheckBox** casillas[] = {&CBCristalCopia, &CBMarcoCopia, &CBTipoModificadoresCopia, &CBSombrasCopia,
                            &CBSombraMovilesCopia, &CBTipoControlCopia, &CBPermeabilidadCopia, &CBCajaPersianasCopia};
  int y = 70;
  std::size_t i = 0;
  for (const huecos::CasillaCopia& c : huecos::CasillasCopia()) {
    *casillas[i] = Crear<TCheckBox>(a, c.control, 340, y, 260, 20);
    (*casillas[i])->SetCaption(c.titulo);
    {
      editor::Relleno relleno(principal_);
      (*casillas[i])->SetChecked(true);
    }
    y += 26;
    ++i;
  }
  BitBtnAplicarPropGrupos = Crear<TBitBtn>(a, "BitBtnAplicarPropGrupos", 340, 300, 100, 28);
  BitBtnAplicarPropGrupos->SetCaption("Aplicar");
  BitBtnAplicarPropGrupos->OnClick = Metodo(this, &TDefEdificio::BitBtnAplicarPropGruposClick);
  BitBtnOcultarPropGrupos = Crear<TBitBtn>(a, "BitBtnOcultarPropGrupos", 450, 300, 100, 28);
  BitBtnOcultarPropGrupos->SetCaption("Ocultar");
  BitBtnOcultarPropGrupos->OnClick = Metodo(this, &TDefEdificio::BitBtnOcultarPropGruposClick);
}

// ---------------------------------------------------------------------------
// Fill
// ---------------------------------------------------------------------------

int TDefEdificio::IndiceGrupoSeleccionado() {
  const int n = LVHuecos->Items->Count();
  if (n == 0) return 0;
  if (n == 1) return 1;
  const int i = LVHuecos->ItemIndex();
  if (i < 0) {
    LVHuecos->SetItemIndex(0);
    return 1;
  }
  return i + 1;
}

void TDefEdificio::TSHuecosShow(TObject*) {
  // The page opens on group 1.
  if (LVHuecos->Items->Count() > 0) LVHuecos->SetItemIndex(0);
  RellenarPagina(TSHuecos);
}

void TDefEdificio::MostrarHuecos() {
  editor::Relleno relleno(principal_);
  const Edificio& e = *principal_.Gestor->activo;
  int sel = IndiceGrupoSeleccionado();
  LVHuecos->Items->Clear();
  const DatosGenerales d = e.GetDatosGenerales();
  // The building's own HE1 values and n50 even without groups, so that no
  // other building's texts stay on view to be stored.
  for (TEdit* c : {EqHueco, EKlimCTEEdificio, EKlimmaxCTEEdificio, EqEdificio, EqmaxCTEEdificio, ECompacidad,
                   En50maxCTE})
    c->SetText("");
  // n50: theoretical (read-only, shown with the HE1 values) or measured.
  if (d.Tipon50 == "Teorico") {
    En50CTE->SetReadOnly(true);
    En50CTE->SetColor(clSilver);
    En50CTE->SetText("");
    CBn50->SetItemIndex(0);
  } else {
    En50CTE->SetReadOnly(false);
    En50CTE->SetColor(clWhite);
    CBn50->SetItemIndex(1);
    MostrarNumero(En50CTE, d.Valorn50, 2);
  }
  // A group's numbers can be typed only when there is a group to hold them.
  for (const char* nombre : {"EAncho", "EAlto", "EFMARCO", "EFSCRISTAL", "EUCRISTAL", "EUMARCO", "EOB", "EOD",
                             "ERetranqueo", "EPermeabilidad", "EUAlturaPersiana", "EUCajaPersiana",
                             "EVinfCajaPersiana", "ENHUECON", "ENHUECONE", "ENHUECOE", "ENHUECOSE", "ENHUECOS",
                             "ENHUECOSO", "ENHUECOO", "ENHUECONO", "ENHUECOH"})
    if (TEdit* g = Buscar<TEdit>(nombre)) g->SetEnabled(e.NumHuecos() > 0);
  if (e.NumHuecos() == 0) return;
  const editor::LimitesPagina limites = huecos::LeerLimites(e);
  for (int i = 0; i < e.NumHuecos(); ++i) LVHuecos->Items->Add()->SetCaption(e.GetHuecos(i)->Nombre_hueco);
  if (sel > e.NumHuecos() || sel <= 0) sel = 1;
  TListItem* item = LVHuecos->Items->Item(sel - 1);
  item->SetChecked(true);
  LVHuecos->SetItemIndex(sel - 1);

  const Huecos& h = *e.GetHuecos(sel - 1);
  AplicarVista(huecos::Rellenar(e, sel, limites, FunBas->CalcularUHueco(h, 0, 0)));
  if (!Image25->Picture->LoadFromFile(RutaPrograma(huecos::ImagenTipo(h.Tipo_de_hueco)))) Image25->Picture->Clear();

  // HE1 values of the building and the group.
  if (LimitesHE1) LimitesHE1(sel);

  BB_N->Hide();
  MostrarArbolHuecos();
  CBVisualizacion->Hide();
  CBVisualizacionResidencial->Show();

  AplicarColorPaneles();
  ComprobarHE1(d);
}

void TDefEdificio::ComprobarHE1(const DatosGenerales& d) {
  const bool comprueba = editor::ObjetivoComprueba(d);
  // The checks of the last HE1 values: a value that cannot be computed
  // fails; one whose table value is missing is not judged.
  auto excede = [](const std::optional<bool>& fallo) { return fallo.value_or(false); };
  const bool nuevo = d.ModoTrabajo == "Nuevo";
  const bool existente = d.ModoTrabajo == "Existente";
  Panel10->Show();
  const char* he1[] = {"Label312", "ECompacidad", "Label309", "EKlimCTEEdificio", "Label307", "EqEdificio",
                       "Label247", "EKlimmaxCTEEdificio", "Label306", "EqmaxCTEEdificio", "Label268", "En50maxCTE"};
  for (const char* n : he1)
    if (auto* c = Buscar<TControl>(n)) c->SetVisible(comprueba);
  GroupBox4->SetCaption(comprueba ? "Edificio CTE" : "Edificio");
  if (!comprueba) return;
  if (nuevo || (existente && FunBas->AplicaSeccionHE("HE1Klim") == "SI"))
    EKlimCTEEdificio->SetColor(excede(FalloKHE1) ? clRed : clWhite);
  if (nuevo || (existente && FunBas->AplicaSeccionHE("HE1Kq") == "SI"))
    EqEdificio->SetColor(excede(FalloQHE1) ? clRed : clWhite);
  const Edificio& e = *principal_.Gestor->activo;
  if (e.NumRecintos() > 0 && e.GetRecinto(0)->Suelo_habitable_m2 > 120.0f && nuevo)
    En50CTE->SetColor(excede(FalloN50HE1) ? clRed : clWhite);
}

void TDefEdificio::MostrarArbolHuecos() {
  TreeView1->Items->Clear();
  const huecos::NodoArbol raiz =
      huecos::ArbolHuecos(*principal_.Gestor->activo, CBVisualizacionResidencial->ItemIndex());
  TTreeNode* r = TreeView1->Items->AddChild(nullptr, raiz.texto);
  for (const huecos::NodoArbol& n : raiz.hijos) {
    TTreeNode* a = TreeView1->Items->AddChild(r, n.texto);
    for (const huecos::NodoArbol& m : n.hijos) TreeView1->Items->AddChild(a, m.texto);
  }
  r->Expand(true);
}

// ---------------------------------------------------------------------------
// Stores
// ---------------------------------------------------------------------------

void TDefEdificio::CambiarHueco(const std::function<void(editor::Formulario&, Edificio&, Huecos&)>& cambio) {
  if (!PuedeGuardar(TSHuecos)) return;
  Edificio& e = *principal_.Gestor->activo;
  const int n = IndiceGrupoSeleccionado();
  if (n < 1 || n > e.NumHuecos()) return;
  FormularioEditor f(*this);
  cambio(f, e, *e.GetHuecos(n - 1));
  RellenarPagina(TSHuecos);
}

namespace {

// A store of the page's commit: the selected group, no refill.
template <typename Guardar>
void GuardarEnGrupo(TDefEdificio& ed, Edificio& e, Guardar guardar) {
  const int n = ed.IndiceGrupoSeleccionado();
  if (n < 1 || n > e.NumHuecos()) return;
  FormularioEditor f(ed);
  guardar(f, e, *e.GetHuecos(n - 1));
}

}  // namespace

void TDefEdificio::GuardarNumeroHuecos() {
  GuardarEnGrupo(*this, *principal_.Gestor->activo, huecos::GuardarNumeroHuecos);
}
void TDefEdificio::GuardarGeometriaHueco() {
  GuardarEnGrupo(*this, *principal_.Gestor->activo, huecos::GuardarGeometria);
}
void TDefEdificio::GuardarMultiplicadoresHueco() {
  // The hidden box's edits are not the user's: the group keeps its values.
  if (!GBVentanasFMulti->Visible()) return;
  GuardarEnGrupo(*this, *principal_.Gestor->activo, huecos::GuardarMultiplicadores);
}
void TDefEdificio::GuardarPropiedadesHueco() {
  GuardarEnGrupo(*this, *principal_.Gestor->activo, huecos::GuardarPropiedades);
}
void TDefEdificio::GuardarCajaPersiana() {
  GuardarEnGrupo(*this, *principal_.Gestor->activo, huecos::GuardarCaja);
}

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

void TDefEdificio::ENombreGrupoExit(TObject*) {
  const std::string nombre = ENombreGrupo->Text();
  CambiarHueco([&](editor::Formulario&, Edificio& e, Huecos& h) {
    editor::CambiarEnSitio(e, h, &Huecos::Nombre_hueco, nombre);
  });
}

void TDefEdificio::EODExit(TObject*) {
  CambiarHueco([](editor::Formulario& f, Edificio& e, Huecos& h) { huecos::GuardarGeometria(f, e, h); });
}

void TDefEdificio::EODClick(TObject*) {
  if (principal_.EdicionActiva == "No") return;
  FunBas->InvalidarResultados(principal_.Gestor->activo);
}

void TDefEdificio::ENHUECONExit(TObject*) {
  CambiarHueco([](editor::Formulario& f, Edificio& e, Huecos& h) { huecos::GuardarNumeroHuecos(f, e, h); });
}

void TDefEdificio::RGTipoHuecoClick(TObject*) {
  const int k = RGTipoHueco->ItemIndex();
  CambiarHueco([k](editor::Formulario&, Edificio& e, Huecos& h) { huecos::CambiarTipo(e, h, k); });
}

void TDefEdificio::CBCristalChange(TObject*) {
  const int k = CBCristal->ItemIndex();
  CambiarHueco([k](editor::Formulario&, Edificio& e, Huecos& h) { huecos::AplicarVidrio(e, h, k, 0); });
}

void TDefEdificio::CBcrsitalTipoChange(TObject* Sender) {
  const int k = CBCristal->ItemIndex();
  const auto listas = huecos::ListasVidrio();
  if (k < 0 || k >= static_cast<int>(listas.size())) return;
  auto* lista = Buscar<TComboBox>(listas[static_cast<std::size_t>(k)].control);
  // Only the list of the kind shown is the user's.
  if (lista == nullptr || lista != Sender) return;
  const int c = lista->ItemIndex();
  CambiarHueco([k, c](editor::Formulario&, Edificio& e, Huecos& h) { huecos::AplicarVidrio(e, h, k, c); });
}

void TDefEdificio::CBMarcoChange(TObject*) {
  const int m = CBMarco->ItemIndex();
  CambiarHueco([m, this](editor::Formulario&, Edificio& e, Huecos& h) {
    std::optional<float> u;
    if (m == huecos::kMarcoOtros) {
      u = FunBas->ValidarDato(EUMARCO->Text(), rangos::CampoDe(&Huecos::U_marco_W_m2K)->clave);
      u = editor::ComoSeMuestra(*u, 2);
    }
    huecos::CambiarMarco(e, h, m, u);
  });
}

void TDefEdificio::CBTipoJuntasVentanaChange(TObject*) {
  const int j = CBTipoJuntasVentana->ItemIndex();
  CambiarHueco([j](editor::Formulario&, Edificio& e, Huecos& h) { huecos::CambiarJunta(e, h, j); });
}

void TDefEdificio::EUCRISTALExit(TObject*) {
  CambiarHueco([](editor::Formulario& f, Edificio& e, Huecos& h) { huecos::GuardarPropiedades(f, e, h); });
}

void TDefEdificio::CBHuecoClick(TObject* Sender) { EUCRISTALExit(Sender); }

void TDefEdificio::EVARFSVExit(TObject*) {
  if (!PuedeGuardar(TSHuecos) || !GBVentanasFMulti->Visible()) return;
  GuardarMultiplicadoresHueco();
}

void TDefEdificio::RGCajaPersianaClick(TObject*) {
  const int k = RGCajaPersiana->ItemIndex();
  CambiarHueco([k](editor::Formulario&, Edificio& e, Huecos& h) {
    huecos::CambiarExisteCaja(e, h, k);
    e.InvalidarResultados();
  });
}

void TDefEdificio::RGUCajaPersianaChange(TObject*) {
  const int k = RGUCajaPersiana->ItemIndex();
  CambiarHueco([k](editor::Formulario&, Edificio& e, Huecos& h) { huecos::CambiarTipoUCaja(e, h, k); });
}

void TDefEdificio::RGInfCajaPersianaChange(TObject*) {
  const int k = RGInfCajaPersiana->ItemIndex();
  CambiarHueco([k](editor::Formulario&, Edificio& e, Huecos& h) { huecos::CambiarTipoVinfCaja(e, h, k); });
}

void TDefEdificio::EVinfCajaPersianaExit(TObject*) {
  CambiarHueco([](editor::Formulario& f, Edificio& e, Huecos& h) { huecos::GuardarCaja(f, e, h); });
}

void TDefEdificio::BVentanasMasClick(TObject*) {
  if (!PuedeGuardar(TSHuecos)) return;
  Edificio& e = *principal_.Gestor->activo;
  auto* h = new Huecos(&e);
  e.AnadirHuecos(h);
  huecos::InicializarGrupo(e, *h, e.NumHuecos());
  {
    editor::Relleno relleno(principal_);
    LVHuecos->Items->Add();
    LVHuecos->SetItemIndex(LVHuecos->Items->Count() - 1);
  }
  RellenarPagina(TSHuecos);
}

void TDefEdificio::BVentanasMenosClick(TObject*) {
  if (!PuedeGuardar(TSHuecos)) return;
  Edificio& e = *principal_.Gestor->activo;
  const int n = LVHuecos->Items->Count();
  if (n < 2 || e.NumHuecos() < 2) {
    LVHuecos->SetItemIndex(0);
  } else {
    const int i = std::max(0, LVHuecos->ItemIndex());
    e.BorrarHuecos(i);
    LVHuecos->Items->Delete(i);
    LVHuecos->SetItemIndex(i > 0 ? i - 1 : 0);
  }
  RellenarPagina(TSHuecos);
}

void TDefEdificio::LVHuecosClick(TObject*) {
  // Selecting a group stores nothing: the page shows it.
  if (!PuedeGuardar(TSHuecos)) return;
  RellenarPagina(TSHuecos);
}

void TDefEdificio::CBVisualizacionChange(TObject*) {
  if (!PuedeGuardar(TSHuecos)) return;
  RellenarPagina(TSHuecos);
}

// ---------------------------------------------------------------------------
// Copying properties
// ---------------------------------------------------------------------------

void TDefEdificio::BitBtn3Click(TObject*) {
  if (!PuedeGuardar(TSHuecos)) return;
  if (LVHuecos->Items->Count() < 2) {
    AsignarPropiedades->Hide();
    rtl::host().Mensaje("Sólo existe 1 grupo, por lo tanto no se puede copiar propiedades a otros", "Atención",
                        rtl::Botones::Ok);
  } else {
    AsignarPropiedades->Show();
    AsignarPropiedades->BringToFront();
    {
      editor::Relleno relleno(principal_);
      CBGTodos->SetChecked(false);
    }
    ListCopia->Items->Clear();
    for (int i = 0; i < LVHuecos->Items->Count(); ++i) {
      const TListItem* origen = LVHuecos->Items->Item(i);
      TListItem* entrada = ListCopia->Items->Add();
      entrada->SetCaption(origen->Caption());
      if (origen->Checked()) {
        entrada->SetChecked(true);
        entrada->SetCaption("");
      }
    }
    const TListItem* sel = LVHuecos->Selected();
    Label218->SetCaption("Copiar las propiedades térmicas de los huecos grupo " +
                         (sel != nullptr ? sel->Caption() : std::string()) + " a los grupos: ");
  }
  FunBas->InvalidarResultados(principal_.Gestor->activo);
}

void TDefEdificio::CBGTodosClick(TObject*) {
  if (principal_.EdicionActiva == "No") return;
  for (int i = 0; i < ListCopia->Items->Count(); ++i) ListCopia->Items->Item(i)->SetChecked(true);
}

void TDefEdificio::BitBtnAplicarPropGruposClick(TObject*) {
  if (PuedeGuardar(TSHuecos)) {
    std::vector<bool> destinos;
    for (int i = 0; i < ListCopia->Items->Count(); ++i) destinos.push_back(ListCopia->Items->Item(i)->Checked());
    const std::array<bool, 8> propiedades = {
        CBCristalCopia->Checked(),     CBMarcoCopia->Checked(),         CBTipoModificadoresCopia->Checked(),
        CBSombrasCopia->Checked(),     CBSombraMovilesCopia->Checked(), CBTipoControlCopia->Checked(),
        CBPermeabilidadCopia->Checked(), CBCajaPersianasCopia->Checked()};
    huecos::CopiarPropiedades(*principal_.Gestor->activo, IndiceGrupoSeleccionado(), destinos, propiedades);
  }
  AsignarPropiedades->Hide();
  PanelOcultado();
}

void TDefEdificio::BitBtnOcultarPropGruposClick(TObject*) {
  AsignarPropiedades->Hide();
  PanelOcultado();
}
