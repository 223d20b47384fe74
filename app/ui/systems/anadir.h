#pragma once
// Adding a system: what the add-service group offers, the coexistence rules
// against the systems the building already has, and the first installation
// of the new system built from the window's pump table and the panel of its
// service.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/edificio.h"

namespace equipos {

// A service of the add-service group (items 0 to 4 of RGTipoServicio).
struct ServicioNuevo {
  const char* nombre;  // put into NombreSistema
  const char* area;    // the area edit the new system's areas come from
  bool acs, calefaccion, refrigeracion;
};
// Null for an item outside 0 to 4.
const ServicioNuevo* ServicioNuevoDe(int indice);

// The known-efficiency generator kinds.
bool EsRendimientoConocido(const std::string& tipo);

// The messages of the coexistence checks that a new system of item `servicio`
// of RGTipoServicio, typology item `tipologia` of RGTipologiaInstalacion and
// generator kind `tipo` breaks, in check order; empty when it may be added.
std::vector<std::string> ComprobarCoexistencia(const Edificio& edificio, int servicio, int tipologia,
                                               const std::string& tipo);
// The one box those messages make: a message alone as it is; several, each
// reason on its line and "No se construye el sistema" once at the end.
std::string MensajeCoexistencia(const std::vector<std::string>& mensajes);

// What the first installation reads of the window: the text of a control and
// the selected item of a box, by control name.
struct LectorControles {
  std::function<std::string(std::string_view)> texto;
  std::function<int(std::string_view)> indice;
};
// The first installation of a new system of `servicio` and `tipologia`:
// base values, the pump table's rows of known circuits and the panel of the
// service, every number read by its key (entrada::ValidarEntrada): a text
// that is not a number, a negative or absurd quantity, or a number out of
// the key's range gives one box and the key's substitute.
Instalaciones InstalacionDefecto(const std::string& servicio, const std::string& tipologia,
                                 const LectorControles& lector);

}  // namespace equipos
