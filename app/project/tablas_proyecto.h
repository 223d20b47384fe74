#pragma once
// Element names of the project file that the reader and the writer share,
// in file order.

#include <array>
#include <utility>

#include "app/model/recinto.h"
#include "app/model/registros.h"

namespace tablas_proyecto {

// The orientation columns of a window group: the count, the vertical
// spacing and the obstacles each one carries.
struct ObstaculoHueco {
  const char* altura;
  const char* distancia;
  int hueco;  // 0 toward east, 1 own orientation, 2 toward west
};

struct OrientacionHueco {
  int columna;
  const char* ventanas;
  const char* separacion;                    // null: not in the file
  std::array<ObstaculoHueco, 3> obstaculos;  // in file order; null names end the list
};

inline const std::array<OrientacionHueco, 7> kOrientacionesHuecos = {{
    {0, "Numero_ventanas_norte", nullptr, {}},
    {1,
     "Numero_ventanas_oeste",
     "Separacion_ventanas_vertical_oeste",
     {{{"Ventana_oeste_altura_obstaculo_oeste", "Ventana_oeste_distancia_obstaculo_oeste", 1},
       {"Ventana_oeste_altura_obstaculo_sur_oeste", "Ventana_oeste_distancia_obstaculo_sur_oeste", 0}}}},
    {2,
     "Numero_ventanas_sur_oeste",
     "Separacion_ventanas_vertical_sur_oeste",
     {{{"Ventana_sur_oeste_altura_obstaculo_oeste", "Ventana_sur_oeste_distancia_obstaculo_oeste", 2},
       {"Ventana_sur_oeste_altura_obstaculo_sur_oeste", "Ventana_sur_oeste_distancia_obstaculo_sur_oeste", 1},
       {"Ventana_sur_oeste_altura_obstaculo_sur", "Ventana_sur_oeste_distancia_obstaculo_sur", 0}}}},
    {3,
     "Numero_ventanas_sur",
     "Separacion_ventanas_vertical_sur",
     {{{"Ventana_sur_altura_obstaculo_sur_oeste", "Ventana_sur_distancia_obstaculo_sur_oeste", 2},
       {"Ventana_sur_altura_obstaculo_sur", "Ventana_sur_distancia_obstaculo_sur", 1},
       {"Ventana_sur_altura_obstaculo_sur_este", "Ventana_sur_distancia_obstaculo_sur_este", 0}}}},
    {4,
     "Numero_ventanas_sur_este",
     "Separacion_ventanas_vertical_sur_este",
     {{{"Ventana_sur_este_altura_obstaculo_sur", "Ventana_sur_este_distancia_obstaculo_sur", 2},
       {"Ventana_sur_este_altura_obstaculo_sur_este", "Ventana_sur_este_distancia_obstaculo_sur_este", 1},
       {"Ventana_sur_este_altura_obstaculo_este", "Ventana_sur_este_distancia_obstaculo_este", 0}}}},
    {5,
     "Numero_ventanas_este",
     "Separacion_ventanas_vertical_este",
     {{{"Ventana_este_altura_obstaculo_sur_este", "Ventana_este_distancia_obstaculo_sur_este", 2},
       {"Ventana_este_altura_obstaculo_este", "Ventana_este_distancia_obstaculo_este", 1}}}},
    {7, "Numero_lucernarios_Hz", nullptr, {}},
}};

// Areas of an inclined roof type, by orientation and their shaded parts.
using AreasTres = std::array<float, 3> Recinto::*;
inline constexpr std::array<std::pair<const char*, AreasTres>, 12> kAreasCubiertasIncl = {{
    {"Cubierta_incl_norte_m2", &Recinto::Cubierta_incl_norte_m2},
    {"Cubierta_incl_oeste_m2", &Recinto::Cubierta_incl_oeste_m2},
    {"Cubierta_incl_sur_oeste_m2", &Recinto::Cubierta_incl_sur_oeste_m2},
    {"Cubierta_incl_sur_m2", &Recinto::Cubierta_incl_sur_m2},
    {"Cubierta_incl_sur_este_m2", &Recinto::Cubierta_incl_sur_este_m2},
    {"Cubierta_incl_este_m2", &Recinto::Cubierta_incl_este_m2},
    {"Cubierta_incl_norte_Sombra_m2", &Recinto::Cubierta_incl_norte_Sombra_m2},
    {"Cubierta_incl_oeste_Sombra_m2", &Recinto::Cubierta_incl_oeste_Sombra_m2},
    {"Cubierta_incl_sur_oeste_Sombra_m2", &Recinto::Cubierta_incl_sur_oeste_Sombra_m2},
    {"Cubierta_incl_sur_Sombra_m2", &Recinto::Cubierta_incl_sur_Sombra_m2},
    {"Cubierta_incl_sur_este_Sombra_m2", &Recinto::Cubierta_incl_sur_este_Sombra_m2},
    {"Cubierta_incl_este_Sombra_m2", &Recinto::Cubierta_incl_este_Sombra_m2},
}};

// Areas of an exterior wall type, by orientation and the parts outside the
// facade's first plane.
using AreasCinco = std::array<float, 5> Recinto::*;
inline constexpr std::array<std::pair<const char*, AreasCinco>, 11> kAreasMurosExt = {{
    {"Muro_ext_norte_m2", &Recinto::Muro_ext_norte_m2},
    {"Muro_ext_oeste_m2", &Recinto::Muro_ext_oeste_m2},
    {"Muro_ext_sur_oeste_m2", &Recinto::Muro_ext_sur_oeste_m2},
    {"Muro_ext_sur_m2", &Recinto::Muro_ext_sur_m2},
    {"Muro_ext_sur_este_m2", &Recinto::Muro_ext_sur_este_m2},
    {"Muro_ext_este_m2", &Recinto::Muro_ext_este_m2},
    {"Muro_ext_Var_oeste_m2", &Recinto::Muro_ext_Var_oeste_m2},
    {"Muro_ext_Var_sur_oeste_m2", &Recinto::Muro_ext_Var_sur_oeste_m2},
    {"Muro_ext_Var_sur_m2", &Recinto::Muro_ext_Var_sur_m2},
    {"Muro_ext_Var_sur_este_m2", &Recinto::Muro_ext_Var_sur_este_m2},
    {"Muro_ext_Var_este_m2", &Recinto::Muro_ext_Var_este_m2},
}};

// The absorptivity of each exterior colour (light, medium, dark).
inline constexpr std::array<float, 3> kAbsortividadesColor = {0.6f, 0.7f, 0.8f};

// Kinds of hourly schedules in file order, with their group in the record.
inline constexpr std::array<std::pair<const char*, int>, DatosGenerales::NumGruposPerfil> kTiposHorario = {
    {{"C1", 0}, {"C2", 1}, {"CIlu", 2}, {"CEq", 3}, {"CNR", 6}, {"CTRh", 5}, {"CTCh", 4}, {"CCAC", 7}}};
// Day kinds in file order (suffixes of the schedule elements).
inline constexpr std::array<const char*, DatosGenerales::NumTiposDia> kDiasHorario = {
    "Laborable", "Sabado", "Domingo", "E1", "E2", "E3", "E4", "E5", "E6"};

// The months of the calendar with their days (no 29 February).
inline constexpr std::array<std::pair<const char*, int>, 12> kMeses = {{{"Enero", 31},
                                                                        {"Febrero", 28},
                                                                        {"Marzo", 31},
                                                                        {"Abril", 30},
                                                                        {"Mayo", 31},
                                                                        {"Junio", 30},
                                                                        {"Julio", 31},
                                                                        {"Agosto", 31},
                                                                        {"Septiembre", 30},
                                                                        {"Octubre", 31},
                                                                        {"Noviembre", 30},
                                                                        {"Diciembre", 31}}};

}  // namespace tablas_proyecto
