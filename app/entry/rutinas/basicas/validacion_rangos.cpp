// The one range table of the stored numbers and the check of a building
// against it.

#include "app/entry/rutinas/basicas/validacion_rangos.h"

#include <cmath>
#include <limits>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_envolvente.h"
#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_solar.h"
#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/creible.h"
#include "app/model/curvas_sistema.h"
#include "app/model/edificio.h"
#include "platform/rtl/numeros.h"

namespace rangos {

using namespace tabla;

namespace {

using I = Instalaciones;
using D = DatosGenerales;
using C = Construccion;
using H = Huecos;

template <class T, class M>
const Campo<T>* Buscar(const std::vector<Campo<T>>& tabla, M T::*miembro) {
  for (const Campo<T>& c : tabla) {
    if constexpr (std::is_same_v<M, float>) {
      if (c.real == miembro) return &c;
    } else {
      if (c.entero == miembro) return &c;
    }
  }
  return nullptr;
}

// Two numbers against the rule that ties them: `bajo` above `alto`.
std::string Orden(const char* bajo, float vb, const char* alto, float va, const std::string& unidad) {
  return std::string(bajo) + " (" + ConUnidad(creible::TextoExacto(vb), unidad) + ") pasa de " + alto + " (" +
         ConUnidad(creible::TextoExacto(va), unidad) + ")";
}

}  // namespace

const Rango* RangoDeClave(std::string_view clave) {
  static std::map<std::string, Rango, std::less<>> rangos;
  auto it = rangos.find(clave);
  if (it != rangos.end()) return &it->second;
  const std::string k(clave);
  if (basicas::BuscarClave(k) == nullptr) return nullptr;
  return &rangos.emplace(k, DeClave(k.c_str())).first->second;
}

std::string Motivo(const Rango& r, double valor) {
  if (r.ceroEsNada && valor == 0.0) return {};
  const bool dentro = std::isfinite(valor) && valor >= r.minimo && valor <= r.maximo;
  const bool entero = !r.entero || valor == std::trunc(valor);
  if (dentro && entero) return {};
  const std::string dado = ConUnidad(creible::TextoExacto(valor), r.unidad);
  if (dentro) return dado + " no es un número entero";
  std::string rango;
  if (!std::isfinite(r.maximo))
    rango = "no es mayor o igual que " + ConUnidad(Numero(r.minimo), r.unidad);
  else
    rango = "no está entre " + Numero(r.minimo) + " y " + ConUnidad(Numero(r.maximo), r.unidad);
  return dado + " " + rango + (r.ceroEsNada && r.minimo > 0.0f ? " ni es 0 («ninguno»)" : "");
}

// --- The tables ----------------------------------------------------------------

const std::vector<Campo<Instalaciones>>& CamposInstalacion() {
  // The keys are those of the systems window's edits (the same for every
  // panel that shows the field). 0 is "none" only where the installation's
  // panel shows no edit for the field (PedidoEnInstalacion); where it shows
  // one, a 0 is held to the key's range like any other value.
  static const std::vector<Campo<I>> t = {
      Real<I>("EControlTe", "Funciona Bomba de calor si T exterior > (ºC)", kSistemas, "TextCamb", &I::EControlTe),
      Entero<I>("NEmisores", "Nº emisores", kSistemas, "NEmisores", &I::NEmisores),
      Entero<I>("NEquipos", "Nº equipos", kSistemas, "NEmisores", &I::NEquipos),
      Real<I>("Long_tuberias", "Long.tub. ida+ret(m)", kSistemas, "Long", &I::Long_tuberias),
      Real<I>("Pot_perdida_m_tub", "Calor Perdido (W/mºC)", kSistemas, "PerCalor_m", &I::Pot_perdida_m_tub),
      Real<I>("Distanciaext_int", "Distancia ud. exterior-interior (m)", kSistemas, "Long", &I::Distanciaext_int),
      Real<I>("Perdida_m_tub_ext_int", "Pérdida por metro (%)", kSistemas, "Perextint_m", &I::Perdida_m_tub_ext_int),
      Real<I>("Volumen", "Volumen (litros)", kSistemas, "VolumenAcu", &I::Volumen),
      Real<I>("UA_deposito", "UA (W/ºC)", kSistemas, "PerDeposito", &I::UA_deposito),
      Real<I>("LD_deposito", "L/D", kSistemas, "LD", &I::LD_deposito),
      // The store's set-points: their ranges are named together by the
      // check of a hot-water scheme the window cannot make.
      Par(Real<I>("TaltaD", "Temp. consigna alta (ºC)", kSistemas, "Talta", &I::TaltaD)),
      Par(Real<I>("TbajaD", "Temp. consigna baja (ºC)", kSistemas, "Tbaja", &I::TbajaD)),
      Real<I>("AintermbD", "Área intercamb (m2)", kSistemas, "Area", &I::AintermbD),
      Real<I>("AintermbD2", "Área intercamb.solar (m2)", kSistemas, "Area", &I::AintermbD2),
      Real<I>("EfiIntercamb", "Eficiencia intercambiador (%)", kSistemas, "EfiIntercamb", &I::EfiIntercamb),
      Real<I>("TimpCalor", "Temp. Impulsión Calefacción (ºC)", kSistemas, "TCalef", &I::TimpCalor),
      Real<I>("TimpACS", "Temp. Impulsión ACS (ºC)", kSistemas, "TACS", &I::TimpACS),
      Real<I>("TimpFrio", "Temp. Impulsión Refrigeración (ºC)", kSistemas, "TRefri", &I::TimpFrio),
      Real<I>("CaudalVent", "Caudal (m3/h)", kSistemas, "CaudalV", &I::CaudalVent),
      Real<I>("SaltoPVent", "Salto de presión (Pa)", kSistemas, "SaltoP", &I::SaltoPVent),
      Real<I>("rendVent", "Rendimiento ventilador", kSistemas, "RendV", &I::rendVent),
      Real<I>("QcalorCaldera1", "Pot. calorífica (kW)", kSistemas, "QTCal", &I::QcalorCaldera1),
      Real<I>("RendCalor1", "Rend. sobre PCI", kSistemas, "Rend1_2", &I::RendCalor1),
      Real<I>("RadiadorElectrico", "Pot. calorífica (kW)", kSistemas, "QTCal", &I::RadiadorElectrico),
      Real<I>("QcalorCaldera2", "Pot. calorífica (kW), generador 2", kSistemas, "QTCal", &I::QcalorCaldera2),
      Real<I>("RendCalor2", "Rend. sobre PCI, generador 2", kSistemas, "Rend1_2", &I::RendCalor2),
      Real<I>("QcalorBC1", "Pot. calorífica (kW)", kSistemas, "QTCal", &I::QcalorBC1),
      Real<I>("WeCalor1", "Pot. eléctrica (kW)", kSistemas, "CTCal", &I::WeCalor1),
      Real<I>("QcalorBC2", "Pot. calorífica (kW), generador 2", kSistemas, "QTCal", &I::QcalorBC2),
      Real<I>("WeCalor2", "Pot. eléctrica (kW), generador 2", kSistemas, "CTCal", &I::WeCalor2),
      Real<I>("RendCalorEst", "Rendimiento estacional de calefacción", kSistemas, "Rend8", &I::RendCalorEst),
      Real<I>("RendFrioEst", "Rendimiento estacional de refrigeración", kSistemas, "Rend8", &I::RendFrioEst),
      Real<I>("RendACSEst", "Rendimiento estacional de ACS", kSistemas, "Rend8", &I::RendACSEst),
      Real<I>("SCOP", "SCOP", kSistemas, "Rend8", &I::SCOP),
      Real<I>("QFrioSen1", "Refrigeración: Sensible (kW)", kSistemas, "QSRef", &I::QFrioSen1),
      Real<I>("QFrioTot1", "Refrigeración: Total (kW)", kSistemas, "QTRef", &I::QFrioTot1),
      Real<I>("WeFrio1", "Refrigeración: Consumida (kW)", kSistemas, "CSRef", &I::WeFrio1),
      Real<I>("QFrioSen2", "Refrigeración: Sensible (kW), generador 2", kSistemas, "QSRef", &I::QFrioSen2),
      Real<I>("QFrioTot2", "Refrigeración: Total (kW), generador 2", kSistemas, "QTRef", &I::QFrioTot2),
      Real<I>("WeFrio2", "Refrigeración: Consumida (kW), generador 2", kSistemas, "CSRef", &I::WeFrio2),
      Real<I>("QApoyoEquipo", "Resist.apoyo (kW)", kSistemas, "QTCal", &I::QApoyoEquipo),
      Real<I>("QApoyoTermo", "Resist. apoyo ACS (kW)", kSistemas, "QTCal", &I::QApoyoTermo),
      // Set by the program with the equipment (no edit shows them).
      Real<I>("saltoGenerador", "Salto de temperatura del generador (ºC)", kSistemas, "Salto", &I::saltoGenerador),
      Real<I>("saltoZona", "Salto de temperatura de la zona (ºC)", kSistemas, "Salto", &I::saltoZona),
      EnteroPropio<I>("Nradiadores", "Nº radiadores", kSistemas, kCuenta, &I::Nradiadores),
      // The return loop's list ("24 horas", "Consumo") and the hours edit
      // that shares its place.
      EnteroPropio<I>("NHretorno", "Retorno (24 horas / Consumo)", kSistemas, Propio(0, 24, "", true),
                      &I::NHretorno),
  };
  static const std::vector<Campo<I>> conBombasYCurvas = [] {
    std::vector<Campo<I>> v = t;
    // The pumps of the six circuits, by the keys of the pump table's columns.
    struct Bomba {
      const char* circuito;
      float I::*caudal;
      float I::*salto;
      float I::*altura;
      float I::*rendimiento;
    };
#define PV_BOMBA(c) Bomba{#c, &I::Caudal##c, &I::DT##c, &I::P##c, &I::Rend##c}
    static const Bomba kBombas[] = {PV_BOMBA(SBZ), PV_BOMBA(GEN1), PV_BOMBA(GEN2),
                                    PV_BOMBA(DEP), PV_BOMBA(INT),  PV_BOMBA(RET)};
#undef PV_BOMBA
    static std::vector<std::string> hojas;  // the leaves' names live as long as the table
    hojas.reserve(4 * std::size(kBombas));
    for (const Bomba& b : kBombas) {
      const std::string c = b.circuito;
      for (const auto& [prefijo, rotulo, clave, miembro] :
           {std::tuple{"Caudal", "Caudal (l/h)", "CaudalBomba", b.caudal}, std::tuple{"DT", "DT (ºC)", "DT", b.salto},
            std::tuple{"P", "Altura (m.c.a)", "DP", b.altura},
            std::tuple{"Rend", "Rendimiento", "RendB", b.rendimiento}}) {
        hojas.push_back(prefijo + c);
        v.push_back(Real<I>(hojas.back().c_str(), rotulo, kSistemas, clave, miembro));
      }
    }
    // The coefficients of the curves are any number the curve editor takes.
#define PV_CURVA(x) Real<I>(#x, "Coeficiente " #x, kSistemas, "Valor", &I::x),
    for (const Campo<I>& c : {PV_COEFICIENTES_CURVA(PV_CURVA)})
      v.push_back(c);
#undef PV_CURVA
    v.push_back(Real<I>("TeCambio", "Temperatura exterior de cambio (ºC)", kSistemas, "Valor", &I::TeCambio));
    return v;
  }();
  return conBombasYCurvas;
}

const std::vector<Campo<DatosGenerales>>& CamposGenerales() {
  static const std::vector<Campo<D>> t = {
      // Use: the maxima of the loads.
      // The occupants' and the lighting's loads, which a tertiary building
      // works out from its occupancy and its installed lighting.
      Real<D>("Sensibleocupantes", "Ocupantes (W/m2) sensible", kUso, "CargaOcupantes", &D::Sensibleocupantes),
      Real<D>("Latenteocupantes", "Ocupantes (W/m2) latente", kUso, "CargaOcupantes", &D::Latenteocupantes),
      Real<D>("Ventilacion", "Ventilación (m3/h)", kUso, "RatioVent", &D::Ventilacion),
      Real<D>("Iluminacion", "Iluminación (W/m2)", kUso, "CargaIluminacion", &D::Iluminacion),
      Real<D>("Equipos", "Equipos (W/m2) sensible", kUso, "RatioQEqu", &D::Equipos),
      RealPropio<D>("Nm2_p", "Ocupación (m²/persona)", kUso, kOcupacion, &D::Nm2_p),
      // Airtightness and ventilation.
      RealPropio<D>("Valorn50", "n50 (1/h)", kHuecos, kN50, &D::Valorn50),
      Real<D>("Eficiencia_recuperador", "Eficiencia del recuperador (%)", kGlobal, "EfiRecuperador",
              &D::Eficiencia_recuperador),
      Real<D>("Eficiencia_recuperador_Ental", "Eficiencia entálpica del recuperador (%)", kGlobal,
              "EfiRecuperadorEntal", &D::Eficiencia_recuperador_Ental),
      Real<D>("ConsumoAgua_litros_dia", "Consumo de ACS (litros/día)", kGlobal, "Consumo_agua_litros_dias",
              &D::DemandaDiariaAcs),
  };
  return t;
}

const std::vector<Campo<Construccion>>& CamposConstruccion() {
  static const std::vector<Campo<C>> t = {
      EnteroPropio<C>("NPlantasSobreRasante", "Nº plantas sobre rasante", kGlobal, kPlantas, &C::NPlantasSobreRasante),
      EnteroPropio<C>("NPlantasBajoRasante", "Nº plantas bajo rasante", kGlobal, kPlantas, &C::NPlantasBajoRasante),
      Real<C>("U_L_Puentes_ventanas", "Contorno de huecos (W/mK)", kPuentes, "Puente", &C::U_L_Puentes_ventanas, false),
      Real<C>("U_L_Puentes_forjados", "Frente de forjado (W/mK)", kPuentes, "Puente", &C::U_L_Puentes_forjados, false),
      Real<C>("U_L_Puentes_cubiertas", "Encuentro con cubierta (W/mK)", kPuentes, "Puente", &C::U_L_Puentes_cubiertas,
              false),
      Real<C>("U_L_Puentes_suelo_exterior", "Encuentro con suelo exterior (W/mK)", kPuentes, "Puente",
              &C::U_L_Puentes_suelo_exterior, false),
      Real<C>("U_L_Puentes_esquina_saliente", "Esquina saliente (W/mK)", kPuentes, "Puente",
              &C::U_L_Puentes_esquina_saliente, false),
      Real<C>("U_L_Puentes_pilares", "Pilares en fachada (W/mK)", kPuentes, "Puente", &C::U_L_Puentes_pilares, false),
      Real<C>("U_L_Puentes_suelo_terreno", "Encuentro con solera (W/mK)", kPuentes, "Puente",
              &C::U_L_Puentes_suelo_terreno, false),
      // The slab is asked for by every set; the pillar width only where the
      // set has pillars (a file that leaves either out takes a new
      // building's).
      Real<C>("Espesor_forjado", "Espesor del forjado (m)", kPuentes, "Forjado", &C::Espesor_forjado, false),
      Pedido(Real<C>("Anchura_pilar", "Anchura del pilar (m)", kPuentes, "AnchuraPilar", &C::Anchura_pilar),
             &PideAnchuraPilar),
      Real<C>("Long_pilares_Norte", "Long. pilares norte (m)", kPuentes, "Long", &C::Long_pilares_Norte, false),
      Real<C>("Long_pilares_Oeste", "Long. pilares oeste (m)", kPuentes, "Long", &C::Long_pilares_Oeste, false),
      Real<C>("Long_pilares_SurOeste", "Long. pilares suroeste (m)", kPuentes, "Long", &C::Long_pilares_SurOeste,
              false),
      Real<C>("Long_pilares_Sur", "Long. pilares sur (m)", kPuentes, "Long", &C::Long_pilares_Sur, false),
      Real<C>("Long_pilares_SurEste", "Long. pilares sureste (m)", kPuentes, "Long", &C::Long_pilares_SurEste, false),
      Real<C>("Long_pilares_Este", "Long. pilares este (m)", kPuentes, "Long", &C::Long_pilares_Este, false),
      Real<C>("Perimetro_forjados", "Perímetro de forjados (m)", kPuentes, "Long", &C::Perimetro_forjados, false),
      Real<C>("Perimetro_cubiertas", "Perímetro de cubiertas (m)", kPuentes, "Long", &C::Perimetro_cubiertas, false),
      Real<C>("Longitud_esquinas_sal_menos_ent", "Esq salientes - entrantes (m)", kPuentes, "LongEsquinas",
              &C::Longitud_esquinas_sal_menos_ent, false),
      Real<C>("Perimetro_suelo_ext", "Perímetro de suelo exterior (m)", kPuentes, "Long", &C::Perimetro_suelo_ext,
              false),
      Real<C>("Perimetro_huecos", "Perímetro de huecos (m)", kPuentes, "Long", &C::Perimetro_huecos, false),
      Real<C>("Perimetro_suelo_terreno", "Perímetro de solera (m)", kPuentes, "Long", &C::Perimetro_suelo_terreno,
              false),
      // The temperature factors, fractions of the temperature difference
      // (the key of a fraction), checked with the set of bridges and the
      // pillars they go with (RevisarEnvolvente).
      Par(Real<C>("fi_Puentes_forjados", "Forjado, fRsi", kPuentes, "Var", &C::fi_Puentes_forjados, false)),
      Par(Real<C>("fi_Puentes_esquina_saliente", "Esq. saliente, fRsi", kPuentes, "Var",
                  &C::fi_Puentes_esquina_saliente, false)),
      Par(Real<C>("fi_Puentes_cubiertas", "Cubierta, fRsi", kPuentes, "Var", &C::fi_Puentes_cubiertas, false)),
      Par(Real<C>("fi_Puentes_suelo_exterior", "Suelo ext., fRsi", kPuentes, "Var", &C::fi_Puentes_suelo_exterior,
                  false)),
      Par(Real<C>("fi_Puentes_ventanas", "Ventana, fRsi", kPuentes, "Var", &C::fi_Puentes_ventanas, false)),
      Par(Real<C>("fi_Puentes_pilares", "Pilar, fRsi", kPuentes, "Var", &C::fi_Puentes_pilares, false)),
      Par(Real<C>("fi_Puentes_suelo_terreno", "Suelo terreno, fRsi", kPuentes, "Var", &C::fi_Puentes_suelo_terreno,
                  false)),
      EnteroPropio<C>("NColorCubiertasExt", "Color exterior", kCubiertas, kColorExterior, &C::NColorCubiertasExt),
      EnteroPropio<C>("NColorMurosExt", "Color exterior", kMuros, kColorExterior, &C::NColorMurosExt),
  };
  return t;
}

const std::vector<Campo<Huecos>>& CamposHuecos() {
  static const std::vector<Campo<H>> t = {
      Real<H>("Retranqueo_m", "Retranqueo (m)", kHuecos, "Long", &H::Retranqueo_m, false),
      Real<H>("Distancia_alero_m", "Distancia del alero (m)", kHuecos, "Long", &H::Distancia_alero_m, false),
      Real<H>("Longitud_alero_m", "Longitud del alero (m)", kHuecos, "Long", &H::Longitud_alero_m, false),
      Real<H>("Permeabilidad_Ventanas", "Permeabilidad (m3/hm2)", kHuecos, "Permeabilidad",
              &H::Permeabilidad_Ventanas, false),
      Real<H>("Valor_multiplicativo_FS_verano", "Factor solar, verano", kHuecos, "Var",
              &H::Valor_multiplicativo_FS_verano, false),
      Real<H>("Valor_multiplicativo_FS_invierno", "Factor solar, invierno", kHuecos, "Var",
              &H::Valor_multiplicativo_FS_invierno, false),
      Real<H>("Valor_multiplicativo_U_verano", "U, verano", kHuecos, "Var", &H::Valor_multiplicativo_U_verano, false),
      Real<H>("Valor_multiplicativo_U_invierno", "U, invierno", kHuecos, "Var", &H::Valor_multiplicativo_U_invierno,
              false),
      // The shutter box: a U or an infiltration of 0 where there is no box
      // or it is airtight; a height of 0 only where there is no box.
      Real<H>("U_Caja_de_persiana_W_m2K", "Caja persianas, U (W/m2K)", kHuecos, "CoefUCaja",
              &H::U_Caja_de_persiana_W_m2K, false),
      Real<H>("Vinf_Caja_de_persiana_m3_h", "Caja persianas, Infiltración (m3/hm)", kHuecos, "CoefVinfCaja",
              &H::Vinf_Caja_de_persiana_m3_h, false),
      Pedido(Real<H>("Altura_Caja_de_persiana_m", "Altura caja persianas (m)", kHuecos, "LongPer",
                     &H::Altura_Caja_de_persiana_m),
             &PideAlturaCajaPersiana),
      EnteroPropio<H>("HuecoReh", "Reh.", kHuecos, Propio(0, 1, "", true), &H::HuecoReh),
      // The glass and the frame, checked where the group has windows and
      // holds each (RevisarHuecosYCapas).
      Par(Real<H>("Fraccion_marco_tanto_por_cien", "Fracc.marco", kHuecos, "FMarco",
                  &H::Fraccion_marco_tanto_por_cien, false)),
      Par(Real<H>("U_cristal_W_m2K", "U del vidrio", kHuecos, "CoefUH", &H::U_cristal_W_m2K, false)),
      Par(Real<H>("U_marco_W_m2K", "U del marco", kHuecos, "CoefUH", &H::U_marco_W_m2K, false)),
      Par(Real<H>("FS_cristal_tanto_por_uno", "Factor solar (tanto por uno)", kHuecos, "FSCristal",
                  &H::FS_cristal_tanto_por_uno, false)),
      // The items of the page's lists.
      EnteroPropio<H>("Indice_tipo_cristal", "Vidrio", kHuecos, Propio(0, 5, "", true), &H::Indice_tipo_cristal),
      EnteroPropio<H>("Indice_marco", "Marco", kHuecos, Propio(0, 7, "", true), &H::Indice_marco),
      EnteroPropio<H>("Indice_tipo_junta", "Junta", kHuecos, Propio(0, 12, "", true), &H::Indice_tipo_junta),
      EnteroPropio<H>("Indice_tipo_sombra_fija", "Sombras elementos fijos", kHuecos, Propio(0, 10, "", true),
                      &H::Indice_tipo_sombra_fija),
      EnteroPropio<H>("Indice_tipo_sombra_movil", "Sombras elementos móviles", kHuecos, Propio(0, 13, "", true),
                      &H::Indice_tipo_sombra_movil),
      EnteroPropio<H>("Indice_tipo_control_Verano", "Control elementos móviles, con demanda de frio (verano)",
                      kHuecos, Propio(0, 9, "", true), &H::Indice_tipo_control_Verano),
      EnteroPropio<H>("Indice_tipo_control_Invierno", "Control elementos móviles, con demanda de calor (invierno)",
                      kHuecos, Propio(0, 4, "", true), &H::Indice_tipo_control_Invierno),
  };
  return t;
}

const Campo<Huecos>* CampoDe(float Huecos::*m) { return Buscar(CamposHuecos(), m); }
const Campo<Huecos>* CampoDe(int Huecos::*m) { return Buscar(CamposHuecos(), m); }

const Campo<Instalaciones>* CampoDe(float Instalaciones::*m) { return Buscar(CamposInstalacion(), m); }
const Campo<Instalaciones>* CampoDe(int Instalaciones::*m) { return Buscar(CamposInstalacion(), m); }
template <class M>
const Campo<DatosGenerales>* CampoGeneral(M DatosGenerales::*m) {
  for (const auto* tabla : {&CamposGenerales(), &CamposRenovables(), &CamposUsoYVentilacion()})
    if (const Campo<DatosGenerales>* c = Buscar(*tabla, m)) return c;
  return nullptr;
}
const Campo<DatosGenerales>* CampoDe(float DatosGenerales::*m) { return CampoGeneral(m); }
const Campo<Construccion>* CampoDe(float Construccion::*m) { return Buscar(CamposConstruccion(), m); }
const Campo<DatosGenerales>* CampoDe(int DatosGenerales::*m) { return CampoGeneral(m); }

const std::vector<Cifra>& CifrasDelPrograma() {
  static const std::vector<Cifra> t = [] {
    std::vector<Cifra> v = CifrasRenovables();
    v.insert(v.end(), CifrasVentilacion().begin(), CifrasVentilacion().end());
    return v;
  }();
  return t;
}

std::string CifraFueraDeRango(const Cifra& c, double leido) {
  const std::string m = Motivo(c.rango, leido);
  if (m.empty()) return {};
  return std::string(c.rotulo) + ": " + m +
         (c.real == nullptr ? "; es una cifra que el programa calcula, se toma la del próximo cálculo"
                            : "; es una cifra que calcula el programa, se toma un valor de: " + creible::Texto(c.tomado) +
                                  " hasta que la calcule de nuevo");
}

const Rango& RangoMesVerano() {
  static const Rango kMes = Propio(0, 13, "", true);
  return kMes;
}

std::string MesesDeVeranoCruzados(int mesmin, int mesmax) {
  const Rango& r = RangoMesVerano();
  const auto mes = [&](int m) { return m > r.minimo && m <= r.maximo; };
  if (!mes(mesmin) || !mes(mesmax) || mesmin <= mesmax) return {};
  return "el primer mes de verano (" + std::to_string(mesmin) + ") va después del último (" + std::to_string(mesmax) +
         ")";
}

const std::vector<Suelto>& Sueltos() {
  static const std::vector<Suelto> t = [] {
    const Rango largo = DeClave("Long", false);
    const Rango kLadoHueco = Propio(0.01f, largo.maximo, "m");
    std::vector<Suelto> v = {
        {"Suelo_habitable_m2", DeClave("Area"), "Area"},
        {"Volumen_total_m3", DeClave("Volumen"), "Volumen"},
        {"Profundidad_suelo_enterrado_m", largo, "Long"},
        {"D_Longitud_aislamiento_m", largo, "Long"},
        {"Perimetro_Ext_Suelo_Terreno_m", largo, "Long"},
        {"Perimetro_Ext_Vacio_Sanitario_m", largo, "Long"},
        {"Profundidad_muro_enterrado_m", DeClave("ProfundidadMuro", false), "ProfundidadMuro"},
        {"nrenovventilacion", DeClave("Renov", false), "Renov"},
        {"mesmin", RangoMesVerano()},
        {"mesmax", RangoMesVerano()},
        {"AlturaObstaculo", largo, "Long"},
        // A window's sides as its page's edits write them: to the centimetre
        // (the edits take no 0, nor does a new group hold one).
        {"Ancho_m", kLadoHueco, "Long", true},
        {"Alto_m", kLadoHueco, "Long", true},
        // The class of hygrometry as the list gives it (the record holds it
        // less 3; a file without it takes class 3) and the floors' insulation.
        {"Clase_de_higrometria", Propio(3, 5, "", true)},
        {"Ra_Resitencia_aislante_m2K_W", DeClave(kClaveResistencia), kClaveResistencia},
        // The absorptivity beside an exterior colour: a fraction, the colour's.
        {"AbsortividadCubiertasExt", DeClave("Var"), "Var"},
        {"AbsortividadMurosExt", DeClave("Var"), "Var"},
        // The floor each system serves, and the altitude and latitude of the
        // title page.
        {"Sup_ACS", DeClave("Area"), "Area"},
        {"Sup_Calefaccion", DeClave("Area"), "Area"},
        {"Sup_Refrigeracion", DeClave("Area"), "Area"},
        {"asnm", DeClave("Cota"), "Cota"},
        {"latitud", DeClave("Latitud"), "Latitud"},
        // The dwellings and rooms of each dwelling type.
        {"N_viviendas", DeClave("NViviendas"), "NViviendas"},
        {"N_dormitorios_dobles", DeClave("DormitoriosDobles"), "DormitoriosDobles"},
        {"N_salas_estar_comedor", DeClave("EstarComedor"), "EstarComedor"},
        {"N_cuartos_de_banyo", DeClave("CuartoBano"), "CuartoBano"},
    };
    for (const char* o : {"Oeste", "SurOeste", "Sur", "SurEste", "Este"})
      for (const char* q : {"_Altura", "_Distancia"}) v.push_back({std::string(o) + q, largo, "Long"});
    for (const char* o : {"Numero_ventanas_norte", "Numero_ventanas_oeste", "Numero_ventanas_sur_oeste",
                          "Numero_ventanas_sur", "Numero_ventanas_sur_este", "Numero_ventanas_este",
                          "Numero_lucernarios_Hz"})
      v.push_back({o, DeClave("NVentanas"), "NVentanas"});
    // The U values of the envelope (0: a construction without one) and the
    // areas of its faces, by their pages' keys.
    const Rango u = DeClave(kClaveU, true);
    for (const creible::Familia& f : creible::FamiliasEnvolvente()) {
      v.push_back({f.hojaU, u, kClaveU});
      for (const creible::Cara& cara : f.caras) {
        // The floors on the ground and the flat roofs go as high as the
        // building's floor.
        const std::string_view h = cara.hoja;
        const bool alSuelo = h == "Suelo_al_terreno_m2" || h.starts_with("Cubierta_horiz_");
        v.push_back({cara.hoja, DeClave(kClaveArea), kClaveArea, alSuelo});
      }
    }
    // The parts of the exterior walls outside the facade's first plane, and
    // the renovation marks (a box ticked or not).
    for (const char* o : {"oeste", "sur_oeste", "sur", "sur_este", "este"})
      v.push_back({std::string("Muro_ext_Var_") + o + "_m2", DeClave(kClaveArea), kClaveArea});
    for (const Recinto::MarcaRehabilitacion& m : Recinto::MarcasRehabilitacion())
      v.push_back({m.nombre, Propio(0, 1, "", true)});
    // The windows stacked in a column and the obstacles of a column, by
    // orientation (the file's leaves).
    static constexpr const char* kEnHoja[] = {"oeste", "sur_oeste", "sur", "sur_este", "este"};
    for (const char* o : kEnHoja) {
      v.push_back({std::string("Separacion_ventanas_vertical_") + o, largo, "Long"});
      for (const char* hacia : kEnHoja)
        for (const char* que : {"_distancia_obstaculo_", "_altura_obstaculo_"})
          v.push_back({std::string("Ventana_") + o + que + hacia, largo, "Long"});
    }
    // The pressure is the program's figure: one of an altitude of the
    // "Cota" key (0 in a building whose format keeps none; a 0 a file
    // writes is named by its reader).
    {
      const basicas::ClaveValidacion* cota = basicas::BuscarClave("Cota");
      v.push_back({"Pt", Propio(static_cast<float>(basicas::PresionTotalPorCota(static_cast<int>(cota->maximo))),
                                static_cast<float>(basicas::PresionTotalPorCota(static_cast<int>(cota->minimo))), "Pa",
                                true, true)});
    }
    for (const char* p : {"U_Muro_interior_W_m2K", "U_Muro_interiorD_W_m2K", "U_Cubierta_Particion_Interna_W_m2K",
                          "U_Cubierta_Particion_InternaD_W_m2K", "U_Suelo_particion_interior_W_m2K",
                          "U_Suelo_particion_interiorD_W_m2K"})
      v.push_back({p, u, kClaveU});
    return v;
  }();
  return t;
}

const char* ClaveDeHoja(std::string_view hoja) {
  for (const Suelto& s : Sueltos())
    if (s.hoja == hoja) return s.clave;
  return nullptr;
}

const Rango* RangoDeHoja(std::string_view hoja) {
  static const std::map<std::string, Rango, std::less<>> porHoja = [] {
    std::map<std::string, Rango, std::less<>> m;
    for (const Suelto& s : Sueltos()) m.emplace(s.hoja, s.rango);
    const auto anadir = [&m](const auto& tabla) {
      for (const auto& c : tabla) m.emplace(c.hoja, c.rango);
    };
    anadir(CamposInstalacion());
    anadir(CamposGenerales());
    anadir(CamposRenovables());
    anadir(CamposUsoYVentilacion());
    anadir(CamposConstruccion());
    anadir(CamposHuecos());
    anadir(CamposMaterial());
    return m;
  }();
  const auto it = porHoja.find(hoja);
  return it == porHoja.end() ? nullptr : &it->second;
}

bool EnRango(std::string_view hoja, double valor) {
  const Rango* r = RangoDeHoja(hoja);
  return r != nullptr && Motivo(*r, valor).empty();
}

std::string MotivoSuperficieHueco(double area) {
  if (!std::isfinite(area)) return "no es un número";
  if (area < 0.0) return "es menor que 0";
  if (area > kSuperficieMaximaHueco) return "pasa de " + Numero(static_cast<float>(kSuperficieMaximaHueco)) + " m²";
  return {};
}

std::string MotivoFachada(double area, double volumen) {
  const double fachada = volumen / kFondoMinimo;
  // Sums of single-precision areas carry noise past their digits: compared
  // as the reason writes them (two decimals), a facade at what the volume
  // holds is never more than itself.
  const auto comoSeDice = [](double v) { return std::round(v * 100.0); };
  if (!(comoSeDice(area) > comoSeDice(fachada))) return {};
  return "más que toda la fachada que puede tener un edificio de " + creible::Texto(volumen) + " m³ (" +
         creible::Texto(fachada) + " m² con " + creible::Texto(kFondoMinimo) + " m de fondo)";
}

std::string MotivoViviendas(const Ventilacion& v) {
  double n = 0.0;
  for (int x : v.N_viviendas) n += x;
  const float maximo = RangoDeHoja("N_viviendas")->maximo;
  if (!(n > maximo)) return {};
  return "las viviendas de todas las tipologías suman " + creible::Texto(n) + ", más de " + Numero(maximo);
}

std::string MotivoCuenta(double n, double maximo) {
  if (!std::isfinite(n)) return "no es un número";
  if (n < 0.0) return "es menor que 0";
  if (n > maximo) return "pasa de " + Numero(static_cast<float>(maximo));
  if (n != std::trunc(n)) return "no es un número entero";
  return {};
}

const char* ClaveHorario(int grupo, bool terciario) {
  // A tertiary schedule is a share of the maximum in percent; a residential
  // one gives the loads in W/m² (its ventilation and hot-water rows are
  // shares in percent too). The set-point rows hold ºC, 0 for an hour
  // without set-point.
  switch (grupo) {
    case kGrupoConsignaCalefaccion:
    case kGrupoConsignaRefrigeracion: return "TConsigna";
    case 6:
    case 7: return "PorcHorario";
    default: break;
  }
  if (terciario) return "PorcHorario";
  switch (grupo) {
    case 0: return "RatioQS";
    case 1: return "RatioQL";
    case 2: return "RatioQIlu";
    default: return "RatioQEqu";
  }
}

const Rango& RangoHorario(int grupo, bool terciario) {
  static const std::map<std::string, Rango, std::less<>> porClave = [] {
    std::map<std::string, Rango, std::less<>> m;
    for (const char* k : {"PorcHorario", "RatioQS", "RatioQL", "RatioQIlu", "RatioQEqu"}) m.emplace(k, DeClave(k));
    m.emplace("TConsigna", DeClave("TConsigna", true));
    return m;
  }();
  return porClave.find(ClaveHorario(grupo, terciario))->second;
}

std::string ConsignasCruzadas(float calefaccion, float refrigeracion) {
  if (!(calefaccion > 0.0f && refrigeracion > 0.0f && calefaccion > refrigeracion)) return {};
  return Orden("la consigna de calefacción", calefaccion, "la de refrigeración de la misma hora", refrigeracion,
               "ºC");
}

const char* NombreHorario(int grupo, bool terciario) {
  static constexpr const char* kTerciario[] = {"Ocupación",         "Ocupación latente",    "Iluminación",
                                               "Equipos",           "Consigna calefacción", "Consigna refrigeración",
                                               "Ventilación",       "Cons.ACS %/día"};
  static constexpr const char* kResidencial[] = {"Ocupación sensible", "Ocupación latente",    "Iluminación",
                                                 "Equipos",            "Consigna calefacción", "Consigna refrigeración",
                                                 "Ventilación",        "Cons.ACS %/día"};
  if (grupo < 0 || grupo > 7) return "";
  return terciario ? kTerciario[grupo] : kResidencial[grupo];
}

// --- The check --------------------------------------------------------------------

namespace {

constexpr const char* kDias[DatosGenerales::NumTiposDia] = {"Laborable", "Sábado", "Domingo", "E1", "E2",
                                                            "E3",        "E4",     "E5",      "E6"};
constexpr const char* kHojasHorario[8] = {"C1", "C2", "CIlu", "CEq", "CTCh", "CTRh", "CNR", "CCAC"};
// The day kinds as the file's elements end (no accent).
constexpr const char* kDiasEnHoja[DatosGenerales::NumTiposDia] = {"Laborable", "Sabado", "Domingo", "E1", "E2",
                                                                  "E3",        "E4",     "E5",      "E6"};

ConsultaDeposito consultaDeposito = nullptr;

void Instalacion(Revision& r, const SistemaResidencial& s, int k, const Instalaciones& i) {
  const std::string sistema = s.GetNombre();
  const std::string elemento = "sistema " + creible::Entre(sistema);
  const std::size_t desde = r.Cuenta();
  r.Tabla(CamposInstalacion(), i, elemento, sistema, k + 1,
          std::function<bool(const Campo<I>&)>(
              [&](const Campo<I>& c) { return PedidoEnInstalacion(s.GetTipoSistema(), i, c.hoja); }));
  // A pair no rule of its own looks at (a store's set-points where there is
  // no store) is held to its range like any other field.
  if (consultaDeposito != nullptr && !consultaDeposito(s.GetTipoSistema(), i))
    for (const Campo<I>& c : CamposInstalacion())
      if (c.conSuPar) {
        Rango rango = c.rango;
        if (PedidoEnInstalacion(s.GetTipoSistema(), i, c.hoja)) rango.ceroEsNada = false;
        if (const std::string m = Motivo(rango, ValorDe(c, i)); !m.empty())
          r.Anadir(elemento, sistema, k + 1, c.rotulo, c.hoja, c.donde, m);
      }
  // A field already named outside its range is not named again for the
  // rule that ties it to another.
  for (const Atadura& a : ReglasQueAtan(i))
    if (!r.Nombrada(a.campo->hoja, desde))
      r.Anadir(elemento, sistema, k + 1, a.campo->rotulo, a.campo->hoja, a.campo->donde, a.motivo,
               {a.otro->hoja});
}

void Horarios(Revision& r, const DatosGenerales& d) {
  const bool terciario = d.PerfilUso >= 3;
  for (int g = 0; g < DatosGenerales::NumGruposPerfil; ++g) {
    const Rango& rango = RangoHorario(g, terciario);
    for (int dia = 0; dia < DatosGenerales::NumTiposDia; ++dia) {
      const PerfilHorario& p = d.Perfil(g, dia);
      for (int h = 1; h <= 24; ++h) {
        const std::string m = Motivo(rango, p[static_cast<std::size_t>(h)]);
        if (m.empty()) continue;
        // One line for a row: its first hour out of range.
        r.Anadir(std::string("horario ") + kDias[dia] + ", hora " + std::to_string(h), "", 0,
                 NombreHorario(g, terciario), std::string(kHojasHorario[g]) + kDiasEnHoja[dia], kUso, m);
        break;
      }
    }
  }
  // The same hour's heating set-point at most its cooling one: one line for
  // a day type, its first hour that crosses them (where neither is named
  // out of its range).
  for (int dia = 0; dia < DatosGenerales::NumTiposDia; ++dia) {
    const std::string calor = std::string(kHojasHorario[kGrupoConsignaCalefaccion]) + kDiasEnHoja[dia];
    const std::string frio = std::string(kHojasHorario[kGrupoConsignaRefrigeracion]) + kDiasEnHoja[dia];
    if (r.Nombrada(calor, 0) || r.Nombrada(frio, 0)) continue;
    const PerfilHorario& c = d.Perfil(kGrupoConsignaCalefaccion, dia);
    const PerfilHorario& f = d.Perfil(kGrupoConsignaRefrigeracion, dia);
    for (std::size_t h = 1; h <= 24; ++h)
      if (const std::string m = ConsignasCruzadas(c[h], f[h]); !m.empty()) {
        r.Anadir(std::string("horario ") + kDias[dia] + ", hora " + std::to_string(h), "", 0,
                 NombreHorario(kGrupoConsignaCalefaccion, terciario), calor, kUso, m, {frio});
        break;
      }
  }
  // The calendar: a day kind of the program (0 without use, 1..9).
  static const Rango kTipoDia = Propio(0, 9, "", true);
  for (int dia = 1; dia <= 365; ++dia) {
    const std::string m = Motivo(kTipoDia, d.TipoDia[static_cast<std::size_t>(dia)]);
    if (m.empty()) continue;
    r.Anadir("día " + std::to_string(dia) + " del año", "", 0, "Programa anual", "Calendario", kUso,
             "el tipo de día " + m);
    break;
  }
}

}  // namespace

void InstalarConsultaDeposito(ConsultaDeposito consulta) { consultaDeposito = consulta; }

bool DepositoEnCalculo(std::string_view servicio, const Instalaciones& i) {
  return consultaDeposito == nullptr || consultaDeposito(servicio, i);
}

const char* NombreDia(int dia) { return dia >= 0 && dia < DatosGenerales::NumTiposDia ? kDias[dia] : ""; }

std::vector<Atadura> ReglasQueAtan(const Instalaciones& i) {
  std::vector<Atadura> lista;
  // Two fields where both are given.
  struct Par {
    float I::*bajo;
    float I::*alto;
    const char* que;
    const char* sobre;
    const char* unidad;
  };
  static const Par kPares[] = {
      {&I::QFrioSen1, &I::QFrioTot1, "la potencia sensible", "la total", "kW"},
      {&I::QFrioSen2, &I::QFrioTot2, "la potencia sensible del generador 2", "su total", "kW"},
      {&I::TbajaD, &I::TaltaD, "la temperatura de consigna baja", "la alta", "ºC"},
  };
  for (const Par& p : kPares) {
    const float b = i.*p.bajo, a = i.*p.alto;
    if (b > 0.0f && a > 0.0f && b > a)
      lista.push_back({CampoDe(p.bajo), Orden(p.que, b, p.sobre, a, p.unidad), CampoDe(p.alto)});
  }
  // Heat (or cold) given per unit of electricity: within the range of a
  // generator's efficiency the window takes ("Rend8").
  struct Cociente {
    float I::*salida;
    float I::*entrada;
    const char* que;
  };
  // Generator 1 only: the second generator's heat-pump fields also carry a
  // second boiler's output, which no electricity goes with.
  static const Cociente kCocientes[] = {
      {&I::QcalorBC1, &I::WeCalor1, "calor"},
      {&I::QFrioTot1, &I::WeFrio1, "frío"},
  };
  static const Rango kRend = DeClave("Rend8");
  for (const Cociente& q : kCocientes) {
    const float sale = i.*q.salida, entra = i.*q.entrada;
    if (!(sale > 0.0f) || !(entra > 0.0f)) continue;
    const double cop = static_cast<double>(sale) / entra;
    if (cop >= kRend.minimo && cop <= kRend.maximo) continue;
    lista.push_back({CampoDe(q.entrada), ConUnidad(creible::TextoExacto(entra), "kW") + " eléctricos para " +
                                             ConUnidad(creible::TextoExacto(sale), "kW") + " de " + q.que +
                                             " dan un rendimiento de " + FueraDe(cop, kRend.minimo, kRend.maximo) +
                                             ", que no está entre " + Numero(kRend.minimo) + " y " +
                                             Numero(kRend.maximo),
                     CampoDe(q.salida)});
  }
  return lista;
}

std::vector<FueraDeRango> ValoresFueraDeRango(const Edificio& e) {
  std::vector<FueraDeRango> lista;
  Revision r(lista);
  const DatosGenerales& d = e.GetDatosGenerales();
  r.Tabla(CamposGenerales(), d, "", "", 0);
  // The solar store is asked for by the building's installations.
  const bool deposito = pedidos::PideDepositoSolar(e);
  r.Tabla(CamposRenovables(), d, "", "", 0, std::function<bool(const Campo<D>&)>([&](const Campo<D>& c) {
            return deposito && (c.real == &D::Volumen_Dep_ST || c.real == &D::LD_Dep_ST);
          }));
  r.Tabla(CamposUsoYVentilacion(), d, "", "", 0);
  // The theoretical n50 is the program's, worked out afresh from the windows
  // and the volume, and no run reads it: whatever they give is taken; what no
  // working out gives (below 0) is named.
  if (d.Tipon50 == "Teorico" && d.Valorn50 >= 0.0f && std::isfinite(d.Valorn50))
    std::erase_if(lista, [](const FueraDeRango& f) { return f.hoja == "Valorn50"; });
  RevisarRenovables(r, e);
  RevisarUsoYVentilacion(r, e);
  RevisarEnvolvente(r, e);
  RevisarHuecosYCapas(r, e);
  RevisarTamano(r, e);
  RevisarCargaIluminacion(r, e);
  RevisarOpciones(r, e);
  r.Tabla(CamposConstruccion(), e.GetConstruccion(), "", "", 0);

  // Construction: the depths of the floors on the ground and of the buried
  // walls.
  const Construccion& c = e.GetConstruccion();
  for (std::size_t n = 0; n < c.Profundidad_suelo_enterrado_m.size(); ++n) {
    const std::string tipo = "Suelo en contacto con el terreno, tipo " + std::to_string(n + 1);
    for (const auto& [valor, rotulo, hoja] :
         {std::tuple{c.Profundidad_suelo_enterrado_m[n], "Profundidad (m)", "Profundidad_suelo_enterrado_m"},
          std::tuple{c.D_Longitud_aislamiento_m[n], "D (m)", "D_Longitud_aislamiento_m"}}) {
      const std::string m = Motivo(*RangoDeHoja(hoja), valor);
      if (!m.empty()) r.Anadir(tipo, "", 0, rotulo, hoja, kSuelos, m);
    }
  }
  for (int z = 0; z < e.NumRecintos(); ++z) {
    const Recinto& zona = *e.GetRecinto(z);
    const std::string deZona = z == 0 ? "" : ", zona " + creible::Entre(zona.Nombre);
    // The floor and the volume by the keys of their edits; a volume that
    // cannot hold its floor at the lowest height a zone has, or that is
    // higher on average than the highest.
    const std::string enZona = z == 0 ? "" : "zona " + creible::Entre(zona.Nombre);
    const float suelo = zona.Suelo_habitable_m2, volumen = zona.Volumen_total_m3;
    if (const std::string m = Motivo(*RangoDeHoja("Suelo_habitable_m2"), suelo); !m.empty())
      r.Anadir(enZona, "", 0, "Superficie útil habitable", "Suelo_habitable_m2", kGlobal, m);
    if (const std::string m = Motivo(*RangoDeHoja("Volumen_total_m3"), volumen); !m.empty())
      r.Anadir(enZona, "", 0, "Volumen", "Volumen_total_m3", kGlobal, m);
    RevisarAltura(r, e, z);
    // Each envelope area by the key of the page edit that writes it; where
    // every one of a page holds its range, the page's areas together (the
    // largest of them is named).
    struct Pagina {
      double suma = 0.0;
      bool dentro = true;
      const creible::Cara* mayor = nullptr;
      std::size_t tipo = 0;
      float area = 0.0f;
      std::vector<std::string> hojas;
    };
    std::map<std::string, Pagina> paginas;
    for (const creible::Familia& f : creible::FamiliasEnvolvente())
      for (const creible::Cara& cara : f.caras) {
        Pagina& p = paginas[f.pagina];
        p.hojas.push_back(cara.hoja);
        const std::span<const float> areas = cara.areas(zona);
        for (std::size_t k = 0; k < areas.size(); ++k) {
          if (const std::string m = Motivo(*RangoDeHoja(cara.hoja), areas[k]); !m.empty()) {
            r.Anadir(std::string(cara.nombre) + ", tipo " + std::to_string(k + 1) + deZona, "", 0, "Superficie (m2)",
                     cara.hoja, Donde{"Edificio", f.pagina}, m);
            p.dentro = false;
            continue;
          }
          p.suma += areas[k];
          if (areas[k] > p.area) {
            p.area = areas[k];
            p.mayor = &cara;
            p.tipo = k;
          }
        }
      }
    for (const auto& [pagina, p] : paginas) {
      if (!p.dentro || p.mayor == nullptr || !(p.suma > kSuperficieMaximaJunta)) continue;
      const char* cuales = pagina == "Muros" ? "los muros" : pagina == "Cubiertas" ? "las cubiertas" : "los suelos";
      std::vector<std::string> otras;
      for (const std::string& h : p.hojas)
        if (h != p.mayor->hoja) otras.push_back(h);
      r.Anadir(std::string(p.mayor->nombre) + ", tipo " + std::to_string(p.tipo + 1) + deZona, "", 0,
               "Superficie (m2)", p.mayor->hoja, Donde{"Edificio", pagina.c_str()},
               "la superficie (" + creible::Texto(p.area) + " m²) hace que " + cuales +
                   (z == 0 ? " del edificio" : " de la " + enZona) + " sumen " + creible::Texto(p.suma) +
                   " m², más de " + creible::Texto(kSuperficieMaximaJunta) + " m²",
               std::move(otras));
    }
    for (std::size_t n = 0; n < zona.Perimetro_Ext_Suelo_Terreno_m.size(); ++n)
      if (const std::string m = Motivo(*RangoDeHoja("Perimetro_Ext_Suelo_Terreno_m"), zona.Perimetro_Ext_Suelo_Terreno_m[n]);
          !m.empty())
        r.Anadir("Suelo en contacto con el terreno, tipo " + std::to_string(n + 1) + deZona, "", 0, "Perímetro (m)",
                 "Perimetro_Ext_Suelo_Terreno_m", kSuelos, m);
    for (std::size_t n = 0; n < zona.Perimetro_Ext_Vacio_Sanitario_m.size(); ++n)
      if (const std::string m =
              Motivo(*RangoDeHoja("Perimetro_Ext_Vacio_Sanitario_m"), zona.Perimetro_Ext_Vacio_Sanitario_m[n]);
          !m.empty())
        r.Anadir("Suelo sobre cámara sanitaria, tipo " + std::to_string(n + 1) + deZona, "", 0, "Perímetro (m)",
                 "Perimetro_Ext_Vacio_Sanitario_m", kSuelos, m);
  }
  for (std::size_t n = 0; n < c.Profundidad_muro_enterrado_m.size(); ++n) {
    const std::string m = Motivo(*RangoDeHoja("Profundidad_muro_enterrado_m"), c.Profundidad_muro_enterrado_m[n]);
    if (!m.empty())
      r.Anadir("Muro a otro local, tipo " + std::to_string(n + 1), "", 0, "Profundidad (m)",
               "Profundidad_muro_enterrado_m", kMuros, m);
  }

  // Ventilation: the air changes and the dwellings of a block.
  const Ventilacion& v = e.GetVentilacion();
  if (const std::string m = Motivo(*RangoDeHoja("nrenovventilacion"), v.nrenovventilacion); !m.empty()) {
    r.Anadir("", "", 0, "Renovaciones/hora", "nrenovventilacion", kGlobal, m);
    // The air flow the program works out from them (volume × renewals) is
    // not named a second time.
    if (e.NumRecintos() > 0) {
      const double derivado = static_cast<double>(e.GetRecinto(0)->Volumen_total_m3) * v.nrenovventilacion;
      std::erase_if(lista, [&](const FueraDeRango& f) {
        return f.hoja == "Ventilacion" && std::fabs(d.Ventilacion - derivado) <= 0.005 * std::fabs(derivado) + 0.5;
      });
    }
  }
  if ((d.PerfilUso == 1 || d.PerfilUso == 2) && v.NumeroViviendas() <= 0)
    r.Anadir("", "", 0, "Nº viviendas", "N_viviendas", kGlobal,
             "un bloque de viviendas sin ninguna vivienda (" + std::to_string(v.NumeroViviendas()) +
                 " en todas sus tipologías)");
  // The dwellings of all its types together are a count of the building too.
  if (const std::string m = MotivoViviendas(v); !m.empty() && !r.Nombrada("N_viviendas", 0))
    r.Anadir("", "", 0, "Nº de viviendas", "N_viviendas", kGlobal, m);

  // Remote obstacles.
  const ObstaculosRemotos& o = e.GetObstaculosRemotos();
  static constexpr const char* kObstaculos[ObstaculosRemotos::NumValores] = {
      "Oeste_Altura",   "Oeste_Distancia",   "SurOeste_Altura", "SurOeste_Distancia", "Sur_Altura",
      "Sur_Distancia",  "SurEste_Altura",    "SurEste_Distancia", "Este_Altura",      "Este_Distancia"};
  for (int k = 0; k < ObstaculosRemotos::NumValores; ++k)
    if (const std::string m = Motivo(*RangoDeHoja(kObstaculos[k]), o[k]); !m.empty())
      r.Anadir("obstáculos remotos", "", 0, k % 2 == 0 ? "Altura (m)" : "Distancia (m)", kObstaculos[k], kEntorno, m);

  // The altitude of the title page, and the summer months, first to last,
  // as its lists give them (0 and 13 stand for a summer of no month).
  const Localizacion& L = e.GetLocalizacion();
  if (const std::string m = Motivo(*RangoDeHoja("asnm"), L.asnm); !m.empty())
    r.Anadir("", "", 0, "a.s.n.m. (m)", "asnm", kTitulo, m);
  if (const std::string m = Motivo(*RangoDeHoja("mesmin"), L.mesmin); !m.empty())
    r.Anadir("", "", 0, "Mes inicio verano", "mesmin", kTitulo, m);
  if (const std::string m = Motivo(*RangoDeHoja("mesmax"), L.mesmax); !m.empty())
    r.Anadir("", "", 0, "Mes fin verano", "mesmax", kTitulo, m);
  if (const std::string m = MesesDeVeranoCruzados(L.mesmin, L.mesmax); !m.empty())
    r.Anadir("", "", 0, "Mes inicio verano", "mesmin", kTitulo, m);

  Horarios(r, d);

  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    const std::string hueco = "hueco " + creible::Entre(h.Nombre_hueco);
    r.Tabla(CamposHuecos(), h, hueco, "", 0);
    for (int k = 0; k < Huecos::NumColumnas; ++k)
      for (std::size_t o2 = 0; o2 < 3; ++o2)
        if (const std::string m =
                Motivo(*RangoDeHoja("AlturaObstaculo"), h.Columnas[static_cast<std::size_t>(k)].AlturaObstaculo[o2]);
            !m.empty())
          r.Anadir(hueco, "", 0, "Altura (m)", "AlturaObstaculo", kHuecos, "la altura del obstáculo " + m);
  }

  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = e.GetSistemaResidencial(s);
    if (sistema == nullptr) continue;
    for (int k = 0; k < sistema->NumInstalaciones(); ++k)
      if (const Instalaciones* i = sistema->GetInstalaciones(k)) Instalacion(r, *sistema, k, *i);
  }
  return lista;
}

bool TieneControl(std::string_view texto) {
  for (char c : texto) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') return true;
  }
  return false;
}

std::string SinControl(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    r += c;
  }
  return r;
}

}  // namespace rangos
