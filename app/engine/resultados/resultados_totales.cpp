#include "app/engine/resultados/resultados_totales.h"

#include <array>

#include "app/entry/rutinas/basicas/reglas.h"

namespace resultados {

namespace {

// Rows of the monthly records by result type, in the order heating,
// cooling, hot water, ventilation, lighting.
constexpr std::array<std::array<int, 5>, kNumTiposResultado> kFilas = {{
    {11, 10, 12, 14, 13},  // final energy
    {6, 5, 7, 8, 9},       // total primary energy
    {16, 15, 17, 19, 18},  // non-renewable primary energy
    {21, 20, 22, 23, 24},  // renewable primary energy
    {1, 0, 2, 4, 3},       // CO2 emissions
}};

}  // namespace

bool ServicioSinCalificar(const DatosGenerales& datos, const BaseCalculo& escalas, int servicio) {
  // The indicators of the service: demand, CO2 emissions, non-renewable
  // primary energy.
  static constexpr std::array<int, 3> kCalefaccion = {1, 3, 6}, kRefrigeracion = {2, 4, 7};
  if (servicio != 1 && servicio != 2) return false;
  auto escala = [&escalas](int i) {
    basicas::LimitesIndicador l;
    for (int k = 0; k < 6; ++k)
      l[static_cast<std::size_t>(k)] = escalas.LimitesEscala(k)[static_cast<std::size_t>(i)];
    return l;
  };
  for (int i : servicio == 1 ? kCalefaccion : kRefrigeracion)
    if (!basicas::SinCalificacion(datos.PerfilUso, escala(i), escala(0))) return false;
  return true;
}

ServiciosContados ServiciosQueCuenta(const DatosGenerales& datos, const BaseCalculo& escalas) {
  ServiciosContados c;
  const bool simulacion = datos.Tiposimulacion == "Simulacion";
  c.calefaccion = simulacion || !ServicioSinCalificar(datos, escalas, 1);
  c.refrigeracion = simulacion || !ServicioSinCalificar(datos, escalas, 2);
  c.iluminacion = datos.PerfilUso >= 3;
  return c;
}

float AnualServicio(const BaseCalculo& b, int servicio, int tipoResultado) {
  if (tipoResultado < 0 || tipoResultado >= kNumTiposResultado) return 0.0f;
  const auto& filas = kFilas[static_cast<std::size_t>(tipoResultado)];
  switch (servicio) {
    case 1: return b.ResultadosMensuales(filas[0])[0];
    case 2: return b.ResultadosMensuales(filas[1])[0];
    case 4: return b.ResultadosMensuales(filas[2])[0];
    case 3: return b.ResultadosMensuales(filas[3])[0];
    case 5: return b.ResultadosMensuales(filas[4])[0];
    default: return 0.0f;
  }
}

float TotalContado(const BaseCalculo& b, int tipoResultado, ServiciosContados contados) {
  if (tipoResultado < 0 || tipoResultado >= kNumTiposResultado) return 0.0f;
  float t = 0.0f;
  if (contados.calefaccion) t += AnualServicio(b, 1, tipoResultado);
  if (contados.refrigeracion) t += AnualServicio(b, 2, tipoResultado);
  t += AnualServicio(b, 4, tipoResultado);
  t += AnualServicio(b, 3, tipoResultado);
  if (contados.iluminacion) t += AnualServicio(b, 5, tipoResultado);
  return t;
}

float ConsumoHE0(const BaseCalculo& b, int tipoResultado, const DatosGenerales& datos) {
  ServiciosContados he0;
  he0.refrigeracion = true;
  he0.iluminacion = datos.PerfilUso >= 3;
  return TotalContado(b, tipoResultado, he0);
}

}  // namespace resultados
