#include "app/entry/programa.h"

#include <exception>
#include <vector>

#include "platform/rtl/host.h"
#include "platform/rtl/rutas.h"
#include "platform/ui/kit.h"

std::string DirectorioPrograma;

std::string CarpetaDeRutaPrograma(std::string_view rutaPrograma) {
  size_t barra = rutaPrograma.rfind('\\');
  if (barra == std::string_view::npos || barra == 0) return {};
  return std::string(rutaPrograma.substr(0, barra));
}

int WinMain(int argc, const char* const* argv, const FormulariosIniciales& formularios, std::string carpetaPrograma,
            bool ejecutarBucle) {
  (void)argv;
  // The program folder comes from the running executable, never from argv[0].
  if (carpetaPrograma.empty()) carpetaPrograma = rtl::CarpetaEjecutable().string();
  DirectorioPrograma = carpetaPrograma;
  rtl::FijarCarpetaPrograma(carpetaPrograma);

  if (argc > 2) {
    rtl::host().Mensaje("Mal uso", "AVISO", rtl::Botones::Ok, rtl::Icono::Aviso);
    return 1;
  }

  ui::TApplication* aplicacion = ui::Application();
  // The application owns the four forms; they go in reverse order of creation.
  std::vector<std::unique_ptr<ui::TForm>> formas;
  auto liberar = [&formas] {
    while (!formas.empty()) formas.pop_back();
  };
  try {
    for (const auto* crear : {&formularios.principal, &formularios.funBas, &formularios.definicion,
                              &formularios.edificio}) {
      if (!*crear) continue;
      formas.push_back((*crear)());
      if (formas.size() == 1) aplicacion->SetMainForm(formas.front().get());
    }
    if (ejecutarBucle && aplicacion->MainForm()) aplicacion->Run();
  } catch (const std::exception& e) {
    rtl::host().Mensaje(e.what(), aplicacion->Title(), rtl::Botones::Ok, rtl::Icono::Error);
  }
  aplicacion->SetMainForm(nullptr);
  liberar();
  return 0;
}
