#pragma once
// Tree views (ordered nodes reached by absolute index) and list views with
// check boxes. Selecting a node or an item by code runs no event; a user's
// click runs OnChange (tree, when the selection changes) and OnClick.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/controles.h"

class QTreeWidget;
class QTreeWidgetItem;
class QListWidget;
class QListWidgetItem;

namespace ui {

class TTreeView;
class TTreeNodes;

class TTreeNode {
 public:
  std::string Text() const;
  void SetText(std::string_view t);
  TTreeNode* Parent() const;
  int Count() const;
  TTreeNode* Item(int i) const;
  TTreeNode* GetFirstChild() const { return Count() > 0 ? Item(0) : nullptr; }
  TTreeNode* GetNextSibling() const;
  // The next node in display order (children first), or nullptr.
  TTreeNode* GetNext() const;
  int Level() const;
  // Position among its siblings.
  int Index() const;
  int AbsoluteIndex() const;
  bool HasChildren() const { return Count() > 0; }
  bool Expanded() const;
  void Expand(bool recursivo = false);
  void Collapse(bool recursivo = false);
  bool Selected() const;
  // Makes it the tree's selected node; runs no event.
  void SetSelected(bool s);
  void Delete();
  TTreeView* TreeView() const { return tree_; }
  // Free data of the caller's.
  int Data = 0;

 private:
  friend class TTreeNodes;
  friend class TTreeView;
  TTreeNode(TTreeView* t, QTreeWidgetItem* i) : tree_(t), item_(i) {}
  TTreeView* tree_;
  QTreeWidgetItem* item_;
};

class TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView* t) : tree_(t) {}
  ~TTreeNodes();
  // Number of nodes at every level.
  int Count() const;
  // The node at an absolute position (display order, children first).
  TTreeNode* Item(int absoluto) const;
  TTreeNode* operator[](int absoluto) const { return Item(absoluto); }
  TTreeNode* GetFirstNode() const;
  void Clear();
  // A node after the last sibling of `hermano` (at the root level when nullptr).
  TTreeNode* Add(TTreeNode* hermano, std::string_view texto);
  // The last child of `padre` (a root node when nullptr).
  TTreeNode* AddChild(TTreeNode* padre, std::string_view texto);
  // A node placed before `antes` (at the end of the root level when nullptr).
  TTreeNode* Insert(TTreeNode* antes, std::string_view texto);
  void Delete(TTreeNode* n);
  void BeginUpdate() {}
  void EndUpdate() {}

  TTreeNode* DeItem(QTreeWidgetItem* i) const;

 private:
  friend class TTreeNode;
  const std::vector<TTreeNode*>& Orden() const;
  TTreeNode* Nuevo(QTreeWidgetItem* i);
  void Olvidar(QTreeWidgetItem* i);
  TTreeView* tree_;
  std::unordered_map<QTreeWidgetItem*, std::unique_ptr<TTreeNode>> nodos_;
  mutable std::vector<TTreeNode*> orden_;
  mutable bool ordenValido_ = false;
};

using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;

class TTreeView : public TWinControl {
 public:
  explicit TTreeView(TWinControl* parent, std::string name = {});
  ~TTreeView() override;

  TTreeNodes* const Items = &nodos_;
  TTreeNode* Selected() const;
  // Runs no event.
  void SetSelected(TTreeNode* n);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool h) { hideSelection_ = h; }
  // A user's click on a node: the selection moves (OnChange when it
  // changes), then OnClick.
  void ClicEnNodo(TTreeNode* n);
  // Long node texts wrap onto further lines within the tree's width instead
  // of being cut with "…", and each node's whole text is its hint.
  void SetTextosEnteros(bool enteros);
  bool TextosEnteros() const { return textosEnteros_; }
  // The height that shows every expanded node at the tree's width, frame
  // included, with no bar.
  int AltoContenido() const;

  TTVChangedEvent OnChange;

  QTreeWidget* Arbol() const;

 protected:
  void Redimensionado() override;

 private:
  friend class TTreeNodes;
  friend class TTreeNode;
  TTreeNodes nodos_{this};
  bool hideSelection_ = true;
  bool porCodigo_ = false;
  bool textosEnteros_ = false;
};

class TListView;

class TListItem {
 public:
  std::string Caption() const;
  void SetCaption(std::string_view c);
  bool Checked() const;
  // Runs no event.
  void SetChecked(bool c);
  bool Selected() const;
  // Runs no event.
  void SetSelected(bool s);
  int Index() const;
  void Delete();
  int Data = 0;

 private:
  friend class TListItems;
  friend class TListView;
  TListItem(TListView* l, QListWidgetItem* i) : lista_(l), item_(i) {}
  TListView* lista_;
  QListWidgetItem* item_;
};

class TListItems {
 public:
  explicit TListItems(TListView* l) : lista_(l) {}
  ~TListItems();
  int Count() const { return static_cast<int>(items_.size()); }
  TListItem* Item(int i) const;
  TListItem* operator[](int i) const { return Item(i); }
  TListItem* Add();
  void Delete(int i);
  void Clear();
  void BeginUpdate() {}
  void EndUpdate() {}

 private:
  friend class TListItem;
  friend class TListView;
  TListView* lista_;
  std::vector<std::unique_ptr<TListItem>> items_;
};

// A list view in list style (the windows use it with check boxes).
class TListView : public TWinControl {
 public:
  explicit TListView(TWinControl* parent, std::string name = {});
  ~TListView() override;

  TListItems* const Items = &items_;
  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool c);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool m);
  // The first selected item, or nullptr.
  TListItem* Selected() const;
  void SetSelected(TListItem* i);
  int ItemIndex() const;
  void SetItemIndex(int i);
  // A user's click on item i: it becomes the selected one, then OnClick.
  void ClicEnItem(int i);
  // A user's tick or untick of item i: the state changes, then OnClick.
  void MarcarPorUsuario(int i, bool marcado);

  QListWidget* Lista() const;

 private:
  friend class TListItems;
  friend class TListItem;
  TListItems items_{this};
  bool checkboxes_ = false;
  bool multiSelect_ = false;
};

}  // namespace ui
