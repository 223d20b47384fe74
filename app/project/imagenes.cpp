#include "app/project/imagenes.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "app/project/abrir.h"
#include "app/project/error_lectura.h"
#include "common/xml/base64.h"
#include "platform/rtl/host.h"

namespace {

bool EsPNG(std::string_view b) {
  static const unsigned char kFirma[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return b.size() >= 8 && std::memcmp(b.data(), kFirma, 8) == 0;
}

bool EsJPEG(std::string_view b) {
  return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
         static_cast<unsigned char>(b[2]) == 0xFF;
}

bool TamanoAdmisible(std::int64_t ancho, std::int64_t alto) {
  return ancho > 0 && alto > 0 && ancho <= 65535 && alto <= 65535 && ancho * alto <= kMaxPixelesImagen;
}

std::string DecodificarPNG(std::string_view bytes, ImagenRGB& imagen) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
    return std::string("imagen PNG no válida (") + png.message + ")";
  if (!TamanoAdmisible(png.width, png.height)) {
    png_image_free(&png);
    return "imagen PNG de tamaño no admitido";
  }
  png.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> pixeles(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixeles.data(), 0, nullptr)) {
    std::string motivo = std::string("imagen PNG dañada (") + png.message + ")";
    png_image_free(&png);
    return motivo;
  }
  imagen.ancho = static_cast<int>(png.width);
  imagen.alto = static_cast<int>(png.height);
  imagen.pixeles = std::move(pixeles);
  return {};
}

struct ErrorJPEG {
  jpeg_error_mgr mgr;
  std::jmp_buf salto;
  char mensaje[JMSG_LENGTH_MAX];
};

void SalirJPEG(j_common_ptr c) {
  auto* e = reinterpret_cast<ErrorJPEG*>(c->err);
  (*c->err->format_message)(c, e->mensaje);
  std::longjmp(e->salto, 1);
}

// The library's warnings all say the data are corrupt (data that end early,
// bad markers, bogus Huffman codes...), after which it goes on painting grey:
// a damaged picture, given up at once.
void AvisoJPEG(j_common_ptr c, int nivel) {
  if (nivel < 0) SalirJPEG(c);
}

std::string DecodificarJPEG(std::string_view bytes, ImagenRGB& imagen) {
  jpeg_decompress_struct jpeg;
  ErrorJPEG error;
  jpeg.err = jpeg_std_error(&error.mgr);
  error.mgr.error_exit = SalirJPEG;
  error.mgr.emit_message = AvisoJPEG;
  error.mensaje[0] = '\0';
  std::vector<unsigned char> pixeles;  // outside the jump: freed on every path
  if (setjmp(error.salto)) {
    jpeg_destroy_decompress(&jpeg);
    return std::string("imagen JPEG no válida (") + error.mensaje + ")";
  }
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&jpeg, TRUE);
  if (!TamanoAdmisible(jpeg.image_width, jpeg.image_height)) {
    jpeg_destroy_decompress(&jpeg);
    return "imagen JPEG de tamaño no admitido";
  }
  jpeg.out_color_space = JCS_RGB;
  jpeg_start_decompress(&jpeg);
  if (jpeg.output_components != 3) {
    jpeg_destroy_decompress(&jpeg);
    return "imagen JPEG con un formato de color no admitido";
  }
  // The rows are kept as they are decoded: a header that promises a picture
  // its data do not hold costs no more than the rows the data give.
  const std::size_t fila = static_cast<std::size_t>(jpeg.output_width) * 3;
  while (jpeg.output_scanline < jpeg.output_height) {
    pixeles.resize(fila * (static_cast<std::size_t>(jpeg.output_scanline) + 1));
    JSAMPROW p = pixeles.data() + fila * jpeg.output_scanline;
    jpeg_read_scanlines(&jpeg, &p, 1);
  }
  jpeg_finish_decompress(&jpeg);
  const int ancho = static_cast<int>(jpeg.output_width), alto = static_cast<int>(jpeg.output_height);
  jpeg_destroy_decompress(&jpeg);
  imagen.ancho = ancho;
  imagen.alto = alto;
  imagen.pixeles = std::move(pixeles);
  return {};
}

void Escribir16(std::vector<unsigned char>& b, std::uint16_t v) {
  b.push_back(static_cast<unsigned char>(v & 0xFF));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
void Escribir32(std::vector<unsigned char>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

// One picture of ImportarImagenes.
void Importar(TAbrir& abrir, XMLNode elemento, const char* nombre, unsigned char& fijada, ImagenLeida& destino) {
  XMLNode e = elemento.getChildNode(nombre);
  if (fijada == 0) {
    destino.tocada = true;
    destino.texto.clear();
    destino.pixeles.clear();
  }
  if (e.nClear() != 1 || fijada != 0) return;
  fijada = 1;
  const char* contenido = e.getClear(0).value;
  destino.texto = contenido ? contenido : "";
  if (destino.texto.empty()) return;

  ImagenRGB imagen;
  std::string motivo;
  const std::string bytes = BytesDeDataURL(destino.texto);
  if (EsPNG(bytes) || EsJPEG(bytes))
    motivo = DecodificarImagen(bytes, imagen);
  else
    motivo = "no es una imagen PNG ni JPEG";
  if (motivo.empty()) {
    EscribirBMP(destino.pixeles, imagen.pixeles.data(), imagen.ancho, imagen.alto);
    return;
  }
  // The text stays as the file has it, so that saving the project keeps it.
  const std::string cual = std::strcmp(nombre, "Imagen") == 0 ? "La foto del edificio" : "El plano del edificio";
  const std::string texto =
      cual + " que guarda el proyecto no se puede mostrar: " + motivo + ".\n¿Desea abrir el proyecto sin esta imagen?";
  if (rtl::host().Mensaje(texto, "AVISO", rtl::Botones::YesNo, rtl::Icono::Aviso) != rtl::Respuesta::Yes)
    throw AperturaCancelada();
  (void)abrir;
}

}  // namespace

std::string DecodificarImagen(std::string_view bytes, ImagenRGB& imagen) {
  imagen = ImagenRGB{};
  if (EsPNG(bytes)) return DecodificarPNG(bytes, imagen);
  if (EsJPEG(bytes)) return DecodificarJPEG(bytes, imagen);
  return "no es una imagen PNG ni JPEG";
}

std::string BytesDeDataURL(std::string_view texto) {
  // The building editor keeps its text with CDATA markers of its own.
  if (texto.substr(0, 9) == "<![CDATA[") texto.remove_prefix(9);
  if (texto.size() >= 3 && texto.substr(texto.size() - 3) == "]]>") texto.remove_suffix(3);
  std::string_view datos = texto;
  if (texto.substr(0, 5) == "data:") {
    const auto coma = texto.find(',');
    datos = coma == std::string_view::npos ? std::string_view() : texto.substr(coma + 1);
  }
  std::string limpio;
  limpio.reserve(datos.size());
  for (char c : datos)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') limpio.push_back(c);
  return DecodificarBase64(limpio);
}

void EscribirBMP(std::vector<unsigned char>& bmp, const unsigned char* pixeles, int ancho, int alto) {
  if (!pixeles || ancho <= 0 || alto <= 0) return;
  const std::size_t inicio = bmp.size();
  const std::size_t fila = static_cast<std::size_t>(ancho) * 3;
  const std::size_t relleno = (4 - fila % 4) % 4;
  bmp.reserve(inicio + 54 + (fila + relleno) * static_cast<std::size_t>(alto));
  bmp.push_back('B');
  bmp.push_back('M');
  Escribir32(bmp, 0);  // file size, set last
  Escribir32(bmp, 0);
  Escribir32(bmp, 54);
  Escribir32(bmp, 40);
  Escribir32(bmp, static_cast<std::uint32_t>(ancho));
  Escribir32(bmp, static_cast<std::uint32_t>(alto));
  Escribir16(bmp, 1);
  Escribir16(bmp, 24);
  for (int i = 0; i < 6; ++i) Escribir32(bmp, 0);
  for (int y = alto - 1; y >= 0; --y) {
    const unsigned char* p = pixeles + fila * static_cast<std::size_t>(y);
    for (int x = 0; x < ancho; ++x, p += 3) {
      bmp.push_back(p[2]);
      bmp.push_back(p[1]);
      bmp.push_back(p[0]);
    }
    bmp.insert(bmp.end(), relleno, 0);
  }
  const auto tamano = static_cast<std::uint32_t>(bmp.size() - inicio);
  for (int i = 0; i < 4; ++i)
    bmp[inicio + 2 + static_cast<std::size_t>(i)] = static_cast<unsigned char>((tamano >> (8 * i)) & 0xFF);
}

void ImportarImagenes(TAbrir& abrir, XMLNode elemento) {
  Importar(abrir, elemento, "Imagen", abrir.ImagenFijada, abrir.ImagenPendiente);
  Importar(abrir, elemento, "Plano", abrir.PlanoFijado, abrir.PlanoPendiente);
}
