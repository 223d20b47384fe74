#pragma once
// Where the thermal model keeps its per-zone coefficients inside the zone's
// working storage, and the names the thermal model gives the zone's hourly
// series.
//
// The zone record has one row block (`CoeficientesHorarios`, 21 x 24) and
// one flat block (`CoeficientesZona`, 41 reals) for the engine. The thermal
// model uses them as follows:
//   CoeficientesHorarios[c][r]   response factor of element class c at lag r (W/K)
//   CoeficientesZona[0..16]      steady conductance A x U of classes 0..16 (W/K)
//   CoeficientesZona[17..31]     ground coefficients of floors 1..3 and walls 1..2,
//                                three each: steady, outdoor periodic, indoor periodic (W/K)
//   CoeficientesZona[32]         thermal-bridge coefficient (W/K)
//   CoeficientesZona[33]         window leakage (m3/h)
//   CoeficientesZona[34]         shutter-box leakage (m3/h)
// The window conductances by hour of the day are `FactorHuecosVerano` and
// `FactorHuecosInvierno` of the zone; the hourly window U values of a group
// are `FactorHorarioVerano` and `FactorHorarioInvierno` of the group.

#include <array>

#include "app/model/recinto.h"

namespace termico {

// The demands of an hour (kWh) from the zone's loads of the hour (W). An
// hour's demand is never below 0: heating is stored negative, a heating load
// above 0 or a cooling load below 0 (the fans' heat lifts the free-floating
// temperature over the set-point without a load to remove) asks for nothing.
struct DemandasHora {
  float calefaccion = 0, refrigeracion = 0;
};
inline DemandasHora DemandasDeLaHora(float cargaCalefaccion, float cargaRefrigeracion) {
  return {cargaCalefaccion <= 0.0f ? 0.001f * cargaCalefaccion : 0.0f,
          cargaRefrigeracion >= 0.0f ? 0.001f * cargaRefrigeracion : 0.0f};
}

// Element classes of the response factors.
enum ClaseRespuesta : int {
  Total = 0,
  MuroNorte = 1,
  MuroOeste = 2,
  MuroSurOeste = 3,
  MuroSur = 4,
  MuroSurEste = 5,
  MuroEste = 6,
  MuroTerreno = 7,
  MuroLocalNoHab = 8,
  MuroAdiabatico = 9,
  CubiertaExt = 10,
  CubiertaTerreno = 11,
  CubiertaBuhardilla = 12,
  CubiertaAdiabatica = 13,
  SueloExt = 14,
  SueloLocalNoHab = 15,
  SueloVacioSanitario = 16,
  SueloTerreno = 17,
  SueloAdiabatico = 18,
  MasaInterior = 19,
  ForjadoInterior = 20,
};
inline constexpr int kClasesRespuesta = 21;
inline constexpr int kClasesConductancia = 17;
inline constexpr int kRetardos = 24;

// Ground heat-transfer coefficients of one element, W/K.
struct CoeficientesTerreno {
  float Estacionario = 0;
  float PeriodicoExterior = 0;
  float PeriodicoInterior = 0;
};

inline constexpr int kPosTerrenoSuelo = 17;  // floors 1..3: 17, 20, 23
inline constexpr int kPosTerrenoMuro = 26;   // walls 1..2: 26, 29
inline constexpr int kPosPuentesTermicos = 32;
inline constexpr int kPosInfiltracionHuecos = 33;
inline constexpr int kPosInfiltracionCajas = 34;

inline float& FactorRespuesta(Recinto& r, int clase, int retardo) {
  return r.CoeficientesHorarios[static_cast<std::size_t>(clase)][static_cast<std::size_t>(retardo)];
}
inline float FactorRespuesta(const Recinto& r, int clase, int retardo) {
  return r.CoeficientesHorarios[static_cast<std::size_t>(clase)][static_cast<std::size_t>(retardo)];
}
inline float& ConductanciaUA(Recinto& r, int clase) { return r.CoeficientesZona[static_cast<std::size_t>(clase)]; }
inline float ConductanciaUA(const Recinto& r, int clase) {
  return r.CoeficientesZona[static_cast<std::size_t>(clase)];
}

// k = 1..3 (floors on the ground), 1..2 (walls against the ground).
inline CoeficientesTerreno TerrenoSuelo(const Recinto& r, int k) {
  const std::size_t p = static_cast<std::size_t>(kPosTerrenoSuelo + 3 * (k - 1));
  return {r.CoeficientesZona[p], r.CoeficientesZona[p + 1], r.CoeficientesZona[p + 2]};
}
inline void FijarTerrenoSuelo(Recinto& r, int k, const CoeficientesTerreno& c) {
  const std::size_t p = static_cast<std::size_t>(kPosTerrenoSuelo + 3 * (k - 1));
  r.CoeficientesZona[p] = c.Estacionario;
  r.CoeficientesZona[p + 1] = c.PeriodicoExterior;
  r.CoeficientesZona[p + 2] = c.PeriodicoInterior;
}
inline CoeficientesTerreno TerrenoMuro(const Recinto& r, int k) {
  const std::size_t p = static_cast<std::size_t>(kPosTerrenoMuro + 3 * (k - 1));
  return {r.CoeficientesZona[p], r.CoeficientesZona[p + 1], r.CoeficientesZona[p + 2]};
}
inline void FijarTerrenoMuro(Recinto& r, int k, const CoeficientesTerreno& c) {
  const std::size_t p = static_cast<std::size_t>(kPosTerrenoMuro + 3 * (k - 1));
  r.CoeficientesZona[p] = c.Estacionario;
  r.CoeficientesZona[p + 1] = c.PeriodicoExterior;
  r.CoeficientesZona[p + 2] = c.PeriodicoInterior;
}
inline float& HPuentesTermicos(Recinto& r) { return r.CoeficientesZona[kPosPuentesTermicos]; }
inline float HPuentesTermicos(const Recinto& r) { return r.CoeficientesZona[kPosPuentesTermicos]; }
inline float& InfiltracionHuecos(Recinto& r) { return r.CoeficientesZona[kPosInfiltracionHuecos]; }
inline float InfiltracionHuecos(const Recinto& r) { return r.CoeficientesZona[kPosInfiltracionHuecos]; }
inline float& InfiltracionCajasPersiana(Recinto& r) { return r.CoeficientesZona[kPosInfiltracionCajas]; }
inline float InfiltracionCajasPersiana(const Recinto& r) { return r.CoeficientesZona[kPosInfiltracionCajas]; }

// Hourly series of the installations that the installations pass of the
// driver reads (slots of `SalidasInstalaciones`, written by the installations
// of each hour): pump electric power of the hour by service (W) and the
// total and sensible cooling that the units delivered (W).
inline constexpr int kSalidaBombasACS = 0;
inline constexpr int kSalidaBombasRefrigeracion = 1;
inline constexpr int kSalidaBombasCalefaccion = 2;
inline constexpr int kSalidaFrioTotalAportado = 9;
inline constexpr int kSalidaFrioSensibleAportado = 11;

}  // namespace termico
