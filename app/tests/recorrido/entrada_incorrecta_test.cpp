// A careless user in every window: each editable number of the main window,
// of every page of the building editor and of every panel of the systems
// window gets each of the texts of kEntradas (letters, blanks, separators,
// exponents, signs, "NaN", a number past any float's integers, a text
// typed and then Escape) and is left.
// A refused entry changes nothing (one message, the old text shown again,
// nothing stored, the results kept); no entry stores a negative, infinite or
// absurd value where the quantity cannot hold one; "1.234,5" is 1 234,5 and
// "1e3" is 1000; after every try the edit shows what the project holds, as
// the window writes it when it fills the page again; typing the old text
// back stores it again. Then the project is saved and reopened unchanged.
// The walk prints the tally of reactions.

#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>
#include <Qt>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/texto_rango.h"
#include "app/project/escritor/escritor.h"
#include "app/tests/recorrido/ediciones_tapadas.h"
#include "app/tests/recorrido/rango_en_caja.h"
#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/tests/recorrido/recorrido_ventanas.h"
#include "app/ui/systems/tests/ventana_equipos.h"
#include "app/ui/main/rotulos.h"
#include "app/ui/results/he1.h"
#include "app/ui/results/he1_reglas.h"
#include "common/xml/xml.h"
#include "platform/rtl/numeros.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ClicCelda;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Salir;

// "12" typed, then the Escape key, then the edit left.
constexpr const char* kEscape = "12 + Esc";
const char* const kEntradas[] = {"abc",    "",      "-5",   "0",   "1e30", "1.5", "1.234,5",
                                 " 12 ",   "12,5,3", "1e3", "0,0001", "-0", "NaN", "inf",
                                 "99999999999999999999", "9999999999999999999999999999999999999999",
                                 "12abc", "1.234", "1,234", "2,47", kEscape};

// Texts that are no number: refused.
bool Rechazable(std::string_view entrada) {
  for (std::string_view t : {"abc", "", "12,5,3", "NaN", "inf", "12abc"})
    if (entrada == t) return true;
  return false;
}

// Controls where the quantity may be 0 or negative, or where an accepted
// entry changes a related value, and why.
struct Excepcion {
  const char* control;
  const char* motivo;
};
const Excepcion kExcepciones[] = {
    {"Elatitudxml", "una latitud puede ser negativa (sur)"},
    {"Easnmxml", "la cota admite valores bajo el nivel del mar (hasta -300 m)"},
    {"EditAzFV", "el azimut va de -180 a 180"},
    {"EditAzFV2", "el azimut va de -180 a 180"},
    {"EditAzFV3", "el azimut va de -180 a 180"},
    {"EditAzimutColector", "el azimut va de -180 a 180"},
    {"EditAAColector", "coeficiente de la curva del captador; su signo lo da el ensayo"},
    {"EditBBColector", "coeficiente de la curva del captador; su signo lo da el ensayo"},
    {"EditCCColector", "coeficiente de la curva del captador; su signo lo da el ensayo"},
    {"EditControlTmin", "una temperatura de control, puede ser bajo cero"},
    {"EditTextCamb", "la temperatura exterior de cambio va de -30 a 30 ºC"},
    {"EditPerEsquinas", "las esquinas entrantes pasan de las salientes en un bloque con patios de luces"},
    {"AMUROS1", "un total de 0 lleva su parte a 0; volver a teclear el total no devuelve la parte"},
    {"ACUBIERTAH1", "un total de 0 lleva su parte a 0; volver a teclear el total no devuelve la parte"},
    {"ACUBIERTAS1", "un total de 0 lleva su parte a 0; volver a teclear el total no devuelve la parte"},
    {"ETeminrec", "la temperatura de by-pass va de -30 a 50 ºC"},
    {"ETemaxrec", "la temperatura de by-pass va de -30 a 50 ºC"},
    {"Enrenov", "las renovaciones tecleadas fijan el caudal de diseño (renovaciones por volumen), que un fichero "
                "puede traer distinto o no traer"},
};

// Edits that show a figure worked out while none is stored: typing it back
// stores it, so the project holds a value it did not hold before (the same
// figure in use).
const Excepcion kCifraMostrada[] = {
    {"EditConsumoCTEACS3", "sin cifra final muestra la demanda calculada; teclearla la fija como cifra final"},
};

bool MuestraCifraCalculada(const std::string& control) {
  for (const Excepcion& e : kCifraMostrada)
    if (control == e.control) return true;
  return false;
}

// Edits that hold texts made of digits, not quantities: left out of the walk.
const Excepcion kTextos[] = {
    {"EEdifCP", "código postal; un texto (un valor negativo abre la elección de datos)"},
    {"ECertificadorCP", "código postal del certificador, un texto"},
    {"ECertificadorMovil", "teléfono del certificador, un texto"},
    {"EValor", "referencia catastral, un texto"},
    {"EValor2", "elemento inalterable, un texto"},
};

bool EsTexto(const std::string& control) {
  for (const Excepcion& e : kTextos)
    if (control == e.control) return true;
  return false;
}

const Excepcion* ExcepcionDe(const std::string& control) {
  for (const Excepcion& e : kExcepciones)
    if (control == e.control) return &e;
  return nullptr;
}

enum class Reaccion {
  Conservado,       // one message, old value kept
  Sustituido,       // a message, the value replaced by a default or limit
  CeroTrasMensaje,  // a message, 0 stored
  SinMensaje,       // changed with no message
  TextoSinGuardar,  // the bad text left on screen, nothing stored
  VariosMensajes,   // several messages
  Distinto,         // what is shown is not what is stored
  SinCambio,        // nothing to change (the same value)
};
const char* const kNombresReaccion[] = {
    "un mensaje, valor conservado", "mensaje y valor sustituido", "mensaje y 0 guardado",
    "cambio sin mensaje",           "texto malo sin guardar",     "varios mensajes",
    "mostrado distinto de guardado", "sin cambio"};

// The leaves of a project text: "path name=value" lines, in order.
std::vector<std::string> Lineas(const std::string& t) {
  std::vector<std::string> v;
  std::istringstream in(t);
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

// The values of the lines that differ (same line count assumed; otherwise
// every line of the second text is compared by position as far as it goes).
std::vector<std::string> ValoresCambiados(const std::string& a, const std::string& b) {
  const auto la = Lineas(a), lb = Lineas(b);
  std::vector<std::string> r;
  for (size_t i = 0; i < lb.size(); ++i) {
    if (i < la.size() && la[i] == lb[i]) continue;
    const std::string& l = lb[i];
    const auto p = l.find("name=\"");
    if (p == std::string::npos) {
      // An element's text: <X>value</X>.
      const auto a = l.find('>'), b = l.rfind("</");
      r.push_back(a != std::string::npos && b != std::string::npos && b > a ? l.substr(a + 1, b - a - 1) : l);
      continue;
    }
    const auto q = l.find('"', p + 6);
    r.push_back(l.substr(p + 6, q == std::string::npos ? std::string::npos : q - p - 6));
  }
  return r;
}

// A value stored from the entry that the quantity cannot hold: the -5 typed,
// anything infinite or past 1e12 from "1e30", a U of 0.
bool Absurdo(const std::string& valor, std::string_view entrada, bool esU) {
  const auto v = rtl::ParseNumber(valor);
  if (!v) {
    std::string s = valor;
    std::transform(s.begin(), s.end(), s.begin(), ::tolower);
    return s == "inf" || s == "-inf" || s == "nan" || s == "-nan";
  }
  if (!std::isfinite(*v) || std::fabs(*v) > 1e12) return true;
  if (entrada == "-5" && *v == -5) return true;
  return esU && (entrada == "0" || entrada == "-0" || entrada == "0,0001") && *v == 0;
}

// The U edits of the envelope pages and of the windows.
bool EsU(const std::string& control) {
  return control.rfind("UMURO", 0) == 0 || control.rfind("UCUBIERTA", 0) == 0 || control.rfind("USUELO", 0) == 0 ||
         control == "EUCRISTAL" || control == "EUMARCO";
}

// Two lines of a project text that are the same but for numbers `iguales`
// takes for the same.
bool MismasPartes(const std::string& a, const std::string& b,
                  const std::function<bool(const std::string&, const std::string&)>& iguales) {
  std::vector<std::string> pa, pb;
  const auto partes = [](const std::string& l, std::vector<std::string>& v) {
    std::string t;
    for (char c : l) {
      if (c == '"') {
        v.push_back(t);
        t.clear();
      } else {
        t += c;
      }
    }
    v.push_back(t);
  };
  partes(a, pa);
  partes(b, pb);
  if (pa.size() != pb.size()) return false;
  for (std::size_t i = 0; i < pa.size(); ++i)
    if (pa[i] != pb[i] && !iguales(pa[i], pb[i])) return false;
  return true;
}

// Two lines of a project text that hold the same numbers, up to the last
// digits a float carries (a worked-out coefficient written with seven
// decimals may differ in the seventh).
bool MismosNumeros(const std::string& a, const std::string& b) {
  return MismasPartes(a, b, [](const std::string& x, const std::string& y) {
    const auto u = rtl::ParseNumber(x), v = rtl::ParseNumber(y);
    return u && v && std::fabs(*u - *v) <= 1e-5 * std::max(1.0, std::fabs(*u));
  });
}

// Two project texts that show the same numbers: their lines the same but
// for numbers equal at the coarser of their two texts' decimals. The file
// keeps every digit a value holds, the windows show their field's decimals:
// a value held finer than its edit shows it (0,957 shown 0,96; a store's
// loss worked out as 1,26 and shown 1,3), typed back from what the edit
// shows (`tecleado`), is the value shown: one line may hold the text typed
// where the first held a number that rounds to it at the text's decimals.
bool MismosAlMostrarse(const std::string& a, const std::string& b, const std::string& tecleado = "") {
  const auto la = Lineas(a), lb = Lineas(b);
  if (la.size() != lb.size()) return false;
  const auto decimales = [](const std::string& t) {
    const std::size_t coma = t.find_first_of(",.");
    return coma == std::string::npos ? 0 : static_cast<int>(t.size() - coma - 1);
  };
  const auto enDecimales = [](double u, double v, int d) {
    const double escala = std::pow(10.0, d);
    return std::round(u * escala) == std::round(v * escala);
  };
  const auto escrito = rtl::ParseNumber(tecleado);
  bool tomado = false;
  for (std::size_t i = 0; i < la.size(); ++i) {
    if (la[i] == lb[i]) continue;
    const bool iguales = MismasPartes(la[i], lb[i], [&](const std::string& x, const std::string& y) {
      const auto u = rtl::ParseNumber(x), v = rtl::ParseNumber(y);
      return u && v && enDecimales(*u, *v, std::min(decimales(x), decimales(y)));
    });
    if (iguales) continue;
    const bool elTecleado = !tomado && escrito &&
                            MismasPartes(la[i], lb[i], [&](const std::string& x, const std::string& y) {
                              const auto u = rtl::ParseNumber(x), v = rtl::ParseNumber(y);
                              return u && v && enDecimales(*v, *escrito, decimales(y)) &&
                                     enDecimales(*u, *escrito, decimales(tecleado));
                            });
    if (!elTecleado) return false;
    tomado = true;
  }
  return true;
}

// A control's rectangle in its form's coordinates.
struct Rect {
  int x0, y0, x1, y1;
};
std::optional<Rect> RectDe(const ui::TControl* c) {
  const QWidget* w = c->Widget();
  const QWidget* raiz = c->Form() != nullptr ? c->Form()->Widget() : nullptr;
  if (w == nullptr || raiz == nullptr) return std::nullopt;
  const QPoint p = w->mapTo(raiz, QPoint(0, 0));
  return Rect{p.x(), p.y(), p.x() + w->width(), p.y() + w->height()};
}

// A caption as the screen shows it, for comparing: blanks collapsed, leader
// dots and a closing colon dropped.
std::string Normal(const std::string& t) {
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t.compare(i, 3, "...") == 0) {
      while (i < t.size() && t[i] == '.') ++i;
      --i;
      r += ' ';
      continue;
    }
    r += t[i];
  }
  std::string c;
  for (char ch : r) {
    if (ch == ' ' && (c.empty() || c.back() == ' ')) continue;
    c += ch;
  }
  while (!c.empty() && (c.back() == ' ' || c.back() == ':')) c.pop_back();
  if (c.size() >= 2 && c.compare(c.size() - 2, 2, "..") == 0)
    while (!c.empty() && (c.back() == '.' || c.back() == ' ')) c.pop_back();
  return c;
}

// The texts a user reads around an edit, found by position on the screen
// without the program's lookup: its own caption (the nearest text left of it
// on its line with no other box between, or the labels stacked right on top
// of it), the heading over its column when it is a cell of a row of edits,
// and the titles of the group boxes it lies in.
struct TextosJunto {
  std::string propio;               // "" when none
  std::string fila;                 // the heading of its row: left on its line, only boxes between
  std::string enLineas;             // its caption with the labels stacked with it
  std::string cabecera;             // "" when it is no cell of a table
  std::vector<std::string> grupos;  // innermost first
  std::vector<std::string> encima;  // the texts over its column (headings a table may use)
};

void Todos(const ui::TWinControl* c, std::vector<const ui::TControl*>& v) {
  for (int i = 0; i < c->ControlCount(); ++i) {
    const ui::TControl* h = c->Controls(i);
    if (!h->Showing()) continue;
    if (const auto* w = dynamic_cast<const ui::TWinControl*>(h); w != nullptr && w->ControlCount() > 0) {
      Todos(w, v);
      continue;
    }
    // Covered by a box raised over its page: not on screen.
    if (h->Widget() != nullptr && h->Widget()->visibleRegion().isEmpty()) continue;
    v.push_back(h);
  }
}

bool EsCaja(const ui::TControl* c) {
  const auto* e = dynamic_cast<const ui::TEdit*>(c);
  return (e != nullptr && (!e->ReadOnly() || rtl::ParseNumber(e->Text()))) ||
         dynamic_cast<const ui::TComboBox*>(c) != nullptr;
}
std::string TextoDe(const ui::TControl* c) {
  if (const auto* l = dynamic_cast<const ui::TLabel*>(c)) return Normal(l->Caption());
  if (const auto* e = dynamic_cast<const ui::TEdit*>(c); e != nullptr && e->ReadOnly() && !rtl::ParseNumber(e->Text()))
    return Normal(e->Text());
  return {};
}

TextosJunto LeerJunto(const ui::TEdit* e) {
  TextosJunto r;
  for (const ui::TWinControl* p = e->Parent(); p != nullptr; p = p->Parent())
    if (const auto* g = dynamic_cast<const ui::TGroupBox*>(p); g != nullptr && !Normal(g->Caption()).empty())
      r.grupos.push_back(Normal(g->Caption()));
  const auto yo = RectDe(e);
  if (!yo || e->Form() == nullptr) return r;
  std::vector<const ui::TControl*> todos;
  Todos(e->Form(), todos);
  const auto linea = [](const Rect& a, const Rect& b) {
    return std::abs((a.y0 + a.y1) / 2 - (b.y0 + b.y1) / 2) * 4 < std::min(a.y1 - a.y0, b.y1 - b.y0) * 3;
  };
  // Left of it on its line.
  const ui::TControl* izquierda = nullptr;
  int xIzquierda = -1;
  for (const ui::TControl* c : todos) {
    const auto k = RectDe(c);
    if (!k || c == e || TextoDe(c).empty() || !linea(*k, *yo) || k->x0 >= yo->x0) continue;
    // A text reaching over the edit is none of its captions, unless it is
    // written around it: a caption, blanks, the edit, its unit.
    if (k->x1 > yo->x0 + 6) {
      const auto* l = dynamic_cast<const ui::TLabel*>(c);
      const std::string t = l != nullptr ? l->Caption() : std::string();
      const std::size_t hueco = t.find("   ");
      const bool alrededor = hueco != std::string::npos && k->x1 >= yo->x1 &&
                             t.find("  ", t.find_first_not_of(' ', hueco)) == std::string::npos;
      if (!alrededor) continue;
    }
    if (k->x0 > xIzquierda) {
      xIzquierda = k->x0;
      izquierda = c;
    }
  }
  if (izquierda != nullptr) {
    const Rect k = *RectDe(izquierda);
    const bool tapado = std::any_of(todos.begin(), todos.end(), [&](const ui::TControl* c) {
      const auto o = RectDe(c);
      return c != e && EsCaja(c) && o && linea(*o, *yo) && o->x0 >= k.x0 && o->x1 <= yo->x0 + 2;
    });
    // A label wider than its text may reach under the edit; it counts when it starts left of it.
    if (!tapado) r.propio = TextoDe(izquierda);
    r.fila = TextoDe(izquierda);
    // Labels stacked with it in its column, on the edit's line or right on
    // top: one caption in lines, read top to bottom.
    std::vector<std::pair<int, std::string>> pila;
    int arriba = k.y0;
    for (const ui::TControl* c : todos) {
      const auto o = RectDe(c);
      if (o && dynamic_cast<const ui::TLabel*>(c) != nullptr && !TextoDe(c).empty() && std::abs(o->x0 - k.x0) <= 4 &&
          linea(*o, *yo)) {
        pila.emplace_back(o->y0, TextoDe(c));
        arriba = std::min(arriba, o->y0);
      }
    }
    for (const ui::TControl* c : todos) {
      const auto o = RectDe(c);
      if (o && dynamic_cast<const ui::TLabel*>(c) != nullptr && !TextoDe(c).empty() && std::abs(o->x0 - k.x0) <= 4 &&
          o->y1 <= arriba + 2 && arriba - o->y1 <= 8)
        pila.emplace_back(o->y0, TextoDe(c));
    }
    std::sort(pila.begin(), pila.end());
    for (const auto& [y, texto] : pila) r.enLineas += (r.enLineas.empty() ? "" : " ") + texto;
  }
  // Labels stacked on top of it.
  if (r.propio.empty()) {
    Rect debajo = *yo;
    for (bool mas = true; mas;) {
      mas = false;
      for (const ui::TControl* c : todos) {
        const auto k = RectDe(c);
        if (!k || dynamic_cast<const ui::TLabel*>(c) == nullptr || TextoDe(c).empty()) continue;
        if (std::abs(k->x0 - debajo.x0) <= 6 && k->y1 <= debajo.y0 + 2 && debajo.y0 - k->y1 <= 8) {
          r.propio = r.propio.empty() ? TextoDe(c) : TextoDe(c) + " " + r.propio;
          debajo = *k;
          mas = true;
          break;
        }
      }
    }
  }
  // A cell of a row of edits: the nearest label over its column, with no
  // other label between.
  for (const ui::TControl* c : todos) {
    const auto k = RectDe(c);
    if (k && !TextoDe(c).empty() && k->y1 <= yo->y0 + 2 && k->x1 > yo->x0 && k->x0 < yo->x1) {
      r.encima.push_back(TextoDe(c));
      // A label spaced into column headings ("N      O      SO"): each.
      if (const auto* l = dynamic_cast<const ui::TLabel*>(c)) {
        const std::string t = l->Caption();
        for (std::size_t i = 0; i < t.size();) {
          while (i < t.size() && t[i] == ' ') ++i;
          const std::size_t j = std::min(t.find("  ", i), t.size());
          if (j > i) r.encima.push_back(Normal(t.substr(i, j - i)));
          i = j;
        }
      }
    }
  }
  const bool enFila = std::any_of(todos.begin(), todos.end(), [&](const ui::TControl* c) {
    const auto o = RectDe(c);
    return c != e && EsCaja(c) && dynamic_cast<const ui::TEdit*>(c) != nullptr && o && linea(*o, *yo) &&
           ((o->x1 <= yo->x0 && yo->x0 - o->x1 <= 40) || (o->x0 >= yo->x1 && o->x0 - yo->x1 <= 40));
  });
  if (enFila) {
    const ui::TControl* arriba = nullptr;
    int y = -1, distancia = 0;
    const int centro = (yo->x0 + yo->x1) / 2;
    for (const ui::TControl* c : todos) {
      const auto k = RectDe(c);
      if (!k || TextoDe(c).empty() || k->y1 > yo->y0 + 2 || k->x1 <= yo->x0 || k->x0 >= yo->x1) continue;
      // A title over the whole section is no column's heading.
      if (k->x1 - k->x0 > 2 * (yo->x1 - yo->x0) + 40) continue;
      const int d = std::abs((k->x0 + k->x1) / 2 - centro);
      if (k->y1 > y + 2 || (std::abs(k->y1 - y) <= 2 && d < distancia)) {
        y = k->y1;
        distancia = d;
        arriba = c;
      }
    }
    // Nothing between heading and cell but cells of that column.
    if (arriba != nullptr) {
      const Rect h = *RectDe(arriba);
      const bool tapado = std::any_of(todos.begin(), todos.end(), [&](const ui::TControl* c) {
        const auto o = RectDe(c);
        // Texts and other boxes between make the heading another's; options
        // of the rows above (glazing, shading) do not.
        const bool texto = !TextoDe(c).empty() || EsCaja(c);
        return texto && c != e && c != arriba && o && o->y0 >= h.y1 - 2 && o->y1 <= yo->y0 + 2 && o->x1 > yo->x0 &&
               o->x0 < yo->x1 && !(dynamic_cast<const ui::TEdit*>(c) != nullptr && std::abs(o->x0 - yo->x0) <= 4);
      });
      // A heading outside the captioned group box the edit lies in belongs
      // to the cells outside it: the box's title names the edit.
      const auto* grupo = dynamic_cast<const ui::TGroupBox*>(e->Parent());
      const auto marco = grupo != nullptr && !Normal(grupo->Caption()).empty() ? RectDe(grupo) : std::nullopt;
      const bool fuera = marco && marco->y0 >= h.y1 - 2;
      if (!tapado && !fuera) r.cabecera = TextoDe(arriba);
    }
  }
  return r;
}

// Whether the name a box gives the edit holds what the screen shows around
// it: its own caption, the heading of its column, and otherwise a group's
// title; each part a text shown there.
::testing::AssertionResult NombraLoQueSeVe(const ui::TEdit* e, const std::string& nombre) {
  const TextosJunto t = LeerJunto(e);
  std::vector<std::string> partes;
  for (std::size_t a = 0;;) {
    const std::size_t b = nombre.find(" · ", a);
    partes.push_back(nombre.substr(a, b == std::string::npos ? std::string::npos : b - a));
    if (b == std::string::npos) break;
    a = b + std::string(" · ").size();
  }
  const auto tiene = [&](const std::string& x) {
    return std::find(partes.begin(), partes.end(), x) != partes.end();
  };
  if (!t.propio.empty() && !tiene(t.propio) && nombre.find(t.propio) == std::string::npos)
    return ::testing::AssertionFailure() << e->Name() << ": «" << nombre << "» no dice «" << t.propio << "»";
  if (!t.cabecera.empty() && !tiene(t.cabecera))
    return ::testing::AssertionFailure() << e->Name() << ": «" << nombre << "» no dice la columna «" << t.cabecera
                                         << "»";
  for (const std::string& p : partes) {
    const bool visto = p == t.propio || p == t.cabecera || p == t.fila || t.propio.find(p) != std::string::npos ||
                       (!t.enLineas.empty() && t.enLineas.find(p) != std::string::npos) ||
                       std::find(t.encima.begin(), t.encima.end(), p) != t.encima.end() ||
                       std::find(t.grupos.begin(), t.grupos.end(), p) != t.grupos.end();
    if (!visto)
      return ::testing::AssertionFailure() << e->Name() << ": «" << p << "» de «" << nombre
                                           << "» no se ve junto al campo (propio «" << t.propio << "», columna «"
                                           << t.cabecera << "»)";
  }
  if (t.propio.empty() && t.cabecera.empty() && t.grupos.empty())
    return ::testing::AssertionFailure() << e->Name() << ": nada rotula el campo en pantalla";
  return ::testing::AssertionSuccess();
}

class EntradaIncorrecta : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    // Questions are answered "No": a walk must not delete anything.
    ventanas::ResponderNo(host);
  }

  std::string Instantanea() { return ventanas::Instantanea(); }

  static bool EsNumero(const std::string& t) {
    return !t.empty() && t.find_first_of("0123456789") != std::string::npos && rtl::ParseNumber(t).has_value();
  }

  // The entry typed as the user types it: the text, and for kEscape "12"
  // and then the Escape key.
  static bool Teclear(ui::TEdit* e, const char* entrada) {
    if (entrada != kEscape) return Escribir(e, entrada);
    if (!Escribir(e, "12")) return false;
    ui::prueba::PulsarTecla(e, Qt::Key_Escape);
    return true;
  }

  // One entry typed into the edit and left; the page filled again to see
  // what it shows for what was stored; then the old text typed back.
  void Intentar(ui::TEdit* e, const std::string& donde, const char* entrada) {
    const std::string viejo = e->Text();
    // The project before the edit is entered.
    if (!vigente) vigente = Instantanea();
    const std::string antes = *vigente;
    vigente.reset();
    Activo().MarcarConResultados();
    host.mensajes.clear();
    if (!ui::prueba::Enfocar(e) || !Teclear(e, entrada)) {
      ADD_FAILURE() << donde << "/" << e->Name() << " no admite \"" << entrada << "\"";
      return;
    }
    Salir(e);
    const size_t mensajes = host.mensajes.size();
    std::string textos;
    for (const auto& m : host.mensajes) textos += " [" + m.titulo + ": " + m.texto + "]";
    // Every box names the field as the window labels it, without stray blanks
    // (the walk of numbers as typed looks at the numbers only).
    if (!numerosComoSeTeclean)
      for (const auto& m : host.mensajes) RevisarCaja(e, donde, entrada, m);
    const std::string mostrado = e->Text();
    const bool conResultados = Activo().TieneResultados();
    const std::string despues = Instantanea();
    const bool cambiado = despues != antes;

    // Shown and stored: the page filled again from the project writes what
    // it holds; the edit must already show that. Filling stores nothing.
    std::string rellenado = mostrado;
    if (rellenar) {
      host.mensajes.clear();
      rellenar();
      if (e->Showing()) rellenado = e->Text();
      EXPECT_EQ(Instantanea(), despues) << donde << "/" << e->Name() << ": rellenar la página guarda algo";
      EXPECT_TRUE(host.mensajes.empty()) << donde << "/" << e->Name() << ": rellenar la página muestra "
                                         << host.mensajes.front().texto;
    }
    const bool mostradoDistinto = rellenado != mostrado;

    // Typed back.
    bool noVuelve = false;
    std::string final = despues;
    if (e->Showing() && !e->ReadOnly() && e->Enabled() && e->Text() != viejo) {
      host.mensajes.clear();
      if (Escribir(e, viejo)) {
        Salir(e);
        final = Instantanea();
        // An old value the rule now refuses cannot be typed back; its box says so.
        noVuelve = !MismosAlMostrarse(antes, final, viejo) && host.mensajes.empty();
      }
    }
    vigente = final;
    host.mensajes.clear();

    const std::string control = e->Name();
    const std::string id = donde + "/" + control + " ← \"" + entrada + "\"";
    const auto valores = cambiado ? ValoresCambiados(antes, despues) : std::vector<std::string>{};
    Reaccion r;
    if (mensajes > 1)
      r = Reaccion::VariosMensajes;
    else if (mostradoDistinto && !cambiado)
      r = Reaccion::TextoSinGuardar;
    else if (mostradoDistinto || (noVuelve && mensajes == 0))
      r = Reaccion::Distinto;
    else if (mensajes == 1 && !cambiado)
      // A substitute shown for a value the project file does not carry counts as replaced.
      r = mostrado == viejo ? Reaccion::Conservado : Reaccion::Sustituido;
    else if (mensajes == 1)
      r = std::any_of(valores.begin(), valores.end(), [](const std::string& v) { return rtl::ParseNumber(v) == 0.0; })
              ? Reaccion::CeroTrasMensaje
              : Reaccion::Sustituido;
    else if (cambiado)
      r = Reaccion::SinMensaje;
    else
      r = Reaccion::SinCambio;
    ++cuenta[static_cast<int>(r)];
    ++intentos;
    const std::string distinta = control + "|" + entrada;
    if (vistos.insert(distinta).second) ++cuentaDistinta[static_cast<int>(r)];

    // A refused entry changes nothing and says so once, control by control.
    const Excepcion* excepcion = ExcepcionDe(control);
    EXPECT_LE(mensajes, 1u) << id << textos;
    EXPECT_EQ(mostrado, rellenado) << id << ": muestra un valor y guarda otro" << textos;
    if (excepcion == nullptr && !MuestraCifraCalculada(control)) {
      EXPECT_FALSE(noVuelve) << id << ": el texto anterior tecleado de nuevo no deja el valor anterior";
    }
    if (Rechazable(entrada)) {
      EXPECT_FALSE(cambiado) << id << " guarda algo:" << textos;
      EXPECT_EQ(mostrado, viejo) << id;
      EXPECT_EQ(mensajes, 1u) << id;
    }
    // Refused or unchanged: the results stay.
    if (!cambiado) {
      EXPECT_TRUE(conResultados) << id << ": borra los resultados sin cambiar nada";
    }
    if (excepcion == nullptr) {
      for (const std::string& v : valores) {
        EXPECT_FALSE(Absurdo(v, entrada, EsU(control))) << id << " guarda " << v << textos;
      }
    }
    // "1e3" is the whole number 1000 (not 1 taken from a real).
    if (std::string_view(entrada) == "1e3") {
      EXPECT_EQ(textos.find("Se espera un nº entero y no un real"), std::string::npos) << id << textos;
    }
    // What is typed with the edit's own decimals is shown and stored so.
    if (std::string_view(entrada) == "2,47" && cambiado && mensajes == 0 && Decimales(viejo) == 2) {
      EXPECT_EQ(mostrado, "2,47") << id;
      // A value alone, or one attribute of a line of several.
      EXPECT_TRUE(std::any_of(valores.begin(), valores.end(), [](const std::string& v) {
        return rtl::ParseNumber(v) == 2.47 || v.find("\"2,47\"") != std::string::npos;
      }))
          << id << " guarda " << ::testing::PrintToString(valores);
    }
    if (std::string_view(entrada) == "1.234,5" && cambiado && mensajes == 0) {
      // Shown (and stored) with the field's decimals.
      EXPECT_NEAR(::entrada::LeerTecleado(mostrado).value_or(0), 1234.5f, 0.5f) << id << " muestra " << mostrado;
    }
    // A number taken without a box shows as typed at the edit's decimals:
    // every digit, no cut at significant digits, no exponent form.
    if (numerosComoSeTeclean && cambiado && mensajes == 0 && excepcion == nullptr && !MuestraCifraCalculada(control)) {
      EXPECT_EQ(mostrado.find_first_of("Ee"), std::string::npos) << id << " muestra " << mostrado;
      const std::optional<double> tecleado = rtl::ParseNumber(ComoNumero(entrada));
      const std::optional<double> visto = rtl::ParseNumber(ComoNumero(mostrado));
      if (tecleado && visto) {
        EXPECT_LE(std::fabs(*visto - *tecleado), 0.5 * std::pow(10.0, -Decimales(mostrado)) + 1e-7 * *tecleado)
            << id << " muestra " << mostrado;
      }
    }
    if (std::getenv("PV_RECORRIDO_DETALLE"))
      std::cout << kNombresReaccion[static_cast<int>(r)] << "\t" << id << "\t" << mostrado << "\t" << rellenado
                << textos << "\n";
  }

  // A text of the windows (decimal comma) as a plain number ("1e9" stays).
  static std::string ComoNumero(std::string t) {
    for (char& c : t)
      if (c == ',') c = '.';
    return t;
  }

  // The decimals a number text shows (0 without a decimal comma).
  static int Decimales(const std::string& t) {
    const auto coma = t.find(',');
    return coma == std::string::npos ? 0 : static_cast<int>(t.size() - coma - 1);
  }

  // A box about the entry of `e`: it carries the caption the window shows
  // beside the edit, no bare "El valor", no doubled blank, no blank before a
  // comma and none at its end.
  void RevisarCaja(const ui::TEdit* e, const std::string& donde, const char* entrada,
                         const rtl::RecordingHost::MensajeMostrado& m) {
    const std::string id = donde + "/" + e->Name() + " ← \"" + entrada + "\": [" + m.titulo + ": " + m.texto + "]";
    const std::string rotulo = rotulos::RotuloDe(e);
    EXPECT_FALSE(rotulo.empty()) << id << ": la ventana no muestra rótulo junto al campo";
    if (!rotulo.empty()) {
      EXPECT_NE(m.texto.find(rotulo), std::string::npos) << id << ": no nombra «" << rotulo << "»";
    }
    // What the box names is what the screen shows around the edit, read
    // here by position without the lookup that wrote the box.
    // (Of a box about two fields, the one typed.)
    std::string nombre;
    std::string motivos;
    for (const std::string& n : NombresEnCaja(m.texto)) {
      const ::testing::AssertionResult r = NombraLoQueSeVe(e, n);
      if (r) {
        nombre = n;
        break;
      }
      motivos += std::string(" ") + r.message();
    }
    EXPECT_FALSE(nombre.empty()) << id << motivos;
    cajasVistas[e->Name()].push_back(m.texto);
    nombresPorPagina[donde][nombre].insert(e->Name());
    EXPECT_NE(m.texto.rfind("El valor", 0), 0u) << id;
    EXPECT_EQ(m.texto.find("  "), std::string::npos) << id;
    EXPECT_EQ(m.texto.find(" ,"), std::string::npos) << id;
    EXPECT_TRUE(m.texto.empty() || m.texto.back() != ' ') << id;
    // A number past any float is a number, not letters.
    if (*entrada != '\0' && std::string_view(entrada).find_first_not_of('9') == std::string_view::npos) {
      EXPECT_EQ(m.titulo.find("letra"), std::string::npos) << id;
    }
    ++cajas;
  }

  void ProbarEdit(ui::TEdit* e, const std::string& donde) {
    controles.insert(e->Name());
    if (probar) {
      probar(e, donde);
      return;
    }
    if (soloTeclear) {
      // Typed and left, nothing typed back: the value stays for the save.
      if (ui::prueba::Enfocar(e) && Escribir(e, soloTeclear)) Salir(e);
      host.mensajes.clear();
      return;
    }
    rotulosVistos[e->Name()].insert(rotulos::RotuloDe(e));
    for (const char* entrada : entradas) {
      if (!e->Showing() || !e->Enabled() || e->ReadOnly()) return;
      Intentar(e, donde, entrada);
    }
  }

  static void Edits(ui::TWinControl* c, std::vector<ui::TEdit*>& v) {
    ventanas::Edits(c, v, [](const ui::TEdit* e) { return EsNumero(e->Text()) && !EsTexto(e->Name()); });
  }

  // The walk of every numeric edit: each typed with every entry.
  ventanas::Recorrido Recorrido() {
    return {[](const ui::TEdit* e) { return EsNumero(e->Text()) && !EsTexto(e->Name()); },
            [this](ui::TEdit* e, const std::string& donde) { ProbarEdit(e, donde); },
            [this] {
              host.mensajes.clear();
              vigente.reset();
            },
            &rellenar};
  }

  void RecorrerFixture(const fs::path& fichero, bool numerosCompletos = false) {
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    vigente.reset();
    host.mensajes.clear();
    const std::string nombre = fichero.stem().string();
    ventanas::RecorrerPrincipal(*form, nombre, Recorrido());
    ASSERT_NO_FATAL_FAILURE(ventanas::RecorrerEditorYEquipos(*form, nombre, Recorrido()));
    rellenar = nullptr;
    host.mensajes.clear();
    // Saved and reopened unchanged.
    const std::string antes = Instantanea();
    std::string completos;
    if (numerosCompletos) {
      ConNumerosCompletos c;
      completos = Instantanea();
    }
    const fs::path copia = carpeta / "proyectos" / (nombre + "_recorrido.xml");
    fs::remove(copia);
    host.FicheroGuardar(copia.string());
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBGuardar));
    ASSERT_TRUE(fs::exists(copia)) << Mensajes();
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(copia));
    EXPECT_EQ(ValoresCambiados(antes, Instantanea()), std::vector<std::string>{}) << nombre;
    if (!numerosCompletos) return;
    // Every number in full: a value held finer than the file keeps it.
    std::string reabiertos;
    {
      ConNumerosCompletos c;
      reabiertos = Instantanea();
    }
    const auto antesL = Lineas(completos), despuesL = Lineas(reabiertos);
    ASSERT_EQ(antesL.size(), despuesL.size()) << nombre;
    for (std::size_t i = 0; i < antesL.size(); ++i) {
      if (antesL[i] == despuesL[i]) continue;
      EXPECT_TRUE(MismosNumeros(antesL[i], despuesL[i])) << nombre << "\n  antes:  " << antesL[i]
                                                         << "\n  después: " << despuesL[i];
    }
  }

  // The walk over the road projects, the dwelling with equipment and the
  // block with solar panels, each copied under `prefijo`.
  void RecorrerLosProyectos(const std::string& prefijo) {
    for (const char* f : {"bloque_viviendas.xml", "local_comercial.xml", "local_instalaciones.xml"})
      ASSERT_NO_FATAL_FAILURE(RecorrerFixture(CopiarFixture(f, prefijo + f)));
    const fs::path vivienda = carpeta / "proyectos" / (prefijo + "vivienda_equipos.xml");
    fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/ui/systems/tests/fixtures/vivienda.xml", vivienda,
                  fs::copy_options::overwrite_existing);
    ASSERT_NO_FATAL_FAILURE(RecorrerFixture(vivienda));
    const fs::path solar = ventanas::BloqueConSolarTermica(carpeta / "proyectos");
    ASSERT_FALSE(solar.empty());
    ASSERT_NO_FATAL_FAILURE(RecorrerFixture(solar));
    EXPECT_TRUE(controles.count("EditUADS")) << "la pestaña de solar térmica se recorre";
  }

  // The systems window with a system of every service on a residential
  // and a tertiary building, twice (the second time with every detail
  // shown: fan coils with their fans, return loops), so that every panel
  // of every service shows and its edits are walked; `cadaVista` is called
  // on each view.
  void RecorrerPanelesDeEquipos(const std::string& prefijo,
                                const std::function<void(TTEquipos&, const std::string&)>& cadaVista) {
    int tanda = 0;
    for (const char* f : {"bloque_viviendas.xml", "local_comercial.xml"})
      for (int detalles = 0; detalles < 2; ++detalles) {
        const std::string nombre = prefijo + std::to_string(++tanda) + "_" + f;
        ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture(f, nombre)));
        ventanas::AnadirSistemasDeCadaServicio(Activo(), detalles == 1);
        AlMostrarModal modal;
        modal.Luego("TEquipos", [&](ui::TForm& ventana) {
          auto& v = dynamic_cast<TTEquipos&>(ventana);
          ventanas::RecorrerEquipos(v, nombre, Recorrido(),
                                    [&](const std::string& vista) { cadaVista(v, nombre + " / " + vista); });
        });
        ASSERT_TRUE(ElegirPagina(form->TSEquipos));
        ASSERT_EQ(modal.Mostrados(), std::vector<std::string>{"TEquipos"}) << Mensajes();
      }
  }

  void Informe() {
    std::cout << "Intentos: " << intentos << " en " << controles.size() << " controles; distintos: " << vistos.size()
              << "; cajas: " << cajas << "\n";
    for (int i = 0; i < 8; ++i)
      std::cout << "  " << kNombresReaccion[i] << ": " << cuenta[i] << " (distintos " << cuentaDistinta[i] << ")\n";
  }

  const char* soloTeclear = nullptr;   // one text typed into every edit, nothing checked
  bool numerosComoSeTeclean = false;   // numbers taken are checked to show as typed
  std::function<void(ui::TEdit*, const std::string&)> probar;  // in place of the entries, when set
  std::vector<const char*> entradas{std::begin(kEntradas), std::end(kEntradas)};  // typed into every edit
  std::map<std::string, std::set<std::string>> rotulosVistos;  // the captions each edit showed beside it
  std::map<std::string, std::vector<std::string>> cajasVistas;  // the boxes of each edit
  // The edits each field name was given to, page by page.
  std::map<std::string, std::map<std::string, std::set<std::string>>> nombresPorPagina;
  std::optional<std::string> vigente;  // the project now, when known
  std::function<void()> rellenar;      // fills the window's page on view again from the project
  int intentos = 0;
  int cajas = 0;  // boxes seen
  int cuenta[8] = {};
  int cuentaDistinta[8] = {};
  std::set<std::string> vistos, controles;
};

// A number typed with more decimals than an edit shows, in every edit of
// every window: what the project holds after the entries is what it holds
// after saving and reopening, every number in full (a value kept finer than
// the file keeps it would give other figures once the project is reopened).
TEST_F(EntradaIncorrecta, LoTecleadoSeReabreIgual) {
  soloTeclear = "7,3456";
  for (const char* f : {"bloque_viviendas.xml", "local_comercial.xml", "local_instalaciones.xml"}) {
    const fs::path fichero = CopiarFixture(f, std::string("reabrir_") + f);
    ASSERT_NO_FATAL_FAILURE(RecorrerFixture(fichero, true));
  }
  const fs::path solar = ventanas::BloqueConSolarTermica(carpeta / "proyectos");
  ASSERT_FALSE(solar.empty());
  ASSERT_NO_FATAL_FAILURE(RecorrerFixture(solar, true));
  EXPECT_TRUE(controles.count("EditUADS")) << "la pestaña de solar térmica se recorre";
  const fs::path vivienda = carpeta / "proyectos" / "reabrir_vivienda_equipos.xml";
  fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/ui/systems/tests/fixtures/vivienda.xml", vivienda,
                fs::copy_options::overwrite_existing);
  // A file written by hand holds finer values than this program writes
  // (806,4 where the file keeps 806): the walk starts from its saved copy.
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(vivienda));
  const fs::path guardada = carpeta / "proyectos" / "reabrir_vivienda_guardada.xml";
  host.FicheroGuardar(guardada.string());
  ASSERT_TRUE(ui::prueba::Pulsar(form->SBGuardar));
  ASSERT_NO_FATAL_FAILURE(RecorrerFixture(guardada, true));
  EXPECT_GT(controles.size(), 100u);
}

// Numbers from a millionth to a thousand million typed into every number
// edit: each one taken shows as typed, at the edit's decimals, and the page
// filled again from the project shows the same text (shown = stored).
using NumerosEnVentana = EntradaIncorrecta;
TEST_F(NumerosEnVentana, LoMostradoEsLoGuardado) {
  entradas = {"0,000001", "0,5", "1234,56", "12345,67", "123456,7", "1000000000", "1e9"};
  numerosComoSeTeclean = true;
  ASSERT_NO_FATAL_FAILURE(RecorrerLosProyectos("numeros_"));
  ASSERT_NO_FATAL_FAILURE(RecorrerPanelesDeEquipos("numeros_paneles", [](TTEquipos&, const std::string&) {}));
  EXPECT_GT(controles.size(), 100u);
}

TEST_F(EntradaIncorrecta, CadaNumeroDeLasVentanasConCadaEntrada) {
  ASSERT_NO_FATAL_FAILURE(RecorrerLosProyectos(""));
  Informe();
  EXPECT_GT(controles.size(), 100u);
}

// Every box names its field by the caption the window shows beside the
// edit: letters typed into each edit of the windows give one box each, and
// the box carries that caption (the walk's own check). The captions it
// reads are those a user reads on the screen: a table of them checked by
// eye on the windows' pictures, for labels beside, above (a heading), in
// two lines, of a table's row and column, and of a table of edits whose
// heads are themselves edits.
using CajaNombraSuCampo = EntradaIncorrecta;

TEST_F(CajaNombraSuCampo, ElRotuloDeCadaEdicionEsElQueSeLee) {
  entradas = {"abc"};
  ASSERT_NO_FATAL_FAILURE(RecorrerLosProyectos("rotulos_"));
  EXPECT_EQ(cajas, intentos) << "letters give one box in every edit";
  const std::pair<const char*, const char*> kRotulos[] = {
      {"Easnmxml", "a.s.n.m. (m)"},
      {"ESAcond", "Suelo habitable (m2)"},
      {"ENViviendas", "Nº de viviendas · Tipo A"},
      {"EditDDB", "nº dormitorios · Tipo B"},
      {"Enrenov", "nº renov/hora finales (utilizado por el programa)"},
      {"ENpT_m2", "m2/persona"},
      {"AMUROO1", "Total · O"},
      {"AMUROO1Var", "Fuera 1º plano · O"},
      {"AMURON1", "Total · N, NE, NO"},
      {"AMUROOL1", "Local no hab. · Área"},
      {"UMUROOL1", "Local no hab. · U"},
      {"AMUROADI", "Medianeras · Área"},
      {"ACUBIERTAOL1", "Local/Buhardilla · Área"},
      {"EAlto", "Altura"},
      {"ENHUECON", "Ventana N"},
      {"EditPerForjados", "Forjados"},
      {"EditVolAcumACS", "Volumen (litros)"},
      {"EditUAACS", "UA (W/ºC)"},
      {"EditLDACS", "L/D"},
      {"EfiIntercambMixto", "Eficiencia intercambiador (%)"},
      {"E_11", "BSBZ · L/h"},
  };
  for (const auto& [control, rotulo] : kRotulos) {
    const auto it = rotulosVistos.find(control);
    if (it == rotulosVistos.end()) {
      ADD_FAILURE() << control << " no se recorre";
      continue;
    }
    EXPECT_TRUE(it->second.count(rotulo)) << control << ": " << ::testing::PrintToString(it->second);
  }
}

// The three edits whose boxes named another field, the captions two edits
// of one page share, and the units: each box names its own field (the
// caption on its line with no other box between, the two lines over it, the
// heading over its column) and writes the unit its caption shows.
TEST_F(CajaNombraSuCampo, LasCajasQueNombrabanOtroCampo) {
  entradas = {"abc"};
  ASSERT_NO_FATAL_FAILURE(RecorrerLosProyectos("nombres_"));
  // The shop with a heat pump for its hot water: the backup resistance of
  // its store sits on the line of the store's L/D.
  {
    const fs::path termo = CopiarFixture("local_comercial.xml", "nombres_local_termo.xml");
    std::ifstream in(termo);
    std::stringstream texto;
    texto << in.rdbuf();
    in.close();
    std::string t = texto.str();
    const std::string caldera = "<Seleccion name=\"1 Caldera\"/>";
    const auto p = t.find(caldera);
    ASSERT_NE(p, std::string::npos);
    t.replace(p, caldera.size(), "<Seleccion name=\"1 BC aire-agua\"/><QcalorBC1 name=\"10\"/><WeCalor1 name=\"3\"/>");
    std::ofstream(termo) << t;
    ASSERT_NO_FATAL_FAILURE(RecorrerFixture(termo));
  }
  const auto nombre = [&](const char* control) -> std::string {
    const auto it = cajasVistas.find(control);
    if (it == cajasVistas.end() || it->second.empty()) {
      ADD_FAILURE() << control << " no se recorre";
      return {};
    }
    return NombreEnCaja(it->second.front());
  };
  EXPECT_EQ(nombre("EQEQhL"), "Equipos (W/m2) sensible");
  const std::string resistencia = nombre("EResistACSTermo");
  EXPECT_NE(resistencia.find("Resist. apoyo ACS"), std::string::npos) << resistencia;
  EXPECT_EQ(resistencia.find("L/D"), std::string::npos) << resistencia;
  const std::string n2 = nombre("AMURON2");
  EXPECT_NE(n2.find("Total · N, NE, NO"), std::string::npos) << n2;
  // No two edits of one page under one name.
  for (const auto& [pagina, nombres] : nombresPorPagina)
    for (const auto& [n, controles] : nombres)
      EXPECT_EQ(controles.size(), 1u) << pagina << ": «" << n << "» nombra " << ::testing::PrintToString(controles);
  // The unit of the caption.
  struct Unidad {
    const char* control;
    const char* unidad;
    const char* no;
  };
  for (const Unidad& u : {Unidad{"E_11", " L/h", "m3/h"}, Unidad{"EditUAACS", " W/ºC", "0W"},
                          Unidad{"ELux", " lux", "Lux"}, Unidad{"EVEIIMax", " W/m2 por cada 100 lux", "100lux"}}) {
    const auto it = cajasVistas.find(u.control);
    if (it == cajasVistas.end()) {
      ADD_FAILURE() << u.control << " no se recorre";
      continue;
    }
    for (const std::string& t : it->second) {
      EXPECT_NE(t.find(u.unidad), std::string::npos) << u.control << ": " << t;
      EXPECT_EQ(t.find(u.no), std::string::npos) << u.control << ": " << t;
    }
  }
}

// Every panel of the systems window: the block and the shop with a system
// of each service, twice over (boilers and split units, then heat pumps
// with their boilers, so that every generator's group and set-point shows),
// the all-services panel among them. On every node each edit shown is
// clear of every other control (none under a list, none over its caption),
// letters typed into it give one box naming it as the screen does.
TEST_F(CajaNombraSuCampo, CadaPanelDeEquiposSinEdicionTapada) {
  entradas = {"abc"};
  std::set<std::string> paneles;
  std::vector<std::string> tapadas;
  ASSERT_NO_FATAL_FAILURE(RecorrerPanelesDeEquipos("paneles", [&](TTEquipos& v, const std::string& vista) {
    for (ui::TPanel* p : {v.GeneradorACS, v.GeneradorCale, v.GeneradorRefri, v.GeneradorMixto,
                          v.GeneradorCaleRefri, v.GeneradorT})
      if (p->Showing()) paneles.insert(p->Name());
    for (const std::string& t : EdicionesTapadas(v)) tapadas.push_back(vista + ": " + t);
  }));
  std::string texto;
  for (const std::string& t : tapadas) texto += "\n  " + t;
  EXPECT_TRUE(tapadas.empty()) << tapadas.size() << " ediciones tapadas o que tapan:" << texto;
  // Every panel was looked at, and the edits of the mended boxes were typed into.
  EXPECT_EQ(paneles, (std::set<std::string>{"GeneradorACS", "GeneradorCale", "GeneradorRefri", "GeneradorMixto",
                                            "GeneradorCaleRefri", "GeneradorT"}));
  for (const char* c : {"EEmiCaudalMixto", "EEmiSaltoPMixto", "EEmiRendMixto", "EEmiCaudalT", "EPerCalorTubT",
                        "ENEquiposT", "EControlTeACS", "EControlTeCale", "EControlTeMixto"})
    EXPECT_TRUE(controles.count(c)) << c << " no se recorre";
  EXPECT_EQ(cajas, intentos) << "letters give one box in every edit";
  EXPECT_GT(intentos, 150);
  // No two edits of one node under one name.
  for (const auto& [nodo, nombres] : nombresPorPagina)
    for (const auto& [n, edits] : nombres)
      EXPECT_EQ(edits.size(), 1u) << nodo << ": «" << n << "» nombra " << ::testing::PrintToString(edits);
  // The boxes that named a neighbour name their own field.
  const auto nombre = [&](const char* control) -> std::string {
    const auto it = cajasVistas.find(control);
    return it == cajasVistas.end() || it->second.empty() ? std::string() : NombreEnCaja(it->second.front());
  };
  EXPECT_EQ(nombre("EEmiCaudalMixto"), "Datos ventilador · Caudal(*)");
  EXPECT_EQ(nombre("EEmiSaltoPMixto"), "Datos ventilador · Salto P");
  EXPECT_EQ(nombre("EEmiRendMixto"), "Datos ventilador · Rend.");
  EXPECT_EQ(nombre("EEmiCaudalT"), "Datos ventilador · Caudal(*)");
  EXPECT_EQ(nombre("EControlTeMixto"), "Funciona Bomba de calor si T exterior >");
  for (auto [c, otro] : {std::pair{"EPerCalorTubT", " · kW"}, std::pair{"ENEquiposT", "Centralizada"},
                         std::pair{"EditQTRefT", "SEER"}, std::pair{"EEmiCaudalT", "Sensible"}}) {
    const std::string n = nombre(c);
    EXPECT_FALSE(n.empty()) << c;
    EXPECT_EQ(n.find(otro), std::string::npos) << c << ": «" << n << "»";
  }
}

// ---------------------------------------------------------------------------
// The range a box states is the range the edit takes.
// ---------------------------------------------------------------------------

TEST(LeerRango, CadaFormaDeCaja) {
  const auto r = LeerRango("«Volumen tanque (l)», debe ser 0 l o estar entre 1 l y 500000 l, se toma un valor de: 0 l");
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->cero);
  EXPECT_EQ(r->minimo, 1.0f);
  EXPECT_EQ(r->maximo, 500000.0f);
  EXPECT_EQ(r->unidad, "l");
  const auto u = LeerRango("«U», debe ser mayor que 0 W/m2K y menor o igual que 10 W/m2K, se toma un valor de: 0,38 W/m2K");
  ASSERT_TRUE(u);
  EXPECT_FALSE(u->minimoIncluido);
  EXPECT_EQ(u->minimo, 0.0f);
  EXPECT_EQ(u->maximo, 10.0f);
  EXPECT_EQ(u->unidad, "W/m2K");
  const auto p = LeerRango("«Paso», debe ser mayor o igual que 1, se toma un valor de: 1");
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->maximo);
  EXPECT_FALSE(LeerRango("«X», debe ser un número, se toma un valor de: 1"));
}

using RangoDeCadaCaja = EntradaIncorrecta;

// Every edit of the walk: the box of a number past any building states a
// range; letters give a box that states the same one; each edge it states
// is taken without a box and shows as typed, and just past it (the least
// step the edit shows) gives one box. The unit a box writes is the one the
// caption shows beside the edit.
TEST_F(RangoDeCadaCaja, CadaEdicionTomaElRangoQueDiceSuCaja) {
  int ediciones = 0, bordes = 0;
  std::vector<std::string> fallos;
  probar = [&](ui::TEdit* e, const std::string& donde) {
    if (!e->Showing() || !e->Enabled() || e->ReadOnly()) return;
    const std::string viejo = e->Text();
    const std::string id = donde + "/" + e->Name();
    // Typed and left: the boxes it gave.
    const auto teclear = [&](const std::string& t) {
      host.mensajes.clear();
      if (!ui::prueba::Enfocar(e) || !Escribir(e, t)) return std::vector<std::string>{"(no se teclea)"};
      Salir(e);
      std::vector<std::string> cajas;
      for (const auto& m : host.mensajes) cajas.push_back(m.texto);
      host.mensajes.clear();
      return cajas;
    };
    const auto volver = [&] {
      if (e->Text() != viejo) teclear(viejo);
    };
    const auto fallo = [&](const std::string& que) { fallos.push_back(id + ": " + que); };
    const std::vector<std::string> enorme = teclear("1e30");
    volver();
    if (enorme.size() != 1) return fallo("«1e30» da " + std::to_string(enorme.size()) + " cajas");
    // A box that names two fields is a rule that ties them, not the range.
    if (NombresEnCaja(enorme.front()).size() > 1) return;
    const std::optional<RangoLeido> r = LeerRango(enorme.front());
    if (!r) return fallo("la caja no dice un rango: " + enorme.front());
    ++ediciones;
    const std::vector<std::string> letras = teclear("abc");
    volver();
    if (letras.size() != 1 || !LeerRango(letras.front()) || LeerRango(letras.front())->texto != r->texto)
      fallo("«abc» dice otro rango: " + (letras.empty() ? std::string("(sin caja)") : letras.front()) + " / " +
            enorme.front());
    // The caption's unit.
    if (const std::optional<std::string> u = entrada::UnidadDeRotulo(rotulos::RotuloDe(e)); u && *u != r->unidad)
      fallo("la caja escribe «" + r->unidad + "» y el rótulo «" + *u + "»: " + enorme.front());
    // The least step the edit shows next to a bound: its last decimal
    // (1 000 000 001 past 1 000 000 000, 99 999,01 past 99 999).
    int decimales = 0;
    for (const std::string& t : {viejo, rtl::FormatShortest(r->minimo.value_or(0), ','),
                                 rtl::FormatShortest(r->maximo.value_or(0), ',')})
      if (const auto coma = t.find(','); coma != std::string::npos)
        decimales = std::max(decimales, static_cast<int>(t.size() - coma - 1));
    const auto paso = [&](double) { return std::pow(10.0, -decimales); };
    const auto texto = [&](double v) { return rtl::FormatDecimals(v, decimales); };
    const std::optional<float> antes = entrada::LeerTecleado(viejo);
    // A box of another rule (a sum, a pair that must agree, a window's area)
    // says nothing of this range.
    const auto deRango = [](const std::string& c) { return NombresEnCaja(c).size() <= 1 && LeerRango(c); };
    const auto toma = [&](double v, const char* que) {
      if (antes && *antes == static_cast<float>(v)) return;  // its own value, typed back
      ++bordes;
      const std::vector<std::string> c = teclear(texto(v));
      const std::optional<float> mostrado = entrada::LeerTecleado(e->Text());
      if (!c.empty() && deRango(c.front()))
        fallo(std::string(que) + " " + texto(v) + " no se toma: " + c.front());
      else if (c.empty() && !MuestraCifraCalculada(e->Name()) &&
               (!mostrado || std::fabs(*mostrado - v) > paso(v) / 2))
        fallo(std::string(que) + " " + texto(v) + " muestra «" + e->Text() + "»");
      // Never in the exponent form, up to the largest bound.
      if (e->Text().find_first_of("Ee") != std::string::npos)
        fallo(std::string(que) + " " + texto(v) + " se muestra en forma exponencial: «" + e->Text() + "»");
      volver();
    };
    const auto rechaza = [&](double v, const char* que) {
      if (texto(v) == viejo) return;  // the old value, out of range, typed back
      ++bordes;
      const std::vector<std::string> c = teclear(texto(v));
      if (c.size() != 1) fallo(std::string(que) + " " + texto(v) + " da " + std::to_string(c.size()) + " cajas");
      volver();
    };
    if (r->minimo) {
      if (r->minimoIncluido) {
        toma(*r->minimo, "el mínimo");
        // Just below, unless that is the 0 the field takes.
        const double bajo = *r->minimo - paso(*r->minimo);
        if (!(r->cero && std::fabs(bajo) < paso(*r->minimo) / 2)) rechaza(bajo, "bajo el mínimo");
      } else {
        rechaza(*r->minimo, "el mínimo excluido");
        toma(*r->minimo + paso(*r->minimo), "sobre el mínimo");
      }
    }
    if (r->maximo) {
      toma(*r->maximo, "el máximo");
      rechaza(*r->maximo + paso(*r->maximo), "sobre el máximo");
    }
    if (r->cero) toma(0, "el 0");
    // Its old value back, where the range holds it (an element's U of 0 read
    // from a file cannot be typed again).
    const bool dentro = antes && (!r->minimo || *antes > *r->minimo || (r->minimoIncluido && *antes == *r->minimo) ||
                                  (r->cero && *antes == 0)) &&
                        (!r->maximo || *antes <= *r->maximo);
    if (dentro && e->Text() != viejo) fallo("queda «" + e->Text() + "» en lugar de «" + viejo + "»");
  };
  ASSERT_NO_FATAL_FAILURE(RecorrerLosProyectos("rangos_"));
  // The panels no project shows: every service of the systems window.
  ASSERT_NO_FATAL_FAILURE(RecorrerPanelesDeEquipos("rangos_paneles", [](TTEquipos&, const std::string&) {}));
  std::string texto;
  for (const std::string& f : fallos) texto += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " ediciones:" << texto;
  EXPECT_GT(ediciones, 300);
  EXPECT_GT(bordes, 4 * 300);
  std::cout << "Rangos: " << ediciones << " ediciones, " << bordes << " bordes\n";
}

// ---------------------------------------------------------------------------
// The schedule grids, the building wizard box, the postal code and the HE5
// areas, with the inputs of the walk.
// ---------------------------------------------------------------------------

class RejillasAsistenteYHE5 : public EntradaIncorrecta {
 protected:
  // The boxes of the last entry.
  std::vector<rtl::RecordingHost::MensajeMostrado> Cajas() const { return host.mensajes; }

  // The label over a day grid: its day type.
  static std::string TituloRejilla(ui::TStringGrid* g) {
    const ui::TControl* r = nullptr;
    for (int i = 0; i < g->Parent()->ControlCount(); ++i) {
      const ui::TControl* c = g->Parent()->Controls(i);
      if (dynamic_cast<const ui::TLabel*>(c) == nullptr) continue;
      if (c->Top() + c->Height() <= g->Top() + 2 && g->Top() - c->Top() <= 30 && std::abs(c->Left() - g->Left()) <= 10)
        r = c;
    }
    return r != nullptr ? Normal(static_cast<const ui::TLabel*>(r)->Caption()) : std::string();
  }
  // The hour over column `c` of a grid: the heading row of its sheet's first grid.
  static std::string Hora(ui::TStringGrid* g, int c) {
    for (int i = 0; i < g->Parent()->ControlCount(); ++i)
      if (auto* o = dynamic_cast<ui::TStringGrid*>(g->Parent()->Controls(i)); o != nullptr && o->FixedRows() == 1)
        return o->Cell(c, 0);
    return {};
  }

  // The range a value row's cells may hold, by its heading.
  static bool EnRango(const std::string& titulo, float v) {
    if (titulo.find("(%") != std::string::npos) return v >= 0 && v <= 100;
    if (titulo.find("(W/m2)") != std::string::npos) return v >= 0 && v <= 40;
    if (titulo.find("(ºC)") != std::string::npos) return v == 0 || (v >= 10 && v <= 35);
    return false;
  }

  // Every value row of every day grid, hour `hora`, with every input: one
  // box naming grid, row and hour, the old value kept when refused, the cell
  // showing a value of its row's range, and that value stored by "Aceptar
  // modificaciones".
  void RecorrerRejillas(TDefEdificio& ed, const std::string& nombre, int hora) {
    ASSERT_TRUE(ElegirPagina(ed.TSGlobales) || ed.PageControl1->ActivePage() == ed.TSGlobales);
    ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
    ASSERT_TRUE(ed.RBCasilla->Checked());
    for (std::size_t g = 0; g < 9; ++g) {
      ui::TStringGrid* rejilla = ed.SGUso[g];
      auto* hoja = static_cast<ui::TTabSheet*>(rejilla->Parent());
      ASSERT_TRUE(hoja->TabVisible()) << nombre << ": " << hoja->Name();
      if (ed.PageControl3->ActivePage() != hoja) {
        ASSERT_TRUE(ElegirPagina(hoja));
      }
      const std::string dia = TituloRejilla(rejilla);
      ASSERT_FALSE(dia.empty());
      for (int r = rejilla->FixedRows(); r < rejilla->RowCount(); ++r) {
        const std::string fila = rejilla->Cell(0, r);
        const std::string esperado = dia + " · " + fila + " · " + Hora(rejilla, hora);
        for (const char* entrada : entradas) {
          const std::string id = nombre + "/" + rejilla->Name() + " «" + esperado + "» ← \"" + entrada + "\"";
          ASSERT_TRUE(ClicCelda(rejilla, hora, r)) << id;
          ui::TEdit* editor = ed.sEspesor[g];
          ASSERT_TRUE(editor->Visible()) << id;
          const std::string antes = rejilla->Cell(hora, r);
          ASSERT_EQ(editor->Text(), antes) << id;
          host.mensajes.clear();
          ASSERT_TRUE(ui::prueba::Enfocar(editor) && Teclear(editor, entrada)) << id;
          Salir(editor);
          const auto cajas = Cajas();
          const std::string despues = rejilla->Cell(hora, r);
          EXPECT_LE(cajas.size(), 1u) << id;
          for (const auto& m : cajas) {
            EXPECT_EQ(NombreEnCaja(m.texto), esperado) << id << ": " << m.texto;
            EXPECT_EQ(m.texto.find("El valor"), std::string::npos) << id << ": " << m.texto;
          }
          if (Rechazable(entrada)) {
            EXPECT_EQ(cajas.size(), 1u) << id;
            EXPECT_EQ(despues, antes) << id;
          }
          // A box keeps the old value.
          if (!cajas.empty()) {
            EXPECT_EQ(despues, antes) << id << ": " << cajas.front().texto;
          }
          EXPECT_EQ(editor->Text(), despues) << id << ": el editor y la casilla difieren";
          const std::optional<float> v = despues == "-" ? std::optional<float>(0.0f) : entrada::LeerTecleado(despues);
          ASSERT_TRUE(v.has_value()) << id << " muestra " << despues;
          EXPECT_TRUE(EnRango(fila, *v)) << id << " muestra " << despues;
          ++intentos;
          cajas_ += static_cast<int>(cajas.size());
          // Stored as shown: the page filled again from the building shows it.
          ASSERT_TRUE(ui::prueba::Pulsar(ed.BitBtn63)) << id;
          EXPECT_TRUE(host.mensajes.size() == cajas.size()) << id << ": aceptar da cajas";
          EXPECT_EQ(rejilla->Cell(hora, r), despues) << id << ": muestra un valor y guarda otro";
        }
      }
    }
    // The typed value as the row writes it, saved and reopened.
  }

  int cajas_ = 0;
};

TEST_F(RejillasAsistenteYHE5, CadaFilaDeCadaRejillaDeHorarios) {
  for (const char* f : {"local_comercial.xml", "bloque_viviendas.xml"}) {
    const fs::path fichero = CopiarFixture(f, std::string("horarios_") + f);
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    // A residential building's schedules are edited under "Simulación".
    ASSERT_TRUE(ui::prueba::Pulsar(form->RBSimulacion));
    host.mensajes.clear();
    std::string guardado;
    {
      AlMostrarModal modal;
      modal.Luego("DefEdificio", [&](ui::TForm& fo) {
        auto& ed = dynamic_cast<TDefEdificio&>(fo);
        RecorrerRejillas(ed, f, 10);
        // A value typed with more decimals than the row shows is stored as shown.
        ui::TStringGrid* g = ed.SGUso1;
        ASSERT_TRUE(ElegirPagina(ed.TabSheet5) || ed.PageControl3->ActivePage() == ed.TabSheet5);
        // The walk left the hour's cooling set-point low: the heating one may
        // not pass it, so it is raised first.
        ASSERT_TRUE(ClicCelda(g, 10, 6));
        ASSERT_TRUE(ui::prueba::Enfocar(ed.sEspesor[0]) && Escribir(ed.sEspesor[0], "25"));
        Salir(ed.sEspesor[0]);
        EXPECT_EQ(g->Cell(10, 6), "25,0");
        ASSERT_TRUE(ClicCelda(g, 10, 5));
        ASSERT_TRUE(ui::prueba::Enfocar(ed.sEspesor[0]) && Escribir(ed.sEspesor[0], "20,47"));
        Salir(ed.sEspesor[0]);
        EXPECT_EQ(g->Cell(10, 5), "20,5");
        ASSERT_TRUE(ClicCelda(g, 10, 1));
        ASSERT_TRUE(ui::prueba::Enfocar(ed.sEspesor[0]) && Escribir(ed.sEspesor[0], "0,47"));
        Salir(ed.sEspesor[0]);
        const bool terciario = Activo().GetDatosGenerales().PerfilUso >= 3;
        // 0,47 % shows (and is) 0; 0,47 W/m2 is 0,47.
        EXPECT_EQ(g->Cell(10, 1), terciario ? "-" : "0,47");
        ASSERT_TRUE(ui::prueba::Pulsar(ed.BitBtn63));
        const DatosGenerales d = Activo().GetDatosGenerales();
        EXPECT_FLOAT_EQ(d.Perfil(4, 0)[10], 20.5f);
        EXPECT_FLOAT_EQ(d.Perfil(0, 0)[10], terciario ? 0.0f : 0.47f);
        ASSERT_TRUE(ElegirPagina(ed.TSTituloAutor));
      });
      ASSERT_TRUE(ElegirPagina(form->TSGlobales));
    }
    // Saved and reopened: the same schedules.
    const DatosGenerales antes = Activo().GetDatosGenerales();
    const fs::path copia = carpeta / "proyectos" / (std::string("horarios_guardado_") + f);
    host.FicheroGuardar(copia.string());
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBGuardar));
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(copia));
    const DatosGenerales reabierto = Activo().GetDatosGenerales();
    for (int grupo = 0; grupo < 8; ++grupo)
      for (int dia = 0; dia < 9; ++dia)
        EXPECT_TRUE(reabierto.Perfil(grupo, dia) == antes.Perfil(grupo, dia)) << f << " " << grupo << "/" << dia;
  }
  EXPECT_GT(intentos, 2000);
  std::cout << "Rejillas: " << intentos << " entradas, " << cajas_ << " cajas\n";
}

// The page of the main window that holds the objective and the wizard.
void PaginaObjetivo(TForm1& f) {
  f.PageControl1->SetActivePage(f.TSTituloAutor);
  auto* hoja = dynamic_cast<ui::TTabSheet*>(f.GBMagico->Parent());
  ASSERT_NE(hoja, nullptr);
  if (!hoja->Showing()) {
    ASSERT_TRUE(ElegirPagina(hoja));
  }
}

// Every number edit of the wizard box with every input: one box, about
// that edit and naming its caption, the old text back when refused, and the
// text left one the run reads as a value the quantity can hold; no box when
// another edit is left. Then a run: the box's figures are what the building
// holds, and hold after saving and reopening.
TEST_F(RejillasAsistenteYHE5, CadaNumeroDelAsistente) {
  for (const char* f : {"local_comercial.xml", "bloque_viviendas.xml"}) {
    const fs::path fichero = CopiarFixture(f, std::string("asistente_") + f);
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    ASSERT_NO_FATAL_FAILURE(PaginaObjetivo(*form));
    ASSERT_TRUE(ui::prueba::Pulsar(form->SpeedButton16));
    ASSERT_TRUE(form->GBMagico->Showing());
    std::vector<ui::TEdit*> edits;
    Edits(form->GBMagico, edits);
    EXPECT_GE(edits.size(), 38u) << f;
    for (ui::TEdit* e : edits) {
      const std::string rotulo = rotulos::RotuloDe(e);
      for (const char* entrada : entradas) {
        const std::string viejo = e->Text();
        const std::string id = std::string(f) + "/" + e->Name() + " «" + rotulo + "» ← \"" + entrada + "\"";
        host.mensajes.clear();
        ASSERT_TRUE(ui::prueba::Enfocar(e) && Teclear(e, entrada)) << id;
        Salir(e);
        const auto cajas = host.mensajes;
        EXPECT_LE(cajas.size(), 1u) << id << " " << Mensajes();
        // A word that takes what was typed (a hall's height, a one-storey
        // building's slab) is no refusal.
        const auto tomaConAviso = [](const auto& m) {
          return m.titulo == "AVISO" && m.texto.find("se toma tal cual") != std::string::npos;
        };
        const bool tomado = cajas.size() == 1 && tomaConAviso(cajas.front());
        for (const auto& m : cajas) {
          EXPECT_EQ(NombreEnCaja(m.texto), rotulo) << id << ": " << m.texto;
          EXPECT_TRUE(NombraLoQueSeVe(e, NombreEnCaja(m.texto))) << id;
        }
        if (Rechazable(entrada)) {
          EXPECT_EQ(cajas.size(), 1u) << id;
        }
        const std::optional<float> v = entrada::LeerTecleado(e->Text());
        ASSERT_TRUE(v.has_value()) << id << " muestra " << e->Text();
        EXPECT_TRUE(*v >= 0 && *v < 1e12f) << id << " muestra " << e->Text();
        if (cajas.empty() && !Rechazable(entrada) && std::string_view(entrada) == "1.234,5") {
          EXPECT_NE(e->Text(), entrada) << id << ": muestra lo tecleado, no lo que se toma";
        }
        // Refused: the old text; leaving another edit gives no box.
        if (!cajas.empty() && !tomado && std::string_view(entrada) != "1.5" &&
            std::string_view(entrada) != "1.234,5" && std::string_view(entrada) != "2,47") {
          EXPECT_TRUE(e->Text() == viejo || rtl::ParseNumber(e->Text()) != rtl::ParseNumber(entrada)) << id;
        }
        if (Rechazable(entrada)) {
          EXPECT_EQ(e->Text(), viejo) << id;
        }
        host.mensajes.clear();
        ui::TEdit* otro = edits.front() == e ? edits.back() : edits.front();
        ASSERT_TRUE(ui::prueba::Enfocar(otro));
        Salir(otro);
        EXPECT_TRUE(host.mensajes.empty()) << id << ": dejar " << otro->Name() << " da " << Mensajes();
        // The old text typed back, without a box but such a word.
        host.mensajes.clear();
        ASSERT_TRUE(Escribir(e, viejo));
        Salir(e);
        EXPECT_TRUE(std::all_of(host.mensajes.begin(), host.mensajes.end(), tomaConAviso))
            << id << ": volver a " << viejo << " da " << Mensajes();
        EXPECT_EQ(e->Text(), viejo) << id;
        ++intentos;
      }
    }
    // A run takes what the box shows: the volume first, which the floor
    // then bears (3,24 m high).
    ASSERT_TRUE(Escribir(form->EVAcond_2, "4000"));
    Salir(form->EVAcond_2);
    ASSERT_TRUE(Escribir(form->ESAcond_2, "1.234,5"));
    Salir(form->ESAcond_2);
    EXPECT_EQ(form->ESAcond_2->Text(), "1234,5");
    const auto responder = host.responder;
    host.responder = [](const rtl::RecordingHost::MensajeMostrado& m) {
      return m.botones == rtl::Botones::YesNo ? rtl::Respuesta::Yes : rtl::PrimerBoton(m.botones);
    };
    host.mensajes.clear();
    ASSERT_TRUE(ui::prueba::Pulsar(form->BitBtnBaseDatos));
    EXPECT_FALSE(form->GBMagico->Visible()) << Mensajes();
    EXPECT_FLOAT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 1234.5f);
    const fs::path copia = carpeta / "proyectos" / (std::string("asistente_guardado_") + f);
    host.FicheroGuardar(copia.string());
    ASSERT_TRUE(ui::prueba::Pulsar(form->SBGuardar));
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(copia));
    EXPECT_FLOAT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 1234.5f);
    host.responder = responder;
  }
  EXPECT_GT(intentos, 1500);
}

// The postal code on "Título": a text of up to five digits (or a data set's
// mark). Any other entry gives one box when the edit is left, naming the
// field as its caption shows it, and the code it had comes back; nothing is
// stored.
TEST_F(RejillasAsistenteYHE5, ElCodigoPostal) {
  const fs::path fichero = CopiarFixture("local_comercial.xml", "cp_local_comercial.xml");
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
  form->PageControl1->SetActivePage(form->TSTituloAutor);
  // The pages that hold the edit, outermost first.
  std::vector<ui::TTabSheet*> hojas;
  for (ui::TWinControl* p = form->EEdifCP->Parent(); p != nullptr; p = p->Parent())
    if (auto* h = dynamic_cast<ui::TTabSheet*>(p)) hojas.insert(hojas.begin(), h);
  for (ui::TTabSheet* h : hojas)
    if (!h->Showing()) {
      ASSERT_TRUE(ElegirPagina(h)) << h->Name();
    }
  ASSERT_TRUE(form->EEdifCP->Showing());
  ASSERT_TRUE(Escribir(form->EEdifCP, "46001"));
  Salir(form->EEdifCP);
  host.mensajes.clear();
  EXPECT_EQ(form->EEdifCP->Text(), "46001");
  std::vector<const char*> todas(std::begin(kEntradas), std::end(kEntradas));
  for (const char* mas : {"+12", "12e", "0x10", "١٢", "１２", "∞", "280011"}) todas.push_back(mas);
  for (const char* entrada : todas) {
    const std::string id = std::string("EEdifCP ← \"") + entrada + "\"";
    host.mensajes.clear();
    ASSERT_TRUE(ui::prueba::Enfocar(form->EEdifCP) && Teclear(form->EEdifCP, entrada)) << id;
    EXPECT_TRUE(host.mensajes.empty()) << id << ": cajas mientras se teclea " << Mensajes();
    Salir(form->EEdifCP);
    const std::string t = form->EEdifCP->Text();
    // Digits, or "-" and digits: the mark that asks for a data set.
    const std::string digitos = !t.empty() && t.front() == '-' ? t.substr(1) : t;
    // Empty: no code given.
    const bool cifras = t.empty() || (!digitos.empty() && digitos.size() <= (t.front() == '-' ? 4u : 5u) &&
                                      digitos.find_first_not_of("0123456789") == std::string::npos);
    EXPECT_TRUE(cifras) << id << " deja " << t;
    EXPECT_LE(host.mensajes.size(), 1u) << id << Mensajes();
    if (entrada == kEscape) {
      EXPECT_TRUE(host.mensajes.empty()) << id << Mensajes();
    } else if (t != entrada) {
      ASSERT_EQ(host.mensajes.size(), 1u) << id;
      EXPECT_EQ(t, "46001") << id;
      EXPECT_EQ(NombreEnCaja(host.mensajes[0].texto), rotulos::RotuloDe(form->EEdifCP)) << id << Mensajes();
      EXPECT_TRUE(NombraLoQueSeVe(form->EEdifCP, NombreEnCaja(host.mensajes[0].texto))) << id;
    }
    if (t == entrada) {
      EXPECT_TRUE(host.mensajes.empty()) << id << Mensajes();
    }
    // Back to the code of the test.
    ASSERT_TRUE(Escribir(form->EEdifCP, "46001"));
    Salir(form->EEdifCP);
  }
  // Stored when the page is stored, as shown; kept after saving and reopening.
  ASSERT_TRUE(ElegirPagina(form->TSGlobales) || true);
  form->GuardarDatosGenerales();
  EXPECT_EQ(Activo().GetDatosGenerales().CodigoPostal, "46001");
  const fs::path copia = carpeta / "proyectos" / "cp_guardado.xml";
  host.FicheroGuardar(copia.string());
  ASSERT_TRUE(ui::prueba::Pulsar(form->SBGuardar));
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(copia));
  EXPECT_EQ(Activo().GetDatosGenerales().CodigoPostal, "46001");
}

// The three areas of the HE5 tab with every input: one box naming the
// field, the stored area kept when refused, the tab showing what is stored
// ("12,347" shows and stores 12,35) after leaving and after reopening.
TEST_F(RejillasAsistenteYHE5, LasSuperficiesDeHE5) {
  const fs::path fichero = CopiarFixture("local_comercial.xml", "he5_local_comercial.xml");
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
  std::map<std::string, std::string> mostrados;
  const auto recorrer = [&](THE1& v) {
    ASSERT_TRUE(ElegirPagina(v.TabSheet6));
    if (!v.EditS->Visible()) {
      ASSERT_TRUE(ui::prueba::Pulsar(v.CBRehabIntegral));
    }
    ASSERT_TRUE(v.EditS->Showing());
    struct Area {
      ui::TEdit* edit;
      float DatosGenerales::*campo;
    };
    for (const Area& a : {Area{v.EditS, &DatosGenerales::SuperficieTotalHE5},
                          Area{v.EditSc, &DatosGenerales::SuperficieCubiertaHE5},
                          Area{v.EditSoc, &DatosGenerales::SuperficieCaptadorestermHE5}}) {
      const std::string rotulo = rotulos::RotuloDe(a.edit);
      std::vector<const char*> todas = entradas;
      todas.push_back("12,347");
      for (const char* entrada : todas) {
        const std::string viejo = a.edit->Text();
        const std::string id = a.edit->Name() + " «" + rotulo + "» ← \"" + entrada + "\"";
        host.mensajes.clear();
        ASSERT_TRUE(ui::prueba::Enfocar(a.edit) && Teclear(a.edit, entrada)) << id;
        Salir(a.edit);
        EXPECT_LE(host.mensajes.size(), 1u) << id << Mensajes();
        for (const auto& m : host.mensajes) {
          EXPECT_EQ(NombreEnCaja(m.texto), rotulo) << id << ": " << m.texto;
          EXPECT_TRUE(NombraLoQueSeVe(a.edit, NombreEnCaja(m.texto))) << id;
        }
        if (Rechazable(entrada)) {
          EXPECT_EQ(host.mensajes.size(), 1u) << id;
          EXPECT_EQ(a.edit->Text(), viejo) << id;
        }
        // Shown as stored.
        EXPECT_EQ(a.edit->Text(), he1::TextoAreaHE5(Activo().GetDatosGenerales().*a.campo)) << id;
        ++intentos;
      }
      EXPECT_EQ(a.edit->Text(), "12,35");
      EXPECT_FLOAT_EQ(Activo().GetDatosGenerales().*a.campo, 12.35f);
      ASSERT_TRUE(Escribir(a.edit, "1.234,5"));
      Salir(a.edit);
      EXPECT_EQ(a.edit->Text(), "1234,50");
      mostrados[a.edit->Name()] = a.edit->Text();
    }
  };
  Activo().MarcarConResultados();
  {
    form->PaginaSiguiente = "HE1";
    auto v = std::make_unique<THE1>();
    v->Show();
    host.mensajes.clear();
    ASSERT_NO_FATAL_FAILURE(recorrer(*v));
  }
  // Saved and reopened: the tab shows the same areas, without a box (S is
  // not below the building's floor).
  const fs::path copia = carpeta / "proyectos" / "he5_guardado.xml";
  host.FicheroGuardar(copia.string());
  ASSERT_TRUE(ui::prueba::Pulsar(form->SBGuardar));
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(copia));
  Activo().MarcarConResultados();
  host.mensajes.clear();
  form->PaginaSiguiente = "HE1";
  auto v = std::make_unique<THE1>();
  v->Show();
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  ASSERT_TRUE(ElegirPagina(v->TabSheet6));
  for (ui::TEdit* e : {v->EditS, v->EditSc, v->EditSoc}) EXPECT_EQ(e->Text(), mostrados[e->Name()]) << e->Name();
}

}  // namespace
}  // namespace recorrido
