#include "platform/ui/strings.h"

#include "platform/rtl/numeros.h"

namespace ui {

namespace {

char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Minuscula(a[i]) != Minuscula(b[i])) return false;
  return true;
}

}  // namespace

EListError::EListError(int indice) : texto_("Índice de lista fuera de límites (" + rtl::FormatDecimals(indice, 0) + ")") {}

int TStrings::Add(std::string_view s) {
  int i = Count();
  Insert(i, s);
  return i;
}

int TStrings::IndexOf(std::string_view s) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (IgualesSinMayusculas(Get(i), s)) return i;
  return -1;
}

int TStrings::IndexOfExacto(std::string_view s) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (Get(i) == s) return i;
  return -1;
}

std::string TStrings::Text() const {
  std::string t;
  for (int i = 0, n = Count(); i < n; ++i) {
    t += Get(i);
    t += sLineBreak;
  }
  return t;
}

void TStrings::SetText(std::string_view t) {
  BeginUpdate();
  Clear();
  size_t i = 0;
  while (i < t.size()) {
    size_t j = i;
    while (j < t.size() && t[j] != '\r' && t[j] != '\n') ++j;
    Add(t.substr(i, j - i));
    if (j < t.size()) {
      if (t[j] == '\r' && j + 1 < t.size() && t[j + 1] == '\n') ++j;
      ++j;
    }
    i = j;
  }
  EndUpdate();
}

std::string TStrings::CommaText() const {
  std::string t;
  for (int i = 0, n = Count(); i < n; ++i) {
    if (i) t += ',';
    std::string s = Get(i);
    bool comillas = s.empty() || s.find_first_of(" ,\"") != std::string::npos;
    if (comillas) {
      t += '"';
      for (char c : s) {
        if (c == '"') t += '"';
        t += c;
      }
      t += '"';
    } else {
      t += s;
    }
  }
  return t;
}

void TStrings::Assign(const TStrings& otro) {
  if (&otro == this) return;
  BeginUpdate();
  Clear();
  for (int i = 0, n = otro.Count(); i < n; ++i) Add(otro.Get(i));
  EndUpdate();
}

void TStrings::AddStrings(const TStrings& otro) {
  std::vector<std::string> v = otro.Vector();
  BeginUpdate();
  for (const auto& s : v) Add(s);
  EndUpdate();
}

std::vector<std::string> TStrings::Vector() const {
  std::vector<std::string> v;
  for (int i = 0, n = Count(); i < n; ++i) v.push_back(Get(i));
  return v;
}

void TStrings::Assign(const std::vector<std::string>& v) {
  BeginUpdate();
  Clear();
  for (const auto& s : v) Add(s);
  EndUpdate();
}

void TStrings::BeginUpdate() { ++updateCount_; }

void TStrings::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0 && pendiente_) {
    pendiente_ = false;
    Cambiado();
  }
}

void TStrings::Notificar() {
  if (updateCount_ > 0) {
    pendiente_ = true;
  } else {
    Cambiado();
  }
}

std::string TStringList::Get(int i) const {
  if (i < 0 || i >= Count()) throw EListError(i);
  return items_[static_cast<size_t>(i)];
}

void TStringList::Put(int i, std::string_view s) {
  if (i < 0 || i >= Count()) throw EListError(i);
  items_[static_cast<size_t>(i)] = std::string(s);
  Notificar();
}

void TStringList::Insert(int i, std::string_view s) {
  if (i < 0 || i > Count()) throw EListError(i);
  items_.insert(items_.begin() + i, std::string(s));
  Notificar();
}

void TStringList::Delete(int i) {
  if (i < 0 || i >= Count()) throw EListError(i);
  items_.erase(items_.begin() + i);
  Notificar();
}

void TStringList::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Notificar();
}

}  // namespace ui
