// Project XML files of earlier versions: roofs, walls, floors, window
// groups, materials and compositions.

#include <gtest/gtest.h>

#include "antiguos_prueba.h"

namespace {

float U(const Edificio& e, int slot) { return e.GetComposicion(slot)->U; }

TEST(LectorXmlAntiguoEnvolvente, CubiertasMurosYSuelosDeUnaVersion510) {
  EnAmbosModos(RutaFixture("antiguo_v510.xml"), [](EntornoAntiguo&, Edificio& e) {
    const Construccion c = e.GetConstruccion();
    const Recinto& z = *e.GetRecinto(0);
    ComprobarNumeros({
        {"NColorCubiertasExt", c.NColorCubiertasExt, 1},
        {"CubiertasHz", c.CubiertasHz, 0},
        {"CubiertasIncl", c.CubiertasIncl, -1},
        {"CubiertasOtras", c.CubiertasOtras, 1},
        {"Cubierta_horiz_sol_m2 1", z.Cubierta_horiz_sol_m2[0], 100},
        {"Cubierta_horiz_sombra_m2 1", z.Cubierta_horiz_sombra_m2[0], 20},
        {"TechoExt1", U(e, 15), 0.45},
        {"RCubiertaExt1Reh", z.RCubiertaExt1Reh, 1},
        {"Cubierta_techo_ventilado_m2 1", z.Cubierta_techo_ventilado_m2[0], 30},
        {"Cubierta_techo_ventilado_m2 2", z.Cubierta_techo_ventilado_m2[1], 40},
        {"Cubierta_buhardilla_ext_m2 2", z.Cubierta_buhardilla_ext_m2[1], 45},
        {"TechoVent1", U(e, 27), 1.0},
        {"TechoVent3", U(e, 29), 1.2},
        {"TechoVent4", U(e, 30), 2.5},
        {"TechoVent2", U(e, 28), 0},
        {"Renovacion_Buhardilla 2", c.Renovacion_Buhardilla[1], 1},  // "renovh=05"
        {"RCubiertaOLocal2Reh", z.RCubiertaOLocal2Reh, 1},
        {"RCubiertaOLocal1Reh", z.RCubiertaOLocal1Reh, 0},
        // Walls.
        {"NColorMurosExt", c.NColorMurosExt, 2},
        {"MurosExt", c.MurosExt, 1},
        {"MurosOtros", c.MurosOtros, 1},
        {"Muro_ext_norte_m2 1", z.Muro_ext_norte_m2[0], 50},
        {"Muro_ext_sur_m2 1", z.Muro_ext_sur_m2[0], 60},
        {"Muro_ext_Var_sur_m2 1", z.Muro_ext_Var_sur_m2[0], 10},
        {"Muro_ext_este_m2 2", z.Muro_ext_este_m2[1], 30},
        {"MuroExt1", U(e, 0), 0.6},
        {"MuroExt2", U(e, 1), 0.9},
        {"RMuroExt1Reh", z.RMuroExt1Reh, 1},
        {"RMuroExt2Reh", z.RMuroExt2Reh, 0},
        {"Muro_otro_local_m2 1", z.Muro_otro_local_m2[0], 12},
        {"MuroOtro3", U(e, 11), 1.5},
        {"MuroExt6", U(e, 12), 0},
        // The second other-wall group goes to its own slots.
        {"Muro_otro_local_m2 2", z.Muro_otro_local_m2[1], 22},
        {"Muro_al_terreno_m2 2", z.Muro_al_terreno_m2[1], 18},
        {"MuroOtro7", U(e, 13), 1.1},
        {"MuroExt7", U(e, 14), 1.3},
        {"MuroTerr2", U(e, 6), 0.7},
        {"MuroOtro5", U(e, 8), 0.8},
        {"MuroOtro6", U(e, 10), 1.9},
        {"MuroOtro9", U(e, 47), 2.1},
        {"MuroTerr1", U(e, 5), 0},
        {"Renovacion_Otro_Local 2", c.Renovacion_Otro_Local[1], 4},   // "renovh=10"
        {"Orientacion_Otro_Local 2", c.Orientacion_Otro_Local[1], 4},  // "SurEste"
        {"Profundidad_muro_enterrado_m 2", c.Profundidad_muro_enterrado_m[1], 2.5},
        {"RMuroTerreno2Reh", z.RMuroTerreno2Reh, 1},
        // Floors.
        {"SuelosTerreno", c.SuelosTerreno, 0},
        {"SuelosOtros", c.SuelosOtros, 0},
        {"Suelo_al_terreno_m2 1", z.Suelo_al_terreno_m2[0], 300},
        {"Perimetro_Ext_Suelo_Terreno_m 1", z.Perimetro_Ext_Suelo_Terreno_m[0], 70},
        {"SueloTerr1", U(e, 31), 0.5},
        {"D_Longitud_aislamiento_m 1", c.D_Longitud_aislamiento_m[0], 1},
        {"Ra_Resitencia_aislante_m2K_W 1", c.Ra_Resitencia_aislante_m2K_W[0], 1.5},
        {"Suelo_ext_m2 1", z.Suelo_ext_m2[0], 15},
        {"SueloExt1", U(e, 34), 0.8},
        {"Renovacion_Otro_Local_suelo 1", c.Renovacion_Otro_Local_suelo[0], 2},  // "renovh=1."
    });
    EXPECT_EQ(c.Tipo_aislamiento_suelo[0], "SinAislamiento");
  });
}

TEST(LectorXmlAntiguoEnvolvente, GruposDeHuecosDeUnaVersion510) {
  EnAmbosModos(RutaFixture("antiguo_v510.xml"), [](EntornoAntiguo&, Edificio& e) {
    ASSERT_EQ(e.NumHuecos(), 2);
    const Recinto* zona = e.GetRecinto(0);
    const Huecos& v = *e.GetHuecos(0);
    const Huecos& p = *e.GetHuecos(1);
    EXPECT_EQ(v.Nombre_hueco, "V1");
    EXPECT_EQ(p.Nombre_hueco, "P1");
    const ColumnaHuecos& norte = v.Columna(0);
    const ColumnaHuecos& oeste = v.Columna(1);
    ComprobarNumeros({
        {"Tipo_de_hueco V1", v.Tipo_de_hueco, 0},
        {"Tipo_de_hueco P1", p.Tipo_de_hueco, 1},  // "Puerta"
        {"Ancho_m", v.Ancho_m, 1.2},
        {"Alto_m", v.Alto_m, 1.5},
        {"Indice_tipo_cristal", v.Indice_tipo_cristal, 1},
        {"Indice_cristal_concreto", v.Indice_cristal_concreto, 7},
        {"U_cristal_W_m2K", v.U_cristal_W_m2K, 3.3},
        {"FS_cristal_tanto_por_uno", v.FS_cristal_tanto_por_uno, 0.75},
        {"U_marco_W_m2K", v.U_marco_W_m2K, 4},
        {"Fraccion_marco_tanto_por_cien", v.Fraccion_marco_tanto_por_cien, 25},
        {"Existe_Caja_persiana V1", v.Existe_Caja_persiana, 0},
        {"Tipo_de_U_Caja_persiana V1", v.Tipo_de_U_Caja_persiana, 3},  // "Se falicita U"
        {"U_Caja_de_persiana_W_m2K", v.U_Caja_de_persiana_W_m2K, 1.8},
        {"Existe_Caja_persiana P1", p.Existe_Caja_persiana, 1},
        {"Tipo_de_U_Caja_persiana P1", p.Tipo_de_U_Caja_persiana, 1},
        {"Permeabilidad_Ventanas P1", p.Permeabilidad_Ventanas, 0},
        {"ventanas norte", norte.NumVentanasEn(zona), 3},
        {"separacion norte", norte.Separacion_ventanas_vertical, 3.0},  // not read for north
        {"ventanas oeste", oeste.NumVentanasEn(zona), 1},
        {"separacion oeste", oeste.Separacion_ventanas_vertical, 2.8},
        {"altura obstaculo propio oeste", oeste.AlturaObstaculo[1], 5},
        {"distancia obstaculo propio oeste", oeste.DistanciaObstaculo[1], 6},
        // Obstacle 3 of the west column lies toward the south-west.
        {"altura obstaculo 3 oeste", oeste.AlturaObstaculo[0], 8},
        {"distancia obstaculo 3 oeste", oeste.DistanciaObstaculo[0], 12},
        {"altura obstaculo 1 oeste", oeste.AlturaObstaculo[2], 0},
        {"ventanas sur", v.Columna(3).NumVentanasEn(zona), 2},  // "2.9"
        {"ventanas este P1", p.Columna(5).NumVentanasEn(zona), 1},
        {"lucernarios P1", p.Columna(7).NumVentanasEn(zona), 1},
        {"ventanas sur P1", p.Columna(3).NumVentanas(), 0},
    });
  });
}

TEST(LectorXmlAntiguoEnvolvente, MaterialesRepetidosSeFundenYLasCapasSiguenSuEntrada) {
  for (const char* modo : {"Nuevo", "Anadir"}) {
    SCOPED_TRACE(modo);
    EntornoAntiguo en;
    ASSERT_TRUE(en.Abrir(RutaFixture("antiguo_v510.xml"), modo));
    const Edificio& e = en.Edif(std::string(modo) == "Nuevo" ? "Viejo" : "Mejora_1");
    // Four entries, two of them equal: each name once in the list.
    auto buscar = [&](const std::string& nombre) -> const material* {
      const material* hallado = nullptr;
      for (int i = 0; i < e.NumMateriales(); ++i)
        if (e.GetMaterial(i)->Nombre_material == nombre) {
          EXPECT_EQ(hallado, nullptr) << nombre << " repetido";
          hallado = e.GetMaterial(i);
        }
      return hallado;
    };
    const material* ladrillo = buscar("Ladrillo perforado");
    const material* yeso = buscar("Enlucido de yeso");
    const material* eps = buscar("EPS");
    ASSERT_TRUE(ladrillo && yeso && eps);
    ComprobarNumeros({
        {"Densidad", ladrillo->Densidad, 1020},
        {"CalorEspecifico", ladrillo->CalorEspecifico, 1000},
        {"Resistencia_termica", ladrillo->Resistencia_termica, 0.33},
        {"Resisvidad_relativa_vapor", ladrillo->Resisvidad_relativa_vapor, 10},
        {"usos del ladrillo", ladrillo->GetUsos(), 2},
    });
    ComprobarTextos({
        {"Iniciales", ladrillo->Iniciales, "LP"},
        {"Material", ladrillo->Material, "Ladrillo"},
        {"Grupo", ladrillo->Grupo, "Fábricas"},
        {"Pertenece_a_base_de_datos_CTE", ladrillo->Pertenece_a_base_de_datos_CTE, "SI"},
        {"Aplicacion", ladrillo->Aplicacion, "F"},
    });
    // Layers 2, 3, 4: the third entry became the brick, the fourth the EPS.
    const composicion& fachada = *e.GetComposicion(0);
    EXPECT_EQ(fachada.NombreComposicion, "Fachada de ladrillo");
    ASSERT_EQ(fachada.NumCapas(), 3);
    EXPECT_EQ(fachada.GetCapa(0), yeso);
    EXPECT_EQ(fachada.GetCapa(1), ladrillo);
    EXPECT_EQ(fachada.GetCapa(2), eps);
    EXPECT_EQ(e.GetComposicion(15)->NombreComposicion, "Cubierta plana");
    EXPECT_EQ(e.GetComposicion(15)->NumCapas(), 0);
    EXPECT_EQ(e.GetComposicion(31)->NombreComposicion, "No definido");
    ASSERT_EQ(e.GetComposicion(31)->NumCapas(), 1);
    EXPECT_EQ(e.GetComposicion(31)->GetCapa(0), ladrillo);
  }
}

TEST(LectorXmlAntiguoEnvolvente, LasCapasSeAnadenALasQueYaTeniaLaComposicion) {
  EntornoAntiguo en;
  material* previo = en.Activo().AnadirMaterial(
      new material("Previo", 0.02f, 0.5f, 800, 1000, "", 0, 1, "", "", "NO", "F"), en.Activo().GetComposicion(0));
  LeerAntiguoEnElActivo(en, DocumentoAntiguo("VORDAPLUS v5.10",
                                             "<Capas_materiales><C>" + Hoja("Nombre_material", "Nuevo") +
                                                 Hoja("Espesor", "0.1") + Hoja("Conductividad", "1") +
                                                 "</C></Capas_materiales><Composiciones><X name=\"MuroExt1\">" +
                                                 Hoja("NombreComposicion", "M") + Hoja("Capa", "1") +
                                                 "</X></Composiciones>"));
  const composicion& c = *en.Activo().GetComposicion(0);
  ASSERT_EQ(c.NumCapas(), 2);
  EXPECT_EQ(c.GetCapa(0), previo);
  EXPECT_EQ(c.GetCapa(1)->Nombre_material, "Nuevo");
}

// More children than the model holds: the extra ones are not read and the
// count stays at the model's last type.
TEST(LectorXmlAntiguoEnvolvente, TiposDeMasSeQuedanEnElUltimo) {
  auto familia = [](const char* nombre, int n, const std::string& hoja) {
    std::string s = "<" + std::string(nombre) + ">";
    for (int i = 0; i < n; ++i) s += "<T>" + hoja + "</T>";
    return s + "</" + nombre + ">";
  };
  EntornoAntiguo en;
  const Edificio& e = LeerAntiguo(
      en, DocumentoAntiguo(
              "VORDAPLUS v5.10",
              "<Cubiertas>" + familia("CubiertasHz", 4, Hoja("U_Cubierta_horiz_sol_W_m2K", "0,5")) +
                  familia("CubiertasIncl", 5, "") + familia("CubiertasOtras", 3, "") + "</Cubiertas><Muros>" +
                  familia("MurosExt", 7, Hoja("U_Muro_ext_W_m2K", "0.4")) + familia("MurosOtros", 3, "") +
                  "</Muros><Suelos>" + familia("SuelosTerreno", 4, "") + familia("SuelosOtros", 3, "") + "</Suelos>"));
  const Construccion c = e.GetConstruccion();
  ComprobarNumeros({
      {"CubiertasHz", c.CubiertasHz, 2},
      {"CubiertasIncl", c.CubiertasIncl, 2},
      {"CubiertasOtras", c.CubiertasOtras, 1},
      {"MurosExt", c.MurosExt, 4},
      {"MurosOtros", c.MurosOtros, 1},
      {"SuelosTerreno", c.SuelosTerreno, 2},
      {"SuelosOtros", c.SuelosOtros, 1},
      {"TechoExt3", U(e, 17), 0.5},
      {"TechoInc1 (no cuarta cubierta plana)", U(e, 18), 0},
      {"MuroExt5", U(e, 4), 0.4},
      {"MuroTerr1 (no sexto muro)", U(e, 5), 0},
  });
}

TEST(LectorXmlAntiguoEnvolvente, TextosQueNoCoincidenDejanElCodigo) {
  EntornoAntiguo en;
  Construccion antes = en.Activo().GetConstruccion();
  antes.Renovacion_Buhardilla = {3, 3};
  antes.Orientacion_Otro_Local = {2, 2};
  antes.Renovacion_Otro_Local_suelo = {1, 1};
  en.Activo().SetConstruccion(antes);
  LeerAntiguoEnElActivo(
      en, DocumentoAntiguo("VORDAPLUS v5.10",
                           "<Cubiertas><CubiertasOtras><A>" + Hoja("Renovacion_Buhardilla", "renovh=0.5") + "</A><B>" +
                               Hoja("Renovacion_Buhardilla", "renovh=10") +
                               "</B></CubiertasOtras></Cubiertas><Muros><MurosOtros><A>" +
                               Hoja("Orientacion_Otro_Local", "sureste") + "</A><B>" +
                               Hoja("Orientacion_Otro_Local", "Oeste") +
                               "</B></MurosOtros></Muros><Suelos><SuelosOtros><A>" +
                               Hoja("Renovacion_Otro_Local_suelo", "renovh=10") + "</A></SuelosOtros></Suelos>"));
  const Construccion c = en.Activo().GetConstruccion();
  EXPECT_EQ(c.Renovacion_Buhardilla[0], 3);
  EXPECT_EQ(c.Renovacion_Buhardilla[1], 4);
  EXPECT_EQ(c.Orientacion_Otro_Local[0], 2);
  EXPECT_EQ(c.Orientacion_Otro_Local[1], 1);
  EXPECT_EQ(c.Renovacion_Otro_Local_suelo[0], 4);
  EXPECT_EQ(c.Renovacion_Otro_Local_suelo[1], 1);
}

TEST(LectorXmlAntiguoEnvolvente, GruposNuevosEnLugarDeLosQueHabia) {
  EntornoAntiguo en;
  Edificio& e = en.Activo();
  new Huecos(&e);
  new Huecos(&e);
  ASSERT_GE(e.NumHuecos(), 2);
  LeerAntiguoEnElActivo(
      en, DocumentoAntiguo("VORDAPLUS v5.10", "<Huecos><H>" + Hoja("Tipo_de_hueco", "puerta") +
                                                  Hoja("Numero_ventanas_sur", "-1") + "</H></Huecos>"));
  ASSERT_EQ(e.NumHuecos(), 1);
  const Huecos& h = *e.GetHuecos(0);
  EXPECT_EQ(h.Nombre_hueco, "");        // no name in the file: empty, not the constructor's
  EXPECT_EQ(h.Tipo_de_hueco, 0);        // "puerta" is not "Puerta"
  EXPECT_EQ(h.Columna(3).NumVentanas(), 0);
  EXPECT_FLOAT_EQ(h.Ancho_m, 0);        // the leaves missing read as 0
  EXPECT_FLOAT_EQ(h.Altura_Caja_de_persiana_m, 0.25f);  // but the box's height: a new group's
}

}  // namespace
