// Conversion of final energy by carrier into CO2 emissions and primary energy.

#include <string>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/model/edificio.h"

namespace {

enum class Factor { CO2, EPTotal, EPR, EPNoR };

// Row of the conversion-factor table that holds a carrier; -1 for none.
int FilaCombustible(const std::string& c) {
  static const char* const kFilas[13] = {nullptr,
                                         "ElectricidadPeninsular",
                                         nullptr,
                                         "ElectricidadBaleares",
                                         "ElectricidadCanarias",
                                         "ElectricidadCeutayMelilla",
                                         "Gasoleo_C",
                                         "GLP",
                                         "GasNatural",
                                         "Carbon",
                                         "Biomasa_Otros",
                                         "Biomasa_Pellet",
                                         "Energiasolartermica"};
  for (int r = 0; r < 13; ++r)
    if (kFilas[r] != nullptr && c == kFilas[r]) return r;
  return -1;
}

// Grid electricity of the territory of a province.
std::string ElectricidadDeProvincia(const std::string& provincia) {
  switch (resultados::TerritorioDeProvincia(provincia)) {
    case resultados::Territorio::Baleares: return "ElectricidadBaleares";
    case resultados::Territorio::Canarias: return "ElectricidadCanarias";
    case resultados::Territorio::CeutaMelilla: return "ElectricidadCeutayMelilla";
    case resultados::Territorio::Peninsula: break;
  }
  return "ElectricidadPeninsular";
}

float AplicarFactor(const calculo& c, Factor f, std::string combustible, float energia) {
  if (combustible == "Electricidad") combustible = ElectricidadDeProvincia(c.edificio->GetLocalizacion().Provincia);
  const int fila = FilaCombustible(combustible);
  if (fila >= 0) {
    const BaseCalculo::PorVector& bloque = f == Factor::CO2       ? c.FactorCO2
                                           : f == Factor::EPTotal ? c.FactorEPTotal
                                           : f == Factor::EPR     ? c.FactorEPR
                                                                  : c.FactorEPNoR;
    return energia * bloque[static_cast<std::size_t>(fila)];
  }
  // Carriers of fixed factors: CO2, total, renewable, non-renewable.
  const float* fijos = nullptr;
  static constexpr float kAmbiente[4] = {0.0f, 1.0f, 1.0f, 0.0f};
  static constexpr float kBiocarburantes[4] = {0.0f, 1.24f, 1.04f, 0.24f};
  if (combustible == "MedioAmbiente" || combustible == "Energiasolarfotovoltaica") fijos = kAmbiente;
  else if (combustible == "Biocarburantes") fijos = kBiocarburantes;
  if (fijos == nullptr) return 0.0f;
  const int columna = f == Factor::CO2 ? 0 : f == Factor::EPTotal ? 1 : f == Factor::EPR ? 2 : 3;
  return energia * fijos[columna];
}

bool AceptaPaso(const std::string& c) {
  static const char* const kAceptados[10] = {"Electricidad",  "GasNatural",    "Gasoleo_C",     "GLP",
                                             "Carbon",        "Biomasa_Pellet", "Biomasa_Otros", "MedioAmbiente",
                                             "Energiasolartermica", "Energiasolarfotovoltaica"};
  for (const char* a : kAceptados)
    if (c == a) return true;
  return false;
}

}  // namespace

float calculo::AplicarFactorCO2(const std::string& combustible, float energia) const {
  return AplicarFactor(*this, Factor::CO2, combustible, energia);
}

float calculo::AplicarFactorEPTotal(const std::string& combustible, float energia) const {
  return AplicarFactor(*this, Factor::EPTotal, combustible, energia);
}

float calculo::AplicarFactorEPR(const std::string& combustible, float energia) const {
  return AplicarFactor(*this, Factor::EPR, combustible, energia);
}

float calculo::AplicarFactorEPNoR(const std::string& combustible, float energia) const {
  return AplicarFactor(*this, Factor::EPNoR, combustible, energia);
}

float calculo::AplicarFactorPaso(const std::string& combustible, int tipo, float energia) const {
  if (tipo == 0) return energia;
  if (!AceptaPaso(combustible)) return 0.0f;
  switch (tipo) {
    case 1: return AplicarFactorEPTotal(combustible, energia);
    case 2: return AplicarFactorEPNoR(combustible, energia);
    case 3: return AplicarFactorEPR(combustible, energia);
    case 4: return AplicarFactorCO2(combustible, energia);
    default: return 0.0f;
  }
}
