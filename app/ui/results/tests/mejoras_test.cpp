// The trend-study page of the results window as a user meets it: the 70
// measures laid out on three sub-pages, their marks and amounts loaded and
// stored, the three-measure warning, the trend results by selector, the
// heat-recovery group, the other-data memos and a picture.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "app/ui/results/reglas_mejoras.h"
#include "app/ui/results/tests/resultados_prueba.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Enfocar;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

constexpr const char* kAvisoMaximo =
    "Como máximo sólo se pueden indicar 3 mejoras, debe desmarcar alguna para realizar los cálculos";

class PaginaTendencias : public VentanaResultadosTest {
 protected:
  void SetUp() override {
    VentanaResultadosTest::SetUp();
    RegistrarVentanaResultados();
  }

  void Estudio(const std::string& edificio, const std::function<void(EstudioModificaciones&)>& cambio) {
    EstudioModificaciones e = Edif(edificio).GetEstudioModificaciones();
    cambio(e);
    Edif(edificio).SetEstudioModificaciones(e);
  }
  static void Marcar(EstudioModificaciones& e, int n, float precio = 0, float amortizacion = 0,
                     float seleccionada = 1) {
    const auto k = static_cast<std::size_t>(n);
    e.Seleccionada()[k] = seleccionada;
    e.precio()[k] = precio;
    e.amortizacion()[k] = amortizacion;
  }

  // The window open (its creation certifies with made-up results) on the
  // trend tab.
  TResultadosT& Tendencias(int perfil, int mejoras = 0) {
    Proyecto(perfil, mejoras);
    ResultadosFingidos();
    TResultadosT& r = AbrirResultados();
    EXPECT_TRUE(ElegirPagina(r.TabSheet5));
    return r;
  }

  int Avisos() const {
    int n = 0;
    for (const auto& m : host.mensajes) n += m.texto == kAvisoMaximo && m.titulo == "AVISO";
    return n;
  }
  // Every stored result and the flags, to check that the page keeps them.
  using Resumen = std::tuple<float, float, float, bool, bool>;
  std::map<std::string, Resumen> Resultados() {
    std::map<std::string, Resumen> m;
    for (const auto& [nombre, b] : Bloques())
      m[nombre] = {b.EmisionesTotales, b.DemandaCalefaccion[0], b.DemandaACS[0], b.TieneResultados(),
                   Edif(nombre).TieneResultados()};
    return m;
  }
};

bool Dentro(const ui::TControl* c, const ui::TWinControl* contenedor) {
  for (const ui::TWinControl* p = c->Parent(); p != nullptr; p = p->Parent())
    if (p == contenedor) return true;
  return false;
}

std::set<std::string> Rotulos(const ui::TWinControl* g) {
  std::set<std::string> s;
  for (int i = 0; i < g->ControlCount(); ++i)
    if (const auto* l = dynamic_cast<const ui::TLabel*>(g->Controls(i))) s.insert(l->Caption());
  return s;
}

// --- Layout -------------------------------------------------------------------------

using MedidasMejora = PaginaTendencias;

TEST_F(MedidasMejora, DisposicionDeLasSetentaMedidas) {
  Proyecto(0);
  ResultadosFingidos();
  TResultadosT& r = AbrirResultados("Resultados", false);
  ui::TTabSheet* paginas[3] = {r.TabSheet10, r.TabSheet12, r.TabSheet11};
  int porPagina[3] = {};
  std::map<std::pair<int, int>, const ui::TCheckBox*> celdas;  // (group, row*10+column)
  for (const reglas_mejoras::Medida& m : reglas_mejoras::Medidas()) {
    const std::string n = std::to_string(m.numero);
    SCOPED_TRACE(n);
    auto* cb = r.Buscar<ui::TCheckBox>("CBLL" + n);
    auto* ll = r.Buscar<ui::TLabel>("LL" + n);
    auto* eell = r.Buscar<ui::TEdit>("EELL" + n);
    auto* eela = r.Buscar<ui::TEdit>("EELA" + n);
    ASSERT_TRUE(cb && ll && eell && eela);
    EXPECT_EQ(r.Medida(m.numero).CB, cb);
    EXPECT_EQ(r.Medida(m.numero).EELA, eela);
    const char* grupo = reglas_mejoras::kGrupos[static_cast<std::size_t>(m.grupo)].nombre;
    EXPECT_EQ(cb->Parent()->Name(), grupo);
    for (const ui::TControl* c : std::initializer_list<const ui::TControl*>{ll, eell, eela})
      EXPECT_EQ(c->Parent(), cb->Parent());
    const int p = static_cast<int>(m.pagina);
    EXPECT_TRUE(Dentro(cb, paginas[p]));
    ++porPagina[p];
    EXPECT_TRUE(cb->Visible());
    EXPECT_FALSE(cb->Checked());
    EXPECT_TRUE(ll->Visible());
    EXPECT_EQ(ll->Caption(), "----");
    EXPECT_TRUE(ll->Font->Style().Contains(ui::fsBold));
    for (const ui::TEdit* e : {eell, eela}) {
      EXPECT_EQ(e->Text(), "0");
      EXPECT_FALSE(e->Visible());
    }
    // Box, label and amounts from left to right.
    EXPECT_LT(cb->Left(), ll->Left());
    EXPECT_LT(ll->Left(), eell->Left());
    EXPECT_LT(eell->Left(), eela->Left());
    celdas[{m.grupo, m.fila * 10 + m.columna}] = cb;
  }
  EXPECT_EQ(porPagina[0], 27);
  EXPECT_EQ(porPagina[1], 24);
  EXPECT_EQ(porPagina[2], 19);
  // Rows go down, columns go right.
  for (const auto& [clave, cb] : celdas) {
    const auto [g, rc] = clave;
    if (auto d = celdas.find({g, rc + 1}); d != celdas.end()) {
      EXPECT_GT(d->second->Left(), cb->Left()) << cb->Name();
      EXPECT_EQ(d->second->Top(), cb->Top()) << cb->Name();
    }
    if (auto d = celdas.find({g, rc + 10}); d != celdas.end()) { EXPECT_GT(d->second->Top(), cb->Top()) << cb->Name(); }
  }
  // Groups on their pages, from top to bottom.
  EXPECT_TRUE(Dentro(r.GroupBox41, r.TabSheet10));
  EXPECT_LT(r.GroupBox41->Top(), r.GroupBox42->Top());
  EXPECT_TRUE(Dentro(r.GroupBox3, r.TabSheet12));
  ui::TGroupBox* equipos[] = {r.GroupBox37, r.GroupBox38, r.GroupBox40, r.GroupBox9, r.GroupBox1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(Dentro(equipos[i], r.TabSheet11));
    if (i > 0) { EXPECT_GT(equipos[i]->Top(), equipos[i - 1]->Top()); }
  }
  EXPECT_EQ(r.GroupBox1->Caption(), "Recuperador de calor sensible (por vivienda) ");
  EXPECT_EQ(r.GroupBox9->Caption(), "Aporte Fotovoltaico extra ");
  // Captions of rows, headings and notes.
  const std::set<std::string> aislamiento = Rotulos(r.GroupBox41);
  for (const char* t : {"Cubiertas", "Muros", "Suelos", "Cubiertas+Muros+Suelos", "Puentes térmicos",
                        "+20mm aislamiento", "+60mm aislamiento", "Pilares y jambas aislados"})
    EXPECT_TRUE(aislamiento.count(t)) << t;
  const std::set<std::string> huecos = Rotulos(r.GroupBox42);
  for (const char* t : {"U Vidrio + U Marco", "FS Modificado sólo Verano", "Permeabilidad ",
                        "2,5 W/m2K (doble bajo emisivo)", "1,8 W/m2K (PVC 3 cámaras)", "0,25", "3 m3/hm2 (100 Pa)"})
    EXPECT_TRUE(huecos.count(t)) << t;
  const std::set<std::string> combinadas = Rotulos(r.GroupBox3);
  for (const char* t : {"Cub-Muros +60mm aislamiento*", "Cub-Muros +20mm aislamiento**",
                        "* P.T. aislamiento continuo", "** P.T. huecos con aislamiento hasta el marco",
                        "1,8 W/m2K (PVC 3 cám.)", " Permeabilidad"})
    EXPECT_TRUE(combinadas.count(t)) << t;
  const std::set<std::string> acs = Rotulos(r.GroupBox40);
  for (const char* t : {"Caldera", "Biomasa pellet", "de la demanda de ACS", "Añaden captadores solares para abastecer",
                        "Bomba calor aire-agua", "SCOP estacional", "60%", "70%", "75%", "85%", "3", "3,5"})
    EXPECT_TRUE(acs.count(t)) << t;
  // The cooling unit's columns: the seasonal EER a certifier enters for
  // the unit, whose sensible share (0,7) the study divides the cooling
  // demand by (2,8 and 3,15).
  const std::set<std::string> frio = Rotulos(r.GroupBox38);
  for (const char* t : {"SEER estacional", "4", "4,5"}) EXPECT_TRUE(frio.count(t)) << t;
  for (const char* t : {"2,8", "3,15"}) EXPECT_FALSE(frio.count(t)) << t;
  // The recovery measures by-pass and count their fans' electricity.
  const std::set<std::string> recuperador = Rotulos(r.GroupBox1);
  for (const char* t : {"Con by-pass; cuenta el consumo", "eléctrico de los ventiladores", "Eficiencia térmica", "75%",
                        "84%", "93%"})
    EXPECT_TRUE(recuperador.count(t)) << t;
  EXPECT_FALSE(recuperador.count("Sin consumo "));
  for (const char* t : {"+1 kW", "+3 kW", "+5 kW", "+10 kW"}) EXPECT_TRUE(Rotulos(r.GroupBox9).count(t)) << t;
  // No caption keeps a figure's mark.
  for (ui::TGroupBox* g : {r.GroupBox41, r.GroupBox42, r.GroupBox3, r.GroupBox37, r.GroupBox38, r.GroupBox40, r.GroupBox9,
                           r.GroupBox1})
    for (const std::string& t : Rotulos(g)) EXPECT_EQ(t.find('{'), std::string::npos) << t;
  // The box and label in "ACS" that are no measure.
  ASSERT_NE(r.Buscar<ui::TCheckBox>("CBLL197"), nullptr);
  EXPECT_EQ(r.CBLL197->Parent(), r.GroupBox40);
  EXPECT_FALSE(r.CBLL197->Visible());
  EXPECT_FALSE(r.CBLL197->OnClick);
  EXPECT_FALSE(r.LL197->Visible());
  // The base label before the first drawing.
  EXPECT_EQ(r.Label376->Caption(), "144 C (114 D)   ");
  EXPECT_EQ(r.Label376->Parent(), r.Panel20);
}

TEST_F(MedidasMejora, PestanasYSelectores) {
  TResultadosT& r = Tendencias(0);
  std::vector<std::string> pestanas;
  for (int i = 0; i < r.PageControl5->PageCount(); ++i)
    if (r.PageControl5->Pages(i)->TabVisible()) pestanas.push_back(r.PageControl5->Pages(i)->Caption());
  EXPECT_EQ(pestanas, (std::vector<std::string>{"Demanda", "Combinaciones demanda", "Equipos"}));
  EXPECT_EQ(r.PageControl5->ActivePage(), r.TabSheet10);
  struct Selector {
    ui::TRadioGroup* g;
    int items, indice;
    const char* item5;
  };
  for (const Selector& s : {Selector{r.RGTipoDatosMejoraDemanda, 10, 8, "Ahorros energ.prim.No renov%"},
                            Selector{r.RGTipoDatosMejoraDemandaComb, 10, 8, "Ahorros energ.prim.No renov %"},
                            Selector{r.RGTipoDatosMejoraSistema, 8, 6, "Ahorros emisiones CO2 %"},
                            Selector{r.RGTipoDatosMejoraDemandaSistemaCombi, 10, 8, "Ahorros energ.prim.No reonv %"}}) {
    SCOPED_TRACE(s.g->Name());
    EXPECT_EQ(s.g->Caption(), "Tipo de datos");
    EXPECT_EQ(s.g->Items->Count(), s.items);
    EXPECT_EQ(s.g->ItemIndex(), s.indice);
    EXPECT_EQ((*s.g->Items)[s.indice], "Calificación CO2");
    EXPECT_EQ((*s.g->Items)[5], s.item5);
  }
  EXPECT_EQ((*r.RGTipoDatosMejoraSistema->Items)[0], "Energ.final (kWh/m2 año)");
  EXPECT_TRUE(Dentro(r.RGTipoDatosMejoraDemandaSistemaCombi, r.TabSheet14));
  EXPECT_TRUE(r.BBAnalisisPuntual->Visible());
  EXPECT_FALSE(r.Panel20->Visible());
}

// --- Load ---------------------------------------------------------------------------

TEST_F(MedidasMejora, CargaDeMarcasEImportes) {
  Proyecto(0, 1);
  Estudio("Viejo", [](EstudioModificaciones& e) {
    Marcar(e, 3, 2000, 4, 0);   // not marked: its amounts are not shown
    Marcar(e, 5, 10, 1, 0.5f);  // neither 0.5, -1 nor 2 (below) is a mark
    Marcar(e, 6, 10, 1, -1);
    Marcar(e, 9, 0, 7.5f);  // marked at cost 0
    Marcar(e, 11, 6.3f, 1500);
    for (int n : {0, 1, 2, 4, 7}) Marcar(e, n, 99, 5, 0);
  });
  Estudio("Mejora_1", [](EstudioModificaciones& e) { Marcar(e, 12, 50, 5, 2); });
  ResultadosFingidos();
  const EstudioModificaciones antes = Edif("Viejo").GetEstudioModificaciones();
  TResultadosT& r = AbrirResultados();
  r.CBLL197->SetChecked(true);
  const auto resultados = Resultados();
  host.Limpiar();
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  struct Caso {
    int n;
    bool marcada;
    const char *precio, *amortizacion;
  };
  for (const Caso& c : {Caso{3, false, "0", "0"}, Caso{5, false, "0", "0"}, Caso{6, false, "0", "0"},
                        Caso{9, true, "0", "7,5"}, Caso{11, true, "6,30000019073486", "1500"},
                        Caso{101, false, "0", "0"}}) {
    const auto& m = r.Medida(c.n);
    EXPECT_EQ(m.CB->Checked(), c.marcada) << c.n;
    EXPECT_EQ(m.EELL->Text(), c.precio) << c.n;
    EXPECT_EQ(m.EELA->Text(), c.amortizacion) << c.n;
  }
  // The record as it was, member by member, the results kept, no warning.
  EXPECT_EQ(Edif("Viejo").GetEstudioModificaciones(), antes);
  EXPECT_EQ(Resultados(), resultados);
  EXPECT_TRUE(r.CBLL197->Checked());
  EXPECT_EQ(Avisos(), 0);
  EXPECT_EQ(r.EdificioRellenado(PaginaResultados::Tendencias), "Viejo");

  // A building without marks clears every box and edit.
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  ASSERT_TRUE(Gestor().EsActivo("Mejora_1"));
  for (const reglas_mejoras::Medida& m : reglas_mejoras::Medidas()) {
    EXPECT_FALSE(r.Medida(m.numero).CB->Checked()) << m.numero;
    EXPECT_EQ(r.Medida(m.numero).EELL->Text(), "0") << m.numero;
    EXPECT_EQ(r.Medida(m.numero).EELA->Text(), "0") << m.numero;
  }
  EXPECT_EQ(Edif("Viejo").GetEstudioModificaciones(), antes);
  EXPECT_EQ(Resultados(), resultados);
}

TEST_F(MedidasMejora, CargaConMasDeTresMarcasAvisaUnaVez) {
  Proyecto(0);
  Estudio("Viejo", [](EstudioModificaciones& e) {
    for (int n : {3, 5, 6, 9, 11}) Marcar(e, n, 100);
  });
  ResultadosFingidos();
  const EstudioModificaciones antes = Edif("Viejo").GetEstudioModificaciones();
  TResultadosT& r = AbrirResultados();
  host.Limpiar();
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  EXPECT_EQ(Avisos(), 1);
  EXPECT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(Edif("Viejo").GetEstudioModificaciones(), antes);
  for (int n : {3, 5, 6, 9, 11}) EXPECT_TRUE(r.Medida(n).CB->Checked()) << n;
}

// --- Marks and store --------------------------------------------------------------------

TEST_F(MedidasMejora, MarcasAvisoYGuardado) {
  Proyecto(0);
  Estudio("Viejo", [](EstudioModificaciones& e) {
    Marcar(e, 3, 2000, 4);
    Marcar(e, 5, 6.3f, 2);
    Marcar(e, 6, 1500, 3);
    Marcar(e, 12, 300, 6, 0);
    for (int n : {0, 1, 2, 4, 7}) Marcar(e, n, 99, 5, 0);
  });
  ResultadosFingidos();
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  const auto resultados = Resultados();
  host.Limpiar();
  const auto estudio = [&] { return Edif("Viejo").GetEstudioModificaciones(); };
  struct Paso {
    int n;
    bool marcada;
    int avisos;  // in all so far
  };
  // A fourth mark warns once and stays; with five, unmarking one warns again;
  // with four, unmarking one does not.
  for (const Paso& p : {Paso{9, true, 1}, Paso{11, true, 2}, Paso{11, false, 3}, Paso{9, false, 3},
                        Paso{47, true, 4}, Paso{3, false, 4}}) {
    ASSERT_TRUE(Pulsar(r.Medida(p.n).CB)) << p.n;
    EXPECT_EQ(r.Medida(p.n).CB->Checked(), p.marcada) << p.n;
    EXPECT_EQ(estudio().Seleccionada()[static_cast<std::size_t>(p.n)], p.marcada ? 1.0f : 0.0f) << p.n;
    EXPECT_EQ(Avisos(), p.avisos) << p.n;
  }
  EXPECT_EQ(host.mensajes.size(), 4u);
  // Unmarked, its amounts wait for the next store.
  EXPECT_EQ(estudio().precio()[3], 2000.0f);
  ASSERT_TRUE(Pulsar(r.Medida(12).CB));
  host.Limpiar();
  // Leaving the tab stores the amounts.
  ASSERT_TRUE(ElegirPagina(r.TabSheet3));
  EstudioModificaciones e = estudio();
  EXPECT_EQ(e.precio()[3], 0.0f);
  EXPECT_EQ(e.amortizacion()[3], 0.0f);
  EXPECT_EQ(e.precio()[5], 6.3f);
  EXPECT_EQ(e.amortizacion()[5], 2.0f);
  EXPECT_EQ(e.precio()[6], 1500.0f);
  // Marked since the load: 0, whatever the record held.
  EXPECT_EQ(e.precio()[12], 0.0f);
  EXPECT_EQ(e.amortizacion()[12], 0.0f);
  EXPECT_EQ(e.Seleccionada()[47], 1.0f);
  for (int n : {0, 1, 2, 4, 7}) {
    EXPECT_EQ(e.precio()[static_cast<std::size_t>(n)], 99.0f) << n;
    EXPECT_EQ(e.amortizacion()[static_cast<std::size_t>(n)], 5.0f) << n;
  }
  EXPECT_TRUE(host.mensajes.empty());
  // Once more without a change: nothing changes.
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  host.Limpiar();
  ASSERT_TRUE(Enfocar(r.Medida(5).CB));
  ASSERT_TRUE(ElegirPagina(r.TabSheet3));
  EXPECT_EQ(estudio(), e);
  // "00" and "" are 0 without a message.
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  host.Limpiar();
  r.Medida(5).EELL->SetText("00");
  EXPECT_EQ(estudio().precio()[5], 0.0f);
  r.Medida(5).EELA->SetText("");
  EXPECT_EQ(estudio().amortizacion()[5], 0.0f);
  EXPECT_TRUE(host.mensajes.empty());
  // The last slot, on "Equipos".
  ASSERT_TRUE(ElegirPagina(r.TabSheet11));
  ASSERT_TRUE(Pulsar(r.Medida(101).CB));
  EXPECT_EQ(estudio().Seleccionada()[101], 1.0f);
  EXPECT_EQ(Resultados(), resultados);
}

TEST_F(MedidasMejora, CadaEdificioGuardaSusPropiasMarcas) {
  Proyecto(0, 1);
  Estudio("Viejo", [](EstudioModificaciones& e) { Marcar(e, 3, 100, 1); });
  Estudio("Mejora_1", [](EstudioModificaciones& e) { Marcar(e, 9, 900, 9); });
  ResultadosFingidos();
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  const EstudioModificaciones viejo = Edif("Viejo").GetEstudioModificaciones();
  const EstudioModificaciones mejora = Edif("Mejora_1").GetEstudioModificaciones();
  ASSERT_TRUE(Enfocar(r.Medida(3).CB));
  // The building switch on another page, then back and out again.
  ASSERT_TRUE(ElegirPagina(r.TabSheet3));
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  EXPECT_FALSE(r.Medida(3).CB->Checked());
  EXPECT_TRUE(r.Medida(9).CB->Checked());
  EXPECT_EQ(r.Medida(9).EELL->Text(), "900");
  ASSERT_TRUE(Enfocar(r.Medida(9).CB));
  ASSERT_TRUE(ElegirPagina(r.TabSheet3));
  EXPECT_EQ(Edif("Viejo").GetEstudioModificaciones(), viejo);
  EXPECT_EQ(Edif("Mejora_1").GetEstudioModificaciones(), mejora);

  // The active building changed behind the panel's back: a store or a mark
  // fills the panel again and stores nothing.
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  ASSERT_EQ(r.EdificioRellenado(PaginaResultados::Tendencias), "Mejora_1");
  ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  r.GuardarEstudioModificaciones();
  EXPECT_EQ(Edif("Viejo").GetEstudioModificaciones(), viejo);
  EXPECT_EQ(r.EdificioRellenado(PaginaResultados::Tendencias), "Viejo");
  EXPECT_TRUE(r.Medida(3).CB->Checked());
  ASSERT_TRUE(Gestor().ActivarEdificio("Mejora_1"));
  ASSERT_TRUE(Pulsar(r.Medida(3).CB));
  EXPECT_EQ(Edif("Viejo").GetEstudioModificaciones(), viejo);
  EXPECT_EQ(Edif("Mejora_1").GetEstudioModificaciones(), mejora);
  EXPECT_FALSE(r.Medida(3).CB->Checked());
  EXPECT_TRUE(r.Medida(9).CB->Checked());
}

// --- Memos --------------------------------------------------------------------------------

TEST_F(MedidasMejora, MemosDeOtrosDatos) {
  TResultadosT& r = Tendencias(0, 1);
  Estudio("Viejo", [](EstudioModificaciones& e) {
    for (auto& fila : e.TextosEstudio1)
      for (auto& t : fila) t = "antes";
  });
  r.PageControl5->SetActivePage(r.TabSheet8);
  ASSERT_TRUE(r.TabSheet8->Showing());
  const auto resultados = Resultados();
  const auto fila = [&](int f) { return Edif("Viejo").GetEstudioModificaciones().TextosEstudio1[static_cast<std::size_t>(f)]; };
  const auto escribir = [&](ui::TMemo* m, const std::string& texto) {
    ASSERT_TRUE(Enfocar(m));
    m->SetText(texto);
    Salir(m);
  };
  host.Limpiar();
  escribir(r.MemoMejora2, "a\nb\nc");
  EXPECT_EQ(fila(1)[0], "a");
  EXPECT_EQ(fila(1)[2], "c");
  for (std::size_t i = 3; i < 10; ++i) EXPECT_EQ(fila(1)[i], "") << i;
  EXPECT_EQ(fila(1)[10], "antes");
  EXPECT_EQ(fila(0)[0], "antes");
  EXPECT_EQ(fila(2)[0], "antes");
  EXPECT_TRUE(host.mensajes.empty());

  // Ten lines: all stored, the memo as it was.
  escribir(r.MemoMejora1, "l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nl10");
  EXPECT_EQ(fila(0)[9], "l10");
  EXPECT_EQ(r.MemoMejora1->Lines->Count(), 10);
  EXPECT_TRUE(host.mensajes.empty());
  // Eleven lines, the tenth empty: one message, cut to ten.
  escribir(r.MemoMejora1, "l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9\n\nl11");
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "Se han definido más de 10 líneas, se recorta el texto a las 10 primeras líneas");
  EXPECT_EQ(host.mensajes[0].titulo, "ATENCION");
  EXPECT_EQ(r.MemoMejora1->Lines->Count(), 10);
  EXPECT_EQ(r.MemoMejora1->Lines->Get(8), "l9");
  EXPECT_EQ(r.MemoMejora1->Lines->Get(9), "");
  EXPECT_EQ(fila(0)[8], "l9");
  EXPECT_EQ(fila(0)[9], "");
  EXPECT_EQ(fila(0)[10], "antes");

  // A paragraph that wraps over three lines fills three slots.
  std::string largo;
  while (true) {
    r.MemoMejora3->SetText(largo + " palabra");
    if (r.MemoMejora3->LineasMostradas().size() > 3) break;
    largo += " palabra";
  }
  r.MemoMejora3->SetText(largo);
  const std::vector<std::string> mostradas = r.MemoMejora3->LineasMostradas();
  ASSERT_EQ(mostradas.size(), 3u);
  host.Limpiar();
  escribir(r.MemoMejora3, largo);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(fila(2)[i], mostradas[i]) << i;
  EXPECT_EQ(fila(2)[3], "");
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(Resultados(), resultados);

  // Shown for one building, the memos store nothing into another.
  const EstudioModificaciones viejo = Edif("Viejo").GetEstudioModificaciones();
  const EstudioModificaciones mejora = Edif("Mejora_1").GetEstudioModificaciones();
  ASSERT_TRUE(Gestor().ActivarEdificio("Mejora_1"));
  escribir(r.MemoMejora2, "otro");
  EXPECT_EQ(Edif("Viejo").GetEstudioModificaciones(), viejo);
  EXPECT_EQ(Edif("Mejora_1").GetEstudioModificaciones(), mejora);
}

// --- Trend results ----------------------------------------------------------------------

using TendenciasMejora = PaginaTendencias;

TEST_F(TendenciasMejora, ResultadosSegunSelectorYVigencia) {
  Proyecto(0);
  Estudio("Viejo", [](EstudioModificaciones& e) {
    e.DemandaTotal()[1] = 120;
    e.DemandaTotal()[9] = 90;
    e.DemandaTotal()[3] = 130;
    e.EnergiaFinalTotalEsp()[1] = 200;
    e.EnergiaFinalTotalEsp()[51] = 150;
    e.EmisionesTotal()[1] = 20;
    e.LetraEmisionesTotales()[1] = "C";
    e.EmisionesTotal()[9] = 12.5f;
    e.LetraEmisionesTotales()[9] = "B";
  });
  ResultadosFingidos();
  TResultadosT& r = AbrirResultados();
  for (int n : {1, 3, 9, 51}) Edif("Viejo").SellarCasoEstudio(n);
  const auto resultados = Resultados();
  const EstudioModificaciones estudio = Edif("Viejo").GetEstudioModificaciones();
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  // "Calificación CO2" at start.
  EXPECT_EQ(r.Label376->Caption(), "C 20,00");
  EXPECT_EQ(r.Label376->Color(), ui::RGB(178, 255, 0));
  EXPECT_EQ(r.Medida(9).LL->Caption(), "B 12,50");
  EXPECT_EQ(r.Medida(9).LL->Color(), ui::RGB(77, 255, 0));
  // Never studied: "----", on every page.
  EXPECT_EQ(r.Medida(5).LL->Caption(), "----");
  EXPECT_EQ(r.Medida(60).LL->Caption(), "----");
  ASSERT_TRUE(ElegirItem(r.RGTipoDatosMejoraDemanda, 0));
  EXPECT_EQ(r.Label376->Caption(), "120,00 kWh/m2 año");
  EXPECT_EQ(r.Label376->Color(), ui::clWhite);
  EXPECT_EQ(r.Medida(9).LL->Caption(), "90,00");
  EXPECT_EQ(r.Medida(9).LL->Color(), ui::clWhite);
  EXPECT_EQ(r.Medida(3).LL->Color(), ui::clSilver);
  ASSERT_TRUE(ElegirItem(r.RGTipoDatosMejoraDemanda, 1));
  // Savings: (120 - 90) / 120 and (120 - 130) / 120, the raise on silver.
  EXPECT_EQ(r.Medida(9).LL->Caption(), "25,00");
  EXPECT_EQ(r.Medida(9).LL->Color(), ui::clWhite);
  EXPECT_EQ(r.Medida(3).LL->Caption(), "-8,33");
  EXPECT_EQ(r.Medida(3).LL->Color(), ui::clSilver);
  EXPECT_EQ(r.Label376->Caption(), "120,00 kWh/m2 año");
  ASSERT_TRUE(ElegirItem(r.RGTipoDatosMejoraDemanda, 6));
  EXPECT_EQ(r.Label376->Caption(), "20,00 kgCO2/m2 año");

  // The equipment selector at 0 shows what a demand selector shows at 2.
  ASSERT_TRUE(ElegirItem(r.RGTipoDatosMejoraDemanda, 2));
  std::vector<std::string> demanda;
  for (const reglas_mejoras::Medida& m : reglas_mejoras::Medidas()) demanda.push_back(r.Medida(m.numero).LL->Caption());
  EXPECT_EQ(r.Medida(51).LL->Caption(), "150,00");
  ASSERT_TRUE(ElegirPagina(r.TabSheet11));
  ASSERT_TRUE(ElegirItem(r.RGTipoDatosMejoraSistema, 0));
  std::vector<std::string> sistema;
  for (const reglas_mejoras::Medida& m : reglas_mejoras::Medidas()) sistema.push_back(r.Medida(m.numero).LL->Caption());
  EXPECT_EQ(sistema, demanda);

  // A change of calculation data makes every case stale.
  Edif("Viejo").GetComposicion(0)->U = 0.3f;
  Edif("Viejo").InvalidarResultados();
  ASSERT_TRUE(ElegirItem(r.RGTipoDatosMejoraSistema, 1));
  EXPECT_EQ(r.Label376->Caption(), "----");
  EXPECT_EQ(r.Medida(51).LL->Caption(), "----");
  EXPECT_EQ(r.Medida(51).LL->Color(), ui::clWhite);
  // The drawing stores nothing.
  EXPECT_EQ(Edif("Viejo").GetEstudioModificaciones(), estudio);
  (void)resultados;
}

TEST_F(TendenciasMejora, GrupoDelRecuperadorAlMostrarEquipos) {
  Proyecto(4, 1);
  for (const char* n : {"Viejo", "Mejora_1"}) {
    DatosGenerales d = Edif(n).GetDatosGenerales();
    d.ManejoVentilacion = std::string(n) == "Viejo" ? "UTA" : "UTA ";
    Edif(n).SetDatosGenerales(d);
  }
  ResultadosFingidos();
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  ASSERT_TRUE(ElegirPagina(r.TabSheet11));
  EXPECT_TRUE(r.GroupBox1->Visible());
  // A switch while "Equipos" shows redraws, but leaves the group as it is.
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  ASSERT_TRUE(Gestor().EsActivo("Mejora_1"));
  EXPECT_TRUE(r.GroupBox1->Visible());
  ASSERT_TRUE(ElegirPagina(r.TabSheet10));
  ASSERT_TRUE(ElegirPagina(r.TabSheet11));
  EXPECT_FALSE(r.GroupBox1->Visible());
}

TEST_F(TendenciasMejora, CambioDeSubpaginaActivaElEdificioElegido) {
  Proyecto(0, 3);
  Estudio("Mejora_3", [](EstudioModificaciones& e) {
    e.EnergiaFinalTotalEsp()[1] = 80;
    Marcar(e, 52, 700);
  });
  Estudio("Viejo", [](EstudioModificaciones& e) { e.EnergiaFinalTotalEsp()[1] = 200; });
  ResultadosFingidos();
  TResultadosT& r = AbrirResultados();
  Edif("Viejo").SellarCasoEstudio(1);
  Edif("Mejora_3").SellarCasoEstudio(1);
  ASSERT_TRUE(ElegirPagina(r.TabSheet5));
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 3));
  r.RGTipoDatosMejoraSistema->SetItemIndex(0);
  ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  ASSERT_TRUE(ElegirPagina(r.TabSheet11));
  EXPECT_TRUE(Gestor().EsActivo("Mejora_3"));
  EXPECT_EQ(r.Label376->Caption(), "80,00 kWh/m2 año");
  EXPECT_TRUE(r.Medida(52).CB->Checked());
  EXPECT_EQ(r.EdificioRellenado(PaginaResultados::Tendencias), "Mejora_3");
  EXPECT_TRUE(r.BBAnalisisPuntual->Visible());
}

// --- Picture ---------------------------------------------------------------------------

class CapturasTendencias : public ui::prueba::PruebaCapturas {};

TEST_F(CapturasTendencias, LasTresPaginasDeMedidas) {
  if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas de datos";
  CarpetaDeCaptura carpeta("captura_tendencias");
  auto form = std::make_unique<TForm1>();
  Edificio& viejo = *form->Gestor->GetEdificio("Viejo");
  proyecto_prueba::PrepararEdificio(viejo, 0);
  RegistrarVentanaResultados();
  auto r = std::make_unique<TResultadosT>();
  r->SetWindowState(ui::wsNormal);
  r->SetBounds(0, 0, 1280, 900);
  r->Show();
  EstudioModificaciones e = viejo.GetEstudioModificaciones();
  const char* letras[] = {"A", "B", "C", "D", "E", "F", "G"};
  e.EmisionesTotal()[1] = 30;
  e.LetraEmisionesTotales()[1] = "D";
  int i = 0;
  for (const reglas_mejoras::Medida& m : reglas_mejoras::Medidas()) {
    const auto k = static_cast<std::size_t>(m.numero);
    e.EmisionesTotal()[k] = 10.0f + static_cast<float>(i % 30);
    e.LetraEmisionesTotales()[k] = letras[i % 7];
    // Final energy around the base's 50: savings and rises.
    e.EnergiaFinalTotalEsp()[k] = 40.0f + static_cast<float>(i % 17);
    ++i;
  }
  e.EnergiaFinalTotalEsp()[1] = 50;
  e.Seleccionada()[9] = e.Seleccionada()[62] = e.Seleccionada()[52] = 1;
  viejo.SetEstudioModificaciones(e);
  for (int n = 1; n <= 101; ++n)
    if (n != 5) viejo.SellarCasoEstudio(n);
  ASSERT_TRUE(ElegirPagina(r->TabSheet5));
  for (auto [pagina, nombre] : {std::pair{r->TabSheet10, "resultados_tendencias_demanda"},
                                std::pair{r->TabSheet12, "resultados_tendencias_combinaciones"},
                                std::pair{r->TabSheet11, "resultados_tendencias_equipos"}}) {
    if (r->PageControl5->ActivePage() != pagina) { ASSERT_TRUE(ElegirPagina(pagina)); }
    const fs::path png = ui::prueba::Capturar(*r, nombre);
    ASSERT_FALSE(png.empty()) << nombre;
    EXPECT_GT(fs::file_size(png), 10000u) << nombre;
  }
  // "Equipos" with the savings of final energy: rises negative, on silver.
  ASSERT_TRUE(ElegirItem(r->RGTipoDatosMejoraSistema, 1));
  EXPECT_EQ(r->Medida(51).LL->Color() == ui::clSilver, r->Medida(51).LL->Caption().front() == '-');
  EXPECT_FALSE(ui::prueba::Capturar(*r, "resultados_tendencias_equipos_ahorros").empty());
  r.reset();
  form.reset();
  RegistrarPaginaResultados(PaginaResultados::Tendencias, {});
  RegistrarPaginaResultados(PaginaResultados::Detalle, {});
}

}  // namespace
}  // namespace resultados_prueba
