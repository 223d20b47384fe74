// HE5 tab: the minimum photovoltaic power.

#include "app/ui/results/he1_reglas.h"
#include "platform/rtl/numeros.h"

namespace he1 {

namespace {

std::string Potencia(float kW) { return rtl::FormatVentana(kW, 5, 1); }

// Whether the section applies through the integral renovation alone.
bool SoloPorRehabilitacion(const DatosGenerales& d) {
  return d.ModoTrabajo != "Nuevo" && !(d.ModoTrabajo == "Existente" && d.Reforma == "Cambio de uso");
}

}  // namespace

bool AplicaHE5(const DatosGenerales& d) {
  return d.ModoTrabajo == "Nuevo" || (d.ModoTrabajo == "Existente" && d.Reforma == "Cambio de uso") ||
         d.RehabIntegralHE5 == "Si";
}

VistaHE5 ComprobarHE5(const DatosGenerales& d) {
  VistaHE5 v;
  if (!AplicaHE5(d)) {
    v.Label30 = "No es de aplicación en este caso.  Cumple";
    return v;
  }
  const float S = d.SuperficieTotalHE5;
  if (S < 1000.0f) {
    v.Label5 = "No es obligatoria la instalación fotovoltaica por ser la superficie menor de 1000 m2";
    v.Label30 = "No es de aplicación";
    v.lineasVisibles = false;
    return v;
  }
  v.Label5 = "Es obligatoria la instalación fotovoltaica por ser la superficie mayor o igual a 1000 m2";
  v.lineasVisibles = true;
  const float F = d.PerfilUso >= 3 ? 0.01f : 0.005f;
  const float P1 = S * F;
  float P2 = (0.5f * d.SuperficieCubiertaHE5 - d.SuperficieCaptadorestermHE5) * 0.1f;
  if (P2 < 0.0f) P2 = 0.0f;
  const float Pinst = d.PotPico_FV + d.PotPico_FV2 + d.PotPico_FV3;
  v.P1 = P1;
  v.P2 = P2;
  v.Pinstalada = Pinst;
  v.Label45 = "La potencia en función de la superficie total sería " + Potencia(P1) + " kW";
  v.Label31 =
      "La potencia en función de la superficie cubierta y la ocupada por captadoress térmicos sería " + Potencia(P2) +
      " kW";
  v.Label29 = "La potencia fotovoltaica instalada son " + Potencia(Pinst) + " kW";
  if (Pinst >= P1 || Pinst >= P2) {
    v.Label30 = "Cumple";
  } else {
    v.Label30 = "No Cumple";
    v.resaltada = true;
  }
  return v;
}

std::string TextoAreaHE5(float area) { return rtl::FormatVentana(area, 9, 2); }

std::optional<std::string> ElevarSuperficieHE5(DatosGenerales& d, float suelo) {
  if (!(suelo > d.SuperficieTotalHE5)) return std::nullopt;
  const float dada = d.SuperficieTotalHE5;
  d.SuperficieTotalHE5 = suelo;
  if (!(dada > 0.0f)) return std::nullopt;
  return "HE5: la superficie total S (" + TextoAreaHE5(dada) +
         " m2) es menor que la superficie habitable del edificio; se toma S = " + TextoAreaHE5(suelo) + " m2";
}

PaginaHE5 MostrarPaginaHE5(const DatosGenerales& d) {
  PaginaHE5 p;
  p.EditS = TextoAreaHE5(d.SuperficieTotalHE5);
  p.EditSc = TextoAreaHE5(d.SuperficieCubiertaHE5);
  p.EditSoc = TextoAreaHE5(d.SuperficieCaptadorestermHE5);
  p.rehabilitacionIntegral = d.RehabIntegralHE5 == "Si";
  if (AplicaHE5(d)) {
    p.editsVisibles = true;
    p.lineasVisibles = d.SuperficieTotalHE5 >= 1000.0f;
    p.casillaVisible = SoloPorRehabilitacion(d);
  } else {
    p.editsVisibles = false;
    p.lineasVisibles = false;
    p.casillaVisible = true;
  }
  return p;
}

}  // namespace he1
