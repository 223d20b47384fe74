// The help panel of the building editor: page help, field help pictures,
// field notes, the remote-obstacle procedures and the thermal-bridge guide.
// The panel shows either a picture or a text; the pages bind their help
// buttons to the handlers below.

#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"

using namespace ui;
using editor::ClaseElemento;

void TDefEdificio::AyudaImagen(const std::string& relativa) {
  ImageUFSMax->Show();
  Memo1->Hide();
  if (!relativa.empty()) {
    if (ImageUFSMax->Picture->LoadFromFile(RutaPrograma(relativa))) {
      LAvisoAyuda->Hide();
    } else {
      // A missing picture leaves the area empty and says so in one line.
      ImageUFSMax->Picture->Clear();
      const auto barra = relativa.find_last_of('\\');
      LAvisoAyuda->SetCaption("No se encuentra la imagen de ayuda \"" +
                              relativa.substr(barra == std::string::npos ? 0 : barra + 1) + "\".");
      LAvisoAyuda->Show();
      LAvisoAyuda->BringToFront();
    }
  }
  PanelUFSMax->Show();
  PanelUFSMax->BringToFront();
}

void TDefEdificio::AyudaTexto(const std::vector<std::string>& lineas) {
  ImageUFSMax->Hide();
  LAvisoAyuda->Hide();
  Memo1->Show();
  Memo1->Clear();
  Memo1->Lines->Assign(lineas);
  PanelUFSMax->Show();
  PanelUFSMax->BringToFront();
}

void TDefEdificio::SBAcercaClick(TObject*) {
  using editor::PaginaAyuda;
  PaginaAyuda pagina = PaginaAyuda::Global;
  if (PageControl1->ActivePage() != TSGlobales) {
    const TTabSheet* h = PageControl4->ActivePage();
    pagina = h == TSLocalidad ? PaginaAyuda::Entorno
             : h == TSHuecos  ? PaginaAyuda::Huecos
             : h == TSMuros   ? PaginaAyuda::Muros
             : h == TSCubiertas ? PaginaAyuda::Cubiertas
             : h == TSSuelos    ? PaginaAyuda::Suelos
                                : PaginaAyuda::PuentesTermicos;
  }
  AyudaTexto(editor::LineasAyudaPagina(pagina));
}

void TDefEdificio::BBZonaClimaticaClick(TObject*) {
  PanelUFSMax->Hide();
  PanelOcultado();
}

// ---------------------------------------------------------------------------
// Help pictures
// ---------------------------------------------------------------------------

void TDefEdificio::MostrarAyuda(const std::string& clave) {
  GuardarPaginasEdificio();
  AyudaImagen(editor::ImagenDeClaveAyuda(clave));
}

void TDefEdificio::MostrarAyudaValoresU(int ano) { AyudaImagen(editor::ImagenValoresU(ano)); }
void TDefEdificio::MostrarAyudaKqlim() { AyudaImagen(editor::kImagenKqlim); }
void TDefEdificio::MostrarAyudaUAconsejado() { AyudaImagen(editor::kImagenUAconsejado); }

namespace {
int ItemDe(const TRadioGroup* grupo) { return grupo == nullptr ? -1 : grupo->ItemIndex(); }
}  // namespace

void TDefEdificio::BitBtn25Click(TObject*) {
  AyudaImagen(editor::ImagenDeClase(ClaseElemento::Muro, ItemDe(RadioGroup5)));
}
void TDefEdificio::BitBtn26Click(TObject*) {
  AyudaImagen(editor::ImagenDeClase(ClaseElemento::Cubierta, ItemDe(RadioGroup3)));
}
void TDefEdificio::BitBtn30Click(TObject*) {
  AyudaImagen(editor::ImagenDeClase(ClaseElemento::Suelo, ItemDe(RadioGroup6)));
}
void TDefEdificio::BitBtn20Click(TObject*) { AyudaImagen(editor::kImagenJuntaMarco); }

void TDefEdificio::BitBtn60Click(TObject*) { MostrarAyuda("Renovaciones"); }
void TDefEdificio::BitBtn10Click(TObject*) { MostrarAyuda("Muro Area variable"); }
void TDefEdificio::BitBtn21Click(TObject*) { MostrarAyuda("Profundidad muro"); }
void TDefEdificio::BitBtn28Click(TObject*) { MostrarAyuda("Nivel estanqueidad"); }
void TDefEdificio::BitBtn23Click(TObject*) { MostrarAyuda("Cubierta Hz"); }
void TDefEdificio::BitBtn22Click(TObject*) { MostrarAyuda("Techo ventilado"); }
void TDefEdificio::BitBtn58Click(TObject*) { MostrarAyuda("CubiertaIncli"); }
void TDefEdificio::BitBtn19Click(TObject*) { MostrarAyuda("Profundidad suelo"); }
void TDefEdificio::BitBtn27Click(TObject*) { MostrarAyuda("Suelo no acondicionado"); }
void TDefEdificio::BitBtn18Click(TObject*) { MostrarAyuda("Suelo al exterior"); }
void TDefEdificio::BitBtn40Click(TObject*) { MostrarAyuda("Vacio sanitario"); }
void TDefEdificio::BitBtn49Click(TObject*) { MostrarAyuda("Tipologias"); }
void TDefEdificio::BitBtn24Click(TObject*) { MostrarAyuda("Factor Solar 1"); }
void TDefEdificio::BitBtn29Click(TObject*) { MostrarAyuda("Factor Solar 2"); }
void TDefEdificio::BitBtn2Click(TObject*) { MostrarAyuda("Toldos"); }
void TDefEdificio::BitBtn38Click(TObject*) { MostrarAyuda("Persianas"); }
void TDefEdificio::BitBtn4Click(TObject*) { MostrarAyuda("ConceptoGrupo"); }
void TDefEdificio::BitBtn15Click(TObject*) { MostrarAyudaValoresU(2019); }
void TDefEdificio::BitBtn14Click(TObject*) { MostrarAyudaValoresU(2019); }
void TDefEdificio::BitBtn50Click(TObject*) { MostrarAyudaValoresU(2013); }
void TDefEdificio::BitBtn51Click(TObject*) { MostrarAyudaValoresU(2000); }
void TDefEdificio::BitBtn57Click(TObject*) { MostrarAyudaValoresU(1979); }
void TDefEdificio::BitBtn45Click(TObject*) { MostrarAyudaUAconsejado(); }
void TDefEdificio::BitBtn44Click(TObject*) { MostrarAyudaKqlim(); }

// ---------------------------------------------------------------------------
// Notes, procedures and the thermal-bridge guide
// ---------------------------------------------------------------------------

void TDefEdificio::MostrarNota(const char* boton) {
  if (const editor::NotaAyuda* n = editor::NotaDeBoton(boton))
    rtl::host().Mensaje(n->texto, n->titulo, rtl::Botones::Ok);
}

void TDefEdificio::BitBtn5Click(TObject*) { MostrarNota("BitBtn5"); }
void TDefEdificio::BitBtn48Click(TObject*) { MostrarNota("BitBtn48"); }
void TDefEdificio::BitBtn59Click(TObject*) { MostrarNota("BitBtn59"); }
void TDefEdificio::BitBtn1Click(TObject*) { MostrarNota("BitBtn1"); }
void TDefEdificio::BitBtn67Click(TObject*) { MostrarNota("BitBtn67"); }
void TDefEdificio::BitBtn7Click(TObject*) { MostrarNota("BitBtn7"); }
void TDefEdificio::BitBtn8Click(TObject*) { MostrarNota("BitBtn8"); }
void TDefEdificio::BitBtn16Click(TObject*) { MostrarNota("BitBtn16"); }
void TDefEdificio::BitBtn17Click(TObject*) { MostrarNota("BitBtn17"); }
void TDefEdificio::BitBtn6Click(TObject*) { MostrarNota("BitBtn6"); }
void TDefEdificio::BitBtn35Click(TObject*) { MostrarNota("BitBtn35"); }
void TDefEdificio::BitBtn68Click(TObject*) { MostrarNota("BitBtn68"); }

void TDefEdificio::BitBtn34Click(TObject*) {
  rtl::host().Mensaje(editor::ProcedimientoObstaculos(false), editor::kTituloProcedimiento, rtl::Botones::Ok);
}

void TDefEdificio::BitBtn33Click(TObject*) {
  rtl::host().Mensaje(editor::ProcedimientoObstaculos(true), editor::kTituloProcedimiento, rtl::Botones::Ok);
}

void TDefEdificio::BitBtn36Click(TObject*) { AyudaTexto(editor::LineasGuiaPuentes()); }
