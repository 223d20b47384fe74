// "Tendencias de Rehabilitaciones": the 70 improvement measures with their
// marks, hidden amounts and result labels, the "Tipo de datos" selectors,
// the trend results, the sub-page handlers and the other-data memos.
//
// The panel belongs to the building it was last filled for (the window's
// page table remembers it): a mark or a store made while another building
// is active reloads the panel and stores nothing.

#include <initializer_list>
#include <utility>

#include "app/engine/calculo.h"
#include "app/entry/funbas.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/reglas_mejoras.h"
#include "app/ui/results/resultados.h"

using namespace ui;
using namespace reglas_mejoras;

namespace {

// Geometry of the measure grids.
constexpr int kAnchoGrupo = 1160;
// The data selectors take the page's whole width, so that their longest
// caption fits its column.
constexpr int kAnchoSelector = 1220;
constexpr int kXColumna = 290, kPasoColumna = 215;
constexpr int kAltoCabecera = 18, kAltoFila = 26, kAltoDebajo = 14;

int AltoLinea(const LineaMejoras& l) {
  switch (l.tipo) {
    case TipoLinea::Fila:
      return kAltoFila + (*l.debajo != '\0' ? kAltoDebajo : 0);
    default:
      return kAltoCabecera;
  }
}

TLabel* Texto(TWinControl* padre, const std::string& nombre, int x, int y, int w, const std::string& texto) {
  auto* l = Crear<TLabel>(padre, nombre, x, y, w, 16);
  l->SetAutoSize(false);
  l->SetCaption(texto);
  return l;
}

const std::vector<std::string> kItemsDemanda = {
    "Demanda (kWh/m2 año)", "Ahorros demanda %", "Energ.final (kWh/m2 año)", "Ahorros energ.final %",
    "Energ.prim.No renov (kWh/m2 año)", "Ahorros energ.prim.No renov%", "Emisiones (kgCO2/m2 año)",
    "Ahorros emisiones CO2 %", "Calificación CO2", "Calif.Energ.prim.No renov"};

}  // namespace

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TResultadosT::CrearMejoras() {
  // Selectors "Tipo de datos", each at "Calificación CO2".
  struct Selector {
    TRadioGroup** g;
    const char* nombre;
    TWinControl* padre;
    int columnas;
    int item5;  // replacement text of item 5 (-1 none)
  };
  const char* const kItem5[] = {"Ahorros energ.prim.No renov %", "Ahorros energ.prim.No reonv %"};
  for (const Selector& s : std::initializer_list<Selector>{
           {&RGTipoDatosMejoraDemanda, "RGTipoDatosMejoraDemanda", PMejorasDemanda, 5, -1},
           {&RGTipoDatosMejoraDemandaComb, "RGTipoDatosMejoraDemandaComb", Panel10, 5, 0},
           {&RGTipoDatosMejoraSistema, "RGTipoDatosMejoraSistema", PMejorasSistema, 4, -1},
           {&RGTipoDatosMejoraDemandaSistemaCombi, "RGTipoDatosMejoraDemandaSistemaCombi", Panel16, 5, 1}}) {
    auto* g = Crear<TRadioGroup>(s.padre, s.nombre, 10, 4, kAnchoSelector, 66);
    g->SetCaption("Tipo de datos");
    g->SetColumns(s.columnas);
    std::vector<std::string> items = kItemsDemanda;
    if (s.item5 >= 0) items[5] = kItem5[s.item5];
    if (s.g == &RGTipoDatosMejoraSistema) items.erase(items.begin(), items.begin() + 2);
    g->Items->Assign(items);
    g->SetItemIndex(static_cast<int>(items.size()) - 2);
    *s.g = g;
  }

  // Group boxes, page by page from top to bottom.
  TGroupBox** grupos[kNumGrupos] = {&GroupBox41, &GroupBox42, &GroupBox3, &GroupBox37,
                                    &GroupBox38, &GroupBox40, &GroupBox9, &GroupBox1};
  TWinControl* paginas[3] = {PMejorasDemanda, Panel10, PMejorasSistema};
  int arriba[3] = {80, 80, 80};
  for (int g = 0; g < kNumGrupos; ++g) {
    const GrupoMejoras& d = kGrupos[static_cast<std::size_t>(g)];
    int alto = 22 + 8;
    for (const LineaMejoras& l : kLineas)
      if (l.grupo == g) alto += AltoLinea(l);
    const auto p = static_cast<std::size_t>(d.pagina);
    auto* caja = Crear<TGroupBox>(paginas[p], d.nombre, 10, arriba[p], kAnchoGrupo, alto);
    caja->SetCaption(d.titulo);
    caja->SetColor(clWhite);
    arriba[p] += alto + 8;
    *grupos[g] = caja;
  }

  // The lines of every group: headings, rows of measures and notes.
  std::array<int, kNumGrupos> y;
  y.fill(22);
  int k = 0;
  for (const LineaMejoras& l : kLineas) {
    TGroupBox* caja = *grupos[l.grupo];
    int& fila = y[static_cast<std::size_t>(l.grupo)];
    const std::string base = caja->Name() + "_" + std::to_string(k++);
    switch (l.tipo) {
      case TipoLinea::Cabecera:
        if (*l.texto != '\0') Texto(caja, base + "T", 10, fila, 275, TextoLinea(l))->Font->SetStyle({fsBold});
        for (int c = 0; c < 4; ++c)
          if (l.columnas[static_cast<std::size_t>(c)] != nullptr)
            Texto(caja, base + "C" + std::to_string(c), kXColumna + c * kPasoColumna, fila, kPasoColumna - 5,
                  TextoColumna(l, c));
        break;
      case TipoLinea::Nota:
        Texto(caja, base + "N", 10, fila, 400, l.texto);
        break;
      case TipoLinea::Fila: {
        // A row without carrier has the room up to the first column.
        const int ancho = *l.portador != '\0' ? 180 : kXColumna - 15;
        if (*l.texto != '\0') Texto(caja, base + "T", 10, fila + 4, ancho, TextoLinea(l));
        if (*l.debajo != '\0') Texto(caja, base + "D", 10, fila + 4 + kAltoDebajo, ancho, l.debajo);
        if (*l.portador != '\0') Texto(caja, base + "P", 190, fila + 4, 95, l.portador);
        for (int c = 0; c < 4; ++c) {
          const int n = l.medidas[static_cast<std::size_t>(c)];
          if (n == 0) continue;
          const int x = kXColumna + c * kPasoColumna;
          const std::string s = std::to_string(n);
          ControlesMedida& m = medidas_[static_cast<std::size_t>(n)];
          m.CB = Crear<TCheckBox>(caja, "CBLL" + s, x, fila + 3, 18, 18);
          m.LL = Crear<TLabel>(caja, "LL" + s, x + 20, fila + 3, 110, 18);
          m.LL->SetAutoSize(false);
          m.LL->SetLayout(tlCenter);
          m.LL->SetTransparent(false);
          m.LL->SetColor(clWhite);
          m.LL->Font->SetStyle({fsBold});
          m.LL->SetCaption("----");
          m.EELL = Crear<TEdit>(caja, "EELL" + s, x + 135, fila, 24, 21);
          m.EELA = Crear<TEdit>(caja, "EELA" + s, x + 162, fila, 24, 21);
          for (TEdit* e : {m.EELL, m.EELA}) {
            e->SetText("0");
            e->Hide();
          }
        }
        break;
      }
    }
    fila += AltoLinea(l);
  }
  // A box and a label in "ACS" that stand for no measure.
  CBLL197 = Crear<TCheckBox>(GroupBox40, "CBLL197", kXColumna + 2 * kPasoColumna, 24, 18, 18);
  LL197 = Crear<TLabel>(GroupBox40, "LL197", kXColumna + 2 * kPasoColumna + 20, 24, 110, 18);
  LL197->SetCaption("----");
  CBLL197->Hide();
  LL197->Hide();

  // The base case's result.
  Label376 = Crear<TLabel>(Panel20, "Label376", 10, 10, 400, 20);
  Label376->SetTransparent(false);
  Label376->SetColor(clWhite);
  Label376->Font->SetStyle({fsBold});
  Label376->SetCaption("144 C (114 D)   ");

  // "Otros datos de interés".
  TLabel** titulos[3] = {&Label53, &Label54, &Label55};
  TMemo** memos[3] = {&MemoMejora1, &MemoMejora2, &MemoMejora3};
  for (int i = 0; i < 3; ++i) {
    const std::string s = std::to_string(i + 1);
    *titulos[i] = Crear<TLabel>(TabSheet8, "Label" + std::to_string(53 + i), 10 + i * 400, 10, 380, 16);
    (*titulos[i])->SetCaption("Otros datos de interés de la mejora " + s);
    *memos[i] = Crear<TMemo>(TabSheet8, "MemoMejora" + s, 10 + i * 400, 30, 380, 220);
    (*memos[i])->SetWordWrap(true);
  }
}

void TResultadosT::EnlazarMejoras() {
  for (const reglas_mejoras::Medida& m : Medidas()) {
    const int n = m.numero;
    const ControlesMedida& c = medidas_[static_cast<std::size_t>(n)];
    c.CB->OnClick = [this, n](TObject*) { CBLLClick(n); };
    c.EELL->OnChange = Metodo(this, &TResultadosT::EELL3Change);
    c.EELA->OnChange = Metodo(this, &TResultadosT::EELL3Change);
  }
  TabSheet5->OnExit = Metodo(this, &TResultadosT::TabSheet5Exit);
  TabSheet10->OnShow = Metodo(this, &TResultadosT::TabSheet10Show);
  TabSheet12->OnShow = Metodo(this, &TResultadosT::TabSheet12Show);
  TabSheet11->OnShow = Metodo(this, &TResultadosT::TabSheet11Show);
  TabSheet13->OnShow = Metodo(this, &TResultadosT::TabSheet13Show);
  TabSheet14->OnShow = Metodo(this, &TResultadosT::TabSheet14Show);
  TabSheet8->OnShow = Metodo(this, &TResultadosT::TabSheet8Show);
  RGTipoDatosMejoraDemanda->OnClick = Metodo(this, &TResultadosT::RGTipoDatosMejoraDemandaClick);
  RGTipoDatosMejoraDemandaComb->OnClick = Metodo(this, &TResultadosT::RGTipoDatosMejoraDemandaCombClick);
  RGTipoDatosMejoraSistema->OnClick = Metodo(this, &TResultadosT::RGTipoDatosMejoraSistemaClick);
  RGTipoDatosMejoraDemandaSistemaCombi->OnClick =
      Metodo(this, &TResultadosT::RGTipoDatosMejoraDemandaSistemaCombiClick);
  PageControl5->OnChange = Metodo(this, &TResultadosT::PageControl5Change);
  MemoMejora1->OnExit = Metodo(this, &TResultadosT::MemoMejora1Exit);
  MemoMejora2->OnExit = Metodo(this, &TResultadosT::MemoMejora2Exit);
  MemoMejora3->OnExit = Metodo(this, &TResultadosT::MemoMejora3Exit);
}

const TResultadosT::ControlesMedida& TResultadosT::Medida(int n) const {
  static const ControlesMedida kNinguna;
  if (n < 0 || n >= static_cast<int>(medidas_.size())) return kNinguna;
  return medidas_[static_cast<std::size_t>(n)];
}

// ---------------------------------------------------------------------------
// Marks and amounts
// ---------------------------------------------------------------------------

void TResultadosT::MostrarEstudioModificaciones() {
  Edificio* e = Principal().Gestor->activo;
  if (e == nullptr) return;
  const EstudioModificaciones r = e->GetEstudioModificaciones();
  // The handlers the controls run store nothing while they are set.
  const bool antes = std::exchange(rellenandoMejoras_, true);
  for (const reglas_mejoras::Medida& m : Medidas()) {
    const auto n = static_cast<std::size_t>(m.numero);
    const ControlesMedida& c = medidas_[n];
    const bool marcada = Marcada(r.Seleccionada()[n]);
    c.CB->SetChecked(marcada);
    c.EELL->SetText(marcada ? TextoImporte(r.precio()[n]) : "0");
    c.EELA->SetText(marcada ? TextoImporte(r.amortizacion()[n]) : "0");
  }
  rellenandoMejoras_ = antes;
  if (ContarMarcas(r.Seleccionada()) > kMaximoMejoras) rtl::host().Mensaje(kAvisoMaximo, "AVISO", rtl::Botones::Ok);
}

void TResultadosT::CBLLClick(int n) {
  if (rellenandoMejoras_) return;
  Edificio* e = Principal().Gestor->activo;
  if (e == nullptr || EdificioRellenado(PaginaResultados::Tendencias) != Principal().Gestor->NombreActivo()) {
    // The panel shows another building: it is filled again, nothing stored.
    RefrescarPagina(PaginaResultados::Tendencias);
    return;
  }
  EstudioModificaciones r = e->GetEstudioModificaciones();
  r.Seleccionada()[static_cast<std::size_t>(n)] = Medida(n).CB->Checked() ? 1.0f : 0.0f;
  e->SetEstudioModificaciones(r);
  ComprobarNumeroMejoras();
}

void TResultadosT::ComprobarNumeroMejoras() {
  const Edificio* e = Principal().Gestor->activo;
  if (e == nullptr) return;
  if (ContarMarcas(e->GetEstudioModificaciones().Seleccionada()) > kMaximoMejoras)
    rtl::host().Mensaje(kAvisoMaximo, "AVISO", rtl::Botones::Ok);
}

void TResultadosT::GuardarEstudioModificaciones() {
  Edificio* e = Principal().Gestor->activo;
  if (e == nullptr || EdificioRellenado(PaginaResultados::Tendencias) != Principal().Gestor->NombreActivo()) {
    RefrescarPagina(PaginaResultados::Tendencias);
    return;
  }
  EstudioModificaciones r = e->GetEstudioModificaciones();
  for (auto [bloque, edit] : {std::pair{&r.precio(), &ControlesMedida::EELL},
                              std::pair{&r.amortizacion(), &ControlesMedida::EELA}})
    for (int n : kOrdenGuardado) {
      const ControlesMedida& c = Medida(n);
      (*bloque)[static_cast<std::size_t>(n)] = c.CB->Checked() ? FunBas->TextoANumero((c.*edit)->Text()) : 0.0f;
    }
  e->SetEstudioModificaciones(r);
}

void TResultadosT::EELL3Change(TObject*) {
  if (rellenandoMejoras_) return;
  GuardarEstudioModificaciones();
}

void TResultadosT::TabSheet5Exit(TObject*) {
  if (GuardarPagina(PaginaResultados::Tendencias)) return;
  // Filled for a building that is no longer the active one: filled again.
  if (!EdificioRellenado(PaginaResultados::Tendencias).empty()) RefrescarPagina(PaginaResultados::Tendencias);
}

// ---------------------------------------------------------------------------
// Trend results
// ---------------------------------------------------------------------------

void TResultadosT::MostrarResultadosTendencias(const std::string& tipo) {
  Edificio* e = Principal().Gestor->activo;
  const int selector = SelectorDeTipo(tipo);
  if (e == nullptr || selector < 0) return;
  const TRadioGroup* selectores[4] = {RGTipoDatosMejoraDemanda, RGTipoDatosMejoraDemandaComb,
                                      RGTipoDatosMejoraSistema, RGTipoDatosMejoraDemandaSistemaCombi};
  const auto fila = FilaDeTipo(tipo, selectores[selector]->ItemIndex());
  if (!fila) return;
  // The letters' figures as the building's scales write them.
  static const BaseCalculo kSinEscalas;
  const reglas_resultados::EscalasEdificio escalas(e->GetCalculo() != nullptr ? e->GetCalculo()->Base() : kSinEscalas,
                                                   e->GetDatosGenerales().ModoTrabajo);
  const auto etiquetas = DibujarTendencias(e->GetEstudioModificaciones(), *fila,
                                           [e](int n) { return e->CasoEstudioVigente(n); }, escalas);
  const auto poner = [](TLabel* l, const Etiqueta& et) {
    l->SetCaption(et.texto);
    l->SetColor(et.color);
  };
  poner(Label376, etiquetas[1]);
  for (const reglas_mejoras::Medida& m : Medidas())
    poner(Medida(m.numero).LL, etiquetas[static_cast<std::size_t>(m.numero)]);
}

std::string TResultadosT::TipoDatosPaginaTendencias() const {
  const TTabSheet* p = PageControl5->ActivePage();
  if (p == TabSheet10) return "TodoDemanda";
  if (p == TabSheet12) return "CombDemanda";
  if (p == TabSheet11) return "TodoSistema";
  if (p == TabSheet13) return "CombSistema";
  if (p == TabSheet14) return "CombDemandaSistema";
  return {};
}

void TResultadosT::RefrescarTendencias() {
  // The memos are not filled: they keep the building they were shown for.
  if (const std::string tipo = TipoDatosPaginaTendencias(); !tipo.empty()) MostrarResultadosTendencias(tipo);
  MostrarEstudioModificaciones();
}

void TResultadosT::TabSheet10Show(TObject*) { MostrarResultadosTendencias("TodoDemanda"); }
void TResultadosT::TabSheet12Show(TObject*) { MostrarResultadosTendencias("CombDemanda"); }
void TResultadosT::TabSheet13Show(TObject*) { MostrarResultadosTendencias("CombSistema"); }
void TResultadosT::TabSheet14Show(TObject*) { MostrarResultadosTendencias("CombDemandaSistema"); }

void TResultadosT::TabSheet11Show(TObject*) {
  if (const Edificio* e = Principal().Gestor->activo) {
    const DatosGenerales& d = e->ConsultarDatosGenerales();
    GroupBox1->SetVisible(RecuperadorVisible(d.PerfilUso, d.ManejoVentilacion));
    // A recovery unit per dwelling only where there are dwellings.
    GroupBox1->SetCaption(d.PerfilUso >= 3 ? "Recuperador de calor sensible" : kGrupos[kNumGrupos - 1].titulo);
  }
  MostrarResultadosTendencias("TodoSistema");
}

void TResultadosT::RGTipoDatosMejoraDemandaClick(TObject*) { MostrarResultadosTendencias("TodoDemanda"); }
void TResultadosT::RGTipoDatosMejoraDemandaCombClick(TObject*) { MostrarResultadosTendencias("CombDemanda"); }
void TResultadosT::RGTipoDatosMejoraSistemaClick(TObject*) { MostrarResultadosTendencias("TodoSistema"); }
void TResultadosT::RGTipoDatosMejoraDemandaSistemaCombiClick(TObject*) {
  MostrarResultadosTendencias("CombDemandaSistema");
}

void TResultadosT::PageControl5Change(TObject*) {
  BBAnalisisPuntual->SetVisible(PageControl5->ActivePage() != TabSheet8);
  const int i = RGEdificio->ItemIndex();
  GestorEdifActivo& g = *Principal().Gestor;
  if (i < 0 || i >= 6) return;
  const char* elegido = kEdificiosSelector[static_cast<std::size_t>(i)];
  if (g.GetEdificio(elegido) == nullptr || g.EsActivo(elegido)) return;
  // The page was drawn for the building active before: the chosen one is
  // activated, and the page and the panel are filled for it.
  g.ActivarEdificio(elegido);
  RefrescarPagina(PaginaResultados::Tendencias);
}

// ---------------------------------------------------------------------------
// "Otros datos de interés"
// ---------------------------------------------------------------------------

void TResultadosT::TabSheet8Show(TObject*) { MostrarOtrosDatosInteres(); }

void TResultadosT::MostrarOtrosDatosInteres() {
  // The memos' texts go to the building they are shown for.
  edificioMemos_ = Principal().Gestor->NombreActivo();
}

void TResultadosT::GuardarMemo(TMemo* memo, int fila) {
  Edificio* e = Principal().Gestor->activo;
  if (e == nullptr || edificioMemos_.empty() || edificioMemos_ != Principal().Gestor->NombreActivo()) return;
  std::vector<std::string> lineas;
  for (int i = 0; i < memo->Lines->Count(); ++i) lineas.push_back(memo->Lines->Get(i));
  EstudioModificaciones r = e->GetEstudioModificaciones();
  const bool recortado = GuardarLineasMemo(lineas, fila, r);
  e->SetEstudioModificaciones(r);
  if (!recortado) return;
  rtl::host().Mensaje(kAvisoLineas, "ATENCION", rtl::Botones::Ok);
  memo->Lines->Clear();
  for (int i = 0; i < kLineasMemo; ++i)
    memo->Lines->Insert(i, r.TextosEstudio1[static_cast<std::size_t>(fila)][static_cast<std::size_t>(i)]);
}

void TResultadosT::MemoMejora1Exit(TObject*) { GuardarMemo(MemoMejora1, 0); }
void TResultadosT::MemoMejora2Exit(TObject*) { GuardarMemo(MemoMejora2, 1); }
void TResultadosT::MemoMejora3Exit(TObject*) { GuardarMemo(MemoMejora3, 2); }
