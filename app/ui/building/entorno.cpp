// The surroundings page ("Entorno"): the remote obstacles of the whole
// building and the sun-path chart of its latitude. The chart's points come
// from entorno_reglas.h.

#include <cmath>
#include <string>

#include "app/model/edificio.h"
#include "app/ui/building/controles_envolvente.h"
#include "app/ui/building/entorno_reglas.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "platform/ui/graficas.h"

using namespace ui;
namespace ctl = editor::controles;
namespace ent = editor::entorno;

namespace {

// The edits in the order of the record (west height first, east distance last).
struct EditEntorno {
  TEdit* TDefEdificio::*edit;
  const char* nombre;
  float ObstaculosRemotos::*campo;
};
constexpr EditEntorno kEditsEntorno[] = {
    {&TDefEdificio::EEnthO, "EEnthO", &ObstaculosRemotos::Oeste_Altura},
    {&TDefEdificio::EEntdO, "EEntdO", &ObstaculosRemotos::Oeste_Distancia},
    {&TDefEdificio::EEnthSO, "EEnthSO", &ObstaculosRemotos::SurOeste_Altura},
    {&TDefEdificio::EEntdSO, "EEntdSO", &ObstaculosRemotos::SurOeste_Distancia},
    {&TDefEdificio::EEnthS, "EEnthS", &ObstaculosRemotos::Sur_Altura},
    {&TDefEdificio::EEntdS, "EEntdS", &ObstaculosRemotos::Sur_Distancia},
    {&TDefEdificio::EEnthSE, "EEnthSE", &ObstaculosRemotos::SurEste_Altura},
    {&TDefEdificio::EEntdSE, "EEntdSE", &ObstaculosRemotos::SurEste_Distancia},
    {&TDefEdificio::EEnthE, "EEnthE", &ObstaculosRemotos::Este_Altura},
    {&TDefEdificio::EEntdE, "EEntdE", &ObstaculosRemotos::Este_Distancia},
};

constexpr int kSerieSilueta = 18;
constexpr int kSerieEtiquetas = 19;

}  // namespace

void TDefEdificio::CrearEntorno() {
  Panel15 = ctl::Panel(TSLocalidad, "Panel15", 0, 0, 1240, 800);
  TPanel* p = Panel15;
  Image14 = Crear<TImage>(p, "Image14", 16, 16, 300, 300);
  Image2 = Crear<TImage>(p, "Image2", 330, 16, 300, 300);
  for (TImage* i : {Image14, Image2}) {
    i->SetStretch(true);
    i->SetProportional(true);
  }

  // Clear of the building switch, which lies right of x = 1000 at 1280 px.
  GBEntorno = ctl::Grupo(p, "GBEntorno", "Sombras por entorno", 650, 16, 350, 220);
  ctl::Etiqueta(GBEntorno, "Altura (m)", 150, 22);
  ctl::Etiqueta(GBEntorno, "Distancia (m)", 250, 22);
  constexpr const char* kFilas[] = {"Oeste", "Suroeste", "Sur", "Sureste", "Este"};
  for (std::size_t i = 0; i < std::size(kEditsEntorno); ++i) {
    const EditEntorno& d = kEditsEntorno[i];
    const int fila = static_cast<int>(i / 2);
    const int y = 46 + 32 * fila;
    if (i % 2 == 0) ctl::Etiqueta(GBEntorno, kFilas[fila], 16, y + 3);
    TEdit* e = ctl::Numero(GBEntorno, d.nombre, i % 2 == 0 ? 150 : 250, y, 70);
    e->SetText("0");
    e->OnExit = Metodo(this, &TDefEdificio::EEnthOExit);
    e->OnChange = Metodo(this, &TDefEdificio::CBUsoClick);
    e->OnClick = Metodo(this, &TDefEdificio::CBUsoClick);
    this->*d.edit = e;
  }

  // Below the group's right end.
  ctl::BotonAyuda(p, "BitBtn34", 980, 242)->OnClick = Metodo(this, &TDefEdificio::BitBtn34Click);

  ChartSombras = Crear<TChart>(p, "ChartSombras", 16, 344, 1200, 420);
  ChartSombras->SetView3D(false);
  ChartSombras->SetAllowZoom(false);
  ChartSombras->Title->SetVisible(false);
  ChartSombras->BottomAxis->Title->SetCaption("Acimut (º)");
  ChartSombras->BottomAxis->SetMinMax(-130, 130);
  ChartSombras->BottomAxis->SetIncrement(10);
  ChartSombras->LeftAxis->Title->SetCaption("Elevación (º)");
  ChartSombras->LeftAxis->SetMinMax(0, 90);
  ChartSombras->LeftAxis->SetIncrement(10);
  for (std::size_t k = 0; k < ent::kDiasCarta.size(); ++k) {
    auto* s = new TLineSeries(ChartSombras, std::string("Series") + std::to_string(k + 1));
    s->SetTitle(ent::kDiasCarta[k]);
    // June first: the colours run the other way.
    s->SetColor(editor::controles::kColoresDiasSol[ent::kDiasCarta.size() - 1 - k]);
    s->SetXOrder(loAscending);
  }
  for (int h = ent::kPrimeraHora; h <= ent::kUltimaHora; ++h) {
    auto* s = new TLineSeries(ChartSombras, "SeriesHora" + std::to_string(h));
    s->SetTitle("Hora" + std::to_string(h));
    s->SetColor(clGreen);
    s->SetShowInLegend(false);
    s->SetXOrder(loAscending);
  }
  auto* silueta = new TAreaSeries(ChartSombras, "SeriesObstaculos");
  silueta->SetColor(clRed);
  silueta->SetXOrder(loAscending);
  auto* etiquetas = new TPointSeries(ChartSombras, "SeriesEtiquetas");
  etiquetas->SetColor(clGreen);
  etiquetas->Pointer->SetVisible(false);
  etiquetas->Marks->SetVisible(true);
  etiquetas->Marks->SetStyle(smsLabel);
  etiquetas->SetXOrder(loAscending);

  BBOcultarPosicionSol = Crear<TBitBtn>(p, "BBOcultarPosicionSol", 1126, 312, 90, 26);
  BBOcultarPosicionSol->SetCaption("Ocultar");
  BBOcultarPosicionSol->OnClick = Metodo(this, &TDefEdificio::BBOcultarPosicionSolClick);
  // Above the chart: the hours at the left, the afternoon side at the right.
  Crear<TLabel>(p, "LabelHoraSolar", 80, 322, 120, 16)->SetCaption("Hora solar");
  Crear<TLabel>(p, "LabelOesteTarde", 960, 322, 120, 16)->SetCaption("Oeste  (Tarde)");

  RegistrarPagina(TSLocalidad, {[this] { MostrarObstaculosEntorno(); }, [this] { GuardarObstaculosEntorno(); }});
  TSLocalidad->OnShow = Metodo(this, &TDefEdificio::TSLocalidadShow);
}

void TDefEdificio::TSLocalidadShow(TObject*) { RellenarPagina(TSLocalidad); }

void TDefEdificio::MostrarObstaculosEntorno() {
  editor::Relleno relleno(principal_);
  const ObstaculosRemotos o = principal_.Gestor->activo->GetObstaculosRemotos();
  for (const EditEntorno& d : kEditsEntorno) MostrarNumero(this->*d.edit, o.*d.campo, 1);
  AplicarColorPaneles();
  DibujarPosicionSol();
}

void TDefEdificio::GuardarObstaculosEntorno() {
  if (!PuedeGuardar(TSLocalidad)) return;
  Edificio& e = *principal_.Gestor->activo;
  ObstaculosRemotos o = e.GetObstaculosRemotos();
  for (const EditEntorno& d : kEditsEntorno)
    GuardarNumero(this->*d.edit, o.*d.campo, "Long", 1, editor::GuardaNumero::Mostrado);
  e.SetObstaculosRemotos(o);
  DibujarPosicionSol();
}

void TDefEdificio::EEnthOExit(TObject*) { GuardarObstaculosEntorno(); }

void TDefEdificio::BBOcultarPosicionSolClick(TObject*) { ChartSombras->Hide(); }

void TDefEdificio::DibujarPosicionSol() {
  // The latitude of the building on view (a value outside -90..90 is taken as 40).
  float latitud = principal_.Gestor->activo->GetLocalizacion().latitud;
  if (!std::isfinite(latitud) || latitud < -90.0f || latitud > 90.0f) latitud = 40.0f;

  for (int i = 0; i < ChartSombras->SeriesCount(); ++i) ChartSombras->Series(i)->Clear();
  for (std::size_t k = 0; k < ent::kDeclinacionesCarta.size(); ++k) {
    TChartSeries* s = ChartSombras->Series(static_cast<int>(k));
    for (const ent::PuntoCarta& p : ent::TrayectoriaSolar(latitud, ent::kDeclinacionesCarta[k]))
      s->AddXY(p.x, p.y, "", clTeeColor);
  }
  TChartSeries* etiquetas = ChartSombras->Series(kSerieEtiquetas);
  for (int h = ent::kPrimeraHora; h <= ent::kUltimaHora; ++h) {
    TChartSeries* s = ChartSombras->Series(static_cast<int>(ent::kDeclinacionesCarta.size()) + h - ent::kPrimeraHora);
    std::optional<ent::PuntoCarta> junio;
    for (const ent::PuntoCarta& p : ent::LineaHora(latitud, h, &junio)) s->AddXY(p.x, p.y, "", clGreen);
    if (junio) etiquetas->AddXY(junio->x, junio->y, std::to_string(h), clGreen);
  }
  TChartSeries* silueta = ChartSombras->Series(kSerieSilueta);
  for (const ent::PuntoCarta& p : ent::SiluetaObstaculos(principal_.Gestor->activo->GetObstaculosRemotos()))
    silueta->AddXY(p.x, p.y, "", clRed);
}
