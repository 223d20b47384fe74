#include "app/engine/nucleo/rechazo_calculo.h"

#include "app/engine/nucleo/nucleo_comun.h"
#include "app/model/creible.h"
#include "platform/rtl/host.h"

namespace motor {

namespace {

// A name between quotes, a long one cut.
std::string Entre(const std::string& t) { return "\"" + creible::Cita(t) + "\""; }

// Where it lies: "Edificio "Base", sistema "ACS", instalación 1, generador 1".
std::string Lugar(const Rechazo& r) {
  std::string s = "Edificio " + Entre(r.edificio.empty() ? std::string("Base") : r.edificio);
  if (!r.sistema.empty()) s += ", sistema " + Entre(r.sistema);
  if (r.instalacion > 0) s += ", instalación " + std::to_string(r.instalacion);
  if (!r.elemento.empty()) s += ", " + r.elemento;
  return s;
}

// Where it is mended: "ventana "Instalaciones", pestaña "ACS", campo "Volumen"".
std::string Donde(const Rechazo& r) {
  std::string s;
  auto anadir = [&s](const char* que, const std::string& valor) {
    if (valor.empty()) return;
    s += (s.empty() ? "" : ", ") + std::string(que) + " " + Entre(valor);
  };
  anadir("ventana", r.ventana);
  anadir("pestaña", r.pestana);
  anadir("campo", r.campo);
  return s;
}

}  // namespace

std::string NombreEdificioEnLista(const std::string& nombreHueco) {
  return nombreHueco.empty() || nombreHueco == "Viejo" ? std::string("Base") : nombreHueco;
}

std::string NombreEdificioEnLista(const Edificio& edificio) {
  return NombreEdificioEnLista(NombreEdificio(&edificio));
}

std::string TextoFaltas(const std::vector<Rechazo>& rechazos) {
  std::string s;
  for (const Rechazo& r : rechazos) {
    s += "\n" + Lugar(r) + ": " + r.motivo + "\n";
    const std::string donde = Donde(r);
    if (!donde.empty()) s += "Se corrige en: " + donde + ".\n";
    if (!r.remedio.empty()) s += r.remedio + "\n";
  }
  return s;
}

std::string TextoRechazo(const std::vector<Rechazo>& rechazos) {
  if (rechazos.empty()) return "";
  std::string s = rechazos.size() == 1 ? "Hay un dato que impide el cálculo:\n"
                                       : "Hay " + std::to_string(rechazos.size()) + " datos que impiden el cálculo:\n";
  s += TextoFaltas(rechazos);
  s += "\nNo se calcula";
  return s;
}

bool MostrarRechazo(const std::vector<Rechazo>& rechazos) {
  if (rechazos.empty()) return false;
  rtl::host().Mensaje(TextoRechazo(rechazos), kTituloRechazo, rtl::Botones::Ok, rtl::Icono::Aviso);
  return true;
}

}  // namespace motor
