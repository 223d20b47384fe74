// Pictures of the tab "Comparación" and of the sub-tab "Análisis técnico"
// for a certified project of three buildings (the base building and two
// variants with better walls).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "app/ui/results/tests/resultados_prueba.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;

class CapturasComparacion : public ui::prueba::PruebaCapturas {};

// The main window's building list for its project, "Viejo" active, and the
// results window shown over it.
std::unique_ptr<TResultadosT> VentanaDelProyecto(TForm1& form) {
  form.Gestor->ActivarEdificio("Viejo");
  form.ActualizandoListaEdificios = "Si";
  form.MostrarListaEdificios();
  form.ActualizandoListaEdificios = "No";
  form.BotonesEdificios(form.Gestor->NumEdificios());
  RegistrarVentanaResultados();
  auto r = std::make_unique<TResultadosT>();
  r->SetWindowState(ui::wsNormal);
  r->SetBounds(0, 0, 1280, 900);
  r->Show();
  return r;
}

TEST_F(CapturasComparacion, TresEdificios) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  CarpetaDeCaptura carpeta("captura_comparacion");
  auto form = std::make_unique<TForm1>();
  GestorEdifActivo& g = *form->Gestor;
  proyecto_prueba::PrepararEdificio(*g.GetEdificio("Viejo"), 0);
  for (int i = 1; i <= 2; ++i) {
    ASSERT_TRUE(g.ActivarEdificio("Viejo"));
    ASSERT_TRUE(g.DuplicarActivo());
    g.activo->AsegurarCalculo();
    proyecto_prueba::MejorarMuros(*g.activo, 2 * i);
  }
  auto r = VentanaDelProyecto(*form);
  ASSERT_TRUE(ElegirPagina(r->TSComparacion));
  for (ui::TChart* c : {r->ChartDemandaCale, r->ChartEmisionesCale, r->ChartEmisionesTotales})
    ASSERT_EQ(c->Series(0)->Count(), 3) << c->Name();
  // Better walls need less heating.
  EXPECT_LT(r->ChartDemandaCale->Series(0)->YValue(2), r->ChartDemandaCale->Series(0)->YValue(0));
  const fs::path png = ui::prueba::Capturar(*r, "resultados_comparacion_absoluto");
  ASSERT_FALSE(png.empty());
  EXPECT_GT(fs::file_size(png), 10000u);
  ASSERT_TRUE(ElegirItem(r->RGTipoValor, 1));
  EXPECT_GT(r->ChartDemandaCale->Series(0)->YValue(2), 0.0);
  // As on screen: the events of the redrawing handled.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_comparacion_ahorro").empty());

  ASSERT_TRUE(ElegirPagina(r->TSResultados));
  ASSERT_TRUE(ElegirItem(r->RGEdificio, 2));
  ASSERT_TRUE(ElegirPagina(r->TabSheet6));
  ASSERT_TRUE(g.EsActivo("Mejora_2"));
  EXPECT_NE(r->SGMejora->Cell(2, 1), "");
  EXPECT_NE(r->SGMejora->Cell(2, 2), "0,00") << "las mejoras ahorran calefacción";
  ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_analisis_tecnico").empty());
  r.reset();
  form.reset();
  RegistrarPaginaResultados(PaginaResultados::AnalisisTecnico, {});
  RegistrarMostrarComparacion(nullptr);
}

// A house, its improvement, a shop brought in with "Añadir" and the shop's
// copy with better walls: in savings, the house's improvement against the
// house, the shop at 0 % against itself and its copy against the shop.
TEST_F(CapturasComparacion, ConUnAnadidoYSuCopia) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  CarpetaDeCaptura carpeta("captura_comparacion_anadido");
  auto form = std::make_unique<TForm1>();
  GestorEdifActivo& g = *form->Gestor;
  proyecto_prueba::PrepararEdificio(*g.GetEdificio("Viejo"), 0);
  ASSERT_TRUE(g.ActivarEdificio("Viejo"));
  ASSERT_TRUE(g.DuplicarActivo());
  g.activo->AsegurarCalculo();
  proyecto_prueba::MejorarMuros(*g.activo, 2);
  ASSERT_TRUE(g.CrearMejora("Mejora_2"));
  proyecto_prueba::PrepararEdificio(*g.activo, 4);
  g.activo->MarcarAnadido(true);
  g.activo->AsegurarCalculo();
  ASSERT_TRUE(g.DuplicarActivo());
  g.activo->AsegurarCalculo();
  proyecto_prueba::MejorarMuros(*g.activo, 4);
  ASSERT_EQ(g.OrigenReferencia(g.GetEdificio("Mejora_3")), g.GetEdificio("Mejora_2"));
  auto r = VentanaDelProyecto(*form);
  ASSERT_TRUE(ElegirPagina(r->TSComparacion));
  ASSERT_TRUE(ElegirItem(r->RGTipoValor, 1));
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const ui::TChartSeries* s = r->ChartEmisionesTotales->Series(0);
  ASSERT_EQ(s->Count(), 4);
  EXPECT_EQ(s->YValue(0), 0.0);
  EXPECT_EQ(s->YValue(2), 0.0) << "el añadido, frente a sí mismo";
  EXPECT_GT(s->YValue(3), 0.0) << "la copia mejorada, frente al añadido";
  ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_comparacion_anadido_ahorro").empty());
  r.reset();
  form.reset();
  RegistrarMostrarComparacion(nullptr);
}

}  // namespace
}  // namespace resultados_prueba
