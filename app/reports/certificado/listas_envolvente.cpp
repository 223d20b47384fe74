// Envelope, window and thermal-bridge lists of the certificate documents.

#include <array>
#include <cmath>
#include <vector>

#include "app/entry/funbas.h"
#include "app/model/modelo.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/certificado/listas_interno.h"

using listas::EsHE;
using listas::General;

namespace {

// --- Envelope elements ----------------------------------------------------------

using Orientadas = std::array<float, 6>;  // N, O, SO, S, SE, E
constexpr std::array<const char*, 6> kOrientaciones = {"N", "O", "SO", "S", "SE", "E"};

enum class Forma { UnaArea, CubiertaInclinada, MuroExterior };

struct Elemento {
  Forma forma;
  const char* etiqueta;
  const char* posicion;  // "HE" position of a single-area element
  int slot;
  float (*area)(const Recinto&) = nullptr;           // single-area elements
  Orientadas (*areas)(const Recinto&) = nullptr;     // oriented elements
  float (*uCalculo)(const BaseCalculo&) = nullptr;   // null: the construction's U
};

template <auto Campo, std::size_t K>
float Area(const Recinto& r) {
  return (r.*Campo)[K];
}

template <std::size_t K>
Orientadas Inclinada(const Recinto& r) {
  return {r.Cubierta_incl_norte_m2[K], r.Cubierta_incl_oeste_m2[K], r.Cubierta_incl_sur_oeste_m2[K],
          r.Cubierta_incl_sur_m2[K],   r.Cubierta_incl_sur_este_m2[K], r.Cubierta_incl_este_m2[K]};
}

template <std::size_t K>
Orientadas Fachada(const Recinto& r) {
  return {r.Muro_ext_norte_m2[K], r.Muro_ext_oeste_m2[K],     r.Muro_ext_sur_oeste_m2[K],
          r.Muro_ext_sur_m2[K],   r.Muro_ext_sur_este_m2[K], r.Muro_ext_este_m2[K]};
}

template <auto Campo>
float UCalculo(const BaseCalculo& b) {
  return b.*Campo;
}

// The elements in the order of the lists: kinds 1 to 13, element 1 first.
const std::vector<Elemento>& Elementos() {
  using R = Recinto;
  using B = BaseCalculo;
  static const std::vector<Elemento> kElementos = {
      {Forma::UnaArea, "Cubierta Hz Exterior", "H", 15, Area<&R::Cubierta_horiz_sol_m2, 0>},
      {Forma::UnaArea, "Cubierta Hz Exterior", "H", 16, Area<&R::Cubierta_horiz_sol_m2, 1>},
      {Forma::UnaArea, "Cubierta Hz Exterior", "H", 17, Area<&R::Cubierta_horiz_sol_m2, 2>},
      {Forma::CubiertaInclinada, "Cubierta Incl Exterior", "", 18, nullptr, Inclinada<0>},
      {Forma::CubiertaInclinada, "Cubierta Incl Exterior", "", 19, nullptr, Inclinada<1>},
      {Forma::CubiertaInclinada, "Cubierta Incl Exterior", "", 20, nullptr, Inclinada<2>},
      {Forma::UnaArea, "Cubierta a buhardilla", "H", 27, Area<&R::Cubierta_techo_ventilado_m2, 0>, nullptr,
       UCalculo<&B::UCTE_CubiertaBuhardilla1>},
      {Forma::UnaArea, "Cubierta a buhardilla", "H", 29, Area<&R::Cubierta_techo_ventilado_m2, 1>, nullptr,
       UCalculo<&B::UCTE_CubiertaBuhardilla2>},
      {Forma::UnaArea, "Cubierta adiabática", "H", 23, Area<&R::Cubierta_adiabatico_m2, 0>},
      {Forma::UnaArea, "Cubierta adiabática", "H", 24, Area<&R::Cubierta_adiabatico_m2, 1>},
      {Forma::MuroExterior, "Muro Exterior", "", 0, nullptr, Fachada<0>},
      {Forma::MuroExterior, "Muro Exterior", "", 1, nullptr, Fachada<1>},
      {Forma::MuroExterior, "Muro Exterior", "", 2, nullptr, Fachada<2>},
      {Forma::MuroExterior, "Muro Exterior", "", 3, nullptr, Fachada<3>},
      {Forma::MuroExterior, "Muro Exterior", "", 4, nullptr, Fachada<4>},
      {Forma::UnaArea, "Muro a local no acond.", "", 11, Area<&R::Muro_otro_local_m2, 0>, nullptr,
       UCalculo<&B::UCTE_MuroOtroLocal1>},
      {Forma::UnaArea, "Muro a local no acond.", "", 13, Area<&R::Muro_otro_local_m2, 1>, nullptr,
       UCalculo<&B::UCTE_MuroOtroLocal2>},
      {Forma::UnaArea, "Muro a terreno", "", 5, Area<&R::Muro_al_terreno_m2, 0>, nullptr,
       UCalculo<&B::UCTE_MuroTerreno1>},
      {Forma::UnaArea, "Muro a terreno", "", 6, Area<&R::Muro_al_terreno_m2, 1>, nullptr,
       UCalculo<&B::UCTE_MuroTerreno2>},
      {Forma::UnaArea, "Muro adiabático", "", 7, Area<&R::Muro_adiabatico_m2, 0>},
      {Forma::UnaArea, "Muro adiabático", "", 8, Area<&R::Muro_adiabatico_m2, 1>},
      {Forma::UnaArea, "Suelo al terreno", "H", 31, Area<&R::Suelo_al_terreno_m2, 0>, nullptr,
       UCalculo<&B::UCTE_SueloTerreno1>},
      {Forma::UnaArea, "Suelo al terreno", "H", 32, Area<&R::Suelo_al_terreno_m2, 1>, nullptr,
       UCalculo<&B::UCTE_SueloTerreno2>},
      {Forma::UnaArea, "Suelo al terreno", "H", 33, Area<&R::Suelo_al_terreno_m2, 2>, nullptr,
       UCalculo<&B::UCTE_SueloTerreno3>},
      {Forma::UnaArea, "Suelo al exterior", "H", 34, Area<&R::Suelo_ext_m2, 0>},
      {Forma::UnaArea, "Suelo al exterior", "H", 35, Area<&R::Suelo_ext_m2, 1>},
      {Forma::UnaArea, "Suelo a local no acond.", "H", 36, Area<&R::Suelo_otro_local_m2, 0>, nullptr,
       UCalculo<&B::UCTE_SueloOtroLocal1>},
      {Forma::UnaArea, "Suelo a local no acond.", "H", 38, Area<&R::Suelo_otro_local_m2, 1>, nullptr,
       UCalculo<&B::UCTE_SueloOtroLocal2>},
      {Forma::UnaArea, "Suelo a vacío sanitario", "H", 40, Area<&R::Suelo_vacio_sanitario_m2, 0>, nullptr,
       UCalculo<&B::UCTE_SueloVacioSanitario1>},
      {Forma::UnaArea, "Suelo a vacío sanitario", "H", 41, Area<&R::Suelo_vacio_sanitario_m2, 1>, nullptr,
       UCalculo<&B::UCTE_SueloVacioSanitario2>},
      {Forma::UnaArea, "Suelo adiabático", "H", 42, Area<&R::Suelo_adiabatico_m2, 0>},
      {Forma::UnaArea, "Suelo adiabático", "H", 43, Area<&R::Suelo_adiabatico_m2, 1>},
  };
  return kElementos;
}

// An area counts when it is a number other than zero.
bool Presente(float a) { return std::isfinite(a) && a != 0.0f; }

// Default U values of existing buildings, by slot (first element of a kind).
struct Defecto {
  int codigo;
  float u;
  const char* texto;
};
constexpr Defecto kDefectos[] = {
    {0, 3.25f, "Defecto existentes. Hoja simple ligera"},
    {0, 2.65f, "Defecto existentes. Hoja simple pesada"},
    {0, 1.7f, "Defecto existentes. Doble hoja"},
    {5, 1.2f, "Defecto existentes."},
    {11, 2.3f, "Defecto existentes."},
    {7, 2.3f, "Defecto existentes."},
    {15, 1.9f, "Defecto existentes. No ventilada"},
    {15, 2.55f, "Defecto existentes. Ventilada"},
    {18, 2.55f, "Defecto existentes."},
    {27, 2.3f, "Defecto existentes."},
    {23, 2.3f, "Defecto existentes."},
    {31, 2.85f, "Defecto existentes."},
    {34, 2.4f, "Defecto existentes."},
    {40, 2.0f, "Defecto existentes."},
    {36, 1.7f, "Defecto existentes."},
    {42, 2.3f, "Defecto existentes."},
};

// --- Windows -------------------------------------------------------------------------

constexpr std::array<const char*, 4> kTiposHueco = {"Ventanas", "Puertas", "Lucernario", "Escaparate"};
constexpr std::array<const char*, 5> kVidrios = {"Monolíticos", "Dobles", "Dob.bajo emisivo 0,1-0,2",
                                                 "Dob.bajo emisivo 0,03-0,1", "Dob.bajo emisivo <0,03"};
// The glass solar factor of each glazing kind in the window page's catalogue.
constexpr std::array<float, 5> kFactorSolarVidrio = {0.85f, 0.75f, 0.70f, 0.70f, 0.70f};
constexpr int kColumnaHorizontal = 7;
constexpr int kLucernario = 2;

// Area of one column: width times openings, then times height.
float AreaColumna(const Huecos& g, int k) {
  const float ancho = g.Ancho_m * static_cast<float>(g.Columna(k).NumVentanas());
  return ancho * g.Alto_m;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Opaque envelope
// ---------------------------------------------------------------------------------

std::string ImpresorCertificado::NombreComposicion(const composicion& c) const { return TextoHTML(c.NombreComposicion); }

std::string ImpresorCertificado::TransmitanciaComposicion(const composicion& c) const { return General(c.U, 5); }

std::string ImpresorCertificado::ModoObtencionCerramiento(const composicion& c, int codigo) const {
  if (c.NombreComposicion != "No definido") return "En función de su composición";
  for (const Defecto& d : kDefectos)
    if (d.codigo == codigo && d.u == c.U) return d.texto;
  return "Definido por el usuario";
}

void ImpresorCertificado::TextosCapa(const material& m, std::string& nombre, std::string& conductividad,
                                     std::string& densidad, std::string& calorEspecifico, std::string& factorVapor,
                                     std::string& resistenciaTermica, std::string& espesor) const {
  nombre = TextoHTML(m.Nombre_material);
  conductividad = listas::Coma(m.Conductividad, 3);
  densidad = listas::Coma(m.Densidad, 2);
  calorEspecifico = listas::Coma(m.CalorEspecifico / 1000.0f, 2);  // the model's J/(kg K), printed in kJ
  const float vapor = m.Resisvidad_relativa_vapor >= 100000.0f ? 99999.99f : m.Resisvidad_relativa_vapor;
  factorVapor = listas::Coma(vapor, 2);
  resistenciaTermica = listas::Coma(m.Resistencia_termica, 3);
  espesor = listas::Coma(m.Espesor, 3);
}

int ImpresorCertificado::RellenarListaCerramientos(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo) {
  const Edificio& e = listas::EdificioActivo();
  const Recinto& zona = listas::PrimerRecinto(e);
  const BaseCalculo b = listas::BloqueConResultados(e);
  const bool he = EsHE(tipo);
  auto& elementos = modelo.ListaCerramientos;
  auto& capas = modelo.ListaCerramientosCapas;
  elementos.clear();
  capas.clear();

  // A construction row with the layers of c.
  auto construccion = [&](const composicion& c, const std::string& nombre, const char* etiqueta,
                          const std::string& area, const std::string& u) {
    MC_CERRAMIENTO& fila = capas.emplace_back(nombre, etiqueta, "Nulo", area, u);
    for (int i = 0; i < c.NumCapas(); ++i) {
      const material* m = c.GetCapa(i);
      if (m == nullptr) continue;
      std::string t[7];
      TextosCapa(*m, t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
      fila.Capas.emplace_back(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
    }
  };

  for (const Elemento& el : Elementos()) {
    const composicion* pc = e.GetComposicion(el.slot);
    if (pc == nullptr) continue;
    const composicion& c = *pc;
    const std::string nombre = NombreComposicion(c);

    if (el.forma == Forma::UnaArea) {
      const float a = el.area(zona);
      if (!Presente(a)) continue;
      const std::string area = General(a, 5);
      const std::string u = el.uCalculo ? listas::Fijo(el.uCalculo(b), 5, 2) : TransmitanciaComposicion(c);
      if (he)
        elementos.emplace_back(nombre, el.etiqueta, el.posicion, area, u);
      else
        elementos.emplace_back(nombre, el.etiqueta, area, u, ModoObtencionCerramiento(c, el.slot));
      construccion(c, nombre, el.etiqueta, area, u);
      continue;
    }

    // Oriented elements: inclined roofs and exterior walls.
    const Orientadas a = el.areas(zona);
    const bool inclinada = el.forma == Forma::CubiertaInclinada;
    const std::string u = TransmitanciaComposicion(c);
    std::string ultimaArea;
    if (he) {
      for (std::size_t o = 0; o < a.size(); ++o) {
        if (!Presente(a[o])) continue;
        ultimaArea = General(a[o], 5);
        if (inclinada)
          elementos.emplace_back(nombre, "Cubierta Incl. Exterior", std::string("30º") + kOrientaciones[o],
                                 ultimaArea, u);
        else
          elementos.emplace_back(nombre, el.etiqueta, kOrientaciones[o], ultimaArea, u);
      }
      // An exterior wall's construction row follows its orientation rows.
      if (!inclinada && !ultimaArea.empty()) construccion(c, nombre, el.etiqueta, ultimaArea, u);
    }
    float total = 0.0f;
    for (float parcial : a) total += parcial;
    if (!Presente(total)) continue;
    const std::string areaTotal = General(total, 5);
    if (!he) elementos.emplace_back(nombre, el.etiqueta, areaTotal, u, ModoObtencionCerramiento(c, el.slot));
    // The certificate lists these constructions too, so that its layer
    // tables show every construction used.
    if (inclinada || !he) construccion(c, nombre, el.etiqueta, areaTotal, u);
  }
  return static_cast<int>(elementos.size());
}

// ---------------------------------------------------------------------------------
// Windows
// ---------------------------------------------------------------------------------

int ImpresorCertificado::RellenarListaHuecos(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo) {
  const Edificio& e = listas::EdificioActivo();
  // U and solar factor of the groups come from the last run.
  listas::BloqueConResultados(e);
  const bool he = EsHE(tipo);
  auto& lista = modelo.ListaHuecos;
  lista.clear();

  for (int i = 0; i < e.NumHuecos(); ++i) {
    const Huecos* pg = e.GetHuecos(i);
    if (pg == nullptr) continue;
    const Huecos& g = *pg;
    const std::string nombre = "Grupo " + std::to_string(i + 1);
    const int vidrio = g.Indice_tipo_cristal;
    const bool vidrioConocido = vidrio >= 0 && vidrio < static_cast<int>(kVidrios.size());
    std::string clase;
    if (g.Tipo_de_hueco >= 0 && g.Tipo_de_hueco < static_cast<int>(kTiposHueco.size())) {
      clase = kTiposHueco[static_cast<std::size_t>(g.Tipo_de_hueco)];
      // The glass beside the kind: "Ventanas (Dobles)".
      if (g.Tipo_de_hueco != 1 && vidrioConocido) clase += std::string(" (") + kVidrios[static_cast<std::size_t>(vidrio)] + ")";
    }
    clase = TextoHTML(clase);
    const std::string u = listas::Fijo(g.UHueco, 4, 2);
    const std::string fs = listas::Fijo(g.FSHueco, 4, 2);
    const std::string permeabilidad = General(g.Permeabilidad_Ventanas, 5);
    const std::string origenU =
        vidrio == 5 || vidrio == 7 ? "Definido por usuario" : "Función de su composición";
    const std::string origenFS =
        vidrioConocido && g.FS_cristal_tanto_por_uno == kFactorSolarVidrio[static_cast<std::size_t>(vidrio)]
            ? "Función de su composición"
            : "Definido por usuario";
    const bool lucernario = g.Tipo_de_hueco == kLucernario;

    if (!he) {
      float total = 0.0f;
      for (int k = 0; k < 6; ++k) total += AreaColumna(g, k);
      if (lucernario) total += AreaColumna(g, kColumnaHorizontal);
      lista.emplace_back(nombre, clase, General(total, 5), u, fs, origenU, origenFS, permeabilidad);
      continue;
    }

    const float activada =
        FunBas->FactorSolarProteccionActivada(g.Indice_tipo_sombra_movil, vidrio, g.U_cristal_W_m2K);
    if (lucernario) {
      // No fixed protection acts on a roof light: its factor is 1.
      const std::string efectivo = General(activada * 1.0f * g.FSHueco, 5);
      for (int k : {0, 1, 2, 3, 4, 5, kColumnaHorizontal}) {
        const float area = AreaColumna(g, k);
        if (!(area > 0.0f)) continue;
        const std::string orientacion =
            k == kColumnaHorizontal ? std::string("H") : std::string("30º") + kOrientaciones[k];
        lista.emplace_back(nombre, clase, orientacion, General(area, 5), u, fs, efectivo, permeabilidad);
      }
      continue;
    }
    for (int k = 0; k < 6; ++k) {
      const float area = AreaColumna(g, k);
      if (!(area > 0.0f)) continue;
      const float sombra = FunBas->FactorSombraProteccion(g.Indice_tipo_sombra_fija, kOrientaciones[k]);
      const float efectivo = activada * sombra * g.FSHueco;
      lista.emplace_back(nombre, clase, kOrientaciones[k], General(area, 5), u, fs, General(efectivo, 5),
                         permeabilidad);
    }
  }
  return static_cast<int>(lista.size());
}

// ---------------------------------------------------------------------------------
// Thermal bridges
// ---------------------------------------------------------------------------------

void ImpresorCertificado::RellenarListaPuentesTermicos(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo) {
  const Construccion c = listas::EdificioActivo().GetConstruccion();
  if (!EsHE(tipo)) return;
  float pilares = 0.0f;
  for (float l : {c.Long_pilares_Norte, c.Long_pilares_Oeste, c.Long_pilares_SurOeste, c.Long_pilares_Sur,
                  c.Long_pilares_SurEste, c.Long_pilares_Este})
    pilares += l;
  struct Puente {
    const char* tipo;
    float psi, longitud;
  };
  const Puente puentes[] = {
      {"FRENTE_FORJADO", c.U_L_Puentes_forjados, c.Perimetro_forjados},
      {"UNION_CUBIERTA", c.U_L_Puentes_cubiertas, c.Perimetro_cubiertas},
      {"ESQUINA_CONVEXA_FORJADO", c.U_L_Puentes_suelo_exterior, c.Perimetro_suelo_ext},
      {"ESQUINA_CONCAVA_CERRAMIENTO", c.U_L_Puentes_esquina_saliente, c.Longitud_esquinas_sal_menos_ent},
      {"ESQUINA_CONVEXA_CERRAMIENTO", c.U_L_Puentes_esquina_saliente, c.Longitud_esquinas_sal_menos_ent},
      {"PILAR", c.U_L_Puentes_pilares, pilares},
      {"UNION_SOLERA_PAREDEXT", c.U_L_Puentes_suelo_terreno, c.Perimetro_suelo_terreno},
      {"HUECO_VENTANA", c.U_L_Puentes_ventanas, c.Perimetro_huecos},
  };
  for (const Puente& p : puentes)
    modelo.ListaPuentesTermicos.emplace_back("-", p.tipo, General(p.psi, 5), General(p.longitud, 5), "SDINT");
}
