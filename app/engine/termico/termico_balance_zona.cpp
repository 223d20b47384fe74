// Hourly heat balance of the air of one zone.

#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/termico/termico_estado.h"
#include "app/engine/termico/termico_zona.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/model/edificio.h"

namespace {

bool AccionCalefaccion(const std::string& a) { return a == "Sólo Cale" || a == "Cale+Refri"; }
bool AccionRefrigeracion(const std::string& a) { return a == "Sólo Refri" || a == "Cale+Refri"; }

}  // namespace

void calculo::BalanceZonaHora(Registrador* registro, int z, int h, float a, float b, float c, float& CalefaccionM2,
                              float& RefrigeracionM2, float CargaNoCubierta, float eta) {
  if (registro == nullptr || h < 1 || h > 8760 || z < 0 || z >= edificio->NumRecintos()) return;
  termico::ResolverSeries(*this, *registro);
  EstadoTermico& t = Termico();
  EstadoTermico::SeriesZona& sz = t.zonas[static_cast<std::size_t>(z)];
  Recinto& R = *edificio->GetRecinto(z);
  const Recinto& R0 = *edificio->GetRecinto(0);
  const DatosGenerales& dg = t.datos;
  const Localizacion& loc = t.localizacion;
  using termico::ClaseRespuesta;

  // 1-2. Calendar and window conductance of the hour.
  const int hd = (h - 1) % 24 + 1;
  const int M = FunBas->MesDeHora(static_cast<float>(h));
  const bool verano = loc.mesmin <= M && M <= loc.mesmax;
  const double Gw = verano ? R.FactorHuecosVerano[static_cast<std::size_t>(hd)]
                           : R.FactorHuecosInvierno[static_cast<std::size_t>(hd)];
  const bool completo = CargaNoCubierta == 0.0f;

  // 3. Series sums. A glazing series that a balance of this hour already
  // added its window conduction to counts with the value it held before.
  double SO = 0.0, SG = 0.0;
  for (const Valores* v : sz.opacas) SO += v->ValorHora[static_cast<std::size_t>(h)];
  for (EstadoTermico::SerieVidrio& sv : sz.vidrios) {
    const std::size_t i = static_cast<std::size_t>(h);
    float& valor = sv.serie->ValorHora[i];
    if (sv.conConduccion[i]) {
      if (completo) {
        valor = sv.previo[i];
        sv.conConduccion[i] = 0;
      }
      SG += sv.previo[i];
    } else {
      SG += valor;
    }
  }

  // 4. History.
  auto TSL = [&](int hora) -> double { return hora >= 1 ? R.TempSecaLocal[static_cast<std::size_t>(hora)] : 20.0; };
  double HT = 0.0, HM = 0.0, HF = 0.0;
  for (int i = 1; i <= 23; ++i) {
    const double Ti = TSL(h - i);
    HT += termico::FactorRespuesta(R, ClaseRespuesta::Total, i) * Ti;
    HM += termico::FactorRespuesta(R, ClaseRespuesta::MasaInterior, i) * Ti;
    HF += termico::FactorRespuesta(R, ClaseRespuesta::ForjadoInterior, i) * Ti;
  }

  // 5. Heat the installations delivered (second pass; loads stored in kW by then).
  double Qd = 0.0;
  if (CargaNoCubierta < 0.0f) Qd = CargaNoCubierta - 1000.0 * R.CargaCalefaccion[static_cast<std::size_t>(h)];
  if (CargaNoCubierta > 0.0f) Qd = CargaNoCubierta - 1000.0 * R.CargaRefrigeracion[static_cast<std::size_t>(h)];

  // 6-7. Free-floating temperature.
  const double Te = TSE[static_cast<std::size_t>(h)];
  const double A = R.Suelo_habitable_m2;
  const double UAT = termico::ConductanciaUA(R, ClaseRespuesta::Total);
  const double HPT = termico::HPuentesTermicos(R);
  const double V = (100.0 - eta) * a * 0.01 + b;
  const double cargas = static_cast<double>(QOCUPSh[static_cast<std::size_t>(h)]) + QILUh[static_cast<std::size_t>(h)] +
                        QEQh[static_cast<std::size_t>(h)];
  const double previa = TSL(h - 1);
  const double Cprev = c * previa;
  const double N = A * cargas + Qd + (UAT * 22.5 + SO + HT + SG + Gw * Te + HPT * Te) + HM + HF + V * Te +
                   0.5 * R0.ConsumoVentilacion[static_cast<std::size_t>(h)] + Cprev;
  const double FRT0 = termico::FactorRespuesta(R, ClaseRespuesta::Total, 0);
  const double FRM0 = termico::FactorRespuesta(R, ClaseRespuesta::MasaInterior, 0);
  const double FRF0 = termico::FactorRespuesta(R, ClaseRespuesta::ForjadoInterior, 0);
  const double D = Gw + HPT + V + c - FRT0 - FRM0 - FRF0;
  // A zone with no conductance, capacity or response at all has no
  // free-floating temperature: it keeps the previous hour's.
  double Tfree = D != 0.0 ? N / D : previa;
  if (!std::isfinite(Tfree)) Tfree = previa;

  const std::size_t hh = static_cast<std::size_t>(h);
  // 8. Uncovered load of the second pass: the temperature drifts, nothing else.
  if (!completo) {
    R.TempSecaLocal[hh] = static_cast<float>(Tfree);
  } else {
    // 9. Control.
    // Where the zone's code leaves cooling out the zone is never cooled,
    // except in the free simulation.
    const bool sinFrio =
        basicas::CodigoSinRefrigeracion(loc.ZonaClimatica, dg.PerfilUso) && dg.Tiposimulacion != "Simulacion";
    const std::string& accion = dg.AccionMes[static_cast<std::size_t>(M)];
    const double tcr = TCR[hh], trr = TRR[hh];
    int regimen = 0;  // 1 heated, 2 cooled, 0 floating
    double T = Tfree;
    if (tcr > 0.0 && Tfree < tcr && AccionCalefaccion(accion)) {
      regimen = 1;
      T = tcr;
    } else if (trr > 0.0 && Tfree > trr && AccionRefrigeracion(accion) && !sinFrio) {
      regimen = 2;
      T = trr;
    }
    R.TempSecaLocal[hh] = static_cast<float>(T);

    // 10. Load at the held temperature.
    const double F1 = UAT * 22.5 + SO + HT + FRT0 * T;
    const double F2 = SG;
    const double F3 = Gw * (Te - T);
    const double F4 = HPT * (Te - T);
    const double F5 = A * cargas;
    const double F6 = FRM0 * T + HM;
    const double F7 = FRF0 * T + HF;
    const double F8 = (100.0 - eta) * a * 0.01 * (Te - T);
    const double F9 = b * (Te - T);
    const double F10 = h == 1 ? 0.0 : c * (previa - T);
    double L = F1;
    L += F2;
    L += F3;
    L += F4;
    L += F5;
    L += F6;
    L += F7;
    L += F8;
    L += F9;
    L += F10;
    if (!std::isfinite(L)) L = 0.0;
    if (regimen == 1) {
      R.CargaCalefaccion[hh] = static_cast<float>(L);
      R.CargaRefrigeracion[hh] = 0.0f;
      R.DemandaVentilacion[hh] = F8 > 0.0 ? 0.0f : static_cast<float>(-std::max(L, F8));
    } else if (regimen == 2) {
      R.CargaRefrigeracion[hh] = static_cast<float>(L);
      R.CargaCalefaccion[hh] = 0.0f;
      R.DemandaVentilacion[hh] = F8 < 0.0 ? 0.0f : static_cast<float>(-std::min(L, F8));
    } else {
      R.CargaCalefaccion[hh] = 0.0f;
      R.CargaRefrigeracion[hh] = 0.0f;
      R.DemandaVentilacion[hh] = 0.0f;
    }
    const double Tz = R.TempSecaLocal[hh];
    R.CalorRecuperador[hh] = static_cast<float>(a * eta * 0.01 * (Tz - Te));

    // 11. Zone series of the hour.
    if (sz.cargaInterna) sz.cargaInterna->ValorHora[hh] = static_cast<float>(F5);
    if (sz.puentes) sz.puentes->ValorHora[hh] = static_cast<float>(HPT * (Te - Tz));
    if (sz.ventilacion) sz.ventilacion->ValorHora[hh] = static_cast<float>(V * (Te - Tz));

    // 12. Window conduction into the glazing series. A column whose windows
    // lie in several zones gives each zone its own share of the area, as the
    // zone's window conductance counts it.
    for (EstadoTermico::SerieVidrio& sv : sz.vidrios) {
      if (sv.grupo < 0 || sv.columna < 0) continue;
      const Huecos& g = *edificio->GetHuecos(sv.grupo);
      const ColumnaHuecos& col = g.Columna(sv.columna);
      const double Uh = verano ? static_cast<double>(g.Valor_multiplicativo_U_verano) *
                                     g.FactorHorarioVerano[static_cast<std::size_t>(hd)]
                               : static_cast<double>(g.Valor_multiplicativo_U_invierno) *
                                     g.FactorHorarioInvierno[static_cast<std::size_t>(hd)];
      const int n = col.NumVentanas();
      const double Aw = n > 0 ? col.SuperficieHuecos * static_cast<double>(sv.serie->NumeroElementos) / n : 0.0;
      float& valor = sv.serie->ValorHora[hh];
      sv.previo[hh] = valor;
      sv.conConduccion[hh] = 1;
      valor = static_cast<float>(valor + col.FactorReferencia * ((Te - Tz) * (Aw * Uh)));
    }
    CalefaccionM2 = A > 0.0 ? static_cast<float>(R.CargaCalefaccion[hh] / A) : 0.0f;
    RefrigeracionM2 = A > 0.0 ? static_cast<float>(R.CargaRefrigeracion[hh] / A) : 0.0f;
  }

  // 13. Supply air after the heat-recovery unit.
  const bool ventanasAbiertas = dg.PerfilUso < 3 && NRR[hh] == 400.0f && dg.ManejoVentanas2 == "Abiertas";
  const double Tz = R.TempSecaLocal[hh];
  if (ventanasAbiertas || R0.CaudalAireExterior[hh] == 0.0f)
    R.TempSalidaRecuperador[hh] = static_cast<float>(Tz);
  else
    R.TempSalidaRecuperador[hh] = static_cast<float>(Te - eta * 0.01 * (Te - Tz));
}
