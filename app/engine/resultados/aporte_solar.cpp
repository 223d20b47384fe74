#include "app/engine/resultados/aporte_solar.h"

#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/estudio_solar.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/model/edificio.h"

namespace aporte_solar {

bool TieneCaptadores(const DatosGenerales& d) { return d.N_colec_term > 0 && d.Sup_colec_term > 0.0f; }

float PorCienTecleado(const DatosGenerales& d) {
  if (TieneCaptadores(d)) return 0.0f;
  const float s = d.Aporte_solar_tanto_por_cien;
  return s > 0.0f && s <= 100.0f ? s : 0.0f;
}

float Cuota(const BaseCalculo& b, const DatosGenerales& d, bool referencia) {
  if (b.ModoSistemaACS == "CasoConcreto")
    if (const float estudio = CuotaSolarEstudio(b.CombustibleSistemaACS); estudio > 0.0f) return estudio;
  return referencia ? 0.0f : PorCienTecleado(d) / 100.0f;
}

void DescontarInstalaciones(BaseCalculo& b, float cuota) {
  if (!(cuota > 0.0f)) return;
  BaseCalculo::RegistroMensual* const acs[] = {
      &b.ElectricidadACS,     &b.GasNaturalACS,        &b.GasoleoACS,           &b.GLPACS,
      &b.CarbonACS,           &b.PelletACS,            &b.BiomasaOtrosACS,      &b.MedioAmbienteACS,
      &b.EFinalACS,           &b.DefectoACS,           &b.PerdidaDepositoACS,   &b.PerdidaDepositoSolar,
      &b.PerdidaRecirculacionACS, &b.PerdidaTuberiasSolar, &b.EnergiaCaptadaSolar, &b.RadiacionCaptadores,
      &b.ElecEquiposACS,      &b.ElecBombasACS};
  for (std::size_t m = 1; m <= 12; ++m)
    for (BaseCalculo::RegistroMensual* x : acs) (*x)[m] *= 1.0f - cuota;
  // The pumps' year is summed before the conversion.
  b.ElecBombasACS[0] *= 1.0f - cuota;
}

float EnergiaDelMes(const BaseCalculo& b, float cuota, double A, std::size_t m) {
  if (!(cuota > 0.0f) || m < 1 || m > 12) return 0.0f;
  const double e = static_cast<double>(cuota) * b.DemandaACS[m] * A;
  return std::isfinite(e) ? static_cast<float>(e) : 0.0f;
}

float EnergiaDelEdificio(const Edificio& e, std::size_t m) {
  const calculo* c = e.GetCalculo();
  if (c == nullptr) return 0.0f;
  const BaseCalculo& b = c->Base();
  const float cuota = Cuota(b, e.GetDatosGenerales(), motor::NombreEdificio(&e) == "Referencia");
  return EnergiaDelMes(b, cuota, resultados::SuperficiePrimerRecinto(e), m);
}

void SumarPrimaria(BaseCalculo& b, float cuota, double A) {
  if (!(cuota > 0.0f)) return;
  for (std::size_t m = 1; m <= 12; ++m) {
    const float e = EnergiaDelMes(b, cuota, A, m);
    b.EPTotalACS[m] += e;
    b.EPRACS[m] += e;
  }
  // The year per m2, as the study has always added it.
  for (BaseCalculo::RegistroMensual* r : {&b.EPTotalACS, &b.EPRACS}) {
    const double anual = static_cast<double>((*r)[0]) + static_cast<double>(cuota) * b.DemandaACS[0];
    (*r)[0] = std::isfinite(anual) ? static_cast<float>(anual) : 0.0f;
  }
}

}  // namespace aporte_solar
