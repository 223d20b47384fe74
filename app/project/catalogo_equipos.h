#pragma once
// Default equipment of the equipment catalogue.

struct Instalaciones;

// Puts the installation back on the default equipment: maker "Defecto", no
// model, every performance-curve coefficient and TeCambio cleared, then the
// default curves of its generator kind (Seleccion): air-to-air units,
// air-to-water units, and the boiler part-load curve by boiler type
// (TipoGenerador2 for "1 BC aire-agua + 1 Caldera", TipoGenerador1 for the
// other boiler kinds). Another kind keeps every curve at 0. Nominal
// capacities and every other field stay as they are.
void ClaveCatalogoEquipo(Instalaciones& instalacion);
