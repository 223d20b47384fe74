#pragma once
// Fixture of the building editor's tests: a copy of the program folder
// (tables, weather years and pictures) made once per test program, a fresh
// main window for each test, the two fixture projects (a residential block
// and a tertiary shop) opened as the user opens them, and stub pages that
// record their fills and stores.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/tests/ventana_prueba.h"
#include "platform/rtl/rutas.h"
#include "platform/ui/prueba/arnes.h"

namespace editor::prueba {

namespace fs = std::filesystem;

inline const char* const kBloque = "bloque_viviendas.xml";
inline const char* const kLocal = "local_comercial.xml";

inline std::string RutaFixture(const std::string& nombre) {
  return std::string(PV_SOURCE_DIR) + "/app/ui/building/tests/fixtures/" + nombre;
}

// The program folder of the tests: made on first use, removed at exit.
inline const fs::path& CarpetaDePrueba() { return principal::prueba::CarpetaCompletaDelPrograma(); }

// What a stub page did: "R" fill or "G" store, of which sheet, for which building.
struct Llamada {
  std::string que;
  std::string hoja;
  std::string edificio;
  bool operator==(const Llamada&) const = default;
  friend void PrintTo(const Llamada& l, std::ostream* os) { *os << l.que << " " << l.hoja << " " << l.edificio; }
};

class PruebaEditor : public ui::prueba::PruebaVentanas {
 protected:
  void SetUp() override {
    if (CarpetaDePrueba().empty()) GTEST_SKIP() << "Faltan las tablas de datos en " << PV_BIN_DIR;
    rtl::FijarCarpetaPrograma(CarpetaDePrueba());
    CarpetaProgramaGlobal = CarpetaDePrueba().string();
    form = std::make_unique<TForm1>();
    RegistrarVentanaRuteada(VentanaRuteada::DefEdificio, [this]() -> std::unique_ptr<ui::TForm> {
      auto e = std::make_unique<TDefEdificio>(form.get());
      if (alCrearEditor) alCrearEditor(*e);
      return e;
    });
  }
  void TearDown() override {
    editor.reset();
    form.reset();
    InstalarPasosProyecto({});
    for (auto v : {VentanaRuteada::DefEdificio, VentanaRuteada::TEquipos, VentanaRuteada::ResultadosT,
                   VentanaRuteada::HE1})
      RegistrarVentanaRuteada(v, nullptr);
  }

  Edificio& Activo() { return *form->Gestor->activo; }
  Edificio& Edif(const char* nombre) { return *form->Gestor->GetEdificio(nombre); }

  // Opens a fixture project as the main window's open command does.
  void Abrir(const std::string& fixture) {
    host.FicheroAbrir(RutaFixture(fixture));
    form->ModoApertura = "Nuevo";
    // Results not saved yet are not saved: the fixture replaces them.
    if (form->ProyectoModificado()) host.Responder(rtl::Respuesta::No);
    ASSERT_TRUE(form->CargarProyecto()) << fixture << ": " << (host.mensajes.empty() ? "" : host.mensajes.back().texto);
    host.Limpiar();
  }

  // Duplicates the active building until the project has n buildings; the
  // base building stays active.
  void Edificios(int n) {
    while (form->Gestor->NumEdificios() < n) ASSERT_TRUE(form->DuplicarEdificio());
    form->ActualizandoListaEdificios = "Si";
    form->MostrarListaEdificios();
    form->RGEdificio->SetItemIndex(0);
    form->ActualizandoListaEdificios = "No";
    form->ActivarEdificioElegido();
    form->BotonesEdificios(n);
    host.Limpiar();
  }

  // An editor made as the router makes it for `pagina`, shown (not modally).
  TDefEdificio& Editor(const std::string& pagina = "Global") {
    form->PaginaSiguiente = pagina;
    editor = std::make_unique<TDefEdificio>(form.get());
    if (alCrearEditor) alCrearEditor(*editor);
    editor->Show();
    return *editor;
  }

  // A stub page on a sheet: its fill and store are recorded, and when it
  // has a field it shows and stores one number of the active building.
  ui::TEdit* PaginaDePrueba(TDefEdificio& ed, ui::TTabSheet* hoja,
                            std::function<float(const Edificio&)> leer = nullptr,
                            std::function<void(Edificio&, float)> escribir = nullptr, const char* clave = "Cualquiera",
                            int decimales = 2) {
    ui::TEdit* edit = nullptr;
    if (leer) edit = ui::Crear<ui::TEdit>(hoja, "EPrueba" + hoja->Name(), 40, 60, 100, 21);
    TDefEdificio* e = &ed;
    ed.RegistrarPagina(
        hoja, {[this, e, hoja, edit, leer, decimales] {
                 llamadas.push_back({"R", hoja->Name(), form->Gestor->NombreActivo()});
                 if (edit) e->MostrarNumero(edit, leer(*form->Gestor->activo), decimales);
               },
               [this, e, hoja, edit, leer, escribir, clave, decimales] {
                 llamadas.push_back({"G", hoja->Name(), form->Gestor->NombreActivo()});
                 if (!edit) return;
                 float v = leer(*form->Gestor->activo);
                 if (e->GuardarNumero(edit, v, clave, decimales, GuardaNumero::Validado))
                   escribir(*form->Gestor->activo, v);
               }});
    return edit;
  }

  std::unique_ptr<TForm1> form;
  std::unique_ptr<TDefEdificio> editor;
  std::function<void(TDefEdificio&)> alCrearEditor;
  std::vector<Llamada> llamadas;
};

}  // namespace editor::prueba
