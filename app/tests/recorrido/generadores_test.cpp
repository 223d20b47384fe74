// A project whose only boiler is of a kind the systems window does not offer
// (no default curves, no catalogue model): the open names it, and
// "Certificación" and "HE", from the main window, the building editor or the
// systems window, say which boiler it is, calculate nothing and go back to
// "Titulo", with default equipment too; with a kind of the list the same
// project certifies.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/reports/uimpresor.h"
#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/he1.h"
#include "app/ui/results/resultados.h"
#include "app/ui/systems/uequipos.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/rutas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/prueba/arnes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

namespace fs = std::filesystem;
using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;


class CalderaSinRendimiento : public recorrido::PruebaRecorrido {
 protected:
  void SetUp() override {
    recorrido::PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    // The project as the user keeps it, its boiler of a kind the program
    // does not write (no default curve).
    fichero = carpeta / "proyectos" / "bloque_viviendas.xml";
    std::string texto =
        rtl::LeerFichero(fs::path(PV_SOURCE_DIR) / "app/ui/building/tests/fixtures/bloque_viviendas.xml").value_or("");
    const std::string conocido = "<TipoGenerador1 name=\"Convencional\"/>";
    const std::size_t i = texto.find(conocido);
    ASSERT_NE(i, std::string::npos);
    texto.replace(i, conocido.size(), "<TipoGenerador1 name=\"Estandar\"/>");
    ASSERT_TRUE(rtl::EscribirFicheroSeguro(fichero, texto));
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    // The open names the unknown kind once, as the rule book words it.
    ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
    EXPECT_NE(host.mensajes[0].texto.find("TipoGenerador1: sistema «Caldera comunitaria», Tipo de caldera: "
                                          "«Estandar» no es ninguna de las opciones («Convencional», "
                                          "«Baja temperatura», «Condensacion», «Biomasa»)"),
              std::string::npos)
        << Mensajes();
    host.Limpiar();
    ASSERT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "NO");
  }

  // The one box of a refused certification: it names the boiler of the
  // project and says that nothing is calculated.
  void EsperarAvisoDeLaCaldera() {
    ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
    const auto& m = host.mensajes[0];
    EXPECT_EQ(m.titulo, "AVISO");
    EXPECT_NE(m.texto.find("Edificio \"Base\", sistema \"Caldera comunitaria\", instalación 1: «Estandar» no es "
                           "ninguna de las opciones («Convencional», «Baja temperatura», «Condensacion», "
                           "«Biomasa»)\nSe corrige en: ventana \"Instalaciones\", pestaña \"Instalaciones\", "
                           "campo \"Tipo de caldera\"."),
              std::string::npos)
        << m.texto;
    const std::string fin = "No se calcula";
    ASSERT_GE(m.texto.size(), fin.size());
    EXPECT_EQ(m.texto.substr(m.texto.size() - fin.size()), fin);
  }

  // What a refusal leaves: the main window on "Titulo", the building
  // without results and unchanged, the file as it was.
  void EsperarNadaCalculado(const std::string& contenido) {
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
    EXPECT_FALSE(Activo().TieneResultados());
    EXPECT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "NO");
    EXPECT_EQ(Activo().NumSistemasResidenciales(), 1);
    EXPECT_EQ(Activo().GetSistemaResidencial(0)->GetInstalaciones(0)->TipoGenerador1, "Estandar");
    EXPECT_EQ(rtl::LeerFichero(fichero).value_or(""), contenido);
  }

  fs::path fichero;
};

TEST_F(CalderaSinRendimiento, CertificacionYHEDesdeLaVentanaPrincipalAvisanYNoCalculan) {
  const std::string contenido = rtl::LeerFichero(fichero).value_or("");
  for (ui::TTabSheet* pestana : {form->TSResultados, form->TSHE1}) {
    host.Limpiar();
    {
      AlMostrarModal modal;
      ASSERT_TRUE(ElegirPagina(pestana)) << pestana->Caption();
      // The window refuses the run and closes towards "Titulo" before it
      // comes on screen.
      EXPECT_TRUE(modal.Mostrados().empty()) << pestana->Caption();
    }
    EsperarAvisoDeLaCaldera();
    EsperarNadaCalculado(contenido);
  }
}

TEST_F(CalderaSinRendimiento, CertificacionDesdeElEditorYDesdeInstalacionesAvisaYNoCalcula) {
  const std::string contenido = rtl::LeerFichero(fichero).value_or("");
  {
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      host.Limpiar();
      ASSERT_TRUE(ElegirPagina(ed.TSResultados));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEdificio));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"DefEdificio"}));
  }
  EsperarAvisoDeLaCaldera();
  EsperarNadaCalculado(contenido);
  {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& eq = dynamic_cast<TTEquipos&>(f);
      host.Limpiar();
      ASSERT_TRUE(ElegirPagina(eq.TSResultados));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos"}));
  }
  EsperarAvisoDeLaCaldera();
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_EQ(Activo().GetSistemaResidencial(0)->GetInstalaciones(0)->TipoGenerador1, "Estandar");
}

// The building editor's "Imprimir" calculates a building without results
// itself: the same refusal, and no print window.
TEST_F(CalderaSinRendimiento, ImprimirDesdeElEditorAvisaYNoCalcula) {
  const std::string contenido = rtl::LeerFichero(fichero).value_or("");
  {
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      host.Limpiar();
      ASSERT_TRUE(Pulsar(ed.SBImpresor));
      EXPECT_NO_FATAL_FAILURE(EsperarAvisoDeLaCaldera());
      ASSERT_TRUE(ElegirPagina(ed.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEdificio));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"DefEdificio"}));
  }
  EsperarNadaCalculado(contenido);
}

// The default equipment covers what a system leaves uncovered, never a kind
// the window does not make: still refused. With the boiler's kind one of the
// list the project certifies, the default equipment burning for the rest.
TEST_F(CalderaSinRendimiento, ConEquiposPorDefectoSeRechazaYConUnTipoDeLaListaSeCertifica) {
  form->PageControl1->SetActivePage(form->TSTituloAutor);
  if (form->PageControl3->ActivePage() != form->TabSheet5) {
    ASSERT_TRUE(ElegirPagina(form->TabSheet5));
  }
  ASSERT_TRUE(form->CBModoCalculoInstDefecto->Visible());
  ASSERT_FALSE(form->CBModoCalculoInstDefecto->Checked());
  ASSERT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
  ASSERT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "SI");
  host.Limpiar();
  {
    AlMostrarModal modal;
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_TRUE(modal.Mostrados().empty());
  }
  EsperarAvisoDeLaCaldera();
  EXPECT_FALSE(Activo().TieneResultados());
  form->PageControl1->SetActivePage(form->TSTituloAutor);
  // The kind as the systems window's boiler list stores it.
  Activo().GetSistemaResidencial(0)->GetInstalaciones(0)->TipoGenerador1 = "Convencional";
  Activo().InvalidarResultados();
  host.Limpiar();

  std::string calefaccion, total;
  {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa);
      EXPECT_EQ(r.PageControl1->ActivePage(), r.TSResultados);
      calefaccion = r.COCalef.Letra->Caption();
      total = r.COTotal.Letra->Caption();
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"ResultadosT"}));
  }
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  EXPECT_TRUE(Activo().TieneResultados());
  // The default equipment burns for the heating the boiler leaves: the
  // scales show consumption, not "A 0,00".
  EXPECT_GT(Activo().GetCalculo()->Base().EmisionesTotales, 0.0f);
  EXPECT_NE(calefaccion, "A 0,00");
  EXPECT_NE(total, "A 0,00");
  EXPECT_FALSE(calefaccion.empty());
}

// The warning as the program shows it, in its own message box: saved under
// capturas/ to be looked at; the box must fit the screen.
using CapturasCalderaSinRendimiento = CalderaSinRendimiento;

TEST_F(CapturasCalderaSinRendimiento, CajaDelAviso) {
  if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X";
  ui::QtHost qt;
  rtl::HostActual actual(qt);
  std::string texto;
  QSize tamano;
  fs::path captura;
  int intentos = 0;
  std::function<void()> vigilar = [&] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (caja == nullptr) {
      if (++intentos < 200) QTimer::singleShot(50, vigilar);
      return;
    }
    texto = caja->text().toStdString();
    tamano = caja->size();
    captura = fs::path(PV_BIN_DIR).parent_path() / "capturas" / "aviso_caldera_sin_rendimiento.png";
    fs::create_directories(captura.parent_path());
    if (!caja->grab().save(QString::fromStdString(captura.string()), "PNG")) captura.clear();
    caja->defaultButton()->click();
  };
  QTimer::singleShot(50, vigilar);
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  EXPECT_NE(texto.find("sistema \"Caldera comunitaria\", instalación 1: «Estandar» no es ninguna de las opciones"),
            std::string::npos)
      << texto;
  EXPECT_FALSE(captura.empty());
  EXPECT_LE(tamano.width(), 1280);
  EXPECT_LE(tamano.height(), 800);
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

}  // namespace
