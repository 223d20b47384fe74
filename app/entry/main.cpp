// PVORDAR: the window application.

#include <QApplication>
#include <memory>

#include "app/entry/piezas_programa.h"
#include "app/entry/programa.h"
#include "app/entry/tfunbas.h"
#include "app/reports/udefinicion.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/traducciones.h"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  ui::CargarTraduccionesQt();
  ui::QtHost host;
  rtl::HostActual hostActual(host);
  InstalarPiezasPrograma();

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
