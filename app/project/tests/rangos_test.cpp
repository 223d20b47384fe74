// Each number of a project file has the range of the edit that writes it:
// one outside it, in any field family, opens with one box that names the
// field as the window labels it, the value as the file writes it and the
// range, and the check before a run refuses it once. The road projects
// open without a box.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/project/tests/antiguos_prueba.h"
#include "app/project/tests/ayudas.h"
#include "app/project/tests/sin_sentido_casos.h"

namespace {

using sin_sentido::Cambiar;
using sin_sentido::ConInstalacion;
using sin_sentido::Recorrido;
using sin_sentido::Valor;


constexpr const char* kLocal = "local_comercial.xml";
constexpr const char* kBloque = "bloque_viviendas.xml";


struct Caso {
  const char* nombre;
  const char* fixture;
  std::function<std::string(const std::string&)> cambio;
  std::vector<std::string> dice;  // field, value as written, range: fragments of the box's one line
  std::string campo;              // the field the check before a run names
};

std::vector<Caso> Casos() {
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
       {"Iluminación (W/m2): -12 W/m2 no está entre 0 y 40 W/m2"}, "Iluminación (W/m2)"},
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
       {"Volumen: el volumen (50000 m³) sobre 420 m² de superficie útil da 119,05 m de altura libre, más de 100 m"},
       "Volumen"},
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
       {"Espesor (m): -0,1 m no está entre", "ni es 0 («ninguno»)"}, "Espesor (m)"},
      {"CalorEspecificoDeCapaNegativo", kBloque,
       [](const std::string& s) { return Valor(s, "CalorEspecifico", "1000", "-1000"); },
       {"Calor Específico (J/kgK): -1000 J/kgK no está entre 1 y 9999 J/kgK ni es 0 («ninguno»)"},
       "Calor Específico (J/kgK)"},
      {"ResistenciaDeCapaNegativa", kBloque,
       [](const std::string& s) { return Valor(s, "Resistencia_termica", "0,36", "-0,36"); },
       {"Resist. Térmica (m²K/W): -0,36 m2K/W no está entre"}, "Resist. Térmica (m²K/W)"},
      {"FactorDeVaporDeDosMillones", kBloque,
       [](const std::string& s) { return Valor(s, "Resisvidad_relativa_vapor", "10", "2000000"); },
       {"μ adimensional (rv mat/rv aire): 2000000 no está entre 0 y 1000000"}, "μ adimensional (rv mat/rv aire)"},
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
      {"SieteVisitas", kLocal,
       [](const std::string& s) { return Cambiar(s, "</Definicion>", Hoja("NumeroVisitas", "7") + "</Definicion>"); },
       {"Nº Visitas: 7 no está entre 0 y 3"}, "Nº Visitas"},
  };
}

TEST(FicherosSinSentido, CadaFamiliaDeCamposFueraDeSuRango) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  for (const Caso& c : Casos()) {
    SCOPED_TRACE(c.nombre);
    const std::string fichero = carpeta.Escribir(std::string(c.nombre) + ".xml", c.cambio(Recorrido(c.fixture)));
    Entorno en;
    ASSERT_TRUE(en.Abrir(fichero));
    // One box, one line for the value.
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::string& caja = en.host.mensajes[0].texto;
    EXPECT_EQ(en.host.mensajes[0].titulo, "Valor incorrecto");
    EXPECT_NE(caja.find("tiene un valor que no es válido"), std::string::npos) << caja;
    for (const std::string& f : c.dice) EXPECT_NE(caja.find(f), std::string::npos) << f << "\n" << caja;
    EXPECT_NE(caja.find("no se podrá certificar hasta corregirlo en la ventana"), std::string::npos) << caja;

    // The check before a run refuses it once, naming the field.
    en.Activo().InvalidarResultados();
    const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(en.Activo());
    int veces = 0;
    for (const motor::Rechazo& x : r) veces += x.campo == c.campo ? 1 : 0;
    EXPECT_EQ(veces, 1) << motor::TextoRechazo(r);
    EXPECT_EQ(r.size(), 1u) << motor::TextoRechazo(r);
  }
}

// A sensible power past its range and past the total is named once, for
// its range: the rule that ties it to the total adds no second line.
TEST(FicherosSinSentido, UnValorFueraDeRangoYDeSuParUnaLinea) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  const std::string fichero =
      carpeta.Escribir("sensible.xml", Valor(Recorrido(kLocal), "QFrioSen1", "10", "100000"));
  Entorno en;
  ASSERT_TRUE(en.Abrir(fichero));
  ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
  const std::string& caja = en.host.mensajes[0].texto;
  EXPECT_NE(caja.find("Sensible (kW): 100000 kW no está entre"), std::string::npos) << caja;
  EXPECT_EQ(caja.find("pasa de la total"), std::string::npos) << caja;
  en.Activo().InvalidarResultados();
  const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(en.Activo());
  EXPECT_EQ(r.size(), 1u) << motor::TextoRechazo(r);
}

// What the windows make opens without a box: the road projects, and the
// values at the very ends of their ranges.
TEST(FicherosSinSentido, LoQueLasVentanasHacenAbreSinCaja) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  const std::pair<const char*, std::string> casos[] = {
      {"local.xml", Recorrido(kLocal)},
      {"bloque.xml", Recorrido(kBloque)},
      {"extremos.xml",
       Valor(Valor(Valor(Valor(Recorrido(kLocal), "RendCalor1", "0,95", "1"), "TimpACS", "60", "45"), "Volumen",
                   "2310", "500000"),
             "U_L_Puentes_cubiertas", "0,34", "-1")},
  };
  for (const auto& [nombre, contenido] : casos) {
    SCOPED_TRACE(nombre);
    Entorno en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(nombre, contenido)));
    EXPECT_TRUE(en.host.mensajes.empty()) << ::testing::PrintToString(en.host.Textos());
    const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(en.Activo());
    EXPECT_TRUE(r.empty()) << motor::TextoRechazo(r);
  }
}

// The second building of a file is read as the first: a version this
// reader does not take, or none, refuses the file naming the building, and
// an "Añadir" refused leaves the open project as it was.
TEST(FicherosSinSentido, ElSegundoEdificioConOtraVersion) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  const std::string base = Recorrido(kLocal);
  const std::size_t a = base.find("<Vorda>"), b = base.find("</Vorda>") + 8;
  const std::string edificio = base.substr(a, b - a);
  const auto dos = [&](const std::string& segundo) { return base.substr(0, b) + segundo + base.substr(b); };
  const std::string version = "<Version name=\"VORDA 2026.09.30\"/>";
  struct Caso {
    const char* nombre;
    std::string contenido;
    std::string dice;
  };
  const Caso casos[] = {
      {"v61.xml", dos(Cambiar(edificio, version, "<Version name=\"VORDAPLUS v6.1\"/>")),
       "El edificio nº 2 del fichero dice ser de la versión «VORDAPLUS v6.1» (elemento «Version»)"},
      {"v99.xml", dos(Cambiar(edificio, version, "<Version name=\"VORDAPLUS v9.9\"/>")),
       "El edificio nº 2 del fichero dice ser de la versión «VORDAPLUS v9.9»"},
      {"sin.xml", dos(Cambiar(edificio, version, "")), "El edificio nº 2 del fichero no tiene el elemento «Version»"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string fichero = carpeta.Escribir(c.nombre, c.contenido);
    for (const char* modo : {"Nuevo", "Anadir"}) {
      SCOPED_TRACE(modo);
      Entorno en;
      ASSERT_TRUE(en.Abrir(RutaFixture("un_edificio.xml")));
      const int antes = en.Gestor().NumEdificios();
      Edificio* activo = en.Gestor().activo;
      const float suelo = activo->GetRecinto(0)->Suelo_habitable_m2;
      en.host.Limpiar();
      EXPECT_FALSE(en.Abrir(fichero, modo));
      ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
      const std::string& caja = en.host.mensajes[0].texto;
      EXPECT_NE(caja.find(c.dice), std::string::npos) << caja;
      EXPECT_EQ(caja.find("asnm"), std::string::npos) << caja;
      EXPECT_NE(caja.find("El proyecto abierto no se ha modificado"), std::string::npos) << caja;
      EXPECT_EQ(en.Gestor().NumEdificios(), antes);
      EXPECT_EQ(en.Gestor().activo, activo);
      EXPECT_EQ(activo->GetRecinto(0)->Suelo_habitable_m2, suelo);
    }
  }
  // Both of the current version: opened, and a value of the second named
  // with its building.
  Entorno en;
  ASSERT_TRUE(en.Abrir(carpeta.Escribir("dos.xml", dos(Valor(edificio, "RendCalor1", "0,95", "12")))));
  ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
  EXPECT_NE(en.host.mensajes[0].texto.find("Edificio «Mejora_1», RendCalor1: sistema «Caldera de ACS del local», Rend. "
                                           "sobre PCI: 12 no está entre 0,5 y 1"),
            std::string::npos)
      << en.host.mensajes[0].texto;
}

// A title with control characters: named at the open and dropped; a leaf
// given twice is named, the first taken.
TEST(FicherosSinSentido, CaracteresDeControlYHojasRepetidas) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  const std::string base = Recorrido(kLocal);
  {
    Entorno en;
    const std::string titulo = "Local comercial Avenida del Puerto";
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(
        "control.xml", Valor(base, "Edificio_Titulo", titulo, "Local\x01 comercial\x1B Avenida del Puerto"))));
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    EXPECT_NE(en.host.mensajes[0].texto.find("Edificio_Titulo: el texto tenía caracteres de control, que se han "
                                             "quitado: 'Local comercial Avenida del Puerto'"),
              std::string::npos)
        << en.host.mensajes[0].texto;
    EXPECT_EQ(en.Activo().GetDatosGenerales().Edificio_Titulo, titulo);
  }
  {
    Entorno en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(
        "dos_veces.xml", Cambiar(base, "<Suelo_habitable_m2 name=\"420\"/>",
                                 "<Suelo_habitable_m2 name=\"420\"/><Suelo_habitable_m2 name=\"42\"/>"))));
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    EXPECT_NE(en.host.mensajes[0].texto.find(
                  "Suelo_habitable_m2: aparece 2 veces en el mismo elemento con valores distintos; se toma el "
                  "primero ('420')"),
              std::string::npos)
        << en.host.mensajes[0].texto;
    EXPECT_EQ(en.Activo().GetRecinto(0)->Suelo_habitable_m2, 420.0f);
  }
}

// The pressure is the program's figure: one no altitude gives is named and
// computed afresh from the building's altitude.
TEST(FicherosSinSentido, PresionQueNingunaCotaDa) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  Entorno en;
  ASSERT_TRUE(en.Abrir(carpeta.Escribir("pt.xml", Valor(Recorrido(kLocal), "Pt", "101052", "-101052"))));
  ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
  EXPECT_NE(en.host.mensajes[0].texto.find("Pt: la presión atmosférica (-101052 Pa) no es la de ninguna cota"),
            std::string::npos)
      << en.host.mensajes[0].texto;
  EXPECT_EQ(en.Activo().GetLocalizacion().Pt, basicas::PresionTotalPorCota(23));
}

// The program's own figures of the renewables (the cell-temperature loss,
// the yearly photovoltaic yield, the pumps' energy): one outside its range
// is named and taken afresh, and nothing is left for the check before a run.
TEST(FicherosSinSentido, LasCifrasSolaresDelProgramaSeTomanDeNuevo) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  struct Caso {
    const char* hoja;
    const char* valor;
    std::string dice;
    float DatosGenerales::*miembro;
    float tomado;
  };
  const Caso casos[] = {
      {"PTcelula_FV", "500",
       "Temp. operación célula (%): 500 % no está entre 0 y 100 %; es una cifra que calcula el programa, se toma un "
       "valor de: 9",
       &DatosGenerales::PTcelula_FV, 9},
      {"Aporte_fotovoltaico_kwh_ano", "-800", "Aportación fotovoltaica (kWh/año): -800 kWh/año no está entre 0 y",
       &DatosGenerales::Aporte_fotovoltaico_kwh_ano, 0},
      {"WBombCAPST", "-5", "Energía de la bomba del captador: -5 kWh no está entre 0 y", &DatosGenerales::WBombCAPST,
       0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.hoja);
    Entorno en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(std::string(c.hoja) + ".xml",
                                          ConInstalacion(Recorrido(kLocal), Hoja(c.hoja, c.valor)))));
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::string& caja = en.host.mensajes[0].texto;
    EXPECT_NE(caja.find(c.dice), std::string::npos) << caja;
    EXPECT_NE(caja.find("se toma un valor de: " + creible::Texto(c.tomado)), std::string::npos) << caja;
    EXPECT_EQ(en.Activo().GetDatosGenerales().*c.miembro, c.tomado);
    en.Activo().InvalidarResultados();
    EXPECT_TRUE(motor::RechazosAntesDeCalcular(en.Activo()).empty());
  }
}

// What the program works out itself (a set of bridges' temperature factor,
// an estimated length, a code-method U, a colour's absorptivity): a value
// outside its range is named with what is taken, and no check refuses it.
TEST(FicherosSinSentido, LoQueElProgramaCalculaSeNombraYSeToma) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  struct Tomado {
    const char* nombre;
    const char* fixture;
    std::function<std::string(const std::string&)> cambio;
    std::string dice;
    std::function<void(const Construccion& leida, const Construccion& original)> queda;
  };
  const Tomado casos[] = {
      // The set "Aislado" in zone B3 gives 0,79 to the slab front.
      {"FactorDelConjuntoMenos3", kLocal,
       [](const std::string& s) { return Valor(s, "fi_Puentes_forjados", "0,79", "-3"); },
       "Forjado, fRsi: -3 no está entre 0 y 1; es el del conjunto de puentes térmicos: se toma 0,79",
       [](const Construccion& c, const Construccion&) { EXPECT_EQ(c.fi_Puentes_forjados, 0.79f); }},
      {"PilaresEstimadosMenos30", kBloque, [](const std::string& s) { return Valor(s, "Long_pilares_Sur", "45", "-30"); },
       "Long. pilares sur (m): -30 m no está entre 0 y 1000000 m; en el modo «Estimados» la longitud la estima el "
       "programa: se toma la estimada",
       [](const Construccion& c, const Construccion& o) { EXPECT_EQ(c.Long_pilares_Sur, o.Long_pilares_Sur); }},
      {"UDeReferenciaMenos1", kBloque,
       [](const std::string& s) {
         return Cambiar(s, "<Muro_ext_Var_sur_m2 name=\"24\"/>",
                        "<Muro_ext_Var_sur_m2 name=\"24\"/><UCTE_Muro_ext_W_m2K name=\"-1\"/>");
       },
       "UCTE_Muro_ext_W_m2K: U de referencia: -1 W/m2K no está entre 0 y 10 W/m2K; la calcula el programa: se toma "
       "la suya",
       nullptr},
      {"Absortividad5", kBloque,
       [](const std::string& s) {
         return Cambiar(s, "<NColorMurosExt name=\"2\"/>",
                        "<NColorMurosExt name=\"2\"><AbsortividadMurosExt name=\"5\"/></NColorMurosExt>");
       },
       "AbsortividadMurosExt: Absortividad: 5 no está entre 0 y 1; es la del color exterior: se toma 0,8", nullptr},
  };
  for (const Tomado& c : casos) {
    SCOPED_TRACE(c.nombre);
    Construccion original;
    {
      Entorno o;
      ASSERT_TRUE(o.Abrir(carpeta.Escribir(std::string("original_") + c.nombre + ".xml", Recorrido(c.fixture))));
      original = o.Activo().GetConstruccion();
    }
    Entorno en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(std::string(c.nombre) + ".xml", c.cambio(Recorrido(c.fixture)))));
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::string& caja = en.host.mensajes[0].texto;
    EXPECT_NE(caja.find(c.dice), std::string::npos) << caja;
    EXPECT_EQ(caja.find("no se podrá certificar"), std::string::npos) << caja;
    if (c.queda) c.queda(en.Activo().GetConstruccion(), original);
    en.Activo().InvalidarResultados();
    const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(en.Activo());
    EXPECT_TRUE(r.empty()) << motor::TextoRechazo(r);
  }
}

}  // namespace
