// Chapter "Suelos".

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Texto;

TEST(DescripcionSuelos, SueloTerrenoSinProfundidad) {
  auto e = prueba::Nuevo();
  prueba::Zona(*e).Suelo_al_terreno_m2[0] = 80.0f;
  prueba::Zona(*e).Perimetro_Ext_Suelo_Terreno_m[0] = 36.0f;
  prueba::Construir(*e, "SueloTerr1", "Solera", 0.45f);
  prueba::CambiarConstruccion(*e, [](Construccion& c) {
    c.Profundidad_suelo_enterrado_m[0] = 0.0f;
    c.Tipo_aislamiento_suelo[0] = "Periferico";
    c.D_Longitud_aislamiento_m[0] = 1.0f;
    c.Ra_Resitencia_aislante_m2K_W[0] = 1.25f;
    // Ground floor 2 has a depth but no area: nothing of it is written.
    c.Profundidad_suelo_enterrado_m[1] = 1.5f;
  });
  EXPECT_EQ(prueba::Uno("Suelos", *e).D,
            (Texto{"Suelo Terreno 1 : ", "          Superficie Suelo = 80,00 m2", "          Perímetro Suelo = 36,00 m",
                   "          Coef. Transf. Calor = 0,45 W/m2K", "          Composición cerramiento = Solera",
                   "          Tipo Aislamiento Suelo = Periférico", "          Anchura aislamiento perimetral = 1,00 m",
                   "          Resistencia aislamiento perimetral = 1,25 m2K/W"}));
}

TEST(DescripcionSuelos, MedianeraConSueloPI) {
  auto e = prueba::Nuevo();
  prueba::Zona(*e).Suelo_adiabatico_m2[0] = 25.0f;
  prueba::Construir(*e, "SueloOtro2", "Forjado medianero", 1.3f);
  prueba::Construir(*e, "SueloInt1", "Forjado interior", 1.6f, {{"Hormigon", 0.25f, 1.4f, 2400, 1000, 0.18f, 80}});
  EXPECT_EQ(
      prueba::Uno("Suelos", *e).D,
      (Texto{"Otros suelos 1 : ", "     Suelo a medianera :", "          Área suelo medianera = 25,00 m2",
             "          Coef. Transf. Calor = 1,30 W/m2K", "          Composición cerramiento = Forjado medianero",
             "          Coef. Transf. Calor suelo PI = 1,60 W/m2K",
             "          Composición cerramiento suelo PI = Forjado interior", std::string(16, ' ') + "Hormigon",
             std::string(18, ' ') + "   esp.=0,250   k  =1,400   ro =2400,00   Cp =1000,00   Rv =80,00   Rt =0,180"}));
}

TEST(DescripcionSuelos, SueloPINoDefinidoSinCapas) {
  auto e = prueba::Nuevo();
  prueba::Zona(*e).Suelo_adiabatico_m2[0] = 25.0f;
  prueba::Construir(*e, "SueloInt1", "No definido", 1.6f, {{"Hormigon", 0.25f, 1.4f, 2400, 1000, 0.18f, 80}});
  const Texto d = prueba::Uno("Suelos", *e).D;
  ASSERT_GE(d.size(), 2u);
  EXPECT_EQ(d[d.size() - 2], "          Coef. Transf. Calor suelo PI = 1,60 W/m2K");
  EXPECT_EQ(d.back(), "          Composición cerramiento suelo PI = No definido");
}

TEST(DescripcionSuelos, LocalNoHabitableVacioSanitarioYExterior) {
  auto e = prueba::Nuevo();
  Recinto& z = prueba::Zona(*e);
  z.Suelo_otro_local_m2[1] = 30.0f;
  z.Suelo_otro_local_ext_m2[1] = 10.0f;
  z.Suelo_vacio_sanitario_m2[1] = 50.0f;
  z.Perimetro_Ext_Vacio_Sanitario_m[1] = 28.0f;
  z.Suelo_ext_m2[1] = 6.0f;
  prueba::Construir(*e, "SueloVent3", "Forjado sobre garaje", 0.5f);
  prueba::Construir(*e, "MuroExt9", "Cerramiento garaje", 1.8f);
  prueba::Construir(*e, "SueloOtro3", "Forjado sanitario", 0.55f);
  prueba::Construir(*e, "SueloExt2", "Voladizo", 0.4f);
  prueba::CambiarConstruccion(*e, [](Construccion& c) { c.Renovacion_Otro_Local_suelo[1] = 3; });
  EXPECT_EQ(
      prueba::Uno("Suelos", *e).D,
      (Texto{"Otros suelos 2 : ", "     Suelo a local no habitable :", "          Área Habitable/Garaje = 30,00 m2",
             "          Coef. Transf. Calor = 0,50 W/m2K", "          Composición cerramiento = Forjado sobre garaje",
             "          Área Garaje/Exterior = 10,00 m2", "          Coef. Transf. Calor = 1,80 W/m2K",
             "          Composición cerramiento = Cerramiento garaje",
             "          Nivel estanqueidad No hab/Ext = 5 renov/h",
             "     Suelo a vacío sanitario :", "          Área suelo a vacío sanitario = 50,00 m2",
             "          Perímetro suelo a vacío sanitario = 28,00 m", "          Coef. Transf. Calor = 0,55 W/m2K",
             "          Composición cerramiento = Forjado sanitario",
             "     Suelo al exterior :", "          Área suelo exterior = 6,00 m2",
             "          Coef. Transf. Calor = 0,40 W/m2K", "          Composición cerramiento = Voladizo"}));
}

TEST(DescripcionSuelos, SueloPIDDistintoSinSuelosEnElActivo) {
  auto a = prueba::Nuevo();
  prueba::Construir(*a, "SueloInt4", "Forjado PID", 0.6f);
  auto b = prueba::Nuevo();
  auto activo = prueba::Nuevo();
  const Lineas r = prueba::Comparar("Suelos", *a, *b, *activo);
  EXPECT_EQ(r.A, (Texto{"Otros suelos 2 :     ", "          Coef. Transf. Calor suelo PID = 0,60 W/m2K",
                        "          Composición cerramiento suelo PID = Forjado PID"}));
  EXPECT_EQ(r.B, (Texto{"Otros suelos 2 :     ", "          Coef. Transf. Calor suelo PID = 0,00 W/m2K",
                        "          Composición cerramiento suelo PID = No definido"}));
  EXPECT_EQ(r.D, (Texto{"Otros suelos 2 : ", "Otros suelos 2 :     "}));
}

TEST(DescripcionSuelos, DiferenciasEnSubbloquesQueElActivoNoTieneNoSeEscriben) {
  auto a = prueba::Nuevo();
  prueba::Zona(*a).Suelo_ext_m2[0] = 4.0f;
  auto b = prueba::Nuevo();
  prueba::Zona(*b).Suelo_ext_m2[0] = 9.0f;
  auto activo = prueba::Nuevo();
  const Lineas r = prueba::Comparar("Suelos", *a, *b, *activo);
  EXPECT_TRUE(r.A.empty() && r.B.empty() && r.D.empty());
}

}  // namespace
}  // namespace descripcion
