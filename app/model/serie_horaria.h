#pragma once
// Hourly arrays of the model: one value per hour of the year, indexed by the
// hour 1 to 8760. Element 0 carries no hour (a few users keep a yearly total
// there, each says so).

#include <algorithm>
#include <cstddef>
#include <memory>

inline constexpr int kHorasAno = 8760;
inline constexpr int kElementosHorarios = kHorasAno + 1;

// A fixed block of 8761 floats kept on the heap, so that a zone with its
// forty-odd series stays a reasonable object. Allocated once when the series
// is made; indexing never allocates. Copies are deep.
class SerieHoraria {
 public:
  static constexpr std::size_t Tamano = kElementosHorarios;

  SerieHoraria() : v_(new float[Tamano]()) {}
  SerieHoraria(const SerieHoraria& o) : v_(new float[Tamano]) { std::copy_n(o.v_.get(), Tamano, v_.get()); }
  SerieHoraria& operator=(const SerieHoraria& o) {
    if (this != &o) std::copy_n(o.v_.get(), Tamano, v_.get());
    return *this;
  }
  // No move: a series always owns its block.

  float& operator[](std::size_t hora) { return v_[hora]; }
  const float& operator[](std::size_t hora) const { return v_[hora]; }
  static constexpr std::size_t size() { return Tamano; }
  float* data() { return v_.get(); }
  const float* data() const { return v_.get(); }
  float* begin() { return v_.get(); }
  float* end() { return v_.get() + Tamano; }
  const float* begin() const { return v_.get(); }
  const float* end() const { return v_.get() + Tamano; }
  void fill(float valor) { std::fill_n(v_.get(), Tamano, valor); }

  friend bool operator==(const SerieHoraria& a, const SerieHoraria& b) {
    return std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  std::unique_ptr<float[]> v_;
};
