// The tree: node data, handles, navigation and editing.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "common/xml/xml_internal.h"

using namespace xmlimpl;

namespace xmlimpl {

Arena* Arena::Create(size_t textSize) {
  Arena* a = new Arena;
  // A parsed document takes about twice its text (nodes, attribute arrays,
  // names and values); pages of the block that stay unused cost nothing.
  a->nextBlock_ = textSize > (SIZE_MAX / 4) ? SIZE_MAX / 4 : textSize * 2 + 2048;
  return a;
}

void* Arena::AllocSlow(size_t n, size_t align) {
  const size_t header = (sizeof(Block) + 15) & ~static_cast<size_t>(15);
  if (n > SIZE_MAX / 2 - header) throw std::bad_alloc();
  size_t size = header + n + align;
  if (size < nextBlock_) size = nextBlock_;
  Block* b = static_cast<Block*>(std::malloc(size));
  if (!b) throw std::bad_alloc();
  b->next = blocks_;
  blocks_ = b;
  cur_ = reinterpret_cast<char*>(b) + header;
  end_ = reinterpret_cast<char*>(b) + size;
  if (nextBlock_ < (size_t{64} << 20)) nextBlock_ = nextBlock_ < 65536 ? 65536 : nextBlock_ * 2;
  return Alloc(n, align);
}

char* Arena::Copy(const char* s, size_t n) {
  char* p = static_cast<char*>(Alloc(n + 1, 1));
  if (n) std::memcpy(p, s, n);
  p[n] = 0;
  return p;
}

void Arena::Destroy() {
  for (Block* b = blocks_; b;) {
    Block* next = b->next;
    std::free(b);
    b = next;
  }
  delete this;
}

}  // namespace xmlimpl

XMLNodeData* XMLNodeData::InArena(xmlimpl::Arena* arena, const char* name, size_t n) {
  void* memoria = arena->Alloc(sizeof(XMLNodeData) + (name ? n + 1 : 0), alignof(XMLNodeData));
  XMLNodeData* d = new (memoria) XMLNodeData;
  if (name) {
    d->name = reinterpret_cast<char*>(d + 1);
    std::memcpy(d->name, name, n);
    d->name[n] = 0;
  }
  d->arena = arena;
  d->nameOwned = false;
  d->ownsContent = false;
  arena->AddNode();
  return d;
}

namespace xmlimpl {

int InsertOrder(XMLNodeData* d, int kind, int pos, int count) {
  auto& order = d->order;
  const int n = static_cast<int>(order.size());
  if (pos < 0 || pos >= n) {
    order.push_back(count * 4 + kind);
    return count;
  }
  int index = count;
  for (int i = pos; i < n; ++i) {
    if ((order[i] & 3) == kind) {
      index = order[i] >> 2;
      break;
    }
  }
  // Entries of this kind after pos are exactly those with an index >= index.
  for (int i = pos; i < n; ++i) {
    if ((order[i] & 3) == kind) order[i] += 4;
  }
  order.insert(static_cast<size_t>(pos), index * 4 + kind);
  return index;
}

int Detach(XMLNodeData* child) {
  XMLNodeData* p = child->parent;
  auto& kids = p->children;
  XMLNodeData** const it = std::find(kids.begin(), kids.end(), child);
  if (it == kids.end()) return static_cast<int>(p->order.size());
  const size_t index = static_cast<size_t>(it - kids.begin());
  kids.erase(index);
  if (kids.empty()) kids.Reset();
  auto& order = p->order;
  const int entry = static_cast<int>(index) * 4 + kKindChild;
  int* const o = std::find(order.begin(), order.end(), entry);
  if (o != order.end()) {
    const size_t at = static_cast<size_t>(o - order.begin());
    order.erase(at);
    for (size_t k = at; k < order.size(); ++k) {
      if ((order[k] & 3) == kKindChild) order[k] -= 4;
    }
  }
  return static_cast<int>(order.size());
}

namespace {

void FreeContent(XMLNodeData* d) {
  if (d->ownsContent) {
    for (Text& t : d->texts)
      if (t.owned) std::free(t.value);
    for (Clear& c : d->clears)
      if (!c.valueInArena) std::free(c.value);
    for (Attr& a : d->attributes)
      if (!a.nameInBlock || !a.valueInBlock) FreeAttr(a);  // what lies in an arena goes with it
  }
  if (d->nameOwned) std::free(d->name);
  d->name = nullptr;
  d->nameOwned = true;
  d->ownsContent = false;
  d->children.Reset();
  d->texts.Reset();
  d->clears.Reset();
  d->attributes.Reset();
  d->order.Reset();
  d->parent = nullptr;
}

void Free(XMLNodeData* d) {
  if (Arena* a = d->arena) {
    d->~XMLNodeData();
    a->DropNode();
  } else {
    delete d;
  }
}

}  // namespace

// Without recursion, so that trees of any depth are released safely.
void Release(XMLNodeData* d, bool force) {
  if (d->refCount > 0 && !force) return;
  if (d->parent) {
    Detach(d);
    d->parent = nullptr;
  }
  std::vector<XMLNodeData*> pending{d};
  while (!pending.empty()) {
    XMLNodeData* n = pending.back();
    pending.pop_back();
    for (XMLNodeData* c : n->children) {
      c->parent = nullptr;
      --c->refCount;
      if (c->refCount <= 0 || force) pending.push_back(c);
    }
    FreeContent(n);
    if (n->refCount <= 0) Free(n);
  }
}

}  // namespace xmlimpl

// ---------------------------------------------------------------------------
// Handles

XMLNode::XMLNode(const XMLNode& other) noexcept : d_(other.d_) {
  if (d_) ++d_->refCount;
}

XMLNode::XMLNode(XMLNode&& other) noexcept : d_(other.d_) { other.d_ = nullptr; }

XMLNode::XMLNode(XMLNodeData* data) noexcept : d_(data) {
  if (d_) ++d_->refCount;
}

XMLNode& XMLNode::operator=(const XMLNode& other) noexcept {
  if (this == &other) return *this;
  XMLNodeData* old = d_;
  d_ = other.d_;
  if (d_) ++d_->refCount;
  if (old) {
    --old->refCount;
    Release(old, false);
  }
  return *this;
}

XMLNode& XMLNode::operator=(XMLNode&& other) noexcept {
  if (this == &other) return *this;
  XMLNodeData* old = d_;
  d_ = other.d_;
  other.d_ = nullptr;
  if (old) {
    --old->refCount;
    Release(old, false);
  }
  return *this;
}

XMLNode::~XMLNode() {
  if (d_) {
    --d_->refCount;
    Release(d_, false);
  }
}

XMLNode XMLNode::createXMLTopNode(const char* name, char isDeclaration) {
  XMLNodeData* d = new XMLNodeData;
  d->name = Dup(name);
  d->isDeclaration = isDeclaration != 0;
  XMLNode h;
  h.d_ = d;  // takes the initial reference
  return h;
}

XMLNode XMLNode::deepCopy() const {
  if (!d_) return XMLNode();
  auto shallow = [](const XMLNodeData* s) {
    XMLNodeData* c = new XMLNodeData;
    c->name = Dup(s->name);
    c->isDeclaration = s->isDeclaration;
    c->texts.reserve(s->texts.size());
    for (const Text& t : s->texts) c->texts.push_back(Text{Dup(t.value), true});
    c->clears.reserve(s->clears.size());
    for (const auto& cl : s->clears) c->clears.push_back(Clear{Dup(cl.value), cl.openTag, cl.closeTag, false});
    c->attributes.reserve(s->attributes.size());
    for (const auto& a : s->attributes) c->attributes.push_back(MakeAttr(a.name, a.value));
    c->order.CopyFrom(s->order);
    c->children.reserve(s->children.size());
    return c;
  };
  XMLNodeData* root = shallow(d_);
  std::vector<std::pair<const XMLNodeData*, XMLNodeData*>> pending{{d_, root}};
  while (!pending.empty()) {
    auto [src, dst] = pending.back();
    pending.pop_back();
    for (const XMLNodeData* sc : src->children) {
      XMLNodeData* dc = shallow(sc);
      dc->parent = dst;
      dst->children.push_back(dc);  // the entry holds the initial reference
      pending.emplace_back(sc, dc);
    }
  }
  XMLNode h;
  h.d_ = root;
  return h;
}

void XMLNode::deleteNodeContent() {
  if (!d_) return;
  if (d_->parent) {
    Detach(d_);
    d_->parent = nullptr;
    --d_->refCount;  // the former parent's entry
  }
  Release(d_, true);
}

// ---------------------------------------------------------------------------
// Navigation

const char* XMLNode::getName() const { return d_ ? d_->name : nullptr; }
bool XMLNode::isDeclaration() const { return d_ && d_->isDeclaration; }
int XMLNode::nChildNode() const { return d_ ? static_cast<int>(d_->children.size()) : 0; }
int XMLNode::nText() const { return d_ ? static_cast<int>(d_->texts.size()) : 0; }
int XMLNode::nClear() const { return d_ ? static_cast<int>(d_->clears.size()) : 0; }
int XMLNode::nAttribute() const { return d_ ? static_cast<int>(d_->attributes.size()) : 0; }
int XMLNode::nElement() const { return d_ ? static_cast<int>(d_->order.size()) : 0; }

int XMLNode::nChildNode(const char* name) const {
  if (!d_ || !name) return 0;
  int n = 0;
  for (const XMLNodeData* c : d_->children) n += EqualsNoCase(c->name, name) ? 1 : 0;
  return n;
}

XMLNode XMLNode::getChildNode(int i) const {
  if (!d_ || i < 0 || i >= static_cast<int>(d_->children.size())) return XMLNode();
  return XMLNode(d_->children[i]);
}

XMLNode XMLNode::getChildNode(const char* name, int* i) const {
  if (!d_ || !name) return XMLNode();
  const int n = static_cast<int>(d_->children.size());
  for (int k = i ? std::max(*i, 0) : 0; k < n; ++k) {
    if (EqualsNoCase(d_->children[k]->name, name)) {
      if (i) *i = k + 1;
      return XMLNode(d_->children[k]);
    }
  }
  return XMLNode();
}

XMLNode XMLNode::getChildNode(const char* name, int j) const {
  if (!d_ || !name) return XMLNode();
  if (j < 0) {
    for (size_t k = d_->children.size(); k-- > 0;) {
      if (EqualsNoCase(d_->children[k]->name, name)) return XMLNode(d_->children[k]);
    }
    return XMLNode();
  }
  for (XMLNodeData* c : d_->children) {
    if (EqualsNoCase(c->name, name) && j-- == 0) return XMLNode(c);
  }
  return XMLNode();
}

XMLNode XMLNode::getChildNodeWithAttribute(const char* name, const char* attributeName,
                                           const char* attributeValue, int* counter) const {
  if (!d_ || !name || !attributeName) return XMLNode();
  const int n = static_cast<int>(d_->children.size());
  for (int k = counter ? std::max(*counter, 0) : 0; k < n; ++k) {
    const XMLNodeData* c = d_->children[k];
    if (!EqualsNoCase(c->name, name)) continue;
    bool match = false;
    for (const Attr& a : c->attributes) {
      if (!EqualsNoCase(a.name, attributeName)) continue;
      if (!attributeValue) {
        match = true;
        break;
      }
      if (!a.value) break;  // an attribute without value ends the trial
      if (EqualsNoCase(a.value, attributeValue)) {
        match = true;
        break;
      }
    }
    if (match) {
      if (counter) *counter = k + 1;
      return XMLNode(d_->children[k]);
    }
  }
  return XMLNode();
}

XMLNode XMLNode::getParentNode() const {
  if (!d_ || !d_->parent) return XMLNode();
  return XMLNode(d_->parent);
}

const char* XMLNode::getAttribute(const char* name, int* i) const {
  if (!d_ || !name) return nullptr;
  const int n = static_cast<int>(d_->attributes.size());
  for (int k = i ? std::max(*i, 0) : 0; k < n; ++k) {
    if (EqualsNoCase(d_->attributes[k].name, name)) {
      if (i) *i = k + 1;
      return d_->attributes[k].value;
    }
  }
  return nullptr;
}

XMLAttribute XMLNode::getAttributeAt(int i) const {
  if (!d_ || i < 0 || i >= static_cast<int>(d_->attributes.size())) return XMLAttribute();
  return XMLAttribute{d_->attributes[i].name, d_->attributes[i].value};
}

const char* XMLNode::getText(int i) const {
  if (!d_ || i < 0 || i >= static_cast<int>(d_->texts.size())) return nullptr;
  return d_->texts[i].value;
}

XMLClear XMLNode::getClear(int i) const {
  if (!d_ || i < 0 || i >= static_cast<int>(d_->clears.size())) return XMLClear();
  const Clear& c = d_->clears[i];
  return XMLClear{c.value, c.openTag, c.closeTag};
}

XMLContent XMLNode::getContent(int i) const {
  if (!d_ || i < 0 || i >= static_cast<int>(d_->order.size())) return XMLContent();
  const int e = d_->order[i];
  return XMLContent{static_cast<XMLContentKind>(e & 3), e >> 2};
}

// ---------------------------------------------------------------------------
// Building and changing

XMLNode XMLNode::addChild(const char* name, char isDeclaration, int pos) {
  if (!d_ || !name) return XMLNode();
  XMLNodeData* c = new XMLNodeData;
  c->name = Dup(name);
  c->isDeclaration = isDeclaration != 0;
  c->parent = d_;
  const int index = InsertOrder(d_, kKindChild, pos, static_cast<int>(d_->children.size()));
  d_->children.insert(static_cast<size_t>(index), c);  // the entry's reference
  return XMLNode(c);
}

namespace {

// True when `node` is `ancestor` or lies below it.
bool IsWithin(const XMLNodeData* node, const XMLNodeData* ancestor) {
  for (; node; node = node->parent) {
    if (node == ancestor) return true;
  }
  return false;
}

void MoveUnder(XMLNodeData* target, XMLNodeData* child, int pos) {
  if (child->parent) {
    XMLNodeData* old = child->parent;
    const int left = Detach(child);
    if (old == target && pos >= left) --pos;
  } else {
    ++child->refCount;  // the new parent's entry
  }
  child->parent = target;
  const int index = InsertOrder(target, kKindChild, pos, static_cast<int>(target->children.size()));
  target->children.insert(static_cast<size_t>(index), child);
}

}  // namespace

XMLNode XMLNode::addChild(XMLNode child, int pos) {
  if (!d_ || !child.d_) return child;
  // A node under itself would form a cycle that nothing could free.
  if (IsWithin(d_, child.d_)) return child;
  XMLNodeData* c = child.d_;
  if (!c->name) {
    // A document container hands over all its children in turn.
    const size_t count = c->children.size();
    for (size_t k = 0; k < count && !c->children.empty(); ++k) {
      MoveUnder(d_, c->children.front(), pos < 0 ? -1 : pos + static_cast<int>(k));
    }
    return child;
  }
  MoveUnder(d_, c, pos);
  return child;
}

XMLAttribute XMLNode::addAttribute(const char* name, const char* value) {
  if (!d_ || !name) return XMLAttribute();
  d_->attributes.push_back(MakeAttr(name, value));
  d_->ownsContent = true;
  const Attr& a = d_->attributes.back();
  return XMLAttribute{a.name, a.value};
}

const char* XMLNode::addText(const char* text, int pos) {
  if (!d_ || !text) return nullptr;
  char* t = Dup(text);
  const int index = InsertOrder(d_, kKindText, pos, static_cast<int>(d_->texts.size()));
  d_->texts.insert(static_cast<size_t>(index), Text{t, true});
  d_->ownsContent = true;
  return t;
}

XMLClear XMLNode::addClear(const char* value, const char* openTag, const char* closeTag, int pos) {
  if (!d_ || !value) return XMLClear();
  Clear c{Dup(value), openTag ? InternTag(openTag) : kClearTags[kRowCData].open,
          closeTag ? InternTag(closeTag) : kClearTags[kRowCData].close, false};
  const int index = InsertOrder(d_, kKindClear, pos, static_cast<int>(d_->clears.size()));
  d_->clears.insert(static_cast<size_t>(index), c);
  d_->ownsContent = true;
  return XMLClear{c.value, c.openTag, c.closeTag};
}

XMLAttribute XMLNode::updateAttribute(const char* value, const char* newName, const char* oldName) {
  if (!d_) return XMLAttribute();
  for (Attr& a : d_->attributes) {
    if (!EqualsNoCase(a.name, oldName)) continue;
    char* v = Dup(value);
    d_->ownsContent = true;
    if (newName) SetAttrName(a, Dup(newName));
    SetAttrValue(a, v);
    return XMLAttribute{a.name, a.value};
  }
  const char* name = newName ? newName : oldName;
  if (!name) return XMLAttribute();
  return addAttribute(name, value);
}

XMLClear XMLNode::updateClear(const char* value, int i) {
  if (!d_ || !value || i < 0) return XMLClear();
  if (i >= static_cast<int>(d_->clears.size())) return addClear(value, nullptr, nullptr, -1);
  Clear& c = d_->clears[i];
  char* v = Dup(value);
  if (!c.valueInArena) std::free(c.value);
  c.value = v;
  c.valueInArena = false;
  d_->ownsContent = true;
  return XMLClear{c.value, c.openTag, c.closeTag};
}

const char* XMLNode::updateText(const char* value, int i) {
  if (!d_ || !value || i < 0) return nullptr;
  if (i >= static_cast<int>(d_->texts.size())) return addText(value, -1);
  char* v = Dup(value);
  Text& t = d_->texts[i];
  if (t.owned) std::free(t.value);
  t = Text{v, true};
  d_->ownsContent = true;
  return v;
}
