#pragma once
// The daily hot-water demand of a building, litres a day at 60 ºC.

class Edificio;
struct Ventilacion;

namespace resultados {

// Occupants of one dwelling with `dormitorios` double bedrooms (0 for a
// negative count, 7 from seven bedrooms on).
float OcupantesPorDormitorios(int dormitorios);
// Occupants of the building: over the dwelling types, dwellings × the
// occupants of one dwelling of the type.
float OcupantesTotales(const Ventilacion& v);

// The demand worked out from the building as it stands: occupants of the
// dwelling types × 28 × centralisation factor for a residential use; floor
// area / m2 per person × litres per person of the criterion for the others.
float DemandaACSDiaria(const Edificio& edificio);

// The building's one daily figure: the final figure set on the "Global" page
// (DemandaDiariaAcs) when above 0, else DemandaACSDiaria. The run simulates
// it; HE4, the annual hot-water energy, the documents, the writer and every
// sizing (stores, solar collectors, generators) read it. Never negative or
// not finite.
float LitrosACSDiaUsados(const Edificio& edificio);

// The minimum renewable share of the hot-water demand HE4 asks for a daily
// figure, percent: 70 from 5000 litres a day, else 60.
float AporteRenovableMinimoACS(float litrosDia);

}  // namespace resultados
