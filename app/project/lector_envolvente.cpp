// Thermal bridges, roofs, walls and floors of the building reader.
//
// Roofs, walls and floors are read by one pattern: inside the section each
// family element is counted, its type index in the construction data becomes
// the count minus one, and its first T children (by position, whatever their
// names) are read as types 1 to T. Areas and renovation marks go to the
// building's first zone, U values to the construction slots.

#include <algorithm>
#include <array>
#include <string_view>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "app/project/lectura.h"
#include "app/project/tablas_proyecto.h"

namespace lectura {

namespace {

using Marca = int Recinto::*;

void PonerU(Lectura& l, int slot, XMLNode tipo, const char* hoja) {
  l.edificio.GetComposicion(slot)->U = Numero(tipo, hoja);
}

void PonerMarca(Lectura& l, Marca marca, XMLNode tipo, const char* hoja) { l.Zona0().*marca = Entero(tipo, hoja); }

// The U values the program works out for an entry (the code-method ones,
// and the copies of a partition's U) are written, never read: one outside
// the range of a U is named, and the program's taken.
void Calculadas(XMLNode tipo) {
  static const rangos::Rango* kU = rangos::RangoDeClave(rangos::kClaveU);
  for (int i = 0; i < tipo.nChildNode(); ++i) {
    XMLNode hoja = tipo.getChildNode(i);
    const std::string_view nombre = hoja.getName() ? hoja.getName() : "";
    if (!nombre.starts_with("UCTE_") || hoja.getAttribute("name") == nullptr || kU == nullptr) continue;
    if (const std::string m = rangos::Motivo(*kU, Numero(tipo, hoja.getName())); !m.empty())
      Anotar(hoja.getName(), "U de referencia: " + m + "; la calcula el programa: se toma la suya");
  }
}

// The absorptivity written beside an exterior colour is the colour's: one
// outside 0..1 is named, and the colour's taken.
void Absortividad(XMLNode seccion, const char* color, const char* hoja, int codigo) {
  XMLNode nodo = seccion.getChildNode(color);
  if (!TieneValor(nodo, hoja)) return;
  // A fraction, by the table's key of one.
  static const rangos::Rango* kFraccion = rangos::RangoDeClave("Var");
  const float propia = tablas_proyecto::kAbsortividadesColor[static_cast<std::size_t>(std::clamp(codigo, 0, 2))];
  if (const std::string m = rangos::Motivo(*kFraccion, Numero(nodo, hoja)); !m.empty())
    Anotar(hoja, "Absortividad: " + m + "; es la del color exterior: se toma " + creible::Texto(propia));
}

// The lengths the mode "Estimados" estimates from the envelope when the read
// ends.
constexpr std::array<float Construccion::*, 12> kEstimadas = {
    &Construccion::Long_pilares_Norte,   &Construccion::Long_pilares_Oeste,
    &Construccion::Long_pilares_SurOeste, &Construccion::Long_pilares_Sur,
    &Construccion::Long_pilares_SurEste, &Construccion::Long_pilares_Este,
    &Construccion::Perimetro_forjados,   &Construccion::Perimetro_cubiertas,
    &Construccion::Longitud_esquinas_sal_menos_ent, &Construccion::Perimetro_suelo_ext,
    &Construccion::Perimetro_huecos,     &Construccion::Perimetro_suelo_terreno};

// Counts the family, sets its type index (the count minus one, kept at the
// model's last type) and calls `leer(tipo, t)` for the children 0 .. T-1
// (t from 0).
template <typename F>
void Familia(XMLNode seccion, const char* nombre, int maxTipos, int& indice, F leer) {
  XMLNode familia = seccion.getChildNode(nombre);
  const int n = familia.nChildNode();
  indice = std::min(n, maxTipos) - 1;
  for (int i = 0; i < n && i < maxTipos; ++i) {
    leer(familia.getChildNode(i), i);
    Calculadas(familia.getChildNode(i));
  }
}

}  // namespace

void LeerPuentesTermicos(Lectura& l) {
  XMLNode p = l.vorda.getChildNode("Puentes_Termicos");
  Construccion& c = l.cons;
  // A file that leaves the slab or the pillar out takes a new building's;
  // one that writes 0 keeps it, to be named.
  const Construccion nueva = Construccion::PorDefecto();
  c.Espesor_forjado = TieneValor(p, "Espesor_forjado") ? Numero(p, "Espesor_forjado") : nueva.Espesor_forjado;
  c.Anchura_pilar = TieneValor(p, "Anchura_pilar") ? Numero(p, "Anchura_pilar") : nueva.Anchura_pilar;
  Eleccion(p, "Def_Puentes_termicos", c.Def_Puentes_termicos);
  Eleccion(p, "Def_Puentes_termicos_pilares", c.Def_Puentes_termicos_pilares);
  Eleccion(p, "Existencia_pilares", c.Existencia_pilares);
  Eleccion(p, "Def_Puentes_termicos_ventanas", c.Def_Puentes_termicos_ventanas);
  c.U_L_Puentes_forjados = Numero(p, "U_L_Puentes_forjados");
  c.U_L_Puentes_cubiertas = Numero(p, "U_L_Puentes_cubiertas");
  c.U_L_Puentes_suelo_exterior = Numero(p, "U_L_Puentes_suelo_exterior");
  c.U_L_Puentes_esquina_saliente = Numero(p, "U_L_Puentes_esquina_saliente");
  c.U_L_Puentes_ventanas = Numero(p, "U_L_Puentes_ventanas");
  c.U_L_Puentes_pilares = Numero(p, "U_L_Puentes_pilares");
  c.U_L_Puentes_suelo_terreno = Numero(p, "U_L_Puentes_suelo_terreno");
  c.fi_Puentes_forjados = Numero(p, "fi_Puentes_forjados");
  c.fi_Puentes_cubiertas = Numero(p, "fi_Puentes_cubiertas");
  c.fi_Puentes_suelo_exterior = Numero(p, "fi_Puentes_suelo_exterior");
  c.fi_Puentes_esquina_saliente = Numero(p, "fi_Puentes_esquina_saliente");
  c.fi_Puentes_ventanas = Numero(p, "fi_Puentes_ventanas");
  c.fi_Puentes_pilares = Numero(p, "fi_Puentes_pilares");
  c.fi_Puentes_suelo_terreno = Numero(p, "fi_Puentes_suelo_terreno");
  // The file holds the class, the record the class minus 3; without it, a
  // new building's class 3.
  c.Clase_de_higrometria =
      TieneValor(p, "Clase_de_higrometria") ? Truncar(Numero(p, "Clase_de_higrometria") - 3.0f) : 0;
  c.Longitud_puentes_termicos_modo = Texto(p, "Longitud_puentes_termicos_modo");
  c.Long_pilares_Norte = Numero(p, "Long_pilares_Norte");
  c.Long_pilares_Oeste = Numero(p, "Long_pilares_Oeste");
  c.Long_pilares_SurOeste = Numero(p, "Long_pilares_SurOeste");
  c.Long_pilares_Sur = Numero(p, "Long_pilares_Sur");
  c.Long_pilares_SurEste = Numero(p, "Long_pilares_SurEste");
  c.Long_pilares_Este = Numero(p, "Long_pilares_Este");
  c.Perimetro_forjados = Numero(p, "Perimetro_forjados");
  c.Perimetro_cubiertas = Numero(p, "Perimetro_cubiertas");
  c.Longitud_esquinas_sal_menos_ent = Numero(p, "Longitud_esquinas_sal_menos_ent");
  c.Perimetro_suelo_ext = Numero(p, "Perimetro_suelo_ext");
  c.Perimetro_huecos = Numero(p, "Perimetro_huecos");
  c.Perimetro_suelo_terreno = Numero(p, "Perimetro_suelo_terreno");

  // Estimated lengths: a value outside its range is named, and the estimate
  // taken.
  if (c.Longitud_puentes_termicos_modo == "Estimados")
    for (float Construccion::*m : kEstimadas) {
      const rangos::Campo<Construccion>* f = rangos::CampoDe(m);
      if (f == nullptr) continue;
      if (const std::string motivo = rangos::Motivo(f->rango, c.*m); !motivo.empty())
        Anotar(f->hoja, std::string(f->rotulo) + ": " + motivo +
                            "; en el modo «Estimados» la longitud la estima el programa: se toma la estimada");
    }
  // Every set but "Dar valores" is the program's: a temperature factor outside
  // its range is named, and the set's taken (where the set gives one).
  constexpr int kDarValores = 4;
  if (c.Def_Puentes_termicos != kDarValores) {
    Construccion conjunto = c;
    FunBas->ConstruccionPorDefecto(conjunto, l.loc.ZonaClimatica);
    for (const rangos::Campo<Construccion>& f : rangos::CamposConstruccion()) {
      if (!f.conSuPar || f.real == nullptr) continue;
      const std::string motivo = rangos::MotivoFactor(c, f.real, c.*f.real);
      if (motivo.empty() || !rangos::MotivoFactor(c, f.real, conjunto.*f.real).empty()) continue;
      Anotar(f.hoja, std::string(f.rotulo) + ": " + motivo + "; es el del conjunto de puentes térmicos: se toma " +
                         creible::Texto(conjunto.*f.real, 3));
      c.*f.real = conjunto.*f.real;
    }
  }
}

void LeerCubiertas(Lectura& l) {
  XMLNode s = l.vorda.getChildNode("Cubiertas");
  Construccion& c = l.cons;
  Recinto& z = l.Zona0();
  c.NColorCubiertasExt = Entero(s, "NColorCubiertasExt");
  Absortividad(s, "NColorCubiertasExt", "AbsortividadCubiertasExt", c.NColorCubiertasExt);

  static constexpr std::array<const char*, 3> kMarcasHz = {"RCubiertaExt1Reh", "RCubiertaExt2Reh", "RCubiertaExt3Reh"};
  static constexpr std::array<Marca, 3> kCamposHz = {&Recinto::RCubiertaExt1Reh, &Recinto::RCubiertaExt2Reh,
                                                     &Recinto::RCubiertaExt3Reh};
  Familia(s, "CubiertasHz", 3, c.CubiertasHz, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    z.Cubierta_horiz_sol_m2[k] = Numero(t, "Cubierta_horiz_sol_m2");
    z.Cubierta_horiz_sombra_m2[k] = Numero(t, "Cubierta_horiz_sombra_m2");
    PonerU(l, 15 + i, t, "U_Cubierta_horiz_sol_W_m2K");
    PonerMarca(l, kCamposHz[k], t, kMarcasHz[k]);
  });

  static constexpr std::array<const char*, 3> kMarcasIncl = {"RCubiertaExtInc1Reh", "RCubiertaExtInc2Reh",
                                                             "RCubiertaExtInc3Reh"};
  static constexpr std::array<Marca, 3> kCamposIncl = {&Recinto::RCubiertaExtInc1Reh, &Recinto::RCubiertaExtInc2Reh,
                                                       &Recinto::RCubiertaExtInc3Reh};
  Familia(s, "CubiertasIncl", 3, c.CubiertasIncl, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    for (const auto& [hoja, campo] : tablas_proyecto::kAreasCubiertasIncl) (z.*campo)[k] = Numero(t, hoja);
    PonerU(l, 18 + i, t, "U_Cubierta_incl_W_m2K");
    PonerMarca(l, kCamposIncl[k], t, kMarcasIncl[k]);
  });

  Familia(s, "CubiertasOtras", 2, c.CubiertasOtras, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    const bool uno = i == 0;
    z.Cubierta_techo_ventilado_m2[k] = Numero(t, "Cubierta_techo_ventilado_m2");
    z.Cubierta_buhardilla_ext_m2[k] = Numero(t, "Cubierta_buhardilla_ext_m2");
    z.Cubierta_adiabatico_m2[k] = Numero(t, "Cubierta_adiabatico_m2");
    z.Cubierta_terreno_m2[k] = Numero(t, "Cubierta_terreno_m2");
    PonerU(l, uno ? 27 : 29, t, "U_Cubierta_techo_ventilado_W_m2K");
    PonerU(l, uno ? 28 : 30, t, "U_Cubierta_buhardilla_ext_W_m2K");
    Eleccion(t, "Renovacion_Buhardilla", c.Renovacion_Buhardilla[k]);
    PonerU(l, uno ? 23 : 24, t, "U_Cubierta_adiabatico_W_m2K");
    PonerU(l, uno ? 21 : 22, t, "U_Cubierta_terreno_W_m2K");
    PonerU(l, uno ? 25 : 26, t, "U_Cubierta_Particion_Interna_W_m2K");
    PonerU(l, uno ? 48 : 49, t, "U_Cubierta_Particion_InternaD_W_m2K");
    if (uno) {
      PonerMarca(l, &Recinto::RCubiertaOLocal1Reh, t, "RCubiertaOLocal1Reh");
      PonerMarca(l, &Recinto::RCubiertaTerreno1Reh, t, "RCubiertaTerreno1Reh");
      PonerMarca(l, &Recinto::RCubiertaDUsoMedianera1Reh, t, "RCubiertaDUsoMedianera1Reh");
      PonerMarca(l, &Recinto::RCubiertaInteriorMUso1Reh, t, "RCubiertaInteriorMUso1Reh");
      PonerMarca(l, &Recinto::RCubiertaInteriorDUso1Reh, t, "RCubiertaInteriorDUso1Reh");
    } else {
      PonerMarca(l, &Recinto::RCubiertaOLocal2Reh, t, "RCubiertaOLocal2Reh");
      PonerMarca(l, &Recinto::RCubiertaTerreno2Reh, t, "RCubiertaTerreno2Reh");
      PonerMarca(l, &Recinto::RCubiertaDUsoMedianera2Reh, t, "RCubiertaDUsoMedianera2Reh");
      PonerMarca(l, &Recinto::RCubiertaInteriorMUso2Reh, t, "RCubiertaInteriorMUso2Reh");
      PonerMarca(l, &Recinto::RCubiertaInteriorDUso2Reh, t, "RCubiertaInteriorDUso2Reh");
    }
  });
}

void LeerMuros(Lectura& l) {
  XMLNode s = l.vorda.getChildNode("Muros");
  Construccion& c = l.cons;
  Recinto& z = l.Zona0();
  c.NColorMurosExt = Entero(s, "NColorMurosExt");
  Absortividad(s, "NColorMurosExt", "AbsortividadMurosExt", c.NColorMurosExt);

  static constexpr std::array<const char*, 5> kMarcas = {"RMuroExt1Reh", "RMuroExt2Reh", "RMuroExt3Reh", "RMuroExt4Reh",
                                                         "RMuroExt5Reh"};
  static constexpr std::array<Marca, 5> kCampos = {&Recinto::RMuroExt1Reh, &Recinto::RMuroExt2Reh,
                                                   &Recinto::RMuroExt3Reh, &Recinto::RMuroExt4Reh,
                                                   &Recinto::RMuroExt5Reh};
  Familia(s, "MurosExt", 5, c.MurosExt, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    for (const auto& [hoja, campo] : tablas_proyecto::kAreasMurosExt) (z.*campo)[k] = Numero(t, hoja);
    PonerU(l, i, t, "U_Muro_ext_W_m2K");
    PonerMarca(l, kCampos[k], t, kMarcas[k]);
  });

  Familia(s, "MurosOtros", 2, c.MurosOtros, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    const bool uno = i == 0;
    z.Muro_otro_local_m2[k] = Numero(t, "Muro_otro_local_m2");
    z.Muro_otro_local_ext_m2[k] = Numero(t, "Muro_otro_local_ext_m2");
    z.Muro_al_terreno_m2[k] = Numero(t, "Muro_al_terreno_m2");
    z.Muro_adiabatico_m2[k] = Numero(t, "Muro_adiabatico_m2");
    PonerU(l, uno ? 11 : 13, t, "U_Muro_otro_local_W_m2K");
    PonerU(l, uno ? 12 : 14, t, "U_Muro_otro_local_ext_W_m2K");
    Eleccion(t, "Renovacion_Otro_Local", c.Renovacion_Otro_Local[k]);
    Eleccion(t, "Orientacion_Otro_Local", c.Orientacion_Otro_Local[k]);
    PonerU(l, uno ? 5 : 6, t, "U_Muro_terreno_W_m2K");
    c.Profundidad_muro_enterrado_m[k] = Numero(t, "Profundidad_muro_enterrado_m");
    PonerU(l, uno ? 7 : 8, t, "U_Muro_adiabatico_W_m2K");
    PonerU(l, uno ? 9 : 10, t, "U_Muro_interior_W_m2K");
    PonerU(l, uno ? 46 : 47, t, "U_Muro_interiorD_W_m2K");
    if (uno) {
      PonerMarca(l, &Recinto::RMuroOLocal1Reh, t, "RMuroOLocal1Reh");
      PonerMarca(l, &Recinto::RMuroTerreno1Reh, t, "RMuroTerreno1Reh");
      PonerMarca(l, &Recinto::RMuroDusoMedianera1Reh, t, "RMuroDusoMedianera1Reh");
      PonerMarca(l, &Recinto::RMuroInteriorDUso1Reh, t, "RMuroInteriorDUso1Reh");
      PonerMarca(l, &Recinto::RMuroInteriorMUso1Reh, t, "RMuroInteriorMUso1Reh");
    } else {
      PonerMarca(l, &Recinto::RMuroOLocal2Reh, t, "RMuroOLocal2Reh");
      PonerMarca(l, &Recinto::RMuroTerreno2Reh, t, "RMuroTerreno2Reh");
      PonerMarca(l, &Recinto::RMuroDusoMedianera2Reh, t, "RMuroDusoMedianera2Reh");
      PonerMarca(l, &Recinto::RMuroInteriorDUso2Reh, t, "RMuroInteriorDUso2Reh");
      PonerMarca(l, &Recinto::RMuroInteriorMUso2Reh, t, "RMuroInteriorMUso2Reh");
    }
  });
}

void LeerSuelos(Lectura& l) {
  XMLNode s = l.vorda.getChildNode("Suelos");
  Construccion& c = l.cons;
  Recinto& z = l.Zona0();

  static constexpr std::array<const char*, 3> kMarcasTerreno = {"RSueloTerreno1Reh", "RSueloTerreno2Reh",
                                                                "RSueloTerreno3Reh"};
  static constexpr std::array<Marca, 3> kCamposTerreno = {&Recinto::RSueloTerreno1Reh, &Recinto::RSueloTerreno2Reh,
                                                          &Recinto::RSueloTerreno3Reh};
  Familia(s, "SuelosTerreno", 3, c.SuelosTerreno, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    z.Suelo_al_terreno_m2[k] = Numero(t, "Suelo_al_terreno_m2");
    z.Perimetro_Ext_Suelo_Terreno_m[k] = Numero(t, "Perimetro_Ext_Suelo_Terreno_m");
    PonerU(l, 31 + i, t, "U_Suelo_terreno_W_m2K");
    c.Profundidad_suelo_enterrado_m[k] = Numero(t, "Profundidad_suelo_enterrado_m");
    c.Tipo_aislamiento_suelo[k] = Texto(t, "Tipo_aislamiento_suelo");
    c.D_Longitud_aislamiento_m[k] = Numero(t, "D_Longitud_aislamiento_m");
    c.Ra_Resitencia_aislante_m2K_W[k] = Numero(t, "Ra_Resitencia_aislante_m2K_W");
    PonerMarca(l, kCamposTerreno[k], t, kMarcasTerreno[k]);
  });

  Familia(s, "SuelosOtros", 2, c.SuelosOtros, [&](XMLNode t, int i) {
    const auto k = static_cast<std::size_t>(i);
    const bool uno = i == 0;
    z.Suelo_ext_m2[k] = Numero(t, "Suelo_ext_m2");
    z.Suelo_otro_local_m2[k] = Numero(t, "Suelo_otro_local_m2");
    z.Suelo_otro_local_ext_m2[k] = Numero(t, "Suelo_otro_local_ext_m2");
    z.Suelo_vacio_sanitario_m2[k] = Numero(t, "Suelo_vacio_sanitario_m2");
    z.Suelo_adiabatico_m2[k] = Numero(t, "Suelo_adiabatico_m2");
    z.Perimetro_Ext_Vacio_Sanitario_m[k] = Numero(t, "Perimetro_Ext_Vacio_Sanitario_m");
    PonerU(l, uno ? 34 : 35, t, "U_Suelo_ext_W_m2K");
    PonerU(l, uno ? 36 : 38, t, "U_Suelo_otro_local_W_m2K");
    PonerU(l, uno ? 37 : 39, t, "U_Suelo_otro_local_ext_W_m2K");
    Eleccion(t, "Renovacion_Otro_Local_suelo", c.Renovacion_Otro_Local_suelo[k]);
    PonerU(l, uno ? 40 : 41, t, "U_Suelo_vacio_sanitario_W_m2K");
    PonerU(l, uno ? 42 : 43, t, "U_Suelo_adiabatico_W_m2K");
    PonerU(l, uno ? 44 : 45, t, "U_Suelo_particion_interior_W_m2K");
    PonerU(l, uno ? 50 : 51, t, "U_Suelo_particion_interiorD_W_m2K");
    if (uno) {
      PonerMarca(l, &Recinto::RSueloOLocal1Reh, t, "RSueloOLocal1Reh");
      PonerMarca(l, &Recinto::RSueloVacio1Reh, t, "RSueloVacio1Reh");
      PonerMarca(l, &Recinto::RSueloExterior1Reh, t, "RSueloExterior1Reh");
      PonerMarca(l, &Recinto::RSueloDUsoMedianera1Reh, t, "RSueloDUsoMedianera1Reh");
      PonerMarca(l, &Recinto::RSueloInteriorMUso1Reh, t, "RSueloInteriorMUso1Reh");
      PonerMarca(l, &Recinto::RSueloInteriorDUso1Reh, t, "RSueloInteriorDUso1Reh");
    } else {
      PonerMarca(l, &Recinto::RSueloOLocal2Reh, t, "RSueloOLocal2Reh");
      PonerMarca(l, &Recinto::RSueloVacio2Reh, t, "RSueloVacio2Reh");
      PonerMarca(l, &Recinto::RSueloExterior2Reh, t, "RSueloExterior2Reh");
      PonerMarca(l, &Recinto::RSueloDUsoMedianera2Reh, t, "RSueloDUsoMedianera2Reh");
      PonerMarca(l, &Recinto::RSueloInteriorMUso2Reh, t, "RSueloInteriorMUso2Reh");
      PonerMarca(l, &Recinto::RSueloInteriorDUso2Reh, t, "RSueloInteriorDUso2Reh");
    }
  });
}

}  // namespace lectura
