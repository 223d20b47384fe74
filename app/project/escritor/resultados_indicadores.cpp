// The closing sections of the base building's element, in file order, and
// the first of them: the indicators, the indicators of the reference
// building, the renewable-energy and emissions tables, the rating scales and
// the rating. Every value is element text with a decimal point.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/entry/funbas.h"
#include "app/model/modelo.h"
#include "app/project/cifras_leidas.h"
#include "app/project/escritor/secciones.h"
#include "platform/rtl/numeros.h"

namespace escritura {

namespace {

using R = RejillaResultados;

// Two decimals, every integer digit.
std::string Dos(float v) { return DosDecimalesCompletos(v); }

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

// 100 x / y, as the certificate divides; 0 when y is not above 0.
float Cobertura(float x, float y) {
  if (!(y > 0.0f)) return 0.0f;
  return 100.0f * x / y + 0.0f;  // never a negative zero
}

struct SistemaTermico {
  const char* nombre;
  const char* tipo;
  std::string potencia;
  float cal = 0, acs = 0;  // the energy it gives each service (kWh a year)
};

// The year of a service's final energy as the monthly tables show it:
// biomass, solar thermal and ambient energy, and the row "TOTAL".
struct RenovableServicio {
  float bio = 0, solar = 0, ambiente = 0, total = 0;
};
RenovableServicio RenovableDe(const Edificio& e, int servicio) {
  const std::array<float, 11> a = TablasMensuales::AnualPorVectores(e, servicio, 0);
  return {a[5] + a[6], a[7], a[9], a[10]};
}

void EscribirSistemaTermico(XMLNode termica, const SistemaTermico& s, const RenovableServicio& cal,
                            const RenovableServicio& acs, float demandaACS) {
  XMLNode sistema = Hijo(termica, "Sistema");
  HojaTexto(sistema, "Id", s.nombre);
  HojaTexto(sistema, "Nombre", s.nombre);
  HojaTexto(sistema, "Tipo", s.tipo);
  HojaTexto(sistema, "PotenciaInstalada", s.potencia);
  HojaTexto(sistema, "EnergiaGenerada", Dos(s.cal + s.acs));
  HojaTexto(sistema, "CoberturaConsumoFinalCal", Dos(Cobertura(s.cal, cal.total)));
  HojaTexto(sistema, "CoberturaConsumoFinalRef", "0");
  HojaTexto(sistema, "CoberturaConsumoFinalAcs", Dos(Cobertura(s.acs, acs.total)));
  HojaTexto(sistema, "CoberturaDemandaAcs", Dos(Cobertura(s.acs, demandaACS)));
}

// `parte` of `suma` of the table's `anual`: a source's share of the
// service's energy when several systems give it.
float Reparto(float anual, float parte, float suma) { return suma > 0.0f ? anual * (parte / suma) : 0.0f; }

void EscribirTablas(PaseEscritura& p) {
  const DatosGenerales& dg = p.dg;
  const BaseCalculo& b = p.base;
  XMLNode tablas = Hijo(p.vorda, "Tablas");
  XMLNode renovables = Hijo(tablas, "EnergiasRenovables");

  // The renewable energies and the shares the certificate prints: the
  // monthly tables of final energy of heating and of hot water, over their
  // row "TOTAL" and over the hot-water demand of the year. Each system
  // carries the load of all its units: nothing is multiplied by them.
  const RenovableServicio cal = RenovableDe(p.edificio, 1), acs = RenovableDe(p.edificio, 4);
  const float demandaACS = Zona0(p.edificio).Suelo_habitable_m2 * b.DemandaACS[0];
  // The collectors' energy, a typed share's among it: the solar table's
  // "Total Energia aportada".
  const float solar = TablasMensuales::SolarAportadaAnual(p.edificio);

  if (acs.bio + solar + acs.ambiente + cal.bio + cal.ambiente > 0.0f) {
    XMLNode termica = Hijo(renovables, "Termica");
    // Solar collectors, 0.7 kW per m2 (a typed share has none).
    if (solar > 0.0f)
      EscribirSistemaTermico(termica,
                             {"Colectores térmicos solares", "Termosolar",
                              TextoFijo(static_cast<float>(dg.N_colec_term) * dg.Sup_colec_term * 0.7f, 5, 2), 0,
                              solar},
                             cal, acs, demandaACS);
    // A system without installation contributes nothing.
    auto instalacion = [&](int i) -> const Instalaciones* {
      const SistemaResidencial* s = p.edificio.GetSistemaResidencial(i);
      return s->NumInstalaciones() > 0 ? s->GetInstalaciones(0) : nullptr;
    };
    const int n = std::min(p.edificio.NumSistemasResidenciales(), static_cast<int>(p.llamada.renovables.size()));
    auto energias = [&](int i) -> const RenovablesSistema* {
      return instalacion(i) != nullptr ? &p.llamada.renovables[static_cast<std::size_t>(i)] : nullptr;
    };
    // What the systems' generators give, to split the tables' figures by.
    float bioCal = 0, bioACS = 0, ambCal = 0, ambACS = 0;
    for (int i = 0; i < n; ++i)
      if (const RenovablesSistema* e = energias(i)) {
        bioCal += std::max(e->cal1, 0.0f) + std::max(e->cal2, 0.0f);
        bioACS += std::max(e->acs1, 0.0f) + std::max(e->acs2, 0.0f);
        ambCal += e->ambienteCal;
        ambACS += e->ambienteACS;
      }
    // Biomass boilers, generator 1 then generator 2 of each system.
    if (acs.bio + cal.bio > 0.0f)
      for (int i = 0; i < n; ++i) {
        const RenovablesSistema* e = energias(i);
        if (e == nullptr) continue;
        const Instalaciones& r = *instalacion(i);
        const auto N = static_cast<float>(r.NEquipos);
        auto caldera = [&](float c, float a, float potencia) {
          EscribirSistemaTermico(termica,
                                 {"Caldera Biomasa", "Biomasa", TextoFijo(N * potencia, 5, 0),
                                  Reparto(cal.bio, std::max(c, 0.0f), bioCal), Reparto(acs.bio, std::max(a, 0.0f), bioACS)},
                                 cal, acs, demandaACS);
        };
        if (e->cal1 > 0.0f || e->acs1 > 0.0f) caldera(e->cal1, e->acs1, r.QcalorCaldera1);
        if (e->cal2 > 0.0f || e->acs2 > 0.0f) caldera(e->cal2, e->acs2, r.QcalorCaldera2);
      }
    // The ambient energy of every generator the run booked some to (heat
    // pumps, and seasonal units above 1 whatever their fuel): heating
    // capacity plus electric power.
    if (acs.ambiente + cal.ambiente > 0.0f)
      for (int i = 0; i < n; ++i) {
        const RenovablesSistema* e = energias(i);
        if (e == nullptr || !(e->ambienteCal > 0.0f || e->ambienteACS > 0.0f)) continue;
        const Instalaciones& r = *instalacion(i);
        const auto N = static_cast<float>(r.NEquipos);
        EscribirSistemaTermico(termica,
                               {"Bomba calor. Medio ambiente", "Eambiente", TextoFijo((r.QcalorBC1 + r.WeCalor1) * N, 5, 0),
                                Reparto(cal.ambiente, e->ambienteCal, ambCal),
                                Reparto(acs.ambiente, e->ambienteACS, ambACS)},
                               cal, acs, demandaACS);
      }
  }

  const float pico = dg.PotPico_FV + dg.PotPico_FV2 + dg.PotPico_FV3;
  if (pico > 0.0f) {
    // The panels' production of the photovoltaic distribution, and the
    // photovoltaic electricity used in the building as the certificate sums
    // it (lighting only in other uses than residential).
    float produccion = 0;
    for (std::size_t m = 1; m <= 12; ++m) produccion += b.ProduccionFV[m];
    const float usada = resultados::FotovoltaicaUsada(b, Terciario(dg));
    XMLNode sistema = Hijo(Hijo(renovables, "Electrica"), "Sistema");
    HojaTexto(sistema, "Id", "Fotovoltaica");
    HojaTexto(sistema, "Nombre", "Fotovoltaica");
    HojaTexto(sistema, "Tipo", "Fotovoltaica");
    HojaTexto(sistema, "PotenciaInstalada", Dos(pico));
    HojaTexto(sistema, "EnergiaGenerada", Dos(produccion));
    HojaTexto(sistema, "EnergiaGeneradaAutoconsumida", Dos(usada));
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
  // The sections of the run's figures: from the building's run, or as its
  // file had them. What the certifier writes (recommendations, measures,
  // visits) is written as it stands now.
  auto delCalculo = [&p](std::initializer_list<const char*> secciones, const std::function<void()>& escribir) {
    if (p.leidas == nullptr) {
      escribir();
      return;
    }
    for (const char* s : secciones) CopiarSeccionLeida(p, s);
  };
  delCalculo({"Sistemas"}, [&] { EscribirSistemasXML(p.vorda); });
  delCalculo({"Indicadores"}, [&] { EscribirIndicadores(p, l); });
  if (Terciario(p.dg)) delCalculo({"IndicadoresReferencia"}, [&] { EscribirIndicadoresReferencia(p, l); });
  delCalculo({"Tablas"}, [&] { EscribirTablas(p); });
  delCalculo({"Escalas"}, [&] { EscribirEscalas(p); });
  delCalculo({"Calificacion"}, [&] { EscribirCalificacion(p.vorda, p.base, Terciario(p.dg)); });
  EscribirMedidasMejora(p, l);
  EscribirInspeccionesObservaciones(p);
  delCalculo({"DatosBalance", "ResultadosBalance", "OtrosIndicadores"}, [&] { EscribirBalance(p, l); });
}

void CopiarSeccionLeida(PaseEscritura& p, const char* nombre) {
  if (p.leidas == nullptr) return;
  const XMLNode& e = p.leidas->edificio;
  for (int i = 0; i < e.nChildNode(nombre); ++i) p.vorda.addChild(e.getChildNode(nombre, i).deepCopy());
}

}  // namespace escritura
