#pragma once
// Named hourly series of a calculation run: the hourly heat flow of every
// envelope element, window orientation and load of a zone, with labels that
// say where it belongs. All series of a run live in one recorder, a map from
// the series name to its values; names are compared byte by byte.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "app/model/serie_horaria.h"

struct Valores {
  // Value of each hour 1..8760 (element 0 carries no hour).
  std::array<float, kElementosHorarios> ValorHora{};
  std::string Zona;         // zone index in decimal ("0" for the first zone)
  std::string Grupo;        // "Opacos", "SemiTransp.", "PuentesT", "CargaInterna" ...
  std::string Subgrupo;     // "Cubiertas", "Muros", "Suelos" for opaque elements
  std::string Elemento;     // element code such as "HzExt1", "Muro1"
  std::string Orientacion;  // "NORTE" .. "ESTE", "HORIZONTAL"
  float CoeficienteSol = 0;     // opaque: U x sunlit area; window: openings x value per opening
  float CoeficienteSombra = 0;  // opaque: U x shaded area
  float NumeroElementos = 0;    // window: number of openings the series stands for
};

// Ordered by name; lookups accept a string_view without building a string.
using valores_type = std::map<std::string, Valores, std::less<>>;
using Registrador = valores_type;

// Inserts a new zeroed series under `nombre` when the recorder has none of
// that name; an existing series keeps its values and labels. Returns the
// series stored under the name.
Valores& AnadirSerie(Registrador& registro, std::string_view nombre);

// The series of that name, or null (nothing is created).
Valores* BuscarSerie(Registrador& registro, std::string_view nombre);
const Valores* BuscarSerie(const Registrador& registro, std::string_view nombre);
