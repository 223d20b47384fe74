#pragma once
// Small helpers the systems window builds its controls with.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/kit.h"

namespace equipos::crear {

template <typename T>
T* Poner(ui::TWinControl* padre, std::string nombre, int l, int t, int w, int h, std::string_view texto = {}) {
  T* c = ui::Crear<T>(padre, std::move(nombre), l, t, w, h);
  if (!texto.empty()) c->SetText(texto);
  return c;
}

inline ui::TLabel* Etiqueta(ui::TWinControl* padre, std::string nombre, std::string_view texto, int l, int t) {
  auto* e = ui::Crear<ui::TLabel>(padre, std::move(nombre), l, t, 60, 14);
  e->SetCaption(texto);
  return e;
}

inline ui::TEdit* Edicion(ui::TWinControl* padre, std::string nombre, int l, int t, int w, std::string_view texto) {
  auto* e = ui::Crear<ui::TEdit>(padre, std::move(nombre), l, t, w, 21);
  e->SetText(texto);
  return e;
}

// A box with its items; `texto` is the design text of a box with an edit part.
inline ui::TComboBox* Caja(ui::TWinControl* padre, std::string nombre, int l, int t, int w,
                           const std::vector<std::string>& items, std::string_view texto = {},
                           ui::TComboBoxStyle estilo = ui::csDropDownList) {
  auto* c = ui::Crear<ui::TComboBox>(padre, std::move(nombre), l, t, w, 21);
  c->SetStyle(estilo);
  c->Items->Assign(items);
  if (!texto.empty()) c->SetText(texto);
  return c;
}

inline ui::TGroupBox* Grupo(ui::TWinControl* padre, std::string nombre, std::string_view texto, int l, int t, int w,
                            int h) {
  auto* g = ui::Crear<ui::TGroupBox>(padre, std::move(nombre), l, t, w, h);
  g->SetCaption(texto);
  return g;
}

inline ui::TPanel* Panel(ui::TWinControl* padre, std::string nombre, int l, int t, int w, int h,
                         ui::TColor color = ui::clWhite) {
  auto* p = ui::Crear<ui::TPanel>(padre, std::move(nombre), l, t, w, h);
  p->SetBevelOuter(ui::bvNone);
  p->SetColor(color);
  return p;
}

inline ui::TSpeedButton* BotonRapido(ui::TWinControl* padre, std::string nombre, int l, int t, std::string_view texto,
                                     std::string_view pista) {
  auto* b = ui::Crear<ui::TSpeedButton>(padre, std::move(nombre), l, t, 25, 25);
  b->SetCaption(texto);
  b->SetHint(pista);
  b->SetShowHint(true);
  return b;
}

inline ui::TImage* Imagen(ui::TWinControl* padre, std::string nombre, int l, int t, int w, int h) {
  auto* i = ui::Crear<ui::TImage>(padre, std::move(nombre), l, t, w, h);
  i->SetStretch(true);
  return i;
}

}  // namespace equipos::crear

namespace equipos::crear {

// Item lists and hints the service panels share.
extern const std::vector<std::string> kTiposCaldera;
extern const std::vector<std::string> kTiposBomba;
extern const std::vector<std::string> kCombustibles;
extern const std::vector<std::string> kBiomasas;
extern const std::vector<std::string> kCombustiblesEstacional;
extern const char* const kPistaCurvas;
extern const char* const kPistaCalorBC;
extern const char* const kPistaElectricaBC;
extern const char* const kPistaRendCaldera;

ui::TEdit* Pista(ui::TEdit* e, const char* pista);

// One labelled edit of a data group.
struct FilaDatos {
  const char* etiqueta;
  const char* texto;
  const char* edit;
  const char* defecto;
  const char* pista = nullptr;
};
// A group of labelled edits, one row each (label at 8, edit at 150), with a
// fuel box and a biomass box at its right when named.
ui::TGroupBox* GrupoDatos(ui::TWinControl* padre, const char* nombre, const char* titulo, int ancho,
                          std::initializer_list<FilaDatos> filas, const char* combustible = nullptr,
                          const char* biomasa = nullptr);

// The head of a generator group: type label, boiler-type and heat-pump-build
// boxes, brand box, model label and name edit (those three hidden) and the
// curves button. A null name leaves that control out.
struct CabeceraGenerador {
  ui::TGroupBox* grupo;
  ui::TComboBox* marca;
  ui::TLabel* modelo;
  ui::TEdit* nombre;
  ui::TSpeedButton* curvas;
};
struct NombresGenerador {
  const char* titulo;
  const char* grupo;
  const char* etiquetaTipo;
  const char* textoTipo;
  const char* caldera;  // boiler type
  const char* textoCaldera;
  const char* bomba;  // heat-pump build
  const char* marca;
  const char* modelo;
  const char* nombre;
  const char* curvas;
};
CabeceraGenerador Generador(ui::TWinControl* padre, const NombresGenerador& n, int l, int ancho);

// A caption whose run of three or more blanks holds the place of its edit
// ("Pérdida eficiencia/m            %"): the label keeps the words before
// the run, the edit follows them on the same line (at its own left when
// there is room) and the words after the run go into a unit label right of
// the edit, named after the caption's label with "Unidad", shown and hidden
// with it. Returns the unit label.
ui::TLabel* ConUnidad(ui::TLabel* etiqueta, ui::TEdit* edit);

// The read-only distance and efficiency-loss edits of a split unit's
// outdoor/indoor panel; the loss caption's unit stands right of its edit.
void DistanciaYPerdidaExtInt(ui::TWinControl* panel, std::string distancia, std::string etiquetaPerdida,
                             std::string perdida);

// The words of a caption before and after its first run of three or more
// blanks (the whole caption and "" without such a run).
std::pair<std::string, std::string> PartirEnHueco(std::string_view texto);

}  // namespace equipos::crear
