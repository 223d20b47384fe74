// The sub-page "Coef. operacionales y funcionales" of the building editor:
// the hourly schedules of the nine day types, the annual programme of day
// types, the monthly action of the equipment and, for a tertiary building,
// the maxima the percentages refer to with the mean internal load. Rules in
// reglas_uso.h.

#include <algorithm>

#include "app/model/creible.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/building/controles_pagina.h"
#include "app/ui/building/reglas_iluminacion.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/building/reglas_uso.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

using namespace ui;

namespace {

using editor::Etiqueta;

TEdit* Gris(TWinControl* padre, const char* nombre, int x, int y) { return editor::Gris(padre, nombre, x, y, 70); }

// The colour of each day code (0 .. 9).
constexpr TColor kColoresTipoDia[10] = {clWhite, clWindow, clYellow, clRed,   clLime,
                                        clAqua,  clFuchsia, clGreen, clBlue, clMaroon};
// The calendar paints Laborable silver (its legend too).
constexpr TColor kColoresCalendario[10] = {clWhite, clSilver, clYellow, clRed,   clLime,
                                           clAqua,  clFuchsia, clGreen, clBlue, clMaroon};
constexpr const char* kNombresTipoDia[10] = {"Sin uso Esp 0", "Laborable",  "Sábado",     "Domingo",    "Especial 4",
                                             "Especial 5",    "Especial 6", "Especial 7", "Especial 8", "Especial 9"};
constexpr const char* kTitulosRejilla[9] = {"Laborable",  "Sábado",     "Domingo",    "Especial 4", "Especial 5",
                                            "Especial 6", "Especial 7", "Especial 8", "Especial 9"};

// Grids with a heading row (SGUso1, SGUso4, SGUso7) hold the values one row lower.
bool ConCabecera(std::size_t rejilla) { return rejilla % 3 == 0; }
int FilaRejilla(std::size_t rejilla, int fila) { return ConCabecera(rejilla) ? fila + 1 : fila; }
// The value row (0 .. 6) of grid row `r`; -1 for the heading row.
int FilaDeValor(std::size_t rejilla, int r) { return ConCabecera(rejilla) ? r - 1 : r; }

}  // namespace

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TDefEdificio::CrearPaginaUso() {
  // The maxima, the change mode and "Aceptar modificaciones" keep a row at
  // the foot of the page; the day types take the height left, so that their
  // tabs and that row are in view together and the grids scroll under the
  // tabs.
  auto* pie = Crear<TPanel>(TabSheet3, "PanelPieUso", 0, 0, 1250, 104);
  pie->SetBevelOuter(bvNone);
  pie->SetAlign(alBottom);
  PageControl3 = Crear<TPageControl>(TabSheet3, "PageControl3", 4, 4, 1244, 628);
  PageControl3->SetAlign(alClient);
  TabSheet5 = new TTabSheet(PageControl3, "TabSheet5");
  TabSheet5->SetCaption("Días L, S, D");
  TabSheet6 = new TTabSheet(PageControl3, "TabSheet6");
  TabSheet6->SetCaption("Días E0, E4, E5, E6");
  TabSheet8 = new TTabSheet(PageControl3, "TabSheet8");
  TabSheet8->SetCaption("Días E7, E8, E9");
  TabSheet7 = new TTabSheet(PageControl3, "TabSheet7");
  TabSheet7->SetCaption("Programa anual");
  PageControl3->SetActivePage(TabSheet5);
  CrearRejillasDia();
  CrearProgramaAnual();

  GBValoresUsoMax = Crear<TGroupBox>(pie, "GBValoresUsoMax", 8, 4, 720, 96);
  GBValoresUsoMax->SetCaption("Valores Uso (máximo)");
  Etiqueta(GBValoresUsoMax, "Label384", 12, 22, "Ocupantes (W/m2)");
  Etiqueta(GBValoresUsoMax, "Label385", 12, 40, "sensible latente");
  EQOCUPShL = Gris(GBValoresUsoMax, "EQOCUPShL", 12, 62);
  EQOCUPLhL = Gris(GBValoresUsoMax, "EQOCUPLhL", 90, 62);
  Etiqueta(GBValoresUsoMax, "Label386", 180, 40, "Ventilación (m3/h)");
  EQVent = Gris(GBValoresUsoMax, "EQVent", 180, 62);
  Etiqueta(GBValoresUsoMax, "Label387", 320, 40, "Iluminación (W/m2)");
  EQILUhL = Gris(GBValoresUsoMax, "EQILUhL", 320, 62);
  Etiqueta(GBValoresUsoMax, "Label388", 460, 22, "Equipos (W/m2)");
  Etiqueta(GBValoresUsoMax, "Label389", 460, 40, "sensible");
  EQEQhL = Crear<TEdit>(GBValoresUsoMax, "EQEQhL", 460, 62, 70, 21);
  EQEQLhL = Crear<TEdit>(GBValoresUsoMax, "EQEQLhL", 540, 62, 70, 21);
  EQEQLhL->SetText("0");
  EQEQLhL->Hide();
  LCFI1 = Etiqueta(GBValoresUsoMax, "LCFI1", 560, 30, "CFI = ");
  LCFI1->Font->SetStyle({fsBold});
  LCFI2 = Etiqueta(GBValoresUsoMax, "LCFI2", 560, 52, "Nivel");
  LCFI2->Font->SetStyle({fsBold});

  GBCambioValores = Crear<TGroupBox>(pie, "GBCambioValores", 740, 4, 330, 96);
  GBCambioValores->SetCaption("Cambio valores");
  RBCasilla = Crear<TRadioButton>(GBCambioValores, "RBCasilla", 12, 22, 185, 20);
  RBCasilla->SetCaption("En cada casilla");
  RBCasilla->SetChecked(true);
  RBClick = Crear<TRadioButton>(GBCambioValores, "RBClick", 12, 44, 185, 20);
  RBClick->SetCaption("Click en cada casilla");
  RBFila2 = Crear<TRadioButton>(GBCambioValores, "RBFila2", 12, 66, 185, 20);
  RBFila2->SetCaption("Click cambio toda fila");
  Etiqueta(GBCambioValores, "Label390", 210, 24, "nuevo valor");
  ENuevoValor = Crear<TEdit>(GBCambioValores, "ENuevoValor", 210, 44, 80, 21);
  ENuevoValor->SetText("-");

  BitBtn63 = Crear<TBitBtn>(pie, "BitBtn63", 1084, 28, 160, 40);
  BitBtn63->SetCaption("Aceptar modificaciones");

  BitBtn63->OnClick = Metodo(this, &TDefEdificio::BitBtn63Click);
  EQEQhL->OnExit = Metodo(this, &TDefEdificio::EQEQhLExit);
  EQEQLhL->OnExit = Metodo(this, &TDefEdificio::EQEQLhLExit);
  CrearEdicionRejillas();
  TabSheet5->OnShow = Metodo(this, &TDefEdificio::TabSheet5Show);
  TabSheet6->OnShow = Metodo(this, &TDefEdificio::TabSheet6Show);
  TabSheet8->OnShow = Metodo(this, &TDefEdificio::TabSheet8Show);
  RegistrarPagina(TabSheet3, {[this] { MostrarDatosUso(); }, {}});
  TabSheet3->OnShow = Metodo(this, &TDefEdificio::TabSheet3Show);
}

void TDefEdificio::CrearRejillasDia() {
  TStringGrid** nombres[9] = {&SGUso1, &SGUso2, &SGUso3, &SGUso4, &SGUso5, &SGUso6, &SGUso7, &SGUso8, &SGUso9};
  TTabSheet* hojas[3] = {TabSheet5, TabSheet6, TabSheet8};
  static constexpr int kArriba[3] = {81, 270, 438}, kAlto[3] = {171, 150, 150};
  for (std::size_t g = 0; g < 9; ++g) {
    TTabSheet* hoja = hojas[g / 3];
    const std::size_t k = g % 3;
    // Only "Días E0…" holds the "Especial 0" box above its grids.
    const int arriba = kArriba[k] - (hoja == TabSheet6 ? 0 : 56);
    auto* rejilla = Crear<TStringGrid>(hoja, "SGUso" + std::to_string(g + 1), 4, arriba, 1122, kAlto[k]);
    rejilla->SetColCount(25);
    rejilla->SetRowCount(k == 0 ? 8 : 7);
    rejilla->SetFixedCols(1);
    rejilla->SetFixedRows(k == 0 ? 1 : 0);
    rejilla->SetDefaultRowHeight(20);
    rejilla->SetScrollBars(ssNone);
    SGUso[g] = *nombres[g] = rejilla;
    Etiqueta(hoja, "LabelDia" + std::to_string(g + 1), 8, arriba - 18, kTitulosRejilla[g])->Font->SetStyle({fsBold});
    auto* panel = Crear<TPanel>(hoja, "PanelDia" + std::to_string(g + 1), 100, arriba - 18, 30, 16);
    panel->SetColor(kColoresTipoDia[g + 1]);
    PanelesTipoDia[g] = panel;
  }
  PanelEspecial0 = Crear<TPanel>(TabSheet6, "PanelEspecial0", 4, 8, 1122, 40);
  PanelEspecial0->SetColor(clWhite);
  Etiqueta(PanelEspecial0, "LabelEspecial0", 10, 12,
           "Especial 0        Caso en que no tenga Uso ni Control ese día ni consumo ACS");
}

void TDefEdificio::CrearProgramaAnual() {
  RGTipoDia = Crear<TRadioGroup>(TabSheet7, "RGTipoDia", 4, 8, 150, 250);
  RGTipoDia->SetCaption("Tipo de día elegido");
  static constexpr int kOrden[10] = {1, 2, 3, 0, 4, 5, 6, 7, 8, 9};  // item order by day code
  std::vector<std::string> items;
  for (int codigo : kOrden) items.emplace_back(kNombresTipoDia[codigo]);
  RGTipoDia->Items->Assign(items);
  RGTipoDia->SetItemIndex(0);
  static constexpr const char* kPaneles[10] = {"Panel21", "Panel14", "Panel16", "Panel17", "Panel18",
                                               "Panel19", "Panel20", "Panel31", "Panel32", "Panel33"};
  for (int i = 0; i < 10; ++i) {
    const int codigo = kOrden[i];
    auto* p = Crear<TPanel>(TabSheet7, kPaneles[codigo], 160, 26 + i * 23, 22, 20);
    p->SetColor(kColoresCalendario[codigo]);
    Etiqueta(TabSheet7, std::string(kPaneles[codigo]) + "Texto", 186, 28 + i * 23, kNombresTipoDia[codigo]);
    PanelesLeyenda[static_cast<std::size_t>(codigo)] = p;
  }
  // Below the building switch of three buildings at 1280 px.
  SGAno = Crear<TStringGrid>(TabSheet7, "SGAno", 310, 18, 882, 277);
  SGAno->SetColCount(38);
  SGAno->SetRowCount(13);
  SGAno->SetFixedCols(1);
  SGAno->SetFixedRows(1);
  SGAno->SetDefaultColWidth(26);
  SGAno->SetColWidths(0, 80);
  SGAno->SetDefaultRowHeight(20);
  // The action, the month row and its button under the calendar, in the
  // height the day types leave on a laptop.
  RGBloque = Crear<TRadioGroup>(TabSheet7, "RGBloque", 4, 300, 420, 88);
  RGBloque->SetColumns(2);
  RGBloque->SetCaption("Acción a realizar");
  RGBloque->Items->Assign(std::vector<std::string>{"Un día concreto", "Una semana", "Un mes", "Todo el año",
                                                   "El mismo día de la semana", "El mismo tipo de día"});
  RGBloque->SetItemIndex(0);
  SGControlMeses = Crear<TStringGrid>(TabSheet7, "SGControlMeses", 4, 416, 1176, 49);
  SGControlMeses->SetScrollBars(ssNone);
  Etiqueta(TabSheet7, "Label391", 4, 398, "Desactiva/activa los termostatos calefacción/refrigeración estos meses");
  // Floats over the month row like the cell editors over the day grids.
  CBControl = Crear<TComboBox>(TabSheet7, "CBControl", 4, 540, 85, 21);
  CBControl->Items->Assign(std::vector<std::string>{"Sólo Cale", "Sólo Refri", "Cale+Refri", "Nada"});
  CBControl->Hide();
  Button74 = Crear<TButton>(TabSheet7, "Button74", 440, 308, 250, 25);
  Button74->SetCaption("Cambia la acción de los equipos a ");
  CBAccion = Crear<TComboBox>(TabSheet7, "CBAccion", 700, 310, 120, 21);
  CBAccion->Items->Assign(std::vector<std::string>{"Sólo Cale", "Sólo Refri", "Cale+Refri", "Nada"});
  CBAccion->SetText("Cale+Refri");
  TabSheet7->OnShow = Metodo(this, &TDefEdificio::TabSheet7Show);
  SGAno->OnDrawCell = Metodo(this, &TDefEdificio::SGAnoDrawCell);
  SGAno->OnSelectCell = Metodo(this, &TDefEdificio::SGAnoSelectCell);
  SGControlMeses->OnClick = Metodo(this, &TDefEdificio::SGControlMesesClick);
  CBControl->OnChange = Metodo(this, &TDefEdificio::CBControlChange);
  Button74->OnClick = Metodo(this, &TDefEdificio::Button74Click);
}

bool TDefEdificio::CertificacionElegida() const {
  return principal_.RBCertificacion->Checked() || principal_.RBCertificacionSolo->Checked();
}

// ---------------------------------------------------------------------------
// Fill
// ---------------------------------------------------------------------------

void TDefEdificio::TabSheet3Show(TObject*) { RellenarPagina(TabSheet3); }

void TDefEdificio::MostrarDatosUso() {
  editor::Relleno relleno(principal_);
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  const bool terciario = d.PerfilUso >= 3;
  // The lighting maximum of a tertiary building under a certification
  // objective follows the installed power and the shop windows.
  if (terciario && (d.Tiposimulacion == "Certificacion" || d.Tiposimulacion == "CertificacionSolo")) {
    d.Iluminacion = ComoEnFichero(&DatosGenerales::Iluminacion, editor::IluminacionMaxima(d.EPotIluMax, d.Qescaparates,
                                                                                       e.GetRecinto(0)->Suelo_habitable_m2));
    e.SetDatosGenerales(d);
  }
  for (int dia = 1; dia <= 365; ++dia) principal_.CalendarioAnual[dia] = d.TipoDia[dia];

  for (std::size_t g = 0; g < 9; ++g) {
    TStringGrid* rejilla = SGUso[g];
    rejilla->SetColWidths(0, 110);
    for (int c = 1; c <= 24; ++c) rejilla->SetColWidths(c, 41);
    rejilla->SetCell(0, 0, "");
    if (ConCabecera(g))
      for (int c = 1; c <= 24; ++c) rejilla->SetCell(c, 0, std::to_string(c) + "h");
    for (int f = 0; f < editor::kFilasValor; ++f) {
      const int fila = FilaRejilla(g, f);
      rejilla->SetCell(0, fila, editor::TituloDeFila(f, terciario));
      const PerfilHorario& perfil = d.Perfil(editor::GrupoDeFila(f, terciario), static_cast<int>(g));
      for (int h = 1; h <= 24; ++h) {
        const std::string texto = editor::TextoCelda(perfil[static_cast<std::size_t>(h)],
                                                     editor::DecimalesDeFila(f, terciario));
        rejilla->SetCell(h, fila, texto);
        celdasEscritas_[g][static_cast<std::size_t>(h)][static_cast<std::size_t>(fila)] = texto;
      }
    }
  }

  if (terciario) {
    MostrarNumero(EQOCUPShL, d.Sensibleocupantes, 2);
    MostrarNumero(EQOCUPLhL, d.Latenteocupantes, 2);
    MostrarNumero(EQVent, d.Ventilacion, 0);
    MostrarNumero(EQILUhL, d.Iluminacion, 2);
    MostrarNumero(EQEQhL, d.Equipos, 2);
  }

  SGControlMeses->SetColCount(13);
  SGControlMeses->SetRowCount(2);
  SGControlMeses->SetFixedCols(1);
  SGControlMeses->SetFixedRows(1);
  SGControlMeses->SetDefaultRowHeight(22);
  SGControlMeses->SetColWidths(0, 150);
  for (int m = 1; m <= 12; ++m) {
    SGControlMeses->SetColWidths(m, 85);
    SGControlMeses->SetCell(
        m, 0,
        basicas::TextoMostrado(basicas::ListaMostrada::Rotulo, editor::NombresMeses()[static_cast<std::size_t>(m)]));
    SGControlMeses->SetCell(m, 1, d.AccionMes[static_cast<std::size_t>(m)]);
  }
  SGControlMeses->SetCell(0, 1, "Acción de los equipos");

  const bool bloqueada = editor::HorariosBloqueados(d.PerfilUso, CertificacionElegida());
  usoBloqueado_ = bloqueada;
  TabSheet6->SetTabVisible(!bloqueada);
  TabSheet8->SetTabVisible(!bloqueada);
  for (TStringGrid* r : SGUso) {
    r->SetEnabled(!bloqueada);
    r->SetColor(bloqueada ? clSilver : clWhite);
  }
  SGControlMeses->SetEnabled(!bloqueada);
  SGControlMeses->SetColor(bloqueada ? clSilver : clWhite);
  SGAno->SetEnabled(!bloqueada);
  for (TControl* c : std::initializer_list<TControl*>{BitBtn63, GBCambioValores, Button74, CBAccion, RGTipoDia, RGBloque})
    c->SetVisible(!bloqueada);
  for (TPanel* p : PanelesLeyenda) p->SetVisible(!bloqueada);
  for (const auto& [nombre, boton] : BotonesCopia) boton->SetVisible(!bloqueada);
  GBValoresUsoMax->SetVisible(!bloqueada && terciario);
  // What was not accepted is gone, the floating editors with it.
  for (TEdit* x : sEspesor) x->Hide();
  CBControl->Hide();
  MostrarProgramaAnual();

  MostrarCargaInterna();
}

// ---------------------------------------------------------------------------
// Store
// ---------------------------------------------------------------------------

void TDefEdificio::PonerCopiaDeTrabajoUso(DatosGenerales& d) const {
  const bool terciario = d.PerfilUso >= 3;
  for (int h = 1; h <= 24; ++h)
    for (int f = 0; f < editor::kFilasValor; ++f)
      for (std::size_t g = 0; g < 9; ++g) {
        const int fila = FilaRejilla(g, f);
        const auto valor = editor::ValorCelda(
            SGUso[g]->Cell(h, fila), celdasEscritas_[g][static_cast<std::size_t>(h)][static_cast<std::size_t>(fila)]);
        if (valor) d.Perfil(editor::GrupoDeFila(f, terciario), static_cast<int>(g))[static_cast<std::size_t>(h)] = *valor;
      }
  for (int m = 1; m <= 12; ++m)
    d.AccionMes[static_cast<std::size_t>(m)] = editor::AccionDeCelda(SGControlMeses->Cell(m, 1));
  for (int dia = 1; dia <= 365; ++dia) d.TipoDia[dia] = principal_.CalendarioAnual[dia];
}

void TDefEdificio::GuardarDatosUso() {
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  const bool terciario = d.PerfilUso >= 3;
  PonerCopiaDeTrabajoUso(d);
  // The maxima are a tertiary building's: a residential one keeps its own.
  if (terciario) {
    auto maximo = [this, &d](TEdit* edit, float DatosGenerales::*campo, int decimales) {
      const auto it = numerosEscritos_.find(edit);
      if (it != numerosEscritos_.end() && it->second == edit->Text()) return;
      // A refused entry shows the page's text again and keeps the value.
      const entrada::CampoEnCurso nombre = rotulos::CampoDe(edit);
      const rangos::Campo<DatosGenerales>* c = rangos::CampoDe(campo);
      const auto v = entrada::ValidarEntrada(edit->Text(), c != nullptr && c->clave ? c->clave : "Cualquiera", d.*campo,
                                             entrada::Magnitud::NoNegativa);
      if (!v) {
        editor::Relleno relleno(principal_);
        edit->SetText(it != numerosEscritos_.end() ? it->second : editor::TextoNumero(d.*campo, 2));
        return;
      }
      // Kept as the project file keeps it, and shown so when the text says more.
      d.*campo = ComoEnFichero(campo, *v);
      if (*v != d.*campo) MostrarNumero(edit, d.*campo, decimales);
    };
    maximo(EQOCUPShL, &DatosGenerales::Sensibleocupantes, 2);
    maximo(EQOCUPLhL, &DatosGenerales::Latenteocupantes, 2);
    maximo(EQVent, &DatosGenerales::Ventilacion, 0);
    maximo(EQILUhL, &DatosGenerales::Iluminacion, 2);
    maximo(EQEQhL, &DatosGenerales::Equipos, 2);
  }
  for (TEdit* x : sEspesor) x->Hide();
  CBControl->Hide();
  e.SetDatosGenerales(d);
}

void TDefEdificio::BitBtn63Click(TObject*) {
  if (!PuedeGuardar(TabSheet3)) return;
  GuardarDatosUso();
  LCFI1->SetCaption(editor::TextoCFI(FunBas->CargaInternaMedia()));
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  if (d.PerfilUso >= 3) {
    d.PerfilUso = 15;
    e.SetDatosGenerales(d);
  }
  e.InvalidarResultados();
  // What the page shows is now stored: later accepts compare against it.
  RellenarPagina(TabSheet3);
}

void TDefEdificio::TabSheet5Show(TObject*) {
  const DatosGenerales d = principal_.Gestor->activo->GetDatosGenerales();
  GBValoresUsoMax->SetVisible(d.PerfilUso >= 3);
  const bool bloqueada = editor::HorariosBloqueados(d.PerfilUso, CertificacionElegida());
  for (TControl* c : std::initializer_list<TControl*>{GBCambioValores, Button74, CBAccion}) c->SetVisible(!bloqueada);
  for (TEdit* x : sEspesor) x->Hide();
  CBControl->Hide();
}

void TDefEdificio::TabSheet6Show(TObject* Sender) { TabSheet5Show(Sender); }
void TDefEdificio::TabSheet8Show(TObject* Sender) { TabSheet5Show(Sender); }

void TDefEdificio::EQEQhLExit(TObject*) {
  if (!PuedeGuardar(TabSheet3)) return;
  Edificio& e = *principal_.Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  if (!GuardarNumero(EQEQhL, d.Equipos, "RatioQEqu", 2, editor::GuardaNumero::Mostrado)) return;
  e.SetDatosGenerales(d);
}

// ---------------------------------------------------------------------------
// Grid editing
// ---------------------------------------------------------------------------

void TDefEdificio::CrearEdicionRejillas() {
  for (std::size_t g = 0; g < 9; ++g) {
    const int n = static_cast<int>(g) + 1;
    // On the grid's own page, so that it scrolls with the grid.
    auto* editor = Crear<TEdit>(SGUso[g]->Parent(), "sEspesor" + std::to_string(n), 0, 0, 41, 21);
    editor->Hide();
    editor->OnExit = [this, n](TObject*) { sEspesorExit(n); };
    sEspesor[g] = editor;
    SGUso[g]->OnClick = [this, n](TObject*) { SGUsoClick(n); };
  }
  // "nuevo valor" is checked when left; the row it is clicked into checks it again.
  ENuevoValor->OnExit = [this](TObject*) {
    const auto it = numerosEscritos_.find(ENuevoValor);
    const std::string anterior = it != numerosEscritos_.end() ? it->second : std::string("-");
    if (ENuevoValor->Text() == anterior) return;
    const entrada::CampoEnCurso campo = rotulos::CampoDe(ENuevoValor);
    const std::string texto = editor::EntradaNuevoValor(ENuevoValor->Text(), anterior).value_or(anterior);
    ENuevoValor->SetText(texto);
    numerosEscritos_[ENuevoValor] = texto;
  };
  RBClick->OnClick = Metodo(this, &TDefEdificio::RBFila);
  RBFila2->OnClick = Metodo(this, &TDefEdificio::RBFila);
  // Each copy button stands beside its destination grid, one per other day type.
  std::array<int, 10> puestos{};
  for (const editor::BotonCopia& b : editor::BotonesCopia()) {
    TStringGrid* destino = SGUso[static_cast<std::size_t>(b.destino - 1)];
    const int puesto = puestos[static_cast<std::size_t>(b.destino)]++;
    auto* boton = Crear<TButton>(destino->Parent(), b.nombre, 1130, destino->Top() + puesto * 18, 108, 18);
    boton->SetCaption(editor::TituloCopia(b.origen));
    boton->Font->SetSize(7);
    const int origen = b.origen, hasta = b.destino;
    boton->OnClick = [this, origen, hasta](TObject*) { CopiarTipoDia(origen, hasta); };
    BotonesCopia[b.nombre] = boton;
  }
}

void TDefEdificio::SGUsoClick(int n) {
  TStringGrid* rejilla = SGUso[static_cast<std::size_t>(n - 1)];
  const int c = rejilla->Col(), r = rejilla->Row();
  if (RBCasilla->Checked()) {
    // The editor floats over the cell; the user clicks into it to type.
    const TRect celda = rejilla->CellRect(c, r);
    const int linea = rejilla->GridLineWidth();
    TEdit* editor = sEspesor[static_cast<std::size_t>(n - 1)];
    editor->SetBounds(rejilla->Left() + celda.Left + linea, rejilla->Top() + celda.Top + linea,
                      celda.Right - celda.Left, celda.Bottom - celda.Top + 1);
    editor->SetText(rejilla->Cell(c, r));
    for (TEdit* otro : sEspesor) otro->SetVisible(otro == editor);
    editor->BringToFront();
    CBControl->Hide();
  } else if (RBClick->Checked() || RBFila2->Checked()) {
    // "nuevo valor" takes the rule of the row it is clicked into; refused,
    // the row keeps its values.
    const std::optional<float> v = EntradaDeCelda(n, c, r, ENuevoValor->Text());
    if (!v) return;
    const std::string texto = editor::TextoCelda(*v, DecimalesDeCelda(n, r));
    if (RBClick->Checked()) {
      // The value it holds: the cell keeps its text.
      if (!CeldaSinCambio(n, c, r, *v)) rejilla->SetCell(c, r, texto);
    } else {
      for (int h = 1; h <= 24; ++h) rejilla->SetCell(h, r, texto);
    }
  }
}

int TDefEdificio::DecimalesDeCelda(int n, int r) const {
  const bool terciario = principal_.Gestor->activo->GetDatosGenerales().PerfilUso >= 3;
  return editor::DecimalesDeFila(std::max(FilaDeValor(static_cast<std::size_t>(n - 1), r), 0), terciario);
}

std::optional<float> TDefEdificio::EntradaDeCelda(int n, int c, int r, const std::string& texto) {
  const auto g = static_cast<std::size_t>(n - 1);
  const int fila = FilaDeValor(g, r);
  if (fila < 0 || fila >= editor::kFilasValor || c < 1 || c > 24) return std::nullopt;
  const DatosGenerales d = principal_.Gestor->activo->GetDatosGenerales();
  const bool terciario = d.PerfilUso >= 3;
  TStringGrid* rejilla = SGUso[g];
  // A cell's value: the building's while the cell shows what the fill
  // wrote, else the value of its text.
  const auto valor = [&](int hora, int f) {
    const int rr = FilaRejilla(g, f);
    const std::string actual = rejilla->Cell(hora, rr);
    const std::string& escrito = celdasEscritas_[g][static_cast<std::size_t>(hora)][static_cast<std::size_t>(rr)];
    return actual == escrito
               ? d.Perfil(editor::GrupoDeFila(f, terciario), static_cast<int>(g))[static_cast<std::size_t>(hora)]
               : editor::ValorCelda(actual, {}).value_or(0.0f);
  };
  const float anterior = valor(c, fila);
  // Named as the page shows it: the day grid's title, the row's heading and
  // the hour over the column (on the sheet's first grid).
  const std::size_t primera = g - g % 3;
  const auto nombre = [&](int hora) {
    return std::string(kTitulosRejilla[g]) + " · " + rejilla->Cell(0, r) + " · " + SGUso[primera]->Cell(hora, 0);
  };
  const entrada::CampoEnCurso campo(nombre(c));
  const std::optional<float> v = editor::EntradaCelda(texto, fila, terciario, anterior);
  if (!v || !editor::FilaDeConsigna(fila)) return v;
  // The same hour's heating set-point at most its cooling one: the row's
  // hours the entry goes into (all of them for "nuevo valor" into a row).
  const int otra = editor::GrupoDeFila(fila, terciario) == rangos::kGrupoConsignaCalefaccion ? fila + 1 : fila - 1;
  const bool calefaccion = otra > fila;
  for (int hora = RBFila2->Checked() ? 1 : c; hora <= (RBFila2->Checked() ? 24 : c); ++hora) {
    const float par = valor(hora, otra);
    const std::string m =
        calefaccion ? rangos::ConsignasCruzadas(*v, par) : rangos::ConsignasCruzadas(par, *v);
    if (m.empty()) continue;
    rtl::host().Mensaje("«" + nombre(hora) + "»: " + m + "; se mantiene " +
                            creible::Texto(anterior, editor::DecimalesDeFila(fila, terciario)) + " ºC",
                        "Valor incorrecto", rtl::Botones::Ok);
    return std::nullopt;
  }
  return v;
}

bool TDefEdificio::CeldaSinCambio(int n, int c, int r, float v) const {
  const auto g = static_cast<std::size_t>(n - 1);
  const std::string& escrito = celdasEscritas_[g][static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
  if (SGUso[g]->Cell(c, r) != escrito) return false;
  const DatosGenerales d = principal_.Gestor->activo->GetDatosGenerales();
  const int fila = FilaDeValor(g, r);
  return d.Perfil(editor::GrupoDeFila(fila, d.PerfilUso >= 3), static_cast<int>(g))[static_cast<std::size_t>(c)] == v;
}

void TDefEdificio::sEspesorExit(int n) {
  TStringGrid* rejilla = SGUso[static_cast<std::size_t>(n - 1)];
  TEdit* editor = sEspesor[static_cast<std::size_t>(n - 1)];
  const int c = rejilla->Col(), r = rejilla->Row();
  if (editor->Text() == rejilla->Cell(c, r)) return;
  // Accepted, the cell shows the value it will store; refused, the editor
  // shows the cell's text again.
  if (const std::optional<float> v = EntradaDeCelda(n, c, r, editor->Text()); v && !CeldaSinCambio(n, c, r, *v))
    rejilla->SetCell(c, r, editor::TextoCelda(*v, DecimalesDeCelda(n, r)));
  editor->SetText(rejilla->Cell(c, r));
}

void TDefEdificio::RBFila(TObject*) {
  for (TEdit* e : sEspesor) e->Hide();
}

void TDefEdificio::CopiarTipoDia(int origen, int destino) {
  const auto o = static_cast<std::size_t>(origen - 1), d = static_cast<std::size_t>(destino - 1);
  for (int f = 0; f < editor::kFilasValor; ++f)
    for (int h = 1; h <= 24; ++h) SGUso[d]->SetCell(h, FilaRejilla(d, f), SGUso[o]->Cell(h, FilaRejilla(o, f)));
}

void TDefEdificio::EQEQLhLExit(TObject*) {
  // Checked and shown like EQEQhL; nothing is stored. A refused entry shows
  // the text it had.
  const std::string antes = numerosEscritos_.count(EQEQLhL) ? numerosEscritos_[EQEQLhL] : std::string("0");
  if (EQEQLhL->Text() == antes) return;
  const float anterior = static_cast<float>(rtl::ParseNumber(antes).value_or(0.0));
  const entrada::CampoEnCurso campo = rotulos::CampoDe(EQEQLhL);
  const auto valor = entrada::ValidarEntrada(EQEQLhL->Text(), "RatioQEqu", anterior);
  const std::string texto = valor ? editor::TextoNumero(*valor, 2) : antes;
  EQEQLhL->SetText(texto);
  numerosEscritos_[EQEQLhL] = texto;
}

// ---------------------------------------------------------------------------
// Annual programme and monthly control
// ---------------------------------------------------------------------------

void TDefEdificio::MostrarProgramaAnual() {
  SGAno->SetBounds(SGAno->Left(), SGAno->Top(), 882, 277);
  SGAno->SetRowCount(13);
  SGAno->SetColCount(38);
  SGAno->SetColWidths(0, 100);
  SGAno->SetCell(0, 0, "");
  static constexpr const char* kMeses[12] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                             "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  for (int m = 1; m <= 12; ++m) SGAno->SetCell(0, m, kMeses[m - 1]);
  static constexpr const char* kLetras[7] = {"L", "M", "X", "J", "V", "S", "D"};
  for (int c = 1; c <= 37; ++c) {
    SGAno->SetColWidths(c, 20);
    SGAno->SetCell(c, 0, kLetras[(c - 1) % 7]);
  }
  for (int d = 1; d <= 365; ++d)
    SGAno->SetCell(FunBas->CeldaCalendarioDelDia(d), FunBas->MesDelDia(d), std::to_string(FunBas->DiaDelMes(d)));
  SGAno->Invalidate();
}

void TDefEdificio::TabSheet7Show(TObject*) {
  MostrarProgramaAnual();
  for (TControl* c : std::initializer_list<TControl*>{GBValoresUsoMax, GBCambioValores}) c->Hide();
  for (TEdit* e : sEspesor) e->Hide();
  // The month action tools stay on the annual sheet unless the page is locked.
  Button74->SetVisible(!usoBloqueado_);
  CBAccion->SetVisible(!usoBloqueado_);
}

void TDefEdificio::SGAnoDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  TCanvas* lienzo = SGAno->Canvas();
  const std::string texto = SGAno->Cell(ACol, ARow);
  if (ARow >= 1 && ACol >= 1) {
    TColor color = lienzo->Brush->Color();
    if (texto.empty()) {
      color = clWhite;
    } else {
      const int d = FunBas->DiaDeCeldaCalendario(ARow, ACol);
      const int codigo = d > 0 ? principal_.CalendarioAnual[d] : -1;
      if (codigo >= 0 && codigo <= 9) color = kColoresCalendario[codigo];
    }
    lienzo->Brush->SetColor(color);
  }
  lienzo->FillRect(Rect);
  const int ancho = lienzo->TextWidth(texto);
  const int alto = lienzo->TextHeight(texto);
  int x = Rect.Left + 2;
  if (ARow == 0) x = Rect.Left + (Rect.Right - Rect.Left - ancho) / 2;
  else if (ACol >= 1) x = Rect.Right - ancho - 2;
  lienzo->TextRect(Rect, x, Rect.Top + (Rect.Bottom - Rect.Top - alto) / 2, texto);
}

void TDefEdificio::SGAnoSelectCell(TObject*, int ACol, int ARow, bool& CanSelect) {
  CanSelect = true;
  if (ARow < 1 || ARow > 12 || ACol < 1) return;
  editor::AplicarAccionCalendario(principal_.CalendarioAnual, FunBas->DiaDeCeldaCalendario(ARow, ACol),
                                  RGBloque->ItemIndex(), editor::CodigoDeTipoDia(RGTipoDia->ItemIndex()));
  MostrarProgramaAnual();
}

void TDefEdificio::SGControlMesesClick(TObject*) {
  const int c = SGControlMeses->Col(), r = SGControlMeses->Row();
  const TRect celda = SGControlMeses->CellRect(c, r);
  const int linea = SGControlMeses->GridLineWidth();
  CBControl->SetBounds(SGControlMeses->Left() + celda.Left + linea, SGControlMeses->Top() + celda.Top + linea,
                       celda.Right - celda.Left, celda.Bottom - celda.Top + 1);
  CBControl->SetItemIndex(editor::ItemDeAccion(SGControlMeses->Cell(c, r)));
  CBControl->Show();
  CBControl->BringToFront();
  for (TEdit* e : sEspesor) e->Hide();
}

void TDefEdificio::CBControlChange(TObject*) {
  SGControlMeses->SetCell(SGControlMeses->Col(), SGControlMeses->Row(), CBControl->Text());
}

void TDefEdificio::Button74Click(TObject*) {
  for (int m = 1; m <= 12; ++m) SGControlMeses->SetCell(m, 1, CBAccion->Text());
}

// ---------------------------------------------------------------------------
// Edits not accepted
// ---------------------------------------------------------------------------

bool TDefEdificio::UsoSinAceptar() const {
  if (!PaginaAlDia(TabSheet3) || usoBloqueado_) return false;
  const DatosGenerales d = principal_.Gestor->activo->GetDatosGenerales();
  DatosGenerales pagina = d;
  PonerCopiaDeTrabajoUso(pagina);
  return !(pagina == d);
}

void TDefEdificio::ConfirmarUsoSinAceptar() {
  // A cell being typed into is part of what was not accepted.
  for (std::size_t g = 0; g < sEspesor.size(); ++g)
    if (sEspesor[g]->Visible()) sEspesorExit(static_cast<int>(g) + 1);
  if (!UsoSinAceptar()) return;
  const rtl::Respuesta r = rtl::host().Mensaje(
      "Hay modificaciones sin aceptar en «Coef. operacionales y funcionales». ¿Desea aceptarlas? «Sí»: Aceptar "
      "modificaciones; «No»: Descartar.",
      "Atención", rtl::Botones::YesNo, rtl::Icono::Pregunta);
  if (r == rtl::Respuesta::Yes) {
    BitBtn63Click(BitBtn63);
  } else {
    // The page shows the building's schedules again.
    RellenarPagina(TabSheet3);
  }
}
