// A screenshot of the package window, for looking at it (build/capturas/).
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/rtl/rutas.h"
#include "platform/ui/prueba/arnes.h"
#include "tools/package/form1.h"

namespace {

class Captura : public ui::prueba::PruebaVentanas {};

TEST_F(Captura, VentanaDePaquetes) {
  rtl::FijarCarpetaPrograma(PV_BIN_DIR);
  ozuk::TForm1 form;
  form.Show();
  const std::filesystem::path carpeta = std::filesystem::path(PV_BIN_DIR).parent_path() / "capturas";
  std::filesystem::create_directories(carpeta);
  QImage imagen = form.Widget()->grab().toImage();
  EXPECT_EQ(imagen.width(), 729);
  ASSERT_TRUE(imagen.save(QString::fromStdString((carpeta / "oZUK_Vorda.png").string())));
  // The banner and the buttons show their pictures, not an empty face.
  const QRect banner(form.Image1->Left(), form.Image1->Top(), form.Image1->Width(), form.Image1->Height());
  QImage trozo = imagen.copy(banner);
  EXPECT_NE(trozo.pixel(40, 50), trozo.pixel(150, 2));
  // The box that shows what the programs wrote.
  ozuk::TFormSalida salida(
      "Start ...\nDatosEdificio_:\t12 ... only parsed \t12\nModelo_:\t7\n\nCompresion zip:--> .oZUK:\n"
      "7za a \"/home/usuario/proyectos/casa_certi.oZUK\" interfazVORDA_oZUK.xml interfazVORDA_gbXML.xml\n"
      "Everything is Ok\n\n/home/usuario/proyectos/casa_certi.xml:... done.\n");
  salida.Show();
  QImage caja = salida.Widget()->grab().toImage();
  EXPECT_EQ(caja.width(), 640);
  ASSERT_TRUE(caja.save(QString::fromStdString((carpeta / "oZUK_Vorda_salida.png").string())));
  rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable());
}

}  // namespace
