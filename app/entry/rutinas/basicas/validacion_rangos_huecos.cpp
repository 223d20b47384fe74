// The windows, doors and skylights and the material layers in the range
// table.

#include <array>
#include <set>
#include <string>

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/composicion.h"
#include "app/model/creible.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

namespace {

using M = material;
using H = Huecos;

// Where a layer's material is mended: the layered composition of its page
// (the page is the layer's own, set when the building is checked).
constexpr Donde kCapas{"Edificio", "composición por capas"};

// Materials: no building material is denser than 25 000 kg/m³ (lead holds
// 11 300); a vapour resistance factor goes past 1 000 000 for the metals and
// glass the libraries call "infinite" (a foil barrier is given 7 500 000),
// short of 100 000 000. 0 is a figure not given (an air gap
// has neither density nor specific heat).
const Rango kDensidad = Propio(0, 25000, "kg/m3");
const Rango kFactorVapor = Propio(0, 1.0e8f, "");

// The compositions of glazing kinds 0..4, as many as the page lists.
constexpr std::array<int, 5> kComposicionesVidrio = {7, 30, 30, 30, 30};

// The orientations of the columns as the page names them, and their part in
// the leaves of the file; "" for a column without spacing or obstacles.
constexpr std::array<const char*, Huecos::NumColumnas> kOrientacion = {"N", "O", "SO", "S", "SE", "E", "", "Hz"};
constexpr std::array<const char*, Huecos::NumColumnas> kEnHoja = {"",         "oeste", "sur_oeste", "sur",
                                                                  "sur_este", "este",  "",          ""};

}  // namespace

const std::vector<Campo<material>>& CamposMaterial() {
  // The captions of the new-material panel of the construction composer.
  // A thickness or a resistance of 0 is a layer given by its other figure.
  static const std::vector<Campo<M>> t = {
      Real<M>("Espesor", "Espesor (m)", kCapas, "Espesor", &M::Espesor),
      RealPropio<M>("Densidad", "Densidad (kg/m³)", kCapas, kDensidad, &M::Densidad),
      Real<M>("CalorEspecifico", "Calor Específico (J/kgK)", kCapas, "CP", &M::CalorEspecifico),
      Real<M>("Resistencia_termica", "Resist. Térmica (m²K/W)", kCapas, "Resistcapa", &M::Resistencia_termica),
      RealPropio<M>("Resisvidad_relativa_vapor", "μ adimensional (rv mat/rv aire)", kCapas, kFactorVapor,
                    &M::Resisvidad_relativa_vapor),
  };
  return t;
}

const Campo<material>* CampoDe(float material::*m) {
  for (const Campo<M>& c : CamposMaterial())
    if (c.real == m) return &c;
  return nullptr;
}

const Campo<Huecos>& CampoSeparacionVentanas() {
  static const Campo<Huecos> c{"Separacion_ventanas_vertical", "Separación vertical entre ventanas (m)", kHuecos,
                               "Long", DeClave("Long")};
  return c;
}

const Campo<Huecos>& CampoDistanciaObstaculo() {
  static const Campo<Huecos> c{"distancia_obstaculo", "Distancia (m)", kHuecos, "Long", DeClave("Long")};
  return c;
}

const Rango* RangoComposicionVidrio(int tipo) {
  static const std::array<Rango, kComposicionesVidrio.size()> rangos = [] {
    std::array<Rango, kComposicionesVidrio.size()> r{};
    for (std::size_t k = 0; k < r.size(); ++k)
      r[k] = Propio(0, static_cast<float>(kComposicionesVidrio[k] - 1), "", true);
    return r;
  }();
  if (tipo < 0 || tipo >= static_cast<int>(rangos.size())) return nullptr;
  return &rangos[static_cast<std::size_t>(tipo)];
}

namespace tabla {

void RevisarHuecosYCapas(Revision& r, const Edificio& e) {
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    const std::string hueco = "hueco " + creible::Entre(h.Nombre_hueco);
    // The glass where the frame leaves some, the frame where it has some,
    // by the keys of the page's edits (past any building, creible names
    // them).
    int ventanas = 0;
    for (const ColumnaHuecos& col : h.Columnas) ventanas += col.NumVentanas();
    const float marco = h.Fraccion_marco_tanto_por_cien;
    if (ventanas > 0 && creible::Creible(creible::Cantidad::Porcentaje, marco)) {
      const struct {
        float H::*campo;
        creible::Cantidad cantidad;
        bool tiene;
      } kPartes[] = {{&H::U_cristal_W_m2K, creible::Cantidad::U, marco < 100.0f},
                     {&H::FS_cristal_tanto_por_uno, creible::Cantidad::Fraccion, marco < 100.0f},
                     {&H::U_marco_W_m2K, creible::Cantidad::U, marco > 0.0f}};
      for (const auto& p : kPartes) {
        const Campo<H>* c = CampoDe(p.campo);
        if (!p.tiene || !creible::Creible(p.cantidad, h.*p.campo)) continue;
        if (const std::string m = Motivo(c->rango, h.*p.campo); !m.empty())
          r.Anadir(hueco, "", 0, c->rotulo, c->hoja, c->donde, m);
      }
    }
    // The windows of each column by the key of the page's count edits.
    static constexpr std::pair<int, const char*> kCuentas[] = {
        {0, "Numero_ventanas_norte"}, {1, "Numero_ventanas_oeste"},    {2, "Numero_ventanas_sur_oeste"},
        {3, "Numero_ventanas_sur"},   {4, "Numero_ventanas_sur_este"}, {5, "Numero_ventanas_este"},
        {7, "Numero_lucernarios_Hz"}};
    for (const auto& [columna, hoja] : kCuentas)
      if (const std::string m = Motivo(*RangoDeHoja(hoja), h.Columnas[static_cast<std::size_t>(columna)].NumVentanas());
          !m.empty())
        r.Anadir(hueco, "", 0, "Número de huecos", hoja, kHuecos, m);
    if (const Rango* composiciones = RangoComposicionVidrio(h.Indice_tipo_cristal))
      if (const std::string m = Motivo(*composiciones, h.Indice_cristal_concreto); !m.empty())
        r.Anadir(hueco, "", 0, "Composición", "Indice_cristal_concreto", kHuecos, "la composición nº " + m);
    // The spacing and the obstacles of the orientations that have them.
    for (std::size_t k = 0; k < kEnHoja.size(); ++k) {
      if (*kEnHoja[k] == '\0') continue;
      const ColumnaHuecos& col = h.Columnas[k];
      const std::string enColumna = hueco + ", orientación " + kOrientacion[k];
      const Campo<Huecos>& s = CampoSeparacionVentanas();
      if (const std::string m = Motivo(s.rango, col.Separacion_ventanas_vertical); !m.empty())
        r.Anadir(enColumna, "", 0, s.rotulo, std::string(s.hoja) + "_" + kEnHoja[k], s.donde, m);
      // Obstacle 0 lies in the next orientation towards the east, 1 in the
      // column's own, 2 in the previous one towards the west.
      const Campo<Huecos>& d = CampoDistanciaObstaculo();
      for (std::size_t o = 0; o < 3; ++o) {
        const std::size_t hacia = k + 1 - o;
        if (hacia >= kEnHoja.size() || *kEnHoja[hacia] == '\0') continue;
        if (const std::string m = Motivo(d.rango, col.DistanciaObstaculo[o]); !m.empty())
          r.Anadir(enColumna + ", obstáculo " + kOrientacion[hacia], "", 0, d.rotulo,
                   std::string("Ventana_") + kEnHoja[k] + "_" + d.hoja + "_" + kEnHoja[hacia], d.donde, m);
      }
    }
  }

  // The materials of the layers, each once, where its first layer lies.
  std::set<const material*> vistos;
  creible::ParaCadaCapa(e, [&](int slot, const composicion& c, const material& m) {
    if (!vistos.insert(&m).second) return;
    const std::string elemento =
        "material " + creible::Entre(m.Nombre_material) + " de " + creible::Entre(c.NombreComposicion);
    const std::string pestana = creible::PaginaDeConstruccion(slot) + ", " + kCapas.pestana;
    for (const Campo<M>& campo : CamposMaterial())
      if (const std::string motivo = Motivo(campo.rango, m.*campo.real); !motivo.empty())
        r.Anadir(elemento, "", 0, campo.rotulo, campo.hoja, Donde{kCapas.ventana, pestana.c_str()}, motivo);
  });
}

}  // namespace tabla

}  // namespace rangos
