// Pictures: BMP, JPEG and PNG files and bytes, bad data, drawing on a
// picture's canvas, and an image control that stretches its picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

class Graficos : public prueba::PruebaVentanas {
 protected:
  Graficos() {
    carpeta = fs::temp_directory_path() / ("pv_ui_graficos_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(carpeta);
  }
  ~Graficos() override { fs::remove_all(carpeta); }
  // A 40 x 20 picture: left half red, right half blue.
  static void Dibujo(TPicture& p) {
    p.SetSize(40, 20);
    TCanvas* c = p.Canvas();
    c->Brush->SetColor(clRed);
    c->FillRect(Rect(0, 0, 20, 20));
    c->Brush->SetColor(clBlue);
    c->FillRect(Rect(20, 0, 40, 20));
  }
  fs::path carpeta;
  TForm form{"TDefEdificio"};
};

TEST_F(Graficos, GuardaYLeeLosTresFormatos) {
  TPicture p;
  Dibujo(p);
  for (const char* nombre : {"plano.bmp", "imagePlano.jpg", "foto.png"}) {
    fs::path f = carpeta / nombre;
    ASSERT_TRUE(p.SaveToFile(f)) << nombre;
    TPicture q;
    ASSERT_TRUE(q.LoadFromFile(f)) << nombre;
    EXPECT_EQ(q.Width(), 40);
    EXPECT_EQ(q.Height(), 20);
    QColor izq = q.Imagen().pixelColor(5, 10), der = q.Imagen().pixelColor(35, 10);
    EXPECT_GT(izq.red(), 200) << nombre;
    EXPECT_LT(izq.blue(), 60) << nombre;
    EXPECT_GT(der.blue(), 200) << nombre;
  }
}

TEST_F(Graficos, BytesDeJpegYPng) {
  TPicture p;
  Dibujo(p);
  for (const char* formato : {"jpg", "png", "bmp"}) {
    std::string bytes = p.ABytes(formato);
    ASSERT_FALSE(bytes.empty()) << formato;
    TPicture q;
    ASSERT_TRUE(q.LoadFromBytes(bytes)) << formato;
    EXPECT_EQ(q.Width(), 40);
  }
  EXPECT_EQ(p.ABytes("jpg").substr(0, 2), std::string("\xFF\xD8"));
  EXPECT_EQ(p.ABytes("png").substr(1, 3), "PNG");
}

TEST_F(Graficos, DatosMalosNoCambianLaImagen) {
  TPicture p;
  Dibujo(p);
  std::string jpeg = p.ABytes("jpg");
  TPicture q;
  ASSERT_TRUE(q.LoadFromBytes(jpeg));
  int avisos = 0;
  q.OnChange = [&] { ++avisos; };
  EXPECT_FALSE(q.LoadFromBytes("no es una imagen"));
  EXPECT_FALSE(q.LoadFromBytes(""));
  EXPECT_FALSE(q.LoadFromBytes(jpeg.substr(0, 10)));  // cut short
  EXPECT_FALSE(q.LoadFromFile(carpeta / "no_existe.bmp"));
  std::ofstream(carpeta / "falsa.jpg") << "texto";
  EXPECT_FALSE(q.LoadFromFile(carpeta / "falsa.jpg"));
  EXPECT_EQ(q.Width(), 40);
  EXPECT_EQ(avisos, 0);
}

TEST_F(Graficos, DibujarEnElLienzo) {
  TPicture p;
  p.SetSize(50, 50);
  TCanvas* c = p.Canvas();
  c->Pen->SetColor(clBlack);
  c->MoveTo(0, 25);
  c->LineTo(50, 25);
  EXPECT_EQ(c->Pixel(10, 25), clBlack);
  EXPECT_EQ(c->Pixel(10, 10), clWhite);
  EXPECT_EQ(c->PenPos(), (TPoint{50, 25}));
  c->Brush->SetColor(RGB(0xFF, 0xB2, 0x00));
  c->Pen->SetColor(clNavy);
  c->Rectangle(5, 5, 15, 15);
  EXPECT_EQ(c->Pixel(5, 5), clNavy);       // outline
  EXPECT_EQ(c->Pixel(10, 10), RGB(0xFF, 0xB2, 0x00));  // fill
  EXPECT_EQ(c->Pixel(15, 15), clWhite);    // right and bottom stay outside
  c->Brush->SetColor(clWhite);
  c->Font->SetColor(clRed);
  c->TextOut(20, 30, "A");
  ASSERT_GT(c->TextWidth("A"), 0);
  bool rojo = false;  // the glyph's ink, smoothed at its edges
  for (int x = 20; x < 20 + c->TextWidth("A"); ++x)
    for (int y = 30; y < 30 + c->TextHeight("A"); ++y) {
      QColor q = p.Imagen().pixelColor(x, y);
      rojo |= q.red() > 200 && q.green() < 120 && q.blue() < 120;
    }
  EXPECT_TRUE(rojo);
  EXPECT_EQ(c->Pixel(-1, 0), clNone);
}

TEST_F(Graficos, ImagenEstiradaAlTamanoDelControl) {
  auto* im = Crear<TImage>(&form, "ImagePlano", 0, 0, 80, 40);
  Dibujo(*im->Picture);
  QImage v = im->Vista();
  EXPECT_EQ(v.pixelColor(60, 30).alpha(), 0) << "not stretched: the picture keeps its size";
  im->SetStretch(true);
  v = im->Vista();
  EXPECT_EQ(v.pixelColor(70, 35), QColor(0, 0, 255));
  EXPECT_EQ(v.pixelColor(10, 35), QColor(255, 0, 0));
  im->SetProportional(true);
  im->SetHeight(20);
  im->SetWidth(200);
  v = im->Vista();
  // Proportional: the 40 x 20 picture fills the height, 40 pixels wide.
  EXPECT_EQ(v.pixelColor(30, 10), QColor(0, 0, 255));
  EXPECT_EQ(v.pixelColor(100, 10).alpha(), 0);
}

TEST_F(Graficos, LienzoDeUnaImagenVacia) {
  auto* im = Crear<TImage>(&form, "Image1", 0, 0, 30, 30);
  TCanvas* c = im->Canvas();
  EXPECT_EQ(im->Picture->Width(), 30);
  c->Brush->SetColor(clLime);
  c->FillRect(Rect(0, 0, 30, 30));
  EXPECT_EQ(im->Vista().pixelColor(15, 15), QColor(0, 255, 0));
}

}  // namespace
}  // namespace ui
