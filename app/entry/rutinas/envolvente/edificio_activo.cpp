// The routines that read (and two that write) the active building of the
// main window: clear-sky irradiance at its location, shading and U value of
// its window groups, default bridge values, global geometry and the
// estimate of the thermal-bridge lengths.

#include <cmath>

#include "app/entry/rutinas/envolvente/rutinas_envolvente.h"
#include "app/model/modelo.h"

namespace {

// The active building; null when there is no main window or no active one.
Edificio* EdificioActivo() {
  if (Form1 == nullptr || !Form1->Gestor) return nullptr;
  return Form1->Gestor->activo;
}

// Window group `grupo` (counted from 1) of the active building; null when
// there is no such group.
const Huecos* GrupoActivo(int grupo) {
  const Edificio* e = EdificioActivo();
  if (e == nullptr || grupo < 1 || grupo > e->NumHuecos()) return nullptr;
  return e->GetHuecos(grupo - 1);
}

}  // namespace

float RutinasEnvolvente::RadiacionCieloDespejado(float dia, int mes, float horaSolar, float alturaSolar,
                                                 float azimutSol, float azimutPlano, float inclinacion) const {
  const Edificio* e = EdificioActivo();
  if (e == nullptr) return 0.0f;
  const Localizacion l = e->GetLocalizacion();
  return RadiacionCieloDespejado(dia, mes, horaSolar, alturaSolar, azimutSol, azimutPlano, inclinacion, l.latitud,
                                 l.asnm);
}

float RutinasEnvolvente::FraccionSombraHueco(int hora, std::string_view orientacion, int dia, float& alturaSolar,
                                             float& azimutSolar, float& azimutFachada, std::string& soleado,
                                             int grupo) const {
  const Edificio* e = EdificioActivo();
  const float latitud = e != nullptr ? e->GetLocalizacion().latitud : 0.0f;
  // A group that does not exist has no opening to light: wholly shaded.
  const Huecos* g = GrupoActivo(grupo);
  if (g == nullptr) {
    return FraccionSombraHueco(hora, orientacion, dia, alturaSolar, azimutSolar, azimutFachada, soleado, latitud, 0,
                               0, 0, 0, 0);
  }
  return FraccionSombraHueco(hora, orientacion, dia, alturaSolar, azimutSolar, azimutFachada, soleado, latitud,
                             g->Retranqueo_m, g->Longitud_alero_m, g->Distancia_alero_m, g->Ancho_m, g->Alto_m);
}

float RutinasEnvolvente::GananciaSolarHueco(float area, std::string_view orientacion, const Huecos& g,
                                            float irradiancia) const {
  const float Fp = FactorSombraProteccion(g.Indice_tipo_sombra_fija, orientacion);
  const float Fa = FactorSombraAlero(g.Longitud_alero_m, g.Distancia_alero_m, g.Alto_m, orientacion);
  const float Fr = FactorSombraRetranqueo(g.Retranqueo_m, g.Ancho_m, g.Alto_m, orientacion);
  const long double parentesis = (100.0L - g.Fraccion_marco_tanto_por_cien) * area * Fp * Fa * Fr * irradiancia * 0.01L;
  const long double ganancia = g.FS_cristal_tanto_por_uno * parentesis;
  return std::isfinite(ganancia) ? static_cast<float>(ganancia) : 0.0f;
}

float RutinasEnvolvente::GananciaSolarHueco(float area, std::string_view orientacion, int grupo,
                                            float irradiancia) const {
  const Huecos* g = GrupoActivo(grupo);
  if (g == nullptr) return 0.0f;
  return GananciaSolarHueco(area, orientacion, *g, irradiancia);
}

float RutinasEnvolvente::CalcularUHueco(const Huecos& g, float Ug, float Uf) const {
  if (Ug == 0.0f) Ug = g.U_cristal_W_m2K;
  if (Uf == 0.0f) Uf = g.U_marco_W_m2K;
  const float FM = g.Fraccion_marco_tanto_por_cien;
  const float A = g.Alto_m * g.Ancho_m;
  const float Af = FM * 0.01f * A;
  const float Ag = (100.0f - FM) * 0.01f * A;
  if (A == 0.0f) return FM * Uf * 0.01f + (1.0f - FM * 0.01f) * Ug;
  // The glass taken as a rectangle of the window's proportions.
  const float razon = Ag / A;
  const float s = razon > 0.0f ? std::sqrt(razon) : 0.0f;
  const float Lg = 2.0f * (g.Alto_m * s + g.Ancho_m * s);
  const float psi = PsiBordeVidrio(g.Indice_tipo_cristal, g.Indice_marco);
  float Ab = 0.0f;
  float Ub = 0.0f;
  if (g.Existe_Caja_persiana == 0) {
    Ab = g.Ancho_m * g.Altura_Caja_de_persiana_m;
    Ub = g.U_Caja_de_persiana_W_m2K;
  }
  const float area = Af + Ag + Ab;
  if (area == 0.0f) return 0.0f;
  const float u = (Uf * Af + Ug * Ag + psi * Lg + Ub * Ab) / area;
  return std::isfinite(u) ? u : 0.0f;
}

float RutinasEnvolvente::CalcularUHueco(int grupo, float Ug, float Uf) const {
  const Huecos* g = GrupoActivo(grupo);
  if (g == nullptr) return 0.0f;
  return CalcularUHueco(*g, Ug, Uf);
}

std::optional<ValoresPuentesTermicos> RutinasEnvolvente::PuentesTermicosModoLider() const {
  const Edificio* e = EdificioActivo();
  if (e == nullptr) return std::nullopt;
  return PuentesTermicosModoLider(e->GetLocalizacion().ZonaClimatica);
}

void RutinasEnvolvente::ConstruccionPorDefecto() const {
  if (Form1 != nullptr && Form1->ModoBateria) return;
  Edificio* e = EdificioActivo();
  if (e == nullptr) return;
  Construccion c = e->GetConstruccion();
  ConstruccionPorDefecto(c, e->GetLocalizacion().ZonaClimatica);
  e->SetConstruccion(c);
}

// ---------------------------------------------------------------------------
// Global geometry
// ---------------------------------------------------------------------------

namespace {

template <std::size_t N>
float Suma(const std::array<float, N>& a) {
  float s = 0.0f;
  for (float v : a) s += v;
  return s;
}

// Floors at the bottom of a zone: on the ground, over outside air, over a
// crawl space, over another space and adiabatic (not the floors over another
// space open to the outside).
float SuelosInferiores(const Recinto& r) {
  return Suma(r.Suelo_al_terreno_m2) + Suma(r.Suelo_ext_m2) + Suma(r.Suelo_vacio_sanitario_m2) +
         Suma(r.Suelo_otro_local_m2) + Suma(r.Suelo_adiabatico_m2);
}

}  // namespace

float RutinasEnvolvente::CalcularGeometriaGlobal(const Edificio& e) const {
  float V = 0.0f, Ah = 0.0f, Af = 0.0f;
  for (int i = 0; i < e.NumRecintos(); ++i) {
    const Recinto& r = *e.GetRecinto(i);
    V += r.Volumen_total_m3;
    Ah += r.Suelo_habitable_m2;
    Af += SuelosInferiores(r);
  }
  // Without habitable area there is no storey height.
  if (!(Ah > 0.0f)) return 0.0f;
  const float h = V / Ah;
  float k = Af != 0.0f ? Ah / Af : 1.0f;
  if (!(k >= 1.0f)) k = 1.0f;
  const float resultado = k * h;
  return std::isfinite(resultado) ? resultado : 0.0f;
}

float RutinasEnvolvente::CalcularGeometriaGlobal() const {
  const Edificio* e = EdificioActivo();
  return e != nullptr ? CalcularGeometriaGlobal(*e) : 0.0f;
}

// ---------------------------------------------------------------------------
// Thermal-bridge lengths
// ---------------------------------------------------------------------------

namespace {

// Area groups of one zone (or, summed, of the building).
struct Areas {
  float Au = 0, V = 0;
  float At = 0, Ae = 0, Aa = 0, Ao = 0;
  float Ar = 0, Arv = 0;
  float Aw = 0;
  float AwaPrimera = 0;  // adiabatic walls, first class only
  float AwaAmbas = 0;    // adiabatic walls, both classes
  std::array<float, 6> Wo{};  // exterior walls by orientation: N, O, SO, S, SE, E

  float Ac() const { return At + Ae + Aa + Ao; }
};

Areas AreasDe(const Recinto& r) {
  Areas a;
  a.Au = r.Suelo_habitable_m2;
  a.V = r.Volumen_total_m3;
  a.At = Suma(r.Suelo_al_terreno_m2);
  a.Ae = Suma(r.Suelo_ext_m2);
  a.Aa = Suma(r.Suelo_adiabatico_m2);
  a.Ao = Suma(r.Suelo_otro_local_m2) + Suma(r.Suelo_vacio_sanitario_m2);
  // Roofs to the outside in the sun; the shaded parts are not counted.
  a.Ar = Suma(r.Cubierta_horiz_sol_m2) + Suma(r.Cubierta_incl_norte_m2) + Suma(r.Cubierta_incl_oeste_m2) +
         Suma(r.Cubierta_incl_sur_oeste_m2) + Suma(r.Cubierta_incl_sur_m2) + Suma(r.Cubierta_incl_sur_este_m2) +
         Suma(r.Cubierta_incl_este_m2);
  a.Arv = Suma(r.Cubierta_techo_ventilado_m2);
  a.Wo = {Suma(r.Muro_ext_norte_m2),    Suma(r.Muro_ext_oeste_m2),    Suma(r.Muro_ext_sur_oeste_m2),
          Suma(r.Muro_ext_sur_m2),      Suma(r.Muro_ext_sur_este_m2), Suma(r.Muro_ext_este_m2)};
  a.Aw = a.Wo[0] + a.Wo[1] + a.Wo[2] + a.Wo[3] + a.Wo[4] + a.Wo[5] + Suma(r.Muro_otro_local_m2) +
         Suma(r.Muro_al_terreno_m2);
  a.AwaPrimera = r.Muro_adiabatico_m2[0];
  a.AwaAmbas = Suma(r.Muro_adiabatico_m2);
  return a;
}

// Perimeter of a square of that area.
float PerimetroCuadrado(float area) { return area > 0.0f ? 4.0f * std::sqrt(area) : 0.0f; }

// Share of a building total that falls to a zone.
double Parte(float total, float deZona, float longitud) {
  return total > 0.0f ? static_cast<double>(longitud) * deZona / total : 0.0;
}

// Lengths are stored in whole metres, truncated; a length within 0.1 mm of a
// whole metre counts as that metre, whatever the rounding of the sums.
float MetrosEnteros(double x) {
  if (!(x > 0.0) || !std::isfinite(x)) return 0.0f;
  return static_cast<float>(std::floor(x + 1e-4));
}

}  // namespace

void RutinasEnvolvente::EstimarPuentesTermicos(Edificio& e) const {
  Construccion c = e.GetConstruccion();
  const int numRecintos = e.NumRecintos();
  Areas T;
  for (int i = 0; i < numRecintos; ++i) {
    const Areas z = AreasDe(*e.GetRecinto(i));
    T.Au += z.Au;
    T.V += z.V;
    T.At += z.At;
    T.Ae += z.Ae;
    T.Aa += z.Aa;
    T.Ao += z.Ao;
    T.Ar += z.Ar;
    T.Arv += z.Arv;
    T.Aw += z.Aw;
    T.AwaPrimera += z.AwaPrimera;
  }
  const float Awa = T.AwaPrimera;

  // Storey height; without habitable area or volume the lengths that hang on
  // it (walls, corners, pillars) are 0.
  const float h = (T.Au > 0.0f && T.V > 0.0f) ? T.V / T.Au : 0.0f;
  const float Pt = PerimetroCuadrado(T.At);
  const float Pe = PerimetroCuadrado(T.Ae);
  const float Pa = PerimetroCuadrado(T.Aa);
  const float Po = PerimetroCuadrado(T.Ao);
  const float Pr = PerimetroCuadrado(T.Ar);
  const float Prv = PerimetroCuadrado(T.Arv);
  const float Lw = h > 0.0f ? T.Aw / h : 0.0f;
  const float Lwa = h > 0.0f ? Awa / h : 0.0f;
  float Np = 0.25f * (Pt + Po + Pe + Pa) - 4.0f + 1.0f;
  if (Np < 0.0f) Np = 0.0f;
  const float Ac = T.Ac();
  float n = Ac != 0.0f ? T.Au / Ac : 1.0f;
  if (!(n >= 1.0f)) n = 1.0f;

  if (c.Longitud_puentes_termicos_modo != "Estimados") return;

  // Each zone's share of every length; the building's length is the sum of
  // the shares of its zones (a zone with no walls adds no corners or pillars).
  double forjados = 0, sueloTerreno = 0, cubiertas = 0, sueloExt = 0, esquinas = 0;
  std::array<double, 6> pilares{};
  for (int i = 0; i < numRecintos; ++i) {
    const Areas z = AreasDe(*e.GetRecinto(i));
    const double sr = Parte(T.Ar, z.Ar, Pr);
    const double srv = Parte(T.Arv, z.Arv, Prv);
    const double w = Parte(T.Aw, z.Aw, Lw);
    const double a = Parte(Awa, z.AwaAmbas, Lwa);
    const double g = Parte(T.At, z.At, Pt);
    const double ex = Parte(T.Ae, z.Ae, Pe);
    const double d = Parte(T.Aa, z.Aa, Pa);
    const double o = Parte(T.Ao, z.Ao, Po);
    double f = w - g - o - ex - d;
    if (f < 0.0) f = 0.0;
    forjados += 0.6 * o + f + 0.6 * srv;
    sueloTerreno += g;
    cubiertas += sr;
    sueloExt += ex;
    const double fraccionPropia = (w + a) > 0.0 ? w / (w + a) : 0.0;
    if (w > 0.0 && Lw > 0.0f) esquinas += (w / Lw) * 4.0 * h * n * fraccionPropia;
    if (T.Aw > 0.0f && z.Aw > 0.0f) {
      const double Lp = static_cast<double>(Np) * (z.Aw / T.Aw) * h * n * fraccionPropia;
      for (int k = 0; k < 6; ++k) pilares[static_cast<std::size_t>(k)] += Lp * z.Wo[static_cast<std::size_t>(k)] / z.Aw;
    }
  }

  double huecos = 0.0;
  for (int i = 0; i < e.NumHuecos(); ++i) {
    const Huecos& g = *e.GetHuecos(i);
    int aberturas = 0;
    for (int k = 0; k < Huecos::NumColumnas; ++k) aberturas += g.Columna(k).NumVentanas();
    huecos += 2.0 * (static_cast<double>(g.Alto_m) + g.Ancho_m) * aberturas;
  }

  c.Perimetro_forjados = MetrosEnteros(forjados);
  c.Perimetro_suelo_terreno = MetrosEnteros(sueloTerreno);
  c.Perimetro_cubiertas = MetrosEnteros(cubiertas);
  c.Perimetro_suelo_ext = MetrosEnteros(sueloExt);
  c.Longitud_esquinas_sal_menos_ent = MetrosEnteros(esquinas);
  c.Long_pilares_Norte = MetrosEnteros(pilares[0]);
  c.Long_pilares_Oeste = MetrosEnteros(pilares[1]);
  c.Long_pilares_SurOeste = MetrosEnteros(pilares[2]);
  c.Long_pilares_Sur = MetrosEnteros(pilares[3]);
  c.Long_pilares_SurEste = MetrosEnteros(pilares[4]);
  c.Long_pilares_Este = MetrosEnteros(pilares[5]);
  c.Perimetro_huecos = MetrosEnteros(huecos);
  // Lengths worked out from the building's own envelope: they keep the
  // results that envelope gave.
  e.GuardarDerivados(c);
}

void RutinasEnvolvente::EstimarPuentesTermicos() const {
  Edificio* e = EdificioActivo();
  if (e != nullptr) EstimarPuentesTermicos(*e);
}
