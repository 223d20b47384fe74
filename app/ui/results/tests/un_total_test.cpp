// One figure, one total: the shop and the residential block of the
// certifier's roads certified from the main window; the "Total" of the
// technical analysis is the total of the services the certification counts
// for the building (lighting for the shop, cooling unless the zone leaves
// it out), worked here from the building's per-service figures, and the
// results window shows the same; the comparison of variants draws that
// figure and names the base building as the main window's list does.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "app/ui/results/tests/resultados_prueba.h"
#include "platform/rtl/numeros.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

// Two decimals as the windows write them, from hundredths.
std::string Centesimas(long long c) {
  const std::string resto = std::to_string(std::llabs(c) % 100);
  return std::string(c < 0 ? "-" : "") + std::to_string(std::llabs(c) / 100) + "," +
         (resto.size() < 2 ? "0" + resto : resto);
}

// The annual figures per m2 of one result type, in the order heating,
// cooling, hot water, ventilation, lighting.
using Servicios = std::array<float, 5>;
Servicios DelTipo(const BaseCalculo& b, int tipo) {
  switch (tipo) {
    case 0:
      return {b.EFinalCalefaccion[0], b.EFinalRefrigeracion[0], b.EFinalACS[0], b.EFinalVentilacion[0],
              b.EFinalIlu[0]};
    case 2:
      return {b.EPriNoRCalefaccion[0], b.EPriNoRRefrigeracion[0], b.EPriNoRACS[0], b.EPriNoRVentilacion[0],
              b.EPriNoRIlu[0]};
    default:
      return {b.EmisionesCalefaccion[0], b.EmisionesRefrigeracion[0], b.EmisionesACS[0], b.EmisionesVentilacion[0],
              b.EmisionesIlu[0]};
  }
}

class UnTotal : public VentanaResultadosTest {
 protected:
  void SetUp() override {
    VentanaResultadosTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(principal::prueba::CarpetaCompletaDelPrograma().empty())
        << "Faltan las tablas de datos en " << PV_BIN_DIR;
    RegistrarVentanaResultados();
  }

  // A road project opened with "Abrir", `mejoras` copies of its building,
  // and the results window that certifies them.
  TResultadosT& Certificar(const char* fixture, int mejoras = 0) {
    const fs::path carpeta = principal::prueba::CarpetaCompletaDelPrograma();
    AbrirPrincipal(carpeta);
    const fs::path fichero = carpeta / "proyectos" / fixture;
    fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / fixture, fichero,
                  fs::copy_options::overwrite_existing);
    host.FicheroAbrir(fichero.string());
    EXPECT_TRUE(Pulsar(form->SBAbrir));
    for (int i = 0; i < mejoras; ++i) {
      EXPECT_TRUE(Gestor().ActivarEdificio("Viejo"));
      EXPECT_TRUE(Gestor().DuplicarActivo());
      Activo().AsegurarCalculo();
    }
    if (mejoras > 0) ListaPrincipal();
    host.Limpiar();
    TResultadosT& r = AbrirResultados();
    EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa);
    return r;
  }

  // The total of a result type, worked by hand: the services the
  // certification counts, added as the results window shows a total (a
  // tertiary building's summary adds its services as it shows them, two
  // decimals each; a residential one rounds their sum).
  std::string Total(int tipo) {
    Edificio& e = Edif("Viejo");
    const BaseCalculo& b = e.GetCalculo()->Base();
    const DatosGenerales& d = e.GetDatosGenerales();
    const std::string zona = e.GetLocalizacion().ZonaClimatica;
    const bool terciario = d.PerfilUso >= 3;
    const bool frio =
        terciario || !(zona == "C1" || zona == "D1" || zona == "E1") || d.Tiposimulacion == "Simulacion";
    const Servicios s = DelTipo(b, tipo);
    const bool cuenta[5] = {true, frio, true, true, terciario};
    long long centesimas = 0;
    double suma = 0;
    for (std::size_t i = 0; i < 5; ++i) {
      if (!cuenta[i]) continue;
      centesimas += std::llround(static_cast<double>(s[i]) * 100.0);
      suma += s[i];
    }
    return Centesimas(terciario ? centesimas : std::llround(suma * 100.0));
  }
};

// The "Total" pair of the three service grids against the total worked from
// the building's services; the results window rates the same figure; the
// grid's own service cells add up to it (to their rounding).
TEST_F(UnTotal, AnalisisTecnicoConLaCertificacion) {
  for (const char* fixture : {"local_comercial.xml", "bloque_viviendas.xml"}) {
    SCOPED_TRACE(fixture);
    TResultadosT& r = Certificar(fixture);
    ASSERT_TRUE(ElegirPagina(r.TabSheet6));
    const bool terciario = Edif("Viejo").GetDatosGenerales().PerfilUso >= 3;
    struct Rejilla {
      ui::TStringGrid* g;
      int tipo;
    };
    for (const Rejilla& x : {Rejilla{r.SGMejora, 0}, Rejilla{r.SGMejora1, 4}, Rejilla{r.SGMejora2, 2}}) {
      SCOPED_TRACE(x.tipo);
      const std::string total = Total(x.tipo);
      EXPECT_EQ(x.g->Cell(12, 1), total);
      // Its services as the grid shows them: heating, cooling, hot water,
      // lighting (the shop), ventilation.
      double servicios = 0;
      for (int col : {2, 4, 6, 8, 10}) servicios += rtl::ParseNumber(x.g->Cell(col, 1)).value_or(0.0);
      EXPECT_NEAR(servicios, rtl::ParseNumber(total).value_or(-1.0), terciario ? 0.0051 : 0.03);
    }
    // The summary rates by emissions after the analysis: its total reads
    // the same; rated by non-renewable primary energy, that one's.
    const std::string rotulo = r.LabefCOTotalLetra->Caption();
    EXPECT_EQ(rotulo.substr(rotulo.rfind(' ') + 1), Total(4)) << rotulo;
    const ui::TControl* hoja = r.RGCalificacion;
    while (hoja != nullptr && dynamic_cast<const ui::TTabSheet*>(hoja) == nullptr) hoja = hoja->Parent();
    ASSERT_NE(hoja, nullptr);
    ASSERT_TRUE(ElegirPagina(const_cast<ui::TTabSheet*>(dynamic_cast<const ui::TTabSheet*>(hoja))));
    ASSERT_TRUE(ElegirItem(r.RGCalificacion, 1));
    const std::string primaria = r.LabefCOTotalLetra->Caption();
    EXPECT_EQ(primaria.substr(primaria.rfind(' ') + 1), Total(2)) << primaria;
    ventana.reset();
  }
}

// The comparison draws the same total, rated on its line with the same
// figure, and calls the base building what the main window calls it.
TEST_F(UnTotal, ComparacionConLaMismaCifraYNombre) {
  TResultadosT& r = Certificar("local_comercial.xml", 1);
  ASSERT_TRUE(r.TSComparacion->TabVisible());
  ASSERT_TRUE(ElegirPagina(r.TSComparacion));
  const std::string base = form->RGEdificio->Items->Get(0);
  ASSERT_EQ(base, "Base");
  for (int tipo : {4, 2}) {
    SCOPED_TRACE(tipo);
    ASSERT_TRUE(ElegirItem(r.RGTipoResul, tipo));
    const ui::TChartSeries* totales = r.ChartEmisionesTotales->Series(0);
    ASSERT_EQ(totales->Count(), 2);
    EXPECT_EQ(totales->Labels(0), base);
    EXPECT_EQ(rtl::FormatFixed(totales->YValue(0), 5, 2), Total(tipo));
    const BaseCalculo& b = Edif("Viejo").GetCalculo()->Base();
    const std::string letra = tipo == 4 ? b.LetraEmisionesTotales : b.LetraEPriNoRTotales;
    EXPECT_EQ(r.LabelLetraActual->Caption(), base + ": " + letra + " " + Total(tipo));
    for (ui::TChart* c : {r.ChartEmisionesCale, r.ChartDemandaCale}) EXPECT_EQ(c->Series(0)->Labels(0), base);
  }
}

}  // namespace
}  // namespace resultados_prueba
