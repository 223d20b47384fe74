// A share of the hot-water demand typed for a building without collectors
// ("Fracción de aporte solar a la demanda de ACS"), on the road's shop (a
// boiler makes its hot water, a tertiary building with its reference) and
// block (one boiler heats and makes the hot water, default equipment on).
// Neither has collectors or panels, so the conversion of each carrier is
// linear in its consumption: a share s leaves (1 - s) of every hot-water
// figure of the building with no share, the pumps' year included, and books
// s times the demand as the heat of a field without losses: solar-thermal
// final energy, hot water's total and renewable primary energy, month by
// month. s = 25 % makes 1 - s = 0,75, exact in binary.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/resultados/aporte_solar.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"

namespace {

using B = BaseCalculo;

constexpr float kPorCien = 25.0f;
constexpr double kResto = 0.75;  // 1 - 25/100
constexpr double kCuota = 0.25;

struct Proyecto {
  const char* fichero;
  const char* clima;
};

// Equal within float rounding of sums taken in another order.
void Cerca(double esperado, double obtenido, const char* que) {
  EXPECT_NEAR(obtenido, esperado, 1e-5 * std::max(1.0, std::fabs(esperado))) << que;
}

class AporteSolarTecleado : public prueba::ProyectosDelRecorrido, public ::testing::WithParamInterface<Proyecto> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({GetParam().clima}));
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(GetParam().fichero));
    ASSERT_FALSE(aporte_solar::TieneCaptadores(Viejo().GetDatosGenerales()));
    ASSERT_EQ(Viejo().GetDatosGenerales().Aporte_solar_tanto_por_cien, 0.0f);
  }

  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }

  void Poner(float porCien, int captadores) {
    DatosGenerales d = Viejo().GetDatosGenerales();
    d.Aporte_solar_tanto_por_cien = porCien;
    d.N_colec_term = captadores;
    d.Sup_colec_term = 2;
    Viejo().SetDatosGenerales(d);
    Viejo().InvalidarResultados();
  }

  struct Certificado {
    B viejo, referencia;
    cumplimiento::ComprobacionHE4 he4;
    bool conReferencia = false;
    // Each installation's hot-water consumption and production, in order.
    std::vector<std::pair<float, float>> instalaciones;
  };
  Certificado Certificar() {
    host.Limpiar();
    Certificado r;
    Certificacion certificacion;
    EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
    EXPECT_TRUE(Viejo().TieneResultados());
    r.viejo = Viejo().GetCalculo()->Base();
    r.he4 = cumplimiento::ComprobarHE4(Viejo());
    for (int i = 0; i < Viejo().NumSistemasResidenciales(); ++i)
      for (int k = 0; k < Viejo().GetSistemaResidencial(i)->NumInstalaciones(); ++k) {
        const Instalaciones& x = *Viejo().GetSistemaResidencial(i)->GetInstalaciones(k);
        r.instalaciones.emplace_back(x.EnergiaGenerador[0] + x.EnergiaGenerador[6],
                                     x.EnergiaGenerador[1] + x.EnergiaGenerador[7]);
      }
    if (const Edificio* ref = Gestor().GetEdificio("Referencia"); ref != nullptr && ref->GetCalculo() != nullptr) {
      r.referencia = ref->GetCalculo()->Base();
      r.conReferencia = true;
    }
    return r;
  }
};

TEST_P(AporteSolarTecleado, LasInstalacionesDeACSCubrenElRestoYLaCuotaEsEnergiaPrimaria) {
  const Certificado sin = Certificar();
  Poner(kPorCien, 0);
  const Certificado con = Certificar();
  const B& a = sin.viejo;
  const B& b = con.viejo;
  ASSERT_GT(a.DemandaACS[0], 0.0f);
  ASSERT_GT(a.EnergiaNoRenovableACS, 0.0f);

  // The demands are the building's: the share changes none.
  EXPECT_EQ(b.DemandaACS[0], a.DemandaACS[0]);
  EXPECT_EQ(b.DemandaCalefaccion[0], a.DemandaCalefaccion[0]);
  EXPECT_EQ(b.DemandaRefrigeracion[0], a.DemandaRefrigeracion[0]);
  // Hot water's non-renewable energy and CO2: three quarters; its final
  // energy three quarters and the share, a quarter of the demand (kWh/m2).
  const double D = a.DemandaACS[0];
  const double A = Viejo().GetRecinto(0)->Suelo_habitable_m2;
  Cerca(kResto * a.EnergiaNoRenovableACS, b.EnergiaNoRenovableACS, "energía no renovable de ACS");
  Cerca(kResto * a.EFinalACS[0] + kCuota * D, b.EFinalACS[0], "EFinalACS");
  Cerca(kResto * a.EPriNoRACS[0], b.EPriNoRACS[0], "EPriNoRACS");
  Cerca(kResto * a.EmisionesACS[0], b.EmisionesACS[0], "EmisionesACS");
  // The pumps' year, summed before the share is taken off (the shop's
  // boiler has them; the block's has none).
  if (std::string(GetParam().fichero).find("local") != std::string::npos) { ASSERT_GT(a.ElecBombasACS[0], 0.0f); }
  Cerca(kResto * a.ElecBombasACS[0], b.ElecBombasACS[0], "bombas, el año");
  for (std::size_t m = 1; m <= 12; ++m) {
    SCOPED_TRACE("mes " + std::to_string(m));
    const double Dm = static_cast<double>(a.DemandaACS[m]) * A;  // kWh
    Cerca(kResto * a.GasNaturalACS[m], b.GasNaturalACS[m], "gas natural");
    Cerca(kResto * a.ElecBombasACS[m], b.ElecBombasACS[m], "bombas");
    Cerca(kResto * a.PerdidaDepositoACS[m], b.PerdidaDepositoACS[m], "pérdidas del depósito");
    // The field's heat, with no radiation, and the month's energies.
    Cerca(kCuota * Dm, b.EnergiaCaptadaSolar[m], "energía captada");
    EXPECT_EQ(b.RadiacionCaptadores[m], 0.0f);
    Cerca(kResto * a.EFinalACS[m] + kCuota * Dm, b.EFinalACS[m], "EFinalACS del mes");
    Cerca(kResto * a.EPRACS[m] + kCuota * Dm, b.EPRACS[m], "EPRACS del mes");
    Cerca(kResto * a.EPTotalACS[m] + kCuota * Dm, b.EPTotalACS[m], "EPTotalACS del mes");
  }
  // Each installation's own hot-water figures, as the lists of systems show
  // them: three quarters.
  ASSERT_EQ(con.instalaciones.size(), sin.instalaciones.size());
  double acs = 0;
  for (std::size_t i = 0; i < sin.instalaciones.size(); ++i) {
    Cerca(kResto * sin.instalaciones[i].first, con.instalaciones[i].first, "consumo de ACS de la instalación");
    Cerca(kResto * sin.instalaciones[i].second, con.instalaciones[i].second, "producción de ACS de la instalación");
    acs += sin.instalaciones[i].second;
  }
  EXPECT_GT(acs, 0.0);
  // The share as primary energy, total and renewable.
  Cerca(kResto * a.EPTotalACS[0] + kCuota * D, b.EPTotalACS[0], "EPTotalACS");
  Cerca(kResto * a.EPRACS[0] + kCuota * D, b.EPRACS[0], "EPRACS");
  // Heating and cooling as they were.
  EXPECT_EQ(b.EPriNoRCalefaccion[0], a.EPriNoRCalefaccion[0]);
  EXPECT_EQ(b.EmisionesRefrigeracion[0], a.EmisionesRefrigeracion[0]);
  // The rated totals lose a quarter of hot water's.
  Cerca(a.EPriNoRTotales - kCuota * a.EPriNoRACS[0], b.EPriNoRTotales, "EPriNoRTotales");
  Cerca(a.EmisionesTotales - kCuota * a.EmisionesACS[0], b.EmisionesTotales, "EmisionesTotales");

  // HE4 counts the share as solar thermal: renewable = 0,75 of the
  // installations' own + 0,25 of the demand (factor of solar thermal 1).
  ASSERT_GT(sin.he4.demandaAnual, 0.0f);
  EXPECT_EQ(con.he4.demandaAnual, sin.he4.demandaAnual);
  Cerca(kResto * sin.he4.renovableAnual + kCuota * sin.he4.demandaAnual, con.he4.renovableAnual, "HE4");
  EXPECT_NEAR(con.he4.porcentaje, 100.0 * con.he4.renovableAnual / con.he4.demandaAnual, 1e-3);
  EXPECT_GE(con.he4.porcentaje, kPorCien - 1e-3);

  // The reference building keeps its own hot water.
  ASSERT_EQ(con.conReferencia, sin.conReferencia);
  if (con.conReferencia) {
    EXPECT_EQ(con.referencia.EFinalACS[0], sin.referencia.EFinalACS[0]);
    EXPECT_EQ(con.referencia.EPTotalACS[0], sin.referencia.EPTotalACS[0]);
    EXPECT_EQ(con.referencia.EmisionesACS[0], sin.referencia.EmisionesACS[0]);
  }
}

// With collectors the simulated field holds: the typed share is not used.
TEST_P(AporteSolarTecleado, ConCaptadoresLaCuotaTecleadaNoCuenta) {
  Poner(0, 4);
  const B sin = Certificar().viejo;
  Poner(kPorCien, 4);
  const B con = Certificar().viejo;
  EXPECT_EQ(con.EnergiaNoRenovableACS, sin.EnergiaNoRenovableACS);
  EXPECT_EQ(con.EPTotalACS[0], sin.EPTotalACS[0]);
  EXPECT_EQ(con.EPriNoRTotales, sin.EPriNoRTotales);
  EXPECT_EQ(con.EmisionesTotales, sin.EmisionesTotales);
}

INSTANTIATE_TEST_SUITE_P(Recorrido, AporteSolarTecleado,
                         ::testing::Values(Proyecto{"local_comercial.xml", "databaseCTE/ZonaB3.met"},
                                           Proyecto{"bloque_viviendas.xml", "databaseCTE/ZonaD3.met"}),
                         [](const ::testing::TestParamInfo<Proyecto>& i) {
                           return std::string(i.param.fichero).substr(0, 5);
                         });

}  // namespace
