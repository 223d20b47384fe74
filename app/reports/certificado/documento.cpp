// The document writer: the template copied into the HTML with its
// placeholders and markers filled, the pictures beside it, then the PDF.

#include <algorithm>
#include <array>
#include <optional>

#include "app/reports/certificado/conversion_pdf.h"
#include "app/reports/certificado/interno.h"
#include "app/reports/certificado/modelo_certificado.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/host.h"

namespace fs = std::filesystem;

namespace {

using Escritor = void (VORDA_TO_MODELOCERTIFICADO::*)();

// The markers in the order they are sought: the first found in a line wins.
const std::array<std::pair<std::string_view, Escritor>, 12> kMarcadores = {{
    {"<!--TAG:LISTADO_CERRAMIENTOS", &VORDA_TO_MODELOCERTIFICADO::EscribirListadoCerramientos},
    {"<!--TAG:LISTADO_HUECOS", &VORDA_TO_MODELOCERTIFICADO::EscribirListadoHuecos},
    {"<!--TAG:LISTADO_EQUCAL", &VORDA_TO_MODELOCERTIFICADO::EscribirListadoEquiposCal},
    {"<!--TAG:LISTADO_EQUREF", &VORDA_TO_MODELOCERTIFICADO::EscribirListadoEquiposRef},
    {"<!--TAG:LISTADO_EQUACS", &VORDA_TO_MODELOCERTIFICADO::EscribirListadoEquiposACS},
    {"<!--TAG:LISTADO_CONSUMOS", &VORDA_TO_MODELOCERTIFICADO::EscribirListadoConsumos},
    {"<!--TAG:MEJORAS", &VORDA_TO_MODELOCERTIFICADO::EscribirMejoras},
    {"<!--TAG:CONDENSACIONES_MUROS", &VORDA_TO_MODELOCERTIFICADO::EscribirCondensaciones},
    {"<!--TAG:CERRAMIENTOS_CAPAS", &VORDA_TO_MODELOCERTIFICADO::EscribirCerramientosCapas},
    {"<!--TAG:LISTADO_PRODUCCIONES", &VORDA_TO_MODELOCERTIFICADO::EscribirListadoProducciones},
    {"<!--TAG:LISTADO_PUENTESTERMICOS", &VORDA_TO_MODELOCERTIFICADO::EscribirListadoPuentesTermicos},
    {"<!--TAG:LISTADO_FUNCIONAMIENTO", &VORDA_TO_MODELOCERTIFICADO::EscribirListadoFuncionamiento},
}};

constexpr const char* kAtencion = "Atención";

void Avisar(const std::string& texto) { rtl::host().Mensaje(texto, kAtencion, rtl::Botones::Ok, rtl::Icono::Aviso); }

ResultadoDocumento Fallo(ResultadoDocumento r, std::string error) {
  Avisar(error);
  r.error = std::move(error);
  return r;
}

}  // namespace

std::string VORDA_TO_MODELOCERTIFICADO::SustituirVariable(const std::string& linea, const std::vector<VBLE>& variables) {
  for (const VBLE& v : variables) {
    std::string marca = "_" + v.Nombre + "_";
    size_t pos = linea.find(marca);
    if (pos == std::string::npos) continue;
    std::string resultado = linea;
    resultado.replace(pos, marca.size(), v.Valor);
    return resultado;
  }
  return linea;
}

ResultadoDocumento VORDA_TO_MODELOCERTIFICADO::EscribirDocumento(const std::string& nombreHtml,
                                                                 const std::string& referenciaCatastral,
                                                                 const std::string& fecha) {
  ResultadoDocumento r;
  r.rutaHtml = nombreHtml;
  r.rutaPdf = certificado::NombrePdf(nombreHtml);
  if (nombreDocumento_.empty()) nombreDocumento_ = nombreHtml;

  // Nothing is written before the template was read.
  std::optional<std::string> plantilla = rtl::LeerFichero(RutaPlantilla);
  if (!plantilla) return Fallo(r, "No se pudo abrir el fichero plantilla entrada html " + RutaPlantilla);

  Salida.clear();
  avisoMejoras_ = false;
  const std::vector<std::string> lineas = certificado::LineasPlantilla(rtl::Cp1252ToUtf8(*plantilla));
  for (size_t i = 0; i < lineas.size(); ++i) {
    const std::string& linea = lineas[i];
    auto marcador = std::find_if(kMarcadores.begin(), kMarcadores.end(),
                                 [&](const auto& m) { return linea.find(m.first) != std::string::npos; });
    if (marcador == kMarcadores.end()) {
      Salida += SustituirVariable(linea) + "\n";
      continue;
    }
    (this->*marcador->second)();
    // The marker's comment is dropped up to the line that closes it.
    size_t cierre = i;
    while (cierre < lineas.size() && lineas[cierre].find("-->") == std::string::npos) ++cierre;
    if (cierre == lineas.size())
      Avisar("En la plantilla " + RutaPlantilla + " el comentario " + std::string(marcador->first) +
             " no se cierra con \"-->\": se ha omitido el resto de la plantilla.");
    i = cierre;
  }

  // The pictures first: a missing one stops the document before anything is written.
  const fs::path carpetaImagenes = fs::path(nombreHtml).parent_path() / (NombreBaseDocumento() + "_imagenes");
  for (const Imagen& imagen : imagenes_) {
    std::error_code ec;
    if (!imagen.generada && !fs::is_regular_file(imagen.origen, ec))
      return Fallo(r, "No se pudo crear el documento: no se encuentra la imagen " + imagen.origen.string());
  }
  if (!imagenes_.empty()) {
    std::error_code ec;
    fs::create_directories(carpetaImagenes, ec);
    if (ec)
      return Fallo(r, "No se pudo crear el documento: no se pudo crear la carpeta " + carpetaImagenes.string() + ": " +
                          rtl::DescripcionError(ec.value()));
  }
  for (const Imagen& imagen : imagenes_) {
    std::string error;
    std::optional<std::string> datos =
        !imagen.generada ? rtl::LeerFichero(imagen.origen)
                             : std::optional<std::string>(std::string(imagen.datos.begin(), imagen.datos.end()));
    if (!datos) return Fallo(r, "No se pudo crear el documento: no se pudo leer la imagen " + imagen.origen.string());
    if (!rtl::EscribirFicheroSeguro(carpetaImagenes / imagen.nombre, *datos, &error))
      return Fallo(r, "No se pudo crear el documento: " + error);
  }

  std::string error;
  if (!rtl::EscribirFicheroSeguro(nombreHtml, rtl::Utf8ToCp1252Referencias(Salida), &error))
    return Fallo(r, "No se pudo abrir el fichero de salida html: " + error);
  r.html = true;

  std::string motivo = certificado::ConvertirPdf(nombreHtml, r.rutaPdf, fecha, referenciaCatastral, LimiteConversion);
  if (!motivo.empty()) return Fallo(r, "No se pudo crear el documento pdf: " + motivo);
  r.pdf = true;
  // Written: its progress is done before anything more is said.
  rtl::host().Progreso(100);

  if (AbrirPdf && !AbrirPdf(r.rutaPdf, &error))
    Avisar("El documento " + r.rutaPdf.string() + " se ha creado, pero no se pudo abrir: " + error);
  return r;
}
