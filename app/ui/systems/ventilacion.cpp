#include "app/ui/systems/ventilacion.h"

#include <cmath>

#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/edificio.h"
#include "app/ui/systems/reglas.h"

namespace equipos {

// ---------------------------------------------------------------------------
// Options
// ---------------------------------------------------------------------------

std::string RecuperadorDeItem(int item, const std::string& actual) {
  static const char* const kTextos[] = {"No", "SensibleSinBypass", "SensibleConBypass", "EntalpicoSinBypass",
                                        "EntalpicoConBypass"};
  return item >= 0 && item < 5 ? kTextos[item] : actual;
}

std::string FreeCoolingDeItem(int item) { return item == 1 ? "FreeCoolingEntalpico" : "FreeCoolingTermico"; }

std::string HumectacionDeItem(int item) {
  if (item == 1) return "HumectadorVapor";
  if (item == 2) return "HumectadorAgua";
  return "HumectadorNo";
}

std::string TipoVentilacionDeItem(int item, const std::string& actual) {
  if (item == 0) return "Hibrida";
  if (item == 1) return "Mecanica";
  return actual;
}

std::string ManejoVentanasDeItem(int item, const std::string& actual) {
  if (item == 0) return "Abiertas";
  if (item == 1) return "Cerradas";
  return actual;
}

std::string ControlVentDeItem(int item) { return item == 1 ? "Variador de frecuencia" : "Control por compuertas"; }

std::string TipologiaDeItems(int k, int s) {
  if (k == 2) return "UTA";
  if (k == 1 && s == 0) return "UTAprimario_a_unid_terminales";
  if (k == 1 && s == 1) return "UTAprimario_Ventilacion_indep.";
  return "TomaUT";
}

bool TipologiaGuardada(int k, const std::string& tipologia) {
  return (k == 1 && EsPrimario(tipologia)) || (k == 0 && tipologia == "TomaUT");
}

// ---------------------------------------------------------------------------
// Drawing tables
// ---------------------------------------------------------------------------

bool EsPrimario(const std::string& manejo) {
  return manejo == "UTAprimario_a_unid_terminales" || manejo == "UTAprimario_Ventilacion_indep.";
}

bool EsUnidadTratamiento(const std::string& manejo) { return EsPrimario(manejo) || manejo == "UTA"; }

FilaTipologia Tipologia(const std::string& manejo) {
  if (manejo == "UTAprimario_a_unid_terminales") return {1, 0, "UTAP_A_UT.bmp"};
  if (manejo == "UTAprimario_Ventilacion_indep.") return {1, 1, "UTAP_Indep.bmp"};
  if (manejo == "UTA") return {2, -1, "UTA.bmp"};
  return {0, -1, "Ventilacion_en_unidades_terminales.bmp"};
}

const FilaRecuperador* Recuperador(const std::string& recuperador) {
  static const struct {
    const char* texto;
    FilaRecuperador fila;
  } kFilas[] = {
      {"No", {0, "RecupNo.bmp", "MezclaSinByPass.bmp", "SinMezclaByPass.bmp", false, false, false, false}},
      {"SensibleSinBypass",
       {1, "RecupSen.bmp", "MezclaSinByPass.bmp", "SinMezclaByPass.bmp", true, false, true, false}},
      {"SensibleConBypass", {2, "RecupSen.bmp", "MezclaConByPass.bmp", "SinMezcla.bmp", true, false, true, true}},
      {"EntalpicoSinBypass",
       {3, "RecupEnt.bmp", "MezclaSinByPass.bmp", "SinMezclaByPass.bmp", true, true, true, false}},
      {"EntalpicoConBypass", {4, "RecupEnt.bmp", "MezclaConByPass.bmp", "SinMezcla.bmp", true, true, true, true}},
  };
  for (const auto& f : kFilas)
    if (recuperador == f.texto) return &f.fila;
  return nullptr;
}

int ItemCO2(const std::string& tipo) {
  if (tipo == "Coef. operacionales + freecooling") return 1;
  if (tipo == "Proporcional al nº personas (sonda CO2)") return 2;
  if (tipo == "SondaCO2 con freecooling") return 3;
  // "Caudal definido en coef. operacionales" of older projects reads as the first item.
  return 0;
}

bool CO2ConFreeCooling(const std::string& tipo) {
  const int i = ItemCO2(tipo);
  return i == 1 || i == 3;
}

std::string ImagenBateria(const Edificio& edificio, const DatosGenerales& d) {
  bool calor = false, frio = false;
  if (d.Equipos_Defecto == "SI") {
    calor = frio = true;
  } else {
    static const char* const kServidos[] = {"Radiadores + Sist.Vent.",   "Fancoil + Sist.Vent.",
                                            "Conductos + Sist.Vent.",    "Suelo radiante + Sist.Vent.",
                                            "Unid.Interior + Sist.Vent.", "Sist.Vent."};
    for (int i = 0; i < edificio.NumSistemasResidenciales(); ++i) {
      const SistemaResidencial* s = edificio.GetSistemaResidencial(i);
      // A system without installation is not served by the ventilation.
      if (s == nullptr || s->NumInstalaciones() == 0) continue;
      const std::string& emisor = s->GetInstalaciones(0)->Emisor;
      bool servido = false;
      for (const char* e : kServidos) servido = servido || emisor == e;
      if (!servido) continue;
      const std::string tipo = s->GetTipoSistema();
      if (tipo == "Calefaccion+Refrigeracion") calor = frio = true;
      if (tipo == "Calefaccion") calor = true;
      if (tipo == "Refrigeracion") frio = true;
    }
  }
  std::string nombre = calor && frio ? "Bateria2FrioCalor" : calor ? "Bateria1Calor" : frio ? "Bateria1Frio" : "Bateria0";
  if (d.ControlVent == "Variador de frecuencia") nombre += "Frecu";
  return nombre + ".bmp";
}

// ---------------------------------------------------------------------------
// Derived figures
// ---------------------------------------------------------------------------

int UnidadesResidenciales(const Edificio& edificio, const DatosGenerales& d) {
  if (d.PerfilUso != 1 || d.TipoVentilacion2 != "Mecanica") return 1;
  int n = 0;
  for (int v : edificio.GetVentilacion().N_viviendas) n += v;
  return n;
}

float CaudalResidencial(const Edificio& edificio) { return basicas::CaudalDiseno(edificio); }

EntradaConsumo EntradaConsumoDe(const Edificio& edificio) {
  const DatosGenerales& d = edificio.ConsultarDatosGenerales();
  EntradaConsumo e;
  e.perfil = d.PerfilUso;
  e.recuperador = d.Recuperador;
  e.manejo = d.ManejoVentilacion;
  e.exterior = basicas::CaudalDiseno(edificio);
  e.unidades = d.NEquiposVent;
  e.eficiencia = d.Eficiencia_recuperador;
  if (d.PerfilUso >= 3 && d.ManejoVentilacion == "UTA") e.caudalUTA = d.CaudalUTA;
  e.recuperacion = d.WRecuperador;
  e.bypass = d.WRecuperadorr;
  return e;
}

std::string TextoCaudalUnidad(float caudal, float unidades, int decimales) {
  if (unidades == 0 || std::isnan(unidades)) return "-";
  return TextoVentilacion(caudal * (1.0f / 3.6f) / unidades, decimales);
}

std::string TextoVentilacion(float valor, int decimales) {
  if (decimales > 0) return TextoNumero(valor, decimales);
  if (!std::isfinite(valor)) return "0";
  return std::to_string(static_cast<long long>(std::floor(static_cast<double>(valor) + 0.5)));
}

// ---------------------------------------------------------------------------
// Fan consumption
// ---------------------------------------------------------------------------

Consumo ConsumoVentiladores(const EntradaConsumo& e) { return basicas::ConsumoVentiladores(e); }

// ---------------------------------------------------------------------------
// Keyed edits
// ---------------------------------------------------------------------------

const std::array<EditVentilacion, 13>& EditsVentilacion() {
  static const std::array<EditVentilacion, 13> kEdits = {{
      {"EEfiRecupe", 0, &DatosGenerales::Eficiencia_recuperador},
      {"EEfiRecuperadorEntal", 0, &DatosGenerales::Eficiencia_recuperador_Ental},
      {"ERealMasa", 2, &DatosGenerales::ERelaMasa},
      {"EditWVent", 0, &DatosGenerales::WRecuperador},
      {"EditWVentr", 0, &DatosGenerales::WRecuperadorr},
      {"EditTeminrec", 1, &DatosGenerales::Teminrec},
      {"EditTemaxrec", 1, &DatosGenerales::Temaxrec},
      {"ETminImp", 1, &DatosGenerales::TminImp},
      {"EHRmin", 0, &DatosGenerales::HRmin},
      {"ENEquiposVent", 0, &DatosGenerales::NEquiposVent},
      {"EditRendVent", 2, &DatosGenerales::RendVentToma},
      // The pressure drop: whole Pa, as it is stored.
      {"EPerdPresionVent", 0, &DatosGenerales::PerdPresionToma},
      {"ECaudalUTA", 0, &DatosGenerales::CaudalUTA},
  }};
  return kEdits;
}

const char* ClaveDe(const EditVentilacion& e) {
  const rangos::Campo<DatosGenerales>* c = rangos::CampoDe(e.miembro);
  return c != nullptr && c->clave != nullptr ? c->clave : "Cualquiera";
}

// ---------------------------------------------------------------------------
// Help
// ---------------------------------------------------------------------------

const std::string& AyudaPotenciaEspecifica() {
  static const std::string kTexto =
      "Estos equipos deben cumplir el reglamento UE 1253/2014 y a partir del 1 Enero de 2018 "
      "la potencia específica (W/m3/s) debe ser menor del valor 1100+(EFIt-0,73)*3000-300*q/2" +
      std::string(75, ' ') + "El botón adyacente realiza esos cálculos";
  return kTexto;
}

const std::string& AyudaReduccionCaudal() {
  static const std::string kTexto =
      "Se reduce el caudal en función de lo indicado en los coeficientes operacionales para la ventilación ó se "
      "hace proporcionalmente al porcentaje de ocupantes indicado en los coeficientes operacionales, (sonda CO2), "
      "en ambos casos con una reducción máxima del 70%" +
      std::string(136, ' ') + "Se disminuye la potencia consumida por los ventiladores :" + std::string(20, ' ') +
      "Compuerta: linealmente (con una reducción máxima del 30%" + std::string(21, ' ') +
      "Variador: proporcional al cubo de la reducción de caudal (con un pequeño incremento por rendimiento)";
  return kTexto;
}

}  // namespace equipos
