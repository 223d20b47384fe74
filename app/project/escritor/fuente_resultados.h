#pragma once
// Where the project writer reads the results it saves: the texts the results
// window shows for the active building (the monthly tables for a view, the
// object-versus-reference table), without touching any window.
//
// A save reads the source registered, which the results window does for its
// lifetime (RegistroFuenteResultados), and with none registered the
// program's own: a save from any window writes the results the project
// holds. The source gives texts only: the writer reads every other result
// from what each building's calculation stored and never runs the engine.

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/engine/resultados/resultados_tabla_referencia.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"

class Edificio;

// A view of the monthly tables: table set (0 by service and carrier, 1
// demand and solar thermal, 2 photovoltaic distribution), result type and
// service as TablasMensuales numbers them. Only set 0 depends on the result
// type and the service; the writer passes 0 for both with sets 1 and 2.
struct VistaMensual {
  int seleccion = 0;
  int tipoResultado = 0;
  int servicio = 0;
  friend bool operator<(const VistaMensual& a, const VistaMensual& b) {
    return std::tie(a.seleccion, a.tipoResultado, a.servicio) < std::tie(b.seleccion, b.tipoResultado, b.servicio);
  }
};

// The views the writer reads: demand and solar thermal, photovoltaic
// distribution, and a service of set 0 in a result type.
inline VistaMensual VistaDemanda() { return {1, 0, 0}; }
inline VistaMensual VistaFotovoltaica() { return {2, 0, 0}; }
inline VistaMensual VistaServicio(int tipoResultado, int servicio) { return {0, tipoResultado, servicio}; }

// The grids of the monthly tables the writer reads.
enum class RejillaResultados { SGMensual_Cale, SGDemanda_Mensual, SGMensual_Solar };

class FuenteResultados {
 public:
  virtual ~FuenteResultados() = default;
  // A save begins: results read before may be stale now.
  virtual void NuevaEscritura() {}
  // The text of cell (columna, fila) of a monthly grid filled for the active
  // building with `vista`; "" for a cell the table leaves empty.
  virtual std::string CeldaMensual(const VistaMensual& vista, RejillaResultados rejilla, int columna, int fila) = 0;
  // The text of cell (columna, fila) of the object-versus-reference table
  // filled afresh for the active building, per m2; "" where it shows
  // nothing (a "Simulacion" building has no reference building).
  virtual std::string CeldaReferencia(int columna, int fila) = 0;
};

// The program's source: TablasMensuales and TablaReferencia filled for the
// active building. A fill is kept, per building and view, until the next
// save begins.
class FuenteResultadosTablas : public FuenteResultados {
 public:
  void NuevaEscritura() override;
  std::string CeldaMensual(const VistaMensual& vista, RejillaResultados rejilla, int columna, int fila) override;
  std::string CeldaReferencia(int columna, int fila) override;

 private:
  std::map<std::pair<const Edificio*, VistaMensual>, std::unique_ptr<TablasMensuales>> mensuales_;
  std::map<const Edificio*, std::unique_ptr<TablaReferencia>> referencia_;
};

// The source registered now; null when none is.
FuenteResultados* FuenteResultadosRegistrada();
// The program's own source, which a save from a window that registers none
// reads (FuenteResultadosTablas).
FuenteResultados& FuenteResultadosDelPrograma();

// Registers a source for its own lifetime (the results window holds one
// while it is open); the one registered before is registered again when it
// ends.
class RegistroFuenteResultados {
 public:
  // The program's source.
  RegistroFuenteResultados();
  explicit RegistroFuenteResultados(std::unique_ptr<FuenteResultados> fuente);
  ~RegistroFuenteResultados();
  RegistroFuenteResultados(const RegistroFuenteResultados&) = delete;
  RegistroFuenteResultados& operator=(const RegistroFuenteResultados&) = delete;

  FuenteResultados& Fuente() { return *fuente_; }

 private:
  std::unique_ptr<FuenteResultados> fuente_;
  FuenteResultados* anterior_;
};
