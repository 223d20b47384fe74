#pragma once
// The stretches of RellenarVariablesCertificado (impresor_certificado.h).
// Each appends its variables at the back of a list, in its own fixed order;
// all read the copies taken once at the filler's start.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/engine/base_calculo.h"
#include "app/engine/resultados/resultados_tabla_referencia.h"
#include "app/model/registros.h"
#include "app/reports/certificado/impresor_certificado.h"

class Edificio;
class Recinto;
class calculo;

namespace variables {

struct Entradas {
  Edificio& edificio;
  const Recinto& zona;  // the first zone
  const calculo& calc;
  DatosGenerales datos;
  Ventilacion ventilacion;
  Localizacion localizacion;
  BaseCalculo bloque;
  EstudioModificaciones estudio;
  std::optional<FigurasHE1> he1;

  bool Terciario() const { return datos.PerfilUso >= 3; }
  // A residential building whose zone has no scale for the service: no
  // rating of it (resultados::ServicioSinCalificar).
  bool ExentoCalefaccion() const;
  bool ExentoRefrigeracion() const;
  // The consumption HE0 checks (resultados::ConsumoHE0), non-renewable and
  // total primary energy.
  float EPNoRenovable() const;
  float EPTotal() const;
  // The mean internal load printed: the building's own for tertiary uses,
  // the fixed 4.812 of dwellings otherwise.
  double CargaInterna() const;
  // The object-versus-reference table per m2 as the window "Resultados"
  // fills it, filled once for the whole document on its first use.
  const TablaReferencia& Referencia() const;
  mutable std::optional<TablaReferencia> tablaReferencia{};
};

// The plain blank picture of the program's bmp folder.
inline constexpr const char* kImagenVacia = "vacio.bmp";

// Fixed(d): d decimals with every integer digit, decimal comma; "-" for a
// value that is not finite.
std::string Fijo(long double valor, int decimales);

void Anadir(std::vector<VBLE>& lista, std::string nombre, std::string valor);

void Identificacion(const Entradas& in, std::vector<VBLE>& lista);
void Cumplimiento(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo);
void Calificacion(const Entradas& in, std::vector<VBLE>& lista);
// The eleven scales of the certificate, their bands written as the window
// writes them beside the building's figures.
void EscalasCertificado(const Entradas& in, std::vector<VBLE>& lista);
// The band decimals of each rating indicator (in the order of the rating
// limits) beside the figures an improvement page prints; 1 leaves a scale
// its own.
using DecimalesPorIndicador = std::array<int, 12>;
// The four scales of an improvement page, into that page's own list, their
// bands with the page's decimals.
void EscalasMejora(const Entradas& in, const DecimalesPorIndicador& decimales, std::vector<VBLE>& lista);
void Visitas(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo);

// The measures 2 to 101 marked with exactly 1, in ascending number.
std::vector<int> MedidasSeleccionadas(const EstudioModificaciones& estudio);
// Whether the study's cases 1 and n were computed from the building's
// present data.
bool MedidaVigente(const Edificio& e, int n);
// One improvement page per selected measure whose case is current: its
// figures, letters and savings, its arrows and its four scales.
void Mejoras(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo);
// The date, the cadastral reference and the building's rating arrows.
void FlechasDocumento(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo);
// The project's photo and plan, and the boxes of the kind of work, of
// building and of intervention.
void ImagenesYTipos(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo);
// "TIPOCERTI" (the kind of document), renewable shares, emissions and the
// demand and primary-energy verdicts.
void Renovables(const Entradas& in, std::vector<VBLE>& lista, const std::string& tipo);
// The three result files of the active building's compliance check, then
// the occupancy figures. Throws ImpresionInterrumpida (after the "XML
// Parsing error" box) when a file is missing or broken.
void Comprobaciones(const Entradas& in, VORDA_TO_MODELOCERTIFICADO& modelo);

}  // namespace variables
