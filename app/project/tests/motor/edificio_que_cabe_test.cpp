// Real buildings at the edges of the envelope's ties open without a word and
// certify: shop fronts 1,5 and 2,5 m deep, a terraced house between party
// walls and a glazed tower; a one-storey house whose slab or roof passes its
// floor, halls 6 and 12 m high and an attic flat 1,9 m high are named and
// certify, through the gate of "Certificación" (the project check) and the
// certification's own check; past twice the floor a slab is refused. A
// certification works on its own copy of the areas the systems serve: the
// areas typed survive it and a save.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/sistema_residencial.h"
#include "app/model/ventana_principal.h"
#include "app/project/abrir.h"
#include "app/project/escritor/guardar.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "app/project/tests/sin_sentido_casos.h"
#include "app/ui/main/reglas.h"
#include "common/xml/xml.h"
#include "platform/rtl/numeros.h"

namespace {

namespace fs = std::filesystem;
using sin_sentido::Cambiar;
using sin_sentido::Recorrido;
using sin_sentido::Valor;

class EdificioQueCabe : public prueba::ProyectosEnCarpeta {
 protected:
  Edificio& Activo() { return *Form1->Gestor->activo; }

  // "Certificación" as its tab gates it: the project check and what a
  // dwelling needs, refused in one box, then the certification, with its
  // own check before the run.
  Certificacion::Resultado PorCertificacion() {
    host.Limpiar();
    if (motor::MostrarRechazo(principal::RechazosCertificacion(Activo(), Activo().GetDatosGenerales().PerfilUso)))
      return Certificacion::Resultado::Interrumpida;
    Certificacion certificacion;
    return certificacion.CertificarVariantes();
  }
};

// The road's shop as a shop front `fondo` m deep and 10 m wide, 4 m high:
// its 40 m² front of 3 shop windows (36 m²) and 4 m² of wall, the back wall
// of the same 40 m² with the door, party walls to both sides; 50 W of
// shop windows on its small floor.
std::string Escaparate(const std::string& suelo, const std::string& volumen, const std::string& medianeras) {
  std::string s = Recorrido("local_comercial.xml");
  s = Valor(s, "Suelo_habitable_m2", "420", suelo);
  s = Valor(s, "Volumen_total_m3", "1680", volumen);
  s = Valor(s, "Suelo_al_terreno_m2", "420", suelo);
  s = Valor(s, "Cubierta_horiz_sol_m2", "420", suelo);
  s = Valor(s, "Perimetro_Ext_Suelo_Terreno_m", "84", "20");
  s = Valor(s, "Sup_Calefaccion", "420", suelo);
  s = Valor(s, "Sup_Refrigeracion", "420", suelo);
  s = Valor(s, "Sup_ACS", "420", suelo);
  s = Valor(s, "Muro_ext_sur_m2", "40", "4");
  s = Valor(s, "Muro_ext_norte_m2", "60", "37,8");
  s = Valor(s, "Muro_ext_este_m2", "80", "0");
  s = Valor(s, "Muro_adiabatico_m2", "80", medianeras);
  s = Valor(s, "Numero_ventanas_oeste", "2", "0");
  // The design flow its 1,2 air changes give on that volume.
  s = Cambiar(s, "Ventilacion=\"2016\"", "Ventilacion=\"" + rtl::FormatDecimals(1.2 * std::stod(volumen), 0) + "\"");
  return Cambiar(s, "Qescaparates=\"840\"", "Qescaparates=\"50\"");
}

// The road's block as a terraced house of two storeys, 6 m wide and 10 m
// deep (120 m², 324 m³): a front and a back of 32,4 m² each with three
// windows of 1,8 × 1,5 m, party walls of 2 × 10 × 5,4 m to both sides.
std::string Adosada() {
  std::string s = Recorrido("bloque_viviendas.xml");
  s = Valor(s, "Suelo_habitable_m2", "1240,5", "120");
  s = Valor(s, "Volumen_total_m3", "3721,5", "324");
  for (const auto& [hoja, de, a] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"Cubierta_horiz_sol_m2", "220", "60"}, {"Cubierta_horiz_sombra_m2", "15", "0"},
           {"Cubierta_incl_norte_m2", "18", "0"}, {"Cubierta_incl_sur_m2", "18", "0"},
           {"Muro_ext_norte_m2", "310", "24,3"}, {"Muro_ext_oeste_m2", "120", "0"},
           {"Muro_ext_sur_m2", "295,5", "24,3"}, {"Muro_ext_este_m2", "120", "0"},
           {"Muro_ext_Var_sur_m2", "24", "0"}, {"Muro_ext_norte_m2", "40", "0"},
           {"Muro_ext_sur_m2", "40", "0"}, {"Muro_otro_local_m2", "85", "0"},
           {"Muro_otro_local_ext_m2", "60", "0"}, {"Muro_al_terreno_m2", "70", "0"},
           {"Muro_adiabatico_m2", "410", "108"}, {"Muro_otro_local_m2", "25", "0"},
           {"Muro_adiabatico_m2", "60", "0"}, {"Suelo_al_terreno_m2", "200", "60"},
           {"Perimetro_Ext_Suelo_Terreno_m", "58", "12"}, {"Suelo_al_terreno_m2", "48,5", "0"},
           {"Perimetro_Ext_Suelo_Terreno_m", "26", "0"}, {"Numero_ventanas_norte", "10", "3"},
           {"Numero_ventanas_sur", "15", "3"}, {"Numero_ventanas_este", "10", "0"},
           {"Numero_ventanas_oeste", "10", "0"}, {"Sup_ACS", "1240,5", "120"},
           {"Sup_Calefaccion", "1240,5", "120"}})
    s = Valor(s, hoja, de, a);
  return s;
}

// The terraced house as one storey, 6 m wide and 15 m deep, 2,7 m high
// (90 m², 243 m³): a front and a back of 16,2 m² each, 8,1 m² of it its
// three windows, party walls of 2 × 10 × 2,7 m; its slab and flat roof as
// given, measured to the walls' outer faces.
std::string UnaPlanta(const std::string& solera, const std::string& cubierta) {
  std::string s = Adosada();
  for (const auto& [hoja, de, a] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"Suelo_habitable_m2", "120", "90"}, {"Volumen_total_m3", "324", "243"}, {"Sup_ACS", "120", "90"},
           {"Sup_Calefaccion", "120", "90"}, {"Muro_ext_norte_m2", "24,3", "8,1"}, {"Muro_ext_sur_m2", "24,3", "8,1"},
           {"Muro_adiabatico_m2", "108", "54"}})
    s = Valor(s, hoja, de, a);
  s = Valor(s, "Suelo_al_terreno_m2", "60", solera);
  return Valor(s, "Cubierta_horiz_sol_m2", "60", cubierta);
}

// The shop as a tower of ten storeys on its 420 m² (4200 m², 12 600 m³,
// 20,5 m a side and 30 m high): each of its four sides 615 m², 600 m² of
// it glass (20 panes of 10 × 3 m) and 15 m² of wall, with the shop's own
// windows and door besides.
std::string Torre() {
  std::string s = Recorrido("local_comercial.xml");
  s = Valor(s, "Suelo_habitable_m2", "420", "4200");
  s = Valor(s, "Volumen_total_m3", "1680", "12600");
  s = Valor(s, "Sup_Calefaccion", "420", "4200");
  s = Valor(s, "Sup_Refrigeracion", "420", "4200");
  s = Valor(s, "Sup_ACS", "420", "4200");
  s = Valor(s, "Muro_ext_norte_m2", "60", "15");
  s = Valor(s, "Muro_ext_sur_m2", "40", "15");
  s = Valor(s, "Muro_ext_este_m2", "80", "15");
  s = Cambiar(s, "<Muro_ext_norte_m2 name=\"15\"/>", "<Muro_ext_norte_m2 name=\"15\"/><Muro_ext_oeste_m2 name=\"15\"/>");
  s = Valor(s, "Muro_adiabatico_m2", "80", "0");
  for (const char* o : {"norte", "oeste", "sur", "este"})
    s = Cambiar(s, "</Huecos>",
                std::string("<Hueco><Nombre_hueco name=\"Muro cortina ") + o +
                    "\"/><Ancho_m name=\"10\"/><Alto_m name=\"3\"/><U_cristal_W_m2K name=\"1,6\"/>"
                    "<FS_cristal_tanto_por_uno name=\"0,4\"/><U_marco_W_m2K name=\"2,2\"/>"
                    "<Fraccion_marco_tanto_por_cien name=\"10\"/><Tipo_de_hueco name=\"Ventana\"/>"
                    "<Numero_ventanas_" + o + " name=\"20\"/></Hueco></Huecos>");
  // 1,2 air changes on 12 600 m³.
  s = Cambiar(s, "Ventilacion=\"2016\"", "Ventilacion=\"15120\"");
  // 8400 W of shop windows over 4200 m², 2 W/m² as the shop's 840 W over its 420 m².
  return Cambiar(s, "Qescaparates=\"840\"", "Qescaparates=\"8400\"");
}

TEST_F(EdificioQueCabe, EdificiosRealesSeCertifican) {
  struct Caso {
    const char* nombre;
    std::string fichero;
  };
  const std::vector<Caso> casos = {
      // 15 m² and 60 m³: at 1 m deep a facade of 60 m² to a side; its 40.
      {"escaparate_de_1_5_m", Escaparate("15", "60", "12")},
      {"escaparate_de_2_5_m", Escaparate("25", "100", "20")},
      {"adosada", Adosada()},
      {"torre_de_vidrio", Torre()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fs::path fichero = Carpeta() / "proyectos" / (std::string(c.nombre) + ".xml");
    prueba::Escribir(fichero, c.fichero);
    const std::vector<std::string> abierto = Abrir(fichero);
    EXPECT_TRUE(abierto.empty()) << ::testing::PrintToString(abierto);
    EXPECT_TRUE(rangos::ValoresFueraDeRango(Activo()).empty()) << rangos::ValoresFueraDeRango(Activo())[0].motivo;
    EXPECT_TRUE(rangos::FachadasQueDominan(Activo()).empty());
    host.Limpiar();
    Certificacion certificacion;
    EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
    for (const std::string& t : host.Textos()) EXPECT_EQ(t.find("poco habitual"), std::string::npos) << t;
    EXPECT_FALSE(Form1->Gestor->GetEdificio("Viejo")->GetCalculo()->Base().LetraEPriNoRTotales.empty());
  }
}

// The road's shop as a hall: its 420 m² floor under `volumen` m³, with the
// design flow of its 1,2 air changes, for the occupants' `actividad`.
std::string Nave(const std::string& volumen, const std::string& actividad) {
  std::string s = Valor(Recorrido("local_comercial.xml"), "Volumen_total_m3", "1680", volumen);
  s = Cambiar(s, "Ventilacion=\"2016\"", "Ventilacion=\"" + rtl::FormatDecimals(1.2 * std::stod(volumen), 0) + "\"");
  return Cambiar(s, "Actividad=\"Otro\"", "Actividad=\"" + actividad + "\"");
}

// Halls 6 and 12 m high on the shop's 420 m² (2520 and 5040 m³), as the
// shop and for the activity "Certificación", and the one-storey house as an
// attic flat 1,9 m high (171 m³ over 90 m²): each named once at open, the
// project check lets it through, said once before the run, and certified.
// Past 100 m (42 000,1 m³ over 420 m²) the height is refused.
TEST_F(EdificioQueCabe, NavesYBajoCubiertaSeDicenYSeCertifican) {
  struct Caso {
    const char* nombre;
    std::string fichero;
    const char* dice;
  };
  const std::vector<Caso> casos = {
      {"nave_de_6_m", Nave("2520", "Otro"),
       "la altura libre media pasa de 5 m (2520 m³ sobre 420 m² de superficie útil dan 6 m)"},
      {"nave_de_12_m", Nave("5040", "Otro"),
       "la altura libre media pasa de 5 m (5040 m³ sobre 420 m² de superficie útil dan 12 m)"},
      {"nave_de_6_m_certificacion", Nave("2520", "Certificación"), "dan 6 m"},
      {"nave_de_12_m_certificacion", Nave("5040", "Certificación"), "dan 12 m"},
      {"bajo_cubierta_de_1_9_m", Valor(UnaPlanta("90", "90"), "Volumen_total_m3", "243", "171"),
       "la altura libre media no llega a 2 m (171 m³ sobre 90 m² de superficie útil dan 1,9 m)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fs::path fichero = Carpeta() / "proyectos" / (std::string(c.nombre) + ".xml");
    prueba::Escribir(fichero, c.fichero);
    const std::vector<std::string> abierto = Abrir(fichero);
    ASSERT_EQ(abierto.size(), 1u) << ::testing::PrintToString(abierto);
    EXPECT_NE(abierto[0].find("Volumen total (m3): "), std::string::npos) << abierto[0];
    EXPECT_NE(abierto[0].find(c.dice), std::string::npos) << abierto[0];
    EXPECT_NE(abierto[0].find("se calculará así"), std::string::npos) << abierto[0];
    EXPECT_EQ(principal::ComprobarDatosProyecto(Activo()), "");
    EXPECT_EQ(PorCertificacion(), Certificacion::Resultado::Completa) << ::testing::PrintToString(host.Textos());
    int dichos = 0;
    for (const std::string& t : host.Textos())
      if (t.find(c.dice) != std::string::npos) {
        ++dichos;
        EXPECT_NE(t.find("poco habitual"), std::string::npos) << t;
      }
    EXPECT_EQ(dichos, 1) << ::testing::PrintToString(host.Textos());
    EXPECT_FALSE(Form1->Gestor->GetEdificio("Viejo")->GetCalculo()->Base().LetraEPriNoRTotales.empty());
  }
  const fs::path alta = Carpeta() / "proyectos" / "nave_de_100_m.xml";
  prueba::Escribir(alta, Nave("42000,1", "Otro"));
  const std::vector<std::string> abierto = Abrir(alta);
  ASSERT_EQ(abierto.size(), 1u) << ::testing::PrintToString(abierto);
  EXPECT_NE(abierto[0].find("no se podrá certificar"), std::string::npos) << abierto[0];
  EXPECT_NE(PorCertificacion(), Certificacion::Resultado::Completa);
  ASSERT_EQ(host.Textos().size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_NE(host.Textos()[0].find("de altura libre, más de 100 m"), std::string::npos) << host.Textos()[0];
}

// A facade larger than the rest of the envelope's vertical elements is said
// once before a certification, and the certification goes on.
TEST_F(EdificioQueCabe, UnaFachadaQueDominaSeDiceYSeCertifica) {
  const fs::path fichero = Carpeta() / "proyectos" / "dominante.xml";
  prueba::Escribir(fichero, Valor(Recorrido("local_comercial.xml"), "Muro_ext_sur_m2", "40", "400"));
  ASSERT_EQ(Abrir(fichero).size(), 1u);
  host.Limpiar();
  Certificacion certificacion;
  EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << ::testing::PrintToString(host.Textos());
  int dichos = 0;
  for (const std::string& t : host.Textos())
    if (t.find("Hay un dato poco habitual, que se calcula tal cual") != std::string::npos) {
      ++dichos;
      EXPECT_NE(t.find("la fachada al sur (400 m² de muro exterior y 36 m² de huecos, 436 m²)"), std::string::npos) << t;
      EXPECT_NE(t.find("Se calcula así"), std::string::npos) << t;
    }
  EXPECT_EQ(dichos, 1) << ::testing::PrintToString(host.Textos());
}

// A one-storey house of 90 m² whose slab or flat roof, measured to the
// walls' outer faces, is 1,1, 1,5 or 1,9 times its floor (99, 135 and
// 171 m²): named at open, let through by the project check, said once
// before the certification, and certified. At 2,01 times (180,9 m², past the
// 180 of twice the floor) it is refused, once: a slab by the project check
// (the rule book's, which it asks), a roof by the certification's.
TEST_F(EdificioQueCabe, UnaCasaDeUnaPlantaSeDiceYSeCertifica) {
  struct Caso {
    const char* nombre;
    const char* solera;
    const char* cubierta;
    const char* dice;
    bool certifica;
  };
  const Caso casos[] = {
      {"solera_1_1", "99", "90", "los suelos en contacto con el terreno suman 99 m², más que", true},
      {"solera_1_5", "135", "90", "los suelos en contacto con el terreno suman 135 m², más que", true},
      {"solera_1_9", "171", "90", "los suelos en contacto con el terreno suman 171 m², más que", true},
      {"cubierta_1_1", "90", "99", "las cubiertas horizontales suman 99 m², más que", true},
      {"cubierta_1_5", "90", "135", "las cubiertas horizontales suman 135 m², más que", true},
      {"cubierta_1_9", "90", "171", "las cubiertas horizontales suman 171 m², más que", true},
      {"solera_2_01", "180,9", "90", "los suelos en contacto con el terreno suman 180,9 m², más del doble (180 m²)",
       false},
      {"cubierta_2_01", "90", "180,9", "las cubiertas horizontales suman 180,9 m², más del doble (180 m²)", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fs::path fichero = Carpeta() / "proyectos" / (std::string(c.nombre) + ".xml");
    prueba::Escribir(fichero, UnaPlanta(c.solera, c.cubierta));
    const std::vector<std::string> abierto = Abrir(fichero);
    ASSERT_EQ(abierto.size(), 1u) << ::testing::PrintToString(abierto);
    EXPECT_NE(abierto[0].find(c.dice), std::string::npos) << abierto[0];
    EXPECT_NE(abierto[0].find(c.certifica ? "se calculará así" : "no se podrá certificar"), std::string::npos)
        << abierto[0];
    const Certificacion::Resultado r = PorCertificacion();
    // The project check writes the reason as a sentence, with a capital.
    const std::string sinInicial = std::string(c.dice).substr(1);
    int dichos = 0;
    for (const std::string& t : host.Textos()) dichos += t.find(sinInicial) != std::string::npos ? 1 : 0;
    EXPECT_EQ(dichos, 1) << ::testing::PrintToString(host.Textos());
    if (c.certifica) {
      EXPECT_EQ(r, Certificacion::Resultado::Completa) << ::testing::PrintToString(host.Textos());
      EXPECT_FALSE(Form1->Gestor->GetEdificio("Viejo")->GetCalculo()->Base().LetraEPriNoRTotales.empty());
      for (const std::string& t : host.Textos())
        if (t.find(c.dice) != std::string::npos) {
          EXPECT_NE(t.find("poco habitual"), std::string::npos) << t;
        }
    } else {
      EXPECT_NE(r, Certificacion::Resultado::Completa);
    }
  }
}

// The shop's heat pump and a second one like it serve 300 and 40 m² as
// typed; the run shares the 420 m² out by their power, 210 each: the systems
// keep 300 and 40 after the certification, the save writes them and the
// next open reads them.
TEST_F(EdificioQueCabe, LasSuperficiesServidasTecleadasSobrevivenAlCalculoYAlGuardado) {
  std::string local = Recorrido("local_comercial.xml");
  const std::size_t i = local.find("<Tipo_sistema>");
  const std::size_t j = local.find("</Tipo_sistema>", i) + std::string("</Tipo_sistema>").size();
  ASSERT_NE(i, std::string::npos);
  std::string segunda = local.substr(i, j - i);
  segunda = Cambiar(segunda, "Bomba de calor del local", "Segunda bomba de calor");
  segunda = Valor(Valor(segunda, "Sup_Calefaccion", "420", "40"), "Sup_Refrigeracion", "420", "40");
  local.insert(j, segunda);
  local = Valor(Valor(local, "Sup_Calefaccion", "420", "300"), "Sup_Refrigeracion", "420", "300");
  const fs::path fichero = Carpeta() / "proyectos" / "dos_bombas.xml";
  prueba::Escribir(fichero, local);
  Abrir(fichero);
  const auto servidas = [&] {
    std::vector<float> v;
    for (int s = 0; s < Activo().NumSistemasResidenciales(); ++s) {
      v.push_back(Activo().GetSistemaResidencial(s)->GetSupCalefaccion());
      v.push_back(Activo().GetSistemaResidencial(s)->GetSupRefrigeracion());
    }
    return v;
  };
  const std::vector<float> tecleadas = servidas();
  ASSERT_EQ(tecleadas.size(), 6u) << ::testing::PrintToString(tecleadas);
  EXPECT_EQ(tecleadas[0], 300.0f);
  EXPECT_EQ(tecleadas[2], 40.0f);
  host.Limpiar();
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << ::testing::PrintToString(host.Textos());
  ASSERT_TRUE(Form1->Gestor->ActivarEdificio("Viejo"));
  EXPECT_EQ(servidas(), tecleadas);
  // The run's own shares: the whole floor, half each.
  const auto& run = Activo().GetCalculo()->SuperficiesServidas();
  ASSERT_EQ(run.size(), 3u);
  EXPECT_NEAR(run[0].calefaccion, 210.0f, 0.01f);
  EXPECT_NEAR(run[1].calefaccion, 210.0f, 0.01f);
  EXPECT_NEAR(run[1].refrigeracion, 210.0f, 0.01f);

  const fs::path guardado = Carpeta() / "proyectos" / "guardado.xml";
  host.Limpiar();
  ASSERT_TRUE(TGuardar().GuardarProyectoXML(guardado.string()));
  const std::string texto = prueba::Leer(guardado);
  EXPECT_NE(texto.find("<Sup_Calefaccion name=\"300,00\"/>"), std::string::npos);
  EXPECT_NE(texto.find("<Sup_Refrigeracion name=\"300,00\"/>"), std::string::npos);
  EXPECT_NE(texto.find("<Sup_Calefaccion name=\"40,00\"/>"), std::string::npos);
  EXPECT_NE(texto.find("<Sup_Refrigeracion name=\"40,00\"/>"), std::string::npos);
  EXPECT_EQ(texto.find("<Sup_Calefaccion name=\"210,00\"/>"), std::string::npos);
  Abrir(guardado);
  EXPECT_EQ(servidas(), tecleadas);
}

}  // namespace
