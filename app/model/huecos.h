#pragma once
// Window groups. A group describes one kind of opening of a building; how
// many openings it has, and in which zone, is kept in eight orientation
// columns: each column lists one zone per opening of that orientation.
//
// Orientation index of the columns: 0 north, 1 west, 2 south-west, 3 south,
// 4 south-east, 5 east, 6 (never holds openings), 7 horizontal (skylights).

#include <array>
#include <string>
#include <vector>

class Edificio;
class Huecos;
class Recinto;

class ColumnaHuecos {
 public:
  ColumnaHuecos() : ColumnaHuecos(0, 3.0f, 0, nullptr) {}
  // n openings of the building's first zone, spacing s, orientation k.
  ColumnaHuecos(int n, float s, int k, Edificio* edificio);
  ColumnaHuecos(const ColumnaHuecos& otra);
  // An exact copy of the other column (its zone list replaces this one's).
  ColumnaHuecos& operator=(const ColumnaHuecos& otra);

  // One entry per opening, naming the opening's zone (not owned).
  std::vector<Recinto*> Recintos;
  // [0] the obstacle in the next orientation towards the east, [1] the one
  // in the column's own orientation, [2] the one in the previous orientation
  // towards the west; m.
  std::array<float, 3> DistanciaObstaculo{};
  std::array<float, 3> AlturaObstaculo{};
  float Separacion_ventanas_vertical = 3.0f;
  float FactorArea = 1.0f;        // 1.0 except in the reference building
  float FactorFS = 1.0f;          // likewise
  float FactorReferencia = 1.0f;  // likewise
  float FactorSoleamiento = 0.0f; // working: sun exposure of the hour
  float FactorSombra = 1.0f;      // working: shading factor of the hour
  std::array<float, 11> HistoriaHoraria{};  // working: 1..10 the previous hourly inputs, newest at 1
  unsigned char Orientacion = 0;
  // Working: glazed area of the column, set by the engine each run.
  float SuperficieHuecos = 0.0f;

  // Appends zona n times (n openings of this orientation in that zone);
  // nothing when n <= 0.
  void AnadirRecintos(int n, Recinto* zona);
  // Removes up to n entries from the end, stopping when the list is empty.
  void QuitarRecintos(int n);
  // Number of openings of this orientation.
  int NumVentanas() const { return static_cast<int>(Recintos.size()); }
  // Brings the number of openings to n: more are appended with `zona`, fewer
  // are removed from the end (how the windows page stores a count).
  void FijarNumVentanas(int n, Recinto* zona);
  // Openings of this orientation in one zone.
  int NumVentanasEn(const Recinto* zona) const;

 private:
  friend class Huecos;
  void CambioDeDatos();
  Huecos* grupo_ = nullptr;
};

class Huecos {
 public:
  static constexpr int NumColumnas = 8;

  // A group with the defaults below and eight empty columns, registered with
  // the building (which then owns it). Create groups with new; a group made
  // without building (nullptr) belongs to its creator.
  explicit Huecos(Edificio* edificio);
  explicit Huecos(Edificio& edificio) : Huecos(&edificio) {}
  // A copy registered with the source's building, which owns it. Its entries
  // name the same zones as the source's. UHueco and FSHueco start at 0.
  Huecos(const Huecos& g);
  Huecos& operator=(const Huecos&) = delete;
  // A group still listed in a building leaves it first.
  ~Huecos();

  Edificio* Propietario() const { return edificio_; }

  std::array<ColumnaHuecos, NumColumnas> Columnas;
  ColumnaHuecos& Columna(int k) { return Columnas.at(static_cast<std::size_t>(k)); }
  const ColumnaHuecos& Columna(int k) const { return Columnas.at(static_cast<std::size_t>(k)); }

  std::string Nombre_hueco = "Grupo_1";
  float Ancho_m = 2.0f;
  float Alto_m = 1.0f;
  int Tipo_de_hueco = 0;  // 0 "Ventana", 1 "Puerta", 2 "Lucernario", 3 "Escaparate"
  float Distancia_alero_m = 0.0f;
  float Longitud_alero_m = 0.0f;
  float Retranqueo_m = 0.0f;
  int Indice_tipo_cristal = 0;
  int Indice_cristal_concreto = 0;
  int Indice_marco = 0;
  int Indice_tipo_junta = 0;
  int Indice_tipo_sombra_fija = 0;
  int Indice_tipo_sombra_movil = 0;
  int Indice_tipo_control_Verano = 0;
  int Indice_tipo_control_Invierno = 0;
  float U_cristal_W_m2K = 5.7f;
  int HuecoReh = 0;
  float FS_cristal_tanto_por_uno = 0.85f;
  float U_marco_W_m2K = 5.7f;
  float Fraccion_marco_tanto_por_cien = 10.0f;
  float Valor_multiplicativo_FS_verano = 1.0f;
  float Valor_multiplicativo_FS_invierno = 1.0f;
  float Valor_multiplicativo_U_verano = 1.0f;
  float Valor_multiplicativo_U_invierno = 1.0f;
  float Permeabilidad_Ventanas = 50.0f;
  int Existe_Caja_persiana = 1;        // 0 "Existe", 1 "No existe"
  int Tipo_de_U_Caja_persiana = 1;     // 0 "Sin aislamiento", 1 "1-2 cm aislamiento", 2 "2-4 cm aislamiento", 3 "Se falicita U"
  float U_Caja_de_persiana_W_m2K = 0.0f;
  int Tipo_de_Vinf_Caja_persiana = 0;  // 0 "Estanco", 1 "1 mm rendija", 2 "2 mm rendija", 3 "Se facilita V"
  float Vinf_Caja_de_persiana_m3_h = 0.0f;
  float Altura_Caja_de_persiana_m = 0.25f;
  // Working values of the engine.
  float UHueco = 0.0f;
  float FSHueco = 0.0f;
  std::array<float, 25> FactorHorarioVerano{};    // hours of the day 1..24
  std::array<float, 25> FactorHorarioInvierno{};  // hours of the day 1..24

  float GetAncho() const { return Ancho_m; }

 private:
  friend class Edificio;
  friend class ColumnaHuecos;
  struct SinRegistro {};
  // The copy without registering it anywhere (the building copy adopts it).
  Huecos(const Huecos& g, SinRegistro);
  void EnlazarColumnas();
  Edificio* edificio_ = nullptr;
};
