#include "app/project/operaciones_ventana.h"

#include "app/model/edificio.h"
#include "platform/rtl/numeros.h"

void OperacionesVentanaPrincipal::Anotar(std::string operacion, std::vector<std::string> argumentos,
                                         const Edificio* edificio) {
  Llamadas.push_back(Llamada{std::move(operacion), std::move(argumentos), edificio});
}

std::vector<OperacionesVentanaPrincipal::Llamada> OperacionesVentanaPrincipal::LlamadasA(
    const std::string& operacion) const {
  std::vector<Llamada> r;
  for (const Llamada& l : Llamadas)
    if (l.operacion == operacion) r.push_back(l);
  return r;
}

void OperacionesVentanaPrincipal::ActualizarLocalizacionClima(Edificio& edificio, const std::string& provincia,
                                                              const std::string& municipio,
                                                              const std::string& conAltitud) {
  Anotar("ActualizarLocalizacionClima", {provincia, municipio, conAltitud}, &edificio);
}

void OperacionesVentanaPrincipal::AplicarPerfilUso(Edificio& edificio, const std::string& perfil) {
  Anotar("AplicarPerfilUso", {perfil}, &edificio);
}

void OperacionesVentanaPrincipal::ReiniciarEstudioModificaciones(Edificio& edificio) {
  Anotar("ReiniciarEstudioModificaciones", {}, &edificio);
  edificio.SetEstudioModificaciones(EstudioModificaciones{});
}

void OperacionesVentanaPrincipal::SituarEValor() { Anotar("SituarEValor", {}); }

