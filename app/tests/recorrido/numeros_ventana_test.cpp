// The numbers the windows write into their edits never take the exponent
// form ("9E5", "1,2346E5"), up to a thousand million: every helper that
// writes an edit's number, over a table of values and decimals, writes every
// integer digit and reads back within half its last decimal.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/entrada.h"
#include "app/ui/building/reglas.h"
#include "app/ui/results/he1_reglas.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/guardado.h"
#include "app/ui/systems/reglas.h"
#include "platform/rtl/numeros.h"

namespace {

struct Ayudante {
  const char* nombre;
  std::function<std::string(float, int)> escribe;  // value, decimals
  int decimales;  // its own decimals; -1: those asked for
};

TEST(NumerosEnVentanaAyudantes, NingunAyudanteEscribeLaFormaExponencial) {
  const std::vector<Ayudante> ayudantes = {
      {"rtl::FormatVentana", [](float v, int d) { return rtl::FormatVentana(v, 5, d); }, -1},
      {"entrada::TextoEscrito", [](float v, int d) { return entrada::TextoEscrito(v, entrada::Escritura{d}); }, -1},
      {"editor::TextoNumero", [](float v, int d) { return editor::TextoNumero(v, d); }, -1},
      {"equipos::TextoNumero", [](float v, int d) { return equipos::TextoNumero(v, d); }, -1},
      {"equipos::TextoDevuelto", [](float v, int d) { return equipos::TextoDevuelto(v, "Area", d); }, -1},
      {"he1::TextoAreaHE5", [](float v, int) { return he1::TextoAreaHE5(v); }, 2},
      {"equipos::TextosFilaBomba", [](float v, int) { return equipos::TextosFilaBomba(v, v, 1, 1).caudal; }, 0},
      {"equipos::TextosFilaBomba altura", [](float v, int) { return equipos::TextosFilaBomba(1, v, 1, 1).altura; },
       0},
  };
  // Past five integer digits, where the five significant digits of the
  // windows would need the exponent, and the edges of the largest fields.
  const float valores[] = {99999.5f, 100000, 123456.7f, 500000, 900000, 999999.9f, 1234567, 12345678, 9e8f, 1e9f};
  for (const Ayudante& a : ayudantes)
    for (float v : valores)
      for (int d : {0, 1, 2, 3}) {
        const std::string t = a.escribe(v, d);
        SCOPED_TRACE(std::string(a.nombre) + " " + std::to_string(v) + " con " + std::to_string(d) + " decimales: " + t);
        EXPECT_EQ(t.find_first_of("Ee"), std::string::npos);
        const std::optional<float> leido = entrada::LeerTecleado(t);
        ASSERT_TRUE(leido.has_value());
        // Every integer digit: the text reads back within half a unit of its
        // last decimal (a float holds 1234567 exactly, 123456,7 as 123456,703).
        const int decimales = a.decimales < 0 ? d : a.decimales;
        EXPECT_LE(std::fabs(static_cast<double>(*leido) - v), 0.5 * std::pow(10.0, -decimales) + 1e-3);
        EXPECT_GE(t.find(',') == std::string::npos ? t.size() : t.find(','),
                  std::to_string(static_cast<long long>(std::fabs(v))).size());
      }
}

}  // namespace
