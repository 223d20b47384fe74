#include "app/ui/systems/reglas.h"

#include <array>

#include "app/engine/instalaciones/instalaciones_ofertas.h"
#include "platform/rtl/numeros.h"

namespace equipos {

// ---------------------------------------------------------------------------
// Services
// ---------------------------------------------------------------------------

const std::vector<Servicio>& Servicios() {
  static const std::vector<Servicio> s = {
      {"Calefaccion+Refrigeracion", 0, "Calef+Refrig", "GeneradorCaleRefri", "CBRaizCaleRefri", "CaleRefri"},
      {"Refrigeracion", 1, "Refrigeración", "GeneradorRefri", "CBRaizRefri", "Refri"},
      {"Calefaccion", 2, "Calefacción", "GeneradorCale", "CBRaizCale", "Cale"},
      {"ACS", 3, "ACS", "GeneradorACS", "CBRaizACS", "ACS"},
      {"ACS+Calefaccion", 4, "ACS+Calef", "GeneradorMixto", "CBRaizMixto", "Mixto"},
      {"ACS+Calefaccion+Refrigeracion", 5, "ACS+Calef+Refrig", "GeneradorT", "CBRaizT", "T"},
  };
  return s;
}

const Servicio* ServicioDeTexto(std::string_view texto) {
  for (const Servicio& s : Servicios())
    if (texto == s.texto) return &s;
  return nullptr;
}

const Servicio* ServicioDePosicion(int posicion) {
  for (const Servicio& s : Servicios())
    if (posicion == s.posicion) return &s;
  return nullptr;
}

std::string TextoPanelDePosicion(int posicion) {
  const Servicio* s = ServicioDePosicion(posicion);
  return s ? s->textoPanel : "";
}

std::string TextoServicio(int indice) {
  // The add-service group offers the first five services only.
  const Servicio* s = indice >= 0 && indice <= 4 ? ServicioDePosicion(indice) : nullptr;
  return s ? s->texto : "";
}

std::string TextoTipologia(int indice) {
  if (indice == 0) return "Centralizada/Bloque";
  if (indice == 1) return "Individual/Vivienda";
  return "";
}

std::vector<std::string> ListarGeneradores(const std::string& tipologia, const std::string& servicio, int perfilUso) {
  return instal::GeneradoresOfrecidos(tipologia, servicio, perfilUso);
}

// ---------------------------------------------------------------------------
// Default sizing
// ---------------------------------------------------------------------------

namespace {

// Winter letter and summer number of a zone code the tables know; false for any other code.
bool PartesZona(const std::string& zona, char& letra, int& numero) {
  const bool canaria = !zona.empty() && zona.back() == 'c';
  const std::string base = canaria ? zona.substr(0, zona.size() - 1) : zona;
  if (base.size() == 5 && base.compare(0, 4, "alfa") == 0) {
    if (!canaria) return false;  // the tables list "alfa" zones with their suffix only
    letra = 'a';
  } else if (base.size() == 2 && base[0] >= 'A' && base[0] <= 'E') {
    letra = base[0];
  } else {
    return false;
  }
  const char n = base.back();
  if (n < '1' || n > '4') return false;
  numero = n - '0';
  return true;
}

float AreaPrimeraZona(const Edificio& e) { return e.NumRecintos() > 0 ? e.GetRecinto(0)->Suelo_habitable_m2 : 0.0f; }

float PotenciaDefecto(const Edificio& e, const Instalaciones& ins, float wm2) {
  const DatosGenerales& d = e.ConsultarDatosGenerales();
  double divisor = 1, multiplicador = 1;
  if (d.PerfilUso == 1 && ins.TipoInstalacionesG == "Individual/Vivienda") {
    int viviendas = 0;
    for (int n : e.GetVentilacion().N_viviendas) viviendas += n;
    divisor = viviendas > 0 ? viviendas : 1;  // no dwellings entered: one
  } else if (d.PerfilUso == 2 && ins.TipoInstalacionesG == "Centralizada/Bloque") {
    multiplicador = d.NVBloqueF;
  }
  const double area = AreaPrimeraZona(e);
  const double p = d.PerfilUso == 2 ? area * (wm2 * 0.001) * multiplicador : area * (wm2 * 0.001) / divisor;
  return static_cast<float>(p);
}

}  // namespace

float PotenciaInviernoZona(const std::string& zona) {
  char letra = 0;
  int numero = 0;
  if (!PartesZona(zona, letra, numero)) return 0;
  switch (letra) {
    case 'a':
      return 10;
    case 'A':
      return 35;
    case 'B':
      return 45;
    case 'C':
      return 50;
    case 'D':
      return 55;
    case 'E':
      return 60;
  }
  return 0;
}

float PotenciaVeranoZona(const std::string& zona) {
  char letra = 0;
  int numero = 0;
  if (!PartesZona(zona, letra, numero)) return 0;
  static constexpr std::array<float, 5> kPorNumero = {0, 40, 40, 50, 60};
  return kPorNumero[static_cast<size_t>(numero)];
}

float PotenciaCalefaccionDefecto(const Edificio& edificio, const Instalaciones& instalacion) {
  return PotenciaDefecto(edificio, instalacion, PotenciaInviernoZona(edificio.GetLocalizacion().ZonaClimatica));
}

float PotenciaRefrigeracionDefecto(const Edificio& edificio, const Instalaciones& instalacion) {
  return PotenciaDefecto(edificio, instalacion, PotenciaVeranoZona(edificio.GetLocalizacion().ZonaClimatica));
}

float CaudalUTADefecto(const Edificio& edificio) {
  const double w = PotenciaVeranoZona(edificio.GetLocalizacion().ZonaClimatica);
  return static_cast<float>(AreaPrimeraZona(edificio) * w * 0.001 * 3600 / 14.4);
}

// ---------------------------------------------------------------------------
// System tree
// ---------------------------------------------------------------------------

namespace {

std::string SufijoVentilacion(const std::string& manejo) {
  if (manejo == "UTAprimario_a_unid_terminales" || manejo == "UTAprimario_Ventilacion_indep.") return "UTAp";
  if (manejo == "UTA") return "UTA";
  return "";
}

std::string SufijoSistema(const Instalaciones* ins, const std::string& v) {
  if (!ins) return "";
  const std::string& s = ins->Seleccion;
  if (s == "Equipo de Ventana" || s == "Equipo Split" || s == "Equipo MultiSplit") return " (Unid.Interior)";
  if (s == "Equipo Conductos") return " (Conductos)";
  if (s == "Rend. estacional (refrigerante)" || s == "Rend. estacional") return "";
  const std::string& e = ins->Emisor;
  if (e == "Radiadores + Sist.Vent.") return "(Radiadores+" + v + ")";
  if (e == "Fancoil + Sist.Vent.") return " (Fancoil+" + v + ")";
  if (e == "Conductos + Sist.Vent.") return " (Conductos+" + v + ")";
  if (e == "Suelo radiante + Sist.Vent.") return " (Suelo radiante+" + v + ")";
  if (e == "Unid.Interior + Sist.Vent.") return " (Unid.Interior+" + v + ")";
  if (e == "Sist.Vent.") return " (" + v + ")";
  for (const char* simple : {"Radiadores", "Fancoil", "Conductos", "Suelo radiante", "Unid.Interior"})
    if (e == simple) return " (" + e + ")";
  return "";
}

std::string TextoRecuperadorResidencial(const std::string& r) {
  if (r == "No") return "Sin recuperador";
  if (r == "SensibleSinBypass" || r == "EntalpicoSinBypass") return "Recuperador sensible sin by-pass";
  if (r == "SensibleConBypass" || r == "EntalpicoConBypass") return "Recuperador sensible con by-pass";
  return "";
}

// The recovery unit of an air-handling arrangement, as stored ("EntalpicoConBypass").
std::string TextoRecuperador(const std::string& r) {
  if (r == "No") return "Sin Recuperador";
  const std::string tipo = r.rfind("Entalpico", 0) == 0 ? "entálpico" : r.rfind("Sensible", 0) == 0 ? "sensible" : r;
  const std::string bypass = r.find("ConBypass") != std::string::npos   ? " con by-pass"
                             : r.find("SinBypass") != std::string::npos ? " sin by-pass"
                                                                        : "";
  return "Recuperador " + tipo + bypass;
}

std::string TextoSistemaVentilacion(const std::string& manejo) {
  if (manejo == "TomaUT") return "Toma a U.T.";
  if (manejo == "UTAprimario_a_unid_terminales") return "UTA aire primario a U.T.";
  if (manejo == "UTAprimario_Ventilacion_indep.") return "UTA aire primario independ.";
  if (manejo == "UTA") return "UTA (Sistema todo aire)";
  return "";
}

void NodosVentilacion(const DatosGenerales& d, std::vector<NodoArbol>& nodos) {
  if (d.PerfilUso < 3) {
    std::string v = "Ventilación ";
    if (d.TipoVentilacion2 == "Hibrida")
      v += "Híbrida";
    else if (d.TipoVentilacion2 == "Mecanica")
      v += "Mecánica";
    nodos.push_back({v, 1});
    nodos.push_back(
        {std::string("Ventanas ") + (d.ManejoVentanas2 == "Cerradas" ? "Cerradas" : "Abiertas") + " noche verano", 2});
    // A recovery value without a text (none read, or unknown) makes no node:
    // the tree never ends in, and selects, an empty entry.
    if (std::string r = TextoRecuperadorResidencial(d.Recuperador); d.TipoVentilacion2 != "Hibrida" && !r.empty())
      nodos.push_back({r, 2});
    return;
  }
  nodos.push_back({"Sist.Ventilación " + TextoSistemaVentilacion(d.ManejoVentilacion), 1});
  if (d.ManejoVentilacion == "TomaUT" || d.ManejoVentilacion == "0") return;
  nodos.push_back({TextoRecuperador(d.Recuperador), 2});
  std::string ventiladores = d.ControlVent == "Variador de frecuencia" ? "Con Variador. " : "Sin Variador. ";
  if (d.UTAHumectacion == "HumectadorNo")
    ventiladores += "Sin Humectador";
  else if (d.UTAHumectacion == "HumectadorVapor")
    ventiladores += "Con Humectador Vapor";
  else if (d.UTAHumectacion == "HumectadorAgua")
    ventiladores += "Con Humectador Agua";
  nodos.push_back({ventiladores, 2});
  const std::string& co2 = d.TipoCO2;
  const std::string& fc = d.UTAFreeCooling;
  std::string caudal = ventiladores;
  if (co2 == "Coef. operacionales" || co2 == "Caudal definido en coef. operacionales")
    caudal = "Sin freecooling. Sin sonda CO2.";
  else if (co2 == "Coef. operacionales + freecooling" && fc == "FreeCoolingTermico")
    caudal = "Freecooling térmico. Sin sonda CO2.";
  else if (co2 == "Coef. operacionales + freecooling" && fc == "FreeCoolingEntalpico")
    caudal = "Freecooling entálpico. Sin sonda CO2.";
  else if (co2 == "Proporcional al nº personas (sonda CO2)")
    caudal = "Sin freecooling. Con sonda CO2.";
  else if (co2 == "SondaCO2 con freecooling" && fc == "FreeCoolingTermico")
    caudal = "Freecooling térmico. Con sonda CO2.";
  else if (co2 == "SondaCO2 con freecooling" && fc == "FreeCoolingEntalpico")
    caudal = "Freecooling entálpico. Con sonda CO2.";
  nodos.push_back({caudal, 2});
}

}  // namespace

std::string TextoNodoSistema(const std::string& servicio, const Instalaciones* primera,
                             const std::string& manejoVentilacion) {
  // The service as its panel names it ("ACS+Calef"), not as it is stored.
  const Servicio* s = ServicioDeTexto(servicio);
  const std::string t = s != nullptr ? s->textoPanel : servicio;
  return t + SufijoSistema(primera, SufijoVentilacion(manejoVentilacion));
}

std::vector<NodoArbol> NodosArbol(const Edificio& edificio) {
  const DatosGenerales d = edificio.GetDatosGenerales();
  std::vector<NodoArbol> nodos;
  nodos.push_back({d.Equipos_Defecto == "SI" ? "Edificio (Con equipos defecto)" : "Edificio", 0});
  for (int k = 0; k < edificio.NumSistemasResidenciales(); ++k) {
    const SistemaResidencial* s = edificio.GetSistemaResidencial(k);
    const Instalaciones* primera = s->NumInstalaciones() > 0 ? s->GetInstalaciones(0) : nullptr;
    nodos.push_back({TextoNodoSistema(s->GetTipoSistema(), primera, d.ManejoVentilacion), 1});
    nodos.push_back({primera ? primera->Seleccion : std::string(), 2});
  }
  NodosVentilacion(d, nodos);
  return nodos;
}

void LeerSeleccion(const Edificio& edificio, int nodos, int seleccionado, int& sistema, int& instalacion) {
  if (nodos < 2) {
    sistema = 0;
    instalacion = 0;
    return;
  }
  int c = 0;
  for (int i = 1; i <= edificio.NumSistemasResidenciales(); ++i) {
    ++c;
    if (c <= seleccionado) {
      sistema = i;
      instalacion = 1;
    }
    const int m = edificio.GetSistemaResidencial(i - 1)->NumInstalaciones();
    for (int j = 1; j <= m; ++j) {
      ++c;
      if (c <= seleccionado) instalacion = j;
    }
  }
}

bool NumeroValido(const Edificio& edificio, int sistema, int instalacion) {
  if (sistema < 1 || sistema > edificio.NumSistemasResidenciales()) return false;
  if (instalacion == 0) return true;
  return instalacion >= 1 && instalacion <= edificio.GetSistemaResidencial(sistema - 1)->NumInstalaciones();
}

// ---------------------------------------------------------------------------
// Lists
// ---------------------------------------------------------------------------

const std::vector<std::string>& ListasEmisoresPorUso() {
  static const std::vector<std::string> l = {"RGEmisorCale",         "RGEmisorCaleRefri", "RGEmisorRefri",
                                             "RGEmisorCaleRefriVRV", "RGEmisorRefriVRV",  "RGEmisorCaleVRV"};
  return l;
}

std::vector<std::string> EmisoresPorUso(std::string_view lista, int perfilUso) {
  const bool terciario = perfilUso >= 3;
  if (lista == "RGEmisorCale") {
    if (!terciario) return {"Radiadores", "Fancoil", "Conductos", "Suelo radiante"};
    return {"Radiadores",
            "Fancoil",
            "Conductos",
            "Suelo radiante",
            "Radiadores + Sist.Vent.",
            "Fancoil + Sist.Vent.",
            "Conductos + Sist.Vent.",
            "Suelo radiante + Sist.Vent.",
            "Sist.Vent."};
  }
  if (lista == "RGEmisorCaleRefri" || lista == "RGEmisorRefri") {
    if (!terciario) return {"Fancoil", "Conductos"};
    return {"Fancoil", "Conductos", "Fancoil + Sist.Vent.", "Conductos + Sist.Vent.", "Sist.Vent."};
  }
  if (lista == "RGEmisorCaleRefriVRV" || lista == "RGEmisorRefriVRV" || lista == "RGEmisorCaleVRV") {
    if (!terciario) return {"Unid.Interior"};
    return {"Unid.Interior", "Unid.Interior + Sist.Vent.", "Sist.Vent."};
  }
  return {};
}

const std::vector<std::string>& EditsModoSimplificado() {
  static const std::vector<std::string> e = {
      // hot water
      "ELongTubACS", "EPerCalorTubACS", "ENHorasACS", "ELextintACS", "EPerdextintACS", "EAintermbDACS2",
      "EfiIntercambACS", "EAintermbDACS",
      // pump table
      "E_11", "E_12", "E_13", "E_21", "E_22", "E_23", "E_31", "E_32", "E_33", "E_41", "E_42", "E_43", "E_51", "E_52",
      "E_53", "E_61", "E_62", "E_63",
      // hot water and heating
      "ELongTubMixto", "EPerCalorTubMixto", "ENHorasMixto", "ELextintMixto", "EPerdextintMixto", "EditAintermbDMixto",
      "EfiIntercambMixto", "EEmiCaudalMixto", "EEmiSaltoPMixto", "EEmiRendMixto",
      // cooling
      "ELextintRefri", "EPerdextintRefri", "EEmiCaudalRefri", "EEmiSaltoPRefri", "EEmiRendRefri", "EditTimpRefriRefri",
      // heating and cooling
      "ELextintCaleRefri", "EPerdextintCaleRefri", "EEmiCaudalCaleRefri", "EEmiSaltoPCaleRefri", "EEmiRendCaleRefri",
      "EditTimpCaleCaleRefri", "EditTimpRefriCaleRefri",
      // heating
      "ELextintCale", "EPerdextintCale", "EEmiCaudalCale", "EEmiSaltoPCale", "EEmiRendCale", "EditTimpCaleCale"};
  return e;
}

const std::vector<std::string>& ControlesReinicio() {
  static const std::vector<std::string> c = {
      // GeneradorMixto
      "GeneradorMixto", "GBGenerador_2Mixto", "EControlTeMixto", "LcontrolMixto", "LcontrolMixto2", "RGMixtoCombBio",
      "RGMixtoComb", "RGMixtoCombBio2", "RGMixtoComb2", "RGRetornoMixto", "RGAlimentacionMixto", "RGEmisorMixto",
      "RetornoMixto", "BitBtn1islamMixto", "Label50", "GBEmisorMixto", "PDescMixto", "PMixtoPot", "PMixtoPotBC",
      "PMixtoPot2", "PMixtoPotBC2", "GBAcumulMixto", "BitBtn1mixto2", "PinterACSMixto", "GBMixtoTimp", "IMMixto",
      "IMAGESQACSMixto", "IMAGESEmiACSMixto", "IMAGESEmiACSMixto1", "IMAGESEmiACSMixto2", "Label93", "NemisoresMixto",
      "RBTipoDistriMixto", "EfiIntercambMixto", "Label107", "EditAintermbDMixto", "Label106", "CBTipoCalderaMixto",
      "LTipoCalderaMixto", "CBTipoCalderaMixto2", "LTipoCalderaMixto2", "CBTipoBCMixto", "CBTipoBCMixto2",
      "Pext_intMixto", "GBResisApoyoMixto",
      // GeneradorACS
      "GeneradorACS", "EControlTeACS", "LcontrolACS", "LcontrolACS2", "CBTipoCalderaACS", "LTipoCalderaACS",
      "CBTipoCalderaACS2", "PACSBCPot", "PACSBCSCOP", "PanelCalderaACS", "PDescACS", "GBGenerador_2ACS", "PACSBCPot2",
      "PanelCalderaACS2", "RBTipoDistriACS", "RBTipoDistriACS2", "RGRetornoACS", "PanelRetorno", "BitBtn1islamACS",
      "Pext_intACS", "GBAcumulACS", "BitBtn4mixto2", "GRResistTermo", "PinterACS2", "PinterACS", "EAintermbDACS",
      "EAintermbDACS2", "Label105", "Label48", "Label47", "EfiIntercambACS", "EAintermbSACS", "RGACSCombBio",
      "RGACSComb", "RGACSCombBio2", "RGACSComb2", "GBResistApoyo", "RGAlimentacion", "RGAlimentacion2",
      "RGAlimentacion3", "RGAlimentacion4", "IMACS", "IMAGESQACS", "IMAGESEmiACS1", "IMAGESEmiACS2", "Label327",
      "CBTipoBCACS", "CBTipoBCACS2", "GBTimp",
      // GeneradorCale
      "GeneradorCale", "GBGenerador_2Cale", "EControlTeCale", "LcontrolCale", "LcontrolCale2", "RGRadCombCaleBio",
      "RGRadCombCale", "RBTipoDistriCale", "RGRadCombCaleBio2", "RGRadCombCale2", "RGEmisorCale", "Label6",
      "NemisoresCale", "GBEmisorCalefaccion", "PDescCale", "PRadiadoresElecPotCale", "PRadiaPotBCCale", "PDescCale2",
      "PRadiadoresElecPotCale2", "PRadiaPotBCCale2", "IMCalef", "IMAGESQCalefaccion", "IMAGESEmiCalefaccion",
      "GBSCTimpCalefaccion", "Pext_intCale", "CBTipoCalderaCale", "LTipoCalderaCale", "CBTipoCalderaCale2",
      "LTipoCalderaCale2", "CBTipoBCCale", "CBTipoBCCale2", "PRadiadoresPotCale",
      // GeneradorRefri
      "GeneradorRefri", "GBGenerador_2Refri", "EControlTeRefri", "LcontrolRefri", "LcontrolRefri2", "RBTipoDistriRefri",
      "RGConsumoEmisorRefri", "RGEmisorRefri", "PfrioPotRefri", "PfrioPotRefri2", "PDescRefri", "Pext_intRefri",
      "Label129", "NemisoresRefri", "GBEmisorRefrigeracion", "IMRefrig", "IMAGESQRefri", "IMAGESEmiRefri",
      "GBTimpRefri", "CBTipoBCRefri", "Label143",
      // GeneradorCaleRefri
      "GeneradorCaleRefri", "GBGenerador_2CaleRefri", "EControlTeCaleRefri", "LcontrolCaleRefri", "LcontrolCaleRefri2",
      "RBTipoDistriCaleRefri", "RGConsumoEmisorCaleRefri", "RGEmisorCaleRefri", "PDescCaleRefri",
      "PBCAireAirePotCaleRefri", "PBCAireAirePotCaleRefri2", "Pext_intCaleRefri", "CBTipoBCCaleRefri", "Label159",
      "NemisoresCaleRefri", "Label25", "GBEmisorCaleRefri", "IMRefrigCalef", "IMAGESQCaleRefri", "IMAGESEmiCaleRefri",
      "GBTimpCaleRefri",
      // GeneradorT
      "GeneradorT", "RBTipoDistriT", "RGEmisorT", "PDescT", "PBCAireAirePotT", "Pext_intT", "GBAcumulT",
      "GBResisApoyoT", "RGAlimentacionT", "RGRetornoT", "CBTipoBCT", "Label225", "PanelPerdTuberiasT", "BitBtn1islamT",
      "NemisoresT", "Label11", "GBEmisorT", "IMT", "IMAGESQT", "IMAGESEmiT", "IMAGESEmiT2", "GBTimpT"};
  return c;
}

const std::vector<std::pair<std::string, int>>& SeleccionesIniciales() {
  static const std::vector<std::pair<std::string, int>> s = {
      // heating and cooling
      {"RGEmisorCaleRefri", 0},
      {"CBRaizCaleRefri", 0},
      {"RBTipoDistriCaleRefri", 0},
      {"CBCombEstCaleRefri", 1},
      {"CBTipoBCCaleRefri", 0},
      {"CBTipoBCCaleRefri2", 0},
      {"RGConsumoEmisorCaleRefri", 0},
      {"RGEmisorCaleRefriVRV", 0},
      // all three services
      {"RGEmisorT", 0},
      {"CBRaizT", 0},
      {"RBTipoDistriT", 0},
      {"CBCombEstT", 1},
      {"CBTipoBCT", 0},
      {"RGAlimentacionT", 0},
      {"RGRetornoT", 0},
      {"CB24hT", 0},
      // cooling
      {"RGEmisorRefri", 0},
      {"CBRaizRefri", 0},
      {"RBTipoDistriRefri", 0},
      {"RGConsumoEmisorRefri", 0},
      {"CBCombEstRefri", 0},
      {"CBTipoBCRefri", 0},
      {"CBTipoBCRefri2", 0},
      {"RGEmisorRefriVRV", 0},
      // hot water
      {"CBRaizACS", 0},
      {"RGACSComb", 0},
      {"RGACSComb2", 0},
      {"RBTipoDistriACS", 0},
      {"RBTipoDistriACS2", 0},
      {"RGAlimentacion", 0},
      {"RGAlimentacion4", 0},
      {"RGAlimentacion2", 0},
      {"RGAlimentacion3", 0},
      {"RGRetornoACS", 0},
      {"CBTipoBCACS", 0},
      {"CBTipoBCACS2", 0},
      {"CBTipoCalderaACS", 2},
      {"CBTipoCalderaACS2", 2},
      {"CBCombEstACS", 1},
      {"CB24hACS", 0},
      // hot water and heating
      {"CBRaizMixto", 0},
      {"CBTipoCalderaMixto", 2},
      {"CBTipoCalderaMixto2", 2},
      {"RGMixtoComb", 0},
      {"RGMixtoComb2", 0},
      {"RGMixtoCombBio", 0},
      {"RGMixtoCombBio2", 0},
      {"CBTipoBCMixto", 0},
      {"CBTipoBCMixto2", 0},
      {"CBCombEstMixto", 1},
      {"RGAlimentacionMixto", 0},
      {"RGEmisorMixto", 0},
      {"RGRetornoMixto", 0},
      {"RBTipoDistriMixto", 1},
      {"CB24hMixto", 0},
      // heating
      {"CBRaizCale", 0},
      {"RGEmisorCale", 0},
      {"RBTipoDistriCale", 0},
      {"CBCombEstCale", 1},
      {"CBTipoCalderaCale", 2},
      {"CBTipoCalderaCale2", 2},
      {"RGRadCombCale", 0},
      {"RGRadCombCale2", 0},
      {"RGRadCombCaleBio", 0},
      {"RGRadCombCaleBio2", 0},
      {"CBTipoBCCale", 0},
      {"CBTipoBCCale2", 0},
      {"RGEmisorCaleVRV", 0},
      // pump table
      {"CB_1", 0},
      {"CB_2", 0},
      {"CB_3", 0},
      {"CB_4", 0},
      {"CB_5", 0},
      {"CB_6", 0},
  };
  return s;
}

// ---------------------------------------------------------------------------
// Rating checks
// ---------------------------------------------------------------------------

std::vector<Aviso> RevisarCalculo(const std::string& comprobacion, bool residencial, bool hayAcs, bool escaparate) {
  std::vector<Aviso> avisos;
  const bool pasa = comprobacion.empty() && (!residencial || (hayAcs && !escaparate));
  if (pasa) return avisos;
  if (!comprobacion.empty()) avisos.push_back({comprobacion, "Valor incorrecto"});
  if (residencial && !hayAcs) avisos.push_back({"Se debe definir una instalación de ACS. No se calcula", "AVISO"});
  if (residencial && escaparate)
    avisos.push_back({"Existe un hueco definido como escaparate en un edificio residencial. No se calcula", "AVISO"});
  return avisos;
}

// ---------------------------------------------------------------------------
// Help
// ---------------------------------------------------------------------------

const std::vector<std::string>& LineasAyuda() {
  static const std::vector<std::string> lineas = [] {
    const std::vector<std::string> parrafos = {
        "\t- Suelo habitable ",
        "Son los suelos que pertenecen a los 'Locales habitables acondicionados', (el programa oficial de "
        "referencia). Independientemente de declarar o no una unidad terminal/sistema en dicho local. En dicha "
        "superficie no se considera el ocupado por cerramientos exteriores o a locales no acondicionados, si que se "
        "incluyen las superficies ocupadas por las particiones interiores. Se encuentra en Vorda dentro de la "
        "pestaña global.",
        "\t- Suelo acondicionado en calefacción",
        "En Vorda se considerará que dichos locales se acondicionan en calefacción con el equipo declarado. Como en "
        "el caso de 'suelo habitable' en dicha superficie no se considera el ocupado por cerramientos exteriores o a "
        "locales no acondicionados, y si que se incluyen las superficies ocupadas por las particiones interiores. Se "
        "encuentra en Vorda dentro de la pestaña equipos",
        "\t- Suelo acondicionado en refrigeración",
        "En Vorda se considerará que dichos locales se acondicionan en refrigeración con el equipo declarado. Como "
        "en el caso de 'suelo habitable' en dicha superficie no se considera el ocupado por cerramientos exteriores "
        "o a locales no acondicionados, y si que se incluyen las superficies ocupadas por las particiones "
        "interiores. Se encuentra en Vorda dentro de la pestaña equipos",
        "En el programa Vorda para edificios nuevos sólo se considera la existencia de un único sistema de "
        "calefacción/refrigeración/ACS.",
        "En caso de existir varios equipos del mismo tipo se deberá indicar la suma de las potencias de los mismos.",
        "En el caso de ACS y si existen varios acumuladores se deberá sumar el volumen de acumulación. Igualmente el "
        "valor de UA indicado será la suma de los correspondientes UA de todos los equipos independientes. En caso "
        "de conocerse las dimensiones y el grado de aislamiento, mediante un programa de cálculo de aislamiento de "
        "puede determinar el valor del UA del depósito.",
        "Si existen varios sistemas distintos de calefacción/refrigeración a lo largo del edificio (situación no "
        "frecuente en edificios nuevos) se deberá considerar únicamente el equipo/sistema que tenga peores "
        "prestaciones, con una potencia suma de la de todos los equipos existentes.",
        "Las potencias indicadas para equipos sólo frío, bomba de calor aire-aire ó bomba de calor aire-agua deben "
        "ser en condiciones eurovent (como en el programa oficial de referencia)",
        "Finalmente para calderas se debe indicar la potencia útil (que es la que ofrece el equipo cuando se produce "
        "agua a 80ºC, vuelta a 60ºC, temperatura media 70ºC), y el rendimiento a plena carga. Como orden de magnitud "
        "se puede consultar el rendimiento mínimo en función de su clasificación en estrellas (ya derogado).",
        "En caso de utilizar sistemas no especificados se deberá considerar la posibilidad de utilizar el concepto "
        "de equipo unizona con rendimiento medio estacional conocido, (caso de geotermia, máquinas de absorción, "
        "bomba de calor a gas,....). Resaltar que la forma de obtener dicho rendimiento medio estacional deberá "
        "justificarse de forma independiente mientras no exista un documento reconocido que lo establezca, no "
        "obstante señalar que, en general, será sensiblemente inferior a las prestaciones en condiciones nominales "
        "que facilitan los fabricantes de dichos equipos.",
        "Por último indicar que en Vorda se han considerado las curvas que por defecto son asignadas en el programa "
        "oficial de referencia a los equipos, y que modifican las prestaciones de los mismos tanto en función de su "
        "carga parcial, como en función de sus condiciones operacionales (temperaturas de trabajo).",
    };
    std::vector<std::string> l;
    for (const std::string& p : parrafos) {
      l.emplace_back(" ");
      l.push_back(p);
    }
    return l;
  }();
  return lineas;
}

std::string FicheroImagenAyuda(std::string_view clave) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kImagenes = {{
      {"Factores", "\\bmp\\Factores.bmp"},
      {"Eurovent", "\\bmp\\Eurovent.bmp"},
      {"Eurovent1", "\\bmp\\Eurovent1.bmp"},
      {"Calderas", "\\bmp\\Calderas.bmp"},
      {"ESolar", "\\bmp\\ESolar.bmp"},
      {"Recuperador", "\\bmp\\Recuperador.bmp"},
      {"Fotovoltaica", "\\bmp\\Fotovoltaica.bmp"},
  }};
  for (const auto& [k, f] : kImagenes)
    if (clave == k) return std::string(f);
  return "";
}

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

std::string TextoNumero(float valor, int decimales, int precision) {
  return rtl::FormatVentana(valor, precision, decimales);
}

std::string TextoEntero(int valor) { return std::to_string(valor); }

}  // namespace equipos
