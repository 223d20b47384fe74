// Pictures of the editor's frame on each tab with both fixture projects,
// and of the help panel in picture and text mode (run under xvfb-run with
// the label "capturas"; written to build/capturas/).

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/ui/building/tests/editor_prueba.h"

namespace editor::prueba {
namespace {

using ui::prueba::Capturar;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

class CapturasEditorEdificio : public PruebaEditor {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    PruebaEditor::SetUp();
  }
  TDefEdificio& Mostrar(const std::string& pagina) {
    TDefEdificio& ed = Editor(pagina);
    ed.SetWindowState(ui::wsNormal);
    ed.SetBounds(0, 0, 1280, 900);
    QApplication::processEvents();
    return ed;
  }
  void Foto(TDefEdificio& ed, const std::string& nombre) {
    QApplication::processEvents();
    EXPECT_FALSE(Capturar(ed, nombre).empty()) << nombre;
  }
  // Every sub-page of both tabs.
  void Recorrer(TDefEdificio& ed, const std::string& prefijo) {
    ASSERT_TRUE(ed.PageControl1->ActivePage() == ed.TSGlobales || ElegirPagina(ed.TSGlobales));
    for (ui::TTabSheet* h : {ed.TabSheet1, ed.TabSheetIlu, ed.TabSheet3, ed.TabSheet2}) {
      if (!h->TabVisible()) continue;  // "Iluminación" is offered for tertiary buildings only
      ASSERT_TRUE(h->PageControl()->ActivePage() == h || ElegirPagina(h));
      Foto(ed, prefijo + "_global_" + h->Name());
    }
    ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
    for (ui::TTabSheet* h : {ed.TSLocalidad, ed.TSMuros, ed.TSCubiertas, ed.TSSuelos, ed.TSPT, ed.TSHuecos}) {
      if (!h->TabVisible()) continue;
      ASSERT_TRUE(h->PageControl()->ActivePage() == h || ElegirPagina(h));
      Foto(ed, prefijo + "_edificio_" + h->Name());
    }
  }
};

TEST_F(CapturasEditorEdificio, BloqueDeViviendasEnCadaPestana) {
  Abrir(kBloque);
  Edificios(3);
  // A plan to show on "Imagenes": a drawn JPEG.
  QImage plano(480, 360, QImage::Format_RGB32);
  plano.fill(Qt::white);
  {
    QPainter p(&plano);
    p.setPen(QPen(Qt::darkBlue, 6));
    p.drawRect(60, 60, 360, 240);
    p.drawLine(60, 180, 420, 180);
    p.drawLine(240, 60, 240, 300);
  }
  const fs::path jpg = fs::temp_directory_path() / ("pv_captura_plano_" + std::to_string(::getpid()) + ".jpg");
  ASSERT_TRUE(plano.save(QString::fromStdString(jpg.string()), "JPG"));
  TDefEdificio& ed = Mostrar("Global");
  ASSERT_TRUE(ElegirPagina(ed.TabSheet2));
  host.FicheroAbrir(jpg.string());
  ASSERT_TRUE(Pulsar(ed.B_PLANO));
  Recorrer(ed, "editor_bloque");
  fs::remove(jpg);
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

TEST_F(CapturasEditorEdificio, LocalComercialEnCadaPestana) {
  Abrir(kLocal);
  TDefEdificio& ed = Mostrar("Muros");
  Recorrer(ed, "editor_local");
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

TEST_F(CapturasEditorEdificio, PanelDeAyudaEnImagenYEnTexto) {
  Abrir(kBloque);
  TDefEdificio& ed = Mostrar("Muros");
  ed.MostrarAyuda("Tipologias");
  Foto(ed, "editor_ayuda_imagen");
  ASSERT_TRUE(Pulsar(ed.SBAcerca));
  Foto(ed, "editor_ayuda_texto_muros");
  ed.BitBtn36Click(&ed);
  Foto(ed, "editor_ayuda_guia_puentes");
  ASSERT_TRUE(Pulsar(ed.BBZonaClimatica));
  ASSERT_TRUE(ElegirPagina(ed.TSGlobales));
  ASSERT_TRUE(Pulsar(ed.SBAcerca));
  Foto(ed, "editor_ayuda_texto_global");
}

}  // namespace
}  // namespace editor::prueba
