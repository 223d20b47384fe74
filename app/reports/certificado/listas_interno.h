#pragma once
// Helpers shared by the list fillers (impresor_certificado.h).

#include <string>
#include <string_view>

#include "app/engine/base_calculo.h"

class Edificio;
class Recinto;

namespace listas {

// The verification layout: the flavour text is exactly "HE".
inline bool EsHE(const std::string& tipo) { return tipo == "HE"; }

// Number texts with a decimal comma; a value that is not finite gives "-".
// Never the exponent form: a figure above the precision's digits shows all
// its integer digits (decimals 0), one below 0,0001 (general form) shows 0.
std::string General(long double valor, int precision);               // general-p
std::string Fijo(long double valor, int precision, int decimales);   // fixed-p/d
std::string Coma(float valor, int decimales);                        // NumeroATextoComa

// "(n x) palabra": the unit count of an installation and a generator word
// (escaped).
std::string Etiqueta(int n, std::string_view palabra);

// Shows `texto` (caption "Atención") and throws ImpresionInterrumpida.
[[noreturn]] void Interrumpir(const std::string& texto);

// The active building; stops the print when there is none.
Edificio& EdificioActivo();
// Its first zone; stops the print when it has no zone.
const Recinto& PrimerRecinto(const Edificio& e);
// A copy of its calculation block; stops the print when it has no
// calculation object or the block holds no results of a run.
BaseCalculo BloqueConResultados(const Edificio& e);

}  // namespace listas
