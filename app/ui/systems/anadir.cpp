#include "app/ui/systems/anadir.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/reglas.h"

namespace equipos {

namespace {

bool Es(const std::string& texto, std::initializer_list<const char*> lista) {
  for (const char* t : lista)
    if (texto == t) return true;
  return false;
}

}  // namespace

const ServicioNuevo* ServicioNuevoDe(int indice) {
  static constexpr ServicioNuevo kServicios[] = {
      {"Calef+Refrig", "EAcondSistemaCalefRefrig", false, true, true},
      {"Refrigeración", "EAcondSistemaRefrig", false, false, true},
      {"Calefacción", "EAcondSistemaCalef", false, true, false},
      {"ACS", "EAcondSistemaACS", true, false, false},
      {"ACS+Calef", "EAcondSistemaACSCalefac", true, true, false},
  };
  return indice >= 0 && indice < 5 ? &kServicios[indice] : nullptr;
}

bool EsRendimientoConocido(const std::string& tipo) {
  return Es(tipo, {"Rend. estacional (agua)", "Rend. estacional", "Rend. estacional (refrigerante)"});
}

std::vector<std::string> ComprobarCoexistencia(const Edificio& e, int servicio, int tipologia,
                                               const std::string& tipo) {
  // The classes of the systems the building has, by their service and first installation.
  bool acsCentral = false, acsIndividual = false, calor = false, calorCentral = false, calorIndividual = false,
       frio = false, frioCentral = false, frioIndividual = false, calorConocido = false, frioConocido = false;
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(i);
    const std::string k = s.GetTipoSistema();
    const Instalaciones* primera = s.NumInstalaciones() > 0 ? s.GetInstalaciones(0) : nullptr;
    const bool central = primera && primera->TipoInstalacionesG == "Centralizada/Bloque";
    const bool conocido = primera && EsRendimientoConocido(primera->Seleccion);
    if (Es(k, {"ACS", "ACS+Calefaccion", "ACS+Calefaccion+Refrigeracion"}))
      (central ? acsCentral : acsIndividual) = true;
    if (Es(k, {"Calefaccion", "Calefaccion+Refrigeracion", "ACS+Calefaccion", "ACS+Calefaccion+Refrigeracion"})) {
      calor = true;
      (central ? calorCentral : calorIndividual) = true;
    }
    if (Es(k, {"Refrigeracion", "Calefaccion+Refrigeracion", "ACS+Calefaccion+Refrigeracion"})) {
      frio = true;
      (central ? frioCentral : frioIndividual) = true;
    }
    if (Es(k, {"Calefaccion", "Calefaccion+Refrigeracion"}) && conocido) calorConocido = true;
    if (Es(k, {"Refrigeracion", "Calefaccion+Refrigeracion"}) && conocido) frioConocido = true;
  }

  const bool nuevoConocido = EsRendimientoConocido(tipo);
  const bool conCalor = servicio == 0 || servicio == 2 || servicio == 4;
  const bool conFrio = servicio == 0 || servicio == 1;
  struct Regla {
    bool rota;
    const char* mensaje;
  };
  const Regla reglas[] = {
      {servicio == 1 && frio && nuevoConocido,
       "Ya existe un equipo de refrigeración, no se puede añadir un equipo de rendimiento conocido para "
       "refrigeración. No se construye el sistema"},
      {servicio == 2 && calor && nuevoConocido,
       "Ya existe un equipo de calefacción, no se puede añadir un equipo de rendimiento conocido para "
       "calefacción. No se construye el sistema"},
      {servicio == 0 && (calor || frio) && nuevoConocido,
       "Ya existe un equipo de calefacción/refrigeración, no se puede añadir un equipo de rendimiento conocido "
       "para calefacción/refrigeración. No se construye el sistema"},
      {servicio == 2 && calorConocido,
       "Ya existe un único equipo de rendimiento conocido para calefacción. No se construye el sistema"},
      {servicio == 1 && frioConocido,
       "Ya existe un único equipo de rendimiento conocido para refrigeración. No se construye el sistema"},
      {servicio == 0 && (calorConocido || frioConocido),
       "Ya existe un único equipo de rendimiento conocido para refrigeración y/o calefacción. No se construye el "
       "sistema"},
      {acsCentral && (servicio == 3 || servicio == 4),
       "Sólo se permite una tipología de equipos de ACS centralizado en el edificio. No se construye el sistema"},
      // A central hot-water system would heat the draw the individual ones
      // already heat (once: a combined one beside any heating system is
      // refused for its heating).
      {acsIndividual && !acsCentral && tipologia == 0 && (servicio == 3 || (servicio == 4 && !calor)),
       "Ya existe una instalación individual de ACS, no tiene sentido añadir una instalación centralizada de ACS. "
       "No se construye el sistema"},
      {calorCentral && conCalor, "Ya existe una instalación centralizada de calefacción. No se construye el sistema"},
      {calorIndividual && tipologia == 0 && conCalor,
       "Ya existe una instalación individual de calefacción, no tiene sentido añadir una instalación centralizada "
       "de calefacción. No se construye el sistema"},
      {frioCentral && conFrio, "Ya existe una instalación centralizada de refrigeración. No se construye el sistema"},
      {frioIndividual && tipologia == 0 && conFrio,
       "Ya existe una instalación individual de refrigeración, no tiene sentido añadir una instalación "
       "centralizada de refrigeración. No se construye el sistema"},
  };
  std::vector<std::string> mensajes;
  for (const Regla& r : reglas)
    if (r.rota) mensajes.emplace_back(r.mensaje);
  return mensajes;
}

std::string MensajeCoexistencia(const std::vector<std::string>& mensajes) {
  if (mensajes.size() == 1) return mensajes.front();
  static constexpr std::string_view kFin = " No se construye el sistema";
  std::string texto;
  for (const std::string& m : mensajes) {
    const bool conFin = m.size() >= kFin.size() && m.compare(m.size() - kFin.size(), kFin.size(), kFin) == 0;
    texto += (conFin ? m.substr(0, m.size() - kFin.size()) : m) + "\n";
  }
  return texto + "No se construye el sistema";
}

// ---------------------------------------------------------------------------
// First installation
// ---------------------------------------------------------------------------

namespace {

using I = Instalaciones;
enum class Lectura { Texto, Real, Entero, Indice };

// A field read from one control per service (items 0 to 4 of
// RGTipoServicio); a null control leaves the field at its base value.
struct FilaDefecto {
  Lectura como;
  const char* clave;
  float I::*real;
  int I::*entero;
  std::string I::*texto;
  std::array<const char*, 5> control;
};

using Controles = std::array<const char*, 5>;
FilaDefecto Txt(std::string I::*campo, Controles c) { return {Lectura::Texto, nullptr, nullptr, nullptr, campo, c}; }
FilaDefecto Num(float I::*campo, const char* clave, Controles c) {
  return {Lectura::Real, clave, campo, nullptr, nullptr, c};
}
FilaDefecto Ent(int I::*campo, const char* clave, Controles c) {
  return {Lectura::Entero, clave, nullptr, campo, nullptr, c};
}
FilaDefecto Idx(int I::*campo, Controles c) { return {Lectura::Indice, nullptr, nullptr, campo, nullptr, c}; }

constexpr const char* kNo = nullptr;

// The services without hot water, in the order of their table (the order of
// the messages of faulty texts).
const std::vector<FilaDefecto>& FilasAire() {
  static const std::vector<FilaDefecto> f = {
      Txt(&I::Seleccion, {"CBRaizCaleRefri", "CBRaizRefri", "CBRaizCale"}),
      Txt(&I::TipoGenerador1, {kNo, kNo, "CBTipoCalderaCale"}),
      Txt(&I::TipoBC1, {"CBTipoBCCaleRefri", "CBTipoBCRefri", "CBTipoBCCale"}),
      Txt(&I::TipoGenerador2, {kNo, kNo, "CBTipoCalderaCale2"}),
      Txt(&I::TipoBC12, {"CBTipoBCCaleRefri2", "CBTipoBCRefri2", "CBTipoBCCale2"}),
      Txt(&I::Distribucion, {"RBTipoDistriCaleRefri", "RBTipoDistriRefri", "RBTipoDistriCale"}),
      Num(&I::EControlTe, "TextCamb", {"EControlTeCaleRefri", "EControlTeRefri", "EControlTeCale"}),
      Ent(&I::NEmisores, "NEmisores", {"NemisoresCaleRefri", "NemisoresRefri", "NemisoresCale"}),
      Txt(&I::Emisor, {"RGEmisorCaleRefri", "RGEmisorRefri", "RGEmisorCale"}),
      Txt(&I::ConsumoEmisor, {"RGConsumoEmisorCaleRefri", "RGConsumoEmisorRefri", kNo}),
      Num(&I::Distanciaext_int, "Long", {"ELextintCaleRefri", "ELextintRefri", "ELextintCale"}),
      Num(&I::Perdida_m_tub_ext_int, "Perextint_m", {"EPerdextintCaleRefri", "EPerdextintRefri", "EPerdextintCale"}),
      Num(&I::TimpCalor, "TCalef", {"EditTimpCaleCaleRefri", kNo, "EditTimpCaleCale"}),
      Num(&I::TimpFrio, "TRefri", {"EditTimpRefriCaleRefri", "EditTimpRefriRefri", kNo}),
      Num(&I::CaudalVent, "CaudalV", {"EEmiCaudalCaleRefri", "EEmiCaudalRefri", "EEmiCaudalCale"}),
      Num(&I::SaltoPVent, "SaltoP", {"EEmiSaltoPCaleRefri", "EEmiSaltoPRefri", "EEmiSaltoPCale"}),
      Num(&I::rendVent, "RendV", {"EEmiRendCaleRefri", "EEmiRendRefri", "EEmiRendCale"}),
      Num(&I::QcalorCaldera1, "QTCal", {kNo, kNo, "EditQcalorCale"}),
      Num(&I::RendCalor1, "Rend1_2", {kNo, kNo, "EditRendCale"}),
      Txt(&I::CombCalor1, {kNo, kNo, "RGRadCombCale"}),
      Txt(&I::CombCalorBio1, {kNo, kNo, "RGRadCombCaleBio"}),
      Num(&I::RadiadorElectrico, "QTCal", {kNo, kNo, "EditQcalorRadiadElecCale"}),
      Num(&I::QcalorCaldera2, "QTCal", {kNo, kNo, "EditQcalorCale2"}),
      Num(&I::RendCalor2, "Rend1_2", {kNo, kNo, "EditRendCale2"}),
      Txt(&I::CombCalor2, {kNo, kNo, "RGRadCombCale2"}),
      Txt(&I::CombCalorBio2, {kNo, kNo, "RGRadCombCaleBio2"}),
      Num(&I::QcalorBC1, "QTCal", {"EditCalorCaleRefri", kNo, "EditCalorCale"}),
      Num(&I::WeCalor1, "CTCal", {"EditWeCalCaleRefri", kNo, "EditWeCale"}),
      // The heating panel's second heat pump takes the second boiler's output.
      Num(&I::QcalorBC2, "QTCal", {"EditCalorCaleRefri2", kNo, "EditQcalorCale2"}),
      Num(&I::WeCalor2, "CTCal", {"EditWeCalCaleRefri2", kNo, "EditWeCale2"}),
      Num(&I::RendCalorEst, "Rend8", {"ECaleRendCaleRefri", kNo, "ECaleRendCale"}),
      Num(&I::RendFrioEst, "Rend8", {"ERefriRendCaleRefri", "ERefriRendRefri", kNo}),
      Num(&I::QFrioSen1, "QSRef", {"EditQSRefCaleRefri", "EditQSRefRefri", kNo}),
      Num(&I::QFrioTot1, "QTRef", {"EditQTRefCaleRefri", "EditQTRefRefri", kNo}),
      Num(&I::WeFrio1, "CSRef", {"EditWeRefCaleRefri", "EditWeRefRefri", kNo}),
      Num(&I::QFrioSen2, "QSRef", {"EditQSRefCaleRefri2", "EditQSRefRefri2", kNo}),
      Num(&I::QFrioTot2, "QTRef", {"EditQTRefCaleRefri2", "EditQTRefRefri2", kNo}),
      Num(&I::WeFrio2, "CSRef", {"EditWeRefCaleRefri2", "EditWeRefRefri2", kNo}),
      Txt(&I::CombEst, {"CBCombEstCaleRefri", "CBCombEstRefri", "CBCombEstCale"}),
  };
  return f;
}

// The two hot-water services, in the order of their table.
const std::vector<FilaDefecto>& FilasAcs() {
  static const std::vector<FilaDefecto> f = {
      Txt(&I::Seleccion, {kNo, kNo, kNo, "CBRaizACS", "CBRaizMixto"}),
      Txt(&I::TipoGenerador1, {kNo, kNo, kNo, "CBTipoCalderaACS", "CBTipoCalderaMixto"}),
      Txt(&I::TipoBC1, {kNo, kNo, kNo, "CBTipoBCACS", "CBTipoBCMixto"}),
      Txt(&I::TipoGenerador2, {kNo, kNo, kNo, "CBTipoCalderaACS2", "CBTipoCalderaMixto2"}),
      Txt(&I::TipoBC12, {kNo, kNo, kNo, "CBTipoBCACS2", "CBTipoBCMixto2"}),
      Txt(&I::Distribucion, {kNo, kNo, kNo, "RBTipoDistriACS", "RBTipoDistriMixto"}),
      Txt(&I::Distribucion2, {kNo, kNo, kNo, "RBTipoDistriACS2", kNo}),
      Txt(&I::Retorno, {kNo, kNo, kNo, "RGRetornoACS", "RGRetornoMixto"}),
      Txt(&I::Alimentacion, {kNo, kNo, kNo, "RGAlimentacion", "RGAlimentacionMixto"}),
      Txt(&I::Alimentacion2, {kNo, kNo, kNo, "RGAlimentacion2", kNo}),
      Txt(&I::Alimentacion3, {kNo, kNo, kNo, "RGAlimentacion3", kNo}),
      Txt(&I::Alimentacion4, {kNo, kNo, kNo, "RGAlimentacion4", kNo}),
      Num(&I::EControlTe, "TextCamb", {kNo, kNo, kNo, "EControlTeACS", "EControlTeMixto"}),
      Txt(&I::Emisor, {kNo, kNo, kNo, kNo, "RGEmisorMixto"}),
      Ent(&I::NEmisores, "NEmisores", {kNo, kNo, kNo, kNo, "NemisoresMixto"}),
      Num(&I::Long_tuberias, "Long", {kNo, kNo, kNo, "ELongTubACS", "ELongTubMixto"}),
      Num(&I::Pot_perdida_m_tub, "PerCalor_m", {kNo, kNo, kNo, "EPerCalorTubACS", "EPerCalorTubMixto"}),
      Idx(&I::NHretorno, {kNo, kNo, kNo, "CB24hACS", "CB24hMixto"}),
      Num(&I::Distanciaext_int, "Long", {kNo, kNo, kNo, "ELextintACS", "ELextintMixto"}),
      Num(&I::Perdida_m_tub_ext_int, "Perextint_m", {kNo, kNo, kNo, "EPerdextintACS", "EPerdextintMixto"}),
      Num(&I::Volumen, "VolumenAcu", {kNo, kNo, kNo, "EditVolAcumACS", "EditVolAcumMixto"}),
      Num(&I::UA_deposito, "PerDeposito", {kNo, kNo, kNo, "EditUAACS", "EditUAMixto"}),
      Num(&I::LD_deposito, "LD", {kNo, kNo, kNo, "EditLDACS", "EditLDMixto"}),
      Num(&I::TaltaD, "Talta", {kNo, kNo, kNo, "EditTaACS", "EditTaMixto"}),
      Num(&I::TbajaD, "Tbaja", {kNo, kNo, kNo, "EditTbACS", "EditTbMixto"}),
      Num(&I::TimpACS, "TACS", {kNo, kNo, kNo, "ETimpACS", kNo}),
      Num(&I::AintermbD, "Area", {kNo, kNo, kNo, "EAintermbDACS", "EditAintermbDMixto"}),
      Num(&I::AintermbD2, "Area", {kNo, kNo, kNo, "EAintermbDACS2", kNo}),
      // An efficiency in per cent, checked as the panel's store checks it.
      Num(&I::EfiIntercamb, "EfiIntercamb", {kNo, kNo, kNo, "EfiIntercambACS", "EfiIntercambMixto"}),
      Num(&I::TimpCalor, "TCalef", {kNo, kNo, kNo, kNo, "ETimpCaleMixto"}),
      Num(&I::TimpACS, "TACS", {kNo, kNo, kNo, kNo, "ETimpACSMixto"}),
      Num(&I::CaudalVent, "CaudalV", {kNo, kNo, kNo, kNo, "EEmiCaudalMixto"}),
      Num(&I::SaltoPVent, "SaltoP", {kNo, kNo, kNo, kNo, "EEmiSaltoPMixto"}),
      Num(&I::rendVent, "RendV", {kNo, kNo, kNo, kNo, "EEmiRendMixto"}),
      Num(&I::QcalorCaldera1, "QTCal", {kNo, kNo, kNo, "EditQcalorACS", "EditQcalorMixto"}),
      Num(&I::RendCalor1, "Rend1_2", {kNo, kNo, kNo, "EditRendACS", "EditRendMixto"}),
      Txt(&I::CombCalor1, {kNo, kNo, kNo, "RGACSComb", "RGMixtoComb"}),
      Txt(&I::CombCalorBio1, {kNo, kNo, kNo, "RGACSCombBio", "RGMixtoCombBio"}),
      Num(&I::QcalorCaldera2, "QTCal", {kNo, kNo, kNo, "EditQcalorACS2", "EditQcalorMixto2"}),
      Num(&I::RendCalor2, "Rend1_2", {kNo, kNo, kNo, "EditRendACS2", "EditRendMixto2"}),
      Txt(&I::CombCalor2, {kNo, kNo, kNo, "RGACSComb2", "RGMixtoComb2"}),
      Txt(&I::CombCalorBio2, {kNo, kNo, kNo, "RGACSCombBio2", "RGMixtoCombBio2"}),
      Num(&I::QcalorBC1, "QTCal", {kNo, kNo, kNo, "EditCalorACS", "EditCalorMixto"}),
      Num(&I::WeCalor1, "CTCal", {kNo, kNo, kNo, "EditWeACS", "EditWeMixto"}),
      Num(&I::QcalorBC2, "QTCal", {kNo, kNo, kNo, "EditCalorACS2", "EditCalorMixto2"}),
      Num(&I::WeCalor2, "CTCal", {kNo, kNo, kNo, "EditWeACS2", "EditWeMixto2"}),
      Num(&I::RendACSEst, "Rend8", {kNo, kNo, kNo, "EACSRendACS", kNo}),
      Num(&I::SCOP, "Rend8", {kNo, kNo, kNo, "EACSSCOP", kNo}),
      Num(&I::RendCalorEst, "Rend8", {kNo, kNo, kNo, kNo, "ECaleRendMixto"}),
      Num(&I::QApoyoEquipo, "QTCal", {kNo, kNo, kNo, "EditACSRApoyo", kNo}),
      Num(&I::QApoyoTermo, "QTCal", {kNo, kNo, kNo, "EResistACSTermo", "EResistMixtoTermo"}),
      Txt(&I::CombEst, {kNo, kNo, kNo, "CBCombEstACS", "CBCombEstMixto"}),
  };
  return f;
}

// A number of the window read for the new installation, which has no value
// of its own yet: the key's substitute stands for it. A text that is not a
// number, or a quantity the key's table cannot hold (negative, absurd), is
// refused with one box and the substitute taken, as for a number out of
// the key's range.
float LeerNumeroNuevo(const std::string& texto, const char* clave) {
  const basicas::ClaveValidacion* c = basicas::BuscarClave(clave);
  const float sustituto = c != nullptr ? c->sustituto : 0.0f;
  return entrada::ValidarEntrada(texto, clave, sustituto).value_or(sustituto);
}

constexpr const char* kEquipos[] = {"ENEquiposCaleRefri", "ENEquiposRefri", "ENEquiposCale", "ENEquiposACS",
                                    "ENEquiposMixto"};

}  // namespace

Instalaciones InstalacionDefecto(const std::string& servicio, const std::string& tipologia,
                                 const LectorControles& lector) {
  Instalaciones r;
  r.TipoInstalacionesG = tipologia;
  r.ServicioInstalacion = servicio;
  r.EControlTe = 7;
  r.NHretorno = 1;
  r.LD_deposito = 2;
  r.RendSBZ = r.RendGEN1 = r.RendGEN2 = r.RendDEP = r.RendINT = r.RendRET = 0.55f;
  r.controlSBZ = r.controlGEN1 = r.controlGEN2 = r.controlDEP = r.controlINT = r.controlRET = "Cte";
  r.CaudalINT = 1000;
  r.saltoGenerador = 5;
  r.saltoZona = 5;
  r.rendVent = 0.6f;
  r.RendCalorEst = r.RendFrioEst = r.RendACSEst = 0.9f;

  // The pump table: a row of a known circuit is read and stored (the later
  // row wins); a row of no circuit is stored nowhere and not read.
  for (int fila = 1; fila <= 6; ++fila) {
    const std::string k = std::to_string(fila);
    if (CamposBomba b = Bomba(r, lector.texto("E_" + k + "0"))) {
      *b.caudal = LeerNumeroNuevo(lector.texto("E_" + k + "1"), "CaudalBomba");
      *b.altura = LeerNumeroNuevo(lector.texto("E_" + k + "2"), "DP");
      *b.rendimiento = LeerNumeroNuevo(lector.texto("E_" + k + "3"), "RendB");
      *b.control = lector.texto("CB_" + k);
    }
  }

  const Servicio* s = ServicioDeTexto(servicio);
  if (!s || s->posicion > 4) return r;
  const int col = s->posicion;
  r.NEquipos = tipologia == "Individual/Vivienda"
                   ? static_cast<int>(LeerNumeroNuevo(lector.texto(kEquipos[col]), "NEmisores"))
                   : 1;
  for (const FilaDefecto& f : col <= 2 ? FilasAire() : FilasAcs()) {
    const char* control = f.control[static_cast<size_t>(col)];
    if (control == nullptr) continue;
    switch (f.como) {
      case Lectura::Texto:
        r.*f.texto = lector.texto(control);
        break;
      case Lectura::Real:
        r.*f.real = LeerNumeroNuevo(lector.texto(control), f.clave);
        break;
      case Lectura::Entero:
        r.*f.entero = static_cast<int>(LeerNumeroNuevo(lector.texto(control), f.clave));
        break;
      case Lectura::Indice:
        r.*f.entero = lector.indice(control);
        break;
    }
  }
  r.SeleccionLeida = r.Seleccion;
  return r;
}

}  // namespace equipos
