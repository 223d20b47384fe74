#pragma once
// The window side of the envelope pages' shared tools: the controls every
// row of the walls, roofs and floors pages is made of, and the store's view
// of the editor's controls (editor::Formulario over the controls found by
// name, with the typed-number memory of the editor).

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <optional>
#include <string>

#include "app/ui/building/envolvente.h"
#include "platform/ui/kit.h"

class TDefEdificio;

// The editor's controls as the pages' stores read them.
class FormularioEditor : public editor::Formulario {
 public:
  explicit FormularioEditor(TDefEdificio& editor) : editor_(editor) {}
  std::optional<float> Tecleado(const std::string& edit, const std::string& clave, int decimales) override;
  std::string Texto(const std::string& edit) const override;
  void Escribir(const std::string& edit, const std::string& texto) override;
  bool Marcada(const std::string& control) const override;
  int Indice(const std::string& control) const override;

 private:
  TDefEdificio& editor_;
};

namespace editor::controles {

// The curves of the seven days of the sun charts, from December to June:
// one colour each, none of them the green of the hour lines or the red of
// the obstacles.
inline constexpr std::array<ui::TColor, 7> kColoresDiasSol = {
    ui::clNavy, ui::clBlue, ui::clTeal, ui::clPurple, ui::clFuchsia, ui::RGB(230, 120, 0), ui::clMaroon};

// The construction button and the picture handler of an element.
using Manejador = void (TDefEdificio::*)(ui::TObject*);
struct ManejadoresFila {
  const char* clave;
  Manejador boton;
  Manejador imagen;
};
// The handlers of a key in a page's table (the first row's for another key).
const ManejadoresFila& ManejadoresDe(std::span<const ManejadoresFila> tabla, std::string_view clave);

// The controls of an element row: its U edit (stored by `guardarU` on
// entering and leaving, `anchoU` wide), its construction's name and button
// and its "Reh." box (`reh` on click); a click into the U edit or the name
// shows the row.
struct PosicionFila {
  int xu, yu, anchoU;
  int xn, yn, anchoNombre;
  int xc;
};
ui::TEdit* FilaDeElemento(TDefEdificio& ed, ui::TWinControl* padre, const FilaElemento& f, const ManejadoresFila& m,
                          const PosicionFila& p, Manejador guardarU, Manejador reh);

// A label (auto-sized unless a width is given).
ui::TLabel* Etiqueta(ui::TWinControl* padre, const std::string& texto, int x, int y, int ancho = 0);
// An edit of a typed number.
ui::TEdit* Numero(ui::TWinControl* padre, const std::string& nombre, int x, int y, int ancho = 50);
// A read-only edit: a construction's name (grey, "No definido"), or a
// limit or computed U (silver).
ui::TEdit* Nombre(ui::TWinControl* padre, const std::string& nombre, int x, int y, int ancho);
ui::TEdit* Calculado(ui::TWinControl* padre, const std::string& nombre, int x, int y, int ancho = 44);
// The construction button of a row ("Acceso a base de datos").
ui::TSpeedButton* BotonBaseDatos(ui::TWinControl* padre, const std::string& nombre, int x, int y);
// A "Reh." box.
ui::TCheckBox* CasillaReh(ui::TWinControl* padre, const std::string& nombre, int x, int y);
// A help button ("Ayuda").
ui::TBitBtn* BotonAyuda(ui::TWinControl* padre, const std::string& nombre, int x, int y,
                        const std::string& texto = "?", int ancho = 20);
// The group "Valores máximos (CTE-HE1)" of the walls, roofs and floors
// pages: its six help buttons, named in column order "2019", "Aconsejados",
// "2013", "anterior", "NBE CT79", "Tipologías", each with the shared
// handler of its column.
ui::TGroupBox* GrupoValoresMaximos(TDefEdificio& ed, ui::TWinControl* padre, const std::string& nombre,
                                   const std::array<const char*, 6>& botones, int x, int y);
// A drop-down list.
ui::TComboBox* Lista(ui::TWinControl* padre, const std::string& nombre, std::initializer_list<const char*> items,
                     int x, int y, int ancho);
// "Nivel estanquidad" with its five items.
ui::TRadioGroup* NivelEstanquidad(ui::TWinControl* padre, const std::string& nombre, int x, int y, int ancho,
                                  int alto);
// A group box of a type or group, and a page panel (white, no bevel).
ui::TGroupBox* Grupo(ui::TWinControl* padre, const std::string& nombre, const std::string& titulo, int x, int y,
                     int ancho, int alto);
ui::TPanel* Panel(ui::TWinControl* padre, const std::string& nombre, int x, int y, int ancho, int alto);
// The build-up picture and list of a page (hidden until a build-up is drawn)
// and its element picture.
ui::TImage* Imagen(ui::TWinControl* padre, const std::string& nombre, int x, int y, int ancho, int alto);
ui::TMemo* ListaCapas(ui::TWinControl* padre, const std::string& nombre, int x, int y, int ancho, int alto);

}  // namespace editor::controles
