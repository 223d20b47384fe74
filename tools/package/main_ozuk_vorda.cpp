// oZUK_Vorda: the package window.

#include <QApplication>
#include <exception>

#include "platform/ui/dialogos.h"
#include "platform/ui/traducciones.h"
#include "tools/package/form1.h"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  ui::CargarTraduccionesQt();
  ui::QtHost host;
  rtl::HostActual hostActual(host);
  ui::Application()->SetTitle(ozuk::kTituloPrograma);
  try {
    ozuk::TForm1 Form1;
    ui::Application()->SetMainForm(&Form1);
    int codigo = ui::Application()->Run();
    ui::Application()->SetMainForm(nullptr);
    return codigo;
  } catch (const std::exception& e) {
    ui::Application()->MessageBox(e.what(), "Error", rtl::Botones::Ok, rtl::Icono::Error);
    return 1;
  }
}
