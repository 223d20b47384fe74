// The installations pass run again on the thermal pass of the last run: for
// the tests that compare many sets of hot-water systems of one building,
// whose thermal pass they do not change.

#include <stdexcept>

#include "app/engine/calculo.h"
#include "app/engine/termico/termico_estado.h"
#include "app/model/edificio.h"

struct calculo::PasoTermicoGuardado {
  BaseCalculo trabajo;
  EstadoTermico::EstadoHora hora;
  // What the installations pass adds to in the zones.
  std::vector<float> horasOcupadas, ventilacion;
};

void calculo::GuardarPasoTermico() {
  if (!ConservarPasoTermico) return;
  auto g = std::make_shared<PasoTermicoGuardado>();
  g->trabajo = trabajo_;
  g->hora = Termico().hora;
  for (int z = 0; z < edificio->NumRecintos(); ++z) {
    g->horasOcupadas.push_back(edificio->GetRecinto(z)->HorasOcupadas);
    g->ventilacion.push_back(edificio->GetRecinto(z)->ConsumoVentilacion[0]);
  }
  pasoTermico_ = std::move(g);
}

void calculo::SimularInstalaciones() {
  if (pasoTermico_ == nullptr || static_cast<int>(pasoTermico_->horasOcupadas.size()) != edificio->NumRecintos())
    throw std::logic_error("No hay paso térmico guardado");
  // Without default equipment the zone drifts with what the systems leave:
  // the thermal pass would not be the same.
  if (edificio->GetDatosGenerales().Equipos_Defecto != "SI")
    throw std::logic_error("Sin equipos por defecto el paso térmico depende de las instalaciones");
  Edificio::EscrituraCalculo escritura(*edificio);
  trabajo_ = pasoTermico_->trabajo;
  Termico().hora = pasoTermico_->hora;
  for (int z = 0; z < edificio->NumRecintos(); ++z) {
    Recinto& r = *edificio->GetRecinto(z);
    r.HorasOcupadas = pasoTermico_->horasOcupadas[static_cast<std::size_t>(z)];
    r.ConsumoVentilacion[0] = pasoTermico_->ventilacion[static_cast<std::size_t>(z)];
  }
  Registrador registro;
  PasoInstalaciones(&registro);
  CerrarPasoInstalaciones();
  ContabilidadEnergia();
}
