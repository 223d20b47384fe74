#include "platform/ui/prueba/arnes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace ui::prueba {

QApplication& AplicacionQt() {
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nombre[] = "pruebas";
    static char* argv[] = {nombre, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

// A form shown modally that no AlMostrarModal answers is closed as by its
// close box, and a print preview is prepared without a window, on any
// display: no test waits for a user.
rtl::Respuesta HostDePrueba::Mensaje(std::string_view texto, std::string_view titulo, rtl::Botones botones,
                                     rtl::Icono icono) {
  FocoEnCajaSinPantalla();
  return RecordingHost::Mensaje(texto, titulo, botones, icono);
}

PruebaVentanas::PruebaVentanas() {
  static const bool gancho = [] {
    EstablecerGanchoModal([](TForm&) {});
    return true;
  }();
  (void)gancho;
  AplicacionQt();
}

bool PantallaX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

void PruebaCapturas::SetUp() {
  if (!PantallaX())
    GTEST_SKIP() << "Sin pantalla X (plataforma " << QGuiApplication::platformName().toStdString()
                 << "): las capturas se omiten. Se toman con xvfb-run (ctest -L capturas).";
}

namespace {
void Charts(TWinControl* w, std::vector<TChart*>& v) {
  for (int i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    if (!c->Visible()) continue;
    // A page that is not the one its page control shows is not drawn.
    if (auto* t = dynamic_cast<TTabSheet*>(c); t && t->PageControl() && t->PageControl()->ActivePage() != t) continue;
    if (auto* g = dynamic_cast<TChart*>(c)) v.push_back(g);
    if (auto* h = dynamic_cast<TWinControl*>(c)) Charts(h, v);
  }
}
}  // namespace

namespace {
std::filesystem::path CarpetaCapturas() {
  namespace fs = std::filesystem;
  fs::path carpeta = fs::path(PV_BIN_DIR).parent_path() / "capturas";
  if (const char* b = std::getenv("PV_BIN_DIR"); b && *b) carpeta = fs::path(b).parent_path() / "capturas";
  std::error_code ec;
  fs::create_directories(carpeta, ec);
  return carpeta;
}
}  // namespace

std::filesystem::path Capturar(QWidget& w, std::string_view nombre) {
  const std::filesystem::path fichero = CarpetaCapturas() / (std::string(nombre) + ".png");
  if (!w.grab().toImage().save(QString::fromStdString(fichero.string()), "PNG")) return {};
  return fichero;
}

std::filesystem::path Capturar(TForm& f, std::string_view nombre) {
  namespace fs = std::filesystem;
  const fs::path carpeta = CarpetaCapturas();
  QWidget* w = f.Widget();
  // Layouts Qt has still to do (scroll bars of views and scroll areas) are
  // done first, as the event loop would before the user sees the window.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QImage img = w->grab().toImage();
  // Charts are painted from their own picture (a grab of a form never shown
  // leaves them empty, and always leaves a 3D view empty), then the controls
  // that lie on them.
  std::vector<TChart*> charts;
  Charts(&f, charts);
  if (!charts.empty()) {
    QPainter p(&img);
    for (TChart* g : charts) {
      // Only the part of the chart its parents show (a page scrolled, a
      // window smaller than the page).
      QRect visible(g->Widget()->mapTo(w, QPoint(0, 0)), g->Widget()->size());
      for (QWidget* q = g->Widget()->parentWidget(); q && q != w; q = q->parentWidget())
        visible &= QRect(q->mapTo(w, QPoint(0, 0)), q->size());
      if (visible.isEmpty()) continue;
      p.save();
      p.setClipRect(visible);
      p.drawImage(g->Widget()->mapTo(w, QPoint(0, 0)), g->Imagen());
      for (int i = 0; i < g->ControlCount(); ++i) {
        TControl* c = g->Controls(i);
        if (c->Visible() && c->Widget()) p.drawPixmap(c->Widget()->mapTo(w, QPoint(0, 0)), c->Widget()->grab());
      }
      p.restore();
    }
  }
  fs::path fichero = carpeta / (std::string(nombre) + ".png");
  if (!img.save(QString::fromStdString(fichero.string()), "PNG")) return {};
  return fichero;
}

namespace {

void Enviar(QWidget* w, QEvent& e) { QCoreApplication::sendEvent(w, &e); }

void Tecla(QWidget* w, int tecla, const QString& texto, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QKeyEvent p(QEvent::KeyPress, tecla, m, texto);
  Enviar(w, p);
  QKeyEvent s(QEvent::KeyRelease, tecla, m, texto);
  Enviar(w, s);
}

void Raton(QWidget* w, QPoint pt, bool doble = false) {
  QPointF pos(pt);
  QPointF global(w->mapToGlobal(pt));
  QMouseEvent p(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  Enviar(w, p);
  QMouseEvent s(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  Enviar(w, s);
  if (doble) {
    QMouseEvent d(QEvent::MouseButtonDblClick, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Enviar(w, d);
    QMouseEvent s2(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    Enviar(w, s2);
  }
}

// Visible and enabled together with every parent up to the form (the form
// itself need not be shown).
bool Utilizable(const TControl* c) {
  for (; c; c = c->Parent()) {
    if (!c->Enabled()) return false;
    if (!c->Visible() && !dynamic_cast<const TForm*>(c)) return false;
  }
  return true;
}

// Types `texto` over the whole content of a text widget.
void TeclearTexto(QWidget* w, std::string_view texto) {
  Tecla(w, Qt::Key_A, QString(), Qt::ControlModifier);  // select all
  QString q = AQString(texto);
  if (q.isEmpty()) {
    Tecla(w, Qt::Key_Delete, QString());
    return;
  }
  for (QChar ch : q) {
    if (ch == QLatin1Char('\n')) {
      Tecla(w, Qt::Key_Return, QStringLiteral("\r"));
    } else {
      Tecla(w, 0, QString(ch));
    }
  }
}

}  // namespace

bool Enfocar(TWinControl* c) {
  if (!c || !c->CanFocus()) return false;
  c->SetFocus();
  return c->Focused() || (c->Form() && c->Form()->ActiveControl() && c->ContainsControl(c->Form()->ActiveControl()));
}

bool Escribir(TEdit* e, std::string_view texto) {
  if (!Enfocar(e)) return false;
  TeclearTexto(e->Editor(), texto);
  return e->Text() == texto;
}

bool Escribir(TMemo* m, std::string_view texto) {
  if (!Enfocar(m)) return false;
  TeclearTexto(m->Editor(), texto);
  return DeQString(m->Editor()->toPlainText()) == texto;
}

bool Escribir(TComboBox* c, std::string_view texto) {
  if (c->Style() != csDropDown || !Enfocar(c)) return false;
  TeclearTexto(c->Combo()->lineEdit(), texto);
  // The box shows what was typed (a list of stored texts keeps the stored one).
  return c->Combo()->lineEdit()->text() == QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

void PulsarTecla(TWinControl* c, int teclaQt, std::string_view texto) { Tecla(c->WidgetFoco(), teclaQt, AQString(texto)); }

bool TeclearEnFoco(TForm* f, std::string_view texto) {
  for (char c : texto) {
    TWinControl* foco = f->ActiveControl();
    if (!foco) return false;
    // Qt's key codes of ASCII keys are their capital's code.
    const int tecla = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : static_cast<unsigned char>(c);
    Tecla(foco->WidgetFoco(), tecla, AQString(std::string_view(&c, 1)));
  }
  return true;
}

void Tabular(TForm* f) { f->SelectNext(true); }

void Salir(TWinControl* c) {
  TForm* f = c->Form();
  if (!f) return;
  if (!f->ActiveControl() || !c->ContainsControl(f->ActiveControl())) return;
  f->SelectNext(true);
  if (f->ActiveControl() && c->ContainsControl(f->ActiveControl())) f->SetFocusedControl(f);
}

bool Pulsar(TControl* c) {
  if (!c || !Utilizable(c)) return false;
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    if (w->TabStop() && !Enfocar(w)) return false;
  }
  QWidget* q = c->Widget();
  if (auto* g = dynamic_cast<TRadioGroup*>(c)) {
    (void)g;
    return false;  // a radio group is clicked on one of its items: ElegirItem
  }
  if (auto* b = qobject_cast<QAbstractButton*>(q)) {
    b->click();  // press and release on the button's own click area
    return true;
  }
  Raton(q, q->rect().center());
  return true;
}

bool Alcanzar(TControl* c) {
  if (!c || !c->Widget() || !c->Form()) return false;
  QWidget* w = c->Widget();
  QWidget* ventana = c->Form()->Widget();
  QCoreApplication::sendPostedEvents();
  // Innermost area first: each brings the whole control into its view (its
  // own ensureWidgetVisible brings an edit's caret, not the edit).
  for (QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(p);
    if (!area || !area->widget() || !area->widget()->isAncestorOf(w)) continue;
    const QRect r(w->mapTo(area->widget(), QPoint(0, 0)), w->size());
    area->ensureVisible(r.center().x(), r.center().y(), (r.width() + 1) / 2, (r.height() + 1) / 2);
  }
  return EnVista(w, ventana) && EnPantalla(w);
}

namespace {
void FueraDeAlcance(TControl* c, std::vector<std::string>& v) {
  if (!AlAlcance(c) || !c->Widget()) return;
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    bool alguno = false;
    for (int i = 0; i < w->ControlCount(); ++i)
      if (TControl* h = w->Controls(i); h->Visible() && !dynamic_cast<TTabSheet*>(h)) {
        alguno = true;
        FueraDeAlcance(h, v);
      }
    // A page control: the page shown.
    if (auto* p = dynamic_cast<TPageControl*>(w); p && p->ActivePage()) FueraDeAlcance(p->ActivePage(), v);
    if (alguno || dynamic_cast<TPageControl*>(w) || dynamic_cast<TTabSheet*>(w)) return;
  }
  if (dynamic_cast<TImage*>(c) || dynamic_cast<TShape*>(c) || c->Widget()->width() <= 0 || c->Widget()->height() <= 0)
    return;
  if (!Alcanzar(c)) v.push_back(c->Name());
}
}  // namespace

std::vector<std::string> FueraDeAlcance(TWinControl* raiz) {
  std::vector<std::string> v;
  if (raiz) FueraDeAlcance(raiz, v);
  return v;
}

bool EnPantalla(QWidget* w) {
  // The work area of the screen, or of the one simulated.
  const TRect a = AreaTrabajo();
  if (a.Width() <= 0 || a.Height() <= 0) return true;
  return QRect(a.Left, a.Top, a.Width(), a.Height()).contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
}

bool AlAlcance(const TControl* c) {
  if (c == nullptr) return false;
  for (const TControl* x = c; x != nullptr; x = x->Parent()) {
    if (const auto* hoja = dynamic_cast<const TTabSheet*>(x)) {
      if (!hoja->TabVisible()) return false;
      continue;
    }
    if (!x->Visible()) return false;
  }
  return true;
}

bool EnVista(QWidget* w, QWidget* ventana) {
  // What shows of it through every parent up to the window.
  QRect r = w->rect();
  QPoint desde(0, 0);
  for (QWidget* p = w; p != ventana && p->parentWidget(); p = p->parentWidget()) {
    desde += p->pos();
    r = r.translated(desde).intersected(QRect(QPoint(0, 0), p->parentWidget()->size())).translated(-desde);
  }
  return r == w->rect();
}

bool DobleClic(TControl* c) {
  if (!c || !Utilizable(c)) return false;
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    if (w->TabStop() && !Enfocar(w)) return false;
  }
  QWidget* q = c->Widget();
  Raton(q, q->rect().center(), true);
  return true;
}

bool ElegirItem(TComboBox* c, int indice) {
  if (!Utilizable(c) || indice < 0 || indice >= c->Items->Count()) return false;
  if (!Enfocar(c)) return false;
  c->ElegirPorUsuario(indice);
  return true;
}

bool ElegirItem(TComboBox* c, std::string_view texto) {
  // By the text the program keeps, or by the one the user reads.
  int i = c->Items->IndexOfExacto(texto);
  if (i < 0) i = c->Combo()->findText(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())), Qt::MatchExactly);
  return ElegirItem(c, i);
}

bool ElegirItem(TRadioGroup* g, int indice) {
  if (!Utilizable(g) || indice < 0 || indice >= g->Items->Count()) return false;
  QRadioButton* b = g->Boton(indice);
  if (!b->isEnabled() || b->isHidden()) return false;
  if (!Enfocar(g)) return false;
  b->click();
  return true;
}

namespace {

// The part of a cell in view (the scroll bars lie over the cells); empty
// for a cell out of view.
QRect CeldaEnVista(TStringGrid* g, int col, int row) {
  const TRect r = g->CellRect(col, row);
  if (r.Width() <= 0 || r.Height() <= 0) return {};
  QRect area = g->Widget()->rect();
  for (QScrollBar* b : g->Widget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
    if (b->isHidden()) continue;
    if (b->orientation() == Qt::Vertical)
      area.setRight(std::min(area.right(), b->x() - 1));
    else
      area.setBottom(std::min(area.bottom(), b->y() - 1));
  }
  return QRect(r.Left, r.Top, r.Width(), r.Height()).intersected(area);
}

}  // namespace

bool ClicCelda(TStringGrid* g, int col, int row) {
  if (!Utilizable(g)) return false;
  const QRect celda = CeldaEnVista(g, col, row);
  if (celda.isEmpty()) {
    // Out of view: the grid scrolls to it as the keyboard would.
    if (!Enfocar(g)) return false;
    g->FocusCell(col, row);
    return true;
  }
  Raton(g->Widget(), celda.center());
  return true;
}

bool DobleClicCelda(TStringGrid* g, int col, int row) {
  if (!ClicCelda(g, col, row)) return false;
  const QRect celda = CeldaEnVista(g, col, row);
  if (celda.isEmpty()) return true;  // chosen as the keyboard does
  const QPoint pt = celda.center();
  QMouseEvent d(QEvent::MouseButtonDblClick, QPointF(pt), QPointF(g->Widget()->mapToGlobal(pt)), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  Enviar(g->Widget(), d);
  return true;
}

bool ElegirPagina(TTabSheet* p) {
  TPageControl* pc = p->PageControl();
  if (!Utilizable(pc) || !p->TabVisible()) return false;
  Enfocar(pc);
  return pc->ElegirPorUsuario(p);
}

bool ClicNodo(TTreeView* t, TTreeNode* n) {
  if (!Utilizable(t) || !Enfocar(t)) return false;
  t->ClicEnNodo(n);
  return true;
}

bool ClicItem(TListView* l, int indice) {
  if (!Utilizable(l) || !Enfocar(l)) return false;
  l->ClicEnItem(indice);
  return true;
}

bool ElegirFecha(TDateTimePicker* d, const rtl::Fecha& f) {
  if (!Utilizable(d) || !Enfocar(d)) return false;
  d->ElegirPorUsuario(f);
  return true;
}

// ---------------------------------------------------------------- modal forms

AlMostrarModal::AlMostrarModal() {
  anterior_ = EstablecerGanchoModal([this](TForm& f) {
    mostrados_.push_back(f.Name());
    if (cola_.empty()) return;
    Respuesta r = std::move(cola_.front());
    cola_.pop_front();
    if (!r.nombre.empty()) {
      EXPECT_EQ(r.nombre, f.Name()) << "se mostró otra ventana modal";
    }
    r.f(f);
  });
}

AlMostrarModal::~AlMostrarModal() {
  EstablecerGanchoModal(std::move(anterior_));
  EXPECT_TRUE(cola_.empty()) << cola_.size() << " respuesta(s) a ventanas modales sin usar";
}

AlMostrarModal& AlMostrarModal::Luego(std::function<void(TForm&)> f) {
  cola_.push_back({{}, std::move(f)});
  return *this;
}

AlMostrarModal& AlMostrarModal::Luego(std::string nombre, std::function<void(TForm&)> f) {
  cola_.push_back({std::move(nombre), std::move(f)});
  return *this;
}

}  // namespace ui::prueba
