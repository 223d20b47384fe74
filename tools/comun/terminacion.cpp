#include "tools/comun/terminacion.h"

#include <signal.h>

#include "platform/os/procesos.h"
#include "platform/rtl/ficheros.h"

namespace herramientas {

namespace {

constexpr int kSenales[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE};

extern "C" void AlRecibir(int senal) {
  os::DetenerProgramaEnEspera();
  rtl::BorrarTemporales();
  // The handler was reset on entry: the signal, pending until it returns,
  // then ends the program.
  ::raise(senal);
}

}  // namespace

void LimpiarAlTerminar() {
  struct sigaction accion {};
  accion.sa_handler = AlRecibir;
  accion.sa_flags = SA_RESETHAND;
  sigemptyset(&accion.sa_mask);
  for (int s : kSenales) sigaddset(&accion.sa_mask, s);
  for (int s : kSenales) ::sigaction(s, &accion, nullptr);
}

}  // namespace herramientas
