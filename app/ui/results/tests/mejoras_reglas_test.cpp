// Rules of the trend-study page without a window: the measure catalogue,
// the amount texts, the count of marks, the trend labels, the heat-recovery
// group and the memo cut.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/engine/resultados/resultados_estudio.h"
#include "app/ui/results/reglas_mejoras.h"

namespace {

using namespace reglas_mejoras;

TEST(ReglasMedidasMejora, SetentaMedidasRepartidasPorPaginas) {
  std::map<PaginaMejoras, int> porPagina;
  std::set<int> numeros;
  for (const Medida& m : Medidas()) {
    ++porPagina[m.pagina];
    numeros.insert(m.numero);
    EXPECT_EQ(BuscarMedida(m.numero), &m);
    EXPECT_EQ(kGrupos[static_cast<std::size_t>(m.grupo)].pagina, m.pagina) << m.numero;
  }
  EXPECT_EQ(numeros.size(), 70u);
  EXPECT_EQ(porPagina[PaginaMejoras::Demanda], 27);
  EXPECT_EQ(porPagina[PaginaMejoras::CombinacionesDemanda], 24);
  EXPECT_EQ(porPagina[PaginaMejoras::Equipos], 19);
  const std::set<int> esperados = {3,  5,  6,  9,  11, 12, 15, 17, 18, 21, 23, 24, 26, 27, 29, 31, 32, 34,
                                   35, 37, 38, 40, 41, 43, 44, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56,
                                   57, 58, 59, 60, 61, 62, 64, 65, 67, 68, 70, 71, 73, 74, 76, 77, 79, 80,
                                   82, 83, 85, 86, 88, 89, 91, 92, 94, 95, 96, 97, 98, 99, 100, 101};
  EXPECT_EQ(numeros, esperados);
  EXPECT_EQ(std::set<int>(kOrdenGuardado.begin(), kOrdenGuardado.end()), esperados);
  for (int n : {0, 1, 2, 4, 7, 63, 197}) EXPECT_EQ(BuscarMedida(n), nullptr) << n;
}

TEST(ReglasMedidasMejora, SitioDeAlgunasMedidas) {
  struct Caso {
    int numero;
    const char* grupo;
    int fila, columna;
  };
  for (const Caso& c : {Caso{3, "GroupBox41", 0, 0}, Caso{24, "GroupBox41", 3, 2}, Caso{29, "GroupBox41", 4, 2},
                        Caso{47, "GroupBox42", 5, 1}, Caso{61, "GroupBox3", 0, 0}, Caso{95, "GroupBox3", 11, 1},
                        Caso{101, "GroupBox37", 0, 1}, Caso{100, "GroupBox37", 1, 1}, Caso{99, "GroupBox38", 0, 1},
                        Caso{96, "GroupBox40", 2, 1}, Caso{60, "GroupBox9", 0, 3}, Caso{50, "GroupBox1", 0, 2}}) {
    const Medida* m = BuscarMedida(c.numero);
    ASSERT_NE(m, nullptr) << c.numero;
    EXPECT_STREQ(kGrupos[static_cast<std::size_t>(m->grupo)].nombre, c.grupo) << c.numero;
    EXPECT_EQ(m->fila, c.fila) << c.numero;
    EXPECT_EQ(m->columna, c.columna) << c.numero;
  }
}

TEST(ReglasMedidasMejora, TextoDeLosImportesVuelveAlMismoValor) {
  struct Caso {
    float valor;
    const char* texto;
  };
  for (const Caso& c : {Caso{1500.0f, "1500"}, Caso{7.5f, "7,5"}, Caso{6.3f, "6,30000019073486"}, Caso{0.0f, "0"},
                        Caso{2000.0f, "2000"}}) {
    EXPECT_EQ(TextoImporte(c.valor), c.texto);
  }
}

TEST(ReglasMedidasMejora, CuentaDeMarcasTruncada) {
  EstudioModificaciones::BloqueReales b{};
  EXPECT_EQ(ContarMarcas(b), 0);
  b[3] = b[5] = b[101] = 1;
  EXPECT_EQ(ContarMarcas(b), 3);
  b[9] = 1;
  EXPECT_EQ(ContarMarcas(b), 4);
  // Fractions are dropped after each addition: 0.5 + 0.5 counts nothing.
  EstudioModificaciones::BloqueReales f{};
  f[3] = 0.5f;
  f[4] = 0.5f;
  f[6] = 2.0f;
  EXPECT_EQ(ContarMarcas(f), 2);
  EXPECT_FALSE(Marcada(0.5f));
  EXPECT_FALSE(Marcada(2.0f));
  EXPECT_TRUE(Marcada(1.0f));
}

// --- Trend labels -------------------------------------------------------------------

class ReglasTendenciasMejora : public ::testing::Test {
 protected:
  EstudioModificaciones e;
  std::set<int> vigentes;
  // The building's scales; none by default.
  reglas_resultados::EscalasEdificio escalas;
  std::array<Etiqueta, EstudioModificaciones::NumMedidas> Dibujar(int fila) {
    return DibujarTendencias(e, fila, [this](int n) { return vigentes.count(n) > 0; }, escalas);
  }
  void Todos() {
    for (int n = 1; n <= 101; ++n) vigentes.insert(n);
  }
};

TEST_F(ReglasTendenciasMejora, ValoresYCambiosFrenteALaBase) {
  Todos();
  e.DemandaTotal()[1] = 120;
  e.DemandaTotal()[9] = 90;
  e.DemandaTotal()[3] = 130;
  e.DemandaTotal()[5] = 120;
  struct Caso {
    int fila, caso;
    const char* texto;
    std::uint32_t color;
  };
  for (const Caso& c : {Caso{0, 1, "120,00 kWh/m2 año", kBlanco}, Caso{0, 9, "90,00", kBlanco},
                        Caso{0, 3, "130,00", kPlata}, Caso{0, 5, "120,00", kBlanco}, Caso{1, 1, "120,00 kWh/m2 año", kBlanco},
                        // Savings as the certificate signs them, (base - value) x 100 / base:
                        // (120 - 90) / 120 = 25 %, (120 - 130) / 120 = -8,33 % (worse: silver).
                        Caso{1, 9, "25,00", kBlanco}, Caso{1, 3, "-8,33", kPlata}, Caso{1, 5, "0,00", kBlanco},
                        // A computed case whose figure is 0 saved all of it.
                        Caso{1, 6, "100,00", kBlanco}, Caso{0, 6, "0,00", kBlanco}}) {
    const auto r = Dibujar(c.fila);
    EXPECT_EQ(r[static_cast<std::size_t>(c.caso)].texto, c.texto) << c.fila << " " << c.caso;
    EXPECT_EQ(r[static_cast<std::size_t>(c.caso)].color, c.color) << c.fila << " " << c.caso;
  }
}

TEST_F(ReglasTendenciasMejora, UnidadesYFormatoDeLosNumeros) {
  Todos();
  e.EmisionesTotal()[1] = 1234.567f;
  e.EnergiaFinalTotalEsp()[1] = 12345.6f;
  e.EnergiaPrimariaTotal()[1] = 123.456f;
  EXPECT_EQ(Dibujar(6)[1].texto, "1234,60 kgCO2/m2 año");
  EXPECT_EQ(Dibujar(7)[1].texto, "1234,60 kgCO2/m2 año");
  EXPECT_EQ(Dibujar(2)[1].texto, "12346,00 kWh/m2 año");
  EXPECT_EQ(Dibujar(4)[1].texto, "123,46 kWh/m2 año");
  EXPECT_EQ(TextoNumero(1234.567f), "1234,60");
}

TEST_F(ReglasTendenciasMejora, CalificacionConColoresDeLetraYPlataSiEsPeor) {
  Todos();
  e.EmisionesTotal()[1] = 20;
  e.LetraEmisionesTotales()[1] = "C";
  e.EmisionesTotal()[3] = 12.5f;
  e.LetraEmisionesTotales()[3] = "B";
  // Case 4 has no label and no letter; case 5 keeps the colour of case 3.
  e.EmisionesTotal()[6] = 25;
  e.LetraEmisionesTotales()[6] = "B";
  e.EmisionesTotal()[9] = 15;
  e.LetraEmisionesTotales()[9] = "( - )";
  const auto r = Dibujar(8);
  EXPECT_EQ(r[1].texto, "C 20,00");
  EXPECT_EQ(r[1].color, Color(178, 255, 0));
  EXPECT_EQ(r[3].texto, "B 12,50");
  EXPECT_EQ(r[3].color, Color(77, 255, 0));
  EXPECT_EQ(r[5].texto, " 0,00");
  EXPECT_EQ(r[5].color, Color(77, 255, 0));
  EXPECT_EQ(r[6].color, kPlata);
  EXPECT_EQ(r[9].texto, "( - ) 15,00");
  EXPECT_EQ(r[9].color, kPlata) << "the colour of case 6 goes on";
  // The primary-energy rating reads its own blocks.
  e.EnergiaPrimariaTotal()[1] = 50;
  e.LetraEPriNoRTotales()[1] = "G";
  EXPECT_EQ(Dibujar(9)[1].texto, "G 50,00");
  EXPECT_EQ(Dibujar(9)[1].color, Color(255, 0, 0));
  for (const auto& [letra, color] : std::map<std::string, std::uint32_t>{{"A", Color(0, 255, 0)},
                                                                          {"D", Color(255, 255, 0)},
                                                                          {"E", Color(255, 178, 0)},
                                                                          {"F", Color(255, 76, 0)}})
    EXPECT_EQ(ColorLetra(letra), color) << letra;
  EXPECT_FALSE(ColorLetra("a"));
  EXPECT_FALSE(ColorLetra("AB"));
}

TEST_F(ReglasTendenciasMejora, BaseCeroOCasosNoVigentes) {
  Todos();
  e.DemandaTotal()[9] = 90;
  // No saving against a base of 0, nor against one below 0 (the
  // certificate prints none either).
  EXPECT_EQ(Dibujar(1)[9].texto, "-");
  EXPECT_EQ(Dibujar(1)[9].color, kBlanco);
  EXPECT_EQ(Dibujar(1)[1].texto, "0,00 kWh/m2 año");
  e.EnergiaFinalTotalEsp()[1] = -4;
  e.EnergiaFinalTotalEsp()[9] = -6;
  EXPECT_EQ(Dibujar(3)[9].texto, "-");
  EXPECT_EQ(Dibujar(3)[9].color, kBlanco);
  EXPECT_EQ(Dibujar(3)[1].texto, "-4,00 kWh/m2 año");
  // A case not computed from the present data reads "----".
  e.DemandaTotal()[1] = 120;
  vigentes.erase(9);
  for (int fila = 0; fila < kNumFilas; ++fila) {
    EXPECT_EQ(Dibujar(fila)[9].texto, "----") << fila;
    EXPECT_EQ(Dibujar(fila)[9].color, kBlanco) << fila;
  }
  // A base that is not current: its label "----", the changes "-".
  vigentes = {3};
  e.DemandaTotal()[3] = 100;
  EXPECT_EQ(Dibujar(0)[1].texto, "----");
  EXPECT_EQ(Dibujar(0)[3].texto, "100,00");
  EXPECT_EQ(Dibujar(1)[3].texto, "-");
}

// The rating rows write each letter with its figure as the building's
// total scale writes it beside that letter: limits 0,00104 .. 0,0052 read
// apart at four decimals (0,0010 0,0017 0,0026 0,0034, a new building's),
// so 0,0020447 (C) writes 0,0020, not 0,00, which reads A; and 0,001688 (B),
// 0,0017 at four, B's upper number, writes 0,00169.
TEST_F(ReglasTendenciasMejora, CalificacionConLaCifraQueSeLeeEnSuBanda) {
  Todos();
  BaseCalculo b;
  const float limites[6] = {0.00104f, 0.00169f, 0.0026f, 0.00338f, 0.00416f, 0.0052f};
  for (int k = 0; k < 6; ++k) b.LimitesEscala(k)[0] = b.LimitesEscala(k)[9] = limites[k];
  escalas = reglas_resultados::EscalasEdificio(b, "Nuevo");
  e.EmisionesTotal()[1] = 0.0020447f;
  e.LetraEmisionesTotales()[1] = "C";
  e.EmisionesTotal()[3] = 0.001688f;
  e.LetraEmisionesTotales()[3] = "B";
  e.EnergiaPrimariaTotal()[1] = 0.0020447f;
  e.LetraEPriNoRTotales()[1] = "C";
  EXPECT_EQ(Dibujar(8)[1].texto, "C 0,0020");
  EXPECT_EQ(Dibujar(8)[3].texto, "B 0,00169");
  EXPECT_EQ(Dibujar(9)[1].texto, "C 0,0020");
  // The value rows are no letter's: two decimals.
  EXPECT_EQ(Dibujar(6)[3].texto, "0,00");
}

// A computed case whose figure reaches 0 (photovoltaics covering all the
// building uses) shows its whole saving, in every change row; a case never
// computed shows no figure at all.
TEST(EstudioCifras, UnCasoQueLlegaACeroAhorraElCien) {
  for (int fila = 0; fila < kNumFilas; ++fila) {
    if (kFilas.at(static_cast<std::size_t>(fila)).forma != Forma::Cambio) continue;
    SCOPED_TRACE("fila " + std::to_string(fila));
    EstudioModificaciones e;
    auto& numeros = e.Reales(kFilas.at(static_cast<std::size_t>(fila)).bloqueNumero);
    numeros[1] = 20.92f;
    numeros[57] = 14.36f;
    numeros[60] = 0.0f;
    const auto r = DibujarTendencias(e, fila, [](int n) { return n == 1 || n == 57 || n == 60; }, {});
    EXPECT_EQ(r[60].texto, "100,00");
    EXPECT_EQ(r[60].color, kBlanco);
    // (20,92 - 14,36) x 100 / 20,92 = 656 / 20,92 = 31,357...
    EXPECT_EQ(r[57].texto, "31,36");
    EXPECT_EQ(r[57].color, kBlanco);
    EXPECT_EQ(r[59].texto, "----");
    EXPECT_EQ(r[1].texto.find('.'), std::string::npos) << r[1].texto;
  }
}

// The rows of final energy read the certificate's total (carriers summed,
// net of photovoltaics), never the study's other total; the other rows read
// their own blocks.
TEST(EstudioCifras, CadaFilaLeeElTotalQueImprimeElCertificado) {
  EstudioModificaciones e;
  e.DemandaTotal()[1] = 100;
  e.EnergiaFinalTotal()[1] = 70;  // gross of photovoltaics: never shown
  e.EnergiaFinalTotalEsp()[1] = 60;
  e.EnergiaPrimariaTotal()[1] = 150;
  e.EmisionesTotal()[1] = 30;
  e.DemandaTotal()[60] = 100;
  e.EnergiaFinalTotal()[60] = 70;
  e.EnergiaFinalTotalEsp()[60] = 45;
  e.EnergiaPrimariaTotal()[60] = 120;
  e.EmisionesTotal()[60] = 33;
  auto todos = [](int) { return true; };
  struct Caso {
    int fila;
    const char* base;
    const char* caso60;
  };
  for (const Caso& c : {Caso{2, "60,00 kWh/m2 año", "45,00"}, Caso{3, "60,00 kWh/m2 año", "25,00"},  // 15 / 60
                        Caso{1, "100,00 kWh/m2 año", "0,00"}, Caso{5, "150,00 kWh/m2 año", "20,00"},  // 30 / 150
                        Caso{7, "30,00 kgCO2/m2 año", "-10,00"}}) {                                 // -3 / 30
    const auto r = DibujarTendencias(e, c.fila, todos, {});
    EXPECT_EQ(r[1].texto, c.base) << c.fila;
    EXPECT_EQ(r[60].texto, c.caso60) << c.fila;
  }
}

// A measure with which the building would not be rated (its slot holds its
// demands, 0 for every other figure and "Sin calificación" for every other
// letter) reads so in every row but those of the demand, which is no rating
// and shows its figure and saving; never a figure of 0 or a saving of
// 100 %. The other measures read theirs.
TEST_F(ReglasTendenciasMejora, MedidaSinCalificacionLoDiceEnCadaFila) {
  vigentes = {1, 57, 60};
  for (int b = 0; b < EstudioModificaciones::NumBloques; ++b)
    if (EstudioModificaciones::EsBloqueTexto(b)) {
      e.Textos(b)[1] = "A";
      e.Textos(b)[57] = "A";
      e.Textos(b)[60] = EstudioMejoras::kSinCalificacion;
    } else {
      e.Reales(b)[1] = 20;
      e.Reales(b)[57] = 15;
    }
  e.DemandaTotal()[60] = 17;
  int demandas = 0;
  for (int fila = 0; fila < kNumFilas; ++fila) {
    SCOPED_TRACE(fila);
    const auto r = Dibujar(fila);
    EXPECT_NE(r[57].texto, "Sin calificación");
    EXPECT_EQ(r[57].texto.find("Sin"), std::string::npos);
    const FilaTendencia& f = kFilas.at(static_cast<std::size_t>(fila));
    if (&e.Reales(f.bloqueNumero) != &e.DemandaTotal()) {
      EXPECT_EQ(r[60].texto, "Sin calificación");
      EXPECT_EQ(r[60].color, kPlata);
      continue;
    }
    ++demandas;
    // 17 against a base of 20: a saving of 3 / 20 = 15 %.
    EXPECT_EQ(r[60].texto, f.forma == Forma::Valor ? "17,00" : "15,00");
    EXPECT_EQ(r[60].color, kBlanco);
  }
  EXPECT_EQ(demandas, 2) << "the demand and its saving";
}

TEST(ReglasTendenciasMejoraTipos, FilaSegunTipoYSelector) {
  EXPECT_EQ(FilaDeTipo("TodoDemanda", 0), 0);
  EXPECT_EQ(FilaDeTipo("CombDemanda", 8), 8);
  EXPECT_EQ(FilaDeTipo("CombDemandaSistema", 9), 9);
  // The equipment selector starts two rows down.
  EXPECT_EQ(FilaDeTipo("TodoSistema", 0), 2);
  EXPECT_EQ(FilaDeTipo("TodoSistema", 7), 9);
  EXPECT_FALSE(FilaDeTipo("CombSistema", 0));
  EXPECT_FALSE(FilaDeTipo("todoDemanda", 0));
  EXPECT_FALSE(FilaDeTipo("TodoDemanda", -1));
  EXPECT_FALSE(FilaDeTipo("TodoSistema", 8));
}

TEST(ReglasTendenciasMejoraTipos, GrupoDelRecuperadorSegunUsoYVentilacion) {
  struct Caso {
    int perfil;
    const char* manejo;
    bool visible;
  };
  for (const Caso& c : {Caso{0, "", true}, Caso{2, "Otra", true}, Caso{1, "uta", true}, Caso{3, "UTA", true},
                        Caso{4, "UTAprimario_a_unid_terminales", true}, Caso{5, "UTAprimario_Ventilacion_indep.", true},
                        Caso{4, "uta", false}, Caso{4, "UTA ", false}, Caso{4, "", false}})
    EXPECT_EQ(RecuperadorVisible(c.perfil, c.manejo), c.visible) << c.perfil << " '" << c.manejo << "'";
}

TEST(ReglasTendenciasMejoraTipos, LineasDeUnMemo) {
  EstudioModificaciones e;
  for (auto& fila : e.TextosEstudio1)
    for (auto& t : fila) t = "antes";
  EXPECT_FALSE(GuardarLineasMemo({"a", "b", "c"}, 1, e));
  EXPECT_EQ(e.TextosEstudio1[1][0], "a");
  EXPECT_EQ(e.TextosEstudio1[1][2], "c");
  for (int i = 3; i < 10; ++i) EXPECT_EQ(e.TextosEstudio1[1][static_cast<std::size_t>(i)], "") << i;
  EXPECT_EQ(e.TextosEstudio1[1][10], "antes");
  EXPECT_EQ(e.TextosEstudio1[0][0], "antes");
  EXPECT_EQ(e.TextosEstudio1[2][0], "antes");
  std::vector<std::string> once;
  for (int i = 1; i <= 11; ++i) once.push_back("l" + std::to_string(i));
  EXPECT_TRUE(GuardarLineasMemo(once, 0, e));
  EXPECT_EQ(e.TextosEstudio1[0][9], "l10");
  EXPECT_EQ(e.TextosEstudio1[0][10], "antes");
  once.pop_back();
  EXPECT_FALSE(GuardarLineasMemo(once, 0, e));
}

}  // namespace
