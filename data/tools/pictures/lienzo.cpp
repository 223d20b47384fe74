#include "data/tools/pictures/lienzo.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "data/tools/pictures/fuente.h"

namespace dibujos {
namespace {

std::u32string& SinGlifoGlobal() {
  static std::u32string s;
  return s;
}

void Escribir16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}
void Escribir32(std::vector<uint8_t>& v, uint32_t x) {
  Escribir16(v, x & 0xFFFF);
  Escribir16(v, x >> 16);
}
uint32_t Leer16(const std::vector<uint8_t>& v, size_t p) { return v[p] | (v[p + 1] << 8); }
uint32_t Leer32(const std::vector<uint8_t>& v, size_t p) {
  return Leer16(v, p) | (static_cast<uint32_t>(Leer16(v, p + 2)) << 16);
}

}  // namespace

Lienzo::Lienzo(int ancho, int alto, Color fondo)
    : ancho_(std::max(ancho, 1)), alto_(std::max(alto, 1)),
      rgb_(static_cast<size_t>(ancho_) * alto_ * 3) {
  Rectangulo(0, 0, ancho_, alto_, fondo);
}

Color Lienzo::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return {};
  size_t p = (static_cast<size_t>(y) * ancho_ + x) * 3;
  return {rgb_[p], rgb_[p + 1], rgb_[p + 2]};
}

void Lienzo::PonerPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return;
  size_t p = (static_cast<size_t>(y) * ancho_ + x) * 3;
  rgb_[p] = c.r;
  rgb_[p + 1] = c.g;
  rgb_[p + 2] = c.b;
}

void Lienzo::Rectangulo(int x, int y, int w, int h, Color c) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, ancho_), y1 = std::min(y + h, alto_);
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) PonerPixel(i, j, c);
}

void Lienzo::Marco(int x, int y, int w, int h, Color c, int grosor) {
  Rectangulo(x, y, w, grosor, c);
  Rectangulo(x, y + h - grosor, w, grosor, c);
  Rectangulo(x, y, grosor, h, c);
  Rectangulo(x + w - grosor, y, grosor, h, c);
}

void Lienzo::Linea(int x0, int y0, int x1, int y1, Color c, int grosor) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  int a = (grosor - 1) / 2, b = grosor / 2;
  while (true) {
    if (grosor <= 1)
      PonerPixel(x0, y0, c);
    else
      Rectangulo(x0 - a, y0 - a, a + b + 1, a + b + 1, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Lienzo::LineaDiscontinua(int x0, int y0, int x1, int y1, Color c, int trazo, int grosor) {
  double largo = std::hypot(x1 - x0, y1 - y0);
  if (largo < 1) return;
  double ux = (x1 - x0) / largo, uy = (y1 - y0) / largo;
  for (double s = 0; s < largo; s += 2.0 * trazo) {
    double e = std::min(s + trazo, largo);
    Linea(static_cast<int>(std::lround(x0 + ux * s)), static_cast<int>(std::lround(y0 + uy * s)),
          static_cast<int>(std::lround(x0 + ux * e)), static_cast<int>(std::lround(y0 + uy * e)), c,
          grosor);
  }
}

void Lienzo::Flecha(int x0, int y0, int x1, int y1, Color c, int grosor, int punta) {
  double largo = std::hypot(x1 - x0, y1 - y0);
  if (largo < 1) return;
  double ux = (x1 - x0) / largo, uy = (y1 - y0) / largo;
  int bx = static_cast<int>(std::lround(x1 - ux * punta)), by = static_cast<int>(std::lround(y1 - uy * punta));
  Linea(x0, y0, bx, by, c, grosor);
  double ancho = punta * 0.6;
  std::vector<Punto> cabeza = {
      {x1, y1},
      {static_cast<int>(std::lround(bx - uy * ancho)), static_cast<int>(std::lround(by + ux * ancho))},
      {static_cast<int>(std::lround(bx + uy * ancho)), static_cast<int>(std::lround(by - ux * ancho))}};
  Poligono(cabeza, c);
}

void Lienzo::Circulo(int cx, int cy, int r, Color c, bool relleno, int grosor) {
  for (int j = -r; j <= r; ++j) {
    for (int i = -r; i <= r; ++i) {
      double d = std::sqrt(static_cast<double>(i * i + j * j));
      if (relleno ? d <= r + 0.3 : (d <= r + 0.5 && d > r - grosor + 0.5 - 1e-9))
        PonerPixel(cx + i, cy + j, c);
    }
  }
}

void Lienzo::Poligono(const std::vector<Punto>& p, Color c) {
  if (p.size() < 3) return;
  int ymin = p[0].y, ymax = p[0].y;
  for (const auto& q : p) {
    ymin = std::min(ymin, q.y);
    ymax = std::max(ymax, q.y);
  }
  for (int y = ymin; y <= ymax; ++y) {
    std::vector<double> xs;
    double yc = y + 0.5;
    for (size_t i = 0; i < p.size(); ++i) {
      const Punto& a = p[i];
      const Punto& b = p[(i + 1) % p.size()];
      if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc))
        xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      int xa = static_cast<int>(std::ceil(xs[k] - 0.5)), xb = static_cast<int>(std::floor(xs[k + 1] - 0.5));
      for (int x = xa; x <= xb; ++x) PonerPixel(x, y, c);
    }
  }
  Contorno(p, c);
}

void Lienzo::Contorno(const std::vector<Punto>& p, Color c, int grosor) {
  for (size_t i = 0; i < p.size(); ++i) {
    const Punto& a = p[i];
    const Punto& b = p[(i + 1) % p.size()];
    Linea(a.x, a.y, b.x, b.y, c, grosor);
  }
}

int Lienzo::Texto(int x, int y, std::string_view texto, Color c, int escala) {
  int cx = x, cy = y, maximo = 0;
  for (char32_t ch : DecodificarUtf8(texto)) {
    if (ch == U'\n') {
      maximo = std::max(maximo, cx - x);
      cx = x;
      cy += kAltoLinea * escala;
      continue;
    }
    const Glifo* g = BuscarGlifo(ch);
    if (!g) {
      auto& s = SinGlifoGlobal();
      if (s.find(ch) == std::u32string::npos) s.push_back(ch);
      g = BuscarGlifo(U'\uFFFD');
    }
    for (int f = 0; f < kAltoCelda; ++f)
      for (int k = 0; k < kAnchoGlifo; ++k)
        if (g->filas[f] & (1u << (kAnchoGlifo - 1 - k)))
          Rectangulo(cx + k * escala, cy + f * escala, escala, escala, c);
    cx += kAvance * escala;
  }
  maximo = std::max(maximo, cx - x);
  return maximo > 0 ? maximo - escala : 0;
}

void Lienzo::TextoCentrado(int cx, int y, std::string_view texto, Color c, int escala) {
  Texto(cx - AnchoTexto(texto, escala) / 2, y, texto, c, escala);
}

int Lienzo::TextoAjustado(int x, int y, int ancho, std::string_view texto, Color c, int escala) {
  int max_car = std::max(1, (ancho + escala) / (kAvance * escala));
  auto lineas = PartirEnLineas(texto, max_car);
  for (size_t i = 0; i < lineas.size(); ++i)
    TextoCentrado(x + ancho / 2, y + static_cast<int>(i) * kAltoLinea * escala, lineas[i], c, escala);
  return static_cast<int>(lineas.size());
}

const std::u32string& Lienzo::SinGlifo() { return SinGlifoGlobal(); }

std::vector<std::string> PartirEnLineas(std::string_view texto, int max_caracteres) {
  std::vector<std::string> lineas;
  std::string actual;
  size_t largo_actual = 0;
  auto cerrar = [&] {
    if (!actual.empty()) lineas.push_back(actual);
    actual.clear();
    largo_actual = 0;
  };
  size_t i = 0;
  while (i <= texto.size()) {
    size_t fin = texto.find_first_of(" \n", i);
    if (fin == std::string_view::npos) fin = texto.size();
    std::string_view palabra = texto.substr(i, fin - i);
    size_t n = DecodificarUtf8(palabra).size();
    if (!palabra.empty()) {
      if (largo_actual > 0 && largo_actual + 1 + n > static_cast<size_t>(max_caracteres)) cerrar();
      if (largo_actual > 0) {
        actual += ' ';
        ++largo_actual;
      }
      actual += palabra;
      largo_actual += n;
    }
    if (fin < texto.size() && texto[fin] == '\n') cerrar();
    i = fin + 1;
  }
  cerrar();
  return lineas;
}

std::vector<uint8_t> CodificarBmp(const Lienzo& l, bool siempre_24_bits) {
  // The drawings use few colours: an 8-bit palette keeps the files a third of
  // the size; a picture of more than 256 colours is written with 24 bits.
  std::map<uint32_t, uint8_t> indice;
  for (size_t p = 0; !siempre_24_bits && p + 2 < l.Datos().size() && indice.size() <= 256; p += 3) {
    uint32_t c = (l.Datos()[p] << 16) | (l.Datos()[p + 1] << 8) | l.Datos()[p + 2];
    if (!indice.count(c)) indice.emplace(c, 0);
  }
  const bool paleta = !siempre_24_bits && indice.size() <= 256;
  if (paleta) {
    uint8_t i = 0;
    for (auto& [c, n] : indice) n = i++;
  }
  const uint32_t bits = paleta ? 8 : 24;
  const uint32_t colores_paleta = paleta ? static_cast<uint32_t>(indice.size()) : 0;
  const uint32_t inicio = 54 + 4 * colores_paleta;
  const uint32_t fila = (static_cast<uint32_t>(l.Ancho()) * bits / 8 + 3) & ~3u;
  const uint32_t datos = fila * l.Alto();
  std::vector<uint8_t> v;
  v.reserve(inicio + datos);
  v.push_back('B');
  v.push_back('M');
  Escribir32(v, inicio + datos);
  Escribir32(v, 0);
  Escribir32(v, inicio);
  Escribir32(v, 40);
  Escribir32(v, l.Ancho());
  Escribir32(v, l.Alto());  // positive: bottom-up rows
  Escribir16(v, 1);
  Escribir16(v, bits);
  Escribir32(v, 0);  // no compression
  Escribir32(v, datos);
  Escribir32(v, 2835);  // 72 dpi
  Escribir32(v, 2835);
  Escribir32(v, colores_paleta);
  Escribir32(v, 0);
  for (const auto& [c, n] : indice) {
    if (!paleta) break;
    v.push_back(c & 0xFF);
    v.push_back((c >> 8) & 0xFF);
    v.push_back((c >> 16) & 0xFF);
    v.push_back(0);
  }
  for (int y = l.Alto() - 1; y >= 0; --y) {
    uint32_t n = 0;
    for (int x = 0; x < l.Ancho(); ++x) {
      Color c = l.Pixel(x, y);
      if (paleta) {
        v.push_back(indice.at((c.r << 16) | (c.g << 8) | c.b));
        n += 1;
      } else {
        v.push_back(c.b);
        v.push_back(c.g);
        v.push_back(c.r);
        n += 3;
      }
    }
    for (; n < fila; ++n) v.push_back(0);
  }
  return v;
}

std::optional<Lienzo> DecodificarBmp(const std::vector<uint8_t>& v) {
  if (v.size() < 54 || v[0] != 'B' || v[1] != 'M') return std::nullopt;
  uint32_t inicio = Leer32(v, 10);
  uint32_t cabecera = Leer32(v, 14);
  if (cabecera < 40) return std::nullopt;
  int32_t ancho = static_cast<int32_t>(Leer32(v, 18));
  int32_t alto = static_cast<int32_t>(Leer32(v, 22));
  uint32_t bits = Leer16(v, 28);
  uint32_t compresion = Leer32(v, 30);
  if (Leer16(v, 26) != 1 || (bits != 8 && bits != 24 && bits != 32) ||
      (compresion != 0 && !(compresion == 3 && bits == 32)))
    return std::nullopt;
  uint32_t colores_paleta = bits == 8 ? Leer32(v, 46) : 0;
  if (bits == 8 && colores_paleta == 0) colores_paleta = 256;
  const size_t fin_paleta = 14 + static_cast<size_t>(cabecera) + 4 * static_cast<size_t>(colores_paleta);
  if (colores_paleta > 256 || fin_paleta > v.size() || fin_paleta > inicio) return std::nullopt;
  bool abajo_arriba = alto > 0;
  int64_t h = alto > 0 ? alto : -static_cast<int64_t>(alto);
  if (ancho <= 0 || h <= 0 || ancho > 20000 || h > 20000) return std::nullopt;
  uint64_t fila = ((static_cast<uint64_t>(ancho) * bits / 8) + 3) & ~3ull;
  if (inicio > v.size() || fila * h > v.size() - inicio) return std::nullopt;
  Lienzo l(ancho, static_cast<int>(h));
  const uint32_t paso = bits / 8;
  for (int64_t y = 0; y < h; ++y) {
    size_t p = inicio + static_cast<size_t>((abajo_arriba ? h - 1 - y : y) * fila);
    for (int x = 0; x < ancho; ++x, p += paso) {
      if (bits == 8) {
        if (v[p] >= colores_paleta) return std::nullopt;
        size_t q = 14 + cabecera + 4 * static_cast<size_t>(v[p]);
        l.PonerPixel(x, static_cast<int>(y), {v[q + 2], v[q + 1], v[q]});
      } else {
        l.PonerPixel(x, static_cast<int>(y), {v[p + 2], v[p + 1], v[p]});
      }
    }
  }
  return l;
}

std::vector<uint8_t> CodificarJpeg(const Lienzo& l, int calidad) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* memoria = nullptr;
  unsigned long tam = 0;
  jpeg_mem_dest(&cinfo, &memoria, &tam);
  cinfo.image_width = l.Ancho();
  cinfo.image_height = l.Alto();
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, calidad, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  const size_t fila = static_cast<size_t>(l.Ancho()) * 3;
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW p = const_cast<JSAMPROW>(l.Datos().data() + cinfo.next_scanline * fila);
    jpeg_write_scanlines(&cinfo, &p, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::vector<uint8_t> v(memoria, memoria + tam);
  jpeg_destroy_compress(&cinfo);
  std::free(memoria);
  return v;
}

bool EscribirFichero(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes,
                     std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(ruta.parent_path(), ec);
  if (ec) {
    error = "No se pudo crear la carpeta " + ruta.parent_path().string() + ": " + ec.message();
    return false;
  }
  std::filesystem::path tmp = ruta;
  tmp += ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
      error = "No se pudo escribir " + tmp.string();
      return false;
    }
  }
  std::filesystem::rename(tmp, ruta, ec);
  if (ec) {
    error = "No se pudo renombrar " + tmp.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace dibujos
