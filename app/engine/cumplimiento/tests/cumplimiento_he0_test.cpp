// HE0 as CTE DB-HE 2019 defines it: the indicators of a building of other
// uses than residential count every service of the code (lighting and the
// ventilation fans included), and the extra-peninsular factors apply to
// every building in the Balearic and Canary Islands, Ceuta and Melilla.
// Limits and verdicts are worked here from the code's tables:
//   residential, new work:      C_ep,nren,lim  A 25  B 28  C 32  D 38  E 43
//                               C_ep,tot,lim   A 50  B 56  C 64  D 76  E 86
//   residential, change of use: C_ep,nren,lim  A 50  B 55  C 65  D 70  E 80
//                               C_ep,tot,lim   A 75  B 80  C 90  D 105 E 115
//   other uses: C_ep,nren,lim = B 50 + 8 C_FI, C_ep,tot,lim = B 150 + 9 C_FI
//   outside the peninsula: residential x 1.25 (nren) and x 1.15 (tot),
//   other uses x 1.40 on both.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/cumplimiento/cumplimiento_interno.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/entry/funbas.h"
#include "platform/rtl/rutas.h"

namespace {

using cumplimiento::ComprobacionHE1;
using cumplimiento::ComprobarHE1;

class HE0Codigo : public prueba::Motor {
 protected:
  void SetUp() override {
    rtl::FijarCarpetaPrograma(Carpeta());
    rtl::FijarRaizDatos(Carpeta());
    for (const char* t : proyecto_prueba::kFicherosDelPrograma) ASSERT_TRUE(CopiarDeLaConstruccion(t)) << t;
    for (const char* t : {"databaseCTE/ZonaB3.met", "database/Klimite.xml", "database/RadJulio.xml",
                          "database/Accesorios.xml", "database/ValorMaximoU.xml", "database/PuentesTermicos.xml"})
      ASSERT_TRUE(CopiarDeLaConstruccion(t)) << "Falta " << t << " en " << PV_BIN_DIR;
  }

  ComprobacionHE1 Comprobar() { return ComprobarHE1(Activo(), "Viejo"); }

  // The shop of Avenida del Puerto in Valencia (B3), 420 m2, with its
  // schedules in per cent: open 9 to 20 h on working days and 10 to 14 h on
  // Saturdays, closed on Sundays; lighting and equipment at 5 % out of
  // hours on working days; the day's hot water spread over the open hours.
  // Default equipment covers its services.
  void Comercio() {
    Edificio& e = Activo();
    proyecto_prueba::PrepararEdificio(e, 6);
    Localizacion l = e.GetLocalizacion();
    l.ZonaClimatica = "B3";
    l.Provincia = "Valencia/València";
    l.Municipio = "Valencia";
    l.asnm = 23;
    l.latitud = 39.5f;
    e.SetLocalizacion(l);
    Recinto& r = *e.GetRecinto(0);
    r.Suelo_habitable_m2 = 420;
    r.Volumen_total_m3 = 1680;
    r.Muro_ext_norte_m2[0] = 60;
    r.Muro_ext_sur_m2[0] = 40;
    r.Muro_ext_este_m2[0] = 80;
    r.Muro_ext_oeste_m2[0] = 0;
    r.Cubierta_horiz_sol_m2[0] = 420;
    r.Suelo_al_terreno_m2[0] = 420;
    r.Perimetro_Ext_Suelo_Terreno_m[0] = 84;
    e.GetComposicion(FunBas->IndiceTipoElemento("MuroExt1"))->U = 0.38f;
    e.GetComposicion(FunBas->IndiceTipoElemento("TechoExt1"))->U = 0.35f;
    e.GetComposicion(FunBas->IndiceTipoElemento("SueloTerr1"))->U = 0.5f;

    DatosGenerales d = e.GetDatosGenerales();
    d.ModoTrabajo = "Nuevo";
    d.Equipos_Defecto = "SI";
    d.Sensibleocupantes = 7;
    d.Latenteocupantes = 4.5f;
    d.Iluminacion = 12;
    // The load the lighting page makes: 12 W/m2 installed, no shop windows,
    // at 400 lux (VEII 100 × 12 / 400 = 3, the profile's).
    d.EPotIluMax = 12;
    d.Lux = 400;
    d.Equipos = 6;
    d.CriterioACS = "Otro";
    d.Nm2_p = 10;
    for (int m = 1; m <= 12; ++m) d.AccionMes[static_cast<std::size_t>(m)] = "Cale+Refri";
    for (int dia = 0; dia < 3; ++dia)
      for (int g = 0; g < 8; ++g) d.Perfil(g, dia).fill(0.0f);
    for (std::size_t t = 1; t <= 24; ++t) {
      const bool abierto = t >= 9 && t <= 20;
      const bool sabado = t >= 10 && t <= 14;
      for (int g : {0, 1, 6}) {
        d.Perfil(g, 0)[t] = abierto ? 100.0f : 0.0f;
        d.Perfil(g, 1)[t] = sabado ? 100.0f : 0.0f;
      }
      for (int g : {2, 3}) {
        d.Perfil(g, 0)[t] = abierto ? 100.0f : 5.0f;
        d.Perfil(g, 1)[t] = sabado ? 100.0f : 0.0f;
      }
      // Hot water: the day's demand spread over the open hours.
      d.Perfil(7, 0)[t] = abierto ? 100.0f / 12.0f : 0.0f;
      d.Perfil(7, 1)[t] = sabado ? 100.0f / 5.0f : 0.0f;
      d.Perfil(4, 0)[t] = t >= 8 && t <= 20 ? 20.0f : 0.0f;
      d.Perfil(5, 0)[t] = t >= 8 && t <= 20 ? 25.0f : 0.0f;
      d.Perfil(4, 1)[t] = t >= 9 && t <= 14 ? 20.0f : 0.0f;
      d.Perfil(5, 1)[t] = t >= 9 && t <= 14 ? 25.0f : 0.0f;
    }
    e.SetDatosGenerales(d);
    e.InvalidarResultados();
  }
};

TEST_F(HE0Codigo, ComercioConHorariosRealesCuentaIluminacionYVentilacion) {
  Comercio();
  // Mean internal load by hand: the year starts on a Monday, so 261 working
  // days, 52 Saturdays and 52 Sundays. A working day: 12 h of 7 + 12 + 6 W/m2
  // and 12 h of 5 % of 12 + 6; a Saturday: 5 h of 25 W/m2.
  const double laborable = 12 * (7 + 12 + 6) + 12 * 0.05 * (12 + 6);
  const double sabado = 5 * 25;
  const double CFI = (261 * laborable + 52 * sabado) / 8760.0;
  // The program adds the hours up in single precision.
  EXPECT_NEAR(FunBas->CargaInternaMedia(), CFI, 1e-3);
  const double limiteNoRenovable = 50 + 8 * CFI, limiteTotal = 150 + 9 * CFI;

  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << (host.mensajes.empty() ? "" : host.Textos().front());
  const BaseCalculo& b = Calculo().Base();
  EXPECT_NEAR(b.CEPNRENLIM, limiteNoRenovable, 0.01);
  EXPECT_NEAR(b.CEPTOTLIM, limiteTotal, 0.01);
  // The run's lighting and fans are part of the figures.
  ASSERT_GT(b.EPriNoRIlu[0], 0.0f);
  ASSERT_GT(b.EPTotalIlu[0], 0.0f);
  const double noRenovable = double(b.EPriNoRCalefaccion[0]) + b.EPriNoRRefrigeracion[0] + b.EPriNoRACS[0] +
                             b.EPriNoRVentilacion[0] + b.EPriNoRIlu[0];
  const double total = double(b.EPTotalCalefaccion[0]) + b.EPTotalRefrigeracion[0] + b.EPTotalACS[0] +
                       b.EPTotalVentilacion[0] + b.EPTotalIlu[0];

  const ComprobacionHE1 r = Comprobar();
  ASSERT_TRUE(r.comprobado) << r.motivo;
  // The labels: five significant digits.
  auto cerca = [](const std::string& texto, double valor) {
    return std::fabs(rtl::ParseNumberPrefix(texto) - valor) <= 0.01 + 5e-5 * std::fabs(valor);
  };
  EXPECT_TRUE(cerca(r.LConsumoRealEnergiaprimaria, noRenovable)) << r.LConsumoRealEnergiaprimaria << " " << noRenovable;
  EXPECT_TRUE(cerca(r.LConsumoRealEnergiaprimariaTotal, total)) << r.LConsumoRealEnergiaprimariaTotal << " " << total;
  EXPECT_TRUE(cerca(r.LConsumoLimiteEnergiaprimaria, limiteNoRenovable)) << r.LConsumoLimiteEnergiaprimaria;
  EXPECT_TRUE(cerca(r.LConsumoLimiteEnergiaprimariaTotal, limiteTotal)) << r.LConsumoLimiteEnergiaprimariaTotal;
  EXPECT_EQ(r.LHE0, noRenovable > limiteNoRenovable ? "No Cumple" : "Cumple") << noRenovable;
  EXPECT_EQ(r.LHE01, total > limiteTotal ? "No Cumple" : "Cumple") << total;
  ASSERT_EQ(r.ChartHE0.size(), 2u);
  EXPECT_NEAR(r.ChartHE0[1].y, noRenovable, 1e-3 * noRenovable);
  EXPECT_NEAR(r.ChartHE01[1].y, total, 1e-3 * total);
}

// One building each in the Balearic Islands, the Canaries, Ceuta and
// Melilla, with consumption between the peninsular limit and the
// extra-peninsular one or above both.
TEST_F(HE0Codigo, FueraDeLaPeninsulaConLosFactoresDelCodigo) {
  struct Caso {
    const char* provincia;
    const char* zona;
    const char* modo;
    const char* reforma;
    double noRenovableLimite, totalLimite;  // by hand from the tables above
    float noRenovable, total;               // consumption, kWh/m2 year
    const char* lhe0;
    const char* lhe01;
  };
  const Caso casos[] = {
      {"Illes Balears", "C3", "Nuevo", "", 32 * 1.25, 64 * 1.15, 38, 70, "Cumple", "Cumple"},
      {"Santa Cruz de Tenerife", "D1c", "Nuevo", "", 38 * 1.25, 76 * 1.15, 45, 88, "Cumple", "No Cumple"},
      {"Ceuta", "B3", "Existente", "Cambio de uso", 55 * 1.25, 80 * 1.15, 70, 90, "No Cumple", "Cumple"},
      {"Melilla", "A3", "Nuevo", "", 25 * 1.25, 50 * 1.15, 31.25f, 60, "Cumple", "No Cumple"},
      // The same consumption on the peninsula fails.
      {"Valencia/València", "C3", "Nuevo", "", 32, 64, 38, 70, "No Cumple", "No Cumple"},
  };
  proyecto_prueba::PrepararEdificio(Activo(), 0);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.provincia) + " " + c.zona);
    Situar(Activo(), c.zona, c.provincia);
    DatosGenerales d = Activo().GetDatosGenerales();
    d.ModoTrabajo = c.modo;
    d.Reforma = c.reforma;
    Activo().SetDatosGenerales(d);
    Calculo().LimitesHE0();
    BaseCalculo& b = Calculo().Base();
    b.EmisionesTotales = 10;
    b.DemandaCalefaccion[0] = 20;
    b.EPriNoRCalefaccion[0] = c.noRenovable;
    b.EPTotalCalefaccion[0] = c.total;
    EXPECT_NEAR(b.CEPNRENLIM, c.noRenovableLimite, 1e-4);
    EXPECT_NEAR(b.CEPTOTLIM, c.totalLimite, 1e-4);
    const ComprobacionHE1 r = Comprobar();
    ASSERT_TRUE(r.comprobado) << r.motivo;
    EXPECT_NEAR(rtl::ParseNumberPrefix(r.LConsumoLimiteEnergiaprimaria), c.noRenovableLimite, 0.006);
    EXPECT_NEAR(rtl::ParseNumberPrefix(r.LConsumoLimiteEnergiaprimariaTotal), c.totalLimite, 0.006);
    EXPECT_EQ(r.LHE0, c.lhe0);
    EXPECT_EQ(r.LHE01, c.lhe01);
    EXPECT_EQ(r.resaltadoHE0, std::string(c.lhe0) == "No Cumple" || std::string(c.lhe01) == "No Cumple" ||
                                  r.LHEHoras == "No Cumple");
  }
}

// Other uses in the Balearic Islands: both limits times 1.40.
TEST_F(HE0Codigo, TerciarioEnBalearesConElFactorDeOtrosUsos) {
  Comercio();
  Situar(Activo(), "B3", "Illes Balears");
  const double laborable = 12 * (7 + 12 + 6) + 12 * 0.05 * (12 + 6);
  const double CFI = (261 * laborable + 52 * 5 * 25) / 8760.0;
  Calculo().LimitesHE0();
  EXPECT_NEAR(Calculo().Base().CEPNRENLIM, (50 + 8 * CFI) * 1.4, 0.01);
  EXPECT_NEAR(Calculo().Base().CEPTOTLIM, (150 + 9 * CFI) * 1.4, 0.01);
}

}  // namespace
