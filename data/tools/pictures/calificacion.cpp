// Rating pictures: the arrows A to G that the certificate places beside the
// scale, the scale itself, and the marked and blank boxes.

#include "data/tools/pictures/dibujos.h"
#include "data/tools/pictures/fuente.h"

namespace dibujos {

// The colours of the energy label, from A (dark green) to G (red).
Color ColorCalificacion(char letra) {
  switch (letra) {
    case 'A': return {0, 150, 64};
    case 'B': return {80, 184, 72};
    case 'C': return {191, 215, 48};
    case 'D': return {255, 237, 0};
    case 'E': return {251, 186, 0};
    case 'F': return {236, 103, 8};
    case 'G': return {226, 6, 19};
    default: return colores::kGris;
  }
}

namespace {

// Letters on the light colours are written in black, on the others in white.
Color TintaSobre(char letra) { return (letra == 'C' || letra == 'D' || letra == 'E') ? colores::kNegro : colores::kBlanco; }

// A bar with a pointed right end, as the scale draws each class.
void Barra(Lienzo& l, int x, int y, int w, int h, Color c) {
  l.Poligono({{x, y}, {x + w - h / 2, y}, {x + w, y + h / 2}, {x + w - h / 2, y + h - 1}, {x, y + h - 1}}, c);
}

}  // namespace

Lienzo DibujarFlecha(char letra) {
  // Points left, towards the scale it stands beside.
  const int w = 60, h = 24;
  Lienzo l(w, h);
  Color c = ColorCalificacion(letra);
  l.Poligono({{0, h / 2}, {h / 2, 0}, {w - 1, 0}, {w - 1, h - 1}, {h / 2, h - 1}}, colores::kNegro);
  l.Poligono({{2, h / 2}, {h / 2, 2}, {w - 3, 2}, {w - 3, h - 3}, {h / 2, h - 3}}, c);
  l.Texto(w / 2 - 2, 0, std::string(1, letra), TintaSobre(letra), 2);
  return l;
}

Lienzo DibujarEscala(std::string_view titulo) {
  const int w = 220, h = titulo.empty() ? 174 : 194;
  Lienzo l(w, h);
  int y = 6;
  if (!titulo.empty()) {
    l.TextoCentrado(w / 2, 4, titulo, colores::kNegro);
    y = 24;
  }
  l.Texto(6, y, "más eficiente", colores::kVerde);
  y += 14;
  const char* letras = "ABCDEFG";
  for (int i = 0; i < 7; ++i) {
    int bw = 60 + i * 20;
    Barra(l, 6, y, bw, 18, ColorCalificacion(letras[i]));
    l.Texto(bw - 16, y - 3, std::string(1, letras[i]), TintaSobre(letras[i]), 2);
    y += 20;
  }
  l.Texto(6, y + 2, "menos eficiente", colores::kRojo);
  return l;
}

Lienzo DibujarCasilla(bool marcada) {
  Lienzo l(16, 16);
  l.Marco(1, 1, 14, 14, colores::kNegro);
  if (marcada) {
    l.Linea(4, 8, 7, 11, colores::kNegro, 2);
    l.Linea(7, 11, 12, 4, colores::kNegro, 2);
  }
  return l;
}

}  // namespace dibujos
