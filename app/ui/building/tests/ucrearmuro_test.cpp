// The construction composer opened from the chooser's "Crear solución" on the
// walls page, with a small construction library and a small material library.

#include "app/ui/building/ucrearmuro.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <fstream>
#include <sstream>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/composicion.h"
#include "app/project/composiciones_biblioteca.h"
#include "app/project/materiales_biblioteca.h"
#include "app/ui/building/reglas.h"
#include "app/ui/building/tests/envolvente_prueba.h"
#include "app/ui/building/umuros.h"
#include "app/ui/building/umuros_reglas.h"
#include "app/ui/building/ucrearmuro_reglas.h"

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

class CrearMuro : public PruebaPaginaEnvolvente {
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
                 if (antesDeCrear) antesDeCrear(m);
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
  // Puts the material library that looks like the shipped one in place
  // (air gaps named by orientation, blocks, user layers without λ).
  void MaterialesComoEnviados() {
    fs::copy_file(RutaFixture("materiales_como_enviada.xml"), Materiales(), fs::copy_options::overwrite_existing);
  }
  // Acts in the chooser after the subtype is chosen, before "Crear solución".
  std::function<void(TFMuros&)> antesDeCrear;
  static std::vector<std::string> Columna(ui::TStringGrid* g, int col = 0) {
    std::vector<std::string> l;
    for (int i = 0; i < g->RowCount(); ++i) l.push_back(g->Cells[col][i]);
    return l;
  }
};

TEST_F(CrearMuro, AlAbrirLaElegidaConSusCoeficientesYLaBibliotecaDelMuro) {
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

// A layer's flag of the standard's library that no item holds is named by
// the box the window shows for it: "CTE", beside the material group.
TEST_F(CrearMuro, LaMarcaDeLaBibliotecaSeNombraPorSuCajaCTE) {
  const rangos::Opcion* cte = rangos::OpcionDeHoja("Pertenece_a_base_de_datos_CTE");
  ASSERT_NE(cte, nullptr);
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    EXPECT_EQ(v.DGCTE->Caption(), cte->rotulo);
    EXPECT_EQ(v.DGCTE->Parent(), v.GroupBox3);
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
  ASSERT_GT(Activo().NumMateriales(), 0);
  Activo().GetMaterial(0)->Pertenece_a_base_de_datos_CTE = "QUIZA";
  bool nombrada = false;
  for (const rangos::FueraDeRango& f : rangos::ValoresFueraDeRango(Activo()))
    if (f.hoja == "Pertenece_a_base_de_datos_CTE") {
      EXPECT_EQ(f.campo, "CTE") << f.motivo;
      nombrada = true;
    }
  EXPECT_TRUE(nombrada);
}

TEST_F(CrearMuro, CapasEspesorYAceptarGuardanEnElSubtipo) {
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

TEST_F(CrearMuro, AceptarSinCapasOConCamaraEnLosExtremosAvisaYNoGuarda) {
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

TEST_F(CrearMuro, BibliotecaDeMaterialesNuevoEspesorYEliminar) {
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

// Every number edit of the composer with the entries a careless user types:
// a refused entry gives one box and shows the old number again; what is
// accepted is shown as it is kept.
TEST_F(CrearMuro, NumerosRechazadosConservanElAnterior) {
  struct Caso {
    const char* edit;
    const char* tecleado;
    const char* mostrado;  // nullptr: the old text
    size_t cajas;
  };
  // In the order the panels are opened: the grid's editor, then the new
  // thickness, then the new material.
  const Caso casos[] = {
      {"sEspesor", "abc", nullptr, 1},           {"sEspesor", "-5", nullptr, 1},
      {"sEspesor", "1e30", nullptr, 1},          {"sEspesor", "0,06", "0,060", 0},
      {"ENuevoEspesor", "abc", nullptr, 1},      {"ENuevoEspesor", "", nullptr, 1},
      {"ENuevoEspesor", "-5", nullptr, 1},       {"ENuevoEspesor", "1e30", nullptr, 1},
      {"ENuevoEspesor", "0,5abc", nullptr, 1},   {"ENuevoEspesor", "0", "0,100", 1},  // under the minimum
      {"ENuevoEspesor", "0.25", "0,250", 0},     {"EMk", "abc", nullptr, 1},
      {"EMk", "-5", nullptr, 1},                 {"EMk", "0", nullptr, 1},  // no material conducts nothing
      {"EMk", "1e30", nullptr, 1},               {"EMespesor", "", nullptr, 1},
      {"EMespesor", "0", nullptr, 1},            {"EMden", "-5", nullptr, 1},
      {"EMden", "1.234,5", "1234,50", 0},        {"EMcp", "1e30", nullptr, 1},
      {"EMnu", "abc", nullptr, 1},               {"EMnu", "0", "0,00", 0},
  };
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    // The thickness of a new wool layer, the wool in the grid, a new
    // material of the user's section.
    ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 0));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    ASSERT_TRUE(DobleClicCelda(v.SG_CompoPro, 1, 2));
    ASSERT_TRUE(v.sEspesor->Visible());
    for (const Caso& c : casos) {
      if (std::string(c.edit) == "ENuevoEspesor" && !v.PNuevoEspesor->Visible()) {
        ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 0));
        ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Aislantes"));
        ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 0));
        ASSERT_TRUE(Pulsar(v.BBCrearCapa));
        ASSERT_TRUE(v.PNuevoEspesor->Visible());
      }
      if (std::string(c.edit).rfind("EM", 0) == 0 && !v.Panel1->Visible()) {
        ASSERT_TRUE(Pulsar(v.BBCancelarNuevoMaterial));
        ASSERT_TRUE(ElegirItem(v.DGCTE, 1));
        ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Con inercia"));
        ASSERT_TRUE(Pulsar(v.BBCrearCapa));
        ASSERT_TRUE(v.Panel1->Visible());
      }
      auto* e = v.Buscar<ui::TEdit>(c.edit);
      const std::string antes = e->Text();
      const std::vector<CapaBiblioteca> capas = v.capas;
      host.Limpiar();
      ASSERT_TRUE(Escribir(e, c.tecleado)) << c.edit;
      Salir(e);
      EXPECT_EQ(host.mensajes.size(), c.cajas) << c.edit << " ← " << c.tecleado;
      EXPECT_EQ(e->Text(), c.mostrado ? c.mostrado : antes) << c.edit << " ← " << c.tecleado;
      if (std::string(c.edit) == "sEspesor") {
        const std::string esperado = c.mostrado ? c.mostrado : capas[2].espesor;
        EXPECT_EQ(v.capas[2].espesor, esperado) << c.tecleado;
      }
    }
    // The new material takes the numbers shown.
    host.Limpiar();
    ASSERT_TRUE(Escribir(v.EEspesificacion, "Hormigon propio"));
    ASSERT_TRUE(Pulsar(v.BitBtn2N));
    EXPECT_TRUE(host.mensajes.empty());
    EXPECT_FALSE(v.Panel1->Visible());
    const std::string lib = Leer(Materiales());
    const auto p = lib.find("Hormigon propio");
    ASSERT_NE(p, std::string::npos);
    const std::string fila = lib.substr(lib.rfind('<', p), lib.find('>', p) - lib.rfind('<', p));
    EXPECT_NE(fila.find("den=\"1234,50\""), std::string::npos) << fila;
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
}

// A figure checked as the panel shows it: a thickness or a resistance
// that its three decimals show as 0 (0,00001, the smallest the boxes name,
// or 0,0004) and a specific heat of 0 give one box and the old number back
// in the new-material panel; in the new-layer panel a thickness shown as 0
// is under the minimum and takes the key's 0,1 m, as 0 does. What the
// library gains is what the panels showed: 0,0456 m shows 0,046 and is kept
// "0,046".
TEST_F(CrearMuro, LoQueSeVeCeroNoEntraEnLaBiblioteca) {
  struct Caso {
    const char* edit;
    const char* tecleado;
    const char* mostrado;  // nullptr: the old text
  };
  const Caso conInercia[] = {{"EMespesor", "0,00001", nullptr}, {"EMespesor", "0,0004", nullptr},
                             {"EMcp", "0", nullptr},            {"EMcp", "0,004", nullptr},
                             {"EMespesor", "0,0456", "0,046"},  {"EMk", "0,0004", nullptr},
                             {"EMk", "0,25", "0,250"},          {"EMcp", "850", "850,00"}};
  const Caso sinInercia[] = {{"EMResistT", "0", nullptr}, {"EMResistT", "0,00001", nullptr},
                             {"EMResistT", "0,0456", "0,046"}};
  const auto teclear = [this](TFCrearMuro& v, const Caso& c) {
    auto* e = v.Buscar<ui::TEdit>(c.edit);
    const std::string antes = e->Text();
    host.Limpiar();
    ASSERT_TRUE(Escribir(e, c.tecleado)) << c.edit;
    Salir(e);
    EXPECT_EQ(host.mensajes.size(), c.mostrado ? 0u : 1u) << c.edit << " ← " << c.tecleado;
    EXPECT_EQ(e->Text(), c.mostrado ? c.mostrado : antes) << c.edit << " ← " << c.tecleado;
  };
  const auto fila = [](const std::string& nombre) {
    const std::string lib = Leer(Materiales());
    const auto p = lib.find(nombre);
    if (p == std::string::npos) return std::string();
    return lib.substr(lib.rfind('<', p), lib.find('>', p) - lib.rfind('<', p));
  };
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    // The user's section: a material with its conductivity.
    ASSERT_TRUE(ElegirItem(v.DGCTE, 1));
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Con inercia"));
    ASSERT_TRUE(Pulsar(v.BBCrearCapa));
    ASSERT_TRUE(v.Panel1->Visible());
    for (const Caso& c : conInercia) ASSERT_NO_FATAL_FAILURE(teclear(v, c));
    ASSERT_TRUE(Escribir(v.EEspesificacion, "Mortero propio"));
    host.Limpiar();
    ASSERT_TRUE(Pulsar(v.BitBtn2N));
    EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
    const std::string mortero = fila("Mortero propio");
    // 0,046 / 0,250 = 0,184 m²K/W.
    for (const char* a : {"espesor=\"0,046\"", "k=\"0,250\"", "cp=\"850,00\"", "rterm=\"0,184\""})
      EXPECT_NE(mortero.find(a), std::string::npos) << a << " en " << mortero;
    // A layer without conductivity: its resistance.
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Sin inercia"));
    ASSERT_TRUE(Pulsar(v.BBCrearCapa));
    ASSERT_TRUE(v.EMResistT->Visible());
    for (const Caso& c : sinInercia) ASSERT_NO_FATAL_FAILURE(teclear(v, c));
    ASSERT_TRUE(Escribir(v.EEspesificacion, "Lamina propia"));
    ASSERT_TRUE(Pulsar(v.BitBtn2N));
    EXPECT_NE(fila("Lamina propia").find("rterm=\"0,046\""), std::string::npos) << fila("Lamina propia");

    // A new thickness of the wool: 0,00001 shows as 0,000, under the
    // minimum: the key's 0,100, with one box; kept so.
    ASSERT_TRUE(ElegirItem(v.DGCTE, 0));
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Aislantes"));
    ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 0));
    ASSERT_TRUE(Pulsar(v.BBCrearCapa));
    ASSERT_TRUE(v.PNuevoEspesor->Visible());
    host.Limpiar();
    ASSERT_TRUE(Escribir(v.ENuevoEspesor, "0,00001"));
    Salir(v.ENuevoEspesor);
    EXPECT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(v.ENuevoEspesor->Text(), "0,100");
    ASSERT_TRUE(Pulsar(v.BBNuevoMaterial));
    EXPECT_EQ(Columna(v.SG_Capa), (std::vector<std::string>{"MW Lana mineral (0,040 m)", "MW Lana mineral (0,080 m)",
                                                            "MW Lana mineral (0,100 m)", "EPS Poliestireno (0,050 m)"}));
    EXPECT_EQ(Leer(Materiales()).find("espesor=\"0,000\""), std::string::npos);
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
}

TEST_F(CrearMuro, SueloAlTerrenoOcultaHi) {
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

TEST_F(CrearMuro, LasCamarasDeLaBibliotecaSeConocenPorSuGrupo) {
  MaterialesComoEnviados();
  const std::string antes = Leer(Composiciones());
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    ASSERT_TRUE(Pulsar(v.BBEliminarcerramiento));
    // A gap named by its orientation, alone: both messages, nothing stored.
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Cámara de aire sin ventilar"));
    ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 1));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    ASSERT_EQ(v.capas.size(), 1u);
    EXPECT_EQ(v.capas[0].especificacion, "Cámara de aire sin ventilar vertical");
    host.Limpiar();
    ASSERT_TRUE(Pulsar(v.OKBtn));
    ASSERT_EQ(host.mensajes.size(), 2u);
    EXPECT_EQ(host.mensajes[0].texto, "El cerramiento no puede empezar por una cpaa de aire");
    EXPECT_EQ(host.mensajes[1].texto, "El cerramiento no puede terminar con una capa de aire");
    EXPECT_TRUE(v.Resultado.empty());
    // A material before it: only the end is refused.
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Aislantes"));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    ASSERT_TRUE(ClicCelda(v.SG_CompoPro, 0, 1));
    ASSERT_TRUE(Pulsar(v.SBMoverDatoCerramientoArriba));
    EXPECT_EQ(v.capas[1].especificacion, "Cámara de aire sin ventilar vertical");
    host.Limpiar();
    ASSERT_TRUE(Pulsar(v.OKBtn));
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].texto, "El cerramiento no puede terminar con una capa de aire");
    // No thickness editor on any gap, on "Sin inercia" nor on a block.
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Cámara de aire ligeramente ventilada"));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Cámara de aire muy ventilada"));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Fábricas de bloque de hormigón convencional"));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    ASSERT_TRUE(ElegirItem(v.DGCTE, 1));
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Sin inercia"));
    ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 0));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 1));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    ASSERT_EQ(v.capas.size(), 7u);
    for (int fila = 1; fila < 7; ++fila) {
      ASSERT_TRUE(DobleClicCelda(v.SG_CompoPro, 1, fila));
      EXPECT_FALSE(v.sEspesor->Visible()) << v.capas[fila].especificacion;
      Salir(v.sEspesor);
      EXPECT_EQ(v.SG_CompoPro->Cells[3][fila], v.capas[fila].rterm);
    }
    // The wool has a conductivity: its editor opens.
    ASSERT_TRUE(DobleClicCelda(v.SG_CompoPro, 1, 0));
    EXPECT_TRUE(v.sEspesor->Visible());
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
  EXPECT_EQ(Leer(Composiciones()), antes);
}

TEST_F(CrearMuro, LosTresGruposDeBloquesNoOfrecenCrearNiEliminar) {
  MaterialesComoEnviados();
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    for (const char* g : {"Fábricas de bloque cerámico de arcilla aligerada", "Fábricas de bloque de hormigón convencional",
                          "Fábricas de bloque de hormigón aligerado"}) {
      ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, g)) << g;
      ASSERT_EQ(v.SG_Capa->RowCount(), 2) << g;  // one material at two thicknesses
      for (int fila : {0, 1}) {
        ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, fila));
        EXPECT_FALSE(v.BBCrearCapa->Visible()) << g;
        EXPECT_FALSE(v.BBEliminarMaterial->Visible()) << g;
        EXPECT_TRUE(v.SBMoverDatoArriba->Visible()) << g;
      }
    }
    // The same two thicknesses in another group offer both.
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Aislantes"));
    EXPECT_TRUE(v.BBCrearCapa->Visible());
    EXPECT_TRUE(v.BBEliminarMaterial->Visible());
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
}

TEST_F(CrearMuro, EditorDeEspesorRangoYFilasQueCambian) {
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 0));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));  // wool 0,040, λ 0,040
    ASSERT_EQ(v.capas.size(), 3u);
    // 1,5 m is out of range: the box, 0,100 m and R 0,1 / λ.
    ASSERT_TRUE(DobleClicCelda(v.SG_CompoPro, 1, 2));
    ASSERT_TRUE(v.sEspesor->Visible());
    EXPECT_EQ(v.sEspesor->Text(), "0,040");
    host.Limpiar();
    ASSERT_TRUE(Escribir(v.sEspesor, "1,5"));
    Salir(v.sEspesor);
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].titulo, "Se espera un menor o igual al máximo");
    EXPECT_EQ(v.capas[2].espesor, "0,100");
    EXPECT_EQ(v.capas[2].rterm, "2,500");
    EXPECT_EQ(v.SG_CompoPro->Cells[1][2], "0,100");
    EXPECT_EQ(v.LabelK->Caption(), "0,33");  // R 0,35 + 2,5
    // The editor open on the plaster; the brick above it selected and
    // removed: the editor goes, and a late exit writes into no layer.
    ASSERT_TRUE(DobleClicCelda(v.SG_CompoPro, 1, 1));
    ASSERT_TRUE(v.sEspesor->Visible());
    v.SG_CompoPro->SetRow(0);
    ASSERT_TRUE(Pulsar(v.BBEliminarCapa));
    EXPECT_FALSE(v.sEspesor->Visible());
    ASSERT_EQ(v.capas.size(), 2u);
    EXPECT_EQ(Columna(v.SG_CompoPro), (std::vector<std::string>{"Enlucido de yeso (0,015 m)",
                                                                 "MW Lana mineral (0,100 m)"}));
    const std::vector<CapaBiblioteca> antes = v.capas;
    host.Limpiar();
    v.sEspesor->SetText("0,5");
    v.sEspesorExit(v.sEspesor);
    EXPECT_TRUE(host.mensajes.empty());
    for (std::size_t i = 0; i < antes.size(); ++i) {
      EXPECT_EQ(v.capas[i].espesor, antes[i].espesor) << i;
      EXPECT_EQ(v.capas[i].rterm, antes[i].rterm) << i;
    }
    // A move hides it too.
    ASSERT_TRUE(DobleClicCelda(v.SG_CompoPro, 1, 1));
    ASSERT_TRUE(v.sEspesor->Visible());
    ASSERT_TRUE(Pulsar(v.SBMoverDatoCerramientoArriba));
    EXPECT_FALSE(v.sEspesor->Visible());
    EXPECT_EQ(v.capas[0].especificacion, "MW Lana mineral");
    // Removing down to nothing hides grid, picture and "Aceptar".
    ASSERT_TRUE(Pulsar(v.BBEliminarCapa));
    ASSERT_EQ(v.capas.size(), 1u);
    EXPECT_TRUE(v.OKBtn->Visible());
    ASSERT_TRUE(Pulsar(v.BBEliminarCapa));
    EXPECT_TRUE(v.capas.empty());
    EXPECT_FALSE(v.SG_CompoPro->Visible());
    EXPECT_FALSE(v.Image3->Visible());
    EXPECT_FALSE(v.OKBtn->Visible());
    EXPECT_EQ(v.LabelK->Caption(), "5,88");
    EXPECT_EQ(v.LabelEsp->Caption(), "0,000");
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
}

TEST_F(CrearMuro, EmpiezaPorLaFilaElegidaAunqueSuNombreSeRepita) {
  std::string x = Leer(Composiciones());
  x.replace(x.find("name=\"Tercera 2\""), 16, "name=\"Tercera 1\"");
  std::ofstream(Composiciones(), std::ios::binary) << x;
  antesDeCrear = [](TFMuros& m) { ASSERT_TRUE(ClicCelda(m.SG_Compo, 0, 1)); };
  Crear("SBMuroExt1", "Tercer subtipo", [&](TFCrearMuro& v) {
    EXPECT_EQ(v.EditNombreMuro->Text(), "Tercera 1(D)");
    ASSERT_EQ(v.capas.size(), 1u);
    EXPECT_EQ(v.capas[0].rterm, "0,2");  // the second one's layer, not the first's 0,1
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
}

TEST_F(CrearMuro, SinLaConstruccionElegidaEmpiezaVacia) {
  // The chosen construction leaves the file before "Crear solución".
  antesDeCrear = [](TFMuros& m) {
    ASSERT_TRUE(ClicCelda(m.SG_Compo, 0, 2));
    std::string x = Leer(Composiciones());
    const auto i = x.find("<Composicion name=\"Fábrica C\">");
    ASSERT_NE(i, std::string::npos);
    x.erase(i, x.find("</Composicion>", i) + 14 - i);
    std::ofstream(Composiciones(), std::ios::binary) << x;
  };
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    EXPECT_EQ(v.EditNombreMuro->Text(), "(D)");
    EXPECT_TRUE(v.capas.empty());
    ASSERT_EQ(v.SG_CompoPro->RowCount(), 1);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(v.SG_CompoPro->Cells[c][0], "") << c;
    EXPECT_FALSE(v.OKBtn->Visible());
    EXPECT_EQ(v.EdithExt->Text(), "25,00");
    EXPECT_EQ(v.EdithInt->Text(), "7,69");
    // The next material starts the list.
    ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 0));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    EXPECT_EQ(Columna(v.SG_CompoPro), (std::vector<std::string>{"MW Lana mineral (0,040 m)"}));
    EXPECT_TRUE(v.OKBtn->Visible());
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
}

TEST_F(CrearMuro, CompuestaAceptadaYAsignadaMuestraLoMismoEnTodas) {
  Activo().MarcarConResultados();
  std::vector<std::string> elegido, asignado;
  std::string u, peso;
  std::vector<CapaBiblioteca> compuestas;
  Crear(
      "SBMuroExt1", "Fachadas de fábrica",
      [&](TFCrearMuro& v) {
        ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, 1));  // wool 0,080
        ASSERT_TRUE(Pulsar(v.SpeedButton9));
        ASSERT_TRUE(Escribir(v.EditNombreMuro, "Fábrica aislada"));
        u = v.LabelK->Caption();
        peso = v.LabelPeso->Caption();
        compuestas = v.capas;
        ASSERT_TRUE(Pulsar(v.OKBtn));
        EXPECT_EQ(v.Resultado, "Aceptar");
      },
      [&](TFMuros& m) {
        ASSERT_EQ(m.SG_Compo->RowCount(), 4);
        ASSERT_TRUE(ClicCelda(m.SG_Compo, 0, 3));
        EXPECT_EQ(m.GroupBox3->Caption(), "Fábrica aislada");
        EXPECT_EQ(m.SG_Compo->Cells[1][3], u);
        EXPECT_EQ(m.LUElegido->Caption(), "U = " + u + " W/m2K");
        EXPECT_EQ(m.LPesoElegido->Caption(), "Peso = " + peso + " kg/m2");
        for (int i = 0; i < m.Cerramiento->Lines->Count(); ++i) elegido.push_back(m.Cerramiento->Lines->Strings(i));
        ASSERT_TRUE(Pulsar(m.BitBtnBaseDatos));
      });
  ASSERT_EQ(compuestas.size(), 3u);
  std::vector<std::string> esperado{"he= 25,00 W/m2K"};
  for (const CapaBiblioteca& c : compuestas) esperado.push_back(c.especificacion + " (" + c.espesor + " m)");
  esperado.push_back("hi= 7,69 W/m2K");
  EXPECT_EQ(elegido, esperado);

  // The element's slot holds those layers, that U and that weight.
  const composicion& c = Slot(Activo(), "MuroExt1");
  EXPECT_EQ(c.NombreComposicion, "Fábrica aislada");
  ASSERT_EQ(c.NumCapas(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(c.GetCapa(i)->Material, compuestas[i].especificacion) << i;
    EXPECT_EQ(TextoComa(c.GetCapa(i)->Espesor, 3), compuestas[i].espesor) << i;
  }
  EXPECT_EQ(elegir::TextoU(c.U), "U = " + u + " W/m2K");
  EXPECT_EQ(elegir::TextoPeso(elegir::PesoComposicion(c)), "Peso = " + peso + " kg/m2");
  EXPECT_EQ(E("UMURO1")->Text(), u);
  EXPECT_FALSE(Activo().TieneResultados());

  // Opened again: the "Asignado" panel says the same.
  ui::prueba::AlMostrarModal modal;
  modal.Luego("FMuros", [&](ui::TForm& f) {
    auto& m = static_cast<TFMuros&>(f);
    EXPECT_TRUE(m.GroupBox1->Visible());
    EXPECT_EQ(m.GroupBox1->Caption(), "Cerramiento asignado en el edificio:  Fábrica aislada");
    EXPECT_EQ(m.LUElegidoEdificio->Caption(), "U = " + u + " W/m2K");
    EXPECT_EQ(m.LPesoElegidoEdificio->Caption(), "Peso = " + peso + " kg/m2");
    for (int i = 0; i < m.CerramientoEdificio->Lines->Count(); ++i)
      asignado.push_back(m.CerramientoEdificio->Lines->Strings(i));
    ASSERT_TRUE(Pulsar(m.BitBtn1));
  });
  ASSERT_TRUE(Pulsar(editor->Buscar<ui::TSpeedButton>("SBMuroExt1")));
  esperado = {"he= 25,00 W/m2K"};
  for (const CapaBiblioteca& k : compuestas) esperado.push_back(k.especificacion + " (" + k.espesor + "m)");
  esperado.push_back("hi= 7,69 W/m2K");
  EXPECT_EQ(asignado, esperado);
}

TEST_F(CrearMuro, UnFalloAlEscribirLaBibliotecaLoDiceYLaVentanaSigueAbierta) {
  const std::string antes = Leer(Composiciones());
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    ASSERT_TRUE(Escribir(v.EditNombreMuro, "No se escribe"));
    // A data root that cannot be made, as a folder the user may not write.
    rtl::FijarRaizDatos(Composiciones() / "raiz");
    host.Limpiar();
    ASSERT_TRUE(Pulsar(v.OKBtn));
    rtl::FijarCarpetaPrograma(CarpetaDePrueba());
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_NE(host.mensajes[0].texto.find("No se pudo guardar la biblioteca de construcciones"), std::string::npos)
        << host.mensajes[0].texto;
    EXPECT_TRUE(v.Resultado.empty());
    EXPECT_EQ(v.ModalResult(), ui::mrNone);
    EXPECT_EQ(v.EditNombreMuro->Text(), "No se escribe");
    EXPECT_EQ(v.capas.size(), 2u);
    EXPECT_EQ(Leer(Composiciones()), antes);
    // Writable again: the same construction is stored.
    ASSERT_TRUE(Pulsar(v.OKBtn));
    EXPECT_EQ(v.Resultado, "Aceptar");
  });
  EXPECT_NE(Leer(Composiciones()).find("name=\"No se escribe\""), std::string::npos);
}

// Every group of both sections of the program's own material library, every
// material of it: the layer the composer makes of it holds a value in range
// in each number the rule book asks for, and where the composer offers a new
// material or thickness of it, the edits it shows are the numbers the book
// asks for (of a catalogue material only the thickness is typed; the rest is
// the library's).
TEST_F(CrearMuro, ElPanelDeMaterialNuevoPideLoQueElLibroPide) {
  fs::copy_file(fs::path(PV_BIN_DIR) / "database" / "Materiales.xml", Materiales(),
                fs::copy_options::overwrite_existing);
  const char* const kTipo = "Muros_exterior-interior";
  const auto campo = [](float material::*m) -> const rangos::Campo<material>& { return *rangos::CampoDe(m); };
  const auto pide = [](const rangos::Campo<material>& c, const material& m) {
    return !rangos::RangoPara(c, m).ceroEsNada;
  };
  const auto mostrado = [](ui::TControl* c) { return c->Widget()->isVisibleTo(c->Form()->Widget()); };
  int panelMaterial = 0, panelEspesor = 0, porResistencia = 0, porConductividad = 0;
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    const LecturaBiblioteca l = AbrirMateriales();
    ASSERT_FALSE(l.error);
    for (int s = 0; s < v.DGCTE->Items->Count(); ++s) {
      ASSERT_TRUE(ElegirItem(v.DGCTE, s));
      const std::string seccion = s == 1 ? "nocte" : "cte";
      for (int g = 0; g < v.ComboBoxMaterial->Items->Count(); ++g) {
        const std::string grupo = v.ComboBoxMaterial->Items->Strings(g);
        if (grupo == "Todos") continue;
        ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, grupo));
        const std::vector<biblioteca::FilaMaterial> filas =
            biblioteca::CargarMateriales(l.biblioteca, kTipo, seccion, grupo).filas;
        ASSERT_EQ(static_cast<int>(filas.size()), v.SG_Capa->RowCount()) << grupo;
        for (std::size_t i = 0; i < filas.size(); ++i) {
          const std::string caso = seccion + ", " + grupo + ", " + filas[i].especificacion;
          // The building's material as the composer's layer makes it.
          Edificio& e = Activo();
          biblioteca::Asignar(e, 0, "prueba", {crear::CapaDeMaterial(filas[i])}, kTipo, 7.7f, 25.0f);
          ASSERT_EQ(e.GetComposicion(0)->NumCapas(), 1) << caso;
          const material& m = *e.GetComposicion(0)->GetCapa(0);
          EXPECT_EQ(m.Grupo, grupo) << caso;
          (pide(campo(&material::Resistencia_termica), m) ? porResistencia : porConductividad)++;
          for (const rangos::Campo<material>& c : rangos::CamposMaterial())
            if (pide(c, m)) {
              EXPECT_EQ(rangos::Motivo(rangos::RangoPara(c, m), m.*c.real), "") << caso << " " << c.hoja;
            }
          ASSERT_TRUE(ClicCelda(v.SG_Capa, 0, static_cast<int>(i))) << caso;
          if (!v.BBCrearCapa->Visible()) continue;
          ASSERT_TRUE(Pulsar(v.BBCrearCapa)) << caso;
          if (mostrado(v.Panel1)) {
            ++panelMaterial;
            EXPECT_EQ(pide(campo(&material::Espesor), m), mostrado(v.EMespesor)) << caso;
            EXPECT_EQ(pide(campo(&material::Conductividad), m), mostrado(v.EMk)) << caso;
            EXPECT_EQ(pide(campo(&material::CalorEspecifico), m), mostrado(v.EMcp)) << caso;
            EXPECT_EQ(pide(campo(&material::Resistencia_termica), m), mostrado(v.EMResistT)) << caso;
            ASSERT_TRUE(Pulsar(v.BitBtn3)) << caso;
          } else {
            ASSERT_TRUE(mostrado(v.PNuevoEspesor)) << caso;
            ++panelEspesor;
            EXPECT_EQ(pide(campo(&material::Espesor), m), mostrado(v.ENuevoEspesor)) << caso;
            ASSERT_TRUE(Pulsar(v.BBCancelarNuevoMaterial)) << caso;
          }
        }
      }
    }
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
  // Both panels and both ways of giving a layer are met.
  EXPECT_GT(panelMaterial, 0);
  EXPECT_GT(panelEspesor, 0);
  EXPECT_GT(porResistencia, 0);
  EXPECT_GT(porConductividad, 0);
}

class CapturasCrearMuro : public CrearMuro {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    CrearMuro::SetUp();
  }
};

TEST_F(CapturasCrearMuro, Composicion) {
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Aislantes"));
    ASSERT_TRUE(Pulsar(v.SpeedButton9));
    QApplication::processEvents();
    EXPECT_FALSE(ui::prueba::Capturar(v, "crear_cerramiento").empty());
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
}

TEST_F(CapturasCrearMuro, NuevoMaterial) {
  Crear("SBMuroExt1", "Fachadas de fábrica", [&](TFCrearMuro& v) {
    ASSERT_TRUE(ElegirItem(v.DGCTE, 1));
    ASSERT_TRUE(ElegirItem(v.ComboBoxMaterial, "Con inercia"));
    ASSERT_TRUE(Pulsar(v.BBCrearCapa));
    ASSERT_TRUE(v.Panel1->Visible());
    QApplication::processEvents();
    EXPECT_FALSE(ui::prueba::Capturar(v, "crear_cerramiento_nuevo_material").empty());
    ASSERT_TRUE(Pulsar(v.BitBtn3));
    ASSERT_TRUE(Pulsar(v.CancelBtn));
  });
}

}  // namespace
}  // namespace editor::prueba
