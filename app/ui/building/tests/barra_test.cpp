// The editor's toolbar on the main window's commands: the editor closes
// only when the command acted.

#include <gtest/gtest.h>

#include "app/ui/building/tests/editor_prueba.h"

namespace editor::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Pulsar;

struct CasoRespuesta {
  rtl::Respuesta respuesta;
  bool guarda;  // the unsaved work is saved first
  bool actua;   // the command goes on
  friend void PrintTo(const CasoRespuesta& c, std::ostream* os) { *os << static_cast<int>(c.respuesta); }
};

const CasoRespuesta kRespuestas[] = {{rtl::Respuesta::Yes, true, true},
                                     {rtl::Respuesta::No, false, true},
                                     {rtl::Respuesta::Cancel, false, false}};

class EditorEdificioBarra : public PruebaEditor {
 protected:
  void SetUp() override {
    PruebaEditor::SetUp();
    if (IsSkipped()) return;
    InstalarPasosProyecto({nullptr,
                           [this](TForm1&) {
                             ++guardados;
                             return true;
                           },
                           [this](TForm1&) { ++impresos; }});
  }
  // Unsaved work in the project and in the "Definición" memos.
  void Modificar() {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.Edificio_Titulo = "Cambiado";
    Activo().SetDatosGenerales(d);
    form->MemoRecomendaciones->SetText("Ventilar");
    ASSERT_TRUE(form->ProyectoModificado());
  }
  void EsperarCerrado(const TDefEdificio& ed) {
    EXPECT_FALSE(ed.Visible());
    EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
    EXPECT_EQ(form->CerrarAplicacion, "No");
  }
  void EsperarAbierto(const TDefEdificio& ed) {
    EXPECT_TRUE(ed.Visible());
    EXPECT_EQ(form->CerrarAplicacion, "Si");
  }
  int guardados = 0;
  int impresos = 0;
};

class EditorEdificioBarraRespuestas : public EditorEdificioBarra,
                                      public ::testing::WithParamInterface<CasoRespuesta> {};

TEST_P(EditorEdificioBarraRespuestas, NewStartsAProjectAndClosesOnlyWhenItActed) {
  const CasoRespuesta& c = GetParam();
  Abrir(kBloque);
  Modificar();
  TDefEdificio& ed = Editor("Global");
  host.Responder(c.respuesta);
  ASSERT_TRUE(Pulsar(ed.SBNuevo));
  EXPECT_EQ(host.mensajes.at(0).botones, rtl::Botones::YesNoCancel);
  EXPECT_EQ(guardados, c.guarda ? 1 : 0);
  if (c.actua) {
    EsperarCerrado(ed);
    EXPECT_EQ(Activo().GetDatosGenerales().Edificio_Titulo, "");
    EXPECT_EQ(form->Caption(), "Nuevo.xml");
    EXPECT_EQ(form->MemoRecomendaciones->Text(), "");  // as the main window's command
  } else {
    EsperarAbierto(ed);
    EXPECT_EQ(Activo().GetDatosGenerales().Edificio_Titulo, "Cambiado");
    EXPECT_EQ(form->MemoRecomendaciones->Text(), "Ventilar");
  }
}

TEST_P(EditorEdificioBarraRespuestas, OpenReplacesTheProjectAndClosesOnlyWhenItActed) {
  const CasoRespuesta& c = GetParam();
  Abrir(kBloque);
  Edificios(2);
  Modificar();
  form->ModoApertura = "Anadir";  // left by the main window's add command
  TDefEdificio& ed = Editor("Global");
  host.Responder(c.respuesta);
  host.FicheroAbrir(RutaFixture(kLocal));
  ASSERT_TRUE(Pulsar(ed.SBAbrir));
  EXPECT_EQ(guardados, c.guarda ? 1 : 0);
  EXPECT_FALSE(ed.PanelAbrir->Visible());
  if (c.actua) {
    EsperarCerrado(ed);
    EXPECT_EQ(form->ModoApertura, "Nuevo");
    EXPECT_EQ(form->Gestor->NumEdificios(), 1);  // replaced, not added
    EXPECT_EQ(Activo().GetDatosGenerales().Edificio_Titulo, "Local comercial Avenida del Puerto");
  } else {
    EsperarAbierto(ed);
    EXPECT_EQ(form->Gestor->NumEdificios(), 2);
    EXPECT_EQ(Activo().GetDatosGenerales().Edificio_Titulo, "Cambiado");
  }
}

INSTANTIATE_TEST_SUITE_P(Respuestas, EditorEdificioBarraRespuestas, ::testing::ValuesIn(kRespuestas));

TEST_F(EditorEdificioBarra, AnOpenCancelledInTheDialogKeepsTheEditorOnTheBuildingMadeActive) {
  Abrir(kBloque);
  Edificios(2);
  TDefEdificio& ed = Editor("Muros");
  PaginaDePrueba(ed, ed.TSMuros);
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 1));
  llamadas.clear();
  ASSERT_TRUE(Pulsar(ed.SBAbrir));  // no file chosen
  EsperarAbierto(ed);
  EXPECT_EQ(form->Gestor->NumEdificios(), 2);
  // A cancelled open changes nothing: the building made active stays so and
  // the editor shows it again.
  EXPECT_TRUE(form->Gestor->EsActivo("Mejora_1"));
  EXPECT_EQ(ed.RGEdificio->ItemIndex(), 1);
  EXPECT_EQ(llamadas, (std::vector<Llamada>{{"R", "TSMuros", "Mejora_1"}}));
}

TEST_F(EditorEdificioBarra, DeleteAsksAndClosesOnlyWhenTheBuildingWent) {
  Abrir(kBloque);
  Edificios(2);
  TDefEdificio& ed = Editor("Global");
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 1));
  ASSERT_TRUE(ed.SBBorrar->Enabled());
  host.Responder(rtl::Respuesta::No);
  ASSERT_TRUE(Pulsar(ed.SBBorrar));
  EXPECT_EQ(host.mensajes.at(0).botones, rtl::Botones::YesNo);
  EsperarAbierto(ed);
  EXPECT_EQ(form->Gestor->NumEdificios(), 2);
  host.Responder(rtl::Respuesta::Yes);
  ASSERT_TRUE(Pulsar(ed.SBBorrar));
  EsperarCerrado(ed);
  EXPECT_EQ(form->Gestor->NumEdificios(), 1);
}

TEST_F(EditorEdificioBarra, DuplicateAtSixBuildingsRefusesAndStays) {
  Abrir(kBloque);
  Edificios(6);
  TDefEdificio& ed = Editor("Global");
  ed.SBDuplicar->SetEnabled(true);
  ASSERT_TRUE(Pulsar(ed.SBDuplicar));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "No se pueden duplicar más edificios. Máximo 5");
  EXPECT_EQ(host.mensajes[0].titulo, "Acción no válida");
  EsperarAbierto(ed);
  EXPECT_EQ(form->Gestor->NumEdificios(), 6);
}

TEST_F(EditorEdificioBarra, DuplicateCommitsThePageChecksTheProjectAndCloses) {
  Abrir(kBloque);
  TDefEdificio& ed = Editor("Muros");
  PaginaDePrueba(ed, ed.TSMuros);
  ed.RellenarPagina(ed.TSMuros);
  llamadas.clear();
  ASSERT_TRUE(Pulsar(ed.SBDuplicar));
  EXPECT_EQ(llamadas, (std::vector<Llamada>{{"G", "TSMuros", "Viejo"}}));
  EsperarCerrado(ed);
  EXPECT_EQ(form->Gestor->NumEdificios(), 2);
  EXPECT_TRUE(form->Gestor->EsActivo("Mejora_1"));
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(EditorEdificioBarra, DuplicateWithAFailingCheckSaysWhyAndStays) {
  Abrir(kBloque);
  Activo().GetRecinto(0)->Volumen_total_m3 = 0;
  const std::string comprobacion = form->ComprobarDatosProyecto();
  ASSERT_FALSE(comprobacion.empty());
  TDefEdificio& ed = Editor("Global");
  ASSERT_TRUE(Pulsar(ed.SBDuplicar));
  EXPECT_EQ(host.Textos(), std::vector<std::string>{comprobacion});
  EsperarAbierto(ed);
  EXPECT_EQ(form->Gestor->NumEdificios(), 1);
}

TEST_F(EditorEdificioBarra, SaveCommitsThePageAndStays) {
  Abrir(kBloque);
  TDefEdificio& ed = Editor("Muros");
  PaginaDePrueba(ed, ed.TSMuros);
  ed.RellenarPagina(ed.TSMuros);
  llamadas.clear();
  ASSERT_TRUE(Pulsar(ed.SBGuardar));
  EXPECT_EQ(llamadas, (std::vector<Llamada>{{"G", "TSMuros", "Viejo"}}));
  EXPECT_EQ(guardados, 1);
  EsperarAbierto(ed);
}

TEST_F(EditorEdificioBarra, PrintWithoutResultsSaysSoAndPrintsNothing) {
  Abrir(kBloque);
  ASSERT_FALSE(Activo().TieneResultados());
  ASSERT_EQ(Activo().GetCalculo(), nullptr);  // no engine in these tests
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(Pulsar(ed.SBImpresor));
  EXPECT_EQ(impresos, 0);
  EXPECT_EQ(host.Textos(), std::vector<std::string>{"El edificio no tiene resultados calculados: no se imprime."});
  EsperarAbierto(ed);
}

TEST_F(EditorEdificioBarra, PrintWithResultsShowsThePrintWindowAndStays) {
  Abrir(kBloque);
  Activo().MarcarConResultados();
  TDefEdificio& ed = Editor("Muros");
  PaginaDePrueba(ed, ed.TSMuros);
  ed.RellenarPagina(ed.TSMuros);
  llamadas.clear();
  ASSERT_TRUE(Pulsar(ed.SBImpresor));
  EXPECT_EQ(llamadas, (std::vector<Llamada>{{"G", "TSMuros", "Viejo"}}));
  EXPECT_EQ(impresos, 1);
  EXPECT_TRUE(host.mensajes.empty());
  EsperarAbierto(ed);
}

TEST_F(EditorEdificioBarra, PrintWithAFailingCheckShowsItAndPrintsNothing) {
  Abrir(kBloque);
  Activo().MarcarConResultados();
  Activo().GetRecinto(0)->Volumen_total_m3 = 0;
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(Pulsar(ed.SBImpresor));
  EXPECT_EQ(impresos, 0);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Valor incorrecto");
}

TEST_F(EditorEdificioBarra, ACommandThatActedClosesEvenWithAFloatingPanelOpen) {
  Abrir(kBloque);
  TDefEdificio& ed = Editor("Global");
  ed.PanelUFSMax->Show();
  ASSERT_TRUE(Pulsar(ed.SBNuevo));  // nothing unsaved: no question
  EXPECT_FALSE(ed.PanelUFSMax->Visible());
  EsperarCerrado(ed);
}

}  // namespace
}  // namespace editor::prueba
