// The construction chooser opened from the walls and floors pages on a small
// library: list, panels, buttons, library edits and the assignment.

#include "app/ui/building/umuros.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <fstream>
#include <sstream>

#include "app/ui/building/tests/envolvente_prueba.h"
#include "app/ui/building/umuros_reglas.h"

namespace editor::prueba {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ClicCelda;
using ui::prueba::ElegirItem;
using ui::prueba::Pulsar;

fs::path Biblioteca() { return CarpetaDePrueba() / "database" / "Composiciones.xml"; }

std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

float U(float r, float hi, float he) { return 1.0f / (1.0f / hi + r + 1.0f / he); }

class ElegirCerramiento : public PruebaPaginaEnvolvente {
 protected:
  void SetUp() override {
    PruebaPaginaEnvolvente::SetUp();
    if (CarpetaDePrueba().empty()) return;
    fs::copy_file(std::string(PV_SOURCE_DIR) + "/app/project/tests/fixtures/composiciones_pequena.xml", Biblioteca(),
                  fs::copy_options::overwrite_existing);
    RegistrarElegirCerramientos();
  }
  void TearDown() override {
    if (!CarpetaDePrueba().empty())
      fs::copy_file(fs::path(PV_BIN_DIR) / "database" / "Composiciones.xml", Biblioteca(),
                    fs::copy_options::overwrite_existing);
    PruebaPaginaEnvolvente::TearDown();
  }
  // Opens the chooser from the element's button on the walls page and lets
  // `f` act in it.
  void Elegir(const char* boton, const std::function<void(TFMuros&)>& f, const char* hoja = "TSMuros") {
    TDefEdificio& ed = editor ? *editor : Pagina(hoja);
    AlMostrarModal modal;
    modal.Luego("FMuros", [&](ui::TForm& v) { f(static_cast<TFMuros&>(v)); });
    ASSERT_TRUE(Pulsar(ed.Buscar<ui::TSpeedButton>(boton))) << boton;
  }
  static std::vector<std::string> Lineas(ui::TMemo* m) {
    std::vector<std::string> l;
    for (int i = 0; i < m->Lines->Count(); ++i) l.push_back(m->Lines->Strings(i));
    return l;
  }
  static std::vector<std::string> Columna(TFMuros& v) {
    std::vector<std::string> l;
    for (int i = 0; i < v.SG_Compo->RowCount(); ++i) l.push_back(v.SG_Compo->Cells[0][i]);
    return l;
  }
};

TEST_F(ElegirCerramiento, AlAbrirTodosConLaPrimeraFilaYAmbosPaneles) {
  Elegir("SBMuroExt1", [&](TFMuros& v) {
    EXPECT_EQ(v.Text(), "Elección de cerramientos");
    EXPECT_EQ(v.CBSubtipo->Text(), "Todos");
    EXPECT_EQ(v.CBSubtipo->Items->Count(), 4);
    EXPECT_EQ(Columna(v), (std::vector<std::string>{"Fábrica A", "Fábrica B", "Fábrica C", "Solitaria", "Tercera 1",
                                                    "Tercera 2"}));
    EXPECT_EQ(v.SG_Compo->Row(), 0);
    EXPECT_EQ(v.SG_Compo->Cells[1][0], "1,92");  // R 0,35 between 7,69 and 25
    EXPECT_EQ(v.SUbClasificacion->Caption(), "Fachadas de fábrica");
    EXPECT_TRUE(v.SUbClasificacion->Visible());
    EXPECT_FALSE(v.SBMoverDatoCerramientoArriba->Visible());
    EXPECT_FALSE(v.SBMoverDatoCerramientoAbajo->Visible());
    EXPECT_FALSE(v.BBEliminar->Visible());
    EXPECT_EQ(v.GroupBox3->Caption(), "Fábrica A");
    EXPECT_EQ(Lineas(v.Cerramiento), (std::vector<std::string>{"he= 25,00 W/m2K", "Ladrillo perforado (0.15 m)",
                                                                "Enlucido de yeso (0,015 m)", "hi= 7,69 W/m2K"}));
    EXPECT_EQ(v.LUElegido->Caption(), "U = 1,92 W/m2K");
    EXPECT_EQ(v.LPesoElegido->Caption(), "Peso = 165 kg/m2");
    EXPECT_FALSE(v.ImageBaseDatosCerra->Picture->Empty());
    // The block's MuroExt1 has layers: the "Asignado" panel, thicknesses as 0,000.
    const composicion& c = Slot(Activo(), "MuroExt1");
    EXPECT_TRUE(v.GroupBox1->Visible());
    EXPECT_TRUE(v.BitBtn2->Visible());
    // The name is too long for the title, which shows it cut: the whole title is the hint.
    EXPECT_EQ(v.GroupBox1->Hint(), "Cerramiento asignado en el edificio:  " + c.NombreComposicion);
    EXPECT_EQ(v.CerramientoEdificio->Lines->Count(), c.NumCapas() + 2);
    EXPECT_NE(v.CerramientoEdificio->Lines->Strings(1).find("m)"), std::string::npos);
    EXPECT_EQ(v.LUElegidoEdificio->Caption(), elegir::TextoU(c.U));
  });
}

TEST_F(ElegirCerramiento, ElNombreAsignadoLargoSeAbreviaConElTituloEnteroComoPista) {
  const std::string fijo = "Cerramiento asignado en el edificio:  ";
  struct Caso {
    std::string nombre;
    bool abreviado;
  };
  Pagina("TSMuros");
  for (const Caso& caso : {Caso{"Fábrica A", false}, Caso{"Fachada de ladrillo con lana mineral", true},
                           Caso{std::string(120, 'M'), true}}) {
    Slot(Activo(), "MuroExt1").NombreComposicion = caso.nombre;
    Elegir("SBMuroExt1", [&](TFMuros& v) {
      ASSERT_TRUE(v.GroupBox1->Visible()) << caso.nombre;
      const std::string titulo = v.GroupBox1->Caption();
      const QFontMetrics fm(v.GroupBox1->Widget()->font());
      EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(titulo)), v.GroupBox1->Width()) << titulo;
      if (!caso.abreviado) {
        EXPECT_EQ(titulo, fijo + caso.nombre);
        EXPECT_EQ(v.GroupBox1->Hint(), "");
        return;
      }
      // The name is cut with "…", never silently: the whole title is the hint.
      EXPECT_EQ(titulo.rfind(fijo, 0), 0u) << titulo;
      ASSERT_GE(titulo.size(), fijo.size() + std::string("…").size()) << titulo;
      const std::string corto = titulo.substr(fijo.size(), titulo.size() - fijo.size() - std::string("…").size());
      EXPECT_EQ(titulo.substr(titulo.size() - std::string("…").size()), "…") << titulo;
      EXPECT_EQ(caso.nombre.rfind(corto, 0), 0u) << titulo;
      EXPECT_EQ(v.GroupBox1->Hint(), fijo + caso.nombre);
      EXPECT_TRUE(v.GroupBox1->ShowHint());
    });
  }
}

TEST_F(ElegirCerramiento, TextosAyudaYVentanaMaximizada) {
  Elegir("SBMuroExt1", [&](TFMuros& v) {
    EXPECT_EQ(v.WindowState(), ui::wsMaximized);
    EXPECT_EQ(v.GroupBox2->Caption(), "Base datos");
    EXPECT_EQ(v.Label2->Caption(), "Clasificación Subtipos:");
    EXPECT_EQ(v.Label3->Caption(), "(Para crear un muro se debe elegir un determinado subtipo)");
    EXPECT_EQ(v.Label5->Caption(), "Subtipo:");
    for (ui::TBitBtn* b : {v.BitBtnAnadirNuevoCerra, v.BBEliminar}) {
      EXPECT_EQ(b->Hint(),
                "CSeleccionar un subtipo para crear/eliminar las composiciones. En cada subtipo siempre debe existir "
                "como mínimo una composición.");
      EXPECT_TRUE(b->ShowHint());
    }
    // "Base datos" follows the window's size, on showing and on every resize.
    // It lies at (8, 8) and keeps that margin all round.
    EXPECT_EQ(v.GroupBox2->Width(), v.Width() - 16);
    EXPECT_EQ(v.GroupBox2->Height(), v.Height() - 16);
    v.SetWindowState(ui::wsNormal);
    v.SetBounds(0, 0, 1000, 700);
    EXPECT_EQ(v.GroupBox2->Width(), 984);
    EXPECT_EQ(v.GroupBox2->Height(), 684);
  });
}

TEST_F(ElegirCerramiento, TrasCancelarElCompositorLaListaMuestraElFichero) {
  AlMostrarModal modal;
  modal
      .Luego("FMuros",
             [&](ui::TForm& f) {
               auto& v = static_cast<TFMuros&>(f);
               ASSERT_TRUE(ElegirItem(v.CBSubtipo, "Fachadas de fábrica"));
               ASSERT_TRUE(ClicCelda(v.SG_Compo, 0, 1));
               ASSERT_TRUE(Pulsar(v.BitBtnAnadirNuevoCerra));
               // The same subtype, the same row, and the file's new order.
               EXPECT_EQ(v.CBSubtipo->Text(), "Fachadas de fábrica");
               EXPECT_EQ(Columna(v), (std::vector<std::string>{"Fábrica B", "Fábrica A", "Fábrica C"}));
               EXPECT_EQ(v.SG_Compo->Row(), 1);
               EXPECT_EQ(v.GroupBox3->Caption(), "Fábrica A");
               EXPECT_TRUE(v.GroupBox1->Visible());
               ASSERT_TRUE(Pulsar(v.BitBtn1));
             })
      .Luego("FCrearMuro", [&](ui::TForm& f) {
        // The library changes while the composer is open; the composer then cancels.
        LecturaBiblioteca l = AbrirComposiciones();
        ASSERT_FALSE(l.error);
        ASSERT_EQ(biblioteca::Mover(l.biblioteca, form->TipoCerramiento, "Fachadas de fábrica", 0, false), "");
        f.SetModalResult(ui::mrCancel);
      });
  TDefEdificio& ed = Pagina("TSMuros");
  ASSERT_TRUE(Pulsar(ed.Buscar<ui::TSpeedButton>("SBMuroExt1")));
}

TEST_F(ElegirCerramiento, BotonesDeLaListaSegunSubtipoYFila) {
  Elegir("SBMuroExt1", [&](TFMuros& v) {
    ASSERT_TRUE(ElegirItem(v.CBSubtipo, "Fachadas de fábrica"));
    EXPECT_EQ(v.SG_Compo->RowCount(), 3);
    EXPECT_EQ(v.SG_Compo->Row(), 0);
    EXPECT_FALSE(v.SBMoverDatoCerramientoArriba->Visible());
    EXPECT_TRUE(v.SBMoverDatoCerramientoAbajo->Visible());
    EXPECT_TRUE(v.BBEliminar->Visible());
    EXPECT_FALSE(v.Label5->Visible());
    ASSERT_TRUE(ClicCelda(v.SG_Compo, 0, 2));
    EXPECT_TRUE(v.SBMoverDatoCerramientoArriba->Visible());
    EXPECT_FALSE(v.SBMoverDatoCerramientoAbajo->Visible());
    EXPECT_TRUE(v.BBEliminar->Visible());
    EXPECT_EQ(v.GroupBox3->Caption(), "Fábrica C");
    ASSERT_TRUE(ElegirItem(v.CBSubtipo, "Una sola"));
    EXPECT_FALSE(v.SBMoverDatoCerramientoArriba->Visible());
    EXPECT_FALSE(v.SBMoverDatoCerramientoAbajo->Visible());
    EXPECT_FALSE(v.BBEliminar->Visible());
    // "Todos" and a row of the third subtype: its name in the label.
    ASSERT_TRUE(ElegirItem(v.CBSubtipo, "Todos"));
    ASSERT_TRUE(ClicCelda(v.SG_Compo, 0, 5));
    EXPECT_EQ(v.SUbClasificacion->Caption(), "Tercer subtipo");
    EXPECT_EQ(v.GroupBox3->Caption(), "Tercera 2");
    EXPECT_EQ(v.LUElegido->Caption(), elegir::TextoU(U(0.2f, 7.69f, 25)));
  });
}

TEST_F(ElegirCerramiento, MoverEliminarYAlmacenarCambianElFichero) {
  Elegir("SBMuroExt1", [&](TFMuros& v) {
    ASSERT_TRUE(ElegirItem(v.CBSubtipo, "Fachadas de fábrica"));
    ASSERT_TRUE(ClicCelda(v.SG_Compo, 0, 1));
    ASSERT_TRUE(Pulsar(v.SBMoverDatoCerramientoArriba));
    EXPECT_EQ(Columna(v), (std::vector<std::string>{"Fábrica B", "Fábrica A", "Fábrica C"}));
    EXPECT_EQ(v.SG_Compo->Row(), 0);
    EXPECT_EQ(v.GroupBox3->Caption(), "Fábrica B");
    // Deleting asks; "No" keeps the file.
    const std::string antes = Leer(Biblioteca());
    host.Responder(rtl::Respuesta::No);
    ASSERT_TRUE(Pulsar(v.BBEliminar));
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].texto, "¿Desea eliminar la solución \"Fábrica B\" de la biblioteca?");
    EXPECT_EQ(Leer(Biblioteca()), antes);
    host.Responder(rtl::Respuesta::Yes);
    ASSERT_TRUE(Pulsar(v.BBEliminar));
    EXPECT_EQ(Columna(v), (std::vector<std::string>{"Fábrica A", "Fábrica C"}));
    // Storing the element's construction twice: two rows of that name at the end.
    const std::string nombre = Slot(Activo(), "MuroExt1").NombreComposicion;
    ASSERT_TRUE(Pulsar(v.SpeedButton1));
    ASSERT_TRUE(Pulsar(v.SpeedButton1));
    EXPECT_EQ(Columna(v), (std::vector<std::string>{"Fábrica A", "Fábrica C", nombre, nombre}));
  });
}

TEST_F(ElegirCerramiento, SinSubtipoCrearYAlmacenarAvisanYLaAyudaNoNombraOtroPrograma) {
  Elegir("SBMuroExt1", [&](TFMuros& v) {
    const std::string antes = Leer(Biblioteca());
    ASSERT_TRUE(Pulsar(v.BitBtnAnadirNuevoCerra));
    ASSERT_TRUE(Pulsar(v.SpeedButton1));
    ASSERT_TRUE(Pulsar(v.BitBtn5));
    ASSERT_EQ(host.mensajes.size(), 3u);
    EXPECT_EQ(host.mensajes[0].titulo, " ");
    EXPECT_NE(host.mensajes[0].texto.find("como mínimo una composición"), std::string::npos);
    EXPECT_NE(host.mensajes[1].texto.find("En el se almacenará"), std::string::npos);
    EXPECT_EQ(host.mensajes[2].titulo, "Base de datos");
    EXPECT_EQ(host.mensajes[2].texto.find("LIDER"), std::string::npos);
    EXPECT_NE(host.mensajes[2].texto.find("una base de materiales de referencia"), std::string::npos);
    EXPECT_EQ(Leer(Biblioteca()), antes);
  });
}

TEST_F(ElegirCerramiento, AceptarAsignaLaFilaElegidaYLaPaginaMuestraSuU) {
  Activo().MarcarConResultados();
  Elegir("SBMuroExt1", [&](TFMuros& v) {
    ASSERT_TRUE(ElegirItem(v.CBSubtipo, "Fachadas de fábrica"));
    ASSERT_TRUE(ClicCelda(v.SG_Compo, 0, 0));
    ASSERT_TRUE(Pulsar(v.BitBtnBaseDatos));
  });
  const composicion& c = Slot(Activo(), "MuroExt1");
  EXPECT_EQ(c.NombreComposicion, "Fábrica A");
  ASSERT_EQ(c.NumCapas(), 2);
  EXPECT_FLOAT_EQ(c.U, U(0.35f, 7.69f, 25));
  EXPECT_EQ(c.GetCapa(0)->Aplicacion, "M");
  EXPECT_EQ(c.GetCapa(1)->Pertenece_a_base_de_datos_CTE, "NO");
  EXPECT_EQ(E("UMURO1")->Text(), "1,92");
  EXPECT_FALSE(Activo().TieneResultados());
  // Opened again: both panels show the same layers, U and weight.
  ui::prueba::AlMostrarModal modal;
  modal.Luego("FMuros", [&](ui::TForm& f) {
    auto& v = static_cast<TFMuros&>(f);
    EXPECT_EQ(v.LUElegido->Caption(), v.LUElegidoEdificio->Caption());
    EXPECT_EQ(v.LPesoElegido->Caption(), v.LPesoElegidoEdificio->Caption());
    EXPECT_EQ(v.CerramientoEdificio->Lines->Strings(1), "Ladrillo perforado (0,150m)");
  });
  ASSERT_TRUE(Pulsar(editor->Buscar<ui::TSpeedButton>("SBMuroExt1")));
}

TEST_F(ElegirCerramiento, DosNombresIgualesAsignanElDeLaFilaPulsada) {
  std::string x = Leer(Biblioteca());
  x.replace(x.find("name=\"Tercera 2\""), 16, "name=\"Tercera 1\"");
  std::ofstream(Biblioteca(), std::ios::binary) << x;
  Elegir("SBMuroExt1", [&](TFMuros& v) {
    ASSERT_TRUE(ElegirItem(v.CBSubtipo, "Tercer subtipo"));
    EXPECT_EQ(Columna(v), (std::vector<std::string>{"Tercera 1", "Tercera 1"}));
    ASSERT_TRUE(ClicCelda(v.SG_Compo, 0, 1));
    ASSERT_TRUE(Pulsar(v.BitBtnBaseDatos));
  });
  const composicion& c = Slot(Activo(), "MuroExt1");
  EXPECT_EQ(c.NombreComposicion, "Tercera 1");
  EXPECT_FLOAT_EQ(c.U, U(0.2f, 7.69f, 25));  // the second one's layer
}

TEST_F(ElegirCerramiento, AnularDejaElElementoSinDefinir) {
  Activo().MarcarConResultados();
  Elegir("SBMuroExt1", [&](TFMuros& v) { ASSERT_TRUE(Pulsar(v.BitBtn2)); });
  const composicion& c = Slot(Activo(), "MuroExt1");
  EXPECT_EQ(c.NombreComposicion, "No definido");
  EXPECT_EQ(c.U, 0);
  EXPECT_EQ(c.NumCapas(), 0);
  EXPECT_FALSE(Activo().TieneResultados());
  // The next opening shows no "Asignado" panel.
  ui::prueba::AlMostrarModal modal;
  modal.Luego("FMuros", [&](ui::TForm& f) {
    EXPECT_FALSE(static_cast<TFMuros&>(f).GroupBox1->Visible());
    EXPECT_FALSE(static_cast<TFMuros&>(f).BitBtn2->Visible());
  });
  ASSERT_TRUE(Pulsar(editor->Buscar<ui::TSpeedButton>("SBMuroExt1")));
}

TEST_F(ElegirCerramiento, UnaComposicionQueYaNoEstaNoCambiaNada) {
  Pagina("TSMuros");
  const std::string antes = Slot(Activo(), "MuroExt1").NombreComposicion;
  Elegir("SBMuroExt1", [&](TFMuros& v) {
    ASSERT_TRUE(ElegirItem(v.CBSubtipo, "Tercer subtipo"));
    ASSERT_TRUE(ClicCelda(v.SG_Compo, 0, 1));
    // Another program removes the construction meanwhile.
    std::string x = Leer(Biblioteca());
    const auto i = x.find("<Composicion name=\"Tercera 2\">");
    ASSERT_NE(i, std::string::npos);
    x.erase(i, x.find("</Composicion>", i) + 14 - i);
    std::ofstream(Biblioteca(), std::ios::binary) << x;
    host.Limpiar();
    ASSERT_TRUE(Pulsar(v.BitBtnBaseDatos));
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_NE(host.mensajes[0].texto.find("ya no está en la biblioteca"), std::string::npos);
    EXPECT_EQ(v.ModalResult(), ui::mrNone);
  });
  EXPECT_EQ(Slot(Activo(), "MuroExt1").NombreComposicion, antes);
}

TEST_F(ElegirCerramiento, UnaBibliotecaRotaAvisaYCierraSinCambiarNada) {
  Pagina("TSMuros");
  for (const char* contenido : {"<ComposicionesVorda><Muros_exterior-interior><grupo name=\"x\">",
                                "<OtraRaiz><Muros_exterior-interior/></OtraRaiz>"}) {
    std::ofstream(Biblioteca(), std::ios::binary) << contenido;
    const std::string antes = Slot(Activo(), "MuroExt1").NombreComposicion;
    TDefEdificio& ed = *editor;
    host.Limpiar();
    ui::prueba::AlMostrarModal modal;  // nothing answers: the chooser closes by itself
    ASSERT_TRUE(Pulsar(ed.Buscar<ui::TSpeedButton>("SBMuroExt1")));
    ASSERT_FALSE(host.mensajes.empty()) << contenido;
    EXPECT_EQ(host.mensajes[0].titulo, "XML Parsing error");
    EXPECT_EQ(Slot(Activo(), "MuroExt1").NombreComposicion, antes);
    EXPECT_EQ(Leer(Biblioteca()), contenido);
  }
}

TEST_F(ElegirCerramiento, TerrenoEnLaPrimeraOLaUltimaLineaSegunElTipo) {
  Elegir("SBMuroTerr1", [&](TFMuros& v) {
    EXPECT_EQ(Lineas(v.Cerramiento).front(), "Terreno");
    EXPECT_EQ(v.LUElegido->Caption(), elegir::TextoU(U(0.5f, 7.69f, 9999)));
    EXPECT_EQ(v.SG_Compo->Cells[1][0], "1,59");
  });
}

class CapturasElegirCerramiento : public ElegirCerramiento {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    ElegirCerramiento::SetUp();
  }
};

TEST_F(CapturasElegirCerramiento, ElegidoYAsignado) {
  Elegir("SBMuroExt1", [&](TFMuros& v) {
    ASSERT_TRUE(ElegirItem(v.CBSubtipo, "Fachadas de fábrica"));
    ASSERT_TRUE(ClicCelda(v.SG_Compo, 0, 1));
    QApplication::processEvents();
    EXPECT_FALSE(ui::prueba::Capturar(v, "elegir_cerramientos").empty());
    ASSERT_TRUE(Pulsar(v.BitBtn1));
  });
}

}  // namespace
}  // namespace editor::prueba
