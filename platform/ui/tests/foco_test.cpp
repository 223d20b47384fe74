// Focus: OnEnter and OnExit of nested controls, handlers that move the focus,
// message boxes inside the handlers, pages that hide the focused control.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"
#include "platform/ui/tests/registro.h"

namespace ui {
namespace {

using prueba::Registro;
using V = std::vector<std::string>;

class Foco : public prueba::PruebaVentanas {
 protected:
  Foco() {
    panel = new TPanel(&form, "Panel1");
    grupo = new TGroupBox(panel, "GroupBox1");
    dentro = new TEdit(grupo, "EDentro");
    fuera = new TEdit(&form, "EFuera");
    for (TWinControl* c : std::vector<TWinControl*>{panel, grupo, dentro, fuera}) {
      c->OnEnter = reg.Anotar("Enter");
      c->OnExit = reg.Anotar("Exit");
    }
  }
  TForm form{"Form1"};
  TPanel* panel;
  TGroupBox* grupo;
  TEdit* dentro;
  TEdit* fuera;
  Registro reg;
};

TEST_F(Foco, EntraDeFueraADentroYSaleDeDentroAFuera) {
  ASSERT_TRUE(prueba::Enfocar(dentro));
  EXPECT_EQ(reg.eventos, (V{"Panel1.Enter", "GroupBox1.Enter", "EDentro.Enter"}));
  reg.Limpiar();
  ASSERT_TRUE(prueba::Enfocar(fuera));
  EXPECT_EQ(reg.eventos, (V{"EDentro.Exit", "GroupBox1.Exit", "Panel1.Exit", "EFuera.Enter"}));
}

TEST_F(Foco, DentroDelMismoContenedorSoloCambiaElControl) {
  auto* otro = new TEdit(grupo, "EOtro");
  otro->OnEnter = reg.Anotar("Enter");
  ASSERT_TRUE(prueba::Enfocar(dentro));
  reg.Limpiar();
  ASSERT_TRUE(prueba::Enfocar(otro));
  EXPECT_EQ(reg.eventos, (V{"EDentro.Exit", "EOtro.Enter"}));
}

TEST_F(Foco, OnExitQueDevuelveElFocoTerminaElCambio) {
  ASSERT_TRUE(prueba::Enfocar(dentro));
  dentro->OnExit = [&](TObject* s) {
    reg.Anotar("Exit")(s);
    dentro->SetFocus();  // the value is wrong: the user stays in the edit
  };
  reg.Limpiar();
  prueba::Enfocar(fuera);
  EXPECT_EQ(reg.eventos, (V{"EDentro.Exit"}));
  EXPECT_EQ(form.ActiveControl(), dentro);
  reg.Limpiar();
  dentro->OnExit = reg.Anotar("Exit");
  ASSERT_TRUE(prueba::Enfocar(fuera));
  EXPECT_EQ(reg.eventos, (V{"EDentro.Exit", "GroupBox1.Exit", "Panel1.Exit", "EFuera.Enter"}));
}

TEST_F(Foco, MensajeEnOnEnterNoRepiteOnEnter) {
  fuera->OnEnter = [&](TObject* s) {
    reg.Anotar("Enter")(s);
    host.responder = [&](const rtl::RecordingHost::MensajeMostrado&) {
      form.SetFocusedControl(fuera);  // the box gives the focus back
      return rtl::Respuesta::Ok;
    };
    ShowMessage("Valor incorrecto");
  };
  ASSERT_TRUE(prueba::Enfocar(fuera));
  ASSERT_TRUE(prueba::Enfocar(dentro));
  EXPECT_EQ(reg.eventos, (V{"EFuera.Enter", "EFuera.Exit", "Panel1.Enter", "GroupBox1.Enter", "EDentro.Enter"}));
  EXPECT_EQ(host.mensajes.size(), 1u);
}

TEST_F(Foco, UnMismoManejadorEnOnEnterYOnExitCorreEnAmbos) {
  int guardados = 0;
  auto guardar = [&](TObject*) { ++guardados; };
  fuera->OnEnter = guardar;
  fuera->OnExit = guardar;
  ASSERT_TRUE(prueba::Enfocar(fuera));
  prueba::Salir(fuera);
  EXPECT_EQ(guardados, 2);
  EXPECT_NE(form.ActiveControl(), fuera);
}

TEST_F(Foco, TabuladorSigueElOrdenDeCreacionYSaltaLoOcultoYDesactivado) {
  auto* a = new TEdit(&form, "A");
  auto* b = new TEdit(&form, "B");
  auto* c = new TEdit(&form, "C");
  new TLabel(&form, "Etiqueta");
  b->Hide();
  std::vector<std::string> orden;
  for (TWinControl* w : form.OrdenTabulacion()) orden.push_back(w->Name());
  EXPECT_EQ(orden, (V{"EDentro", "EFuera", "A", "C"}));
  c->SetEnabled(false);
  ASSERT_TRUE(prueba::Enfocar(a));
  prueba::Tabular(&form);
  EXPECT_EQ(form.ActiveControl(), dentro);  // wraps round
  EXPECT_FALSE(prueba::Enfocar(b));
  EXPECT_FALSE(prueba::Enfocar(c));
}

TEST_F(Foco, PulsarUnBotonSacaElFocoDelEditAntesDelClic) {
  auto* boton = new TButton(&form, "BBGuardar");
  boton->OnClick = reg.Anotar("Click");
  auto* rapido = new TSpeedButton(&form, "SBAbrir");
  rapido->OnClick = reg.Anotar("Click");
  ASSERT_TRUE(prueba::Enfocar(fuera));
  reg.Limpiar();
  ASSERT_TRUE(prueba::Pulsar(rapido));  // a speed button takes no focus
  ASSERT_TRUE(prueba::Pulsar(boton));
  EXPECT_EQ(reg.eventos, (V{"SBAbrir.Click", "EFuera.Exit", "BBGuardar.Click"}));
}

TEST_F(Foco, CambiarDePaginaSacaElFocoDeLaPaginaOculta) {
  auto* pc = new TPageControl(&form, "PageControl1");
  auto* p1 = new TTabSheet(pc, "TabSheet1");
  auto* p2 = new TTabSheet(pc, "TabSheet2");
  auto* e1 = new TEdit(p1, "E1");
  auto* e2 = new TEdit(p2, "E2");
  for (TWinControl* c : std::vector<TWinControl*>{pc, p1, p2, e1, e2}) {
    c->OnEnter = reg.Anotar("Enter");
    c->OnExit = reg.Anotar("Exit");
  }
  EXPECT_FALSE(prueba::Enfocar(e2)) << "an edit on a page not shown takes no focus";
  ASSERT_TRUE(prueba::Enfocar(e1));
  reg.Limpiar();
  pc->SetActivePage(p2);
  EXPECT_EQ(reg.eventos, (V{"E1.Exit", "TabSheet1.Exit", "TabSheet2.Enter", "E2.Enter"}));
  EXPECT_EQ(form.ActiveControl(), e2);
}

TEST_F(Foco, ElFocoDeQtEnUnaVentanaVisibleLlegaAlFormulario) {
  form.Show();
  ASSERT_TRUE(prueba::Enfocar(fuera));
  reg.Limpiar();
  // A user's click moves Qt's focus first; the form follows with its events.
  QApplication::setActiveWindow(form.Widget());
  dentro->Editor()->setFocus(Qt::MouseFocusReason);
  if (QApplication::focusWidget() != dentro->Editor()) GTEST_SKIP() << "la plataforma no da el foco";
  EXPECT_EQ(form.ActiveControl(), dentro);
  EXPECT_EQ(reg.eventos, (V{"EFuera.Exit", "Panel1.Enter", "GroupBox1.Enter", "EDentro.Enter"}));
}

TEST_F(Foco, BorrarElControlEnfocadoLoQuitaDelFormulario) {
  ASSERT_TRUE(prueba::Enfocar(dentro));
  delete grupo;
  EXPECT_EQ(form.ActiveControl(), nullptr);
  EXPECT_EQ(form.FindComponent("EDentro"), nullptr);
  EXPECT_EQ(panel->ControlCount(), 0);
  reg.Limpiar();
  ASSERT_TRUE(prueba::Enfocar(fuera));
  EXPECT_EQ(reg.eventos, (V{"Panel1.Exit", "EFuera.Enter"}));
}

}  // namespace
}  // namespace ui
