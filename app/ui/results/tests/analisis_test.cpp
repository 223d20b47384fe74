// The sub-tab "Análisis técnico" of the results window as a user meets it:
// the shown building against "Viejo" with the figures of the certification
// (the demands from the monthly tables) or of a stand-in that answers by the building active at each call,
// the letters of the summary, the rules on cooling and lighting, the active
// building kept, a failing figure and the building switch.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <tuple>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/results/reglas_analisis.h"
#include "app/ui/results/tests/resultados_prueba.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;

constexpr const char* kNombres[6] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};

// The figures of each building, the same for every service and result
// type unless given; the demands apart. It notes the building active at
// every call and can fail for one building.
class FuentePorEdificio : public reglas_analisis::Fuente {
 public:
  explicit FuentePorEdificio(const GestorEdifActivo& g) : g_(g) {}
  std::map<std::string, float> valor;
  std::map<std::tuple<std::string, int, int>, float> propio;
  std::string fallaEn;
  std::vector<std::string> activos;

  float TotalAnualPorM2(int servicio, int tipo) override {
    const std::string n = Nota();
    const auto i = propio.find({n, servicio, tipo});
    return i != propio.end() ? i->second : valor[n];
  }
  float DemandaAnualPorM2(bool) override { return valor[Nota()]; }
  // The total answers as service 0 of the building.
  float TotalCertificado(int tipo) override { return TotalAnualPorM2(0, tipo); }

 private:
  std::string Nota() {
    const std::string n = g_.NombreActivo();
    activos.push_back(n);
    if (n == fallaEn) throw std::runtime_error("tabla mensual ilegible");
    return n;
  }
  const GestorEdifActivo& g_;
};

class AnalisisTecnico : public VentanaResultadosTest {
 protected:
  void SetUp() override {
    VentanaResultadosTest::SetUp();
    RegistrarVentanaResultados();
  }

  // Results by hand for every building: monthly consumption that the
  // monthly tables turn into figures (heating 45,67 kWh/m2 for "Viejo"),
  // and the letters of the summary.
  void Resultados(const std::string& zona = "", const std::string& objetivo = "") {
    for (int i = 0; i < 6; ++i) {
      Edificio* e = Gestor().GetEdificio(kNombres[i]);
      if (e == nullptr) continue;
      if (!zona.empty()) {
        Localizacion l = e->GetLocalizacion();
        l.ZonaClimatica = zona;
        e->SetLocalizacion(l);
      }
      if (!objetivo.empty()) {
        DatosGenerales d = e->GetDatosGenerales();
        d.Tiposimulacion = objetivo;
        e->SetDatosGenerales(d);
      }
      const float f = 1.0f - 0.1f * static_cast<float>(i);
      BaseCalculo b = e->GetCalculo()->Base();
      b.GasNaturalCalefaccion[1] = 4567.0f * f;
      b.ElecEquiposRefrigeracion[7] = 1200.0f * f;
      b.ElecEquiposACS[2] = 800.0f * f;
      b.EFinalVentilacion[3] = 250.0f * f;
      b.EFinalIlu[4] = 333.0f * f;
      // The year of each service as the certification counts it (final
      // energy, non-renewable primary energy, emissions alike): heating
      // 1,114, cooling 2,224, hot water 3,334, ventilation 4,444, lighting
      // 5,554, times f.
      using R = BaseCalculo::RegistroMensual;
      for (auto filas : {std::array<R*, 5>{&b.EFinalCalefaccion, &b.EFinalRefrigeracion, &b.EFinalACS,
                                           &b.EFinalVentilacion, &b.EFinalIlu},
                         std::array<R*, 5>{&b.EPriNoRCalefaccion, &b.EPriNoRRefrigeracion, &b.EPriNoRACS,
                                           &b.EPriNoRVentilacion, &b.EPriNoRIlu},
                         std::array<R*, 5>{&b.EmisionesCalefaccion, &b.EmisionesRefrigeracion, &b.EmisionesACS,
                                           &b.EmisionesVentilacion, &b.EmisionesIlu}})
        for (std::size_t s = 0; s < 5; ++s) (*filas[s])[0] = (1.114f + 1.11f * static_cast<float>(s)) * f;
      b.DemandaCalefaccion[1] = -30.0f * f;
      b.DemandaRefrigeracion[7] = 9.0f * f;
      b.DemandaCalefaccion[0] = 30.0f * f;
      b.DemandaRefrigeracion[0] = 9.0f * f;
      b.EmisionesTotales = 12.0f * f;
      b.EPriNoRTotales = 50.0f * f;
      b.LetraDemandaCalefaccion = "E";
      b.LetraDemandaRefrigeracion = objetivo == "Simulacion" ? "( - )" : "D";
      b.LetraEmisionesCalefaccion = i == 0 ? "F" : "C";
      b.LetraEmisionesRefrigeracion = objetivo == "Simulacion" ? "( - )" : "B";
      b.LetraEmisionesACS = "D";
      b.LetraEmisionesTotales = i == 0 ? "E" : "C";
      b.LetraEPriNoRCalefaccion = "G";
      b.LetraEPriNoRRefrigeracion = objetivo == "Simulacion" ? "( - )" : "A";
      b.LetraEPriNoRACS = "E";
      b.LetraEPriNoRTotales = "F";
      // The scale the run read, and a tertiary building's reference figures
      // that make it (without one the building has no rating).
      for (int k = 0; k < 6; ++k) b.LimitesEscala(k).fill(10.0f * static_cast<float>(k + 1));
      for (float* r : {&b.RefEdificioEmisionesCalefaccion, &b.RefEdificioEmisionesRefrigeracion,
                       &b.RefEdificioEmisionesACS, &b.RefEdificioEmisionesIluminacion})
        *r = 3.0f;
      for (float* r : {&b.RefEdificioEPriNoRCalefaccion, &b.RefEdificioEPriNoRRefrigeracion, &b.RefEdificioEPriNoRACS,
                       &b.RefEdificioEPriNoRIluminacion})
        *r = 12.0f;
      b.RefEdificioEPriNoRTotales = 48.0f;
      b.RefEdificioDemandaCalefaccion = 30.0f;
      b.RefEdificioDemandaRefrigeracion = 9.0f;
      e->GetCalculo()->Base() = b;
    }
  }

  // The project, its results, the window open and the building `activo`
  // shown.
  TResultadosT& AbrirCon(int perfil, int mejoras, int activo = 0) {
    Proyecto(perfil, mejoras);
    Resultados();
    TResultadosT& r = AbrirResultados();
    if (activo != 0) {
      EXPECT_TRUE(ElegirItem(r.RGEdificio, activo));
    }
    return r;
  }

  static std::array<ui::TStringGrid*, 4> Rejillas(const TResultadosT& r) {
    return {r.SGMejora, r.SGMejora1, r.SGMejora2, r.SGMejora3};
  }
  // The first word of a summary label (its letter).
  static std::string Letra(const ui::TLabel* l) { return l->Caption().substr(0, l->Caption().find(' ')); }
};

TEST_F(AnalisisTecnico, DisposicionYCabeceras) {
  TResultadosT& r = AbrirCon(0, 1);
  ASSERT_TRUE(ElegirPagina(r.TabSheet6));
  EXPECT_EQ(r.TabSheet6->Caption(), "Análisis técnico");
  const int tops[4] = {73, 177, 281, 393};
  const auto g = Rejillas(r);
  for (int i = 0; i < 4; ++i) {
    ui::TStringGrid* s = g[static_cast<std::size_t>(i)];
    EXPECT_EQ(s->Left(), 40);
    EXPECT_EQ(s->Top(), tops[i]);
    EXPECT_EQ(s->Height(), 88);
    EXPECT_EQ(s->Width(), i == 3 ? 473 : 1041);
    EXPECT_EQ(s->ColCount(), i == 3 ? 6 : 14);
    EXPECT_EQ(s->RowCount(), 3);
    EXPECT_EQ(s->ColWidths(0), 110);
    EXPECT_EQ(s->ColWidths(2), 70);
    EXPECT_EQ(s->DefaultRowHeight(), 24);
    EXPECT_EQ(s->Cell(1, 2), "Ahorro");
  }
  EXPECT_EQ(r.SGMejora->Cell(0, 0), "Energía Final");
  EXPECT_EQ(r.SGMejora1->Cell(0, 1), "  (kgCO2/m2 año)");
  EXPECT_EQ(r.SGMejora2->Cell(0, 0), "E.prim.no renov.");
  EXPECT_EQ(r.SGMejora3->Cell(1, 1), "Demanda");
  for (ui::TStringGrid* s : {r.SGMejora1, r.SGMejora2}) {
    EXPECT_EQ(s->Cell(11, 0), "%");
    EXPECT_EQ(s->Cell(9, 0), "Cali,%");
    EXPECT_EQ(s->Cell(10, 0), "Valor");
  }
  for (ui::TStringGrid* s : {r.SGMejora, r.SGMejora1, r.SGMejora2}) EXPECT_EQ(s->Cell(11, 1), "");
  struct Rotulo {
    ui::TLabel* l;
    const char* texto;
    int x;
  };
  for (const Rotulo& c : {Rotulo{r.Label64, "Calefacción", 232}, Rotulo{r.Label65, "Refrigeración", 392},
                          Rotulo{r.Label66, "ACS", 560}, Rotulo{r.Label75, "Iluminación", 672},
                          Rotulo{r.Label76, "Ventilación", 808}, Rotulo{r.Label77, "Total", 984}}) {
    EXPECT_EQ(c.l->Caption(), c.texto);
    EXPECT_EQ(c.l->Left(), c.x);
    EXPECT_EQ(c.l->Top(), 56);
    EXPECT_TRUE(c.l->Font->Style().Contains(ui::fsBold));
    // Their click starts the improvement study.
    EXPECT_TRUE(static_cast<bool>(c.l->OnClick)) << c.texto;
  }
}

TEST_F(AnalisisTecnico, ViejoMostradoConLasCifrasDeLaCertificacion) {
  TResultadosT& r = AbrirCon(4, 1);
  ASSERT_TRUE(ElegirPagina(r.TabSheet6));
  ASSERT_TRUE(Gestor().EsActivo("Viejo"));
  const auto g = Rejillas(r);
  // Each service as the certification counts it in its total (heating
  // 1,114, cooling 2,224, hot water 3,334, lighting 5,554, ventilation
  // 4,444 in every grid), two decimals; the total of a tertiary building
  // is their sum, 16,67, rounded once (not 16,65, the sum of the cells).
  const std::array<const char*, 7> textos = {"", "1,11", "2,22", "3,33", "5,55", "4,44", "16,67"};
  const std::array<float, 7> valores = {0, 1.11f, 2.22f, 3.33f, 5.55f, 4.44f, 16.67f};
  for (int i = 0; i < 3; ++i)
    for (int k = 1; k <= 6; ++k) {
      ui::TStringGrid* s = g[static_cast<std::size_t>(i)];
      EXPECT_EQ(s->Cell(2 * k, 1), textos[static_cast<std::size_t>(k)]) << i << " " << k;
      EXPECT_EQ(s->Cell(2 * k, 2), "0,00") << i << " " << k;
      EXPECT_EQ(s->Cell(2 * k + 1, 2), "0,00") << i << " " << k;
      EXPECT_FLOAT_EQ(form->ValoresAnalisisTecnico[static_cast<std::size_t>(6 * i + k - 1)],
                      valores[static_cast<std::size_t>(k)])
          << i << " " << k;
    }
  // The demands as the monthly tables show them.
  EXPECT_EQ(r.SGMejora3->Cell(2, 1), "30,00");
  EXPECT_EQ(r.SGMejora3->Cell(4, 1), "9,00");
  for (int c : {2, 3, 4, 5}) EXPECT_EQ(r.SGMejora3->Cell(c, 2), "0,00") << c;
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(AnalisisTecnico, AhorrosDeLaParteConUnaFuenteDeCifras) {
  TResultadosT& r = AbrirCon(0, 3, 3);
  FuentePorEdificio f(Gestor());
  r.FuenteAnalisis = &f;
  struct Caso {
    float base, mostrado;
    const char *valor, *ahorro, *porcentaje;
  };
  const Caso casos[] = {{50.0f, 60.0f, "60,00", "-10,00", "-20,00"},
                        {0.0f, 12.5f, "12,50", "-12,50", "0,00"},
                        {1334.56f, 100.0f, "100,00", "1234,60", "92,51"}};
  for (const Caso& c : casos) {
    f.valor = {{"Viejo", c.base}, {"Mejora_3", c.mostrado}};
    f.activos.clear();
    r.MostrarAnalisisTecnico();
    // "Mejora_3" was active before and is after; the base figures were
    // taken with "Viejo" active, the rest with "Mejora_3".
    EXPECT_TRUE(Gestor().EsActivo("Mejora_3"));
    ASSERT_FALSE(f.activos.empty());
    EXPECT_EQ(f.activos.front(), "Viejo");
    EXPECT_EQ(f.activos.back(), "Mejora_3");
    for (ui::TStringGrid* s : {r.SGMejora, r.SGMejora1, r.SGMejora2})
      for (int k : {1, 2, 3, 5, 6}) {
        EXPECT_EQ(s->Cell(2 * k, 1), c.valor) << s->Name() << " " << k;
        EXPECT_EQ(s->Cell(2 * k, 2), c.ahorro) << s->Name() << " " << k;
        EXPECT_EQ(s->Cell(2 * k + 1, 2), c.porcentaje) << s->Name() << " " << k;
      }
    EXPECT_EQ(r.SGMejora3->Cell(4, 2), c.ahorro);
    EXPECT_EQ(r.SGMejora3->Cell(5, 2), c.porcentaje);
    EXPECT_EQ(form->ValoresAnalisisTecnico[18], c.base);
  }
  // The summary ends rated by emissions.
  EXPECT_EQ(r.RGCalificacion->ItemIndex(), 0);
  r.FuenteAnalisis = nullptr;
}

TEST_F(AnalisisTecnico, LetrasDelResumenEIluminacionSegunElUso) {
  for (int perfil : {0, 4}) {
    const bool terciario = perfil >= 3;
    AbrirPrincipal(carpeta_);
    TResultadosT& r = AbrirCon(perfil, 1, 1);
    ASSERT_TRUE(ElegirPagina(r.TabSheet6));
    ASSERT_TRUE(Gestor().EsActivo("Mejora_1"));
    // Emissions letters as the summary shows them now (rated by emissions).
    EXPECT_EQ(r.SGMejora1->Cell(3, 1), Letra(r.LabefCOCalefLetra)) << perfil;
    EXPECT_EQ(r.SGMejora1->Cell(7, 1), Letra(r.LabefCOACSLetra)) << perfil;
    EXPECT_EQ(r.SGMejora1->Cell(13, 1), Letra(r.LabefCOTotalLetra)) << perfil;
    EXPECT_EQ(r.SGMejora3->Cell(3, 1), Letra(r.LabelDemCalefLetra)) << perfil;
    if (!terciario) {
      EXPECT_EQ(r.SGMejora1->Cell(3, 1), "C");
      EXPECT_EQ(r.SGMejora1->Cell(5, 1), "B");
      EXPECT_EQ(r.SGMejora2->Cell(3, 1), "G");
      EXPECT_EQ(r.SGMejora2->Cell(13, 1), "F");
      EXPECT_EQ(r.SGMejora3->Cell(5, 1), "D");
    }
    for (ui::TStringGrid* s : {r.SGMejora, r.SGMejora1, r.SGMejora2}) {
      if (terciario) {
        EXPECT_NE(s->Cell(8, 1), "") << s->Name();
        EXPECT_NE(s->Cell(8, 2), "") << s->Name();
      } else {
        for (int c : {8, 9}) EXPECT_EQ(s->Cell(c, 1), "") << s->Name();
        for (int c : {8, 9}) EXPECT_EQ(s->Cell(c, 2), "") << s->Name();
      }
    }
    if (terciario) {
      EXPECT_EQ(r.SGMejora1->Cell(9, 1), Letra(r.LabefCOILULetra));
      EXPECT_NE(r.SGMejora1->Cell(9, 1), "");
    }
    // The lighting the certification counts: (1,114 + 4,44) x 0,9 = 4,9986.
    EXPECT_EQ(r.SGMejora->Cell(8, 1), terciario ? "5,00" : "");
    ventana.reset();
  }
}

TEST_F(AnalisisTecnico, RefrigeracionNoContabilizadaEnD1) {
  struct Caso {
    int perfil;
    const char* objetivo;
    bool refrigeracion;
  };
  for (const Caso& c : {Caso{0, "Certificacion", false}, Caso{0, "Simulacion", true}, Caso{4, "Certificacion", true}}) {
    const std::string que = std::to_string(c.perfil) + " " + c.objetivo;
    AbrirPrincipal(carpeta_);
    Proyecto(c.perfil, 1, c.objetivo);
    Resultados("D1", c.objetivo);
    TResultadosT& r = AbrirResultados();
    ASSERT_TRUE(ElegirPagina(r.TabSheet6)) << que;
    // Value, letter, saving and percentage (the final-energy grid has no letters).
    for (ui::TStringGrid* s : Rejillas(r)) {
      EXPECT_EQ(s->Cell(4, 1).empty(), !c.refrigeracion) << que << " " << s->Name();
      EXPECT_EQ(s->Cell(4, 2).empty(), !c.refrigeracion) << que << " " << s->Name();
      EXPECT_EQ(s->Cell(5, 2).empty(), !c.refrigeracion) << que << " " << s->Name();
      if (s != r.SGMejora) {
        EXPECT_EQ(s->Cell(5, 1).empty(), !c.refrigeracion) << que << " " << s->Name();
      }
    }
    if (c.perfil == 0 && c.refrigeracion) {
      // Counted in a free simulation, but unrated: the letter is "-".
      EXPECT_EQ(r.SGMejora1->Cell(5, 1), "-") << que;
      EXPECT_EQ(r.SGMejora2->Cell(5, 1), "-") << que;
      EXPECT_EQ(r.SGMejora3->Cell(5, 1), "-") << que;
      EXPECT_EQ(r.SGMejora->Cell(4, 1), "2,22") << que;
    }
    ventana.reset();
  }
}

TEST_F(AnalisisTecnico, UnFalloDejaElEdificioAnotadoActivo) {
  TResultadosT& r = AbrirCon(0, 2, 2);
  FuentePorEdificio f(Gestor());
  r.FuenteAnalisis = &f;
  f.valor = {{"Viejo", 10.0f}, {"Mejora_2", 8.0f}};
  f.fallaEn = "Viejo";
  EXPECT_THROW(r.MostrarAnalisisTecnico(), std::runtime_error);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
  // Through the page: a message, "-" instead of figures, "Mejora_2" active.
  ASSERT_TRUE(ElegirPagina(r.TabSheet6));
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "No se ha podido completar el análisis técnico: tabla mensual ilegible");
  EXPECT_EQ(r.SGMejora->Cell(2, 1), "-");
  EXPECT_EQ(r.SGMejora2->Cell(13, 2), "-");
  EXPECT_EQ(r.SGMejora->Cell(0, 0), "Energía Final");
  // Failing with the shown building active leaves it active as well.
  f.fallaEn = "Mejora_2";
  EXPECT_THROW(r.MostrarAnalisisTecnico(), std::runtime_error);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_2"));
  r.FuenteAnalisis = nullptr;
}

TEST_F(AnalisisTecnico, CambioDeEdificioRellenaParaElNuevo) {
  TResultadosT& r = AbrirCon(0, 2);
  FuentePorEdificio f(Gestor());
  r.FuenteAnalisis = &f;
  f.valor = {{"Viejo", 20.0f}, {"Mejora_1", 15.0f}, {"Mejora_2", 25.0f}};
  ASSERT_TRUE(ElegirPagina(r.TabSheet6));
  EXPECT_EQ(r.SGMejora->Cell(2, 1), "20,00");
  EXPECT_EQ(r.SGMejora->Cell(2, 2), "0,00");
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 1));
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
  EXPECT_EQ(r.EdificioRellenado(PaginaResultados::AnalisisTecnico), "Mejora_1");
  EXPECT_EQ(r.SGMejora->Cell(2, 1), "15,00");
  EXPECT_EQ(r.SGMejora->Cell(2, 2), "5,00");
  EXPECT_EQ(r.SGMejora->Cell(3, 2), "25,00");
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 2));
  EXPECT_EQ(r.SGMejora2->Cell(12, 1), "25,00");
  EXPECT_EQ(r.SGMejora2->Cell(12, 2), "-5,00");
  EXPECT_EQ(r.SGMejora2->Cell(13, 2), "-25,00");
  // On another sub-page the switch leaves the grids alone.
  ASSERT_TRUE(ElegirPagina(r.TabSheet2));
  f.activos.clear();
  ASSERT_TRUE(ElegirItem(r.RGEdificio, 0));
  EXPECT_TRUE(f.activos.empty());
  r.FuenteAnalisis = nullptr;
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(AnalisisTecnico, SinResultadosGuiones) {
  TResultadosT& r = AbrirCon(0, 1, 1);
  // A wall of the shown building edited after the run.
  proyecto_prueba::MejorarMuros(Edif("Mejora_1"), 3);
  r.MostrarAnalisisTecnico();
  EXPECT_EQ(r.SGMejora->Cell(2, 1), "-");
  EXPECT_EQ(r.SGMejora1->Cell(3, 1), "-");
  EXPECT_EQ(r.SGMejora1->Cell(12, 2), "-");
  EXPECT_EQ(r.SGMejora3->Cell(3, 2), "-");
  // The base building's edited instead: the shown one's values, no saving.
  Resultados();
  proyecto_prueba::MejorarMuros(Edif("Viejo"), 3);
  r.MostrarAnalisisTecnico();
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
  EXPECT_EQ(r.SGMejora->Cell(2, 1), "1,00");  // 1,114 x 0,9
  EXPECT_EQ(r.SGMejora->Cell(2, 2), "-");
  EXPECT_EQ(r.SGMejora->Cell(3, 2), "-");
  EXPECT_EQ(r.SGMejora3->Cell(2, 2), "-");
  EXPECT_NE(r.SGMejora1->Cell(3, 1), "-");
}

}  // namespace
}  // namespace resultados_prueba
