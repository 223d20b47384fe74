#pragma once
// Constructions and materials. A building has 52 construction slots, one per
// envelope element class; each construction is an ordered list of layers,
// and every layer refers to a material of the building's shared material
// list. A material counts the layers that refer to it.

#include <string>
#include <vector>

class Edificio;

class material {
 public:
  material(std::string Nombre_material, float Espesor, float Conductividad, float Densidad, float CalorEspecifico,
           std::string Iniciales, float Resistencia_termica, float Resisvidad_relativa_vapor, std::string Material,
           std::string Grupo, std::string Pertenece_a_base_de_datos_CTE, std::string Aplicacion);
  material(const material&) = delete;
  material& operator=(const material&) = delete;

  std::string Nombre_material;
  float Espesor = 0;         // m
  float Conductividad = 0;   // W/mK
  float Densidad = 0;        // kg/m3
  float CalorEspecifico = 0; // J/kgK
  std::string Iniciales;
  float Resistencia_termica = 0;        // m2K/W
  float Resisvidad_relativa_vapor = 0;  // relative vapour diffusion resistance
  std::string Material;
  std::string Grupo;
  std::string Pertenece_a_base_de_datos_CTE;  // "SI" / "NO"
  std::string Aplicacion;                     // "F" / "M"

  // Same conductivity, same thickness (exact) and same name (byte by byte);
  // the other fields are not compared.
  bool EsIgual(const material& otro) const;

  int GetUsos() const { return usos_; }
  material* IncrementarUsos();
  material* DecrementarUsos();

  // A new material with the twelve values of this one and no uses.
  material* Duplicar() const;

 private:
  int usos_ = 0;
};

class composicion {
 public:
  composicion() = default;
  explicit composicion(std::string nombre, float u = 0) : NombreComposicion(std::move(nombre)), U(u) {}
  // Removes every layer (lowering the use counts); the materials live on.
  ~composicion();
  composicion(const composicion&) = delete;
  composicion& operator=(const composicion&) = delete;

  std::string NombreComposicion;  // "No definido" marks an empty slot
  float U = 0;                    // W/m2K

  // Appends m as the last layer and raises its use count; returns m.
  material* AnadirCapa(material* m);
  // Removes the layer at position i (0 = first) and lowers its material's use
  // count; returns that material, which is not deleted.
  material* QuitarCapa(int i);
  // Removes every layer, the first one each time; returns 0.
  int VaciarCapas();
  material* GetCapa(int i) const;
  int NumCapas() const { return static_cast<int>(capas_.size()); }

  // The building whose slot this construction is; none for a loose one.
  Edificio* Propietario() const { return edificio_; }

 private:
  friend class Edificio;
  void CambioDeDatos();

  std::vector<material*> capas_;
  Edificio* edificio_ = nullptr;
};
