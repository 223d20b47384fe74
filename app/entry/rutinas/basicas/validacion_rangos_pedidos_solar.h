#pragma once
// Whether the systems window asks for the store of the solar-thermal
// installation of a building: the tab is brought by a hot-water
// installation the collectors feed, the scheme has a store, and the tab is
// in its full mode (the simplified mode sizes the store from the collector
// field and greys its edits).

#include <string_view>

class Edificio;
struct Instalaciones;
struct DatosGenerales;

namespace rangos::pedidos {

// The store the solar tab sizes for a collector field: 75 l for each m2 of
// collectors, four radii high (L/D 2).
inline constexpr float kLitrosDepositoPorM2 = 75.0f;
inline constexpr float kLDDepositoSolar = 2.0f;

// Whether installation `i` of a system of service `servicio` brings the
// solar-thermal tab by its feed.
bool TraePestanaSolar(std::string_view servicio, const Instalaciones& i);

// Whether the scheme item (Tipo_Inst_ST) has a store.
bool EsquemaConDeposito(int tipo);

// The store's volume and L/D, asked where the building has collectors, one
// of its installations brings the tab, and the full mode shows a scheme
// with a store.
bool PideDepositoSolar(const Edificio& e);
// The same with the solar data `d` in place of the building's own.
bool PideDepositoSolar(const Edificio& e, const DatosGenerales& d);

}  // namespace rangos::pedidos
