#include "app/engine/horarios/horarios_ficheros.h"

#include <string>

#include "common/xml/aviso_fichero.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/nucleo_fichero_horario.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"
#include "app/model/serie_horaria.h"
#include "platform/rtl/host.h"

namespace horarios {

std::filesystem::path RutaFicheroHorario(const Edificio& e, FicheroHorario cual) {
  const std::string variante = motor::NombreEdificio(&e);
  if (variante.empty()) return {};
  return cual == FicheroHorario::Prueba ? motor::RutaFicheroTrabajo(&e) : motor::RutaFicheroHorario(&e);
}

XMLNode AbrirFicheroHorario(const Edificio& e, FicheroHorario cual, Comprobacion comprobacion) {
  const std::filesystem::path ruta = RutaFicheroHorario(e, cual);
  if (ruta.empty()) {
    rtl::host().Mensaje("El edificio mostrado no forma parte del proyecto abierto: no tiene resultados horarios.",
                        "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
    return {};
  }
  XMLResults resultado;
  XMLNode raiz = XMLNode::openFileHelper(ruta, motor::kRaizTrabajo, &resultado);
  if (raiz.isEmpty()) {
    rtl::host().Mensaje(
        TextoErrorFicheroXML(ClaseFicheroXML::Trabajo, motor::TextoRuta(ruta), motor::kRaizTrabajo, resultado),
                        XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok, rtl::Icono::Error);
    return {};
  }
  if (comprobacion == Comprobacion::AnoCompleto && raiz.nChildNode() < kHorasAno) {
    rtl::host().Mensaje("El fichero de resultados horarios " + motor::TextoRuta(ruta) + " está incompleto: tiene " +
                            motor::TextoEntero(raiz.nChildNode()) + " horas y el año tiene 8760.",
                        XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok, rtl::Icono::Error);
    return {};
  }
  return raiz;
}

FicherosHorarios AbrirFicherosHorarios(const Edificio& e) {
  FicherosHorarios f;
  f.prueba = AbrirFicheroHorario(e, FicheroHorario::Prueba, Comprobacion::AnoCompleto);
  if (f.prueba.isEmpty()) return {};
  f.pruebaBis = AbrirFicheroHorario(e, FicheroHorario::PruebaBis, Comprobacion::AnoCompleto);
  if (f.pruebaBis.isEmpty()) return {};
  return f;
}

}  // namespace horarios
