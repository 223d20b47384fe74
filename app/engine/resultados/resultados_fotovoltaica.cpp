// Photovoltaic production of up to three fields and their cell-temperature
// loss.
//
// The cell works at the air temperature plus 0.03 K per W/m2 of irradiance
// on the panel, and loses 0.4 % of its output per kelvin above 25 ºC (a cell
// below 25 ºC gains as much). The hourly output and the annual figure use
// that same loss; the annual figure is its mean over the year weighted by
// the irradiance, the share of the year's output it stands for. The
// efficiency of a field stays within 0 and 1.

#include <algorithm>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/entry/funbas.h"

namespace {

struct Campo {
  float potencia, area, azimut, inclinacion;
};

// Loss of the cell temperature (percent) at an irradiance G and air
// temperature T.
inline float PerdidaTemperatura(float G, float T) {
  const float celula = T + 0.03f * G;
  return 0.4f * (celula - 25.0f);
}

}  // namespace

float calculo::ProduccionFVHora(int hora) {
  Edificio& activo = resultados::Activo(*edificio);
  EntradasFV& f = entradasFV_;
  if (hora <= 1 || hora <= f.ultimaHora || f.edificio != &activo) {
    const DatosGenerales dg = activo.GetDatosGenerales();
    f.edificio = &activo;
    f.perfilUso = dg.PerfilUso;
    f.viviendas = dg.NVBloqueF;
    f.suciedad = dg.PSuciedad_FV;
    f.conversor = dg.PConversor_FV;
    const float potencia[3] = {dg.PotPico_FV, dg.PotPico_FV2, dg.PotPico_FV3};
    const float azimut[3] = {dg.Az_FV, dg.Az_FV2, dg.Az_FV3};
    const float inclinacion[3] = {dg.Incli_FV, dg.Incli_FV2, dg.Incli_FV3};
    for (int i = 0; i < 3; ++i) {
      f.potencia[i] = potencia[i];
      f.azimut[i] = azimut[i];
      f.inclinacion[i] = inclinacion[i];
    }
  }
  f.ultimaHora = hora;
  const float extra = activo.GetCalculo()->MejoraFotovoltaica;
  const std::size_t h = static_cast<std::size_t>(hora);
  float E = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float potencia = i == 0 ? f.potencia[0] + extra : f.potencia[i];
    const float G = FunBas->RadiacionSuperficieInclinada(f.inclinacion[i], f.azimut[i], AZIMUTS[h], CENITS[h],
                                                         IDIRECTA[h], IDIFUSA[h]);
    const float L = PerdidaTemperatura(G, TSE[h]);
    const float e = std::clamp((100.0f - f.suciedad - L - f.conversor) * 0.01f, 0.0f, 1.0f);
    E = E + potencia * G * e * 0.001f;
  }
  // A dwelling of a block receives an equal share of the block's
  // installation; without a count of dwellings it receives nothing.
  if (f.perfilUso == 2) E = resultados::Cociente(E, f.viviendas);
  if (activo.NumRecintos() > 0) {
    Edificio::EscrituraCalculo escritura(activo);
    activo.GetRecinto(0)->AporteFotovoltaico[h] = E;
  }
  return E;
}

float calculo::PerdidasTemperaturaFV() {
  Edificio& activo = resultados::Activo(*edificio);
  DatosGenerales dg = activo.GetDatosGenerales();
  const Campo campos[3] = {{dg.PotPico_FV, dg.Super_FV, dg.Az_FV, dg.Incli_FV},
                           {dg.PotPico_FV2, dg.Super_FV2, dg.Az_FV2, dg.Incli_FV2},
                           {dg.PotPico_FV3, dg.Super_FV3, dg.Az_FV3, dg.Incli_FV3}};
  float M[3] = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < 3; ++i) {
    double perdidaPorIrradiancia = 0.0, irradiancia = 0.0;
    for (std::size_t h = 1; h <= 8760; ++h) {
      const float G = FunBas->RadiacionSuperficieInclinada(campos[i].inclinacion, campos[i].azimut, AZIMUTS[h],
                                                           CENITS[h], IDIRECTA[h], IDIFUSA[h]);
      if (!(G > 0.0f)) continue;
      perdidaPorIrradiancia += static_cast<double>(G) * PerdidaTemperatura(G, TSE[h]);
      irradiancia += G;
    }
    M[i] = irradiancia > 0.0 ? static_cast<float>(perdidaPorIrradiancia / irradiancia) : 0.0f;
  }
  const float areas = dg.Super_FV + dg.Super_FV2 + dg.Super_FV3;
  float resultado = 0.0f;
  if (areas > 0.0f) resultado = (dg.Super_FV * M[0] + dg.Super_FV2 * M[1] + dg.Super_FV3 * M[2]) / areas;
  dg.PTcelula_FV = resultado;
  // A figure derived from the building's own data: it keeps its results.
  activo.GuardarDerivados(dg);
  return resultado;
}
