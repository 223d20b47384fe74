// Every generator kind and service the systems window stores is a kind the
// engine's hour serves: a text the window offers never maps to the engine's
// "other" kind (which no branch of the hour serves).

#include <gtest/gtest.h>

#include <string>

#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/ui/systems/reglas.h"

namespace {

TEST(ClasesDelMotor, CadaServicioDeLaVentanaEsUnaClaseDelMotor) {
  ASSERT_EQ(equipos::Servicios().size(), 6u);
  for (const equipos::Servicio& s : equipos::Servicios()) {
    SCOPED_TRACE(s.texto);
    const instal::Servicio clase = instal::ServicioDe(s.texto);
    EXPECT_NE(clase, instal::Servicio::Otro);
    EXPECT_STREQ(instal::TextoServicio(clase), s.texto);
  }
}

TEST(ClasesDelMotor, CadaGeneradorQueOfreceLaVentanaEsUnaClaseDelMotor) {
  int ofrecidos = 0;
  for (const char* tipologia : {"Centralizada/Bloque", "Individual/Vivienda"})
    for (const equipos::Servicio& s : equipos::Servicios())
      for (int perfil : {0, 4})
        for (const std::string& g : equipos::ListarGeneradores(tipologia, s.texto, perfil)) {
          SCOPED_TRACE(std::string(tipologia) + " / " + s.texto + " / " + g);
          const instal::Equipo clase = instal::EquipoDe(g);
          EXPECT_NE(clase, instal::Equipo::Otro);
          EXPECT_EQ(instal::TextoEquipo(clase), g);
          ++ofrecidos;
        }
  EXPECT_GT(ofrecidos, 20);
}

}  // namespace
