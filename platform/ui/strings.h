#pragma once
// Lists of texts: the items of combo boxes and radio groups, the lines of a
// memo, the rows of a grid. Texts are UTF-8.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Line break of multi-line texts (TStrings::Text), as the class library writes it.
inline constexpr std::string_view sLineBreak = "\r\n";

class TStrings {
 public:
  virtual ~TStrings() = default;

  virtual int Count() const = 0;
  virtual std::string Get(int i) const = 0;
  virtual void Put(int i, std::string_view s) = 0;
  virtual void Insert(int i, std::string_view s) = 0;
  virtual void Delete(int i) = 0;
  virtual void Clear() = 0;

  std::string operator[](int i) const { return Get(i); }
  std::string Strings(int i) const { return Get(i); }
  // Appends and returns the new index.
  int Add(std::string_view s);
  // Index of the first item equal to s (compared without regard to ASCII
  // letter case, as the class library does), or -1.
  int IndexOf(std::string_view s) const;
  // Index of the first item exactly equal to s, or -1.
  int IndexOfExacto(std::string_view s) const;
  // Every item followed by sLineBreak.
  std::string Text() const;
  // Replaces the items by the lines of `t` (split at CR LF, LF or CR; a final
  // line break does not start an empty item).
  void SetText(std::string_view t);
  // Items separated by commas (items with blanks or commas in quotes).
  std::string CommaText() const;
  void Assign(const TStrings& otro);
  void AddStrings(const TStrings& otro);
  std::vector<std::string> Vector() const;
  void Assign(const std::vector<std::string>& v);

  // Groups several changes into one notification (combo boxes and radio
  // groups rebuild their buttons once).
  void BeginUpdate();
  void EndUpdate();

 protected:
  virtual void Cambiado() {}
  int updateCount_ = 0;
  bool pendiente_ = false;
  void Notificar();
};

// A plain list of texts, with an optional change notification.
class TStringList : public TStrings {
 public:
  TStringList() = default;
  explicit TStringList(std::vector<std::string> v) : items_(std::move(v)) {}

  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Get(int i) const override;
  void Put(int i, std::string_view s) override;
  void Insert(int i, std::string_view s) override;
  void Delete(int i) override;
  void Clear() override;

  // Called after every change (once per BeginUpdate/EndUpdate group).
  std::function<void()> OnChange;

 protected:
  void Cambiado() override {
    if (OnChange) OnChange();
  }

 private:
  std::vector<std::string> items_;
};

// Thrown when an index is out of range, as the class library raises
// "List index out of bounds".
class EListError : public std::exception {
 public:
  explicit EListError(int indice);
  const char* what() const noexcept override { return texto_.c_str(); }

 private:
  std::string texto_;
};

}  // namespace ui
