#pragma once
// "Abrir" in a results window when nothing is read: "Cancelar" at the
// question about unsaved work, "No" and then "Cancelar" in the file dialog,
// and "No" and a file that is no project.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/rtl/ficheros.h"
#include "platform/rtl/host.h"
#include "platform/ui/prueba/arnes.h"

namespace resultados::prueba {

// Presses `abrir` each of the three ways, then runs `comprobar` (the
// window and the project as they were). The non-project file is named in
// one box after the question.
inline void AbrirSinLeerNada(rtl::RecordingHost& host, ui::TControl* abrir, const std::function<void()>& comprobar) {
  const std::filesystem::path noProyecto = std::filesystem::temp_directory_path() / "pv_no_es_proyecto.txt";
  ASSERT_TRUE(rtl::EscribirFicheroSeguro(noProyecto, "Lista de la compra\n"));
  struct Caso {
    const char* nombre;
    rtl::Respuesta respuesta;
    std::string fichero;  // what the dialog gives; "" is "Cancelar"
    std::size_t dialogos;
  };
  for (const Caso& c : {Caso{"Cancelar en la pregunta", rtl::Respuesta::Cancel, "", 0},
                        Caso{"No y Cancelar en el diálogo", rtl::Respuesta::No, "", 1},
                        Caso{"No y un fichero que no es un proyecto", rtl::Respuesta::No, noProyecto.string(), 1}}) {
    SCOPED_TRACE(c.nombre);
    host.Limpiar();
    host.Responder(c.respuesta);
    if (!c.fichero.empty()) host.FicheroAbrir(c.fichero);
    ASSERT_TRUE(ui::prueba::Pulsar(abrir));
    EXPECT_EQ(host.dialogos.size(), c.dialogos);
    comprobar();
    if (!c.fichero.empty()) {
      ASSERT_EQ(host.mensajes.size(), 2u);
      EXPECT_NE(host.mensajes[1].texto.find("«" + c.fichero + "» no es un proyecto"), std::string::npos)
          << host.mensajes[1].texto;
    }
  }
  std::filesystem::remove(noProyecto);
}

}  // namespace resultados::prueba
