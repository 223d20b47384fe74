// The walls page ("Muros"): its controls, made from the tables of
// muros_reglas.h, and its handlers. The rules fill and store the page; the
// handlers wire them to the controls.

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/ui/building/controles_envolvente.h"
#include "app/ui/building/muros_reglas.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "platform/ui/listas_mostradas.h"

using namespace ui;
namespace ctl = editor::controles;
namespace muros = editor::muros;

namespace {

using ctl::Manejador;

// The construction button and the picture handler of each element.
constexpr ctl::ManejadoresFila kManejadores[] = {
    {"MuroExt1", &TDefEdificio::SBMuroExt1Click, &TDefEdificio::UMURO1Click},
    {"MuroExt2", &TDefEdificio::SBMuroExt2Click, &TDefEdificio::UMURO2Click},
    {"MuroExt3", &TDefEdificio::SBMuroExt3Click, &TDefEdificio::UMURO3Click},
    {"MuroExt4", &TDefEdificio::SBMuroExt4Click, &TDefEdificio::UMURO4Click},
    {"MuroExt5", &TDefEdificio::SBMuroExt5Click, &TDefEdificio::UMURO5Click},
    {"MuroOtro3", &TDefEdificio::SBMuroLN1Click, &TDefEdificio::UMUROOL1Click},
    {"MuroExt6", &TDefEdificio::SBMuroNE1Click, &TDefEdificio::UMUROOL3Click},
    {"MuroTerr1", &TDefEdificio::SBMuroTerr1Click, &TDefEdificio::UMUROTE1Click},
    {"MuroOtro1", &TDefEdificio::SBMuroMedianera1Click, &TDefEdificio::UMUROADIClick},
    {"MuroOtro2", &TDefEdificio::SBMuroPart1Click, &TDefEdificio::UMUROPIClick},
    {"MuroOtro8", &TDefEdificio::SBMuroPartD1Click, &TDefEdificio::UMUROPIDClick},
    {"MuroOtro7", &TDefEdificio::SBMuroLN2Click, &TDefEdificio::UMUROOL12Click},
    {"MuroExt7", &TDefEdificio::SBMuroNE2Click, &TDefEdificio::UMUROOL32Click},
    {"MuroTerr2", &TDefEdificio::SBMuroTerr2Click, &TDefEdificio::UMUROTE12Click},
    {"MuroOtro5", &TDefEdificio::SBMuroMedianera2Click, &TDefEdificio::UMUROADI2Click},
    {"MuroOtro6", &TDefEdificio::SBMuroPart2Click, &TDefEdificio::UMUROPI2Click},
    {"MuroOtro9", &TDefEdificio::SBMuroPartD2Click, &TDefEdificio::UMUROPID2Click},
};

const ctl::ManejadoresFila& ManejadoresDe(std::string_view clave) { return ctl::ManejadoresDe(kManejadores, clave); }

}  // namespace

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TDefEdificio::CrearMuros() {
  PMuros = ctl::Panel(TSMuros, "PMuros", 0, 0, 1240, 800);
  TPanel* p = PMuros;
  auto area = [this](TEdit* e, Manejador imagen) {
    e->OnEnter = Metodo(this, &TDefEdificio::AMURON1Exit);
    e->OnExit = Metodo(this, &TDefEdificio::AMURON1Exit);
    e->OnClick = Metodo(this, imagen);
  };
  auto limite = [this](TEdit* e) { e->OnClick = Metodo(this, &TDefEdificio::EUmaxCTEClick); };
  // The U, name, button and box of an element row.
  auto fila = [this](TWinControl* padre, const editor::FilaElemento& f, int xu, int yu, int xn, int yn,
                     int anchoNombre, int xc) {
    ctl::FilaDeElemento(*this, padre, f, ManejadoresDe(f.clave), {xu, yu, 44, xn, yn, anchoNombre, xc},
                        &TDefEdificio::UMURO1Exit, &TDefEdificio::CBMuroExt1Click);
  };

  // Selectors and help.
  ctl::Etiqueta(p, "Nº tipos de muros exteriores", 8, 10, 180);
  CBMurosTipo = ctl::Lista(p, "CBMurosTipo", {"1", "2", "3", "4", "5"}, 190, 6, 44);
  ctl::Etiqueta(p, "Color exterior", 248, 10, 88);
  CBColorMuro = ctl::Lista(p, "CBColorMuro", {}, 338, 6, 110);
  CBColorMuro->Items->Assign(
      std::vector<std::string>(editor::kColoresExteriores.begin(), editor::kColoresExteriores.end()));
  ctl::Etiqueta(p, "Nº tipos de otros muros", 462, 10, 150);
  CBMurosOtrosTipo = ctl::Lista(p, "CBMurosOtrosTipo", {"1", "2"}, 614, 6, 44);
  ctl::Etiqueta(p, "Valores U", 676, 10, 62);
  BBU = ctl::BotonAyuda(p, "BBU", 740, 6);
  CBMurosTipo->OnChange = Metodo(this, &TDefEdificio::CBMurosTipoChange);
  CBColorMuro->OnChange = Metodo(this, &TDefEdificio::CBMurosTipoChange);
  CBMurosOtrosTipo->OnChange = Metodo(this, &TDefEdificio::CBMurosOtrosTipoChange);
  BBU->OnClick = Metodo(this, &TDefEdificio::BBUClick);

  // Exterior wall types: the areas by orientation under their headings.
  ctl::Etiqueta(p, "Áreas (m2) por orientación", 150, 36, 170);
  TBitBtn* areas = ctl::BotonAyuda(p, "BitBtn10", 322, 32);
  areas->SetHint("");
  areas->OnClick = Metodo(this, &TDefEdificio::BitBtn10Click);
  const auto orientaciones = muros::Orientaciones();
  for (std::size_t i = 0; i < orientaciones.size(); ++i)
    ctl::Etiqueta(p, orientaciones[i].titulo, 380 + static_cast<int>(i) * 86, 36, 80);
  const auto tipos = muros::TiposExteriores();
  for (std::size_t n = 0; n < tipos.size(); ++n) {
    const int tipo = static_cast<int>(n) + 1;
    TGroupBox* g = ctl::Grupo(p, tipos[n].grupo, n == 0 ? "Ext. Tipo 1" : "Ext.Tipo " + std::to_string(tipo), 8,
                              52 + static_cast<int>(n) * 74, 900, 70);
    if (n > 0) g->Hide();
    const editor::FilaElemento& f = tipos[n].fila;
    ctl::Etiqueta(g, "U (W/m2K)", 8, 46, 70);
    fila(g, f, 80, 43, 8, 18, 230, 130);
    if (n == 0) {
      ctl::Etiqueta(g, "Umax", 182, 46, 36);
      limite(ctl::Calculado(g, "EUmaxCTEMuroExterior", 220, 43));
    }
    ctl::Etiqueta(g, "Total", 272, 21, 80);
    ctl::Etiqueta(g, "Fuera 1º plano", 272, 46, 98);
    const Manejador imagen = ManejadoresDe(f.clave).imagen;
    for (std::size_t i = 0; i < orientaciones.size(); ++i) {
      const int x = 372 + static_cast<int>(i) * 86;
      area(ctl::Numero(g, muros::EditArea(orientaciones[i], tipo), x, 18, 60), imagen);
      if (orientaciones[i].fuera != nullptr)
        area(ctl::Numero(g, muros::EditFuera(orientaciones[i], tipo), x, 43, 60), imagen);
    }
  }

  // The two groups of other walls.
  const auto grupos = muros::GruposOtrosMuros();
  const auto otros = muros::FilasOtrosMuros();
  for (std::size_t gi = 0; gi < grupos.size(); ++gi) {
    const muros::GrupoOtrosMuros& gr = grupos[gi];
    TGroupBox* g = ctl::Grupo(p, gr.grupo, gi == 0 ? "Otros muros Tipo 1 " : "Otros muros Tipo 2", 8 + static_cast<int>(gi) * 452,
                              424, 448, 340);
    if (gi > 0) g->Hide();
    ctl::Etiqueta(g, "Área", 146, 16, 40);
    ctl::Etiqueta(g, "U", 192, 16, 20);
    ctl::Etiqueta(g, "Cerramiento", 234, 16, 100);
    if (gi == 0) ctl::Etiqueta(g, "Umax", 404, 16, 36);
    for (std::size_t r = 0; r < otros.size(); ++r) {
      const muros::FilaOtroMuro& o = otros[r];
      const int y = 36 + static_cast<int>(r) * 28;
      const editor::FilaElemento& f = o.filas[gi];
      ctl::Etiqueta(g, o.titulo, 8, y + 3, r == 3 && gi == 0 ? 80 : 132);
      if (r == 3 && gi == 0) ctl::BotonAyuda(g, "BitBtn8", 90, y)->OnClick = Metodo(this, &TDefEdificio::BitBtn8Click);
      if (o.area[gi] != nullptr) area(ctl::Numero(g, o.area[gi], 142, y, 44), ManejadoresDe(f.clave).imagen);
      fila(g, f, 188, y, 234, y, 96, 356);
      if (gi == 0 && o.limite != nullptr) limite(ctl::Calculado(g, o.limite, 404, y, 38));
    }
    const Manejador terreno = ManejadoresDe(otros[2].filas[gi].clave).imagen;
    ctl::Etiqueta(g, "Profundidad............  m", 8, 207, 150);
    TEdit* prof = ctl::Numero(g, gr.profundidad, 160, 204, 46);
    prof->SetText("1");
    prof->OnEnter = Metodo(this, &TDefEdificio::UMURO1Exit);
    prof->OnExit = Metodo(this, &TDefEdificio::UMURO1Exit);
    prof->OnClick = Metodo(this, terreno);
    if (gi == 0) ctl::BotonAyuda(g, "BitBtn21", 210, 204)->OnClick = Metodo(this, &TDefEdificio::BitBtn21Click);
    TRadioGroup* nivel = ctl::NivelEstanquidad(g, gr.nivel, 8, 232, 400, 64);
    nivel->OnClick = Metodo(this, gi == 0 ? &TDefEdificio::RGLNAMuroClick : &TDefEdificio::RGLNAMuro2Click);
    ctl::BotonAyuda(g, gi == 0 ? "BitBtn28" : "BitBtn41", 414, 236)->OnClick =
        Metodo(this, &TDefEdificio::BitBtn28Click);
    ctl::Etiqueta(g, "Umax local no hab.", 8, 307, 120);
    limite(ctl::Calculado(g, gr.uLocal, 130, 304, 50));
    ctl::Etiqueta(g, "Umax terreno", 200, 307, 90);
    limite(ctl::Calculado(g, gr.uTerreno, 292, 304, 50));
    // The orientation of the unconditioned space's walls: kept, never shown.
    ctl::Etiqueta(g, "Orientación", 360, 307, 60)->Hide();
    TComboBox* ori = ctl::Lista(g, gr.orientacion, {}, 360, 304, 80);
    ori->Items->Assign(std::vector<std::string>(muros::kOrientacionesOtroLocal.begin(),
                                                muros::kOrientacionesOtroLocal.end()));
    basicas::MostrarComo(ori, basicas::ListaMostrada::Instalacion);
    ori->Hide();
    ori->OnChange = Metodo(this, &TDefEdificio::CBMurosOtrosTipoChange);
    ori->OnClick = Metodo(this, ManejadoresDe(otros[1].filas[gi].clave).imagen);
    if (gi == 0) {
      RGLNAMuro = nivel;
      CBOriMuroL_N = ori;
    } else {
      RGLNAMuro2 = nivel;
      CBOriMuroL_N2 = ori;
    }
  }
  // No item chosen until the first fill.
  {
    editor::Relleno relleno(principal_);
    RGLNAMuro->SetItemIndex(0);
    RGLNAMuro2->SetItemIndex(0);
  }

  // Limit help, the element picture, the build-up and the default U values.
  ctl::GrupoValoresMaximos(*this, p, "GBValoresMaximosMuros",
                           {"BitBtn15", "BitBtn45", "BitBtn50", "BitBtn55", "BitBtn57", "BitBtn49"}, 916, 50);
  ImageMuro = ctl::Imagen(p, "ImageMuro", 916, 128, 314, 190);
  ImageBaseDatosMuros = ctl::Imagen(p, "ImageBaseDatosMuros", 916, 326, 314, 90);
  ImageBaseDatosMuros->Hide();
  DatosMuros = ctl::ListaCapas(p, "DatosMuros", 916, 422, 314, 110);
  PUDefectoMurosExistentes = ctl::Panel(p, "PUDefectoMurosExistentes", 916, 540, 314, 130);
  PUDefectoMurosExistentes->SetBevelOuter(bvLowered);
  ctl::Etiqueta(PUDefectoMurosExistentes, "Valores de U por defecto (edificios existentes)", 8, 6, 298);
  RadioGroup5 = Crear<TRadioGroup>(PUDefectoMurosExistentes, "RadioGroup5", 8, 28, 240, 90);
  RadioGroup5->SetCaption("Tipología");
  RadioGroup5->Items->Assign(std::vector<std::string>{"Muro exterior", "Muro interior", "Muro a terreno"});
  ctl::BotonAyuda(PUDefectoMurosExistentes, "BitBtn25", 256, 32)->OnClick =
      Metodo(this, &TDefEdificio::BitBtn25Click);

  RegistrarPagina(TSMuros, {[this] { MostrarMuros(); }, [this] {
                              GuardarUMuros();
                              GuardarAreasMuros();
                            }});
  TSMuros->OnShow = Metodo(this, &TDefEdificio::TSMurosShow);
}

// ---------------------------------------------------------------------------
// Fill and stores
// ---------------------------------------------------------------------------

void TDefEdificio::MostrarMuros() {
  const Edificio& e = *principal_.Gestor->activo;
  AplicarVista(muros::Rellenar(e, muros::LeerLimites(e)));
}

void TDefEdificio::TSMurosShow(TObject*) {
  MostrarHojaEnvolvente(TSMuros, ImageMuro, ImageBaseDatosMuros, DatosMuros);
}

void TDefEdificio::GuardarUMuros() {
  FormularioEditor f(*this);
  muros::GuardarU(f, *principal_.Gestor->activo);
}

void TDefEdificio::GuardarAreasMuros() {
  FormularioEditor f(*this);
  muros::GuardarAreas(f, *principal_.Gestor->activo);
}

void TDefEdificio::UMURO1Exit(TObject*) { GuardarYRellenar(TSMuros, muros::GuardarU); }

void TDefEdificio::AMURON1Exit(TObject*) { GuardarYRellenar(TSMuros, muros::GuardarAreas); }

void TDefEdificio::CBMuroExt1Click(TObject* Sender) { AMURON1Exit(Sender); }

void TDefEdificio::CBMurosTipoChange(TObject*) {
  if (!PuedeGuardar(TSMuros)) return;
  muros::CambiarTipos(*principal_.Gestor->activo, CBMurosTipo->ItemIndex(), CBColorMuro->ItemIndex());
  RellenarPagina(TSMuros);
}

void TDefEdificio::CBMurosOtrosTipoChange(TObject*) {
  if (!PuedeGuardar(TSMuros)) return;
  muros::CambiarOtros(*principal_.Gestor->activo, CBMurosOtrosTipo->ItemIndex(), CBOriMuroL_N->ItemIndex(),
                      CBOriMuroL_N2->ItemIndex());
  RellenarPagina(TSMuros);
}

void TDefEdificio::RGLNAMuroClick(TObject*) {
  if (!PuedeGuardar(TSMuros)) return;
  muros::CambiarNivel(*principal_.Gestor->activo, 0, RGLNAMuro->ItemIndex());
}

void TDefEdificio::RGLNAMuro2Click(TObject*) {
  if (!PuedeGuardar(TSMuros)) return;
  muros::CambiarNivel(*principal_.Gestor->activo, 1, RGLNAMuro2->ItemIndex());
}

void TDefEdificio::MostrarImagenMuro(const std::string& clave) {
  CargarImagenElemento(ImageMuro, editor::PaginaEnvolvente::Muros, clave);
}

// ---------------------------------------------------------------------------
// Construction buttons and element pictures
// ---------------------------------------------------------------------------

void TDefEdificio::SBMuroExt1Click(TObject*) { BotonComposicion(TSMuros, "MuroExt1"); }
void TDefEdificio::SBMuroExt2Click(TObject*) { BotonComposicion(TSMuros, "MuroExt2"); }
void TDefEdificio::SBMuroExt3Click(TObject*) { BotonComposicion(TSMuros, "MuroExt3"); }
void TDefEdificio::SBMuroExt4Click(TObject*) { BotonComposicion(TSMuros, "MuroExt4"); }
void TDefEdificio::SBMuroExt5Click(TObject*) { BotonComposicion(TSMuros, "MuroExt5"); }
void TDefEdificio::SBMuroLN1Click(TObject*) { BotonComposicion(TSMuros, "MuroOtro3"); }
void TDefEdificio::SBMuroNE1Click(TObject*) { BotonComposicion(TSMuros, "MuroExt6"); }
void TDefEdificio::SBMuroTerr1Click(TObject*) { BotonComposicion(TSMuros, "MuroTerr1"); }
void TDefEdificio::SBMuroMedianera1Click(TObject*) { BotonComposicion(TSMuros, "MuroOtro1"); }
void TDefEdificio::SBMuroPart1Click(TObject*) { BotonComposicion(TSMuros, "MuroOtro2"); }
void TDefEdificio::SBMuroPartD1Click(TObject*) { BotonComposicion(TSMuros, "MuroOtro8"); }
void TDefEdificio::SBMuroLN2Click(TObject*) { BotonComposicion(TSMuros, "MuroOtro7"); }
void TDefEdificio::SBMuroNE2Click(TObject*) { BotonComposicion(TSMuros, "MuroExt7"); }
void TDefEdificio::SBMuroTerr2Click(TObject*) { BotonComposicion(TSMuros, "MuroTerr2"); }
void TDefEdificio::SBMuroMedianera2Click(TObject*) { BotonComposicion(TSMuros, "MuroOtro5"); }
void TDefEdificio::SBMuroPart2Click(TObject*) { BotonComposicion(TSMuros, "MuroOtro6"); }
void TDefEdificio::SBMuroPartD2Click(TObject*) { BotonComposicion(TSMuros, "MuroOtro9"); }

#define PV_CLIC_MURO(manejador, clave) \
  void TDefEdificio::manejador(TObject*) { \
    ClicElemento(TSMuros, [this] { MostrarImagenMuro(editor::ImagenDeFila(muros::Filas(), clave)); }, clave); \
  }
PV_CLIC_MURO(UMURO1Click, "MuroExt1")
PV_CLIC_MURO(UMURO2Click, "MuroExt2")
PV_CLIC_MURO(UMURO3Click, "MuroExt3")
PV_CLIC_MURO(UMURO4Click, "MuroExt4")
PV_CLIC_MURO(UMURO5Click, "MuroExt5")
PV_CLIC_MURO(UMUROOL1Click, "MuroOtro3")
PV_CLIC_MURO(UMUROOL3Click, "MuroExt6")
PV_CLIC_MURO(UMUROTE1Click, "MuroTerr1")
PV_CLIC_MURO(UMUROADIClick, "MuroOtro1")
PV_CLIC_MURO(UMUROPIClick, "MuroOtro2")
PV_CLIC_MURO(UMUROPIDClick, "MuroOtro8")
PV_CLIC_MURO(UMUROOL12Click, "MuroOtro7")
PV_CLIC_MURO(UMUROOL32Click, "MuroExt7")
PV_CLIC_MURO(UMUROTE12Click, "MuroTerr2")
PV_CLIC_MURO(UMUROADI2Click, "MuroOtro5")
PV_CLIC_MURO(UMUROPI2Click, "MuroOtro6")
PV_CLIC_MURO(UMUROPID2Click, "MuroOtro9")
#undef PV_CLIC_MURO
