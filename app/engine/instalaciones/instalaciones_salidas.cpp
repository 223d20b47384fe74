// Writers of the hour's installation outputs on the Item element of the
// hourly work file, the hot-water draw, heat-exchanger outlets and the pump
// energy of the circuits.
//
// An element carries each attribute name once. Two installations of a system,
// or several hot-water installations of a building, can write the same name
// in one hour: energies, powers and flows are then added under that name, the
// efficiency is worked out again from the summed energies, and the hour's
// temperatures and draws keep the first value written.

#include <cmath>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_rendimiento.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "common/xml/xml.h"
#include "platform/rtl/numeros.h"

namespace {

enum class Repetido { Sumar, Primero };

std::string Texto(float valor, int decimales) {
  if (!std::isfinite(valor)) valor = 0.0f;
  return rtl::FormatFixed(valor, 5, decimales, motor::kSeparadorTrabajo);
}

float ValorAtributo(const XMLNode& item, const std::string& nombre) {
  const char* t = item.getAttribute(nombre.c_str());
  if (t == nullptr) return 0.0f;
  return static_cast<float>(rtl::ParseNumberPrefix(t));
}

void Anadir(XMLNode& item, const std::string& nombre, float valor, int decimales, Repetido modo = Repetido::Sumar) {
  if (item.isEmpty()) return;
  const char* previo = item.getAttribute(nombre.c_str());
  if (previo == nullptr) {
    item.addAttribute(nombre.c_str(), Texto(valor, decimales).c_str());
    return;
  }
  if (modo == Repetido::Primero) return;
  const float suma = static_cast<float>(rtl::ParseNumberPrefix(previo)) + (std::isfinite(valor) ? valor : 0.0f);
  item.updateAttribute(Texto(suma, decimales).c_str(), nombre.c_str(), nombre.c_str());
}

std::string Numero(int sistema) { return std::to_string(sistema + 1); }

const char* SufijoRendimiento(const std::string& tipo, const std::string& variante) {
  using E = instal::Equipo;
  switch (instal::EquipoDe(tipo)) {
    case E::Calentador: return "_CL";
    case E::BCAireAguaDedicada: return "_BCD";
    case E::BCAireAgua: return variante == "RA" ? "_RA" : "_BC";
    case E::EnfriadoraAguaAire: return "_EA";
    case E::Caldera: return "_CA";
    case E::BCAireAguaCaldera: return variante == "CA" ? "_CA" : "_BC";
    case E::TermoElectrico: return "_TE";
    case E::InteracumuladorElectrico: return "_IE";
    case E::CalderaMixta: return "_CM";
    case E::EstacionalAgua: return "_REW";
    case E::RadiadoresElectricos: return "_RE";
    case E::EstacionalRefrigerante:
    case E::Estacional: return "_RER";
    case E::EquipoVentana: return "_EV";
    case E::EquipoSplit: return "_ES";
    case E::EquipoConductos: return "_EC";
    case E::CaudalRefrigeranteVariable: return "_VRV";
    case E::Rooftop: return "_RFT";
    case E::EquipoMultiSplit: return "_EM";
    case E::BCAireAguaCompacta:
    case E::Otro: break;
  }
  return "";
}

}  // namespace

void calculo::EscribirRendimientoHora(const std::string& servicio, const std::string& tipo, float util, float segunda,
                                      float final, XMLNode item, int sistema, const std::string& variante) {
  const std::string base = servicio + SufijoRendimiento(tipo, variante);
  const std::string n = Numero(sistema);
  const std::string q = n + "Q" + base, c = n + "C" + base, rend = n + "Rend" + base, qt = n + "QT" + base;
  Anadir(item, q, util, 4);
  Anadir(item, c, final, 4);
  const bool frio = servicio == "REF";
  if (frio) Anadir(item, qt, segunda, 4);
  // The efficiency of the energies on the element (the summed ones when the
  // name was already there).
  const float consumo = ValorAtributo(item, c);
  const float numerador = frio ? ValorAtributo(item, qt) : ValorAtributo(item, q);
  const float r = (consumo == 0.0f || !std::isfinite(consumo)) ? 0.0f : numerador / consumo;
  if (item.isEmpty()) return;
  if (item.getAttribute(rend.c_str()) == nullptr)
    item.addAttribute(rend.c_str(), Texto(r, 4).c_str());
  else
    item.updateAttribute(Texto(r, 4).c_str(), rend.c_str(), rend.c_str());
}

void calculo::EscribirCaudalHora(const std::string& nombre, float valor, XMLNode item, int sistema) {
  struct Clave {
    const char* nombre;
    const char* corto;
    bool numero;
  };
  static const Clave claves[] = {
      {"CaudalRET", "WRET", true},     {"CaudalSBZ", "WSBZ", true},     {"CaudalGEN1", "WGEN1", true},
      {"CaudalGEN2", "WGEN2", true},   {"CaudalDEP", "WDEP", true},     {"CaudalINT", "WINT", true},
      {"CaudalDEPST", "WDEPS", false}, {"CaudalCAPST", "WCS", false},   {"CaudalRECST", "WRECS", false},
      {"CaudalSBZC", "WSBZC", true},   {"CaudalGEN1C", "WGEN1C", true}, {"CaudalGEN2C", "WGEN2C", true},
      {"CaudalSBZR", "WSBZR", true},   {"CaudalGEN1R", "WGEN1R", true}, {"CaudalGEN2R", "WGEN2R", true},
  };
  for (const Clave& k : claves) {
    if (nombre == k.nombre) {
      Anadir(item, (k.numero ? Numero(sistema) : std::string()) + k.corto, valor, 4);
      return;
    }
  }
}

void calculo::EscribirPerdidaHora(const std::string& nombre, float valor, XMLNode item, int sistema) {
  if (nombre == "perdidaTubRet")
    Anadir(item, Numero(sistema) + "PRET", valor, 4);
  else if (nombre == "perdidaDepACS")
    Anadir(item, Numero(sistema) + "PDACS", valor, 4);
  else if (nombre == "perdidaTubCap")
    Anadir(item, "PTCS", valor, 4);
  else if (nombre == "perdidaDepSolar")
    Anadir(item, "PDS", valor, 4);
}

void calculo::EscribirCaptadoresHora(const std::string& nombre, float valor, XMLNode item, int) {
  if (nombre == "EnergiaCaptadores") Anadir(item, "EASC", valor, 4);
}

void calculo::EscribirTemperaturaACSHora(const std::string& tipo, float valor, XMLNode item, int) {
  if (tipo == "60")
    Anadir(item, "CW60", valor, 0, Repetido::Primero);
  else if (tipo == "T")
    Anadir(item, "CWT", valor, 0, Repetido::Primero);
  else if (tipo == "Temp")
    Anadir(item, "TWC", valor, 0, Repetido::Primero);
}

void calculo::EscribirEmisoresHora(const std::string& nombre, float valor, XMLNode item, int sistema) {
  if (nombre == "Emisores")
    Anadir(item, Numero(sistema) + "WVEMI", valor, 4);
  else if (nombre == "EmisoresC")
    Anadir(item, Numero(sistema) + "WVEMIC", valor, 4);
  else if (nombre == "EmisoresR")
    Anadir(item, Numero(sistema) + "WVEMIR", valor, 4);
}

void calculo::EscribirTDHora(float t1, float t2, float t3, float t4, float t5, XMLNode item, int sistema) {
  const std::string n = Numero(sistema);
  const float t[5] = {t1, t2, t3, t4, t5};
  for (int k = 0; k < 5; ++k) Anadir(item, n + "TD" + std::to_string(k + 1) + "_", t[k], 2, Repetido::Primero);
}

// --- Draw, exchanger, pump energy -------------------------------------------------

namespace instal {

// The hour's draw (l/s) at the supply temperature from the share of the
// day's demand at 60 ºC drawn in the hour.
float CaudalACS(float porcentaje, float demandaDiaria, float Tred, const Instalaciones& inst, bool desdeDeposito,
                float temperaturaDeposito, bool desdeSolar, float temperaturaSolar, float& temperaturaUsada) {
  float V = static_cast<float>(porcentaje * 0.01 * demandaDiaria / 3600.0);
  temperaturaUsada = 60.0f;
  if (V > 0.0f) {
    float T;
    if (desdeDeposito) {
      const float uso = TemperaturaUsoDeposito(inst);
      T = temperaturaDeposito >= uso ? temperaturaDeposito : uso;
    }
    else if (desdeSolar)
      T = temperaturaSolar >= inst.TimpACS ? temperaturaSolar : inst.TimpACS;
    else
      T = inst.TimpACS;
    // A supply at or below the mains temperature cannot carry the demand: the
    // draw stays that of 60 ºC.
    if (T > Tred) {
      V = static_cast<float>(V * (60.0 - Tred) / (T - Tred));
      temperaturaUsada = T;
    }
  }
  return V;
}

}  // namespace instal

float calculo::CaudalACSHora(int hora, const Instalaciones& inst, bool desdeDeposito, float temperaturaDeposito,
                             bool desdeSolar, float temperaturaSolar, float& temperaturaUsada) {
  const float demanda = LitrosACSDia;
  const int mes = FunBas->MesDeHora(static_cast<float>(hora));
  const float Tm = edificio->GetCondicionesLocalidad().TempAguaRed[mes - 1];
  return instal::CaudalACS(CCACh[hora], demanda, Tm, inst, desdeDeposito, temperaturaDeposito, desdeSolar,
                           temperaturaSolar, temperaturaUsada);
}

void calculo::TemperaturasSalidaIntercambiador(float caudal1, float cp1, float entrada1, float& salida1, float eficacia,
                                               float caudal2, float cp2, float entrada2, float& salida2) const {
  if (caudal1 > 0.0f && caudal2 > 0.0f) {
    const float C1 = caudal1 * cp1, C2 = caudal2 * cp2;
    const float Cmin = C2 >= C1 ? C1 : C2;
    salida1 = ((C1 - eficacia * Cmin) * entrada1 + eficacia * Cmin * entrada2) / C1;
    salida2 = ((C2 - eficacia * Cmin) * entrada2 + eficacia * Cmin * entrada1) / C2;
  } else {
    salida1 = entrada1;
    salida2 = entrada2;
  }
}

void calculo::AcumularConsumoBombaHora(const std::string& circuito, float energia, int perfilUso, int unidades,
                                       const std::string& tipologia, int viviendas, XMLNode item, int sistema,
                                       Instalaciones& inst, int) {
  float* acumulador = nullptr;
  if (circuito == "CaudalGEN1") acumulador = &inst.ConsumoBombaGEN1;
  if (circuito == "CaudalGEN2") acumulador = &inst.ConsumoBombaGEN2;
  if (circuito == "CaudalDEP") acumulador = &inst.ConsumoBombaDEP;
  if (circuito == "CaudalRET") acumulador = &inst.ConsumoBombaRET;
  if (circuito == "CaudalINT") acumulador = &inst.ConsumoBombaINT;
  // A block without dwellings is counted as one dwelling.
  const float divisor = viviendas > 0 ? static_cast<float>(viviendas) : 1.0f;
  if (acumulador != nullptr) {
    float e;
    if (perfilUso != 2)
      e = unidades * energia / 60.0f;
    else if (tipologia == "Centralizada/Bloque")
      e = energia / divisor / 60.0f;
    else
      e = energia / 60.0f;
    EscribirCaudalHora(circuito, e, item, sistema);
    *acumulador += e;
    return;
  }
  if (circuito != "CaudalRECST" && circuito != "CaudalCAPST" && circuito != "CaudalDEPST") return;
  // A dwelling of a block pays its part of a central plant's field; its own
  // field it pays whole.
  const float e = perfilUso == 2 && tipologia == "Centralizada/Bloque" ? energia / divisor / 60.0f : energia / 60.0f;
  EscribirCaudalHora(circuito, e, item, sistema);
  // The building's yearly sums, kept until the pass closes (every
  // installation's share of the field adds to them).
  if (circuito == "CaudalRECST") bombasSolares_[0] += e;
  if (circuito == "CaudalCAPST") bombasSolares_[1] += e;
  if (circuito == "CaudalDEPST") bombasSolares_[2] += e;
}

void calculo::CerrarPasoInstalaciones() {
  DatosGenerales datos = edificio->GetDatosGenerales();
  datos.WBombRECST = bombasSolares_[0];
  datos.WBombCAPST = bombasSolares_[1];
  datos.WBombDEPST = bombasSolares_[2];
  {
    Edificio::EscrituraCalculo escritura(*edificio);
    edificio->SetDatosGenerales(datos);
  }
  ComprobarBalanceEnergia();
}
