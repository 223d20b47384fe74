#pragma once
// The key table of typed numbers and the readings ValidarDato is built on.
// Internal to the routines; the tests use it to go over the whole table.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/entry/rutinas/basicas/texto_rango.h"

namespace basicas {

// Kind of a number: expected by a key, or detected in a text ("letra": not a
// number).
enum class TipoNumero { Entero, Real, Letra };

struct ClaveValidacion {
  const char* clave;
  const char* descripcion;
  TipoNumero tipo;
  float minimo;
  float maximo;
  float sustituto;
  const char* unidad;
};

std::span<const ClaveValidacion> TablaClaves();
// nullptr when the key is not in the table (exact, case-sensitive).
const ClaveValidacion* BuscarClave(std::string_view clave);

// The longest prefix that reads as a decimal real (leading blanks, sign,
// digits, one point, exponent); 0 when there is none. Out-of-range values
// give an infinity or 0, as the C library does.
double LeerReal(std::string_view texto);
// The longest prefix that reads as an integer (leading blanks, sign, digits);
// 0 when there is none; saturates at the 32-bit limits.
int LeerEntero(std::string_view texto);
// "entero", "float" or "letra" of a text whose commas are already points.
TipoNumero DetectarTipo(std::string_view copia, float r, int n);
// A typed text with its separators resolved: blanks around it dropped; with
// both '.' and ',' the last one is the decimal point and the others are
// dropped; a lone ',' becomes '.'.
std::string NormalizarSeparadores(std::string_view texto);
// True when the text (as NormalizarSeparadores leaves it) is wholly one
// decimal number: sign, digits with at most one point, exponent.
bool EsNumeroEntero(std::string_view normalizado);
// Keys whose quantity cannot be negative or unbounded, and those (U values)
// that cannot be 0 either.
bool ClaveDeCantidad(std::string_view clave);
bool ClaveSinCero(std::string_view clave);
// The text of a validation box for the value taken, its numbers as a screen
// writes them (no float noise: 0,01 and not 0,00999999977648258); a key
// without a maximum names only its minimum.
std::string MensajeValidacion(const ClaveValidacion& c, float tomado);
std::string MensajeValidacion(const ClaveValidacion& c, const std::string& tomado);
// A box about an entry: the field (the caption in course, else
// `descripcion`), the range it takes in TextoRango's words and the value
// taken, each number followed by the unit the caption shows, else the key's.
std::string MensajeRango(std::string_view descripcion, const entrada::RangoTomado& rango,
                         std::string_view unidadClave, const std::string& tomado,
                         const std::function<std::string(float)>& numero);
// That unit: the one the caption of the field in course shows, else
// `unidadClave` without its blanks.
std::string UnidadDeCaja(std::string_view unidadClave);
// The numbers of the boxes are written by creible::Texto and
// creible::TextoExacto.

}  // namespace basicas
