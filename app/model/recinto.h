#pragma once
// A thermal zone: its description (name, volume, floor area, envelope areas
// by element class and orientation, renovation flags) and the working
// storage of the calculation engine (hourly series and coefficients).
//
// Every field is a public data member that the pages, the readers and
// writers and the engine read and write in place on the zone the building
// returns. A page that changes a field in place tells the building with
// Edificio::InvalidarResultados().
//
// Arrays over element classes hold class 1 at index 0. Orientations in this
// order: norte, oeste, sur_oeste, sur, sur_este, este.

#include <array>
#include <span>
#include <string>

#include "app/model/serie_horaria.h"

class Edificio;

class Recinto {
 public:
  Recinto();
  // An independent copy without owner. The photovoltaic, installation and
  // fan series (17 in all) and element 0 of the two window factor profiles
  // start at 0 in the copy: they come from the copy's own next run.
  Recinto(const Recinto& otro);
  Recinto& operator=(const Recinto&) = delete;
  // A zone still listed in a building leaves it first (the window columns
  // that named it are updated, see Edificio::QuitarRecinto).
  virtual ~Recinto();
  // The zone's type text, "Recinto".
  virtual std::string NombreTipo() const;

  // The building whose zone list holds this zone; none when not listed.
  Edificio* Propietario() const { return edificio_; }

  // --- Identity and legacy description -----------------------------------
  std::string Nombre;
  float Volumen_total_m3 = 0;
  float Suelo_habitable_m2 = 0;
  float CaudalAireExteriorNominal = 0;
  std::string Uso;
  std::string Control;
  float EficienciaIluminacionProyecto = 0;
  float EficienciaIluminacionHE3 = 0;
  float CargaIluminacion = 0;

  // --- Envelope areas (m2) and perimeters (m) ----------------------------
  std::array<float, 3> Cubierta_horiz_sol_m2{};
  std::array<float, 3> Cubierta_horiz_sombra_m2{};
  std::array<float, 3> Cubierta_incl_norte_m2{}, Cubierta_incl_oeste_m2{}, Cubierta_incl_sur_oeste_m2{},
      Cubierta_incl_sur_m2{}, Cubierta_incl_sur_este_m2{}, Cubierta_incl_este_m2{};
  std::array<float, 3> Cubierta_incl_norte_Sombra_m2{}, Cubierta_incl_oeste_Sombra_m2{},
      Cubierta_incl_sur_oeste_Sombra_m2{}, Cubierta_incl_sur_Sombra_m2{}, Cubierta_incl_sur_este_Sombra_m2{},
      Cubierta_incl_este_Sombra_m2{};
  std::array<float, 2> Cubierta_techo_ventilado_m2{};
  std::array<float, 2> Cubierta_buhardilla_ext_m2{};
  std::array<float, 2> Cubierta_adiabatico_m2{};
  std::array<float, 2> Cubierta_terreno_m2{};
  std::array<float, 5> Muro_ext_norte_m2{}, Muro_ext_oeste_m2{}, Muro_ext_sur_oeste_m2{}, Muro_ext_sur_m2{},
      Muro_ext_sur_este_m2{}, Muro_ext_este_m2{};
  // Part of the exterior wall area outside the first plane of the facade (no north).
  std::array<float, 5> Muro_ext_Var_oeste_m2{}, Muro_ext_Var_sur_oeste_m2{}, Muro_ext_Var_sur_m2{},
      Muro_ext_Var_sur_este_m2{}, Muro_ext_Var_este_m2{};
  std::array<float, 2> Muro_otro_local_m2{};
  std::array<float, 2> Muro_otro_local_ext_m2{};
  std::array<float, 2> Muro_al_terreno_m2{};
  std::array<float, 2> Muro_adiabatico_m2{};
  std::array<float, 2> Suelo_ext_m2{};
  std::array<float, 2> Suelo_otro_local_m2{};
  std::array<float, 2> Suelo_otro_local_ext_m2{};
  std::array<float, 2> Suelo_vacio_sanitario_m2{};
  std::array<float, 2> Suelo_adiabatico_m2{};
  std::array<float, 2> Perimetro_Ext_Vacio_Sanitario_m{};
  std::array<float, 3> Suelo_al_terreno_m2{};
  std::array<float, 3> Perimetro_Ext_Suelo_Terreno_m{};

  // --- Renovation flags (1 renovated, 0 not) -----------------------------
  int RMuroExt1Reh = 0, RMuroExt2Reh = 0, RMuroExt3Reh = 0, RMuroExt4Reh = 0, RMuroExt5Reh = 0;
  int RMuroOLocal1Reh = 0, RMuroOLocal2Reh = 0, RMuroTerreno1Reh = 0, RMuroTerreno2Reh = 0;
  int RMuroDusoMedianera1Reh = 0, RMuroDusoMedianera2Reh = 0;
  int RMuroInteriorDUso1Reh = 0, RMuroInteriorDUso2Reh = 0, RMuroInteriorMUso1Reh = 0, RMuroInteriorMUso2Reh = 0;
  int RCubiertaExt1Reh = 0, RCubiertaExt2Reh = 0, RCubiertaExt3Reh = 0;
  int RCubiertaExtInc1Reh = 0, RCubiertaExtInc2Reh = 0, RCubiertaExtInc3Reh = 0;
  int RCubiertaOLocal1Reh = 0, RCubiertaOLocal2Reh = 0, RCubiertaTerreno1Reh = 0, RCubiertaTerreno2Reh = 0;
  int RCubiertaDUsoMedianera1Reh = 0, RCubiertaDUsoMedianera2Reh = 0;
  int RCubiertaInteriorMUso1Reh = 0, RCubiertaInteriorMUso2Reh = 0;
  int RCubiertaInteriorDUso1Reh = 0, RCubiertaInteriorDUso2Reh = 0;
  int RSueloTerreno1Reh = 0, RSueloTerreno2Reh = 0, RSueloTerreno3Reh = 0;
  int RSueloOLocal1Reh = 0, RSueloOLocal2Reh = 0, RSueloVacio1Reh = 0, RSueloVacio2Reh = 0;
  int RSueloExterior1Reh = 0, RSueloExterior2Reh = 0;
  int RSueloDUsoMedianera1Reh = 0, RSueloDUsoMedianera2Reh = 0;
  int RSueloInteriorMUso1Reh = 0, RSueloInteriorMUso2Reh = 0, RSueloInteriorDUso1Reh = 0,
      RSueloInteriorDUso2Reh = 0;

  // The 46 flags with the project-file element that carries each, in the
  // order above (15 walls, 16 roofs, 15 floors).
  struct MarcaRehabilitacion {
    const char* nombre;
    int Recinto::*campo;
  };
  static std::span<const MarcaRehabilitacion> MarcasRehabilitacion();

  // --- Working storage of the calculation engine -------------------------
  // Hourly series, 8761 values indexed by the hour 1..8760.
  SerieHoraria DemandaACSHoraria;         // kWh
  SerieHoraria DemandaACSInicialHoraria;  // kWh, copy read by the installations pass
  SerieHoraria DemandaRefrigeracionHoraria;  // kWh
  SerieHoraria DemandaCalefaccionHoraria;    // kWh
  SerieHoraria CargaRefrigeracion;        // Wh
  SerieHoraria CargaCalefaccion;          // Wh
  SerieHoraria CalorACSDefecto;           // Wh
  SerieHoraria FrioDefecto;               // Wh
  SerieHoraria CalorDefecto;              // Wh
  SerieHoraria CalorRecuperador;          // Wh
  SerieHoraria DemandaVentilacion;        // kWh
  SerieHoraria TempSalidaRecuperador;     // ºC
  SerieHoraria HorasFreeCooling;          // 0/1
  SerieHoraria HorasByPass;               // 0/1
  SerieHoraria CaudalAireExterior;        // m3/h
  SerieHoraria CaudalAireUTA;             // m3/h
  SerieHoraria CalorHumectador;           // Wh
  SerieHoraria TempSecaLocal;             // ºC
  SerieHoraria HumedadEspecificaLocal;    // kg/kg
  SerieHoraria AporteFotovoltaico;        // kWh
  static constexpr int NumSalidasInstalaciones = 15;
  std::array<SerieHoraria, NumSalidasInstalaciones> SalidasInstalaciones;  // meanings set by the engine
  SerieHoraria ConsumoVentilacion;        // Wh; element 0: the year's total in kWh
  std::array<SerieHoraria, 5> TempDepositoSolar;  // ºC, layers 1..5 of the solar tank
  SerieHoraria DifTempConsigna;           // ºC

  float HorasOcupadas = 0;
  std::array<std::array<float, 24>, 21> CoeficientesHorarios{};
  std::array<float, 41> CoeficientesZona{};
  std::array<float, 25> FactorHuecosVerano{};    // hours of the day 1..24
  std::array<float, 25> FactorHuecosInvierno{};  // hours of the day 1..24
  std::array<float, 21> SumasCubiertas{};

 private:
  friend class Edificio;
  Edificio* edificio_ = nullptr;
};
