#include "tools/package/reglas.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "platform/os/procesos.h"
#include "tools/comun/archivos_propios.h"

namespace fs = std::filesystem;

namespace ozuk {

std::string ExtensionOf(const std::string& ruta) {
  size_t p = ruta.rfind('.');
  return p == std::string::npos ? std::string() : ruta.substr(p + 1);
}

std::string Raiz(const std::string& ruta) { return ruta.substr(0, ruta.rfind('.')); }

std::string PaqueteDeCertificado(const std::string& certificado) { return Raiz(certificado) + ".oZUK"; }

std::string CertificadoDePaquete(const std::string& paquete) { return Raiz(paquete) + "_EPC_VORDA.xml"; }

bool EsCertificado(const std::string& ruta) {
  static const std::string fin = "_certi.xml";
  if (ruta.size() < fin.size()) return false;
  std::string cola = ruta.substr(ruta.size() - fin.size());
  std::transform(cola.begin(), cola.end(), cola.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return cola == fin;
}

bool EsPaquete(const std::string& ruta) { return ExtensionOf(ruta) == "oZUK"; }

namespace {

// What identifies one writing of a file: a file replaced through a rename
// is another file, and one rewritten in place has another time.
struct Huella {
  dev_t dispositivo;
  ino_t nodo;
  timespec modificado;
  off_t tamano;
};

std::optional<Huella> Tomar(const std::string& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return Huella{st.st_dev, st.st_ino, st.st_mtim, st.st_size};
}

bool Nuevo(const std::optional<Huella>& antes, const std::optional<Huella>& despues) {
  if (!despues) return false;
  if (!antes) return true;
  return antes->dispositivo != despues->dispositivo || antes->nodo != despues->nodo ||
         antes->modificado.tv_sec != despues->modificado.tv_sec ||
         antes->modificado.tv_nsec != despues->modificado.tv_nsec || antes->tamano != despues->tamano;
}

// A fresh folder under the system's temporary folder, removed with all it holds.
class CarpetaDeTrabajo {
 public:
  CarpetaDeTrabajo() {
    std::error_code ec;
    std::string plantilla = (fs::temp_directory_path(ec) / "oZUK_Vorda-XXXXXX").string();
    if (::mkdtemp(plantilla.data())) ruta_ = plantilla;
  }
  ~CarpetaDeTrabajo() {
    std::error_code ec;
    if (!ruta_.empty()) fs::remove_all(ruta_, ec);
  }
  CarpetaDeTrabajo(const CarpetaDeTrabajo&) = delete;
  CarpetaDeTrabajo& operator=(const CarpetaDeTrabajo&) = delete;
  const fs::path& ruta() const { return ruta_; }

 private:
  fs::path ruta_;
};

os::Resultado Ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                       const fs::path& carpeta) {
  os::Opciones o;
  o.carpeta = carpeta;
  o.capturarSalida = o.capturarErrores = true;
  return os::Ejecutar(programa, argumentos, o);
}

void Anotar(Resultado& r, const os::Resultado& e) {
  for (const std::string* t : {&e.salida, &e.errores}) {
    if (t->empty()) continue;
    if (!r.consola.empty() && r.consola.back() != '\n') r.consola += "\n";
    r.consola += *t;
  }
}

// The failure of a program: its Spanish message and what it wrote to standard error.
std::string Fallo(const os::Resultado& e) {
  std::string t = e.error;
  if (!e.errores.empty()) t += (t.empty() ? "" : "\n") + e.errores;
  return t;
}

std::string Absoluta(const std::string& ruta) {
  std::error_code ec;
  fs::path a = fs::absolute(ruta, ec);
  return ec ? ruta : a.string();
}

void Juzgar(Resultado& r, const os::Resultado& ultimo, const std::optional<Huella>& antes,
            const std::string& programa) {
  if (!ultimo.Correcto()) {
    r.error = Fallo(ultimo);
  } else if (!Nuevo(antes, Tomar(r.salida))) {
    r.error = "El programa " + programa + " terminó sin escribir el archivo " + r.salida;
  } else {
    r.correcto = true;
  }
}

bool Preparada(const CarpetaDeTrabajo& trabajo, Resultado& r) {
  if (trabajo.ruta().empty()) r.error = "No se pudo crear una carpeta de trabajo temporal";
  return !trabajo.ruta().empty();
}

}  // namespace

Resultado Exportar(const fs::path& programas, const std::string& certificado) {
  Resultado r;
  const std::string entrada = Absoluta(certificado);
  r.salida = PaqueteDeCertificado(entrada);
  CarpetaDeTrabajo trabajo;
  if (!Preparada(trabajo, r)) return r;
  const auto antes = Tomar(r.salida);
  os::Resultado e = Ejecutar((programas / "tooZUKs").string(), {"c", r.salida, entrada}, trabajo.ruta());
  Anotar(r, e);
  Juzgar(r, e, antes, "tooZUKs");
  return r;
}

Resultado Importar(const fs::path& programas, const std::string& paquete) {
  Resultado r;
  const std::string entrada = Absoluta(paquete);
  r.salida = CertificadoDePaquete(entrada);
  // 7za would wait on a pipe for ever.
  if (const std::optional<std::string> porque =
          herramientas::PorQueNoSeLee(herramientas::ComprobarEntrada(entrada), "un paquete oZUK")) {
    r.error = "El paquete " + paquete + " " + *porque + ".";
    return r;
  }
  CarpetaDeTrabajo trabajo;
  if (!Preparada(trabajo, r)) return r;
  const auto antes = Tomar(r.salida);
  os::Resultado e = Ejecutar("7za", {"e", entrada, "-o" + trabajo.ruta().string(), kInterfaz, "-y"}, trabajo.ruta());
  Anotar(r, e);
  if (!e.Correcto()) {
    // 7-Zip's own words only when the package is an archive it reads.
    if (e.fin == os::Fin::Terminado && !Ejecutar("7za", {"l", entrada}, trabajo.ruta()).Correcto())
      r.error = "El paquete " + paquete + " no es un paquete oZUK: 7-Zip no lo reconoce como archivo comprimido.";
    else
      r.error = Fallo(e);
    return r;
  }
  const fs::path interfaz = trabajo.ruta() / kInterfaz;
  if (!Tomar(interfaz.string())) {
    r.error = "El paquete no contiene el archivo " + std::string(kInterfaz);
    return r;
  }
  e = Ejecutar((programas / "oZUK_to_EPC").string(), {interfaz.string(), r.salida}, trabajo.ruta());
  Anotar(r, e);
  Juzgar(r, e, antes, "oZUK_to_EPC");
  return r;
}

}  // namespace ozuk
