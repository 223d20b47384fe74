// Sun exposure of the window groups and exterior walls for the month of the
// hour: remote obstacles, overhangs and setbacks, the building's own shade.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/termico/termico_estado.h"
#include "app/engine/termico/termico_series.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"

namespace {

constexpr float kGrado = 0.017453292f;
constexpr std::array<float, 13> kDeclinacionMensual = {0.0f,   -20.23f, -11.48f, 0.0f,   11.48f, 20.23f, 23.45f,
                                                      20.23f, 11.48f,  0.0f,    -11.48f, -20.23f, -23.45f};
constexpr std::array<int, 13> kDiaRepresentativoMes = {0, 21, 51, 81, 110, 141, 172, 203, 236, 265, 296, 325, 356};

// Azimuth of a direction text (south 0, west positive); 180 for any other.
float AzimutDireccion(const std::string& d) {
  if (d == "O") return 90.0f;
  if (d == "SO") return 45.0f;
  if (d == "S") return 0.0f;
  if (d == "SE") return -45.0f;
  if (d == "E") return -90.0f;
  return 180.0f;
}

bool EsVerano(const Localizacion& loc, int mes) { return loc.mesmin <= mes && mes <= loc.mesmax; }

// Obstacle directions of each facade ("O", "SO", "S", "SE", "E"), and which
// of them count in summer and in winter.
struct DireccionesFachada {
  int n;
  std::array<const char*, 3> direccion;
  std::array<bool, 3> verano;
  std::array<bool, 3> invierno;
};
constexpr std::array<DireccionesFachada, 5> kDirecciones = {{
    {2, {"O", "SO", ""}, {true, true, false}, {false, true, false}},
    {3, {"O", "SO", "S"}, {true, true, true}, {false, true, true}},
    {3, {"SO", "S", "SE"}, {true, true, true}, {true, true, true}},
    {3, {"S", "SE", "E"}, {true, true, true}, {true, true, false}},
    {2, {"SE", "E", ""}, {true, true, false}, {true, false, false}},
}};

}  // namespace

// ---------------------------------------------------------------------------
// Sun altitude in the direction of a remote obstacle
// ---------------------------------------------------------------------------

calculo::PasoSolar calculo::AlturaSolarEnDireccion(int mes, const std::string& direccion, float& altura) {
  if (mes < 1 || mes > 12) return PasoSolar::SinRaiz;
  const float delta = kDeclinacionMensual[static_cast<std::size_t>(mes)];
  const float phi = termico::EstadoRun(*this).localizacion.latitud;
  const bool lateral = direccion == "O" || direccion == "E";
  if (lateral) {
    const float w = static_cast<float>(std::acos(-std::tan(static_cast<double>(phi * kGrado)) *
                                                 std::tan(static_cast<double>(delta * kGrado)))) /
                    kGrado;
    const float t = 12.0f - w / 15.0f;
    const float a = FunBas->AzimutSolar(delta, t, phi, 0.0001f);
    if (!(std::fabs(a) >= 90.0f)) return PasoSolar::SinPaso;
  }
  const float c = lateral ? 0.0f : static_cast<float>(std::cos(static_cast<double>(AzimutDireccion(direccion) * kGrado)));
  const float s = static_cast<float>(std::sin(static_cast<double>(phi * kGrado)));
  const float k = static_cast<float>(std::cos(static_cast<double>(phi * kGrado)));
  const float b = static_cast<float>(std::sin(static_cast<double>(delta * kGrado)));
  const float A = s * s + k * k * c * c;
  const float C = -2.0f * s * b;
  const float D = b * b - k * k * c * c;
  const float Delta = lateral ? 0.0f : C * C - 4.0f * A * D;
  if (Delta < 0.0f) return PasoSolar::SinRaiz;
  const float x = (static_cast<float>(std::sqrt(static_cast<double>(Delta))) - C) / (2.0f * A);
  // Where no altitude is defined (a latitude of 0 or within the tropics)
  // the obstacle throws no shadow.
  if (!(-1.0f < x && x < 1.0f)) return PasoSolar::SinRaiz;
  altura = static_cast<float>(std::asin(static_cast<double>(x))) / kGrado;
  return PasoSolar::Altura;
}

// ---------------------------------------------------------------------------
// Window groups
// ---------------------------------------------------------------------------

int calculo::VentanasEnSombraObstaculo(const std::string& fachada, const std::string& direccion, int mes, int grupo) {
  if (grupo < 1 || grupo > edificio->NumHuecos()) return 0;
  const float azF = AzimutDireccion(fachada);
  int columna = 0;
  for (int o = 0; o < 5; ++o)
    if (fachada == termico::kFachadas[static_cast<std::size_t>(o)]) columna = o + 1;
  if (columna == 0) return 0;
  const ColumnaHuecos& col = edificio->GetHuecos(grupo - 1)->Columna(columna);
  const float azD = AzimutDireccion(direccion);
  int ranura;
  if (direccion == fachada)
    ranura = 1;
  else if (azD == azF + 45.0f)
    ranura = 2;  // west side
  else if (azD == azF - 45.0f)
    ranura = 0;  // east side
  else
    return 0;
  const float h = col.AlturaObstaculo[static_cast<std::size_t>(ranura)];
  const float dist = col.DistanciaObstaculo[static_cast<std::size_t>(ranura)];
  const float e = col.Separacion_ventanas_vertical;
  const int N = col.NumVentanas();
  float alfa = 0.0f;
  if (AlturaSolarEnDireccion(mes, direccion, alfa) != PasoSolar::Altura) return 0;
  const float H = h - static_cast<float>(std::tan(static_cast<double>(alfa * kGrado))) * dist;
  if (!(H > 0.0f)) return 0;
  if (e == 0.0f) return N;
  const float n = H / e + 1.0f;
  if (!(n < static_cast<float>(N))) return N;
  return static_cast<int>(n);
}

float calculo::FraccionSoleadaDiariaHueco(const std::string& orientacion, int mes, int grupo) {
  if (grupo < 1 || grupo > edificio->NumHuecos() || mes < 1 || mes > 12) return 1.0f;
  const Huecos& g = *edificio->GetHuecos(grupo - 1);
  if (g.Longitud_alero_m == 0.0f && g.Distancia_alero_m == 0.0f && g.Retranqueo_m == 0.0f) return 1.0f;
  const Localizacion& loc = termico::EstadoRun(*this).localizacion;
  const int dia = kDiaRepresentativoMes[static_cast<std::size_t>(mes)];
  double W = 0.0, T = 0.0;
  for (int t = 5; t <= 19; ++t) {
    float alt = 0.0f, az = 0.0f, azF = 0.0f;
    std::string soleado;
    const float s = FunBas->FraccionSombraHueco(t, orientacion, dia, alt, az, azF, soleado, loc.latitud, g.Retranqueo_m,
                                                g.Longitud_alero_m, g.Distancia_alero_m, g.Ancho_m, g.Alto_m);
    if (soleado != "Si") continue;
    const float I = FunBas->RadiacionCieloDespejado(static_cast<float>(dia), mes, static_cast<float>(t), alt, az, azF,
                                                    90.0f, loc.latitud, loc.asnm);
    W += (1.0 - s) * I;
    T += I;
  }
  return T != 0.0 ? static_cast<float>(W / T) : 0.0f;
}

void calculo::SoleamientoHuecosHora(int mes, Registrador* registro) {
  if (registro == nullptr) return;
  termico::ResolverSeries(*this, *registro);
  EstadoTermico& t = Termico();
  if (t.hora.mesHuecos == mes) return;
  t.hora.mesHuecos = mes;
  const bool verano = EsVerano(t.localizacion, mes);
  const int perfil = t.datos.PerfilUso;
  const int nz = edificio->NumRecintos();
  for (int g = 1; g <= edificio->NumHuecos(); ++g) {
    const Huecos& grupo = *edificio->GetHuecos(g - 1);
    for (int o = 0; o < 5; ++o) {
      const ColumnaHuecos& col = grupo.Columna(o + 1);
      if (!(col.SuperficieHuecos > 0.0f)) continue;
      const DireccionesFachada& dirs = kDirecciones[static_cast<std::size_t>(o)];
      const std::string fachada = termico::kFachadas[static_cast<std::size_t>(o)];
      std::array<int, 3> nd{};
      for (int d = 0; d < dirs.n; ++d)
        nd[static_cast<std::size_t>(d)] = VentanasEnSombraObstaculo(fachada, dirs.direccion[static_cast<std::size_t>(d)], mes, g);
      bool fCalculado = false;
      float F = 1.0f;
      for (int z = 0; z < nz; ++z) {
        const Recinto* zona = edificio->GetRecinto(z);
        int m = 0;
        std::array<int, 3> cd{};
        for (std::size_t k = 0; k < col.Recintos.size(); ++k) {
          if (col.Recintos[k] != zona) continue;
          ++m;
          for (int d = 0; d < dirs.n; ++d)
            if (static_cast<int>(k) < nd[static_cast<std::size_t>(d)]) ++cd[static_cast<std::size_t>(d)];
        }
        if (m == 0 || grupo.Tipo_de_hueco == 2) continue;
        Valores* v = t.zonas[static_cast<std::size_t>(z)].soleamiento[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(o)];
        if (v == nullptr) continue;
        const float n = v->NumeroElementos;
        if (!(n > 0.0f)) continue;
        float sumaV = 0.0f, sumaI = 0.0f;
        int tamV = 0, tamI = 0;
        for (int d = 0; d < dirs.n; ++d) {
          const std::size_t j = static_cast<std::size_t>(d);
          if (dirs.verano[j]) sumaV += static_cast<float>(cd[j]), ++tamV;
          if (dirs.invierno[j]) sumaI += static_cast<float>(cd[j]), ++tamI;
        }
        const float uVerano = 1.0f - sumaV / (static_cast<float>(tamV) * n);
        const float uInvierno = 1.0f - sumaI / (static_cast<float>(tamI) * n);
        float U = verano ? uVerano : uInvierno;
        if (perfil >= 3) U = (uVerano + uInvierno) / 2.0f;
        if (!fCalculado) {
          F = FraccionSoleadaDiariaHueco(fachada, mes, g);
          fCalculado = true;
        }
        v->CoeficienteSombra = v->CoeficienteSol - v->CoeficienteSol * U * F;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Exterior walls
// ---------------------------------------------------------------------------

float calculo::FraccionSombraFachada(const std::string& /*fachada*/, const std::string& direccion, int mes) {
  float alfa = 0.0f;
  const PasoSolar paso = AlturaSolarEnDireccion(mes, direccion, alfa);
  if (paso == PasoSolar::SinPaso) return -1.0f;
  if (paso == PasoSolar::SinRaiz) return 0.0f;
  const ObstaculosRemotos& ob = termico::EstadoRun(*this).obstaculos;
  float h = 0.0f, dist = 0.0f;
  if (direccion == "O") h = ob.Oeste_Altura, dist = ob.Oeste_Distancia;
  if (direccion == "SO") h = ob.SurOeste_Altura, dist = ob.SurOeste_Distancia;
  if (direccion == "S") h = ob.Sur_Altura, dist = ob.Sur_Distancia;
  if (direccion == "SE") h = ob.SurEste_Altura, dist = ob.SurEste_Distancia;
  if (direccion == "E") h = ob.Este_Altura, dist = ob.Este_Distancia;
  const float H = h - static_cast<float>(std::tan(static_cast<double>(alfa * kGrado))) * dist;
  const float altura = GeometriaGlobal;
  float f;
  if (altura == 0.0f)
    f = H > 0.0f ? 1.0f : 0.0f;
  else
    f = H / altura;
  return std::clamp(std::isfinite(f) ? f : 0.0f, 0.0f, 1.0f);
}

float calculo::SuperficieSombraMuro(const std::string& estacion, float f, float A, float V, int perfilUso) {
  if (perfilUso == 3) return (f * A + V + f * (A - V)) / 2.0f;
  if (estacion == "Verano") return f * A;
  return V + f * (A - V);
}

void calculo::SoleamientoMurosHora(int mes, Registrador* registro) {
  if (registro == nullptr) return;
  termico::ResolverSeries(*this, *registro);
  EstadoTermico& t = Termico();
  if (t.hora.mesMuros == mes) return;
  t.hora.mesMuros = mes;
  const std::string estacion = EsVerano(t.localizacion, mes) ? "Verano" : "Invierno";
  const int perfil = t.datos.PerfilUso;
  // The shaded area is taken with the same net height fraction as the
  // series' area, so that it never exceeds it and the sunlit part of a wall
  // is never negative.
  const float fraccion = Base().FraccionAlturaNeta;
  std::array<float, 5> phi{};
  for (int d = 0; d < 5; ++d)
    phi[static_cast<std::size_t>(d)] = FraccionSombraFachada("", termico::kFachadas[static_cast<std::size_t>(d)], mes);
  const float pO = phi[0], pSO = phi[1], pS = phi[2], pSE = phi[3], pE = phi[4];
  std::array<float, 5> f{};
  f[0] = pO == -1.0f ? pSO : (pO + pSO) / 2.0f;
  f[1] = pO == -1.0f ? (pSO + pS) / 2.0f : (pO + pSO + pS) / 3.0f;
  f[2] = (pSO + pS + pSE) / 3.0f;
  f[3] = pE == -1.0f ? (pS + pSE) / 2.0f : (pS + pSE + pE) / 3.0f;
  f[4] = pE == -1.0f ? pSE : (pSE + pE) / 2.0f;
  for (int z = 0; z < edificio->NumRecintos(); ++z) {
    const Recinto& r = *edificio->GetRecinto(z);
    for (int o = 1; o <= 5; ++o) {
      for (int k = 0; k < 5; ++k) {
        const int s = 25 + o * 5 + k;  // slot of wall type k + 1 facing o
        const termico::AreasRanura a = termico::AreasDeRanura(r, s);
        if (!(a.area - a.segunda > 0.0f)) continue;
        Valores* v = t.zonas[static_cast<std::size_t>(z)].ranuras[static_cast<std::size_t>(s)];
        if (v == nullptr) continue;
        v->CoeficienteSombra =
            SuperficieSombraMuro(estacion, f[static_cast<std::size_t>(o - 1)], a.area, a.segunda, perfil) * fraccion;
      }
    }
  }
}
