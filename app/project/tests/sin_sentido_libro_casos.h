#pragma once
// Project files holding a value the windows cannot hold, kept apart from the
// other nonsense cases: a text no list of the windows holds, a date no calendar has, a calendar cell of a day the
// program's year lacks, a window side finer than its edit writes; and real
// values the ranges hold (a condensing boiler past 1 on the net calorific
// value, a plan with light wells). Each is the reader's one-building fixture
// with one change, opened with one summary naming it, or without a word.

#include <string>
#include <tuple>
#include <vector>

#include "app/project/tests/sin_sentido_casos.h"

namespace sin_sentido {

// A text leaf of the fixture given "Foo", named in the book's words.
inline SinSentido OpcionFoo(const std::string& hoja, const std::string& de, const std::string& comienzo) {
  return {"opcion_" + hoja + ".xml", [hoja, de](const std::string& s) { return Valor(s, hoja, de, "Foo"); }, true,
          {hoja + ": " + comienzo + "«Foo» no es ninguna de las opciones («"}};
}

inline std::vector<SinSentido> CasosDelLibro() {
  std::vector<SinSentido> casos = {
      // A shop's lighting with no illuminance (the lighting page of a
      // tertiary building asks for it, its edit takes 1 to 2000 lux), with
      // lighting installed or without, and loads per occupant with no floor
      // per occupant (its edit takes more than 0): a building its windows
      // cannot make.
      {"lux_cero.xml", [](const std::string& s) { return Cambiar(s, "Lux=\"500\"", "Lux=\"0\""); }, true,
       {"Lux: Iluminación media en plano horizontal (lux): 0 lux no está entre 1 y 2000 lux"}},
      {"lux_cero_sin_potencia.xml",
       [](const std::string& s) {
         return Cambiar(Cambiar(s, "Lux=\"500\" EPotIluMax=\"10\"", "Lux=\"0\" EPotIluMax=\"0\""), "Iluminacion=\"8\"",
                        "Iluminacion=\"0\"");
       },
       true, {"Lux: Iluminación media en plano horizontal (lux): 0 lux no está entre 1 y 2000 lux"}},
      {"ocupacion_cero.xml", [](const std::string& s) { return Cambiar(s, "Nm2_p=\"10\"", "Nm2_p=\"0\""); }, true,
       {"Nm2_p: Ocupación (m²/persona): 0 m²/persona con cargas por persona (", "un edificio sin ocupantes"}},
      // A condensing boiler on the net calorific value, and a plan with two
      // light wells (8 re-entrant corners more than salient ones, 1 m each):
      // real buildings, opened without a word.
      {"caldera_de_condensacion.xml", [](const std::string& s) { return Valor(s, "RendCalor1", "0,95", "1,07"); },
       true, {}},
      {"caldera_al_limite.xml", [](const std::string& s) { return Valor(s, "RendCalor1", "0,95", "1,1"); }, true, {}},
      {"caldera_pasado_el_limite.xml", [](const std::string& s) { return Valor(s, "RendCalor1", "0,95", "1,11"); },
       true, {"RendCalor1: sistema «", "Rend. sobre PCI: 1,11 no está entre 0,5 y 1,1"}},
      {"patios_de_luces.xml",
       [](const std::string& s) { return Valor(s, "Longitud_esquinas_sal_menos_ent", "36", "-8"); }, true, {}},
      {"esquinas_pasado_el_limite.xml",
       [](const std::string& s) { return Valor(s, "Longitud_esquinas_sal_menos_ent", "36", "-100001"); }, true,
       {"Longitud_esquinas_sal_menos_ent: Esq salientes - entrantes (m): -100001 m no está entre -100000 y "
        "1000000 m"}},
      {"esquinas_al_limite.xml",
       [](const std::string& s) { return Valor(s, "Longitud_esquinas_sal_menos_ent", "36", "-100000"); }, true, {}},
      // The radiation zone of a locality is one of five.
      {"zona_radiante_IX.xml", [](const std::string& s) { return Valor(s, "zona_radiante", "IV", "IX"); }, true,
       {"zona_radiante: Zona climática radiación: «IX» no es ninguna de las opciones («I», «II», «III», «IV», «V»)",
        "ventana «principal», página «Título»"}},
      // Dates no calendar has, and years no certificate has.
      {"visita_30_de_febrero.xml",
       [](const std::string& s) { return Valor(s, "FechaVisita1", "01/02/2024", "30/02/2024"); }, true,
       {"FechaVisita1: visita 1, Fecha: «30/02/2024» no es una fecha del calendario (dd/mm/aaaa)",
        "ventana «Certificación», página «Visitas/Observaciones/Intervenciones»"}},
      {"visita_32_de_enero.xml",
       [](const std::string& s) { return Valor(s, "FechaVisita1", "01/02/2024", "32/01/2024"); }, true,
       {"FechaVisita1: visita 1, Fecha: «32/01/2024» no es una fecha del calendario"}},
      {"certificado_de_1800.xml", [](const std::string& s) { return Valor(s, "Fecha", "15/03/2024", "15/03/1800"); },
       true, {"Fecha: Fecha: «15/03/1800»: el año 1800 no está entre 1979 y 2100"}},
      {"certificado_de_2999.xml", [](const std::string& s) { return Valor(s, "Fecha", "15/03/2024", "15/03/2999"); },
       true, {"Fecha: Fecha: «15/03/2999»: el año 2999 no está entre 1979 y 2100"}},
      {"certificado_de_1979.xml", [](const std::string& s) { return Valor(s, "Fecha", "15/03/2024", "01/01/1979"); },
       true, {}},
      // The program's year has 365 days: no 29 February, no 31 April.
      {"calendario_29_de_febrero.xml",
       [](const std::string& s) { return Cambiar(s, "<Febrero C1=\"1\" C28=\"4\"/>", "<Febrero C1=\"1\" C28=\"4\" C29=\"5\"/>"); },
       true, {"Programa anual, Febrero, día 29: '5' es un día que el mes no tiene"}},
      {"calendario_31_de_abril.xml",
       [](const std::string& s) { return Cambiar(s, "<Marzo C1=\"9\"/>", "<Marzo C1=\"9\"/><Abril C31=\"2\"/>"); },
       true,
       {"Programa anual, Abril, día 31: '2' es un día que el mes no tiene"}},
      // A side is written to the centimetre: 1 mm is none the page makes.
      {"hueco_de_1_mm.xml", [](const std::string& s) { return Valor(s, "Ancho_m", "1,5", "0,001"); }, true,
       {"Ancho_m: hueco «Ventana aula», Anchura: 0,001 m no está entre 0,01 y 1000000 m"}},
      {"hueco_de_1_cm.xml", [](const std::string& s) { return Valor(s, "Ancho_m", "1,5", "0,01"); }, true, {}},
      // An unknown kind of n50, said with the theoretical one taken.
      {"n50_foo.xml", [](const std::string& s) { return Valor(s, "Tipon50", "Medido", "Foo"); }, true,
       {"Tipon50: «Foo» no es ninguna de las opciones («Teorico», «Medido»), se toma «Teorico»"}},
  };
  // Each list the windows offer, given a text none of its items is.
  for (const auto& [hoja, de, comienzo] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"Alcance", "Completo", "Alcance: "},
           {"GradoProteccion", "Integral", "Grado de protección: "},
           {"Tiposimulacion", "Certificacion", "Objetivo del cálculo: "},
           {"Modo_Vision", "Completo", "Modo de visión: "},
           {"Recuperador", "EntalpicoConBypass", "Recuperador de calor: "},
           {"ManejoVentanas2", "Cerradas", "Ventanas noche verano: "},
           {"Calcular_Renov_h_segun_HS3", "Si", "Renovaciones según HS3: "},
           {"Tipo_aislamiento_suelo", "Periferico", "Suelo en contacto con el terreno, tipo 1, Aislamiento: "},
       })
    casos.push_back(OpcionFoo(hoja, de, comienzo));
  return casos;
}

}  // namespace sin_sentido
