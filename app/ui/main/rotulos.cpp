#include "app/ui/main/rotulos.h"

#include <QFontMetrics>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "platform/rtl/numeros.h"

namespace rotulos {

namespace {

// A caption as a message quotes it: without leader dots ("Nº de
// viviendas......"), stray blanks or a closing colon.
std::string Limpio(const std::string& t) {
  std::string sinPuntos;
  for (std::size_t i = 0; i < t.size();) {
    std::size_t j = i;
    while (j < t.size() && t[j] == '.') ++j;
    if (j - i >= 3) {
      sinPuntos += ' ';
    } else {
      sinPuntos.append(t, i, std::max<std::size_t>(j - i, 1));
    }
    i = std::max(j, i + 1);
  }
  std::string r = entrada::SinBlancosSueltos(sinPuntos);
  while (!r.empty() && (r.back() == ':' || r.back() == ' ')) r.pop_back();
  if (r.size() >= 2 && r.compare(r.size() - 2, 2, "..") == 0) {
    while (!r.empty() && (r.back() == '.' || r.back() == ' ')) r.pop_back();
  }
  return r;
}

// A rectangle in the window's coordinates.
struct Caja {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int Cy() const { return (y0 + y1) / 2; }
};

enum class Clase { Texto, Celda, Otro };

struct Visto {
  const ui::TControl* control;
  Caja caja;
  Clase clase;
  std::string texto;  // for a text
  // A label that heads several columns with one text ("N    O    SO"):
  // each heading with its extent.
  std::vector<std::pair<Caja, std::string>> partes;
  bool etiqueta = false;  // a label (not a heading cell of a table)
};

// The headings of a label spaced into columns (parts apart by two blanks or
// more), each with the extent the font gives it.
std::vector<std::pair<Caja, std::string>> Partes(const QWidget* w, const std::string& texto, const Caja& caja) {
  std::vector<std::pair<Caja, std::string>> r;
  if (w == nullptr || texto.find("  ") == std::string::npos) return r;
  const QFontMetrics m(w->font());
  std::size_t i = 0;
  while (i < texto.size()) {
    while (i < texto.size() && texto[i] == ' ') ++i;
    std::size_t j = texto.find("  ", i);
    if (j == std::string::npos) j = texto.size();
    if (j > i) {
      const int x = m.horizontalAdvance(QString::fromStdString(texto.substr(0, i)));
      const int ancho = m.horizontalAdvance(QString::fromStdString(texto.substr(i, j - i)));
      r.push_back({Caja{caja.x0 + x, caja.y0, caja.x0 + x + ancho, caja.y1}, Limpio(texto.substr(i, j - i))});
    }
    i = j;
  }
  if (r.size() < 2) r.clear();
  return r;
}

bool MismaLinea(const Caja& a, const Caja& b) {
  const int alto = std::min(a.y1 - a.y0, b.y1 - b.y0);
  return std::abs(a.Cy() - b.Cy()) * 4 < std::max(alto, 1) * 3;
}
bool MismaColumna(const Caja& a, const Caja& b) { return a.x0 < b.x1 && b.x0 < a.x1; }

class Ventana {
 public:
  explicit Ventana(const ui::TControl* control) {
    raiz_ = control->Form() != nullptr ? control->Form()->Widget() : nullptr;
    if (raiz_ != nullptr && control->Form() != nullptr) Recorrer(control->Form());
  }
  std::optional<Caja> CajaDe(const ui::TControl* c) const {
    const QWidget* w = c->Widget();
    if (raiz_ == nullptr || w == nullptr) return std::nullopt;
    const QPoint p = w->mapTo(raiz_, QPoint(0, 0));
    return Caja{p.x(), p.y(), p.x() + w->width(), p.y() + w->height()};
  }
  const std::vector<Visto>& Vistos() const { return vistos_; }

 private:
  void Recorrer(const ui::TWinControl* padre) {
    for (int i = 0; i < padre->ControlCount(); ++i) {
      const ui::TControl* c = padre->Controls(i);
      if (!c->Showing()) continue;
      if (const auto* w = dynamic_cast<const ui::TWinControl*>(c); w != nullptr && w->ControlCount() > 0) {
        // A group box's title heads what it holds ("Tipo B" over its column).
        if (dynamic_cast<const ui::TGroupBox*>(w) != nullptr) {
          std::string t = Limpio(w->Caption());
          const auto caja = CajaDe(w);
          if (!t.empty() && caja && w->Widget() != nullptr) {
            const QFontMetrics m(w->Widget()->font());
            const int ancho = m.horizontalAdvance(QString::fromStdString(t));
            const Caja titulo{caja->x0 + 8, caja->y0, caja->x0 + 12 + ancho, caja->y0 + m.height()};
            vistos_.push_back({c, titulo, Clase::Texto, std::move(t), {}, false});
          }
        }
        Recorrer(w);
        continue;
      }
      // Under a box raised over the page (the wizard's), not on screen.
      if (const QWidget* w = c->Widget(); w != nullptr && w->visibleRegion().isEmpty()) continue;
      const auto caja = CajaDe(c);
      if (!caja) continue;
      if (const auto* l = dynamic_cast<const ui::TLabel*>(c)) {
        std::string t = Limpio(l->Caption());
        if (t.empty()) continue;
        // The text's own extent: a label may be wider than what it writes.
        Caja k = *caja;
        // A caption wrapped in lines is one text, however spaced.
        auto partes = l->WordWrap() ? std::vector<std::pair<Caja, std::string>>{}
                                    : Partes(l->Widget(), l->Caption(), *caja);
        if (const QWidget* w = l->Widget(); l->Alignment() == ui::taLeftJustify && w != nullptr && partes.empty())
          k.x1 = std::min(k.x1, k.x0 + QFontMetrics(w->font()).horizontalAdvance(QString::fromStdString(t)) + 4);
        vistos_.push_back({c, k, Clase::Texto, std::move(t), std::move(partes), true});
      } else if (const auto* e = dynamic_cast<const ui::TEdit*>(c)) {
        // A read-only edit holding words heads a table ("L/h", "BGEN1").
        std::string t = Limpio(e->Text());
        const bool cabecera = e->ReadOnly() && !t.empty() && !rtl::ParseNumber(t);
        vistos_.push_back({c, *caja, cabecera ? Clase::Texto : Clase::Celda, cabecera ? std::move(t) : "", {}, false});
      } else if (dynamic_cast<const ui::TComboBox*>(c) != nullptr) {
        vistos_.push_back({c, *caja, Clase::Celda, "", {}, false});
      } else {
        vistos_.push_back({c, *caja, Clase::Otro, "", {}, false});
      }
    }
  }
  const QWidget* raiz_ = nullptr;
  std::vector<Visto> vistos_;
};

// The group box a control lies in (nullptr for none).
const ui::TGroupBox* GrupoDe(const ui::TControl* c) {
  for (const ui::TWinControl* p = c != nullptr ? c->Parent() : nullptr; p != nullptr; p = p->Parent())
    if (const auto* g = dynamic_cast<const ui::TGroupBox*>(p)) return g;
  return nullptr;
}

// Whether one of two group boxes holds the other (a box nested in another
// box's row is not a cell of that row); none counts as the window's.
bool Anidados(const ui::TGroupBox* a, const ui::TGroupBox* b) {
  if (a == b) return false;
  const auto contiene = [](const ui::TGroupBox* fuera, const ui::TGroupBox* dentro) {
    if (fuera == nullptr) return true;
    for (const ui::TWinControl* p = dentro != nullptr ? dentro->Parent() : nullptr; p != nullptr; p = p->Parent())
      if (p == fuera) return true;
    return false;
  };
  return contiene(a, b) || contiene(b, a);
}

// The cells aligned with `e` along a line (same top, next to each other, not
// in a group box nested in the other's) or down a column (same left, one
// under the other), `e` included.
std::vector<Caja> Alineadas(const Ventana& v, const Caja& e, bool enColumna, const ui::TControl* propio = nullptr) {
  std::vector<Caja> todas = {e};
  for (const Visto& o : v.Vistos())
    if (o.clase == Clase::Celda && !(o.caja.x0 == e.x0 && o.caja.y0 == e.y0) &&
        (enColumna ? std::abs(o.caja.x0 - e.x0) <= 4
                   : MismaLinea(o.caja, e) && (propio == nullptr || !Anidados(GrupoDe(o.control), GrupoDe(propio)))))
      todas.push_back(o.caja);
  auto clave = [enColumna](const Caja& c) { return enColumna ? c.y0 : c.x0; };
  std::sort(todas.begin(), todas.end(), [&](const Caja& a, const Caja& b) { return clave(a) < clave(b); });
  // The run of neighbours through `e`: no gap wider than 40 pixels.
  std::vector<Caja> tramo;
  for (const Caja& c : todas) {
    const bool contigua = !tramo.empty() && (enColumna ? c.y0 - tramo.back().y1 : c.x0 - tramo.back().x1) <= 40;
    if (!contigua) {
      if (std::any_of(tramo.begin(), tramo.end(), [&](const Caja& t) { return t.x0 == e.x0 && t.y0 == e.y0; })) break;
      tramo.clear();
    }
    tramo.push_back(c);
  }
  return tramo;
}

}  // namespace

namespace {

// Whether `texto` lies in a group box that does not hold `control`: a text
// of another box (the tank's "baja (ºC)" beside the fan's group) is none of
// its captions; a row caption outside the boxes that are a table's columns
// is.
bool FueraDeSuGrupo(const ui::TControl* texto, const ui::TControl* control) {
  // A group's own title counts as a text of that group.
  const auto* propio = dynamic_cast<const ui::TWinControl*>(texto);
  for (const ui::TWinControl* p = propio != nullptr ? propio : texto->Parent(); p != nullptr; p = p->Parent()) {
    const auto* g = dynamic_cast<const ui::TGroupBox*>(p);
    if (g == nullptr) continue;
    for (const ui::TWinControl* q = control->Parent(); q != nullptr; q = q->Parent())
      if (q == g) return false;
    return true;
  }
  return false;
}

std::string RotuloPropio(const Ventana& v, const ui::TControl* control) {
  const auto propia = v.CajaDe(control);
  if (!propia) return {};
  const Caja e = *propia;

  // Left of it on its line: the nearest text with nothing between (its own
  // caption), and the nearest with nothing but cells between (the heading of
  // its row in a table).
  const auto izquierda = [&](bool conCeldas) -> std::string {
    const Visto* r = nullptr;
    // Where a caption spaced around the edit ends left of it.
    // (Its unit after the edit: "Pot. pico instalación fotovoltaica      kW".)
    const auto fin = [&](const Visto& t) {
      return t.partes.size() == 2 && t.partes.back().first.x0 >= e.x1 - 2 ? t.partes.front().first.x1 : t.caja.x1;
    };
    for (const Visto& t : v.Vistos()) {
      if (t.clase != Clase::Texto || t.control == control || t.caja.x0 >= e.x0 || fin(t) > e.x0 + 6 ||
          !MismaLinea(t.caja, e) || FueraDeSuGrupo(t.control, control))
        continue;
      // A box, a list or a button between (not a small help button) makes
      // the text another control's.
      const bool tapado = std::any_of(v.Vistos().begin(), v.Vistos().end(), [&](const Visto& o) {
        const bool pequeno = o.clase == Clase::Otro && o.caja.x1 - o.caja.x0 <= 30;
        return o.control != control && o.control != t.control && !pequeno &&
               (o.clase == Clase::Otro || !conCeldas) && MismaLinea(o.caja, e) && o.caja.x0 >= fin(t) - 2 &&
               o.caja.x1 <= e.x0 + 2;
      });
      if (!tapado && (r == nullptr || t.caja.x0 > r->caja.x0)) r = &t;
    }
    if (r == nullptr) return {};
    // Texts stacked in that column read top to bottom: on its line, and
    // a text right on top of the first ("nº renov/hora finales" over
    // "(utilizado por el programa)").
    std::vector<const Visto*> pila;
    for (const Visto& t : v.Vistos())
      if (t.clase == Clase::Texto && std::abs(t.caja.x0 - r->caja.x0) <= 4 && MismaLinea(t.caja, e) &&
          fin(t) <= e.x0 + 6)
        pila.push_back(&t);
    std::sort(pila.begin(), pila.end(), [](const Visto* a, const Visto* b) { return a->caja.y0 < b->caja.y0; });
    for (const Visto& t : v.Vistos()) {
      // A caption in two lines, not a title over a section (much wider).
      const int anchoPila = pila.front()->caja.x1 - pila.front()->caja.x0;
      if (!t.etiqueta || !pila.front()->etiqueta || std::abs(t.caja.x0 - r->caja.x0) > 4 ||
          t.caja.x1 - t.caja.x0 > anchoPila * 3 / 2 + 60 ||
          t.caja.y1 > pila.front()->caja.y0 || pila.front()->caja.y0 - t.caja.y1 > 8)
        continue;
      // Not the caption of a line of its own (a cell to its right).
      const bool propia = std::any_of(v.Vistos().begin(), v.Vistos().end(), [&](const Visto& o) {
        return o.clase != Clase::Texto && MismaLinea(o.caja, t.caja) && o.caja.x0 >= t.caja.x1 - 2;
      });
      if (propia) continue;
      pila.insert(pila.begin(), &t);
      break;
    }
    std::string texto;
    for (const Visto* t : pila) texto += (texto.empty() ? "" : " ") + t->texto;
    return texto;
  };

  // The nearest text just above a box (within 30 pixels, over its column);
  // of a label heading several columns, the heading over the box.
  const auto textoEncima = [&](const Caja& c) -> std::optional<std::string> {
    const Visto* r = nullptr;
    const auto medio = [](const Caja& k) { return (k.x0 + k.x1) / 2; };
    for (const Visto& t : v.Vistos())
      if (t.clase == Clase::Texto && t.control != control && t.caja.y1 <= c.y0 + 2 && c.y0 - t.caja.y1 <= 30 &&
          MismaColumna(t.caja, c) && !FueraDeSuGrupo(t.control, control) &&
          (r == nullptr || t.caja.y1 > r->caja.y1 + 2 ||
           (std::abs(t.caja.y1 - r->caja.y1) <= 2 &&
            std::abs(medio(t.caja) - medio(c)) < std::abs(medio(r->caja) - medio(c)))))
        r = &t;
    if (r == nullptr) return std::nullopt;
    if (r->partes.empty()) return r->texto;
    // As many headings as cells in the row under them: by order.
    const std::vector<Caja> fila = Alineadas(v, e, false);
    if (fila.size() == r->partes.size())
      for (std::size_t i = 0; i < fila.size(); ++i)
        if (fila[i].x0 == e.x0) return r->partes[i].second;
    const int centro = (c.x0 + c.x1) / 2;
    const auto cerca = std::min_element(r->partes.begin(), r->partes.end(), [&](const auto& a, const auto& b) {
      return std::abs((a.first.x0 + a.first.x1) / 2 - centro) < std::abs((b.first.x0 + b.first.x1) / 2 - centro);
    });
    return cerca->second;
  };

  // The heading over a column of cells: over its top cell, or the nearest
  // text further up over the column with nothing but cells of that column
  // and frames between (a heading over several groups of the same table).
  // A caption right on top of it, starting where it starts ("Forjados").
  const Visto* sobre = nullptr;
  for (const Visto& t : v.Vistos())
    if (t.etiqueta && t.caja.y1 <= e.y0 + 2 && e.y0 - t.caja.y1 <= 8 && std::abs(t.caja.x0 - e.x0) <= 6)
      sobre = &t;
  const auto cabeceraDeColumna = [&](const std::vector<Caja>& columna) -> std::optional<std::string> {
    if (const auto t = textoEncima(columna.front())) return t;
    if (sobre != nullptr) return std::nullopt;
    const Caja& arriba = columna.front();
    const Visto* r = nullptr;
    const int ancho = arriba.x1 - arriba.x0;
    for (const Visto& t : v.Vistos())
      if (t.clase == Clase::Texto && t.etiqueta && t.caja.y1 <= arriba.y0 + 2 && MismaColumna(t.caja, arriba) &&
          t.caja.x1 - t.caja.x0 <= 2 * ancho + 40 && !FueraDeSuGrupo(t.control, control) &&
          (r == nullptr || t.caja.y1 > r->caja.y1))
        r = &t;
    if (r == nullptr) return std::nullopt;
    const bool tapado = std::any_of(v.Vistos().begin(), v.Vistos().end(), [&](const Visto& o) {
      return o.control != control && o.clase != Clase::Otro && &o != r && o.caja.y0 >= r->caja.y1 - 2 &&
             o.caja.y1 <= arriba.y0 + 2 && MismaColumna(o.caja, arriba) &&
             !(o.clase == Clase::Celda && std::abs(o.caja.x0 - arriba.x0) <= 4) &&
             !(o.clase == Clase::Texto && !o.etiqueta);
    });
    if (tapado) return std::nullopt;
    // Read as if it stood right over the top cell.
    return textoEncima(Caja{arriba.x0, r->caja.y1, arriba.x1, r->caja.y1 + (arriba.y1 - arriba.y0)});
  };

  const std::string propio = izquierda(false);
  // A cell of a table (cells next to it on its line, and down its column or
  // under a heading): its row and the heading over its column.
  const std::vector<Caja> columna = Alineadas(v, e, true);
  if (Alineadas(v, e, false, control).size() >= 2) {
    if (const auto cabecera = cabeceraDeColumna(columna)) {
      const std::string fila = propio.empty() ? izquierda(true) : propio;
      if (fila == *cabecera) return *cabecera;
      // A row without a caption of its own is the row of its group box
      // ("Datos ventilador · Caudal(*)").
      if (fila.empty()) {
        const auto* g = dynamic_cast<const ui::TGroupBox*>(control->Parent());
        const std::string titulo = g != nullptr ? Limpio(g->Caption()) : std::string();
        return titulo.empty() || titulo == *cabecera ? *cabecera : titulo + " · " + *cabecera;
      }
      return fila + " · " + *cabecera;
    }
  }
  // The caption right on top of it comes before a text far to its left.
  const Visto* lejos = nullptr;
  for (const Visto& t : v.Vistos())
    if (t.clase == Clase::Texto && !propio.empty() && MismaLinea(t.caja, e) && t.caja.x1 <= e.x0 + 6 &&
        e.x0 - t.caja.x1 > 40 && propio.rfind(t.texto, 0) == 0)
      lejos = &t;
  if (sobre != nullptr && (propio.empty() || lejos != nullptr)) {
    // A caption in two lines over the edit ("Equipos (W/m2)" over "sensible").
    std::string texto = sobre->texto;
    const Visto* debajo = sobre;
    for (bool mas = true; mas;) {
      mas = false;
      for (const Visto& t : v.Vistos())
        if (t.etiqueta && &t != debajo && std::abs(t.caja.x0 - debajo->caja.x0) <= 4 &&
            t.caja.y1 <= debajo->caja.y0 + 2 && debajo->caja.y0 - t.caja.y1 <= 8) {
          texto = t.texto + " " + texto;
          debajo = &t;
          mas = true;
          break;
        }
    }
    return texto;
  }
  if (!propio.empty()) return propio;
  if (const auto t = textoEncima(e)) return *t;
  if (const auto* g = dynamic_cast<const ui::TGroupBox*>(control->Parent())) return Limpio(g->Caption());
  return {};
}

// The heading over a control's column in its group box, however far up: a
// text above it over its column; of a label spaced into columns, the part
// nearest it ("Refrigeración          Calefacción").
std::string EncabezadoDeColumna(const Ventana& v, const ui::TControl* control) {
  const auto propia = v.CajaDe(control);
  if (!propia) return {};
  const Caja e = *propia;
  const ui::TGroupBox* grupo = GrupoDe(control);
  const Visto* r = nullptr;
  for (const Visto& t : v.Vistos())
    if (t.etiqueta && t.caja.y1 <= e.y0 + 2 && MismaColumna(t.caja, e) && GrupoDe(t.control) == grupo &&
        (r == nullptr || t.caja.y1 > r->caja.y1))
      r = &t;
  if (r == nullptr) return {};
  if (r->partes.empty()) return r->texto;
  const int centro = (e.x0 + e.x1) / 2;
  const auto cerca = std::min_element(r->partes.begin(), r->partes.end(), [&](const auto& a, const auto& b) {
    return std::abs((a.first.x0 + a.first.x1) / 2 - centro) < std::abs((b.first.x0 + b.first.x1) / 2 - centro);
  });
  return cerca->second;
}

// A box about a text typed into a list names the list by its caption; a
// list with none of its own, beside the edit left of it on its line that it
// sets (the climate zone's), by that edit's caption. A list the window gives
// no caption (a boiler's fuel beside its power: the caption beside it is the
// edit's), by the rule book's name of the list of stored texts that holds
// all its items, or the words the names of several such lists begin with.
std::string NombreDeLista(const ui::TComboBox& lista) {
  std::string nombre = RotuloDe(&lista);
  if (lista.Parent() == nullptr) return nombre;
  const ui::TEdit* junto = nullptr;
  for (int i = 0; i < lista.Parent()->ControlCount(); ++i) {
    const auto* e = dynamic_cast<const ui::TEdit*>(lista.Parent()->Controls(i));
    if (e == nullptr || e->Left() + e->Width() > lista.Left()) continue;
    if (e->Top() + e->Height() <= lista.Top() || e->Top() >= lista.Top() + lista.Height()) continue;
    if (junto == nullptr || e->Left() > junto->Left()) junto = e;
  }
  const std::string delJunto = junto != nullptr ? RotuloDe(junto) : std::string();
  // The caption found is the edit's beside it (both begin with the same
  // label, whatever heading each is told apart by): none of the list's own.
  const auto primera = [](const std::string& t) { return t.substr(0, t.find(" · ")); };
  const bool prestado = !nombre.empty() && !delJunto.empty() && primera(nombre) == primera(delJunto);
  if (!nombre.empty() && !prestado) return nombre;
  if (nombre.empty() && !delJunto.empty()) return delJunto;
  const std::vector<std::string> items = lista.Items->Vector();
  if (items.empty()) return nombre;
  std::vector<std::string> suyas;
  for (const rangos::Opcion& o : rangos::Opciones()) {
    const std::vector<std::string> todos = rangos::Items(o);
    if (std::all_of(items.begin(), items.end(), [&](const std::string& i) {
          return std::find(todos.begin(), todos.end(), i) != todos.end();
        }))
      suyas.emplace_back(o.rotulo);
  }
  if (suyas.empty()) return nombre;
  // The whole words every name begins with.
  std::string comun = suyas.front();
  for (const std::string& n : suyas) {
    std::size_t k = 0;
    while (k < comun.size() && k < n.size() && comun[k] == n[k]) ++k;
    const bool palabra = k == comun.size() && (k == n.size() || n[k] == ' ');
    if (!palabra) k = comun.rfind(' ', k) == std::string::npos ? 0 : comun.rfind(' ', k);
    comun.resize(k);
  }
  return comun.empty() ? nombre : comun;
}

const ui::NombreDeLista kNombreDeLista = ui::InstalarNombreDeLista(&NombreDeLista);

}  // namespace

std::string RotuloDe(const ui::TControl* control) {
  if (control == nullptr || control->Form() == nullptr) return {};
  const Ventana v(control);
  const std::string rotulo = RotuloPropio(v, control);
  if (rotulo.empty()) return rotulo;
  // Another edit shown with the same caption: the group box that tells
  // them apart goes first, or in one group the heading over its column
  // ("Refrigeración · Total (kW)").
  const ui::TGroupBox* grupo = GrupoDe(control);
  bool otroGrupo = false, mismoGrupo = false;
  for (const Visto& o : v.Vistos()) {
    if (o.control == control || o.clase != Clase::Celda || dynamic_cast<const ui::TEdit*>(o.control) == nullptr)
      continue;
    if (RotuloPropio(v, o.control) != rotulo) continue;
    (GrupoDe(o.control) == grupo ? mismoGrupo : otroGrupo) = true;
  }
  std::string r = rotulo;
  if (mismoGrupo) {
    const std::string columna = EncabezadoDeColumna(v, control);
    if (!columna.empty() && r.find(columna) == std::string::npos) r = columna + " · " + r;
  }
  if (otroGrupo && grupo != nullptr) {
    const std::string titulo = Limpio(grupo->Caption());
    if (!titulo.empty() && r.rfind(titulo, 0) != 0) r = titulo + " · " + r;
  }
  return r;
}

}  // namespace rotulos
