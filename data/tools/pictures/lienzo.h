#pragma once
// A plain RGB raster with the few drawing operations the pictures need, and
// the BMP and JPEG files it is written to.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dibujos {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Color&) const = default;
};

namespace colores {
inline constexpr Color kBlanco{255, 255, 255};
inline constexpr Color kNegro{0, 0, 0};
inline constexpr Color kGris{128, 128, 128};
inline constexpr Color kGrisClaro{210, 210, 210};
inline constexpr Color kGrisOscuro{70, 70, 70};
inline constexpr Color kRojo{200, 30, 30};
inline constexpr Color kAzul{30, 80, 200};
inline constexpr Color kAzulClaro{170, 205, 240};
inline constexpr Color kVerde{30, 140, 60};
inline constexpr Color kNaranja{240, 140, 20};
inline constexpr Color kAmarillo{250, 215, 60};
inline constexpr Color kMarron{140, 95, 55};
inline constexpr Color kTierra{175, 135, 90};
inline constexpr Color kCielo{225, 240, 252};
inline constexpr Color kHormigon{185, 185, 180};
inline constexpr Color kMorado{130, 60, 160};
}  // namespace colores

struct Punto {
  int x = 0, y = 0;
};

class Lienzo {
 public:
  Lienzo(int ancho, int alto, Color fondo = colores::kBlanco);

  int Ancho() const { return ancho_; }
  int Alto() const { return alto_; }
  Color Pixel(int x, int y) const;
  void PonerPixel(int x, int y, Color c);
  const std::vector<uint8_t>& Datos() const { return rgb_; }

  void Rectangulo(int x, int y, int w, int h, Color c);                   // filled
  void Marco(int x, int y, int w, int h, Color c, int grosor = 1);        // outline
  void Linea(int x0, int y0, int x1, int y1, Color c, int grosor = 1);
  void LineaDiscontinua(int x0, int y0, int x1, int y1, Color c, int trazo = 4, int grosor = 1);
  // A line ending in a filled arrow head at (x1, y1).
  void Flecha(int x0, int y0, int x1, int y1, Color c, int grosor = 1, int punta = 6);
  void Circulo(int cx, int cy, int r, Color c, bool relleno, int grosor = 1);
  void Poligono(const std::vector<Punto>& puntos, Color c);  // filled, even-odd
  void Contorno(const std::vector<Punto>& puntos, Color c, int grosor = 1);

  // Text with the built-in font; `y` is the top of the cell. Returns the width.
  // Lines are split at '\n'.
  int Texto(int x, int y, std::string_view texto, Color c, int escala = 1);
  void TextoCentrado(int cx, int y, std::string_view texto, Color c, int escala = 1);
  // Text inside a box of width `ancho`: words are wrapped onto lines and each
  // line is centred. Returns the number of lines used.
  int TextoAjustado(int x, int y, int ancho, std::string_view texto, Color c, int escala = 1);
  // The texts that do not fit the font, gathered over the whole run.
  static const std::u32string& SinGlifo();

 private:
  int ancho_, alto_;
  std::vector<uint8_t> rgb_;
};

// Splits a text into lines of at most `max_caracteres` characters at blanks.
std::vector<std::string> PartirEnLineas(std::string_view texto, int max_caracteres);

// Uncompressed BMP, bottom-up rows padded to four bytes: 8 bits with a
// palette when the picture has at most 256 colours, else 24 bits.
std::vector<uint8_t> CodificarBmp(const Lienzo& l, bool siempre_24_bits = false);
// Reads an uncompressed 8-bit (palette), 24-bit or 32-bit BMP; nullopt when
// it is not one or its data do not fit the file.
std::optional<Lienzo> DecodificarBmp(const std::vector<uint8_t>& bytes);
// Baseline JPEG through libjpeg.
std::vector<uint8_t> CodificarJpeg(const Lienzo& l, int calidad = 90);

// Writes through a temporary file and a rename, so a stopped run never leaves
// a truncated picture. Returns false with a message in `error`.
bool EscribirFichero(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes,
                     std::string& error);

}  // namespace dibujos
