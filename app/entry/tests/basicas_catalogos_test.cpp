#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "app/entry/funbas.h"

namespace {

TEST(Catalogos, IndiceOrientacionExacto) {
  struct Caso {
    const char* texto;
    int indice;
  } casos[] = {{"NORTE", 0}, {"N", 0},  {"OESTE", 1}, {"O", 1},     {"SUROESTE", 2}, {"SO", 2},
               {"SUR", 3},   {"S", 3},  {"SURESTE", 4}, {"SE", 4},  {"ESTE", 5},     {"E", 5},
               {"HORIZONTAL", 6}, {"Hz", 6}, {"SOMBRA", 7}, {"SOM", 7}, {"Sur", -1}, {"S ", -1},
               {"", -1},     {"HZ", -1}, {"NE", -1}};
  for (const auto& c : casos) EXPECT_EQ(FunBas->IndiceOrientacion(c.texto), c.indice) << "'" << c.texto << "'";
}

TEST(Catalogos, CodigosDeVidrio) {
  EXPECT_EQ(FunBas->CodigoVidrioDoble(29), "4-20-661a");
  EXPECT_EQ(FunBas->CodigoVidrioDoble(30), "");
  EXPECT_EQ(FunBas->CodigoVidrioDoble(-1), "");
  EXPECT_EQ(FunBas->CodigoVidrioMonolitico(0), "4");
  EXPECT_EQ(FunBas->CodigoVidrioMonolitico(6), "661a");
  EXPECT_EQ(FunBas->CodigoVidrioMonolitico(7), "");
  EXPECT_EQ(FunBas->CodigoVidrioDoble(0), "4-6-4");
  EXPECT_EQ(FunBas->CodigoVidrioBajoEmisivo02(0), "4-6-331");
  EXPECT_EQ(FunBas->CodigoVidrioBajoEmisivo01(9), "4-9-441a");
  EXPECT_EQ(FunBas->CodigoVidrioBajoEmisivo003(10), "4-9-6");
  EXPECT_EQ(FunBas->CodigoVidrioBajoEmisivo003(18), "4-15-4");
  EXPECT_EQ(FunBas->CodigoVidrioBajoEmisivo02(30), "");
}

TEST(Catalogos, CadaFamiliaDobleTieneLasTreintaCombinaciones) {
  // Each double family lists every gap with the six inner panes once.
  using Fn = std::string (RutinasBasicas::*)(int);
  for (Fn f : {&RutinasBasicas::CodigoVidrioDoble, &RutinasBasicas::CodigoVidrioBajoEmisivo02,
               &RutinasBasicas::CodigoVidrioBajoEmisivo01, &RutinasBasicas::CodigoVidrioBajoEmisivo003}) {
    std::set<std::string> codigos;
    for (int p = 0; p < 30; ++p) {
      const std::string c = (FunBas->*f)(p);
      const std::string camara = std::array<const char*, 5>{"6", "9", "12", "15", "20"}[p / 6];
      EXPECT_EQ(c.rfind("4-" + camara + "-", 0), 0u) << c;
      codigos.insert(c);
    }
    EXPECT_EQ(codigos.size(), 30u);
  }
}

TEST(Catalogos, TiposDeElementoIdaYVuelta) {
  std::set<std::string> nombres;
  for (int i = 0; i < 52; ++i) {
    const std::string n = FunBas->NombreTipoElemento(i);
    ASSERT_FALSE(n.empty()) << i;
    EXPECT_EQ(FunBas->IndiceTipoElemento(n), i) << n;
    nombres.insert(n);
  }
  EXPECT_EQ(nombres.size(), 52u);
  EXPECT_EQ(FunBas->NombreTipoElemento(52), "");
  EXPECT_EQ(FunBas->NombreTipoElemento(-1), "");
  EXPECT_EQ(FunBas->IndiceTipoElemento("TechoExt1"), 15);
  EXPECT_EQ(FunBas->IndiceTipoElemento("MuroOtro5"), 8);
  EXPECT_EQ(FunBas->IndiceTipoElemento("MuroOtro2"), 9);
  EXPECT_EQ(FunBas->IndiceTipoElemento("MuroExt8"), 37);
  EXPECT_EQ(FunBas->IndiceTipoElemento("MuroExt9"), 39);
  EXPECT_EQ(FunBas->IndiceTipoElemento("SueloInt4"), 51);
  EXPECT_EQ(FunBas->IndiceTipoElemento("muroext1"), -1);
}

TEST(Catalogos, EtiquetaCombustible) {
  EXPECT_EQ(FunBas->EtiquetaCombustible("Biomasa_Pellet"), "BIOMASA");
  EXPECT_EQ(FunBas->EtiquetaCombustible("Biomasa_Otros"), "BIOMASA");
  EXPECT_EQ(FunBas->EtiquetaCombustible("Electricidad"), "ELECTRICIDAD");
  EXPECT_EQ(FunBas->EtiquetaCombustible("Energiasolartermica"), "SOLAR TERMICA");
  EXPECT_EQ(FunBas->EtiquetaCombustible("Energiasolarfotovoltaica"), "SOLAR FOTOVOLTAICA");
  EXPECT_EQ(FunBas->EtiquetaCombustible("electricidad"), "");
  EXPECT_EQ(FunBas->EtiquetaCombustible(""), "");
}

TEST(Catalogos, DibujosDeMaterial) {
  EXPECT_TRUE(FunBas->ExisteDibujoMaterial("LP"));
  EXPECT_TRUE(FunBas->ExisteDibujoMaterial("AC"));
  EXPECT_TRUE(FunBas->ExisteDibujoMaterial("ZI"));
  EXPECT_FALSE(FunBas->ExisteDibujoMaterial("lp"));
  EXPECT_FALSE(FunBas->ExisteDibujoMaterial("LPX"));
  EXPECT_FALSE(FunBas->ExisteDibujoMaterial(""));
  EXPECT_FALSE(FunBas->ExisteDibujoMaterial("ZZ"));
  int codigos = 0;
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char b = 'A'; b <= 'Z'; ++b) codigos += FunBas->ExisteDibujoMaterial(std::string{a, b});
  EXPECT_EQ(codigos, 117);
}

}  // namespace
