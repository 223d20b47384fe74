#pragma once
// The secondary-system types the converter knows, with the gbXML air-loop
// system type of each. The reader accepts these and "Otro"; the mapping
// translates them. "MultiSplit" is the spelling of the window application's
// systems writer for "Multisplit".

#include <string_view>

namespace tooZUKs {

struct TipoSistema {
  std::string_view tipo;        // Tipo of the SistemaSecundario, compared exactly
  std::string_view systemType;  // gbXML AirLoop systemType
};

inline constexpr TipoSistema kTiposSistemaSecundario[] = {
    {"FanCoil", "FanCoil"},
    {"ClimatizadoraAirePrimario", "ConstantVolumeFixedOA"},
    {"SoloVentilacion", "UnitVentilator"},
    {"EfectoJoule", "UnitHeater"},
    {"Termoventilador", "HeatingAndVentilating"},
    {"AireCaudalConstante", "ConstantVolumeFixedOA"},
    {"AireCaudalVariable", "VAVSingleDuct"},
    {"AireDobleConducto", "ConstantVolumeDualDuct"},
    {"CalefactoAgua", "CentralHeatingRadiators"},
    {"Autonomo", "PackagedSingleZone"},
    {"Split", "SplitSystemsWithNaturalVentilation"},
    {"Multisplit", "SplitSystemsWithNaturalVentilation"},
    {"MultiSplit", "SplitSystemsWithNaturalVentilation"},
    {"VRV", "VariableRefrigerantFlow"},
};

// The type that has no gbXML system type.
inline constexpr std::string_view kTipoOtro = "Otro";

// The row of a type; null when the type is not in the table ("Otro" neither).
inline const TipoSistema* BuscarTipoSistema(std::string_view tipo) {
  for (const TipoSistema& t : kTiposSistemaSecundario)
    if (t.tipo == tipo) return &t;
  return nullptr;
}

}  // namespace tooZUKs
