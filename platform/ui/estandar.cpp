#include "platform/ui/estandar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <unordered_map>

#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"
#include "platform/ui/formulario.h"
#include "platform/ui/listas_mostradas.h"

namespace ui {

namespace {

QWidget* Sobre(TWinControl* parent) { return parent ? parent->Contenedor() : nullptr; }

Qt::Alignment AlineacionQt(TAlignment a) {
  switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

QString Normalizar(std::string_view t) {
  QString q = AQString(t);
  q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

}  // namespace

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  color_ = clWindow;
  auto* e = new QLineEdit(Sobre(parent));
  Iniciar(e, 121, 21);
  Guardar(QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString&) {
    if (!porCodigo_) Change();
  }));
}

QLineEdit* TEdit::Editor() const { return static_cast<QLineEdit*>(widget_); }

std::string TEdit::Text() const { return DeQString(Editor()->text()); }

void TEdit::SetText(std::string_view t) {
  QString q = AQString(t);
  if (Editor()->text() == q) return;
  porCodigo_ = true;
  Editor()->setText(q);
  porCodigo_ = false;
  Change();
}

void TEdit::Change() {
  if (OnChange) OnChange(this);
}

void TEdit::SetReadOnly(bool r) {
  readOnly_ = r;
  Editor()->setReadOnly(r);
}

void TEdit::SetMaxLength(int n) {
  maxLength_ = std::max(n, 0);
  Editor()->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TEdit::SetAlignment(TAlignment a) {
  alignment_ = a;
  Editor()->setAlignment(AlineacionQt(a) | Qt::AlignVCenter);
}

void TEdit::SelectAll() { Editor()->selectAll(); }

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  color_ = clWindow;
  auto* m = new QPlainTextEdit(Sobre(parent));
  m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  m->setTabChangesFocus(true);
  BarrasVisibles(m);
  Iniciar(m, 185, 89);
  SetScrollBars(ssNone);
  Guardar(QObject::connect(m, &QPlainTextEdit::textChanged, m, [this] {
    if (!porCodigo_ && OnChange) OnChange(this);
  }));
}

QPlainTextEdit* TMemo::Editor() const { return static_cast<QPlainTextEdit*>(widget_); }

std::string TMemo::Plano() const { return DeQString(Editor()->toPlainText()); }

void TMemo::PonerPlano(const std::string& t) {
  porCodigo_ = true;
  Editor()->setPlainText(AQString(t));
  porCodigo_ = false;
}

std::string TMemo::Text() const {
  std::string p = Plano(), r;
  for (char c : p) {
    if (c == '\n') {
      r += sLineBreak;
    } else {
      r += c;
    }
  }
  return r;
}

void TMemo::SetText(std::string_view t) {
  QString q = Normalizar(t);
  if (q == Editor()->toPlainText()) return;
  PonerPlano(DeQString(q));
  if (OnChange) OnChange(this);
}

void TMemo::SetWordWrap(bool w) {
  wordWrap_ = w;
  Editor()->setLineWrapMode(w ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle s) {
  scrollBars_ = s;
  bool v = s == ssVertical || s == ssBoth;
  bool h = s == ssHorizontal || s == ssBoth;
  Editor()->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  Editor()->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetReadOnly(bool r) {
  readOnly_ = r;
  Editor()->setReadOnly(r);
}

int TMemo::AnchoTexto() const {
  const QPlainTextEdit* m = Editor();
  int ancho = Width() - 2 * m->frameWidth();
  if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) ancho -= m->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  ancho -= static_cast<int>(2 * m->document()->documentMargin()) + 1;
  return std::max(ancho, 1);
}

std::vector<TMemo::Tramo> TMemo::Tramos() const {
  std::vector<Tramo> v;
  QString q = Editor()->toPlainText();
  if (q.isEmpty()) return v;
  int n = static_cast<int>(q.size());
  int ancho = AnchoTexto();
  QFont fuente = Editor()->font();
  int inicio = 0;
  while (inicio < n) {
    int fin = static_cast<int>(q.indexOf(QLatin1Char('\n'), inicio));
    if (fin < 0) fin = n;
    int largo = fin - inicio;
    if (!wordWrap_ || largo == 0) {
      v.push_back({inicio, largo, true});
    } else {
      QTextLayout capa(q.mid(inicio, largo), fuente);
      QTextOption op;
      op.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      capa.setTextOption(op);
      capa.beginLayout();
      std::vector<Tramo> lineas;
      for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
        l.setLineWidth(ancho);
        lineas.push_back({inicio + l.textStart(), l.textLength(), false});
      }
      capa.endLayout();
      if (lineas.empty()) lineas.push_back({inicio, largo, false});
      lineas.back().finParrafo = true;
      v.insert(v.end(), lineas.begin(), lineas.end());
    }
    inicio = fin + 1;  // a final line break starts no line of its own
  }
  return v;
}

std::vector<std::string> TMemo::Parrafos() const {
  std::vector<std::string> v;
  QString q = Editor()->toPlainText();
  if (q.isEmpty()) return v;
  if (q.endsWith(QLatin1Char('\n'))) q.chop(1);
  for (const QString& p : q.split(QLatin1Char('\n'))) v.push_back(DeQString(p));
  return v;
}

std::vector<std::string> TMemo::LineasMostradas() const {
  std::vector<std::string> v;
  QString q = Editor()->toPlainText();
  for (const Tramo& t : Tramos()) v.push_back(DeQString(q.mid(t.inicio, t.largo)));
  return v;
}

int TMemoLines::Count() const { return static_cast<int>(memo_->Tramos().size()); }

std::string TMemoLines::Get(int i) const {
  auto t = memo_->Tramos();
  if (i < 0 || i >= static_cast<int>(t.size())) throw EListError(i);
  return DeQString(memo_->Editor()->toPlainText().mid(t[static_cast<size_t>(i)].inicio, t[static_cast<size_t>(i)].largo));
}

void TMemoLines::Put(int i, std::string_view s) {
  auto t = memo_->Tramos();
  if (i < 0 || i >= static_cast<int>(t.size())) throw EListError(i);
  QString q = memo_->Editor()->toPlainText();
  q.replace(t[static_cast<size_t>(i)].inicio, t[static_cast<size_t>(i)].largo, Normalizar(s));
  memo_->SetText(DeQString(q));
}

void TMemoLines::Insert(int i, std::string_view s) {
  auto t = memo_->Tramos();
  if (i < 0 || i > static_cast<int>(t.size())) throw EListError(i);
  QString q = memo_->Editor()->toPlainText();
  QString n = Normalizar(s);
  if (i < static_cast<int>(t.size())) {
    q.insert(t[static_cast<size_t>(i)].inicio, n + QLatin1Char('\n'));
  } else if (q.isEmpty() || q.endsWith(QLatin1Char('\n'))) {
    q += n + QLatin1Char('\n');
  } else {
    q += QLatin1Char('\n') + n;
  }
  memo_->SetText(DeQString(q));
}

void TMemoLines::Delete(int i) {
  auto t = memo_->Tramos();
  if (i < 0 || i >= static_cast<int>(t.size())) throw EListError(i);
  const auto& tr = t[static_cast<size_t>(i)];
  QString q = memo_->Editor()->toPlainText();
  int largo = tr.largo;
  if (tr.finParrafo && tr.inicio + largo < q.size()) ++largo;  // its line break
  q.remove(tr.inicio, largo);
  memo_->SetText(DeQString(q));
}

void TMemoLines::Clear() { memo_->SetText(""); }

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TWinControl* parent, std::string name) : TControl(parent, std::move(name)) {
  auto* l = new QLabel(Sobre(parent));
  l->setTextFormat(Qt::PlainText);
  Iniciar(l, 65, 13);
  Alinear();
}

void TLabel::SetText(std::string_view t) {
  caption_ = std::string(t);
  static_cast<QLabel*>(widget_)->setText(AQString(caption_));
  Ajustar();
}

void TLabel::Alinear() {
  Qt::Alignment v = layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
  static_cast<QLabel*>(widget_)->setAlignment(AlineacionQt(alignment_) | v);
}

void TLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Alinear();
}

void TLabel::SetLayout(TTextLayout l) {
  layout_ = l;
  Alinear();
}

void TLabel::SetAutoSize(bool a) {
  autoSize_ = a;
  Ajustar();
}

void TLabel::SetWordWrap(bool w) {
  wordWrap_ = w;
  static_cast<QLabel*>(widget_)->setWordWrap(w);
  Ajustar();
}

void TLabel::SetTransparent(bool t) {
  transparent_ = t;
  widget_->setAutoFillBackground(!t);
}

void TLabel::AplicarColor() {
  TControl::AplicarColor();
  transparent_ = false;
}

void TLabel::AplicarFuente() {
  TControl::AplicarFuente();
  Ajustar();
}

void TLabel::Ajustar() {
  if (!autoSize_) return;
  QFontMetrics fm(widget_->font());
  QString t = AQString(caption_);
  QRect r;
  if (wordWrap_) {
    r = fm.boundingRect(QRect(0, 0, std::max(Width(), 1), 100000), Qt::TextWordWrap, t);
    widget_->resize(Width(), std::max(r.height(), fm.height()));
  } else {
    int ancho = 0;
    for (const QString& linea : t.split(QLatin1Char('\n'))) ancho = std::max(ancho, fm.horizontalAdvance(linea));
    int lineas = static_cast<int>(t.count(QLatin1Char('\n'))) + 1;
    widget_->resize(ancho, fm.height() * lineas);
  }
}

// ---------------------------------------------------------------- TButton

TButton::TButton(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto* b = new QPushButton(Sobre(parent));
  b->setAutoDefault(false);
  Iniciar(b, 75, 25);
  Guardar(QObject::connect(b, &QPushButton::clicked, b, [this] { Click(); }));
}

std::string TButton::Text() const { return DeQString(static_cast<QPushButton*>(widget_)->text()); }

void TButton::SetText(std::string_view t) { static_cast<QPushButton*>(widget_)->setText(AQString(t)); }

void TButton::SetDefault(bool d) {
  default_ = d;
  static_cast<QPushButton*>(widget_)->setDefault(d);
}

void TButton::Click() {
  if (TForm* f = Form(); f && f != static_cast<TControl*>(this)) f->SetModalResult(modalResult_);
  TControl::Click();
}

TBitBtn::TBitBtn(TWinControl* parent, std::string name) : TButton(parent, std::move(name)) {
  glyph_.OnChange = [this] {
    static_cast<QPushButton*>(widget_)->setIcon(glyph_.Empty() ? QIcon() : QIcon(QPixmap::fromImage(glyph_.Imagen())));
  };
}

void TBitBtn::SetKind(TBitBtnKind k) {
  kind_ = k;
  struct Tipo {
    TBitBtnKind k;
    const char* texto;
    TModalResult r;
  };
  static const Tipo tipos[] = {{bkOK, "Aceptar", mrOk},       {bkCancel, "Cancelar", mrCancel}, {bkHelp, "Ayuda", mrNone},
                               {bkYes, "Sí", mrYes},          {bkNo, "No", mrNo},               {bkClose, "Cerrar", mrNone},
                               {bkAbort, "Anular", mrAbort},  {bkRetry, "Reintentar", mrRetry}, {bkIgnore, "Omitir", mrIgnore},
                               {bkAll, "Todos", mrAll}};
  for (const auto& t : tipos) {
    if (t.k == k) {
      SetText(t.texto);
      modalResult_ = t.r;
    }
  }
}

void TBitBtn::Click() {
  if (kind_ == bkClose) {
    if (TForm* f = Form()) {
      f->Close();
      return;
    }
  }
  TButton::Click();
}

// ---------------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(TWinControl* parent, std::string name) : TControl(parent, std::move(name)) {
  auto* b = new QToolButton(Sobre(parent));
  b->setFocusPolicy(Qt::NoFocus);
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  Iniciar(b, 23, 22);
  Guardar(QObject::connect(b, &QToolButton::clicked, b, [this] { Pulsar(); }));
  glyph_.OnChange = [this] {
    auto* t = static_cast<QToolButton*>(widget_);
    t->setIcon(glyph_.Empty() ? QIcon() : QIcon(QPixmap::fromImage(glyph_.Imagen())));
    if (!glyph_.Empty()) t->setIconSize(QSize(glyph_.Width(), glyph_.Height()));
  };
}

std::string TSpeedButton::Text() const { return DeQString(static_cast<QToolButton*>(widget_)->text()); }

void TSpeedButton::SetText(std::string_view t) { static_cast<QToolButton*>(widget_)->setText(AQString(t)); }

void TSpeedButton::SetGroupIndex(int g) {
  groupIndex_ = g;
  if (g == 0) down_ = false;
  Pintar();
}

void TSpeedButton::SetFlat(bool f) {
  flat_ = f;
  static_cast<QToolButton*>(widget_)->setAutoRaise(f);
}

void TSpeedButton::Pintar() {
  auto* t = static_cast<QToolButton*>(widget_);
  QSignalBlocker b(t);
  t->setCheckable(groupIndex_ != 0);
  t->setChecked(down_);
}

void TSpeedButton::SetDown(bool d) {
  if (groupIndex_ == 0) d = false;
  if (d == down_) {
    Pintar();
    return;
  }
  if (!d && !allowAllUp_) {
    Pintar();
    return;
  }
  down_ = d;
  if (d && parent_) {
    for (int i = 0; i < parent_->ControlCount(); ++i) {
      auto* s = dynamic_cast<TSpeedButton*>(parent_->Controls(i));
      if (s && s != this && s->groupIndex_ == groupIndex_ && s->down_) {
        s->down_ = false;
        s->Pintar();
      }
    }
  }
  Pintar();
}

void TSpeedButton::Pulsar() {
  if (!enabled_) return;
  if (groupIndex_ != 0) {
    if (!down_) {
      SetDown(true);
    } else if (allowAllUp_) {
      SetDown(false);
    }
  }
  Pintar();
  Click();
}

// ---------------------------------------------------------------- TCheckBox

TCheckBox::TCheckBox(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto* c = new QCheckBox(Sobre(parent));
  Iniciar(c, 97, 17);
  Guardar(QObject::connect(c, &QCheckBox::clicked, c, [this](bool marcado) { SetChecked(marcado); }));
}

std::string TCheckBox::Text() const { return DeQString(static_cast<QCheckBox*>(widget_)->text()); }

void TCheckBox::SetText(std::string_view t) { static_cast<QCheckBox*>(widget_)->setText(AQString(t)); }

void TCheckBox::SetChecked(bool c) {
  auto* q = static_cast<QCheckBox*>(widget_);
  if (c == checked_) {
    QSignalBlocker b(q);
    q->setChecked(c);
    return;
  }
  checked_ = c;
  {
    QSignalBlocker b(q);
    q->setChecked(c);
  }
  Click();
}

// ---------------------------------------------------------------- TRadioButton

TRadioButton::TRadioButton(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto* r = new QRadioButton(Sobre(parent));
  r->setAutoExclusive(false);
  Iniciar(r, 113, 17);
  Guardar(QObject::connect(r, &QRadioButton::clicked, r, [this](bool) {
    if (checked_) {
      Mostrar();
    } else {
      SetChecked(true);
    }
  }));
}

std::string TRadioButton::Text() const { return DeQString(static_cast<QRadioButton*>(widget_)->text()); }

void TRadioButton::SetText(std::string_view t) { static_cast<QRadioButton*>(widget_)->setText(AQString(t)); }

void TRadioButton::Mostrar() {
  auto* q = static_cast<QRadioButton*>(widget_);
  QSignalBlocker b(q);
  q->setChecked(checked_);
}

void TRadioButton::SetChecked(bool c) {
  if (c == checked_) {
    Mostrar();
    return;
  }
  checked_ = c;
  Mostrar();
  if (!c) return;
  if (parent_) {
    for (int i = 0; i < parent_->ControlCount(); ++i) {
      auto* r = dynamic_cast<TRadioButton*>(parent_->Controls(i));
      if (r && r != this && r->checked_) {
        r->checked_ = false;
        r->Mostrar();
      }
    }
  }
  Click();
}

// ---------------------------------------------------------------- TRadioGroup

TRadioGroup::TRadioGroup(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto* g = new QGroupBox(Sobre(parent));
  Iniciar(g, 185, 105);
  items_.OnChange = [this] { Reconstruir(); };
}

TRadioGroup::~TRadioGroup() { items_.OnChange = nullptr; }

std::string TRadioGroup::Text() const { return DeQString(static_cast<QGroupBox*>(widget_)->title()); }

void TRadioGroup::SetText(std::string_view t) { static_cast<QGroupBox*>(widget_)->setTitle(AQString(t)); }

QRadioButton* TRadioGroup::Boton(int i) const {
  if (i < 0 || i >= static_cast<int>(botones_.size())) throw EListError(i);
  return botones_[static_cast<size_t>(i)];
}

QWidget* TRadioGroup::WidgetFoco() const {
  if (itemIndex_ >= 0 && itemIndex_ < static_cast<int>(botones_.size())) return botones_[static_cast<size_t>(itemIndex_)];
  return botones_.empty() ? widget_ : botones_.front();
}

void TRadioGroup::Reconstruir() {
  for (QRadioButton* b : botones_) {
    b->disconnect();
    delete b;
  }
  botones_.clear();
  int n = items_.Count();
  for (int i = 0; i < n; ++i) {
    auto* b = new QRadioButton(AQString(items_[i]), widget_);
    b->setAutoExclusive(false);
    b->setFont(widget_->font());
    // The circle stays white with a dark dot whatever the group's colour
    // (its caption follows the group's font colour).
    QPalette circulo = b->palette();
    circulo.setColor(QPalette::Base, Qt::white);
    circulo.setColor(QPalette::Text, Qt::black);
    b->setPalette(circulo);
    QObject::connect(b, &QRadioButton::clicked, b, [this, i](bool) {
      if (i == itemIndex_) {
        Marcar();
      } else {
        SetItemIndex(i);
      }
    });
    b->setVisible(true);
    botones_.push_back(b);
  }
  if (itemIndex_ >= n) itemIndex_ = n - 1;
  Colocar();
  Marcar();
}

void TRadioGroup::Marcar() {
  for (size_t i = 0; i < botones_.size(); ++i) {
    QSignalBlocker b(botones_[i]);
    botones_[i]->setChecked(static_cast<int>(i) == itemIndex_);
  }
}

void TRadioGroup::Colocar() {
  int n = static_cast<int>(botones_.size());
  if (n == 0) return;
  int columnas = std::max(columns_, 1);
  int porColumna = (n + columnas - 1) / columnas;
  int anchoBoton = (Width() - 10) / columnas;
  // The items start below the frame's top line and the title on it, where
  // the style puts the group's contents.
  auto* g = static_cast<QGroupBox*>(widget_);
  QStyleOptionGroupBox o;
  o.initFrom(g);
  o.text = g->title();
  o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const int contenido = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxContents, g).top();
  int alto = std::max(QFontMetrics(widget_->font()).height(), contenido - 1);
  int resto = Height() - alto - 5;
  int altoBoton = resto / std::max(porColumna, 1);
  int margenArriba = alto + 1 + (resto % std::max(porColumna, 1)) / 2;
  for (int i = 0; i < n; ++i) {
    botones_[static_cast<size_t>(i)]->setGeometry((i / porColumna) * anchoBoton + 8, (i % porColumna) * altoBoton + margenArriba,
                                                  std::max(anchoBoton - 8, 1), std::max(altoBoton, 1));
  }
}

void TRadioGroup::Redimensionado() {
  Colocar();
  TWinControl::Redimensionado();
}

void TRadioGroup::SetColumns(int c) {
  columns_ = std::clamp(c, 1, 16);
  Colocar();
}

void TRadioGroup::SetItemIndex(int i) {
  int n = items_.Count();
  if (i < -1) i = -1;
  if (i >= n) i = n - 1;
  if (i == itemIndex_) {
    Marcar();
    return;
  }
  itemIndex_ = i;
  Marcar();
  if (i >= 0) Click();
}

// ---------------------------------------------------------------- TComboBox

namespace {

// The display texts of the lists that have them (listas_mostradas.h).
struct TraduccionLista {
  Traduccion mostrar, guardar;
};
std::unordered_map<const TComboBox*, TraduccionLista>& Traducciones() {
  static std::unordered_map<const TComboBox*, TraduccionLista> t;
  return t;
}

std::string EnPantalla(const TComboBox* c, std::string_view guardado) {
  const auto it = Traducciones().find(c);
  return it != Traducciones().end() ? it->second.mostrar(guardado) : std::string(guardado);
}

std::string Guardado(const TComboBox* c, std::string_view tecleado) {
  const auto it = Traducciones().find(c);
  return it != Traducciones().end() ? it->second.guardar(tecleado) : std::string(tecleado);
}

// The name of a list in a box about a text typed into it.
NombreDeLista& NombreLista() {
  static NombreDeLista n = [](const TComboBox&) { return std::string(); };
  return n;
}

// Past this many items a box about a typed text counts them instead of
// listing them.
constexpr int kOpcionesNombradas = 40;

}  // namespace

NombreDeLista InstalarNombreDeLista(NombreDeLista nombre) {
  NombreDeLista anterior = std::move(NombreLista());
  NombreLista() = nombre ? std::move(nombre) : [](const TComboBox&) { return std::string(); };
  return anterior;
}

void MostrarTraducido(TComboBox* c, Traduccion mostrar, Traduccion guardar) {
  Traducciones()[c] = {std::move(mostrar), std::move(guardar)};
  c->Items->Assign(c->Items->Vector());  // drawn again with the display texts
}

std::string TextoEnPantalla(const TComboBox* c) {
  QComboBox* q = c->Combo();
  if (c->Style() == csDropDown && q->lineEdit()) return DeQString(q->lineEdit()->text());
  return DeQString(q->currentText());
}

TComboBox::TComboBox(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  color_ = clWindow;
  auto* c = new QComboBox(Sobre(parent));
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);
  c->setMaxVisibleItems(dropDownCount_);
  Iniciar(c, 145, 21);
  items_.OnChange = [this] { Reconstruir(); };
  SetStyle(csDropDown);
  Guardar(QObject::connect(c, qOverload<int>(&QComboBox::activated), c, [this](int i) { ElegirPorUsuario(i); }));
}

TComboBox::~TComboBox() {
  items_.OnChange = nullptr;
  Traducciones().erase(this);
}

QComboBox* TComboBox::Combo() const { return static_cast<QComboBox*>(widget_); }

QWidget* TComboBox::WidgetFoco() const { return widget_; }

void TComboBox::SetStyle(TComboBoxStyle s) {
  style_ = s;
  QComboBox* c = Combo();
  {
    QSignalBlocker b(c);
    c->setEditable(s == csDropDown);
    if (s == csDropDown && c->lineEdit() != editorConectado_) {
      editorConectado_ = c->lineEdit();
      c->setCompleter(nullptr);
      c->setInsertPolicy(QComboBox::NoInsert);
      Vigilar(c->lineEdit());
      // What is typed is settled when the list is left or Enter is pressed.
      Guardar(QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [this](const QString& t) {
        texto_ = Guardado(this, DeQString(t));
        tecleado_ = true;
        // The item selected is the one typed, or, while no item is, the one taken.
        itemIndex_ = Toma(texto_) ? items_.IndexOfExacto(texto_) : items_.IndexOfExacto(tomado_);
      }));
      Guardar(QObject::connect(c->lineEdit(), &QLineEdit::returnPressed, c, [this] { Asentar(); }));
    }
  }
  Mostrar();
}

void TComboBox::SetDropDownCount(int n) {
  dropDownCount_ = std::max(n, 1);
  Combo()->setMaxVisibleItems(dropDownCount_);
}

void TComboBox::Reconstruir() {
  QComboBox* c = Combo();
  {
    QSignalBlocker b(c);
    c->clear();
    for (int i = 0, n = items_.Count(); i < n; ++i) c->addItem(AQString(EnPantalla(this, items_[i])));
  }
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  Mostrar();
}

void TComboBox::Mostrar() {
  QComboBox* c = Combo();
  QSignalBlocker b(c);
  porCodigo_ = true;
  c->setCurrentIndex(itemIndex_);
  if (style_ == csDropDown && c->lineEdit()) {
    QSignalBlocker be(c->lineEdit());
    c->lineEdit()->setText(AQString(EnPantalla(this, texto_)));
    // A text longer than the box shows its start, not its end.
    c->lineEdit()->setCursorPosition(0);
  }
  porCodigo_ = false;
}

std::string TComboBox::Text() const {
  if (style_ == csDropDown) return tecleado_ && !Toma(texto_) ? tomado_ : texto_;
  return itemIndex_ >= 0 ? items_[itemIndex_] : std::string();
}

bool TComboBox::Toma(std::string_view t) const { return items_.IndexOfExacto(t) >= 0 || (tambien_ && tambien_(t)); }

void TComboBox::SetItemIndex(int i) {
  if (i < -1 || i >= items_.Count()) i = -1;
  itemIndex_ = i;
  texto_ = tomado_ = i >= 0 ? items_[i] : std::string();
  tecleado_ = false;
  Mostrar();
}

void TComboBox::SetText(std::string_view t) {
  tecleado_ = false;
  if (style_ == csDropDown) {
    texto_ = tomado_ = std::string(t);
    itemIndex_ = items_.IndexOfExacto(t);
  } else {
    int i = items_.IndexOfExacto(t);
    if (i < 0) i = items_.IndexOf(t);
    itemIndex_ = i;
    texto_ = i >= 0 ? items_[i] : std::string();
  }
  Mostrar();
}

void TComboBox::AlSalir() { Asentar(); }

void TComboBox::Asentar() {
  if (style_ != csDropDown || !tecleado_) return;
  tecleado_ = false;
  if (texto_ == tomado_) return;
  const int i = items_.IndexOfExacto(texto_);
  if (i >= 0) {
    ElegirPorUsuario(i);
    return;
  }
  if (tambien_ && tambien_(texto_)) {
    tomado_ = texto_;
    if (OnChange) OnChange(this);
    return;
  }
  // One box naming the list, its items and the text kept; the text taken
  // shows again and nothing runs.
  const std::string tecleado = EnPantalla(this, texto_);
  texto_ = tomado_;
  itemIndex_ = items_.IndexOfExacto(tomado_);
  Mostrar();
  std::string nombre = NombreLista()(*this);
  if (nombre.empty()) nombre = "La lista";
  std::string opciones;
  if (items_.Count() <= kOpcionesNombradas) {
    for (int k = 0; k < items_.Count(); ++k) opciones += (k == 0 ? "«" : ", «") + EnPantalla(this, items_[k]) + "»";
  } else {
    opciones = std::to_string(items_.Count()) + " de la lista";
  }
  const std::string mantenido =
      tomado_.empty() ? "; la lista queda sin elegir." : "; se mantiene «" + EnPantalla(this, tomado_) + "».";
  rtl::host().Mensaje("«" + nombre + "»: «" + tecleado + "» no es ninguna de las opciones (" + opciones + ")" +
                          mantenido,
                      "Valor incorrecto", rtl::Botones::Ok);
}

void TComboBox::ElegirPorUsuario(int i) {
  if (i < 0 || i >= items_.Count()) return;
  itemIndex_ = i;
  texto_ = tomado_ = items_[i];
  tecleado_ = false;
  Mostrar();
  Click();
  if (OnSelect) {
    OnSelect(this);
  } else if (OnChange) {
    OnChange(this);
  }
}

// ---------------------------------------------------------------- TPanel

class PanelWidget : public QWidget {
 public:
  PanelWidget(TPanel* p, QWidget* padre) : QWidget(padre), p_(p) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.fillRect(rect(), AQColor(p_->Color()));
    if (p_->bevelOuter_ != bvNone) {
      QColor claro(255, 255, 255), oscuro(160, 160, 160);
      if (p_->bevelOuter_ == bvLowered) std::swap(claro, oscuro);
      g.setPen(claro);
      g.drawLine(0, 0, width() - 1, 0);
      g.drawLine(0, 0, 0, height() - 1);
      g.setPen(oscuro);
      g.drawLine(0, height() - 1, width() - 1, height() - 1);
      g.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
    if (!p_->caption_.empty()) {
      g.setFont(font());
      g.setPen(AQColor(p_->Font->Color()));
      g.drawText(rect().adjusted(2, 2, -2, -2), AlineacionQt(p_->alignment_) | Qt::AlignVCenter, AQString(p_->caption_));
    }
  }

 private:
  TPanel* p_;
};

TPanel::TPanel(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  Iniciar(new PanelWidget(this, Sobre(parent)), 185, 41);
  SetTabStop(false);
}

void TPanel::SetText(std::string_view t) {
  const bool antes = SoloSusHijos();
  caption_ = std::string(t);
  widget_->update();
  if (SoloSusHijos() != antes) AvisarSuperficie();
}

void TPanel::SetBevelOuter(TBevelCut b) {
  const bool antes = SoloSusHijos();
  bevelOuter_ = b;
  widget_->update();
  if (SoloSusHijos() != antes) AvisarSuperficie();
}

void TPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  widget_->update();
}

// ---------------------------------------------------------------- TScrollBox

TScrollBox::TScrollBox(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto* area = new QScrollArea(Sobre(parent));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  contenido_ = new QWidget;
  area->setWidget(contenido_);
  BarrasVisibles(area);
  Iniciar(area, 185, 41);
  Vigilar(contenido_);
  SetTabStop(false);
}

void TScrollBox::SetTamanoMinimo(int ancho, int alto) { contenido_->setMinimumSize(ancho, alto); }

bool TScrollBox::Evento(QObject* o, QEvent* e) {
  // Aligned children follow the contents, which the area sizes.
  if (o == contenido_ && e->type() == QEvent::Resize) Realinear();
  return TWinControl::Evento(o, e);
}

// ---------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  Iniciar(new QGroupBox(Sobre(parent)), 185, 105);
  SetTabStop(false);
}

std::string TGroupBox::Text() const { return DeQString(static_cast<QGroupBox*>(widget_)->title()); }

void TGroupBox::SetText(std::string_view t) { static_cast<QGroupBox*>(widget_)->setTitle(AQString(t)); }

void TGroupBox::SetCaptionAbreviando(const std::string& fijo, const std::string& nombre) {
  auto* q = static_cast<QGroupBox*>(widget_);
  const QString completo = AQString(fijo + nombre);
  QStyleOptionGroupBox o;
  o.initFrom(q);
  o.text = completo;
  o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect etiqueta = q->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, q);
  // The title keeps its left indent also on the right.
  const int cabe = q->width() - 2 * std::max(etiqueta.left(), 0);
  const QFontMetrics fm(q->font());
  if (fm.horizontalAdvance(completo) <= cabe) {
    SetCaption(fijo + nombre);
    SetHint("");
    SetShowHint(false);
    return;
  }
  const QString fijoQ = AQString(fijo);
  const QString corto = fm.elidedText(AQString(nombre), Qt::ElideRight, cabe - fm.horizontalAdvance(fijoQ));
  SetCaption(DeQString(fijoQ + corto));
  SetHint(fijo + nombre);
  SetShowHint(true);
}

// ---------------------------------------------------------------- TShape

class ShapeWidget : public QWidget {
 public:
  ShapeWidget(TShape* s, QWidget* padre) : QWidget(padre), s_(s) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing, true);
    const TPen& pen = s_->pen_;
    const TBrush& brush = s_->brush_;
    if (pen.Style() == psClear) {
      g.setPen(Qt::NoPen);
    } else {
      QPen q(AQColor(pen.Color()));
      q.setWidth(pen.Width());
      g.setPen(q);
    }
    g.setBrush(brush.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(AQColor(brush.Color())));
    int w = pen.Width();
    QRect r = rect().adjusted(w / 2, w / 2, -(w + 1) / 2, -(w + 1) / 2);
    TShapeType t = s_->shape_;
    if (t == stSquare || t == stRoundSquare || t == stCircle) {
      int lado = std::min(r.width(), r.height());
      r = QRect(r.left() + (r.width() - lado) / 2, r.top() + (r.height() - lado) / 2, lado, lado);
    }
    switch (t) {
      case stEllipse:
      case stCircle: g.drawEllipse(r); break;
      case stRoundRect:
      case stRoundSquare: g.drawRoundedRect(r, 8, 8); break;
      default: g.drawRect(r); break;
    }
  }

 private:
  TShape* s_;
};

TShape::TShape(TWinControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Iniciar(new ShapeWidget(this, Sobre(parent)), 65, 65);
}

void TShape::SetShape(TShapeType s) {
  shape_ = s;
  Invalidate();
}

// ---------------------------------------------------------------- TToolBar

TToolBar::TToolBar(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  Iniciar(new QWidget(Sobre(parent)), 150, 29);
  SetTabStop(false);
}

void TToolBar::Realinear() {
  int x = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    QWidget* w = c->Widget();
    if (w->x() != x || w->y() != 0) w->move(x, 0);
    x += w->width();
  }
}

// ---------------------------------------------------------------- TImage

namespace {

void DibujarImagen(QPainter& g, const TImage& im, const QImage& img, QSize tam) {
  if (img.isNull()) return;
  QRect destino(QPoint(0, 0), img.size());
  if (im.Stretch()) {
    QSize s = img.size();
    if (im.Proportional()) {
      s.scale(tam, Qt::KeepAspectRatio);
    } else {
      s = tam;
    }
    destino = QRect(QPoint(0, 0), s);
  } else if (im.Proportional() && (img.width() > tam.width() || img.height() > tam.height())) {
    QSize s = img.size();
    s.scale(tam, Qt::KeepAspectRatio);
    destino = QRect(QPoint(0, 0), s);
  }
  if (im.Center()) destino.moveCenter(QRect(QPoint(0, 0), tam).center());
  g.setRenderHint(QPainter::SmoothPixmapTransform, true);
  g.drawImage(destino, img);
}

}  // namespace

class ImageWidget : public QWidget {
 public:
  ImageWidget(TImage* i, QWidget* padre) : QWidget(padre), i_(i) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    DibujarImagen(g, *i_, i_->picture_.Imagen(), size());
  }

 private:
  TImage* i_;
};

TImage::TImage(TWinControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Iniciar(new ImageWidget(this, Sobre(parent)), 105, 105);
  picture_.OnChange = [this] { Invalidate(); };
}

TCanvas* TImage::Canvas() {
  if (picture_.Empty()) picture_.SetSize(std::max(Width(), 1), std::max(Height(), 1));
  return picture_.Canvas();
}

void TImage::SetStretch(bool s) {
  stretch_ = s;
  Invalidate();
}

void TImage::SetProportional(bool p) {
  proportional_ = p;
  Invalidate();
}

void TImage::SetCenter(bool c) {
  center_ = c;
  Invalidate();
}

QImage TImage::Vista() const {
  QImage v(std::max(Width(), 1), std::max(Height(), 1), QImage::Format_ARGB32);
  v.fill(Qt::transparent);
  QPainter g(&v);
  DibujarImagen(g, *this, picture_.Imagen(), v.size());
  return v;
}

// ---------------------------------------------------------------- TCGauge

class GaugeWidget : public QWidget {
 public:
  GaugeWidget(TCGauge* g, QWidget* padre) : QWidget(padre), g_(g) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, AQColor(g_->backColor_));
    int pct = g_->PercentDone();
    QRect lleno = r;
    if (g_->kind_ == gkVerticalBar) {
      int alto = r.height() * pct / 100;
      lleno = QRect(r.left(), r.bottom() - alto + 1, r.width(), alto);
    } else if (g_->kind_ != gkText) {
      lleno.setWidth(r.width() * pct / 100);
    } else {
      lleno = QRect();
    }
    if (!lleno.isEmpty()) p.fillRect(lleno, AQColor(g_->foreColor_));
    p.setPen(QColor(0, 0, 0));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (g_->showText_) {
      // The text in the back colour's contrast over the empty part and in the
      // fore colour's over the filled part, so it reads whole at any progress.
      p.setFont(font());
      const QString t = AQString(g_->Texto());
      const auto contraste = [](QColor c) { return qGray(c.rgb()) < 128 ? QColor(255, 255, 255) : QColor(0, 0, 0); };
      const QRegion vacio = QRegion(r).subtracted(lleno);
      for (auto [zona, fondo] :
           {std::pair{vacio, AQColor(g_->backColor_)}, std::pair{QRegion(lleno), AQColor(g_->foreColor_)}}) {
        if (zona.isEmpty()) continue;
        p.setClipRegion(zona);
        p.setPen(contraste(fondo));
        p.drawText(r, Qt::AlignCenter, t);
      }
      p.setClipping(false);
    }
  }

 private:
  TCGauge* g_;
};

TCGauge::TCGauge(TWinControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Iniciar(new GaugeWidget(this, Sobre(parent)), 100, 100);
}

void TCGauge::SetProgress(int p) {
  p = std::clamp(p, min_, std::max(min_, max_));
  if (p == progress_) return;
  progress_ = p;
  if (widget_->isVisible()) widget_->repaint();
}

void TCGauge::SetMinValue(int v) {
  min_ = v;
  if (max_ < min_) max_ = min_;
  progress_ = std::clamp(progress_, min_, max_);
  Invalidate();
}

void TCGauge::SetMaxValue(int v) {
  max_ = v;
  if (min_ > max_) min_ = max_;
  progress_ = std::clamp(progress_, min_, max_);
  Invalidate();
}

int TCGauge::PercentDone() const {
  long long rango = static_cast<long long>(max_) - min_;
  if (rango <= 0) return 0;
  return static_cast<int>((static_cast<long long>(progress_) - min_) * 100 / rango);
}

void TCGauge::SetForeColor(TColor c) {
  foreColor_ = c;
  Invalidate();
}

void TCGauge::SetBackColor(TColor c) {
  backColor_ = c;
  Invalidate();
}

void TCGauge::SetShowText(bool s) {
  showText_ = s;
  Invalidate();
}

void TCGauge::SetKind(TGaugeKind k) {
  kind_ = k;
  Invalidate();
}

std::string TCGauge::Texto() const { return rtl::FormatDecimals(PercentDone(), 0) + "%"; }

// ---------------------------------------------------------------- TDateTimePicker

TDateTimePicker::TDateTimePicker(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  color_ = clWindow;
  auto* d = new QDateEdit(Sobre(parent));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  d->setMinimumDate(QDate(1, 1, 1));
  Iniciar(d, 186, 21);
  SetDate(rtl::Hoy());
  Guardar(QObject::connect(d, &QDateEdit::dateChanged, d, [this](const QDate&) {
    if (!porCodigo_ && OnChange) OnChange(this);
  }));
}

rtl::Fecha TDateTimePicker::Date() const {
  QDate q = static_cast<QDateEdit*>(widget_)->date();
  return rtl::Fecha{q.day(), q.month(), q.year()};
}

void TDateTimePicker::SetDate(const rtl::Fecha& f) {
  if (!rtl::FechaValida(f)) return;
  porCodigo_ = true;
  static_cast<QDateEdit*>(widget_)->setDate(QDate(f.anio, f.mes, f.dia));
  porCodigo_ = false;
}

std::string TDateTimePicker::Text() const { return rtl::FormatFecha(Date()); }

void TDateTimePicker::SetText(std::string_view t) {
  if (auto f = rtl::ParseFecha(t)) SetDate(*f);
}

void TDateTimePicker::ElegirPorUsuario(const rtl::Fecha& f) {
  if (!rtl::FechaValida(f)) return;
  SetDate(f);
  if (OnChange) OnChange(this);
}

}  // namespace ui
