#include "tools/package/dibujos_ozuk.h"

namespace ozuk {

using namespace dibujos;
using namespace dibujos::colores;

namespace {

constexpr Color kPapel{252, 252, 246};
constexpr Color kCaja{214, 170, 102};
constexpr Color kCajaOscura{150, 105, 50};

// A sheet with a folded corner and a label.
void Documento(Lienzo& l, int x, int y, int w, int h, const char* etiqueta) {
  const int pliegue = w / 4;
  l.Poligono({{x, y}, {x + w - pliegue, y}, {x + w, y + pliegue}, {x + w, y + h}, {x, y + h}}, kPapel);
  l.Contorno({{x, y}, {x + w - pliegue, y}, {x + w, y + pliegue}, {x + w, y + h}, {x, y + h}, {x, y}}, kGrisOscuro);
  l.Contorno({{x + w - pliegue, y}, {x + w - pliegue, y + pliegue}, {x + w, y + pliegue}}, kGrisOscuro);
  for (int i = 0; i < 3; ++i) l.Linea(x + 5, y + pliegue + 6 + i * 6, x + w - 6, y + pliegue + 6 + i * 6, kGris);
  l.TextoCentrado(x + w / 2, y + h - 16, etiqueta, kAzul);
}

// A closed parcel with a label.
void Paquete(Lienzo& l, int x, int y, int w, int h, const char* etiqueta) {
  l.Rectangulo(x, y, w, h, kCaja);
  l.Marco(x, y, w, h, kCajaOscura, 2);
  l.Rectangulo(x + w / 2 - 3, y, 6, h, kCajaOscura);
  l.Rectangulo(x + 6, y + h / 2 - 8, w - 12, 16, kPapel);
  l.TextoCentrado(x + w / 2, y + h / 2 - 6, etiqueta, kNegro);
}

Lienzo Boton(bool exportar) {
  Lienzo l(112, 98, kGrisClaro);
  if (exportar) {
    Documento(l, 6, 10, 40, 52, "XML");
    l.Flecha(50, 36, 64, 36, kVerde, 3, 7);
    Paquete(l, 66, 16, 42, 40, "oZUK");
  } else {
    Paquete(l, 4, 16, 42, 40, "oZUK");
    l.Flecha(48, 36, 62, 36, kVerde, 3, 7);
    Documento(l, 66, 10, 40, 52, "XML");
  }
  l.TextoCentrado(56, 72, exportar ? "Exportar" : "Importar", kNegro);
  return l;
}

Lienzo Banner() {
  Lienzo l(313, 97, kCielo);
  l.Marco(0, 0, 313, 97, kAzul, 2);
  Paquete(l, 14, 22, 58, 52, "oZUK");
  l.Texto(88, 12, "PVORDAR  oZUK", kAzul, 2);
  l.Texto(88, 44, "Paquetes de intercambio", kGrisOscuro);
  l.Texto(88, 60, "del certificado energético", kGrisOscuro);
  return l;
}

}  // namespace

std::vector<Imagen> ImagenesVentana() {
  return {{"bmp/oZUK/banner.bmp", Banner()},
          {"bmp/oZUK/exportar.bmp", Boton(true)},
          {"bmp/oZUK/importar.bmp", Boton(false)}};
}

}  // namespace ozuk
