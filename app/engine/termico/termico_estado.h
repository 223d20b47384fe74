#pragma once
// Working state of a run of the thermal model and of the hourly balance:
// the series pointers of every zone resolved once per run, the window gain
// histories, the conduction a balance added to each glazing series, and the
// driver's hour state. Everything here is reset at the start of every run.

#include <array>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/model/recinto.h"
#include "app/model/registros.h"
#include "app/model/valores.h"

// The 68 opaque element slots of a zone, in the order of their series.
namespace termico {
inline constexpr int kRanurasOpacas = 68;
// The five sun-facing facades ("O", "SO", "S", "SE", "E") and their window
// columns 1..5.
inline constexpr std::array<const char*, 5> kFachadas = {"O", "SO", "S", "SE", "E"};
}  // namespace termico

struct calculo::EstadoTermico {
  // A glazing series of a zone with what the balance needs of it.
  struct SerieVidrio {
    Valores* serie = nullptr;
    int grupo = -1;          // window group index, 0-based
    int columna = -1;        // orientation column 0..5 or 7
    // The balance adds the window conduction of the hour to the series; a
    // later balance of the same zone and hour (the driver's retries, and the
    // installations pass) starts again from the value the series held
    // before that addition, so the conduction is neither summed as a gain
    // nor added twice. By hour: the value before the addition, and whether
    // one was made.
    std::vector<float> previo;
    std::vector<unsigned char> conConduccion;
  };
  // Window series of a zone for the solar gain step: one per group and
  // column 0..5, 7 (null where the zone has no series).
  struct SerieGanancia {
    Valores* serie = nullptr;
    std::array<float, 11> historia{};  // 1..10 the previous undelayed gains, newest at 1
  };
  struct SeriesZona {
    std::vector<Valores*> opacas;      // group "Opacos"
    std::vector<SerieVidrio> vidrios;  // group "SemiTransp."
    Valores* cargaInterna = nullptr;
    Valores* puentes = nullptr;
    Valores* ventilacion = nullptr;
    std::array<Valores*, termico::kRanurasOpacas> ranuras{};  // by slot, null when absent
    // By window group and column 0..7 (column 6 unused): the series the
    // solar gain step writes (ordinary or skylight name by the group's kind).
    std::vector<std::array<SerieGanancia, 8>> ganancias;
    // By window group and facade 0..4: the ordinary series of that facade.
    std::vector<std::array<Valores*, 5>> soleamiento;
  };

  Registrador* registro = nullptr;
  bool valida = false;
  Registrador vacio;  // stands for the recorder of steps that have none
  // Copies of the building's records, taken once per run for the hourly steps.
  DatosGenerales datos;
  Localizacion localizacion;
  Construccion construccion;
  CondicionesLocalidad condiciones;
  ObstaculosRemotos obstaculos;
  std::vector<SeriesZona> zonas;
  // Zone index of every zone pointer, for the window columns.
  std::vector<const Recinto*> recintos;
  int IndiceZona(const Recinto* r) const {
    for (std::size_t i = 0; i < recintos.size(); ++i)
      if (recintos[i] == r) return static_cast<int>(i);
    return static_cast<int>(recintos.size());
  }

  // Hour state of the driver, carried from call to call across both passes.
  // It starts afresh, whole, at the start of every run (hora = {}).
  struct EstadoHora {
    float HVentDirecta = 0, HVentRecuperada = 0, CapacidadAire = 0;
    float EficienciaRecuperador = 0, EficienciaLatente = 0, Densidad = 0;
    float CargaNeta = 0, CalefaccionM2 = 0, RefrigeracionM2 = 0;
    // Month whose sun exposure the window and wall series hold (0: none
    // yet): it depends on the month only, so it is worked out once a month.
    int mesHuecos = 0, mesMuros = 0;
    // First call of the ventilation control in the run (the yearly maximum
    // air change restarts there).
    bool primeraVentilacion = true;
  };
  EstadoHora hora;
};

namespace termico {
// Resolves the series of every zone of the building in `registro` and
// copies the building's records (done once per run; the set-up steps that
// add series invalidate it).
void ResolverSeries(calculo& c, Registrador& registro);
// The same state for hourly steps that do not use the recorder.
calculo::EstadoTermico& EstadoRun(calculo& c);
}  // namespace termico
