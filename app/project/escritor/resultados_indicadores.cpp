// The closing sections of the base building's element, in file order, and
// the first of them: the indicators, the indicators of the reference
// building, the renewable-energy and emissions tables, the rating scales and
// the rating. Every value is element text with a decimal point.

#include <algorithm>
#include <array>
#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/entry/funbas.h"
#include "app/model/modelo.h"
#include "app/project/escritor/secciones.h"
#include "platform/rtl/numeros.h"

namespace escritura {

namespace {

using R = RejillaResultados;

std::string Dos(float v) { return DosDecimales(v); }

bool Terciario(const DatosGenerales& dg) { return dg.PerfilUso >= 3; }

// --- Indicadores ---------------------------------------------------------------------------

// The service leaves of a result type: the total row of each service's table.
struct HojaServicio {
  const char* hoja;
  int servicio;
  int fila;
  bool soloTerciario;
};
constexpr std::array<HojaServicio, 6> kServicios = {{{"Cal", 1, 11, false},
                                                     {"Ref", 2, 11, false},
                                                     {"Acs", 4, 11, false},
                                                     {"Ilu", 5, 3, true},
                                                     {"Ven", 3, 3, false},
                                                     {"Tot", 0, 11, false}}};

// The final-energy vectors: code and the rows of the carrier table they sum.
struct VectorEnergia {
  const char* codigo;
  int primera, ultima;
};
constexpr std::array<VectorEnergia, 8> kVectores = {{{"ELECTRICIDAD", 1, 1},
                                                     {"GASNATURAL", 2, 2},
                                                     {"GASOLEO", 3, 3},
                                                     {"GLP", 4, 4},
                                                     {"CARBON", 5, 5},
                                                     {"BIOMASADENSIFICADA", 6, 6},
                                                     {"BIOMASA", 7, 7},
                                                     {"MEDIOAMBIENTE", 8, 10}}};

// The year's final energy per m2 of a vector for a service (single-precision sum).
float ValorVector(LecturaResultados& l, const VectorEnergia& v, int servicio) {
  float suma = 0.0f;
  for (int fila = v.primera; fila <= v.ultima; ++fila)
    suma += l.Numero(VistaServicio(0, servicio), R::SGMensual_Cale, 14, fila);
  return suma;
}

void EscribirVectores(LecturaResultados& l, XMLNode indicadores, bool terciario) {
  XMLNode vectores = Hijo(indicadores, "EnergiaFinalVectores");
  for (const VectorEnergia& v : kVectores) {
    if (!(ValorVector(l, v, 0) > 0.0f)) continue;
    XMLNode vector = Hijo(vectores, "Vector");
    HojaTexto(vector, "Nombre", v.codigo);
    XMLNode consumo = Hijo(vector, "Consumo");
    const bool electricidad = v.primera == 1, ambiente = v.primera == 8;
    for (const HojaServicio& s : kServicios) {
      if (s.soloTerciario && !terciario) continue;
      std::string texto;
      if (s.servicio == 5 || s.servicio == 3) {
        // Lighting and ventilation use grid electricity (row 1) and
        // photovoltaic electricity (row 2), counted under MEDIOAMBIENTE.
        const int fila = electricidad ? 1 : ambiente ? 2 : 0;
        if (fila == 0)
          texto = Dos(0.0f);
        else if (s.servicio == 5)
          texto = Dos(l.Numero(VistaServicio(0, 5), R::SGMensual_Cale, 14, fila));
        else
          texto = l.Rejilla(VistaServicio(0, 3), R::SGMensual_Cale, 14, fila);
      } else {
        texto = Dos(ValorVector(l, v, s.servicio));
      }
      HojaTexto(consumo, s.hoja, texto);
    }
  }
}

void EscribirIndicadores(PaseEscritura& p, LecturaResultados& l) {
  XMLNode indicadores = Hijo(p.vorda, "Indicadores");
  XMLNode demanda = Hijo(indicadores, "Demanda");
  HojaTexto(demanda, "Cal", l.Rejilla(VistaDemanda(), R::SGDemanda_Mensual, 14, 2));
  HojaTexto(demanda, "Ref", l.Rejilla(VistaDemanda(), R::SGDemanda_Mensual, 14, 3));
  HojaTexto(demanda, "Acs", l.Rejilla(VistaDemanda(), R::SGDemanda_Mensual, 14, 1));
  EscribirIndicadoresServicio(l, indicadores, Terciario(p.dg));
  EscribirVectores(l, indicadores, Terciario(p.dg));
}

// The reference building's values per m2 (tertiary uses only).
void EscribirIndicadoresReferencia(PaseEscritura& p, LecturaResultados& l) {
  XMLNode ref = Hijo(p.vorda, "IndicadoresReferencia");
  XMLNode demanda = Hijo(ref, "Demanda");
  HojaTexto(demanda, "Cal", l.Referencia(2, 1));
  HojaTexto(demanda, "Ref", l.Referencia(2, 2));
  HojaTexto(demanda, "Acs", l.Referencia(2, 3));
  constexpr std::array<const char*, 6> kHojas = {"Cal", "Ref", "Acs", "Ilu", "Ven", "Tot"};
  for (const auto& [grupo, primera] : {std::pair{"EnergiaPrimariaNoRenovable", 14}, std::pair{"Emisiones", 7}}) {
    XMLNode g = Hijo(ref, grupo);
    for (int k = 0; k < 6; ++k) HojaTexto(g, kHojas[static_cast<std::size_t>(k)], l.Referencia(2, primera + k));
  }
}

// --- Tablas ----------------------------------------------------------------------------------

// 100 x / y, at most 100; 0 when y is not above 0.
float Cobertura(float x, float y) {
  if (!(y > 0.0f)) return 0.0f;
  const auto c = static_cast<float>(100.0 * x / y);
  return c > 100.0f ? 100.0f : c + 0.0f;  // never a negative zero
}

std::string Entero(float v, int precision = 5) { return TextoFijo(v, precision, 0); }

struct SistemaTermico {
  const char* nombre;
  const char* tipo;
  std::string potencia, energia, coberturaCal, coberturaAcs, coberturaDemandaAcs;
};

void EscribirSistemaTermico(XMLNode termica, const SistemaTermico& s) {
  XMLNode sistema = Hijo(termica, "Sistema");
  HojaTexto(sistema, "Id", s.nombre);
  HojaTexto(sistema, "Nombre", s.nombre);
  HojaTexto(sistema, "Tipo", s.tipo);
  HojaTexto(sistema, "PotenciaInstalada", s.potencia);
  HojaTexto(sistema, "EnergiaGenerada", s.energia);
  HojaTexto(sistema, "CoberturaConsumoFinalCal", s.coberturaCal);
  HojaTexto(sistema, "CoberturaConsumoFinalRef", "0");
  HojaTexto(sistema, "CoberturaConsumoFinalAcs", s.coberturaAcs);
  HojaTexto(sistema, "CoberturaDemandaAcs", s.coberturaDemandaAcs);
}

void EscribirTablas(PaseEscritura& p, LecturaResultados& l) {
  const DatosGenerales& dg = p.dg;
  const BaseCalculo& b = p.base;
  XMLNode tablas = Hijo(p.vorda, "Tablas");
  XMLNode renovables = Hijo(tablas, "EnergiasRenovables");

  // The year's sums of the calculation (kWh).
  float bioACS = 0, solarACS = 0, ambACS = 0, bioCal = 0, ambCal = 0, consumoACS = 0, consumoCal = 0, radiacion = 0;
  for (std::size_t m = 1; m <= 12; ++m) {
    bioACS += b.PelletACS[m] + b.BiomasaOtrosACS[m];
    solarACS += b.EnergiaCaptadaSolar[m] - b.PerdidaTuberiasSolar[m] - b.PerdidaDepositoSolar[m];
    ambACS += b.MedioAmbienteACS[m];
    bioCal += b.PelletCalefaccion[m] + b.BiomasaOtrosCalefaccion[m];
    ambCal += b.MedioAmbienteCalefaccion[m];
    consumoACS += b.ElecEquiposACS[m] + b.ElecBombasACS[m] + b.GasNaturalACS[m] + b.DefectoACS[m] + b.GasoleoACS[m] +
                  b.GLPACS[m] + b.CarbonACS[m];
    consumoCal += b.ElecEquiposCalefaccion[m] + b.ElecVentiladoresCalefaccion[m] + b.ElecBombasCalefaccion[m] +
                  b.GasNaturalCalefaccion[m] + b.DefectoCalefaccion[m] + b.GasoleoCalefaccion[m] +
                  b.GLPCalefaccion[m] + b.CarbonCalefaccion[m];
    radiacion += b.RadiacionCaptadores[m];
  }
  consumoACS += bioACS + solarACS + ambACS;
  consumoCal += bioCal + ambCal;
  const float demandaACS = Zona0(p.edificio).Suelo_habitable_m2 * b.DemandaACS[0];

  float cuotaBioACS = 0, cuotaSolarACS = 0, cuotaAmbACS = 0, cuotaBioCal = 0, cuotaAmbCal = 0;
  if (bioACS + solarACS + ambACS + bioCal + ambCal > 0.0f) {
    if (consumoACS > 0.0f) {
      cuotaBioACS = 100.0f * bioACS / consumoACS;
      cuotaSolarACS = 100.0f * solarACS / consumoACS;
      cuotaAmbACS = 100.0f * ambACS / consumoACS;
    }
    if (consumoCal > 0.0f) {
      cuotaBioCal = 100.0f * bioCal / consumoCal;
      cuotaAmbCal = 100.0f * ambCal / consumoCal;
    }
  }

  if (cuotaBioACS + cuotaSolarACS + cuotaAmbACS + cuotaBioCal + cuotaAmbCal > 0.0f) {
    XMLNode termica = Hijo(renovables, "Termica");
    // Solar collectors, 0.7 kW per m2.
    if (radiacion != 0.0f) {
      const float aportada = l.Numero(VistaDemanda(), R::SGMensual_Solar, 13, 5);
      if (aportada > 0.0f) {
        const float calorACS = l.Numero(VistaDemanda(), R::SGMensual_Cale, 13, 4);
        EscribirSistemaTermico(
            termica, {"Colectores térmicos solares", "Termosolar",
                      TextoFijo(static_cast<float>(dg.N_colec_term) * dg.Sup_colec_term * 0.7f, 5, 2), Entero(aportada),
                      "0", Entero(Cobertura(aportada, calorACS)), Entero(Cobertura(aportada, demandaACS))});
      }
    }
    // A system without installation contributes nothing.
    auto instalacion = [&](int i) -> const Instalaciones* {
      const SistemaResidencial* s = p.edificio.GetSistemaResidencial(i);
      return s->NumInstalaciones() > 0 ? s->GetInstalaciones(0) : nullptr;
    };
    const int n = std::min(p.edificio.NumSistemasResidenciales(), static_cast<int>(p.llamada.renovables.size()));
    // Biomass boilers, generator 1 then generator 2 of each system.
    if (cuotaBioACS + cuotaBioCal > 0.0f)
      for (int i = 0; i < n; ++i) {
        const Instalaciones* r = instalacion(i);
        if (r == nullptr) continue;
        const RenovablesSistema& e = p.llamada.renovables[static_cast<std::size_t>(i)];
        const auto N = static_cast<float>(r->NEquipos);
        auto caldera = [&](float cal, float acs, float potencia) {
          EscribirSistemaTermico(termica, {"Caldera Biomasa", "Biomasa", Entero(N * potencia), Entero((acs + cal) * N),
                                           Entero(Cobertura(cal * N, consumoCal)),
                                           Entero(Cobertura(acs * N, consumoACS)),
                                           Entero(Cobertura(acs * N, demandaACS))});
        };
        if (e.cal1 > 0.0f || e.acs1 > 0.0f) caldera(e.cal1, e.acs1, r->QcalorCaldera1);
        if (e.cal2 > 0.0f || e.acs2 > 0.0f) caldera(e.cal2, e.acs2, r->QcalorCaldera2);
      }
    // The ambient energy of heat pumps: heating capacity plus electric power.
    if (cuotaAmbACS + cuotaAmbCal > 0.0f)
      for (int i = 0; i < n; ++i) {
        const Instalaciones* r = instalacion(i);
        if (r == nullptr) continue;
        const RenovablesSistema& e = p.llamada.renovables[static_cast<std::size_t>(i)];
        if (!(e.cal1 < 0.0f || e.acs1 < 0.0f)) continue;
        const auto N = static_cast<float>(r->NEquipos);
        EscribirSistemaTermico(termica, {"Bomba calor. Medio ambiente", "Eambiente",
                                         Entero((r->QcalorBC1 + r->WeCalor1) * N), Entero(-(e.cal1 + e.acs1) * N, 8),
                                         Entero(Cobertura(-e.cal1 * N, consumoCal)),
                                         Entero(Cobertura(-e.acs1 * N, consumoACS)),
                                         Entero(Cobertura(-e.acs1 * N, demandaACS))});
      }
  }

  const float pico = dg.PotPico_FV + dg.PotPico_FV2 + dg.PotPico_FV3;
  if (pico > 0.0f) {
    XMLNode sistema = Hijo(Hijo(renovables, "Electrica"), "Sistema");
    HojaTexto(sistema, "Id", "Fotovoltaica");
    HojaTexto(sistema, "Nombre", "Fotovoltaica");
    HojaTexto(sistema, "Tipo", "Fotovoltaica");
    HojaTexto(sistema, "PotenciaInstalada", Dos(pico));
    HojaTexto(sistema, "EnergiaGenerada", Dos(l.Numero(VistaFotovoltaica(), R::SGMensual_Cale, 13, 8)));
    HojaTexto(sistema, "EnergiaGeneradaAutoconsumida", Dos(l.Numero(VistaFotovoltaica(), R::SGMensual_Cale, 13, 9)));
  }

  // Emissions of electricity and of the other carriers as the monthly table
  // "Total" of CO2 shows them, per m2 and for the year, each rounded once to
  // two decimals.
  const TablasMensuales::EmisionesOrigen emisiones = TablasMensuales::EmisionesPorOrigen(p.edificio);
  auto kilos = [](float v) { return ComaAPunto(rtl::NumeroATextoComa(v, 2)); };
  XMLNode desglose = Hijo(tablas, "DesgloseEmisiones");
  HojaTexto(desglose, "ConsumoElectrico", kilos(emisiones.electricidadM2));
  HojaTexto(desglose, "ConsumoOtros", kilos(emisiones.otrosM2));
  HojaTexto(desglose, "TotalConsumoElectrico", kilos(emisiones.electricidad));
  HojaTexto(desglose, "TotalConsumoOtros", kilos(emisiones.otros));
}

// --- Escalas ---------------------------------------------------------------------------------

struct LimiteServicio {
  const char* hoja;
  int indicador;  // position in the scale rows
  bool soloTerciario;
};

void EscribirEscalas(PaseEscritura& p) {
  XMLNode escalas = Hijo(p.vorda, "Escalas");
  static constexpr std::array<const char*, 6> kLetras = {"A", "B", "C", "D", "E", "F"};
  auto grupo = [&](const char* nombre, std::initializer_list<LimiteServicio> servicios) {
    XMLNode g = Hijo(escalas, nombre);
    for (const LimiteServicio& s : servicios) {
      if (s.soloTerciario && !Terciario(p.dg)) continue;
      XMLNode e = Hijo(g, s.hoja);
      for (int fila = 0; fila < 6; ++fila)
        HojaTexto(e, kLetras[static_cast<std::size_t>(fila)],
                  Dos(p.base.LimitesEscala(fila)[static_cast<std::size_t>(s.indicador)]));
    }
  };
  grupo("Demanda", {{"Cal", 1, false}, {"Ref", 2, false}});
  grupo("EnergiaPrimariaNoRenovable",
        {{"Cal", 6, false}, {"Ref", 7, false}, {"Acs", 8, false}, {"Ilu", 11, true}, {"Tot", 9, false}});
  grupo("Emisiones", {{"Cal", 3, false}, {"Ref", 4, false}, {"Acs", 5, false}, {"Ilu", 10, true}, {"Tot", 0, false}});
}

}  // namespace

void EscribirIndicadoresServicio(LecturaResultados& l, XMLNode indicadores, bool terciario) {
  for (const auto& [grupo, tipo] :
       {std::pair{"EnergiaFinal", 0}, std::pair{"EnergiaPrimariaNoRenovable", 2}, std::pair{"Emisiones", 4}}) {
    XMLNode g = Hijo(indicadores, grupo);
    for (const HojaServicio& s : kServicios)
      if (!s.soloTerciario || terciario)
        HojaTexto(g, s.hoja, l.Rejilla(VistaServicio(tipo, s.servicio), R::SGMensual_Cale, 14, s.fila));
  }
}

void EscribirCalificacion(XMLNode padre, const BaseCalculo& b, bool terciario) {
  // The certified letters; an unrated indicator is written "A", the letter
  // leaves taking A to G only (resultados::LetraEnFichero).
  auto letra = [&b](int indicador) { return resultados::LetraEnFichero(b, indicador); };
  XMLNode c = Hijo(padre, "Calificacion");
  XMLNode demanda = Hijo(c, "Demanda");
  HojaTexto(demanda, "Cal", letra(1));
  HojaTexto(demanda, "Ref", letra(2));
  XMLNode primaria = Hijo(c, "EnergiaPrimariaNoRenovable");
  HojaTexto(primaria, "Cal", letra(6));
  HojaTexto(primaria, "Ref", letra(7));
  HojaTexto(primaria, "Acs", letra(8));
  if (terciario) HojaTexto(primaria, "Ilu", letra(11));
  HojaTexto(primaria, "Tot", letra(9));
  XMLNode emisiones = Hijo(c, "Emisiones");
  HojaTexto(emisiones, "Cal", letra(3));
  HojaTexto(emisiones, "Ref", letra(4));
  HojaTexto(emisiones, "Acs", letra(5));
  if (terciario) HojaTexto(emisiones, "Ilu", letra(10));
  HojaTexto(emisiones, "Tot", letra(0));
}

void EscribirSeccionesResultados(PaseEscritura& p) {
  LecturaResultados l(*p.llamada.resultados);
  EscribirSistemasXML(p.vorda);
  EscribirIndicadores(p, l);
  if (Terciario(p.dg)) EscribirIndicadoresReferencia(p, l);
  EscribirTablas(p, l);
  EscribirEscalas(p);
  EscribirCalificacion(p.vorda, p.base, Terciario(p.dg));
  EscribirMedidasMejora(p, l);
  EscribirInspeccionesObservaciones(p);
  EscribirBalance(p, l);
}

}  // namespace escritura
