// The certificate's kind of document, renewable shares by source and
// service, photovoltaic use, emissions of electricity and fuels, and the
// demand and primary-energy verdicts.

#include <array>
#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/resultados/aporte_solar.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/engine/resultados/resultados_totales.h"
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

float Porcentaje(float parte, float total) { return total > 0.0f ? 100.0f * parte / total : 0.0f; }

// The renewable shares as the monthly tables of final energy show them: the
// biomass, solar-thermal and ambient-energy rows of each service over its
// row "TOTAL", and over the year's hot-water demand of the demand table (its
// solar the solar table's "Total Energia aportada", the same heat). A typed
// solar share is such a field's heat, and the solar row says it was typed.
void Cuotas(const Entradas& in, std::vector<VBLE>& lista) {
  struct Renovable {
    float bio = 0, solar = 0, ambiente = 0, total = 0;
  };
  auto renovable = [&](int servicio) {
    const std::array<float, 11> a = TablasMensuales::AnualPorVectores(in.edificio, servicio, 0);
    return Renovable{a[5] + a[6], a[7], a[9], a[10]};
  };
  const Renovable C = renovable(1), R = renovable(2), H = renovable(4);
  const float D = in.zona.Suelo_habitable_m2 * in.bloque.DemandaACS[0];
  const float solarDemanda = TablasMensuales::SolarAportadaAnual(in.edificio);

  auto v = [](float x) { return Fijo(x, 2); };
  Anadir(lista, "BIOCAL", v(Porcentaje(C.bio, C.total)));
  Anadir(lista, "BIOREF", v(Porcentaje(R.bio, R.total)));
  Anadir(lista, "BIOACS", v(Porcentaje(H.bio, H.total)));
  Anadir(lista, "BCCAL", v(Porcentaje(C.ambiente, C.total)));
  Anadir(lista, "BCREF", v(Porcentaje(R.ambiente, R.total)));
  Anadir(lista, "BCACS", v(Porcentaje(H.ambiente, H.total)));
  Anadir(lista, "SOLARCAL", v(Porcentaje(C.solar, C.total)));
  Anadir(lista, "SOLARREF", v(Porcentaje(R.solar, R.total)));
  Anadir(lista, "SOLARACS", v(Porcentaje(H.solar, H.total)));
  Anadir(lista, "TOTCALREN", v(Porcentaje(C.bio + C.solar + C.ambiente, C.total)));
  Anadir(lista, "TOTREFREN", v(Porcentaje(R.bio + R.solar + R.ambiente, R.total)));
  Anadir(lista, "TOTACSREN", v(Porcentaje(H.bio + H.solar + H.ambiente, H.total)));
  Anadir(lista, "SOLARDEMACS", v(Porcentaje(solarDemanda, D)));
  Anadir(lista, "BIODEMACS", v(Porcentaje(H.bio, D)));
  Anadir(lista, "BCDEMACS", v(Porcentaje(H.ambiente, D)));
  Anadir(lista, "TOTDEMACS", v(Porcentaje(solarDemanda + H.bio + H.ambiente, D)));
  Anadir(lista, "APORTESOLARDECLARADO", aporte_solar::TextoDeclarado(in.edificio));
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
  const std::string fv = Fijo(resultados::FotovoltaicaUsada(b, in.Terciario()), 2);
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
