// The shading tools of the windows page: the obstacle panel of one
// orientation of a window group (on GBObstaculos) and the study of the
// shaded percentage of a group's window (PanelSombrasRetran).

#include <string>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/edificio.h"
#include "app/ui/building/controles_envolvente.h"
#include "app/ui/building/entorno_reglas.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "platform/rtl/host.h"
#include "platform/ui/graficas.h"

using namespace ui;
namespace ctl = editor::controles;
namespace ent = editor::entorno;

namespace {

// The obstacle table under the drawing: its heading row and columns.
constexpr int kYTabla = 420, kXAltura = 280, kXDistancia = 350;
int FilaObstaculo(int obstaculo) { return kYTabla + 20 + 26 * (obstaculo - 1); }

constexpr const char* kHintsObstaculos[] = {
    "Altura del obstáculo hacia el Oeste (m)",     "Distancia al obstáculo hacia el Oeste (m)",
    "Altura del obstáculo hacia el suroeste (m)",  "Distancia al obstáculo hacia el suroeste (m)",
    "Altura del obstáculo hacia el Sur (m)",       "Distancia al obstáculo hacia el Sur (m)",
    "Altura del obstáculo hacia el sureste (m)",   "Distancia al obstáculo hacia el sureste (m)",
    "Altura del obstáculo hacia el Este (m)",      "Distancia al obstáculo hacia el Este (m)"};

}  // namespace

// ---------------------------------------------------------------------------
// Obstacle panel
// ---------------------------------------------------------------------------

void TDefEdificio::CrearObstaculosGrupo() {
  TGroupBox* g = GBObstaculos;
  g->SetColor(clWhite);
  ctl::Etiqueta(g, "Grupo", 16, 30);
  EGrupoSeleccionado = Crear<TEdit>(g, "EGrupoSeleccionado", 80, 27, 220, 21);
  EGrupoSeleccionado->SetReadOnly(true);
  ctl::Etiqueta(g, "Orientación", 316, 30);
  EOrientacion = Crear<TEdit>(g, "EOrientacion", 400, 27, 50, 21);
  EOrientacion->SetReadOnly(true);
  Label35 = Crear<TLabel>(g, "Label35", 470, 30, 70, 16);
  Label35->SetCaption("Nº Total");
  ENVent = Crear<TEdit>(g, "ENVent", 540, 27, 50, 21);
  ENVent->SetReadOnly(true);
  ctl::BotonAyuda(g, "BitBtn33", 604, 27)->OnClick = Metodo(this, &TDefEdificio::BitBtn33Click);
  Label38 = Crear<TLabel>(g, "Label38", 16, 62, 200, 16);
  Label38->SetCaption("Distancias en metros");

  ImagenObstaculo = Crear<TImage>(g, "ImagenObstaculo", 100, 90, 700, 320);
  ImagenObstaculo->SetStretch(true);
  Image4 = Crear<TImage>(g, "Image4", 830, 90, 220, 150);
  Image4->SetStretch(true);
  Image4->SetProportional(true);
  Image3 = Crear<TImage>(g, "Image3", 830, 260, 220, 150);
  Image3->SetStretch(true);
  Image3->SetProportional(true);

  // Under the drawing, a row per obstacle with its height and distance,
  // and the spacing of the windows stacked in the column.
  Crear<TLabel>(g, "LabelAlturaObstaculo", kXAltura, kYTabla, 70, 16)->SetCaption("Altura (m)");
  Crear<TLabel>(g, "LabelDistanciaObstaculo", kXDistancia, kYTabla, 84, 16)->SetCaption("Distancia (m)");
  for (int k = 1; k <= 3; ++k) Crear<TLabel>(g, "LabelObstaculo" + std::to_string(k), 100, FilaObstaculo(k) + 3, 170, 16);
  ESVent = ctl::Numero(g, "ESVent", 700, FilaObstaculo(1), 56);
  ESVent->SetHint("Separación vertical entre ventanas (m)");
  auto* separacion = Crear<TLabel>(g, "LabelSeparacionVentanas", 450, FilaObstaculo(1) + 3, 240, 16);
  separacion->SetCaption("Separación vertical entre ventanas (m)");
  Acompanar(ESVent, separacion);
  for (std::size_t i = 0; i < ent::kEditsObstaculos.size(); ++i) {
    TEdit* e = ctl::Numero(g, ent::kEditsObstaculos[i], 16, 440, 56);
    e->SetHint(kHintsObstaculos[i]);
    e->Hide();
  }
  EhO = Buscar<TEdit>("EhO");
  EdO = Buscar<TEdit>("EdO");
  EhSO = Buscar<TEdit>("EhSO");
  EdSO = Buscar<TEdit>("EdSO");
  EhS = Buscar<TEdit>("EhS");
  EdS = Buscar<TEdit>("EdS");
  EhSE = Buscar<TEdit>("EhSE");
  EdSE = Buscar<TEdit>("EdSE");
  EhE = Buscar<TEdit>("EhE");
  EdE = Buscar<TEdit>("EdE");
  for (TEdit* e : {ESVent, EhO, EdO, EhSO, EdSO, EhS, EdS, EhSE, EdSE, EhE, EdE}) {
    e->OnExit = Metodo(this, &TDefEdificio::EhOExit);
    e->OnClick = Metodo(this, &TDefEdificio::EhOClick);
    e->BringToFront();
  }
  BBObstaculos = Crear<TBitBtn>(g, "BBObstaculos", 960, 440, 90, 28);
  BBObstaculos->SetCaption("Ocultar");
  BBObstaculos->OnClick = Metodo(this, &TDefEdificio::BBObstaculosClick);

  BB_N->OnClick = Metodo(this, &TDefEdificio::BB_NClick);
  BB_O->OnClick = Metodo(this, &TDefEdificio::BB_OClick);
  BB_SO->OnClick = Metodo(this, &TDefEdificio::BB_SOClick);
  BB_S->OnClick = Metodo(this, &TDefEdificio::BB_SClick);
  BB_SE->OnClick = Metodo(this, &TDefEdificio::BB_SEClick);
  BB_E->OnClick = Metodo(this, &TDefEdificio::BB_EClick);
  BB_Claraboya->OnClick = Metodo(this, &TDefEdificio::BB_ClaraboyaClick);
}

void TDefEdificio::AbrirObstaculos(int columna, const std::string& orientacion) {
  if (!PuedeGuardar(TSHuecos)) return;
  const Edificio& e = *principal_.Gestor->activo;
  const int n = IndiceGrupoSeleccionado();
  if (n < 1 || n > e.NumHuecos()) return;
  if (e.GetHuecos(n - 1)->Columna(columna).NumVentanas() == 0) return;
  GBObstaculos->Show();
  GBObstaculos->BringToFront();
  if (const ent::ColumnaObstaculos* c = ent::ColumnaDeCodigo(orientacion)) {
    // A missing picture leaves its control empty.
    for (auto [imagen, fichero] : {std::pair{ImagenObstaculo, c->ventana}, std::pair{Image4, c->vuelo},
                                   std::pair{Image3, c->patio}})
      if (!imagen->Picture->LoadFromFile(RutaPrograma(fichero))) imagen->Picture->Clear();
  }
  MostrarObstaculosGrupo(orientacion, n);
}

void TDefEdificio::BB_NClick(TObject*) { AbrirObstaculos(0, "N"); }
void TDefEdificio::BB_OClick(TObject*) { AbrirObstaculos(1, "O"); }
void TDefEdificio::BB_SOClick(TObject*) { AbrirObstaculos(2, "SO"); }
void TDefEdificio::BB_SClick(TObject*) { AbrirObstaculos(3, "S"); }
void TDefEdificio::BB_SEClick(TObject*) { AbrirObstaculos(4, "SE"); }
void TDefEdificio::BB_EClick(TObject*) { AbrirObstaculos(5, "E"); }
void TDefEdificio::BB_ClaraboyaClick(TObject*) { AbrirObstaculos(7, "Hz"); }

void TDefEdificio::MostrarObstaculosGrupo(const std::string& orientacion, int grupo) {
  Edificio& e = *principal_.Gestor->activo;
  if (grupo < 1 || grupo > e.NumHuecos()) return;
  Huecos& h = *e.GetHuecos(grupo - 1);
  const ent::ColumnaObstaculos* c = ent::ColumnaDeCodigo(orientacion);
  // Windows stacked in a column are at least one window height apart: a
  // smaller spacing is raised in the model before it is shown.
  if (c != nullptr) {
    ColumnaHuecos& col = h.Columna(c->columna);
    if (col.Separacion_ventanas_vertical < h.Alto_m)
      editor::CambiarEnSitio(e, col, &ColumnaHuecos::Separacion_ventanas_vertical, h.Alto_m);
  }

  obstaculosEdificio_ = &e;
  obstaculosGrupo_ = grupo;
  editor::Relleno relleno(principal_);
  ImagenObstaculo->Show();
  Label38->Show();
  EOrientacion->SetText(orientacion);
  EGrupoSeleccionado->SetText(h.Nombre_hueco);
  for (const char* nombre : ent::kEditsObstaculos) Buscar<TEdit>(nombre)->Hide();
  for (int k = 1; k <= 3; ++k) Buscar<TLabel>("LabelObstaculo" + std::to_string(k))->Hide();
  int ventanas = 0;
  if (c != nullptr) {
    const ColumnaHuecos& col = h.Columna(c->columna);
    ventanas = col.NumVentanas();
    MostrarNumero(ENVent, ventanas, 0, true);
    MostrarNumero(ESVent, col.Separacion_ventanas_vertical, 2);
    for (const ent::EditsObstaculo& o : c->edits) {
      const auto i = static_cast<std::size_t>(ent::IndiceObstaculo(o.obstaculo));
      TEdit* alto = Buscar<TEdit>(o.alto);
      TEdit* distancia = Buscar<TEdit>(o.distancia);
      MostrarNumero(alto, col.AlturaObstaculo[i], 2);
      MostrarNumero(distancia, col.DistanciaObstaculo[i], 2);
      // In the obstacle's row of the table, under its caption.
      auto* rotulo = Buscar<TLabel>("LabelObstaculo" + std::to_string(o.obstaculo));
      rotulo->SetCaption(ent::RotuloObstaculo(o));
      rotulo->Show();
      alto->SetBounds(kXAltura, FilaObstaculo(o.obstaculo), alto->Width(), alto->Height());
      distancia->SetBounds(kXDistancia, FilaObstaculo(o.obstaculo), distancia->Width(), distancia->Height());
      alto->Show();
      distancia->Show();
    }
  } else {
    const int k = orientacion == "N" ? 0 : 7;
    ventanas = h.Columna(k).NumVentanas();
  }
  for (TControl* x : {static_cast<TControl*>(ENVent), static_cast<TControl*>(ESVent), static_cast<TControl*>(Label35)})
    x->SetVisible(ventanas != 1);
  for (const char* titulo : {"LabelAlturaObstaculo", "LabelDistanciaObstaculo"})
    Buscar<TLabel>(titulo)->SetVisible(c != nullptr);
  if (c == nullptr)
    for (TControl* x : {static_cast<TControl*>(ENVent), static_cast<TControl*>(ESVent),
                        static_cast<TControl*>(Label35), static_cast<TControl*>(ImagenObstaculo),
                        static_cast<TControl*>(Label38)})
      x->Hide();
}

void TDefEdificio::GuardarObstaculosGrupo() {
  if (!PuedeGuardar(TSHuecos) || !GBObstaculos->Visible()) return;
  Edificio& e = *principal_.Gestor->activo;
  const int n = IndiceGrupoSeleccionado();
  if (n < 1 || n > e.NumHuecos()) return;
  if (obstaculosEdificio_ != &e || obstaculosGrupo_ != n) return;
  // Only the edits shown for the orientation are the user's.
  const ent::ColumnaObstaculos* c = ent::ColumnaDeCodigo(EOrientacion->Text());
  if (c == nullptr) return;
  Huecos& h = *e.GetHuecos(n - 1);
  ColumnaHuecos& col = h.Columna(c->columna);
  for (const ent::EditsObstaculo& o : c->edits) {
    const auto i = static_cast<std::size_t>(ent::IndiceObstaculo(o.obstaculo));
    float alto = col.AlturaObstaculo[i];
    if (GuardarNumero(Buscar<TEdit>(o.alto), alto, "Long", 2, editor::GuardaNumero::Mostrado))
      editor::CambiarEnSitio(e, col, &ColumnaHuecos::AlturaObstaculo, i, alto);
    float distancia = col.DistanciaObstaculo[i];
    if (GuardarNumero(Buscar<TEdit>(o.distancia), distancia, rangos::CampoDistanciaObstaculo().clave, 2,
                      editor::GuardaNumero::Mostrado))
      editor::CambiarEnSitio(e, col, &ColumnaHuecos::DistanciaObstaculo, i, distancia);
  }
  float s = col.Separacion_ventanas_vertical;
  GuardarNumero(ESVent, s, rangos::CampoSeparacionVentanas().clave, 2, editor::GuardaNumero::Mostrado);
  if (h.Alto_m > s) {
    s = h.Alto_m;
    MostrarNumero(ESVent, s, 2);
    rtl::host().Mensaje("Se pone como distancia mínima la altura de la ventana",
                        "Atención. Distancia entre ventanas menor que la altura de las mismas", rtl::Botones::Ok);
  }
  editor::CambiarEnSitio(e, col, &ColumnaHuecos::Separacion_ventanas_vertical, s);
}

void TDefEdificio::EhOExit(TObject*) { GuardarObstaculosGrupo(); }

void TDefEdificio::EhOClick(TObject*) {
  if (principal_.EdicionActiva == "No") return;
  FunBas->InvalidarResultados(principal_.Gestor->activo);
}

void TDefEdificio::BBObstaculosClick(TObject*) {
  GuardarObstaculosGrupo();
  GBObstaculos->Hide();
  PanelOcultado();
  RellenarPagina(TSHuecos);
}

// ---------------------------------------------------------------------------
// Shaded-percentage study
// ---------------------------------------------------------------------------

void TDefEdificio::CrearEstudioSombras() {
  ctl::Etiqueta(PVentanas, "Estudio sombra", 420, 126);
  BBCalcularPorcSombra = Crear<TBitBtn>(PVentanas, "BBCalcularPorcSombra", 420, 144, 150, 26);
  BBCalcularPorcSombra->SetCaption("Fracción sombreada");
  BBCalcularPorcSombra->SetHint("Acceso a estudio fracción sombreada");
  BBCalcularPorcSombra->OnClick = Metodo(this, &TDefEdificio::BBCalcularPorcSombraClick);

  PanelSombrasRetran = ctl::Panel(TSHuecos, "PanelSombrasRetran", 236, 0, 1000, 800);
  PanelSombrasRetran->SetColor(clWhite);
  PanelSombrasRetran->Hide();
  TPanel* p = PanelSombrasRetran;
  Chart9 = Crear<TChart>(p, "Chart9", 8, 8, 760, 520);
  Chart9->SetView3D(false);
  Chart9->SetAllowZoom(false);
  Chart9->Title->Text->Clear();
  Chart9->Title->Text->Add("Porcentaje en sombra debido a alero y retranqueo");
  Chart9->BottomAxis->Title->SetCaption("hora solar del día");
  Chart9->BottomAxis->SetMinMax(1, 24);
  Chart9->BottomAxis->SetIncrement(1);
  Chart9->BottomAxis->SetAxisValuesFormat("0");
  Chart9->LeftAxis->Title->SetCaption("Porcentaje sombra (%)");
  Chart9->LeftAxis->SetMinMax(0, 100);
  for (std::size_t s = 0; s < ent::kSeriesSombra.size(); ++s) {
    auto* serie = new TLineSeries(Chart9, "Series" + std::to_string(s + 1));
    serie->SetTitle(ent::kSeriesSombra[s]);
    serie->SetColor(editor::controles::kColoresDiasSol[s]);
    serie->SetXOrder(loAscending);
  }
  RGOrienta = Crear<TRadioGroup>(p, "RGOrienta", 780, 8, 150, 190);
  RGOrienta->SetCaption("Orientación");
  RGOrienta->Items->Assign(basicas::TextosMostrados(
      basicas::ListaMostrada::Instalacion,
      std::vector<std::string>(ent::kOrientacionesEstudio.begin(), ent::kOrientacionesEstudio.end())));
  RGOrienta->SetItemIndex(3);
  RGOrienta->OnClick = Metodo(this, &TDefEdificio::RGOrientaClick);
  BitBtn31 = Crear<TBitBtn>(p, "BitBtn31", 780, 420, 150, 28);
  BitBtn31->SetCaption("Copiar");
  BitBtn31->SetHint("Pone el contenido del gráfico en el portapapeles");
  BitBtn31->OnClick = Metodo(this, &TDefEdificio::BitBtn31Click);
  BitBtn32 = Crear<TBitBtn>(p, "BitBtn32", 780, 456, 150, 28);
  BitBtn32->SetCaption("Imprimir");
  BitBtn32->OnClick = Metodo(this, &TDefEdificio::BitBtn32Click);
  BBOcultarPorcSombra = Crear<TBitBtn>(p, "BBOcultarPorcSombra", 780, 500, 150, 28);
  BBOcultarPorcSombra->SetCaption("Ocultar");
  BBOcultarPorcSombra->OnClick = Metodo(this, &TDefEdificio::BBOcultarPorcSombraClick);
  ChartPreviewer1 = new TChartPreviewer(this, "ChartPreviewer1");
}

void TDefEdificio::DibujarPorcentajeSombra() {
  Chart9->Hide();
  for (int i = 0; i < Chart9->SeriesCount(); ++i) Chart9->Series(i)->Clear();
  const Edificio& e = *principal_.Gestor->activo;
  const int n = IndiceGrupoSeleccionado();
  const Huecos* g = n >= 1 && n <= e.NumHuecos() ? e.GetHuecos(n - 1) : nullptr;
  const int k = RGOrienta->ItemIndex();
  const bool orientada = k >= 0 && k < static_cast<int>(ent::kCodigosEstudio.size());
  for (int s = 0; s < Chart9->SeriesCount(); ++s) {
    const int dia = ent::DiaSerieSombra(s);
    for (int h = 1; h <= 24; ++h) {
      float f = 1.0f;
      if (orientada) {
        float altura = 0, azimut = 0, fachada = 0;
        std::string soleado;
        const char* codigo = ent::kCodigosEstudio[static_cast<std::size_t>(k)];
        // A group that does not exist is an opening without area: wholly shaded.
        f = g == nullptr ? 1.0f
                         : FunBas->FraccionSombraHueco(h, codigo, dia, altura, azimut, fachada, soleado,
                                                       e.GetLocalizacion().latitud, g->Retranqueo_m,
                                                       g->Longitud_alero_m, g->Distancia_alero_m, g->Ancho_m,
                                                       g->Alto_m);
        if (!std::isfinite(f)) f = 1.0f;
      }
      // Each day in its own colour, as the legend shows it.
      Chart9->Series(s)->AddXY(h, 100.0 * f, "", clTeeColor);
    }
  }
  Chart9->Show();
}

void TDefEdificio::BBCalcularPorcSombraClick(TObject*) {
  PanelSombrasRetran->Show();
  PanelSombrasRetran->BringToFront();
  DibujarPorcentajeSombra();
}

void TDefEdificio::RGOrientaClick(TObject*) { DibujarPorcentajeSombra(); }

void TDefEdificio::BBOcultarPorcSombraClick(TObject*) {
  PanelSombrasRetran->Hide();
  PanelOcultado();
}

void TDefEdificio::BitBtn31Click(TObject*) { Chart9->CopyToClipboardBitmap(); }

void TDefEdificio::BitBtn32Click(TObject*) {
  ChartPreviewer1->SetChart(Chart9);
  ChartPreviewer1->Execute();
}
