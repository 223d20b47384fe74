// The tab "Detalle" of the results window: its selectors, the pies the
// engine's breakdown gives for the certified building, the copy and
// preview buttons, the building switch and a picture.

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <map>
#include <optional>
#include <regex>

#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/resultados/resultados_desglose.h"
#include "app/ui/results/tests/resultados_prueba.h"
#include "platform/rtl/numeros.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

class ResultadosTDetalle : public VentanaResultadosTest {
 protected:
  void SetUp() override {
    VentanaResultadosTest::SetUp();
    RegistrarVentanaResultados();
  }

  // The window on "Detalle" for a certified project.
  TResultadosT& Detalle(int perfil, int mejoras = 0) {
    Proyecto(perfil, mejoras);
    TResultadosT& r = AbrirResultados();
    EXPECT_TRUE(ElegirPagina(r.TabSheet4));
    return r;
  }

  // What the engine gives for the active building and the tab's selectors.
  desglose::Vista Elementos(const TResultadosT& r) {
    desglose::Entradas e;
    EXPECT_TRUE(desglose::EntradasDe(Activo(), e));
    const desglose::Salida s = desglose::ClaveSalida(r.RGTipoSalida->ItemIndex());
    return desglose::VistaElementos(e, desglose::CalcularClases(e),
                                    desglose::FactoresConversion(Activo().GetCalculo()->Base(), s), s,
                                    r.RadioGroup7->ItemIndex(),
                                    static_cast<desglose::Analisis>(r.RBTipoAnalisis->ItemIndex()));
  }
  desglose::Vista Totales(const TResultadosT& r, desglose::Selectores* finales = nullptr) {
    TablasMensuales t;
    desglose::Selectores f;
    desglose::Vista v = desglose::VistaTotales(desglose::ClaveSalida(r.RGTipoSalida->ItemIndex()),
                                               r.RGServicio2->ItemIndex(), Activo(), t, {}, f);
    if (finales != nullptr) *finales = f;
    return v;
  }
};

// The chart shows the view's slices and title.
void Muestra(const ui::TChart* c, const desglose::Grafica& g, const std::string& que) {
  SCOPED_TRACE(que + " " + c->Name());
  const ui::TChartSeries* s = c->Series(0);
  ASSERT_EQ(s->Count(), static_cast<int>(g.porciones.size()));
  for (int i = 0; i < s->Count(); ++i) {
    const desglose::Porcion& p = g.porciones[static_cast<std::size_t>(i)];
    EXPECT_EQ(s->Labels(i), p.etiqueta) << i;
    EXPECT_FLOAT_EQ(static_cast<float>(s->YValue(i)), p.valor) << p.etiqueta;
    EXPECT_EQ(s->XValue(i), p.x) << p.etiqueta;
    // Each share with two decimals, as the figures beside it.
    const std::string marca = s->TextoMarca(i);
    EXPECT_TRUE(std::regex_match(marca, std::regex("[0-9]{1,3},[0-9]{2} %"))) << p.etiqueta << ": " << marca;
  }
  ASSERT_EQ(c->Title->Text->Count(), static_cast<int>(g.titulo.size()));
  for (int i = 0; i < c->Title->Text->Count(); ++i) EXPECT_EQ((*c->Title->Text)[i], g.titulo[static_cast<std::size_t>(i)]);
  if (g.tituloLeyenda) { EXPECT_EQ(c->Legend->Title->Caption(), *g.tituloLeyenda); }
}

TEST_F(ResultadosTDetalle, SelectoresYGraficasSegunLaEleccion) {
  TResultadosT& r = Detalle(0);
  ASSERT_EQ(r.Chart3->Series(0)->Tipo(), ui::TTipoSerie::Tarta);
  struct Paso {
    const char* que;
    ui::TRadioGroup* grupo;
    int item;
    // Visible: RGTipoSalida, RadioGroup7, RBTipoAnalisis, RGServicio2; the pair of charts.
    bool tipo, radio7, analisis, servicio2, pareja;
    int indiceRadio7;
  };
  const Paso pasos[] = {
      {"al mostrar: emisiones, totales", nullptr, 0, true, true, false, false, false, 0},
      {"calefac / refrig.", r.RadioGroup7, 1, true, true, true, false, true, 1},
      {"elementos", r.RBTipoAnalisis, 1, true, true, true, false, true, 1},
      {"calefac + refrig.", r.RadioGroup7, 2, true, true, true, false, false, 2},
      {"demanda", r.RGTipoSalida, 0, true, true, true, false, false, 2},
      {"vectores energéticos", r.RGTipoSalida, 5, true, false, false, true, false, 0},
      {"ventilación", r.RGServicio2, 4, true, false, false, true, false, 0},
      {"vuelta a emisiones", r.RGTipoSalida, 1, true, true, false, false, false, 0},
      {"calefac / refrig. otra vez", r.RadioGroup7, 1, true, true, true, false, true, 1},
      {"huecos orientación", r.RBTipoAnalisis, 4, true, true, true, false, true, 1},
      {"vectores desde calefac / refrig.", r.RGTipoSalida, 5, true, false, false, true, false, 0},
      {"totales de energía primaria", r.RGTipoSalida, 2, true, true, false, false, false, 0},
  };
  for (const Paso& p : pasos) {
    if (p.grupo != nullptr) { ASSERT_TRUE(ElegirItem(p.grupo, p.item)) << p.que; }
    EXPECT_EQ(r.RGTipoSalida->Visible(), p.tipo) << p.que;
    EXPECT_EQ(r.RadioGroup7->Visible(), p.radio7) << p.que;
    EXPECT_EQ(r.RBTipoAnalisis->Visible(), p.analisis) << p.que;
    EXPECT_EQ(r.RGServicio2->Visible(), p.servicio2) << p.que;
    EXPECT_EQ(r.RadioGroup7->ItemIndex(), p.indiceRadio7) << p.que;
    for (const ui::TControl* c : std::initializer_list<const ui::TControl*>{r.PanelCalefaccion, r.PanelRefrigeracion,
                                                                             r.Chart1, r.Chart2})
      EXPECT_EQ(c->Visible(), p.pareja) << p.que << " " << c->Name();
    EXPECT_EQ(r.PanelTotal->Visible(), !p.pareja) << p.que;
    EXPECT_EQ(r.Chart3->Visible(), !p.pareja) << p.que;
    // What the charts show is what the engine gives.
    if (r.RadioGroup7->ItemIndex() == 0) {
      Muestra(r.Chart3, Totales(r).total, p.que);
    } else {
      const desglose::Vista v = Elementos(r);
      if (p.pareja) {
        Muestra(r.Chart1, v.calefaccion, p.que);
        Muestra(r.Chart2, v.refrigeracion, p.que);
      } else {
        Muestra(r.Chart3, v.total, p.que);
      }
    }
  }
  // The residential service list of "Vectores Energéticos".
  ASSERT_TRUE(ElegirItem(r.RGTipoSalida, 5));
  EXPECT_EQ(r.RGServicio2->Items->Count(), 5);
  EXPECT_EQ(r.RGServicio2->Columns(), 5);
  EXPECT_EQ(r.RGServicio2->ItemIndex(), 0);
  EXPECT_EQ((*r.RGServicio2->Items)[2], "Calefacción");
  EXPECT_EQ(r.Chart3->Title->Text->Count(), 1);
  EXPECT_EQ((*r.Chart3->Title->Text)[0], "Energía final por fuentes kWh");
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(ResultadosTDetalle, TotalesLeenLasTablasMensualesYLasDejanComoQuedan) {
  TResultadosT& r = Detalle(0);
  // Emissions by service: four slices; the title total is the certified
  // total, rounded once.
  const ui::TChartSeries* s = r.Chart3->Series(0);
  ASSERT_EQ(s->Count(), 4);
  EXPECT_EQ(s->Labels(0), "Calef.");
  EXPECT_EQ(s->ValueColor(0), ui::RGB(255, 128, 0));
  EXPECT_EQ(s->ValueColor(1), ui::RGB(128, 128, 255));
  EXPECT_GT(s->YValue(0), 0.0);
  const float total = Activo().GetCalculo()->Base().EmisionesTotales;
  EXPECT_GT(total, 0.0f);
  EXPECT_EQ((*r.Chart3->Title->Text)[0], desglose::LineaTitulo("Emisiones Totales ", total, " kgCO2/m2."));
  EXPECT_EQ(r.Chart3->Legend->Title->Caption(), "Emisiones por servicio kgCO2/m2");
  // The monthly tab as the last read left it: set 0, emissions, ventilation.
  EXPECT_EQ(r.RGSeleccion->ItemIndex(), 0);
  EXPECT_EQ(r.RGTipoResultado->ItemIndex(), 4);
  EXPECT_EQ(r.RGServicioMes->ItemIndex(), 3);
  TablasMensuales t;
  t.Rellenar(0, 3, 4, Activo());
  for (int c = 0; c < 15; ++c) EXPECT_EQ(r.SGMensual_Cale->Cell(c, 3), t.SGMensual_Cale.Celda(c, 3)) << c;

  // Demand: the demand table set, then final energy of ventilation.
  ASSERT_TRUE(ElegirItem(r.RGTipoSalida, 0));
  EXPECT_EQ(s->Labels(0), "Calef.(calor)");
  EXPECT_EQ((*r.Chart3->Title->Text)[0], "Demanda energía diversa por servicio en kWh/m2");
  EXPECT_EQ(r.RGTipoResultado->ItemIndex(), 0);
  EXPECT_EQ(r.RGServicioMes->ItemIndex(), 3);

  // The carrier pie of ventilation always has grid electricity.
  ASSERT_TRUE(ElegirItem(r.RGTipoSalida, 5));
  ASSERT_TRUE(ElegirItem(r.RGServicio2, 4));
  ASSERT_GE(s->Count(), 1);
  EXPECT_EQ(s->Labels(0), "Elec.Red");
  EXPECT_EQ(r.Chart3->Legend->Title->Caption(), "Energía kWh/m2");
  desglose::Selectores finales;
  Muestra(r.Chart3, Totales(r, &finales).total, "ventilación");
  EXPECT_EQ(r.RGServicioMes->ItemIndex(), finales.servicio);
}

TEST_F(ResultadosTDetalle, TerciarioAnadeIluminacion) {
  TResultadosT& r = Detalle(3);
  const ui::TChartSeries* s = r.Chart3->Series(0);
  ASSERT_EQ(s->Count(), 5);
  EXPECT_EQ(s->Labels(4), "Ilum.");
  EXPECT_EQ(s->ValueColor(4), ui::RGB(255, 0, 0));
  EXPECT_EQ(r.RGServicioMes->ItemIndex(), 5);
  ASSERT_TRUE(ElegirItem(r.RGTipoSalida, 5));
  EXPECT_EQ(r.RGServicio2->Items->Count(), 6);
  EXPECT_EQ(r.RGServicio2->Columns(), 6);
  EXPECT_EQ((*r.RGServicio2->Items)[5], "Iluminación");
  ASSERT_TRUE(ElegirItem(r.RGServicio2, 5));
  Muestra(r.Chart3, Totales(r).total, "iluminación");
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(ResultadosTDetalle, CopiarYVistaPreviaDeCadaGrafica) {
  TResultadosT& r = Detalle(0);
  ASSERT_TRUE(ElegirItem(r.RadioGroup7, 1));
  ASSERT_NE(r.Chart1->Imagen(), r.Chart2->Imagen()) << "calefacción y refrigeración se ven distintas";
  struct Caso {
    ui::TBitBtn* copiar;
    ui::TBitBtn* previa;
    ui::TChart* grafica;
    ui::TChart* otra;
    int radio7;
  };
  const Caso casos[] = {{r.BitBtn35, r.BitBtn36, r.Chart1, r.Chart2, 1},
                        {r.BitBtnCopiar2, r.BitBtnImprimir2, r.Chart2, r.Chart1, 1},
                        {r.BitBtn39, r.BitBtn41, r.Chart3, r.Chart1, 2}};
  for (const Caso& c : casos) {
    ASSERT_TRUE(ElegirItem(r.RadioGroup7, c.radio7));
    EXPECT_EQ(c.copiar->Hint(), "Pone el contenido del gráfico en el portapapeles");
    ui::Clipboard()->Clear();
    ASSERT_TRUE(Pulsar(c.copiar)) << c.copiar->Name();
    ASSERT_TRUE(ui::Clipboard()->HasPicture()) << c.copiar->Name();
    EXPECT_EQ(ui::Clipboard()->Picture(), c.grafica->Imagen()) << c.copiar->Name();
    EXPECT_NE(ui::Clipboard()->Picture(), c.otra->Imagen()) << c.copiar->Name();
    r.ChartPreviewer1->SetChart(nullptr);
    ASSERT_TRUE(Pulsar(c.previa)) << c.previa->Name();
    EXPECT_EQ(r.ChartPreviewer1->Chart(), c.grafica) << c.previa->Name();
    EXPECT_EQ(r.ChartPreviewer1->PaginasPreparadas(), 1) << c.previa->Name();
  }
}

TEST_F(ResultadosTDetalle, CambioDeEdificioRedibujaConSusPropiasSeries) {
  TResultadosT& r = Detalle(0, 1);
  ASSERT_TRUE(ElegirItem(r.RadioGroup7, 1));
  ASSERT_TRUE(ElegirItem(r.RBTipoAnalisis, 1));
  const desglose::Vista base = Elementos(r);
  Muestra(r.Chart1, base.calefaccion, "Viejo");
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  ASSERT_TRUE(Gestor().EsActivo("Mejora_1"));
  EXPECT_EQ(r.RadioGroup7->ItemIndex(), 1);
  EXPECT_EQ(r.RBTipoAnalisis->ItemIndex(), 1);
  EXPECT_EQ(r.EdificioRellenado(PaginaResultados::Detalle), "Mejora_1");
  const desglose::Vista mejora = Elementos(r);
  Muestra(r.Chart1, mejora.calefaccion, "Mejora_1");
  Muestra(r.Chart2, mejora.refrigeracion, "Mejora_1");
  EXPECT_NE(r.Chart1->Series(0)->YValue(1), base.calefaccion.porciones[1].valor) << "muros mejorados";
  // Back to the base building: its own series, not the improvement's
  // (which the recorder holds: it ran last).
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 0));
  Muestra(r.Chart1, base.calefaccion, "Viejo otra vez");
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

// --- Every pie adds up to its title -------------------------------------------------------

// Every pie of "Detalle", for every kind of result, every breakdown, every
// element analysis and every service of "Vectores Energéticos" the tab's own
// selectors offer, on a dwelling, a block with panels and a tertiary building
// (lighting among its services): the slices add up to the total the pie's title gives, within
// 0,01 (the title's figure is rounded to two decimals). The pies whose title
// names a total without a figure add up to the figures the tab "Mensuales"
// shows for it: "Energía final por fuentes" to the service's final energy
// (row "TOTAL", "ANUAL/m2"), "Demanda energía diversa por servicio" to the
// three demands and the ventilation and lighting electricity.
struct CasoTarta {
  const char* id;
  int perfil;
  float pico;  // kWp of panels
};
const CasoTarta kCasosTarta[] = {{"Vivienda", 0, 0}, {"BloqueConPaneles", 1, 3}, {"Terciario", 3, 0}};

class CadaTartaSumaSuTitulo : public ResultadosTDetalle, public ::testing::WithParamInterface<std::size_t> {};

// The last figure of a title line ("Emisiones Totales 12,35 kgCO2/m2.").
std::optional<double> CifraDelTitulo(const std::string& t) {
  static const std::regex r("-?[0-9]+,[0-9]+");
  std::optional<double> v;
  for (std::sregex_iterator i(t.begin(), t.end(), r), fin; i != fin; ++i) v = rtl::ParseNumber(i->str());
  return v;
}

TEST_P(CadaTartaSumaSuTitulo, EnCadaVistaYServicio) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  const CasoTarta& caso = kCasosTarta[GetParam()];
  SCOPED_TRACE(caso.id);
  Proyecto(caso.perfil);
  if (caso.pico > 0) {
    DatosGenerales d = Edif("Viejo").GetDatosGenerales();
    d.Existe_fotovoltaica = "SI";
    d.PotPico_FV = caso.pico;
    d.Super_FV = 5 * caso.pico;
    d.Incli_FV = 30;
    d.Az_FV = 0;
    Edif("Viejo").SetDatosGenerales(d);
    Edif("Viejo").InvalidarResultados();
  }
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(Activo().TieneResultados()) << ::testing::PrintToString(Textos());
  const bool terciario = Activo().GetDatosGenerales().PerfilUso >= 3;

  // What "Mensuales" shows, per m2 of the year: each service's final energy
  // (the tab's services: 0 "Total" .. 5 "Iluminación") and the demands.
  ASSERT_TRUE(ElegirPagina(r.TabSheet2));
  ASSERT_TRUE(ElegirItem(r.RGSeleccion, 0));
  ASSERT_TRUE(ElegirItem(r.RGTipoResultado, 0) || r.RGTipoResultado->ItemIndex() == 0);
  std::map<int, double> finales;
  for (int servicio = 0; servicio < r.RGServicioMes->Items->Count(); ++servicio) {
    if (servicio == 5 && !terciario) continue;
    ASSERT_TRUE(ElegirItem(r.RGServicioMes, servicio) || r.RGServicioMes->ItemIndex() == servicio);
    const int fila = servicio == 3 || servicio == 5 ? 3 : 11;
    finales[servicio] = rtl::ParseNumber(r.SGMensual_Cale->Cell(14, fila)).value_or(std::nan(""));
  }
  ASSERT_TRUE(ElegirItem(r.RGSeleccion, 1));
  double demandas = 0;
  for (int fila = 1; fila <= 3; ++fila) demandas += rtl::ParseNumber(r.SGDemanda_Mensual->Cell(14, fila)).value_or(std::nan(""));
  const double demandaDiversa = demandas + finales[3] + (terciario ? finales[5] : 0.0);

  ASSERT_TRUE(ElegirPagina(r.TabSheet4));
  int vistas = 0;
  auto comprobar = [&](ui::TChart* c, const std::string& que) {
    SCOPED_TRACE(que + ", " + c->Name());
    ASSERT_TRUE(c->Visible());
    ASSERT_GE(c->Title->Text->Count(), 1);
    const std::string titulo = (*c->Title->Text)[c->Title->Text->Count() - 1];
    const ui::TChartSeries* serie = c->Series(0);
    double suma = 0;
    std::string porciones;
    for (int i = 0; i < serie->Count(); ++i) {
      suma += serie->YValue(i);
      porciones += serie->Labels(i) + " " + rtl::FormatDecimals(serie->YValue(i), 4) + "; ";
    }
    std::optional<double> total = CifraDelTitulo(titulo);
    std::string de = "el título";
    if (!total && titulo == "Energía final por fuentes kWh") {
      static const int kServicioMes[] = {0, 4, 1, 2, 3, 5};
      total = finales.at(kServicioMes[r.RGServicio2->ItemIndex()]);
      de = "la energía final del servicio en «Mensuales»";
    } else if (!total && titulo == "Demanda energía diversa por servicio en kWh/m2") {
      total = demandaDiversa;
      de = "las demandas y la electricidad de ventilación e iluminación en «Mensuales»";
    }
    ASSERT_TRUE(total.has_value()) << "un título sin total: " << titulo;
    // The demand pie adds up cells of two decimals, each rounded on its own.
    const double tolerancia = de.rfind("las demandas", 0) == 0 ? 0.005 * (terciario ? 5 : 4) : 0.01;
    EXPECT_NEAR(suma, *total, tolerancia + 1e-6) << titulo << " (" << de << "): " << porciones;
    ++vistas;
  };
  for (int tipo = 0; tipo < r.RGTipoSalida->Items->Count(); ++tipo) {
    ASSERT_TRUE(ElegirItem(r.RGTipoSalida, tipo) || r.RGTipoSalida->ItemIndex() == tipo);
    const std::string salida = (*r.RGTipoSalida->Items)[tipo];
    if (r.RGServicio2->Visible()) {
      for (int servicio = 0; servicio < r.RGServicio2->Items->Count(); ++servicio) {
        ASSERT_TRUE(ElegirItem(r.RGServicio2, servicio) || r.RGServicio2->ItemIndex() == servicio);
        comprobar(r.Chart3, salida + ", " + (*r.RGServicio2->Items)[servicio]);
      }
      continue;
    }
    for (int modo = 0; modo < r.RadioGroup7->Items->Count(); ++modo) {
      ASSERT_TRUE(ElegirItem(r.RadioGroup7, modo) || r.RadioGroup7->ItemIndex() == modo);
      const std::string que = salida + ", " + (*r.RadioGroup7->Items)[modo];
      if (modo == 0) {
        comprobar(r.Chart3, que);
        continue;
      }
      for (int analisis = 0; analisis < r.RBTipoAnalisis->Items->Count(); ++analisis) {
        ASSERT_TRUE(ElegirItem(r.RBTipoAnalisis, analisis) || r.RBTipoAnalisis->ItemIndex() == analisis);
        const std::string vista = que + ", " + (*r.RBTipoAnalisis->Items)[analisis];
        if (modo == desglose::kSeparados) {
          comprobar(r.Chart1, vista);
          comprobar(r.Chart2, vista);
        } else {
          comprobar(r.Chart3, vista);
        }
      }
    }
    ASSERT_TRUE(ElegirItem(r.RadioGroup7, 0) || r.RadioGroup7->ItemIndex() == 0);
  }
  // Five kinds with three breakdowns (the element ones with five analyses),
  // and the carrier pies of every service.
  EXPECT_EQ(vistas, 5 * (1 + 2 * 5 + 5) + r.RGServicio2->Items->Count());
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(Textos());
}

INSTANTIATE_TEST_SUITE_P(ViviendaBloqueYTerciario, CadaTartaSumaSuTitulo,
                         ::testing::Range<std::size_t>(0, std::size(kCasosTarta)),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return kCasosTarta[i.param].id; });

// --- Picture ---------------------------------------------------------------------------

class CapturasDetalle : public ui::prueba::PruebaCapturas {};

TEST_F(CapturasDetalle, CalefaccionYRefrigeracionPorElementos) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  CarpetaDeCaptura carpeta("captura_detalle");
  auto form = std::make_unique<TForm1>();
  proyecto_prueba::PrepararEdificio(*form->Gestor->GetEdificio("Viejo"), 0);
  RegistrarVentanaResultados();
  auto r = std::make_unique<TResultadosT>();
  r->SetWindowState(ui::wsNormal);
  r->SetBounds(0, 0, 1280, 900);
  r->Show();
  ASSERT_TRUE(ElegirPagina(r->TabSheet4));
  ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_detalle_totales").empty());
  ASSERT_TRUE(ElegirItem(r->RadioGroup7, 1));
  ASSERT_TRUE(ElegirItem(r->RBTipoAnalisis, 1));
  EXPECT_EQ(r->Chart1->Series(0)->Labels(0), "Cubiertas");
  EXPECT_GT(r->Chart1->Series(0)->YValue(1), 0.0) << "los muros pierden calor";
  const fs::path png = ui::prueba::Capturar(*r, "resultados_detalle_elementos");
  ASSERT_FALSE(png.empty());
  EXPECT_GT(fs::file_size(png), 10000u);
  ASSERT_TRUE(ElegirItem(r->RBTipoAnalisis, 2));
  ASSERT_FALSE(ui::prueba::Capturar(*r, "resultados_detalle_opacos").empty());
  r.reset();
  form.reset();
  RegistrarPaginaResultados(PaginaResultados::Detalle, {});
}

}  // namespace
}  // namespace resultados_prueba
