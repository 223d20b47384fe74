// The results window's rules without a window: validity of a
// certification, band texts and panel placement of a rating scale, export
// blocks.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/engine/base_calculo.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/ui/results/reglas_resultados.h"
#include "app/ui/results/tests/bandas_prueba.h"

namespace {

using namespace reglas_resultados;

struct EstadoYTextos {
  const char* estado;
  const char* a;
  const char* c;
};

TEST(ValidezCertificacion, PorcentajeDeHorasFueraDeConsigna) {
  struct Caso {
    float debajo, encima, ocupadas;
    bool valida, calculable;
    const char* texto;
  };
  const Caso casos[] = {
      {350, 0, 8760, true, true,
       "Nº horas fuera consigna = 350 h lo que supone un 4,00 % de las horas de ocupación"},
      {100, 250, 8760, true, true,
       "Nº horas fuera consigna = 350 h lo que supone un 4,00 % de las horas de ocupación"},
      {351, 0, 8760, false, true, "Porcentaje horas fuera consigna = 4,01 %. Certificación no válida"},
      // Exactly 4 % is valid.
      {120, 80, 5000, true, true, "Nº horas fuera consigna = 200 h lo que supone un 4,00 % de las horas de ocupación"},
      {0, 0, 2920, true, true, "Nº horas fuera consigna = 0 h lo que supone un 0,00 % de las horas de ocupación"},
      // No occupied hours: no percentage, and no valid certification.
      {0, 0, 0, false, false, "Porcentaje horas fuera consigna = - %. Certificación no válida"},
      {12, 0, 0, false, false, "Porcentaje horas fuera consigna = - %. Certificación no válida"},
  };
  for (const Caso& c : casos) {
    const Validez v = ComprobarValidez(c.debajo, c.encima, c.ocupadas);
    const std::string que = std::to_string(c.debajo + c.encima) + "/" + std::to_string(c.ocupadas);
    EXPECT_EQ(v.valida, c.valida) << que;
    EXPECT_EQ(v.calculable, c.calculable) << que;
    EXPECT_EQ(v.valida ? v.textoValida : v.textoNoValida, c.texto) << que;
    EXPECT_TRUE(v.valida ? v.textoNoValida.empty() : v.textoValida.empty()) << que;
  }
  EXPECT_FLOAT_EQ(ComprobarValidez(350, 0, 8760).porcentaje, 3.9954338f);
  EXPECT_FLOAT_EQ(ComprobarValidez(120, 80, 5000).porcentaje, 4.0f);
}

TEST(EscalaCalificacion, ClaseDelValor) {
  const Limites L = {10, 20, 30, 40, 50, 60};
  struct Caso {
    float valor;
    int clase;
  };
  // A value equal to a limit belongs to the class above it.
  for (Caso c : {Caso{-5, 0}, Caso{9.99f, 0}, Caso{10, 1}, Caso{19, 1}, Caso{20, 2}, Caso{39.9f, 3}, Caso{40, 4},
                 Caso{50, 5}, Caso{59.99f, 5}, Caso{60, 6}, Caso{500, 6}})
    EXPECT_EQ(ClaseDeValor(c.valor, L, false), c.clase) << c.valor;
  // Heating demand takes E and F only with positive limits.
  const Limites sinEF = {10, 20, 30, 40, 0, 0};
  EXPECT_EQ(ClaseDeValor(45, sinEF, true), 6);
  EXPECT_EQ(ClaseDeValor(-1, {-5, -4, -3, -2, 0, 0}, true), 6);
  EXPECT_EQ(ClaseDeValor(-1, {-5, -4, -3, -2, 0, 0}, false), 4);
}

TEST(EscalaCalificacion, TextosDeLasBandas) {
  using T = std::array<std::optional<std::string>, 7>;
  const Limites L = {12.34f, 20.1f, 30, 45.56f, 60, 80};
  const T nuevo = TextosBandas(L, "Nuevo", 1, false);
  EXPECT_EQ(nuevo, (T{"A: < 12,3", "B: 12,3 < 20,1", "C: 20,1 < 30,0", "D: 30,0 < 45,6", "E: >= 45,6", "", ""}));
  const T existente = TextosBandas(L, "Existente", 1, true);
  EXPECT_EQ(existente, (T{"A: < 12,3", "B: 12,3 < 20,1", "C: 20,1 < 30,0", "D: 30,0 < 45,6", "E: 45,6 < 60,0",
                          "F: 60,0 < 80,0", "G: >= 80,0"}));
  // An existing building whose E|F limit is 0: the heating scales as for a
  // new building, the others with the zero limit written.
  const Limites sinEF = {12.34f, 20.1f, 30, 45.56f, 0, 80};
  EXPECT_EQ(TextosBandas(sinEF, "Existente", 1, true)[4], "E: >= 45,6");
  EXPECT_EQ(TextosBandas(sinEF, "Existente", 1, true)[6], "");
  const T otros = TextosBandas(sinEF, "Existente", 1, false);
  EXPECT_EQ(otros[4], "E: 45,6 < 0,0");
  EXPECT_EQ(otros[5], "F: 0,0 < 80,0");
  EXPECT_EQ(otros[6], "G: >= 80,0");
  // Lighting has two decimals; another state keeps the E, F and G labels.
  const T otro = TextosBandas(L, "", 2, false);
  EXPECT_EQ(otro[0], "A: < 12,34");
  EXPECT_FALSE(otro[4] || otro[5] || otro[6]);
  // A figure with one decimal is the figure to one decimal: every integer
  // digit, never the exponent form.
  EXPECT_EQ(TextosBandas({123456, 2e5f, 3e5f, 4e5f, 5e5f, 6e5f}, "Nuevo", 1, false)[0], "A: < 123456,0");
  EXPECT_EQ(TextosBandas({1234.56f, 2e5f, 3e5f, 4e5f, 5e5f, 6e5f}, "Nuevo", 1, false)[0], "A: < 1234,6");
}

// Bands print with the fewest decimals at which adjacent limits differ, one
// at least (the minimum asked: two for lighting). By hand: 0,00172 ..
// 0,00861 (a tertiary reference of 0,0043 times 0,4 .. 2) read alike at one
// and at two decimals (0,00 and 0,00 for A|B and B|C), apart at three.
TEST(EscalaCalificacion, LasBandasSeDistinguen) {
  using T = std::array<std::optional<std::string>, 7>;
  const Limites diminuta = {0.00172f, 0.0028f, 0.0043f, 0.00559f, 0.00688f, 0.00861f};
  EXPECT_EQ(DecimalesBandas(diminuta, 1, 4), 3);
  EXPECT_EQ(TextosBandas(diminuta, "Nuevo", 1, false),
            (T{"A: < 0,002", "B: 0,002 < 0,003", "C: 0,003 < 0,004", "D: 0,004 < 0,006", "E: >= 0,006", "", ""}));
  // Existing: E|F 0,00688 and F|G 0,00861 print 0,007 and 0,009.
  EXPECT_EQ(TextosBandas(diminuta, "Existente", 1, false)[5], "F: 0,007 < 0,009");
  struct Caso {
    Limites L;
    int minimo, escritos, decimales;
  };
  const Caso casos[] = {
      {{12.34f, 20.1f, 30, 45.56f, 60, 80}, 1, 6, 1},    // apart at one already
      {{12.34f, 20.1f, 30, 45.56f, 60, 80}, 2, 6, 2},    // lighting keeps its two
      {{0.14f, 0.18f, 0.3f, 0.4f, 0.5f, 0.6f}, 1, 6, 1},  // 0,1 and 0,2: apart at one
      {{0.11f, 0.14f, 0.3f, 0.4f, 0.5f, 0.6f}, 1, 6, 2},  // 0,1 and 0,1 at one, 0,11 and 0,14 at two
      {{1.04f, 1.06f, 2, 3, 4, 4.001f}, 1, 4, 1},         // 1,0 and 1,1; 4 and 4,001 not written
      {{1.01f, 1.04f, 2, 3, 4, 4.001f}, 1, 4, 2},         // 1,0 and 1,0 at one, apart at two
      {{1.01f, 1.04f, 2, 3, 4, 4.001f}, 1, 6, 3},         // written, 4,00 and 4,00 at two, apart at three
      {{0, 0, 0, 0, 0, 0}, 1, 6, 1},                      // equal limits ask for nothing
      {{5, 5, 5, 10, 20, 30}, 1, 6, 1},                   // nor do two equal ones
      {{1e-7f, 2e-7f, 3e-7f, 4e-7f, 5e-7f, 6e-7f}, 1, 6, kMaxDecimalesBandas},  // never beyond the last
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.L) + " " + std::to_string(c.escritos));
    EXPECT_EQ(DecimalesBandas(c.L, c.minimo, c.escritos), c.decimales);
    const std::array<std::string, 6> n = NumerosBandas(c.L, c.minimo, c.escritos);
    EXPECT_EQ(n[0], NumeroEtiqueta(c.L[0], c.decimales));
  }
  // A tertiary scale of any reference the program rates (the largest limit
  // at 0,005 or more) reads apart, new and existing: the multipliers
  // 0,4 0,65 1 1,3 1,6 2 over references from 0,0025 to 10^5.
  const float m[6] = {0.4f, 0.65f, 1.0f, 1.3f, 1.6f, 2.0f};
  for (double r = 0.0025; r < 1e5; r *= 1.0137) {
    Limites L{};
    for (int k = 0; k < 6; ++k) L[static_cast<std::size_t>(k)] = static_cast<float>(r) * m[k];
    for (int escritos : {4, 6}) {
      const std::array<std::string, 6> n = NumerosBandas(L, 1, escritos);
      for (std::size_t k = 1; k < static_cast<std::size_t>(escritos); ++k) ASSERT_NE(n[k], n[k - 1]) << r;
    }
  }
}

// The figure beside a letter: the unrounded figure rounded once, with the
// bands' decimals (two at least), so that it reads inside its letter's band
// as the band texts print it. Worked by hand:
//  - the road shop's heating demand in alfa3c, a reference of about 0,0026
//    (limits 0,00104 0,00169 0,0026 0,00338, a new building's four): the
//    bands read apart only at four decimals (0,003 and 0,003 at three), and
//    0,0020447 prints 0,0020, inside C (0,0017 < 0,0026), where 0,00 read A;
//  - 0,001688 (B) would print 0,0017 at four, C's lower number: five
//    decimals, 0,00169, read B;
//  - 0,00102 (A, below 0,00104) prints 0,0010 at four, which B begins with,
//    and at any more decimals above it: the bands take five (A: < 0,00104)
//    and the figure 0,00102;
//  - a limit of 16,96 printed 17,0 at one decimal: 16,98 (C) at two
//    decimals reads B below 17,0, at any more too; the bands take two
//    (C: 16,96 < 30,00), and so does a figure at 16,96 exactly;
//  - a limit of 17,04 printed 17,0: 17,02 (B) reads C at two decimals and
//    more; the bands take two (B: 10,00 < 17,04);
//  - a dwelling's C|D limit of 21,7 (the float just above, 21,70000076):
//    21,699 prints 21,70 at two, D's lower number, so three, 21,699; the
//    float just below the limit, 21,69999885559082, prints 21,70000 up to
//    five decimals and 21,699999 at six; 21,7 itself is D and prints 21,70;
//  - lighting's bands have two decimals at least: a limit of 1,234 prints
//    1,23, and 1,2339 (A) prints 1,23 at two and 1,234 at three, 1,2339 at
//    four above 1,23; bands of three (A: < 1,234) and the figure 1,2339.
TEST(EscalaCalificacion, LaCifraSeLeeEnLaBandaDeSuLetra) {
  const Limites alfa = {0.00104f, 0.00169f, 0.0026f, 0.00338f, 0.00416f, 0.0052f};
  const Limites arriba = {10, 16.96f, 30, 40, 50, 60}, abajo = {10, 17.04f, 30, 40, 50, 60};
  const Limites vivienda = {5.2f, 12, 21.7f, 36.3f, 62.5f, 80.6f};
  const Limites luz = {1.234f, 2.5f, 3, 4, 5, 6};
  const float debajo = std::nextafter(21.7f, 0.0f);
  struct Caso {
    float valor;
    const char* letra;
    Limites L;
    int escritos, minimo;
    const char* cifra;
    int bandas, decimales;
  };
  const Caso casos[] = {
      {0.0020447f, "C", alfa, 4, 1, "0,0020", 4, 4},
      {0.00169f, "C", alfa, 4, 1, "0,0017", 4, 4},
      {0.001688f, "B", alfa, 4, 1, "0,00169", 4, 5},
      {0.00102f, "A", alfa, 4, 1, "0,00102", 5, 5},
      {16.98f, "C", arriba, 6, 1, "16,98", 2, 2},
      {16.96f, "C", arriba, 6, 1, "16,96", 2, 2},
      {16.9f, "B", arriba, 6, 1, "16,90", 1, 2},
      {17.02f, "B", abajo, 6, 1, "17,02", 2, 2},
      {21.69f, "C", vivienda, 6, 1, "21,69", 1, 2},
      {21.699f, "C", vivienda, 6, 1, "21,699", 1, 3},
      {debajo, "C", vivienda, 6, 1, "21,699999", 1, 6},
      {21.7f, "D", vivienda, 6, 1, "21,70", 1, 2},
      {1000, "G", vivienda, 6, 1, "1000,00", 1, 2},
      {100, "E", vivienda, 4, 1, "100,00", 1, 2},
      {-3.5f, "A", vivienda, 6, 1, "-3,50", 1, 2},
      {1.2339f, "A", luz, 4, 2, "1,2339", 3, 4},
      {1.2345f, "B", luz, 4, 2, "1,23", 2, 2},
      // No letter: two decimals, the bands their own; a letter whose band
      // the scale does not print (F on a new building's) the same.
      {21.699f, "( - )", vivienda, 6, 1, "21,70", 1, 2},
      {21.699f, "-", vivienda, 6, 1, "21,70", 1, 2},
      {0.0020447f, "F", alfa, 4, 1, "0,0020", 4, 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.letra) + " " + std::to_string(c.valor));
    const CifraEnBanda r = CifraDeBanda(c.valor, c.letra, c.L, c.escritos, c.minimo);
    EXPECT_EQ(r.cifra, c.cifra);
    EXPECT_EQ(r.decimalesBandas, c.bandas);
    EXPECT_EQ(r.decimalesCifra, c.decimales);
    // The bands print with those decimals.
    EXPECT_EQ(DecimalesBandas(c.L, r.decimalesBandas, c.escritos), r.decimalesBandas);
  }
  // Written as the window writes the scale: the shop's, new and existing.
  const EstadoYTextos formas[] = {{"Nuevo", "A: < 0,0010", "C: 0,0017 < 0,0026"},
                                  {"Existente", "A: < 0,0010", "C: 0,0017 < 0,0026"}};
  for (const EstadoYTextos& f : formas) {
    BaseCalculo b;
    for (int k = 0; k < 6; ++k) b.LimitesEscala(k)[1] = alfa[static_cast<std::size_t>(k)];
    const CifraEnBanda r = EscalasEdificio(b, f.estado).Cifra(1, 0.0020447f, "C");
    EXPECT_EQ(r.cifra, "0,0020") << f.estado;
    const auto textos = TextosBandas(alfa, f.estado, r.decimalesBandas, true);
    EXPECT_EQ(textos[0], f.a) << f.estado;
    EXPECT_EQ(textos[2], f.c) << f.estado;
  }
}

// Over every scale the program builds for a tertiary building (its
// reference from 0,0025, the smallest whose largest limit prints above
// 0,00, to 10^5, times 0,4 .. 2), new and existing, and the figures each
// scale gives its letters hardest (each limit, the float below it, the
// values its bands' decimals round onto its printed number and those
// between the limit and that number, the middle of each band), the figure
// beside the rating's letter reads inside that letter's band as the band
// texts print it, and is the figure to its decimals.
TEST(EscalaCalificacion, CadaCifraJuntoASuLetraEnCualquierEscalaTerciaria) {
  const float m[6] = {0.4f, 0.65f, 1.0f, 1.3f, 1.6f, 2.0f};
  int leidas = 0;
  std::vector<std::string> fuera;
  for (double r = 0.0025; r < 1e5; r *= 1.0137) {
    Limites L{};
    for (int k = 0; k < 6; ++k) L[static_cast<std::size_t>(k)] = static_cast<float>(r) * m[k];
    for (const char* estado : {"Nuevo", "Existente"}) {
      const bool nuevo = std::string(estado) == "Nuevo";
      const int escritos = LimitesEscritos(L, estado, false);
      for (float v : bandas_prueba::Sondas(L, DecimalesBandas(L, 1, escritos))) {
        const std::string letra = basicas::LetraClase(L, v, nuevo);
        const CifraEnBanda c = CifraDeBanda(v, letra, L, escritos, 1);
        const auto textos = TextosBandas(L, estado, c.decimalesBandas, false);
        const std::size_t k = std::string("ABCDEFG").find(letra);
        const auto banda = bandas_prueba::LeerBanda(textos.at(k).value_or(""));
        ++leidas;
        if (!banda || !banda->Contiene(c.cifra) || !bandas_prueba::EsLaCifra(c.cifra, v))
          fuera.push_back(std::string(estado) + " " + std::to_string(r) + ": " + letra + " " + c.cifra + " en «" +
                          textos.at(k).value_or("") + "»");
      }
    }
  }
  EXPECT_GT(leidas, 50000);
  EXPECT_TRUE(fuera.empty()) << fuera.size() << " fuera de su banda, la primera " << fuera.front();
}

TEST(EscalaCalificacion, ColocacionYColorDelPanel) {
  const Limites L = {10, 20, 30, 40, 50, 60};
  const Limites sinEF = {10, 20, 30, 40, 0, 0};
  struct Caso {
    float valor;
    const char* letra;
    Limites limites;
    bool comprobacion;
    std::uint32_t colorE;
    int clase;
    std::uint32_t color;
  };
  const Caso casos[] = {
      {10, "B", L, true, kRojo, 1, 0x4DFF00},
      {60, "G", L, true, kRojo, 6, 0xFF0000},
      {5, "A", L, true, kRojo, 0, 0x00FF00},
      {35, "D", L, true, kRojo, 3, 0xFFFF00},
      {45, "E", L, true, kRojo, 4, 0xFFB200},
      {55, "F", L, true, kRojo, 5, 0xFF4C00},
      // Letter E with no E|F limit: beside E whatever the value, in E's
      // orange on every scale.
      {400, "E", sinEF, true, kNaranja, 4, 0xFFB200},
      {400, "E", sinEF, true, kRojo, 4, 0xFFB200},
      {2, "E", sinEF, true, kRojo, 4, 0xFFB200},
      // Lighting has no such check: its E stands beside E all the same.
      {400, "E", sinEF, false, kRojo, 4, 0xFFB200},
      // A letter below the band its value reaches (a new building's E past
      // the E|F limit) or above it stands beside its own band.
      {55, "E", L, true, kRojo, 4, 0xFFB200},
      {65, "E", L, false, kRojo, 4, 0xFFB200},
      {5, "C", L, true, kRojo, 2, 0xB2FF00},
      // No letter: the colour of the band beside it.
      {45, "", L, true, kRojo, 4, 0xFFB200},
      {45, "( - )", L, true, kRojo, 4, 0xFFB200},
  };
  for (const Caso& c : casos) {
    const Colocacion p = ColocarPanel(c.valor, c.letra, c.limites, false, c.comprobacion, c.colorE);
    EXPECT_EQ(p.clase, c.clase) << c.valor << " " << c.letra;
    EXPECT_EQ(p.color, c.color) << c.valor << " " << c.letra;
  }
}

// Every letter's box stands beside its own band and wears that band's
// colour, whatever band its value reaches (a residential hot-water "E 35,15"
// with no E|F limit, a new house's "E 33,38" whose value is past the E|F
// limit): the scale's colours, A to G, green 00FF00, 4DFF00, B2FF00, yellow
// FFFF00, orange FFB200, FF4C00, red FF0000.
TEST(EscalaCalificacion, CadaLetraConElColorDeSuBanda) {
  const Limites L = {10, 20, 30, 40, 50, 60};
  const Limites sinEF = {10, 20, 30, 40, 0, 0};
  struct Banda {
    const char* letra;
    std::uint32_t color;
  };
  const Banda escala[] = {{"A", 0x00FF00}, {"B", 0x4DFF00}, {"C", 0xB2FF00}, {"D", 0xFFFF00},
                          {"E", 0xFFB200}, {"F", 0xFF4C00}, {"G", 0xFF0000}};
  // One value in each band of L, and one far past G.
  const float valores[] = {5, 15, 25, 35, 45, 55, 65, 400};
  for (std::size_t k = 0; k < 7; ++k) {
    // The band labels of the scale are painted with the same colour.
    EXPECT_EQ(ColorClase(static_cast<int>(k)), escala[k].color) << escala[k].letra;
    for (float v : valores)
      for (const Limites* l : {&L, &sinEF})
        for (bool comprobacion : {true, false})
          for (bool exigeEF : {true, false})
            for (std::uint32_t colorE : {kRojo, kNaranja}) {
              const Colocacion p = ColocarPanel(v, escala[k].letra, *l, exigeEF, comprobacion, colorE);
              EXPECT_EQ(p.color, escala[k].color) << escala[k].letra << " " << v;
              EXPECT_EQ(p.clase, static_cast<int>(k)) << escala[k].letra << " " << v;
            }
  }
}

TEST(ExportacionMensual, TitulosYBloques) {
  EXPECT_EQ(TituloTipoResultado(2) + SufijoServicio(1), "Energia primaria no renovable servicio Calefaccion");
  EXPECT_EQ(TituloTipoResultado(4) + SufijoServicio(0), "Emisiones CO2 TOTAL");
  EXPECT_EQ(TituloTipoResultado(0) + SufijoServicio(5), "Energia final servicio Iluminacion");
  EXPECT_EQ(TituloDefecto(1), "Energia Inst. Defecto servicio Calefaccion");
  EXPECT_EQ(TituloDefecto(2), "Energia Inst. Defecto");
  EXPECT_EQ(TituloDefecto(4), "Energia Inst. Defecto servicio ACS");

  TablasMensuales::Rejilla g;
  g.RowCount = 2;
  g.Cells[0][0] = "Inst. Defecto (kWh)";
  g.Cells[1][0] = "ENE";
  g.Cells[0][1] = "Defecto GasNatural";
  g.Cells[14][1] = "0,12";
  std::string t;
  AnadirBloque(t, "Energia Inst. Defecto", false, g);
  AnadirBloque(t, "Otro", true, g, true);
  EXPECT_EQ(t,
            "Energia Inst. Defecto\r\n"
            "Inst. Defecto (kWh);ENE;;;;;;;;;;;;;;\r\n"
            "Defecto GasNatural;;;;;;;;;;;;;;0,12;\r\n"
            "\r\n\r\n\r\n"
            "Otro;\r\n"
            "Inst. Defecto (kWh);ENE;;;;;;;;;;;;;;\r\n"
            "Defecto GasNatural;;;;;;;;;;;;;;0,12;\r\n");
}

}  // namespace
