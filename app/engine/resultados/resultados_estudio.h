#pragma once
// The improvement study of the active building: the base case (1), each
// selected predefined measure in ascending number and the closing case
// (286), with the demand, energy, emission figures and letters of each case
// stored at its slot of the building's EstudioModificaciones.
//
// A measure never edits the building's model: it writes the improvement
// parameters and service overrides of the building's calculation block,
// which the engine reads during a full-year run. Every case clears them
// first; the closing case leaves them cleared and the building with its own
// results.
//
// Like Certificacion, this works on the main window's project (Form1): its
// building holder and its recorder of hourly series. The results window and
// the certificate print call the same study.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/engine/base_calculo.h"
#include "app/model/registros.h"

class calculo;

class EstudioMejoras {
 public:
  struct Progreso {
    int hechos = 0;   // measure runs started, this one included
    int quedan = 0;   // runs left: this one, the later measures and the closing case
    double segundosPorCaso = 0.6;
  };
  enum class Resultado {
    // Every case ran; measures with which the building would not be rated
    // are named in one message.
    Completo,
    // The host reported a cancel before a case: the later measures were not
    // run; the closing case ran. No message is shown.
    Cancelado,
    // A case stopped on a fault or an exception: the closing case ran (the
    // building is back on its own data, without results when that run
    // failed too) and one message said that the study was interrupted.
    Interrumpido,
    Rechazado  // more than 3 measures selected: nothing ran, no message shown
  };

  // The whole study of the active building (case 1, each selected measure
  // ascending, case 286). `informar` is called as each measure run starts.
  // The host is asked (ProcesarEventos) before each case but the closing
  // one, which cannot be cancelled. The active building is the same
  // afterwards, on every path.
  Resultado Ejecutar(const std::function<void(const Progreso&)>& informar = {});

  // Clears the improvement parameters and service overrides of the active
  // building's calculation block; every other field keeps its value.
  void ReiniciarParametrosMejora();
  // Case n on the active building: preparation, run and capture at slot n
  // (n in 0..101; the closing case 286 stores nothing). False when the run
  // stopped on a fault it has shown, or raised CalculoCancelado.
  bool SimularMedidaMejora(int n);

  // --- Measure table ------------------------------------------------------------
  // Run modes of a case.
  static constexpr const char* kNada = "Nada";
  static constexpr const char* kTodo = "Todo";
  static constexpr const char* kTodoDesdeBucle = "TodoDesdeBucle";

  enum class Servicio { Ninguno, ACS, Calefaccion, Refrigeracion };
  struct Valor {
    float BaseCalculo::*campo = nullptr;  // null ends the list
    float valor = 0;
  };
  // One predefined measure: the parameters it sets and, for a generator
  // measure, the service it replaces with its carrier and efficiency.
  struct Medida {
    int numero = 0;
    std::array<Valor, 6> valores{};
    Servicio servicio = Servicio::Ninguno;
    const char* combustible = "";
    float rendimiento = 0;
    // The generator's figure as the systems window takes it: a boiler's
    // seasonal efficiency, a heat pump's seasonal COP, a cooling unit's
    // seasonal EER (the seasonal refrigerant kind rates it on the total
    // cooling, of which the demand is the sensible 0.7: `rendimiento` is
    // 0.7 times it).
    float cifra = 0;
  };
  static constexpr int kNumMedidas = 70;
  // Conductivity of the insulation the measures add, W/mK: their added
  // resistances are thicknesses of 20, 40 and 60 mm of it.
  static constexpr float kConductividadAislamiento = 0.04f;
  static const std::array<Medida, kNumMedidas>& Medidas();
  // The measure of that number, or null.
  static const Medida* BuscarMedida(int n);

  // The parameters and overrides cleared, as ReiniciarParametrosMejora does.
  static void ReiniciarParametros(BaseCalculo& b);
  // Prepares case n in a copy of the block (reset, then the measure's
  // values) and returns the run mode: "Todo" for 1 and 286,
  // "TodoDesdeBucle" for a measure, "Nada" for any other number.
  static std::string PrepararCaso(int n, BaseCalculo& b);

  // The figures of a run's block `w` at slot `caso` (0..101) of `r`: demands,
  // final, primary energy and emissions by service and in total (lighting
  // in the totals for tertiary uses only), as the run gave them: a service
  // served by the measure's generator counts the generator's consumption
  // (its demand over the efficiency, under its carrier) less the share of
  // the photovoltaics it takes, as the certification of the building with
  // the measure counts it. With the measure's solar collectors, hot water
  // keeps the run's figures (the rest of the demand on the building's own
  // installations) and the collectors' share adds to its total primary
  // energy. A figure that is not a finite number is 0.
  static void CapturarResultados(const BaseCalculo& w, EstudioModificaciones& r, int caso, bool terciario);

  // --- Measures with which the building would not be rated -----------------------
  // A measure whose run ends without a figure to rate (photovoltaics that
  // cover all the electricity, say) is no interruption: its slot holds the
  // demands its run computed with their letters, figures of 0 and this text
  // in place of every other letter, and the reason its run gave
  // (MotivoSinCalificacion); the other measures are studied, and one message
  // at the end names the measure.
  static constexpr const char* kSinCalificacion = "Sin calificación";
  static bool SinCalificacion(const EstudioModificaciones& r, int caso);
  // The measure's name in that message (the certificate's text of the
  // measure); without one, its number.
  std::function<std::string(int)> NombreMedida;
  // The measures of the last study that would not be rated, and why (the
  // end of a sentence).
  struct MedidaSinCalificacion {
    int numero = 0;
    std::string porque;
  };
  const std::vector<MedidaSinCalificacion>& SinCalificar() const { return sinCalificar_; }
  // The message that names them; "" when there is none.
  std::string AvisoSinCalificacion() const;

  // --- Savings --------------------------------------------------------------------
  // A case's saving against the base case, signed as the certificate signs
  // it: base - value, and that in percent of the base. Positive where the
  // case lowers the figure, negative where it raises it; none without a base
  // above 0.
  struct Ahorro {
    double diferencia = 0;
    double porcentaje = 0;
  };
  static std::optional<Ahorro> AhorroFrenteABase(float base, float valor);

  // --- Progress -------------------------------------------------------------------
  // Gauge position of a measure run: runs done x 100 div runs counted.
  static int Porcentaje(const Progreso& p);
  // "Quedan: 42 segundos", "Quedan: 2 minutos 15 segundos".
  static std::string TextoTiempoRestante(float segundosPorCaso, float casosQuedan);

  // The reference building of a tertiary building does not depend on the
  // measure: one study (Ejecutar) computes it once and reuses its figures;
  // a case run on its own always computes it.
  bool ReutilizarReferencia = true;
  // Runs of the last study (or of the cases run since it): runs of the
  // building that simulated, and reference buildings simulated.
  int SimulacionesEdificio() const { return simulaciones_; }
  int SimulacionesReferencia() const { return referencias_; }
  // Seconds those runs took (what is left of a study's time is its own work).
  double SegundosCalculo() const { return segundosCalculo_; }

 private:
  bool estudiando_ = false;
  std::optional<std::array<float, 4>> referencia_;
  double segundos_ = 0.6;
  int simulaciones_ = 0;
  int referencias_ = 0;
  double segundosCalculo_ = 0;
  std::vector<MedidaSinCalificacion> sinCalificar_;
};
