#include "app/project/imagenes.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ayudas.h"
#include "imagenes_prueba.h"

namespace {

std::uint32_t Leer32(const std::vector<unsigned char>& b, std::size_t i) {
  return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<std::uint32_t>(b[i + 3]) << 24);
}

TEST(EscribirBMP, CabeceraYFilasRellenas) {
  struct Caso {
    int ancho, alto;
    std::size_t fila;  // bytes of a row with its padding
  };
  for (const Caso c : {Caso{5, 3, 16}, Caso{4, 2, 12}, Caso{1, 1, 4}, Caso{2, 2, 8}}) {
    SCOPED_TRACE(c.ancho);
    const auto px = PixelesPrueba(c.ancho, c.alto);
    std::vector<unsigned char> bmp;
    EscribirBMP(bmp, px.data(), c.ancho, c.alto);
    ASSERT_EQ(bmp.size(), 54 + c.fila * static_cast<std::size_t>(c.alto));
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Leer32(bmp, 2), bmp.size());
    EXPECT_EQ(Leer32(bmp, 10), 54u);
    EXPECT_EQ(Leer32(bmp, 14), 40u);
    EXPECT_EQ(Leer32(bmp, 18), static_cast<std::uint32_t>(c.ancho));
    EXPECT_EQ(Leer32(bmp, 22), static_cast<std::uint32_t>(c.alto));
    EXPECT_EQ(bmp[26], 1);
    EXPECT_EQ(bmp[28], 24);
    for (std::size_t i = 30; i < 54; ++i) EXPECT_EQ(bmp[i], 0);
    // The first row stored is the last of the picture, blue first.
    const std::size_t y = static_cast<std::size_t>(c.alto - 1);
    const std::size_t ultimo = (y * static_cast<std::size_t>(c.ancho)) * 3;
    EXPECT_EQ(bmp[54], px[ultimo + 2]);
    EXPECT_EQ(bmp[55], px[ultimo + 1]);
    EXPECT_EQ(bmp[56], px[ultimo + 0]);
    // Padding bytes are zero.
    for (std::size_t k = static_cast<std::size_t>(c.ancho) * 3; k < c.fila; ++k) EXPECT_EQ(bmp[54 + k], 0);
  }
}

TEST(DecodificarImagen, PNGYJPEG) {
  ImagenRGB img;
  ASSERT_EQ(DecodificarImagen(CodificarPNG(5, 3), img), "");
  EXPECT_EQ(img.ancho, 5);
  EXPECT_EQ(img.alto, 3);
  EXPECT_EQ(img.pixeles, PixelesPrueba(5, 3));

  ASSERT_EQ(DecodificarImagen(CodificarJPEG(16, 8), img), "");
  EXPECT_EQ(img.ancho, 16);
  EXPECT_EQ(img.alto, 8);
  ASSERT_EQ(img.pixeles.size(), 16u * 8 * 3);
  const auto esperado = PixelesPrueba(16, 8);
  for (std::size_t i = 0; i < esperado.size(); ++i) EXPECT_NEAR(img.pixeles[i], esperado[i], 12) << i;
}

TEST(DecodificarImagen, DatosDanadosOAjenosNoRompen) {
  const std::string png = CodificarPNG(20, 20);
  const std::string jpeg = CodificarJPEG(32, 32);
  std::string pngCabeceraMala = png;
  pngCabeceraMala[20] ^= 0x55;  // inside IHDR: the checksum no longer matches
  const std::string casos[] = {
      "",
      "GIF89a........",
      png.substr(0, 8),
      png.substr(0, png.size() / 2),
      pngCabeceraMala,
      jpeg.substr(0, 3),
      jpeg.substr(0, jpeg.size() / 2),
      std::string("\xFF\xD8\xFF") + std::string(200, '\x00'),
  };
  for (const std::string& c : casos) {
    ImagenRGB img;
    EXPECT_NE(DecodificarImagen(c, img), "") << c.size();
    EXPECT_TRUE(img.pixeles.empty());
  }
}

TEST(DecodificarImagen, TamanoDesmesuradoSeRechazaSinReservarlo) {
  // A valid PNG header announcing 60000 × 60000 pixels, and nothing more.
  std::string png = CodificarPNG(1, 1);
  png[16] = 0;
  png[17] = 0;
  png[18] = '\xEA';
  png[19] = '\x60';
  png[20] = 0;
  png[21] = 0;
  png[22] = '\xEA';
  png[23] = '\x60';
  ImagenRGB img;
  EXPECT_NE(DecodificarImagen(png, img), "");
  EXPECT_TRUE(img.pixeles.empty());
}

TEST(BytesDeDataURL, PrefijosYMarcas) {
  const std::string png = CodificarPNG(2, 2);
  const std::string b64 = Base64(png);
  EXPECT_EQ(BytesDeDataURL("data:image/png;base64," + b64), png);
  EXPECT_EQ(BytesDeDataURL("<![CDATA[data:image/jpeg;base64," + b64), png);
  EXPECT_EQ(BytesDeDataURL("<![CDATA[data:image/png;base64," + b64 + "]]>"), png);
  EXPECT_EQ(BytesDeDataURL(b64), png);
  std::string partido = b64;
  partido.insert(10, "\r\n");
  EXPECT_EQ(BytesDeDataURL("data:image/png;base64," + partido), png);
  EXPECT_EQ(BytesDeDataURL("data:sin coma"), "");
}

std::string ElementoConImagenes(const std::string& foto, const std::string& plano) {
  std::string s = "<G>";
  if (!foto.empty()) s += "<Imagen><![CDATA[" + foto + "]]></Imagen>";
  if (!plano.empty()) s += "<Plano><![CDATA[" + plano + "]]></Plano>";
  return s + "</G>";
}

TEST(ImportarImagenes, TomaLaPrimeraYDecodifica) {
  Entorno en;
  TAbrir abrir(&en.operaciones);
  const std::string foto = DataURLPNG(5, 2), plano = DataURLJPEG(4, 4);
  XMLNode g = XMLNode::parseString(ElementoConImagenes(foto, plano).c_str(), "G");
  ImportarImagenes(abrir, g);
  EXPECT_EQ(abrir.ImagenFijada, 1);
  EXPECT_EQ(abrir.PlanoFijado, 1);
  // A later building's pictures are not taken.
  XMLNode otro = XMLNode::parseString(ElementoConImagenes(DataURLPNG(1, 1), DataURLPNG(1, 1)).c_str(), "G");
  ImportarImagenes(abrir, otro);
  abrir.AplicarCambiosPendientes();
  EXPECT_EQ(en.ventana.Imagen, foto);
  EXPECT_EQ(en.ventana.Plano, plano);
  ASSERT_EQ(en.ventana.ImagenPixeles.size(), 54u + 16 * 2);
  ASSERT_EQ(en.ventana.PlanoPixeles.size(), 54u + 12 * 4);
  EXPECT_TRUE(en.host.mensajes.empty());
}

TEST(ImportarImagenes, SinImagenVaciaElTextoYLosPixeles) {
  Entorno en;
  en.ventana.Imagen = "anterior";
  en.ventana.ImagenPixeles = {1, 2, 3};
  en.ventana.Plano = "plano anterior";
  TAbrir abrir(&en.operaciones);
  // Two clear sections are not a picture either.
  XMLNode g = XMLNode::parseString("<G><Plano><![CDATA[a]]><![CDATA[b]]></Plano></G>", "G");
  ImportarImagenes(abrir, g);
  EXPECT_EQ(abrir.ImagenFijada, 0);
  EXPECT_EQ(abrir.PlanoFijado, 0);
  abrir.AplicarCambiosPendientes();
  EXPECT_EQ(en.ventana.Imagen, "");
  EXPECT_TRUE(en.ventana.ImagenPixeles.empty());
  EXPECT_EQ(en.ventana.Plano, "");
}

TEST(ImportarImagenes, ConBanderasFijadasNoCambiaNada) {
  Entorno en;
  en.ventana.Imagen = "mia";
  TAbrir abrir(&en.operaciones);
  abrir.ImagenFijada = abrir.PlanoFijado = 1;
  ImportarImagenes(abrir, XMLNode::parseString(ElementoConImagenes(DataURLPNG(2, 2), "").c_str(), "G"));
  abrir.AplicarCambiosPendientes();
  EXPECT_EQ(en.ventana.Imagen, "mia");
}

TEST(ImportarImagenes, ImagenQueNoEsPNGNiJPEGPregunta) {
  const std::string gif = "data:image/gif;base64," + Base64("GIF89a\x01\x00\x01\x00");
  {
    Entorno en;
    en.host.Responder(rtl::Respuesta::Yes);
    TAbrir abrir(&en.operaciones);
    ImportarImagenes(abrir, XMLNode::parseString(ElementoConImagenes(gif, "").c_str(), "G"));
    ASSERT_EQ(en.host.mensajes.size(), 1u);
    EXPECT_EQ(en.host.mensajes[0].botones, rtl::Botones::YesNo);
    EXPECT_NE(en.host.mensajes[0].texto.find("no es una imagen PNG ni JPEG"), std::string::npos);
    abrir.AplicarCambiosPendientes();
    // The text is kept for the next save; no picture is made from it.
    EXPECT_EQ(en.ventana.Imagen, gif);
    EXPECT_TRUE(en.ventana.ImagenPixeles.empty());
  }
  {
    Entorno en;
    en.host.Responder(rtl::Respuesta::No);
    TAbrir abrir(&en.operaciones);
    EXPECT_THROW(ImportarImagenes(abrir, XMLNode::parseString(ElementoConImagenes(gif, "").c_str(), "G")),
                 AperturaCancelada);
  }
}

}  // namespace
