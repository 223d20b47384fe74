#pragma once
// Responses of light walls, light roofs and exterior floors: the sol-air
// temperature of each surface over the current and the 47 preceding hours,
// weighted by the transfer coefficients of a reference light wall and a
// reference medium roof, relative to an indoor 22.5 ºC.

#include <array>
#include <filesystem>

namespace motor {

using FilaCoeficientes = std::array<float, 48>;

// Solar absorptance of the exterior colour choice: 0 gives 0.6, 1 gives
// 0.7, 2 gives 0.8, any other 0.6.
float Absortancia(int color);

// The "MuroLigero" and "TechoMedio" rows of CoefTransf.xml (attributes A0 ..
// A47). A missing file, row or coefficient, or a row whose coefficients add
// up to 0, is reported and stops the run.
void LeerCoeficientesTransferencia(const std::filesystem::path& ruta, FilaCoeficientes& muro,
                                   FilaCoeficientes& techo);

// Reference surfaces, in the order the climate step forms them.
// Vertical (and tilted 30º): N, E, SE, S, SO, O.
inline constexpr std::array<float, 6> kAzimutesSuperficies = {180.0f, -90.0f, -45.0f, 0.0f, 45.0f, 90.0f};

// Hourly inputs, hours 1..8760 (element 0 unused).
struct EntradasRespuestas {
  const float* T = nullptr;       // dry-bulb temperature
  const float* Tcielo = nullptr;  // sky temperature
  const float* D = nullptr;       // diffuse horizontal irradiance
  std::array<const float*, 6> Iv{};  // vertical N, E, SE, S, SO, O
  std::array<const float*, 7> Ir{};  // horizontal, then 30º N, E, SE, S, SO, O
  float aw = 0.6f;  // absorptance of walls
  float ar = 0.6f;  // absorptance of roofs
};

// Outputs, hours 1..8760, in the order of the inputs.
struct SalidasRespuestas {
  std::array<float*, 6> muro{};
  std::array<float*, 7> techo{};
  float* suelo = nullptr;
  float* cond = nullptr;
};

// The fourteen responses and COND (T - 22.5) of every hour; the first hours
// take their history from the end of the same year.
void CalcularRespuestas(const EntradasRespuestas& e, const FilaCoeficientes& cw, const FilaCoeficientes& cr,
                        const SalidasRespuestas& s);

}  // namespace motor
