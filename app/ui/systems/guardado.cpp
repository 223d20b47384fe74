#include "app/ui/systems/guardado.h"

#include "app/entry/funbas.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace equipos {

namespace {

using I = Instalaciones;

FilaGuardado R(const char* control, const char* clave, float I::*campo, int decimales, int precision = 5) {
  return {control, clave, ComoGuardar::Real, campo, nullptr, decimales, precision};
}
FilaGuardado E(const char* control, int I::*campo) {
  return {control, "NEmisores", ComoGuardar::Entero, nullptr, campo, 0};
}
FilaGuardado Equipos(const char* control, ComoGuardar como = ComoGuardar::Equipos) {
  return {control, "NEmisores", como, nullptr, &I::NEquipos, 0};
}

}  // namespace

const std::vector<FilaGuardado>& FilasGuardado(std::string_view servicio) {
  static const std::vector<FilaGuardado> kCaleRefri = {
      E("NemisoresCaleRefri", &I::NEmisores),
      Equipos("ENEquiposCaleRefri"),
      R("ELextintCaleRefri", "Long", &I::Distanciaext_int, 0),
      R("EPerdextintCaleRefri", "Perextint_m", &I::Perdida_m_tub_ext_int, 1),
      R("EditTimpCaleCaleRefri", "TCalef", &I::TimpCalor, 0),
      R("EditTimpRefriCaleRefri", "TRefri", &I::TimpFrio, 0),
      R("EEmiCaudalCaleRefri", "CaudalV", &I::CaudalVent, 0, 6),
      R("EEmiSaltoPCaleRefri", "SaltoP", &I::SaltoPVent, 0),
      R("EEmiRendCaleRefri", "RendV", &I::rendVent, 2),
      R("EditCalorCaleRefri", "QTCal", &I::QcalorBC1, 2),
      R("EditWeCalCaleRefri", "CTCal", &I::WeCalor1, 2),
      R("EditCalorCaleRefri2", "QTCal", &I::QcalorBC2, 2),
      R("EditWeCalCaleRefri2", "CTCal", &I::WeCalor2, 2),
      R("ECaleRendCaleRefri", "Rend8", &I::RendCalorEst, 2),
      R("ERefriRendCaleRefri", "Rend8", &I::RendFrioEst, 2),
      R("EditQSRefCaleRefri", "QSRef", &I::QFrioSen1, 2),
      R("EditQTRefCaleRefri", "QTRef", &I::QFrioTot1, 2),
      R("EditWeRefCaleRefri", "CSRef", &I::WeFrio1, 2),
      R("EditQSRefCaleRefri2", "QSRef", &I::QFrioSen2, 2),
      R("EditQTRefCaleRefri2", "QTRef", &I::QFrioTot2, 2),
      R("EditWeRefCaleRefri2", "CSRef", &I::WeFrio2, 2),
      R("EControlTeCaleRefri", "TextCamb", &I::EControlTe, 1),
  };
  static const std::vector<FilaGuardado> kRefri = {
      E("NemisoresRefri", &I::NEmisores),
      Equipos("ENEquiposRefri"),
      R("ELextintRefri", "Long", &I::Distanciaext_int, 0),
      R("EPerdextintRefri", "Perextint_m", &I::Perdida_m_tub_ext_int, 1),
      R("EditTimpRefriRefri", "TRefri", &I::TimpFrio, 0),
      R("EEmiCaudalRefri", "CaudalV", &I::CaudalVent, 0, 6),
      R("EEmiSaltoPRefri", "SaltoP", &I::SaltoPVent, 0),
      R("EEmiRendRefri", "RendV", &I::rendVent, 2),
      R("ERefriRendRefri", "Rend8", &I::RendFrioEst, 2),
      R("EditQSRefRefri", "QSRef", &I::QFrioSen1, 2),
      R("EditQTRefRefri", "QTRef", &I::QFrioTot1, 2),
      R("EditWeRefRefri", "CSRef", &I::WeFrio1, 2),
      R("EditQSRefRefri2", "QSRef", &I::QFrioSen2, 2),
      R("EditQTRefRefri2", "QTRef", &I::QFrioTot2, 2),
      R("EditWeRefRefri2", "CSRef", &I::WeFrio2, 2),
      R("EControlTeRefri", "TextCamb", &I::EControlTe, 1),
  };
  // The second heat pump takes the second boiler's output edit.
  static const std::vector<FilaGuardado> kCale = {
      E("NemisoresCale", &I::NEmisores),
      Equipos("ENEquiposCale"),
      R("ELextintCale", "Long", &I::Distanciaext_int, 0),
      R("EPerdextintCale", "Perextint_m", &I::Perdida_m_tub_ext_int, 1),
      R("EditTimpCaleCale", "TCalef", &I::TimpCalor, 0),
      R("EEmiCaudalCale", "CaudalV", &I::CaudalVent, 0, 6),
      R("EEmiSaltoPCale", "SaltoP", &I::SaltoPVent, 0),
      R("EEmiRendCale", "RendV", &I::rendVent, 2),
      R("EditQcalorCale", "QTCal", &I::QcalorCaldera1, 2),
      R("EditRendCale", "Rend1_2", &I::RendCalor1, 2),
      R("EditQcalorRadiadElecCale", "QTCal", &I::RadiadorElectrico, 2),
      R("EditQcalorCale2", "QTCal", &I::QcalorCaldera2, 2),
      R("EditRendCale2", "Rend1_2", &I::RendCalor2, 2),
      R("EditCalorCale", "QTCal", &I::QcalorBC1, 2),
      R("EditWeCale", "CTCal", &I::WeCalor1, 2),
      R("EditQcalorCale2", "QTCal", &I::QcalorBC2, 2),
      R("EditWeCale2", "CTCal", &I::WeCalor2, 2),
      R("ECaleRendCale", "Rend8", &I::RendCalorEst, 2),
      R("EControlTeCale", "TextCamb", &I::EControlTe, 1),
  };
  static const std::vector<FilaGuardado> kACS = {
      Equipos("ENEquiposACS"),
      R("ELongTubACS", "Long", &I::Long_tuberias, 0),
      R("EPerCalorTubACS", "PerCalor_m", &I::Pot_perdida_m_tub, 2),
      R("ELextintACS", "Long", &I::Distanciaext_int, 0),
      R("EPerdextintACS", "Perextint_m", &I::Perdida_m_tub_ext_int, 1),
      R("EditVolAcumACS", "VolumenAcu", &I::Volumen, 0),
      R("EditUAACS", "PerDeposito", &I::UA_deposito, 1),
      R("EditTaACS", "Talta", &I::TaltaD, 0),
      R("EditTbACS", "Tbaja", &I::TbajaD, 0),
      R("ETimpACS", "TACS", &I::TimpACS, 0),
      R("EAintermbDACS", "Area", &I::AintermbD, 1),
      R("EAintermbDACS2", "Area", &I::AintermbD2, 1),
      R("EfiIntercambACS", "EfiIntercamb", &I::EfiIntercamb, 0),
      R("EditQcalorACS", "QTCal", &I::QcalorCaldera1, 2),
      R("EditRendACS", "Rend1_2", &I::RendCalor1, 2),
      R("EditQcalorACS2", "QTCal", &I::QcalorCaldera2, 2),
      R("EditRendACS2", "Rend1_2", &I::RendCalor2, 2),
      R("EditCalorACS", "QTCal", &I::QcalorBC1, 2),
      R("EditWeACS", "CTCal", &I::WeCalor1, 2),
      R("EditCalorACS2", "QTCal", &I::QcalorBC2, 2),
      R("EACSRendACS", "Rend8", &I::RendACSEst, 2),
      R("EACSSCOP", "Rend8", &I::SCOP, 2),
      R("EditACSRApoyo", "QTCal", &I::QApoyoEquipo, 1),
      R("EResistACSTermo", "QTCal", &I::QApoyoTermo, 1),
      R("EditLDACS", "LD", &I::LD_deposito, 1),
      R("EControlTeACS", "TextCamb", &I::EControlTe, 1),
      R("EditWeACS2", "CTCal", &I::WeCalor2, 2),
  };
  static const std::vector<FilaGuardado> kMixto = {
      Equipos("ENEquiposMixto"),
      E("NemisoresMixto", &I::NEmisores),
      R("ELongTubMixto", "Long", &I::Long_tuberias, 0),
      R("EPerCalorTubMixto", "PerCalor_m", &I::Pot_perdida_m_tub, 2),
      R("ELextintMixto", "Long", &I::Distanciaext_int, 0),
      R("EPerdextintMixto", "Perextint_m", &I::Perdida_m_tub_ext_int, 1),
      R("EditVolAcumMixto", "VolumenAcu", &I::Volumen, 0),
      R("EditUAMixto", "PerDeposito", &I::UA_deposito, 1),
      R("EditLDMixto", "LD", &I::LD_deposito, 1),
      R("EditTaMixto", "Talta", &I::TaltaD, 0),
      R("EditTbMixto", "Tbaja", &I::TbajaD, 0),
      R("EditAintermbDMixto", "Area", &I::AintermbD, 1),
      R("EfiIntercambMixto", "EfiIntercamb", &I::EfiIntercamb, 0),
      R("ETimpCaleMixto", "TCalef", &I::TimpCalor, 0),
      R("ETimpACSMixto", "TACS", &I::TimpACS, 0),
      R("EEmiCaudalMixto", "CaudalV", &I::CaudalVent, 0, 6),
      R("EEmiSaltoPMixto", "SaltoP", &I::SaltoPVent, 0),
      R("EEmiRendMixto", "RendV", &I::rendVent, 2),
      R("EditQcalorMixto", "QTCal", &I::QcalorCaldera1, 2),
      R("EditRendMixto", "Rend1_2", &I::RendCalor1, 2),
      R("EditQcalorMixto2", "QTCal", &I::QcalorCaldera2, 2),
      R("EditRendMixto2", "Rend1_2", &I::RendCalor2, 2),
      R("EditCalorMixto", "QTCal", &I::QcalorBC1, 2),
      R("EditWeMixto", "CTCal", &I::WeCalor1, 2),
      R("EditCalorMixto2", "QTCal", &I::QcalorBC2, 2),
      R("EditWeMixto2", "CTCal", &I::WeCalor2, 2),
      R("ECaleRendMixto", "Rend8", &I::RendCalorEst, 2),
      R("EResistMixtoTermo", "QTCal", &I::QApoyoTermo, 1),
      R("EControlTeMixto", "TextCamb", &I::EControlTe, 1),
  };
  // The seasonal efficiencies end with one decimal; the heating one is stored twice.
  static const std::vector<FilaGuardado> kT = {
      Equipos("ENEquiposT", ComoGuardar::EquiposSinEscribir),
      E("NemisoresT", &I::NEmisores),
      R("ELongTubT", "Long", &I::Long_tuberias, 0),
      R("EPerCalorTubT", "PerCalor_m", &I::Pot_perdida_m_tub, 2),
      R("ELextintT", "Long", &I::Distanciaext_int, 0),
      R("EPerdextintT", "Perextint_m", &I::Perdida_m_tub_ext_int, 1),
      R("EditVolAcumT", "VolumenAcu", &I::Volumen, 0),
      R("EditUAT", "PerDeposito", &I::UA_deposito, 1),
      R("EditTaT", "Talta", &I::TaltaD, 0),
      R("EditTbT", "Tbaja", &I::TbajaD, 0),
      R("EditTimpCaleT", "TCalef", &I::TimpCalor, 0),
      R("EditTimpRefriT", "TRefri", &I::TimpFrio, 0),
      R("EEmiCaudalT", "CaudalV", &I::CaudalVent, 0, 6),
      R("EEmiSaltoPT", "SaltoP", &I::SaltoPVent, 0),
      R("EEmiRendT", "RendV", &I::rendVent, 2),
      R("EditCalorT", "QTCal", &I::QcalorBC1, 2),
      R("EditWeCalT", "CTCal", &I::WeCalor1, 2),
      R("ECaleRendT", "Rend8", &I::RendCalorEst, 2),
      R("EditQSRefT", "QSRef", &I::QFrioSen1, 2),
      R("EditQTRefT", "QTRef", &I::QFrioTot1, 2),
      R("EditWeRefT", "CSRef", &I::WeFrio1, 2),
      R("EResistTTermo", "QTCal", &I::QApoyoTermo, 1),
      R("EditLDT", "LD", &I::LD_deposito, 1),
      R("ERefriRendT", "Rend8", &I::RendFrioEst, 1),
      R("EACSRendT", "Rend8", &I::RendACSEst, 1),
      R("ECaleRendT", "Rend8", &I::RendCalorEst, 1),
  };
  static const std::vector<FilaGuardado> kNinguno;
  if (servicio == "Calefaccion+Refrigeracion") return kCaleRefri;
  if (servicio == "Refrigeracion") return kRefri;
  if (servicio == "Calefaccion") return kCale;
  if (servicio == "ACS") return kACS;
  if (servicio == "ACS+Calefaccion") return kMixto;
  if (servicio == "ACS+Calefaccion+Refrigeracion") return kT;
  return kNinguno;
}

bool CampoSinCero(float Instalaciones::*campo) {
  for (float I::*c : {&I::QcalorCaldera1, &I::QcalorCaldera2, &I::QcalorBC1, &I::QcalorBC2, &I::WeCalor1,
                      &I::WeCalor2, &I::RadiadorElectrico, &I::QFrioSen1, &I::QFrioSen2, &I::QFrioTot1,
                      &I::QFrioTot2, &I::WeFrio1, &I::WeFrio2, &I::RendCalor1, &I::RendCalor2, &I::RendCalorEst,
                      &I::RendFrioEst, &I::RendACSEst, &I::SCOP, &I::EfiIntercamb, &I::AintermbD, &I::AintermbD2,
                      &I::Volumen, &I::QApoyoEquipo})
    if (c == campo) return true;
  return false;
}

bool TextoValido(const std::string& texto, const std::string& clave) {
  rtl::RecordingHost mudo;
  {
    rtl::HostActual actual(mudo);
    FunBas->ValidarDato(texto, clave);
  }
  return mudo.mensajes.empty();
}

bool ClaveEntera(std::string_view clave) {
  for (const char* k : {"NEmisores", "VolumenAcu", "CaudalV", "DP", "SaltoP", "TACS", "Talta", "Tbaja", "TCalef",
                        "TRefri", "EfiRecuperador", "EfiIntercamb"})
    if (clave == k) return true;
  return false;
}

std::string TextoDevuelto(float valor, std::string_view clave, int decimales, int precision) {
  if (ClaveEntera(clave)) return rtl::FormatDecimals(valor, 0);
  return rtl::FormatFixed(valor, precision, decimales);
}

}  // namespace equipos
