// The envelope tied to the building's size. The road's shop has 420 m² of
// floor and 1680 m³: no skylights, floor on the ground or flat roof larger
// than its 420 m²; no perimeter longer than 842 m, its floor as one strip
// 1 m wide (2 × (420 + 1)), nor slab fronts longer than 1680 m, every storey
// at least 1 m deep (4 × 420); no facade larger than 1680 m², its volume at
// 1 m deep; no floor on the ground or flat roof larger than 840 m², twice
// its floor. Past any of these a file is named at open and refused once
// before a run. Its lighting load is at most the power installed: 10 W/m²
// and 840 W of shop windows over 420 m², 12 W/m²; a load above it, as an
// earlier release saved a shop whose floor grew, is named and takes that
// power. A facade larger than all the other vertical elements together, a
// floor on the ground or a flat roof larger than the floor (a one-storey
// building measured to its walls' outer faces), is named at open and before
// a run, and taken.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/edificio.h"
#include "app/model/sistema_residencial.h"
#include "app/project/tests/antiguos_prueba.h"
#include "app/project/tests/ayudas.h"
#include "app/project/tests/fuera_de_rango_casos.h"
#include "app/project/tests/sin_sentido_casos.h"
#include "platform/rtl/numeros.h"

namespace {

namespace fs = std::filesystem;
using sin_sentido::Cambiar;
using sin_sentido::Recorrido;
using sin_sentido::Valor;

constexpr const char* kLocal = "local_comercial.xml";

// A skylight group of `n` openings of `ancho` × `alto` added to the windows.
std::string ConLucernarios(const std::string& s, const std::string& n, const std::string& ancho,
                           const std::string& alto) {
  return Cambiar(s, "</Huecos>",
                 "<Hueco><Nombre_hueco name=\"Lucernario\"/><Ancho_m name=\"" + ancho + "\"/><Alto_m name=\"" + alto +
                     "\"/><U_cristal_W_m2K name=\"2,7\"/><FS_cristal_tanto_por_uno name=\"0,7\"/>"
                     "<U_marco_W_m2K name=\"2,2\"/><Fraccion_marco_tanto_por_cien name=\"10\"/>"
                     "<Tipo_de_hueco name=\"Lucernario\"/><Numero_lucernarios_Hz name=\"" +
                     n + "\"/></Hueco></Huecos>");
}

// The lengths given by hand, with one of them.
std::string ConLongitud(const std::string& s, const std::string& hoja, const std::string& valor) {
  return Cambiar(s, "<Longitud_puentes_termicos_modo name=\"Estimados\"/>",
                 "<Longitud_puentes_termicos_modo name=\"Facilitados\"/><" + hoja + " name=\"" + valor + "\"/>");
}

// The shop's volume, with the design flow its 1,2 air changes give on it.
std::string ConVolumen(const std::string& s, const std::string& volumen) {
  const double v = *rtl::ParseNumber(volumen);
  return Cambiar(Valor(s, "Volumen_total_m3", "1680", volumen), "Ventilacion=\"2016\"",
                 "Ventilacion=\"" + rtl::FormatDecimals(1.2 * v, 2) + "\"");
}

std::string Iluminacion(const std::string& s, const std::string& carga) {
  return Cambiar(s, "Iluminacion=\"12\"", "Iluminacion=\"" + carga + "\"");
}

// Avisado: named at open and before a run, and taken; Tomado: named at
// open, with what is taken instead.
enum class Sale { Limpio, Rechazado, Avisado, Tomado };

struct Caso {
  const char* nombre;
  std::string fichero;
  Sale sale;
  std::string dice = {};    // a fragment of the reason, at open and in the refusal or the warning
  std::string donde = {};   // the element and field the line at open names before it
};

// What the open says and what the check before a run makes of it.
void Comprobar(const Caso& c, const std::string& ruta) {
  SCOPED_TRACE(c.nombre);
  Entorno en;
  ASSERT_TRUE(en.Abrir(ruta));
  const std::vector<std::string> abierto = en.host.Textos();
  en.Activo().InvalidarResultados();
  const std::vector<motor::Rechazo> rechazos = motor::RechazosAntesDeCalcular(en.Activo());
  const std::vector<motor::Rechazo> avisos = motor::AvisosAntesDeCalcular(en.Activo());
  switch (c.sale) {
    case Sale::Limpio:
      EXPECT_TRUE(abierto.empty()) << ::testing::PrintToString(abierto);
      EXPECT_TRUE(rechazos.empty()) << motor::TextoRechazo(rechazos);
      EXPECT_TRUE(avisos.empty()) << motor::TextoAvisos(avisos);
      break;
    case Sale::Rechazado:
      ASSERT_EQ(abierto.size(), 1u) << ::testing::PrintToString(abierto);
      EXPECT_NE(abierto[0].find(c.donde + c.dice), std::string::npos) << abierto[0];
      EXPECT_NE(abierto[0].find("no se podrá certificar hasta corregirlo"), std::string::npos) << abierto[0];
      ASSERT_EQ(rechazos.size(), 1u) << motor::TextoRechazo(rechazos);
      EXPECT_NE(rechazos[0].motivo.find(c.dice), std::string::npos) << rechazos[0].motivo;
      EXPECT_TRUE(avisos.empty()) << motor::TextoAvisos(avisos);
      break;
    case Sale::Avisado:
      ASSERT_EQ(abierto.size(), 1u) << ::testing::PrintToString(abierto);
      EXPECT_NE(abierto[0].find(c.donde + c.dice), std::string::npos) << abierto[0];
      EXPECT_NE(abierto[0].find("se ha leído tal cual y se calculará así"), std::string::npos) << abierto[0];
      // Taken: no refusal names it (the school's refusals are its systems'
      // own).
      for (const motor::Rechazo& x : rechazos) EXPECT_EQ(x.motivo.find(c.dice), std::string::npos) << x.motivo;
      ASSERT_EQ(avisos.size(), 1u) << motor::TextoAvisos(avisos);
      EXPECT_NE(avisos[0].motivo.find(c.dice), std::string::npos) << avisos[0].motivo;
      EXPECT_NE(motor::TextoAvisos(avisos).find("Se calcula así"), std::string::npos);
      break;
    case Sale::Tomado:
      ASSERT_EQ(abierto.size(), 1u) << ::testing::PrintToString(abierto);
      EXPECT_NE(abierto[0].find(c.donde + c.dice), std::string::npos) << abierto[0];
      EXPECT_EQ(abierto[0].find("no se podrá certificar"), std::string::npos) << abierto[0];
      EXPECT_TRUE(rechazos.empty()) << motor::TextoRechazo(rechazos);
      EXPECT_TRUE(avisos.empty()) << motor::TextoAvisos(avisos);
      break;
  }
}

void ComprobarTodos(const std::vector<Caso>& casos) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  for (const Caso& c : casos) Comprobar(c, carpeta.Escribir(std::string(c.nombre) + ".xml", c.fichero));
}

// Each tie at its edge and just past it.
TEST(EdificioQueCabe, CadaAtaduraEnSuBordeYPasadoElBorde) {
  const std::string local = Recorrido(kLocal);
  // The shop's south facade: 40 m² of wall and 3 shop windows of 4 × 3 m.
  // The other vertical elements: north 60 + 2,2 (the door), west 15 (two
  // shop windows of 2,5 × 3), east 80, party walls 80: 237,2 m².
  const std::vector<Caso> casos = {
      {"lucernarios_al_borde", ConLucernarios(local, "42", "10", "1"), Sale::Limpio},
      {"lucernarios_pasado", ConLucernarios(local, "42", "10,01", "1"), Sale::Rechazado,
       "los lucernarios (42 de «Lucernario» de 10,01 m²) suman 420,42 m², más que la superficie útil habitable del "
       "edificio (420 m²), sobre el que se abren"},
      {"solera_al_borde", local, Sale::Limpio},
      {"solera_pasado", Valor(local, "Suelo_al_terreno_m2", "420", "420,1"), Sale::Avisado,
       "los suelos en contacto con el terreno suman 420,1 m², más que la superficie útil habitable del edificio "
       "(420 m²), como en un edificio de una planta medido por las caras exteriores de sus muros",
       "Suelo en contacto con el terreno, tipo 1, Superficie (m2): "},
      {"solera_al_doble", Valor(local, "Suelo_al_terreno_m2", "420", "840"), Sale::Avisado,
       "los suelos en contacto con el terreno suman 840 m², más que la superficie útil habitable del edificio "
       "(420 m²)",
       "Suelo en contacto con el terreno, tipo 1, Superficie (m2): "},
      {"solera_pasado_el_doble", Valor(local, "Suelo_al_terreno_m2", "420", "840,1"), Sale::Rechazado,
       "los suelos en contacto con el terreno suman 840,1 m², más del doble (840 m²) de la superficie útil "
       "habitable del edificio (420 m²): ningún edificio tiene tanto",
       "Suelo en contacto con el terreno, tipo 1, Superficie (m2): "},
      {"cubierta_pasado", Valor(local, "Cubierta_horiz_sol_m2", "420", "420,1"), Sale::Avisado,
       "las cubiertas horizontales suman 420,1 m², más que la superficie útil habitable del edificio (420 m²), "
       "como en un edificio de una planta",
       "Cubierta horizontal al sol, tipo 1, Superficie (m2): "},
      {"cubierta_al_doble", Valor(local, "Cubierta_horiz_sol_m2", "420", "840"), Sale::Avisado,
       "las cubiertas horizontales suman 840 m², más que la superficie útil habitable del edificio (420 m²)",
       "Cubierta horizontal al sol, tipo 1, Superficie (m2): "},
      {"cubierta_pasado_el_doble", Valor(local, "Cubierta_horiz_sol_m2", "420", "840,1"), Sale::Rechazado,
       "las cubiertas horizontales suman 840,1 m², más del doble (840 m²) de la superficie útil habitable del "
       "edificio (420 m²)",
       "Cubierta horizontal al sol, tipo 1, Superficie (m2): "},
      // The floors against a fiftieth of the floor: 8,4 m² bear 420 m².
      {"suelos_al_cincuentavo", Valor(local, "Suelo_al_terreno_m2", "420", "8,4"), Sale::Limpio},
      {"suelos_bajo_el_cincuentavo", Valor(local, "Suelo_al_terreno_m2", "420", "8,39"), Sale::Rechazado,
       "los suelos suman 8,39 m², menos de la 50ª parte (8,4 m²) de la superficie útil habitable del edificio "
       "(420 m²): faltan suelos por definir",
       "Suelo en contacto con el terreno, tipo 1, Superficie (m2): "},
      // The mean height over the 420 m²: from 2 to 5 m usual, from 1 to
      // 100 m taken with a word, past them refused.
      {"altura_de_2_m", ConVolumen(local, "840"), Sale::Limpio},
      {"altura_de_1_99_m", ConVolumen(local, "835,8"), Sale::Avisado,
       "la altura libre media no llega a 2 m (835,8 m³ sobre 420 m² de superficie útil dan 1,99 m): lo habitual es "
       "de 2 a 5 m",
       "Volumen total (m3): "},
      {"altura_de_1_m", ConVolumen(local, "420"), Sale::Avisado,
       "la altura libre media no llega a 2 m (420 m³ sobre 420 m² de superficie útil dan 1 m)", "Volumen total (m3): "},
      {"altura_bajo_1_m", ConVolumen(local, "419,9"), Sale::Rechazado,
       "el volumen (419,9 m³) no puede contener la superficie útil habitable (420 m²)", "Volumen total (m3): "},
      {"altura_de_5_m", ConVolumen(local, "2100"), Sale::Limpio},
      {"altura_de_5_01_m", ConVolumen(local, "2104,2"), Sale::Avisado,
       "la altura libre media pasa de 5 m (2104,2 m³ sobre 420 m² de superficie útil dan 5,01 m): lo habitual es de "
       "2 a 5 m; así es una nave",
       "Volumen total (m3): "},
      {"altura_de_100_m", ConVolumen(local, "42000"), Sale::Avisado,
       "la altura libre media pasa de 5 m (42000 m³ sobre 420 m² de superficie útil dan 100 m)",
       "Volumen total (m3): "},
      {"altura_pasado_100_m", ConVolumen(local, "42000,1"), Sale::Rechazado,
       "de superficie útil da 100,0002 m de altura libre, más de 100 m", ""},
      {"perimetro_al_borde", ConLongitud(local, "Perimetro_cubiertas", "842"), Sale::Limpio},
      {"perimetro_pasado", ConLongitud(local, "Perimetro_cubiertas", "842,01"), Sale::Rechazado,
       "la longitud (842,01 m) pasa de 842 m, el contorno de la superficie útil habitable del edificio (420 m²) "
       "tendida en una franja de 1 m de ancho",
       "Perímetro de cubiertas (m): "},
      {"forjados_al_borde", ConLongitud(local, "Perimetro_forjados", "1680"), Sale::Limpio},
      {"forjados_pasado", ConLongitud(local, "Perimetro_forjados", "1680,01"), Sale::Rechazado,
       "la longitud (1680,01 m) pasa de 1680 m, los frentes de todas las plantas que caben en la superficie útil "
       "habitable del edificio (420 m²) con 1 m de fondo",
       "Perímetro de forjados (m): "},
      {"perimetro_de_solera_al_borde", Valor(local, "Perimetro_Ext_Suelo_Terreno_m", "84", "842"), Sale::Limpio},
      {"perimetro_de_solera_pasado", Valor(local, "Perimetro_Ext_Suelo_Terreno_m", "84", "842,5"), Sale::Rechazado,
       "la longitud (842,5 m) pasa de 842 m", "Suelo en contacto con el terreno, tipo 1, Perímetro (m): "},
      // 1644 m² of wall and 36 of glass: 1680 m², all the volume holds; it
      // is far more than the other vertical elements, which is named.
      {"fachada_al_borde", Valor(local, "Muro_ext_sur_m2", "40", "1644"), Sale::Avisado,
       "la fachada al sur (1644 m² de muro exterior y 36 m² de huecos, 1680 m²) es mayor que todos los demás "
       "cerramientos verticales del edificio juntos (237,2 m²"},
      {"fachada_pasado", Valor(local, "Muro_ext_sur_m2", "40", "1644,5"), Sale::Rechazado,
       "los huecos al sur (3 de «Escaparate principal» de 12 m²) suman 36 m², que con los 1644,5 m² de muro "
       "exterior al sur hacen una fachada de 1680,5 m², más que toda la fachada que puede tener un edificio de "
       "1680 m³ (1680 m² con 1 m de fondo)"},
      // 201,2 m² of wall and 36 of glass: as much as the rest together.
      {"dominante_al_borde", Valor(local, "Muro_ext_sur_m2", "40", "201,2"), Sale::Limpio},
      {"dominante_pasado", Valor(local, "Muro_ext_sur_m2", "40", "201,3"), Sale::Avisado,
       "la fachada al sur (201,3 m² de muro exterior y 36 m² de huecos, 237,3 m²) es mayor que todos los demás "
       "cerramientos verticales del edificio juntos (237,2 m²: las demás fachadas y los muros a otros locales, al "
       "terreno y adiabáticos)",
       "hueco «Escaparate principal», Número de huecos: "},
      {"iluminacion_al_borde", local, Sale::Limpio},
      {"iluminacion_pasado", Iluminacion(local, "12,01"), Sale::Tomado,
       "la carga de iluminación (12,01 W/m²) pasa de la potencia instalada (10 W/m² y 840 W de escaparates en "
       "420 m², 12 W/m²): no se puede encender más de lo instalado; se toma la potencia instalada: 12 W/m²",
       "Iluminación (W/m2): "},
  };
  ComprobarTodos(casos);
}

// A one-storey building's slab and flat roof, measured to its walls' outer
// faces, pass its floor: 1,1 and 1,9 times the shop's 420 m² (462 and
// 798 m²) are named and taken, 2,01 times (844,2 m²) past the 840 m² of
// twice it are refused; each face alone, and both together, each named.
TEST(EdificioQueCabe, UnaPlantaMedidaPorFuera) {
  const std::string local = Recorrido(kLocal);
  struct Cara {
    const char* hoja;
    const char* nombre;  // as the line at open names its element
    const char* cuales;  // as the reason names them
  };
  const Cara caras[] = {
      {"Suelo_al_terreno_m2", "suelo", "los suelos en contacto con el terreno"},
      {"Cubierta_horiz_sol_m2", "cubierta", "las cubiertas horizontales"},
  };
  struct Veces {
    const char* factor;
    const char* area;
    Sale sale;
  };
  const Veces veces[] = {{"1_1", "462", Sale::Avisado}, {"1_9", "798", Sale::Avisado}, {"2_01", "844,2", Sale::Rechazado}};
  std::vector<Caso> casos;
  for (const Cara& c : caras)
    for (const Veces& v : veces)
      casos.push_back({nullptr, Valor(local, c.hoja, "420", v.area), v.sale,
                       std::string(c.cuales) + " suman " + v.area + " m², más " +
                           (v.sale == Sale::Rechazado ? "del doble (840 m²) de" : "que") +
                           " la superficie útil habitable del edificio (420 m²)"});
  std::vector<std::string> nombres;
  for (const Cara& c : caras)
    for (const Veces& v : veces) nombres.push_back(std::string(c.nombre) + "_" + v.factor);
  for (std::size_t i = 0; i < casos.size(); ++i) casos[i].nombre = nombres[i].c_str();
  ComprobarTodos(casos);
  // Both at 1,5 times: two lines at open, two warnings, no refusal.
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  Entorno en;
  ASSERT_TRUE(en.Abrir(carpeta.Escribir(
      "ambas.xml", Valor(Valor(local, "Suelo_al_terreno_m2", "420", "630"), "Cubierta_horiz_sol_m2", "420", "630"))));
  ASSERT_EQ(en.host.Textos().size(), 1u) << ::testing::PrintToString(en.host.Textos());
  for (const Cara& c : caras)
    EXPECT_NE(en.host.Textos()[0].find(std::string(c.cuales) + " suman 630 m², más que"), std::string::npos)
        << en.host.Textos()[0];
  en.Activo().InvalidarResultados();
  EXPECT_TRUE(motor::RechazosAntesDeCalcular(en.Activo()).empty())
      << motor::TextoRechazo(motor::RechazosAntesDeCalcular(en.Activo()));
  EXPECT_EQ(motor::AvisosAntesDeCalcular(en.Activo()).size(), 2u)
      << motor::TextoAvisos(motor::AvisosAntesDeCalcular(en.Activo()));
}

// The load against the power installed, with and without shop windows,
// under each objective. 840 W over 420 m² add 2 W/m² to the 10 installed;
// 100 W add 0,238…, kept as the windows keep it, 10,24; without shop
// windows the load is the 10 alone; a load above it is named and takes it.
// Outside a certification the load is the use's own: no power ties it.
TEST(EdificioQueCabe, LaCargaDeIluminacionNoPasaDeLaPotenciaInstalada) {
  const std::string local = Recorrido(kLocal);
  const std::string sinEscaparates = Cambiar(local, "Qescaparates=\"840\"", "Qescaparates=\"0\"");
  const std::string cien = Cambiar(local, "Qescaparates=\"840\"", "Qescaparates=\"100\"");
  ComprobarTodos({
      {"por_debajo", Iluminacion(local, "8"), Sale::Limpio},
      {"cien_al_borde", Iluminacion(cien, "10,24"), Sale::Limpio},
      {"cien_pasado", Iluminacion(cien, "10,25"), Sale::Tomado,
       "la carga de iluminación (10,25 W/m²) pasa de la potencia instalada (10 W/m² y 100 W de escaparates en "
       "420 m², 10,24 W/m²): no se puede encender más de lo instalado; se toma la potencia instalada: 10,24 W/m²"},
      {"sin_escaparates_al_borde", Iluminacion(sinEscaparates, "10"), Sale::Limpio},
      {"sin_escaparates_pasado", Iluminacion(sinEscaparates, "10,01"), Sale::Tomado,
       "la carga de iluminación (10,01 W/m²) pasa de la potencia instalada (10 W/m²): no se puede encender más de "
       "lo instalado; se toma la potencia instalada: 10 W/m²"},
      {"certificacion_solo", Valor(Iluminacion(local, "30"), "Tiposimulacion", "Certificacion", "CertificacionSolo"),
       Sale::Tomado, "la carga de iluminación (30 W/m²) pasa de la potencia instalada (10 W/m² y 840 W de "
       "escaparates en 420 m², 12 W/m²): no se puede encender más de lo instalado; se toma la potencia instalada: "
       "12 W/m²"},
      {"simulacion", Valor(Iluminacion(local, "30"), "Tiposimulacion", "Certificacion", "Simulacion"), Sale::Limpio},
  });
}

// A change of the floor keeps the load in step with the power installed:
// one that was that power over the old floor is that power over the new
// (10 + 840 / 800 = 11,05; 10 + 840 / 336 = 12,5); one below it stays,
// unless the new floor installs less (10 + 840 / 1000 = 10,84 under 11).
// Outside a certification it stays whatever the floor.
TEST(EdificioQueCabe, UnCambioDeSueloMantieneLaCargaEnLaPotenciaInstalada) {
  struct CambioDeSuelo {
    const char* nombre;
    const char* objetivo;
    const char* carga;  // in the file, over its 420 m²
    float suelo, despues;
  };
  const CambioDeSuelo casos[] = {
      {"sigue_a_800", "Certificacion", "12", 800.0f, 11.05f},
      {"sigue_a_336", "Certificacion", "12", 336.0f, 12.5f},
      {"por_debajo_a_800", "Certificacion", "11", 800.0f, 11.0f},
      {"por_debajo_a_1000", "Certificacion", "11", 1000.0f, 10.84f},
      {"simulacion_a_800", "Simulacion", "12", 800.0f, 12.0f},
  };
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  for (const CambioDeSuelo& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string fichero =
        Valor(Iluminacion(Recorrido(kLocal), c.carga), "Tiposimulacion", "Certificacion", c.objetivo);
    Entorno en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(std::string(c.nombre) + ".xml", fichero)));
    ASSERT_TRUE(en.host.Textos().empty()) << ::testing::PrintToString(en.host.Textos());
    Edificio& e = en.Activo();
    // As the "Global" page stores a floor typed.
    const float antes = e.GetRecinto(0)->Suelo_habitable_m2;
    e.GetRecinto(0)->Suelo_habitable_m2 = c.suelo;
    SeguirSueloHabitable(e, antes);
    EXPECT_FLOAT_EQ(e.GetDatosGenerales().Iluminacion, c.despues);
    for (const rangos::FueraDeRango& v : rangos::ValoresFueraDeRango(e))
      EXPECT_EQ(v.motivo.find("la carga de iluminación"), std::string::npos) << v.motivo;
  }
}

// Every project of the repository, the road's and the readers' fixtures,
// current, earlier and text ones, opens without a word of these ties.
TEST(EdificioQueCabe, LosProyectosDelRepositorioCaben) {
  LectoresInstalados lectores;
  const char* kTies[] = {"más que la superficie útil habitable", "más del doble", "tendida en una franja", "con 1 m de fondo",
                         "cerramientos verticales", "la carga de iluminación"};
  int abiertos = 0;
  for (const fs::directory_entry& d : fs::recursive_directory_iterator(fs::path(PV_SOURCE_DIR) / "app")) {
    const fs::path p = d.path();
    if (!d.is_regular_file() || p.parent_path().filename() != "fixtures") continue;
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string t = ss.str();
    const bool xml = p.extension() == ".xml" && t.find("DatosEnergeticosDelEdificio") != std::string::npos;
    const bool texto = p.extension() == ".txt" && t.rfind("*[S] Version", 0) == 0;
    // A companion file of improvements is opened with its project.
    if ((!xml && !texto) || p.stem().string().ends_with("_M")) continue;
    SCOPED_TRACE(p.string());
    Entorno en;
    if (!en.Abrir(p.string())) continue;
    ++abiertos;
    for (const std::string& m : en.host.Textos())
      for (const char* tie : kTies) EXPECT_EQ(m.find(tie), std::string::npos) << m;
    for (const char* nombre : GestorEdifActivo::NombresEdificios) {
      Edificio* e = en.Gestor().GetEdificio(nombre);
      if (e == nullptr || std::string(nombre) == "Referencia") continue;
      for (const rangos::FueraDeRango& v : rangos::EnvolventeSinSitio(*e)) ADD_FAILURE() << nombre << ": " << v.motivo;
      for (const rangos::FueraDeRango& v : rangos::PocoHabituales(*e)) ADD_FAILURE() << nombre << ": " << v.motivo;
    }
  }
  EXPECT_GE(abiertos, 15);
}

// The envelopes a careless certifier types: the glass of a shop front many
// times its wall is named and taken; skylights, a floor on the ground or a
// flat roof many times the floor, and a perimeter of 1000 km are refused.
// 720 m² of glass to each of six sides has, at 1 m deep, room in the
// shop's 1680 m³ and no side larger than the rest: a building this thin
// can have it, and it opens clean.
TEST(FicherosSinSentido, LaEnvolventeDeUnEdificioQueNoCabe) {
  const std::string local = Recorrido(kLocal);
  std::string seis = local;
  for (const char* o : {"norte", "oeste", "sur_oeste", "sur", "sur_este", "este"})
    seis = Cambiar(seis, "</Huecos>",
                   std::string("<Hueco><Nombre_hueco name=\"Vidrio ") + o +
                       "\"/><Ancho_m name=\"10\"/><Alto_m name=\"4\"/><U_cristal_W_m2K name=\"1,6\"/>"
                       "<FS_cristal_tanto_por_uno name=\"0,6\"/><U_marco_W_m2K name=\"2,2\"/>"
                       "<Fraccion_marco_tanto_por_cien name=\"10\"/><Tipo_de_hueco name=\"Ventana\"/>"
                       "<Numero_ventanas_" + o + " name=\"18\"/></Hueco></Huecos>");
  ComprobarTodos({
      // 40 shop windows of 4 × 5 m on the 40 m² south wall: 840 m².
      {"ochocientos_de_vidrio_al_sur", Valor(Valor(local, "Alto_m", "3", "5"), "Numero_ventanas_sur", "3", "40"),
       Sale::Avisado, "la fachada al sur (40 m² de muro exterior y 800 m² de huecos, 840 m²) es mayor que todos"},
      {"setecientos_veinte_a_cada_lado", seis, Sale::Limpio},
      {"lucernarios_de_4200", ConLucernarios(local, "42", "10", "10"), Sale::Rechazado,
       "suman 4200 m², más que la superficie útil habitable del edificio (420 m²)"},
      {"solera_de_4200", Valor(local, "Suelo_al_terreno_m2", "420", "4200"), Sale::Rechazado,
       "los suelos en contacto con el terreno suman 4200 m², más del doble (840 m²) de la superficie útil "
       "habitable del edificio (420 m²)"},
      {"cubierta_de_42000", Valor(local, "Cubierta_horiz_sol_m2", "420", "42000"), Sale::Rechazado,
       "las cubiertas horizontales suman 42000 m², más del doble (840 m²) de la superficie útil habitable del "
       "edificio (420 m²)"},
      {"perimetro_de_1000_km", ConLongitud(local, "Perimetro_cubiertas", "1000000"), Sale::Rechazado,
       "la longitud (1000000 m) pasa de 842 m"},
  });
  // The school of 1520,5 m² and 4561,5 m³: 2000 m² of glass on its 150 m²
  // north wall make a facade of 2150 m², within the 4561,5 m² its volume
  // holds at 1 m deep and more than all its other vertical elements.
  const std::string escuela = Cambiar(sin_sentido::Base(), "</Huecos>",
                                      "<Hueco><Nombre_hueco name=\"Muro cortina\"/><Ancho_m name=\"20\"/>"
                                      "<Alto_m name=\"10\"/><U_cristal_W_m2K name=\"1,6\"/>"
                                      "<FS_cristal_tanto_por_uno name=\"0,6\"/><U_marco_W_m2K name=\"2,2\"/>"
                                      "<Fraccion_marco_tanto_por_cien name=\"10\"/><Tipo_de_hueco name=\"Ventana\"/>"
                                      "<Numero_ventanas_norte name=\"10\"/></Hueco></Huecos>");
  ComprobarTodos({{"escuela_de_vidrio_al_norte", escuela, Sale::Avisado, "la fachada al norte (150 m² de muro exterior"}});
}

}  // namespace
