#include "platform/rtl/host.h"

#include <algorithm>
#include <iostream>

namespace rtl {

Respuesta PrimerBoton(Botones b) {
  switch (b) {
    case Botones::Ok:
    case Botones::OkCancel: return Respuesta::Ok;
    case Botones::YesNo:
    case Botones::YesNoCancel: return Respuesta::Yes;
    case Botones::RetryCancel: return Respuesta::Retry;
    case Botones::AbortRetryIgnore: return Respuesta::Abort;
  }
  return Respuesta::Ok;
}

Respuesta BotonDeCancelar(Botones b) {
  switch (b) {
    case Botones::Ok: return Respuesta::Ok;
    case Botones::OkCancel:
    case Botones::YesNoCancel:
    case Botones::RetryCancel: return Respuesta::Cancel;
    case Botones::YesNo: return Respuesta::No;
    case Botones::AbortRetryIgnore: return Respuesta::Abort;
  }
  return Respuesta::Ok;
}

bool Host::AvisoUnaVez(std::string_view clave, std::string_view texto, std::string_view titulo) {
  if (std::find(avisosDados_.begin(), avisosDados_.end(), clave) != avisosDados_.end()) return false;
  avisosDados_.emplace_back(clave);
  Mensaje(texto, titulo, Botones::Ok, Icono::Aviso);
  return true;
}

namespace {

class ConsoleHost : public Host {
 public:
  Respuesta Mensaje(std::string_view texto, std::string_view titulo, Botones botones, Icono) override {
    std::cerr << titulo << ": " << texto << '\n';
    return PrimerBoton(botones);
  }
  void Progreso(int, std::string_view) override {}
  void Estado(std::string_view) override {}
  std::string ElegirFicheroAbrir(const DialogoFichero&) override { return {}; }
  std::string ElegirFicheroGuardar(const DialogoFichero&) override { return {}; }
};

ConsoleHost& consola() {
  static ConsoleHost h;
  return h;
}

Host* actual = nullptr;

}  // namespace

Host& host() { return actual ? *actual : consola(); }

Host* InstalarHost(Host* h) {
  Host* anterior = actual;
  actual = h;
  return anterior;
}

Respuesta RecordingHost::Mensaje(std::string_view texto, std::string_view titulo, Botones botones, Icono icono) {
  MensajeMostrado m{std::string(texto), std::string(titulo), botones, icono, PrimerBoton(botones)};
  if (responder) {
    m.respuesta = responder(m);
  } else if (siguiente_ < respuestas_.size()) {
    m.respuesta = respuestas_[siguiente_++];
  }
  mensajes.push_back(m);
  return m.respuesta;
}

void RecordingHost::Progreso(int porcentaje, std::string_view) { progresos.push_back(porcentaje); }

void RecordingHost::Estado(std::string_view texto) { estados.emplace_back(texto); }

std::string RecordingHost::ElegirFicheroAbrir(const DialogoFichero& d) {
  dialogos.push_back(d);
  return siguienteAbrir_ < abrir_.size() ? abrir_[siguienteAbrir_++] : std::string();
}

std::string RecordingHost::ElegirFicheroGuardar(const DialogoFichero& d) {
  dialogos.push_back(d);
  return siguienteGuardar_ < guardar_.size() ? guardar_[siguienteGuardar_++] : std::string();
}

std::vector<std::string> RecordingHost::Textos() const {
  std::vector<std::string> t;
  for (const auto& m : mensajes) t.push_back(m.texto);
  return t;
}

bool RecordingHost::Mostrado(std::string_view fragmento) const {
  return std::any_of(mensajes.begin(), mensajes.end(),
                     [&](const MensajeMostrado& m) { return m.texto.find(fragmento) != std::string::npos; });
}

void RecordingHost::Limpiar() {
  mensajes.clear();
  progresos.clear();
  estados.clear();
  dialogos.clear();
  respuestas_.clear();
  siguiente_ = 0;
}

}  // namespace rtl
