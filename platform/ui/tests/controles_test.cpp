// The standard controls' own behaviour: memo lines under word wrap, labels,
// speed buttons in groups, bit buttons, the gauge, the date picker, tool bars.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cstdlib>

#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"
#include "platform/ui/tests/registro.h"

namespace ui {
namespace {

using prueba::Registro;
using V = std::vector<std::string>;

class Controles : public prueba::PruebaVentanas {
 protected:
  TForm form{"Form1"};
  Registro reg;
};

TEST_F(Controles, MemoSinAjusteCuentaParrafos) {
  auto* m = Crear<TMemo>(&form, "Memo1", 0, 0, 60, 80);
  m->SetWordWrap(false);
  struct Caso {
    const char* texto;
    V lineas;
  } casos[] = {
      {"", {}},
      {"\r\n", {""}},  // a final line break starts no line of its own
      {"uno\r\ndos\r\n", {"uno", "dos"}},
      {"uno\r\n\r\ndos", {"uno", "", "dos"}},
      {"una línea bastante más larga que la anchura del memo", {"una línea bastante más larga que la anchura del memo"}},
  };
  for (const auto& c : casos) {
    m->SetText(c.texto);
    EXPECT_EQ(m->Lines->Vector(), c.lineas) << c.texto;
    EXPECT_EQ(m->Lines->Count(), static_cast<int>(c.lineas.size()));
  }
}

TEST_F(Controles, MemoConAjusteCuentaLasLineasMostradas) {
  auto* m = Crear<TMemo>(&form, "MemoMejora1", 0, 0, 120, 80);
  m->SetScrollBars(ssBoth);
  m->SetWordWrap(true);
  std::string parrafo = "Sustituir las ventanas por otras con rotura de puente térmico y doble acristalamiento bajo emisivo";
  m->SetText(parrafo + "\r\nFin");
  V lineas = m->Lines->Vector();
  ASSERT_GT(lineas.size(), 3u) << "the long paragraph wraps over several lines";
  EXPECT_EQ(lineas.back(), "Fin");
  // The display lines hold the paragraph's text in order, without the wrap points.
  std::string junto;
  for (size_t i = 0; i + 1 < lineas.size(); ++i) junto += lineas[i];
  EXPECT_EQ(junto, parrafo);
  QFontMetrics fm(m->Editor()->font());
  for (size_t i = 0; i + 1 < lineas.size(); ++i) {
    std::string l = lineas[i];
    while (!l.empty() && l.back() == ' ') l.pop_back();
    EXPECT_LE(fm.horizontalAdvance(AQString(l)), 120) << l;
  }
  EXPECT_EQ(m->Parrafos(), (V{parrafo, "Fin"}));
  // Wider, fewer lines.
  m->SetWidth(2000);
  EXPECT_EQ(m->Lines->Count(), 2);
}

TEST_F(Controles, MemoLinesAnadeInsertaYBorraComoElControl) {
  auto* m = Crear<TMemo>(&form, "Memo1", 0, 0, 300, 80);
  int cambios = 0;
  m->OnChange = [&](TObject*) { ++cambios; };
  m->Lines->Add("");  // an empty memo with one empty line
  EXPECT_EQ(m->Lines->Count(), 1);
  EXPECT_EQ(m->Lines->Get(0), "");
  m->Lines->Clear();
  m->Lines->Add("uno");
  m->Lines->Add("tres");
  m->Lines->Insert(1, "dos");
  EXPECT_EQ(m->Lines->Vector(), (V{"uno", "dos", "tres"}));
  m->Lines->Put(2, "TRES");
  m->Lines->Delete(0);
  EXPECT_EQ(m->Lines->Vector(), (V{"dos", "TRES"}));
  EXPECT_EQ(m->Lines->Text(), "dos\r\nTRES\r\n");
  EXPECT_EQ(cambios, 7);
  EXPECT_THROW(m->Lines->Get(5), EListError);
}

TEST_F(Controles, MemoEscritoCambiaEnCadaTecla) {
  auto* m = Crear<TMemo>(&form, "MemoDescripcion", 0, 0, 300, 80);
  m->SetText("viejo");
  int cambios = 0;
  m->OnChange = [&](TObject*) { ++cambios; };
  ASSERT_TRUE(prueba::Escribir(m, "ab\ncd"));
  EXPECT_EQ(cambios, 5);
  EXPECT_EQ(m->Lines->Vector(), (V{"ab", "cd"}));
  EXPECT_EQ(m->Text(), "ab\r\ncd");
}

TEST_F(Controles, EtiquetaSeAjustaASuTexto) {
  auto* l = new TLabel(&form, "Label35");
  l->SetCaption("Si se vuelve a certificar");
  QFontMetrics fm(l->Widget()->font());
  EXPECT_EQ(l->Width(), fm.horizontalAdvance(QStringLiteral("Si se vuelve a certificar")));
  l->SetAutoSize(false);
  l->SetWidth(40);
  l->SetCaption("Otro texto más largo");
  EXPECT_EQ(l->Width(), 40);
  EXPECT_EQ(l->Caption(), "Otro texto más largo");
}

// A radio group on a dark colour with white captions: the captions take the
// font colour, the circles stay white with a dark dot, as on any other group,
// whether the colour is set before or after the items.
TEST_F(Controles, GrupoDeOpcionesOscuroConCirculosBlancos) {
  for (const bool antes : {true, false}) {
    auto* g = new TRadioGroup(&form, antes ? "RGEdificio" : "RGOtro");
    if (antes) g->SetColor(RGB(32, 60, 125));
    g->Items->Assign(V{"Base", "Mejora_1"});
    if (!antes) g->SetColor(RGB(32, 60, 125));
    g->Font->SetColor(clWhite);
    g->SetItemIndex(1);
    for (int i = 0; i < 2; ++i) {
      const QPalette p = g->Boton(i)->palette();
      EXPECT_EQ(p.color(QPalette::Base), QColor(Qt::white)) << antes << i;
      EXPECT_EQ(p.color(QPalette::Text), QColor(Qt::black)) << antes << i;
      EXPECT_EQ(p.color(QPalette::WindowText), QColor(Qt::white)) << antes << i;
      EXPECT_EQ(p.color(QPalette::Window), QColor(32, 60, 125)) << antes << i;
    }
  }
}

TEST_F(Controles, BotonesRapidosEnGrupo) {
  auto* a = new TSpeedButton(&form, "SB1");
  auto* b = new TSpeedButton(&form, "SB2");
  auto* suelto = new TSpeedButton(&form, "SB3");
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  a->OnClick = reg.Anotar("Click");
  b->OnClick = reg.Anotar("Click");
  a->SetDown(true);
  EXPECT_TRUE(reg.eventos.empty());
  ASSERT_TRUE(prueba::Pulsar(b));
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  ASSERT_TRUE(prueba::Pulsar(b));  // without AllowAllUp the button stays down
  EXPECT_TRUE(b->Down());
  b->SetAllowAllUp(true);
  ASSERT_TRUE(prueba::Pulsar(b));
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(reg.eventos, (V{"SB2.Click", "SB2.Click", "SB2.Click"}));
  suelto->SetDown(true);  // a button outside any group never stays down
  EXPECT_FALSE(suelto->Down());
  suelto->SetHint("Abrir proyecto");
  EXPECT_EQ(suelto->Widget()->toolTip().toStdString(), "Abrir proyecto");
  suelto->SetEnabled(false);
  EXPECT_FALSE(prueba::Pulsar(suelto));
}

TEST_F(Controles, BotonesConClase) {
  auto* ok = new TBitBtn(&form, "BitBtn1");
  ok->SetKind(bkOK);
  EXPECT_EQ(ok->Caption(), "Aceptar");
  EXPECT_EQ(ok->ModalResult(), mrOk);
  auto* no = new TBitBtn(&form, "BitBtn2");
  no->SetKind(bkNo);
  EXPECT_EQ(no->Caption(), "No");
  EXPECT_EQ(no->ModalResult(), mrNo);
  auto* cerrar = new TBitBtn(&form, "BitBtn3");
  cerrar->SetKind(bkClose);
  prueba::AlMostrarModal modal;
  modal.Luego([&](TForm&) { prueba::Pulsar(cerrar); });
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST_F(Controles, IndicadorDeProgreso) {
  auto* g = new TCGauge(&form, "CGauge5");
  EXPECT_EQ(g->Texto(), "0%");
  g->SetProgress(45);
  EXPECT_EQ(g->PercentDone(), 45);
  EXPECT_EQ(g->Texto(), "45%");
  g->SetProgress(150);
  EXPECT_EQ(g->Progress(), 100);
  g->SetMaxValue(8760);
  g->SetProgress(4380);
  EXPECT_EQ(g->PercentDone(), 50);
  g->SetMinValue(8760);  // empty range: 0 %, never a division by zero
  EXPECT_EQ(g->PercentDone(), 0);
}

// The percentage reads whole at any progress: over the filled part it is
// written in the contrast of the fore colour, over the empty part in that
// of the back colour.
TEST_F(Controles, ElTextoDelIndicadorSeLeeEnterizo) {
  struct Caso {
    TColor delante, detras;
  };
  for (const Caso c : {Caso{clBlack, clWhite}, Caso{clNavy, clWhite}, Caso{clYellow, clNavy}}) {
    auto* g = Crear<TCGauge>(&form, "CGauge5", 0, 0, 120, 22);
    g->SetForeColor(c.delante);
    g->SetBackColor(c.detras);
    g->SetProgress(50);  // "50%" straddles the end of the bar at x = 60
    const QImage img = g->Widget()->grab().toImage();
    const QFontMetrics fm(g->Widget()->font());
    const int ancho = fm.horizontalAdvance(QStringLiteral("50%"));
    const QRect texto((120 - ancho) / 2, (22 - fm.height()) / 2, ancho, fm.height());
    ASSERT_LT(texto.left(), 60);
    ASSERT_GT(texto.right(), 60);
    // Pixels of each half that differ from the colour behind them: the text.
    auto escrito = [&](int desde, int hasta, QColor fondo) {
      int n = 0;
      for (int y = texto.top(); y <= texto.bottom(); ++y)
        for (int x = desde; x < hasta; ++x) {
          const QColor p = img.pixelColor(x, y);
          n += std::abs(qGray(p.rgb()) - qGray(fondo.rgb())) > 100;
        }
      return n;
    };
    EXPECT_GT(escrito(texto.left(), 60, AQColor(c.delante)), 4) << "sobre la barra";
    EXPECT_GT(escrito(61, texto.right() + 1, AQColor(c.detras)), 4) << "sobre el fondo";
    delete g;
  }
}

TEST_F(Controles, SelectorDeFecha) {
  auto* d = new TDateTimePicker(&form, "DateTimePicker1");
  EXPECT_EQ(d->Date(), rtl::Hoy());
  d->OnChange = reg.Anotar("Change");
  d->SetDate({29, 2, 2024});
  EXPECT_EQ(d->Text(), "29/02/2024");
  d->SetText("31/02/2024");  // no such date: unchanged
  d->SetText("texto");
  EXPECT_EQ(d->Text(), "29/02/2024");
  EXPECT_TRUE(reg.eventos.empty());
  ASSERT_TRUE(prueba::ElegirFecha(d, {1, 3, 2024}));
  ASSERT_TRUE(prueba::ElegirFecha(d, {1, 3, 2024}));  // every date picked
  EXPECT_EQ(reg.eventos, (V{"DateTimePicker1.Change", "DateTimePicker1.Change"}));
}

TEST_F(Controles, BarraDeHerramientasAlineaSusBotonesVisibles) {
  auto* barra = new TToolBar(&form, "ToolBarPrincipal");
  auto* a = Crear<TSpeedButton>(barra, "SBAcerca", 0, 0, 23, 22);
  auto* b = Crear<TSpeedButton>(barra, "SBBorrar", 0, 0, 23, 22);
  auto* c = Crear<TSpeedButton>(barra, "SBDuplicar", 0, 0, 30, 22);
  EXPECT_EQ(a->Left(), 0);
  EXPECT_EQ(b->Left(), 23);
  EXPECT_EQ(c->Left(), 46);
  b->Hide();
  EXPECT_EQ(c->Left(), 23);
}

TEST_F(Controles, EditSoloLecturaYLongitudMaxima) {
  auto* e = new TEdit(&form, "EditVersion");
  e->SetText("VORDA 2026.09.30");
  e->SetReadOnly(true);
  int cambios = 0;
  e->OnChange = [&](TObject*) { ++cambios; };
  EXPECT_FALSE(prueba::Escribir(e, "otra"));
  EXPECT_EQ(e->Text(), "VORDA 2026.09.30");
  EXPECT_EQ(cambios, 0);
  e->SetReadOnly(false);
  e->SetMaxLength(3);
  EXPECT_FALSE(prueba::Escribir(e, "12345"));
  EXPECT_EQ(e->Text(), "123");
}

TEST_F(Controles, TeclaAnuladaEnOnKeyPress) {
  auto* e = new TEdit(&form, "ENumero");
  e->OnKeyPress = [](TObject*, char32_t& k) {
    if (k != U',' && (k < U'0' || k > U'9')) k = 0;
  };
  EXPECT_FALSE(prueba::Escribir(e, "1a,5"));
  EXPECT_EQ(e->Text(), "1,5");
  int teclas = 0;
  e->OnKeyDown = [&](TObject*, int& k, TShiftState) { teclas += k == VK_RETURN; };
  prueba::PulsarTecla(e, Qt::Key_Return, "\r");
  EXPECT_EQ(teclas, 1);
}

TEST_F(Controles, ColorYFuenteDeUnEdit) {
  auto* e = new TEdit(&form, "EUCRISTAL");
  EXPECT_EQ(e->Color(), clWindow);
  e->SetColor(clSilver);
  EXPECT_EQ(e->Widget()->palette().color(QPalette::Base), QColor(192, 192, 192));
  e->Font->SetColor(clRed);
  e->Font->SetStyle({fsBold});
  EXPECT_EQ(e->Widget()->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_TRUE(e->Widget()->font().bold());
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
  EXPECT_EQ(RGB(0xFF, 0xB2, 0x00), 0x00B2FFu);
}

TEST_F(Controles, EtiquetaYPanelSinFocoHacenClicConElRaton) {
  auto* p = new TPanel(&form, "PDC");
  auto* l = new TLabel(p, "LabelDemCalefLetra");
  l->SetCaption("B 15,3");
  p->OnClick = reg.Anotar("Click");
  l->OnClick = reg.Anotar("Click");
  auto* e = new TEdit(&form, "E");
  e->OnExit = reg.Anotar("Exit");
  ASSERT_TRUE(prueba::Enfocar(e));
  ASSERT_TRUE(prueba::Pulsar(l));
  ASSERT_TRUE(prueba::Pulsar(p));
  EXPECT_EQ(reg.eventos, (V{"LabelDemCalefLetra.Click", "PDC.Click"}));
  p->Hide();
  EXPECT_FALSE(prueba::Pulsar(l)) << "a label on a hidden panel cannot be clicked";
}

}  // namespace
}  // namespace ui
