#include "app/reports/uimpresor.h"

#include <string_view>

#include "app/engine/resultados/resultados_estudio.h"
#include "app/ui/main/form1.h"
#include "platform/os/procesos.h"
#include "platform/rtl/host_reenvio.h"
#include "platform/rtl/rutas.h"

using namespace ui;

TImpresor* Impresor = nullptr;

namespace {

TLabel* Etiqueta(TWinControl* padre, const char* nombre, int x, int y, int w, const std::string& texto,
                 bool visible = true) {
  auto* l = Crear<TLabel>(padre, nombre, x, y, w, 17);
  l->SetAutoSize(false);
  l->SetWordWrap(true);
  l->SetCaption(texto);
  l->SetVisible(visible);
  return l;
}

// A grey panel that works as a button.
TPanel* BotonPanel(TWinControl* padre, const char* nombre, int x, int y, bool visible = true) {
  auto* p = Crear<TPanel>(padre, nombre, x, y, 120, 32);
  p->SetCaption("Imprimir");
  p->SetColor(clBtnFace);
  p->Font->SetStyle({fsBold});
  p->SetVisible(visible);
  return p;
}

TPanel* PanelBlanco(TWinControl* padre, const char* nombre, int x, int y, int w, int h) {
  auto* p = Crear<TPanel>(padre, nombre, x, y, w, h);
  p->SetColor(clWhite);
  return p;
}

// Where the program and the PDF converter are on this machine.
std::string TextoCarpetasImpresion() {
  const std::filesystem::path conversor = os::BuscarPrograma("wkhtmltopdf");
  std::string t = "Carpeta del programa: " + rtl::CarpetaPrograma().string();
  const std::filesystem::path datos = rtl::RaizDatos();
  if (datos != rtl::CarpetaPrograma()) t += "    Carpeta de datos: " + datos.string();
  t += "    wkhtmltopdf: " + (conversor.empty() ? std::string("no está instalado (sudo apt install wkhtmltopdf)")
                                                 : conversor.string());
  return t;
}

TImage* Icono(TWinControl* padre, const char* nombre, const char* dibujo) {
  auto* i = Crear<TImage>(padre, nombre, 16, 16, 96, 96);
  i->SetStretch(true);
  i->SetProportional(true);
  i->Picture->LoadFromFile(rtl::RutaLectura(std::string("\\bmp\\") + dibujo));
  return i;
}

// The host while a print runs: everything goes to the program's host; the
// long runs' pauses also let the Cancelar button through, and report the
// click as a cancel.
class HostDeImpresion : public rtl::HostReenvio {
 public:
  HostDeImpresion(rtl::Host& real, const bool& cancelado, TCGauge& barra)
      : rtl::HostReenvio(real), cancelado_(cancelado), barra_(barra) {}
  bool ProcesarEventos() override {
    const bool sigue = Siguiente().ProcesarEventos();
    Application()->ProcessMessages();
    return sigue && !cancelado_;
  }
  // The print's progress on the window's own bar: at its end before any box
  // that says the document is written.
  void Progreso(int porcentaje, std::string_view texto) override {
    barra_.SetProgress(porcentaje);
    Siguiente().Progreso(porcentaje, texto);
  }

 private:
  const bool& cancelado_;
  TCGauge& barra_;
};

constexpr const char* kNotaMejoras = "- Con las medidas de mejoras escogidas (señaladas en la carpeta mejoras) ";
constexpr const char* kNotaSalida =
    "- Salida en pdf con el mismo nombre del proyecto en la carpeta donde tenga almacenado el proyecto";
constexpr const char* kNotaFecha =
    "- El certificado sale con la fecha que se especifica en la pestaña Título. (Si se quiere cambiar modifique "
    "dicha fecha)";

}  // namespace

TImpresor::TImpresor() : TForm("Impresor") {
  Impresor = this;
  SetCaption("Impresor");
  SetBounds(0, 0, 1000, 680);
  Panel1 = PanelBlanco(this, "Panel1", 0, 0, 980, 640);
  Panel1->SetBevelOuter(bvNone);

  CGauge5 = Crear<TCGauge>(Panel1, "CGauge5", 250, 20, 500, 22);
  CGauge5->SetForeColor(clBlue);
  CGauge5->SetMinValue(0);
  CGauge5->SetMaxValue(100);
  CGauge5->Hide();

  // The three content panels lie over each other.
  PHE1 = PanelBlanco(Panel1, "PHE1", 250, 60, 500, 300);
  Image4 = Icono(PHE1, "Image4", "escala.bmp");
  Label2 = Etiqueta(PHE1, "Label2", 130, 30, 300, "CTE-HE");
  Label2->SetHeight(30);
  Label2->Font->SetSize(16);
  Label2->Font->SetStyle({fsBold});
  Label4 = Etiqueta(PHE1, "Label4", 130, 60, 200, "NUEVO", false);
  Label5 = Etiqueta(PHE1, "Label5", 130, 80, 200, "EXISTENTE", false);
  Label19 = Etiqueta(PHE1, "Label19", 20, 140, 460,
                     "- El documento sale con la fecha que se especifica en la pestaña Título. (Si se quiere cambiar "
                     "modifique dicha fecha)");
  Label19->SetHeight(40);
  BBHE1Simpli = BotonPanel(PHE1, "BBHE1Simpli", 190, 240);
  Panel2 = BotonPanel(PHE1, "Panel2", 330, 240, false);

  Pnuevo1 = PanelBlanco(Panel1, "Pnuevo1", 250, 60, 500, 300);
  Image1 = Icono(Pnuevo1, "Image1", "escala.bmp");
  Label6 = Etiqueta(Pnuevo1, "Label6", 130, 30, 360, "Certificado energético edificio nuevo. ");
  Label6->Font->SetSize(12);
  Label6->SetHeight(50);
  Label6->Font->SetStyle({fsBold});
  Label11 = Etiqueta(Pnuevo1, "Label11", 130, 60, 200, "Fase proyecto", false);
  Label8 = Etiqueta(Pnuevo1, "Label8", 130, 80, 200, "Fase edificio terminado", false);
  Label12 = Etiqueta(Pnuevo1, "Label12", 20, 125, 460, kNotaMejoras);
  Label13 = Etiqueta(Pnuevo1, "Label13", 20, 150, 460, kNotaSalida);
  Label13->SetHeight(36);
  Label7 = Etiqueta(Pnuevo1, "Label7", 20, 190, 460, kNotaFecha);
  Label7->SetHeight(36);
  Panel6 = BotonPanel(Pnuevo1, "Panel6", 190, 240);
  Panel7 = BotonPanel(Pnuevo1, "Panel7", 330, 240, false);
  Pnuevo1->Hide();

  PExistente = PanelBlanco(Panel1, "PExistente", 250, 60, 500, 300);
  Image5 = Icono(PExistente, "Image5", "escala.bmp");
  Label3 = Etiqueta(PExistente, "Label3", 130, 30, 360, "Certificado energético edificio existente ");
  Label3->Font->SetSize(12);
  Label3->SetHeight(50);
  Label3->Font->SetStyle({fsBold});
  Label9 = Etiqueta(PExistente, "Label9", 20, 125, 460, kNotaMejoras);
  Label10 = Etiqueta(PExistente, "Label10", 20, 150, 460, kNotaSalida);
  Label10->SetHeight(36);
  Label1 = Etiqueta(PExistente, "Label1", 20, 190, 460, kNotaFecha);
  Label1->SetHeight(36);
  BB_Imprimir = BotonPanel(PExistente, "BB_Imprimir", 190, 240);
  PExistente->Hide();

  LabelEstado = Etiqueta(Panel1, "LabelEstado", 250, 370, 500, "");
  LabelEstado->SetHeight(40);
  LabelEstado->Font->SetColor(clRed);

  BitBtn1 = Crear<TBitBtn>(Panel1, "BitBtn1", 450, 420, 100, 30);
  BitBtn1->SetCaption("Salir");
  BCancelar = Crear<TButton>(Panel1, "BCancelar", 760, 20, 100, 24);
  BCancelar->SetCaption("Cancelar");
  BCancelar->Hide();

  Label15 = Etiqueta(Panel1, "Label15", 40, 470, 900, "Si usted no puede imprimir el informe es posible que:");
  Label15->Font->SetStyle({fsBold});
  Label16 = Etiqueta(Panel1, "Label16", 40, 494, 900,
                     "- en el nombre del fichero con el que está guardando su archivo tiene algún carácter extraño "
                     "como pueden ser los acentos o la letra ñ");
  Label18 = Etiqueta(Panel1, "Label18", 40, 518, 900,
                     "- esté trabajando con ficheros de anteriores versiones (*.txt) debe guardarlo como fichero "
                     "(*.xml) y volver a imprimir");
  Label14 = Etiqueta(Panel1, "Label14", 40, 542, 900,
                     "- si no se crea el fichero pdf: compruebe que está instalado el programa wkhtmltopdf (paquete "
                     "de Debian «wkhtmltopdf») y que tiene permiso de escritura en la carpeta donde guarda el "
                     "proyecto y en la carpeta de datos del programa");
  Label17 = Etiqueta(Panel1, "Label17", 40, 580, 900, TextoCarpetasImpresion());
  for (TLabel* l : {Label14, Label17}) l->SetHeight(36);

  BitBtn1->OnClick = Metodo(this, &TImpresor::BitBtn1Click);
  BB_Imprimir->OnClick = Metodo(this, &TImpresor::BB_ImprimirClick);
  Panel6->OnClick = Metodo(this, &TImpresor::Panel6Click);
  Panel7->OnClick = Metodo(this, &TImpresor::Panel7Click);
  BBHE1Simpli->OnClick = Metodo(this, &TImpresor::BBHE1SimpliClick);
  Panel2->OnClick = Metodo(this, &TImpresor::Panel2Click);
  BCancelar->OnClick = Metodo(this, &TImpresor::BCancelarClick);
  ProgresoEstudio = [this](const EstudioMejoras::Progreso& p) {
    CGauge5->SetProgress(EstudioMejoras::Porcentaje(p));
    SetCaption("Estudio de mejoras. " + EstudioMejoras::TextoTiempoRestante(static_cast<float>(p.segundosPorCaso),
                                                                           static_cast<float>(p.quedan)));
  };
  OnResize = Metodo(this, &TImpresor::FormResize);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnCreate = Metodo(this, &TImpresor::FormCreate);
  DoCreate();
}

TImpresor::~TImpresor() {
  DoDestroy();
  if (Impresor == this) Impresor = nullptr;
}

void TImpresor::FormCreate(TObject*) {
  SetWindowState(TWindowState::wsMaximized);
  FormResize(this);
  std::string pagina, modo;
  if (auto* principal = dynamic_cast<TForm1*>(Form1)) pagina = principal->PaginaSiguiente;
  if (Form1 != nullptr && Form1->Gestor && Form1->Gestor->activo != nullptr)
    modo = Form1->Gestor->activo->GetDatosGenerales().ModoTrabajo;
  Pnuevo1->Hide();
  PExistente->Hide();
  PHE1->Hide();
  switch (ElegirPanelImpresion(pagina, modo)) {
    case PanelImpresion::InformeHE: PHE1->Show(); break;
    case PanelImpresion::CertificadoNuevo: Pnuevo1->Show(); break;
    case PanelImpresion::CertificadoExistente: PExistente->Show(); break;
    case PanelImpresion::Ninguno: break;
  }
}

void TImpresor::FormResize(TObject*) {
  // The panel fills the client area.
  Panel1->SetWidth(Width());
  Panel1->SetHeight(Height());
}

void TImpresor::FormClose(TObject*, TCloseAction&) { SetModalResult(mrCancel); }

void TImpresor::BitBtn1Click(TObject*) { Close(); }

void TImpresor::BB_ImprimirClick(TObject*) { Imprimir(false, "EXISTENTES"); }
void TImpresor::Panel6Click(TObject*) { Imprimir(false, "NUEVOS. PROYECTO"); }
void TImpresor::Panel7Click(TObject*) { Imprimir(false, "NUEVOS. TERMINADO"); }
void TImpresor::BBHE1SimpliClick(TObject*) { Imprimir(true, "NUEVO"); }
void TImpresor::Panel2Click(TObject*) { Imprimir(true, "EXISTENTE"); }

void TImpresor::BCancelarClick(TObject*) { cancelado_ = true; }

void TImpresor::Imprimir(bool informeHE, const std::string& tipo) {
  CGauge5->Show();
  CGauge5->SetProgress(100 / 16);
  LabelEstado->SetCaption("");
  // Only Cancelar answers while the print runs.
  std::vector<TControl*> botones = {BitBtn1, BB_Imprimir, Panel6, Panel7, BBHE1Simpli, Panel2};
  for (TControl* b : botones) b->SetEnabled(false);
  cancelado_ = false;
  BCancelar->Show();
  ResultadoImpresion r;
  {
    HostDeImpresion host(rtl::host(), cancelado_, *CGauge5);
    rtl::HostActual actual(host);
    r = informeHE ? ImprimirVerificacionHE(tipo) : ImprimirCertificado(tipo);
  }
  BCancelar->Hide();
  for (TControl* b : botones) b->SetEnabled(true);
  if (r.escrito) {
    CGauge5->SetProgress(CGauge5->MaxValue());
    SetCaption("Documento escrito");
    return;
  }
  CGauge5->SetProgress(CGauge5->MinValue());
  CGauge5->Hide();
  SetCaption("Impresor");
  if (!r.cancelado) LabelEstado->SetCaption("No se ha escrito el documento. " + r.motivo);
}

void RegistrarImpresor() {
  PasosProyecto pasos = InstalarPasosProyecto({});
  pasos.Imprimir = [](TForm1&) {
    TImpresor impresor;
    impresor.ShowModal();
  };
  InstalarPasosProyecto(std::move(pasos));
}
