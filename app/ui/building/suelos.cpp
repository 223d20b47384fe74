// The floors page ("Suelos"): its controls, made from the tables of
// suelos_reglas.h, and its handlers. The rules fill and store the page; the
// handlers wire them to the controls.

#include "app/entry/funbas.h"
#include "app/ui/building/controles_envolvente.h"
#include "app/ui/building/suelos_reglas.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"

using namespace ui;
namespace ctl = editor::controles;
namespace suelos = editor::suelos;

namespace {

using ctl::Manejador;

// The construction button and the picture handler of each element.
constexpr ctl::ManejadoresFila kManejadores[] = {
    {"SueloTerr1", &TDefEdificio::SBSueloTerr1Click, &TDefEdificio::USUELOTE1Click},
    {"SueloTerr2", &TDefEdificio::SBSueloTerr2Click, &TDefEdificio::USUELOTE12Click},
    {"SueloTerr3", &TDefEdificio::SBSueloTerr3Click, &TDefEdificio::USUELOTE13Click},
    {"SueloExt1", &TDefEdificio::SBSueloExt1Click, &TDefEdificio::USUELOEX1Click},
    {"SueloExt2", &TDefEdificio::SBSueloExt2Click, &TDefEdificio::USUELOEX12Click},
    {"SueloVent1", &TDefEdificio::SBSueloLN1Click, &TDefEdificio::USUELOOL1Click},
    {"SueloVent3", &TDefEdificio::SBSueloLN2Click, &TDefEdificio::USUELOOL12Click},
    {"MuroExt8", &TDefEdificio::SBSueloNE1Click, &TDefEdificio::USUELOOL3Click},
    {"MuroExt9", &TDefEdificio::SBSueloNE2Click, &TDefEdificio::USUELOOL32Click},
    {"SueloOtro1", &TDefEdificio::SBSueloVacioS1Click, &TDefEdificio::USUELOOL2Click},
    {"SueloOtro3", &TDefEdificio::SBSueloVacioS2Click, &TDefEdificio::USUELOOL22Click},
    {"SueloOtro2", &TDefEdificio::SBSueloMedianera1Click, &TDefEdificio::USUELOADIClick},
    {"SueloOtro4", &TDefEdificio::SBSueloMedianera2Click, &TDefEdificio::USUELOADI2Click},
    {"SueloInt1", &TDefEdificio::SBSueloPart1Click, &TDefEdificio::USUELOPIClick},
    {"SueloInt2", &TDefEdificio::SBSueloPart2Click, &TDefEdificio::USUELOPI2Click},
    {"SueloInt3", &TDefEdificio::SBSueloPartD1Click, &TDefEdificio::USUELOPIDClick},
    {"SueloInt4", &TDefEdificio::SBSueloPartD2Click, &TDefEdificio::USUELOPID2Click},
};

const ctl::ManejadoresFila& ManejadoresDe(std::string_view clave) { return ctl::ManejadoresDe(kManejadores, clave); }

}  // namespace

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TDefEdificio::CrearSuelos() {
  PSuelos = ctl::Panel(TSSuelos, "PSuelos", 0, 0, 1240, 800);
  TPanel* p = PSuelos;
  // An edit of the U group (U values, depths, insulation) or of the area
  // group (areas, perimeters); a click shows its row.
  auto deU = [this](TEdit* e, const char* clave) {
    e->OnEnter = Metodo(this, &TDefEdificio::USUELOTE1Exit);
    e->OnExit = Metodo(this, &TDefEdificio::USUELOTE1Exit);
    e->OnClick = Metodo(this, ManejadoresDe(clave).imagen);
    return e;
  };
  auto deArea = [this](TEdit* e, const char* clave) {
    e->OnEnter = Metodo(this, &TDefEdificio::ASUELOTE1Exit);
    e->OnExit = Metodo(this, &TDefEdificio::ASUELOTE1Exit);
    e->OnClick = Metodo(this, ManejadoresDe(clave).imagen);
    return e;
  };
  auto limite = [this](TEdit* e) { e->OnClick = Metodo(this, &TDefEdificio::EUmaxCTEClick); };
  // The U, name, button and box of an element row.
  auto fila = [this](TWinControl* padre, const editor::FilaElemento& f, int xu, int yu, int xn, int yn,
                     int anchoNombre, int xc) {
    ctl::FilaDeElemento(*this, padre, f, ManejadoresDe(f.clave), {xu, yu, 40, xn, yn, anchoNombre, xc},
                        &TDefEdificio::USUELOTE1Exit, &TDefEdificio::CBSueloTerreno1Click);
  };

  // Selectors and help.
  ctl::Etiqueta(p, "Nº tipos suelos terreno", 8, 10, 140);
  CBSuelosTipo = ctl::Lista(p, "CBSuelosTipo", {"1", "2", "3"}, 150, 6, 44);
  ctl::Etiqueta(p, "Nº tipos otros suelos", 210, 10, 130);
  CBSuelosOtrosTipo = ctl::Lista(p, "CBSuelosOtrosTipo", {"1", "2"}, 342, 6, 44);
  ctl::Etiqueta(p, "Valores U", 400, 10, 62);
  BitBtn13 = ctl::BotonAyuda(p, "BitBtn13", 464, 6);
  CBSuelosTipo->OnChange = Metodo(this, &TDefEdificio::CBSuelosTipoChange);
  CBSuelosOtrosTipo->OnChange = Metodo(this, &TDefEdificio::CBSuelosOtrosTipoChange);
  BitBtn13->OnClick = Metodo(this, &TDefEdificio::BBUClick);

  // Ground floors, side by side.
  const auto terrenos = suelos::TiposTerreno();
  constexpr const char* kBotones[] = {"Periférico", "Continuo", "Sin aislam."};
  for (std::size_t n = 0; n < terrenos.size(); ++n) {
    const suelos::TipoTerreno& t = terrenos[n];
    const char* clave = t.fila.clave;
    TGroupBox* g = ctl::Grupo(p, t.grupo, "Suelos Terreno Tipo " + std::to_string(n + 1),
                              8 + static_cast<int>(n) * 302, 34, 298, 232);
    if (n > 0) g->Hide();
    fila(g, t.fila, 34, 43, 8, 18, 236, 84);
    ctl::Etiqueta(g, "U", 8, 46, 24);
    if (n == 0) {
      ctl::Etiqueta(g, "Umax", 136, 46, 36);
      limite(ctl::Calculado(g, "EUmaxCTESueloTerreno", 174, 43));
    }
    ctl::Etiqueta(g, "Área (m2)", 8, 71, 70);
    deArea(ctl::Numero(g, t.area, 80, 68, 60), clave);
    ctl::Etiqueta(g, "Perímetro (m)", 150, 71, 84);
    deArea(ctl::Numero(g, t.perimetro, 236, 68, 54), clave);
    ctl::Etiqueta(g, "Profundidad (m)", 8, 96, 100);
    deU(ctl::Numero(g, t.profundidad, 110, 93, 50), clave);
    if (n == 0) ctl::BotonAyuda(g, "BitBtn19", 164, 93)->OnClick = Metodo(this, &TDefEdificio::BitBtn19Click);
    TGroupBox* aislamiento = ctl::Grupo(g, t.aislamiento, "Aislamiento", 8, 120, 282, 78);
    aislamiento->OnClick = Metodo(this, &TDefEdificio::GBAislamientoClick);
    for (std::size_t b = 0; b < t.botones.size(); ++b) {
      auto* r = Crear<TRadioButton>(aislamiento, t.botones[b], 8 + static_cast<int>(b) * 90, 18, 88, 20);
      r->SetCaption(kBotones[b]);
      r->OnClick = Metodo(this, &TDefEdificio::RBPerifericoClick);
    }
    Crear<TLabel>(aislamiento, t.etiquetaD, 8, 49, 40, 16)->SetCaption("D (m)");
    deU(ctl::Numero(aislamiento, t.d, 50, 46, 50), clave)->SetText("1");
    Crear<TLabel>(aislamiento, t.etiquetaRa, 120, 49, 72, 16)->SetCaption("Ra (m2K/W)");
    deU(ctl::Numero(aislamiento, t.ra, 194, 46, 50), clave)->SetText("1");
    ctl::Etiqueta(g, "Umax", 8, 207, 44);
    limite(ctl::Calculado(g, t.uCte, 54, 204, 50));
  }

  // The two types of other floors.
  const auto grupos = suelos::GruposOtrosSuelos();
  const auto otros = suelos::FilasOtrosSuelos();
  for (std::size_t gi = 0; gi < grupos.size(); ++gi) {
    const suelos::GrupoOtrosSuelos& gr = grupos[gi];
    TGroupBox* g = ctl::Grupo(p, gr.grupo, "Otros Suelos Tipo " + std::to_string(gi + 1),
                              8 + static_cast<int>(gi) * 452, 272, 448, 364);
    if (gi > 0) g->Hide();
    ctl::Etiqueta(g, "Área", 160, 16, 40);
    ctl::Etiqueta(g, "U", 202, 16, 20);
    ctl::Etiqueta(g, "Cerramiento", 244, 16, 84);
    if (gi == 0) ctl::Etiqueta(g, "Umax", 404, 16, 36);
    struct Ayuda {
      const char* titulo;
      const char* boton;
      Manejador manejador;
    };
    const Ayuda ayudas[] = {{"Exterior", "BitBtn18", &TDefEdificio::BitBtn18Click},
                            {"Local acond/no hab.", "BitBtn27", &TDefEdificio::BitBtn27Click},
                            {"Vacío sanitario", "BitBtn40", &TDefEdificio::BitBtn40Click},
                            {"Medianeras", "BitBtn17", &TDefEdificio::BitBtn17Click}};
    for (std::size_t r = 0; r < otros.size(); ++r) {
      const suelos::FilaOtroSuelo& o = otros[r];
      const int y = 36 + static_cast<int>(r) * 28;
      const editor::FilaElemento& f = o.filas[gi];
      const Ayuda* ayuda = nullptr;
      if (gi == 0)
        for (const Ayuda& a : ayudas)
          if (std::string_view(a.titulo) == o.titulo) ayuda = &a;
      ctl::Etiqueta(g, o.titulo, 8, y + 3, ayuda != nullptr ? 128 : 148);
      if (ayuda != nullptr) ctl::BotonAyuda(g, ayuda->boton, 136, y)->OnClick = Metodo(this, ayuda->manejador);
      // Every box of a row shows that row (the party floor of type 2 included).
      if (o.area[gi] != nullptr) deArea(ctl::Numero(g, o.area[gi], 158, y, 40), f.clave);
      fila(g, f, 200, y, 242, y, 84, 352);
      if (gi == 0 && o.limite != nullptr) limite(ctl::Calculado(g, o.limite, 404, y, 38));
    }
    const char* vacio = otros[3].filas[gi].clave;  // the crawl-space floor
    ctl::Etiqueta(g, "Perímetro vacío sanitario (m)", 8, 239, 180);
    deArea(ctl::Numero(g, gr.perimetroVacio, 190, 236, 50), vacio);
    TRadioGroup* nivel = ctl::NivelEstanquidad(g, gr.nivel, 8, 262, 400, 64);
    nivel->OnClick = Metodo(this, gi == 0 ? &TDefEdificio::RGLNASueloClick : &TDefEdificio::RGLNASuelo2Click);
    if (gi == 0) ctl::BotonAyuda(g, "BitBtn43", 414, 266)->OnClick = Metodo(this, &TDefEdificio::BitBtn28Click);
    ctl::Etiqueta(g, "Umax local no hab.", 8, 337, 120);
    limite(ctl::Calculado(g, gr.uLocal, 130, 334, 50));
    ctl::Etiqueta(g, "Umax vacío sanitario", 200, 337, 130);
    limite(ctl::Calculado(g, gr.uVacio, 332, 334, 50));
    (gi == 0 ? RGLNASuelo : RGLNASuelo2) = nivel;
  }
  {
    editor::Relleno relleno(principal_);
    RGLNASuelo->SetItemIndex(0);
    RGLNASuelo2->SetItemIndex(0);
  }

  // Limit help, the element picture, the build-up and the default U values.
  ctl::GrupoValoresMaximos(*this, p, "GBValoresMaximosSuelos",
                           {"BitBtn12", "BitBtn47", "BitBtn53", "BitBtn51", "BitBtn62", "BitBtn70"}, 916, 50);
  ImageSuelo = ctl::Imagen(p, "ImageSuelo", 916, 128, 314, 190);
  ImageBaseDatosSuelos = ctl::Imagen(p, "ImageBaseDatosSuelos", 916, 326, 314, 90);
  ImageBaseDatosSuelos->Hide();
  DatosSuelos = ctl::ListaCapas(p, "DatosSuelos", 916, 422, 314, 110);
  PUDefectoSuelosExistentes = ctl::Panel(p, "PUDefectoSuelosExistentes", 916, 540, 314, 130);
  PUDefectoSuelosExistentes->SetBevelOuter(bvLowered);
  ctl::Etiqueta(PUDefectoSuelosExistentes, "Valores de U por defecto (edificios existentes)", 8, 6, 298);
  RadioGroup6 = Crear<TRadioGroup>(PUDefectoSuelosExistentes, "RadioGroup6", 8, 28, 240, 90);
  RadioGroup6->SetCaption("Tipología");
  RadioGroup6->Items->Assign(std::vector<std::string>{"Suelo exterior", "Suelo interior", "Suelo a terreno"});
  ctl::BotonAyuda(PUDefectoSuelosExistentes, "BitBtn30", 256, 32)->OnClick =
      Metodo(this, &TDefEdificio::BitBtn30Click);

  RegistrarPagina(TSSuelos, {[this] { MostrarSuelos(); }, [this] {
                               GuardarUSuelos();
                               GuardarAreasSuelos();
                             }});
  TSSuelos->OnShow = Metodo(this, &TDefEdificio::TSSuelosShow);
}

// ---------------------------------------------------------------------------
// Fill and stores
// ---------------------------------------------------------------------------

void TDefEdificio::MostrarSuelos() {
  const Edificio& e = *principal_.Gestor->activo;
  AplicarVista(suelos::Rellenar(e, suelos::LeerLimites(e)));
}

void TDefEdificio::TSSuelosShow(TObject*) {
  MostrarHojaEnvolvente(TSSuelos, ImageSuelo, ImageBaseDatosSuelos, DatosSuelos);
}

void TDefEdificio::GuardarUSuelos() {
  FormularioEditor f(*this);
  suelos::GuardarU(f, *principal_.Gestor->activo);
}

void TDefEdificio::GuardarAreasSuelos() {
  FormularioEditor f(*this);
  suelos::GuardarAreas(f, *principal_.Gestor->activo);
}

void TDefEdificio::USUELOTE1Exit(TObject*) { GuardarYRellenar(TSSuelos, suelos::GuardarU); }

void TDefEdificio::ASUELOTE1Exit(TObject*) { GuardarYRellenar(TSSuelos, suelos::GuardarAreas); }

void TDefEdificio::CBSueloTerreno1Click(TObject* Sender) { ASUELOTE1Exit(Sender); }

void TDefEdificio::CBSuelosTipoChange(TObject*) {
  if (!PuedeGuardar(TSSuelos)) return;
  suelos::CambiarTerreno(*principal_.Gestor->activo, CBSuelosTipo->ItemIndex());
  RellenarPagina(TSSuelos);
}

void TDefEdificio::CBSuelosOtrosTipoChange(TObject*) {
  if (!PuedeGuardar(TSSuelos)) return;
  suelos::CambiarOtros(*principal_.Gestor->activo, CBSuelosOtrosTipo->ItemIndex());
  RellenarPagina(TSSuelos);
}

void TDefEdificio::RBPerifericoClick(TObject*) { GuardarYRellenar(TSSuelos, suelos::GuardarAislamientos); }

void TDefEdificio::GBAislamientoClick(TObject*) {
  if (!PuedeGuardar(TSSuelos)) return;
  FunBas->InvalidarResultados(principal_.Gestor->activo);
}

void TDefEdificio::RGLNASueloClick(TObject*) {
  if (!PuedeGuardar(TSSuelos)) return;
  suelos::CambiarNivel(*principal_.Gestor->activo, 0, RGLNASuelo->ItemIndex());
}

void TDefEdificio::RGLNASuelo2Click(TObject*) {
  if (!PuedeGuardar(TSSuelos)) return;
  suelos::CambiarNivel(*principal_.Gestor->activo, 1, RGLNASuelo2->ItemIndex());
}

void TDefEdificio::MostrarImagenSuelo(const std::string& grupo) {
  CargarImagenElemento(ImageSuelo, editor::PaginaEnvolvente::Suelos, grupo);
}

// ---------------------------------------------------------------------------
// Construction buttons and row pictures
// ---------------------------------------------------------------------------

#define PV_BOTON_SUELO(manejador, clave) \
  void TDefEdificio::manejador(TObject*) { BotonComposicion(TSSuelos, clave); }
PV_BOTON_SUELO(SBSueloTerr1Click, "SueloTerr1")
PV_BOTON_SUELO(SBSueloTerr2Click, "SueloTerr2")
PV_BOTON_SUELO(SBSueloTerr3Click, "SueloTerr3")
PV_BOTON_SUELO(SBSueloExt1Click, "SueloExt1")
PV_BOTON_SUELO(SBSueloExt2Click, "SueloExt2")
PV_BOTON_SUELO(SBSueloLN1Click, "SueloVent1")
PV_BOTON_SUELO(SBSueloLN2Click, "SueloVent3")
PV_BOTON_SUELO(SBSueloNE1Click, "MuroExt8")
PV_BOTON_SUELO(SBSueloNE2Click, "MuroExt9")
PV_BOTON_SUELO(SBSueloVacioS1Click, "SueloOtro1")
PV_BOTON_SUELO(SBSueloVacioS2Click, "SueloOtro3")
PV_BOTON_SUELO(SBSueloMedianera1Click, "SueloOtro2")
PV_BOTON_SUELO(SBSueloMedianera2Click, "SueloOtro4")
PV_BOTON_SUELO(SBSueloPart1Click, "SueloInt1")
PV_BOTON_SUELO(SBSueloPart2Click, "SueloInt2")
PV_BOTON_SUELO(SBSueloPartD1Click, "SueloInt3")
PV_BOTON_SUELO(SBSueloPartD2Click, "SueloInt4")
#undef PV_BOTON_SUELO

// The ground floors' rows also refill the page after drawing.
#define PV_CLIC_SUELO(manejador, clave, rellenar) \
  void TDefEdificio::manejador(TObject*) { \
    ClicElemento( \
        TSSuelos, \
        [this] { MostrarImagenSuelo(editor::ImagenDeFila(suelos::Filas(), clave)); }, clave, \
        rellenar ? std::function<void()>([this] { RellenarPagina(TSSuelos); }) : std::function<void()>()); \
  }
PV_CLIC_SUELO(USUELOTE1Click, "SueloTerr1", true)
PV_CLIC_SUELO(USUELOTE12Click, "SueloTerr2", true)
PV_CLIC_SUELO(USUELOTE13Click, "SueloTerr3", true)
PV_CLIC_SUELO(USUELOEX1Click, "SueloExt1", false)
PV_CLIC_SUELO(USUELOEX12Click, "SueloExt2", false)
PV_CLIC_SUELO(USUELOOL1Click, "SueloVent1", false)
PV_CLIC_SUELO(USUELOOL12Click, "SueloVent3", false)
PV_CLIC_SUELO(USUELOOL3Click, "MuroExt8", false)
PV_CLIC_SUELO(USUELOOL32Click, "MuroExt9", false)
PV_CLIC_SUELO(USUELOOL2Click, "SueloOtro1", false)
PV_CLIC_SUELO(USUELOOL22Click, "SueloOtro3", false)
PV_CLIC_SUELO(USUELOADIClick, "SueloOtro2", false)
PV_CLIC_SUELO(USUELOADI2Click, "SueloOtro4", false)
PV_CLIC_SUELO(USUELOPIClick, "SueloInt1", false)
PV_CLIC_SUELO(USUELOPI2Click, "SueloInt2", false)
PV_CLIC_SUELO(USUELOPIDClick, "SueloInt3", false)
PV_CLIC_SUELO(USUELOPID2Click, "SueloInt4", false)
#undef PV_CLIC_SUELO
