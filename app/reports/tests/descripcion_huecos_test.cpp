// Chapter "Huecos".

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Texto;

// A window group of the building with `n` windows in the column.
Huecos& Grupo(Edificio& e, const std::string& nombre, int columna = 3, int n = 2) {
  auto* g = new Huecos(e);
  g->Nombre_hueco = nombre;
  g->Columna(columna).AnadirRecintos(n, e.GetRecinto(0));
  return *g;
}

TEST(DescripcionHuecos, UnGrupoDeUnEdificio) {
  auto e = prueba::Nuevo();
  Huecos& g = Grupo(*e, "V1", 3, 4);
  g.Indice_tipo_cristal = 1;
  g.Indice_cristal_concreto = 12;
  g.U_cristal_W_m2K = 2.8f;
  g.FS_cristal_tanto_por_uno = 0.75f;
  g.Indice_marco = 5;
  g.U_marco_W_m2K = 2.2f;
  g.Fraccion_marco_tanto_por_cien = 25.0f;
  g.Indice_tipo_junta = 11;
  g.Permeabilidad_Ventanas = 27.0f;
  g.Indice_tipo_sombra_movil = 1;
  g.Indice_tipo_control_Verano = 8;
  g.Indice_tipo_control_Invierno = 3;
  g.Longitud_alero_m = 0.6f;
  ColumnaHuecos& sur = g.Columna(3);
  sur.AlturaObstaculo = {0.0f, 12.0f, 0.0f};  // toward east, own, toward west
  sur.DistanciaObstaculo = {0.0f, 20.0f, 4.5f};
  const Lineas l = prueba::Uno("Huecos", *e);
  EXPECT_EQ(l.D,
            (Texto{
                "Hueco : V1",
                "          Tipo hueco = Ventana",
                "          Alto hueco = 1,00 m",
                "          Ancho hueco = 2,00 m",
                "          Longitud voladizo = 0,60 m",
                "          Familia Cristal = Dobles",
                "          Tipo vidrio = 4-12-4",
                "          Coef. Transf. Calor vidrio = 2,80 W/m2K",
                "          Factor solar vidrio = 0,75 ",
                "          Tipo marco = PVC DOS cámaras",
                "          Coef. Transf. Calor marco = 2,20 W/m2K",
                "          Fracción de marco = 25 %",
                "          Tipo junta hueco = Clase 2   <=27m3/hm2",
                "          Permeabilidad = 27,00 m3/hm2",
                "          Tipo sombra fija = Sin elementos fijos",
                "          Tipo sombra móvil = Persiana exterior blanca",
                "          Tipo control verano = Automático: Día ( Activo un 90% si le da el sol) Noche(NO Activo)",
                "          Tipo control invierno = Día (NO Activo) Noche(Activo al 100%)",
                "          Existe caja persianas = No",
                "          Número huecos S = 4 ",
                "          Separación en altura de los huecos a Sur = 3,00 m",
                "              Obst.(m) =  h_SO=0,00 d_SO=4,50 h_S=12,00 d_S=20,00 h_SE=0,00 d_SE=0,00",
            }));
  EXPECT_TRUE(l.A.empty() && l.B.empty());
}

TEST(DescripcionHuecos, GrupoIgualEnAmbosNoEscribeEnAyB) {
  auto a = prueba::Nuevo();
  Grupo(*a, "V1");
  auto b = prueba::Nuevo();
  Grupo(*b, "V1");
  const Lineas r = prueba::Comparar("Huecos", *a, *b, *a);
  EXPECT_TRUE(r.A.empty());
  EXPECT_TRUE(r.B.empty());
  // No "Hueco : " line of its own in D in this use; the D lines are B's group.
  EXPECT_EQ(r.D.front(), "          Tipo hueco = Ventana");
}

TEST(DescripcionHuecos, UnValorUDistintoDelVidrio) {
  auto a = prueba::Nuevo();
  Grupo(*a, "V1");
  auto b = prueba::Nuevo();
  Grupo(*b, "V1").U_cristal_W_m2K = 3.3f;
  const Lineas r = prueba::Comparar("Huecos", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Hueco : V1    ", "          Coef. Transf. Calor vidrio = 5,70 W/m2K"}));
  EXPECT_EQ(r.B, (Texto{"Hueco : V1    ", "          Coef. Transf. Calor vidrio = 3,30 W/m2K"}));
  // D: B's values, with the heading written at the difference.
  EXPECT_NE(std::find(r.D.begin(), r.D.end(), "Hueco : V1    "), r.D.end());
  EXPECT_NE(std::find(r.D.begin(), r.D.end(), "          Coef. Transf. Calor vidrio = 3,30 W/m2K"), r.D.end());
  EXPECT_EQ(std::find(r.D.begin(), r.D.end(), "          Coef. Transf. Calor vidrio = 5,70 W/m2K"), r.D.end());
}

TEST(DescripcionHuecos, GruposSinPareja) {
  auto a = prueba::Nuevo();
  Grupo(*a, "V1");
  Grupo(*a, "V2");
  auto b = prueba::Nuevo();
  Grupo(*b, "V1");
  Grupo(*b, "V3");
  Grupo(*b, "v2");  // another case is another name
  const Lineas r = prueba::Comparar("Huecos", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Hueco : V2 existente", "**    Hueco : V3 no encontrado", "**    Hueco : v2 no encontrado"}));
  EXPECT_EQ(r.B, (Texto{"**    Hueco : V2 no encontrado", "Hueco : V3 existente", "Hueco : v2 existente"}));
}

TEST(DescripcionHuecos, LucernarioEnAVentanaEnB) {
  auto a = prueba::Nuevo();
  Huecos& ga = Grupo(*a, "L1", 7, 1);
  ga.Tipo_de_hueco = 2;
  ga.Alto_m = 3.0f;
  ga.Ancho_m = 1.5f;
  ga.Longitud_alero_m = 0.4f;
  auto b = prueba::Nuevo();
  Huecos& gb = Grupo(*b, "L1", 7, 1);
  gb.Retranqueo_m = 0.2f;  // a window line: not compared for a skylight of A
  const Lineas r = prueba::Comparar("Huecos", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Hueco : L1    ", "          Tipo hueco = Lucernario", "          Largo hueco = 3,00 m",
                        "          Ancho hueco = 1,50 m", "          Alto lucernario = 0,40 m"}));
  EXPECT_EQ(r.B, (Texto{"Hueco : L1    ", "          Tipo hueco = Ventana", "          Largo hueco = 1,00 m",
                        "          Ancho hueco = 2,00 m", "          Alto lucernario = 0,00 m"}));
  // The other way round: the five window lines.
  const Lineas s = prueba::Comparar("Huecos", *b, *a, *b);
  EXPECT_EQ(s.A, (Texto{"Hueco : L1    ", "          Tipo hueco = Ventana", "          Alto hueco = 1,00 m",
                        "          Ancho hueco = 2,00 m", "          Retranqueo = 0,20 m",
                        "          Longitud voladizo = 0,00 m"}));
}

TEST(DescripcionHuecos, SinSombraMovilEnANoHayLineasDeControl) {
  auto a = prueba::Nuevo();
  Grupo(*a, "V1");
  auto b = prueba::Nuevo();
  Huecos& gb = Grupo(*b, "V1");
  gb.Indice_tipo_sombra_movil = 3;
  gb.Indice_tipo_control_Verano = 4;
  gb.Indice_tipo_control_Invierno = 2;
  const Lineas r = prueba::Comparar("Huecos", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Hueco : V1    ", "          Tipo sombra móvil = Sin elementos móviles"}));
  EXPECT_EQ(r.B, (Texto{"Hueco : V1    ", "          Tipo sombra móvil = Persiana exterior oscura"}));
}

TEST(DescripcionHuecos, LineasDeLaCajaSoloConCajaEnAmbos) {
  auto a = prueba::Nuevo();
  Huecos& ga = Grupo(*a, "V1");
  ga.Existe_Caja_persiana = 0;
  ga.Altura_Caja_de_persiana_m = 0.3f;
  auto b = prueba::Nuevo();
  Huecos& gb = Grupo(*b, "V1");
  gb.Altura_Caja_de_persiana_m = 0.2f;
  Lineas r = prueba::Comparar("Huecos", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Hueco : V1    ", "          Existe caja persianas = Sí"}));
  EXPECT_EQ(r.B, (Texto{"Hueco : V1    ", "          Existe caja persianas = No"}));
  gb.Existe_Caja_persiana = 0;
  gb.Tipo_de_U_Caja_persiana = 3;
  gb.U_Caja_de_persiana_W_m2K = 1.8f;
  r = prueba::Comparar("Huecos", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Hueco : V1    ", "          Altura caja persianas = 0,30 m",
                        "          Tipo Aisl. caja persiana = 2 cm aislamiento",
                        "          Coef. Transf. Calor caja persianas = 0,00 W/m2K"}));
  EXPECT_EQ(r.B, (Texto{"Hueco : V1    ", "          Altura caja persianas = 0,20 m",
                        "          Tipo Aisl. caja persiana = Se facilita el U (W/m2K)",
                        "          Coef. Transf. Calor caja persianas = 1,80 W/m2K"}));
}

TEST(DescripcionHuecos, ColumnaOesteSinObstaculosSoloElRecuento) {
  auto e = prueba::Nuevo();
  Grupo(*e, "V1", 1, 3).Columna(1).Separacion_ventanas_vertical = 2.8f;
  const Texto d = prueba::Uno("Huecos", *e).D;
  EXPECT_EQ(d.back(), "          Número huecos O = 3 ");
  EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const std::string& l) { return l.find("Separaci") != l.npos; }), 0);
}

TEST(DescripcionHuecos, ObstaculosDeLaColumnaOeste) {
  auto e = prueba::Nuevo();
  ColumnaHuecos& c = Grupo(*e, "V1", 1, 1).Columna(1);
  c.AlturaObstaculo = {6.0f, 8.0f, 99.0f};  // position 2 (toward west) is not shown for the west column
  c.DistanciaObstaculo = {10.0f, 15.0f, 99.0f};
  const Texto d = prueba::Uno("Huecos", *e).D;
  EXPECT_EQ(Texto(d.end() - 3, d.end()),
            (Texto{"          Número huecos O = 1 ", "          Separación en altura de los huecos a Oeste = 3,00 m",
                   "              Obst.(m) =  h_O=8,00 d_O=15,00 h_SO=6,00 d_SO=10,00"}));
}

TEST(DescripcionHuecos, LaColumnaSeisNuncaSeDescribe) {
  auto e = prueba::Nuevo();
  Grupo(*e, "V1", 6, 2);
  const Texto d = prueba::Uno("Huecos", *e).D;
  EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const std::string& l) { return l.find("Número huecos") != l.npos; }),
            0);
  Grupo(*e, "L1", 7, 2);
  EXPECT_EQ(prueba::Uno("Huecos", *e).D.back(), "          Número huecos Hz = 2 ");
}

TEST(DescripcionHuecos, ObstaculosComparadosSoloDondeHayVentanas) {
  auto a = prueba::Nuevo();
  Huecos& ga = Grupo(*a, "V1", 4, 1);
  ga.Columna(4).AlturaObstaculo[0] = 5.0f;  // south-east column, obstacle toward the east
  ga.Columna(2).AlturaObstaculo[1] = 7.0f;  // south-west column, no windows anywhere
  auto b = prueba::Nuevo();
  Grupo(*b, "V1", 4, 2);
  const Lineas r = prueba::Comparar("Huecos", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Hueco : V1    ", "          Número huecos SE = 1 ",
                        "          Hueco a SurEste altura obstáculo Este = 5,00 m"}));
  EXPECT_EQ(r.B, (Texto{"Hueco : V1    ", "          Número huecos SE = 2 ",
                        "          Hueco a SurEste altura obstáculo Este = 0,00 m"}));
  // The obstacle summary is B's (all zero): only the count line in D.
  EXPECT_EQ(r.D.back(), "          Número huecos SE = 2 ");
}

TEST(DescripcionHuecos, UnNombreRepetidoDaUnParPorCombinacion) {
  auto a = prueba::Nuevo();
  Grupo(*a, "V1");
  auto b = prueba::Nuevo();
  Grupo(*b, "V1").Ancho_m = 3.0f;
  Grupo(*b, "V1").Ancho_m = 4.0f;
  const Lineas r = prueba::Comparar("Huecos", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Hueco : V1    ", "          Ancho hueco = 2,00 m", "Hueco : V1    ",
                        "          Ancho hueco = 2,00 m"}));
  EXPECT_EQ(r.B, (Texto{"Hueco : V1    ", "          Ancho hueco = 3,00 m", "Hueco : V1    ",
                        "          Ancho hueco = 4,00 m"}));
}

}  // namespace
}  // namespace descripcion
