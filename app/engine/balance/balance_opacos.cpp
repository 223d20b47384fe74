// Heat flow of the opaque elements of a zone in one hour, the monthly ground
// flow and the floor temperature factor.

#include <algorithm>
#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/termico/termico_estado.h"
#include "app/engine/termico/termico_series.h"
#include "app/engine/termico/termico_zona.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"

// ---------------------------------------------------------------------------
// Ground heat flow and floor temperature factor
// ---------------------------------------------------------------------------

namespace {

float FlujoMensual(float Hs, float Hpi, float Hpe, float te, float ai, float ae, int hora) {
  const double m = FunBas->MesDeHora(static_cast<float>(hora));
  const double phi = (22.0 - te) * Hs - Hpi * ai * std::cos(6.2832 * (m - 1.0) / 12.0) +
                     Hpe * ae * std::cos(6.2832 * (m - 2.0) / 12.0);
  return std::isfinite(phi) ? static_cast<float>(-phi) : 0.0f;
}

float TemperaturaPrevia(const Edificio& e, int hora, int zona) {
  if (hora <= 1 || zona < 0 || zona >= e.NumRecintos()) return 20.0f;
  return e.GetRecinto(zona)->TempSecaLocal[static_cast<std::size_t>(hora - 1)];
}

}  // namespace

float calculo::FlujoMensualMuroTerreno(float Hs, float Hpi, float Hpe, float te, float ai, float ae, int hora) {
  return FlujoMensual(Hs, Hpi, Hpe, te, ai, ae, hora);
}

float calculo::FlujoMensualSueloTerreno(float Hs, float Hpi, float Hpe, float te, float ai, float ae, int hora) {
  return FlujoMensual(Hs, Hpi, Hpe, te, ai, ae, hora);
}

float calculo::FactorTemperaturaSueloExt(int hora, int zona) {
  const float T = TemperaturaPrevia(*edificio, hora, zona);
  if (!(T > 20.0f)) return 0.5f;
  if (T >= 25.0f) return 1.5f;
  return 0.5f + 0.2f * (T - 20.0f);
}

float calculo::FactorTemperaturaSueloTerreno(int hora, int zona) {
  const float T = TemperaturaPrevia(*edificio, hora, zona);
  if (!(T > 20.0f)) return 0.5f;
  if (T >= 25.0f) return 1.5f;
  return 0.5f + (T - 20.0f) / (5.0f / (1.5f - 0.5f));
}

// ---------------------------------------------------------------------------
// Opaque elements of a zone
// ---------------------------------------------------------------------------

void calculo::OpacosZonaHora(int hora, int zona, Registrador* registro) {
  if (registro == nullptr || hora < 1 || hora > 8760 || zona < 0 || zona >= edificio->NumRecintos()) return;
  termico::ResolverSeries(*this, *registro);
  EstadoTermico& t = Termico();
  const EstadoTermico::SeriesZona& sz = t.zonas[static_cast<std::size_t>(zona)];
  const Recinto& r = *edificio->GetRecinto(zona);
  const BaseCalculo& b = Base();
  const Construccion& cons = t.construccion;
  const CondicionesLocalidad& cond = t.condiciones;
  const std::size_t h = static_cast<std::size_t>(hora);
  const float sueloExt = SUELOEXT[h];
  const float muroN = MLIGERON[h];

  const float uHz[3] = {b.UCTE_CubiertaHz1, b.UCTE_CubiertaHz2, b.UCTE_CubiertaHz3};
  const float uIncl[3] = {b.UCTE_CubiertaIncl1, b.UCTE_CubiertaIncl2, b.UCTE_CubiertaIncl3};
  const float uMuro[5] = {b.UCTE_MuroExt1, b.UCTE_MuroExt2, b.UCTE_MuroExt3, b.UCTE_MuroExt4, b.UCTE_MuroExt5};
  const float respuestaCubierta[6] = {CLIGEROH[h], CLIGEROO[h], CLIGEROSO[h], CLIGEROS[h], CLIGEROSE[h], CLIGEROE[h]};
  const float respuestaMuro[6] = {MLIGERON[h], MLIGEROO[h], MLIGEROSO[h], MLIGEROS[h], MLIGEROSE[h], MLIGEROE[h]};

  // Sunlit and shaded areas of a series; the shaded part never exceeds the
  // area, so the sunlit part is never negative.
  auto partes = [](const Valores& v, float& S, float& SS) {
    S = v.CoeficienteSol;
    SS = std::clamp(v.CoeficienteSombra, 0.0f, std::max(S, 0.0f));
  };
  // Flow of an element towards an unheated space; false when it writes nothing.
  auto noHabitable = [&](float A, float U, float Ae, float Ue, int nivel, float excitacion, double& valor) {
    const float Hiu = A * U, Hue = Ae * Ue;
    if (Hiu + Hue == 0.0f || !std::isfinite(Hiu + Hue)) return false;
    const float bf = FunBas->FactorReduccionNoHabitable(Hiu, Hue, nivel);
    valor = static_cast<double>(A) * (bf * excitacion) * U;
    return true;
  };

  for (int s = 0; s < termico::kRanurasOpacas; ++s) {
    Valores* v = sz.ranuras[static_cast<std::size_t>(s)];
    if (v == nullptr) continue;
    const termico::RanuraOpaca& q = termico::Ranura(s);
    const termico::AreasRanura a = termico::AreasDeRanura(r, s);
    const int k = q.clase;
    double valor = 0.0;
    bool escribe = false;
    float S = 0.0f, SS = 0.0f;
    switch (q.regla) {
      case termico::ReglaOpaca::RH:
      case termico::ReglaOpaca::RI: {
        if (!(a.area > 0.0f)) break;
        partes(*v, S, SS);
        const float U = q.regla == termico::ReglaOpaca::RH ? uHz[k] : uIncl[k];
        const float R = q.regla == termico::ReglaOpaca::RH ? CLIGEROH[h] : respuestaCubierta[q.orientacionIndice];
        valor = U * (static_cast<double>(SS) * sueloExt + static_cast<double>(S - SS) * R);
        escribe = true;
        break;
      }
      case termico::ReglaOpaca::RT: {
        if (!(a.area > 0.0f)) break;
        S = v->CoeficienteSol;
        SS = v->CoeficienteSombra;
        const float U = k == 0 ? b.U_TechoTerr1 : b.U_TechoTerr2;
        valor = U * (static_cast<double>(SS) * sueloExt + static_cast<double>(S - SS) * sueloExt);
        escribe = true;
        break;
      }
      case termico::ReglaOpaca::RA:
        escribe = noHabitable(a.area, k == 0 ? b.U_TechoVent1 : b.U_TechoVent3, a.segunda,
                              k == 0 ? b.U_TechoVent2 : b.U_TechoVent4,
                              cons.Renovacion_Buhardilla[static_cast<std::size_t>(k)], CLIGEROH[h], valor);
        break;
      case termico::ReglaOpaca::WN:
        if (!(a.area > 0.0f)) break;
        valor = static_cast<double>(v->CoeficienteSol) * muroN * uMuro[k];
        escribe = true;
        break;
      case termico::ReglaOpaca::WX: {
        if (!(a.area > 0.0f)) break;
        partes(*v, S, SS);
        const float U = uMuro[k];
        valor = static_cast<double>(U) * (S - SS) * respuestaMuro[q.orientacionIndice] +
                static_cast<double>(U) * SS * muroN;
        escribe = true;
        break;
      }
      case termico::ReglaOpaca::WL: {
        const float media = (MLIGERON[h] + MLIGEROS[h] + MLIGEROE[h] + MLIGEROO[h]) * 0.25f;
        escribe = noHabitable(a.area, k == 0 ? b.U_MuroOtro3 : b.U_MuroOtro7, a.segunda,
                              k == 0 ? b.U_MuroExt6 : b.U_MuroExt7,
                              cons.Renovacion_Otro_Local[static_cast<std::size_t>(k)], media, valor);
        break;
      }
      case termico::ReglaOpaca::WT: {
        if (!(a.area > 0.0f)) break;
        const termico::CoeficientesTerreno c = termico::TerrenoMuro(r, k + 1);
        valor = FlujoMensualMuroTerreno(c.Estacionario, c.PeriodicoInterior, c.PeriodicoExterior,
                                        cond.TempExteriorMediaAnual, 3.0f, cond.AmplitudTempExterior, hora);
        escribe = true;
        break;
      }
      case termico::ReglaOpaca::SE: {
        if (!(a.area > 0.0f)) break;
        const float f = FactorTemperaturaSueloExt(hora, zona);
        valor = static_cast<double>(a.area) * (f * sueloExt) * (k == 0 ? b.UCTE_SueloExt1 : b.UCTE_SueloExt2);
        escribe = true;
        break;
      }
      case termico::ReglaOpaca::SL:
        escribe = noHabitable(a.area, k == 0 ? b.U_SueloVent1 : b.U_SueloVent3, a.segunda,
                              k == 0 ? b.U_MuroExt8 : b.U_MuroExt9,
                              cons.Renovacion_Otro_Local_suelo[static_cast<std::size_t>(k)], sueloExt, valor);
        break;
      case termico::ReglaOpaca::SV:
        if (!(a.area > 0.0f)) break;
        valor = static_cast<double>(a.area) * (0.35f * sueloExt) * (k == 0 ? b.U_SueloOtro1 : b.U_SueloOtro3);
        escribe = true;
        break;
      case termico::ReglaOpaca::ST: {
        if (!(a.area > 0.0f)) break;
        const termico::CoeficientesTerreno c = termico::TerrenoSuelo(r, k + 1);
        const float f = FactorTemperaturaSueloTerreno(hora, zona);
        valor = f * FlujoMensualSueloTerreno(c.Estacionario, c.PeriodicoInterior, c.PeriodicoExterior,
                                             cond.TempExteriorMediaAnual, 3.0f, cond.AmplitudTempExterior, hora);
        escribe = true;
        break;
      }
    }
    if (escribe) v->ValorHora[h] = std::isfinite(valor) ? static_cast<float>(valor) : 0.0f;
  }
}
