// Thermal bridges, roofs, walls and floors of the text project reader, as
// label tables. A row's element range is the range of the current element
// number (the type of the family) it is taken for; areas go to the zone the
// current zone number names (from 1), U values to the construction slot of
// the type.

#include <algorithm>
#include <array>

#include "app/project/lector_txt_estado.h"
#include "app/project/lectura.h"

namespace lectura_txt {

namespace {

using Areas2 = std::array<float, 2> Recinto::*;
using Areas3 = std::array<float, 3> Recinto::*;
using Areas5 = std::array<float, 5> Recinto::*;

std::size_t Tipo(const Estado& e) { return static_cast<std::size_t>(e.elemento - 1); }

// --- Shared actions ----------------------------------------------------------------

void FijarElemento(Estado& e) { e.elemento = e.Entero(); }
void FijarRecinto(Estado& e) { e.recinto = e.Entero(); }

// A count of types, stored minus one and kept within the family.
template <int Construccion::*Campo, int Maximo>
void Cuenta(Estado& e) {
  e.cons.*Campo = std::clamp(e.Entero() - 1, -1, Maximo - 1);
}

template <typename Areas, Areas Campo>
void Area(Estado& e) {
  (e.Zona(e.recinto - 1).*Campo)[Tipo(e)] = e.Real();
}
template <Areas2 C>
void Area2(Estado& e) {
  Area<Areas2, C>(e);
}
template <Areas3 C>
void Area3(Estado& e) {
  Area<Areas3, C>(e);
}
template <Areas5 C>
void Area5(Estado& e) {
  Area<Areas5, C>(e);
}

// U of the slot of the type: consecutive slots from `Primero`; `Actual`
// makes it the current composition.
template <int Primero, bool Actual>
void USeguidos(Estado& e) {
  composicion& c = e.Slot(Primero + e.elemento - 1);
  c.U = e.Real();
  if (Actual) e.composicionActual = &c;
}
// U of the slot of type 1 or 2, which becomes the current composition.
template <int Slot1, int Slot2>
void UPar(Estado& e) {
  composicion& c = e.Slot(e.elemento == 1 ? Slot1 : Slot2);
  c.U = e.Real();
  e.composicionActual = &c;
}

template <float Construccion::*Campo>
void RealConstruccion(Estado& e) {
  e.cons.*Campo = e.Real();
}

// --- Thermal bridges ---------------------------------------------------------------------

const Fila kPuentes[] = {
    {{"*[F] Espesor forjado"}, kV20 | kV24, RealConstruccion<&Construccion::Espesor_forjado>},
    {{"*[F] Anchura pilar"}, kV20 | kV24, RealConstruccion<&Construccion::Anchura_pilar>},
    {{"*[S] Puentes termicos: No aislado/Aislado/Continuo/Dar valores/Lider"}, kTodos,
     [](Estado& e) {
       Clave(e, "Def_Puentes_termicos", e.cons.Def_Puentes_termicos);
     }},
    {{"*[S] Puentes termicos pilares: Pilares no aislados/Pilares aislados ext/Pilares aislados int/Sin pilares"},
     kTodos,
     [](Estado& e) {
       Clave(e, "Def_Puentes_termicos_pilares", e.cons.Def_Puentes_termicos_pilares);
     }},
    {{"*[S] Existencia pilares: Con pilares/Sin pilares"}, kTodos,
     [](Estado& e) { Clave(e, "Existencia_pilares", e.cons.Existencia_pilares); }},
    {{"*[S] Puentes termicos ventanas: Sin aislamiento/Aislamiento en contacto marco/Aislamiento sin contacto marco"},
     kTodos,
     [](Estado& e) {
       Clave(e, "Def_Puentes_termicos_ventanas", e.cons.Def_Puentes_termicos_ventanas);
     }},
    {{"*[F] U/L Puentes forjados"}, kTodos, RealConstruccion<&Construccion::U_L_Puentes_forjados>},
    {{"*[F] U/L Puentes cubiertas"}, kTodos, RealConstruccion<&Construccion::U_L_Puentes_cubiertas>},
    {{"*[F] U/L Puentes suelo exterior"}, kTodos, RealConstruccion<&Construccion::U_L_Puentes_suelo_exterior>},
    {{"*[F] U/L Puentes esquina saliente"}, kTodos, RealConstruccion<&Construccion::U_L_Puentes_esquina_saliente>},
    {{"*[F] U/L Puentes ventanas"}, kTodos, RealConstruccion<&Construccion::U_L_Puentes_ventanas>},
    {{"*[F] U/L Puentes pilares"}, kTodos, RealConstruccion<&Construccion::U_L_Puentes_pilares>},
    {{"*[F] U/L Puentes suelo terreno"}, kTodos, RealConstruccion<&Construccion::U_L_Puentes_suelo_terreno>},
    {{"*[F] fi Puentes forjados"}, kTodos, RealConstruccion<&Construccion::fi_Puentes_forjados>},
    {{"*[F] fi Puentes cubiertas"}, kTodos, RealConstruccion<&Construccion::fi_Puentes_cubiertas>},
    {{"*[F] fi Puentes suelo exterior"}, kTodos, RealConstruccion<&Construccion::fi_Puentes_suelo_exterior>},
    {{"*[F] fi Puentes esquina saliente"}, kTodos, RealConstruccion<&Construccion::fi_Puentes_esquina_saliente>},
    {{"*[F] fi Puentes ventanas"}, kTodos, RealConstruccion<&Construccion::fi_Puentes_ventanas>},
    {{"*[F] fi Puentes pilares"}, kTodos, RealConstruccion<&Construccion::fi_Puentes_pilares>},
    {{"*[F] fi Puentes suelo terreno"}, kTodos, RealConstruccion<&Construccion::fi_Puentes_suelo_terreno>},
    // The class as written (the record holds it minus 3): one outside 3..5
    // is named with the other values of the building.
    {{"*[I] Clase de higrometria: 3/4/5"}, kTodos,
     [](Estado& e) { e.cons.Clase_de_higrometria = lectura::Truncar(e.Real()) - 3; }},
    {{"*[S] Longitud pilares modo: Estimados/Facilitados"}, kTodos,
     [](Estado& e) { Clave(e, "Longitud_puentes_termicos_modo", e.cons.Longitud_puentes_termicos_modo); }},
    {{"*[F] Longitud pilares N"}, kTodos, RealConstruccion<&Construccion::Long_pilares_Norte>},
    {{"*[F] Longitud pilares O"}, kTodos, RealConstruccion<&Construccion::Long_pilares_Oeste>},
    // "... pilares S" is part of "... pilares SO" and "... pilares SE".
    {{"*[F] Longitud pilares SO"}, kTodos, RealConstruccion<&Construccion::Long_pilares_SurOeste>},
    {{"*[F] Longitud pilares SE"}, kTodos, RealConstruccion<&Construccion::Long_pilares_SurEste>},
    {{"*[F] Longitud pilares S"}, kTodos, RealConstruccion<&Construccion::Long_pilares_Sur>},
    {{"*[F] Longitud pilares E"}, kTodos, RealConstruccion<&Construccion::Long_pilares_Este>},
};

// --- Roofs ---------------------------------------------------------------------------------

const Fila kCubiertas[] = {
    {{"*[I] Numero total tipos Cubierta Hz"}, kTodos, Cuenta<&Construccion::CubiertasHz, 3>},
    {{"*[I] Numero Cubierta Hz"}, kTodos, FijarElemento},
    {{"*[I] Numero Recinto"}, kTodos, FijarRecinto},
    {{"*[F] Cubierta horiz. sol m2"}, kTodos, Area3<&Recinto::Cubierta_horiz_sol_m2>, 1, 3},
    {{"*[F] Cubierta horiz. sombra m2"}, kTodos, Area3<&Recinto::Cubierta_horiz_sombra_m2>, 1, 3},
    {{"*[F] U Cubierta horiz. sol W/m2K"}, kTodos, USeguidos<15, false>, 1, 3},

    {{"*[I] Numero total tipos Cubierta Incl"}, kTodos, Cuenta<&Construccion::CubiertasIncl, 3>},
    {{"*[I] Numero Cubierta Incl"}, kTodos, FijarElemento},
    {{"*[F] Cubierta incl. norte m2"}, kTodos, Area3<&Recinto::Cubierta_incl_norte_m2>, 1, 3},
    {{"*[F] Cubierta incl. oeste m2"}, kTodos, Area3<&Recinto::Cubierta_incl_oeste_m2>, 1, 3},
    {{"*[F] Cubierta incl. sur-oeste m2"}, kTodos, Area3<&Recinto::Cubierta_incl_sur_oeste_m2>, 1, 3},
    {{"*[F] Cubierta incl. sur m2"}, kTodos, Area3<&Recinto::Cubierta_incl_sur_m2>, 1, 3},
    {{"*[F] Cubierta incl. sur-este m2"}, kTodos, Area3<&Recinto::Cubierta_incl_sur_este_m2>, 1, 3},
    {{"*[F] Cubierta incl. este m2"}, kTodos, Area3<&Recinto::Cubierta_incl_este_m2>, 1, 3},
    {{"*[F] Cubierta incl. norte Sombra m2"}, kTodos, Area3<&Recinto::Cubierta_incl_norte_Sombra_m2>, 1, 3},
    {{"*[F] Cubierta incl. oeste Sombra m2"}, kTodos, Area3<&Recinto::Cubierta_incl_oeste_Sombra_m2>, 1, 3},
    {{"*[F] Cubierta incl. sur-oeste Sombra m2"}, kTodos, Area3<&Recinto::Cubierta_incl_sur_oeste_Sombra_m2>, 1, 3},
    {{"*[F] Cubierta incl. sur Sombra m2"}, kTodos, Area3<&Recinto::Cubierta_incl_sur_Sombra_m2>, 1, 3},
    {{"*[F] Cubierta incl. sur-este Sombra m2"}, kTodos, Area3<&Recinto::Cubierta_incl_sur_este_Sombra_m2>, 1, 3},
    {{"*[F] Cubierta incl. este Sombra m2"}, kTodos, Area3<&Recinto::Cubierta_incl_este_Sombra_m2>, 1, 3},
    {{"*[F] U Cubierta incl. W/m2K"}, kTodos, USeguidos<18, false>, 1, 3},

    {{"*[I] Numero total tipos Otras Cubiertas"}, kTodos, Cuenta<&Construccion::CubiertasOtras, 2>},
    {{"*[I] Numero Cubierta Otras"}, kTodos, FijarElemento},
    {{"*[F] Cubierta techo ventilado m2"}, kTodos, Area2<&Recinto::Cubierta_techo_ventilado_m2>, 1, 2},
    {{"*[F] Cubierta buhardilla/ext m2"}, kTodos, Area2<&Recinto::Cubierta_buhardilla_ext_m2>, 1, 2},
    {{"*[F] Cubierta adiabatico m2"}, kTodos, Area2<&Recinto::Cubierta_adiabatico_m2>, 1, 2},
    {{"*[F] Cubierta terreno m2"}, kTodos, Area2<&Recinto::Cubierta_terreno_m2>, 1, 2},
    {{"*[F] U Cubierta techo ventilado W/m2K"}, kTodos, UPar<27, 29>, 1, 2},
    {{"*[F] U Cubierta buhardilla/ext W/m2K"}, kTodos, UPar<28, 30>, 1, 2},
    {{"*[S] Renovacion Buhardilla: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10", true}, kTodos,
     [](Estado& e) { Clave(e, "Renovacion_Buhardilla", e.cons.Renovacion_Buhardilla[Tipo(e)]); }, 1, 2},
    {{"*[F] U Cubierta adiabatico W/m2K"}, kTodos, UPar<23, 24>, 1, 2},
    {{"*[F] U Cubierta terreno W/m2K"}, kTodos, UPar<21, 22>, 1, 2},
    {{"*[F] U Cubierta Particion Interna W/m2K"}, kTodos, UPar<25, 26>, 1, 2},
};

// --- Walls ---------------------------------------------------------------------------------

// A depth of 0 (none given) is the 1 m the walls page gives; any other is
// kept as written, and one outside its range is named.
void Profundidad(Estado& e) {
  const float p = e.Real();
  e.cons.Profundidad_muro_enterrado_m[Tipo(e)] = p == 0.0f ? 1.0f : p;
}

const Fila kMuros[] = {
    {{"*[I] Numero total tipos Muros ext"}, kTodos, Cuenta<&Construccion::MurosExt, 5>},
    {{"*[I] Numero Muros ext"}, kTodos, FijarElemento},
    {{"*[I] Numero Recinto"}, kTodos, FijarRecinto},
    {{"*[F] Muro ext. norte m2"}, kTodos, Area5<&Recinto::Muro_ext_norte_m2>, 1, 5},
    {{"*[F] Muro ext. oeste m2"}, kTodos, Area5<&Recinto::Muro_ext_oeste_m2>, 1, 5},
    {{"*[F] Muro ext. sur-oeste m2"}, kTodos, Area5<&Recinto::Muro_ext_sur_oeste_m2>, 1, 5},
    {{"*[F] Muro ext. sur m2"}, kTodos, Area5<&Recinto::Muro_ext_sur_m2>, 1, 5},
    {{"*[F] Muro ext. sur-este m2"}, kTodos, Area5<&Recinto::Muro_ext_sur_este_m2>, 1, 5},
    {{"*[F] Muro ext. este m2"}, kTodos, Area5<&Recinto::Muro_ext_este_m2>, 1, 5},
    {{"*[F] Muro ext. Var oeste m2"}, kTodos, Area5<&Recinto::Muro_ext_Var_oeste_m2>, 1, 5},
    {{"*[F] Muro ext. Var sur-oeste m2"}, kTodos, Area5<&Recinto::Muro_ext_Var_sur_oeste_m2>, 1, 5},
    {{"*[F] Muro ext. Var sur m2"}, kTodos, Area5<&Recinto::Muro_ext_Var_sur_m2>, 1, 5},
    {{"*[F] Muro ext. Var sur-este m2"}, kTodos, Area5<&Recinto::Muro_ext_Var_sur_este_m2>, 1, 5},
    {{"*[F] Muro ext. Var este m2"}, kTodos, Area5<&Recinto::Muro_ext_Var_este_m2>, 1, 5},
    {{"*[F] U Muro ext. W/m2K"}, kTodos, USeguidos<0, true>, 1, 5},

    {{"*[I] Numero total tipos Otros Muros"}, kTodos, Cuenta<&Construccion::MurosOtros, 2>},
    {{"*[I] Numero Muros Otros"}, kTodos, FijarElemento},
    {{"*[F] Muro otro local m2"}, kTodos, Area2<&Recinto::Muro_otro_local_m2>, 1, 2},
    {{"*[F] Muro otro local ext m2"}, kTodos, Area2<&Recinto::Muro_otro_local_ext_m2>, 1, 2},
    {{"*[F] Muro al terreno m2"}, kTodos, Area2<&Recinto::Muro_al_terreno_m2>, 1, 2},
    {{"*[F] Muro adiabatico m2"}, kTodos, Area2<&Recinto::Muro_adiabatico_m2>, 1, 2},
    {{"*[F] U Muro otro local W/m2K"}, kTodos, UPar<11, 13>, 1, 2},
    {{"*[F] U Muro otro local ext W/m2K"}, kTodos, UPar<12, 14>, 1, 2},
    {{"*[S] Renovacion Otro Local: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10", true}, kTodos,
     [](Estado& e) { Clave(e, "Renovacion_Otro_Local", e.cons.Renovacion_Otro_Local[Tipo(e)]); }, 1, 2},
    // "SurOeste" is read as itself, not as "Oeste" or "Sur".
    {{"*[S] Orientacion Otro Local: Norte/Oeste/SurOeste/Sur/SurEste/Este"}, kTodos,
     [](Estado& e) { Clave(e, "Orientacion_Otro_Local", e.cons.Orientacion_Otro_Local[Tipo(e)]); }, 1, 2},
    {{"*[F] U Muro terreno W/m2K"}, kTodos, UPar<5, 6>, 1, 2},
    {{"*[F] Profundidad muro enterrado m"}, kTodos, Profundidad, 1, 2},
    {{"*[F] U Muro adiabatico W/m2K"}, kTodos, UPar<7, 8>, 1, 2},
    {{"*[F] U Muro interior W/m2K"}, kTodos, UPar<9, 10>, 1, 2},
};

// --- Floors --------------------------------------------------------------------------------

template <std::array<float, 3> Construccion::*Campo>
void RealSueloTerreno(Estado& e) {
  (e.cons.*Campo)[Tipo(e)] = e.Real();
}

void Aislamiento(Estado& e) {
  std::string tipo = "SinAislamiento";
  for (const char* t : {"Continuo", "Periferico"})
    if (e.valor.find(t) != std::string::npos) {
      tipo = t;
      break;
    }
  e.cons.Tipo_aislamiento_suelo[Tipo(e)] = tipo;
}

const Fila kSuelos[] = {
    // The label is spelled so in the files.
    {{"*[I] Numero total tipos Suelo Terrerreno"}, kTodos, Cuenta<&Construccion::SuelosTerreno, 3>},
    {{"*[I] Numero Suelo Terreno"}, kTodos, FijarElemento},
    {{"*[I] Numero Recinto"}, kTodos, FijarRecinto},
    {{"*[F] Suelo al terreno m2"}, kTodos, Area3<&Recinto::Suelo_al_terreno_m2>, 1, 3},
    {{"*[F] Perimetro Ext. Suelo Terreno"}, kTodos, Area3<&Recinto::Perimetro_Ext_Suelo_Terreno_m>, 1, 3},
    {{"*[F] U Suelo terreno W/m2K"}, kTodos, USeguidos<31, true>, 1, 3},
    {{"*[F] Profundidad suelo enterrado m"}, kTodos, RealSueloTerreno<&Construccion::Profundidad_suelo_enterrado_m>,
     1, 3},
    {{"*[S] Tipo aislamiento suelo: Continuo/Periferico"}, kTodos, Aislamiento, 1, 3},
    {{"*[F] D Longitud aislamiento m"}, kTodos, RealSueloTerreno<&Construccion::D_Longitud_aislamiento_m>, 1, 3},
    {{"*[F] Ra Resitencia aislante m2K/W"}, kTodos, RealSueloTerreno<&Construccion::Ra_Resitencia_aislante_m2K_W>, 1,
     3},

    {{"*[I] Numero total tipos Otros Suelos"}, kTodos, Cuenta<&Construccion::SuelosOtros, 2>},
    {{"*[I] Numero Suelo Otros"}, kTodos, FijarElemento},
    {{"*[F] Suelo ext. m2"}, kTodos, Area2<&Recinto::Suelo_ext_m2>, 1, 2},
    {{"*[F] Suelo otro local. m2"}, kTodos, Area2<&Recinto::Suelo_otro_local_m2>, 1, 2},
    {{"*[F] Suelo otro local/ext. m2"}, kTodos, Area2<&Recinto::Suelo_otro_local_ext_m2>, 1, 2},
    {{"*[F] Suelo vacio sanitario m2"}, kTodos, Area2<&Recinto::Suelo_vacio_sanitario_m2>, 1, 2},
    {{"*[F] Suelo adiabático m2"}, kTodos, Area2<&Recinto::Suelo_adiabatico_m2>, 1, 2},
    {{"*[F] Perimetro Ext. Vacio Sanitario m"}, kTodos, Area2<&Recinto::Perimetro_Ext_Vacio_Sanitario_m>, 1, 2},
    {{"*[F] U Suelo ext. W/m2K"}, kTodos, UPar<34, 35>, 1, 2},
    {{"*[F] U Suelo otro local W/m2K"}, kTodos, UPar<36, 38>, 1, 2},
    {{"*[F] U Suelo otro local/ext W/m2K"}, kTodos, UPar<37, 39>, 1, 2},
    {{"*[S] Renovacion Otro Local Suelo: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10", true}, kTodos,
     [](Estado& e) { Clave(e, "Renovacion_Otro_Local_suelo", e.cons.Renovacion_Otro_Local_suelo[Tipo(e)]); }, 1, 2},
    {{"*[F] U Suelo vacio sanitario W/m2K"}, kTodos, UPar<40, 41>, 1, 2},
    {{"*[F] U Suelo adiabatico W/m2K"}, kTodos, UPar<42, 43>, 1, 2},
    {{"*[F] U Suelo partición interior W/m2K"}, kTodos, UPar<44, 45>, 1, 2},
};

}  // namespace

void SeccionPuentes(Estado& e) { Cadena(e, kPuentes); }
void SeccionCubiertas(Estado& e) { Cadena(e, kCubiertas); }
void SeccionMuros(Estado& e) { Cadena(e, kMuros); }
void SeccionSuelos(Estado& e) { Cadena(e, kSuelos); }

}  // namespace lectura_txt
