// Project files whose content makes no sense, through the open command
// (the cases: sin_sentido_casos.h). Each is refused with one message that
// leaves the open project as it was, or opened with one summary message
// naming what was wrong and what was taken instead.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/project/tests/antiguos_prueba.h"
#include "app/project/tests/ayudas.h"
#include "app/project/tests/sin_sentido_casos.h"

namespace {

using sin_sentido::Cambiar;
using sin_sentido::Quitar;
using sin_sentido::Valor;

TEST(FicherosSinSentido, SeRechazanOSeAbrenConUnResumen) {
  // As the program opens them: its readers of the earlier formats installed.
  LectoresInstalados lectores;
  const std::string base = sin_sentido::Base();
  for (const sin_sentido::SinSentido& c : sin_sentido::CasosSinSentido()) {
    SCOPED_TRACE(c.fichero);
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.Escribir(c.fichero, c.cambio(base));
    Entorno en;
    ASSERT_TRUE(en.Abrir(RutaFixture("un_edificio.xml")));
    ASSERT_TRUE(en.host.mensajes.empty()) << ::testing::PrintToString(en.host.Textos());
    Edificio* antes = en.Gestor().activo;
    const DatosGenerales datosAntes = antes->GetDatosGenerales();
    const float sueloAntes = antes->GetRecinto(0)->Suelo_habitable_m2;
    const int gruposAntes = antes->NumHuecos();
    const std::string tituloAntes = en.ventana.Texto("Caption");

    EXPECT_EQ(en.Abrir(fichero), c.abre);
    if (c.mensaje.empty()) {
      EXPECT_TRUE(en.host.mensajes.empty()) << ::testing::PrintToString(en.host.Textos());
      continue;
    }
    // Each case is judged on its own: one that fails does not hide the rest.
    EXPECT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    if (en.host.mensajes.size() != 1u) continue;
    const std::string& texto = en.host.mensajes[0].texto;
    for (const std::string& fragmento : c.mensaje)
      EXPECT_NE(texto.find(fragmento), std::string::npos) << fragmento << "\n" << texto;
    for (const std::string& fragmento : c.nunca)
      EXPECT_EQ(texto.find(fragmento), std::string::npos) << fragmento.substr(0, 80) << "\n" << texto;
    // Whatever the file quotes, the message stays readable.
    EXPECT_LT(texto.size(), 2000u);
    if (c.abre) {
      EXPECT_EQ(en.host.mensajes[0].titulo, "Valor incorrecto");
    } else {
      EXPECT_EQ(en.Gestor().activo, antes);
      EXPECT_TRUE(en.Gestor().activo->GetDatosGenerales() == datosAntes);
      EXPECT_EQ(en.Gestor().activo->GetRecinto(0)->Suelo_habitable_m2, sueloAntes);
      EXPECT_EQ(en.Gestor().activo->NumHuecos(), gruposAntes);
      EXPECT_EQ(en.ventana.Texto("Caption"), tituloAntes);
    }
  }
}

// What a summary says was taken is what the building holds.
TEST(FicherosSinSentido, LoTomadoEsLoQueQueda) {
  const std::string base = sin_sentido::Base();
  CarpetaTemporal carpeta;
  // The zone and the window group of the file opened in a project of its own.
  struct Leido {
    Recinto zona;
    std::vector<int> ventanas;
  };
  auto abrir = [&](const char* nombre, const std::string& contenido) {
    Entorno en;
    EXPECT_TRUE(en.Abrir(carpeta.Escribir(nombre, contenido)));
    Leido l{Recinto(*en.Activo().GetRecinto(0)), {}};
    for (const ColumnaHuecos& c : en.Activo().GetHuecos(0)->Columnas) l.ventanas.push_back(c.NumVentanas());
    return l;
  };
  EXPECT_EQ(abrir("e.xml", Cambiar(base, "\"1520,5\"", "\"1e30\"")).zona.Suelo_habitable_m2, 0.0f);
  EXPECT_EQ(abrir("n.xml", Cambiar(base, "\"1520,5\"", "\"-100\"")).zona.Suelo_habitable_m2, -100.0f);
  // -6 south windows: none; the 6 north stay.
  const Leido v =
      abrir("v.xml", Cambiar(base, "<Numero_ventanas_sur name=\"2\"/>", "<Numero_ventanas_sur name=\"-6\"/>"));
  EXPECT_EQ(v.ventanas[3], 0);
  EXPECT_EQ(v.ventanas[0], 6);
  EXPECT_EQ(abrir("m.xml", Quitar(base, "Muros")).zona.Muro_ext_norte_m2[0], 0.0f);
  {  // without its windows the building has none, not the default group
    Entorno en;
    EXPECT_TRUE(en.Abrir(carpeta.Escribir("h.xml", Quitar(base, "Huecos"))));
    EXPECT_EQ(en.Activo().NumHuecos(), 0);
  }
  // A section in capitals is read as the program's own.
  const Leido bueno = abrir("b.xml", base);
  EXPECT_EQ(bueno.zona.Muro_ext_norte_m2[0], 150.0f);
  EXPECT_EQ(abrir("c.xml", Cambiar(Cambiar(base, "<Muros>", "<MUROS>"), "</Muros>", "</MUROS>")).zona.Muro_ext_norte_m2[0],
            bueno.zona.Muro_ext_norte_m2[0]);
  // Values read as they are, to be mended before a certification.
  EXPECT_EQ(abrir("z.xml", Valor(base, "Volumen_total_m3", "4561,5", "0")).zona.Volumen_total_m3, 0.0f);
  {
    Entorno en;
    EXPECT_TRUE(en.Abrir(carpeta.Escribir("g.xml", Valor(Valor(base, "FS_cristal_tanto_por_uno", "0,75", "5"),
                                                              "Fraccion_marco_tanto_por_cien", "25", "150"))));
    EXPECT_EQ(en.Activo().GetHuecos(0)->FS_cristal_tanto_por_uno, 5.0f);
    EXPECT_EQ(en.Activo().GetHuecos(0)->Fraccion_marco_tanto_por_cien, 150.0f);
  }
}

// Counts of dwellings and rooms are whole and not negative; a system never
// serves less than none (it serves the building's habitable floor, 1520,5 m²
// in the fixture, when it gives the service); more than the building is named
// and kept as the file has it.
TEST(FicherosSinSentido, CuentasYSuperficiesServidasTomadas) {
  const std::string base = sin_sentido::Base();
  CarpetaTemporal carpeta;
  struct Caso {
    const char* hoja;
    const char* de;
    const char* a;
    std::function<float(Edificio&)> leido;
    float tomado;
  };
  auto vent = [](Edificio& e) { return e.GetVentilacion(); };
  auto sistema = [](Edificio& e, int i) { return e.GetSistemaResidencial(i); };
  const Caso casos[] = {
      {"N_viviendas", "4", "-3", [&](Edificio& e) { return static_cast<float>(vent(e).N_viviendas[0]); }, 0.0f},
      {"N_viviendas", "4", "2,5", [&](Edificio& e) { return static_cast<float>(vent(e).N_viviendas[0]); }, 2.0f},
      {"N_dormitorios_dobles", "3", "-1",
       [&](Edificio& e) { return static_cast<float>(vent(e).N_dormitorios_dobles[0]); }, 0.0f},
      {"N_cuartos_de_banyo", "2", "1,5",
       [&](Edificio& e) { return static_cast<float>(vent(e).N_cuartos_de_banyo[0]); }, 1.0f},
      {"Sup_ACS", "1520,5", "50000", [&](Edificio& e) { return sistema(e, 0)->GetSupACS(); }, 50000.0f},
      // "Split aulas" heats and cools: the building's floor for both.
      {"Sup_Calefaccion", "800", "-800", [&](Edificio& e) { return sistema(e, 1)->GetSupCalefaccion(); }, 1520.5f},
      // "Caldera ACS" gives no heating: none.
      {"Sup_Calefaccion", "0", "-5", [&](Edificio& e) { return sistema(e, 0)->GetSupCalefaccion(); }, 0.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.hoja) + " " + c.a);
    Entorno en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir("t.xml", Valor(base, c.hoja, c.de, c.a))));
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    EXPECT_NE(en.host.mensajes[0].texto.find(std::string("'") + c.a + "'"), std::string::npos)
        << en.host.mensajes[0].texto;
    EXPECT_EQ(c.leido(en.Activo()), c.tomado);
  }
}

}  // namespace
