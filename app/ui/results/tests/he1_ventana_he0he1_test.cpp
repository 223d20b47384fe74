// The HE0 and HE1 tabs of the compliance window through the harness: the
// check runs at activation, at the choice of the "HE" tab and at each
// building switch, and its flags decide the highlights.

#include <fstream>
#include <iterator>

#include "app/engine/calculo.h"
#include "platform/rtl/numeros.h"
#include "app/ui/results/tests/he1_prueba.h"

namespace {

using he1_prueba::ResultadosFicticios;
using he1_prueba::VentanaHE1Test;
namespace fs = std::filesystem;

TEST_F(VentanaHE1Test, LaActivacionComprueba) {
  Proyecto(0);
  auto v = AbrirVentana();
  ASSERT_TRUE(Edif("Viejo").TieneResultados());
  const BaseCalculo& b = Edif("Viejo").GetCalculo()->Base();
  // The demands with the two decimals the documents print them with.
  EXPECT_EQ(v->LDemandaRealCalef->Caption(), rtl::FormatDecimals(b.DemandaCalefaccion[0], 2));
  EXPECT_EQ(v->LDemandaRealRefrig->Caption(), rtl::FormatDecimals(b.DemandaRefrigeracion[0], 2));
  EXPECT_EQ(v->LConsumoLimiteEnergiaprimaria->Caption(), rtl::FormatFixed(b.CEPNRENLIM, 5, 2));
  EXPECT_EQ(v->SGValorMaximo->Cell(0, 0), "Cerramientos y particiones interiores");
  EXPECT_EQ(v->SGValorMaximo->RowCount(), 14);
  EXPECT_EQ(v->SGPuentes->Cell(1, 1), "Forjado");
  EXPECT_EQ(v->ChartHE0->Series(0)->Count(), 2);
  EXPECT_GT(b.K, 0.0f) << "the figures reach the calculation block";
  EXPECT_TRUE(fs::exists(Database("ValorMaximo.xml")));
  EXPECT_TRUE(fs::exists(Database("Condensacion.xml")));
  // The highlights follow the verdicts.
  EXPECT_EQ(v->TSimplificado->Highlighted(), v->LHE0->Caption() == "No Cumple" || v->LHE01->Caption() == "No Cumple" ||
                                                 v->LHEHoras->Caption() == "No Cumple");
  EXPECT_EQ(v->TMaximosG->Highlighted(), v->LabelVMG->Caption() == "No Cumple U valores máximos");
  EXPECT_EQ(v->Tlimite->Highlighted(), v->LabelKg->Caption() == "No Cumple K edificio" ||
                                           v->Labelq_A3->Caption().rfind("No Cumple", 0) == 0 ||
                                           v->Labelnv50->Caption().rfind("No Cumple", 0) == 0);
  EXPECT_TRUE(v->TGeneral->Highlighted() || (!v->TMaximosG->Highlighted() && !v->Tlimite->Highlighted() &&
                                             !v->TCondensacionesG->Highlighted()));
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
}

// The HE0 bars: the limit grey, the building's red over it and green within
// it, so the two never share a colour.
TEST_F(VentanaHE1Test, LaBarraLimiteDeHE0SeDistingueDeLaDelEdificio) {
  Proyecto(0);
  auto v = AbrirVentana();
  for (ui::TChart* c : {v->ChartHE0, v->ChartHE01}) {
    const ui::TChartSeries* s = c->Series(0);
    ASSERT_EQ(s->Count(), 2) << c->Name();
    EXPECT_EQ(s->Labels(0), "Límite");
    EXPECT_EQ(ui::ColorToRGB(s->ColorDibujo(0)), ui::RGB(128, 128, 128)) << c->Name();
    const bool excede = s->YValue(1) > s->YValue(0);
    EXPECT_EQ(ui::ColorToRGB(s->ColorDibujo(1)), excede ? ui::RGB(255, 0, 0) : ui::RGB(0, 255, 0)) << c->Name();
  }
}

TEST_F(VentanaHE1Test, LaPestanaHEYElCambioDeEdificioComprueban) {
  Proyecto(0, 1, 0);
  ResultadosFicticios(Edif("Viejo"), 11, 3);
  ResultadosFicticios(Edif("Mejora_1"), 33, 7);
  auto v = AbrirVentana();
  EXPECT_EQ(v->LDemandaRealCalef->Caption(), "11,00");
  EXPECT_EQ(v->LabelKg->Caption(), "No aplicable. Demanda (ambos<15kW/hm2 año).");

  // The "HE" tab chosen again checks the building as it is now.
  Edif("Viejo").GetCalculo()->Base().DemandaCalefaccion[0] = 12;
  v->PageControl1Change(v->PageControl1);
  EXPECT_EQ(v->LDemandaRealCalef->Caption(), "12,00");
  // A small demand keeps its two decimals, as the documents print it.
  for (const auto& [demanda, texto] : {std::pair{0.15f, "0,15"}, std::pair{0.149f, "0,15"}, std::pair{0.004f, "0,00"},
                                       std::pair{1234.567f, "1234,57"}}) {
    Edif("Viejo").GetCalculo()->Base().DemandaRefrigeracion[0] = demanda;
    v->PageControl1Change(v->PageControl1);
    EXPECT_EQ(v->LDemandaRealRefrig->Caption(), texto) << demanda;
  }
  Edif("Viejo").GetCalculo()->Base().DemandaRefrigeracion[0] = 3;
  v->PageControl1Change(v->PageControl1);
  EXPECT_EQ(form->PaginaSiguiente, "HE1");

  ASSERT_TRUE(ui::prueba::ElegirItem(v->RGEdificio, 1));
  EXPECT_EQ(v->LDemandaRealCalef->Caption(), "33,00");
  EXPECT_EQ(v->LDemandaRealRefrig->Caption(), "7,00");
  EXPECT_NE(v->LabelKg->Caption(), "No aplicable. Demanda (ambos<15kW/hm2 año).");
  EXPECT_TRUE(fs::exists(Database("ValorMaximoR1.xml")));
  EXPECT_EQ(Edif("Mejora_1").GetCalculo()->Base().QSOLJULLIM, 2.0f) << "the figures reach its calculation block";
  EXPECT_TRUE(Edif("Mejora_1").TieneResultados());
}

TEST_F(VentanaHE1Test, UnaTablaRotaNoCierraNadaYNoCumple) {
  Proyecto(0);
  ResultadosFicticios(Edif("Viejo"));
  const std::string antes = [&] {
    std::ifstream f(Database("Klimite.xml"));
    return std::string(std::istreambuf_iterator<char>(f), {});
  }();
  { std::ofstream(Database("Klimite.xml")) << "<Klimite><L HE1="; }
  auto v = AbrirVentana();
  { std::ofstream(Database("Klimite.xml")) << antes; }
  EXPECT_TRUE(v->Visible());
  ASSERT_FALSE(host.mensajes.empty());
  EXPECT_NE(host.mensajes.front().texto.find("Klimite.xml"), std::string::npos) << host.mensajes.front().texto;
  for (ui::TLabel* l : {v->LHE0, v->LabelVMG, v->LabelKg, v->Labelq_A3, v->LabelPTG})
    EXPECT_EQ(l->Caption(), "No se puede comprobar: falta o está dañado el fichero Klimite.xml");
  EXPECT_TRUE(v->TGeneral->Highlighted());
  EXPECT_TRUE(Edif("Viejo").TieneResultados());
}

TEST_F(VentanaHE1Test, VerLaVentanaNoDejaTrabajoSinGuardar) {
  Proyecto(0);
  {
    DatosGenerales d = Edif("Viejo").GetDatosGenerales();
    d.SuperficieTotalHE5 = 100;  // the first zone's area: nothing to raise
    Edif("Viejo").SetDatosGenerales(d);
  }
  { auto v = AbrirVentana(); }
  ASSERT_TRUE(Edif("Viejo").TieneResultados());
  // As a project just read and saved: the file does not keep fRsi,min.
  Construccion c = Edif("Viejo").GetConstruccion();
  c.fRsi_min = 0;
  Edif("Viejo").GuardarDerivados(c);
  form->MarcarProyectoGuardado();
  { auto v = AbrirVentana(); }
  EXPECT_GT(Edif("Viejo").GetConstruccion().fRsi_min, 0.0f);
  EXPECT_FALSE(form->ProyectoModificado());
}

}  // namespace
