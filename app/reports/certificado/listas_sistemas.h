#pragma once
// What the equipment and consumption lists read of an installation: its
// boiler fuels, the efficiency of a unit, the kinds shared by several
// tables, and the annual sums that the last calculation run left in it.

#include <cmath>
#include <limits>
#include <string>

#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/model/edificio.h"
#include "app/model/sistema_residencial.h"
#include "app/reports/certificado/listas_interno.h"

namespace sistemas {

// The fuel of the first and second boiler (its biomass fuel for a biomass boiler).
inline const std::string& CombustibleCaldera1(const Instalaciones& i) {
  return i.TipoGenerador1 == "Biomasa" ? i.CombCalorBio1 : i.CombCalor1;
}
inline const std::string& CombustibleCaldera2(const Instalaciones& i) {
  return i.TipoGenerador2 == "Biomasa" ? i.CombCalorBio2 : i.CombCalor2;
}

// The efficiency of n units of electric input `we` each delivering together
// `potencia`; NaN (shown "-") without units or input.
inline float RendimientoUnidad(int n, float potencia, float we) {
  if (!(n > 0) || !(we > 0.0f)) return std::numeric_limits<float>::quiet_NaN();
  return potencia / (static_cast<float>(n) * we);
}

// The air units that give heating and cooling.
inline bool EsUnidadAire(const std::string& s) {
  return instal::Es(s, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                        "Caudal refrigerante variable", "Rooftop"});
}

// The hot-water schemes with a store on the generator or the solar side.
inline bool EsEsquemaACS(const std::string& d) {
  return instal::Es(d, {"Interacumu+lado_generador", "Intercamb+Depósito", "Interacumu+lado_solar"});
}

// Calls f(service text, installation) with the first installation of every
// system of the building, in order; a system without installation gives
// nothing.
template <class F>
void PrimerasInstalaciones(const Edificio& e, F&& f) {
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = e.GetSistemaResidencial(s);
    if (sistema == nullptr || sistema->NumInstalaciones() == 0) continue;
    f(sistema->GetTipoSistema(), *sistema->GetInstalaciones(0));
  }
}

// --- Annual sums of the last run (kWh) ----------------------------------------
using Suma = float& (*)(Instalaciones&);
inline constexpr Suma ConsumoCal1 = instal::ConsumoCalefaccion, ProduccionCal1 = instal::ProduccionCalefaccion,
                      ConsumoCal2 = instal::ConsumoCalefaccion2, ProduccionCal2 = instal::ProduccionCalefaccion2,
                      ConsumoACS1 = instal::ConsumoACS, ProduccionACS1 = instal::ProduccionACS,
                      ConsumoACS2 = instal::ConsumoACS2, ProduccionACS2 = instal::ProduccionACS2,
                      ConsumoRef = instal::ConsumoRefrigeracion, ProduccionRef = instal::ProduccionRefrigeracion,
                      ConsumoTotal = instal::ConsumoTotal, ProduccionTotal = instal::ProduccionTotal;

// Reads a sum; the record is not changed.
inline float Leer(const Instalaciones& i, Suma suma) { return suma(const_cast<Instalaciones&>(i)); }

// The seasonal efficiency factor x produced / consumed, in general-p; the
// text `sinConsumo` when nothing was consumed.
inline std::string Cociente(float factor, const Instalaciones& i, Suma consumo, Suma produccion, int p,
                            const char* sinConsumo) {
  const float e = Leer(i, consumo);
  if (!(e > 0.0f)) return sinConsumo;
  return listas::General(factor * Leer(i, produccion) / e, p);
}

}  // namespace sistemas
