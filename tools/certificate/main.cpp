// vorda2EPCv3: the certificate exchange converter. Arguments: the project
// XML and, optionally, the exchange XML to write (by default the project path
// followed by "certi.xml"). After the conversion the decoder utf8vorda,
// beside this program, rewrites the output with its character references as
// UTF-8.
//
// Exit status: 0 after success; 1 when the input is missing, the conversion
// failed, the output could not be written or the decoder failed; 255 when
// the template or the project does not parse.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/procesos.h"
#include "platform/rtl/rutas.h"
#include "tools/certificate/epc_conversor.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNombreLog = "log_vorda2EPCv3.txt";
constexpr const char* kAbortado = "Proceso abortado: No se ha podido generar el archivo _EPC.xml";
constexpr const char* kGenerado = "Se ha generado el archivo _EPC.xml";

// The log goes to the current folder when it is writable, else to the writable data root.
fs::path RutaLog() {
  std::error_code ec;
  const fs::path actual = fs::current_path(ec);
  if (!ec && rtl::CarpetaEscribible(actual)) return actual / kNombreLog;
  return rtl::RutaEscritura(kNombreLog);
}

}  // namespace

int main(int argc, char** argv) {
  std::ofstream fichero(RutaLog(), std::ios::binary | std::ios::trunc);
  if (!fichero) std::cerr << "No se pudo abrir el archivo log.txt" << std::endl;
  epc::Log log(fichero ? &fichero : nullptr);

  log.Linea("Inicio del programa para generar el EPC.");
  std::string entrada, salida;
  if (argc == 2 || argc == 3) {
    entrada = argv[1];
    log.Linea("El archivo XML proporcionado es: " + entrada);
    if (argc == 3) {
      salida = argv[2];
      log.Linea("El archivo XML que se generará será: " + salida);
    }
  } else {
    log.Linea("No se proporciona ningún archivo XML como argumento. Se toma el archivo " + entrada);
  }
  if (salida.empty()) salida = entrada + "certi.xml";

  std::error_code ec;
  if (entrada.empty() || !fs::exists(entrada, ec)) {
    std::cerr << "No existe el archivo de entrada: " << entrada << std::endl;
    return 1;
  }

  const fs::path programa = rtl::CarpetaEjecutable();
  try {
    epc::Conversor conversor(log, std::cout, std::cerr, programa / "EPC_base.xml");
    conversor.GenerarEPCv3(entrada, salida);

    const os::Resultado r = os::Ejecutar((programa / "utf8vorda").string(), {salida, salida});
    if (!r.Correcto()) throw epc::FalloConversion("No se pudo descodificar el archivo " + salida + ": " + r.error + ".");

    log.Linea(kGenerado);
    std::cout << kGenerado << std::endl;
    return 0;
  } catch (const epc::ErrorLectura& e) {
    std::cerr << e.what() << std::endl;
    return 255;
  } catch (const std::exception& e) {
    log.Linea(kAbortado);
    std::cout << kAbortado << std::endl;
    std::cerr << e.what() << std::endl;
    return 1;
  }
}
