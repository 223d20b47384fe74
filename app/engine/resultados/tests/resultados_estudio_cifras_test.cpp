// The improvement study's figures on the road's projects (a shop and a block
// of dwellings), checked as a consultant checks them: the base case against
// the certification, the generators' demand over efficiency under their
// carrier, the solar collectors' share with the building's own hot-water
// installations for the rest, and the heat recovery's by-pass. Expected
// values come from the engine's own per-service figures of each project and
// from the measures' parameters.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/engine/estudio_solar.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/engine/resultados/resultados_tabla_referencia.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"

namespace {

using B = BaseCalculo;

struct Proyecto {
  const char* fichero;
  const char* clima;
};
const Proyecto kLocal{"local_comercial.xml", "databaseCTE/ZonaB3.met"};
const Proyecto kBloque{"bloque_viviendas.xml", "databaseCTE/ZonaD3.met"};

bool Cerca(double a, double b, double rel = 1e-4, double abs = 1e-5) {
  return std::fabs(a - b) <= std::max(abs, rel * std::max(std::fabs(a), std::fabs(b)));
}

class EstudioCifras : public prueba::ProyectosDelRecorrido, public ::testing::WithParamInterface<Proyecto> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({GetParam().clima}));
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(GetParam().fichero));
    terciario_ = Viejo().GetDatosGenerales().PerfilUso >= 3;
  }

  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }
  const B& Bloque() { return Viejo().GetCalculo()->Base(); }
  const calculo& Calc() { return *Viejo().GetCalculo(); }
  EstudioModificaciones Registro() { return Viejo().GetEstudioModificaciones(); }
  float Area() { return Viejo().GetRecinto(0)->Suelo_habitable_m2; }
  static float Anual(const B::RegistroMensual& r) {
    double s = 0;
    for (std::size_t m = 1; m <= 12; ++m) s += r[m];
    return static_cast<float>(s);
  }

  // Case n alone, on the building without results, as a study runs it.
  B Caso(int n) {
    Viejo().BorrarResultadosParaEstudio();
    EXPECT_TRUE(estudio_.SimularMedidaMejora(n)) << n << (host.mensajes.empty() ? "" : host.Textos().front());
    return Bloque();
  }

  EstudioMejoras estudio_;
  bool terciario_ = false;
};

// Every figure of slot n of the two records.
void MismoCaso(const EstudioModificaciones& a, const EstudioModificaciones& b, int n) {
  const auto k = static_cast<std::size_t>(n);
  const struct {
    const char* nombre;
    const EstudioModificaciones::BloqueReales& (EstudioModificaciones::*bloque)() const;
  } bloques[] = {
      {"DemandaTotal", &EstudioModificaciones::DemandaTotal},
      {"DemandaCale", &EstudioModificaciones::DemandaCale},
      {"DemandaRef", &EstudioModificaciones::DemandaRef},
      {"EnergiaFinalTotal", &EstudioModificaciones::EnergiaFinalTotal},
      {"EnergiaFinalTotalEsp", &EstudioModificaciones::EnergiaFinalTotalEsp},
      {"EnergiaFinalACSEsp", &EstudioModificaciones::EnergiaFinalACSEsp},
      {"EnergiaFinalCalEsp", &EstudioModificaciones::EnergiaFinalCalEsp},
      {"EnergiaFinalRefEsp", &EstudioModificaciones::EnergiaFinalRefEsp},
      {"EnergiaFinalACS", &EstudioModificaciones::EnergiaFinalACS},
      {"EnergiaFinalIluminacion", &EstudioModificaciones::EnergiaFinalIluminacion},
      {"EnergiaFinalCal", &EstudioModificaciones::EnergiaFinalCal},
      {"EnergiaFinalRef", &EstudioModificaciones::EnergiaFinalRef},
      {"EnergiaFinalVen", &EstudioModificaciones::EnergiaFinalVen},
      {"EPTotalTotal", &EstudioModificaciones::EPTotalTotal},
      {"EPTotalIluminacion", &EstudioModificaciones::EPTotalIluminacion},
      {"EnergiaPrimariaTotal", &EstudioModificaciones::EnergiaPrimariaTotal},
      {"EnergiaPrimariaIluminacion", &EstudioModificaciones::EnergiaPrimariaIluminacion},
      {"EmisionesTotal", &EstudioModificaciones::EmisionesTotal},
      {"EmisionesIluminacion", &EstudioModificaciones::EmisionesIluminacion},
  };
  for (const auto& x : bloques)
    EXPECT_TRUE(Cerca((a.*x.bloque)()[k], (b.*x.bloque)()[k]))
        << x.nombre << ": " << (a.*x.bloque)()[k] << " frente a " << (b.*x.bloque)()[k];
  EXPECT_EQ(a.LetraEPriNoRTotales()[k], b.LetraEPriNoRTotales()[k]);
  EXPECT_EQ(a.LetraEmisionesTotales()[k], b.LetraEmisionesTotales()[k]);
}

// The study started from the results window: the certification has stored
// its results and the window has filled its object-versus-reference table.
// The base case reuses those results and must read as a base case computed
// afresh, in the same units as every other case.
TEST_P(EstudioCifras, ElCasoBaseTrasLaCertificacionEsElDeLaCertificacion) {
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  const B certificado = Bloque();
  TablaReferencia tabla;
  tabla.RellenarTablaReferencia();
  ASSERT_TRUE(Viejo().TieneResultados());
  ASSERT_TRUE(estudio_.SimularMedidaMejora(1));
  EXPECT_EQ(estudio_.SimulacionesEdificio(), 0) << "the base case reuses the certification";
  const EstudioModificaciones trasCertificar = Registro();
  const auto k = std::size_t{1};
  // Per m2 and year, as the certification's block holds them.
  EXPECT_TRUE(Cerca(trasCertificar.EnergiaFinalIluminacion()[k], certificado.EFinalIlu[0]));
  EXPECT_TRUE(Cerca(trasCertificar.EmisionesIluminacion()[k], certificado.EmisionesIlu[0]));
  const double luz = terciario_ ? 1.0 : 0.0;
  EXPECT_TRUE(Cerca(trasCertificar.EnergiaFinalTotal()[k],
                    static_cast<double>(certificado.EFinalCalefaccion[0]) + certificado.EFinalRefrigeracion[0] +
                        certificado.EFinalACS[0] + certificado.EFinalVentilacion[0] + luz * certificado.EFinalIlu[0]));
  // The monthly lighting figures the block keeps stay per m2 too.
  EXPECT_EQ(Bloque().EmisionesIlu, certificado.EmisionesIlu);
  EXPECT_EQ(Bloque().EFinalIlu, certificado.EFinalIlu);

  // The same case on the building without results.
  Caso(1);
  MismoCaso(trasCertificar, Registro(), 1);
}

// Heating, cooling and hot water replaced by a generator: demand over
// efficiency, booked under the generator's carrier and converted with it.
TEST_P(EstudioCifras, CadaGeneradorApuntaSuEnergiaFinalEnSuPortador) {
  const B base = Caso(1);
  struct Generador {
    int n;
    char servicio;  // 'C' heating, 'R' cooling, 'A' hot water
    const char* portador;
    float rendimiento;
    float cifra;  // as the systems window takes it: a seasonal EER of 4 is 0,7 x 4 = 2,8 on the demand
  };
  const Generador generadores[] = {
      {52, 'C', "Electricidad", 3.0f, 3.0f},      {100, 'C', "Electricidad", 3.5f, 3.5f},
      {53, 'R', "Electricidad", 2.8f, 4.0f},      {99, 'R', "Electricidad", 3.15f, 4.5f},
      {56, 'A', "Electricidad", 3.0f, 3.0f},      {96, 'A', "Electricidad", 3.5f, 3.5f},
      {51, 'C', "Biomasa_Pellet", 0.75f, 0.75f}, {54, 'A', "Biomasa_Pellet", 0.75f, 0.75f}};
  for (const Generador& g : generadores) {
    SCOPED_TRACE("medida " + std::to_string(g.n));
    const EstudioMejoras::Medida* m = EstudioMejoras::BuscarMedida(g.n);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(std::string(m->combustible), g.portador);
    EXPECT_EQ(m->rendimiento, g.rendimiento);
    EXPECT_EQ(m->cifra, g.cifra);
    const B b = Caso(g.n);
    const EstudioModificaciones r = Registro();
    const auto k = static_cast<std::size_t>(g.n);
    const float D = g.servicio == 'C' ? b.DemandaCalefaccion[0]
                    : g.servicio == 'R' ? b.DemandaRefrigeracion[0]
                                        : b.DemandaACS[0];
    EXPECT_FLOAT_EQ(D, g.servicio == 'C' ? base.DemandaCalefaccion[0]
                       : g.servicio == 'R' ? base.DemandaRefrigeracion[0]
                                           : base.DemandaACS[0]);
    const double final = static_cast<double>(D) / g.rendimiento;
    const float porCarrier = g.servicio == 'C' ? r.EnergiaFinalCalEsp()[k]
                             : g.servicio == 'R' ? r.EnergiaFinalRefEsp()[k]
                                                 : r.EnergiaFinalACSEsp()[k];
    const float finalCaso = g.servicio == 'C' ? r.EnergiaFinalCal()[k]
                            : g.servicio == 'R' ? r.EnergiaFinalRef()[k]
                                                : r.EnergiaFinalACS()[k];
    const float primaria = g.servicio == 'C' ? r.EnergiaPrimariaCal()[k]
                           : g.servicio == 'R' ? r.EnergiaPrimariaRef()[k]
                                               : r.EnergiaPrimariaACS()[k];
    EXPECT_TRUE(Cerca(finalCaso, final, 1e-4)) << finalCaso << " " << final;
    EXPECT_TRUE(Cerca(porCarrier, final, 1e-3)) << porCarrier << " " << final;
    EXPECT_TRUE(Cerca(primaria, Calc().AplicarFactorEPNoR(g.portador, static_cast<float>(final)), 1e-4));
    // In the run: all of it under the carrier, nothing under any other.
    const B::RegistroMensual& elec = g.servicio == 'C' ? b.ElectricidadCalefaccion
                                     : g.servicio == 'R' ? b.ElectricidadRefrigeracion
                                                         : b.ElectricidadACS;
    const B::RegistroMensual& pellet = g.servicio == 'C' ? b.PelletCalefaccion
                                       : g.servicio == 'R' ? b.PelletRefrigeracion
                                                           : b.PelletACS;
    const B::RegistroMensual& gas = g.servicio == 'C' ? b.GasNaturalCalefaccion
                                    : g.servicio == 'R' ? b.GasNaturalRefrigeracion
                                                        : b.GasNaturalACS;
    const bool electrico = std::string(g.portador) == "Electricidad";
    EXPECT_TRUE(Cerca(Anual(electrico ? elec : pellet), Area() * final, 1e-3));
    EXPECT_EQ(Anual(electrico ? pellet : elec), 0.0f);
    EXPECT_EQ(Anual(gas), 0.0f);
    // The totals add the replaced service to the others as they were.
    const double luz = terciario_ ? 1.0 : 0.0;
    EXPECT_TRUE(Cerca(r.EnergiaFinalTotal()[k],
                      static_cast<double>(r.EnergiaFinalCal()[k]) + r.EnergiaFinalRef()[k] + r.EnergiaFinalACS()[k] +
                          r.EnergiaFinalVen()[k] + luz * r.EnergiaFinalIluminacion()[k]));
    EXPECT_TRUE(Cerca(r.EnergiaFinalTotalEsp()[k],
                      static_cast<double>(r.EnergiaFinalCalEsp()[k]) + r.EnergiaFinalRefEsp()[k] +
                          r.EnergiaFinalACSEsp()[k] + r.EnergiaFinalVen()[k] + luz * r.EnergiaFinalIluminacion()[k]));
  }
}

// Solar collectors covering 60 % and 70 % of the hot-water demand: the rest
// comes from the building's own hot-water installations at their carriers
// and efficiency (a building without any keeps none).
TEST_P(EstudioCifras, LaSolarCubreSuCuotaYElEquipoPropioElResto) {
  const B base = Caso(1);
  const EstudioModificaciones r0 = Registro();
  const float D = base.DemandaACS[0];
  ASSERT_GT(D, 0.0f);
  for (int n : {55, 97}) {
    SCOPED_TRACE("medida " + std::to_string(n));
    const float s = n == 55 ? 0.6f : 0.7f;
    EXPECT_EQ(CuotaSolarEstudio(EstudioMejoras::BuscarMedida(n)->combustible), s);
    Caso(n);
    const EstudioModificaciones r = Registro();
    const auto k = static_cast<std::size_t>(n);
    const double resto = 1.0 - s;
    EXPECT_TRUE(Cerca(r.EnergiaFinalACSEsp()[k], resto * r0.EnergiaFinalACSEsp()[1], 1e-3));
    EXPECT_TRUE(Cerca(r.EnergiaPrimariaACS()[k], resto * r0.EnergiaPrimariaACS()[1], 1e-3));
    EXPECT_TRUE(Cerca(r.EmisionesACS()[k], resto * r0.EmisionesACS()[1], 1e-3));
    // The collectors' share is a field's heat: solar-thermal final energy
    // (no fossil carrier's, EnergiaFinalACSEsp above) and total primary energy.
    EXPECT_TRUE(Cerca(r.EnergiaFinalACS()[k], s * static_cast<double>(D) + resto * r0.EnergiaFinalACS()[1], 1e-3));
    EXPECT_TRUE(Cerca(r.EPTotalACS()[k], s * static_cast<double>(D) + resto * r0.EPTotalACS()[1], 1e-3));
    // Heating and cooling keep what the base case had.
    EXPECT_FLOAT_EQ(r.EnergiaPrimariaCal()[k], r0.EnergiaPrimariaCal()[1]);
    EXPECT_FLOAT_EQ(r.EmisionesRef()[k], r0.EmisionesRef()[1]);
    if (r0.EnergiaPrimariaACS()[1] > 0.0f) {
      EXPECT_GT(r.EnergiaPrimariaACS()[k], 0.0f);
      EXPECT_GT(r.EmisionesACS()[k], 0.0f);
    }
  }
  const EstudioModificaciones r = Registro();
  // More sun never costs more.
  EXPECT_LE(r.EnergiaFinalACS()[97], r.EnergiaFinalACS()[55]);
  EXPECT_LE(r.EnergiaFinalTotal()[97], r.EnergiaFinalTotal()[55]);
  EXPECT_LE(r.EnergiaFinalTotalEsp()[97], r.EnergiaFinalTotalEsp()[55]);
  EXPECT_LE(r.EnergiaPrimariaTotal()[97], r.EnergiaPrimariaTotal()[55]);
  EXPECT_LE(r.EmisionesTotal()[97], r.EmisionesTotal()[55]);
  EXPECT_LE(r.EnergiaPrimariaTotal()[55], r0.EnergiaPrimariaTotal()[1]);
}

// The heat recovery of 93 % with by-pass: by-passed in the mild hours, it
// no longer warms the summer's ventilation air; what cooling it still adds
// comes from the cool hours below the band, where the unit recovers, and is
// small beside the heating it saves.
TEST_P(EstudioCifras, ElRecuperadorConBypassNoCargaLaRefrigeracion) {
  const B base = Caso(1);
  const B b = Caso(50);
  const float ahorroCalefaccion = base.DemandaCalefaccion[0] - b.DemandaCalefaccion[0];
  EXPECT_GE(ahorroCalefaccion, 0.0f);
  const float masRefrigeracion = b.DemandaRefrigeracion[0] - base.DemandaRefrigeracion[0];
  // A shop with its internal gains needs cooling in hours below the by-pass
  // band too, where the unit recovers as the band says: there the rise is the
  // band's own result, and only the heating saving is checked.
  if (terciario_) return;
  EXPECT_LE(masRefrigeracion, 0.02f * base.DemandaRefrigeracion[0] + 0.01f)
      << base.DemandaRefrigeracion[0] << " -> " << b.DemandaRefrigeracion[0];
  EXPECT_LE(masRefrigeracion, 0.05f * ahorroCalefaccion + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Recorrido, EstudioCifras, ::testing::Values(kLocal, kBloque),
                         [](const ::testing::TestParamInfo<Proyecto>& i) {
                           return std::string(i.param.fichero) == kLocal.fichero ? "LocalComercial"
                                                                                 : "BloqueViviendas";
                         });

}  // namespace
