#pragma once
// The shading of a window group and its control, as the windows page offers
// them and the building's description names them. A group stores the index
// of each choice; the texts are only shown.

#include <array>

namespace sombras_huecos {

inline constexpr std::array<const char*, 11> kFijas = {
    "Sin elementos fijos",   "Lamas horizontales 0º", "Lamas horizontales 30º", "Lamas horizontales 60º",
    "Lamas verticales -60º", "Lamas verticales -45º", "Lamas verticales -30º",  "Lamas verticales 0º",
    "Lamas verticales 30º",  "Lamas verticales 45º",  "Lamas verticales 60º"};

// Index 0 is no shading; 1 to 13 have their row in Accesorios.xml
// (FilaAccesorioDeSombraMovil).
inline constexpr std::array<const char*, 14> kMoviles = {"Sin elementos móviles",
                                                         "Persiana exterior blanca",
                                                         "Persiana exterior pastel",
                                                         "Persiana exterior oscura",
                                                         "Toldo exterior blanco",
                                                         "Toldo exterior pastel",
                                                         "Toldo exterior oscuro",
                                                         "Persiana interior veneciana blanca",
                                                         "Persiana interior veneciana pastel",
                                                         "Persiana interior veneciana oscura",
                                                         "Cortina interior blanca",
                                                         "Cortina interior pastel",
                                                         "Cortina interior oscura",
                                                         "Contraventanas"};

inline constexpr std::array<const char*, 10> kControlVerano = {
    "Manual: Día (Activo un 50% si Rad>300 W/m2) Noche(NO Activo)",
    "Manual: Día (Activo un 50% si Rad>500 W/m2) Noche(NO Activo)",
    "Manual: Día (Activo un 70% si Rad>300 W/m2) Noche(NO Activo)",
    "Manual: Día (Activo un 70% si Rad>500 W/m2) Noche(NO Activo)",
    "Manual: Día (Activo un 90% si Rad>300 W/m2) Noche(NO Activo)",
    "Manual: Día (Activo un 90% si Rad>500 W/m2) Noche(NO Activo)",
    "Automático: Día (Activo un 50% si le da el sol) Noche(NO Activo)",
    "Automático: Día (Activo un 70% si le da el sol) Noche(NO Activo)",
    "Automático: Día ( Activo un 90% si le da el sol) Noche(NO Activo)",
    "Defecto (30% activa)"};

inline constexpr std::array<const char*, 5> kControlInvierno = {
    "Día (NO Activo) Noche (Activo al 50%)", "Día (NO Activo) Noche (Activo al 70%)",
    "Día (NO Activo) Noche (Activo al 90%)", "Día (NO Activo) Noche(Activo al 100%)", "Defecto (30% activa)"};

}  // namespace sombras_huecos
