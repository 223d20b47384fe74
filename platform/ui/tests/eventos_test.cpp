// One test per rule of the kit's event table: what a change made by code
// raises, and what a user's action raises.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/ui/kit.h"
#include "platform/ui/listas_mostradas.h"
#include "platform/ui/prueba/arnes.h"
#include "platform/ui/tests/registro.h"

namespace ui {
namespace {

using prueba::Registro;
using V = std::vector<std::string>;

class Eventos : public prueba::PruebaVentanas {
 protected:
  TForm form{"Form1"};
  Registro reg;
};

TEST_F(Eventos, EditPorCodigoCambiaSoloConTextoDistinto) {
  auto* e = new TEdit(&form, "Edit1");
  e->OnChange = reg.Anotar("Change");
  e->SetText("12,5");
  e->SetText("12,5");
  e->SetText("");
  EXPECT_EQ(reg.eventos, (V{"Edit1.Change", "Edit1.Change"}));
  EXPECT_EQ(e->Text(), "");
}

TEST_F(Eventos, EditEscritoCambiaEnCadaTecla) {
  auto* e = new TEdit(&form, "Edit1");
  e->SetText("99");
  std::vector<std::string> textos;
  e->OnChange = [&](TObject*) { textos.push_back(e->Text()); };
  ASSERT_TRUE(prueba::Escribir(e, "1,5"));
  // The first key replaces the selected text in one change.
  EXPECT_EQ(textos, (V{"1", "1,", "1,5"}));
}

TEST_F(Eventos, MemoPorCodigoCambiaSoloConTextoDistinto) {
  auto* m = new TMemo(&form, "Memo1");
  m->OnChange = reg.Anotar("Change");
  m->SetText("a\r\nb");
  m->SetText("a\nb");  // the same text with other line breaks
  m->Lines->Add("c");
  EXPECT_EQ(reg.eventos, (V{"Memo1.Change", "Memo1.Change"}));
  EXPECT_EQ(m->Text(), "a\r\nb\r\nc");
}

TEST_F(Eventos, RadioGroupPorCodigoHaceClicAlCambiarDeItem) {
  auto* g = new TRadioGroup(&form, "RGEdificio");
  g->Items->Assign(std::vector<std::string>{"Base", "Mejora_1"});
  std::vector<int> clics;
  g->OnClick = [&](TObject*) { clics.push_back(g->ItemIndex()); };
  g->SetItemIndex(0);
  g->SetItemIndex(0);   // no change
  g->SetItemIndex(1);
  g->SetItemIndex(-1);  // no item: no click
  g->SetItemIndex(7);   // clamped to the last item
  EXPECT_EQ(clics, (std::vector<int>{0, 1, 1}));
}

TEST_F(Eventos, RadioGroupVaciadoYRellenadoCuentaComoCambio) {
  auto* g = new TRadioGroup(&form, "RGServicioMes");
  g->Items->Assign(std::vector<std::string>{"Total", "Calefacción"});
  g->SetItemIndex(0);
  int clics = 0;
  g->OnClick = [&](TObject*) { ++clics; };
  g->Items->Clear();  // the index falls to -1 without a click
  EXPECT_EQ(g->ItemIndex(), -1);
  g->Items->Assign(std::vector<std::string>{"Total", "Calefacción", "Refrigeración"});
  EXPECT_EQ(clics, 0);
  g->SetItemIndex(0);
  EXPECT_EQ(clics, 1);
}

TEST_F(Eventos, RadioGroupUsuarioHaceClicSoloEnOtroItem) {
  auto* g = new TRadioGroup(&form, "RG");
  g->Items->Assign(std::vector<std::string>{"Emisiones", "Energía primaria no renovable"});
  g->SetItemIndex(0);
  g->OnClick = reg.Anotar("Click");
  ASSERT_TRUE(prueba::ElegirItem(g, 1));
  EXPECT_EQ(g->ItemIndex(), 1);
  ASSERT_TRUE(prueba::ElegirItem(g, 1));  // clicking the chosen item changes nothing
  EXPECT_EQ(reg.eventos, (V{"RG.Click"}));
  EXPECT_TRUE(g->Boton(1)->isChecked());
  EXPECT_FALSE(g->Boton(0)->isChecked());
}

TEST_F(Eventos, CheckBoxPorCodigoHaceClicSoloAlCambiarDeEstado) {
  auto* c = new TCheckBox(&form, "CBHueco");
  c->OnClick = [&](TObject*) { reg.eventos.push_back(c->Checked() ? "Click marcado" : "Click desmarcado"); };
  c->SetChecked(false);
  c->SetChecked(true);
  c->SetChecked(true);
  c->SetChecked(false);
  EXPECT_EQ(reg.eventos, (V{"Click marcado", "Click desmarcado"}));
  ASSERT_TRUE(prueba::Pulsar(c));
  EXPECT_TRUE(c->Checked());
  EXPECT_EQ(reg.eventos.back(), "Click marcado");
}

TEST_F(Eventos, RadioButtonHaceClicSoloAlMarcarseYDesmarcaASusHermanos) {
  auto* a = new TRadioButton(&form, "RadioButton2");
  auto* b = new TRadioButton(&form, "RBPresiontotal");
  a->OnClick = reg.Anotar("Click");
  b->OnClick = reg.Anotar("Click");
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  b->SetChecked(false);
  EXPECT_EQ(reg.eventos, (V{"RadioButton2.Click", "RBPresiontotal.Click"}));
  reg.Limpiar();
  ASSERT_TRUE(prueba::Pulsar(a));
  ASSERT_TRUE(prueba::Pulsar(a));  // already checked: stays checked, no click
  EXPECT_TRUE(a->Checked());
  EXPECT_EQ(reg.eventos, (V{"RadioButton2.Click"}));
}

TEST_F(Eventos, ComboPorCodigoNoLanzaNadaYVaciarloConservaElTexto) {
  auto* c = new TComboBox(&form, "CBRaiz");
  c->Items->Assign(std::vector<std::string>{"1 BC aire-agua", "Rend. estacional conocido"});
  c->OnChange = reg.Anotar("Change");
  c->OnClick = reg.Anotar("Click");
  c->SetItemIndex(1);
  EXPECT_EQ(c->Text(), "Rend. estacional conocido");
  c->Items->Clear();
  EXPECT_EQ(c->Text(), "Rend. estacional conocido");
  EXPECT_EQ(c->ItemIndex(), -1);
  c->Items->Add("Caldera");
  c->SetText("Otro generador");  // a text that is none of the items
  EXPECT_EQ(c->Text(), "Otro generador");
  EXPECT_EQ(c->ItemIndex(), -1);
  c->SetText("Caldera");
  EXPECT_EQ(c->ItemIndex(), 0);
  EXPECT_TRUE(reg.eventos.empty());
}

TEST_F(Eventos, ComboListaDesplegableMuestraSoloSuItem) {
  auto* c = new TComboBox(&form, "CBCristal");
  c->SetStyle(csDropDownList);
  c->Items->Assign(std::vector<std::string>{"Simple", "Doble"});
  c->SetItemIndex(1);
  EXPECT_EQ(c->Text(), "Doble");
  c->SetText("simple");  // found without regard to letter case
  EXPECT_EQ(c->ItemIndex(), 0);
  c->Items->Clear();
  EXPECT_EQ(c->Text(), "");
}

// A pick runs OnClick and OnChange. What is typed runs nothing while it is
// typed; when the list is left an item typed is taken as a pick of it, and
// a text no item holds is refused with one box, the item taken before shown
// again and no event run. Enter settles it too.
TEST_F(Eventos, ComboUsuarioEligeClicYCambioYLoTecleadoSeAsientaAlSalir) {
  auto* c = new TComboBox(&form, "CBControl");
  auto* otro = new TEdit(&form, "EOtro");
  (void)otro;
  c->Items->Assign(std::vector<std::string>{"Sólo Cale", "Sólo Refri"});
  c->OnChange = reg.Anotar("Change");
  c->OnClick = reg.Anotar("Click");
  ASSERT_TRUE(prueba::ElegirItem(c, "Sólo Refri"));
  EXPECT_EQ(reg.eventos, (V{"CBControl.Click", "CBControl.Change"}));
  EXPECT_EQ(c->ItemIndex(), 1);
  reg.Limpiar();
  host.Limpiar();
  ASSERT_TRUE(prueba::Escribir(c, "AB"));
  EXPECT_TRUE(reg.eventos.empty());
  // What a store reads meanwhile is the item taken.
  EXPECT_EQ(c->Text(), "Sólo Refri");
  EXPECT_EQ(c->ItemIndex(), 1);
  prueba::Salir(c);
  EXPECT_TRUE(reg.eventos.empty());
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto,
            "«La lista»: «AB» no es ninguna de las opciones («Sólo Cale», «Sólo Refri»); se mantiene «Sólo Refri».");
  EXPECT_EQ(host.mensajes[0].titulo, "Valor incorrecto");
  EXPECT_EQ(TextoEnPantalla(c), "Sólo Refri");
  EXPECT_EQ(c->Text(), "Sólo Refri");
  // An item typed, with its case and accents, is a pick when the list is left.
  host.Limpiar();
  ASSERT_TRUE(prueba::Escribir(c, "sólo cale"));
  prueba::Salir(c);
  EXPECT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(c->Text(), "Sólo Refri");
  ASSERT_TRUE(prueba::Escribir(c, "Sólo Cale"));
  EXPECT_TRUE(reg.eventos.empty());
  EXPECT_EQ(c->Text(), "Sólo Cale");
  prueba::Salir(c);
  EXPECT_EQ(reg.eventos, (V{"CBControl.Click", "CBControl.Change"}));
  EXPECT_EQ(c->ItemIndex(), 0);
  EXPECT_EQ(host.mensajes.size(), 1u);
  // Enter settles it without leaving; the same item again runs nothing.
  reg.Limpiar();
  ASSERT_TRUE(prueba::Escribir(c, "Sólo Refri"));
  prueba::PulsarTecla(c, Qt::Key_Return, "\r");
  EXPECT_EQ(reg.eventos, (V{"CBControl.Click", "CBControl.Change"}));
  EXPECT_EQ(c->Text(), "Sólo Refri");
  reg.Limpiar();
  ASSERT_TRUE(prueba::Escribir(c, "Sólo Refri"));
  prueba::Salir(c);
  EXPECT_TRUE(reg.eventos.empty());
  // A list that takes a year besides its items.
  c->SetTomaTambien([](std::string_view t) { return t.size() == 4 && t.find_first_not_of("0123456789") == t.npos; });
  ASSERT_TRUE(prueba::Escribir(c, "1995"));
  prueba::Salir(c);
  EXPECT_EQ(reg.eventos, (V{"CBControl.Change"}));
  EXPECT_EQ(c->Text(), "1995");
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_EQ(host.mensajes.size(), 1u);
}

// A list of stored texts shown as display texts: the screen reads the
// display text, the program the stored one, whichever way the item came.
TEST_F(Eventos, ComboTraducidoMuestraUnTextoYGuardaOtro) {
  const auto mostrar = [](std::string_view t) { return t == "GasNatural" ? std::string("Gas natural") : std::string(t); };
  const auto guardar = [](std::string_view t) { return t == "Gas natural" ? std::string("GasNatural") : std::string(t); };
  for (TComboBoxStyle estilo : {csDropDown, csDropDownList}) {
    auto* c = new TComboBox(&form, estilo == csDropDown ? "CBCombustible" : "CBCombustibleLista");
    c->SetStyle(estilo);
    c->Items->Assign(std::vector<std::string>{"GasNatural", "GLP"});
    MostrarTraducido(c, mostrar, guardar);
    c->OnChange = reg.Anotar("Change");
    EXPECT_EQ(c->Combo()->itemText(0).toStdString(), "Gas natural");
    EXPECT_EQ(c->Combo()->itemText(1).toStdString(), "GLP");
    c->SetItemIndex(0);  // a fill
    EXPECT_EQ(c->Text(), "GasNatural");
    EXPECT_EQ(ui::TextoEnPantalla(c), "Gas natural");
    c->SetText("GLP");
    EXPECT_EQ(ui::TextoEnPantalla(c), "GLP");
    ASSERT_TRUE(prueba::ElegirItem(c, 0));  // the user's pick
    EXPECT_EQ(c->Text(), "GasNatural");
    EXPECT_EQ(ui::TextoEnPantalla(c), "Gas natural");
    EXPECT_EQ(c->Items->Vector(), (V{"GasNatural", "GLP"}));
  }
  // Typed: the display text is taken as its stored text; any other is
  // refused, named as the screen shows the items.
  auto* c = form.Buscar<TComboBox>("CBCombustible");
  c->SetItemIndex(1);
  reg.Limpiar();
  ASSERT_TRUE(prueba::Escribir(c, "Gas natural"));
  EXPECT_EQ(c->Text(), "GasNatural");
  EXPECT_EQ(c->ItemIndex(), 0);
  EXPECT_EQ(ui::TextoEnPantalla(c), "Gas natural");
  prueba::Salir(c);
  EXPECT_FALSE(reg.eventos.empty());
  host.Limpiar();
  ASSERT_TRUE(prueba::Escribir(c, "Gasoil"));
  EXPECT_EQ(c->Text(), "GasNatural");
  EXPECT_EQ(c->ItemIndex(), 0);
  prueba::Salir(c);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto,
            "«La lista»: «Gasoil» no es ninguna de las opciones («Gas natural», «GLP»); se mantiene «Gas natural».");
  EXPECT_EQ(ui::TextoEnPantalla(c), "Gas natural");
}

// A text longer than its box is read from its start, as it is filled and
// as the user picks it; the caret stays where the user types.
TEST_F(Eventos, ComboConTextoLargoMuestraSuPrincipio) {
  auto* c = new TComboBox(&form, "CBAnoConst");
  c->SetBounds(8, 8, 70, 21);
  c->Items->Assign(std::vector<std::string>{"Antes de 1979", "Después de 2019"});
  form.Show();
  QLineEdit* l = c->Combo()->lineEdit();
  ASSERT_NE(l, nullptr);
  ASSERT_GT(l->fontMetrics().horizontalAdvance(QString("Después de 2019")), l->width()) << "narrower than its text";
  // Where the caret is drawn once the box is painted: the start of the
  // text is on screen when the caret is at the box's left edge.
  const auto izquierdaDelCursor = [&] {
    (void)c->Widget()->grab();
    return l->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  };
  c->SetText("Después de 2019");
  EXPECT_EQ(l->text().toStdString(), "Después de 2019");
  EXPECT_EQ(l->cursorPosition(), 0);
  EXPECT_LT(izquierdaDelCursor(), 8);
  ASSERT_TRUE(prueba::ElegirItem(c, 0));
  ASSERT_TRUE(prueba::ElegirItem(c, 1));
  EXPECT_EQ(l->cursorPosition(), 0);
  EXPECT_LT(izquierdaDelCursor(), 8);
  ASSERT_TRUE(prueba::Escribir(c, "Después de 2019 y antes"));
  EXPECT_EQ(l->cursorPosition(), l->text().size()) << "typing keeps the caret at the end";
}

TEST_F(Eventos, PaginaPorCodigoSoloMuestraLaPagina) {
  auto* pc = new TPageControl(&form, "PageControl1");
  auto* a = new TTabSheet(pc, "TSTituloAutor");
  auto* b = new TTabSheet(pc, "TSResultados");
  pc->OnChange = reg.Anotar("Change");
  pc->OnChanging = [&](TObject*, bool&) { reg.eventos.push_back("PageControl1.Changing"); };
  a->OnShow = reg.Anotar("Show");
  b->OnShow = reg.Anotar("Show");
  a->OnHide = reg.Anotar("Hide");
  form.Show();
  EXPECT_EQ(reg.eventos, (V{"TSTituloAutor.Show"}));
  reg.Limpiar();
  pc->SetActivePage(b);
  EXPECT_EQ(pc->ActivePage(), b);
  EXPECT_EQ(reg.Cuenta("PageControl1.Change"), 0);
  EXPECT_EQ(reg.Cuenta("PageControl1.Changing"), 0);
  EXPECT_EQ(reg.Cuenta("TSResultados.Show"), 1);
  EXPECT_EQ(reg.Cuenta("TSTituloAutor.Hide"), 1);
}

TEST_F(Eventos, PaginaPorCodigoEnFormularioOcultoNoMuestraNada) {
  auto* pc = new TPageControl(&form, "PageControl1");
  new TTabSheet(pc, "TabSheet1");
  auto* b = new TTabSheet(pc, "TabSheet2");
  b->OnShow = reg.Anotar("Show");
  pc->SetActivePage(b);
  EXPECT_TRUE(reg.eventos.empty());
  form.Show();  // the page shows when the window does
  EXPECT_EQ(reg.eventos, (V{"TabSheet2.Show"}));
}

TEST_F(Eventos, PaginaElegidaPorUsuarioCambiandoMostrandoYCambio) {
  auto* pc = new TPageControl(&form, "PageControl4");
  auto* a = new TTabSheet(pc, "TabSheet3");
  auto* b = new TTabSheet(pc, "TabSheet2");
  pc->OnChanging = [&](TObject*, bool&) { reg.eventos.push_back("Changing"); };
  pc->OnChange = reg.Anotar("Change");
  b->OnShow = reg.Anotar("Show");
  form.Show();
  ASSERT_TRUE(prueba::ElegirPagina(b));
  EXPECT_EQ(reg.eventos, (V{"Changing", "TabSheet2.Show", "PageControl4.Change"}));
  reg.Limpiar();
  pc->OnChanging = [&](TObject*, bool& permitir) {
    reg.eventos.push_back("Changing");
    permitir = false;
  };
  EXPECT_FALSE(prueba::ElegirPagina(a));
  EXPECT_EQ(pc->ActivePage(), b);
  EXPECT_EQ(reg.eventos, (V{"Changing"}));
}

TEST_F(Eventos, NodoSeleccionadoPorCodigoNoLanzaNada) {
  auto* t = new TTreeView(&form, "LVSistemas");
  TTreeNode* s = t->Items->AddChild(nullptr, "Sistema 1");
  TTreeNode* i = t->Items->AddChild(s, "Instalación 1");
  t->OnClick = reg.Anotar("Click");
  t->OnChange = [&](TObject*, TTreeNode*) { reg.eventos.push_back("Change"); };
  t->SetSelected(i);
  s->SetSelected(true);
  EXPECT_TRUE(reg.eventos.empty());
  EXPECT_EQ(t->Selected(), s);
  ASSERT_TRUE(prueba::ClicNodo(t, i));
  EXPECT_EQ(reg.eventos, (V{"Change", "LVSistemas.Click"}));
}

TEST_F(Eventos, FocoEntraYSaleYUnMensajeEnOnExitNoRepiteOnExit) {
  auto* e1 = new TEdit(&form, "EValor");
  auto* e2 = new TEdit(&form, "EValor2");
  e1->OnEnter = reg.Anotar("Enter");
  e2->OnEnter = reg.Anotar("Enter");
  e2->OnExit = reg.Anotar("Exit");
  e1->OnExit = [&](TObject* s) {
    reg.Anotar("Exit")(s);
    // The box takes the focus and gives it back to the control being
    // entered when it closes, as the window system does.
    host.responder = [&](const rtl::RecordingHost::MensajeMostrado&) {
      form.SetFocusedControl(e2);
      return rtl::Respuesta::Ok;
    };
    ShowMessage("Valor fuera de rango");
  };
  ASSERT_TRUE(prueba::Enfocar(e1));
  ASSERT_TRUE(prueba::Enfocar(e2));
  EXPECT_EQ(reg.eventos, (V{"EValor.Enter", "EValor.Exit", "EValor2.Enter"}));
  EXPECT_EQ(host.Textos(), (V{"Valor fuera de rango"}));
  EXPECT_EQ(form.ActiveControl(), e2);
}

}  // namespace
}  // namespace ui
