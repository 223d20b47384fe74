// The surroundings page with its sun-path chart, and the shading tools and
// HE1 panel of the windows page: the obstacle panel of a window group, the
// shaded-percentage study, the movable-shading lists, the HE1 values and the
// n50 mode, worked as a user works them, with pictures under Xvfb.

#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/envolvente/indicadores_he1.h"
#include "app/model/recinto.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/building/entorno_reglas.h"
#include "app/ui/building/tests/editor_prueba.h"
#include "app/ui/building/tests/envolvente_prueba.h"
#include "common/xml/xml.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/listas_mostradas.h"

namespace editor::prueba {
namespace {

using ui::prueba::ClicItem;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

class PaginaEntorno : public PruebaPaginaEnvolvente {
 protected:
  TDefEdificio& Entorno(int edificios = 1) { return Pagina("TSLocalidad", edificios); }
  TDefEdificio& Ventanas(int edificios = 1) { return Pagina("TSHuecos", edificios); }
  Huecos& G(int n) { return *Activo().GetHuecos(n - 1); }
  void Teclear(const char* edit, const std::string& texto) {
    ASSERT_NE(E(edit), nullptr) << edit;
    ASSERT_TRUE(Escribir(E(edit), texto)) << edit;
    Salir(E(edit));
  }
  void Elegir(int n) {
    ASSERT_TRUE(ClicItem(editor->LVHuecos, n - 1));
    host.Limpiar();
  }
  void Latitud(Edificio& e, float latitud) {
    Localizacion l = e.GetLocalizacion();
    l.latitud = latitud;
    e.SetLocalizacion(l);
  }
  ui::TChartSeries* Serie(int i) { return editor->ChartSombras->Series(i); }
  static double MaximoY(const ui::TChartSeries* s) {
    double m = -1;
    for (const ui::TPuntoGrafica& p : s->Puntos()) m = std::max(m, p.Y);
    return m;
  }
  std::vector<std::string> Mensajes() const { return host.Textos(); }
  // A fresh main window, as at start-up, for another project.
  void NuevaVentana() {
    editor.reset();
    form = std::make_unique<TForm1>();
    host.Limpiar();
  }
};

// ===========================================================================
// Surroundings
// ===========================================================================

struct CasoEntorno {
  const char* edit;
  float ObstaculosRemotos::*campo;
};
constexpr CasoEntorno kCasosEntorno[] = {
    {"EEnthO", &ObstaculosRemotos::Oeste_Altura},       {"EEntdO", &ObstaculosRemotos::Oeste_Distancia},
    {"EEnthSO", &ObstaculosRemotos::SurOeste_Altura},   {"EEntdSO", &ObstaculosRemotos::SurOeste_Distancia},
    {"EEnthS", &ObstaculosRemotos::Sur_Altura},         {"EEntdS", &ObstaculosRemotos::Sur_Distancia},
    {"EEnthSE", &ObstaculosRemotos::SurEste_Altura},    {"EEntdSE", &ObstaculosRemotos::SurEste_Distancia},
    {"EEnthE", &ObstaculosRemotos::Este_Altura},        {"EEntdE", &ObstaculosRemotos::Este_Distancia},
};

TEST_F(PaginaEntorno, EveryObstacleEditGoesToItsFieldAndFollowsItsBuilding) {
  TDefEdificio& ed = Entorno(2);
  EXPECT_EQ(ed.PageControl4->ActivePage(), ed.TSLocalidad);
  EXPECT_EQ(E("EEnthO")->Text(), "9,0");
  EXPECT_EQ(E("EEntdS")->Text(), "18,5");
  ObstaculosRemotos otro;
  otro.Sur_Altura = 1;
  Edif("Mejora_1").SetObstaculosRemotos(otro);
  for (const CasoEntorno& c : kCasosEntorno) {
    Activo().MarcarConResultados();
    Teclear(c.edit, "12,345");
    EXPECT_EQ(E(c.edit)->Text(), "12,3") << c.edit;
    EXPECT_EQ(Activo().GetObstaculosRemotos().*c.campo, 12.3f) << c.edit;
    EXPECT_FALSE(Activo().TieneResultados()) << c.edit;
    Cambiar(1);
    EXPECT_EQ(E(c.edit)->Text(), TextoNumero(otro.*c.campo, 1)) << c.edit;
    EXPECT_EQ(Edif("Mejora_1").GetObstaculosRemotos(), otro);
    Cambiar(0);
    EXPECT_EQ(E(c.edit)->Text(), "12,3") << c.edit;
  }
  EXPECT_TRUE(Mensajes().empty());
  // A negative length is refused: the message, and the height it had.
  Teclear("EEnthS", "-3");
  EXPECT_EQ(E("EEnthS")->Text(), "12,3");
  EXPECT_EQ(Activo().GetObstaculosRemotos().Sur_Altura, 12.3f);
  EXPECT_EQ(Mensajes().size(), 1u);
}

TEST_F(PaginaEntorno, AFillAloneStoresNothingAndKeepsTheResults) {
  AbrirBloque();
  ObstaculosRemotos o = Activo().GetObstaculosRemotos();
  o.Sur_Distancia = 18.56f;  // more decimals than the page shows
  Activo().SetObstaculosRemotos(o);
  Edificios(2);
  for (const char* n : {"Viejo", "Mejora_1"}) Edif(n).MarcarConResultados();
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSLocalidad));
  Cambiar(1);
  Cambiar(0);
  ASSERT_TRUE(ElegirPagina(ed.TSMuros));
  ASSERT_TRUE(ElegirPagina(ed.TSLocalidad));
  ed.GuardarPaginasEdificio();
  Salir(E("EEntdS"));
  for (const char* n : {"Viejo", "Mejora_1"}) EXPECT_TRUE(Edif(n).TieneResultados()) << n;
  EXPECT_EQ(Activo().GetObstaculosRemotos().Sur_Distancia, 18.56f);
  EXPECT_EQ(E("EEntdS")->Text(), "18,6");
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(PaginaEntorno, TheSilhouetteFollowsTheObstacles) {
  AbrirBloque();
  Activo().SetObstaculosRemotos(ObstaculosRemotos{});
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSLocalidad));
  ASSERT_EQ(ed.ChartSombras->SeriesCount(), 20);
  ui::TChartSeries* s = Serie(18);
  EXPECT_EQ(s->Tipo(), ui::TTipoSerie::Area);
  ASSERT_EQ(s->Count(), 7);
  const double x[] = {-120, -90, -45, 0, 45, 90, 120};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(s->XValue(i), x[i]);
    EXPECT_EQ(s->YValue(i), 0.0);
  }
  Teclear("EEnthS", "10");
  Teclear("EEntdS", "10");
  EXPECT_EQ(s->XValue(3), 0.0);
  EXPECT_NEAR(s->YValue(3), 44.9999, 5e-5);
  // East height alone: drawn at 0.
  Teclear("EEnthE", "5");
  EXPECT_EQ(s->YValue(1), 0.0);
  Teclear("EEntdE", "5");
  EXPECT_NEAR(s->YValue(1), 44.9999, 5e-5);
  EXPECT_EQ(ed.ChartSombras->BottomAxis->Title->Caption(), "Acimut (º)");
  EXPECT_EQ(ed.ChartSombras->LeftAxis->Title->Caption(), "Elevación (º)");
  EXPECT_EQ(ed.ChartSombras->BottomAxis->Minimum(), -130);
  EXPECT_EQ(ed.ChartSombras->BottomAxis->Maximum(), 130);
  EXPECT_EQ(ed.ChartSombras->LeftAxis->Maximum(), 90);
  // Hidden, the chart is still redrawn by a store.
  ASSERT_TRUE(Pulsar(ed.BBOcultarPosicionSol));
  EXPECT_FALSE(ed.ChartSombras->Visible());
  Teclear("EEnthS", "0");
  EXPECT_EQ(s->YValue(3), 0.0);
  EXPECT_FALSE(ed.ChartSombras->Visible());
}

TEST_F(PaginaEntorno, SunPathsAndHourLinesAtLatitude40) {
  AbrirBloque();
  Latitud(Activo(), 40);
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSLocalidad));
  const char* titulos[] = {"Junio", "Julio-Mayo", "Agosto-Abril", "Septiembre-Marzo", "Octubre-Febrero",
                           "Noviembre-Enero", "Diciembre"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(Serie(k)->Title(), titulos[k]);
  for (int h = 7; h <= 17; ++h) EXPECT_EQ(Serie(h)->Title(), "Hora" + std::to_string(h));
  EXPECT_NEAR(MaximoY(Serie(0)), 73.45, 1e-3);
  EXPECT_NEAR(MaximoY(Serie(6)), 26.55, 1e-3);
  // Sorted by azimuth, with its two horizon points.
  for (int k = 0; k < 7; ++k) {
    const ui::TChartSeries* s = Serie(k);
    ASSERT_GT(s->Count(), 2);
    int horizonte = 0;
    for (int i = 0; i < s->Count(); ++i) {
      if (i > 0) {
        EXPECT_LE(s->XValue(i - 1), s->XValue(i));
      }
      horizonte += s->YValue(i) == 0.0;
    }
    EXPECT_EQ(horizonte, 2) << k;
  }
  // The hour labels 7 to 17 stand on the June path.
  const ui::TChartSeries* etiquetas = Serie(19);
  ASSERT_EQ(etiquetas->Count(), 11);
  for (int i = 0; i < etiquetas->Count(); ++i) {
    EXPECT_EQ(etiquetas->Labels(i), std::to_string(7 + i));
    bool enJunio = false;
    for (const ui::TPuntoGrafica& p : Serie(0)->Puntos())
      enJunio = enJunio || (p.X == etiquetas->XValue(i) && p.Y == etiquetas->YValue(i));
    EXPECT_TRUE(enJunio) << etiquetas->Labels(i);
  }
  // Each hour line: one point per declination with the sun up.
  EXPECT_EQ(Serie(12)->Count(), 8);
  EXPECT_NEAR(MaximoY(Serie(12)), 73.45, 1e-3);
}

TEST_F(PaginaEntorno, PolarLatitudesDrawNoNaN) {
  AbrirBloque();
  Latitud(Activo(), 80);
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSLocalidad));
  for (int k = 0; k < 20; ++k)
    for (const ui::TPuntoGrafica& p : Serie(k)->Puntos()) {
      EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << k;
      EXPECT_GE(p.Y, 0.0) << k;
    }
  // Midnight sun in June: the sun every tenth of an hour, no horizon point.
  EXPECT_EQ(Serie(0)->Count(), 240);
  EXPECT_GT(Serie(0)->MinYValue(), 0.0);
  // Polar night from October to February: no path.
  for (int k = 4; k < 7; ++k) EXPECT_EQ(Serie(k)->Count(), 0) << k;
  // The equinox rises and sets.
  EXPECT_GT(Serie(3)->Count(), 2);
  EXPECT_NEAR(MaximoY(Serie(3)), 10.0, 1e-3);
}

TEST_F(PaginaEntorno, TheChartTakesTheLatitudeOfTheBuildingOnView) {
  AbrirBloque();
  Latitud(Activo(), 40);
  Edificios(2);
  Latitud(Edif("Mejora_1"), 30);
  for (const char* n : {"Viejo", "Mejora_1"}) Edif(n).MarcarConResultados();
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSLocalidad));
  EXPECT_NEAR(MaximoY(Serie(0)), 73.45, 1e-3);
  Cambiar(1);
  EXPECT_NEAR(MaximoY(Serie(0)), 83.45, 1e-3);
  Cambiar(0);
  EXPECT_NEAR(MaximoY(Serie(0)), 73.45, 1e-3);
  for (const char* n : {"Viejo", "Mejora_1"}) EXPECT_TRUE(Edif(n).TieneResultados()) << n;
}

// ===========================================================================
// Shaded-percentage study
// ===========================================================================

TEST_F(PaginaEntorno, StudyOfTheShadedPercentage) {
  TDefEdificio& ed = Ventanas();
  EXPECT_FALSE(ed.PanelSombrasRetran->Visible());
  ASSERT_TRUE(Pulsar(ed.BBCalcularPorcSombra));
  ASSERT_TRUE(ed.PanelSombrasRetran->Visible());
  EXPECT_EQ(ed.RGOrienta->ItemIndex(), 3);
  ui::TChart* c = ed.Chart9;
  ASSERT_EQ(c->SeriesCount(), 7);
  EXPECT_EQ(c->Series(0)->Title(), "Diciembre");
  EXPECT_EQ(c->Series(6)->Title(), "Junio");
  auto valores = [c] {
    std::vector<std::vector<double>> v;
    for (int s = 0; s < 7; ++s) {
      std::vector<double> y;
      for (const ui::TPuntoGrafica& p : c->Series(s)->Puntos()) y.push_back(p.Y);
      v.push_back(y);
    }
    return v;
  };
  for (int s = 0; s < 7; ++s) {
    ASSERT_EQ(c->Series(s)->Count(), 24) << s;
    for (int h = 1; h <= 24; ++h) {
      EXPECT_EQ(c->Series(s)->XValue(h - 1), h);
      const double y = c->Series(s)->YValue(h - 1);
      EXPECT_TRUE(y >= 0 && y <= 100) << s << " " << h;
      // Night hours: wholly shaded.
      if (h <= 4 || h >= 21) {
        EXPECT_EQ(y, 100.0) << s << " " << h;
      }
    }
  }
  const auto sur = valores();
  // Facing south at noon the sun reaches the window.
  EXPECT_LT(sur[6][11], 100.0);
  // Facing north in December: shaded all day; every curve is redrawn.
  ASSERT_TRUE(ElegirItem(ed.RGOrienta, 0));
  const auto norte = valores();
  for (double y : norte[0]) EXPECT_EQ(y, 100.0);
  for (int s = 1; s < 7; ++s) EXPECT_NE(norte[s], sur[s]) << s;
  // East: the sun is behind the facade in the afternoon.
  ASSERT_TRUE(ElegirItem(ed.RGOrienta, 1));
  for (int s = 0; s < 7; ++s) EXPECT_EQ(c->Series(s)->YValue(14), 100.0) << s;
  // Another group with the panel open: redrawn for its geometry.
  ASSERT_TRUE(ElegirItem(ed.RGOrienta, 3));
  G(2).Longitud_alero_m = 1.5f;
  G(2).Distancia_alero_m = 0.1f;
  Elegir(2);
  EXPECT_EQ(ed.IndiceGrupoSeleccionado(), 2);
  EXPECT_NE(valores(), sur);
  // Copy and print preview.
  ui::Clipboard()->Clear();
  ASSERT_TRUE(Pulsar(ed.BitBtn31));
  EXPECT_TRUE(ui::Clipboard()->HasPicture());
  ASSERT_TRUE(Pulsar(ed.BitBtn32));
  EXPECT_EQ(ed.ChartPreviewer1->Chart(), c);
  EXPECT_EQ(ed.ChartPreviewer1->PaginasPreparadas(), 1);
  ASSERT_TRUE(Pulsar(ed.BBOcultarPorcSombra));
  EXPECT_FALSE(ed.PanelSombrasRetran->Visible());
  EXPECT_TRUE(Mensajes().empty());
}

// The legend of both sun charts names seven days: each curve is drawn
// whole in the colour its legend entry shows, seven colours, none of them
// the hour lines' green or the obstacles' red.
TEST_F(PaginaEntorno, EachDayCurveInTheColourOfItsLegend) {
  TDefEdificio& ed = Ventanas();
  ASSERT_TRUE(Pulsar(ed.BBCalcularPorcSombra));
  ASSERT_TRUE(ElegirPagina(ed.TSLocalidad));
  for (ui::TChart* c : {ed.Chart9, ed.ChartSombras}) {
    std::set<ui::TColor> colores;
    for (int k = 0; k < 7; ++k) {
      const ui::TChartSeries* s = c->Series(k);
      ASSERT_GT(s->Count(), 0) << c->Name() << " " << s->Title();
      EXPECT_TRUE(s->ShowInLegend()) << s->Title();
      for (int i = 0; i < s->Count(); ++i) ASSERT_EQ(s->ColorDibujo(i), s->Color()) << s->Title() << " " << i;
      EXPECT_NE(s->Color(), ui::clGreen) << s->Title();
      EXPECT_NE(s->Color(), ui::clRed) << s->Title();
      colores.insert(s->Color());
    }
    EXPECT_EQ(colores.size(), 7u) << c->Name();
  }
  // The sun path's hour lines keep their green, its obstacles their red.
  EXPECT_EQ(Serie(7)->Color(), ui::clGreen);
  EXPECT_EQ(ed.ChartSombras->Series(18)->Color(), ui::clRed);
}

// ===========================================================================
// Obstacles of a window group
// ===========================================================================

TEST_F(PaginaEntorno, OrientationButtonsOpenThePanelWithTheEditsOfTheirColumn) {
  AbrirBloque();
  // Group 1: one window to the south-east, three to the north; group 2 has
  // none to the south; group 3 is the skylight.
  G(1).Columna(4).FijarNumVentanas(1, Activo().GetRecinto(0));
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
  Elegir(2);
  ASSERT_TRUE(Pulsar(ed.BB_S));
  EXPECT_FALSE(ed.GBObstaculos->Visible());

  struct Caso {
    int grupo;
    void (TDefEdificio::*boton)(ui::TObject*);
    const char* orientacion;
    std::vector<std::string> edits;
    bool cuenta;
  };
  const Caso casos[] = {
      {1, &TDefEdificio::BB_SClick, "S", {"EhSO", "EdSO", "EhS", "EdS", "EhSE", "EdSE"}, true},
      {1, &TDefEdificio::BB_SEClick, "SE", {"EhS", "EdS", "EhSE", "EdSE", "EhE", "EdE"}, false},
      {2, &TDefEdificio::BB_OClick, "O", {"EhO", "EdO", "EhSO", "EdSO"}, true},
      {2, &TDefEdificio::BB_EClick, "E", {"EhSE", "EdSE", "EhE", "EdE"}, true},
      {3, &TDefEdificio::BB_ClaraboyaClick, "Hz", {}, false},
  };
  for (const Caso& c : casos) {
    Elegir(c.grupo);
    (ed.*c.boton)(nullptr);
    ASSERT_TRUE(ed.GBObstaculos->Visible()) << c.orientacion;
    EXPECT_EQ(ed.EOrientacion->Text(), c.orientacion);
    EXPECT_EQ(ed.EGrupoSeleccionado->Text(), G(c.grupo).Nombre_hueco);
    std::vector<std::string> vistos;
    for (const char* n : editor::entorno::kEditsObstaculos)
      if (E(n)->Visible()) vistos.push_back(n);
    EXPECT_EQ(vistos, c.edits) << c.orientacion;
    EXPECT_EQ(ed.ENVent->Visible(), c.cuenta) << c.orientacion;
    EXPECT_EQ(ed.ESVent->Visible(), c.cuenta) << c.orientacion;
    EXPECT_EQ(ed.Label35->Visible(), c.cuenta) << c.orientacion;
    EXPECT_EQ(ed.Label38->Visible(), std::string(c.orientacion) != "Hz");
    ASSERT_TRUE(Pulsar(ed.BBObstaculos));
    EXPECT_FALSE(ed.GBObstaculos->Visible());
  }
  // North: the panel shows only the group and the orientation.
  Elegir(1);
  ed.BB_NClick(ed.BB_N);
  ASSERT_TRUE(ed.GBObstaculos->Visible());
  EXPECT_EQ(ed.EOrientacion->Text(), "N");
  for (const char* n : editor::entorno::kEditsObstaculos) EXPECT_FALSE(E(n)->Visible()) << n;
  EXPECT_FALSE(ed.ESVent->Visible());
  EXPECT_FALSE(ed.ImagenObstaculo->Visible());
  ASSERT_TRUE(Pulsar(ed.BBObstaculos));

  // The south column of group 1: a row per obstacle under the drawing, each
  // with its caption, height and distance; obstacle 3 too.
  ASSERT_TRUE(Pulsar(ed.BB_S));
  EXPECT_EQ(E("ENVent")->Text(), "15");
  EXPECT_EQ(E("ESVent")->Text(), "3,00");
  EXPECT_EQ(E("EhS")->Text(), "12,00");
  EXPECT_EQ(E("EdS")->Text(), "18,50");
  struct Fila {
    const char *rotulo, *alto, *distancia;
  };
  const int debajo = ed.ImagenObstaculo->Top() + ed.ImagenObstaculo->Height();
  int arriba = debajo;
  for (const Fila f : {Fila{"Obstáculo 1, hacia SO", "EhSO", "EdSO"}, Fila{"Obstáculo 2, hacia S", "EhS", "EdS"},
                       Fila{"Obstáculo 3, hacia SE", "EhSE", "EdSE"}}) {
    ui::TLabel* l = nullptr;
    for (int k = 1; k <= 3 && !l; ++k)
      if (auto* x = ed.Buscar<ui::TLabel>("LabelObstaculo" + std::to_string(k)); x->Caption() == f.rotulo) l = x;
    ASSERT_NE(l, nullptr) << f.rotulo;
    EXPECT_TRUE(l->Visible()) << f.rotulo;
    // Caption, height and distance on one row, left to right, below the
    // previous row and clear of the drawing.
    EXPECT_EQ(E(f.alto)->Top(), E(f.distancia)->Top()) << f.rotulo;
    EXPECT_LT(l->Left() + l->Width(), E(f.alto)->Left()) << f.rotulo;
    EXPECT_LT(E(f.alto)->Left() + E(f.alto)->Width(), E(f.distancia)->Left()) << f.rotulo;
    EXPECT_GT(E(f.alto)->Top(), arriba) << f.rotulo;
    EXPECT_LT(std::abs(l->Top() - E(f.alto)->Top()), E(f.alto)->Height()) << f.rotulo;
    arriba = E(f.alto)->Top();
  }
  EXPECT_GT(ed.ESVent->Top(), debajo);
  EXPECT_TRUE(ed.Buscar<ui::TLabel>("LabelSeparacionVentanas")->Visible());
  // West of group 2: two obstacles; the first row is empty and hidden.
  ASSERT_TRUE(Pulsar(ed.BBObstaculos));
  Elegir(2);
  ASSERT_TRUE(Pulsar(ed.BB_O));
  EXPECT_FALSE(ed.Buscar<ui::TLabel>("LabelObstaculo1")->Visible());
  EXPECT_EQ(ed.Buscar<ui::TLabel>("LabelObstaculo2")->Caption(), "Obstáculo 2, hacia O");
  EXPECT_EQ(ed.Buscar<ui::TLabel>("LabelObstaculo3")->Caption(), "Obstáculo 3, hacia SO");
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(PaginaEntorno, ObstaclesAreStoredIntoTheColumnOfTheOrientation) {
  TDefEdificio& ed = Ventanas();
  ColumnaHuecos& sur = G(1).Columna(3);
  ASSERT_TRUE(Pulsar(ed.BB_S));
  Activo().MarcarConResultados();
  Teclear("EhSO", "12");
  Teclear("EdSO", "8,5");
  EXPECT_EQ(sur.AlturaObstaculo[2], 12.0f);
  EXPECT_EQ(sur.DistanciaObstaculo[2], 8.5f);
  EXPECT_EQ(E("EhSO")->Text(), "12,00");
  EXPECT_EQ(E("EdSO")->Text(), "8,50");
  EXPECT_FALSE(Activo().TieneResultados());
  Teclear("EhSE", "4,567");
  EXPECT_EQ(sur.AlturaObstaculo[0], 4.57f);
  // A click into an edit clears the results at once.
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(E("EhS")));
  EXPECT_FALSE(Activo().TieneResultados());
  ASSERT_TRUE(Pulsar(ed.BBObstaculos));

  // West and east columns of group 2.
  Elegir(2);
  ColumnaHuecos& oeste = G(2).Columna(1);
  ColumnaHuecos& este = G(2).Columna(5);
  ASSERT_TRUE(Pulsar(ed.BB_O));
  // A bad text in an edit the orientation does not show is not the user's.
  ed.EhS->SetText("no es un número");
  Teclear("EhO", "5");
  Teclear("EdO", "6");
  Teclear("EhSO", "7");
  Teclear("EdSO", "8");
  EXPECT_EQ(oeste.AlturaObstaculo[1], 5.0f);
  EXPECT_EQ(oeste.DistanciaObstaculo[1], 6.0f);
  EXPECT_EQ(oeste.AlturaObstaculo[0], 7.0f);
  EXPECT_EQ(oeste.DistanciaObstaculo[0], 8.0f);
  EXPECT_EQ(oeste.AlturaObstaculo[2], 0.0f);
  ASSERT_TRUE(Pulsar(ed.BBObstaculos));
  EXPECT_TRUE(Mensajes().empty());
  ASSERT_TRUE(Pulsar(ed.BB_E));
  Teclear("EhSE", "3");
  Teclear("EhE", "4");
  EXPECT_EQ(este.AlturaObstaculo[2], 3.0f);
  EXPECT_EQ(este.AlturaObstaculo[1], 4.0f);
  EXPECT_EQ(este.AlturaObstaculo[0], 0.0f);
  // A negative height is refused: the message, and the 4 it had.
  Teclear("EhE", "-1");
  EXPECT_EQ(este.AlturaObstaculo[1], 4.0f);
  EXPECT_EQ(E("EhE")->Text(), "4,00");
  EXPECT_EQ(Mensajes().size(), 1u);
}

TEST_F(PaginaEntorno, ThePanelStoresOnlyIntoTheBuildingItWasFilledFor) {
  TDefEdificio& ed = Ventanas(2);
  ASSERT_TRUE(Pulsar(ed.BB_S));
  Teclear("EhS", "7");
  EXPECT_EQ(G(1).Columna(3).AlturaObstaculo[1], 7.0f);
  const float otro = Edif("Mejora_1").GetHuecos(0)->Columna(3).AlturaObstaculo[1];
  // A building switch refreshes the page: the panel of the other building closes.
  Cambiar(1);
  EXPECT_FALSE(ed.GBObstaculos->Visible());
  // Even shown again, its edits are not this building's.
  ed.GBObstaculos->Show();
  ed.EhS->SetText("9");
  ed.GuardarObstaculosGrupo();
  ed.GBObstaculos->Hide();
  EXPECT_EQ(Activo().GetHuecos(0)->Columna(3).AlturaObstaculo[1], otro);
  Cambiar(0);
  ASSERT_TRUE(Pulsar(ed.BB_S));
  EXPECT_EQ(E("EhS")->Text(), "7,00");
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(PaginaEntorno, TheSpacingIsAtLeastTheWindowHeight) {
  AbrirBloque();
  // Group 1 (1,5 m high), south column 1 m apart.
  G(1).Columna(3).Separacion_ventanas_vertical = 1.0f;
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(ed.BB_S));
  EXPECT_EQ(G(1).Columna(3).Separacion_ventanas_vertical, 1.5f);
  EXPECT_EQ(E("ESVent")->Text(), "1,50");
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_TRUE(Mensajes().empty());
  // Opening again changes nothing.
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(ed.BBObstaculos));
  ASSERT_TRUE(Pulsar(ed.BB_S));
  EXPECT_TRUE(Activo().TieneResultados());
  ASSERT_TRUE(Pulsar(ed.BBObstaculos));

  // Group 2 (1,2 m high), west column.
  Elegir(2);
  ASSERT_TRUE(Pulsar(ed.BB_O));
  Teclear("ESVent", "1");
  EXPECT_EQ(E("ESVent")->Text(), "1,20");
  EXPECT_EQ(G(2).Columna(1).Separacion_ventanas_vertical, 1.2f);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "Se pone como distancia mínima la altura de la ventana");
  EXPECT_EQ(host.mensajes[0].titulo, "Atención. Distancia entre ventanas menor que la altura de las mismas");
  host.Limpiar();
  Teclear("ESVent", "1,2");
  Teclear("ESVent", "2,5");
  EXPECT_EQ(G(2).Columna(1).Separacion_ventanas_vertical, 2.5f);
  EXPECT_TRUE(Mensajes().empty());
  // One window: neither the count nor the spacing.
  ASSERT_TRUE(Pulsar(ed.BBObstaculos));
  G(2).Columna(1).FijarNumVentanas(1, Activo().GetRecinto(0));
  ASSERT_TRUE(Pulsar(ed.BB_O));
  EXPECT_FALSE(ed.ENVent->Visible());
  EXPECT_FALSE(ed.ESVent->Visible());
  EXPECT_TRUE(E("EhO")->Visible());
  G(2).Columna(1).FijarNumVentanas(2, Activo().GetRecinto(0));
  ASSERT_TRUE(Pulsar(ed.BB_O));
  EXPECT_TRUE(ed.ENVent->Visible());
  EXPECT_EQ(ed.ENVent->Text(), "2");
}

// ===========================================================================
// Movable shading lists
// ===========================================================================

TEST_F(PaginaEntorno, ShadingListsStoreTheirPositions) {
  TDefEdificio& ed = Ventanas(2);
  EXPECT_FALSE(ed.CBTipoControlVerano->Visible());
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.CBSombraMoviles, "Contraventanas"));
  EXPECT_EQ(G(1).Indice_tipo_sombra_movil, 13);
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_TRUE(ed.CBTipoControlVerano->Visible());
  EXPECT_TRUE(ed.CBTipoControlInvierno->Visible());
  ASSERT_TRUE(ElegirItem(ed.CBTipoControlVerano, "Defecto (30% activa)"));
  EXPECT_EQ(G(1).Indice_tipo_control_Verano, 9);
  ASSERT_TRUE(ElegirItem(ed.CBTipoControlInvierno, "Defecto (30% activa)"));
  EXPECT_EQ(G(1).Indice_tipo_control_Invierno, 4);
  ASSERT_TRUE(ElegirItem(ed.CBSombrasFijas, 3));
  EXPECT_EQ(G(1).Indice_tipo_sombra_fija, 3);
  ASSERT_TRUE(ElegirItem(ed.CBSombraMoviles, "Sin elementos móviles"));
  EXPECT_EQ(G(1).Indice_tipo_sombra_movil, 0);
  EXPECT_FALSE(ed.CBTipoControlVerano->Visible());
  EXPECT_EQ(G(1).Indice_tipo_control_Verano, 9);
  ASSERT_TRUE(ElegirItem(ed.CBSombraMoviles, 2));
  EXPECT_EQ(ed.CBTipoControlVerano->ItemIndex(), 9);
  EXPECT_EQ(ed.CBTipoControlInvierno->ItemIndex(), 4);
  // Another building shows its own; back again, the stored ones.
  Cambiar(1);
  EXPECT_EQ(ed.CBSombraMoviles->ItemIndex(), 0);
  EXPECT_EQ(Edif("Mejora_1").GetHuecos(0)->Indice_tipo_sombra_movil, 0);
  Cambiar(0);
  EXPECT_EQ(ed.CBSombraMoviles->ItemIndex(), 2);
  EXPECT_EQ(ed.CBSombrasFijas->ItemIndex(), 3);
}

// ===========================================================================
// HE1 panel and n50
// ===========================================================================

class PaginaEntornoHE1 : public PaginaEntorno {
 protected:
  // The four texts of the core function and the page agree.
  void TextosIguales(TDefEdificio& ed, int grupo) {
    Edificio copia(Activo());
    const IndicadoresHE1 r = CalcularIndicadoresHE1(copia, grupo);
    EXPECT_EQ(ed.EKlimCTEEdificio->Text(), r.K);
    EXPECT_EQ(ed.EqEdificio->Text(), r.qsoljul);
    EXPECT_EQ(ed.En50CTE->Text(), r.n50Texto);
    EXPECT_EQ(ed.ECompacidad->Text(), r.Compacidad);
    EXPECT_EQ(ed.EKlimmaxCTEEdificio->Text(), r.Klim);
    EXPECT_EQ(ed.En50maxCTE->Text(), r.n50Limite);
    EXPECT_EQ(ed.EqHueco->Text(), r.qGrupoTexto);
    EXPECT_EQ(ed.EqmaxCTEEdificio->Text(), "2,00");
    for (const std::string& t : {r.K, r.qsoljul, r.n50Texto, r.Compacidad}) EXPECT_NE(t, "-");
  }
  // The windows page of the residential block, its messages kept.
  TDefEdificio& SinLimpiar() {
    AbrirBloque();
    TDefEdificio& ed = Editor("Muros");
    EXPECT_TRUE(ElegirPagina(ed.TSHuecos));
    return ed;
  }
  // Restores a table of the program folder when the test ends.
  struct TablaGuardada {
    explicit TablaGuardada(const char* nombre) : ruta(CarpetaDePrueba() / "database" / nombre) {
      std::ifstream f(ruta, std::ios::binary);
      std::stringstream s;
      s << f.rdbuf();
      texto = s.str();
    }
    ~TablaGuardada() {
      std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
      f << texto;
    }
    void Escribir(const std::string& t) const {
      std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
      f << t;
    }
    fs::path ruta;
    std::string texto;
  };
};

TEST_F(PaginaEntornoHE1, ThePanelShowsTheCoreTextsForBothFixtures) {
  TDefEdificio& ed = Ventanas();
  TextosIguales(ed, 1);
  Elegir(2);
  TextosIguales(ed, 2);
  EXPECT_TRUE(ed.En50CTE->Visible());
  EXPECT_TRUE(ed.En50maxCTE->Visible());
  EXPECT_TRUE(ed.CBn50->Visible());
  EXPECT_TRUE(Mensajes().empty());
  NuevaVentana();
  Abrir(kLocal);
  TDefEdificio& local = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(local.TSHuecos));
  TextosIguales(local, 1);
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(PaginaEntornoHE1, KOfTheResidentialBlockWorkedByHand) {
  TDefEdificio& ed = Ventanas();
  const Edificio& e = Activo();
  auto u = [&](const char* clave) { return ComoSeMuestra(e.GetComposicion(ElementoDeClave(clave)->slot)->U, 2); };
  const Construccion c = e.GetConstruccion();
  // Walls: type 1 310 + 120 + 295,5 + 120, type 2 40 + 40; horizontal roof
  // 220, inclined roof 18 + 18; ground floors 200 and 48,5; ground wall 70.
  const float sueloTerr1 = ComoSeMuestra(FunBas->CalcularUSolera(u("SueloTerr1"), 200, 58, 0, "SinAislamiento", 0, 0), 2);
  const float sueloTerr2 =
      ComoSeMuestra(FunBas->CalcularUSolera(u("SueloTerr2"), 48.5f, 26, 2.8f, "Continuo", 0, 1.5f), 2);
  const float muroTerr = ComoSeMuestra(FunBas->CalcularUMuroTerreno(u("MuroTerr1"), 2.8f), 2);
  double UA = 845.5 * u("MuroExt1") + 80 * u("MuroExt2") + 220 * u("TechoExt1") + 36 * u("TechoInc1") +
              200 * sueloTerr1 + 48.5 * sueloTerr2 + 70 * muroTerr;
  double A = 845.5 + 80 + 220 + 36 + 200 + 48.5 + 70;
  // Windows: 25 of 1,8 x 1,5 and 20 of 1,2 x 1,2; the skylights do not count.
  const double A1 = 25 * 1.8 * 1.5, A2 = 20 * 1.2 * 1.2;
  UA += A1 * FunBas->CalcularUHueco(*e.GetHuecos(0), 0, 0) + A2 * FunBas->CalcularUHueco(*e.GetHuecos(1), 0, 0);
  A += A1 + A2;
  UA += c.U_L_Puentes_forjados * c.Perimetro_forjados + c.U_L_Puentes_cubiertas * c.Perimetro_cubiertas +
        c.U_L_Puentes_suelo_exterior * c.Perimetro_suelo_ext +
        c.U_L_Puentes_esquina_saliente * c.Longitud_esquinas_sal_menos_ent +
        c.U_L_Puentes_ventanas * c.Perimetro_huecos + c.U_L_Puentes_suelo_terreno * c.Perimetro_suelo_terreno +
        c.U_L_Puentes_pilares * (c.Long_pilares_Norte + c.Long_pilares_Oeste + c.Long_pilares_SurOeste +
                                 c.Long_pilares_Sur + c.Long_pilares_SurEste + c.Long_pilares_Este);
  const double K = UA / A;
  EXPECT_NEAR(FunBas->TextoANumero(ed.EKlimCTEEdificio->Text()), K, 0.01);
  EXPECT_NEAR(FunBas->TextoANumero(ed.ECompacidad->Text()), 3721.5 / A, 0.01);
}

TEST_F(PaginaEntornoHE1, TheoreticalN50IsStoredAndKeepsTheResults) {
  AbrirBloque();
  Activo().MarcarConResultados();
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
  Edificio copia(Activo());
  const IndicadoresHE1 r = CalcularIndicadoresHE1(copia, 1);
  ASSERT_TRUE(r.n50);
  // Stored as the project file keeps it: a measured value taken from it
  // later reopens the same.
  const float teorico = ComoEnFichero(&DatosGenerales::Valorn50, *r.n50);
  EXPECT_EQ(Activo().GetDatosGenerales().Valorn50, teorico);
  EXPECT_EQ(ed.En50CTE->Text(), r.n50Texto);
  EXPECT_TRUE(ed.En50CTE->ReadOnly());
  EXPECT_TRUE(Activo().TieneResultados());

  // Measured: the stored value is shown and nothing is written.
  ASSERT_TRUE(ElegirItem(ed.CBn50, "Medido"));
  EXPECT_EQ(Activo().GetDatosGenerales().Tipon50, "Medido");
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_FALSE(ed.En50CTE->ReadOnly());
  Activo().MarcarConResultados();
  Teclear("En50CTE", "4,5");
  EXPECT_EQ(Activo().GetDatosGenerales().Valorn50, 4.5f);
  EXPECT_EQ(ed.En50CTE->Text(), "4,50");
  Teclear("En50CTE", "4,567");  // kept as shown, the file's two decimals
  EXPECT_EQ(Activo().GetDatosGenerales().Valorn50, 4.57f);
  EXPECT_EQ(ed.En50CTE->Text(), "4,57");
  Teclear("En50CTE", "4,5");
  EXPECT_FALSE(Activo().TieneResultados());
  Activo().MarcarConResultados();
  Elegir(2);
  Elegir(1);
  EXPECT_EQ(ed.En50CTE->Text(), "4,50");
  EXPECT_EQ(Activo().GetDatosGenerales().Valorn50, 4.5f);
  EXPECT_TRUE(Activo().TieneResultados());
  // A click clears the results in either mode.
  ASSERT_TRUE(Pulsar(ed.En50CTE));
  EXPECT_FALSE(Activo().TieneResultados());
  // Theoretical and back: the theoretical value. The user reads and picks
  // "Teórico"; the building keeps "Teorico".
  ASSERT_TRUE(ElegirItem(ed.CBn50, "Teórico"));
  EXPECT_EQ(ui::TextoEnPantalla(ed.CBn50), "Teórico");
  EXPECT_EQ(Activo().GetDatosGenerales().Tipon50, "Teorico");
  EXPECT_EQ(Activo().GetDatosGenerales().Valorn50, teorico);
  ASSERT_TRUE(ElegirItem(ed.CBn50, "Medido"));
  EXPECT_EQ(ed.En50CTE->Text(), r.n50Texto);
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.CBn50, "Teorico"));
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(PaginaEntornoHE1, ABuildingWithoutGroupsShowsItsOwnN50) {
  // The base building in mode "Teorico"; the other measured, with no groups.
  TDefEdificio& ed = Ventanas(2);
  Edificio& otro = Edif("Mejora_1");
  while (otro.NumHuecos() > 0) otro.BorrarHuecos(0);
  DatosGenerales d = otro.GetDatosGenerales();
  d.Tipon50 = "Medido";
  d.Valorn50 = 3;
  otro.SetDatosGenerales(d);
  ASSERT_EQ(Activo().GetDatosGenerales().Tipon50, "Teorico");
  ASSERT_TRUE(ed.En50CTE->ReadOnly());
  Cambiar(1);
  ASSERT_EQ(&Activo(), &otro);
  EXPECT_EQ(ed.En50CTE->Text(), "3,00");
  EXPECT_FALSE(ed.En50CTE->ReadOnly());
  EXPECT_EQ(ed.CBn50->Text(), "Medido");
  otro.MarcarConResultados();
  Salir(ed.En50CTE);
  EXPECT_EQ(otro.GetDatosGenerales().Valorn50, 3.0f);
  EXPECT_TRUE(otro.TieneResultados());
}

TEST_F(PaginaEntornoHE1, ValuesThatCannotBeComputedShowADashAndFail) {
  Abrir(kLocal);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.ModoTrabajo = "Nuevo";
  d.Valorn50 = 7;
  Activo().SetDatosGenerales(d);
  Activo().GetRecinto(0)->Volumen_total_m3 = 0;
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
  EXPECT_EQ(ed.En50CTE->Text(), "-");
  EXPECT_EQ(Activo().GetDatosGenerales().Valorn50, 7.0f);
  EXPECT_EQ(ed.En50CTE->Color(), ui::clRed);
  EXPECT_EQ(ed.ECompacidad->Text(), "0,00");
  // No habitable floor: q fails. (The n50 check needs more than 120 m2.)
  Activo().GetRecinto(0)->Suelo_habitable_m2 = 0;
  Activo().GetRecinto(0)->Volumen_total_m3 = 1680;
  Elegir(2);
  EXPECT_EQ(ed.EqEdificio->Text(), "-");
  EXPECT_EQ(ed.EqHueco->Text(), "-");
  EXPECT_EQ(ed.EqEdificio->Color(), ui::clRed);
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(PaginaEntornoHE1, ABrokenOrMissingTableIsReportedAndThePageStaysUsable) {
  for (const char* tabla : {"Klimite.xml", "RadJulio.xml", "Accesorios.xml"}) {
    for (int caso = 0; caso < 2; ++caso) {
      TablaGuardada guardada(tabla);
      if (caso == 0)
        fs::remove(guardada.ruta);
      else
        guardada.Escribir("<?xml version=\"1.0\"?><Otra><L HE1=\"D3\"/></Otra>");
      NuevaVentana();
      TDefEdificio& ed = SinLimpiar();
      ASSERT_FALSE(host.mensajes.empty()) << tabla;
      EXPECT_EQ(host.mensajes.back().titulo, XML_PARSING_ERROR_CAPTION) << tabla;
      EXPECT_EQ(ed.EKlimCTEEdificio->Text(), "-");
      EXPECT_EQ(ed.EqmaxCTEEdificio->Text(), "2,00");
      // The page still stores.
      host.Limpiar();
      Teclear("EAncho", "1,7");
      EXPECT_EQ(G(1).Ancho_m, 1.7f) << tabla;
      editor.reset();
      host.Limpiar();
    }
  }
  // A zone without a row in RadJulio.xml: q is "-", with one message.
  TablaGuardada rad("RadJulio.xml");
  rad.Escribir("<?xml version=\"1.0\"?><RadJulio><L HE1=\"ZZ\" Horiz=\"1\"/></RadJulio>");
  NuevaVentana();
  TDefEdificio& ed = SinLimpiar();
  EXPECT_EQ(ed.EqEdificio->Text(), "-");
  EXPECT_NE(ed.EqEdificio->Color(), ui::clRed);
  EXPECT_NE(ed.EKlimCTEEdificio->Text(), "-");
  EXPECT_EQ(host.mensajes.size(), 1u);
}

// ===========================================================================
// Pictures
// ===========================================================================

class CapturasPaginaEntorno : public PaginaEntorno {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    PaginaEntorno::SetUp();
  }
  void Foto(TDefEdificio& ed, const std::string& nombre) {
    ed.SetWindowState(ui::wsNormal);
    ed.SetBounds(0, 0, 1280, 900);
    QApplication::processEvents();
    EXPECT_FALSE(ui::prueba::Capturar(ed, nombre).empty()) << nombre;
  }
};

TEST_F(CapturasPaginaEntorno, EntornoEstudioObstaculosYHE1) {
  TDefEdificio& ed = Entorno();
  Foto(ed, "entorno_carta_solar");
  ASSERT_TRUE(ElegirPagina(ed.TSHuecos));
  ASSERT_TRUE(Pulsar(ed.BBCalcularPorcSombra));
  Foto(ed, "entorno_estudio_sombra");
  ASSERT_TRUE(Pulsar(ed.BBOcultarPorcSombra));
  ASSERT_TRUE(Pulsar(ed.BB_S));
  Foto(ed, "entorno_obstaculos_sur");
  ASSERT_TRUE(Pulsar(ed.BBObstaculos));
  // A new building in "Certificacion" whose walls exceed the K limit.
  NuevaVentana();
  Abrir(kLocal);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.ModoTrabajo = "Nuevo";
  d.Tiposimulacion = "Certificacion";
  Activo().SetDatosGenerales(d);
  for (int k = 1; k <= 5; ++k)
    Activo().GetComposicion(ElementoDeClave(("MuroExt" + std::to_string(k)).c_str())->slot)->U = 3.5f;
  TDefEdificio& local = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(local.TSHuecos));
  EXPECT_EQ(local.EKlimCTEEdificio->Color(), ui::clRed);
  Foto(local, "entorno_he1_k_rojo");
}

}  // namespace
}  // namespace editor::prueba
