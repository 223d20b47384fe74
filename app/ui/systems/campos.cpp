#include "app/ui/systems/campos.h"

namespace equipos {

namespace {

CampoPanel Real(const char* control, float Instalaciones::*campo, int decimales, int precision = 5) {
  return {control, Presentacion::Real, campo, nullptr, nullptr, decimales, precision};
}
CampoPanel Entero(const char* control, int Instalaciones::*campo) {
  return {control, Presentacion::Entero, nullptr, campo};
}
CampoPanel Indice(const char* control, int Instalaciones::*campo) {
  return {control, Presentacion::Indice, nullptr, campo};
}
CampoPanel Texto(const char* control, std::string Instalaciones::*campo) {
  return {control, Presentacion::Texto, nullptr, nullptr, campo};
}
CampoPanel TextoOPrimero(const char* control, std::string Instalaciones::*campo) {
  return {control, Presentacion::TextoOPrimero, nullptr, nullptr, campo};
}

}  // namespace

const std::vector<CampoPanel>& CamposPanel(std::string_view panel) {
  static const std::vector<CampoPanel> kACS = {
      Texto("CBTipoCalderaACS", &Instalaciones::TipoGenerador1),
      Texto("CBTipoBCACS", &Instalaciones::TipoBC1),
      Texto("CBTipoCalderaACS2", &Instalaciones::TipoGenerador2),
      Texto("CBTipoBCACS2", &Instalaciones::TipoBC12),
      TextoOPrimero("RBTipoDistriACS", &Instalaciones::Distribucion),
      TextoOPrimero("RBTipoDistriACS2", &Instalaciones::Distribucion2),
      Texto("RGRetornoACS", &Instalaciones::Retorno),
      Texto("RGAlimentacion", &Instalaciones::Alimentacion),
      Texto("RGAlimentacion2", &Instalaciones::Alimentacion2),
      Texto("RGAlimentacion3", &Instalaciones::Alimentacion3),
      Texto("RGAlimentacion4", &Instalaciones::Alimentacion4),
      Real("EControlTeACS", &Instalaciones::EControlTe, 1),
      Entero("ENEquiposACS", &Instalaciones::NEquipos),
      Real("ELongTubACS", &Instalaciones::Long_tuberias, 0),
      Real("EPerCalorTubACS", &Instalaciones::Pot_perdida_m_tub, 2),
      Indice("CB24hACS", &Instalaciones::NHretorno),
      Entero("ENHorasACS", &Instalaciones::NHretorno),
      Real("ELextintACS", &Instalaciones::Distanciaext_int, 0),
      Real("EPerdextintACS", &Instalaciones::Perdida_m_tub_ext_int, 1),
      Real("EditVolAcumACS", &Instalaciones::Volumen, 0),
      Real("EditUAACS", &Instalaciones::UA_deposito, 2),
      Real("EditLDACS", &Instalaciones::LD_deposito, 1),
      Real("EditTaACS", &Instalaciones::TaltaD, 0),
      Real("EditTbACS", &Instalaciones::TbajaD, 0),
      Real("ETimpACS", &Instalaciones::TimpACS, 0),
      Real("EAintermbDACS", &Instalaciones::AintermbD, 2),
      Real("EAintermbDACS2", &Instalaciones::AintermbD2, 2),
      Real("EfiIntercambACS", &Instalaciones::EfiIntercamb, 0),
      Real("EditQcalorACS", &Instalaciones::QcalorCaldera1, 2),
      Real("EditRendACS", &Instalaciones::RendCalor1, 2),
      TextoOPrimero("RGACSComb", &Instalaciones::CombCalor1),
      TextoOPrimero("RGACSCombBio", &Instalaciones::CombCalorBio1),
      Real("EditQcalorACS2", &Instalaciones::QcalorCaldera2, 2),
      Real("EditRendACS2", &Instalaciones::RendCalor2, 2),
      TextoOPrimero("RGACSComb2", &Instalaciones::CombCalor2),
      TextoOPrimero("RGACSCombBio2", &Instalaciones::CombCalorBio2),
      Real("EditCalorACS", &Instalaciones::QcalorBC1, 2),
      Real("EditWeACS", &Instalaciones::WeCalor1, 2),
      Real("EditCalorACS2", &Instalaciones::QcalorBC2, 2),
      Real("EditWeACS2", &Instalaciones::WeCalor2, 2),
      Real("EACSRendACS", &Instalaciones::RendACSEst, 2),
      Real("EACSSCOP", &Instalaciones::SCOP, 2),
      Real("EditACSRApoyo", &Instalaciones::QApoyoEquipo, 2),
      Real("EResistACSTermo", &Instalaciones::QApoyoTermo, 2),
      TextoOPrimero("CBCombEstACS", &Instalaciones::CombEst),
  };
  static const std::vector<CampoPanel> kMixto = {
      Texto("CBTipoCalderaMixto", &Instalaciones::TipoGenerador1),
      Texto("CBTipoBCMixto", &Instalaciones::TipoBC1),
      Texto("CBTipoCalderaMixto2", &Instalaciones::TipoGenerador2),
      Texto("CBTipoBCMixto2", &Instalaciones::TipoBC12),
      Texto("RBTipoDistriMixto", &Instalaciones::Distribucion),
      Texto("RGRetornoMixto", &Instalaciones::Retorno),
      Texto("RGAlimentacionMixto", &Instalaciones::Alimentacion),
      Real("EControlTeMixto", &Instalaciones::EControlTe, 1),
      Entero("NemisoresMixto", &Instalaciones::NEmisores),
      Texto("RGEmisorMixto", &Instalaciones::Emisor),
      Entero("ENEquiposMixto", &Instalaciones::NEquipos),
      Real("ELongTubMixto", &Instalaciones::Long_tuberias, 0),
      Real("EPerCalorTubMixto", &Instalaciones::Pot_perdida_m_tub, 2),
      Indice("CB24hMixto", &Instalaciones::NHretorno),
      Real("ELextintMixto", &Instalaciones::Distanciaext_int, 0),
      Real("EPerdextintMixto", &Instalaciones::Perdida_m_tub_ext_int, 1),
      Real("EditVolAcumMixto", &Instalaciones::Volumen, 0),
      Real("EditUAMixto", &Instalaciones::UA_deposito, 1),
      Real("EditLDMixto", &Instalaciones::LD_deposito, 1),
      Real("EditTaMixto", &Instalaciones::TaltaD, 0),
      Real("EditTbMixto", &Instalaciones::TbajaD, 0),
      Real("EditAintermbDMixto", &Instalaciones::AintermbD, 2),
      Real("EfiIntercambMixto", &Instalaciones::EfiIntercamb, 0),
      Real("ETimpCaleMixto", &Instalaciones::TimpCalor, 0),
      Real("ETimpACSMixto", &Instalaciones::TimpACS, 0),
      Real("EEmiCaudalMixto", &Instalaciones::CaudalVent, 0, 6),
      Real("EEmiSaltoPMixto", &Instalaciones::SaltoPVent, 0),
      Real("EEmiRendMixto", &Instalaciones::rendVent, 2),
      Real("EditQcalorMixto", &Instalaciones::QcalorCaldera1, 2),
      Real("EditRendMixto", &Instalaciones::RendCalor1, 2),
      TextoOPrimero("RGMixtoComb", &Instalaciones::CombCalor1),
      TextoOPrimero("RGMixtoCombBio", &Instalaciones::CombCalorBio1),
      Real("EditQcalorMixto2", &Instalaciones::QcalorCaldera2, 2),
      Real("EditRendMixto2", &Instalaciones::RendCalor2, 2),
      TextoOPrimero("RGMixtoComb2", &Instalaciones::CombCalor2),
      TextoOPrimero("RGMixtoCombBio2", &Instalaciones::CombCalorBio2),
      Real("EditCalorMixto", &Instalaciones::QcalorBC1, 2),
      Real("EditWeMixto", &Instalaciones::WeCalor1, 2),
      Real("EditCalorMixto2", &Instalaciones::QcalorBC2, 2),
      Real("EditWeMixto2", &Instalaciones::WeCalor2, 2),
      Real("ECaleRendMixto", &Instalaciones::RendCalorEst, 2),
      Real("EResistMixtoTermo", &Instalaciones::QApoyoTermo, 2),
      TextoOPrimero("CBCombEstMixto", &Instalaciones::CombEst),
  };
  static const std::vector<CampoPanel> kCale = {
      Texto("CBTipoCalderaCale", &Instalaciones::TipoGenerador1),
      Texto("CBTipoBCCale", &Instalaciones::TipoBC1),
      Texto("CBTipoCalderaCale2", &Instalaciones::TipoGenerador2),
      Texto("CBTipoBCCale2", &Instalaciones::TipoBC12),
      Texto("RBTipoDistriCale", &Instalaciones::Distribucion),
      Real("EControlTeCale", &Instalaciones::EControlTe, 1),
      Entero("NemisoresCale", &Instalaciones::NEmisores),
      Texto("RGEmisorCale", &Instalaciones::Emisor),
      Entero("ENEquiposCale", &Instalaciones::NEquipos),
      Real("ELextintCale", &Instalaciones::Distanciaext_int, 0),
      Real("EPerdextintCale", &Instalaciones::Perdida_m_tub_ext_int, 1),
      Real("EditTimpCaleCale", &Instalaciones::TimpCalor, 0),
      Real("EEmiCaudalCale", &Instalaciones::CaudalVent, 0, 6),
      Real("EEmiSaltoPCale", &Instalaciones::SaltoPVent, 0),
      Real("EEmiRendCale", &Instalaciones::rendVent, 2),
      Real("EditQcalorCale", &Instalaciones::QcalorCaldera1, 2),
      Real("EditRendCale", &Instalaciones::RendCalor1, 2),
      TextoOPrimero("RGRadCombCale", &Instalaciones::CombCalor1),
      TextoOPrimero("RGRadCombCaleBio", &Instalaciones::CombCalorBio1),
      Real("EditQcalorRadiadElecCale", &Instalaciones::RadiadorElectrico, 2),
      Real("EditQcalorCale2", &Instalaciones::QcalorCaldera2, 2),
      Real("EditRendCale2", &Instalaciones::RendCalor2, 2),
      TextoOPrimero("RGRadCombCale2", &Instalaciones::CombCalor2),
      TextoOPrimero("RGRadCombCaleBio2", &Instalaciones::CombCalorBio2),
      Real("EditCalorCale", &Instalaciones::QcalorBC1, 2),
      Real("EditWeCale", &Instalaciones::WeCalor1, 2),
      Real("EditCalorCale2", &Instalaciones::QcalorBC2, 2),
      Real("EditWeCale2", &Instalaciones::WeCalor2, 2),
      Real("ECaleRendCale", &Instalaciones::RendCalorEst, 2),
      TextoOPrimero("CBCombEstCale", &Instalaciones::CombEst),
  };
  static const std::vector<CampoPanel> kRefri = {
      Texto("CBTipoBCRefri", &Instalaciones::TipoBC1),
      Texto("CBTipoBCRefri2", &Instalaciones::TipoBC12),
      Texto("RBTipoDistriRefri", &Instalaciones::Distribucion),
      Real("EControlTeRefri", &Instalaciones::EControlTe, 1),
      Entero("NemisoresRefri", &Instalaciones::NEmisores),
      TextoOPrimero("RGEmisorRefri", &Instalaciones::Emisor),
      Texto("RGConsumoEmisorRefri", &Instalaciones::ConsumoEmisor),
      Entero("ENEquiposRefri", &Instalaciones::NEquipos),
      Real("ELextintRefri", &Instalaciones::Distanciaext_int, 0),
      Real("EPerdextintRefri", &Instalaciones::Perdida_m_tub_ext_int, 1),
      Real("EditTimpRefriRefri", &Instalaciones::TimpFrio, 0),
      Real("EEmiCaudalRefri", &Instalaciones::CaudalVent, 0, 6),
      Real("EEmiSaltoPRefri", &Instalaciones::SaltoPVent, 0),
      Real("EEmiRendRefri", &Instalaciones::rendVent, 2),
      Real("ERefriRendRefri", &Instalaciones::RendFrioEst, 2),
      Real("EditQSRefRefri", &Instalaciones::QFrioSen1, 2),
      Real("EditQTRefRefri", &Instalaciones::QFrioTot1, 2),
      Real("EditWeRefRefri", &Instalaciones::WeFrio1, 2),
      Real("EditQSRefRefri2", &Instalaciones::QFrioSen2, 2),
      Real("EditQTRefRefri2", &Instalaciones::QFrioTot2, 2),
      Real("EditWeRefRefri2", &Instalaciones::WeFrio2, 2),
      TextoOPrimero("CBCombEstRefri", &Instalaciones::CombEst),
  };
  static const std::vector<CampoPanel> kCaleRefri = {
      Texto("CBTipoBCCaleRefri", &Instalaciones::TipoBC1),
      Texto("CBTipoBCCaleRefri2", &Instalaciones::TipoBC12),
      Texto("RBTipoDistriCaleRefri", &Instalaciones::Distribucion),
      Real("EControlTeCaleRefri", &Instalaciones::EControlTe, 1),
      Entero("NemisoresCaleRefri", &Instalaciones::NEmisores),
      TextoOPrimero("RGEmisorCaleRefri", &Instalaciones::Emisor),
      Texto("RGConsumoEmisorCaleRefri", &Instalaciones::ConsumoEmisor),
      Entero("ENEquiposCaleRefri", &Instalaciones::NEquipos),
      Real("ELextintCaleRefri", &Instalaciones::Distanciaext_int, 0),
      Real("EPerdextintCaleRefri", &Instalaciones::Perdida_m_tub_ext_int, 1),
      Real("EditTimpCaleCaleRefri", &Instalaciones::TimpCalor, 0),
      Real("EditTimpRefriCaleRefri", &Instalaciones::TimpFrio, 0),
      Real("EEmiCaudalCaleRefri", &Instalaciones::CaudalVent, 0, 6),
      Real("EEmiSaltoPCaleRefri", &Instalaciones::SaltoPVent, 0),
      Real("EEmiRendCaleRefri", &Instalaciones::rendVent, 2),
      Real("EditCalorCaleRefri", &Instalaciones::QcalorBC1, 2),
      Real("EditWeCalCaleRefri", &Instalaciones::WeCalor1, 2),
      Real("EditCalorCaleRefri2", &Instalaciones::QcalorBC2, 2),
      Real("EditWeCalCaleRefri2", &Instalaciones::WeCalor2, 2),
      Real("ECaleRendCaleRefri", &Instalaciones::RendCalorEst, 2),
      Real("ERefriRendCaleRefri", &Instalaciones::RendFrioEst, 2),
      Real("EditQSRefCaleRefri", &Instalaciones::QFrioSen1, 2),
      Real("EditQTRefCaleRefri", &Instalaciones::QFrioTot1, 2),
      Real("EditWeRefCaleRefri", &Instalaciones::WeFrio1, 2),
      Real("EditQSRefCaleRefri2", &Instalaciones::QFrioSen2, 2),
      Real("EditQTRefCaleRefri2", &Instalaciones::QFrioTot2, 2),
      Real("EditWeRefCaleRefri2", &Instalaciones::WeFrio2, 2),
      TextoOPrimero("CBCombEstCaleRefri", &Instalaciones::CombEst),
  };
  static const std::vector<CampoPanel> kT = {
      Texto("CBTipoBCT", &Instalaciones::TipoBC1),
      Texto("RBTipoDistriT", &Instalaciones::Distribucion),
      Texto("RGRetornoT", &Instalaciones::Retorno),
      Texto("RGAlimentacionT", &Instalaciones::Alimentacion),
      Entero("NemisoresT", &Instalaciones::NEmisores),
      Texto("RGEmisorT", &Instalaciones::Emisor),
      Entero("ENEquiposT", &Instalaciones::NEquipos),
      Real("ELongTubT", &Instalaciones::Long_tuberias, 0),
      Real("EPerCalorTubT", &Instalaciones::Pot_perdida_m_tub, 2),
      Indice("CB24hT", &Instalaciones::NHretorno),
      Real("ELextintT", &Instalaciones::Distanciaext_int, 0),
      Real("EPerdextintT", &Instalaciones::Perdida_m_tub_ext_int, 1),
      Real("EditVolAcumT", &Instalaciones::Volumen, 0),
      Real("EditUAT", &Instalaciones::UA_deposito, 1),
      Real("EditLDT", &Instalaciones::LD_deposito, 1),
      Real("EditTaT", &Instalaciones::TaltaD, 0),
      Real("EditTbT", &Instalaciones::TbajaD, 0),
      Real("EditTimpCaleT", &Instalaciones::TimpCalor, 0),
      Real("EditTimpRefriT", &Instalaciones::TimpFrio, 0),
      Real("EEmiCaudalT", &Instalaciones::CaudalVent, 0, 6),
      Real("EEmiSaltoPT", &Instalaciones::SaltoPVent, 0),
      Real("EEmiRendT", &Instalaciones::rendVent, 2),
      Real("EditCalorT", &Instalaciones::QcalorBC1, 2),
      Real("EditWeCalT", &Instalaciones::WeCalor1, 2),
      Real("ECaleRendT", &Instalaciones::RendCalorEst, 2),
      Real("ERefriRendT", &Instalaciones::RendFrioEst, 2),
      Real("EACSRendT", &Instalaciones::RendACSEst, 2),
      Real("EditQSRefT", &Instalaciones::QFrioSen1, 2),
      Real("EditQTRefT", &Instalaciones::QFrioTot1, 2),
      Real("EditWeRefT", &Instalaciones::WeFrio1, 2),
      Real("EResistTTermo", &Instalaciones::QApoyoTermo, 2),
      TextoOPrimero("CBCombEstT", &Instalaciones::CombEst),
  };
  static const std::vector<CampoPanel> kNinguno;
  if (panel == "ACS") return kACS;
  if (panel == "Mixto") return kMixto;
  if (panel == "Cale") return kCale;
  if (panel == "Refri") return kRefri;
  if (panel == "CaleRefri") return kCaleRefri;
  if (panel == "T") return kT;
  return kNinguno;
}

const CampoPanel* CampoDe(std::string_view panel, std::string_view control) {
  for (const CampoPanel& c : CamposPanel(panel))
    if (control == c.control) return &c;
  return nullptr;
}

}  // namespace equipos
