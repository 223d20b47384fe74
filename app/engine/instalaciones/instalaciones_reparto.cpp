#include "app/engine/instalaciones/instalaciones_reparto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/engine/instalaciones/instalaciones_clases.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"
#include "app/model/sistema_residencial.h"

namespace instal {

namespace {

bool Central(const Instalaciones& i) { return i.TipoInstalacionesG == "Centralizada/Bloque"; }

bool ConACS(const SistemaResidencial& s) { return instal::ConACS(ServicioDe(s.GetTipoSistema())); }

// An area as the sum counts it: what is not a positive number serves nothing.
float Area(float a) { return a > 0.0f && std::isfinite(a) ? a : 0.0f; }

// The part of a block's draw its dwelling type `tipo` draws: the type's
// occupants over the building's; by dwellings where the block has no
// occupants (a daily figure set by hand); nothing for a type outside A to F.
float ParteTipo(const Edificio& e, int tipo) {
  if (tipo < 0 || tipo > 5) return 0.0f;
  const Ventilacion v = e.GetVentilacion();
  const int viviendas = v.NumeroViviendas();
  const auto t = static_cast<std::size_t>(tipo);
  const float deTipo = static_cast<float>(v.N_viviendas[t]);
  const float ocupantes = resultados::OcupantesTotales(v);
  if (ocupantes > 0.0f) return deTipo * resultados::OcupantesPorDormitorios(v.N_dormitorios_dobles[t]) / ocupantes;
  return deTipo / static_cast<float>(viviendas);
}

}  // namespace

float UnidadesACS(const Instalaciones& i) { return static_cast<float>(std::max(i.NEquipos, 1)); }

float RepartoACS::Parte(int sistema, int instalacion) const {
  if (sistema < 0 || static_cast<std::size_t>(sistema) >= partes.size()) return 0.0f;
  const std::vector<float>& p = partes[static_cast<std::size_t>(sistema)];
  if (instalacion < 0 || static_cast<std::size_t>(instalacion) >= p.size()) return 0.0f;
  return p[static_cast<std::size_t>(instalacion)];
}

double RepartoACS::Suma() const {
  double s = sinSistema;
  for (const std::vector<float>& p : partes)
    for (float x : p) s += x;
  return s;
}

RepartoACS RepartirACS(const Edificio& e) {
  RepartoACS r;
  const int n = e.NumSistemasResidenciales();
  r.partes.resize(static_cast<std::size_t>(std::max(n, 0)));
  const float suelo = e.NumRecintos() > 0 ? e.GetRecinto(0)->Suelo_habitable_m2 : 0.0f;
  // A block without dwellings shares as any other building.
  const bool bloque = e.ConsultarDatosGenerales().PerfilUso == 1 && e.GetVentilacion().NumeroViviendas() > 0;

  // The areas of each typology (a system's area is its installations' in
  // equal parts), the units of each dwelling type and of the building, and
  // the installations that would heat the draw twice.
  double areaCentral = 0.0, areaIndividual = 0.0, unidades = 0.0;
  std::array<double, 6> unidadesTipo{};
  std::vector<std::pair<int, int>> centrales;
  int primeraIndividual = -1;
  auto areaDe = [&](const SistemaResidencial& sis) {
    return Area(sis.GetSupACS()) / static_cast<double>(sis.NumInstalaciones());
  };
  for (int s = 0; s < n; ++s) {
    const SistemaResidencial& sis = *e.GetSistemaResidencial(s);
    r.partes[static_cast<std::size_t>(s)].assign(static_cast<std::size_t>(sis.NumInstalaciones()), 0.0f);
    if (!ConACS(sis)) continue;
    for (int k = 0; k < sis.NumInstalaciones(); ++k) {
      const Instalaciones& i = *sis.GetInstalaciones(k);
      if (Central(i)) {
        areaCentral += areaDe(sis);
        centrales.emplace_back(s, k);
        continue;
      }
      areaIndividual += areaDe(sis);
      if (primeraIndividual < 0) primeraIndividual = s;
      unidades += UnidadesACS(i);
      if (i.Nradiadores >= 0 && i.Nradiadores <= 5)
        unidadesTipo[static_cast<std::size_t>(i.Nradiadores)] += UnidadesACS(i);
    }
  }
  const double area = areaCentral + areaIndividual;
  const double servida = suelo > 0.0f ? std::min(area, static_cast<double>(suelo)) / suelo : 0.0;
  const double parteCentral = area > 0.0 ? servida * areaCentral / area : 0.0;
  const double parteIndividual = area > 0.0 ? servida * areaIndividual / area : 0.0;

  double asignada = 0.0;
  for (int s = 0; s < n; ++s) {
    const SistemaResidencial& sis = *e.GetSistemaResidencial(s);
    if (!ConACS(sis)) continue;
    for (int k = 0; k < sis.NumInstalaciones(); ++k) {
      const Instalaciones& i = *sis.GetInstalaciones(k);
      double p = 0.0;
      if (Central(i)) {
        p = areaCentral > 0.0 ? parteCentral * areaDe(sis) / areaCentral : 0.0;
      } else if (bloque) {
        const int t = i.Nradiadores;
        const double tipo = t >= 0 && t <= 5 ? unidadesTipo[static_cast<std::size_t>(t)] : 0.0;
        p = tipo > 0.0 ? parteIndividual * ParteTipo(e, t) * UnidadesACS(i) / tipo : 0.0;
      } else {
        p = unidades > 0.0 ? parteIndividual * UnidadesACS(i) / unidades : 0.0;
      }
      r.partes[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = static_cast<float>(p);
      asignada += p;
    }
  }
  r.sinSistema = static_cast<float>(std::max(1.0 - asignada, 0.0));

  if (centrales.size() >= 2) {
    ACSDoble d;
    d.central = e.GetSistemaResidencial(centrales[1].first)->GetNombre();
    d.instalacion = centrales[1].second + 1;
    d.otro = e.GetSistemaResidencial(centrales[0].first)->GetNombre();
    d.motivo = "es una segunda instalación centralizada de ACS (la primera es la del sistema " +
               creible::Entre(d.otro) + "): el ACS se calentaría más de una vez";
    d.remedio = "Deje un solo sistema centralizado de ACS: elimine los demás.";
    r.doble = d;
  } else if (centrales.size() == 1 && primeraIndividual >= 0) {
    ACSDoble d;
    d.central = e.GetSistemaResidencial(centrales[0].first)->GetNombre();
    d.instalacion = centrales[0].second + 1;
    d.otro = e.GetSistemaResidencial(primeraIndividual)->GetNombre();
    d.motivo = "es una instalación centralizada de ACS y el edificio tiene también una individual (sistema " +
               creible::Entre(d.otro) + "): el ACS se calentaría más de una vez";
    d.remedio = "Deje el ACS del edificio en una sola tipología: elimine el sistema centralizado o los individuales.";
    r.doble = d;
  }
  return r;
}

float ParteACSDe(const Edificio& e, const Instalaciones& i) {
  const RepartoACS r = RepartirACS(e);
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial& sis = *e.GetSistemaResidencial(s);
    for (int k = 0; k < sis.NumInstalaciones(); ++k)
      if (sis.GetInstalaciones(k) == &i) return r.Parte(s, k);
  }
  return 1.0f;
}

}  // namespace instal
