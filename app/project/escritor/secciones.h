#pragma once
// What the sections of the project writer share: the state of one call of
// the writer and the sections, in the order they are written.

#include <string>
#include <vector>

#include "app/project/escritor/escritor.h"
#include "app/project/escritor/textos.h"

class Recinto;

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

}  // namespace escritura
