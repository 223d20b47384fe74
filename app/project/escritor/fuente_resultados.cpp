#include "app/project/escritor/fuente_resultados.h"

#include "app/model/modelo.h"

namespace {

FuenteResultados*& Registrada() {
  static FuenteResultados* f = nullptr;
  return f;
}

const Edificio* Activo() {
  return Form1 != nullptr && Form1->Gestor ? Form1->Gestor->activo : nullptr;
}

}  // namespace

void FuenteResultadosTablas::NuevaEscritura() {
  mensuales_.clear();
  referencia_.clear();
}

std::string FuenteResultadosTablas::CeldaMensual(const VistaMensual& vista, RejillaResultados rejilla, int columna,
                                                 int fila) {
  const Edificio* e = Activo();
  if (e == nullptr) return {};
  // A fresh table per view: a cell its fill does not write stays empty,
  // never the text of another view or building.
  std::unique_ptr<TablasMensuales>& t = mensuales_[{e, vista}];
  if (!t) {
    t = std::make_unique<TablasMensuales>();
    t->Rellenar(vista.seleccion, vista.servicio, vista.tipoResultado, *e);
  }
  const TablasMensuales::Rejilla& r = rejilla == RejillaResultados::SGMensual_Cale      ? t->SGMensual_Cale
                                      : rejilla == RejillaResultados::SGDemanda_Mensual ? t->SGDemanda_Mensual
                                                                                     : t->SGMensual_Solar;
  return r.Celda(columna, fila);
}

std::string FuenteResultadosTablas::CeldaReferencia(int columna, int fila) {
  const Edificio* e = Activo();
  if (e == nullptr || columna < 0 || columna >= TablaReferencia::NumColumnas || fila < 0 ||
      fila >= TablaReferencia::NumFilas)
    return {};
  std::unique_ptr<TablaReferencia>& t = referencia_[e];
  if (!t) {
    t = std::make_unique<TablaReferencia>();
    t->RGUnidades = 1;  // per m2, whatever the window shows
    t->RellenarTablaReferencia();
  }
  return t->Cells[static_cast<std::size_t>(columna)][static_cast<std::size_t>(fila)];
}

FuenteResultados* FuenteResultadosRegistrada() { return Registrada(); }

FuenteResultados& FuenteResultadosDelPrograma() {
  static FuenteResultadosTablas f;
  return f;
}

RegistroFuenteResultados::RegistroFuenteResultados()
    : RegistroFuenteResultados(std::make_unique<FuenteResultadosTablas>()) {}

RegistroFuenteResultados::RegistroFuenteResultados(std::unique_ptr<FuenteResultados> fuente)
    : fuente_(std::move(fuente)), anterior_(Registrada()) {
  Registrada() = fuente_.get();
}

RegistroFuenteResultados::~RegistroFuenteResultados() {
  if (Registrada() == fuente_.get()) Registrada() = anterior_;
}
