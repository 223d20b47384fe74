#pragma once
// Pictures embedded in a project file: the building's photo (element Imagen)
// and plan (element Plano), each a data-URL text in a CDATA section. The
// open takes them over into the main window, which keeps the text (shown by
// the building editor and written back by the project writer) and the
// picture as the bytes of a 24-bit BMP file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/xml/xml.h"

class TAbrir;

// A decoded picture: 3 bytes a pixel (red, green, blue), rows from the top.
struct ImagenRGB {
  int ancho = 0;
  int alto = 0;
  std::vector<unsigned char> pixeles;
};

// Largest picture the reader decodes (pixels, a 24-megapixel photo); larger
// ones are refused.
inline constexpr std::int64_t kMaxPixelesImagen = 25'000'000;

// Decodes PNG (libpng) or JPEG (libjpeg) bytes, told apart by their
// signature, to 8-bit RGB. Returns the empty text on success; otherwise a
// Spanish reason, and `imagen` is left empty.
std::string DecodificarImagen(std::string_view bytes, ImagenRGB& imagen);

// The bytes a data-URL text carries: the base64 text after the first comma
// of "data:...;base64," (the whole text when it does not start with
// "data:"), blanks and line breaks skipped. CDATA markers that the building
// editor keeps around its text are passed over.
std::string BytesDeDataURL(std::string_view texto);

// Appends to `bmp` a BMP file (14-byte file header, 40-byte information
// header, 24 bits a pixel, bottom row first, rows padded with zero bytes to a
// multiple of 4) holding `pixeles` (ancho × alto × 3 bytes, RGB, rows from
// the top), and writes the file size into bytes 2 to 5. Nothing is appended
// for a picture without pixels.
void EscribirBMP(std::vector<unsigned char>& bmp, const unsigned char* pixeles, int ancho, int alto);

// Takes the photo and then the plan from the children Imagen and Plano of
// `elemento` into the open's pending pictures. A picture whose flag on the
// open form is 1 is not touched; one that is taken sets its flag. A picture
// that is neither PNG nor JPEG asks the user whether to open the project
// without it (No cancels the open, AperturaCancelada).
void ImportarImagenes(TAbrir& abrir, XMLNode elemento);
