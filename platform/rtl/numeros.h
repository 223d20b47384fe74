#pragma once
// Number texts as the system writes and reads them, independent of the
// process locale. `decimal` is the decimal separator to write (',' on screen
// and in most files, '.' where a file asks for a point).
//
// Every rounding is decided on the exact binary value (a float 2.675f is
// 2.67499995..., so it rounds down), never on a shortened decimal form.
// Infinities are written "INF" / "-INF" and a NaN "NAN".

#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// How an exact tie (the dropped digits are exactly one half) is rounded.
enum class Desempate {
  AlejarDeCero,  // 0.125 -> 0.13, -2.5 -> -3 (the class library's rule)
  AlPar,         // 0.125 -> 0.12, 2.5 -> 2 (printf / iostream on this system)
};

// Fixed notation with `precision` significant digits and `digits` decimals.
// The value is rounded once, at whichever is coarser, `precision`
// significant digits or `digits` decimals (ties away from zero). A value that
// becomes zero loses its minus sign. When the rounded value has more than
// `precision` integer digits the short exponent form is written instead:
// first digit, further digits without trailing zeros, "E", exponent
// ("1,2346E5", "2E5"). precision is taken in 1..18, digits in 0..18.
//   FormatFixed(1234.567, 5, 2, '.') == "1234.60"
//   FormatFixed(123456.7, 5, 2, '.') == "1.2346E5"
//   FormatFixed(99999.5, 5, 2, '.')  == "1E5"
std::string FormatFixed(long double value, int precision, int digits, char decimal = ',');

// The same in full fixed notation, as files keep numbers: never the exponent
// form; a value with more integer digits than `precision` keeps every one,
// rounded at the unit, and is written with its `digits` decimals.
//   FormatFixedCompleto(1234.567, 5, 2, '.') == "1234.60"
//   FormatFixedCompleto(123456.7, 5, 2, '.') == "123457.00"
//   FormatFixedCompleto(99999.5, 5, 2, '.')  == "100000.00"
std::string FormatFixedCompleto(long double value, int precision, int digits, char decimal = ',');

// A number as a window writes it: every integer digit and `digits`
// decimals, rounded at the last one, never the exponent form nor a cut at
// significant digits, so that the number shown is the number stored
// (`precision` is not applied).
//   FormatVentana(123456.7, 5, 1) == "123456,7"; FormatVentana(1234.567, 5, 2) == "1234,57"
//   FormatVentana(99999.5, 5, 2) == "99999,50"; FormatVentana(9e8, 5, 0) == "900000000"
std::string FormatVentana(long double value, int precision, int digits, char decimal = ',');

// General form: the value rounded to `precision` significant digits (15 by
// default; ties away from zero), trailing zeros and a bare separator
// dropped. Plain notation while the rounded magnitude is at least 0.0001 and
// has at most `precision` integer digits, else the short exponent form with a
// minus sign only for a negative exponent ("1E15", "9,99999974737875E-6").
// Zero is "0". FormatGeneral(0.01f) == "0,00999999977648258".
std::string FormatGeneral(long double value, int precision = 15, char decimal = ',');

// Exponent form: mantissa with exactly `precision` significant digits
// (trailing zeros kept), "E", the exponent's sign always, and at least
// `digits` (0..4) exponent digits: FormatExponent(123456, 5, 3) == "1,2346E+005".
std::string FormatExponent(long double value, int precision, int digits, char decimal = ',');

// Plain fixed notation with exactly `digits` decimals (0..kMaxDecimales),
// never an exponent, no digit grouping. A negative value keeps its minus
// sign even when every digit written is 0; negative zero has none.
//   FormatDecimals(2.675f, 2) == "2,67"; FormatDecimals(-0.001, 2) == "-0,00"
inline constexpr int kMaxDecimales = 40;
std::string FormatDecimals(long double value, int digits, char decimal = ',',
                           Desempate desempate = Desempate::AlejarDeCero);

// The main window's number text: the float in fixed notation with exactly
// `decimales` decimals (clamped to 0..kMaxDecimales) and a decimal comma;
// ties go to the even digit on the exact binary value, as the class
// library's stream formatting does, so that screen and files agree.
//   NumeroATextoComa(2.5f, 0) == "2"; NumeroATextoComa(39.4667f, 5) == "39,46670"
std::string NumeroATextoComa(float valor, int decimales);

// The shortest plain decimal text (no exponent) that reads back to the same
// float: FormatShortest(1200.8f) == "1200.8", FormatShortest(1500) == "1500",
// a large whole float keeps every digit (FormatShortest(3e10f) == "30000001024"),
// FormatShortest(1e-7f) == "0.0000001". Negative zero is "0"; a value that
// is not finite gives "0".
std::string FormatShortest(float value, char decimal = '.');

// A float as a file keeps it with every digit it holds: with `digits`
// decimals (0..kMaxDecimales, rounded as NumeroATextoComa rounds them) when
// that text reads back (ParseNumber, then single precision) as the very same
// float, otherwise with the fewest further decimals that do; never an
// exponent. A value that is not finite is written as NumeroATextoComa
// writes it ("NAN", "INF").
//   FormatExacto(0.2f, 2) == "0,20"; FormatExacto(9.9283f, 2) == "9,9283"
//   FormatExacto(0.0000342756f, 8) == "0,0000342756"; FormatExacto(1945.35f, 1) == "1945,35"
std::string FormatExacto(float value, int digits, char decimal = ',');

// Reads the leading number of a text the way the C library reads a decimal
// number: leading blanks skipped, optional sign, digits with one optional
// decimal separator (',' or '.'), optional exponent; the longest valid
// prefix counts and the rest is ignored. An empty text or a text with no
// leading number gives 0. Overflow gives an infinity, underflow zero.
double ParseNumberPrefix(std::string_view text);

// Reads a text that must be a number as a whole (surrounding blanks allowed),
// with ',' or '.' as decimal separator. Nothing when it is not a number or
// does not fit in a double.
std::optional<double> ParseNumber(std::string_view text);

// The value of a number as a window shows it: the text FormatVentana(value,
// 5, digits) read back, 0 for a text that does not read as a number ("NAN",
// "INF"). What the pages compute with and compare.
//   ComoSeMuestra(2.675f, 2) == 2.67f; ComoSeMuestra(123456.7, 1) == 123456.7f
float ComoSeMuestra(long double value, int digits);

// Reads a text that must be an integer as a whole (sign and digits,
// surrounding blanks allowed). Nothing when it is not one or does not fit.
std::optional<long long> ParseInteger(std::string_view text);

// Reads the leading integer of a text the way the C library does (blanks,
// optional sign, digits; the rest ignored; 0 when there is none). A value
// that does not fit is clamped to the range of long long.
long long ParseIntegerPrefix(std::string_view text);

}  // namespace rtl
