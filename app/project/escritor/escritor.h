#pragma once
// The project writer: the user buildings of the main window's project
// (Form1), "Viejo" first and then "Mejora_1" .. "Mejora_5", each described
// as one element Vorda of a project document, with every section the
// project reader reads back, in the reader's order.
//
// Each building is written in a pass of its own, with that building
// active. At the top of its pass the writer refreshes the building's
// derived values (the estimated thermal-bridge lengths and, when the HE1
// function is installed, the theoretical n50) as a calculation would,
// without clearing the building's stored results. Whatever happens, the
// building that was active when the writer was called is active again when
// it returns.
//
// The writer checks the building data it cannot write faithfully: a layer
// whose material is not in its building's list stops it with ErrorEscritura
// (the elements it had appended are taken out again). Things it writes with
// a loss (the zones after the first, a picture text that is no picture)
// are shown once per save through the host.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/engine/base_calculo.h"
#include "app/model/registros.h"
#include "common/xml/xml.h"
#include "platform/rtl/fechas.h"

class Edificio;
class SistemaResidencial;
struct Instalaciones;
struct CifrasLeidas;

// A project that cannot be written as it stands; what() is the Spanish
// reason shown to the user.
class ErrorEscritura : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The four HE1 figures of the base building, kept for the closing sections
// (point decimals with 2 places; empty when not computable or when no HE1
// function is installed).
struct TextosLimitesHE1 {
  std::string K;
  std::string qsoljul;
  std::string n50;
  std::string Compacidad;
};

class Escritura;

// One pass of the writer: the building it writes (active during the pass),
// its Vorda element, and the copies of its records taken at the top of the
// pass, after the derived values were refreshed.
struct PaseEscritura {
  Escritura& llamada;
  int indice;          // 1 "Viejo", 2 "Mejora_1" .. 6 "Mejora_5"
  std::string nombre;  // the slot name
  Edificio& edificio;
  XMLNode vorda;
  XMLNode datosGenerales;
  XMLNode instalaciones;
  DatosGenerales dg;
  Localizacion loc;
  Ventilacion vent;
  Construccion cons;
  BaseCalculo base;
  ObstaculosRemotos obs;
  EstudioModificaciones estudio;
  // Whether the building holds the results of a run of its data as they
  // stand (every change clears them): the figures only a run works out (the
  // code-method U values, the largest air change, the fans' and the solar
  // pumps' yearly energy) are written from that run, or not at all.
  bool calculado;
  // Without them, the figures of a run its file held while its data stay as
  // read (Edificio::GetCifrasLeidas): those figures are written again as the
  // file had them. Null when there are none.
  const CifrasLeidas* leidas = nullptr;

  // The four HE1 texts of "Viejo" (filled in its pass, the first one).
  const TextosLimitesHE1& Limites() const;
  // Today's date (dd/mm/yyyy) of the writer's clock, the same in every pass.
  const std::string& Hoy() const;
};

// The node of the element as read from its file that stands where `nodo`
// of the element being written stands (the same names, each at the same
// place among its namesakes); empty without figures read, or where the file
// had none.
XMLNode Leido(const PaseEscritura& p, XMLNode nodo);
// A leaf of the figures of a run under `padre`: written by `escribir` from
// the building's run, copied from its file with figures read (none where the
// file had none), not written at all otherwise.
void HojaDelCalculo(const PaseEscritura& p, XMLNode padre, const char* nombre, const std::function<void()>& escribir);

// What a value written with `decimales` comma decimals reads back as: the
// windows keep a value they work out as its field shows it. (The file keeps
// every digit a value holds, rounded or not.)
float ComoEnFichero(float valor, int decimales);
// Decimals of the zone areas of roofs, walls and floors.
inline constexpr int kDecimalesAreaEnvolvente = 1;
// Decimals of the first zone's habitable floor and volume, which the wizard
// rounds to; the writer keeps every digit a file gave beyond them, as they
// were rated.
inline constexpr int kDecimalesZona = 1;
inline constexpr int kDecimalesRenovaciones = 2;
inline constexpr int kDecimalesHueco = 2;
// Every number of an installation as its field's decimals round it (one its
// range would then refuse, or make nothing, kept as it stands).
void RedondearComoEnFichero(Instalaciones& instalacion);
// A number of the photovoltaic and solar-thermal fields, of the use data
// (loads, design ventilation, lighting), the daily hot-water demand and n50
// as its field's decimals round it (unchanged for any other field).
float ComoEnFichero(float DatosGenerales::*campo, float valor);

// While one lives, the project's comma numbers are written with at least
// seven decimals whatever their field keeps: a check compares that writing
// of a project in memory with the same writing of its saved and reopened
// copy, line by line. Not for saving.
class ConNumerosCompletos {
 public:
  ConNumerosCompletos();
  ~ConNumerosCompletos();
  ConNumerosCompletos(const ConNumerosCompletos&) = delete;
  ConNumerosCompletos& operator=(const ConNumerosCompletos&) = delete;

 private:
  bool antes_;
};

// Writes every user building under `datosPersonalizados`. Throws
// ErrorEscritura (and nothing is left under the element) when a building
// cannot be written.
void EscribirDatosProyecto(XMLNode datosPersonalizados);

// The systems section of the active building (the base building during a
// save), appended to its element `vorda`: generators by service, support
// generators, solar generators, secondary and ventilation systems, pumps and
// fans and hot-water stores, every value as element text with a decimal
// point. A system of a service outside the five known ones gets no record.
void EscribirSistemasXML(XMLNode vorda);

// Where later sections join the writer: after the building-wide leaves and
// the system records of Instalaciones in every pass (the closing sections
// of the base building), and after the generator leaves of every system
// record (the results of the system). Empty functions write nothing.
struct ExtensionesEscritor {
  std::function<void(PaseEscritura& pase)> TrasInstalaciones;
  std::function<void(PaseEscritura& pase, XMLNode registro, SistemaResidencial& sistema,
                     Instalaciones& instalacion)>
      TrasGeneradores;
};
// Installs the extensions; returns the ones installed before.
ExtensionesEscritor InstalarExtensionesEscritor(ExtensionesEscritor extensiones);

// The HE1 figures of a building (K, q_sol,jul, n50 and compactness); a
// figure that cannot be computed is empty. The function computes only: the
// writer stores the theoretical n50 of a "Teorico" building itself.
struct ValoresHE1 {
  std::optional<float> K;
  std::optional<float> qsoljul;
  std::optional<float> n50;
  std::optional<float> Compacidad;
};
using CalculoLimitesHE1 = std::function<ValoresHE1(Edificio& edificio)>;
// Installs the function (empty: none); returns the one installed before.
CalculoLimitesHE1 InstalarCalculoLimitesHE1(CalculoLimitesHE1 calculo);
// The figures the program installs: those the building editor's HE1 page
// shows, from the zone's tables.
ValoresHE1 ValoresHE1DeLasTablas(Edificio& edificio);

// The writer's clock ("today" of the dates it writes); empty: the system
// clock. Returns the clock installed before.
using RelojEscritor = std::function<rtl::Fecha()>;
RelojEscritor InstalarRelojEscritor(RelojEscritor reloj);
