// Pictures of the compliance window's tabs for the certified building (run
// under xvfb-run with the label "capturas"; skipped without an X display).

#include "app/engine/cumplimiento/tests/cumplimiento_capas.h"
#include "app/ui/results/tests/he1_prueba.h"

namespace {

class CapturasHE1 : public he1_prueba::VentanaHE1Test {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    he1_prueba::VentanaHE1Test::SetUp();
  }

  void Tomar(THE1& v, ui::TTabSheet* pagina, const char* nombre) {
    v.PageControl4->SetActivePage(pagina);
    ui::Application()->ProcessMessages();
    const std::filesystem::path png = ui::prueba::Capturar(v, nombre);
    ASSERT_FALSE(png.empty()) << nombre;
    EXPECT_GT(std::filesystem::file_size(png), 10000u) << nombre;
  }
};

TEST_F(CapturasHE1, PestanasHE2aHE5) {
  Proyecto(0);
  DatosGenerales d = Edif("Viejo").GetDatosGenerales();
  d.DemandaDiariaAcs = 112;
  d.SuperficieTotalHE5 = 1200;
  d.SuperficieCubiertaHE5 = 150;
  d.SuperficieCaptadorestermHE5 = 20;
  Edif("Viejo").SetDatosGenerales(d);
  auto v = AbrirVentana();
  ASSERT_TRUE(Edif("Viejo").TieneResultados());
  v->PageControl3->SetActivePage(v->Demanda);
  Tomar(*v, v->TabSheet1, "he1_he2_demanda");
  v->PageControl3->SetActivePage(v->Energiafinal);
  Tomar(*v, v->TabSheet1, "he1_he2_eficiencia");
  v->PageControl3->SetActivePage(v->TabSheet7);
  Tomar(*v, v->TabSheet1, "he1_he2_coeficientes");
  Tomar(*v, v->TabSheet4, "he1_he3");
  Tomar(*v, v->TabSheet5, "he1_he4");
  Tomar(*v, v->TabSheet6, "he1_he5");
}

TEST_F(CapturasHE1, PestanasHE0yHE1) {
  Proyecto(0);
  // Layered walls and roof, so that the condensation grid has rows.
  capas_prueba::CapasDelEdificio(Edif("Viejo"));
  auto v = AbrirVentana();
  ASSERT_TRUE(Edif("Viejo").TieneResultados());
  Tomar(*v, v->TSimplificado, "he1_he0");
  for (auto [pagina, nombre] : {std::pair{v->TCumlimientoG, "he1_he1_demanda"}, std::pair{v->TMaximosG, "he1_he1_maximos"},
                                std::pair{v->TCondensacionesG, "he1_he1_condensaciones"},
                                std::pair{v->Tlimite, "he1_he1_klimite"}}) {
    v->PageControl5->SetActivePage(pagina);
    Tomar(*v, v->TGeneral, nombre);
  }
}

TEST_F(CapturasHE1, HE3yHE4DeUnEdificioTerciario) {
  Proyecto(4);
  DatosGenerales d = Edif("Viejo").GetDatosGenerales();
  d.Lux = 500;
  d.EPotIluMax = 8.5f;
  d.VEII = 2.8f;
  d.VEIIMax = 3.0f;
  Edif("Viejo").SetDatosGenerales(d);
  auto v = AbrirVentana();
  ASSERT_TRUE(Edif("Viejo").TieneResultados());
  Tomar(*v, v->TabSheet4, "he1_he3_terciario");
  Tomar(*v, v->TabSheet5, "he1_he4_terciario");
}

}  // namespace
