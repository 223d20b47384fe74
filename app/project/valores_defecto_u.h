#pragma once
// The default U values of the quick building generator, "ValoresDefectoU.xml":
// root ValoresDefectoU, one element per construction period ("Antes_1979",
// "1979-2013", "2013-2019", "Despues_2019"), under it one element per winter
// class ("alfa", "A" … "E") with twelve attributes (W/m2K).

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/basicas/tablas_datos.h"

// The twelve values in the order they are read; the first eleven under the
// key "CoefU", "hueco" under "CoefUH".
inline constexpr std::array<const char*, 12> kValoresDefectoU = {"murosext", "murosl_ln", "murosln_ext", "cubext",
                                                                 "cubl_ln",  "cubln_ext", "suelot",      "sueloext",
                                                                 "suelovs",  "suelol_ln", "sueloln_ext", "hueco"};

struct LecturaValoresDefectoU {
  std::optional<ErrorTabla> error;
  std::vector<std::string> faltas;  // the period, the class or values the file lacks
  std::array<float, 12> valores{};  // in the order of kValoresDefectoU; only when Completa()
  bool Completa() const { return !error && faltas.empty(); }
};

// The values of a period and a winter class (tags compared without regard to
// case). Every piece is looked for first; only when all are there are they
// converted, in order, with ValidarDato ("CoefU" 0 to 10, substitute 1;
// "CoefUH" 0 to 6, substitute 5), so a missing piece gives no box and no
// value. Reads "\database\ValoresDefectoU.xml", or the file given.
LecturaValoresDefectoU LeerValoresDefectoU(std::string_view periodo, std::string_view clase);
LecturaValoresDefectoU LeerValoresDefectoU(const std::filesystem::path& ruta, std::string_view periodo,
                                           std::string_view clase);
