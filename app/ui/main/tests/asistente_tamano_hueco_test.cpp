// The windows and the door of the "Asistente mágico" box take what the
// building editor takes: each one's area within its rule (10000 m²). A side
// that would make one larger is refused when it is left, with one box that
// names the side and the size it would give; the old side comes back and
// the run builds what the box shows.

#include <gtest/gtest.h>

#include <string>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/main/rotulos.h"
#include "app/ui/main/tests/asistente_prueba.h"

namespace principal::prueba {
namespace {

using ui::prueba::Escribir;
using ui::prueba::Salir;

class AsistenteTamanoHueco : public AsistenteTest {
 protected:
  // Types into an edit of the box and leaves it.
  static void Teclear(ui::TEdit* e, const char* t) {
    ASSERT_TRUE(Escribir(e, t));
    Salir(e);
  }
  // "Crear edificio", answering yes to the question before the run.
  void PulsarCrear() {
    host.Limpiar();
    host.responder = [](const rtl::RecordingHost::MensajeMostrado& m) {
      return m.botones == rtl::Botones::YesNo ? rtl::Respuesta::Yes : rtl::PrimerBoton(m.botones);
    };
    ASSERT_TRUE(ui::prueba::Pulsar(form->BitBtnBaseDatos));
  }
};

TEST_F(AsistenteTamanoHueco, UnHuecoMayorQueElDelEditorSeRechazaAlSalir) {
  struct Caso {
    const char* nombre;
    ui::TEdit* lado;
    const char* tecleado;
    bool rechazado;
    const char* dice;  // the size the box names
  };
  AbrirCaja();
  // Window type 1 is 1 × 1,25 m, the door 1,8 × 2 m, as the box opens.
  ASSERT_EQ(form->EAncho[0]->Text(), "1");
  ASSERT_EQ(form->EAlto[0]->Text(), "1,25");
  ASSERT_EQ(form->EAncho_P->Text(), "1,8");
  ASSERT_EQ(form->EAlto_P->Text(), "2");
  const Caso casos[] = {
      // 999999 × 1,25 = 1249998,75 m² a window.
      {"ventana ancha", form->EAncho[0], "999999", true, "999999 m de ancho por 1,25 m de alto"},
      // 1 × 999999 = 999999 m².
      {"ventana alta", form->EAlto[0], "999999", true, "1 m de ancho por 999999 m de alto"},
      // 999999 × 2 = 1999998 m² a door.
      {"puerta", form->EAncho_P, "999999", true, "999999 m de ancho por 2 m de alto"},
      // 5000 × 2 = 10000 m²: the largest one there can be.
      {"puerta en el borde", form->EAncho_P, "5000", false, ""},
      // 5000 × 2,01 = 10050 m².
      {"puerta pasado el borde", form->EAlto_P, "2,01", true, "5000 m de ancho por 2,01 m de alto"},
  };
  for (const Caso& c : casos) {
    const std::string antes = c.lado->Text();
    host.Limpiar();
    ASSERT_TRUE(Escribir(c.lado, c.tecleado)) << c.nombre;
    Salir(c.lado);
    if (!c.rechazado) {
      EXPECT_TRUE(host.mensajes.empty()) << c.nombre << ": " << host.Textos().front();
      EXPECT_EQ(c.lado->Text(), c.tecleado) << c.nombre;
      continue;
    }
    ASSERT_EQ(host.mensajes.size(), 1u) << c.nombre;
    const std::string& caja = host.mensajes[0].texto;
    // The side left, as its caption reads, and the other side.
    EXPECT_EQ(caja.rfind("«" + rotulos::RotuloDe(c.lado) + "»: ", 0), 0u) << c.nombre << ": " << caja;
    EXPECT_NE(caja.find(c.dice), std::string::npos) << c.nombre << ": " << caja;
    EXPECT_NE(caja.find("10000 m²"), std::string::npos) << c.nombre << ": " << caja;
    EXPECT_EQ(c.lado->Text(), antes) << c.nombre;
  }
  // The door back to its size.
  Teclear(form->EAncho_P, "1,8");
  // The run builds the windows the box shows: three 1 × 1,25 m windows on a
  // south façade of 50 m² leave 50 - 3 × 1,25 = 46,25 m² of wall.
  Teclear(form->AMURO[3], "50");
  Teclear(form->ENHUECO[0][3], "3");
  ASSERT_NO_FATAL_FAILURE(PulsarCrear());
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
  EXPECT_NEAR(Activo().GetRecinto(0)->Muro_ext_sur_m2[0], 46.25f, 0.06f);
  for (int g = 0; g < Activo().NumHuecos(); ++g) {
    const Huecos& h = *Activo().GetHuecos(g);
    EXPECT_EQ(rangos::MotivoSuperficieHueco(static_cast<double>(h.Ancho_m) * h.Alto_m), "")
        << h.Nombre_hueco << ": " << h.Ancho_m << " × " << h.Alto_m;
  }
}

// Windows that each fit but together pass their facade stop the run with
// one box naming every such orientation; the building is left as it was and
// the box stays open with what was typed.
TEST_F(AsistenteTamanoHueco, LasVentanasQuePasanDeSuFachadaNoConstruyenNada) {
  AbrirCaja();
  ASSERT_EQ(form->EAncho[0]->Text(), "1");
  ASSERT_EQ(form->EAlto[0]->Text(), "1,25");
  // South 50 m² with 41 windows of 1,25 m² (51,25 m²), north 10 m² with 9
  // (11,25 m²), east 50 m² with 40 (50 m², no wall left but no more glass
  // than facade).
  Teclear(form->AMURO[3], "50");
  Teclear(form->ENHUECO[0][3], "41");
  Teclear(form->AMURO[0], "10");
  Teclear(form->ENHUECO[0][0], "9");
  Teclear(form->AMURO[5], "50");
  Teclear(form->ENHUECO[0][5], "40");
  const Recinto antes = *Activo().GetRecinto(0);
  const int grupos = Activo().NumHuecos();
  ASSERT_NO_FATAL_FAILURE(PulsarCrear());
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  const std::string& caja = host.mensajes[0].texto;
  EXPECT_EQ(caja.rfind("No se ha construido el edificio", 0), 0u) << caja;
  EXPECT_NE(caja.find("en 2 orientaciones"), std::string::npos) << caja;
  EXPECT_NE(caja.find("al norte, ventanas de 11,25 m² en una fachada de 10 m²"), std::string::npos) << caja;
  EXPECT_NE(caja.find("al sur, ventanas de 51,25 m² en una fachada de 50 m²"), std::string::npos) << caja;
  EXPECT_EQ(caja.find("al este"), std::string::npos) << caja;
  EXPECT_TRUE(form->GBMagico->Visible());
  EXPECT_EQ(form->ENHUECO[0][3]->Text(), "41");
  EXPECT_EQ(Activo().NumHuecos(), grupos);
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_sur_m2[0], antes.Muro_ext_sur_m2[0]);
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_norte_m2[0], antes.Muro_ext_norte_m2[0]);

  // With the north's windows down to 8 (10 m²) and the south's to 40, the
  // run builds, each of the three facades left with no wall.
  Teclear(form->ENHUECO[0][0], "8");
  Teclear(form->ENHUECO[0][3], "40");
  ASSERT_NO_FATAL_FAILURE(PulsarCrear());
  for (const std::string& t : host.Textos()) EXPECT_EQ(t.find("No se ha construido"), std::string::npos) << t;
  EXPECT_FALSE(form->GBMagico->Visible());
  EXPECT_NEAR(Activo().GetRecinto(0)->Muro_ext_sur_m2[0], 0.0f, 1e-4f);
  EXPECT_NEAR(Activo().GetRecinto(0)->Muro_ext_norte_m2[0], 0.0f, 1e-4f);
}

// A facade the building's volume cannot hold stops the run in the same one
// box, by the rule the file's check applies: 300 m³ at 1 m deep has at most
// 300 m² of facade to one side. At 300 m² the run builds a building the
// check before a run takes.
TEST_F(AsistenteTamanoHueco, UnaFachadaQueNoCabeEnElVolumenNoConstruyeNada) {
  AbrirCaja();
  ASSERT_EQ(form->EVAcond_2->Text(), "300");
  Teclear(form->AMURO[3], "301");
  Teclear(form->ENHUECO[0][3], "4");
  const int grupos = Activo().NumHuecos();
  const float surAntes = Activo().GetRecinto(0)->Muro_ext_sur_m2[0];
  ASSERT_NO_FATAL_FAILURE(PulsarCrear());
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto,
            "No se ha construido el edificio: una fachada no cabe en el volumen (al sur, 301 m²: más que toda la "
            "fachada que puede tener un edificio de 300 m³ (300 m² con 1 m de fondo)).");
  EXPECT_TRUE(form->GBMagico->Visible());
  EXPECT_EQ(Activo().NumHuecos(), grupos);
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_sur_m2[0], surAntes);

  // Both faults in one box: the north's 9 windows (11,25 m²) on 10 m².
  Teclear(form->AMURO[0], "10");
  Teclear(form->ENHUECO[0][0], "9");
  ASSERT_NO_FATAL_FAILURE(PulsarCrear());
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto,
            "No se ha construido el edificio: hay más superficie de ventanas que superficie total (ventanas + muros) "
            "en una orientación (al norte, ventanas de 11,25 m² en una fachada de 10 m²). Además, una fachada no cabe "
            "en el volumen (al sur, 301 m²: más que toda la fachada que puede tener un edificio de 300 m³ (300 m² con "
            "1 m de fondo)).");

  Teclear(form->AMURO[0], "0");
  Teclear(form->ENHUECO[0][0], "0");
  Teclear(form->AMURO[3], "300");
  ASSERT_NO_FATAL_FAILURE(PulsarCrear());
  for (const std::string& t : host.Textos()) EXPECT_EQ(t.find("No se ha construido"), std::string::npos) << t;
  EXPECT_FALSE(form->GBMagico->Visible());
  // 300 m² less the 4 windows' 5 m².
  EXPECT_NEAR(Activo().GetRecinto(0)->Muro_ext_sur_m2[0], 295.0f, 1e-3f);
  EXPECT_TRUE(rangos::ValoresFueraDeRango(Activo()).empty());
}

// A facade typed at what the volume holds builds a building the check
// before a run takes: 300 m³ at 1 m deep hold 300 m² to the south. The wall
// is kept with one decimal, the facade is that wall and the windows.
TEST_F(AsistenteTamanoHueco, UnaFachadaEnElLimiteDelVolumenSeConstruyeYSeAdmite) {
  struct Caso {
    const char *ancho, *alto, *ventanas;
    float muro;
  };
  const Caso casos[] = {
      // 10 × 1,1 × 1,2 = 13,2 m² of windows, 300 - 13,2 = 286,8 m² of wall.
      {"1,1", "1,2", "10", 286.8f},
      // 3 × 1 × 1,25 = 3,75 m², 296,25 m² of wall kept as 296,2 m².
      {"1", "1,25", "3", 296.2f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ventanas);
    AbrirCaja();
    ASSERT_EQ(form->EVAcond_2->Text(), "300");
    Teclear(form->EAncho[0], c.ancho);
    Teclear(form->EAlto[0], c.alto);
    Teclear(form->AMURO[3], "300");
    Teclear(form->ENHUECO[0][3], c.ventanas);
    ASSERT_NO_FATAL_FAILURE(PulsarCrear());
    for (const std::string& t : host.Textos()) EXPECT_EQ(t.find("No se ha construido"), std::string::npos) << t;
    EXPECT_FALSE(form->GBMagico->Visible());
    EXPECT_NEAR(Activo().GetRecinto(0)->Muro_ext_sur_m2[0], c.muro, 1e-3f);
    EXPECT_TRUE(rangos::ValoresFueraDeRango(Activo()).empty()) << rangos::FachadaDe(Activo(), 3).motivo;
  }
}

// The wall of 300 - 1,25 = 298,75 m² is kept as 298,8 m²: the facade the
// run would build, 298,8 + 1,25 = 300,05 m², is more than 300 m², and the
// box names it.
TEST_F(AsistenteTamanoHueco, LaFachadaQueSeConstruiriaEsLaQueSeCompara) {
  AbrirCaja();
  ASSERT_EQ(form->EVAcond_2->Text(), "300");
  Teclear(form->AMURO[3], "300");
  Teclear(form->ENHUECO[0][3], "1");
  const int grupos = Activo().NumHuecos();
  ASSERT_NO_FATAL_FAILURE(PulsarCrear());
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto,
            "No se ha construido el edificio: una fachada no cabe en el volumen (al sur, 300,05 m²: más que toda la "
            "fachada que puede tener un edificio de 300 m³ (300 m² con 1 m de fondo)).");
  EXPECT_TRUE(form->GBMagico->Visible());
  EXPECT_EQ(Activo().NumHuecos(), grupos);
}

}  // namespace
}  // namespace principal::prueba
