// Thermal bridges, roofs, walls and floors of the project writer.
//
// Roofs, walls and floors share one layout: a group per family holds one
// entry per type in use (from type 1 up to the stored index of the last type,
// never more than the family has), every value a leaf. Areas and renovation
// marks come from the building's first zone, U values from the construction
// slots, the code-method U values from the calculation block.

#include <algorithm>
#include <array>
#include <string_view>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/modelo.h"
#include "app/project/escritor/secciones.h"
#include "app/project/tablas_proyecto.h"
#include "platform/rtl/numeros.h"

namespace escritura {

namespace {

// A text leaf of a list of the rule book by its code; a code no item has
// gives an element without attribute.
void HojaDeTabla(XMLNode padre, const char* nombre, int codigo) {
  if (const std::string texto = rangos::TextoDeOpcion(nombre, codigo); !texto.empty())
    Hoja(padre, nombre, texto);
  else
    Hijo(padre, nombre);
}

void Area(XMLNode t, const char* nombre, float valor) { HojaComa(t, nombre, valor, kDecimalesAreaEnvolvente); }
void U(XMLNode t, const char* nombre, float valor) { HojaComa(t, nombre, valor, 2); }
// A code-method U value the run works out: written from the building's run
// (or as its file had it), none without one (a 0 would read as a U value).
void UDelCalculo(const PaseEscritura& p, XMLNode t, const char* nombre, float valor) {
  HojaDelCalculo(p, t, nombre, [&] { HojaComaFija(t, nombre, valor, 2); });
}
void USlot(XMLNode t, const char* nombre, const Edificio& e, int slot) { U(t, nombre, e.GetComposicion(slot)->U); }
void Marca(XMLNode t, const char* nombre, int valor) { HojaComa(t, nombre, static_cast<float>(valor), 0); }

// Whether an entry holds what a building's unused type does not: an area or a
// perimeter other than 0, a U value other than 0 (typed, or from a wall
// assigned to it), a buried depth or floor insulation other than a new
// building's. Its code-method U values are worked out, not typed.
bool ConDatos(XMLNode entrada) {
  static const Construccion nueva = Construccion::PorDefecto();
  const std::array<std::pair<std::string_view, float>, 4> kPorDefecto = {{
      {"Profundidad_muro_enterrado_m", nueva.Profundidad_muro_enterrado_m[0]},
      {"Profundidad_suelo_enterrado_m", nueva.Profundidad_suelo_enterrado_m[0]},
      {"D_Longitud_aislamiento_m", nueva.D_Longitud_aislamiento_m[0]},
      {"Ra_Resitencia_aislante_m2K_W", nueva.Ra_Resitencia_aislante_m2K_W[0]},
  }};
  for (int i = 0; i < entrada.nChildNode(); ++i) {
    XMLNode hoja = entrada.getChildNode(i);
    const std::string_view nombre = hoja.getName() ? hoja.getName() : "";
    const char* valor = hoja.getAttribute("name");
    if (valor == nullptr) continue;
    const auto v = rtl::ParseNumber(valor);
    if (!v) continue;
    if ((nombre.ends_with("_m2") || nombre.starts_with("Perimetro") || nombre.starts_with("U_")) && *v != 0)
      return true;
    for (const auto& [n, defecto] : kPorDefecto)
      if (nombre == n && *v != static_cast<double>(defecto)) return true;
  }
  return false;
}

// Calls `escribir(entrada, i)` for the types 0 .. min(ultimo, maximo - 1). A
// family without types (index -1) still writes its first type when that type
// holds data (typed on its page, which always shows the first type and counts
// its areas in the results), so that they are not lost on saving.
template <typename F>
void Entradas(XMLNode grupo, const char* entrada, int ultimo, int maximo, F escribir) {
  if (ultimo < 0) {
    XMLNode prueba = XMLNode::createXMLTopNode("prueba");
    escribir(Hijo(prueba, entrada), 0);
    if (ConDatos(prueba.getChildNode(0))) ultimo = 0;
  }
  for (int i = 0; i <= ultimo && i < maximo; ++i) escribir(Hijo(grupo, entrada), i);
}

// The colour leaf with its absorptivity (a code outside 0..2 takes the
// nearest colour's absorptivity).
void Color(XMLNode seccion, const char* color, const char* absortividad, int codigo) {
  XMLNode c = HojaComa(seccion, color, static_cast<float>(codigo), 0);
  HojaComaFija(c, absortividad, tablas_proyecto::kAbsortividadesColor[static_cast<std::size_t>(std::clamp(codigo, 0, 2))],
               2);
}

}  // namespace

void EscribirPuentesTermicos(PaseEscritura& p) {
  const Construccion& c = p.cons;
  XMLNode s = Hijo(p.vorda, "Puentes_Termicos");
  HojaComa(s, "Espesor_forjado", c.Espesor_forjado, 2);
  HojaComa(s, "Anchura_pilar", c.Anchura_pilar, 2);
  HojaDeTabla(s, "Def_Puentes_termicos", c.Def_Puentes_termicos);
  HojaDeTabla(s, "Def_Puentes_termicos_pilares", c.Def_Puentes_termicos_pilares);
  HojaDeTabla(s, "Existencia_pilares", c.Existencia_pilares);
  HojaDeTabla(s, "Def_Puentes_termicos_ventanas", c.Def_Puentes_termicos_ventanas);
  const std::array<std::pair<const char*, float>, 14> kLineales = {{
      {"U_L_Puentes_forjados", c.U_L_Puentes_forjados},
      {"U_L_Puentes_cubiertas", c.U_L_Puentes_cubiertas},
      {"U_L_Puentes_suelo_exterior", c.U_L_Puentes_suelo_exterior},
      {"U_L_Puentes_esquina_saliente", c.U_L_Puentes_esquina_saliente},
      {"U_L_Puentes_ventanas", c.U_L_Puentes_ventanas},
      {"U_L_Puentes_pilares", c.U_L_Puentes_pilares},
      {"U_L_Puentes_suelo_terreno", c.U_L_Puentes_suelo_terreno},
      {"fi_Puentes_forjados", c.fi_Puentes_forjados},
      {"fi_Puentes_cubiertas", c.fi_Puentes_cubiertas},
      {"fi_Puentes_suelo_exterior", c.fi_Puentes_suelo_exterior},
      {"fi_Puentes_esquina_saliente", c.fi_Puentes_esquina_saliente},
      {"fi_Puentes_ventanas", c.fi_Puentes_ventanas},
      {"fi_Puentes_pilares", c.fi_Puentes_pilares},
      {"fi_Puentes_suelo_terreno", c.fi_Puentes_suelo_terreno},
  }};
  for (const auto& [nombre, valor] : kLineales) HojaComa(s, nombre, valor, 2);
  HojaComa(s, "Clase_de_higrometria", static_cast<float>(c.Clase_de_higrometria + 3), 0);
  Hoja(s, "Longitud_puentes_termicos_modo", c.Longitud_puentes_termicos_modo);
  const std::array<std::pair<const char*, float>, 12> kLongitudes = {{
      {"Long_pilares_Norte", c.Long_pilares_Norte},
      {"Long_pilares_Oeste", c.Long_pilares_Oeste},
      {"Long_pilares_SurOeste", c.Long_pilares_SurOeste},
      {"Long_pilares_Sur", c.Long_pilares_Sur},
      {"Long_pilares_SurEste", c.Long_pilares_SurEste},
      {"Long_pilares_Este", c.Long_pilares_Este},
      {"Perimetro_forjados", c.Perimetro_forjados},
      {"Perimetro_cubiertas", c.Perimetro_cubiertas},
      {"Longitud_esquinas_sal_menos_ent", c.Longitud_esquinas_sal_menos_ent},
      {"Perimetro_suelo_ext", c.Perimetro_suelo_ext},
      {"Perimetro_huecos", c.Perimetro_huecos},
      {"Perimetro_suelo_terreno", c.Perimetro_suelo_terreno},
  }};
  for (const auto& [nombre, valor] : kLongitudes) HojaComa(s, nombre, valor, 2);
}

void EscribirCubiertas(PaseEscritura& p) {
  const Construccion& c = p.cons;
  const BaseCalculo& b = p.base;
  const Edificio& e = p.edificio;
  const Recinto& z = Zona0(e);
  XMLNode s = Hijo(p.vorda, "Cubiertas");
  Color(s, "NColorCubiertasExt", "AbsortividadCubiertasExt", c.NColorCubiertasExt);

  const std::array<float, 3> ucteHz = {b.UCTE_CubiertaHz1, b.UCTE_CubiertaHz2, b.UCTE_CubiertaHz3};
  const std::array<int, 3> marcasHz = {z.RCubiertaExt1Reh, z.RCubiertaExt2Reh, z.RCubiertaExt3Reh};
  static constexpr std::array<const char*, 3> kMarcasHz = {"RCubiertaExt1Reh", "RCubiertaExt2Reh",
                                                           "RCubiertaExt3Reh"};
  Entradas(Hijo(s, "CubiertasHz"), "CubiertaHz", c.CubiertasHz, 3, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    Area(t, "Cubierta_horiz_sol_m2", z.Cubierta_horiz_sol_m2[k]);
    Area(t, "Cubierta_horiz_sombra_m2", z.Cubierta_horiz_sombra_m2[k]);
    USlot(t, "U_Cubierta_horiz_sol_W_m2K", e, 15 + i);
    UDelCalculo(p, t, "UCTE_Cubierta_horiz_sol_W_m2K", ucteHz[k]);
    Marca(t, kMarcasHz[k], marcasHz[k]);
  });

  const std::array<float, 3> ucteIncl = {b.UCTE_CubiertaIncl1, b.UCTE_CubiertaIncl2, b.UCTE_CubiertaIncl3};
  const std::array<int, 3> marcasIncl = {z.RCubiertaExtInc1Reh, z.RCubiertaExtInc2Reh, z.RCubiertaExtInc3Reh};
  static constexpr std::array<const char*, 3> kMarcasIncl = {"RCubiertaExtInc1Reh", "RCubiertaExtInc2Reh",
                                                             "RCubiertaExtInc3Reh"};
  Entradas(Hijo(s, "CubiertasIncl"), "CubiertaIncl", c.CubiertasIncl, 3, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    for (const auto& [nombre, campo] : tablas_proyecto::kAreasCubiertasIncl) Area(t, nombre, (z.*campo)[k]);
    USlot(t, "U_Cubierta_incl_W_m2K", e, 18 + i);
    UDelCalculo(p, t, "UCTE_Cubierta_incl_W_m2K", ucteIncl[k]);
    Marca(t, kMarcasIncl[k], marcasIncl[k]);
  });

  Entradas(Hijo(s, "CubiertasOtras"), "CubiertaOtras", c.CubiertasOtras, 2, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    const bool uno = i == 0;
    Area(t, "Cubierta_techo_ventilado_m2", z.Cubierta_techo_ventilado_m2[k]);
    Area(t, "Cubierta_buhardilla_ext_m2", z.Cubierta_buhardilla_ext_m2[k]);
    Area(t, "Cubierta_adiabatico_m2", z.Cubierta_adiabatico_m2[k]);
    Area(t, "Cubierta_terreno_m2", z.Cubierta_terreno_m2[k]);
    USlot(t, "U_Cubierta_techo_ventilado_W_m2K", e, uno ? 27 : 29);
    USlot(t, "U_Cubierta_buhardilla_ext_W_m2K", e, uno ? 28 : 30);
    UDelCalculo(p, t, "UCTE_Cubierta_buhardilla_ext_W_m2K", uno ? b.UCTE_CubiertaBuhardilla1 : b.UCTE_CubiertaBuhardilla2);
    Hoja(t, "Renovacion_Buhardilla", rangos::TextoDeOpcion("Renovacion_Buhardilla", c.Renovacion_Buhardilla[k]));
    USlot(t, "U_Cubierta_adiabatico_W_m2K", e, uno ? 23 : 24);
    UDelCalculo(p, t, "UCTE_Cubierta_adiabatico_W_m2K", uno ? b.UCTE_CubiertaAdiabatica1 : b.UCTE_CubiertaAdiabatica2);
    USlot(t, "U_Cubierta_terreno_W_m2K", e, uno ? 21 : 22);
    USlot(t, "U_Cubierta_Particion_Interna_W_m2K", e, uno ? 25 : 26);
    USlot(t, "UCTE_Cubierta_Particion_Interna_W_m2K", e, uno ? 25 : 26);
    USlot(t, "U_Cubierta_Particion_InternaD_W_m2K", e, uno ? 48 : 49);
    USlot(t, "UCTE_Cubierta_Particion_InternaD_W_m2K", e, uno ? 48 : 49);
    if (uno) {
      Marca(t, "RCubiertaOLocal1Reh", z.RCubiertaOLocal1Reh);
      Marca(t, "RCubiertaTerreno1Reh", z.RCubiertaTerreno1Reh);
      Marca(t, "RCubiertaDUsoMedianera1Reh", z.RCubiertaDUsoMedianera1Reh);
      Marca(t, "RCubiertaInteriorMUso1Reh", z.RCubiertaInteriorMUso1Reh);
      Marca(t, "RCubiertaInteriorDUso1Reh", z.RCubiertaInteriorDUso1Reh);
    } else {
      Marca(t, "RCubiertaOLocal2Reh", z.RCubiertaOLocal2Reh);
      Marca(t, "RCubiertaTerreno2Reh", z.RCubiertaTerreno2Reh);
      Marca(t, "RCubiertaDUsoMedianera2Reh", z.RCubiertaDUsoMedianera2Reh);
      Marca(t, "RCubiertaInteriorMUso2Reh", z.RCubiertaInteriorMUso2Reh);
      Marca(t, "RCubiertaInteriorDUso2Reh", z.RCubiertaInteriorDUso2Reh);
    }
  });
}

void EscribirMuros(PaseEscritura& p) {
  const Construccion& c = p.cons;
  const BaseCalculo& b = p.base;
  const Edificio& e = p.edificio;
  const Recinto& z = Zona0(e);
  XMLNode s = Hijo(p.vorda, "Muros");
  Color(s, "NColorMurosExt", "AbsortividadMurosExt", c.NColorMurosExt);

  static constexpr std::array<const char*, 5> kMarcas = {"RMuroExt1Reh", "RMuroExt2Reh", "RMuroExt3Reh",
                                                         "RMuroExt4Reh", "RMuroExt5Reh"};
  const std::array<int, 5> marcas = {z.RMuroExt1Reh, z.RMuroExt2Reh, z.RMuroExt3Reh, z.RMuroExt4Reh, z.RMuroExt5Reh};
  const std::array<float, 5> ucte = {b.UCTE_MuroExt1, b.UCTE_MuroExt2, b.UCTE_MuroExt3, b.UCTE_MuroExt4,
                                     b.UCTE_MuroExt5};
  Entradas(Hijo(s, "MurosExt"), "MuroExt", c.MurosExt, 5, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    for (const auto& [nombre, campo] : tablas_proyecto::kAreasMurosExt) Area(t, nombre, (z.*campo)[k]);
    USlot(t, "U_Muro_ext_W_m2K", e, i);
    Marca(t, kMarcas[k], marcas[k]);
    UDelCalculo(p, t, "UCTE_Muro_ext_W_m2K", ucte[k]);
  });

  Entradas(Hijo(s, "MurosOtros"), "Muro_otro", c.MurosOtros, 2, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    const bool uno = i == 0;
    Area(t, "Muro_otro_local_m2", z.Muro_otro_local_m2[k]);
    Area(t, "Muro_otro_local_ext_m2", z.Muro_otro_local_ext_m2[k]);
    Area(t, "Muro_al_terreno_m2", z.Muro_al_terreno_m2[k]);
    Area(t, "Muro_adiabatico_m2", z.Muro_adiabatico_m2[k]);
    USlot(t, "U_Muro_otro_local_W_m2K", e, uno ? 11 : 13);
    USlot(t, "U_Muro_otro_local_ext_W_m2K", e, uno ? 12 : 14);
    UDelCalculo(p, t, "UCTE_Muro_otro_local_ext_W_m2K", uno ? b.UCTE_MuroOtroLocal1 : b.UCTE_MuroOtroLocal2);
    Hoja(t, "Renovacion_Otro_Local", rangos::TextoDeOpcion("Renovacion_Otro_Local", c.Renovacion_Otro_Local[k]));
    Hoja(t, "Orientacion_Otro_Local", rangos::TextoDeOpcion("Orientacion_Otro_Local", c.Orientacion_Otro_Local[k]));
    USlot(t, "U_Muro_terreno_W_m2K", e, uno ? 5 : 6);
    UDelCalculo(p, t, "UCTE_Muro_terreno_W_m2K", uno ? b.UCTE_MuroTerreno1 : b.UCTE_MuroTerreno2);
    HojaComa(t, "Profundidad_muro_enterrado_m", c.Profundidad_muro_enterrado_m[k], 1);
    USlot(t, "U_Muro_adiabatico_W_m2K", e, uno ? 7 : 8);
    UDelCalculo(p, t, "UCTE_Muro_adiabatico_W_m2K", uno ? b.UCTE_MuroAdiabatico1 : b.UCTE_MuroAdiabatico2);
    USlot(t, "U_Muro_interior_W_m2K", e, uno ? 9 : 10);
    USlot(t, "UCTE_Muro_interior_W_m2K", e, uno ? 9 : 10);
    USlot(t, "U_Muro_interiorD_W_m2K", e, uno ? 46 : 47);
    USlot(t, "UCTE_Muro_interiorD_W_m2K", e, uno ? 46 : 47);
    if (uno) {
      Marca(t, "RMuroOLocal1Reh", z.RMuroOLocal1Reh);
      Marca(t, "RMuroTerreno1Reh", z.RMuroTerreno1Reh);
      Marca(t, "RMuroDusoMedianera1Reh", z.RMuroDusoMedianera1Reh);
      Marca(t, "RMuroInteriorDUso1Reh", z.RMuroInteriorDUso1Reh);
      Marca(t, "RMuroInteriorMUso1Reh", z.RMuroInteriorMUso1Reh);
    } else {
      Marca(t, "RMuroOLocal2Reh", z.RMuroOLocal2Reh);
      Marca(t, "RMuroTerreno2Reh", z.RMuroTerreno2Reh);
      Marca(t, "RMuroDusoMedianera2Reh", z.RMuroDusoMedianera2Reh);
      Marca(t, "RMuroInteriorDUso2Reh", z.RMuroInteriorDUso2Reh);
      Marca(t, "RMuroInteriorMUso2Reh", z.RMuroInteriorMUso2Reh);
    }
  });
}

void EscribirSuelos(PaseEscritura& p) {
  const Construccion& c = p.cons;
  const BaseCalculo& b = p.base;
  const Edificio& e = p.edificio;
  const Recinto& z = Zona0(e);
  XMLNode s = Hijo(p.vorda, "Suelos");

  const std::array<float, 3> ucteTerreno = {b.UCTE_SueloTerreno1, b.UCTE_SueloTerreno2, b.UCTE_SueloTerreno3};
  const std::array<int, 3> marcas = {z.RSueloTerreno1Reh, z.RSueloTerreno2Reh, z.RSueloTerreno3Reh};
  static constexpr std::array<const char*, 3> kMarcas = {"RSueloTerreno1Reh", "RSueloTerreno2Reh",
                                                         "RSueloTerreno3Reh"};
  Entradas(Hijo(s, "SuelosTerreno"), "Suelo_terreno", c.SuelosTerreno, 3, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    Area(t, "Suelo_al_terreno_m2", z.Suelo_al_terreno_m2[k]);
    Area(t, "Perimetro_Ext_Suelo_Terreno_m", z.Perimetro_Ext_Suelo_Terreno_m[k]);
    USlot(t, "U_Suelo_terreno_W_m2K", e, 31 + i);
    UDelCalculo(p, t, "UCTE_Suelo_terreno_W_m2K", ucteTerreno[k]);
    HojaComa(t, "Profundidad_suelo_enterrado_m", c.Profundidad_suelo_enterrado_m[k], 1);
    Hoja(t, "Tipo_aislamiento_suelo", c.Tipo_aislamiento_suelo[k]);
    HojaComa(t, "D_Longitud_aislamiento_m", c.D_Longitud_aislamiento_m[k], 2);
    HojaComa(t, "Ra_Resitencia_aislante_m2K_W", c.Ra_Resitencia_aislante_m2K_W[k], 2);
    Marca(t, kMarcas[k], marcas[k]);
  });

  Entradas(Hijo(s, "SuelosOtros"), "Suelo_otro", c.SuelosOtros, 2, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    const bool uno = i == 0;
    const float ucteAdiabatico = uno ? b.UCTE_SueloAdiabatico1 : b.UCTE_SueloAdiabatico2;
    Area(t, "Suelo_ext_m2", z.Suelo_ext_m2[k]);
    Area(t, "Suelo_otro_local_m2", z.Suelo_otro_local_m2[k]);
    Area(t, "Suelo_otro_local_ext_m2", z.Suelo_otro_local_ext_m2[k]);
    Area(t, "Suelo_vacio_sanitario_m2", z.Suelo_vacio_sanitario_m2[k]);
    Area(t, "Suelo_adiabatico_m2", z.Suelo_adiabatico_m2[k]);
    // The second type carries its party-floor value here (as its peers read it).
    if (!uno) UDelCalculo(p, t, "UCTE_Suelo_adiabatico_W_m2K", ucteAdiabatico);
    Area(t, "Perimetro_Ext_Vacio_Sanitario_m", z.Perimetro_Ext_Vacio_Sanitario_m[k]);
    USlot(t, "U_Suelo_ext_W_m2K", e, uno ? 34 : 35);
    UDelCalculo(p, t, "UCTE_Suelo_ext_W_m2K", uno ? b.UCTE_SueloExt1 : b.UCTE_SueloExt2);
    USlot(t, "U_Suelo_otro_local_W_m2K", e, uno ? 36 : 38);
    USlot(t, "U_Suelo_otro_local_ext_W_m2K", e, uno ? 37 : 39);
    Hoja(t, "Renovacion_Otro_Local_suelo",
         rangos::TextoDeOpcion("Renovacion_Otro_Local_suelo", c.Renovacion_Otro_Local_suelo[k]));
    USlot(t, "U_Suelo_vacio_sanitario_W_m2K", e, uno ? 40 : 41);
    UDelCalculo(p, t, "UCTE_Suelo_vacio_sanitario_W_m2K", uno ? b.UCTE_SueloVacioSanitario1 : b.UCTE_SueloVacioSanitario2);
    USlot(t, "U_Suelo_adiabatico_W_m2K", e, uno ? 42 : 43);
    if (uno) UDelCalculo(p, t, "UCTE_Suelo_adiabatico_W_m2K", ucteAdiabatico);
    USlot(t, "U_Suelo_particion_interior_W_m2K", e, uno ? 44 : 45);
    USlot(t, "UCTE_Suelo_particion_interior_W_m2K", e, uno ? 44 : 45);
    USlot(t, "U_Suelo_particion_interiorD_W_m2K", e, uno ? 50 : 51);
    USlot(t, "UCTE_Suelo_particion_interiorD_W_m2K", e, uno ? 50 : 51);
    if (uno) {
      Marca(t, "RSueloOLocal1Reh", z.RSueloOLocal1Reh);
      Marca(t, "RSueloVacio1Reh", z.RSueloVacio1Reh);
      Marca(t, "RSueloExterior1Reh", z.RSueloExterior1Reh);
      Marca(t, "RSueloDUsoMedianera1Reh", z.RSueloDUsoMedianera1Reh);
      Marca(t, "RSueloInteriorMUso1Reh", z.RSueloInteriorMUso1Reh);
      Marca(t, "RSueloInteriorDUso1Reh", z.RSueloInteriorDUso1Reh);
    } else {
      Marca(t, "RSueloOLocal2Reh", z.RSueloOLocal2Reh);
      Marca(t, "RSueloVacio2Reh", z.RSueloVacio2Reh);
      Marca(t, "RSueloExterior2Reh", z.RSueloExterior2Reh);
      Marca(t, "RSueloDUsoMedianera2Reh", z.RSueloDUsoMedianera2Reh);
      Marca(t, "RSueloInteriorMUso2Reh", z.RSueloInteriorMUso2Reh);
      Marca(t, "RSueloInteriorDUso2Reh", z.RSueloInteriorDUso2Reh);
    }
  });
}

}  // namespace escritura
