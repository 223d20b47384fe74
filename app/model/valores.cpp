#include "app/model/valores.h"

Valores& AnadirSerie(Registrador& registro, std::string_view nombre) {
  auto it = registro.find(nombre);
  if (it != registro.end()) return it->second;
  return registro.try_emplace(std::string(nombre)).first->second;
}

Valores* BuscarSerie(Registrador& registro, std::string_view nombre) {
  auto it = registro.find(nombre);
  return it == registro.end() ? nullptr : &it->second;
}

const Valores* BuscarSerie(const Registrador& registro, std::string_view nombre) {
  auto it = registro.find(nombre);
  return it == registro.end() ? nullptr : &it->second;
}
