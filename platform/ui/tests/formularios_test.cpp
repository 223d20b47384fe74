// Forms: creation, showing, activation, resizing, closing and modal showing
// driven headless.

#include <gtest/gtest.h>

#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"
#include "platform/ui/tests/registro.h"

namespace ui {
namespace {

using prueba::Registro;
using V = std::vector<std::string>;

// A small window class as the windows are written.
class TDialogo : public TForm {
 public:
  explicit TDialogo(Registro& r) : TForm("TDialogo"), reg(r) {
    Edit1 = Crear<TEdit>(this, "Edit1", 8, 8, 121, 21);
    BAceptar = Crear<TButton>(this, "BAceptar", 8, 40, 75, 25);
    BAceptar->SetCaption("Aceptar");
    BAceptar->SetModalResult(mrOk);
    BOtro = Crear<TButton>(this, "BOtro", 90, 40, 75, 25);
    OnCreate = Metodo(this, &TDialogo::FormCreate);
    OnShow = reg.Anotar("Show");
    OnActivate = reg.Anotar("Activate");
    OnCloseQuery = [this](TObject*, bool& puede) {
      reg.eventos.push_back("CloseQuery");
      puede = !Edit1->Text().empty();
    };
    OnClose = [this](TObject*, TCloseAction&) { reg.eventos.push_back("Close"); };
    DoCreate();
  }
  ~TDialogo() override { DoDestroy(); }
  void FormCreate(TObject*) {
    reg.eventos.push_back("Create");
    SetCaption("Nuevo.xml");
  }

  Registro& reg;
  TEdit* Edit1;
  TButton* BAceptar;
  TButton* BOtro;
};

class Formularios : public prueba::PruebaVentanas {
 protected:
  Registro reg;
};

TEST_F(Formularios, CrearBuscarPorNombreYPosiciones) {
  TDialogo d(reg);
  EXPECT_EQ(reg.eventos, (V{"Create"}));
  EXPECT_EQ(d.Caption(), "Nuevo.xml");
  EXPECT_EQ(d.Buscar<TEdit>("edit1"), d.Edit1);
  EXPECT_EQ(d.FindComponent("NoExiste"), nullptr);
  EXPECT_EQ(d.Buscar<TButton>("Edit1"), nullptr);
  EXPECT_EQ(d.BOtro->BoundsRect(), Bounds(90, 40, 75, 25));
  d.BOtro->SetLeft(-30);  // a negative place is kept as given
  EXPECT_EQ(d.BOtro->Left(), -30);
  EXPECT_FALSE(d.Visible());
}

TEST_F(Formularios, ModalConBotonDevuelveSuResultado) {
  TDialogo d(reg);
  prueba::AlMostrarModal modal;
  modal.Luego("TDialogo", [&](TForm&) {
    ASSERT_TRUE(prueba::Escribir(d.Edit1, "texto"));
    ASSERT_TRUE(prueba::Pulsar(d.BAceptar));
  });
  EXPECT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(reg.eventos, (V{"Create", "TDialogo.Show", "TDialogo.Activate", "CloseQuery", "Close"}));
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(modal.Mostrados(), (V{"TDialogo"}));
}

TEST_F(Formularios, ModalSinRespuestaSeCierraComoConLaCruz) {
  TDialogo d(reg);
  d.Edit1->SetText("x");
  EXPECT_EQ(d.ShowModal(), mrCancel);
  EXPECT_FALSE(d.Visible());
}

TEST_F(Formularios, CloseQueryQueNiegaMantieneAbierto) {
  TDialogo d(reg);
  prueba::AlMostrarModal modal;
  int resultadoTrasNegar = -1;
  modal.Luego([&](TForm& f) {
    f.SetModalResult(mrOk);  // Edit1 is empty: refused
    resultadoTrasNegar = f.ModalResult();
  });
  TModalResult r = d.ShowModal();
  EXPECT_EQ(resultadoTrasNegar, mrOk);
  // Refused once, then closed as by the close box and refused again: the form ends anyway.
  EXPECT_EQ(r, mrCancel);
  EXPECT_GE(reg.Cuenta("CloseQuery"), 2);
  EXPECT_EQ(reg.Cuenta("Close"), 0);
}

TEST_F(Formularios, BotonSinResultadoNoCierraYCloseDaCancelar) {
  TDialogo d(reg);
  d.Edit1->SetText("x");
  prueba::AlMostrarModal modal;
  modal.Luego([&](TForm& f) {
    prueba::Pulsar(d.BOtro);
    EXPECT_EQ(f.ModalResult(), mrNone);
    f.Close();
  });
  EXPECT_EQ(d.ShowModal(), mrCancel);
}

TEST_F(Formularios, ModalesEncadenadosComoElEnrutador) {
  TDialogo a(reg), b(reg);
  a.Edit1->SetText("a");
  b.Edit1->SetText("b");
  prueba::AlMostrarModal modal;
  modal.Luego([&](TForm&) {
    // The window opens another modally before closing itself.
    EXPECT_EQ(b.ShowModal(), mrOk);
    prueba::Pulsar(a.BAceptar);
  });
  modal.Luego([&](TForm&) { prueba::Pulsar(b.BAceptar); });
  EXPECT_EQ(a.ShowModal(), mrOk);
  EXPECT_EQ(modal.Mostrados().size(), 2u);
}

TEST_F(Formularios, CerrarDesdeOnShowOOnActivateCierraElModal) {
  TDialogo d(reg);
  d.Edit1->SetText("x");
  d.OnActivate = [&](TObject*) { d.Close(); };
  prueba::AlMostrarModal modal;  // no answer needed: the form closes itself
  EXPECT_EQ(d.ShowModal(), mrCancel);
  EXPECT_TRUE(modal.Mostrados().empty());
}

TEST_F(Formularios, ModalSobreVentanaVisibleEsUnError) {
  TDialogo d(reg);
  d.Show();
  EXPECT_THROW(d.ShowModal(), std::logic_error);
  d.Hide();
}

TEST_F(Formularios, MostrarActivaYPoneElFocoEnElPrimerControl) {
  TDialogo d(reg);
  d.Edit1->OnEnter = reg.Anotar("Enter");
  d.Show();
  EXPECT_EQ(reg.eventos, (V{"Create", "TDialogo.Show", "TDialogo.Activate", "Edit1.Enter"}));
  EXPECT_EQ(d.ActiveControl(), d.Edit1);
  EXPECT_TRUE(d.Active());
}

TEST_F(Formularios, ActivarOtraVentanaDesactivaLaPrimera) {
  TDialogo a(reg), b(reg);
  a.OnDeactivate = [&](TObject*) { reg.eventos.push_back("a.Deactivate"); };
  a.Show();
  reg.Limpiar();
  b.Show();
  EXPECT_EQ(reg.eventos, (V{"TDialogo.Show", "a.Deactivate", "TDialogo.Activate"}));
  EXPECT_FALSE(a.Active());
  b.Hide();
  a.Hide();
}

TEST_F(Formularios, OnResizeEnCadaCambioDeTamano) {
  TForm f("Form1");
  std::vector<int> anchos;
  f.OnResize = [&](TObject*) { anchos.push_back(f.Width()); };
  f.SetBounds(0, 0, 800, 600);
  f.SetBounds(10, 10, 800, 600);  // moved, not resized
  f.SetWidth(420);
  EXPECT_EQ(anchos, (std::vector<int>{800, 420}));
}

TEST_F(Formularios, AlineacionDeControlesEnElFormulario) {
  TForm f("Form1");
  f.SetBounds(0, 0, 400, 300);
  auto* arriba = Crear<TPanel>(&f, "Arriba", 0, 0, 50, 40);
  auto* resto = Crear<TPanel>(&f, "Resto", 0, 0, 10, 10);
  arriba->SetAlign(alTop);
  resto->SetAlign(alClient);
  EXPECT_EQ(arriba->BoundsRect(), Bounds(0, 0, 400, 40));
  EXPECT_EQ(resto->BoundsRect(), Bounds(0, 40, 400, 260));
  f.SetBounds(0, 0, 500, 300);
  EXPECT_EQ(resto->Width(), 500);
  arriba->Hide();
  EXPECT_EQ(resto->BoundsRect(), Bounds(0, 0, 500, 300));
}

TEST_F(Formularios, CerrarLaVentanaPrincipalTerminaLaAplicacion) {
  TDialogo d(reg);
  d.Edit1->SetText("x");
  Application()->SetMainForm(&d);
  d.Show();
  d.Close();
  EXPECT_TRUE(Application()->Terminated());
  EXPECT_FALSE(d.Visible());
  Application()->SetMainForm(nullptr);
}

TEST_F(Formularios, CloseConAccionNingunaNoOculta) {
  TDialogo d(reg);
  d.Edit1->SetText("x");
  d.OnClose = [](TObject*, TCloseAction& a) { a = caNone; };
  d.Show();
  d.Close();
  EXPECT_TRUE(d.Visible());
  d.Hide();
}

TEST_F(Formularios, MensajesPorElHost) {
  ShowMessage("Hola");
  EXPECT_EQ(Application()->MessageBox("¿Borrar el edificio?", "AVISO", rtl::Botones::YesNo), rtl::Respuesta::Yes);
  host.Responder(rtl::Respuesta::No);
  EXPECT_EQ(Application()->MessageBox("¿Seguro?", "Atención.", rtl::Botones::YesNo), rtl::Respuesta::No);
  ASSERT_EQ(host.mensajes.size(), 3u);
  EXPECT_EQ(host.mensajes[0].titulo, "PVORDAR");
  EXPECT_EQ(host.mensajes[1].titulo, "AVISO");
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST_F(Formularios, IntroYEscPulsanLosBotonesPorDefectoYDeCancelar) {
  TDialogo d(reg);
  d.Edit1->SetText("x");
  d.BAceptar->SetDefault(true);
  d.BOtro->SetCancel(true);
  d.BOtro->SetModalResult(mrAbort);
  prueba::AlMostrarModal modal;
  modal.Luego([&](TForm&) { prueba::PulsarTecla(d.Edit1, Qt::Key_Return, "\r"); });
  modal.Luego([&](TForm&) { prueba::PulsarTecla(d.Edit1, Qt::Key_Escape); });
  EXPECT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(d.ShowModal(), mrAbort);
  EXPECT_EQ(modal.Mostrados().size(), 2u);
}

}  // namespace
}  // namespace ui
