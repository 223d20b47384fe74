#pragma once
// Rules of the lighting sub-page and of the internal-load level that it
// shares with the schedule sub-page: the list of VEEI limits by kind of
// space (CTE HE3, Table 3.1), the maximum installed load by illuminance,
// the lighting maximum of the schedules with its shop-window share, and the
// level texts of the mean internal load.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/registros.h"

namespace editor {

// The edits of the lighting sub-page that store a number: the edit and the
// field it stores.
struct EditIluminacion {
  const char* edit;
  float DatosGenerales::*miembro;
};
const std::array<EditIluminacion, 4>& EditsIluminacion();
// The key an edit that stores `miembro` is checked by: the range table's
// for that field ("Cualquiera" for a field the table does not key).
const char* ClaveIluminacion(float DatosGenerales::*miembro);

// The 24 rows of the VEEI limit list; the last one is the user's own limit.
const std::vector<std::string>& FilasVEEIlim();
inline constexpr int kFilaVEEIPropia = 23;
// The row of a stored limit kind: the first of rows 0 .. 22 whose text is
// equal, else 23 (an unlisted or empty text included).
int IndiceTipoVEIIMax(std::string_view texto);
// The limit of a row text among rows 0 .. 22; nothing for any other text.
std::optional<float> LimiteVEEI(std::string_view texto);
// The limit taken for a text typed into the list: its row's, else 7.
inline constexpr float kLimiteVEEITecleado = 7.0f;

// Maximum installed lighting load, W/m2: 25 from 600 lux up, else 10.
float CargaMaximaIluminacion(float lux);
std::string TextoCargaMaxima(float lux);

// The lighting maximum of the schedules, W/m2: the installed power plus
// the shop windows spread over the first zone's floor area (no share
// without a floor area).
float IluminacionMaxima(float potencia, float escaparates, float suelo);
// Why that maximum cannot be a building's (past the range of the lighting
// load): "100 W/m2 instalados y 1000000 W de escaparates en 420 m2 dan una
// carga de iluminación de 2480,95 W/m2, más de lo que da edificio alguno
// (entre 0 y 1000 W/m2)"; empty when it can.
std::string MotivoIluminacionMaxima(float potencia, float escaparates, float suelo);

// "CFI = 7,25 W/m2" and the level of a mean internal load.
std::string TextoCFI(float carga);
std::string NivelCargaInterna(float carga);

}  // namespace editor
