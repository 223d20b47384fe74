// Photovoltaics and solar heat in the range table.

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

namespace {

using D = DatosGenerales;

// The bounds the solar tabs give the fields without a key: a tilt, an
// azimuth, a coefficient of the collector's curve, the start-up difference
// of the collector loop, a pump's flow and pressure drop, a scheme.
const Rango kInclinacion = Propio(0, 90, "º");
const Rango kAzimut = Propio(-180, 180, "º");
const Rango kCoeficiente = Propio(-1000, 1000, "");
const Rango kArranque = Propio(-1000, 1000, "ºC");
// The scheme group's items (0..4), -1 with none chosen.
const Rango kEsquema = Propio(-1, 4, "", true);

}  // namespace

const std::vector<Campo<DatosGenerales>>& CamposRenovables() {
  static const std::vector<Campo<D>> t = {
      Real<D>("Aporte_solar_tanto_por_cien", "Contribución solar (%)", kTermica, "Porcentaje_solar",
              &D::Aporte_solar_tanto_por_cien, false),
      // Photovoltaics: three orientations.
      RealPropio<D>("PotPico_FV", "Potencia pico (kWp)", kFotovoltaica, kPotenciaPico, &D::PotPico_FV),
      RealPropio<D>("PotPico_FV2", "Potencia pico (kWp), orientación 2", kFotovoltaica, kPotenciaPico,
                    &D::PotPico_FV2),
      RealPropio<D>("PotPico_FV3", "Potencia pico (kWp), orientación 3", kFotovoltaica, kPotenciaPico,
                    &D::PotPico_FV3),
      Real<D>("Super_FV", "Superficie (m2)", kFotovoltaica, "Area", &D::Super_FV),
      Real<D>("Super_FV2", "Superficie (m2), orientación 2", kFotovoltaica, "Area", &D::Super_FV2),
      Real<D>("Super_FV3", "Superficie (m2), orientación 3", kFotovoltaica, "Area", &D::Super_FV3),
      RealPropio<D>("Az_FV", "Orientación (º)", kFotovoltaica, kAzimut, &D::Az_FV),
      RealPropio<D>("Az_FV2", "Orientación (º), orientación 2", kFotovoltaica, kAzimut, &D::Az_FV2),
      RealPropio<D>("Az_FV3", "Orientación (º), orientación 3", kFotovoltaica, kAzimut, &D::Az_FV3),
      RealPropio<D>("Incli_FV", "Inclinación (º)", kFotovoltaica, kInclinacion, &D::Incli_FV),
      RealPropio<D>("Incli_FV2", "Inclinación (º), orientación 2", kFotovoltaica, kInclinacion, &D::Incli_FV2),
      RealPropio<D>("Incli_FV3", "Inclinación (º), orientación 3", kFotovoltaica, kInclinacion, &D::Incli_FV3),
      RealPropio<D>("PSuciedad_FV", "Pérdidas por suciedad (%)", kFotovoltaica, kPorcentaje, &D::PSuciedad_FV),
      RealPropio<D>("PConversor_FV", "Pérdidas del conversor (%)", kFotovoltaica, kPorcentaje, &D::PConversor_FV),
      // Solar heat: the collectors, the tank, the pumps, the pipes.
      Real<D>("Sup_colec_term", "Superficie del captador (m2)", kTermica, "Area", &D::Sup_colec_term),
      Entero<D>("N_colec_term", "Nº captadores", kTermica, "NColectores", &D::N_colec_term),
      RealPropio<D>("Incli_colec_term", "Inclinación de los captadores (º)", kTermica, kInclinacion,
                    &D::Incli_colec_term),
      RealPropio<D>("Azimut_colec_term", "Orientación de los captadores (º)", kTermica, kAzimut,
                    &D::Azimut_colec_term),
      RealPropio<D>("AA_colec_term", "Curva del captador: AA", kTermica, kCoeficiente, &D::AA_colec_term),
      RealPropio<D>("BB_colec_term", "Curva del captador: BB", kTermica, kCoeficiente, &D::BB_colec_term),
      RealPropio<D>("CC_colec_term", "Curva del captador: CC", kTermica, kCoeficiente, &D::CC_colec_term),
      EnteroPropio<D>("Tipo_Inst_ST", "Sistema", kTermica, kEsquema, &D::Tipo_Inst_ST),
      // The tank: 0 is none where the window does not ask for the store
      // (pedidos::PideDepositoSolar, which needs the building's systems).
      Real<D>("Volumen_Dep_ST", "Volumen tanque (l)", kTermica, "VolumenAcu", &D::Volumen_Dep_ST),
      Real<D>("LD_Dep_ST", "L/D", kTermica, "LD", &D::LD_Dep_ST),
      Real<D>("UA_Dep_ST", "UA (W/ºC)", kTermica, "PerDeposito", &D::UA_Dep_ST),
      Real<D>("Caudal_Col_ST", "Caudal real captador (l/h)", kTermica, "CaudalBomba", &D::Caudal_Col_ST),
      Real<D>("PerdP_Col_ST", "Salto presiones bomba (m.c.a), captador", kTermica, "DP", &D::PerdP_Col_ST),
      Real<D>("Caudal_Dep_ST", "Caudal real interc-depósito (l/h)", kTermica, "CaudalBomba", &D::Caudal_Dep_ST),
      Real<D>("PerdP_Dep_ST", "Salto presiones bomba (m.c.a), interc-depósito", kTermica, "DP", &D::PerdP_Dep_ST),
      Real<D>("Caudal_Rec_ST", "Caudal real recirculación (l/h)", kTermica, "CaudalBomba", &D::Caudal_Rec_ST),
      Real<D>("PerdP_Rec_ST", "Salto presiones bomba (m.c.a), recirculación", kTermica, "DP", &D::PerdP_Rec_ST),
      Real<D>("Efi_Inter_ST", "Eficiencia (%) Intercambiador", kTermica, "EfiIntercamb", &D::Efi_Inter_ST),
      Real<D>("Long_Tub_ST", "Long. tuberías (m)", kTermica, "Long", &D::Long_Tub_ST),
      Real<D>("PerdCalor_Tub_ST", "Pérdida de calor de las tuberías (W/mK)", kTermica, "PerCalor_m",
              &D::PerdCalor_Tub_ST),
      RealPropio<D>("Control_Tmin_ST", "Arranque Tcaptador>Ttanque (ºC)", kTermica, kArranque, &D::Control_Tmin_ST),
      Real<D>("Area_Serp_ST", "Área del serpentín (m2)", kTermica, "Area", &D::Area_Serp_ST),
  };
  return t;
}

const std::vector<Cifra>& CifrasRenovables() {
  // The cell-temperature loss is worked out by the photovoltaic tab and by
  // every run; 9 % is what a new building holds until then. The yearly
  // photovoltaic yield of older files is shown, never used. The pumps'
  // energy is summed afresh by every run.
  static const Rango kBomba = Propio(0, 1.0e7f, "kWh");
  static const std::vector<Cifra> t = {
      {"PTcelula_FV", "Temp. operación célula (%)", kFotovoltaica, kPorcentaje, &D::PTcelula_FV, 9},
      {"Aporte_fotovoltaico_kwh_ano", "Aportación fotovoltaica (kWh/año)", kFotovoltaica,
       DeClave("kWh_ano_Fotovoltaico"), &D::Aporte_fotovoltaico_kwh_ano, 0},
      {"WBombCAPST", "Energía de la bomba del captador", kTermica, kBomba, &D::WBombCAPST, 0},
      {"WBombDEPST", "Energía de la bomba interc-depósito", kTermica, kBomba, &D::WBombDEPST, 0},
      {"WBombRECST", "Energía de la bomba de recirculación", kTermica, kBomba, &D::WBombRECST, 0},
  };
  return t;
}

float SuperficieFVPropuesta(float potenciaPico) {
  constexpr double kSuperficiePorKWp = 5.88235294117647;  // m² per kWp: 0,17 kWp per m²
  return static_cast<float>(potenciaPico * kSuperficiePorKWp);
}

namespace tabla {

void RevisarRenovables(Revision& r, const Edificio& e) {
  const DatosGenerales& d = e.GetDatosGenerales();
  // A peak power past what its area can hold: no module gives more than
  // the sun's 1 kW/m² at the rating's irradiance.
  constexpr float kPicoPorMetro = 1.0f;  // kWp/m²
  const struct {
    float D::*pico;
    float D::*area;
  } kCampos[] = {{&D::PotPico_FV, &D::Super_FV}, {&D::PotPico_FV2, &D::Super_FV2}, {&D::PotPico_FV3, &D::Super_FV3}};
  for (const auto& k : kCampos) {
    const float pico = d.*k.pico, area = d.*k.area;
    // A peak power on no area at all is past it too.
    if (!(pico > 0.0f && pico > area * kPicoPorMetro)) continue;
    const Campo<D>* c = CampoDe(k.pico);
    // Either named out of its range already is not named again.
    if (r.Nombrada(c->hoja, 0) || r.Nombrada(CampoDe(k.area)->hoja, 0)) continue;
    r.Anadir("", "", 0, c->rotulo, c->hoja, c->donde,
             ConUnidad(creible::TextoExacto(pico), "kWp") + " en " + ConUnidad(creible::TextoExacto(area), "m²") +
                 " pasa de " + Numero(kPicoPorMetro) + " kWp por m², lo que da el sol a pleno",
             {CampoDe(k.area)->hoja});
  }
}

}  // namespace tabla

}  // namespace rangos
