#pragma once
// The building description text: the data that define a building, chapter
// by chapter, as plain text lines; or, comparing two buildings of the
// project, the lines in which they differ. It reads the buildings and
// changes nothing. No Qt: the description form (TFDefinicion) reads the main
// window's selectors and appends these lines to its memos.
//
// Three line lists come out: A and B (the two compared buildings, side by
// side, only where they differ) and D (one building: the active one, or the
// source that a chapter names in the comparison).
//
// Numbers are written with NumeroATextoComa (decimal comma whatever the
// locale); a value that is not finite is written "-". Values that do not
// compare (not-a-number) count as equal.

#include <array>
#include <string>
#include <vector>

class Edificio;
class composicion;

namespace descripcion {

struct Lineas {
  std::vector<std::string> A, B, D;
};

// Appends the lines of `otras` to those of `destino`, list by list.
void Anadir(Lineas& destino, const Lineas& otras);

// The line routines. Each writes into its own three lists.
class Escritor {
 public:
  // primero + segundo + four blanks + tercero, into A, B and D.
  void EscribirTitulo(const std::string& primero, const std::string& segundo, const std::string& tercero);
  // Mode "C": D gets two blanks, label, one blank, valorA. "C1": D gets
  // valorA alone. Any other: A and B get two blanks, label, one blank and
  // their value.
  void EscribirDato(const std::string& etiqueta, const std::string& valorA, const std::string& valorB,
                    const std::string& modo);
  // Two D lines per layer: the material's name, then its properties.
  void EscribirCapas(const composicion& c);
  // A differing pair writes the heading once (when not yet written) and, by
  // mode, the A and B lines ("" with " = ", "SinIgual" without); a non-empty
  // valorD writes its D line by mode ("C1" alone, "_" after the label,
  // otherwise after label and " = "). Returns whether the heading is written.
  bool CompararTexto(const std::string& etiqueta, const std::string& valorA, const std::string& valorB,
                     const std::string& valorD, const std::string& modo, bool tituloEscrito, const std::string& titulo);
  // The same for numbers with their decimals and unit; mode "0" writes the
  // D line only for a D value above zero, any other mode always.
  bool CompararNumero(const std::string& etiqueta, float valorA, float valorB, float valorD, const std::string& unidad,
                      int decimales, const std::string& modo, bool tituloEscrito, const std::string& titulo);

  void LineaA(std::string linea) { lineas.A.push_back(std::move(linea)); }
  void LineaB(std::string linea) { lineas.B.push_back(std::move(linea)); }
  void LineaD(std::string linea) { lineas.D.push_back(std::move(linea)); }

  Lineas lineas;
};

// A number with its decimals and a decimal comma; "-" when not finite.
std::string Cifra(float valor, int decimales);
// Whether two numbers differ (not-a-number differs from nothing).
bool Distintos(float a, float b);

// Chapter keys in the order the chapters are written.
inline constexpr std::array<const char*, 10> kClavesCapitulos = {
    "Condiciones exteriores", "Datos globales", "Sombras Entorno", "Muros",          "Cubiertas", "Suelos",
    "Puentes termicos",       "Huecos",         "Instalaciones",   "Condiciones Uso"};

// The description of mode "C" (one building: D; A and B are taken as D) or
// of any other mode (comparison of A with B, D the active building), for the
// chapter key "Todo" (every chapter) or one chapter key (exact text); any
// other key gives nothing. When one of the buildings has no zone nothing is
// described.
Lineas Describir(const std::string& modo, const std::string& clave, const Edificio& A, const Edificio& B,
                 const Edificio& D);

// The chapter key shown by the main window: the text of CBTipoCompa on the
// comparison page, of CBTipoCompa2 on the one-building page, while the
// "Definición" tab is current; empty otherwise. Pages are named by their
// control names (TBDefinicionD; TabSheet11, TabSheet12).
std::string ClaveCapitulo(const std::string& paginaPrincipal, const std::string& paginaDatosProblema,
                          const std::string& tipoCompa, const std::string& tipoCompa2);

// The holder slot that a building selector's item index names: 0 "Viejo",
// 1 to 5 "Mejora_1" to "Mejora_5", anything else "Viejo".
std::string SlotDeSelector(int indice);

// The display text of a coded option of the list `lista` (exact name);
// `indice` is the position of the glass in its family, for "TipoVidrio"
// only. Empty for an unknown list or a code without entry.
std::string NombreOpcionHueco(int codigo, int indice, const std::string& lista);

}  // namespace descripcion
