#pragma once
// Project files whose content makes no sense: each is the reader's
// one-building fixture with one small change (a section missing, given twice
// or in capitals, a building inside a building, values no building has, a
// broken number or count, no version or a wrong one). Each is refused with
// one message that leaves the open project as it was, or opened with one
// summary message naming what was wrong and what was taken instead. The
// reader tests open them; the save tests save and reopen those that open.

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/xml/xml.h"

namespace sin_sentido {

inline std::string Base() {
  std::ifstream f(std::string(PV_SOURCE_DIR) + "/app/project/tests/fixtures/un_edificio.xml", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The first `de` replaced by `a`.
inline std::string Cambiar(std::string s, const std::string& de, const std::string& a) {
  const std::size_t p = s.find(de);
  if (p == std::string::npos) throw std::runtime_error("sin " + de);
  return s.replace(p, de.size(), a);
}

// The element <seccion>…</seccion> (its first one) taken out.
inline std::string Quitar(std::string s, const std::string& seccion) {
  const std::size_t a = s.find("<" + seccion + ">");
  const std::string fin = "</" + seccion + ">";
  const std::size_t b = s.find(fin);
  if (a == std::string::npos || b == std::string::npos) throw std::runtime_error("sin " + seccion);
  return s.erase(a, b + fin.size() - a);
}

inline std::string Seccion(const std::string& s, const std::string& seccion) {
  const std::size_t a = s.find("<" + seccion + ">");
  const std::size_t b = s.find("</" + seccion + ">") + seccion.size() + 3;
  return s.substr(a, b - a);
}

// The leaf <hoja name="de"/> given the value `a`.
inline std::string Valor(const std::string& s, const std::string& hoja, const std::string& de, const std::string& a) {
  return Cambiar(s, "<" + hoja + " name=\"" + de + "\"/>", "<" + hoja + " name=\"" + a + "\"/>");
}

// A road project of the program as its fixture holds it.
inline std::string Recorrido(const std::string& nombre) {
  std::ifstream f(std::string(PV_SOURCE_DIR) + "/app/tests/recorrido/fixtures/" + nombre, std::ios::binary);
  std::stringstream t;
  t << f.rdbuf();
  return t.str();
}

// A leaf added to the building-wide installation data.
inline std::string ConInstalacion(const std::string& s, const std::string& hojas) {
  return Cambiar(s, "<Tipon50 name=\"Teorico\"/>", "<Tipon50 name=\"Teorico\"/>" + hojas);
}

struct SinSentido {
  std::string fichero;
  std::function<std::string(const std::string&)> cambio;
  bool abre;                           // opened with a summary rather than refused
  std::vector<std::string> mensaje;    // fragments of the one message shown; none: no message at all
  std::vector<std::string> nunca = {};  // fragments the message must not hold
};

inline const std::string kVersion = "<Version name=\"VORDA 2026.09.30\"/>";

// A building `niveles` elements deep inside the walls section.
inline std::string EdificioEnMuros(const std::string& s, int niveles) {
  std::string dentro = "<Vorda>" + kVersion + "</Vorda>";
  for (int i = 1; i < niveles; ++i) dentro = "<Capa>" + dentro + "</Capa>";
  return Cambiar(s, "<MurosOtros>", dentro + "<MurosOtros>");
}

// A version text of 10 MB.
inline const std::string& VersionEnorme() {
  static const std::string v(10u << 20, 'V');
  return v;
}

// A name of 1 MB, which a message quotes by its first 40 characters.
inline const std::string& NombreEnorme() {
  static const std::string v(1u << 20, 'N');
  return v;
}
inline const std::string& NombreEnormeCitado() {
  static const std::string v = std::string(40, 'N') + "… (1048576 caracteres)";
  return v;
}

inline std::vector<SinSentido> CasosSinSentido() {
  std::vector<SinSentido> casos = {
      {"falta_seccion.xml", [](const std::string& s) { return Quitar(s, "Datos_Globales"); }, false,
       {"Falta la sección «Datos_Globales»", "El proyecto abierto no se ha modificado"}},
      // Nine of the sixteen sections, none of them the global data.
      {"nueve_secciones.xml",
       [](const std::string& s) {
         std::string t = s;
         for (const char* x : {"Datos_Globales", "Definicion", "DatosCertificado", "Puentes_Termicos", "Suelos",
                               "Instalaciones", "MedidasMejora"})
           t = Quitar(t, x);
         return t;
       },
       false, {"Falta la sección «Datos_Globales»"}},
      {"seccion_dos_veces.xml",
       [](const std::string& s) { return Cambiar(s, "<Suelos>", Seccion(s, "Muros") + "<Suelos>"); }, false,
       {"«Muros» aparece 2 veces"}},
      {"edificio_en_edificio.xml",
       [](const std::string& s) { return Cambiar(s, kVersion, kVersion + "<Vorda>" + kVersion + "</Vorda>"); },
       false, {"dentro de otro edificio"}},
      {"edificio_en_muros.xml",
       [](const std::string& s) {
         return Cambiar(s, "<MurosOtros>", "<Vorda>" + Seccion(s, "Muros") + "</Vorda><MurosOtros>");
       },
       false, {"dentro de otro edificio"}},
      // Deeper than the reader once looked, and as deep as the parser
      // accepts: under the declaration (level 1), the root, the buildings,
      // the building and its walls (level 5), a building 250 levels down has
      // its version leaf at level 256, the parser's limit; one level more is
      // refused by the parser itself.
      {"edificio_a_71_niveles.xml", [](const std::string& s) { return EdificioEnMuros(s, 71); }, false,
       {"dentro de otro edificio"}},
      {"edificio_al_limite_del_analizador.xml",
       [](const std::string& s) { return EdificioEnMuros(s, XML_MAX_DEPTH - 6); }, false,
       {"dentro de otro edificio"}},
      {"edificio_pasado_el_limite.xml", [](const std::string& s) { return EdificioEnMuros(s, XML_MAX_DEPTH - 5); },
       false, {"Elements nested too deeply"}},
      {"nul_tras_la_raiz.xml",
       [](const std::string& s) { return s + std::string(1, '\0') + "<Vorda>basura</Vorda>\n"; }, false,
       {"nul_tras_la_raiz.xml", "At line"}},
      {"sin_version.xml", [](const std::string& s) { return Cambiar(s, kVersion, ""); }, false,
       {"no tiene el elemento «Version»", "El proyecto abierto no se ha modificado"}, {"asnm"}},
      // An earlier version's text on a file of the current format.
      {"version_61.xml", [](const std::string& s) { return Valor(s, "Version", "VORDA 2026.09.30", "VORDAPLUS v6.1"); },
       false,
       {"dice ser de la versión «VORDAPLUS v6.1» (elemento «Version»)", "no tiene la sección «Datos_Geograficos»",
        "El proyecto abierto no se ha modificado"},
       {"asnm", "''"}},
      // 40 of its 10 485 760 characters are quoted.
      {"version_de_10_MB.xml",
       [](const std::string& s) { return Valor(s, "Version", "VORDA 2026.09.30", VersionEnorme()); }, false,
       {"dice ser de la versión «" + std::string(40, 'V') + "… (10485760 caracteres)»"},
       {std::string(41, 'V'), "asnm"}},
      {"mayusculas.xml",
       [](const std::string& s) { return Cambiar(Cambiar(s, "<Muros>", "<MUROS>"), "</Muros>", "</MUROS>"); }, true,
       {"MUROS: se ha leído como la sección «Muros»"}},
      {"superficie_cero.xml", [](const std::string& s) { return Cambiar(s, "\"1520,5\"", "\"0\""); }, true,
       {"un valor que no es válido", "Suelo_habitable_m2: la superficie habitable es 0"}},
      {"superficie_enorme.xml", [](const std::string& s) { return Cambiar(s, "\"1520,5\"", "\"1e30\""); }, true,
       {"2 valores", "'1e30' no es un valor que pueda tener un edificio", "la superficie habitable es 0"}},
      // Not past what a number of a building can be, but past any floor.
      {"superficie_de_dos_km2.xml", [](const std::string& s) { return Cambiar(s, "\"1520,5\"", "\"2e6\""); }, true,
       {"Superficie útil habitable: 2000000 m2 no está entre 0 y 900000 m2",
        "no se podrá certificar hasta corregirlo en la ventana «Global»"}},
      {"superficie_de_5e8.xml", [](const std::string& s) { return Cambiar(s, "\"1520,5\"", "\"5e8\""); }, true,
       {"500000000 m2 no está entre 0 y 900000 m2"}, {"5E8"}},
      // What the file says is what the message says.
      {"superficie_negativa.xml", [](const std::string& s) { return Cambiar(s, "\"1520,5\"", "\"-100\""); }, true,
       {"-100 m2 no está entre 0 y 900000 m2"}, {"0 m²;"}},
      // The floor of 1520,5 m² needs 1520,5 m³ at a height of 1 m.
      {"volumen_cero.xml", [](const std::string& s) { return Valor(s, "Volumen_total_m3", "4561,5", "0"); }, true,
       {"Volumen_total_m3: Volumen total (m3): el volumen (0 m³) no puede contener la superficie útil habitable "
        "(1520,5 m²): con 1 m de altura libre necesita al menos 1520,5 m³",
        "ventana «Global»"}},
      {"volumen_de_1_m3.xml", [](const std::string& s) { return Valor(s, "Volumen_total_m3", "4561,5", "1"); }, true,
       {"el volumen (1 m³) no puede contener la superficie útil habitable (1520,5 m²)"}, {"Referencia", "fotovolt"}},
      {"muro_de_999999_m2.xml", [](const std::string& s) { return Valor(s, "Muro_ext_norte_m2", "150", "999999"); },
       true,
       {"Muro_ext_norte_m2: Muro exterior norte, tipo 1, Superficie (m2): 999999 m2 no está entre 0 y 900000 m2",
        "ventana «Edificio», página «Muros»"},
       {"Referencia", "hace que"}},
      // The walls of the fixture other than the north and west ones: south
      // 150 + 20, east 80, to other spaces 30 + 40, to the ground 60,
      // adiabatic 120 + 15 = 515 m²; with 900 000 m² to the north and
      // 100 000 m² to the west, each within its range, 1 000 515 m².
      {"muros_de_un_millon_de_m2.xml",
       [](const std::string& s) {
         return Valor(Valor(s, "Muro_ext_norte_m2", "150", "900000"), "Muro_ext_oeste_m2", "80", "100000");
       },
       true,
       {"Muro_ext_norte_m2: Muro exterior norte, tipo 1, Superficie (m2): la superficie (900000 m²) hace que los muros "
        "del edificio sumen 1000515 m², más de 1000000 m²",
        "ventana «Edificio», página «Muros»"},
       {"Referencia", "no está entre"}},
      // The building has 4561,5 m³: at least 1 m deep behind a facade, no
      // orientation has more than 4561,5 m² of it, walls and windows
      // together. 90 windows of 10 × 10 m on the north come to 9000 m², with
      // the north wall's 150 m² a facade of 9150 m².
      {"huecos_mayores_que_su_muro.xml",
       [](const std::string& s) {
         return Valor(Valor(Valor(s, "Ancho_m", "1,5", "10"), "Alto_m", "1,25", "10"), "Numero_ventanas_norte", "6",
                      "90");
       },
       true,
       {"Numero_ventanas_norte: hueco «Ventana aula», Número de huecos: los huecos al norte (90 de «Ventana aula» de "
        "100 m²) suman 9000 m², que con los 150 m² de muro exterior al norte hacen una fachada de 9150 m², más que "
        "toda la fachada que puede tener un edificio de 4561,5 m³ (4561,5 m² con 1 m de fondo)",
        "ventana «Edificio», página «Huecos»"}},
      // The same on a wall of 350 m², as large as the residential block's
      // north wall: still 9000 m² of glass.
      {"huecos_mayores_en_un_muro_de_350_m2.xml",
       [](const std::string& s) {
         return Valor(Valor(Valor(Valor(s, "Ancho_m", "1,5", "10"), "Alto_m", "1,25", "10"), "Numero_ventanas_norte",
                            "6", "90"),
                      "Muro_ext_norte_m2", "150", "350");
       },
       true,
       {"los huecos al norte (90 de «Ventana aula» de 100 m²) suman 9000 m², que con los 350 m² de muro exterior al "
        "norte hacen una fachada de 9350 m², más que toda la fachada"}},
      // One window of 100 × 100 m to the north: 10 000 m².
      {"un_hueco_de_100_m.xml",
       [](const std::string& s) {
         return Valor(Valor(Valor(Valor(s, "Ancho_m", "1,5", "100"), "Alto_m", "1,25", "100"), "Numero_ventanas_norte",
                            "6", "1"),
                      "Numero_ventanas_sur", "2", "0");
       },
       true,
       {"los huecos al norte (1 de «Ventana aula» de 10000 m²) suman 10000 m², que con los 150 m² de muro exterior "
        "al norte hacen una fachada de 10150 m², más que toda la fachada"}},
      // 10 000 windows of 1,5 × 1,25 m: a count past the page's, named for
      // that alone.
      {"diez_mil_huecos.xml", [](const std::string& s) { return Valor(s, "Numero_ventanas_norte", "6", "10000"); },
       true, {"Número de huecos: 10000 no está entre 0 y 999"}, {"más que toda la fachada"}},
      // The north facade at the edge: the 6 windows' 11,25 m² and 4550,25 m²
      // of wall make 4561,5 m², all the volume holds, and more than the other
      // vertical elements' 603,75 m² (the other facades' 338,75 m², the
      // walls to other spaces 70, to the ground 60 and the party walls 135),
      // which is named and taken; 0,25 m² more of wall is a facade of
      // 4561,75 m².
      {"fachada_al_limite.xml", [](const std::string& s) { return Valor(s, "Muro_ext_norte_m2", "150", "4550,25"); },
       true,
       {"Numero_ventanas_norte: hueco «Ventana aula», Número de huecos: la fachada al norte (4550,25 m² de muro "
        "exterior y 11,25 m² de huecos, 4561,5 m²) es mayor que todos los demás cerramientos verticales del edificio "
        "juntos (603,75 m²",
        "se ha leído tal cual y se calculará así"},
       {"más que toda la fachada"}},
      {"fachada_pasado_el_limite.xml",
       [](const std::string& s) { return Valor(s, "Muro_ext_norte_m2", "150", "4550,5"); }, true,
       {"hueco «Ventana aula», Número de huecos: los huecos al norte (6 de «Ventana aula» de 1,875 m²) suman 11,25 m², "
        "que con los 4550,5 m² de muro exterior al norte hacen una fachada de 4561,75 m², más que toda la fachada que "
        "puede tener un edificio de 4561,5 m³ (4561,5 m² con 1 m de fondo)"},
       {"cerramientos verticales"}},
      // A facade with no windows the volume cannot hold: the west's 80 m²
      // raised to 4600 m².
      {"muro_sin_huecos_pasado_el_limite.xml",
       [](const std::string& s) { return Valor(s, "Muro_ext_oeste_m2", "80", "4600"); }, true,
       {"Muro_ext_oeste_m2: Muro exterior oeste, Superficie (m2): los 4600 m² de muro exterior al oeste son más que "
        "toda la fachada que puede tener un edificio de 4561,5 m³ (4561,5 m² con 1 m de fondo)",
        "ventana «Edificio», página «Muros»"}},
      // A facade nearly all glass, as a shop front: the 6 north windows of
      // 1,5 × 1,25 m (11,25 m²) and 0,2 m² of wall, 98,3 % glass. Opened as
      // it is, as one with no wall at all.
      {"fachada_casi_toda_de_vidrio.xml", [](const std::string& s) { return Valor(s, "Muro_ext_norte_m2", "150", "0,2"); },
       true, {}},
      {"fachada_toda_de_vidrio.xml", [](const std::string& s) { return Valor(s, "Muro_ext_norte_m2", "150", "0"); },
       true, {}},
      {"factor_solar_5.xml", [](const std::string& s) { return Valor(s, "FS_cristal_tanto_por_uno", "0,75", "5"); },
       true,
       {"FS_cristal_tanto_por_uno: hueco «Ventana aula», Factor solar (tanto por uno): 5 no está entre 0 y 0,9",
        "página «Huecos»"}},
      {"marco_del_150.xml",
       [](const std::string& s) { return Valor(s, "Fraccion_marco_tanto_por_cien", "25", "150"); }, true,
       {"Fraccion_marco_tanto_por_cien: hueco «Ventana aula», Fracc.marco: 150 % no está entre 0 y 100 %"}},
      {"viviendas_negativas.xml", [](const std::string& s) { return Valor(s, "N_viviendas", "4", "-3"); }, true,
       {"N_viviendas: '-3' viviendas de la tipología 1: el número es menor que 0, se toma un valor de: 0"}},
      {"viviendas_no_enteras.xml", [](const std::string& s) { return Valor(s, "N_viviendas", "4", "2,5"); }, true,
       {"N_viviendas: '2,5' viviendas de la tipología 1: el número no es un número entero, se toma un valor de: 2"}},
      // The building's habitable floor is 1520,5 m².
      {"sistema_de_50000_m2.xml", [](const std::string& s) { return Valor(s, "Sup_ACS", "1520,5", "50000"); }, true,
       {"Sup_ACS: la superficie que sirve el sistema «Caldera ACS» ('50000' m²) pasa de la superficie útil habitable "
        "del edificio (1520,5 m²); se ha leído tal cual y el cálculo no cuenta más superficie que la del edificio"}},
      // The floor lowered to 1000 m² after the hot-water system was made for
      // its 1520,5 m²: the window keeps the system's area, and 1520,5 m² is a
      // floor the building's 4561,5 m³ can hold (the calculation counts no
      // more than 1000). Opened without a message.
      {"suelo_rebajado_bajo_el_sistema.xml",
       [](const std::string& s) { return Valor(s, "Suelo_habitable_m2", "1520,5", "1000"); }, true, {}},
      {"sistema_de_menos_800_m2.xml", [](const std::string& s) { return Valor(s, "Sup_Calefaccion", "800", "-800"); },
       true,
       {"Sup_Calefaccion: la superficie que sirve el sistema «Split aulas» ('-800' m²) es menor que 0, se toma un "
        "valor de: 1520,5"}},
      {"zona_Z9.xml", [](const std::string& s) { return Valor(s, "ZonaClimatica", "B3", "Z9"); }, true,
       {"ZonaClimatica: la zona climática «Z9» no es ninguna de las opciones («A4», «A3», «B4», «B3», ",
        "«E1c») y no tiene clima con el que calcular: elija otra en «Zona climática», en la pestaña «Título»"}},
      {"conductividad_cero.xml",
       [](const std::string& s) { return Cambiar(Cambiar(s, "\"0,991\"", "\"0\""), "\"0,116\"", "\"0\""); }, true,
       {"Conductividad: el material «1/2 pie LP", "no tiene conductividad"}},
      {"conductividad_negativa.xml", [](const std::string& s) { return Cambiar(s, "\"0,991\"", "\"-0,5\""); }, true,
       {"material «1/2 pie LP métrico o catalán» de «Fachada ladrillo con EPS», Conductividad (W/mK): -0,5 W/mK no "
        "está entre 0,00001 y 9999 W/mK;"}},
      // The wall's layers give 0,60; the file gives 0.
      {"muro_de_u_cero.xml", [](const std::string& s) { return Valor(s, "U_Muro_ext_W_m2K", "0,6", "0"); }, true,
       {"U_Muro_ext_W_m2K: Muro exterior, tipo 1 («Fachada ladrillo con EPS»), U (W/m2K): la U (0 W/m²K) es 0",
        "ventana «Edificio», página «Muros»"}},
      {"hueco_sin_u.xml",
       [](const std::string& s) { return Valor(Valor(s, "U_cristal_W_m2K", "2,8", "0"), "U_marco_W_m2K", "3,2", "0"); },
       true,
       {"2 valores", "hueco «Ventana aula», U del vidrio: la U (0 W/m²K) es 0", "hueco «Ventana aula», U del marco"}},
      // 100 000 m × 1,25 m = 125 000 m² each window.
      {"hueco_de_cien_km.xml", [](const std::string& s) { return Valor(s, "Ancho_m", "1,5", "100000"); }, true,
       {"hueco «Ventana aula», Anchura y altura: la superficie de cada hueco (125000 m²) pasa de 10000 m²"}},
      // 6 north and 2 south windows of the group lose their area: a side of
      // 0, which the page's edit does not take.
      {"hueco_sin_ancho.xml", [](const std::string& s) { return Valor(s, "Ancho_m", "1,5", ""); }, true,
       {"hueco «Ventana aula», Anchura: 0 m no está entre 0,01 y 1000000 m;"}},
      {"ventanas_negativas.xml", [](const std::string& s) { return Valor(s, "Numero_ventanas_sur", "2", "-6"); }, true,
       {"Numero_ventanas_sur: '-6' huecos del grupo «Ventana aula»: el número es menor que 0, se toma un valor de: 0"}},
      {"ventanas_no_enteras.xml", [](const std::string& s) { return Valor(s, "Numero_ventanas_sur", "2", "2,9"); },
       true, {"'2,9' huecos del grupo «Ventana aula»: el número no es un número entero, se toma un valor de: 2"}},
      {"letras_en_un_numero.xml", [](const std::string& s) { return Valor(s, "Espesor_forjado", "0,3", "abc"); }, true,
       {"Espesor_forjado: 'abc' no es un número, se toma un valor de: 0"}, {"INF"}},
      // Names of 1 MB, quoted at a readable length where a message names them.
      {"material_de_nombre_enorme.xml",
       [](const std::string& s) {
         return Cambiar(Cambiar(Valor(s, "Nombre_material", "1/2 pie LP m&#233;trico o catal&#225;n", NombreEnorme()),
                                "\"0,991\"", "\"0\""),
                        "\"0,116\"", "\"0\"");
       },
       true, {"Conductividad: el material «" + NombreEnormeCitado() + "» de «Fachada ladrillo con EPS»"},
       {std::string(41, 'N')}},
      {"grupo_de_nombre_enorme.xml",
       [](const std::string& s) {
         return Valor(Valor(s, "Nombre_hueco", "Ventana aula", NombreEnorme()), "Numero_ventanas_norte", "6", "200000");
       },
       false, {"El grupo de huecos «" + NombreEnormeCitado() + "» tiene 200000 ventanas"}, {std::string(41, 'N')}},
      {"capa_de_nombre_enorme.xml", [](const std::string& s) { return Valor(s, "IndiceMaterial", "1", NombreEnorme()); },
       false, {"se refiere al material nº «" + NombreEnormeCitado() + "»"}, {std::string(41, 'N')}},
      // "-0" is a number.
      {"menos_cero.xml", [](const std::string& s) { return Valor(s, "Az_FV", "0", "-0"); }, true, {}},
      // A fraction where a whole number is kept: its whole part, said.
      {"dia_del_calendario_no_entero.xml",
       [](const std::string& s) { return Cambiar(s, "<Enero C1=\"3\" C2=\"1\"", "<Enero C1=\"3\" C2=\"2,5\""); },
       true, {"Programa anual, Enero, día 2: '2,5' no es un número entero, se toma un valor de: 2"}},
      {"emisores_no_enteros.xml", [](const std::string& s) { return Valor(s, "NEmisores", "3", "1,9"); }, true,
       {"NEmisores: '1,9' no es un número entero, se toma un valor de: 1"}},
      // A cell that does not read, named by its grid, row and hour or day.
      {"dia_del_calendario_nan.xml",
       [](const std::string& s) { return Cambiar(s, "<Enero C1=\"3\" C2=\"1\"", "<Enero C1=\"3\" C2=\"NaN\""); },
       true, {"Programa anual, Enero, día 2: 'NaN' no es un número"}, {"RehabIntegralHE5"}},
      {"ocupacion_abc.xml",
       [](const std::string& s) { return Cambiar(s, "C8=\"0,5\" C9=\"1\"", "C8=\"0,5\" C9=\"abc\""); }, true,
       {"horario Laborable, Ocupación, hora 9: 'abc' no es un número"}, {"RehabIntegralHE5"}},
      {"consigna_inf.xml",
       [](const std::string& s) { return Cambiar(s, "<CTChLaborable C1=\"17\" C7=\"20\"", "<CTChLaborable C1=\"17\" C7=\"inf\""); },
       true, {"horario Laborable, Consigna calefacción, hora 7: 'inf'"}, {"RehabIntegralHE5"}},
      {"consigna_1e999.xml",
       [](const std::string& s) {
         return Cambiar(s, "<CTChLaborable C1=\"17\" C7=\"20\"", "<CTChLaborable C1=\"17\" C7=\"1e999\"");
       },
       true, {"horario Laborable, Consigna calefacción, hora 7: '1e999'"}, {"RehabIntegralHE5"}},
      // Options no list holds: the field keeps its value, said.
      {"puentes_foo.xml", [](const std::string& s) { return Valor(s, "Def_Puentes_termicos", "Dar valores", "Foo"); },
       true,
       {"Def_Puentes_termicos: «Foo» no es ninguna de las opciones («No aislado», «Aislado», «Continuo», «Dar "
        "valores», «Lider»), se toma «Lider»"}},
      // A year is what the title page's edit of the period also takes.
      {"ano_de_construccion_en_cifras.xml",
       [](const std::string& s) { return Valor(s, "AnoConstruccion", "1979-2005", "1975"); }, true, {}},
      {"uso_foo.xml", [](const std::string& s) { return Valor(s, "Uso", "Docente", "Foo"); }, true,
       {"Uso: «Foo» no es ninguna de las opciones («ResidencialPublico»", "«Otro»), se toma «Otro»"}},
      {"hueco_claraboya.xml", [](const std::string& s) { return Valor(s, "Tipo_de_hueco", "Ventana", "Claraboya"); },
       true,
       {"Tipo_de_hueco: «Claraboya» no es ninguna de las opciones («Ventana», «Puerta», «Lucernario», «Escaparate»), "
        "se toma «Ventana»"}},
  };
  // A section the program always writes, taken out: opened, with what was read.
  const std::pair<const char*, const char*> secciones[] = {
      {"Cubiertas", "sin cubiertas"}, {"Muros", "sin muros"},          {"Suelos", "sin suelos"},
      {"Huecos", "sin huecos"},       {"Puentes_Termicos", "sin puentes térmicos"},
  };
  for (const auto& [seccion, tomado] : secciones) {
    const std::string s = seccion;
    casos.push_back({"sin_" + s + ".xml", [s](const std::string& t) { return Quitar(t, s); }, true,
                     {"falta la sección «" + s + "» (se lee " + tomado + ")", "que el programa escribe siempre"}});
  }
  return casos;
}

}  // namespace sin_sentido
