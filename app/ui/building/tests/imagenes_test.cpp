// The plan and the photo of the project on the sub-page "Imagenes".

#include <gtest/gtest.h>

#include <QImage>

#include "app/ui/building/tests/editor_prueba.h"
#include "common/xml/base64.h"
#include "platform/rtl/ficheros.h"

namespace editor::prueba {
namespace {

using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

class EditorEdificioImagenes : public PruebaEditor {
 protected:
  void SetUp() override {
    PruebaEditor::SetUp();
    if (IsSkipped()) return;
    temporal = fs::temp_directory_path() / ("pv_editor_imagenes_" + std::to_string(::getpid()));
    fs::create_directories(temporal);
    for (const char* f : {"imagePlano.jpg", "imageEdificio.jpg"}) fs::remove(CarpetaDePrueba() / "bmp" / f);
  }
  void TearDown() override {
    PruebaEditor::TearDown();
    std::error_code ec;
    fs::remove_all(temporal, ec);
    rtl::FijarCarpetaPrograma(CarpetaDePrueba());
  }
  // A picture file of 40 × 30 pixels.
  fs::path Foto(const char* nombre, const char* formato = "JPG") {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(200, 120, 40));
    const fs::path f = temporal / nombre;
    EXPECT_TRUE(img.save(QString::fromStdString(f.string()), formato));
    return f;
  }
  fs::path Fichero(const char* nombre, const std::string& contenido) {
    const fs::path f = temporal / nombre;
    EXPECT_TRUE(rtl::EscribirFicheroSeguro(f, contenido));
    return f;
  }
  TDefEdificio& EnImagenes() {
    TDefEdificio& ed = Editor("Global");
    EXPECT_TRUE(ElegirPagina(ed.TabSheet2));
    return ed;
  }
  fs::path temporal;
};

TEST_F(EditorEdificioImagenes, AChosenJpegIsStoredShownAndCopiedForTheReports) {
  Abrir(kBloque);
  Activo().MarcarConResultados();
  TDefEdificio& ed = EnImagenes();
  EXPECT_TRUE(ed.B_PLANO->Visible());
  EXPECT_FALSE(ed.Button1->Visible());
  const fs::path foto = Foto("plano.jpg");
  host.FicheroAbrir(foto.string());
  ASSERT_TRUE(Pulsar(ed.B_PLANO));
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
  EXPECT_EQ(host.dialogos.at(0).filtro, "JPEG files (*.jpg;*.jpeg)|*.jpg;*.jpeg");
  const std::string& texto = form->Plano;
  ASSERT_GT(texto.size(), 35u);
  EXPECT_EQ(texto.substr(0, 32), "<![CDATA[data:image/jpeg;base64,");
  EXPECT_EQ(texto.substr(texto.size() - 3), "]]>");
  EXPECT_EQ(texto.find('\n'), std::string::npos);
  const std::string bytes = *rtl::LeerFichero(foto);
  EXPECT_EQ(DecodificarBase64Texto(texto.substr(32)), bytes);
  EXPECT_EQ(ed.ImagePlano->Picture->Width(), 40);
  EXPECT_EQ(rtl::LeerFichero(CarpetaDePrueba() / "bmp" / "imagePlano.jpg"), bytes);
  EXPECT_FALSE(form->PlanoPixeles.empty());
  EXPECT_TRUE(form->Imagen.empty());
  EXPECT_TRUE(ed.Button1->Visible());
  EXPECT_FALSE(ed.B_PLANO->Visible());
  EXPECT_TRUE(ed.B_EDIFICIO->Visible());
  EXPECT_TRUE(Activo().TieneResultados());  // pictures are descriptive
  // Shown again when the sub-page comes back.
  ed.ImagePlano->Picture->Clear();
  ASSERT_TRUE(ElegirPagina(ed.TabSheet1));
  ASSERT_TRUE(ElegirPagina(ed.TabSheet2));
  EXPECT_EQ(ed.ImagePlano->Picture->Width(), 40);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(EditorEdificioImagenes, AProjectPngPictureIsShownAndItsJpegCopyWritten) {
  Abrir(kLocal);
  ASSERT_EQ(form->Imagen.substr(0, 22), "data:image/png;base64,");  // as the reader keeps it
  TDefEdificio& ed = EnImagenes();
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
  EXPECT_EQ(ed.ImageEdificio->Picture->Width(), 64);
  EXPECT_EQ(ed.ImageEdificio->Picture->Height(), 48);
  const auto copia = rtl::LeerFichero(CarpetaDePrueba() / "bmp" / "imageEdificio.jpg");
  ASSERT_TRUE(copia.has_value());
  EXPECT_TRUE(EsJPEG(*copia));
  EXPECT_TRUE(ed.Button2->Visible());
  EXPECT_FALSE(ed.B_EDIFICIO->Visible());
  EXPECT_TRUE(ed.B_PLANO->Visible());  // no plan in this project
  EXPECT_FALSE(fs::exists(CarpetaDePrueba() / "bmp" / "imagePlano.jpg"));
}

struct CasoRechazo {
  const char* nombre;
  std::string contenido;
  const char* mensaje;
};

class EditorEdificioImagenesRechazo : public EditorEdificioImagenes,
                                      public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(EditorEdificioImagenesRechazo, AFileThatIsNoJpegIsRefusedAndTheTextKept) {
  Abrir(kBloque);
  const std::string antes = TextoImagenJPEG(*rtl::LeerFichero(Foto("antes.jpg")));
  form->Plano = antes;
  TDefEdificio& ed = EnImagenes();
  ASSERT_TRUE(host.mensajes.empty());
  const fs::path f =
      GetParam().contenido == "-" ? temporal / "no_existe.jpg" : Fichero(GetParam().nombre, GetParam().contenido);
  host.FicheroAbrir(f.string());
  EXPECT_FALSE(ed.ElegirImagenJPEG("Plano"));
  EXPECT_EQ(host.Textos(), std::vector<std::string>{GetParam().mensaje});
  EXPECT_EQ(form->Plano, antes);
  // From the choose button of an empty plan: nothing stored, nothing shown.
  form->Plano.clear();
  ed.MostrarBotonesImagenes();
  host.Limpiar();
  host.FicheroAbrir(f.string());
  ASSERT_TRUE(Pulsar(ed.B_PLANO));
  EXPECT_EQ(host.Textos(), std::vector<std::string>{GetParam().mensaje});
  EXPECT_EQ(form->Plano, "");
  EXPECT_TRUE(ed.B_PLANO->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Ficheros, EditorEdificioImagenesRechazo,
    ::testing::Values(CasoRechazo{"texto.jpg", "Esto no es una foto", "El archivo elegido no es una imagen JPEG válida"},
                      CasoRechazo{"vacio.jpg", "", "El archivo elegido no es una imagen JPEG válida"},
                      CasoRechazo{"roto.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + "corto",
                                  "El archivo elegido no es una imagen JPEG válida"},
                      CasoRechazo{"no_existe.jpg", "-", "No se pudo abrir el archivo"}));

TEST_F(EditorEdificioImagenes, APngFileIsNoJpegEither) {
  Abrir(kBloque);
  TDefEdificio& ed = EnImagenes();
  host.FicheroAbrir(Foto("plano.png", "PNG").string());
  ASSERT_TRUE(Pulsar(ed.B_PLANO));
  EXPECT_EQ(host.Textos(), std::vector<std::string>{"El archivo elegido no es una imagen JPEG válida"});
  EXPECT_EQ(form->Plano, "");
}

TEST_F(EditorEdificioImagenes, CancellingTheDialogShowsNothing) {
  Abrir(kBloque);
  TDefEdificio& ed = EnImagenes();
  ASSERT_TRUE(Pulsar(ed.B_EDIFICIO));  // no file chosen
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(form->Imagen, "");
  EXPECT_TRUE(ed.ImageEdificio->Picture->Empty());
}

TEST_F(EditorEdificioImagenes, AFolderThatCannotBeWrittenIsReportedAndTheTextKept) {
  Abrir(kBloque);
  TDefEdificio& ed = EnImagenes();
  // The data root's "bmp" is a file: nothing can be written under it.
  const fs::path raiz = temporal / "raiz";
  fs::create_directories(raiz);
  ASSERT_TRUE(rtl::EscribirFicheroSeguro(raiz / "bmp", "no es una carpeta"));
  rtl::FijarRaizDatos(raiz);
  host.FicheroAbrir(Foto("foto.jpg").string());
  ASSERT_TRUE(Pulsar(ed.B_EDIFICIO));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("No se pudo guardar la imagen para los informes"), std::string::npos);
  EXPECT_EQ(form->Imagen.substr(0, 32), std::string(kCabeceraImagen));
  EXPECT_TRUE(ed.Button2->Visible());
}

TEST_F(EditorEdificioImagenes, RemovingClearsThePictureAndKeepsTheReportsCopy) {
  Abrir(kLocal);
  TDefEdificio& ed = EnImagenes();
  ASSERT_FALSE(ed.ImageEdificio->Picture->Empty());
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(ed.Button2));
  EXPECT_EQ(form->Imagen, "");
  EXPECT_TRUE(form->ImagenPixeles.empty());
  EXPECT_TRUE(ed.ImageEdificio->Picture->Empty());
  EXPECT_TRUE(ed.B_EDIFICIO->Visible());
  EXPECT_FALSE(ed.Button2->Visible());
  EXPECT_TRUE(fs::exists(CarpetaDePrueba() / "bmp" / "imageEdificio.jpg"));
  EXPECT_TRUE(Activo().TieneResultados());
  // Showing the sub-page again shows nothing and says nothing.
  ASSERT_TRUE(ElegirPagina(ed.TabSheet1));
  ASSERT_TRUE(ElegirPagina(ed.TabSheet2));
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(EditorEdificioImagenes, ATextWithoutPictureDataSaysSo) {
  Abrir(kBloque);
  form->Plano = "sin datos";
  TDefEdificio& ed = EnImagenes();
  EXPECT_EQ(host.Textos(), std::vector<std::string>{"No se encontró CDATA en el texto."});
  EXPECT_TRUE(ed.ImagePlano->Picture->Empty());
  EXPECT_TRUE(ed.Button1->Visible());  // there is a text to remove
}

TEST_F(EditorEdificioImagenes, TheSwitchRefillsImagenesOnView) {
  Abrir(kLocal);
  Edificios(2);
  TDefEdificio& ed = EnImagenes();
  ed.ImageEdificio->Picture->Clear();
  ASSERT_TRUE(ui::prueba::ElegirItem(ed.RGEdificio, 1));
  EXPECT_EQ(ed.ImageEdificio->Picture->Width(), 64);
}

}  // namespace
}  // namespace editor::prueba
