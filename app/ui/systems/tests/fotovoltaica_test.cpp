// The photovoltaic tab's arithmetic: areas, monthly sums and the loss group.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/ui/systems/fotovoltaica.h"
#include "platform/rtl/numeros.h"

namespace equipos {
namespace {

TEST(ProduccionFV, SuperficieDeLosPanelesDesdeLaPotenciaPico) {
  struct Caso {
    float kWp;
    const char* texto;
  };
  const Caso casos[] = {{1, "5,88"}, {0, "0,00"}, {3, "17,65"}, {0.17f, "1,00"}, {-1, "-5,88"}};
  for (const Caso& c : casos) EXPECT_EQ(rtl::FormatFixed(SuperficieFV(c.kWp), 5, 2), c.texto) << c.kWp;

  DatosGenerales d;
  d.PotPico_FV = 1;
  d.PotPico_FV2 = 2;
  d.PotPico_FV3 = 0;
  d.Super_FV3 = 40;  // the stored area is never kept: it always follows the power
  DerivarSuperficiesFV(d);
  // As the project file keeps them (2 decimals), so a reopened project produces the same.
  EXPECT_EQ(d.Super_FV, 5.88f);
  EXPECT_EQ(d.Super_FV2, 11.76f);
  EXPECT_EQ(d.Super_FV3, 0.0f);
}

TEST(ProduccionFV, CadaHoraSumaEnSuMes) {
  // One kWh at a single hour shows in which month the sum puts it.
  struct Caso {
    int hora;
    int mes;
  };
  const Caso casos[] = {{1, 1}, {744, 1}, {745, 2}, {1416, 2}, {1417, 3}, {8016, 11}, {8017, 12}, {8760, 12}};
  for (const Caso& c : casos) {
    const ProduccionFV p = SumarProduccionFV([&](int h) { return h == c.hora ? 1.0f : 0.0f; });
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(p.meses[m - 1], m == c.mes ? 1.0f : 0.0f) << c.hora << " " << m;
    EXPECT_EQ(p.anual, 1.0f);
  }
}

TEST(ProduccionFV, SumaPorMesesYAnualDeTodasLasHoras) {
  int llamadas = 0;
  const ProduccionFV p = SumarProduccionFV([&](int h) {
    ++llamadas;
    EXPECT_GE(h, 1);
    EXPECT_LE(h, 8760);
    return 0.5f;
  });
  EXPECT_EQ(llamadas, 8760);
  const int horas[] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
  for (int m = 0; m < 12; ++m) EXPECT_EQ(p.meses[m], 0.5f * horas[m]) << m + 1;
  EXPECT_EQ(p.anual, 4380.0f);
  EXPECT_EQ(rtl::FormatFixed(p.anual, 5, 0), "4380");

  const ProduccionFV nada = SumarProduccionFV({});
  EXPECT_EQ(nada.anual, 0.0f);
  for (float m : nada.meses) EXPECT_EQ(m, 0.0f);
}

TEST(ProduccionFV, PerdidasTotales) {
  DatosGenerales d;
  d.PSuciedad_FV = 4;
  d.PTcelula_FV = 8.64f;
  d.PConversor_FV = 3;
  EXPECT_EQ(rtl::FormatFixed(PerdidasTotalesFV(d), 5, 0), "16");
  EXPECT_EQ(rtl::FormatFixed(PerdidasTotalesFV(d), 5, 1), "15,6");
  EXPECT_EQ(rtl::FormatFixed(PerdidasTotalesFV(DatosGenerales{}), 5, 1), "0,0");
}

// The tab's state table: detail flag, open eye, closed eye, loss group.
TEST(ProduccionFV, BotonesDeDetalle) {
  using A = AccionDetalleFV;
  const VistaDetalleFV creada{false, true, true, false};
  struct Caso {
    const char* nombre;
    VistaDetalleFV antes;
    A accion;
    const char* modo;
    VistaDetalleFV despues;
  };
  const Caso casos[] = {
      {"mostrar, simplificado", creada, A::MostrarPestana, "Simplificado", {false, true, false, false}},
      {"mostrar, completo", creada, A::MostrarPestana, "Completo", {false, false, false, true}},
      {"mostrar, otro texto", creada, A::MostrarPestana, "simplificado", {false, false, false, true}},
      {"abrir", {false, true, false, false}, A::AbrirOjo, "Simplificado", {true, false, true, true}},
      {"cerrar, simplificado", {true, false, true, true}, A::CerrarOjo, "Simplificado", {false, true, false, false}},
      {"cerrar, completo", {false, false, true, true}, A::CerrarOjo, "Completo", {false, true, false, true}},
      {"salir", {true, false, false, true}, A::SalirPestana, "Simplificado", {true, false, true, true}},
      // Opened, left and shown again: the group stays visible behind the open eye.
      {"volver, simplificado", {true, false, true, true}, A::MostrarPestana, "Simplificado", {false, true, false, true}},
  };
  for (const Caso& c : casos) {
    const VistaDetalleFV v = AplicarDetalleFV(c.antes, c.accion, c.modo);
    EXPECT_EQ(v.verDetalle, c.despues.verDetalle) << c.nombre;
    EXPECT_EQ(v.ojoAbierto, c.despues.ojoAbierto) << c.nombre;
    EXPECT_EQ(v.ojoCerrado, c.despues.ojoCerrado) << c.nombre;
    EXPECT_EQ(v.perdidas, c.despues.perdidas) << c.nombre;
  }
  // One click on the open eye after coming back keeps the group and swaps the buttons.
  const VistaDetalleFV v = AplicarDetalleFV({false, true, false, true}, A::AbrirOjo, "Simplificado");
  EXPECT_TRUE(v.perdidas);
  EXPECT_FALSE(v.ojoAbierto);
  EXPECT_TRUE(v.ojoCerrado);
}

}  // namespace
}  // namespace equipos
