#pragma once
// The layout check of the harness: what a user sees cut, covered or
// misleading in a window as it is shown.
//
// - a visible caption, label, button, check box, radio item, group title,
//   panel caption, combo text or fixed grid cell (column headers and row
//   names) wider than the room its control gives it (Qt's font metrics of
//   the text against the control's content rectangle), and a one-line text
//   in a control lower than a line;
// - two visible sibling controls that overlap, unless an exception says
//   the one lies over the other on purpose;
// - a chart whose title or axis title lies under a button placed on it,
//   and a bar chart whose value axis stops short of a bar it shows;
// - a control shown that the user cannot bring whole into view: cut by a
//   parent that does not scroll (what a scroll area holds is reached by
//   scrolling; pictures may be cut by their frame);
// - a window whose frame or title bar leaves the screen's work area.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/kit.h"

namespace ui::prueba {

struct FalloDisposicion {
  std::string ventana, pagina, control, texto;
  std::string que;  // "cortado", "alto", "tapa", "titulo bajo boton", "barra fuera del eje",
                    // "fuera", "fuera de pantalla"
  int necesita = 0, cabe = 0;  // pixels (for "tapa": the overlap's width and height)
  std::string otro;            // the other control of an overlap or the button over a title
  std::string Texto() const;
};

// What an exception allows where `encima` lies over `debajo` (names of the
// controls, or of their kit class as "TChart"; '*' matches any run of
// letters; an empty window name matches every window).
enum class Permite {
  Todo,          // the overlap as such
  SinTapar,      // over a container (a page control, a panel), while it covers
                 // none of its tabs and no control shown in it
  SinTitulos,    // over a chart, while it covers neither its title nor an axis title
};
struct ExcepcionSolape {
  std::string_view ventana, encima, debajo;
  Permite permite;
  std::string_view motivo;
};

// The faults of the form as it is now (controls hidden, on pages not
// shown, or outside their parent's view are not looked at).
std::vector<FalloDisposicion> RevisarDisposicion(TForm& f, std::string_view ventana, std::string_view pagina,
                                                 std::span<const ExcepcionSolape> excepciones);

// Whether a text matches a pattern where '*' stands for any run of
// characters; letter case counts.
bool Encaja(std::string_view patron, std::string_view texto);

// Shows every page of the form in turn as the user does (a click on its
// tab, nested page controls walked inside each page) and calls `revisar`
// with the path of captions of each page shown ("" for a form without page
// controls). Pages for which `saltar` says yes are not chosen (tabs that
// leave the window). The pages first shown are chosen again at the end.
void RecorrerPaginas(TForm& f, const std::function<bool(TTabSheet*)>& saltar,
                     const std::function<void(const std::string&)>& revisar);

// Faults gathered over several windows and pages, each kept once (the
// first page it was seen on).
class InformeDisposicion {
 public:
  void Anadir(std::vector<FalloDisposicion> fallos);
  // RecorrerPaginas + RevisarDisposicion over every page of the form.
  void Revisar(TForm& f, std::string_view ventana, std::span<const ExcepcionSolape> excepciones,
               const std::function<bool(TTabSheet*)>& saltar = {});
  const std::vector<FalloDisposicion>& Fallos() const { return fallos_; }
  std::string Texto() const;

 private:
  std::vector<FalloDisposicion> fallos_;
};

}  // namespace ui::prueba
