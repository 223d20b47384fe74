#pragma once
// The building's design ventilation flow.

class Edificio;
class Recinto;
struct Ventilacion;

namespace basicas {

// The design air flow (m3/h): the air changes per hour of "Global" times the
// volume of the building's first zone; 0 for a building without zones. The
// fans are rated on it, and every window, document and file shows it.
float CaudalDiseno(const Edificio& e);
// The same of the first zone and the ventilation record already at hand.
float CaudalDiseno(const Recinto& primeraZona, const Ventilacion& v);

}  // namespace basicas
