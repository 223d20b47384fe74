// The "Definición" tab: the stored texts and their line limit, the data
// views, the standard texts of the improvement measures and the
// improvement's benefits, cost, payback and name.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "app/reports/medidas/medidas_mejora.h"
#include "app/reports/udefinicion.h"
#include "app/ui/main/definicion_reglas.h"
#include "app/ui/main/tests/ventana_prueba.h"

namespace principal::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Enfocar;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;
using V = std::vector<std::string>;
namespace def = principal::definicion;

V Lineas(int n, const std::string& prefijo = "línea ") {
  V v;
  for (int i = 1; i <= n; ++i) v.push_back(prefijo + std::to_string(i));
  return v;
}

V Bloque(const Edificio& e, int k) {
  const DatosGenerales d = e.GetDatosGenerales();
  const auto& b = d.Memo[static_cast<size_t>(k)];
  return V(b.begin(), b.end());
}

// A block of 40 lines holding `lineas` first and empty lines after.
V Relleno40(V lineas) {
  lineas.resize(DatosGenerales::LineasMemo);
  return lineas;
}

void PonerBloque(Edificio& e, int k, const V& lineas) {
  DatosGenerales d = e.GetDatosGenerales();
  auto& b = d.Memo[static_cast<size_t>(k)];
  for (size_t i = 0; i < b.size(); ++i) b[i] = i < lineas.size() ? lineas[i] : std::string();
  e.SetDatosGenerales(d);
}

std::string Juntas(const V& v, const std::string& sep = "\n") {
  std::string r;
  for (size_t i = 0; i < v.size(); ++i) r += (i ? sep : "") + v[i];
  return r;
}

class DefinicionBase : public VentanaPrincipalTest {
 protected:
  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    if (HasFatalFailure()) return;
    definicion_ = std::make_unique<TFDefinicion>();
    form->Show();
    form->Panel44->Hide();
  }
  void TearDown() override {
    TForm1::RegistrarMemosResultados(nullptr);
    definicion_.reset();
    VentanaPrincipalTest::TearDown();
  }

  // The base building and k improvements (copies of it), each with its own
  // texts, flags, cost, payback and name; "Viejo" active and shown.
  void Proyecto(int k) {
    EdificioCorrecto();
    for (int i = 0; i < k; ++i) {
      form->Gestor->ActivarEdificio("Viejo");
      ASSERT_TRUE(form->Gestor->DuplicarActivo());
    }
    int i = 0;
    for (Edificio* e : Edificios()) {
      DatosGenerales d = e->GetDatosGenerales();
      const std::string n = std::to_string(i);
      for (int b = 0; b < DatosGenerales::NumMemos; ++b)
        d.Memo[static_cast<size_t>(b)][0] = "bloque " + std::to_string(b) + " del edificio " + n;
      d.Memo[7][3] = "cuarta línea del edificio " + n;
      d.MedidaMejora = i == 0 ? "" : "Medida " + n;
      d.Coste = i;
      d.PlazoAmortizacion = i % 4;
      d.CBIluminacion = i % 2 == 1;
      d.CBRuido = i == 2;
      e->SetDatosGenerales(d);
      ++i;
    }
    form->BotonesEdificios(form->MostrarEdificioBase());
  }

  std::vector<Edificio*> Edificios() const {
    std::vector<Edificio*> v;
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
      if (Edificio* e = form->Gestor->GetEdificio(n)) v.push_back(e);
    return v;
  }
  std::vector<DatosGenerales> Datos() const {
    std::vector<DatosGenerales> v;
    for (Edificio* e : Edificios()) v.push_back(e->GetDatosGenerales());
    return v;
  }
  void ConResultados() {
    for (Edificio* e : Edificios()) e->MarcarConResultados();
  }
  void TodosConResultados(const std::string& que) {
    for (Edificio* e : Edificios()) EXPECT_TRUE(e->TieneResultados()) << que;
  }

  // The "Definición" tab as the user picks it, on its texts page.
  void VerTextos() {
    if (form->PageControl1->ActivePage() != form->TBDefinicionD) {
      ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
    }
    if (form->PageControl8->ActivePage() != form->TabSheet8) {
      ASSERT_TRUE(ElegirPagina(form->TabSheet8));
    }
  }
  // The building list's item, as the user picks it.
  void Elegir(int i) { ASSERT_TRUE(ElegirItem(form->RGEdificio, i)); }

  std::unique_ptr<TFDefinicion> definicion_;
};

// ===========================================================================
// Stored texts
// ===========================================================================

class DefinicionTextos : public DefinicionBase {};

TEST_F(DefinicionTextos, ReglasDeLosBloques) {
  // Names and blocks.
  struct Caso {
    const char* nombre;
    std::optional<def::MemoBloque> memo;
  };
  const Caso casos[] = {{"MemoRecomendaciones", def::MemoBloque{def::Origen::Pestana, 0}},
                        {"MemoDescripcion", def::MemoBloque{def::Origen::Pestana, 0}},
                        {"MemoSecuencia", def::MemoBloque{def::Origen::Pestana, 7}},
                        {"MemoOtrosDatos", def::MemoBloque{def::Origen::Pestana, 7}},
                        {"Memo1", def::MemoBloque{def::Origen::Resultados, 1}},
                        {"Memo3", def::MemoBloque{def::Origen::Resultados, 3}},
                        {"Memo6", def::MemoBloque{def::Origen::Resultados, 6}},
                        {"Memo0", std::nullopt},
                        {"Memo7", std::nullopt},
                        {"memodescripcion", std::nullopt},
                        {"MemoD", std::nullopt},
                        {"", std::nullopt}};
  for (const Caso& c : casos) {
    const auto r = def::BloqueDeMemo(c.nombre);
    ASSERT_EQ(r.has_value(), c.memo.has_value()) << c.nombre;
    if (r) {
      EXPECT_EQ(r->bloque, c.memo->bloque) << c.nombre;
      EXPECT_EQ(r->origen, c.memo->origen) << c.nombre;
    }
  }
  // Lines to show: up to the last filled one.
  DatosGenerales d;
  d.Memo[2][0] = "a";
  d.Memo[2][7] = "h";
  EXPECT_EQ(def::LineasDeBloque(d, 2, 40), (V{"a", "", "", "", "", "", "", "h"}));
  EXPECT_EQ(def::LineasDeBloque(d, 3, 40), V{});
  EXPECT_EQ(def::LineasDeBloque(d, 2, 5), V{"a"}) << "lines beyond the limit are not shown";
  // A store replaces the block and reports a cut.
  EXPECT_FALSE(def::GuardarBloque(d, 2, {"x"}, 40));
  EXPECT_EQ(V(d.Memo[2].begin(), d.Memo[2].end()), Relleno40({"x"}));
  EXPECT_TRUE(def::GuardarBloque(d, 2, Lineas(41), 40));
  EXPECT_EQ(V(d.Memo[2].begin(), d.Memo[2].end()), Lineas(40));
  EXPECT_FALSE(def::GuardarBloque(d, 8, {"x"}, 40)) << "no block 8";
}

TEST_F(DefinicionTextos, GuardarMemoCasos) {
  Proyecto(0);
  VerTextos();
  TForm1& f = *form;
  // A stand-in for the results window's visit and observation memos.
  ui::TForm resultados("ResultadosPrueba");
  std::map<std::string, ui::TMemo*> memos;
  for (int k = 1; k <= 6; ++k) {
    const std::string n = "Memo" + std::to_string(k);
    memos[n] = ui::Crear<ui::TMemo>(&resultados, n.c_str(), 0, 0, 600, 200);
  }
  TForm1::RegistrarMemosResultados([&](const std::string& n) { return memos.count(n) ? memos[n] : nullptr; });

  struct Caso {
    const char* que;
    const char* nombre;
    int bloque;
    V antes;      // the block before
    V escrito;    // lines put into the memo
    V despues;    // the block after (40 lines)
    int avisos;   // "ATENCION" boxes
    V memo;       // the memo's lines after
  };
  const Caso casos[] = {
      {"41 lines", "MemoRecomendaciones", 0, {}, Lineas(41), Lineas(40), 1, Lineas(40)},
      {"exactly 40 lines", "MemoSecuencia", 7, {}, Lineas(40), Lineas(40), 0, Lineas(40)},
      {"5 lines over 10", "MemoRecomendaciones", 0, Lineas(10, "viejo "), Lineas(5), Relleno40(Lineas(5)), 0,
       Lineas(5)},
      {"an emptied memo empties the block", "MemoSecuencia", 7, Lineas(3, "viejo "), {}, Relleno40({}), 0, {}},
      {"Memo3", "Memo3", 3, Lineas(4, "viejo "), {"visita 3"}, Relleno40({"visita 3"}), 0, {"visita 3"}},
      {"Memo6", "Memo6", 6, {}, {"observación 3", "", "fin"}, Relleno40({"observación 3", "", "fin"}), 0,
       {"observación 3", "", "fin"}},
      {"Memo1 with 41 lines", "Memo1", 1, {}, Lineas(41), Lineas(40), 1, Lineas(40)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    host.Limpiar();
    PonerBloque(Activo(), c.bloque, c.antes);
    Activo().MarcarConResultados();
    ui::TMemo* m = memos.count(c.nombre) ? memos[c.nombre] : f.Buscar<ui::TMemo>(c.nombre);
    ASSERT_NE(m, nullptr);
    if (m->Form() == form.get()) f.MostrarDefinicion();  // the tab shows the building's block
    const DatosGenerales antes = Activo().GetDatosGenerales();
    m->Lines->Assign(c.escrito);
    f.GuardarMemo(c.nombre);
    EXPECT_EQ(Bloque(Activo(), c.bloque), c.despues);
    EXPECT_EQ(m->Lines->Vector(), c.memo);
    ASSERT_EQ(static_cast<int>(host.mensajes.size()), c.avisos);
    if (c.avisos) {
      EXPECT_EQ(host.mensajes[0].titulo, "ATENCION");
      EXPECT_EQ(host.mensajes[0].texto,
                "Se han definido más de 40 líneas, se recorta el texto a las 40 primeras líneas");
      EXPECT_EQ(host.mensajes[0].texto, f.AvisoRecorteTexto);
      EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::Ok);
    }
    // Only that block changed, and the results stay.
    DatosGenerales esperado = antes;
    for (int i = 0; i < DatosGenerales::LineasMemo; ++i)
      esperado.Memo[static_cast<size_t>(c.bloque)][static_cast<size_t>(i)] = c.despues[static_cast<size_t>(i)];
    EXPECT_TRUE(Activo().GetDatosGenerales() == esperado);
    EXPECT_TRUE(Activo().TieneResultados());
  }

  // An unknown name, or "Memo1" with no results window: no change, no message.
  host.Limpiar();
  const DatosGenerales antes = Activo().GetDatosGenerales();
  f.MemoRecomendaciones->SetText("otro texto");
  f.GuardarMemo("MemoInexistente");
  f.GuardarMemo("Memo7");
  TForm1::RegistrarMemosResultados(nullptr);
  memos["Memo2"]->SetText("visita 2");
  f.GuardarMemo("Memo2");
  EXPECT_TRUE(Activo().GetDatosGenerales() == antes);
  EXPECT_TRUE(host.mensajes.empty());
  // The main window's own memo of the about panel is not "Memo1".
  f.Memo1->SetText("acerca de");
  f.GuardarMemo("Memo1");
  EXPECT_TRUE(Activo().GetDatosGenerales() == antes);
}

TEST_F(DefinicionTextos, MostrarDefinicionMuestraHastaLaUltimaLineaLlena) {
  Proyecto(1);
  Edificio& viejo = *form->Gestor->GetEdificio("Viejo");
  DatosGenerales d = viejo.GetDatosGenerales();
  d.Memo[0] = {};
  d.Memo[0][0] = "primera";
  d.Memo[0][7] = "octava";
  d.Memo[7] = {};
  viejo.SetDatosGenerales(d);
  ConResultados();
  const std::vector<DatosGenerales> antes = Datos();
  VerTextos();
  EXPECT_EQ(form->MemoRecomendaciones->Lines->Vector(), (V{"primera", "", "", "", "", "", "", "octava"}));
  EXPECT_EQ(form->MemoSecuencia->Text(), "") << "an all-empty block shows no text";
  // The improvement's texts: its own blocks 0 and 7.
  Elegir(1);
  EXPECT_EQ(form->MemoDescripcion->Lines->Vector(), V{"bloque 0 del edificio 1"});
  EXPECT_EQ(form->MemoOtrosDatos->Lines->Vector(), (V{"bloque 7 del edificio 1", "", "", "cuarta línea del edificio 1"}));
  EXPECT_EQ(form->MemoRecomendaciones->Lines->Vector(), (V{"primera", "", "", "", "", "", "", "octava"}))
      << "the other pair stays as it was";
  // Showing and switching stored nothing.
  EXPECT_TRUE(Datos() == antes);
  TodosConResultados("after showing");
}

TEST_F(DefinicionTextos, UnParrafoAjustadoSeGuardaEnLineasQueJuntasDanElParrafo) {
  Proyecto(1);
  VerTextos();
  Elegir(1);
  const std::string parrafo =
      "Sustitución de las carpinterías existentes por otras de PVC con rotura de puente térmico y doble "
      "acristalamiento bajo emisivo, sellado de las cajas de persiana y aislamiento de los frentes de forjado "
      "por el exterior con un sistema de aislamiento térmico exterior de doce centímetros.";
  ASSERT_TRUE(Escribir(form->MemoDescripcion, parrafo));
  Salir(form->MemoDescripcion);
  const V bloque = Bloque(Activo(), 0);
  const V usadas(bloque.begin(), std::find(bloque.begin(), bloque.end(), std::string()));
  ASSERT_GT(usadas.size(), 1u) << "the paragraph is wider than the memo";
  EXPECT_EQ(usadas, form->MemoDescripcion->LineasMostradas());
  // The writer and the certificate converter join the lines without a separator.
  EXPECT_EQ(Juntas(usadas, ""), parrafo);
  // Shown again, the memo shows the paragraph's lines as they were.
  Elegir(0);
  Elegir(1);
  EXPECT_EQ(form->MemoDescripcion->Lines->Vector(), usadas);
}

TEST_F(DefinicionTextos, EscribirYSalirGuardaEnElEdificioActivoSinBorrarResultados) {
  Proyecto(2);
  ConResultados();
  VerTextos();
  Elegir(2);
  ASSERT_TRUE(Escribir(form->MemoDescripcion, "Aislamiento de fachada\nsegunda"));
  Salir(form->MemoDescripcion);
  ASSERT_TRUE(Escribir(form->MemoOtrosDatos, "Sin otros datos"));
  Salir(form->MemoOtrosDatos);
  const Edificio& m2 = *form->Gestor->GetEdificio("Mejora_2");
  EXPECT_EQ(Bloque(m2, 0), Relleno40({"Aislamiento de fachada", "segunda"}));
  EXPECT_EQ(Bloque(m2, 7), Relleno40({"Sin otros datos"})) << "the shorter text replaces the whole block";
  EXPECT_EQ(Bloque(*form->Gestor->GetEdificio("Mejora_1"), 0), Relleno40({"bloque 0 del edificio 1"}));
  TodosConResultados("after editing the texts");
  // The base building's memos.
  Elegir(0);
  ASSERT_TRUE(Escribir(form->MemoRecomendaciones, "Ventilar por la mañana"));
  Salir(form->MemoRecomendaciones);
  EXPECT_EQ(Bloque(*form->Gestor->GetEdificio("Viejo"), 0), Relleno40({"Ventilar por la mañana"}));
  // The general-data store of a tab change stores a memo typed and not left.
  form->MemoSecuencia->SetText("Primero la envolvente");
  ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  EXPECT_EQ(Bloque(*form->Gestor->GetEdificio("Viejo"), 7), Relleno40({"Primero la envolvente"}));
  TodosConResultados("after storing the base building's texts");
}

TEST_F(DefinicionTextos, LosTextosDeUnEdificioNoVanAOtroNiAOtroProyecto) {
  Proyecto(2);
  // Texts shown for "Mejora_2", then changed without leaving the memos.
  VerTextos();
  Elegir(2);
  ASSERT_EQ(form->MemoDescripcion->Lines->Vector(), V{"bloque 0 del edificio 2"});
  form->MemoDescripcion->SetText("texto de la Mejora_2");
  form->MemoOtrosDatos->SetText("");
  // To "Titulo": the change belongs to "Mejora_2" and is stored there.
  ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  EXPECT_EQ(Bloque(*form->Gestor->GetEdificio("Mejora_2"), 0), Relleno40({"texto de la Mejora_2"}));
  // The memos still hold what was shown for "Mejora_2"; switch to "Mejora_1"
  // on "Titulo" and change tabs: nothing of it reaches "Mejora_1".
  form->MemoDescripcion->SetText("todavía de la Mejora_2");
  const std::vector<DatosGenerales> antes = Datos();
  Elegir(1);  // the switch stores the general data of "Mejora_2" first
  ASSERT_TRUE(form->Gestor->EsActivo("Mejora_1"));
  EXPECT_EQ(Bloque(*form->Gestor->GetEdificio("Mejora_2"), 0), Relleno40({"todavía de la Mejora_2"}));
  ASSERT_TRUE(ElegirPagina(form->TSGlobales));  // not available: back to "Titulo"
  form->GuardarDatosGenerales();
  Elegir(2);
  Elegir(1);
  const std::vector<DatosGenerales> despues = Datos();
  ASSERT_EQ(despues.size(), antes.size());
  EXPECT_EQ(despues[0].Memo, antes[0].Memo) << "Viejo's blocks";
  EXPECT_EQ(despues[1].Memo, antes[1].Memo) << "Mejora_1's blocks";
  // Another project opened; the tab's memos still show the old one's texts.
  const fs::path fichero = fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures/tres_edificios.xml";
  ASSERT_TRUE(fs::exists(fichero));
  host.Responder(rtl::Respuesta::No);  // discard the changes
  host.FicheroAbrir(fichero.string());
  ASSERT_TRUE(Pulsar(form->SBAbrir));
  ASSERT_EQ(form->NombreFichero, fichero.string());
  const std::vector<DatosGenerales> abiertos = Datos();
  form->MemoRecomendaciones->SetText("texto del proyecto anterior");
  for (ui::TTabSheet* t : {form->TSGlobales, form->TSEquipos, form->TSTituloAutor}) ElegirPagina(t);
  form->GuardarDatosGenerales();
  Elegir(1);
  Elegir(0);
  const std::vector<DatosGenerales> ahora = Datos();
  ASSERT_EQ(ahora.size(), abiertos.size());
  for (size_t i = 0; i < ahora.size(); ++i) EXPECT_EQ(ahora[i].Memo, abiertos[i].Memo) << "building " << i;
  // Shown again, the tab shows the new project's texts.
  VerTextos();
  EXPECT_EQ(form->MemoRecomendaciones->Lines->Vector(),
            def::LineasDeBloque(form->Gestor->GetEdificio("Viejo")->GetDatosGenerales(), 0, 40));
}

TEST_F(DefinicionTextos, TitulosYVisibilidadSegunElEdificio) {
  // n = 1.
  Proyecto(0);
  VerTextos();
  EXPECT_EQ(form->TabSheet8->Caption(), "Recomendaciones Uso");
  EXPECT_FALSE(form->MemoSecuencia->Visible());
  EXPECT_FALSE(form->Label23->Visible());
  EXPECT_FALSE(form->TabSheet12->TabVisible());
  EXPECT_TRUE(form->PanelBase->Visible());
  EXPECT_EQ(form->PanelBase->Parent(), form->PanelMejora);
  EXPECT_EQ(form->PanelMejora->Parent(), form->TabSheet8);
  EXPECT_EQ(form->PageControl8->Parent(), form->TBDefinicionD);
  // Two buildings, the base active.
  ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  form->Gestor->DuplicarActivo();
  form->BotonesEdificios(form->MostrarEdificioBase());
  VerTextos();
  EXPECT_EQ(form->TabSheet8->Caption(), "Recomendaciones Uso /Justificación secuencia");
  EXPECT_TRUE(form->MemoSecuencia->Visible());
  EXPECT_TRUE(form->Label23->Visible());
  EXPECT_TRUE(form->TabSheet12->TabVisible());
  EXPECT_TRUE(form->PanelBase->Visible());
  // The improvement active, by the building switch on this tab.
  Elegir(1);
  EXPECT_EQ(form->TabSheet8->Caption(), "Descripción mejora /Otros datos");
  EXPECT_FALSE(form->PanelBase->Visible());
  EXPECT_TRUE(form->PanelMejora->Visible());
  EXPECT_TRUE(form->MemoDescripcion->Visible());
  // ... and by showing the tab.
  ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  VerTextos();
  EXPECT_EQ(form->TabSheet8->Caption(), "Descripción mejora /Otros datos");
  EXPECT_FALSE(form->PanelBase->Visible());
}

TEST_F(DefinicionTextos, MostrarYCambiarDeEdificioNoGuardanNada) {
  Proyecto(2);
  ConResultados();
  const std::vector<DatosGenerales> antes = Datos();
  VerTextos();
  for (int i : {1, 2, 0, 2, 1, 0}) Elegir(i);
  ASSERT_TRUE(ElegirPagina(form->TabSheet10));
  ASSERT_TRUE(ElegirPagina(form->TabSheet8));
  ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  for (int i : {2, 1}) Elegir(i);
  VerTextos();
  ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  EXPECT_TRUE(Datos() == antes);
  TodosConResultados("after showing and switching");
}

// ===========================================================================
// Improvement benefits, cost, payback and name
// ===========================================================================

class DefinicionMejora : public DefinicionBase {
 protected:
  void SetUp() override {
    DefinicionBase::SetUp();
    if (HasFatalFailure()) return;
    Proyecto(2);
    ConResultados();
    VerTextos();
    Elegir(1);
  }
  std::array<ui::TCheckBox*, 9> Cajas() const {
    return {form->CheckBox2, form->CheckBox3, form->CheckBox4, form->CheckBox5, form->CheckBox6,
            form->CheckBox7, form->CheckBox8, form->CheckBox9, form->CheckBox10};
  }
};

TEST_F(DefinicionMejora, CadaCasillaGuardaSuCondicionYNadaMas) {
  const auto cajas = Cajas();
  for (size_t i = 0; i < cajas.size(); ++i) {
    SCOPED_TRACE(def::Condiciones[i].titulo);
    EXPECT_EQ(cajas[i]->Caption(), def::Condiciones[i].titulo);
    EXPECT_EQ(cajas[i]->Name(), def::Condiciones[i].control);
    for (int vez = 0; vez < 2; ++vez) {
      const std::vector<DatosGenerales> antes = Datos();
      const bool marcada = cajas[i]->Checked();
      ASSERT_TRUE(Pulsar(cajas[i]));
      ASSERT_NE(cajas[i]->Checked(), marcada);
      std::vector<DatosGenerales> esperado = antes;
      esperado[1].*def::Condiciones[i].campo = !marcada;
      EXPECT_TRUE(Datos() == esperado) << "only the one flag of Mejora_1 changes";
    }
  }
  EXPECT_EQ(form->GroupBox1->Caption(), "La medida propuesta mejora las condiciones:");
  TodosConResultados("after ticking");
}

TEST_F(DefinicionMejora, CosteYPlazoGuardanElIndiceElegido) {
  EXPECT_EQ(form->RGCoste->Items->Vector(),
            (V{"<500", "500-1000", "1000-10000", "10000-25000", "25000-50000", "50000-100000", ">100000"}));
  EXPECT_EQ(form->RGAmortizacion->Items->Vector(), (V{"< 5 años", "5-10 años", "10-15 años", ">15 años"}));
  EXPECT_EQ(form->RGCoste->Columns(), 4);
  EXPECT_EQ(form->RGAmortizacion->Columns(), 4);
  EXPECT_EQ(form->RGCoste->ItemIndex(), 1) << "Mejora_1's cost shown";
  struct Caso {
    ui::TRadioGroup* TForm1::*grupo;
    const char* item;
    int DatosGenerales::*campo;
    int valor;
  };
  const Caso casos[] = {{&TForm1::RGCoste, "<500", &DatosGenerales::Coste, 0},
                        {&TForm1::RGCoste, ">100000", &DatosGenerales::Coste, 6},
                        {&TForm1::RGAmortizacion, "< 5 años", &DatosGenerales::PlazoAmortizacion, 0},
                        {&TForm1::RGAmortizacion, ">15 años", &DatosGenerales::PlazoAmortizacion, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    ui::TRadioGroup* g = (*form).*c.grupo;
    // From another item, so that the choice is a change.
    const int otro = c.valor == 0 ? 2 : 0;
    ASSERT_TRUE(ElegirItem(g, otro));
    const std::vector<DatosGenerales> antes = Datos();
    ASSERT_TRUE(ElegirItem(g, g->Items->IndexOf(c.item)));
    std::vector<DatosGenerales> esperado = antes;
    esperado[1].*c.campo = c.valor;
    EXPECT_TRUE(Datos() == esperado);
  }
  TodosConResultados("after choosing bands");
}

TEST_F(DefinicionMejora, NombreDeMenosDeTresCaracteresEsMejora) {
  struct Caso {
    const char* escrito;
    const char* guardado;
  };
  const Caso casos[] = {{"", "Mejora"},          {"a", "Mejora"},      {"ab", "Mejora"},
                        {"  ", "Mejora"},        {"añ", "Mejora"},     {"   ", "   "},
                        {"año", "año"},          {"  Ventanas  ", "  Ventanas  "}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("'") + c.escrito + "'");
    const std::vector<DatosGenerales> antes = Datos();
    ASSERT_TRUE(Enfocar(form->Edit1));
    form->Edit1->SetText(c.escrito);
    Salir(form->Edit1);
    EXPECT_EQ(form->Edit1->Text(), c.guardado);
    std::vector<DatosGenerales> esperado = antes;
    esperado[1].MedidaMejora = c.guardado;
    EXPECT_TRUE(Datos() == esperado);
  }
  EXPECT_EQ(def::NombreMejora("xy"), "Mejora");
  TodosConResultados("after naming");
}

TEST_F(DefinicionMejora, PasarPorElNombreVacioGuardaMejora) {
  Elegir(0);  // the base building's name is empty
  ASSERT_EQ(form->Edit1->Text(), "");
  // Its panel is covered: a stored empty name of a variant, then.
  DatosGenerales d = form->Gestor->GetEdificio("Mejora_2")->GetDatosGenerales();
  d.MedidaMejora = "";
  form->Gestor->GetEdificio("Mejora_2")->SetDatosGenerales(d);
  Elegir(2);
  ASSERT_EQ(form->Edit1->Text(), "");
  ASSERT_TRUE(Enfocar(form->Edit1));
  Salir(form->Edit1);
  EXPECT_EQ(form->Edit1->Text(), "Mejora");
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_2")->GetDatosGenerales().MedidaMejora, "Mejora");
}

TEST_F(DefinicionMejora, UnNombreSinSalirNoEstaYAlSalirVaAlActivo) {
  ASSERT_TRUE(Escribir(form->Edit1, "Cubierta aislada"));
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetDatosGenerales().MedidaMejora, "Medida 1");
  Salir(form->Edit1);
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetDatosGenerales().MedidaMejora, "Cubierta aislada");
  // A click on the building list leaves the edit: the name goes to the
  // building it was typed for, then the list shows the other one.
  ASSERT_TRUE(Escribir(form->Edit1, "Ventanas nuevas"));
  Elegir(2);
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_1")->GetDatosGenerales().MedidaMejora, "Ventanas nuevas");
  EXPECT_EQ(form->Gestor->GetEdificio("Mejora_2")->GetDatosGenerales().MedidaMejora, "Medida 2");
  EXPECT_EQ(form->Edit1->Text(), "Medida 2");
}

TEST_F(DefinicionMejora, CargarOtraVarianteNoCambiaNingunaYMuestraLaSuya) {
  const std::vector<DatosGenerales> antes = Datos();
  for (int i : {2, 1, 2, 0, 2}) {
    Elegir(i);
    const DatosGenerales& d = antes[static_cast<size_t>(i)];
    EXPECT_EQ(form->Edit1->Text(), d.MedidaMejora);
    EXPECT_EQ(form->RGCoste->ItemIndex(), d.Coste);
    EXPECT_EQ(form->RGAmortizacion->ItemIndex(), d.PlazoAmortizacion);
    EXPECT_EQ(form->CheckBox3->Checked(), d.CBIluminacion);
    EXPECT_EQ(form->CheckBox9->Checked(), d.CBRuido);
  }
  EXPECT_TRUE(Datos() == antes);
  TodosConResultados("after loading variants");
  // A new variant starts without flags, with the first bands and its slot
  // as its name (the duplicate command names it).
  def::VistaTextos v = def::RellenarTextos(DatosGenerales{}, false, 40);
  EXPECT_EQ(v.condiciones, (std::array<bool, 9>{}));
  EXPECT_EQ(v.coste, 0);
  EXPECT_EQ(v.plazo, 0);
  EXPECT_EQ(v.nombre, "");
}

TEST_F(DefinicionMejora, ControlesLlenadosParaOtroEdificioNoGuardan) {
  // Another window made "Mejora_2" active behind the tab's back.
  form->Gestor->ActivarEdificio("Mejora_2");
  const std::vector<DatosGenerales> antes = Datos();
  form->CheckBox2->SetChecked(!form->CheckBox2->Checked());
  form->RGCoste->SetItemIndex(5);
  form->RGAmortizacion->SetItemIndex(3);
  form->Edit1->SetText("x");
  form->Edit1Exit(form->Edit1);
  form->MemoDescripcion->SetText("no es de la Mejora_2");
  form->GuardarMemo("MemoDescripcion");
  EXPECT_TRUE(Datos() == antes);
}

// ===========================================================================
// Data views
// ===========================================================================

class DefinicionVistas : public DefinicionBase {
 protected:
  // The data views' page, as the user picks it.
  void VerDatos(ui::TTabSheet* vista) {
    if (form->PageControl1->ActivePage() != form->TBDefinicionD) {
      ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
    }
    if (form->PageControl8->ActivePage() != form->TabSheet10) {
      ASSERT_TRUE(ElegirPagina(form->TabSheet10));
    }
    if (form->PageControl9->ActivePage() != vista) {
      ASSERT_TRUE(ElegirPagina(vista));
    }
  }
  // Makes an improvement differ from the others: a bigger volume.
  void Diferente(const char* slot = "Mejora_2") {
    Recinto& r = *form->Gestor->GetEdificio(slot)->GetRecinto(0);
    r.Volumen_total_m3 = 450;
  }
  static bool Contiene(const V& lineas, const std::string& texto) {
    return std::any_of(lineas.begin(), lineas.end(), [&](const std::string& l) { return l.find(texto) != std::string::npos; });
  }
};

// Every page of "Definición" shows its texts whole at the sizes the window
// takes: no text runs below its page, so no page needs a scroll bar.
TEST_F(DefinicionVistas, LosTextosCabenEnSuPagina) {
  Proyecto(1);
  const std::pair<int, int> tamanos[] = {{1280, 900}, {1366, 728}, {1280, 768}, {1600, 1000}, {1920, 1040}};
  for (const auto& [ancho, alto] : tamanos) {
    form->SetBounds(0, 0, ancho, alto);
    for (ui::TTabSheet* vista : {form->TabSheet11, form->TabSheet12, form->TabSheet8}) {
      SCOPED_TRACE(std::to_string(ancho) + "x" + std::to_string(alto) + " " + vista->Caption());
      if (vista == form->TabSheet8) {
        ASSERT_TRUE(ElegirPagina(form->TabSheet8));
      } else {
        VerDatos(vista);
      }
      QCoreApplication::processEvents();
      for (ui::TTabSheet* pagina : {vista, form->TabSheet10, form->TBDefinicionD}) {
        if (!pagina->Widget()->isVisible()) continue;
        if (auto* area = qobject_cast<QScrollArea*>(pagina->Widget())) {
          EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << pagina->Name();
        }
      }
      for (ui::TMemo* m : {form->MemoD, form->MemoA, form->MemoB, form->MemoDescripcion, form->MemoOtrosDatos,
                           form->MemoRecomendaciones, form->MemoSecuencia}) {
        if (!m->Widget()->isVisible()) continue;
        const QWidget* w = m->Widget();
        const QWidget* hoja = vista->Widget();
        const QPoint abajo = w->mapTo(hoja->window(), QPoint(0, w->height()));
        const QPoint fin = hoja->mapTo(hoja->window(), QPoint(0, hoja->height()));
        EXPECT_LE(abajo.y(), fin.y()) << m->Name();
      }
    }
  }
}

TEST_F(DefinicionVistas, ControlesYPaginas) {
  EXPECT_EQ(form->TabSheet10->Caption(), "Datos problema");
  EXPECT_EQ(form->TabSheet11->Caption(), "Datos que definen el edificio");
  EXPECT_EQ(form->TabSheet12->Caption(), "Datos comparativos entre mejoras");
  EXPECT_EQ(form->PageControl9->ActivePage(), form->TabSheet12) << "the form opens on the comparison";
  EXPECT_EQ(form->PageControl8->ActivePage(), form->TabSheet8);
  for (ui::TComboBox* c : {form->CBTipoCompa2, form->CBTipoCompa}) {
    EXPECT_EQ(c->Text(), "Todo");
    EXPECT_EQ(c->Items->Vector(), (V{"Todo", "Condiciones exteriores", "Datos globales", "Condiciones Uso",
                                     "Sombras Entorno", "Muros", "Cubiertas", "Suelos", "Puentes termicos",
                                     "Huecos", "Instalaciones"}));
    EXPECT_EQ(c->DropDownCount(), 12);
  }
  // What the description reads of the main window.
  VerDatos(form->TabSheet11);
  EXPECT_EQ(form->Texto("PageControl1"), "TBDefinicionD");
  EXPECT_EQ(form->Texto("PageControl9"), "TabSheet11");
  EXPECT_EQ(form->Texto("PageControl8"), "TabSheet10");
  EXPECT_EQ(form->Texto("CBTipoCompa2"), "Todo");
  form->PonerTexto("PageControl9", "TabSheet12");
  EXPECT_EQ(form->PageControl9->ActivePage(), form->TabSheet12);
  EXPECT_EQ(form->Indice("PageControl9"), 1);
}

TEST_F(DefinicionVistas, BaseYDosMejorasSeComparan) {
  Proyecto(2);
  Diferente();
  ConResultados();
  const std::vector<DatosGenerales> antes = Datos();
  VerDatos(form->TabSheet12);
  EXPECT_EQ(form->CBEdificioA->Items->Vector(), (V{"Base", "Mejora_1", "Mejora_2"}));
  EXPECT_EQ(form->CBEdificioB->Items->Vector(), (V{"Base", "Mejora_1", "Mejora_2"}));
  EXPECT_EQ(form->CBEdificioA->Text(), "Base");
  EXPECT_EQ(form->CBEdificioB->Text(), "Mejora_1");
  EXPECT_TRUE(form->ComparacionPreparada);
  ASSERT_FALSE(form->MemoA->Lines->Vector().empty());
  EXPECT_EQ(form->MemoA->Lines->Get(0), "             Edificio Base comparado con Edificio Mejora_1");
  EXPECT_EQ(form->MemoB->Lines->Get(0), "             Edificio Mejora_1 comparado con Edificio Base");
  EXPECT_FALSE(Contiene(form->MemoA->Lines->Vector(), "Volumen Total")) << "Base and Mejora_1 are equal";
  // "Mejora_2" against "Base": each memo its own building, the active one kept.
  ASSERT_TRUE(ElegirItem(form->CBEdificioA, "Mejora_2"));
  ASSERT_TRUE(ElegirItem(form->CBEdificioB, "Base"));
  EXPECT_EQ(form->MemoA->Lines->Get(0), "             Edificio Mejora_2 comparado con Edificio Base");
  const V a = form->MemoA->Lines->Vector(), b = form->MemoB->Lines->Vector();
  EXPECT_TRUE(Contiene(a, "Volumen Total = 450")) << Juntas(a);
  EXPECT_TRUE(Contiene(b, "Volumen Total = 300")) << Juntas(b);
  EXPECT_TRUE(form->Gestor->EsActivo("Viejo"));
  // A chapter of its own.
  ASSERT_TRUE(ElegirItem(form->CBTipoCompa, "Puentes termicos"));
  EXPECT_FALSE(Contiene(form->MemoA->Lines->Vector(), "Volumen Total"));
  ASSERT_TRUE(ElegirItem(form->CBTipoCompa, "Datos globales"));
  EXPECT_TRUE(Contiene(form->MemoA->Lines->Vector(), "Volumen Total = 450"));
  EXPECT_TRUE(form->Gestor->EsActivo("Viejo"));
  EXPECT_TRUE(Datos() == antes);
  TodosConResultados("after comparing");
}

TEST_F(DefinicionVistas, CambiosAntesDePrepararLaComparacionNoHacenNada) {
  Proyecto(1);
  EXPECT_FALSE(form->ComparacionPreparada);
  form->MemoA->SetText("antes");
  form->MemoB->SetText("antes");
  form->CBEdificioAChange(form->CBEdificioA);
  form->CBEdificioAChange(form->CBTipoCompa);
  EXPECT_EQ(form->MemoA->Text(), "antes");
  EXPECT_EQ(form->MemoB->Text(), "antes");
}

TEST_F(DefinicionVistas, UnEdificioDescribeElElegidoEnLaLista) {
  Proyecto(2);
  Diferente("Mejora_1");
  Diferente("Mejora_2");
  VerDatos(form->TabSheet11);
  EXPECT_TRUE(Contiene(form->MemoD->Lines->Vector(), "Volumen Total = 300"));
  EXPECT_TRUE(form->RGEdificio->Visible());
  // Another window made "Mejora_1" active while the list says "Base".
  ASSERT_TRUE(ElegirPagina(form->TabSheet8));
  ASSERT_EQ(form->RGEdificio->ItemIndex(), 0);
  form->Gestor->ActivarEdificio("Mejora_1");
  ASSERT_TRUE(ElegirPagina(form->TabSheet10));
  EXPECT_TRUE(form->Gestor->EsActivo("Viejo"));
  const V d = form->MemoD->Lines->Vector();
  EXPECT_TRUE(Contiene(d, "Volumen Total = 300")) << Juntas(d);
  EXPECT_FALSE(Contiene(d, "Volumen Total = 450"));
  // The chapter box: that chapter alone, of the active building.
  Elegir(2);
  ASSERT_TRUE(ElegirItem(form->CBTipoCompa2, "Datos globales"));
  const V g = form->MemoD->Lines->Vector();
  EXPECT_TRUE(Contiene(g, "Volumen Total = 450")) << Juntas(g);
  EXPECT_FALSE(Contiene(g, "Condiciones Exteriores"));
  ASSERT_TRUE(ElegirItem(form->CBTipoCompa2, "Puentes termicos"));
  EXPECT_FALSE(Contiene(form->MemoD->Lines->Vector(), "Volumen Total"));
  EXPECT_TRUE(form->Gestor->EsActivo("Mejora_2"));
}

TEST_F(DefinicionVistas, MostrarLaPestanaRehaceLaVistaMostrada) {
  Proyecto(2);
  Diferente("Mejora_1");
  VerDatos(form->TabSheet12);
  EXPECT_TRUE(Contiene(form->MemoB->Lines->Vector(), "Volumen Total = 450"));
  ASSERT_TRUE(ElegirItem(form->CBTipoCompa, "Puentes termicos"));
  ASSERT_FALSE(Contiene(form->MemoB->Lines->Vector(), "Volumen Total"));
  ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  // Back on the tab: the comparison is rebuilt from "Todo", not left with
  // its headings only.
  ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
  EXPECT_EQ(form->CBTipoCompa->Text(), "Todo");
  EXPECT_TRUE(Contiene(form->MemoA->Lines->Vector(), "Volumen Total = 300"));
  EXPECT_TRUE(Contiene(form->MemoB->Lines->Vector(), "Volumen Total = 450"));
  EXPECT_TRUE(form->RGEdificio->Visible());
  // The one-building view: MemoD describes the active building afresh.
  ASSERT_TRUE(ElegirPagina(form->TabSheet11));
  form->MemoD->SetText("viejo texto");
  ASSERT_TRUE(ElegirPagina(form->TSTituloAutor));
  ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
  const V d = form->MemoD->Lines->Vector();
  ASSERT_FALSE(d.empty());
  EXPECT_NE(d[0], "viejo texto");
  EXPECT_EQ(std::count(d.begin(), d.end(), "           Edificio"), 1) << "described once";
}

TEST_F(DefinicionVistas, ConUnSoloEdificioNoHayComparacion) {
  Proyecto(0);
  // The form opens the views on the comparison, whose tab is hidden: the
  // one-building view takes its place.
  ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
  ASSERT_TRUE(ElegirPagina(form->TabSheet10));
  EXPECT_EQ(form->PageControl9->ActivePage(), form->TabSheet11);
  EXPECT_FALSE(form->TabSheet12->TabVisible());
  EXPECT_FALSE(form->RGEdificio->Visible());
  EXPECT_TRUE(Contiene(form->MemoD->Lines->Vector(), "Volumen Total = 300"));
  // The comparison's show all the same: "Base" against itself.
  form->TabSheet12Show(form->TabSheet12);
  EXPECT_EQ(form->CBEdificioB->Items->Vector(), V{"Base"});
  EXPECT_EQ(form->CBEdificioB->ItemIndex(), -1);
}

// ===========================================================================
// Standard texts of the improvement measures
// ===========================================================================

TEST(DefinicionMedidas, TextosDeLaTabla) {
  struct Caso {
    int numero;
    const char* texto;
  };
  const Caso casos[] = {
      {3, "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a las cubiertas"},
      {24, "Añadir 6 cm de aislamiento conductividad 0,04 W/mK a las cubiertas, muros y suelos"},
      {32, "Vidrio doble bajo emisivo < 0,03  U=1,8 W/m2K"},
      {61,
       "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a los muros  +   Vidrio doble bajo emisivo U=2,5 W/m2K y "
       "Marco madera U=2,2 W/m2K  +   Permeabilidad huecos 9 (m3/hm2 100Pa)"},
      // The rows "**" insulate the window reveals only (pillars as they are).
      {79,
       "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a los muros y cubiertas  +   Puentes térmicos. Huecos "
       "con aislamiento hasta el marco  +   Vidrio doble bajo emisivo U=2,5 W/m2K y Marco madera "
       "U=2,2 W/m2K  +   Permeabilidad huecos 9 (m3/hm2 100Pa)"},
      // The second column of packages sets a permeability of 3.
      {95,
       "Añadir 6 cm de aislamiento conductividad 0,04 W/mK a los muros y cubiertas  +   Puentes térmicos. "
       "Aislamiento continuo en fachada  +   Vidrio doble bajo emisivo < 0,03  U=1,8 W/m2K y Marco PVC 3 cámaras "
       "U=1,8 W/m2K  +   Permeabilidad huecos 3 (m3/hm2 100Pa)"},
      // Solar collectors covering 60 % and 70 % of the demand; the cooling
      // units a certifier enters with a seasonal EER of 4 and 4,5 (the
      // demand divided by 0,7 times that: 2,8 and 3,15).
      {55, "Instalación ACS. Aporte solar térmico 60%."},
      {97, "Instalación ACS. Aporte solar térmico 70%."},
      {53, "Instalación Refrigeración. EER estacional 4. Combustible:Electricidad."},
      {99, "Instalación Refrigeración. EER estacional 4,5. Combustible:Electricidad."},
      {101, "Instalación Calefacción. Caldera rendimiento estacional 85%. Biomasa."},
      // The water heater's seasonal figure: the same at every load, with
      // the power for every hour's draw.
      {54,
       "Instalación ACS. Caldera rendimiento estacional 75%. Combustible:Biomasa. Rendimiento igual a cualquier carga "
       "y potencia que cubra toda la demanda."},
      {96, "Instalación ACS. Bomba de calor aire-agua. COP estacional 3,5. Combustible:Electricidad."},
      {60, "Instalación fotovoltaica extra de 10 kW pico"},
      {49, "Recuperador Efi.térmica=84% con by-pass"},
      {44, "Factor solar modificado sólo verano vidrio (toldos o similares) 0,25"},
      {26, "Puentes térmicos. Aislamiento continuo en fachada"},
      {27, "Puentes térmicos. Pilares aislados"},
      {52, "Instalación Calefacción bomba calor. COP estacional 3. Combustible:Electricidad."},
      {100, "Instalación Calefacción bomba calor. COP estacional 3,5. Combustible:Electricidad."},
      {29, "Puentes térmicos. Pilares aislados y huecos con aislamiento hasta el marco"},
      {0, ""},
      {4, ""},
      {63, ""},
      {102, ""},
      {-1, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoMedidaMejora(c.numero), c.texto) << c.numero;
  // Number 32: two blanks before "U="; 61: the separator twice, none at the end.
  const std::string t61 = TextoMedidaMejora(61);
  size_t separadores = 0;
  for (size_t p = t61.find("  +   "); p != std::string::npos; p = t61.find("  +   ", p + 1)) ++separadores;
  EXPECT_EQ(separadores, 2u);
  EXPECT_NE(t61.substr(t61.size() - 6), "  +   ");
  // 100 and 52 differ only in "3,5" against "3".
  std::string t100 = TextoMedidaMejora(100);
  t100.replace(t100.find("3,5"), 3, "3");
  EXPECT_EQ(t100, TextoMedidaMejora(52));
  EXPECT_EQ(TForm1::TextoMedidaMejora(79), TextoMedidaMejora(79));
}

TEST(DefinicionMedidas, SetentaNumerosConTextoYVeintinueveHuecos) {
  const std::vector<int> huecos = {4,  7,  8,  10, 13, 14, 16, 19, 20, 22, 25, 28, 30, 33, 36,
                                   39, 42, 45, 63, 66, 69, 72, 75, 78, 81, 84, 87, 90, 93};
  ASSERT_EQ(huecos.size(), 29u);
  std::vector<int> conTexto;
  for (int n = -5; n <= 200; ++n) {
    const bool hueco = std::find(huecos.begin(), huecos.end(), n) != huecos.end();
    const std::string t = TextoMedidaMejora(n);
    if (n >= 3 && n <= 101 && !hueco) {
      EXPECT_FALSE(t.empty()) << n;
      conTexto.push_back(n);
    } else {
      EXPECT_TRUE(t.empty()) << n;
    }
  }
  EXPECT_EQ(conTexto.size(), 70u);
  EXPECT_EQ(NumerosMedidasMejora(), conTexto);
  // The combined packages end with the airtightness part of their column
  // (61 + 3r: 9, 62 + 3r: 3); the others never hold the separator.
  for (int n : conTexto) {
    const std::string t = TextoMedidaMejora(n);
    const bool paquete = n >= 61 && n <= 95;
    EXPECT_EQ(t.find("  +   ") != std::string::npos, paquete) << n;
    if (paquete) {
      const char* fin =
          (n - 61) % 3 == 0 ? "Permeabilidad huecos 9 (m3/hm2 100Pa)" : "Permeabilidad huecos 3 (m3/hm2 100Pa)";
      EXPECT_EQ(t.substr(t.size() - std::string_view(fin).size()), fin) << n;
    }
  }
}

// ===========================================================================
// Pictures
// ===========================================================================

class CapturasDefinicion : public ui::prueba::PruebaCapturas {
 protected:
  void SetUp() override {
    ui::prueba::PruebaCapturas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(HayDatosDePrograma()) << "Faltan las tablas de datos en " << PV_BIN_DIR;
    carpeta_ = CopiarCarpetaPrograma("capturas_definicion");
    rtl::FijarCarpetaPrograma(carpeta_);
    CarpetaProgramaGlobal = carpeta_.string();
    form = std::make_unique<TForm1>();
    definicion = std::make_unique<TFDefinicion>();
  }
  void TearDown() override {
    definicion.reset();
    form.reset();
    std::error_code ec;
    if (!carpeta_.empty()) fs::remove_all(carpeta_, ec);
  }
  fs::path carpeta_;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TFDefinicion> definicion;
};

TEST_F(CapturasDefinicion, PaginasDeLaPestana) {
  Edificio& e = *form->Gestor->activo;
  Recinto& r = *e.GetRecinto(0);
  r.Suelo_habitable_m2 = 100;
  r.Volumen_total_m3 = 300;
  r.Suelo_al_terreno_m2[0] = 100;
  e.GetComposicion(31)->U = 0.5f;
  {
    DatosGenerales d = e.GetDatosGenerales();
    d.Memo[0][0] = "Mantener las persianas bajadas en las horas de sol del verano.";
    d.Memo[0][1] = "Ventilar por la mañana, con las ventanas abiertas no más de diez minutos en invierno.";
    d.Memo[7][0] = "Primero la envolvente, después las instalaciones.";
    e.SetDatosGenerales(d);
  }
  form->Gestor->DuplicarActivo();
  {
    Edificio& m = *form->Gestor->activo;
    DatosGenerales d = m.GetDatosGenerales();
    d.MedidaMejora = "Aislamiento de fachada por el exterior";
    d.Memo[0] = {};
    d.Memo[0][0] = "Sistema de aislamiento térmico por el exterior de 8 cm sobre las fachadas, con sellado de juntas "
                   "de las carpinterías y tratamiento de los frentes de forjado.";
    d.Memo[7] = {};
    d.Memo[7][0] = "Requiere andamio y licencia de obra menor.";
    d.CBConfort = d.CBRuido = true;
    d.Coste = 3;
    d.PlazoAmortizacion = 2;
    m.SetDatosGenerales(d);
    m.GetRecinto(0)->Volumen_total_m3 = 320;
  }
  form->BotonesEdificios(form->MostrarEdificioBase());
  form->Show();
  form->Panel44->Hide();
  ASSERT_TRUE(ElegirPagina(form->TBDefinicionD));
  EXPECT_FALSE(ui::prueba::Capturar(*form, "definicion_textos_base").empty());
  ASSERT_TRUE(ElegirItem(form->RGEdificio, 1));
  EXPECT_FALSE(ui::prueba::Capturar(*form, "definicion_textos_mejora").empty());
  ASSERT_TRUE(ElegirPagina(form->TabSheet10));
  ASSERT_TRUE(ElegirPagina(form->TabSheet11));
  EXPECT_FALSE(ui::prueba::Capturar(*form, "definicion_datos_edificio").empty());
  ASSERT_TRUE(ElegirPagina(form->TabSheet12));
  EXPECT_FALSE(ui::prueba::Capturar(*form, "definicion_datos_comparados").empty());
}

}  // namespace
}  // namespace principal::prueba
