// Default linear transmittances and temperature factors of the thermal
// bridges, by how the bridges are defined and by the climate zone.

#include <string_view>

#include "app/entry/rutinas/envolvente/rutinas_envolvente.h"
#include "app/model/registros.h"

namespace {

// Winter letter of a zone for the modes "No aislado", "Aislado" and
// "Continuo": 0 A .. 4 E, -1 none.
int LetraInvierno(std::string_view z) {
  if (z == "A4" || z == "A3" || z == "A2c" || z == "alfa3c") return 0;
  if (z == "B4" || z == "B3" || z == "B2c") return 1;
  if (z == "C4" || z == "C3" || z == "C2" || z == "C1" || z == "C2c") return 2;
  if (z == "D3" || z == "D2" || z == "D1") return 3;
  if (z == "E1") return 4;
  return -1;
}

// Slab fronts, roofs, floors over outside air, outward corners and floors on
// the ground, as psi / fRsi pairs, by mode (0, 1, 2) and letter.
struct Fila {
  float forjados, fForjados, cubiertas, fCubiertas, sueloExt, fSueloExt, esquina, fEsquina, sueloTerreno,
      fSueloTerreno;
};

constexpr Fila kModos[3][5] = {
    {
        {0.41f, 0.70f, 0.36f, 0.67f, 0.33f, 0.49f, 0.08f, 0.79f, 0.12f, 0.66f},
        {0.42f, 0.72f, 0.38f, 0.69f, 0.33f, 0.61f, 0.08f, 0.81f, 0.12f, 0.68f},
        {0.41f, 0.75f, 0.38f, 0.71f, 0.33f, 0.63f, 0.08f, 0.82f, 0.12f, 0.70f},
        {0.41f, 0.76f, 0.38f, 0.72f, 0.33f, 0.65f, 0.08f, 0.84f, 0.12f, 0.72f},
        {0.39f, 0.79f, 0.38f, 0.74f, 0.33f, 0.67f, 0.08f, 0.85f, 0.12f, 0.78f},
    },
    {
        {0.11f, 0.78f, 0.34f, 0.49f, 0.33f, 0.49f, 0.08f, 0.79f, 0.12f, 0.66f},
        {0.14f, 0.79f, 0.34f, 0.61f, 0.33f, 0.61f, 0.08f, 0.81f, 0.12f, 0.68f},
        {0.17f, 0.81f, 0.34f, 0.63f, 0.33f, 0.63f, 0.08f, 0.82f, 0.12f, 0.70f},
        {0.18f, 0.82f, 0.34f, 0.65f, 0.33f, 0.65f, 0.08f, 0.84f, 0.12f, 0.72f},
        {0.21f, 0.83f, 0.34f, 0.67f, 0.33f, 0.67f, 0.08f, 0.85f, 0.12f, 0.78f},
    },
    {
        {-0.05f, 0.85f, 0.19f, 0.79f, 0.19f, 0.81f, 0.16f, 0.76f, 0.12f, 0.66f},
        {-0.04f, 0.87f, 0.19f, 0.81f, 0.19f, 0.81f, 0.16f, 0.78f, 0.12f, 0.68f},
        {-0.03f, 0.88f, 0.19f, 0.82f, 0.19f, 0.82f, 0.16f, 0.80f, 0.12f, 0.70f},
        {-0.02f, 0.89f, 0.19f, 0.84f, 0.19f, 0.84f, 0.16f, 0.81f, 0.12f, 0.72f},
        {-0.02f, 0.91f, 0.19f, 0.85f, 0.19f, 0.85f, 0.16f, 0.83f, 0.12f, 0.78f},
    },
};

struct Par {
  float psi, f;
};

// Pillars by pillar type and letter. "Sin pilares" has no pillar to check:
// its fRsi of 100 is a fixed value, not a factor.
constexpr Par kPilares[4][5] = {
    {{0.87f, 0.56f}, {0.87f, 0.59f}, {0.80f, 0.62f}, {0.77f, 0.64f}, {0.72f, 0.67f}},
    {{0.04f, 0.84f}, {0.04f, 0.86f}, {0.04f, 0.87f}, {0.04f, 0.88f}, {0.04f, 0.89f}},
    {{0.08f, 0.84f}, {0.08f, 0.85f}, {0.08f, 0.86f}, {0.08f, 0.87f}, {0.08f, 0.89f}},
    {{0.0f, 100.0f}, {0.0f, 100.0f}, {0.0f, 100.0f}, {0.0f, 100.0f}, {0.0f, 100.0f}},
};

// Window reveals by window type and letter.
constexpr Par kVentanas[3][5] = {
    {{0.11f, 0.76f}, {0.11f, 0.75f}, {0.11f, 0.75f}, {0.11f, 0.74f}, {0.11f, 0.74f}},
    {{0.02f, 0.88f}, {0.02f, 0.83f}, {0.02f, 0.81f}, {0.02f, 0.80f}, {0.02f, 0.80f}},
    {{0.41f, 0.69f}, {0.41f, 0.70f}, {0.41f, 0.70f}, {0.41f, 0.70f}, {0.41f, 0.70f}},
};

// Mode "Lider": zone groups A, B, C, D1, D2, E.
enum GrupoLider { kA, kB, kC, kD1, kD2, kE, kNinguno };

GrupoLider GrupoDeZona(std::string_view z) {
  if (z == "A3" || z == "A4" || z == "A2c" || z == "A3c" || z == "alfa3c") return kA;
  if (z == "B3" || z == "B4" || z == "B2c" || z == "B3c") return kB;
  if (z == "C1" || z == "C2" || z == "C3" || z == "C4" || z == "C2c") return kC;
  if (z == "D1" || z == "D3") return kD1;
  if (z == "D2") return kD2;
  if (z == "E1") return kE;
  // The groups leave out zones such as "B1", "A1" or "alfa1", which would
  // otherwise keep whatever values the record held (zeros in a new
  // building). They take the group of their winter letter.
  if (z.starts_with("alfa") || z.starts_with("A")) return kA;
  if (z.starts_with("B")) return kB;
  if (z.starts_with("C")) return kC;
  if (z.starts_with("D")) return kD1;
  if (z.starts_with("E")) return kE;
  return kNinguno;
}

constexpr ValoresPuentesTermicos kLider[6] = {
    {0.22f, 0.41f, 0.42f, 0.42f, 0.16f, 0.87f, 0.13f, 0.63f, 0.70f, 0.68f, 0.68f, 0.76f, 0.56f, 0.72f},
    {0.27f, 0.42f, 0.46f, 0.43f, 0.16f, 0.87f, 0.13f, 0.63f, 0.72f, 0.71f, 0.71f, 0.78f, 0.59f, 0.73f},
    {0.27f, 0.41f, 0.46f, 0.43f, 0.16f, 0.80f, 0.13f, 0.63f, 0.75f, 0.72f, 0.72f, 0.80f, 0.62f, 0.74f},
    {0.27f, 0.41f, 0.46f, 0.43f, 0.16f, 0.77f, 0.13f, 0.64f, 0.76f, 0.74f, 0.74f, 0.81f, 0.644f, 0.75f},
    {0.27f, 0.41f, 0.46f, 0.43f, 0.16f, 0.77f, 0.13f, 0.65f, 0.76f, 0.74f, 0.74f, 0.81f, 0.65f, 0.75f},
    {0.29f, 0.39f, 0.46f, 0.43f, 0.16f, 0.72f, 0.13f, 0.67f, 0.79f, 0.76f, 0.76f, 0.83f, 0.67f, 0.78f},
};

void Escribir(Construccion& c, const ValoresPuentesTermicos& v) {
  c.U_L_Puentes_ventanas = v.U_L_Puentes_ventanas;
  c.U_L_Puentes_forjados = v.U_L_Puentes_forjados;
  c.U_L_Puentes_cubiertas = v.U_L_Puentes_cubiertas;
  c.U_L_Puentes_suelo_exterior = v.U_L_Puentes_suelo_exterior;
  c.U_L_Puentes_esquina_saliente = v.U_L_Puentes_esquina_saliente;
  c.U_L_Puentes_pilares = v.U_L_Puentes_pilares;
  c.U_L_Puentes_suelo_terreno = v.U_L_Puentes_suelo_terreno;
  c.fi_Puentes_ventanas = v.fi_Puentes_ventanas;
  c.fi_Puentes_forjados = v.fi_Puentes_forjados;
  c.fi_Puentes_cubiertas = v.fi_Puentes_cubiertas;
  c.fi_Puentes_suelo_exterior = v.fi_Puentes_suelo_exterior;
  c.fi_Puentes_esquina_saliente = v.fi_Puentes_esquina_saliente;
  c.fi_Puentes_pilares = v.fi_Puentes_pilares;
  c.fi_Puentes_suelo_terreno = v.fi_Puentes_suelo_terreno;
}

}  // namespace

std::optional<ValoresPuentesTermicos> RutinasEnvolvente::PuentesTermicosModoLider(std::string_view zona) {
  const GrupoLider g = GrupoDeZona(zona);
  if (g == kNinguno) return std::nullopt;
  return kLider[g];
}

void RutinasEnvolvente::ConstruccionPorDefecto(Construccion& c, std::string_view zona) const {
  switch (c.Def_Puentes_termicos) {
    case 0:
    case 1:
    case 2: {
      const int letra = LetraInvierno(zona);
      if (letra < 0) return;
      const Fila& f = kModos[c.Def_Puentes_termicos][letra];
      c.U_L_Puentes_forjados = f.forjados;
      c.fi_Puentes_forjados = f.fForjados;
      c.U_L_Puentes_cubiertas = f.cubiertas;
      c.fi_Puentes_cubiertas = f.fCubiertas;
      c.U_L_Puentes_suelo_exterior = f.sueloExt;
      c.fi_Puentes_suelo_exterior = f.fSueloExt;
      c.U_L_Puentes_esquina_saliente = f.esquina;
      c.fi_Puentes_esquina_saliente = f.fEsquina;
      c.U_L_Puentes_suelo_terreno = f.sueloTerreno;
      c.fi_Puentes_suelo_terreno = f.fSueloTerreno;
      const int pilares = c.Def_Puentes_termicos_pilares;
      if (pilares >= 0 && pilares <= 3) {
        c.U_L_Puentes_pilares = kPilares[pilares][letra].psi;
        c.fi_Puentes_pilares = kPilares[pilares][letra].f;
      }
      const int ventanas = c.Def_Puentes_termicos_ventanas;
      if (ventanas >= 0 && ventanas <= 2) {
        c.U_L_Puentes_ventanas = kVentanas[ventanas][letra].psi;
        c.fi_Puentes_ventanas = kVentanas[ventanas][letra].f;
      }
      return;
    }
    case 5:
      if (const auto v = PuentesTermicosModoLider(zona)) Escribir(c, *v);
      return;
    default:
      // 4 "Dar valores" and any other mode keep the values of the record.
      return;
  }
}
