// U values of floors and walls against the ground, of crawl-space floors and
// of partitions to unheated spaces, from the tables of the simplified method
// of the building code.

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "app/entry/rutinas/envolvente/rutinas_envolvente.h"

namespace {

// Position of a value on an ascending axis: the two neighbouring grid points
// (the same one twice when the value lies outside the grid).
struct Tramo {
  int i0;
  int i1;
  float x;  // the value, held inside the grid
};

Tramo Situar(std::span<const float> eje, float x) {
  const int n = static_cast<int>(eje.size());
  if (!(x > eje[0])) return {0, 0, eje[0]};
  if (!(x < eje[n - 1])) return {n - 1, n - 1, eje[n - 1]};
  int i = 0;
  while (i + 1 < n - 1 && !(x < eje[i + 1])) ++i;
  return {i, i + 1, x};
}

// ---- Slab on the ground ----
constexpr std::array<float, 12> kBSolera = {1, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
constexpr std::array<float, 6> kRaSolera = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
constexpr std::array<float, 4> kDSolera = {0.0f, 0.5f, 1.0f, 1.5f};
constexpr float kSoleraSinAislar[12] = {2.35f, 0.85f, 0.74f, 0.66f, 0.60f, 0.55f,
                                        0.51f, 0.44f, 0.39f, 0.35f, 0.32f, 0.30f};
// By insulation width (0.5, 1.0, 1.5 m), row of B' and Ra 0.5 to 2.5.
// The source table has no entry for B' = 7, D = 1.5 m, Ra = 0.5; it is taken
// as 0.52, halfway between its defined neighbours in the column (0.57 at
// B' = 6 and 0.47 at B' = 8), which keeps both its row and column monotonic.
constexpr float kSoleraAislada[3][12][5] = {
    {{1.57f, 1.30f, 1.16f, 1.07f, 1.01f},
     {0.69f, 0.64f, 0.61f, 0.59f, 0.58f},
     {0.61f, 0.57f, 0.54f, 0.53f, 0.52f},
     {0.55f, 0.51f, 0.49f, 0.48f, 0.47f},
     {0.50f, 0.47f, 0.45f, 0.44f, 0.43f},
     {0.46f, 0.43f, 0.42f, 0.41f, 0.40f},
     {0.43f, 0.40f, 0.39f, 0.38f, 0.37f},
     {0.38f, 0.36f, 0.34f, 0.34f, 0.33f},
     {0.34f, 0.32f, 0.31f, 0.30f, 0.30f},
     {0.31f, 0.29f, 0.28f, 0.27f, 0.27f},
     {0.28f, 0.27f, 0.26f, 0.25f, 0.25f},
     {0.26f, 0.25f, 0.24f, 0.23f, 0.23f}},
    {{1.39f, 1.01f, 0.80f, 0.66f, 0.57f},
     {0.65f, 0.58f, 0.54f, 0.51f, 0.49f},
     {0.58f, 0.52f, 0.48f, 0.46f, 0.44f},
     {0.53f, 0.47f, 0.44f, 0.42f, 0.41f},
     {0.48f, 0.43f, 0.41f, 0.39f, 0.38f},
     {0.44f, 0.40f, 0.38f, 0.36f, 0.35f},
     {0.41f, 0.37f, 0.35f, 0.34f, 0.33f},
     {0.36f, 0.33f, 0.31f, 0.30f, 0.29f},
     {0.32f, 0.30f, 0.28f, 0.27f, 0.27f},
     {0.29f, 0.27f, 0.26f, 0.25f, 0.24f},
     {0.27f, 0.25f, 0.24f, 0.23f, 0.22f},
     {0.25f, 0.23f, 0.22f, 0.21f, 0.21f}},
    {{0.64f, 0.55f, 0.50f, 0.47f, 0.44f},
     {0.64f, 0.55f, 0.50f, 0.47f, 0.44f},
     {0.57f, 0.50f, 0.45f, 0.43f, 0.41f},
     {0.52f, 0.45f, 0.42f, 0.39f, 0.37f},
     {0.47f, 0.42f, 0.38f, 0.36f, 0.35f},
     {0.43f, 0.39f, 0.36f, 0.34f, 0.33f},
     {0.40f, 0.36f, 0.34f, 0.32f, 0.31f},
     {0.36f, 0.32f, 0.30f, 0.28f, 0.27f},
     {0.32f, 0.29f, 0.27f, 0.26f, 0.25f},
     {0.29f, 0.26f, 0.25f, 0.24f, 0.23f},
     {0.27f, 0.24f, 0.23f, 0.22f, 0.21f},
     {0.25f, 0.22f, 0.21f, 0.20f, 0.20f}},
};

// Entry of the slab table at insulation group g (0: none, 1 to 3: D 0.5, 1.0,
// 1.5), row of B' and column of Ra (0: no insulation).
float CeldaSolera(int g, int fila, int ra) {
  if (g == 0 || ra == 0) return kSoleraSinAislar[fila];
  return kSoleraAislada[g - 1][fila][ra - 1];
}

// ---- Buried floor ----
constexpr std::array<float, 11> kBEnterrada = {5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
constexpr std::array<float, 4> kRfEnterrada = {0.0f, 0.5f, 1.0f, 1.5f};
constexpr float kSoleraEnterrada[11][16] = {
    {0.64f, 0.52f, 0.44f, 0.39f, 0.54f, 0.45f, 0.40f, 0.36f, 0.42f, 0.37f, 0.34f, 0.31f, 0.35f, 0.32f, 0.29f, 0.29f},
    {0.57f, 0.46f, 0.40f, 0.35f, 0.48f, 0.41f, 0.36f, 0.33f, 0.38f, 0.34f, 0.31f, 0.28f, 0.32f, 0.29f, 0.27f, 0.27f},
    {0.52f, 0.42f, 0.37f, 0.33f, 0.44f, 0.38f, 0.33f, 0.30f, 0.35f, 0.31f, 0.29f, 0.26f, 0.30f, 0.27f, 0.25f, 0.25f},
    {0.47f, 0.39f, 0.34f, 0.30f, 0.40f, 0.35f, 0.31f, 0.28f, 0.33f, 0.29f, 0.27f, 0.25f, 0.28f, 0.26f, 0.24f, 0.24f},
    {0.43f, 0.36f, 0.32f, 0.28f, 0.37f, 0.32f, 0.29f, 0.26f, 0.30f, 0.27f, 0.25f, 0.23f, 0.26f, 0.24f, 0.22f, 0.22f},
    {0.40f, 0.34f, 0.30f, 0.27f, 0.35f, 0.30f, 0.27f, 0.25f, 0.29f, 0.26f, 0.24f, 0.22f, 0.25f, 0.23f, 0.21f, 0.21f},
    {0.36f, 0.30f, 0.27f, 0.24f, 0.31f, 0.27f, 0.24f, 0.22f, 0.26f, 0.23f, 0.21f, 0.20f, 0.22f, 0.21f, 0.19f, 0.19f},
    {0.32f, 0.27f, 0.24f, 0.22f, 0.28f, 0.25f, 0.22f, 0.20f, 0.23f, 0.21f, 0.20f, 0.18f, 0.20f, 0.19f, 0.18f, 0.18f},
    {0.29f, 0.25f, 0.22f, 0.20f, 0.25f, 0.23f, 0.20f, 0.19f, 0.21f, 0.20f, 0.18f, 0.17f, 0.19f, 0.17f, 0.16f, 0.16f},
    {0.26f, 0.23f, 0.20f, 0.19f, 0.23f, 0.21f, 0.19f, 0.18f, 0.20f, 0.18f, 0.17f, 0.16f, 0.17f, 0.16f, 0.15f, 0.15f},
    {0.24f, 0.21f, 0.19f, 0.17f, 0.22f, 0.19f, 0.18f, 0.16f, 0.18f, 0.17f, 0.16f, 0.15f, 0.16f, 0.15f, 0.14f, 0.14f},
};

// ---- Wall against the ground ----
constexpr std::array<float, 5> kRmMuro = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f};
constexpr std::array<float, 6> kZMuro = {0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 6.0f};
constexpr float kMuroEnterrado[5][6] = {
    {3.05f, 2.20f, 1.48f, 1.15f, 0.95f, 0.71f}, {1.17f, 0.99f, 0.77f, 0.64f, 0.55f, 0.44f},
    {0.74f, 0.65f, 0.54f, 0.47f, 0.42f, 0.34f}, {0.54f, 0.49f, 0.42f, 0.37f, 0.34f, 0.28f},
    {0.42f, 0.39f, 0.35f, 0.31f, 0.28f, 0.24f},
};

// ---- Reduction factor of a partition to an unheated space ----
constexpr std::array<float, 8> kRazonAreas = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 2.0f, 2.5f, 3.0f};
constexpr float kFactorReduccion[9][6] = {
    {0.99f, 1.00f, 0.94f, 0.97f, 0.91f, 0.96f}, {0.97f, 0.99f, 0.85f, 0.92f, 0.77f, 0.90f},
    {0.96f, 0.98f, 0.77f, 0.87f, 0.67f, 0.84f}, {0.94f, 0.97f, 0.70f, 0.83f, 0.59f, 0.79f},
    {0.92f, 0.96f, 0.65f, 0.79f, 0.53f, 0.74f}, {0.89f, 0.95f, 0.56f, 0.73f, 0.44f, 0.67f},
    {0.86f, 0.93f, 0.48f, 0.66f, 0.36f, 0.59f}, {0.83f, 0.91f, 0.43f, 0.61f, 0.32f, 0.54f},
    {0.81f, 0.90f, 0.39f, 0.57f, 0.28f, 0.50f},
};

// ---- Floor over a ventilated crawl space ----
constexpr std::array<float, 19> kBVentilado = {5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36};
constexpr std::array<float, 6> kRfVentilado = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
constexpr float kSueloVentilado[19][6] = {
    {2.63f, 1.14f, 0.72f, 0.53f, 0.42f, 0.35f}, {2.30f, 1.07f, 0.70f, 0.52f, 0.41f, 0.34f},
    {2.06f, 1.01f, 0.67f, 0.50f, 0.40f, 0.33f}, {1.87f, 0.97f, 0.65f, 0.49f, 0.39f, 0.33f},
    {1.73f, 0.93f, 0.63f, 0.48f, 0.39f, 0.32f}, {1.61f, 0.89f, 0.62f, 0.47f, 0.38f, 0.32f},
    {1.43f, 0.83f, 0.59f, 0.45f, 0.37f, 0.31f}, {1.30f, 0.79f, 0.57f, 0.44f, 0.36f, 0.31f},
    {1.20f, 0.75f, 0.55f, 0.43f, 0.35f, 0.30f}, {1.12f, 0.72f, 0.53f, 0.42f, 0.35f, 0.29f},
    {1.06f, 0.69f, 0.51f, 0.41f, 0.34f, 0.29f}, {1.00f, 0.67f, 0.50f, 0.40f, 0.33f, 0.29f},
    {0.96f, 0.65f, 0.49f, 0.39f, 0.33f, 0.28f}, {0.92f, 0.63f, 0.48f, 0.39f, 0.32f, 0.28f},
    {0.89f, 0.61f, 0.47f, 0.38f, 0.32f, 0.28f}, {0.86f, 0.60f, 0.46f, 0.38f, 0.32f, 0.27f},
    {0.83f, 0.59f, 0.45f, 0.37f, 0.31f, 0.27f}, {0.81f, 0.58f, 0.45f, 0.37f, 0.31f, 0.27f},
    {0.79f, 0.57f, 0.44f, 0.36f, 0.31f, 0.27f},
};

float NoNegativo(float v) { return v > 0.0f ? v : 0.0f; }

}  // namespace

float RutinasEnvolvente::InterpolarBilineal(float x, float x1, float x2, float y, float y1, float y2, float q11,
                                            float q12, float q21, float q22) const {
  // A degenerate axis (both points equal) has nothing to interpolate.
  float r1 = q11;
  float r2 = q12;
  if (x2 != x1) {
    r1 = q11 + (x - x1) * (q21 - q11) / (x2 - x1);
    r2 = q12 + (x - x1) * (q22 - q12) / (x2 - x1);
  }
  if (y2 == y1) return r1;
  return r1 + (y - y1) * (r2 - r1) / (y2 - y1);
}

float RutinasEnvolvente::InterpolarUSolera(float Ra, float D, float B) const {
  Ra = NoNegativo(Ra);
  D = NoNegativo(D);
  if (!(B >= 1.0f)) B = 1.0f;
  const Tramo tb = Situar(kBSolera, B);
  const Tramo tr = Situar(kRaSolera, Ra);
  const Tramo td = Situar(kDSolera, D);
  auto enGrupo = [&](int g) {
    return InterpolarBilineal(tb.x, kBSolera[tb.i0], kBSolera[tb.i1], tr.x, kRaSolera[tr.i0], kRaSolera[tr.i1],
                              CeldaSolera(g, tb.i0, tr.i0), CeldaSolera(g, tb.i0, tr.i1),
                              CeldaSolera(g, tb.i1, tr.i0), CeldaSolera(g, tb.i1, tr.i1));
  };
  const float u0 = enGrupo(td.i0);
  if (td.i0 == td.i1) return u0;
  const float u1 = enGrupo(td.i1);
  return u0 + (td.x - kDSolera[td.i0]) * (u1 - u0) / (kDSolera[td.i1] - kDSolera[td.i0]);
}

float RutinasEnvolvente::InterpolarUSoleraEnterrada(float Rf, float z, float B) const {
  Rf = NoNegativo(Rf);
  B = NoNegativo(B);
  if (!(z > 0.5f)) z = 0.500001f;
  const int banda = z <= 1.0f ? 0 : (z <= 2.0f ? 1 : (z <= 3.0f ? 2 : 3));
  const Tramo tb = Situar(kBEnterrada, B);
  const Tramo tr = Situar(kRfEnterrada, Rf);
  const int c0 = banda * 4 + tr.i0;
  const int c1 = banda * 4 + tr.i1;
  return InterpolarBilineal(tb.x, kBEnterrada[tb.i0], kBEnterrada[tb.i1], tr.x, kRfEnterrada[tr.i0],
                            kRfEnterrada[tr.i1], kSoleraEnterrada[tb.i0][c0], kSoleraEnterrada[tb.i0][c1],
                            kSoleraEnterrada[tb.i1][c0], kSoleraEnterrada[tb.i1][c1]);
}

float RutinasEnvolvente::InterpolarUMuroEnterrado(float Rm, float z) const {
  Rm = NoNegativo(Rm);
  z = NoNegativo(z);
  const Tramo tr = Situar(kRmMuro, Rm);
  const Tramo tz = Situar(kZMuro, z);
  return InterpolarBilineal(tr.x, kRmMuro[tr.i0], kRmMuro[tr.i1], tz.x, kZMuro[tz.i0], kZMuro[tz.i1],
                            kMuroEnterrado[tr.i0][tz.i0], kMuroEnterrado[tr.i0][tz.i1], kMuroEnterrado[tr.i1][tz.i0],
                            kMuroEnterrado[tr.i1][tz.i1]);
}

float RutinasEnvolvente::InterpolarFactorReduccion(float razon, std::string_view aislamiento,
                                                   std::string_view ventilacion) const {
  int col;
  if (aislamiento == "+ Aislado") col = 0;
  else if (aislamiento == "- Aislado") col = 4;
  // "= Aislado", and any other text: the partition and the outer envelope
  // taken as alike.
  else col = 2;
  if (ventilacion != "Poco Vent") col += 1;
  razon = NoNegativo(razon);
  if (razon > 3.0f) return kFactorReduccion[8][col];
  const Tramo t = Situar(kRazonAreas, razon);
  const float f0 = kFactorReduccion[t.i0][col];
  if (t.i0 == t.i1) return f0;
  const float f1 = kFactorReduccion[t.i1][col];
  return f0 + (t.x - kRazonAreas[t.i0]) * (f1 - f0) / (kRazonAreas[t.i1] - kRazonAreas[t.i0]);
}

float RutinasEnvolvente::InterpolarUSueloVentilado(float B, float Rf) const {
  B = NoNegativo(B);
  Rf = NoNegativo(Rf);
  const Tramo tb = Situar(kBVentilado, B);
  const Tramo tr = Situar(kRfVentilado, Rf);
  return InterpolarBilineal(tb.x, kBVentilado[tb.i0], kBVentilado[tb.i1], tr.x, kRfVentilado[tr.i0],
                            kRfVentilado[tr.i1], kSueloVentilado[tb.i0][tr.i0], kSueloVentilado[tb.i0][tr.i1],
                            kSueloVentilado[tb.i1][tr.i0], kSueloVentilado[tb.i1][tr.i1]);
}

float RutinasEnvolvente::CalcularUNoHabitable(float Aiu, float Uiu, float Aue, float Uue, int nivel) const {
  const std::string_view ventilacion = nivel > 2 ? "Muy Vent" : "Poco Vent";
  std::string_view aislamiento = "= Aislado";
  if (1.2f * Uiu < Uue) aislamiento = "+ Aislado";
  else if (1.2f * Uue < Uiu) aislamiento = "- Aislado";
  if (Aiu == 0.0f || Uiu == 0.0f || Aue == 0.0f || Uue == 0.0f) return 0.0f;
  return Uiu * InterpolarFactorReduccion(Aiu / Aue, aislamiento, ventilacion);
}

float RutinasEnvolvente::CalcularUSolera(float U, float A, float P, float z, std::string_view tipo, float D,
                                         float Ra) const {
  if (U == 0.0f || A == 0.0f || P == 0.0f) return 0.0f;
  const float B = 2.0f * A / P;
  if (z > 0.5f) return InterpolarUSoleraEnterrada(1.0f / U - 0.17f, z, B);
  if (tipo == "SinAislamiento") {
    D = 0.0f;
    Ra = 0.0f;
  } else if (tipo == "Continuo") {
    // Insulation under the whole slab counts as the widest band.
    D = 1.5f;
  }
  return InterpolarUSolera(Ra, D, B);
}

float RutinasEnvolvente::CalcularUMuroTerreno(float U, float z) const {
  if (U == 0.0f) return 0.0f;
  return InterpolarUMuroEnterrado(1.0f / U - 0.13f, z);
}

float RutinasEnvolvente::CalcularUSueloVentilado(float U, float A, float P) const {
  if (U == 0.0f || A == 0.0f) return 0.0f;
  const float B = P > 0.0f ? 2.0f * A / P : 20.0f;
  // The floor's U between inside and outside air, turned into one between two
  // interior surfaces.
  const float uInterior = 1.0f / (1.0f / U - 0.13f - 0.04f + 0.17f + 0.17f);
  const float Rf = 1.0f / uInterior - 0.17f - 0.17f;
  return InterpolarUSueloVentilado(B, Rf);
}

float RutinasEnvolvente::PsiBordeVidrio(int tipoCristal, int marco) {
  // Columns: frame 0, frames 1-2, frames 3-6, frame 7 ("Otros"); a kind
  // outside the lists is read as its list's "Otros".
  static constexpr float kPsi[4][4] = {
      {0.0f, 0.0f, 0.0f, 0.0f},
      {0.01f, 0.06f, 0.05f, 0.05f},
      {0.04f, 0.08f, 0.06f, 0.06f},
      {0.06f, 0.06f, 0.06f, 0.06f},
  };
  int fila;
  if (tipoCristal == 0) fila = 0;
  else if (tipoCristal == 1) fila = 1;
  else if (tipoCristal >= 2 && tipoCristal <= 4) fila = 2;
  else fila = 3;
  int col;
  if (marco == 0) col = 0;
  else if (marco == 1 || marco == 2) col = 1;
  else if (marco >= 3 && marco <= 6) col = 2;
  else col = 3;
  return kPsi[fila][col];
}
