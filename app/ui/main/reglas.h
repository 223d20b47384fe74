#pragma once
// The main window's rules that need no window: the project check, the
// project queries, the use profiles, the climate-zone rule, the pressure
// rule and the small shared routines. TForm1 applies them to its active
// building; tests call them on any building.

#include <string>
#include <vector>

#include "app/engine/nucleo/rechazo_calculo.h"

#include "app/model/edificio.h"
#include "app/model/inicio.h"

namespace principal {

// The check of a building before a calculation or a print: the message of
// the last failing check, or an empty text. Changes nothing.
std::string ComprobarDatosProyecto(const Edificio& edificio);

// The same check with where its finding is mended: the main window's tab
// that leads to the window ("Global", "Edificio", "Instalaciones"), the page
// in it, the field, and the system and installation (from 1) it names.
struct ProblemaProyecto {
  std::string texto;  // as ComprobarDatosProyecto; empty when the check passes
  std::string ventana, pestana, campo;
  std::string sistema;
  int instalacion = 0;
  // The part it names ("Suelo en contacto con el terreno, tipo 1"), where
  // the finding is the rule book's (the floors against the habitable floor,
  // the volume against it); empty for the building's own.
  std::string elemento;
};
ProblemaProyecto ComprobarProyecto(const Edificio& edificio);
// Every check that fails, in the order of the checks (the last is the one
// ComprobarProyecto gives); empty when the check passes.
std::vector<ProblemaProyecto> ProblemasProyecto(const Edificio& edificio);

// The envelope elements of the first zone with an area whose construction
// has no U (no composition chosen and no U typed), as the check names them:
// their construction slot and "de la cubierta entre el local y el no hab.
// Tipo 1". The check refuses the calculation for each.
struct ElementoSinComposicion {
  int slot;
  std::string familia;
};
std::vector<ElementoSinComposicion> ElementosSinComposicion(const Edificio& edificio);
// What is missing for those families (their names joined), as both the page
// and the check before a calculation say it.
std::string FaltaComposicion(const std::string& familias);

// What refuses "Certificación" or "HE" of a building: the project check, a
// residential building (`residencial`) without a hot-water system
// (`hayAcs` false) and one with a shop window (`escaparate`). Empty when the
// calculation may start.
std::vector<motor::Rechazo> RechazosCalculo(const Edificio& edificio, bool residencial, bool hayAcs, bool escaparate);
// The same as the main window's tab strip asks it before "Certificación"
// and "HE": of the building's own use, hot-water systems and shop windows,
// a shop window counting as a dwelling's while the use its list shows
// (`usoLista`, the item of the use list) is a residential one. Empty when
// the certification may start (its own check before the run comes next).
std::vector<motor::Rechazo> RechazosCertificacion(const Edificio& edificio, int usoLista);

// True when the mandatory administrative texts of the building and of the
// certifier are filled in.
bool DatosAdministrativosCompletos(const DatosGenerales& datos);
// The mandatory administrative texts the building `edificio` (as the
// building lists name it) lacks, one fault each, named by the field's label
// on the "Titulo" tab and the page that holds it; empty when complete.
std::vector<motor::Rechazo> DatosAdministrativosQueFaltan(const DatosGenerales& datos, const std::string& edificio);
// The box of a print refused for them: the refusal and every fault.
inline constexpr const char* kNoSeImprime =
    "No se imprime nada. Faltan datos generales obligatorios del edificio y/o del certificador";
std::string TextoFaltanDatosAdministrativos(const std::vector<motor::Rechazo>& faltan);

// Clears the chosen measures and their two values in the improvement study.
void ReiniciarEstudioModificaciones(EstudioModificaciones& estudio);

// Whether a hot-water installation takes solar-heated water: "Si" or "No"
// into `resultado`; the installation's feed text into `alimentacion` when a
// rule reads one (left as it was otherwise).
void AcsConAporteSolar(const Instalaciones& instalacion, std::string& resultado, const std::string& servicio,
                       std::string& alimentacion);

// Hot-water units of the building (installations of the hot-water services).
float NumeroEquiposAcs(const Edificio& edificio);

// A hot-water service ("ACS", "ACS+Calefaccion", "ACS+Calefaccion+Refrigeracion").
bool EsServicioAcs(const std::string& servicio);

// AplicarPerfilUso and CodigoPerfilDeUso (the use profiles) come with the
// start-up records (app/model/inicio.h).

// The climate zone of a province capital at an altitude (m); empty for a
// capital the rule does not know.
std::string ZonaClimaticaDeCapital(const std::string& capital, int altitud);
// Air pressure at an altitude: 101325 × e^(−0.0001184 × h) Pa.
double PresionPorAltitud(int altitud);
// The stored pressure (the product truncated toward zero).
int PresionTotalPorAltitud(int altitud);

// Air permeability (m3/h·m2 at 100 Pa) of a joint type 1..12 and frame 0..7;
// 0 for a joint type outside 1..12.
float PermeabilidadJuntaMarco(int junta, int marco);

// The surface coefficient "he" or "hi" of a construction kind; 0 for a name
// or kind the table does not know.
float CoeficienteSuperficial(const std::string& coeficiente, const std::string& tipo);

// The construction kind of an envelope element key; empty for an unknown key.
std::string TipoCerramientoDe(const std::string& elemento);

}  // namespace principal
