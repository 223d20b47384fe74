#include "app/project/escritor/guardar.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "app/model/modelo.h"
#include "app/project/escritor/escritor.h"
#include "platform/os/procesos.h"
#include "platform/rtl/host.h"
#include "platform/rtl/filtros.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kConversor = "vorda2EPCv3";
constexpr const char* kRellenador = "lumaprint";
constexpr const char* kAtencion = "ATENCION";

std::size_t InicioNombre(const std::string& ruta) {
  const std::size_t sep = ruta.find_last_of("/\\");
  return sep == std::string::npos ? 0 : sep + 1;
}

// Cuts the file-name part of `ruta` at the last `marca`.
void CortarEn(std::string& ruta, const char* marca) {
  const std::size_t inicio = InicioNombre(ruta);
  const std::size_t p = ruta.rfind(marca);
  if (p != std::string::npos && p >= inicio) ruta.resize(p);
}

// Why a file could not be written, in Spanish.
std::string MotivoEscritura(const std::string& fichero, XMLErrorInfo codigo) {
  std::error_code ec;
  const fs::path ruta(fichero);
  const fs::path carpeta = ruta.has_parent_path() ? ruta.parent_path() : fs::path(".");
  if (!fs::is_directory(carpeta, ec)) return "la carpeta «" + carpeta.string() + "» no existe";
  if (fs::is_directory(ruta, ec)) return "ya hay una carpeta con ese nombre";
  if (codigo == eXMLErrorCannotWriteFile) return "no se ha podido escribir el fichero completo (¿disco lleno?)";
  return "no se puede crear el fichero en esa carpeta (¿permiso denegado?)";
}

void Aviso(const std::string& texto, rtl::Icono icono = rtl::Icono::Aviso) {
  rtl::host().Mensaje(texto, kAtencion, rtl::Botones::Ok, icono);
}

// The modification time of a file, or nothing when it does not exist.
std::optional<fs::file_time_type> Fecha(const fs::path& ruta) {
  std::error_code ec;
  if (!fs::is_regular_file(ruta, ec)) return std::nullopt;
  const auto t = fs::last_write_time(ruta, ec);
  if (ec) return std::nullopt;
  return t;
}

}  // namespace

std::string TGuardar::NombreProyecto(const std::string& elegido) {
  std::string r = elegido;
  CortarEn(r, ".txt");
  CortarEn(r, ".xml");
  return r + ".xml";
}

std::string TGuardar::NombreCertificado(const std::string& fichero) {
  std::string r = fichero;
  if (r.size() >= 4 && r.compare(r.size() - 4, 4, ".xml") == 0) r.resize(r.size() - 4);
  return r + "_certi.xml";
}

void TGuardar::FormCreate() {
  guardado_ = false;
  fichero_.clear();
  certificado_ = EstadoCertificado::NoPedido;
  VentanaPrincipal* f = Form1;
  if (f == nullptr || !f->Gestor) return;
  // Whatever the writer or the certificate do, the building active now is
  // active again at the end.
  ActivacionTemporal activo(*f->Gestor);

  rtl::DialogoFichero d;
  d.titulo = "Guardar";
  d.filtro = rtl::kFiltroProyecto;
  d.nombreInicial = f->Texto("Caption");
  d.carpetaInicial = f->UltimaCarpeta;
  const std::string elegido = rtl::host().ElegirFicheroGuardar(d);
  if (elegido.empty()) return;

  const std::string fichero = NombreProyecto(elegido);
  if (!GuardarProyectoXML(fichero)) return;
  // The main window follows the file written, not the name typed.
  const std::size_t inicio = InicioNombre(fichero);
  f->UltimaCarpeta = inicio == 0 ? std::string() : fichero.substr(0, inicio - 1);
  f->NombreFichero = fichero;
  f->PonerTexto("Caption", fichero);
  GenerarCertificadoSiMarcado(fichero);
}

bool TGuardar::GuardarProyectoXML(const std::string& fichero) {
  guardado_ = false;
  fichero_ = fichero;
  // A write goes to a temporary file renamed over the target: when it fails,
  // what the disk held is still there, and the message says so.
  std::error_code ec;
  const bool habia = fs::is_regular_file(fichero, ec);
  auto fallo = [&](std::string motivo) {
    while (!motivo.empty() && motivo.back() == '.') motivo.pop_back();
    rtl::host().Mensaje("No se ha podido guardar el proyecto en «" + fichero + "»: " + motivo + ".\n" +
                            (habia ? "El fichero «" + fichero + "» que había en el disco sigue como estaba."
                                   : std::string("No se ha escrito nada en el disco.")),
                        "Error al guardar el proyecto", rtl::Botones::Ok, rtl::Icono::Error);
    return false;
  };
  XMLNode documento = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
  XMLNode datos = documento.addChild("DatosEnergeticosDelEdificio").addChild("DatosPersonalizados");
  try {
    EscribirDatosProyecto(datos);
  } catch (const std::exception& e) {
    return fallo(e.what());
  }
  const XMLErrorInfo r = documento.writeToFile(fs::path(fichero));
  if (r != eXMLErrorNone) return fallo(MotivoEscritura(fichero, r));
  guardado_ = true;
  return true;
}

void TGuardar::GenerarCertificadoSiMarcado(const std::string& fichero) {
  if (Form1 == nullptr || !Form1->GenerarCertificado || !guardado_) return;
  GenerarCertificadoOficial(fichero);
}

void TGuardar::GenerarCertificadoOficial(const std::string& fichero) {
  certificado_ = EstadoCertificado::Fallido;
  const fs::path programa = Form1 != nullptr ? fs::path(Form1->CarpetaPrograma) : fs::path();
  const std::string certificado = NombreCertificado(fichero);

  // 1. The converter, from the program folder, waited for.
  const fs::path conversor = programa / kConversor;
  std::error_code ec;
  if (!fs::is_regular_file(conversor, ec)) {
    Aviso("No se ha generado el certificado: no se encuentra el programa " + std::string(kConversor) + " en «" +
          programa.string() + "».");
    return;
  }
  const auto antes = Fecha(certificado);
  os::Opciones opciones;
  opciones.carpeta = programa;
  opciones.limite = LimiteConversor;
  const os::Resultado r = os::Ejecutar(conversor.string(), {fichero, certificado}, opciones);
  if (!r.Correcto()) {
    Aviso("No se ha generado el certificado: " + r.error + ".", rtl::Icono::Error);
    return;
  }
  const auto despues = Fecha(certificado);
  if (!despues || despues == antes) {
    Aviso("No se ha generado el certificado: el programa " + std::string(kConversor) + " no ha escrito «" +
              certificado + "».",
          rtl::Icono::Error);
    return;
  }

  // 2. The filler, the user's interactive program: only its start is checked.
  fs::path rellenador = programa / kRellenador;
  if (!fs::is_regular_file(rellenador, ec)) rellenador = os::BuscarPrograma(kRellenador);
  if (rellenador.empty()) {
    certificado_ = EstadoCertificado::SinRellenador;
    Aviso("El certificado se ha escrito en «" + certificado + "»; el programa " + kRellenador +
          ", que rellena el PDF, no está instalado.");
    return;
  }
  rtl::host().Mensaje("Relleno el pdf del certificado", kAtencion, rtl::Botones::Ok);
  std::string error;
  if (!os::Lanzar(rellenador.string(), {certificado}, &error, programa)) {
    // The certificate is written all the same; it is not filled.
    Aviso(error + ".", rtl::Icono::Error);
    certificado_ = EstadoCertificado::SinRellenador;
    return;
  }
  certificado_ = EstadoCertificado::Rellenando;
}
