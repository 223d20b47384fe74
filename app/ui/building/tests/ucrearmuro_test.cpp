// The construction composer opened from the chooser's "Crear solución" on the
// walls page, with a small construction library and a small material library.

#include "app/ui/building/ucrearmuro.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <fstream>
#include <sstream>

#include "app/ui/building/tests/envolvente_prueba.h"
#include "app/ui/building/umuros.h"

namespace editor::prueba {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ClicCelda;
using ui::prueba::DobleClicCelda;
using ui::prueba::ElegirItem;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

fs::path Composiciones() { return CarpetaDePrueba() / "database" / "Composiciones.xml"; }
fs::path Materiales() { return CarpetaDePrueba() / "database" / "Materiales.xml"; }

std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class CrearCerramiento : public PruebaPaginaEnvolvente {
 protected:
  void SetUp() override {
    PruebaPaginaEnvolvente::SetUp();
    if (CarpetaDePrueba().empty()) return;
    const std::string fixtures = std::string(PV_SOURCE_DIR) + "/app/project/tests/fixtures/";
    fs::copy_file(fixtures + "composiciones_pequena.xml", Composiciones(), fs::copy_options::overwrite_existing);
    fs::copy_file(fixtures + "materiales_pequena.xml", Materiales(), fs::copy_options::overwrite_existing);
    RegistrarElegirCerramientos();
  }
  void TearDown() override {
    if (!CarpetaDePrueba().empty()) {
      fs::copy_file(fs::path(PV_BIN_DIR) / "database" / "Composiciones.xml", Composiciones(),
                    fs::copy_options::overwrite_existing);
      fs::copy_file(fs::path(PV_BIN_DIR) / "database" / "Materiales.xml", Materiales(),
                    fs::copy_options::overwrite_existing);
    }
    PruebaPaginaEnvolvente::TearDown();
  }
  // Opens the chooser from an element's button, picks the subtype and its
  // first construction, presses "Crear solución" and lets `f` act in the
  // composer; `despues` then sees the chooser again.
  void Crear(const char* boton, const char* subtipo, const std::function<void(TFCrearMuro&)>& f,
             const std::function<void(TFMuros&)>& despues = {}, const char* hoja = "TSMuros") {
    TDefEdificio& ed = editor ? *editor : Pagina(hoja);
    AlMostrarModal modal;
    modal
        .Luego("FMuros",
               [&](ui::TForm& v) {
                 auto& m = static_cast<TFMuros&>(v);
                 ASSERT_TRUE(ElegirItem(m.CBSubtipo, subtipo));
                 ASSERT_TRUE(Pulsar(m.BitBtnAnadirNuevoCerra));
                 if (despues) {
                   despues(m);
                 } else {
                   ASSERT_TRUE(Pulsar(m.BitBtn1));
                 }
               })
        .Luego("FCrearMuro", [&](ui::TForm& v) { f(static_cast<TFCrearMuro&>(v)); });
    ASSERT_TRUE(Pulsar(ed.Buscar<ui::TSpeedButton>(boton))) << boton;
  }
  static std::vector<std::string> Columna(ui::TStringGrid* g, int col = 0) {
    std::vector<std::string> l;
    for (int i = 0; i < g->RowCount(); ++i) l.push_back(g->Cells[col][i]);
    return l;
  }
};

TEST_F(CrearCerramiento, AlAbrirLaElegidaConSusCoeficientesYLaBibliotecaDelMuro) {
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    EXPECT_EQ(v.Text(), "Muro Exterior");
    EXPECT_EQ(v.Clasificacion->Caption(), "Fachadas de fábrica");
    EXPECT_EQ(v.EditNombreMuro->Text(), "Fábrica A(D)");
    EXPECT_EQ(Columna(v.SG_CompoPro), (std::vector<std::string>{"Ladrillo perforado (0,150 m)",
                                                                 "Enlucido de yeso (0,015 m)"}));
    EXPECT_EQ(v.EdithExt->Text(), "25,00");
    EXPECT_EQ(v.EdithInt->Text(), "7,69");
    EXPECT_TRUE(v.LTizquierda->Visible());
    EXPECT_FALSE(v.LTSuperior->Visible());
    EXPECT_EQ(v.LExt->Caption(), "EXTERIOR");
    EXPECT_EQ(v.LabelK->Caption(), "1,92");  // R 0,35 between 25 and 7,69
    EXPECT_EQ(v.LabelEsp->Caption(), "0,165");
    EXPECT_FALSE(v.Image3->Picture->Empty());
    // "Todos" of the catalogue section of the wall library: nothing to edit.
    EXPECT_EQ(v.ComboBoxMaterial->Text(), "Todos");
    EXPECT_EQ(v.ComboBoxMaterial->Items->Count(), 4);
    EXPECT_EQ(v.SG_Capa->RowCount(), 5);
    EXPECT_EQ(v.SG_Capa->Cells[0][0], "MW Lana mineral (0,040 m)");
    EXPECT_FALSE(v.BBCrearCapa->Visible());
    EXPECT_FALSE(v.BBEliminarMaterial->Visible());
    EXPECT_FALSE(v.SBMoverDatoArriba->Visible());
    ASSERT_TRUE(Pulsar(v.CancelBtn));
    EXPECT_EQ(v.Resultado, "Cancelar");
  });
}

TEST_F(CrearCerramiento, CapasEspesorYAceptarGuardanEnElSubtipo) {
  Crear(
      "SBMuroExt1", "Fachadas de fábrica",
      [&](TFCrearMuro& v) {
        // The wool at 0,040 m as a new interior layer.
        ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 0));
        ASSERT_TRUE(Pulsar(v.SpeedButton9));
        ASSERT_EQ(v.SG_CompoPro->RowCount(), 3);
        EXPECT_EQ(v.SG_CompoPro->Cells[2][2], "0,040");
        EXPECT_EQ(v.LabelK->Caption(), "0,66");  // R 1,35
        // Its thickness edited in the grid: 0,08 m gives R 2,000.
        ASSERT_TRUE(DobleClicCelda(v.SG_CompoPro, 1, 2));
        EXPECT_TRUE(v.sEspesor->Visible());
        ASSERT_TRUE(Escribir(v.sEspesor, "0,08"));
        Salir(v.sEspesor);
        EXPECT_EQ(v.capas[2].espesor + " " + v.capas[2].rterm, "0,080 2,000");
        EXPECT_EQ(v.LabelK->Caption(), "0,40");  // R 2,35
        // Moved one row towards the exterior; the selection follows.
        ASSERT_TRUE(ClicCelda(v.SG_CompoPro, 0, 2));
        ASSERT_TRUE(Pulsar(v.SBMoverDatoCerramientoArriba));
        EXPECT_EQ(v.SG_CompoPro->Row(), 1);
        EXPECT_EQ(v.capas[1].especificacion, "MW Lana mineral");
        ASSERT_TRUE(Escribir(v.EditNombreMuro, "Fábrica aislada"));
        ASSERT_TRUE(Pulsar(v.OKBtn));
        EXPECT_EQ(v.Resultado, "Aceptar");
      },
      [&](TFMuros& m) {
        // The chooser lists the new construction at the end of the subtype.
        EXPECT_EQ(Columna(m.SG_Compo),
                  (std::vector<std::string>{"Fábrica A", "Fábrica B", "Fábrica C", "Fábrica aislada"}));
        ASSERT_TRUE(Pulsar(m.BitBtn1));  // closes the chooser
      });
  const std::string lib = Leer(Composiciones());
  EXPECT_NE(lib.find("brica aislada\""), std::string::npos);
  EXPECT_NE(lib.find("espesor=\"0,080\""), std::string::npos);
}

TEST_F(CrearCerramiento, AceptarSinCapasOConCamaraEnLosExtremosAvisaYNoGuarda) {
  const std::string antes = Leer(Composiciones());
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    host.Limpiar();
    ASSERT_TRUE(Pulsar(v.BBEliminarcerramiento));
    EXPECT_FALSE(v.OKBtn->Visible());
    EXPECT_FALSE(v.SG_CompoPro->Visible());
    EXPECT_EQ(v.LabelK->Caption(), "5,88");
    // Only an air gap: both messages, the window stays.
    ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 4));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    EXPECT_TRUE(v.OKBtn->Visible());
    ASSERT_TRUE(Pulsar(v.OKBtn));
    ASSERT_EQ(host.mensajes.size(), 2u);
    EXPECT_EQ(host.mensajes[0].titulo, "Atención");
    EXPECT_EQ(host.mensajes[0].texto, "El cerramiento no puede empezar por una cpaa de aire");
    EXPECT_EQ(host.mensajes[1].texto, "El cerramiento no puede terminar con una capa de aire");
    EXPECT_TRUE(v.Resultado.empty());
    // The air gap's thickness is fixed: no editor.
    ASSERT_TRUE(DobleClicCelda(v.SG_CompoPro, 1, 0));
    EXPECT_FALSE(v.sEspesor->Visible());
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
  EXPECT_EQ(Leer(Composiciones()), antes);
}

TEST_F(CrearCerramiento, BibliotecaDeMaterialesNuevoEspesorYEliminar) {
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Aislantes"));
    EXPECT_TRUE(v.BBCrearCapa->Visible());
    EXPECT_TRUE(v.BBEliminarMaterial->Visible());  // the wool has two thicknesses
    EXPECT_TRUE(v.SBMoverDatoArriba->Visible());
    ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 2));
    EXPECT_FALSE(v.BBEliminarMaterial->Visible());  // the EPS only one
    // A new thickness of the wool: the range check on leaving the field.
    ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 0));
    ASSERT_TRUE(Pulsar(v.BBCrearCapa));
    EXPECT_TRUE(v.PNuevoEspesor->Visible());
    EXPECT_FALSE(v.GroupBoxCerramiento->Visible());
    EXPECT_FALSE(v.Rango->Visible());
    EXPECT_EQ(v.ENuevoEspesor->Text(), "0,040");
    host.Limpiar();
    ASSERT_TRUE(Escribir(v.ENuevoEspesor, "1,5"));
    Salir(v.ENuevoEspesor);
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].titulo, "Se espera un menor o igual al máximo");
    EXPECT_EQ(v.ENuevoEspesor->Text(), "0,100");
    ASSERT_TRUE(Pulsar(v.BBNuevoMaterial));
    EXPECT_FALSE(v.PNuevoEspesor->Visible());
    EXPECT_TRUE(v.GroupBoxCerramiento->Visible());
    EXPECT_EQ(Columna(v.SG_Capa), (std::vector<std::string>{"MW Lana mineral (0,040 m)", "MW Lana mineral (0,080 m)",
                                                            "MW Lana mineral (0,100 m)", "EPS Poliestireno (0,050 m)"}));
    EXPECT_EQ(v.SG_Capa->Cells[5][2], "2,500");
    // Deleting asks first (No keeps the file).
    const std::string antes = Leer(Materiales());
    host.Limpiar();
    host.Responder(rtl::Respuesta::No);
    ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 1));
    ASSERT_TRUE(Pulsar(v.BBEliminarMaterial));
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(Leer(Materiales()), antes);
    host.Responder(rtl::Respuesta::Yes);
    ASSERT_TRUE(Pulsar(v.BBEliminarMaterial));
    EXPECT_EQ(v.SG_Capa->RowCount(), 3);
    // The user's section: "Todos" again, then a user material.
    ASSERT_TRUE(ElegirItem(v.DGCTE, 1));
    EXPECT_EQ(v.ComboBoxMaterial->Text(), "Todos");
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Sin inercia"));
    ASSERT_TRUE(Pulsar(v.BBCrearCapa));
    EXPECT_TRUE(v.Panel1->Visible());
    EXPECT_EQ(v.LGrupo->Caption(), "Sin inercia");
    EXPECT_TRUE(v.EMResistT->Visible());
    EXPECT_FALSE(v.EMk->Visible());
    ASSERT_TRUE(Pulsar(v.SpeedButton1));
    EXPECT_TRUE(v.PanelInicialesMateriales->Visible());
    EXPECT_NE(v.Memo1->Text().find("\tLH\tFábricas de ladrillo"), std::string::npos);
    ASSERT_TRUE(Pulsar(v.BitBtn1));
    ASSERT_TRUE(Escribir(v.EEspesificacion, "Lámina propia"));
    ASSERT_TRUE(Escribir(v.EMResistT, "0,05"));
    ASSERT_TRUE(Pulsar(v.BitBtn2N));
    EXPECT_FALSE(v.Panel1->Visible());
    EXPECT_EQ(v.SG_Capa->RowCount(), 3);
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
}

TEST_F(CrearCerramiento, SueloAlTerrenoOcultaHi) {
  Crear(
      "SBSueloTerr1", "Soleras", [&](TFCrearMuro& v) {
        EXPECT_EQ(v.Text(), "Suelo Terreno");
        EXPECT_FALSE(v.EdithInt->Visible());
        EXPECT_EQ(v.EdithInt->Text(), "9999,00");
        EXPECT_EQ(v.EdithExt->Text(), "5,88");
        EXPECT_EQ(v.LInt->Caption(), "TERRENO");
        EXPECT_TRUE(v.LTSuperior->Visible());
        ASSERT_TRUE(Pulsar(v.CancelBtn));
      },
      {}, "TSSuelos");
}

class CapturasCrearCerramiento : public CrearCerramiento {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    CrearCerramiento::SetUp();
  }
};

TEST_F(CapturasCrearCerramiento, Composicion) {
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Aislantes"));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    QApplication::processEvents();
    EXPECT_FALSE(ui::prueba::Capturar(v, "crear_cerramiento").empty());
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
}

}  // namespace
}  // namespace editor::prueba
