// The photovoltaic, solar-thermal and ventilation sections that close the
// chapter "Instalaciones". Which lines apply follows building A; the
// photovoltaic orientations follow the D values.

#include <string_view>

#include "app/engine/resultados/aporte_solar.h"
#include "app/reports/descripcion/capitulos.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"

namespace descripcion {

namespace {

// A number field of the general data of the three buildings.
void Numero(Bloque& b, const Entrada& en, const char* etiqueta, float DatosGenerales::*campo, const char* unidad,
            int decimales, const char* modo) {
  b.Numero(etiqueta, en.A.general.*campo, en.B.general.*campo, en.D.general.*campo, unidad, decimales, modo);
}

// A stored text of the general data as the windows show it.
void Texto(Bloque& b, const Entrada& en, const char* etiqueta, std::string DatosGenerales::*campo) {
  auto mostrado = [](const std::string& t) { return basicas::TextoMostrado(basicas::ListaMostrada::Instalacion, t); };
  b.Texto(etiqueta, mostrado(en.A.general.*campo), mostrado(en.B.general.*campo), mostrado(en.D.general.*campo), "");
}

// Only one of the two buildings has the installation: reports it, true.
bool SoloEnUno(Escritor& e, const std::string& titulo, bool enA, bool enB) {
  if (enA && !enB) {
    e.LineaA(titulo + " existente");
    e.LineaB("**    " + titulo + " no encontrado");
    return true;
  }
  if (!enA && enB) {
    e.LineaA("**    " + titulo + " no encontrado");
    e.LineaB(titulo + " existente");
    return true;
  }
  return false;
}

void Fotovoltaica(Escritor& e, const Entrada& en) {
  using G = DatosGenerales;
  Bloque b(e, "Inst: Solar Fotovoltaica  ");
  const G &a = en.A.general, &bb = en.B.general, &d = en.D.general;
  const float sumaA = a.PotPico_FV + a.PotPico_FV2 + a.PotPico_FV3;
  const float sumaB = bb.PotPico_FV + bb.PotPico_FV2 + bb.PotPico_FV3;
  if (!(sumaA > 0.0f) && !(sumaB > 0.0f)) return;
  e.LineaD(b.Titulo());
  if (SoloEnUno(e, b.Titulo(), sumaA > 0.0f, sumaB > 0.0f)) return;
  Numero(b, en, "        Pot. nominal pico Orient. 1", &G::PotPico_FV, " kW", 2, "0");
  if (d.PotPico_FV > 0.0f) {
    Numero(b, en, "        Orientación Azimut 1", &G::Az_FV, " º", 2, "");
    Numero(b, en, "        Orientación Inclinación 1", &G::Incli_FV, " º", 2, "");
  }
  if (d.PotPico_FV2 > 0.0f) {
    Numero(b, en, "        Pot. nominal pico Orient. 2", &G::PotPico_FV2, " kW", 2, "0");
    Numero(b, en, "        Orientación Azimut 2", &G::Az_FV2, " º", 2, "");
    Numero(b, en, "        Orientación Inclinación 2", &G::Incli_FV2, " º", 2, "");
  }
  if (d.PotPico_FV3 > 0.0f) {
    Numero(b, en, "        Pot. nominal pico Orient. 3", &G::PotPico_FV3, " kW", 2, "0");
    Numero(b, en, "        Orientación Azimut 3", &G::Az_FV3, " º", 2, "");
    Numero(b, en, "        Orientación Inclinación 3", &G::Incli_FV3, " º", 2, "");
  }
  Numero(b, en, "        Perd. rend. por suciedad,...", &G::PSuciedad_FV, " %", 0, "0");
  Numero(b, en, "        Perd. rend. por conversor", &G::PConversor_FV, " %", 0, "0");
}

// Which lines of the solar-thermal section each kind of installation has.
struct TipoSolar {
  std::string_view texto;
  bool deposito, captadores, intercambio, recirculacion, intercambiador, serpentin;
};
constexpr TipoSolar kTiposSolar[] = {
    {"Directo solar intercambiador", true, true, true, false, true, false},
    {"Directo solar interacumulador", true, true, false, false, false, true},
    {"Recirculado solar", false, true, false, false, false, false},
    {"Recirculado solar interacumulador", true, true, false, true, false, true},
    {"Recirculado solar intercambiador", true, true, true, true, true, false},
};
using Tramo = bool TipoSolar::*;  // null: every kind

bool Tiene(std::string_view tipo, Tramo tramo) {
  if (!tramo) return true;
  for (const TipoSolar& k : kTiposSolar)
    if (k.texto == tipo) return k.*tramo;
  return false;
}

void SolarTermica(Escritor& e, const Entrada& en) {
  using G = DatosGenerales;
  struct Linea {
    const char* etiqueta;
    float G::*campo;
    const char* unidad;
    int decimales;
    const char* modo;
    Tramo tramo;
  };
  static constexpr Linea kAntes[] = {
      {"        Superficie captador", &G::Sup_colec_term, " m2", 2, "0", nullptr},
      {"        Orientación Azimut", &G::Azimut_colec_term, " º", 2, "", nullptr},
      {"        Orientación Inclinación", &G::Incli_colec_term, " º", 2, "", nullptr},
      {"        Parámetro A curva captador", &G::AA_colec_term, " ", 4, "", nullptr},
      {"        Parámetro B curva captador", &G::BB_colec_term, " W/m2K", 4, "", nullptr},
      {"        Parámetro C curva captador", &G::CC_colec_term, " W/m2K2", 4, "", nullptr},
  };
  static constexpr Linea kDespues[] = {
      {"        Volumen depósito solar", &G::Volumen_Dep_ST, " litros", 0, "", &TipoSolar::deposito},
      {"        Relación aspecto L/D depósito solar", &G::LD_Dep_ST, " ", 2, "", &TipoSolar::deposito},
      {"        Coef.pérdidas calor UA depósito solar", &G::UA_Dep_ST, " W/K", 2, "", &TipoSolar::deposito},
      {"        Caudal campo captadores", &G::Caudal_Col_ST, " litros/h", 0, "", &TipoSolar::captadores},
      {"        Salto presiones bomba campo captadores", &G::PerdP_Col_ST, " m.c.a.", 0, "", &TipoSolar::captadores},
      {"        Caudal intercambiador - depósito", &G::Caudal_Dep_ST, " litros/h", 0, "", &TipoSolar::intercambio},
      {"        Salto presiones bomba intercambiador - depósito", &G::PerdP_Dep_ST, " m.c.a.", 0, "",
       &TipoSolar::intercambio},
      {"        Caudal recirculado", &G::Caudal_Rec_ST, " litros/h", 0, "", &TipoSolar::recirculacion},
      {"        Salto presiones bomba recirculación", &G::PerdP_Rec_ST, " m.c.a.", 0, "", &TipoSolar::recirculacion},
      {"        Eficiencia intercambiador", &G::Efi_Inter_ST, " %", 0, "", &TipoSolar::intercambiador},
      {"        Área serpentín acumulador ", &G::Area_Serp_ST, " m2", 2, "", &TipoSolar::serpentin},
      {"        Longitud tuberías campo solar", &G::Long_Tub_ST, " m", 0, "", nullptr},
      {"        Coef. transm. calor lineal tuberías", &G::PerdCalor_Tub_ST, " W/mK", 2, "", nullptr},
      {"        Dif. temperatura arranque instalación", &G::Control_Tmin_ST, " ºC", 2, "", nullptr},
  };

  Bloque b(e, "Inst: Solar Térmica  ");
  const G &a = en.A.general, &bb = en.B.general, &d = en.D.general;
  const float tA = aporte_solar::PorCienTecleado(a), tB = aporte_solar::PorCienTecleado(bb);
  const bool enA = a.N_colec_term > 0 || tA > 0.0f, enB = bb.N_colec_term > 0 || tB > 0.0f;
  if (!enA && !enB) return;
  e.LineaD(b.Titulo());
  if (SoloEnUno(e, b.Titulo(), enA, enB)) return;
  if (tA > 0.0f || tB > 0.0f)
    b.Numero("        Fracción de aporte solar a la demanda de ACS", tA, tB, aporte_solar::PorCienTecleado(d), " %", 2,
             "0");
  if (a.N_colec_term <= 0 && bb.N_colec_term <= 0) return;
  b.Numero("        Nº captadores", static_cast<float>(a.N_colec_term), static_cast<float>(bb.N_colec_term),
           static_cast<float>(d.N_colec_term), " ", 0, "0");
  for (const Linea& l : kAntes) Numero(b, en, l.etiqueta, l.campo, l.unidad, l.decimales, l.modo);
  const std::string tipoA = NombreOpcionHueco(a.Tipo_Inst_ST, 0, "TipoInstSolar");
  b.Texto("        Tipo instalación", tipoA, NombreOpcionHueco(bb.Tipo_Inst_ST, 0, "TipoInstSolar"),
          NombreOpcionHueco(d.Tipo_Inst_ST, 0, "TipoInstSolar"), "");
  for (const Linea& l : kDespues)
    if (Tiene(tipoA, l.tramo)) Numero(b, en, l.etiqueta, l.campo, l.unidad, l.decimales, l.modo);
}

void LineasBypass(Bloque& b, const Entrada& en) {
  using G = DatosGenerales;
  Numero(b, en, "        Consumo recuperador con bypass activo", &G::WRecuperadorr, " W", 0, "");
  Numero(b, en, "        Temperatura mínima by-pass", &G::Teminrec, " ºC", 0, "");
  Numero(b, en, "        Temperatura máxima by-pass", &G::Temaxrec, " ºC", 0, "");
}

void Ventilacion(Escritor& e, const Entrada& en) {
  using G = DatosGenerales;
  Bloque b(e, "Inst: Ventilación  ");
  e.LineaD(b.Titulo());
  const G& a = en.A.general;
  if (a.PerfilUso < 3) {
    Texto(b, en, "        Tipo ventilación", &G::TipoVentilacion2);
    Texto(b, en, "        Manejo ventanas verano", &G::ManejoVentanas2);
    if (a.TipoVentilacion2 != "Mecanica") return;
    Texto(b, en, "        Recuperador", &G::Recuperador);
    Numero(b, en, "        Consumo recuperador sin bypass activo", &G::WRecuperador, " W", 0, "");
    if (a.Recuperador == "No") return;
    Numero(b, en, "        Eficiencia recuperador sensible", &G::Eficiencia_recuperador, " %", 0, "");
    if (a.Recuperador == "SensibleConBypass") LineasBypass(b, en);
    return;
  }

  Texto(b, en, "        Tipo ventilación", &G::ManejoVentilacion);
  const std::string& manejo = a.ManejoVentilacion;
  if (manejo == "TomaUT") {
    Numero(b, en, "        Salto presiones", &G::PerdPresionToma, " Pa", 0, "");
    Numero(b, en, "        Rendimiento Ventilador", &G::RendVentToma, " ", 2, "");
    return;
  }
  if (manejo != "UTA" && manejo != "UTAprimario_a_unid_terminales" && manejo != "UTAprimario_Ventilacion_indep.")
    return;
  Numero(b, en, "        Nº equipos ventilación", &G::NEquiposVent, " ", 0, "");
  if (manejo != "UTA") return;
  Numero(b, en, "        Caudal UTA", &G::CaudalUTA, " m3/h", 0, "");
  Texto(b, en, "        Recuperador", &G::Recuperador);
  Texto(b, en, "        Control CO2", &G::TipoCO2);
  Numero(b, en, "        Consumo ventilador", &G::WRecuperador, " W", 0, "");
  Texto(b, en, "        Control caudal", &G::ControlVent);
  Texto(b, en, "        Control Humedad", &G::UTAHumectacion);
  if (a.UTAHumectacion == "HumectadorVapor" || a.UTAHumectacion == "HumectadorAgua")
    Numero(b, en, "        Humedad relativa mínima", &G::HRmin, " %", 0, "");
  const std::string& r = a.Recuperador;
  if (r == "SensibleSinBypass" || r == "EntalpicoSinBypass" || r == "SensibleConBypass" || r == "EntalpicoConBypass") {
    Numero(b, en, "        Eficiencia recuperador sensible", &G::Eficiencia_recuperador, " %", 0, "");
    if (r == "EntalpicoSinBypass" || r == "EntalpicoConBypass")
      Numero(b, en, "        Eficiencia recuperador entálpico", &G::Eficiencia_recuperador_Ental, " %", 0, "");
    if (r == "SensibleConBypass") LineasBypass(b, en);
    Numero(b, en, "        Relación masas", &G::ERelaMasa, " ", 2, "");
  }
  if (a.TipoCO2 == "Coef. operacionales + freecooling" || a.TipoCO2 == "SondaCO2 con freecooling") {
    Texto(b, en, "        Control freecooling", &G::UTAFreeCooling);
    Numero(b, en, "        Temperatura máxima by-pass", &G::Temaxrec, " ºC", 0, "");
    Numero(b, en, "        Temperatura mínima impulsión con freecooling", &G::TminImp, " ºC", 0, "");
  }
}

}  // namespace

Lineas SeccionesSolarVentilacion(const Entrada& en) {
  Escritor e;
  Fotovoltaica(e, en);
  SolarTermica(e, en);
  Ventilacion(e, en);
  return e.lineas;
}

}  // namespace descripcion
