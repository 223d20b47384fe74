#include "app/engine/resultados/resultados_totales.h"

#include <array>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/model/edificio.h"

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

bool ServicioSinCalificar(const std::string& zona, const DatosGenerales& datos, const BaseCalculo& escalas,
                          int servicio) {
  // The indicators of each service: demand, CO2 emissions, non-renewable
  // primary energy (hot water and lighting have no demand scale).
  static constexpr std::array<int, 3> kCalefaccion = {1, 3, 6}, kRefrigeracion = {2, 4, 7};
  static constexpr std::array<int, 2> kACS = {5, 8}, kIluminacion = {10, 11};
  auto escala = [&escalas](int i) {
    basicas::LimitesIndicador l;
    for (int k = 0; k < 6; ++k)
      l[static_cast<std::size_t>(k)] = escalas.LimitesEscala(k)[static_cast<std::size_t>(i)];
    return l;
  };
  auto sinCalificar = [&](const auto& indicadores) {
    for (int i : indicadores)
      if (!basicas::SinCalificacion(zona, datos.PerfilUso, i, escala(i), escala(0))) return false;
    return true;
  };
  switch (servicio) {
    case 1: return sinCalificar(kCalefaccion);
    case 2: return sinCalificar(kRefrigeracion);
    case 4: return sinCalificar(kACS);
    case 5: return sinCalificar(kIluminacion);
    default: return false;
  }
}

bool ServicioSinCalificar(const Edificio& edificio, const BaseCalculo& escalas, int servicio) {
  return ServicioSinCalificar(edificio.GetLocalizacion().ZonaClimatica, edificio.GetDatosGenerales(), escalas,
                              servicio);
}

std::string LetraCertificada(const BaseCalculo& b, int indicador) {
  switch (indicador) {
    case 0: return b.LetraEmisionesTotales;
    case 1: return b.LetraDemandaCalefaccion;
    case 2: return b.LetraDemandaRefrigeracion;
    case 3: return b.LetraEmisionesCalefaccion;
    case 4: return b.LetraEmisionesRefrigeracion;
    case 5: return b.LetraEmisionesACS;
    case 6: return b.LetraEPriNoRCalefaccion;
    case 7: return b.LetraEPriNoRRefrigeracion;
    case 8: return b.LetraEPriNoRACS;
    case 9: return b.LetraEPriNoRTotales;
    case 10: return FunBas->ClaseEnergetica("EmisionesIlu", b.EmisionesIlu[0]);
    case 11: return FunBas->ClaseEnergetica("EPriNoRIlu", b.EPriNoRIlu[0]);
    default: return {};
  }
}

std::string LetraEnFichero(const BaseCalculo& b, int indicador) {
  const std::string l = LetraCertificada(b, indicador);
  return l == "( - )" ? std::string("A") : l;
}

ServiciosContados ServiciosQueCuenta(const std::string& zona, const DatosGenerales& datos, const BaseCalculo& escalas) {
  ServiciosContados c;
  const bool simulacion = datos.Tiposimulacion == "Simulacion";
  // A building without any scale (no reference built, or not yet) rates
  // nothing: its total is the sum of all its services.
  basicas::LimitesIndicador total;
  for (int k = 0; k < 6; ++k) total[static_cast<std::size_t>(k)] = escalas.LimitesEscala(k)[0];
  const bool sinEscala = basicas::EscalaVacia(total);
  auto cuenta = [&](int servicio) {
    return simulacion || sinEscala || !ServicioSinCalificar(zona, datos, escalas, servicio);
  };
  c.calefaccion = cuenta(1);
  c.refrigeracion = cuenta(2);
  c.acs = cuenta(4);
  c.iluminacion = datos.PerfilUso >= 3 && cuenta(5);
  return c;
}

ServiciosContados ServiciosQueCuenta(const Edificio& edificio, const BaseCalculo& escalas) {
  return ServiciosQueCuenta(edificio.GetLocalizacion().ZonaClimatica, edificio.GetDatosGenerales(), escalas);
}

float FotovoltaicaUsada(const BaseCalculo& b, bool terciario) {
  float usada = 0;
  for (std::size_t m = 1; m <= 12; ++m) {
    usada += b.FVCompensadaACS[m] + b.FVCompensadaCalefaccion[m] + b.FVCompensadaRefrigeracion[m] +
             b.FVCompensadaVentilacion[m];
    if (terciario) usada += b.FVCompensadaIlu[m];
  }
  return usada;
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
  if (contados.acs) t += AnualServicio(b, 4, tipoResultado);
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
