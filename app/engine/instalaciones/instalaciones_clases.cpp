// Lookups of the installations' kinds: one table per list, the stored texts
// in the order of the enumerations.

#include "app/engine/instalaciones/instalaciones_clases.h"

#include <array>

#include "app/model/sistema_residencial.h"

namespace instal {

namespace {

constexpr std::array<const char*, kNumServicios> kServicios = {
    "",
    "ACS",
    "ACS+Calefaccion",
    "Calefaccion",
    "Refrigeracion",
    "Calefaccion+Refrigeracion",
    "ACS+Calefaccion+Refrigeracion",
};

constexpr std::array<const char*, kNumEquipos> kEquipos = {
    "",
    "1 Caldera",
    "1 Caldera Mixta",
    "1 Calentador",
    "1 BC aire-agua",
    "1 BC aire-agua compacta",
    "1 BC aire-agua + 1 Caldera",
    "1 BC aire-agua dedicada",
    "1 Termo electrico",
    "1 Interacumulador electrico",
    "Rend. estacional (agua)",
    "Rend. estacional (refrigerante)",
    "Rend. estacional",
    "Radiadores eléctricos",
    "Equipo de Ventana",
    "Equipo Split",
    "Equipo Conductos",
    "Equipo MultiSplit",
    "Caudal refrigerante variable",
    "Rooftop",
    "Enfriadora agua cond.aire",
};

template <typename E, std::size_t N>
E Buscar(const std::array<const char*, N>& tabla, std::string_view texto) {
  if (texto.empty()) return static_cast<E>(0);
  for (std::size_t k = 1; k < N; ++k)
    if (texto == tabla[k]) return static_cast<E>(k);
  return static_cast<E>(0);
}

}  // namespace

Servicio ServicioDe(std::string_view texto) { return Buscar<Servicio>(kServicios, texto); }
Equipo EquipoDe(std::string_view texto) { return Buscar<Equipo>(kEquipos, texto); }
Retorno RetornoDe(std::string_view texto) { return texto == "Con retorno" ? Retorno::Con : Retorno::Sin; }

ClaseInstalacion ClaseDe(std::string_view servicio, const Instalaciones& i) {
  return ClaseInstalacion{ServicioDe(servicio), EquipoDe(i.Seleccion), RetornoDe(i.Retorno)};
}

const char* TextoServicio(Servicio s) {
  const auto k = static_cast<std::size_t>(s);
  return k < kServicios.size() ? kServicios[k] : "";
}

const char* TextoEquipo(Equipo e) {
  const auto k = static_cast<std::size_t>(e);
  return k < kEquipos.size() ? kEquipos[k] : "";
}

}  // namespace instal
