// The results inside a system record: the seasonal results of hot water,
// heating and cooling by generator, then the pumps and fans. They come from
// the yearly sums the last calculation left in the system's installation and
// from the building's demands per m2 as its demand table shows them. Leaves
// in the record's own form: attribute `name`, two places, decimal comma.
//
// The renewable energies of the system's generators are kept by the pass
// (for the base building's tables), never stored in the model: the biomass
// its boilers burnt, and the ambient heat the run booked for it.

#include <cmath>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/entry/funbas.h"
#include "app/model/modelo.h"
#include "app/project/escritor/secciones.h"

namespace escritura {

// --- Reading the results source -----------------------------------------------------

std::string LecturaResultados::Texto(const VistaMensual& vista, RejillaResultados rejilla, int columna, int fila) {
  return fuente_.CeldaMensual(vista, rejilla, columna, fila);
}

std::string LecturaResultados::Rejilla(const VistaMensual& vista, RejillaResultados rejilla, int columna, int fila) {
  return ComaAPunto(Texto(vista, rejilla, columna, fila));
}

float LecturaResultados::Numero(const VistaMensual& vista, RejillaResultados rejilla, int columna, int fila) {
  const float v = FunBas->CadenaANumero(Texto(vista, rejilla, columna, fila));
  return std::isfinite(v) ? v : 0.0f;
}

std::string LecturaResultados::Referencia(int columna, int fila) {
  return ComaAPunto(fuente_.CeldaReferencia(columna, fila));
}

namespace {

using instal::Es;

// The record the leaves go to; for a building whose figures were read from
// its file, the same record there, whose leaves are copied instead.
struct RegistroSistema {
  XMLNode nodo;
  XMLNode leido;
  bool deFichero = false;
};

// A leaf of the record; a value that is not a number is written as 0.
void Hoja2(const RegistroSistema& registro, const std::string& nombre, double valor) {
  if (registro.deFichero) {
    const XMLNode hoja = registro.leido.getChildNode(nombre.c_str());
    XMLNode nodo = registro.nodo;
    if (!hoja.isEmpty()) nodo.addChild(hoja.deepCopy());
    return;
  }
  const auto v = static_cast<float>(valor);
  HojaComaFija(registro.nodo, nombre.c_str(), std::isfinite(v) ? v : 0.0f, 2);
}

// Produced over consumed, only for a consumption above 0.
float Ratio(float producido, float consumido) {
  return consumido > 0.0f ? static_cast<float>(static_cast<double>(producido) / consumido) : 0.0f;
}

// A demand over a known seasonal efficiency; 0 for an efficiency that is not
// above 0 (nothing is known of the consumption then).
float PorRendimiento(float demanda, float rendimiento) {
  return rendimiento > 0.0f ? static_cast<float>(static_cast<double>(demanda) / rendimiento) : 0.0f;
}

// Heat produced, energy consumed, seasonal efficiency and performance factor
// of the two generators for one service.
struct Generadores {
  float producido1 = 0, consumido1 = 0, rendimiento1 = 0, scop1 = 0;
  float producido2 = 0, consumido2 = 0, rendimiento2 = 0, scop2 = 0;
};

// The eight leaves of a service ("ACS" or "Cale").
void EscribirGeneradores(const RegistroSistema& registro, const std::string& s, const Generadores& g) {
  Hoja2(registro, s + "TotalProducido_1", g.producido1);
  Hoja2(registro, "EnergiaConsumidaEn" + s + "_1", g.consumido1);
  Hoja2(registro, "RendimientoEstacional" + s + "_1", g.rendimiento1);
  Hoja2(registro, "SCOPEstacional" + s + "_1", g.scop1);
  Hoja2(registro, s + "TotalProducido_2", g.producido2);
  Hoja2(registro, "EnergiaConsumidaEn" + s + "_2", g.consumido2);
  Hoja2(registro, "RendimientoEstacional" + s + "_2", g.rendimiento2);
  Hoja2(registro, "SCOPEstacional" + s + "_2", g.scop2);
}

// The building's demands per m2 as its demand table shows them.
struct Demandas {
  float calefaccion = 0, refrigeracion = 0, acs = 0;
};

bool EsBiomasa(const std::string& tipo) { return tipo == "Biomasa"; }

// Generator 1 as a boiler or heater (efficiency) or as a heat pump
// (performance factor), from its sums.
void Caldera1(Generadores& g, float producido, float consumido) {
  g.producido1 = producido;
  g.consumido1 = consumido;
  g.rendimiento1 = Ratio(producido, consumido);
}
void BombaCalor1(Generadores& g, float producido, float consumido) {
  g.producido1 = producido;
  g.consumido1 = consumido;
  g.scop1 = Ratio(producido, consumido);
}
void Caldera2(Generadores& g, float producido, float consumido) {
  g.producido2 = producido;
  g.consumido2 = consumido;
  g.rendimiento2 = Ratio(producido, consumido);
}

// --- Hot water (service "ACS") ------------------------------------------------------------

void AguaCaliente(const RegistroSistema& registro, Instalaciones& i, RenovablesSistema& ren) {
  Generadores a;
  const std::string& sel = i.Seleccion;
  const float P1 = instal::ProduccionACS(i), C1 = instal::ConsumoACS(i);
  const float P2 = instal::ProduccionACS2(i), C2 = instal::ConsumoACS2(i);
  if (Es(sel, {"1 Calentador", "1 Caldera"})) {
    Caldera1(a, P1, C1);
    if (EsBiomasa(i.TipoGenerador1)) ren.acs1 = P1;
  } else if (Es(sel, {"1 BC aire-agua dedicada", "1 BC aire-agua"})) {
    BombaCalor1(a, P1, C1);
  } else if (sel == "1 BC aire-agua + 1 Caldera") {
    BombaCalor1(a, P1, C1);
    Caldera2(a, P2, C2);
    if (EsBiomasa(i.TipoGenerador2)) ren.acs2 = P2;
  } else if (Es(sel, {"1 Termo electrico", "1 Interacumulador electrico"})) {
    Caldera1(a, P1, C1);
  }
  EscribirGeneradores(registro, "ACS", a);
}

// --- Heating ---------------------------------------------------------------------------------

bool EsRendimientoEstacional(const std::string& sel) {
  return Es(sel, {"Rend. estacional (agua)", "Rend. estacional (refrigerante)", "Rend. estacional"});
}

// A heating generator described by its known seasonal efficiency: the
// building's demand per m2 and the consumption it implies.
void CalefaccionEstacional(Generadores& c, const Instalaciones& i, const Demandas& d, RenovablesSistema& ren) {
  c.scop1 = i.RendCalorEst;
  c.producido1 = d.calefaccion;
  c.consumido1 = PorRendimiento(c.producido1, i.RendCalorEst);
  if (!(i.RendCalorEst > 0.0f)) return;  // no consumption known, no biomass
  if (Es(i.CombEst, {"Biomasa_Pellet", "Biomasa_Otros"})) ren.cal1 = c.consumido1;
}

void Calefaccion(const RegistroSistema& registro, const std::string& servicio, Instalaciones& i, const Demandas& d,
                 RenovablesSistema& ren) {
  Generadores c, a;
  const std::string& sel = i.Seleccion;
  const float CP1 = instal::ProduccionCalefaccion(i), CC1 = instal::ConsumoCalefaccion(i);
  const float CP2 = instal::ProduccionCalefaccion2(i), CC2 = instal::ConsumoCalefaccion2(i);
  const float AP1 = instal::ProduccionACS(i), AC1 = instal::ConsumoACS(i);
  const float AP2 = instal::ProduccionACS2(i), AC2 = instal::ConsumoACS2(i);
  if (servicio == "ACS+Calefaccion") {
    if (sel == "1 Caldera") {
      Caldera1(c, CP1, CC1);
      Caldera1(a, AP1, AC1);
      if (EsBiomasa(i.TipoGenerador1)) {
        ren.acs1 = a.consumido1;
        ren.cal1 = c.consumido1;
      }
    } else if (Es(sel, {"1 BC aire-agua", "1 BC aire-agua + 1 Caldera"})) {
      BombaCalor1(c, CP1, CC1);
      BombaCalor1(a, AP1, AC1);
      if (sel == "1 BC aire-agua + 1 Caldera") {
        Caldera2(c, CP2, CC2);
        Caldera2(a, AP2, AC2);
        if (EsBiomasa(i.TipoGenerador2)) {
          ren.acs2 = a.consumido2;
          ren.cal2 = c.consumido2;
        }
      }
    } else if (sel == "1 Caldera Mixta") {
      // The heating efficiency serves hot water too.
      c.rendimiento1 = a.rendimiento1 = i.RendCalorEst;
      c.producido1 = d.calefaccion;
      c.consumido1 = PorRendimiento(c.producido1, i.RendCalorEst);
      a.producido1 = d.acs;
      a.consumido1 = PorRendimiento(a.producido1, i.RendCalorEst);
      if (EsBiomasa(i.TipoGenerador1)) {
        ren.acs1 = a.consumido1;
        ren.cal1 = c.consumido1;
      }
    }
  } else if (servicio == "Calefaccion") {
    if (sel == "Radiadores eléctricos") {
      c.producido1 = CP1;
      c.consumido1 = CC1;
      c.scop1 = CC1 > 0.0f ? 1.0f : 0.0f;
    } else if (EsRendimientoEstacional(sel)) {
      CalefaccionEstacional(c, i, d, ren);
    } else if (sel == "1 Caldera") {
      Caldera1(c, CP1, CC1);
      if (EsBiomasa(i.TipoGenerador1)) ren.cal1 = c.consumido1;
    } else if (sel == "1 BC aire-agua") {
      // The installation's totals, not generator 1's heating sums.
      BombaCalor1(c, instal::ProduccionTotal(i), instal::ConsumoTotal(i));
    } else if (sel == "1 BC aire-agua + 1 Caldera") {
      BombaCalor1(c, CP1, CC1);
    }
    // Generator 2, whatever the kind.
    Caldera2(c, CP2, CC2);
    if (EsBiomasa(i.TipoGenerador2)) ren.cal2 = c.consumido2;
  } else {  // "Calefaccion+Refrigeracion"
    if (Es(sel, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                 "Caudal refrigerante variable", "1 BC aire-agua", "Rooftop"})) {
      BombaCalor1(c, CP1, CC1);
    } else if (EsRendimientoEstacional(sel)) {
      CalefaccionEstacional(c, i, d, ren);
    }
  }
  EscribirGeneradores(registro, "Cale", c);
  EscribirGeneradores(registro, "ACS", a);
}

// --- Cooling ---------------------------------------------------------------------------------

void Refrigeracion(const RegistroSistema& registro, const std::string& servicio, Instalaciones& i, const Demandas& d) {
  float producido = 0, consumido = 0, seer = 0;
  const std::string& sel = i.Seleccion;
  const bool simulado = Es(sel, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                                 "Caudal refrigerante variable", "1 BC aire-agua", "Rooftop"}) ||
                        (servicio == "Refrigeracion" && sel == "Enfriadora agua cond.aire");
  if (simulado) {
    producido = instal::ProduccionRefrigeracion(i);
    consumido = instal::ConsumoRefrigeracion(i);
    seer = Ratio(producido, consumido);
  } else if (EsRendimientoEstacional(sel)) {
    seer = i.RendFrioEst;
    producido = d.refrigeracion;
    consumido = PorRendimiento(producido, seer);
  }
  Hoja2(registro, "FrioTotalProducido", producido);
  Hoja2(registro, "EnergiaConsumidaEnFrio", consumido);
  Hoja2(registro, "RendimientoEstacional", 0);
  Hoja2(registro, "SEEREstacional", seer);
}

// --- Pumps and fans --------------------------------------------------------------------------

void BombasYVentiladores(const RegistroSistema& registro, const std::string& servicio, const Instalaciones& i,
                         const calculo* c) {
  auto bomba = [&](const char* sufijo, float caudal, float altura, float rendimiento, const std::string& control,
                   float consumo) {
    const std::string s = sufijo;
    Hoja2(registro, "Caudal2Bomba" + s, static_cast<double>(caudal) * (1.0 / 3600.0));
    Hoja2(registro, "PotenciaEspecifica" + s, PotenciaEspecificaBomba(c, caudal, altura, rendimiento, control));
    Hoja2(registro, "ConsumoBomba" + s, static_cast<double>(consumo) * 0.001);
  };
  if (servicio == "Calefaccion+Refrigeracion") {
    bomba("SBZR", i.CaudalSBZ, i.PSBZ, i.RendSBZ, i.controlSBZ, i.ConsumoBombaSBZR);
    bomba("SBZC", i.CaudalSBZ, i.PSBZ, i.RendSBZ, i.controlSBZ, i.ConsumoBombaSBZC);
    bomba("GEN1R", i.CaudalGEN1, i.PGEN1, i.RendGEN1, i.controlGEN1, i.ConsumoBombaGEN1R);
    bomba("GEN1C", i.CaudalGEN1, i.PGEN1, i.RendGEN1, i.controlGEN1, i.ConsumoBombaGEN1C);
  } else {
    bomba("SBZ", i.CaudalSBZ, i.PSBZ, i.RendSBZ, i.controlSBZ, i.ConsumoBombaSBZ);
    bomba("GEN1", i.CaudalGEN1, i.PGEN1, i.RendGEN1, i.controlGEN1, i.ConsumoBombaGEN1);
  }
  bomba("GEN2", i.CaudalGEN2, i.PGEN2, i.RendGEN2, i.controlGEN2, i.ConsumoBombaGEN2);
  bomba("DEP", i.CaudalDEP, i.PDEP, i.RendDEP, i.controlDEP, i.ConsumoBombaDEP);
  bomba("INT", i.CaudalINT, i.PINT, i.RendINT, i.controlINT, i.ConsumoBombaINT);
  bomba("RET", i.CaudalRET, i.PRET, i.RendRET, i.controlRET, i.ConsumoBombaRET);
  // One fan, whatever the number of fans or emitters.
  const float potencia = PotenciaVentilador(c, i.CaudalVent, i.SaltoPVent, i.rendVent);
  for (const auto& [sufijo, consumo] : {std::pair{"UTC", i.ConsumoVentUTC}, std::pair{"UTR", i.ConsumoVentUTR}}) {
    const std::string s = sufijo;
    Hoja2(registro, "Caudal2Vent" + s, i.CaudalVent);
    Hoja2(registro, "PotenciaEspecificaVent" + s, potencia);
    Hoja2(registro, "ConsumoVent" + s, consumo);
  }
}

}  // namespace

void EscribirResultadosSistema(PaseEscritura& p, int indice, XMLNode nodo, SistemaResidencial& sistema,
                               Instalaciones& instalacion) {
  LecturaResultados l(*p.llamada.resultados);
  const RegistroSistema registro{nodo, Leido(p, nodo), p.leidas != nullptr};
  // The demand table of the building being written.
  Demandas d;
  d.calefaccion = l.Numero(VistaDemanda(), RejillaResultados::SGDemanda_Mensual, 14, 2);
  d.refrigeracion = l.Numero(VistaDemanda(), RejillaResultados::SGDemanda_Mensual, 14, 3);
  d.acs = l.Numero(VistaDemanda(), RejillaResultados::SGDemanda_Mensual, 14, 1);
  const std::string servicio = sistema.GetTipoSistema();
  // The ambient heat the run booked for the system: every installation's
  // (a block's individual systems have one a dwelling type).
  RenovablesSistema ren;
  for (int k = 0; k < sistema.NumInstalaciones(); ++k) {
    ren.ambienteACS += sistema.GetInstalaciones(k)->MedioAmbienteACS;
    ren.ambienteCal += sistema.GetInstalaciones(k)->MedioAmbienteCalefaccion;
  }
  if (servicio == "ACS") AguaCaliente(registro, instalacion, ren);
  if (Es(servicio, {"Calefaccion", "ACS+Calefaccion", "Calefaccion+Refrigeracion"}))
    Calefaccion(registro, servicio, instalacion, d, ren);
  if (Es(servicio, {"Refrigeracion", "Calefaccion+Refrigeracion"})) Refrigeracion(registro, servicio, instalacion, d);
  BombasYVentiladores(registro, servicio, instalacion, p.edificio.GetCalculo());
  if (indice >= 0 && indice < static_cast<int>(p.llamada.renovables.size()))
    p.llamada.renovables[static_cast<std::size_t>(indice)] = ren;
}

}  // namespace escritura
