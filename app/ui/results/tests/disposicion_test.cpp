// The results window as it is seen: the study button covers no tab, the
// gauge has room for "100%", the scale titles stay clear of their letter
// panels, no stray label shows through a page, the chart buttons leave
// the axis numbers visible and the building switch covers nothing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

#include <array>

#include <string>
#include <utility>
#include <vector>

#include "app/ui/results/resultados.h"
#include "app/ui/results/tests/resultados_prueba.h"
#include "platform/ui/prueba/arnes.h"
#include "platform/ui/prueba/disposicion.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;

using DisposicionResultados = VentanaResultadosTest;

// A control's rectangle in the window's client area.
QRect EnVentana(TResultadosT& r, ui::TControl* c) {
  QWidget* w = c->Widget();
  return {w->mapTo(r.BBAnalisisPuntual->Widget()->parentWidget(), QPoint(0, 0)), w->size()};
}

// Every visible tab caption of the three upper tab strips, in the window.
std::vector<std::pair<std::string, QRect>> Pestanas(TResultadosT& r) {
  std::vector<std::pair<std::string, QRect>> v;
  QWidget* ventana = r.BBAnalisisPuntual->Widget()->parentWidget();
  for (ui::TPageControl* pc : {r.PageControl1, r.PageControl4, r.PageControl5})
    for (int i = 0; i < pc->PageCount(); ++i) {
      ui::TTabSheet* p = pc->Pages(i);
      if (!p->TabVisible()) continue;
      const ui::TRect t = pc->RectanguloPestana(p);
      v.emplace_back(p->Caption(), QRect(pc->Widget()->mapTo(ventana, QPoint(t.Left, t.Top)),
                                         QSize(t.Width(), t.Height())));
    }
  return v;
}

int FinPestanasTendencias(TResultadosT& r) {
  int fin = 0;
  for (int i = 0; i < r.PageControl5->PageCount(); ++i)
    if (r.PageControl5->Pages(i)->TabVisible()) {
      const ui::TRect t = r.PageControl5->RectanguloPestana(r.PageControl5->Pages(i));
      fin = std::max(fin, EnVentana(r, r.PageControl5).x() + t.Right);
    }
  return fin;
}

TEST_F(DisposicionResultados, ElBotonDeEstudioNoTapaNingunaPestana) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  ASSERT_TRUE(r.BBAnalisisPuntual->Visible());
  struct Caso {
    int ancho;
    bool sitioPropio;  // W - 957 covers no tab at this width
  };
  for (Caso c : {Caso{1900, true}, Caso{1300, false}, Caso{1100, false}, Caso{960, false}}) {
    r.SetBounds(0, 0, c.ancho, 800);
    r.FormResize(&r);
    const int W = c.ancho;
    const QRect boton = EnVentana(r, r.BBAnalisisPuntual);
    for (const auto& [texto, pestana] : Pestanas(r))
      EXPECT_FALSE(pestana.intersects(boton)) << c.ancho << ": tapa \"" << texto << "\"";
    if (c.sitioPropio) {
      EXPECT_EQ(r.BBAnalisisPuntual->Left(), W - 957) << c.ancho;
      EXPECT_EQ(r.BBAnalisisPuntual->Top(), 45) << c.ancho;
    } else {
      // Right of the trend page's last tab, on that tab row.
      EXPECT_EQ(r.BBAnalisisPuntual->Left(), FinPestanasTendencias(r) + 8) << c.ancho;
      EXPECT_EQ(r.BBAnalisisPuntual->Top(),
                r.PageControl5->Barra()->mapTo(r.BBAnalisisPuntual->Widget()->parentWidget(), QPoint(0, 0)).y())
          << c.ancho;
    }
    EXPECT_LE(boton.right(), W) << c.ancho;
  }
}

TEST_F(DisposicionResultados, ElIndicadorDeProgresoCabeCienPorCien) {
  Proyecto(0, 1);
  TResultadosT& r = AbrirResultados();
  r.SetBounds(0, 0, 1300, 800);
  r.FormResize(&r);
  // The delete button of a project with improvements and the gauge shown.
  r.SBBorrar->SetEnabled(true);
  r.CGauge5->Show();
  r.CGauge5->SetProgress(100);
  ASSERT_EQ(r.CGauge5->Texto(), "100%");
  const QFontMetrics fm(r.CGauge5->Widget()->font());
  EXPECT_GE(r.CGauge5->Width(), fm.horizontalAdvance(QStringLiteral("100%")) + 8);
  EXPECT_LE(fm.height(), r.CGauge5->Height());
  // The whole bar, gauge included, inside the tool bar and the window.
  int fin = 0;
  for (int i = 0; i < r.ToolBarPrincipal->ControlCount(); ++i) {
    ui::TControl* c = r.ToolBarPrincipal->Controls(i);
    if (!c->Visible()) continue;
    EXPECT_GE(c->Left(), fin) << c->Name() << " montado sobre el anterior";
    fin = c->Left() + c->Width();
  }
  EXPECT_EQ(fin, r.CGauge5->Left() + r.CGauge5->Width());
  EXPECT_LE(fin, r.ToolBarPrincipal->Width());
  EXPECT_LE(r.ToolBarPrincipal->Left() + r.ToolBarPrincipal->Width(), r.Width());
}

TEST_F(DisposicionResultados, ElResumenSeDesplazaEnUnaVentanaEstrecha) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(r.TabSheet3->Visible());
  auto* area = qobject_cast<QScrollArea*>(r.SBResumen->Widget());
  ASSERT_NE(area, nullptr);
  // Sideways scrolling only where the window is narrower than the summary;
  // the official-file command is reached by it, and the panel fills the page.
  for (int ancho : {960, 1300, 1900}) {
    r.SetBounds(0, 0, ancho, 800);
    r.FormResize(&r);
    QCoreApplication::sendPostedEvents();  // the bars follow when Qt lays out
    EXPECT_EQ(area->horizontalScrollBar()->isVisible(), ancho < 1260) << ancho;
    EXPECT_EQ(r.PResultados->Width(), std::max(1240, area->viewport()->width())) << ancho;
    EXPECT_LE(r.BitBtn6->Left() + r.BitBtn6->Width(), r.PResultados->Width()) << ancho;
  }
}

// The hourly viewer follows its window: on a wide screen the page control
// of its charts fills the page, so the 2D chart of the year is not cut at
// the 1260 pixels of the design; on a narrow one it stays in the window.
TEST_F(DisposicionResultados, ElVisorHorarioSigueALaVentana) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet9));
  // From the laptop up and down again, each size by the window's own resize.
  for (auto [ancho, alto] : {std::pair{1358, 694}, std::pair{1912, 1046}, std::pair{1600, 1000}, std::pair{1358, 694}}) {
    r.SetBounds(0, 0, ancho, alto);
    const ui::TControl* pagina = r.PageControl3->Parent();
    EXPECT_EQ(r.PageControl3->Left() + r.PageControl3->Width(), pagina->Width()) << ancho;
    EXPECT_EQ(r.PageControl3->Top() + r.PageControl3->Height(), pagina->Height()) << ancho;
    // The 2D chart (W - W/4 wide, W the client area's width) lies whole on its page.
    const int W = ancho;
    EXPECT_EQ(r.Chart8->Width(), W - W / 4) << ancho;
    EXPECT_LE(r.Chart8->Left() + r.Chart8->Width(), r.TSGrafica->Width()) << ancho;
  }
}

// Whether the caption fits its label: on its lines when it wraps, on one
// line otherwise.
bool CabeElTexto(ui::TLabel* l) {
  const QFontMetrics fm(l->Widget()->font());
  const QString texto = QString::fromStdString(l->Caption());
  if (!l->WordWrap()) return fm.horizontalAdvance(texto) <= l->Width();
  const QRect r = fm.boundingRect(QRect(0, 0, l->Width(), 10000), Qt::TextWordWrap, texto);
  return r.width() <= l->Width() && r.height() <= l->Height();
}

TEST_F(DisposicionResultados, LosTitulosDeLasEscalasNoQuedanBajoLaLetra) {
  Proyecto(4);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(r.TabSheet3->Visible());
  for (int calificacion : {0, 1}) {
    if (r.RGCalificacion->ItemIndex() != calificacion) {
      ASSERT_TRUE(ElegirItem(r.RGCalificacion, calificacion));
    }
    for (auto* e : {&r.DemCalef, &r.DemRefrig, &r.COCalef, &r.CORefrig, &r.COACS, &r.COILU, &r.COTotal}) {
      ASSERT_NE(e->Titulo, nullptr);
      EXPECT_TRUE(CabeElTexto(e->Titulo)) << e->Titulo->Caption();
      const ui::TRect t = e->Titulo->BoundsRect();
      const QRect titulo(t.Left, t.Top, t.Width(), t.Height());
      // The letter panel at each class it can take: 16 above the band.
      for (ui::TLabel* banda : e->Bandas) {
        const QRect panel(e->Panel->Left(), banda->Top() - 16, e->Panel->Width(), e->Panel->Height());
        EXPECT_FALSE(titulo.intersects(panel)) << e->Titulo->Caption() << " / " << banda->Caption();
      }
    }
    // The long total title does not run into the official-file captions above.
    for (ui::TLabel* l : {r.Label24, r.Label25}) {
      const ui::TRect a = l->BoundsRect(), b = r.Label117->BoundsRect();
      EXPECT_FALSE(QRect(a.Left, a.Top, a.Width(), a.Height()).intersects(QRect(b.Left, b.Top, b.Width(), b.Height())))
          << l->Caption();
    }
  }
}

TEST_F(DisposicionResultados, NingunaEtiquetaDelFondoAsomaPorLasPaginas) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet23));
  EXPECT_EQ(r.Label35->Caption(), "Si se vuelve a certificartarda 15 segundos");
  // The window's own controls that the page would let through: only those
  // drawn over the tab strips may be seen.
  for (int i = 0; i < r.ControlCount(); ++i) {
    ui::TControl* c = r.Controls(i);
    if (!c->Widget()->isVisible() || c == r.PageControl1) continue;
    const QRect zona = EnVentana(r, c);
    const QRect pagina = EnVentana(r, r.TabSheet23);
    const bool encima = c->Widget()->parentWidget()->children().indexOf(c->Widget()) >
                        c->Widget()->parentWidget()->children().indexOf(r.PageControl1->Widget());
    EXPECT_TRUE(encima || !zona.intersects(pagina)) << c->Name() << " bajo las pestañas";
  }
  EXPECT_FALSE(r.Label35->Widget()->isVisible());
}

TEST_F(DisposicionResultados, LosBotonesDeLasGraficasNoTapanElEje) {
  Proyecto(0, 2);
  ResultadosFingidos();
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TSComparacion));
  for (const BotonesGrafica& c : BotonesDeLasGraficasDeComparacion(r)) {
    // Still at the chart's lower left corner, the copy button on top.
    EXPECT_EQ(c.copiar->Parent(), c.grafica);
    EXPECT_LT(c.copiar->Top(), c.previa->Top());
    EXPECT_LT(c.copiar->Left(), c.grafica->Width() / 4);
    EXPECT_GT(c.previa->Top(), c.grafica->Height() / 2);
    // Under the buttons the chart draws nothing: no axis number is hidden.
    const QImage imagen = c.grafica->Imagen().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(imagen.width(), c.grafica->Width()) << c.grafica->Name();
    const QRgb fondo = imagen.pixel(1, 1);
    int pintados = 0;
    for (int y = c.copiar->Top(); y < c.previa->Top() + c.previa->Height() && y < imagen.height(); ++y)
      for (int x = c.copiar->Left(); x < c.copiar->Left() + c.copiar->Width(); ++x)
        if (imagen.pixel(x, y) != fondo) ++pintados;
    EXPECT_EQ(pintados, 0) << c.grafica->Name();
  }
}

// The switch of three and of six buildings on every page, at the size the
// window opens with and wider: it stays at its place and covers nothing; the
// content it would cover lies below it.
TEST_F(DisposicionResultados, ElSelectorDeEdificioNoTapaNada) {
  using ui::prueba::ExcepcionSolape;
  using ui::prueba::Permite;
  const std::array excepciones = {
      ExcepcionSolape{"", "RGEdificio", "PageControl1", Permite::SinTapar, "fila de pestañas"}};
  Proyecto(0);
  for (int n : {3, 6}) {
    while (Gestor().NumEdificios() < n) {
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      ASSERT_TRUE(Gestor().DuplicarActivo());
    }
    ListaPrincipal();
    ResultadosFingidos();
    TResultadosT& r = AbrirResultados();
    ASSERT_TRUE(r.RGEdificio->Visible()) << n;
    for (auto [ancho, alto] : {std::pair{1280, 900}, std::pair{1600, 1000}}) {
      r.SetBounds(0, 0, ancho, alto);
      const std::string que = std::to_string(n) + " edificios a " + std::to_string(ancho);
      EXPECT_EQ(r.RGEdificio->Height(), 15 * n + 25) << que;
      EXPECT_EQ(r.RGEdificio->Left(), ancho - 257) << que;
      EXPECT_EQ(r.RGEdificio->Top(), 25) << que;
      ui::prueba::InformeDisposicion informe;
      informe.Revisar(r, que, excepciones, [&](ui::TTabSheet* p) {
        return p->PageControl() == r.PageControl1 && r.PageControl1->ActivePage() != p;
      });
      for (const ui::prueba::FalloDisposicion& f : informe.Fallos())
        EXPECT_TRUE(f.control != "RGEdificio" && f.otro != "RGEdificio") << f.Texto();
    }
    ventana.reset();
  }
}

}  // namespace
}  // namespace resultados_prueba
