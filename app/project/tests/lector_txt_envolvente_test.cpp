// The text project reader: thermal bridges, roofs, walls and floors.

#include <gtest/gtest.h>

#include <functional>

#include "txt_prueba.h"

namespace {

// A building of three zones read from one section of a file.
struct Lectura3Zonas {
  EntornoTxt en;
  Lectura3Zonas() {
    en.Activo().AnadirRecinto(new Recinto());
    en.Activo().AnadirRecinto(new Recinto());
  }
  Edificio& Leer(Txt t) {
    en.LeerEnElActivo(t.Final(), LectorDe(t));
    return en.Activo();
  }
};

struct Caso {
  const char* nombre;
  Txt fichero;
  std::function<void(const Edificio&)> comprobar;
};

void Ejecutar(const std::vector<Caso>& casos) {
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Lectura3Zonas l;
    c.comprobar(l.Leer(c.fichero));
  }
}

Txt Puentes(Txt t) { return t.Seccion("Puentes Termicos"); }

const char* kModo = "*[S] Puentes termicos: No aislado/Aislado/Continuo/Dar valores/Lider";

TEST(LectorTextoPuentes, Casos) {
  auto modo = [](int esperado) {
    return [esperado](const Edificio& e) { EXPECT_EQ(e.GetConstruccion().Def_Puentes_termicos, esperado); };
  };
  Ejecutar({
      {"dar_valores", Puentes(Txt::V24()).Par(kModo, "Dar valores"), modo(4)},
      {"lider", Puentes(Txt::V24()).Par(kModo, "Lider"), modo(5)},
      {"aislado", Puentes(Txt::V24()).Par(kModo, "Aislado"), modo(1)},
      {"no_aislado", Puentes(Txt::V24()).Par(kModo, "No aislado"), modo(0)},
      {"aislado_minuscula", Puentes(Txt::V24()).Par(kModo, "Lider").Par(kModo, "aislado"), modo(5)},
      {"sin_pilares",
       Puentes(Txt::V24())
           .Par("*[S] Puentes termicos pilares: Pilares no aislados/Pilares aislados ext/Pilares aislados int/Sin "
                "pilares",
                "Sin pilares")
           .Par("*[S] Existencia pilares: Con pilares/Sin pilares", "Sin pilares"),
       [](const Edificio& e) {
         EXPECT_EQ(e.GetConstruccion().Def_Puentes_termicos_pilares, 3);
         EXPECT_EQ(e.GetConstruccion().Existencia_pilares, 1);
       }},
      {"ventanas",
       Puentes(Txt::Antiguo())
           .Par("*[S] Puentes termicos ventanas: Sin aislamiento/Aislamiento en contacto marco/Aislamiento sin "
                "contacto marco",
                "Aislamiento sin contacto marco")
           .Par("*[F] U/L Puentes ventanas", "0,15")
           .Par("*[F] fi Puentes ventanas", "0.7")
           .Par("*[F] U/L Puentes forjados", "0,4")
           .Par("*[F] fi Puentes suelo terreno", "0.8"),
       [](const Edificio& e) {
         const Construccion c = e.GetConstruccion();
         EXPECT_EQ(c.Def_Puentes_termicos_ventanas, 2);
         EXPECT_FLOAT_EQ(c.U_L_Puentes_ventanas, 0.15f);
         EXPECT_FLOAT_EQ(c.fi_Puentes_ventanas, 0.7f);
         EXPECT_FLOAT_EQ(c.U_L_Puentes_forjados, 0.4f);
         EXPECT_FLOAT_EQ(c.fi_Puentes_suelo_terreno, 0.8f);
       }},
      {"higrometria_4", Puentes(Txt::V24()).Par("*[I] Clase de higrometria: 3/4/5", "4"),
       [](const Edificio& e) { EXPECT_EQ(e.GetConstruccion().Clase_de_higrometria, 1); }},
      // A class as written (the record holds it minus 3), named by the check of
      // the building when it is no class: 35 is no 5, 6 no 4.
      {"higrometria_35", Puentes(Txt::V24()).Par("*[I] Clase de higrometria: 3/4/5", "35"),
       [](const Edificio& e) { EXPECT_EQ(e.GetConstruccion().Clase_de_higrometria, 32); }},
      {"higrometria_6",
       Puentes(Txt::V24()).Par("*[I] Clase de higrometria: 3/4/5", "4").Par("*[I] Clase de higrometria: 3/4/5", "6"),
       [](const Edificio& e) { EXPECT_EQ(e.GetConstruccion().Clase_de_higrometria, 3); }},
      {"modo_de_longitudes",
       Puentes(Txt::V24()).Par("*[S] Longitud pilares modo: Estimados/Facilitados", "Estimados o Facilitados"),
       [](const Edificio& e) { EXPECT_EQ(e.GetConstruccion().Longitud_puentes_termicos_modo, "Facilitados"); }},
      {"pilares_antiguo",
       Puentes(Txt::Antiguo())
           .Par("*[F] Longitud pilares SO", "3,5")
           .Par("*[F] Longitud pilares SE", "2")
           .Par("*[F] Longitud pilares N", "1")
           .Par("*[F] Longitud pilares E", "4"),
       [](const Edificio& e) {
         const Construccion c = e.GetConstruccion();
         EXPECT_FLOAT_EQ(c.Long_pilares_SurOeste, 3.5f);
         EXPECT_FLOAT_EQ(c.Long_pilares_SurEste, 2);
         EXPECT_FLOAT_EQ(c.Long_pilares_Sur, 0);  // untouched
         EXPECT_FLOAT_EQ(c.Long_pilares_Norte, 1);
         EXPECT_FLOAT_EQ(c.Long_pilares_Este, 4);
       }},
      {"forjado_v24", Puentes(Txt::V24()).Par("*[F] Espesor forjado", "0,25"),
       [](const Edificio& e) {
         EXPECT_FLOAT_EQ(e.GetConstruccion().Espesor_forjado, 0.25f);
         EXPECT_FLOAT_EQ(e.GetConstruccion().Anchura_pilar, 0.3f);
       }},
      {"sin_forjado_v24", Puentes(Txt::V24()),
       [](const Edificio& e) { EXPECT_FLOAT_EQ(e.GetConstruccion().Espesor_forjado, 0.2f); }},
      // The oldest files have no slab nor pillar line: a new building's 0,2
      // and 0,3 m, whatever line the file holds.
      {"forjado_no_lo_lee_el_antiguo", Puentes(Txt::Antiguo()).Par("*[F] Espesor forjado", "0,25"),
       [](const Edificio& e) {
         EXPECT_FLOAT_EQ(e.GetConstruccion().Espesor_forjado, 0.2f);
         EXPECT_FLOAT_EQ(e.GetConstruccion().Anchura_pilar, 0.3f);
       }},
      {"seccion_vacia", Puentes(Txt::Antiguo()),
       [](const Edificio& e) {
         Construccion vacia;
         vacia.TextoAuxiliarConstruccion = "Si";
         vacia.Espesor_forjado = 0.2f;
         vacia.Anchura_pilar = 0.3f;
         EXPECT_TRUE(e.GetConstruccion() == vacia);
       }},
  });
}

// --- Roofs -------------------------------------------------------------------------------------

Txt Cubiertas(Txt t) { return t.Seccion("Cubiertas"); }

float U(const Edificio& e, int slot) { return e.GetComposicion(slot)->U; }

TEST(LectorTextoCubiertas, Casos) {
  const char* kRenovacion = "*[S] Renovacion Buhardilla: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10";
  auto renovacion = [&](const char* valor, int esperado) {
    return Caso{valor,
                Cubiertas(Txt::V24()).Par("*[I] Numero Cubierta Otras", "1").Linea(kRenovacion).Linea(valor),
                [esperado](const Edificio& e) { EXPECT_EQ(e.GetConstruccion().Renovacion_Buhardilla[0], esperado); }};
  };
  Ejecutar({
      {"elemento_2_recinto_3",
       Cubiertas(Txt::V24())
           .Par("*[I] Numero Cubierta Hz", "2")
           .Par("*[I] Numero Recinto", "3")
           .Par("*[F] Cubierta horiz. sol m2", "40,5")
           .Par("*[F] Cubierta horiz. sombra m2", "12")
           .Par("*[I] Numero Cubierta Hz", "4")
           .Par("*[F] Cubierta horiz. sol m2", "99"),
       [](const Edificio& e) {
         EXPECT_FLOAT_EQ(e.GetRecinto(2)->Cubierta_horiz_sol_m2[1], 40.5f);
         EXPECT_FLOAT_EQ(e.GetRecinto(2)->Cubierta_horiz_sombra_m2[1], 12);  // more shade than area: as read
         for (int z = 0; z < 3; ++z)
           for (float a : e.GetRecinto(z)->Cubierta_horiz_sol_m2) EXPECT_NE(a, 99.0f);
       }},
      {"techo_inclinado_3",
       Cubiertas(Txt::V24())
           .Par("*[I] Numero Cubierta Incl", "3")
           .Par("*[I] Numero Recinto", "2")
           .Par("*[F] U Cubierta incl. W/m2K", "0,38")
           .Par("*[F] Cubierta incl. sur Sombra m2", "4")
           .Par("*[F] Cubierta incl. sur m2", "10")
           .Par("*[F] Cubierta incl. sur-oeste m2", "6"),
       [](const Edificio& e) {
         EXPECT_FLOAT_EQ(U(e, 20), 0.38f);  // TechoInc3
         const Recinto& z = *e.GetRecinto(1);
         EXPECT_FLOAT_EQ(z.Cubierta_incl_sur_Sombra_m2[2], 4);
         EXPECT_FLOAT_EQ(z.Cubierta_incl_sur_m2[2], 10);
         EXPECT_FLOAT_EQ(z.Cubierta_incl_sur_oeste_m2[2], 6);
       }},
      {"otras_tipo_2",
       Cubiertas(Txt::V24())
           .Par("*[I] Numero Cubierta Otras", "2")
           .Par("*[F] U Cubierta techo ventilado W/m2K", "1,1")
           .Par("*[F] U Cubierta buhardilla/ext W/m2K", "2,2")
           .Linea(kRenovacion)
           .Linea("renovh=5")
           .Par("*[F] U Cubierta terreno W/m2K", "0,9"),
       [](const Edificio& e) {
         EXPECT_FLOAT_EQ(U(e, 29), 1.1f);  // TechoVent3
         EXPECT_FLOAT_EQ(U(e, 30), 2.2f);  // TechoVent4
         EXPECT_FLOAT_EQ(U(e, 22), 0.9f);  // TechoTerr2
         EXPECT_EQ(e.GetConstruccion().Renovacion_Buhardilla[1], 3);
         EXPECT_EQ(e.GetConstruccion().Renovacion_Buhardilla[0], 0);
       }},
      {"otras_tipo_1",
       Cubiertas(Txt::V24())
           .Par("*[I] Numero Cubierta Otras", "1")
           .Par("*[F] U Cubierta techo ventilado W/m2K", "1,1")
           .Par("*[F] U Cubierta Particion Interna W/m2K", "1,7"),
       [](const Edificio& e) {
         EXPECT_FLOAT_EQ(U(e, 27), 1.1f);  // TechoVent1
         EXPECT_FLOAT_EQ(U(e, 25), 1.7f);  // TechoInt1
       }},
      {"inclinada_con_el_numero_de_las_horizontales",
       Cubiertas(Txt::V24()).Par("*[I] Numero Cubierta Hz", "2").Par("*[F] Cubierta incl. este m2", "8"),
       [](const Edificio& e) { EXPECT_FLOAT_EQ(e.GetRecinto(0)->Cubierta_incl_este_m2[1], 8); }},
      {"cuentas",
       Cubiertas(Txt::V24())
           .Par("*[I] Numero total tipos Cubierta Incl", "2")
           .Par("*[I] Numero total tipos Cubierta Hz", "7")
           .Par("*[I] Numero total tipos Otras Cubiertas", "0"),
       [](const Edificio& e) {
         EXPECT_EQ(e.GetConstruccion().CubiertasIncl, 1);
         EXPECT_EQ(e.GetConstruccion().CubiertasHz, 2);  // kept at the third type
         EXPECT_EQ(e.GetConstruccion().CubiertasOtras, -1);
       }},
      renovacion("renovh=05", 1),
      renovacion("renovh=10", 4),
      renovacion("renovh=5", 3),
      renovacion("renovh=0.5", 0),
      {"renovacion_con_punto_en_v20",
       Cubiertas(Txt::V20())
           .Par("*[I] Numero Cubierta Otras", "2")
           .Linea(std::string(kRenovacion) + ".")
           .Linea("renovh=10"),
       [](const Edificio& e) { EXPECT_EQ(e.GetConstruccion().Renovacion_Buhardilla[1], 4); }},
  });
}

// --- Walls -------------------------------------------------------------------------------------

Txt Muros(Txt t) { return t.Seccion("Muros"); }

TEST(LectorTextoMuros, Casos) {
  auto profundidad = [](const char* valor, float esperada) {
    return Caso{valor,
                Muros(Txt::Antiguo())
                    .Par("*[I] Numero Muros Otros", "2")
                    .Par("*[F] Profundidad muro enterrado m", valor),
                [esperada](const Edificio& e) {
                  EXPECT_FLOAT_EQ(e.GetConstruccion().Profundidad_muro_enterrado_m[1], esperada);
                }};
  };
  const char* kOrientacion = "*[S] Orientacion Otro Local: Norte/Oeste/SurOeste/Sur/SurEste/Este";
  auto orientacion = [&](const char* valor, int esperada) {
    return Caso{valor,
                Muros(Txt::V24())
                    .Par("*[I] Numero Muros Otros", "1")
                    .Par(kOrientacion, "Este")
                    .Par(kOrientacion, valor),
                [esperada](const Edificio& e) { EXPECT_EQ(e.GetConstruccion().Orientacion_Otro_Local[0], esperada); }};
  };
  Ejecutar({
      {"elemento_3_recinto_2",
       Muros(Txt::V24())
           .Par("*[I] Numero Muros ext", "3")
           .Par("*[I] Numero Recinto", "2")
           .Par("*[F] Muro ext. sur m2", "12.5")
           .Par("*[F] Muro ext. Var sur-este m2", "3")
           .Par("*[I] Numero Muros ext", "6")
           .Par("*[F] Muro ext. sur m2", "99"),
       [](const Edificio& e) {
         EXPECT_FLOAT_EQ(e.GetRecinto(1)->Muro_ext_sur_m2[2], 12.5f);
         EXPECT_FLOAT_EQ(e.GetRecinto(1)->Muro_ext_Var_sur_este_m2[2], 3);
         EXPECT_FLOAT_EQ(e.GetRecinto(1)->Muro_ext_sur_oeste_m2[2], 0);
       }},
      {"u_exterior_4",
       Muros(Txt::V24()).Par("*[I] Numero Muros ext", "4").Par("*[I] Numero Recinto", "3").Par("*[F] U Muro ext. W/m2K",
                                                                                                "0,52"),
       [](const Edificio& e) { EXPECT_FLOAT_EQ(U(e, 3), 0.52f); }},
      {"otros_tipo_2",
       Muros(Txt::V24())
           .Par("*[I] Numero Muros Otros", "2")
           .Par("*[F] U Muro terreno W/m2K", "0,6")
           .Par("*[F] U Muro otro local W/m2K", "1,2")
           .Par("*[F] U Muro otro local ext W/m2K", "1,4")
           .Par("*[F] U Muro adiabatico W/m2K", "0,9")
           .Par("*[F] U Muro interior W/m2K", "2")
           .Par("*[F] Muro otro local ext m2", "7")
           .Par("*[F] Profundidad muro enterrado m", "2,5"),
       [](const Edificio& e) {
         EXPECT_FLOAT_EQ(U(e, 6), 0.6f);   // MuroTerr2
         EXPECT_FLOAT_EQ(U(e, 13), 1.2f);  // MuroOtro7
         EXPECT_FLOAT_EQ(U(e, 14), 1.4f);  // MuroExt7
         EXPECT_FLOAT_EQ(U(e, 8), 0.9f);   // MuroOtro5
         EXPECT_FLOAT_EQ(U(e, 10), 2);     // MuroOtro6
         EXPECT_FLOAT_EQ(e.GetRecinto(0)->Muro_otro_local_ext_m2[1], 7);
         EXPECT_FLOAT_EQ(e.GetRecinto(0)->Muro_otro_local_m2[1], 0);
         EXPECT_FLOAT_EQ(e.GetConstruccion().Profundidad_muro_enterrado_m[1], 2.5f);
       }},
      {"exterior_tras_otros_2",
       Muros(Txt::V24()).Par("*[I] Numero Muros Otros", "2").Par("*[F] Muro ext. norte m2", "5"),
       [](const Edificio& e) { EXPECT_FLOAT_EQ(e.GetRecinto(0)->Muro_ext_norte_m2[1], 5); }},
      profundidad("0", 1),
      // Kept as written: the check of the building names it.
      profundidad("-1", -1),
      profundidad("abc", 1),
      profundidad("2,5", 2.5f),
      orientacion("SurOeste", 2),
      orientacion("SurEste", 4),
      orientacion("Sur", 3),
      orientacion("Oeste", 1),
      orientacion("sur", 5),
      orientacion("Noroeste", 5),
      {"solo_exteriores", Muros(Txt::V24()).Par("*[I] Numero total tipos Muros ext", "3"),
       [](const Edificio& e) {
         const Construccion c = e.GetConstruccion();
         EXPECT_EQ(c.MurosExt, 2);
         EXPECT_EQ(c.MurosOtros, 0);
         EXPECT_EQ(c.Orientacion_Otro_Local, (std::array<int, 2>{0, 0}));
         EXPECT_EQ(c.Renovacion_Otro_Local, (std::array<int, 2>{0, 0}));
         EXPECT_EQ(c.Profundidad_muro_enterrado_m, (std::array<float, 2>{0, 0}));
       }},
      {"renovacion_con_y_sin_punto",
       Muros(Txt::V24())
           .Par("*[I] Numero Muros Otros", "1")
           .Linea("*[S] Renovacion Otro Local: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10")
           .Linea("renovh=05")
           .Par("*[I] Numero Muros Otros", "2")
           .Linea("*[S] Renovacion Otro Local: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10.")
           .Linea("renovh=0.5"),
       [](const Edificio& e) {
         EXPECT_EQ(e.GetConstruccion().Renovacion_Otro_Local, (std::array<int, 2>{1, 0}));
       }},
  });
}

// --- Floors ------------------------------------------------------------------------------------

Txt Suelos(Txt t) { return t.Seccion("Suelos"); }

TEST(LectorTextoSuelos, Casos) {
  const char* kAislamiento = "*[S] Tipo aislamiento suelo: Continuo/Periferico";
  auto aislamiento = [&](const char* valor, const char* esperado) {
    return Caso{valor, Suelos(Txt::V24()).Par("*[I] Numero Suelo Terreno", "1").Par(kAislamiento, valor),
                [esperado](const Edificio& e) {
                  EXPECT_EQ(e.GetConstruccion().Tipo_aislamiento_suelo[0], esperado);
                }};
  };
  Ejecutar({
      {"area_antes_de_su_numero",
       Txt::V24()
           .Seccion("Muros")
           .Par("*[I] Numero Recinto", "3")
           .Par("*[I] Numero Muros Otros", "2")
           .Seccion("Suelos")
           .Par("*[F] Suelo al terreno m2", "55"),
       [](const Edificio& e) { EXPECT_FLOAT_EQ(e.GetRecinto(2)->Suelo_al_terreno_m2[1], 55); }},
      {"u_terreno_con_el_numero_de_otros",
       Suelos(Txt::V24()).Par("*[I] Numero Suelo Otros", "1").Par("*[F] U Suelo terreno W/m2K", "0,45"),
       [](const Edificio& e) { EXPECT_FLOAT_EQ(U(e, 31), 0.45f); }},
      {"terreno_tipo_3",
       Suelos(Txt::Antiguo())
           .Par("*[I] Numero Suelo Terreno", "3")
           .Par("*[I] Numero Recinto", "2")
           .Par("*[F] Perimetro Ext. Suelo Terreno", "40")
           .Par("*[F] U Suelo terreno W/m2K", "0,5")
           .Par("*[F] Profundidad suelo enterrado m", "0")
           .Par("*[F] D Longitud aislamiento m", "1,5")
           .Par("*[F] Ra Resitencia aislante m2K/W", "2"),
       [](const Edificio& e) {
         EXPECT_FLOAT_EQ(e.GetRecinto(1)->Perimetro_Ext_Suelo_Terreno_m[2], 40);
         EXPECT_FLOAT_EQ(U(e, 33), 0.5f);  // SueloTerr3
         const Construccion c = e.GetConstruccion();
         EXPECT_FLOAT_EQ(c.Profundidad_suelo_enterrado_m[2], 0);  // stored as read
         EXPECT_FLOAT_EQ(c.D_Longitud_aislamiento_m[2], 1.5f);
         EXPECT_FLOAT_EQ(c.Ra_Resitencia_aislante_m2K_W[2], 2);
         EXPECT_EQ(c.Tipo_aislamiento_suelo[2], "");  // no label: empty
       }},
      aislamiento("Periférico", "SinAislamiento"),
      aislamiento("periferico", "SinAislamiento"),
      aislamiento("Periferico", "Periferico"),
      aislamiento("Aislamiento Continuo bajo solera", "Continuo"),
      aislamiento("SinAislamiento", "SinAislamiento"),
      {"otros_tipo_2",
       Suelos(Txt::V24())
           .Par("*[I] Numero Suelo Otros", "2")
           .Par("*[F] Suelo adiabático m2", "20")
           .Par("*[F] Suelo otro local/ext. m2", "6")
           .Par("*[F] Perimetro Ext. Vacio Sanitario m", "30")
           .Par("*[F] U Suelo ext. W/m2K", "0,7")
           .Par("*[F] U Suelo otro local W/m2K", "1,1")
           .Par("*[F] U Suelo otro local/ext W/m2K", "1,3")
           .Par("*[F] U Suelo vacio sanitario W/m2K", "0,8")
           .Par("*[F] U Suelo adiabatico W/m2K", "1")
           .Par("*[F] U Suelo partición interior W/m2K", "2"),
       [](const Edificio& e) {
         const Recinto& z = *e.GetRecinto(0);
         EXPECT_FLOAT_EQ(z.Suelo_adiabatico_m2[1], 20);
         EXPECT_FLOAT_EQ(z.Suelo_otro_local_ext_m2[1], 6);
         EXPECT_FLOAT_EQ(z.Suelo_otro_local_m2[1], 0);
         EXPECT_FLOAT_EQ(z.Perimetro_Ext_Vacio_Sanitario_m[1], 30);
         EXPECT_FLOAT_EQ(U(e, 35), 0.7f);  // SueloExt2
         EXPECT_FLOAT_EQ(U(e, 38), 1.1f);  // SueloVent3
         EXPECT_FLOAT_EQ(U(e, 39), 1.3f);  // MuroExt9
         EXPECT_FLOAT_EQ(U(e, 41), 0.8f);  // SueloOtro3
         EXPECT_FLOAT_EQ(U(e, 43), 1);     // SueloOtro4
         EXPECT_FLOAT_EQ(U(e, 45), 2);     // SueloInt2
       }},
      {"renovacion",
       Suelos(Txt::V20())
           .Par("*[I] Numero Suelo Otros", "1")
           .Linea("*[S] Renovacion Otro Local Suelo: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10")
           .Linea("renovh=10.")
           .Par("*[I] Numero Suelo Otros", "2")
           .Linea("*[S] Renovacion Otro Local Suelo: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10.")
           .Linea("renovh=0.5"),
       [](const Edificio& e) {
         EXPECT_EQ(e.GetConstruccion().Renovacion_Otro_Local_suelo, (std::array<int, 2>{4, 0}));
       }},
      {"renovacion_sin_clave",
       Suelos(Txt::V24())
           .Par("*[I] Numero Suelo Otros", "1")
           .Linea("*[S] Renovacion Otro Local Suelo: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10")
           .Linea("renovh=5")
           .Linea("*[S] Renovacion Otro Local Suelo: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10")
           .Linea("renovh=2"),
       [](const Edificio& e) { EXPECT_EQ(e.GetConstruccion().Renovacion_Otro_Local_suelo[0], 3); }},
      {"elemento_3_sin_suelo_exterior",
       Suelos(Txt::V24()).Par("*[I] Numero Suelo Terreno", "3").Par("*[F] Suelo ext. m2", "9"),
       [](const Edificio& e) {
         for (float a : e.GetRecinto(0)->Suelo_ext_m2) EXPECT_FLOAT_EQ(a, 0);
       }},
      {"cuentas",
       Suelos(Txt::V24())
           .Par("*[I] Numero total tipos Suelo Terrerreno", "3")
           .Par("*[I] Numero total tipos Otros Suelos", "0"),
       [](const Edificio& e) {
         EXPECT_EQ(e.GetConstruccion().SuelosTerreno, 2);
         EXPECT_EQ(e.GetConstruccion().SuelosOtros, -1);
       }},
  });
}

}  // namespace
