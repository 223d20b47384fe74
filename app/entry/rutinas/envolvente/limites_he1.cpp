#include "app/entry/rutinas/envolvente/limites_he1.h"

#include <algorithm>
#include <cmath>

#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "platform/rtl/numeros.h"

bool EsReformaHE1(const DatosGenerales& d) {
  if (d.ModoTrabajo != "Existente") return false;
  for (const char* r : {"Cambio de uso", "Reforma >25% envolvente + Clima + ACS", "Reforma >25% envolvente + Clima",
                        "Reforma >25% envolvente + ACS", "Reforma >25% envolvente"})
    if (d.Reforma == r) return true;
  return false;
}

float PermeabilidadOpacosHE1(const DatosGenerales& d) { return d.ModoTrabajo == "Existente" ? 29.0f : 16.0f; }

LecturaTablasHE1 LeerTablasHE1(std::string_view zona, bool esReforma) {
  LecturaTablasHE1 r;
  TablasHE1& t = r.tablas;
  const LecturaValoresTabla k = LeerKlimite(zona);
  if (k.error) {
    r.error = k.error;
    return r;
  }
  t.K1 = k.valores.Valor(esReforma ? "Compacidad1R" : "Compacidad1");
  t.K4 = k.valores.Valor(esReforma ? "Compacidad4R" : "Compacidad4");
  t.VA2 = k.valores.Valor("VA2");
  t.VA4 = k.valores.Valor("VA4");
  // Of the columns of Klimite.xml only those this building uses count as missing.
  for (const std::string& f : k.valores.faltas) {
    const bool otraColumna =
        esReforma ? (f.find("\"Compacidad1\"") != std::string::npos || f.find("\"Compacidad4\"") != std::string::npos)
                  : (f.find("Compacidad1R") != std::string::npos || f.find("Compacidad4R") != std::string::npos);
    if (!otraColumna) t.faltas.push_back(f);
  }

  const LecturaValoresTabla rad = LeerRadJulio(zona);
  if (rad.error) {
    r.error = rad.error;
    return r;
  }
  static constexpr const char* kColumnas[7] = {"N", "O", "SO", "S", "SE", "E", "Horiz"};
  for (std::size_t i = 0; i < 7; ++i) t.HsolJulio[i] = rad.valores.Valor(kColumnas[i]);
  for (const std::string& f : rad.valores.faltas)
    if (f.find("\"NE\"") == std::string::npos && f.find("\"NO\"") == std::string::npos) t.faltas.push_back(f);

  LecturaAccesorios acc = LeerAccesorios();
  if (acc.error) {
    r.error = acc.error;
    return r;
  }
  t.accesorios = std::move(acc.tabla);
  return r;
}

float KLimitePorCompacidad(float C, float K1, float K4) {
  if (!(C > 1.0f)) return K1;
  if (C >= 4.0f) return K4;
  return K1 + (C - 1.0f) * (K4 - K1) / 3.0f;
}

float N50LimitePorCompacidad(float C, float VA2, float VA4) {
  if (!(C > 2.0f)) return VA2;
  if (C >= 4.0f) return VA4;
  return VA2 + (C - 2.0f) * (VA4 - VA2) * 0.5f;
}

namespace {

// A quotient whose divisor is not a positive finite number is absent.
std::optional<float> Cociente(float a, float b) {
  if (!(b > 0.0f) || !std::isfinite(b)) return std::nullopt;
  const float v = a / b;
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

ResultadoLimitesHE1 CalcularLimitesHE1(const Edificio& e, const UOpacosHE1& u, float C0, const TablasHE1& t,
                                       const OpcionesLimitesHE1& opciones) {
  ResultadoLimitesHE1 r;
  r.Qgrupos.assign(static_cast<std::size_t>(std::max(e.NumHuecos(), 0)), 0.0f);
  r.C0 = C0;
  const Recinto* z = e.NumRecintos() > 0 ? e.GetRecinto(0) : nullptr;
  auto sumar = [](float area, float U, float& A, float& KA) {
    if (area > 0.0f) {
      A += area;
      KA += area * U;
    }
  };
  if (z != nullptr) {
    r.V = z->Volumen_total_m3;
    r.Ahabitable = z->Suelo_habitable_m2;
    for (std::size_t k = 0; k < 5; ++k)
      for (const auto* areas : {&z->Muro_ext_norte_m2, &z->Muro_ext_oeste_m2, &z->Muro_ext_sur_oeste_m2,
                                &z->Muro_ext_sur_m2, &z->Muro_ext_sur_este_m2, &z->Muro_ext_este_m2})
        sumar((*areas)[k], u.MuroExt[k], r.Aext, r.KAext);
    for (std::size_t k = 0; k < 3; ++k) sumar(z->Suelo_al_terreno_m2[k], u.SueloTerr[k], r.Aterr, r.KAterr);
    for (std::size_t k = 0; k < 2; ++k) sumar(z->Muro_al_terreno_m2[k], u.MuroTerr[k], r.Aterr, r.KAterr);
    for (std::size_t k = 0; k < 2; ++k) sumar(z->Suelo_ext_m2[k], u.SueloExt[k], r.Aext, r.KAext);
    for (std::size_t k = 0; k < 3; ++k)
      for (const auto* areas : {&z->Cubierta_incl_norte_m2, &z->Cubierta_incl_oeste_m2, &z->Cubierta_incl_sur_oeste_m2,
                                &z->Cubierta_incl_sur_m2, &z->Cubierta_incl_sur_este_m2, &z->Cubierta_incl_este_m2})
        sumar((*areas)[k], u.TechoInc[k], r.Aext, r.KAext);
    for (std::size_t k = 0; k < 3; ++k) sumar(z->Cubierta_horiz_sol_m2[k], u.TechoExt[k], r.Aext, r.KAext);
  }

  // Windows: the six facade columns enter K and n50; every column enters the
  // July gain, the skylights as horizontal.
  const bool conRadiacion = [&] {
    for (const auto& h : t.HsolJulio)
      if (!h) return false;
    return true;
  }();
  bool gananciaCompleta = conRadiacion;
  bool sinU = false;
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    const float a = h.Ancho_m * h.Alto_m;
    int enFachada = 0;
    for (int k = 0; k < 6; ++k) enFachada += h.Columna(k).NumVentanas();
    const float Ag = a * static_cast<float>(enFachada);
    r.Ahuecos += Ag;
    const float Uh = FunBas->CalcularUHueco(h, 0.0f, 0.0f);
    r.KAhuecos += Ag * Uh;
    // A window or door without U would enter K as a perfect insulator.
    if (Ag > 0.0f && !(Uh > 0.0f)) {
      sinU = true;
      r.faltas.push_back("el grupo de huecos \"" + h.Nombre_hueco +
                         "\" no tiene U (vidrio y marco): se da en la página \"Huecos\" del edificio");
    }
    r.ChAh += Ag * h.Permeabilidad_Ventanas;

    const std::optional<float> F = FactorSombraMovil(t.accesorios, h.Indice_tipo_sombra_movil, h.Indice_tipo_cristal);
    if (!F) {
      gananciaCompleta = false;
      r.faltas.push_back("Accesorios.xml: falta el factor de la protección móvil del grupo de huecos \"" +
                         h.Nombre_hueco + "\"");
    }
    if (!conRadiacion) continue;
    const float factor = F.value_or(1.0f);
    float& Qg = r.Qgrupos[static_cast<std::size_t>(g)];
    for (std::size_t o = 0; o < 6; ++o) {
      const float x = static_cast<float>(h.Columna(static_cast<int>(o)).NumVentanas()) * a * *t.HsolJulio[o];
      r.AvH[o] += x;
      if (!(x > 0.0f)) continue;
      const float ganancia = FunBas->GananciaSolarHueco(x, kOrientacionesHE1[o], h, factor);
      r.q[o] += ganancia;
      Qg += ganancia;
    }
    float x = static_cast<float>(h.Columna(7).NumVentanas()) * a * *t.HsolJulio[6];
    r.AvH[6] += x;
    x = (100.0f - h.Fraccion_marco_tanto_por_cien) * x * 0.01f;
    x = h.FS_cristal_tanto_por_uno * x;
    x = x * FunBas->FactorSombraLucernario(h.Ancho_m, h.Alto_m, h.Longitud_alero_m) * factor;
    r.q[6] += x;
    Qg += x;
  }

  const Construccion& c = e.GetConstruccion();
  r.KLpuentes = c.U_L_Puentes_forjados * c.Perimetro_forjados + c.U_L_Puentes_cubiertas * c.Perimetro_cubiertas +
                c.U_L_Puentes_suelo_exterior * c.Perimetro_suelo_ext +
                c.U_L_Puentes_esquina_saliente * c.Longitud_esquinas_sal_menos_ent +
                c.U_L_Puentes_ventanas * c.Perimetro_huecos +
                c.U_L_Puentes_suelo_terreno * c.Perimetro_suelo_terreno +
                c.U_L_Puentes_pilares * (c.Long_pilares_Norte + c.Long_pilares_Oeste + c.Long_pilares_SurOeste +
                                         c.Long_pilares_Sur + c.Long_pilares_SurEste + c.Long_pilares_Este);

  const float A = r.Aext + r.Aterr + r.Ahuecos;
  if (!sinU) r.K = Cociente(r.KAext + r.KAterr + r.KAhuecos + r.KLpuentes, A);
  // A volume of 0 gives no compactness: nothing to read a limit at.
  if (r.V > 0.0f)
    r.C = Cociente(r.V, A);
  else if (opciones.compacidadConVolumenNulo && A > 0.0f && std::isfinite(A))
    r.C = 0.0f;
  if (r.C && t.K1 && t.K4) r.Klim = KLimitePorCompacidad(*r.C, *t.K1, *t.K4);
  if (r.C && t.VA2 && t.VA4) r.n50Limite = N50LimitePorCompacidad(*r.C, *t.VA2, *t.VA4);
  r.n50 = Cociente((C0 * r.Aext + r.ChAh) * 0.629f, r.V);

  r.Q = r.q[0] + r.q[5] + r.q[4] + r.q[3] + r.q[2] + r.q[1] + r.q[6];
  if (gananciaCompleta) r.qsolA = Cociente(r.Q, r.Ahabitable);
  return r;
}
