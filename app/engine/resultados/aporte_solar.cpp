#include "app/engine/resultados/aporte_solar.h"

#include <cmath>

#include "app/engine/estudio_solar.h"
#include "app/model/edificio.h"
#include "app/model/sistema_residencial.h"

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

void InstalacionesComoCampo(Edificio& e, float cuota) {
  if (!(cuota > 0.0f)) return;
  const float resto = 1.0f - cuota;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial& sistema = *e.GetSistemaResidencial(s);
    const bool soloACS = sistema.GetTipoSistema() == "ACS";
    for (int k = 0; k < sistema.NumInstalaciones(); ++k) {
      Instalaciones& i = *sistema.GetInstalaciones(k);
      if (soloACS) {
        for (float& x : i.EnergiaGenerador) x *= resto;
        for (float& x : i.SumasInstalacion) x *= resto;
        for (float* x : {&i.ConsumoBombaGEN1, &i.ConsumoBombaGEN2, &i.ConsumoBombaDEP, &i.ConsumoBombaINT,
                         &i.ConsumoBombaRET})
          *x *= resto;
      } else {
        // Consumption 0 and 6, production 1 and 7 are hot water's.
        i.SumasInstalacion[0] -= cuota * (i.EnergiaGenerador[0] + i.EnergiaGenerador[6]);
        i.SumasInstalacion[1] -= cuota * (i.EnergiaGenerador[1] + i.EnergiaGenerador[7]);
        for (std::size_t n : {0u, 1u, 6u, 7u}) i.EnergiaGenerador[n] *= resto;
      }
      i.PerdidaACS *= resto;
      i.SolarACS *= resto;
      i.CalorDepositosACS *= resto;
      i.MedioAmbienteACS *= resto;
    }
  }
}

float EnergiaDelMes(const BaseCalculo& b, float cuota, double A, std::size_t m) {
  if (!(cuota > 0.0f) || m < 1 || m > 12) return 0.0f;
  const double e = static_cast<double>(cuota) * b.DemandaACS[m] * A;
  return std::isfinite(e) ? static_cast<float>(e) : 0.0f;
}

}  // namespace aporte_solar
