// The 70 predefined improvement measures as data: what each writes into the
// calculation block of a study case.

#include <algorithm>

#include "app/engine/resultados/resultados_estudio.h"

namespace {

using B = BaseCalculo;
using M = EstudioMejoras::Medida;
using S = EstudioMejoras::Servicio;

// Insulation added as a resistance: 20, 40, 60 mm at 0.04 W/mK.
constexpr float k20 = 0.5f, k40 = 1.0f, k60 = 1.5f;

M Parametros(int n, std::initializer_list<EstudioMejoras::Valor> valores) {
  M m;
  m.numero = n;
  std::copy(valores.begin(), valores.end(), m.valores.begin());
  return m;
}

M Generador(int n, S servicio, const char* combustible, float rendimiento) {
  M m;
  m.numero = n;
  m.servicio = servicio;
  m.combustible = combustible;
  m.rendimiento = m.cifra = rendimiento;
  return m;
}

// A cooling unit of seasonal EER `cifra`: the demand is divided by
// `rendimiento`, its sensible part.
M Frio(int n, float cifra, float rendimiento) {
  M m = Generador(n, S::Refrigeracion, "Electricidad", rendimiento);
  m.cifra = cifra;
  return m;
}

// Combined envelope measures: row r holds 61 + 3r (windows of column 1) and
// 62 + 3r (column 2); walls, roofs and thermal-bridge variant by row.
M Combinada(int r, int columna) {
  struct Fila {
    float muros, cubiertas, puentes;
  };
  static constexpr Fila kFilas[12] = {{k20, 0, 0},   {k40, 0, 0},   {k60, 0, 0},   {k20, k20, 0},
                                      {k40, k40, 0}, {k60, k60, 0}, {k20, k20, 4}, {k40, k40, 4},
                                      {k60, k60, 4}, {k20, k20, 1}, {k40, k40, 1}, {k60, k60, 1}};
  struct Columna {
    float vidrio, marco, permeabilidad;
  };
  static constexpr Columna kColumnas[2] = {{2.5f, 2.2f, 9.0f}, {1.8f, 1.8f, 3.0f}};
  const Fila& f = kFilas[r];
  const Columna& c = kColumnas[columna];
  return Parametros(61 + 3 * r + columna, {{&B::MejoraUCristal, c.vidrio},
                                           {&B::MejoraUMarco, c.marco},
                                           {&B::MejoraPermeabilidad, c.permeabilidad},
                                           {&B::RAnadidaMuros, f.muros},
                                           {&B::RAnadidaCubiertas, f.cubiertas},
                                           {&B::MejoraPuentesTermicos, f.puentes}});
}

std::array<M, EstudioMejoras::kNumMedidas> Tabla() {
  std::array<M, EstudioMejoras::kNumMedidas> t;
  std::size_t i = 0;
  auto poner = [&](const M& m) { t.at(i++) = m; };
  // Single measures.
  poner(Parametros(3, {{&B::RAnadidaCubiertas, k20}}));
  poner(Parametros(5, {{&B::RAnadidaCubiertas, k40}}));
  poner(Parametros(6, {{&B::RAnadidaCubiertas, k60}}));
  poner(Parametros(9, {{&B::RAnadidaMuros, k20}}));
  poner(Parametros(11, {{&B::RAnadidaMuros, k40}}));
  poner(Parametros(12, {{&B::RAnadidaMuros, k60}}));
  poner(Parametros(15, {{&B::RAnadidaSuelos, k20}}));
  poner(Parametros(17, {{&B::RAnadidaSuelos, k40}}));
  poner(Parametros(18, {{&B::RAnadidaSuelos, k60}}));
  for (auto [n, r] : {std::pair{21, k20}, std::pair{23, k40}, std::pair{24, k60}})
    poner(Parametros(n, {{&B::RAnadidaCubiertas, r}, {&B::RAnadidaMuros, r}, {&B::RAnadidaSuelos, r}}));
  // Thermal bridges: 27 (insulated pillars) is variant 3, 29 variant 2.
  poner(Parametros(26, {{&B::MejoraPuentesTermicos, 1}}));
  poner(Parametros(27, {{&B::MejoraPuentesTermicos, 3}}));
  poner(Parametros(29, {{&B::MejoraPuentesTermicos, 2}}));
  poner(Parametros(31, {{&B::MejoraUCristal, 2.5f}}));
  poner(Parametros(32, {{&B::MejoraUCristal, 1.8f}}));
  poner(Parametros(34, {{&B::MejoraUMarco, 2.2f}}));
  poner(Parametros(35, {{&B::MejoraUMarco, 1.8f}}));
  poner(Parametros(37, {{&B::MejoraUCristal, 2.5f}, {&B::MejoraUMarco, 2.2f}}));
  poner(Parametros(38, {{&B::MejoraUCristal, 1.8f}, {&B::MejoraUMarco, 1.8f}}));
  poner(Parametros(40, {{&B::MejoraFactorSolar, 0.5f}}));
  poner(Parametros(41, {{&B::MejoraFactorSolar, 0.25f}}));
  poner(Parametros(43, {{&B::MejoraSombraVerano, 0.5f}}));
  poner(Parametros(44, {{&B::MejoraSombraVerano, 0.25f}}));
  poner(Parametros(46, {{&B::MejoraPermeabilidad, 9.0f}}));
  poner(Parametros(47, {{&B::MejoraPermeabilidad, 3.0f}}));
  // Heat recovery efficiency in percent.
  poner(Parametros(48, {{&B::MejoraRecuperador, 75}}));
  poner(Parametros(49, {{&B::MejoraRecuperador, 84}}));
  poner(Parametros(50, {{&B::MejoraRecuperador, 93}}));
  // Generators: a row's two columns add up to 152.
  poner(Generador(51, S::Calefaccion, "Biomasa_Pellet", 0.75f));
  poner(Generador(52, S::Calefaccion, "Electricidad", 3.0f));
  // The cooling unit's seasonal EER 4 and 4.5 times its sensible share.
  poner(Frio(53, 4.0f, 2.8f));
  poner(Generador(54, S::ACS, "Biomasa_Pellet", 0.75f));
  // Solar collectors covering 60 % or 70 % of the hot-water demand.
  poner(Generador(55, S::ACS, "60", 1.05f));
  poner(Generador(56, S::ACS, "Electricidad", 3.0f));
  // Extra photovoltaic peak power, kW.
  poner(Parametros(57, {{&B::MejoraFotovoltaica, 1}}));
  poner(Parametros(58, {{&B::MejoraFotovoltaica, 3}}));
  poner(Parametros(59, {{&B::MejoraFotovoltaica, 5}}));
  poner(Parametros(60, {{&B::MejoraFotovoltaica, 10}}));
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 2; ++c) poner(Combinada(r, c));
  poner(Generador(96, S::ACS, "Electricidad", 3.5f));
  poner(Generador(97, S::ACS, "70", 1.0f));
  poner(Generador(98, S::ACS, "Biomasa_Pellet", 0.85f));
  poner(Frio(99, 4.5f, 3.15f));
  poner(Generador(100, S::Calefaccion, "Electricidad", 3.5f));
  poner(Generador(101, S::Calefaccion, "Biomasa_Pellet", 0.85f));
  return t;
}

}  // namespace

const std::array<EstudioMejoras::Medida, EstudioMejoras::kNumMedidas>& EstudioMejoras::Medidas() {
  static const std::array<Medida, kNumMedidas> t = Tabla();
  return t;
}

const EstudioMejoras::Medida* EstudioMejoras::BuscarMedida(int n) {
  for (const Medida& m : Medidas())
    if (m.numero == n) return &m;
  return nullptr;
}

void EstudioMejoras::ReiniciarParametros(BaseCalculo& b) {
  for (float B::*p : {&B::RAnadidaCubiertas, &B::RAnadidaMuros, &B::MejoraFotovoltaica, &B::RAnadidaSuelos,
                      &B::MejoraUCristal, &B::MejoraUMarco, &B::MejoraPuentesTermicos, &B::MejoraSombraVerano,
                      &B::MejoraPermeabilidad, &B::MejoraFactorSolar, &B::MejoraRecuperador})
    b.*p = 0.0f;
  b.ModoSistemaACS = "Normales";
  b.CombustibleSistemaACS = "GasNatural";
  b.RendimientoSistemaACS = 0.0f;
  b.ModoSistemaCalefaccion = "Normales";
  b.CombustibleSistemaCalefaccion = "GasNatural";
  b.RendimientoSistemaCalefaccion = 0.0f;
  b.ModoSistemaRefrigeracion = "Normales";
  b.CombustibleSistemaRefrigeracion = "Electricidad";
  b.RendimientoSistemaRefrigeracion = 0.0f;
}

std::string EstudioMejoras::PrepararCaso(int n, BaseCalculo& b) {
  ReiniciarParametros(b);
  if (n == 1 || n == 286) return kTodo;
  const Medida* m = BuscarMedida(n);
  if (m == nullptr) return kNada;
  for (const Valor& v : m->valores)
    if (v.campo != nullptr) b.*v.campo = v.valor;
  switch (m->servicio) {
    case Servicio::ACS:
      b.ModoSistemaACS = "CasoConcreto";
      b.CombustibleSistemaACS = m->combustible;
      b.RendimientoSistemaACS = m->rendimiento;
      break;
    case Servicio::Calefaccion:
      b.ModoSistemaCalefaccion = "CasoConcreto";
      b.CombustibleSistemaCalefaccion = m->combustible;
      b.RendimientoSistemaCalefaccion = m->rendimiento;
      break;
    case Servicio::Refrigeracion:
      b.ModoSistemaRefrigeracion = "CasoConcreto";
      b.CombustibleSistemaRefrigeracion = m->combustible;
      b.RendimientoSistemaRefrigeracion = m->rendimiento;
      break;
    case Servicio::Ninguno:
      break;
  }
  return kTodoDesdeBucle;
}
