#include "app/ui/systems/bombas.h"

#include <algorithm>
#include <cmath>

#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "platform/rtl/numeros.h"

namespace equipos {

CamposBomba Bomba(Instalaciones& i, std::string_view nombre) {
  if (nombre == "BSBZ") return {&i.CaudalSBZ, &i.DTSBZ, &i.PSBZ, &i.RendSBZ, &i.controlSBZ};
  if (nombre == "BGEN1") return {&i.CaudalGEN1, &i.DTGEN1, &i.PGEN1, &i.RendGEN1, &i.controlGEN1};
  if (nombre == "BGEN2") return {&i.CaudalGEN2, &i.DTGEN2, &i.PGEN2, &i.RendGEN2, &i.controlGEN2};
  if (nombre == "BDEP") return {&i.CaudalDEP, &i.DTDEP, &i.PDEP, &i.RendDEP, &i.controlDEP};
  if (nombre == "BINT") return {&i.CaudalINT, &i.DTINT, &i.PINT, &i.RendINT, &i.controlINT};
  if (nombre == "BRET") return {&i.CaudalRET, &i.DTRET, &i.PRET, &i.RendRET, &i.controlRET};
  return {};
}

const std::vector<std::string>& NombresBombas() {
  static const std::vector<std::string> n = {"BSBZ", "BGEN1", "BGEN2", "BDEP", "BINT", "BRET"};
  return n;
}

const std::vector<std::string>& LeyesControl() {
  static const std::vector<std::string> l = {"Cte", "Vble P=Cte", "Vble Po=P/2", "Vble DT=Cte"};
  return l;
}

namespace {

constexpr double kCalorEspecifico = 4.18;  // kJ/(kg ºC)

// The highest a key of the range table takes.
double MaximoDe(const char* clave) {
  const basicas::ClaveValidacion* k = basicas::BuscarClave(clave);
  return k != nullptr ? static_cast<double>(k->maximo) : 0.0;
}

// Rule 1: the temperature difference from the flow.
void SaltoPorCaudal(Instalaciones& i, const char* bomba, double potencia) {
  CamposBomba b = Bomba(i, bomba);
  if (static_cast<double>(*b.caudal) > kCaudalMinimo)
    *b.salto = static_cast<float>(SaltoDe(potencia, static_cast<double>(*b.caudal)));
}

// Rule 2: as rule 1, or the flow for a 5 ºC difference when there is none.
void CaudalPorDefecto(Instalaciones& i, const char* bomba, double potencia) {
  CamposBomba b = Bomba(i, bomba);
  if (static_cast<double>(*b.caudal) > kCaudalMinimo) {
    SaltoPorCaudal(i, bomba, potencia);
    return;
  }
  *b.salto = 5;
  *b.caudal = static_cast<float>(potencia * 3600 / (kCalorEspecifico * 5));
}

// The heat (kW) the return loop loses, where there is one.
std::optional<double> CalorRetorno(const Instalaciones& i, const std::string& servicio) {
  if ((servicio != "ACS" && servicio != "ACS+Calefaccion") || i.Retorno != "Con retorno") return std::nullopt;
  return static_cast<double>(i.Long_tuberias) * static_cast<double>(i.Pot_perdida_m_tub) * 0.001 *
         (static_cast<double>(i.TimpACS) - 20);
}

// Rule 3: the return loop's losses.
void SaltoRetorno(Instalaciones& i, const std::string& servicio) {
  const std::optional<double> q = CalorRetorno(i, servicio);
  if (!q || static_cast<double>(i.CaudalRET) <= kCaudalMinimo) return;
  i.DTRET = static_cast<float>(SaltoDe(*q, static_cast<double>(i.CaudalRET)));
}

double Mayor(double a, double b) { return a > b ? a : b; }

}  // namespace

double SaltoDe(double potencia, double caudal) { return potencia * 3600 / (kCalorEspecifico * caudal); }

CargaBomba CargaDeBomba(const Instalaciones& i, const std::string& servicio, std::string_view bomba,
                        float potenciaCalefaccionDefecto, float potenciaRefrigeracionDefecto) {
  const std::string& k = i.Seleccion;
  const double caldera1 = i.QcalorCaldera1, caldera2 = i.QcalorCaldera2, bc1 = i.QcalorBC1, frio1 = i.QFrioTot1;
  const double calorDefecto = potenciaCalefaccionDefecto;
  const double frioDefecto = static_cast<double>(potenciaRefrigeracionDefecto) / 0.7;
  const bool zonaOGenerador = bomba == "BSBZ" || bomba == "BGEN1";
  const auto de = [](double p) { return CargaBomba{p, false}; };
  const auto porDefecto = [](double p) { return CargaBomba{p, true}; };
  if (servicio == "ACS" || servicio == "ACS+Calefaccion") {
    const bool cuatro = zonaOGenerador || bomba == "BINT" || bomba == "BDEP";
    if (k == "1 Caldera" || (servicio == "ACS+Calefaccion" && k == "1 Caldera Mixta")) {
      if (cuatro) return de(caldera1);
    } else if (k == "1 BC aire-agua") {
      if (cuatro) return de(bc1);
    } else if (k == "1 BC aire-agua + 1 Caldera") {
      if (cuatro) return de(bc1);
      if (bomba == "BGEN2") return de(caldera2);
    }
  } else if (servicio == "Calefaccion") {
    if (k == "1 Caldera") {
      if (zonaOGenerador) return de(caldera1);
    } else if (k == "1 BC aire-agua") {
      if (zonaOGenerador) return de(bc1);
    } else if (k == "1 BC aire-agua + 1 Caldera") {
      if (zonaOGenerador) return de(bc1);
      if (bomba == "BGEN2") return de(caldera2);
    } else if (k == "Rend. estacional (agua)") {
      if (zonaOGenerador) return porDefecto(calorDefecto);
    }
  } else if (servicio == "Refrigeracion") {
    if (k == "1 BC aire-agua" || k == "Enfriadora agua cond.aire") {
      if (zonaOGenerador) return de(frio1);
    } else if (k == "Rend. estacional (agua)") {
      if (zonaOGenerador) return porDefecto(frioDefecto);
    }
  } else if (servicio == "Calefaccion+Refrigeracion") {
    if (k == "1 BC aire-agua") {
      if (zonaOGenerador) return de(Mayor(frio1, bc1));
    } else if (k == "Rend. estacional (agua)") {
      if (zonaOGenerador) return porDefecto(Mayor(frioDefecto, calorDefecto));
    }
  }
  return {};
}

void DimensionarBombas(Instalaciones& i, const std::string& servicio, float potenciaCalefaccionDefecto,
                       float potenciaRefrigeracionDefecto) {
  for (const std::string& nombre : NombresBombas()) {
    const CargaBomba c = CargaDeBomba(i, servicio, nombre, potenciaCalefaccionDefecto, potenciaRefrigeracionDefecto);
    if (!c.potencia) continue;
    if (c.caudalPorDefecto)
      CaudalPorDefecto(i, nombre.c_str(), *c.potencia);
    else
      SaltoPorCaudal(i, nombre.c_str(), *c.potencia);
  }
  SaltoRetorno(i, servicio);
}

bool SeguirPotencias(Instalaciones& i, const Instalaciones& antes, const std::string& servicio,
                     float potenciaCalefaccionDefecto, float potenciaRefrigeracionDefecto) {
  bool cambia = false;
  for (const std::string& nombre : NombresBombas()) {
    const CargaBomba a =
        CargaDeBomba(antes, servicio, nombre, potenciaCalefaccionDefecto, potenciaRefrigeracionDefecto);
    const CargaBomba n = CargaDeBomba(i, servicio, nombre, potenciaCalefaccionDefecto, potenciaRefrigeracionDefecto);
    if (!a.potencia || !n.potencia || !(*a.potencia > 0) || !(*n.potencia > 0) || *a.potencia == *n.potencia)
      continue;
    CamposBomba b = Bomba(i, nombre);
    if (!(static_cast<double>(*b.caudal) > kCaudalMinimo)) continue;
    *b.caudal = static_cast<float>(static_cast<double>(*b.caudal) * *n.potencia / *a.potencia);
    cambia = true;
  }
  return cambia;
}

std::vector<SaltoImposible> SaltosImposibles(const Instalaciones& i, const std::string& servicio,
                                             float potenciaCalefaccionDefecto, float potenciaRefrigeracionDefecto) {
  std::vector<SaltoImposible> v;
  const double saltoMaximo = MaximoDe("DT");
  for (const std::string& nombre : NombresBombas()) {
    CargaBomba c = CargaDeBomba(i, servicio, nombre, potenciaCalefaccionDefecto, potenciaRefrigeracionDefecto);
    if (nombre == "BRET") c.potencia = CalorRetorno(i, servicio);
    const double caudal = *Bomba(const_cast<Instalaciones&>(i), nombre).caudal;
    if (!c.potencia || !(*c.potencia > 0) || !(caudal > kCaudalMinimo)) continue;
    const double salto = SaltoDe(*c.potencia, caudal);
    if (salto > saltoMaximo || caudal > MaximoDe("CaudalBomba"))
      v.push_back({nombre, *c.potencia, caudal, salto, std::ceil(*c.potencia * 3600 / (kCalorEspecifico * saltoMaximo))});
  }
  return v;
}

std::string MotivoSaltoNuevo(const std::vector<SaltoImposible>& antes, const std::vector<SaltoImposible>& ahora) {
  for (const SaltoImposible& s : ahora) {
    bool estaba = false;
    for (const SaltoImposible& a : antes) estaba = estaba || a.bomba == s.bomba;
    if (estaba) continue;
    const double caudalMaximo = MaximoDe("CaudalBomba");
    const auto texto = [](double x, int decimales) { return rtl::FormatVentana(x, 12, decimales); };
    if (s.caudal > caudalMaximo)
      return "la bomba " + s.bomba + " necesitaría " + texto(s.caudal, 0) + " L/h para mover " +
             texto(s.potencia, 2) + " kW con un salto de " + texto(s.salto, 1) + " ºC, más de los " +
             texto(caudalMaximo, 0) + " L/h que toma una bomba";
    return "la bomba " + s.bomba + " movería " + texto(s.potencia, 2) + " kW con " + texto(s.caudal, 0) +
           " L/h, un salto de " + texto(s.salto, 1) + " ºC, más de " + texto(MaximoDe("DT"), 0) +
           " ºC: pide al menos " + texto(s.caudalMinimo, 0) + " L/h";
  }
  return {};
}

TextosBomba TextosFilaBomba(float caudal, float altura, float rendimiento, float salto) {
  return {rtl::FormatVentana(caudal, 6, 0), rtl::FormatVentana(altura, 5, 0), rtl::FormatVentana(rendimiento, 5, 2),
          rtl::FormatVentana(salto, 5, 1)};
}

}  // namespace equipos
