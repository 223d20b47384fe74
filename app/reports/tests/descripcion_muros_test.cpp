// Chapter "Muros".

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Texto;

const std::string s16(16, ' ');

TEST(DescripcionMuros, SinMurosExterioresNoHayColor) {
  auto a = prueba::Nuevo();
  auto b = prueba::Nuevo();
  prueba::CambiarConstruccion(*b, [](Construccion& c) { c.NColorMurosExt = 2; });
  auto activo = prueba::Nuevo();
  EXPECT_TRUE(prueba::Uno("Muros", *activo).D.empty());
  const Lineas r = prueba::Comparar("Muros", *a, *b, *activo);
  EXPECT_TRUE(r.A.empty() && r.B.empty() && r.D.empty());
}

TEST(DescripcionMuros, MuroDosSoloAlSurConSuComposicion) {
  auto e = prueba::Nuevo();
  prueba::Zona(*e).Muro_ext_sur_m2[1] = 18.5f;
  prueba::CambiarConstruccion(*e, [](Construccion& c) { c.NColorMurosExt = 1; });
  prueba::Construir(*e, "MuroExt2", "Fachada ladrillo", 0.52f, {{"Ladrillo", 0.115f, 0.85f, 1800, 1000, 0.135f, 10}});
  const Lineas l = prueba::Uno("Muros", *e);
  EXPECT_EQ(l.D, (Texto{"Muros exteriores : ", "          Color muros exteriores = Medio", "Muro Exterior 2 : ",
                        "          Superficie Total S = 18,50 m2", "          Coef. Transf. Calor = 0,52 W/m2K",
                        "          Composición cerramiento = Fachada ladrillo", s16 + "Ladrillo",
                        std::string(18, ' ') +
                            "   esp.=0,115   k  =0,850   ro =1800,00   Cp =1000,00   Rv =10,00   Rt =0,135"}));
  EXPECT_TRUE(l.A.empty() && l.B.empty());
}

TEST(DescripcionMuros, ComposicionNoDefinidaSinCapas) {
  auto e = prueba::Nuevo();
  prueba::Zona(*e).Muro_ext_norte_m2[0] = 10.0f;
  composicion& c = prueba::Construir(*e, "MuroExt1", "No definido", 0.8f, {{"Capa", 0.1f, 1, 1, 1, 0.1f, 1}});
  ASSERT_EQ(c.NumCapas(), 1);
  EXPECT_EQ(prueba::Uno("Muros", *e).D,
            (Texto{"Muros exteriores : ", "          Color muros exteriores = Claro/pastel",
                   "Muro Exterior 1 : ", "          Superficie Total N = 10,00 m2",
                   "          Coef. Transf. Calor = 0,80 W/m2K", "          Composición cerramiento = No definido"}));
}

TEST(DescripcionMuros, GrupoConSoloUnValorUDeParticionEnA) {
  auto a = prueba::Nuevo();
  prueba::Construir(*a, "MuroOtro2", "Tabique", 0.5f, {{"Yeso", 0.015f, 0.25f, 825, 1000, 0.06f, 4}});
  auto b = prueba::Nuevo();
  auto activo = prueba::Nuevo();
  const Lineas r = prueba::Comparar("Muros", *a, *b, *activo);
  EXPECT_EQ(r.A, (Texto{"Otros muros 1 :     ", "          Coef. Transf. Calor muro PI = 0,50 W/m2K",
                        "          Composición cerramiento muro PI = Tabique"}));
  EXPECT_EQ(r.B, (Texto{"Otros muros 1 :     ", "          Coef. Transf. Calor muro PI = 0,00 W/m2K",
                        "          Composición cerramiento muro PI = No definido"}));
  // The active building has no partition: heading only, no value or layer line.
  EXPECT_EQ(r.D, (Texto{"Otros muros 1 : ", "Otros muros 1 :     "}));
}

TEST(DescripcionMuros, ParticionesDeUnEdificioConSusCapas) {
  auto e = prueba::Nuevo();
  prueba::Construir(*e, "MuroOtro9", "Tabique medianero", 0.7f, {{"Yeso", 0.015f, 0.25f, 825, 1000, 0.06f, 4}});
  // A defined partition with U 0 shows neither its name nor its layers.
  prueba::Construir(*e, "MuroOtro6", "Tabique sin U", 0.0f, {{"Yeso", 0.015f, 0.25f, 825, 1000, 0.06f, 4}});
  EXPECT_EQ(
      prueba::Uno("Muros", *e).D,
      (Texto{"Otros muros 2 : ", "          Coef. Transf. Calor muro PID = 0,70 W/m2K",
             "          Composición cerramiento muro PID = Tabique medianero", s16 + "Yeso",
             std::string(18, ' ') + "   esp.=0,015   k  =0,250   ro =825,00   Cp =1000,00   Rv =4,00   Rt =0,060"}));
}

std::unique_ptr<Edificio> ConGrupoDos() {
  auto e = prueba::Nuevo();
  Recinto& z = prueba::Zona(*e);
  z.Muro_otro_local_m2[1] = 12.0f;
  z.Muro_otro_local_ext_m2[1] = 8.0f;
  z.Muro_al_terreno_m2[1] = 30.0f;
  z.Muro_adiabatico_m2[1] = 40.0f;
  prueba::Construir(*e, "MuroOtro7", "Hab-garaje", 0.6f);
  prueba::Construir(*e, "MuroExt7", "Garaje-ext", 1.2f);
  prueba::Construir(*e, "MuroTerr2", "Muro sotano", 0.9f);
  prueba::Construir(*e, "MuroOtro5", "Medianera", 1.0f);
  prueba::CambiarConstruccion(*e, [](Construccion& c) { c.Renovacion_Otro_Local[1] = 1; });
  return e;
}

TEST(DescripcionMuros, GrupoDosDeUnEdificio) {
  auto e = ConGrupoDos();
  EXPECT_EQ(
      prueba::Uno("Muros", *e).D,
      (Texto{"Otros muros 2 : ", "     Muro a local no habitable :", "          Área Habitable/No habitable = 12,00 m2",
             "          Coef. Transf. Calor Hab/No hab = 0,60 W/m2K",
             "          Composición cerramiento Hab/No hab = Hab-garaje",
             "          Área No Habitable/Exterior = 8,00 m2", "          Coef. Transf. Calor No hab/Ext = 1,20 W/m2K",
             "          Composición cerramiento No hab/Ext = Garaje-ext",
             "          Nivel estanqueidad No hab/Ext = 0,5 renov/h", "     Muro al terreno :",
             "          Área muro enterrado = 30,00 m2", "          Coef. Transf. Calor muro enterrado = 0,90 W/m2K",
             "          Composición cerramiento muro enterrado = Muro sotano", "     Muro medianera :",
             "          Área muro medianera = 40,00 m2", "          Coef. Transf. Calor muro medianera = 1,00 W/m2K",
             "          Composición cerramiento muro medianera = Medianera"}));
}

TEST(DescripcionMuros, DosDiferenciasEnElGrupoDosUnSoloTitulo) {
  auto a = ConGrupoDos();
  auto b = ConGrupoDos();
  prueba::Zona(*b).Muro_otro_local_ext_m2[1] = 9.0f;
  prueba::Slot(*b, "MuroTerr2").U = 0.5f;
  const Lineas r = prueba::Comparar("Muros", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Otros muros 2 :     ", "          Área No Habitable/Exterior = 8,00 m2",
                        "          Coef. Transf. Calor muro enterrado = 0,90 W/m2K"}));
  EXPECT_EQ(r.B, (Texto{"Otros muros 2 :     ", "          Área No Habitable/Exterior = 9,00 m2",
                        "          Coef. Transf. Calor muro enterrado = 0,50 W/m2K"}));
  // D: the one-building text of the active building with the heading of the
  // first difference before the line where it arose.
  Texto d = prueba::Uno("Muros", *a).D;
  d.insert(d.begin() + 5, "Otros muros 2 :     ");
  EXPECT_EQ(r.D, d);
}

TEST(DescripcionMuros, DiferenciasDondeElActivoNoTieneMurosNoSeEscriben) {
  auto a = prueba::Nuevo();
  prueba::Zona(*a).Muro_ext_este_m2[2] = 5.0f;
  auto b = prueba::Nuevo();
  prueba::Zona(*b).Muro_ext_este_m2[2] = 7.0f;
  auto activo = prueba::Nuevo();
  prueba::Zona(*activo).Muro_ext_oeste_m2[0] = 5.0f;
  const Lineas r = prueba::Comparar("Muros", *a, *b, *activo);
  EXPECT_TRUE(r.A.empty());
  EXPECT_TRUE(r.B.empty());
  EXPECT_EQ(r.D, prueba::Uno("Muros", *activo).D);
}

}  // namespace
}  // namespace descripcion
