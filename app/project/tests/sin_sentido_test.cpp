// Project files whose content makes no sense, through the open command: a
// required section missing or given twice, a section name in capitals, a
// building inside a building, a habitable area of 0 or 1e30, a material
// without conductivity, bytes after the root. Each is refused with one
// message that leaves the open project as it was, or opened with one summary
// message naming what was wrong and what was taken instead.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/project/tests/ayudas.h"

namespace {

struct SinSentido {
  const char* fichero;                // under fixtures/sin_sentido/
  bool abre;                          // opened with a summary rather than refused
  std::vector<const char*> mensaje;   // fragments of the one message shown
};

const std::vector<SinSentido> kCasos = {
    {"falta_seccion.xml", false, {"Falta la sección «Datos_Globales»", "El proyecto abierto no se ha modificado"}},
    {"seccion_dos_veces.xml", false, {"«Muros» aparece 2 veces"}},
    {"edificio_en_edificio.xml", false, {"dentro de otro edificio"}},
    {"nul_tras_la_raiz.xml", false, {"nul_tras_la_raiz.xml", "At line"}},
    {"mayusculas.xml", true, {"MUROS: se ha leído como la sección «Muros»"}},
    {"superficie_cero.xml", true, {"un valor que no es válido", "Suelo_habitable_m2: la superficie habitable es 0"}},
    {"superficie_enorme.xml", true, {"2 valores", "'1e30' no es un valor que pueda tener un edificio",
                                     "la superficie habitable es 0"}},
    {"conductividad_cero.xml", true, {"Conductividad: el material «1/2 pie LP", "no tiene conductividad"}},
};

TEST(FicherosSinSentido, SeRechazanOSeAbrenConUnResumen) {
  for (const SinSentido& c : kCasos) {
    SCOPED_TRACE(c.fichero);
    Entorno en;
    ASSERT_TRUE(en.Abrir(RutaFixture("un_edificio.xml")));
    en.host.Limpiar();
    Edificio* antes = en.Gestor().activo;
    const DatosGenerales datosAntes = antes->GetDatosGenerales();
    const float sueloAntes = antes->GetRecinto(0)->Suelo_habitable_m2;
    const std::string tituloAntes = en.ventana.Texto("Caption");

    EXPECT_EQ(en.Abrir(RutaFixture(std::string("sin_sentido/") + c.fichero)), c.abre);
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    for (const char* fragmento : c.mensaje)
      EXPECT_TRUE(en.host.Mostrado(fragmento)) << fragmento << "\n" << en.host.mensajes[0].texto;
    if (c.abre) {
      EXPECT_EQ(en.host.mensajes[0].titulo, "Valor incorrecto");
    } else {
      EXPECT_EQ(en.Gestor().activo, antes);
      EXPECT_TRUE(en.Gestor().activo->GetDatosGenerales() == datosAntes);
      EXPECT_EQ(en.Gestor().activo->GetRecinto(0)->Suelo_habitable_m2, sueloAntes);
      EXPECT_EQ(en.ventana.Texto("Caption"), tituloAntes);
    }
  }
}

// What a summary says was taken is what the building holds.
TEST(FicherosSinSentido, LoTomadoEsLoQueQueda) {
  Entorno en;
  ASSERT_TRUE(en.Abrir(RutaFixture("sin_sentido/superficie_enorme.xml")));
  EXPECT_EQ(en.Activo().GetRecinto(0)->Suelo_habitable_m2, 0.0f);
  // A section in capitals is read as the program's own.
  Entorno otro;
  ASSERT_TRUE(otro.Abrir(RutaFixture("sin_sentido/mayusculas.xml")));
  Entorno bueno;
  ASSERT_TRUE(bueno.Abrir(RutaFixture("un_edificio.xml")));
  EXPECT_TRUE(bueno.host.mensajes.empty()) << ::testing::PrintToString(bueno.host.Textos());
  EXPECT_GT(bueno.Activo().GetRecinto(0)->Muro_ext_norte_m2[0], 0.0f);
  EXPECT_EQ(otro.Activo().GetRecinto(0)->Muro_ext_norte_m2[0], bueno.Activo().GetRecinto(0)->Muro_ext_norte_m2[0]);
}

}  // namespace
