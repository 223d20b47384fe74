#pragma once
// Project files of the road with one number outside its range, or a pair
// against the rule that ties it, or a text no list holds: each opens with
// one box naming the field, the value as written and the range, and the
// check before a run refuses it once. The reader tests open them; the save
// tests save, reopen and check them again.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/project/tests/sin_sentido_casos.h"

namespace fuera_de_rango {

using sin_sentido::Cambiar;
using sin_sentido::ConInstalacion;
using sin_sentido::Valor;

// The first `de` after the start of the element <elemento given `a`.
inline std::string EnElemento(std::string s, const std::string& elemento, const std::string& de,
                              const std::string& a) {
  const std::size_t e = s.find("<" + elemento + " ");
  const std::size_t p = e == std::string::npos ? e : s.find(de, e);
  if (p == std::string::npos) throw std::runtime_error("sin " + elemento + " " + de);
  return s.replace(p, de.size(), a);
}

// A leaf <nombre name="valor"/>.
inline std::string Hoja(const std::string& nombre, const std::string& valor) {
  return "<" + nombre + " name=\"" + valor + "\"/>";
}

inline constexpr const char* kLocal = "local_comercial.xml";
inline constexpr const char* kBloque = "bloque_viviendas.xml";


struct Caso {
  const char* nombre;
  const char* fixture;
  std::function<std::string(const std::string&)> cambio;
  std::vector<std::string> dice;  // field, value as written, range: fragments of the box's one line
  std::string campo;              // the field the check before a run names
};

inline std::vector<Caso> Casos() {
  return {
      // Generators and stores of the systems.
      {"RendimientoDeCaldera12", kLocal, [](const std::string& s) { return Valor(s, "RendCalor1", "0,95", "12"); },
       {"sistema «Caldera de ACS del local», Rend. sobre PCI: 12 no está entre 0,5 y 1"}, "Rend. sobre PCI"},
      {"RendimientoDeCaldera85", kBloque, [](const std::string& s) { return Valor(s, "RendCalor1", "0,85", "85"); },
       {"Rend. sobre PCI: 85 no está entre 0,5 y 1"}, "Rend. sobre PCI"},
      {"AcumuladorDeCienMillonesDeLitros", kLocal,
       [](const std::string& s) { return Valor(s, "Volumen", "2310", "100000000"); },
       {"Volumen (litros): 100000000 litros no está entre 1 y 500000 litros"}, "Volumen (litros)"},
      {"Intercambiador500", kLocal, [](const std::string& s) { return Valor(s, "EfiIntercamb", "75", "500"); },
       {"Eficiencia intercambiador (%): 500 % no está entre 0 y 100 %"}, "Eficiencia intercambiador (%)"},
      {"ImpulsionACS500", kLocal, [](const std::string& s) { return Valor(s, "TimpACS", "60", "500"); },
       {"Temp. Impulsión ACS (ºC): 500 ºC no está entre 45 y 60 ºC"}, "Temp. Impulsión ACS (ºC)"},
      {"BombaDeCalorDeCOP14000", kLocal, [](const std::string& s) { return Valor(s, "WeCalor1", "4,2", "0,001"); },
       {"Pot. eléctrica (kW): 0,001 kW eléctricos para 14 kW de calor dan un rendimiento de 14000, que no está entre "
        "0,5 y 8"},
       "Pot. eléctrica (kW)"},
      {"BombaDeCalorDePotenciaNegativa", kLocal,
       [](const std::string& s) { return Valor(s, "WeCalor1", "4,2", "-4,2"); },
       {"Pot. eléctrica (kW): -4,2 kW no está entre 0 y 99999 kW"}, "Pot. eléctrica (kW)"},
      {"SensibleSobreTotal", kLocal, [](const std::string& s) { return Valor(s, "QFrioSen1", "10", "50"); },
       {"Refrigeración: Sensible (kW): la potencia sensible (50 kW) pasa de la total (13 kW)"},
       "Refrigeración: Sensible (kW)"},
      {"ConsignasCruzadas", kLocal,
       [](const std::string& s) { return Valor(Valor(s, "TaltaD", "60", "50"), "TbajaD", "45", "55"); },
       {"Temp. consigna baja (ºC): la temperatura de consigna baja (55 ºC) pasa de la alta (50 ºC)"},
       "Temp. consigna baja (ºC)"},
      {"UADelAcumuladorNegativo", kLocal, [](const std::string& s) { return Valor(s, "UA_deposito", "10,3", "-10,3"); },
       {"UA (W/ºC): -10,3"}, "UA (W/ºC)"},
      {"TuberiaNegativa", kLocal, [](const std::string& s) { return Valor(s, "Long_tuberias", "61", "-61"); },
       {"Long.tub. ida+ret(m): -61 m no está entre 0 y 1000000 m"}, "Long.tub. ida+ret(m)"},
      {"EquiposNegativos", kLocal, [](const std::string& s) { return Valor(s, "NEquipos", "3", "-3"); },
       {"sistema «Bomba de calor del local», Nº equipos: -3 no está entre 0 y 1000000000"}, "Nº equipos"},
      // A wall's area past the page edit's key, though no building's sum.
      {"MuroDeNovecientosCincuentaMilMetros", kLocal,
       [](const std::string& s) { return Valor(s, "Muro_adiabatico_m2", "80", "950000"); },
       {"Muro adiabático, tipo 1, Superficie (m2): 950000 m2 no está entre 0 y 900000 m2"}, "Superficie (m2)"},
      // Use.
      {"IluminacionNegativa", kLocal, [](const std::string& s) { return Cambiar(s, "Iluminacion=\"12\"", "Iluminacion=\"-12\""); },
       {"Iluminación (W/m2): -12 W/m2 no está entre 0 y 1000 W/m2"}, "Iluminación (W/m2)"},
      {"OcupacionNegativa", kLocal, [](const std::string& s) { return Cambiar(s, "Nm2_p=\"10\"", "Nm2_p=\"-10\""); },
       {"Ocupación (m²/persona): -10 m²/persona no está entre 0 y 10000 m²/persona"}, "Ocupación (m²/persona)"},
      {"HorarioDeOcupacion500", kLocal,
       [](const std::string& s) { return Cambiar(s, "<C1Laborable C1=\"0\"", "<C1Laborable C1=\"500\""); },
       {"horario Laborable, hora 1, Ocupación: 500 % no está entre 0 y 100 %"}, "Ocupación"},
      {"ConsignaDeCalefaccion60", kLocal,
       [](const std::string& s) { return Cambiar(s, "<CTChLaborable C1=\"0\"", "<CTChLaborable C1=\"60\""); },
       {"Consigna calefacción: 60 ºC no está entre 10 y 35 ºC ni es 0"}, "Consigna calefacción"},
      {"CalendarioDeTipo99", kLocal, [](const std::string& s) { return Cambiar(s, "<Enero C1=\"1\"", "<Enero C1=\"99\""); },
       {"día 1 del año, Programa anual: el tipo de día 99 no está entre 0 y 9"}, "Programa anual"},
      // Envelope.
      {"PuenteDeCubiertaMenos5", kLocal,
       [](const std::string& s) { return Valor(s, "U_L_Puentes_cubiertas", "0,34", "-5"); },
       {"Encuentro con cubierta (W/mK): -5 W/mK no está entre -1 y 2 W/mK"}, "Encuentro con cubierta (W/mK)"},
      {"PerimetroDeSoleraNegativo", kLocal,
       [](const std::string& s) { return Valor(s, "Perimetro_Ext_Suelo_Terreno_m", "84", "-84"); },
       {"Suelo en contacto con el terreno, tipo 1, Perímetro (m): -84 m"}, "Perímetro (m)"},
      {"ProfundidadNegativa", kBloque,
       [](const std::string& s) { return Valor(s, "Profundidad_suelo_enterrado_m", "2,8", "-2,8"); },
       {"Profundidad (m): -2,8 m"}, "Profundidad (m)"},
      {"RetranqueoNegativo", kBloque, [](const std::string& s) { return Valor(s, "Retranqueo_m", "0,1", "-0,1"); },
       {"Retranqueo (m): -0,1 m"}, "Retranqueo (m)"},
      {"PermeabilidadNegativa", kBloque,
       [](const std::string& s) { return Valor(s, "Permeabilidad_Ventanas", "27", "-27"); },
       {"Permeabilidad (m3/hm2): -27 m3/hm2 no está entre 0 y 5000 m3/hm2"}, "Permeabilidad (m3/hm2)"},
      {"ObstaculoNegativo", kLocal, [](const std::string& s) { return Valor(s, "Sur_Altura", "20", "-20"); },
       {"obstáculos remotos, Altura (m): -20 m"}, "Altura (m)"},
      {"MultiplicadorDelFactorSolar100", kBloque,
       [](const std::string& s) { return Valor(s, "Valor_multiplicativo_FS_verano", "1", "100"); },
       {"Factor solar, verano: 100 no está entre 0 y 1"}, "Factor solar, verano"},
      {"PlantasNegativas", kLocal, [](const std::string& s) { return Valor(s, "NPlantasSobreRasante", "1", "-5"); },
       {"Nº plantas sobre rasante: -5 no está entre 0 y 200"}, "Nº plantas sobre rasante"},
      {"N50Negativo", kLocal, [](const std::string& s) { return Valor(s, "Valorn50", "3", "-3"); },
       {"n50 (1/h): -3 1/h no está entre 0 y 100 1/h"}, "n50 (1/h)"},
      {"RenovacionesNegativas", kLocal, [](const std::string& s) { return Valor(s, "nrenovventilacion", "1,2", "-1,2"); },
       {"Renovaciones/hora: -1,2 Renov/h no está entre 0 y 30 Renov/h"}, "Renovaciones/hora"},
      // 9 000 000 m³ over 420 m²: 21 km high.
      {"VolumenDeNueveMillones", kLocal,
       [](const std::string& s) { return Valor(s, "Volumen_total_m3", "1680", "9000000"); },
       {"Volumen: 9000000 m3 no está entre 0 y 3000000 m3"}, "Volumen"},
      {"VolumenDeCientoDiecinueveMetrosDeAlto", kLocal,
       [](const std::string& s) { return Valor(s, "Volumen_total_m3", "1680", "50000"); },
       {"Volumen total (m3): el volumen (50000 m³) sobre 420 m² de superficie útil da 119,05 m de altura libre, más de "
        "100 m"},
       "Volumen total (m3)"},
      // Renewables.
      {"PicoFotovoltaicoNegativo", kLocal,
       [](const std::string& s) { return ConInstalacion(s, Hoja("PotPico_FV", "-5") + Hoja("Super_FV", "30")); },
       {"Potencia pico (kWp): -5 kWp no está entre 0 y 99999 kWp"}, "Potencia pico (kWp)"},
      {"CincoMilKWpEnTreintaMetros", kLocal,
       [](const std::string& s) { return ConInstalacion(s, Hoja("PotPico_FV", "5000") + Hoja("Super_FV", "30")); },
       {"Potencia pico (kWp): 5000 kWp en 30 m² pasa de 1 kWp por m²"}, "Potencia pico (kWp)"},
      {"SuperficieFotovoltaicaNegativa", kLocal,
       [](const std::string& s) { return ConInstalacion(s, Hoja("PotPico_FV", "5") + Hoja("Super_FV", "-30")); },
       {"Superficie (m2): -30 m2 no está entre 0 y 900000 m2"}, "Superficie (m2)"},
      {"ContribucionSolar250", kLocal,
       [](const std::string& s) { return ConInstalacion(s, Hoja("Aporte_solar_tanto_por_cien", "250")); },
       {"Contribución solar (%): 250 % no está entre 0 y 100 %"}, "Contribución solar (%)"},
      {"ContribucionSolarNegativa", kLocal,
       [](const std::string& s) { return ConInstalacion(s, Hoja("Aporte_solar_tanto_por_cien", "-50")); },
       {"Contribución solar (%): -50 %"}, "Contribución solar (%)"},
      // A block without dwellings.
      {"BloqueSinViviendas", kBloque,
       [](const std::string& s) {
         return Valor(Valor(s, "N_viviendas", "10", "0"), "N_viviendas", "5", "0");
       },
       {"Nº viviendas: un bloque de viviendas sin ninguna vivienda (0 en todas sus tipologías)"}, "Nº viviendas"},
      // The summer months: the first after the last (the last is 9).
      {"MesDeInicio13", kLocal, [](const std::string& s) { return Valor(s, "mesmin", "6", "13"); },
       {"Mes inicio verano: el primer mes de verano (13) va después del último (9)"}, "Mes inicio verano"},
      // Renewables, every field.
      {"OrientacionFotovoltaica500", kLocal,
       [](const std::string& s) { return ConInstalacion(s, Hoja("Az_FV", "500")); },
       {"Orientación (º): 500 º no está entre -180 y 180 º"}, "Orientación (º)"},
      {"InclinacionDeLosCaptadoresNegativa", kLocal,
       [](const std::string& s) { return ConInstalacion(s, Hoja("Incli_colec_term", "-30")); },
       {"Inclinación de los captadores (º): -30 º no está entre 0 y 90 º"}, "Inclinación de los captadores (º)"},
      {"CoeficienteDelCaptador5000", kLocal,
       [](const std::string& s) { return ConInstalacion(s, Hoja("BB_colec_term", "5000")); },
       {"Curva del captador: BB: 5000 no está entre -1000 y 1000"}, "Curva del captador: BB"},
      {"EsbeltezDelTanqueNegativa", kLocal,
       [](const std::string& s) { return ConInstalacion(s, Hoja("LD_Dep_ST", "-2")); },
       {"L/D: -2 no está entre 0,1 y 10 ni es 0 («ninguno»)"}, "L/D"},
      // Windows and layers, every field.
      {"UDeLaCajaDePersianaNegativa", kBloque,
       [](const std::string& s) {
         return Cambiar(s, "<Altura_Caja_de_persiana_m name=\"0,25\"/>",
                        "<Altura_Caja_de_persiana_m name=\"0,25\"/><U_Caja_de_persiana_W_m2K name=\"-2\"/>");
       },
       {"hueco «Ventana salón», Caja persianas, U (W/m2K): -2 W/m2K no está entre 0 y 5 W/m2K", "«Huecos»"},
       "Caja persianas, U (W/m2K)"},
      {"InfiltracionDeLaCajaDeSiete", kBloque,
       [](const std::string& s) {
         return Cambiar(s, "<Altura_Caja_de_persiana_m name=\"0,25\"/>",
                        "<Altura_Caja_de_persiana_m name=\"0,25\"/><Vinf_Caja_de_persiana_m3_h name=\"7\"/>");
       },
       {"Caja persianas, Infiltración (m3/hm): 7 m3/hm no está entre 0 y 5 m3/hm"},
       "Caja persianas, Infiltración (m3/hm)"},
      {"AlturaDeLaCajaNegativa", kBloque,
       [](const std::string& s) { return Valor(s, "Altura_Caja_de_persiana_m", "0,25", "-0,25"); },
       {"Altura caja persianas (m): -0,25 m no está entre"}, "Altura caja persianas (m)"},
      {"RehabilitadoDos", kBloque, [](const std::string& s) { return Valor(s, "HuecoReh", "1", "2"); },
       {"hueco «Ventana salón», Reh.: 2 no está entre 0 y 1"}, "Reh."},
      // Double glazing lists 30 compositions: 0 to 29.
      {"ComposicionDelVidrioTreinta", kBloque,
       [](const std::string& s) {
         return Cambiar(s, "<Indice_tipo_cristal name=\"1\"/>",
                        "<Indice_tipo_cristal name=\"1\"/><Indice_cristal_concreto name=\"30\"/>");
       },
       {"Composición: la composición nº 30 no está entre 0 y 29"}, "Composición"},
      {"SeparacionDeVentanasNegativa", kBloque,
       [](const std::string& s) { return Valor(s, "Separacion_ventanas_vertical_sur", "3", "-3"); },
       {"hueco «Ventana salón», orientación S, Separación vertical entre ventanas (m): -3 m no está entre 0 y "
        "1000000 m"},
       "Separación vertical entre ventanas (m)"},
      {"DistanciaDelObstaculoNegativa", kBloque,
       [](const std::string& s) { return Valor(s, "Ventana_sur_distancia_obstaculo_sur", "18,5", "-5"); },
       {"hueco «Ventana salón», orientación S, obstáculo S, Distancia (m): -5 m no está entre 0 y 1000000 m"},
       "Distancia (m)"},
      {"DensidadDeCapaNegativa", kBloque, [](const std::string& s) { return Valor(s, "Densidad", "1140", "-1000"); },
       {"material «1 pie LP métrico o catalán» de «", "Densidad (kg/m³): -1000 kg/m3 no está entre 0 y 25000 kg/m3",
        ", composición por capas»"},
       "Densidad (kg/m³)"},
      {"EspesorDeCapaNegativo", kBloque, [](const std::string& s) { return Valor(s, "Espesor", "0,24", "-0,1"); },
       {"Espesor (m): -0,1 m no está entre 0,00001 y 9999 m;"}, "Espesor (m)"},
      {"CalorEspecificoDeCapaNegativo", kBloque,
       [](const std::string& s) { return Valor(s, "CalorEspecifico", "1000", "-1000"); },
       {"Calor Específico (J/kgK): -1000 J/kgK no está entre 1 y 9999 J/kgK;"},
       "Calor Específico (J/kgK)"},
      {"ResistenciaDeCapaNegativa", kBloque,
       [](const std::string& s) { return Valor(s, "Resistencia_termica", "0,36", "-0,36"); },
       {"Resist. Térmica (m²K/W): -0,36 m2K/W no está entre"}, "Resist. Térmica (m²K/W)"},
      {"FactorDeVaporDeDoscientosMillones", kBloque,
       [](const std::string& s) { return Valor(s, "Resisvidad_relativa_vapor", "10", "200000000"); },
       {"μ adimensional (rv mat/rv aire): 200000000 no está entre 0 y 100000000"}, "μ adimensional (rv mat/rv aire)"},
      // Bridges, walls, roofs and floors, every field.
      {"FactorDeTemperaturaMenos3", kLocal,
       [](const std::string& s) {
         return Valor(Valor(s, "Def_Puentes_termicos", "Aislado", "Dar valores"), "fi_Puentes_forjados", "0,79", "-3");
       },
       {"Forjado, fRsi: -3 no está entre 0 y 1"}, "Forjado, fRsi"},
      {"PilaresDadosMenos30", kBloque,
       [](const std::string& s) {
         return Valor(Valor(s, "Longitud_puentes_termicos_modo", "Estimados", "Facilitados"), "Long_pilares_Sur", "45",
                      "-30");
       },
       {"Long. pilares sur (m): -30 m no está entre 0 y 1000000 m"}, "Long. pilares sur (m)"},
      {"ClaseDeHigrometria9", kBloque, [](const std::string& s) { return Valor(s, "Clase_de_higrometria", "3", "9"); },
       {"Clase de higrometría: 9 no está entre 3 y 5"}, "Clase de higrometría"},
      {"ColorDeMuros7", kBloque, [](const std::string& s) { return Valor(s, "NColorMurosExt", "2", "7"); },
       {"Color exterior: 7 no está entre 0 y 2"}, "Color exterior"},
      {"MarcaDeRehabilitacion5", kBloque, [](const std::string& s) { return Valor(s, "RMuroExt1Reh", "1", "5"); },
       {"Reh.: 5 no está entre 0 y 1"}, "Reh."},
      {"AreaFueraDelPrimerPlanoNegativa", kBloque,
       [](const std::string& s) { return Valor(s, "Muro_ext_Var_sur_m2", "24", "-24"); },
       {"Muro exterior sur, tipo 1, Fuera 1º plano: -24 m2 no está entre 0 y 900000 m2"}, "Fuera 1º plano"},
      {"ResistenciaDelAislante50", kBloque,
       [](const std::string& s) { return Valor(s, "Ra_Resitencia_aislante_m2K_W", "1,5", "50"); },
       {"Suelo en contacto con el terreno, tipo 2, Ra (m2K/W): 50 m2K/W no está entre 0 y 10 m2K/W"}, "Ra (m2K/W)"},
      // Use, lighting and ventilation, every field.
      {"IluminanciaNegativa", kLocal, [](const std::string& s) { return Cambiar(s, "Lux=\"500\"", "Lux=\"-500\""); },
       {"Iluminación media en plano horizontal (lux): -500 lux no está entre 1 y 2000 lux"},
       "Iluminación media en plano horizontal (lux)"},
      {"EscaparatesNegativos", kLocal,
       [](const std::string& s) { return Cambiar(s, "Qescaparates=\"840\"", "Qescaparates=\"-840\""); },
       {"Potencia de escaparates (W): -840 W no está entre 0 y 1000000 W"}, "Potencia de escaparates (W)"},
      {"CargaLatentePorPersona20000", kLocal,
       [](const std::string& s) { return Cambiar(s, "QOCUPLSimple=\"45\"", "QOCUPLSimple=\"20000\""); },
       {"Calor latente (W/persona): 20000 W/persona no está entre 0 y 10000 W/persona"}, "Calor latente (W/persona)"},
      {"ByPassMinimaSobreMaxima", kLocal,
       [](const std::string& s) { return Cambiar(s, "<Varios/>", "<Varios Teminrec=\"25\" Temaxrec=\"20,5\"/>"); },
       {"Control del by-pass: T exterior mínima (ºC): la temperatura mínima del by-pass (25 ºC) pasa de la máxima "
        "(20,5 ºC)"},
       "Control del by-pass: T exterior mínima (ºC)"},
      {"HumedadMinima500", kLocal,
       [](const std::string& s) { return Cambiar(s, "<Varios/>", "<Varios HRmin=\"500\"/>"); },
       {"HR mín. local (%): 500 % no está entre 10 y 50 %"}, "HR mín. local (%)"},
      {"EquiposDeVentilacionNegativos", kBloque,
       [](const std::string& s) { return Cambiar(s, "<Varios/>", "<Varios NEquiposVent=\"-3\"/>"); },
       {"Nº equipos: -3 nº no está entre 1 y 50 nº"}, "Nº equipos"},
      {"CaudalDeUTAsNegativo", kLocal,
       [](const std::string& s) { return Cambiar(s, "<Varios/>", "<Varios CaudalUTA=\"-900\"/>"); },
       {"Caudal de aire TOTAL impulsión UTAs m3/h: -900 m3/h no está entre 0 y 500000 m3/h"},
       "Caudal de aire TOTAL impulsión UTAs m3/h"},
      {"SuperficieHE5Negativa", kLocal,
       [](const std::string& s) { return Cambiar(s, "<Varios/>", "<Varios SuperficieTotalHE5=\"-10\"/>"); },
       {"S: Superficie construida del edificio (m2). Incluye sup. dedicada a aparcamientos: -10 m2 no está entre 0 y "
        "900000 m2"},
       "S: Superficie construida del edificio (m2). Incluye sup. dedicada a aparcamientos"},
      {"RecuperadorDeMasas3", kLocal, [](const std::string& s) { return ConInstalacion(s, Hoja("ERelaMasa", "3")); },
       {"Relación masas aire extracción/exterior: 3 no está entre 0 y 1"},
       "Relación masas aire extracción/exterior"},
      // Two numbers of the same hour: the heating set-point at most the
      // cooling one (the shop's working day: 20 ºC and 25 ºC from 8 to 20 h).
      {"ConsignasCruzadas26Sobre22", kLocal,
       [](const std::string& s) {
         return EnElemento(EnElemento(s, "CTChLaborable", "C10=\"20\"", "C10=\"26\""), "CTRhLaborable",
                           "C10=\"25\"", "C10=\"22\"");
       },
       {"horario Laborable, hora 10, Consigna calefacción: la consigna de calefacción (26 ºC) pasa de la de "
        "refrigeración de la misma hora (22 ºC)"},
       "Consigna calefacción"},
      {"ConsignasCruzadasMedioGrado", kLocal,
       [](const std::string& s) { return EnElemento(s, "CTChLaborable", "C12=\"20\"", "C12=\"25,5\""); },
       {"horario Laborable, hora 12, Consigna calefacción: la consigna de calefacción (25,5 ºC) pasa de la de "
        "refrigeración de la misma hora (25 ºC)"},
       "Consigna calefacción"},
      // (On no area at all it takes the area the page proposes, as an
      // earlier release saved a generated building's peak.)
      {"CincoMilKWpEnDiezMetros", kLocal,
       [](const std::string& s) { return ConInstalacion(s, Hoja("PotPico_FV", "5000") + Hoja("Super_FV", "10")); },
       {"Potencia pico (kWp): 5000 kWp en 10 m² pasa de 1 kWp por m²"}, "Potencia pico (kWp)"},
      // The glass and the frame by the keys of the page's edits.
      {"UDelVidrio8", kBloque, [](const std::string& s) { return Valor(s, "U_cristal_W_m2K", "3,3", "8"); },
       {"hueco «Ventana salón», U del vidrio: 8 W/m2K no está entre 0 y 7,5 W/m2K"}, "U del vidrio"},
      {"UDelVidrio45", kBloque, [](const std::string& s) { return Valor(s, "U_cristal_W_m2K", "3,3", "45"); },
       {"U del vidrio: 45 W/m2K no está entre 0 y 7,5 W/m2K"}, "U del vidrio"},
      {"UDelMarco12", kBloque, [](const std::string& s) { return Valor(s, "U_marco_W_m2K", "4", "12"); },
       {"U del marco: 12 W/m2K no está entre 0 y 7,5 W/m2K"}, "U del marco"},
      {"FactorSolar095", kBloque, [](const std::string& s) { return Valor(s, "FS_cristal_tanto_por_uno", "0,75", "0,95"); },
       {"Factor solar (tanto por uno): 0,95 no está entre 0 y 0,9"}, "Factor solar (tanto por uno)"},
      // More windows in a column than the page's count edit takes.
      {"MilDoscientasVentanas", kBloque,
       [](const std::string& s) { return Valor(s, "Numero_ventanas_sur", "15", "1200"); },
       {"hueco «Ventana salón», Número de huecos: 1200 no está entre 0 y 999"}, "Número de huecos"},
      // The shop of 1680 m³ (420 m² and 4 m high) with 140 shop windows of
      // 4 × 3 m to the south: 1680 m² of glass and the south wall's 40 m²
      // make a facade of 1720 m², where at 1 m deep the shop has at most
      // 1680 m² of facade to one side.
      {"EscaparatesDe1680m2", kLocal, [](const std::string& s) { return Valor(s, "Numero_ventanas_sur", "3", "140"); },
       {"hueco «Escaparate principal», Número de huecos: los huecos al sur (140 de «Escaparate principal» de 12 m²) "
        "suman 1680 m², que con los 40 m² de muro exterior al sur hacen una fachada de 1720 m², más que toda la "
        "fachada que puede tener un edificio de 1680 m³ (1680 m² con 1 m de fondo)"},
       "Número de huecos"},
      // The same of a wall with no windows: the east's 80 m² raised to 1681 m².
      {"MuroEsteDe1681m2", kLocal, [](const std::string& s) { return Valor(s, "Muro_ext_este_m2", "80", "1681"); },
       {"Muro exterior este, Superficie (m2): los 1681 m² de muro exterior al este son más que toda la fachada que "
        "puede tener un edificio de 1680 m³ (1680 m² con 1 m de fondo)"},
       "Superficie (m2)"},
      // Centimetres typed as metres.
      {"AlturaDeLaCaja25", kBloque, [](const std::string& s) { return Valor(s, "Altura_Caja_de_persiana_m", "0,25", "25"); },
       {"Altura caja persianas (m): 25 m no está entre 0,01 y 1 m"}, "Altura caja persianas (m)"},
      // Texts no list of the windows holds.
      {"AccionDelMesXyz", kLocal,
       [](const std::string& s) { return EnElemento(s, "AccionMes", "C3=\"Cale+Refri\"", "C3=\"xyz\""); },
       {"mes Marzo, Control de los meses: «xyz» no es ninguna de las opciones («Sólo Cale», «Sólo Refri», "
        "«Cale+Refri», «Nada»)"},
       "Control de los meses"},
      {"ModoDeLongitudesFoo", kBloque,
       [](const std::string& s) { return Valor(s, "Longitud_puentes_termicos_modo", "Estimados", "Foo"); },
       {"Longitud de los puentes térmicos (m lineales): «Foo» no es ninguna de las opciones («Estimados», "
        "«Facilitados»)"},
       "Longitud de los puentes térmicos (m lineales)"},
      {"TipoDeCertificadoFoo", kLocal,
       [](const std::string& s) { return Valor(s, "TipoCertificado", "ProyectoNuevaConstruccion", "Foo"); },
       {"Tipo certificado: «Foo» no es ninguna de las opciones («Existente»"}, "Tipo certificado"},
      {"AnoDeConstruccionFoo", kLocal, [](const std::string& s) { return Valor(s, "AnoConstruccion", "POST-2018", "Foo"); },
       {"Año construcción: «Foo» no es ninguna de las opciones («ANTE-1900»"}, "Año construcción"},
      // Past a tie, a ratio or a floor by less than the decimals the file
      // writes them with: a save keeps every digit.
      {"SensibleTrecePuntoCeroCeroCuatro", kLocal,
       [](const std::string& s) { return Valor(s, "QFrioSen1", "10", "13,004"); },
       {"Refrigeración: Sensible (kW): la potencia sensible (13,004 kW) pasa de la total (13 kW)"},
       "Refrigeración: Sensible (kW)"},
      {"TotalDoceNoventaYNueve", kLocal,
       [](const std::string& s) { return Valor(Valor(s, "QFrioSen1", "10", "13"), "QFrioTot1", "13", "12,996"); },
       {"la potencia sensible (13 kW) pasa de la total (12,996 kW)"}, "Refrigeración: Sensible (kW)"},
      {"ByPassPorCuatroCentesimas", kLocal,
       [](const std::string& s) { return Cambiar(s, "<Varios/>", "<Varios Teminrec=\"28,04\" Temaxrec=\"28\"/>"); },
       {"la temperatura mínima del by-pass (28,04 ºC) pasa de la máxima (28 ºC)"},
       "Control del by-pass: T exterior mínima (ºC)"},
      {"PicoPorCuatroMilesimas", kLocal,
       [](const std::string& s) { return ConInstalacion(s, Hoja("PotPico_FV", "30,004") + Hoja("Super_FV", "30")); },
       {"Potencia pico (kWp): 30,004 kWp en 30 m² pasa de 1 kWp por m²"}, "Potencia pico (kWp)"},
      // 14 / 1,7498 = 8,0009: past 8 at the third decimal.
      {"RendimientoDeOchoPuntoCeroCeroUno", kLocal,
       [](const std::string& s) { return Valor(s, "WeCalor1", "4,2", "1,7498"); },
       {"Pot. eléctrica (kW): 1,7498 kW eléctricos para 14 kW de calor dan un rendimiento de 8,001, que no está "
        "entre 0,5 y 8"},
       "Pot. eléctrica (kW)"},
      {"VolumenQueNoContieneSuSuelo", kLocal,
       [](const std::string& s) { return Valor(s, "Volumen_total_m3", "1680", "419,996"); },
       {"Volumen total (m3): el volumen (419,996 m³) no puede contener la superficie útil habitable (420 m²)"},
       "Volumen total (m3)"},
      {"SieteVisitas", kLocal,
       [](const std::string& s) { return Cambiar(s, "</Definicion>", Hoja("NumeroVisitas", "7") + "</Definicion>"); },
       {"Nº Visitas: 7 no está entre 0 y 3"}, "Nº Visitas"},
  };
}

}  // namespace fuera_de_rango
