// The certificate's pictures: the project's own photo and plan written
// beside the document at print time, the plain blank picture in their place
// when there is none, and the boxes of the kind of work, of building and of
// intervention.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/project/tests/imagenes_prueba.h"
#include "app/reports/tests/impresion_prueba.h"

namespace impresion::prueba {
namespace {

using Nombres_ = std::vector<std::string>;

constexpr const char* kMarcado = "Casa_imagenes/marcado.bmp";
constexpr const char* kBlanco = "Casa_imagenes/blanco.bmp";
constexpr const char* kVacio = "Casa_imagenes/vacio.bmp";

const Nombres_ kIntervenciones = {"AMPLIACION.BMP", "CAMBIOUSO.BMP", "REFORMA1.BMP", "REFORMA2.BMP",
                                  "REFORMA3.BMP",   "REFORMA4.BMP",  "REFORMA5.BMP", "REFORMA6.BMP",
                                  "REFORMA7.BMP",   "REFORMA8.BMP",  "REFORMA.BMP"};

std::uint32_t Leer32(const std::string& b, std::size_t i) {
  return static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8 |
         static_cast<unsigned char>(b[i + 2]) << 16 | static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3])) << 24;
}

class ImagenesCertificado : public Impresion {
 protected:
  void SetUp() override {
    Impresion::SetUp();
    ResidencialExistente();
    ConResultados();
  }
  void Obra(int perfil, const std::string& modo, const std::string& reforma) {
    Datos([&](DatosGenerales& d) {
      d.PerfilUso = perfil;
      d.ModoTrabajo = modo;
      d.Reforma = reforma;
    });
  }
  // The boxes of the intervention that are marked.
  Nombres_ Marcadas() const {
    Nombres_ n;
    for (const std::string& c : kIntervenciones)
      if (V(c) == kMarcado) n.push_back(c);
    return n;
  }
  // Writes the filled model with a template that shows both pictures; the
  // stand-in converter makes the PDF.
  ResultadoDocumento Escribir() {
    ConversorDePrueba(programa);
    const fs::path plantilla = tmp / "plantilla_fotos.html";
    certificado::prueba::Plantilla(plantilla,
                                   "<html><body>\n<img src=\"_IMG_EDIFICIO.bmp_\">\n<img src=\"_IMG_PLANO.bmp_\">\n"
                                   "</body></html>\n");
    modelo->RutaPlantilla = plantilla.string();
    modelo->AbrirPdf = [](const fs::path&, std::string*) { return true; };
    return modelo->EscribirDocumento((tmp / "documentos" / "Casa.html").string(), "REF", "01/01/2026");
  }
  fs::path Carpeta() const { return tmp / "documentos" / "Casa_imagenes"; }
};

TEST_F(ImagenesCertificado, CasillasDeObraTipoDeEdificioEIntervencion) {
  struct Caso {
    int perfil;
    const char* modo;
    const char* reforma;
    bool existente;
    std::map<std::string, bool> tipo;  // the four building boxes
    Nombres_ marcadas;                 // intervention boxes marked
  };
  const std::map<std::string, bool> unifamiliar = {
      {"UNIFAMILIAR.bmp", true}, {"BLOQUE.bmp", false}, {"BLOQUECOMPLETO.bmp", false}, {"BLOQUEVIVIENDA.bmp", false}};
  const std::map<std::string, bool> bloque = {
      {"UNIFAMILIAR.bmp", false}, {"BLOQUE.bmp", true}, {"BLOQUECOMPLETO.bmp", true}, {"BLOQUEVIVIENDA.bmp", false}};
  const std::map<std::string, bool> vivienda = {
      {"UNIFAMILIAR.bmp", false}, {"BLOQUE.bmp", true}, {"BLOQUECOMPLETO.bmp", false}, {"BLOQUEVIVIENDA.bmp", true}};
  for (const Caso& c : {
           Caso{0, "Existente", "Cambio de uso", true, unifamiliar, {"CAMBIOUSO.BMP"}},
           Caso{1, "Existente", "Ampliación", true, bloque, {"AMPLIACION.BMP"}},
           Caso{2, "Existente", "Reforma >25% envolvente + Clima + ACS", true, vivienda, {"REFORMA1.BMP", "REFORMA.BMP"}},
           Caso{1, "Existente", "Reforma <25% envolvente + Clima", true, bloque, {"REFORMA6.BMP", "REFORMA.BMP"}},
           Caso{1, "Existente", "Reforma <25% envolvente", true, bloque, {"REFORMA8.BMP", "REFORMA.BMP"}},
           // A trailing blank matches no kind.
           Caso{1, "Existente", "Reforma <25% envolvente ", true, bloque, {}},
           Caso{1, "Existente", "", true, bloque, {}},
           // A new building marks no intervention, whatever its text.
           Caso{0, "Nuevo", "Cambio de uso", false, unifamiliar, {}},
           // Only the exact word makes a building existing.
           Caso{0, "", "Cambio de uso", false, unifamiliar, {}},
           Caso{0, "existente", "Ampliación", false, unifamiliar, {}},
           // Tertiary buildings are marked as a dwelling within a block.
           Caso{3, "Existente", "Reforma >25% envolvente", true, vivienda, {"REFORMA4.BMP", "REFORMA.BMP"}},
           Caso{14, "Nuevo", "", false, vivienda, {}},
       }) {
    SCOPED_TRACE(std::to_string(c.perfil) + " " + c.modo + " '" + c.reforma + "'");
    Obra(c.perfil, c.modo, c.reforma);
    ConResultados();
    Rellenar();
    EXPECT_EQ(V("EXISTENTE.BMP"), c.existente ? kMarcado : kBlanco);
    EXPECT_EQ(V("NUEVO.BMP"), c.existente ? kBlanco : kMarcado);
    for (const auto& [nombre, marcada] : c.tipo) EXPECT_EQ(V(nombre), marcada ? kMarcado : kBlanco) << nombre;
    EXPECT_EQ(Marcadas(), c.marcadas);
    // The boxes not chosen show the blank box, never their placeholder.
    for (const std::string& n : kIntervenciones)
      EXPECT_TRUE(V(n) == kMarcado || V(n) == kBlanco) << n << ": " << V(n);
  }
}

TEST_F(ImagenesCertificado, OrdenDelTramo) {
  Rellenar();
  Nombres_ esperado = {"IMG_EDIFICIO.bmp",   "IMG_PLANO.bmp",     "EXISTENTE.BMP", "NUEVO.BMP", "UNIFAMILIAR.bmp",
                       "BLOQUE.bmp",         "BLOQUECOMPLETO.bmp", "BLOQUEVIVIENDA.bmp"};
  esperado.insert(esperado.end(), kIntervenciones.begin(), kIntervenciones.end());
  EXPECT_EQ(Tramo("IMG_EDIFICIO.bmp", "TIPOCERTI"), esperado);
}

TEST_F(ImagenesCertificado, FotoYPlanoDelProyectoJuntoAlDocumento) {
  ventana.Imagen = DataURLJPEG(40, 30);
  ventana.Plano = "<![CDATA[" + DataURLPNG(7, 5) + "]]>";
  Rellenar();
  EXPECT_EQ(V("IMG_EDIFICIO.bmp"), "Casa_imagenes/foto.bmp");
  EXPECT_EQ(V("IMG_PLANO.bmp"), "Casa_imagenes/plano.bmp");
  const ResultadoDocumento r = Escribir();
  ASSERT_TRUE(r.html) << r.error;

  const std::string foto = certificado::prueba::Leer(Carpeta() / "foto.bmp");
  const std::string plano = certificado::prueba::Leer(Carpeta() / "plano.bmp");
  ASSERT_GE(foto.size(), 54u);
  ASSERT_GE(plano.size(), 54u);
  EXPECT_EQ(foto.substr(0, 2), "BM");
  EXPECT_EQ(Leer32(foto, 18), 40u);
  EXPECT_EQ(Leer32(foto, 22), 30u);
  EXPECT_EQ(Leer32(plano, 18), 7u);
  EXPECT_EQ(Leer32(plano, 22), 5u);
  // The plan is lossless: its bottom-left pixel (0, 4) is (0, 80, 34), BGR in the file.
  EXPECT_EQ(static_cast<unsigned char>(plano[54]), 34);
  EXPECT_EQ(static_cast<unsigned char>(plano[55]), 80);
  EXPECT_EQ(static_cast<unsigned char>(plano[56]), 0);
  const std::string html = certificado::prueba::Leer(tmp / "documentos" / "Casa.html");
  EXPECT_NE(html.find("<img src=\"Casa_imagenes/foto.bmp\">"), std::string::npos) << html;
  EXPECT_NE(html.find("<img src=\"Casa_imagenes/plano.bmp\">"), std::string::npos) << html;
}

TEST_F(ImagenesCertificado, SinFotoOConTextoDanadoLaImagenEnBlanco) {
  // First a project with its photo, then one without: the second document
  // never names the first one's photo.
  ventana.Imagen = DataURLJPEG(16, 16);
  ventana.Plano = DataURLPNG(16, 16);
  Rellenar();
  ASSERT_TRUE(Escribir().html);
  ASSERT_TRUE(fs::exists(Carpeta() / "foto.bmp"));

  struct Caso {
    const char* nombre;
    std::string imagen;
  };
  for (const Caso& c : {Caso{"vacía", ""}, Caso{"no es base64 de una imagen", "data:image/jpeg;base64,QUJDREVGRw=="},
                        Caso{"sin coma", "data:sin coma"}, Caso{"GIF", "data:image/gif;base64," + Base64("GIF89a\x01")},
                        Caso{"JPEG cortado", DataURLJPEG(16, 16).substr(0, 120)}}) {
    SCOPED_TRACE(c.nombre);
    ventana.Imagen = c.imagen;
    ventana.Plano = c.imagen;
    Rellenar();
    EXPECT_EQ(V("IMG_EDIFICIO.bmp"), kVacio);
    EXPECT_EQ(V("IMG_PLANO.bmp"), kVacio);
    const ResultadoDocumento r = Escribir();
    EXPECT_TRUE(r.html) << r.error;
    const std::string html = certificado::prueba::Leer(tmp / "documentos" / "Casa.html");
    EXPECT_EQ(html.find("foto.bmp"), std::string::npos);
    EXPECT_NE(html.find("<img src=\"Casa_imagenes/vacio.bmp\">"), std::string::npos);
    EXPECT_EQ(certificado::prueba::Leer(Carpeta() / "vacio.bmp"), certificado::prueba::Leer(programa / "bmp" / "vacio.bmp"));
  }
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
}

TEST_F(ImagenesCertificado, UnaFotoGrandeSeReduce) {
  ventana.Imagen = DataURLPNG(3300, 6);  // three times the longest side kept, and a little more
  Rellenar();
  ASSERT_TRUE(Escribir().html);
  const std::string foto = certificado::prueba::Leer(Carpeta() / "foto.bmp");
  ASSERT_GE(foto.size(), 54u);
  EXPECT_EQ(Leer32(foto, 18), 1100u);
  EXPECT_EQ(Leer32(foto, 22), 2u);
}

}  // namespace
}  // namespace impresion::prueba
