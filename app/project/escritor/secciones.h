#pragma once
// What the sections of the project writer share: the state of one call of
// the writer and the sections, in the order they are written.

#include <optional>
#include <string>
#include <vector>

#include "app/project/escritor/escritor.h"
#include "app/project/escritor/fuente_resultados.h"
#include "app/project/escritor/textos.h"

class Recinto;

// The renewable energies of one system: the energy of its biomass
// generators 1 and 2 for hot water and heating (installation 0), and the
// heat its generators took from their surroundings for each, as the run
// booked it (kWh a year, every installation; the same for every fuel of a
// seasonal unit).
struct RenovablesSistema {
  float acs1 = 0, acs2 = 0, cal1 = 0, cal2 = 0;
  float ambienteACS = 0, ambienteCal = 0;
};

// The state of one call of the writer, shared by its passes.
class Escritura {
 public:
  Escritura();

  const std::string& Hoy() const { return hoy_; }
  TextosLimitesHE1 limites;

  // The autonomous community of a province from the capitals table; a table
  // that cannot be read gives the empty text and is reported once per call.
  std::string ComunidadAutonoma(const std::string& provincia);
  // A warning shown once per call of the writer (by its key).
  void Avisar(const std::string& clave, const std::string& texto);

  // Where the results of this call are read: null when the call writes
  // none (no source registered, or a building without results).
  FuenteResultados* resultados = nullptr;
  // The renewable energies of the systems of the pass being written, by
  // system index (kept for the base building's closing sections).
  std::vector<RenovablesSistema> renovables;

 private:
  std::string hoy_;
  bool capitalesAvisadas_ = false;
  std::vector<std::string> avisos_;
};

namespace escritura {

// The building's first zone (an empty zone for a building without any, which
// only old text projects make).
const Recinto& Zona0(const Edificio& e);

// The certificate date of the main window's date picker (dd/mm/yyyy), or the
// empty text when the picker holds no date.
std::string FechaCertificado();

// --- Sections, in file order --------------------------------------------------------
void EscribirVersionYDatosGenerales(PaseEscritura& p);  // Version, Datos_Generales
void EscribirDatosCertificado(PaseEscritura& p);        // DatosCertificado, DatosCertificador
void EscribirDefinicion(PaseEscritura& p);
void EscribirSeleccionMedidas(PaseEscritura& p);  // SeleccionMedidasMejora
void EscribirDatosUso(PaseEscritura& p);          // Datos_Uso; Imagen and Plano in the first pass
void EscribirObstaculosRemotos(PaseEscritura& p);
void EscribirDatosGlobales(PaseEscritura& p);  // with Tipologias and Modelo
void EscribirPuentesTermicos(PaseEscritura& p);
void EscribirCubiertas(PaseEscritura& p);
void EscribirMuros(PaseEscritura& p);
void EscribirSuelos(PaseEscritura& p);
void EscribirHuecos(PaseEscritura& p);
void EscribirMaterialesYComposiciones(PaseEscritura& p);
// Instalaciones: the building-wide leaves, then one record per system.
void EscribirInstalaciones(PaseEscritura& p, const ExtensionesEscritor& extensiones);

// --- Results (only while the call has a results source) ------------------------------

// The results source read for the active building.
class LecturaResultados {
 public:
  explicit LecturaResultados(FuenteResultados& fuente) : fuente_(fuente) {}
  // A cell of a monthly grid as the table shows it.
  std::string Texto(const VistaMensual& vista, RejillaResultados rejilla, int columna, int fila);
  // Its grid text: the first comma made a point.
  std::string Rejilla(const VistaMensual& vista, RejillaResultados rejilla, int columna, int fila);
  // Its number (CadenaANumero; 0 for a text that is no finite number).
  float Numero(const VistaMensual& vista, RejillaResultados rejilla, int columna, int fila);
  // The grid text of a cell of the object-versus-reference table.
  std::string Referencia(int columna, int fila);

 private:
  FuenteResultados& fuente_;
};


// The seasonal results, pumps and fans of system `indice` inside its record,
// after the generator leaves (as its file had them, for a building whose
// figures were read); keeps the system's renewable energies.
void EscribirResultadosSistema(PaseEscritura& p, int indice, XMLNode registro, SistemaResidencial& sistema,
                               Instalaciones& instalacion);
// The closing sections of the base building, after Instalaciones: Sistemas,
// the indicators, tables, scales, rating, improvement measures,
// inspections and energy balance. With figures read from its file, the
// sections of the run's figures are its file's.
void EscribirSeccionesResultados(PaseEscritura& p);
// The sections `nombre` of the building's element as its file had them,
// appended to the element being written (nothing without figures read).
void CopiarSeccionLeida(PaseEscritura& p, const char* nombre);

// Steps of the closing sections, for the active building.
// EnergiaFinal, EnergiaPrimariaNoRenovable and Emisiones by service, per m2.
void EscribirIndicadoresServicio(LecturaResultados& l, XMLNode indicadores, bool terciario);
// Calificacion: the letters the building's rating stored (a cooling letter
// not rated is written "A"), the lighting letters rated from its limits.
void EscribirCalificacion(XMLNode padre, const BaseCalculo& b, bool terciario);
// RecomendacionesUso and MedidasMejora (each variant's record and the
// measure sequence); every variant is active while its record is written.
void EscribirMedidasMejora(PaseEscritura& p, LecturaResultados& l);
// InspeccionesObservaciones of the base building.
void EscribirInspeccionesObservaciones(PaseEscritura& p);
// DatosBalance, ResultadosBalance and OtrosIndicadores.
void EscribirBalance(PaseEscritura& p, LecturaResultados& l);

// A field of the general data as the file writes it: a number with its
// decimals (a real, or a count or code as an integer), or a text.
struct CampoGeneral {
  const char* nombre;
  float DatosGenerales::*real = nullptr;
  int DatosGenerales::*entero = nullptr;
  std::string DatosGenerales::*texto = nullptr;
  int decimales = 0;
};
// The decimals `tabla` writes `campo` with (none when it does not hold it).
template <std::size_t N>
std::optional<int> DecimalesEn(const CampoGeneral (&tabla)[N], float DatosGenerales::*campo) {
  for (const CampoGeneral& c : tabla)
    if (c.real != nullptr && c.real == campo) return c.decimales;
  return std::nullopt;
}
// The decimals the file keeps of a number of the use data (none for any
// other field).
std::optional<int> DecimalesDeUso(float DatosGenerales::*campo);

}  // namespace escritura
