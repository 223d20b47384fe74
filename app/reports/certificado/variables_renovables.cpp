// The certificate's kind of document, renewable shares by source and
// service, photovoltaic use, emissions of electricity and fuels, and the
// demand and primary-energy verdicts.

#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/model/recinto.h"
#include "app/reports/certificado/listas_interno.h"
#include "app/reports/certificado/variables_interno.h"

namespace variables {

namespace {

// A value or limit that is not a number fails.
const char* VeredictoLimite(float valor, float limite) {
  if (!std::isfinite(valor) || !std::isfinite(limite)) return "No cumple";
  return valor > limite ? "No cumple" : "Sí cumple";
}

float Porcentaje(float parte, float total) { return 100.0f * parte / total; }

void Cuotas(const Entradas& in, std::vector<VBLE>& lista) {
  const BaseCalculo& b = in.bloque;
  float H = 0, Hb = 0, Hs = 0, Ha = 0;  // hot water: total, biomass, solar, ambient
  float C = 0, Cb = 0, Ca = 0;          // heating: total, biomass, ambient
  float P = 0;                          // any renewable at all
  for (std::size_t m = 1; m <= 12; ++m) {
    H += b.ElecEquiposACS[m] + b.ElecBombasACS[m] + b.GasNaturalACS[m] + b.DefectoACS[m] + b.GasoleoACS[m] +
         b.GLPACS[m] + b.CarbonACS[m];
    Hb += b.PelletACS[m] + b.BiomasaOtrosACS[m];
    Hs += b.EnergiaCaptadaSolar[m] - b.PerdidaTuberiasSolar[m] - b.PerdidaDepositoSolar[m];
    Ha += b.MedioAmbienteACS[m];
    C += b.ElecEquiposCalefaccion[m] + b.ElecVentiladoresCalefaccion[m] + b.ElecBombasCalefaccion[m] +
         b.GasNaturalCalefaccion[m] + b.DefectoCalefaccion[m] + b.GasoleoCalefaccion[m] + b.GLPCalefaccion[m] +
         b.CarbonCalefaccion[m];
    Cb += b.PelletCalefaccion[m] + b.BiomasaOtrosCalefaccion[m];
    Ca += b.MedioAmbienteCalefaccion[m];
    P += Hb + Hs + Ha + Cb + Ca;
  }
  H += Hb + Hs + Ha;
  C += Cb + Ca;
  const float D = in.zona.Suelo_habitable_m2 * b.DemandaACS[0];

  float bioACS = 0, solarACS = 0, bcACS = 0, bioCal = 0, bcCal = 0;
  if (P > 0.0f) {
    if (H > 0.0f) {
      bioACS = Porcentaje(Hb, H);
      solarACS = Porcentaje(Hs, H);
      bcACS = Porcentaje(Ha, H);
    }
    if (C > 0.0f) {
      bioCal = Porcentaje(Cb, C);
      bcCal = Porcentaje(Ca, C);
    }
  }
  float solarDem = 0, bioDem = 0, bcDem = 0;
  if (D > 0.0f) {
    solarDem = Porcentaje(Hs, D);
    bioDem = Porcentaje(Hb, D);
    bcDem = Porcentaje(Ha, D);
  }

  auto v = [](float x) { return Fijo(x, 2); };
  Anadir(lista, "BIOCAL", v(bioCal));
  Anadir(lista, "BIOREF", v(0));
  Anadir(lista, "BIOACS", v(bioACS));
  Anadir(lista, "BCCAL", v(bcCal));
  Anadir(lista, "BCREF", v(0));
  Anadir(lista, "BCACS", v(bcACS));
  Anadir(lista, "SOLARCAL", v(0));
  Anadir(lista, "SOLARREF", v(0));
  Anadir(lista, "SOLARACS", v(solarACS));
  Anadir(lista, "TOTCALREN", v(bioCal + bcCal));
  Anadir(lista, "TOTREFREN", v(0));
  Anadir(lista, "TOTACSREN", v(bioACS + bcACS + solarACS));
  Anadir(lista, "SOLARDEMACS", v(solarDem));
  Anadir(lista, "BIODEMACS", v(bioDem));
  Anadir(lista, "BCDEMACS", v(bcDem));
  Anadir(lista, "TOTDEMACS", v(solarDem + bioDem + bcDem));
}

}  // namespace

void Renovables(const Entradas& in, std::vector<VBLE>& lista, const std::string& tipo) {
  const BaseCalculo& b = in.bloque;
  Anadir(lista, "TIPOCERTI", TextoHTML(tipo));
  Anadir(lista, "TELEFONO", TextoHTML(in.datos.Certificador_Movil));
  Anadir(lista, "DEMACS", Fijo(resultados::LitrosACSDiaUsados(in.edificio), 0));

  Cuotas(in, lista);

  // Photovoltaic electricity used in the building; lighting counts only in
  // tertiary buildings.
  float fotovoltaica = 0;
  for (std::size_t m = 1; m <= 12; ++m) {
    fotovoltaica += b.FVCompensadaACS[m] + b.FVCompensadaCalefaccion[m] + b.FVCompensadaRefrigeracion[m] +
                    b.FVCompensadaVentilacion[m];
    if (in.Terciario()) fotovoltaica += b.FVCompensadaIlu[m];
  }
  const std::string fv = Fijo(fotovoltaica, 2);
  Anadir(lista, "FOTOVOLT", fv);
  Anadir(lista, "TOTALFOTOVOLT", fv);

  // The CO2 of grid electricity and of the other carriers as the monthly
  // table "Total" of CO2 shows it, per m2 and for the year.
  const TablasMensuales::EmisionesOrigen origen = TablasMensuales::EmisionesPorOrigen(in.edificio);
  Anadir(lista, "CO2ELECM2", TablasMensuales::Numero(origen.electricidadM2, 2));
  Anadir(lista, "CO2ELEC", TablasMensuales::Numero(origen.electricidad, 2));
  Anadir(lista, "CO2COMBM2", TablasMensuales::Numero(origen.otrosM2, 2));
  Anadir(lista, "CO2COMB", TablasMensuales::Numero(origen.otros, 2));

  const float calefaccion = b.DemandaCalefaccion[0], refrigeracion = b.DemandaRefrigeracion[0];
  Anadir(lista, "DCAL", Fijo(calefaccion, 2));
  Anadir(lista, "DREF", Fijo(refrigeracion, 2));
  Anadir(lista, "DCALLIM", Fijo(b.DCALLIM, 2));
  Anadir(lista, "DREFLIM", Fijo(b.DREFLIM, 2));
  Anadir(lista, "DCALSINO", VeredictoLimite(calefaccion, b.DCALLIM));
  Anadir(lista, "DREFSINO", VeredictoLimite(refrigeracion, b.DREFLIM));

  const float consumo = in.EPNoRenovable();
  Anadir(lista, "CEP", Fijo(consumo, 2));
  Anadir(lista, "CEPLIM", Fijo(b.CEPNRENLIM, 2));
  Anadir(lista, "CEPSINO", VeredictoLimite(consumo, b.CEPNRENLIM));
}

}  // namespace variables
