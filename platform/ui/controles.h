#pragma once
// Components and controls: names, owner and parent, position and size,
// visibility, colours and fonts, focus with OnEnter/OnExit, mouse and key
// events. Every control is created with `new` and belongs to its form, which
// deletes it (deleting a control earlier is allowed and removes it from its
// form and its parent).

#include <QMetaObject>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/graficos.h"
#include "platform/ui/tipos.h"

class QEvent;
class QObject;
class QScrollArea;
class QString;
class QWidget;

namespace ui {

class TForm;
class TWinControl;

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
  void DoExit();
  // Lays out the children with an alignment other than alNone (a tool bar
  // lines its buttons up); runs when a child moves, shows or hides.
  virtual void Realinear();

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
// scrolls. Controls aligned to an edge or to the client follow the part
// shown.
class SuperficieDesplazable {
 public:
  explicit SuperficieDesplazable(QWidget* padre);
  QScrollArea* Area() const { return area_; }
  QWidget* Contenido() const { return contenido_; }
  // The room the visible, unaligned controls of `w` take becomes the
  // contents' minimum size; the contents are sized at once, also while
  // hidden.
  void Ajustar(const TWinControl& w);

 private:
  QScrollArea* area_;
  QWidget* contenido_;
};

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

// Text conversions between the kit's UTF-8 and Qt.
QString AQString(std::string_view s);
std::string DeQString(const QString& s);

}  // namespace ui
