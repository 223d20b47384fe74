// Every window and every page as a user sees them at 1280 x 900, at
// 1600 x 1000 and maximised on a 1366 x 768 laptop: no text cut by its
// control, no control covering another, no chart title under a button, no
// bar beyond its axis, every control within reach (inside the window or a
// scroll area that reaches it) and, on the laptop, each window's frame on
// the screen. The windows are walked with a residential block of three
// buildings and a tertiary building with a system of each service.

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/tests/disposicion/recorrido_ventanas.h"
#include "app/ui/results/resultados_horarios.h"
#include "app/ui/systems/dbequipos.h"
#include "app/ui/systems/tests/ventana_equipos.h"
#include "platform/ui/prueba/disposicion.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirPagina;
using ui::prueba::ExcepcionSolape;
using ui::prueba::Permite;
using ui::prueba::Pulsar;

// Controls the windows place over others on purpose. A new entry: the
// window (empty for all), the control on top, the one under it (names, kit
// classes such as "TChart", '*' for any run of letters), what is allowed
// and why.
constexpr std::array kExcepciones = {
    ExcepcionSolape{"", "*", "TChart", Permite::SinTitulos,
                    "the copy and preview buttons lie on their chart, clear of its titles"},
    ExcepcionSolape{"", "RGEdificio", "PageControl1", Permite::SinTapar,
                    "the building switch lies on the tab strip's row, right of the tabs, over no control of the page"},
    ExcepcionSolape{"", "ToolBarPrincipal", "PageControl1", Permite::SinTapar,
                    "the tool bar lies on the tab strip's row, right of the tabs"},
    ExcepcionSolape{"Resultados*", "BBAnalisisPuntual", "PageControl1", Permite::SinTapar,
                    "the study button lies on the improvement studies' tab row, clear of the tabs"},
    ExcepcionSolape{"Principal*", "EValor", "SGCatastro", Permite::Todo,
                    "the cadastral grid's floating editor lies on the cell it edits"},
    ExcepcionSolape{"Edificio*", "Image*", "Shape*", Permite::Todo,
                    "the plan and photo pictures lie inside their frame shapes"},
    ExcepcionSolape{"Resultados*", "LVVariables", "PageControl3", Permite::SinTapar,
                    "the variable tree lies on the hourly pages, left of their content and below their tabs"},
    ExcepcionSolape{"Edificio*", "*", "PVentanas", Permite::SinTapar,
                    "the picture, view choices and n50 choice of the windows page lie on its panel, over no control"},
    ExcepcionSolape{"Equipos*", "GBVentilacion", "Generador*", Permite::Todo,
                    "the ventilation group takes the place of the service panel shown and covers it whole"},
    ExcepcionSolape{"Equipos*", "GBVentilacion", "PBombas", Permite::Todo,
                    "the ventilation group covers the whole pump table of the service panel it covers"},
    ExcepcionSolape{"Edificio*", "LabelConsumoACS", "Label199", Permite::Todo,
                    "the hot-water demand figure lies in the gap of its caption"},
    ExcepcionSolape{"Edificio*", "Label203", "Label202", Permite::Todo,
                    "the individual hot-water demand figure lies in the gap of its caption"},
    ExcepcionSolape{"Edificio*", "*", "PResidencial", Permite::SinTapar,
                    "the design air changes and their help lie on the page over the box of the panel shown, "
                    "over no control"},
    ExcepcionSolape{"Edificio*", "*", "PanelTerciario", Permite::SinTapar,
                    "the design air changes and their help lie on the page over the box of the panel shown, "
                    "over no control"},
};

// The size the windows open with, and the screen the pictures are taken on.
constexpr std::pair<int, int> kTamanos[] = {{1280, 900}, {1600, 1000}};
constexpr int kAncho = 1600, kAlto = 1000;
// The commonest laptop screen, 1366 x 768, less a task bar of 40 pixels.
constexpr ui::TRect kPortatil = {0, 0, 1366, 728};

class DisposicionVentanas : public RecorridoVentanas {
 protected:
  // Walks every page of the form at the size it opens with, at the size of
  // the pictures and maximised on the laptop.
  void Revisar(ui::TForm& f, const std::string& ventana) override {
    EnCadaTamano(f, ventana, [&](const std::string& nombre) { informe.Revisar(f, nombre, kExcepciones, Navegacion); });
  }
  // Runs `revisar` with the form at each size and the window's name with
  // the size. On the laptop the window is also looked at un-maximised at
  // the size it opens with, where its frame and the page shown are checked.
  void EnCadaTamano(ui::TForm& f, const std::string& ventana, const std::function<void(const std::string&)>& revisar) {
    for (auto [ancho, alto] : kTamanos) {
      f.SetBounds(0, 0, ancho, alto);
      revisar(ventana + Tamano(f));
    }
    ui::prueba::PantallaSimulada portatil(kPortatil);
    const ui::TWindowState antes = f.WindowState();
    f.SetWindowState(ui::wsNormal);
    f.SetBounds(0, 0, 1280, 900);
    informe.Anadir(ui::prueba::RevisarDisposicion(f, ventana + " en portátil" + Tamano(f), "", kExcepciones));
    f.SetWindowState(ui::wsMaximized);
    revisar(ventana + " maximizada en portátil" + Tamano(f));
    f.SetWindowState(antes);
  }
  static std::string Tamano(const ui::TForm& f) {
    return " a " + std::to_string(f.Width()) + "x" + std::to_string(f.Height());
  }

  void AlAbrirEquipos(TTEquipos& v) override { v.SetBounds(0, 0, kAncho, kAlto); }

  // The results window, also narrower, and the print window behind it.
  void Resultados(const std::string& proyecto, bool impresion) {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      Revisar(r, "Resultados (" + proyecto + ")");
      r.SetBounds(0, 0, 960, 800);
      informe.Anadir(ui::prueba::RevisarDisposicion(r, "Resultados a 960 (" + proyecto + ")", "", kExcepciones));
      r.SetBounds(0, 0, kAncho, kAlto);
      if (impresion) {
        ASSERT_TRUE(Pulsar(r.SBImpresor));
      }
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    if (impresion) modal.Luego("Impresor", [&](ui::TForm& v) { Revisar(v, "Impresión (" + proyecto + ")"); });
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados().size(), impresion ? 2u : 1u) << Mensajes();
  }

  void Cumplimiento(const std::string& proyecto) {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      ASSERT_TRUE(ElegirPagina(r.TSHE1));
    });
    modal.Luego("HE1", [&](ui::TForm& f) {
      Revisar(f, "HE1 (" + proyecto + ")");
      ASSERT_TRUE(ElegirPagina(f.Buscar<ui::TTabSheet>("TSTituloAutor")));
    });
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados().size(), 2u) << Mensajes();
  }

  // The ventilation group alone, as the tree's ventilation entry shows it.
  void Ventilacion(const std::string& nombre) {
    EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_TRUE(ElegirVentilacion(v));
      EnCadaTamano(v, "Equipos (" + nombre + ")",
                   [&](const std::string& n) { informe.Revisar(v, n, kExcepciones, Navegacion); });
    });
  }
  static bool ElegirVentilacion(TTEquipos& v) {
    for (int i = 0; i < v.LVSistemas->Items->Count(); ++i)
      if (v.LVSistemas->Items->Item(i)->Text().rfind("Ventilaci", 0) == 0 ||
          v.LVSistemas->Items->Item(i)->Text().rfind("Sist.Ventilaci", 0) == 0)
        return ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i));
    return false;
  }

  // Clicks the systems tree's entries in turn until a curve button shows,
  // and opens the equipment database behind it with `en` as the user's
  // work there. False when no entry shows one.
  static bool AbrirBaseDeEquipos(TTEquipos& v, const std::function<void(TbdEquipos&)>& en) {
    for (int i = 0; i < v.LVSistemas->Items->Count(); ++i) {
      if (!ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i))) return false;
      for (ui::TSpeedButton* b : {v.SBCurvasRefri, v.SBCurvasCaleRefri}) {
        if (!b->Widget()->isVisibleTo(v.Widget())) continue;
        AlMostrarModal modal;
        modal.Luego("bdEquipos", [&](ui::TForm& w) { en(dynamic_cast<TbdEquipos&>(w)); });
        return ui::prueba::Alcanzar(b) && Pulsar(b) && modal.Mostrados() == std::vector<std::string>{"bdEquipos"};
      }
    }
    return false;
  }

  ui::prueba::InformeDisposicion informe;
};

TEST_F(DisposicionVentanas, NadaCortadoNiTapado) {
  // --- The residential block with three buildings -------------------------------------
  AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "disposicion_bloque.xml"));
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_EQ(form->Gestor->NumEdificios(), 3);
  Revisar(*form, "Principal (bloque)");
  Editor("bloque");
  Equipos("bloque");
  Cumplimiento("bloque");
  Resultados("bloque", true);

  // --- The tertiary building with a system of each service ----------------------------
  host.Responder(rtl::Respuesta::No);  // the block is not saved
  AbrirConBoton(CopiarFixture("local_comercial.xml", "disposicion_local.xml"));
  Revisar(*form, "Principal (local)");
  Editor("local");
  Cumplimiento("local");
  Resultados("local", false);  // its certifier data are missing: nothing to print
  // The systems window with a system of each service (the local's own
  // split system is the one certified above).
  SistemaDeCadaServicio(Activo());
  Equipos("local");
  EXPECT_TRUE(catalogo) << "no se abrió la base de datos de equipos";
  UnidadTodoAire(Activo());
  Ventilacion("local con UTA");

  std::string fallos;
  for (const ui::prueba::FalloDisposicion& f : informe.Fallos()) fallos += "\n  " + f.Texto();
  EXPECT_EQ(informe.Fallos().size(), 0u) << informe.Fallos().size() << " fallos:" << fallos;
}

// A window on the laptop: maximised, its frame on the work area.
void EnPortatil(const ui::TForm& f) {
  EXPECT_EQ(f.WindowState(), ui::wsMaximized) << f.Name();
  const ui::TRect m = f.MarcoEnPantalla();
  EXPECT_TRUE(m.Left >= kPortatil.Left && m.Top >= kPortatil.Top && m.Right <= kPortatil.Right &&
              m.Bottom <= kPortatil.Bottom)
      << f.Name() << ": " << m.Left << "," << m.Top << " a " << m.Right << "," << m.Bottom;
}

// On the laptop the user scrolls to each control and uses it: a day
// schedule of the tertiary building changed and accepted, and the equipment
// database's coefficients accepted and the window closed.
TEST_F(DisposicionVentanas, AlcanzableEnPortatil) {
  using ui::prueba::Alcanzar;
  ui::prueba::PantallaSimulada portatil(kPortatil);
  form->SetWindowState(ui::wsMaximized);
  AbrirConBoton(CopiarFixture("local_comercial.xml", "portatil_local.xml"));
  EnPortatil(*form);

  // The ventilation of a working day at 6 h, set by "Click en cada casilla".
  ASSERT_NE(Activo().GetDatosGenerales().Perfil(6, 0)[6], 75);
  EnVentana(form->TSGlobales, "DefEdificio", [&](ui::TForm& f) {
    auto& ed = dynamic_cast<TDefEdificio&>(f);
    EnPortatil(ed);
    if (ed.PageControl2->ActivePage() != ed.TabSheet3) {
      ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
    }
    if (ed.PageControl3->ActivePage() != ed.TabSheet5) {
      ASSERT_TRUE(ElegirPagina(ed.TabSheet5));
    }
    // The maxima are there to read, the changes to make.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{ed.GBValoresUsoMax, ed.EQEQhL, ed.GBCambioValores})
      EXPECT_TRUE(Alcanzar(c)) << c->Name();
    ASSERT_TRUE(Alcanzar(ed.RBClick));
    ASSERT_TRUE(Pulsar(ed.RBClick));
    ASSERT_TRUE(Alcanzar(ed.ENuevoValor));
    ASSERT_TRUE(ui::prueba::Escribir(ed.ENuevoValor, "75"));
    ASSERT_TRUE(Alcanzar(ed.SGUso1));
    ASSERT_TRUE(ui::prueba::ClicCelda(ed.SGUso1, 6, 2));
    ASSERT_TRUE(Alcanzar(ed.BitBtn63)) << "Aceptar modificaciones";
    ASSERT_TRUE(Pulsar(ed.BitBtn63));
  });
  EXPECT_EQ(Activo().GetDatosGenerales().Perfil(6, 0)[6], 75) << Mensajes();

  // The equipment database behind the first curve button shown.
  std::vector<Instalaciones> antes;
  for (int s = 0; s < Activo().NumSistemasResidenciales(); ++s)
    for (int i = 0; i < Activo().GetSistemaResidencial(s)->NumInstalaciones(); ++i)
      antes.push_back(*Activo().GetSistemaResidencial(s)->GetInstalaciones(i));
  bool abierta = false;
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    EnPortatil(v);
    abierta = AbrirBaseDeEquipos(v, [&](TbdEquipos& db) {
      EnPortatil(db);
      ui::TTabSheet* pagina = db.PageControl1->ActivePage();
      ASSERT_NE(pagina, nullptr);
      const auto [aceptar, cerrar] = pagina == db.TSEquiposAA   ? std::pair{db.BitBtn74, db.BitBtn21}
                                     : pagina == db.TSEquiposAW ? std::pair{db.BitBtn22, db.BitBtn27}
                                                                : std::pair{db.BitBtn28, db.BitBtn29};
      // The first coefficient shown that the user may type.
      ui::TEdit* coeficiente = nullptr;
      for (int k = 0; k < db.ComponentCount() && !coeficiente; ++k)
        if (auto* e = dynamic_cast<ui::TEdit*>(db.Components(k));
            e && !e->ReadOnly() && e->Widget()->isVisibleTo(db.Widget()) && pagina->ContainsControl(e))
          coeficiente = e;
      ASSERT_NE(coeficiente, nullptr);
      ASSERT_TRUE(Alcanzar(coeficiente)) << coeficiente->Name();
      ASSERT_TRUE(ui::prueba::Escribir(coeficiente, coeficiente->Text() == "0,5" ? "0,25" : "0,5"));
      ASSERT_TRUE(Alcanzar(aceptar)) << "Aceptar cambios";
      ASSERT_TRUE(Pulsar(aceptar));
      ASSERT_TRUE(Alcanzar(cerrar)) << "Cerrar";
      ASSERT_TRUE(Pulsar(cerrar));
      EXPECT_EQ(db.ModalResult(), ui::mrCancel);
    });
  });
  ASSERT_TRUE(abierta) << "no se abrió la base de datos de equipos";
  std::vector<Instalaciones> despues;
  for (int s = 0; s < Activo().NumSistemasResidenciales(); ++s)
    for (int i = 0; i < Activo().GetSistemaResidencial(s)->NumInstalaciones(); ++i)
      despues.push_back(*Activo().GetSistemaResidencial(s)->GetInstalaciones(i));
  ASSERT_EQ(despues.size(), antes.size());
  EXPECT_FALSE(despues == antes) << "el coeficiente aceptado no llegó a la instalación" << Mensajes();
}

// Pictures of the mended windows (build/capturas), taken at 1600 x 1000.
class CapturasDisposicion : public DisposicionVentanas {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run";
    DisposicionVentanas::SetUp();
  }
  // A page scrolled to its end, as with its scroll bar.
  static bool AlFinal(ui::TTabSheet* pagina) {
    auto* area = qobject_cast<QScrollArea*>(pagina->Widget());
    if (!area) return false;
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    return true;
  }
  void Foto(ui::TForm& f, const char* nombre) {
    f.SetBounds(0, 0, kAncho, kAlto);
    EXPECT_FALSE(ui::prueba::Capturar(f, nombre).empty()) << nombre;
  }
};

TEST_F(CapturasDisposicion, VentanasArregladas) {
  AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "capturas_bloque.xml"));
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(Pulsar(form->SBDuplicar));
  // The main window's cadastral references.
  if (form->PageControl1->ActivePage() != form->TSTituloAutor) {
    ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  }
  if (form->PageControl3->ActivePage() != form->TabSheet2) {
    ASSERT_TRUE(ElegirPagina(form->TabSheet2));
  }
  Foto(*form, "disposicion_principal_catastro");
  // The windows page with three buildings, at the size it opens with and at 1600 x 1000.
  EnVentana(form->TSEdificio, "DefEdificio", [&](ui::TForm& f) {
    auto& ed = dynamic_cast<TDefEdificio&>(f);
    if (ed.PageControl4->ActivePage() != ed.TSHuecos) {
      ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
    }
    EXPECT_FALSE(ui::prueba::Capturar(ed, "disposicion_huecos_tres_edificios_1280").empty());
    // The other pages under the building switch, at 1280 x 900.
    for (auto [pagina, nombre] : {std::pair{ed.TSLocalidad, "disposicion_entorno_1280"},
                                  std::pair{ed.TSPT, "disposicion_puentes_1280"}}) {
      ASSERT_TRUE(ElegirPagina(pagina));
      EXPECT_FALSE(ui::prueba::Capturar(ed, nombre).empty()) << nombre;
    }
    ASSERT_TRUE(ElegirPagina(ed.TSGlobales));
    for (auto [pagina, nombre] : {std::pair{ed.TabSheet1, "disposicion_global_1280"},
                                  std::pair{ed.TabSheet5, "disposicion_horarios_dia_1280"},
                                  std::pair{ed.TabSheet7, "disposicion_programa_anual_1280"}}) {
      if (pagina != ed.TabSheet1 && ed.PageControl2->ActivePage() != ed.TabSheet3) {
        ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
      }
      if (pagina->PageControl()->ActivePage() != pagina) { ASSERT_TRUE(ElegirPagina(pagina)); }
      EXPECT_FALSE(ui::prueba::Capturar(ed, nombre).empty()) << nombre;
    }
    ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
    ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
    Foto(ed, "disposicion_huecos_tres_edificios");
  });
  // The ventilation group, and a mixed generator's panel.
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_TRUE(ElegirVentilacion(v));
    Foto(v, "disposicion_ventilacion");
    for (int i = 0; i < v.LVSistemas->Items->Count(); ++i)
      if (v.LVSistemas->Items->Item(i)->Text().rfind("ACS+Calef", 0) == 0) {
        ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i)));
        break;
      }
    EXPECT_TRUE(v.GeneradorMixto->Showing());
    Foto(v, "disposicion_mixto");
  });
  // HE0 and HE1, then the hourly viewer's 3D chart.
  AlMostrarModal modal;
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    auto& r = dynamic_cast<TResultadosT&>(f);
    // The building switch of three buildings at the size the window opens
    // with, on the pages whose content lies under it, and the narrow window.
    r.SetBounds(0, 0, 1280, 900);
    ASSERT_TRUE(ElegirPagina(r.TabSheet2));
    EXPECT_FALSE(ui::prueba::Capturar(r, "disposicion_resultados_tres_edificios_1280").empty());
    ASSERT_TRUE(ElegirPagina(r.TabSheet5));
    EXPECT_FALSE(ui::prueba::Capturar(r, "disposicion_resultados_tendencias_1280").empty());
    ASSERT_TRUE(ElegirPagina(r.TabSheet3));
    r.SetBounds(0, 0, 960, 800);
    EXPECT_FALSE(ui::prueba::Capturar(r, "disposicion_resultados_960").empty());
    r.SetBounds(0, 0, kAncho, kAlto);
    ASSERT_TRUE(ElegirPagina(r.TabSheet9));
    if (r.PageControl3->ActivePage() != r.TSGrafica) {
      ASSERT_TRUE(ElegirPagina(r.TSGrafica));
    }
    Foto(r, "disposicion_horarios_3d");
    ASSERT_TRUE(ElegirPagina(r.TSHE1));
  });
  modal.Luego("HE1", [&](ui::TForm& f) {
    auto& h = dynamic_cast<THE1&>(f);
    h.SetBounds(0, 0, 1280, 900);
    EXPECT_FALSE(ui::prueba::Capturar(h, "disposicion_he0_1280").empty());
    Foto(h, "disposicion_he0");
    ASSERT_TRUE(ElegirPagina(h.TGeneral));
    if (h.PageControl5->ActivePage() != h.TMaximosG) {
      ASSERT_TRUE(ElegirPagina(h.TMaximosG));
    }
    Foto(h, "disposicion_he1_maximos");
    ASSERT_TRUE(ElegirPagina(h.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
}

// The windows mended for the laptop, maximised on it (and scrolled to the
// controls that were out of reach), and the hourly 2D chart maximised on a
// 1920 x 1080 screen.
TEST_F(CapturasDisposicion, PortatilYPantallaAncha) {
  using ui::prueba::Alcanzar;
  using ui::prueba::Capturar;
  std::optional<ui::prueba::PantallaSimulada> pantalla(std::in_place, kPortatil);
  form->SetWindowState(ui::wsMaximized);
  AbrirConBoton(CopiarFixture("local_comercial.xml", "capturas_portatil.xml"));
  EnVentana(form->TSGlobales, "DefEdificio", [&](ui::TForm& f) {
    auto& ed = dynamic_cast<TDefEdificio&>(f);
    if (ed.PageControl2->ActivePage() != ed.TabSheet3) {
      ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
    }
    if (ed.PageControl3->ActivePage() != ed.TabSheet5) {
      ASSERT_TRUE(ElegirPagina(ed.TabSheet5));
    }
    EXPECT_FALSE(Capturar(ed, "portatil_horario_terciario").empty());
    ASSERT_TRUE(Alcanzar(ed.BitBtn63));
    EXPECT_FALSE(Capturar(ed, "portatil_horario_terciario_abajo").empty());
  });
  EnVentana(form->TSEdificio, "DefEdificio", [&](ui::TForm& f) {
    auto& ed = dynamic_cast<TDefEdificio&>(f);
    for (auto [pagina, nombre] : {std::pair{ed.TSMuros, "portatil_muros"}, std::pair{ed.TSPT, "portatil_puentes"}}) {
      if (ed.PageControl4->ActivePage() != pagina) {
        ASSERT_TRUE(ElegirPagina(pagina));
      }
      EXPECT_FALSE(Capturar(ed, nombre).empty()) << nombre;
      // Scrolled to the end of the page.
      ASSERT_TRUE(AlFinal(pagina));
      EXPECT_FALSE(Capturar(ed, std::string(nombre) + "_abajo").empty()) << nombre;
    }
  });
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
    EXPECT_TRUE(AbrirBaseDeEquipos(dynamic_cast<TTEquipos&>(f), [&](TbdEquipos& db) {
      EXPECT_FALSE(Capturar(db, "portatil_base_equipos").empty());
      Alcanzar(db.PageControl1->ActivePage() == db.TSEquiposAW ? db.BitBtn27 : db.BitBtn21);
      EXPECT_FALSE(Capturar(db, "portatil_base_equipos_abajo").empty());
    }));
  });
  AlMostrarModal modal;
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    auto& r = dynamic_cast<TResultadosT&>(f);
    ASSERT_TRUE(ElegirPagina(r.TabSheet4));
    EXPECT_FALSE(Capturar(r, "portatil_detalle").empty());
    ASSERT_TRUE(AlFinal(r.TabSheet4));
    EXPECT_FALSE(Capturar(r, "portatil_detalle_abajo").empty());
    // The hourly 2D chart on a full-HD screen.
    pantalla.emplace(ui::TRect{0, 0, 1920, 1040});
    r.SetWindowState(ui::wsMaximized);
    ASSERT_TRUE(ElegirPagina(r.TabSheet9));
    if (r.PageControl3->ActivePage() != r.TSGrafica) {
      ASSERT_TRUE(ElegirPagina(r.TSGrafica));
    }
    ASSERT_TRUE(ui::prueba::ElegirItem(r.Horarios->RGTipoGraficaTemp, 0));
    EXPECT_FALSE(Capturar(r, "horarios_2d_1920").empty());
    ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
}

// The shop's split unit and the ventilation group of an all-air unit.
TEST_F(CapturasDisposicion, SistemasDelLocal) {
  AbrirConBoton(CopiarFixture("local_comercial.xml", "capturas_local.xml"));
  UnidadTodoAire(Activo());
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_TRUE(ElegirVentilacion(v));
    Foto(v, "disposicion_ventilacion_uta");
    bool split = false;
    for (int i = 0; i < v.LVSistemas->Items->Count() && !split; ++i)
      if (v.LVSistemas->Items->Item(i)->Text() == "Equipo Split")
        split = ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i));
    ASSERT_TRUE(split);
    Foto(v, "disposicion_split");
  });
}

}  // namespace
}  // namespace recorrido
