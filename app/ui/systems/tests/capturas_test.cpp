// Pictures of the systems window (written under build/capturas/).

#include <gtest/gtest.h>

#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using CapturasVentana = CapturasEquiposTest;

TEST_F(CapturasVentana, TresSistemasYElGrupoDeAnadir) {
  EdificioCorrecto();
  Perfil(1);
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera", "Centralizada/Bloque"));
  Instalaciones calefaccion = Instalacion("1 Caldera");
  calefaccion.Emisor = "Radiadores";
  AnadirSistema(Activo(), "Calefaccion", calefaccion);
  Instalaciones frio = Instalacion("Equipo Split");
  frio.Emisor = "Unid.Interior";
  AnadirSistema(Activo(), "Refrigeracion", frio);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(0));
  EXPECT_TRUE(v.CBRaiz->Visible());
  EXPECT_TRUE(v.BitBtn3->Visible());
  EXPECT_GE(v.LVSistemas->Items->Count(), 8);
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_arbol_tres_sistemas").empty());
}

}  // namespace
}  // namespace equipos::prueba
