// Chapter "Instalaciones": the systems of buildings A and B paired by
// service, typology, generator kind and number of units; per pair its
// parameter lines (by the line groups of its service and kind) and its
// performance curves; then the solar and ventilation sections.
//
// A system is described by its first installation. A system without
// installations is shown by its header alone (empty kind, 0 units).

#include <bitset>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/basicas/textos_mostrados.h"

#include "app/reports/descripcion/capitulos.h"

namespace descripcion {

namespace {

// --- Line groups -------------------------------------------------------------

// clang-format off
enum Grupo {
  GEN1, BC1, GEN2, DIST, DIST2, RET, ALIM, ALIM2, ALIM3, ALIM4, EMIS, RECIRC, EXTINT, DEPOSITO, SERPENTIN,
  SERPENTIN2, INTERCAMB, TCALOR, TFRIO, TACS, VENTILADOR, CALDERA1, COMB1, COMBBIO1, CALDERA2, COMB2, COMBBIO2,
  BCCALOR, ESTCALOR, ESTFRIO, APOYOEQ, APOYOTERMO, COMBESTAC, RADIADOR, FRIOSEN, FRIOTOT, CALORAA, BSBZ, BGEN1,
  BGEN2, BDEP, BINT, kNumGrupos
};
// clang-format on
using Grupos = std::bitset<kNumGrupos>;

Grupos Con(std::initializer_list<Grupo> lista) {
  Grupos g;
  for (Grupo x : lista) g.set(x);
  return g;
}

// Groups on when a text of A's installation is one of `valores`, others when not.
struct Condicion {
  std::string Instalaciones::*campo;
  std::vector<std::string_view> valores;
  Grupos si, no;
};

struct FilaGrupos {
  std::string_view servicio;
  std::vector<std::string_view> tipos;
  Grupos siempre;
  std::vector<Condicion> condiciones;
};

const std::vector<FilaGrupos>& TablaGrupos() {
  using I = Instalaciones;
  const Condicion alim{&I::Distribucion2, {"Directo"}, Con({ALIM}), Con({ALIM3, INTERCAMB})};
  const Condicion comb1{&I::TipoGenerador1, {"Biomasa"}, Con({COMBBIO1}), Con({COMB1})};
  const Condicion comb2{&I::TipoGenerador2, {"Biomasa"}, Con({COMBBIO2}), Con({COMB2})};
  const Condicion recirc{&I::Retorno, {"Con retorno"}, Con({RECIRC}), {}};
  const Condicion serpentin{&I::Distribucion, {"Interacumu+lado_generador"}, Con({SERPENTIN}), Con({INTERCAMB, BDEP})};
  const Condicion extint{&I::TipoBC1, {"Partida"}, Con({EXTINT}), {}};
  const Condicion deposito{&I::Distribucion, {"Depósito"}, Con({BINT, INTERCAMB}), Con({SERPENTIN})};
  const Condicion ventEmisor{&I::Emisor, {"Fancoil", "Conductos"}, Con({VENTILADOR}), {}};
  const Condicion sbzSalvoDirecto{&I::Distribucion, {"Directo"}, {}, Con({BSBZ})};
  const Condicion sbzDirecto{&I::Distribucion, {"Directo"}, Con({BSBZ}), {}};
  const Condicion ventConsumo{&I::ConsumoEmisor, {"Añadir consumo ventilador interior"}, Con({VENTILADOR}), {}};
  const Condicion sbzColector{&I::Distribucion, {"Con colector"}, Con({BSBZ}), {}};

  static const std::vector<FilaGrupos> tabla = {
      {"ACS", {"1 Calentador"}, Con({GEN1, DIST2, RET, TACS, CALDERA1}), {alim, comb1, recirc}},
      {"ACS", {"1 Caldera"}, Con({GEN1, DIST, RET, ALIM4, DEPOSITO, CALDERA1, BGEN1}), {serpentin, comb1, recirc}},
      {"ACS",
       {"1 BC aire-agua"},
       Con({BC1, DIST, RET, ALIM4, DEPOSITO, BCCALOR, APOYOTERMO, BGEN1}),
       {serpentin, extint, recirc}},
      {"ACS",
       {"1 BC aire-agua + 1 Caldera"},
       Con({BC1, GEN2, DIST, RET, ALIM4, DEPOSITO, CALDERA2, BCCALOR, BGEN1, BGEN2}),
       {serpentin, comb2, extint, recirc}},
      {"ACS", {"1 BC aire-agua dedicada"}, Con({RET, ALIM, ESTCALOR}), {recirc}},
      {"ACS", {"1 Termo electrico"}, Con({RET, ALIM4, DEPOSITO, APOYOEQ}), {recirc}},
      {"ACS", {"1 Interacumulador electrico"}, Con({RET, ALIM2, DEPOSITO, SERPENTIN2, APOYOEQ}), {recirc}},
      {"ACS+Calefaccion",
       {"1 Caldera"},
       Con({GEN1, DIST, ALIM, EMIS, DEPOSITO, TCALOR, CALDERA1, BSBZ, BGEN1, BDEP}),
       {deposito, comb1, ventEmisor, recirc}},
      {"ACS+Calefaccion",
       {"1 BC aire-agua"},
       Con({BC1, DIST, ALIM, EMIS, DEPOSITO, TCALOR, BCCALOR, APOYOTERMO, BSBZ, BGEN1, BDEP}),
       {deposito, comb1, ventEmisor, recirc}},
      {"ACS+Calefaccion",
       {"1 BC aire-agua + 1 Caldera"},
       Con({BC1, GEN2, DIST, ALIM, EMIS, DEPOSITO, TCALOR, CALDERA2, BCCALOR, APOYOTERMO, BSBZ, BGEN1, BGEN2, BDEP}),
       {deposito, comb2, ventEmisor, extint, recirc}},
      {"ACS+Calefaccion",
       {"1 Caldera Mixta"},
       Con({GEN1, ALIM, EMIS, TCALOR, TACS, CALDERA1, BSBZ}),
       {comb1, ventEmisor, recirc}},
      {"Calefaccion",
       {"1 Caldera"},
       Con({GEN1, DIST, EMIS, TCALOR, CALDERA1, BGEN1}),
       {sbzSalvoDirecto, comb1, ventEmisor}},
      {"Calefaccion",
       {"1 BC aire-agua"},
       Con({BC1, DIST, EMIS, TCALOR, BCCALOR, BGEN1}),
       {sbzDirecto, comb1, ventEmisor, extint}},
      {"Calefaccion",
       {"1 BC aire-agua + 1 Caldera"},
       Con({BC1, GEN2, DIST, EMIS, TCALOR, CALDERA2, BCCALOR, BGEN1, BGEN2}),
       {sbzDirecto, comb2, ventEmisor, extint}},
      {"Calefaccion", {"Radiadores eléctricos"}, Con({RADIADOR}), {}},
      {"Calefaccion", {"Rend. estacional (agua)"}, Con({DIST, TCALOR, ESTCALOR, COMBESTAC, BGEN1}), {ventEmisor}},
      {"Calefaccion", {"Rend. estacional", "Rend. estacional (refrigerante)"}, Con({ESTCALOR, COMBESTAC}), {}},
      {"Refrigeracion", {"Equipo de Ventana"}, Con({FRIOSEN, FRIOTOT}), {}},
      {"Refrigeracion", {"Equipo Split", "Equipo Conductos"}, Con({FRIOSEN, FRIOTOT, EXTINT}), {}},
      {"Refrigeracion", {"Equipo MultiSplit"}, Con({FRIOSEN, FRIOTOT, EXTINT}), {ventConsumo}},
      {"Refrigeracion", {"Caudal refrigerante variable"}, Con({FRIOTOT, EXTINT}), {ventConsumo}},
      {"Refrigeracion",
       {"1 BC aire-agua", "Enfriadora agua cond.aire"},
       Con({DIST, TFRIO, FRIOTOT, EXTINT, BGEN1}),
       {ventEmisor, sbzColector}},
      {"Refrigeracion",
       {"Rend. estacional (agua)"},
       Con({DIST, TFRIO, ESTFRIO, COMBESTAC, BGEN1}),
       {ventEmisor, sbzColector}},
      {"Refrigeracion", {"Rend. estacional (refrigerante)"}, Con({ESTFRIO, COMBESTAC}), {}},
      {"Calefaccion+Refrigeracion", {"Equipo de Ventana"}, Con({FRIOSEN, FRIOTOT, CALORAA}), {}},
      {"Calefaccion+Refrigeracion", {"Equipo Split", "Equipo Conductos"}, Con({FRIOSEN, FRIOTOT, CALORAA, EXTINT}), {}},
      {"Calefaccion+Refrigeracion", {"Equipo MultiSplit"}, Con({FRIOSEN, FRIOTOT, CALORAA, EXTINT}), {ventConsumo}},
      {"Calefaccion+Refrigeracion", {"Caudal refrigerante variable"}, Con({FRIOTOT, CALORAA, EXTINT}), {ventConsumo}},
      {"Calefaccion+Refrigeracion",
       {"1 BC aire-agua"},
       Con({DIST, TCALOR, TFRIO, FRIOTOT, CALORAA, EXTINT, BGEN1}),
       {ventEmisor, sbzColector}},
      {"Calefaccion+Refrigeracion",
       {"Rend. estacional (agua)"},
       Con({DIST, TCALOR, TFRIO, ESTCALOR, ESTFRIO, COMBESTAC, BGEN1}),
       {ventEmisor, sbzColector}},
      {"Calefaccion+Refrigeracion", {"Rend. estacional (refrigerante)"}, Con({ESTCALOR, ESTFRIO, COMBESTAC}), {}},
  };
  return tabla;
}

bool Entre(std::string_view valor, const std::vector<std::string_view>& lista) {
  for (std::string_view v : lista)
    if (v == valor) return true;
  return false;
}

// The line groups of a pair: from A's service and generator kind, the
// sub-conditions on A's installation.
Grupos GruposDelPar(const std::string& servicio, const Instalaciones& a) {
  for (const FilaGrupos& f : TablaGrupos()) {
    if (f.servicio != servicio || !Entre(a.Seleccion, f.tipos)) continue;
    Grupos g = f.siempre;
    for (const Condicion& c : f.condiciones) g |= Entre(a.*c.campo, c.valores) ? c.si : c.no;
    return g;
  }
  return {};
}

// --- Parameter lines -------------------------------------------------------

std::string FuncionamientoRetorno(const Instalaciones& i) { return i.NHretorno == 0 ? "24 h" : "cuando hay consumo"; }

// A text line (texto or calculado) or a number line.
struct LineaParametro {
  const char* etiqueta;
  Grupo grupo;
  std::string Instalaciones::*texto;
  std::string (*calculado)(const Instalaciones&);
  float Instalaciones::*numero;
  int decimales;
  const char* unidad;
};

LineaParametro T(const char* etiqueta, Grupo g, std::string Instalaciones::*texto) {
  return {etiqueta, g, texto, nullptr, nullptr, 0, nullptr};
}
LineaParametro N(const char* etiqueta, Grupo g, float Instalaciones::*numero, int decimales, const char* unidad) {
  return {etiqueta, g, nullptr, nullptr, numero, decimales, unidad};
}

const std::vector<LineaParametro>& LineasParametros() {
  using I = Instalaciones;
  static const std::vector<LineaParametro> lineas = {
      T("        Tipo generador 1", GEN1, &I::TipoGenerador1),
      T("        Tipo bomba de calor 1", BC1, &I::TipoBC1),
      T("        Tipo generador 2", GEN2, &I::TipoGenerador2),
      T("        Distribución", DIST, &I::Distribucion),
      T("        Distribución 2", DIST2, &I::Distribucion2),
      T("        Retorno", RET, &I::Retorno),
      T("        Alimentación", ALIM, &I::Alimentacion),
      T("        Alimentación 2", ALIM2, &I::Alimentacion2),
      T("        Alimentación 3", ALIM3, &I::Alimentacion3),
      T("        Alimentación 4", ALIM4, &I::Alimentacion4),
      N("        Temp.ext.acción 2º equipo", CALDERA2, &I::EControlTe, 0, " ºC"),
      T("        Emisor", EMIS, &I::Emisor),
      N("        Pérdida calor por tuberías", RECIRC, &I::Pot_perdida_m_tub, 2, " W/m"),
      {"        Funcionamiento retorno", RECIRC, nullptr, FuncionamientoRetorno, nullptr, 0, nullptr},
      N("        Distancia ext.-int.", EXTINT, &I::Distanciaext_int, 0, " m"),
      N("        Pérdida tubería ext.-int.", EXTINT, &I::Perdida_m_tub_ext_int, 0, " W/m"),
      N("        Volumen", DEPOSITO, &I::Volumen, 0, " litros"),
      N("        UA depósito", DEPOSITO, &I::UA_deposito, 0, " W/ºC"),
      N("        L/D depósito", DEPOSITO, &I::LD_deposito, 0, " "),
      N("        T alta depósito", DEPOSITO, &I::TaltaD, 0, " ºC"),
      N("        T baja depósito", DEPOSITO, &I::TbajaD, 0, " ºC"),
      N("        Área serpentín depósito", SERPENTIN, &I::AintermbD, 2, " m2"),
      N("        Aintermb. serpentín depósito", SERPENTIN2, &I::AintermbD2, 2, " m2"),
      N("        Efi.Intercambiador", INTERCAMB, &I::EfiIntercamb, 0, " %"),
      N("        T impulsión calor", TCALOR, &I::TimpCalor, 0, " ºC"),
      N("        T impulsión frío", TFRIO, &I::TimpFrio, 0, " ºC"),
      N("        T impulsión ACS", TACS, &I::TimpACS, 0, " ºC"),
      N("        Caudal ventilador", VENTILADOR, &I::CaudalVent, 0, " m3/h"),
      N("        Salto presión ventilador", VENTILADOR, &I::SaltoPVent, 0, " Pa"),
      N("        Rendimiento ventilador", VENTILADOR, &I::rendVent, 2, " "),
      N("        Potencia caldera 1", CALDERA1, &I::QcalorCaldera1, 2, " kW"),
      N("        Rendimiento caldera 1", CALDERA1, &I::RendCalor1, 2, " "),
      T("        Combustible caldera 1", COMB1, &I::CombCalor1),
      T("        Biomasa caldera 1", COMBBIO1, &I::CombCalorBio1),
      N("        Potencia caldera 2", CALDERA2, &I::QcalorCaldera2, 2, " kW"),
      N("        Rendimiento caldera 2", CALDERA2, &I::RendCalor2, 2, " "),
      T("        Combustible caldera 2", COMB2, &I::CombCalor2),
      T("        Biomasa caldera 2", COMBBIO2, &I::CombCalorBio2),
      N("        Potencia calor bomba de calor", BCCALOR, &I::QcalorBC1, 2, " kW"),
      N("        Consumo bomba de calor", BCCALOR, &I::WeCalor1, 2, " kW"),
      N("        SCOP", ESTCALOR, &I::SCOP, 2, " "),
      N("        SEER", ESTFRIO, &I::RendFrioEst, 2, " "),
      N("        Potencia apoyo equipo", APOYOEQ, &I::QApoyoEquipo, 2, " kW"),
      N("        Potencia apoyo termo", APOYOTERMO, &I::QApoyoTermo, 2, " kW"),
      T("        Combustible rend. estacional", COMBESTAC, &I::CombEst),
      N("        Radiador eléctrico", RADIADOR, &I::RadiadorElectrico, 2, " kW"),
      N("        Potencia refrig. sensible", FRIOSEN, &I::QFrioSen1, 2, " kW"),
      N("        Potencia refrig. total", FRIOTOT, &I::QFrioTot1, 2, " kW"),
      N("        Consumo eléctrico en frío", FRIOTOT, &I::WeFrio1, 2, " kW"),
      N("        Potencia calorífica", CALORAA, &I::QcalorBC1, 2, " kW"),
      N("        Consumo eléctrico en calor", CALORAA, &I::WeCalor1, 2, " kW"),
  };
  return lineas;
}

struct Bomba {
  Grupo grupo;
  const char* nombre;
  float Instalaciones::*caudal;
  float Instalaciones::*presion;
  float Instalaciones::*rendimiento;
  // The summary: its label and the three texts before flow, pressure and efficiency.
  const char* etiquetaResumen;
  const char* antesCaudal;
  const char* antesPresion;
  const char* antesRendimiento;
};

const Bomba kBombas[] = {
    {BSBZ, "SBZ", &Instalaciones::CaudalSBZ, &Instalaciones::PSBZ, &Instalaciones::RendSBZ, "        Bomba SBZ     ",
     "        Caudal SBZ  = ", " litros/h        Salto SBZ  = ", " m.c.a.       Rend. SBZ  = "},
    {BGEN1, "GEN1", &Instalaciones::CaudalGEN1, &Instalaciones::PGEN1, &Instalaciones::RendGEN1,
     "        Bomba GEN1   ", "        Caudal GEN1= ", " litros/h        Salto GEN1= ", " m.c.a.       Rend. GEN1= "},
    {BGEN2, "GEN2", &Instalaciones::CaudalGEN2, &Instalaciones::PGEN2, &Instalaciones::RendGEN2,
     "        Bomba GEN2   ", "        Caudal GEN2= ", " litros/h        Salto GEN2= ", " m.c.a.       Rend. GEN2= "},
    {BDEP, "DEP", &Instalaciones::CaudalDEP, &Instalaciones::PDEP, &Instalaciones::RendDEP, "        Bomba DEP     ",
     "        Caudal DEP  = ", " litros/h        Salto DEP  = ", " m.c.a.       Rend. DEP  = "},
    {BINT, "INT", &Instalaciones::CaudalINT, &Instalaciones::PINT, &Instalaciones::RendINT, "        Bomba INT     ",
     "        Caudal INT  = ", " litros/h        Salto INT  = ", " m.c.a.       Rend. INT  = "},
    {RECIRC, "RET", &Instalaciones::CaudalRET, &Instalaciones::PRET, &Instalaciones::RendRET, "        Bomba RET     ",
     "        Caudal RET  = ", " litros/h        Salto RET  = ", " m.c.a.       Rend. RET  = "},
};

void LineasBomba(Bloque& b, const Bomba& p, const Instalaciones& a, const Instalaciones& bb, const Instalaciones& d) {
  const std::string n = p.nombre;
  b.Numero("        Caudal bomba " + n, a.*p.caudal, bb.*p.caudal, 0.0f, " litros/h", 0, "0");
  b.Numero("        Salto presiones bomba " + n, a.*p.presion, bb.*p.presion, 0.0f, " m.c.a.", 0, "0");
  b.Numero("        Rendimiento bomba " + n, a.*p.rendimiento, bb.*p.rendimiento, 0.0f, " ", 2, "0");
  std::string resumen = p.antesCaudal + Cifra(d.*p.caudal, 0) + p.antesPresion + Cifra(d.*p.presion, 0) +
                        p.antesRendimiento + Cifra(d.*p.rendimiento, 2);
  if (p.grupo == BSBZ) {
    b.Texto("        Control bomba SBZ", a.controlSBZ, bb.controlSBZ, "", "");
    resumen += "        control bomba SBZ " + d.controlSBZ;
  }
  b.Texto(p.etiquetaResumen, "", "", resumen, "_");
}

// A stored text of an installation as the systems window shows it.
std::string Mostrado(const std::string& guardado) {
  return basicas::TextoMostrado(basicas::ListaMostrada::Instalacion, guardado);
}

void LineasParametrosPar(Bloque& b, const Grupos& g, const Instalaciones& a, const Instalaciones& bb,
                         const Instalaciones& d) {
  for (const LineaParametro& l : LineasParametros()) {
    if (!g.test(l.grupo)) continue;
    if (l.numero)
      b.Numero(l.etiqueta, a.*l.numero, bb.*l.numero, d.*l.numero, l.unidad, l.decimales, "");
    else if (l.calculado)
      b.Texto(l.etiqueta, l.calculado(a), l.calculado(bb), l.calculado(d), "");
    else
      b.Texto(l.etiqueta, Mostrado(a.*l.texto), Mostrado(bb.*l.texto), Mostrado(d.*l.texto), "");
  }
  for (const Bomba& p : kBombas)
    if (g.test(p.grupo)) LineasBomba(b, p, a, bb, d);
}

// --- Performance curves ----------------------------------------------------

enum class Curvas { Calor, Frio, Sensible, Siempre };

struct Familia {
  const char* prefijo;
  std::vector<float Instalaciones::*> coeficientes;
  Curvas puerta;
  const char* tituloAireAgua;  // null: no heading for this class
  const char* tituloAireAire;
  bool valorTeCambio;  // the heading value: TeCambio, else "."
};

const std::vector<Familia>& Familias() {
  using I = Instalaciones;
  static const std::vector<Familia> familias = {
      {"aaQ",
       {&I::aaQ0, &I::aaQ1, &I::aaQ2, &I::aaQ3, &I::aaQ4, &I::aaQ5},
       Curvas::Calor,
       "        equipo aire-agua Cap.Total calor f(Tws,The)   para The>",
       "        equipo aire-aire Cap.Total calor f(Tsi,The)   para The>",
       true},
      {"abQ",
       {&I::abQ0, &I::abQ1, &I::abQ2, &I::abQ3, &I::abQ4, &I::abQ5},
       Curvas::Calor,
       "        equipo aire-agua Cap.Total calor f(Tws,The)   para The<=",
       "        equipo aire-aire Cap.Total calor f(Tsi,The)   para The<=",
       true},
      {"baQ",
       {&I::baQ0, &I::baQ1, &I::baQ2, &I::baQ3, &I::baQ4, &I::baQ5},
       Curvas::Calor,
       "        equipo aire-agua Consumo calor f(Tws,The)   para The>",
       "        equipo aire-aire Consumo calor f(Tsi,The)   para The>",
       true},
      {"bbQ",
       {&I::bbQ0, &I::bbQ1, &I::bbQ2, &I::bbQ3, &I::bbQ4, &I::bbQ5},
       Curvas::Calor,
       "        equipo aire-agua Consumo calor f(Tws,The)   para The<=",
       "        equipo aire-aire Consumo calor f(Tsi,The)   para The<=",
       true},
      {"cQ",
       {&I::cQ0, &I::cQ1, &I::cQ2, &I::cQ3},
       Curvas::Calor,
       "        equipo aire-agua Consumo calor f(carga parcial fcp)   (si es >1 se fija 1)",
       "        equipo aire-aire Consumo calor f(carga parcial fcp)   (si es >1 se fija 1)",
       false},
      {"aR",
       {&I::aR0, &I::aR1, &I::aR2, &I::aR3, &I::aR4, &I::aR5},
       Curvas::Frio,
       "        equipo aire-agua Cap.Total frío f(Tws,Tse)",
       "        equipo aire-aire Cap.Total frío f(Thi,Tse)",
       false},
      {"eR",
       {&I::eR0, &I::eR1, &I::eR2, &I::eR3, &I::eR4, &I::eR5, &I::eR6},
       Curvas::Sensible,
       nullptr,
       "        equipo aire-aire Cap.Sensible frío f(Thi.Tsi,Tse)",
       false},
      {"bR",
       {&I::bR0, &I::bR1, &I::bR2, &I::bR3, &I::bR4, &I::bR5},
       Curvas::Frio,
       "        equipo aire-agua Consumo frío f(Tws,Tse)",
       "        equipo aire-aire Consumo frío f(Thi,Tse)",
       false},
      {"cR",
       {&I::cR0, &I::cR1, &I::cR2, &I::cR3},
       Curvas::Frio,
       "        equipo aire-agua Consumo frío f(carga parcial fcp)   (si es <0 se fija 0)",
       "        equipo aire-aire Consumo frío f(carga parcial fcp)   (si es <0 se fija 0)",
       false},
      {"cC",
       {&I::cC0, &I::cC1, &I::cC2, &I::cC3},
       Curvas::Siempre,
       "        equipo caldera calor f(carga parcial fcp)",
       "        equipo caldera calor f(carga parcial fcp)",
       false},
      {"gC",
       {&I::gC0, &I::gC1, &I::gC2, &I::gC3},
       Curvas::Siempre,
       "        equipo caldera calor f(Timp)",
       "        equipo caldera calor f(Timp)",
       false},
  };
  return familias;
}

const std::vector<std::string_view> kAireAire = {"Equipo de Ventana", "Equipo Split", "Equipo Conductos",
                                                 "Equipo MultiSplit", "Caudal refrigerante variable"};

bool Puerta(Curvas c, const std::string& servicio, const std::string& tipo) {
  const bool bombaCalor = tipo == "1 BC aire-agua" || tipo == "1 BC aire-agua + 1 Caldera";
  const bool equipo = tipo == "Equipo de Ventana" || tipo == "Equipo Split" || tipo == "Equipo Conductos" ||
                      tipo == "Equipo MultiSplit";
  switch (c) {
    case Curvas::Calor:
      return ((servicio == "ACS" || servicio == "ACS+Calefaccion" || servicio == "Calefaccion") && bombaCalor) ||
             (servicio == "Calefaccion+Refrigeracion" && equipo);
    case Curvas::Frio:
      return (servicio == "Refrigeracion" && (equipo || tipo == "Caudal refrigerante variable" ||
                                              tipo == "1 BC aire-agua" || tipo == "Enfriadora agua cond.aire")) ||
             (servicio == "Calefaccion+Refrigeracion" &&
              (equipo || tipo == "Caudal refrigerante variable" || tipo == "1 BC aire-agua"));
    case Curvas::Sensible:
      return (servicio == "Refrigeracion" || servicio == "Calefaccion+Refrigeracion") && equipo;
    case Curvas::Siempre:
      return true;
  }
  return false;
}

void LineasCurvas(Bloque& b, const std::string& servicio, const Instalaciones& a, const Instalaciones& bb,
                  const Instalaciones& d) {
  const bool aireAire = Entre(a.Seleccion, kAireAire);
  for (const Familia& f : Familias()) {
    if (!Puerta(f.puerta, servicio, a.Seleccion)) continue;
    float suma = 0.0f;
    for (auto c : f.coeficientes) suma += a.*c;
    for (auto c : f.coeficientes) suma += bb.*c;
    if (!(suma > 0.0f)) continue;
    for (std::size_t k = 0; k < f.coeficientes.size(); ++k) {
      const auto c = f.coeficientes[k];
      b.Numero(std::string("        ") + f.prefijo + static_cast<char>('0' + k), a.*c, bb.*c, 0.0f, " ", 8, "0");
    }
    if (const char* titulo = aireAire ? f.tituloAireAire : f.tituloAireAgua)
      b.Texto(titulo, "", "", f.valorTeCambio ? Cifra(d.TeCambio, 2) + " ºC" : ".", "_");
    std::string lista;
    for (std::size_t k = 0; k < f.coeficientes.size(); ++k)
      lista += std::string(k == 0 ? "   " : " ") + f.prefijo + static_cast<char>('0' + k) + " = " +
               Cifra(d.*f.coeficientes[k], 8);
    b.Texto("       ", "", "", lista, "_");
  }
}

// The lines of one matched pair.
void LineasPar(Bloque& b, const std::string& servicioA, const Instalaciones& a, const Instalaciones& bb,
               const Instalaciones& d) {
  LineasParametrosPar(b, GruposDelPar(servicioA, a), a, bb, d);
  LineasCurvas(b, servicioA, a, bb, d);
}

// --- Systems -----------------------------------------------------------------

struct Sistema {
  std::string servicio;
  const Instalaciones* instalacion;  // the first; null when the system has none
  const Instalaciones& Datos() const {
    static const Instalaciones vacia{};
    return instalacion ? *instalacion : vacia;
  }
  std::string Cabecera() const {
    return "Inst: " + Mostrado(servicio) + " " + Mostrado(Datos().Seleccion) + " " + Cifra(static_cast<float>(Datos().NEquipos), 0) +
           " Eq.";
  }
};

std::vector<Sistema> Sistemas(const DatosEdificio& e) {
  std::vector<Sistema> s;
  for (int i = 0; i < e.sistemas; ++i) {
    const SistemaResidencial* r = e.edificio.GetSistemaResidencial(i);
    if (!r) continue;
    s.push_back({r->GetTipoSistema(), r->NumInstalaciones() > 0 ? r->GetInstalaciones(0) : nullptr});
  }
  return s;
}

bool Parecidos(const Sistema& a, const Sistema& b) {
  return a.servicio == b.servicio && a.Datos().TipoInstalacionesG == b.Datos().TipoInstalacionesG &&
         a.Datos().Seleccion == b.Datos().Seleccion;
}

}  // namespace

Lineas CapituloInstalaciones(const Entrada& en) {
  Escritor e;
  Bloque b(e);
  if (en.unEdificio) {
    for (const Sistema& s : Sistemas(en.D)) {
      e.LineaD(s.Cabecera());
      b.Empezar(s.Cabecera());
      if (s.instalacion) LineasPar(b, s.servicio, *s.instalacion, *s.instalacion, *s.instalacion);
    }
  } else {
    const std::vector<Sistema> sistemasA = Sistemas(en.A);
    const std::vector<Sistema> sistemasB = Sistemas(en.B);
    for (const Sistema& a : sistemasA) {
      bool encontrado = false;
      for (const Sistema& s : sistemasB) {
        if (!Parecidos(a, s) || a.Datos().NEquipos != s.Datos().NEquipos) continue;
        encontrado = true;
        b.Empezar(a.Cabecera());
        if (a.instalacion && s.instalacion) LineasPar(b, a.servicio, *a.instalacion, *s.instalacion, *a.instalacion);
      }
      if (!encontrado) {
        e.LineaA(a.Cabecera() + " existente");
        e.LineaB("**    " + a.Cabecera() + " no encontrado");
      }
    }
    for (const Sistema& s : sistemasB) {
      bool encontrado = false;
      for (const Sistema& a : sistemasA) encontrado = encontrado || Parecidos(a, s);
      if (!encontrado) {
        e.LineaA("**    " + s.Cabecera() + " no encontrado");
        e.LineaB(s.Cabecera() + " existente");
      }
    }
  }
  Lineas l = e.lineas;
  Anadir(l, SeccionesSolarVentilacion(en));
  return l;
}

}  // namespace descripcion
