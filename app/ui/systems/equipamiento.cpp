#include "app/ui/systems/equipamiento.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/project/catalogo_equipos.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/reglas.h"
#include "platform/rtl/numeros.h"

namespace equipos {

namespace {

bool Es(const std::string& texto, std::initializer_list<const char*> lista) {
  for (const char* t : lista)
    if (texto == t) return true;
  return false;
}

// The working quantities of one call: what one unit is sized on.
struct Trabajo {
  const EntradasEquipos& e;
  float nviv = 1;     // units of the per-dwelling kinds: the dwellings, each's plant split `reparto` times
  float reparto = 1;  // like units one plant is split into, each within the rule book's bounds
  float pcal = 0, pref = 0, pacs = 0;
  float punta = 0;  // a unit's part of the busiest hour of hot water, kW
  float area = 0;   // the floor a unit's zone pump serves, m2
};

// Fan air flow for a power: 250 m3/h per kW.
float Aire(float p) { return p * 3600.0f / 14.4f; }

// The highest value the rule book takes for a field.
float MaximoDe(float Instalaciones::*campo) {
  const rangos::Campo<Instalaciones>* c = rangos::CampoDe(campo);
  return c != nullptr ? c->rango.maximo : std::numeric_limits<float>::infinity();
}

// How many like units share `total` so that each is within `maximo`.
int UnidadesPara(double total, double maximo) {
  if (!(total > maximo) || !(maximo > 0)) return 1;
  const double n = std::ceil(total / maximo);
  return n < 1e9 ? static_cast<int>(n) : 1000000000;
}

// A figure derived from a generator's power (an input, the sensible cold).
float Derivado(const Instalaciones& i, float Instalaciones::*campo, float potencia) {
  return rangos::ValorDerivado(i.ServicioInstalacion, i.Seleccion, campo, potencia);
}

// Head of the zone pump from the habitable area.
float AlturaBombaZona(float area) { return 0.12f * std::sqrt(std::max(area, 0.0f)) + 2.0f; }

// The like circuits the emitters of a floor of `area` m2 are served by: one
// where one zone pump's head over the whole floor is one the rule book
// takes, else as many as keep each one's head over its part within it.
int CircuitosDeZona(float area) {
  const float maximo = MaximoDe(&Instalaciones::PSBZ);
  int n = 1;
  while (AlturaBombaZona(area / static_cast<float>(n)) > maximo && n < 1000000) ++n;
  return n;
}

void PresionVentilador(Instalaciones& i) {
  if (Es(i.Emisor, {"Fancoil", "Fancoil + Sist.Vent."}))
    i.SaltoPVent = 125;
  else if (Es(i.Emisor, {"Conductos", "Conductos + Sist.Vent."}))
    i.SaltoPVent = 250;
}

// Distance between the outdoor and the indoor unit by kind; `kinds` are the
// kinds the block applies the rule to.
void DistanciaExterior(Instalaciones& i, std::initializer_list<const char*> tipos) {
  if (!Es(i.Seleccion, tipos)) return;
  const std::string& s = i.Seleccion;
  if (s == "Equipo de Ventana")
    i.Distanciaext_int = 1;
  else if (s == "Equipo Split")
    i.Distanciaext_int = 4;
  else if (s == "Equipo Conductos")
    i.Distanciaext_int = 10;
  else if (Es(s, {"Equipo MultiSplit", "Caudal refrigerante variable"}))
    i.Distanciaext_int = 25;
  else if (s == "Rooftop")
    i.Distanciaext_int = 0;
  else
    i.Distanciaext_int = i.TipoBC1 == "Monoblock" ? 1.0f : 10.0f;
}

// Storage volume of a new hot-water installation.
void VolumenDeposito(Instalaciones& i, const Trabajo& t) {
  const float c = t.e.demandaAcs;
  if (i.TipoInstalacionesG == "Individual/Vivienda")
    i.Volumen = c / t.nviv;
  else if (i.TipoInstalacionesG == "Centralizada/Bloque")
    i.Volumen = t.e.perfilUso == 2 ? c * t.e.viviendasBloque / (t.nviv * 2) : c / (t.nviv * 2);
}

void Intercambiadores(Instalaciones& i) { i.AintermbD = i.AintermbD2 = AreaIntercambiador(i.Volumen); }

void PerdidaDeposito(Instalaciones& i) {
  if (i.LD_deposito <= 0) return;
  i.UA_deposito = UADeposito(i.Volumen, i.LD_deposito);
}

void LongitudTuberias(Instalaciones& i, const Trabajo& t, bool variante) {
  float area = t.e.area;
  if (variante && i.TipoInstalacionesG == "Centralizada/Bloque" && t.e.perfilUso == 2) area *= t.e.viviendasBloque;
  i.Long_tuberias = 3.0f * std::sqrt(std::max(area, 0.0f)) / t.nviv;
  if (i.Long_tuberias < 15) i.Long_tuberias = 15;
}

float SaltoCaldera(const Trabajo& t) { return t.e.existente ? 20.0f : 15.0f; }

int Unidades(float n) { return static_cast<int>(n); }

// Window or split units of 2 kW for a load of `p` kW: one per 2 kW and one more.
int UnidadesDeDosKw(float p) { return Unidades(p * 0.5f + 1); }
// Electric radiators of 2 kW: one per 2 kW, and a dwelling has at least one.
int RadiadoresDe(float p) { return std::max(Unidades(p * 0.5f), 1); }

// The working quantities "Crear" sizes one unit of the installation with,
// from the building's default powers, its plant split into `reparto` like
// units.
Trabajo TrabajoDe(const Instalaciones& ins, const EntradasEquipos& e, float potenciaCalefaccion,
                  float potenciaRefrigeracion, int reparto = 1) {
  Trabajo t{e};
  // A block without dwellings counts one.
  float viviendas = 1;
  if (e.perfilUso == 1 && ins.TipoInstalacionesG == "Individual/Vivienda" && e.viviendas > 0)
    viviendas = static_cast<float>(e.viviendas);
  t.reparto = static_cast<float>(std::max(reparto, 1));
  t.nviv = viviendas * t.reparto;
  const float fb = e.perfilUso == 2 && ins.TipoInstalacionesG == "Centralizada/Bloque" ? e.viviendasBloque : 1.0f;
  t.pacs = e.demandaAcs * 0.5f * 4.18f * 45.0f / 3600.0f;
  t.pacs = e.perfilUso == 2 ? t.pacs * fb / t.reparto : t.pacs / t.nviv;
  t.punta = e.perfilUso == 2 ? e.calorPuntaAcs * fb / t.reparto : e.calorPuntaAcs / t.nviv;
  t.pref = potenciaRefrigeracion / t.reparto;
  t.pcal = potenciaCalefaccion / t.reparto;
  t.area = e.area / static_cast<float>(CircuitosDeZona(e.area));
  return t;
}

// The kinds whose units have a size of their own (a window or split unit's
// 2 kW, an electric radiator's), as many as the load asks for: each carries
// its share of the load.
bool UnidadesDeTamanoFijo(const std::string& tipo) {
  return Es(tipo, {"Equipo de Ventana", "Equipo Split", "Radiadores eléctricos"});
}

// The emitter units' fan flow of one unit of the installation (kind `tipo`)
// on the power it proposes for the load they carry: the
// larger of the heat and the total cold (the sensible cold is a part of that
// load); on the combined panel the heat alone, the hot water going from the
// generator to the store, never through the emitters. None for a service
// without emitter units.
std::optional<float> AireDeEmisores(const std::string& servicio, const std::string& tipo, const Trabajo& t) {
  float carga = 0;
  if (servicio == "Calefaccion+Refrigeracion")
    carga = t.pref / 0.7f >= t.pcal ? t.pref / 0.7f : t.pcal;
  else if (servicio == "Refrigeracion")
    carga = t.pref / 0.7f;
  else if (servicio == "Calefaccion" || servicio == "ACS+Calefaccion")
    carga = t.pcal;
  else
    return std::nullopt;
  if (tipo == "Radiadores eléctricos")
    carga /= static_cast<float>(RadiadoresDe(carga));
  else if (UnidadesDeTamanoFijo(tipo))
    carga /= static_cast<float>(UnidadesDeDosKw(carga));
  return Aire(carga);
}

// A unit's fans: the emitters each unit has and the flow of each.
struct Ventiladores {
  int emisores = 1;
  float caudal = 0;
};
// `aire` m3/h shared by as many emitters as keep each within the rule book,
// never fewer than `minimo`.
Ventiladores RepartirAire(float aire, int minimo = 1) {
  Ventiladores v;
  v.emisores = std::max(UnidadesPara(aire, MaximoDe(&Instalaciones::CaudalVent)), std::max(minimo, 1));
  v.caudal = aire / static_cast<float>(v.emisores);
  return v;
}

// A figure as the project file keeps it.
float EnFichero(float Instalaciones::*campo, float valor) {
  Instalaciones a;
  a.*campo = valor;
  RedondearComoEnFichero(a);
  return a.*campo;
}

// A figure holds a proposal when it is the proposal, as worked out or as the
// file keeps it (a figure typed is stored as its edit shows it, which may
// round the proposal otherwise: typed, it is the certifier's).
bool Sostiene(float Instalaciones::*campo, float valor, float propuesta) {
  return valor == propuesta || EnFichero(campo, valor) == EnFichero(campo, propuesta);
}

// ---------------------------------------------------------------------------
// "Crear"
// ---------------------------------------------------------------------------

void BombasDefecto(Instalaciones& i) {
  i.RendSBZ = 0.55f;
  i.controlSBZ = "Cte";
  for (auto [altura, rend, control] :
       {std::tuple{&Instalaciones::PGEN1, &Instalaciones::RendGEN1, &Instalaciones::controlGEN1},
        std::tuple{&Instalaciones::PGEN2, &Instalaciones::RendGEN2, &Instalaciones::controlGEN2},
        std::tuple{&Instalaciones::PDEP, &Instalaciones::RendDEP, &Instalaciones::controlDEP},
        std::tuple{&Instalaciones::PINT, &Instalaciones::RendINT, &Instalaciones::controlINT},
        std::tuple{&Instalaciones::PRET, &Instalaciones::RendRET, &Instalaciones::controlRET}}) {
    i.*altura = 2;
    i.*rend = 0.55f;
    i.*control = "Cte";
  }
}

// The part of the base tables that the three services without hot water share.
void BaseAire(Instalaciones& i, const std::string& tipo) {
  i.Seleccion = tipo;
  i.TipoBC1 = "Monoblock";
  i.Distribucion = "Con colector";
  i.Emisor = "Fancoil";
  i.ConsumoEmisor = "Consumo vent. unidad int. incluido";
  i.rendVent = 0.6f;
  i.Perdida_m_tub_ext_int = 0.3f;
  i.saltoGenerador = 5;
  i.saltoZona = 5;
  i.NEquipos = 1;
  i.Distanciaext_int = 1;
  i.SaltoPVent = 125;
}

void CierreAire(Instalaciones& i, const Trabajo& t) { i.PSBZ = AlturaBombaZona(t.area); }

// Window and split units: one 2 kW unit per 2 kW and one more, in each
// like plant.
void UnidadesPequenas(Instalaciones& i, const Trabajo& t, float p, float distancia, bool calor) {
  i.NEquipos = UnidadesDeDosKw(p) * Unidades(t.reparto);
  if (calor) {
    i.QcalorBC1 = 2;
    i.WeCalor1 = Derivado(i, &Instalaciones::WeCalor1, i.QcalorBC1);
  }
  i.QFrioTot1 = 2;
  i.QFrioSen1 = Derivado(i, &Instalaciones::QFrioSen1, i.QFrioTot1);
  i.WeFrio1 = Derivado(i, &Instalaciones::WeFrio1, i.QFrioTot1);
  i.Distanciaext_int = distancia;
}

void CrearCaleRefri(Instalaciones& i, const Trabajo& t, const std::string& tipo) {
  const float p = t.pref / 0.7f >= t.pcal ? t.pref / 0.7f : t.pcal;
  BaseAire(i, tipo);
  i.EControlTe = 7;
  i.CombEst = i.CombCalor1 = "Electricidad";
  i.RendCalorEst = i.RendFrioEst = 3.6f;
  i.TimpCalor = 50;
  i.TimpFrio = 7;
  i.QcalorBC1 = i.QFrioTot1 = p;
  i.WeCalor1 = Derivado(i, &Instalaciones::WeCalor1, i.QcalorBC1);
  i.WeFrio1 = Derivado(i, &Instalaciones::WeFrio1, i.QFrioTot1);
  i.QFrioSen1 = Derivado(i, &Instalaciones::QFrioSen1, p);

  const std::string& s = i.Seleccion;
  if (s == "Equipo de Ventana") {
    UnidadesPequenas(i, t, p, 1, true);
  } else if (s == "Equipo Split") {
    UnidadesPequenas(i, t, p, 4, true);
  } else if (Es(s, {"Equipo Conductos", "Equipo MultiSplit", "Caudal refrigerante variable", "1 BC aire-agua"})) {
    i.NEquipos = Unidades(t.nviv);
    i.Distanciaext_int = s == "Equipo Conductos" ? 10.0f : s == "1 BC aire-agua" ? 1.0f : 25.0f;
  } else if (s == "Rooftop") {
    i.NEquipos = Unidades(t.nviv);
    i.QcalorBC1 = 0.3f * p;
    i.WeCalor1 = Derivado(i, &Instalaciones::WeCalor1, i.QcalorBC1);
    i.QFrioTot1 = 0.3f * p;
    i.QFrioSen1 = Derivado(i, &Instalaciones::QFrioSen1, i.QFrioTot1);
    i.WeFrio1 = Derivado(i, &Instalaciones::WeFrio1, i.QFrioTot1);
    i.Distanciaext_int = 0;
    i.Emisor = "Sist.Vent.";
  } else if (s == "Rend. estacional (agua)") {
    i.NEquipos = 1;
  }
  CierreAire(i, t);
}

void CrearRefri(Instalaciones& i, const Trabajo& t, const std::string& tipo) {
  const float p = t.pref / 0.7f;
  BaseAire(i, tipo);
  i.CombEst = i.CombCalor1 = "Electricidad";
  i.RendFrioEst = 3.0f;
  i.TimpFrio = 7;
  i.QFrioSen1 = Derivado(i, &Instalaciones::QFrioSen1, p);
  i.QFrioTot1 = p;
  i.WeFrio1 = Derivado(i, &Instalaciones::WeFrio1, i.QFrioTot1);

  const std::string& s = i.Seleccion;
  if (s == "Equipo de Ventana") {
    UnidadesPequenas(i, t, p, 1, false);
  } else if (s == "Equipo Split") {
    UnidadesPequenas(i, t, p, 4, false);
  } else if (Es(s, {"Equipo Conductos", "Equipo MultiSplit", "Caudal refrigerante variable", "Rooftop",
                    "1 BC aire-agua", "Enfriadora agua cond.aire"})) {
    i.NEquipos = Unidades(t.nviv);
    if (s == "Equipo Conductos")
      i.Distanciaext_int = 10;
    else if (s == "Rooftop")
      i.Distanciaext_int = 0;
    else if (Es(s, {"Equipo MultiSplit", "Caudal refrigerante variable"}))
      i.Distanciaext_int = 25;
    else
      i.Distanciaext_int = 1;
    if (s == "Rooftop") i.Emisor = "Sist.Vent.";
  } else if (s == "Rend. estacional (agua)") {
    i.NEquipos = 1;
  }
  CierreAire(i, t);
}

void CrearCale(Instalaciones& i, const Trabajo& t, const std::string& tipo) {
  const float p = t.pcal;
  BaseAire(i, tipo);
  i.CombEst = "Electricidad";
  i.RendCalorEst = 3.6f;
  i.QcalorCaldera1 = i.QcalorCaldera2 = CalderaPropuesta(p);
  i.TipoGenerador1 = i.TipoGenerador2 = "Condensacion";
  i.CombCalor1 = i.CombCalor2 = "GasNatural";
  i.RendCalor1 = 0.95f;
  i.QcalorBC1 = p;
  i.WeCalor1 = Derivado(i, &Instalaciones::WeCalor1, i.QcalorBC1);
  i.RadiadorElectrico = 2;
  i.TimpCalor = 60;

  const std::string& s = i.Seleccion;
  if (s == "1 Caldera") {
    i.NEquipos = Unidades(t.nviv);
    i.TipoGenerador1 = "Condensacion";
    i.CombCalor1 = "GasNatural";
    i.saltoGenerador = SaltoCaldera(t);
    i.TimpCalor = 50;
    i.saltoZona = 5;
  } else if (s == "1 BC aire-agua") {
    i.NEquipos = Unidades(t.nviv);
    i.QcalorBC1 = p;
    i.WeCalor1 = Derivado(i, &Instalaciones::WeCalor1, i.QcalorBC1);
    i.CombCalor1 = "Electricidad";
    i.saltoGenerador = 5;
    i.TimpCalor = 50;
    i.saltoZona = 5;
    i.Distanciaext_int = 1;
  } else if (s == "1 BC aire-agua + 1 Caldera") {
    i.NEquipos = Unidades(t.nviv);
    i.QcalorBC1 = BombaCalorDelHibrido(p);
    i.WeCalor1 = Derivado(i, &Instalaciones::WeCalor1, i.QcalorBC1);
    i.CombCalor1 = "Electricidad";
    i.saltoGenerador = SaltoCaldera(t);
    i.TimpCalor = 50;
    i.saltoZona = 5;
    i.TipoGenerador2 = "Condensacion";
    i.CombCalor2 = "GasNatural";
    i.Distanciaext_int = 1;
  } else if (s == "Radiadores eléctricos") {
    i.NEquipos = RadiadoresDe(p) * Unidades(t.reparto);
    i.RadiadorElectrico = 2;
    i.CombCalor1 = "Electricidad";
  } else if (Es(s, {"Rend. estacional (agua)", "Rend. estacional (refrigerante)", "Rend. estacional"})) {
    i.NEquipos = 1;
    i.TimpCalor = 50;
    i.saltoZona = 5;
    i.CombCalor1 = "Electricidad";
  }
  i.PSBZ = AlturaBombaZona(t.area);
  // The panel stores the second heat pump's power from the second boiler's edit.
  i.QcalorBC2 = i.QcalorCaldera2;
}

// The parts of the two hot-water base tables that come first.
void BaseAcs(Instalaciones& i, const Trabajo& t) {
  i.Retorno = "Sin retorno";
  i.Alimentacion = i.Alimentacion4 = "Alimentación agua red";
  i.CombEst = "Electricidad";
  i.RendCalorEst = 3.6f;
  i.Perdida_m_tub_ext_int = 0.3f;
  i.EControlTe = 7;
  VolumenDeposito(i, t);
}

// The exchanger of a combined store's loop, which hands the store its
// water at the top: the design's efficiency, and never less than hands it
// the lower set-point from water at 0 ºC with the generator's water at the
// higher one and 5 ºC more (a heat pump's 45 / (53 + 5) = 77,6 %: 78 %).
void EficienciaDelLazo(Instalaciones& i) {
  const basicas::ClaveValidacion* k = basicas::BuscarClave("EfiIntercamb");
  const float diseno = k != nullptr ? k->sustituto : 75.0f;
  const float tope = i.TaltaD + 5.0f;
  i.EfiIntercamb = tope > 0 ? std::max(diseno, std::ceil(100.0f * i.TbajaD / tope)) : diseno;
}

void Deposito(Instalaciones& i, const Trabajo& t, bool variante) {
  Intercambiadores(i);
  i.LD_deposito = 2;
  PerdidaDeposito(i);
  LongitudTuberias(i, t, variante);
  i.TaltaD = 60;
  i.TbajaD = 45;
}

void CrearMixto(Instalaciones& i, const Trabajo& t, const std::string& tipo) {
  const float p = t.pcal + t.pacs;
  i.Seleccion = tipo;
  i.TipoBC1 = "Monoblock";
  i.Distribucion = "Depósito";
  i.Distribucion2 = "Intercamb+Depósito";
  i.Emisor = "Fancoil";
  BaseAcs(i, t);
  i.rendVent = 0.6f;
  // The store's electric back-up: 2 kW, and never less than its part of the
  // busiest hour of hot water, which it then heats alone when the
  // generator gives the heating what it has.
  i.QApoyoTermo = std::max(2.0f, t.punta);
  Deposito(i, t, false);
  i.TipoGenerador1 = i.TipoGenerador2 = "Condensacion";
  i.CombCalor1 = i.CombCalor2 = "GasNatural";
  i.RendCalor1 = i.RendCalor2 = 0.95f;
  i.QcalorBC1 = p;
  i.WeCalor1 = Derivado(i, &Instalaciones::WeCalor1, i.QcalorBC1);
  i.QcalorCaldera1 = i.QcalorCaldera2 = CalderaPropuesta(p);
  i.NEquipos = 1;
  i.SaltoPVent = 125;
  i.Distanciaext_int = 1;
  i.saltoGenerador = 20;
  i.saltoZona = 5;

  const std::string& s = i.Seleccion;
  if (Es(s, {"1 Caldera", "1 Caldera Mixta"})) {
    i.NEquipos = Unidades(t.nviv);
    i.TaltaD = 60;
    i.TbajaD = 45;
    i.TipoGenerador1 = "Condensacion";
    i.CombCalor1 = "GasNatural";
    i.saltoGenerador = SaltoCaldera(t);
  } else if (s == "1 BC aire-agua") {
    i.TaltaD = 53;
    i.TbajaD = 45;
    i.NEquipos = Unidades(t.nviv);
    i.CombCalor1 = "Electricidad";
    i.saltoGenerador = 5;
  } else if (s == "1 BC aire-agua + 1 Caldera") {
    i.TaltaD = 53;
    i.TbajaD = 45;
    i.NEquipos = Unidades(t.nviv);
    i.Distanciaext_int = 1;
    i.QcalorBC1 = BombaCalorDelHibrido(p);
    i.WeCalor1 = Derivado(i, &Instalaciones::WeCalor1, i.QcalorBC1);
    i.CombCalor1 = "Electricidad";
    i.TipoGenerador2 = "Condensacion";
    i.CombCalor2 = "GasNatural";
    i.saltoGenerador = SaltoCaldera(t);
  } else if (s == "Rend. estacional (agua)") {
    i.TaltaD = 60;
    i.TbajaD = 45;
    i.NEquipos = 1;
    i.saltoGenerador = 5;
  }
  i.TimpCalor = 50;
  i.saltoZona = 5;
  i.PSBZ = AlturaBombaZona(t.area);
  EficienciaDelLazo(i);
}

// The supply temperature of a hot-water generator of that kind, as created
// and as every refill gives it: a boiler's or a heater's 60 ºC, 55 ºC else.
float ImpulsionAcs(const std::string& tipo) { return Es(tipo, {"1 Caldera", "1 Calentador"}) ? 60.0f : 55.0f; }

// Heater power by the wet rooms of a dwelling: one bathroom and the kitchen, or more.
float MinimoCalentador(const Trabajo& t) { return t.e.cuartosHumedos <= 2 ? 10.0f : 16.0f; }

void CrearAcs(Instalaciones& i, const Trabajo& t, const std::string& tipo) {
  const float p = t.pacs;
  i.TipoBC1 = "Monoblock";
  i.Seleccion = tipo;
  if (i.Seleccion == "1 BC aire-agua")
    i.Distribucion = "Intercamb+Depósito";
  else
    i.Distribucion2 = "Directo";
  BaseAcs(i, t);
  i.NEquipos = 1;
  i.QApoyoTermo = i.QApoyoEquipo = ApoyoElectricoDeposito(i.Volumen, t.punta);
  Deposito(i, t, true);
  i.QcalorCaldera1 = i.QcalorCaldera2 = p;
  i.TipoGenerador1 = i.TipoGenerador2 = "Condensacion";
  i.CombCalor1 = i.CombCalor2 = "GasNatural";
  i.RendCalor1 = i.RendCalor2 = 0.95f;
  i.TimpCalor = ImpulsionAcs(i.Seleccion);
  i.QcalorBC1 = p;
  i.WeCalor1 = Derivado(i, &Instalaciones::WeCalor1, i.QcalorBC1);
  i.SCOP = 2.65f;
  i.Distanciaext_int = 1;
  i.saltoGenerador = 5;

  const std::string& s = i.Seleccion;
  const auto bombaCalor = [&] {
    i.TaltaD = 53;
    i.TbajaD = 45;
    i.NEquipos = Unidades(t.nviv);
  };
  if (Es(s, {"1 Caldera", "1 Calentador"})) {
    i.NEquipos = Unidades(t.nviv);
    i.TipoGenerador1 = "Condensacion";
    i.CombCalor1 = "GasNatural";
    i.saltoGenerador = 20;
  } else if (s == "1 BC aire-agua") {
    bombaCalor();
    i.Distanciaext_int = 1;
    i.QcalorBC1 = p;
    i.WeCalor1 = Derivado(i, &Instalaciones::WeCalor1, i.QcalorBC1);
    i.CombCalor1 = "Electricidad";
    i.saltoGenerador = 5;
  } else if (s == "1 BC aire-agua dedicada") {
    bombaCalor();
    i.SCOP = 2.65f;
    i.CombCalor1 = "Electricidad";
    i.saltoGenerador = 5;
  } else if (Es(s, {"1 Termo electrico", "1 Interacumulador electrico"})) {
    bombaCalor();
    i.CombCalor1 = "Electricidad";
    i.saltoGenerador = 5;
  } else if (s == "1 BC aire-agua + 1 Caldera") {
    bombaCalor();
    i.Distanciaext_int = 1;
    // Its boiler takes over only in the cold: the heat pump alone heats the
    // draw the rest of the year, at the hot-water power a heat pump is given.
    i.QcalorBC1 = p;
    i.WeCalor1 = Derivado(i, &Instalaciones::WeCalor1, i.QcalorBC1);
    i.CombCalor1 = "Electricidad";
    i.QcalorCaldera2 = p;
    i.TipoGenerador2 = "Condensacion";
    i.CombCalor2 = "GasNatural";
    i.RendCalor2 = 0.95f;
    i.saltoGenerador = 5;
  }

  // A water heater heats the draw as it is drawn: never below its part of
  // the busiest hour.
  if (s == "1 Calentador")
    i.QcalorCaldera1 = i.QcalorCaldera2 = std::max(MinimoCalentador(t), t.punta);
  else if (p < 16 && Es(s, {"1 Caldera", "1 BC aire-agua + 1 Caldera"}))
    i.QcalorCaldera1 = i.QcalorCaldera2 = MinimoCalentador(t);
  if (!Es(s, {"1 Caldera", "1 Calentador", "1 BC aire-agua + 1 Caldera"})) i.QcalorCaldera1 = i.QcalorCaldera2 = p;
}

// ---------------------------------------------------------------------------
// "Rellenar"
// ---------------------------------------------------------------------------

void RellenarCaleRefri(Instalaciones& i) {
  i.Distanciaext_int = 1;
  i.saltoZona = 5;
  DistanciaExterior(i, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                        "Caudal refrigerante variable", "Rooftop", "1 BC aire-agua"});
  PresionVentilador(i);
  i.CombCalor1 = "Electricidad";
}

void RellenarRefri(Instalaciones& i) {
  i.saltoZona = 5;
  DistanciaExterior(i, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                        "Caudal refrigerante variable", "Rooftop", "1 BC aire-agua", "Enfriadora agua cond.aire"});
  PresionVentilador(i);
  i.CombCalor1 = "Electricidad";
}

// Supply temperature and zone difference by emitter; `caldera` are the
// boiler kinds that keep 70 ºC radiators in an existing building.
void PorEmisor(Instalaciones& i, const Trabajo& t, std::initializer_list<const char*> caldera, bool otroPorDefecto) {
  const std::string& e = i.Emisor;
  if (e == "Radiadores") {
    const bool alta = Es(i.Seleccion, caldera) && t.e.existente;
    i.TimpCalor = alta ? 70.0f : 60.0f;
    i.saltoZona = alta ? 20.0f : 15.0f;
  } else if (Es(e, {"Fancoil", "Fancoil + Sist.Vent.", "Conductos", "Conductos + Sist.Vent."})) {
    i.TimpCalor = 50;
    i.saltoZona = 5;
    PresionVentilador(i);
  } else if (e == "Suelo radiante") {
    i.TimpCalor = 40;
    i.saltoZona = 5;
  } else if (otroPorDefecto) {
    i.TimpCalor = 60;
    i.saltoZona = 15;
  }
}

void RellenarCale(Instalaciones& i, const Trabajo& t) {
  const std::string& s = i.Seleccion;
  // A boiler's circuit at the difference "Crear" gives it.
  if (s == "1 Caldera") {
    i.saltoGenerador = SaltoCaldera(t);
    i.CombCalor1 = "GasNatural";
  } else if (s == "1 BC aire-agua") {
    i.CombCalor1 = "Electricidad";
    DistanciaExterior(i, {"1 BC aire-agua"});
    i.saltoGenerador = 5;
  } else if (s == "1 BC aire-agua + 1 Caldera") {
    DistanciaExterior(i, {"1 BC aire-agua + 1 Caldera"});
    i.saltoGenerador = SaltoCaldera(t);
    i.CombCalor1 = "Electricidad";
  }
  i.TimpCalor = 60;
  i.saltoZona = 15;
  PorEmisor(i, t, {"1 Caldera"}, true);
}

void RellenarMixto(Instalaciones& i, const Trabajo& t) {
  PerdidaDeposito(i);
  Intercambiadores(i);
  const std::string& s = i.Seleccion;
  if (Es(s, {"1 Caldera", "1 Caldera Mixta"})) {
    i.TaltaD = 60;
    i.TbajaD = 45;
    i.saltoGenerador = SaltoCaldera(t);
    i.CombCalor1 = "GasNatural";
  } else if (s == "1 BC aire-agua") {
    i.TaltaD = 53;
    i.TbajaD = 45;
    i.CombCalor1 = "Electricidad";
    i.saltoGenerador = 5;
  } else if (s == "1 BC aire-agua + 1 Caldera") {
    i.TaltaD = 53;
    i.TbajaD = 45;
    DistanciaExterior(i, {"1 BC aire-agua + 1 Caldera"});
    i.CombCalor1 = "Electricidad";
    i.saltoGenerador = SaltoCaldera(t);
  }
  PorEmisor(i, t, {"1 Caldera", "1 Caldera Mixta"}, false);
  EficienciaDelLazo(i);
}

void RellenarAcs(Instalaciones& i, const Trabajo& t) {
  PerdidaDeposito(i);
  Intercambiadores(i);
  // The store's electric back-up on its volume, holding its part of the busiest hour.
  i.QApoyoTermo = i.QApoyoEquipo = ApoyoElectricoDeposito(i.Volumen, t.punta);
  const std::string& s = i.Seleccion;
  const auto bombaCalor = [&] {
    i.TaltaD = 53;
    i.TbajaD = 45;
    i.CombCalor1 = "Electricidad";
    i.saltoGenerador = 5;
  };
  if (s == "1 Caldera") {
    i.TaltaD = 60;
    i.TbajaD = 45;
    i.TimpCalor = ImpulsionAcs(s);
    i.saltoGenerador = 20;
    i.CombCalor1 = "GasNatural";
  } else if (s == "1 BC aire-agua") {
    bombaCalor();
    i.TimpCalor = ImpulsionAcs(s);
  } else if (s == "1 BC aire-agua dedicada") {
    bombaCalor();
  } else if (s == "1 Termo electrico") {
    bombaCalor();
  } else if (s == "1 Interacumulador electrico") {
    bombaCalor();
    i.TimpCalor = ImpulsionAcs(s);
  } else if (s == "1 BC aire-agua + 1 Caldera") {
    i.TaltaD = 53;
    i.TbajaD = 45;
    i.TimpCalor = ImpulsionAcs(s);
    i.saltoGenerador = 5;
    i.CombCalor1 = "Electricidad";
  }
}

// The minimums of a refill, raised with their messages: the heater's power
// (Pcal keeps the value read) and an electric store's element.
void MinimosRellenar(Instalaciones& i, const Trabajo& t, std::vector<std::string>& mensajes) {
  if (i.ServicioInstalacion != "ACS") return;
  if (i.Seleccion == "1 Calentador") {
    if (t.e.cuartosHumedos <= 2 && i.QcalorCaldera1 < 10) {
      i.QcalorCaldera1 = 10;
      mensajes.emplace_back("En viviendas con 1 baño se considera una potencia mínima de calentador de 10 kW");
    } else if (t.e.cuartosHumedos > 2 && i.QcalorCaldera1 < 16) {
      i.QcalorCaldera1 = 16;
      mensajes.emplace_back("En viviendas con 2 baños se considera una potencia mínima de calentador de 16 kW");
    }
  }
  if (Es(i.Seleccion, {"1 Termo electrico", "1 Interacumulador electrico"}) && i.QApoyoEquipo < 1) {
    i.QApoyoEquipo = 1;
    mensajes.emplace_back("Se obliga como mínimo a que la potencia de la resistencia eléctrica sea de 1 kW");
  }
}

// "Crear"'s equipment of kind `tipo` for the installation's service block.
void CrearServicio(Instalaciones& i, const Trabajo& t, const std::string& tipo) {
  const std::string& sv = i.ServicioInstalacion;
  BombasDefecto(i);
  if (sv == "Calefaccion+Refrigeracion")
    CrearCaleRefri(i, t, tipo);
  else if (sv == "Refrigeracion")
    CrearRefri(i, t, tipo);
  else if (sv == "Calefaccion")
    CrearCale(i, t, tipo);
  else if (sv == "ACS+Calefaccion")
    CrearMixto(i, t, tipo);
  else if (sv == "ACS")
    CrearAcs(i, t, tipo);
  // A kind of one unit a plant is that many like units where it is split.
  if (i.NEquipos == 1 && !UnidadesDeTamanoFijo(i.Seleccion)) i.NEquipos = Unidades(t.reparto);
}

// The refill's figures for the installation's choices, by service block.
void RellenarServicio(Instalaciones& i, const Trabajo& t) {
  const std::string& sv = i.ServicioInstalacion;
  if (sv == "Calefaccion+Refrigeracion")
    RellenarCaleRefri(i);
  else if (sv == "Refrigeracion")
    RellenarRefri(i);
  else if (sv == "Calefaccion")
    RellenarCale(i, t);
  else if (sv == "ACS+Calefaccion")
    RellenarMixto(i, t);
  else if (sv == "ACS")
    RellenarAcs(i, t);
}

// What the window proposes, for the installation as it stands, for each
// figure a refill derives: the refill's, from the choices and the store the
// installation has; where the refill derives none for these choices (a
// figure they leave unused, such as the fans' pressure of radiators),
// "Crear"'s for the kind, so that a proposal follows through any order of
// choices.
Instalaciones PropuestoDelRelleno(const Instalaciones& s, const Trabajo& t) {
  Instalaciones creada = s;
  CrearServicio(creada, t, s.Seleccion);
  Instalaciones p = s;
  for (const CifraDelRelleno& c : CifrasDelRelleno()) {
    if (c.real != nullptr) p.*c.real = creada.*c.real;
    if (c.texto != nullptr) p.*c.texto = creada.*c.texto;
  }
  RellenarServicio(p, t);
  return p;
}

// The refill's figures of `i` after it changed from `antes`, by the one rule
// of every figure the window derives: one whose proposal changed from
// `vieja` (for `antes`) to `nueva` (for `i`) follows where it held `vieja`
// and this change did not type it; one typed, now or before, stays. A
// figure the new choices leave unused keeps what it holds, so that a typed
// one comes back with the choice that uses it. A figure whose follow would
// break a rule that ties it to another (a store's set-points) keeps what it
// had: the refill refuses nothing.
bool SeguirDelRelleno(Instalaciones& i, const Instalaciones& antes, const Instalaciones& vieja,
                      const Instalaciones& nueva) {
  const Instalaciones previa = i;
  for (const CifraDelRelleno& c : CifrasDelRelleno()) {
    if (c.real != nullptr && i.*c.real == antes.*c.real && !Sostiene(c.real, nueva.*c.real, vieja.*c.real) &&
        Sostiene(c.real, antes.*c.real, vieja.*c.real))
      i.*c.real = EnFichero(c.real, nueva.*c.real);
    if (c.texto != nullptr && i.*c.texto == antes.*c.texto && vieja.*c.texto != nueva.*c.texto &&
        antes.*c.texto == vieja.*c.texto)
      i.*c.texto = nueva.*c.texto;
  }
  const std::vector<rangos::Atadura> rotas = rangos::ReglasQueAtan(previa);
  const auto yaRota = [&](const rangos::Atadura& a) {
    return std::any_of(rotas.begin(), rotas.end(),
                       [&](const rangos::Atadura& b) { return b.campo == a.campo && b.otro == a.otro; });
  };
  for (bool deshecha = true; deshecha;) {
    deshecha = false;
    for (const rangos::Atadura& a : rangos::ReglasQueAtan(i)) {
      if (yaRota(a)) continue;
      for (const rangos::Campo<Instalaciones>* c : {a.campo, a.otro})
        if (c != nullptr && c->real != nullptr && !(i.*c->real == previa.*c->real)) {
          i.*c->real = previa.*c->real;
          deshecha = true;
        }
    }
  }
  return !(i == previa);
}

// The figures of one unit "Crear" sizes on the load it serves, which like
// units share.
const std::vector<float Instalaciones::*>& CifrasDeCadaUnidad() {
  using I = Instalaciones;
  static const std::vector<float I::*> c = {
      &I::QcalorCaldera1, &I::QcalorCaldera2, &I::QcalorBC1,    &I::QcalorBC2,   &I::WeCalor1,  &I::WeCalor2,
      &I::QFrioSen1,      &I::QFrioTot1,      &I::WeFrio1,      &I::QFrioSen2,   &I::QFrioTot2, &I::WeFrio2,
      &I::QApoyoEquipo,   &I::QApoyoTermo,    &I::RadiadorElectrico, &I::Volumen, &I::Long_tuberias,
      &I::CaudalSBZ,      &I::CaudalGEN1,     &I::CaudalGEN2,   &I::CaudalDEP,   &I::CaudalINT, &I::CaudalRET};
  return c;
}

// The like units "Crear" splits one plant of kind `tipo` into: as many as
// keep every figure it sizes for one of them within the rule book's bounds
// (a store past the largest the book takes, a generator past its power,
// the emitters' pump past its head over the whole floor); one where one
// unit holds them. A kind whose units have a size of their own has as many
// of them in each like plant as its share of the load asks for.
int RepartoDe(const Instalaciones& ins, const std::string& tipo, const EntradasEquipos& e, float potenciaCalefaccion,
              float potenciaRefrigeracion) {
  // A floor no one zone pump's head takes is served by like circuits, each
  // with its unit; else the zone pump keeps the whole floor's head, so that
  // like units give what the plant as one would.
  int reparto = CircuitosDeZona(e.area);
  // The figures follow the load as its share: a second pass settles a
  // proposal that has a floor of its own (a boiler's 16 kW).
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    Instalaciones x = ins;
    const Trabajo t = TrabajoDe(x, e, potenciaCalefaccion, potenciaRefrigeracion, reparto);
    CrearServicio(x, t, tipo);
    ProponerBombas(x, x.ServicioInstalacion, {t.pcal, t.pref});
    int pide = 1;
    for (float Instalaciones::*c : CifrasDeCadaUnidad()) pide = std::max(pide, UnidadesPara(x.*c, MaximoDe(c)));
    if (pide <= 1) break;
    reparto = static_cast<int>(std::min(1e9, static_cast<double>(reparto) * pide));
  }
  return reparto;
}

// The working quantities of one unit of the installation as its kind splits it.
Trabajo TrabajoDeUnidad(const Instalaciones& ins, const std::string& tipo, const EntradasEquipos& e,
                        float potenciaCalefaccion, float potenciaRefrigeracion) {
  return TrabajoDe(ins, e, potenciaCalefaccion, potenciaRefrigeracion,
                   RepartoDe(ins, tipo, e, potenciaCalefaccion, potenciaRefrigeracion));
}

// Whether `n` emitters of `caudal` m3/h each hold `total` m3/h between them.
bool SostieneAire(float caudal, int n, float total) {
  return n >= 1 && Sostiene(&Instalaciones::CaudalVent, caudal, total / static_cast<float>(n));
}

}  // namespace

bool EsCifraDeCadaUnidad(float Instalaciones::*campo) {
  const std::vector<float Instalaciones::*>& c = CifrasDeCadaUnidad();
  return std::find(c.begin(), c.end(), campo) != c.end();
}

EntradasEquipos EntradasDeEdificio(const Edificio& edificio) {
  const DatosGenerales d = edificio.GetDatosGenerales();
  const Ventilacion v = edificio.GetVentilacion();
  EntradasEquipos e;
  e.perfilUso = d.PerfilUso;
  e.existente = d.ModoTrabajo == "Existente";
  e.viviendasBloque = d.NVBloqueF;
  e.demandaAcs = resultados::LitrosACSDiaUsados(edificio);
  e.viviendas = v.NumeroViviendas();
  e.cuartosHumedos = v.N_cuartos_de_banyo[0];
  e.area = edificio.NumRecintos() > 0 ? edificio.GetRecinto(0)->Suelo_habitable_m2 : 0.0f;
  e.calorPuntaAcs = CalorHoraPuntaACS(edificio, e.demandaAcs);
  return e;
}

float CalderaPropuesta(float potencia) { return potencia >= 16 ? potencia : 16.0f; }

float BombaCalorDelHibrido(float potencia) { return 0.4f * potencia; }

std::optional<float> CaudalVentiladoresPropuesto(const Instalaciones& i, const EntradasEquipos& e,
                                                 float potenciaCalefaccion, float potenciaRefrigeracion) {
  const std::optional<float> aire =
      AireDeEmisores(i.ServicioInstalacion, i.Seleccion,
                     TrabajoDeUnidad(i, i.Seleccion, e, potenciaCalefaccion, potenciaRefrigeracion));
  if (!aire) return std::nullopt;
  return RepartirAire(*aire).caudal;
}

PotenciasDefecto PotenciasDeCadaUnidad(const Instalaciones& i, const EntradasEquipos& e, float potenciaCalefaccion,
                                       float potenciaRefrigeracion) {
  const float n = static_cast<float>(RepartoDe(i, i.Seleccion, e, potenciaCalefaccion, potenciaRefrigeracion));
  return {potenciaCalefaccion / n, potenciaRefrigeracion / n};
}

PotenciasDefecto PotenciasDeCadaUnidad(const Edificio& edificio, std::string_view servicio, const Instalaciones& i) {
  Instalaciones x = i;
  x.ServicioInstalacion = std::string(servicio);
  return PotenciasDeCadaUnidad(x, EntradasDeEdificio(edificio), PotenciaCalefaccionDefecto(edificio, x),
                               PotenciaRefrigeracionDefecto(edificio, x));
}

const std::vector<CifraDelRelleno>& CifrasDelRelleno() {
  using I = Instalaciones;
  static const std::vector<CifraDelRelleno> c = {
      {&I::Distanciaext_int}, {&I::saltoGenerador}, {&I::saltoZona},   {&I::TimpCalor},
      {&I::SaltoPVent},       {&I::UA_deposito},    {&I::AintermbD},   {&I::AintermbD2},
      {&I::TaltaD},           {&I::TbajaD},         {&I::QApoyoEquipo}, {&I::QApoyoTermo},
      {&I::EfiIntercamb},     {nullptr, &I::CombCalor1}};
  return c;
}

bool SeguirCifrasDelRelleno(Instalaciones& i, const Instalaciones& antes, const EntradasEquipos& e,
                            float potenciaCalefaccion, float potenciaRefrigeracion) {
  const auto propuesto = [&](const Instalaciones& x) {
    return PropuestoDelRelleno(x, TrabajoDeUnidad(x, x.Seleccion, e, potenciaCalefaccion, potenciaRefrigeracion));
  };
  return SeguirDelRelleno(i, antes, propuesto(antes), propuesto(i));
}

std::vector<std::string> CrearEquipos(Instalaciones& ins, std::string_view modo, const EntradasEquipos& e,
                                      float potenciaCalefaccion, float potenciaRefrigeracion,
                                      const std::string& tipoPanel, const Instalaciones* antes) {
  std::vector<std::string> mensajes;
  const bool crear = modo == "Crear";
  if (!crear && modo != "Rellenar") return mensajes;

  // One unit of the plant, split into like units where one would pass the
  // rule book's bounds.
  const Trabajo t =
      TrabajoDeUnidad(ins, crear ? tipoPanel : ins.Seleccion, e, potenciaCalefaccion, potenciaRefrigeracion);
  const std::string& sv = ins.ServicioInstalacion;
  // A refill given the installation as it stood re-derives only what the
  // change bears on.
  const bool seguir = !crear && antes != nullptr;

  if (crear) {
    CrearServicio(ins, t, tipoPanel);
  } else {
    MinimosRellenar(ins, t, mensajes);
    if (seguir)
      SeguirCifrasDelRelleno(ins, *antes, e, potenciaCalefaccion, potenciaRefrigeracion);
    else
      RellenarServicio(ins, t);
  }
  // The pumps and the emitter units' fans by what each of its units serves,
  // whichever road made the installation: a refill given the installation
  // as it stood lets a figure that held its proposal follow, and keeps one
  // typed.
  const PotenciasDefecto potencias{t.pcal, t.pref};
  const bool proponer = crear || antes == nullptr;
  if (proponer)
    ProponerBombas(ins, sv, potencias);
  else
    SeguirBombas(ins, *antes, sv, potencias,
                 PotenciasDeCadaUnidad(*antes, e, potenciaCalefaccion, potenciaRefrigeracion));
  if (const std::optional<float> aire = AireDeEmisores(sv, ins.Seleccion, t)) {
    // A flow that held its proposal, its emitters together, follows with
    // them; a count typed stays, given more emitters only where the flow
    // would pass what one takes.
    const Ventiladores nuevos = RepartirAire(*aire);
    std::optional<float> previo;
    if (!proponer)
      previo = AireDeEmisores(sv, antes->Seleccion,
                              TrabajoDeUnidad(*antes, antes->Seleccion, e, potenciaCalefaccion, potenciaRefrigeracion));
    if (proponer || !previo) {
      ins.NEmisores = nuevos.emisores;
      ins.CaudalVent = nuevos.caudal;
    } else if (const int n = std::max(antes->NEmisores, 1); SostieneAire(antes->CaudalVent, n, *previo)) {
      const Ventiladores v = n == RepartirAire(*previo).emisores ? nuevos : RepartirAire(*aire, n);
      // A count of none is kept while one emitter takes the flow.
      if (antes->NEmisores >= 1 || v.emisores > 1) ins.NEmisores = v.emisores;
      ins.CaudalVent = v.caudal;
    }
  }
  // The default catalogue curves of its kind; a refill that keeps the kind
  // keeps the equipment chosen from the catalogue, and a boiler's type
  // brings its own part-load curve.
  if (!seguir || antes->Seleccion != ins.Seleccion)
    ClaveCatalogoEquipo(ins);
  else if (const std::string* tipo = TipoCalderaDe(ins); tipo != nullptr && *tipo != *TipoCalderaDe(*antes))
    CargarCurvaCaldera(ins);
  return mensajes;
}

namespace {

// A proposal as an edit of two decimals writes it, never below 0,01.
float Centesimas(float v) { return std::max(0.01f, std::round(v * 100.0f) / 100.0f); }

}  // namespace

bool SeguirDerivadas(Instalaciones& i, const Instalaciones& antes, std::string_view servicio,
                     const Instalaciones* propuesta) {
  const bool otraClase = i.Seleccion != antes.Seleccion;
  // A figure holds the proposal for its power as their edits of two
  // decimals write them.
  const auto sostiene = [&](const Instalaciones& x, const rangos::FiguraDerivada& d) {
    const float propio = rangos::ValorDerivado(servicio, x.Seleccion, d.campo, x.*d.potencia);
    const float holgura = 0.0076f + 4 * std::numeric_limits<float>::epsilon() * std::fabs(propio);
    return std::fabs(x.*d.campo - propio) <= holgura;
  };
  bool cambia = false;
  for (const rangos::FiguraDerivada& d : rangos::FigurasDerivadas()) {
    // Its power unchanged, or the figure typed now: nothing to follow;
    // typed before, it no longer holds the proposal for the power it had.
    if (!(i.*d.potencia > 0) || (i.*d.potencia == antes.*d.potencia && !otraClase) ||
        i.*d.campo != antes.*d.campo || !sostiene(antes, d))
      continue;
    const bool laPropuesta = propuesta != nullptr && propuesta->Seleccion == i.Seleccion &&
                             i.*d.potencia == propuesta->*d.potencia && sostiene(*propuesta, d);
    const float nuevo =
        laPropuesta ? propuesta->*d.campo
                    : Centesimas(rangos::ValorDerivado(servicio, i.Seleccion, d.campo, i.*d.potencia));
    cambia = cambia || nuevo != i.*d.campo;
    i.*d.campo = nuevo;
  }
  return cambia;
}

void CompletarLoQueElCalculoPide(Instalaciones& i, const Instalaciones& antes, std::string_view servicio,
                                 const Instalaciones* propuesta) {
  using E = instal::Equipo;
  const instal::ClaseInstalacion clase = instal::ClaseDe(servicio, i);
  const E g = clase.equipo;
  const bool otraClase = i.Seleccion != antes.Seleccion;

  // The curves of its kind, as the window gives a new one, where it has none,
  // once it is given its first power (typing back what it had is refused, so
  // the proposal never outlives it).
  GeneradoresConCurvas pedidas = ConCurvasDeCapacidad(servicio, i);
  pedidas.calor = pedidas.calor && i.QcalorBC1 > 0 && (!(antes.QcalorBC1 > 0) || otraClase);
  pedidas.frio = pedidas.frio && i.QFrioTot1 > 0 && (!(antes.QFrioTot1 > 0) || otraClase);
  DarCurvasDeSuClase(i, pedidas);
  // The inputs and the sensible cold with their powers.
  SeguirDerivadas(i, antes, servicio, propuesta);

  // A store's exchanger, once what asks for it changed.
  const bool otroEsquema = otraClase || i.Distribucion != antes.Distribucion ||
                           i.Distribucion2 != antes.Distribucion2 || i.Alimentacion != antes.Alimentacion ||
                           i.Alimentacion2 != antes.Alimentacion2 || i.Alimentacion3 != antes.Alimentacion3 ||
                           i.Alimentacion4 != antes.Alimentacion4;
  if (!otroEsquema) return;
  const instal::EsquemaACS esquema = instal::EsquemaACSDe(clase, i);
  const bool acs = clase.servicio == instal::Servicio::ACS;
  const bool electrico = g == E::TermoElectrico || g == E::InteracumuladorElectrico;
  const std::string& d = esquema.distribucion;
  if (esquema.deposito && !electrico) {
    if ((d == "Interacumu+lado_generador" || (!acs && d == "Interacumulador")) && !(i.AintermbD > 0))
      i.AintermbD = AreaIntercambiador(i.Volumen);
    if ((d == "Intercamb+Depósito" || (!acs && d == "Depósito")) && !(i.EfiIntercamb > 0))
      if (const basicas::ClaveValidacion* k = basicas::BuscarClave("EfiIntercamb")) i.EfiIntercamb = k->sustituto;
  }
  if (acs && g == E::InteracumuladorElectrico && esquema.solar && !(i.AintermbD2 > 0))
    i.AintermbD2 = AreaIntercambiador(i.Volumen);
}

}  // namespace equipos
