// HE3 tab (lighting) and HE4 tab (hot water).

#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/ui/results/he1_reglas.h"
#include "platform/rtl/numeros.h"

namespace he1 {

namespace {

std::string Fijo(float v, int decimales) { return rtl::FormatDecimals(v, decimales); }

}  // namespace

// ---- HE3 ---------------------------------------------------------------------------

VistaHE3 ComprobarHE3(const DatosGenerales& d) {
  VistaHE3 v;
  if (d.PerfilUso < 3) {
    v.etiquetas[0] = "No es de aplicación en edificios residenciales en las viviendas";
    v.etiquetas[1] = "No se compruebra en las zonas comunes del edificio";
    return v;
  }
  v.etiquetas[0] = "Los lux de la instalación de iluminación son " + Fijo(d.Lux, 0);
  float potenciaMaxima;
  if (d.Lux < 600.0f) {
    potenciaMaxima = 10.0f;
    v.etiquetas[1] =
        "Como la iluminación media en plano horizontal es menor o igual a 600 lux la potencia máxima son 10,00 W/m2 ";
  } else {
    potenciaMaxima = 25.0f;
    v.etiquetas[1] =
        "Como la iluminación media en plano horizontal es mayor o igual a 600 lux la potencia máxima son 25,00 W/m2 ";
  }
  v.etiquetas[2] = "La potencia en iluminación de la instalación es = " + Fijo(d.EPotIluMax, 2) + " W/m2";
  v.etiquetas[3] = d.EPotIluMax > potenciaMaxima ? "No cumple" : "Cumple";
  v.etiquetas[4] = "El VEEIlím es " + Fijo(d.VEIIMax, 2);
  v.etiquetas[5] = "El VEEI de la instalación es = " + Fijo(d.VEII, 2);
  v.etiquetas[6] = d.VEII > d.VEIIMax ? "No cumple" : "Cumple";
  v.resaltada = v.etiquetas[3] == "No cumple" || v.etiquetas[6] == "No cumple";
  return v;
}

// ---- HE4 ---------------------------------------------------------------------------

DatosHE4 DatosHE4DelEdificio(Edificio& e) {
  DatosHE4 d;
  const DatosGenerales dg = e.GetDatosGenerales();
  d.viviendas = e.GetVentilacion().NumeroViviendas();
  d.tempAguaRed = e.GetCondicionesLocalidad().TempAguaRedAnual;
  d.zonaRadiacion = e.GetLocalizacion().zona_radiante;
  d.seccionHE4 = basicas::SeccionHEAplica("HE4", dg.ModoTrabajo, dg.Reforma);
  d.terciario = dg.PerfilUso >= 3;
  d.uso = dg.Uso.empty() ? std::string("Terciario") : dg.Uso;
  const calculo* c = e.GetCalculo();
  if (c == nullptr) return d;
  d.ocupantes = c->OcupantesPorTipo("Total");
  d.factorCentralizacion = c->FactorCentralizacion();
  d.demandaDiaria = c->DemandaACSDiaria();
  d.consumoDiario = c->LitrosACSDiaUsados();
  d.energiaAnual = c->EnergiaACSAnual();
  d.aporteMinimo = c->AporteRenovableMinimoACS();
  const BaseCalculo& b = c->Base();
  const float area = e.NumRecintos() > 0 ? e.GetRecinto(0)->Suelo_habitable_m2 : 0.0f;
  // The renewable figures of HE4's check: a negative solar month stands.
  const cumplimiento::RenovablesACS renovables = cumplimiento::RenovablesACSDelEdificio(e);
  d.medioAmbiente = renovables.medioAmbiente;
  d.solarTermica = renovables.solarTermica;
  d.fotovoltaica = renovables.fotovoltaica;
  d.biomasa = renovables.biomasa;
  for (std::size_t m = 1; m <= 12; ++m) {
    d.demanda[m] = area * b.DemandaACS[m];
    d.deposito[m] = b.PerdidaDepositoACS[m];
    d.recirculacion[m] = b.PerdidaRecirculacionACS[m];
  }
  return d;
}

namespace {

// A grid of 14 columns: the label column, the twelve months and the year.
// Row 0 holds the headings; each later row a series and its annual sum; the
// last row the sum of the others month by month, and of their annual sums.
Rejilla RejillaMensual(const char* cabecera, const std::vector<std::pair<const char*, const BaseCalculo::RegistroMensual*>>& filas,
                       float& anualPrimera, float& anualTotal) {
  Rejilla r = cumplimiento::RejillaVacia(static_cast<int>(filas.size()) + 2, 14);
  r[0][0] = cabecera;
  for (std::size_t m = 0; m < kMeses.size(); ++m) r[0][m + 1] = kMeses[m];
  r[0][13] = "ANUAL";
  BaseCalculo::RegistroMensual total{};
  float totalAnual = 0.0f;
  for (std::size_t f = 0; f < filas.size(); ++f) {
    std::vector<std::string>& fila = r[f + 1];
    fila[0] = filas[f].first;
    const BaseCalculo::RegistroMensual& s = *filas[f].second;
    float anual = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m) {
      fila[m] = rtl::NumeroATextoComa(s[m], 1);
      anual += s[m];
      total[m] += s[m];
    }
    fila[13] = rtl::NumeroATextoComa(anual, 1);
    if (f == 0) anualPrimera = anual;
    totalAnual += anual;
  }
  std::vector<std::string>& ultima = r.back();
  ultima[0] = "Total";
  for (std::size_t m = 1; m <= 12; ++m) ultima[m] = rtl::NumeroATextoComa(total[m], 1);
  ultima[13] = rtl::NumeroATextoComa(totalAnual, 1);
  anualTotal = totalAnual;
  return r;
}

}  // namespace

VistaHE4 ComprobarHE4(const DatosHE4& d) {
  VistaHE4 v;
  if (d.terciario) {
    v.LabelEditNP = "Uso del edificio";
    v.EditNP = d.uso;
    v.LabelEditNVT = "Demanda ACS a 60 ºC (litros/día)";
    v.EditNVT = Fijo(d.demandaDiaria, 0);
    v.filaCentralizacion = false;
  } else {
    v.EditNP = Fijo(d.ocupantes, 1);
    v.EditNVT = rtl::FormatDecimals(d.viviendas, 0);
    v.EditFcentra = Fijo(d.factorCentralizacion, 2);
  }
  v.EditConsumoACS = Fijo(d.consumoDiario, 0);
  v.EditTred = Fijo(d.tempAguaRed, 1);
  v.EditZR = d.zonaRadiacion;
  v.EditASolar = Fijo(d.aporteMinimo, 0);
  v.EditCEACS = Fijo(d.energiaAnual, 1);

  float demandaAnual = 0.0f, ignorada = 0.0f;
  v.demanda = RejillaMensual("Demanda kWh",
                             {{"Demanda ACS", &d.demanda}, {"Depósito ACS", &d.deposito}, {"Recirculación", &d.recirculacion}},
                             demandaAnual, ignorada);
  float primera = 0.0f, renovableAnual = 0.0f;
  v.renovable = RejillaMensual("Aportes kWh",
                               {{"Medio Ambiente", &d.medioAmbiente},
                                {"Solar Térmica", &d.solarTermica},
                                {"Solar Fotovoltaica", &d.fotovoltaica},
                                {"Biomasa", &d.biomasa}},
                               primera, renovableAnual);

  float f = demandaAnual > 0.0f ? 100.0f * renovableAnual / demandaAnual : 0.0f;
  if (f > 100.0f) f = 100.0f;
  if (!std::isfinite(f)) f = 0.0f;
  v.porcentaje = f;
  v.Editf = Fijo(f, 1);
  const float entero = std::trunc(f);

  const bool aplica = cumplimiento::AplicaHE4(d.consumoDiario, d.seccionHE4);
  if (!aplica) {
    v.LabelCUMPEHE4 = "No aplicable";
  } else if (entero >= d.aporteMinimo) {
    v.LabelCUMPEHE4 = "Cumple";
  } else {
    v.LabelCUMPEHE4 = "No cumple";
    v.resaltada = true;
  }
  return v;
}

}  // namespace he1
