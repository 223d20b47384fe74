// Which fields the windows ask for, per record: where a field's 0 stands for
// "none" only while the record leaves it unused.
//
// The systems window lays each service's panel out from the texts of its
// lists (the generator kind, the distribution, the return, the emitters):
// these rules say, for an installation, which of the fields whose 0 may be
// "none" the calculation reads for its kind, distribution and store. The
// panel shows an edit for each of them, with the system's details shown (the
// pump table and the supply temperatures are details; the user can always
// show them); it may show one the calculation does not read.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_rangos.h"

namespace rangos {

namespace {

bool Es(const std::string& t, std::initializer_list<const char*> textos) {
  for (const char* x : textos)
    if (t == x) return true;
  return false;
}

bool FancoilOConductos(const std::string& e) {
  return Es(e, {"Fancoil", "Fancoil + Sist.Vent.", "Conductos", "Conductos + Sist.Vent."});
}

// The fields a panel asks for, by leaf.
class Pedidos {
 public:
  void Pedir(std::initializer_list<const char*> hojas) {
    for (const char* h : hojas) hojas_.push_back(h);
  }
  void Pedir(bool si, std::initializer_list<const char*> hojas) {
    if (si) Pedir(hojas);
  }
  // The pump table's rows: each asks for its pump's efficiency.
  void Bomba(bool si, const char* rendimiento) { Pedir(si, {rendimiento}); }
  bool Tiene(std::string_view hoja) const {
    for (const char* h : hojas_)
      if (hoja == h) return true;
    return false;
  }

 private:
  std::vector<const char*> hojas_;
};

const char* const kAcumulador[] = {"Volumen", "LD_deposito", "TaltaD", "TbajaD"};

void Acumulador(Pedidos& p, bool si) {
  if (!si) return;
  for (const char* h : kAcumulador) p.Pedir({h});
}

// Hot water.
void ACS(Pedidos& p, const Instalaciones& i) {
  const std::string& k = i.Seleccion;
  const bool caldera = k == "1 Caldera", calentador = k == "1 Calentador", bc = k == "1 BC aire-agua",
             bcCaldera = k == "1 BC aire-agua + 1 Caldera", dedicada = k == "1 BC aire-agua dedicada",
             termo = k == "1 Termo electrico", interacumulador = k == "1 Interacumulador electrico",
             estacional = k == "Rend. estacional (agua)";
  // The heater has a distribution list of its own; the units of one
  // storage without a list have none.
  const std::string dist = calentador                               ? i.Distribucion2
                           : caldera || bcCaldera || bc || estacional ? i.Distribucion
                                                                      : std::string();
  const bool retorno = (caldera || calentador || bcCaldera || dedicada || termo || interacumulador || bc ||
                        estacional) &&
                       i.Retorno == "Con retorno";
  p.Pedir(caldera || calentador, {"RendCalor1"});
  p.Pedir(bcCaldera, {"RendCalor2"});
  p.Pedir(dedicada, {"SCOP"});
  p.Pedir(estacional, {"RendACSEst"});
  p.Pedir((caldera || calentador) && Es(dist, {"Directo", "Intercambiador"}), {"TimpACS"});
  // The store, where the calculation keeps one for the feed.
  Acumulador(p, (Es(dist, {"Depósito", "Intercamb+Depósito", "Interacumu+lado_generador", "Interacumu+lado_solar"}) ||
                 termo || interacumulador) &&
                    DepositoEnCalculo("ACS", i));
  const bool gen1 = (caldera && dist != "Directo" && dist != "Intercambiador") || bc || bcCaldera;
  p.Bomba(retorno, "RendRET");
  p.Bomba(gen1, "RendGEN1");
  p.Bomba(bcCaldera, "RendGEN2");
  p.Bomba(dist == "Intercamb+Depósito", "RendDEP");
}

// Hot water and heating.
void Mixto(Pedidos& p, const Instalaciones& i) {
  const std::string& k = i.Seleccion;
  const bool caldera = k == "1 Caldera", mixta = k == "1 Caldera Mixta", bc = k == "1 BC aire-agua",
             bcCaldera = k == "1 BC aire-agua + 1 Caldera", agua = k == "Rend. estacional (agua)",
             refrigerante = k == "Rend. estacional (refrigerante)";
  const std::string deposito = caldera || bc || bcCaldera ? i.Distribucion : std::string();
  const bool conRetorno = (caldera || mixta || agua || bc || bcCaldera) && i.Retorno == "Con retorno";
  // The supply temperature is read by the heat pump's curves alone.
  p.Pedir(bc || bcCaldera, {"TimpCalor"});
  p.Pedir(mixta || agua, {"TimpACS"});
  p.Pedir(FancoilOConductos(i.Emisor), {"rendVent"});
  // The calculation keeps a store only for these distributions (and a feed
  // it knows); without one a heat pump still heats the water to its higher
  // set-point and 5 K more.
  const bool deDeposito = deposito == "Depósito" || deposito == "Interacumulador";
  Acumulador(p, deDeposito && DepositoEnCalculo("ACS+Calefaccion", i));
  p.Pedir(bc || bcCaldera, {"TaltaD"});
  p.Pedir(caldera || mixta, {"RendCalor1"});
  p.Pedir(bcCaldera, {"RendCalor2"});
  p.Pedir(agua || refrigerante, {"RendCalorEst"});
  p.Bomba(true, "RendSBZ");
  p.Bomba(!mixta && !agua, "RendGEN1");
  p.Bomba(bcCaldera, "RendGEN2");
  p.Bomba(conRetorno, "RendRET");
  p.Bomba(deDeposito, "RendDEP");
  p.Bomba(deposito == "Depósito", "RendINT");
}

// Hot water, heating and cooling.
void Todo(Pedidos& p, const Instalaciones& i) {
  // Files of earlier versions name the water seasonal kind otherwise.
  const std::string k = i.Seleccion == "Rend. estacional conocido" ? "Rend. estacional (agua)" : i.Seleccion;
  const bool bc = k == "1 BC aire-agua",
             estacional = k == "Rend. estacional (agua)" || k == "Rend. estacional (refrigerante)";
  p.Pedir({"TimpCalor", "TimpFrio"});
  p.Pedir(bc, {"Volumen"});
  p.Pedir(bc || estacional, {"LD_deposito", "TaltaD", "TbajaD"});
  p.Pedir(bc && FancoilOConductos(i.Emisor), {"rendVent"});
  p.Pedir(estacional, {"RendCalorEst", "RendFrioEst", "RendACSEst"});
  p.Pedir(bc, {"QFrioSen1", "QFrioTot1", "WeFrio1"});
  p.Bomba(true, "RendGEN1");
  p.Bomba(i.Distribucion == "Con colector", "RendSBZ");
  p.Bomba(i.Retorno == "Con retorno", "RendRET");
}

// Heating.
void Calefaccion(Pedidos& p, const Instalaciones& i) {
  const std::string& k = i.Seleccion;
  const bool caldera = k == "1 Caldera", bc = k == "1 BC aire-agua", bcCaldera = k == "1 BC aire-agua + 1 Caldera",
             agua = k == "Rend. estacional (agua)",
             refrigerante = k == "Rend. estacional (refrigerante)", estacional = k == "Rend. estacional";
  // The kinds the heating hour runs a water circuit for.
  const bool conAgua = caldera || agua || bc || bcCaldera;
  const std::string dist = conAgua ? i.Distribucion : std::string();
  p.Pedir(bc || bcCaldera, {"TimpCalor"});
  p.Pedir(conAgua && FancoilOConductos(i.Emisor), {"rendVent"});
  p.Pedir(caldera, {"RendCalor1"});
  p.Pedir(bcCaldera, {"RendCalor2"});
  p.Pedir(agua || refrigerante || estacional, {"RendCalorEst"});
  p.Bomba(conAgua, "RendGEN1");
  p.Bomba(bcCaldera, "RendGEN2");
  p.Bomba(dist == "Con colector", "RendSBZ");
}

// Cooling, or heating and cooling from one reversible generator.
void Frio(Pedidos& p, const Instalaciones& i, bool reversible) {
  const std::string& k = i.Seleccion;
  const bool ventana = k == "Equipo de Ventana", split = k == "Equipo Split", conductos = k == "Equipo Conductos",
             multi = k == "Equipo MultiSplit", vrf = k == "Caudal refrigerante variable", rooftop = k == "Rooftop",
             refrigerante = k == "Rend. estacional (refrigerante)", bc = k == "1 BC aire-agua",
             enfriadora = !reversible && k == "Enfriadora agua cond.aire", agua = k == "Rend. estacional (agua)";
  const bool unidad = ventana || split || conductos || multi || vrf;
  const bool agua1 = bc || enfriadora || agua;
  // The nominal powers: of an air unit, of a rooftop, of a water generator
  // (the reversible panel's seasonal water unit has none).
  const bool potencia = rooftop || unidad || (agua1 && (!reversible || bc));
  p.Pedir(potencia, {"QFrioTot1", "WeFrio1"});
  // The sensible part: of every unit but the variable-flow one and the water
  // generators.
  p.Pedir(ventana || split || conductos || multi || rooftop, {"QFrioSen1"});
  p.Pedir(refrigerante || agua, reversible ? std::initializer_list<const char*>{"RendFrioEst", "RendCalorEst"}
                                           : std::initializer_list<const char*>{"RendFrioEst"});
  p.Pedir(agua1, {"TimpFrio"});
  p.Pedir(reversible && bc, {"TimpCalor"});
  p.Pedir(((vrf || multi) && i.ConsumoEmisor == "Añadir consumo ventilador interior") ||
              (agua1 && FancoilOConductos(i.Emisor)),
          {"rendVent"});
  p.Bomba(agua1, "RendGEN1");
  p.Bomba(agua1 && i.Distribucion == "Con colector", "RendSBZ");
}

}  // namespace

bool PedidoEnInstalacion(std::string_view servicio, const Instalaciones& i, std::string_view hoja) {
  Pedidos p;
  if (servicio == "ACS")
    ACS(p, i);
  else if (servicio == "ACS+Calefaccion")
    Mixto(p, i);
  else if (servicio == "ACS+Calefaccion+Refrigeracion")
    Todo(p, i);
  else if (servicio == "Calefaccion")
    Calefaccion(p, i);
  else if (servicio == "Refrigeracion")
    Frio(p, i, false);
  else if (servicio == "Calefaccion+Refrigeracion")
    Frio(p, i, true);
  return p.Tiene(hoja);
}

std::optional<ValorNuevo> ValorNuevoEnInstalacion(std::string_view servicio, const Instalaciones& i,
                                                  std::string_view hoja) {
  const std::string& k = i.Seleccion;
  const bool todo = servicio == "ACS+Calefaccion+Refrigeracion";
  const auto fijo = [](float v) { return ValorNuevo{v, false}; };
  // The window's equipment tables, as it fills a new installation.
  if (hoja == "RendSBZ" || hoja == "RendGEN1" || hoja == "RendGEN2" || hoja == "RendDEP" || hoja == "RendINT" ||
      hoja == "RendRET")
    return fijo(0.55f);
  if (hoja == "rendVent") return fijo(0.6f);
  if (hoja == "TimpFrio") return fijo(7.0f);
  if (hoja == "TimpACS") return fijo(60.0f);
  if (hoja == "TimpCalor") return fijo(servicio == "Calefaccion" && k == "Rooftop" ? 60.0f : 50.0f);
  if (hoja == "LD_deposito") return fijo(2.0f);
  if (hoja == "TbajaD") return fijo(45.0f);
  // A boiler's store is kept hotter than a heat pump's or an electric one's.
  if (hoja == "TaltaD") return fijo(k == "1 Caldera" || k == "Rend. estacional (agua)" ? 60.0f : 53.0f);
  if (hoja == "SCOP") return fijo(2.65f);
  if (hoja == "RendCalor1") return fijo(0.95f);
  if (hoja == "RendCalor2") return fijo(servicio == "Calefaccion" ? 0.9f : 0.95f);
  // The all-services panel is filled by no table of its own: its edits'
  // first texts.
  if (hoja == "RendCalorEst") return fijo(todo ? 0.95f : 3.6f);
  if (hoja == "RendFrioEst") return fijo(servicio == "Refrigeracion" ? 3.0f : 3.6f);
  if (hoja == "RendACSEst") return fijo(todo ? 0.95f : 0.9f);
  // Sized from the building: the edits' first texts; a figure derived from
  // a power is its power's, at the kind's ratio, as its edit of two
  // decimals writes it.
  constexpr float kPotenciaNueva = 10;  // kW of heat or of total cold
  if (hoja == "Volumen") return ValorNuevo{200.0f, true};
  if (hoja == "QFrioTot1" || hoja == "QFrioTot2" || hoja == "QcalorBC1") return ValorNuevo{kPotenciaNueva, true};
  using I = Instalaciones;
  const auto derivado = [&](float I::*campo, float potencia) {
    const float c = ValorDerivado(servicio, k, campo, potencia > 0 ? potencia : kPotenciaNueva);
    return ValorNuevo{std::max(0.01f, std::round(c * 100) / 100), true};
  };
  for (const FiguraDerivada& d : FigurasDerivadas())
    if (hoja == d.hoja) return derivado(d.campo, i.*d.potencia);
  // The second generator's cold, as the first's.
  if (hoja == "QFrioSen2") return derivado(&I::QFrioSen1, i.QFrioTot2);
  if (hoja == "WeFrio2") return derivado(&I::WeFrio1, i.QFrioTot2);
  return std::nullopt;
}

const std::vector<FiguraDerivada>& FigurasDerivadas() {
  using I = Instalaciones;
  static const std::vector<FiguraDerivada> d = {{"WeCalor1", &I::WeCalor1, &I::QcalorBC1},
                                                {"QFrioSen1", &I::QFrioSen1, &I::QFrioTot1},
                                                {"WeFrio1", &I::WeFrio1, &I::QFrioTot1}};
  return d;
}

float ValorDerivado(std::string_view servicio, std::string_view tipo, float Instalaciones::*campo, float potencia) {
  using I = Instalaciones;
  const bool pequena = tipo == "Equipo de Ventana" || tipo == "Equipo Split";
  if (campo == &I::QFrioSen1) return (pequena ? 0.75f : 0.7f) * potencia;
  if (campo == &I::WeFrio1) return (pequena ? 0.45f : 0.4f) * potencia;
  if (campo != &I::WeCalor1) return 0;
  if (servicio == "Calefaccion+Refrigeracion") return (pequena ? 0.5f : 0.4f) * potencia;
  return potencia / 3;
}

}  // namespace rangos
