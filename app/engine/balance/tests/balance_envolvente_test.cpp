// Opaque elements and window solar gains of a zone in one hour.

#include <cmath>

#include "app/engine/termico/tests/termico_prueba.h"
#include "app/entry/funbas.h"

namespace prueba {
namespace {

class Envolvente : public Termico {
 protected:
  Envolvente() { C().FraccionAlturaNeta = 1.0f; }
  void Series() {
    registro.clear();
    C().CrearSeriesOpacos(&registro);
    C().CrearSeriesHuecos(&registro);
    C().InvalidarCacheSeries();
  }
  Valores& S(const char* nombre) { return *BuscarSerie(registro, nombre); }
};

TEST_F(Envolvente, MurosYCubiertasSoleadosYEnSombra) {
  const int h = 100;
  const std::size_t i = h;
  Zona().Muro_ext_norte_m2[0] = 10.0f;
  Zona().Muro_ext_sur_m2[0] = 10.0f;
  Zona().Cubierta_horiz_sol_m2[0] = 20.0f;
  Zona().Cubierta_incl_norte_m2[1] = 20.0f;
  C().UCTE_MuroExt1 = 0.5f;
  C().UCTE_CubiertaHz1 = 0.4f;
  C().UCTE_CubiertaIncl2 = 0.4f;
  C().MLIGERON[i] = -10.0f;
  C().MLIGEROS[i] = 4.0f;
  C().CLIGEROH[i] = 8.0f;
  C().SUELOEXT[i] = -12.0f;
  Series();
  S("0-Muro1N").CoeficienteSombra = 7.0f;  // plays no part facing north
  S("0-Muro1S").CoeficienteSombra = 4.0f;
  C().OpacosZonaHora(h, 0, &registro);
  EXPECT_FLOAT_EQ(S("0-Muro1N").ValorHora[i], 10.0f * -10.0f * 0.5f);
  EXPECT_FLOAT_EQ(S("0-Muro1S").ValorHora[i], 0.5f * 6.0f * 4.0f + 0.5f * 4.0f * -10.0f);
  // An inclined roof facing north follows the horizontal response.
  EXPECT_FLOAT_EQ(S("0-CubHzExt").ValorHora[i], S("0-CubIncli30N2").ValorHora[i]);
  EXPECT_FLOAT_EQ(S("0-CubHzExt").ValorHora[i], 0.4f * 20.0f * 8.0f);
  // A roof wholly in shade follows the outdoor air alone.
  S("0-CubHzExt").CoeficienteSombra = 20.0f;
  C().OpacosZonaHora(h, 0, &registro);
  EXPECT_FLOAT_EQ(S("0-CubHzExt").ValorHora[i], 0.4f * 20.0f * -12.0f);
  // A shaded area above the area counts as the whole area: the sunlit part is never negative.
  S("0-Muro1S").CoeficienteSombra = 25.0f;
  C().OpacosZonaHora(h, 0, &registro);
  EXPECT_FLOAT_EQ(S("0-Muro1S").ValorHora[i], 0.5f * 10.0f * -10.0f);
}

TEST_F(Envolvente, LocalesNoHabitablesYSuelos) {
  const int h = 2;
  const std::size_t i = h;
  Recinto& r = Zona();
  r.Suelo_otro_local_m2[0] = 10.0f;
  r.Suelo_otro_local_ext_m2[0] = 10.0f;
  r.Suelo_vacio_sanitario_m2[0] = 10.0f;
  r.Suelo_ext_m2[0] = 10.0f;
  r.Muro_otro_local_m2[0] = 10.0f;  // transmittances 0: writes nothing
  C().U_SueloVent1 = 1.0f;
  C().U_MuroExt8 = 1.0f;
  C().U_SueloOtro1 = 0.5f;
  C().UCTE_SueloExt1 = 0.5f;
  C().SUELOEXT[i] = -20.0f;
  r.TempSecaLocal[1] = 22.5f;
  Series();
  S("0-MuroLocalNoHabL_N").ValorHora[i] = 123.0f;
  C().OpacosZonaHora(h, 0, &registro);
  const float b = FunBas->FactorReduccionNoHabitable(10.0f, 10.0f, 0);
  EXPECT_FLOAT_EQ(S("0-SueloLocalNoHabL_N").ValorHora[i], 10.0f * (b * -20.0f) * 1.0f);
  EXPECT_FLOAT_EQ(S("0-SueloVacioSanitario").ValorHora[i], 10.0f * (0.35f * -20.0f) * 0.5f);
  EXPECT_FLOAT_EQ(S("0-SueloExt").ValorHora[i], 10.0f * (1.0f * -20.0f) * 0.5f);  // factor 1 at 22.5 ºC
  EXPECT_EQ(S("0-MuroLocalNoHabL_N").ValorHora[i], 123.0f);
}

TEST_F(Envolvente, FactorDeTemperaturaDelSuelo) {
  EXPECT_EQ(C().FactorTemperaturaSueloExt(1, 0), 0.5f);
  struct Caso {
    float T, f;
  };
  for (const Caso& k : {Caso{20.0f, 0.5f}, Caso{22.5f, 1.0f}, Caso{25.0f, 1.5f}, Caso{30.0f, 1.5f},
                        Caso{15.0f, 0.5f}, Caso{NAN, 0.5f}}) {
    Zona().TempSecaLocal[9] = k.T;
    EXPECT_FLOAT_EQ(C().FactorTemperaturaSueloExt(10, 0), k.f) << k.T;
    EXPECT_FLOAT_EQ(C().FactorTemperaturaSueloTerreno(10, 0), k.f) << k.T;
  }
}

TEST_F(Envolvente, FlujoMensualDelTerreno) {
  EXPECT_FLOAT_EQ(C().FlujoMensualMuroTerreno(10.0f, 0.0f, 0.0f, 12.0f, 3.0f, 8.0f, 100), -(22.0f - 12.0f) * 10.0f);
  EXPECT_FLOAT_EQ(C().FlujoMensualSueloTerreno(10.0f, 0.0f, 0.0f, 22.0f, 3.0f, 8.0f, 5000), 0.0f);
  // January: the inner harmonic in full; February: the outer one in full.
  EXPECT_NEAR(C().FlujoMensualSueloTerreno(0.0f, 2.0f, 0.0f, 22.0f, 3.0f, 8.0f, 10), 6.0f, 1e-5);
  EXPECT_NEAR(C().FlujoMensualSueloTerreno(0.0f, 0.0f, 2.0f, 22.0f, 3.0f, 8.0f, 800), -16.0f, 1e-5);
  EXPECT_EQ(C().FlujoMensualMuroTerreno(5.0f, 1.0f, 1.0f, 10.0f, 3.0f, 8.0f, 745),
            C().FlujoMensualMuroTerreno(5.0f, 1.0f, 1.0f, 10.0f, 3.0f, 8.0f, 1416));
}

// --- Window gains ---------------------------------------------------------------

TEST_F(Envolvente, GananciaRetardadaDeVentanas) {
  Huecos& g = Grupo(1.0f, 2.0f, 0, 1);  // one north window, 2 m2
  g.Fraccion_marco_tanto_por_cien = 0.0f;
  g.FS_cristal_tanto_por_uno = 0.5f;
  Perfil(3);
  C().PesosSolaresHuecos = {0.30f, 0.17f, 0.11f, 0.08f, 0.07f, 0.06f, 0.05f, 0.04f, 0.04f, 0.04f, 0.03f};
  Series();
  for (int h = 1; h <= 20; ++h) C().IRADN[static_cast<std::size_t>(h)] = 100.0f;
  for (int h = 1; h <= 20; ++h) C().HuecosZonaHora(h, 0, &registro);
  const float Q = 2.0f * 100.0f * 0.5f;
  // With a constant gain the weights add up to 0.99, not to 1.
  EXPECT_NEAR(S("0-N-G-1").ValorHora[20], (0.67f + 0.33f * 0.99f) * Q, 1e-3);
  // At night the radiant part of the last hours still arrives.
  C().HuecosZonaHora(21, 0, &registro);
  EXPECT_GT(S("0-N-G-1").ValorHora[21], 0.0f);
  EXPECT_NEAR(S("0-N-G-1").ValorHora[21], 0.33f * (0.99f - 0.30f) * Q, 1e-3);  // weights 1..10 of the last ten hours
}

TEST_F(Envolvente, PersianasResidencialesYFactoresSolares) {
  Huecos& g = Grupo(1.0f, 1.0f, 0, 1);
  g.Fraccion_marco_tanto_por_cien = 100.0f;
  g.U_marco_W_m2K = 5.0f;
  Series();
  const int dia = 24 * 180 + 12;  // summer, midday
  C().IRADN[dia] = 100.0f;
  C().HuecosZonaHora(dia, 0, &registro);
  const float gw = 0.028f * 5.0f;
  // Shutters close 0.3 of the residential gain in summer daytime.
  EXPECT_NEAR(S("0-N-G-1").ValorHora[dia], (0.67f + 0.33f * C().PesosSolaresHuecos[0]) * 100.0f * 0.7f * gw, 1e-4);
  // A tertiary building never applies shutters.
  Perfil(4);
  Series();
  C().HuecosZonaHora(dia, 0, &registro);
  EXPECT_NEAR(S("0-N-G-1").ValorHora[dia], (0.67f + 0.33f * C().PesosSolaresHuecos[0]) * 100.0f * gw, 1e-4);
}

TEST_F(Envolvente, LucernariosSinRetardo) {
  Huecos& l = Grupo(1.0f, 1.0f, 1, 2, 2);  // two skylights on the west column
  l.Columna(7).AnadirRecintos(1, &Zona());
  l.Fraccion_marco_tanto_por_cien = 0.0f;
  l.FS_cristal_tanto_por_uno = 0.6f;
  Series();
  C().IRADO[5] = 200.0f;
  C().IRADH[5] = 100.0f;
  C().HuecosZonaHora(5, 0, &registro);
  EXPECT_FLOAT_EQ(S("0-LO-G-1").ValorHora[5], 2.0f * 0.6f * (0.3f * 200.0f + 0.7f * 100.0f));
  EXPECT_FLOAT_EQ(S("0-LH-G-1").ValorHora[5], 1.0f * 0.6f * 100.0f);
  EXPECT_EQ(BuscarSerie(registro, "0-O-G-1"), nullptr);
}

TEST_F(Envolvente, ColumnaSinVentanasEnLaZonaTerciaria) {
  Recinto* segunda = new Recinto;
  E().AnadirRecinto(segunda);
  Huecos& g = Grupo(1.0f, 1.0f, 0, 1);
  g.Columna(3).AnadirRecintos(1, segunda);
  Perfil(3);
  Series();
  C().IRADS[3] = 100.0f;
  C().HuecosZonaHora(3, 0, &registro);
  EXPECT_EQ(BuscarSerie(registro, "1-S-G-1")->ValorHora[3], 0.0f);  // zone 1 not computed
  C().HuecosZonaHora(3, 1, &registro);
  EXPECT_GT(BuscarSerie(registro, "1-S-G-1")->ValorHora[3], 0.0f);
}

}  // namespace
}  // namespace prueba
