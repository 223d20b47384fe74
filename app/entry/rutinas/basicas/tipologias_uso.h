#pragma once
// The dwelling types a building's use holds: the use chosen decides them.
// Every road that changes the use (the main window, the building window, the
// quick building generator, a file that states its use) stores the types
// this one rule gives, so that the run, the sizing and every page read them.

class Edificio;
struct Ventilacion;

namespace basicas {

// The types as use `uso` (the use list's index) holds them: a single
// dwelling and a dwelling inside a block are one type of one dwelling; every
// type beyond the last one in use holds no dwellings and its reset room
// counts. A tertiary use (or none) keeps the record as it is.
Ventilacion TipologiasSegunUso(Ventilacion v, int uso);

// A type out of use: no dwellings and its reset room counts.
void PonerTipologiaFueraDeUso(Ventilacion& v, int tipologia);

// Whether the two records differ in anything a calculation reads: the types
// in use or the dwellings of any type (the room counts of a type without
// dwellings beyond the last one in use count for nothing).
bool TipologiasDifierenEnCalculo(const Ventilacion& a, const Ventilacion& b);

// The building's types as its stored use holds them: what every
// calculation of the dwellings (occupants, hot water, shares, sizing) reads.
Ventilacion TipologiasDelUso(const Edificio& e);

// Stores in the building the types its use holds, when they differ from the
// stored ones in anything a calculation reads; true when it stored them.
// Every change of the use calls it.
bool AjustarTipologiasAlUso(Edificio& e);

}  // namespace basicas
