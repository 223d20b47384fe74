#pragma once
// The standard controls: edits, memos, labels, buttons, check boxes, radio
// buttons and groups, combo boxes, panels, group boxes, shapes, tool bars,
// pictures, the progress gauge and the date picker.
//
// Events of changes made by code follow the class library:
//   TEdit/TMemo text set to a different text      -> OnChange
//   TCheckBox checked set to a different state     -> OnClick
//   TRadioButton set checked (from unchecked)      -> OnClick
//   TRadioGroup item index set to another item     -> OnClick
//   TComboBox item index or text set               -> nothing
//   TSpeedButton down, TDateTimePicker date set    -> nothing

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/fechas.h"
#include "platform/ui/controles.h"
#include "platform/ui/strings.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace ui {

class TEdit : public TWinControl {
 public:
  explicit TEdit(TWinControl* parent, std::string name = {});

  std::string Text() const override;
  // Runs OnChange when the text differs from the one shown.
  void SetText(std::string_view t) override;
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  void SelectAll();
  void Clear() { SetText(""); }

  TNotifyEvent OnChange;

  QLineEdit* Editor() const;

 protected:
  void Change();

 private:
  bool readOnly_ = false;
  int maxLength_ = 0;
  TAlignment alignment_ = taLeftJustify;
  bool porCodigo_ = false;
};

class TMemo;

// The lines of a memo. With word wrap on they are the lines as the memo
// shows them (a long paragraph counts as several lines, without the wrap
// points); without it, the paragraphs. A line break at the very end of the
// text does not start a line of its own; an empty memo has no lines.
class TMemoLines : public TStrings {
 public:
  explicit TMemoLines(TMemo* m) : memo_(m) {}
  int Count() const override;
  std::string Get(int i) const override;
  void Put(int i, std::string_view s) override;
  void Insert(int i, std::string_view s) override;
  void Delete(int i) override;
  void Clear() override;

 private:
  TMemo* memo_;
};

class TMemo : public TWinControl {
 public:
  explicit TMemo(TWinControl* parent, std::string name = {});

  TStrings* const Lines = &lines_;

  // The whole text, paragraphs separated by sLineBreak.
  std::string Text() const override;
  // Runs OnChange when the text differs.
  void SetText(std::string_view t) override;
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle s);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r);
  void Clear() { SetText(""); }

  // The paragraphs (lines as typed, whatever the word wrap).
  std::vector<std::string> Parrafos() const;
  // The lines as the memo shows them at its present width.
  std::vector<std::string> LineasMostradas() const;

  TNotifyEvent OnChange;

  QPlainTextEdit* Editor() const;

 private:
  friend class TMemoLines;
  struct Tramo {
    int inicio, largo;
    bool finParrafo;
  };
  std::vector<Tramo> Tramos() const;
  std::string Plano() const;
  void PonerPlano(const std::string& t);
  int AnchoTexto() const;

  TMemoLines lines_{this};
  bool wordWrap_ = true;
  bool readOnly_ = false;
  TScrollStyle scrollBars_ = ssNone;
  bool porCodigo_ = false;
};

class TLabel : public TControl {
 public:
  explicit TLabel(TWinControl* parent, std::string name = {});
  std::string Text() const override { return caption_; }
  void SetText(std::string_view t) override;
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout l);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);

 protected:
  bool ComeRaton() const override { return true; }
  void AplicarFuente() override;
  void AplicarColor() override;

 private:
  void Ajustar();
  void Alinear();
  std::string caption_;
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = true;
};

class TButton : public TWinControl {
 public:
  explicit TButton(TWinControl* parent, std::string name = {});
  std::string Text() const override;
  void SetText(std::string_view t) override;
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult r) { modalResult_ = r; }
  bool Default() const { return default_; }
  void SetDefault(bool d);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool c) { cancel_ = c; }
  // Gives the form the button's modal result, then runs OnClick.
  void Click() override;

 protected:
  bool ClicPorRaton() const override { return false; }
  TModalResult modalResult_ = mrNone;

 private:
  bool default_ = false;
  bool cancel_ = false;
};

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TWinControl* parent, std::string name = {});
  TPicture* const Glyph = &glyph_;
  TBitBtnKind Kind() const { return kind_; }
  // A kind sets the caption ("Aceptar", "Cancelar" ...) and the modal result.
  void SetKind(TBitBtnKind k);
  void Click() override;

 private:
  TPicture glyph_;
  TBitBtnKind kind_ = bkCustom;
};

class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TWinControl* parent, std::string name = {});
  std::string Text() const override;
  void SetText(std::string_view t) override;
  TPicture* const Glyph = &glyph_;
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int g);
  bool Down() const { return down_; }
  // Sets the state (raising the other buttons of its group); no event.
  void SetDown(bool d);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool a) { allowAllUp_ = a; }
  bool Flat() const { return flat_; }
  void SetFlat(bool f);
  // A user's click: the group state changes as a click does, then OnClick.
  void Pulsar();

 protected:
  bool ClicPorRaton() const override { return false; }

 private:
  void Pintar();
  TPicture glyph_;
  int groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
  bool flat_ = false;
};

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TWinControl* parent, std::string name = {});
  std::string Text() const override;
  void SetText(std::string_view t) override;
  bool Checked() const { return checked_; }
  // Runs OnClick when the state changes.
  void SetChecked(bool c);

 protected:
  bool ClicPorRaton() const override { return false; }

 private:
  bool checked_ = false;
};

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TWinControl* parent, std::string name = {});
  std::string Text() const override;
  void SetText(std::string_view t) override;
  bool Checked() const { return checked_; }
  // Checking unchecks the other radio buttons of the same parent and runs
  // OnClick; unchecking runs nothing.
  void SetChecked(bool c);

 protected:
  bool ClicPorRaton() const override { return false; }

 private:
  void Mostrar();
  bool checked_ = false;
};

class TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TWinControl* parent, std::string name = {});
  ~TRadioGroup() override;
  std::string Text() const override;
  void SetText(std::string_view t) override;

  TStrings* const Items = &items_;
  int ItemIndex() const { return itemIndex_; }
  // Runs OnClick when the index changes to an item (-1 runs nothing).
  void SetItemIndex(int i);
  int Columns() const { return columns_; }
  void SetColumns(int c);
  // The radio button of item i (for enabling or hiding a single item).
  QRadioButton* Boton(int i) const;
  QWidget* WidgetFoco() const override;

 protected:
  bool ClicPorRaton() const override { return false; }
  void Redimensionado() override;

 private:
  void Reconstruir();
  void Colocar();
  void Marcar();
  TStringList items_;
  std::vector<QRadioButton*> botones_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

class TComboBox;
// The name a box gives a list with an edit part that refuses a text typed
// into it (the caption the window shows beside it); the window application
// installs it, and without one the box says "La lista". Returns the one it
// replaces.
using NombreDeLista = std::function<std::string(const TComboBox&)>;
NombreDeLista InstalarNombreDeLista(NombreDeLista nombre);

class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TWinControl* parent, std::string name = {});
  ~TComboBox() override;

  TStrings* const Items = &items_;
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle s);
  // Sets the item and shows its text; runs no event. While a text no item
  // holds is typed, the item is the one taken.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i);
  // The text taken. Emptying the items keeps it in a combo with an edit
  // part (csDropDown); a drop-down list shows the selected item only.
  // While the user types into the edit part a text that is no item, the
  // text taken is still the one before (what a store reads).
  std::string Text() const override;
  // Runs no event; the item of equal text becomes the selected one.
  void SetText(std::string_view t) override;
  // A list with an edit part takes only its own items, as it writes them:
  // what is typed runs no event while it is typed; when the list is left
  // (or Enter is pressed) an item typed is taken as a pick of it, and any
  // other text is refused with one box that names the list (by the rule
  // installed with InstalarNombreDeLista) and shows the text taken before
  // again. `tambien` lets a list take some texts besides its items (a year
  // in a list of periods); none by default.
  void SetTomaTambien(std::function<bool(std::string_view)> tambien) { tambien_ = std::move(tambien); }
  // Whether `t` (as the list keeps its texts) is a text the list takes.
  bool Toma(std::string_view t) const;
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int n);

  // A user's choice of item i: OnClick, then OnSelect (or OnChange when
  // there is no OnSelect), as a pick from the list does.
  void ElegirPorUsuario(int i);

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;

  QComboBox* Combo() const;
  QWidget* WidgetFoco() const override;

 protected:
  bool ClicPorRaton() const override { return false; }
  void AlSalir() override;

 private:
  void Reconstruir();
  void Mostrar();
  // What was typed settled: an item taken as picked, another text refused.
  void Asentar();
  TStringList items_;
  TComboBoxStyle style_ = csDropDown;
  int itemIndex_ = -1;
  std::string texto_;    // shown
  std::string tomado_;   // taken (what Text() gives while a typed text is no item)
  bool tecleado_ = false;  // typed since it was last settled
  std::function<bool(std::string_view)> tambien_;
  int dropDownCount_ = 8;
  bool porCodigo_ = false;
  QObject* editorConectado_ = nullptr;
};

class TPanel : public TWinControl {
 public:
  explicit TPanel(TWinControl* parent, std::string name = {});
  std::string Text() const override { return caption_; }
  void SetText(std::string_view t) override;
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut b);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  // Without bevel or caption a panel shows only its colour round its controls.
  bool SoloSusHijos() const override { return bevelOuter_ == bvNone && caption_.empty(); }

 protected:
  bool ComeRaton() const override { return true; }

 private:
  friend class PanelWidget;
  std::string caption_;
  TBevelCut bevelOuter_ = bvRaised;
  TAlignment alignment_ = taCenter;
};

// A box whose contents scroll when the box is smaller than the size they need.
class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TWinControl* parent, std::string name = {});
  QWidget* Contenedor() const override { return contenido_; }
  // Below this size the contents scroll; above it they fill the box.
  void SetTamanoMinimo(int ancho, int alto);

 protected:
  bool Evento(QObject* o, QEvent* e) override;

 private:
  QWidget* contenido_;
};

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TWinControl* parent, std::string name = {});
  std::string Text() const override;
  void SetText(std::string_view t) override;
  // Titles the group `fijo` + `nombre`; a name too long for the group's
  // width is cut with "…" and the whole title becomes the group's hint.
  void SetCaptionAbreviando(const std::string& fijo, const std::string& nombre);

 protected:
  bool ComeRaton() const override { return true; }
};

class TShape : public TControl {
 public:
  explicit TShape(TWinControl* parent, std::string name = {});
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType s);
  TBrush* const Brush = &brush_;
  TPen* const Pen = &pen_;
  // Applies changes made to Brush or Pen.
  void Cambiado() { Invalidate(); }

 protected:
  bool ComeRaton() const override { return true; }

 private:
  friend class ShapeWidget;
  TShapeType shape_ = stRectangle;
  TBrush brush_;
  TPen pen_;
};

// A bar of buttons: its visible controls are lined up from the left in the
// order they were created (a hidden button leaves no gap).
class TToolBar : public TWinControl {
 public:
  explicit TToolBar(TWinControl* parent, std::string name = {});
  void Realinear() override;
};

class TImage : public TControl {
 public:
  explicit TImage(TWinControl* parent, std::string name = {});
  TPicture* const Picture = &picture_;
  // The canvas of the picture (an empty picture becomes a white bitmap of the image's size).
  TCanvas* Canvas();
  bool Stretch() const { return stretch_; }
  void SetStretch(bool s);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool p);
  bool Center() const { return center_; }
  void SetCenter(bool c);
  // What the control shows at its present size.
  QImage Vista() const;

 protected:
  bool ComeRaton() const override { return true; }

 private:
  friend class ImageWidget;
  TPicture picture_;
  bool stretch_ = false;
  bool proportional_ = false;
  bool center_ = false;
};

enum class TGaugeKind { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };
using enum TGaugeKind;

// The progress gauge: a bar filled from MinValue to MaxValue with its percentage.
class TCGauge : public TControl {
 public:
  explicit TCGauge(TWinControl* parent, std::string name = {});
  int Progress() const { return progress_; }
  // Clamped to MinValue..MaxValue; the gauge repaints at once.
  void SetProgress(int p);
  void AddProgress(int n) { SetProgress(progress_ + n); }
  int MinValue() const { return min_; }
  void SetMinValue(int v);
  int MaxValue() const { return max_; }
  void SetMaxValue(int v);
  // 0..100; 0 when MinValue equals MaxValue.
  int PercentDone() const;
  TColor ForeColor() const { return foreColor_; }
  void SetForeColor(TColor c);
  TColor BackColor() const { return backColor_; }
  void SetBackColor(TColor c);
  bool ShowText() const { return showText_; }
  void SetShowText(bool s);
  TGaugeKind Kind() const { return kind_; }
  void SetKind(TGaugeKind k);
  // The text the gauge shows ("45%").
  std::string Texto() const;

 protected:
  bool ComeRaton() const override { return true; }

 private:
  friend class GaugeWidget;
  int progress_ = 0;
  int min_ = 0;
  int max_ = 100;
  TColor foreColor_ = clBlack;
  TColor backColor_ = clWhite;
  bool showText_ = true;
  TGaugeKind kind_ = gkHorizontalBar;
};

class TDateTimePicker : public TWinControl {
 public:
  explicit TDateTimePicker(TWinControl* parent, std::string name = {});
  rtl::Fecha Date() const;
  // Sets the date shown; runs no event. An invalid date is ignored.
  void SetDate(const rtl::Fecha& f);
  // The date as "dd/mm/yyyy".
  std::string Text() const override;
  // Sets the date from "dd/mm/yyyy"; a text that is no date changes nothing.
  void SetText(std::string_view t) override;
  // A date picked by the user: OnChange.
  void ElegirPorUsuario(const rtl::Fecha& f);

  TNotifyEvent OnChange;

 private:
  bool porCodigo_ = false;
};

}  // namespace ui
