#include "tools/certificate/epc_registro.h"

#include <uuid/uuid.h>

namespace epc {

void Log::Linea(std::string_view texto) {
  if (destino_ == nullptr) return;
  *destino_ << texto << '\n';
  destino_->flush();
}

std::string SiguienteNombre(std::string_view nombre) {
  std::size_t i = nombre.size();
  while (i > 0 && nombre[i - 1] >= '0' && nombre[i - 1] <= '9') --i;
  if (i == nombre.size()) return std::string(nombre) + "1";
  // The sum is the digit text plus one, without the leading zeros.
  std::string cifras(nombre.substr(i));
  std::size_t k = cifras.size();
  while (k > 0) {
    --k;
    if (cifras[k] != '9') {
      ++cifras[k];
      break;
    }
    cifras[k] = '0';
    if (k == 0) cifras.insert(cifras.begin(), '1');
  }
  const std::size_t ceros = cifras.find_first_not_of('0');
  cifras.erase(0, ceros == std::string::npos ? cifras.size() - 1 : ceros);
  return std::string(nombre.substr(0, i)) + cifras;
}

std::string UUIDAleatorio() {
  uuid_t u;
  uuid_generate_random(u);
  char texto[37];
  uuid_unparse_lower(u, texto);
  return texto;
}

void RegistroElementos::Aviso(const std::string& linea) {
  salida_ << linea << '\n';
  salida_.flush();
  log_.Linea(linea);
}

void RegistroElementos::NoEncontrado(const std::string& linea, Consulta consulta) {
  if (consulta == Consulta::Referencia) {
    errores_ << linea << '\n';
    errores_.flush();
  }
  log_.Linea(linea);
}

std::string RegistroElementos::NuevoUUID() {
  std::string id = fuente();
  while (IndiceEnLista(id) >= 0 || id.empty()) id = fuente();
  emitidos_.push_back(id);
  emitidosConjunto_.insert(id);
  return id;
}

int RegistroElementos::IndiceEnLista(const std::string& id) const {
  if (!emitidosConjunto_.contains(id)) return -1;
  for (std::size_t i = 0; i < emitidos_.size(); ++i)
    if (emitidos_[i] == id) return static_cast<int>(i);
  return -1;
}

int RegistroElementos::RegistraElemento(std::string& nombre) {
  std::string id = NuevoUUID();
  while (!NombrePorId(id).empty()) id = NuevoUUID();
  for (std::string tenido; !(tenido = IdPorNombre(nombre)).empty();) {
    Aviso("El elemento: " + nombre + " ya poseía el Id: " + tenido);
    nombre = SiguienteNombre(nombre);
  }
  nombres_.emplace(nombre, id);
  porId_.emplace(id, nombre);
  Aviso("Elemento agregado: " + nombre + " -> " + id);
  return 0;
}

std::string RegistroElementos::IdPorNombre(const std::string& nombre, Consulta consulta) {
  const auto it = nombres_.find(nombre);
  if (it != nombres_.end()) return it->second;
  NoEncontrado("El nombre '" + nombre + "' no se encuentra en el mapa.", consulta);
  return {};
}

std::string RegistroElementos::NombrePorId(const std::string& id) {
  const auto it = porId_.find(id);
  if (it != porId_.end()) return it->second;
  NoEncontrado("El ID '" + id + "' no se encuentra en el mapa.", Consulta::Sondeo);
  return {};
}

std::string RegistroElementos::MaterialPorIndice(const std::string& clave) const {
  const auto it = espesores_.find(clave);
  return it != espesores_.end() ? it->second : std::string();
}

}  // namespace epc
