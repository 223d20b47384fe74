#pragma once
// Readers of the HE1 tables of the data folder: ValorMaximoU.xml, Klimite.xml,
// RadJulio.xml, Accesorios.xml and PuentesTermicos.xml (the shipped file or a
// result file of the same form).
//
// Every reader opens its file on every call, by default at
// "\database\<file>" (RutaTablaDatos), or at the path given. Rows are "L"
// elements under the root, found by their key attribute (first match,
// element name, attribute name and value compared without regard to case);
// values are attributes found by name the same way. Numbers are read with
// ValidarDato under the key "Cualquiera": a decimal comma or point, and a text
// that is not a number gives that routine's message and 0. See tablas_datos.h
// for failures and missing pieces.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/basicas/tablas_datos.h"

// ---- ValorMaximoU.xml --------------------------------------------------------

// The thirteen maximum values, in the order of the compliance check (W/m2K;
// PermeabilidadMax in m3/h m2 at 100 Pa).
inline constexpr std::array<const char*, 13> kValoresMaximosU = {"MuroMax",
                                                                 "CerraTerrMax",
                                                                 "ParticionMax",
                                                                 "SueloExtMax",
                                                                 "TechoExtMax",
                                                                 "HuecosMax",
                                                                 "EscaparateMax",
                                                                 "PuertasMax",
                                                                 "PermeabilidadMax",
                                                                 "ParticionMedianeraMax",
                                                                 "ParticionesIntMaxHz",
                                                                 "ParticionesIntMaxV",
                                                                 "ParticionesDUsoMax"};

// The row of one climate zone. It keeps its document alive while it is held.
class FilaValorMaximoU {
 public:
  FilaValorMaximoU() = default;
  FilaValorMaximoU(XMLNode raiz, XMLNode fila) : raiz_(raiz), fila_(fila) {}
  bool Vacia() const { return fila_.isEmpty(); }
  // The value text of a name exactly as the file holds it (the row's first
  // attribute of that name, case ignored); absent when the row has none.
  std::optional<std::string> Texto(const char* nombre) const;
  XMLNode Nodo() const { return fila_; }

 private:
  XMLNode raiz_;
  XMLNode fila_;
};

struct LecturaFilaValorMaximoU {
  std::optional<ErrorTabla> error;
  FilaValorMaximoU fila;  // empty when no row carries the zone
  std::string falta;      // then says so
};

// The first row whose HE1 equals the zone (case ignored).
LecturaFilaValorMaximoU LeerFilaValorMaximoU(std::string_view zona);
LecturaFilaValorMaximoU LeerFilaValorMaximoU(const std::filesystem::path& ruta, std::string_view zona);

// ---- Values of the row of a zone, as numbers ----------------------------------

struct ValoresTabla {
  std::vector<std::string> nombres;
  std::vector<std::optional<float>> valores;  // one per name; absent when missing
  std::vector<std::string> faltas;            // one text per missing row or value
  std::optional<float> Valor(std::string_view nombre) const;
  bool Completa() const { return faltas.empty(); }
};

struct LecturaValoresTabla {
  std::optional<ErrorTabla> error;
  ValoresTabla valores;
};

// The thirteen maximum values of kValoresMaximosU.
LecturaValoresTabla LeerValoresMaximosU(std::string_view zona);
LecturaValoresTabla LeerValoresMaximosU(const std::filesystem::path& ruta, std::string_view zona);

// Klimite.xml: Compacidad1, Compacidad4, Compacidad1R, Compacidad4R (K limits,
// W/m2K), VA2, VA4 (n50 limits, 1/h). Which K columns apply is the caller's.
inline constexpr std::array<const char*, 6> kValoresKlimite = {"Compacidad1",  "Compacidad4", "Compacidad1R",
                                                               "Compacidad4R", "VA2",         "VA4"};
LecturaValoresTabla LeerKlimite(std::string_view zona);
LecturaValoresTabla LeerKlimite(const std::filesystem::path& ruta, std::string_view zona);

// RadJulio.xml: July irradiation, kWh/m2, horizontal and eight orientations.
inline constexpr std::array<const char*, 9> kValoresRadJulio = {"Horiz", "N", "NE", "E", "SE", "S", "SO", "O", "NO"};
LecturaValoresTabla LeerRadJulio(std::string_view zona);
LecturaValoresTabla LeerRadJulio(const std::filesystem::path& ruta, std::string_view zona);

// ---- Accesorios.xml ------------------------------------------------------------

// Columns by glazing.
inline constexpr std::array<const char*, 4> kColumnasAccesorios = {"Sencillo", "Doble", "Doblebajoemisivo",
                                                                   "Triplebajoemisivo"};
// The rows the program reads, by their Tipo.
inline constexpr std::array<const char*, 16> kFilasAccesorios = {
    "Persiana exterior blanca", "Persiana exterior pastel", "Persiana exterior oscura", "Persiana exterior negra",
    "Persiana interior blanca", "Persiana interior pastel", "Persiana interior oscura", "Persiana interior negra",
    "Cortina interior blanca",  "Cortina interior pastel",  "Cortina interior oscura",  "Cortina interior negra",
    "Contraventanas",           "Toldo exterior blanco",    "Toldo exterior pastel",    "Toldo exterior oscuro"};

struct TablaAccesorios {
  // valores[i][c]: row kFilasAccesorios[i], column kColumnasAccesorios[c].
  std::array<std::array<std::optional<float>, 4>, 16> valores;
  std::vector<std::string> faltas;
  // Absent for a name outside kFilasAccesorios (case ignored), a column
  // outside 0..3, or a value the file lacks.
  std::optional<float> Valor(std::string_view tipo, int columna) const;
};

struct LecturaAccesorios {
  std::optional<ErrorTabla> error;
  TablaAccesorios tabla;
};

LecturaAccesorios LeerAccesorios();
LecturaAccesorios LeerAccesorios(const std::filesystem::path& ruta);

// The Accesorios.xml row of a movable shading kind of the windows page
// (Indice_tipo_sombra_movil), by meaning: shutters take the shutter rows,
// awnings the awning rows, venetian blinds the interior shutter rows, curtains
// the curtain rows. Null for 0 ("Sin elementos móviles") and any index outside 1..13.
const char* FilaAccesorioDeSombraMovil(int indiceTipoSombraMovil);

// The factor that multiplies the glass solar factor of a window group with its
// movable shading in use. 1 without shading (index 0 or outside 1..13). The
// column follows the glazing index: 0 or below "Sencillo", 1 "Doble", 2 or
// more "Doblebajoemisivo". Absent when the table lacks the row or its column.
std::optional<float> FactorSombraMovil(const TablaAccesorios& tabla, int indiceTipoSombraMovil, int indiceTipoCristal);

// ---- PuentesTermicos.xml ---------------------------------------------------------

inline constexpr std::array<const char*, 5> kAtributosPuentesTermicos = {"TIPO", "Nombre", "FRSI", "FRSIMIN",
                                                                         "Cumplimiento"};

// The five texts of one child, as the file holds them; absent when missing.
struct FilaPuentesTermicos {
  std::array<std::optional<std::string>, 5> textos;  // order of kAtributosPuentesTermicos
  const std::optional<std::string>& Tipo() const { return textos[0]; }
  const std::optional<std::string>& Nombre() const { return textos[1]; }
  const std::optional<std::string>& Frsi() const { return textos[2]; }
  const std::optional<std::string>& FrsiMin() const { return textos[3]; }
  const std::optional<std::string>& Cumplimiento() const { return textos[4]; }
};

struct TablaPuentesTermicos {
  std::optional<FilaPuentesTermicos> cabecera;              // child 0
  std::array<std::optional<FilaPuentesTermicos>, 7> filas;  // children 1 to 7: the junction kinds
  std::vector<std::string> faltas;
};

struct LecturaPuentesTermicos {
  std::optional<ErrorTabla> error;
  TablaPuentesTermicos tabla;
};

// Children taken by position whatever their names; later children ignored.
LecturaPuentesTermicos LeerPuentesTermicos();
LecturaPuentesTermicos LeerPuentesTermicos(const std::filesystem::path& ruta);
