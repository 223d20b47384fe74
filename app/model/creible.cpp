#include "app/model/creible.h"

#include <array>
#include <cmath>
#include <string_view>

#include "app/model/edificio.h"
#include "platform/rtl/numeros.h"

namespace creible {

namespace {

template <std::size_t N>
std::span<const float> Vista(const std::array<float, N>& a) {
  return std::span<const float>(a.data(), a.size());
}

#define PV_CARA(nombre, campo) \
  Cara { nombre, #campo, [](const Recinto& r) { return Vista(r.campo); } }

std::vector<Familia> Construir() {
  return {
      {"Muro exterior",
       "Muros",
       "U_Muro_ext_W_m2K",
       {PV_CARA("Muro exterior norte", Muro_ext_norte_m2), PV_CARA("Muro exterior oeste", Muro_ext_oeste_m2),
        PV_CARA("Muro exterior suroeste", Muro_ext_sur_oeste_m2), PV_CARA("Muro exterior sur", Muro_ext_sur_m2),
        PV_CARA("Muro exterior sureste", Muro_ext_sur_este_m2), PV_CARA("Muro exterior este", Muro_ext_este_m2)},
       {0, 1, 2, 3, 4},
       true},
      {"Muro a otro local", "Muros", "U_Muro_otro_local_W_m2K", {PV_CARA("Muro a otro local", Muro_otro_local_m2)},
       {11, 13}, true},
      {"Muro a otro local exterior",
       "Muros",
       "U_Muro_otro_local_ext_W_m2K",
       {PV_CARA("Muro a otro local exterior", Muro_otro_local_ext_m2)},
       {12, 14},
       true},
      {"Muro en contacto con el terreno",
       "Muros",
       "U_Muro_terreno_W_m2K",
       {PV_CARA("Muro en contacto con el terreno", Muro_al_terreno_m2)},
       {5, 6},
       true},
      {"Muro adiabático", "Muros", "U_Muro_adiabatico_W_m2K", {PV_CARA("Muro adiabático", Muro_adiabatico_m2)},
       {7, 8}, false},
      {"Cubierta horizontal",
       "Cubiertas",
       "U_Cubierta_horiz_sol_W_m2K",
       {PV_CARA("Cubierta horizontal al sol", Cubierta_horiz_sol_m2),
        PV_CARA("Cubierta horizontal a la sombra", Cubierta_horiz_sombra_m2)},
       {15, 16, 17},
       true},
      {"Cubierta inclinada",
       "Cubiertas",
       "U_Cubierta_incl_W_m2K",
       {PV_CARA("Cubierta inclinada norte", Cubierta_incl_norte_m2),
        PV_CARA("Cubierta inclinada oeste", Cubierta_incl_oeste_m2),
        PV_CARA("Cubierta inclinada suroeste", Cubierta_incl_sur_oeste_m2),
        PV_CARA("Cubierta inclinada sur", Cubierta_incl_sur_m2),
        PV_CARA("Cubierta inclinada sureste", Cubierta_incl_sur_este_m2),
        PV_CARA("Cubierta inclinada este", Cubierta_incl_este_m2),
        PV_CARA("Cubierta inclinada norte a la sombra", Cubierta_incl_norte_Sombra_m2),
        PV_CARA("Cubierta inclinada oeste a la sombra", Cubierta_incl_oeste_Sombra_m2),
        PV_CARA("Cubierta inclinada suroeste a la sombra", Cubierta_incl_sur_oeste_Sombra_m2),
        PV_CARA("Cubierta inclinada sur a la sombra", Cubierta_incl_sur_Sombra_m2),
        PV_CARA("Cubierta inclinada sureste a la sombra", Cubierta_incl_sur_este_Sombra_m2),
        PV_CARA("Cubierta inclinada este a la sombra", Cubierta_incl_este_Sombra_m2)},
       {18, 19, 20},
       true},
      {"Cubierta de techo ventilado",
       "Cubiertas",
       "U_Cubierta_techo_ventilado_W_m2K",
       {PV_CARA("Cubierta de techo ventilado", Cubierta_techo_ventilado_m2)},
       {27, 29},
       true},
      {"Cubierta bajo buhardilla",
       "Cubiertas",
       "U_Cubierta_buhardilla_ext_W_m2K",
       {PV_CARA("Cubierta bajo buhardilla", Cubierta_buhardilla_ext_m2)},
       {28, 30},
       true},
      {"Cubierta adiabática",
       "Cubiertas",
       "U_Cubierta_adiabatico_W_m2K",
       {PV_CARA("Cubierta adiabática", Cubierta_adiabatico_m2)},
       {23, 24},
       false},
      {"Cubierta en contacto con el terreno",
       "Cubiertas",
       "U_Cubierta_terreno_W_m2K",
       {PV_CARA("Cubierta en contacto con el terreno", Cubierta_terreno_m2)},
       {21, 22},
       true},
      {"Suelo en contacto con el terreno",
       "Suelos",
       "U_Suelo_terreno_W_m2K",
       {PV_CARA("Suelo en contacto con el terreno", Suelo_al_terreno_m2)},
       {31, 32, 33},
       true},
      {"Suelo exterior", "Suelos", "U_Suelo_ext_W_m2K", {PV_CARA("Suelo exterior", Suelo_ext_m2)}, {34, 35}, true},
      {"Suelo a otro local", "Suelos", "U_Suelo_otro_local_W_m2K", {PV_CARA("Suelo a otro local", Suelo_otro_local_m2)},
       {36, 38}, true},
      {"Suelo a otro local exterior",
       "Suelos",
       "U_Suelo_otro_local_ext_W_m2K",
       {PV_CARA("Suelo a otro local exterior", Suelo_otro_local_ext_m2)},
       {37, 39},
       true},
      {"Suelo sobre cámara sanitaria",
       "Suelos",
       "U_Suelo_vacio_sanitario_W_m2K",
       {PV_CARA("Suelo sobre cámara sanitaria", Suelo_vacio_sanitario_m2)},
       {40, 41},
       true},
      {"Suelo adiabático", "Suelos", "U_Suelo_adiabatico_W_m2K", {PV_CARA("Suelo adiabático", Suelo_adiabatico_m2)},
       {42, 43}, false},
  };
}

#undef PV_CARA

// The page of the building window that holds a construction slot.
std::string PaginaDeSlot(int slot) {
  for (const Familia& f : FamiliasEnvolvente())
    for (int s : f.ranuras)
      if (s == slot) return f.pagina;
  for (int s : {25, 26, 48, 49})
    if (s == slot) return "Cubiertas";
  for (int s : {44, 45, 50, 51})
    if (s == slot) return "Suelos";
  return "Muros";
}

}  // namespace

std::string Texto(double valor, int decimales) {
  if (!std::isfinite(valor) || std::fabs(valor) >= 1e15) return rtl::FormatGeneral(valor, 7);
  std::string t = rtl::FormatDecimals(valor, decimales);
  if (t.find(',') != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == ',') t.pop_back();
  }
  return t == "-0" ? "0" : t;
}

std::string TextoExacto(double valor) {
  if (!std::isfinite(valor) || std::fabs(valor) >= 1e15) return Texto(valor);
  return rtl::FormatShortest(static_cast<float>(valor), ',');
}

std::string Cita(std::string_view texto) {
  constexpr std::size_t kLargo = 60;   // characters shown whole
  constexpr std::size_t kInicio = 40;  // characters shown of a longer text
  auto inicioDeCaracter = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
  std::size_t caracteres = 0, corte = texto.size();
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (!inicioDeCaracter(texto[i])) continue;
    if (caracteres == kInicio) corte = i;
    ++caracteres;
  }
  if (caracteres <= kLargo) return std::string(texto);
  return std::string(texto.substr(0, corte)) + "… (" + rtl::FormatDecimals(static_cast<long double>(caracteres), 0) +
         " caracteres)";
}

std::string Entre(std::string_view texto) { return "«" + Cita(texto) + "»"; }

std::string Lista(const std::vector<std::string>& textos) {
  std::string t;
  for (std::size_t i = 0; i < textos.size(); ++i) t += (i == 0 ? "" : i + 1 == textos.size() ? " y " : ", ") + textos[i];
  return t;
}

const std::vector<Familia>& FamiliasEnvolvente() {
  static const std::vector<Familia> familias = Construir();
  return familias;
}

float AreaDeTipo(const Familia& f, const Recinto& r, std::size_t k) {
  float a = 0.0f;
  for (const Cara& c : f.caras) {
    const std::span<const float> v = c.areas(r);
    if (k < v.size() && std::isfinite(v[k]) && v[k] > 0.0f) a += v[k];
  }
  return a;
}

std::string PaginaDeConstruccion(int slot) { return PaginaDeSlot(slot); }

void ParaCadaCapa(const Edificio& e, const std::function<void(int slot, const composicion&, const material&)>& f) {
  for (int slot = 0; slot < Edificio::NumComposiciones; ++slot) {
    const composicion* c = e.GetComposicion(slot);
    if (c == nullptr) continue;
    for (int j = 0; j < c->NumCapas(); ++j)
      if (const material* m = c->GetCapa(j)) f(slot, *c, *m);
  }
}

bool IntercambiaCalor(const Edificio& e) {
  for (const Familia& f : FamiliasEnvolvente()) {
    if (!f.intercambia) continue;
    for (int z = 0; z < e.NumRecintos(); ++z)
      for (std::size_t k = 0; k < f.ranuras.size(); ++k)
        if (AreaDeTipo(f, *e.GetRecinto(z), k) > 0.0f) return true;
  }
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    if (!(h.Ancho_m * h.Alto_m > 0.0f)) continue;
    for (const ColumnaHuecos& c : h.Columnas)
      if (c.NumVentanas() > 0) return true;
  }
  return false;
}

}  // namespace creible
