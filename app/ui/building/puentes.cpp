// The thermal-bridge page ("Puentes Térmicos"): the bridge options and
// their pictures, the linear transmittances and temperature factors, the
// slab thickness and pillar width, and the bridge lengths. The rules are in
// puentes_reglas.h; here they meet the controls.
//
// A show of the page stores the options as shown and brings the defaults of
// the set back (ConstruccionPorDefecto), and re-estimates the lengths in the
// mode "Estimados"; both go through the record's setter (results cleared
// only when a value changed) and the estimate keeps the results.

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/rutinas_basicas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/building/controles_envolvente.h"
#include "app/ui/building/envolvente.h"
#include "app/ui/building/puentes_reglas.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"

using namespace ui;
namespace ctl = editor::controles;
namespace puentes = editor::puentes;

namespace {

TRadioGroup* GrupoOpciones(TWinControl* padre, const char* nombre, const char* titulo,
                           std::initializer_list<const char*> items, int x, int y, int ancho, int alto) {
  auto* g = Crear<TRadioGroup>(padre, nombre, x, y, ancho, alto);
  g->SetCaption(titulo);
  for (const char* i : items) g->Items->Add(i);
  g->SetItemIndex(0);
  return g;
}

TRadioButton* Boton(TWinControl* padre, const char* nombre, const char* texto, int x, int y, int ancho) {
  auto* r = Crear<TRadioButton>(padre, nombre, x, y, ancho, 20);
  r->SetCaption(texto);
  return r;
}

void Editable(TEdit* e, bool editable) {
  e->SetReadOnly(!editable);
  e->SetColor(editable ? clWhite : clSilver);
}

}  // namespace

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TDefEdificio::CrearPuentes() {
  TPanel* hoja = ctl::Panel(TSPT, "PPuentesHoja", 0, 0, 1240, 800);
  hoja->SetColor(clWhite);
  // The page white round its sheet too, at any size of the window.
  TSPT->SetColor(clWhite);

  // Options.
  GBPuentesTermicos = ctl::Grupo(hoja, "GBPuentesTermicos", "Caracterización de los puentes térmicos", 8, 4, 990, 262);
  TGroupBox* g = GBPuentesTermicos;
  RBPuentesTipicos = Boton(g, "RBPuentesTipicos", "Puentes térmicos del edificio - características constructivas", 8,
                           18, 420);
  RBPuentesEspeciales = Boton(g, "RBPuentesEspeciales", "Puentes térmicos del edificio - fijar valores", 8, 40, 420);
  RBPuentesLider =
      Boton(g, "RBPuentesLider", "Puentes térmicos del edificio - valores por defecto de LIDER", 8, 62, 420);
  RBPuentesTipicos->SetChecked(true);
  RGForjados = GrupoOpciones(g, "RGForjados", "Tipo de encuentro con frente de forjado",
                             {"Frente de forjado no aislado", "Frente de forjado aislado", "Aislamiento continuo "}, 8,
                             88, 330, 84);
  RGPuentesVentanas = GrupoOpciones(g, "RGPuentesVentanas", "Tipo de encuentro con jambas de ventanas",
                                    {"Sin aislamiento en fachada (Termoarcilla)", "Cerramiento cte. hasta la línea de jamba ",
                                     "Cerr. conforma la jamba al doblar la hoja exterior"},
                                    440, 48, 350, 84);
  BitBtn20 = ctl::BotonAyuda(g, "BitBtn20", 796, 64);
  RGPuentesPilar = GrupoOpciones(g, "RGPuentesPilar", "Puentes térmicos pilares",
                                 {"Pilar no aislado", "Pilar aislado por el exterior", "Pilar aislado por el interior",
                                  "Sin pilares"},
                                 440, 136, 350, 104);
  RGPuentesExistenciaPilares =
      GrupoOpciones(g, "RGPuentesExistenciaPilares", "Existencia pilares", {"Con pilares", "Sin pilares"}, 800, 18,
                    180, 64);
  RGPuentesExistenciaPilares->Hide();
  Label83 = Crear<TLabel>(g, "Label83", 8, 183, 300, 16);
  Label83->SetAutoSize(false);
  Label83->SetCaption("Espesor de cada forjado (entre 0,1 m y 0,5 m)");
  EForjado = ctl::Numero(g, "EForjado", 310, 180, 50);
  EForjado->SetText("0,2");
  Label84 = Crear<TLabel>(g, "Label84", 8, 208, 300, 16);
  Label84->SetAutoSize(false);
  Label84->SetCaption("Anchura pilar            (m)");
  EAnchuraPilar = ctl::Numero(g, "EAnchuraPilar", 310, 205, 50);
  EAnchuraPilar->SetText("0,3");
  ctl::Etiqueta(g, "Valores de transmitancia lineal de los encuentros: Documento de Apoyo DA DB-HE/3", 8, 242, 520);
  ctl::Etiqueta(g, "Puentes térmicos (www.codigotecnico.org)", 540, 242, 300);

  for (TControl* c : std::initializer_list<TControl*>{RBPuentesTipicos, RBPuentesEspeciales, RBPuentesLider,
                                                      RGForjados, RGPuentesVentanas, RGPuentesPilar,
                                                      RGPuentesExistenciaPilares})
    c->OnClick = Metodo(this, &TDefEdificio::RBPuentesTipicosClick);
  BitBtn20->OnClick = Metodo(this, &TDefEdificio::BitBtn20Click);
  EForjado->OnEnter = Metodo(this, &TDefEdificio::EForjadoEnter);
  EForjado->OnExit = Metodo(this, &TDefEdificio::EForjadoEnter);
  EForjado->OnClick = Metodo(this, &TDefEdificio::EForjadoClick);
  EAnchuraPilar->OnEnter = Metodo(this, &TDefEdificio::EForjadoEnter);
  EAnchuraPilar->OnExit = Metodo(this, &TDefEdificio::EForjadoEnter);
  EAnchuraPilar->OnClick = Metodo(this, &TDefEdificio::EAnchuraPilarClick);

  // Junction pictures and values.
  PanelPuentes = ctl::Panel(hoja, "PanelPuentes", 8, 272, 1000, 334);
  PanelPuentes->SetColor(clWhite);
  TPanel* p = PanelPuentes;
  struct Columna {
    TImage** imagen;
    const char* nombre;
    std::vector<std::pair<const char*, int>> filas;  // caption, junction (rules' order)
  };
  // Junctions in the rules' order: 0 slab, 1 corner, 2 roof, 3 floor over air, 4 window, 5 pillar, 6 ground.
  const Columna columnas[] = {
      {&ImageFachada, "ImageFachada", {{"Forjado", 0}, {"Cubierta", 2}, {"Suelo ext.", 3}}},
      {&ImageEsquinas, "ImageEsquinas", {{"Esq. saliente", 1}}},
      {&ImageVentana, "ImageVentana", {{"Ventana", 4}}},
      {&Image1, "Image1", {{"Suelo terreno", 6}}},
      {&ImagePilar, "ImagePilar", {{"Pilar", 5}}},
  };
  const auto& uniones = puentes::Uniones();
  for (std::size_t i = 0; i < std::size(columnas); ++i) {
    const Columna& c = columnas[i];
    const int x = 8 + static_cast<int>(i) * 198;
    *c.imagen = ctl::Imagen(p, c.nombre, x, 6, 186, 130);
    ctl::Etiqueta(p, "W/mK", x + 96, 142, 44);
    ctl::Etiqueta(p, "fRsi", x + 148, 142, 36);
    int y = 160;
    for (const auto& [texto, u] : c.filas) {
      ctl::Etiqueta(p, texto, x, y + 3, 94);
      for (const char* nombre : {uniones[u].transmitancia, uniones[u].factor}) {
        TEdit* e = ctl::Numero(p, nombre, nombre[0] == 'f' ? x + 148 : x + 96, y, 44);
        e->OnExit = Metodo(this, &TDefEdificio::EFIFExit);
        e->OnClick = Metodo(this, &TDefEdificio::EForjadoClick);
      }
      y += 26;
    }
  }
  const char* explicaciones[] = {
      "Transmitancia lineal ψ (W/mK): flujo de calor por metro de puente y grado de diferencia de temperatura "
      "interior-exterior,",
      "que se suma a la pérdida calculada como si el área del puente fuera el muro en que está.",
      "La longitud del puente térmico es el contorno de la ventana (si existe caja de persiana no se considera el "
      "dintel)",
      "El valor f (fRsi) es el factor de temperatura de la superficie interior (adimensional)",
      "f = (Tpi - Te)/(20-Te)  = 1 - 0,25 U",
      "Tpi: temperatura de la superficie interior; Te: temperatura exterior; U: transmitancia del cerramiento (W/m2K)",
  };
  int y = 236;
  for (const char* t : explicaciones) {
    ctl::Etiqueta(p, t, 8, y, 980);
    y += 16;
  }

  // Lengths.
  // On the junctions' panel, which the page's layout stretches to the bottom.
  GroupBox3 = ctl::Grupo(PanelPuentes, "GroupBox3", "Longitud de los puentes térmicos (m lineales)", 0, 336, 990, 120);
  TGroupBox* l = GroupBox3;
  RBEstimados = Boton(l, "RBEstimados", "Estimados", 8, 20, 100);
  RBFacilitados = Boton(l, "RBFacilitados", "Facilitados", 110, 20, 100);
  RBEstimados->SetChecked(true);
  RBEstimados->OnClick = Metodo(this, &TDefEdificio::RBEstimadosClick);
  RBFacilitados->OnClick = Metodo(this, &TDefEdificio::RBEstimadosClick);
  BitBtn6 = ctl::BotonAyuda(l, "BitBtn6", 230, 20);
  BitBtn6->OnClick = Metodo(this, &TDefEdificio::BitBtn6Click);
  BitBtn36 = ctl::BotonAyuda(l, "BitBtn36", 256, 20, "Guía", 44);
  BitBtn36->OnClick = Metodo(this, &TDefEdificio::BitBtn36Click);
  ctl::Etiqueta(l, "N           O          SO          S          SE          E", 170, 46, 380);
  ctl::Etiqueta(l, "Pilares (no en esquinas)", 8, 67, 156);
  const char* perimetros[] = {"Forjados", "Cubiertas", "Esq salientes - entrantes", "Suelo ext.", "Ventanas",
                              "Suelo terreno"};
  const auto& longitudes = puentes::Longitudes();
  for (std::size_t i = 0; i < longitudes.size(); ++i) {
    TEdit* e;
    if (i < 6) {
      e = ctl::Numero(l, longitudes[i].edit, 164 + static_cast<int>(i) * 60, 64, 54);
    } else {
      const int x = 530 + static_cast<int>((i - 6) % 3) * 150;
      const int fila = static_cast<int>(i - 6) / 3;
      ctl::Etiqueta(l, perimetros[i - 6], x, 21 + fila * 46, 165);
      e = ctl::Numero(l, longitudes[i].edit, x, 38 + fila * 46, 60);
    }
    e->OnEnter = Metodo(this, &TDefEdificio::ELPNEnter);
    e->OnExit = Metodo(this, &TDefEdificio::ELPNEnter);
    e->OnClick = Metodo(this, &TDefEdificio::EForjadoClick);
  }

  RegistrarPagina(TSPT, {[this] { TSPTShow(nullptr); },
                         [this] {
                           GuardarLongitudesPuentes();
                           GuardarForjadoPilar();
                         }});
}

// ---------------------------------------------------------------------------
// Fill
// ---------------------------------------------------------------------------

void TDefEdificio::TSPTShow(TObject*) {
  // Runs inside the shell's fill guard (RellenarPagina): the options as
  // shown are stored and the set's defaults come back.
  MostrarPuentesTermicos();
  MostrarLongitudesPuentes();
  MostrarModoLongitudes();
  GuardarOpcionesPuentes();
}

void TDefEdificio::MostrarPuentesTermicos() {
  editor::Relleno relleno(principal_);
  Edificio& e = *principal_.Gestor->activo;
  const Construccion c = e.GetConstruccion();
  MostrarNumero(EForjado, c.Espesor_forjado, 2);
  MostrarNumero(EAnchuraPilar, c.Anchura_pilar, 2);
  PuentesMostrados = false;
  const puentes::Opciones o = puentes::OpcionesDe(c);
  if (o.boton == 0) RBPuentesTipicos->SetChecked(true);
  if (o.boton == 1) RBPuentesEspeciales->SetChecked(true);
  if (o.boton == 2) RBPuentesLider->SetChecked(true);
  if (o.boton >= 0) RGForjados->SetItemIndex(o.forjados);
  RGPuentesPilar->SetItemIndex(o.pilar);
  RGPuentesVentanas->SetItemIndex(o.ventanas);
  RGPuentesExistenciaPilares->SetItemIndex(o.existencia);
  const puentes::Vista v = puentes::VistaDe(c);
  if (o.boton >= 0) {
    RGForjados->SetVisible(v.forjados);
    RGPuentesPilar->SetVisible(v.pilar);
    RGPuentesVentanas->SetTop(v.topVentanas);
    BitBtn20->SetTop(v.topVentanas + 16);
    RGPuentesVentanas->SetVisible(v.ventanas);
    BitBtn20->SetVisible(v.ventanas);
    RGPuentesExistenciaPilares->SetVisible(v.existencia);
  }
  Label84->SetVisible(v.anchuraPilar);
  EAnchuraPilar->SetVisible(v.anchuraPilar);
  if (RBUreal && RBULider) {
    if (c.TextoAuxiliarConstruccion == "Si")
      RBUreal->SetChecked(true);
    else
      RBULider->SetChecked(true);
  }
  // The conditioned volume and area of the global data page, from the
  // first zone (that page is not counted as filled by this).
  if (e.NumRecintos() > 0) {
    const Recinto* r = e.GetRecinto(0);
    if (auto* ev = Buscar<TEdit>("EVAcond")) MostrarNumero(ev, r->Volumen_total_m3, 1);
    if (auto* es = Buscar<TEdit>("ESAcond")) MostrarNumero(es, r->Suelo_habitable_m2, 1);
  }
  PuentesMostrados = true;
  AplicarColorPaneles();
}

void TDefEdificio::GuardarOpcionesPuentes() {
  Edificio& e = *principal_.Gestor->activo;
  Construccion c = e.GetConstruccion();
  if (PuentesMostrados) {
    puentes::Opciones o;
    o.boton = RBPuentesTipicos->Checked() ? 0 : RBPuentesEspeciales->Checked() ? 1 : RBPuentesLider->Checked() ? 2 : -1;
    o.forjados = RGForjados->ItemIndex();
    o.pilar = RGPuentesPilar->ItemIndex();
    o.ventanas = RGPuentesVentanas->ItemIndex();
    o.existencia = RGPuentesExistenciaPilares->ItemIndex();
    puentes::GuardarOpciones(o, c);
    FunBas->ConstruccionPorDefecto(c, e.GetLocalizacion().ZonaClimatica);
    e.SetConstruccion(c);  // clears the results only when a value changed
    c = e.GetConstruccion();
    MostrarPuentesTermicos();
  }
  editor::Relleno relleno(principal_);
  bool pilar = true;  // ImagePilar shown
  for (const puentes::Union& u : puentes::Uniones()) {
    MostrarNumero(Buscar<TEdit>(u.transmitancia), c.*u.ul, 2);
    MostrarNumero(Buscar<TEdit>(u.factor), c.*u.fi, 2);
  }
  if (const auto imagenes = puentes::ImagenesDe(c)) {
    auto cargar = [this](TImage* imagen, const std::string& fichero) {
      // A missing picture leaves its place blank.
      if (fichero.empty() || !imagen->Picture->LoadFromFile(RutaPrograma("\\bmp\\" + fichero))) imagen->Picture->Clear();
    };
    cargar(ImageFachada, imagenes->fachada);
    cargar(ImageEsquinas, imagenes->esquinas);
    cargar(ImageVentana, imagenes->ventana);
    cargar(ImagePilar, imagenes->pilar);
    cargar(Image1, imagenes->terreno);
    const puentes::Vista v = puentes::VistaDe(c);
    pilar = v.imagenPilar;
    if (c.Def_Puentes_termicos == puentes::kContinuo) RGPuentesPilar->Hide();
    RGPuentesVentanas->SetVisible(v.ventanas);
    BitBtn20->SetVisible(v.ventanas);
  }
  ImagePilar->SetVisible(pilar);
  Buscar<TEdit>("EFIP")->SetVisible(pilar);
  Buscar<TEdit>("fiEFIP")->SetVisible(pilar);
  const bool editables = c.Def_Puentes_termicos == puentes::kDarValores;
  for (const puentes::Union& u : puentes::Uniones()) {
    Editable(Buscar<TEdit>(u.transmitancia), editables);
    Editable(Buscar<TEdit>(u.factor), editables);
  }
}

void TDefEdificio::RBPuentesTipicosClick(TObject*) {
  if (!PuedeGuardar(TSPT)) return;
  GuardarOpcionesPuentes();
}

// ---------------------------------------------------------------------------
// Lengths
// ---------------------------------------------------------------------------

void TDefEdificio::MostrarLongitudesPuentes() {
  Edificio& e = *principal_.Gestor->activo;
  if (puentes::Estimados(e.GetConstruccion())) FunBas->EstimarPuentesTermicos(e);  // keeps the results
  const Construccion c = e.GetConstruccion();
  const bool estimados = puentes::Estimados(c);
  for (const puentes::Longitud& l : puentes::Longitudes()) {
    TEdit* edit = Buscar<TEdit>(l.edit);
    MostrarNumero(edit, c.*l.campo, 0);
    Editable(edit, !estimados);
  }
  AplicarColorPaneles();
}

void TDefEdificio::MostrarModoLongitudes() {
  editor::Relleno relleno(principal_);
  if (puentes::Estimados(principal_.Gestor->activo->GetConstruccion()))
    RBEstimados->SetChecked(true);
  else
    RBFacilitados->SetChecked(true);
}

void TDefEdificio::GuardarLongitudesPuentes() {
  Edificio& e = *principal_.Gestor->activo;
  Construccion c = e.GetConstruccion();
  for (const puentes::Longitud& l : puentes::Longitudes()) {
    const float antes = c.*l.campo;
    TEdit* edit = Buscar<TEdit>(l.edit);
    if (!GuardarNumero(edit, c.*l.campo, rangos::CampoDe(l.campo)->clave, 0, editor::GuardaNumero::Mostrado)) continue;
    // A perimeter past the longest the building's floor can have keeps the old one.
    if (const std::string m = puentes::MotivoPerimetro(e, l.campo, c.*l.campo); !m.empty() && c.*l.campo > antes) {
      editor::DecirNoLoToma(rotulos::RotuloDe(edit), m, editor::TextoNumero(antes, 0) + " m");
      c.*l.campo = antes;
      MostrarNumero(edit, antes, 0);
    }
  }
  e.SetConstruccion(c);
}

void TDefEdificio::GuardarModoLongitudes() {
  Edificio& e = *principal_.Gestor->activo;
  Construccion c = e.GetConstruccion();
  c.Longitud_puentes_termicos_modo = RBEstimados->Checked() ? puentes::kEstimados : puentes::kFacilitados;
  e.SetConstruccion(c);
  editor::Relleno relleno(principal_);
  MostrarLongitudesPuentes();
}

void TDefEdificio::ELPNEnter(TObject*) {
  if (PuedeGuardar(TSPT)) GuardarLongitudesPuentes();
}

void TDefEdificio::RBEstimadosClick(TObject*) {
  if (PuedeGuardar(TSPT)) GuardarModoLongitudes();
}

// ---------------------------------------------------------------------------
// Transmittances, slab thickness and pillar width
// ---------------------------------------------------------------------------

void TDefEdificio::GuardarTransmitanciasPuentes() {
  Edificio& e = *principal_.Gestor->activo;
  Construccion c = e.GetConstruccion();
  // The edits hold the set's defaults, read-only, in every set but "Dar valores".
  if (c.Def_Puentes_termicos != puentes::kDarValores) return;
  for (const puentes::Union& u : puentes::Uniones())
    GuardarNumero(Buscar<TEdit>(u.transmitancia), c.*u.ul, rangos::CampoDe(u.ul)->clave, 2,
                  editor::GuardaNumero::Mostrado);
  for (const puentes::Union& u : puentes::Uniones())
    GuardarNumero(Buscar<TEdit>(u.factor), c.*u.fi, rangos::CampoDe(u.fi)->clave, 2, editor::GuardaNumero::Mostrado);
  e.SetConstruccion(c);
}

void TDefEdificio::GuardarForjadoPilar() {
  Edificio& e = *principal_.Gestor->activo;
  Construccion c = e.GetConstruccion();
  GuardarNumero(EForjado, c.Espesor_forjado, "Forjado", 2, editor::GuardaNumero::Mostrado);
  GuardarNumero(EAnchuraPilar, c.Anchura_pilar, "AnchuraPilar", 2, editor::GuardaNumero::Mostrado);
  e.SetConstruccion(c);
}

void TDefEdificio::EFIFExit(TObject*) {
  if (PuedeGuardar(TSPT)) GuardarTransmitanciasPuentes();
}

void TDefEdificio::EForjadoEnter(TObject*) {
  if (PuedeGuardar(TSPT)) GuardarForjadoPilar();
}

void TDefEdificio::EForjadoClick(TObject*) { FunBas->InvalidarResultados(principal_.Gestor->activo); }

void TDefEdificio::EAnchuraPilarClick(TObject*) { FunBas->InvalidarResultados(principal_.Gestor->activo); }
