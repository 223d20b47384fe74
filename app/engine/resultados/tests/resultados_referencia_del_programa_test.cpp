// The reference building is the program's: its lighting is the building's
// load scaled to the limit efficiency (load × VEEI limit ÷ VEEI), which for
// an efficient building passes the most a user may type. Such a building
// is certified all the same, and no message names the reference.

#include <gtest/gtest.h>

#include <string>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"
#include "app/model/inicio.h"

namespace {

class ReferenciaDelPrograma : public prueba::ProyectosDelRecorrido {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({"databaseCTE/ZonaB3.met"}));
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido("local_comercial.xml"));
  }

  Edificio& Tienda() { return *Gestor().GetEdificio("Viejo"); }
};

TEST_F(ReferenciaDelPrograma, LaIluminacionEficienteSeCertifica) {
  struct Caso {
    const char* nombre;
    const char* perfil;  // a use profile applied first ("" keeps the shop's)
    float carga;         // "Iluminación (W/m2)" of the use (0: as it is)
    float limite;        // VEEI limit (0: as it is)
    float lux;           // 0: as it is
    float instalada;     // installed lighting, W/m²
    float referencia;    // the reference's lighting, worked out by hand
  };
  const Caso casos[] = {
      // The shop: 12 W/m², VEEI limit 4, 500 lux.
      // 5 W/m²: VEEI 100 × 5 / 500 = 1, 12 × 4 / 1 = 48.
      {"tienda 5 W/m2", "", 0, 0, 0, 5, 48},
      // 4 W/m²: VEEI 0,8, 12 × 4 / 0,8 = 60.
      {"tienda 4 W/m2", "", 0, 0, 0, 4, 60},
      // 3 W/m²: VEEI 0,6, 12 × 4 / 0,6 = 80.
      {"tienda 3 W/m2", "", 0, 0, 0, 3, 80},
      // 1 000 lux, 5 W/m²: VEEI 0,5, 12 × 4 / 0,5 = 96.
      {"tienda 1000 lux", "", 0, 0, 1000, 5, 96},
      // A school: 8 W/m², limit 3,5, 500 lux, 3 W/m²: VEEI 0,6, 8 × 3,5 / 0,6 = 46,67.
      {"colegio", "", 8, 3.5f, 500, 3, 8.0f * 3.5f / 0.6f},
      // The program's high-load 12-hour profile: 7,5 W/m², limit 10, lux
      // 100 × 7,5 / 3 = 250; 4 W/m²: VEEI 1,6, 7,5 × 10 / 1,6 = 46,875.
      {"terciario de carga alta", "12hA", 0, 0, 0, 4, 46.875f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido("local_comercial.xml"));
    if (*c.perfil != '\0') principal::AplicarPerfilUso(Tienda(), c.perfil);
    DatosGenerales d = Tienda().GetDatosGenerales();
    if (c.carga > 0) d.Iluminacion = c.carga;
    if (c.limite > 0) d.VEIIMax = c.limite;
    if (c.lux > 0) d.Lux = c.lux;
    d.EPotIluMax = c.instalada;
    d.VEII = 100 * d.EPotIluMax / d.Lux;
    // The load is what the lighting page makes of the power installed: shop
    // windows make up the rest over the 420 m² ((12 - 5) × 420 = 2940 W for
    // the first). They leave the VEEI, and so the reference, as they are.
    d.Qescaparates = (d.Iluminacion - d.EPotIluMax) * Tienda().GetRecinto(0)->Suelo_habitable_m2;
    Tienda().SetDatosGenerales(d);
    Tienda().InvalidarResultados();
    host.Limpiar();
    Certificacion certificacion;
    EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    EXPECT_TRUE(Tienda().TieneResultados());
    for (const std::string& m : host.Textos()) EXPECT_EQ(m.find("Referencia"), std::string::npos) << m;
    const Edificio* referencia = Gestor().GetEdificio("Referencia");
    ASSERT_NE(referencia, nullptr);
    EXPECT_NEAR(referencia->GetDatosGenerales().Iluminacion, c.referencia, 1e-3f * c.referencia);
  }
}

}  // namespace
