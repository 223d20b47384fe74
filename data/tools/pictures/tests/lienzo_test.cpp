#include <gtest/gtest.h>

#include <set>

#include "data/tools/pictures/fuente.h"
#include "data/tools/pictures/lienzo.h"

namespace dibujos {
namespace {

TEST(Bmp, PocosColoresVanConPaletaDeOchoBits) {
  // Odd width: each 8-bit row of 3 pixels is padded to 4 bytes.
  Lienzo l(3, 2, colores::kBlanco);
  l.PonerPixel(0, 0, {1, 2, 3});
  l.PonerPixel(2, 0, {250, 0, 10});
  l.PonerPixel(1, 1, {0, 128, 255});
  auto bytes = CodificarBmp(l);
  EXPECT_EQ(bytes[28], 8);   // bits per pixel
  EXPECT_EQ(bytes[46], 4);   // four colours in the palette
  ASSERT_EQ(bytes.size(), 54u + 4u * 4u + 4u * 2u);
  auto leido = DecodificarBmp(bytes);
  ASSERT_TRUE(leido.has_value());
  ASSERT_EQ(leido->Ancho(), 3);
  ASSERT_EQ(leido->Alto(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(leido->Pixel(x, y), l.Pixel(x, y)) << x << "," << y;
}

TEST(Bmp, MasDe256ColoresVanConVeinticuatroBits) {
  Lienzo l(17, 17);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x) l.PonerPixel(x, y, {static_cast<uint8_t>(x * 15), static_cast<uint8_t>(y * 15), 7});
  auto bytes = CodificarBmp(l);
  EXPECT_EQ(bytes[28], 24);
  // 17 pixels x 3 bytes = 51, padded to 52; bottom-up, so the first stored
  // row is the picture's last one.
  ASSERT_EQ(bytes.size(), 54u + 52u * 17u);
  EXPECT_EQ(bytes[54 + 3 * 2 + 0], 7);
  EXPECT_EQ(bytes[54 + 3 * 2 + 1], 16 * 15);
  EXPECT_EQ(bytes[54 + 3 * 2 + 2], 2 * 15);
  auto leido = DecodificarBmp(bytes);
  ASSERT_TRUE(leido.has_value());
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x) ASSERT_EQ(leido->Pixel(x, y), l.Pixel(x, y)) << x << "," << y;
}

TEST(Bmp, RechazaDatosQueNoSonUnBmpCompleto) {
  Lienzo l(10, 10);
  auto bueno = CodificarBmp(l);
  ASSERT_TRUE(DecodificarBmp(bueno).has_value());

  auto truncado = bueno;
  truncado.resize(bueno.size() - 5);
  auto otra_firma = bueno;
  otra_firma[0] = 'X';
  auto enorme = bueno;
  enorme[18] = 0xFF;
  enorme[19] = 0xFF;
  enorme[20] = 0xFF;
  enorme[21] = 0x7F;  // width 2^31 - 1
  auto inicio_fuera = bueno;
  inicio_fuera[10] = 0xFF;
  inicio_fuera[11] = 0xFF;
  auto bits = bueno;
  bits[28] = 4;
  // A palette index beyond the palette's colours.
  auto indice = bueno;
  ASSERT_EQ(indice.size(), 54u + 4u + 12u * 10u);  // one colour; rows of 10 bytes padded to 12
  indice.at(indice.size() - 3) = 200;  // last pixel of the top row
  auto paleta_larga = bueno;
  paleta_larga[46] = 0x10;
  paleta_larga[47] = 0x01;  // 272 colours
  for (const auto* v : {&truncado, &otra_firma, &enorme, &inicio_fuera, &bits, &indice, &paleta_larga})
    EXPECT_FALSE(DecodificarBmp(*v).has_value());
  EXPECT_FALSE(DecodificarBmp({}).has_value());
}

TEST(Jpeg, LlevaLasMarcasDeInicioYFin) {
  Lienzo l(17, 9, colores::kAzul);
  auto v = CodificarJpeg(l);
  ASSERT_GT(v.size(), 100u);
  EXPECT_EQ(v[0], 0xFF);
  EXPECT_EQ(v[1], 0xD8);
  EXPECT_EQ(v[v.size() - 2], 0xFF);
  EXPECT_EQ(v[v.size() - 1], 0xD9);
}

TEST(Fuente, TieneGlifoParaElAsciiImprimibleYLasLetrasEspanolas) {
  std::string ascii;
  for (char c = 32; c < 127; ++c) ascii += c;
  EXPECT_TRUE(CaracteresSinGlifo(ascii).empty());
  EXPECT_TRUE(CaracteresSinGlifo("áéíóúÁÉÍÓÚñÑüÜ¿¡ºª²³·×ΣΨλα≤≥").empty());
  EXPECT_EQ(CaracteresSinGlifo("a€b€"), U"€");
}

TEST(Fuente, LetrasYCifrasDistintasTienenGlifosDistintos) {
  std::string todos = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789áéíóúñÁÉÍÓÚÑ";
  std::set<std::string> vistos;
  for (char32_t c : DecodificarUtf8(todos)) {
    const Glifo* g = BuscarGlifo(c);
    ASSERT_NE(g, nullptr);
    std::string clave(reinterpret_cast<const char*>(g->filas), kAltoCelda);
    EXPECT_TRUE(vistos.insert(clave).second) << "glifo repetido para U+" << std::hex << static_cast<uint32_t>(c);
  }
}

TEST(Fuente, LaTildeQuedaEncimaDeLaLetraBase) {
  const Glifo* a = BuscarGlifo(U'a');
  const Glifo* aa = BuscarGlifo(U'\u00E1');
  const Glifo* e = BuscarGlifo(U'E');
  const Glifo* ee = BuscarGlifo(U'\u00C9');
  for (int f = 4; f < kAltoCelda; ++f) EXPECT_EQ(a->filas[f], aa->filas[f]);
  EXPECT_NE(aa->filas[2] | aa->filas[3], 0);
  for (int f = 2; f < kAltoCelda; ++f) EXPECT_EQ(e->filas[f], ee->filas[f]);
  EXPECT_NE(ee->filas[0] | ee->filas[1], 0);
}

TEST(Fuente, DecodificaUtf8YMarcaLosBytesRotos) {
  EXPECT_EQ(DecodificarUtf8("añ€"), U"añ€");
  EXPECT_EQ(DecodificarUtf8("a\xC3"), U"a\uFFFD");
  EXPECT_EQ(DecodificarUtf8("\xFF" "b"), U"\uFFFDb");
  EXPECT_EQ(AnchoTexto("ab"), 11);
  EXPECT_EQ(AnchoTexto("ñ", 2), 10);
}

TEST(Texto, LaTintaCabeEnElAnchoCalculado) {
  Lienzo l(100, 30, colores::kBlanco);
  int w = l.Texto(10, 5, "Año 2019", colores::kNegro);
  EXPECT_EQ(w, AnchoTexto("Año 2019"));
  int min_x = 1000, max_x = -1;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 100; ++x)
      if (l.Pixel(x, y) == colores::kNegro) {
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
      }
  EXPECT_EQ(min_x, 10);
  EXPECT_LE(max_x, 10 + w - 1);
  EXPECT_GE(max_x, 10 + w - 5);
}

TEST(Texto, PartirEnLineas) {
  struct Caso {
    const char* texto;
    int max;
    std::vector<std::string> lineas;
  };
  const Caso casos[] = {
      {"Bomba de calor", 11, {"Bomba de", "calor"}},
      {"Depósito", 11, {"Depósito"}},
      {"Recuperador entálpico", 11, {"Recuperador", "entálpico"}},
      {"palabrademasiadolarga x", 5, {"palabrademasiadolarga", "x"}},
      {"a\nb c", 10, {"a", "b c"}},
      {"", 10, {}},
  };
  for (const auto& c : casos) EXPECT_EQ(PartirEnLineas(c.texto, c.max), c.lineas) << c.texto;
}

}  // namespace
}  // namespace dibujos
