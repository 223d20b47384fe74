// The envelope in the range table: thermal bridges, walls, roofs and
// floors.

#include <array>

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

namespace tabla {

namespace {

using C = Construccion;
using R = Recinto;

std::string Tipo(std::size_t k) { return "tipo " + std::to_string(k + 1); }

std::string DeZona(const Edificio& e, int z) {
  return z == 0 ? "" : ", zona " + creible::Entre(e.GetRecinto(z)->Nombre);
}

// The partitions, whose U no area goes with.
struct Particion {
  const char* nombre;
  const char* hoja;
  Donde donde;
  int slots[2];
};
constexpr Particion kParticiones[] = {
    {"Muro, partición mismo uso", "U_Muro_interior_W_m2K", kMuros, {9, 10}},
    {"Muro, partición distinto uso", "U_Muro_interiorD_W_m2K", kMuros, {46, 47}},
    {"Cubierta, partición mismo uso", "U_Cubierta_Particion_Interna_W_m2K", kCubiertas, {25, 26}},
    {"Cubierta, partición distinto uso", "U_Cubierta_Particion_InternaD_W_m2K", kCubiertas, {48, 49}},
    {"Suelo, partición mismo uso", "U_Suelo_particion_interior_W_m2K", kSuelos, {44, 45}},
    {"Suelo, partición distinto uso", "U_Suelo_particion_interiorD_W_m2K", kSuelos, {50, 51}},
};

Donde DondePagina(const std::string& pagina) {
  return pagina == "Muros" ? kMuros : pagina == "Cubiertas" ? kCubiertas : kSuelos;
}

// The U of every construction by the key of its edit; an element with area
// has a U above 0.
void Transmitancias(Revision& r, const Edificio& e) {
  const auto una = [&](int slot, const std::string& elemento, const char* hoja, Donde donde) {
    const composicion* c = e.GetComposicion(slot);
    if (c == nullptr) return;
    if (const std::string m = Motivo(*RangoDeHoja(hoja), c->U); !m.empty())
      r.Anadir(elemento + " (" + creible::Entre(c->NombreComposicion) + ")", "", 0, "U (W/m2K)", hoja, donde, m);
  };
  for (const creible::Familia& f : creible::FamiliasEnvolvente())
    for (std::size_t k = 0; k < f.ranuras.size(); ++k) {
      float area = 0.0f;
      for (int z = 0; z < e.NumRecintos(); ++z) area += creible::AreaDeTipo(f, *e.GetRecinto(z), k);
      const composicion* c = e.GetComposicion(f.ranuras[k]);
      const std::string elemento = std::string(f.nombre) + ", " + Tipo(k);
      if (c != nullptr && area > 0.0f && c->U == 0.0f) {
        // The areas it is quoted for are kept with every digit by a save.
        std::vector<std::string> caras;
        for (const creible::Cara& cara : f.caras) caras.push_back(cara.hoja);
        r.Anadir(elemento + " (" + creible::Entre(c->NombreComposicion) + ")", "", 0, "U (W/m2K)", f.hojaU,
                 DondePagina(f.pagina), "la U (0 W/m²K) es 0: el elemento se calcularía como un aislante perfecto",
                 std::move(caras));
        continue;
      }
      una(f.ranuras[k], elemento, f.hojaU, DondePagina(f.pagina));
    }
  for (const Particion& p : kParticiones)
    for (std::size_t k = 0; k < 2; ++k) una(p.slots[k], std::string(p.nombre) + ", " + Tipo(k), p.hoja, p.donde);
}

// The temperature factors against their range: a pillar's is not checked
// where there are no pillars, nor is the program's figure for a set without
// pillars (no pillar to check).
constexpr float kSinPilarQueComprobar = 100.0f;

void FactoresDeTemperatura(Revision& r, const Construccion& c) {
  for (const Campo<C>& f : CamposConstruccion()) {
    if (!f.conSuPar || f.real == nullptr) continue;
    if (const std::string m = MotivoFactor(c, f.real, c.*f.real); !m.empty())
      r.Anadir("", "", 0, f.rotulo, f.hoja, f.donde, m);
  }
}

}  // namespace

}  // namespace tabla

std::string MotivoFactor(const Construccion& c, float Construccion::*fi, float valor) {
  if (fi == &C::fi_Puentes_pilares && (c.Existencia_pilares != 0 || valor == tabla::kSinPilarQueComprobar)) return {};
  const Campo<C>* f = CampoDe(fi);
  return f != nullptr ? Motivo(f->rango, valor) : std::string();
}

namespace tabla {

void RevisarEnvolvente(Revision& r, const Edificio& e) {
  const Construccion& c = e.GetConstruccion();
  FactoresDeTemperatura(r, c);

  // The class of hygrometry, as the list gives it (the record holds it less
  // 3); the page's list always asks for it.
  if (const std::string m = Motivo(*RangoDeHoja("Clase_de_higrometria"), c.Clase_de_higrometria + 3); !m.empty())
    r.Anadir("", "", 0, "Clase de higrometría", "Clase_de_higrometria", kGlobal, m);

  // The insulation of the floors on the ground.
  for (std::size_t n = 0; n < c.Ra_Resitencia_aislante_m2K_W.size(); ++n)
    if (const std::string m = Motivo(*RangoDeHoja("Ra_Resitencia_aislante_m2K_W"), c.Ra_Resitencia_aislante_m2K_W[n]);
        !m.empty())
      r.Anadir("Suelo en contacto con el terreno, " + Tipo(n), "", 0, "Ra (m2K/W)", "Ra_Resitencia_aislante_m2K_W",
               kSuelos, m);

  struct Fuera {
    const char* nombre;
    const char* hoja;
    std::array<float, 5> R::*areas;
  };
  static constexpr Fuera kFuera[] = {
      {"Muro exterior oeste", "Muro_ext_Var_oeste_m2", &R::Muro_ext_Var_oeste_m2},
      {"Muro exterior suroeste", "Muro_ext_Var_sur_oeste_m2", &R::Muro_ext_Var_sur_oeste_m2},
      {"Muro exterior sur", "Muro_ext_Var_sur_m2", &R::Muro_ext_Var_sur_m2},
      {"Muro exterior sureste", "Muro_ext_Var_sur_este_m2", &R::Muro_ext_Var_sur_este_m2},
      {"Muro exterior este", "Muro_ext_Var_este_m2", &R::Muro_ext_Var_este_m2},
  };
  const auto marcas = Recinto::MarcasRehabilitacion();
  for (int z = 0; z < e.NumRecintos(); ++z) {
    const Recinto& zona = *e.GetRecinto(z);
    const std::string deZona = DeZona(e, z);
    // The parts of the exterior walls outside the facade's first plane: a
    // part of their orientation's area, by the key of its edit.
    for (const Fuera& f : kFuera)
      for (std::size_t k = 0; k < (zona.*f.areas).size(); ++k)
        if (const std::string m = Motivo(*RangoDeHoja(f.hoja), (zona.*f.areas)[k]); !m.empty())
          r.Anadir(std::string(f.nombre) + ", " + Tipo(k) + deZona, "", 0, "Fuera 1º plano", f.hoja, kMuros, m);
    // The renovation marks: a box ticked or not (15 walls, 16 roofs, 15 floors).
    for (std::size_t i = 0; i < marcas.size(); ++i)
      if (const std::string m = Motivo(*RangoDeHoja(marcas[i].nombre), zona.*marcas[i].campo); !m.empty())
        r.Anadir(z == 0 ? "" : "zona " + creible::Entre(zona.Nombre), "", 0, "Reh.", marcas[i].nombre,
                 i < 15 ? kMuros : i < 31 ? kCubiertas : kSuelos, m);
  }

  Transmitancias(r, e);
}

}  // namespace tabla

}  // namespace rangos
