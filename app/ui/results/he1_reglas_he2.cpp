// HE2 tab: demand, energy and emissions by service and month, seasonal
// efficiencies and the conversion factors.

#include "app/ui/results/he1_reglas.h"

#include "app/engine/calculo.h"
#include "platform/rtl/numeros.h"

#include <cmath>

namespace he1 {

namespace {

using Registro = BaseCalculo::RegistroMensual;

// F(d, p): fixed, d decimals, at most p significant digits. A figure with
// more integer digits than that is rounded to p significant digits and
// written whole ("106990,0", not "1,0699E5"): a chart title is read, not
// decoded.
std::string F(float v, int d, int p) {
  std::string t = rtl::FormatFixed(v, p, d);
  if (t.find('E') == std::string::npos) return t;
  const long double escala = std::pow(10.0L, std::floor(std::log10(std::fabs(static_cast<long double>(v)))) + 1 - p);
  return rtl::FormatDecimals(std::round(v / escala) * escala, d);
}

struct TrioFilas {
  const Registro BaseCalculo::*refrigeracion;
  const Registro BaseCalculo::*calefaccion;
  const Registro BaseCalculo::*acs;
  const char* prefijoServicio;
  const char* prefijoTotal;
  const char* medio;
  const char* sufijo;
  int precisionTotal;
};

// Items 1 to 5 of the result selector. The heading adds heating, cooling
// and hot water only, and says so: it is not the building's total.
const TrioFilas kTrios[] = {
    {&BaseCalculo::EFinalRefrigeracion, &BaseCalculo::EFinalCalefaccion, &BaseCalculo::EFinalACS,
     "Energía final por servicio (kWh/m2 año):  Calefacción ",
     "Energía final total de calefacción, refrigeración y ACS: ",
     " (kWh/m2 año) que supone un total de ", " (kWh/año)", 8},
    {&BaseCalculo::EPTotalRefrigeracion, &BaseCalculo::EPTotalCalefaccion, &BaseCalculo::EPTotalACS,
     "Energía primaria total por servicio (kWh/m2 año):  Calefacción ",
     "Energía primaria total de calefacción, refrigeración y ACS: ",
     " (kWh/m2 año) que supone un total de ", " (kWh/año)", 8},
    {&BaseCalculo::EPriNoRRefrigeracion, &BaseCalculo::EPriNoRCalefaccion, &BaseCalculo::EPriNoRACS,
     "Energía primaria no renov. por servicio (kWh/m2 año):  Calefacción ",
     "Energía primaria no renov. total de calefacción, refrigeración y ACS: ",
     " (kWh/m2 año) que supone un total de ", " (kWh/año)", 8},
    {&BaseCalculo::EPRRefrigeracion, &BaseCalculo::EPRCalefaccion, &BaseCalculo::EPRACS,
     "Energía primaria renov. por servicio (kWh/m2 año):  Calefacción ",
     "Energía primaria renov. total de calefacción, refrigeración y ACS: ",
     " (kWh/m2 año) que supone un total de ", " (kWh/año)", 8},
    {&BaseCalculo::EmisionesRefrigeracion, &BaseCalculo::EmisionesCalefaccion, &BaseCalculo::EmisionesACS,
     "Emisiones CO2 por servicio (kg/m2 año):  Calefacción ",
     "Emisiones Totales de CO2 de calefacción, refrigeración y ACS: ",
     " (kg/m2 año) que supone un total de ", " (kg/año)", 5},
};

// The service's points, x = month, in the service's colour.
void Mes(SerieHE2& s, int m, float valor, ColorRGB color) {
  s.puntos.push_back({static_cast<double>(m), static_cast<double>(valor), "", color});
}

void SeriesVacias(GraficaHE2& g, const char* calefaccion, const char* refrigeracion, const char* acs) {
  g.series[0].titulo = calefaccion;
  g.series[1].titulo = refrigeracion;
  g.series[2].titulo = acs;
}

// a / b, or 0 when b is exactly 0.
float Cociente(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

DatosHE2 DatosHE2DelEdificio(const Edificio& e) {
  DatosHE2 d;
  if (const calculo* c = e.GetCalculo()) d.base = c->Base();
  d.perfilUso = e.GetDatosGenerales().PerfilUso;
  d.areaPrimerRecinto = e.NumRecintos() > 0 ? e.GetRecinto(0)->Suelo_habitable_m2 : 0.0f;
  if (d.perfilUso >= 3) {
    for (int i = 0; i < e.NumRecintos(); ++i) d.area += e.GetRecinto(i)->Suelo_habitable_m2;
  } else {
    d.area = d.areaPrimerRecinto;
  }
  return d;
}

VistaHE2 RellenarResultadosHE2(const DatosHE2& d, int tipoResultado, int tipoEficiencia) {
  const BaseCalculo& b = d.base;
  const float A = d.area;
  const float A0 = d.areaPrimerRecinto;
  if (tipoResultado < 0 || tipoResultado > 5) tipoResultado = 0;
  if (tipoEficiencia < 0 || tipoEficiencia > 1) tipoEficiencia = 0;
  VistaHE2 v;

  // Demand, energy or emissions by month.
  GraficaHE2& g6 = v.demanda;
  SeriesVacias(g6, "Calefacción", "Refrigeración", "ACS");
  if (tipoResultado == 0) {
    for (int m = 1; m <= 12; ++m) {
      const std::size_t i = static_cast<std::size_t>(m);
      // The months hold the heating demand negative, the year positive: the
      // bars carry the year's sign, so that they add up to the heading.
      Mes(g6.series[0], m, -b.DemandaCalefaccion[i] * A + 0.0f, cumplimiento::kRojo);
      Mes(g6.series[1], m, b.DemandaRefrigeracion[i] * A, cumplimiento::kAzul);
      Mes(g6.series[2], m, b.DemandaACS[i] * A, cumplimiento::kAmarillo);
    }
    g6.titulo.push_back("Demanda sensible por servicio (kWh/año):   Calef. " + F(b.DemandaCalefaccion[0] * A, 1, 5) +
                        "    Refrig. " + F(b.DemandaRefrigeracion[0] * A, 1, 5) + "    ACS(neta) " +
                        F(b.DemandaACS[0] * A, 1, 5));
    g6.subtitulo.push_back("Demanda sensible por servicio (kWh/m2 año):   Calef. " + F(b.DemandaCalefaccion[0], 1, 5) +
                           "    Refrig. " + F(b.DemandaRefrigeracion[0], 1, 5) + "    ACS(neta) " +
                           F(b.DemandaACS[0], 1, 5));
  } else {
    const TrioFilas& t = kTrios[tipoResultado - 1];
    const Registro& c = b.*t.refrigeracion;
    const Registro& h = b.*t.calefaccion;
    const Registro& w = b.*t.acs;
    for (int m = 1; m <= 12; ++m) {
      const std::size_t i = static_cast<std::size_t>(m);
      Mes(g6.series[0], m, h[i], cumplimiento::kRojo);
      Mes(g6.series[1], m, c[i], cumplimiento::kAzul);
      Mes(g6.series[2], m, w[i], cumplimiento::kAmarillo);
    }
    g6.subtitulo.push_back(t.prefijoServicio + F(h[0], 2, 5) + "    Refrigeración " + F(c[0], 2, 5) +
                           "    ACS(neta) " + F(w[0], 2, 5));
    const float T = w[0] + h[0] + c[0];
    g6.titulo.push_back(t.prefijoTotal + F(T, 2, 5) + t.medio + F(T * A0, 1, t.precisionTotal) + t.sufijo);
  }

  // Seasonal efficiencies: demand over final or total primary energy.
  GraficaHE2& g5 = v.eficiencia;
  SeriesVacias(g5, "Calefacción", "Refrigeración", "ACS");
  const Registro& eCal = tipoEficiencia == 0 ? b.EFinalCalefaccion : b.EPTotalCalefaccion;
  const Registro& eRef = tipoEficiencia == 0 ? b.EFinalRefrigeracion : b.EPTotalRefrigeracion;
  const Registro& eAcs = tipoEficiencia == 0 ? b.EFinalACS : b.EPTotalACS;
  float nCal = 0, dCal = 0, nRef = 0, dRef = 0, nAcs = 0, dAcs = 0;
  for (int m = 1; m <= 12; ++m) {
    const std::size_t i = static_cast<std::size_t>(m);
    // Heating demand is held negative: its sign is turned.
    const float Ncal = -(b.DemandaCalefaccion[i]) * A;
    const float Nref = b.DemandaRefrigeracion[i] * A;
    const float Nacs = b.DemandaACS[i] * A;
    Mes(g5.series[0], m, 100.0f * Cociente(Ncal, eCal[i]), cumplimiento::kRojo);
    Mes(g5.series[1], m, 100.0f * Cociente(Nref, eRef[i]), cumplimiento::kAzul);
    Mes(g5.series[2], m, 100.0f * Cociente(Nacs, eAcs[i]), cumplimiento::kAmarillo);
    nCal += Ncal;
    dCal += eCal[i];
    nRef += Nref;
    dRef += eRef[i];
    nAcs += Nacs;
    dAcs += eAcs[i];
  }
  v.eficienciaCalefaccion = 100.0f * Cociente(nCal, dCal);
  v.eficienciaRefrigeracion = 100.0f * Cociente(nRef, dRef);
  v.eficienciaACS = 100.0f * Cociente(nAcs, dAcs);
  v.eficienciaTotal = 100.0f * Cociente(nAcs + nRef + nCal, dAcs + dRef + dCal);
  g5.subtitulo.push_back("Eficiencia ACS = " + F(v.eficienciaACS, 1, 5) + " (%)      Eficiencia Calefacción = " +
                         F(v.eficienciaCalefaccion, 1, 5) + " (%)     Eficiencia Refrigeración = " +
                         F(v.eficienciaRefrigeracion, 1, 5) + " (%)");
  g5.titulo.push_back(std::string(tipoEficiencia == 0 ? "Eficiencia total = Demanda total / Energía final total = "
                                                      : "Eficiencia total = Demanda total / Energía primaria total = ") +
                      F(v.eficienciaTotal, 1, 5) + " (%)");

  // Conversion factors by carrier.
  v.coeficientes = cumplimiento::RejillaVacia(12, 5);
  v.coeficientes[0] = {"Tipo de energía", "kg CO2/kWh E.final", "kWh EP renovable/kWh E.final",
                       "kWh EP no renovable/kWh E.final", "kWh EP total/kWh E.final"};
  for (std::size_t r = 0; r < kFilasCoeficientesPaso.size(); ++r) {
    const std::size_t f = static_cast<std::size_t>(kFilasCoeficientesPaso[r].fila);
    // Three decimals, as the factors are given: "0,070", not "0,07".
    v.coeficientes[r + 1] = {kFilasCoeficientesPaso[r].etiqueta, F(b.FactorCO2[f], 3, 5), F(b.FactorEPR[f], 3, 5),
                             F(b.FactorEPNoR[f], 3, 5), F(b.FactorEPTotal[f], 3, 5)};
  }
  return v;
}

}  // namespace he1
