#pragma once
// Number texts as the system writes and reads them, independent of the
// process locale. `decimal` is the decimal separator to write (',' on screen
// and in most files, '.' where a file asks for a point).

#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// Fixed notation with `precision` significant digits and `digits` decimals.
// The value is first rounded to `precision` significant digits (ties away
// from zero, decided on the exact binary value), then written with `digits`
// decimals. When the integer part needs more than `precision` digits the
// exponent form is written instead ("1,2346E5", "2E5").
//   FormatFixed(1234.567, 5, 2, '.') == "1234.60"
//   FormatFixed(123456.7, 5, 2, '.') == "1.2346E5"
std::string FormatFixed(long double value, int precision, int digits, char decimal = ',');

// General form: the shortest text of the value rounded to `precision`
// significant digits (15 by default), exponent form for very large or very
// small magnitudes. FormatGeneral(0.01f) == "0,00999999977648258".
std::string FormatGeneral(long double value, int precision = 15, char decimal = ',');

// Exponent form: mantissa with `precision` significant digits and an
// exponent of at least `digits` digits ("1,2346E+005" style).
std::string FormatExponent(long double value, int precision, int digits, char decimal = ',');

// Plain fixed notation with exactly `digits` decimals, never an exponent, no
// digit grouping; ties away from zero on the exact value.
//   FormatDecimals(2.675f, 2) == "2,67"; FormatDecimals(-0.001, 2) == "-0,00"
std::string FormatDecimals(long double value, int digits, char decimal = ',');

// Reads the leading number of a text (sign, digits, one decimal separator
// ',' or '.', optional exponent); the rest is ignored. An empty text or a
// text with no leading number gives 0.
double ParseNumberPrefix(std::string_view text);

// Reads a text that must be a number as a whole (surrounding blanks allowed),
// with ',' or '.' as decimal separator. Nothing when it is not a number.
std::optional<double> ParseNumber(std::string_view text);

// Reads a text that must be an integer as a whole (sign and digits,
// surrounding blanks allowed). Nothing when it is not one or does not fit.
std::optional<long long> ParseInteger(std::string_view text);

}  // namespace rtl
