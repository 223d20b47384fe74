#pragma once
// What the tests of the envelope pages (walls, roofs, floors) share: layers
// for a construction, a building prepared for the limit checks, an editor
// open on a page with the residential block, and a construction chooser
// that answers as a user would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/building/envolvente.h"
#include "app/ui/building/tests/editor_prueba.h"

namespace editor::prueba {

// A layer of a construction of `e`: a material `nombre` of that thickness.
inline void AnadirCapa(Edificio& e, composicion* c, const std::string& nombre, const std::string& codigo, float espesor) {
  e.AnadirMaterial(new material(nombre, espesor, 0.5f, 1000, 1000, codigo, espesor / 0.5f, 10, nombre, "Grupo", "SI",
                                "M"),
                   c);
}

inline composicion& Slot(Edificio& e, const char* clave) { return *e.GetComposicion(ElementoDeClave(clave)->slot); }

// A building in zone D3 with the objective and working mode given.
inline void Preparar(Edificio& e, const std::string& objetivo = "Certificacion", const std::string& modo = "Nuevo",
              const std::string& zona = "D3") {
  Localizacion l = e.GetLocalizacion();
  l.ZonaClimatica = zona;
  e.SetLocalizacion(l);
  DatosGenerales d = e.GetDatosGenerales();
  d.Tiposimulacion = objetivo;
  d.ModoTrabajo = modo;
  e.SetDatosGenerales(d);
}

// An editor open on an envelope page with the residential block, an
// existing building (the project reader leaves the working mode to the
// main window's general data).
class PruebaPaginaEnvolvente : public PruebaEditor {
 protected:
  void AbrirBloque() {
    Abrir(kBloque);
    DatosGenerales d = Activo().GetDatosGenerales();
    d.ModoTrabajo = "Existente";
    Activo().SetDatosGenerales(d);
  }
  // The editor opens on the walls page; another sheet of "Edificio" is
  // then chosen as a user would.
  TDefEdificio& Pagina(const char* hoja, int edificios = 1) {
    AbrirBloque();
    if (edificios > 1) Edificios(edificios);
    TDefEdificio& ed = Editor("Muros");
    if (std::string(hoja) != "TSMuros") {
      EXPECT_TRUE(ui::prueba::ElegirPagina(ed.Buscar<ui::TTabSheet>(hoja)));
    }
    host.Limpiar();
    return ed;
  }
  ui::TEdit* E(const char* nombre) { return editor->Buscar<ui::TEdit>(nombre); }
  void Cambiar(int item) {
    ASSERT_TRUE(ui::prueba::ElegirItem(editor->RGEdificio, item));
    host.Limpiar();
  }
};

// A chooser that answers as the user would: "Cancelar", "Aceptar" (a
// construction of two layers, U 1,25) or "Anular cerramiento".
enum class Respuesta { Cancelar, Aceptar, Anular };

template <typename Base>
class ConElegir : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    anterior_ = RegistrarElegirComposicion([this](TForm1& f) {
      abiertos.push_back({f.ElementoEditado, f.TipoCerramiento});
      return std::make_unique<ui::TForm>("FMuros");
    });
  }
  void TearDown() override {
    RegistrarElegirComposicion(anterior_);
    Base::TearDown();
  }
  // Answers the next chooser.
  void Responder(ui::prueba::AlMostrarModal& modal, Respuesta r) {
    modal.Luego("FMuros", [this, r](ui::TForm&) {
      EXPECT_NE(FMuros, nullptr);
      Edificio& e = this->Activo();
      const int slot = ElementoDeClave(this->form->ElementoEditado)->slot;
      if (r == Respuesta::Aceptar) {
        e.VaciarComposicion(slot);
        composicion* c = e.GetComposicion(slot);
        c->NombreComposicion = "Elegida";
        AnadirCapa(e, c, "Bloque", "BH", 0.2f);
        AnadirCapa(e, c, "Yeso", "YE", 0.015f);
        c->U = 1.25f;
      } else if (r == Respuesta::Anular) {
        e.VaciarComposicion(slot);
      }
    });
  }
  std::vector<std::pair<std::string, std::string>> abiertos;

 private:
  FabricaElegirComposicion anterior_;
};

}  // namespace editor::prueba
