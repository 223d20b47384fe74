// The hourly zone balance and the simulation driver: the worked example of
// the balance, window conduction in retried hours, closed and free-floating
// boxes checked against their steady-state physics, repeatability of a run
// and the hourly results file.

#include <cmath>
#include <filesystem>
#include <string>

#include "app/engine/termico/tests/termico_prueba.h"
#include "common/xml/xml.h"

namespace prueba {
namespace {

// --- Zone balance -----------------------------------------------------------------

class Balance : public Termico {
 protected:
  Balance() {
    DatosGenerales d = Datos();
    for (int m = 1; m <= 12; ++m) d.AccionMes[static_cast<std::size_t>(m)] = "Cale+Refri";
    E().SetDatosGenerales(d);
    C().CrearSeriesCargas(&registro);
    C().InvalidarCacheSeries();
  }
};

TEST_F(Balance, EjemploDeLaPrimeraHora) {
  Zona().FactorHuecosInvierno[1] = 50.0f;
  C().TSE[1] = 0.0f;
  C().TCR[1] = 20.0f;
  float cal = 0.0f, ref = 0.0f;
  C().BalanceZonaHora(&registro, 0, 1, 0.0f, 50.0f, 100.0f, cal, ref, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(Zona().CargaCalefaccion[1], -2000.0f);
  EXPECT_FLOAT_EQ(cal, -20.0f);
  EXPECT_EQ(ref, 0.0f);
  EXPECT_EQ(Zona().DemandaVentilacion[1], 0.0f);
  EXPECT_EQ(Zona().CalorRecuperador[1], 0.0f);
  EXPECT_FLOAT_EQ(Zona().TempSecaLocal[1], 20.0f);
  EXPECT_FLOAT_EQ(BuscarSerie(registro, "0-Ventilacion")->ValorHora[1], -1000.0f);

  // Without set-point the zone floats at N / D = 2000 / 200.
  C().TCR[2] = 0.0f;
  Zona().FactorHuecosInvierno[2] = 50.0f;
  C().BalanceZonaHora(&registro, 0, 2, 0.0f, 50.0f, 100.0f, cal, ref, 0.0f, 0.0f);
  EXPECT_NEAR(Zona().TempSecaLocal[2], 2000.0f / 200.0f, 1e-5);
  EXPECT_EQ(Zona().CargaCalefaccion[2], 0.0f);
}

TEST_F(Balance, RegimenDelMesYUmbralesEstrictos) {
  Zona().FactorHuecosInvierno[1] = 50.0f;
  C().TSE[1] = 20.0f;  // free-floating exactly at 20
  C().TCR[1] = 20.0f;
  float cal = 1.0f, ref = 1.0f;
  C().BalanceZonaHora(&registro, 0, 1, 0.0f, 50.0f, 100.0f, cal, ref, 0.0f, 0.0f);
  EXPECT_EQ(Zona().CargaCalefaccion[1], 0.0f);  // equal to the set-point: not heated

  DatosGenerales d = Datos();
  d.AccionMes[1] = "Nada";
  E().SetDatosGenerales(d);
  C().InvalidarCacheSeries();
  C().TSE[1] = -5.0f;
  C().BalanceZonaHora(&registro, 0, 1, 0.0f, 50.0f, 100.0f, cal, ref, 0.0f, 0.0f);
  EXPECT_EQ(Zona().CargaCalefaccion[1], 0.0f);
  EXPECT_LT(Zona().TempSecaLocal[1], 20.0f);
}

TEST_F(Balance, SinFrioEnVeranoDeZonaUno) {
  Localizacion l = E().GetLocalizacion();
  l.ZonaClimatica = "D1";
  E().SetLocalizacion(l);
  Perfil(3);
  const int h = 4400;  // July
  C().TSE[static_cast<std::size_t>(h)] = 35.0f;
  C().TRR[static_cast<std::size_t>(h)] = 25.0f;
  Zona().TempSecaLocal[static_cast<std::size_t>(h - 1)] = 35.0f;
  Zona().FactorHuecosVerano[static_cast<std::size_t>((h - 1) % 24 + 1)] = 50.0f;
  float cal = 0.0f, ref = 0.0f;
  C().BalanceZonaHora(&registro, 0, h, 0.0f, 50.0f, 100.0f, cal, ref, 0.0f, 0.0f);
  EXPECT_EQ(Zona().CargaRefrigeracion[static_cast<std::size_t>(h)], 0.0f);
  Perfil(4);
  C().BalanceZonaHora(&registro, 0, h, 0.0f, 50.0f, 100.0f, cal, ref, 0.0f, 0.0f);
  EXPECT_GT(Zona().CargaRefrigeracion[static_cast<std::size_t>(h)], 0.0f);
  EXPECT_GT(ref, 0.0f);
}

// The free simulation rates nothing and cools where the set-points say: a
// summer-zone-1 building of every profile the rule covers, with
// «Simulación Energética Libre» chosen, is cooled as any other; the same
// building certified is not.
TEST_F(Balance, LaSimulacionLibreEnfriaElVeranoDeZonaUno) {
  for (const char* zona : {"C1", "D1", "E1"}) {
    for (int perfil = 0; perfil <= 3; ++perfil) {
      for (const char* objetivo : {"Simulacion", "Certificacion", "CertificacionSolo"}) {
        SCOPED_TRACE(std::string(zona) + " " + std::to_string(perfil) + " " + objetivo);
        Localizacion l = E().GetLocalizacion();
        l.ZonaClimatica = zona;
        E().SetLocalizacion(l);
        DatosGenerales d = Datos();
        d.Tiposimulacion = objetivo;
        E().SetDatosGenerales(d);
        Perfil(perfil);
        const int h = 4400;  // July
        C().TSE[static_cast<std::size_t>(h)] = 35.0f;
        C().TRR[static_cast<std::size_t>(h)] = 25.0f;
        C().TCR[static_cast<std::size_t>(h)] = 0.0f;
        Zona().TempSecaLocal[static_cast<std::size_t>(h - 1)] = 35.0f;
        Zona().FactorHuecosVerano[static_cast<std::size_t>((h - 1) % 24 + 1)] = 50.0f;
        Zona().CargaRefrigeracion[static_cast<std::size_t>(h)] = 0.0f;
        float cal = 0.0f, ref = 0.0f;
        C().BalanceZonaHora(&registro, 0, h, 0.0f, 50.0f, 100.0f, cal, ref, 0.0f, 0.0f);
        if (std::string(objetivo) == "Simulacion") {
          EXPECT_GT(Zona().CargaRefrigeracion[static_cast<std::size_t>(h)], 0.0f);
          EXPECT_NEAR(Zona().TempSecaLocal[static_cast<std::size_t>(h)], 25.0f, 1e-4f);
        } else {
          EXPECT_EQ(Zona().CargaRefrigeracion[static_cast<std::size_t>(h)], 0.0f);
          EXPECT_GT(Zona().TempSecaLocal[static_cast<std::size_t>(h)], 25.0f);
        }
      }
    }
  }
}

TEST_F(Balance, CargaNoCubiertaSoloMueveLaTemperatura) {
  Zona().FactorHuecosInvierno[1] = 50.0f;
  C().TCR[1] = 20.0f;
  Zona().CargaCalefaccion[1] = -1.5f;  // kW, as the driver leaves it
  float cal = 7.0f, ref = 8.0f;
  C().BalanceZonaHora(&registro, 0, 1, 0.0f, 50.0f, 100.0f, cal, ref, -500.0f, 0.0f);
  // Q_d = -500 + 1500 = 1000 W enters the free-floating sum: (2000 + 1000) / 200.
  EXPECT_NEAR(Zona().TempSecaLocal[1], 15.0f, 1e-5);
  EXPECT_EQ(Zona().CargaCalefaccion[1], -1.5f);
  EXPECT_EQ(cal, 7.0f);
  EXPECT_EQ(ref, 8.0f);
}

TEST_F(Balance, ConduccionDeVentanasUnaSolaVezEnLosReintentos) {
  Huecos& g = Grupo(1.0f, 2.0f, 3, 2);
  C().CrearSeriesHuecos(&registro);
  C().InvalidarCacheSeries();
  for (int h = 1; h <= 24; ++h) g.FactorHorarioInvierno[static_cast<std::size_t>(h)] = 3.0f;
  C().ConductanciaHuecosZona();
  Valores& v = *BuscarSerie(registro, "0-S-G-1");
  v.ValorHora[1] = 300.0f;  // solar gain written by the glazing step
  C().TSE[1] = 0.0f;
  C().TCR[1] = 20.0f;
  float cal = 0.0f, ref = 0.0f;
  C().BalanceZonaHora(&registro, 0, 1, 0.0f, 20.0f, 50.0f, cal, ref, 0.0f, 0.0f);
  const float primera = Zona().CargaCalefaccion[1];
  const float conduccion = (0.0f - 20.0f) * (4.0f * 3.0f);
  EXPECT_FLOAT_EQ(v.ValorHora[1], 300.0f + conduccion);
  // A retry of the same hour neither counts the conduction as a gain nor adds it again.
  C().BalanceZonaHora(&registro, 0, 1, 0.0f, 20.0f, 50.0f, cal, ref, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(Zona().CargaCalefaccion[1], primera);
  EXPECT_FLOAT_EQ(v.ValorHora[1], 300.0f + conduccion);
  // Later hours do not change that: after hour 2, the second-pass drift of
  // hour 1 reads the solar gain without touching the series, and a full
  // balance of hour 1 again gives the same load.
  C().TCR[2] = 20.0f;
  C().BalanceZonaHora(&registro, 0, 2, 0.0f, 20.0f, 50.0f, cal, ref, 0.0f, 0.0f);
  Zona().CargaCalefaccion[1] *= 0.001f;
  const float t1 = Zona().TempSecaLocal[1];
  C().BalanceZonaHora(&registro, 0, 1, 0.0f, 20.0f, 50.0f, cal, ref, -0.001f, 0.0f);
  EXPECT_FLOAT_EQ(v.ValorHora[1], 300.0f + conduccion);
  EXPECT_NEAR(Zona().TempSecaLocal[1], t1, 1e-4);  // the whole load delivered: the set-point holds
  Zona().CargaCalefaccion[1] *= 1000.0f;
  C().BalanceZonaHora(&registro, 0, 1, 0.0f, 20.0f, 50.0f, cal, ref, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(Zona().CargaCalefaccion[1], primera);
  EXPECT_FLOAT_EQ(v.ValorHora[1], 300.0f + conduccion);
}

// --- Whole runs -------------------------------------------------------------------

// A box of four 30 m2 walls (U 0.5) and a 100 m2 roof (U 0.4): UA = 100 W/K,
// no windows, no ventilation or infiltration, no internal gains and no sun.
class Caja : public Termico {
 protected:
  static constexpr float kUA = 100.0f;

  Caja() {
    Recinto& r = Zona();
    r.Muro_ext_norte_m2[0] = 30.0f;
    r.Muro_ext_sur_m2[0] = 30.0f;
    r.Muro_ext_este_m2[0] = 30.0f;
    r.Muro_ext_oeste_m2[0] = 30.0f;
    r.Cubierta_horiz_sol_m2[0] = 100.0f;
    FijarU(0, 0.5f);
    FijarU(15, 0.4f);
    DatosGenerales d = Datos();
    for (int m = 1; m <= 12; ++m) d.AccionMes[static_cast<std::size_t>(m)] = "Cale+Refri";
    d.Tipon50 = "Medido";
    d.Valorn50 = 0.0f;
    d.Equipos_Defecto = "SI";
    E().SetDatosGenerales(d);
    Ventilacion v = E().GetVentilacion();
    v.nrenovventilacion = 0.0f;
    E().SetVentilacion(v);
  }

  // Outdoor air at `te` all year, with the responses of unlit surfaces.
  void Clima(float te, float consigna) {
    calculo& c = C();
    for (int h = 1; h <= 8760; ++h) {
      const std::size_t i = static_cast<std::size_t>(h);
      c.TSE[i] = te;
      c.WE[i] = 0.005f;
      for (auto* s : {&c.MLIGERON, &c.MLIGEROO, &c.MLIGEROSO, &c.MLIGEROS, &c.MLIGEROSE, &c.MLIGEROE, &c.CLIGEROH,
                      &c.CLIGERON, &c.CLIGEROO, &c.CLIGEROSO, &c.CLIGEROS, &c.CLIGEROSE, &c.CLIGEROE, &c.SUELOEXT})
        (*s)[i] = te - 22.5f;
      c.TCR[i] = consigna;
      c.TRR[i] = 0.0f;
    }
  }
};

TEST_F(Caja, CajaCerradaConsumeUAPorSaltoTermico) {
  Clima(0.0f, 20.0f);
  C().SimularVariante(&registro);
  const Recinto& r = Zona();
  // Settled hours: the heating load is UA x (20 - 0) = 2 kW.
  for (int h : {500, 4000, 8760}) {
    EXPECT_NEAR(r.CargaCalefaccion[static_cast<std::size_t>(h)], -kUA * 20.0f / 1000.0f, 0.002f) << h;
    EXPECT_NEAR(r.DemandaCalefaccionHoraria[static_cast<std::size_t>(h)], -2.0f, 0.002f) << h;
    EXPECT_FLOAT_EQ(r.TempSecaLocal[static_cast<std::size_t>(h)], 20.0f);
  }
  // The year's demand per m2: 8760 h x 2 kW / 100 m2, heating as a positive number.
  EXPECT_NEAR(C().DemandaCalefaccion[0], 8760.0f * 2.0f / 100.0f, 0.5f);
  EXPECT_EQ(C().DemandaRefrigeracion[0], 0.0f);
  float meses = 0.0f;
  for (int m = 1; m <= 12; ++m) meses += C().DemandaCalefaccion[static_cast<std::size_t>(m)];
  EXPECT_NEAR(-meses, C().DemandaCalefaccion[0], 0.5f);
}

TEST_F(Caja, CajaLibreSeVaALaTemperaturaExterior) {
  Clima(5.0f, 0.0f);
  C().SimularVariante(&registro);
  for (int h : {8000, 8760}) EXPECT_NEAR(Zona().TempSecaLocal[static_cast<std::size_t>(h)], 5.0f, 0.01f) << h;
  EXPECT_EQ(C().DemandaCalefaccion[0], 0.0f);
}

TEST_F(Caja, DosEjecucionesDanLoMismo) {
  Clima(0.0f, 20.0f);
  // Some sun and a window, so that histories and series take part.
  Huecos& g = Grupo(1.0f, 1.5f, 3, 2);
  g.Indice_tipo_sombra_movil = 1;
  for (int h = 1; h <= 8760; ++h) {
    const std::size_t i = static_cast<std::size_t>(h);
    const float sol = (h % 24 > 8 && h % 24 < 18) ? 300.0f : 0.0f;
    C().IRADS[i] = sol;
    C().MLIGEROS[i] += sol * 0.01f;
    C().TSE[i] = static_cast<float>(10.0 + 8.0 * std::sin(h * 0.26));
  }
  C().SimularVariante(&registro);
  const SerieHoraria tsl = Zona().TempSecaLocal;
  const SerieHoraria cal = Zona().CargaCalefaccion;
  const BaseCalculo b1 = C().Base();
  const Registrador r1 = registro;
  C().SimularVariante(&registro);
  EXPECT_TRUE(tsl == Zona().TempSecaLocal);
  EXPECT_TRUE(cal == Zona().CargaCalefaccion);
  EXPECT_EQ(b1.DemandaCalefaccion, C().DemandaCalefaccion);
  EXPECT_EQ(b1.DemandaRefrigeracion, C().DemandaRefrigeracion);
  EXPECT_EQ(b1.EFinalVentilacion, C().EFinalVentilacion);
  ASSERT_EQ(r1.size(), registro.size());
  for (const auto& [nombre, v] : r1) EXPECT_TRUE(v.ValorHora == registro.at(nombre).ValorHora) << nombre;
  EXPECT_GT(C().DemandaCalefaccion[0], 0.0f);
}

TEST_F(Caja, CargaNoAtendidaSinEquiposPorDefecto) {
  // No systems and no default equipment: the heating load stays uncovered,
  // the zone drifts below the set-point in every hour and, occupied, counts
  // as an hour outside it; a month of cooling only never counts heating.
  Clima(0.0f, 20.0f);
  for (int h = 1; h <= 8760; ++h) C().QOCUPShT[static_cast<std::size_t>(h)] = 1.0f;
  DatosGenerales d = Datos();
  d.Equipos_Defecto = "NO";
  d.AccionMes[2] = "Sólo Refri";
  E().SetDatosGenerales(d);
  C().SimularVariante(&registro);
  const Recinto& r = Zona();
  EXPECT_EQ(r.HorasOcupadas, 8760.0f);
  EXPECT_LT(r.TempSecaLocal[4000], 19.0f);
  EXPECT_LT(r.DifTempConsigna[4000], -1.0f);
  EXPECT_EQ(r.DifTempConsigna[1000], 0.0f);  // February
  EXPECT_NEAR(r.CargaCalefaccion[4000], -2.0f, 1e-4);  // the loads stay as the thermal pass left them (kW)
  // Every hour but February's, apart from the first hours of the year, whose
  // uncovered load is still small while the model warms up.
  EXPECT_LE(C().HorasFueraConsigna1, 8760.0f - 672.0f);
  EXPECT_GE(C().HorasFueraConsigna1, 8760.0f - 672.0f - 24.0f);
  EXPECT_EQ(C().HorasFueraConsigna2, 0.0f);

  d.Equipos_Defecto = "SI";
  E().SetDatosGenerales(d);
  C().SimularVariante(&registro);
  EXPECT_EQ(C().HorasFueraConsigna1, 0.0f);
  EXPECT_EQ(Zona().DifTempConsigna[4000], 0.0f);
  EXPECT_FLOAT_EQ(Zona().TempSecaLocal[4000], 20.0f);
}

TEST_F(Caja, FreeCoolingSoloEnPerfilesTerciariosConUTA) {
  // A warm box in cool outdoor air: cooling hours in which the outdoor air
  // is colder than the zone. Only a tertiary profile above 3 retries with
  // free cooling.
  Clima(10.0f, 0.0f);
  for (int h = 1; h <= 8760; ++h) {
    C().TRR[static_cast<std::size_t>(h)] = 22.0f;
    C().QOCUPSh[static_cast<std::size_t>(h)] = 30.0f;
    C().NRR[static_cast<std::size_t>(h)] = 100.0f;
  }
  Ventilacion v = E().GetVentilacion();
  v.nrenovventilacion = 1.0f;
  E().SetVentilacion(v);
  DatosGenerales d = Datos();
  d.ManejoVentilacion = "UTA";
  d.TipoCO2 = "Coef. operacionales + freecooling";
  d.UTAFreeCooling = "FreeCoolingTermico";
  d.ControlVent = "Control por compuertas";
  d.CaudalUTA = 600.0f;
  d.TminImp = 5.0f;
  float demandaSinFree = 0.0f;
  for (int perfil : {0, 3, 4}) {
    d.PerfilUso = perfil;
    E().SetDatosGenerales(d);
    C().SimularVariante(&registro);
    int horas = 0, hora = 0;
    for (int h = 1; h <= 8760; ++h)
      if (Zona().HorasFreeCooling[static_cast<std::size_t>(h)] == 1.0f) ++horas, hora = h;
    if (perfil > 3) {
      EXPECT_GT(horas, 1000) << perfil;
      // The retried hours take the unit's whole flow, and the outdoor air
      // removes load that the first pass had to cool.
      EXPECT_FLOAT_EQ(Zona().CaudalAireExterior[static_cast<std::size_t>(hora)], 600.0f);
      EXPECT_LT(C().DemandaRefrigeracion[0], demandaSinFree);
    } else {
      EXPECT_EQ(horas, 0) << perfil;
      EXPECT_GT(C().DemandaRefrigeracion[0], 0.0f) << perfil;
      demandaSinFree = C().DemandaRefrigeracion[0];
    }
  }
}

TEST_F(Caja, ElectricidadDeVentiladoresPorMesYAno) {
  Clima(10.0f, 0.0f);
  DatosGenerales d = Datos();
  d.TipoVentilacion2 = "Mecanica";
  d.Recuperador = "No";
  d.WRecuperador = 100.0f;  // W
  E().SetDatosGenerales(d);
  for (int fila : {1, 3, 4, 5}) C().FactorCO2[static_cast<std::size_t>(fila)] = 0.5f;
  C().SimularVariante(&registro);
  EXPECT_NEAR(Zona().ConsumoVentilacion[0], 876.0f, 0.1f);  // 100 W all year, kWh (summed in single precision)
  EXPECT_NEAR(C().EFinalVentilacion[1], 74.4f, 1e-3);  // January, kWh
  EXPECT_NEAR(C().EFinalVentilacion[0], 8.76f, 1e-3);  // the year per m2
  float suma = 0.0f;
  for (int m = 1; m <= 12; ++m) suma += C().EmisionesVentilacion[static_cast<std::size_t>(m)];
  EXPECT_NEAR(C().EmisionesVentilacion[0], suma, 1e-4);
  EXPECT_NEAR(C().EmisionesVentilacion[1], 74.4f * 0.5f / 100.0f, 1e-3);
  EXPECT_NEAR(C().EmisionesElectricidad, 8.76f * 0.5f, 1e-3);
}

// Each carrier's CO2 is booked to its carrier: gas-fired cooling is no
// electricity. Outdoor air at 30 degC held at 20 by a cooler on natural gas
// of seasonal efficiency 2: its gas times 0,252 is the cooling's CO2, and
// the electricity's CO2 holds none of it.
TEST_F(Caja, FrioDeGasNoEsElectricidad) {
  Clima(30.0f, 0.0f);
  for (int h = 1; h <= 8760; ++h) C().TRR[static_cast<std::size_t>(h)] = 20.0f;
  for (int fila : {1, 3, 4, 5}) C().FactorCO2[static_cast<std::size_t>(fila)] = 0.5f;
  C().FactorCO2[8] = 0.252f;  // natural gas
  Instalaciones i;
  i.Seleccion = "Rend. estacional (refrigerante)";
  i.RendFrioEst = 2.0f;
  i.CombEst = "GasNatural";
  i.NEquipos = 1;
  auto* s = new SistemaResidencial("Frío de gas", 0, 0, 100, "Refrigeracion");
  s->AnadirInstalaciones(i);
  E().AnadirSistemaResidencial(s);
  C().SimularVariante(&registro);
  float gas = 0.0f;
  for (int m = 1; m <= 12; ++m) gas += C().GasNaturalRefrigeracion[static_cast<std::size_t>(m)];

  ASSERT_GT(gas, 0.0f);
  EXPECT_NEAR(C().EmisionesRefrigeracion[0], gas * 0.252f / 100.0f, 1e-3f);
  EXPECT_NEAR(C().EmisionesElectricidad, 0.0f, 1e-5f);
}

TEST_F(Caja, FicheroHorarioDeLaVariante) {
  Clima(0.0f, 20.0f);
  C().SimularVariante(&registro);
  C().SimularVariante(&registro);
  const auto ruta = Database("PruebaBis.xml");
  ASSERT_TRUE(std::filesystem::exists(ruta));
  XMLNode raiz = XMLNode::openFileHelper(ruta, "DatosVORDA6.1");
  ASSERT_FALSE(raiz.isEmpty());
  EXPECT_EQ(raiz.nChildNode("Item"), 8760);  // rebuilt each run, not extended
  EXPECT_FALSE(std::filesystem::exists(Database("PruebaBisR3.xml")));
}

TEST_F(Caja, SistemasDeEstudioSustituyenElConsumo) {
  Clima(0.0f, 20.0f);
  C().ModoSistemaCalefaccion = "CasoConcreto";
  C().CombustibleSistemaCalefaccion = "Electricidad";
  C().RendimientoSistemaCalefaccion = 2.0f;
  C().ModoSistemaRefrigeracion = "CasoConcreto";
  C().CombustibleSistemaRefrigeracion = "GasNatural";
  C().RendimientoSistemaRefrigeracion = 3.0f;
  C().ModoSistemaACS = "CasoConcreto";
  C().CombustibleSistemaACS = "GLP";
  C().RendimientoSistemaACS = 0.0f;  // no efficiency: no consumption, never a division by zero
  C().SimularVariante(&registro);
  // January: 744 h of 2 kW over 100 m2, stored negative; the study system
  // burns A x demand / efficiency.
  EXPECT_NEAR(C().DemandaCalefaccion[1], -14.88f, 0.01f);
  EXPECT_NEAR(C().ElectricidadCalefaccion[1], 100.0f * 14.88f / 2.0f, 0.5f);
  EXPECT_EQ(C().GasNaturalCalefaccion[1], 0.0f);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(C().ElectricidadRefrigeracion[static_cast<std::size_t>(m)], 0.0f);
    EXPECT_EQ(C().GasNaturalRefrigeracion[static_cast<std::size_t>(m)], 0.0f);
    EXPECT_EQ(C().GLPACS[static_cast<std::size_t>(m)], 0.0f);
  }
  EXPECT_EQ(C().ElectricidadCalefaccion[0], 0.0f);  // year elements of the consumption records stay 0
}

TEST_F(Caja, CadaVarianteEscribeSuFichero) {
  ASSERT_TRUE(Gestor().CrearMejora("Mejora_3"));
  Edificio& m = Activo();
  ASSERT_EQ(&m, Gestor().GetEdificio("Mejora_3"));
  m.GetRecinto(0)->Suelo_habitable_m2 = 100.0f;
  m.GetCalculo()->SimularVariante(&registro);
  EXPECT_TRUE(std::filesystem::exists(Database("PruebaBisR3.xml")));
  EXPECT_FALSE(std::filesystem::exists(Database("PruebaBis.xml")));
}

}  // namespace
}  // namespace prueba

namespace prueba {
namespace {

// --- Demands of an hour -----------------------------------------------------------------

// A load the set-point does not need (heating above 0, cooling below 0) asks
// for nothing; the others are the load in kWh, heating negative.
TEST(DemandasDeLaHora, NingunaHoraPideMenosQueNada) {
  struct Caso {
    float cargaCalefaccion, cargaRefrigeracion;  // W
    float calefaccion, refrigeracion;            // kWh
  };
  const Caso casos[] = {
      {-2000.0f, 0.0f, -2.0f, 0.0f},  // heated: 2 kW for the hour
      {0.0f, 1500.0f, 0.0f, 1.5f},    // cooled
      {350.0f, 0.0f, 0.0f, 0.0f},     // a heated hour whose fans' heat leaves no load
      {0.0f, -420.0f, 0.0f, 0.0f},    // a cooled hour the same
      {0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Caso& c : casos) {
    const termico::DemandasHora d = termico::DemandasDeLaHora(c.cargaCalefaccion, c.cargaRefrigeracion);
    EXPECT_FLOAT_EQ(d.calefaccion, c.calefaccion) << c.cargaCalefaccion;
    EXPECT_FLOAT_EQ(d.refrigeracion, c.refrigeracion) << c.cargaRefrigeracion;
  }
}

}  // namespace
}  // namespace prueba
