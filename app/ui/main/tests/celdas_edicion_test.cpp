// A cell being typed into when the project is opened, added to, saved or
// has a building deleted: the grids' floating editors write only into the
// cell they were opened on, what was typed is kept or saved, and the pages
// after "Borrar" show the building the selector names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/main/definicion_reglas.h"
#include "app/ui/main/tests/ventana_prueba.h"
#include "common/xml/xml.h"

namespace principal::prueba {
namespace {

using ui::prueba::ClicCelda;
using ui::prueba::ElegirItem;
using ui::prueba::Pulsar;
using Filas = std::vector<std::vector<std::string>>;

// A block with two references of one parcel, and two unalterable elements.
const Filas kReferencias = {{"9872031VK4797C", "0003HW", "Completo"}, {"9872031VK4797C", "0004JE", "Completo"}};
const Filas kInalterables = {{"Fachada", "Piedra vista"}, {"Cubierta", "Teja arabe"}};

void Poner(ui::TStringGrid* g, const Filas& filas) {
  g->SetRowCount(static_cast<int>(filas.size()) + 1);
  for (std::size_t r = 0; r < filas.size(); ++r)
    for (std::size_t c = 0; c < filas[r].size(); ++c)
      g->SetCell(static_cast<int>(c), static_cast<int>(r) + 1, filas[r][c]);
}

Filas Leer(const ui::TStringGrid* g) {
  Filas f;
  for (int r = 1; r < g->RowCount(); ++r) f.push_back(g->Fila(r));
  return f;
}

// The rows a saved file keeps for its first building: references (parcel,
// property, part) or unalterable elements (type, text).
Filas Guardadas(const fs::path& fichero, bool referencias) {
  XMLNode raiz = XMLNode::openFileHelper(fichero.string().c_str(), "DatosEnergeticosDelEdificio");
  XMLNode d = raiz.getChildNode("DatosPersonalizados").getChildNode("Vorda").getChildNode("Datos_Generales");
  XMLNode lista = d.getChildNode(referencias ? "ReferenciasCatastrales" : "ElementosInalterables");
  Filas f;
  const char* hijo = referencias ? "Ref" : "Elemento";
  for (int i = 0; i < lista.nChildNode(hijo); ++i) {
    XMLNode fila = lista.getChildNode(hijo, i);
    std::vector<std::string> v;
    for (const char* hoja : referencias ? std::vector<const char*>{"Parcela", "Inmueble", "Parte"}
                                        : std::vector<const char*>{"Tipo", "Descripcion"}) {
      const char* t = fila.getChildNode(hoja).getAttribute("name");
      v.emplace_back(t ? t : "");
    }
    f.push_back(v);
  }
  return f;
}

class AbrirConCeldaEnEdicion : public VentanaPrincipalTest {
 protected:
  void TearDown() override {
    for (const char* n : {"base.xml", "preguntado.xml", "despues.xml"}) {
      std::error_code ec;
      fs::remove(Ruta(n), ec);
    }
    VentanaPrincipalTest::TearDown();
  }
  static fs::path Ruta(const char* nombre) { return carpeta_ / "proyectos" / nombre; }

  // A fresh window with the block's references and elements, saved as
  // base.xml: the file every case opens or adds.
  void Preparar() {
    Abrir(carpeta_);
    form->Show();
    form->Panel44->Hide();
    EdificioCorrecto();
    Ver(form->TabSheet2);
    ASSERT_TRUE(ElegirItem(form->CBGradoProteccion, "Integral"));
    Poner(form->SGCatastro, kReferencias);
    Poner(form->SGInalterables, kInalterables);
    host.FicheroGuardar(Ruta("base.xml").string());
    ASSERT_TRUE(Pulsar(form->SBGuardar));
    ASSERT_EQ(Guardadas(Ruta("base.xml"), true), kReferencias);
    ASSERT_EQ(Guardadas(Ruta("base.xml"), false), kInalterables);
    host.Limpiar();
  }
};

TEST_F(AbrirConCeldaEnEdicion, CadaCeldaGuardaSuTextoYLoTecleadoSeGuarda) {
  struct Caso {
    bool catastro;
    int col, fila;
    const char* tecleado;
  };
  const Caso casos[] = {
      {true, 0, 1, "9872031VK4797D"}, {true, 1, 1, "0005KR"}, {true, 2, 1, "PARTEA"},
      {true, 0, 2, "9872031VK4797E"}, {true, 1, 2, "0006LM"}, {true, 2, 2, "PARTEB"},
      {false, 0, 1, "Ventana"},       {false, 1, 1, "Madera"}, {false, 0, 2, "Muro"},
      {false, 1, 2, "Piedra"},
  };
  for (const Caso& c : casos)
    for (const bool anadir : {false, true}) {
      SCOPED_TRACE(std::string(c.tecleado) + (anadir ? " Añadir" : " Abrir"));
      ASSERT_NO_FATAL_FAILURE(Preparar());
      ui::TStringGrid* g = c.catastro ? form->SGCatastro : form->SGInalterables;
      ui::TWinControl* editor = c.catastro                  ? static_cast<ui::TWinControl*>(form->EValor)
                                : c.col == 1 ? static_cast<ui::TWinControl*>(form->EValor2)
                                             : static_cast<ui::TWinControl*>(form->CBInalterable);
      const Filas antes = c.catastro ? kReferencias : kInalterables;
      const Filas otra = c.catastro ? kInalterables : kReferencias;
      ui::TStringGrid* g2 = c.catastro ? form->SGInalterables : form->SGCatastro;

      // The editor opens on the cell with its text and takes the keys.
      ASSERT_TRUE(ClicCelda(g, c.col, c.fila));
      EXPECT_EQ(form->ActiveControl(), editor);
      EXPECT_EQ(editor->Text(), antes[static_cast<std::size_t>(c.fila - 1)][static_cast<std::size_t>(c.col)]);
      // The keys typed next replace the cell's text (the list's text as a
      // user selects it before typing).
      if (editor == form->CBInalterable) {
        ASSERT_TRUE(ui::prueba::Escribir(form->CBInalterable, c.tecleado));
      } else {
        ASSERT_TRUE(ui::prueba::TeclearEnFoco(form.get(), c.tecleado));
      }
      EXPECT_EQ(editor->Text(), c.tecleado);
      Filas tecleadas = antes;
      tecleadas[static_cast<std::size_t>(c.fila - 1)][static_cast<std::size_t>(c.col)] = c.tecleado;

      if (anadir) {
        // "Añadir": the project keeps its grids with what was typed.
        host.FicheroAbrir(Ruta("base.xml").string());
        ASSERT_TRUE(Pulsar(form->SpeedButton4));
        ASSERT_EQ(form->Gestor->NumEdificios(), 2);
        EXPECT_EQ(Leer(g), tecleadas);
      } else {
        // "Abrir": the question about the unsaved reference, "Sí", saved;
        // then the file's references, each in its own cell.
        host.Responder(rtl::Respuesta::Yes);
        host.FicheroGuardar(Ruta("preguntado.xml").string());
        host.FicheroAbrir(Ruta("base.xml").string());
        ASSERT_TRUE(Pulsar(form->SBAbrir));
        ASSERT_GE(host.mensajes.size(), 1u);
        EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::YesNoCancel) << host.mensajes[0].texto;
        EXPECT_EQ(Guardadas(Ruta("preguntado.xml"), c.catastro), tecleadas);
        EXPECT_EQ(Leer(g), antes);
      }
      EXPECT_EQ(Leer(g2), otra);
      const Filas esperadas = anadir ? tecleadas : antes;
      // Leaving wherever the focus was, another cell clicked and left:
      // nothing moves from one cell to another.
      ui::prueba::Salir(editor);
      EXPECT_EQ(Leer(g), esperadas);
      const int otraFila = c.fila == 1 ? 2 : 1;
      ASSERT_TRUE(ClicCelda(g, c.col, otraFila));
      if (form->ActiveControl() != nullptr) ui::prueba::Salir(form->ActiveControl());
      EXPECT_EQ(Leer(g), esperadas);
      host.FicheroGuardar(Ruta("despues.xml").string());
      ASSERT_TRUE(Pulsar(form->SBGuardar));
      EXPECT_EQ(Guardadas(Ruta("despues.xml"), c.catastro), esperadas);
      EXPECT_EQ(Guardadas(Ruta("despues.xml"), !c.catastro), otra);
    }
}

// The editor standing on a cell while a fill runs (a building switch, a
// save) keeps what is typed and writes it into its own cell only.
TEST_F(AbrirConCeldaEnEdicion, GuardarConLaCeldaAbiertaGuardaLoTecleado) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  ASSERT_TRUE(ClicCelda(form->SGCatastro, 1, 2));
  ASSERT_TRUE(ui::prueba::TeclearEnFoco(form.get(), "0007QR"));
  host.FicheroGuardar(Ruta("despues.xml").string());
  ASSERT_TRUE(Pulsar(form->SBGuardar));  // a tool button: the editor keeps the focus
  const Filas esperadas = {kReferencias[0], {"9872031VK4797C", "0007QR", "Completo"}};
  EXPECT_EQ(Guardadas(Ruta("despues.xml"), true), esperadas);
  ui::prueba::Salir(form->EValor);
  EXPECT_EQ(Leer(form->SGCatastro), esperadas);
}

// Two references reopened show whole: no scroll bar, every row in view.
TEST_F(AbrirConCeldaEnEdicion, DosReferenciasSeVenEnterasAlReabrir) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  ASSERT_TRUE(form->NuevoProyecto());
  host.FicheroAbrir(Ruta("base.xml").string());
  ASSERT_TRUE(Pulsar(form->SBAbrir));
  ui::TStringGrid* g = form->SGCatastro;
  ASSERT_EQ(g->RowCount(), 3);
  // Heading and two rows of 24 pixels, each with its 1-pixel line: 75.
  EXPECT_EQ(g->Height(), 75);
  for (ui::TStringGrid* r : {g, form->SGInalterables}) {
    SCOPED_TRACE(r->Name());
    EXPECT_GE(r->VisibleRowCount(), r->RowCount() - 1);
    EXPECT_GE(r->VisibleColCount(), r->ColCount());
    EXPECT_EQ(r->TopRow(), 1);
    EXPECT_EQ(r->LeftCol(), 0);
  }
  EXPECT_EQ(form->SGInalterables->Height(), 75);
}

// The block's two references and two elements reopened, the editor open on
// row 2's property: for the eye.
class CapturasCeldasEdicion : public AbrirConCeldaEnEdicion {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    AbrirConCeldaEnEdicion::SetUp();
  }
};

TEST_F(CapturasCeldasEdicion, DosReferenciasReabiertas) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  ASSERT_TRUE(form->NuevoProyecto());
  host.FicheroAbrir(Ruta("base.xml").string());
  ASSERT_TRUE(Pulsar(form->SBAbrir));
  form->SetBounds(0, 0, 1280, 900);
  form->FormResize(form.get());
  Ver(form->TabSheet2);
  ASSERT_TRUE(ClicCelda(form->SGCatastro, 1, 2));
  EXPECT_EQ(form->EValor->Text(), "0004JE");
  EXPECT_FALSE(ui::prueba::Capturar(*form, "titulo_dos_referencias_reabiertas").empty());
}

// "Borrar" on "Definición": the page shows the building the selector names
// and stores what is typed there into it.
using BorrarEnDefinicion = VentanaPrincipalTest;

TEST_F(BorrarEnDefinicion, LaPaginaMuestraElEdificioElegidoYGuardaEnEl) {
  form->Show();
  form->Panel44->Hide();
  EdificioCorrecto();
  {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.Memo[0][0] = "Recomendaciones de la base";
    Activo().SetDatosGenerales(d);
  }
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_TRUE(Pulsar(form->SBDuplicar));
  ASSERT_EQ(form->Gestor->NumEdificios(), 3);
  ASSERT_TRUE(ui::prueba::ElegirPagina(form->TBDefinicionD));
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 1));
  ASSERT_TRUE(form->Gestor->EsActivo("Mejora_1"));
  EXPECT_EQ(form->Edit1->Text(), "Mejora_1");
  EXPECT_FALSE(form->PanelBase->Visible());
  ASSERT_TRUE(ui::prueba::Escribir(form->MemoDescripcion, "Aislar la fachada"));

  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Pulsar(form->SBBorrar));
  ASSERT_EQ(form->Gestor->NumEdificios(), 2);
  ASSERT_TRUE(form->Gestor->EsActivo("Viejo"));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 0);
  // The base's page, with the base's text.
  EXPECT_TRUE(form->PanelBase->Visible());
  EXPECT_EQ(form->MemoRecomendaciones->Lines->Vector(), std::vector<std::string>{"Recomendaciones de la base"});
  EXPECT_EQ(form->TabSheet8->Caption(), definicion::TituloPaginaTextos(true, 2));
  // What is typed there is the base's.
  ASSERT_TRUE(ui::prueba::Escribir(form->MemoRecomendaciones, "Ventilar por la mañana"));
  ui::prueba::Salir(form->MemoRecomendaciones);
  EXPECT_EQ(Activo().GetDatosGenerales().Memo[0][0], "Ventilar por la mañana");
  // The variant that moved down keeps its own texts.
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetDatosGenerales().Memo[0][0], "Recomendaciones de la base");

  // Deleting the variant shown: the page shows the base again.
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 1));
  EXPECT_FALSE(form->PanelBase->Visible());
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Pulsar(form->SBBorrar));
  EXPECT_EQ(form->Gestor->NumEdificios(), 1);
  EXPECT_TRUE(form->PanelBase->Visible());
  EXPECT_EQ(form->MemoRecomendaciones->Lines->Vector(), std::vector<std::string>{"Ventilar por la mañana"});
}

}  // namespace
}  // namespace principal::prueba
