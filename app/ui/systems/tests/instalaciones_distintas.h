#pragma once
// Names the fields in which two installations differ, so that a failing
// comparison says what changed.

#include <string>
#include <vector>

#include "app/model/sistema_residencial.h"

namespace equipos::prueba {

inline std::vector<std::string> CamposDistintos(const Instalaciones& a, const Instalaciones& b) {
  std::vector<std::string> r;
#define PV_CAMPO(c) \
  if (!(a.c == b.c)) r.push_back(#c);
  PV_CAMPO(SeleccionLeida) PV_CAMPO(ServicioInstalacion) PV_CAMPO(SupInstalacion) PV_CAMPO(Seleccion)
  PV_CAMPO(TipoInstalacionesG) PV_CAMPO(TipoGenerador1) PV_CAMPO(TipoBC1) PV_CAMPO(TipoGenerador2) PV_CAMPO(TipoBC12)
  PV_CAMPO(Distribucion) PV_CAMPO(Distribucion2) PV_CAMPO(Retorno) PV_CAMPO(Alimentacion) PV_CAMPO(Alimentacion2)
  PV_CAMPO(Alimentacion3) PV_CAMPO(Alimentacion4) PV_CAMPO(EControlTe) PV_CAMPO(NEmisores) PV_CAMPO(Emisor)
  PV_CAMPO(ConsumoEmisor) PV_CAMPO(NEquipos) PV_CAMPO(Long_tuberias) PV_CAMPO(Pot_perdida_m_tub) PV_CAMPO(NHretorno)
  PV_CAMPO(Distanciaext_int) PV_CAMPO(Perdida_m_tub_ext_int) PV_CAMPO(Volumen) PV_CAMPO(UA_deposito)
  PV_CAMPO(LD_deposito) PV_CAMPO(TaltaD) PV_CAMPO(TbajaD) PV_CAMPO(AintermbD) PV_CAMPO(AintermbD2)
  PV_CAMPO(EfiIntercamb) PV_CAMPO(CaudalSBZ) PV_CAMPO(DTSBZ) PV_CAMPO(PSBZ) PV_CAMPO(RendSBZ) PV_CAMPO(controlSBZ)
  PV_CAMPO(CaudalGEN1) PV_CAMPO(DTGEN1) PV_CAMPO(PGEN1) PV_CAMPO(RendGEN1) PV_CAMPO(controlGEN1) PV_CAMPO(CaudalGEN2)
  PV_CAMPO(DTGEN2) PV_CAMPO(PGEN2) PV_CAMPO(RendGEN2) PV_CAMPO(controlGEN2) PV_CAMPO(CaudalDEP) PV_CAMPO(DTDEP)
  PV_CAMPO(PDEP) PV_CAMPO(RendDEP) PV_CAMPO(controlDEP) PV_CAMPO(CaudalINT) PV_CAMPO(DTINT) PV_CAMPO(PINT)
  PV_CAMPO(RendINT) PV_CAMPO(controlINT) PV_CAMPO(CaudalRET) PV_CAMPO(DTRET) PV_CAMPO(PRET) PV_CAMPO(RendRET)
  PV_CAMPO(controlRET) PV_CAMPO(TimpCalor) PV_CAMPO(saltoGenerador) PV_CAMPO(TimpACS) PV_CAMPO(TimpFrio)
  PV_CAMPO(saltoZona) PV_CAMPO(CaudalVent) PV_CAMPO(SaltoPVent) PV_CAMPO(rendVent) PV_CAMPO(QcalorCaldera1)
  PV_CAMPO(RendCalor1) PV_CAMPO(CombCalor1) PV_CAMPO(CombCalorBio1) PV_CAMPO(RadiadorElectrico) PV_CAMPO(Nradiadores)
  PV_CAMPO(QcalorCaldera2) PV_CAMPO(RendCalor2) PV_CAMPO(CombCalor2) PV_CAMPO(CombCalorBio2) PV_CAMPO(QcalorBC1)
  PV_CAMPO(WeCalor1) PV_CAMPO(QcalorBC2) PV_CAMPO(WeCalor2) PV_CAMPO(RendCalorEst) PV_CAMPO(RendFrioEst)
  PV_CAMPO(RendACSEst) PV_CAMPO(SCOP) PV_CAMPO(QFrioSen1) PV_CAMPO(QFrioTot1) PV_CAMPO(WeFrio1) PV_CAMPO(QFrioSen2)
  PV_CAMPO(QFrioTot2) PV_CAMPO(WeFrio2) PV_CAMPO(QApoyoEquipo) PV_CAMPO(QApoyoTermo) PV_CAMPO(CombEst)
  PV_CAMPO(Fabricante) PV_CAMPO(Modelo)
#undef PV_CAMPO
  if (r.empty() && !(a == b)) r.push_back("(curvas o datos de trabajo)");
  return r;
}

}  // namespace equipos::prueba
