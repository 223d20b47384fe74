// Chapter "Cubiertas".

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Texto;

TEST(DescripcionCubiertas, CubiertaPlanaDosSoloConSombra) {
  auto e = prueba::Nuevo();
  prueba::Zona(*e).Cubierta_horiz_sombra_m2[1] = 5.0f;
  prueba::Construir(*e, "TechoExt2", "Cubierta plana", 0.35f);
  const Lineas l = prueba::Uno("Cubiertas", *e);
  EXPECT_EQ(
      l.D, (Texto{"Cubiertas exteriores : ", "          Color cubiertas exteriores = Claro/pastel",
                  "Cubierta Hz. Exterior 2 : ", "               Superficie Sombra = 5,00 m2",
                  "          Coef. Transf. Calor = 0,35 W/m2K", "          Composición cerramiento = Cubierta plana"}));
  EXPECT_TRUE(l.A.empty() && l.B.empty());
}

TEST(DescripcionCubiertas, ColorDeCodigoTresSinLinea) {
  auto e = prueba::Nuevo();
  prueba::Zona(*e).Cubierta_incl_sur_m2[0] = 30.0f;
  prueba::CambiarConstruccion(*e, [](Construccion& c) { c.NColorCubiertasExt = 3; });
  EXPECT_EQ(prueba::Uno("Cubiertas", *e).D,
            (Texto{"Cubiertas exteriores : ", "Cubierta Incl. Exterior 1 : ", "          Superficie Total S = 30,00 m2",
                   "          Composición cerramiento = No definido"}));
  // Against a known colour the A and B lines are written, one of them empty.
  auto b = prueba::Nuevo();
  prueba::Zona(*b).Cubierta_incl_sur_m2[0] = 30.0f;
  const Lineas r = prueba::Comparar("Cubiertas", *e, *b, *e);
  EXPECT_EQ(r.A, (Texto{"Cubiertas exteriores :     ", "          Color cubiertas exteriores = "}));
  EXPECT_EQ(r.B, (Texto{"Cubiertas exteriores :     ", "          Color cubiertas exteriores = Claro/pastel"}));
}

TEST(DescripcionCubiertas, CubiertaInclinadaPorOrientaciones) {
  auto e = prueba::Nuevo();
  Recinto& z = prueba::Zona(*e);
  z.Cubierta_incl_norte_m2[2] = 10.0f;
  z.Cubierta_incl_norte_Sombra_m2[2] = 2.0f;
  z.Cubierta_incl_este_Sombra_m2[2] = 1.5f;
  prueba::CambiarConstruccion(*e, [](Construccion& c) { c.NColorCubiertasExt = 2; });
  EXPECT_EQ(prueba::Uno("Cubiertas", *e).D,
            (Texto{"Cubiertas exteriores : ", "          Color cubiertas exteriores = Oscuro",
                   "Cubierta Incl. Exterior 3 : ", "          Superficie Total N = 10,00 m2",
                   "              Superficie Sombra N = 2,00 m2", "              Superficie Sombra E = 1,50 m2",
                   "          Composición cerramiento = No definido"}));
}

std::unique_ptr<Edificio> ConOtrasCubiertas() {
  auto e = prueba::Nuevo();
  Recinto& z = prueba::Zona(*e);
  z.Cubierta_techo_ventilado_m2[0] = 40.0f;
  z.Cubierta_buhardilla_ext_m2[0] = 45.0f;
  z.Cubierta_terreno_m2[0] = 20.0f;
  z.Cubierta_adiabatico_m2[0] = 15.0f;
  prueba::Construir(*e, "TechoVent1", "Forjado bajo cubierta", 0.4f,
                    {{"Lana mineral", 0.1f, 0.04f, 40, 1000, 2.5f, 1}});
  prueba::Construir(*e, "TechoVent2", "Teja", 5.0f);
  prueba::Construir(*e, "TechoTerr1", "Cubierta ajardinada", 0.6f);
  prueba::Construir(*e, "TechoOtro1", "Forjado medianero", 1.1f);
  prueba::Construir(*e, "TechoInt1", "Forjado interior", 1.5f);
  prueba::CambiarConstruccion(*e, [](Construccion& c) { c.Renovacion_Buhardilla[0] = 4; });
  return e;
}

TEST(DescripcionCubiertas, BuhardillaEnterradaYMedianera) {
  auto e = ConOtrasCubiertas();
  EXPECT_EQ(prueba::Uno("Cubiertas", *e).D,
            (Texto{"Otros cubiertas 1 : ",
                   "     Cubierta a local no habitable :",
                   "          Área Habitable/Buhardilla = 40,00 m2",
                   "          Coef. Transf. Calor = 0,40 W/m2K",
                   "          Composición cerramiento = Forjado bajo cubierta",
                   std::string(16, ' ') + "Lana mineral",
                   std::string(18, ' ') + "   esp.=0,100   k  =0,040   ro =40,00   Cp =1000,00   Rv =1,00   Rt =2,500",
                   "          Área Buhardilla/Exterior = 45,00 m2",
                   "          Coef. Transf. Calor = 5,00 W/m2K",
                   "          Composición cerramiento = Teja",
                   "          Nivel estanqueidad No hab/Ext = 10 renov/h",
                   "     Cubierta enterrada (ajardinada) :",
                   "          Área cubierta enterrada = 20,00 m2",
                   "          Coef. Transf. Calor = 0,60 W/m2K",
                   "          Composición cerramiento = Cubierta ajardinada",
                   "     Cubierta medianera :",
                   "          Área cubierta medianera = 15,00 m2",
                   "          Coef. Transf. Calor = 1,10 W/m2K",
                   "          Composición cerramiento = Forjado medianero",
                   "          Coef. Transf. Calor PI = 1,50 W/m2K",
                   "          Composición cerramiento PI = Forjado interior"}));
}

TEST(DescripcionCubiertas, GrupoSinAreasNiParticionesNoEscribeNada) {
  auto e = prueba::Nuevo();
  EXPECT_TRUE(prueba::Uno("Cubiertas", *e).D.empty());
}

TEST(DescripcionCubiertas, ParticionDeAQueElActivoNoTiene) {
  auto a = prueba::Nuevo();
  prueba::Construir(*a, "TechoInt1", "Forjado", 0.5f);
  auto b = prueba::Nuevo();
  auto activo = prueba::Nuevo();
  const Lineas r = prueba::Comparar("Cubiertas", *a, *b, *activo);
  EXPECT_EQ(r.A, (Texto{"Otros cubiertas 1 :     ", "          Coef. Transf. Calor PI = 0,50 W/m2K",
                        "          Composición cerramiento PI = Forjado"}));
  EXPECT_EQ(r.B, (Texto{"Otros cubiertas 1 :     ", "          Coef. Transf. Calor PI = 0,00 W/m2K",
                        "          Composición cerramiento PI = No definido"}));
  EXPECT_EQ(r.D, (Texto{"Otros cubiertas 1 : ", "Otros cubiertas 1 :     "}));
}

TEST(DescripcionCubiertas, DiferenciaEnUnaCubiertaQueElActivoNoTiene) {
  auto a = prueba::Nuevo();
  prueba::Zona(*a).Cubierta_horiz_sol_m2[2] = 10.0f;
  auto b = prueba::Nuevo();
  prueba::Zona(*b).Cubierta_horiz_sol_m2[2] = 12.0f;
  auto activo = prueba::Nuevo();
  prueba::Zona(*activo).Cubierta_horiz_sol_m2[0] = 60.0f;
  const Lineas r = prueba::Comparar("Cubiertas", *a, *b, *activo);
  EXPECT_TRUE(r.A.empty());
  EXPECT_TRUE(r.B.empty());
  EXPECT_EQ(r.D, prueba::Uno("Cubiertas", *activo).D);
}

}  // namespace
}  // namespace descripcion
