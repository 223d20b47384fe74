// Typed numbers: the key table and the readings of a text as a real and as an
// integer, the way the C library reads a decimal text, independent of the
// process locale.

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/rutinas_basicas.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace basicas {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The key table. The substitute of "Salto" is not fixed elsewhere; 5 ºC is
// the usual design drop of a water circuit and lies inside its bounds.
const ClaveValidacion kClaves[] = {
    {"Cualquiera", "El valor", TipoNumero::Real, -kInf, kInf, 0.0f, " "},
    {"RatioQS", "Ratio calor sensible ocupantes", TipoNumero::Real, 0.0f, 40.0f, 0.0f, " W/m2"},
    {"RatioQL", "Ratio calor latente ocupantes", TipoNumero::Real, 0.0f, 40.0f, 0.0f, " W/m2"},
    // The design flow is the building's air changes times its volume: as
    // high as their edits take them (30 renewals an hour of 3 000 000 m3).
    {"RatioVent", "Caudal ventilación", TipoNumero::Entero, -1.0f, 90000000.0f, 1000.0f, " m3/h"},
    // The lighting load follows the installed power ("PotIlu").
    {"RatioQIlu", "Ratio iluminación", TipoNumero::Real, 0.0f, 100.0f, 0.0f, " W/m2"},
    {"RatioQEqu", "Ratio equipos", TipoNumero::Real, 0.0f, 40.0f, 0.0f, " W/m2"},
    {"Lux", "Lux", TipoNumero::Real, 1.0f, 2000.0f, 400.0f, " lux"},
    {"EVEIIMax", "VEIIMax", TipoNumero::Real, 0.5f, 10.0f, 5.0f, " W/m2 por cada 100lux"},
    {"Cota", "La cota", TipoNumero::Entero, -300.0f, 4000.0f, 0.0f, " m"},
    {"Entero1", "El paso", TipoNumero::Entero, 1.0f, 4000.0f, 1.0f, " "},
    {"Area", "El área", TipoNumero::Real, 0.0f, 900000.0f, 0.0f, " m2"},
    {"Latitud", "La latitud", TipoNumero::Real, -90.0f, 90.0f, 40.0f, " º"},
    {"Long", "La longitud", TipoNumero::Real, 0.0f, 1000000.0f, 50.0f, " m"},
    // Salient corners less re-entrant ones: a closed plan has four more
    // salient ones, each light well four more re-entrant ones, so a block
    // with wells goes below 0. Re-entrant corners past salient ones by 100 km
    // of height would be 25 000 wells of a 4-storey block: none has them.
    {"LongEsquinas", "La longitud de esquinas salientes menos entrantes", TipoNumero::Real, -100000.0f, 1000000.0f,
     0.0f, " m"},
    {"Volumen", "El volumen", TipoNumero::Real, 0.0f, 3000000.0f, 0.0f, " m3"},
    {"CoefU", "El coeficiente de transferencia de calor", TipoNumero::Real, 0.0f, 10.0f, 1.0f, " W/m2K"},
    // A skylight's metal frame reaches 7,2 and its single glass 6,9.
    {"CoefUH", "El coeficiente de transferencia de calor", TipoNumero::Real, 0.0f, 7.5f, 5.0f, " W/m2K"},
    {"Renov", "El nº de renovaciones", TipoNumero::Real, 0.0f, 30.0f, 0.5f, " Renov/h"},
    {"Resist", "La resistencia térmica", TipoNumero::Real, 0.0f, 10.0f, 1.0f, " m2K/W"},
    {"FSCristal", "El factor solar del cristal", TipoNumero::Real, 0.0f, 0.9f, 0.8f, " "},
    {"Var", "Esta variable", TipoNumero::Real, 0.0f, 1.0f, 1.0f, " "},
    {"Sombra", "El porcentaje sombra", TipoNumero::Real, 0.0f, 100.0f, 0.0f, " %"},
    {"FMarco", "La fracción de marco", TipoNumero::Real, 0.0f, 100.0f, 10.0f, " %"},
    {"NVentanas", "El nº de ventanas", TipoNumero::Entero, 0.0f, 999.0f, 0.0f, " "},
    {"TCalef", "La temperatura de impulsión del sistema de calefacción", TipoNumero::Entero, 1.0f, 95.0f, 80.0f,
     " ºC"},
    {"Salto", "El salto de temperatura debe estar entre 1 y 20", TipoNumero::Entero, 1.0f, 20.0f, 5.0f, " ºC"},
    {"TACS", "La temperatura de impulsión del sistema de ACS", TipoNumero::Entero, 45.0f, 60.0f, 50.0f, " ºC"},
    {"TRefri", "La temperatura de impulsión del sistema de refrigeración", TipoNumero::Entero, 1.0f, 95.0f, 80.0f,
     " ºC"},
    {"SaltoP", "El salto de presiones", TipoNumero::Entero, 0.0f, 10000.0f, 80.0f, " Pa"},
    {"DP", "El salto de presiones", TipoNumero::Entero, 0.0f, 100.0f, 6.0f, " m.c.a"},
    {"DT", "El salto de temperaturas", TipoNumero::Real, 0.0f, 100.0f, 6.0f, " ºC"},
    {"DPVent", "El salto de presiones", TipoNumero::Entero, 0.0f, 10000.0f, 120.0f, " Pa"},
    {"DPVent2", "El salto de presiones", TipoNumero::Entero, 0.0f, 500.0f, 120.0f, " Pa"},
    {"DWVent", "Consumo ventilador", TipoNumero::Entero, 0.0f, 10000.0f, 120.0f, " W"},
    {"Teminrec", "Temp.min acción by-pass", TipoNumero::Real, -30.0f, 50.0f, 15.0f, " ºC"},
    {"Temaxrec", "Temp.max acción by-pass", TipoNumero::Real, -30.0f, 50.0f, 30.0f, " ºC"},
    {"NEquiposVent", "Nº equipos ventilación", TipoNumero::Entero, 1.0f, 50.0f, 30.0f, " nº"},
    {"RendVent", "El rendimiento", TipoNumero::Real, 0.3f, 1.0f, 0.6f, ""},
    // A tank of less than a litre stops a run: the edit accepts what a run does.
    {"VolumenAcu", "El volumen del acumulador", TipoNumero::Entero, 1.0f, 500000.0f, 100.0f, " litros"},
    {"UA", "El valor del UA", TipoNumero::Real, 0.0f, 200.0f, 1.0f, " W/K"},
    // An existing shop's lighting reaches several tens of W/m2.
    {"PotIlu", "El valor de la PotIlu/m2", TipoNumero::Real, 0.0f, 100.0f, 5.0f, " W/m2"},
    {"EVEIIIlu", "El valor de la EVEIIIlu", TipoNumero::Real, 0.0f, 11.0f, 5.0f, " "},
    {"Tbaja", "La temperatura mínima depósito", TipoNumero::Entero, 45.0f, 90.0f, 45.0f, " ºC"},
    {"Talta", "La temperatura máxima depósito", TipoNumero::Entero, 46.0f, 90.0f, 60.0f, " ºC"},
    {"PotACS", "La potencia térmica ACS", TipoNumero::Real, 0.01f, 99999.0f, 24.0f, " kW"},
    // On the net calorific value a condensing boiler passes 1 (up to 1,10).
    {"Rend1_2", "El rendimiento", TipoNumero::Real, 0.5f, 1.1f, 0.95f, " "},
    {"Rend8", "El rendimiento", TipoNumero::Real, 0.5f, 8.0f, 3.0f, " "},
    {"RendV", "El rendimiento", TipoNumero::Real, 0.5f, 1.0f, 0.6f, " "},
    {"RendB", "El rendimiento", TipoNumero::Real, 0.3f, 1.0f, 0.6f, " "},
    {"PotBCACS", "La potencia de la BCACS", TipoNumero::Real, 0.01f, 99999.0f, 10.0f, " kW"},
    {"ConBCACS", "La potencia consumida de la BCACS", TipoNumero::Real, 0.01f, 99999.0f, 4.0f, " kW"},
    {"PotCale", "La potencia de calefacción", TipoNumero::Real, 0.01f, 99999.0f, 24.0f, " kW"},
    {"RendCale", "El rendimiento de calefacción", TipoNumero::Real, 0.6f, 1.2f, 0.95f, " "},
    {"PotBCCale", "La potencia de BC calefacción", TipoNumero::Real, 0.01f, 99999.0f, 10.0f, " kW"},
    {"ConBCCale", "La potencia consumida de la BCCale", TipoNumero::Real, 0.01f, 99999.0f, 4.0f, " kW"},
    {"PotElecCale", "La potencia eléctrica calefacción", TipoNumero::Real, 0.01f, 99999.0f, 2.0f, " kW"},
    {"ConElecCale", "La potencia eléctrica consumida en calefacción", TipoNumero::Real, 0.01f, 99999.0f, 2.0f,
     " kW"},
    {"RendGeneral", "El rendimiento", TipoNumero::Real, 0.6f, 6.0f, 1.0f, " "},
    {"QTRef", "La potencia térmica total en refrigeración", TipoNumero::Real, 0.01f, 99999.0f, 2.0f, " kW"},
    {"QSRef", "La potencia térmica sensible en refrigeración", TipoNumero::Real, 0.01f, 99999.0f, 2.0f, " kW"},
    {"CSRef", "La potencia térmica consumida en refrigeración", TipoNumero::Real, 0.01f, 99999.0f, 2.0f, " kW"},
    {"QTCal", "La potencia térmica total en calefacción", TipoNumero::Real, 0.0f, 99999.0f, 2.0f, " kW"},
    {"CTCal", "La potencia térmica total en calefacción", TipoNumero::Real, 0.0f, 99999.0f, 2.0f, " kW"},
    {"Valor", "El valor", TipoNumero::Real, -kInf, kInf, 1.0f, " "},
    {"DormitoriosDobles", "El nº de dormitorios dobles", TipoNumero::Entero, 0.0f, 1000000000.0f, 1.0f, " "},
    {"DormitoriosSimples", "El nº de dormitorios simples", TipoNumero::Entero, 0.0f, 1000000000.0f, 1.0f, " "},
    {"EstarComedor", "El nº de estar/Comedor", TipoNumero::Entero, 0.0f, 1000000000.0f, 1.0f, " "},
    {"CuartoBano", "El nº de cuartos de baño", TipoNumero::Entero, 0.0f, 1000000000.0f, 1.0f, " "},
    {"Cocina", "La superficie de la cocina", TipoNumero::Real, 0.0f, 1000000000.0f, 10.0f, " m2"},
    {"NViviendas", "El nº de viviendas", TipoNumero::Entero, 0.0f, 1000000000.0f, 1.0f, " "},
    {"Puente", "La pérdida lineal del puente", TipoNumero::Real, -1.0f, 2.0f, 0.3f, " W/mK"},
    {"CoefVinfCaja", "La infiltración de la caja de persianas", TipoNumero::Real, 0.0f, 5.0f, 1.0f, " m3/hm"},
    {"CoefUCaja", "El coef. de transferencia de calor de la caja de persianas", TipoNumero::Real, 0.0f, 5.0f, 2.0f,
     " W/m2K"},
    {"Permeabilidad", "La permeabilidad de la ventana", TipoNumero::Entero, 0.0f, 5000.0f, 27.0f, " m3/hm2"},
    {"HE", "El coef. de convección-radiación exterior", TipoNumero::Real, 0.0f, 9999.0f, 10.0f, " W/m2K"},
    {"HI", "El coef. de convección-radiación interior", TipoNumero::Real, 0.0f, 9999.0f, 10.0f, " W/m2K"},
    {"Den", "La densidad", TipoNumero::Entero, 1.0f, 9999.0f, 1000.0f, " kg/m3"},
    {"CP", "El calor específico", TipoNumero::Entero, 1.0f, 9999.0f, 1000.0f, " J/kgK"},
    {"K", "La conductividad", TipoNumero::Real, 0.00001f, 9999.0f, 1.0f, " W/mK"},
    {"Resistcapa", "La resistencia térmica de la capa", TipoNumero::Real, 0.00001f, 9999.0f, 1.0f, " m2K/W"},
    {"Espesor", "El espesor", TipoNumero::Real, 0.00001f, 9999.0f, 0.01f, " m"},
    {"EspesorTerreno", "El espesor", TipoNumero::Real, 0.00001f, 9999.0f, 0.2f, " m"},
    {"ResisvT", "La resistencia al paso vapor", TipoNumero::Real, 0.00001f, 9999.0f, 0.01f, " MNs/gm"},
    // A shutter box is a few tens of centimetres high.
    {"LongPer", "La longPer", TipoNumero::Real, 0.01f, 1.0f, 0.2f, " m"},
    {"ProfundidadMuro", "La profundidad", TipoNumero::Real, 0.0f, 1000.0f, 1.0f, " m"},
    {"EspesorNuevo", "El espesor", TipoNumero::Real, 0.00001f, 1.0f, 0.1f, " m"},
    {"CaudalV", "El caudal", TipoNumero::Entero, 0.0f, 500000.0f, 300.0f, " m3/h"},
    {"VEEI", "El VEEI", TipoNumero::Real, 0.0f, 20.0f, 6.0f, " "},
    {"Forjado", "El espesor del forjado", TipoNumero::Real, 0.1f, 0.5f, 0.2f, " m"},
    {"AnchuraPilar", "La anchura del pilar", TipoNumero::Real, 0.1f, 0.5f, 0.3f, " m"},
    {"Consumo_agua_litros_dias", "El consumo de agua al día", TipoNumero::Entero, 0.0f, 10000000.0f, 100.0f,
     " l/día"},
    {"Porcentaje_solar", "El porcentaje solar", TipoNumero::Real, 0.0f, 100.0f, 50.0f, " %"},
    {"NColectores", "El nº de captadores", TipoNumero::Real, 0.0f, 100000.0f, 0.0f, " "},
    {"kWh_ano_Fotovoltaico", "La aportación fotovoltaica", TipoNumero::Entero, 0.0f, 10000000.0f, 0.0f,
     " kWh/año"},
    {"EfiRecuperador", "La eficiencia del recuperador", TipoNumero::Entero, 0.0f, 100.0f, 75.0f, " %"},
    {"EfiIntercamb", "La eficiencia del intercambiador", TipoNumero::Entero, 0.0f, 100.0f, 75.0f, " %"},
    {"EfiRecuperadorEntal", "La eficiencia del recuperador", TipoNumero::Entero, 0.0f, 100.0f, 25.0f, " %"},
    {"ERelaMasa", "La relación masas de aire del recuperador", TipoNumero::Real, 0.0f, 1.0f, 1.0f, " "},
    {"NEquipos", "El nº de equipos", TipoNumero::Entero, 0.0f, 1000000000.0f, 1.0f, " "},
    {"PerCalor_m", "La pérdida de calor por metro", TipoNumero::Real, 0.0f, 10.0f, 1.0f, "W/m"},
    {"PerDeposito", "El UA del depósito", TipoNumero::Real, 0.0f, 1000.0f, 1.0f, " W/ºC"},
    {"Perextint_m", "La pérdida de eficiencia por metro", TipoNumero::Real, 0.0f, 10.0f, 1.0f, "%"},
    {"NEmisores", "El nº de emisores", TipoNumero::Entero, 0.0f, 1000000000.0f, 1.0f, " "},
    {"LD", "Relación altura/diámetro para el depósito (esbeltez)", TipoNumero::Real, 0.1f, 10.0f, 1.0f, " "},
    {"TextCamb", "La temp. exterior cambio Bomba Calor a Caldera", TipoNumero::Real, -30.0f, 30.0f, 7.0f, " ºC"},
    {"TminFreeCooling", "La temperatura mínima FreeCooling", TipoNumero::Entero, 10.0f, 20.0f, 14.0f, " ºC"},
    {"TminImp", "La temperatura mínima de impulsión", TipoNumero::Entero, 10.0f, 20.0f, 14.0f, " ºC"},
    {"HRmin", "La humdedad mínima del local", TipoNumero::Entero, 10.0f, 50.0f, 30.0f, " %"},
    // The hourly schedules (a set-point of 0 is "none" that hour, outside
    // the key) and a pump's water flow.
    {"PorcHorario", "El porcentaje", TipoNumero::Real, 0.0f, 100.0f, 0.0f, " %"},
    {"TConsigna", "La temperatura de consigna", TipoNumero::Real, 10.0f, 35.0f, 20.0f, " ºC"},
    // Up to the flow that carries the highest generator power (99 999 kW)
    // at the 5 ºC the sizing gives: 17 224 708 L/h.
    {"CaudalBomba", "El caudal de la bomba", TipoNumero::Entero, 0.0f, 20000000.0f, 300.0f, " L/h"},
    // The lighting of a building's shop windows, W: a megawatt at most.
    {"Escaparates", "La potencia de escaparates", TipoNumero::Real, 0.0f, 1000000.0f, 0.0f, " W"},
    // What the occupants and the lighting of a tertiary building give off
    // per m2 (the heat per person over the floor per person, the installed
    // power with the shop windows over the floor): the densest occupation,
    // 0,5 m2/persona, at the heaviest activity of the list (383 W latent)
    // gives 766 W/m2; no building passes 1000 W/m2.
    {"CargaOcupantes", "La carga de los ocupantes", TipoNumero::Real, 0.0f, 1000.0f, 0.0f, " W/m2"},
    {"CargaIluminacion", "La carga de iluminación", TipoNumero::Real, 0.0f, 1000.0f, 0.0f, " W/m2"},
};

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::span<const ClaveValidacion> TablaClaves() { return kClaves; }

const ClaveValidacion* BuscarClave(std::string_view clave) {
  for (const auto& c : kClaves)
    if (clave == c.clave) return &c;
  return nullptr;
}

double LeerReal(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && EsBlanco(s[i])) ++i;
  bool negativo = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negativo = s[i] == '-';
    ++i;
  }
  const size_t inicioMantisa = i;
  size_t cifras = 0;
  bool significativa = false;  // a non-zero digit in the mantissa
  while (i < s.size() && EsDigito(s[i])) {
    significativa |= s[i] != '0';
    ++i, ++cifras;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && EsDigito(s[i])) {
      significativa |= s[i] != '0';
      ++i, ++cifras;
    }
  }
  if (cifras == 0) return 0.0;
  size_t fin = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && EsDigito(s[j])) {
      while (j < s.size() && EsDigito(s[j])) ++j;
      fin = j;
    }
  }
  // from_chars takes no leading '+': skip it, keep the sign apart.
  const char* primero = s.data() + inicioMantisa;
  const char* ultimo = s.data() + fin;
  double valor = 0.0;
  auto [ptr, ec] = std::from_chars(primero, ultimo, valor, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: the C library gives HUGE_VAL or 0.
    // Decide by the decimal exponent of the first significant digit.
    if (!significativa) {
      valor = 0.0;
    } else {
      long long exponente = 0;
      const std::string_view t(primero, static_cast<size_t>(ultimo - primero));
      size_t e = t.find_first_of("eE");
      if (e != std::string_view::npos) {
        std::string_view ex = t.substr(e + 1);
        bool neg = false;
        if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) {
          neg = ex[0] == '-';
          ex.remove_prefix(1);
        }
        for (char c : ex) {
          if (exponente < 100000000) exponente = exponente * 10 + (c - '0');
        }
        if (neg) exponente = -exponente;
      }
      const std::string_view m = t.substr(0, e);
      // Position of the first significant digit relative to the point.
      const size_t punto = m.find('.');
      const size_t enteros = punto == std::string_view::npos ? m.size() : punto;
      size_t primera = m.find_first_of("123456789");
      long long posicion = primera < enteros ? static_cast<long long>(enteros - primera)
                                             : -static_cast<long long>(primera - enteros - 1);
      valor = exponente + posicion > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
  } else if (ec != std::errc()) {
    valor = 0.0;
  }
  (void)ptr;
  return negativo ? -valor : valor;
}

int LeerEntero(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && EsBlanco(s[i])) ++i;
  bool negativo = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negativo = s[i] == '-';
    ++i;
  }
  long long valor = 0;
  bool desborda = false;
  while (i < s.size() && EsDigito(s[i])) {
    if (!desborda) {
      valor = valor * 10 + (s[i] - '0');
      if (valor > static_cast<long long>(INT_MAX) + 1) desborda = true;
    }
    ++i;
  }
  // An integer prefix beyond 32 bits saturates.
  if (negativo) {
    valor = -valor;
    if (desborda || valor < INT_MIN) return INT_MIN;
    return static_cast<int>(valor);
  }
  if (desborda || valor > INT_MAX) return INT_MAX;
  return static_cast<int>(valor);
}

TipoNumero DetectarTipo(std::string_view copia, float r, int n) {
  if (r == 0.0f) {
    // A zero with a sign ("-0,00", as a table writes a tiny negative) is a
    // zero all the same.
    if (!copia.empty() && (copia[0] == '-' || copia[0] == '+')) copia.remove_prefix(1);
    static const char* const kCeros[] = {"0.",      "0.0",      "0.00",      "0.000",      "0.0000",
                                         "0.00000", "0.000000", "0.0000000", "0.00000000", "0.000000000"};
    for (const char* z : kCeros)
      if (copia == z) return TipoNumero::Real;
    return copia == "0" ? TipoNumero::Entero : TipoNumero::Letra;
  }
  return static_cast<double>(n) == static_cast<double>(r) ? TipoNumero::Entero : TipoNumero::Real;
}

std::string MensajeValidacion(const ClaveValidacion& c, float tomado) {
  return MensajeValidacion(c, creible::TextoExacto(tomado));
}

std::string MensajeValidacion(const ClaveValidacion& c, const std::string& tomado) {
  return MensajeRango(c.descripcion, {c.minimo, true, c.maximo}, c.unidad, tomado,
                      [](float v) { return creible::TextoExacto(v); });
}

std::string MensajeRango(std::string_view descripcion, const entrada::RangoTomado& rango,
                         std::string_view unidadClave, const std::string& tomado,
                         const std::function<std::string(float)>& numero) {
  const std::string unidad = UnidadDeCaja(unidadClave);
  std::string t = entrada::NombreCampo(descripcion) + ", " + entrada::TextoRango(rango, unidad, numero) +
                  ", se toma un valor de: " + tomado + (unidad.empty() ? "" : " " + unidad);
  return entrada::SinBlancosSueltos(t);
}

std::string NormalizarSeparadores(std::string_view texto) {
  size_t a = 0, b = texto.size();
  while (a < b && EsBlanco(texto[a])) ++a;
  while (b > a && EsBlanco(texto[b - 1])) --b;
  std::string s(texto.substr(a, b - a));
  const bool punto = s.find('.') != std::string::npos, coma = s.find(',') != std::string::npos;
  if (punto && coma) {
    const size_t ultimo = s.find_last_of(".,");
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '.' || s[i] == ',') {
        if (i == ultimo) r += '.';
        continue;
      }
      r += s[i];
    }
    return r;
  }
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

bool EsNumeroEntero(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t cifras = 0;
  while (i < s.size() && EsDigito(s[i])) ++i, ++cifras;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && EsDigito(s[i])) ++i, ++cifras;
  }
  if (cifras == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp = 0;
    while (i < s.size() && EsDigito(s[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == s.size();
}

bool ClaveSinCero(std::string_view clave) { return clave == "CoefU" || clave == "CoefUH"; }

bool ClaveDeCantidad(std::string_view clave) {
  static constexpr std::string_view kCantidades[] = {
      "Area",       "Long",        "Volumen",     "CoefU",       "CoefUH",          "VolumenAcu",
      "UA",         "PotIlu",      "PotACS",      "PotBCACS",    "ConBCACS",        "PotCale",
      "PotBCCale",  "ConBCCale",   "PotElecCale", "ConElecCale", "QTRef",           "QSRef",
      "CSRef",      "QTCal",       "CTCal",       "RatioQS",     "RatioQL",         "RatioQIlu",
      "RatioQEqu",  "NVentanas",   "Cocina",      "NViviendas",  "DormitoriosDobles", "DormitoriosSimples",
      "EstarComedor", "CuartoBano", "NEquipos",   "NEmisores",   "NColectores",     "Consumo_agua_litros_dias",
      "kWh_ano_Fotovoltaico", "CaudalV", "PerDeposito", "PerCalor_m", "DWVent",   "Espesor",
      "EspesorTerreno", "EspesorNuevo", "LongPer",  "Forjado",     "AnchuraPilar",
      "PorcHorario",  "CaudalBomba", "ProfundidadMuro", "CargaOcupantes", "CargaIluminacion",
  };
  for (std::string_view c : kCantidades)
    if (c == clave) return true;
  return false;
}

}  // namespace basicas

using namespace basicas;

namespace {

// Past these no typed quantity goes, whatever its key's maximum: a typed
// value above the key's maximum and below this takes the key's substitute;
// above both it is refused. A floor of a square kilometre, a hundred
// kilometres, a U of 50 W/m²K (bare glass is about 6), a metal's few hundred
// W/mK; any other quantity a thousand million.
float MaximoTecleado(std::string_view clave) {
  constexpr float kArea = static_cast<float>(rangos::kSuperficieMaximaJunta);
  constexpr float kCuenta = static_cast<float>(rangos::kCuentaMaxima);
  static constexpr std::pair<std::string_view, float> kMaximos[] = {
      {"Area", kArea},           {"Cocina", kArea},          {"Long", 1.0e5f},           {"LongPer", 1.0e5f},
      {"Espesor", 1.0e5f},       {"EspesorTerreno", 1.0e5f}, {"EspesorNuevo", 1.0e5f},   {"Volumen", 1.0e7f},
      {"CoefU", 50.0f},          {"CoefUH", 50.0f},          {"K", 1000.0f},             {"NVentanas", kCuenta},
      {"NViviendas", kCuenta},   {"DormitoriosDobles", kCuenta}, {"DormitoriosSimples", kCuenta},
      {"EstarComedor", kCuenta}, {"CuartoBano", kCuenta},    {"NEquipos", kCuenta},      {"NEmisores", kCuenta},
  };
  for (const auto& [k, maximo] : kMaximos)
    if (k == clave) return maximo;
  return static_cast<float>(rangos::kNumeroMaximoDeFichero);
}

// The caption of the field whose entry is being read (CampoEnCurso).
std::function<std::string()> campoEnCurso;

// A typed number as the edit shows it, read in full: at the edit's decimals
// (`decimales` < 0: as typed), not as the float it is stored in, so that
// 1 000 000 001 lies past 1 000 000 000 though both are one float.
double Tecleado(double leido, int decimales) {
  if (decimales < 0 || !std::isfinite(leido)) return leido;
  const double escala = std::pow(10.0, decimales);
  const double r = std::round(std::fabs(leido) * escala) / escala;
  return leido < 0 ? -r : r;
}

// A bound or a stored value as its shortest text reads (0,95, not the
// float's 0,949999988).
double Cifra(float v) {
  if (!std::isfinite(v)) return v;
  return rtl::ParseNumber(rtl::FormatShortest(v)).value_or(v);
}

bool Pasa(double tecleado, float maximo) {
  return std::isfinite(maximo) && tecleado > Cifra(maximo) + 1e-12 * std::max(1.0, std::fabs(tecleado));
}
bool NoLlega(double tecleado, float minimo) {
  return std::isfinite(minimo) && tecleado < Cifra(minimo) - 1e-12 * std::max(1.0, std::fabs(tecleado));
}
bool Iguales(double tecleado, float v) { return !Pasa(tecleado, v) && !NoLlega(tecleado, v); }

// That caption as a box quotes it; none when no field is in course or its
// caption is empty.
std::optional<std::string> CampoCitado() {
  if (!campoEnCurso) return std::nullopt;
  const std::string rotulo = entrada::SinBlancosSueltos(campoEnCurso());
  if (rotulo.empty()) return std::nullopt;
  return "«" + rotulo + "»";
}

}  // namespace

std::string basicas::UnidadDeCaja(std::string_view unidadClave) {
  if (campoEnCurso)
    if (const std::optional<std::string> u = entrada::UnidadDeRotulo(entrada::SinBlancosSueltos(campoEnCurso())))
      return *u;
  // As the screen writes it ("W/m2 por cada 100 lux").
  return basicas::TextoMostrado(basicas::ListaMostrada::Rotulo, entrada::SinBlancosSueltos(unidadClave));
}

entrada::CampoEnCurso::CampoEnCurso(std::string rotulo)
    : CampoEnCurso(std::function<std::string()>([r = std::move(rotulo)] { return r; })) {}

entrada::CampoEnCurso::CampoEnCurso(std::function<std::string()> rotulo) : anterior_(std::move(campoEnCurso)) {
  campoEnCurso = std::move(rotulo);
}

entrada::CampoEnCurso::~CampoEnCurso() { campoEnCurso = std::move(anterior_); }

std::string entrada::NombreCampo(std::string_view porDefecto) {
  const std::optional<std::string> campo = CampoCitado();
  return campo ? *campo : SinBlancosSueltos(porDefecto);
}

std::string entrada::ConCampo(std::string_view texto) {
  const std::optional<std::string> campo = CampoCitado();
  return SinBlancosSueltos(campo ? *campo + ": " + std::string(texto) : std::string(texto));
}

std::string entrada::SinBlancosSueltos(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    const bool blanco = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (blanco) {
      if (!r.empty() && r.back() != ' ') r += ' ';
      continue;
    }
    if ((c == ',' || c == ';' || c == ')') && !r.empty() && r.back() == ' ') r.pop_back();
    r += c;
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

float entrada::ComoSeEscribe(float valor, const Escritura& e) {
  if (!std::isfinite(valor)) return valor;
  return static_cast<float>(rtl::ParseNumber(TextoEscrito(valor, e)).value_or(valor)) + 0.0f;
}

std::string entrada::TextoEscrito(float valor, const Escritura& e) {
  if (e.entera) return rtl::FormatDecimals(valor, 0);
  return rtl::FormatVentana(valor, e.precision, e.decimales);
}

std::optional<float> entrada::ValidarEntrada(const std::string& texto, const std::string& clave,
                                                    float anterior, Magnitud magnitud,
                                                    std::optional<float> sustituto,
                                                    std::optional<Escritura> escritura) {
  const ClaveValidacion* c = BuscarClave(clave);
  if (c == nullptr) c = BuscarClave("Cualquiera");
  if (magnitud == Magnitud::SegunClave)
    magnitud = ClaveSinCero(c->clave)       ? Magnitud::Positiva
               : ClaveDeCantidad(c->clave) ? Magnitud::NoNegativa
                                           : Magnitud::Libre;
  // The numbers of a box as the edit writes them.
  const auto textoDe = [&](float v) {
    return escritura && !escritura->entera ? creible::Texto(v, escritura->decimales)
           : escritura                     ? creible::Texto(v, 0)
                                           : creible::TextoExacto(v);
  };
  const float absurdo = MaximoTecleado(c->clave);
  // The range the entry takes, which every box of it states: the key's; a
  // quantity's never below 0 (above 0 for a U), and without a maximum of its
  // key, up to what no building passes.
  RangoTomado tomada{c->minimo, true, c->maximo};
  if (magnitud != Magnitud::Libre) {
    tomada.minimo = std::max(tomada.minimo, 0.0f);
    if (!std::isfinite(tomada.maximo)) tomada.maximo = absurdo;
    if (magnitud == Magnitud::Positiva && tomada.minimo <= 0.0f) tomada = {0.0f, false, tomada.maximo};
  }
  if (escritura) tomada = RangoMostrable(tomada, escritura->entera ? 0 : escritura->decimales);
  const auto aviso = [&](const char* titulo, float tomado) {
    rtl::host().Mensaje(MensajeRango(c->descripcion, tomada, c->unidad, textoDe(tomado), textoDe), titulo,
                        rtl::Botones::Ok);
  };

  const std::string copia = NormalizarSeparadores(texto);
  if (!EsNumeroEntero(copia)) {
    aviso(c->tipo == TipoNumero::Entero ? "Se espera un nº entero y no una letra" : "Se espera un nº real y no una letra",
          anterior);
    return std::nullopt;
  }
  const double leido = LeerReal(copia);
  // A whole number is one for an integer key in any form ("1e3" is 1000); a
  // fraction where a whole number goes (an integer key, an edit that writes
  // whole numbers) is no entry to take: the old value stays.
  const bool entera = c->tipo == TipoNumero::Entero || (escritura && escritura->entera);
  if (entera && std::isfinite(leido) && std::trunc(leido) != leido) {
    aviso("Se espera un nº entero y no un real", anterior);
    return std::nullopt;
  }
  float v = static_cast<float>(leido) + 0.0f;  // "-0" is 0
  // Checked as the edit will show it: 0,0001 in a two-decimal edit is 0.
  if (escritura) v = ComoSeEscribe(v, *escritura);
  const double tecleado = Tecleado(leido, escritura ? (escritura->entera ? 0 : escritura->decimales) : -1);
  // The value shown, typed again, stores it as it was.
  const float mostrado = escritura ? ComoSeEscribe(anterior, *escritura) : anterior;
  if (std::isfinite(v) && v == mostrado && Iguales(tecleado, mostrado)) return anterior;

  if (magnitud != Magnitud::Libre) {
    // A quantity is refused below 0 (at 0 for a U) and past any building
    // (the rule of its quantity, or the key's maximum where that is larger);
    // in between, the key's own range applies.
    const float maximo = std::isfinite(c->maximo) ? std::max(c->maximo, absurdo) : absurdo;
    const bool cero = magnitud == Magnitud::Positiva && v == 0.0f;
    if (!std::isfinite(leido) || !std::isfinite(v) || v < 0.0f || v > maximo || Pasa(tecleado, maximo) || cero) {
      aviso(v <= 0.0f ? "Se espera un mayor o igual al mínimo" : "Se espera un menor o igual al máximo", anterior);
      return std::nullopt;
    }
  }

  // The key's own rule; when two boxes would follow, the last one (which
  // names the value finally taken) is shown.
  const char* titulo = nullptr;
  if (v < c->minimo || NoLlega(tecleado, c->minimo) || (std::isinf(v) && v < 0)) {
    v = sustituto.value_or(c->sustituto);
    titulo = "Se espera un mayor o igual al mínimo";
  } else if (v > c->maximo || Pasa(tecleado, c->maximo) || (std::isinf(v) && v > 0)) {
    v = sustituto.value_or(c->sustituto);
    titulo = "Se espera un menor o igual al máximo";
  }
  // A substitute of 0 where the quantity cannot be 0 (a floor area) is no
  // value to take: the old one is kept.
  const bool rechazado = magnitud == Magnitud::Positiva && v == 0.0f;
  if (titulo != nullptr) aviso(titulo, rechazado ? anterior : v);
  if (rechazado) return std::nullopt;
  return v;
}

std::string RutinasBasicas::CambiarComasPorPuntos(std::string texto) {
  for (char& c : texto)
    if (c == ',') c = '.';
  return texto;
}

float RutinasBasicas::ValidarDato(std::string texto, std::string clave) {
  const ClaveValidacion* c = BuscarClave(clave);
  // Every caller passes a key of the table; an unknown key reads like
  // "Cualquiera" (any number, 0 for a text that is not one).
  if (c == nullptr) c = BuscarClave("Cualquiera");
  return ValidarDato(std::move(texto), c->clave, c->sustituto);
}

float RutinasBasicas::ValidarDato(std::string texto, std::string clave, float sustituto) {
  const ClaveValidacion* c = BuscarClave(clave);
  if (c == nullptr) c = BuscarClave("Cualquiera");

  // With both separators the last is the decimal one ("1.234,5").
  const bool ambos = texto.find('.') != std::string::npos && texto.find(',') != std::string::npos;
  const std::string copia = ambos ? NormalizarSeparadores(texto) : CambiarComasPorPuntos(std::move(texto));
  const float r = static_cast<float>(LeerReal(copia));
  const int n = LeerEntero(copia);
  const TipoNumero tipo = DetectarTipo(copia, r, n);
  float v = r;

  auto aviso = [&](const char* titulo, float tomado) {
    rtl::host().Mensaje(MensajeValidacion(*c, tomado), titulo, rtl::Botones::Ok);
  };

  if (tipo != c->tipo) {
    if (c->tipo == TipoNumero::Entero && tipo == TipoNumero::Real) {
      // A fraction is no whole number: the substitute (the caller's old value) stays.
      v = sustituto;
      aviso("Se espera un nº entero y no un real", v);
    } else if (c->tipo == TipoNumero::Entero && tipo == TipoNumero::Letra) {
      v = sustituto;
      aviso("Se espera un nº entero y no una letra", v);
    } else if (c->tipo == TipoNumero::Real && tipo == TipoNumero::Letra) {
      v = sustituto;
      aviso("Se espera un nº real y no una letra", v);
    }
  }
  // A text beyond the range of single precision (1e39) would hand an
  // infinite value on, also under the keys without bounds: it is out of range.
  if (v < c->minimo || (std::isinf(v) && v < 0)) {
    v = sustituto;
    aviso("Se espera un mayor o igual al mínimo", v);
  }
  if (v > c->maximo || (std::isinf(v) && v > 0)) {
    v = sustituto;
    aviso("Se espera un menor o igual al máximo", v);
  }
  return v;
}

std::optional<float> entrada::ValidarEntradaEntre(const std::string& texto, float minimo, float maximo,
                                                  float anterior, std::optional<Escritura> escritura, bool cero,
                                                  std::string_view unidad) {
  // Every box names the interval and the value kept.
  RangoTomado rango{minimo, true, maximo, cero && minimo > 0.0f};
  if (escritura) rango = RangoMostrable(rango, escritura->entera ? 0 : escritura->decimales);
  const auto numero = [&](float v) {
    return escritura ? creible::Texto(v, escritura->entera ? 0 : escritura->decimales) : creible::TextoExacto(v);
  };
  const auto rechazo = [&](const char* titulo) -> std::optional<float> {
    rtl::host().Mensaje(MensajeRango(BuscarClave("Cualquiera")->descripcion, rango, unidad, numero(anterior), numero),
                        titulo, rtl::Botones::Ok);
    return std::nullopt;
  };
  const std::string copia = NormalizarSeparadores(texto);
  if (!EsNumeroEntero(copia)) return rechazo("Se espera un nº real y no una letra");
  // A number past single precision is out of any interval.
  const double leido = LeerReal(copia);
  if (!std::isfinite(static_cast<float>(leido)))
    return rechazo(leido < 0 ? "Se espera un mayor o igual al mínimo" : "Se espera un menor o igual al máximo");
  // A fraction where the edit writes whole numbers: the same box, the same range.
  if (escritura && escritura->entera && std::trunc(leido) != leido) return rechazo("Se espera un nº entero y no un real");
  const std::optional<float> v =
      ValidarEntrada(texto, "Cualquiera", anterior, Magnitud::Libre, std::nullopt, escritura);
  if (!v) return v;
  // Each bound is taken, and the least step the edit shows past it is not.
  const double tecleado = Tecleado(leido, escritura ? (escritura->entera ? 0 : escritura->decimales) : -1);
  const bool bajo = *v < minimo || NoLlega(tecleado, minimo);
  const bool alto = *v > maximo || Pasa(tecleado, maximo);
  if ((!bajo && !alto) || (rango.cero && *v == 0.0f)) return v;
  // What the edit shows, typed back, keeps its value.
  if (*v == anterior && Iguales(tecleado, escritura ? ComoSeEscribe(anterior, *escritura) : anterior)) return v;
  return rechazo(bajo ? "Se espera un mayor o igual al mínimo" : "Se espera un menor o igual al máximo");
}


std::optional<float> entrada::LeerTecleado(const std::string& texto) {
  const std::string copia = NormalizarSeparadores(texto);
  if (!EsNumeroEntero(copia)) return std::nullopt;
  const float v = static_cast<float>(LeerReal(copia));
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

bool entrada::EsNumeroTecleado(const std::string& texto) { return EsNumeroEntero(NormalizarSeparadores(texto)); }

float RutinasBasicas::TextoANumero(const std::string& texto) {
  if (texto.empty() || texto == "0" || texto == "00") return 0.0f;
  return ValidarDato(texto, "Cualquiera");
}

float RutinasBasicas::CadenaANumero(std::string texto) {
  if (texto.empty()) return 0.0f;
  const float r = static_cast<float>(LeerReal(CambiarComasPorPuntos(std::move(texto))));
  // A stored number beyond single precision is unusable; it must not reach
  // the model as an infinity.
  return std::isinf(r) ? 0.0f : r;
}
