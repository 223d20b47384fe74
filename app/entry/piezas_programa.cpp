#include "app/entry/piezas_programa.h"

#include <memory>

#include "app/engine/motor.h"
#include "app/project/escritor/escritor.h"
#include "app/project/lectores_del_programa.h"
#include "app/reports/uimpresor.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/building/umuros.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/he1.h"
#include "app/ui/results/resultados.h"
#include "app/ui/systems/uequipos.h"

void InstalarPiezasPrograma() {
  InstalarMotorCalculo();
  InstalarLectoresAnteriores(LectoresDelPrograma());
  RegistrarVentanaHE1();
  RegistrarVentanaResultados();
  RegistrarElegirCerramientos();
  // The project writer stores the HE1 figures the windows page shows.
  // The writer estimates the thermal bridges just before it asks.
  InstalarCalculoLimitesHE1(ValoresHE1DeLasTablas);
  RegistrarImpresor();
  // The router opens a new building editor for the pages "Global" and "Muros".
  RegistrarVentanaRuteada(VentanaRuteada::DefEdificio, [] { return std::make_unique<TDefEdificio>(); });
  RegistrarVentanaRuteada(VentanaRuteada::TEquipos, [] { return std::make_unique<TTEquipos>(); });
}

void QuitarPiezasPrograma() {
  InstalarPasosProyecto({});
  InstalarCalculoLimitesHE1({});
  InstalarLectoresAnteriores({});
  for (auto v : {VentanaRuteada::DefEdificio, VentanaRuteada::TEquipos, VentanaRuteada::ResultadosT,
                 VentanaRuteada::HE1})
    RegistrarVentanaRuteada(v, nullptr);
}
