// The construction chooser: controls, displays and handlers. The library
// operations are in app/project/composiciones_biblioteca.h, the texts in
// umuros_reglas.h.

#include "app/ui/building/umuros.h"

#include "app/entry/funbas.h"
#include "app/model/composicion.h"
#include "app/model/edificio.h"
#include "app/ui/building/envolvente.h"
#include "app/ui/building/reglas.h"
#include "app/ui/building/ucrearmuro.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/building/umuros_reglas.h"
#include "app/ui/main/form1.h"
#include "platform/rtl/host.h"

using namespace ui;
namespace bib = biblioteca;
namespace el = editor::elegir;

namespace {

template <typename T>
T* Poner(TWinControl* padre, const char* nombre, int l, int t, int w, int h, std::string_view texto = {}) {
  T* c = Crear<T>(padre, nombre, l, t, w, h);
  if (!texto.empty()) c->SetText(texto);
  return c;
}

const char* const kAvisoSubtipoCrear =
    "Se debe especificar/elegir un determinado subtipo. En cada subtipo siempre debe existir como mínimo una "
    "composición";
const char* const kAvisoSubtipoAlmacenar = "Se debe especificar/elegir un determinado subtipo. En el se almacenará";

}  // namespace

TFMuros::TFMuros(TForm1& principal) : TForm("FMuros"), principal_(principal) {
  SetCaption("Elección de cerramientos");
  SetBounds(0, 0, 900, 640);
  SetWindowState(wsMaximized);
  tipo_ = principal_.TipoCerramiento;
  if (const auto* e = editor::ElementoDeClave(principal_.ElementoEditado)) slot_ = e->slot;
  hi_ = TForm1::CoeficienteSuperficial("hi", tipo_);
  he_ = TForm1::CoeficienteSuperficial("he", tipo_);

  GroupBox2 = Poner<TGroupBox>(this, "GroupBox2", 8, 8, 880, 600, "Base datos");
  Label2 = Poner<TLabel>(GroupBox2, "Label2", 10, 22, 150, 16, "Clasificación Subtipos:");
  CBSubtipo = Poner<TComboBox>(GroupBox2, "CBSubtipo", 160, 20, 300, 21);
  CBSubtipo->SetStyle(csDropDownList);  // pick only
  Label5 = Poner<TLabel>(GroupBox2, "Label5", 10, 48, 60, 16, "Subtipo:");
  SUbClasificacion = Poner<TLabel>(GroupBox2, "SUbClasificacion", 70, 48, 390, 16);
  SG_Compo = Poner<TStringGrid>(GroupBox2, "SG_Compo", 10, 70, 420, 440);
  SG_Compo->SetFixedRows(0);
  SG_Compo->SetFixedCols(0);
  SG_Compo->SetColCount(2);
  SG_Compo->SetRowCount(1);
  SG_Compo->SetColWidths(0, 350);
  SG_Compo->SetColWidths(1, 50);
  SBMoverDatoCerramientoArriba = Poner<TSpeedButton>(GroupBox2, "SBMoverDatoCerramientoArriba", 436, 200, 25, 25, "▲");
  SBMoverDatoCerramientoAbajo = Poner<TSpeedButton>(GroupBox2, "SBMoverDatoCerramientoAbajo", 436, 230, 25, 25, "▼");
  BitBtnAnadirNuevoCerra = Poner<TBitBtn>(GroupBox2, "BitBtnAnadirNuevoCerra", 10, 520, 130, 28, "Crear solución");
  BBEliminar = Poner<TBitBtn>(GroupBox2, "BBEliminar", 150, 520, 130, 28, "Eliminar solución");
  for (TBitBtn* b : {BitBtnAnadirNuevoCerra, BBEliminar}) {
    b->SetHint(
        "CSeleccionar un subtipo para crear/eliminar las composiciones. En cada subtipo siempre debe existir como "
        "mínimo una composición.");
    b->SetShowHint(true);
  }
  BitBtn5 = Poner<TBitBtn>(GroupBox2, "BitBtn5", 430, 520, 30, 28, "&&");
  Label3 = Poner<TLabel>(GroupBox2, "Label3", 10, 556, 460, 16,
                         "(Para crear un muro se debe elegir un determinado subtipo)");

  GroupBox3 = Poner<TGroupBox>(GroupBox2, "GroupBox3", 466, 14, 396, 250, "Elegido");
  ImageBaseDatosCerra = Poner<TImage>(GroupBox3, "ImageBaseDatosCerra", 10, 22, 120, 150);
  ImageBaseDatosCerra->SetStretch(true);
  LUElegido = Poner<TLabel>(GroupBox3, "LUElegido", 10, 180, 150, 16);
  LPesoElegido = Poner<TLabel>(GroupBox3, "LPesoElegido", 10, 200, 150, 16);
  Cerramiento = Poner<TMemo>(GroupBox3, "Cerramiento", 140, 22, 250, 150);
  Cerramiento->SetReadOnly(true);
  BitBtnBaseDatos = Poner<TBitBtn>(GroupBox3, "BitBtnBaseDatos", 290, 212, 100, 28, "Aceptar");

  GroupBox1 = Poner<TGroupBox>(GroupBox2, "GroupBox1", 466, 274, 396, 250, "Cerramiento asignado en el edificio:  ");
  ImageBaseDatosCerraEdificio = Poner<TImage>(GroupBox1, "ImageBaseDatosCerraEdificio", 10, 22, 120, 150);
  ImageBaseDatosCerraEdificio->SetStretch(true);
  LUElegidoEdificio = Poner<TLabel>(GroupBox1, "LUElegidoEdificio", 10, 180, 150, 16);
  LPesoElegidoEdificio = Poner<TLabel>(GroupBox1, "LPesoElegidoEdificio", 10, 200, 150, 16);
  CerramientoEdificio = Poner<TMemo>(GroupBox1, "CerramientoEdificio", 140, 22, 250, 150);
  CerramientoEdificio->SetReadOnly(true);
  SpeedButton1 = Poner<TSpeedButton>(GroupBox1, "SpeedButton1", 200, 212, 190, 28, "Almacenar base datos");

  BitBtn2 = Poner<TBitBtn>(GroupBox2, "BitBtn2", 466, 536, 150, 28, "Anular cerramiento");
  BitBtn1 = Poner<TBitBtn>(GroupBox2, "BitBtn1", 762, 536, 100, 28, "Cancelar");

  OnActivate = Metodo(this, &TFMuros::FormActivate);
  OnResize = Metodo(this, &TFMuros::FormResize);
  FormResize(this);
  CBSubtipo->OnChange = Metodo(this, &TFMuros::CBSubtipoChange);
  SG_Compo->OnClick = Metodo(this, &TFMuros::SG_CompoClick);
  SBMoverDatoCerramientoArriba->OnClick = Metodo(this, &TFMuros::SBMoverDatoCerramientoArribaClick);
  SBMoverDatoCerramientoAbajo->OnClick = Metodo(this, &TFMuros::SBMoverDatoCerramientoAbajoClick);
  BitBtnAnadirNuevoCerra->OnClick = Metodo(this, &TFMuros::BitBtnAnadirNuevoCerraClick);
  BBEliminar->OnClick = Metodo(this, &TFMuros::BBEliminarClick);
  SpeedButton1->OnClick = Metodo(this, &TFMuros::SpeedButton1Click);
  BitBtnBaseDatos->OnClick = Metodo(this, &TFMuros::BitBtnBaseDatosClick);
  BitBtn2->OnClick = Metodo(this, &TFMuros::BitBtn2Click);
  BitBtn1->OnClick = Metodo(this, &TFMuros::BitBtn1Click);
  BitBtn5->OnClick = Metodo(this, &TFMuros::BitBtn5Click);
  DoCreate();
}

TFMuros::~TFMuros() { DoDestroy(); }

// ---------------------------------------------------------------------------
// Shared steps
// ---------------------------------------------------------------------------

bool TFMuros::Abrir(LecturaBiblioteca& l) {
  l = AbrirComposiciones();
  if (!l.error) return true;
  rtl::host().Mensaje(l.error->texto, "XML Parsing error", rtl::Botones::Ok, rtl::Icono::Error);
  return false;
}

bool TFMuros::TodosElegido() const { return CBSubtipo->ItemIndex() <= 0; }

composicion* TFMuros::Composicion() const {
  Edificio* e = principal_.Gestor->activo;
  return e == nullptr || slot_ < 0 ? nullptr : e->GetComposicion(slot_);
}

void TFMuros::Informar(const std::string& error) {
  if (!error.empty()) rtl::host().Mensaje(error, "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
}

// ---------------------------------------------------------------------------
// Displays
// ---------------------------------------------------------------------------

void TFMuros::FormActivate(TObject*) {
  // The set-up runs once: later activations (a box closing) keep the choice.
  if (iniciado_) return;
  iniciado_ = true;
  RellenarSubtipos();
  if (!MostrarListaComposiciones(0)) {
    SetModalResult(mrCancel);
    if (!Modal()) Close();
    return;
  }
  MostrarCerramientoEdificio();
}

// The group fills the client area within the margin it lies at.
void TFMuros::FormResize(TObject*) {
  GroupBox2->SetBounds(GroupBox2->Left(), GroupBox2->Top(), Width() - 2 * GroupBox2->Left(), Height() - 2 * GroupBox2->Top());
}

void TFMuros::RellenarSubtipos() {
  std::vector<std::string> items = {bib::kTodos};
  // A broken file is reported by the list that follows.
  const LecturaBiblioteca l = AbrirComposiciones();
  if (!l.error) {
    const ElementoTabla k = l.biblioteca.Hijo(l.biblioteca.raiz, tipo_);
    if (k.Existe())
      for (const std::string& n : Biblioteca::Nombres(k.nodo)) items.push_back(n);
  }
  mostrando_ = true;
  CBSubtipo->Items->Assign(items);
  CBSubtipo->SetItemIndex(0);
  mostrando_ = false;
}

bool TFMuros::MostrarListaComposiciones(int fila) {
  LecturaBiblioteca l;
  if (!Abrir(l)) return false;
  const Biblioteca& b = l.biblioteca;
  const bool todos = TodosElegido();
  const std::string subtipo = todos ? std::string(bib::kTodos) : CBSubtipo->Text();
  const bib::ListaComposiciones lista = bib::Lista(b, tipo_, subtipo, hi_, he_);
  filas_ = lista.filas;
  mostrando_ = true;
  SG_Compo->SetRowCount(std::max<int>(1, static_cast<int>(filas_.size())));
  for (int i = 0; i < SG_Compo->RowCount(); ++i) {
    const bool hay = i < static_cast<int>(filas_.size());
    SG_Compo->Cells[0][i] = hay ? filas_[i].nombre : "";
    SG_Compo->Cells[1][i] = hay ? editor::TextoComa(filas_[i].U, 2) : "";
  }
  const int n = static_cast<int>(filas_.size());
  if (fila >= n) fila = n - 1;
  if (fila < 0) fila = 0;
  SG_Compo->SetRow(fila);
  mostrando_ = false;

  const el::BotonesLista botones = el::BotonesDeFila(!todos, fila, n);
  SBMoverDatoCerramientoArriba->SetVisible(botones.arriba);
  SBMoverDatoCerramientoAbajo->SetVisible(botones.abajo);
  BBEliminar->SetVisible(botones.eliminar);
  Label5->SetVisible(todos);
  SUbClasificacion->SetVisible(todos);

  Cerramiento->Clear();
  ImageBaseDatosCerra->Picture->Clear();
  LUElegido->SetCaption("");
  LPesoElegido->SetCaption("");
  BitBtnBaseDatos->SetEnabled(n > 0);
  if (n == 0) {
    SUbClasificacion->SetCaption(todos ? "" : subtipo);
    GroupBox3->SetCaption("");
    return true;
  }
  SUbClasificacion->SetCaption(filas_[fila].subtipo);
  posicion_ = filas_[fila].posicion;
  const ElementoTabla c = bib::ComposicionEn(b, tipo_, filas_[fila].subtipo, posicion_);
  if (!c.Existe()) return true;
  const std::vector<CapaBiblioteca> capas = Biblioteca::Capas(c.nodo);
  GroupBox3->SetCaption(filas_[fila].nombre);
  Cerramiento->Lines->Assign(el::LineasElegido(capas, tipo_));
  const bib::ValoresComposicion v = bib::Valores(capas, hi_, he_);
  LUElegido->SetCaption(el::TextoU(v.U));
  LPesoElegido->SetCaption(el::TextoPeso(v.peso));
  std::vector<std::string> codigos, espesores;
  for (const CapaBiblioteca& k : capas) {
    codigos.push_back(k.ini);
    espesores.push_back(k.espesor);
  }
  ImageBaseDatosCerra->Picture->SetImagen(
      principal_.DibujarCapasCerramiento(codigos, espesores, static_cast<int>(capas.size()), tipo_));
  return true;
}

void TFMuros::MostrarCerramientoEdificio() {
  const composicion* c = Composicion();
  const bool hay = c != nullptr && c->NumCapas() > 0;
  GroupBox1->SetVisible(hay);
  BitBtn2->SetVisible(hay);
  if (!hay) return;
  ImageBaseDatosCerraEdificio->Picture->SetImagen(principal_.DibujarCapasCerramiento(
      editor::CodigosCapas(*c), editor::EspesoresCapas(*c), c->NumCapas(), tipo_));
  LUElegidoEdificio->SetCaption(el::TextoU(c->U));
  LPesoElegidoEdificio->SetCaption(el::TextoPeso(el::PesoComposicion(*c)));
  CerramientoEdificio->Clear();
  CerramientoEdificio->Lines->Assign(editor::LineasComposicion(*c, tipo_));
  GroupBox1->SetCaptionAbreviando("Cerramiento asignado en el edificio:  ", c->NombreComposicion);
}

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

void TFMuros::CBSubtipoChange(TObject*) {
  if (mostrando_) return;
  MostrarListaComposiciones(0);
}

void TFMuros::SG_CompoClick(TObject*) {
  if (mostrando_) return;
  MostrarListaComposiciones(SG_Compo->Row());
}

void TFMuros::MoverComposicion(bool arriba) {
  if (TodosElegido()) return;
  const int r = SG_Compo->Row();
  LecturaBiblioteca l;
  if (!Abrir(l)) return;
  const std::string error = bib::Mover(l.biblioteca, tipo_, CBSubtipo->Text(), r, arriba);
  Informar(error);
  MostrarListaComposiciones(error.empty() ? (arriba ? r - 1 : r + 1) : r);
}

void TFMuros::SBMoverDatoCerramientoArribaClick(TObject*) { MoverComposicion(true); }
void TFMuros::SBMoverDatoCerramientoAbajoClick(TObject*) { MoverComposicion(false); }

void TFMuros::BitBtnAnadirNuevoCerraClick(TObject*) {
  if (TodosElegido()) {
    rtl::host().Mensaje(kAvisoSubtipoCrear, " ", rtl::Botones::Ok);
    return;
  }
  const int r = SG_Compo->Row();
  const int item = CBSubtipo->ItemIndex();
  // The starting construction by its place: names need not be unique.
  const int posicion = r >= 0 && r < static_cast<int>(filas_.size()) ? filas_[r].posicion : -1;
  {
    TFCrearMuro crear(principal_, tipo_, CBSubtipo->Text(), posicion);
    crear.ShowModal();
  }
  // Whatever the composer answered, the list shows the file as it is now.
  RellenarSubtipos();
  mostrando_ = true;
  CBSubtipo->SetItemIndex(item < CBSubtipo->Items->Count() ? item : 0);
  mostrando_ = false;
  MostrarListaComposiciones(r);
  MostrarCerramientoEdificio();
}

void TFMuros::BBEliminarClick(TObject*) {
  if (TodosElegido()) return;
  const int r = SG_Compo->Row();
  if (r < 0 || r >= static_cast<int>(filas_.size())) return;
  if (rtl::host().Mensaje("¿Desea eliminar la solución \"" + filas_[r].nombre + "\" de la biblioteca?",
                          "Eliminar solución", rtl::Botones::YesNo, rtl::Icono::Pregunta) != rtl::Respuesta::Yes)
    return;
  LecturaBiblioteca l;
  if (!Abrir(l)) return;
  Informar(bib::Eliminar(l.biblioteca, tipo_, CBSubtipo->Text(), r));
  MostrarListaComposiciones(0);
}

void TFMuros::SpeedButton1Click(TObject*) {
  if (TodosElegido()) {
    rtl::host().Mensaje(kAvisoSubtipoAlmacenar, " ", rtl::Botones::Ok);
    return;
  }
  const composicion* c = Composicion();
  if (c == nullptr || c->NumCapas() == 0) return;
  LecturaBiblioteca l;
  if (!Abrir(l)) return;
  Informar(bib::Anadir(l.biblioteca, tipo_, CBSubtipo->Text(), c->NombreComposicion, bib::CapasDe(*c)));
  MostrarListaComposiciones(SG_Compo->Row());
}

void TFMuros::BitBtnBaseDatosClick(TObject*) {
  const int r = SG_Compo->Row();
  if (r < 0 || r >= static_cast<int>(filas_.size()) || Composicion() == nullptr) return;
  const bib::FilaComposicion fila = filas_[r];
  LecturaBiblioteca l;
  if (!Abrir(l)) return;
  // Looked up by its place before the slot changes: a construction gone
  // from the file meanwhile leaves the element as it was.
  const ElementoTabla c = bib::ComposicionEn(l.biblioteca, tipo_, fila.subtipo, fila.posicion);
  const char* nombre = c.Existe() ? c.nodo.getAttribute("name") : nullptr;
  if (nombre == nullptr || nombre != fila.nombre) {
    rtl::host().Mensaje("La solución \"" + fila.nombre +
                            "\" ya no está en la biblioteca de construcciones; el cerramiento no cambia.",
                        "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
    MostrarListaComposiciones(0);
    return;
  }
  bib::Asignar(*principal_.Gestor->activo, slot_, fila.nombre, Biblioteca::Capas(c.nodo), tipo_, hi_, he_);
  FunBas->InvalidarResultados(principal_.Gestor->activo);
  ResultadoCrearMuro = true;
  SetModalResult(mrOk);
}

void TFMuros::BitBtn2Click(TObject*) {
  if (Composicion() == nullptr) return;
  principal_.Gestor->activo->VaciarComposicion(slot_);
  FunBas->InvalidarResultados(principal_.Gestor->activo);
  ResultadoCrearMuro = true;
  SetModalResult(mrOk);
}

void TFMuros::BitBtn1Click(TObject*) { SetModalResult(mrCancel); }

void TFMuros::BitBtn5Click(TObject*) {
  rtl::host().Mensaje(el::kAyudaBaseDatos, "Base de datos", rtl::Botones::Ok);
}

void RegistrarElegirCerramientos() {
  RegistrarElegirComposicion([](TForm1& f) -> std::unique_ptr<TForm> { return std::make_unique<TFMuros>(f); });
}
