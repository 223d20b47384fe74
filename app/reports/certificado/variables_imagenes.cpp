// The certificate's pictures: the project's photo and plan, and the boxes
// that mark the kind of work, of building and of intervention.

#include <algorithm>
#include <array>

#include "app/model/ventana_principal.h"
#include "app/project/imagenes.h"
#include "app/reports/certificado/variables_interno.h"

namespace variables {

namespace {

// Longest side a picture keeps in the document; larger ones are reduced by
// a whole factor, averaging each block of pixels.
constexpr int kLadoMaximo = 1600;

ImagenRGB Reducida(const ImagenRGB& o) {
  const int factor = (std::max(o.ancho, o.alto) + kLadoMaximo - 1) / kLadoMaximo;
  if (factor <= 1) return o;
  ImagenRGB r;
  r.ancho = std::max(1, o.ancho / factor);
  r.alto = std::max(1, o.alto / factor);
  r.pixeles.resize(static_cast<std::size_t>(r.ancho) * static_cast<std::size_t>(r.alto) * 3);
  for (int y = 0; y < r.alto; ++y)
    for (int x = 0; x < r.ancho; ++x)
      for (int c = 0; c < 3; ++c) {
        unsigned suma = 0, n = 0;
        for (int dy = 0; dy < factor && y * factor + dy < o.alto; ++dy)
          for (int dx = 0; dx < factor && x * factor + dx < o.ancho; ++dx, ++n)
            suma += o.pixeles[(static_cast<std::size_t>(y * factor + dy) * static_cast<std::size_t>(o.ancho) +
                               static_cast<std::size_t>(x * factor + dx)) * 3 + static_cast<std::size_t>(c)];
        r.pixeles[(static_cast<std::size_t>(y) * static_cast<std::size_t>(r.ancho) + static_cast<std::size_t>(x)) * 3 +
                  static_cast<std::size_t>(c)] = static_cast<unsigned char>(n ? suma / n : 0);
      }
  return r;
}

// The picture a project text carries, as BMP bytes; none when the text is
// empty or does not decode.
std::vector<unsigned char> BmpDeTexto(const std::string& texto) {
  std::vector<unsigned char> bmp;
  if (texto.empty()) return bmp;
  const std::string bytes = BytesDeDataURL(texto);
  if (bytes.empty()) return bmp;
  ImagenRGB imagen;
  if (!DecodificarImagen(bytes, imagen).empty()) return bmp;
  const ImagenRGB r = Reducida(imagen);
  EscribirBMP(bmp, r.pixeles.data(), r.ancho, r.alto);
  return bmp;
}

// The project's picture under `nombre`, or the plain blank picture.
std::string ImagenProyecto(VORDA_TO_MODELOCERTIFICADO& modelo, const std::string& texto, const std::string& nombre) {
  std::vector<unsigned char> bmp = BmpDeTexto(texto);
  if (bmp.empty()) return modelo.ImagenPrograma(kImagenVacia);
  return modelo.ImagenGenerada(nombre, std::move(bmp));
}

struct Intervencion {
  const char* reforma;
  const char* casilla;
};

// Each kind of intervention and its box; a reform also marks "REFORMA.BMP".
constexpr std::array<Intervencion, 10> kIntervenciones = {{
    {"Ampliación", "AMPLIACION.BMP"},
    {"Cambio de uso", "CAMBIOUSO.BMP"},
    {"Reforma >25% envolvente + Clima + ACS", "REFORMA1.BMP"},
    {"Reforma >25% envolvente + Clima", "REFORMA2.BMP"},
    {"Reforma >25% envolvente + ACS", "REFORMA3.BMP"},
    {"Reforma >25% envolvente", "REFORMA4.BMP"},
    {"Reforma <25% envolvente + Clima + ACS", "REFORMA5.BMP"},
    {"Reforma <25% envolvente + Clima", "REFORMA6.BMP"},
    {"Reforma <25% envolvente + ACS", "REFORMA7.BMP"},
    {"Reforma <25% envolvente", "REFORMA8.BMP"},
}};

}  // namespace

void ImagenesYTipos(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo) {
  std::vector<VBLE>& lista = modelo.ListaVariables;
  const VentanaPrincipal* f = Form1;
  Anadir(lista, "IMG_EDIFICIO.bmp", ImagenProyecto(modelo, f ? f->Imagen : std::string(), "foto.bmp"));
  Anadir(lista, "IMG_PLANO.bmp", ImagenProyecto(modelo, f ? f->Plano : std::string(), "plano.bmp"));

  const std::string marcado = modelo.ImagenPrograma("marcado.bmp");
  const std::string blanco = modelo.ImagenPrograma("blanco.bmp");
  auto casilla = [&](const char* nombre, bool marcada) { Anadir(lista, nombre, marcada ? marcado : blanco); };

  const bool existente = in.datos.ModoTrabajo == "Existente";
  casilla("EXISTENTE.BMP", existente);
  casilla("NUEVO.BMP", !existente);

  // A tertiary building is marked as a dwelling within a block.
  const int perfil = in.datos.PerfilUso;
  casilla("UNIFAMILIAR.bmp", perfil == 0);
  casilla("BLOQUE.bmp", perfil != 0);
  casilla("BLOQUECOMPLETO.bmp", perfil == 1);
  casilla("BLOQUEVIVIENDA.bmp", perfil != 0 && perfil != 1);

  // Every intervention box gets a picture: the one chosen (existing
  // buildings only) marked, the others blank.
  const std::string& reforma = in.datos.Reforma;
  bool esReforma = false;
  for (std::size_t k = 0; k < kIntervenciones.size(); ++k) {
    const bool elegida = existente && reforma == kIntervenciones[k].reforma;
    casilla(kIntervenciones[k].casilla, elegida);
    if (elegida && k >= 2) esReforma = true;
  }
  casilla("REFORMA.BMP", esReforma);
}

}  // namespace variables
