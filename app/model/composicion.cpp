#include "app/model/composicion.h"

#include <stdexcept>

#include "app/model/edificio.h"

material::material(std::string nombre, float espesor, float conductividad, float densidad, float calorEspecifico,
                   std::string iniciales, float resistencia, float resistividadVapor, std::string tipo,
                   std::string grupo, std::string baseCte, std::string aplicacion)
    : Nombre_material(std::move(nombre)),
      Espesor(espesor),
      Conductividad(conductividad),
      Densidad(densidad),
      CalorEspecifico(calorEspecifico),
      Iniciales(std::move(iniciales)),
      Resistencia_termica(resistencia),
      Resisvidad_relativa_vapor(resistividadVapor),
      Material(std::move(tipo)),
      Grupo(std::move(grupo)),
      Pertenece_a_base_de_datos_CTE(std::move(baseCte)),
      Aplicacion(std::move(aplicacion)) {}

bool material::EsIgual(const material& otro) const {
  if (Conductividad != otro.Conductividad) return false;
  if (Espesor != otro.Espesor) return false;
  return Nombre_material == otro.Nombre_material;
}

material* material::IncrementarUsos() {
  ++usos_;
  return this;
}

material* material::DecrementarUsos() {
  --usos_;
  return this;
}

material* material::Duplicar() const {
  return new material(Nombre_material, Espesor, Conductividad, Densidad, CalorEspecifico, Iniciales,
                      Resistencia_termica, Resisvidad_relativa_vapor, Material, Grupo, Pertenece_a_base_de_datos_CTE,
                      Aplicacion);
}

composicion::~composicion() {
  for (material* m : capas_) m->DecrementarUsos();
}

void composicion::CambioDeDatos() {
  if (edificio_) edificio_->InvalidarResultados();
}

material* composicion::AnadirCapa(material* m) {
  if (!m) throw std::invalid_argument("Capa sin material");
  capas_.push_back(m);
  m->IncrementarUsos();
  CambioDeDatos();
  return m;
}

material* composicion::QuitarCapa(int i) {
  if (i < 0 || i >= NumCapas()) throw std::out_of_range("Capa inexistente");
  material* m = capas_[i];
  capas_.erase(capas_.begin() + i);
  m->DecrementarUsos();
  CambioDeDatos();
  return m;
}

int composicion::VaciarCapas() {
  const bool habia = !capas_.empty();
  while (!capas_.empty()) {
    capas_.front()->DecrementarUsos();
    capas_.erase(capas_.begin());
  }
  if (habia) CambioDeDatos();
  return 0;
}

material* composicion::GetCapa(int i) const {
  if (i < 0 || i >= NumCapas()) throw std::out_of_range("Capa inexistente");
  return capas_[i];
}
