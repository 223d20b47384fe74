// The construction tools of the envelope pages: the construction chooser of
// an element, the build-up drawing, the "Reh." boxes, the U help panel, the
// fill of a page from its rules' view, the store's view of the controls and
// the controls every envelope row is made of.

#include <QImage>

#include "app/entry/funbas.h"
#include "app/ui/building/controles_envolvente.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/reglas.h"
#include "app/ui/main/rotulos.h"
#include "platform/rtl/host.h"

using namespace ui;

// ---------------------------------------------------------------------------
// The construction chooser
// ---------------------------------------------------------------------------

TForm* FMuros = nullptr;

namespace {

FabricaElegirComposicion& FabricaChooser() {
  static FabricaElegirComposicion f;
  return f;
}

}  // namespace

FabricaElegirComposicion RegistrarElegirComposicion(FabricaElegirComposicion fabrica) {
  FabricaElegirComposicion anterior = std::move(FabricaChooser());
  FabricaChooser() = std::move(fabrica);
  return anterior;
}

int TDefEdificio::ElegirComposicionElemento(const std::string& clave) {
  GuardarPaginasEdificio();
  principal_.ElementoEditado = clave;
  principal_.TipoCerramientoDeElemento(clave);
  if (!FabricaChooser()) {
    rtl::host().Mensaje("La elección de cerramientos todavía no está disponible en esta versión del programa.",
                        "AVISO", rtl::Botones::Ok);
    return 0;
  }
  std::unique_ptr<TForm> elegir = FabricaChooser()(principal_);
  if (!elegir) return 0;
  FMuros = elegir.get();
  struct Fin {
    ~Fin() { FMuros = nullptr; }
  } fin;
  elegir->ShowModal();
  return 0;
}

// ---------------------------------------------------------------------------
// Build-up drawing
// ---------------------------------------------------------------------------

namespace {

struct ParComposicion {
  const char* imagen;
  const char* lista;
};

ParComposicion ParDe(editor::PaginaEnvolvente p) {
  switch (p) {
    case editor::PaginaEnvolvente::Muros: return {"ImageBaseDatosMuros", "DatosMuros"};
    case editor::PaginaEnvolvente::Cubiertas: return {"ImageBaseDatosCubiertas", "DatosCubiertas"};
    case editor::PaginaEnvolvente::Suelos: return {"ImageBaseDatosSuelos", "DatosSuelos"};
  }
  return {"", ""};
}

}  // namespace

void TDefEdificio::DibujarComposicion(const std::string& clave) {
  const editor::ElementoEnvolvente* el = editor::ElementoDeClave(clave);
  if (el == nullptr) return;
  principal_.ElementoEditado = clave;
  const std::string tipo = principal_.TipoCerramientoDeElemento(clave);
  const composicion* c = principal_.Gestor->activo->GetComposicion(el->slot);
  if (c == nullptr) return;
  const ParComposicion par = ParDe(el->pagina);
  auto* lista = Buscar<TMemo>(par.lista);
  auto* imagen = Buscar<TImage>(par.imagen);
  if (c->NumCapas() == 0) {
    for (auto p : {editor::PaginaEnvolvente::Muros, editor::PaginaEnvolvente::Cubiertas,
                   editor::PaginaEnvolvente::Suelos}) {
      const ParComposicion otro = ParDe(p);
      if (auto* m = Buscar<TMemo>(otro.lista)) m->Hide();
      if (auto* i = Buscar<TImage>(otro.imagen)) i->Hide();
    }
    return;
  }
  if (lista != nullptr) lista->Show();
  if (imagen != nullptr) {
    imagen->Show();
    imagen->Picture->SetImagen(principal_.DibujarCapasCerramiento(editor::CodigosCapas(*c), editor::EspesoresCapas(*c),
                                                                  c->NumCapas(), tipo));
  }
  if (lista != nullptr) {
    lista->Clear();
    lista->Lines->Assign(editor::LineasComposicion(*c, tipo));
  }
}

// ---------------------------------------------------------------------------
// "Reh." boxes, page fills
// ---------------------------------------------------------------------------

void TDefEdificio::MostrarCasillasRehabilitacion(const std::string& accion, const std::string& pagina) {
  if (accion != "Ocultar" && accion != "Aparecer") return;
  for (const char* nombre : editor::CasillasRehabilitacion(pagina))
    if (auto* c = Buscar<TControl>(nombre)) c->SetVisible(accion == "Aparecer");
}

void TDefEdificio::AplicarVista(const editor::VistaPagina& v) {
  editor::Relleno relleno(principal_);
  for (const auto& [nombre, visible] : v.visibles)
    if (auto* c = Buscar<TControl>(nombre)) c->SetVisible(visible);
  for (const auto& [nombre, texto] : v.textos)
    if (auto* c = Buscar<TControl>(nombre)) c->SetText(texto);
  for (const auto& [nombre, n] : v.numeros)
    if (auto* e = Buscar<TEdit>(nombre)) MostrarNumero(e, n.valor, n.decimales);
  for (const auto& [nombre, i] : v.indices) {
    if (auto* g = Buscar<TRadioGroup>(nombre))
      g->SetItemIndex(i);
    else if (auto* c = Buscar<TComboBox>(nombre))
      c->SetItemIndex(i);
  }
  for (const auto& [nombre, marcada] : v.marcas) {
    if (auto* c = Buscar<TCheckBox>(nombre))
      c->SetChecked(marcada);
    else if (auto* r = Buscar<TRadioButton>(nombre))
      r->SetChecked(marcada);
  }
  for (const auto& [nombre, solo] : v.soloLectura)
    if (auto* e = Buscar<TEdit>(nombre)) e->SetReadOnly(solo);
  for (const auto& [nombre, color] : v.colores)
    if (auto* c = Buscar<TControl>(nombre)) {
      switch (color) {
        case editor::ColorEdit::Blanco: c->SetColor(clWhite); break;
        case editor::ColorEdit::CaraBoton: c->SetColor(clBtnFace); break;
        case editor::ColorEdit::Plata: c->SetColor(clSilver); break;
        case editor::ColorEdit::Rojo: c->SetColor(clRed); break;
        case editor::ColorEdit::BarraDesplazamiento: c->SetColor(clScrollBar); break;
      }
    }
  if (!v.accionCasillas.empty()) MostrarCasillasRehabilitacion(v.accionCasillas, v.paginaCasillas);
}

// ---------------------------------------------------------------------------
// Row handlers shared by the pages
// ---------------------------------------------------------------------------

void TDefEdificio::BotonComposicion(TTabSheet* hoja, const char* clave, bool dibujar) {
  if (!PuedeGuardar(hoja)) return;
  ElegirComposicionElemento(clave);
  RellenarPagina(hoja);
  if (dibujar) DibujarComposicion(clave);
  FunBas->InvalidarResultados(principal_.Gestor->activo);
}

void TDefEdificio::ClicElemento(TTabSheet* hoja, const std::function<void()>& imagen, const char* clave,
                                const std::function<void()>& despues) {
  if (!PuedeGuardar(hoja)) return;
  imagen();
  DibujarComposicion(clave);
  if (despues) despues();
  FunBas->InvalidarResultados(principal_.Gestor->activo);
}

void TDefEdificio::MostrarHojaEnvolvente(TTabSheet* hoja, TImage* elemento, TImage* capas, TMemo* lista) {
  if (!elemento->Picture->LoadFromFile(RutaPrograma(editor::kImagenBlanca))) elemento->Picture->Clear();
  capas->Hide();
  lista->Hide();
  RellenarPagina(hoja);
}

void TDefEdificio::CargarImagenElemento(TImage* imagen, editor::PaginaEnvolvente pagina, const std::string& grupo) {
  const std::string fichero = editor::ImagenElemento(pagina, grupo);
  if (fichero.empty() || imagen == nullptr) return;
  // A missing picture leaves the picture blank.
  if (!imagen->Picture->LoadFromFile(RutaPrograma(fichero))) imagen->Picture->Clear();
}

void TDefEdificio::GuardarYRellenar(TTabSheet* hoja, const std::function<void(editor::Formulario&, Edificio&)>& guardar) {
  if (!PuedeGuardar(hoja)) return;
  FormularioEditor f(*this);
  Edificio& e = *principal_.Gestor->activo;
  const TControl* tecleado = EditTecleado(hoja);
  const auto antes = principal::ElementosSinComposicion(e);
  guardar(f, e);
  RellenarPagina(hoja);
  // An area given to an element without a construction: said now, not
  // only when the certification refuses it.
  if (const auto aviso = editor::AvisoSinComposicion(antes, principal::ElementosSinComposicion(e))) {
    const entrada::CampoEnCurso campo = rotulos::CampoDe(tecleado);
    rtl::host().Mensaje(entrada::ConCampo(*aviso), "AVISO", rtl::Botones::Ok);
  }
}

const TControl* TDefEdificio::EditTecleado(const TTabSheet* hoja) const {
  for (const auto& [edit, escrito] : numerosEscritos_) {
    if (!edit->Showing() || edit->Text() == escrito) continue;
    for (const TControl* c = edit; c != nullptr; c = c->Parent())
      if (c == hoja) return edit;
  }
  return nullptr;
}

void TDefEdificio::EUmaxCTEClick(TObject*) {
  if (principal_.EdicionActiva == "No") return;
  FunBas->InvalidarResultados(principal_.Gestor->activo);
}

// ---------------------------------------------------------------------------
// The U help panel
// ---------------------------------------------------------------------------

void TDefEdificio::CrearPanelU() {
  PanelU->SetColor(clWhite);
  BBPanelu = Crear<TBitBtn>(PanelU, "BBPanelu", 1120, 770, 90, 28);
  BBPanelu->SetCaption("Ocultar");
  BBPanelu->OnClick = Metodo(this, &TDefEdificio::BBPaneluClick);
  RBUreal = Crear<TRadioButton>(PanelU, "RBUreal", 640, 16, 200, 20);
  RBUreal->SetCaption("U real");
  RBULider = Crear<TRadioButton>(PanelU, "RBULider", 640, 40, 200, 20);
  RBULider->SetCaption("U LIDER");
  {
    editor::Relleno relleno(principal_);
    RBUreal->SetChecked(true);
  }
  RBUreal->Hide();
  RBULider->Hide();
  RBUreal->OnClick = Metodo(this, &TDefEdificio::RBUrealClick);
  RBULider->OnClick = Metodo(this, &TDefEdificio::RBULiderClick);
}

void TDefEdificio::BBUClick(TObject*) {
  PanelU->Show();
  PanelU->BringToFront();
}

void TDefEdificio::BBPaneluClick(TObject*) {
  PanelU->Hide();
  PanelOcultado();
}

void TDefEdificio::RBUrealClick(TObject*) {
  if (principal_.EdicionActiva == "No") return;
  Edificio& e = *principal_.Gestor->activo;
  Construccion c = e.GetConstruccion();
  c.TextoAuxiliarConstruccion = RBUreal->Checked() ? "Si" : "No";
  e.SetConstruccion(c);
}

void TDefEdificio::RBULiderClick(TObject*) {
  if (principal_.EdicionActiva == "No") return;
  Edificio& e = *principal_.Gestor->activo;
  Construccion c = e.GetConstruccion();
  c.TextoAuxiliarConstruccion = RBULider->Checked() ? "No" : "Si";
  e.SetConstruccion(c);
}

// ---------------------------------------------------------------------------
// The store's view of the controls
// ---------------------------------------------------------------------------

std::optional<float> FormularioEditor::Tecleado(const std::string& edit, const std::string& clave, int decimales,
                                                std::optional<entrada::Magnitud> magnitud) {
  TEdit* e = editor_.Buscar<TEdit>(edit);
  if (e == nullptr) return std::nullopt;
  const auto leido = editor_.LeerNumero(e, clave, decimales, editor::GuardaNumero::Mostrado, false, magnitud);
  if (!leido) return std::nullopt;
  return leido->valor;
}

std::string FormularioEditor::Rotulo(const std::string& edit) const {
  return rotulos::RotuloDe(editor_.Buscar<TControl>(edit));
}

std::string FormularioEditor::Texto(const std::string& edit) const {
  const TControl* c = editor_.Buscar<TControl>(edit);
  return c == nullptr ? std::string() : c->Text();
}

void FormularioEditor::Escribir(const std::string& edit, const std::string& texto) {
  TEdit* e = editor_.Buscar<TEdit>(edit);
  if (e == nullptr) return;
  {
    editor::Relleno relleno(editor_.principal_);
    e->SetText(texto);
  }
  editor_.numerosEscritos_[e] = texto;
}

bool FormularioEditor::Marcada(const std::string& control) const {
  if (const auto* c = editor_.Buscar<TCheckBox>(control)) return c->Checked();
  if (const auto* r = editor_.Buscar<TRadioButton>(control)) return r->Checked();
  return false;
}

int FormularioEditor::Indice(const std::string& control) const {
  if (const auto* g = editor_.Buscar<TRadioGroup>(control)) return g->ItemIndex();
  if (const auto* c = editor_.Buscar<TComboBox>(control)) return c->ItemIndex();
  return -1;
}

// ---------------------------------------------------------------------------
// Controls of the envelope rows
// ---------------------------------------------------------------------------

namespace editor::controles {

const ManejadoresFila& ManejadoresDe(std::span<const ManejadoresFila> tabla, std::string_view clave) {
  for (const ManejadoresFila& m : tabla)
    if (clave == m.clave) return m;
  return tabla.front();
}

TEdit* FilaDeElemento(TDefEdificio& ed, TWinControl* padre, const FilaElemento& f, const ManejadoresFila& m,
                      const PosicionFila& p, Manejador guardarU, Manejador reh) {
  TEdit* u = Numero(padre, f.u, p.xu, p.yu, p.anchoU);
  u->OnEnter = Metodo(&ed, guardarU);
  u->OnExit = Metodo(&ed, guardarU);
  u->OnClick = Metodo(&ed, m.imagen);
  Nombre(padre, f.nombre, p.xn, p.yn, p.anchoNombre)->OnClick = Metodo(&ed, m.imagen);
  BotonBaseDatos(padre, f.boton, p.xn + p.anchoNombre + 2, p.yn)->OnClick = Metodo(&ed, m.boton);
  if (f.casilla != nullptr) CasillaReh(padre, f.casilla, p.xc, p.yu + 1)->OnClick = Metodo(&ed, reh);
  return u;
}

TLabel* Etiqueta(TWinControl* padre, const std::string& texto, int x, int y, int ancho) {
  auto* l = Crear<TLabel>(padre, "", x, y, ancho > 0 ? ancho : 40, 16);
  if (ancho > 0) l->SetAutoSize(false);
  l->SetCaption(texto);
  return l;
}

TEdit* Numero(TWinControl* padre, const std::string& nombre, int x, int y, int ancho) {
  auto* e = Crear<TEdit>(padre, nombre, x, y, ancho, 21);
  e->SetText("0");
  e->SetColor(clWhite);
  return e;
}

TEdit* Nombre(TWinControl* padre, const std::string& nombre, int x, int y, int ancho) {
  auto* e = Crear<TEdit>(padre, nombre, x, y, ancho, 21);
  e->SetText("No definido");
  e->SetReadOnly(true);
  e->SetColor(clBtnFace);
  e->SetTabStop(false);
  return e;
}

TEdit* Calculado(TWinControl* padre, const std::string& nombre, int x, int y, int ancho) {
  auto* e = Crear<TEdit>(padre, nombre, x, y, ancho, 21);
  e->SetText("0");
  e->SetReadOnly(true);
  e->SetColor(clSilver);
  e->SetTabStop(false);
  return e;
}

TSpeedButton* BotonBaseDatos(TWinControl* padre, const std::string& nombre, int x, int y) {
  auto* b = Crear<TSpeedButton>(padre, nombre, x, y, 22, 21);
  b->SetCaption("...");
  b->SetHint("Acceso a base de datos");
  b->SetShowHint(true);
  return b;
}

TCheckBox* CasillaReh(TWinControl* padre, const std::string& nombre, int x, int y) {
  auto* c = Crear<TCheckBox>(padre, nombre, x, y, 48, 20);
  c->SetCaption("Reh.");
  return c;
}

TBitBtn* BotonAyuda(TWinControl* padre, const std::string& nombre, int x, int y, const std::string& texto,
                    int ancho) {
  auto* b = Crear<TBitBtn>(padre, nombre, x, y, ancho, 20);
  b->SetCaption(texto);
  b->SetHint("Ayuda");
  b->SetShowHint(true);
  b->SetTabStop(false);
  return b;
}

TGroupBox* GrupoValoresMaximos(TDefEdificio& ed, TWinControl* padre, const std::string& nombre,
                               const std::array<const char*, 6>& botones, int x, int y) {
  struct Columna {
    const char* texto;
    Manejador manejador;
  };
  static constexpr Columna kColumnas[] = {{"2019", &TDefEdificio::BitBtn15Click},
                                          {"Aconsejados", &TDefEdificio::BitBtn45Click},
                                          {"2013", &TDefEdificio::BitBtn50Click},
                                          {"anterior", &TDefEdificio::BitBtn51Click},
                                          {"NBE CT79", &TDefEdificio::BitBtn57Click},
                                          {"Tipologías", &TDefEdificio::BitBtn49Click}};
  TGroupBox* g = Grupo(padre, nombre, "Valores máximos (CTE-HE1)", x, y, 314, 72);
  for (std::size_t i = 0; i < botones.size(); ++i)
    BotonAyuda(g, botones[i], 8 + static_cast<int>(i % 3) * 100, 20 + static_cast<int>(i / 3) * 24,
               kColumnas[i].texto, 96)
        ->OnClick = Metodo(&ed, kColumnas[i].manejador);
  return g;
}

TComboBox* Lista(TWinControl* padre, const std::string& nombre, std::initializer_list<const char*> items, int x,
                 int y, int ancho) {
  auto* c = Crear<TComboBox>(padre, nombre, x, y, ancho, 21);
  c->SetStyle(csDropDownList);
  std::vector<std::string> v(items.begin(), items.end());
  c->Items->Assign(v);
  return c;
}

TRadioGroup* NivelEstanquidad(TWinControl* padre, const std::string& nombre, int x, int y, int ancho, int alto) {
  auto* g = Crear<TRadioGroup>(padre, nombre, x, y, ancho, alto);
  g->SetCaption("Nivel estanquidad");
  g->SetColumns(3);
  g->Items->Assign(std::vector<std::string>(kNivelesEstanquidad.begin(), kNivelesEstanquidad.end()));
  return g;
}

TGroupBox* Grupo(TWinControl* padre, const std::string& nombre, const std::string& titulo, int x, int y, int ancho,
                 int alto) {
  auto* g = Crear<TGroupBox>(padre, nombre, x, y, ancho, alto);
  g->SetCaption(titulo);
  g->SetColor(clWhite);
  return g;
}

TPanel* Panel(TWinControl* padre, const std::string& nombre, int x, int y, int ancho, int alto) {
  auto* p = Crear<TPanel>(padre, nombre, x, y, ancho, alto);
  p->SetBevelOuter(bvNone);
  p->SetColor(clWhite);
  return p;
}

TImage* Imagen(TWinControl* padre, const std::string& nombre, int x, int y, int ancho, int alto) {
  auto* i = Crear<TImage>(padre, nombre, x, y, ancho, alto);
  i->SetStretch(true);
  i->SetProportional(true);
  i->SetCenter(true);
  return i;
}

TMemo* ListaCapas(TWinControl* padre, const std::string& nombre, int x, int y, int ancho, int alto) {
  auto* m = Crear<TMemo>(padre, nombre, x, y, ancho, alto);
  m->SetReadOnly(true);
  m->SetScrollBars(ssVertical);
  m->SetWordWrap(false);
  m->Hide();
  return m;
}

}  // namespace editor::controles
