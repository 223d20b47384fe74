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
// Comma decimal with `decimales` places (the main window's NumeroATextoComa).
std::string Coma(float valor, int decimales);
// A leaf's number as the file keeps it: with the field's decimals, or, for
// a value outside what its field can hold (by the leaf's range, its
// quantity's rule, or a check of the building that names the leaf, see
// HojasNombradas), with every digit it holds where rounding would change
// it, so that a save keeps the value a file gave (rounded, -0,001 would come
// back as a valid 0), and where rounding would make a value its range takes
// one it refuses, or nothing (a U of 0,004 would come back as 0).
std::string ComaEnFichero(const char* hoja, float valor, int decimales);
// Whether the record may keep the value as the file will keep it rounded
// (false for a value ComaEnFichero writes as it stands).
bool SeGuardaRedondeado(const char* hoja, float valor, int decimales);
// Whether the building being written has a value of the leaf `hoja` named
// outside its range.
bool HojaNombrada(const char* hoja);

// For the life of the object, the leaves of `e` that its checks name
// outside their range (the range table's and the quantities' rules), and
// those a rule that ties two values names or quotes, which may each lie
// inside their own range: the writer writes them as they stand.
class HojasNombradas {
 public:
  explicit HojasNombradas(const Edificio& e);
  ~HojasNombradas();
  HojasNombradas(const HojasNombradas&) = delete;
  HojasNombradas& operator=(const HojasNombradas&) = delete;

 private:
  const void* antes_;
  const void* antesAtadas_;
};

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
// A number leaf in attribute form, comma decimal (an integer goes through
// float, as the main window's routine takes it).
XMLNode HojaComa(XMLNode padre, const char* nombre, float valor, int decimales);
// The same for a value read from a file and rated as it stands: written as
// HojaComa writes it when that reads back as the very value, otherwise with
// every digit it holds (1945,35 with one decimal is "1945,35").
XMLNode HojaComaCompleta(XMLNode padre, const char* nombre, float valor, int decimales);
// The text HojaComaCompleta writes.
std::string ComaCompleta(const char* hoja, float valor, int decimales);
// A leaf in text form: the value is the element's only content (none for an
// empty value).
XMLNode HojaTexto(XMLNode padre, const char* nombre, const std::string& valor);
// "Si" for a set flag, "No" otherwise.
inline const char* SiNo(bool marcado) { return marcado ? "Si" : "No"; }

}  // namespace escritura
