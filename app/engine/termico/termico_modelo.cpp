// Set-up of the thermal model: building totals, envelope transmittances,
// ground coefficients, thermal-bridge coefficient, areas by orientation,
// window leakage, hourly window transmittance and window conductance.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/termico/termico_estado.h"
#include "app/engine/termico/termico_particiones.h"
#include "app/engine/termico/termico_zona.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"

namespace {

// The value of a float expression, or 0 when it is not finite.
float Finito(double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; }

}  // namespace

// ---------------------------------------------------------------------------
// Building totals and net height fraction
// ---------------------------------------------------------------------------

void calculo::CalcularTotalesRecintos() {
  const Construccion cons = edificio->GetConstruccion();
  BaseCalculo b = Base();
  float V = 0.0f, A = 0.0f;
  for (int i = 0; i < edificio->NumRecintos(); ++i) {
    const Recinto* r = edificio->GetRecinto(i);
    V += r->Volumen_total_m3;
    A += r->Suelo_habitable_m2;
  }
  b.VolumenTotal = V;
  b.SuperficieTotal = A;
  // Without floor area or volume there is no storey height to take the slab
  // from: the whole height counts as air.
  const float h = A > 0.0f ? V / A : 0.0f;
  b.FraccionAlturaNeta = h > 0.0f && std::isfinite(h) ? (h - cons.Espesor_forjado) / h : 1.0f;
  Base() = b;
}

// ---------------------------------------------------------------------------
// Envelope transmittances
// ---------------------------------------------------------------------------

namespace {

struct Resistencias {
  bool conocidas;  // false: the slot keeps U' = U whatever UReal says
  float Rsi, Rse;
};
constexpr Resistencias kSin{false, 0, 0};

// U' of a slot U (not 0): brought from the surface resistances of a wall to
// those of the element's position when the U values were worked out for a
// wall (UReal other than "Si").
float UBase(float U, bool uReal, Resistencias r) {
  if (U == 0.0f) return 0.0f;
  if (uReal || !r.conocidas) return U;
  const float inversa = 1.0f / U - 0.13f - 0.04f + r.Rsi + r.Rse;
  return inversa > 0.0f ? 1.0f / inversa : U;
}

// U'' = 1 / (1/U' + R); with R = 0 the value stays exactly U'.
float UEfectiva(float Up, float R) {
  if (Up == 0.0f || R == 0.0f) return Up;
  const float inversa = 1.0f / Up + R;
  return inversa > 0.0f ? 1.0f / inversa : Up;
}

}  // namespace

termico::UParticion termico::UNoHabitable(const Edificio& e, ParticionNoHabitable p, float rAnadida) {
  struct Par {
    int particion, exterior;
    Resistencias r;
    const std::array<float, 2> Recinto::*interior;
    const std::array<float, 2> Recinto::*fuera;
    const std::array<int, 2> Construccion::*nivel;
    std::size_t k;
  };
  static const Par kPares[] = {
      {27, 28, {true, 0.10f, 0.10f}, &Recinto::Cubierta_techo_ventilado_m2, &Recinto::Cubierta_buhardilla_ext_m2,
       &Construccion::Renovacion_Buhardilla, 0},
      {29, 30, {true, 0.10f, 0.10f}, &Recinto::Cubierta_techo_ventilado_m2, &Recinto::Cubierta_buhardilla_ext_m2,
       &Construccion::Renovacion_Buhardilla, 1},
      {11, 12, {true, 0.13f, 0.13f}, &Recinto::Muro_otro_local_m2, &Recinto::Muro_otro_local_ext_m2,
       &Construccion::Renovacion_Otro_Local, 0},
      {13, 14, {true, 0.13f, 0.13f}, &Recinto::Muro_otro_local_m2, &Recinto::Muro_otro_local_ext_m2,
       &Construccion::Renovacion_Otro_Local, 1},
      {36, 37, {true, 0.17f, 0.17f}, &Recinto::Suelo_otro_local_m2, &Recinto::Suelo_otro_local_ext_m2,
       &Construccion::Renovacion_Otro_Local_suelo, 0},
      {38, 39, {true, 0.17f, 0.17f}, &Recinto::Suelo_otro_local_m2, &Recinto::Suelo_otro_local_ext_m2,
       &Construccion::Renovacion_Otro_Local_suelo, 1},
  };
  const Par& par = kPares[static_cast<std::size_t>(p)];
  auto U = [&e](int slot) {
    const composicion* c = e.GetComposicion(slot);
    return c != nullptr ? c->U : 0.0f;
  };
  const float Uiu = U(par.particion);
  if (Uiu == 0.0f) return {};
  const Construccion cons = e.GetConstruccion();
  const float Up = UBase(Uiu, cons.TextoAuxiliarConstruccion == "Si", par.r);
  UParticion u;
  u.efectiva = UEfectiva(Up, rAnadida);
  // Areas of all zones; the space's ventilation and the insulation of the
  // partition against the space's own envelope (an unused exterior slot, U
  // 0, counts as a better insulated partition).
  float Aiu = 0.0f, Aue = 0.0f;
  for (int i = 0; i < e.NumRecintos(); ++i) {
    Aiu += (e.GetRecinto(i)->*par.interior)[par.k];
    Aue += (e.GetRecinto(i)->*par.fuera)[par.k];
  }
  const char* ventilacion = (cons.*par.nivel)[par.k] > 2 ? "Muy Vent" : "Poco Vent";
  const float Ue = U(par.exterior);
  const char* aislamiento = 1.2f * Up < Ue ? "+ Aislado" : (1.2f * Ue < Up ? "- Aislado" : "= Aislado");
  if (Aue == 0.0f) Aue = 0.1f * Aiu;
  const float bFactor = Aue != 0.0f ? FunBas->InterpolarFactorReduccion(Aiu / Aue, aislamiento, ventilacion) : 0.0f;
  u.equivalente = Finito(static_cast<double>(bFactor) * u.efectiva);
  return u;
}

void calculo::CalcularTransmitancias() {
  const Construccion cons = edificio->GetConstruccion();
  BaseCalculo b = Base();
  const float Rc = b.RAnadidaCubiertas, Rw = b.RAnadidaMuros, Rf = b.RAnadidaSuelos;
  const bool uReal = cons.TextoAuxiliarConstruccion == "Si";
  auto U = [this](int slot) {
    const composicion* c = edificio->GetComposicion(slot);
    return c != nullptr ? c->U : 0.0f;
  };
  // Plain elements: U'' (or U', or U) of the slot, 0 for an unused slot.
  auto plano = [&](int slot, Resistencias r, float R) { return UEfectiva(UBase(U(slot), uReal, r), R); };

  const Resistencias techoExt{true, 0.10f, 0.04f};
  b.UCTE_CubiertaHz1 = plano(15, techoExt, Rc);
  b.UCTE_CubiertaHz2 = plano(16, techoExt, Rc);
  b.UCTE_CubiertaHz3 = plano(17, techoExt, Rc);
  b.UCTE_CubiertaIncl1 = plano(18, techoExt, Rc);
  b.UCTE_CubiertaIncl2 = plano(19, techoExt, Rc);
  b.UCTE_CubiertaIncl3 = plano(20, techoExt, Rc);
  b.U_TechoVent2 = plano(28, {true, 0.10f, 0.10f}, Rc);
  b.U_TechoVent4 = plano(30, {true, 0.10f, 0.10f}, Rc);
  b.U_TechoTerr1 = plano(21, techoExt, Rc);
  b.U_TechoTerr2 = plano(22, techoExt, Rc);
  b.UCTE_MuroExt1 = plano(0, kSin, Rw);
  b.UCTE_MuroExt2 = plano(1, kSin, Rw);
  b.UCTE_MuroExt3 = plano(2, kSin, Rw);
  b.UCTE_MuroExt4 = plano(3, kSin, Rw);
  b.UCTE_MuroExt5 = plano(4, kSin, Rw);
  // The outer walls of the unheated spaces beside the walls are walls too.
  b.U_MuroExt6 = plano(12, kSin, Rw);
  b.U_MuroExt7 = plano(14, kSin, Rw);
  b.UCTE_SueloExt1 = plano(34, {true, 0.17f, 0.04f}, Rf);
  b.UCTE_SueloExt2 = plano(35, {true, 0.17f, 0.04f}, Rf);
  b.U_MuroExt8 = plano(37, {true, 0.17f, 0.17f}, 0.0f);
  b.U_MuroExt9 = plano(39, {true, 0.17f, 0.17f}, 0.0f);
  b.UCTE_MuroAdiabatico1 = plano(7, {true, 0.13f, 0.13f}, 0.0f);
  b.UCTE_MuroAdiabatico2 = plano(8, {true, 0.13f, 0.13f}, 0.0f);
  b.UCTE_SueloAdiabatico1 = plano(42, {true, 0.17f, 0.17f}, 0.0f);
  b.UCTE_SueloAdiabatico2 = plano(43, {true, 0.17f, 0.17f}, 0.0f);
  b.UCTE_CubiertaAdiabatica1 = plano(23, {true, 0.10f, 0.10f}, 0.0f);
  b.UCTE_CubiertaAdiabatica2 = plano(24, {true, 0.10f, 0.10f}, 0.0f);

  // Sums of a zone field over all zones.
  const int nz = edificio->NumRecintos();
  auto suma = [&](auto campo) {
    float s = 0.0f;
    for (int i = 0; i < nz; ++i) s += campo(*edificio->GetRecinto(i));
    return s;
  };

  // Partitions to unheated spaces. Every field of a pair is written on every
  // run: an unused partition gives 0 in both, so no value of an earlier run
  // survives in the block.
  using termico::ParticionNoHabitable;
  struct Par {
    ParticionNoHabitable particion;
    float R;
    float* uEfectiva;
    float* bU;
  };
  const Par pares[] = {
      {ParticionNoHabitable::Techo1, Rc, &b.U_TechoVent1, &b.UCTE_CubiertaBuhardilla1},
      {ParticionNoHabitable::Techo2, Rc, &b.U_TechoVent3, &b.UCTE_CubiertaBuhardilla2},
      {ParticionNoHabitable::Muro1, Rw, &b.U_MuroOtro3, &b.UCTE_MuroOtroLocal1},
      {ParticionNoHabitable::Muro2, Rw, &b.U_MuroOtro7, &b.UCTE_MuroOtroLocal2},
      {ParticionNoHabitable::Suelo1, Rf, &b.U_SueloVent1, &b.UCTE_SueloOtroLocal1},
      {ParticionNoHabitable::Suelo2, Rf, &b.U_SueloVent3, &b.UCTE_SueloOtroLocal2},
  };
  for (const Par& p : pares) {
    const termico::UParticion u = termico::UNoHabitable(*edificio, p.particion, p.R);
    *p.uEfectiva = u.efectiva;
    *p.bU = u.equivalente;
  }

  // Walls in contact with the ground.
  struct MuroTerreno {
    int slot;
    float profundidad;
    float* uEfectiva;
    float* uCTE;
  };
  const MuroTerreno muros[] = {{5, cons.Profundidad_muro_enterrado_m[0], &b.U_MuroTerr1, &b.UCTE_MuroTerreno1},
                               {6, cons.Profundidad_muro_enterrado_m[1], &b.U_MuroTerr2, &b.UCTE_MuroTerreno2}};
  for (const MuroTerreno& m : muros) {
    const float Um = U(m.slot);
    if (Um == 0.0f) {
      *m.uEfectiva = 0.0f;
      *m.uCTE = 0.0f;
      continue;
    }
    const float U2 = UEfectiva(UBase(Um, uReal, {true, 0.13f, 0.0f}), Rw);
    *m.uEfectiva = U2;
    const float Rm = 1.0f / U2 - 0.13f;
    *m.uCTE = FunBas->InterpolarUMuroEnterrado(Rm, m.profundidad);
  }

  // Floors over a crawl space.
  struct Sanitario {
    int slot, k;
    float* uEfectiva;
    float* uCTE;
  };
  const Sanitario sanitarios[] = {{40, 0, &b.U_SueloOtro1, &b.UCTE_SueloVacioSanitario1},
                                  {41, 1, &b.U_SueloOtro3, &b.UCTE_SueloVacioSanitario2}};
  for (const Sanitario& s : sanitarios) {
    const float A = suma([&](const Recinto& r) { return r.Suelo_vacio_sanitario_m2[s.k]; });
    const float P = suma([&](const Recinto& r) { return r.Perimetro_Ext_Vacio_Sanitario_m[s.k]; });
    const float Us = U(s.slot);
    if (Us == 0.0f || A == 0.0f) {
      *s.uEfectiva = 0.0f;
      *s.uCTE = 0.0f;
      continue;
    }
    const float U2 = UEfectiva(UBase(Us, uReal, {true, 0.17f, 0.17f}), Rf);
    *s.uEfectiva = U2;
    const float B = P > 0.0f ? 2.0f * A / P : 20.0f;
    const float Rfl = 1.0f / U2 - 0.17f - 0.17f;
    *s.uCTE = FunBas->InterpolarUSueloVentilado(B, Rfl);
  }

  // Floors on the ground.
  float* const uSuelo[3] = {&b.U_SueloTerr1, &b.U_SueloTerr2, &b.U_SueloTerr3};
  float* const uCTESuelo[3] = {&b.UCTE_SueloTerreno1, &b.UCTE_SueloTerreno2, &b.UCTE_SueloTerreno3};
  for (int k = 0; k < 3; ++k) {
    const float Us = U(31 + k);
    if (Us == 0.0f) {
      *uSuelo[k] = 0.0f;
      *uCTESuelo[k] = 0.0f;
      continue;
    }
    const float U2 = UEfectiva(UBase(Us, uReal, {true, 0.17f, 0.0f}), Rf);
    *uSuelo[k] = U2;
    const float A = suma([&](const Recinto& r) { return r.Suelo_al_terreno_m2[static_cast<std::size_t>(k)]; });
    const float P = suma([&](const Recinto& r) { return r.Perimetro_Ext_Suelo_Terreno_m[static_cast<std::size_t>(k)]; });
    const float B = P != 0.0f ? 2.0f * A / P : 20.0f;
    const float z = cons.Profundidad_suelo_enterrado_m[static_cast<std::size_t>(k)];
    float resultado;
    if (z > 0.5f) {
      resultado = FunBas->InterpolarUSoleraEnterrada(1.0f / U2 - 0.17f, z, B);
    } else {
      // A slab on grade: the floor's own U does not enter. An insulation
      // text other than the three known ones counts as no insulation.
      const std::string& tipo = cons.Tipo_aislamiento_suelo[static_cast<std::size_t>(k)];
      float Ra = 0.0f, D = 0.0f;
      if (tipo == "Continuo") {
        Ra = cons.Ra_Resitencia_aislante_m2K_W[static_cast<std::size_t>(k)];
        D = 1.5f;
      } else if (tipo == "Periferico") {
        Ra = cons.Ra_Resitencia_aislante_m2K_W[static_cast<std::size_t>(k)];
        D = cons.D_Longitud_aislamiento_m[static_cast<std::size_t>(k)];
      }
      resultado = FunBas->InterpolarUSolera(Ra, D, B);
    }
    *uCTESuelo[k] = Finito(resultado);
  }
  Base() = b;
}

// ---------------------------------------------------------------------------
// Ground heat-transfer coefficients
// ---------------------------------------------------------------------------

void calculo::CalcularCoeficientesTerreno() {
  const Construccion cons = edificio->GetConstruccion();
  const BaseCalculo b = Base();
  const float uSuelo[3] = {b.U_SueloTerr1, b.U_SueloTerr2, b.U_SueloTerr3};
  const float uMuro[2] = {b.U_MuroTerr1, b.U_MuroTerr2};
  for (int i = 0; i < edificio->NumRecintos(); ++i) {
    Recinto& r = *edificio->GetRecinto(i);
    for (int k = 0; k < 3; ++k) {
      const std::size_t j = static_cast<std::size_t>(k);
      const float U = uSuelo[k], A = r.Suelo_al_terreno_m2[j], P = r.Perimetro_Ext_Suelo_Terreno_m[j];
      const float z = cons.Profundidad_suelo_enterrado_m[j], D = cons.D_Longitud_aislamiento_m[j];
      const float Ra = cons.Ra_Resitencia_aislante_m2K_W[j];
      const std::string& tipo = cons.Tipo_aislamiento_suelo[j];
      termico::CoeficientesTerreno c;
      c.Estacionario = Finito(FunBas->HSueloEstacionario(U, A, P, z, D, Ra, tipo));
      c.PeriodicoInterior = Finito(FunBas->HSueloPeriodicoInterior(U, A, P, z, D, Ra, tipo));
      c.PeriodicoExterior = Finito(FunBas->HSueloPeriodicoExterior(U, A, P, z, D, Ra, tipo));
      termico::FijarTerrenoSuelo(r, k + 1, c);
    }
    for (int k = 0; k < 2; ++k) {
      const std::size_t j = static_cast<std::size_t>(k);
      const float U = uMuro[k], A = r.Muro_al_terreno_m2[j], z = cons.Profundidad_muro_enterrado_m[j];
      termico::CoeficientesTerreno c;
      c.Estacionario = Finito(FunBas->HMuroSotanoEstacionario(U, A, z, 0.0f));
      c.PeriodicoExterior = Finito(FunBas->HMuroSotanoPeriodicoExterior(U, A, z, 0.0f));
      c.PeriodicoInterior = Finito(FunBas->HMuroSotanoPeriodicoInterior(U, A, 0.0f));
      termico::FijarTerrenoMuro(r, k + 1, c);
    }
  }
}

// ---------------------------------------------------------------------------
// Thermal-bridge coefficient
// ---------------------------------------------------------------------------

namespace {

// Winter letter of a climate zone text; 0 when the text is none of the table.
char LetraInvierno(const std::string& zona) {
  static const char* const A[] = {"A4", "A3", "A2c", "alfa3c"};
  static const char* const B[] = {"B4", "B3", "B2c"};
  static const char* const C[] = {"C4", "C3", "C2", "C1", "C2c"};
  static const char* const D[] = {"D3", "D2", "D1"};
  for (const char* z : A)
    if (zona == z) return 'A';
  for (const char* z : B)
    if (zona == z) return 'B';
  for (const char* z : C)
    if (zona == z) return 'C';
  for (const char* z : D)
    if (zona == z) return 'D';
  if (zona == "E1") return 'E';
  return 0;
}

}  // namespace

void calculo::CoeficientePuentesTermicos() {
  if (edificio->NumRecintos() == 0) return;
  const Construccion c = edificio->GetConstruccion();
  const float m = Base().MejoraPuentesTermicos;
  float H = 0.0f;

  float Lp = c.Long_pilares_Norte + c.Long_pilares_Oeste + c.Long_pilares_SurOeste + c.Long_pilares_Sur +
             c.Long_pilares_SurEste + c.Long_pilares_Este;
  if ((c.Def_Puentes_termicos == 4 || c.Def_Puentes_termicos == 5) && c.Existencia_pilares == 1) Lp = 0.0f;
  H += (m == 0.0f || m == 4.0f) ? Lp * c.U_L_Puentes_pilares : Lp * 0.04f;

  H += (m == 1.0f) ? 0.16f * c.Longitud_esquinas_sal_menos_ent
                   : c.U_L_Puentes_esquina_saliente * c.Longitud_esquinas_sal_menos_ent;

  // The climate table; a zone without a winter letter keeps the building's
  // own values for these four junctions.
  const char letra = m == 1.0f ? LetraInvierno(edificio->GetLocalizacion().ZonaClimatica) : 0;
  if (m == 1.0f && letra != 0) {
    float frente = -0.02f;
    if (letra == 'A') frente = -0.05f;
    if (letra == 'B') frente = -0.04f;
    if (letra == 'C') frente = -0.03f;
    H += frente * c.Perimetro_forjados + 0.12f * c.Perimetro_suelo_terreno + 0.19f * c.Perimetro_suelo_ext +
         0.19f * c.Perimetro_cubiertas;
  } else {
    H += c.U_L_Puentes_forjados * c.Perimetro_forjados + c.U_L_Puentes_suelo_terreno * c.Perimetro_suelo_terreno / 3.0f +
         c.U_L_Puentes_suelo_exterior * c.Perimetro_suelo_ext + c.U_L_Puentes_cubiertas * c.Perimetro_cubiertas;
  }

  H += (m == 0.0f || m == 3.0f) ? c.U_L_Puentes_ventanas * c.Perimetro_huecos : 0.19f * c.Perimetro_huecos;
  termico::HPuentesTermicos(*edificio->GetRecinto(0)) = Finito(H);
}

// ---------------------------------------------------------------------------
// Envelope areas by orientation
// ---------------------------------------------------------------------------

void calculo::SuperficiesPorOrientacion() {
  BaseCalculo b = Base();
  const Construccion cons = edificio->GetConstruccion();
  std::array<float, 7> O{}, W{}, C{};
  for (int i = 0; i < edificio->NumRecintos(); ++i) {
    const Recinto& r = *edificio->GetRecinto(i);
    const std::array<const std::array<float, 5>*, 6> muros = {&r.Muro_ext_norte_m2, &r.Muro_ext_oeste_m2,
                                                               &r.Muro_ext_sur_oeste_m2, &r.Muro_ext_sur_m2,
                                                               &r.Muro_ext_sur_este_m2, &r.Muro_ext_este_m2};
    for (int k = 0; k < 6; ++k)
      for (int t = 0; t < 5; ++t) O[static_cast<std::size_t>(k)] += (*muros[static_cast<std::size_t>(k)])[static_cast<std::size_t>(t)];
    for (int t = 0; t < 3; ++t) O[6] += r.Cubierta_horiz_sol_m2[static_cast<std::size_t>(t)];
    const std::array<const std::array<float, 3>*, 6> inclinadas = {
        &r.Cubierta_incl_norte_m2, &r.Cubierta_incl_oeste_m2,    &r.Cubierta_incl_sur_oeste_m2,
        &r.Cubierta_incl_sur_m2,   &r.Cubierta_incl_sur_este_m2, &r.Cubierta_incl_este_m2};
    for (int t = 0; t < 3; ++t)
      for (const auto* inc : inclinadas) O[6] += (*inc)[static_cast<std::size_t>(t)];
    for (int t = 0; t < 2; ++t) {
      const std::size_t j = static_cast<std::size_t>(t);
      O[6] += r.Cubierta_techo_ventilado_m2[j];
      O[6] += r.Cubierta_adiabatico_m2[j];
      O[6] += r.Cubierta_terreno_m2[j];
    }
    for (int t = 0; t < 2; ++t) {
      const std::size_t j = static_cast<std::size_t>(t);
      const int o = cons.Orientacion_Otro_Local[j];
      if (r.Muro_otro_local_m2[j] > 0.0f && o >= 0 && o <= 5) O[static_cast<std::size_t>(o)] += r.Muro_otro_local_m2[j];
    }
  }
  for (int g = 0; g < edificio->NumHuecos(); ++g) {
    const Huecos& h = *edificio->GetHuecos(g);
    const float a = h.Ancho_m * h.Alto_m;
    auto n = [&](int k) { return static_cast<float>(h.Columna(k).NumVentanas()); };
    if (h.Tipo_de_hueco == 0 || h.Tipo_de_hueco == 1 || h.Tipo_de_hueco == 3) {
      for (int k = 0; k < 6; ++k) W[static_cast<std::size_t>(k)] += n(k) * a;
    } else {
      W[6] += (n(7) + n(0) + n(1) + n(2) + n(3) + n(4) + n(5)) * a;
    }
    if (h.Existe_Caja_persiana == 0) {
      for (int k = 0; k < 6; ++k) C[static_cast<std::size_t>(k)] += n(k) * h.Ancho_m * h.Altura_Caja_de_persiana_m;
      if (h.Tipo_de_hueco == 2)
        C[6] += (n(0) + n(1) + n(2) + n(3) + n(4) + n(5) + n(7)) * h.Ancho_m * h.Altura_Caja_de_persiana_m;
    }
  }
  for (std::size_t k = 0; k < 7; ++k) {
    b.SuperficieOpacaOrientacion[k] = O[k];
    b.SuperficieCajasOrientacion[k] = C[k];
    b.SuperficieHuecosOrientacion[k] = W[k];
    b.PorcentajeHuecosOrientacion[k] = W[k] > 0.0f ? Finito(W[k] * 100.0f / (W[k] + C[k] + O[k])) : 0.0f;
  }
  Base() = b;
}

// ---------------------------------------------------------------------------
// Windows by zone: leakage, hourly transmittance, conductance
// ---------------------------------------------------------------------------

namespace {

// Index of each zone pointer of the building.
std::vector<const Recinto*> ListaZonas(const Edificio& e) {
  std::vector<const Recinto*> v;
  for (int i = 0; i < e.NumRecintos(); ++i) v.push_back(e.GetRecinto(i));
  return v;
}

// Entries of a column that name zone z (a zone outside the list counts for none).
int VentanasEnZona(const ColumnaHuecos& col, const Recinto* zona) {
  int m = 0;
  for (const Recinto* r : col.Recintos)
    if (r == zona) ++m;
  return m;
}

}  // namespace

void calculo::InfiltracionHuecosZona() {
  const float Pmejora = Base().MejoraPermeabilidad;
  const auto zonas = ListaZonas(*edificio);
  for (int z = 0; z < edificio->NumRecintos(); ++z) {
    Recinto& r = *edificio->GetRecinto(z);
    float ventanas = 0.0f, cajas = 0.0f;
    for (int g = 0; g < edificio->NumHuecos(); ++g) {
      const Huecos& h = *edificio->GetHuecos(g);
      float N = 0.0f, A = 0.0f;
      for (int k = 0; k < Huecos::NumColumnas; ++k) {
        const ColumnaHuecos& col = h.Columna(k);
        if (col.Recintos.empty()) continue;
        const int m = VentanasEnZona(col, zonas[static_cast<std::size_t>(z)]);
        N += static_cast<float>(m);
        if (m > 0) A += col.SuperficieHuecos * static_cast<float>(m) / static_cast<float>(col.Recintos.size());
      }
      if (h.Existe_Caja_persiana == 0) cajas += h.Vinf_Caja_de_persiana_m3_h * (2.0f * (h.Ancho_m + 0.3f)) * N;
      const float P = Pmejora != 0.0f ? Pmejora : h.Permeabilidad_Ventanas;
      ventanas += P * A;
    }
    termico::InfiltracionHuecos(r) = ventanas;
    termico::InfiltracionCajasPersiana(r) = cajas;
  }
}

void calculo::TransmitanciaHuecosHoraria() {
  const BaseCalculo b = Base();
  const int perfil = edificio->GetDatosGenerales().PerfilUso;
  for (int g = 0; g < edificio->NumHuecos(); ++g) {
    Huecos& h = *edificio->GetHuecos(g);
    // The same U at every hour; worked out on this building's own group.
    const float U = FunBas->CalcularUHueco(h, b.MejoraUCristal, b.MejoraUMarco);
    const float r = 1.0f / (1.0f + 0.165f * U);
    const float c = 0.7f + 0.3f * r;
    for (int hd = 1; hd <= 24; ++hd) {
      const bool movil = h.Indice_tipo_sombra_movil >= 1;
      const float fs = movil ? FunBas->FraccionCierreProteccion(hd, "Verano", h.Indice_tipo_control_Verano,
                                                                h.Indice_tipo_control_Invierno)
                             : 0.0f;
      const float fw = movil ? FunBas->FraccionCierreProteccion(hd, "Invierno", h.Indice_tipo_control_Verano,
                                                                h.Indice_tipo_control_Invierno)
                             : 0.0f;
      const float ps = fs * r + (1.0f - fs);
      const float pw = fw * r + (1.0f - fw);
      float verano = U * ps, invierno = U * pw;
      if (perfil < 3) {
        if (hd >= 6 && hd <= 21) verano = U * ps * c;
        if (!(hd >= 8 && hd <= 15)) invierno = U * pw * c;
      }
      h.FactorHorarioVerano[static_cast<std::size_t>(hd)] = verano;
      h.FactorHorarioInvierno[static_cast<std::size_t>(hd)] = invierno;
    }
    const float gVidrio = b.MejoraFactorSolar != 0.0f ? b.MejoraFactorSolar : h.FS_cristal_tanto_por_uno;
    const float uMarco = b.MejoraUMarco != 0.0f ? b.MejoraUMarco : h.U_marco_W_m2K;
    const float FM = h.Fraccion_marco_tanto_por_cien;
    h.UHueco = U;
    h.FSHueco = (1.0f - FM / 100.0f) * gVidrio + FM / 100.0f * 0.028f * uMarco;
  }
}

void calculo::ConductanciaHuecosZona() {
  const auto zonas = ListaZonas(*edificio);
  for (int z = 0; z < edificio->NumRecintos(); ++z) {
    Recinto& r = *edificio->GetRecinto(z);
    for (int hd = 1; hd <= 24; ++hd) {
      const std::size_t i = static_cast<std::size_t>(hd);
      float verano = 0.0f, invierno = 0.0f;
      for (int g = 0; g < edificio->NumHuecos(); ++g) {
        const Huecos& h = *edificio->GetHuecos(g);
        for (int k = 0; k < Huecos::NumColumnas; ++k) {
          const ColumnaHuecos& col = h.Columna(k);
          if (col.Recintos.empty()) continue;
          const int m = VentanasEnZona(col, zonas[static_cast<std::size_t>(z)]);
          if (m <= 0) continue;
          const float n = static_cast<float>(m), L = static_cast<float>(col.Recintos.size());
          verano += col.SuperficieHuecos *
                    (h.FactorHorarioVerano[i] * h.Valor_multiplicativo_U_verano * col.FactorReferencia) * n / L;
          invierno += col.SuperficieHuecos *
                      (h.FactorHorarioInvierno[i] * h.Valor_multiplicativo_U_invierno * col.FactorReferencia) * n / L;
        }
      }
      r.FactorHuecosVerano[i] = verano;
      r.FactorHuecosInvierno[i] = invierno;
    }
  }
}
