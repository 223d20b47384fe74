#include "app/engine/resultados/aporte_solar.h"

#include <cmath>

#include "app/engine/estudio_solar.h"
#include "app/model/edificio.h"

namespace aporte_solar {

bool TieneCaptadores(const DatosGenerales& d) { return d.N_colec_term > 0 && d.Sup_colec_term > 0.0f; }

float PorCienTecleado(const DatosGenerales& d) {
  if (TieneCaptadores(d)) return 0.0f;
  const float s = d.Aporte_solar_tanto_por_cien;
  return s > 0.0f && s <= 100.0f ? s : 0.0f;
}

bool Declarado(const Edificio& e) { return PorCienTecleado(e.GetDatosGenerales()) > 0.0f; }

const char* TextoDeclarado(const Edificio& e) { return Declarado(e) ? " (aporte solar declarado)" : ""; }

float Cuota(const BaseCalculo& b, const DatosGenerales& d, bool referencia) {
  if (b.ModoSistemaACS == "CasoConcreto")
    if (const float estudio = CuotaSolarEstudio(b.CombustibleSistemaACS); estudio > 0.0f) return estudio;
  return referencia ? 0.0f : PorCienTecleado(d) / 100.0f;
}

void ComoCampo(BaseCalculo& b, float cuota, double A) {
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
  for (std::size_t m = 1; m <= 12; ++m) b.EnergiaCaptadaSolar[m] += EnergiaDelMes(b, cuota, A, m);
}

float EnergiaDelMes(const BaseCalculo& b, float cuota, double A, std::size_t m) {
  if (!(cuota > 0.0f) || m < 1 || m > 12) return 0.0f;
  const double e = static_cast<double>(cuota) * b.DemandaACS[m] * A;
  return std::isfinite(e) ? static_cast<float>(e) : 0.0f;
}

}  // namespace aporte_solar
