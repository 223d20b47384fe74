#pragma once
// Page controls and their pages.
//
// Choosing a page by code (SetActivePage) runs neither OnChanging nor
// OnChange of the page control; the page shown runs its OnShow when the form
// is on screen, and the page hidden its OnHide. A user's pick (a click on a
// tab, or ElegirPorUsuario) runs OnChanging, which may refuse, then the new
// page's OnShow, then OnChange. Hiding the tab of the page shown shows a
// neighbouring page, without OnChange.

#include <string>
#include <string_view>

#include "platform/ui/controles.h"

class QTabBar;

namespace ui {

class TPageControl;

class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TPageControl* pageControl, std::string name = {});
  ~TTabSheet() override;

  TPageControl* PageControl() const { return pageControl_; }
  // The tab's caption.
  std::string Text() const override { return caption_; }
  void SetText(std::string_view t) override;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);
  bool Highlighted() const { return highlighted_; }
  void SetHighlighted(bool h);
  int PageIndex() const;
  // Position among the visible tabs, -1 when its tab is hidden.
  int TabIndex() const;
  // The page control shows and hides its pages; these do nothing.
  void SetVisible(bool) override {}
  void SetBounds(int, int, int, int) override {}

  // The controls lie on a surface that scrolls when the page is smaller
  // than the room they take.
  QWidget* Contenedor() const override;
  void Realinear() override;
  SuperficieDesplazable* Superficie() override { return &superficie_; }

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

 protected:
  bool Evento(QObject* o, QEvent* e) override;

 private:
  friend class TPageControl;
  TPageControl* pageControl_;
  SuperficieDesplazable superficie_;
  std::string caption_;
  bool tabVisible_ = true;
  bool highlighted_ = false;
};

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TWinControl* parent, std::string name = {});
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(paginas_.size()); }
  TTabSheet* Pages(int i) const;
  TTabSheet* ActivePage() const { return activa_; }
  // Shows the page; no OnChanging or OnChange.
  void SetActivePage(TTabSheet* p);
  int ActivePageIndex() const { return activa_ ? activa_->PageIndex() : -1; }
  void SetActivePageIndex(int i) { SetActivePage(i >= 0 && i < PageCount() ? Pages(i) : nullptr); }
  // A user's pick of page p; false when OnChanging refused or the page cannot be chosen.
  bool ElegirPorUsuario(TTabSheet* p);
  // The next (or previous) page after `actual`, wrapping round; with
  // `soloVisibles` only pages with a visible tab.
  TTabSheet* FindNextPage(TTabSheet* actual, bool adelante, bool soloVisibles) const;
  void SelectNextPage(bool adelante);

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

  QWidget* Contenedor() const override { return area_; }
  QWidget* WidgetFoco() const override;
  // The size given is kept; where it would pass the view of the surface the
  // page control lies on, it is cut to the view (never below its tab row).
  void SetBounds(int left, int top, int width, int height) override;
  bool SeEncaja() const override { return true; }
  QSize TamanoPedido() const override;
  QSize TamanoEncajado(int ancho, int alto) const override;
  void Encajar(QSize s) override;
  QTabBar* Barra() const;
  // The tab's rectangle in the page control (for clicking it in tests).
  TRect RectanguloPestana(TTabSheet* p) const;

 protected:
  void Redimensionado() override;

 private:
  friend class TTabSheet;
  friend class BarraPestanas;
  void Agregar(TTabSheet* p);
  void Quitar(TTabSheet* p);
  void CambiarPagina(TTabSheet* p);
  void ColocarPaginas();
  void PintarPestanas();
  std::vector<TTabSheet*> paginas_;
  int anchoPedido_ = 0, altoPedido_ = 0;
  TTabSheet* activa_ = nullptr;
  QWidget* area_ = nullptr;
  QTabBar* barra_ = nullptr;
};

}  // namespace ui
