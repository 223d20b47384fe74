// One daily hot-water figure: the road's shop (420 m2 at 10 m2 a person, a
// criterion outside the list: 55 litres a person, 42 × 55 = 2310 litres a
// day) certified with no final figure and with 50, 2310 and 6000 litres a day
// set. The run simulates the figure, and HE4 states it, decides whether it
// applies and takes its minimum share from it.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"
#include "app/model/recinto.h"

namespace {

class LitrosUnicos : public prueba::ProyectosDelRecorrido {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({"databaseCTE/ZonaB3.met"}));
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido("local_comercial.xml"));
  }

  Edificio& Tienda() { return *Gestor().GetEdificio("Viejo"); }
};

TEST_F(LitrosUnicos, LaCorridaYHE4UsanLaMismaCifra) {
  ASSERT_EQ(Tienda().GetDatosGenerales().DemandaDiariaAcs, 0.0f) << "the file keeps no final figure";
  const float area = Tienda().GetRecinto(0)->Suelo_habitable_m2;
  ASSERT_EQ(area, 420.0f);
  // 420 m2 / 10 m2 a person = 42 people, × 55 litres.
  const float calculados = 420.0f / 10.0f * 55.0f;
  ASSERT_FLOAT_EQ(calculados, 2310.0f);
  ASSERT_FLOAT_EQ(Tienda().GetCalculo()->DemandaACSDiaria(), calculados);

  struct Caso {
    const char* nombre;
    float final;   // DemandaDiariaAcs set on the "Global" page (0: none)
    float litros;  // the one figure
    bool aplica;   // HE4 from 100 litres a day (a new building)
    float minimo;  // 70 % from 5000 litres a day, else 60 %
    const char* veredicto;  // no renewable hot water
  };
  const Caso casos[] = {
      {"sin cifra final", 0, calculados, true, 60, "No cumple"},
      {"50 litros", 50, 50, false, 60, "No aplicable"},
      {"2310 litros", 2310, 2310, true, 60, "No cumple"},
      {"6000 litros", 6000, 6000, true, 70, "No cumple"},
  };
  static constexpr std::array<int, 12> kDias = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosGenerales d = Tienda().GetDatosGenerales();
    d.DemandaDiariaAcs = c.final;
    Tienda().SetDatosGenerales(d);
    ASSERT_FALSE(Tienda().TieneResultados());
    EXPECT_FLOAT_EQ(resultados::LitrosACSDiaUsados(Tienda()), c.litros);
    Certificacion certificacion;
    ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << (host.mensajes.empty() ? "" : host.Textos().front());
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    const calculo& k = *Tienda().GetCalculo();
    const BaseCalculo& b = k.Base();
    EXPECT_FLOAT_EQ(k.LitrosACSDia, c.litros);
    EXPECT_FLOAT_EQ(k.DemandaACSDiaria(), calculados) << "the computed demand stays what the building gives";

    // Each day heats the figure from the month's mains water to 60 ºC:
    // litres × 4,184 kJ/(l K) × (60 − mains) / 3600 kWh.
    const CondicionesLocalidad red = Tienda().GetCondicionesLocalidad();
    double anual = 0;
    for (std::size_t m = 0; m < 12; ++m) {
      const double mes = kDias[m] * static_cast<double>(c.litros) * 4.184 * (60.0 - red.TempAguaRed[m]) / 3600.0;
      EXPECT_NEAR(area * b.DemandaACS[m + 1], mes, 1e-4 * mes) << "mes " << m + 1;
      anual += mes;
    }
    EXPECT_NEAR(area * b.DemandaACSAnual, anual, 1e-4 * anual);
    EXPECT_NEAR(k.EnergiaACSAnual(), anual, 1e-4 * anual);

    const cumplimiento::ComprobacionHE4 he4 = cumplimiento::ComprobarHE4(Tienda());
    EXPECT_FLOAT_EQ(he4.litrosDia, c.litros);
    EXPECT_EQ(he4.aplica, c.aplica);
    EXPECT_FLOAT_EQ(he4.minimo, c.minimo);
    EXPECT_FLOAT_EQ(k.AporteRenovableMinimoACS(), c.minimo);
    EXPECT_NEAR(he4.demandaAnual, anual, 1e-4 * anual);
    EXPECT_EQ(he4.veredicto, c.veredicto);
    // The final figure is kept as it was set.
    EXPECT_EQ(Tienda().GetDatosGenerales().DemandaDiariaAcs, c.final);
  }
}

}  // namespace
