#pragma once
// Sun and shading, solar protections and collectors, ground and window U
// values, unheated spaces, thermal bridges and global geometry.
//
// Angles cross every interface in degrees: azimuths from south, positive
// towards the west (south 0, west 90, east -90, north 180); tilt 0 horizontal,
// 90 vertical; altitude above the horizon. Irradiances in W/m2. Window groups
// are passed by number counted from 1. No routine returns NaN or infinity.

#include <optional>
#include <string>
#include <string_view>

struct Construccion;
class Edificio;
class Huecos;

// The fourteen default thermal-bridge values of the construction record.
struct ValoresPuentesTermicos {
  float U_L_Puentes_ventanas = 0;
  float U_L_Puentes_forjados = 0;
  float U_L_Puentes_cubiertas = 0;
  float U_L_Puentes_suelo_exterior = 0;
  float U_L_Puentes_esquina_saliente = 0;
  float U_L_Puentes_pilares = 0;
  float U_L_Puentes_suelo_terreno = 0;
  float fi_Puentes_ventanas = 0;
  float fi_Puentes_forjados = 0;
  float fi_Puentes_cubiertas = 0;
  float fi_Puentes_suelo_exterior = 0;
  float fi_Puentes_esquina_saliente = 0;
  float fi_Puentes_pilares = 0;
  float fi_Puentes_suelo_terreno = 0;
};

class RutinasEnvolvente {
 public:
  virtual ~RutinasEnvolvente() = default;

  // ---- Solar position and irradiance ----
  // Solar hour: 12 at solar noon; the hour angle is truncated to whole degrees.
  float AzimutSolar(float declinacion, float horaSolar, float latitud, float alturaSolar) const;
  // 0 when the sun is not above the horizon.
  float AlturaSolar(float declinacion, float horaSolar, float latitud) const;
  // Cosine of the angle of incidence of the beam on a plane (not clamped).
  float CosenoIncidencia(float inclinacion, float azimut1, float azimut2, float alturaSolar) const;
  // Isotropic sky with ground reflectance 0.2; Bn direct normal, Dh diffuse horizontal.
  float RadiacionSuperficieInclinada(float inclinacion, float azimutPlano, float azimutSol, float anguloCenital,
                                     float Bn, float Dh) const;
  // The same weighted for transmission through glazing.
  float RadiacionSolarVidrio(float inclinacion, float azimutPlano, float azimutSol, float anguloCenital, float Bn,
                             float Dh) const;
  // Clear-sky irradiance on a plane at the active building's latitude and
  // altitude (0 without an active building). The solar hour is not used.
  float RadiacionCieloDespejado(float dia, int mes, float horaSolar, float alturaSolar, float azimutSol,
                                float azimutPlano, float inclinacion) const;
  // The same for a given latitude (degrees) and altitude above sea level (m).
  float RadiacionCieloDespejado(float dia, int mes, float horaSolar, float alturaSolar, float azimutSol,
                                float azimutPlano, float inclinacion, float latitud, int altitud) const;

  // ---- Window shading by fixed elements ----
  // Facade azimuth of an orientation text ("E" -90, "SE" -45, "S" 0, "SO" 45, "O" 90, else 180).
  static float AzimutFachada(std::string_view orientacion);
  // Shaded fraction (0 to 1) of the opening of window group `grupo` of the
  // active building at an hour of the day (1 to 24, 12 solar noon) and day of
  // the year; fills the solar altitude, the solar azimuth (only while the sun
  // is up), the facade azimuth and the sunlit flag ("Si"/"No"). A group that
  // does not exist counts as an opening without area (wholly shaded).
  float FraccionSombraHueco(int hora, std::string_view orientacion, int dia, float& alturaSolar, float& azimutSolar,
                            float& azimutFachada, std::string& soleado, int grupo) const;
  // The same for a given latitude and opening (R setback, L overhang, D
  // distance to the overhang, W width, H height).
  float FraccionSombraHueco(int hora, std::string_view orientacion, int dia, float& alturaSolar, float& azimutSolar,
                            float& azimutFachada, std::string& soleado, float latitud, float R, float L, float D,
                            float W, float H) const;
  float FraccionSoleadaHueco(float azimutSolar, float anguloCenital, std::string_view orientacion, float R, float L,
                             float D, float W, float H) const;
  float FactorSombraAlero(float L, float D, float H, std::string_view orientacion) const;
  float FactorSombraRetranqueo(float R, float W, float H, std::string_view orientacion) const;
  float FactorSombraLucernario(float X, float Y, float Z) const;
  float FactorSombraProteccion(int indice, std::string_view orientacion) const;
  // Solar gain through the glazing of window group `grupo` of the active
  // building (0 for a group that does not exist), or of a given group.
  float GananciaSolarHueco(float area, std::string_view orientacion, int grupo, float irradiancia) const;
  float GananciaSolarHueco(float area, std::string_view orientacion, const Huecos& grupo, float irradiancia) const;

  // ---- Movable solar protections ----
  float FactorSolarProteccionActivada(int proteccion, int tipoCristal, float uCristal) const;
  float FraccionProteccionActivada(int hora, std::string_view estacion, int controlVerano, int controlInvierno,
                                   float irradiancia) const;
  float FraccionCierreProteccion(int hora, std::string_view estacion, int controlVerano, int controlInvierno) const;
  float FraccionCierreHoraria(int hora, std::string_view estacion) const;

  // ---- Solar collectors ----
  // Useful heat of a field of flat collectors in one hour (W); 0 when off.
  float CalorColectorSolar(float numero, float areaColector, float eta0, float a1, float a2, float caudalPorArea,
                           float tEntrada, float irradiancia, float tExterior, float saltoMinimo,
                           float calorEspecifico) const;
  // Most passes of the collector iteration before the balance is solved directly.
  static constexpr int kMaxPasadasColector = 100;
  float ContribucionSolarMinima(std::string_view zonaSolar, float demandaDiaria) const;

  // ---- Unheated spaces ----
  float FactorReduccionNoHabitable(float Hiu, float Hue, int nivel) const;

  // ---- Ground, unheated-space and window U values ----
  float InterpolarBilineal(float x, float x1, float x2, float y, float y1, float y2, float q11, float q12, float q21,
                           float q22) const;
  float InterpolarUSolera(float Ra, float D, float B) const;
  float InterpolarUSoleraEnterrada(float Rf, float z, float B) const;
  float InterpolarUMuroEnterrado(float Rm, float z) const;
  float InterpolarFactorReduccion(float razonAreas, std::string_view aislamiento, std::string_view ventilacion) const;
  float InterpolarUSueloVentilado(float B, float Rf) const;
  float CalcularUNoHabitable(float Aiu, float Uiu, float Aue, float Uue, int nivel) const;
  float CalcularUSolera(float U, float A, float P, float z, std::string_view tipo, float D, float Ra) const;
  float CalcularUMuroTerreno(float U, float z) const;
  float CalcularUSueloVentilado(float U, float A, float P) const;
  // U of window group `grupo` of the active building (0 for a group that does
  // not exist), or of a given group; Ug or Uf 0 take the group's own.
  float CalcularUHueco(int grupo, float Ug, float Uf) const;
  float CalcularUHueco(const Huecos& grupo, float Ug, float Uf) const;
  // Linear transmittance of the glass edge by glass and frame kind.
  static float PsiBordeVidrio(int tipoCristal, int marco);

  // ---- Ground heat transfer (ISO 13370), W/K ----
  float HSueloEstacionario(float U, float A, float P, float z, float D, float Ra, std::string_view tipo) const;
  float HSueloPeriodicoInterior(float U, float A, float P, float z, float D, float Ra, std::string_view tipo) const;
  float HSueloPeriodicoExterior(float U, float A, float P, float z, float D, float Ra, std::string_view tipo) const;
  float HMuroSotanoEstacionario(float U, float A, float z, float x) const;
  float HMuroSotanoPeriodicoInterior(float U, float A, float x) const;
  float HMuroSotanoPeriodicoExterior(float U, float A, float z, float x) const;
  float HTerrenoEstacionario(float a, float A) const;
  float HTerrenoPeriodicoInterior(float a, float A) const;
  float HTerrenoPeriodicoExterior(float a, float A) const;

  // ---- Default thermal-bridge values ----
  // Values of the mode "Lider" for a climate zone; nothing for a zone
  // without a winter letter.
  static std::optional<ValoresPuentesTermicos> PuentesTermicosModoLider(std::string_view zona);
  // The same for the active building's climate zone.
  std::optional<ValoresPuentesTermicos> PuentesTermicosModoLider() const;
  // Writes the defaults of the record's bridge definition for a climate zone
  // into the record (nothing in the mode "Dar valores").
  void ConstruccionPorDefecto(Construccion& construccion, std::string_view zona) const;
  // The same on the active building's construction record, stored back; does
  // nothing while the main window is in batch mode.
  void ConstruccionPorDefecto() const;

  // ---- Global geometry ----
  // Building height: total volume over the area of the lowest floors, never
  // less than the mean storey height; 0 without habitable area.
  float CalcularGeometriaGlobal() const;
  float CalcularGeometriaGlobal(const Edificio& edificio) const;

  // ---- Thermal-bridge lengths ----
  // When the construction record's lengths mode is "Estimados", estimates the
  // bridge lengths (whole metres) from the envelope areas and stores them as
  // derived values (the building's results stay).
  void EstimarPuentesTermicos() const;
  void EstimarPuentesTermicos(Edificio& edificio) const;
};
