// Which envelope and layer fields the building window asks for.

#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_envolvente.h"

#include "app/model/composicion.h"
#include "app/model/huecos.h"

namespace rangos {

namespace {

// Bridge sets and the pillar kind "Sin pilares" of a typical set, and the
// item "Sin pilares" of the pillar list of the other sets.
constexpr int kNoAislado = 0, kAislado = 1, kContinuo = 2, kDarValores = 4, kLider = 5;
constexpr int kTipoSinPilares = 3;
constexpr int kExistenciaSinPilares = 1;

}  // namespace

bool PideAnchuraPilar(const Construccion& c) {
  const int set = c.Def_Puentes_termicos;
  if (set == kContinuo) return false;
  if (set == kNoAislado || set == kAislado) return c.Def_Puentes_termicos_pilares != kTipoSinPilares;
  if (set == kDarValores || set == kLider) return c.Existencia_pilares != kExistenciaSinPilares;
  return true;
}

bool PideAlturaCajaPersiana(const Huecos& h) { return h.Existe_Caja_persiana == 0; }

bool GrupoPorResistencia(std::string_view g) {
  return g == "Sin inercia" || g == "Cámara de aire sin ventilar" || g == "Cámara de aire ligeramente ventilada" ||
         g == "Cámara de aire muy ventilada";
}

namespace {

// A layer given by its resistance alone (an air gap whose group a user's
// library or an older file spells otherwise, or leaves empty) is one the
// composer asks only the resistance for, whatever its group.
bool DadaPorResistencia(const material& m) {
  return GrupoPorResistencia(m.Grupo) || (m.Conductividad == 0.0f && m.Resistencia_termica > 0.0f);
}

}  // namespace

bool PideConductividad(const material& m) { return !DadaPorResistencia(m); }
bool PideCalorEspecifico(const material& m) { return !DadaPorResistencia(m); }
bool PideResistenciaTermica(const material& m) { return GrupoPorResistencia(m.Grupo); }

}  // namespace rangos
