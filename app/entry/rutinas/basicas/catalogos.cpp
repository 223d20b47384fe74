// Fixed vocabularies: orientations, glass codes, element types and their
// families, fuel labels. Every comparison is exact.

#include <vector>
#include <string>
#include <string_view>

#include "app/entry/rutinas/basicas/rutinas_basicas.h"
#include "app/entry/rutinas/basicas/catalogos_tablas.h"

namespace {

struct Orientacion {
  const char* larga;
  const char* corta;
};
constexpr Orientacion kOrientaciones[] = {
    {"NORTE", "N"},   {"OESTE", "O"}, {"SUROESTE", "SO"},   {"SUR", "S"},
    {"SURESTE", "SE"}, {"ESTE", "E"},  {"HORIZONTAL", "Hz"}, {"SOMBRA", "SOM"},
};

constexpr const char* kMonoliticos[] = {"4", "6", "331", "331a", "441a", "551a", "661a"};

constexpr const char* kDobles[30] = {
    "4-6-4",      "4-6-6",      "4-6-331",   "4-6-441a",  "4-6-551a",  "4-6-661a",  "4-9-331",   "4-9-4",
    "4-9-441a",   "4-9-6",      "4-9-551a",  "4-9-661a",  "4-12-4",    "4-12-331",  "4-12-441a", "4-12-551a",
    "4-12-6",     "4-12-661a",  "4-15-331",  "4-15-4",    "4-15-441a", "4-15-551a", "4-15-6",    "4-15-661a",
    "4-20-331",   "4-20-4",     "4-20-441a", "4-20-551a", "4-20-6",    "4-20-661a"};

constexpr const char* kBajoEmisivo02[30] = {
    "4-6-331",    "4-6-4",      "4-6-441a",  "4-6-551a",  "4-6-6",     "4-6-661a",  "4-9-331",   "4-9-4",
    "4-9-441a",   "4-9-6",      "4-9-551a",  "4-9-661a",  "4-12-331",  "4-12-4",    "4-12-441a", "4-12-551a",
    "4-12-6",     "4-12-661a",  "4-15-331",  "4-15-4",    "4-15-441a", "4-15-551a", "4-15-6",    "4-15-661a",
    "4-20-331",   "4-20-4",     "4-20-441a", "4-20-551a", "4-20-6",    "4-20-661a"};

constexpr const char* kBajoEmisivo01[30] = {
    "4-6-4",      "4-6-6",      "4-6-331",   "4-6-441a",  "4-6-551a",  "4-6-661a",  "4-9-4",     "4-9-6",
    "4-9-331",    "4-9-441a",   "4-9-551a",  "4-9-661a",  "4-12-331",  "4-12-4",    "4-12-441a", "4-12-551a",
    "4-12-6",     "4-12-661a",  "4-15-4",    "4-15-6",    "4-15-331",  "4-15-441a", "4-15-551a", "4-15-661a",
    "4-20-331",   "4-20-4",     "4-20-441a", "4-20-551a", "4-20-6",    "4-20-661a"};

constexpr const char* kBajoEmisivo003[30] = {
    "4-6-4",      "4-6-331",    "4-6-441a",  "4-6-551a",  "4-6-6",     "4-6-661a",  "4-9-331",   "4-9-4",
    "4-9-441a",   "4-9-551a",   "4-9-6",     "4-9-661a",  "4-12-331",  "4-12-4",    "4-12-441a", "4-12-551a",
    "4-12-6",     "4-12-661a",  "4-15-4",    "4-15-6",    "4-15-331",  "4-15-441a", "4-15-551a", "4-15-661a",
    "4-20-331",   "4-20-4",     "4-20-441a", "4-20-551a", "4-20-6",    "4-20-661a"};

constexpr const char* kTiposElemento[52] = {
    "MuroExt1",   "MuroExt2",   "MuroExt3",   "MuroExt4",   "MuroExt5",   "MuroTerr1",  "MuroTerr2",
    "MuroOtro1",  "MuroOtro5",  "MuroOtro2",  "MuroOtro6",  "MuroOtro3",  "MuroExt6",   "MuroOtro7",
    "MuroExt7",   "TechoExt1",  "TechoExt2",  "TechoExt3",  "TechoInc1",  "TechoInc2",  "TechoInc3",
    "TechoTerr1", "TechoTerr2", "TechoOtro1", "TechoOtro2", "TechoInt1",  "TechoInt2",  "TechoVent1",
    "TechoVent2", "TechoVent3", "TechoVent4", "SueloTerr1", "SueloTerr2", "SueloTerr3", "SueloExt1",
    "SueloExt2",  "SueloVent1", "MuroExt8",   "SueloVent3", "MuroExt9",   "SueloOtro1", "SueloOtro3",
    "SueloOtro2", "SueloOtro4", "SueloInt1",  "SueloInt2",  "MuroOtro8",  "MuroOtro9",  "TechoInt3",
    "TechoInt4",  "SueloInt3",  "SueloInt4"};

struct Familia {
  const char* familia;
  std::vector<std::string_view> nombres;
};

const Familia kFamilias[] = {
    {"MuroExt",
     {"MuroExt", "MuroExt1", "MuroExt2", "MuroExt3", "MuroExt4", "MuroExt5", "MuroExt6", "MuroExt7", "MuroExt8",
      "MuroExt9"}},
    {"MuroInt", {"MuroInt", "MuroOtro1", "MuroOtro2", "MuroOtro3", "MuroOtro5", "MuroOtro6", "MuroOtro7"}},
    {"MuroTerr", {"MuroTerr", "MuroTerr1", "MuroTerr2"}},
    {"TechoExt", {"TechoExt", "TechoExt1", "TechoExt2", "TechoExt3"}},
    {"TechoInc", {"TechoInc1", "TechoInc2", "TechoInc3", "TechoVent2", "TechoVent4"}},
    {"TechoInt",
     {"TechoInt", "TechoOtro", "SueloInt", "SueloOtro", "TechoVent1", "TechoVent3", "TechoOtro1", "TechoOtro2",
      "TechoOtro3", "TechoOtro4", "TechoInt1", "TechoInt2", "SueloOtro1", "SueloOtro2", "SueloInt1", "SueloInt2",
      "SueloVent1", "SueloVent2"}},
    {"TechoTerr", {"TechoTerr", "TechoTerr1", "TechoTerr2", "TechoTerr3"}},
    {"SueloExt", {"SueloExt", "SueloExt1", "SueloExt2"}},
    {"SueloTerr", {"SueloTerr", "SueloTerr1", "SueloTerr2", "SueloTerr3"}},
};

struct Combustible {
  const char* clave;
  const char* etiqueta;
};
constexpr Combustible kCombustibles[] = {
    {"Electricidad", "ELECTRICIDAD"},
    {"GasNatural", "GASNATURAL"},
    {"Gasoleo_C", "GASOLEO_C"},
    {"GLP", "GLP"},
    {"Carbon", "CARBON"},
    {"Biomasa_Pellet", "BIOMASA"},
    {"Biomasa_Otros", "BIOMASA"},
    {"Biocarburantes", "BIOCARBURANTES"},
    {"MedioAmbiente", "MEDIOAMBIENTE"},
    {"Energiasolartermica", "SOLAR TERMICA"},
    {"Energiasolarfotovoltaica", "SOLAR FOTOVOLTAICA"},
};

template <size_t N>
std::string Posicion(const char* const (&lista)[N], int posicion) {
  if (posicion < 0 || posicion >= static_cast<int>(N)) return "";
  return lista[posicion];
}

}  // namespace

namespace basicas {

std::string FamiliaDeElemento(std::string_view nombre) {
  for (const auto& f : kFamilias)
    for (std::string_view n : f.nombres)
      if (n == nombre) return f.familia;
  return "";
}

}  // namespace basicas

int RutinasBasicas::IndiceOrientacion(const std::string& orientacion) {
  for (int i = 0; i < 8; ++i)
    if (orientacion == kOrientaciones[i].larga || orientacion == kOrientaciones[i].corta) return i;
  return -1;
}

std::string RutinasBasicas::CodigoVidrioMonolitico(int posicion) { return Posicion(kMonoliticos, posicion); }
std::string RutinasBasicas::CodigoVidrioDoble(int posicion) { return Posicion(kDobles, posicion); }
std::string RutinasBasicas::CodigoVidrioBajoEmisivo02(int posicion) { return Posicion(kBajoEmisivo02, posicion); }
std::string RutinasBasicas::CodigoVidrioBajoEmisivo01(int posicion) { return Posicion(kBajoEmisivo01, posicion); }
std::string RutinasBasicas::CodigoVidrioBajoEmisivo003(int posicion) { return Posicion(kBajoEmisivo003, posicion); }

int RutinasBasicas::IndiceTipoElemento(const std::string& nombre) {
  for (int i = 0; i < 52; ++i)
    if (nombre == kTiposElemento[i]) return i;
  return -1;
}

std::string RutinasBasicas::NombreTipoElemento(int indice) { return Posicion(kTiposElemento, indice); }

std::string RutinasBasicas::PaginaTipoElemento(int indice) {
  const std::string n = NombreTipoElemento(indice);
  if (n.rfind("Techo", 0) == 0) return "Cubiertas";
  if (n.rfind("Suelo", 0) == 0) return "Suelos";
  return "Muros";
}

std::string RutinasBasicas::EtiquetaCombustible(const std::string& combustible) {
  for (const auto& c : kCombustibles)
    if (combustible == c.clave) return c.etiqueta;
  return "";
}
