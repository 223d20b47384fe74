#include "app/entry/rutinas/basicas/tipologias_uso.h"

#include <cstddef>

#include "app/model/edificio.h"
#include "app/model/registros.h"

namespace basicas {

Ventilacion TipologiasSegunUso(Ventilacion v, int uso) {
  if (uso < 0 || uso > 2) return v;
  if (uso == 0 || uso == 2) {
    v.UltimaTipologia = 0;
    v.N_viviendas[0] = 1;
  }
  for (int t = 1; t < Ventilacion::NumTipologias; ++t)
    if (v.UltimaTipologia < t) PonerTipologiaFueraDeUso(v, t);
  return v;
}

void PonerTipologiaFueraDeUso(Ventilacion& v, int tipologia) {
  // Room counts of a type out of use: B, D two wet rooms, the others one.
  static constexpr int kBanos[Ventilacion::NumTipologias] = {0, 2, 1, 2, 1, 1};
  if (tipologia < 0 || tipologia >= Ventilacion::NumTipologias) return;
  const auto k = static_cast<std::size_t>(tipologia);
  v.N_viviendas[k] = 0;
  v.N_dormitorios_dobles[k] = 1;
  v.N_salas_estar_comedor[k] = 0;
  v.N_cuartos_de_banyo[k] = kBanos[k];
}

bool TipologiasDifierenEnCalculo(const Ventilacion& a, const Ventilacion& b) {
  Ventilacion x = a;
  for (int t = 1; t < Ventilacion::NumTipologias; ++t) {
    const auto k = static_cast<std::size_t>(t);
    const bool fuera = t > a.UltimaTipologia && t > b.UltimaTipologia;
    if (!fuera || a.N_viviendas[k] != 0 || b.N_viviendas[k] != 0) continue;
    x.N_dormitorios_dobles[k] = b.N_dormitorios_dobles[k];
    x.N_salas_estar_comedor[k] = b.N_salas_estar_comedor[k];
    x.N_cuartos_de_banyo[k] = b.N_cuartos_de_banyo[k];
  }
  return !(x == b);
}

Ventilacion TipologiasDelUso(const Edificio& e) {
  return TipologiasSegunUso(e.GetVentilacion(), e.ConsultarDatosGenerales().PerfilUso);
}

bool AjustarTipologiasAlUso(Edificio& e) {
  const Ventilacion v = e.GetVentilacion();
  const Ventilacion n = TipologiasDelUso(e);
  if (!TipologiasDifierenEnCalculo(n, v)) return false;
  e.SetVentilacion(n);
  return true;
}

}  // namespace basicas
