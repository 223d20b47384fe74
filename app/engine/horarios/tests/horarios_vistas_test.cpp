// The pure parts of the numeric table, the XY chart and the chart of
// several variables: the text export, the period line and the axis range.

#include <gtest/gtest.h>

#include <string>

#include "app/engine/horarios/horarios_vistas.h"

namespace {

using namespace horarios;

TEST(VistasHorarias, LineaDelPeriodo) {
  struct Caso {
    int tipo;
    const char* linea;
  };
  const Caso casos[] = {{0, "Anual"}, {1, "Marzo"}, {2, "22 enero al 28 enero"}, {3, "15  Marzo"}, {7, "Anual"}};
  for (const Caso& c : casos) EXPECT_EQ(LineaPeriodo(c.tipo, "Marzo", "22 enero al 28 enero", "15"), c.linea) << c.tipo;
}

TEST(VistasHorarias, EjeDeLaGraficaMultipleContieneElCero) {
  struct Caso {
    const char* que;
    float maximo, minimo;
    double inferior, superior;
  };
  // The extremes start at 0, so a side's range always holds it.
  const Caso casos[] = {{"valores de 18 a 26", 26, 0, -1.3, 27.3},
                        {"valores negativos", 0, -10, -10.5, 0.5},
                        {"sin variables", 0, 0, 0, 0},
                        {"a ambos lados del cero", 30, -10, -12, 32}};
  for (const Caso& c : casos) {
    double inferior = 7, superior = 7;
    LimitesEjeMultiple(c.maximo, c.minimo, inferior, superior);
    EXPECT_NEAR(inferior, c.inferior, 1e-5) << c.que;
    EXPECT_NEAR(superior, c.superior, 1e-5) << c.que;
  }
}

TEST(VistasHorarias, TextoDeLaTablaNumerica) {
  TablaHoraria t;
  t.filas = {{"conta", "hora", "dia", "mes", "TSE(ºC)"}, {"1", "1", "1", "1", "5,20"}, {"2", "2", "1", "1", ""}};
  EXPECT_EQ(TextoTablaHoraria(t), "conta;hora;dia;mes;TSE(ºC);\r\n1;1;1;1;5,20;\r\n2;2;1;1;;\r\n");
  EXPECT_EQ(TextoTablaHoraria({}), "");
}

}  // namespace
