// The construction composer: controls, displays and handlers. The library
// operations are in app/project/materiales_biblioteca.h and
// composiciones_biblioteca.h, the composer's own rules in ucrearmuro_reglas.h.

#include "app/ui/building/ucrearmuro.h"

#include <algorithm>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/building/ucrearmuro_reglas.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"
#include "platform/ui/espacio.h"

using namespace ui;
namespace bib = biblioteca;
namespace cr = editor::crear;

namespace {

template <typename T>
T* Poner(TWinControl* padre, const char* nombre, int l, int t, int w, int h, std::string_view texto = {}) {
  T* c = Crear<T>(padre, nombre, l, t, w, h);
  if (!texto.empty()) c->SetText(texto);
  return c;
}

// The spaced letters of a side label, one per line.
std::string Vertical(const std::string& t) {
  std::string r;
  for (char c : t) {
    if (c == ' ') continue;
    if (!r.empty() && (static_cast<unsigned char>(c) & 0xC0) != 0x80) r += '\n';
    r += c;
  }
  return r;
}

std::string Coma(float v, int decimales) { return rtl::NumeroATextoComa(v, decimales); }

// How the window's number edits write their values: `decimales` decimals,
// never in exponent form.
entrada::Escritura Escritura(int decimales) { return entrada::Escritura{decimales, 15, false}; }

float Numero(const std::string& t) { return FunBas->TextoANumero(t); }

// The heading of the layers' thickness column, which its editor's boxes name.
constexpr const char* kColumnaEspesor = "esp";

const char* const kAyudaCrearEliminar =
    "CSeleccionar un subtipo para crear/eliminar las composiciones. En cada subtipo siempre debe existir como mínimo "
    "una composición.";

}  // namespace

TFCrearMuro::TFCrearMuro(TForm1& principal, std::string tipo, std::string subtipo, int posicion)
    : TForm("FCrearMuro"),
      principal_(principal),
      tipo_(std::move(tipo)),
      subtipo_(std::move(subtipo)),
      posicion_(posicion) {
  SetCaption("Crear un cerramiento");
  SetBounds(0, 0, 1000, 740);

  Panel2 = Poner<TPanel>(this, "Panel2", 0, 0, 980, 700);
  Panel2->SetColor(clWhite);
  Panel2->SetBevelOuter(bvNone);

  // Material library.
  GroupBox3 = Poner<TGroupBox>(Panel2, "GroupBox3", 8, 4, 964, 300, "Grupo de materiales");
  ComboBoxMaterial = Poner<TComboBox>(GroupBox3, "ComboBoxMaterial", 10, 22, 420, 21);
  ComboBoxMaterial->SetStyle(csDropDownList);
  Label22 = Poner<TLabel>(GroupBox3, "Label22", 440, 25, 400, 16,
                          "(Para crear nuevas capas debe especificar un grupo de materiales)");
  DGCTE = Poner<TRadioGroup>(GroupBox3, "DGCTE", 850, 14, 104, 40, "CTE");
  DGCTE->Items->Assign(basicas::TextosMostrados(basicas::ListaMostrada::Rotulo, {"SI", "NO"}));
  DGCTE->SetColumns(2);
  LCabecera = Poner<TLabel>(GroupBox3, "LCabecera", 560, 56, 360, 16,
                            "   λ        den        cp         μ       rterm      esp");
  LUnidades = Poner<TLabel>(GroupBox3, "LUnidades", 560, 72, 380, 16,
                            "W/mK  kg/m³  J/kgK  adimensional  m²K/W   m");
  SG_Capa = Poner<TStringGrid>(GroupBox3, "SG_Capa", 10, 90, 900, 168);
  SG_Capa->SetFixedRows(0);
  SG_Capa->SetFixedCols(0);
  SG_Capa->SetColCount(7);
  SG_Capa->SetRowCount(1);
  SG_Material = Poner<TStringGrid>(GroupBox3, "SG_Material", 10, 90, 10, 10);
  SG_Material->SetFixedRows(0);
  SG_Material->SetFixedCols(0);
  SG_Material->SetColCount(10);
  SG_Material->SetVisible(false);
  SBMoverDatoArriba = Poner<TSpeedButton>(GroupBox3, "SBMoverDatoArriba", 918, 150, 25, 25, "▼");
  SBMoverDatoAbajo = Poner<TSpeedButton>(GroupBox3, "SBMoverDatoAbajo", 918, 120, 25, 25, "▲");
  BBCrearCapa = Poner<TBitBtn>(GroupBox3, "BBCrearCapa", 10, 264, 100, 28, "Crear");
  BBCrearCapa->SetHint(kAyudaCrearEliminar);
  BBEliminarMaterial = Poner<TBitBtn>(GroupBox3, "BBEliminarMaterial", 120, 264, 100, 28, "Eliminar");
  BBEliminarMaterial->SetHint(kAyudaCrearEliminar);
  SpeedButton9 = Poner<TBitBtn>(GroupBox3, "SpeedButton9", 740, 264, 170, 28, "Incluir capa material");

  // "Añadir nuevo material" over the library.
  Panel1 = Poner<TPanel>(Panel2, "Panel1", 8, 4, 964, 300);
  Poner<TLabel>(Panel1, "LTituloNuevoMaterial", 10, 8, 400, 18, "Añadir nuevo material");
  Poner<TLabel>(Panel1, "LGrupoT", 10, 36, 180, 16, "Grupo :");
  LGrupo = Poner<TLabel>(Panel1, "LGrupo", 200, 36, 300, 16);
  Poner<TLabel>(Panel1, "LMaterial", 10, 60, 180, 16, "Material");
  EEspesificacion = Poner<TEdit>(Panel1, "EEspesificacion", 200, 58, 500, 21);
  Poner<TLabel>(Panel1, "LEMespesor", 10, 86, 180, 16, "Espesor (m)");
  EMespesor = Poner<TEdit>(Panel1, "EMespesor", 200, 84, 100, 21);
  LEMk = Poner<TLabel>(Panel1, "LEMk", 10, 112, 180, 16, "Conductividad (W/mK) ");
  EMk = Poner<TEdit>(Panel1, "EMk", 200, 110, 100, 21);
  LEMcp = Poner<TLabel>(Panel1, "LEMcp", 10, 138, 180, 16, "Calor Específico (J/kgK)");
  EMcp = Poner<TEdit>(Panel1, "EMcp", 200, 136, 100, 21);
  LEMden = Poner<TLabel>(Panel1, "LEMden", 10, 164, 180, 16, "Densidad (kg/m³)");
  EMden = Poner<TEdit>(Panel1, "EMden", 200, 162, 100, 21);
  Poner<TLabel>(Panel1, "LEMnu", 10, 190, 190, 16, "μ adimensional (rv mat/rv aire)");
  EMnu = Poner<TEdit>(Panel1, "EMnu", 200, 188, 100, 21);
  LEMResistT = Poner<TLabel>(Panel1, "LEMResistT", 10, 216, 180, 16, "Resist. Térmica (m²K/W)");
  EMResistT = Poner<TEdit>(Panel1, "EMResistT", 200, 214, 100, 21);
  Poner<TLabel>(Panel1, "LEMini", 10, 242, 180, 16, "Iniciales");
  EMini = Poner<TEdit>(Panel1, "EMini", 200, 240, 60, 21);
  SpeedButton1 = Poner<TSpeedButton>(Panel1, "SpeedButton1", 266, 238, 25, 25, "?");
  BitBtn2N = Poner<TBitBtn>(Panel1, "BitBtn2N", 740, 262, 100, 28, "Aceptar");
  BitBtn3 = Poner<TBitBtn>(Panel1, "BitBtn3", 850, 262, 100, 28, "Cancelar");
  Panel1->SetVisible(false);

  // "Añadir nueva capa" over the library.
  PNuevoEspesor = Poner<TPanel>(Panel2, "PNuevoEspesor", 8, 4, 964, 300);
  Poner<TLabel>(PNuevoEspesor, "LTituloNuevaCapa", 10, 8, 400, 18, "Añadir nueva capa");
  Poner<TLabel>(PNuevoEspesor, "LNuevoEspesor", 10, 40, 120, 16, "Espesor (m)");
  ENuevoEspesor = Poner<TEdit>(PNuevoEspesor, "ENuevoEspesor", 140, 38, 100, 21);
  Rango = Poner<TLabel>(PNuevoEspesor, "Rango", 250, 40, 300, 16);
  Rango->SetVisible(false);
  BBNuevoMaterial = Poner<TBitBtn>(PNuevoEspesor, "BBNuevoMaterial", 740, 262, 100, 28, "Aceptar");
  BBCancelarNuevoMaterial = Poner<TBitBtn>(PNuevoEspesor, "BBCancelarNuevoMaterial", 850, 262, 100, 28, "Cancelar");
  PNuevoEspesor->SetVisible(false);

  // The construction being composed.
  GroupBoxCerramiento = Poner<TGroupBox>(Panel2, "GroupBoxCerramiento", 8, 310, 964, 380, "Crear cerramiento");
  Poner<TLabel>(GroupBoxCerramiento, "LSubtipo", 10, 22, 60, 16, "Subtipo:");
  Clasificacion = Poner<TLabel>(GroupBoxCerramiento, "Clasificacion", 80, 22, 500, 16);
  Poner<TLabel>(GroupBoxCerramiento, "LNombre", 10, 48, 60, 16, "Nombre :");
  EditNombreMuro = Poner<TEdit>(GroupBoxCerramiento, "EditNombreMuro", 80, 46, 520, 21);
  Poner<TLabel>(GroupBoxCerramiento, "LCabeceraCapas", 390, 74, 260, 16,
                std::string("  ") + kColumnaEspesor + "        λ      rterm    rvapor    masa");
  LExt = Poner<TLabel>(GroupBoxCerramiento, "LExt", 10, 76, 200, 16, "Exterior");
  SG_CompoPro = Poner<TStringGrid>(GroupBoxCerramiento, "SG_CompoPro", 10, 94, 630, 180);
  SG_CompoPro->SetFixedRows(0);
  SG_CompoPro->SetFixedCols(0);
  SG_CompoPro->SetColCount(6);
  SG_CompoPro->SetRowCount(1);
  SG_CompoPro->SetHint("Si se hace doble clik sobre el espesor se puede modificar");
  LInt = Poner<TLabel>(GroupBoxCerramiento, "LInt", 10, 278, 200, 16, "Interior");
  sEspesor = Poner<TEdit>(GroupBoxCerramiento, "sEspesor", 0, 0, 40, 20);
  sEspesor->SetVisible(false);
  SBMoverDatoCerramientoArriba = Poner<TSpeedButton>(GroupBoxCerramiento, "SBMoverDatoCerramientoArriba", 646, 150,
                                                     25, 25, "▲");
  SBMoverDatoCerramientoAbajo =
      Poner<TSpeedButton>(GroupBoxCerramiento, "SBMoverDatoCerramientoAbajo", 646, 180, 25, 25, "▼");
  LTizquierda = Poner<TLabel>(GroupBoxCerramiento, "LTizquierda", 682, 94, 14, 180, Vertical("T  e  r   r  e   n  o"));
  LTizquierda->SetWordWrap(true);
  Image3 = Poner<TImage>(GroupBoxCerramiento, "Image3", 700, 94, 150, 180);
  Image3->SetStretch(true);
  LTderecha = Poner<TLabel>(GroupBoxCerramiento, "LTderecha", 856, 94, 14, 180, Vertical("I n t e r i o r"));
  LTderecha->SetWordWrap(true);
  LTSuperior = Poner<TLabel>(GroupBoxCerramiento, "LTSuperior", 700, 76, 150, 16, "Exterior");
  LTInferior = Poner<TLabel>(GroupBoxCerramiento, "LTInferior", 700, 278, 150, 16, "Interior");
  for (TLabel* l : {LTizquierda, LTderecha, LTSuperior, LTInferior}) l->SetVisible(false);
  LHE = Poner<TLabel>(GroupBoxCerramiento, "LHE", 620, 22, 240, 16, "Coef. convección exterior he (W/m²K)");
  EdithExt = Poner<TEdit>(GroupBoxCerramiento, "EdithExt", 870, 20, 80, 21);
  EdithExt->SetReadOnly(true);
  LHI = Poner<TLabel>(GroupBoxCerramiento, "LHI", 620, 48, 240, 16, "Coef. convección interior hi (W/m²K)");
  EdithInt = Poner<TEdit>(GroupBoxCerramiento, "EdithInt", 870, 46, 80, 21);
  EdithInt->SetReadOnly(true);
  Poner<TLabel>(GroupBoxCerramiento, "LUT", 10, 306, 90, 16, "U (W/m²K)");
  LabelK = Poner<TLabel>(GroupBoxCerramiento, "LabelK", 100, 306, 70, 16);
  Poner<TLabel>(GroupBoxCerramiento, "LPesoT", 180, 306, 90, 16, "Peso (kg/m²)");
  LabelPeso = Poner<TLabel>(GroupBoxCerramiento, "LabelPeso", 270, 306, 60, 16);
  Poner<TLabel>(GroupBoxCerramiento, "LRVT", 340, 306, 120, 16, "Resis.Vapor (adim.)");
  LabelRV = Poner<TLabel>(GroupBoxCerramiento, "LabelRV", 460, 306, 90, 16);
  Poner<TLabel>(GroupBoxCerramiento, "LEspT", 560, 306, 80, 16, "Espesor (m)");
  LabelEsp = Poner<TLabel>(GroupBoxCerramiento, "LabelEsp", 640, 306, 60, 16);
  BBEliminarCapa = Poner<TBitBtn>(GroupBoxCerramiento, "BBEliminarCapa", 10, 338, 130, 28, "Eliminar capa");
  BBEliminarcerramiento =
      Poner<TBitBtn>(GroupBoxCerramiento, "BBEliminarcerramiento", 150, 338, 150, 28, "Eliminar cerramiento");
  OKBtn = Poner<TBitBtn>(GroupBoxCerramiento, "OKBtn", 740, 338, 100, 28, "Aceptar");
  CancelBtn = Poner<TBitBtn>(GroupBoxCerramiento, "CancelBtn", 850, 338, 100, 28, "Cancelar");

  // The reserved initials over the whole window.
  PanelInicialesMateriales = Poner<TPanel>(this, "PanelInicialesMateriales", 0, 0, 980, 700);
  TLabel* titulo = Poner<TLabel>(PanelInicialesMateriales, "LInicialesTitulo", 10, 10, 940, 18,
                                 "Las dos iniciales no pueden coincidir con la de esta tabla (reservadas para "
                                 "materiales del código técnico)");
  titulo->Font->SetStyle({fsBold});
  Poner<TLabel>(PanelInicialesMateriales, "LInicialesEjemplo", 10, 32, 940, 16,
                "Las iniciales se utilizan para construir el identificativo de la capa. Por ejemplo, el ladrillo "
                "hueco se identifica con LH");
  Memo1 = Poner<TMemo>(PanelInicialesMateriales, "Memo1", 10, 56, 940, 580);
  Memo1->SetScrollBars(ssVertical);
  Memo1->SetReadOnly(true);
  Memo1->SetText(kInicialesReservadas);
  BitBtn1 = Poner<TBitBtn>(PanelInicialesMateriales, "BitBtn1", 850, 645, 100, 28, "Cancelar");
  PanelInicialesMateriales->SetVisible(false);

  OnActivate = Metodo(this, &TFCrearMuro::FormActivate);
  OnResize = Metodo(this, &TFCrearMuro::FormResize);
  DGCTE->OnClick = Metodo(this, &TFCrearMuro::DGCTEClick);
  ComboBoxMaterial->OnChange = Metodo(this, &TFCrearMuro::ComboBoxMaterialChange);
  SG_Capa->OnClick = Metodo(this, &TFCrearMuro::SG_CapaClick);
  SBMoverDatoArriba->OnClick = Metodo(this, &TFCrearMuro::SBMoverDatoArribaClick);
  SBMoverDatoAbajo->OnClick = Metodo(this, &TFCrearMuro::SBMoverDatoAbajoClick);
  BBCrearCapa->OnClick = Metodo(this, &TFCrearMuro::BBCrearCapaClick);
  BBEliminarMaterial->OnClick = Metodo(this, &TFCrearMuro::BBEliminarMaterialClick);
  ENuevoEspesor->OnExit = Metodo(this, &TFCrearMuro::ENuevoEspesorExit);
  for (TEdit* e : {EMespesor, EMk, EMcp, EMden, EMnu, EMResistT}) e->OnExit = Metodo(this, &TFCrearMuro::EditMaterialExit);
  BitBtn2N->OnClick = Metodo(this, &TFCrearMuro::BitBtn2NClick);
  BitBtn3->OnClick = Metodo(this, &TFCrearMuro::BitBtnCancelarClick);
  BBNuevoMaterial->OnClick = Metodo(this, &TFCrearMuro::BBNuevoMaterialClick);
  BBCancelarNuevoMaterial->OnClick = Metodo(this, &TFCrearMuro::BBCancelarNuevoMaterialClick);
  SpeedButton1->OnClick = Metodo(this, &TFCrearMuro::SpeedButton1Click);
  BitBtn1->OnClick = Metodo(this, &TFCrearMuro::BitBtn1Click);
  SpeedButton9->OnClick = Metodo(this, &TFCrearMuro::SpeedButton9Click);
  BBEliminarCapa->OnClick = Metodo(this, &TFCrearMuro::BBEliminarCapaClick);
  BBEliminarcerramiento->OnClick = Metodo(this, &TFCrearMuro::BBEliminarcerramientoClick);
  SBMoverDatoCerramientoAbajo->OnClick = Metodo(this, &TFCrearMuro::SBMoverDatoCerramientoAbajoClick);
  SBMoverDatoCerramientoArriba->OnClick = Metodo(this, &TFCrearMuro::SBMoverDatoCerramientoArribaClick);
  SG_CompoPro->OnDblClick = Metodo(this, &TFCrearMuro::SG_CompoProDblClick);
  sEspesor->OnExit = Metodo(this, &TFCrearMuro::sEspesorExit);
  OKBtn->OnClick = Metodo(this, &TFCrearMuro::OKBtnClick);
  CancelBtn->OnClick = Metodo(this, &TFCrearMuro::CancelBtnClick);
  DoCreate();
}

TFCrearMuro::~TFCrearMuro() { DoDestroy(); }

// ---------------------------------------------------------------------------
// Shared steps
// ---------------------------------------------------------------------------

bool TFCrearMuro::AbrirMaterialesConAviso(LecturaBiblioteca& l) {
  l = AbrirMateriales();
  if (!l.error) return true;
  rtl::host().Mensaje(l.error->texto, "XML Parsing error", rtl::Botones::Ok, rtl::Icono::Error);
  return false;
}

std::string TFCrearMuro::Seccion() const { return DGCTE->ItemIndex() == 1 ? "nocte" : "cte"; }

const bib::FilaMaterial* TFCrearMuro::MaterialActual() const {
  const int r = SG_Capa->Row();
  return r >= 0 && r < static_cast<int>(materiales_.size()) ? &materiales_[r] : nullptr;
}

void TFCrearMuro::Informar(const std::string& error) {
  if (!error.empty()) rtl::host().Mensaje(error, "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
}

void TFCrearMuro::Cerrar(const char* resultado) {
  Resultado = resultado;
  SetModalResult(Resultado == "Aceptar" ? mrOk : mrCancel);
  if (!Modal()) Close();
}

// Whenever the layers change the editor goes, so that no exit writes into a
// row that now holds another layer or none.
void TFCrearMuro::OcultarEditorEspesor() {
  FilaEditada = -1;
  sEspesor->SetVisible(false);
}

void TFCrearMuro::VerCapas(bool si) {
  SG_CompoPro->SetVisible(si);
  Image3->SetVisible(si);
  OKBtn->SetVisible(si);
}

// ---------------------------------------------------------------------------
// Set-up and displays
// ---------------------------------------------------------------------------

void TFCrearMuro::FormActivate(TObject*) {
  // Once per opening: closing a message box over the window keeps its state.
  if (iniciado_) return;
  iniciado_ = true;
  LecturaBiblioteca materiales;
  if (!AbrirMaterialesConAviso(materiales)) {
    Cerrar("Cancelar");
    return;
  }
  SetWindowState(wsMaximized);
  FormResize(this);
  MostrarNumero(ENuevoEspesor, Coma(0.01f, 3));
  MostrarTipoCerramiento();
  Clasificacion->SetCaption(subtipo_);
  mostrando_ = true;
  DGCTE->SetItemIndex(0);
  mostrando_ = false;
  const int anchosCapas[] = {375, 40, 40, 40, 40, 40};
  for (int i = 0; i < 6; ++i) SG_CompoPro->SetColWidths(i, anchosCapas[i]);
  const int anchosMateriales[] = {550, 50, 50, 50, 50, 50, 50};
  for (int i = 0; i < 7; ++i) SG_Capa->SetColWidths(i, anchosMateriales[i]);
  RellenarGruposMateriales(&materiales.biblioteca);
  CargarComposicionBase(tipo_, subtipo_, posicion_);
  mostrando_ = true;
  ComboBoxMaterial->SetItemIndex(0);
  mostrando_ = false;
  CargarMateriales(ComboBoxMaterial->Text(), &materiales.biblioteca);
}

void TFCrearMuro::FormResize(TObject*) {
  // The panels fill the client area but keep the room of their controls:
  // on a small screen the window scrolls.
  ColocarSinEncoger(Panel2, 0, 0, Width(), Height());
  ColocarSinEncoger(PanelInicialesMateriales, PanelInicialesMateriales->Left(), PanelInicialesMateriales->Top(),
                    Width() - PanelInicialesMateriales->Left(), Height() - PanelInicialesMateriales->Top());
}

void TFCrearMuro::MostrarTipoCerramiento() {
  const cr::Presentacion p = cr::PresentacionFamilia(FunBas->FamiliaElemento());
  SetCaption(p.titulo);
  LTizquierda->SetCaption(Vertical(p.izquierda));
  LTderecha->SetCaption(Vertical(p.derecha));
  LTSuperior->SetCaption(p.superior);
  LTInferior->SetCaption(p.inferior);
  LTizquierda->SetVisible(p.lateralesMuro);
  LTderecha->SetVisible(p.lateralesMuro);
  LTSuperior->SetVisible(p.lateralesForjado);
  LTInferior->SetVisible(p.lateralesForjado);
  LHE->SetCaption(p.lhe);
  LHI->SetCaption(p.lhi);
  LHE->SetVisible(!p.ocultaHe);
  EdithExt->SetVisible(!p.ocultaHe);
  LHI->SetVisible(!p.ocultaHi);
  EdithInt->SetVisible(!p.ocultaHi);
  LExt->SetCaption(p.lext);
  LInt->SetCaption(p.lint);
}

void TFCrearMuro::CargarComposicionBase(const std::string& tipo, const std::string& subtipo, int posicion) {
  const LecturaBiblioteca l = AbrirComposiciones();
  if (l.error) {
    // The construction can still be composed from scratch.
    rtl::host().Mensaje(l.error->texto, "XML Parsing error", rtl::Botones::Ok, rtl::Icono::Error);
    EditNombreMuro->SetText("(D)");
    capas.clear();
  } else {
    const cr::Composicion c = cr::CargarComposicionBase(l.biblioteca, tipo, subtipo, posicion);
    EditNombreMuro->SetText(c.nombre);
    capas = c.capas;
  }
  EdithExt->SetText(Coma(TForm1::CoeficienteSuperficial("he", tipo), 2));
  EdithInt->SetText(Coma(TForm1::CoeficienteSuperficial("hi", tipo), 2));
  VerCapas(!capas.empty());
  ActualizarComposicion();
}

void TFCrearMuro::RellenarGruposMateriales(const Biblioteca* leida) {
  LecturaBiblioteca l;
  std::vector<std::string> grupos{"Todos"};
  if (leida != nullptr || AbrirMaterialesConAviso(l))
    grupos = bib::GruposMateriales(leida != nullptr ? *leida : l.biblioteca, tipo_, Seccion());
  mostrando_ = true;
  ComboBoxMaterial->Items->Assign(grupos);
  ComboBoxMaterial->SetDropDownCount(static_cast<int>(grupos.size()));
  mostrando_ = false;
}

void TFCrearMuro::CargarMateriales(const std::string& grupo, const Biblioteca* leida) {
  grupo_ = grupo;
  LecturaBiblioteca l;
  materiales_.clear();
  if (leida != nullptr || AbrirMaterialesConAviso(l)) {
    const bib::ListaMateriales lista =
        bib::CargarMateriales(leida != nullptr ? *leida : l.biblioteca, tipo_, Seccion(), grupo);
    Informar(lista.falta);
    materiales_ = lista.filas;
  }
  const int n = static_cast<int>(materiales_.size());
  SG_Material->SetRowCount(std::max(1, n));
  for (int i = 0; i < SG_Material->RowCount(); ++i) {
    const bib::FilaMaterial f = i < n ? materiales_[i] : bib::FilaMaterial{};
    const std::string* columnas[10] = {&f.especificacion, &f.espesor, &f.k,   &f.den, &f.cp,
                                       &f.rvapor,         &f.rterm,   &f.ini, &f.cte, &f.grupo};
    SG_Material->Cells[0][i] = basicas::TextoMostrado(basicas::ListaMostrada::Material, *columnas[0]);
    for (int c = 1; c < 10; ++c) SG_Material->Cells[c][i] = *columnas[c];
  }
  MostrarMateriales();
  PonerBotonesMateriales();
}

void TFCrearMuro::MostrarMateriales() {
  const int n = static_cast<int>(materiales_.size());
  const int fila = SG_Capa->Row();
  mostrando_ = true;
  SG_Capa->SetRowCount(std::max(1, n));
  for (int i = 0; i < SG_Capa->RowCount(); ++i) {
    const std::array<std::string, 7> c = i < n ? bib::ColumnasMostradas(materiales_[i]) : std::array<std::string, 7>{};
    SG_Capa->Cells[0][i] = basicas::TextoMostrado(basicas::ListaMostrada::Material, c[0]);
    for (int k = 1; k < 7; ++k) SG_Capa->Cells[k][i] = c[k];
  }
  SG_Capa->SetRow(std::clamp(fila, 0, std::max(0, n - 1)));
  mostrando_ = false;
}

void TFCrearMuro::PonerBotonesMateriales() {
  const bib::BotonesMateriales b = bib::Botones(Seccion() == "cte", grupo_, materiales_, SG_Capa->Row());
  SBMoverDatoArriba->SetVisible(b.mover);
  SBMoverDatoAbajo->SetVisible(b.mover);
  BBCrearCapa->SetVisible(b.crear && !materiales_.empty());
  BBEliminarMaterial->SetVisible(b.eliminar);
}

void TFCrearMuro::ActualizarComposicion() {
  OcultarEditorEspesor();
  const int n = static_cast<int>(capas.size());
  SG_CompoPro->SetRowCount(std::max(1, n));
  for (int i = 0; i < SG_CompoPro->RowCount(); ++i) {
    const std::array<std::string, 6> c = i < n ? cr::FilaVisible(capas[i]) : std::array<std::string, 6>{};
    SG_CompoPro->Cells[0][i] = basicas::TextoMostrado(basicas::ListaMostrada::Material, c[0]);
    for (int k = 1; k < 6; ++k) SG_CompoPro->Cells[k][i] = c[k];
  }
  const cr::Totales t = cr::CalcularTotales(capas, Numero(EdithExt->Text()), Numero(EdithInt->Text()));
  LabelK->SetCaption(t.textoU);
  LabelPeso->SetCaption(t.textoPeso);
  LabelRV->SetCaption(t.textoVapor);
  LabelEsp->SetCaption(t.textoEspesor);
  MostrarDibujoCapas();
}

void TFCrearMuro::MostrarDibujoCapas() {
  std::vector<std::string> codigos, espesores;
  for (const CapaBiblioteca& c : capas) {
    codigos.push_back(c.ini);
    espesores.push_back(Coma(Numero(c.espesor), 3));
  }
  if (capas.empty()) {
    Image3->Picture->Clear();
    return;
  }
  Image3->Picture->SetImagen(
      principal_.DibujarCapasCerramiento(codigos, espesores, static_cast<int>(capas.size()), tipo_));
}

// ---------------------------------------------------------------------------
// Material library
// ---------------------------------------------------------------------------

void TFCrearMuro::DGCTEClick(TObject*) {
  if (mostrando_) return;
  // One read for both lists; a file that does not open is reported by each.
  const LecturaBiblioteca l = AbrirMateriales();
  const Biblioteca* leida = l.error ? nullptr : &l.biblioteca;
  RellenarGruposMateriales(leida);
  mostrando_ = true;
  ComboBoxMaterial->SetItemIndex(0);
  mostrando_ = false;
  CargarMateriales("Todos", leida);
}

void TFCrearMuro::ComboBoxMaterialChange(TObject*) {
  if (mostrando_) return;
  SG_Capa->SetRow(0);
  CargarMateriales(ComboBoxMaterial->Text());
}

void TFCrearMuro::SG_CapaClick(TObject*) {
  if (mostrando_) return;
  PonerBotonesMateriales();
}

void TFCrearMuro::MoverMaterial(bool abajo) {
  const bib::FilaMaterial* m = MaterialActual();
  if (m == nullptr || grupo_ == "Todos") return;
  const int r = SG_Capa->Row();
  LecturaBiblioteca l;
  if (!AbrirMaterialesConAviso(l)) return;
  const bib::FilaMaterial fila = *m;
  const std::string error = bib::MoverMaterial(l.biblioteca, tipo_, fila, r, abajo);
  Informar(error);
  const int n = static_cast<int>(materiales_.size());
  const int nueva = abajo ? std::min(r + 1, n - 1) : std::max(r - 1, 0);
  mostrando_ = true;
  SG_Capa->SetRow(error.empty() ? nueva : r);
  mostrando_ = false;
  CargarMateriales(grupo_);
}

// The button showing the down arrow moves towards the end of the group.
void TFCrearMuro::SBMoverDatoArribaClick(TObject*) { MoverMaterial(true); }
void TFCrearMuro::SBMoverDatoAbajoClick(TObject*) { MoverMaterial(false); }

void TFCrearMuro::BBCrearCapaClick(TObject*) {
  const bib::FilaMaterial* m = MaterialActual();
  if (m == nullptr) return;
  GroupBoxCerramiento->SetVisible(false);
  if (Seccion() == "nocte") {
    const bool sin = m->grupo == "Sin inercia";
    for (TControl* c : std::initializer_list<TControl*>{EMResistT, LEMResistT}) c->SetVisible(sin);
    for (TControl* c : std::initializer_list<TControl*>{EMk, LEMk, EMden, LEMden, EMcp, LEMcp}) c->SetVisible(!sin);
    LGrupo->SetCaption(m->grupo);
    Panel1->SetVisible(true);
  } else {
    PNuevoEspesor->SetVisible(true);
    const std::string rango = grupo_ == "Fábricas de ladrillo" ? bib::RangoEspesor(m->especificacion) : "";
    Rango->SetCaption(rango);
    Rango->SetVisible(!rango.empty());
  }
  EEspesificacion->SetText(m->especificacion);
  MostrarNumero(EMespesor, Coma(Numero(m->espesor), 3));
  MostrarNumero(ENuevoEspesor, Coma(Numero(m->espesor), 3));
  MostrarNumero(EMk, Coma(Numero(m->k), 3));
  MostrarNumero(EMden, Coma(Numero(m->den), 0));
  MostrarNumero(EMcp, Coma(Numero(m->cp), 0));
  MostrarNumero(EMnu, Coma(Numero(m->rvapor), 0));
  EMini->SetText(m->ini);
  MostrarNumero(EMResistT, Coma(Numero(m->rterm), 3));
}

void TFCrearMuro::BBEliminarMaterialClick(TObject*) {
  const bib::FilaMaterial* m = MaterialActual();
  if (m == nullptr || grupo_ == "Todos") return;
  const bib::FilaMaterial fila = *m;
  if (rtl::host().Mensaje("¿Desea eliminar el material \"" + fila.especificacion + " (" + fila.espesor +
                              " m)\" de la biblioteca de materiales?",
                          "Eliminar material", rtl::Botones::YesNo, rtl::Icono::Pregunta) != rtl::Respuesta::Yes)
    return;
  LecturaBiblioteca l;
  if (!AbrirMaterialesConAviso(l)) return;
  Informar(bib::EliminarMaterial(l.biblioteca, tipo_, fila, SG_Capa->Row()));
  CargarMateriales(grupo_);
}

void TFCrearMuro::MostrarNumero(TEdit* edit, const std::string& texto) {
  edit->SetText(texto);
  numerosMostrados_[edit] = texto;
}

std::optional<float> TFCrearMuro::LeerNumero(TEdit* edit, const char* clave, int decimales,
                                             entrada::Magnitud magnitud) {
  const std::string texto = edit->Text();
  const std::string anterior = numerosMostrados_[edit];
  if (texto == anterior) return entrada::LeerTecleado(texto);
  // The grid's floating editor is named by the column it edits.
  const entrada::CampoEnCurso campo =
      edit == sEspesor ? entrada::CampoEnCurso(kColumnaEspesor) : rotulos::CampoDe(edit);
  // Checked as the edit shows it (0,00001 m with three decimals is 0): what
  // is kept is the number shown.
  const std::optional<float> v = entrada::ValidarEntrada(texto, clave, entrada::LeerTecleado(anterior).value_or(0.0f),
                                                         magnitud, std::nullopt, Escritura(decimales));
  if (!v) {
    edit->SetText(anterior);
    return std::nullopt;
  }
  MostrarNumero(edit, Coma(*v, decimales));
  return v;
}

std::optional<float> TFCrearMuro::LeerNumeroMaterial(TEdit* edit) {
  for (const cr::EditMaterial& c : cr::EditsMaterial()) {
    if (edit->Name() != c.edit) continue;
    const rangos::Campo<material>* campo = rangos::CampoDe(c.campo);
    if (campo == nullptr) return LeerNumero(edit, "Cualquiera", c.decimales, entrada::Magnitud::NoNegativa);
    const rangos::Rango& r = campo->rango;
    const std::string texto = edit->Text();
    const std::string anterior = numerosMostrados_[edit];
    if (texto == anterior) return entrada::LeerTecleado(texto);
    // 0 where the range takes it as a figure not given.
    std::optional<float> v = entrada::LeerTecleado(texto);
    if (!(v && *v == 0.0f && r.ceroEsNada && !c.positiva)) {
      const entrada::CampoEnCurso rotulo = rotulos::CampoDe(edit);
      v = entrada::ValidarEntradaEntre(texto, r.minimo, r.maximo, entrada::LeerTecleado(anterior).value_or(0.0f),
                                       Escritura(c.decimales));
    }
    if (!v) {
      edit->SetText(anterior);
      return std::nullopt;
    }
    MostrarNumero(edit, Coma(*v, c.decimales));
    return v;
  }
  return std::nullopt;
}

void TFCrearMuro::EditMaterialExit(TObject* sender) {
  if (auto* e = dynamic_cast<TEdit*>(sender)) LeerNumeroMaterial(e);
}

void TFCrearMuro::ENuevoEspesorExit(TObject*) { LeerNumero(ENuevoEspesor, "EspesorNuevo", 3); }

void TFCrearMuro::BitBtn2NClick(TObject*) {
  const bib::FilaMaterial* m = MaterialActual();
  if (m == nullptr) return;
  const bib::FilaMaterial fila = *m;
  bib::NuevoMaterial n;
  n.especificacion = EEspesificacion->Text();
  float* destinos[] = {&n.espesor, &n.k, &n.den, &n.cp, &n.nu, &n.resistencia};
  TEdit* edits[] = {EMespesor, EMk, EMden, EMcp, EMnu, EMResistT};
  for (int i = 0; i < 6; ++i) {
    const std::optional<float> v = LeerNumeroMaterial(edits[i]);
    // A refused field keeps the panel open with what was typed elsewhere.
    if (!v) return;
    *destinos[i] = *v;
  }
  n.ini = EMini->Text();
  LecturaBiblioteca l;
  if (!AbrirMaterialesConAviso(l)) return;
  const std::string error = bib::AnadirMaterial(l.biblioteca, tipo_, fila, n);
  Informar(error);
  if (!error.empty()) return;  // the panel stays open with what was typed
  CargarMateriales(grupo_);
  PNuevoEspesor->SetVisible(false);
  Panel1->SetVisible(false);
  GroupBoxCerramiento->SetVisible(true);
}

void TFCrearMuro::BitBtnCancelarClick(TObject*) {
  GroupBoxCerramiento->SetVisible(true);
  Panel1->SetVisible(false);
}

void TFCrearMuro::BBNuevoMaterialClick(TObject*) {
  const bib::FilaMaterial* m = MaterialActual();
  if (m == nullptr) return;
  const bib::FilaMaterial fila = *m;
  const std::optional<float> leido = LeerNumero(ENuevoEspesor, "Espesor", 3);
  if (!leido) return;
  const float e = *leido;
  LecturaBiblioteca l;
  if (!AbrirMaterialesConAviso(l)) return;
  const std::string error = bib::AnadirEspesor(l.biblioteca, tipo_, fila, e);
  Informar(error);
  if (!error.empty()) return;
  CargarMateriales(grupo_);
  PNuevoEspesor->SetVisible(false);
  GroupBoxCerramiento->SetVisible(true);
}

void TFCrearMuro::BBCancelarNuevoMaterialClick(TObject*) {
  PNuevoEspesor->SetVisible(false);
  GroupBoxCerramiento->SetVisible(true);
}

void TFCrearMuro::SpeedButton1Click(TObject*) {
  PanelInicialesMateriales->SetVisible(true);
  PanelInicialesMateriales->BringToFront();
}

void TFCrearMuro::BitBtn1Click(TObject*) { PanelInicialesMateriales->SetVisible(false); }

// ---------------------------------------------------------------------------
// Layers
// ---------------------------------------------------------------------------

void TFCrearMuro::SpeedButton9Click(TObject*) {
  const bib::FilaMaterial* m = MaterialActual();
  if (m == nullptr || m->espesor.empty()) return;
  capas.push_back(cr::CapaDeMaterial(*m));
  VerCapas(true);
  ActualizarComposicion();
}

void TFCrearMuro::BBEliminarCapaClick(TObject*) {
  const int r = SG_CompoPro->Row();
  if (capas.size() <= 1) {
    capas.clear();
    VerCapas(false);
  } else if (r >= 0 && r < static_cast<int>(capas.size())) {
    capas.erase(capas.begin() + r);
  }
  ActualizarComposicion();
}

void TFCrearMuro::BBEliminarcerramientoClick(TObject*) {
  capas.clear();
  VerCapas(false);
  ActualizarComposicion();
}

void TFCrearMuro::MoverCapa(bool arriba) {
  const int fila = cr::MoverCapa(capas, SG_CompoPro->Row(), arriba);
  ActualizarComposicion();
  SG_CompoPro->SetRow(fila);
}

void TFCrearMuro::SBMoverDatoCerramientoAbajoClick(TObject*) { MoverCapa(false); }
void TFCrearMuro::SBMoverDatoCerramientoArribaClick(TObject*) { MoverCapa(true); }

void TFCrearMuro::SG_CompoProDblClick(TObject*) {
  const int r = SG_CompoPro->Row();
  if (r < 0 || r >= static_cast<int>(capas.size()) || !cr::EspesorEditable(capas[r])) {
    OcultarEditorEspesor();
    return;
  }
  FilaEditada = r;
  const TRect c = SG_CompoPro->CellRect(1, r);
  sEspesor->SetBounds(SG_CompoPro->Left() + c.Left, SG_CompoPro->Top() + c.Top, c.Right - c.Left,
                      c.Bottom - c.Top);
  MostrarNumero(sEspesor, std::string(SG_CompoPro->Cells[1][r]));
  sEspesor->SetVisible(true);
  sEspesor->BringToFront();
}

void TFCrearMuro::sEspesorExit(TObject*) {
  if (!sEspesor->Visible() || FilaEditada < 0 || FilaEditada >= static_cast<int>(capas.size())) return;
  // An unchanged text leaves the layer as it is.
  const bool cambiado = sEspesor->Text() != numerosMostrados_[sEspesor];
  const std::optional<float> e = LeerNumero(sEspesor, "EspesorNuevo", 3);
  if (!e || !cambiado) return;
  cr::CambiarEspesor(capas[FilaEditada], *e);
  ActualizarComposicion();
}

void TFCrearMuro::OKBtnClick(TObject*) {
  const std::vector<std::string> avisos = cr::ComprobarAceptar(capas);
  for (const std::string& a : avisos) rtl::host().Mensaje(a, "Atención", rtl::Botones::Ok);
  if (!avisos.empty()) return;
  LecturaBiblioteca l = AbrirComposiciones();
  if (l.error) {
    rtl::host().Mensaje(l.error->texto, "XML Parsing error", rtl::Botones::Ok, rtl::Icono::Error);
    return;
  }
  const std::string error =
      cr::GuardarComposicion(l.biblioteca, tipo_, Clasificacion->Caption(), EditNombreMuro->Text(), capas);
  if (!error.empty()) {
    // The window stays open with the construction, so nothing typed is lost.
    Informar(error);
    return;
  }
  Cerrar("Aceptar");
}

void TFCrearMuro::CancelBtnClick(TObject*) { Cerrar("Cancelar"); }
