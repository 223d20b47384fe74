// Routines that read the active building of the main window.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "app/entry/funbas.h"
#include "app/entry/tests/fixtures/basicas/motor_prueba.h"

namespace {

class EdificioActivo : public ::testing::Test {
 protected:
  VentanaDePrueba v;

  void General(int perfil, const std::string& modo, const std::string& reforma = "") {
    DatosGenerales dg = v.edificio().GetDatosGenerales();
    dg.PerfilUso = perfil;
    dg.ModoTrabajo = modo;
    dg.Reforma = reforma;
    v.edificio().SetDatosGenerales(dg);
  }
  void Zona(const std::string& zona) {
    Localizacion l = v.edificio().GetLocalizacion();
    l.ZonaClimatica = zona;
    v.edificio().SetLocalizacion(l);
  }
};

TEST_F(EdificioActivo, SeccionesSegunElEdificioActivo) {
  General(0, "Nuevo", "Reforma <25% envolvente");
  EXPECT_EQ(FunBas->AplicaSeccionHE("HE4"), "SI");
  EXPECT_EQ(FunBas->AplicaSeccionHE("HE9"), "SI");
  General(0, "Existente", "Reforma >25% envolvente");
  EXPECT_EQ(FunBas->AplicaSeccionHE("HE0"), "NO");
  EXPECT_EQ(FunBas->AplicaSeccionHE("HE1Kq"), "SI");
  General(0, "Existente", "Ampliación");
  EXPECT_EQ(FunBas->AplicaSeccionHE("HE1Klim"), "SI");
  EXPECT_EQ(FunBas->AplicaSeccionHE("HE4"), "NO");
  General(0, "Existente", "");
  EXPECT_EQ(FunBas->AplicaSeccionHE("HE0"), "");
}

TEST_F(EdificioActivo, InvalidarResultadosBorraAunqueNoHayaMunicipio) {
  for (const char* municipio : {"", "Madrid"}) {
    Localizacion l = v.edificio().GetLocalizacion();
    l.Municipio = municipio;
    v.edificio().SetLocalizacion(l);
    calculo& c = v.calc();
    c.EmisionesTotales = 20;
    c.DemandaCalefaccion = 30;
    c.DemandaRefrigeracion = 5;
    for (float& r : c.ResultadosAdicionales) r = 7;
    v.edificio().MarcarConResultados();

    FunBas->InvalidarResultados(&v.edificio());
    EXPECT_FALSE(v.edificio().TieneResultados()) << municipio;
    EXPECT_EQ(c.EmisionesTotales, 0) << municipio;
    EXPECT_EQ(c.DemandaCalefaccion + c.DemandaRefrigeracion + c.ResultadosAdicionales[4], 0) << municipio;
    EXPECT_EQ(c.FactorPaso, 0.331f);
  }
  FunBas->InvalidarResultados(nullptr);  // no building: nothing to clear
}

TEST_F(EdificioActivo, RejillaDeReferenciasCatastrales) {
  VentanaPrincipal& f = v.ventana();
  f.PonerTexto("CBCatastro", "DGC");
  f.PonerFilas("SGCatastro", 1);  // headings only
  EXPECT_TRUE(FunBas->ValidarReferenciasCatastrales());
  f.PonerFilas("SGCatastro", 3);
  for (int fila : {1, 2}) {
    f.PonerCelda("SGCatastro", 0, fila, "1234567AB1234C");
    f.PonerCelda("SGCatastro", 1, fila, "0001AB");
    f.PonerCelda("SGCatastro", 2, fila, "AB-12");
  }
  EXPECT_TRUE(FunBas->ValidarReferenciasCatastrales());
  f.PonerCelda("SGCatastro", 1, 2, "0001Ab");
  EXPECT_FALSE(FunBas->ValidarReferenciasCatastrales());
  f.PonerCelda("SGCatastro", 1, 2, "0001AB");
  f.PonerCelda("SGCatastro", 2, 1, "");  // an empty free part
  EXPECT_FALSE(FunBas->ValidarReferenciasCatastrales());
  f.PonerCelda("SGCatastro", 2, 1, "AB-12");
  f.PonerTexto("CBCatastro", "BFA");  // the parcel and property parts no longer fit
  EXPECT_FALSE(FunBas->ValidarReferenciasCatastrales());
}

TEST_F(EdificioActivo, FamiliaDelElementoEditado) {
  struct Caso {
    const char* nombre;
    const char* familia;
  } casos[] = {{"TechoVent2", "TechoInc"}, {"SueloOtro1", "TechoInt"}, {"SueloInt3", ""},  {"MuroExt", "MuroExt"},
               {"MuroExt9", "MuroExt"},    {"MuroOtro5", "MuroInt"},  {"MuroOtro8", ""},  {"TechoTerr3", "TechoTerr"},
               {"SueloTerr2", "SueloTerr"}, {"SueloExt", "SueloExt"}, {"TechoInc", ""},   {"muroext1", ""},
               {"SueloVent2", "TechoInt"},  {"SueloVent3", ""},       {"MuroTerr", "MuroTerr"}, {"TechoExt3", "TechoExt"}};
  for (const auto& c : casos) {
    v.ventana().ElementoEditado = c.nombre;
    EXPECT_EQ(FunBas->FamiliaElemento(), c.familia) << c.nombre;
  }
}

TEST_F(EdificioActivo, PresionAtmosfericaPorAltitud) {
  struct Caso {
    int altitud;
    float presion, tolerancia;
  } casos[] = {{0, 101325.0f, 0.0f}, {1000, 89874.5f, 0.1f}, {657, 93677.3f, 0.1f}, {-300, 104981.2f, 0.1f}};
  for (const auto& c : casos) {
    Localizacion l = v.edificio().GetLocalizacion();
    l.asnm = c.altitud;
    v.edificio().SetLocalizacion(l);
    EXPECT_NEAR(FunBas->PresionAtmosferica(), c.presion, c.tolerancia) << c.altitud;
  }
  Localizacion l = v.edificio().GetLocalizacion();
  l.asnm = 50000;  // no meaning for the formula: no undefined value either
  v.edificio().SetLocalizacion(l);
  EXPECT_EQ(FunBas->PresionAtmosferica(), 0.0f);
}

// --- Class letters --------------------------------------------------------------

class ClaseDelEdificio : public EdificioActivo {
 protected:
  void SetUp() override {
    Limites();
    General(0, "Existente");
    Zona("B3");
  }
  // Limits 10, 20 .. 60 for every indicator, and 100 .. 600 for heating demand.
  void Limites() {
    for (int k = 0; k < 6; ++k)
      for (int i = 0; i < 12; ++i) v.calc().LimitesClase[k][i] = (i == 1 ? 100.0f : 10.0f) * (k + 1);
  }
};

TEST_F(ClaseDelEdificio, BandasDeUnEdificioExistente) {
  EXPECT_EQ(FunBas->ClaseEnergetica("EmisionesTotales", 9.99f), "A");
  EXPECT_EQ(FunBas->ClaseEnergetica("EmisionesTotales", 10.0f), "B");
  EXPECT_EQ(FunBas->ClaseEnergetica("EmisionesTotales", 40.0f), "E");
  EXPECT_EQ(FunBas->ClaseEnergetica("EmisionesTotales", 50.0f), "F");
  EXPECT_EQ(FunBas->ClaseEnergetica("EmisionesTotales", 60.0f), "G");
  EXPECT_EQ(FunBas->ClaseEnergetica("DemandaCalefaccion", 60.0f), "A");  // its own limits
  EXPECT_EQ(FunBas->ClaseEnergetica("DemandaCalefaccion", 599.0f), "F");
  // Names outside the table take the limits of the total emissions.
  EXPECT_EQ(FunBas->ClaseEnergetica("DemandaACS", 60.0f), "G");
  EXPECT_EQ(FunBas->ClaseEnergetica("demandacalefaccion", 60.0f), "G");
}

TEST_F(ClaseDelEdificio, UnEdificioNuevoNuncaBajaDeE) {
  General(0, "Nuevo");
  EXPECT_EQ(FunBas->ClaseEnergetica("EmisionesTotales", 1e6f), "E");
  EXPECT_EQ(FunBas->ClaseEnergetica("EmisionesTotales", 55.0f), "E");
  EXPECT_EQ(FunBas->ClaseEnergetica("EmisionesTotales", 35.0f), "D");
}

TEST_F(ClaseDelEdificio, UltimoLimiteCero) {
  v.calc().LimitesClase[5][0] = 0.0f;
  EXPECT_EQ(FunBas->ClaseEnergetica("EmisionesTotales", 55.0f), "E");
  EXPECT_EQ(FunBas->ClaseEnergetica("EmisionesTotales", 39.0f), "D");
}

// An indicator whose scale the building's zone leaves empty (all six limits
// 0: cooling in a summer zone 1, heating in an alfa zone, with or without
// the suffix "c", or a tertiary reference that uses none of it) gets no
// letter, whatever the use and the zone's code; nor does cooling where the
// zone's code leaves it out ("C1", "D1", "E1" for the dwellings and "8hB").
TEST_F(ClaseDelEdificio, SinLetraDondeLaEscalaEstaVacia) {
  struct Caso {
    const char* zona;
    std::vector<int> vacios;  // indicators whose six limits are 0
  };
  const char* nombres[12] = {"EmisionesTotales",   "DemandaCalefaccion", "DemandaRefrigeracion", "EmisionesCalefaccion",
                             "EmisionesRefrigeracion", "EmisionesACS",  "EPriNoRCalefaccion",   "EPriNoRRefrigeracion",
                             "EPriNoRACS",         "EPriNoRTotales",     "EmisionesIlu",         "EPriNoRIlu"};
  for (const Caso& c : {Caso{"C1", {2, 4, 7}}, Caso{"E1c", {2, 4, 7}}, Caso{"alfa3c", {1, 3, 6}},
                        Caso{"alfa1c", {1, 2, 3, 4, 6, 7}}, Caso{"C1", {}}}) {
    Limites();
    Zona(c.zona);
    for (int i : c.vacios)
      for (int k = 0; k < 6; ++k) v.calc().LimitesClase[k][i] = 0.0f;
    for (int i = 0; i < 12; ++i) {
      const bool vacio = std::find(c.vacios.begin(), c.vacios.end(), i) != c.vacios.end();
      const bool frio = i == 2 || i == 4 || i == 7;
      for (int perfil : {0, 1, 2, 3, 4, 14}) {
        General(perfil, "Existente");
        const bool codigo = frio && perfil <= 3 && std::string(c.zona) == "C1";
        // 5 is below every first limit (10, or 100 for heating demand): "A".
        EXPECT_EQ(FunBas->ClaseEnergetica(nombres[i], 5.0f), vacio || codigo ? "( - )" : "A")
            << c.zona << nombres[i] << " " << perfil;
      }
    }
  }
}

// --- Fan consumption --------------------------------------------------------------

class VentiladoresDelEdificio : public EdificioActivo {
 protected:
  Recinto& zona() { return *v.edificio().GetRecinto(0); }
  DatosGenerales dg() { return v.edificio().GetDatosGenerales(); }
  void Guardar(const DatosGenerales& d) { v.edificio().SetDatosGenerales(d); }
};

TEST_F(VentiladoresDelEdificio, BloqueResidencialConVentanasAbiertasEnVerano) {
  DatosGenerales d = dg();
  d.PerfilUso = 1;
  d.TipoVentilacion2 = "Mecanica";
  d.ManejoVentanas2 = "Abiertas";
  d.Recuperador = "No";
  d.WRecuperador = 140;
  Guardar(d);
  Ventilacion ve = v.edificio().GetVentilacion();
  ve.N_viviendas = {4, 3, 2, 1, 0, 0};
  v.edificio().SetVentilacion(ve);

  EXPECT_FLOAT_EQ(FunBas->BalanceVentilacionHora(10, 100, 20, "SinFreecooling"), 1400.0f);
  EXPECT_FLOAT_EQ(zona().ConsumoVentilacion[10], 1400.0f);
  EXPECT_EQ(FunBas->BalanceVentilacionHora(11, 400, 20, "SinFreecooling"), 0.0f);
  EXPECT_EQ(zona().ConsumoVentilacion[11], 0.0f);
  d.ManejoVentanas2 = "Cerradas";
  Guardar(d);
  EXPECT_FLOAT_EQ(FunBas->BalanceVentilacionHora(11, 400, 20, "SinFreecooling"), 1400.0f);
  EXPECT_EQ(zona().HorasByPass[10] + zona().HorasByPass[11], 0.0f);
}

TEST_F(VentiladoresDelEdificio, BypassResidencialEstricto) {
  DatosGenerales d = dg();
  d.PerfilUso = 0;
  d.TipoVentilacion2 = "Mecanica";
  d.Recuperador = "SensibleConBypass";
  d.WRecuperador = 100;
  d.WRecuperadorr = 60;
  d.Teminrec = 15;
  d.Temaxrec = 30;
  Guardar(d);
  EXPECT_FLOAT_EQ(FunBas->BalanceVentilacionHora(1, 100, 20, "SinFreecooling"), 60.0f);
  EXPECT_EQ(zona().HorasByPass[1], 1.0f);
  EXPECT_FLOAT_EQ(FunBas->BalanceVentilacionHora(2, 100, 15, "SinFreecooling"), 100.0f);
  EXPECT_FLOAT_EQ(FunBas->BalanceVentilacionHora(3, 100, 30, "SinFreecooling"), 100.0f);
  EXPECT_EQ(zona().HorasByPass[2] + zona().HorasByPass[3], 0.0f);
}

TEST_F(VentiladoresDelEdificio, ResidencialHibridoSinConsumo) {
  DatosGenerales d = dg();
  d.TipoVentilacion2 = "Hibrida";
  d.Recuperador = "No";
  d.WRecuperador = 140;
  Guardar(d);
  for (int h : {1, 4000, 8760}) EXPECT_EQ(FunBas->BalanceVentilacionHora(h, 100, 20, "SinFreecooling"), 0.0f);
}

TEST_F(VentiladoresDelEdificio, RecuperadorAnadidoResidencial) {
  DatosGenerales d = dg();
  d.TipoVentilacion2 = "Hibrida";  // the added recoverer counts whatever the kind
  Guardar(d);
  zona().CaudalAireExterior[5] = 150;
  v.calc().EficienciaRecuperadorMejora = 75;
  EXPECT_NEAR(FunBas->BalanceVentilacionHora(5, 100, 20, "SinFreecooling"), 96.15, 0.01);
  v.calc().EficienciaRecuperadorMejora = 93;
  EXPECT_NEAR(FunBas->BalanceVentilacionHora(5, 100, 20, "SinFreecooling"), 141.15, 0.01);
  EXPECT_NEAR(zona().ConsumoVentilacion[5], 141.15, 0.01);

  // A block of ten dwellings moving ten times the flow uses ten units' consumption.
  d.PerfilUso = 1;
  Guardar(d);
  Ventilacion ve = v.edificio().GetVentilacion();
  ve.N_viviendas = {10, 0, 0, 0, 0, 0};
  v.edificio().SetVentilacion(ve);
  zona().CaudalAireExterior[5] = 1500;
  EXPECT_NEAR(FunBas->BalanceVentilacionHora(5, 100, 20, "SinFreecooling"), 1411.5, 0.1);
  // A block without dwellings has no fans (and no division by zero).
  ve.N_viviendas = {0, 0, 0, 0, 0, 0};
  v.edificio().SetVentilacion(ve);
  v.calc().EficienciaRecuperadorMejora = 93;
  EXPECT_EQ(FunBas->BalanceVentilacionHora(5, 100, 20, "SinFreecooling"), 0.0f);
}

// A measure's recovery unit in the building's air-handling unit: the
// building's fan rule (its control's part-load factor, the by-pass fans in
// by-pass hours) with the fans of a sensible unit with by-pass: the
// building's own where its unit is one, otherwise those the systems window
// sizes for it on the design flow (W per m3/s with recovery and by-passed:
// all-air 2 300 and 2 000 on the unit's flow, primary air 1 450 and 1 300 to
// terminal units, 1 800 and 1 650 with independent ventilation, on the
// outdoor air).
TEST_F(VentiladoresDelEdificio, TerciarioConRecuperadorAnadido) {
  DatosGenerales d = dg();
  d.PerfilUso = 5;
  d.ManejoVentilacion = "UTA";
  d.ControlVent = "Variador de frecuencia";
  d.CaudalUTA = 300;
  d.WRecuperador = 500;
  d.WRecuperadorr = 300;
  d.Teminrec = 15;
  d.Temaxrec = 30;
  d.TminImp = 14;
  Guardar(d);
  v.calc().EficienciaRecuperadorMejora = 84;
  zona().CaudalAireUTA[7] = 150;  // 50 %: 0,2281 with the frequency converter
  const float f = 0.2281125f;
  struct Caso {
    const char* propio;
    float recuperando, bypass;  // W before the factor
  };
  for (const Caso& c : {Caso{"No", 300.0f * 2300 / 3600, 300.0f * 2000 / 3600},
                        Caso{"SensibleSinBypass", 300.0f * 2300 / 3600, 300.0f * 2000 / 3600},
                        Caso{"EntalpicoConBypass", 300.0f * 2300 / 3600, 300.0f * 2000 / 3600},
                        Caso{"SensibleConBypass", 500, 300}}) {
    d.Recuperador = c.propio;
    Guardar(d);
    // 10 ºC recovers, 20 ºC lies in the by-pass band; free cooling by-passes an all-air unit.
    zona().HorasByPass[7] = 0;
    EXPECT_NEAR(FunBas->BalanceVentilacionHora(7, 100, 10, "SinFreecooling"), c.recuperando * f, 0.01) << c.propio;
    EXPECT_EQ(zona().HorasByPass[7], 0.0f);
    EXPECT_NEAR(FunBas->BalanceVentilacionHora(7, 100, 20, "SinFreecooling"), c.bypass * f, 0.01) << c.propio;
    EXPECT_EQ(zona().HorasByPass[7], 1.0f);
    zona().HorasByPass[7] = 0;
    EXPECT_NEAR(FunBas->BalanceVentilacionHora(7, 100, 10, "ConFreecooling"), c.bypass * f, 0.01) << c.propio;
    EXPECT_EQ(zona().HorasByPass[7], 1.0f);
  }
  // Primary air at 100 % of the design flow (factor 1): sized on the outdoor air.
  zona().Volumen_total_m3 = 150;
  Ventilacion ve = v.edificio().GetVentilacion();
  ve.nrenovventilacion = 1;
  v.edificio().SetVentilacion(ve);
  zona().CaudalAireExterior[7] = 150;
  d.Recuperador = "No";
  for (const auto& [manejo, recuperando, bypass] :
       {std::tuple{"UTAprimario_a_unid_terminales", 60.42f, 54.17f},
        std::tuple{"UTAprimario_Ventilacion_indep.", 75.0f, 68.75f}}) {
    d.ManejoVentilacion = manejo;
    Guardar(d);
    EXPECT_NEAR(FunBas->BalanceVentilacionHora(7, 100, 10, "SinFreecooling"), recuperando, 0.01) << manejo;
    EXPECT_NEAR(FunBas->BalanceVentilacionHora(7, 100, 20, "SinFreecooling"), bypass, 0.01) << manejo;
  }
  // At least 15 W each, as the window sizes them.
  zona().Volumen_total_m3 = 10;
  EXPECT_NEAR(FunBas->BalanceVentilacionHora(7, 100, 20, "SinFreecooling"),
              15 * FunBas->FactorCargaVentilador(1500, "Variador de frecuencia"), 0.01);
  // Intakes at each terminal unit: the measure changes none of their fans.
  d.ManejoVentilacion = "TomaUT";
  d.RendVentToma = 0.5f;
  d.PerdPresionToma = 100;
  Guardar(d);
  const float toma = FunBas->BalanceVentilacionHora(7, 100, 20, "SinFreecooling");
  v.calc().EficienciaRecuperadorMejora = 0;
  EXPECT_EQ(FunBas->BalanceVentilacionHora(7, 100, 20, "SinFreecooling"), toma);
}

// Dwellings with mechanical ventilation: the measure's unit keeps the
// building's fans where its unit is a sensible one with by-pass; another
// unit gets the fans the window sizes for the new one at the measure's
// efficiency, half of them by-passed.
TEST_F(VentiladoresDelEdificio, ResidencialMecanicaConRecuperadorAnadido) {
  DatosGenerales d = dg();
  d.PerfilUso = 0;
  d.TipoVentilacion2 = "Mecanica";
  d.ManejoVentanas2 = "Cerradas";
  d.WRecuperador = 100;
  d.WRecuperadorr = 60;
  d.Teminrec = 15;
  d.Temaxrec = 30;
  zona().Volumen_total_m3 = 150;
  Ventilacion ve = v.edificio().GetVentilacion();
  ve.nrenovventilacion = 1;
  v.edificio().SetVentilacion(ve);
  zona().CaudalAireExterior[5] = 150;
  v.calc().EficienciaRecuperadorMejora = 75;
  // (0,75 - 0,73) x 3 000 + 1 100 - 150 / 3 600 x 300 / 2 = 1 153,75 Pa; 2 x 1 153,75 x 150 / 3 600 W.
  const float sizing = 2 * 1153.75f * 150 / 3600;
  for (const auto& [propio, recuperando, bypass] :
       {std::tuple{"No", sizing, sizing / 2}, std::tuple{"SensibleSinBypass", sizing, sizing / 2},
        std::tuple{"SensibleConBypass", 100.0f, 60.0f}}) {
    d.Recuperador = propio;
    Guardar(d);
    EXPECT_NEAR(FunBas->BalanceVentilacionHora(5, 100, 10, "SinFreecooling"), recuperando, 0.01) << propio;
    EXPECT_NEAR(FunBas->BalanceVentilacionHora(5, 100, 20, "SinFreecooling"), bypass, 0.01) << propio;
  }
  EXPECT_NEAR(sizing, 96.15, 0.01);
}

TEST_F(VentiladoresDelEdificio, TerciarioSinRecuperadorAnadido) {
  DatosGenerales d = dg();
  d.PerfilUso = 4;
  d.ManejoVentilacion = "UTA";
  d.ControlVent = "Control por compuertas";
  d.CaudalUTA = 1000;
  d.Recuperador = "EntalpicoConBypass";
  d.WRecuperador = 500;
  d.WRecuperadorr = 300;
  d.Teminrec = 15;
  d.Temaxrec = 25;
  d.TminImp = 14;
  Guardar(d);
  zona().CaudalAireUTA[100] = 500;  // 50 %: 0.8625 with dampers
  // Free cooling with a by-pass unit: always by-passed.
  for (float t : {-5.0f, 20.0f, 40.0f}) {
    EXPECT_NEAR(FunBas->BalanceVentilacionHora(100, 100, t, "ConFreecooling"), 300 * 0.8625, 0.05) << t;
  }
  EXPECT_EQ(zona().HorasByPass[100], 1.0f);
  // Without free cooling: by the temperature band.
  zona().CaudalAireUTA[101] = 500;
  zona().CaudalAireUTA[102] = 500;
  EXPECT_NEAR(FunBas->BalanceVentilacionHora(101, 100, 30, "SinFreecooling"), 500 * 0.8625, 0.05);
  EXPECT_EQ(zona().HorasByPass[101], 0.0f);
  EXPECT_NEAR(FunBas->BalanceVentilacionHora(102, 100, 20, "SinFreecooling"), 300 * 0.8625, 0.05);
  EXPECT_EQ(zona().HorasByPass[102], 1.0f);
  EXPECT_EQ(FunBas->BalanceVentilacionHora(101, 100, 30, "Otro"), 0.0f);

  // Primary air: by-pass above the minimum supply temperature with free cooling.
  d.ManejoVentilacion = "UTAprimario_Ventilacion_indep.";
  d.ControlVent = "Variador de frecuencia";
  Guardar(d);
  zona().Volumen_total_m3 = 200;
  Ventilacion ve = v.edificio().GetVentilacion();
  ve.nrenovventilacion = 2;
  v.edificio().SetVentilacion(ve);
  zona().CaudalAireExterior[200] = 400;  // 100 %
  EXPECT_NEAR(FunBas->BalanceVentilacionHora(200, 100, 10, "ConFreecooling"), 500.0, 0.05);
  EXPECT_EQ(zona().HorasByPass[200], 0.0f);
  EXPECT_NEAR(FunBas->BalanceVentilacionHora(200, 100, 15, "ConFreecooling"), 300.0, 0.05);
  EXPECT_EQ(zona().HorasByPass[200], 1.0f);
  // No volume: no design flow, no consumption rather than an undefined value.
  zona().Volumen_total_m3 = 0;
  EXPECT_EQ(FunBas->BalanceVentilacionHora(200, 100, 15, "ConFreecooling"), 0.0f);
  d.CaudalUTA = 0;
  d.ManejoVentilacion = "UTA";
  Guardar(d);
  EXPECT_EQ(FunBas->BalanceVentilacionHora(100, 100, 20, "ConFreecooling"), 0.0f);
}

TEST_F(VentiladoresDelEdificio, TerciarioConTomaEnCadaUnidad) {
  DatosGenerales d = dg();
  d.PerfilUso = 3;
  d.ManejoVentilacion = "Unidades terminales";
  d.Ventilacion = 900;  // a stored flow the fans are not rated on
  d.PerdPresionToma = 200;
  d.RendVentToma = 0.5f;
  d.Recuperador = "SensibleConBypass";  // does not enter
  Guardar(d);
  // The design flow: 2 air changes over 1800 m3, 3600 m3/h (1 m3/s).
  zona().Volumen_total_m3 = 1800;
  Ventilacion ve = v.edificio().GetVentilacion();
  ve.nrenovventilacion = 2;
  v.edificio().SetVentilacion(ve);
  zona().CaudalAireExterior[50] = 1800;  // 50 %
  EXPECT_NEAR(FunBas->BalanceVentilacionHora(50, 100, 20, "SinFreecooling"), 0.5 * 1 * 200 / 0.5, 1e-3);
  d.RendVentToma = 0;
  Guardar(d);
  EXPECT_EQ(FunBas->BalanceVentilacionHora(50, 100, 20, "SinFreecooling"), 0.0f);
}

TEST_F(VentiladoresDelEdificio, HorasFueraDelAnoNoEscriben) {
  DatosGenerales d = dg();
  d.TipoVentilacion2 = "Mecanica";
  d.Recuperador = "No";
  d.WRecuperador = 80;
  Guardar(d);
  EXPECT_FLOAT_EQ(FunBas->BalanceVentilacionHora(0, 100, 20, "SinFreecooling"), 80.0f);
  EXPECT_FLOAT_EQ(FunBas->BalanceVentilacionHora(8761, 100, 20, "SinFreecooling"), 80.0f);
  EXPECT_EQ(zona().ConsumoVentilacion[0], 0.0f);  // the year's total stays the engine's
  EXPECT_FLOAT_EQ(FunBas->BalanceVentilacionHora(8760, 100, 20, "SinFreecooling"), 80.0f);
  EXPECT_FLOAT_EQ(zona().ConsumoVentilacion[8760], 80.0f);
}

// --- Internal loads ------------------------------------------------------------------

class CargasDelEdificio : public EdificioActivo {
 protected:
  // Every hour of the rows of the three load groups for the given day types.
  static void Perfiles(DatosGenerales& d, std::initializer_list<int> tipos, float ocupacion, float iluminacion,
                       float equipos) {
    for (int t : tipos)
      for (int h = 1; h <= 24; ++h) {
        d.Perfil(0, t - 1)[h] = ocupacion;
        d.Perfil(2, t - 1)[h] = iluminacion;
        d.Perfil(3, t - 1)[h] = equipos;
      }
  }
};

TEST_F(CargasDelEdificio, SinDiasDeUsoEsCero) {
  DatosGenerales d = v.edificio().GetDatosGenerales();
  d.PerfilUso = 3;
  Perfiles(d, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 100, 100, 100);
  d.Sensibleocupantes = 5;
  d.Iluminacion = 10;
  d.Equipos = 3;
  v.edificio().SetDatosGenerales(d);  // calendar all 0
  EXPECT_EQ(FunBas->CargaInternaMedia(), 0.0f);
}

TEST_F(CargasDelEdificio, TerciarioAlCienPorCien) {
  DatosGenerales d = v.edificio().GetDatosGenerales();
  d.PerfilUso = 3;
  Perfiles(d, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 100, 100, 100);
  d.Sensibleocupantes = 5;
  d.Iluminacion = 10;
  d.Equipos = 3;
  for (int dia = 1; dia <= 365; ++dia) d.TipoDia[dia] = 1 + dia % 9;
  v.edificio().SetDatosGenerales(d);
  EXPECT_NEAR(FunBas->CargaInternaMedia(), 18.0f, 1e-5);

  // Only working days loaded: 261 working days and 104 weekend days.
  Perfiles(d, {2, 3, 4, 5, 6, 7, 8, 9}, 0, 0, 0);
  for (int dia = 1; dia <= 365; ++dia) {
    const int semana = FunBas->DiaDeLaSemana(dia);  // 1 Monday .. 6 Saturday, 0 Sunday
    d.TipoDia[dia] = semana == 0 ? 3 : (semana == 6 ? 2 : 1);
  }
  v.edificio().SetDatosGenerales(d);
  int laborables = 0;
  for (int dia = 1; dia <= 365; ++dia) laborables += d.TipoDia[dia] == 1;
  ASSERT_EQ(laborables, 261);
  EXPECT_NEAR(FunBas->CargaInternaMedia(), 18.0 * 261 / 365, 1e-4);
  EXPECT_NEAR(FunBas->CargaInternaMedia(), 12.87, 0.005);
}

TEST_F(CargasDelEdificio, ResidencialSumaLosValoresDelHorario) {
  for (int perfil : {0, 1, 2}) {
    DatosGenerales d = v.edificio().GetDatosGenerales();
    d.PerfilUso = perfil;
    Perfiles(d, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, 2, 1);
    d.Sensibleocupantes = 50;  // the maxima do not enter
    for (int dia = 1; dia <= 365; ++dia) d.TipoDia[dia] = 1 + (dia * 7) % 9;
    v.edificio().SetDatosGenerales(d);
    EXPECT_NEAR(FunBas->CargaInternaMedia(), 4.0f, 1e-5) << perfil;
  }
}

TEST_F(CargasDelEdificio, TiposDeDiaFueraDeRangoSinCarga) {
  DatosGenerales d = v.edificio().GetDatosGenerales();
  d.PerfilUso = 0;
  Perfiles(d, {1}, 2, 1, 1);
  for (int dia = 1; dia <= 365; ++dia) d.TipoDia[dia] = dia <= 73 ? 10 : (dia <= 146 ? -1 : 1);
  v.edificio().SetDatosGenerales(d);
  EXPECT_NEAR(FunBas->CargaInternaMedia(), 4.0 * 219 / 365, 1e-4);
}

}  // namespace
