// The monthly tables of a building's results: by service and carrier,
// demand and solar thermal, photovoltaic distribution.

#include "app/engine/resultados/resultados_tablas_mensuales.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/model/edificio.h"
#include "platform/rtl/numeros.h"

namespace {

using Registro = BaseCalculo::RegistroMensual;
using Rejilla = TablasMensuales::Rejilla;

constexpr const char* kMeses[12] = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                    "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"};

std::string& Celda(Rejilla& r, int columna, int fila) {
  return r.Cells[static_cast<std::size_t>(columna)][static_cast<std::size_t>(fila)];
}

// The rows of the carrier table: label and the carrier that converts them.
struct FilaVector {
  const char* etiqueta;
  const char* vector;
};
constexpr FilaVector kFilasVectores[10] = {
    {"Electricidad_Red", "Electricidad"},  {"GasNatural", "GasNatural"},
    {"Gasoleo_C", "Gasoleo_C"},            {"GLP", "GLP"},
    {"Carbon", "Carbon"},                  {"Biomasa_Pellet", "Biomasa_Pellet"},
    {"Biomasa_Otros", "Biomasa_Otros"},    {"Solar Termica", "Energiasolartermica"},
    {"Fotovoltaica", "Energiasolarfotovoltaica"}, {"Medio_Ambiente", "MedioAmbiente"}};

}  // namespace

struct TablasMensuales::Contexto {
  BaseCalculo b;
  const calculo* calc = nullptr;
  float area = 0;
  bool terciario = false;
  resultados::ServiciosContados contados;

  // A final-energy value of a carrier in the result type `tipo`.
  float Convertir(const char* vector, int tipo, float valor) const {
    return calc->AplicarFactorPaso(vector, tipo, valor);
  }
};

const std::string& TablasMensuales::Rejilla::Celda(int columna, int fila) const {
  static const std::string vacia;
  if (columna < 0 || columna >= NumColumnas || fila < 0 || fila >= MaxFilas) return vacia;
  return Cells[static_cast<std::size_t>(columna)][static_cast<std::size_t>(fila)];
}

std::string TablasMensuales::Numero(float valor, int decimales) { return rtl::NumeroATextoComa(valor, decimales); }

std::string TablasMensuales::PorM2(float valor, float area) {
  if (!(area > 0.0f)) return Numero(0.0f, 2);
  const float q = valor / area;
  return std::isfinite(q) ? Numero(q, 2) : Numero(0.0f, 2);
}

float TablasMensuales::TotalAnualPorM2(int servicio, int tipoResultado, const Edificio& edificio) {
  int fila = 0;
  switch (servicio) {
    case 0: case 1: case 2: case 4: fila = 11; break;
    case 3: case 5: fila = 3; break;
    default: return 0.0f;
  }
  TablasMensuales t;
  t.Rellenar(0, servicio, tipoResultado, edificio);
  return static_cast<float>(rtl::ParseNumberPrefix(t.SGMensual_Cale.Celda(14, fila)));
}

float TablasMensuales::DemandaAnualPorM2(bool calefaccion, const Edificio& edificio) {
  TablasMensuales t;
  t.Rellenar(1, 0, 0, edificio);
  return static_cast<float>(rtl::ParseNumberPrefix(t.SGDemanda_Mensual.Celda(14, calefaccion ? 2 : 3)));
}

TablasMensuales::Contexto TablasMensuales::ContextoDe(const Edificio& edificio) {
  Contexto c;
  c.calc = edificio.GetCalculo();
  c.b = c.calc->Base();
  c.area = resultados::SuperficiePrimerRecinto(edificio);
  c.terciario = edificio.GetDatosGenerales().PerfilUso >= 3;
  c.contados = resultados::ServiciosQueCuenta(edificio, c.b);
  return c;
}

TablasMensuales::EmisionesOrigen TablasMensuales::EmisionesPorOrigen(const Edificio& edificio) {
  EmisionesOrigen o;
  if (edificio.GetCalculo() == nullptr || edificio.NumRecintos() == 0) return o;
  const Contexto c = ContextoDe(edificio);
  // The row "Electricidad_Red" of the table "Total" in CO2, summed as the
  // table sums it; its row "TOTAL" is the certified total.
  float electricidad = 0.0f;
  RecorrerVectores(c, 0, 4, [&](std::size_t, const float v[10]) { electricidad += v[0]; });
  const float totalM2 = TotalPorM2(c, 0, 4);
  // Without an area or with a figure that is not a number, all stay 0.
  if (!(c.area > 0.0f) || !std::isfinite(electricidad / c.area) || !std::isfinite(totalM2)) return o;
  o.electricidad = electricidad;
  o.electricidadM2 = electricidad / c.area;
  o.otrosM2 = totalM2 - o.electricidadM2;
  o.otros = totalM2 * c.area - electricidad;
  return o;
}

void TablasMensuales::Rellenar(int seleccion, int servicio, int tipoResultado, const Edificio& edificio) {
  Label50Visible = false;
  SelectoresServicioVisibles = seleccion == 0;
  if (edificio.GetCalculo() == nullptr || edificio.NumRecintos() == 0) return;

  const Contexto c = ContextoDe(edificio);

  SGDemanda_Mensual.Visible = true;
  SGDemanda_Mensual.Top = 544;
  SGMensual_Solar.Visible = false;
  SGMensual_Cale.Visible = true;

  for (int m = 1; m <= 12; ++m) Celda(SGMensual_Cale, m, 0) = kMeses[m - 1];
  Celda(SGMensual_Cale, 13, 0) = "ANUAL";
  Celda(SGMensual_Cale, 14, 0) = "ANUAL/m2";
  for (Rejilla* r : {&SGDemanda_Mensual, &SGDefecto, &SGMensual_Solar})
    for (int col = 1; col <= 14; ++col) Celda(*r, col, 0) = Celda(SGMensual_Cale, col, 0);

  Celda(SGDefecto, 0, 0) = "Inst. Defecto (kWh)";
  SGDefecto.AnchoColumna0 = 110;
  Label133Visible = false;

  switch (seleccion) {
    case 0:
      PorServicio(c, servicio, tipoResultado);
      break;
    case 1:
      DemandaYSolar(c);
      break;
    case 2:
      RepartoFotovoltaico(c);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// Set 0: by service and energy carrier
// ---------------------------------------------------------------------------

void TablasMensuales::PorServicio(const Contexto& c, int servicio, int tipo) {
  SGDemanda_Mensual.Visible = false;
  Label39Visible = false;
  SGMensual_Solar.Visible = false;
  SGDefecto.Visible = false;
  switch (servicio) {
    case 0:
    case 1:
    case 2:
    case 4:
      TablaPorVectores(c, servicio, tipo);
      TablaDefecto(c, servicio, tipo);
      break;
    case 3:
    case 5:
      TablaVentilacionIluminacion(c, servicio, tipo);
      break;
    default:
      break;
  }
}

// The final energy of month `m` by the rows of the carrier table, each
// service weighed as the table weighs it.
void TablasMensuales::Vectores(const Contexto& c, const Pesos& p, std::size_t m, float q[10]) {
  const BaseCalculo& b = c.b;
  const float sA = p.acs, sC = p.calefaccion, sR = p.refrigeracion, sV = p.ventilacion, sI = p.iluminacion;
  const bool terciario = c.terciario;
  q[0] = sR * (b.ElecEquiposRefrigeracion[m] + b.ElecVentiladoresRefrigeracion[m] + b.ElecBombasRefrigeracion[m] +
               b.DefectoRefrigeracion[m]) +
         sC * (b.ElecEquiposCalefaccion[m] + b.ElecVentiladoresCalefaccion[m] + b.ElecBombasCalefaccion[m]) +
         sA * (b.ElecEquiposACS[m] + b.ElecBombasACS[m]) + sV * b.EFinalVentilacion[m] + sI * b.EFinalIlu[m] -
         (sA * b.FVCompensadaACS[m] + sC * b.FVCompensadaCalefaccion[m] + sR * b.FVCompensadaRefrigeracion[m] +
          sV * b.FVCompensadaVentilacion[m] + sI * b.FVCompensadaIlu[m]);
  // The default hot-water equipment of a tertiary building is electric
  // (its credit counts it), added after the credits as the year's figures
  // are. Panels that cover it all leave the grid's electricity at 0
  // whatever the rounding of the services' credits.
  if (terciario) q[0] += sA * b.DefectoACS[m];
  q[0] = resultados::ElectricidadDeRed(q[0], 0.0f);
  q[1] = sR * b.GasNaturalRefrigeracion[m] + sC * b.GasNaturalCalefaccion[m] + sA * b.GasNaturalACS[m];
  if (!terciario) q[1] += sC * b.DefectoCalefaccion[m] + sA * b.DefectoACS[m];
  q[2] = sR * b.GasoleoRefrigeracion[m] + sC * b.GasoleoCalefaccion[m] + sA * b.GasoleoACS[m];
  if (terciario) q[2] += sC * b.DefectoCalefaccion[m];
  q[3] = sR * b.GLPRefrigeracion[m] + sC * b.GLPCalefaccion[m] + sA * b.GLPACS[m];
  q[4] = sR * b.CarbonRefrigeracion[m] + sC * b.CarbonCalefaccion[m] + sA * b.CarbonACS[m];
  q[5] = sR * b.PelletRefrigeracion[m] + sC * b.PelletCalefaccion[m] + sA * b.PelletACS[m];
  q[6] = sR * b.BiomasaOtrosRefrigeracion[m] + sC * b.BiomasaOtrosCalefaccion[m] + sA * b.BiomasaOtrosACS[m];
  q[7] = sA * (b.EnergiaCaptadaSolar[m] - b.PerdidaTuberiasSolar[m] - b.PerdidaDepositoSolar[m]);
  q[8] = sA * b.FVCompensadaACS[m] + sC * b.FVCompensadaCalefaccion[m] + sR * b.FVCompensadaRefrigeracion[m] +
         sV * b.FVCompensadaVentilacion[m] + sI * b.FVCompensadaIlu[m];
  q[9] = sR * b.MedioAmbienteRefrigeracion[m] + sC * b.MedioAmbienteCalefaccion[m] + sA * b.MedioAmbienteACS[m];
}

// The weights of the services in the table of `servicio`: the "Total"
// weighs the services the certification counts.
TablasMensuales::Pesos TablasMensuales::PesosDe(const Contexto& c, int servicio) {
  Pesos p;
  switch (servicio) {
    case 0:
      p.acs = p.ventilacion = 1.0f;
      p.calefaccion = c.contados.calefaccion ? 1.0f : 0.0f;
      p.refrigeracion = c.contados.refrigeracion ? 1.0f : 0.0f;
      p.iluminacion = c.contados.iluminacion ? 1.0f : 0.0f;
      break;
    case 1: p.calefaccion = 1.0f; break;
    case 2: p.refrigeracion = 1.0f; break;
    case 4: p.acs = 1.0f; break;
    default: break;
  }
  return p;
}

void TablasMensuales::RecorrerVectores(const Contexto& c, int servicio, int tipo,
                                       const std::function<void(std::size_t, const float[10])>& mes) {
  const Pesos pesos = PesosDe(c, servicio);
  for (std::size_t m = 1; m <= 12; ++m) {
    float q[10];
    Vectores(c, pesos, m, q);
    float v[10];
    for (int f = 0; f < 10; ++f) v[f] = c.Convertir(kFilasVectores[f].vector, tipo, q[f]);
    mes(m, v);
  }
}

float TablasMensuales::TotalPorM2(const Contexto& c, int servicio, int tipo) {
  return servicio == 0 ? resultados::TotalContado(c.b, tipo, c.contados) : resultados::AnualServicio(c.b, servicio, tipo);
}

std::array<float, 11> TablasMensuales::AnualPorVectores(const Edificio& edificio, int servicio, int tipoResultado) {
  std::array<float, 11> anual{};
  if (edificio.GetCalculo() == nullptr || edificio.NumRecintos() == 0) return anual;
  const Contexto c = ContextoDe(edificio);
  if (servicio == 3 || servicio == 5) {
    // Grid and photovoltaic electricity, as the service's own table sums them.
    RecorrerVentilacionIluminacion(c, servicio, tipoResultado, [&](std::size_t, float red, float fv) {
      anual[0] += red;
      anual[8] += fv;
    });
    anual[10] = anual[0] + anual[8];
    return anual;
  }
  RecorrerVectores(c, servicio, tipoResultado, [&](std::size_t, const float v[10]) {
    for (std::size_t f = 0; f < 10; ++f) anual[f] += v[f];
  });
  anual[10] = c.area > 0.0f ? TotalPorM2(c, servicio, tipoResultado) * c.area : 0.0f;
  return anual;
}

void TablasMensuales::TablaPorVectores(const Contexto& c, int servicio, int tipo) {
  Rejilla& g = SGMensual_Cale;
  g.Height = 304;
  g.Top = 113;
  g.RowCount = 12;
  g.AnchoColumna0 = 110;
  const bool co2 = tipo == 4;
  Celda(g, 0, 0) = co2 ? "Total (kg CO2)" : "Total (kWh)";

  for (int f = 0; f < 10; ++f) Celda(g, 0, f + 1) = kFilasVectores[f].etiqueta;
  Celda(g, 0, 11) = "TOTAL";

  float anual[12] = {};
  RecorrerVectores(c, servicio, tipo, [&](std::size_t m, const float v[10]) {
    float total = 0.0f;
    const int col = static_cast<int>(m);
    for (int f = 0; f < 10; ++f) {
      Celda(g, col, f + 1) = Numero(v[f], 1);
      anual[f] += v[f];
      total += v[f];
    }
    Celda(g, col, 11) = Numero(total, 1);
    anual[10] += total;
  });
  for (int f = 0; f < 10; ++f) {
    Celda(g, 13, f + 1) = Numero(anual[f], 1);
    Celda(g, 14, f + 1) = PorM2(anual[f], c.area);
  }
  // The year's total is the certified figure, rounded once: the service's
  // (or, for "Total", the building's) as the rating counts it, never the sum
  // of the rounded cells above it. For the whole building, per m2 times the
  // area.
  const float anualM2 = TotalPorM2(c, servicio, tipo);
  Celda(g, 13, 11) = Numero(c.area > 0.0f ? anualM2 * c.area : anual[10], 1);
  Celda(g, 14, 11) = c.area > 0.0f && std::isfinite(anualM2) ? Numero(anualM2, 2) : Numero(0.0f, 2);

  const char* cabecera = nullptr;
  switch (servicio) {
    case 4: cabecera = co2 ? "ACS (kg CO2)" : "ACS (kWh)"; break;
    case 1: cabecera = co2 ? "Cale (kg CO2)" : "Cale (kWh)"; break;
    case 2: cabecera = co2 ? "Refri (kg CO2)" : "Refri (kWh)"; break;
    default: break;
  }
  if (cabecera != nullptr) Celda(g, 0, 0) = cabecera;
}

void TablasMensuales::TablaDefecto(const Contexto& c, int servicio, int tipo) {
  const BaseCalculo& b = c.b;
  const char* etiqueta = nullptr;
  const char* vector = nullptr;
  const Registro* serie = nullptr;
  int top = 457;
  switch (servicio) {
    case 4:
      etiqueta = c.terciario ? "Defecto Electricidad" : "Defecto GasNatural";
      vector = c.terciario ? "Electricidad" : "GasNatural";
      serie = &b.DefectoACS;
      break;
    case 1:
      etiqueta = c.terciario ? "Defecto Gasoleo_C" : "Defecto GasNatural";
      vector = c.terciario ? "Gasoleo_C" : "GasNatural";
      serie = &b.DefectoCalefaccion;
      top = 437;
      break;
    case 2:
      etiqueta = "Defecto Electricidad";
      vector = "Electricidad";
      serie = &b.DefectoRefrigeracion;
      break;
    default:
      return;
  }
  Rejilla& g = SGDefecto;
  Celda(g, 0, 1) = etiqueta;
  float suma = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) {
    const float v = c.Convertir(vector, tipo, (*serie)[m]);
    Celda(g, static_cast<int>(m), 1) = Numero(v, 1);
    suma += v;
  }
  Celda(g, 13, 1) = Numero(suma, 1);
  Celda(g, 14, 1) = PorM2(suma, c.area);
  g.Visible = tipo == 0;
  g.Top = top;
}

void TablasMensuales::RecorrerVentilacionIluminacion(const Contexto& c, int servicio, int tipo,
                                                     const std::function<void(std::size_t, float, float)>& mes) {
  const BaseCalculo& b = c.b;
  const Registro& E = servicio == 3 ? b.EFinalVentilacion : b.EFinalIlu;
  const Registro& C = servicio == 3 ? b.FVCompensadaVentilacion : b.FVCompensadaIlu;
  for (std::size_t m = 1; m <= 12; ++m)
    mes(m, c.Convertir("Electricidad", tipo, resultados::ElectricidadDeRed(E[m], C[m])),
        c.Convertir("Energiasolarfotovoltaica", tipo, C[m]));
}

void TablasMensuales::TablaVentilacionIluminacion(const Contexto& c, int servicio, int tipo) {
  const bool ventilacion = servicio == 3;
  const bool co2 = tipo == 4;
  Rejilla& g = SGMensual_Cale;
  g.Height = 240;
  g.RowCount = 4;
  g.AnchoColumna0 = 110;
  Celda(g, 0, 0) = ventilacion ? (co2 ? "Vent (kg CO2)" : "Vent (kWh)") : (co2 ? "Ilu (kg CO2)" : "Ilu (kWh)");
  Celda(g, 0, 1) = "Electricidad_Red";
  Celda(g, 0, 2) = "Fotovoltaica";
  Celda(g, 0, 3) = "TOTAL";
  float red = 0.0f, fv = 0.0f;
  RecorrerVentilacionIluminacion(c, servicio, tipo, [&](std::size_t m, float r1, float r2) {
    const int col = static_cast<int>(m);
    Celda(g, col, 1) = Numero(r1, 1);
    Celda(g, col, 2) = Numero(r2, 1);
    Celda(g, col, 3) = Numero(r1 + r2, 1);
    red += r1;
    fv += r2;
  });
  const float total = red + fv;
  const float anual[3] = {red, fv, total};
  for (int f = 0; f < 3; ++f) {
    Celda(g, 13, f + 1) = Numero(anual[f], 1);
    Celda(g, 14, f + 1) = PorM2(anual[f], c.area);
  }
}

// ---------------------------------------------------------------------------
// Set 1: demand and solar thermal
// ---------------------------------------------------------------------------

float TablasMensuales::SolarAportada(const Contexto& c, std::size_t m) {
  const BaseCalculo& b = c.b;
  return b.EnergiaCaptadaSolar[m] - b.PerdidaTuberiasSolar[m] - b.PerdidaDepositoSolar[m];
}

float TablasMensuales::SolarAportadaAnual(const Edificio& edificio) {
  if (edificio.GetCalculo() == nullptr || edificio.NumRecintos() == 0) return 0.0f;
  const Contexto c = ContextoDe(edificio);
  float anual = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) anual += SolarAportada(c, m);
  return anual;
}

void TablasMensuales::DemandaYSolar(const Contexto& c) {
  const BaseCalculo& b = c.b;
  const float A = c.area;

  Rejilla& s = SGMensual_Solar;
  s.Visible = true;
  s.RowCount = 6;
  s.Height = 200;
  s.Top = 300;
  s.AnchoColumna0 = 130;
  Celda(s, 0, 0) = "Inst.term.solar  kWh  ";
  Celda(s, 0, 1) = "Rad.sobre captadores";
  Celda(s, 0, 2) = "E.captada captadores";
  Celda(s, 0, 3) = "Perd.tuberias campo";
  Celda(s, 0, 4) = "Perd.deposito solar";
  Celda(s, 0, 5) = "Total Energia aportada";
  float solar[5] = {};
  for (std::size_t m = 1; m <= 12; ++m) {
    const float v[5] = {b.RadiacionCaptadores[m], b.EnergiaCaptadaSolar[m], b.PerdidaTuberiasSolar[m],
                        b.PerdidaDepositoSolar[m], SolarAportada(c, m)};
    for (int f = 0; f < 5; ++f) {
      Celda(s, static_cast<int>(m), f + 1) = Numero(v[f], 1);
      solar[f] += v[f];
    }
  }
  for (int f = 0; f < 5; ++f) {
    Celda(s, 13, f + 1) = Numero(solar[f], 1);
    Celda(s, 14, f + 1) = PorM2(solar[f], A);
  }

  SGDefecto.Visible = false;

  Rejilla& g = SGMensual_Cale;
  Rejilla& d = SGDemanda_Mensual;
  g.RowCount = 5;
  g.Height = 150;
  g.AnchoColumna0 = 110;
  Celda(g, 0, 0) = "Instalacion ACS kWh";
  Celda(g, 0, 1) = "Demanda ACS";
  Celda(g, 0, 2) = "Deposito ACS";
  Celda(g, 0, 3) = "Recirculacion";
  Celda(g, 0, 4) = "Total ACS";
  float deposito = 0.0f, recirculacion = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) {
    const int col = static_cast<int>(m);
    const float D = A * b.DemandaACS[m];
    const float total = D + b.PerdidaRecirculacionACS[m] + b.PerdidaDepositoACS[m];
    Celda(g, col, 1) = Numero(D, 1);
    Celda(d, col, 1) = Numero(D, 1);
    Celda(g, col, 2) = Numero(b.PerdidaDepositoACS[m], 1);
    Celda(g, col, 3) = Numero(b.PerdidaRecirculacionACS[m], 1);
    Celda(g, col, 4) = Numero(total, 1);
    deposito += b.PerdidaDepositoACS[m];
    recirculacion += b.PerdidaRecirculacionACS[m];
  }
  const float Dy = A * b.DemandaACS[0];
  const float totalAnual = Dy + recirculacion + deposito;
  const float anual[4] = {Dy, deposito, recirculacion, totalAnual};
  for (int f = 0; f < 4; ++f) {
    Celda(g, 13, f + 1) = Numero(anual[f], 1);
    Celda(g, 14, f + 1) = PorM2(anual[f], A);
  }

  d.RowCount = 4;
  d.AnchoColumna0 = 110;
  Celda(d, 13, 1) = Numero(Dy, 1);
  Celda(d, 14, 1) = PorM2(Dy, A);
  Celda(d, 0, 0) = "Demanda (kWh)";
  Celda(d, 0, 1) = "ACS";
  Celda(d, 0, 2) = "Calefaccion";
  Celda(d, 0, 3) = "Refrigeracion";
  // Heating demand is stored negative and shown positive; a month without
  // heating shows 0, never a negative zero.
  auto calefaccion = [&](std::size_t m) { return -A * b.DemandaCalefaccion[m] + 0.0f; };
  auto refrigeracion = [&](std::size_t m) { return A * b.DemandaRefrigeracion[m] + 0.0f; };
  for (std::size_t m = 1; m <= 12; ++m) {
    const int col = static_cast<int>(m);
    Celda(d, col, 2) = Numero(calefaccion(m), 0);
    Celda(d, col, 3) = Numero(refrigeracion(m), 0);
  }
  float Hy = 0.0f, Cy = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) {
    Hy += calefaccion(m);
    Cy += refrigeracion(m);
  }
  Celda(d, 13, 2) = Numero(Hy, 1);
  Celda(d, 13, 3) = Numero(Cy, 1);
  Celda(d, 14, 2) = PorM2(Hy, A);
  Celda(d, 14, 3) = PorM2(Cy, A);
  d.Height = 104;

  Label39Visible = false;
}

// ---------------------------------------------------------------------------
// Set 2: photovoltaic distribution
// ---------------------------------------------------------------------------

void TablasMensuales::RepartoFotovoltaico(const Contexto& c) {
  const BaseCalculo& b = c.b;
  const float A = c.area;
  const bool terciario = c.terciario;

  Label39Caption =
      "Energía eléctrica (kWh) a compensar en cada servicio debido a la instalación fotovoltaica para EPBD";
  SGDefecto.Visible = false;
  Rejilla& g = SGMensual_Cale;
  Rejilla& d = SGDemanda_Mensual;
  d.Height = 221;
  d.Top = 444;
  Label39Visible = true;
  Label39Top = 420;
  g.Height = 284;
  g.RowCount = 10;
  g.AnchoColumna0 = 110;
  static constexpr const char* kServicios[10] = {"Electricidad (kWh)", "ACS", "Calefaccion", "Refrigeracion",
                                                 "Ventilacion", "Iluminacion", "Total", "", "FV paneles",
                                                 "FV a compensar"};
  for (int f = 0; f < 10; ++f) Celda(g, 0, f) = kServicios[f];
  if (!terciario) Celda(g, 0, 5).clear();
  Celda(d, 0, 0) = "FV compensar(kWh)";
  d.RowCount = 6;
  d.AnchoColumna0 = 110;
  static constexpr const char* kCompensaciones[5] = {"Compens.ACS", "Compens.Calef", "Compens.Refrig",
                                                     "Compens.Ventil", "Compens.Ilumin"};
  for (int f = 0; f < 5; ++f) Celda(d, 0, f + 1) = kCompensaciones[f];
  if (!terciario) Celda(d, 0, 5).clear();

  float sumaServicio[6] = {};  // rows 1..5 and the total
  float sumaPaneles = 0.0f, sumaCompensar = 0.0f;
  float sumaCreditos[5] = {};
  for (std::size_t m = 1; m <= 12; ++m) {
    const int col = static_cast<int>(m);
    // Lighting is a service only of tertiary buildings.
    const float elec[5] = {b.ElectricidadACS[m], b.ElectricidadCalefaccion[m], b.ElectricidadRefrigeracion[m],
                           b.EFinalVentilacion[m], terciario ? b.EFinalIlu[m] : 0.0f};
    const float credito[5] = {b.FVCompensadaACS[m], b.FVCompensadaCalefaccion[m], b.FVCompensadaRefrigeracion[m],
                              b.FVCompensadaVentilacion[m], terciario ? b.FVCompensadaIlu[m] : 0.0f};
    float T = 0.0f;
    for (int f = 0; f < 5; ++f) {
      if (f == 4 && !terciario)
        Celda(g, col, 5).clear();
      else
        Celda(g, col, f + 1) = Numero(elec[f], 1);
      sumaServicio[f] += elec[f];
      T += elec[f];
    }
    Celda(g, col, 6) = Numero(T, 1);
    sumaServicio[5] += T;
    Celda(g, col, 7).clear();
    const float P = b.ProduccionFV[m];
    Celda(g, col, 8) = Numero(P, 1);
    sumaPaneles += P;
    float compensar = 0.0f;
    for (float v : credito) compensar += v;
    Celda(g, col, 9) = Numero(compensar, 1);
    sumaCompensar += compensar;

    if (T > 0.0f && P > 0.0f) {
      for (int f = 0; f < 5; ++f) {
        if (f == 4 && !terciario) {
          Celda(d, col, 5).clear();
          continue;
        }
        Celda(d, col, f + 1) = Numero(credito[f], 1);
        sumaCreditos[f] += credito[f];
      }
    } else {
      for (int f = 1; f <= 4; ++f) Celda(d, col, f) = Numero(0.0f, 1);
      Celda(d, col, 5) = terciario ? Numero(0.0f, 1) : std::string();
    }
  }

  const float anual[9] = {sumaServicio[0], sumaServicio[1], sumaServicio[2], sumaServicio[3], sumaServicio[4],
                          sumaServicio[5], 0.0f, sumaPaneles, sumaCompensar};
  for (int f = 1; f <= 9; ++f) {
    const bool vacia = f == 7 || (f == 5 && !terciario);
    Celda(g, 13, f) = vacia ? std::string() : Numero(anual[f - 1], 1);
  }
  for (int f = 1; f <= 9; ++f) {
    const bool vacia = f == 7 || (f == 5 && !terciario);
    Celda(g, 14, f) = vacia ? std::string() : PorM2(anual[f - 1], A);
  }

  const bool conServicios = sumaServicio[5] > 0.0f;
  for (int f = 1; f <= 5; ++f) {
    if (f == 5 && !terciario) {
      Celda(d, 13, 5).clear();
      Celda(d, 14, 5).clear();
      continue;
    }
    const float v = conServicios ? sumaCreditos[f - 1] : 0.0f;
    Celda(d, 13, f) = Numero(v, 1);
  }
  for (int f = 1; f <= (terciario ? 5 : 4); ++f) {
    const float v = conServicios ? sumaCreditos[f - 1] : 0.0f;
    Celda(d, 14, f) = conServicios ? PorM2(v, A) : Numero(0.0f, 2);
  }
}
