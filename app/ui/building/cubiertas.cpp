// The roofs page ("Cubiertas"): its controls, made from the tables of
// cubiertas_reglas.h, and its handlers. The rules fill and store the page;
// the handlers wire them to the controls.

#include "app/entry/funbas.h"
#include "app/ui/building/controles_envolvente.h"
#include "app/ui/building/cubiertas_reglas.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"

using namespace ui;
namespace ctl = editor::controles;
namespace cubiertas = editor::cubiertas;

namespace {

using ctl::Manejador;

// The construction button and the picture handler of each element.
constexpr ctl::ManejadoresFila kManejadores[] = {
    {"TechoExt1", &TDefEdificio::SBTechoHzExt1Click, &TDefEdificio::UCUBIERTAH1Click},
    {"TechoExt2", &TDefEdificio::SBTechoHzExt2Click, &TDefEdificio::UCUBIERTAH12Click},
    {"TechoExt3", &TDefEdificio::SBTechoHzExt3Click, &TDefEdificio::UCUBIERTAH13Click},
    {"TechoInc1", &TDefEdificio::SBTechoIncExt1Click, &TDefEdificio::UCUBIERTANClick},
    {"TechoInc2", &TDefEdificio::SBTechoIncExt2Click, &TDefEdificio::UCUBIERTAN2Click},
    {"TechoInc3", &TDefEdificio::SBTechoIncExt3Click, &TDefEdificio::UCUBIERTAN3Click},
    {"TechoVent1", &TDefEdificio::SBTechoLB1Click, &TDefEdificio::UCUBIERTAOL1Click},
    {"TechoVent2", &TDefEdificio::SBTechoBE1Click, &TDefEdificio::UCUBIERTAOL3Click},
    {"TechoVent3", &TDefEdificio::SBTechoLB2Click, &TDefEdificio::UCUBIERTAOL12Click},
    {"TechoVent4", &TDefEdificio::SBTechoBE2Click, &TDefEdificio::UCUBIERTAOL32Click},
    {"TechoOtro1", &TDefEdificio::SBTechoMedianera1Click, &TDefEdificio::UCUBIERTAADIClick},
    {"TechoOtro2", &TDefEdificio::SBTechoMedianera2Click, &TDefEdificio::UCUBIERTAADI2Click},
    {"TechoInt1", &TDefEdificio::SBTechoPart1Click, &TDefEdificio::UCUBIERTAPIClick},
    {"TechoInt2", &TDefEdificio::SBTechoPart2Click, &TDefEdificio::UCUBIERTAPI2Click},
    {"TechoInt3", &TDefEdificio::SBTechoPartD1Click, &TDefEdificio::UCUBIERTAPIDClick},
    {"TechoInt4", &TDefEdificio::SBTechoPartD2Click, &TDefEdificio::UCUBIERTAPID2Click},
    {"TechoTerr1", &TDefEdificio::SBTechoTerr1Click, &TDefEdificio::UCUBIERTATERClick},
    {"TechoTerr2", &TDefEdificio::SBTechoTerr2Click, &TDefEdificio::UCUBIERTATER2Click},
};

const ctl::ManejadoresFila& ManejadoresDe(std::string_view clave) { return ctl::ManejadoresDe(kManejadores, clave); }

}  // namespace

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TDefEdificio::CrearCubiertas() {
  PTechos = ctl::Panel(TSCubiertas, "PTechos", 0, 0, 1240, 800);
  TPanel* p = PTechos;
  auto area = [this](TEdit* e, const char* clave) {
    e->OnEnter = Metodo(this, &TDefEdificio::ACUBIERTAH1Exit);
    e->OnExit = Metodo(this, &TDefEdificio::ACUBIERTAH1Exit);
    e->OnClick = Metodo(this, ManejadoresDe(clave).imagen);
  };
  auto limite = [this](TEdit* e) { e->OnClick = Metodo(this, &TDefEdificio::EUmaxCTEClick); };
  // The U, name, button and box of an element row.
  auto fila = [this](TWinControl* padre, const editor::FilaElemento& f, int xu, int yu, int xn, int yn,
                     int anchoNombre, int xc) {
    ctl::FilaDeElemento(*this, padre, f, ManejadoresDe(f.clave), {xu, yu, 44, xn, yn, anchoNombre, xc},
                        &TDefEdificio::UCUBIERTAH1Exit, &TDefEdificio::CBCubiertaExt1Click);
  };

  // Selectors and help.
  ctl::Etiqueta(p, "Nº tipos horizontales", 8, 10, 130);
  CBTechosHzTipo = ctl::Lista(p, "CBTechosHzTipo", {"1", "2", "3"}, 140, 6, 44);
  ctl::Etiqueta(p, "Color exterior", 196, 10, 88);
  CBColorCubiertas = ctl::Lista(p, "CBColorCubiertas", {}, 286, 6, 110);
  CBColorCubiertas->Items->Assign(
      std::vector<std::string>(editor::kColoresExteriores.begin(), editor::kColoresExteriores.end()));
  ctl::Etiqueta(p, "Nº tipos inclinadas", 410, 10, 116);
  CBTechosInclTipo = ctl::Lista(p, "CBTechosInclTipo", {"1", "2", "3"}, 528, 6, 44);
  ctl::Etiqueta(p, "Nº tipos otras cubiertas", 586, 10, 146);
  CBTechosOtrosTipo = ctl::Lista(p, "CBTechosOtrosTipo", {"1", "2"}, 734, 6, 44);
  ctl::Etiqueta(p, "Valores U", 792, 10, 62);
  BitBtn11 = ctl::BotonAyuda(p, "BitBtn11", 856, 6);
  CBTechosHzTipo->OnChange = Metodo(this, &TDefEdificio::CBTechosHzTipoChange);
  CBColorCubiertas->OnChange = Metodo(this, &TDefEdificio::CBTechosHzTipoChange);
  CBTechosInclTipo->OnChange = Metodo(this, &TDefEdificio::CBTechosInclTipoChange);
  CBTechosOtrosTipo->OnChange = Metodo(this, &TDefEdificio::CBTechosOtrosTipoChange);
  BitBtn11->OnClick = Metodo(this, &TDefEdificio::BBUClick);

  // Horizontal types, side by side.
  const auto horizontales = cubiertas::TiposHorizontales();
  for (std::size_t n = 0; n < horizontales.size(); ++n) {
    const cubiertas::TipoHorizontal& t = horizontales[n];
    const std::string titulo = "Ext. Horiz Tipo " + std::to_string(n + 1);
    TGroupBox* g = ctl::Grupo(p, t.grupo, titulo, 8 + static_cast<int>(n) * 302, 34, 298, 96);
    if (n > 0) g->Hide();
    fila(g, t.fila, 34, 43, 8, 18, 236, 84);
    ctl::Etiqueta(g, "U", 8, 46, 24);
    if (n == 0) {
      ctl::BotonAyuda(g, "BitBtn23", 270, 43)->OnClick = Metodo(this, &TDefEdificio::BitBtn23Click);
      ctl::Etiqueta(g, "Umax", 136, 46, 36);
      limite(ctl::Calculado(g, "EUmaxCTECubiertaExt", 174, 43));
    }
    ctl::Etiqueta(g, "Área m2 total", 8, 71, 84);
    area(ctl::Numero(g, t.total, 94, 68, 60), t.fila.clave);
    ctl::Etiqueta(g, "Sombra", 166, 71, 50);
    area(ctl::Numero(g, t.sombra, 218, 68, 60), t.fila.clave);
  }

  // Inclined types: the areas by orientation under their headings.
  ctl::Etiqueta(p, "Cubiertas inclinadas: áreas (m2) por orientación", 8, 138, 300);
  ctl::BotonAyuda(p, "BitBtn58", 310, 134)->OnClick = Metodo(this, &TDefEdificio::BitBtn58Click);
  const auto orientaciones = cubiertas::Orientaciones();
  for (std::size_t i = 0; i < orientaciones.size(); ++i)
    ctl::Etiqueta(p, orientaciones[i].titulo, 380 + static_cast<int>(i) * 86, 138, 80);
  const auto inclinados = cubiertas::TiposInclinados();
  for (std::size_t n = 0; n < inclinados.size(); ++n) {
    const int tipo = static_cast<int>(n) + 1;
    const cubiertas::TipoInclinado& t = inclinados[n];
    TGroupBox* g = ctl::Grupo(p, t.grupo, "Ext.Incl." + std::to_string(tipo), 8, 154 + static_cast<int>(n) * 74,
                              900, 70);
    if (n > 0) g->Hide();
    ctl::Etiqueta(g, "U (W/m2K)", 8, 46, 70);
    fila(g, t.fila, 80, 43, 8, 18, 230, 130);
    if (n == 0) {
      ctl::Etiqueta(g, "Umax", 182, 46, 36);
      limite(ctl::Calculado(g, "EUmaxCTECubiertaExtInc", 220, 43));
    }
    ctl::Etiqueta(g, "Total", 272, 21, 80);
    ctl::Etiqueta(g, "Sombra", 272, 46, 80);
    for (std::size_t i = 0; i < orientaciones.size(); ++i) {
      const int x = 372 + static_cast<int>(i) * 86;
      area(ctl::Numero(g, cubiertas::EditArea(orientaciones[i], tipo), x, 18, 60), t.fila.clave);
      area(ctl::Numero(g, cubiertas::EditSombra(orientaciones[i], tipo), x, 43, 60), t.fila.clave);
    }
  }

  // The two groups of other roofs.
  const auto grupos = cubiertas::GruposOtrasCubiertas();
  const auto otras = cubiertas::FilasOtrasCubiertas();
  for (std::size_t gi = 0; gi < grupos.size(); ++gi) {
    const cubiertas::GrupoOtrasCubiertas& gr = grupos[gi];
    TGroupBox* g = ctl::Grupo(p, gr.grupo, "Otras Cubiertas Tipo " + std::to_string(gi + 1),
                              8 + static_cast<int>(gi) * 452, 382, 448, 316);
    if (gi > 0) g->Hide();
    ctl::Etiqueta(g, "Área", 146, 16, 40);
    ctl::Etiqueta(g, "U", 192, 16, 20);
    ctl::Etiqueta(g, "Cerramiento", 234, 16, 100);
    if (gi == 0) ctl::Etiqueta(g, "Umax", 404, 16, 36);
    for (std::size_t r = 0; r < otras.size(); ++r) {
      const cubiertas::FilaOtraCubierta& o = otras[r];
      const int y = 36 + static_cast<int>(r) * 28;
      const editor::FilaElemento& f = o.filas[gi];
      const bool ayuda = gi == 0 && (r == 0 || r == 2);
      ctl::Etiqueta(g, o.titulo, 8, y + 3, ayuda ? 108 : 132);
      if (gi == 0 && r == 0) ctl::BotonAyuda(g, "BitBtn22", 118, y)->OnClick = Metodo(this, &TDefEdificio::BitBtn22Click);
      if (gi == 0 && r == 2) ctl::BotonAyuda(g, "BitBtn16", 118, y)->OnClick = Metodo(this, &TDefEdificio::BitBtn16Click);
      if (o.area[gi] != nullptr) area(ctl::Numero(g, o.area[gi], 142, y, 44), f.clave);
      fila(g, f, 188, y, 234, y, 96, 356);
      if (gi == 0 && o.limite != nullptr) limite(ctl::Calculado(g, o.limite, 404, y, 38));
    }
    TRadioGroup* nivel = ctl::NivelEstanquidad(g, gr.nivel, 8, 208, 400, 64);
    nivel->OnClick = Metodo(this, gi == 0 ? &TDefEdificio::RGLNATechoClick : &TDefEdificio::RGLNATecho2Click);
    if (gi == 0) ctl::BotonAyuda(g, "BitBtn42", 414, 212)->OnClick = Metodo(this, &TDefEdificio::BitBtn28Click);
    ctl::Etiqueta(g, "Umax local no hab.", 8, 283, 120);
    limite(ctl::Calculado(g, gr.uLocal, 130, 280, 50));
    (gi == 0 ? RGLNATecho : RGLNATecho2) = nivel;
  }
  {
    editor::Relleno relleno(principal_);
    RGLNATecho->SetItemIndex(0);
    RGLNATecho2->SetItemIndex(0);
  }

  // Limit help, the element picture, the build-up and the default U values.
  ctl::GrupoValoresMaximos(*this, p, "GBValoresMaximosCubiertas",
                           {"BitBtn52", "BitBtn46", "BitBtn9", "BitBtn54", "BitBtn61", "BitBtn69"}, 916, 50);
  ImageTecho = ctl::Imagen(p, "ImageTecho", 916, 128, 314, 190);
  ImageBaseDatosCubiertas = ctl::Imagen(p, "ImageBaseDatosCubiertas", 916, 326, 314, 90);
  ImageBaseDatosCubiertas->Hide();
  DatosCubiertas = ctl::ListaCapas(p, "DatosCubiertas", 916, 422, 314, 110);
  PUDefectoCubiertasExistentes = ctl::Panel(p, "PUDefectoCubiertasExistentes", 916, 540, 314, 130);
  PUDefectoCubiertasExistentes->SetBevelOuter(bvLowered);
  ctl::Etiqueta(PUDefectoCubiertasExistentes, "Valores de U por defecto (edificios existentes)", 8, 6, 298);
  RadioGroup3 = Crear<TRadioGroup>(PUDefectoCubiertasExistentes, "RadioGroup3", 8, 28, 240, 90);
  RadioGroup3->SetCaption("Tipología");
  RadioGroup3->Items->Assign(
      std::vector<std::string>{"Cubierta exterior", "Cubierta interior", "Cubierta enterrada"});
  ctl::BotonAyuda(PUDefectoCubiertasExistentes, "BitBtn26", 256, 32)->OnClick =
      Metodo(this, &TDefEdificio::BitBtn26Click);

  RegistrarPagina(TSCubiertas, {[this] { MostrarCubiertas(); }, [this] {
                                  GuardarUCubiertas();
                                  GuardarAreasCubiertas();
                                }});
  TSCubiertas->OnShow = Metodo(this, &TDefEdificio::TSCubiertasShow);
}

// ---------------------------------------------------------------------------
// Fill and stores
// ---------------------------------------------------------------------------

void TDefEdificio::MostrarCubiertas() {
  const Edificio& e = *principal_.Gestor->activo;
  AplicarVista(cubiertas::Rellenar(e, cubiertas::LeerLimites(e)));
}

void TDefEdificio::TSCubiertasShow(TObject*) {
  MostrarHojaEnvolvente(TSCubiertas, ImageTecho, ImageBaseDatosCubiertas, DatosCubiertas);
}

void TDefEdificio::GuardarUCubiertas() {
  FormularioEditor f(*this);
  cubiertas::GuardarU(f, *principal_.Gestor->activo);
}

void TDefEdificio::GuardarAreasCubiertas() {
  FormularioEditor f(*this);
  cubiertas::GuardarAreas(f, *principal_.Gestor->activo);
}

void TDefEdificio::UCUBIERTAH1Exit(TObject*) { GuardarYRellenar(TSCubiertas, cubiertas::GuardarU); }

void TDefEdificio::ACUBIERTAH1Exit(TObject*) { GuardarYRellenar(TSCubiertas, cubiertas::GuardarAreas); }

void TDefEdificio::CBCubiertaExt1Click(TObject* Sender) { ACUBIERTAH1Exit(Sender); }

void TDefEdificio::CBTechosHzTipoChange(TObject*) {
  if (!PuedeGuardar(TSCubiertas)) return;
  cubiertas::CambiarHorizontales(*principal_.Gestor->activo, CBTechosHzTipo->ItemIndex(),
                                 CBColorCubiertas->ItemIndex());
  RellenarPagina(TSCubiertas);
}

void TDefEdificio::CBTechosInclTipoChange(TObject*) {
  if (!PuedeGuardar(TSCubiertas)) return;
  cubiertas::CambiarInclinados(*principal_.Gestor->activo, CBTechosInclTipo->ItemIndex());
  RellenarPagina(TSCubiertas);
}

void TDefEdificio::CBTechosOtrosTipoChange(TObject*) {
  if (!PuedeGuardar(TSCubiertas)) return;
  cubiertas::CambiarOtras(*principal_.Gestor->activo, CBTechosOtrosTipo->ItemIndex());
  RellenarPagina(TSCubiertas);
}

void TDefEdificio::RGLNATechoClick(TObject*) {
  if (!PuedeGuardar(TSCubiertas)) return;
  cubiertas::CambiarNivel(*principal_.Gestor->activo, 0, RGLNATecho->ItemIndex());
}

void TDefEdificio::RGLNATecho2Click(TObject*) {
  if (!PuedeGuardar(TSCubiertas)) return;
  cubiertas::CambiarNivel(*principal_.Gestor->activo, 1, RGLNATecho2->ItemIndex());
}

void TDefEdificio::MostrarImagenCubierta(const std::string& grupo) {
  CargarImagenElemento(ImageTecho, editor::PaginaEnvolvente::Cubiertas, grupo);
}

// ---------------------------------------------------------------------------
// Construction buttons and row pictures
// ---------------------------------------------------------------------------

#define PV_BOTON_CUBIERTA(manejador, clave) \
  void TDefEdificio::manejador(TObject*) { BotonComposicion(TSCubiertas, clave); }
PV_BOTON_CUBIERTA(SBTechoHzExt1Click, "TechoExt1")
PV_BOTON_CUBIERTA(SBTechoHzExt2Click, "TechoExt2")
PV_BOTON_CUBIERTA(SBTechoHzExt3Click, "TechoExt3")
PV_BOTON_CUBIERTA(SBTechoIncExt1Click, "TechoInc1")
PV_BOTON_CUBIERTA(SBTechoIncExt2Click, "TechoInc2")
PV_BOTON_CUBIERTA(SBTechoIncExt3Click, "TechoInc3")
PV_BOTON_CUBIERTA(SBTechoLB1Click, "TechoVent1")
PV_BOTON_CUBIERTA(SBTechoBE1Click, "TechoVent2")
PV_BOTON_CUBIERTA(SBTechoLB2Click, "TechoVent3")
PV_BOTON_CUBIERTA(SBTechoBE2Click, "TechoVent4")
PV_BOTON_CUBIERTA(SBTechoMedianera1Click, "TechoOtro1")
PV_BOTON_CUBIERTA(SBTechoMedianera2Click, "TechoOtro2")
PV_BOTON_CUBIERTA(SBTechoPart1Click, "TechoInt1")
PV_BOTON_CUBIERTA(SBTechoPart2Click, "TechoInt2")
PV_BOTON_CUBIERTA(SBTechoPartD1Click, "TechoInt3")
PV_BOTON_CUBIERTA(SBTechoPartD2Click, "TechoInt4")
PV_BOTON_CUBIERTA(SBTechoTerr1Click, "TechoTerr1")
PV_BOTON_CUBIERTA(SBTechoTerr2Click, "TechoTerr2")
#undef PV_BOTON_CUBIERTA

#define PV_CLIC_CUBIERTA(manejador, clave) \
  void TDefEdificio::manejador(TObject*) { \
    ClicElemento(TSCubiertas, [this] { MostrarImagenCubierta(editor::ImagenDeFila(cubiertas::Filas(), clave)); }, clave); \
  }
PV_CLIC_CUBIERTA(UCUBIERTAH1Click, "TechoExt1")
PV_CLIC_CUBIERTA(UCUBIERTAH12Click, "TechoExt2")
PV_CLIC_CUBIERTA(UCUBIERTAH13Click, "TechoExt3")
PV_CLIC_CUBIERTA(UCUBIERTANClick, "TechoInc1")
PV_CLIC_CUBIERTA(UCUBIERTAN2Click, "TechoInc2")
PV_CLIC_CUBIERTA(UCUBIERTAN3Click, "TechoInc3")
PV_CLIC_CUBIERTA(UCUBIERTAOL1Click, "TechoVent1")
PV_CLIC_CUBIERTA(UCUBIERTAOL3Click, "TechoVent2")
PV_CLIC_CUBIERTA(UCUBIERTAOL12Click, "TechoVent3")
PV_CLIC_CUBIERTA(UCUBIERTAOL32Click, "TechoVent4")
PV_CLIC_CUBIERTA(UCUBIERTAADIClick, "TechoOtro1")
PV_CLIC_CUBIERTA(UCUBIERTAADI2Click, "TechoOtro2")
PV_CLIC_CUBIERTA(UCUBIERTAPIClick, "TechoInt1")
PV_CLIC_CUBIERTA(UCUBIERTAPI2Click, "TechoInt2")
PV_CLIC_CUBIERTA(UCUBIERTAPIDClick, "TechoInt3")
PV_CLIC_CUBIERTA(UCUBIERTAPID2Click, "TechoInt4")
PV_CLIC_CUBIERTA(UCUBIERTATERClick, "TechoTerr1")
PV_CLIC_CUBIERTA(UCUBIERTATER2Click, "TechoTerr2")
#undef PV_CLIC_CUBIERTA
