#pragma once
// Buildings made from the road shop (local_comercial.xml) that the tests of
// the documents and of the files certify alike: solar heat from a real
// collector field or from a typed share, and heating from two heat-pump
// systems of one source.

#include <string>

#include "app/model/edificio.h"
#include "app/model/sistema_residencial.h"

namespace recorrido {

// Twenty collectors of 2 m2 heat the hot water of the shop's boiler through
// its store.
inline void ConCaptadoresSolares(Edificio& e) {
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
    SistemaResidencial* s = e.GetSistemaResidencial(i);
    if (s->GetTipoSistema() != "ACS" || s->NumInstalaciones() == 0) continue;
    Instalaciones& x = *s->GetInstalaciones(0);
    x.Distribucion = "Intercamb+Depósito";
    x.Alimentacion4 = "Directo solar intercambiador";
    x.Retorno = "Sin retorno";
  }
  DatosGenerales d = e.GetDatosGenerales();
  d.N_colec_term = 20;
  d.Sup_colec_term = 2;
  d.Incli_colec_term = 35;
  d.Azimut_colec_term = 0;
  d.AA_colec_term = 0.75f;
  d.BB_colec_term = 3.5f;
  d.CC_colec_term = 0.01f;
  d.Tipo_Inst_ST = 3;
  d.Volumen_Dep_ST = 2000;
  d.LD_Dep_ST = 2.5f;
  d.UA_Dep_ST = 2;
  d.Caudal_Col_ST = 2000;
  d.Caudal_Dep_ST = 2000;
  d.Caudal_Rec_ST = 200;
  d.Area_Serp_ST = 8;
  // The tab's circuit: exchanger, pipes, pump heads and the start control.
  d.Efi_Inter_ST = 80;
  d.Long_Tub_ST = 20;
  d.PerdCalor_Tub_ST = 0.2f;
  d.PerdP_Col_ST = 2;
  d.PerdP_Dep_ST = 1;
  d.PerdP_Rec_ST = 1;
  d.Control_Tmin_ST = 2;
  e.SetDatosGenerales(d);
}

// No collectors, `porCien` of the hot-water demand typed as solar on the
// solar-thermal tab.
inline void ConAporteSolarTecleado(Edificio& e, float porCien) {
  DatosGenerales d = e.GetDatosGenerales();
  d.N_colec_term = 0;
  d.Aporte_solar_tanto_por_cien = porCien;
  e.SetDatosGenerales(d);
}

// The same building with no share typed, its results cleared.
inline void SinAporteSolarTecleado(Edificio& e) {
  ConAporteSolarTecleado(e, 0);
  e.InvalidarResultados();
}

// The shop's heat pump for heating and cooling made two systems of one
// source, each serving half the floor.
inline void ConDosBombasDeCalor(Edificio& e) {
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
    SistemaResidencial* s = e.GetSistemaResidencial(i);
    if (s->GetTipoSistema() != "Calefaccion+Refrigeracion") continue;
    s->SetSupCalefaccion(s->GetSupCalefaccion() / 2);
    s->SetSupRefrigeracion(s->GetSupRefrigeracion() / 2);
    SistemaResidencial* otra = ClonarSistemaResidencial(*s);
    otra->SetNombreSistema(s->GetNombre() + " (2)");
    e.AnadirSistemaResidencial(otra);
    return;
  }
}

}  // namespace recorrido
