// Envelope, window and thermal-bridge lists.

#include <functional>

#include "app/reports/tests/listas_prueba.h"

namespace listas::prueba {
namespace {

// --- Opaque envelope -------------------------------------------------------------

struct CasoEnvolvente {
  const char* nombre;
  std::function<void(ListasCertificado&)> preparar;
  Filas certificado, capasCertificado, he, capasHE;
};

TEST_F(ListasCertificado, EnvolventePorElementoEnAmbasVersiones) {
  const std::vector<CasoEnvolvente> casos = {
      {"cubierta horizontal de biblioteca",
       [](ListasCertificado& p) {
         p.Composicion(15, "Cubierta invertida", 0.35f);
         p.Capa(15, "Hormigón armado", 0.2f, 2.3f, 2500, 1000, 0.087f, 80);
         p.Capa(15, "XPS", 0.08f, 0.034f, 38, 1450, 2.353f, 100);
         p.Zona().Cubierta_horiz_sol_m2[0] = 120;
       },
       {{"Cubierta invertida", "Cubierta Hz Exterior", "120", "0,35", "En función de su composición"}},
       {{"Cubierta invertida", "Cubierta Hz Exterior", "Nulo", "120", "0,35"}},
       {{"Cubierta invertida", "Cubierta Hz Exterior", "H", "120", "0,35"}},
       {{"Cubierta invertida", "Cubierta Hz Exterior", "Nulo", "120", "0,35"}}},
      {"muro exterior 1 sin definir",
       [](ListasCertificado& p) {
         p.Composicion(0, "No definido", 2.65f);
         p.Zona().Muro_ext_norte_m2[0] = 10;
         p.Zona().Muro_ext_sur_m2[0] = 5;
       },
       {{"No definido", "Muro Exterior", "15", "2,65", "Defecto existentes. Hoja simple pesada"}},
       {{"No definido", "Muro Exterior", "Nulo", "15", "2,65"}},
       {{"No definido", "Muro Exterior", "N", "10", "2,65"}, {"No definido", "Muro Exterior", "S", "5", "2,65"}},
       {{"No definido", "Muro Exterior", "Nulo", "5", "2,65"}}},
      {"el mismo muro como muro exterior 2",
       [](ListasCertificado& p) {
         p.Composicion(1, "No definido", 2.65f);
         p.Zona().Muro_ext_norte_m2[1] = 10;
         p.Zona().Muro_ext_sur_m2[1] = 5;
       },
       {{"No definido", "Muro Exterior", "15", "2,65", "Definido por el usuario"}},
       {{"No definido", "Muro Exterior", "Nulo", "15", "2,65"}},
       {{"No definido", "Muro Exterior", "N", "10", "2,65"}, {"No definido", "Muro Exterior", "S", "5", "2,65"}},
       {{"No definido", "Muro Exterior", "Nulo", "5", "2,65"}}},
      {"cubierta inclinada 1 solo al SO",
       [](ListasCertificado& p) {
         p.Composicion(18, "Teja sobre tablero", 0.5f);
         p.Zona().Cubierta_incl_sur_oeste_m2[0] = 30.25f;
       },
       {{"Teja sobre tablero", "Cubierta Incl Exterior", "30,25", "0,5", "En función de su composición"}},
       {{"Teja sobre tablero", "Cubierta Incl Exterior", "Nulo", "30,25", "0,5"}},
       {{"Teja sobre tablero", "Cubierta Incl. Exterior", "30ºSO", "30,25", "0,5"}},
       {{"Teja sobre tablero", "Cubierta Incl Exterior", "Nulo", "30,25", "0,5"}}},
      {"cubierta a buhardilla con la U del cálculo",
       [](ListasCertificado& p) {
         p.Composicion(27, "No definido", 2.3f);
         p.Zona().Cubierta_techo_ventilado_m2[0] = 40;
         p.Bloque().UCTE_CubiertaBuhardilla1 = 0.456f;
       },
       {{"No definido", "Cubierta a buhardilla", "40", "0,46", "Defecto existentes."}},
       {{"No definido", "Cubierta a buhardilla", "Nulo", "40", "0,46"}},
       {{"No definido", "Cubierta a buhardilla", "H", "40", "0,46"}},
       {{"No definido", "Cubierta a buhardilla", "Nulo", "40", "0,46"}}},
      {"suelo al terreno 2 y muro a terreno 1",
       [](ListasCertificado& p) {
         p.Composicion(5, "No definido", 1.2f);
         p.Composicion(32, "Solera", 0.9f);
         p.Zona().Muro_al_terreno_m2[0] = 12.34567f;
         p.Zona().Suelo_al_terreno_m2[1] = 80;
         p.Bloque().UCTE_MuroTerreno1 = 0.7f;
         p.Bloque().UCTE_SueloTerreno2 = 0.45f;
       },
       {{"No definido", "Muro a terreno", "12,346", "0,70", "Defecto existentes."},
        {"Solera", "Suelo al terreno", "80", "0,45", "En función de su composición"}},
       {{"No definido", "Muro a terreno", "Nulo", "12,346", "0,70"},
        {"Solera", "Suelo al terreno", "Nulo", "80", "0,45"}},
       {{"No definido", "Muro a terreno", "", "12,346", "0,70"}, {"Solera", "Suelo al terreno", "H", "80", "0,45"}},
       {{"No definido", "Muro a terreno", "Nulo", "12,346", "0,70"},
        {"Solera", "Suelo al terreno", "Nulo", "80", "0,45"}}},
      {"todas las superficies a cero", [](ListasCertificado&) {}, {}, {}, {}, {}},
  };
  for (const CasoEnvolvente& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana.Gestor->Reiniciar();
    c.preparar(*this);
    EXPECT_EQ(Cerramientos("Certi"), static_cast<int>(c.certificado.size()));
    EXPECT_EQ(Textos(modelo.ListaCerramientos), c.certificado);
    EXPECT_EQ(Textos(modelo.ListaCerramientosCapas), c.capasCertificado);
    EXPECT_EQ(Cerramientos("HE"), static_cast<int>(c.he.size()));
    EXPECT_EQ(Textos(modelo.ListaCerramientos), c.he);
    EXPECT_EQ(Textos(modelo.ListaCerramientosCapas), c.capasHE);
  }
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(ListasCertificado, EnvolventeCapasDeLaComposicion) {
  Composicion(15, "Cubierta invertida", 0.35f);
  Capa(15, "Hormigón armado", 0.2f, 2.3f, 2500, 1000, 0.087f, 80);
  Capa(15, "XPS", 0.08f, 0.034f, 38, 1450, 2.353f, 100);
  Zona().Cubierta_horiz_sol_m2[0] = 120;
  for (const char* tipo : {"Certi", "HE"}) {
    Cerramientos(tipo);
    ASSERT_EQ(modelo.ListaCerramientosCapas.size(), 1u) << tipo;
    EXPECT_EQ(Textos(modelo.ListaCerramientosCapas[0].Capas),
              (Filas{{"Hormigón armado", "2,300", "2500,00", "1,00", "80,00", "0,087", "0,200"},
                     {"XPS", "0,034", "38,00", "1,45", "100,00", "2,353", "0,080"}}))
        << tipo;
  }
}

TEST_F(ListasCertificado, EnvolventeFactorDeVaporYModoDeObtencion) {
  struct Caso {
    float vapor;
    const char* texto;
  };
  for (const Caso& c : {Caso{1000000.0f, "99999,99"}, Caso{100000.0f, "99999,99"}, Caso{99999.5f, "99999,50"},
                        Caso{12.0f, "12,00"}}) {
    material m("Capa", 0.1f, 1, 1, 1, "X", 0.1f, c.vapor, "", "", "NO", "F");
    std::string t[7];
    impresor.TextosCapa(m, t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
    EXPECT_EQ(t[4], c.texto) << c.vapor;
  }

  struct Modo {
    const char* nombre;
    float u;
    int codigo;
    const char* texto;
  };
  for (const Modo& c : {Modo{"Fábrica de ladrillo", 2.65f, 0, "En función de su composición"},
                        Modo{"No definido", 3.25f, 0, "Defecto existentes. Hoja simple ligera"},
                        Modo{"No definido", 1.7f, 0, "Defecto existentes. Doble hoja"},
                        Modo{"No definido", 2.55f, 15, "Defecto existentes. Ventilada"},
                        Modo{"No definido", 1.9f, 15, "Defecto existentes. No ventilada"},
                        Modo{"No definido", 2.0f, 40, "Defecto existentes."},
                        Modo{"No definido", 2.3f, 11, "Defecto existentes."},
                        Modo{"No definido", 2.3f, 13, "Definido por el usuario"},
                        Modo{"No definido", 2.64f, 0, "Definido por el usuario"},
                        Modo{"No definido ", 2.65f, 0, "En función de su composición"}}) {
    composicion comp(c.nombre, c.u);
    EXPECT_EQ(impresor.ModoObtencionCerramiento(comp, c.codigo), c.texto) << c.nombre << " " << c.u;
  }
}

TEST_F(ListasCertificado, EnvolventeSegundoRellenoYSegundoRecinto) {
  Composicion(34, "Forjado volado", 0.6f);
  Zona().Suelo_ext_m2[0] = 20;
  Recinto* segundo = new Recinto();
  segundo->Suelo_ext_m2[0] = 99;
  segundo->Muro_ext_norte_m2[2] = 50;
  E().AnadirRecinto(segundo);
  for (const char* tipo : {"Certi", "he", "HE"}) {
    Cerramientos(tipo);
    EXPECT_EQ(Cerramientos(tipo), 1) << tipo;
    ASSERT_EQ(modelo.ListaCerramientos.size(), 1u);
    EXPECT_EQ(modelo.ListaCerramientos[0].Tipo, "Suelo al exterior");
    EXPECT_EQ(modelo.ListaCerramientosCapas.size(), 1u);
  }
  EXPECT_EQ(modelo.ListaCerramientos[0].Superficie, "H");
  EXPECT_EQ(modelo.ListaCerramientos[0].Transmitancia, "20");
}

TEST_F(ListasCertificado, EnvolventeNombreEscapadoHastaElDocumento) {
  Composicion(7, "<b>Muro & Co</b>", 0.8f);
  Capa(7, "Yeso <fino>", 0.015f, 0.57f, 1150, 1000, 0.026f, 6);
  Zona().Muro_adiabatico_m2[0] = 25;
  Cerramientos("Certi");
  ASSERT_EQ(modelo.ListaCerramientos.size(), 1u);
  EXPECT_EQ(modelo.ListaCerramientos[0].Nombre, "&lt;b&gt;Muro &amp; Co&lt;/b&gt;");
  modelo.EscribirListadoCerramientos();
  modelo.EscribirCerramientosCapas();
  EXPECT_NE(modelo.Salida.find("Composici&oacute;n: &lt;b&gt;Muro &amp; Co&lt;/b&gt;</P>"), std::string::npos);
  EXPECT_NE(modelo.Salida.find(">Yeso &lt;fino&gt;</P>"), std::string::npos);
  EXPECT_EQ(modelo.Salida.find("<b>"), std::string::npos);
}

TEST_F(ListasCertificado, EnvolventeMuroSinDefinirNoTieneTablaDeCapas) {
  Composicion(0, "No definido", 2.65f);
  Zona().Muro_ext_norte_m2[0] = 10;
  Zona().Muro_ext_sur_m2[0] = 5;
  Cerramientos("HE");
  ASSERT_EQ(modelo.ListaCerramientosCapas.size(), 1u);
  modelo.EscribirCerramientosCapas();
  EXPECT_EQ(modelo.Salida, "");
}

TEST_F(ListasCertificado, EnvolventeValoresQueNoSonNumeros) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Composicion(42, "Forjado", std::numeric_limits<float>::infinity());
  Zona().Suelo_adiabatico_m2[0] = 10;
  Zona().Suelo_adiabatico_m2[1] = nan;
  Zona().Suelo_vacio_sanitario_m2[0] = 15;
  Bloque().UCTE_SueloVacioSanitario1 = nan;
  Cerramientos("HE");
  EXPECT_EQ(Textos(modelo.ListaCerramientos),
            (Filas{{"No definido", "Suelo a vacío sanitario", "H", "15", "-"}, {"Forjado", "Suelo adiabático", "H", "10", "-"}}));
}

// --- Windows ----------------------------------------------------------------------

TEST_F(ListasCertificado, HuecosCertificadoUnaFilaPorGrupo) {
  SinHuecos();
  Huecos& v = Grupo(0, 1.2f, 1.5f, {{3, 3}, {5, 2}, {7, 4}});
  v.Nombre_hueco = "Salón";
  v.Indice_tipo_cristal = 1;
  v.FS_cristal_tanto_por_uno = 0.75f;
  v.UHueco = 2.857f;
  v.FSHueco = 0.615f;
  v.Permeabilidad_Ventanas = 27;
  Huecos& l = Grupo(2, 1.2f, 1.5f, {{3, 3}, {5, 2}, {7, 4}});
  l.Indice_tipo_cristal = 0;
  l.FS_cristal_tanto_por_uno = 0.86f;
  Grupo(1, 0.9f, 2.1f, {}).Indice_tipo_cristal = 1;
  for (const char* tipo : {"Certi", "he", "HE "}) {
    EXPECT_EQ(Ventanas(tipo), 3);
    EXPECT_EQ(Textos(modelo.ListaHuecos),
              (Filas{{"Grupo 1", "Ventanas (Dobles)", "9", "2,86", "0,62", "Función de su composición",
                      "Función de su composición", "27"},
                     {"Grupo 2", "Lucernario (Monolíticos)", "16,2", "0,00", "0,00", "Función de su composición",
                      "Definido por usuario", "50"},
                     {"Grupo 3", "Puertas", "0", "0,00", "0,00", "Función de su composición",
                      "Definido por usuario", "50"}}))
        << tipo;
  }
}

TEST_F(ListasCertificado, HuecosHEUnaFilaPorOrientacion) {
  SinHuecos();
  Huecos& v = Grupo(0, 1.2f, 1.5f, {{3, 3}, {5, 2}, {7, 4}});
  v.UHueco = 2.857f;
  v.FSHueco = 0.615f;
  Huecos& l = Grupo(2, 1.0f, 1.0f, {{0, 1}, {7, 2}});
  l.FSHueco = 0.5f;
  Grupo(0, 0.0f, 1.5f, {{3, 3}});
  Grupo(0, 1.2f, 1.5f, {});
  EXPECT_EQ(Ventanas("HE"), 4);
  EXPECT_EQ(Textos(modelo.ListaHuecos),
            (Filas{{"Grupo 1", "Ventanas (Monolíticos)", "S", "5,4", "2,86", "0,62", "0,615", "50"},
                   {"Grupo 1", "Ventanas (Monolíticos)", "E", "3,6", "2,86", "0,62", "0,615", "50"},
                   {"Grupo 2", "Lucernario (Monolíticos)", "30ºN", "1", "0,00", "0,50", "0,5", "50"},
                   {"Grupo 2", "Lucernario (Monolíticos)", "H", "2", "0,00", "0,50", "0,5", "50"}}));
}

TEST_F(ListasCertificado, HuecosTextosDeTipoYOrigen) {
  struct Caso {
    int tipo, vidrio;
    float fs;
    const char* clase;
    const char* origenU;
    const char* origenFS;
  };
  const Caso casos[] = {
      {1, 1, 0.75f, "Puertas", "Función de su composición", "Función de su composición"},
      {0, 5, 0.75f, "Ventanas", "Definido por usuario", "Definido por usuario"},
      {0, 0, 0.85f, "Ventanas (Monolíticos)", "Función de su composición", "Función de su composición"},
      {0, 0, 0.86f, "Ventanas (Monolíticos)", "Función de su composición", "Definido por usuario"},
      {3, 4, 0.70f, "Escaparate (Dob.bajo emisivo &lt;0,03)", "Función de su composición", "Función de su composición"},
      {0, 2, 0.70f, "Ventanas (Dob.bajo emisivo 0,1-0,2)", "Función de su composición", "Función de su composición"},
      {0, 7, 0.70f, "Ventanas", "Definido por usuario", "Definido por usuario"},
      {0, 6, 0.70f, "Ventanas", "Función de su composición", "Definido por usuario"},
      {9, 1, 0.75f, "", "Función de su composición", "Función de su composición"},
      {-1, -1, 0.75f, "", "Función de su composición", "Definido por usuario"},
  };
  for (const Caso& c : casos) {
    SinHuecos();
    Huecos& g = Grupo(c.tipo, 1, 1, {{0, 1}});
    g.Indice_tipo_cristal = c.vidrio;
    g.FS_cristal_tanto_por_uno = c.fs;
    Ventanas("Certi");
    ASSERT_EQ(modelo.ListaHuecos.size(), 1u);
    EXPECT_EQ(Texto(modelo.ListaHuecos[0])[1], c.clase) << c.tipo << "/" << c.vidrio;
    EXPECT_EQ(modelo.ListaHuecos[0].ModoObtencionTransmitancia, c.origenU) << c.tipo << "/" << c.vidrio;
    EXPECT_EQ(modelo.ListaHuecos[0].ModoObtencionFactorSolar, c.origenFS) << c.tipo << "/" << c.vidrio;
  }
}

// --- Thermal bridges -----------------------------------------------------------

TEST_F(ListasCertificado, PuentesTermicosSoloEnHE) {
  Construccion c = E().GetConstruccion();
  c.U_L_Puentes_forjados = 0.85f;
  c.Perimetro_forjados = 120;
  c.U_L_Puentes_cubiertas = 0.5f;
  c.Perimetro_cubiertas = 123456.7f;
  c.U_L_Puentes_suelo_exterior = 0.3f;
  c.Perimetro_suelo_ext = 8;
  c.U_L_Puentes_esquina_saliente = 0.08f;
  c.Longitud_esquinas_sal_menos_ent = 11.5f;
  c.U_L_Puentes_pilares = 0.9f;
  c.Long_pilares_Norte = 3;
  c.Long_pilares_Oeste = 0;
  c.Long_pilares_SurOeste = 0;
  c.Long_pilares_Sur = 4.5f;
  c.Long_pilares_SurEste = 0;
  c.Long_pilares_Este = 2;
  c.U_L_Puentes_suelo_terreno = 0;
  c.Perimetro_suelo_terreno = 0;
  c.U_L_Puentes_ventanas = 0.25f;
  c.Perimetro_huecos = 64.8f;
  E().SetConstruccion(c);

  for (const char* tipo : {"Certi", "he", "HE "}) {
    impresor.RellenarListaPuentesTermicos(modelo, tipo);
    EXPECT_TRUE(modelo.ListaPuentesTermicos.empty()) << tipo;
  }
  // No calculation results are needed: the list shows construction data.
  impresor.RellenarListaPuentesTermicos(modelo, "HE");
  const Filas esperadas = {
      {"-", "FRENTE_FORJADO", "0,85", "120", "SDINT"},
      {"-", "UNION_CUBIERTA", "0,5", "123457", "SDINT"},
      {"-", "ESQUINA_CONVEXA_FORJADO", "0,3", "8", "SDINT"},
      {"-", "ESQUINA_CONCAVA_CERRAMIENTO", "0,08", "11,5", "SDINT"},
      {"-", "ESQUINA_CONVEXA_CERRAMIENTO", "0,08", "11,5", "SDINT"},
      {"-", "PILAR", "0,9", "9,5", "SDINT"},
      {"-", "UNION_SOLERA_PAREDEXT", "0", "0", "SDINT"},
      {"-", "HUECO_VENTANA", "0,25", "64,8", "SDINT"},
  };
  EXPECT_EQ(Textos(modelo.ListaPuentesTermicos), esperadas);
  // The list is not emptied: a second fill appends eight more rows.
  impresor.RellenarListaPuentesTermicos(modelo, "HE");
  EXPECT_EQ(modelo.ListaPuentesTermicos.size(), 16u);
}

}  // namespace
}  // namespace listas::prueba
