#pragma once
// The walk the window checks share: the building editor with the wall
// library and composer behind it, every entry of the systems tree with the
// equipment database behind a curve button, and the buildings that show a
// system of each service. Each check looks at what the walk shows its own
// way (Revisar).

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/ui/building/ucrearmuro.h"
#include "app/ui/building/umuros.h"
#include "app/ui/results/resultados.h"
#include "app/ui/systems/dbequipos.h"
#include "app/ui/systems/tests/ventana_equipos.h"

namespace recorrido {

// The tab strip every window carries on itself (PageControl1) leads to the
// other windows: only the page the window was opened on is walked.
inline bool Navegacion(ui::TTabSheet* p) {
  ui::TPageControl* pc = p->PageControl();
  return pc->Name() == "PageControl1" && pc->Parent() == pc->Form() && pc->ActivePage() != p;
}

class RecorridoVentanas : public PruebaRecorrido {
 protected:
  // Looks at every page of the form as the check does.
  virtual void Revisar(ui::TForm& f, const std::string& ventana) = 0;
  // The systems window as it opens, before its tree is walked.
  virtual void AlAbrirEquipos(TTEquipos&) {}

  // Opens the window behind the main window's tab and runs `en` in it.
  void EnVentana(ui::TTabSheet* pestana, const std::string& nombre, const std::function<void(ui::TForm&)>& en) {
    ui::prueba::AlMostrarModal modal;
    modal.Luego(nombre, [&](ui::TForm& f) {
      en(f);
      auto* t = f.Buscar<ui::TTabSheet>("TSTituloAutor");
      ASSERT_NE(t, nullptr);
      ASSERT_TRUE(ui::prueba::ElegirPagina(t));
    });
    ASSERT_TRUE(ui::prueba::ElegirPagina(pestana)) << nombre;
    ASSERT_FALSE(modal.Mostrados().empty()) << nombre;
    EXPECT_EQ(modal.Mostrados().front(), nombre);
  }

  // The compliance window, reached through the results window (whose pages
  // are looked at too when asked).
  void Cumplimiento(const std::string& proyecto, bool conResultados = false) {
    ui::prueba::AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      if (conResultados) Revisar(r, "Resultados (" + proyecto + ")");
      ASSERT_TRUE(ui::prueba::ElegirPagina(r.TSHE1));
    });
    modal.Luego("HE1", [&](ui::TForm& f) {
      Revisar(f, "HE1 (" + proyecto + ")");
      ASSERT_TRUE(ui::prueba::ElegirPagina(f.Buscar<ui::TTabSheet>("TSTituloAutor")));
    });
    ASSERT_TRUE(ui::prueba::ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados().size(), 2u) << Mensajes();
  }

  // The building editor's pages, then the wall library and the composer
  // behind the first wall button the walls page shows.
  void Editor(const std::string& proyecto) {
    for (ui::TTabSheet* t : {form->TSGlobales, form->TSEdificio})
      EnVentana(t, "DefEdificio", [&](ui::TForm& f) {
        auto& ed = dynamic_cast<TDefEdificio&>(f);
        Revisar(ed, "Edificio (" + proyecto + ")");
        if (t != form->TSEdificio) return;
        if (ed.PageControl4->ActivePage() != ed.TSMuros) {
          ASSERT_TRUE(ui::prueba::ElegirPagina(ed.TSMuros)) << ed.PageControl4->ActivePage()->Name() << Mensajes();
        }
        ui::prueba::AlMostrarModal modal;
        modal.Luego("FMuros", [&](ui::TForm& v) {
          auto& m = static_cast<TFMuros&>(v);
          Revisar(m, "Biblioteca de muros");
          ASSERT_GT(m.CBSubtipo->Items->Count(), 1);
          ASSERT_TRUE(ui::prueba::ElegirItem(m.CBSubtipo, 1));
          ASSERT_TRUE(ui::prueba::Pulsar(m.BitBtnAnadirNuevoCerra)) << Mensajes();
        });
        modal.Luego("FCrearMuro", [&](ui::TForm& v) { Revisar(v, "Composición de muros"); });
        bool abierta = false;
        for (int i = 0; i < ed.ComponentCount() && !abierta; ++i) {
          auto* b = dynamic_cast<ui::TSpeedButton*>(ed.Components(i));
          if (b && b->Name().rfind("SBMuro", 0) == 0 && b->Enabled() && b->Widget()->isVisibleTo(ed.Widget()))
            abierta = ui::prueba::Pulsar(b);
        }
        ASSERT_TRUE(abierta);
      });
  }

  // Every entry of the systems tree, each with its pages; the equipment
  // database behind the first curve button shown (once per test).
  void Equipos(const std::string& proyecto) {
    EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      AlAbrirEquipos(v);
      for (int i = 0; i < v.LVSistemas->Items->Count(); ++i) {
        // A click may rebuild the tree: the node is taken again each time.
        const std::string texto = v.LVSistemas->Items->Item(i)->Text();
        EXPECT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i))) << texto;
        if (i >= v.LVSistemas->Items->Count()) break;
        Revisar(v, "Equipos (" + proyecto + ") " + texto);
        for (ui::TSpeedButton* b : {v.SBCurvasRefri, v.SBCurvasCaleRefri})
          if (!catalogo && b->Widget()->isVisibleTo(v.Widget())) {
            catalogo = true;
            ui::prueba::AlMostrarModal modal;
            modal.Luego("bdEquipos", [&](ui::TForm& w) { Revisar(w, "Base de datos de equipos"); });
            ASSERT_TRUE(ui::prueba::Pulsar(b));
          }
      }
    });
  }

  bool catalogo = false;  // the equipment database was opened
};

// A system of each service added to the active building, each named after
// its generator.
inline void SistemaDeCadaServicio(Edificio& e) {
  struct Caso {
    const char* servicio;
    const char* seleccion;
    const char* tipologia;
  };
  for (Caso c : {Caso{"ACS", "1 Caldera", "Centralizada/Bloque"}, Caso{"Calefaccion", "1 Caldera", "Individual/Vivienda"},
                 Caso{"Refrigeracion", "Equipo Split", "Individual/Vivienda"},
                 Caso{"ACS+Calefaccion", "1 Caldera", "Individual/Vivienda"},
                 Caso{"ACS+Calefaccion+Refrigeracion", "1 BC aire-agua + 1 Caldera", "Individual/Vivienda"}}) {
    Instalaciones i = equipos::prueba::InstalacionValida(c.seleccion, c.tipologia);
    i.TipoGenerador1 = i.TipoGenerador2 = "Convencional";
    auto* s = new SistemaResidencial(std::string("Sistema ") + c.seleccion, 100, 100, 100, c.servicio);
    s->AnadirInstalaciones(i);
    e.AnadirSistemaResidencial(s);
  }
}

// The tertiary arrangement that shows the most of the ventilation group: an
// all-air unit with enthalpy recovery and by-pass, free cooling by CO2 probe
// and humidification.
inline void UnidadTodoAire(Edificio& e) {
  DatosGenerales d = e.GetDatosGenerales();
  d.ManejoVentilacion = "UTA";
  d.Recuperador = "EntalpicoConBypass";
  d.UTAFreeCooling = "FreeCoolingEntalpico";
  d.UTAHumectacion = "HumectadorAgua";
  d.TipoCO2 = "SondaCO2 con freecooling";
  d.ControlVent = "Variador de frecuencia";
  e.SetDatosGenerales(d);
}

// The commonest laptop screen, 1366 x 768, less a task bar of 40 pixels.
inline constexpr ui::TRect kPortatil = {0, 0, 1366, 728};

// The walk's windows maximised on that laptop, looked at by each test its
// own way.
class RecorridoEnPortatil : public RecorridoVentanas {
 protected:
  void Revisar(ui::TForm&, const std::string&) override {}
  void SetUp() override {
    RecorridoVentanas::SetUp();
    portatil_.emplace(kPortatil);
    form->SetWindowState(ui::wsMaximized);
  }
  void TearDown() override {
    portatil_.reset();
    RecorridoVentanas::TearDown();
  }
  std::optional<ui::prueba::PantallaSimulada> portatil_;
};

}  // namespace recorrido
