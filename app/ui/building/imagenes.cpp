// The sub-page "Imagenes": the plan and the photo of the project, kept by
// the main window as picture texts (a JPEG as a base64 data URL in CDATA),
// and their JPEG copies for the reports. Pictures are descriptive data: no
// building's results change with them.

#include <QBuffer>
#include <QImageReader>

#include "app/project/imagenes.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/rutas.h"

using namespace ui;
using editor::TipoImagen;

namespace {

// Decodes JPEG or PNG bytes, refusing pictures larger than the reader takes.
bool Decodificar(const std::string& bytes, QImage& imagen) {
  if (!editor::EsJPEG(bytes) && !editor::EsPNG(bytes)) return false;
  QByteArray datos = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&datos);
  buffer.open(QIODevice::ReadOnly);
  QImageReader lector(&buffer);
  const QSize tamano = lector.size();
  if (tamano.width() <= 0 || tamano.height() <= 0 ||
      static_cast<std::int64_t>(tamano.width()) * tamano.height() > kMaxPixelesImagen)
    return false;
  return lector.read(&imagen) && !imagen.isNull();
}

// The picture as the main window keeps it besides its text: a 24-bit BMP file.
std::vector<unsigned char> PixelesBMP(const QImage& imagen) {
  const QImage rgb = imagen.convertToFormat(QImage::Format_RGB888);
  std::vector<unsigned char> filas;
  filas.reserve(static_cast<std::size_t>(rgb.width()) * 3 * static_cast<std::size_t>(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* p = rgb.constScanLine(y);
    filas.insert(filas.end(), p, p + static_cast<std::size_t>(rgb.width()) * 3);
  }
  std::vector<unsigned char> bmp;
  EscribirBMP(bmp, filas.data(), rgb.width(), rgb.height());
  return bmp;
}

}  // namespace

std::string& TDefEdificio::TextoImagen(TipoImagen tipo) const {
  return tipo == TipoImagen::Plano ? principal_.Plano : principal_.Imagen;
}

TImage* TDefEdificio::ControlImagen(TipoImagen tipo) const {
  return tipo == TipoImagen::Plano ? ImagePlano : ImageEdificio;
}

void TDefEdificio::MostrarBotonesImagenes() {
  Button1->SetVisible(!principal_.Plano.empty());
  B_PLANO->SetVisible(principal_.Plano.empty());
  Button2->SetVisible(!principal_.Imagen.empty());
  B_EDIFICIO->SetVisible(principal_.Imagen.empty());
}

void TDefEdificio::TabSheet2Show(TObject*) {
  for (const char* tipo : {"Plano", "Edificio"})
    if (!TextoImagen(editor::TipoImagenDe(tipo)).empty()) MostrarImagenJPEG(tipo);
  MostrarBotonesImagenes();
}

void TDefEdificio::B_PLANOClick(TObject*) { CambiarImagen("Plano"); }
void TDefEdificio::B_EDIFICIOClick(TObject*) { CambiarImagen("Edificio"); }
void TDefEdificio::Button1Click(TObject*) { QuitarImagen(TipoImagen::Plano); }
void TDefEdificio::Button2Click(TObject*) { QuitarImagen(TipoImagen::Edificio); }

void TDefEdificio::CambiarImagen(const std::string& tipo) {
  if (ElegirImagenJPEG(tipo)) MostrarImagenJPEG(tipo);
  RellenarPagina(TabSheet1);
  MostrarBotonesImagenes();
}

void TDefEdificio::QuitarImagen(TipoImagen tipo) {
  ControlImagen(tipo)->Picture->Clear();
  TextoImagen(tipo).clear();
  (tipo == TipoImagen::Plano ? principal_.PlanoPixeles : principal_.ImagenPixeles).clear();
  RellenarPagina(TabSheet1);
  MostrarBotonesImagenes();
}

bool TDefEdificio::ElegirImagenJPEG(const std::string& tipo) {
  const TipoImagen t = editor::TipoImagenDe(tipo);
  OpenDialog1->SetFilter("JPEG files (*.jpg;*.jpeg)|*.jpg;*.jpeg");
  if (!OpenDialog1->Execute()) return false;
  const auto bytes = rtl::LeerFichero(OpenDialog1->FileName());
  if (!bytes) {
    rtl::host().ShowMessage("No se pudo abrir el archivo");
    return false;
  }
  QImage imagen;
  if (!editor::EsJPEG(*bytes) || !Decodificar(*bytes, imagen)) {
    rtl::host().ShowMessage("El archivo elegido no es una imagen JPEG válida");
    return false;
  }
  TextoImagen(t) = editor::TextoImagenJPEG(*bytes);
  (t == TipoImagen::Plano ? principal_.PlanoPixeles : principal_.ImagenPixeles) = PixelesBMP(imagen);
  return true;
}

void TDefEdificio::MostrarImagenJPEG(const std::string& tipo) {
  const TipoImagen t = editor::TipoImagenDe(tipo);
  TImage* control = ControlImagen(t);
  const auto bytes = editor::BytesDeTextoImagen(TextoImagen(t));
  if (!bytes) {
    rtl::host().ShowMessage("No se encontró CDATA en el texto.");
    return;
  }
  QImage imagen;
  if (!Decodificar(*bytes, imagen)) {
    control->Picture->Clear();
    return;
  }
  control->Picture->SetImagen(imagen);
  // The reports read a JPEG: the bytes as stored, a PNG encoded again.
  const std::string jpeg = editor::EsJPEG(*bytes) ? *bytes : control->Picture->ABytes("jpg");
  std::string error;
  if (!rtl::EscribirFicheroSeguro(rtl::RutaEscritura(editor::FicheroImagenInformes(t)), jpeg, &error)) {
    control->Picture->Clear();
    rtl::host().Mensaje("No se pudo guardar la imagen para los informes (la imagen del proyecto se conserva). " +
                            error,
                        "AVISO", rtl::Botones::Ok);
  }
}
