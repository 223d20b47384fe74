// Hot-water demand of a building and the closing of the solar hot-water
// balance.

#include <cmath>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/resultados/criterios_acs.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/entry/funbas.h"

namespace {

// The demand criteria of a tertiary building with their litres per person
// and day.
struct Criterio {
  const char* texto;
  float litros;
};
constexpr Criterio kCriterios[] = {
    {"Otros", 0},
    {"Hospitales y clínicas", 55},
    {"Ambulatorio y centro de salud", 41},
    {"Hotel *****", 69},
    {"Hotel ****", 55},
    {"Hotel ***", 41},
    {"Hotel/hostal **", 34},
    {"Camping", 21},
    {"Hostal/pensión *", 28},
    {"Residencia", 41},
    {"Centro penitenciario", 28},
    {"Albergue", 24},
    {"Vestuarios/Duchas colectivas", 21},
    {"Escuela sin ducha", 4},
    {"Escuela con ducha", 21},
    {"Cuarteles", 28},
    {"Fábricas y talleres", 21},
    {"Oficinas", 2},
    {"Gimnasios", 21},
    {"Restaurantes", 8},
    {"Cafeterías", 1},
};

// 55 for a criterion outside the list, 0 for "Otros".
float LitrosPorPersona(const std::string& criterio) {
  for (const Criterio& c : kCriterios)
    if (criterio == c.texto) return c.litros;
  return 55.0f;
}

}  // namespace

const std::vector<std::string>& resultados::CriteriosACS() {
  static const std::vector<std::string> textos = [] {
    std::vector<std::string> v;
    for (const Criterio& c : kCriterios) v.emplace_back(c.texto);
    return v;
  }();
  return textos;
}

float resultados::OcupantesPorDormitorios(int dormitorios) {
  static constexpr float kOcupantes[8] = {0.0f, 1.5f, 3.0f, 4.0f, 5.0f, 6.0f, 6.0f, 7.0f};
  if (dormitorios < 0) return 0.0f;
  return kOcupantes[dormitorios >= 7 ? 7 : dormitorios];
}

float resultados::OcupantesTotales(const Ventilacion& v) {
  float total = 0.0f;
  for (std::size_t t = 0; t < Ventilacion::NumTipologias; ++t)
    total += OcupantesPorDormitorios(v.N_dormitorios_dobles[t]) * static_cast<float>(v.N_viviendas[t]);
  return total;
}

namespace {

using resultados::OcupantesPorDormitorios;
using resultados::OcupantesTotales;

float FactorCentralizacion(const Ventilacion& v) {
  int n = 0;
  for (int viviendas : v.N_viviendas) n += viviendas;
  if (n < 0) return 0.0f;
  if (n <= 3) return 1.0f;
  if (n <= 10) return 0.95f;
  if (n <= 20) return 0.90f;
  if (n <= 50) return 0.85f;
  if (n <= 75) return 0.80f;
  if (n <= 100) return 0.75f;
  return 0.70f;
}

}  // namespace

float calculo::OcupantesPorDormitorios(int dormitorios) const { return resultados::OcupantesPorDormitorios(dormitorios); }

float calculo::OcupantesPorTipo(const std::string& tipo) const {
  const Ventilacion v = resultados::Activo(*edificio).GetVentilacion();
  if (tipo == "Total") return OcupantesTotales(v);
  static const char* const kTipos[Ventilacion::NumTipologias] = {"TipoA", "TipoB", "TipoC",
                                                                 "TipoD", "TipoE", "TipoF"};
  for (std::size_t t = 0; t < Ventilacion::NumTipologias; ++t)
    if (tipo == kTipos[t]) return resultados::OcupantesPorDormitorios(v.N_dormitorios_dobles[t]);
  return 0.0f;
}

float calculo::FactorCentralizacion() const {
  return ::FactorCentralizacion(resultados::Activo(*edificio).GetVentilacion());
}

float calculo::DemandaACSDiaria() const { return resultados::DemandaACSDiaria(resultados::Activo(*edificio)); }

float calculo::LitrosACSDiaUsados() const { return resultados::LitrosACSDiaUsados(resultados::Activo(*edificio)); }

namespace resultados {

float DemandaACSDiaria(const Edificio& e) {
  const DatosGenerales dg = e.GetDatosGenerales();
  if (dg.PerfilUso < 3) {
    const Ventilacion v = e.GetVentilacion();
    const float litros = OcupantesTotales(v) * 28.0f;
    return litros * FactorCentralizacion(v);
  }
  if (dg.CriterioACS == "Otros") return 0.0f;
  // No floor area per person, no occupants.
  const float personas = Cociente(SuperficiePrimerRecinto(e), dg.Nm2_p);
  return personas * LitrosPorPersona(dg.CriterioACS);
}

float LitrosACSDiaUsados(const Edificio& e) {
  const float fijada = e.GetDatosGenerales().DemandaDiariaAcs;
  if (fijada > 0.0f && std::isfinite(fijada)) return fijada;
  const float calculada = DemandaACSDiaria(e);
  return std::isfinite(calculada) && calculada > 0.0f ? calculada : 0.0f;
}

float AporteRenovableMinimoACS(float litrosDia) { return litrosDia >= 5000.0f ? 70.0f : 60.0f; }

}  // namespace resultados

float calculo::EnergiaACSAnual() const {
  const float L = LitrosACSDiaUsados();
  const CondicionesLocalidad cl = edificio->GetCondicionesLocalidad();
  float suma = 0.0f;
  for (int h = 1; h <= 8760; ++h) {
    const int m = FunBas->MesDeHora(static_cast<float>(h));
    suma += L * (1.0f / 24.0f) * 4.184f * (60.0f - cl.TempAguaRed[static_cast<std::size_t>(m - 1)]);
  }
  return suma * (1.0f / 3600.0f);
}

float calculo::AporteRenovableMinimoACS() const { return resultados::AporteRenovableMinimoACS(LitrosACSDiaUsados()); }

float calculo::FactorAjusteBalance() {
  Edificio& activo = resultados::Activo(*edificio);
  BaseCalculo b = activo.GetCalculo()->Base();
  float area = 0.0f;
  float generado = 0.0f;
  float defectoWh = 0.0f;
  if (activo.NumRecintos() > 0) {
    Recinto& zona = *activo.GetRecinto(0);
    area = zona.Suelo_habitable_m2;
    const SerieHoraria& entregada = instal::Serie(zona, instal::ACSEntregadaHora);
    for (std::size_t h = 1; h <= 8760; ++h) {
      generado += entregada[h];
      defectoWh += zona.CalorACSDefecto[h];
    }
  }
  // The generators' heat is kept in kWh, the default equipment's in Wh. The
  // load the default equipment took (or that stayed uncovered) is part of
  // the demand the collectors did not meet: it adds to the generators'.
  const float G = generado + defectoWh * 0.001f;

  float C = 0.0f, D = 0.0f, deposito = 0.0f, recirculacion = 0.0f, tuberias = 0.0f, solar = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) {
    C += b.ResultadosMensuales(70)[m];
    D += b.ResultadosMensuales(75)[m] * area;
    deposito += b.ResultadosMensuales(66)[m];
    recirculacion += b.ResultadosMensuales(68)[m];
    tuberias += b.ResultadosMensuales(69)[m];
    solar += b.ResultadosMensuales(67)[m];
  }
  float r = 1.0f;
  if (C > 0.0f) r = (D + deposito + recirculacion + tuberias + solar - G) / C;
  if (!(r >= 0.9f && r <= 1.1f)) r = 1.0f;
  for (std::size_t m = 1; m <= 12; ++m) b.ResultadosMensuales(70)[m] *= r;
  edificio->GetCalculo()->Base() = b;
  return r;
}
