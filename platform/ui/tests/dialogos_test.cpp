// File dialogs through the host, filter strings, the Qt host without a
// screen, the clipboard and the print preview of a picture.

#include <gtest/gtest.h>

#include <chrono>

#include <QFileDialog>

#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"

namespace ui {
namespace {

using V = std::vector<std::string>;

class Dialogos : public prueba::PruebaVentanas {
 protected:
  TForm form{"TForm1"};
};

TEST(Filtros, DeLaBibliotecaDeClasesAQt) {
  struct Caso {
    const char* vcl;
    const char* qt;
  } casos[] = {
      {"", ""},
      {"Ficheros XML (*.xml)|*.xml", "Ficheros XML (*.xml)"},
      {"Texto (*.txt)|*.txt|Todos (*.*)|*.*", "Texto (*.txt);;Todos (*.*)"},
      {"Proyectos|*.xml;*.ctx", "Proyectos (*.xml *.ctx)"},
      {"Imagen JPEG|*.jpg", "Imagen JPEG (*.jpg)"},
  };
  for (const auto& c : casos) EXPECT_EQ(FiltroQt(c.vcl), c.qt) << c.vcl;
  EXPECT_EQ(PatronesDelFiltro("Texto (*.txt)|*.txt|Todos (*.*)|*.*", 2), "*.*");
  EXPECT_EQ(PatronesDelFiltro("Texto (*.txt)|*.txt", 3), "");
}

TEST_F(Dialogos, AbrirYGuardarPreguntanAlHost) {
  auto* abrir = new TOpenDialog(&form, "OpenDialog1");
  abrir->SetFilter("Ficheros XML (*.xml)|*.xml");
  abrir->SetInitialDir("/proyectos");
  abrir->SetFileName("Nuevo.xml");
  host.FicheroAbrir("/proyectos/casa.xml");
  ASSERT_TRUE(abrir->Execute());
  EXPECT_EQ(abrir->FileName(), "/proyectos/casa.xml");
  EXPECT_FALSE(abrir->Execute()) << "cancelled";
  EXPECT_EQ(abrir->FileName(), "/proyectos/casa.xml");
  ASSERT_EQ(host.dialogos.size(), 2u);
  EXPECT_EQ(host.dialogos[0].filtro, "Ficheros XML (*.xml)|*.xml");
  EXPECT_EQ(host.dialogos[0].carpetaInicial, "/proyectos");
  EXPECT_EQ(host.dialogos[0].nombreInicial, "Nuevo.xml");
  auto* guardar = new TSaveDialog(&form, "SaveDialog1");
  guardar->SetDefaultExt("txt");
  host.FicheroGuardar("/tmp/tabla.txt");
  ASSERT_TRUE(guardar->Execute());
  EXPECT_EQ(guardar->FileName(), "/tmp/tabla.txt");
  EXPECT_EQ(host.dialogos.back().extensionPorDefecto, "txt");
  EXPECT_EQ(form.Buscar<TSaveDialog>("SaveDialog1"), guardar);
}

TEST(QtHostSinPantalla, ContestaElPrimerBotonSinEsperar) {
  prueba::AplicacionQt();
  ASSERT_TRUE(SinPantalla());
  QtHost h;
  auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(h.Mensaje("¿Guardar?", "AVISO", rtl::Botones::YesNoCancel, rtl::Icono::Pregunta), rtl::Respuesta::Yes);
  EXPECT_EQ(h.Mensaje("Mal uso", "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso), rtl::Respuesta::Ok);
  EXPECT_EQ(h.ElegirFicheroAbrir({}), "");
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));
  TForm f("F");
  auto* g = new TCGauge(&f, "CGauge5");
  h.SetGauge(g);
  std::string caption;
  h.AlTextoProgreso = [&](std::string_view t) { caption = std::string(t); };
  h.Progreso(30, "Calculando Mejora_1");
  EXPECT_EQ(g->Progress(), 30);
  EXPECT_EQ(caption, "Calculando Mejora_1");
  EXPECT_TRUE(h.ProcesarEventos());
  h.Cancelar();
  EXPECT_FALSE(h.ProcesarEventos());
}

TEST(QtHostSinPantalla, BotonesEnEspanol) {
  EXPECT_EQ(TextosBotones(rtl::Botones::Ok), (V{"Aceptar"}));
  EXPECT_EQ(TextosBotones(rtl::Botones::OkCancel), (V{"Aceptar", "Cancelar"}));
  EXPECT_EQ(TextosBotones(rtl::Botones::YesNoCancel), (V{"Sí", "No", "Cancelar"}));
  EXPECT_EQ(TextosBotones(rtl::Botones::RetryCancel), (V{"Reintentar", "Cancelar"}));
  EXPECT_EQ(TextosBotones(rtl::Botones::AbortRetryIgnore), (V{"Anular", "Reintentar", "Omitir"}));
}

// The file dialog is roomy, 900 x 540 at least, but no larger than the
// screen's work area less its frame and title bar: on an 800 x 600 screen
// it takes the screen's width.
TEST_F(Dialogos, ElDialogoDeFicheroCabeEnLaPantalla) {
  rtl::DialogoFichero d;
  d.titulo = "Abrir proyecto";
  d.carpetaInicial = "/tmp";
  {
    const QSize grande = CrearDialogoFichero(d, false)->size();
    EXPECT_GE(grande.width(), 900);
    EXPECT_GE(grande.height(), 540);
  }
  for (const TRect& pantalla : {Bounds(0, 0, 800, 600), Bounds(0, 0, 1366, 728)}) {
    prueba::PantallaSimulada simulada(pantalla);
    for (bool guardar : {false, true}) {
      const QSize s = CrearDialogoFichero(d, guardar)->size();
      // The frame the kit counts round a window: 4 at each side, 30 on top.
      EXPECT_LE(s.width() + 8, pantalla.Width()) << pantalla.Width();
      EXPECT_LE(s.height() + 34, pantalla.Height()) << pantalla.Height();
    }
  }
}

TEST_F(Dialogos, PortapapelesConTextoYConImagen) {
  Clipboard()->SetAsText("conta;hora;dia;mes;");
  EXPECT_EQ(Clipboard()->AsText(), "conta;hora;dia;mes;");
  TPicture p;
  p.SetSize(30, 10);
  p.Canvas()->Brush->SetColor(clRed);
  p.Canvas()->FillRect(Rect(0, 0, 30, 10));
  Clipboard()->Assign(p);
  ASSERT_TRUE(Clipboard()->HasPicture());
  EXPECT_EQ(Clipboard()->Picture().size(), QSize(30, 10));
  EXPECT_EQ(Clipboard()->Picture().pixelColor(5, 5), QColor(255, 0, 0));
}

TEST_F(Dialogos, VistaPreviaSePreparaSinPantallaYSinEsperar) {
  TPicture p;
  p.SetSize(200, 100);
  p.Canvas()->Brush->SetColor(clBlue);
  p.Canvas()->FillRect(Rect(0, 0, 200, 100));
  TVistaPrevia v(p.Imagen(), "Gráfica horaria");
  v.Mostrar();
  EXPECT_EQ(v.PaginasPreparadas(), 1);
  QImage pagina = v.Pagina(400, 600);
  // The picture keeps its shape: the full width, half as high, at the top.
  EXPECT_EQ(pagina.pixelColor(200, 100), QColor(0, 0, 255));
  EXPECT_EQ(pagina.pixelColor(200, 300), QColor(255, 255, 255));
  TVistaPrevia vacia(QImage{});
  vacia.Mostrar();
  EXPECT_EQ(vacia.PaginasPreparadas(), 0);
}

// Under a real display (xvfb-run) a test answers nothing by hand: the
// preview and a modal form nobody answers return at once.
class CapturasDialogos : public prueba::PruebaCapturas {};

TEST_F(CapturasDialogos, NadieEsperaAUnUsuarioConPantalla) {
  ASSERT_FALSE(SinPantalla());
  TPicture p;
  p.SetSize(200, 100);
  TVistaPrevia v(p.Imagen(), "Gráfica");
  v.Mostrar();
  EXPECT_EQ(v.PaginasPreparadas(), 1);
  TForm f{"Sin respuesta"};
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_FALSE(f.Visible());
  {
    prueba::AlMostrarModal modal;
    modal.Luego([](TForm&) {});  // looks, leaves it open
    EXPECT_EQ(f.ShowModal(), mrCancel);
  }
}

}  // namespace
}  // namespace ui
