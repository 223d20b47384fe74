// Ventilation of the building in one hour: the control of the air flows, the
// theoretical air flow through the envelope and the conductances that the
// zone balance receives.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "app/engine/calculo.h"
#include "app/engine/termico/termico_estado.h"
#include "app/engine/termico/termico_zona.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"

void calculo::VentilacionZonaHora(int hora, float& HInfiltracion, float& HVentilacion, float& CapacidadAire,
                                  float& EficienciaRecuperacion, float& EficienciaRecuperacionLatente,
                                  std::string modo, float CargaAnterior, float& DensidadExterior) {
  if (hora < 1 || hora > 8760 || edificio->NumRecintos() == 0) return;
  EstadoTermico& t = termico::EstadoRun(*this);
  const Localizacion& loc = t.localizacion;
  const std::size_t h = static_cast<std::size_t>(hora);
  const float p = static_cast<float>(101325.0 * std::exp(-0.0001184 * loc.asnm));
  const float w = WE[h];
  const float pv = p * w / (w + 0.62198f);
  DensidadExterior = (p - pv) / ((TSE[h] + 273.15f) * 287.0f);
  const int mes = FunBas->MesDeHora(static_cast<float>(hora));
  const bool verano = !(mes < loc.mesmin || mes > loc.mesmax);
  const float rhoi =
      verano ? static_cast<float>((p - 0.5 * FunBas->PresionSaturacion(25.0)) * 1.1686468413521012e-05)
             : static_cast<float>((p - 0.5 * FunBas->PresionSaturacion(20.0)) * 1.1885794158251031e-05);
  float Qv = 0.0f, Qi = 0.0f;
  ControlVentilacionHora(hora, Qv, Qi, modo, CargaAnterior, DensidadExterior);
  RecuperacionCalorHora(hora, EficienciaRecuperacion, EficienciaRecuperacionLatente, modo);
  FunBas->BalanceVentilacionHora(hora, NRR[h], TSE[h], modo);
  HVentilacion = DensidadExterior * Qv * 1.018f / 3.6f;
  HInfiltracion = DensidadExterior * Qi * 1.018f / 3.6f;
  const Recinto& r0 = *edificio->GetRecinto(0);
  CapacidadAire = r0.Volumen_total_m3 * rhoi * Base().FraccionAlturaNeta * 1.018f / 3.6f;
  if (!std::isfinite(HVentilacion)) HVentilacion = 0.0f;
  if (!std::isfinite(HInfiltracion)) HInfiltracion = 0.0f;
  if (!std::isfinite(CapacidadAire)) CapacidadAire = 0.0f;
}

void calculo::ControlVentilacionHora(int hora, float& CaudalVentilacion, float& CaudalInfiltracion,
                                     const std::string& modo, float CargaAnterior, float DensidadExterior) {
  if (hora < 1 || hora > 8760 || edificio->NumRecintos() == 0) return;
  EstadoTermico& t = termico::EstadoRun(*this);
  const DatosGenerales& dg = t.datos;
  Ventilacion vent = edificio->GetVentilacion();
  Recinto& r0 = *edificio->GetRecinto(0);
  const std::size_t h = static_cast<std::size_t>(hora);
  const float V = r0.Volumen_total_m3;
  const float coeficiente = vent.nrenovventilacion * NRR[h] * 0.01f;
  // Occupancy rate; without a reference occupancy load there is none.
  const float ocupacion =
      dg.Sensibleocupantes != 0.0f ? vent.nrenovventilacion * QOCUPShT[h] / dg.Sensibleocupantes : 0.0f;
  const bool conFree = modo == "ConFreecooling";
  float n = 0.0f, Qv = 0.0f;

  if (dg.PerfilUso < 3) {
    n = (NRR[h] == 400.0f && dg.ManejoVentanas2 == "Abiertas" && TSE[h] >= 14.0f) ? NRR[h] * 0.01f
                                                                                  : vent.nrenovventilacion;
    Qv = V * n;
    r0.CaudalAireExterior[h] = Qv;
    r0.CaudalAireUTA[h] = Qv;
  } else {
    n = coeficiente;
    Qv = V * n;
    r0.CaudalAireExterior[h] = Qv;
    r0.CaudalAireUTA[h] = 0.0f;
    const bool coefOp = dg.TipoCO2 == "Coef. operacionales" || dg.TipoCO2 == "Coef. operacionales + freecooling";
    const bool sonda =
        dg.TipoCO2 == "Proporcional al nº personas (sonda CO2)" || dg.TipoCO2 == "SondaCO2 con freecooling";
    if (dg.ManejoVentilacion == "UTAprimario_a_unid_terminales" ||
        dg.ManejoVentilacion == "UTAprimario_Ventilacion_indep.") {
      if (coefOp) {
        n = coeficiente;
        if (dg.TipoCO2 == "Coef. operacionales + freecooling" && conFree && NRR[h] != 0.0f && TSE[h] >= dg.TminImp) {
          n = vent.nrenovventilacion;
          r0.HorasFreeCooling[h] = 1.0f;
        }
      } else if (sonda) {
        n = ocupacion;
        if (dg.TipoCO2 == "SondaCO2 con freecooling" && conFree && QOCUPShT[h] != 0.0f && TSE[h] >= dg.TminImp) {
          n = vent.nrenovventilacion;
          r0.HorasFreeCooling[h] = 1.0f;
        }
      }
      Qv = V * n;
      r0.CaudalAireExterior[h] = Qv;
      r0.CaudalAireUTA[h] = Qv;
    } else if (dg.ManejoVentilacion == "UTA") {
      const float P = DensidadExterior * dg.CaudalUTA * 10.0f * 1.018f / 3.6f;
      if (n > 0.0f) {
        if (dg.ControlVent == "Control por compuertas") {
          r0.CaudalAireUTA[h] = dg.CaudalUTA;
        } else {
          float r = CargaAnterior / P;
          if (!(r >= 0.3f)) r = 0.3f;  // a negative load or an undefined ratio included
          if (r > 1.0f) r = 1.0f;
          r0.CaudalAireUTA[h] = dg.CaudalUTA * r;
        }
      } else {
        r0.CaudalAireUTA[h] = 0.0f;
      }
      const float cuta = r0.CaudalAireUTA[h];
      // Free-cooling flow: Qv x (25 - TSE) stays what the unit flow gives at TminImp.
      auto caudalFree = [&]() {
        if (TSE[h] >= dg.TminImp) return cuta;
        const float q = cuta * (25.0f - dg.TminImp) / (25.0f - TSE[h]);
        return std::isfinite(q) ? q : cuta;
      };
      if (coefOp) {
        Qv = V * coeficiente;
        if (dg.TipoCO2 == "Coef. operacionales + freecooling" && conFree && NRR[h] != 0.0f) {
          r0.HorasFreeCooling[h] = 1.0f;
          Qv = caudalFree();
        }
      } else if (sonda) {
        Qv = V * ocupacion;
        if (dg.TipoCO2 == "SondaCO2 con freecooling" && conFree && QOCUPShT[h] != 0.0f) {
          r0.HorasFreeCooling[h] = 1.0f;
          Qv = caudalFree();
        }
      }
      r0.CaudalAireExterior[h] = Qv;
      if (r0.CaudalAireExterior[h] > r0.CaudalAireUTA[h]) r0.CaudalAireUTA[h] = r0.CaudalAireExterior[h];
    }
  }

  // Infiltration.
  if (n == 0.0f) n = 0.01f;
  float Qt;
  if (hora == 1 || n != UltimaRenovacionTeorico) {
    Qt = CaudalTeorico(n, V, termico::InfiltracionHuecos(r0), termico::InfiltracionCajasPersiana(r0), dg.PerfilUso);
    UltimaRenovacionTeorico = n;
    UltimoCaudalTeorico = Qt;
  } else {
    Qt = UltimoCaudalTeorico;
  }
  float Qi = (V * n + Qt) * 0.5f - V * n;
  if (!(Qi >= 0.0f)) Qi = 0.0f;
  CaudalInfiltracion = Qi;

  // Largest hourly air change of the year outside the summer-night hours.
  if (t.hora.primeraVentilacion) {
    t.hora.primeraVentilacion = false;
    vent.IntercambioAire = 0.0f;
    edificio->SetVentilacion(vent);
  }
  const float a = V > 0.0f ? (CaudalInfiltracion + Qv) / V : 0.0f;
  if (a > vent.IntercambioAire && NRR[h] != 400.0f && std::isfinite(a)) {
    vent.IntercambioAire = a;
    edificio->SetVentilacion(vent);
  }
  CaudalVentilacion = Qv;
}

namespace {

// The flows already found, by their exact inputs: the search takes thousands
// of steps, and a year asks for the same few air changes again and again (and
// every variant of a project for the same ones).
struct CaudalHallado {
  std::array<float, 5> entradas{};  // n, V, Cv, Cc, K
  bool teorico = false;
  float caudal = 0;
};

class CaudalesHallados {
 public:
  const float* Buscar(const std::array<float, 5>& e, bool teorico) const {
    for (std::size_t k = 0; k < usados_; ++k)
      if (hallados_[k].teorico == teorico &&
          std::memcmp(hallados_[k].entradas.data(), e.data(), sizeof(float) * e.size()) == 0)
        return &hallados_[k].caudal;
    return nullptr;
  }
  void Guardar(const std::array<float, 5>& e, bool teorico, float caudal) {
    hallados_[siguiente_] = CaudalHallado{e, teorico, caudal};
    siguiente_ = (siguiente_ + 1) % hallados_.size();
    usados_ = std::min(usados_ + 1, hallados_.size());
  }

 private:
  std::array<CaudalHallado, 64> hallados_{};
  std::size_t siguiente_ = 0, usados_ = 0;
};

}  // namespace

float calculo::CaudalTeorico(float n, float V, float Cv, float Cc, int perfil) {
  EstadoTermico& t = termico::EstadoRun(*this);
  const bool teorico = t.datos.Tipon50 == "Teorico";
  const float K = teorico ? (perfil == 0 ? 5.25f : 6.58f) : static_cast<float>(1.5698587127158556 * t.datos.Valorn50);
  static CaudalesHallados hallados;
  const std::array<float, 5> entradas = {n, V, Cv, Cc, K};
  if (const float* q = hallados.Buscar(entradas, teorico)) return *q;
  const float q = BuscarCaudalTeorico(n, V, Cv, Cc, K, teorico);
  hallados.Guardar(entradas, teorico, q);
  return q;
}

float calculo::BuscarCaudalTeorico(float n, float V, float Cv, float Cc, float K, bool teorico) const {
  constexpr float v = 4.0f;
  const float Qm = n * V;
  float pi = 0.15f * v * v - 0.01f;
  float qe1 = 0, qe2 = 0, qv1 = 0, qv2 = 0, qa1 = 0, qa2 = 0, qc1 = 0, qc2 = 0;
  // The search lowers the internal pressure until the inflow covers the
  // extracted flow; it always ends for finite inputs (20 Pa below both facade
  // pressures the inlets alone admit the mechanical flow). The bound keeps
  // an input that is not finite from running on.
  constexpr int kPasosMaximos = 2000000;
  for (int paso = 0; paso < kPasosMaximos; ++paso) {
    pi = pi - 0.01f;
    const float d1 = 0.15f * v * v - pi;
    const float d2 = -0.3f * v * v - pi;
    const float s1 = d1 / std::fabs(d1);
    const float s2 = d2 / std::fabs(d2);
    const double a1 = std::fabs(d1) * 0.01, a2 = std::fabs(d2) * 0.01;
    const double p1 = std::pow(a1, 0.67), p2 = std::pow(a2, 0.67);
    const double r1 = std::sqrt(a1), r2 = std::sqrt(a2);
    qe1 = static_cast<float>(p1 * (0.5 * K * V) * s1);
    qe2 = static_cast<float>(p2 * (0.5 * K * V) * s2);
    qv1 = teorico ? static_cast<float>(p1 * (0.5 * Cv) * s1) : 0.0f;
    qv2 = teorico ? static_cast<float>(p2 * (0.5 * Cv) * s2) : 0.0f;
    qa1 = static_cast<float>(std::sqrt(5.0) * (0.5 * Qm) * r1 * s1);
    qa2 = static_cast<float>(std::sqrt(5.0) * (0.5 * Qm) * r2 * s2);
    qc1 = teorico ? static_cast<float>(std::sqrt(10.0) * (0.5 * Cc) * r1 * s1) : 0.0f;
    qc2 = teorico ? static_cast<float>(std::sqrt(10.0) * (0.5 * Cc) * r2 * s2) : 0.0f;
    const float B = qe1 + qe2 + qv1 + qv2 + qa1 + qa2 + qc1 + qc2 - Qm;
    if (B >= 0.0f) break;
    if (!std::isfinite(Qm) || !std::isfinite(K) || !std::isfinite(pi)) return 0.0f;
  }
  const double suma = std::fabs(static_cast<double>(qe1)) + std::fabs(static_cast<double>(qe2)) +
                      std::fabs(static_cast<double>(qv1)) + std::fabs(static_cast<double>(qv2)) +
                      std::fabs(static_cast<double>(qa1)) + std::fabs(static_cast<double>(qa2)) +
                      std::fabs(static_cast<double>(qc1)) + std::fabs(static_cast<double>(qc2)) + Qm;
  const float r = static_cast<float>(suma * 0.5);
  return std::isfinite(r) ? r : 0.0f;
}
