// The sub-page "Iluminación": its rules as tables, and the page as the user
// meets it with the shop fixture (illuminance, installed power, VEII and its
// limit, shop windows, what clears results, the commit and the fill).

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "app/engine/motor.h"
#include "app/entry/funbas.h"
#include "app/ui/building/reglas_iluminacion.h"
#include "app/ui/building/tests/editor_prueba.h"

namespace editor::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Salir;

// ===========================================================================
// Rules
// ===========================================================================

TEST(PaginaIluminacionReglas, TheLimitListByKindOfSpace) {
  const auto& filas = FilasVEEIlim();
  ASSERT_EQ(filas.size(), 24u);
  struct Caso {
    int fila;
    std::optional<float> limite;
  };
  for (const Caso& c : {Caso{0, 3}, Caso{3, 3.5f}, Caso{12, 5}, Caso{14, 6}, Caso{20, 8}, Caso{21, 10},
                        Caso{22, 2.5f}, Caso{23, std::nullopt}}) {
    EXPECT_EQ(IndiceTipoVEIIMax(filas[static_cast<std::size_t>(c.fila)]), c.fila);
    EXPECT_EQ(LimiteVEEI(filas[static_cast<std::size_t>(c.fila)]), c.limite) << c.fila;
  }
  EXPECT_EQ(filas[3], "VIEElim=3,5  Salas de diagnóstico");
  EXPECT_EQ(filas[21], "VIEElim=10    Habitaciones de hoteles, hostales, etc.");
  EXPECT_EQ(filas[22], "VIEElim=2,5   Locales con nivel de iluminación superior a 600lux");
  EXPECT_EQ(filas[23], "VIEElim=(Definir)    Otros (iluminancia media)");
  for (const char* otro : {"", "VIEElim=4    Otro", "vieelim=3     administrativo en general"})
    EXPECT_EQ(IndiceTipoVEIIMax(otro), 23) << otro;
}

TEST(PaginaIluminacionReglas, MaximumLoadLightingMaximumAndInternalLoadLevel) {
  EXPECT_EQ(CargaMaximaIluminacion(600), 25);
  EXPECT_EQ(CargaMaximaIluminacion(599), 10);
  EXPECT_EQ(TextoCargaMaxima(600), "Carga máxima 25 W/m2");
  EXPECT_EQ(TextoCargaMaxima(599.9f), "Carga máxima 10 W/m2");
  struct Caso {
    float potencia, escaparates, suelo, maxima;
  };
  for (const Caso& c : {Caso{10, 500, 100, 15}, Caso{10, 0, 100, 10}, Caso{10, 500, 0, 10}, Caso{10, 500, -5, 10},
                        Caso{12, 840, 420, 14}})
    EXPECT_FLOAT_EQ(IluminacionMaxima(c.potencia, c.escaparates, c.suelo), c.maxima) << c.suelo;
  struct Nivel {
    float carga;
    const char* texto;
  };
  for (const Nivel& n : {Nivel{5.99f, "Nivel baja <6"}, Nivel{6, "Nivel media 6<=CFI<9"},
                         Nivel{8.99f, "Nivel media 6<=CFI<9"}, Nivel{9, "Nivel alta 9<=CFI<12"},
                         Nivel{12, "Nivel muy alta >=12"}, Nivel{-1, "Nivel baja <6"}})
    EXPECT_EQ(NivelCargaInterna(n.carga), n.texto) << n.carga;
  EXPECT_EQ(TextoCFI(7.254f), "CFI = 7,25 W/m2");
}

// ===========================================================================
// The page
// ===========================================================================

void Teclear(ui::TEdit* e, const char* t) {
  ASSERT_TRUE(Escribir(e, t));
  Salir(e);
}

class PaginaIluminacion : public PruebaEditor {
 protected:
  MotorCalculoActual motor_;

  static void Datos(Edificio& e, const std::function<void(DatosGenerales&)>& f) {
    DatosGenerales d = e.GetDatosGenerales();
    f(d);
    e.SetDatosGenerales(d);
  }
  // The shop fixture prepared, with results, and the editor on "Iluminación".
  TDefEdificio& Pagina(const std::function<void(DatosGenerales&)>& preparar = {}) {
    Abrir(kLocal);
    if (preparar) Datos(Activo(), preparar);
    Activo().MarcarConResultados();
    TDefEdificio& ed = Editor("Global");
    if (ed.TabSheetIlu->TabVisible()) { EXPECT_TRUE(ElegirPagina(ed.TabSheetIlu)); }
    host.Limpiar();
    return ed;
  }
  DatosGenerales D() { return Activo().GetDatosGenerales(); }
  std::vector<std::string> Titulos() const {
    std::vector<std::string> t;
    for (const auto& m : host.mensajes) t.push_back(m.titulo);
    return t;
  }
};

TEST_F(PaginaIluminacion, TheFillShowsTheRecordAndKeepsTheResults) {
  TDefEdificio& ed = Pagina();
  EXPECT_EQ(ed.ELux->Text(), "500");
  EXPECT_EQ(ed.EPotIlu->Text(), "10,00");
  EXPECT_EQ(ed.EVEIIIlu->Text(), "2,00");
  EXPECT_EQ(ed.EVEIIMax->Text(), "4,00");
  EXPECT_EQ(ed.Eescaparates->Text(), "840");
  EXPECT_EQ(ed.CBIEElim->ItemIndex(), 23);  // a text of no row
  EXPECT_FALSE(ed.EVEIIMax->ReadOnly());
  EXPECT_EQ(ed.EVEIIMax->Color(), ui::clWhite);
  EXPECT_EQ(ed.EVEIIIlu->Color(), ui::clSilver);
  EXPECT_EQ(ed.Label383->Caption(), "Carga máxima 10 W/m2");
  EXPECT_TRUE(Activo().TieneResultados());
  EXPECT_EQ(form->EdicionActiva, "Si");
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(PaginaIluminacion, IlluminanceGivesTheMaximumLoadAndTheColours) {
  TDefEdificio& ed = Pagina([](DatosGenerales& d) { d.EPotIluMax = 20; });
  Teclear(ed.ELux, "600");
  EXPECT_FLOAT_EQ(D().Lux, 600);
  EXPECT_EQ(ed.Label383->Caption(), "Carga máxima 25 W/m2");
  EXPECT_EQ(ed.EPotIlu->Color(), ui::clWhite);
  Teclear(ed.ELux, "599");
  EXPECT_EQ(ed.Label383->Caption(), "Carga máxima 10 W/m2");
  EXPECT_EQ(ed.EPotIlu->Color(), ui::clRed);
  ASSERT_TRUE(Escribir(ed.EPotIlu, "10"));  // equal to the maximum: white
  Salir(ed.EPotIlu);
  EXPECT_EQ(ed.EPotIlu->Color(), ui::clWhite);
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(PaginaIluminacion, InstalledPowerGivesVEIIAndTheLightingMaximum) {
  TDefEdificio& ed = Pagina([](DatosGenerales& d) { d.Lux = 400; });
  ASSERT_TRUE(Escribir(ed.EPotIlu, "12"));
  Salir(ed.EPotIlu);
  EXPECT_FLOAT_EQ(D().EPotIluMax, 12);
  EXPECT_EQ(ed.EVEIIIlu->Text(), "3,00");
  EXPECT_FLOAT_EQ(D().VEII, 3);
  EXPECT_FLOAT_EQ(D().Iluminacion, 12 + 840.0f / 420.0f);
  EXPECT_EQ(ed.EVEIIIlu->Color(), ui::clSilver);  // 3 within the limit 4
  EXPECT_EQ(ed.LCFI1->Caption().rfind("CFI = ", 0), 0u);
  EXPECT_EQ(ed.LCFI2->Caption(), NivelCargaInterna(FunBas->CargaInternaMedia()));
  EXPECT_FALSE(Activo().TieneResultados());
}

struct CasoFuera {
  const char* control;
  const char* texto;
  float guardado;
  const char* titulo;
};

class PaginaIluminacionFuera : public PaginaIluminacion, public ::testing::WithParamInterface<CasoFuera> {};

TEST_P(PaginaIluminacionFuera, OutOfRangeValuesTakeTheSubstitute) {
  const CasoFuera& c = GetParam();
  TDefEdificio& ed = Pagina();
  auto* edit = ed.Buscar<ui::TEdit>(c.control);
  ASSERT_TRUE(Escribir(edit, c.texto));
  Salir(edit);
  const DatosGenerales d = D();
  const std::string n = c.control;
  EXPECT_FLOAT_EQ(n == "ELux" ? d.Lux : n == "EPotIlu" ? d.EPotIluMax : d.VEIIMax, c.guardado);
  EXPECT_EQ(Titulos(), std::vector<std::string>{c.titulo});
}

INSTANTIATE_TEST_SUITE_P(Claves, PaginaIluminacionFuera,
                         ::testing::Values(CasoFuera{"EVEIIMax", "12", 5, "Se espera un menor o igual al máximo"},
                                           CasoFuera{"EVEIIMax", "0,4", 5, "Se espera un mayor o igual al mínimo"},
                                           CasoFuera{"EPotIlu", "150", 5, "Se espera un menor o igual al máximo"},
                                           CasoFuera{"ELux", "0", 400, "Se espera un mayor o igual al mínimo"}));

TEST_F(PaginaIluminacion, ChoosingTheLimitKind) {
  TDefEdificio& ed = Pagina();
  ASSERT_TRUE(ElegirItem(ed.CBIEElim, 12));
  EXPECT_FLOAT_EQ(D().VEIIMax, 5);
  EXPECT_EQ(D().TipoVEIIMax, FilasVEEIlim()[12]);
  EXPECT_EQ(ed.EVEIIMax->Text(), "5,00");
  EXPECT_TRUE(ed.EVEIIMax->ReadOnly());
  EXPECT_EQ(ed.EVEIIMax->Color(), ui::clSilver);
  EXPECT_FALSE(Activo().TieneResultados());

  ASSERT_TRUE(ElegirItem(ed.CBIEElim, 23));  // the user's row keeps the limit, editable
  EXPECT_FLOAT_EQ(D().VEIIMax, 5);
  EXPECT_FALSE(ed.EVEIIMax->ReadOnly());
  EXPECT_EQ(ed.EVEIIMax->Color(), ui::clWhite);

  ASSERT_TRUE(ElegirItem(ed.CBIEElim, 22));
  EXPECT_FLOAT_EQ(D().VEIIMax, 2.5f);
  ed.RellenarPagina(ed.TabSheetIlu);
  EXPECT_EQ(ed.CBIEElim->ItemIndex(), 22);
  EXPECT_EQ(ed.EVEIIMax->Color(), ui::clSilver);  // 2,5 is not below the installation's 2
  EXPECT_TRUE(ed.EVEIIMax->ReadOnly());
}

// A kind typed that no row of the list holds is refused when the list is
// left: one box naming the list, the row chosen kept with its limit, and
// the results kept.
TEST_F(PaginaIluminacion, ATypedKindOfNoRowIsRefusedAndTheRowKept) {
  TDefEdificio& ed = Pagina();
  ASSERT_TRUE(ElegirItem(ed.CBIEElim, 12));
  const DatosGenerales elegido = D();
  Activo().MarcarConResultados();
  host.Limpiar();
  ASSERT_TRUE(Escribir(ed.CBIEElim, "Mi local"));
  Salir(ed.CBIEElim);
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_NE(host.mensajes[0].texto.find("«Mi local» no es ninguna de las opciones ("), std::string::npos)
      << host.mensajes[0].texto;
  EXPECT_EQ(host.mensajes[0].texto.rfind("«", 0), 0u) << host.mensajes[0].texto;
  EXPECT_EQ(D().TipoVEIIMax, elegido.TipoVEIIMax);
  EXPECT_FLOAT_EQ(D().VEIIMax, 5);
  EXPECT_EQ(ed.CBIEElim->ItemIndex(), 12);
  EXPECT_EQ(ed.EVEIIMax->Text(), "5,00");
  EXPECT_TRUE(ed.EVEIIMax->ReadOnly());
  EXPECT_TRUE(Activo().TieneResultados());
}

// A typed limit below the installation is flagged, and what is typed over
// it is stored: the edit never shows a value the building does not keep.
TEST_F(PaginaIluminacion, ALimitBelowTheInstallationIsFlaggedAndACorrectionStored) {
  TDefEdificio& ed = Pagina([](DatosGenerales& d) { d.VEIIMax = 1; });  // VEII 2
  EXPECT_EQ(ed.EVEIIMax->Color(), ui::clRed);
  EXPECT_EQ(ed.EVEIIIlu->Color(), ui::clRed);
  Teclear(ed.EVEIIMax, "3");
  EXPECT_FLOAT_EQ(D().VEIIMax, 3);
  EXPECT_EQ(ed.EVEIIMax->Text(), "3,00");
  EXPECT_EQ(ed.EVEIIMax->Color(), ui::clWhite);
  EXPECT_FALSE(Activo().TieneResultados());
  Activo().MarcarConResultados();
  Teclear(ed.EVEIIMax, "1,5");
  EXPECT_FLOAT_EQ(D().VEIIMax, 1.5f);
  EXPECT_EQ(ed.EVEIIMax->Color(), ui::clRed);
  EXPECT_FALSE(Activo().TieneResultados());
}

TEST_F(PaginaIluminacion, ShopWindowsAreStoredWholeAndMoveTheLightingMaximum) {
  TDefEdificio& ed = Pagina();
  Teclear(ed.Eescaparates, "250,6");
  EXPECT_EQ(ed.Eescaparates->Text(), "251");
  EXPECT_FLOAT_EQ(D().Qescaparates, 251);
  // 10 + 251 / 420 = 10,598, kept as the project file keeps it.
  EXPECT_EQ(D().Iluminacion, 10.6f);
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(PaginaIluminacion, AResidentialBuildingStoresNeitherIlluminanceNorItsOwnLimit) {
  TDefEdificio& ed = Pagina([](DatosGenerales& d) {
    d.PerfilUso = 1;
    d.TipoVEIIMax = "";
  });
  // The sub-page is not offered for a dwelling; filled, its handlers still run.
  EXPECT_FALSE(ed.TabSheetIlu->TabVisible());
  ed.RellenarPagina(ed.TabSheetIlu);
  const DatosGenerales antes = D();
  ed.ELux->SetText("700");
  ed.ELuxChange(ed.ELux);
  ed.EVEIIMax->SetText("6");
  ed.EVEIIMaxChange(ed.EVEIIMax);
  EXPECT_TRUE(D() == antes);
  ed.Eescaparates->SetText("100");
  ed.EescaparatesChange(ed.Eescaparates);
  EXPECT_FLOAT_EQ(D().Qescaparates, 100);
}

// --- Round trip and commit --------------------------------------------------------

struct CasoIdaVuelta {
  const char* control;
  const char* texto;
  std::function<float(const DatosGenerales&)> campo;
  float valor;
  const char* mostrado;
};

class PaginaIluminacionIdaVuelta : public PaginaIluminacion, public ::testing::WithParamInterface<CasoIdaVuelta> {};

TEST_P(PaginaIluminacionIdaVuelta, TypedStoredAndShownAgainAfterASwitch) {
  const CasoIdaVuelta& c = GetParam();
  Abrir(kLocal);
  Edificios(2);
  for (const char* n : {"Viejo", "Mejora_1"}) Edif(n).MarcarConResultados();
  TDefEdificio& ed = Editor("Global");
  ASSERT_TRUE(ElegirPagina(ed.TabSheetIlu));
  host.Limpiar();
  auto* edit = ed.Buscar<ui::TEdit>(c.control);
  const std::string antes = edit->Text();
  ASSERT_TRUE(Escribir(edit, c.texto));
  Salir(edit);
  EXPECT_FLOAT_EQ(c.campo(Edif("Viejo").GetDatosGenerales()), c.valor);
  EXPECT_EQ(edit->Text(), c.mostrado);
  EXPECT_FALSE(Edif("Viejo").TieneResultados());
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 1));
  EXPECT_EQ(edit->Text(), antes);
  EXPECT_TRUE(Edif("Mejora_1").TieneResultados());
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 0));
  EXPECT_EQ(edit->Text(), c.mostrado);
  EXPECT_FLOAT_EQ(c.campo(Edif("Viejo").GetDatosGenerales()), c.valor);
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

INSTANTIATE_TEST_SUITE_P(
    Controles, PaginaIluminacionIdaVuelta,
    ::testing::Values(
        CasoIdaVuelta{"ELux", "300", [](const DatosGenerales& d) { return d.Lux; }, 300, "300"},
        CasoIdaVuelta{"EPotIlu", "8,5", [](const DatosGenerales& d) { return d.EPotIluMax; }, 8.5f, "8,50"},
        CasoIdaVuelta{"EVEIIMax", "4,25", [](const DatosGenerales& d) { return d.VEIIMax; }, 4.25f, "4,25"},
        CasoIdaVuelta{"Eescaparates", "420", [](const DatosGenerales& d) { return d.Qescaparates; }, 420, "420"}));

TEST_F(PaginaIluminacion, TheGlobalCommitStoresTheInstalledPowerOnlyWithIluminacionOnView) {
  TDefEdificio& ed = Pagina();
  ed.EPotIlu->SetText("7");  // typed, not left
  ed.GuardarPaginasEdificio();
  EXPECT_FLOAT_EQ(D().EPotIluMax, 7);
  EXPECT_FLOAT_EQ(D().Iluminacion, 7 + 2);
  ed.RellenarPagina(ed.TabSheetIlu);
  ed.EPotIlu->SetText("9");
  ASSERT_TRUE(ElegirPagina(ed.TabSheet1));
  ed.GuardarPaginasEdificio();
  EXPECT_FLOAT_EQ(D().EPotIluMax, 7);
}

TEST_F(PaginaIluminacion, ACommitWithoutEditKeepsTheStoredValues) {
  TDefEdificio& ed = Pagina([](DatosGenerales& d) { d.EPotIluMax = 10.123f; });
  const DatosGenerales antes = D();
  ed.GuardarPaginasEdificio();
  EXPECT_TRUE(D() == antes);
  EXPECT_EQ(ed.EPotIlu->Text(), "10,12");
}

// --- Pictures (xvfb-run, label "capturas") ------------------------------------------

class CapturasPaginaIluminacion : public PaginaIluminacion {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    PaginaIluminacion::SetUp();
  }
};

TEST_F(CapturasPaginaIluminacion, TheLightingPageOfTheShop) {
  TDefEdificio& ed = Pagina();
  ed.SetWindowState(ui::wsNormal);
  ed.SetBounds(0, 0, 1280, 900);
  QApplication::processEvents();
  EXPECT_FALSE(ui::prueba::Capturar(ed, "pagina_iluminacion_local").empty());
}

}  // namespace
}  // namespace editor::prueba
