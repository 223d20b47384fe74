#pragma once
// The daily hot-water demand a new hot-water store is sized for.

class Edificio;

namespace resultados {

// Litres a day: the building's stored daily consumption (DemandaDiariaAcs)
// when it holds one; while that is 0 (nobody has stored one, as in a new
// building), the demand the "Global" page computes for the building as it
// stands (calculo::LitrosACSDiaUsados). 0 without a calculation object, and
// never negative or not finite. The quick generator and the systems window
// size their stores with it.
float DemandaDiariaDimensionado(const Edificio& edificio);

}  // namespace resultados
