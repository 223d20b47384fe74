#pragma once
// Certification of a project: every building is brought up to date and
// rated, a tertiary building against its reference building, which is made
// here from the base building with the reference envelope of the code.
//
// These are the certification operations of the results window; they live
// in the engine so that they run (and are tested) without a window. The
// results window holds one Certificacion and calls it when it is created,
// and shows its tab "Objeto_Referencia" when TabObjetoReferenciaVisible.
//
// Everything works on the project of the main window (Form1): its building
// holder, its recorder of hourly series and its building selector
// "RGEdificio".

#include <string>

class Certificacion {
 public:
  // How a certification run ended.
  enum class Resultado {
    Completa,     // every building was handled
    Cancelada,    // the user cancelled (or a hot-water tank without volume
                  // stopped a run): the buildings after it were not handled
    Interrumpida  // a run stopped on a fault it has shown
  };

  // Every building of the project in turn ("Viejo", "Mejora_1" ...): the
  // reference building when it needs one, the engine run, the reference
  // indicators and the rating against them. A project with a building the
  // engine cannot rate (motor::RechazosAntesDeCalcular: no floor area, no
  // envelope, no occupied hours, absurd areas, layers without conductivity,
  // windows without U, services nothing covers, generators without
  // efficiency, hot-water tanks below the smallest volume) is not run: one
  // box names every problem (motor::MostrarRechazo) and the run is
  // Interrumpida, with every building and its stored results as they were.
  // Afterwards the building chosen
  // in the main window's selector is active (the one active before the run
  // when the selector names none), also when the run ends early or throws.
  // Between buildings it lets the host handle events; a host that reports
  // the run cancelled (ProcesarEventos false), or the main window's flag
  // CalculoCancelado raised by a run, stops the loop.
  Resultado CertificarVariantes();

  // Builds the reference building of the active building in the slot
  // "Referencia" from a fresh copy of "Viejo", simulates it and fills its
  // annual heating, cooling and hot-water demands and its lighting
  // electricity (twice), per m2. The building active at the call is active
  // again afterwards, on every path. False when the reference building's run
  // stopped on a fault (shown), or the project has no base building; the
  // five values are 0 then.
  bool CalcularEdificioReferencia(float* calefaccion, float* refrigeracion, float* acs, float* iluminacion,
                                  float* iluminacion2);

  // Turns the active building (the reference copy) into the reference
  // building of the code: merged envelope classes of the first zone,
  // reference constructions, thermal bridges, windows and lighting load.
  void AjustarEnvolventeReferencia();

  // --- Window limit values of the reference building ---------------------------
  // Limit U (W/m2K) of a window by winter letter "A".."E", window fraction
  // of the facade and orientation ("N", "E", "O", "S", "SE", "SO"); 0 for a
  // letter or orientation outside those (no limit known).
  static float TransmitanciaHuecoReferencia(const std::string& ZonaInvierno, float FraccionHuecos,
                                            const std::string& Orientacion);
  // Glass solar factor that goes with a window U.
  static float FactorSolarVidrioSegunU(float U);
  // Limit modified solar factor; 1 where no limit applies.
  static float FactorSolarModificadoReferencia(const std::string& ZonaClimatica, float FraccionHuecos,
                                               const std::string& Orientacion, int PerfilUso);

  // Winter letter of a climate zone ("alfa3c" gives "A"); "" for a zone of no
  // winter group.
  static std::string ZonaInvierno(const std::string& ZonaClimatica);

  // The results window's tab "Objeto_Referencia" (TabSheet7) is to be shown.
  bool TabObjetoReferenciaVisible = false;
};
