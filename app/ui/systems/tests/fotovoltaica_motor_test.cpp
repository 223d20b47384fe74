// The photovoltaic tab's computation over the engine's hourly model.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/ui/systems/fotovoltaica.h"
#include "platform/rtl/numeros.h"

namespace {

using equipos::CalcularProduccionFV;
using equipos::EntradasFV;
using equipos::ProduccionFVGuardada;
using equipos::ResultadoFV;

class ProduccionFVMotor : public prueba::Motor {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(prueba::MetD3Oficial()))
      GTEST_SKIP() << "Falta el año oficial D3 (" << prueba::MetD3Oficial() << ")";
    std::filesystem::copy_file(prueba::MetD3Oficial(), Carpeta() / "databaseCTE" / "ZonaD3.met");
    Situar(Activo(), "D3");
    ASSERT_TRUE(Calculo().LeerFicheroMet());
  }
  static EntradasFV DosOrientaciones() {
    EntradasFV x;
    x.potPico[0] = 3;
    x.azimut[0] = 12.6f;
    x.inclinacion[0] = 30;
    x.potPico[1] = 1.5f;
    x.azimut[1] = -90;
    x.inclinacion[1] = 45;
    x.suciedad = 4;
    x.conversor = 3;
    return x;
  }
};

TEST_F(ProduccionFVMotor, LasSumasSonLasDelModeloHorario) {
  const ResultadoFV r = CalcularProduccionFV(Activo(), DosOrientaciones());
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.PotPico_FV, 3.0f);
  // Stored as the project file keeps them: whole degrees, areas with 2 decimals.
  EXPECT_EQ(d.Az_FV, 13.0f);
  EXPECT_EQ(d.Incli_FV2, 45.0f);
  EXPECT_EQ(d.Super_FV, 17.65f);
  EXPECT_EQ(d.Super_FV2, 8.82f);
  EXPECT_EQ(d.PTcelula_FV, r.perdidaTemperatura);
  EXPECT_GT(r.perdidaTemperatura, 0.0f);

  // An independent sum of the hourly model, month ends written out.
  const int fin[] = {744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};
  float meses[12] = {};
  float anual = 0;
  int m = 0;
  for (int h = 1; h <= 8760; ++h) {
    if (h > fin[m]) ++m;
    const float e = Calculo().ProduccionFVHora(h);
    meses[m] += e;
    anual += e;
  }
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(r.produccion.meses[i], meses[i]) << i + 1;
    EXPECT_GT(meses[i], 0.0f) << i + 1;
  }
  EXPECT_EQ(r.produccion.anual, anual);
  EXPECT_GT(r.produccion.meses[6], r.produccion.meses[0]);  // July gives more than January
  // About 1300 kWh per kWp in Madrid's climate; 4.5 kWp.
  EXPECT_GT(anual, 3000.0f);
  EXPECT_LT(anual, 9000.0f);
}

TEST_F(ProduccionFVMotor, UnaViviendaDeUnBloqueTieneSuParte) {
  const float bloque = CalcularProduccionFV(Activo(), DosOrientaciones()).produccion.anual;
  DatosGenerales d = Activo().GetDatosGenerales();
  d.PerfilUso = 2;
  d.NVBloqueF = 8;
  Activo().SetDatosGenerales(d);
  const float vivienda = CalcularProduccionFV(Activo(), DosOrientaciones()).produccion.anual;
  EXPECT_NEAR(vivienda, bloque / 8, bloque * 1e-5f);
}

TEST_F(ProduccionFVMotor, SinPotenciaNoHayProduccionNiPerdida) {
  const ResultadoFV r = CalcularProduccionFV(Activo(), EntradasFV{});
  EXPECT_EQ(r.produccion.anual, 0.0f);
  for (float v : r.produccion.meses) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(rtl::FormatFixed(r.perdidaTemperatura, 5, 1), "0,0");
  EXPECT_EQ(Activo().GetDatosGenerales().Super_FV, 0.0f);
}

TEST_F(ProduccionFVMotor, MostrarLoGuardadoNoCambiaLasEntradas) {
  DatosGenerales d = Activo().GetDatosGenerales();
  d.PotPico_FV = 3;
  d.Az_FV = 12.6f;
  d.Incli_FV = 30;
  d.Super_FV = 20;  // an area read from a file, not the derived one
  Activo().SetDatosGenerales(d);
  const ResultadoFV r = ProduccionFVGuardada(Activo());
  EXPECT_GT(r.produccion.anual, 0.0f);
  const DatosGenerales despues = Activo().GetDatosGenerales();
  EXPECT_EQ(despues.Az_FV, 12.6f);
  EXPECT_EQ(despues.Super_FV, 20.0f);
  EXPECT_EQ(despues.PTcelula_FV, r.perdidaTemperatura);
}

// Without an engine a building has no calculation object.
TEST(ProduccionFV, SinObjetoDeCalculoTodoEsCero) {
  Edificio e;
  ASSERT_EQ(e.GetCalculo(), nullptr);
  EntradasFV x;
  x.potPico[0] = 3;
  const ResultadoFV r = CalcularProduccionFV(e, x);
  EXPECT_EQ(r.produccion.anual, 0.0f);
  EXPECT_EQ(r.perdidaTemperatura, 0.0f);
  EXPECT_EQ(e.GetDatosGenerales().PotPico_FV, 3.0f);  // the inputs are still stored
  EXPECT_EQ(e.GetDatosGenerales().Super_FV, 17.65f);
}

}  // namespace
