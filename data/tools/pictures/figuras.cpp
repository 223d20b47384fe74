// Named figures of the bmp folder: envelope elements, help figures, limit
// tables, obstacle and orientation pictures, thermal-bridge junctions and the
// start-up pictures. Each is a titled schematic with short Spanish labels.

#include <cmath>
#include <functional>
#include <map>

#include "data/tools/pictures/dibujos.h"
#include "data/tools/pictures/fuente.h"

namespace dibujos {

using namespace colores;

std::string SinExtension(std::string_view nombre) {
  size_t barra = nombre.find_last_of("/\\");
  if (barra != std::string_view::npos) nombre = nombre.substr(barra + 1);
  size_t punto = nombre.rfind('.');
  return std::string(punto == std::string_view::npos ? nombre : nombre.substr(0, punto));
}

void Titulo(Lienzo& l, std::string_view titulo, std::string_view subtitulo) {
  int escala = AnchoTexto(titulo, 2) + 16 <= l.Ancho() ? 2 : 1;
  l.Rectangulo(0, 0, l.Ancho(), escala == 2 ? 28 : 18, {232, 238, 246});
  l.Texto(8, escala == 2 ? 2 : 3, titulo, kNegro, escala);
  if (!subtitulo.empty()) l.Texto(8, escala == 2 ? 30 : 20, subtitulo, kGrisOscuro);
}

namespace {

void Pie(Lienzo& l, const std::vector<std::string>& lineas) {
  int y = l.Alto() - 6 - static_cast<int>(lineas.size()) * kAltoLinea;
  for (const auto& s : lineas) {
    l.Texto(10, y, s, kGrisOscuro);
    y += kAltoLinea;
  }
}

// A table: first row is the heading, first column the row names.
void Tabla(Lienzo& l, int x, int y, const std::vector<int>& anchos, const std::vector<std::vector<std::string>>& filas) {
  const int h = 16;
  for (size_t f = 0; f < filas.size(); ++f) {
    int cx = x;
    for (size_t c = 0; c < anchos.size() && c < filas[f].size(); ++c) {
      Color fondo = f == 0 ? Color{210, 222, 240} : c == 0 ? Color{240, 240, 240} : kBlanco;
      l.Rectangulo(cx, y, anchos[c], h, fondo);
      l.Marco(cx, y, anchos[c], h, kGris);
      if (c == 0)
        l.Texto(cx + 4, y + 1, filas[f][c], kNegro);
      else
        l.TextoCentrado(cx + anchos[c] / 2, y + 1, filas[f][c], kNegro);
      cx += anchos[c];
    }
    y += h;
  }
}

// Label with a leader arrow to a point of the drawing.
void Rotulo(Lienzo& l, int tx, int ty, int px, int py, std::string_view texto, Color c = kRojo) {
  tx = std::max(2, std::min(tx, l.Ancho() - AnchoTexto(texto) - 4));
  l.Texto(tx, ty, texto, c);
  int ax = px < tx ? tx - 2 : tx + AnchoTexto(texto) + 2;
  l.Flecha(ax, ty + 6, px, py, c, 1, 6);
}

void Cota(Lienzo& l, int x0, int y0, int x1, int y1, std::string_view texto) {
  l.Flecha((x0 + x1) / 2, (y0 + y1) / 2, x0, y0, kAzul, 1, 5);
  l.Flecha((x0 + x1) / 2, (y0 + y1) / 2, x1, y1, kAzul, 1, 5);
  l.Texto((x0 + x1) / 2 + 4, (y0 + y1) / 2 - 10, texto, kAzul);
}

void Sol(Lienzo& l, int x, int y, int r) {
  l.Circulo(x, y, r, kAmarillo, true);
  for (int k = 0; k < 8; ++k) {
    double a = k * M_PI / 4;
    l.Linea(x + static_cast<int>((r + 3) * std::cos(a)), y + static_cast<int>((r + 3) * std::sin(a)),
            x + static_cast<int>((r + 8) * std::cos(a)), y + static_cast<int>((r + 8) * std::sin(a)), kNaranja, 2);
  }
}

void Suelo(Lienzo& l, int y) {
  l.Rectangulo(0, y, l.Ancho(), l.Alto() - y, {200, 170, 130});
  for (int x = -40; x < l.Ancho(); x += 14) l.Linea(x, l.Alto(), x + 40, y, {170, 135, 95});
  l.Linea(0, y, l.Ancho() - 1, y, kMarron, 2);
}

// ---------------------------------------------------------------------------
// Building sections: one drawing of a small two-storey building whose
// elements are grey, with the element of the picture in red and labelled.

enum class Elemento {
  kMuroExt, kMuroOtro, kMuroTerreno, kMuroInterior, kCubiertaHz, kCubiertaIncl, kCubiertaOtro,
  kCubiertaTerreno, kForjadoInterior, kSueloTerreno, kSueloOtro, kSueloExt, kVacioSanitario,
  kLucernario, kEnvolvente
};

Lienzo Seccion(std::string_view titulo, Elemento e, std::string_view subtitulo, const std::vector<std::string>& pie) {
  Lienzo l(460, 320, kCielo);
  const int yg = 232;  // ground level
  const bool sotano = e == Elemento::kMuroTerreno || e == Elemento::kSueloOtro || e == Elemento::kEnvolvente;
  const bool vacio = e == Elemento::kVacioSanitario;
  Suelo(l, yg);
  Sol(l, 420, 62, 10);
  const int xl = 130, xr = 330, y1 = 172, y2 = 112;  // walls, first floor, roof
  const int yb = sotano ? yg + 48 : vacio ? yg + 20 : yg;
  Color gris = {120, 120, 120};
  auto el = [&](Elemento cual) { return e == cual || e == Elemento::kEnvolvente; };
  auto color = [&](Elemento cual) { return e == cual ? kRojo : (e == Elemento::kEnvolvente ? kRojo : gris); };
  // Interior air and storeys.
  l.Rectangulo(xl, y2, xr - xl, yg - y2, {255, 250, 235});
  if (sotano || vacio) l.Rectangulo(xl, yg, xr - xl, yb - yg, e == Elemento::kSueloOtro || sotano ? Color{225, 225, 225} : kCielo);
  if (sotano) l.TextoCentrado((xl + xr) / 2, yg + 18, "Garaje (no habitable)", kGrisOscuro);
  if (vacio) {
    l.TextoCentrado((xl + xr) / 2, yg + 5, "Cámara sanitaria", kGrisOscuro);
    l.Rectangulo(xl - 4, yg + 6, 6, 6, kCielo);
  }
  const bool zona_comun = e == Elemento::kMuroInterior || e == Elemento::kForjadoInterior;
  l.TextoCentrado(zona_comun ? 280 : (xl + xr) / 2, y1 + 20, "Habitable", kGrisOscuro);
  l.TextoCentrado((xl + xr) / 2, y2 + 20, "Habitable", kGrisOscuro);
  // Walls.
  l.Linea(xl, y2, xl, yg, color(Elemento::kMuroExt), 5);
  l.Linea(xr, y2, xr, yg, e == Elemento::kMuroExt ? kRojo : color(Elemento::kMuroExt), 5);
  if (e == Elemento::kMuroOtro) {
    // An unconditioned store beside the building.
    l.Rectangulo(40, y1, xl - 40, yg - y1, {225, 225, 225});
    l.Linea(40, y1, 40, yg, gris, 5);
    l.Linea(40, y1, xl, y1, gris, 5);
    l.TextoCentrado(85, y1 + 16, "Local no", kGrisOscuro);
    l.TextoCentrado(85, y1 + 28, "habitable", kGrisOscuro);
    l.Linea(xl, y1, xl, yg, kRojo, 5);
  }
  if (sotano || vacio) {
    l.Linea(xl, yg, xl, yb, color(Elemento::kMuroTerreno), 5);
    l.Linea(xr, yg, xr, yb, color(Elemento::kMuroTerreno), 5);
    l.Linea(xl, yb, xr, yb, gris, 5);
  }
  // Slabs.
  l.Linea(xl, y1, xr, y1, color(Elemento::kForjadoInterior) == kRojo && e == Elemento::kForjadoInterior ? kRojo : gris, 4);
  Color suelo = (e == Elemento::kSueloTerreno || e == Elemento::kSueloOtro || e == Elemento::kVacioSanitario ||
                 e == Elemento::kEnvolvente) ? kRojo : gris;
  l.Linea(xl, yg, xr, yg, suelo, 5);
  if (e == Elemento::kSueloExt) {
    // Upper storey cantilevered over the open air.
    l.Rectangulo(xr, y2, 60, y1 - y2, {255, 250, 235});
    l.Linea(xr + 60, y2, xr + 60, y1, gris, 5);
    l.Linea(xr, y2, xr + 60, y2, gris, 5);
    l.Linea(xr, y1, xr + 60, y1, kRojo, 5);
    l.Linea(xr, y1, xr, yg, gris, 5);
  }
  // Roofs.
  Color techo = el(Elemento::kCubiertaHz) ? kRojo : gris;
  if (e == Elemento::kCubiertaIncl) {
    l.Rectangulo(xl, y2 - 50, xr - xl, 50, kCielo);
    l.Poligono({{xl, y2}, {(xl + xr) / 2, y2 - 50}, {xr, y2}}, {255, 250, 235});
    l.Linea(xl - 10, y2 + 5, (xl + xr) / 2, y2 - 50, kRojo, 5);
    l.Linea((xl + xr) / 2, y2 - 50, xr + 10, y2 + 5, kRojo, 5);
  } else if (e == Elemento::kCubiertaOtro) {
    l.Poligono({{xl, y2}, {(xl + xr) / 2, y2 - 50}, {xr, y2}}, {225, 225, 225});
    l.Linea(xl - 10, y2 + 5, (xl + xr) / 2, y2 - 50, gris, 5);
    l.Linea((xl + xr) / 2, y2 - 50, xr + 10, y2 + 5, gris, 5);
    l.TextoCentrado((xl + xr) / 2, y2 - 18, "No habitable", kGrisOscuro);
    l.Linea(xl, y2, xr, y2, kRojo, 5);
  } else if (e == Elemento::kCubiertaTerreno) {
    l.Rectangulo(xl - 10, y2 - 24, xr - xl + 20, 22, {200, 170, 130});
    l.Rectangulo(xl - 10, y2 - 28, xr - xl + 20, 4, kVerde);
    l.Linea(xl, y2, xr, y2, kRojo, 5);
  } else {
    l.Linea(xl - 6, y2, xr + 6, y2, techo, 5);
  }
  if (e == Elemento::kLucernario) {
    l.Rectangulo(210, y2 - 10, 40, 10, kAzulClaro);
    l.Marco(210, y2 - 10, 40, 10, kRojo, 2);
    l.Linea(210, y2, 250, y2, kRojo, 3);
    for (int k = 0; k < 3; ++k) l.Flecha(400 - k * 20, 80 + k * 8, 236 - k * 6, y2 - 12, kNaranja);
  }
  if (e == Elemento::kMuroInterior) l.Linea(230, y1, 230, yg, kRojo, 4);
  if (e == Elemento::kMuroInterior || e == Elemento::kForjadoInterior) {
    l.Rectangulo(xl + 3, y1 + 3, 96, yg - y1 - 6, {225, 225, 225});
    l.TextoCentrado(xl + 50, y1 + 34, "Zona común", kGrisOscuro);
    l.TextoCentrado(xl + 50, y1 + 46, "no calefactada", kGrisOscuro);
    if (e == Elemento::kForjadoInterior) l.Linea(xl, y1, xr, y1, kRojo, 4);
  }
  // Windows.
  l.Rectangulo(xr - 2, y2 + 18, 5, 30, kAzulClaro);
  l.Rectangulo(xr - 2, y1 + 18, 5, 30, kAzulClaro);
  l.Rectangulo(xl - 2, y2 + 18, 5, 30, kAzulClaro);

  // Label of the element.
  switch (e) {
    case Elemento::kMuroExt: Rotulo(l, 350, 190, xr + 3, 200, "Muro exterior"); break;
    case Elemento::kMuroOtro: Rotulo(l, 10, 140, xl, y1 + 30, "Muro a local no habitable"); break;
    case Elemento::kMuroTerreno:
      Rotulo(l, 345, yg + 20, xr + 3, yg + 30, "Muro en contacto");
      l.Texto(345, yg + 32, "con el terreno", kRojo);
      Cota(l, 100, yg, 100, yb, "z");
      break;
    case Elemento::kMuroInterior: Rotulo(l, 340, 200, 233, 205, "Partición interior"); break;
    case Elemento::kCubiertaHz: Rotulo(l, 250, 60, 280, y2 - 3, "Cubierta horizontal"); break;
    case Elemento::kCubiertaIncl: Rotulo(l, 300, 44, 290, 80, "Cubierta inclinada"); break;
    case Elemento::kCubiertaOtro: Rotulo(l, 330, 130, 300, y2 + 2, "Techo a espacio no habitable"); break;
    case Elemento::kCubiertaTerreno: Rotulo(l, 300, 60, 300, y2 - 10, "Cubierta enterrada"); break;
    case Elemento::kForjadoInterior: Rotulo(l, 345, 150, 300, y1 + 2, "Forjado interior"); break;
    case Elemento::kSueloTerreno:
      Rotulo(l, 300, yg + 30, 280, yg + 2, "Solera en contacto con el terreno");
      Cota(l, 100, yg - 30, 100, yg, "profundidad");
      break;
    case Elemento::kSueloOtro: Rotulo(l, 300, 206, 280, yg + 2, "Suelo sobre local no habitable"); break;
    case Elemento::kSueloExt: Rotulo(l, 300, 200, xr + 30, y1 + 3, "Suelo al exterior (voladizo)"); break;
    case Elemento::kVacioSanitario: Rotulo(l, 300, 206, 280, yg + 2, "Suelo sobre cámara sanitaria"); break;
    case Elemento::kLucernario: Rotulo(l, 270, 48, 250, y2 - 8, "Lucernario"); break;
    case Elemento::kEnvolvente:
      {
        int y = 64;
        for (const char* t : {"En rojo: muros,", "cubiertas, suelos", "y huecos que", "separan lo", "habitable del", "exterior, del", "terreno y de lo", "no habitable"}) {
          l.Texto(8, y, t, kRojo);
          y += 12;
        }
      }
      break;
  }
  Titulo(l, titulo, subtitulo);
  if (!pie.empty()) {
    l.Rectangulo(0, l.Alto() - 8 - static_cast<int>(pie.size()) * kAltoLinea, l.Ancho(), 8 + static_cast<int>(pie.size()) * kAltoLinea, kBlanco);
    Pie(l, pie);
  }
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

// ---------------------------------------------------------------------------
// Windows, shading and obstacles.

void VentanaAlzado(Lienzo& l, int x, int y, int w, int h) {
  l.Rectangulo(x, y, w, h, kAzulClaro);
  l.Marco(x, y, w, h, kGrisOscuro, 3);
  l.Linea(x + w / 2, y, x + w / 2, y + h, kGrisOscuro, 2);
}

Lienzo FiguraVentana(bool lucernario) {
  Lienzo l(240, 180, kCielo);
  if (lucernario) {
    Suelo(l, 160);
    l.Rectangulo(20, 110, 200, 50, {255, 250, 235});
    l.Linea(20, 110, 220, 110, kGris, 6);
    l.Rectangulo(90, 98, 60, 12, kAzulClaro);
    l.Marco(90, 98, 60, 12, kGrisOscuro, 2);
    Sol(l, 200, 50, 10);
    l.Flecha(190, 62, 130, 96, kNaranja, 2);
    l.Flecha(170, 58, 112, 96, kNaranja, 2);
    l.Texto(30, 126, "Lucernario:", kRojo);
    l.Texto(30, 138, "hueco horizontal", kRojo);
    l.Flecha(80, 124, 100, 112, kRojo);
  } else {
    // Section of a window under an overhang, with the obstacle distances.
    l.Rectangulo(100, 30, 20, 140, kHormigon);
    l.Rectangulo(120, 40, 70, 8, kHormigon);  // overhang
    l.Rectangulo(100, 70, 20, 50, kAzulClaro);
    l.Marco(100, 70, 20, 50, kGrisOscuro, 2);
    Cota(l, 120, 36, 190, 36, "vuelo");
    Cota(l, 200, 48, 200, 70, "d");
    Cota(l, 60, 70, 60, 120, "alto");
    Sol(l, 30, 40, 10);
    l.Flecha(40, 50, 100, 90, kNaranja, 2);
    l.Texto(8, 150, "Hueco vertical con voladizo", kNegro);
  }
  Titulo(l, lucernario ? "Lucernario" : "Ventana");
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

// Plan of the window group's facade with the obstacles in front of it for an
// orientation; the obstacle panel places its edits over this picture.
Lienzo ObstaculosOrientacion(const std::string& ori) {
  Lienzo l(760, 400, kBlanco);
  static const std::map<std::string, std::pair<std::string, std::string>> vecinos = {
      {"O", {"", "SO"}}, {"SO", {"O", "S"}}, {"S", {"SO", "SE"}}, {"SE", {"S", "E"}}, {"E", {"SE", ""}}};
  auto [antes, despues] = vecinos.at(ori);
  // Building face at the bottom, window at its centre.
  l.Rectangulo(200, 330, 360, 40, {240, 225, 200});
  l.Marco(200, 330, 360, 40, kGrisOscuro, 2);
  l.Rectangulo(350, 326, 60, 8, kAzulClaro);
  l.Marco(350, 326, 60, 8, kGrisOscuro);
  l.TextoCentrado(380, 350, "Fachada " + ori + " - ventana", kNegro);
  // Obstacles: own orientation in front, neighbours to the sides.
  auto obstaculo = [&](int x, int y, int w, int h, const std::string& nombre, const std::string& o) {
    l.Rectangulo(x, y, w, h, {200, 200, 200});
    l.Marco(x, y, w, h, kGrisOscuro, 2);
    l.TextoCentrado(x + w / 2, y + h / 2 - 12, nombre, kNegro);
    l.TextoCentrado(x + w / 2, y + h / 2, "hacia " + o, kGrisOscuro);
  };
  obstaculo(300, 60, 160, 50, "Obstáculo 2", ori);
  l.LineaDiscontinua(380, 110, 380, 326, kAzul, 5);
  l.Texto(386, 200, "distancia", kAzul);
  if (!antes.empty()) {
    obstaculo(40, 150, 140, 50, "Obstáculo 1", antes);
    l.LineaDiscontinua(180, 200, 350, 326, kAzul, 5);
  }
  if (!despues.empty()) {
    obstaculo(580, 150, 140, 50, "Obstáculo 3", despues);
    l.LineaDiscontinua(580, 200, 410, 326, kAzul, 5);
  }
  l.Texto(10, 380, "Alturas sobre el centro de la ventana más baja; distancias en metros", kGrisOscuro);
  Titulo(l, "Sombras por obstáculos - orientación " + ori);
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

Lienzo VueloPatio(bool patio, const std::string& ori) {
  Lienzo l(220, 160, kBlanco);
  if (patio) {
    l.Rectangulo(30, 40, 160, 100, {240, 225, 200});
    l.Rectangulo(70, 70, 80, 50, kCielo);
    l.Marco(70, 70, 80, 50, kGrisOscuro, 2);
    l.Rectangulo(100, 117, 20, 5, kAzulClaro);
    l.TextoCentrado(110, 86, "patio", kGrisOscuro);
    Cota(l, 70, 130, 150, 130, "ancho");
  } else {
    l.Rectangulo(60, 40, 16, 110, kHormigon);
    l.Rectangulo(76, 50, 60, 8, kHormigon);
    l.Rectangulo(60, 80, 16, 40, kAzulClaro);
    Cota(l, 76, 46, 136, 46, "vuelo");
    Sol(l, 180, 60, 8);
    l.Flecha(170, 70, 78, 110, kNaranja, 2);
  }
  Titulo(l, std::string(patio ? "Patio " : "Voladizo ") + ori, "");
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

Lienzo Rosa(bool oscura) {
  Color fondo = oscura ? Color{40, 45, 60} : kBlanco;
  Color tinta = oscura ? kBlanco : kNegro;
  Lienzo l(220, 220, fondo);
  const int cx = 110, cy = 116, r = 80;
  // Sectors: S ±18º, SE and SO from -27º to 24º, E and O from -21º to 30º, N ±60º.
  struct Sector { const char* nombre; double centro; Color c; };
  const Sector sectores[] = {{"S", 180, {250, 200, 60}}, {"SE", 135, {240, 160, 80}}, {"SO", 225, {240, 160, 80}},
                             {"E", 90, {120, 180, 230}}, {"O", 270, {120, 180, 230}}, {"N", 0, {90, 110, 200}}};
  for (const auto& s : sectores) {
    const int medio = s.nombre[0] == 'N' ? 60 : 20;
    for (int k = -medio; k <= medio; ++k) {
      double a = (s.centro + k) * M_PI / 180.0;
      l.Linea(cx, cy, cx + static_cast<int>(r * std::sin(a)), cy - static_cast<int>(r * std::cos(a)), s.c, 2);
    }
    double a = s.centro * M_PI / 180.0;
    l.TextoCentrado(cx + static_cast<int>((r + 10) * std::sin(a)), cy - static_cast<int>((r + 10) * std::cos(a)) - 5, s.nombre, tinta);
  }
  l.Circulo(cx, cy, r, tinta, false);
  l.Circulo(cx, cy, 4, tinta, true);
  l.Texto(4, 2, "Orientaciones", tinta);
  return l;
}

Lienzo Direcciones() {
  Lienzo l(320, 200, kCielo);
  Suelo(l, 170);
  l.Rectangulo(30, 80, 70, 90, {240, 225, 200});
  l.Marco(30, 80, 70, 90, kGrisOscuro, 2);
  l.TextoCentrado(65, 120, "Edificio", kNegro);
  l.Rectangulo(210, 60, 70, 110, {200, 200, 200});
  l.Marco(210, 60, 70, 110, kGrisOscuro, 2);
  l.TextoCentrado(245, 100, "Obstáculo", kNegro);
  Cota(l, 100, 185, 210, 185, "distancia");
  Cota(l, 295, 60, 295, 170, "h");
  Titulo(l, "Sombras del entorno");
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

Lienzo Proteccion(bool persiana) {
  Lienzo l(320, 220, kCielo);
  l.Rectangulo(40, 50, 240, 160, {240, 225, 200});
  VentanaAlzado(l, 110, 90, 100, 90);
  if (persiana) {
    l.Rectangulo(104, 76, 112, 14, kGrisOscuro);  // shutter box
    for (int y = 90; y < 140; y += 6) l.Rectangulo(110, y, 100, 5, {190, 190, 190});
    Rotulo(l, 225, 60, 212, 82, "caja de persiana", kRojo);
    Rotulo(l, 225, 150, 210, 120, "persiana", kRojo);
  } else {
    l.Poligono({{100, 80}, {220, 80}, {240, 110}, {80, 110}}, {220, 80, 60});
    for (int x = 84; x < 240; x += 16) l.Linea(x, 110, x + 6, 116, {220, 80, 60}, 2);
    Rotulo(l, 230, 60, 220, 90, "toldo", kRojo);
  }
  Titulo(l, persiana ? "Persianas (elementos móviles)" : "Toldos (elementos fijos)");
  Pie(l, {persiana ? "Sombra regulable por el usuario" : "Sombra permanente sobre la ventana"});
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

Lienzo ConceptoGrupo() {
  Lienzo l(360, 260, kCielo);
  Suelo(l, 240);
  l.Rectangulo(40, 50, 280, 190, {240, 225, 200});
  for (int c = 0; c < 3; ++c)
    for (int f = 0; f < 3; ++f) VentanaAlzado(l, 70 + c * 90, 70 + f * 55, c == 1 ? 50 : 34, 34);
  l.Marco(152, 62, 66, 160, kRojo, 2);
  Rotulo(l, 230, 34, 200, 62, "Grupo: ventanas iguales", kRojo);
  Titulo(l, "Concepto de grupo");
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

Lienzo Fachada1Plano() {
  Lienzo l(380, 260, kCielo);
  Suelo(l, 230);
  l.Rectangulo(40, 60, 300, 170, {240, 225, 200});
  l.Rectangulo(170, 100, 80, 130, {215, 200, 175});  // recessed part
  l.Marco(170, 100, 80, 130, kRojo, 2);
  for (int k = 0; k < 4; ++k) VentanaAlzado(l, 60 + (k % 2) * 50, 80 + (k / 2) * 70, 30, 36);
  VentanaAlzado(l, 270, 80, 30, 36);
  Rotulo(l, 200, 40, 210, 100, "fuera del primer plano", kRojo);
  Rotulo(l, 250, 150, 320, 180, "primer plano", kAzul);
  Titulo(l, "Áreas de fachada");
  Pie(l, {"Área total por orientación y área fuera del primer plano"});
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

// ---------------------------------------------------------------------------
// Thermal-bridge junctions.

enum class Encuentro { kFrente, kEsquina, kVentana, kPilar, kTerreno };
enum class Aislamiento { kNinguno, kFrente, kContinuo, kMarco, kExterior, kInterior };

Lienzo Junta(std::string_view titulo, Encuentro e, Aislamiento a, std::string_view nota) {
  Lienzo l(180, 150, kBlanco);
  Color muro = {215, 120, 90}, aisl = {250, 215, 60}, horm = kHormigon;
  switch (e) {
    case Encuentro::kFrente:
      l.Rectangulo(70, 30, 30, 110, muro);
      l.Rectangulo(70, 70, 100, 22, horm);  // slab front
      if (a == Aislamiento::kContinuo) l.Rectangulo(60, 30, 10, 110, aisl);
      else if (a == Aislamiento::kFrente) { l.Rectangulo(100, 30, 8, 40, aisl); l.Rectangulo(100, 92, 8, 48, aisl); l.Rectangulo(62, 70, 8, 22, aisl); }
      else if (a != Aislamiento::kNinguno) { l.Rectangulo(100, 30, 8, 40, aisl); l.Rectangulo(100, 92, 8, 48, aisl); }
      l.Texto(8, 76, "Ext.", kGrisOscuro);
      l.Texto(130, 50, "Int.", kGrisOscuro);
      break;
    case Encuentro::kEsquina:
      l.Rectangulo(40, 40, 30, 100, muro);
      l.Rectangulo(40, 40, 130, 30, muro);
      if (a == Aislamiento::kContinuo) { l.Rectangulo(30, 30, 10, 110, aisl); l.Rectangulo(30, 30, 140, 10, aisl); }
      else if (a != Aislamiento::kNinguno) { l.Rectangulo(70, 70, 8, 70, aisl); l.Rectangulo(70, 70, 100, 8, aisl); }
      l.Texto(110, 100, "Int.", kGrisOscuro);
      l.Texto(4, 24, "Ext.", kGrisOscuro);
      break;
    case Encuentro::kVentana:
      l.Rectangulo(40, 30, 30, 110, muro);
      l.Rectangulo(40, 70, 30, 30, kBlanco);
      l.Rectangulo(44, 72, 22, 26, kAzulClaro);  // frame in the opening
      l.Marco(44, 72, 22, 26, kGrisOscuro, 2);
      if (a == Aislamiento::kContinuo || a == Aislamiento::kMarco) {
        l.Rectangulo(70, 30, 8, 40, aisl);
        l.Rectangulo(70, 100, 8, 40, aisl);
        if (a == Aislamiento::kMarco) { l.Rectangulo(66, 70, 4, 30, aisl); }
      }
      l.Texto(8, 40, "Ext.", kGrisOscuro);
      l.Texto(110, 40, "Int.", kGrisOscuro);
      l.Texto(84, 80, "jamba", kGrisOscuro);
      break;
    case Encuentro::kPilar:
      l.Rectangulo(10, 60, 160, 26, muro);
      l.Rectangulo(70, 50, 40, 46, horm);
      if (a == Aislamiento::kExterior) l.Rectangulo(70, 42, 40, 8, aisl);
      if (a == Aislamiento::kInterior) l.Rectangulo(70, 96, 40, 8, aisl);
      l.Texto(8, 40, "Ext.", kGrisOscuro);
      l.Texto(8, 100, "Int.", kGrisOscuro);
      l.TextoCentrado(90, 66, "pilar", kNegro);
      break;
    case Encuentro::kTerreno:
      Suelo(l, 100);
      l.Rectangulo(60, 30, 26, 110, muro);
      l.Rectangulo(86, 90, 94, 14, horm);
      l.Texto(110, 60, "Int.", kGrisOscuro);
      l.Texto(8, 60, "Ext.", kGrisOscuro);
      break;
  }
  l.Rectangulo(0, 0, l.Ancho(), 18, {232, 238, 246});
  l.Texto(4, 3, titulo, kNegro);
  if (!nota.empty()) {
    l.Rectangulo(0, l.Alto() - 14, l.Ancho(), 14, kBlanco);
    l.Texto(4, l.Alto() - 14, nota, kRojo);
  }
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

// ---------------------------------------------------------------------------
// Tables and text figures.

Lienzo FiguraTabla(std::string_view titulo, std::string_view subtitulo, const std::vector<int>& anchos,
                   const std::vector<std::vector<std::string>>& filas, const std::vector<std::string>& pie) {
  int w = 20;
  for (int a : anchos) w += a;
  w = std::max(w, std::max(AnchoTexto(titulo, 2) + 20, 420));
  for (const auto& s : pie) w = std::max(w, AnchoTexto(s) + 24);
  int h = 60 + static_cast<int>(filas.size()) * 16 + static_cast<int>(pie.size()) * kAltoLinea + 16;
  Lienzo l(w, h);
  Titulo(l, titulo, subtitulo);
  Tabla(l, 10, 48, anchos, filas);
  Pie(l, pie);
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

Lienzo FiguraTexto(std::string_view titulo, const std::vector<std::string>& lineas) {
  int w = std::max(420, AnchoTexto(titulo, 2) + 20);
  for (const auto& s : lineas) w = std::max(w, AnchoTexto(s) + 24);
  Lienzo l(w, 44 + static_cast<int>(lineas.size()) * kAltoLinea + 10);
  Titulo(l, titulo);
  int y = 38;
  for (const auto& s : lineas) {
    l.Texto(12, y, s, kNegro);
    y += kAltoLinea;
  }
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

const std::vector<std::string> kCabeceraZonas = {"Elemento", "\u03B1", "A", "B", "C", "D", "E"};
const std::vector<int> kAnchosZonas = {230, 44, 44, 44, 44, 44, 44};

Lienzo LimitesU(std::string_view titulo, std::string_view subtitulo, std::vector<std::vector<std::string>> filas,
                const std::vector<std::string>& pie) {
  filas.insert(filas.begin(), kCabeceraZonas);
  return FiguraTabla(titulo, subtitulo, kAnchosZonas, filas, pie);
}

Lienzo Caratula(bool grande) {
  Lienzo l(grande ? 640 : 320, grande ? 420 : 220, kBlanco);
  int s = grande ? 2 : 1;
  // House.
  int bx = 40 * s, by = 90 * s;
  l.Rectangulo(0, 0, l.Ancho(), by + 60 * s, kCielo);
  Sol(l, l.Ancho() - 40 * s, 34 * s, 10 * s);
  l.Poligono({{bx - 10 * s, by}, {bx + 60 * s, by - 50 * s}, {bx + 130 * s, by}}, {190, 70, 50});
  l.Rectangulo(bx, by, 120 * s, 80 * s, {240, 225, 200});
  l.Marco(bx, by, 120 * s, 80 * s, kGrisOscuro, 2);
  VentanaAlzado(l, bx + 14 * s, by + 14 * s, 28 * s, 24 * s);
  VentanaAlzado(l, bx + 78 * s, by + 14 * s, 28 * s, 24 * s);
  l.Rectangulo(bx + 50 * s, by + 44 * s, 20 * s, 36 * s, kMarron);
  l.Rectangulo(0, by + 80 * s, l.Ancho(), l.Alto() - by - 80 * s, {120, 170, 90});
  if (grande) {
    // The scale beside the house.
    const char* letras = "ABCDEFG";
    for (int i = 0; i < 7; ++i) {
      int y = 60 + i * 26, w = 70 + i * 22;
      l.Poligono({{360, y}, {360 + w, y}, {370 + w, y + 11}, {360 + w, y + 22}, {360, y + 22}}, ColorCalificacion(letras[i]));
      l.Texto(366, y - 1, std::string(1, letras[i]), i >= 2 && i <= 4 ? kNegro : kBlanco, 2);
    }
    l.Rectangulo(0, 300, l.Ancho(), 120, kBlanco);
    l.TextoCentrado(320, 314, "Calificación energética de edificios", kNegro, 2);
    l.TextoCentrado(320, 346, "Certificación y verificación del CTE DB-HE (HE0 a HE5)", kGrisOscuro);
    l.TextoCentrado(320, 366, "Simulación horaria · edificio de referencia · letras A a G", kGrisOscuro);
  } else {
    l.TextoCentrado(l.Ancho() - 80, 130, "Eficiencia", kNegro);
    l.TextoCentrado(l.Ancho() - 80, 144, "energética", kNegro);
  }
  l.Marco(0, 0, l.Ancho(), l.Alto(), kGris);
  return l;
}

Lienzo Cerveza() {
  Lienzo l(260, 240, kBlanco);
  l.Rectangulo(70, 60, 100, 140, {245, 185, 40});
  for (int k = 0; k < 12; ++k) l.Circulo(80 + (k * 37) % 90, 80 + (k * 53) % 110, 2, {255, 235, 150}, true);
  for (int k = 0; k < 6; ++k) l.Circulo(76 + k * 18, 56, 14, kBlanco, true);
  for (int k = 0; k < 6; ++k) l.Circulo(76 + k * 18, 56, 14, kGris, false);
  l.Rectangulo(70, 60, 100, 10, kBlanco);
  l.Marco(68, 56, 104, 146, kGrisOscuro, 3);
  l.Circulo(190, 120, 30, kGrisOscuro, false, 6);
  l.Rectangulo(171, 86, 8, 70, kBlanco);
  l.Marco(68, 56, 104, 146, kGrisOscuro, 3);
  l.TextoCentrado(130, 212, "V O R D A", kNegro, 2);
  l.TextoCentrado(130, 8, "¡Salud!", kNegro, 2);
  return l;
}

Lienzo Marcador(std::string_view texto, bool jpeg) {
  Lienzo l(482, 498, {238, 238, 238});
  l.Marco(20, 20, 442, 458, kGris, 2);
  l.Linea(20, 20, 461, 477, {200, 200, 200}, 2);
  l.Linea(461, 20, 20, 477, {200, 200, 200}, 2);
  l.Rectangulo(60, 220, 362, 56, kBlanco);
  l.TextoAjustado(60, 226, 362, texto, kGrisOscuro, 2);
  (void)jpeg;
  return l;
}

// ---------------------------------------------------------------------------

using Fabrica = std::function<Lienzo()>;

const std::map<std::string, Fabrica>& Figuras() {
  static const std::map<std::string, Fabrica> f = [] {
    std::map<std::string, Fabrica> m;
    // Element pictures and their help.
    m["1Planofachada"] = [] { return Fachada1Plano(); };
    m["MuroOtro"] = [] { return Seccion("Muro a local no habitable", Elemento::kMuroOtro, "", {}); };
    m["MuroTerreno"] = [] { return Seccion("Muro en contacto con el terreno", Elemento::kMuroTerreno, "z: profundidad enterrada", {}); };
    m["CubiertaHz"] = [] { return Seccion("Cubierta horizontal", Elemento::kCubiertaHz, "En contacto con el aire exterior", {}); };
    m["Techo_Inclinado"] = [] { return Seccion("Cubierta inclinada", Elemento::kCubiertaIncl, "En contacto con el aire exterior", {}); };
    m["CubiertaOtro"] = [] { return Seccion("Techo a espacio no habitable", Elemento::kCubiertaOtro, "Cámara o bajo cubierta ventilado", {}); };
    m["SueloTerreno"] = [] { return Seccion("Suelo en contacto con el terreno", Elemento::kSueloTerreno, "", {}); };
    m["SueloOtro"] = [] { return Seccion("Suelo a espacio no habitable", Elemento::kSueloOtro, "Garaje u otro local no acondicionado", {}); };
    m["suelo_al_exterior"] = [] { return Seccion("Suelo en contacto con el aire", Elemento::kSueloExt, "Voladizos y soportales", {}); };
    m["Vacio sanitario"] = [] { return Seccion("Cámara sanitaria", Elemento::kVacioSanitario, "Suelo sobre un espacio ventilado", {"Perímetro: el que da al exterior"}); };
    m["envolvente termica"] = [] { return Seccion("Envolvente térmica", Elemento::kEnvolvente, "Tipos de elementos", {}); };
    m["MURO_EXTERIOR"] = [] { return Seccion("Muro exterior", Elemento::kMuroExt, "Valores por defecto de edificios existentes", {}); };
    m["MURO_INTERIOR"] = [] { return Seccion("Muro interior", Elemento::kMuroInterior, "Valores por defecto de edificios existentes", {}); };
    m["MURO_TERRENO"] = [] { return Seccion("Muro a terreno", Elemento::kMuroTerreno, "Valores por defecto de edificios existentes", {}); };
    m["CUBIERTA_EXTERIOR"] = [] { return Seccion("Cubierta exterior", Elemento::kCubiertaHz, "Valores por defecto de edificios existentes", {}); };
    m["CUBIERTA_INTERIOR"] = [] { return Seccion("Forjado interior", Elemento::kForjadoInterior, "Valores por defecto de edificios existentes", {}); };
    m["CUBIERTA_TERRENO"] = [] { return Seccion("Cubierta a terreno", Elemento::kCubiertaTerreno, "Valores por defecto de edificios existentes", {}); };
    m["SUELO_EXTERIOR"] = [] { return Seccion("Suelo exterior", Elemento::kSueloExt, "Valores por defecto de edificios existentes", {}); };
    m["SUELO_INTERIOR"] = [] { return Seccion("Forjado interior", Elemento::kSueloOtro, "Valores por defecto de edificios existentes", {}); };
    m["SUELO_TERRENO"] = [] { return Seccion("Suelo a terreno", Elemento::kSueloTerreno, "Valores por defecto de edificios existentes", {}); };
    m["Blancolimpio"] = [] { return Lienzo(200, 150, kBlanco); };
    m["Ventana"] = [] { return FiguraVentana(false); };
    m["Lucernario"] = [] { return FiguraVentana(true); };
    for (std::string o : {"O", "SO", "S", "SE", "E"}) {
      m["Ventana" + o] = [o] { return ObstaculosOrientacion(o); };
      m["Vuelo" + o + "4"] = [o] { return VueloPatio(false, o); };
      m["Patio" + o + "4"] = [o] { return VueloPatio(true, o); };
    }
    m["orientación 2 (oscuro)"] = [] { return Rosa(true); };
    m["direcc"] = [] { return Direcciones(); };
    m["Toldos"] = [] { return Proteccion(false); };
    m["Persianas"] = [] { return Proteccion(true); };
    m["Concepto de grupo"] = [] { return ConceptoGrupo(); };
    m["U"] = [] {
      Lienzo l(320, 200, kBlanco);
      Titulo(l, "Transmitancia U");
      const Color capas[] = {{215, 120, 90}, {250, 215, 60}, {215, 120, 90}, {245, 240, 225}};
      const int anchos[] = {40, 24, 24, 8};
      int x = 60;
      for (int i = 0; i < 4; ++i) {
        l.Rectangulo(x, 40, anchos[i], 100, capas[i]);
        l.Marco(x, 40, anchos[i], 100, kGrisOscuro);
        x += anchos[i];
      }
      l.Texto(10, 80, "Ext.", kGrisOscuro);
      l.Texto(x + 10, 80, "Int.", kGrisOscuro);
      l.Flecha(x + 40, 120, 20, 120, kRojo, 2);
      l.Texto(10, 150, "U = 1 / (Rsi + \u03A3 e/\u03BB + Rse)  W/m\u00B2K", kNegro);
      l.Texto(10, 166, "Real: por capas. LIDER: valor del catálogo.", kGrisOscuro);
      return l;
    };
    m["JuntaMarco"] = [] {
      Lienzo l(360, 240, kBlanco);
      Titulo(l, "Encuentro del marco", "Jambas, dintel y alféizar de la ventana");
      l.Rectangulo(60, 60, 240, 150, {215, 120, 90});
      VentanaAlzado(l, 120, 90, 120, 90);
      l.Marco(116, 86, 128, 98, kRojo, 3);
      Rotulo(l, 250, 200, 240, 180, "longitud = contorno", kRojo);
      l.Texto(10, 224, "Si hay caja de persiana no se cuenta el dintel", kGrisOscuro);
      return l;
    };
    // Thermal bridges.
    m["FrenteForjadoNoAislado2"] = [] { return Junta("Frente de forjado", Encuentro::kFrente, Aislamiento::kNinguno, "no aislado"); };
    m["FrenteForjadoNoAislado3"] = [] { return Junta("Esquina", Encuentro::kEsquina, Aislamiento::kNinguno, "no aislado"); };
    m["FrenteForjadoAislado2"] = [] { return Junta("Frente de forjado", Encuentro::kFrente, Aislamiento::kFrente, "frente aislado"); };
    m["FrenteForjadoAislado3"] = [] { return Junta("Esquina", Encuentro::kEsquina, Aislamiento::kInterior, "aislada"); };
    m["AislamientoContinuoFachada2"] = [] { return Junta("Frente de forjado", Encuentro::kFrente, Aislamiento::kContinuo, "aislamiento continuo"); };
    m["AislamientoContinuoFachada3"] = [] { return Junta("Esquina", Encuentro::kEsquina, Aislamiento::kContinuo, "aislamiento continuo"); };
    m["VentanaSinAislFachada2"] = [] { return Junta("Jamba de ventana", Encuentro::kVentana, Aislamiento::kNinguno, "sin aislamiento"); };
    m["VentanaAislContinuoMarco2"] = [] { return Junta("Jamba de ventana", Encuentro::kVentana, Aislamiento::kMarco, "aislam. hasta el marco"); };
    m["VentanaNoAislContinuoMarco2"] = [] { return Junta("Jamba de ventana", Encuentro::kVentana, Aislamiento::kContinuo, "aislam. no llega al marco"); };
    m["PilarNoAislado"] = [] { return Junta("Pilar en fachada", Encuentro::kPilar, Aislamiento::kNinguno, "no aislado"); };
    m["PilarAisladoExterior"] = [] { return Junta("Pilar en fachada", Encuentro::kPilar, Aislamiento::kExterior, "aislado por el exterior"); };
    m["PilarAisladoInterior"] = [] { return Junta("Pilar en fachada", Encuentro::kPilar, Aislamiento::kInterior, "aislado por el interior"); };
    m["PuenteTerrenoNormal"] = [] { return Junta("Encuentro con solera", Encuentro::kTerreno, Aislamiento::kNinguno, ""); };
    const std::pair<const char*, Encuentro> juntas[] = {{"Fachada2", Encuentro::kFrente}, {"Fachada3", Encuentro::kEsquina},
                                                        {"Ventana2", Encuentro::kVentana}, {"Pilar", Encuentro::kPilar},
                                                        {"Terreno", Encuentro::kTerreno}};
    const char* titulos[] = {"Frente de forjado", "Esquina", "Jamba de ventana", "Pilar en fachada", "Encuentro con solera"};
    for (int i = 0; i < 5; ++i) {
      Encuentro e = juntas[i].second;
      std::string t = titulos[i];
      m[std::string("Particular") + juntas[i].first] = [e, t] { return Junta(t, e, Aislamiento::kNinguno, "\u03A8 fijado por el usuario"); };
      m[std::string("Lider") + juntas[i].first] = [e, t] { return Junta(t, e, Aislamiento::kNinguno, "\u03A8 por defecto de LIDER"); };
    }
    // Help figures with text and tables.
    m["Factor_Solar1"] = [] {
      return FiguraTexto("Factor solar modificado", {"Multiplicadores del factor solar del hueco:",
                                                      "  g invierno = g del vidrio × multiplicador de invierno",
                                                      "  g verano   = g del vidrio × multiplicador de verano",
                                                      "Por defecto: vidrio claro sin tratar.",
                                                      "Residencial: persianas con un 30 % de actuación."});
    };
    m["Factor_Solar2"] = [] {
      return FiguraTexto("Transmitancia modificada", {"Multiplicadores de la transmitancia U del hueco:",
                                                       "  U invierno = U del hueco × multiplicador de invierno",
                                                       "  U verano   = U del hueco × multiplicador de verano",
                                                       "Valores propuestos: prEN 13363-1 y prEN ISO 10077-1."});
    };
    m["Nivel_estanqueidad"] = [] {
      return FiguraTabla("Nivel de estanqueidad", "Espacios no habitables", {40, 450, 60},
                         {{"Nivel", "Descripción", "n (h-1)"},
                          {"1", "Ni puertas, ni ventanas, ni aberturas de ventilación", "0"},
                          {"2", "Todos los componentes sellados, sin aberturas", "0,5"},
                          {"3", "Componentes bien sellados, pequeñas aberturas", "1"},
                          {"4", "Poco estanco: juntas abiertas o aberturas permanentes", "5"},
                          {"5", "Poco estanco: numerosas juntas o aberturas amplias", "10"}},
                         {"Renovaciones orientativas del espacio no habitable"});
    };
    m["Renovaciones_hora"] = [] {
      return FiguraTexto("Renovaciones por hora", {"n = caudal de aire exterior en una hora (m³/h) / volumen total (m³)",
                                                    "El volumen total incluye forjados y particiones interiores.",
                                                    "Mínimo según CTE DB-HS3; más aire supone más consumo.",
                                                    "Se supone un forjado de 20 cm para estimar la ventilación."});
    };
    m["UCTE"] = [] {
      return LimitesU("Valores límite de U (CTE 2019)", "W/m²K por zona climática de invierno",
                      {{"Muros y suelos al exterior", "0,80", "0,70", "0,56", "0,49", "0,41", "0,37"},
                       {"Cubiertas al exterior", "0,55", "0,50", "0,44", "0,40", "0,35", "0,33"},
                       {"Con terreno o no habitables", "0,90", "0,80", "0,75", "0,70", "0,65", "0,59"},
                       {"Medianerías y particiones", "0,90", "0,80", "0,75", "0,70", "0,65", "0,59"},
                       {"Huecos", "3,20", "2,70", "2,30", "2,10", "1,80", "1,80"},
                       {"Puertas", "5,70", "5,70", "5,70", "5,70", "5,70", "5,70"}},
                      {"CTE DB-HE 2019, tabla 3.1.1.a-HE1"});
    };
    m["UCTEAconsejado"] = [] {
      return LimitesU("Valores de U aconsejados", "Orientativos para uso residencial (W/m²K)",
                      {{"Muros y suelos al exterior", "0,56", "0,50", "0,38", "0,29", "0,27", "0,23"},
                       {"Cubiertas", "0,50", "0,44", "0,33", "0,23", "0,22", "0,19"},
                       {"Con terreno", "0,80", "0,80", "0,69", "0,48", "0,48", "0,48"},
                       {"Huecos", "2,70", "2,70", "2,00", "2,00", "1,60", "1,50"}},
                      {"CTE DB-HE 2019, anejo E (valores orientativos)"});
    };
    m["Construccion_2013"] = [] {
      return LimitesU("Valores de U (CTE 2013)", "W/m²K por zona climática de invierno",
                      {{"Muros al exterior", "0,94", "0,50", "0,38", "0,29", "0,27", "0,25"},
                       {"Cubiertas al exterior", "0,50", "0,47", "0,33", "0,23", "0,22", "0,19"},
                       {"Suelos al exterior", "0,53", "0,53", "0,46", "0,36", "0,34", "0,31"},
                       {"Huecos", "5,70", "5,70", "4,20", "3,10", "2,70", "2,50"}},
                      {"Edificios construidos entre 2013 y 2019"});
    };
    m["Construccion_Antigua"] = [] {
      return LimitesU("Valores de U (CTE 2006)", "W/m²K por zona climática de invierno",
                      {{"Muros al exterior", "0,94", "0,94", "0,82", "0,73", "0,66", "0,57"},
                       {"Cubiertas", "0,50", "0,50", "0,45", "0,41", "0,38", "0,35"},
                       {"Suelos", "0,53", "0,53", "0,52", "0,50", "0,49", "0,48"},
                       {"Huecos", "5,70", "5,70", "5,70", "4,40", "3,50", "3,10"}},
                      {"Edificios construidos entre 2006 y 2013"});
    };
    m["NBECT79"] = [] {
      return LimitesU("Valores de U (NBE-CT-79)", "W/m²K por zona climática de invierno",
                      {{"Fachadas", "1,80", "1,80", "1,80", "1,80", "1,40", "1,40"},
                       {"Cubiertas", "1,40", "1,40", "1,40", "1,40", "0,90", "0,70"},
                       {"Suelos al exterior", "1,00", "1,00", "1,00", "1,00", "0,80", "0,70"}},
                      {"Edificios construidos entre 1979 y 2006"});
    };
    m["Kqlim"] = [] {
      return FiguraTabla("Límites K, q sol,jul y n50", "CTE DB-HE 2019, uso residencial privado", {230, 44, 44, 44, 44, 44, 44},
                         {kCabeceraZonas,
                          {"K (V/A \u2264 1) W/m²K", "0,67", "0,60", "0,58", "0,53", "0,48", "0,43"},
                          {"K (V/A \u2265 4) W/m²K", "0,86", "0,80", "0,77", "0,72", "0,67", "0,62"},
                          {"q sol,jul kWh/m²mes", "2,00", "2,00", "2,00", "2,00", "2,00", "2,00"},
                          {"n50 (V/A \u2264 2) h-1", "6", "6", "6", "6", "6", "6"},
                          {"n50 (V/A \u2265 4) h-1", "3", "3", "3", "3", "3", "3"}},
                         {"Entre los extremos de V/A el límite se interpola linealmente"});
    };
    // Systems window help.
    m["Factores"] = [] {
      return FiguraTabla("Factores de paso", "Energía final a primaria y emisiones", {220, 70, 70, 70},
                         {{"Vector", "kg CO2/kWh", "EP no ren.", "EP total"},
                          {"Electricidad peninsular", "0,331", "1,954", "2,368"},
                          {"Electricidad Baleares", "0,932", "2,968", "3,049"},
                          {"Electricidad Canarias", "0,776", "2,924", "2,994"},
                          {"Gasóleo", "0,311", "1,179", "1,182"},
                          {"GLP", "0,254", "1,201", "1,204"},
                          {"Gas natural", "0,252", "1,190", "1,195"},
                          {"Carbón", "0,472", "1,082", "1,084"},
                          {"Biomasa", "0,018", "0,034", "1,037"},
                          {"Biomasa densificada", "0,018", "0,085", "1,113"}},
                         {"Documento reconocido del RITE (2014)"});
    };
    m["Eurovent"] = [] {
      return FiguraTabla("Condiciones Eurovent", "Equipos aire-aire (EN 14511)", {150, 150, 150},
                         {{"Modo", "Interior", "Exterior"},
                          {"Refrigeración", "27 ºC BS / 19 ºC BH", "35 ºC BS"},
                          {"Calefacción", "20 ºC BS", "7 ºC BS / 6 ºC BH"}},
                         {"Potencias nominales en estas condiciones"});
    };
    m["Eurovent1"] = [] {
      return FiguraTabla("Condiciones Eurovent", "Bombas de calor y enfriadoras (EN 14511)", {150, 150, 150},
                         {{"Modo", "Lado interior", "Exterior"},
                          {"Refrigeración aire", "27 ºC BS / 19 ºC BH", "35 ºC BS"},
                          {"Refrigeración agua", "agua 12/7 ºC", "35 ºC BS"},
                          {"Calefacción aire", "20 ºC BS", "7 ºC BS / 6 ºC BH"},
                          {"Calefacción agua", "agua 40/45 ºC", "7 ºC BS / 6 ºC BH"}},
                         {"Indique las potencias en condiciones Eurovent"});
    };
    m["Calderas"] = [] {
      return FiguraTabla("Rendimiento de calderas", "Clasificación por estrellas (ya derogada)", {80, 170, 170},
                         {{"Estrellas", "100 % carga (70 ºC)", "30 % carga"},
                          {"*", "\u2265 84 + 2 log Pn", "\u2265 80 + 3 log Pn"},
                          {"**", "\u2265 87 + 2 log Pn", "\u2265 83 + 3 log Pn"},
                          {"***", "\u2265 90 + 2 log Pn", "\u2265 86 + 3 log Pn"},
                          {"****", "\u2265 93 + 2 log Pn", "\u2265 89 + 3 log Pn"}},
                         {"Potencia útil: agua a 80 ºC, retorno a 60 ºC"});
    };
    m["ESolar"] = [] {
      Lienzo e = DibujarEsquema("Recirculado_solar");
      Lienzo l(e.Ancho(), e.Alto() + 30);
      for (int y = 0; y < e.Alto(); ++y)
        for (int x = 0; x < e.Ancho(); ++x) l.PonerPixel(x, y, e.Pixel(x, y));
      l.Rectangulo(0, 0, l.Ancho(), 30, {232, 238, 246});
      l.Texto(8, 2, "Energía solar térmica", kNegro, 2);
      Pie(l, {"Fracción solar mínima de ACS según CTE HE4"});
      return l;
    };
    m["Recuperador"] = [] {
      Lienzo l(420, 240);
      Titulo(l, "Recuperador de calor", "Aire extraído cede calor al aire exterior");
      l.Marco(170, 70, 80, 120, kGrisOscuro, 2);
      l.Linea(170, 70, 250, 190, kGrisOscuro);
      l.Linea(250, 70, 170, 190, kGrisOscuro);
      l.Flecha(20, 90, 168, 90, kAzul, 3);
      l.Texto(20, 72, "Aire exterior", kAzul);
      l.Flecha(252, 90, 400, 90, kNaranja, 3);
      l.Texto(290, 72, "Impulsión", kNaranja);
      l.Flecha(400, 170, 252, 170, kRojo, 3);
      l.Texto(300, 176, "Extracción", kRojo);
      l.Flecha(168, 170, 20, 170, kGris, 3);
      l.Texto(20, 176, "Expulsión", kGris);
      l.Texto(10, 214, "Sensible: sólo temperatura. Entálpico: también humedad.", kGrisOscuro);
      return l;
    };
    m["Fotovoltaica"] = [] {
      Lienzo l(460, 220);
      Titulo(l, "Energía solar fotovoltaica", "Generación mínima según CTE HE5");
      Sol(l, 40, 70, 12);
      l.Poligono({{70, 150}, {150, 150}, {170, 90}, {90, 90}}, {40, 70, 140});
      l.Flecha(160, 120, 210, 120, kNaranja, 2);
      l.Marco(212, 100, 70, 40, kGrisOscuro, 2);
      l.TextoCentrado(247, 108, "Inversor", kNegro);
      l.Flecha(284, 120, 330, 120, kNaranja, 2);
      l.Marco(332, 96, 100, 48, kGrisOscuro, 2);
      l.TextoCentrado(382, 104, "Consumo del", kNegro);
      l.TextoCentrado(382, 118, "edificio / red", kNegro);
      l.Texto(60, 160, "Paneles", kGrisOscuro);
      Pie(l, {"Potencia pico (kWp), orientación e inclinación de los paneles"});
      return l;
    };
    // Main window and start-up.
    m["caratulaglobal"] = [] { return Caratula(true); };
    m["Dibujo"] = [] { return Caratula(false); };
    m["Cerveza"] = [] { return Cerveza(); };
    m["Aplicabilidad"] = [] {
      return FiguraTabla("Exigencias básicas de ahorro de energía", "CTE DB-HE 2019", {60, 430},
                         {{"Sección", "Exigencia"},
                          {"HE0", "Limitación del consumo energético"},
                          {"HE1", "Condiciones para el control de la demanda energética"},
                          {"HE2", "Condiciones de las instalaciones térmicas (RITE)"},
                          {"HE3", "Condiciones de las instalaciones de iluminación"},
                          {"HE4", "Contribución mínima de energía renovable para ACS"},
                          {"HE5", "Generación mínima de energía eléctrica"}},
                         {"La aplicación depende del uso, de la obra (nueva, ampliación,", "reforma o cambio de uso) y de su alcance"});
    };
    m["AplicacionHE0"] = [] {
      return FiguraTexto("HE0 - Consumo energético", {"Se aplica a edificios nuevos y ampliaciones,",
                                                       "a cambios de uso y a reformas con más del 25 %",
                                                       "de la envolvente renovada.",
                                                       "Limita el consumo de energía primaria no renovable",
                                                       "y el consumo de energía primaria total."});
    };
    m["AplicacionHE1"] = [] {
      return FiguraTexto("HE1 - Control de la demanda", {"Se aplica a edificios nuevos, ampliaciones, cambios de uso",
                                                          "y reformas que afecten a la envolvente.",
                                                          "Limita la transmitancia de los elementos (U), el",
                                                          "coeficiente global K, el control solar q sol,jul,",
                                                          "la permeabilidad de los huecos y la estanqueidad n50."});
    };
    m["AplicacionHE4"] = [] {
      return FiguraTexto("HE4 - Renovables para ACS", {"Se aplica a edificios nuevos, ampliaciones y cambios de uso",
                                                        "con demanda de ACS, y a reformas de la instalación.",
                                                        "Una parte mínima de la demanda de ACS se cubre con",
                                                        "energía renovable (solar térmica u otras)."});
    };
    m["zona termica radiacion"] = [] {
      return FiguraTabla("Zonas climáticas", "Invierno (letra) y verano (número); zonas de radiación solar", {160, 84, 84, 84, 84},
                         {{"Invierno \\ Verano", "1", "2", "3", "4"},
                          {"\u03B1 (Canarias)", "\u03B11", "\u03B12", "\u03B13", "\u03B14"},
                          {"A", "A1", "A2", "A3", "A4"},
                          {"B", "B1", "B2", "B3", "B4"},
                          {"C", "C1", "C2", "C3", "C4"},
                          {"D", "D1", "D2", "D3", "-"},
                          {"E", "E1", "-", "-", "-"},
                          {"Radiación (kWh/m²día)", "I <3,8", "II 3,8-4,2", "III 4,2-4,6", "IV 4,6-5"}},
                         {"Zona V: 5,0 kWh/m²día o más", "La localidad fija la zona; si no figura, se estima por la altitud"});
    };
    m["calificacionN"] = [] { return DibujarEscala("Calificación - edificio nuevo"); };
    m["calificacionE"] = [] { return DibujarEscala("Calificación - edificio existente"); };
    m["escala"] = [] { return DibujarEscala(""); };
    m["marcado"] = [] { return DibujarCasilla(true); };
    m["blanco"] = [] { return DibujarCasilla(false); };
    // The plain blank picture: a document's place for a picture it lacks.
    m["vacio"] = [] { return Lienzo(4, 4, kBlanco); };
    return m;
  }();
  return f;
}

}  // namespace

bool TieneFiguraPropia(std::string_view nombre_fichero) {
  const std::string nombre = SinExtension(nombre_fichero);
  return Figuras().count(nombre) > 0 || (nombre.size() == 7 && nombre.starts_with("flecha") && nombre[6] >= 'A' && nombre[6] <= 'G');
}

Lienzo DibujarFigura(std::string_view nombre_fichero) {
  const std::string nombre = SinExtension(nombre_fichero);
  const auto& f = Figuras();
  auto it = f.find(nombre);
  if (it != f.end()) return it->second();
  if (nombre.size() == 7 && nombre.starts_with("flecha")) return DibujarFlecha(nombre[6]);
  // A name without a drawing of its own: a captioned frame.
  Lienzo l(std::max(320, AnchoTexto(nombre, 2) + 40), 160);
  Titulo(l, nombre);
  l.Marco(20, 44, l.Ancho() - 40, 96, kGris, 2);
  l.TextoCentrado(l.Ancho() / 2, 86, "Figura " + nombre, kGrisOscuro);
  return l;
}

Dibujo DibujarPorRuta(std::string_view ruta) {
  std::string r(ruta);
  for (char& c : r)
    if (c == '\\') c = '/';
  size_t barra = r.find_last_of('/');
  std::string carpeta = barra == std::string::npos ? "" : r.substr(0, barra);
  std::string fichero = barra == std::string::npos ? r : r.substr(barra + 1);
  std::string nombre = SinExtension(fichero);
  std::string ext = fichero.substr(nombre.size());
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string carpeta_min = carpeta;
  for (char& c : carpeta_min) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool jpeg = ext == ".jpg" || ext == ".jpeg";

  if (carpeta_min == "bmp/materiales" || carpeta_min == "bmp/materialest") {
    bool vertical = carpeta_min == "bmp/materiales";
    if (nombre == "vacio") return {DibujarVacio(), false, true};
    if (nombre == "CapaSinDibujo") return {DibujarCapaSinDibujo(vertical), false};
    if (nombre == "TerrenoPared" || nombre == "TerrenoSuelo") return {DibujarTerreno(vertical), false};
    return {DibujarCapa(nombre, vertical), false};
  }
  if (carpeta_min == "bmp/equipos") return {DibujarEsquema(fichero), false};
  if (nombre == "imagePlano") return {Marcador("Sin plano de situación", true), true};
  if (nombre == "imageEdificio") return {Marcador("Sin fotografía del edificio", true), true};
  return {DibujarFigura(fichero), jpeg};
}

}  // namespace dibujos
