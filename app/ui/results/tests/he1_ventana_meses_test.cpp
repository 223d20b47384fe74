// The HE2 tab of a calculated building: the monthly bars of each service add
// up to the yearly figure its heading gives, with its sign, for every result
// type; the heading names the three services its total adds; and the HE4
// tab of a tertiary building names its use and its litres, not dwellings.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/ui/results/tests/he1_prueba.h"
#include "platform/rtl/numeros.h"

namespace he1_prueba {
namespace {

using MesesYAno = VentanaHE1Test;

// The number written after `rotulo` in a heading line.
std::optional<double> Tras(const std::string& linea, const std::string& rotulo) {
  const auto p = linea.find(rotulo);
  if (p == std::string::npos) return std::nullopt;
  return rtl::ParseNumberPrefix(linea.substr(p + rotulo.size()));
}

double Suma(const ui::TChartSeries* s) {
  double t = 0;
  for (int i = 0; i < s->Count(); ++i) t += s->YValue(i);
  return t;
}

TEST_F(MesesYAno, LasBarrasSumanLaCifraDelAnoConSuSigno) {
  for (int perfil : {4, 0}) {
    SCOPED_TRACE(perfil);
    Abrir(carpeta_);
    Proyecto(perfil);
    auto v = AbrirVentana();
    ASSERT_TRUE(Edif("Viejo").GetCalculo()->Base().TieneResultados());
    ASSERT_TRUE(ui::prueba::ElegirPagina(v->TabSheet1));
    const double a0 = Edif("Viejo").GetRecinto(0)->Suelo_habitable_m2;
    // Series: heating, cooling, hot water.
    const char* const demanda[3] = {"Calef. ", "Refrig. ", "ACS(neta) "};
    const char* const servicio[3] = {"Calefacción ", "Refrigeración ", "ACS(neta) "};
    for (int tipo = 0; tipo < 6; ++tipo) {
      SCOPED_TRACE(tipo);
      ASSERT_TRUE(ui::prueba::ElegirItem(v->RGTipoResultado, tipo));
      ASSERT_EQ(v->Chart6->SeriesCount(), 3);
      const std::string titulo = v->Chart6->Title->Text->Get(0);
      const std::string subtitulo = v->Chart6->SubTitle->Text->Get(0);
      if (tipo == 0) {
        // Demand: the heading gives each service's year in kWh, one decimal.
        double calefaccion = 0;
        for (int s = 0; s < 3; ++s) {
          const auto ano = Tras(titulo, demanda[s]);
          ASSERT_TRUE(ano) << titulo;
          EXPECT_NEAR(Suma(v->Chart6->Series(s)), *ano, 0.051 + 1e-6 * std::fabs(*ano)) << titulo;
          if (s == 0) calefaccion = *ano;
        }
        // A building that needs heating shows it above the axis, as its year.
        EXPECT_GT(calefaccion, 0.0);
        for (int m = 0; m < v->Chart6->Series(0)->Count(); ++m) EXPECT_GE(v->Chart6->Series(0)->YValue(m), 0.0) << m;
        continue;
      }
      // Energy and emissions: each service's year per m2 in the subtitle,
      // the bars per month of the building (the first zone's area); the
      // title's total of the year.
      double todas = 0;
      for (int s = 0; s < 3; ++s) {
        const auto porM2 = Tras(subtitulo, servicio[s]);
        ASSERT_TRUE(porM2) << subtitulo;
        const double barras = Suma(v->Chart6->Series(s));
        EXPECT_NEAR(barras / a0, *porM2, 0.0051 + 1e-6 * std::fabs(*porM2)) << subtitulo;
        todas += barras;
      }
      const auto total = Tras(titulo, "que supone un total de ");
      ASSERT_TRUE(total) << titulo;
      EXPECT_NEAR(todas, *total, 0.051 + 1e-6 * std::fabs(*total)) << titulo;
    }
    v.reset();
  }
}

// The heading of energy and emissions adds heating, cooling and hot water
// only, and says so: no figure called total leaves out a service the
// building's total counts without naming what it sums.
TEST_F(MesesYAno, ElTituloNombraLosServiciosQueSuma) {
  Abrir(carpeta_);
  Proyecto(4);
  auto v = AbrirVentana();
  ASSERT_TRUE(ui::prueba::ElegirPagina(v->TabSheet1));
  const std::string servicios = " de calefacción, refrigeración y ACS: ";
  for (int tipo = 1; tipo < 6; ++tipo) {
    SCOPED_TRACE(tipo);
    ASSERT_TRUE(ui::prueba::ElegirItem(v->RGTipoResultado, tipo));
    const std::string titulo = v->Chart6->Title->Text->Get(0);
    const std::string subtitulo = v->Chart6->SubTitle->Text->Get(0);
    const auto suma = Tras(titulo, servicios);
    ASSERT_TRUE(suma) << titulo;
    // The three figures of the subtitle, each with two decimals.
    double tres = 0;
    for (const char* s : {"Calefacción ", "Refrigeración ", "ACS(neta) "}) {
      const auto f = Tras(subtitulo, s);
      ASSERT_TRUE(f) << subtitulo;
      tres += *f;
    }
    EXPECT_NEAR(*suma, tres, 0.0151) << titulo;
  }
  v.reset();
}

// A tertiary building has no dwellings: the tab names its use and its daily
// litres at 60 ºC, and shows no dwelling count or centralisation factor; a
// residential building keeps its persons and dwellings.
TEST_F(MesesYAno, AcsDeUnTerciarioSinViviendas) {
  struct Caso {
    int perfil;
    bool terciario;
  };
  for (const Caso& c : {Caso{4, true}, Caso{0, false}}) {
    SCOPED_TRACE(c.perfil);
    Abrir(carpeta_);
    Proyecto(c.perfil);
    auto v = AbrirVentana();
    ASSERT_TRUE(ui::prueba::ElegirPagina(v->TabSheet5));
    const DatosGenerales d = Edif("Viejo").GetDatosGenerales();
    if (c.terciario) {
      EXPECT_EQ(v->LabelEditNP->Caption(), "Uso del edificio");
      EXPECT_EQ(v->EditNP->Text(), d.Uso.empty() ? std::string("Terciario") : d.Uso);
      EXPECT_EQ(v->LabelEditNVT->Caption(), "Demanda ACS a 60 ºC (litros/día)");
      EXPECT_TRUE(rtl::ParseNumber(v->EditNVT->Text()).has_value()) << v->EditNVT->Text();
      EXPECT_FALSE(v->EditFcentra->Visible());
      EXPECT_FALSE(v->LabelEditFcentra->Visible());
      // Nothing on the tab speaks of persons or dwellings.
      for (const ui::TLabel* l : {v->LabelEditNP, v->LabelEditNVT}) {
        EXPECT_EQ(l->Caption().find("persona"), std::string::npos) << l->Caption();
        EXPECT_EQ(l->Caption().find("vivienda"), std::string::npos) << l->Caption();
      }
      // The litres the building uses, as the general data give them.
      EXPECT_TRUE(rtl::ParseNumber(v->EditConsumoACS->Text()).has_value());
    } else {
      EXPECT_EQ(v->LabelEditNP->Caption(), "Nº de personas totales");
      EXPECT_EQ(v->LabelEditNVT->Caption(), "Nº de viviendas");
      EXPECT_TRUE(v->EditFcentra->Visible());
      EXPECT_TRUE(v->LabelEditFcentra->Visible());
    }
    v.reset();
  }
}

}  // namespace
}  // namespace he1_prueba
