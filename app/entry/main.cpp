// PVORDAR: the window application.

#include <QApplication>
#include <memory>

#include "app/engine/motor.h"
#include "app/entry/programa.h"
#include "app/entry/rutinas/envolvente/indicadores_he1.h"
#include "app/entry/tfunbas.h"
#include "app/project/escritor/escritor.h"
#include "app/project/lectores_del_programa.h"
#include "app/reports/udefinicion.h"
#include "app/reports/uimpresor.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/building/umuros.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/he1.h"
#include "app/ui/results/resultados.h"
#include "app/ui/systems/uequipos.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/traducciones.h"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  ui::CargarTraduccionesQt();
  ui::QtHost host;
  rtl::HostActual hostActual(host);
  InstalarMotorCalculo();
  InstalarLectoresAnteriores(LectoresDelPrograma());
  RegistrarVentanaHE1();
  RegistrarVentanaResultados();
  RegistrarElegirCerramientos();
  // The project writer stores the HE1 figures the windows page shows.
  // The writer estimates the thermal bridges just before it asks.
  InstalarCalculoLimitesHE1([](Edificio& e) {
    const LecturaTablasHE1 t = LeerTablasHE1(e.GetLocalizacion().ZonaClimatica, EsReformaHE1(e.GetDatosGenerales()));
    const IndicadoresHE1 r = IndicadoresHE1De(e, 1, t);
    return ValoresHE1{r.limites.K, r.limites.qsolA, r.n50, r.limites.C};
  });
  RegistrarImpresor();
  // The router opens a new building editor for the pages "Global" and "Muros".
  RegistrarVentanaRuteada(VentanaRuteada::DefEdificio, [] { return std::make_unique<TDefEdificio>(); });
  RegistrarVentanaRuteada(VentanaRuteada::TEquipos, [] { return std::make_unique<TTEquipos>(); });

  FormulariosIniciales formularios;
  formularios.principal = []() -> std::unique_ptr<ui::TForm> {
    CarpetaProgramaGlobal = DirectorioPrograma;
    return std::make_unique<TForm1>();
  };
  formularios.funBas = []() -> std::unique_ptr<ui::TForm> { return std::make_unique<TFunBas>(); };
  formularios.definicion = []() -> std::unique_ptr<ui::TForm> { return std::make_unique<TFDefinicion>(); };
  formularios.edificio = []() -> std::unique_ptr<ui::TForm> { return std::make_unique<TDefEdificio>(); };
  return WinMain(argc, argv, formularios);
}
