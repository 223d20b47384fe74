#include "tools/package/form1.h"

#include <system_error>

#include "platform/rtl/rutas.h"

namespace fs = std::filesystem;

namespace ozuk {

namespace {

// A speed button with its picture and its hint shown.
ui::TSpeedButton* Boton(ui::TForm* f, const char* nombre, int left, int top, int width, int height,
                        const fs::path& dibujo, const char* pista) {
  auto* b = ui::Crear<ui::TSpeedButton>(f, nombre, left, top, width, height);
  b->Glyph->LoadFromFile(dibujo);
  b->SetHint(pista);
  b->SetShowHint(true);
  return b;
}

}  // namespace

TForm1::TForm1() : TForm("Form1") {
  SetCaption("Complemento oZUK de Vorda6.2");
  SetBounds(192, 117, 729, 540);
  SetColor(ui::clBtnFace);
  Font->SetName("MS Sans Serif");
  Font->SetHeight(11);

  const fs::path bmp = ProgramFolder() / "bmp" / "oZUK";
  Image1 = ui::Crear<ui::TImage>(this, "Image1", 168, 8, 313, 97);
  Image1->Picture->LoadFromFile(bmp / "banner.bmp");

  SB_Escribe_oZUK = Boton(this, "SB_Escribe_oZUK", 8, 134, 129, 115, bmp / "exportar.bmp", "Exportar a paquete .oZUK");
  SB_Escribe_oZUK->OnClick = ui::Metodo(this, &TForm1::SB_Escribe_oZUKClick);

  Label1 = ui::Crear<ui::TLabel>(this, "Label1", 144, 176, 554, 20);
  // The window system's font is wider than the one the window was drawn
  // for: the text wraps inside the label's width instead of being cut.
  Label1->SetWordWrap(true);
  Label1->SetCaption("Seleccione un archivo _certi.xml de Vorda v6.2 para convertir en  formato oZUK");
  Label1->Font->SetHeight(16);

  SBAbrir = Boton(this, "SBAbrir", 9, 270, 128, 115, bmp / "importar.bmp", "Abrir proyecto XML");
  SBAbrir->OnClick = ui::Metodo(this, &TForm1::SBAbrirClick);

  Label2 = ui::Crear<ui::TLabel>(this, "Label2", 144, 304, 402, 20);
  Label2->SetWordWrap(true);
  Label2->SetCaption("Seleccione un archivo oZUK para convertirlo a Vorda v6.2");
  Label2->Font->SetHeight(16);

  OpenDialog1 = new ui::TOpenDialog(this, "OpenDialog1");
  DoCreate();
}

TForm1::~TForm1() { DoDestroy(); }

fs::path TForm1::ProgramFolder() const { return rtl::CarpetaPrograma(); }

bool TForm1::Elegir(const char* filtro, std::string& fichero) {
  OpenDialog1->SetInitialDir((ProgramFolder() / "proyectos").string());
  OpenDialog1->SetFilter(filtro);
  if (!OpenDialog1->Execute()) return false;
  fichero = OpenDialog1->FileName();
  return true;
}

void TForm1::Informar(const Resultado& r, const std::string& exito) {
  if (!r.consola.empty()) {
    TFormSalida salida(r.consola);
    salida.ShowModal();
  }
  if (r.correcto) {
    ui::ShowMessage(exito + r.salida);
  } else {
    std::string t = "No se ha encontrado el archivo:\n" + r.salida;
    if (!r.error.empty()) t += "\n\n" + r.error;
    ui::Application()->MessageBox(t, kAviso, rtl::Botones::Ok, rtl::Icono::Error);
  }
}

void TForm1::SB_Escribe_oZUKClick(ui::TObject*) {
  std::string certificado;
  if (!Elegir("Archivos _certi.xml (*.xml)|*.xml", certificado)) return;
  if (!EsCertificado(certificado)) {
    ui::Application()->MessageBox("Se requiere un archivo terminado en _certi.xml para poder convertirlo.", kAviso);
    return;
  }
  ui::ShowMessage("Se va a escribir en formato .oZUK el archivo:\n" + certificado);
  std::error_code ec;
  if (!fs::exists(certificado, ec)) {
    ui::ShowMessage("El archivo de entrada no existe: " + certificado);
    return;
  }
  Informar(Exportar(ProgramFolder(), certificado), "Se ha generado el archivo:\n");
}

void TForm1::SBAbrirClick(ui::TObject*) {
  std::string paquete;
  if (!Elegir("Archivos oZUK (*.oZUK)|*.oZUK", paquete)) return;
  if (!EsPaquete(paquete)) {
    ui::Application()->MessageBox("Se requiere un archivo de extensión .oZUK", kAviso);
    return;
  }
  std::error_code ec;
  if (!fs::exists(paquete, ec)) {
    ui::ShowMessage("El archivo de entrada no existe: " + paquete);
    return;
  }
  Informar(Importar(ProgramFolder(), paquete), "Se ha escrito el archivo para Vorda:\n");
}

TFormSalida::TFormSalida(const std::string& texto) : TForm("FormSalida") {
  SetCaption("Salida de los programas");
  SetBounds(220, 160, 640, 400);
  MemoSalida = ui::Crear<ui::TMemo>(this, "MemoSalida", 8, 8, 616, 320);
  MemoSalida->SetReadOnly(true);
  MemoSalida->SetWordWrap(false);
  MemoSalida->SetScrollBars(ui::ssBoth);
  MemoSalida->Font->SetName("Monospace");
  MemoSalida->SetText(texto);
  BAceptar = ui::Crear<ui::TButton>(this, "BAceptar", 272, 338, 96, 28);
  BAceptar->SetCaption("Aceptar");
  BAceptar->SetModalResult(ui::mrOk);
  BAceptar->SetDefault(true);
  DoCreate();
}

}  // namespace ozuk
