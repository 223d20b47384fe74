// The text project reader: material layers, compositions and windows, and
// the values that name nothing.

#include <gtest/gtest.h>

#include "txt_prueba.h"

namespace {

Txt Bloque(Txt t, const char* base, const char* espesor, const char* conductividad, const char* densidad = nullptr) {
  t.Par("*[S] Material", base).Par("*[F] Espesor", espesor).Par("*[F] Conductividad", conductividad);
  if (densidad) t.Par("*[F] Densidad", densidad);
  return t.Par("*[S] Aplicacion: F/M", "F");
}

// The materials of the building named `nombre`.
std::vector<const material*> Llamados(const Edificio& e, const std::string& nombre) {
  std::vector<const material*> r;
  for (int i = 0; i < e.NumMateriales(); ++i)
    if (e.GetMaterial(i)->Nombre_material == nombre) r.push_back(e.GetMaterial(i));
  return r;
}

TEST(LectorTextoMateriales, BloquesRepetidosSegunElLector) {
  for (const auto& [base, lector] : Bandas()) {
    SCOPED_TRACE(base.Version());
    // The later bands keep a second one named "...duplicado-1".
    const bool duplicado = lector != LeerTxtAntiguo;
    EntornoTxt en;
    Txt t = base;
    t.Seccion("Capas materiales");
    t = Bloque(t, "Ladrillo", "0.115", "0.49", "1200");
    t = Bloque(t, "Ladrillo", "0.115", "0.49");
    en.LeerEnElActivo(t.Final(), lector);
    const Edificio& e = en.Activo();
    const auto primeros = Llamados(e, "Ladrillo (11,5cm)");
    ASSERT_EQ(primeros.size(), 1u);
    EXPECT_EQ(Llamados(e, "Ladrillo (11,5cm)duplicado-1").size(), duplicado ? 1u : 0u);
    EXPECT_EQ(primeros[0]->Material, "Ladrillo");
    EXPECT_FLOAT_EQ(primeros[0]->Espesor, 0.115f);
    EXPECT_FLOAT_EQ(primeros[0]->Densidad, 1200);
  }
}

TEST(LectorTextoMateriales, ValoresQueSeArrastranYConductividadesDistintas) {
  EntornoTxt en;
  Txt t = Txt::Antiguo().Seccion("Capas materiales");
  t.Par("*[S] Iniciales", "LP").Par("*[S] Grupo", "Fábricas").Par("*[S] Pertenece a base de datos CTE", "SI");
  t = Bloque(t, "Ladrillo", "0.115", "0.49", "1200");
  // Without density: the previous block's.
  t = Bloque(t, "Ladrillo", "0.115", "0.6");
  t = Bloque(t, "Cámara", "0", "0.1");
  en.LeerEnElActivo(t.Final(), LeerTxtAntiguo);
  const auto ladrillos = Llamados(en.Activo(), "Ladrillo (11,5cm)");
  ASSERT_EQ(ladrillos.size(), 2u);
  EXPECT_FLOAT_EQ(ladrillos[1]->Conductividad, 0.6f);
  EXPECT_FLOAT_EQ(ladrillos[1]->Densidad, 1200);
  EXPECT_EQ(ladrillos[1]->Iniciales, "LP");
  EXPECT_EQ(ladrillos[1]->Grupo, "Fábricas");
  EXPECT_EQ(ladrillos[1]->Aplicacion, "F");
  EXPECT_EQ(Llamados(en.Activo(), "Cámara (0,0cm)").size(), 1u);
}

TEST(LectorTextoMateriales, ComposicionesYCapas) {
  for (const auto& [base, lector] : {BandaTxt{Txt::Antiguo(), LeerTxtAntiguo}, BandaTxt{Txt::V24(), LeerTxtV24}}) {
    SCOPED_TRACE(base.Version());
    EntornoTxt en;
    Edificio& e = en.Activo();
    material* previa = e.AnadirMaterial(new material("Previa", 0.01f, 1, 1, 1, "", 0, 1, "", "", "NO", "F"),
                                        e.GetComposicion(31));
    Txt t = base;
    t.Seccion("Capas materiales");
    t = Bloque(t, "Yeso", "0.015", "0.57");       // block 1
    t = Bloque(t, "Ladrillo", "0.115", "0.49");   // block 2
    t = Bloque(t, "Yeso", "0.015", "0.57");       // block 3: equal to block 1
    t = Bloque(t, "EPS", "0.04", "0.037");        // block 4
    t.Seccion("Composiciones")
        .Par("*[I] Numero composiciones", "2")
        .Par("*[S] Aplicacion", "SueloTerr1")
        .Par("*[S] NombreComposicion", "Solera")
        .Par("*[I] NumeroCapasComposicion", "2")
        .Par("*[I] NumeroCapa", "1")
        .Par("*[I] IndiceMaterial", "4")
        .Par("*[I] IndiceMaterial", "3")
        .Par("*[S] Aplicacion", "SueloTerr1")
        .Par("*[S] NombreComposicion", "Solera aislada")
        .Par("*[I] IndiceMaterial", "2");
    en.LeerEnElActivo(t.Final(), lector);
    const composicion& c = *e.GetComposicion(31);
    EXPECT_EQ(c.NombreComposicion, "Solera aislada");
    ASSERT_EQ(c.NumCapas(), 4);
    EXPECT_EQ(c.GetCapa(0), previa);
    // Layer 4 follows the merged block 3: it is the EPS in every reader.
    EXPECT_EQ(c.GetCapa(1)->Nombre_material, "EPS (4,0cm)");
    EXPECT_EQ(c.GetCapa(2)->Material, "Yeso");
    EXPECT_EQ(c.GetCapa(3)->Nombre_material, "Ladrillo (11,5cm)");
  }
}

TEST(LectorTextoMateriales, LaComposicionActualLaFijanLosValoresU) {
  EntornoTxt en;
  Txt t = Txt::V24().Seccion("Capas materiales");
  t = Bloque(t, "EPS", "0.04", "0.037");
  t.Seccion("Muros")
      .Par("*[I] Numero Muros Otros", "2")
      .Par("*[F] U Muro terreno W/m2K", "0,5")
      .Seccion("Composiciones")
      .Par("*[S] NombreComposicion", "Muro enterrado")
      .Par("*[I] IndiceMaterial", "1");
  en.LeerEnElActivo(t.Final(), LeerTxtV24);
  const composicion& c = *en.Activo().GetComposicion(6);  // MuroTerr2
  EXPECT_EQ(c.NombreComposicion, "Muro enterrado");
  ASSERT_EQ(c.NumCapas(), 1);
  EXPECT_FLOAT_EQ(c.U, 0.5f);
}

// --- Windows ----------------------------------------------------------------------------------

Txt Huecos2(Txt t, const char* grupos = "2") {
  return t.Seccion("Huecos").Par("[I] Numero total grupos huecos definidos", grupos).Par("*[I] Numero grupo huecos",
                                                                                        "1");
}

const char* kTipoU =
    "*[S] Tipo de U Caja persiana:Existe Caja persiana: Sin aislamiento/1-2 cm aislamiento/2-4 cm aislamiento/Se "
    "falicita U";
const char* kExisteCaja = "*[S] Existe Caja persiana: Existe/No existe";

TEST(LectorTextoHuecos, ListaDeGruposYValoresDelGrupo) {
  EntornoTxt en;
  Edificio& e = en.Activo();
  while (e.NumHuecos() < 3) new Huecos(&e);
  ASSERT_EQ(e.NumHuecos(), 3);
  Txt t = Huecos2(Txt::V24())
              .Par("*[S] Nombre hueco", "Ventanales")
              .Par("*[F] Ancho m", "1,5")
              .Par("*[I] Indice marco", "3")
              .Par("*[F] Fraccion marco %", "20")
              .Linea("*Valor multiplicativo FS verano.")
              .Linea("0,7")
              .Par("*[F] Valor multiplicativo FS invierno", "0,9")
              .Linea("*[F] Altura Caja de persiana m.")
              .Linea("0,3")
              .Par(kExisteCaja, "No existe")
              .Par(kTipoU, "Se falicita U")
              .Par("*[S] Tipo de hueco: Ventana/Puerta/Lucernario", "Puerta")
              .Par("*[I] Numero grupo huecos", "2")
              .Linea("*[F] Valor multiplicativo FS verano.")
              .Linea("0,5")
              .Par(kExisteCaja, "Existe")
              .Par(kTipoU, "Se facilita U")
              .Par("*[S] Tipo de Vinf Caja persiana: Estanco/1 mm rendija/2 mm rendija/Se facilita V", "2 mm rendija");
  en.LeerEnElActivo(t.Final(), LeerTxtV24);
  ASSERT_EQ(e.NumHuecos(), 2);
  const Huecos& a = *e.GetHuecos(0);
  const Huecos& b = *e.GetHuecos(1);
  EXPECT_EQ(a.Nombre_hueco, "Ventanales");
  EXPECT_EQ(b.Nombre_hueco, "Grupo_1");
  EXPECT_FLOAT_EQ(a.Ancho_m, 1.5f);
  EXPECT_FLOAT_EQ(b.Ancho_m, 2.0f);
  EXPECT_EQ(a.Indice_marco, 3);
  EXPECT_FLOAT_EQ(a.Fraccion_marco_tanto_por_cien, 20);
  EXPECT_FLOAT_EQ(a.Valor_multiplicativo_FS_verano, 0.7f);
  EXPECT_FLOAT_EQ(b.Valor_multiplicativo_FS_verano, 1.0f);  // "*[F] Valor ..." is not that label
  EXPECT_FLOAT_EQ(a.Valor_multiplicativo_FS_invierno, 0.9f);
  EXPECT_FLOAT_EQ(a.Altura_Caja_de_persiana_m, 0.3f);
  EXPECT_EQ(a.Existe_Caja_persiana, 1);
  EXPECT_EQ(b.Existe_Caja_persiana, 0);
  EXPECT_EQ(a.Tipo_de_U_Caja_persiana, 3);
  EXPECT_EQ(b.Tipo_de_U_Caja_persiana, 1);  // "facilita" is not the keyword
  EXPECT_EQ(a.Tipo_de_hueco, 1);
  EXPECT_EQ(b.Tipo_de_Vinf_Caja_persiana, 2);
}

TEST(LectorTextoHuecos, PalabrasDeLaCajaDePersiana) {
  struct Caso {
    const char* valor;
    int codigo;
  };
  for (const Caso c : {Caso{"No existe", 1}, Caso{"Existe", 0}, Caso{"existe", 1}, Caso{"Existe/No existe", 1}}) {
    SCOPED_TRACE(c.valor);
    EntornoTxt en;
    en.LeerEnElActivo(
        Huecos2(Txt::Antiguo(), "1").Par(kExisteCaja, c.valor).Final(),
        LeerTxtAntiguo);
    EXPECT_EQ(en.Activo().GetHuecos(0)->Existe_Caja_persiana, c.codigo);
  }
}

TEST(LectorTextoHuecos, VentanasPorOrientacion) {
  EntornoTxt en;
  Txt t = Huecos2(Txt::Antiguo())
              // Before its count line: no orientation yet.
              .Par("*[F] Separacion ventanas vertical sur", "9")
              .Par("*[I] Numero ventanas sur", "3,6")
              .Par("*[I] Numero ventanas oeste", "2")
              .Par("*[I] Numero ventanas oeste", "3")
              .Par("*[F] Ventana oeste altura obstaculo sur-oeste", "8")
              .Par("*[F] Ventana oeste distancia obstaculo oeste", "6")
              .Par("*[I] Numero ventanas norte", "-1")
              .Par("*[I] Numero ventanas sur-este", "1")
              .Par("*[F] Separacion ventanas vertical sur-este", "2,5")
              .Par("*[F] Ventana sur-este altura obstaculo sur", "4")
              .Par("*[I] Numero lucernarios Hz", "2")
              .Par("*[I] Numero grupo huecos", "2")
              .Par("*[F] Separacion ventanas vertical sur-este", "7");
  en.LeerEnElActivo(t.Final(), LeerTxtAntiguo);
  const Edificio& e = en.Activo();
  const Huecos& g = *e.GetHuecos(0);
  const Recinto* z0 = e.GetRecinto(0);
  EXPECT_EQ(g.Columna(3).NumVentanasEn(z0), 3);
  EXPECT_FLOAT_EQ(g.Columna(3).Separacion_ventanas_vertical, 3.0f);
  EXPECT_EQ(g.Columna(1).NumVentanasEn(z0), 5);
  EXPECT_FLOAT_EQ(g.Columna(1).AlturaObstaculo[0], 8);    // toward the south-west
  EXPECT_FLOAT_EQ(g.Columna(1).DistanciaObstaculo[1], 6);  // own orientation
  EXPECT_EQ(g.Columna(0).NumVentanas(), 0);
  // Without the final "." the south-east line holds the south label; it is
  // tested first and fills column 4.
  EXPECT_EQ(g.Columna(4).NumVentanasEn(z0), 1);
  EXPECT_FLOAT_EQ(g.Columna(4).Separacion_ventanas_vertical, 2.5f);
  EXPECT_FLOAT_EQ(g.Columna(4).AlturaObstaculo[2], 4);  // toward the south
  EXPECT_EQ(g.Columna(7).NumVentanasEn(z0), 2);
  // The second group: the orientation is still the skylights'.
  EXPECT_FLOAT_EQ(e.GetHuecos(1)->Columna(4).Separacion_ventanas_vertical, 3.0f);
}

// Zone lines of a tertiary building place the windows of the column one by
// one; in another building they are passed over.
TEST(LectorTextoHuecos, RecintosDeLasVentanasEnUnTerciario) {
  for (const char* tipologia : {"Terciario", "Bloque"}) {
    SCOPED_TRACE(tipologia);
    EntornoTxt en;
    Txt t = Txt::V20()
                .Seccion("Datos Generales")
                .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", tipologia)
                .Seccion("Datos Globales")
                .Par("*[I] Numero total recintos", "3");
    t = Huecos2(t, "1")
            .Par("*[I] Numero ventanas este", "3")
            .Par("*[I] Numero Recinto", "2")
            .Par("*[I] Numero Recinto", "1")
            .Par("*[I] Numero lucernarios Hz", "2")
            .Par("*[I] Numero Recinto", "1");
    en.LeerEnElActivo(t.Final(), LeerTxtV20);
    const Edificio& e = en.Activo();
    const Huecos& g = *e.GetHuecos(0);
    if (std::string(tipologia) == "Terciario") {
      ASSERT_EQ(e.NumRecintos(), 3);
      EXPECT_EQ(g.Columna(5).Recintos,
                (std::vector<Recinto*>{e.GetRecinto(2), e.GetRecinto(1), e.GetRecinto(0)}));
      EXPECT_EQ(g.Columna(7).Recintos, (std::vector<Recinto*>{e.GetRecinto(1), e.GetRecinto(0)}));
    } else {
      EXPECT_EQ(g.Columna(5).NumVentanasEn(e.GetRecinto(0)), 3);
      EXPECT_EQ(g.Columna(7).NumVentanasEn(e.GetRecinto(0)), 2);
    }
  }
}

TEST(LectorTextoHuecos, VentanasColocadasAntesDeRehacerLosRecintos) {
  EntornoTxt en;
  Txt t = Huecos2(Txt::V20().Seccion("Datos Generales").Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario",
                                                           "Terciario"),
                  "1")
              .Par("*[I] Numero ventanas sur", "2")
              .Seccion("Datos Globales")
              .Par("*[I] Numero total recintos", "2");
  const Edificio& e = en.LeerTxt(t.Final());
  // The open joins the two zones into one, which keeps both windows.
  ASSERT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(e.GetHuecos(0)->Columna(3).NumVentanasEn(e.GetRecinto(0)), 2);
}

// --- Values that name nothing ----------------------------------------------------------------

struct CasoRoto {
  const char* nombre;
  Txt fichero;
  const char* fragmento;
};

class LectorTextoHuecosRotos : public ::testing::TestWithParam<CasoRoto> {};

TEST_P(LectorTextoHuecosRotos, DejanElProyectoComoEstabaYLoDicen) {
  ComprobarRechazo(GetParam().fichero, GetParam().fragmento, true);
}

Txt TresRecintos() {
  return Txt::V20()
      .Seccion("Datos Generales")
      .Par("*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario", "Terciario")
      .Seccion("Datos Globales")
      .Par("*[I] Numero total recintos", "3");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LectorTextoHuecosRotos,
    ::testing::Values(
        CasoRoto{"recinto_9_de_3",
                 TresRecintos().Seccion("Muros").Par("*[I] Numero Recinto", "9").Par("*[F] Muro ext. sur m2", "5").Final(),
                 "Línea 15 («*[F] Muro ext. sur m2.», valor «5»): el edificio no tiene el recinto nº 9 (tiene 3)"},
        CasoRoto{"grupo_5_de_2",
                 Huecos2(Txt::V24(), "2").Par("*[I] Numero grupo huecos", "5").Par("*[F] Ancho m", "1").Final(),
                 "Línea 11 («*[F] Ancho m.», valor «1»): no existe el grupo de huecos nº 5 (hay 2)"},
        CasoRoto{"recinto_de_ventana_fuera",
                 Huecos2(TresRecintos(), "1").Par("*[I] Numero ventanas sur", "1").Par("*[I] Numero Recinto", "3").Final(),
                 "el edificio no tiene el recinto nº 4 (tiene 3)"},
        CasoRoto{"ventana_de_mas",
                 Huecos2(TresRecintos(), "1")
                     .Par("*[I] Numero ventanas sur", "1")
                     .Par("*[I] Numero Recinto", "1")
                     .Par("*[I] Numero Recinto", "2")
                     .Final(),
                 "la columna tiene 1 ventanas y esta sería la nº 2"},
        CasoRoto{"indice_material_0",
                 Txt::V24()
                     .Seccion("Composiciones")
                     .Par("*[S] Aplicacion", "MuroExt1")
                     .Par("*[I] IndiceMaterial", "0")
                     .Final(),
                 "no hay material nº 0 en las capas de materiales (hay 0)"},
        CasoRoto{"aplicacion_desconocida",
                 Txt::Antiguo().Seccion("Composiciones").Par("*[S] Aplicacion", "Fachada").Final(),
                 "(«*[S] Aplicacion», valor «Fachada»): no es ningún tipo de elemento del edificio"},
        CasoRoto{"composicion_sin_elegir",
                 Txt::Antiguo().Seccion("Composiciones").Par("*[S] NombreComposicion", "X").Final(),
                 "no hay ninguna composición elegida"},
        CasoRoto{"mil_millones_de_ventanas",
                 Huecos2(Txt::V24(), "1").Par("*[I] Numero ventanas norte", "1000000000").Final(),
                 "el número de ventanas no es posible"},
        CasoRoto{"mil_millones_de_grupos",
                 Txt::V24().Seccion("Huecos").Par("[I] Numero total grupos huecos definidos", "1000000000").Final(),
                 "el número de grupos de huecos no es posible"}),
    [](const ::testing::TestParamInfo<CasoRoto>& i) { return std::string(i.param.nombre); });

}  // namespace
