#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

const char* const kCajaEnteroReal = "Se espera un nº entero y no un real";
const char* const kCajaEnteroLetra = "Se espera un nº entero y no una letra";
const char* const kCajaRealLetra = "Se espera un nº real y no una letra";
const char* const kCajaMinimo = "Se espera un mayor o igual al mínimo";
const char* const kCajaMaximo = "Se espera un menor o igual al máximo";

// The key table as the users' messages must show it: key, description,
// integer expected, bounds and substitute, then the three numbers as the
// messages write them and the unit.
struct ClaveEsperada {
  const char* clave;
  const char* descripcion;
  bool entero;
  float minimo, maximo, sustituto;
  const char* textoMinimo;
  const char* textoMaximo;
  const char* textoSustituto;
  const char* unidad;
};

const ClaveEsperada kTabla[] = {
    {"Cualquiera", "El valor", false, -kInf, kInf, 0.0f, "-INF", "INF", "0", " "},
    {"RatioQS", "Ratio calor sensible ocupantes", false, 0.0f, 40.0f, 0.0f, "0", "40", "0", " W/m2"},
    {"RatioQL", "Ratio calor latente ocupantes", false, 0.0f, 40.0f, 0.0f, "0", "40", "0", " W/m2"},
    {"RatioVent", "Caudal ventilación", true, -1.0f, 90000000.0f, 1000.0f, "-1", "90000000", "1000", " m3/h"},
    {"RatioQIlu", "Ratio iluminación", false, 0.0f, 100.0f, 0.0f, "0", "100", "0", " W/m2"},
    {"RatioQEqu", "Ratio equipos", false, 0.0f, 40.0f, 0.0f, "0", "40", "0", " W/m2"},
    {"Lux", "Lux", false, 1.0f, 2000.0f, 400.0f, "1", "2000", "400", " lux"},
    {"EVEIIMax", "VEIIMax", false, 0.5f, 10.0f, 5.0f, "0,5", "10", "5", " W/m2 por cada 100lux"},
    {"Cota", "La cota", true, -300.0f, 4000.0f, 0.0f, "-300", "4000", "0", " m"},
    {"Entero1", "El paso", true, 1.0f, 4000.0f, 1.0f, "1", "4000", "1", " "},
    {"Area", "El área", false, 0.0f, 900000.0f, 0.0f, "0", "900000", "0", " m2"},
    {"Latitud", "La latitud", false, -90.0f, 90.0f, 40.0f, "-90", "90", "40", " º"},
    {"Long", "La longitud", false, 0.0f, 1000000.0f, 50.0f, "0", "1000000", "50", " m"},
    {"LongEsquinas", "La longitud de esquinas salientes menos entrantes", false, -100000.0f, 1000000.0f, 0.0f,
     "-100000", "1000000", "0", " m"},
    {"Volumen", "El volumen", false, 0.0f, 3000000.0f, 0.0f, "0", "3000000", "0", " m3"},
    {"CoefU", "El coeficiente de transferencia de calor", false, 0.0f, 10.0f, 1.0f, "0", "10", "1", " W/m2K"},
    {"CoefUH", "El coeficiente de transferencia de calor", false, 0.0f, 7.5f, 5.0f, "0", "7,5", "5", " W/m2K"},
    {"Renov", "El nº de renovaciones", false, 0.0f, 30.0f, 0.5f, "0", "30", "0,5", " Renov/h"},
    {"Resist", "La resistencia térmica", false, 0.0f, 10.0f, 1.0f, "0", "10", "1", " m2K/W"},
    {"FSCristal", "El factor solar del cristal", false, 0.0f, 0.9f, 0.8f, "0", "0,9", "0,8", " "},
    {"Var", "Esta variable", false, 0.0f, 1.0f, 1.0f, "0", "1", "1", " "},
    {"Sombra", "El porcentaje sombra", false, 0.0f, 100.0f, 0.0f, "0", "100", "0", " %"},
    {"FMarco", "La fracción de marco", false, 0.0f, 100.0f, 10.0f, "0", "100", "10", " %"},
    {"NVentanas", "El nº de ventanas", true, 0.0f, 999.0f, 0.0f, "0", "999", "0", " "},
    {"TCalef", "La temperatura de impulsión del sistema de calefacción", true, 1.0f, 95.0f, 80.0f, "1", "95", "80", " ºC"},
    {"Salto", "El salto de temperatura debe estar entre 1 y 20", true, 1.0f, 20.0f, 5.0f, "1", "20", "5", " ºC"},
    {"TACS", "La temperatura de impulsión del sistema de ACS", true, 45.0f, 60.0f, 50.0f, "45", "60", "50", " ºC"},
    {"TRefri", "La temperatura de impulsión del sistema de refrigeración", true, 1.0f, 95.0f, 80.0f, "1", "95", "80", " ºC"},
    {"SaltoP", "El salto de presiones", true, 0.0f, 10000.0f, 80.0f, "0", "10000", "80", " Pa"},
    {"DP", "El salto de presiones", true, 0.0f, 100.0f, 6.0f, "0", "100", "6", " m.c.a"},
    {"DT", "El salto de temperaturas", false, 0.0f, 100.0f, 6.0f, "0", "100", "6", " ºC"},
    {"DPVent", "El salto de presiones", true, 0.0f, 10000.0f, 120.0f, "0", "10000", "120", " Pa"},
    {"DPVent2", "El salto de presiones", true, 0.0f, 500.0f, 120.0f, "0", "500", "120", " Pa"},
    {"DWVent", "Consumo ventilador", true, 0.0f, 10000.0f, 120.0f, "0", "10000", "120", " W"},
    {"Teminrec", "Temp.min acción by-pass", false, -30.0f, 50.0f, 15.0f, "-30", "50", "15", " ºC"},
    {"Temaxrec", "Temp.max acción by-pass", false, -30.0f, 50.0f, 30.0f, "-30", "50", "30", " ºC"},
    {"NEquiposVent", "Nº equipos ventilación", true, 1.0f, 50.0f, 30.0f, "1", "50", "30", " nº"},
    {"RendVent", "El rendimiento", false, 0.3f, 1.0f, 0.6f, "0,3", "1", "0,6", ""},
    {"VolumenAcu", "El volumen del acumulador", true, 1.0f, 500000.0f, 100.0f, "1", "500000", "100", " litros"},
    {"UA", "El valor del UA", false, 0.0f, 200.0f, 1.0f, "0", "200", "1", " W/K"},
    {"PotIlu", "El valor de la PotIlu/m2", false, 0.0f, 100.0f, 5.0f, "0", "100", "5", " W/m2"},
    {"EVEIIIlu", "El valor de la EVEIIIlu", false, 0.0f, 11.0f, 5.0f, "0", "11", "5", " "},
    {"Tbaja", "La temperatura mínima depósito", true, 45.0f, 90.0f, 45.0f, "45", "90", "45", " ºC"},
    {"Talta", "La temperatura máxima depósito", true, 46.0f, 90.0f, 60.0f, "46", "90", "60", " ºC"},
    {"PotACS", "La potencia térmica ACS", false, 0.01f, 99999.0f, 24.0f, "0,01", "99999", "24", " kW"},
    {"Rend1_2", "El rendimiento", false, 0.5f, 1.1f, 0.95f, "0,5", "1,1", "0,95", " "},
    {"Rend8", "El rendimiento", false, 0.5f, 8.0f, 3.0f, "0,5", "8", "3", " "},
    {"RendV", "El rendimiento", false, 0.5f, 1.0f, 0.6f, "0,5", "1", "0,6", " "},
    {"RendB", "El rendimiento", false, 0.3f, 1.0f, 0.6f, "0,3", "1", "0,6", " "},
    {"PotBCACS", "La potencia de la BCACS", false, 0.01f, 99999.0f, 10.0f, "0,01", "99999", "10", " kW"},
    {"ConBCACS", "La potencia consumida de la BCACS", false, 0.01f, 99999.0f, 4.0f, "0,01", "99999", "4", " kW"},
    {"PotCale", "La potencia de calefacción", false, 0.01f, 99999.0f, 24.0f, "0,01", "99999", "24", " kW"},
    {"RendCale", "El rendimiento de calefacción", false, 0.6f, 1.2f, 0.95f, "0,6", "1,2", "0,95", " "},
    {"PotBCCale", "La potencia de BC calefacción", false, 0.01f, 99999.0f, 10.0f, "0,01", "99999", "10", " kW"},
    {"ConBCCale", "La potencia consumida de la BCCale", false, 0.01f, 99999.0f, 4.0f, "0,01", "99999", "4", " kW"},
    {"PotElecCale", "La potencia eléctrica calefacción", false, 0.01f, 99999.0f, 2.0f, "0,01", "99999", "2", " kW"},
    {"ConElecCale", "La potencia eléctrica consumida en calefacción", false, 0.01f, 99999.0f, 2.0f, "0,01", "99999", "2", " kW"},
    {"RendGeneral", "El rendimiento", false, 0.6f, 6.0f, 1.0f, "0,6", "6", "1", " "},
    {"QTRef", "La potencia térmica total en refrigeración", false, 0.01f, 99999.0f, 2.0f, "0,01", "99999", "2", " kW"},
    {"QSRef", "La potencia térmica sensible en refrigeración", false, 0.01f, 99999.0f, 2.0f, "0,01", "99999", "2", " kW"},
    {"CSRef", "La potencia térmica consumida en refrigeración", false, 0.01f, 99999.0f, 2.0f, "0,01", "99999", "2", " kW"},
    {"QTCal", "La potencia térmica total en calefacción", false, 0.0f, 99999.0f, 2.0f, "0", "99999", "2", " kW"},
    {"CTCal", "La potencia térmica total en calefacción", false, 0.0f, 99999.0f, 2.0f, "0", "99999", "2", " kW"},
    {"Valor", "El valor", false, -kInf, kInf, 1.0f, "-INF", "INF", "1", " "},
    {"DormitoriosDobles", "El nº de dormitorios dobles", true, 0.0f, 1000000000.0f, 1.0f, "0", "1000000000", "1", " "},
    {"DormitoriosSimples", "El nº de dormitorios simples", true, 0.0f, 1000000000.0f, 1.0f, "0", "1000000000", "1", " "},
    {"EstarComedor", "El nº de estar/Comedor", true, 0.0f, 1000000000.0f, 1.0f, "0", "1000000000", "1", " "},
    {"CuartoBano", "El nº de cuartos de baño", true, 0.0f, 1000000000.0f, 1.0f, "0", "1000000000", "1", " "},
    {"Cocina", "La superficie de la cocina", false, 0.0f, 1000000000.0f, 10.0f, "0", "1000000000", "10", " m2"},
    {"NViviendas", "El nº de viviendas", true, 0.0f, 1000000000.0f, 1.0f, "0", "1000000000", "1", " "},
    {"Puente", "La pérdida lineal del puente", false, -1.0f, 2.0f, 0.3f, "-1", "2", "0,3", " W/mK"},
    {"CoefVinfCaja", "La infiltración de la caja de persianas", false, 0.0f, 5.0f, 1.0f, "0", "5", "1", " m3/hm"},
    {"CoefUCaja", "El coef. de transferencia de calor de la caja de persianas", false, 0.0f, 5.0f, 2.0f, "0", "5", "2", " W/m2K"},
    {"Permeabilidad", "La permeabilidad de la ventana", true, 0.0f, 5000.0f, 27.0f, "0", "5000", "27", " m3/hm2"},
    {"HE", "El coef. de convección-radiación exterior", false, 0.0f, 9999.0f, 10.0f, "0", "9999", "10", " W/m2K"},
    {"HI", "El coef. de convección-radiación interior", false, 0.0f, 9999.0f, 10.0f, "0", "9999", "10", " W/m2K"},
    {"Den", "La densidad", true, 1.0f, 9999.0f, 1000.0f, "1", "9999", "1000", " kg/m3"},
    {"CP", "El calor específico", true, 1.0f, 9999.0f, 1000.0f, "1", "9999", "1000", " J/kgK"},
    {"K", "La conductividad", false, 1e-05f, 9999.0f, 1.0f, "0,00001", "9999", "1", " W/mK"},
    {"Resistcapa", "La resistencia térmica de la capa", false, 1e-05f, 9999.0f, 1.0f, "0,00001", "9999", "1", " m2K/W"},
    {"Espesor", "El espesor", false, 1e-05f, 9999.0f, 0.01f, "0,00001", "9999", "0,01", " m"},
    {"EspesorTerreno", "El espesor", false, 1e-05f, 9999.0f, 0.2f, "0,00001", "9999", "0,2", " m"},
    {"ResisvT", "La resistencia al paso vapor", false, 1e-05f, 9999.0f, 0.01f, "0,00001", "9999", "0,01", " MNs/gm"},
    {"LongPer", "La longPer", false, 0.01f, 1.0f, 0.2f, "0,01", "1", "0,2", " m"},
    {"ProfundidadMuro", "La profundidad", false, 0.0f, 1000.0f, 1.0f, "0", "1000", "1", " m"},
    {"EspesorNuevo", "El espesor", false, 1e-05f, 1.0f, 0.1f, "0,00001", "1", "0,1", " m"},
    {"CaudalV", "El caudal", true, 0.0f, 500000.0f, 300.0f, "0", "500000", "300", " m3/h"},
    {"VEEI", "El VEEI", false, 0.0f, 20.0f, 6.0f, "0", "20", "6", " "},
    {"Forjado", "El espesor del forjado", false, 0.1f, 0.5f, 0.2f, "0,1", "0,5", "0,2", " m"},
    {"AnchuraPilar", "La anchura del pilar", false, 0.1f, 0.5f, 0.3f, "0,1", "0,5", "0,3", " m"},
    {"Consumo_agua_litros_dias", "El consumo de agua al día", true, 0.0f, 10000000.0f, 100.0f, "0", "10000000", "100", " l/día"},
    {"Porcentaje_solar", "El porcentaje solar", false, 0.0f, 100.0f, 50.0f, "0", "100", "50", " %"},
    {"NColectores", "El nº de captadores", false, 0.0f, 100000.0f, 0.0f, "0", "100000", "0", " "},
    {"kWh_ano_Fotovoltaico", "La aportación fotovoltaica", true, 0.0f, 10000000.0f, 0.0f, "0", "10000000", "0", " kWh/año"},
    {"EfiRecuperador", "La eficiencia del recuperador", true, 0.0f, 100.0f, 75.0f, "0", "100", "75", " %"},
    {"EfiIntercamb", "La eficiencia del intercambiador", true, 0.0f, 100.0f, 75.0f, "0", "100", "75", " %"},
    {"EfiRecuperadorEntal", "La eficiencia del recuperador", true, 0.0f, 100.0f, 25.0f, "0", "100", "25", " %"},
    {"ERelaMasa", "La relación masas de aire del recuperador", false, 0.0f, 1.0f, 1.0f, "0", "1", "1", " "},
    {"NEquipos", "El nº de equipos", true, 0.0f, 1000000000.0f, 1.0f, "0", "1000000000", "1", " "},
    {"PerCalor_m", "La pérdida de calor por metro", false, 0.0f, 10.0f, 1.0f, "0", "10", "1", "W/m"},
    {"PerDeposito", "El UA del depósito", false, 0.0f, 1000.0f, 1.0f, "0", "1000", "1", " W/ºC"},
    {"Perextint_m", "La pérdida de eficiencia por metro", false, 0.0f, 10.0f, 1.0f, "0", "10", "1", "%"},
    {"NEmisores", "El nº de emisores", true, 0.0f, 1000000000.0f, 1.0f, "0", "1000000000", "1", " "},
    {"LD", "Relación altura/diámetro para el depósito (esbeltez)", false, 0.1f, 10.0f, 1.0f, "0,1", "10", "1", " "},
    {"TextCamb", "La temp. exterior cambio Bomba Calor a Caldera", false, -30.0f, 30.0f, 7.0f, "-30", "30", "7", " ºC"},
    {"TminFreeCooling", "La temperatura mínima FreeCooling", true, 10.0f, 20.0f, 14.0f, "10", "20", "14", " ºC"},
    {"TminImp", "La temperatura mínima de impulsión", true, 10.0f, 20.0f, 14.0f, "10", "20", "14", " ºC"},
    {"HRmin", "La humdedad mínima del local", true, 10.0f, 50.0f, 30.0f, "10", "50", "30", " %"},
    {"PorcHorario", "El porcentaje", false, 0.0f, 100.0f, 0.0f, "0", "100", "0", " %"},
    {"TConsigna", "La temperatura de consigna", false, 10.0f, 35.0f, 20.0f, "10", "35", "20", " ºC"},
    {"CaudalBomba", "El caudal de la bomba", true, 0.0f, 20000000.0f, 300.0f, "0", "20000000", "300", " L/h"},
    {"Escaparates", "La potencia de escaparates", false, 0.0f, 1000000.0f, 0.0f, "0", "1000000", "0", " W"},
    {"CargaOcupantes", "La carga de los ocupantes", false, 0.0f, 1000.0f, 0.0f, "0", "1000", "0", " W/m2"},
    {"CargaIluminacion", "La carga de iluminación", false, 0.0f, 1000.0f, 0.0f, "0", "1000", "0", " W/m2"},
};

// The box as it reads: a unit of a single blank writes nothing, any other
// stands one blank after its number ("0 W/m", "10 %"), and the
// description's trailing blank ("La pérdida de calor ") is not kept, so no
// blank stands before a comma or at the end. A key without bounds asks
// for a number.
std::string Mensaje(const ClaveEsperada& c, const std::string& valor) {
  std::string unidad = c.unidad;
  while (!unidad.empty() && unidad.front() == ' ') unidad.erase(0, 1);
  if (!unidad.empty()) unidad = " " + unidad;
  // Written as the screen writes it.
  if (unidad == " W/m2 por cada 100lux") unidad = " W/m2 por cada 100 lux";
  std::string descripcion = c.descripcion;
  while (!descripcion.empty() && descripcion.back() == ' ') descripcion.pop_back();
  const std::string rango = std::isfinite(c.minimo) && std::isfinite(c.maximo)
                                ? "debe estar entre " + std::string(c.textoMinimo) + unidad + " y " +
                                      c.textoMaximo + unidad
                                : std::string("debe ser un número");
  return descripcion + ", " + rango + ", se toma un valor de: " + valor + unidad;
}

std::string Texto(double v) { return rtl::FormatGeneral(v, 15, '.'); }

class Validacion : public ::testing::Test {
 protected:
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
};

TEST_F(Validacion, LaTablaTieneLas114ClavesConSusDatos) {
  ASSERT_EQ(std::size(kTabla), 114u);
  ASSERT_EQ(basicas::TablaClaves().size(), 114u);
  for (const auto& e : kTabla) {
    const basicas::ClaveValidacion* c = basicas::BuscarClave(e.clave);
    ASSERT_NE(c, nullptr) << e.clave;
    EXPECT_STREQ(c->descripcion, e.descripcion) << e.clave;
    EXPECT_EQ(c->tipo, e.entero ? basicas::TipoNumero::Entero : basicas::TipoNumero::Real) << e.clave;
    EXPECT_EQ(c->minimo, e.minimo) << e.clave;
    EXPECT_EQ(c->maximo, e.maximo) << e.clave;
    EXPECT_EQ(c->sustituto, e.sustituto) << e.clave;
    EXPECT_STREQ(c->unidad, e.unidad) << e.clave;
    // Every substitute lies within its bounds, so one call shows two boxes at most.
    EXPECT_GE(c->sustituto, c->minimo) << e.clave;
    EXPECT_LE(c->sustituto, c->maximo) << e.clave;
  }
  EXPECT_EQ(basicas::BuscarClave("coefU"), nullptr);
  EXPECT_EQ(basicas::BuscarClave("CoefU "), nullptr);
}

TEST_F(Validacion, CadaClaveConUnaLetra) {
  for (const auto& e : kTabla) {
    host.Limpiar();
    EXPECT_EQ(FunBas->ValidarDato("abc", e.clave), e.sustituto) << e.clave;
    ASSERT_EQ(host.mensajes.size(), 1u) << e.clave;
    EXPECT_EQ(host.mensajes[0].titulo, e.entero ? kCajaEnteroLetra : kCajaRealLetra) << e.clave;
    EXPECT_EQ(host.mensajes[0].texto, Mensaje(e, e.textoSustituto)) << e.clave;
    EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::Ok);
  }
}

TEST_F(Validacion, CadaClaveFueraDeRango) {
  for (const auto& e : kTabla) {
    if (std::isfinite(e.maximo)) {
      host.Limpiar();
      EXPECT_EQ(FunBas->ValidarDato(Texto(std::ceil(e.maximo) * 2), e.clave), e.sustituto) << e.clave;
      ASSERT_EQ(host.mensajes.size(), 1u) << e.clave;
      EXPECT_EQ(host.mensajes[0].titulo, kCajaMaximo) << e.clave;
      EXPECT_EQ(host.mensajes[0].texto, Mensaje(e, e.textoSustituto)) << e.clave;
    }
    if (std::isfinite(e.minimo)) {
      host.Limpiar();
      EXPECT_EQ(FunBas->ValidarDato(Texto(std::floor(e.minimo) - 1), e.clave), e.sustituto) << e.clave;
      ASSERT_EQ(host.mensajes.size(), 1u) << e.clave;
      EXPECT_EQ(host.mensajes[0].titulo, kCajaMinimo) << e.clave;
      EXPECT_EQ(host.mensajes[0].texto, Mensaje(e, e.textoSustituto)) << e.clave;
    }
  }
}

TEST_F(Validacion, CadaClaveEnteraConUnReal) {
  int claves = 0;
  for (const auto& e : kTabla) {
    if (!e.entero) continue;
    ++claves;
    host.Limpiar();
    // The minimum with half a unit more is no whole number: the substitute
    // (the value a caller keeps) is taken, not the integer part.
    EXPECT_EQ(FunBas->ValidarDato(Texto(e.minimo) + ",5", e.clave), e.sustituto) << e.clave;
    ASSERT_EQ(host.mensajes.size(), 1u) << e.clave;
    EXPECT_EQ(host.mensajes[0].titulo, kCajaEnteroReal) << e.clave;
    EXPECT_EQ(host.mensajes[0].texto, Mensaje(e, e.textoSustituto)) << e.clave;
    host.Limpiar();
    EXPECT_EQ(FunBas->ValidarDato(Texto(e.minimo) + ",5", e.clave, e.minimo), e.minimo) << e.clave;
  }
  EXPECT_EQ(claves, 37);
}

TEST_F(Validacion, CadaClaveAceptaSuSustitutoSinAviso) {
  for (const auto& e : kTabla) {
    EXPECT_EQ(FunBas->ValidarDato(Texto(e.sustituto), e.clave), e.sustituto) << e.clave;
    // Leading blanks are skipped (not for zero, whose only integer text is "0").
    if (e.sustituto != 0.0f) {
      EXPECT_EQ(FunBas->ValidarDato(std::string(" ") + Texto(e.sustituto), e.clave), e.sustituto) << e.clave;
    }
  }
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].titulo << ": " << host.mensajes[0].texto;
}

TEST_F(Validacion, EjemploDeUnaLetraEnCoefU) {
  EXPECT_EQ(FunBas->ValidarDato("abc", "CoefU"), 1.0f);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº real y no una letra");
  EXPECT_EQ(host.mensajes[0].texto,
            "El coeficiente de transferencia de calor, debe estar entre 0 W/m2K y 10 W/m2K, se toma un valor de: 1 W/m2K");
}

// Single-precision bounds are written as the table gives them, not as
// float noise (0,01 and not 0,00999999977648258).
TEST_F(Validacion, LosLimitesDeSimplePrecisionSeEscribenComoSeTeclean) {
  EXPECT_EQ(FunBas->ValidarDato("abc", "PotACS"), 24.0f);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto,
            "La potencia térmica ACS, debe estar entre 0,01 kW y 99999 kW, se toma un valor de: 24 kW");
  host.Limpiar();
  EXPECT_EQ(FunBas->ValidarDato("-1", "Espesor"), 0.01f);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "El espesor, debe estar entre 0,00001 m y 9999 m, se toma un valor de: 0,01 m");
}

TEST_F(Validacion, ComaYPuntoDecimales) {
  EXPECT_EQ(FunBas->ValidarDato("3,5", "Area"), 3.5f);
  EXPECT_EQ(FunBas->ValidarDato("3.5", "Area"), 3.5f);
  EXPECT_EQ(FunBas->ValidarDato("0.1", "Area"), 0.1f);
  EXPECT_EQ(FunBas->ValidarDato("0", "Area"), 0.0f);
  EXPECT_EQ(FunBas->ValidarDato("90", "Latitud"), 90.0f);
  EXPECT_EQ(FunBas->ValidarDato("-90", "Latitud"), -90.0f);
  EXPECT_EQ(FunBas->ValidarDato("12abc", "Area"), 12.0f);
  EXPECT_EQ(FunBas->ValidarDato("1,5e2", "Area"), 150.0f);
  EXPECT_EQ(FunBas->ValidarDato("0", "NVentanas"), 0.0f);
  EXPECT_EQ(FunBas->ValidarDato("3.0", "NVentanas"), 3.0f);  // reads as an integer
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].titulo;
}

struct CasoMensajes {
  const char* texto;
  const char* clave;
  float valor;
  std::vector<std::pair<std::string, std::string>> cajas;  // caption, value named
};

TEST_F(Validacion, CasosDeTipoYRango) {
  const CasoMensajes casos[] = {
      // A fraction for an integer key: the substitute, never its integer part.
      {"2,7", "NVentanas", 0.0f, {{kCajaEnteroReal, "0"}}},
      {"0.0", "NVentanas", 0.0f, {{kCajaEnteroReal, "0"}}},
      {"1e3", "NVentanas", 0.0f, {{kCajaEnteroReal, "0"}}},
      {"-1.5", "RatioVent", 1000.0f, {{kCajaEnteroReal, "1000"}}},
      {"-2.5", "RatioVent", 1000.0f, {{kCajaEnteroReal, "1000"}}},
      {"abc12", "Area", 0.0f, {{kCajaRealLetra, "0"}}},
      {"", "Area", 0.0f, {{kCajaRealLetra, "0"}}},
      {" ", "Area", 0.0f, {{kCajaRealLetra, "0"}}},
      // A zero with a sign is a zero (a table writes a tiny negative "-0,00").
      {"-0", "Area", 0.0f, {}},
      {"-0,00", "Area", 0.0f, {}},
      {"-00", "Area", 0.0f, {{kCajaRealLetra, "0"}}},
      {"00", "Area", 0.0f, {{kCajaRealLetra, "0"}}},
      {".0", "Area", 0.0f, {{kCajaRealLetra, "0"}}},
      {"0.0000000000", "Area", 0.0f, {{kCajaRealLetra, "0"}}},
      {"0.000000000", "Area", 0.0f, {}},  // nine zeros: a real zero
      {"0,", "Area", 0.0f, {}},
      {"abc", "Cota", 0.0f, {{kCajaEnteroLetra, "0"}}},
      {"-5", "Area", 0.0f, {{kCajaMinimo, "0"}}},
      {"12", "FSCristal", 0.8f, {{kCajaMaximo, "0,8"}}},
      {"0,95", "FSCristal", 0.8f, {{kCajaMaximo, "0,8"}}},
      // An integer prefix beyond 32 bits saturates, so the text reads as no
      // whole number: the substitute.
      {"99999999999", "NViviendas", 1.0f, {{kCajaEnteroReal, "1"}}},
  };
  for (const auto& c : casos) {
    host.Limpiar();
    EXPECT_EQ(FunBas->ValidarDato(c.texto, c.clave), c.valor) << "'" << c.texto << "' " << c.clave;
    ASSERT_EQ(host.mensajes.size(), c.cajas.size()) << "'" << c.texto << "' " << c.clave;
    for (size_t i = 0; i < c.cajas.size(); ++i) {
      EXPECT_EQ(host.mensajes[i].titulo, c.cajas[i].first) << c.texto;
      const std::string& t = host.mensajes[i].texto;
      EXPECT_NE(t.find(", se toma un valor de: " + c.cajas[i].second), std::string::npos) << t;
      // The value ends the text or its unit follows it.
      const std::string valor = ", se toma un valor de: " + c.cajas[i].second;
      const std::size_t fin = t.find(valor) + valor.size();
      EXPECT_TRUE(fin == t.size() || t[fin] == ' ') << t;
    }
  }
}

TEST_F(Validacion, UnNumeroFueraDeLaSimplePrecisionNoPasaComoInfinito) {
  EXPECT_EQ(FunBas->ValidarDato("1e39", "Cualquiera"), 0.0f);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, kCajaMaximo);
  host.Limpiar();
  EXPECT_EQ(FunBas->ValidarDato("-1e39", "Valor"), 1.0f);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, kCajaMinimo);
  host.Limpiar();
  EXPECT_EQ(FunBas->ValidarDato("1e400", "Area"), 0.0f);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, kCajaMaximo);
  host.Limpiar();
  // Far too small for single precision: a zero that is not written as one.
  EXPECT_EQ(FunBas->ValidarDato("1e-400", "Area"), 0.0f);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, kCajaRealLetra);
}

TEST_F(Validacion, UnaClaveDesconocidaLeeComoCualquiera) {
  EXPECT_EQ(FunBas->ValidarDato("12,25", "NoExiste"), 12.25f);
  EXPECT_EQ(FunBas->ValidarDato("-1e6", "NoExiste"), -1e6f);
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(FunBas->ValidarDato("x", "NoExiste"), 0.0f);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, kCajaRealLetra);
}

TEST_F(Validacion, TextoANumero) {
  EXPECT_EQ(FunBas->TextoANumero("0"), 0.0f);
  EXPECT_EQ(FunBas->TextoANumero("00"), 0.0f);
  EXPECT_EQ(FunBas->TextoANumero(""), 0.0f);
  EXPECT_EQ(FunBas->TextoANumero("-12,5"), -12.5f);
  EXPECT_EQ(FunBas->TextoANumero("1e30"), 1e30f);
  EXPECT_TRUE(host.mensajes.empty());
  host.Limpiar();
  EXPECT_EQ(FunBas->TextoANumero("000"), 0.0f);
  EXPECT_EQ(host.mensajes.size(), 1u);
  // A zero with a sign, as a table writes a tiny negative figure, is a
  // number: read back without a box.
  for (const char* t : {"-0", "-0,00", "-0.0", "+0,000", "-0,"}) {
    host.Limpiar();
    EXPECT_EQ(FunBas->TextoANumero(t), 0.0f) << t;
    EXPECT_TRUE(host.mensajes.empty()) << t << ": " << ::testing::PrintToString(host.Textos());
  }
  for (const char* t : {"-", "-00", "--0", "-0,0a"}) {
    host.Limpiar();
    FunBas->TextoANumero(t);
    EXPECT_EQ(host.mensajes.size(), 1u) << t;
  }
  host.Limpiar();
  EXPECT_EQ(FunBas->TextoANumero("abc"), 0.0f);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº real y no una letra");
  EXPECT_EQ(host.mensajes[0].texto, "El valor, debe ser un número, se toma un valor de: 0");
}

TEST_F(Validacion, CadenaANumero) {
  EXPECT_EQ(FunBas->CadenaANumero(",5"), 0.5f);
  EXPECT_EQ(FunBas->CadenaANumero("abc"), 0.0f);
  EXPECT_EQ(FunBas->CadenaANumero(""), 0.0f);
  EXPECT_EQ(FunBas->CadenaANumero("  -3,25xyz"), -3.25f);
  EXPECT_EQ(FunBas->CadenaANumero("0.1"), 0.1f);
  EXPECT_EQ(FunBas->CadenaANumero("2E3"), 2000.0f);
  EXPECT_EQ(FunBas->CadenaANumero("1e39"), 0.0f);  // beyond single precision
  EXPECT_EQ(FunBas->CadenaANumero("+7"), 7.0f);
  EXPECT_EQ(FunBas->CadenaANumero("1e"), 1.0f);    // an exponent without digits is not read
  EXPECT_EQ(FunBas->CadenaANumero("inf"), 0.0f);   // neither are the C library's words
  EXPECT_EQ(FunBas->CadenaANumero("nan"), 0.0f);
  EXPECT_EQ(FunBas->CadenaANumero("0x10"), 0.0f);
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(FunBas->CambiarComasPorPuntos("1,2,3"), "1.2.3");
  EXPECT_EQ(FunBas->CambiarComasPorPuntos(""), "");
}

}  // namespace
