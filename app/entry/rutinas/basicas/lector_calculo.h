#pragma once
// What the routines read of a building's calculation block (BaseCalculo).
// The block belongs to the engine, which links these routines, so the engine
// installs the reader; until it does, a building reads as one whose block
// was never filled (every limit and the added recoverer's efficiency 0).

#include <array>

class Edificio;

// Band limits A/B, B/C, C/D, D/E, E/F, F/G (first index) of the 12 rating
// indicators (second index, in the order of ClaseEnergetica).
using LimitesClaseEnergetica = std::array<std::array<float, 12>, 6>;

struct LectorBaseCalculo {
  // Fills the limits; false when the building has no calculation object.
  bool (*LimitesClase)(const Edificio& edificio, LimitesClaseEnergetica& limites) = nullptr;
  // Efficiency (%) of a heat recoverer that an improvement measure adds; 0 when none.
  float (*EficienciaRecuperadorMejora)(const Edificio& edificio) = nullptr;
};

// Installs the reader; returns the previous one.
LectorBaseCalculo InstalarLectorBaseCalculo(const LectorBaseCalculo& lector);
const LectorBaseCalculo& LectorBaseCalculoInstalado();

// Installs a reader for a scope and restores the previous one on every path.
class LectorBaseCalculoActual {
 public:
  explicit LectorBaseCalculoActual(const LectorBaseCalculo& l) : anterior_(InstalarLectorBaseCalculo(l)) {}
  ~LectorBaseCalculoActual() { InstalarLectorBaseCalculo(anterior_); }
  LectorBaseCalculoActual(const LectorBaseCalculoActual&) = delete;
  LectorBaseCalculoActual& operator=(const LectorBaseCalculoActual&) = delete;

 private:
  LectorBaseCalculo anterior_;
};
