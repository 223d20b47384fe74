// The schedule grids are a working copy until "Aceptar modificaciones": a
// save, an open, a new project, a duplicate or closing the editor with
// edits not accepted ask once whether to accept them, and each answer does
// what it says ("Sí" stores them as the button does, "No" drops them and
// the page shows the building's schedules again). Without such edits
// nothing is asked.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/engine/motor.h"
#include "app/ui/building/tests/editor_prueba.h"
#include "platform/rtl/numeros.h"

namespace editor::prueba {
namespace {

using ui::prueba::ClicCelda;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

constexpr const char* kPregunta = "Hay modificaciones sin aceptar en «Coef. operacionales y funcionales»";

class HorariosSinAceptar : public PruebaEditor {
 protected:
  MotorCalculoActual motor_;

  void TearDown() override {
    std::error_code ec;
    fs::remove(Guardado(), ec);
    PruebaEditor::TearDown();
  }
  static fs::path Guardado() { return CarpetaDePrueba() / "proyectos" / "horarios_sin_aceptar.xml"; }

  // The shop with results, the editor on the schedules: Laborable, the
  // occupation at 10 h typed and left, the lighting at 12 h typed and still
  // in its editor. Answers: `aceptar` to the question about them, "No" to
  // saving the project before another is made, and the save's file.
  TDefEdificio& Editar(bool aceptar) {
    host.responder = nullptr;
    Abrir(kLocal);
    Activo().MarcarConResultados();
    TDefEdificio& ed = Editor("Global");
    EXPECT_TRUE(ElegirPagina(ed.TabSheet3));
    antes = Activo().GetDatosGenerales();
    ocupacion = antes.Perfil(0, 0)[10] == 50 ? "40" : "50";
    iluminacion = antes.Perfil(2, 0)[12] == 77 ? "66" : "77";
    // SGUso1 has its heading row: occupation in row 1, lighting in row 3.
    EXPECT_TRUE(ClicCelda(ed.SGUso1, 10, 1));
    EXPECT_TRUE(Escribir(ed.sEspesor[0], ocupacion));
    Salir(ed.sEspesor[0]);
    EXPECT_EQ(ed.SGUso1->Cell(10, 1), ocupacion);
    EXPECT_TRUE(ClicCelda(ed.SGUso1, 12, 3));
    EXPECT_TRUE(Escribir(ed.sEspesor[0], iluminacion));
    host.Limpiar();
    host.FicheroGuardar(Guardado().string());
    host.responder = [aceptar](const rtl::RecordingHost::MensajeMostrado& m) {
      if (m.texto.find(kPregunta) == 0) return aceptar ? rtl::Respuesta::Yes : rtl::Respuesta::No;
      // "Guardar el proyecto antes de continuar": no, and keep this one.
      return m.botones == rtl::Botones::YesNoCancel ? rtl::Respuesta::Cancel : rtl::PrimerBoton(m.botones);
    };
    return ed;
  }

  // The question was asked once, with two answers.
  void UnaPregunta() {
    int n = 0;
    for (const auto& m : host.mensajes)
      if (m.texto.find(kPregunta) == 0) {
        ++n;
        EXPECT_EQ(m.botones, rtl::Botones::YesNo);
      }
    EXPECT_EQ(n, 1) << ::testing::PrintToString(host.Textos());
  }

  // The building holds the typed values (accepted, the results cleared) or
  // its own (dropped, the results kept).
  void Comprobar(bool aceptado) {
    const DatosGenerales d = Activo().GetDatosGenerales();
    if (aceptado) {
      EXPECT_NE(d.Perfil(0, 0)[10], antes.Perfil(0, 0)[10]);
      EXPECT_NE(d.Perfil(2, 0)[12], antes.Perfil(2, 0)[12]);
      EXPECT_FALSE(Activo().TieneResultados());
    } else {
      EXPECT_FLOAT_EQ(d.Perfil(0, 0)[10], antes.Perfil(0, 0)[10]);
      EXPECT_FLOAT_EQ(d.Perfil(2, 0)[12], antes.Perfil(2, 0)[12]);
      EXPECT_TRUE(Activo().TieneResultados());
    }
  }

  DatosGenerales antes;
  std::string ocupacion, iluminacion;
};

// The laborable occupation at 10 h and the lighting at 12 h a saved file keeps.
std::pair<double, double> Guardados(const fs::path& fichero) {
  std::ifstream in(fichero, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string texto = s.str();
  const auto hora = [&texto](const std::string& perfil, int h) {
    const std::size_t a = texto.find("<" + perfil + " ");
    if (a == std::string::npos) return -1.0;
    const std::string elemento = texto.substr(a, texto.find('>', a) - a);
    const std::string atributo = " C" + std::to_string(h) + "=\"";
    const std::size_t p = elemento.find(atributo);
    if (p == std::string::npos) return -1.0;
    const std::size_t v = p + atributo.size();
    return rtl::ParseNumber(elemento.substr(v, elemento.find('"', v) - v)).value_or(-1.0);
  };
  return {hora("C1Laborable", 10), hora("CIluLaborable", 12)};
}

TEST_F(HorariosSinAceptar, GuardarPreguntaYHaceLoRespondido) {
  for (const bool aceptar : {true, false}) {
    SCOPED_TRACE(aceptar ? "Sí" : "No");
    TDefEdificio& ed = Editar(aceptar);
    ASSERT_TRUE(Pulsar(ed.SBGuardar));
    UnaPregunta();
    Comprobar(aceptar);
    ASSERT_TRUE(fs::exists(Guardado())) << ::testing::PrintToString(host.Textos());
    // The file keeps what the building holds (two decimals).
    const DatosGenerales d = Activo().GetDatosGenerales();
    const auto [ocupacionGuardada, iluminacionGuardada] = Guardados(Guardado());
    EXPECT_NEAR(ocupacionGuardada, d.Perfil(0, 0)[10], 0.005);
    EXPECT_NEAR(iluminacionGuardada, d.Perfil(2, 0)[12], 0.005);
    // The page shows the typed values (accepted) or the building's again.
    EXPECT_EQ(ed.SGUso1->Cell(10, 1) == ocupacion, aceptar) << ed.SGUso1->Cell(10, 1);
    EXPECT_EQ(ed.SGUso1->Cell(12, 3) == iluminacion, aceptar) << ed.SGUso1->Cell(12, 3);
    // A second save asks nothing.
    host.Limpiar();
    ASSERT_TRUE(Pulsar(ed.SBGuardar));
    for (const auto& m : host.mensajes) EXPECT_NE(m.texto.find(kPregunta), 0u) << m.texto;
    editor.reset();
  }
}

// "Abrir", "Nuevo" (their own question about saving answered "Cancelar", so
// the project stays), "Duplicar" and closing the editor: the same question
// first, and its answer done.
TEST_F(HorariosSinAceptar, AbrirNuevoDuplicarYCerrarPreguntanIgual) {
  struct Orden {
    const char* nombre;
    std::function<void(TDefEdificio&)> dar;
  };
  const Orden ordenes[] = {
      {"Abrir", [](TDefEdificio& ed) { ASSERT_TRUE(Pulsar(ed.SBAbrir)); }},
      {"Nuevo", [](TDefEdificio& ed) { ASSERT_TRUE(Pulsar(ed.SBNuevo)); }},
      {"Duplicar", [](TDefEdificio& ed) { ASSERT_TRUE(Pulsar(ed.SBDuplicar)); }},
      {"Cerrar", [](TDefEdificio& ed) { ed.Close(); }},
  };
  for (const Orden& o : ordenes)
    for (const bool aceptar : {true, false}) {
      SCOPED_TRACE(std::string(o.nombre) + (aceptar ? " Sí" : " No"));
      TDefEdificio& ed = Editar(aceptar);
      ASSERT_NO_FATAL_FAILURE(o.dar(ed));
      UnaPregunta();
      // A duplicate takes the base's schedules as the answer left them.
      if (std::string(o.nombre) == "Duplicar") {
        ASSERT_EQ(form->Gestor->NumEdificios(), 2);
        ASSERT_TRUE(form->Gestor->ActivarEdificio("Viejo"));
      }
      Comprobar(aceptar);
      editor.reset();
    }
}

}  // namespace
}  // namespace editor::prueba
