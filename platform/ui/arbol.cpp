#include "platform/ui/arbol.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QListWidget>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

#include "platform/ui/strings.h"

namespace ui {

// ---------------------------------------------------------------- TTreeNode

std::string TTreeNode::Text() const { return DeQString(item_->text(0)); }

void TTreeNode::SetText(std::string_view t) {
  item_->setText(0, AQString(t));
  if (tree_->textosEnteros_) item_->setToolTip(0, item_->text(0));
}

TTreeNode* TTreeNode::Parent() const { return item_->parent() ? tree_->nodos_.DeItem(item_->parent()) : nullptr; }

int TTreeNode::Count() const { return item_->childCount(); }

TTreeNode* TTreeNode::Item(int i) const {
  if (i < 0 || i >= Count()) throw EListError(i);
  return tree_->nodos_.DeItem(item_->child(i));
}

TTreeNode* TTreeNode::GetNextSibling() const {
  QTreeWidgetItem* p = item_->parent();
  int i = Index() + 1;
  if (p) return i < p->childCount() ? tree_->nodos_.DeItem(p->child(i)) : nullptr;
  QTreeWidget* t = tree_->Arbol();
  return i < t->topLevelItemCount() ? tree_->nodos_.DeItem(t->topLevelItem(i)) : nullptr;
}

TTreeNode* TTreeNode::GetNext() const {
  int a = AbsoluteIndex();
  return a + 1 < tree_->nodos_.Count() ? tree_->nodos_.Item(a + 1) : nullptr;
}

int TTreeNode::Level() const {
  int n = 0;
  for (QTreeWidgetItem* p = item_->parent(); p; p = p->parent()) ++n;
  return n;
}

int TTreeNode::Index() const {
  QTreeWidgetItem* p = item_->parent();
  return p ? p->indexOfChild(item_) : tree_->Arbol()->indexOfTopLevelItem(item_);
}

int TTreeNode::AbsoluteIndex() const {
  const auto& o = tree_->nodos_.Orden();
  auto it = std::find(o.begin(), o.end(), this);
  return it == o.end() ? -1 : static_cast<int>(it - o.begin());
}

bool TTreeNode::Expanded() const { return item_->isExpanded(); }

void TTreeNode::Expand(bool recursivo) {
  item_->setExpanded(true);
  if (recursivo)
    for (int i = 0; i < Count(); ++i) Item(i)->Expand(true);
}

void TTreeNode::Collapse(bool recursivo) {
  item_->setExpanded(false);
  if (recursivo)
    for (int i = 0; i < Count(); ++i) Item(i)->Collapse(true);
}

bool TTreeNode::Selected() const { return tree_->Selected() == this; }

void TTreeNode::SetSelected(bool s) {
  if (s) {
    tree_->SetSelected(this);
  } else if (Selected()) {
    tree_->SetSelected(nullptr);
  }
}

void TTreeNode::Delete() { tree_->nodos_.Delete(this); }

// ---------------------------------------------------------------- TTreeNodes

TTreeNodes::~TTreeNodes() = default;

const std::vector<TTreeNode*>& TTreeNodes::Orden() const {
  if (ordenValido_) return orden_;
  orden_.clear();
  QTreeWidget* t = tree_->Arbol();
  std::function<void(QTreeWidgetItem*)> recorrer = [&](QTreeWidgetItem* i) {
    orden_.push_back(DeItem(i));
    for (int k = 0; k < i->childCount(); ++k) recorrer(i->child(k));
  };
  for (int k = 0; k < t->topLevelItemCount(); ++k) recorrer(t->topLevelItem(k));
  ordenValido_ = true;
  return orden_;
}

int TTreeNodes::Count() const { return static_cast<int>(nodos_.size()); }

TTreeNode* TTreeNodes::Item(int absoluto) const {
  const auto& o = Orden();
  if (absoluto < 0 || absoluto >= static_cast<int>(o.size())) throw EListError(absoluto);
  return o[static_cast<size_t>(absoluto)];
}

TTreeNode* TTreeNodes::GetFirstNode() const { return Count() > 0 ? Item(0) : nullptr; }

TTreeNode* TTreeNodes::DeItem(QTreeWidgetItem* i) const {
  auto it = nodos_.find(i);
  return it == nodos_.end() ? nullptr : it->second.get();
}

TTreeNode* TTreeNodes::Nuevo(QTreeWidgetItem* i) {
  if (tree_->textosEnteros_) i->setToolTip(0, i->text(0));
  auto n = std::unique_ptr<TTreeNode>(new TTreeNode(tree_, i));
  TTreeNode* r = n.get();
  nodos_[i] = std::move(n);
  ordenValido_ = false;
  return r;
}

void TTreeNodes::Clear() {
  QTreeWidget* t = tree_->Arbol();
  {
    QSignalBlocker b(t);
    tree_->porCodigo_ = true;
    t->clear();
    tree_->porCodigo_ = false;
  }
  nodos_.clear();
  orden_.clear();
  ordenValido_ = false;
}

TTreeNode* TTreeNodes::Add(TTreeNode* hermano, std::string_view texto) {
  return AddChild(hermano ? hermano->Parent() : nullptr, texto);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* padre, std::string_view texto) {
  auto* i = new QTreeWidgetItem(QStringList(AQString(texto)));
  QSignalBlocker b(tree_->Arbol());
  if (padre) {
    padre->item_->addChild(i);
  } else {
    tree_->Arbol()->addTopLevelItem(i);
  }
  return Nuevo(i);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* antes, std::string_view texto) {
  if (!antes) return AddChild(nullptr, texto);
  auto* i = new QTreeWidgetItem(QStringList(AQString(texto)));
  QSignalBlocker b(tree_->Arbol());
  if (QTreeWidgetItem* p = antes->item_->parent()) {
    p->insertChild(p->indexOfChild(antes->item_), i);
  } else {
    tree_->Arbol()->insertTopLevelItem(tree_->Arbol()->indexOfTopLevelItem(antes->item_), i);
  }
  return Nuevo(i);
}

void TTreeNodes::Olvidar(QTreeWidgetItem* i) {
  for (int k = 0; k < i->childCount(); ++k) Olvidar(i->child(k));
  nodos_.erase(i);
}

void TTreeNodes::Delete(TTreeNode* n) {
  if (!n) return;
  QTreeWidgetItem* i = n->item_;
  QSignalBlocker b(tree_->Arbol());
  tree_->porCodigo_ = true;
  Olvidar(i);  // n is gone after this
  delete i;
  tree_->porCodigo_ = false;
  ordenValido_ = false;
}

// ---------------------------------------------------------------- TTreeView

namespace {

// A text that may also break after "/", "(", "+" and a full stop inside a
// word ("Hum.específica local WL(gr/kg)"): a word wider than the tree would
// otherwise be cut with "…".
QString ConCortes(const QString& t) {
  QString r;
  r.reserve(t.size() + 8);
  for (qsizetype k = 0; k < t.size(); ++k) {
    r += t[k];
    const bool corte = t[k] == u'/' || t[k] == u'(' || t[k] == u'+' || t[k] == u'.';
    if (corte && k + 1 < t.size() && !t[k + 1].isSpace()) r += QChar(0x200B);
  }
  return r;
}

// Rows as high as their text wrapped in the room the column leaves the
// node at its depth (the view lays rows out a line high otherwise).
class FilasDobladas : public QStyledItemDelegate {
 public:
  explicit FilasDobladas(QTreeView* v) : QStyledItemDelegate(v), v_(v) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    if (v_->wordWrap()) o->text = ConCortes(o->text);
  }

 public:
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QSize s = QStyledItemDelegate::sizeHint(o, i);
    if (!v_->wordWrap()) return s;
    int nivel = v_->rootIsDecorated() ? 1 : 0;
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) ++nivel;
    // The text's margins in the item, as the style draws them.
    const int margen = 2 * (v_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v_) + 1);
    // The column, but no wider than the view shows (a bar takes its right edge).
    const int columna = std::min(v_->columnWidth(i.column()), v_->viewport()->width());
    const int ancho = std::max(columna - nivel * v_->indentation() - margen, 1);
    const QRect texto = QFontMetrics(o.font).boundingRect(QRect(0, 0, ancho, 100000), Qt::TextWordWrap,
                                                          ConCortes(i.data(Qt::DisplayRole).toString()));
    s.setWidth(std::min(s.width(), ancho + margen));
    s.setHeight(std::max(s.height(), texto.height() + 4));
    return s;
  }

 private:
  QTreeView* v_;
};

// Lays the rows out again when the view's width changes (a bar shown or
// hidden): their heights follow the lines their texts take at that width.
class RelayoutAlCambiarAncho : public QObject {
 public:
  explicit RelayoutAlCambiarAncho(QTreeView* v) : QObject(v), v_(v) { v->viewport()->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize && v_->wordWrap()) {
      const auto* r = static_cast<QResizeEvent*>(e);
      if (r->size().width() != r->oldSize().width())
        QMetaObject::invokeMethod(v_, [v = v_] { v->doItemsLayout(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QTreeView* v_;
};

}  // namespace

TTreeView::TTreeView(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  color_ = clWindow;
  auto* t = new QTreeWidget(parent ? parent->Contenedor() : nullptr);
  t->setHeaderHidden(true);
  t->setColumnCount(1);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setItemDelegate(new FilasDobladas(t));
  new RelayoutAlCambiarAncho(t);
  BarrasVisibles(t);
  Iniciar(t, 121, 97);
  Vigilar(t->viewport());
  Guardar(QObject::connect(t, &QTreeWidget::currentItemChanged, t, [this](QTreeWidgetItem* actual, QTreeWidgetItem*) {
    if (porCodigo_) return;
    if (OnChange) OnChange(this, nodos_.DeItem(actual));
  }));
}

void TTreeView::SetTextosEnteros(bool enteros) {
  textosEnteros_ = enteros;
  QTreeWidget* t = Arbol();
  t->setWordWrap(enteros);
  t->setTextElideMode(enteros ? Qt::ElideNone : Qt::ElideRight);
  t->doItemsLayout();
  for (QTreeWidgetItemIterator i(t); *i; ++i) (*i)->setToolTip(0, enteros ? (*i)->text(0) : QString());
}

void TTreeView::Redimensionado() {
  TWinControl::Redimensionado();
  // Wrapped texts take the lines the new width gives them.
  if (textosEnteros_) Arbol()->doItemsLayout();
}

TTreeView::~TTreeView() {
  QSignalBlocker b(Arbol());
  porCodigo_ = true;
}

QTreeWidget* TTreeView::Arbol() const { return static_cast<QTreeWidget*>(widget_); }

int TTreeView::AltoContenido() const {
  QTreeWidget* t = Arbol();
  t->doItemsLayout();
  int alto = 0;
  for (QTreeWidgetItemIterator i(t); *i; ++i)
    if (!(*i)->isHidden() && ((*i)->parent() == nullptr || (*i)->parent()->isExpanded()))
      alto += t->visualItemRect(*i).height();
  if (!t->isHeaderHidden()) alto += t->header()->height();
  return alto + 2 * t->frameWidth();
}

TTreeNode* TTreeView::Selected() const { return nodos_.DeItem(Arbol()->currentItem()); }

void TTreeView::SetSelected(TTreeNode* n) {
  porCodigo_ = true;
  Arbol()->setCurrentItem(n ? n->item_ : nullptr);
  if (n) {
    n->item_->setSelected(true);
  } else {
    Arbol()->clearSelection();
  }
  porCodigo_ = false;
}

void TTreeView::ClicEnNodo(TTreeNode* n) {
  if (n && n != Selected()) {
    SetSelected(n);
    if (OnChange) OnChange(this, n);
  }
  Click();
}

// ---------------------------------------------------------------- TListItem

std::string TListItem::Caption() const { return DeQString(item_->text()); }

void TListItem::SetCaption(std::string_view c) { item_->setText(AQString(c)); }

bool TListItem::Checked() const { return item_->checkState() == Qt::Checked; }

void TListItem::SetChecked(bool c) {
  QSignalBlocker b(lista_->Lista());
  item_->setCheckState(c ? Qt::Checked : Qt::Unchecked);
}

bool TListItem::Selected() const { return item_->isSelected(); }

void TListItem::SetSelected(bool s) {
  QSignalBlocker b(lista_->Lista());
  if (s && !lista_->multiSelect_) lista_->Lista()->clearSelection();
  item_->setSelected(s);
  if (s) lista_->Lista()->setCurrentItem(item_, QItemSelectionModel::NoUpdate);
}

int TListItem::Index() const { return lista_->Lista()->row(item_); }

void TListItem::Delete() { lista_->items_.Delete(Index()); }

// ---------------------------------------------------------------- TListItems

TListItems::~TListItems() = default;

TListItem* TListItems::Item(int i) const {
  if (i < 0 || i >= Count()) throw EListError(i);
  return items_[static_cast<size_t>(i)].get();
}

TListItem* TListItems::Add() {
  QListWidget* l = lista_->Lista();
  auto* i = new QListWidgetItem(l);
  {
    QSignalBlocker b(l);
    if (lista_->checkboxes_) {
      i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
      i->setCheckState(Qt::Unchecked);
    }
  }
  items_.push_back(std::unique_ptr<TListItem>(new TListItem(lista_, i)));
  return items_.back().get();
}

void TListItems::Delete(int i) {
  if (i < 0 || i >= Count()) throw EListError(i);
  QSignalBlocker b(lista_->Lista());
  delete items_[static_cast<size_t>(i)]->item_;
  items_.erase(items_.begin() + i);
}

void TListItems::Clear() {
  QSignalBlocker b(lista_->Lista());
  lista_->Lista()->clear();
  items_.clear();
}

// ---------------------------------------------------------------- TListView

TListView::TListView(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  color_ = clWindow;
  auto* l = new QListWidget(parent ? parent->Contenedor() : nullptr);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  BarrasVisibles(l);
  Iniciar(l, 250, 150);
  Vigilar(l->viewport());
}

TListView::~TListView() { QSignalBlocker b(Lista()); }

QListWidget* TListView::Lista() const { return static_cast<QListWidget*>(widget_); }

void TListView::SetCheckboxes(bool c) {
  checkboxes_ = c;
  QSignalBlocker b(Lista());
  for (auto& i : items_.items_) {
    if (c) {
      i->item_->setFlags(i->item_->flags() | Qt::ItemIsUserCheckable);
      i->item_->setCheckState(Qt::Unchecked);
    } else {
      i->item_->setFlags(i->item_->flags() & ~Qt::ItemIsUserCheckable);
      i->item_->setData(Qt::CheckStateRole, QVariant());
    }
  }
}

void TListView::SetMultiSelect(bool m) {
  multiSelect_ = m;
  Lista()->setSelectionMode(m ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

TListItem* TListView::Selected() const {
  for (auto& i : items_.items_)
    if (i->item_->isSelected()) return i.get();
  return nullptr;
}

void TListView::SetSelected(TListItem* i) {
  if (i) {
    i->SetSelected(true);
  } else {
    QSignalBlocker b(Lista());
    Lista()->clearSelection();
  }
}

int TListView::ItemIndex() const {
  TListItem* s = Selected();
  return s ? s->Index() : -1;
}

void TListView::SetItemIndex(int i) { SetSelected(i >= 0 && i < items_.Count() ? items_.Item(i) : nullptr); }

void TListView::ClicEnItem(int i) {
  if (i >= 0 && i < items_.Count()) items_.Item(i)->SetSelected(true);
  Click();
}

void TListView::MarcarPorUsuario(int i, bool marcado) {
  if (i < 0 || i >= items_.Count()) return;
  items_.Item(i)->SetChecked(marcado);
  Click();
}

}  // namespace ui
