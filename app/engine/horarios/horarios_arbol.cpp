#include "app/engine/horarios/horarios_arbol.h"

#include <span>
#include <string_view>

#include "app/engine/base_calculo.h"
#include "app/engine/calculo.h"
#include "app/engine/horarios/horarios_ficheros.h"
#include "app/engine/resultados/aporte_solar.h"
#include "app/model/edificio.h"
#include "app/model/sistema_residencial.h"

namespace horarios {

namespace {

// An installation output: label, code stem, unit.
struct Candidata {
  const char* etiqueta;
  const char* codigo;
  const char* unidad;
};

constexpr Candidata kACS[] = {
    {"Calor aporte Calentador ", "QACS_CL", "(kWh)"},     {"Consumo Calentador ", "CACS_CL", "(kWh)"},
    {"Rendimiento Calentador ", "RendACS_CL", "()"},      {"Calor BC Dedicada ", "QACS_BCD", "(kWh)"},
    {"Consumo BC Dedicada  ", "CACS_BCD", "(kWh)"},        {"COP BC Dedicada ", "RendACS_BCD", "()"},
    {"Calor Bomba Calor ", "QACS_BC", "(kWh)"},           {"Consumo Bomba Calor ", "CACS_BC", "(kWh)"},
    {"COP Bomba Calor ", "RendACS_BC", "()"},             {"Resistencia Apoyo ", "QACS_RA", "(kWh)"},
    {"Calor aporte Caldera ", "QACS_CA", "(kWh)"},        {"Consumo Caldera ", "CACS_CA", "(kWh)"},
    {"Rendimiento Caldera ", "RendACS_CA", "()"},         {"Calor aporte Termo ", "QACS_TE", "(kWh)"},
    {"Consumo Termo ", "CACS_TE", "(kWh)"},               {"Rendimiento Termo ", "RendACS_TE", "()"},
    {"Calor aporte Interacumulador ", "QACS_IE", "(kWh)"}, {"Consumo Interacumulador ", "CACS_IE", "(kWh)"},
    {"Rendimiento Interacumulador ", "RendACS_IE", "()"},
};

constexpr Candidata kACSCalefaccion[] = {
    {"Calor aporte Caldera ", "QACC_CA", "(kWh)"},  {"Consumo Caldera ", "CACC_CA", "(kWh)"},
    {"Rendimiento Caldera ", "RendACC_CA", "()"},   {"Calor Bomba Calor ", "QACC_BC", "(kWh)"},
    {"Consumo Bomba Calor ", "CACC_BC", "(kWh)"},   {"COP Bomba Calor ", "RendACC_BC", "()"},
    {"Calor Caldera Mixta ", "QACC_CM", "(kWh)"},   {"Consumo Caldera Mixta ", "CACC_CM", "(kWh)"},
    {"Rendimiento Caldera Mixta ", "RendACC_CM", "()"}, {"Resistencia Apoyo ", "QACC_RA", "(kWh)"},
};

constexpr Candidata kDepositosACS[] = {
    {"Temp.salida depósito acs ", "TD1_", "(ºC)"},        {"Temp.salida depósito acs ", "TD2_", "(ºC)"},
    {"Temp.salida depósito acs ", "TD3_", "(ºC)"},        {"Temp.salida depósito acs ", "TD4_", "(ºC)"},
    {"Temp.salida depósito acs ", "TD5_", "(ºC)"},        {"Pérdidas depósito acs ", "PDACS", "(kWh)"},
    {"Pérdidas retorno ", "PRET", "(kWh)"},               {"Consumo bomba retorno ", "WRET", "(Wh)"},
    {"Consumo bomba generador 1 ", "WGEN1", "(Wh)"},      {"Consumo bomba generador 2 ", "WGEN2", "(Wh)"},
    {"Consumo bomba depósito ", "WDEP", "(Wh)"},          {"Consumo bomba intercambiador ", "WINT", "(Wh)"},
    {"Consumo bomba zona calefacción ", "WSBZ", "(Wh)"},
};

constexpr Candidata kCalefaccion[] = {
    {"Calor aporte Caldera ", "QCAL_CA", "(kWh)"},
    {"Consumo Caldera ", "CCAL_CA", "(kWh)"},
    {"Rendimiento Caldera ", "RendCAL_CA", "()"},
    {"Calor Bomba Calor Aire-Agua ", "QCAL_BC", "(kWh)"},
    {"Consumo Bomba Calor Aire-Agua ", "CCAL_BC", "(kWh)"},
    {"COP Bomba Calor Aire-Agua ", "RendCAL_BC", "()"},
    {"Calor Radiadores Eléctricos ", "QCAL_RE", "(kWh)"},
    {"Consumo Radiadores Eléctricos ", "CCAL_RE", "(kWh)"},
    {"Rendimiento Radiadores Eléctricos ", "RendCAL_RE", "()"},
    {"COP Equipo Ventana ", "RendCAL_EV", "()"},
    {"Calor Equipo Split ", "QCAL_ES", "(kWh)"},
    {"Consumo Equipo Split ", "CCAL_ES", "(kWh)"},
    {"COP Equipo Split ", "RendCAL_ES", "()"},
    {"Calor Equipo Conductos ", "QCAL_EC", "(kWh)"},
    {"Consumo Equipo Conductos ", "CCAL_EC", "(kWh)"},
    {"COP Equipo Conductos ", "RendCAL_EC", "()"},
    {"Calor Caudal refrigerante variable ", "QCAL_VRV", "(kWh)"},
    {"Consumo Caudal refrigerante variable ", "CCAL_VRV", "(kWh)"},
    {"COP Caudal refrigerante variable ", "RendCAL_VRV", "()"},
    {"Calor Rooftop ", "QCAL_RFT", "(kWh)"},
    {"Consumo Rooftop ", "CCAL_RFT", "(kWh)"},
    {"COP Rooftop ", "RendCAL_RFT", "()"},
    {"Calor E.Rend.Est.Agua ", "QCAL_REW", "(kWh)"},
    {"Consumo E.Rend.Est.Agua ", "CCAL_REW", "(kWh)"},
    {"COP E.Rend.Est.Agua ", "RendCAL_REW", "()"},
    {"Calor E.Rend.Estacional ", "QCAL_RER", "(kWh)"},
    {"Consumo E.Rend.Estacional ", "CCAL_RER", "(kWh)"},
    {"COP E.Rend.Estacionale ", "RendCAL_RER", "()"},
    {"Calor Equipo Ventana ", "QCAL_EV", "(kWh)"},
    {"Consumo Equipo Ventana ", "CCAL_EV", "(kWh)"},
};

constexpr Candidata kRefrigeracion[] = {
    {"Frio Sensible Equipo Ventana ", "QREF_EV", "(kWh)"},
    {"Frio Total Equipo Ventana ", "QTREF_EV", "(kWh)"},
    {"Consumo Equipo Ventana ", "CREF_EV", "(kWh)"},
    {"EER Equipo Ventana ", "RendREF_EV", "()"},
    {"Frio Sensible Equipo Split ", "QREF_ES", "(kWh)"},
    {"Frio Total Equipo Split ", "QTREF_ES", "(kWh)"},
    {"Consumo Equipo Split ", "CREF_ES", "(kWh)"},
    {"EER Equipo Split ", "RendREF_ES", "()"},
    {"Frio Sensible Equipo Conductos ", "QREF_EC", "(kWh)"},
    {"Frio Total Equipo Conductos ", "QTREF_EC", "(kWh)"},
    {"Consumo Equipo Conductos ", "CREF_EC", "(kWh)"},
    {"EER Equipo Conductos ", "RendREF_EC", "()"},
    {"Frio Sensible Caudal refrigerante variable ", "QREF_VRV", "(kWh)"},
    {"Frio Total Caudal refrigerante variable ", "QTREF_VRV", "(kWh)"},
    {"Consumo Caudal refrigerante variable ", "CREF_VRV", "(kWh)"},
    {"EER Caudal refrigerante variable ", "RendREF_VRV", "()"},
    {"Frio Sensible Rooftop ", "QREF_RFT", "(kWh)"},
    {"Frio Total Rooftop ", "QTREF_RFT", "(kWh)"},
    {"Consumo Rooftop ", "CREF_RFT", "(kWh)"},
    {"EER Rooftop ", "RendREF_RFT", "()"},
    {"Frio Sensible Equipo MultiSplit ", "QREF_EM", "(kWh)"},
    {"Frio Total Equipo MultiSplit ", "QTREF_EM", "(kWh)"},
    {"Consumo Equipo MultiSplit ", "CREF_EM", "(kWh)"},
    {"EER Equipo MultiSplit ", "RendREF_EM", "()"},
    {"Frio Sensible Bomba Calor Aire-Agua ", "QREF_BC", "(kWh)"},
    {"Frio Total Bomba Calor Aire-Agua ", "QTREF_BC", "(kWh)"},
    {"Consumo Equipo Bomba Calor Aire-Agua ", "CREF_BC", "(kWh)"},
    {"EER Equipo Bomba Calor Aire-Agua ", "RendREF_BC", "()"},
    {"Frio Sensible Enfriadora agua cond.aire ", "QREF_EA", "(kWh)"},
    {"Frio Total Enfrriadora agua cond.aire ", "QTREF_EA", "(kWh)"},
    {"Consumo Equipo Enfriadora agua cond.aire ", "CREF_EA", "(kWh)"},
    {"EER Equipo Enfriadora agua cond.aire ", "RendREF_EA", "()"},
    {"Frio sensible E.Rend.Estacional ", "QREF_RER", "(kWh)"},
    {"Consumo E.Rend.Estacional ", "CREF_RER", "(kWh)"},
    {"Frio total E.Rend.Estacional ", "QTREF_RER", "(kWh)"},
    {"EER E.Rend.Estacional ", "RendREF_RER", "()"},
    {"Frio sensible E.Rend.Est.Agua ", "QREF_REW", "(kWh)"},
    {"Consumo E.Rend.Est.Agua ", "CREF_REW", "(kWh)"},
    {"Frio total E.Rend.Est.Agua ", "QTREF_REW", "(kWh)"},
    {"EER E.Rend.Est.Agua ", "RendREF_REW", "()"},
};

constexpr Candidata kBombasServicioSimple[] = {
    {"Bomba distribución ", "WSBZ", "(Wh)"},
    {"Bomba generador 1 ", "WGEN1", "(Wh)"},
    {"Bomba generador 2 ", "WGEN2", "(Wh)"},
    {"Consumo ventiladores UT ", "WVEMI", "(kWh)"},
};

constexpr Candidata kBombasCalefaccionRefrigeracion[] = {
    {"Bomba distribución ", "WSBZC", "(Wh)"},  {"Bomba generador 1 ", "WGEN1C", "(Wh)"},
    {"Bomba generador 2 ", "WGEN2C", "(Wh)"},  {"Consumo ventiladores UT ", "WVEMIC", "(kWh)"},
    {"Bomba distribución ", "WSBZR", "(Wh)"},  {"Bomba generador 1 ", "WGEN1R", "(Wh)"},
    {"Bomba generador 2 ", "WGEN2R", "(Wh)"},  {"Consumo ventiladores UT ", "WVEMIR", "(kWh)"},
};

// A fixed group: its node and its unconditional variables.
struct Grupo {
  const char* nombre;
  std::span<const char* const> variables;
};

constexpr const char* kVarios[] = {"Demanda calef+refrig. DT(kWh)", "Dif.Temp.Consigna DIFT(ºC)"};
constexpr const char* kLocal[] = {"Temp.seca local TSL(ºC)", "Temp.húmeda local THL(ºC)",
                                  "Hum.relativa local FIL(%)", "Hum.específica local WL(gr/kg)"};
constexpr const char* kExterior[] = {
    "Temp.seca TSE(ºC)",           "Temp.húmeda THE(ºC)",           "Temp.cielo TCIE(ºC)",
    "Hum.relativa FIE(%)",         "Hum.específica WE(gr/kg)",      "Temp.agua red TWR(ºC)",
    "Rad.directa RDIR(kWh/m2)",    "Rad.difusa RDIF(kWh/m2)",       "Rad.total Horizontal RTHz(kWh/m2)",
    "Rad.total Norte RTN(kWh/m2)", "Rad.total Este RTE(kWh/m2)",    "Rad.total SurEste RTSE(kWh/m2)",
    "Rad.total Sur RTS(kWh/m2)",   "Rad.total SurOeste RTSW(kWh/m2)", "Rad.total Oeste RTW(kWh/m2)"};
constexpr const char* kOperacionales[] = {
    "Termostato Calefacción TCR(ºC)",      "Termostato Refrigeración TRR(ºC)", "Calor sensible ocupantes DOCUP(kWh)",
    "Calor iuminación DILU(kWh)",          "Calor equipos DEQU(kWh)",          "Caudal ventilación QV(m3/h)",
    "Caudal agua a 60ºC CW60(l/h)"};
constexpr const char* kGrupoACS[] = {"Demanda DACS(kWh)", "Caudal agua caliente CWT(l/h)",
                                     "Temp. agua caliente TWC(ºC)", "Calor aportado defecto DACSD(kWh)",
                                     "Consumo defecto CACSD(kWh)"};
constexpr const char* kGrupoCalefaccion[] = {"Demanda sensible DCAL(kWh)", "Calor aportado defecto DCALD(kWh)",
                                             "Consumo defecto CCALD(kWh)"};
constexpr const char* kGrupoRefrigeracion[] = {"Demanda sensible DREF(kWh)",
                                               "Frio sensible aportado defecto DREFD(kWh)",
                                               "Consumo defecto CREFD(kWh)"};
constexpr const char* kGrupoVentilacion[] = {"Consumo ventilación CV(Wh)", "Demanda Sensible Ventilación DVENT(kWh)",
                                             "Caudal aire exterior CAE(m3/h)", "Caudal aire uta CUTA(m3/h)"};

constexpr Grupo kGrupos[] = {
    {"Varios", kVarios},
    {"Local", kLocal},
    {"Exterior", kExterior},
    {"Operacionales y funcionales", kOperacionales},
    {"ACS", kGrupoACS},
    {"Calefacción", kGrupoCalefaccion},
    {"Refrigeración", kGrupoRefrigeracion},
    {"Ventilación", kGrupoVentilacion},
};

constexpr const char* kQIR = "Calor intercambiado recuperador QIR(kWh)";
constexpr const char* kTSR = "Temp. salida recuperador TSR(ºC)";
constexpr const char* kHBP = "Horas ByPass HBP(-)";
constexpr const char* kHFC = "Horas FreeCooling HFC(-)";
constexpr const char* kQEH = "Calor extra humectador QEH(kWh)";

bool EsUnoDe(std::string_view t, std::initializer_list<std::string_view> valores) {
  for (std::string_view v : valores)
    if (t == v) return true;
  return false;
}

// The conditional variables of the group "Ventilación".
void VariablesVentilacion(const DatosGenerales& dg, ArbolVariables& a) {
  auto anadir = [&a](const char* t) { a.push_back({t, 1}); };
  if (dg.PerfilUso < 3) {
    const bool sensible = EsUnoDe(dg.Recuperador, {"SensibleConBypass", "SensibleSinBypass"});
    if (dg.TipoVentilacion2 == "Mecanica" && sensible) {
      anadir(kQIR);
      anadir(kTSR);
      if (dg.Recuperador == "SensibleConBypass") anadir(kHBP);
    }
    return;
  }
  if (dg.ManejoVentilacion == "TomaUT") return;
  if (EsUnoDe(dg.TipoCO2, {"Coef. operacionales + freecooling", "SondaCO2 con freecooling"})) anadir(kHFC);
  if (EsUnoDe(dg.Recuperador, {"SensibleConBypass", "EntalpicoConBypass"})) anadir(kHBP);
  if (EsUnoDe(dg.Recuperador, {"SensibleConBypass", "SensibleSinBypass", "EntalpicoConBypass", "EntalpicoSinBypass"})) {
    anadir(kQIR);
    anadir(kTSR);
  }
  if (dg.UTAHumectacion != "HumectadorNo") anadir(kQEH);
}

bool TieneAtributo(const XMLNode& item, const std::string& nombre) { return item.getAttribute(nombre.c_str()) != nullptr; }

void Candidatas(std::span<const Candidata> tabla, const std::string& numero, const XMLNode& primeraHora,
                ArbolVariables& a) {
  for (const Candidata& c : tabla) {
    const std::string codigo = numero + c.codigo;
    if (TieneAtributo(primeraHora, codigo)) a.push_back({c.etiqueta + codigo + c.unidad, 2});
  }
}

// The nodes of one system: the system node, its installation node and the
// outputs of its run.
void RamaSistema(const SistemaResidencial& s, int posicion, const XMLNode& primeraHora, ArbolVariables& a) {
  const std::string servicio = s.GetTipoSistema();
  a.push_back({"Instalación " + servicio, 0});
  std::string instalacion;
  if (s.NumInstalaciones() > 0) {
    const Instalaciones& i = *s.GetInstalaciones(0);
    instalacion = i.Seleccion + " (" + std::to_string(i.NEquipos) + " equipos)";
  }
  a.push_back({instalacion, 1});
  const std::string n = std::to_string(posicion + 1);
  if (servicio == "ACS") Candidatas(kACS, n, primeraHora, a);
  if (servicio == "ACS+Calefaccion") Candidatas(kACSCalefaccion, n, primeraHora, a);
  if (servicio == "ACS" || servicio == "ACS+Calefaccion") Candidatas(kDepositosACS, n, primeraHora, a);
  if (servicio == "Calefaccion" || servicio == "Calefaccion+Refrigeracion") Candidatas(kCalefaccion, n, primeraHora, a);
  if (servicio == "Refrigeracion" || servicio == "Calefaccion+Refrigeracion")
    Candidatas(kRefrigeracion, n, primeraHora, a);
  if (servicio == "Calefaccion" || servicio == "Refrigeracion") Candidatas(kBombasServicioSimple, n, primeraHora, a);
  if (servicio == "Calefaccion+Refrigeracion") Candidatas(kBombasCalefaccionRefrigeracion, n, primeraHora, a);
}

void GrupoSolarTermico(const Edificio& e, const XMLNode& primeraHora, ArbolVariables& a) {
  const calculo* c = e.GetCalculo();
  if (c == nullptr) return;
  const BaseCalculo& b = c->Base();
  float suma = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m)
    suma = suma + b.EnergiaCaptadaSolar[m] - b.PerdidaTuberiasSolar[m] - b.PerdidaDepositoSolar[m];
  // A typed share's heat is booked with no hourly series of a field.
  if (!(suma > 0.0f) || aporte_solar::Declarado(e)) return;
  a.push_back({"Inst.Solar térmica", 0});
  auto anadir = [&a](const char* t) { a.push_back({t, 1}); };
  anadir("Rad.total captadores RTC(kWh)");
  anadir("Aporte solar captadores EASC(kWh)");
  if (primeraHora.getAttribute("PDS") != nullptr) {
    anadir("Pérdidas depósito solar PDS(kWh)");
    anadir("Temp.depósito solar TDS1(ºC)");
    anadir("Temp.depósito solar TDS2(ºC)");
    anadir("Temp.depósito solar TDS3(ºC)");
    anadir("Temp.depósito solar TDS4(ºC)");
    anadir("Temp.depósito solar TDS5(ºC)");
  }
  anadir("Pérdidas tuberias captadores PTCS(kWh)");
  if (primeraHora.getAttribute("WDEPS") != nullptr) anadir("Consumo bomba depósito solar BDEPS(Wh)");
  anadir("Consumo bomba captadores solares BCS(Wh)");
  if (primeraHora.getAttribute("WRECS") != nullptr) anadir("Consumo bomba recirculación solar BRECS(Wh)");
}

void GrupoFotovoltaico(const DatosGenerales& dg, ArbolVariables& a) {
  if (!(dg.PotPico_FV + dg.PotPico_FV2 + dg.PotPico_FV3 > 0.0f)) return;
  a.push_back({"Fotovoltáica", 0});
  a.push_back({"Rad.total paneles RTP(kWh)", 1});
  a.push_back({"Aporte solar fotovoltáico ASF(kWh)", 1});
}

}  // namespace

ArbolVariables ArbolDeVariables(const Edificio& e, const XMLNode& primeraHora) {
  const DatosGenerales& dg = e.ConsultarDatosGenerales();
  ArbolVariables a;
  a.reserve(128);
  for (const Grupo& g : kGrupos) {
    a.push_back({g.nombre, 0});
    for (const char* v : g.variables) a.push_back({v, 1});
  }
  VariablesVentilacion(dg, a);
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) RamaSistema(*e.GetSistemaResidencial(i), i, primeraHora, a);
  GrupoSolarTermico(e, primeraHora, a);
  GrupoFotovoltaico(dg, a);
  return a;
}

bool ConstruirArbolVariables(const Edificio& e, ArbolVariables* arbol) {
  const XMLNode raiz = AbrirFicheroHorario(e, FicheroHorario::PruebaBis, Comprobacion::SoloRaiz);
  if (raiz.isEmpty()) return false;
  *arbol = ArbolDeVariables(e, raiz.getChildNode(0));
  return true;
}

}  // namespace horarios
