#pragma once
// The pictures of the package window, drawn with the program's pictures
// library: the banner and the two button glyphs, under bmp/oZUK/.

#include <string>
#include <vector>

#include "data/tools/pictures/lienzo.h"

namespace ozuk {

struct Imagen {
  std::string ruta;  // relative to the program folder
  dibujos::Lienzo lienzo;
};

std::vector<Imagen> ImagenesVentana();

}  // namespace ozuk
