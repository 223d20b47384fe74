// The sizing pass of the circulation pumps and the texts of the pump table.

#include "app/ui/systems/bombas.h"

#include <gtest/gtest.h>

#include <functional>

namespace equipos {
namespace {

struct CasoDimensionado {
  const char* nombre;
  const char* servicio;
  std::function<void(Instalaciones&)> preparar;
  float calorDefecto, frioDefecto;
  std::function<void(const Instalaciones&)> comprobar;
};

class DimensionadoBombas : public ::testing::TestWithParam<CasoDimensionado> {};

TEST_P(DimensionadoBombas, Casos) {
  const CasoDimensionado& c = GetParam();
  Instalaciones i;
  c.preparar(i);
  DimensionarBombas(i, c.servicio, c.calorDefecto, c.frioDefecto);
  c.comprobar(i);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DimensionadoBombas,
    ::testing::Values(
        // The emitters' pump carries the boiler proposed for the building's
        // 24 kW, whatever the boiler is typed at.
        CasoDimensionado{"CalderaCalefaccion", "Calefaccion",
                         [](Instalaciones& i) {
                           i.Seleccion = "1 Caldera";
                           i.QcalorCaldera1 = 48;
                           i.CaudalSBZ = 1000;
                           i.CaudalGEN1 = 0;
                           i.DTGEN1 = 7;
                         },
                         24, 0,
                         [](const Instalaciones& i) {
                           EXPECT_NEAR(i.DTSBZ, 24.0 * 3600 / 4180, 1e-4);
                           EXPECT_NEAR(i.DTSBZ, 20.67, 0.005);
                           EXPECT_EQ(i.DTGEN1, 7.0f) << "no flow, no sizing";
                           EXPECT_EQ(i.CaudalGEN1, 0.0f);
                         }},
        // Below 16 kW the boiler proposed is 16 kW.
        CasoDimensionado{"CalderaCalefaccionPequena", "Calefaccion",
                         [](Instalaciones& i) {
                           i.Seleccion = "1 Caldera";
                           i.QcalorCaldera1 = 10;
                           i.CaudalSBZ = i.CaudalGEN1 = 1000;
                         },
                         10, 0,
                         [](const Instalaciones& i) {
                           EXPECT_NEAR(i.DTSBZ, 16.0 * 3600 / 4180, 1e-4);
                           EXPECT_NEAR(i.DTGEN1, 10.0 * 3600 / 4180, 1e-4);
                         }},
        CasoDimensionado{"EstacionalAguaCaudalPorDefecto", "Calefaccion",
                         [](Instalaciones& i) {
                           i.Seleccion = "Rend. estacional (agua)";
                           i.CaudalSBZ = 0;
                           i.CaudalGEN1 = 0;
                         },
                         10, 3,
                         [](const Instalaciones& i) {
                           EXPECT_EQ(i.DTSBZ, 5.0f);
                           EXPECT_NEAR(i.CaudalSBZ, 10.0 * 3600 / 20.9, 1e-3);
                           EXPECT_NEAR(i.CaudalSBZ, 1722.5, 0.05);
                           EXPECT_EQ(i.DTGEN1, 5.0f);
                           EXPECT_EQ(i.CaudalGEN1, i.CaudalSBZ);
                         }},
        CasoDimensionado{"CaudalDe001NoSeDimensiona", "Calefaccion",
                         [](Instalaciones& i) {
                           i.Seleccion = "1 Caldera";
                           i.QcalorCaldera1 = 24;
                           i.CaudalSBZ = 0.01f;
                           i.DTSBZ = 3;
                           i.CaudalGEN1 = 0.0101f;
                         },
                         0, 0,
                         [](const Instalaciones& i) {
                           EXPECT_EQ(i.DTSBZ, 3.0f);
                           EXPECT_EQ(i.CaudalSBZ, 0.01f);
                           EXPECT_NEAR(i.DTGEN1, 24.0 * 3600 / (4.18 * 0.0101f), 1.0);
                         }},
        CasoDimensionado{"EstacionalRefrigeracion", "Refrigeracion",
                         [](Instalaciones& i) {
                           i.Seleccion = "Rend. estacional (agua)";
                           i.CaudalSBZ = 1000;
                         },
                         99, 7, [](const Instalaciones& i) { EXPECT_NEAR(i.DTSBZ, 10.0 * 3600 / 4180, 1e-4); }},
        CasoDimensionado{"BombaCalorCalefRefriLaMayor", "Calefaccion+Refrigeracion",
                         [](Instalaciones& i) {
                           i.Seleccion = "1 BC aire-agua";
                           i.QFrioTot1 = 8;
                           i.QcalorBC1 = 9;
                           i.CaudalSBZ = 1000;
                           i.CaudalGEN1 = 500;
                         },
                         // The emitters' load: the larger of 9 kW of heat and 4,2 / 0,7 = 6 kW of cold.
                         9, 4.2f,
                         [](const Instalaciones& i) {
                           EXPECT_NEAR(i.DTSBZ, 9.0 * 3600 / 4180, 1e-4);
                           EXPECT_NEAR(i.DTGEN1, 9.0 * 3600 / 2090, 1e-4);
                         }},
        CasoDimensionado{"RetornoAcs", "ACS",
                         [](Instalaciones& i) {
                           i.Seleccion = "1 Termo electrico";
                           i.Retorno = "Con retorno";
                           i.Long_tuberias = 50;
                           i.Pot_perdida_m_tub = 0.2f;
                           i.TimpACS = 60;
                           i.CaudalRET = 300;
                         },
                         0, 0, [](const Instalaciones& i) { EXPECT_NEAR(i.DTRET, 0.4 * 3600 / (4.18 * 300), 1e-4); }},
        CasoDimensionado{"SinRetorno", "ACS",
                         [](Instalaciones& i) {
                           i.Retorno = "Sin retorno";
                           i.Long_tuberias = 50;
                           i.Pot_perdida_m_tub = 0.2f;
                           i.TimpACS = 60;
                           i.CaudalRET = 300;
                           i.DTRET = 9;
                         },
                         0, 0, [](const Instalaciones& i) { EXPECT_EQ(i.DTRET, 9.0f); }},
        CasoDimensionado{"CalderaMixta", "ACS+Calefaccion",
                         [](Instalaciones& i) {
                           i.Seleccion = "1 Caldera Mixta";
                           i.QcalorCaldera1 = 20;
                           i.QcalorBC1 = 99;
                           i.CaudalSBZ = i.CaudalGEN1 = i.CaudalINT = i.CaudalDEP = 1000;
                         },
                         12, 0,
                         [](const Instalaciones& i) {
                           for (float dt : {i.DTGEN1, i.DTINT, i.DTDEP}) EXPECT_NEAR(dt, 20.0 * 3600 / 4180, 1e-4);
                           EXPECT_NEAR(i.DTSBZ, 12.0 * 3600 / 4180, 1e-4) << "the emitters' pump on the heating load";
                         }},
        CasoDimensionado{"BombaMasCalderaAcs", "ACS",
                         [](Instalaciones& i) {
                           i.Seleccion = "1 BC aire-agua + 1 Caldera";
                           i.QcalorBC1 = 6;
                           i.QcalorCaldera2 = 24;
                           i.CaudalGEN1 = i.CaudalGEN2 = 1000;
                         },
                         0, 0,
                         [](const Instalaciones& i) {
                           EXPECT_NEAR(i.DTGEN1, 6.0 * 3600 / 4180, 1e-4);
                           EXPECT_NEAR(i.DTGEN2, 24.0 * 3600 / 4180, 1e-4);
                         }}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(DimensionadoBombasEstable, SegundaPasadaIgualYTodosLosServiciosNoCambia) {
  Instalaciones i;
  i.Seleccion = "Rend. estacional (agua)";
  DimensionarBombas(i, "Calefaccion", 10, 0);
  const Instalaciones primera = i;
  DimensionarBombas(i, "Calefaccion", 10, 0);
  EXPECT_EQ(i, primera);
  EXPECT_EQ(i.DTSBZ, 5.0f);

  Instalaciones t;
  t.Seleccion = "1 BC aire-agua";
  t.QcalorBC1 = 9;
  t.CaudalSBZ = t.CaudalGEN1 = 1000;
  t.Retorno = "Con retorno";
  t.CaudalRET = 300;
  t.Long_tuberias = 50;
  const Instalaciones antes = t;
  DimensionarBombas(t, "ACS+Calefaccion+Refrigeracion", 10, 10);
  EXPECT_EQ(t, antes);
}

TEST(TablaBombas, TextosDeFila) {
  const TextosBomba t = TextosFilaBomba(1722.488f, 3, 0.6f, 20.67f);
  EXPECT_EQ(t.caudal, "1722");
  EXPECT_EQ(t.altura, "3");
  EXPECT_EQ(t.rendimiento, "0,60");
  EXPECT_EQ(t.salto, "20,7");
  // A flow past the six digits shows whole, never in the exponent form.
  EXPECT_EQ(TextosFilaBomba(1234567, 100000, 1, 1).caudal, "1234567");
  EXPECT_EQ(TextosFilaBomba(1234567, 100000, 1, 1).altura, "100000");
  Instalaciones i;
  EXPECT_EQ(Bomba(i, "BINT").caudal, &i.CaudalINT);
  EXPECT_FALSE(Bomba(i, "60"));
}

}  // namespace
}  // namespace equipos
