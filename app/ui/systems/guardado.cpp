#include "app/ui/systems/guardado.h"

#include "app/ui/systems/campos.h"

#include "app/entry/funbas.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace equipos {

namespace {

using I = Instalaciones;

// A real field, checked and written back with the decimals its panel shows
// it with: what is typed is what is stored.
FilaGuardado R(std::string_view panel, const char* control, const char* clave, float I::*campo) {
  const CampoPanel* c = CampoDe(panel, control);
  return {control, clave, ComoGuardar::Real, campo, nullptr, c != nullptr ? c->decimales : 0,
          c != nullptr ? c->precision : 5};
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
      R("CaleRefri", "ELextintCaleRefri", "Long", &I::Distanciaext_int),
      R("CaleRefri", "EPerdextintCaleRefri", "Perextint_m", &I::Perdida_m_tub_ext_int),
      R("CaleRefri", "EditTimpCaleCaleRefri", "TCalef", &I::TimpCalor),
      R("CaleRefri", "EditTimpRefriCaleRefri", "TRefri", &I::TimpFrio),
      R("CaleRefri", "EEmiCaudalCaleRefri", "CaudalV", &I::CaudalVent),
      R("CaleRefri", "EEmiSaltoPCaleRefri", "SaltoP", &I::SaltoPVent),
      R("CaleRefri", "EEmiRendCaleRefri", "RendV", &I::rendVent),
      R("CaleRefri", "EditCalorCaleRefri", "QTCal", &I::QcalorBC1),
      R("CaleRefri", "EditWeCalCaleRefri", "CTCal", &I::WeCalor1),
      R("CaleRefri", "EditCalorCaleRefri2", "QTCal", &I::QcalorBC2),
      R("CaleRefri", "EditWeCalCaleRefri2", "CTCal", &I::WeCalor2),
      R("CaleRefri", "ECaleRendCaleRefri", "Rend8", &I::RendCalorEst),
      R("CaleRefri", "ERefriRendCaleRefri", "Rend8", &I::RendFrioEst),
      R("CaleRefri", "EditQSRefCaleRefri", "QSRef", &I::QFrioSen1),
      R("CaleRefri", "EditQTRefCaleRefri", "QTRef", &I::QFrioTot1),
      R("CaleRefri", "EditWeRefCaleRefri", "CSRef", &I::WeFrio1),
      R("CaleRefri", "EditQSRefCaleRefri2", "QSRef", &I::QFrioSen2),
      R("CaleRefri", "EditQTRefCaleRefri2", "QTRef", &I::QFrioTot2),
      R("CaleRefri", "EditWeRefCaleRefri2", "CSRef", &I::WeFrio2),
      R("CaleRefri", "EControlTeCaleRefri", "TextCamb", &I::EControlTe),
  };
  static const std::vector<FilaGuardado> kRefri = {
      E("NemisoresRefri", &I::NEmisores),
      Equipos("ENEquiposRefri"),
      R("Refri", "ELextintRefri", "Long", &I::Distanciaext_int),
      R("Refri", "EPerdextintRefri", "Perextint_m", &I::Perdida_m_tub_ext_int),
      R("Refri", "EditTimpRefriRefri", "TRefri", &I::TimpFrio),
      R("Refri", "EEmiCaudalRefri", "CaudalV", &I::CaudalVent),
      R("Refri", "EEmiSaltoPRefri", "SaltoP", &I::SaltoPVent),
      R("Refri", "EEmiRendRefri", "RendV", &I::rendVent),
      R("Refri", "ERefriRendRefri", "Rend8", &I::RendFrioEst),
      R("Refri", "EditQSRefRefri", "QSRef", &I::QFrioSen1),
      R("Refri", "EditQTRefRefri", "QTRef", &I::QFrioTot1),
      R("Refri", "EditWeRefRefri", "CSRef", &I::WeFrio1),
      R("Refri", "EditQSRefRefri2", "QSRef", &I::QFrioSen2),
      R("Refri", "EditQTRefRefri2", "QTRef", &I::QFrioTot2),
      R("Refri", "EditWeRefRefri2", "CSRef", &I::WeFrio2),
      R("Refri", "EControlTeRefri", "TextCamb", &I::EControlTe),
  };
  // The second heat pump takes the second boiler's output edit.
  static const std::vector<FilaGuardado> kCale = {
      E("NemisoresCale", &I::NEmisores),
      Equipos("ENEquiposCale"),
      R("Cale", "ELextintCale", "Long", &I::Distanciaext_int),
      R("Cale", "EPerdextintCale", "Perextint_m", &I::Perdida_m_tub_ext_int),
      R("Cale", "EditTimpCaleCale", "TCalef", &I::TimpCalor),
      R("Cale", "EEmiCaudalCale", "CaudalV", &I::CaudalVent),
      R("Cale", "EEmiSaltoPCale", "SaltoP", &I::SaltoPVent),
      R("Cale", "EEmiRendCale", "RendV", &I::rendVent),
      R("Cale", "EditQcalorCale", "QTCal", &I::QcalorCaldera1),
      R("Cale", "EditRendCale", "Rend1_2", &I::RendCalor1),
      R("Cale", "EditQcalorRadiadElecCale", "QTCal", &I::RadiadorElectrico),
      R("Cale", "EditQcalorCale2", "QTCal", &I::QcalorCaldera2),
      R("Cale", "EditRendCale2", "Rend1_2", &I::RendCalor2),
      R("Cale", "EditCalorCale", "QTCal", &I::QcalorBC1),
      R("Cale", "EditWeCale", "CTCal", &I::WeCalor1),
      R("Cale", "EditQcalorCale2", "QTCal", &I::QcalorBC2),
      R("Cale", "EditWeCale2", "CTCal", &I::WeCalor2),
      R("Cale", "ECaleRendCale", "Rend8", &I::RendCalorEst),
      R("Cale", "EControlTeCale", "TextCamb", &I::EControlTe),
  };
  static const std::vector<FilaGuardado> kACS = {
      Equipos("ENEquiposACS"),
      R("ACS", "ELongTubACS", "Long", &I::Long_tuberias),
      R("ACS", "EPerCalorTubACS", "PerCalor_m", &I::Pot_perdida_m_tub),
      R("ACS", "ELextintACS", "Long", &I::Distanciaext_int),
      R("ACS", "EPerdextintACS", "Perextint_m", &I::Perdida_m_tub_ext_int),
      R("ACS", "EditVolAcumACS", "VolumenAcu", &I::Volumen),
      R("ACS", "EditUAACS", "PerDeposito", &I::UA_deposito),
      R("ACS", "EditTaACS", "Talta", &I::TaltaD),
      R("ACS", "EditTbACS", "Tbaja", &I::TbajaD),
      R("ACS", "ETimpACS", "TACS", &I::TimpACS),
      R("ACS", "EAintermbDACS", "Area", &I::AintermbD),
      R("ACS", "EAintermbDACS2", "Area", &I::AintermbD2),
      R("ACS", "EfiIntercambACS", "EfiIntercamb", &I::EfiIntercamb),
      R("ACS", "EditQcalorACS", "QTCal", &I::QcalorCaldera1),
      R("ACS", "EditRendACS", "Rend1_2", &I::RendCalor1),
      R("ACS", "EditQcalorACS2", "QTCal", &I::QcalorCaldera2),
      R("ACS", "EditRendACS2", "Rend1_2", &I::RendCalor2),
      R("ACS", "EditCalorACS", "QTCal", &I::QcalorBC1),
      R("ACS", "EditWeACS", "CTCal", &I::WeCalor1),
      R("ACS", "EditCalorACS2", "QTCal", &I::QcalorBC2),
      R("ACS", "EACSRendACS", "Rend8", &I::RendACSEst),
      R("ACS", "EACSSCOP", "Rend8", &I::SCOP),
      R("ACS", "EditACSRApoyo", "QTCal", &I::QApoyoEquipo),
      R("ACS", "EResistACSTermo", "QTCal", &I::QApoyoTermo),
      R("ACS", "EditLDACS", "LD", &I::LD_deposito),
      R("ACS", "EControlTeACS", "TextCamb", &I::EControlTe),
      R("ACS", "EditWeACS2", "CTCal", &I::WeCalor2),
  };
  static const std::vector<FilaGuardado> kMixto = {
      Equipos("ENEquiposMixto"),
      E("NemisoresMixto", &I::NEmisores),
      R("Mixto", "ELongTubMixto", "Long", &I::Long_tuberias),
      R("Mixto", "EPerCalorTubMixto", "PerCalor_m", &I::Pot_perdida_m_tub),
      R("Mixto", "ELextintMixto", "Long", &I::Distanciaext_int),
      R("Mixto", "EPerdextintMixto", "Perextint_m", &I::Perdida_m_tub_ext_int),
      R("Mixto", "EditVolAcumMixto", "VolumenAcu", &I::Volumen),
      R("Mixto", "EditUAMixto", "PerDeposito", &I::UA_deposito),
      R("Mixto", "EditLDMixto", "LD", &I::LD_deposito),
      R("Mixto", "EditTaMixto", "Talta", &I::TaltaD),
      R("Mixto", "EditTbMixto", "Tbaja", &I::TbajaD),
      R("Mixto", "EditAintermbDMixto", "Area", &I::AintermbD),
      R("Mixto", "EfiIntercambMixto", "EfiIntercamb", &I::EfiIntercamb),
      R("Mixto", "ETimpCaleMixto", "TCalef", &I::TimpCalor),
      R("Mixto", "ETimpACSMixto", "TACS", &I::TimpACS),
      R("Mixto", "EEmiCaudalMixto", "CaudalV", &I::CaudalVent),
      R("Mixto", "EEmiSaltoPMixto", "SaltoP", &I::SaltoPVent),
      R("Mixto", "EEmiRendMixto", "RendV", &I::rendVent),
      R("Mixto", "EditQcalorMixto", "QTCal", &I::QcalorCaldera1),
      R("Mixto", "EditRendMixto", "Rend1_2", &I::RendCalor1),
      R("Mixto", "EditQcalorMixto2", "QTCal", &I::QcalorCaldera2),
      R("Mixto", "EditRendMixto2", "Rend1_2", &I::RendCalor2),
      R("Mixto", "EditCalorMixto", "QTCal", &I::QcalorBC1),
      R("Mixto", "EditWeMixto", "CTCal", &I::WeCalor1),
      R("Mixto", "EditCalorMixto2", "QTCal", &I::QcalorBC2),
      R("Mixto", "EditWeMixto2", "CTCal", &I::WeCalor2),
      R("Mixto", "ECaleRendMixto", "Rend8", &I::RendCalorEst),
      R("Mixto", "EResistMixtoTermo", "QTCal", &I::QApoyoTermo),
      R("Mixto", "EControlTeMixto", "TextCamb", &I::EControlTe),
  };
  static const std::vector<FilaGuardado> kT = {
      Equipos("ENEquiposT", ComoGuardar::EquiposSinEscribir),
      E("NemisoresT", &I::NEmisores),
      R("T", "ELongTubT", "Long", &I::Long_tuberias),
      R("T", "EPerCalorTubT", "PerCalor_m", &I::Pot_perdida_m_tub),
      R("T", "ELextintT", "Long", &I::Distanciaext_int),
      R("T", "EPerdextintT", "Perextint_m", &I::Perdida_m_tub_ext_int),
      R("T", "EditVolAcumT", "VolumenAcu", &I::Volumen),
      R("T", "EditUAT", "PerDeposito", &I::UA_deposito),
      R("T", "EditTaT", "Talta", &I::TaltaD),
      R("T", "EditTbT", "Tbaja", &I::TbajaD),
      R("T", "EditTimpCaleT", "TCalef", &I::TimpCalor),
      R("T", "EditTimpRefriT", "TRefri", &I::TimpFrio),
      R("T", "EEmiCaudalT", "CaudalV", &I::CaudalVent),
      R("T", "EEmiSaltoPT", "SaltoP", &I::SaltoPVent),
      R("T", "EEmiRendT", "RendV", &I::rendVent),
      R("T", "EditCalorT", "QTCal", &I::QcalorBC1),
      R("T", "EditWeCalT", "CTCal", &I::WeCalor1),
      R("T", "ECaleRendT", "Rend8", &I::RendCalorEst),
      R("T", "EditQSRefT", "QSRef", &I::QFrioSen1),
      R("T", "EditQTRefT", "QTRef", &I::QFrioTot1),
      R("T", "EditWeRefT", "CSRef", &I::WeFrio1),
      R("T", "EResistTTermo", "QTCal", &I::QApoyoTermo),
      R("T", "EditLDT", "LD", &I::LD_deposito),
      R("T", "ERefriRendT", "Rend8", &I::RendFrioEst),
      R("T", "EACSRendT", "Rend8", &I::RendACSEst),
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
  return rtl::FormatVentana(valor, precision, decimales);
}

}  // namespace equipos
