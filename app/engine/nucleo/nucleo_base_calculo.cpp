#include <stdexcept>

#include "app/engine/base_calculo.h"

namespace {

using Registro = BaseCalculo::RegistroMensual;

// The monthly records in row order.
constexpr Registro BaseCalculo::*kFilas[BaseCalculo::NumRegistrosMensuales] = {
    &BaseCalculo::EmisionesRefrigeracion,
    &BaseCalculo::EmisionesCalefaccion,
    &BaseCalculo::EmisionesACS,
    &BaseCalculo::EmisionesIlu,
    &BaseCalculo::EmisionesVentilacion,
    &BaseCalculo::EPTotalRefrigeracion,
    &BaseCalculo::EPTotalCalefaccion,
    &BaseCalculo::EPTotalACS,
    &BaseCalculo::EPTotalVentilacion,
    &BaseCalculo::EPTotalIlu,
    &BaseCalculo::EFinalRefrigeracion,
    &BaseCalculo::EFinalCalefaccion,
    &BaseCalculo::EFinalACS,
    &BaseCalculo::EFinalIlu,
    &BaseCalculo::EFinalVentilacion,
    &BaseCalculo::EPriNoRRefrigeracion,
    &BaseCalculo::EPriNoRCalefaccion,
    &BaseCalculo::EPriNoRACS,
    &BaseCalculo::EPriNoRIlu,
    &BaseCalculo::EPriNoRVentilacion,
    &BaseCalculo::EPRRefrigeracion,
    &BaseCalculo::EPRCalefaccion,
    &BaseCalculo::EPRACS,
    &BaseCalculo::EPRVentilacion,
    &BaseCalculo::EPRIlu,
    &BaseCalculo::ElectricidadRefrigeracion,
    &BaseCalculo::ElecEquiposRefrigeracion,
    &BaseCalculo::ElecVentiladoresRefrigeracion,
    &BaseCalculo::ElecBombasRefrigeracion,
    &BaseCalculo::ElectricidadCalefaccion,
    &BaseCalculo::ElecEquiposCalefaccion,
    &BaseCalculo::ElecVentiladoresCalefaccion,
    &BaseCalculo::ElecBombasCalefaccion,
    &BaseCalculo::ElectricidadACS,
    &BaseCalculo::ElecEquiposACS,
    &BaseCalculo::ElecBombasACS,
    &BaseCalculo::FVCompensadaACS,
    &BaseCalculo::FVCompensadaCalefaccion,
    &BaseCalculo::FVCompensadaRefrigeracion,
    &BaseCalculo::FVCompensadaVentilacion,
    &BaseCalculo::FVCompensadaIlu,
    &BaseCalculo::GasNaturalRefrigeracion,
    &BaseCalculo::GasNaturalCalefaccion,
    &BaseCalculo::GasNaturalACS,
    &BaseCalculo::GasoleoRefrigeracion,
    &BaseCalculo::GasoleoCalefaccion,
    &BaseCalculo::GasoleoACS,
    &BaseCalculo::GLPRefrigeracion,
    &BaseCalculo::GLPCalefaccion,
    &BaseCalculo::GLPACS,
    &BaseCalculo::CarbonRefrigeracion,
    &BaseCalculo::CarbonCalefaccion,
    &BaseCalculo::CarbonACS,
    &BaseCalculo::PelletRefrigeracion,
    &BaseCalculo::BiomasaOtrosRefrigeracion,
    &BaseCalculo::PelletCalefaccion,
    &BaseCalculo::BiomasaOtrosCalefaccion,
    &BaseCalculo::PelletACS,
    &BaseCalculo::BiomasaOtrosACS,
    &BaseCalculo::MedioAmbienteRefrigeracion,
    &BaseCalculo::MedioAmbienteCalefaccion,
    &BaseCalculo::MedioAmbienteACS,
    &BaseCalculo::DefectoCalefaccion,
    &BaseCalculo::DefectoRefrigeracion,
    &BaseCalculo::DefectoACS,
    &BaseCalculo::ProduccionFV,
    &BaseCalculo::PerdidaDepositoACS,
    &BaseCalculo::PerdidaDepositoSolar,
    &BaseCalculo::PerdidaRecirculacionACS,
    &BaseCalculo::PerdidaTuberiasSolar,
    &BaseCalculo::EnergiaCaptadaSolar,
    &BaseCalculo::RadiacionCaptadores,
    &BaseCalculo::Biomasa,
    &BaseCalculo::DemandaRefrigeracion,
    &BaseCalculo::DemandaCalefaccion,
    &BaseCalculo::DemandaACS,
};

}  // namespace

BaseCalculo::RegistroMensual& BaseCalculo::ResultadosMensuales(int fila) {
  if (fila < 0 || fila >= NumRegistrosMensuales) throw std::out_of_range("Registro mensual inexistente (0 a 75)");
  return this->*kFilas[fila];
}

const BaseCalculo::RegistroMensual& BaseCalculo::ResultadosMensuales(int fila) const {
  if (fila < 0 || fila >= NumRegistrosMensuales) throw std::out_of_range("Registro mensual inexistente (0 a 75)");
  return this->*kFilas[fila];
}

bool BaseCalculo::TieneResultados() const {
  return EmisionesTotales != 0.0f && DemandaCalefaccion[0] + DemandaRefrigeracion[0] + DemandaACSAnual != 0.0f;
}

void BaseCalculo::BorrarResultados() {
  EmisionesTotales = 0.0f;
  DemandaACSAnual = 0.0f;
  DemandaCalefaccion[0] = 0.0f;
  DemandaRefrigeracion[0] = 0.0f;
}
