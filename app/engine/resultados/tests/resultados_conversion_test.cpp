// Conversion of final energy by carrier and territory.

#include <gtest/gtest.h>

#include <string>

#include "app/engine/nucleo/tests/nucleo_prueba.h"

namespace {

class Conversion : public prueba::Motor {
 protected:
  void SetUp() override {
    // Row r: CO2 (r+1)/100, total r+1, renewable 100+r, non-renewable 200+r.
    BaseCalculo b = Calculo().Base();
    for (std::size_t r = 0; r < 13; ++r) {
      b.FactorCO2[r] = 0.01f * static_cast<float>(r + 1);
      b.FactorEPTotal[r] = static_cast<float>(r + 1);
      b.FactorEPR[r] = static_cast<float>(100 + r);
      b.FactorEPNoR[r] = static_cast<float>(200 + r);
    }
    Calculo().Base() = b;
  }
  void Provincia(const std::string& p) {
    Localizacion l = Activo().GetLocalizacion();
    l.Provincia = p;
    Activo().SetLocalizacion(l);
  }
};

TEST_F(Conversion, LaElectricidadTomaLaFilaDelTerritorioDeLaProvincia) {
  struct Caso {
    const char* provincia;
    int fila;
  };
  for (const Caso& caso : {Caso{"Las Palmas", 4}, Caso{"Santa Cruz de Tenerife", 4}, Caso{"Illes Balears", 3},
                           Caso{"Ceuta", 5}, Caso{"Melilla", 5}, Caso{"Valencia/València", 1},
                           Caso{"Baleares", 1}, Caso{"Tenerife", 1}, Caso{"", 1}}) {
    Provincia(caso.provincia);
    const calculo& c = Calculo();
    const float r = static_cast<float>(caso.fila);
    EXPECT_FLOAT_EQ(c.AplicarFactorEPTotal("Electricidad", 10.0f), 10.0f * (r + 1)) << caso.provincia;
    EXPECT_FLOAT_EQ(c.AplicarFactorEPR("Electricidad", 10.0f), 10.0f * (100 + r)) << caso.provincia;
    EXPECT_FLOAT_EQ(c.AplicarFactorEPNoR("Electricidad", 10.0f), 10.0f * (200 + r)) << caso.provincia;
    EXPECT_FLOAT_EQ(c.AplicarFactorCO2("Electricidad", 10.0f), 10.0f * 0.01f * (r + 1)) << caso.provincia;
  }
}

TEST_F(Conversion, UnTerritorioNombradoNoDependeDeLaProvincia) {
  Provincia("Madrid");
  EXPECT_FLOAT_EQ(Calculo().AplicarFactorEPTotal("ElectricidadCanarias", 2.0f), 2.0f * 5);
  Provincia("Las Palmas");
  EXPECT_FLOAT_EQ(Calculo().AplicarFactorEPTotal("ElectricidadPeninsular", 2.0f), 2.0f * 2);
}

TEST_F(Conversion, LosCombustiblesDeLaTablaUsanSuFila) {
  struct Caso {
    const char* combustible;
    int fila;
  };
  for (const Caso& caso : {Caso{"Gasoleo_C", 6}, Caso{"GLP", 7}, Caso{"GasNatural", 8}, Caso{"Carbon", 9},
                           Caso{"Biomasa_Otros", 10}, Caso{"Biomasa_Pellet", 11}, Caso{"Energiasolartermica", 12}})
    EXPECT_FLOAT_EQ(Calculo().AplicarFactorEPNoR(caso.combustible, 3.0f), 3.0f * (200 + caso.fila))
        << caso.combustible;
}

TEST_F(Conversion, FactoresFijosDeTresCombustibles) {
  const calculo& c = Calculo();
  for (const char* combustible : {"MedioAmbiente", "Energiasolarfotovoltaica"}) {
    EXPECT_EQ(c.AplicarFactorCO2(combustible, 100.0f), 0.0f);
    EXPECT_FLOAT_EQ(c.AplicarFactorEPTotal(combustible, 100.0f), 100.0f);
    EXPECT_FLOAT_EQ(c.AplicarFactorEPR(combustible, 100.0f), 100.0f);
    EXPECT_EQ(c.AplicarFactorEPNoR(combustible, 100.0f), 0.0f);
  }
  EXPECT_EQ(c.AplicarFactorCO2("Biocarburantes", 100.0f), 0.0f);
  EXPECT_FLOAT_EQ(c.AplicarFactorEPTotal("Biocarburantes", 100.0f), 124.0f);
  EXPECT_FLOAT_EQ(c.AplicarFactorEPR("Biocarburantes", 100.0f), 104.0f);
  EXPECT_FLOAT_EQ(c.AplicarFactorEPNoR("Biocarburantes", 100.0f), 24.0f);
}

TEST_F(Conversion, UnCombustibleDesconocidoDaCeroYNadaSeRecorta) {
  const calculo& c = Calculo();
  for (const char* combustible : {"electricidad", "Gasoleo", "", "ElectricidadNacional"}) {
    EXPECT_EQ(c.AplicarFactorCO2(combustible, 10.0f), 0.0f) << combustible;
    EXPECT_EQ(c.AplicarFactorEPTotal(combustible, 10.0f), 0.0f) << combustible;
    EXPECT_EQ(c.AplicarFactorEPR(combustible, 10.0f), 0.0f) << combustible;
    EXPECT_EQ(c.AplicarFactorEPNoR(combustible, 10.0f), 0.0f) << combustible;
  }
  EXPECT_EQ(c.AplicarFactorEPTotal("GLP", 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(c.AplicarFactorEPTotal("GLP", -5.0f), -5.0f * 8);
}

TEST_F(Conversion, LasFilasCeroYDosNoSeUsanNunca) {
  BaseCalculo b = Calculo().Base();
  for (std::size_t r : {std::size_t{0}, std::size_t{2}}) b.FactorEPTotal[r] = 999.0f;
  Calculo().Base() = b;
  for (const char* combustible :
       {"Electricidad", "ElectricidadPeninsular", "ElectricidadBaleares", "ElectricidadCanarias",
        "ElectricidadCeutayMelilla", "GasNatural", "Gasoleo_C", "GLP", "Carbon", "Biomasa_Pellet", "Biomasa_Otros",
        "Biocarburantes", "MedioAmbiente", "Energiasolartermica", "Energiasolarfotovoltaica"})
    EXPECT_NE(Calculo().AplicarFactorEPTotal(combustible, 1.0f), 999.0f) << combustible;
}

TEST_F(Conversion, ElPasoEligeElConvertidorPorElTipo) {
  const calculo& c = Calculo();
  EXPECT_FLOAT_EQ(c.AplicarFactorPaso("cualquiera", 0, 7.5f), 7.5f);
  EXPECT_FLOAT_EQ(c.AplicarFactorPaso("Gasoleo_C", 1, 2.0f), c.AplicarFactorEPTotal("Gasoleo_C", 2.0f));
  EXPECT_FLOAT_EQ(c.AplicarFactorPaso("Gasoleo_C", 2, 2.0f), c.AplicarFactorEPNoR("Gasoleo_C", 2.0f));
  EXPECT_FLOAT_EQ(c.AplicarFactorPaso("Gasoleo_C", 3, 2.0f), c.AplicarFactorEPR("Gasoleo_C", 2.0f));
  EXPECT_FLOAT_EQ(c.AplicarFactorPaso("Gasoleo_C", 4, 2.0f), c.AplicarFactorCO2("Gasoleo_C", 2.0f));
  EXPECT_FLOAT_EQ(c.AplicarFactorPaso("Electricidad", 1, 2.0f), c.AplicarFactorEPTotal("Electricidad", 2.0f));
  EXPECT_FLOAT_EQ(c.AplicarFactorPaso("MedioAmbiente", 3, 2.0f), 2.0f);
  // The dispatcher takes neither the territorial texts nor the biofuels.
  EXPECT_EQ(c.AplicarFactorPaso("ElectricidadCanarias", 1, 2.0f), 0.0f);
  EXPECT_EQ(c.AplicarFactorPaso("Biocarburantes", 1, 2.0f), 0.0f);
  EXPECT_EQ(c.AplicarFactorPaso("GLP", 5, 2.0f), 0.0f);
}

TEST_F(Conversion, FactoresDeLaTablaQueSeDistribuye) {
  ASSERT_TRUE(CopiarDeLaConstruccion("database/FactoresConversion.xml"))
      << "La construcción debe dejar database/FactoresConversion.xml en " << PV_BIN_DIR;
  Calculo().LeerFactoresConversion();
  Provincia("Madrid");
  EXPECT_FLOAT_EQ(Calculo().AplicarFactorCO2("Electricidad", 1.0f), 0.331f);
  EXPECT_FLOAT_EQ(Calculo().AplicarFactorEPR("Electricidad", 1.0f), 0.414f);
  EXPECT_FLOAT_EQ(Calculo().AplicarFactorEPNoR("Electricidad", 1.0f), 1.954f);
  EXPECT_FLOAT_EQ(Calculo().AplicarFactorEPTotal("Electricidad", 1.0f), 2.368f);
}

}  // namespace
