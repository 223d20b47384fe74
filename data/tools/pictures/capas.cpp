// Layer swatches: the hatch of the material's family with its code in a small
// label. A wall stripe is 74 pixels high (the height of the wall drawing) and
// is stretched to 2 pixels per centimetre of the layer; a roof or floor band
// is 200 pixels wide and is stretched to 1 pixel per centimetre.

#include <cmath>
#include <map>

#include "data/tools/pictures/dibujos.h"
#include "data/tools/pictures/fuente.h"

namespace dibujos {
namespace {

constexpr int kAnchoVertical = 24, kAltoVertical = 74;
constexpr int kAnchoHorizontal = 200, kAltoHorizontal = 20;

enum class Trama {
  kMetal, kAislante, kBituminoso, kPetreo, kPlastico, kLadrillo, kBloque, kCaucho, kCeramico,
  kCamara, kVidrio, kSellante, kEnlucido, kForjado, kReticular, kHormigon, kLosa, kMadera,
  kMortero, kTextil, kTierra, kOtro
};

struct Familia {
  const char* nombre;
  Trama trama;
  Color fondo;
  Color tinta;
  const char* codigos;
};

// Families as the table of reserved initials groups the codes; TT is earth.
const Familia kFamilias[] = {
    {"Metales", Trama::kMetal, {200, 210, 222}, {60, 70, 90}, "AC AI AL BR CR CU ES FE LA NI PB TI ZI"},
    {"Aislantes", Trama::kAislante, {255, 236, 140}, {190, 120, 0}, "AE CG EP MW PR"},
    {"Bituminosos", Trama::kBituminoso, {90, 90, 90}, {20, 20, 20}, "AF BE"},
    {"Pétreos y suelos", Trama::kPetreo, {222, 206, 175}, {120, 95, 60}, "AP AR BA CZ GN GR LI MR PD PI PN SX TV TR"},
    {"Plásticos", Trama::kPlastico, {215, 235, 250}, {60, 110, 170}, "AS PA PC PF PM PP PS PT RE RF RP TP XP LN"},
    {"Plásticos, Sellantes", Trama::kSellante, {225, 225, 245}, {80, 80, 150}, "PE PU PV"},
    {"Fábricas bloque cerámico", Trama::kBloque, {230, 150, 110}, {120, 50, 30}, "BC"},
    {"Fábricas bloque hormigón", Trama::kBloque, {190, 190, 185}, {80, 80, 80}, "BH BM"},
    {"Fábricas de ladrillo", Trama::kLadrillo, {215, 105, 70}, {110, 40, 20}, "LH LM LP"},
    {"Cauchos", Trama::kCaucho, {110, 110, 110}, {30, 30, 30}, "BT BU CC CD CN ED NE PL PX"},
    {"Cerámicos", Trama::kCeramico, {225, 160, 120}, {130, 60, 30}, "BX TC TD"},
    {"Cámara de aire", Trama::kCamara, {245, 250, 255}, {120, 150, 190}, "CA CS CL CV CM CX"},
    {"Vítreos", Trama::kVidrio, {205, 240, 245}, {60, 140, 160}, "CO SC VI"},
    {"Sellantes", Trama::kSellante, {235, 225, 245}, {110, 80, 140}, "EE SG SI"},
    {"Enlucidos", Trama::kEnlucido, {245, 240, 225}, {160, 150, 120}, "EY"},
    {"Forjados unidireccionales", Trama::kForjado, {180, 180, 175}, {70, 70, 70}, "FA FC FD FH FM FS"},
    {"Forjados reticulares", Trama::kReticular, {175, 175, 170}, {70, 70, 70}, "RA RC RD RH RM RS RT"},
    {"Hormigones", Trama::kHormigon, {195, 195, 190}, {70, 70, 70}, "HA HL HM TH"},
    {"Losas alveolares", Trama::kLosa, {185, 185, 180}, {70, 70, 70}, "LC LS"},
    {"Maderas", Trama::kMadera, {205, 160, 100}, {120, 75, 30}, "MB MF MH MN MP MS MT MU MV"},
    {"Morteros", Trama::kMortero, {220, 220, 210}, {120, 120, 110}, "MC MY"},
    {"Textiles", Trama::kTextil, {240, 225, 235}, {150, 90, 130}, "MO SF SL"},
    {"Tierra", Trama::kTierra, {190, 150, 100}, {100, 70, 40}, "TT"},
    {"Material no código técnico", Trama::kOtro, {230, 230, 230}, {110, 110, 110}, "XX"},
};

const Familia* BuscarFamilia(std::string_view codigo) {
  if (codigo.size() != 2) return nullptr;
  for (const auto& f : kFamilias) {
    std::string_view lista(f.codigos);
    for (size_t i = 0; i + 1 < lista.size(); i += 3)
      if (lista.substr(i, 2) == codigo) return &f;
  }
  return nullptr;
}

// Deterministic scatter for stone, concrete and earth hatches.
uint32_t Azar(uint32_t& s) {
  s = s * 1664525u + 1013904223u;
  return s >> 8;
}

void Tramar(Lienzo& l, Trama t, Color tinta, uint32_t semilla, bool vertical) {
  const int w = l.Ancho(), h = l.Alto();
  uint32_t s = semilla;
  switch (t) {
    case Trama::kMetal:
      for (int k = -h; k < w; k += 4) l.Linea(k, h - 1, k + h, -1, tinta);
      break;
    case Trama::kAislante: {
      // Zigzag across the layer, the usual insulation symbol.
      if (vertical) {
        for (int y = 0, i = 0; y < h; y += 6, ++i)
          l.Linea(i % 2 ? 4 : w - 5, y, i % 2 ? w - 5 : 4, y + 6, tinta, 2);
      } else {
        for (int x = 0, i = 0; x < w; x += 8, ++i)
          l.Linea(x, i % 2 ? 3 : h - 4, x + 8, i % 2 ? h - 4 : 3, tinta, 2);
      }
      break;
    }
    case Trama::kBituminoso:
      for (int k = 2; k < (vertical ? w : h); k += 3)
        vertical ? l.Linea(k, 0, k, h - 1, tinta) : l.Linea(0, k, w - 1, k, tinta);
      break;
    case Trama::kPetreo:
      for (int n = 0; n < w * h / 40; ++n) {
        int x = Azar(s) % w, y = Azar(s) % h, r = 1 + Azar(s) % 3;
        l.Circulo(x, y, r, tinta, false);
      }
      break;
    case Trama::kPlastico:
      for (int k = -h; k < w; k += 6) {
        l.Linea(k, h - 1, k + h, -1, tinta);
        l.Linea(k, 0, k + h, h, tinta);
      }
      break;
    case Trama::kLadrillo:
    case Trama::kBloque: {
      int hl = t == Trama::kLadrillo ? 6 : 12, wl = t == Trama::kLadrillo ? 14 : 20;
      for (int y = 0, fila = 0; y < h; y += hl, ++fila) {
        l.Linea(0, y, w - 1, y, tinta);
        for (int x = (fila % 2) * wl / 2; x < w; x += wl) l.Linea(x, y, x, y + hl - 1, tinta);
        if (t == Trama::kBloque)
          for (int x = (fila % 2) * wl / 2 + 4; x < w; x += wl) l.Marco(x, y + 3, wl - 8, hl - 6, tinta);
      }
      break;
    }
    case Trama::kCaucho:
      for (int y = 2; y < h; y += 4)
        for (int x = (y / 4 % 2) * 2 + 1; x < w; x += 4) l.PonerPixel(x, y, tinta);
      break;
    case Trama::kCeramico:
      for (int y = 0; y < h; y += 8) l.Linea(0, y, w - 1, y, tinta);
      for (int x = 0; x < w; x += 8) l.Linea(x, 0, x, h - 1, tinta);
      break;
    case Trama::kCamara:
      // Empty space between two faces; arrows show how much the air moves:
      // none when unventilated (CA, CS), few when slightly ventilated (CL,
      // CV), many when well ventilated (CM, CX).
      if (semilla == 0) break;
      for (int k = 4; k < (vertical ? h : w); k += static_cast<int>(semilla)) {
        if (vertical)
          l.Flecha(w / 2, k + 10, w / 2, k, tinta, 1, 4);
        else
          l.Flecha(k, h / 2, k + 10, h / 2, tinta, 1, 4);
      }
      break;
    case Trama::kVidrio:
      for (int k = -h; k < w; k += 10) {
        l.Linea(k, h - 1, k + h / 2, h / 2 - 1, tinta);
        l.Linea(k + 3, h - 1, k + 3 + h / 3, h - 1 - h / 3, tinta);
      }
      break;
    case Trama::kSellante:
      for (int k = 3; k < (vertical ? h : w); k += 5)
        vertical ? l.LineaDiscontinua(0, k, w - 1, k, tinta, 3) : l.LineaDiscontinua(k, 0, k, h - 1, tinta, 3);
      break;
    case Trama::kEnlucido:
    case Trama::kMortero:
      for (int n = 0; n < w * h / 12; ++n) l.PonerPixel(Azar(s) % w, Azar(s) % h, tinta);
      break;
    case Trama::kHormigon:
    case Trama::kForjado:
    case Trama::kReticular:
    case Trama::kLosa: {
      for (int n = 0; n < w * h / 60; ++n) {
        int x = Azar(s) % w, y = Azar(s) % h;
        l.Poligono({{x, y}, {x + 3, y + 1}, {x + 1, y + 3}}, tinta);
      }
      for (int n = 0; n < w * h / 25; ++n) l.PonerPixel(Azar(s) % w, Azar(s) % h, tinta);
      if (t == Trama::kForjado) {
        // Hollow blocks between joists.
        if (vertical)
          for (int y = 4; y + 14 < h; y += 20) l.Marco(4, y, w - 8, 14, tinta);
        else
          for (int x = 6; x + 18 < w; x += 26) l.Marco(x, 3, 18, h - 6, tinta);
      } else if (t == Trama::kReticular) {
        if (vertical)
          for (int y = 4; y + 10 < h; y += 16) l.Rectangulo(6, y, w - 12, 10, colores::kBlanco);
        else
          for (int x = 6; x + 14 < w; x += 22) l.Rectangulo(x, 4, 14, h - 8, colores::kBlanco);
      } else if (t == Trama::kLosa) {
        int r = std::max(2, (vertical ? w : h) / 4);
        if (vertical)
          for (int y = r + 3; y + r < h; y += 2 * r + 4) l.Circulo(w / 2, y, r, tinta, false);
        else
          for (int x = r + 3; x + r < w; x += 2 * r + 4) l.Circulo(x, h / 2, r, tinta, false);
      }
      break;
    }
    case Trama::kMadera:
      for (int k = 3; k < (vertical ? w : h); k += 4) {
        for (int j = 0; j < (vertical ? h : w); ++j) {
          int d = static_cast<int>(std::lround(1.2 * std::sin(j / 5.0 + k)));
          vertical ? l.PonerPixel(k + d, j, tinta) : l.PonerPixel(j, k + d, tinta);
        }
      }
      break;
    case Trama::kTextil:
      for (int y = 1; y < h; y += 3)
        for (int x = (y % 2) * 2; x < w; x += 4) l.Rectangulo(x, y, 2, 1, tinta);
      break;
    case Trama::kTierra:
      for (int n = 0; n < w * h / 20; ++n) {
        int x = Azar(s) % w, y = Azar(s) % h;
        l.Rectangulo(x, y, 2, 1, tinta);
      }
      for (int k = -h; k < w; k += 9) l.Linea(k, h - 1, k + h, -1, tinta);
      break;
    case Trama::kOtro:
      for (int k = -h; k < w; k += 8) l.LineaDiscontinua(k, h - 1, k + h, -1, tinta, 2);
      break;
  }
}

// The code in a white label with a border, centred.
void Etiqueta(Lienzo& l, std::string_view codigo) {
  int w = AnchoTexto(codigo) + 4, h = 11;
  int x = (l.Ancho() - w) / 2, y = (l.Alto() - h) / 2;
  if (l.Ancho() == kAnchoHorizontal) x = 6;  // bands keep the code at the left end
  l.Rectangulo(x, y, w, h, colores::kBlanco);
  l.Marco(x, y, w, h, colores::kNegro);
  l.Texto(x + 2, y - 1, codigo, colores::kNegro);
}

uint32_t Semilla(std::string_view codigo) {
  uint32_t s = 2166136261u;
  for (char c : codigo) s = (s ^ static_cast<uint8_t>(c)) * 16777619u;
  return s;
}

}  // namespace

std::string FamiliaMaterial(std::string_view codigo) {
  const Familia* f = BuscarFamilia(codigo);
  return f ? f->nombre : "";
}

Lienzo DibujarCapa(std::string_view codigo, bool vertical) {
  const Familia* f = BuscarFamilia(codigo);
  Color fondo = f ? f->fondo : colores::kGrisClaro;
  Color tinta = f ? f->tinta : colores::kGrisOscuro;
  Lienzo l(vertical ? kAnchoVertical : kAnchoHorizontal, vertical ? kAltoVertical : kAltoHorizontal, fondo);
  uint32_t semilla = Semilla(codigo);
  if (f && f->trama == Trama::kCamara)
    semilla = (codigo == "CA" || codigo == "CS") ? 0 : (codigo == "CL" || codigo == "CV") ? 30 : 12;
  Tramar(l, f ? f->trama : Trama::kOtro, tinta, semilla, vertical);
  // Faces of the layer, so that neighbouring layers stay apart.
  if (vertical) {
    l.Linea(0, 0, 0, l.Alto() - 1, colores::kNegro);
    l.Linea(l.Ancho() - 1, 0, l.Ancho() - 1, l.Alto() - 1, colores::kNegro);
  } else {
    l.Linea(0, 0, l.Ancho() - 1, 0, colores::kNegro);
    l.Linea(0, l.Alto() - 1, l.Ancho() - 1, l.Alto() - 1, colores::kNegro);
  }
  Etiqueta(l, codigo);
  return l;
}

Lienzo DibujarCapaSinDibujo(bool vertical) {
  Lienzo l(vertical ? kAnchoVertical : kAnchoHorizontal, vertical ? kAltoVertical : kAltoHorizontal,
           {235, 235, 235});
  Tramar(l, Trama::kOtro, {150, 150, 150}, 7, vertical);
  l.Marco(0, 0, l.Ancho(), l.Alto(), colores::kNegro);
  Etiqueta(l, "?");
  return l;
}

Lienzo DibujarTerreno(bool vertical) {
  Lienzo l(vertical ? 30 : kAnchoHorizontal, vertical ? kAltoVertical : 24, {190, 150, 100});
  Tramar(l, Trama::kTierra, {100, 70, 40}, 11, vertical);
  if (!vertical) {
    l.Rectangulo(4, 6, 46, 12, colores::kBlanco);
    l.Texto(6, 5, "Terreno", colores::kNegro);
  }
  return l;
}

Lienzo DibujarVacio() { return Lienzo(8, kAltoVertical, colores::kBlanco); }

}  // namespace dibujos
