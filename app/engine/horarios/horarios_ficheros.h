#pragma once
// The pair of hourly work files of a building, as the hourly results
// viewer opens them: the climate and loads file (Prueba) and the zones and
// installations file (PruebaBis) of the building's slot in the main
// window's project, under the writable data root. A drawing or a table
// opens the pair once and reads every hour from it.

#include <filesystem>

#include "common/xml/xml.h"

class Edificio;

namespace horarios {

enum class FicheroHorario { Prueba, PruebaBis };
enum class Comprobacion {
  SoloRaiz,     // the file parses and its root is `DatosVORDA6.1`
  AnoCompleto,  // and it holds an item for each of the 8760 hours
};

// The path of one file of `e`; empty for a building the project does not hold.
std::filesystem::path RutaFicheroHorario(const Edificio& e, FicheroHorario cual);

// The root of one file of `e`. On failure the user is told why ("XML
// Parsing error" with the file and the detail; the file "está incompleto"
// with fewer than 8760 hours; a building without work files) and the
// result is the empty node. Nothing ends the program.
XMLNode AbrirFicheroHorario(const Edificio& e, FicheroHorario cual, Comprobacion comprobacion);

struct FicherosHorarios {
  XMLNode prueba;
  XMLNode pruebaBis;
  bool Abiertos() const { return !prueba.isEmpty() && !pruebaBis.isEmpty(); }
};
// Both files, each with the whole year; when one fails (after its message)
// neither is returned.
FicherosHorarios AbrirFicherosHorarios(const Edificio& e);

}  // namespace horarios
