// Lookups of the installations' kinds: one table per list, the stored texts
// in the order of the enumerations.

#include "app/engine/instalaciones/instalaciones_clases.h"

#include <array>
#include <initializer_list>

#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"
#include "app/model/sistema_residencial.h"

namespace instal {

namespace {

constexpr std::array<const char*, kNumServicios> kServicios = {
    "",
    "ACS",
    "ACS+Calefaccion",
    "Calefaccion",
    "Refrigeracion",
    "Calefaccion+Refrigeracion",
    "ACS+Calefaccion+Refrigeracion",
};

constexpr std::array<const char*, kNumEquipos> kEquipos = {
    "",
    "1 Caldera",
    "1 Caldera Mixta",
    "1 Calentador",
    "1 BC aire-agua",
    "1 BC aire-agua compacta",
    "1 BC aire-agua + 1 Caldera",
    "1 BC aire-agua dedicada",
    "1 Termo electrico",
    "1 Interacumulador electrico",
    "Rend. estacional (agua)",
    "Rend. estacional (refrigerante)",
    "Rend. estacional",
    "Radiadores eléctricos",
    "Equipo de Ventana",
    "Equipo Split",
    "Equipo Conductos",
    "Equipo MultiSplit",
    "Caudal refrigerante variable",
    "Rooftop",
    "Enfriadora agua cond.aire",
};

template <typename E, std::size_t N>
E Buscar(const std::array<const char*, N>& tabla, std::string_view texto) {
  if (texto.empty()) return static_cast<E>(0);
  for (std::size_t k = 1; k < N; ++k)
    if (texto == tabla[k]) return static_cast<E>(k);
  return static_cast<E>(0);
}

}  // namespace

Servicio ServicioDe(std::string_view texto) { return Buscar<Servicio>(kServicios, texto); }
Equipo EquipoDe(std::string_view texto) { return Buscar<Equipo>(kEquipos, texto); }
Retorno RetornoDe(std::string_view texto) { return texto == "Con retorno" ? Retorno::Con : Retorno::Sin; }

ClaseInstalacion ClaseDe(std::string_view servicio, const Instalaciones& i) {
  ClaseInstalacion c;
  c.servicio = ServicioDe(servicio);
  c.equipo = EquipoDe(i.Seleccion);
  c.retorno = RetornoDe(i.Retorno);
  return c;
}

const char* TextoServicio(Servicio s) {
  const auto k = static_cast<std::size_t>(s);
  return k < kServicios.size() ? kServicios[k] : "";
}

const char* TextoEquipo(Equipo e) {
  const auto k = static_cast<std::size_t>(e);
  return k < kEquipos.size() ? kEquipos[k] : "";
}

EsquemaACS EsquemaACSDe(const ClaseInstalacion& clase, const Instalaciones& i) {
  using E = Equipo;
  auto Es = [](const std::string& s, std::initializer_list<const char*> textos) {
    for (const char* t : textos)
      if (s == t) return true;
    return false;
  };
  EsquemaACS r;
  bool& dep = r.deposito;
  bool& solDep = r.depositoSolar;
  bool& solar = r.solar;
  bool& elec = r.electrico;
  std::string& distrib = r.distribucion;
  std::string& feed = r.alimentacion;
  const Equipo eq = clase.equipo;
  const auto directoSolar = {"Directo solar intercambiador", "Directo solar interacumulador"};
  const auto cuatroSolares = {"Directo solar intercambiador", "Directo solar interacumulador",
                              "Recirculado solar intercambiador", "Recirculado solar interacumulador"};
  const auto solaresS = {"Recirculado solar intercambiadorS", "Recirculado solar interacumuladorS"};
  if (clase.servicio == Servicio::ACS) {
    if (eq == E::BCAireAguaDedicada) {
      feed = i.Alimentacion;
      if (Es(feed, directoSolar)) solDep = solar = true;
    } else if (eq == E::Calentador || eq == E::Caldera || eq == E::BCAireAgua || eq == E::BCAireAguaCaldera) {
      distrib = eq == E::Calentador ? i.Distribucion2 : i.Distribucion;
      if (distrib == "Directo") {
        feed = i.Alimentacion;
        if (Es(feed, directoSolar)) solDep = solar = true;
      } else if (Es(distrib, {"Depósito", "Intercamb+Depósito", "Interacumu+lado_generador"})) {
        feed = i.Alimentacion4;
        if (feed == "Alimentación agua red") dep = true;
        else if (Es(feed, cuatroSolares)) dep = solDep = solar = true;
      } else if (distrib == "Interacumu+lado_solar") {
        feed = i.Alimentacion2;
        if (feed == "Recirculado solar") dep = solar = true;
        else if (Es(feed, solaresS)) dep = solDep = solar = true;
      } else if (distrib == "Intercambiador") {
        feed = i.Alimentacion3;
        if (Es(feed, {"Recirculado solar intercambiador", "Recirculado solar interacumulador"})) solDep = solar = true;
      }
    } else if (eq == E::TermoElectrico) {
      feed = i.Alimentacion4;
      if (feed == "Alimentación agua red") dep = elec = true;
      else if (Es(feed, cuatroSolares)) dep = solDep = solar = elec = true;
    } else if (eq == E::InteracumuladorElectrico) {
      feed = i.Alimentacion2;
      if (feed == "Recirculado solar") dep = solar = elec = true;
      else if (Es(feed, solaresS)) dep = solDep = solar = elec = true;
    }
  } else if (clase.servicio == Servicio::ACSCalefaccion) {
    if (eq == E::Caldera || eq == E::BCAireAgua || eq == E::BCAireAguaCaldera) {
      distrib = i.Distribucion;
      if (Es(distrib, {"Depósito", "Interacumulador"})) {
        feed = i.Alimentacion;
        if (feed == "Alimentación agua red") dep = true;
        else if (Es(feed, directoSolar)) dep = solDep = solar = true;
      }
    } else if (eq == E::CalderaMixta) {
      feed = i.Alimentacion;
      if (Es(feed, directoSolar)) solDep = solar = true;
    }
  }
  return r;
}

namespace {

std::string Texto(const std::string& t) { return creible::Entre(t); }

bool Uno(const std::string& s, std::initializer_list<const char*> textos) {
  for (const char* t : textos)
    if (s == t) return true;
  return false;
}

}  // namespace

namespace {
// The range table leaves a store's set-points to the check below wherever
// there is a store.
const bool kConsultaDeposito = (rangos::InstalarConsultaDeposito([](std::string_view servicio,
                                                                    const Instalaciones& i) {
                                  return EsquemaACSDe(ClaseDe(servicio, i), i).deposito;
                                }),
                                true);
}  // namespace

std::vector<FaltaEsquema> FaltasEsquema(std::string_view servicio, const Instalaciones& i) {
  using E = Equipo;
  std::vector<FaltaEsquema> faltas;
  std::vector<std::string> r;
  const ClaseInstalacion clase = ClaseDe(servicio, i);
  if (!ConACS(clase.servicio)) return faltas;
  const E eq = clase.equipo;
  const std::string kind = Texto(i.Seleccion);
  const char* red = "Alimentación agua red";
  if (clase.servicio == Servicio::ACS) {
    switch (eq) {
      case E::Calentador:
        if (i.TipoInstalacionesG != "Individual/Vivienda")
          r.push_back("el calentador " + kind + " es de tipología " + Texto(i.TipoInstalacionesG) +
                      ": un calentador de ACS sólo puede ser individual");
        if (!Uno(i.Distribucion2, {"Directo", "Intercambiador"}))
          r.push_back("la distribución " + Texto(i.Distribucion2) + " del calentador no es ninguna que el programa "
                      "calcule (\"Directo\" o \"Intercambiador\")");
        break;
      case E::Caldera:
      case E::BCAireAgua:
      case E::BCAireAguaCaldera: {
        const bool deposito = eq == E::BCAireAgua && i.Distribucion == "Depósito";
        if (!deposito && !Uno(i.Distribucion, {"Intercamb+Depósito", "Interacumu+lado_generador"})) {
          r.push_back("la distribución " + Texto(i.Distribucion) + " del generador " + kind +
                      " no es ninguna que el programa calcule (\"Intercamb+Depósito\" o "
                      "\"Interacumu+lado_generador\"): no calentaría el ACS");
          break;
        }
        if (!Uno(i.Alimentacion4, {red, "Directo solar intercambiador", "Directo solar interacumulador",
                                   "Recirculado solar intercambiador", "Recirculado solar interacumulador"}))
          r.push_back("el depósito del generador " + kind + " tiene la alimentación " + Texto(i.Alimentacion4) +
                      ", que el programa no conoce: su calor no se calcularía");
        break;
      }
      case E::BCAireAguaDedicada:
      case E::TermoElectrico:
      case E::InteracumuladorElectrico:
        break;
      default:
        r.push_back("el generador " + kind + " no calienta el ACS de un sistema \"ACS\"");
        break;
    }
  } else if (clase.servicio == Servicio::ACSCalefaccion) {
    if (!Uno(i.Seleccion, {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "1 Caldera Mixta",
                           "Rend. estacional (agua)"}))
      r.push_back("el generador " + kind + " no calienta el ACS de un sistema \"ACS+Calefaccion\"");
  } else {
    r.push_back("el servicio " + Texto(std::string(servicio)) + " no tiene cálculo de ACS");
  }
  for (std::string& m : r) faltas.push_back({std::move(m), kCampoEsquema});
  if (!faltas.empty() || !EsquemaACSDe(clase, i).deposito) return faltas;
  // The store's set-points as the window's edits take them: below them the
  // store would hand out water too cool for use.
  const basicas::ClaveValidacion* alta = basicas::BuscarClave("Talta");
  const basicas::ClaveValidacion* baja = basicas::BuscarClave("Tbaja");
  if (alta == nullptr || baja == nullptr) return faltas;
  auto fuera = [](float v, const basicas::ClaveValidacion& k) { return !(v >= k.minimo && v <= k.maximo); };
  const bool altaFuera = fuera(i.TaltaD, *alta), bajaFuera = fuera(i.TbajaD, *baja);
  if (!altaFuera && !bajaFuera) return faltas;
  auto grados = [](float v) { return creible::Texto(v) + " ºC"; };
  FaltaEsquema f;
  f.motivo = "las temperaturas de consigna del depósito (alta " + grados(i.TaltaD) + ", baja " + grados(i.TbajaD) +
             ") están fuera de lo que acepta la ventana de sistemas (alta de " + grados(alta->minimo) + " a " +
             grados(alta->maximo) + ", baja de " + grados(baja->minimo) + " a " + grados(baja->maximo) +
             "): el depósito daría el agua más fría de lo que se usa";
  f.campo = altaFuera && bajaFuera ? "Temp. consigna alta (ºC) y baja (ºC)"
            : altaFuera            ? "Temp. consigna alta (ºC)"
                                   : "Temp. consigna baja (ºC)";
  faltas.push_back(std::move(f));
  return faltas;
}

std::vector<std::string> EsquemaNoProducible(std::string_view servicio, const Instalaciones& i) {
  std::vector<std::string> r;
  for (FaltaEsquema& f : FaltasEsquema(servicio, i)) r.push_back(std::move(f.motivo));
  return r;
}

}  // namespace instal
