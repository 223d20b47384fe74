// The systems window shows the solar-thermal tab for an installation whose
// hot-water panel reads a solar feed: any solar item of a hot-water
// installation's feed list, the two direct ones of a combined or an
// all-services installation (a combined one only with a store, or as a
// combination boiler or a seasonal unit).

#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_solar.h"

#include <initializer_list>
#include <string>

#include "app/model/edificio.h"
#include "app/model/registros.h"
#include "app/model/sistema_residencial.h"

namespace rangos::pedidos {

namespace {

bool Es(const std::string& t, std::initializer_list<const char*> textos) {
  for (const char* x : textos)
    if (t == x) return true;
  return false;
}

bool SolarDirecto(const std::string& f) {
  return Es(f, {"Directo solar intercambiador", "Directo solar interacumulador"});
}

// The feed the hot-water panel reads for `i` ("" where it reads none).
std::string AlimentacionACS(const Instalaciones& i) {
  const std::string& k = i.Seleccion;
  if (k == "1 Calentador") {
    if (i.Distribucion2 == "Directo") return i.Alimentacion;
    if (i.Distribucion2 == "Intercambiador") return i.Alimentacion3;
    return {};
  }
  if (k == "1 Caldera" || k == "1 BC aire-agua + 1 Caldera")
    return Es(i.Distribucion, {"Intercamb+Depósito", "Interacumu+lado_generador"}) ? i.Alimentacion4 : std::string();
  if (k == "1 BC aire-agua dedicada") return i.Alimentacion;
  if (k == "1 Termo electrico") return i.Alimentacion4;
  if (k == "1 Interacumulador electrico") return i.Alimentacion2;
  if (k == "1 BC aire-agua" || k == "Rend. estacional (agua)") {
    if (Es(i.Distribucion, {"Intercamb+Depósito", "Interacumu+lado_generador", "Depósito"})) return i.Alimentacion4;
    if (i.Distribucion == "Interacumu+lado_solar") return i.Alimentacion2;
  }
  return {};
}

}  // namespace

bool TraePestanaSolar(std::string_view servicio, const Instalaciones& i) {
  if (servicio == "ACS")
    return Es(AlimentacionACS(i),
              {"Recirculado solar DepIntercambiador", "Recirculado solar intercambiador",
               "Recirculado solar intercambiadorS", "Recirculado solar interacumulador",
               "Recirculado solar interacumuladorS", "Recirculado solar", "Directo solar intercambiador",
               "Directo solar interacumulador"});
  if (servicio == "ACS+Calefaccion") {
    const std::string& k = i.Seleccion;
    const bool caldera = k == "1 Caldera", mixta = k == "1 Caldera Mixta", bc = k == "1 BC aire-agua",
               bcCaldera = k == "1 BC aire-agua + 1 Caldera", agua = k == "Rend. estacional (agua)";
    if (!(caldera || mixta || agua || bc || bcCaldera) || !SolarDirecto(i.Alimentacion)) return false;
    return mixta || agua || Es(i.Distribucion, {"Depósito", "Interacumulador"});
  }
  if (servicio == "ACS+Calefaccion+Refrigeracion") return SolarDirecto(i.Alimentacion);
  return false;
}

bool EsquemaConDeposito(int tipo) { return tipo == 0 || tipo == 1 || (tipo >= 3 && tipo <= 5); }

bool PideDepositoSolar(const Edificio& e) { return PideDepositoSolar(e, e.GetDatosGenerales()); }

bool PideDepositoSolar(const Edificio& e, const DatosGenerales& d) {
  // Without collectors the tab is there for the typed share alone: no field,
  // no store (its sizing gives 75 l for each m² of none).
  if (!(d.N_colec_term > 0 && d.Sup_colec_term > 0.0f)) return false;
  if (d.Modo_Vision == "Simplificado" || !EsquemaConDeposito(d.Tipo_Inst_ST)) return false;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = e.GetSistemaResidencial(s);
    if (sistema == nullptr) continue;
    for (int k = 0; k < sistema->NumInstalaciones(); ++k)
      if (const Instalaciones* i = sistema->GetInstalaciones(k); i && TraePestanaSolar(sistema->GetTipoSistema(), *i))
        return true;
  }
  return false;
}

}  // namespace rangos::pedidos
