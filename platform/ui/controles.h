#pragma once
// Components and controls: names, owner and parent, position and size,
// visibility, colours and fonts, focus with OnEnter/OnExit, mouse and key
// events. Every control is created with `new` and belongs to its form, which
// deletes it (deleting a control earlier is allowed and removes it from its
// form and its parent).

#include <QMetaObject>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/graficos.h"
#include "platform/ui/tipos.h"

class QAbstractScrollArea;
class QEvent;
class QObject;
class QScrollArea;
class QScrollBar;
class QWheelEvent;
class QSize;
class QString;
class QWidget;

namespace ui {

class TForm;
class TWinControl;
class SuperficieDesplazable;

class TComponent : public TObject {
 public:
  // `owner` takes ownership (nullptr: the caller owns it, as with forms).
  TComponent(TComponent* owner, std::string name);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  TComponent* Owner() const { return owner_; }
  int Tag() const { return tag_; }
  void SetTag(int t) { tag_ = t; }

  int ComponentCount() const { return static_cast<int>(componentes_.size()); }
  TComponent* Components(int i) const { return componentes_.at(static_cast<size_t>(i)); }
  // The owned component of that name (letter case ignored), or nullptr.
  TComponent* FindComponent(std::string_view nombre) const;
  template <typename T>
  T* Buscar(std::string_view nombre) const {
    return dynamic_cast<T*>(FindComponent(nombre));
  }

 protected:
  // Deletes the owned components, last created first.
  void DestruirComponentes();
  bool Destruyendo() const { return destruyendo_; }
  bool destruyendo_ = false;

 private:
  std::string name_;
  TComponent* owner_ = nullptr;
  int tag_ = 0;
  std::vector<TComponent*> componentes_;
};

class TControl : public TComponent {
 public:
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  // The form the control lies on (the form itself for a form).
  TForm* Form() const;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(Left(), Top(), Width(), Height()); }
  int ClientWidth() const;
  int ClientHeight() const;

  // The control's own visibility flag (a control on a hidden form keeps it).
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible together with every parent and shown on the screen.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool e);

  // Caption and Text are one property, as in the class library: the caption
  // of labels, buttons, panels and forms, the text of edits and combo boxes.
  virtual std::string Text() const;
  virtual void SetText(std::string_view t);
  std::string Caption() const { return Text(); }
  void SetCaption(std::string_view c) { SetText(c); }

  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view h);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool s);

  TColor Color() const { return color_; }
  virtual void SetColor(TColor c);
  TFont* const Font = &font_;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);

  void BringToFront();
  void SendToBack();
  void Repaint();
  void Invalidate();
  void Refresh() { Repaint(); }

  // The click of the control, as if by the user (fires OnClick).
  virtual void Click();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  QWidget* Widget() const { return widget_; }
  // The kit control whose widget is `w` or holds it (nullptr when none).
  static TControl* DeWidget(const QObject* w);

 protected:
  TControl(TWinControl* parent, std::string name);
  // For forms: no parent.
  explicit TControl(std::string name);
  // Called by every concrete control once it has made its widget.
  void Iniciar(QWidget* w, int anchoInicial, int altoInicial);
  // Keeps a signal connection that is cut when the control goes.
  void Guardar(QMetaObject::Connection c) { conexiones_.push_back(c); }
  // Applies the colour and font to the widget; controls with an inner widget adjust it.
  virtual void AplicarColor();
  virtual void AplicarFuente();
  // Whether a mouse release on the widget is the control's click (controls
  // with their own click signal say no).
  virtual bool ClicPorRaton() const { return true; }
  // Controls that only show something keep their mouse clicks (a click on a
  // label is not also a click on the panel under it).
  virtual bool ComeRaton() const { return false; }
  // Events of the widget (mouse, keys, resize); returns true to eat the event.
  virtual bool Evento(QObject* o, QEvent* e);
  void Vigilar(QObject* o);
  virtual void Redimensionado() {}
  // The control moved, changed size, showed or hid: the scrolling surface
  // whose room that changes measures again.
  void AvisarSuperficie();
  // Applies a change of the widget's visibility or state (`devuelve`: it
  // shows or works again) without moving the form's focus: Qt's focus,
  // pushed out of a widget being hidden or disabled, is not the user's.
  void SinPerderFoco(bool devuelve, const std::function<void()>& cambio);

  TWinControl* parent_ = nullptr;
  QWidget* widget_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clBtnFace;
  TFont font_;

 private:
  class Filtro;
  friend class TWinControl;
  friend class TForm;
  std::string hint_;
  bool showHint_ = false;
  TAlign align_ = alNone;
  std::vector<QMetaObject::Connection> conexiones_;
  std::vector<std::unique_ptr<QObject>> filtros_;
};

class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(hijos_.size()); }
  TControl* Controls(int i) const { return hijos_.at(static_cast<size_t>(i)); }
  bool ContainsControl(const TControl* c) const;

  // Focus as the form keeps it: OnExit of the controls left, OnEnter of the
  // controls entered, also on a form that is not shown.
  void SetFocus();
  bool Focused() const;
  virtual bool CanFocus() const;
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool t) { tabStop_ = t; }

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // The widget that holds the children (a group box's frame, a page ...).
  virtual QWidget* Contenedor() const { return widget_; }
  // The widget that takes the keyboard focus.
  virtual QWidget* WidgetFoco() const { return widget_; }

  void DoEnter();
  // Leaving the control: what the control itself does when it is left
  // (AlSalir), then OnExit.
  void DoExit();
  // Lays out the children with an alignment other than alNone (a tool bar
  // lines its buttons up); runs when a child moves, shows or hides.
  virtual void Realinear();
  // What the control does itself when the focus leaves it, before its
  // OnExit (a list with an edit part settles what was typed).
  virtual void AlSalir() {}

  // The scrolling surface the control lays its children on (forms and
  // pages), or nullptr.
  virtual SuperficieDesplazable* Superficie() { return nullptr; }
  // Whether the control shows nothing of its own around its children (a
  // plain panel): on a scrolling surface it takes only their room.
  virtual bool SoloSusHijos() const { return false; }
  // A page control, which the surface it lies on may cut to the room from
  // its top left corner to the edges of the view: its pages then scroll and
  // its tabs stay in sight. The size asked, the size cut to that room, and
  // the size to take.
  virtual bool SeEncaja() const { return false; }
  virtual QSize TamanoPedido() const;
  virtual QSize TamanoEncajado(int ancho, int alto) const;
  virtual void Encajar(QSize) {}

 protected:
  TWinControl(TWinControl* parent, std::string name);
  explicit TWinControl(std::string name);
  bool Evento(QObject* o, QEvent* e) override;
  void Redimensionado() override;
  void DestruirHijos();

 private:
  friend class TControl;
  friend class TForm;
  std::vector<TControl*> hijos_;
  bool tabStop_ = true;
  bool focusing_ = false;
};

// The surface forms and pages lay their controls on: the controls keep the
// places they were given, and a form or page smaller than the room they take
// scrolls; one that fits shows no bar. Controls aligned to an edge or to the
// client follow the part shown. A page control that passes the view is cut
// to it where that lets everything fit: the surface then stays put and the
// page control's pages scroll under its tabs, so that no page scrolls
// inside another. A window that holds page controls never scrolls: they are
// always cut to it.
class SuperficieDesplazable {
 public:
  explicit SuperficieDesplazable(QWidget* padre);
  QScrollArea* Area() const { return area_; }
  QWidget* Contenido() const { return contenido_; }
  // Lays out the page controls of `w` and sizes the contents: to the view
  // where they are cut (always, with `fijaConPaginas`), else to the room the
  // visible, unaligned controls of `w` take where that is larger. The
  // contents are sized at once, also while hidden.
  void Ajustar(TWinControl& w, bool fijaConPaginas);

 private:
  QScrollArea* area_;
  QWidget* contenido_;
};

// Qt's keyboard focus has moved to `ahora` (a click, the Tab key, a window
// coming back): the control that holds it is entered, the one left runs its
// OnExit. Focus in another window (a box over the form) changes nothing.
void SeguirFocoQt(QWidget* ahora);

// Whether Qt's focus moves are taken as the user's now (no SinSeguirFocoQt lives).
bool SiguiendoFocoQt();

// While it lives, keyboard focus moves made by Qt (a page being hidden, a
// widget going away) are not taken as the user's: the kit moves the focus itself.
class SinSeguirFocoQt {
 public:
  SinSeguirFocoQt();
  ~SinSeguirFocoQt();
  SinSeguirFocoQt(const SinSeguirFocoQt&) = delete;
  SinSeguirFocoQt& operator=(const SinSeguirFocoQt&) = delete;

 private:
  bool antes_;
};

// The width and height the visible controls of `w` placed by position (not
// aligned) take, from w's origin to their right and bottom edges. A plain
// panel that holds such controls takes theirs, within its own edges.
std::pair<int, int> EspacioOcupado(const TWinControl& w);
// The shown child of `w` laid over all of it and drawn over every other
// shown child (which it hides), or null.
const TControl* HijoQueTapa(const TWinControl& w);

// A wheel turn over `w` that `w` has no use for, handed to the surfaces
// round it, the nearest first, until one scrolls (Qt hands on only the
// user's own turns, and a control that eats them leaves its page still).
void PasarRueda(QWidget* w, const QWheelEvent* e);

// `sigue` is shown and hidden whenever `guia` is (a unit label beside its
// caption, say), from now on and at once.
void Acompanar(TControl* guia, TControl* sigue);

// Creates a control and places it: `auto* e = ui::Crear<ui::TEdit>(Panel1, "Edit1", 8, 16, 121, 21);`
template <typename T>
T* Crear(TWinControl* parent, std::string name, int left, int top, int width, int height) {
  T* c = new T(parent, std::move(name));
  c->SetBounds(left, top, width, height);
  return c;
}

// Scroll bars whose thumb stands out darker than its groove, whatever the
// colour of the control they lie on: the user reads where the page is.
void BarrasVisibles(QAbstractScrollArea* a);
void BarraVisible(QScrollBar* b);

// Text conversions between the kit's UTF-8 and Qt.
QString AQString(std::string_view s);
std::string DeQString(const QString& s);

}  // namespace ui
