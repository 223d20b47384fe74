// Hot-water demand, solar balance factor, lighting and photovoltaic output.

#include <gtest/gtest.h>

#include <string>

#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"

namespace {

class Demanda : public prueba::Motor {
 protected:
  void Viviendas(std::initializer_list<std::pair<int, int>> tipos) {  // (dwellings, bedrooms) by type A..
    Ventilacion v = Activo().GetVentilacion();
    v.N_viviendas.fill(0);
    v.N_dormitorios_dobles.fill(0);
    std::size_t t = 0;
    for (const auto& [n, d] : tipos) {
      v.N_viviendas[t] = n;
      v.N_dormitorios_dobles[t] = d;
      ++t;
    }
    Activo().SetVentilacion(v);
  }
  void Datos(const std::function<void(DatosGenerales&)>& cambio) {
    DatosGenerales d = Activo().GetDatosGenerales();
    cambio(d);
    Activo().SetDatosGenerales(d);
  }
  void Superficie(float m2) { Activo().GetRecinto(0)->Suelo_habitable_m2 = m2; }
};

TEST_F(Demanda, OcupantesPorDormitorios) {
  const float esperados[] = {0, 1.5f, 3, 4, 5, 6, 6, 7, 7};
  for (int d = 0; d <= 8; ++d) EXPECT_FLOAT_EQ(Calculo().OcupantesPorDormitorios(d), esperados[d]) << d;
  EXPECT_FLOAT_EQ(Calculo().OcupantesPorDormitorios(12), 7.0f);
  EXPECT_FLOAT_EQ(Calculo().OcupantesPorDormitorios(-1), 0.0f);
}

TEST_F(Demanda, FactorDeCentralizacionEnLosBordesDeLasBandas) {
  const std::pair<int, float> casos[] = {{0, 1},     {3, 1},    {4, 0.95f}, {10, 0.95f}, {11, 0.90f}, {20, 0.90f},
                                         {21, 0.85f}, {50, 0.85f}, {51, 0.80f}, {75, 0.80f}, {76, 0.75f},
                                         {100, 0.75f}, {101, 0.70f}};
  for (const auto& [n, factor] : casos) {
    Viviendas({{n, 2}});
    EXPECT_FLOAT_EQ(Calculo().FactorCentralizacion(), factor) << n;
  }
}

TEST_F(Demanda, DemandaDiariaResidencial) {
  Viviendas({{10, 3}});
  EXPECT_FLOAT_EQ(Calculo().OcupantesPorTipo("Total"), 40.0f);
  EXPECT_FLOAT_EQ(Calculo().DemandaACSDiaria(), 1064.0f);
  Viviendas({{0, 0}, {0, 0}, {0, 4}});
  EXPECT_FLOAT_EQ(Calculo().OcupantesPorTipo("TipoC"), 5.0f);
  EXPECT_FLOAT_EQ(Calculo().OcupantesPorTipo("Total"), 0.0f);
  EXPECT_FLOAT_EQ(Calculo().OcupantesPorTipo("tipoC"), 0.0f);
  EXPECT_FLOAT_EQ(Calculo().FactorCentralizacion(), 1.0f);
  EXPECT_FLOAT_EQ(Calculo().DemandaACSDiaria(), 0.0f);
}

TEST_F(Demanda, DemandaDiariaTerciariaYAporteRenovableMinimo) {
  Superficie(1000.0f);
  Datos([](DatosGenerales& d) {
    d.PerfilUso = 3;
    d.CriterioACS = "Oficinas";
    d.Nm2_p = 10;
  });
  EXPECT_FLOAT_EQ(Calculo().DemandaACSDiaria(), 200.0f);
  EXPECT_FLOAT_EQ(Calculo().AporteRenovableMinimoACS(), 60.0f);
  Datos([](DatosGenerales& d) { d.CriterioACS = "Otros"; });
  EXPECT_FLOAT_EQ(Calculo().DemandaACSDiaria(), 0.0f);
  Datos([](DatosGenerales& d) { d.CriterioACS = "Un criterio que no está en la lista"; });
  EXPECT_FLOAT_EQ(Calculo().DemandaACSDiaria(), 5500.0f);
  EXPECT_FLOAT_EQ(Calculo().AporteRenovableMinimoACS(), 70.0f);
  // 2500 m2 at 1 m2 a person and 2 litres: exactly 5000.
  Superficie(2500.0f);
  Datos([](DatosGenerales& d) {
    d.CriterioACS = "Oficinas";
    d.Nm2_p = 1;
  });
  EXPECT_FLOAT_EQ(Calculo().DemandaACSDiaria(), 5000.0f);
  EXPECT_FLOAT_EQ(Calculo().AporteRenovableMinimoACS(), 70.0f);
  Superficie(2499.95f);
  EXPECT_LT(Calculo().DemandaACSDiaria(), 5000.0f);
  EXPECT_FLOAT_EQ(Calculo().AporteRenovableMinimoACS(), 60.0f);
  // No floor area per person: no demand rather than an infinite one.
  Datos([](DatosGenerales& d) { d.Nm2_p = 0; });
  EXPECT_EQ(Calculo().DemandaACSDiaria(), 0.0f);
}

TEST_F(Demanda, EnergiaAnualDelAguaCaliente) {
  Superficie(1000.0f);
  Datos([](DatosGenerales& d) {
    d.PerfilUso = 3;
    d.CriterioACS = "Oficinas";
    d.Nm2_p = 20;  // 50 people, 100 litres a day
  });
  CondicionesLocalidad cl = Activo().GetCondicionesLocalidad();
  cl.TempAguaRed.fill(10.0f);
  Activo().SetCondicionesLocalidad(cl);
  // Hour-by-hour sums in single precision: within 1e-4 of the exact figure.
  EXPECT_NEAR(Calculo().EnergiaACSAnual(), 2121.06f, 0.21f);
  // Mains water above 60 ºC lowers the energy; nothing is clamped.
  cl.TempAguaRed[0] = 70.0f;
  Activo().SetCondicionesLocalidad(cl);
  EXPECT_NEAR(Calculo().EnergiaACSAnual(), 2121.06f - 100.0f * 4.184f * 60.0f * 31.0f / 3600.0f, 0.21f);
}

// Solar balance: monthly values of the rows, the first zone's hourly series.
class Balance : public Demanda {
 protected:
  void Meses(float captada, float demandaM2, float deposito, float solar, float recirculacion, float tuberias) {
    BaseCalculo b = Calculo().Base();
    for (std::size_t m = 1; m <= 12; ++m) {
      b.ResultadosMensuales(70)[m] = captada;
      b.ResultadosMensuales(75)[m] = demandaM2;
      b.ResultadosMensuales(66)[m] = deposito;
      b.ResultadosMensuales(67)[m] = solar;
      b.ResultadosMensuales(68)[m] = recirculacion;
      b.ResultadosMensuales(69)[m] = tuberias;
    }
    b.ResultadosMensuales(70)[0] = 123.0f;
    Calculo().Base() = b;
  }
};

TEST_F(Balance, LaRazonDentroDeLaVentanaSeAplicaALaEnergiaCaptada) {
  Superficie(100.0f);
  struct Caso {
    float demandaM2;  // the year's demand is 12 x 100 x this, against 1200 captured
    float razon;
  };
  for (const Caso& caso : {Caso{0.9f, 0.9f}, Caso{1.1f, 1.1f}, Caso{1.05f, 1.05f}, Caso{0.89f, 1.0f},
                           Caso{1.11f, 1.0f}}) {
    Meses(100.0f, caso.demandaM2, 0, 0, 0, 0);
    const float r = Calculo().FactorAjusteBalance();
    EXPECT_NEAR(r, caso.razon, 1e-6f) << caso.demandaM2;
    EXPECT_NEAR(Calculo().Base().ResultadosMensuales(70)[5], 100.0f * caso.razon, 1e-3f);
    EXPECT_EQ(Calculo().Base().ResultadosMensuales(70)[0], 123.0f);
  }
}

TEST_F(Balance, SinEnergiaCaptadaLaRazonEsUno) {
  Superficie(100.0f);
  for (float captada : {0.0f, -10.0f}) {
    Meses(captada, 1.0f, 5, 5, 5, 5);
    EXPECT_EQ(Calculo().FactorAjusteBalance(), 1.0f);
    EXPECT_EQ(Calculo().Base().ResultadosMensuales(70)[3], captada);
  }
}

TEST_F(Balance, ElCalorDeLosGeneradoresSeRestaEnKilovatiosHora) {
  // Per month: 100 captured; demand 0.5 x 100 m2 = 50, losses 10 + 15 + 20 + 5.
  Superficie(100.0f);
  Meses(100.0f, 0.5f, 10, 15, 20, 5);
  Recinto& zona = *Activo().GetRecinto(0);
  // Generators deliver 30 kWh a year in kWh; the default equipment 24 000 Wh.
  for (std::size_t h = 1; h <= 30; ++h) instal::Serie(zona, instal::ACSEntregadaHora)[h] = 1.0f;
  for (std::size_t h = 1; h <= 24; ++h) zona.CalorACSDefecto[h] = 1000.0f;
  // (600 demand + 600 losses - (30 + 24)) / 1200 captured: the load the
  // default equipment took is not the collectors' either. With the Wh taken
  // as kWh the ratio would leave the window and be 1.
  EXPECT_NEAR(Calculo().FactorAjusteBalance(), (1200.0f - 54.0f) / 1200.0f, 1e-6f);
  EXPECT_NEAR(Calculo().Base().ResultadosMensuales(70)[7], 100.0f * (1200.0f - 54.0f) / 1200.0f, 1e-4f);
}

class Iluminacion : public Demanda {};

TEST_F(Iluminacion, DensidadDePotencia) {
  Superficie(250.0f);
  Datos([](DatosGenerales& d) {
    d.Iluminacion = 8;
    d.Qescaparates = 500;
  });
  EXPECT_FLOAT_EQ(Calculo().DensidadPotenciaIluminacion(), 10.0f);
  Datos([](DatosGenerales& d) { d.Qescaparates = 0; });
  EXPECT_FLOAT_EQ(Calculo().DensidadPotenciaIluminacion(), 8.0f);
  Superficie(0.0f);
  Datos([](DatosGenerales& d) { d.Qescaparates = 500; });
  EXPECT_FLOAT_EQ(Calculo().DensidadPotenciaIluminacion(), 8.0f);
}

TEST_F(Iluminacion, ConsumoDeUnAnoConCargaConstante) {
  Superficie(100.0f);
  Calculo().QILUhT.fill(10.0f);
  BaseCalculo b = Calculo().Base();
  b.ResultadosMensuales(3)[0] = 4.5f;
  b.ResultadosMensuales(18)[0] = 6.5f;
  Calculo().Base() = b;
  EXPECT_NEAR(Calculo().ConsumoIluminacion(), 87.6f, 1e-3f);
  const BaseCalculo r = Calculo().Base();
  EXPECT_FLOAT_EQ(r.ResultadosMensuales(13)[1], 744.0f);
  EXPECT_FLOAT_EQ(r.ResultadosMensuales(13)[2], 672.0f);
  EXPECT_FLOAT_EQ(r.ResultadosMensuales(13)[12], 744.0f);
  EXPECT_FLOAT_EQ(r.ResultadosMensuales(13)[0], 8760.0f);
  EXPECT_FLOAT_EQ(r.ResultadosMensuales(3)[0], 4.5f);
  EXPECT_FLOAT_EQ(r.ResultadosMensuales(18)[0], 6.5f);
  EXPECT_FLOAT_EQ(r.ResultadosMensuales(3)[1], Calculo().AplicarFactorPaso("Electricidad", 4, 744.0f));
  EXPECT_FLOAT_EQ(r.ResultadosMensuales(18)[1], Calculo().AplicarFactorPaso("Electricidad", 2, 744.0f));
}

TEST_F(Iluminacion, CadaHoraVaASuMesYLaProvinciaSoloCambiaLaConversion) {
  Superficie(100.0f);
  BaseCalculo b = Calculo().Base();
  b.FactorCO2[1] = 0.3f;  // mainland
  b.FactorCO2[3] = 0.9f;  // Balearic Islands
  Calculo().Base() = b;
  Calculo().QILUhT.fill(0.0f);
  Calculo().QILUhT[745] = 10.0f;
  Calculo().QILUhT[8760] = 20.0f;
  Situar(Activo(), "B3", "Valencia/València");
  Calculo().ConsumoIluminacion();
  const BaseCalculo peninsula = Calculo().Base();
  EXPECT_FLOAT_EQ(peninsula.ResultadosMensuales(13)[1], 0.0f);
  EXPECT_FLOAT_EQ(peninsula.ResultadosMensuales(13)[2], 1.0f);
  EXPECT_FLOAT_EQ(peninsula.ResultadosMensuales(13)[12], 2.0f);
  Situar(Activo(), "B3", "Illes Balears");
  Calculo().ConsumoIluminacion();
  const BaseCalculo baleares = Calculo().Base();
  EXPECT_EQ(baleares.ResultadosMensuales(13), peninsula.ResultadosMensuales(13));
  EXPECT_FLOAT_EQ(peninsula.ResultadosMensuales(3)[12], 0.6f);
  EXPECT_FLOAT_EQ(baleares.ResultadosMensuales(3)[12], 1.8f);
}

TEST_F(Iluminacion, SinSuperficieNoHayConsumoPorMetro) {
  Superficie(0.0f);
  Calculo().QILUhT.fill(10.0f);
  EXPECT_EQ(Calculo().ConsumoIluminacion(), 0.0f);
}

// Photovoltaic fields over an irradiance G on the horizontal (diffuse only)
// and an air temperature T in every hour.
class Fotovoltaica : public Demanda {
 protected:
  void Tiempo(float G, float T) {
    calculo& c = Calculo();
    c.IDIRECTA.fill(0.0f);
    c.IDIFUSA.fill(G);
    c.TSE.fill(T);
    c.CENITS.fill(30.0f);
    c.AZIMUTS.fill(0.0f);
  }
  void Campo1(float kWp, float perdidas = 4, float conversor = 3) {
    Datos([&](DatosGenerales& d) {
      d.PotPico_FV = kWp;
      d.Incli_FV = 0;
      d.Az_FV = 0;
      d.PSuciedad_FV = perdidas;
      d.PConversor_FV = conversor;
    });
  }
};

TEST_F(Fotovoltaica, HoraConLaPerdidaPorTemperaturaDeLaCelula) {
  struct Caso {
    float G, T, kWh;
  };
  // 800 W/m2 at 20 ºC: cell at 44 ºC, loss 7.6 %, efficiency 0.854.
  // 100 W/m2 at 40 ºC: cell at 43 ºC, loss 7.2 %, efficiency 0.858.
  // 100 W/m2 at 5 ºC: cell at 8 ºC, a gain of 6.8 %, efficiency 0.998.
  // 1000 W/m2 at -10 ºC: cell at 20 ºC, a gain of 2 %, efficiency 0.95.
  for (const Caso& caso : {Caso{800, 20, 0.6832f}, Caso{100, 40, 0.0858f}, Caso{100, 5, 0.0998f},
                           Caso{1000, -10, 0.95f}}) {
    Tiempo(caso.G, caso.T);
    Campo1(1.0f);
    EXPECT_NEAR(Calculo().ProduccionFVHora(4000), caso.kWh, 1e-5f) << caso.G << " " << caso.T;
    EXPECT_FLOAT_EQ(Activo().GetRecinto(0)->AporteFotovoltaico[4000], Calculo().ProduccionFVHora(4000));
  }
}

TEST_F(Fotovoltaica, ElRendimientoQuedaEntreCeroYUno) {
  Tiempo(100, 5);
  Campo1(1.0f, 0, 0);  // a gain of 6.8 % would make 1.068
  EXPECT_NEAR(Calculo().ProduccionFVHora(10), 0.1f, 1e-6f);
  Campo1(1.0f, 80, 30);  // losses above 100 %: no negative output
  EXPECT_EQ(Calculo().ProduccionFVHora(10), 0.0f);
  Tiempo(0, 20);
  Campo1(1.0f);
  EXPECT_EQ(Calculo().ProduccionFVHora(10), 0.0f);
}

TEST_F(Fotovoltaica, PotenciaExtraViviendaDeUnBloqueYSinPotencia) {
  Tiempo(800, 20);
  Campo1(0.0f);
  EXPECT_EQ(Calculo().ProduccionFVHora(1), 0.0f);
  BaseCalculo b = Calculo().Base();
  b.MejoraFotovoltaica = 3;
  Calculo().Base() = b;
  EXPECT_NEAR(Calculo().ProduccionFVHora(1), 3 * 0.6832f, 1e-5f);
  b.MejoraFotovoltaica = 0;
  Calculo().Base() = b;
  Campo1(1.0f);
  Datos([](DatosGenerales& d) {
    d.PerfilUso = 2;
    d.NVBloqueF = 10;
  });
  EXPECT_NEAR(Calculo().ProduccionFVHora(1), 0.06832f, 1e-6f);
  Datos([](DatosGenerales& d) { d.PerfilUso = 1; });
  EXPECT_NEAR(Calculo().ProduccionFVHora(1), 0.6832f, 1e-5f);
  Datos([](DatosGenerales& d) {
    d.PerfilUso = 2;
    d.NVBloqueF = 0;
  });
  EXPECT_EQ(Calculo().ProduccionFVHora(1), 0.0f);
}

TEST_F(Fotovoltaica, CadaPasadaPorElAnoLeeLosDatosDelEdificio) {
  Tiempo(800, 20);
  Campo1(1.0f);
  float anual = 0.0f;
  for (int h = 1; h <= 8760; ++h) anual += Calculo().ProduccionFVHora(h);
  EXPECT_NEAR(anual, 8760 * 0.6832f, 0.5f);
  EXPECT_NEAR(Activo().GetRecinto(0)->AporteFotovoltaico[8760], 0.6832f, 1e-5f);
  Campo1(2.0f);
  EXPECT_NEAR(Calculo().ProduccionFVHora(1), 2 * 0.6832f, 1e-5f);
  EXPECT_NEAR(Calculo().ProduccionFVHora(2), 2 * 0.6832f, 1e-5f);
}

TEST_F(Fotovoltaica, PerdidaAnualConLaMismaFormulaQueLaHoraria) {
  Campo1(1.0f);
  Datos([](DatosGenerales& d) { d.Super_FV = 5; });
  Tiempo(800, 20);
  EXPECT_NEAR(Calculo().PerdidasTemperaturaFV(), 7.6f, 1e-4f);
  EXPECT_NEAR(Activo().GetDatosGenerales().PTcelula_FV, 7.6f, 1e-4f);
  // Night hours produce nothing and weigh nothing: half the year dark.
  for (std::size_t h = 1; h <= 8760; h += 2) Calculo().IDIFUSA[h] = 0.0f;
  EXPECT_NEAR(Calculo().PerdidasTemperaturaFV(), 7.6f, 1e-4f);
  // Without panel area there is no loss to report.
  Datos([](DatosGenerales& d) { d.Super_FV = 0; });
  EXPECT_EQ(Calculo().PerdidasTemperaturaFV(), 0.0f);
  EXPECT_EQ(Activo().GetDatosGenerales().PTcelula_FV, 0.0f);
}

TEST_F(Fotovoltaica, LaPerdidaAnualNoBorraLosResultados) {
  BaseCalculo b = Calculo().Base();
  b.EmisionesTotales = 3;
  b.DemandaCalefaccion[0] = 10;
  Calculo().Base() = b;
  Tiempo(800, 20);
  Datos([](DatosGenerales& d) { d.Super_FV = 5; });
  b = Calculo().Base();
  b.EmisionesTotales = 3;
  b.DemandaCalefaccion[0] = 10;
  Calculo().Base() = b;
  Calculo().PerdidasTemperaturaFV();
  EXPECT_TRUE(Calculo().Base().TieneResultados());
}

}  // namespace
