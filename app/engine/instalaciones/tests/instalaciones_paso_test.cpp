// Served areas, the installations pass of an hour with the default equipment,
// the progress gauge and the moisture balance.

#include "app/engine/instalaciones/tests/instalaciones_prueba.h"

using namespace prueba_instalaciones;
using namespace instal;

namespace {

Instalaciones Caldera(int n, float Q, const char* emisor = "Radiadores") {
  Instalaciones i;
  i.Seleccion = "1 Caldera";
  i.NEquipos = n;
  i.QcalorCaldera1 = Q;
  i.RendCalor1 = 1.0f;
  i.cC0 = 1.0f;
  i.gC0 = 1.0f;
  i.CombCalor1 = "GasNatural";
  i.Emisor = emisor;
  i.TipoInstalacionesG = "Individual/Vivienda";
  return i;
}

Instalaciones Split(float Qs) {
  Instalaciones i;
  i.Seleccion = "Equipo Split";
  i.NEquipos = 1;
  i.QFrioTot1 = Qs / 0.75f;
  i.QFrioSen1 = Qs;
  i.WeFrio1 = Qs / 3.0f;
  i.Fabricante = "Defecto";
  i.eR0 = 1.0f;
  i.aR0 = 1.0f;
  i.bR0 = 1.0f;
  i.cR1 = 1.0f;
  return i;
}

void Demanda(Entorno& e, int h, float cal, float ref, float vent = 0.0f, float acs = 0.0f) {
  Recinto& z = e.Zona();
  z.DemandaCalefaccionHoraria[h] = -cal;
  z.DemandaRefrigeracionHoraria[h] = ref;
  z.DemandaVentilacion[h] = vent;
  z.DemandaACSInicialHoraria[h] = acs;
}

void Pasada(Entorno& e, int h, unsigned char flagVent = 0) {
  e.c->SimularInstalacionesHora(e.c->THE[h], 15.0f, 21.0f, e.c->TSE[h], h, e.Item(), flagVent);
}

// The heating area the run gives a system; the system keeps what was typed.
float Sup(Entorno& e, int s) { return e.c->SuperficiesServidas().at(static_cast<std::size_t>(s)).calefaccion; }
float Tecleada(Entorno& e, int s) { return e.edificio->GetSistemaResidencial(s)->GetSupCalefaccion(); }

}  // namespace

TEST(InstalacionesPaso, SuperficiesServidasPorCapacidad) {
  {
    Entorno e;
    e.Sistema("Calefaccion", Caldera(2, 20.0f), 0, 10, 10);
    e.c->RepartirSuperficieSistemas();
    EXPECT_FLOAT_EQ(Sup(e, 0), 100.0f);
    EXPECT_FLOAT_EQ(e.c->SuperficiesServidas()[0].refrigeracion, 0.0f);
    EXPECT_FLOAT_EQ(Tecleada(e, 0), 10.0f);
    EXPECT_FLOAT_EQ(e.edificio->GetSistemaResidencial(0)->GetSupRefrigeracion(), 10.0f);
  }
  {
    Entorno e;
    e.Sistema("Calefaccion", Caldera(1, 30.0f), 0, 5, 0);
    e.Sistema("Calefaccion", Caldera(1, 10.0f), 0, 5, 0);
    e.Sistema("ACS", Caldera(1, 10.0f), 50, 40, 40);
    e.c->RepartirSuperficieSistemas();
    EXPECT_FLOAT_EQ(Sup(e, 0), 75.0f);
    EXPECT_FLOAT_EQ(Sup(e, 1), 25.0f);
    EXPECT_FLOAT_EQ(Sup(e, 2), 0.0f);
    EXPECT_FLOAT_EQ(e.edificio->GetSistemaResidencial(2)->GetSupACS(), 50.0f);  // never changed here
    EXPECT_FLOAT_EQ(Tecleada(e, 0), 5.0f);
    EXPECT_FLOAT_EQ(Tecleada(e, 1), 5.0f);
    EXPECT_FLOAT_EQ(Tecleada(e, 2), 40.0f);
  }
  {
    Entorno e;
    Instalaciones est;
    est.Seleccion = "Rend. estacional";
    e.Sistema("Calefaccion", est, 0, 0, 0);
    e.Sistema("Calefaccion", Caldera(1, 10.0f), 0, 0, 0);
    Instalaciones hib = Caldera(1, 10.0f);
    hib.Seleccion = "1 BC aire-agua + 1 Caldera";
    hib.QcalorBC1 = 20.0f;
    e.Sistema("Calefaccion", hib, 0, 0, 0);  // counts 15
    e.Sistema("Calefaccion", Caldera(1, 8.0f, "Sist.Vent."), 0, 0, 0);
    e.c->RepartirSuperficieSistemas();
    EXPECT_FLOAT_EQ(Sup(e, 0), 100.0f);
    EXPECT_FLOAT_EQ(Sup(e, 1), 40.0f);
    EXPECT_FLOAT_EQ(Sup(e, 2), 60.0f);
    EXPECT_FLOAT_EQ(Sup(e, 3), 100.0f);  // its own group
  }
  {
    Entorno e;
    Instalaciones& i = e.Sistema("Calefaccion", Caldera(0, 10.0f), 0, 30, 30);
    ConsumoTotal(i) = 9.0f;
    ProduccionCalefaccion(i) = 4.0f;
    e.c->RepartirSuperficieSistemas();
    EXPECT_FLOAT_EQ(Sup(e, 0), 0.0f);
    EXPECT_FLOAT_EQ(ConsumoTotal(i), 0.0f);
    EXPECT_FLOAT_EQ(ProduccionCalefaccion(i), 0.0f);
  }
}

TEST(InstalacionesPaso, UnSistemaCubreLaCargaDeTodoElEdificio) {
  Entorno e;
  e.Sistema("Calefaccion", Caldera(1, 10.0f), 0, 100, 0);
  e.c->RepartirSuperficieSistemas();
  Demanda(e, 2, 6.0f, 0.0f);
  Pasada(e, 2);
  const BaseCalculo& b = e.c->Base();
  EXPECT_NEAR(b.EnergiaCubiertaCalefaccion, 6.0f, 1e-5f);
  EXPECT_FLOAT_EQ(b.CargaNoAtendidaCalefaccion, 0.0f);
  EXPECT_FLOAT_EQ(b.DefectoCalefaccion[1], 0.0f);
  // Overloaded: the rest goes to the default equipment.
  Demanda(e, 3, 13.0f, 0.0f);
  Pasada(e, 3);
  EXPECT_NEAR(e.c->Base().CargaNoAtendidaCalefaccion, 3.0f, 1e-5f);
  EXPECT_NEAR(e.c->Base().DefectoCalefaccion[1], 3.0f / 0.9f, 1e-5f);
  EXPECT_NEAR(e.Zona().CalorDefecto[3], 3000.0f, 0.01f);
  // An uncovered value below 0.001 kWh counts as covered.
  e.edificio->GetSistemaResidencial(0)->GetInstalaciones(0)->QcalorCaldera1 = 4.0f - 0.0009f;
  Demanda(e, 4, 4.0f, 0.0f);
  Pasada(e, 4);
  EXPECT_FLOAT_EQ(e.c->Base().CargaNoCubiertaCalefaccion, 0.0f);
}

TEST(InstalacionesPaso, DosSistemasQueSumanMasQueElEdificio) {
  Entorno e;
  e.Sistema("Refrigeracion", Split(3.0f), 0, 0, 80);
  e.Sistema("Refrigeracion", Split(3.0f), 0, 0, 80);
  // Areas as entered (no capacity split for this test).
  Demanda(e, 2, 0.0f, 5.0f);
  Pasada(e, 2);
  const BaseCalculo& b = e.c->Base();
  // SRef is limited to A0; the first takes 4 (80 %) and covers 3, the
  // second its 4 capped at what is left, 2 of the first's plus 1: 3 covered.
  EXPECT_NEAR(b.EnergiaCubiertaRefrigeracion, 5.0f, 1e-4f);
  EXPECT_NEAR(b.CargaNoAtendidaRefrigeracion, 0.0f, 1e-4f);
}

TEST(InstalacionesPaso, EquiposPorDefectoNo) {
  Entorno e;
  e.Datos([](DatosGenerales& d) { d.Equipos_Defecto = "NO"; });
  e.Sistema("Calefaccion", Caldera(1, 2.0f), 0, 50, 0);
  e.Zona().CalorDefecto[2] = 123.0f;
  BaseCalculo b = e.c->Base();
  b.DefectoCalefaccion[1] = 7.0f;
  b.DefectoACS[1] = 7.0f;
  e.c->Base() = b;
  Demanda(e, 2, 6.0f, 0.0f, 0.0f, 1.5f);
  Pasada(e, 2);
  EXPECT_FLOAT_EQ(e.c->Base().DefectoCalefaccion[1], 0.0f);
  EXPECT_FLOAT_EQ(e.c->Base().DefectoACS[1], 0.0f);
  EXPECT_FLOAT_EQ(e.Zona().CalorDefecto[2], 123.0f);
  EXPECT_NEAR(e.Zona().CalorACSDefecto[2], 1500.0f, 0.01f);  // no hot-water system: all to default
  EXPECT_NEAR(e.c->Base().CargaNoAtendidaCalefaccion, 1.0f + 3.0f, 1e-5f);
}

TEST(InstalacionesPaso, SinSistemasTodoVaAlEquipoPorDefecto) {
  Entorno e;
  Demanda(e, 2, 4.0f, 0.0f, 0.0f, 2.0f);
  Pasada(e, 2);
  const BaseCalculo& b = e.c->Base();
  EXPECT_NEAR(b.CorreccionCargaCalefaccion, 4.0f, 1e-6f);
  EXPECT_NEAR(b.CargaNoAtendidaCalefaccion, 4.0f, 1e-6f);
  EXPECT_NEAR(b.CargaDefectoACS, 2.0f, 1e-6f);
  EXPECT_NEAR(b.DefectoACS[1], 2.0f / 0.9f, 1e-5f);
}

TEST(InstalacionesPaso, ProgresoDeLasDosPasadas) {
  Entorno e;
  e.c->ActualizarProgreso(745, 0);
  ASSERT_FALSE(e.host.progresos.empty());
  EXPECT_EQ(e.host.progresos.back(), 8);
  e.c->ActualizarProgreso(2, 0);
  EXPECT_TRUE(e.ventana.Visible("CGauge5"));
  e.c->ActualizarProgreso(8017, 1);
  EXPECT_EQ(e.host.progresos.back(), 100);
  EXPECT_TRUE(e.ventana.Visible("CGauge5"));
  e.c->ActualizarProgreso(8018, 1);
  EXPECT_FALSE(e.ventana.Visible("CGauge5"));
}

// --- A year of the pass: demand = delivered by the systems + default equipment ----

namespace {

struct CasoPaso {
  const char* nombre;
  const char* manejo;
  unsigned char flagVent;
  void (*sistemas)(Entorno&);
};

}  // namespace

TEST(InstalacionesPaso, UnAnoCierraElBalanceEnCadaReparto) {
  const CasoPaso casos[] = {
      {"un sistema", "TomaUT", 0, [](Entorno& e) { e.Sistema("Calefaccion", Caldera(1, 5.0f), 0, 100, 0); }},
      {"medio edificio", "TomaUT", 0, [](Entorno& e) { e.Sistema("Calefaccion", Caldera(1, 5.0f), 0, 50, 0); }},
      {"dos sistemas", "TomaUT", 0,
       [](Entorno& e) {
         e.Sistema("Calefaccion", Caldera(1, 2.0f), 0, 70, 0);
         e.Sistema("Calefaccion+Refrigeracion", Split(3.0f), 0, 70, 90);
       }},
      {"rooftop sin ventilacion", "TomaUT", 0,
       [](Entorno& e) {
         Instalaciones r = Split(3.0f);
         r.Seleccion = "Rooftop";
         e.Sistema("Refrigeracion", r, 0, 0, 60);
         e.Sistema("Calefaccion", Caldera(1, 4.0f), 0, 100, 0);
       }},
      {"UTA", "UTA", 1,
       [](Entorno& e) {
         e.Sistema("Calefaccion", Caldera(1, 2.0f, "Sist.Vent."), 0, 100, 0);
         e.Sistema("Calefaccion", Caldera(1, 3.0f), 0, 100, 0);
       }},
      {"ventilacion", "TomaUT", 1,
       [](Entorno& e) {
         e.Sistema("Calefaccion", Caldera(1, 1.0f, "Sist.Vent."), 0, 100, 0);
         e.Sistema("Calefaccion", Caldera(1, 4.0f), 0, 100, 0);
         Instalaciones v = Split(1.0f);
         v.Emisor = "Sist.Vent.";
         e.Sistema("Refrigeracion", v, 0, 0, 100);
         e.Sistema("Refrigeracion", Split(3.0f), 0, 0, 100);
       }},
      {"ventilacion parcial", "TomaUT", 1,
       [](Entorno& e) {
         e.Sistema("Calefaccion", Caldera(1, 1.0f, "Sist.Vent."), 0, 40, 0);
         e.Sistema("Calefaccion", Caldera(1, 4.0f), 0, 80, 0);
       }},
  };
  for (const CasoPaso& k : casos) {
    Entorno e;
    e.Datos([](DatosGenerales& d) { d.Equipos_Defecto = "SI"; });
    DatosGenerales d = e.edificio->GetDatosGenerales();
    d.ManejoVentilacion = k.manejo;
    e.edificio->SetDatosGenerales(d);
    k.sistemas(e);
    // Served areas as entered: the balance must hold whatever they are.
    double demandaCal = 0, demandaRef = 0, cubiertaCal = 0, cubiertaRef = 0, defectoCal = 0, defectoRef = 0;
    for (int h = 1; h <= 8760; ++h) {
      const double t = std::sin(2 * M_PI * h / 8760.0 + 1.3);
      const float cal = t < 0 ? static_cast<float>(-6.0 * t) : 0.0f;
      const float ref = t > 0.2 ? static_cast<float>(5.0 * t) : 0.0f;
      // The ventilation air needs heating in some heating hours and cooling in
      // others, and also in hours of the other side.
      const float vent = static_cast<float>(((h % 3) - 1) * 1.5);
      Demanda(e, h, cal, ref, vent);
      Pasada(e, h, k.flagVent);
      const BaseCalculo& b = e.c->Base();
      demandaCal += cal;
      demandaRef += ref;
      defectoCal += b.CargaNoAtendidaCalefaccion;
      defectoRef += b.CargaNoAtendidaRefrigeracion;
    }
    cubiertaCal = e.c->Base().EnergiaCubiertaCalefaccion;
    cubiertaRef = e.c->Base().EnergiaCubiertaRefrigeracion;
    EXPECT_NEAR(cubiertaCal + defectoCal, demandaCal, 1e-3 * demandaCal) << k.nombre;
    EXPECT_NEAR(cubiertaRef + defectoRef, demandaRef, 1e-3 * demandaRef) << k.nombre;
    EXPECT_GT(cubiertaCal + cubiertaRef, 0.0) << k.nombre;
  }
}

TEST(InstalacionesPaso, VentilacionEnfriandoEnUnaHoraDeCalefaccion) {
  Entorno e;
  DatosGenerales d = e.edificio->GetDatosGenerales();
  d.ManejoVentilacion = "TomaUT";
  e.edificio->SetDatosGenerales(d);
  e.Sistema("Calefaccion", Caldera(1, 1.0f, "Sist.Vent."), 0, 100, 0);
  e.Sistema("Calefaccion", Caldera(1, 10.0f), 0, 100, 0);
  Demanda(e, 2, 6.0f, 0.0f, -1.0f);
  Pasada(e, 2, 1);
  // The heating demand reaches the room system instead of vanishing.
  EXPECT_NEAR(e.c->Base().EnergiaCubiertaCalefaccion, 6.0f, 1e-5f);
  EXPECT_NEAR(e.c->Base().CargaNoAtendidaCalefaccion, 0.0f, 1e-5f);
}

TEST(InstalacionesPaso, DosEjecucionesDanLoMismo) {
  auto ejecutar = [](Entorno& e) {
    e.c->RepartirSuperficieSistemas();
    for (int h = 1; h <= 24 * 40; ++h) {
      e.c->CCACh[h] = ((h - 1) % 24 == 8) ? 100.0f : 0.0f;
      Demanda(e, h, static_cast<float>(h % 7), 0.0f, 0.0f, e.c->CCACh[h] * 0.01f * 100.0f / 3600.0f * 50 * 4.184f);
      Pasada(e, h);
    }
    std::vector<float> r;
    const BaseCalculo& b = e.c->Base();
    for (int m = 1; m <= 2; ++m) r.insert(r.end(), {b.GasNaturalCalefaccion[m], b.GasNaturalACS[m], b.DefectoACS[m]});
    r.push_back(b.EnergiaCubiertaCalefaccion);
    r.push_back(b.EnergiaCubiertaACS);
    Instalaciones& i = *e.edificio->GetSistemaResidencial(0)->GetInstalaciones(0);
    r.insert(r.end(), i.EnergiaGenerador.begin(), i.EnergiaGenerador.end());
    r.insert(r.end(), i.SumasInstalacion.begin(), i.SumasInstalacion.end());
    r.push_back(i.ConsumoVentUTC);
    r.push_back(e.Serie(ACSEntregadaHora, 9));
    return r;
  };
  Entorno e;
  e.c->LitrosACSDia = 100.0f;
  Instalaciones i = Caldera(1, 5.0f, "Fancoil");
  i.NEmisores = 1;
  i.CaudalVent = 500;
  i.SaltoPVent = 75;
  i.rendVent = 0.6f;
  i.TimpACS = 50.0f;
  e.Sistema("ACS+Calefaccion", i, 100, 100, 0);
  const std::vector<float> primera = ejecutar(e);
  // The driver clears the month records at the start of a run.
  BaseCalculo b = e.c->Base();
  b.GasNaturalCalefaccion.fill(0);
  b.GasNaturalACS.fill(0);
  b.DefectoACS.fill(0);
  b.ElecVentiladoresCalefaccion.fill(0);
  e.c->Base() = b;
  const std::vector<float> segunda = ejecutar(e);
  EXPECT_EQ(primera, segunda);
  EXPECT_GT(primera[0], 0.0f);
}

// --- Moisture balance ----------------------------------------------------------------

TEST(InstalacionesPaso, HumedadInteriorSeRelajaHaciaLaExterior) {
  Entorno e;
  Recinto& z = e.Zona();
  z.Volumen_total_m3 = 300.0f;
  for (int h = 1; h <= 4; ++h) {
    e.c->WE[h] = 0.006f;
    e.c->QOCUPLh[h] = 0.0f;
    e.c->NRR[h] = 100.0f;
    z.TempSecaLocal[h] = 22.0f;
    z.CaudalAireExterior[h] = 300.0f;  // one air change per hour
  }
  z.HumedadEspecificaLocal[1] = 0.010f;
  e.c->CargaLatenteHora(2, 0.0f, 0.0f);
  EXPECT_NEAR(z.HumedadEspecificaLocal[2], 0.006f + 0.004f * std::exp(-1.0f), 1e-6f);
  // A second call with the same arguments gives the same value.
  const float w2 = z.HumedadEspecificaLocal[2];
  e.c->CargaLatenteHora(2, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(z.HumedadEspecificaLocal[2], w2);
  // A humidifier holds the minimum relative humidity and records its heat.
  e.Datos([](DatosGenerales& d) {
    d.UTAHumectacion = "HumectadorVapor";
    d.HRmin = 30.0f;
  });
  e.c->WE[3] = 0.001f;
  z.HumedadEspecificaLocal[2] = 0.002f;
  e.c->CargaLatenteHora(3, 0.0f, 0.0f);
  EXPECT_NEAR(z.HumedadEspecificaLocal[3], FunBas->HumedadAbsoluta(22.0f, 30.0f, 101325.0f), 1e-6f);
  EXPECT_GT(z.CalorHumectador[3], 0.0f);
  // A building without volume follows the outdoor air, never NaN.
  z.Volumen_total_m3 = 0.0f;
  e.c->CargaLatenteHora(4, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(z.HumedadEspecificaLocal[4], e.c->WE[4]);
}
