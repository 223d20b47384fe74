// Heat recovery of the ventilation air in one hour and the part-flow
// effectiveness of the recovery unit.

#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/termico/termico_estado.h"
#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/entry/rutinas/basicas/recuperador.h"
#include "app/model/edificio.h"

void calculo::RecuperacionCalorHora(int hora, float& EficienciaRecuperacion, float& EficienciaRecuperacionLatente,
                                    std::string modo) {
  EficienciaRecuperacion = 0.0f;
  EficienciaRecuperacionLatente = 0.0f;
  if (hora < 1 || hora > 8760 || edificio->NumRecintos() == 0) return;
  EstadoTermico& t = termico::EstadoRun(*this);
  const DatosGenerales& dg = t.datos;
  const std::size_t h = static_cast<std::size_t>(hora);
  const float T = TSE[h];
  const float mejora = Base().MejoraRecuperador;
  const bool recuperaBanda = T <= dg.Teminrec || T >= dg.Temaxrec;
  // The study's unit has a by-pass, open when the building's own by-pass unit
  // would open it: in the mild band of outdoor temperatures, or with free
  // cooling of the air-handling unit.
  const bool conFree = modo == "ConFreecooling";
  const bool bypassFree = dg.ManejoVentilacion == "UTA" || T > dg.TminImp;
  const bool recuperaMejora = conFree ? !bypassFree : recuperaBanda;
  auto EF = [this](float e, float r, float q) { return EficienciaRecuperadorCaudal(e, r, q); };
  // In the building's own ventilation unit the measure's unit works as the
  // building's own would; elsewhere it recovers at its nominal figure.
  const bool medidaSinUnidad = mejora != 0.0f && !basicas::UnidadVentilacionSimulada(dg);

  if (dg.PerfilUso < 3) {
    if (NRR[h] == 400.0f && dg.ManejoVentanas2 == "Abiertas") return;
    if (medidaSinUnidad) {
      if (recuperaMejora) EficienciaRecuperacion = EF(mejora, 1.0f, 100.0f);
      return;
    }
    if (dg.TipoVentilacion2 == "Hibrida") return;
    const basicas::Recuperacion u = basicas::RecuperadorSimulado(*edificio, dg, mejora);
    if (u.tipo == "SensibleSinBypass" || (u.tipo == "SensibleConBypass" && recuperaBanda))
      EficienciaRecuperacion = EF(u.eficiencia, 1.0f, 100.0f);
    return;
  }

  const bool uta = dg.ManejoVentilacion == "UTA";
  if (!(uta || dg.ManejoVentilacion == "UTAprimario_a_unid_terminales" ||
        dg.ManejoVentilacion == "UTAprimario_Ventilacion_indep.")) {
    if (mejora != 0.0f && recuperaMejora) EficienciaRecuperacion = EF(mejora, 1.0f, 100.0f);
    return;
  }
  const Recinto& r0 = *edificio->GetRecinto(0);
  const float diseno = basicas::CaudalDiseno(r0, edificio->ConsultarVentilacion());
  // A design flow of 0 gives no flow share: no recovery.
  const float q = diseno != 0.0f ? r0.CaudalAireExterior[h] * 100.0f / diseno : 0.0f;
  const basicas::Recuperacion u = basicas::RecuperadorSimulado(*edificio, dg, mejora);
  const float ES = EF(u.eficiencia, u.relacionMasas, q);
  if (u.tipo == "SensibleSinBypass") {
    EficienciaRecuperacion = ES;
  } else if (u.tipo == "SensibleConBypass") {
    EficienciaRecuperacion = conFree ? (bypassFree ? 0.0f : ES) : (recuperaBanda ? ES : 0.0f);
  } else if (u.tipo == "EntalpicoSinBypass") {
    EficienciaRecuperacion = ES;
    EficienciaRecuperacionLatente = EF(u.latente, u.relacionMasas, q);
  } else if (u.tipo == "EntalpicoConBypass") {
    const bool recupera = conFree ? !bypassFree : recuperaBanda;
    if (recupera) {
      EficienciaRecuperacion = ES;
      EficienciaRecuperacionLatente = EF(u.latente, u.relacionMasas, q);
    }
  }
}

namespace {

// Cross-flow effectiveness, both streams unmixed, at ratio Cr and NTU n.
double EfectividadCruzada(double n, double Cr) {
  return 1.0 - std::exp((std::pow(n, 0.22) / Cr) * (std::exp(-Cr * std::pow(n, 0.78)) - 1.0));
}

// The NTU whose cross-flow effectiveness at balanced flow is e. The
// effectiveness grows with the NTU, so the root is bracketed and halved until
// the bracket is narrower than the tolerance; it always ends.
double NTUCruzado(double e) {
  double bajo = 0.0, alto = 1.0;
  while (EfectividadCruzada(alto, 1.0) < e && alto < 1e9) alto *= 2.0;
  for (int i = 0; i < 200 && alto - bajo > 1e-4 * (1.0 + bajo); ++i) {
    const double medio = 0.5 * (bajo + alto);
    if (EfectividadCruzada(medio, 1.0) < e)
      bajo = medio;
    else
      alto = medio;
  }
  return 0.5 * (bajo + alto);
}

}  // namespace

float calculo::EficienciaRecuperadorCaudal(float eficiencia, float relacionMasas, float caudalPorCiento) {
  if (caudalPorCiento == 0.0f || eficiencia == 0.0f || !std::isfinite(caudalPorCiento)) return 0.0f;
  if (termico::EstadoRun(*this).datos.PerfilUso < 3) return eficiencia;
  const float Cr = relacionMasas;
  if (!(Cr > 0.0f) || !(caudalPorCiento > 0.0f)) return 0.0f;
  const float eps = eficiencia / 100.0f;
  const float f = caudalPorCiento / 100.0f;
  float e;
  if (eficiencia > 99.0f) {
    const float n = 1000.0f / f;
    e = static_cast<float>(EfectividadCruzada(n, Cr));
  } else if (eficiencia < 63.0f) {
    const float N = eps / (1.0f - eps);
    const float n = N / f;
    if (Cr == 1.0f) {
      e = n / (1.0f + n);
    } else {
      const double x = std::exp(-static_cast<double>(n) * (1.0 - Cr));
      e = static_cast<float>((1.0 - x) / (1.0 - Cr * x));
    }
  } else {
    const float N = static_cast<float>(NTUCruzado(eps));
    const float n = N / f;
    e = static_cast<float>(EfectividadCruzada(n, Cr));
  }
  const float r = Cr * e * 100.0f;
  return std::isfinite(r) ? r : 0.0f;
}
