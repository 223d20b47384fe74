// Performance curves of the generators, fan and pump power.

#include <cmath>

#include "app/engine/calculo.h"
#include "app/entry/funbas.h"
#include "app/model/sistema_residencial.h"

namespace {

// c0 + c1·a + c2·a² + c3·b + c4·b² + c5·a·b
double Bicuadratica(double a, double b, double c0, double c1, double c2, double c3, double c4, double c5) {
  return c0 + c1 * a + c2 * a * a + c3 * b + c4 * b * b + c5 * a * b;
}

double Cubica(double x, double d0, double d1, double d2, double d3) { return d0 + d1 * x + d2 * x * x + d3 * x * x * x; }

// Part-load cubic, rule L1: x above 1 is taken as 1; 0 at or below 0.
float CubicaL1(float x, float d0, float d1, float d2, float d3) {
  if (x > 1.0f) x = 1.0f;
  if (x <= 0.0f) return 0.0f;
  return static_cast<float>(Cubica(x, d0, d1, d2, d3));
}

// ºC to ºF as the default curves take it: 9·T·0.2 + 32, stored single.
float Fahrenheit(float t) { return static_cast<float>(9.0L * t * 0.2L + 32.0L); }

// No generator works above its capacity: a part-load curve is read at a
// load ratio of at most 1 (the load above it stays uncovered).
float HastaPlenaCarga(float x) { return x > 1.0f ? 1.0f : x; }

// Run fraction R(x) = x / (0.088065 + 1.137742·x − 0.225806·x²), x at most
// 1; 0 when the denominator is 0.
float FraccionFuncionamiento(float x) {
  x = HastaPlenaCarga(x);
  const double d = 0.088065 + 1.137742 * x - 0.225806 * double(x) * x;
  if (d == 0.0) return 0.0f;
  return static_cast<float>(x / d);
}

float Reciproco(double v) { return v == 0.0 ? 0.0f : static_cast<float>(1.0 / v); }

}  // namespace

float calculo::CurvaCapacidadCalorAW(float Tws, float The, const Instalaciones& i) const {
  if (The > i.TeCambio)
    return static_cast<float>(Bicuadratica(Tws, The, i.aaQ0, i.aaQ1, i.aaQ2, i.aaQ3, i.aaQ4, i.aaQ5));
  return static_cast<float>(Bicuadratica(Tws, The, i.abQ0, i.abQ1, i.abQ2, i.abQ3, i.abQ4, i.abQ5));
}

float calculo::CurvaConsumoCalorAW(float Tws, float The, const Instalaciones& i) const {
  if (The > i.TeCambio)
    return static_cast<float>(Bicuadratica(Tws, The, i.baQ0, i.baQ1, i.baQ2, i.baQ3, i.baQ4, i.baQ5));
  return static_cast<float>(Bicuadratica(Tws, The, i.bbQ0, i.bbQ1, i.bbQ2, i.bbQ3, i.bbQ4, i.bbQ5));
}

float calculo::CurvaCargaParcialCalorAW(float fcp, const Instalaciones& i) const {
  return CubicaL1(fcp, i.cQ0, i.cQ1, i.cQ2, i.cQ3);
}

float calculo::CapacidadCalorAWDefecto(float, float The) const {
  return static_cast<float>(0.8232 + 0.0281 * The + 0.0002 * double(The) * The);
}

float calculo::ConsumoCalorAWDefecto(float, float The) const {
  return static_cast<float>(0.9496 + 0.009 * The - 0.0001 * double(The) * The);
}

float calculo::CargaParcialCalorAWDefecto(float fcp) const {
  return CubicaL1(fcp, 0.0856522f, 0.938814f, -0.183436f, 0.15897f);
}

float calculo::FactorTemperaturaCaldera(const std::string&, float) const { return 1.0f; }

float calculo::LimitarFraccion(float x) const { return x > 1.0f ? 1.0f : x; }

float calculo::FactorCargaParcialCaldera(const std::string& tipo, float fcp) const {
  const double x = fcp > 1.0f ? 1.0 : fcp;
  if (tipo == "Electrica") return static_cast<float>(0.9363 + 0.0637 * x);
  if (tipo == "Estandar") return static_cast<float>(0.97 + 0.03 * x);
  if (tipo == "Condensacion") return static_cast<float>(1.0914 - 0.0914 * x);
  if (tipo == "Biomasa") return static_cast<float>(0.7159 + 0.2841 * x);
  return 1.0f;  // "Baja temperatura" and any other text
}

float calculo::CurvaCargaParcialCaldera(float fcp, const Instalaciones& i) const {
  return static_cast<float>(Cubica(HastaPlenaCarga(fcp), i.cC0, i.cC1, i.cC2, i.cC3));
}

float calculo::CurvaTemperaturaCaldera(float Timp, const Instalaciones& i) const {
  return static_cast<float>(Cubica(Timp, i.gC0, i.gC1, i.gC2, i.gC3));
}

float calculo::FactorCorreccionCaldera(const std::string&, float) const { return 1.0f; }

float calculo::CurvaCapacidadBCDefecto(float Tws, float Tse) const {
  const float a = Fahrenheit(Tws), b = Fahrenheit(Tse);
  if (b > 39.0f) return static_cast<float>(Bicuadratica(a, b, -0.347455, -0.002248, 0, 0.059322, -0.000526, 0));
  return static_cast<float>(Bicuadratica(a, b, 0.582512, -0.001308, -0.000001, 0.006413, 0.000189, -0.000016));
}

float calculo::CurvaConsumoBCDefecto(float Tws, float Tse) const {
  const float a = Fahrenheit(Tws), b = Fahrenheit(Tse);
  if (b > 39.0f) return Reciproco(Bicuadratica(a, b, 1.039924, 0.0146, 0.000006, -0.050526, 0.000635, -0.000154));
  return Reciproco(Bicuadratica(a, b, -0.394123, 0.019639, 0.000004, 0.01219, -0.00001, -0.000277));
}

float calculo::CargaParcialBCDefecto(float x) const { return FraccionFuncionamiento(x); }

float calculo::CapacidadFrioAWDefecto(float Tws, float Tse) const {
  return static_cast<float>(
      Bicuadratica(Fahrenheit(Tws), Fahrenheit(Tse), 0.813499, 0.011955, 0.000115, -0.004194, 0.000003, -0.000046));
}

float calculo::CurvaCapacidadFrioAW(float Tws, float Tse, const Instalaciones& i) const {
  return static_cast<float>(Bicuadratica(Tws, Tse, i.aR0, i.aR1, i.aR2, i.aR3, i.aR4, i.aR5));
}

float calculo::CurvaConsumoFrioAW(float Tws, float Tse, const Instalaciones& i) const {
  return static_cast<float>(Bicuadratica(Tws, Tse, i.bR0, i.bR1, i.bR2, i.bR3, i.bR4, i.bR5));
}

float calculo::CurvaCargaParcialFrioAW(float fcp, const Instalaciones& i) const {
  if (fcp <= 0.0f) return 0.0f;
  return static_cast<float>(Cubica(HastaPlenaCarga(fcp), i.cR0, i.cR1, i.cR2, i.cR3));
}

float calculo::RelacionCapacidadConsumoFrioAW(float Tws, float Tse, const Instalaciones& i) const {
  const float consumo = CurvaConsumoFrioAW(Tws, Tse, i);
  if (consumo == 0.0f) return 0.0f;
  return CurvaCapacidadFrioAW(Tws, Tse, i) / consumo;
}

float calculo::FraccionFuncionamientoFrioAW(float fcp, const Instalaciones& i) const {
  fcp = HastaPlenaCarga(fcp);
  const float c = CurvaCargaParcialFrioAW(fcp, i);
  if (c == 0.0f) return 0.0f;
  return fcp / c;
}

float calculo::ConsumoFrioAWDefecto(float Tws, float Tse) const {
  return Reciproco(
      Bicuadratica(Fahrenheit(Tws), Fahrenheit(Tse), 0.631347, -0.009002, 0.000109, 0.004651, 0.000058, -0.000097));
}

float calculo::FraccionFuncionamientoFrioAWDefecto(float x) const { return FraccionFuncionamiento(x); }

float calculo::CapacidadFrioAADefecto(float Thi, float Tse) const {
  return static_cast<float>(
      Bicuadratica(Thi, Tse, 0.880784506, 0.014247648, 0.000554364, -0.007558056, 0.0000329832, -0.000191711));
}

float calculo::CapacidadSensibleFrioAADefecto(float Thi, float Tsi, float Tse) const {
  const double a = Thi, c = Tsi, b = Tse;
  return static_cast<float>(0.500601825 - 0.046438331 * a - 0.000324724 * a * a + 0.069957819 * c -
                            0.0000342756 * c * c - 0.013202081 * b + 0.0000793065 * b * b);
}

float calculo::ConsumoFrioAADefecto(float Thi, float Tse) const {
  return static_cast<float>(
      Bicuadratica(Thi, Tse, 0.1117801, 0.028493334, -0.000411156, 0.021414276, 0.000161125, -0.000679104));
}

float calculo::CargaParcialFrioAADefecto(float fcp) const {
  return CubicaL1(fcp, 0.20123007f, -0.0312175f, 1.9504979f, -1.1205104f);
}

float calculo::CurvaCapacidadCalorAA(float Tsi, float The, const Instalaciones& i) const {
  return CurvaCapacidadCalorAW(Tsi, The, i);  // same split bi-quadratic
}

float calculo::CurvaConsumoCalorAA(float Tsi, float The, const Instalaciones& i) const {
  return CurvaConsumoCalorAW(Tsi, The, i);
}

float calculo::CurvaCargaParcialCalorAA(float fcp, const Instalaciones& i) const {
  return CubicaL1(fcp, i.cQ0, i.cQ1, i.cQ2, i.cQ3);
}

float calculo::CurvaCapacidadFrioAA(float Thi, float Tse, const Instalaciones& i) const {
  return static_cast<float>(Bicuadratica(Thi, Tse, i.aR0, i.aR1, i.aR2, i.aR3, i.aR4, i.aR5));
}

float calculo::CapacidadSensibleFrioAA(float Thi, float Tsi, float Tse, const Instalaciones& i) const {
  const float Qt = i.QFrioTot1, Qs = i.QFrioSen1;
  const float C = CapacidadFrioAADefecto(Thi, Tse) * Qt;
  const bool vrv = instal::EquipoDe(i.Seleccion) == instal::Equipo::CaudalRefrigeranteVariable;
  if ((i.Fabricante == "Defecto" || i.Fabricante.empty()) && !vrv) {
    const double a = Thi, c = Tsi, b = Tse;
    return static_cast<float>(i.eR0 + i.eR1 * a + i.eR2 * a * a + i.eR3 * c + i.eR4 * c * c + i.eR5 * b +
                              i.eR6 * b * b);
  }
  const float sensibleNominal = vrv ? 0.7f * Qt : Qs;
  const float r = FunBas->RelacionSensibleBateria(27.0f, 19.0f, 35.0f, Qt, sensibleNominal, 101325.0f, Tsi, Thi,
                                                  Tse, C);
  return std::isfinite(r) ? r : 0.0f;
}

float calculo::CurvaConsumoFrioAA(float Thi, float Tse, const Instalaciones& i) const {
  return static_cast<float>(Bicuadratica(Thi, Tse, i.bR0, i.bR1, i.bR2, i.bR3, i.bR4, i.bR5));
}

float calculo::CurvaCargaParcialFrioAA(float fcp, const Instalaciones& i) const {
  return CubicaL1(fcp, i.cR0, i.cR1, i.cR2, i.cR3);
}

float calculo::CapacidadCalorAADefecto(float, float The) const {
  return static_cast<float>(0.8147414872 + 0.030682602 * The + 0.0000323028 * double(The) * The);
}

float calculo::ConsumoCalorAADefecto(float The) const {
  return static_cast<float>(1.201222828 - 0.04006338 * The + 0.0010877 * double(The) * The);
}

float calculo::CargaParcialCalorAADefecto(float fcp) const {
  return CubicaL1(fcp, 0.08565215f, 0.93881371f, -0.1834361f, 0.15897022f);
}

// --- Fans and pumps -------------------------------------------------------------

float calculo::PotenciaVentilador(int numero, float caudal, float presion, float rendimiento) const {
  // A fan without efficiency draws nothing (never a division by zero).
  if (rendimiento == 0.0f) return 0.0f;
  const float w = static_cast<float>(numero * (caudal / 3600.0) * presion / rendimiento);
  return static_cast<float>(w * 0.001);
}

float calculo::PotenciaBomba(float caudal, float altura, float rendimiento, const std::string& control,
                             float fraccion) const {
  if (rendimiento == 0.0f) return 0.0f;
  const double x = fraccion > 1.0f ? 1.0 : fraccion;
  const float P = static_cast<float>(9800.0 * altura * (caudal / 3600.0 / 1000.0) / rendimiento);
  const double F = 1.137742 * x + 0.088065 - 0.22806 * x * x;
  double p = P;
  if (control == "Cte") {
    p = P;
  } else if (control == "Vble P=Cte") {
    p = F == 0.0 ? 0.0 : P * x / F;
  } else if (control == "Vble Po=P/2" || control == "Vble DT=Cte") {
    p = F == 0.0 ? 0.0 : P * (0.5 * x + 0.5 * x * x) / F;
  }
  return static_cast<float>(p * 0.001);
}
