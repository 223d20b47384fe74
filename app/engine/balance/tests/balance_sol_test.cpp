// Sun exposure of window groups and exterior walls, and the sun altitude in
// the direction of a remote obstacle.

#include <cmath>

#include "app/engine/termico/tests/termico_prueba.h"

namespace prueba {
namespace {

using Paso = calculo::PasoSolar;

TEST_F(Termico, AlturasSolaresALatitudCuarenta) {
  struct Caso {
    int mes;
    float lateral, oblicua, sur;  // "O"/"E", "SO"/"SE", "S"; lateral < 0: no passage
  };
  for (const Caso& k : {Caso{6, 38.25f, 68.38f, 73.45f}, Caso{4, 18.04f, 53.82f, 61.48f},
                        Caso{3, 0.0f, 40.12f, 50.00f}, Caso{12, -1.0f, 11.86f, 26.55f}}) {
    float a = -99.0f;
    ASSERT_EQ(C().AlturaSolarEnDireccion(k.mes, "S", a), Paso::Altura);
    EXPECT_NEAR(a, k.sur, 0.01f) << k.mes;
    for (const char* d : {"SO", "SE"}) {
      ASSERT_EQ(C().AlturaSolarEnDireccion(k.mes, d, a), Paso::Altura);
      EXPECT_NEAR(a, k.oblicua, 0.01f) << k.mes << d;
    }
    for (const char* d : {"O", "E"}) {
      if (k.lateral < 0.0f) {
        EXPECT_EQ(C().AlturaSolarEnDireccion(k.mes, d, a), Paso::SinPaso) << k.mes << d;
      } else {
        ASSERT_EQ(C().AlturaSolarEnDireccion(k.mes, d, a), Paso::Altura) << k.mes << d;
        EXPECT_NEAR(a, k.lateral, 0.01f) << k.mes << d;
      }
    }
  }
  // October to February: no passage due west or east.
  float a = 0.0f;
  for (int mes : {1, 2, 10, 11}) EXPECT_EQ(C().AlturaSolarEnDireccion(mes, "O", a), Paso::SinPaso) << mes;
}

TEST_F(Termico, SinAlturaDefinidaEnElEcuador) {
  Localizacion l = E().GetLocalizacion();
  l.latitud = 0.0f;
  E().SetLocalizacion(l);
  C().InvalidarCacheSeries();
  // Where no altitude exists the obstacle throws no shadow, never a NaN.
  for (const char* d : {"O", "SO", "S", "SE", "E"}) {
    float a = 0.0f;
    if (C().AlturaSolarEnDireccion(6, d, a) == Paso::Altura) { EXPECT_TRUE(std::isfinite(a)) << d; }
    const float f = C().FraccionSombraFachada("S", d, 6);
    EXPECT_TRUE(std::isfinite(f)) << d;
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
}

TEST_F(Termico, VentanasEnSombraDelEjemploDeDiciembre) {
  Huecos& g = Grupo(1.0f, 1.0f, 3, 6);
  ColumnaHuecos& sur = g.Columna(3);
  sur.Separacion_ventanas_vertical = 3.0f;
  sur.AlturaObstaculo = {0.0f, 20.0f, 0.0f};
  sur.DistanciaObstaculo = {0.0f, 12.0f, 0.0f};
  EXPECT_EQ(C().VentanasEnSombraObstaculo("S", "S", 12, 1), 5);
  EXPECT_EQ(C().VentanasEnSombraObstaculo("S", "SO", 12, 1), 0);
  EXPECT_EQ(C().VentanasEnSombraObstaculo("S", "SE", 12, 1), 0);
  C().CrearSeriesHuecos(&registro);
  C().SoleamientoHuecosHora(12, &registro);
  const Valores* v = BuscarSerie(registro, "0-S-G-1");
  ASSERT_NE(v, nullptr);
  EXPECT_NEAR(v->CoeficienteSombra, (5.0f / 18.0f) * v->CoeficienteSol, 1e-4);
  // South: the same in summer and for tertiary profiles.
  Perfil(5);
  C().SoleamientoHuecosHora(12, &registro);
  EXPECT_NEAR(v->CoeficienteSombra, (5.0f / 18.0f) * v->CoeficienteSol, 1e-4);
  // A very high obstacle never shades more windows than the column has;
  // with no spacing, any positive shadow covers them all.
  sur.AlturaObstaculo[1] = 500.0f;
  EXPECT_EQ(C().VentanasEnSombraObstaculo("S", "S", 12, 1), 6);
  sur.AlturaObstaculo[1] = 7.0f;
  sur.Separacion_ventanas_vertical = 0.0f;
  EXPECT_EQ(C().VentanasEnSombraObstaculo("S", "S", 12, 1), 6);
}

TEST_F(Termico, LucernariosYColumnasVaciasNoSeTocan) {
  Huecos& l = Grupo(1.0f, 1.0f, 3, 2, 2);
  l.Columna(3).AlturaObstaculo = {0.0f, 20.0f, 0.0f};
  l.Columna(3).DistanciaObstaculo = {0.0f, 12.0f, 0.0f};
  C().CrearSeriesHuecos(&registro);
  Valores* v = BuscarSerie(registro, "0-LS-G-1");
  ASSERT_NE(v, nullptr);
  v->CoeficienteSombra = 0.123f;
  C().SoleamientoHuecosHora(12, &registro);
  EXPECT_EQ(v->CoeficienteSombra, 0.123f);
}

TEST_F(Termico, FraccionSoleadaDiariaConAlero) {
  Huecos& g = Grupo(1.0f, 1.5f, 3, 1);
  EXPECT_EQ(C().FraccionSoleadaDiariaHueco("S", 6, 1), 1.0f);  // no overhang or setback
  g.Longitud_alero_m = 0.3f;
  g.Distancia_alero_m = 0.3f;
  const float junio = C().FraccionSoleadaDiariaHueco("S", 6, 1);
  const float diciembre = C().FraccionSoleadaDiariaHueco("S", 12, 1);
  EXPECT_GT(junio, 0.0f);
  EXPECT_LT(junio, 1.0f);
  EXPECT_GT(diciembre, junio);  // a low winter sun passes under the overhang
}

TEST_F(Termico, SombraDeMurosDelEjemploDeDiciembre) {
  ObstaculosRemotos o;
  o.Sur_Altura = 20.0f;
  o.Sur_Distancia = 12.0f;
  E().SetObstaculosRemotos(o);
  C().InvalidarCacheSeries();
  C().GeometriaGlobal = 15.0f;
  EXPECT_NEAR(C().FraccionSombraFachada("S", "S", 12), 14.0f / 15.0f, 1e-3);
  EXPECT_EQ(C().FraccionSombraFachada("O", "S", 12), C().FraccionSombraFachada("E", "S", 12));
  EXPECT_EQ(C().FraccionSombraFachada("S", "SO", 12), 0.0f);
  EXPECT_EQ(C().FraccionSombraFachada("S", "O", 12), -1.0f);
  C().GeometriaGlobal = 5.0f;
  EXPECT_EQ(C().FraccionSombraFachada("S", "S", 12), 1.0f);  // never more than the building height

  C().GeometriaGlobal = 15.0f;
  C().FraccionAlturaNeta = 1.0f;
  Zona().Muro_ext_sur_m2[1] = 100.0f;
  Zona().Muro_ext_Var_sur_m2[1] = 20.0f;
  C().CrearSeriesOpacos(&registro);
  C().SoleamientoMurosHora(12, &registro);
  const Valores* v = BuscarSerie(registro, "0-Muro2S");
  ASSERT_NE(v, nullptr);
  EXPECT_NEAR(v->CoeficienteSombra, 20.0f + (14.0f / 45.0f) * 80.0f, 0.05f);  // 44.9 m2
}

TEST_F(Termico, SombraDeMuroNuncaMayorQueSuSuperficie) {
  // The series' area carries the net height fraction; the shaded area
  // carries it too, so the sunlit part is never negative.
  ObstaculosRemotos o;
  o.Sur_Altura = 100.0f;
  o.Sur_Distancia = 1.0f;
  o.SurOeste_Altura = 100.0f;
  o.SurOeste_Distancia = 1.0f;
  o.SurEste_Altura = 100.0f;
  o.SurEste_Distancia = 1.0f;
  E().SetObstaculosRemotos(o);
  C().InvalidarCacheSeries();
  C().GeometriaGlobal = 10.0f;
  C().FraccionAlturaNeta = 0.5f;
  Zona().Muro_ext_sur_m2[0] = 100.0f;
  Zona().Muro_ext_Var_sur_m2[0] = 20.0f;
  C().CrearSeriesOpacos(&registro);
  C().SoleamientoMurosHora(12, &registro);
  const Valores* v = BuscarSerie(registro, "0-Muro1S");
  ASSERT_NE(v, nullptr);
  EXPECT_FLOAT_EQ(v->CoeficienteSol, 50.0f);
  EXPECT_LE(v->CoeficienteSombra, v->CoeficienteSol);
  EXPECT_NEAR(v->CoeficienteSombra, 50.0f, 1e-4);
}

TEST_F(Termico, SuperficieSombraMuroPorEstacionYPerfil) {
  struct Caso {
    const char* estacion;
    int perfil;
    float esperado;
  };
  for (const Caso& k : {Caso{"Verano", 0, 0.5f * 100.0f}, Caso{"Invierno", 0, 20.0f + 0.5f * 80.0f},
                        Caso{"Invierno", 3, (50.0f + 20.0f + 40.0f) / 2.0f}, Caso{"Verano", 3, 55.0f},
                        Caso{"Verano", 4, 50.0f}, Caso{"Invierno", 0, 20.0f}})
    EXPECT_FLOAT_EQ(C().SuperficieSombraMuro(k.estacion, k.esperado == 20.0f ? 0.0f : 0.5f, 100.0f, 20.0f, k.perfil),
                    k.esperado)
        << k.estacion << k.perfil;
}

TEST_F(Termico, TodoInviernoOTodoVerano) {
  Huecos& g = Grupo(1.0f, 1.0f, 1, 4);
  g.Columna(1).AlturaObstaculo = {30.0f, 30.0f, 0.0f};  // east side ("SO") and front ("O")
  g.Columna(1).DistanciaObstaculo = {1.0f, 1.0f, 0.0f};
  C().CrearSeriesHuecos(&registro);
  Valores* v = BuscarSerie(registro, "0-O-G-1");
  ASSERT_NE(v, nullptr);
  Localizacion l = E().GetLocalizacion();
  l.mesmin = 13;
  l.mesmax = 0;  // every month winter: only the south-west obstacle counts
  E().SetLocalizacion(l);
  C().InvalidarCacheSeries();
  C().SoleamientoHuecosHora(6, &registro);
  EXPECT_NEAR(v->CoeficienteSombra, v->CoeficienteSol, 1e-5);
  l.mesmin = 0;
  l.mesmax = 13;  // every month summer: both count, the west one only where the sun passes
  E().SetLocalizacion(l);
  C().InvalidarCacheSeries();
  C().SoleamientoHuecosHora(6, &registro);
  EXPECT_NEAR(v->CoeficienteSombra, v->CoeficienteSol, 1e-5);
  C().SoleamientoHuecosHora(1, &registro);  // January: "O" has no passage, shades nothing
  EXPECT_NEAR(v->CoeficienteSombra, 0.5f * v->CoeficienteSol, 1e-5);
}

}  // namespace
}  // namespace prueba
