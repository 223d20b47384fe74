// An old text project becomes the project with nothing of the one open
// before: none of its pictures and not its date, whatever its version band;
// added to a project it leaves the project's own.

#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/fechas.h"
#include "txt_prueba.h"

namespace {

TEST(TextoSinNadaAjeno, NingunaImagenDelProyectoAnterior) {
  struct Banda {
    Txt txt;
    const char* nombre;
  };
  const Banda bandas[] = {{Txt::Antiguo(), "antiguo"},
                          {Txt::V20(), "v2.3"},
                          {Txt::V24(), "v2.4"},
                          {Txt::V24("VORDA v4.2"), "v4.2"},
                          {Txt::V24("VORDA v6.1"), "v6.1 sin compañero"}};
  for (const Banda& b : bandas) {
    SCOPED_TRACE(b.nombre);
    EntornoTxt en;
    en.ventana.Imagen = "data:image/png;base64,iVBORw0KGgo=";
    en.ventana.ImagenPixeles = {1, 2, 3};
    en.ventana.Plano = "data:image/jpeg;base64,/9j/4AAQ";
    en.ventana.PlanoPixeles = {4, 5};
    en.ventana.PonerTexto("DateTimePicker1", "03/02/2026");
    Txt t = b.txt;
    ASSERT_TRUE(en.AbrirTxt(t.Seccion("Datos Generales")
                                .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", "Unifamiliar")
                                .Par("*[S] Modo trabajo: Existente/Nuevo", "Existente")
                                .Final()))
        << (en.host.mensajes.empty() ? "" : en.host.mensajes.back().texto);
    EXPECT_EQ(en.ventana.Imagen, "");
    EXPECT_EQ(en.ventana.Plano, "");
    EXPECT_TRUE(en.ventana.ImagenPixeles.empty());
    EXPECT_TRUE(en.ventana.PlanoPixeles.empty());
    // A text without a date is dated today, as a new project.
    const std::string hoy = rtl::FormatFecha(rtl::Hoy());
    EXPECT_EQ(en.Edif("Viejo").GetDatosGenerales().Fecha, hoy);
    EXPECT_EQ(en.ventana.Texto("DateTimePicker1"), hoy);
  }
  // With its own date, that one.
  {
    EntornoTxt en;
    en.ventana.PonerTexto("DateTimePicker1", "03/02/2026");
    ASSERT_TRUE(en.AbrirTxt(Txt::V24().Seccion("Datos Generales").Par("*[S] Fecha", "05/06/2020").Final()));
    EXPECT_EQ(en.Edif("Viejo").GetDatosGenerales().Fecha, "05/06/2020");
    EXPECT_EQ(en.ventana.Texto("DateTimePicker1"), "05/06/2020");
  }
  // Added to a project ("Añadir"), the project keeps its own pictures.
  EntornoTxt en;
  en.ventana.Imagen = "foto";
  en.ventana.Plano = "plano";
  ASSERT_TRUE(en.AbrirTxt(Txt::V24().Seccion("Datos Generales").Final(), "Anadir"));
  EXPECT_EQ(en.ventana.Imagen, "foto");
  EXPECT_EQ(en.ventana.Plano, "plano");
}

}  // namespace
