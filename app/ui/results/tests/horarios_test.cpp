// The page "Horarios" of the results window on the certified building: the
// first drawing, the chart type and periods, the tree marks and the numeric
// table with its export, the XY chart, the chart of several variables, the
// building switch and the pictures of the four inner pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "app/engine/horarios/horarios_ficheros.h"
#include "app/engine/horarios/horarios_grafica.h"
#include "app/engine/horarios/horarios_vistas.h"
#include "app/ui/results/resultados_horarios.h"
#include "app/ui/results/tests/resultados_prueba.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/numeros.h"
#include "platform/ui/graficas_superficie.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ClicNodo;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

constexpr const char* kDT = "Demanda calef+refrig. DT(kWh)";
constexpr const char* kTSE = "Temp.seca TSE(ºC)";
constexpr const char* kFIE = "Hum.relativa FIE(%)";

class PaginaHorariosTest : public VentanaResultadosTest {
 protected:
  void SetUp() override {
    VentanaResultadosTest::SetUp();
    if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
    RegistrarVentanaResultados();
  }

  // The window of a certified project on "Horarios".
  TResultadosT& Horarios(int mejoras = 0) {
    Proyecto(0, mejoras);
    TResultadosT& r = AbrirResultados();
    EXPECT_TRUE(ElegirPagina(r.TabSheet9));
    return r;
  }
  static PaginaHorarios& P(TResultadosT& r) { return *r.Horarios; }

  static ui::TTreeNode* Nodo(TResultadosT& r, const std::string& texto) {
    ui::TTreeNodes* n = r.Horarios->LVVariables->Items;
    for (int i = 0; i < n->Count(); ++i)
      if (n->Item(i)->Text() == texto) return n->Item(i);
    return nullptr;
  }
};

// The 3D year chart shows the variable's surface and nothing else: one
// point per day and hour with the variable's value, no second sheet; the
// hours without demand lie at zero, drawn pale between the two signs.
TEST_F(PaginaHorariosTest, LaGrafica3DEsSoloLaSuperficieDeLaVariable) {
  TResultadosT& r = Horarios();
  PaginaHorarios& p = P(r);
  ASSERT_EQ(r.Chart5D->SeriesCount(), 2);
  EXPECT_EQ(r.Chart5D->Series(0), p.SurfaceSeries3);
  EXPECT_FALSE(p.SurfaceSeries4->Active());
  EXPECT_EQ(p.SurfaceSeries4->Count(), 0);
  const horarios::DibujoHorario d = horarios::DibujarVariable(Activo(), kDT, {}, true);
  ASSERT_TRUE(d.dibujado);
  ASSERT_EQ(p.SurfaceSeries3->Count(), static_cast<int>(d.superficie.size()));
  std::set<std::pair<int, int>> celdas;
  double minimo = 0, maximo = 0;
  int ceros = 0;
  for (int i = 0; i < p.SurfaceSeries3->Count(); ++i) {
    const auto& e = d.superficie[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.SurfaceSeries3->YValue(i), e.valor) << i;
    celdas.insert({static_cast<int>(p.SurfaceSeries3->XValue(i)), static_cast<int>(p.SurfaceSeries3->ZValue(i))});
    minimo = std::min(minimo, p.SurfaceSeries3->YValue(i));
    maximo = std::max(maximo, p.SurfaceSeries3->YValue(i));
    ceros += p.SurfaceSeries3->YValue(i) == 0;
  }
  EXPECT_EQ(celdas.size(), 365u * 24u);
  ASSERT_GT(ceros, 0) << "the building has hours without demand";
  if (minimo < 0 && maximo > 0) {
    const QColor cero = ui::ColorSuperficie(minimo, maximo, 0);
    EXPECT_GT(std::min({cero.red(), cero.green(), cero.blue()}), 200) << cero.name().toStdString();
  }
}

TEST_F(PaginaHorariosTest, PrimerDibujoTipoYPeriodos) {
  TResultadosT& r = Horarios();
  PaginaHorarios& p = P(r);
  ASSERT_TRUE(host.mensajes.empty()) << Textos().front();
  // The tree of the building, "Varios" and the default variable first.
  ASSERT_GT(p.LVVariables->Items->Count(), 2);
  EXPECT_EQ(p.LVVariables->Items->Item(0)->Text(), "Varios");
  EXPECT_EQ(p.LVVariables->Items->Item(1)->Text(), kDT);
  // "3D" at first: the surface of the whole year, days by hours.
  EXPECT_EQ(p.RGTipoGraficaTemp->ItemIndex(), 1);
  EXPECT_TRUE(r.Chart5D->Visible());
  EXPECT_FALSE(r.Chart8->Visible());
  ASSERT_EQ(p.SurfaceSeries3->Count(), 8760);
  for (int i : {0, 23, 24, 8759}) {
    EXPECT_EQ(p.SurfaceSeries3->XValue(i), i / 24 + 1) << i;
    EXPECT_EQ(p.SurfaceSeries3->ZValue(i), i % 24 + 1) << i;
  }
  EXPECT_EQ(r.Chart5D->LeftAxis->Title->Caption(), kDT);
  // The summary sits on the hidden 2D chart.
  const horarios::DibujoHorario d = horarios::DibujarVariable(Activo(), kDT, {}, false);
  ASSERT_TRUE(d.dibujado);
  EXPECT_EQ(r.Chart8->Title->Mostrado(), d.titulo);
  EXPECT_EQ(d.titulo.rfind("Anual             Máximo=", 0), 0u) << d.titulo;

  // "2D": the line of 8760 red points, the left axis 5 % beyond the values.
  ASSERT_TRUE(ElegirItem(p.RGTipoGraficaTemp, 0));
  EXPECT_TRUE(r.Chart8->Visible());
  EXPECT_FALSE(r.Chart5D->Visible());
  ASSERT_EQ(p.Series14->Count(), 8760);
  EXPECT_EQ(p.Series15->Count(), 0);
  for (int i : {0, 4000, 8759}) {
    EXPECT_EQ(p.Series14->XValue(i), i + 1);
    EXPECT_FLOAT_EQ(static_cast<float>(p.Series14->YValue(i)), d.linea[static_cast<std::size_t>(i)].valor);
    EXPECT_EQ(p.Series14->ValueColor(i), ui::clRed);
  }
  EXPECT_DOUBLE_EQ(r.Chart8->LeftAxis->Minimum(), d.ejeMinimo);
  EXPECT_DOUBLE_EQ(r.Chart8->LeftAxis->Maximum(), d.ejeMaximo);
  EXPECT_LT(d.ejeMinimo, d.estadisticas.minimo);

  // A month shows its selector and draws its hours; a week, a day.
  ASSERT_TRUE(ElegirItem(p.RGperiodo, 1));
  EXPECT_TRUE(r.CBmes->Visible());
  EXPECT_FALSE(r.CBSemana->Visible());
  ASSERT_TRUE(ElegirItem(r.CBmes, "Febrero"));
  ASSERT_EQ(p.Series14->Count(), 1416 - 745 + 1);
  EXPECT_EQ(p.Series14->XValue(0), 745);
  EXPECT_EQ(r.Chart8->Title->Mostrado().rfind("Mes=Febrero        Máximo=", 0), 0u) << r.Chart8->Title->Mostrado();
  ASSERT_TRUE(ElegirItem(p.RGperiodo, 2));
  EXPECT_TRUE(r.CBSemana->Visible());
  EXPECT_FALSE(r.CBmes->Visible());
  ASSERT_TRUE(ElegirItem(r.CBSemana, "22 enero al 28 enero"));
  ASSERT_EQ(p.Series14->Count(), 168);
  EXPECT_EQ(p.Series14->XValue(0), 505);
  ASSERT_TRUE(ElegirItem(p.RGperiodo, 3));
  EXPECT_TRUE(r.CBDia->Visible());
  EXPECT_TRUE(r.CBmes->Visible());
  ASSERT_TRUE(ElegirItem(r.CBmes, "Septiembre"));
  ASSERT_TRUE(ElegirItem(r.CBDia, "30"));
  ASSERT_EQ(p.Series14->Count(), 24);
  EXPECT_EQ(p.Series14->XValue(0), 6529);
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();

  // A day its month lacks, and "3D" for a day: the box, nothing redrawn.
  ASSERT_TRUE(ElegirItem(r.CBmes, "Febrero"));
  EXPECT_EQ(Textos(), std::vector<std::string>{horarios::kDiaInexistente});
  EXPECT_EQ(host.mensajes.back().titulo, "AVISO");
  EXPECT_EQ(p.Series14->XValue(0), 6529);
  host.Limpiar();
  ASSERT_TRUE(ElegirItem(r.CBDia, "5"));
  ASSERT_TRUE(ElegirItem(p.RGTipoGraficaTemp, 1));
  EXPECT_EQ(Textos(), std::vector<std::string>{"No se puede representar una gráficaen 3D para un sólo día"});
  EXPECT_EQ(p.Series14->Count(), 24);
  EXPECT_EQ(p.Series14->XValue(0), 745 + 24 * 4);

  // The read-out of the hour under the mouse.
  ASSERT_TRUE(ElegirItem(p.RGTipoGraficaTemp, 0));
  ASSERT_TRUE(ElegirItem(p.RGperiodo, 0));
  r.Chart8->SetBounds(250, 76, 900, 600);
  const int x = p.Series14->CalcXPosValue(4934);
  r.Chart8->OnMouseMove(r.Chart8, {}, x, 300);
  const std::string leido = horarios::TextoInstante(static_cast<float>(p.Series14->XScreenToValue(x)));
  EXPECT_EQ(p.Edit1->Text(), leido);
  EXPECT_FALSE(leido.empty());
  r.Chart8->OnMouseMove(r.Chart8, {}, -5000, 300);
  EXPECT_FALSE(p.Edit1->Visible());

  // A click on a variable of the tree draws it; a group node changes nothing.
  ASSERT_TRUE(ClicNodo(p.LVVariables, Nodo(r, kTSE)));
  EXPECT_EQ(r.VariableHorariaElegida, kTSE);
  EXPECT_EQ(r.Chart8->LeftAxis->Title->Caption(), kTSE);
  EXPECT_NE(r.Chart8->Title->Mostrado().find(" ºC  ("), std::string::npos);
  ASSERT_TRUE(ClicNodo(p.LVVariables, Nodo(r, "Varios")));
  EXPECT_EQ(r.Chart8->LeftAxis->Title->Caption(), kTSE);
}

TEST_F(PaginaHorariosTest, MarcasTablaNumericaYExportacion) {
  TResultadosT& r = Horarios();
  PaginaHorarios& p = P(r);
  ASSERT_TRUE(ElegirPagina(r.TSNumerico));
  EXPECT_TRUE(p.LVVariables->Visible());
  // Without marks: the four time columns.
  ASSERT_EQ(r.SGResultados->RowCount(), 8761);
  ASSERT_EQ(r.SGResultados->ColCount(), 4);
  EXPECT_EQ(r.SGResultados->Fila(0), (std::vector<std::string>{"conta", "hora", "día", "mes"}));
  EXPECT_EQ(r.SGResultados->Fila(745), (std::vector<std::string>{"745", "1", "1", "2"}));
  EXPECT_EQ(r.SGResultados->Fila(8760), (std::vector<std::string>{"8760", "24", "31", "12"}));

  // A click marks a node, a second click on it takes the mark off.
  ui::TTreeNode* tse = Nodo(r, kTSE);
  ASSERT_NE(tse, nullptr);
  ASSERT_TRUE(ClicNodo(p.LVVariables, tse));
  EXPECT_EQ(tse->Text(), std::string("****") + kTSE);
  ASSERT_TRUE(ClicNodo(p.LVVariables, tse));
  EXPECT_EQ(tse->Text(), kTSE);
  // Two marks: the lower node in the tree is column 4.
  ui::TTreeNode* dt = Nodo(r, kDT);
  ASSERT_TRUE(ClicNodo(p.LVVariables, dt));
  ASSERT_TRUE(ClicNodo(p.LVVariables, tse));
  ASSERT_LT(dt->AbsoluteIndex(), tse->AbsoluteIndex());
  ASSERT_TRUE(Pulsar(p.Button2));
  ASSERT_EQ(r.SGResultados->ColCount(), 6);
  EXPECT_EQ(r.SGResultados->Cell(4, 0), "TSE(ºC)");
  EXPECT_EQ(r.SGResultados->Cell(5, 0), "DT(kWh)");
  const horarios::DibujoHorario tseAno = horarios::DibujarVariable(Activo(), kTSE, {}, false);
  ASSERT_EQ(tseAno.linea.size(), 8760u);
  for (int h : {1, 4934, 8760})
    EXPECT_EQ(r.SGResultados->Cell(4, h), rtl::FormatFixed(tseAno.linea[static_cast<std::size_t>(h - 1)].valor, 5, 2));
  EXPECT_NE(r.SGResultados->Cell(5, 1), "");

  // "Guardar datos": the name gets ".txt"; heading, every cell with ";", CR LF, Windows-1252.
  const fs::path destino = fs::temp_directory_path() / ("pv_horarios_" + std::to_string(::getpid()));
  fs::create_directories(destino);
  host.FicheroGuardar((destino / "tabla").string());
  ASSERT_TRUE(Pulsar(p.Button1));
  const auto texto = rtl::LeerFichero(destino / "tabla.txt");
  ASSERT_TRUE(texto.has_value());
  EXPECT_EQ(texto->rfind("conta;hora;dia;mes;TSE(\xBA" "C);DT(kWh);\r\n1;1;1;1;", 0), 0u) << texto->substr(0, 60);
  std::size_t lineas = 0, inicio = 0;
  for (std::size_t fin; (fin = texto->find("\r\n", inicio)) != std::string::npos; inicio = fin + 2, ++lineas)
    ASSERT_EQ((*texto)[fin - 1], ';') << lineas;
  EXPECT_EQ(lineas, 8761u);
  EXPECT_EQ(inicio, texto->size());
  EXPECT_EQ(host.dialogos.back().filtro, "Ficheros de texto (*.txt)|*.TXT");

  // Cancelling writes nothing; a file that cannot be made says so.
  const auto antes = fs::last_write_time(destino / "tabla.txt");
  ASSERT_TRUE(Pulsar(p.Button1));
  EXPECT_EQ(fs::last_write_time(destino / "tabla.txt"), antes);
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
  host.FicheroGuardar((destino / "no_existe" / "tabla").string());
  ASSERT_TRUE(Pulsar(p.Button1));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_FALSE(fs::exists(destino / "no_existe"));
  fs::remove_all(destino);
}

TEST_F(PaginaHorariosTest, GraficaXY) {
  TResultadosT& r = Horarios();
  PaginaHorarios& p = P(r);
  ASSERT_TRUE(ElegirPagina(r.TSXY));
  EXPECT_FALSE(p.LVVariables->Visible());
  EXPECT_EQ(p.CBX->Text(), "hora");
  EXPECT_EQ(p.CBY->Text(), kDT);
  EXPECT_EQ(p.CBY->Items->Strings(0), "****Varios");
  EXPECT_EQ(p.CBIzq[0]->Text(), "Ninguno");
  // After the filling the tree's last node is selected.
  EXPECT_EQ(p.LVVariables->Selected(), p.LVVariables->Items->Item(p.LVVariables->Items->Count() - 1));
  EXPECT_TRUE(p.Chart5->Visible());
  EXPECT_EQ(p.Chart5->Title->Mostrado(), "Anual");
  ASSERT_EQ(p.Series1->Count(), 8760);
  EXPECT_EQ(p.Series1->XValue(0), 1);
  EXPECT_EQ(p.Series1->XValue(8759), 8760);
  EXPECT_FALSE(p.FastLineSeries1->Active());
  EXPECT_EQ(p.Chart5->BottomAxis->Title->Caption(), "hora");
  EXPECT_EQ(p.Chart5->LeftAxis->Title->Caption(), kDT);

  // One variable against another, over a day.
  ASSERT_TRUE(ElegirItem(p.CBX, kTSE));
  ASSERT_TRUE(ElegirItem(p.RGperiodo2, 3));
  EXPECT_TRUE(r.CBDia2->Visible());
  ASSERT_TRUE(ElegirItem(r.CBDia2, "15"));
  ASSERT_TRUE(ElegirItem(r.CBmes2, "Marzo"));
  EXPECT_EQ(p.Chart5->Title->Mostrado(), "15  Marzo");
  ASSERT_EQ(p.Series1->Count(), 24);
  EXPECT_EQ(p.Chart5->BottomAxis->Title->Caption(), kTSE);
  const horarios::DibujoHorario tse = horarios::DibujarVariable(Activo(), kTSE, {3, 2, 0, 14}, false);
  ASSERT_EQ(tse.linea.size(), 24u);
  EXPECT_EQ(tse.linea[0].hora, horarios::HoraInicioMes(3) + 24 * 14);
  EXPECT_FLOAT_EQ(static_cast<float>(p.Series1->MinXValue()), tse.estadisticas.minimo);
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();

  // A day its month lacks: the box, the chart as it was.
  ASSERT_TRUE(ElegirItem(r.CBDia2, "31"));
  ASSERT_TRUE(ElegirItem(r.CBmes2, "Abril"));
  EXPECT_EQ(Textos(), std::vector<std::string>{"Ese día no existe"});
  EXPECT_EQ(p.Chart5->Title->Mostrado(), "31  Marzo");
  // A heading hides the chart.
  ASSERT_TRUE(ElegirItem(p.RGperiodo2, 0));
  ASSERT_TRUE(ElegirItem(p.CBY, 0));
  EXPECT_FALSE(p.Chart5->Visible());
  EXPECT_EQ(p.Series1->Count(), 0);
  EXPECT_EQ(p.Chart5->Title->Mostrado(), "Anual");
}

TEST_F(PaginaHorariosTest, GraficaDeVariasVariables) {
  TResultadosT& r = Horarios();
  PaginaHorarios& p = P(r);
  ASSERT_TRUE(ElegirPagina(r.TabSheet18));
  EXPECT_FALSE(p.LVVariables->Visible());
  // Nothing chosen: an empty chart titled by the period, both axes 0 to 0.
  EXPECT_TRUE(p.Chart6->Visible());
  EXPECT_EQ(p.Chart6->Title->Mostrado(), "Anual");
  EXPECT_DOUBLE_EQ(p.Chart6->LeftAxis->Minimum(), 0);
  EXPECT_DOUBLE_EQ(p.Chart6->LeftAxis->Maximum(), 0);
  for (int i = 0; i < 11; ++i) EXPECT_FALSE(p.SeriesMultiple[static_cast<std::size_t>(i)]->Active()) << i;

  // One temperature on the left: one line, no legend, the text in the title.
  ASSERT_TRUE(ElegirItem(p.CBIzq[0], kTSE));
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
  EXPECT_EQ(form->VariablesGraficaMultiple[0], p.CBIzq[0]->ItemIndex());
  ASSERT_TRUE(p.SeriesMultiple[0]->Active());
  EXPECT_EQ(p.SeriesMultiple[0]->Count(), 8760);
  EXPECT_EQ(p.SeriesMultiple[0]->Title(), kTSE);
  EXPECT_FALSE(p.Chart6->Legend->Visible());
  EXPECT_EQ(p.Chart6->Title->Mostrado(), std::string("Anual    ") + kTSE);
  EXPECT_EQ(p.Chart6->LeftAxis->Title->Caption(), "(ºC)");
  EXPECT_EQ(p.Chart6->RightAxis->Title->Caption(), "");
  const float maximo = static_cast<float>(p.SeriesMultiple[0]->MaxYValue());
  const float minimo = std::min(0.0f, static_cast<float>(p.SeriesMultiple[0]->MinYValue()));
  double inferior = 0, superior = 0;
  horarios::LimitesEjeMultiple(maximo, minimo, inferior, superior);
  EXPECT_DOUBLE_EQ(p.Chart6->LeftAxis->Maximum(), superior);
  EXPECT_DOUBLE_EQ(p.Chart6->LeftAxis->Minimum(), inferior);

  // Humidity on the right: two lines and the legend.
  ASSERT_TRUE(ElegirItem(p.CBDer[0], kFIE));
  EXPECT_TRUE(p.Chart6->Legend->Visible());
  EXPECT_EQ(p.Chart6->Title->Mostrado(), "Anual");
  EXPECT_EQ(p.Chart6->RightAxis->Title->Caption(), "(%)");
  EXPECT_EQ(p.Chart6->EntradasLeyenda(), (std::vector<std::string>{kTSE, kFIE}));
  // Two units on one axis: the box and no line.
  ASSERT_TRUE(ElegirItem(p.CBIzq[1], kFIE));
  EXPECT_EQ(Textos(), std::vector<std::string>{"En cada eje solo se representan variables con las mismas unidades"});
  EXPECT_EQ(host.mensajes.back().titulo, "AVISO");
  EXPECT_EQ(p.Chart6->LeftAxis->Title->Caption(), "(%)");
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(p.SeriesMultiple[static_cast<std::size_t>(i)]->Active()) << i;
  // A heading takes no part: the left axis has one unit again.
  host.Limpiar();
  ASSERT_TRUE(ElegirItem(p.CBIzq[1], "****Varios"));
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
  EXPECT_TRUE(p.SeriesMultiple[0]->Active());
  EXPECT_FALSE(p.SeriesMultiple[1]->Active());
  // A day: its hours only.
  ASSERT_TRUE(ElegirItem(p.RGperiodo3, 3));
  EXPECT_TRUE(r.CBDia3->Visible());
  EXPECT_EQ(p.Chart6->Title->Mostrado(), "1  Enero");
  EXPECT_EQ(p.SeriesMultiple[0]->Count(), 24);

  // The choices outlive the window.
  const std::array<int, 10> elegidas = form->VariablesGraficaMultiple;
  ventana.reset();
  TResultadosT& otra = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(otra.TabSheet9));
  ASSERT_TRUE(ElegirPagina(otra.TabSheet18));
  EXPECT_EQ(otra.Horarios->CBIzq[0]->Text(), kTSE);
  EXPECT_EQ(otra.Horarios->CBDer[0]->Text(), kFIE);
  EXPECT_EQ(form->VariablesGraficaMultiple, elegidas);
  // A kept index beyond the list is "Ninguno".
  form->VariablesGraficaMultiple[4] = 100000;
  ASSERT_TRUE(ElegirItem(otra.Horarios->RGperiodo3, 1));
  EXPECT_EQ(otra.Horarios->CBIzq[4]->Text(), "Ninguno");
  EXPECT_EQ(form->VariablesGraficaMultiple[4], 0);
}

TEST_F(PaginaHorariosTest, CambioDeEdificioDesdeElNumerico) {
  TResultadosT& r = Horarios(1);
  PaginaHorarios& p = P(r);
  ASSERT_TRUE(ElegirItem(p.RGTipoGraficaTemp, 0));
  ASSERT_TRUE(ElegirPagina(r.TSNumerico));
  ASSERT_TRUE(ClicNodo(p.LVVariables, Nodo(r, kTSE)));
  EXPECT_EQ(r.VariableHorariaElegida, kTSE);
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
  // On "Gráfica", the tree without marks, the same variable drawn for the improvement.
  EXPECT_EQ(r.PageControl3->ActivePage(), r.TSGrafica);
  ASSERT_NE(p.LVVariables->Selected(), nullptr);
  EXPECT_EQ(p.LVVariables->Selected()->Text(), kTSE);
  EXPECT_EQ(r.Chart8->LeftAxis->Title->Caption(), kTSE);
  EXPECT_EQ(p.Series14->Count(), 8760);

  // A variable the building lacks: the default one, drawn and selected.
  r.VariableHorariaElegida = "Rendimiento Caldera 9RendACS_CA()";
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 0));
  EXPECT_EQ(p.LVVariables->Selected(), p.LVVariables->Items->Item(1));
  EXPECT_EQ(r.Chart8->LeftAxis->Title->Caption(), kDT);
  const horarios::DibujoHorario d = horarios::DibujarVariable(Activo(), kDT, {}, false);
  EXPECT_EQ(r.Chart8->Title->Mostrado(), d.titulo);
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();

  // A switch made on another page: "Horarios" shows the tree of the building shown.
  ASSERT_TRUE(ClicNodo(p.LVVariables, Nodo(r, kTSE)));
  ASSERT_TRUE(ElegirPagina(r.TSNumerico));
  ASSERT_TRUE(ClicNodo(p.LVVariables, Nodo(r, kTSE)));
  ASSERT_NE(Nodo(r, std::string("****") + kTSE), nullptr);
  ASSERT_TRUE(ElegirPagina(r.TabSheet2));
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  ASSERT_TRUE(ElegirPagina(r.TabSheet9));
  EXPECT_EQ(Nodo(r, std::string("****") + kTSE), nullptr);
  EXPECT_NE(Nodo(r, kTSE), nullptr);
}

TEST_F(PaginaHorariosTest, LaMejora3LeeSusPropiosFicheros) {
  TResultadosT& r = Horarios(3);
  PaginaHorarios& p = P(r);
  ASSERT_TRUE(ElegirPagina(r.TSXY));
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 3));
  ASSERT_TRUE(Gestor().EsActivo("Mejora_3"));
  EXPECT_EQ(horarios::RutaFicheroHorario(Activo(), horarios::FicheroHorario::Prueba).filename(), "PruebaR3.xml");
  EXPECT_EQ(horarios::RutaFicheroHorario(Activo(), horarios::FicheroHorario::PruebaBis).filename(),
            "PruebaBisR3.xml");
  // Without the base building's files every page of the improvement still draws.
  for (horarios::FicheroHorario f : {horarios::FicheroHorario::Prueba, horarios::FicheroHorario::PruebaBis})
    ASSERT_TRUE(fs::remove(horarios::RutaFicheroHorario(Edif("Viejo"), f)));
  ASSERT_TRUE(ElegirItem(p.CBX, kTSE));
  EXPECT_EQ(p.Series1->Count(), 8760);
  ASSERT_TRUE(ElegirPagina(r.TabSheet18));
  ASSERT_TRUE(ElegirItem(p.CBIzq[0], kTSE));
  EXPECT_EQ(p.SeriesMultiple[0]->Count(), 8760);
  ASSERT_TRUE(ElegirPagina(r.TSNumerico));
  ASSERT_TRUE(ClicNodo(p.LVVariables, Nodo(r, kDT)));
  ASSERT_TRUE(Pulsar(p.Button2));
  EXPECT_NE(r.SGResultados->Cell(4, 8760), "");
  ASSERT_TRUE(ElegirPagina(r.TSGrafica));
  ASSERT_TRUE(ClicNodo(p.LVVariables, Nodo(r, kTSE)));
  EXPECT_EQ(p.SurfaceSeries3->Count(), 8760);
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(PaginaHorariosTest, CopiarYVistaPreviaDeCadaGrafica) {
  TResultadosT& r = Horarios();
  PaginaHorarios& p = P(r);
  struct Caso {
    ui::TTabSheet* pagina;
    int tipo;  // "2D" or "3D" on "Gráfica"; -1 elsewhere
    ui::TBitBtn *copiar, *previa, *oculto;
    ui::TChart* grafica;
  };
  const Caso casos[] = {{r.TSGrafica, 1, p.BitBtn4, p.BitBtn5, p.BitBtn2, r.Chart5D},
                        {r.TSGrafica, 0, p.BitBtn2, p.BitBtn3, p.BitBtn4, r.Chart8},
                        {r.TSXY, -1, p.BitBtn1, p.BitBtn10, nullptr, p.Chart5},
                        {r.TabSheet18, -1, p.BitBtn11, p.BitBtn12, nullptr, p.Chart6}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grafica->Name());
    if (r.PageControl3->ActivePage() != c.pagina) { ASSERT_TRUE(ElegirPagina(c.pagina)); }
    if (c.tipo >= 0) { ASSERT_TRUE(ElegirItem(p.RGTipoGraficaTemp, c.tipo)); }
    // The buttons of the hidden chart of "Gráfica" are hidden with it.
    if (c.oculto != nullptr) { EXPECT_FALSE(c.oculto->Visible()); }
    EXPECT_EQ(c.copiar->Hint(), "Pone el contenido del gráfico en el portapapeles");
    ui::Clipboard()->Clear();
    ASSERT_TRUE(Pulsar(c.copiar));
    ASSERT_TRUE(ui::Clipboard()->HasPicture());
    EXPECT_EQ(ui::Clipboard()->Picture(), c.grafica->Imagen());
    r.ChartPreviewer1->SetChart(nullptr);
    ASSERT_TRUE(Pulsar(c.previa));
    EXPECT_EQ(r.ChartPreviewer1->Chart(), c.grafica);
    EXPECT_EQ(r.ChartPreviewer1->PaginasPreparadas(), 1);
  }
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

// --- Pictures --------------------------------------------------------------------------

class CapturasPaginaHorarios : public ui::prueba::PruebaCapturas {};

TEST_F(CapturasPaginaHorarios, LasCuatroPaginas) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  CarpetaDeCaptura carpeta("captura_horarios");
  VentanaDeCaptura v;
  TResultadosT* r = v.r.get();
  ASSERT_TRUE(ElegirPagina(r->TabSheet9));
  PaginaHorarios& p = *r->Horarios;
  ASSERT_FALSE(ui::prueba::Capturar(*r, "horarios_grafica_3d").empty());
  ASSERT_TRUE(ElegirItem(p.RGTipoGraficaTemp, 0));
  ASSERT_FALSE(ui::prueba::Capturar(*r, "horarios_grafica_2d").empty());
  for (const char* t : {kTSE, kDT}) {
    ui::TTreeNodes* n = p.LVVariables->Items;
    for (int i = 0; i < n->Count(); ++i)
      if (n->Item(i)->Text() == t) n->Item(i)->SetText(std::string("****") + t);
  }
  ASSERT_TRUE(ElegirPagina(r->TSNumerico));
  ASSERT_FALSE(ui::prueba::Capturar(*r, "horarios_numerico").empty());
  ASSERT_TRUE(ElegirPagina(r->TSXY));
  ASSERT_TRUE(ElegirItem(p.CBX, kTSE));
  ASSERT_FALSE(ui::prueba::Capturar(*r, "horarios_xy").empty());
  ASSERT_TRUE(ElegirPagina(r->TabSheet18));
  ASSERT_TRUE(ElegirItem(p.CBIzq[0], kTSE));
  ASSERT_TRUE(ElegirItem(p.CBDer[0], kFIE));
  ASSERT_FALSE(ui::prueba::Capturar(*r, "horarios_varias").empty());
}

}  // namespace
}  // namespace resultados_prueba
