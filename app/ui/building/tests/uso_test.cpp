// The sub-page "Coef. operacionales y funcionales": its rules as tables, and
// the page with the two fixtures (fill by use and objective, the accept, the
// working copy, grid editing, copy buttons, annual programme, monthly control).

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/engine/motor.h"
#include "app/entry/funbas.h"
#include "app/ui/building/reglas_iluminacion.h"
#include "app/ui/building/reglas_uso.h"
#include "platform/rtl/numeros.h"
#include "app/ui/building/tests/editor_prueba.h"

namespace editor::prueba {
namespace {

using ui::prueba::ClicCelda;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

// ===========================================================================
// Rules
// ===========================================================================

TEST(PaginaUsoReglas, ValueRowsByUse) {
  struct Caso {
    int fila;
    bool terciario;
    int grupo;
    const char* titulo;
    int decimales;
  };
  for (const Caso& c : {Caso{0, false, 0, "Ocup.Sen.(W/m2)", 2}, Caso{1, false, 1, "Ocup.Lat.(W/m2)", 2},
                        Caso{1, true, 6, "Ventilación(%)", 0}, Caso{2, true, 2, "Iluminación(%)", 0},
                        Caso{4, true, 4, "Ter.Calef.(ºC)", 1}, Caso{5, false, 5, "Ter.Refrig.(ºC)", 1},
                        Caso{6, false, 7, "Cons.ACS (%/día)", 0}, Caso{6, true, 7, "Cons.ACS (%/día)", 0}}) {
    EXPECT_EQ(GrupoDeFila(c.fila, c.terciario), c.grupo) << c.fila;
    EXPECT_STREQ(TituloDeFila(c.fila, c.terciario), c.titulo);
    EXPECT_EQ(DecimalesDeFila(c.fila, c.terciario), c.decimales);
  }
}

TEST(PaginaUsoReglas, CellsShowAndReadBack) {
  EXPECT_EQ(TextoCelda(0, 1), "-");
  EXPECT_EQ(TextoCelda(33.4f, 0), "33");
  EXPECT_EQ(TextoCelda(21, 1), "21,0");
  EXPECT_EQ(TextoCelda(1.234f, 2), "1,23");
  EXPECT_EQ(ValorCelda("33", "33"), std::nullopt);  // as written: the model keeps 33.4
  EXPECT_EQ(ValorCelda("-", "12"), 0.0f);
  EXPECT_EQ(ValorCelda("12,5", "-"), 12.5f);
  EXPECT_EQ(ValorCelda("", "-"), 0.0f);
  EXPECT_EQ(ValorCelda("abc", "-"), std::nullopt);  // no entry gets there: the value stays
  EXPECT_EQ(AccionDeCelda("-"), "Nada");
  EXPECT_EQ(AccionDeCelda("Sólo Cale"), "Sólo Cale");
  EXPECT_EQ(NombresMeses()[10], "Ocubre");
  EXPECT_TRUE(HorariosBloqueados(2, true));
  EXPECT_FALSE(HorariosBloqueados(3, true));
  EXPECT_FALSE(HorariosBloqueados(0, false));
  EXPECT_EQ(ItemDeAccion("Cale+Refri"), 2);
  for (const char* otro : {"Nada", "-", ""}) EXPECT_EQ(ItemDeAccion(otro), 3) << otro;
}

// An entry for a cell, by row: the value shown and stored, or refused with
// one box naming the value kept. Worked by hand from the rows' ranges:
// percentages 0 to 100 with no decimals, W/m2 0 to 40 with two, set-points
// 10 to 35 ºC (0 = none) with one.
TEST(PaginaUsoReglas, EachRowTakesItsRange) {
  struct Caso {
    int fila;
    bool terciario;
    const char* texto;
    float anterior;
    std::optional<float> valor;
    int cajas;
  };
  const Caso casos[] = {
      {0, true, "50", 20, 50.0f, 0},         {0, true, "0,5", 20, 1.0f, 0},  // shown "1", stored 1
      {0, true, "0,47", 20, 0.0f, 0},        {0, true, "100", 20, 100.0f, 0},
      {0, true, "150", 20, std::nullopt, 1}, {0, true, "-5", 20, std::nullopt, 1},
      {0, true, "abc", 20, std::nullopt, 1}, {0, true, "", 20, std::nullopt, 1},
      {0, true, "1e30", 20, std::nullopt, 1}, {0, true, "-", 20, 0.0f, 0},
      {0, true, "1.234,5", 20, std::nullopt, 1},
      {4, true, "20,47", 20, 20.5f, 0},      {4, true, "0", 20, 0.0f, 0},
      {4, true, "5", 20, std::nullopt, 1},   {4, true, "-5", 20, std::nullopt, 1},
      {5, false, "27", 25, 27.0f, 0},        {5, false, "40", 25, std::nullopt, 1},
      {0, false, "2,478", 3, 2.48f, 0},      {0, false, "41", 3, std::nullopt, 1},
      {1, true, "75", 0, 75.0f, 0},          {6, false, "12,5", 4, 13.0f, 0},  // hot water: whole percent
  };
  rtl::RecordingHost host;
  rtl::HostActual actual(host);
  for (const Caso& c : casos) {
    host.mensajes.clear();
    const auto v = EntradaCelda(c.texto, c.fila, c.terciario, c.anterior);
    EXPECT_EQ(v.has_value(), c.valor.has_value()) << c.fila << " " << c.texto;
    if (v && c.valor) {
      EXPECT_FLOAT_EQ(*v, *c.valor) << c.fila << " " << c.texto;
    }
    EXPECT_EQ(static_cast<int>(host.mensajes.size()), c.cajas) << c.fila << " " << c.texto;
  }
  EXPECT_STREQ(ClaveDeFila(0, true), "PorcHorario");
  EXPECT_STREQ(ClaveDeFila(4, false), "TConsigna");
  EXPECT_STREQ(ClaveDeFila(1, false), "RatioQL");
  // "nuevo valor": "-" or a number some row holds.
  host.mensajes.clear();
  EXPECT_EQ(EntradaNuevoValor("12,5", "-"), std::optional<std::string>("12,5"));
  EXPECT_EQ(EntradaNuevoValor("-", "12"), std::optional<std::string>("-"));
  EXPECT_TRUE(host.mensajes.empty());
  for (const char* malo : {"abc", "", "-5", "101", "1e30"}) {
    host.mensajes.clear();
    EXPECT_EQ(EntradaNuevoValor(malo, "12"), std::nullopt) << malo;
    EXPECT_EQ(host.mensajes.size(), 1u) << malo;
  }
}

TEST(PaginaUsoReglas, CopyButtons) {
  const auto& botones = BotonesCopia();
  std::set<std::string> nombres;
  std::array<int, 10> porDestino{};
  for (const BotonCopia& b : botones) {
    nombres.insert(b.nombre);
    EXPECT_NE(b.origen, b.destino);
    ++porDestino[static_cast<std::size_t>(b.destino)];
  }
  EXPECT_EQ(nombres.size(), 72u);
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(porDestino[static_cast<std::size_t>(d)], 8);
  EXPECT_TRUE(nombres.count("Button3") && nombres.count("Button75") && !nombres.count("Button74"));
  EXPECT_EQ(TituloCopia(1), "Copiar Laborable");
  EXPECT_EQ(TituloCopia(3), "Copiar Domingo");
  EXPECT_EQ(TituloCopia(7), "E7");
}

std::vector<int> DiasCon(const std::array<int, 366>& cal, int codigo) {
  std::vector<int> v;
  for (int d = 1; d <= 365; ++d)
    if (cal[static_cast<std::size_t>(d)] == codigo) v.push_back(d);
  return v;
}

std::vector<int> Rango(int desde, int hasta, int paso = 1) {
  std::vector<int> v;
  for (int d = desde; d <= hasta; d += paso) v.push_back(d);
  return v;
}

TEST(PaginaUsoReglas, CalendarActions) {
  struct Caso {
    const char* nombre;
    int dia, bloque;
    std::vector<int> dias;
  };
  const Caso casos[] = {
      {"un dia", 100, 0, {100}},
      {"semana del 1", 1, 1, Rango(1, 7)},
      {"semana del 7", 7, 1, Rango(1, 7)},
      {"semana del 365", 365, 1, {365}},
      {"semana del 364", 364, 1, Rango(358, 364)},
      {"mismo domingo", 14, 4, Rango(7, 364, 7)},
      {"mismo lunes", 8, 4, Rango(1, 365, 7)},
      {"febrero", 45, 2, Rango(32, 59)},
      {"todo el año", 0, 3, Rango(1, 365)},
      {"sin dia", 0, 0, {}},
      {"sin dia semana", 0, 1, {}},
  };
  for (const Caso& c : casos) {
    std::array<int, 366> cal{};
    cal.fill(1);
    AplicarAccionCalendario(cal, c.dia, c.bloque, 5);
    EXPECT_EQ(DiasCon(cal, 5), c.dias) << c.nombre;
  }
  EXPECT_EQ(Rango(7, 364, 7).size(), 52u);
  EXPECT_EQ(Rango(1, 365, 7).size(), 53u);
  std::array<int, 366> cal{};
  cal.fill(1);
  for (int d = 6; d <= 365; d += 7) cal[static_cast<std::size_t>(d)] = 2;
  const auto antes = cal;
  AplicarAccionCalendario(cal, 6, 5, 2);  // the same code: nothing changes
  EXPECT_EQ(cal, antes);
  AplicarAccionCalendario(cal, 6, 5, 3);  // every Saturday becomes a Sunday
  EXPECT_EQ(DiasCon(cal, 3), Rango(6, 365, 7));
  EXPECT_EQ(CodigoDeTipoDia(3), 0);
  EXPECT_EQ(CodigoDeTipoDia(9), 9);
}

// ===========================================================================
// The page
// ===========================================================================

class PaginaUso : public PruebaEditor {
 protected:
  MotorCalculoActual motor_;

  static void Datos(Edificio& e, const std::function<void(DatosGenerales&)>& f) {
    DatosGenerales d = e.GetDatosGenerales();
    f(d);
    e.SetDatosGenerales(d);
  }
  // A fixture prepared, with results, and the editor on the schedule sub-page.
  TDefEdificio& Pagina(const char* fixture, const std::function<void(DatosGenerales&)>& preparar = {}) {
    Abrir(fixture);
    if (preparar) Datos(Activo(), preparar);
    Activo().MarcarConResultados();
    TDefEdificio& ed = Editor("Global");
    EXPECT_TRUE(ElegirPagina(ed.TabSheet3));
    host.Limpiar();
    return ed;
  }
  DatosGenerales D() { return Activo().GetDatosGenerales(); }
};

TEST_F(PaginaUso, TheFillShowsTheRowsOfATertiaryBuilding) {
  TDefEdificio& ed = Pagina(kLocal, [](DatosGenerales& d) {
    d.Perfil(0, 0)[8] = 33.4f;   // occupation, Laborable, 8h
    d.Perfil(6, 0)[8] = 50;      // ventilation
    d.Perfil(1, 0)[8] = 7;       // latent occupation: not shown
    d.Perfil(4, 1)[3] = 21;      // heating set point, Sabado
    d.Perfil(5, 1)[3] = 0;       // a set point of 0
  });
  EXPECT_EQ(ed.SGUso1->Cell(8, 1), "33");
  EXPECT_EQ(ed.SGUso1->Cell(8, 2), "50");
  EXPECT_EQ(ed.SGUso1->Cell(0, 1), "Ocupación(%)");
  EXPECT_EQ(ed.SGUso1->Cell(0, 2), "Ventilación(%)");
  EXPECT_EQ(ed.SGUso2->Cell(3, 4), "21,0");
  EXPECT_EQ(ed.SGUso2->Cell(3, 5), "-");
  EXPECT_EQ(ed.SGUso2->Cell(0, 0), "Ocupación(%)");
  EXPECT_EQ(ed.SGUso1->Cell(1, 0), "1h");
  EXPECT_EQ(ed.SGUso7->Cell(24, 0), "24h");
  EXPECT_EQ(ed.SGUso1->Width(), 1122);
  EXPECT_EQ(ed.SGUso1->ColWidths(0), 110);
  EXPECT_EQ(ed.SGUso1->ColWidths(5), 41);
  EXPECT_EQ(ed.SGControlMeses->Cell(10, 0), "Octubre");  // shown mended; the stored table keeps "Ocubre"
  EXPECT_EQ(ed.SGControlMeses->Cell(0, 1), "Acción de los equipos");
  // Editable, with the maxima.
  EXPECT_TRUE(ed.TabSheet6->TabVisible());
  EXPECT_TRUE(ed.SGUso1->Enabled());
  EXPECT_TRUE(ed.GBValoresUsoMax->Visible());
  EXPECT_TRUE(ed.BitBtn63->Visible());
  EXPECT_EQ(ed.EQOCUPShL->Text(), "7,00");
  EXPECT_EQ(ed.EQVent->Text(), "2016");  // 1,2 air changes over 1 680 m3
  EXPECT_EQ(ed.EQILUhL->Text(), "12,00");
  EXPECT_EQ(ed.LCFI2->Caption(), NivelCargaInterna(FunBas->CargaInternaMedia()));
  EXPECT_TRUE(Activo().TieneResultados());
  EXPECT_EQ(form->EdicionActiva, "Si");
}

TEST_F(PaginaUso, AResidentialBuildingShowsItsOwnRowsAndIsLockedUnderCertification) {
  TDefEdificio& ed = Pagina(kBloque, [](DatosGenerales& d) {
    d.Perfil(1, 0)[8] = 1.5f;  // latent occupation
    d.Perfil(6, 0)[8] = 50;    // ventilation: not shown
    d.Perfil(0, 0)[8] = 2.345f;
  });
  ASSERT_TRUE(form->RBCertificacion->Checked() || form->RBCertificacionSolo->Checked());
  EXPECT_EQ(ed.SGUso1->Cell(0, 2), "Ocup.Lat.(W/m2)");
  EXPECT_EQ(ed.SGUso1->Cell(8, 2), "1,50");
  EXPECT_EQ(ed.SGUso1->Cell(8, 1), "2,35");
  EXPECT_FALSE(ed.TabSheet6->TabVisible());
  EXPECT_FALSE(ed.TabSheet8->TabVisible());
  for (ui::TStringGrid* g : ed.SGUso) {
    EXPECT_FALSE(g->Enabled());
    EXPECT_EQ(g->Color(), ui::clSilver);
  }
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{ed.BitBtn63, ed.GBCambioValores, ed.Button74,
                                                              ed.CBAccion, ed.RGTipoDia, ed.GBValoresUsoMax})
    EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_FALSE(ed.BotonesCopia.at("Button3")->Visible());
  EXPECT_FALSE(ed.SGAno->Enabled());
}

TEST_F(PaginaUso, UnderSimulationAResidentialPageIsEditableWithoutMaxima) {
  Abrir(kBloque);
  form->RBSimulacion->SetChecked(true);
  TDefEdificio& ed = Editor("Global");
  ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
  EXPECT_TRUE(ed.TabSheet6->TabVisible());
  EXPECT_TRUE(ed.SGUso1->Enabled());
  EXPECT_EQ(ed.SGUso1->Color(), ui::clWhite);
  EXPECT_TRUE(ed.BitBtn63->Visible());
  EXPECT_TRUE(ed.BotonesCopia.at("Button3")->Visible());
  EXPECT_FALSE(ed.GBValoresUsoMax->Visible());
  // A later locked fill hides them again, and an editable one shows them back.
  form->RBCertificacion->SetChecked(true);
  ed.RellenarPagina(ed.TabSheet3);
  EXPECT_FALSE(ed.BitBtn63->Visible());
  form->RBSimulacion->SetChecked(true);
  ed.RellenarPagina(ed.TabSheet3);
  EXPECT_TRUE(ed.BitBtn63->Visible());
}

TEST_F(PaginaUso, TheLightingMaximumFollowsTheInstalledPowerOnEveryFill) {
  struct Caso {
    float suelo, escaparates, maxima;
  };
  for (const Caso& c : {Caso{100, 500, 15}, Caso{0, 500, 10}, Caso{100, 0, 10}}) {
    SCOPED_TRACE(c.suelo);
    editor.reset();
    host.Responder(rtl::Respuesta::No);
    TDefEdificio& ed = Pagina(kLocal, [&](DatosGenerales& d) {
      d.EPotIluMax = 10;
      d.Qescaparates = c.escaparates;
      d.Iluminacion = 3;
    });
    Activo().GetRecinto(0)->Suelo_habitable_m2 = c.suelo;
    ed.RellenarPagina(ed.TabSheet3);
    EXPECT_FLOAT_EQ(D().Iluminacion, c.maxima);
    ed.RellenarPagina(ed.TabSheet3);
    EXPECT_FLOAT_EQ(D().Iluminacion, c.maxima);
    EXPECT_EQ(ed.EQILUhL->Text(), rtl::FormatFixed(c.maxima, 5, 2));
  }
}

// --- Accept ---------------------------------------------------------------------------

TEST_F(PaginaUso, AcceptingWithoutEditsKeepsTheRecordAndClearsTheResults) {
  for (const char* fixture : {kLocal, kBloque}) {
    SCOPED_TRACE(fixture);
    editor.reset();
    host.Responder(rtl::Respuesta::No);
    TDefEdificio& ed = Pagina(fixture, [](DatosGenerales& d) {
      d.Perfil(0, 0)[8] = 33.4f;
      d.Perfil(4, 0)[8] = 20.55f;
      d.Sensibleocupantes = 7.123f;
    });
    form->RBSimulacion->SetChecked(true);  // the residential page is editable
    ed.RellenarPagina(ed.TabSheet3);
    DatosGenerales esperado = D();
    if (esperado.PerfilUso >= 3) esperado.PerfilUso = 15;
    ASSERT_TRUE(Pulsar(ed.BitBtn63));
    EXPECT_TRUE(D() == esperado);
    EXPECT_FALSE(Activo().TieneResultados());
    const std::string cfi = ed.LCFI1->Caption();
    Activo().MarcarConResultados();
    ASSERT_TRUE(Pulsar(ed.BitBtn63));  // twice: the same record and internal load
    EXPECT_TRUE(D() == esperado);
    EXPECT_EQ(ed.LCFI1->Caption(), cfi);
    EXPECT_FALSE(Activo().TieneResultados());
    EXPECT_TRUE(host.mensajes.empty());
  }
}

TEST_F(PaginaUso, TheUseProfileAfterAnAccept) {
  struct Caso {
    int uso, despues;
  };
  for (const Caso& c : {Caso{0, 0}, Caso{2, 2}, Caso{3, 15}, Caso{14, 15}, Caso{15, 15}}) {
    editor.reset();
    host.Responder(rtl::Respuesta::No);
    TDefEdificio& ed = Pagina(kLocal, [&](DatosGenerales& d) { d.PerfilUso = c.uso; });
    form->RBSimulacion->SetChecked(true);
    ed.RellenarPagina(ed.TabSheet3);
    ASSERT_TRUE(Pulsar(ed.BitBtn63));
    EXPECT_EQ(D().PerfilUso, c.despues) << c.uso;
  }
}

TEST_F(PaginaUso, AcceptStoresEditedCellsMonthsCalendarAndMaxima) {
  TDefEdificio& ed = Pagina(kLocal, [](DatosGenerales& d) {
    d.Perfil(0, 2)[5] = 40;
    d.Perfil(1, 0)[5] = 9;  // C2 of a tertiary building stays
  });
  ed.SGUso3->SetCell(5, 0, "-");      // Domingo occupation 5h
  ed.SGUso1->SetCell(6, 2, "75");     // Laborable ventilation 6h
  ed.SGUso9->SetCell(24, 6, "12,5");  // Especial 9 hot water 24h
  ed.SGControlMeses->SetCell(3, 1, "-");
  ed.SGControlMeses->SetCell(4, 1, "Sólo Cale");
  form->CalendarioAnual[200] = 7;
  ed.EQEQhL->SetText("33");  // typed, not left
  ASSERT_TRUE(Pulsar(ed.BitBtn63));
  const DatosGenerales d = D();
  EXPECT_EQ(d.Perfil(0, 2)[5], 0);
  EXPECT_EQ(d.Perfil(6, 0)[6], 75);
  EXPECT_EQ(d.Perfil(7, 8)[24], 12.5f);
  EXPECT_EQ(d.Perfil(1, 0)[5], 9);
  EXPECT_EQ(d.AccionMes[3], "Nada");
  EXPECT_EQ(d.AccionMes[4], "Sólo Cale");
  EXPECT_EQ(d.TipoDia[200], 7);
  EXPECT_FLOAT_EQ(d.Equipos, 33);
  EXPECT_EQ(ed.SGControlMeses->Cell(3, 1), "Nada");  // shown again as stored
}

TEST_F(PaginaUso, AResidentialAcceptLeavesTheMaximaAlone) {
  TDefEdificio& ed = Pagina(kBloque, [](DatosGenerales& d) {
    d.Sensibleocupantes = 4;
    d.Equipos = 4.4f;
  });
  form->RBSimulacion->SetChecked(true);
  ed.RellenarPagina(ed.TabSheet3);
  ed.EQOCUPShL->SetText("25");  // text of another building shown before
  ed.EQEQhL->SetText("30");
  ASSERT_TRUE(Pulsar(ed.BitBtn63));
  EXPECT_FLOAT_EQ(D().Sensibleocupantes, 4);
  EXPECT_FLOAT_EQ(D().Equipos, 4.4f);
}

TEST_F(PaginaUso, EditsNotAcceptedNeverReachTheModel) {
  Abrir(kLocal);
  Edificios(2);
  TDefEdificio& ed = Editor("Global");
  ASSERT_TRUE(ElegirPagina(ed.TabSheet3));
  const DatosGenerales antes = D();
  ed.SGUso1->SetCell(8, 1, "99");
  ed.SGControlMeses->SetCell(1, 1, "Nada");
  const int previo = form->CalendarioAnual[10];
  form->CalendarioAnual[10] = previo == 9 ? 8 : 9;
  ed.GuardarPaginasEdificio();  // the editor's commit, as its save runs it
  EXPECT_TRUE(Edif("Viejo").GetDatosGenerales().Perfil(0, 0) == antes.Perfil(0, 0));
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().AccionMes, antes.AccionMes);
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().TipoDia, antes.TipoDia);
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 1));
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 0));
  EXPECT_EQ(ed.SGUso1->Cell(8, 1), TextoCelda(antes.Perfil(0, 0)[8], 0));
  EXPECT_EQ(ed.SGControlMeses->Cell(1, 1), antes.AccionMes[1]);
  EXPECT_EQ(form->CalendarioAnual[10], previo);
}

// --- Grid editing -----------------------------------------------------------------------

TEST_F(PaginaUso, TheThreeClickModes) {
  TDefEdificio& ed = Pagina(kLocal);
  const DatosGenerales antes = D();
  // Cell by cell: the editor floats over the clicked cell and writes back when left.
  ASSERT_TRUE(ClicCelda(ed.SGUso2, 5, 3));
  ui::TEdit* editor2 = ed.sEspesor[1];
  EXPECT_TRUE(editor2->Visible());
  EXPECT_EQ(editor2->Text(), ed.SGUso2->Cell(5, 3));
  ASSERT_TRUE(Escribir(editor2, "44"));
  Salir(editor2);
  EXPECT_EQ(ed.SGUso2->Cell(5, 3), "44");
  ASSERT_TRUE(ClicCelda(ed.SGUso1, 2, 1));  // another grid's editor; the previous is hidden
  EXPECT_TRUE(ed.sEspesor[0]->Visible());
  EXPECT_FALSE(editor2->Visible());
  // One click: the cell takes the new value, an empty value empties it.
  ASSERT_TRUE(Pulsar(ed.RBClick));
  EXPECT_FALSE(ed.sEspesor[0]->Visible());
  ASSERT_TRUE(Escribir(ed.ENuevoValor, "80"));
  ASSERT_TRUE(ClicCelda(ed.SGUso1, 9, 3));
  EXPECT_EQ(ed.SGUso1->Cell(9, 3), "80");
  // An empty "nuevo valor" is refused when left, with one box; "-" writes a 0.
  host.mensajes.clear();
  ASSERT_TRUE(Escribir(ed.ENuevoValor, ""));
  Salir(ed.ENuevoValor);
  EXPECT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(ed.ENuevoValor->Text(), "80");
  ASSERT_TRUE(Escribir(ed.ENuevoValor, "-"));
  ASSERT_TRUE(ClicCelda(ed.SGUso1, 10, 3));
  EXPECT_EQ(ed.SGUso1->Cell(10, 3), "-");
  // The whole row, column 0 kept.
  ASSERT_TRUE(Pulsar(ed.RBFila2));
  ASSERT_TRUE(Escribir(ed.ENuevoValor, "5"));
  ASSERT_TRUE(ClicCelda(ed.SGUso1, 4, 4));
  for (int h = 1; h <= 24; ++h) EXPECT_EQ(ed.SGUso1->Cell(h, 4), "5") << h;
  EXPECT_EQ(ed.SGUso1->Cell(0, 4), "Equipos(%)");
  EXPECT_TRUE(D() == antes);  // nothing stored before the accept
  EXPECT_TRUE(Activo().TieneResultados());
}

TEST_F(PaginaUso, EveryCopyButtonCopiesItsDayType) {
  TDefEdificio& ed = Pagina(kLocal);
  for (const BotonCopia& b : BotonesCopia()) {
    SCOPED_TRACE(b.nombre);
    ui::TStringGrid* origen = ed.SGUso[static_cast<std::size_t>(b.origen - 1)];
    ui::TStringGrid* destino = ed.SGUso[static_cast<std::size_t>(b.destino - 1)];
    const int fo = b.origen % 3 == 1 ? 1 : 0, fd = b.destino % 3 == 1 ? 1 : 0;
    for (int k = 0; k < 7; ++k)
      for (int h = 1; h <= 24; ++h) origen->SetCell(h, k + fo, std::string(b.nombre) + ":" + std::to_string(k * 100 + h));
    const std::string titulo = destino->Cell(0, fd);
    ui::TButton* boton = ed.BotonesCopia.at(b.nombre);
    auto* hoja = static_cast<ui::TTabSheet*>(boton->Parent());
    ASSERT_TRUE(hoja == ed.PageControl3->ActivePage() || ElegirPagina(hoja));
    ASSERT_TRUE(Pulsar(boton));
    for (int k = 0; k < 7; ++k)
      for (int h = 1; h <= 24; ++h)
        ASSERT_EQ(destino->Cell(h, k + fd), std::string(b.nombre) + ":" + std::to_string(k * 100 + h)) << k << "," << h;
    EXPECT_EQ(destino->Cell(0, fd), titulo);
    EXPECT_EQ(boton->Caption(), TituloCopia(b.origen));
  }
  // Two named: Button42 takes Especial 7 into Laborable, Button8 Laborable into Sabado.
  ed.SGUso7->SetCell(3, 2, "x");
  ASSERT_TRUE(ed.PageControl3->ActivePage() == ed.TabSheet5 || ElegirPagina(ed.TabSheet5));
  ASSERT_TRUE(Pulsar(ed.BotonesCopia.at("Button42")));
  EXPECT_EQ(ed.SGUso1->Cell(3, 2), "x");
  ASSERT_TRUE(Pulsar(ed.BotonesCopia.at("Button8")));  // on Sabado's sheet, the same
  EXPECT_EQ(ed.SGUso2->Cell(3, 1), "x");
}

TEST_F(PaginaUso, TheMaximumEquipmentLoad) {
  struct Caso {
    const char* texto;
    const char* mostrado;
    float guardado;
    std::vector<std::string> cajas;
  };
  for (const Caso& c : {Caso{"40", "40,00", 40, {}}, Caso{"40,5", "0,00", 0, {"Se espera un menor o igual al máximo"}},
                        Caso{"12.5", "12,50", 12.5f, {}}, Caso{"12,5", "12,50", 12.5f, {}}}) {
    SCOPED_TRACE(c.texto);
    editor.reset();
    host.Responder(rtl::Respuesta::No);
    TDefEdificio& ed = Pagina(kLocal);
    ASSERT_TRUE(Escribir(ed.EQEQhL, c.texto));
    Salir(ed.EQEQhL);
    EXPECT_EQ(ed.EQEQhL->Text(), c.mostrado);
    EXPECT_FLOAT_EQ(D().Equipos, c.guardado);
    std::vector<std::string> t;
    for (const auto& m : host.mensajes) t.push_back(m.titulo);
    EXPECT_EQ(t, c.cajas);
    EXPECT_FALSE(Activo().TieneResultados());
  }
}

// --- Annual programme and monthly control ---------------------------------------------

TEST_F(PaginaUso, TheCalendarTakesDayTypesAndPaintsThem) {
  TDefEdificio& ed = Pagina(kLocal);
  const int guardado = D().TipoDia[40];
  ASSERT_TRUE(ElegirPagina(ed.TabSheet7));
  EXPECT_FALSE(ed.GBValoresUsoMax->Visible());
  EXPECT_TRUE(ed.Button74->Visible());
  EXPECT_EQ(ed.SGAno->Cell(0, 2), "Febrero");
  EXPECT_EQ(ed.SGAno->Cell(1, 0), "L");
  EXPECT_EQ(ed.SGAno->Cell(7, 0), "D");
  EXPECT_EQ(ed.SGAno->Cell(4, 2), "1");    // February 1 is a Thursday
  EXPECT_EQ(ed.SGAno->Cell(32, 2), "");    // after February 28
  form->CalendarioAnual.fill(1);
  ASSERT_TRUE(ElegirItem(ed.RGTipoDia, 5));  // "Especial 5"
  ASSERT_TRUE(ElegirItem(ed.RGBloque, 2));   // "Un mes"
  ASSERT_TRUE(ClicCelda(ed.SGAno, FunBas->CeldaCalendarioDelDia(45), 2));
  EXPECT_EQ(DiasCon(form->CalendarioAnual, 5), Rango(32, 59));
  ASSERT_TRUE(ClicCelda(ed.SGAno, 32, 2));  // no day: nothing
  EXPECT_EQ(DiasCon(form->CalendarioAnual, 5), Rango(32, 59));
  ASSERT_TRUE(ElegirItem(ed.RGBloque, 1));  // "Una semana" on December 31
  ASSERT_TRUE(ClicCelda(ed.SGAno, FunBas->CeldaCalendarioDelDia(365), 12));
  EXPECT_EQ(form->CalendarioAnual[365], 5);
  EXPECT_EQ(form->CalendarioAnual[364], 1);
  // Painting: the colour of each day's code, white without a day.
  form->CalendarioAnual[1] = 2;
  form->CalendarioAnual[2] = 0;
  struct Pintura {
    int col, fila;
    QColor color;
  };
  for (const Pintura& p : {Pintura{1, 1, QColor(255, 255, 0)}, Pintura{2, 1, QColor(255, 255, 255)},
                           Pintura{3, 1, QColor(192, 192, 192)}, Pintura{4, 2, QColor(0, 255, 255)},
                           Pintura{32, 2, QColor(255, 255, 255)}}) {
    const QImage img = ed.SGAno->PintarCelda(p.col, p.fila);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixelColor(2, 2), p.color) << p.col << "," << p.fila;
  }
  EXPECT_EQ(D().TipoDia[40], guardado);  // the model waits for the accept
  EXPECT_TRUE(Activo().TieneResultados());
}

TEST_F(PaginaUso, TheMonthlyControl) {
  TDefEdificio& ed = Pagina(kLocal, [](DatosGenerales& d) { d.AccionMes[2] = "-"; });
  ASSERT_TRUE(ElegirPagina(ed.TabSheet7));
  ASSERT_TRUE(ClicCelda(ed.SGControlMeses, 2, 1));
  EXPECT_TRUE(ed.CBControl->Visible());
  EXPECT_EQ(ed.CBControl->Text(), "Nada");
  EXPECT_EQ(ed.SGControlMeses->Cell(2, 1), "-");
  ASSERT_TRUE(ElegirItem(ed.CBControl, 0));
  EXPECT_EQ(ed.SGControlMeses->Cell(2, 1), "Sólo Cale");
  ASSERT_TRUE(ElegirItem(ed.CBAccion, 1));
  ASSERT_TRUE(Pulsar(ed.Button74));
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(ed.SGControlMeses->Cell(m, 1), "Sólo Refri") << m;
  EXPECT_EQ(D().AccionMes[2], "-");  // until accepted
  ASSERT_TRUE(Pulsar(ed.BitBtn63));
  EXPECT_EQ(D().AccionMes[7], "Sólo Refri");
}

// The same hour's heating set-point at most its cooling one, by every way
// into a cell: the shop's working day holds 20 ºC and 25 ºC from 8 to 20 h
// (rows 5 and 6 of the first grid, under its heading row).
TEST_F(PaginaUso, LasConsignasDeUnaHoraNoSeCruzan) {
  struct Caso {
    const char* nombre;
    ui::TRadioButton* TDefEdificio::*modo;
    int fila;
    const char* valor;
    bool aceptado;
    const char* caja;  // a fragment of the one box of a refusal
  };
  const Caso casos[] = {
      {"calefacción 26 sobre 25", &TDefEdificio::RBCasilla, 5, "26", false,
       "«Laborable · Ter.Calef.(ºC) · 10h»: la consigna de calefacción (26 ºC) pasa de la de refrigeración de la "
       "misma hora (25 ºC); se mantiene 20 ºC"},
      {"refrigeración 19 bajo 20", &TDefEdificio::RBCasilla, 6, "19", false,
       "la consigna de calefacción (20 ºC) pasa de la de refrigeración de la misma hora (19 ºC)"},
      {"calefacción 25 igual a 25", &TDefEdificio::RBCasilla, 5, "25", true, ""},
      {"nuevo valor 25,5", &TDefEdificio::RBClick, 5, "25,5", false, "(25,5 ºC) pasa de la de refrigeración"},
      {"fila de refrigeración a 18", &TDefEdificio::RBFila2, 6, "18", false, "(18 ºC)"},
      {"fila de refrigeración a 22", &TDefEdificio::RBFila2, 6, "22", true, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TDefEdificio& ed = Pagina(kLocal);
    const DatosGenerales antes = D();
    const std::string celda = ed.SGUso1->Cell(10, c.fila);
    std::vector<std::string> fila;
    for (int h = 1; h <= 24; ++h) fila.push_back(ed.SGUso1->Cell(h, c.fila));
    ASSERT_TRUE(Pulsar(ed.*c.modo));
    if (c.modo == &TDefEdificio::RBCasilla) {
      ASSERT_TRUE(ClicCelda(ed.SGUso1, 10, c.fila));
      ASSERT_TRUE(Escribir(ed.sEspesor[0], c.valor));
      Salir(ed.sEspesor[0]);
    } else {
      ASSERT_TRUE(Escribir(ed.ENuevoValor, c.valor));
      Salir(ed.ENuevoValor);
      host.mensajes.clear();
      ASSERT_TRUE(ClicCelda(ed.SGUso1, 10, c.fila));
    }
    if (c.aceptado) {
      EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
      EXPECT_NE(ed.SGUso1->Cell(10, c.fila), celda);
      continue;
    }
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    EXPECT_NE(host.mensajes[0].texto.find(c.caja), std::string::npos) << host.mensajes[0].texto;
    // Refused, no cell of the row changes.
    for (int h = 1; h <= 24; ++h) EXPECT_EQ(ed.SGUso1->Cell(h, c.fila), fila[static_cast<std::size_t>(h - 1)]) << h;
    EXPECT_TRUE(D() == antes);
    // Accepted, the schedules stored are those the grids kept.
    host.Responder(rtl::Respuesta::No);
    ASSERT_TRUE(Pulsar(ed.BitBtn63));
    for (int g = 0; g < DatosGenerales::NumGruposPerfil; ++g)
      for (int dia = 0; dia < DatosGenerales::NumTiposDia; ++dia)
        EXPECT_TRUE(D().Perfil(g, dia) == antes.Perfil(g, dia)) << g << " " << dia;
  }
}

// --- Pictures (xvfb-run, label "capturas") ------------------------------------------

class CapturasPaginaUso : public PaginaUso {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    PaginaUso::SetUp();
  }
  void Foto(TDefEdificio& ed, const std::string& nombre) {
    ed.SetWindowState(ui::wsNormal);
    ed.SetBounds(0, 0, 1280, 900);
    QApplication::processEvents();
    EXPECT_FALSE(ui::prueba::Capturar(ed, nombre).empty()) << nombre;
  }
};

TEST_F(CapturasPaginaUso, DayTypeSheetsAnnualProgrammeAndLockedPage) {
  TDefEdificio& ed = Pagina(kLocal);
  for (ui::TTabSheet* h : {ed.TabSheet5, ed.TabSheet6, ed.TabSheet8, ed.TabSheet7}) {
    ASSERT_TRUE(h == ed.PageControl3->ActivePage() || ElegirPagina(h));
    Foto(ed, "pagina_uso_local_" + h->Name());
  }
  editor.reset();
  host.Responder(rtl::Respuesta::No);
  TDefEdificio& bloque = Pagina(kBloque);
  Foto(bloque, "pagina_uso_bloque_bloqueada");
}

}  // namespace
}  // namespace editor::prueba
