#pragma once
// The text forms of the project writer's values.

#include <array>
#include <string>

#include "common/xml/xml.h"

class calculo;
class Edificio;

namespace escritura {

// The text with its first comma turned into a point; later commas stay.
std::string ComaAPunto(std::string texto);

// Fixed-number text: rounded at the coarser of `precision` significant
// digits and `decimales` places (ties away from zero), but never past the
// unit: every integer digit is written, never the exponent form
// ("123457.00"); always a decimal point. A value that is not a number, or
// infinite, is written as 0.
std::string TextoFijo(long double valor, int precision, int decimales);
// The two-decimal text: TextoFijo(valor, 5, 2).
std::string DosDecimales(long double valor);
// Two decimals and every integer digit: the results' figures.
std::string DosDecimalesCompletos(long double valor);
// A leaf's number as the file keeps it: the comma decimal with the field's
// `decimales` places when that text reads back as the very value, otherwise
// with every digit the value holds (9,9283 with two decimals is "9,9283",
// 0,0000342756 with eight "0,0000342756"), so that a save reopened computes
// with the numbers the building was rated with.
std::string ComaEnFichero(float valor, int decimales);
// A figure no reader takes back (a result of a run, a value the program
// works out afresh at every save or every open), with the fixed decimals
// its readers elsewhere expect.
std::string ComaFija(float valor, int decimales);
// Whether a value the windows store may be kept as the field's decimals
// round it: not a value its leaf's range refuses, nor one that rounding
// would make refused where it was taken, taken where it was refused, or
// nothing at all (a U of 0,004 would become 0).
bool SeGuardaRedondeado(const char* hoja, float valor, int decimales);

// The electric power of a pump at full load per unit of flow (W per l/s),
// from flow (l/h), head, efficiency and control law; 0 without flow, with
// an efficiency that is not above 0, without a calculation object, or when
// the power is not a number.
float PotenciaEspecificaBomba(const calculo* c, float caudal, float altura, float rendimiento,
                              const std::string& control);
// The electric power of one fan (kW) from air flow (m3/h), pressure rise and
// efficiency; 0 in the same cases.
float PotenciaVentilador(const calculo* c, float caudal, float presion, float rendimiento);

// Memo `slot` (0..7) of the active building's general data as one CDATA
// section of `elemento`: every line up to the last one that is not empty,
// escaped with the entity table and followed by "<br>" ("<br>" alone for an
// empty memo). Lines beyond the main window's MaxLineasTexto are not looked at.
void EscribirMemoXML(XMLNode elemento, int slot);

// The energy-vector code of a fuel name ("GasNatural" gives "GASNATURAL");
// the empty text for a name outside the table (exact comparison).
std::string VectorEnergeticoDeCombustible(const std::string& combustible);

// --- Elements -------------------------------------------------------------------
// A new last child of `padre`.
XMLNode Hijo(XMLNode padre, const char* nombre);
// A leaf in attribute form: the element's one attribute `name` holds the value.
XMLNode Hoja(XMLNode padre, const char* nombre, const std::string& valor);
// A number leaf in attribute form, comma decimal with every digit it holds
// (ComaEnFichero; an integer goes through float, as the main window's
// routine takes it).
XMLNode HojaComa(XMLNode padre, const char* nombre, float valor, int decimales);
// The same for a figure no reader takes back (ComaFija).
XMLNode HojaComaFija(XMLNode padre, const char* nombre, float valor, int decimales);
// A leaf in text form: the value is the element's only content (none for an
// empty value).
XMLNode HojaTexto(XMLNode padre, const char* nombre, const std::string& valor);
// "Si" for a set flag, "No" otherwise.
inline const char* SiNo(bool marcado) { return marcado ? "Si" : "No"; }

}  // namespace escritura
