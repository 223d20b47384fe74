// A refused entry on a real display: the window shown by a window manager,
// the value typed key by key into the edit and the Tab key pressed as a
// user does; the message boxes that really open are counted and answered.
// One leaving runs the edit's exit check once, so one box opens.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/dialogos.h"
#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"
#include "platform/ui/prueba/pantalla.h"

namespace ui {
namespace {

using prueba::CajasEnPantalla;
using prueba::Esperar;

class UnaCajaEnPantalla : public prueba::PruebaVentanas {
 protected:
  void SetUp() override {
    if (!prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: se prueba con xvfb-run (ctest -L capturas).";
  }
  // A window manager on the display (openbox started unless one runs);
  // false when none can be had.
  bool ConGestorDeVentanas() { return gestor_.Arrancar(); }

  // `form` with one edit, shown and active; null when it does not activate.
  static TEdit* MostrarConEdicion(TForm& form) {
    form.SetBounds(200, 150, 400, 200);
    auto* edit = new TEdit(&form, "EOtro");
    edit->SetBounds(10, 10, 120, 24);
    form.Show();
    return prueba::VentanaActiva(form.Widget()) ? edit : nullptr;
  }

  // Keys as the keyboard sends them, to the widget that has the focus.
  static void Teclear(const QString& texto) { ASSERT_TRUE(prueba::TeclearEnPantalla(texto)); }
  static void Tab() { ASSERT_TRUE(prueba::TeclaEnPantalla(Qt::Key_Tab)); }

  // A form with the edit and another one to go to; the edit refuses what
  // is not digits with one box and shows its old text again.
  void Probar() {
    rtl::HostActual real(pantalla);
    TForm form("FormCaja");
    form.SetBounds(200, 150, 400, 200);
    auto* cp = new TEdit(&form, "ECP");
    cp->SetBounds(10, 10, 120, 24);
    cp->SetText("28001");
    auto* otro = new TEdit(&form, "EOtro");
    otro->SetBounds(10, 50, 120, 24);
    int salidas = 0;
    std::string alEntrar = cp->Text();
    cp->OnEnter = [&](TObject*) { alEntrar = cp->Text(); };
    cp->OnExit = [&](TObject*) {
      ++salidas;
      if (cp->Text().find_first_not_of("0123456789") == std::string::npos) return;
      rtl::host().Mensaje("«CP:»: un código postal son hasta 5 cifras, se toma un valor de: " + alEntrar,
                          "Valor incorrecto", rtl::Botones::Ok);
      cp->SetText(alEntrar);
    };
    form.Show();
    form.Widget()->activateWindow();  // without a window manager nobody else does
    ASSERT_TRUE(Esperar([&] { return form.Widget()->isActiveWindow(); }, 5000)) << "la ventana no se activa";
    cp->SetFocus();
    ASSERT_TRUE(Esperar([&] { return cp->Editor()->hasFocus(); }, 3000));
    cp->Editor()->selectAll();
    CajasEnPantalla cajas;
    Teclear(QStringLiteral("abc"));
    EXPECT_EQ(cp->Text(), "abc");
    Tab();
    // Time for every box to open and be answered, and for the focus to settle.
    Esperar([] { return false; }, 2500);
    EXPECT_EQ(cajas.Vistas(), 1) << ::testing::PrintToString(cajas.textos);
    EXPECT_EQ(salidas, 1);
    EXPECT_EQ(cp->Text(), "28001");
  }

  QtHost pantalla;
  prueba::GestorDeVentanas gestor_;
};

// Runs first, before a window manager is started on the display.
TEST_F(UnaCajaEnPantalla, SinGestorDeVentanas) { Probar(); }

TEST_F(UnaCajaEnPantalla, ConGestorDeVentanas) {
  if (!ConGestorDeVentanas()) GTEST_SKIP() << "No arranca ningún gestor de ventanas (openbox, de scripts/deps.sh).";
  Probar();
}

// Escape closes every box of the kit as its cancelling button does, the
// answer being that button's: a question left without choosing changes
// nothing ("¿Quiere guardar el proyecto?" neither saves nor closes).
TEST_F(UnaCajaEnPantalla, EscapeCierraCadaCajaComoSuBotonDeCancelar) {
  if (!ConGestorDeVentanas()) GTEST_SKIP() << "No arranca ningún gestor de ventanas (openbox, de scripts/deps.sh).";
  using rtl::Botones;
  using rtl::Respuesta;
  struct Caso {
    Botones botones;
    Respuesta alEscape;
  };
  const Caso casos[] = {{Botones::Ok, Respuesta::Ok},
                        {Botones::OkCancel, Respuesta::Cancel},
                        {Botones::YesNo, Respuesta::No},
                        {Botones::YesNoCancel, Respuesta::Cancel},
                        {Botones::RetryCancel, Respuesta::Cancel},
                        {Botones::AbortRetryIgnore, Respuesta::Abort}};
  rtl::HostActual real(pantalla);
  TForm form("FormCaja");
  ASSERT_NE(MostrarConEdicion(form), nullptr) << "la ventana no se activa";
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(TextosBotones(c.botones)));
    CajasEnPantalla cajas(CajasEnPantalla::Modo::Escape);
    const Respuesta r = rtl::host().Mensaje("¿Quiere guardar el proyecto?", "PVORDAR", c.botones);
    EXPECT_EQ(static_cast<int>(r), static_cast<int>(c.alEscape));
    EXPECT_EQ(cajas.Vistas(), 1) << ::testing::PrintToString(cajas.textos);
    EXPECT_EQ(cajas.sinCerrar, 0) << "Escape no cierra la caja";
    ASSERT_TRUE(prueba::VentanaActiva(form.Widget()));
  }
}

// A window that refills its controls when an edit is left (hides and shows
// the panel that holds them, as a layout does), used with the keyboard and
// the mouse of a screen: the Tab key and the clicks put the focus where the
// user sends it, in the form's tab order, and what is typed there goes in;
// also after a box; a refill from a list's choice leaves the focus on the
// list; a control hidden for good hands the focus on.
TEST_F(UnaCajaEnPantalla, UnRellenoDejaElFocoDondeLoPoneLaMano) {
  if (!ConGestorDeVentanas()) GTEST_SKIP() << "No arranca ningún gestor de ventanas (openbox, de scripts/deps.sh).";
  rtl::HostActual real(pantalla);
  TForm form("FormRelleno");
  form.SetBounds(200, 150, 600, 300);
  auto* arriba = new TPanel(&form, "PArriba");
  arriba->SetBounds(0, 0, 600, 40);
  auto* panel = new TPanel(&form, "PDatos");
  panel->SetBounds(0, 40, 600, 200);
  auto* a = new TEdit(panel, "EA");
  a->SetBounds(10, 10, 80, 24);
  auto* b = new TEdit(panel, "EB");
  b->SetBounds(10, 40, 80, 24);
  auto* lista = new TComboBox(panel, "CBLista");
  lista->SetBounds(10, 70, 120, 24);
  lista->Items->Add("Uno");
  lista->Items->Add("Dos");
  auto* c = new TEdit(panel, "EC");
  c->SetBounds(10, 100, 80, 24);
  // Made last, on the panel above: first in the form's tab order, last in
  // the order the widgets were made.
  auto* nombre = new TEdit(arriba, "ENombre");
  nombre->SetBounds(10, 8, 200, 24);
  std::map<std::string, std::string> guardado;
  int rellenos = 0;
  const auto rellenar = [&] {
    ++rellenos;
    panel->Hide();
    for (TEdit* e : {a, b, c}) e->Hide();
    lista->Hide();
    panel->Show();
    for (TEdit* e : {a, b, c}) {
      e->SetText(guardado[e->Name()]);
      e->Show();
    }
    lista->Show();
  };
  for (TEdit* e : {a, b, c, nombre}) {
    guardado[e->Name()] = "1";
    e->SetText("1");
    e->OnExit = [&, e](TObject*) {
      if (e->Text().find_first_not_of("0123456789") != std::string::npos)
        rtl::host().Mensaje("«" + e->Name() + "»: se espera un número, se toma un valor de: " + guardado[e->Name()],
                            "Valor incorrecto", rtl::Botones::Ok);
      else
        guardado[e->Name()] = e->Text();
      rellenar();
    };
  }
  lista->OnChange = [&](TObject*) { rellenar(); };
  form.Show();
  ASSERT_TRUE(prueba::VentanaActiva(form.Widget())) << "la ventana no se activa";
  const auto foco = [] {
    const TControl* c = TControl::DeWidget(QApplication::focusWidget());
    return c ? c->Name() : std::string();
  };
  const auto activo = [&] { return form.ActiveControl() ? form.ActiveControl()->Name() : std::string(); };
  CajasEnPantalla cajas;

  ASSERT_TRUE(prueba::ClicEnPantalla(a->Editor()));
  EXPECT_EQ(foco(), "EA");
  ASSERT_TRUE(prueba::SustituirEnPantalla(QStringLiteral("25")));
  Tab();
  EXPECT_EQ(guardado["EA"], "25");
  EXPECT_EQ(foco(), "EB");
  EXPECT_EQ(activo(), "EB");
  ASSERT_TRUE(prueba::SustituirEnPantalla(QStringLiteral("36")));
  Tab();
  EXPECT_EQ(guardado["EB"], "36");
  EXPECT_EQ(foco(), "CBLista");
  Tab();
  EXPECT_EQ(foco(), "EC");
  Tab();
  // Round to the panel above, made last: the form's order, not Qt's.
  EXPECT_EQ(foco(), "ENombre");
  EXPECT_EQ(activo(), "ENombre");

  // Clicks one after another, each a refill.
  for (TEdit* e : {a, b, a, b, c}) {
    SCOPED_TRACE(e->Name());
    ASSERT_TRUE(prueba::ClicEnPantalla(e->Editor()));
    EXPECT_EQ(foco(), e->Name());
    EXPECT_EQ(activo(), e->Name());
  }
  ASSERT_TRUE(prueba::SustituirEnPantalla(QStringLiteral("47")));
  ASSERT_TRUE(prueba::ClicEnPantalla(a->Editor()));
  EXPECT_EQ(guardado["EC"], "47");
  EXPECT_EQ(c->Text(), "47");

  // A list's choice refills the panel: the focus stays on the list.
  ASSERT_TRUE(prueba::ClicEnPantalla(b->Editor()));
  Tab();
  ASSERT_EQ(foco(), "CBLista");
  lista->ElegirPorUsuario(1);
  EXPECT_EQ(foco(), "CBLista");
  EXPECT_EQ(activo(), "CBLista");
  Tab();
  EXPECT_EQ(foco(), "EC");
  EXPECT_EQ(cajas.Vistas(), 0) << ::testing::PrintToString(cajas.textos);

  // A refusal: one box, then a click and typing land.
  ASSERT_TRUE(prueba::ClicEnPantalla(a->Editor()));
  ASSERT_TRUE(prueba::SustituirEnPantalla(QStringLiteral("abc")));
  Tab();
  ASSERT_TRUE(Esperar([&] { return cajas.Vistas() > 0; }, 3000)) << "ninguna caja";
  Esperar([] { return false; }, 400);
  ASSERT_TRUE(prueba::VentanaActiva(form.Widget()));
  EXPECT_EQ(cajas.Vistas(), 1) << ::testing::PrintToString(cajas.textos);
  EXPECT_EQ(a->Text(), "25");
  ASSERT_TRUE(prueba::ClicEnPantalla(c->Editor()));
  EXPECT_EQ(foco(), "EC");
  ASSERT_TRUE(prueba::SustituirEnPantalla(QStringLiteral("7")));
  EXPECT_EQ(c->Text(), "7");
  Tab();
  EXPECT_EQ(guardado["EC"], "7");
  EXPECT_EQ(foco(), "ENombre");
  Esperar([] { return false; }, 300);
  EXPECT_EQ(cajas.Vistas(), 1) << ::testing::PrintToString(cajas.textos);

  // Hidden for good: once the handler has ended the focus is on a control
  // the user sees, and the form holds the same one.
  ASSERT_TRUE(prueba::ClicEnPantalla(b->Editor()));
  int salidasB = 0;
  b->OnExit = [&](TObject*) { ++salidasB; };
  b->Hide();
  Esperar([] { return false; }, 100);
  EXPECT_NE(foco(), "EB");
  EXPECT_NE(foco(), "");
  EXPECT_EQ(activo(), foco());
  EXPECT_EQ(salidasB, 1);
  EXPECT_GT(rellenos, 10);
}

// Every box the host opens fits the screen's work area, frame and title bar
// included, with its buttons in sight: a text taller than the room (a list
// of every missing field) and one of many long words scroll in a view
// inside the box, which holds the whole text; a line wider than the screen
// wraps in it; a short text shows as before, without a view. The boxes are looked
// at as they are shown, then answered with their button.
TEST_F(UnaCajaEnPantalla, CadaCajaCabeEnLaPantallaYSuTextoSeDesplaza) {
  if (!ConGestorDeVentanas()) GTEST_SKIP() << "No arranca ningún gestor de ventanas (openbox, de scripts/deps.sh).";
  rtl::HostActual real(pantalla);
  TForm form("FormCaja");
  form.SetBounds(100, 100, 500, 300);
  form.Show();
  ASSERT_TRUE(prueba::VentanaActiva(form.Widget())) << "la ventana no se activa";
  const TRect a = AreaTrabajo();
  const QRect area(a.Left, a.Top, a.Width(), a.Height());
  ASSERT_FALSE(area.isEmpty());
  // Twice the screen's height in lines, as "Imprimir" lists what is missing.
  const int lineas = 2 * area.height() / QFontMetrics(QApplication::font()).lineSpacing();
  std::string alto = "No se puede imprimir el certificado, faltan datos administrativos:\n";
  for (int i = 1; i <= lineas; ++i)
    alto += "\nEdificio \"Base\": falta el campo " + std::to_string(i) + ".\nSe corrige en: ventana \"Título\".\n";
  const std::string ancho = "No se encuentra la imagen del esquema: " + std::string(3 * area.width() / 7, 'x') + ".bmp";
  std::string palabras;
  for (int i = 0; i < lineas; ++i) palabras += std::string(40, static_cast<char>('a' + i % 26)) + " ";
  struct Caso {
    const char* nombre;
    std::string texto;
    bool desplaza;
  };
  const Caso casos[] = {{"corto", "El área, debe estar entre 0 m2 y 900000 m2, se toma un valor de: 0 m2", false},
                        {"alto", alto, true},
                        {"ancho", ancho, false},
                        {"palabras", palabras, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    struct Vista {
      QRect marco;
      std::vector<QRect> botones;
      QScrollArea* vista = nullptr;
      QString textoVista;
      int recorrido = 0;
      bool vistaSobreBotones = true;
    } visto;
    bool mirado = false;
    QElapsedTimer desde;
    QTimer reloj;
    reloj.setInterval(20);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        if (caja == nullptr || !caja->isVisible() || mirado) continue;
        if (!desde.isValid()) desde.start();
        if (desde.elapsed() < 150) continue;
        mirado = true;
        visto.marco = caja->frameGeometry();
        for (QAbstractButton* b : caja->buttons()) visto.botones.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
        visto.vista = caja->findChild<QScrollArea*>();
        if (visto.vista == nullptr) continue;
        if (auto* l = qobject_cast<QLabel*>(visto.vista->widget())) visto.textoVista = l->text();
        visto.recorrido =
            std::max(visto.vista->verticalScrollBar()->maximum(), visto.vista->horizontalScrollBar()->maximum());
        const int bajo = visto.vista->mapToGlobal(QPoint(0, visto.vista->height())).y();
        for (const QRect& b : visto.botones) visto.vistaSobreBotones = visto.vistaSobreBotones && bajo <= b.top();
      }
    });
    reloj.start();
    {
      CajasEnPantalla cajas;
      EXPECT_EQ(rtl::host().Mensaje(c.texto, "AVISO", rtl::Botones::Ok), rtl::Respuesta::Ok);
      EXPECT_EQ(cajas.Vistas(), 1);
      EXPECT_TRUE(cajas.textos == std::vector<std::string>{c.texto}) << "the box holds its whole text";
    }
    reloj.stop();
    ASSERT_TRUE(mirado);
    EXPECT_TRUE(area.contains(visto.marco)) << visto.marco.x() << "," << visto.marco.y() << " " << visto.marco.width()
                                            << "x" << visto.marco.height();
    ASSERT_EQ(visto.botones.size(), 1u);
    EXPECT_TRUE(area.contains(visto.botones.front())) << "«Aceptar» en pantalla";
    EXPECT_EQ(visto.vista != nullptr, c.desplaza);
    if (!c.desplaza) continue;
    EXPECT_TRUE(visto.textoVista.toStdString() == c.texto) << "the view holds the whole text";
    EXPECT_GT(visto.recorrido, 0) << "the view scrolls";
    EXPECT_TRUE(visto.vistaSobreBotones) << "the view lies above the buttons";
    ASSERT_TRUE(prueba::VentanaActiva(form.Widget()));
  }
}

// A window hidden and shown again at once, as "Abrir" does round a file
// dialog answered at once: active again, its keys going to its control.
// (Qt keeps the window system's focus on it through so short a hide, and
// would leave it inactive.)
TEST_F(UnaCajaEnPantalla, UnaVentanaOcultaYMostradaEnSeguidaSigueActiva) {
  if (!ConGestorDeVentanas()) GTEST_SKIP() << "No arranca ningún gestor de ventanas (openbox, de scripts/deps.sh).";
  TForm form("FormOculta");
  TEdit* edit = MostrarConEdicion(form);
  ASSERT_NE(edit, nullptr) << "la ventana no se activa";
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    form.Hide();
    form.Show();
    EXPECT_TRUE(Esperar([&] { return form.Widget()->isActiveWindow(); }, 3000))
        << "la ventana no vuelve a estar activa";
    ASSERT_TRUE(Esperar([&] { return form.Widget()->windowHandle()->isExposed(); }, 3000)) << "ni a la pantalla";
    ASSERT_TRUE(prueba::ClicEnPantalla(edit->Editor()));
    edit->Editor()->selectAll();
    Teclear(QString::number(i));
    EXPECT_EQ(edit->Text(), std::to_string(i));
  }
}

// The tests' host: a box it keeps moves the focus as a box on a screen, so
// leaving a refused edit in every way a user can gives one message.
class UnaCajaEnLaPrueba : public prueba::PruebaVentanas {};

TEST_F(UnaCajaEnLaPrueba, CadaSalidaUnaCaja) {
  struct Salida {
    const char* como;
    std::function<void(TForm&, TEdit&, TButton&)> salir;
  };
  const std::vector<Salida> salidas = {
      {"tabulador", [](TForm& f, TEdit&, TButton&) { prueba::Tabular(&f); }},
      {"clic en otra edición", [](TForm& f, TEdit&, TButton&) {
         ASSERT_TRUE(prueba::Enfocar(dynamic_cast<TWinControl*>(f.FindComponent("EOtro"))));
       }},
      {"clic en un botón", [](TForm&, TEdit&, TButton& b) { ASSERT_TRUE(prueba::Pulsar(&b)); }},
      {"salir", [](TForm&, TEdit& e, TButton&) { prueba::Salir(&e); }},
  };
  for (const Salida& s : salidas) {
    SCOPED_TRACE(s.como);
    host.Limpiar();
    TForm form("FormCaja");
    form.SetBounds(200, 150, 400, 200);
    auto* cp = new TEdit(&form, "ECP");
    cp->SetBounds(10, 10, 120, 24);
    cp->SetText("28001");
    auto* otro = new TEdit(&form, "EOtro");
    otro->SetBounds(10, 50, 120, 24);
    auto* boton = new TButton(&form, "BAceptar");
    boton->SetBounds(10, 90, 80, 24);
    int salidasCp = 0;
    cp->OnExit = [&](TObject*) {
      ++salidasCp;
      if (cp->Text() == "28001") return;
      rtl::host().Mensaje("«CP:»: se toma un valor de: 28001", "Valor incorrecto", rtl::Botones::Ok);
      cp->SetText("28001");
    };
    form.Show();
    ASSERT_TRUE(prueba::Escribir(cp, "abc"));
    s.salir(form, *cp, *boton);
    EXPECT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    EXPECT_EQ(salidasCp, 1);
    EXPECT_EQ(cp->Text(), "28001");
  }
}

}  // namespace
}  // namespace ui
