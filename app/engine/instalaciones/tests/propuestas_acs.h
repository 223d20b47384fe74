#pragma once
// The road's projects the hot-water tests run, and what "Crear instalación"
// proposes for a hot-water scheme of a building,
// worked from the building's figures (daily litres, dwellings, floor area)
// with the systems window's sizing rules, and the solar field it proposes:
// for the tests that run whole years of the schemes.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/engine/instalaciones/instalaciones_ofertas.h"
#include "app/model/edificio.h"
#include "app/project/catalogo_equipos.h"

namespace propuestas_acs {

// The road's projects these tests run, and their weather years.
struct Proyecto {
  const char* fichero;
  const char* clima;
};
inline const Proyecto kLocal{"local_comercial.xml", "databaseCTE/ZonaB3.met"};
inline const Proyecto kBloque{"bloque_viviendas.xml", "databaseCTE/ZonaD3.met"};

// The building without its hot-water systems.
inline void QuitarACS(Edificio& ed) {
  for (int s = ed.NumSistemasResidenciales() - 1; s >= 0; --s)
    if (instal::ConACS(instal::ServicioDe(ed.GetSistemaResidencial(s)->GetTipoSistema())))
      ed.BorrarSistemaResidencial(s);
}

// The window's sizing rules for a new installation (the default equipment
// of its kind).
inline float Caudal(float potencia, float salto) { return potencia * 3600.0f / (4.18f * salto); }
inline float AreaIntercambiador(float volumen) {
  const float cima = 0.3569f / (2 * 0.0051f);
  const float x = std::min(volumen / 100.0f, cima);
  return -0.0051f * x * x + 0.3569f * x + 0.2701f;
}
inline float UADeposito(float volumen, float esbeltez) {
  const float v = volumen * 0.001f;
  if (!(v > 0)) return 0;
  const float r = std::pow(v / (6.28f * esbeltez), 1.0f / 3.0f);
  const float h = 2 * r * esbeltez;
  return 1.01f * (6.28f * r * r + 6.28f * h * r);
}

// What the window proposes for the scheme: `unidades` units of dwelling type
// `tipo` (0 for A) out of `viviendas` (1 for a central installation or a
// tertiary building), for a building of `litros` a day and `area` m2, with
// heating `potenciaCalor` kW for the whole building.
template <class Esquema>
Instalaciones Propuesta(const Esquema& e, float litros, float area, int viviendas, int tipo, int unidades,
                        float potenciaCalor, int banos) {
  Instalaciones i;
  const std::string s = e.seleccion;
  const bool acs = std::string(e.servicio) == "ACS";
  const float nviv = static_cast<float>(viviendas);
  const float pacs = litros * 0.5f * 4.18f * 45.0f / 3600.0f / nviv;
  i.ServicioInstalacion = e.servicio;
  i.TipoInstalacionesG = e.central ? "Centralizada/Bloque" : "Individual/Vivienda";
  i.Seleccion = i.SeleccionLeida = s;
  i.NEquipos = unidades;
  i.Nradiadores = tipo;
  i.TipoBC1 = "Monoblock";
  i.Retorno = "Sin retorno";
  i.NHretorno = 0;
  i.EControlTe = 7;
  i.TimpACS = 60;
  i.EfiIntercamb = 75;
  i.Perdida_m_tub_ext_int = 0.3f;
  i.Distanciaext_int = 1;
  i.Pot_perdida_m_tub = 0.2f;
  i.Volumen = e.central ? litros / 2 : litros / nviv;
  i.AintermbD = i.AintermbD2 = AreaIntercambiador(i.Volumen);
  i.LD_deposito = 2;
  i.UA_deposito = UADeposito(i.Volumen, 2);
  i.Long_tuberias = std::max(3.0f * std::sqrt(area) / nviv, 15.0f);
  i.TaltaD = 60;
  i.TbajaD = 45;
  i.TipoGenerador1 = i.TipoGenerador2 = "Condensacion";
  i.CombCalor1 = i.CombCalor2 = "GasNatural";
  i.RendCalor1 = i.RendCalor2 = 0.95f;
  i.QApoyoTermo = i.QApoyoEquipo = static_cast<float>(std::min(static_cast<int>(i.Volumen * 0.01f + 1), 3));
  i.SCOP = 2.65f;
  i.RendCalorEst = i.RendACSEst = 0.9f;
  i.CombEst = "GasNatural";
  for (float Instalaciones::*r : {&Instalaciones::RendGEN1, &Instalaciones::RendGEN2, &Instalaciones::RendDEP,
                                  &Instalaciones::RendINT, &Instalaciones::RendRET, &Instalaciones::RendSBZ})
    i.*r = 0.55f;
  for (float Instalaciones::*p : {&Instalaciones::PGEN1, &Instalaciones::PGEN2, &Instalaciones::PDEP,
                                  &Instalaciones::PINT, &Instalaciones::PRET})
    i.*p = 2;
  for (std::string Instalaciones::*c : {&Instalaciones::controlGEN1, &Instalaciones::controlGEN2,
                                        &Instalaciones::controlDEP, &Instalaciones::controlINT,
                                        &Instalaciones::controlRET, &Instalaciones::controlSBZ})
    i.*c = "Cte";
  const bool bomba = s == "1 BC aire-agua" || s == "1 BC aire-agua + 1 Caldera" || s == "1 BC aire-agua dedicada" ||
                     s == "1 Termo electrico" || s == "1 Interacumulador electrico";
  // A heat pump of power p (kW) with a third of it as input; the hybrid's
  // at 40 % of it; the store of a heat pump stops at 53 ºC.
  auto bombaDeCalor = [&](float p) {
    i.QcalorBC1 = p;
    i.WeCalor1 = p / 3;
    if (bomba) {
      i.TaltaD = 53;
      i.TbajaD = 45;
    }
    if (s == "1 BC aire-agua + 1 Caldera") {
      i.QcalorBC1 = 0.4f * p;
      i.WeCalor1 = 0.4f * p / 3;
      i.CombCalor1 = "Electricidad";
    }
  };
  if (acs) {
    // Hot water alone: the unit is sized for the draw.
    const float p = pacs;
    i.QcalorCaldera1 = i.QcalorCaldera2 = p;
    bombaDeCalor(p);
    // A water heater has 10 kW (a dwelling of type A with at most two
    // bathrooms) or 16 kW; so has a small boiler.
    const float minimo = banos <= 2 ? 10.0f : 16.0f;
    if (s == "1 Calentador" || (p < 16 && (s == "1 Caldera" || s == "1 BC aire-agua + 1 Caldera")))
      i.QcalorCaldera1 = i.QcalorCaldera2 = minimo;
    if (s == "1 Caldera" || s == "1 Calentador") {
      i.CaudalGEN1 = Caudal(i.QcalorCaldera1, 20);
    } else if (s == "1 BC aire-agua + 1 Caldera") {
      i.CaudalGEN1 = Caudal(i.QcalorBC1, 5);
      i.CaudalGEN2 = Caudal(i.QcalorCaldera1, 20);
    } else {
      i.CaudalGEN1 = i.CaudalGEN2 = Caudal(p, 5);
    }
    i.CaudalDEP = 0.5f * i.CaudalGEN1;
    i.CaudalINT = i.CaudalGEN1;
    // The feed box of the distribution.
    if (s == "1 Calentador") {
      i.Distribucion2 = e.distribucion;
      (std::string(e.distribucion) == "Directo" ? i.Alimentacion : i.Alimentacion3) = e.alimentacion;
    } else if (s == "1 BC aire-agua dedicada") {
      i.Alimentacion = e.alimentacion;
    } else if (s == "1 Interacumulador electrico") {
      i.Alimentacion2 = e.alimentacion;
    } else {
      i.Distribucion = e.distribucion;
      i.Alimentacion4 = e.alimentacion;
    }
  } else {
    // Hot water and heating: the unit is sized for both.
    const float p = potenciaCalor + pacs;
    i.Distribucion = e.distribucion;
    i.Alimentacion = e.alimentacion;
    i.Emisor = "Radiadores";
    i.TimpCalor = 50;
    i.QcalorCaldera1 = i.QcalorCaldera2 = std::max(p, 16.0f);
    bombaDeCalor(p);
    i.CaudalGEN1 = s == "1 BC aire-agua" || s == "1 BC aire-agua + 1 Caldera" ? Caudal(i.QcalorBC1, 5)
                                                                            : Caudal(i.QcalorCaldera1, 15);
    i.CaudalGEN2 = Caudal(i.QcalorCaldera2, 15);
    i.CaudalDEP = i.CaudalINT = 0.5f * i.CaudalGEN1;
    i.CaudalSBZ = Caudal(potenciaCalor, 5);
  }
  ClaveCatalogoEquipo(i);
  return i;
}

// The scheme `e` of a panel (the "ACS" panel for `servicio` "ACS", the
// combined one for "ACS+Calefaccion") as "Crear instalación" proposes it,
// with its distribution and feed stored where the panel's boxes store them.
inline Instalaciones InstalacionDelPanel(const instal::EsquemaPanelACS& e, const char* servicio, bool central,
                                         float litros, float area, int viviendas, int tipo, int unidades,
                                         float potenciaCalor, int banos) {
  struct Base {
    const char* servicio;
    bool central;
    const char* seleccion;
    const char* distribucion;
    const char* alimentacion;
  };
  const Base b{servicio, central, e.seleccion.c_str(), e.distribucion.c_str(), e.alimentacion.c_str()};
  Instalaciones i = Propuesta(b, litros, area, viviendas, tipo, unidades, potenciaCalor, banos);
  i.Distribucion = i.Distribucion2 = "";
  i.Alimentacion = i.Alimentacion2 = i.Alimentacion3 = i.Alimentacion4 = "";
  const std::map<std::string, std::string Instalaciones::*> campos = {
      {"RBTipoDistriACS", &Instalaciones::Distribucion},   {"RBTipoDistriACS2", &Instalaciones::Distribucion2},
      {"RGAlimentacion", &Instalaciones::Alimentacion},    {"RGAlimentacion2", &Instalaciones::Alimentacion2},
      {"RGAlimentacion3", &Instalaciones::Alimentacion3},  {"RGAlimentacion4", &Instalaciones::Alimentacion4},
      {"RBTipoDistriMixto", &Instalaciones::Distribucion}, {"RGAlimentacionMixto", &Instalaciones::Alimentacion}};
  if (!e.cajaDistribucion.empty()) i.*campos.at(e.cajaDistribucion) = e.distribucion;
  if (!e.cajaAlimentacion.empty()) i.*campos.at(e.cajaAlimentacion) = e.alimentacion;
  return i;
}

// The solar field the window proposes: one 2 m2 collector per 110 litres a
// day, 75 litres of solar tank per m2, 50 l/h per m2 in every loop.
inline void CampoSolar(DatosGenerales& d, float litros) {
  d.N_colec_term = static_cast<int>(litros / 110);
  const float s = 2.0f * static_cast<float>(d.N_colec_term);
  d.Sup_colec_term = 2;
  d.Azimut_colec_term = 0;
  d.Incli_colec_term = 50;
  d.AA_colec_term = 0.722f;
  d.BB_colec_term = 5.503f;
  d.CC_colec_term = 0.027f;
  d.Caudal_Col_ST = d.Caudal_Dep_ST = d.Caudal_Rec_ST = 50 * s;
  d.Volumen_Dep_ST = 75 * s;
  d.LD_Dep_ST = 2;
  const float x = 75 * s * 0.001f / 12.56f;
  const float r = std::cbrt(x);
  d.UA_Dep_ST = (r * r * 6.28f + 6.28f * 4 * r * r) * 1.01f;
  d.Efi_Inter_ST = 70;
  d.Area_Serp_ST = 0.25f * s;
  d.Control_Tmin_ST = 2;
  d.PerdP_Col_ST = 4;
  d.PerdP_Dep_ST = d.PerdP_Rec_ST = 2;
  d.Long_Tub_ST = 50;
  d.PerdCalor_Tub_ST = 0.2f;
}

}  // namespace propuestas_acs
