#pragma once
// Time lag of the envelope responses and internal loads: a fraction f of
// each hour's value acts in its own hour, the rest is spread over that hour
// and the 22 following ones by fixed weights (per cent, adding up to 100).
// The first hours of the year take their past from the end of the same year.

#include <array>

namespace motor {

inline constexpr std::array<int, 23> kPesosDesfase = {31, 16, 11, 7, 6, 4, 4, 3, 3, 2, 2, 2,
                                                      1,  1,  1,  1, 1, 1, 1, 1, 1, 0, 0};

// y[h] = f x[h] + (1 - f) 0.01 (w0 x[h] + w1 x[h-1] + ... + w22 x[h-22]) for
// h = 1..8760, every term from the values before the lag. `serie` holds
// 8761 values, hour h at index h.
void AplicarDesfase(float* serie, float f);

}  // namespace motor
