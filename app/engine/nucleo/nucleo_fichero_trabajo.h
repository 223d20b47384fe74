#pragma once
// The engine's work file of a building variant: "Prueba.xml" (base
// building), "PruebaR1.xml" .. "PruebaR5.xml" (variants) and
// "PruebaReferencia.xml" (reference building) in the data folder `database`.
//
// Root `DatosVORDA6.1`, then 8760 empty `Item` elements, one per hour in
// hour order, each with its attributes in the order of kAtributosTrabajo:
// version 1 (climate step) carries the first 34, version 2 (internal-loads
// step) all 43. Values are fixed-point texts rounded to five significant
// digits and to the attribute's decimals, written with a decimal point;
// readers take the hour from the position and accept a point or a comma.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Edificio;

namespace motor {

struct AtributoTrabajo {
  const char* nombre;
  int decimales;
};

inline constexpr const char* kRaizTrabajo = "DatosVORDA6.1";
inline constexpr int kAtributosVersion1 = 34;
inline constexpr int kAtributosVersion2 = 43;
inline constexpr std::array<AtributoTrabajo, kAtributosVersion2> kAtributosTrabajo = {{
    {"Hora", 0},      {"TSE", 2},       {"WE", 5},        {"THE", 2},       {"FIE", 2},
    {"TCIE", 2},      {"IDIRECTA", 2},  {"IDIFUSA", 2},   {"RADH", 2},      {"AZIMUTS", 2},
    {"CENITS", 2},    {"MLIGEROS", 2},  {"MLIGEROSE", 2}, {"MLIGEROE", 2},  {"MLIGERON", 2},
    {"MLIGEROO", 2},  {"MLIGEROSO", 2}, {"CLIGEROH", 2},  {"CLIGEROS", 2},  {"CLIGEROSE", 2},
    {"CLIGEROE", 2},  {"CLIGERON", 2},  {"CLIGEROO", 2},  {"CLIGEROSO", 2}, {"CLIGEROSS", 2},
    {"SUELOEXT", 2},  {"COND", 2},      {"IRADS", 2},     {"IRADSE", 2},    {"IRADE", 2},
    {"IRADN", 2},     {"IRADO", 2},     {"IRADSO", 2},    {"IRADH", 2},     {"TCR", 2},
    {"TRR", 2},       {"NRR", 2},       {"QOCUPShT", 2},  {"QILUhT", 2},    {"QEQhT", 2},
    {"QOCUPSh", 2},   {"QILUh", 2},     {"QEQh", 2},
}};

// Position of an attribute in kAtributosTrabajo; -1 when it is none of them.
int IndiceAtributoTrabajo(std::string_view nombre);

// File name of a variant slot; empty for a name outside the table.
std::string NombreFicheroTrabajo(std::string_view variante);
// The hourly results file of a variant slot ("PruebaBis.xml",
// "PruebaBisR1.xml" .. "PruebaBisR5.xml", "PruebaBisReferencia.xml"); empty
// for a name outside the table.
std::string NombreFicheroHorario(std::string_view variante);
// Every file the engine keeps for the building of a slot, in the data folder
// `database`; empty for a name outside the table. A building that changes
// slots takes all of these along (MoverFicherosDeEdificio), so a file kept
// per building is named here.
std::vector<std::string> FicherosDeEdificio(std::string_view variante);
// Moves the files of slot `de` to slot `a` under the writable data root
// (renamed; `a` null: removed). A file of `a` that `de` does not have is
// removed, so that the slot shows nothing of the building that left it.
// False when a file could not be moved, or the building of `de` had none.
bool MoverFicherosDeEdificio(const char* de, const char* a);
// The work file of a building of the main window's project, under the
// writable data root. A building the project does not hold has none: the
// run stops with a message.
std::filesystem::path RutaFicheroTrabajo(const Edificio* e);

// Decimal separator of the work files.
inline constexpr char kSeparadorTrabajo = '.';
// A value as the work file writes it (a value that is not finite is written 0).
std::string TextoValorTrabajo(float valor, int decimales);

// The series written under each attribute: fuentes[i] is the series
// (8761 values, hour h at index h) of kAtributosTrabajo[i]; "Hora" takes no
// series. Writes the first `atributos` attributes (34 or 43) through a
// temporary file renamed over the target; a failed write is reported and
// stops the run.
using FuentesTrabajo = std::array<const float*, kAtributosVersion2>;
void EscribirFicheroTrabajo(const std::filesystem::path& ruta, int atributos, const FuentesTrabajo& fuentes);
// The bytes of that file (UTF-8 byte-order mark, declaration, root, one
// indented Item per hour), as the XML library writes such a document.
std::string TextoFicheroTrabajo(int atributos, const FuentesTrabajo& fuentes);

// Reads the attributes named in `destinos` into their series (hours
// 1..8760; hour h is child h - 1 of the root). A missing or broken file, a
// file with fewer than 8760 items or an item without one of the attributes
// is reported and stops the run; nothing is changed then. A file that holds
// exactly the text EscribirFicheroTrabajo wrote last at that path gives the
// values that writing kept of it (those of the text), without reading the
// text again.
using DestinosTrabajo = std::vector<std::pair<const char*, float*>>;
void LeerFicheroTrabajo(const std::filesystem::path& ruta, const DestinosTrabajo& destinos);

}  // namespace motor
