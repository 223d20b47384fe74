#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/entry/rutinas/basicas/reglas.h"

namespace {

using basicas::LetraClase;
using basicas::LimitesIndicador;

const LimitesIndicador kLimites = {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f};

TEST(ClaseEnergetica, IndicesDeLosIndicadores) {
  const char* nombres[] = {"EmisionesTotales",   "DemandaCalefaccion", "DemandaRefrigeracion", "EmisionesCalefaccion",
                           "EmisionesRefrigeracion", "EmisionesACS",  "EPriNoRCalefaccion",   "EPriNoRRefrigeracion",
                           "EPriNoRACS",         "EPriNoRTotales",     "EmisionesIlu",         "EPriNoRIlu"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(basicas::IndiceIndicador(nombres[i]), i) << nombres[i];
  EXPECT_EQ(basicas::IndiceIndicador("DemandaACS"), 0);
  EXPECT_EQ(basicas::IndiceIndicador("emisionestotales"), 0);
  EXPECT_EQ(basicas::IndiceIndicador(""), 0);
}

TEST(ClaseEnergetica, LimitesDeBandaEstrictos) {
  const float debajo = [](float l) { return std::nextafter(l, -1e9f); }(10.0f);
  EXPECT_EQ(LetraClase(kLimites, debajo, false), "A");
  struct Caso {
    float valor;
    const char* existente;
    const char* nuevo;
  } casos[] = {{-5, "A", "A"},  {0, "A", "A"},  {10, "B", "B"},  {19.99f, "B", "B"}, {20, "C", "C"},
               {30, "D", "D"},  {39.9f, "D", "D"}, {40, "E", "E"}, {49.9f, "E", "E"}, {50, "F", "E"},
               {59.9f, "F", "E"}, {60, "G", "E"}, {1e6f, "G", "E"}};
  for (const auto& c : casos) {
    EXPECT_EQ(LetraClase(kLimites, c.valor, false), c.existente) << c.valor;
    EXPECT_EQ(LetraClase(kLimites, c.valor, true), c.nuevo) << c.valor;
  }
}

TEST(ClaseEnergetica, UltimoLimiteCeroDejaEnE) {
  const LimitesIndicador l = {10.0f, 20.0f, 30.0f, 40.0f, 45.0f, 0.0f};
  EXPECT_EQ(LetraClase(l, 39.0f, false), "D");
  EXPECT_EQ(LetraClase(l, 40.0f, false), "E");
  EXPECT_EQ(LetraClase(l, 46.0f, false), "E");  // beyond L4 as well
  EXPECT_EQ(LetraClase(l, 1e9f, false), "E");
}

TEST(ClaseEnergetica, ValorNoCalculableSinLetra) {
  EXPECT_EQ(LetraClase(kLimites, std::numeric_limits<float>::quiet_NaN(), false), "( - )");
  EXPECT_EQ(LetraClase(kLimites, std::numeric_limits<float>::infinity(), true), "( - )");
}

// An indicator goes unrated when its scale holds no band at all: every
// limit below 0,005 (it prints 0,00), as the zone's table leaves cooling in
// the summer zones 1 and heating in the alfa zones, or as a tertiary
// building's reference building that uses none, or next to none, of the
// service gives it (the shop in alfa1c: heating limits 0,00058 to 0,0029);
// whatever the use and the zone. A single limit that prints above 0,00 is a
// scale. Where the total's scale is empty too (a building whose reference
// was never built: a tertiary free simulation), every indicator and the
// total are unrated, whatever their own scale.
TEST(ClaseEnergetica, SinCalificarCuandoLaEscalaEstaVacia) {
  const LimitesIndicador vacia{};
  struct Caso {
    LimitesIndicador escala;
    bool vacia;
  } casos[] = {{vacia, true},
               {kLimites, false},
               {{0, 0, 0, 0, 0, 0.01f}, false},
               {{0.5f, 0, 0, 0, 0, 0}, false},
               {{0, 0, 0, -0.0f, 0, 0}, true},
               {{0.00058f, 0.00094f, 0.00145f, 0.00189f, 0.00232f, 0.0029f}, true},
               {{0.0049f, 0.0049f, 0.0049f, 0.0049f, 0.0049f, 0.0049f}, true},
               {{0, 0, 0, 0, 0, 0.005f}, false},
               {{-0.004f, 0, 0, 0, 0, 0}, true},
               {{-0.006f, 0, 0, 0, 0, 0}, false}};
  for (const Caso& c : casos) {
    EXPECT_EQ(basicas::EscalaVacia(c.escala), c.vacia) << c.escala[0] << " .. " << c.escala[5];
    for (int perfil = 0; perfil <= 14; ++perfil)
      for (const char* zona : {"D2", "alfa3c", "C1c", "A4"})
        for (int indicador = 0; indicador < 12; ++indicador) {
          // The total's scale is the scale's own for the total (indicator 0).
          const LimitesIndicador& total = indicador == 0 ? c.escala : kLimites;
          EXPECT_EQ(basicas::SinCalificacion(zona, perfil, indicador, c.escala, total), c.vacia) << perfil;
          EXPECT_TRUE(basicas::SinCalificacion(zona, perfil, indicador, c.escala, vacia)) << perfil;
          EXPECT_EQ(basicas::SinCalificacion(zona, perfil, indicador, kLimites, c.escala), c.vacia) << perfil;
        }
  }
}

// The zone's code leaves cooling out in "C1", "D1" and "E1" (exact codes) for
// the residential profiles and "8hB": its three indicators are unrated
// whatever their scale, the others are rated by their scale.
TEST(ClaseEnergetica, SinCalificarLaRefrigeracionQueElCodigoDejaFuera) {
  const LimitesIndicador vacia{};
  for (const char* zona : {"C1", "D1", "E1", "D2", "C1c", "d1", "E1 ", "alfa1c"}) {
    const bool codigo = std::string(zona) == "C1" || std::string(zona) == "D1" || std::string(zona) == "E1";
    for (int perfil = 0; perfil <= 14; ++perfil) {
      EXPECT_EQ(basicas::CodigoSinRefrigeracion(zona, perfil), codigo && perfil <= 3) << zona << " " << perfil;
      for (int indicador = 0; indicador < 12; ++indicador) {
        const bool frio = indicador == 2 || indicador == 4 || indicador == 7;
        EXPECT_EQ(basicas::IndicadorDeRefrigeracion(indicador), frio);
        EXPECT_EQ(basicas::SinCalificacion(zona, perfil, indicador, kLimites, kLimites), frio && codigo && perfil <= 3)
            << zona << " " << perfil << " " << indicador;
        EXPECT_TRUE(basicas::SinCalificacion(zona, perfil, indicador, vacia, vacia))
            << zona << " " << perfil << " " << indicador;
      }
    }
  }
}

TEST(SeccionesHE, ReglasPorObra) {
  using basicas::SeccionHEAplica;
  for (const char* s : {"HE0", "HE1Kq", "HE1Klim", "HE4", "HE5", ""}) EXPECT_EQ(SeccionHEAplica(s, "Nuevo", ""), "SI");
  EXPECT_EQ(SeccionHEAplica("HE0", "Existente", "Reforma >25% envolvente"), "NO");
  EXPECT_EQ(SeccionHEAplica("HE1Kq", "Existente", "Reforma >25% envolvente"), "SI");
  EXPECT_EQ(SeccionHEAplica("HE1Klim", "Existente", "Ampliación"), "SI");
  EXPECT_EQ(SeccionHEAplica("HE4", "Existente", "Ampliación"), "NO");
  for (const char* s : {"HE0", "HE1Kq", "HE1Klim", "HE4"}) {
    EXPECT_EQ(SeccionHEAplica(s, "Existente", "Cambio de uso"), "SI");
    EXPECT_EQ(SeccionHEAplica(s, "Existente", ""), "");
    EXPECT_EQ(SeccionHEAplica(s, "Existente", "Nuevo"), "");
    EXPECT_EQ(SeccionHEAplica(s, "existente", "Cambio de uso"), "");
    EXPECT_EQ(SeccionHEAplica(s, "", "Cambio de uso"), "");
    EXPECT_EQ(SeccionHEAplica(s, "Existente", "Reforma <25% envolvente"), "NO");
  }
  EXPECT_EQ(SeccionHEAplica("HE5", "Existente", "Cambio de uso"), "");
  EXPECT_EQ(SeccionHEAplica("HE4", "Existente", "Reforma <25% envolvente + Clima + ACS"), "SI");
  EXPECT_EQ(SeccionHEAplica("HE0", "Existente", "Reforma >25% envolvente + Clima"), "SI");
  EXPECT_EQ(SeccionHEAplica("HE4", "Existente", "Reforma >25% envolvente + ACS"), "SI");
  EXPECT_EQ(SeccionHEAplica("HE1Klim", "Existente", "Reforma >25% envolvente + Clima + ACS"), "NO");
}

}  // namespace
