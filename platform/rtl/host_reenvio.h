#pragma once
// A host that passes everything on to another one. A host that handles part
// of what the core shows (progress in a window of its own, messages kept for
// later, a cancel) derives from it and overrides that part.

#include <string>
#include <string_view>

#include "platform/rtl/host.h"

namespace rtl {

class HostReenvio : public Host {
 public:
  explicit HostReenvio(Host& siguiente) : siguiente_(siguiente) {}
  Respuesta Mensaje(std::string_view texto, std::string_view titulo, Botones botones, Icono icono) override {
    return siguiente_.Mensaje(texto, titulo, botones, icono);
  }
  void Progreso(int porcentaje, std::string_view texto) override { siguiente_.Progreso(porcentaje, texto); }
  void Estado(std::string_view texto) override { siguiente_.Estado(texto); }
  std::string ElegirFicheroAbrir(const DialogoFichero& d) override { return siguiente_.ElegirFicheroAbrir(d); }
  std::string ElegirFicheroGuardar(const DialogoFichero& d) override { return siguiente_.ElegirFicheroGuardar(d); }
  bool ProcesarEventos() override { return siguiente_.ProcesarEventos(); }

 protected:
  Host& Siguiente() const { return siguiente_; }

 private:
  Host& siguiente_;
};

}  // namespace rtl
