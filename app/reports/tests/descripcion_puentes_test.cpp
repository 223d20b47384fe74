// Chapter "Puentes termicos".

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Texto;

std::unique_ptr<Edificio> SinPilares() {
  auto e = prueba::Nuevo();
  prueba::CambiarConstruccion(*e, [](Construccion& c) {
    c = Construccion{};
    c.Perimetro_forjados = 12.4f;
    c.U_L_Puentes_forjados = 0.456f;
    c.U_L_Puentes_ventanas = 0.2f;
    c.U_L_Puentes_pilares = 0.9f;
    c.Anchura_pilar = 0.3f;
    c.Espesor_forjado = 0.25f;
  });
  return e;
}

TEST(DescripcionPuentes, LongitudSinDecimalesYPerdidaConDos) {
  auto e = SinPilares();
  const Lineas l = prueba::Uno("Puentes termicos", *e);
  EXPECT_EQ(l.D, (Texto{"Puentes Térmicos : ", "          Longitud puentes forjados = 12 m",
                        "          Pérdida lineal puentes forjados = 0,46 W/mK",
                        "          Pérdida lineal puentes huecos = 0,20 W/mK"}));
  EXPECT_TRUE(l.A.empty() && l.B.empty());
}

TEST(DescripcionPuentes, LineasDePilaresSoloConLongitudesDePilares) {
  auto e = SinPilares();
  prueba::CambiarConstruccion(*e, [](Construccion& c) { c.Long_pilares_SurEste = 3.0f; });
  const Texto d = prueba::Uno("Puentes termicos", *e).D;
  EXPECT_EQ(
      Texto(d.end() - 4, d.end()),
      (Texto{"          Longitud puentes pilares SE = 3 m", "          Pérdida lineal puentes pilares = 0,90 W/mK",
             "          Anchura pilar = 0,30 m", "          Espesor forjados = 0,25 m"}));
}

TEST(DescripcionPuentes, PerdidaDePilaresDistintaSinPilaresEnElActivo) {
  auto a = SinPilares();
  auto b = SinPilares();
  prueba::CambiarConstruccion(*b, [](Construccion& c) { c.U_L_Puentes_pilares = 0.5f; });
  const Lineas r = prueba::Comparar("Puentes termicos", *a, *b, *a);
  EXPECT_TRUE(r.A.empty() && r.B.empty());
  EXPECT_EQ(r.D, prueba::Uno("Puentes termicos", *a).D);
}

TEST(DescripcionPuentes, DiferenciasComparadas) {
  auto a = SinPilares();
  auto b = SinPilares();
  prueba::CambiarConstruccion(*b, [](Construccion& c) {
    c.Perimetro_forjados = 20.0f;
    c.Long_pilares_Norte = 6.0f;
    c.U_L_Puentes_pilares = 0.5f;
  });
  // The active building has pillars: the pillar lines are compared too.
  const Lineas r = prueba::Comparar("Puentes termicos", *a, *b, *b);
  EXPECT_EQ(r.A, (Texto{"Puentes Térmicos :     ", "          Longitud puentes forjados = 12 m",
                        "          Longitud puentes pilares N = 0 m",
                        "          Pérdida lineal puentes pilares = 0,90 W/mK"}));
  EXPECT_EQ(r.B, (Texto{"Puentes Térmicos :     ", "          Longitud puentes forjados = 20 m",
                        "          Longitud puentes pilares N = 6 m",
                        "          Pérdida lineal puentes pilares = 0,50 W/mK"}));
  EXPECT_EQ(r.D.front(), "Puentes Térmicos : ");
  EXPECT_EQ(r.D.at(1), "Puentes Térmicos :     ");
  EXPECT_EQ(r.D.at(2), "          Longitud puentes forjados = 20 m");
}

}  // namespace
}  // namespace descripcion
