// The windows, doors and skylights and the material layers in the range
// table.

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_envolvente.h"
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
  // Every layer has a thickness; a layer of a group given by its resistance
  // has neither conductivity nor specific heat, one of another group no
  // resistance of its own (0, "none", where its group does not ask for it).
  static const std::vector<Campo<M>> t = {
      Real<M>("Espesor", "Espesor (m)", kCapas, "Espesor", &M::Espesor, false),
      Pedido(Real<M>("Conductividad", "Conductividad (W/mK)", kCapas, "K", &M::Conductividad), &PideConductividad),
      RealPropio<M>("Densidad", "Densidad (kg/m³)", kCapas, kDensidad, &M::Densidad),
      Pedido(Real<M>("CalorEspecifico", "Calor Específico (J/kgK)", kCapas, "CP", &M::CalorEspecifico),
             &PideCalorEspecifico),
      Pedido(Real<M>("Resistencia_termica", "Resist. Térmica (m²K/W)", kCapas, "Resistcapa", &M::Resistencia_termica),
             &PideResistenciaTermica),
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

namespace {

// Whether a zone's walls together pass what any building has: named for
// that, with the page's other areas.
bool MurosDeMas(const Recinto& zona) {
  double suma = 0.0;
  for (const creible::Familia& f : creible::FamiliasEnvolvente())
    if (std::string_view(f.pagina) == "Muros")
      for (const creible::Cara& cara : f.caras)
        for (const float a : cara.areas(zona))
          if (EnRango(cara.hoja, a)) suma += a;
  return suma > kSuperficieMaximaJunta;
}

struct OrientacionFachada {
  const char* nombre;
  const char* ventanas;
  const char* muro;
  std::array<float, 5> Recinto::*areas;
};
constexpr OrientacionFachada kFachadas[kOrientacionesFachada] = {
    {"norte", "Numero_ventanas_norte", "Muro_ext_norte_m2", &Recinto::Muro_ext_norte_m2},
    {"oeste", "Numero_ventanas_oeste", "Muro_ext_oeste_m2", &Recinto::Muro_ext_oeste_m2},
    {"suroeste", "Numero_ventanas_sur_oeste", "Muro_ext_sur_oeste_m2", &Recinto::Muro_ext_sur_oeste_m2},
    {"sur", "Numero_ventanas_sur", "Muro_ext_sur_m2", &Recinto::Muro_ext_sur_m2},
    {"sureste", "Numero_ventanas_sur_este", "Muro_ext_sur_este_m2", &Recinto::Muro_ext_sur_este_m2},
    {"este", "Numero_ventanas_este", "Muro_ext_este_m2", &Recinto::Muro_ext_este_m2}};

using creible::Lista;

}  // namespace

// Each facade orientation, its exterior walls and its windows together,
// against the building's volume (MotivoFachada). The walls a building keeps
// are net of their windows, so a window's own wall is the facade it stands
// in: a facade all of glass (no wall) is a building's own choice, a facade
// the building cannot have is not.
Fachada FachadaDe(const Edificio& e, int orientacion) {
  Fachada f;
  if (orientacion < 0 || orientacion >= kOrientacionesFachada) return f;
  const OrientacionFachada& o = kFachadas[orientacion];
  const std::size_t k = static_cast<std::size_t>(orientacion);
  const Rango area = DeClave(kClaveArea);
  for (int z = 0; z < e.NumRecintos(); ++z)
    for (const float a : e.GetRecinto(z)->*o.areas)
      // An area out of its range is named for that.
      if (Motivo(area, a).empty()) f.muros += a;
  std::vector<std::string> detalle;
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    const int n = h.Columnas[k].NumVentanas();
    const double a = static_cast<double>(h.Ancho_m) * h.Alto_m;
    // Skylights lie in the roof; a count, sides or a size out of their
    // rule are named for that.
    if (h.Tipo_de_hueco == 2 || n == 0 || !EnRango(o.ventanas, n) || !EnRango("Ancho_m", h.Ancho_m) ||
        !EnRango("Alto_m", h.Alto_m) || !MotivoSuperficieHueco(a).empty())
      continue;
    f.huecos += n * a;
    f.grupos.push_back(creible::Entre(h.Nombre_hueco));
    detalle.push_back(std::to_string(n) + " de " + creible::Entre(h.Nombre_hueco) + " de " + creible::Texto(a, 3) +
                      " m²");
  }
  double volumen = 0.0;
  for (int z = 0; z < e.NumRecintos(); ++z) {
    const Recinto& zona = *e.GetRecinto(z);
    // A volume out of its range, one that cannot hold its floor, or walls
    // past any building's are named for that.
    if (!EnRango("Volumen_total_m3", zona.Volumen_total_m3) || !EnRango("Suelo_habitable_m2", zona.Suelo_habitable_m2) ||
        zona.Volumen_total_m3 < zona.Suelo_habitable_m2 * kAlturaMinima || MurosDeMas(zona))
      return f;
    volumen += zona.Volumen_total_m3;
  }
  if (!(volumen > 0.0)) return f;
  const std::string motivo = MotivoFachada(f.muros + f.huecos, volumen);
  if (motivo.empty()) return f;
  const std::string muroAl = " de muro exterior al " + std::string(o.nombre);
  if (f.grupos.empty()) {
    f.elemento = "Muro exterior " + std::string(o.nombre);
    f.campo = "Superficie (m2)";
    f.hoja = o.muro;
    f.motivo = "los " + creible::Texto(f.muros) + " m²" + muroAl + " son " + motivo;
    f.atadas = {"Volumen_total_m3"};
    return f;
  }
  const std::string huecosAl = std::string("los huecos al ") + o.nombre + " (" + Lista(detalle) + ") suman " +
                               creible::Texto(f.huecos) + " m²";
  f.elemento = (f.grupos.size() == 1 ? "hueco " : "huecos ") + Lista(f.grupos);
  f.campo = "Número de huecos";
  f.hoja = o.ventanas;
  f.motivo = f.muros > 0.0 ? huecosAl + ", que con los " + creible::Texto(f.muros) + " m²" + muroAl +
                                 " hacen una fachada de " + creible::Texto(f.muros + f.huecos) + " m², " + motivo
                           : huecosAl + ", " + motivo;
  f.atadas = {"Ancho_m", "Alto_m", "Volumen_total_m3", o.muro};
  return f;
}

namespace tabla {

namespace {

// The frame share, and the glass where the frame leaves some and the frame
// where it has some, by the keys of the page's edits: of either a U of 0
// (glass or frame that lets no heat through) is none.
void Acristalamiento(Revision& r, const Huecos& h, const std::string& hueco) {
  const float marco = h.Fraccion_marco_tanto_por_cien;
  const Campo<H>* fm = CampoDe(&H::Fraccion_marco_tanto_por_cien);
  if (const std::string m = Motivo(fm->rango, marco); !m.empty()) {
    r.Anadir(hueco, "", 0, fm->rotulo, fm->hoja, fm->donde, m);
    return;
  }
  const struct {
    float H::*campo;
    bool esU;
    bool tiene;
  } kPartes[] = {{&H::U_cristal_W_m2K, true, marco < 100.0f},
                 {&H::FS_cristal_tanto_por_uno, false, marco < 100.0f},
                 {&H::U_marco_W_m2K, true, marco > 0.0f}};
  for (const auto& p : kPartes) {
    if (!p.tiene) continue;
    const Campo<H>* c = CampoDe(p.campo);
    if (p.esU && h.*p.campo == 0.0f)
      r.Anadir(hueco, "", 0, c->rotulo, c->hoja, c->donde, "la U (0 W/m²K) es 0",
               {"Fraccion_marco_tanto_por_cien"});
    else if (const std::string m = Motivo(c->rango, h.*p.campo); !m.empty())
      r.Anadir(hueco, "", 0, c->rotulo, c->hoja, c->donde, m);
  }
}

// The two sides of a group that has windows together: a window without
// area, one larger than any window, or the windows of the group past what
// any building has.
void Superficies(Revision& r, const Huecos& h, const std::string& hueco, int ventanas) {
  const double area = static_cast<double>(h.Ancho_m) * h.Alto_m;
  if (area == 0.0) {
    r.Anadir(hueco, "", 0, "Anchura y altura", h.Ancho_m == 0.0f ? "Ancho_m" : "Alto_m", kHuecos,
             std::to_string(ventanas) + (ventanas == 1 ? " hueco sin superficie" : " huecos sin superficie") +
                 " (ancho " + creible::Texto(h.Ancho_m) + " m, alto " + creible::Texto(h.Alto_m) + " m)");
    return;
  }
  if (const std::string m = MotivoSuperficieHueco(area); !m.empty()) {
    r.Anadir(hueco, "", 0, "Anchura y altura", "Ancho_m", kHuecos,
             "la superficie de cada hueco (" + creible::Texto(area) + " m²) " + m, {"Alto_m"});
    return;
  }
  const double todos = area * ventanas;
  if (todos > kSuperficieMaximaJunta)
    r.Anadir(hueco, "", 0, "Número de huecos", "Numero_ventanas_norte", kHuecos,
             "la superficie de todos sus huecos (" + creible::Texto(todos) + " m²) pasa de " +
                 creible::Texto(kSuperficieMaximaJunta) + " m²",
             {"Ancho_m", "Alto_m"});
}

void FachadasSinSitio(Revision& r, const Edificio& e) {
  for (int k = 0; k < kOrientacionesFachada; ++k) {
    const Fachada f = FachadaDe(e, k);
    if (f.motivo.empty()) continue;
    r.Anadir(f.elemento, "", 0, f.campo, f.hoja, f.grupos.empty() ? kMuros : kHuecos, f.motivo, f.atadas);
  }
}

}  // namespace

void RevisarHuecosYCapas(Revision& r, const Edificio& e) {
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    const std::string hueco = "hueco " + creible::Entre(h.Nombre_hueco);
    int ventanas = 0;
    for (const ColumnaHuecos& col : h.Columnas) ventanas += col.NumVentanas();
    // The sides, by the key of their edits.
    const Rango& lado = *RangoDeHoja("Ancho_m");
    const std::string mAncho = Motivo(lado, h.Ancho_m), mAlto = Motivo(lado, h.Alto_m);
    if (!mAncho.empty()) r.Anadir(hueco, "", 0, "Anchura", "Ancho_m", kHuecos, mAncho);
    if (!mAlto.empty()) r.Anadir(hueco, "", 0, "Altura", "Alto_m", kHuecos, mAlto);
    if (ventanas > 0) Acristalamiento(r, h, hueco);
    if (ventanas > 0 && mAncho.empty() && mAlto.empty()) Superficies(r, h, hueco, ventanas);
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

  FachadasSinSitio(r, e);

  // The materials of the layers, each once, where its first layer lies.
  std::set<const material*> vistos;
  creible::ParaCadaCapa(e, [&](int slot, const composicion& c, const material& m) {
    if (!vistos.insert(&m).second) return;
    const std::string elemento =
        "material " + creible::Entre(m.Nombre_material) + " de " + creible::Entre(c.NombreComposicion);
    const std::string pestana = creible::PaginaDeConstruccion(slot) + ", " + kCapas.pestana;
    // A layer with neither conductivity nor resistance is named once, by
    // the check of layers whose resistance cannot be worked out.
    const bool sinNinguna = m.Conductividad == 0.0f && !(std::isfinite(m.Resistencia_termica) && m.Resistencia_termica > 0.0f);
    for (const Campo<M>& campo : CamposMaterial()) {
      if (sinNinguna && campo.real == &M::Conductividad) continue;
      if (const std::string motivo = Motivo(RangoPara(campo, m), m.*campo.real); !motivo.empty())
        r.Anadir(elemento, "", 0, campo.rotulo, campo.hoja, Donde{kCapas.ventana, pestana.c_str()}, motivo);
    }
  });
}

}  // namespace tabla

}  // namespace rangos
