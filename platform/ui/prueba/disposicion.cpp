#include "platform/ui/prueba/disposicion.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include <algorithm>
#include <set>
#include <sstream>
#include <tuple>

#include "platform/ui/prueba/arnes.h"

namespace ui::prueba {

namespace {

// The kit class of a control, for the exceptions' patterns.
std::string Clase(const TControl* c) {
#define PV_CLASE(T) \
  if (dynamic_cast<const T*>(c)) return #T;
  PV_CLASE(TChart)
  PV_CLASE(TBitBtn)
  PV_CLASE(TButton)
  PV_CLASE(TSpeedButton)
  PV_CLASE(TLabel)
  PV_CLASE(TRadioGroup)
  PV_CLASE(TGroupBox)
  PV_CLASE(TPanel)
  PV_CLASE(TCheckBox)
  PV_CLASE(TRadioButton)
  PV_CLASE(TComboBox)
  PV_CLASE(TEdit)
  PV_CLASE(TMemo)
  PV_CLASE(TStringGrid)
  PV_CLASE(TPageControl)
  PV_CLASE(TTabSheet)
  PV_CLASE(TTreeView)
  PV_CLASE(TListView)
  PV_CLASE(TImage)
  PV_CLASE(TShape)
  PV_CLASE(TCGauge)
  PV_CLASE(TToolBar)
  PV_CLASE(TDateTimePicker)
#undef PV_CLASE
  return "TControl";
}

bool EsDe(std::string_view patron, const TControl* c) { return Encaja(patron, c->Name()) || patron == Clase(c); }

std::string Nombre(const TControl* c) { return c->Name().empty() ? Clase(c) : c->Name(); }

// The text a button shows ("&&" is "&", a single "&" marks the mnemonic).
QString SinMnemonico(QString t) {
  QString r;
  for (int i = 0; i < t.size(); ++i) {
    if (t[i] == '&' && i + 1 < t.size()) ++i;
    r += t[i];
  }
  return r;
}

int AnchoLineas(const QFontMetrics& fm, const QString& t) {
  int ancho = 0;
  for (const QString& l : QString(t).replace("\r\n", "\n").split('\n')) ancho = std::max(ancho, fm.horizontalAdvance(l));
  return ancho;
}

class Revision {
 public:
  Revision(TForm& f, std::string_view ventana, std::string_view pagina, std::span<const ExcepcionSolape> exc)
      : forma_(f), ventana_(ventana), pagina_(pagina), excepciones_(exc) {}

  std::vector<FalloDisposicion> Hacer() {
    Pantalla();
    Recorrer(&forma_);
    return std::move(fallos_);
  }

 private:
  void Fallo(const TControl* c, std::string texto, std::string que, int necesita, int cabe, std::string otro = {}) {
    fallos_.push_back({std::string(ventana_), std::string(pagina_), Nombre(c), std::move(texto), std::move(que),
                       necesita, cabe, std::move(otro)});
  }

  bool Mostrado(const TControl* c) const {
    QWidget* w = c->Widget();
    return w && c->Visible() && w->isVisibleTo(forma_.Widget());
  }
  bool Visible(const TControl* c) const { return Mostrado(c) && !Recorte(c->Widget(), c->Widget()->rect()).isEmpty(); }

  // The window, frame and title bar included, on the screen's work area.
  void Pantalla() {
    const TRect a = AreaTrabajo(), m = forma_.MarcoEnPantalla();
    if (a.Width() <= 0 || !forma_.Widget()->isWindow()) return;
    if (m.Left < a.Left || m.Top < a.Top || m.Right > a.Right || m.Bottom > a.Bottom) {
      std::ostringstream o;
      o << m.Left << "," << m.Top << " " << m.Width() << "x" << m.Height() << " en " << a.Width() << "x" << a.Height();
      Fallo(&forma_, o.str(), "fuera de pantalla", m.Bottom, a.Bottom);
    }
  }

  // A control shown whose whole rectangle the user cannot bring into view:
  // cut by a parent that does not scroll. Pictures may be cut by their
  // frame; a container is judged by the controls in it, a transparent
  // label by its text.
  void Alcance(const TControl* c) {
    QWidget* w = c->Widget();
    if (w->width() <= 0 || w->height() <= 0 || dynamic_cast<const TImage*>(c) || dynamic_cast<const TShape*>(c)) return;
    if (auto* h = dynamic_cast<const TWinControl*>(c); h && !dynamic_cast<const TChart*>(c)) {
      for (int i = 0; i < h->ControlCount(); ++i)
        if (Mostrado(h->Controls(i))) return;
    }
    const QRect todo = Ocupa(c).translated(-w->pos());
    if (todo.isEmpty()) return;
    const QRect ve = Recorte(w, todo);
    if (ve == todo) return;
    const bool alto = ve.height() < todo.height();
    Fallo(c, c->Caption(), "fuera", alto ? todo.height() : todo.width(), std::max(alto ? ve.height() : ve.width(), 0));
  }

  // A rectangle of `w` (in w's coordinates) clipped by its parents up to the form.
  QRect Recorte(QWidget* w, const QRect& zona) const {
    QRect r = zona;
    QWidget* formaW = forma_.Widget();
    QPoint desde(0, 0);
    for (QWidget* p = w; p && p != formaW && p->parentWidget(); p = p->parentWidget()) {
      // What a scroll area holds is reached by scrolling: its view cuts
      // nothing. One that never scrolls cuts as its own rectangle does.
      if (auto* area = qobject_cast<QScrollArea*>(p->parentWidget()->parentWidget()); area && area->widget() == p) {
        if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) break;
        desde += p->pos();
        r = r.translated(desde).intersected(QRect(QPoint(0, 0), area->size())).translated(-desde);
        p = p->parentWidget();  // on from the area
        continue;
      }
      desde += p->pos();
      const QRect enPadre = r.translated(desde);
      r = enPadre.intersected(QRect(QPoint(0, 0), p->parentWidget()->size())).translated(-desde);
    }
    return r;
  }

  // The width of `zona` (in w's coordinates) that the user can see.
  int AnchoVisible(QWidget* w, const QRect& zona) const { return std::max(Recorte(w, zona).width(), 0); }

  void Texto(const TControl* c, const QString& texto, const QFontMetrics& fm, const QRect& zona, int extra = 0) {
    if (texto.trimmed().isEmpty()) return;
    const int necesita = AnchoLineas(fm, texto) + extra;
    const int cabe = AnchoVisible(c->Widget(), zona);
    if (necesita > cabe) Fallo(c, texto.toStdString(), "cortado", necesita, cabe);
  }

  void Alto(const TControl* c, const QString& texto, const QFontMetrics& fm, int alto) {
    if (texto.trimmed().isEmpty()) return;
    if (alto < fm.height()) Fallo(c, texto.toStdString(), "alto", fm.height(), alto);
  }

  void Etiqueta(const TLabel* l) {
    auto* q = static_cast<QLabel*>(l->Widget());
    const QString t = q->text();
    const QFontMetrics fm(q->font());
    const QRect zona = q->contentsRect();
    if (l->WordWrap()) {
      const QRect r = fm.boundingRect(QRect(0, 0, zona.width(), 100000), Qt::TextWordWrap, t);
      if (r.height() > zona.height() && !t.trimmed().isEmpty())
        Fallo(l, t.toStdString(), "alto", r.height(), zona.height());
      for (const QString& palabra : QString(t).simplified().split(' '))
        if (fm.horizontalAdvance(palabra) > zona.width()) {
          Fallo(l, t.toStdString(), "cortado", fm.horizontalAdvance(palabra), zona.width());
          break;
        }
      return;
    }
    Texto(l, t, fm, zona);
  }

  void Boton(const TControl* c) {
    auto* b = static_cast<QAbstractButton*>(c->Widget());
    const QString t = SinMnemonico(b->text());
    const QFontMetrics fm(b->font());
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    QRect zona;
    int icono = 0;
    if (!b->icon().isNull() && !t.isEmpty()) icono = b->iconSize().width() + 4;
    if (qobject_cast<QPushButton*>(b)) {
      zona = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    } else if (qobject_cast<QRadioButton*>(b)) {
      zona = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
    } else if (qobject_cast<QToolButton*>(b)) {
      // The label lies inside the button's frame.
      const int marco = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) + 1;
      zona = b->rect().adjusted(marco, marco, -marco, -marco);
    } else {
      zona = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b);
    }
    Texto(c, t, fm, zona, icono);
    Alto(c, t, fm, std::min(zona.height() + 2, b->height()));
  }

  void Grupo(const TControl* c) {
    auto* g = static_cast<QGroupBox*>(c->Widget());
    const QString t = SinMnemonico(g->title());
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect etiqueta = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const QFontMetrics fm(g->font());
    // The title keeps the indent it has on the left also on the right.
    const int sangria = std::max(etiqueta.left(), 0);
    Texto(c, t, fm, g->rect().adjusted(sangria, 0, -sangria, 0));
    // The radio items of a radio group.
    if (const auto* rg = dynamic_cast<const TRadioGroup*>(c)) {
      for (int i = 0; i < rg->Items->Count(); ++i) {
        QRadioButton* b = rg->Boton(i);
        if (!b->isVisibleTo(forma_.Widget())) continue;
        QStyleOptionButton ob;
        ob.initFrom(b);
        ob.text = b->text();
        const QRect zona = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &ob, b);
        const QString ti = SinMnemonico(b->text());
        const QFontMetrics fmi(b->font());
        const int necesita = fmi.horizontalAdvance(ti);
        const QRect enGrupo = zona.translated(b->pos()).intersected(g->rect().adjusted(0, 0, -2, -2));
        const int cabe = std::min(AnchoVisible(g, enGrupo), enGrupo.width());
        if (necesita > cabe) Fallo(c, ti.toStdString(), "cortado", necesita, cabe);
        const int alto = std::min(b->height(), std::max(enGrupo.height(), 0));
        if (alto < fmi.height()) Fallo(c, ti.toStdString(), "alto", fmi.height(), alto);
      }
    }
  }

  void Combo(const TComboBox* c) {
    auto* q = c->Combo();
    QStyleOptionComboBox o;
    o.initFrom(q);
    o.editable = q->isEditable();
    o.currentText = q->currentText();
    const QRect zona = q->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, q);
    // An edit part keeps a small margin of its own.
    Texto(c, q->currentText(), QFontMetrics(q->font()), zona, q->isEditable() ? 4 : 0);
  }

  void Rejilla(TStringGrid* g) {
    const QFontMetrics fm(g->Font->AQFont());
    for (int r = 0; r < g->RowCount(); ++r)
      for (int col = 0; col < g->ColCount(); ++col) {
        // Column headers and row names: the fixed rows and columns, or the
        // first row and column of a grid without them.
        if (r >= std::max(g->FixedRows(), 1) && col >= std::max(g->FixedCols(), 1)) break;
        const TRect celda = g->CellRect(col, r);
        if (celda.Width() <= 0 || celda.Height() <= 0) continue;
        const QString t = AQString(g->Cell(col, r));
        if (t.trimmed().isEmpty()) continue;
        // The grid writes a cell's text 2 pixels in from its left edge.
        const int necesita = AnchoLineas(fm, t) + 4;
        const int cabe = std::min(celda.Width(), AnchoVisible(g->Widget(), QRect(celda.Left, celda.Top, celda.Width(),
                                                                                 celda.Height())) ) ;
        if (necesita > cabe) Fallo(g, t.toStdString(), "cortado", necesita, cabe);
      }
  }

  // Titles of the chart (its own and its axes') under a control that lies
  // on it; `sobre` is in the chart's coordinates.
  void TitulosBajo(TChart* g, const TControl* boton, const QRect& sobre) {
    if (g->Es3D()) return;
    QChart* q = g->VistaQt();
    if (!q) return;
    // The kit writes the title and subtitle lines centred at the top.
    const QFontMetrics fm(g->Title->Font->AQFont());
    int y = 4;
    for (TChartTitle* t : {g->Title, g->SubTitle}) {
      if (!t->Visible()) continue;
      for (int i = 0; i < t->Text->Count(); ++i) {
        const QString l = AQString(t->Text->Get(i));
        const int w = fm.horizontalAdvance(l);
        const QRect caja((g->Width() - w) / 2, y, w, fm.height());
        y += fm.height();
        if (!l.trimmed().isEmpty() && caja.intersects(sobre))
          Fallo(g, l.toStdString(), "titulo bajo boton", caja.intersected(sobre).width(), 0, Nombre(boton));
      }
    }
    // Axis titles are Qt's own text items.
    std::set<QString> titulos;
    for (QAbstractAxis* a : q->axes())
      if (a->isVisible() && a->isTitleVisible() && !a->titleText().isEmpty()) titulos.insert(a->titleText());
    if (titulos.empty() || !q->scene()) return;
    for (QGraphicsItem* i : q->scene()->items()) {
      if (!i->isVisible()) continue;
      QString t;
      if (auto* ti = dynamic_cast<QGraphicsTextItem*>(i)) t = ti->toPlainText();
      if (auto* si = dynamic_cast<QGraphicsSimpleTextItem*>(i)) t = si->text();
      if (t.isEmpty() || !titulos.count(t)) continue;
      const QRect caja = i->sceneBoundingRect().toAlignedRect();
      if (caja.intersects(sobre))
        Fallo(g, t.toStdString(), "titulo bajo boton", caja.intersected(sobre).width(), 0, Nombre(boton));
    }
  }

  // Every bar stands inside the value axis as drawn, its end clear of the
  // axis' end.
  void Barras(TChart* g) {
    if (g->Es3D()) return;
    QChart* q = g->VistaQt();
    if (!q) return;
    for (int i = 0; i < g->SeriesCount(); ++i) {
      TChartSeries* s = g->Series(i);
      if (s->Tipo() != TTipoSerie::Barras || !s->Active() || s->Count() == 0) continue;
      const Qt::Alignment lado = s->VertAxis() == aRightAxis ? Qt::AlignRight : Qt::AlignLeft;
      double bajo = 0, alto = 0;
      bool hay = false;
      for (QAbstractAxis* a : q->axes(Qt::Vertical))
        if (auto* v = qobject_cast<QCategoryAxis*>(a); v && v->alignment() == lado) {
          bajo = v->min();
          alto = v->max();
          hay = true;
        }
      if (!hay) continue;
      const double margen = 0.005 * std::max(alto - bajo, 1e-9);
      for (int k = 0; k < s->Count(); ++k) {
        const double y = s->YValue(k);
        if ((y > 0 && y > alto - margen) || (y < 0 && y < bajo + margen)) {
          std::ostringstream o;
          o << s->Title() << " " << s->Labels(k) << " = " << y << " (eje " << bajo << " a " << alto << ")";
          Fallo(g, o.str(), "barra fuera del eje", static_cast<int>(y), static_cast<int>(alto));
        }
      }
    }
  }

  const ExcepcionSolape* Excepcion(const TControl* encima, const TControl* debajo) const {
    for (const ExcepcionSolape& e : excepciones_)
      if ((e.ventana.empty() || Encaja(e.ventana, ventana_)) && EsDe(e.encima, encima) && EsDe(e.debajo, debajo)) return &e;
    return nullptr;
  }

  // Whether `a` over `b` (either way round) is allowed; checks the
  // condition the exception puts on it.
  bool Permitido(const TControl* a, const TControl* b, const QRect& comun) {
    for (auto [encima, debajo] : {std::pair{a, b}, std::pair{b, a}}) {
      const ExcepcionSolape* e = Excepcion(encima, debajo);
      if (!e) continue;
      switch (e->permite) {
        case Permite::Todo:
          return true;
        case Permite::SinTapar: {
          auto* contenedor = dynamic_cast<const TWinControl*>(debajo);
          if (!contenedor) return false;
          const QRect zona = comun.translated(-contenedor->Widget()->pos());
          Tapados(encima, const_cast<TWinControl*>(contenedor), contenedor->Widget(), zona);
          return true;
        }
        case Permite::SinTitulos: {
          auto* g = dynamic_cast<const TChart*>(debajo);
          if (!g) return false;
          TitulosBajo(const_cast<TChart*>(g), encima, comun.translated(-g->Widget()->pos()));
          return true;
        }
      }
    }
    return false;
  }

  // What `encima` covers inside `w`: tabs, group titles and the controls
  // shown there (`zona` in `raiz`'s coordinates).
  void Tapados(const TControl* encima, TWinControl* w, QWidget* raiz, const QRect& zona) {
    auto tapa = [&](const TControl* c, const QRect& r, const std::string& texto) {
      if (r.intersects(zona)) {
        const QRect x = r.intersected(zona);
        Fallo(c, texto, "tapa", x.width(), x.height(), Nombre(encima));
      }
    };
    auto enRaiz = [&](QWidget* q, const QRect& r) { return QRect(q->mapTo(raiz, r.topLeft()), r.size()); };
    if (auto* pc = dynamic_cast<TPageControl*>(w)) {
      for (int i = 0; i < pc->PageCount(); ++i) {
        TTabSheet* p = pc->Pages(i);
        if (!p->TabVisible()) continue;
        const TRect t = pc->RectanguloPestana(p);
        tapa(pc, enRaiz(pc->Widget(), QRect(t.Left, t.Top, t.Width(), t.Height())), p->Caption());
      }
    }
    for (int i = 0; i < w->ControlCount(); ++i) {
      TControl* c = w->Controls(i);
      if (!Visible(c)) continue;
      if (auto* l = dynamic_cast<TLabel*>(c); l && l->Caption().empty()) continue;
      auto* h = dynamic_cast<TWinControl*>(c);
      const bool contenedor = h && h->ControlCount() > 0 && !dynamic_cast<TChart*>(c);
      if (!contenedor) {
        tapa(c, enRaiz(c->Widget(), c->Widget()->rect()), c->Caption());
        continue;
      }
      if (auto* g = dynamic_cast<TGroupBox*>(c); g && !g->Caption().empty())
        tapa(c, enRaiz(c->Widget(), QRect(0, 0, c->Width(), QFontMetrics(c->Widget()->font()).height())), c->Caption());
      if (auto* pn = dynamic_cast<TPanel*>(c); pn && !pn->Caption().empty())
        tapa(c, enRaiz(c->Widget(), c->Widget()->rect()), c->Caption());
      Tapados(encima, h, raiz, zona);
    }
  }

  // The part of a control that shows something: a transparent label shows
  // only its text.
  static QRect Ocupa(const TControl* c) {
    QRect g = c->Widget()->geometry();
    if (auto* l = dynamic_cast<const TLabel*>(c); l && l->Transparent() && !l->WordWrap()) {
      auto* q = static_cast<QLabel*>(c->Widget());
      const QFontMetrics fm(q->font());
      const QSize t(AnchoLineas(fm, q->text()), fm.height() * static_cast<int>(q->text().count('\n') + 1));
      g = QStyle::alignedRect(Qt::LeftToRight, q->alignment(), t, g).intersected(g);
    }
    return g;
  }

  void Solapes(TWinControl* padre) {
    std::vector<TControl*> v;
    for (int i = 0; i < padre->ControlCount(); ++i) {
      TControl* c = padre->Controls(i);
      if (dynamic_cast<TTabSheet*>(c) || !Visible(c)) continue;
      // An empty label shows nothing.
      if (auto* l = dynamic_cast<TLabel*>(c); l && l->Caption().empty()) continue;
      v.push_back(c);
    }
    for (std::size_t i = 0; i < v.size(); ++i)
      for (std::size_t j = i + 1; j < v.size(); ++j) {
        const QRect a = Ocupa(v[i]), b = Ocupa(v[j]);
        const QRect comun = a.intersected(b);
        if (comun.isEmpty()) continue;
        if (Permitido(v[i], v[j], comun)) continue;
        Fallo(v[j], v[j]->Caption(), "tapa", comun.width(), comun.height(), Nombre(v[i]));
      }
  }

  void Recorrer(TWinControl* w) {
    for (int i = 0; i < w->ControlCount(); ++i) {
      TControl* c = w->Controls(i);
      if (!Mostrado(c)) continue;
      if (!dynamic_cast<TTabSheet*>(c)) Alcance(c);
      if (!Visible(c)) continue;
      if (auto* l = dynamic_cast<TLabel*>(c)) {
        Etiqueta(l);
      } else if (dynamic_cast<TButton*>(c) || dynamic_cast<TSpeedButton*>(c) || dynamic_cast<TCheckBox*>(c) ||
                 dynamic_cast<TRadioButton*>(c)) {
        Boton(c);
      } else if (dynamic_cast<TGroupBox*>(c) || dynamic_cast<TRadioGroup*>(c)) {
        Grupo(c);
      } else if (auto* p = dynamic_cast<TPanel*>(c)) {
        const QFontMetrics fm(p->Widget()->font());
        Texto(p, AQString(p->Caption()), fm, p->Widget()->rect().adjusted(2, 2, -2, -2));
      } else if (auto* cb = dynamic_cast<TComboBox*>(c)) {
        Combo(cb);
      } else if (auto* g = dynamic_cast<TStringGrid*>(c)) {
        Rejilla(g);
      } else if (auto* ch = dynamic_cast<TChart*>(c)) {
        Barras(ch);
        // Buttons placed on the chart itself.
        for (int k = 0; k < ch->ControlCount(); ++k) {
          TControl* b = ch->Controls(k);
          if (Visible(b) && !dynamic_cast<TLabel*>(b)) TitulosBajo(ch, b, b->Widget()->geometry());
        }
      }
      if (auto* h = dynamic_cast<TWinControl*>(c)) Recorrer(h);
    }
    Solapes(w);
  }

  TForm& forma_;
  std::string_view ventana_, pagina_;
  std::span<const ExcepcionSolape> excepciones_;
  std::vector<FalloDisposicion> fallos_;
};

// The page controls directly inside `w` (not inside another page control).
void PageControls(TWinControl* w, std::vector<TPageControl*>& v) {
  for (int i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    if (!c->Visible()) continue;
    if (auto* pc = dynamic_cast<TPageControl*>(c)) {
      v.push_back(pc);
    } else if (auto* h = dynamic_cast<TWinControl*>(c)) {
      PageControls(h, v);
    }
  }
}

void Visitar(TWinControl* w, const std::string& camino, const std::function<bool(TTabSheet*)>& saltar,
             const std::function<void(const std::string&)>& revisar) {
  std::vector<TPageControl*> pcs;
  PageControls(w, pcs);
  bool alguna = false;
  for (TPageControl* pc : pcs) {
    if (!pc->Widget()->isVisibleTo(pc->Form()->Widget())) continue;
    TTabSheet* antes = pc->ActivePage();
    for (int i = 0; i < pc->PageCount(); ++i) {
      TTabSheet* p = pc->Pages(i);
      if (!p->TabVisible() || (saltar && saltar(p))) continue;
      if (pc->ActivePage() != p && !ElegirPagina(p)) continue;
      if (pc->ActivePage() != p) continue;
      alguna = true;
      Visitar(p, camino.empty() ? p->Caption() : camino + " / " + p->Caption(), saltar, revisar);
    }
    if (antes && pc->ActivePage() != antes && !(saltar && saltar(antes))) ElegirPagina(antes);
  }
  if (!alguna) revisar(camino);
}

}  // namespace

std::string FalloDisposicion::Texto() const {
  std::ostringstream o;
  o << ventana << " / " << (pagina.empty() ? "-" : pagina) << " / " << control << " / \"" << texto << "\" / " << que;
  if (que == "tapa") {
    o << " " << otro << " (" << necesita << "x" << cabe << " px)";
  } else if (que == "fuera") {
    o << " de alcance: se ven " << cabe << " de " << necesita << " px";
  } else if (que == "fuera de pantalla") {
    o << " (borde inferior " << necesita << ", pantalla hasta " << cabe << ")";
  } else if (que == "titulo bajo boton") {
    o << " " << otro;
  } else {
    o << ": necesita " << necesita << " px, cabe " << cabe << " px";
  }
  return o.str();
}

std::vector<FalloDisposicion> RevisarDisposicion(TForm& f, std::string_view ventana, std::string_view pagina,
                                                 std::span<const ExcepcionSolape> excepciones) {
  return Revision(f, ventana, pagina, excepciones).Hacer();
}

bool Encaja(std::string_view patron, std::string_view texto) {
  if (patron.empty()) return texto.empty();
  if (patron[0] == '*') {
    for (std::size_t i = 0; i <= texto.size(); ++i)
      if (Encaja(patron.substr(1), texto.substr(i))) return true;
    return false;
  }
  return !texto.empty() && patron[0] == texto[0] && Encaja(patron.substr(1), texto.substr(1));
}

void RecorrerPaginas(TForm& f, const std::function<bool(TTabSheet*)>& saltar,
                     const std::function<void(const std::string&)>& revisar) {
  Visitar(&f, "", saltar, revisar);
}

void InformeDisposicion::Anadir(std::vector<FalloDisposicion> fallos) {
  for (FalloDisposicion& n : fallos) {
    const bool visto = std::any_of(fallos_.begin(), fallos_.end(), [&](const FalloDisposicion& f) {
      return std::tie(f.ventana, f.control, f.texto, f.que, f.otro) == std::tie(n.ventana, n.control, n.texto, n.que, n.otro);
    });
    if (!visto) fallos_.push_back(std::move(n));
  }
}

void InformeDisposicion::Revisar(TForm& f, std::string_view ventana, std::span<const ExcepcionSolape> excepciones,
                                 const std::function<bool(TTabSheet*)>& saltar) {
  RecorrerPaginas(f, saltar, [&](const std::string& pagina) {
    Anadir(RevisarDisposicion(f, ventana, pagina, excepciones));
  });
}

std::string InformeDisposicion::Texto() const {
  std::string t;
  for (const FalloDisposicion& f : fallos_) t += "\n  " + f.Texto();
  return t;
}

}  // namespace ui::prueba
