// The division of a building's hot-water draw among its installations: the
// one central installation takes what its area serves, individual ones
// share it by their building's rule (a block by its dwelling types'
// occupants and each type's units, any other building by units), the rest
// of the floor has no system, and the shares add up to 1 whatever the
// systems.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_reparto.h"
#include "app/engine/instalaciones/tests/instalaciones_prueba.h"

using namespace prueba_instalaciones;

namespace {

struct Sistema {
  const char* servicio;
  const char* tipologia;
  float area;     // Sup_ACS, m2
  int unidades;   // NEquipos
  int tipo = 0;   // dwelling type (Nradiadores)
};

struct Caso {
  const char* nombre;
  int perfil;  // PerfilUso
  std::vector<Sistema> sistemas;
  std::vector<float> partes;  // of each system's one installation
  float sinSistema;
  bool doble = false;
};

constexpr const char* C = "Centralizada/Bloque";
constexpr const char* I = "Individual/Vivienda";

// The block of the cases: type A, 10 dwellings of 3 double bedrooms (4
// occupants each, 40 in all); type B, 5 of 2 (3 each, 15); 55 occupants.
constexpr float kA = 40.0f / 55.0f, kB = 15.0f / 55.0f;

const Caso kCasos[] = {
    // The floor of every case is 100 m2.
    {"CentralTodoElSuelo", 0, {{"ACS", C, 100, 1}}, {1.0f}, 0.0f},
    {"CentralParteDelSuelo", 0, {{"ACS", C, 40, 1}}, {0.4f}, 0.6f},
    // Areas past the floor serve the floor: 150 of 100 m2 serve all of it.
    {"CentralMasQueElSuelo", 0, {{"ACS+Calefaccion", C, 150, 1}}, {1.0f}, 0.0f},
    // A tertiary building: 3 units and 1 unit of the 4 in all.
    {"TerciarioPorUnidades", 6, {{"ACS", I, 100, 3}, {"ACS", I, 100, 1}}, {0.75f, 0.25f}, 0.0f},
    // An installation without units counts one: 1 and 2 of 3.
    {"TerciarioSinUnidades", 6, {{"ACS", I, 100, 0}, {"ACS", I, 100, 2}}, {1.0f / 3, 2.0f / 3}, 0.0f},
    // Two systems of 25 m2 serve half the floor, a half each.
    {"TerciarioMedioSuelo", 6, {{"ACS", I, 25, 1}, {"ACS", I, 25, 1}}, {0.25f, 0.25f}, 0.5f},
    // A single-family dwelling with two individual systems: by units too.
    {"ViviendaDosSistemas", 0, {{"ACS", I, 100, 1}, {"ACS+Calefaccion", I, 100, 1}}, {0.5f, 0.5f}, 0.0f},
    // The block's types by their occupants, whatever their units.
    {"BloquePorOcupantes", 1, {{"ACS", I, 100, 10, 0}, {"ACS", I, 100, 5, 1}}, {kA, kB}, 0.0f},
    {"BloqueTipoBPrimero", 1, {{"ACS", I, 100, 5, 1}, {"ACS", I, 100, 10, 0}}, {kB, kA}, 0.0f},
    // Type A's units in two systems (6 and 4 of its 10); type B has none.
    {"BloqueTipoAEnDos", 1, {{"ACS", I, 100, 6, 0}, {"ACS", I, 100, 4, 0}}, {kA * 0.6f, kA * 0.4f}, kB},
    // Two systems of 31 m2 serve 62 % of the floor, by the same rule.
    {"BloqueParteDelSuelo", 1, {{"ACS", I, 31, 10, 0}, {"ACS", I, 31, 5, 1}}, {0.62f * kA, 0.62f * kB}, 0.38f},
    // A hot-water area of a heating system serves no hot water.
    {"AreaDeCalefaccion", 0, {{"Calefaccion", C, 50, 1}, {"ACS", C, 50, 1}}, {0.0f, 0.5f}, 0.5f},
    // Refused before a run, but shared by area: two central systems, and a
    // central one beside an individual one.
    {"DosCentrales", 0, {{"ACS", C, 100, 1}, {"ACS", C, 100, 1}}, {0.5f, 0.5f}, 0.0f, true},
    {"CentralEIndividual", 6, {{"ACS", C, 60, 1}, {"ACS", I, 40, 2}}, {0.6f, 0.4f}, 0.0f, true},
};

class Reparto : public ::testing::TestWithParam<Caso> {};

TEST_P(Reparto, CadaInstalacionSuParteYLaSumaEsUno) {
  const Caso& c = GetParam();
  Entorno e;
  e.Datos([](DatosGenerales& d) { d.PerfilUso = 0; });
  DatosGenerales d = e.edificio->GetDatosGenerales();
  d.PerfilUso = c.perfil;
  e.edificio->SetDatosGenerales(d);
  Ventilacion v = e.edificio->GetVentilacion();
  v.N_viviendas = {};
  v.N_dormitorios_dobles = {};
  if (c.perfil == 1) {
    v.N_viviendas[0] = 10;
    v.N_dormitorios_dobles[0] = 3;
    v.N_viviendas[1] = 5;
    v.N_dormitorios_dobles[1] = 2;
  }
  e.edificio->SetVentilacion(v);
  for (const Sistema& s : c.sistemas) {
    Instalaciones i;
    i.Seleccion = "1 Caldera";
    i.TipoInstalacionesG = s.tipologia;
    i.NEquipos = s.unidades;
    i.Nradiadores = s.tipo;
    e.Sistema(s.servicio, i, s.area, 0, 0);
  }
  const instal::RepartoACS r = instal::RepartirACS(*e.edificio);
  ASSERT_EQ(r.partes.size(), c.partes.size());
  for (std::size_t s = 0; s < c.partes.size(); ++s) {
    ASSERT_EQ(r.partes[s].size(), 1u);
    EXPECT_NEAR(r.partes[s][0], c.partes[s], 1e-6f) << "sistema " << s + 1;
    EXPECT_EQ(instal::ParteACSDe(*e.edificio, *e.edificio->GetSistemaResidencial(static_cast<int>(s))->GetInstalaciones(0)),
              r.partes[s][0]);
  }
  EXPECT_NEAR(r.sinSistema, c.sinSistema, 1e-6f);
  EXPECT_NEAR(r.Suma(), 1.0, 1e-6);
  EXPECT_EQ(r.doble.has_value(), c.doble);
}

INSTANTIATE_TEST_SUITE_P(RepartoACS, Reparto, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// The units of a tertiary building's installation count: with them ignored
// (one unit each) the 3-unit installation of TerciarioPorUnidades would heat
// a half, not three quarters; and the share follows a change of the count.
TEST(RepartoACS, LasUnidadesDeCadaInstalacionCuentanEnElTerciario) {
  Entorno e;
  e.Datos([](DatosGenerales& d) { d.PerfilUso = 6; });
  Instalaciones i;
  i.Seleccion = "1 Calentador";
  i.TipoInstalacionesG = I;
  for (int n : {3, 1}) {
    i.NEquipos = n;
    e.Sistema("ACS", i, 100, 0, 0);
  }
  for (const auto& [primera, segunda] : {std::pair{3, 1}, std::pair{1, 3}, std::pair{2, 2}, std::pair{5, 3}}) {
    e.edificio->GetSistemaResidencial(0)->GetInstalaciones(0)->NEquipos = primera;
    e.edificio->GetSistemaResidencial(1)->GetInstalaciones(0)->NEquipos = segunda;
    const instal::RepartoACS r = instal::RepartirACS(*e.edificio);
    const float total = static_cast<float>(primera + segunda);
    EXPECT_NEAR(r.Parte(0, 0), primera / total, 1e-6f) << primera << " y " << segunda;
    EXPECT_NEAR(r.Parte(1, 0), segunda / total, 1e-6f) << primera << " y " << segunda;
  }
}

}  // namespace
