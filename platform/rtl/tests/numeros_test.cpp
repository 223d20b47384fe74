#include "platform/rtl/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rtl {
namespace {

struct CasoFijo {
  long double valor;
  int precision;
  int decimales;
  char separador;
  const char* texto;
};

class FormatFixedTest : public ::testing::TestWithParam<CasoFijo> {};

TEST_P(FormatFixedTest, Texto) {
  const CasoFijo& c = GetParam();
  EXPECT_EQ(FormatFixed(c.valor, c.precision, c.decimales, c.separador), c.texto)
      << "valor " << static_cast<double>(c.valor) << " P" << c.precision << " d" << c.decimales;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormatFixedTest,
    ::testing::Values(
        // The two-decimal text of the project writer.
        CasoFijo{0, 5, 2, '.', "0.00"}, CasoFijo{0.004, 5, 2, '.', "0.00"},
        CasoFijo{12.3456, 5, 2, '.', "12.35"}, CasoFijo{1234.567, 5, 2, '.', "1234.60"},
        CasoFijo{99999.4, 5, 2, '.', "99999.00"}, CasoFijo{123456.7, 5, 2, '.', "1.2346E5"},
        CasoFijo{200000, 5, 2, '.', "2E5"}, CasoFijo{0.125, 5, 2, '.', "0.13"},
        CasoFijo{99999.5, 5, 2, '.', "1E5"}, CasoFijo{12345.6, 5, 0, '.', "12346"},
        CasoFijo{150000, 5, 0, '.', "1.5E5"}, CasoFijo{150000, 8, 0, '.', "150000"},
        CasoFijo{2.3, 5, 3, '.', "2.300"},
        // Written back into an edit with a decimal comma.
        CasoFijo{10.6, 5, 0, ',', "11"}, CasoFijo{1234.56, 5, 2, ',', "1234,60"},
        CasoFijo{-5, 5, 1, ',', "-5,0"}, CasoFijo{123456, 5, 0, ',', "1,2346E5"},
        CasoFijo{100000, 5, 0, ',', "1E5"}, CasoFijo{123456, 6, 0, ',', "123456"},
        // Negative values and the sign of a value that becomes zero.
        CasoFijo{-0.001, 5, 2, '.', "0.00"}, CasoFijo{-0.005, 5, 2, '.', "-0.01"},
        CasoFijo{-0.0, 5, 2, '.', "0.00"}, CasoFijo{-123456.7, 5, 2, '.', "-1.2346E5"},
        CasoFijo{-2.5, 5, 0, '.', "-3"}, CasoFijo{0.5, 5, 0, '.', "1"}, CasoFijo{0.4999, 5, 0, '.', "0"},
        // Ties decided on the binary value: 2.675f is just below 2.675,
        // 1.005 (double) is just below 1.005, 0.375 is an exact tie.
        CasoFijo{2.675f, 5, 2, '.', "2.67"}, CasoFijo{1.005, 5, 2, '.', "1.00"},
        CasoFijo{0.375, 5, 2, '.', "0.38"},
        // Rounding carries into a new digit.
        CasoFijo{9.996, 5, 2, '.', "10.00"}, CasoFijo{0.0096, 5, 2, '.', "0.01"},
        CasoFijo{999.99999, 5, 2, '.', "1000.00"},
        // Significant digits coarser than the decimals.
        CasoFijo{0.123456, 3, 5, '.', "0.12300"}, CasoFijo{1.0f / 3.0f, 5, 8, '.', "0.33333000"}));

// The same in full fixed notation: below `precision` integer digits as
// FormatFixed; past them every integer digit, rounded at the unit, never the
// exponent form.
TEST(FormatFixedCompleto, NuncaLaFormaExponencial) {
  const CasoFijo casos[] = {
      {0, 5, 2, '.', "0.00"},           {12.3456, 5, 2, '.', "12.35"},     {1234.567, 5, 2, '.', "1234.60"},
      {99999.4, 5, 2, '.', "99999.00"}, {123456.7, 5, 2, '.', "123457.00"}, {200000, 5, 2, '.', "200000.00"},
      {99999.5, 5, 2, '.', "100000.00"}, {12345.6, 5, 0, '.', "12346"},    {150000, 5, 0, '.', "150000"},
      {123456, 5, 0, ',', "123456"},    {100001, 5, 0, ',', "100001"},     {7840400, 5, 2, '.', "7840400.00"},
      {-123456.7, 5, 2, '.', "-123457.00"}, {-0.001, 5, 2, '.', "0.00"},   {-0.005, 5, 2, '.', "-0.01"},
      {2.675f, 5, 2, '.', "2.67"},      {0.123456, 3, 5, '.', "0.12300"},  {1e20, 30, 0, '.', "100000000000000000000"},
      {123456.5, 5, 1, ',', "123457,0"}, {1.0e9, 5, 2, '.', "1000000000.00"}};
  for (const CasoFijo& c : casos)
    EXPECT_EQ(FormatFixedCompleto(c.valor, c.precision, c.decimales, c.separador), c.texto)
        << static_cast<double>(c.valor) << " P" << c.precision << " d" << c.decimales;
  EXPECT_EQ(FormatFixedCompleto(std::numeric_limits<double>::infinity(), 5, 2), "INF");
}

TEST(FormatFixed, NoFinitos) {
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 5, 2), "INF");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 5, 2), "-INF");
  EXPECT_EQ(FormatFixed(std::nan(""), 5, 2), "NAN");
}

TEST(FormatFixed, LimitesDePrecision) {
  // Precision above 18 is taken as 18, as the class library does.
  EXPECT_EQ(FormatFixed(1e20, 30, 0, '.'), "1E20");
  EXPECT_EQ(FormatFixed(123456789012345678.0L, 30, 0, '.'), "123456789012345678");
  EXPECT_EQ(FormatFixed(1.5, 0, 0, '.'), "2");
}

struct CasoGeneral {
  long double valor;
  const char* texto;
};

class FormatGeneralTest : public ::testing::TestWithParam<CasoGeneral> {};

TEST_P(FormatGeneralTest, Texto) {
  EXPECT_EQ(FormatGeneral(GetParam().valor), GetParam().texto) << static_cast<double>(GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormatGeneralTest,
    ::testing::Values(
        CasoGeneral{0.01f, "0,00999999977648258"}, CasoGeneral{0.00001f, "9,99999974737875E-6"},
        CasoGeneral{0, "0"}, CasoGeneral{-0.0, "0"}, CasoGeneral{1, "1"}, CasoGeneral{-1, "-1"},
        CasoGeneral{10, "10"}, CasoGeneral{1000, "1000"}, CasoGeneral{0.1f, "0,100000001490116"},
        CasoGeneral{0.1, "0,1"}, CasoGeneral{3.5, "3,5"}, CasoGeneral{0.8f, "0,800000011920929"},
        CasoGeneral{1e9f, "1000000000"}, CasoGeneral{0.0001, "0,0001"}, CasoGeneral{0.00012, "0,00012"},
        CasoGeneral{0.00001, "1E-5"}, CasoGeneral{-0.00001, "-1E-5"},
        CasoGeneral{999999999999999.0, "999999999999999"}, CasoGeneral{1e15, "1E15"},
        CasoGeneral{999999999999999.9, "1E15"}, CasoGeneral{1.5e20, "1,5E20"},
        CasoGeneral{std::numeric_limits<float>::max(), "3,40282346638529E38"},
        CasoGeneral{std::numeric_limits<float>::infinity(), "INF"},
        CasoGeneral{-std::numeric_limits<float>::infinity(), "-INF"},
        CasoGeneral{1.0 / 3.0, "0,333333333333333"}, CasoGeneral{2.0 / 3.0, "0,666666666666667"}));

TEST(FormatGeneral, PrecisionYSeparador) {
  EXPECT_EQ(FormatGeneral(3.14159, 3, '.'), "3.14");
  EXPECT_EQ(FormatGeneral(1234.5, 3, '.'), "1.23E3");
  EXPECT_EQ(FormatGeneral(123.5, 3, '.'), "124");
}

TEST(FormatExponent, Texto) {
  EXPECT_EQ(FormatExponent(123456, 5, 3), "1,2346E+005");
  EXPECT_EQ(FormatExponent(123456, 5, 3, '.'), "1.2346E+005");
  EXPECT_EQ(FormatExponent(0.00012, 3, 0, '.'), "1.20E-4");
  EXPECT_EQ(FormatExponent(-1, 2, 2, '.'), "-1.0E+00");
  EXPECT_EQ(FormatExponent(0, 3, 1, '.'), "0.00E+0");
  EXPECT_EQ(FormatExponent(9.9996, 4, 0, '.'), "1.000E+1");
  EXPECT_EQ(FormatExponent(5, 1, 0, '.'), "5E+0");
}

struct CasoDecimales {
  long double valor;
  int decimales;
  const char* texto;
};

class FormatDecimalsTest : public ::testing::TestWithParam<CasoDecimales> {};

TEST_P(FormatDecimalsTest, Texto) {
  EXPECT_EQ(FormatDecimals(GetParam().valor, GetParam().decimales), GetParam().texto)
      << static_cast<double>(GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormatDecimalsTest,
    ::testing::Values(
        // Values given as floats, as the main window's formatter receives them.
        CasoDecimales{3.14159f, 2, "3,14"}, CasoDecimales{1234.5f, 1, "1234,5"}, CasoDecimales{7.0f, 0, "7"},
        CasoDecimales{-0.5f, 2, "-0,50"}, CasoDecimales{-0.001f, 2, "-0,00"}, CasoDecimales{2.675f, 2, "2,67"},
        CasoDecimales{0.1f, 8, "0,10000000"}, CasoDecimales{1.0f / 3.0f, 8, "0,33333334"},
        CasoDecimales{0.15f, 3, "0,150"}, CasoDecimales{1e10f, 2, "10000000000,00"},
        CasoDecimales{-0.0f, 2, "0,00"}, CasoDecimales{0.125, 2, "0,13"}, CasoDecimales{2.5, 0, "3"},
        CasoDecimales{-2.5, 0, "-3"}, CasoDecimales{0.999, 2, "1,00"}, CasoDecimales{-0.4, 0, "-0"},
        CasoDecimales{3e38f, 0, "300000000549775575777803994281145270272"},
        CasoDecimales{1.5e-30, 3, "0,000"}));

TEST(FormatDecimals, LongDoubleExacto) {
  // A long double that no double holds is written from its own bits.
  EXPECT_EQ(FormatDecimals(1.0L / 3, 20, '.'), "0.33333333333333333334");
  EXPECT_EQ(FormatDecimals(1.0 / 3, 20, '.'), "0.33333333333333331483");
  EXPECT_EQ(FormatFixed(2.0L / 3, 18, 18, '.'), "0.666666666666666667");
}

TEST(FormatDecimals, Desempates) {
  EXPECT_EQ(FormatDecimals(0.125, 2, '.', Desempate::AlPar), "0.12");
  EXPECT_EQ(FormatDecimals(0.375, 2, '.', Desempate::AlPar), "0.38");
  EXPECT_EQ(FormatDecimals(2.5, 0, '.', Desempate::AlPar), "2");
  EXPECT_EQ(FormatDecimals(3.5, 0, '.', Desempate::AlPar), "4");
  EXPECT_EQ(FormatDecimals(0.5, 0, '.', Desempate::AlPar), "0");
  EXPECT_EQ(FormatDecimals(0.5000001, 0, '.', Desempate::AlPar), "1");
  EXPECT_EQ(FormatDecimals(0.125, 2, '.', Desempate::AlejarDeCero), "0.13");
}

struct CasoPrefijo {
  const char* texto;
  double valor;
};

class ParsePrefixTest : public ::testing::TestWithParam<CasoPrefijo> {};

TEST_P(ParsePrefixTest, Valor) { EXPECT_EQ(ParseNumberPrefix(GetParam().texto), GetParam().valor) << GetParam().texto; }

INSTANTIATE_TEST_SUITE_P(
    Casos, ParsePrefixTest,
    ::testing::Values(CasoPrefijo{"3,5", 3.5}, CasoPrefijo{"3.5", 3.5}, CasoPrefijo{",5", 0.5},
                      CasoPrefijo{"", 0}, CasoPrefijo{"abc", 0}, CasoPrefijo{"12abc", 12},
                      CasoPrefijo{"  -2.75xyz", -2.75}, CasoPrefijo{"+4", 4}, CasoPrefijo{"1e3", 1000},
                      CasoPrefijo{"1,5E-2", 0.015}, CasoPrefijo{"1e", 1}, CasoPrefijo{"1e+", 1},
                      CasoPrefijo{"2.", 2}, CasoPrefijo{".", 0}, CasoPrefijo{"-", 0}, CasoPrefijo{"1,2,3", 1.2},
                      CasoPrefijo{"1.234.5", 1.234}, CasoPrefijo{"0x10", 0}, CasoPrefijo{"inf", 0},
                      CasoPrefijo{"nan", 0}, CasoPrefijo{"abc12", 0}, CasoPrefijo{" 7 8", 7},
                      CasoPrefijo{"0.1", 0.1}, CasoPrefijo{"1e-400", 0}));

TEST(ParseNumberPrefix, Desborde) {
  EXPECT_EQ(ParseNumberPrefix("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseNumberPrefix("-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseNumberPrefix("0.0001e-320"), 0.0);
  // Single precision taken from the double reading, as the readers do.
  EXPECT_EQ(static_cast<float>(ParseNumberPrefix("0,1")), 0.1f);
}

TEST(ParseNumber, Entero) {
  EXPECT_EQ(ParseNumber("3,5"), 3.5);
  EXPECT_EQ(ParseNumber(" 3.5 "), 3.5);
  EXPECT_EQ(ParseNumber("-1e3"), -1000.0);
  EXPECT_EQ(ParseNumber("5."), 5.0);
  for (const char* malo : {"", "  ", "12abc", "abc", "1,2,3", "1e400", "inf", "-", ".", "1 2", "0x1"})
    EXPECT_FALSE(ParseNumber(malo).has_value()) << malo;
}

TEST(ParseInteger, Entero) {
  EXPECT_EQ(ParseInteger("42"), 42);
  EXPECT_EQ(ParseInteger(" -17 "), -17);
  EXPECT_EQ(ParseInteger("+8"), 8);
  EXPECT_EQ(ParseInteger("9223372036854775807"), std::numeric_limits<long long>::max());
  EXPECT_EQ(ParseInteger("-9223372036854775808"), std::numeric_limits<long long>::min());
  for (const char* malo : {"", "2.5", "2,5", "9223372036854775808", "+-1", "--1", "1e3", "12a", "+"})
    EXPECT_FALSE(ParseInteger(malo).has_value()) << malo;
}

TEST(ParseIntegerPrefix, Prefijo) {
  EXPECT_EQ(ParseIntegerPrefix("2,7"), 2);
  EXPECT_EQ(ParseIntegerPrefix("-2.7"), -2);
  EXPECT_EQ(ParseIntegerPrefix("1e3"), 1);
  EXPECT_EQ(ParseIntegerPrefix("abc"), 0);
  EXPECT_EQ(ParseIntegerPrefix(""), 0);
  EXPECT_EQ(ParseIntegerPrefix("  +12x"), 12);
  EXPECT_EQ(ParseIntegerPrefix("99999999999999999999"), std::numeric_limits<long long>::max());
  EXPECT_EQ(ParseIntegerPrefix("-99999999999999999999"), std::numeric_limits<long long>::min());
}


TEST(NumeroATextoComa, EjemplosYBordes) {
  struct Caso {
    float valor;
    int decimales;
    const char* texto;
  };
  const Caso casos[] = {{3.14159f, 2, "3,14"},        {1234.5f, 1, "1234,5"},       {7, 0, "7"},
                        {-0.5f, 2, "-0,50"},          {-0.001f, 2, "-0,00"},        {2.675f, 2, "2,67"},
                        {0.1f, 8, "0,10000000"},      {1.0f / 3.0f, 8, "0,33333334"}, {0.15f, 3, "0,150"},
                        {1e10f, 2, "10000000000,00"}, {0.125f, 2, "0,12"},          {2.5f, 0, "2"},
                        {3.5f, 0, "4"},               {39.4667f, 5, "39,46670"},    {101325, 0, "101325"},
                        {-0.5f, 8, "-0,50000000"},    {1.5f, -3, "2"}};
  for (const Caso& c : casos) EXPECT_EQ(NumeroATextoComa(c.valor, c.decimales), c.texto) << c.valor;
}

TEST(FormatShortest, LeeElMismoFloat) {
  struct Caso {
    float valor;
    const char* texto;
  };
  const Caso casos[] = {{1500, "1500"},       {7.5f, "7.5"},           {1200.8f, "1200.8"}, {0, "0"},
                        {-0.0f, "0"},         {1, "1"},                {0.1f, "0.1"},       {-2.25f, "-2.25"},
                        {1e-7f, "0.0000001"}, {3e10f, "30000001024"}, {1.0f / 3.0f, "0.33333334"}};
  for (const Caso& c : casos) {
    const std::string t = FormatShortest(c.valor);
    EXPECT_EQ(t, c.texto) << c.valor;
    EXPECT_EQ(static_cast<float>(*ParseNumber(t)), c.valor) << t;
  }
  EXPECT_EQ(FormatShortest(7.5f, ','), "7,5");
  EXPECT_EQ(FormatShortest(std::numeric_limits<float>::infinity()), "0");
  // Every float of a wide sweep reads back to itself.
  for (float v = 1e-6f; v < 1e9f; v *= 1.37f) EXPECT_EQ(static_cast<float>(*ParseNumber(FormatShortest(v))), v);
}

// Every digit a float holds: the field's decimals when they read back as
// the very float, else the fewest further decimals that do.
TEST(FormatExacto, LosDecimalesDelCampoOLosQueHagaFalta) {
  struct Caso {
    float valor;
    int decimales;
    const char* texto;
  };
  const Caso casos[] = {
      {0.2f, 2, "0,20"},                  // the field's decimals read back: as ever
      {-0.5f, 8, "-0,50000000"},
      {2.0f, 8, "2,00000000"},
      {9.9283f, 2, "9,9283"},             // a store's UA: two decimals would read 9,93
      {0.0000342756f, 8, "0,0000342756"}, // a curve coefficient past 8 decimals
      {1945.35f, 1, "1945,35"},
      {123.45f, 0, "123,45"},
      {7.0f, 0, "7"},
      {0.0f, 2, "0,00"},
      {-0.0f, 1, "0,0"},
      {-0.001f, 2, "-0,001"},             // never rounded to a zero
      {1.0f / 3.0f, 2, "0,33333334"},
      {3e10f, 0, "30000001024"},          // a whole float keeps every digit, never an exponent
      {1e-7f, 2, "0,0000001"},
      {2.675f, 2, "2,675"},               // 2,67 (the binary value lies below the tie) is another float
  };
  for (const Caso& c : casos) {
    const std::string t = FormatExacto(c.valor, c.decimales);
    EXPECT_EQ(t, c.texto) << c.valor << " " << c.decimales;
    EXPECT_EQ(static_cast<float>(*ParseNumber(t)), c.valor) << t;
  }
  EXPECT_EQ(FormatExacto(9.9283f, 2, '.'), "9.9283");
  EXPECT_EQ(FormatExacto(std::numeric_limits<float>::quiet_NaN(), 2), NumeroATextoComa(std::nanf(""), 2));
  EXPECT_EQ(FormatExacto(std::numeric_limits<float>::infinity(), 2), NumeroATextoComa(INFINITY, 2));
  // A denormal, below what the fixed form's decimals hold, still reads back.
  const float diminuto = std::numeric_limits<float>::denorm_min();
  EXPECT_EQ(static_cast<float>(*ParseNumber(FormatExacto(diminuto, 2))), diminuto);
  // Every float of a wide sweep, at every field's decimals: the text reads
  // back to it, and is the field's text whenever that one does.
  const auto decimales = [](const std::string& t) {
    const std::size_t coma = t.find(',');
    return coma == std::string::npos ? std::size_t{0} : t.size() - coma - 1;
  };
  for (int d = 0; d <= 8; ++d)
    for (float v = -1e-6f; v > -1e9f; v *= 1.37f)
      for (const float x : {v, -v}) {
        const std::string t = FormatExacto(x, d);
        ASSERT_EQ(static_cast<float>(*ParseNumber(t)), x) << t;
        const std::string campo = NumeroATextoComa(x, d);
        if (static_cast<float>(*ParseNumber(campo)) == x) {
          ASSERT_EQ(t, campo);
        } else {
          ASSERT_GT(decimales(t), decimales(campo)) << t << " " << campo;
        }
      }
}

TEST(ComoSeMuestra, ElValorDelTextoQueSeMuestra) {
  struct Caso {
    long double valor;
    int decimales;
    float esperado;
  };
  const Caso casos[] = {
      {2.675f, 2, 2.67f},        // the binary value lies below the tie
      {0.125L, 2, 0.13f},        // an exact tie goes away from zero
      {-0.125L, 2, -0.13f},
      {1234.567L, 2, 1234.57f},  // every digit up to its decimals
      {123456.7L, 1, 123456.7f}, // past five integer digits, every digit and its decimal
      {99999.5L, 2, 99999.5f},   // 5 significant digits would need the exponent form
      {0.34L, 1, 0.3f},
      {7.0L, 0, 7.0f},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ComoSeMuestra(c.valor, c.decimales), c.esperado) << static_cast<double>(c.valor) << " " << c.decimales;
}

// A window's number: every integer digit and the decimals asked for, where
// FormatFixed would cut at five significant digits or need the exponent.
TEST(FormatVentana, NuncaEnFormaExponencial) {
  struct Caso {
    long double valor;
    int precision, decimales;
    const char* texto;
  };
  const Caso casos[] = {
      {1234.567L, 5, 2, "1234,57"},  // FormatFixed: "1234,60"
      {1234.56L, 5, 2, "1234,56"},
      {12345.67L, 5, 1, "12345,7"},  // FormatFixed: "12346,0"
      {0.000001L, 5, 6, "0,000001"},
      {-0.001L, 5, 2, "0,00"},
      {0.456L, 5, 2, "0,46"},
      {99999.4L, 5, 0, "99999"},
      {99999.5L, 5, 2, "99999,50"},  // FormatFixed: "1E5"
      {123456.7L, 5, 1, "123456,7"},  // FormatFixed: "1,2346E5"
      {900000.0L, 5, 0, "900000"},    // FormatFixed: "9E5"
      {500000.0L, 5, 2, "500000,00"},
      {1234567.0L, 6, 0, "1234567"},  // FormatFixed: "1,23457E6"
      {1.0e9L, 5, 0, "1000000000"},
      {-250000.25L, 5, 2, "-250000,25"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(FormatVentana(c.valor, c.precision, c.decimales), c.texto) << static_cast<double>(c.valor);
    EXPECT_EQ(FormatVentana(c.valor, c.precision, c.decimales, '.').find('E'), std::string::npos);
  }
  EXPECT_EQ(FormatVentana(std::numeric_limits<double>::infinity(), 5, 2), "INF");
}

TEST(ComoSeMuestra, LoQueNoSeLeeComoNumeroVale0) {
  EXPECT_EQ(ComoSeMuestra(std::numeric_limits<double>::quiet_NaN(), 2), 0.0f);
  EXPECT_EQ(ComoSeMuestra(std::numeric_limits<double>::infinity(), 2), 0.0f);
  EXPECT_EQ(ComoSeMuestra(-std::numeric_limits<double>::infinity(), 2), 0.0f);
  // A value that shows as zero is a plain zero.
  EXPECT_FALSE(std::signbit(ComoSeMuestra(-0.001L, 2)));
}

}  // namespace
}  // namespace rtl
