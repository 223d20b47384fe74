#include <gtest/gtest.h>

#include "app/entry/funbas.h"

namespace {

struct HoraEsperada {
  float hora;
  int mes, dia, horaDia;
};

class CalendarioHoras : public ::testing::TestWithParam<HoraEsperada> {};

TEST_P(CalendarioHoras, MesDiaYHoraDelDia) {
  const auto& e = GetParam();
  EXPECT_EQ(FunBas->MesDeHora(e.hora), e.mes) << "hora " << e.hora;
  EXPECT_EQ(FunBas->DiaDelMesDeHora(e.hora), e.dia) << "hora " << e.hora;
  EXPECT_EQ(FunBas->HoraDelDia(e.hora), e.horaDia) << "hora " << e.hora;
}

INSTANTIATE_TEST_SUITE_P(Bordes, CalendarioHoras,
                         ::testing::Values(HoraEsperada{1, 1, 1, 1}, HoraEsperada{24, 1, 1, 24},
                                           HoraEsperada{25, 1, 2, 1}, HoraEsperada{744, 1, 31, 24},
                                           HoraEsperada{745, 2, 1, 1}, HoraEsperada{1416, 2, 28, 24},
                                           HoraEsperada{1417, 3, 1, 1}, HoraEsperada{8759, 12, 31, 23},
                                           HoraEsperada{8760, 12, 31, 24}, HoraEsperada{8761, 12, 32, 1},
                                           HoraEsperada{0, 1, 0, 0}, HoraEsperada{0.6f, 1, 1, 1},
                                           // Fractional hours at month ends: the first three months
                                           // reach half an hour past their last hour.
                                           HoraEsperada{744.3f, 1, 31, 24}, HoraEsperada{744.5f, 1, 32, 25},
                                           HoraEsperada{744.6f, 2, 1, 25}, HoraEsperada{2880.3f, 5, 0, 24},
                                           HoraEsperada{2880.5f, 5, 1, 25}));

TEST(Calendario, CadaHoraEnteraDelAnoCaeEnSuDia) {
  // Whole hours: the month and day follow the day of the year of the hour.
  for (int h = 1; h <= 8760; ++h) {
    const int diaDelAno = (h - 1) / 24 + 1;
    ASSERT_EQ(FunBas->MesDeHora(h), FunBas->MesDelDia(diaDelAno)) << h;
    ASSERT_EQ(FunBas->DiaDelMesDeHora(h), FunBas->DiaDelMes(diaDelAno)) << h;
    ASSERT_EQ(FunBas->HoraDelDia(h), (h - 1) % 24 + 1) << h;
  }
}

struct DiaEsperado {
  int dia, diaMes, mes, celda;
};

class CalendarioDias : public ::testing::TestWithParam<DiaEsperado> {};

TEST_P(CalendarioDias, DiaMesYCelda) {
  const auto& e = GetParam();
  EXPECT_EQ(FunBas->DiaDelMes(e.dia), e.diaMes) << "dia " << e.dia;
  EXPECT_EQ(FunBas->MesDelDia(e.dia), e.mes) << "dia " << e.dia;
  EXPECT_EQ(FunBas->CeldaCalendarioDelDia(e.dia), e.celda) << "dia " << e.dia;
}

INSTANTIATE_TEST_SUITE_P(Bordes, CalendarioDias,
                         ::testing::Values(DiaEsperado{1, 1, 1, 1}, DiaEsperado{59, 28, 2, 31},
                                           DiaEsperado{60, 1, 3, 4}, DiaEsperado{365, 31, 12, 36},
                                           DiaEsperado{366, 0, 0, 0}, DiaEsperado{0, 0, 1, 0},
                                           DiaEsperado{-3, -3, 1, -3}, DiaEsperado{91, 1, 4, 7},
                                           DiaEsperado{212, 31, 7, 37}));

TEST(Calendario, DiaCeroEsSemanaYBloqueCero) {
  EXPECT_EQ(FunBas->DiaDeLaSemana(0), 0);
  EXPECT_EQ(FunBas->SemanaDelAno(0), 0);
}

TEST(Calendario, DiaDeCeldaCalendario) {
  struct Caso {
    int mes, celda, dia;
  } casos[] = {{2, 31, 59}, {2, 32, 0}, {2, 3, 0},  {12, 6, 335}, {12, 36, 365}, {12, 37, 0},
               {7, 37, 212}, {0, 5, 0}, {13, 5, 0}, {1, 1, 1},     {1, 0, 0},     {10, 1, 274}};
  for (const auto& c : casos) EXPECT_EQ(FunBas->DiaDeCeldaCalendario(c.mes, c.celda), c.dia) << c.mes << "/" << c.celda;
}

TEST(Calendario, CeldaYDiaSonInversosYLaRejillaEmpiezaEnLunes) {
  for (int d = 1; d <= 365; ++d) {
    const int mes = FunBas->MesDelDia(d);
    const int celda = FunBas->CeldaCalendarioDelDia(d);
    ASSERT_EQ(FunBas->DiaDeCeldaCalendario(mes, celda), d) << d;
    ASSERT_EQ((celda - 1) % 7, (FunBas->DiaDeLaSemana(d) + 6) % 7) << d;
    ASSERT_EQ(FunBas->SemanaDelAno(d), (d - 1) / 7) << d;
  }
  // Cells outside a month hold no day.
  int celdasConDia = 0;
  for (int m = 1; m <= 12; ++m)
    for (int c = 0; c <= 38; ++c) celdasConDia += FunBas->DiaDeCeldaCalendario(m, c) != 0;
  EXPECT_EQ(celdasConDia, 365);
}

TEST(Calendario, SemanaYBloque) {
  EXPECT_EQ(FunBas->DiaDeLaSemana(7), 0);
  EXPECT_EQ(FunBas->DiaDeLaSemana(8), 1);
  EXPECT_EQ(FunBas->DiaDeLaSemana(365), 1);
  EXPECT_EQ(FunBas->SemanaDelAno(7), 0);
  EXPECT_EQ(FunBas->SemanaDelAno(8), 1);
  EXPECT_EQ(FunBas->SemanaDelAno(364), 51);
  EXPECT_EQ(FunBas->SemanaDelAno(365), 52);
}

}  // namespace
