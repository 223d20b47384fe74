// Every window and every page as a user sees them at 1280 x 900, at
// 1600 x 1000 and maximised on a 1366 x 768 laptop: no text cut by its
// control, no control covering another, no chart title under a button, no
// bar beyond its axis, every control within reach (inside the window or a
// scroll area that reaches it) and, on the laptop, each window's frame on
// the screen. The windows are walked with a residential block of three
// buildings and a tertiary building with a system of each service.
//
// The scrolling of every window and page maximised on a laptop and on a
// desktop screen (DesplazamientoSigueLaPagina), the system tree's names,
// the captions after "Guardar" under a new name, and pictures of the
// windows mended (CapturasDisposicion, under xvfb-run).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/tests/disposicion/recorrido_ventanas.h"
#include "app/ui/main/rotulos.h"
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
    ExcepcionSolape{"Equipos*", "PCongruente", "LVSistemas", Permite::Todo,
                    "the mark that the systems do not match the ventilation lies on purpose on the lower right "
                    "corner of the system tree it warns about"},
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

// The tertiary building with the most improvements: the building switch
// of the editor beside the schedules' copy buttons and the pages' groups.
TEST_F(DisposicionVentanas, TerciarioConSeisEdificios) {
  AbrirConBoton(CopiarFixture("local_comercial.xml", "disposicion_local_seis.xml"));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_EQ(form->Gestor->NumEdificios(), 6);
  Editor("local con seis edificios");
  if (ui::prueba::PantallaX()) {
    EnVentana(form->TSGlobales, "DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      if (ed.PageControl2->ActivePage() != ed.TabSheet3) {
        ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
      }
      if (ed.TabSheet5->PageControl()->ActivePage() != ed.TabSheet5) {
        ASSERT_TRUE(ElegirPagina(ed.TabSheet5));
      }
      ed.SetBounds(0, 0, 1366, 728);
      EXPECT_FALSE(ui::prueba::Capturar(ed, "disposicion_horarios_seis_edificios_1366").empty());
      ed.SetBounds(0, 0, 1280, 900);
      EXPECT_FALSE(ui::prueba::Capturar(ed, "disposicion_horarios_seis_edificios_1280").empty());
    });
  }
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

// ---------------------------------------------------------------- scrolling

// A laptop (1366 x 768) and a desktop (1920 x 1080) screen, each less a task
// bar of 40 pixels.
constexpr ui::TRect kPantallas[] = {{0, 0, 1366, 728}, {0, 0, 1920, 1040}};

bool ConBarra(const QScrollBar* b) { return b->isVisible() && b->maximum() > b->minimum(); }

// The room the controls shown on `w` take, `w`'s origin at `o`: a control
// by its rectangle, a plain panel (no bevel, no caption) by the controls it
// shows, also where they pass its edges (they are cut there). Controls
// aligned to an edge follow the view.
void Ocupa(const ui::TWinControl& w, QPoint o, QSize& s) {
  for (int i = 0; i < w.ControlCount(); ++i) {
    const ui::TControl* c = w.Controls(i);
    if (!c->Visible() || !c->Widget()) continue;
    const QRect r = c->Widget()->geometry().translated(o);
    if (c->Align() != ui::alNone) {
      // It follows the view; what it holds must lie in it.
      if (const auto* h = dynamic_cast<const ui::TWinControl*>(c)) Ocupa(*h, r.topLeft(), s);
      continue;
    }
    const auto* panel = dynamic_cast<const ui::TPanel*>(c);
    bool porHijos = panel && panel->BevelOuter() == ui::bvNone && panel->Caption().empty();
    int mostrados = 0;
    for (int k = 0; porHijos && k < panel->ControlCount(); ++k) {
      const ui::TControl* h = panel->Controls(k);
      if (!h->Visible()) continue;
      ++mostrados;
      porHijos = h->Align() == ui::alNone;
    }
    if (porHijos && mostrados > 0) {
      // A plain panel laid over all of it hides the controls under it.
      const auto* tapa = dynamic_cast<const ui::TPanel*>(ui::HijoQueTapa(*panel));
      Ocupa(tapa && tapa->BevelOuter() == ui::bvNone && tapa->Caption().empty() ? *tapa : *panel, r.topLeft(), s);
    } else {
      s = s.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
    }
  }
}

void PageControlsMostrados(ui::TWinControl* w, QWidget* ventana, std::vector<ui::TPageControl*>& v) {
  for (int i = 0; i < w->ControlCount(); ++i) {
    auto* h = dynamic_cast<ui::TWinControl*>(w->Controls(i));
    if (!h || !h->Widget()->isVisibleTo(ventana)) continue;
    if (auto* pc = dynamic_cast<ui::TPageControl*>(h)) v.push_back(pc);
    PageControlsMostrados(h, ventana, v);
  }
}

// Whether a page control is shown on `w` or on a control it holds, short
// of another scrolling surface.
bool LlevaPaginas(const ui::TWinControl& w, QWidget* ventana) {
  for (int i = 0; i < w.ControlCount(); ++i) {
    const auto* h = dynamic_cast<const ui::TWinControl*>(w.Controls(i));
    if (!h || !h->Widget()->isVisibleTo(ventana) || qobject_cast<QScrollArea*>(h->Widget())) continue;
    if (dynamic_cast<const ui::TPageControl*>(h) || LlevaPaginas(*h, ventana)) return true;
  }
  return false;
}

// Whether the bar draws its thumb where its value puts it, darker than the
// groove round it (a thumb paler than its groove reads as the groove, and
// the user drags the wrong way).
bool CursorVisible(QScrollBar* b) {
  QStyleOptionSlider o;
  o.initFrom(b);
  o.subControls = QStyle::SC_All;
  o.orientation = b->orientation();
  if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
  o.minimum = b->minimum();
  o.maximum = b->maximum();
  o.sliderPosition = b->sliderPosition();
  o.sliderValue = b->value();
  o.singleStep = b->singleStep();
  o.pageStep = b->pageStep();
  o.upsideDown = b->invertedAppearance();
  const QRect surco = b->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, b);
  const QRect cursor = b->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, b);
  const QImage img = b->grab().toImage();
  double dentro = 0, fuera = 0;
  int nDentro = 0, nFuera = 0;
  for (int y = surco.top(); y <= surco.bottom(); ++y)
    for (int x = surco.left() + 3; x <= surco.right() - 3; ++x) {
      const double l = qGray(img.pixel(x, y));
      if (cursor.adjusted(3, 3, -3, -3).contains(x, y)) {
        dentro += l;
        ++nDentro;
      } else if (!cursor.adjusted(-1, -1, 1, 1).contains(x, y)) {
        fuera += l;
        ++nFuera;
      }
    }
  return nDentro > 0 && nFuera > 0 && dentro / nDentro + 20 < fuera / nFuera;
}

// A notch of the mouse wheel over the surface (negative: towards the user,
// down the page).
void Rueda(QScrollArea* a, int muescas) {
  const QPointF p(a->viewport()->width() / 2.0, a->viewport()->height() / 2.0);
  QWheelEvent e(p, a->viewport()->mapToGlobal(p), QPoint(), QPoint(0, 120 * muescas), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(a->viewport(), &e);
  QCoreApplication::sendPostedEvents();
}

// The thumb dragged to `valor`.
void Arrastrar(QScrollBar* b, int valor) {
  b->setSliderDown(true);
  b->setSliderPosition(valor);
  b->setSliderDown(false);
  QCoreApplication::sendPostedEvents();
}

// A click on an arrow of the bar.
void Flecha(QScrollBar* b, bool abajo) {
  b->triggerAction(abajo ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
  QCoreApplication::sendPostedEvents();
}

class DesplazamientoSigueLaPagina : public RecorridoVentanas {
 protected:
  // Every page of the form maximised on each screen.
  void Revisar(ui::TForm& f, const std::string& ventana) override {
    const ui::TWindowState antes = f.WindowState();
    for (const ui::TRect& p : kPantallas) {
      ui::prueba::PantallaSimulada pantalla(p);
      f.SetWindowState(ui::wsMaximized);
      const std::string nombre = ventana + " en " + std::to_string(p.Width()) + "x" + std::to_string(p.Height() + 40);
      ui::prueba::RecorrerPaginas(f, Navegacion, [&](const std::string& pagina) { RevisarPagina(f, nombre, pagina); });
      ++ventanas;
    }
    f.SetWindowState(antes);
  }
  void AlAbrirEquipos(TTEquipos&) override {}

  void Fallo(const std::string& ventana, const std::string& pagina, const std::string& que) {
    const std::string f = ventana + " / " + (pagina.empty() ? "-" : pagina) + ": " + que;
    if (std::find(fallos.begin(), fallos.end(), f) == fallos.end()) fallos.push_back(f);
  }

  static std::string Nombre(QScrollArea* a) {
    const ui::TControl* c = ui::TControl::DeWidget(a);
    return c ? c->Name() : std::string("?");
  }

  // The position the surface shows is the one its bars give.
  bool Sigue(QScrollArea* a) const {
    return a->widget()->pos() == QPoint(-a->horizontalScrollBar()->value(), -a->verticalScrollBar()->value());
  }

  void RevisarPagina(ui::TForm& f, const std::string& ventana, const std::string& pagina) {
    QCoreApplication::sendPostedEvents();
    QWidget* w = f.Widget();
    std::vector<QScrollArea*> areas;
    for (QScrollArea* a : w->findChildren<QScrollArea*>())
      if (a->isVisibleTo(w) && ui::TControl::DeWidget(a)) areas.push_back(a);
    ++paginas;

    std::vector<QScrollArea*> conBarra;
    for (QScrollArea* a : areas) {
      QScrollBar* v = a->verticalScrollBar();
      QScrollBar* h = a->horizontalScrollBar();
      const bool barraV = ConBarra(v), barraH = ConBarra(h);
      if (barraV || barraH) conBarra.push_back(a);
      if (!Sigue(a)) Fallo(ventana, pagina, Nombre(a) + ": la barra no muestra dónde está la página");
      const auto* duena = dynamic_cast<const ui::TWinControl*>(ui::TControl::DeWidget(a));
      // A window never moves the page controls it holds: their pages scroll.
      if (dynamic_cast<const ui::TForm*>(duena) && LlevaPaginas(*duena, w) &&
          (v->maximum() > v->minimum() || h->maximum() > h->minimum() ||
           v->isVisibleTo(w) || h->isVisibleTo(w) || a->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
           a->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff))
        Fallo(ventana, pagina, Nombre(a) + " se desplaza con las pestañas que lleva");
      // A page just shown stands at its top, and so does its thumb.
      if (a->widget()->y() == 0 && v->value() != v->minimum())
        Fallo(ventana, pagina, Nombre(a) + ": página arriba y barra abajo");
      for (QScrollBar* b : {v, h})
        if (ConBarra(b) && !CursorVisible(b)) Fallo(ventana, pagina, Nombre(a) + ": no se ve dónde está el cursor de la barra");
      // A bar only where something shown lies beyond the view.
      QSize ocupa;
      Ocupa(*duena, QPoint(0, 0), ocupa);
      const QSize vista = a->viewport()->size();
      if (barraV && ocupa.height() <= vista.height())
        Fallo(ventana, pagina, Nombre(a) + ": barra vertical y el contenido cabe (" + std::to_string(ocupa.height()) +
                                   " de " + std::to_string(vista.height()) + " px)");
      if (barraH && ocupa.width() <= vista.width())
        Fallo(ventana, pagina, Nombre(a) + ": barra horizontal y el contenido cabe (" + std::to_string(ocupa.width()) +
                                   " de " + std::to_string(vista.width()) + " px)");
      // And where something passes the view, a bar reaches it.
      const bool fija = a->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
      if (!fija && !barraV && ocupa.height() > vista.height())
        Fallo(ventana, pagina, Nombre(a) + ": contenido cortado abajo sin barra (" + std::to_string(ocupa.height()) +
                                   " de " + std::to_string(vista.height()) + " px)");
      if (!fija && !barraH && ocupa.width() > vista.width())
        Fallo(ventana, pagina, Nombre(a) + ": contenido cortado a la derecha sin barra (" +
                                   std::to_string(ocupa.width()) + " de " + std::to_string(vista.width()) + " px)");
    }
    // One surface scrolls a page: never one inside another.
    for (QScrollArea* a : conBarra)
      for (QScrollArea* b : conBarra)
        if (a != b && a->isAncestorOf(b))
          Fallo(ventana, pagina, Nombre(b) + " se desplaza dentro de " + Nombre(a));

    // A window of the tab strip fills its client area with its page
    // control: no strip left empty at its edges.
    if (auto* pc = f.Buscar<ui::TPageControl>("PageControl1");
        f.Buscar<ui::TToolBar>("ToolBarPrincipal") && pc && pc->Parent() == &f && pc->Visible()) {
      const int derecha = f.Width() - (pc->Left() + pc->Width()), abajo = f.Height() - (pc->Top() + pc->Height());
      if (derecha > 4 || abajo > 4)
        Fallo(ventana, pagina, "franja vacía de " + std::to_string(derecha) + " px a la derecha y " +
                                   std::to_string(abajo) + " px abajo");
    }

    // Down to the end by the wheel, up by the thumb, down by the arrows and
    // up again by the wheel: each moves page and thumb together, the wheel
    // and the arrows the way they point.
    for (QScrollArea* a : conBarra) {
      QScrollBar* v = a->verticalScrollBar();
      if (!ConBarra(v)) continue;
      const std::string n = Nombre(a);
      auto paso = [&](const char* como, int antes, bool abajo) {
        if (!Sigue(a)) Fallo(ventana, pagina, n + ": " + como + " mueve la página y no la barra");
        if (abajo ? v->value() <= antes : v->value() >= antes)
          Fallo(ventana, pagina, n + ": " + como + (abajo ? " no baja" : " no sube"));
      };
      for (int k = 0; k < 200 && v->value() < v->maximum(); ++k) {
        const int antes = v->value();
        Rueda(a, -1);
        paso("la rueda", antes, true);
        if (v->value() == antes) break;
      }
      if (v->value() != v->maximum()) Fallo(ventana, pagina, n + ": la rueda no llega al final");
      if (!CursorVisible(v)) Fallo(ventana, pagina, n + ": al final no se ve dónde está el cursor de la barra");
      Arrastrar(v, v->minimum());
      if (!Sigue(a) || v->value() != v->minimum() || a->widget()->y() != 0)
        Fallo(ventana, pagina, n + ": arrastrar la barra arriba no sube la página");
      for (int k = 0; k < 10 && v->value() < v->maximum(); ++k) {
        const int antes = v->value();
        Flecha(v, true);
        paso("la flecha", antes, true);
        if (v->value() == antes) break;
      }
      for (int k = 0; k < 200 && v->value() > v->minimum(); ++k) {
        const int antes = v->value();
        Rueda(a, 1);
        paso("la rueda", antes, false);
        if (v->value() == antes) break;
      }
      if (v->value() != v->minimum()) Fallo(ventana, pagina, n + ": la rueda no vuelve arriba");
    }
    // The tab rows of the page are in view.
    std::vector<ui::TPageControl*> pcs;
    PageControlsMostrados(&f, w, pcs);
    for (ui::TPageControl* pc : pcs)
      if (!ui::prueba::EnVista(pc->Barra(), w)) Fallo(ventana, pagina, pc->Name() + ": sus pestañas quedan fuera de la vista");
  }

  std::vector<std::string> fallos;
  int ventanas = 0, paginas = 0;
};

TEST_F(DesplazamientoSigueLaPagina, EnPortatilYEnPantallaAncha) {
  AbrirConBoton(CopiarFixture("local_comercial.xml", "desplazamiento_local.xml"));
  Revisar(*form, "Principal");
  Editor("local");
  Cumplimiento("local", true);
  SistemaDeCadaServicio(Activo());
  UnidadTodoAire(Activo());
  Equipos("local");
  EXPECT_TRUE(catalogo) << "no se abrió la base de datos de equipos";
  // Enough looked at for the walk to mean something: the windows on both
  // screens, and their pages.
  EXPECT_GE(ventanas, 2 * 7);
  EXPECT_GE(paginas, 100);
  std::cout << ventanas << " ventanas, " << paginas << " páginas\n";
  std::string texto;
  for (const std::string& f : fallos) texto += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " fallos:" << texto;
}

// ---------------------------------------------------------------- the schedule page on a laptop

// A notch of the wheel over a control, where the pointer is (negative:
// towards the user, down the page).
void RuedaSobre(QWidget* w, int muescas) {
  const QPointF p(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, 120 * muescas), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(w, &e);
  QCoreApplication::sendPostedEvents();
}

// Maximised on a 1366 x 768 laptop, the page a tertiary certifier edits
// most: "Coef. operacionales y funcionales" of the shop.
class HorariosEnPortatil : public RecorridoEnPortatil {};

// Each day type's tab row and the row of "Aceptar modificaciones" are in
// view together, without scrolling, whichever day type is shown; the grids
// take the height left and scroll under the tabs.
TEST_F(HorariosEnPortatil, PestanasYAceptarALaVista) {
  AbrirConBoton(CopiarFixture("local_comercial.xml", "horarios_portatil.xml"));
  EnVentana(form->TSGlobales, "DefEdificio", [&](ui::TForm& f) {
    auto& ed = dynamic_cast<TDefEdificio&>(f);
    EnPortatil(ed);
    if (ed.PageControl2->ActivePage() != ed.TabSheet3) {
      ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
    }
    QWidget* w = ed.Widget();
    for (ui::TTabSheet* dia : {ed.TabSheet5, ed.TabSheet6, ed.TabSheet8, ed.TabSheet7, ed.TabSheet5}) {
      if (ed.PageControl3->ActivePage() != dia) {
        ASSERT_TRUE(ElegirPagina(dia)) << dia->Caption();
      }
      QCoreApplication::sendPostedEvents();
      EXPECT_TRUE(ui::prueba::EnVista(ed.PageControl3->Barra(), w)) << dia->Caption();
      for (ui::TControl* c : std::initializer_list<ui::TControl*>{ed.BitBtn63, ed.GBCambioValores, ed.GBValoresUsoMax})
        EXPECT_TRUE(ui::prueba::EnVista(c->Widget(), w)) << dia->Caption() << ": " << c->Name();
      // The page that holds them does not scroll: only the day type's page does.
      auto* area = qobject_cast<QScrollArea*>(ed.TabSheet3->Widget());
      ASSERT_NE(area, nullptr);
      EXPECT_FALSE(ConBarra(area->verticalScrollBar())) << dia->Caption();
    }
    // "Especial 0" shows whole at the top of its day type.
    ASSERT_TRUE(ElegirPagina(ed.TabSheet6));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(ui::prueba::EnVista(ed.PanelEspecial0->Widget(), w));

    // A change typed in a cell, accepted, then the next day type: no scroll
    // back between them.
    ASSERT_TRUE(ElegirPagina(ed.TabSheet5));
    ASSERT_TRUE(Pulsar(ed.RBClick));
    ASSERT_TRUE(ui::prueba::Escribir(ed.ENuevoValor, "75"));
    ASSERT_TRUE(ui::prueba::Alcanzar(ed.SGUso1));
    ASSERT_TRUE(ui::prueba::ClicCelda(ed.SGUso1, 6, 2));
    EXPECT_TRUE(ui::prueba::EnVista(ed.BitBtn63->Widget(), w));
    ASSERT_TRUE(Pulsar(ed.BitBtn63));
    EXPECT_TRUE(ui::prueba::EnVista(ed.PageControl3->Barra(), w));
    ASSERT_TRUE(ElegirPagina(ed.TabSheet6));
  });
  EXPECT_EQ(Activo().GetDatosGenerales().Perfil(6, 0)[6], 75) << Mensajes();
}

// The wheel over a schedule grid, which has no rows of its own to scroll,
// scrolls the day type's page; the month grid of the annual programme too.
TEST_F(HorariosEnPortatil, LaRuedaSobreUnaRejillaDesplazaLaPagina) {
  AbrirConBoton(CopiarFixture("local_comercial.xml", "rueda_portatil.xml"));
  EnVentana(form->TSGlobales, "DefEdificio", [&](ui::TForm& f) {
    auto& ed = dynamic_cast<TDefEdificio&>(f);
    if (ed.PageControl2->ActivePage() != ed.TabSheet3) {
      ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
    }
    for (ui::TTabSheet* dia : {ed.TabSheet5, ed.TabSheet6, ed.TabSheet8}) {
      if (ed.PageControl3->ActivePage() != dia) {
        ASSERT_TRUE(ElegirPagina(dia)) << dia->Caption();
      }
      QCoreApplication::sendPostedEvents();
      auto* area = qobject_cast<QScrollArea*>(dia->Widget());
      ASSERT_NE(area, nullptr);
      QScrollBar* v = area->verticalScrollBar();
      // On the laptop the three grids of a day type pass the height left.
      ASSERT_TRUE(ConBarra(v)) << dia->Caption();
      ASSERT_EQ(v->value(), v->minimum());
      // The first grid of the page, under the pointer.
      ui::TStringGrid* rejilla = nullptr;
      for (ui::TStringGrid* g : ed.SGUso)
        if (g->Parent() == dia && (!rejilla || g->Top() < rejilla->Top())) rejilla = g;
      ASSERT_NE(rejilla, nullptr);
      const int fila = rejilla->TopRow();
      RuedaSobre(rejilla->Widget(), -1);
      EXPECT_GT(v->value(), v->minimum()) << dia->Caption() << ": la rueda sobre la rejilla no baja la página";
      EXPECT_EQ(rejilla->TopRow(), fila);
      EXPECT_TRUE(area->widget()->pos() == QPoint(0, -v->value())) << dia->Caption();
      RuedaSobre(rejilla->Widget(), 1);
      EXPECT_EQ(v->value(), v->minimum()) << dia->Caption() << ": la rueda sobre la rejilla no sube la página";
    }
  });
}

// With "Sensible sin by-pass" in the all-air unit, the system tree shows
// its root and every node without a bar of its own.
TEST_F(HorariosEnPortatil, ElArbolDeSistemasMuestraSuRaiz) {
  AbrirConBoton(CopiarFixture("local_comercial.xml", "arbol_portatil.xml"));
  SistemaDeCadaServicio(Activo());
  UnidadTodoAire(Activo());
  DatosGenerales d = Activo().GetDatosGenerales();
  d.Recuperador = "SensibleSinBypass";
  Activo().SetDatosGenerales(d);
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    EnPortatil(v);
    for (int i = 0; i < v.LVSistemas->Items->Count(); ++i) {
      ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i)));
      if (i >= v.LVSistemas->Items->Count()) break;
      QCoreApplication::sendPostedEvents();
      QTreeWidget* t = v.LVSistemas->Arbol();
      const std::string nodo = v.LVSistemas->Items->Item(i)->Text();
      EXPECT_FALSE(ConBarra(t->verticalScrollBar())) << nodo;
      EXPECT_EQ(t->visualItemRect(t->topLevelItem(0)).top(), 0) << nodo << ": la raíz no se ve";
      EXPECT_GE(v.LVSistemas->Height(), v.LVSistemas->AltoContenido()) << nodo;
      // What lies under the tree in its column stays clear of it.
      EXPECT_GE(v.RGTipoServicio->Top(), v.LVSistemas->Top() + v.LVSistemas->Height()) << nodo;
    }
    ASSERT_GE(v.LVSistemas->Items->Count(), 15);
  });
}

// Whether an edit shows its whole text: the text's width within the room
// the style leaves inside the frame, less the edit's own margins of 2 px.
bool TextoEntero(const QLineEdit* l) {
  QStyleOptionFrame o;
  o.initFrom(l);
  o.rect = l->rect();
  o.lineWidth = l->hasFrame() ? l->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, l) : 0;
  o.midLineWidth = 0;
  o.state |= QStyle::State_Sunken;
  o.features = QStyleOptionFrame::None;
  const QRect r = l->style()->subElementRect(QStyle::SE_LineEditContents, &o, l);
  const QMargins m = l->textMargins();
  return l->fontMetrics().horizontalAdvance(l->text()) <= r.width() - m.left() - m.right() - 2 * 2;
}

// Every edit of the equipment database shows its whole number ("0,0000323028",
// never ",0000323028"), behind every curve button of the systems tree: the
// split unit's, the air-to-water heat pump's and the boilers'.
TEST_F(DisposicionVentanas, LaBaseDeEquiposMuestraLosNumerosEnteros) {
  ui::prueba::PantallaSimulada portatil(kPortatil);
  form->SetWindowState(ui::wsMaximized);
  AbrirConBoton(CopiarFixture("local_comercial.xml", "numeros_base_equipos.xml"));
  SistemaDeCadaServicio(Activo());
  std::set<std::string> paginas;
  int revisadas = 0, pequenas = 0;
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    for (int i = 0; i < v.LVSistemas->Items->Count(); ++i) {
      ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i)));
      if (i >= v.LVSistemas->Items->Count()) break;
      const std::string nodo = v.LVSistemas->Items->Item(i)->Text();
      // The curve buttons of the panel shown.
      std::vector<ui::TSpeedButton*> curvas;
      for (int k = 0; k < v.ComponentCount(); ++k)
        if (auto* b = dynamic_cast<ui::TSpeedButton*>(v.Components(k)); b && b->Name().rfind("SBCurvas", 0) == 0)
          curvas.push_back(b);
      for (ui::TSpeedButton* b : curvas) {
        if (!b->Widget()->isVisibleTo(v.Widget()) || !b->Enabled()) continue;
        AlMostrarModal modal;
        modal.Luego("bdEquipos", [&](ui::TForm& w) {
          auto& db = dynamic_cast<TbdEquipos&>(w);
          paginas.insert(db.PageControl1->ActivePage()->Name());
          for (int k = 0; k < db.ComponentCount(); ++k) {
            auto* e = dynamic_cast<ui::TEdit*>(db.Components(k));
            if (!e) continue;
            auto* l = qobject_cast<QLineEdit*>(e->Widget());
            ASSERT_NE(l, nullptr);
            ++revisadas;
            pequenas += e->Text().rfind("0,000", 0) == 0 || e->Text().rfind("-0,000", 0) == 0;
            EXPECT_TRUE(TextoEntero(l)) << nodo << ": " << e->Name() << " «" << e->Text() << "» en " << l->width()
                                        << " px";
          }
          ui::TTabSheet* pagina = db.PageControl1->ActivePage();
          ui::TBitBtn* cerrar = pagina == db.TSEquiposAA   ? db.BitBtn21
                                : pagina == db.TSEquiposAW ? db.BitBtn27
                                                           : db.BitBtn29;
          ASSERT_TRUE(ui::prueba::Alcanzar(cerrar));
          ASSERT_TRUE(Pulsar(cerrar));
        });
        ASSERT_TRUE(ui::prueba::Alcanzar(b));
        ASSERT_TRUE(Pulsar(b));
        EXPECT_EQ(modal.Mostrados(), std::vector<std::string>{"bdEquipos"}) << nodo;
        break;
      }
    }
  });
  // The split unit and the air-to-water heat pump were looked at, with
  // coefficients of several zeros after the comma among them.
  EXPECT_TRUE(paginas.count("TSEquiposAA")) << paginas.size();
  EXPECT_TRUE(paginas.count("TSEquiposAW")) << paginas.size();
  EXPECT_GT(revisadas, 100);
  EXPECT_GT(pequenas, 0);
}

// The system tree shows every node's whole name, with a system of each
// service and an all-air unit's entries: a name longer than the tree is
// wide takes further lines, and nothing scrolls sideways.
TEST_F(DisposicionVentanas, ElArbolDeSistemasMuestraLosNombresEnteros) {
  AbrirConBoton(CopiarFixture("local_comercial.xml", "arbol_local.xml"));
  SistemaDeCadaServicio(Activo());
  UnidadTodoAire(Activo());
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_TRUE(ElegirVentilacion(v));
    ASSERT_GE(v.LVSistemas->Items->Count(), 15);
    QCoreApplication::sendPostedEvents();
    QTreeWidget* t = v.LVSistemas->Arbol();
    const QFontMetrics fm(t->font());
    // The margins the style leaves round an item's text.
    const int margen = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    int doblados = 0;
    for (QTreeWidgetItemIterator i(t); *i; ++i) {
      const QRect fila = t->visualItemRect(*i);
      const QString texto = (*i)->text(0);
      const QRect necesita = fm.boundingRect(QRect(0, 0, fila.width() - margen, 1000), Qt::TextWordWrap, texto);
      EXPECT_GE(fila.height(), necesita.height()) << texto.toStdString();
      EXPECT_LE(fila.right(), t->viewport()->width()) << texto.toStdString();
      doblados += necesita.height() > fm.height();
    }
    // The test means something: some names are longer than the tree is wide.
    EXPECT_GT(doblados, 0);
    EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0);
  });
}

// On the laptop, the all-air unit's group shown after the building's node
// and a split unit's panel: the systems panel grows with it and the page
// scrolls to its lower edge.
TEST_F(DisposicionVentanas, ElGrupoDeVentilacionSeAlcanzaEnPortatil) {
  ui::prueba::PantallaSimulada portatil(kPortatil);
  form->SetWindowState(ui::wsMaximized);
  AbrirConBoton(CopiarFixture("local_comercial.xml", "ventilacion_portatil.xml"));
  SistemaDeCadaServicio(Activo());
  UnidadTodoAire(Activo());
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(0)));
    bool split = false;
    for (int i = 0; i < v.LVSistemas->Items->Count() && !split; ++i)
      if (v.LVSistemas->Items->Item(i)->Text() == "Equipo Split")
        split = ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i));
    ASSERT_TRUE(split);
    ASSERT_TRUE(ElegirVentilacion(v));
    // The page scrolled to its end shows the group's lower edge.
    auto* area = qobject_cast<QScrollArea*>(v.TabSheet1->Widget());
    ASSERT_NE(area, nullptr);
    QCoreApplication::sendPostedEvents();
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const int borde = v.GBVentilacion->Widget()->mapTo(area->viewport(), QPoint(0, v.GBVentilacion->Height())).y();
    EXPECT_LE(borde, area->viewport()->height());
    EXPECT_GT(borde, 0);
  });
}

// ---------------------------------------------------------------- captions

class TituloTrasGuardar : public RecorridoVentanas {
 protected:
  void Revisar(ui::TForm&, const std::string&) override {}

  // "Guardar" in the window in front, under a new name: that window and the
  // main window show the name of the file written.
  void GuardarEn(ui::TForm& f, const std::string& nombre) {
    const fs::path nuevo = carpeta / "proyectos" / (nombre + ".xml");
    fs::remove(nuevo);
    EXPECT_EQ(f.Caption(), form->Caption()) << f.Name();
    host.FicheroGuardar((carpeta / "proyectos" / nombre).string());
    auto* guardar = f.Buscar<ui::TSpeedButton>("SBGuardar");
    ASSERT_NE(guardar, nullptr) << f.Name();
    ASSERT_TRUE(Pulsar(guardar)) << f.Name();
    EXPECT_TRUE(fs::is_regular_file(nuevo)) << f.Name() << Mensajes();
    EXPECT_EQ(form->Caption(), nuevo.string()) << f.Name();
    EXPECT_EQ(f.Caption(), nuevo.string()) << f.Name();
  }
};

TEST_F(TituloTrasGuardar, LaVentanaDelanteTomaElNombreNuevo) {
  AbrirConBoton(CopiarFixture("local_comercial.xml", "titulo_local.xml"));
  EnVentana(form->TSGlobales, "DefEdificio", [&](ui::TForm& f) { GuardarEn(f, "titulo_editor"); });
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) { GuardarEn(f, "titulo_instalaciones"); });
  AlMostrarModal modal;
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    GuardarEn(f, "titulo_resultados");
    ASSERT_TRUE(ElegirPagina(f.Buscar<ui::TTabSheet>("TSHE1")));
  });
  modal.Luego("HE1", [&](ui::TForm& f) {
    GuardarEn(f, "titulo_cumplimiento");
    ASSERT_TRUE(ElegirPagina(f.Buscar<ui::TTabSheet>("TSTituloAutor")));
  });
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"ResultadosT", "HE1"})) << Mensajes();
  EXPECT_EQ(form->Caption(), (carpeta / "proyectos" / "titulo_cumplimiento.xml").string());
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
    std::string nodos;
    for (int i = 0; i < v.LVSistemas->Items->Count(); ++i) {
      nodos += "\n  " + v.LVSistemas->Items->Item(i)->Text();
      if (v.LVSistemas->Items->Item(i)->Text().rfind("ACS+Calef", 0) == 0) {
        ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i)));
        break;
      }
    }
    EXPECT_TRUE(v.GeneradorMixto->Showing()) << nodos << "\n visible " << v.GeneradorMixto->Visible();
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

// Maximised on the laptop: the main window's "Título", the editor's
// schedules page at its top and at its end, the systems window's tree with
// a system of each service, its split unit and its air-handling unit, and
// the equipment database.
TEST_F(CapturasDisposicion, DesplazamientoEnPortatil) {
  using ui::prueba::Capturar;
  ui::prueba::PantallaSimulada portatil(kPortatil);
  form->SetWindowState(ui::wsMaximized);
  AbrirConBoton(CopiarFixture("local_comercial.xml", "capturas_desplazamiento.xml"));
  ASSERT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_FALSE(Capturar(*form, "portatil_titulo").empty());
  EnVentana(form->TSGlobales, "DefEdificio", [&](ui::TForm& f) {
    auto& ed = dynamic_cast<TDefEdificio&>(f);
    if (ed.PageControl2->ActivePage() != ed.TabSheet3) {
      ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
    }
    EXPECT_FALSE(Capturar(ed, "portatil_coef_operacionales").empty());
    // The day type's page scrolled to its end: its tabs and the row of
    // "Aceptar modificaciones" stay.
    ASSERT_TRUE(AlFinal(ed.TabSheet5));
    EXPECT_FALSE(Capturar(ed, "portatil_coef_operacionales_abajo").empty());
    ASSERT_TRUE(ElegirPagina(ed.TabSheet6));
    EXPECT_FALSE(Capturar(ed, "portatil_coef_operacionales_especial").empty());
    ASSERT_TRUE(ElegirPagina(ed.TabSheet7));
    EXPECT_FALSE(Capturar(ed, "portatil_programa_anual").empty());
  });
  SistemaDeCadaServicio(Activo());
  UnidadTodoAire(Activo());
  EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(0)));
    EXPECT_FALSE(Capturar(v, "portatil_sistemas_arbol").empty());
    bool split = false;
    for (int i = 0; i < v.LVSistemas->Items->Count() && !split; ++i)
      if (v.LVSistemas->Items->Item(i)->Text() == "Equipo Split")
        split = ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(i));
    ASSERT_TRUE(split);
    EXPECT_FALSE(Capturar(v, "portatil_split").empty());
    ASSERT_TRUE(ElegirVentilacion(v));
    EXPECT_FALSE(Capturar(v, "portatil_uta").empty());
    // Each sub-page of curves the generator shows.
    EXPECT_TRUE(AbrirBaseDeEquipos(v, [&](TbdEquipos& db) {
      ui::TTabSheet* pagina = db.PageControl1->ActivePage();
      ASSERT_NE(pagina, nullptr);
      for (ui::TPageControl* pc : {db.PCGeneradores, db.PCEquiposAA, db.PCEquiposAW}) {
        if (pc->Parent() != pagina) continue;
        for (int i = 0; i < pc->PageCount(); ++i) {
          if (!pc->Pages(i)->TabVisible()) continue;
          if (pc->ActivePage() != pc->Pages(i)) {
            ASSERT_TRUE(ElegirPagina(pc->Pages(i)));
          }
          EXPECT_FALSE(Capturar(db, "portatil_base_equipos_" + pc->Pages(i)->Name()).empty());
        }
      }
    }));
  });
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

// Every panel "Crear instalación" gives: each service the window offers,
// each typology and each generator kind of its lists, in a block of
// dwellings and in a tertiary building, shown plain and with its details.
// No control lies under another and no text is cut.
class PanelesDeSistemas : public DisposicionVentanas {
 protected:
  // The window's own lists, walked as the user does: the root chosen, the
  // service, typology and kind picked, "Crear instalación", the panel
  // looked at, and the system deleted again.
  void CadaPanelNuevo(const std::string& edificio) {
    // A building without systems: no earlier system refuses a new one.
    while (Activo().NumSistemasResidenciales() > 0) Activo().BorrarSistemaResidencial(0);
    host.responder = [](const rtl::RecordingHost::MensajeMostrado& m) {
      return m.botones == rtl::Botones::YesNo ? rtl::Respuesta::Yes : rtl::PrimerBoton(m.botones);
    };
    EnVentana(form->TSEquipos, "TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      for (int s = 0; s < v.RGTipoServicio->Items->Count(); ++s) {
        ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(0)));
        if (v.RGTipoServicio->Boton(s)->isHidden()) continue;
        const std::string servicio = v.RGTipoServicio->Items->Get(s);
        const int tipologias = v.RGTipologiaInstalacion->Visible() ? v.RGTipologiaInstalacion->Items->Count() : 1;
        for (int t = 0; t < tipologias; ++t) {
          ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(0)));
          ASSERT_TRUE(ui::prueba::ElegirItem(v.RGTipoServicio, s)) << servicio;
          if (v.RGTipologiaInstalacion->Visible()) {
            ASSERT_TRUE(ui::prueba::ElegirItem(v.RGTipologiaInstalacion, t));
          }
          const std::string tipologia = v.RGTipologiaInstalacion->Items->Get(v.RGTipologiaInstalacion->ItemIndex());
          const int tipos = v.CBRaiz->Items->Count();
          ASSERT_GT(tipos, 0) << servicio;
          for (int k = 0; k < tipos; ++k) {
            if (k > 0) {
              ASSERT_TRUE(ui::prueba::ClicNodo(v.LVSistemas, v.LVSistemas->Items->Item(0)));
              ASSERT_TRUE(ui::prueba::ElegirItem(v.RGTipoServicio, s));
              if (v.RGTipologiaInstalacion->Visible()) {
                ASSERT_TRUE(ui::prueba::ElegirItem(v.RGTipologiaInstalacion, t));
              }
            }
            ASSERT_TRUE(ui::prueba::ElegirItem(v.CBRaiz, k));
            const std::string tipo = v.CBRaiz->Text();
            const std::string caso = edificio + ", " + servicio + ", " + tipologia + ", " + tipo;
            host.Limpiar();
            ASSERT_TRUE(ui::prueba::Pulsar(v.BitBtn3)) << caso;
            ASSERT_EQ(Activo().NumSistemasResidenciales(), 1) << caso << ": " << Mensajes();
            ++paneles;
            const auto revisar = [&](const std::string& como) {
              informe.Anadir(ui::prueba::RevisarDisposicion(v, "Equipos (" + caso + como + ")", "", kExcepciones));
              // The seasonal water kinds, in pictures.
              if (ui::prueba::PantallaX() && tipo == "Rend. estacional (agua)") {
                const std::string foto = "disposicion_sistema_" + edificio + "_servicio" + std::to_string(s) +
                                         "_tipologia" + std::to_string(t) + "_estacional_agua" +
                                         (como.empty() ? "" : "_detalles");
                EXPECT_FALSE(ui::prueba::Capturar(v, foto).empty());
              }
              // The cooling power is named by its own caption alone.
              if (auto* total = v.Buscar<ui::TEdit>("EditQTRefRefri"); total->Widget()->isVisibleTo(v.Widget())) {
                EXPECT_EQ(rotulos::RotuloDe(total), "Total refrigeración (kW)") << caso << como;
              }
            };
            revisar("");
            if (v.SBOjoAbierto->Visible()) {
              ASSERT_TRUE(Pulsar(v.SBOjoAbierto)) << caso;
              revisar(", detalles");
              ASSERT_TRUE(Pulsar(v.SBOjocerrado)) << caso;
            }
            ASSERT_TRUE(Pulsar(v.BBEliminaServicio)) << caso;
            ASSERT_EQ(Activo().NumSistemasResidenciales(), 0) << caso;
          }
        }
      }
    });
  }
  // The plain mode, where the eye button shows and hides the details.
  void Simplificado() {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.Modo_Vision = "Simplificado";
    Activo().SetDatosGenerales(d);
  }
  int paneles = 0;
};

TEST_F(PanelesDeSistemas, NingunControlBajoOtro) {
  AbrirConBoton(CopiarFixture("bloque_viviendas.xml", "paneles_bloque.xml"));
  Simplificado();
  CadaPanelNuevo("bloque");
  host.Responder(rtl::Respuesta::No);  // the block is not saved
  host.responder = nullptr;
  AbrirConBoton(CopiarFixture("local_comercial.xml", "paneles_local.xml"));
  Simplificado();
  CadaPanelNuevo("local");
  // Five services, two typologies in both buildings, and every kind of each.
  EXPECT_GT(paneles, 5 * 2 * 2 * 3) << paneles;
  std::string fallos;
  for (const ui::prueba::FalloDisposicion& f : informe.Fallos()) fallos += "\n  " + f.Texto();
  EXPECT_EQ(informe.Fallos().size(), 0u) << informe.Fallos().size() << " fallos:" << fallos;
}

}  // namespace
}  // namespace recorrido

