#pragma once
// The standard texts of the predefined improvement measures, as the
// certificate prints them. Measures are known by their number (3 to 101,
// the same numbers in the measure selection, the improvement studies and
// the certificate report).

#include <string>
#include <vector>

// The standard text of measure `numero`; empty for a number without one.
// Depends on the number alone.
std::string TextoMedidaMejora(int numero);

// The numbers that have a text, in increasing order (70 of them).
std::vector<int> NumerosMedidasMejora();
