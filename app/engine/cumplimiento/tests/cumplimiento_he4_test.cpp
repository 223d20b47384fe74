// HE4 checks the one daily hot-water figure: the stored daily consumption
// when the building holds one, else the litres the run computes itself.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/model/recinto.h"

namespace {

class HE4Litros : public prueba::Motor {
 protected:
  void SetUp() override {
    proyecto_prueba::PrepararEdificio(Activo(), 6);
    host.mensajes.clear();
  }

  // A new shop of `area` m2 at 10 m2 a person with the criterion outside
  // the list (55 litres a person), its stored consumption `guardados`, and
  // a run's hot-water demand of 1 kWh/m2 a month with `renovable` kWh of
  // ambient heat a month.
  void Tienda(float area, float guardados, float renovable) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.PerfilUso = 6;
    d.ModoTrabajo = "Nuevo";
    d.TipoCertificado = "ProyectoNuevaConstruccion";
    d.CriterioACS = "Otro";
    d.Nm2_p = 10;
    d.DemandaDiariaAcs = guardados;
    Activo().SetDatosGenerales(d);
    Activo().GetRecinto(0)->Suelo_habitable_m2 = area;
    BaseCalculo& b = Calculo().Base();
    for (std::size_t m = 1; m <= 12; ++m) {
      b.DemandaACS[m] = 1.0f;
      b.MedioAmbienteACS[m] = renovable;
    }
  }
};

TEST_F(HE4Litros, SinConsumoGuardadoCompruebaLosLitrosDelCalculo) {
  // 420 m2 / 10 m2 a person × 55 litres = 2310 litres a day, nothing stored,
  // no renewable share: HE4 applies and fails.
  Tienda(420, 0, 0);
  EXPECT_FLOAT_EQ(Calculo().DemandaACSDiaria(), 2310.0f);
  EXPECT_FLOAT_EQ(Calculo().LitrosACSDiaUsados(), 2310.0f);
  const cumplimiento::ComprobacionHE4 he4 = cumplimiento::ComprobarHE4(Activo());
  EXPECT_FLOAT_EQ(he4.litrosDia, 2310.0f);
  EXPECT_TRUE(he4.aplica);
  EXPECT_FLOAT_EQ(he4.demandaAnual, 420.0f * 12.0f);
  EXPECT_FLOAT_EQ(he4.porcentaje, 0.0f);
  EXPECT_FLOAT_EQ(he4.minimo, 60.0f);
  EXPECT_EQ(he4.veredicto, "No cumple");
  // Given 2310 litres stored, the same rule says the same.
  Tienda(420, 2310, 0);
  EXPECT_EQ(cumplimiento::ComprobarHE4(Activo()).veredicto, "No cumple");
}

TEST_F(HE4Litros, ElConsumoGuardadoEsLaCifraQueSeComprueba) {
  struct Caso {
    const char* nombre;
    float area, guardados, renovable;
    float litros;
    const char* veredicto;
  };
  // Demand 1 kWh/m2 a month: the share is renovable × 12 / (area × 12).
  for (const Caso& c : {Caso{"calculados 2310, mitad renovable", 420, 0, 210, 2310, "No cumple"},
                        Caso{"calculados 2310, 60 % renovable", 420, 0, 252, 2310, "Cumple"},
                        Caso{"calculados 99: no aplica", 18, 0, 0, 99, "No aplicable"},
                        Caso{"guardados 150 sobre 99 calculados", 18, 150, 0, 150, "No cumple"},
                        Caso{"guardados 80 sobre 2310 calculados", 420, 80, 0, 80, "No aplicable"},
                        Caso{"justo 100 litros", 420, 100, 0, 100, "No cumple"}}) {
    SCOPED_TRACE(c.nombre);
    Tienda(c.area, c.guardados, c.renovable);
    const cumplimiento::ComprobacionHE4 he4 = cumplimiento::ComprobarHE4(Activo());
    EXPECT_FLOAT_EQ(he4.litrosDia, c.litros);
    EXPECT_EQ(he4.veredicto, c.veredicto);
    EXPECT_EQ(he4.aplica, std::string(c.veredicto) != "No aplicable");
  }
}

TEST_F(HE4Litros, AplicaDesdeCienLitrosDondeLaSeccionAplica) {
  EXPECT_TRUE(cumplimiento::AplicaHE4(100, "SI"));
  EXPECT_TRUE(cumplimiento::AplicaHE4(2310, ""));
  EXPECT_FALSE(cumplimiento::AplicaHE4(99.9f, "SI"));
  EXPECT_FALSE(cumplimiento::AplicaHE4(2310, "NO"));
  EXPECT_FALSE(cumplimiento::AplicaHE4(std::numeric_limits<float>::quiet_NaN(), "SI"));
}

}  // namespace
