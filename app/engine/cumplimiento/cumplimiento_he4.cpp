// HE4: the renewable share of the hot-water demand.

#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/model/edificio.h"
#include "app/model/recinto.h"

namespace cumplimiento {

bool AplicaHE4(float litrosDia, std::string_view seccionHE4) {
  return std::isfinite(litrosDia) && litrosDia >= 100.0f && seccionHE4 != "NO";
}

RenovablesACS RenovablesACSDelEdificio(const Edificio& e) {
  RenovablesACS r;
  const calculo* c = e.GetCalculo();
  if (c == nullptr) return r;
  const BaseCalculo& b = c->Base();
  for (std::size_t m = 1; m <= 12; ++m) {
    r.medioAmbiente[m] = c->AplicarFactorEPR("MedioAmbiente", b.MedioAmbienteACS[m]);
    r.solarTermica[m] = c->AplicarFactorEPR(
        "Energiasolartermica", b.EnergiaCaptadaSolar[m] - b.PerdidaTuberiasSolar[m] - b.PerdidaDepositoSolar[m]);
    r.fotovoltaica[m] = c->AplicarFactorEPR("Energiasolarfotovoltaica", b.FVCompensadaACS[m]);
    r.biomasa[m] = c->AplicarFactorEPR("Biomasa_Pellet", b.PelletACS[m]) +
                   c->AplicarFactorEPR("Biomasa_Otros", b.BiomasaOtrosACS[m]);
  }
  return r;
}

ComprobacionHE4 ComprobarHE4(const Edificio& e) {
  ComprobacionHE4 r;
  const DatosGenerales d = e.GetDatosGenerales();
  const calculo* c = e.GetCalculo();
  if (c == nullptr) {
    r.veredicto = "No aplicable";
    return r;
  }
  const BaseCalculo& b = c->Base();
  const float area = e.NumRecintos() > 0 ? e.GetRecinto(0)->Suelo_habitable_m2 : 0.0f;
  const RenovablesACS renovables = RenovablesACSDelEdificio(e);
  for (std::size_t m = 1; m <= 12; ++m) {
    r.demandaAnual += area * b.DemandaACS[m];
    r.renovableAnual += renovables.medioAmbiente[m];
    r.renovableAnual += renovables.solarTermica[m];
    r.renovableAnual += renovables.fotovoltaica[m];
    r.renovableAnual += renovables.biomasa[m];
  }
  float f = r.demandaAnual > 0.0f ? 100.0f * r.renovableAnual / r.demandaAnual : 0.0f;
  if (!std::isfinite(f)) f = 0.0f;
  if (f > 100.0f) f = 100.0f;
  r.porcentaje = f;
  r.litrosDia = resultados::LitrosACSDiaUsados(e);
  r.minimo = resultados::AporteRenovableMinimoACS(r.litrosDia);
  r.aplica = AplicaHE4(r.litrosDia, basicas::SeccionHEAplica("HE4", d.ModoTrabajo, d.Reforma));
  if (!r.aplica)
    r.veredicto = "No aplicable";
  else
    r.veredicto = std::trunc(f) >= r.minimo ? "Cumple" : "No cumple";
  return r;
}

}  // namespace cumplimiento
