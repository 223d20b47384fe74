#include "app/ui/building/huecos_reglas.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/model/recinto.h"
#include "app/ui/building/reglas.h"
#include "app/ui/main/asistente_reglas.h"
#include "app/ui/main/reglas.h"
#include "platform/rtl/host.h"

namespace editor::huecos {

namespace {

// --- Glazing catalogue ---------------------------------------------------------

constexpr const char* kMonoliticos[] = {"4", "6", "331", "331a", "441a", "551a", "661a"};
constexpr const char* kDobles[] = {"4-6-4",     "4-6-6",     "4-6-331",   "4-6-441a",  "4-6-551a",  "4-6-661a",
                                   "4-9-331",   "4-9-4",     "4-9-441a",  "4-9-6",     "4-9-551a",  "4-9-661a",
                                   "4-12-4",    "4-12-331",  "4-12-441a", "4-12-551a", "4-12-6",    "4-12-661a",
                                   "4-15-331",  "4-15-4",    "4-15-441a", "4-15-551a", "4-15-6",    "4-15-661a",
                                   "4-20-331",  "4-20-4",    "4-20-441a", "4-20-551a", "4-20-6",    "4-20-661a"};
constexpr const char* kBajoEmisivo1[] = {
    "4-6-331",  "4-6-4",     "4-6-441a",  "4-6-551a",  "4-6-6",    "4-6-661a",  "4-9-331",   "4-9-4",
    "4-9-441a", "4-9-6",     "4-9-551a",  "4-9-661a",  "4-12-331", "4-12-4",    "4-12-441a", "4-12-551a",
    "4-12-6",   "4-12-661a", "4-15-331",  "4-15-4",    "4-15-441a", "4-15-551a", "4-15-6",    "4-15-661a",
    "4-20-331", "4-20-4",    "4-20-441a", "4-20-551a", "4-20-6",   "4-20-661a"};
constexpr const char* kBajoEmisivo2[] = {
    "4-6-4",     "4-6-6",     "4-6-331",   "4-6-441a",  "4-6-551a",  "4-6-661a",  "4-9-4",     "4-9-6",
    "4-9-331",   "4-9-441a",  "4-9-551a",  "4-9-661a",  "4-12-331",  "4-12-4",    "4-12-441a", "4-12-551a",
    "4-12-6",    "4-12-661a", "4-15-4",    "4-15-6",    "4-15-331",  "4-15-441a", "4-15-551a", "4-15-661a",
    "4-20-331",  "4-20-4",    "4-20-441a", "4-20-551a", "4-20-6",    "4-20-661a"};
constexpr const char* kBajoEmisivo3[] = {
    "4-6-4",     "4-6-331",   "4-6-441a",  "4-6-551a",  "4-6-6",     "4-6-661a",  "4-9-331",   "4-9-4",
    "4-9-441a",  "4-9-551a",  "4-9-6",     "4-9-661a",  "4-12-331",  "4-12-4",    "4-12-441a", "4-12-551a",
    "4-12-6",    "4-12-661a", "4-15-4",    "4-15-6",    "4-15-331",  "4-15-441a", "4-15-551a", "4-15-661a",
    "4-20-331",  "4-20-4",    "4-20-441a", "4-20-551a", "4-20-6",    "4-20-661a"};

constexpr ListaVidrios kListas[] = {{"CBcrsitalTipo", kMonoliticos},
                                    {"CBcrsitalTipoD", kDobles},
                                    {"CBcrsitalTipoDB", kBajoEmisivo1},
                                    {"CBcrsitalTipoDBB", kBajoEmisivo2},
                                    {"CBcrsitalTipoDBBB", kBajoEmisivo3}};

struct UMonolitico {
  const char* composicion;
  float otros, lucernario;
};
constexpr UMonolitico kUMonoliticos[] = {{"4", 5.7f, 6.9f},    {"6", 5.7f, 6.8f},    {"331", 5.6f, 6.8f},
                                         {"331a", 5.6f, 6.8f}, {"441a", 5.6f, 6.7f}, {"551a", 5.5f, 6.6f},
                                         {"661a", 5.4f, 6.5f}};

// Double glazings: kinds 1 to 4, each the U of the other kinds and of skylights.
struct UDoble {
  const char* composicion;
  std::array<float, 8> u;
};
constexpr UDoble kUDobles[] = {
    {"4-6-4", {3.3f, 3.6f, 2.7f, 2.9f, 2.6f, 2.8f, 2.5f, 2.6f}},
    {"4-6-6", {3.3f, 3.6f, 2.7f, 3.0f, 2.6f, 2.8f, 2.4f, 2.6f}},
    {"4-6-331", {3.2f, 3.6f, 2.7f, 2.9f, 2.5f, 2.8f, 2.4f, 2.6f}},
    {"4-6-441a", {3.2f, 3.6f, 2.7f, 2.9f, 2.5f, 2.7f, 2.4f, 2.6f}},
    {"4-6-551a", {3.2f, 3.5f, 2.7f, 2.9f, 2.5f, 2.7f, 2.4f, 2.6f}},
    {"4-6-661a", {3.2f, 3.5f, 2.6f, 2.9f, 2.5f, 2.7f, 2.4f, 2.6f}},
    {"4-9-4", {3.0f, 3.4f, 2.3f, 2.7f, 2.1f, 2.5f, 1.9f, 2.3f}},
    {"4-9-6", {3.0f, 3.4f, 2.3f, 2.7f, 2.1f, 2.5f, 1.9f, 2.3f}},
    {"4-9-331", {3.0f, 3.4f, 2.3f, 2.6f, 2.1f, 2.4f, 1.9f, 2.3f}},
    {"4-9-441a", {3.0f, 3.4f, 2.3f, 2.6f, 2.1f, 2.4f, 1.9f, 2.3f}},
    {"4-9-551a", {2.9f, 3.4f, 2.2f, 2.6f, 2.1f, 2.4f, 1.9f, 2.3f}},
    {"4-9-661a", {2.9f, 3.3f, 2.2f, 2.6f, 2.1f, 2.4f, 1.9f, 2.3f}},
    {"4-12-4", {2.8f, 3.4f, 2.0f, 2.6f, 1.8f, 2.4f, 1.6f, 2.2f}},
    {"4-12-6", {2.8f, 3.4f, 2.0f, 2.6f, 1.8f, 2.4f, 1.6f, 2.2f}},
    {"4-12-331", {2.8f, 3.4f, 2.0f, 2.6f, 1.8f, 2.4f, 1.6f, 2.2f}},
    {"4-12-441a", {2.8f, 3.3f, 2.0f, 2.6f, 1.8f, 2.4f, 1.6f, 2.2f}},
    {"4-12-551a", {2.8f, 3.3f, 2.0f, 2.6f, 1.8f, 2.4f, 1.6f, 2.2f}},
    {"4-12-661a", {2.8f, 3.3f, 2.0f, 2.5f, 1.8f, 2.4f, 1.6f, 2.2f}},
    {"4-15-4", {2.7f, 3.4f, 1.8f, 2.6f, 1.6f, 2.4f, 1.4f, 2.2f}},
    {"4-15-6", {2.7f, 3.4f, 1.8f, 2.6f, 1.6f, 2.4f, 1.4f, 2.2f}},
    {"4-15-331", {2.7f, 3.3f, 1.8f, 2.5f, 1.6f, 2.3f, 1.4f, 2.2f}},
    {"4-15-441a", {2.7f, 3.3f, 1.8f, 2.5f, 1.6f, 2.3f, 1.4f, 2.2f}},
    {"4-15-551a", {2.7f, 3.3f, 1.8f, 2.5f, 1.6f, 2.3f, 1.4f, 2.2f}},
    {"4-15-661a", {2.7f, 3.3f, 1.8f, 2.5f, 1.6f, 2.3f, 1.4f, 2.1f}},
    {"4-20-4", {2.7f, 3.3f, 1.8f, 2.5f, 1.6f, 2.3f, 1.4f, 2.1f}},
    {"4-20-6", {2.7f, 3.3f, 1.8f, 2.5f, 1.6f, 2.3f, 1.4f, 2.1f}},
    {"4-20-331", {2.7f, 3.3f, 1.8f, 2.5f, 1.6f, 2.3f, 1.4f, 2.1f}},
    {"4-20-441a", {2.7f, 3.3f, 1.8f, 2.5f, 1.6f, 2.3f, 1.4f, 2.1f}},
    {"4-20-551a", {2.7f, 3.3f, 1.8f, 2.5f, 1.6f, 2.3f, 1.4f, 2.1f}},
    {"4-20-661a", {2.7f, 3.2f, 1.8f, 2.5f, 1.6f, 2.3f, 1.4f, 2.1f}},
};

struct UMarco {
  float otros, lucernario;
};
constexpr UMarco kUMarcos[] = {{5.7f, 7.2f}, {4.0f, 4.5f}, {3.2f, 3.5f}, {2.2f, 2.4f},
                               {2.0f, 2.1f}, {2.2f, 2.4f}, {1.8f, 1.9f}};

constexpr EditCuenta kCuentas[] = {{"ENHUECON", 0},  {"ENHUECOO", 1},  {"ENHUECOSO", 2}, {"ENHUECOS", 3},
                                   {"ENHUECOSE", 4}, {"ENHUECOE", 5},  {"ENHUECOH", 7}};

constexpr CasillaCopia kCasillasCopia[] = {{"CBCristalCopia", "Tipo de cristal"},
                                           {"CBMarcoCopia", "Tipo de marco"},
                                           {"CBTipoModificadoresCopia", "Modificadores generales"},
                                           {"CBSombrasCopia", "Tipo Sombras fijas"},
                                           {"CBSombraMovilesCopia", "Tipo Sombras móviles"},
                                           {"CBTipoControlCopia", "Tipo control dispositivos móviles"},
                                           {"CBPermeabilidadCopia", "Permeabilidad"},
                                           {"CBCajaPersianasCopia", "Tipo caja persianas"}};

constexpr const char* kTallos[Huecos::NumColumnas] = {"Norte", "Oeste",   "SurOeste", "Sur",
                                                      "SurEste", "Este", "Sombra",   "Horizontal"};

constexpr const char* kLimitesU[] = {"HuecosMax", "EscaparateMax", "PuertasMax", "PermeabilidadMax"};

template <typename T, typename V>
void Poner(Edificio& e, Huecos& h, T Huecos::*campo, V valor) {
  CambiarEnSitio(e, h, campo, static_cast<T>(valor));
}

bool EsLucernario(const Huecos& h) { return h.Tipo_de_hueco == kLucernario; }

// A typed number of an edit into a field of the group.
void Numero(Formulario& f, Edificio& e, Huecos& h, const char* edit, const char* clave, int decimales,
            float Huecos::*campo) {
  if (const auto v = f.Tecleado(edit, clave, decimales)) CambiarEnSitio(e, h, campo, *v);
}

constexpr EditTabla kEditsTabla[] = {
    {"EOB", &Huecos::Distancia_alero_m, 2},
    {"EOD", &Huecos::Longitud_alero_m, 2},
    {"ERetranqueo", &Huecos::Retranqueo_m, 2},
    {"EPermeabilidad", &Huecos::Permeabilidad_Ventanas, 0},
    {"EVARFSV", &Huecos::Valor_multiplicativo_FS_verano, 2},
    {"EVARFSI", &Huecos::Valor_multiplicativo_FS_invierno, 2},
    {"EVARUV", &Huecos::Valor_multiplicativo_U_verano, 2},
    {"EVARUI", &Huecos::Valor_multiplicativo_U_invierno, 2},
    {"EVinfCajaPersiana", &Huecos::Vinf_Caja_de_persiana_m3_h, 2},
    {"EUCajaPersiana", &Huecos::U_Caja_de_persiana_W_m2K, 2},
    {"EUAlturaPersiana", &Huecos::Altura_Caja_de_persiana_m, 2},
    {"EFMARCO", &Huecos::Fraccion_marco_tanto_por_cien, 0},
    {"EUMARCO", &Huecos::U_marco_W_m2K, 2},
    {"EUCRISTAL", &Huecos::U_cristal_W_m2K, 2},
    {"EFSCRISTAL", &Huecos::FS_cristal_tanto_por_uno, 2},
};

// A typed number of an edit of kEditsTabla into its field, by the key of the
// field's range.
void Numero(Formulario& f, Edificio& e, Huecos& h, std::string_view edit) {
  for (const EditTabla& t : kEditsTabla) {
    if (edit != t.edit) continue;
    const rangos::Campo<Huecos>* c = rangos::CampoDe(t.campo);
    Numero(f, e, h, t.edit, c != nullptr && c->clave != nullptr ? c->clave : "Cualquiera", t.decimales, t.campo);
    return;
  }
}

}  // namespace

std::span<const ListaVidrios> ListasVidrio() { return kListas; }
std::span<const EditCuenta> EditsCuenta() { return kCuentas; }
std::span<const EditTabla> EditsTabla() { return kEditsTabla; }
std::span<const CasillaCopia> CasillasCopia() { return kCasillasCopia; }

// --- Catalogues ----------------------------------------------------------------

std::optional<float> UVidrioCatalogo(int tipo, std::string_view composicion, bool lucernario) {
  if (tipo == 0) {
    for (const UMonolitico& m : kUMonoliticos)
      if (composicion == m.composicion) return lucernario ? m.lucernario : m.otros;
    return std::nullopt;
  }
  if (tipo < 1 || tipo > 4) return std::nullopt;
  for (const UDoble& d : kUDobles)
    if (composicion == d.composicion) return d.u[static_cast<std::size_t>((tipo - 1) * 2 + (lucernario ? 1 : 0))];
  return std::nullopt;
}

std::optional<float> FSVidrioCatalogo(int tipo) {
  if (tipo == 0) return 0.85f;
  if (tipo == 1) return 0.75f;
  if (tipo >= 2 && tipo <= 4) return 0.70f;
  return std::nullopt;
}

std::optional<float> UMarcoCatalogo(int marco, bool lucernario) {
  if (marco < 0 || marco >= static_cast<int>(std::size(kUMarcos))) return std::nullopt;
  const UMarco& m = kUMarcos[marco];
  return lucernario ? m.lucernario : m.otros;
}

// --- Computations ------------------------------------------------------------------

float FactorSolarHueco(const Huecos& h) {
  const float ff = h.Fraccion_marco_tanto_por_cien;
  if (ff == 100.0f) return 0.0f;
  return (100.0f - ff) * 0.01f * h.FS_cristal_tanto_por_uno + ff * 0.01f * 0.04f * h.U_marco_W_m2K * 0.7f;
}

int ContarHuecos(const Edificio& e, std::string_view tipo, int zona, int orientacion, int grupo) {
  // The entries of one column, of one zone or all.
  auto columna = [&](const ColumnaHuecos& c) {
    if (zona < 0) return c.NumVentanas();
    int n = 0;
    for (const Recinto* r : c.Recintos)
      if (e.IndiceRecinto(r) == zona) ++n;
    return n;
  };
  auto enGrupo = [&](const Huecos& h, int k) {
    if (k >= 0) return columna(h.Columna(k));
    int n = 0;
    for (int c = 0; c < Huecos::NumColumnas; ++c) n += columna(h.Columna(c));
    return n;
  };
  auto enGrupos = [&](int g, int k) {
    if (g >= 0) return g < e.NumHuecos() ? enGrupo(*e.GetHuecos(g), k) : 0;
    int n = 0;
    for (int i = 0; i < e.NumHuecos(); ++i) n += enGrupo(*e.GetHuecos(i), k);
    return n;
  };
  if (tipo == "Edificio") {
    int n = 0;
    for (int i = 0; i < e.NumHuecos(); ++i)
      for (const ColumnaHuecos& c : e.GetHuecos(i)->Columnas) n += c.NumVentanas();
    return n;
  }
  if (tipo == "Recinto" || tipo == "Orientacion" || tipo == "Grupo") return enGrupos(grupo, orientacion);
  return 0;
}

NodoArbol ArbolHuecos(const Edificio& e, int disposicion) {
  NodoArbol raiz{"Edificio  (" + std::to_string(ContarHuecos(e, "Edificio", -1, -1, -1)) + ")", {}};
  for (int z = 0; z < e.NumRecintos(); ++z) {
    if (ContarHuecos(e, "Recinto", z, -1, -1) <= 0) continue;
    if (disposicion == 1) {
      for (int g = 0; g < e.NumHuecos(); ++g) {
        const int c = ContarHuecos(e, "Grupo", z, -1, g);
        if (c <= 0) continue;
        NodoArbol nodo{e.GetHuecos(g)->Nombre_hueco + "  (" + std::to_string(c) + ")", {}};
        for (int k = 0; k < Huecos::NumColumnas; ++k) {
          const int n = ContarHuecos(e, "Orientacion", z, k, g);
          if (n > 0)
            nodo.hijos.push_back({std::string(kTallos[k]) + "  (" + std::to_string(n) + (k == 6 ? " )" : ") "), {}});
        }
        raiz.hijos.push_back(std::move(nodo));
      }
    } else if (disposicion == 0) {
      for (int k = 0; k < Huecos::NumColumnas; ++k) {
        const int c = ContarHuecos(e, "Orientacion", z, k, -1);
        if (c <= 0) continue;
        NodoArbol nodo{std::string(kTallos[k]) + "  (" + std::to_string(c) + ")", {}};
        for (int g = 0; g < e.NumHuecos(); ++g) {
          const int n = ContarHuecos(e, "Grupo", z, k, g);
          if (n > 0) nodo.hijos.push_back({e.GetHuecos(g)->Nombre_hueco + "  (" + std::to_string(n) + ") ", {}});
        }
        raiz.hijos.push_back(std::move(nodo));
      }
    }
  }
  return raiz;
}

// --- The page fill ---------------------------------------------------------------

LimitesPagina LeerLimites(const Edificio& e) {
  return LeerLimitesPagina(e.GetLocalizacion().ZonaClimatica, kLimitesU);
}

const char* NombreLimiteU(int tipoHueco) {
  return tipoHueco == 1 ? "PuertasMax" : tipoHueco == 3 ? "EscaparateMax" : "HuecosMax";
}

const char* ImagenTipo(int tipoHueco) {
  return tipoHueco == kLucernario ? "\\bmp\\Lucernario.bmp" : "\\bmp\\Ventana.bmp";
}

namespace {

// Captions, visible controls and buttons by kind, use and working mode.
void MostrarTipo(VistaPagina& v, const DatosGenerales& d, int tipo) {
  constexpr const char* kEtiquetas[] = {"Label488", "Label487", "Label486", "Label485", "Label484", "Label483"};
  constexpr const char* kSufijos[] = {"N...", "O...", "SO..", "S...", "SE..", "E..."};
  constexpr const char* kBotones[] = {"BB_O", "BB_SO", "BB_S", "BB_SE", "BB_E"};
  const bool vertical = tipo != kLucernario;
  for (std::size_t i = 0; i < std::size(kEtiquetas); ++i)
    v.textos[kEtiquetas[i]] = std::string(vertical ? "Ventana " : "Inclinada ") + kSufijos[i];
  for (const char* c : {"ENHUECOH", "Label490"}) v.visibles[c] = !vertical;
  for (const char* c : {"EOB", "ERetranqueo", "Label308", "Label36", "CBSombrasFijas"}) v.visibles[c] = vertical;
  const bool residencial = d.PerfilUso >= 0 && d.PerfilUso <= 2;
  if (vertical) {
    for (const char* b : kBotones) {
      v.visibles[b] = d.Modo_Vision != "Simplificado";
      v.textos[b] = "Asignar/Sombra";
    }
    v.visibles["BB_Claraboya"] = false;
    v.visibles["BB_N"] = !residencial;
  } else {
    for (const char* b : kBotones) {
      v.visibles[b] = !residencial;
      v.textos[b] = "Asignar";
    }
    v.visibles["BB_Claraboya"] = !residencial;
    v.visibles["BB_N"] = !residencial;
  }
}

}  // namespace

VistaPagina Rellenar(const Edificio& e, int n, const LimitesPagina& limites, float uHueco) {
  VistaPagina v;
  const DatosGenerales d = e.GetDatosGenerales();
  const Huecos& h = *e.GetHuecos(n - 1);

  v.accionCasillas = AccionCasillas(d);
  v.paginaCasillas = "Huecos";
  v.textos["ENombreGrupo"] = h.Nombre_hueco;

  // Joint and permeability.
  v.indices["CBTipoJuntasVentana"] = h.Indice_tipo_junta;
  v.Numero("EPermeabilidad", h.Permeabilidad_Ventanas, 0);
  const bool permeabilidadDada = h.Indice_tipo_junta == 0;
  v.soloLectura["EPermeabilidad"] = !permeabilidadDada;
  v.colores["EPermeabilidad"] = permeabilidadDada ? ColorEdit::Blanco : ColorEdit::BarraDesplazamiento;

  // Shutter box.
  const bool caja = h.Existe_Caja_persiana == 0;
  v.indices["RGCajaPersiana"] = h.Existe_Caja_persiana;
  v.indices["RGUCajaPersiana"] = h.Tipo_de_U_Caja_persiana;
  v.indices["RGInfCajaPersiana"] = h.Tipo_de_Vinf_Caja_persiana;
  v.Numero("EVinfCajaPersiana", h.Vinf_Caja_de_persiana_m3_h, 2);
  v.Numero("EUCajaPersiana", h.U_Caja_de_persiana_W_m2K, 2);
  v.Numero("EUAlturaPersiana", h.Altura_Caja_de_persiana_m, 2);
  v.visibles["GBCajaPersianas"] = caja;
  const bool uDada = h.Tipo_de_U_Caja_persiana == 3;
  const bool vinfDada = h.Tipo_de_Vinf_Caja_persiana == 3;
  v.soloLectura["EUCajaPersiana"] = !uDada;
  v.colores["EUCajaPersiana"] = uDada ? ColorEdit::Blanco : ColorEdit::Plata;
  v.soloLectura["EVinfCajaPersiana"] = !vinfDada;
  v.colores["EVinfCajaPersiana"] = vinfDada ? ColorEdit::Blanco : ColorEdit::Plata;

  // Kind of opening.
  v.indices["RGTipoHueco"] = h.Tipo_de_hueco;
  MostrarTipo(v, d, h.Tipo_de_hueco);

  // Glazing: the list of its kind only.
  v.indices["CBCristal"] = h.Indice_tipo_cristal;
  for (std::size_t k = 0; k < std::size(kListas); ++k) {
    const bool suya = static_cast<int>(k) == h.Indice_tipo_cristal;
    v.visibles[kListas[k].control] = suya;
    const int items = static_cast<int>(kListas[k].composiciones.size());
    v.indices[kListas[k].control] =
        suya && h.Indice_cristal_concreto >= 0 && h.Indice_cristal_concreto < items ? h.Indice_cristal_concreto : 0;
  }
  const bool vidrioOtros = h.Indice_tipo_cristal == kVidrioOtros;
  v.soloLectura["EUCRISTAL"] = !vidrioOtros;
  v.colores["EUCRISTAL"] = vidrioOtros ? ColorEdit::Blanco : ColorEdit::Plata;
  v.Numero("EUCRISTAL", h.U_cristal_W_m2K, 2);
  v.Numero("EFSCRISTAL", h.FS_cristal_tanto_por_uno, 2);

  // Frame.
  v.indices["CBMarco"] = h.Indice_marco;
  const bool marcoOtros = h.Indice_marco == kMarcoOtros;
  v.soloLectura["EUMARCO"] = !marcoOtros;
  v.colores["EUMARCO"] = marcoOtros ? ColorEdit::Blanco : ColorEdit::Plata;
  v.Numero("EUMARCO", h.U_marco_W_m2K, 2);
  v.Numero("EFMARCO", h.Fraccion_marco_tanto_por_cien, 0);

  // Shading lists (a skylight has no fixed shading).
  v.indices["CBSombrasFijas"] = EsLucernario(h) ? 0 : h.Indice_tipo_sombra_fija;
  v.indices["CBSombraMoviles"] = h.Indice_tipo_sombra_movil;
  v.indices["CBTipoControlVerano"] = h.Indice_tipo_control_Verano;
  v.indices["CBTipoControlInvierno"] = h.Indice_tipo_control_Invierno;
  for (const char* c : {"CBTipoControlVerano", "CBTipoControlInvierno", "Label193", "Label194", "Label195"})
    v.visibles[c] = h.Indice_tipo_sombra_movil != 0;

  // Multipliers.
  v.Numero("EVARFSV", h.Valor_multiplicativo_FS_verano, 2);
  v.Numero("EVARFSI", h.Valor_multiplicativo_FS_invierno, 2);
  v.Numero("EVARUV", h.Valor_multiplicativo_U_verano, 2);
  v.Numero("EVARUI", h.Valor_multiplicativo_U_invierno, 2);

  // Counts and geometry.
  for (const EditCuenta& c : kCuentas) v.Numero(c.edit, h.Columna(c.columna).NumVentanas(), 0);
  v.Numero("EAncho", h.Ancho_m, 2);
  v.Numero("EAlto", h.Alto_m, 2);
  v.Numero("ERetranqueo", h.Retranqueo_m, 2);
  v.Numero("EOB", h.Distancia_alero_m, 2);
  v.Numero("EOD", h.Longitud_alero_m, 2);

  // The opening as a whole and its limits.
  v.Numero("EUHueco", uHueco, 2);
  v.Numero("EFSHueco", FactorSolarHueco(h), 2);
  const char* limite = NombreLimiteU(h.Tipo_de_hueco);
  if (const auto u = limites.Valor(limite))
    v.Numero("EUmaxCTEHueco", *u, 2);
  else
    v.textos["EUmaxCTEHueco"] = limites.Texto(limite);
  v.textos["EPermemaxCTEHueco"] = limites.Texto("PermeabilidadMax");

  // The group's check against its limits.
  v.colores["EUHueco"] = ColorEdit::BarraDesplazamiento;
  if (ObjetivoComprueba(d) && (d.ModoTrabajo == "Nuevo" || (d.ModoTrabajo == "Existente" && h.HuecoReh == 1))) {
    const auto uMax = limites.Valor(limite);
    v.colores["EUHueco"] = uMax && ComoSeMuestra(uHueco, 2) > *uMax ? ColorEdit::Rojo : ColorEdit::Plata;
    const auto pMax = limites.Valor("PermeabilidadMax");
    if (pMax && ComoSeMuestra(h.Permeabilidad_Ventanas, 0) > *pMax)
      v.colores["EPermeabilidad"] = ColorEdit::Rojo;
  }
  v.marcas["CBHueco"] = h.HuecoReh == 1;
  return v;
}

// --- Stores ------------------------------------------------------------------------

void GuardarNumeroHuecos(Formulario& f, Edificio& e, Huecos& h) {
  Recinto* zona = e.NumRecintos() > 0 ? e.GetRecinto(0) : nullptr;
  AvisoPocoHabitual aviso(e);
  for (const EditCuenta& c : kCuentas) {
    ColumnaHuecos& columna = h.Columna(c.columna);
    const int actual = columna.NumVentanas();
    const std::string texto = f.Texto(c.edit);
    if (texto == std::to_string(actual)) continue;
    // A refused count keeps the column's count; a real takes its whole part.
    const entrada::CampoEnCurso campo(std::function<std::string()>([&] { return f.Rotulo(c.edit); }));
    const auto leido = entrada::ValidarEntrada(texto, "NVentanas", static_cast<float>(actual),
                                               entrada::Magnitud::SegunClave, static_cast<float>(actual));
    const int n = leido ? static_cast<int>(*leido) : actual;
    f.Escribir(c.edit, std::to_string(n));
    if (!leido || zona == nullptr) continue;
    // More windows than their facade can have keep the column's count.
    if (c.columna < rangos::kOrientacionesFachada && n > actual) {
      std::vector<Recinto*> mas = columna.Recintos;
      mas.resize(static_cast<std::size_t>(n), zona);
      if (editor::FachadaNoCabe(e, c.columna, editor::FachadaCon(e, c.columna, columna.Recintos, mas),
                                f.Rotulo(c.edit), std::to_string(actual))) {
        f.Escribir(c.edit, std::to_string(actual));
        continue;
      }
    }
    // More skylights than the floor they open on keep the count.
    if (n > actual) {
      const std::vector<Recinto*> antes = columna.Recintos;
      std::vector<Recinto*> mas = antes;
      mas.resize(static_cast<std::size_t>(n), zona);
      if (editor::NoCabeEnElSuelo(
              e, [&] { columna.Recintos = mas; }, [&] { columna.Recintos = antes; }, f.Rotulo(c.edit),
              std::to_string(actual))) {
        f.Escribir(c.edit, std::to_string(actual));
        continue;
      }
    }
    columna.FijarNumVentanas(n, zona);
    aviso.Tomado(e, f.Rotulo(c.edit));
  }
}

void GuardarGeometria(Formulario& f, Edificio& e, Huecos& h) {
  Numero(f, e, h, "EOB");
  Numero(f, e, h, "EOD");
  GuardarLados(f, e, h);
  Numero(f, e, h, "ERetranqueo");
}

void GuardarLados(Formulario& f, Edificio& e, Huecos& h) {
  // A side of 0 is no window: refused where it is typed.
  const std::optional<float> alto = f.Tecleado("EAlto", "Long", 2, entrada::Magnitud::Positiva);
  const std::optional<float> ancho = f.Tecleado("EAncho", "Long", 2, entrada::Magnitud::Positiva);
  if (!alto && !ancho) return;
  const float nuevoAlto = alto.value_or(h.Alto_m), nuevoAncho = ancho.value_or(h.Ancho_m);
  if (const std::string motivo =
          asistente::MotivoTamanoHueco("cada hueco del grupo «" + h.Nombre_hueco + "»", nuevoAncho, nuevoAlto);
      !motivo.empty()) {
    f.Escribir("EAlto", TextoNumero(h.Alto_m, 2));
    f.Escribir("EAncho", TextoNumero(h.Ancho_m, 2));
    // The box names the side typed, as its caption reads.
    const std::string campo = f.Rotulo(ancho ? "EAncho" : "EAlto");
    rtl::host().Mensaje((campo.empty() ? "C" + motivo.substr(1) : "«" + campo + "»: " + motivo) + ", se toma un valor de: " +
                            creible::Texto(h.Ancho_m) + " m de ancho y " + creible::Texto(h.Alto_m) + " m de alto",
                        "Se espera un menor o igual al máximo", rtl::Botones::Ok);
    return;
  }
  // Larger windows than a facade of theirs can have keep their sides.
  if (nuevoAncho * nuevoAlto > h.Ancho_m * h.Alto_m)
    for (int k = 0; k < rangos::kOrientacionesFachada; ++k) {
      if (h.Columna(k).NumVentanas() == 0) continue;
      const float altoAntes = h.Alto_m;
      h.Alto_m = nuevoAlto;
      const rangos::Fachada nueva = editor::FachadaCon(e, k, h.Ancho_m, nuevoAncho);
      h.Alto_m = altoAntes;
      if (editor::FachadaNoCabe(e, k, nueva, f.Rotulo(ancho ? "EAncho" : "EAlto"),
                                creible::Texto(h.Ancho_m) + " m de ancho y " + creible::Texto(h.Alto_m) + " m de alto")) {
        f.Escribir("EAlto", TextoNumero(h.Alto_m, 2));
        f.Escribir("EAncho", TextoNumero(h.Ancho_m, 2));
        return;
      }
    }
  // Larger skylights than the floor they open on keep their sides.
  if (nuevoAncho * nuevoAlto > h.Ancho_m * h.Alto_m) {
    const float anchoAntes = h.Ancho_m, altoAntes = h.Alto_m;
    if (editor::NoCabeEnElSuelo(
            e,
            [&] {
              h.Ancho_m = nuevoAncho;
              h.Alto_m = nuevoAlto;
            },
            [&] {
              h.Ancho_m = anchoAntes;
              h.Alto_m = altoAntes;
            },
            f.Rotulo(ancho ? "EAncho" : "EAlto"),
            creible::Texto(h.Ancho_m) + " m de ancho y " + creible::Texto(h.Alto_m) + " m de alto")) {
      f.Escribir("EAlto", TextoNumero(h.Alto_m, 2));
      f.Escribir("EAncho", TextoNumero(h.Ancho_m, 2));
      return;
    }
  }
  AvisoPocoHabitual aviso(e);
  if (alto) CambiarEnSitio(e, h, &Huecos::Alto_m, *alto);
  if (ancho) CambiarEnSitio(e, h, &Huecos::Ancho_m, *ancho);
  aviso.Tomado(e, f.Rotulo(ancho ? "EAncho" : "EAlto"));
}

void GuardarPropiedades(Formulario& f, Edificio& e, Huecos& h) {
  Poner(e, h, &Huecos::HuecoReh, f.Marcada("CBHueco") ? 1 : 0);
  Numero(f, e, h, "EFMARCO");
  if (h.Indice_marco == kMarcoOtros) Numero(f, e, h, "EUMARCO");
  if (h.Indice_tipo_cristal == kVidrioOtros) Numero(f, e, h, "EUCRISTAL");
  Numero(f, e, h, "EFSCRISTAL");
  if (h.Indice_tipo_junta == 0) Numero(f, e, h, "EPermeabilidad");
  if (EsLucernario(h)) Poner(e, h, &Huecos::Indice_tipo_sombra_fija, 0);
}

void GuardarMultiplicadores(Formulario& f, Edificio& e, Huecos& h) {
  Numero(f, e, h, "EVARFSV");
  Numero(f, e, h, "EVARFSI");
  Numero(f, e, h, "EVARUV");
  Numero(f, e, h, "EVARUI");
}

void GuardarCaja(Formulario& f, Edificio& e, Huecos& h) {
  const bool caja = h.Existe_Caja_persiana == 0;
  if (caja && h.Tipo_de_Vinf_Caja_persiana == 3)
    Numero(f, e, h, "EVinfCajaPersiana");
  if (caja && h.Tipo_de_U_Caja_persiana == 3)
    Numero(f, e, h, "EUCajaPersiana");
  Numero(f, e, h, "EUAlturaPersiana");
}

// --- Choices -----------------------------------------------------------------------

void CambiarTipo(Edificio& e, Huecos& h, int tipo) {
  if (tipo < 0 || tipo >= static_cast<int>(kTiposHueco.size())) return;
  // A skylight made a window stands in its facades: one the volume cannot
  // hold keeps the kind.
  if (h.Tipo_de_hueco == kLucernario && tipo != kLucernario)
    for (int k = 0; k < rangos::kOrientacionesFachada; ++k)
      if (h.Columna(k).NumVentanas() > 0 &&
          editor::FachadaNoCabe(e, k, editor::FachadaCon(e, k, h.Tipo_de_hueco, tipo), kRotuloTipoHueco, kTiposHueco[kLucernario]))
        return;
  AvisoPocoHabitual aviso(e);
  if (tipo != kLucernario) h.Columna(7).QuitarRecintos(h.Columna(7).NumVentanas());
  Poner(e, h, &Huecos::Tipo_de_hueco, tipo);
  if (tipo == kLucernario) Poner(e, h, &Huecos::Indice_tipo_sombra_fija, 0);
  e.InvalidarResultados();
  aviso.Tomado(e, kRotuloTipoHueco);
}

void AplicarVidrio(Edificio& e, Huecos& h, int tipo, int concreto) {
  if (tipo < 0 || tipo > kVidrioOtros) return;
  Poner(e, h, &Huecos::Indice_tipo_cristal, tipo);
  if (tipo == kVidrioOtros) return;
  const auto lista = kListas[tipo].composiciones;
  if (concreto < 0 || concreto >= static_cast<int>(lista.size())) concreto = 0;
  Poner(e, h, &Huecos::Indice_cristal_concreto, concreto);
  if (const auto u = UVidrioCatalogo(tipo, lista[static_cast<std::size_t>(concreto)], EsLucernario(h)))
    Poner(e, h, &Huecos::U_cristal_W_m2K, *u);
  if (const auto g = FSVidrioCatalogo(tipo)) Poner(e, h, &Huecos::FS_cristal_tanto_por_uno, *g);
}

void CambiarJunta(Edificio& e, Huecos& h, int junta) {
  if (junta < 0 || junta >= static_cast<int>(kJuntas.size())) return;
  Poner(e, h, &Huecos::Indice_tipo_junta, junta);
  if (junta != 0)
    Poner(e, h, &Huecos::Permeabilidad_Ventanas, principal::PermeabilidadJuntaMarco(junta, h.Indice_marco));
}

void CambiarMarco(Edificio& e, Huecos& h, int marco, std::optional<float> uOtros) {
  if (marco < 0 || marco >= static_cast<int>(kMarcos.size())) return;
  if (const auto u = UMarcoCatalogo(marco, EsLucernario(h)))
    Poner(e, h, &Huecos::U_marco_W_m2K, *u);
  else if (uOtros)
    Poner(e, h, &Huecos::U_marco_W_m2K, *uOtros);
  Poner(e, h, &Huecos::Indice_marco, marco);
  CambiarJunta(e, h, h.Indice_tipo_junta);
}

void AplicarDefectosCaja(Edificio& e, Huecos& h) {
  if (h.Existe_Caja_persiana == 1) {
    Poner(e, h, &Huecos::Tipo_de_U_Caja_persiana, 3);
    Poner(e, h, &Huecos::U_Caja_de_persiana_W_m2K, 0.0f);
    Poner(e, h, &Huecos::Tipo_de_Vinf_Caja_persiana, 0);
    Poner(e, h, &Huecos::Vinf_Caja_de_persiana_m3_h, 0.0f);
  }
  if (h.Tipo_de_U_Caja_persiana < 0 || h.Tipo_de_U_Caja_persiana > 3) Poner(e, h, &Huecos::Tipo_de_U_Caja_persiana, 3);
  if (h.Existe_Caja_persiana == 0) {
    constexpr float kU[] = {3.5f, 1.3f, 0.8f};
    constexpr float kVinf[] = {0.0f, 1.0f, 2.0f};
    if (h.Tipo_de_U_Caja_persiana >= 0 && h.Tipo_de_U_Caja_persiana < 3)
      Poner(e, h, &Huecos::U_Caja_de_persiana_W_m2K, kU[h.Tipo_de_U_Caja_persiana]);
    if (h.Tipo_de_Vinf_Caja_persiana >= 0 && h.Tipo_de_Vinf_Caja_persiana < 3)
      Poner(e, h, &Huecos::Vinf_Caja_de_persiana_m3_h, kVinf[h.Tipo_de_Vinf_Caja_persiana]);
  }
}

void CambiarExisteCaja(Edificio& e, Huecos& h, int existe) {
  if (existe != 0 && existe != 1) return;
  Poner(e, h, &Huecos::Existe_Caja_persiana, existe);
  AplicarDefectosCaja(e, h);
}

void CambiarTipoUCaja(Edificio& e, Huecos& h, int tipo) {
  if (tipo < 0 || tipo > 3) return;
  Poner(e, h, &Huecos::Tipo_de_U_Caja_persiana, tipo);
  AplicarDefectosCaja(e, h);
}

void CambiarTipoVinfCaja(Edificio& e, Huecos& h, int tipo) {
  if (tipo < 0 || tipo > 3) return;
  Poner(e, h, &Huecos::Tipo_de_Vinf_Caja_persiana, tipo);
  AplicarDefectosCaja(e, h);
}

// --- Groups ------------------------------------------------------------------------

void InicializarGrupo(Edificio& e, Huecos& h, int n) {
  Poner(e, h, &Huecos::Nombre_hueco, "Grupo_" + std::to_string(n));
  Poner(e, h, &Huecos::Ancho_m, 1.0f);
  Poner(e, h, &Huecos::Alto_m, 1.0f);
  for (auto campo : {&Huecos::Indice_tipo_cristal, &Huecos::Indice_cristal_concreto, &Huecos::Indice_marco,
                     &Huecos::Indice_tipo_junta})
    Poner(e, h, campo, 0);
  Poner(e, h, &Huecos::U_cristal_W_m2K, 5.7f);
  Poner(e, h, &Huecos::FS_cristal_tanto_por_uno, 0.85f);
  Poner(e, h, &Huecos::U_marco_W_m2K, 5.7f);
  Poner(e, h, &Huecos::Fraccion_marco_tanto_por_cien, 10.0f);
  for (auto campo : {&Huecos::Valor_multiplicativo_FS_verano, &Huecos::Valor_multiplicativo_FS_invierno,
                     &Huecos::Valor_multiplicativo_U_verano, &Huecos::Valor_multiplicativo_U_invierno})
    Poner(e, h, campo, 1.0f);
  for (int k = 1; k <= 5; ++k) h.Columna(k).Separacion_ventanas_vertical = 3.0f;
  for (int k = 0; k <= 5; ++k) h.Columna(k).FactorArea = 1.0f;
  Poner(e, h, &Huecos::Existe_Caja_persiana, 1);
  const std::string zona = e.GetLocalizacion().ZonaClimatica;
  const bool cincuenta = zona == "A4" || zona == "A3" || zona == "B4" || zona == "B3" || zona == "alfa3c";
  Poner(e, h, &Huecos::Permeabilidad_Ventanas, cincuenta ? 50.0f : 27.0f);
}

void CopiarPropiedades(Edificio& e, int origen, const std::vector<bool>& destinos,
                       const std::array<bool, 8>& propiedades) {
  if (origen < 1 || origen > e.NumHuecos()) return;
  const Huecos& s = *e.GetHuecos(origen - 1);
  if (s.Tipo_de_hueco != 0) return;
  for (int i = 1; i <= e.NumHuecos(); ++i) {
    const std::size_t entrada = static_cast<std::size_t>(i - 1);
    if (entrada >= destinos.size() || !destinos[entrada] || i == origen) continue;
    Huecos& t = *e.GetHuecos(i - 1);
    if (t.Tipo_de_hueco != 0) continue;
    auto copiar = [&](auto campo) { CambiarEnSitio(e, t, campo, s.*campo); };
    if (propiedades[0]) {
      copiar(&Huecos::Indice_tipo_cristal);
      copiar(&Huecos::Indice_cristal_concreto);
      copiar(&Huecos::U_cristal_W_m2K);
      copiar(&Huecos::FS_cristal_tanto_por_uno);
    }
    if (propiedades[1]) {
      copiar(&Huecos::Indice_marco);
      copiar(&Huecos::U_marco_W_m2K);
      copiar(&Huecos::Fraccion_marco_tanto_por_cien);
    }
    if (propiedades[2]) {
      copiar(&Huecos::Valor_multiplicativo_U_verano);
      copiar(&Huecos::Valor_multiplicativo_U_invierno);
      copiar(&Huecos::Valor_multiplicativo_FS_verano);
      copiar(&Huecos::Valor_multiplicativo_FS_invierno);
    }
    if (propiedades[3]) copiar(&Huecos::Indice_tipo_sombra_fija);
    if (propiedades[4]) copiar(&Huecos::Indice_tipo_sombra_movil);
    if (propiedades[5]) {
      copiar(&Huecos::Indice_tipo_control_Verano);
      copiar(&Huecos::Indice_tipo_control_Invierno);
    }
    if (propiedades[6]) {
      copiar(&Huecos::Indice_tipo_junta);
      copiar(&Huecos::Permeabilidad_Ventanas);
    }
    if (propiedades[7]) {
      copiar(&Huecos::Existe_Caja_persiana);
      copiar(&Huecos::Tipo_de_U_Caja_persiana);
      copiar(&Huecos::Tipo_de_Vinf_Caja_persiana);
      copiar(&Huecos::U_Caja_de_persiana_W_m2K);
      copiar(&Huecos::Vinf_Caja_de_persiana_m3_h);
      copiar(&Huecos::Altura_Caja_de_persiana_m);
    }
  }
}

}  // namespace editor::huecos
