#include "app/ui/systems/bombas.h"

#include <algorithm>
#include <cmath>

#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/systems/equipamiento.h"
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
  const std::optional<float> zona =
      CargaDeZona(servicio, k, {potenciaCalefaccionDefecto, potenciaRefrigeracionDefecto});
  const bool sbz = bomba == "BSBZ", gen1 = bomba == "BGEN1";
  const auto de = [](double p) { return CargaBomba{p, false}; };
  const auto porDefecto = [](double p) { return CargaBomba{p, true}; };
  // The emitters' pump carries their load; the first generator's, `p`.
  const auto zonaOGenerador = [&](double p) -> CargaBomba {
    if (sbz && zona) return de(*zona);
    if (gen1) return de(p);
    return {};
  };
  if (servicio == "ACS" || servicio == "ACS+Calefaccion") {
    const bool circuito = gen1 || bomba == "BINT" || bomba == "BDEP";
    const auto deGenerador = [&](double p) -> CargaBomba {
      if (sbz && zona) return de(*zona);
      if (circuito) return de(p);
      return {};
    };
    if (k == "1 Caldera" || (servicio == "ACS+Calefaccion" && k == "1 Caldera Mixta")) return deGenerador(caldera1);
    if (k == "1 BC aire-agua") return deGenerador(bc1);
    if (k == "1 BC aire-agua + 1 Caldera") return bomba == "BGEN2" ? de(caldera2) : deGenerador(bc1);
  } else if (servicio == "Calefaccion") {
    if (k == "1 Caldera") return zonaOGenerador(caldera1);
    if (k == "1 BC aire-agua") return zonaOGenerador(bc1);
    if (k == "1 BC aire-agua + 1 Caldera") return bomba == "BGEN2" ? de(caldera2) : zonaOGenerador(bc1);
    if (k == "Rend. estacional (agua)" && (sbz || gen1) && zona) return porDefecto(*zona);
  } else if (servicio == "Refrigeracion") {
    if (k == "1 BC aire-agua" || k == "Enfriadora agua cond.aire") return zonaOGenerador(frio1);
    if (k == "Rend. estacional (agua)" && (sbz || gen1) && zona) return porDefecto(*zona);
  } else if (servicio == "Calefaccion+Refrigeracion") {
    if (k == "1 BC aire-agua") return zonaOGenerador(Mayor(frio1, bc1));
    if (k == "Rend. estacional (agua)" && (sbz || gen1) && zona) return porDefecto(*zona);
  }
  return {};
}

std::optional<float> CargaDeZona(const std::string& servicio, const std::string& k, const PotenciasDefecto& p) {
  const float calor = p.calefaccion, frio = p.refrigeracion / 0.7f;
  if (servicio == "Calefaccion+Refrigeracion") return frio >= calor ? frio : calor;
  if (servicio == "Refrigeracion") return frio;
  if (servicio == "ACS+Calefaccion") return calor;
  if (servicio != "Calefaccion") return std::nullopt;
  // The heating generator "Crear" proposes for the load.
  if (k == "1 Caldera") return CalderaPropuesta(calor);
  if (k == "1 BC aire-agua + 1 Caldera") return BombaCalorDelHibrido(calor);
  if (k == "1 BC aire-agua" || k == "Rend. estacional (agua)" || k == "Rend. estacional (refrigerante)" ||
      k == "Rend. estacional")
    return calor;
  return std::nullopt;
}

CaudalesBombas CaudalesPropuestos(const Instalaciones& instalacion, const std::string& servicio,
                                  const PotenciasDefecto& p) {
  // On the figures as the file keeps them: a proposal does not move when
  // its installation is saved and reopened.
  Instalaciones i = instalacion;
  RedondearComoEnFichero(i);
  CaudalesBombas c;
  std::optional<float>&sbz = c[0], &gen1 = c[1], &gen2 = c[2], &dep = c[3], &inter = c[4], &ret = c[5];
  const std::string& k = i.Seleccion;
  const bool hibrido = k == "1 BC aire-agua + 1 Caldera";
  const std::optional<float> zona = CargaDeZona(servicio, k, p);
  if (zona) sbz = Caudal(*zona, i.saltoZona);
  if (servicio == "ACS") {
    // A water heater's or a hot-water boiler's circuit works at 20 ºC; so
    // does a hybrid's store loop, which either generator heats and which
    // returns its water to the top of the store: at 5 ºC it would bring
    // water colder than its use back to a cold store's top.
    if (k == "1 Caldera" || k == "1 Calentador") {
      gen1 = Caudal(i.QcalorCaldera1, 20);
    } else if (hibrido) {
      gen1 = Caudal(i.QcalorBC1, 20);
      gen2 = Caudal(i.QcalorCaldera2, 20);
    } else {
      gen1 = Caudal(k == "1 BC aire-agua" ? i.QcalorBC1 : i.QcalorCaldera1, i.saltoGenerador);
      gen2 = Caudal(i.QcalorCaldera2, i.saltoGenerador);
    }
    dep = 0.5f * *gen1;
    inter = gen1;
    ret = CaudalRetorno(i);
  } else if (servicio == "ACS+Calefaccion") {
    if (k == "1 Caldera" || k == "1 Caldera Mixta") {
      gen1 = Caudal(i.QcalorCaldera1, i.saltoGenerador);
    } else if (k == "1 BC aire-agua" || k == "Rend. estacional (agua)") {
      gen1 = Caudal(i.QcalorBC1, i.saltoGenerador);
    } else if (hibrido) {
      gen1 = Caudal(i.QcalorBC1, 5);
      gen2 = Caudal(i.QcalorCaldera2, i.saltoGenerador);
    }
    if (gen1) dep = inter = 0.5f * *gen1;
    ret = CaudalRetorno(i);
  } else if (servicio == "Calefaccion") {
    if (k == "1 Caldera") {
      gen1 = Caudal(i.QcalorCaldera1, i.saltoGenerador);
    } else if (k == "1 BC aire-agua") {
      gen1 = Caudal(i.QcalorBC1, i.saltoGenerador);
    } else if (hibrido) {
      // The heat pump's circuit at 5 ºC, the boiler's at the generator's difference.
      gen1 = Caudal(i.QcalorBC1, 5);
      gen2 = Caudal(i.QcalorCaldera2, i.saltoGenerador);
    } else if (zona) {
      gen1 = Caudal(*zona, i.saltoGenerador);  // a seasonal efficiency: on the load
    }
  } else if (zona && (servicio == "Refrigeracion" || servicio == "Calefaccion+Refrigeracion")) {
    // A water unit's circuit on its own power; an air unit on the load.
    const bool frio = servicio == "Refrigeracion";
    if (k == "1 BC aire-agua" || (frio && k == "Enfriadora agua cond.aire"))
      gen1 = Caudal(frio ? i.QFrioTot1 : (i.QFrioTot1 > i.QcalorBC1 ? i.QFrioTot1 : i.QcalorBC1), i.saltoGenerador);
    else
      gen1 = Caudal(*zona, i.saltoGenerador);
  }
  return c;
}

void ProponerBombas(Instalaciones& i, const std::string& servicio, const PotenciasDefecto& p) {
  const CaudalesBombas c = CaudalesPropuestos(i, servicio, p);
  for (std::size_t k = 0; k < c.size(); ++k)
    if (c[k]) *Bomba(i, NombresBombas()[k]).caudal = *c[k];
}

namespace {

// The proposals as the project file keeps them.
CaudalesBombas ComoEnFichero(const Instalaciones& i, const CaudalesBombas& c) {
  Instalaciones r = i;
  for (std::size_t k = 0; k < c.size(); ++k)
    if (c[k]) *Bomba(r, NombresBombas()[k]).caudal = *c[k];
  RedondearComoEnFichero(r);
  CaudalesBombas v;
  for (std::size_t k = 0; k < c.size(); ++k)
    if (c[k]) v[k] = *Bomba(r, NombresBombas()[k]).caudal;
  return v;
}

// A flow holds its proposal when it is the proposal, as worked out or as the
// file keeps it, or when the table shows it as the proposal's.
bool Sostiene(float caudal, float propuesta, float enFichero) {
  const auto texto = [](float x) { return TextosFilaBomba(x, 0, 0, 0).caudal; };
  return caudal == propuesta || caudal == enFichero || texto(caudal) == texto(propuesta);
}

}  // namespace

bool SeguirBombas(Instalaciones& i, const Instalaciones& antes, const std::string& servicio,
                  const PotenciasDefecto& ahora, const PotenciasDefecto& previas) {
  const CaudalesBombas viejas = CaudalesPropuestos(antes, servicio, previas);
  const CaudalesBombas viejasEnFichero = ComoEnFichero(antes, viejas);
  const CaudalesBombas nuevas = ComoEnFichero(i, CaudalesPropuestos(i, servicio, ahora));
  bool cambia = false;
  for (std::size_t k = 0; k < nuevas.size(); ++k) {
    if (!nuevas[k]) continue;
    float& caudal = *Bomba(i, NombresBombas()[k]).caudal;
    if (viejas[k] && (*viejasEnFichero[k] == *nuevas[k] || !Sostiene(caudal, *viejas[k], *viejasEnFichero[k])))
      continue;
    if (caudal == *nuevas[k]) continue;
    caudal = *nuevas[k];
    cambia = true;
  }
  return cambia;
}

float CaudalTecleado(const Instalaciones& i, const std::string& servicio, const PotenciasDefecto& p,
                     std::string_view bomba, float tecleado) {
  const CaudalesBombas c = ComoEnFichero(i, CaudalesPropuestos(i, servicio, p));
  for (std::size_t k = 0; k < c.size(); ++k)
    if (NombresBombas()[k] == bomba && c[k] &&
        TextosFilaBomba(tecleado, 0, 0, 0).caudal == TextosFilaBomba(*c[k], 0, 0, 0).caudal)
      return *c[k];
  return tecleado;
}

bool EsCaudalOSaltoDeBomba(float Instalaciones::*campo) {
  using I = Instalaciones;
  for (float I::*c : {&I::CaudalSBZ, &I::DTSBZ, &I::CaudalGEN1, &I::DTGEN1, &I::CaudalGEN2, &I::DTGEN2,
                      &I::CaudalDEP, &I::DTDEP, &I::CaudalINT, &I::DTINT, &I::CaudalRET, &I::DTRET})
    if (campo == c) return true;
  return false;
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
