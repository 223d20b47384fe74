#pragma once
// The equipment catalogue: the default equipment and the reader of the
// catalogue file "Equipos.xml".

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/basicas/tablas_datos.h"
#include "app/model/sistema_residencial.h"

// Puts the installation back on the default equipment: maker "Defecto", no
// model, every performance-curve coefficient and TeCambio cleared, then the
// default curves of its generator kind (Seleccion): air-to-air units,
// air-to-water units, and the boiler part-load curve by boiler type
// (TipoGenerador2 for "1 BC aire-agua + 1 Caldera", TipoGenerador1 for the
// other boiler kinds). Another kind keeps every curve at 0. Nominal
// capacities and every other field stay as they are.
void ClaveCatalogoEquipo(Instalaciones& instalacion);

// The generators of an installation that run on the installation's capacity
// curves: a heat pump that heats (water or rooms) and a unit that cools.
struct GeneradoresConCurvas {
  bool calor = false;
  bool frio = false;
};
GeneradoresConCurvas ConCurvasDeCapacidad(std::string_view servicio, const Instalaciones& instalacion);
// The capacity curves of the installation's kind, as ClaveCatalogoEquipo
// gives them, where `pedidas` asks for them and they are given as none
// (SinCurvasDeCalor: the heat curves and TeCambio; SinCurvaDeFrio: the cold
// ones); every other field stays. Which it gave.
GeneradoresConCurvas DarCurvasDeSuClase(Instalaciones& instalacion, GeneradoresConCurvas pedidas);

// ---- Boiler kinds -----------------------------------------------------------
//
// The one lookup of the stored boiler kind texts (TipoGenerador1,
// TipoGenerador2): the kinds the systems window offers and writes, each with
// its default part-load curve cC0 + cC1 x.
struct TipoCaldera {
  const char* texto;
  float c0, c1;
};
extern const std::array<TipoCaldera, 4> kTiposCalderaCatalogo;
// The kind's row; null for a text the program does not write.
const TipoCaldera* BuscarTipoCaldera(std::string_view tipo);
// The kind texts, in the systems window's order.
std::vector<std::string> TextosTiposCaldera();
// The stored kind the installation's boiler follows (TipoGenerador2 for
// "1 BC aire-agua + 1 Caldera", TipoGenerador1 for the other boiler kinds);
// null when its generator has no boiler.
const std::string* TipoCalderaDe(const Instalaciones& instalacion);
// The part-load and temperature curves of the installation's boiler set to
// those of its stored kind (TipoCalderaDe); every other field stays. False,
// and nothing changed, without a boiler or for a kind the program does not
// write.
bool CargarCurvaCaldera(Instalaciones& instalacion);

// ---- The catalogue file -----------------------------------------------------
//
// Root "EquiposVorda"; below it brands, groups, element kinds and models,
// each level made of every child element whatever its tag. Brands, groups and
// element kinds are known by their attribute "name", compared exactly (case
// and blanks count); a model by "modelo". Attribute and curve-child names are
// matched without regard to case. Every number is read with TextoANumero: an
// absent attribute or child, an empty text, "0" and "00" give 0; a decimal
// comma or point.

// One coefficient of a model: the curve child and attribute that hold it and
// the installation field it fills.
struct CoeficienteCatalogo {
  const char* hijo;
  const char* atributo;
  float Instalaciones::*campo;
};
// Every curve coefficient and TeCambio, in the order of a model's copy:
// CapTotRef_T, CapSenRef_T, ConRef_T, ConRef_F, CapCal_T, ConCal_T, ConCal_F,
// ren_F, ren_T.
extern const std::array<CoeficienteCatalogo, 60> kCoeficientesCatalogo;

// One model of an element kind.
struct ModeloCatalogo {
  std::string modelo;
  // Nominal capacities, kW.
  float PotTotRef = 0, PotSenRef = 0, ConRef = 0, PotCal = 0, ConCal = 0;
  // coeficientes[i] fills kCoeficientesCatalogo[i].campo.
  std::array<float, 60> coeficientes{};
  // The coefficient that fills an installation field (0 for a field that is
  // not a curve coefficient).
  float Coeficiente(float Instalaciones::*campo) const;
};

// A model element read as above.
ModeloCatalogo LeerModeloCatalogo(const XMLNode& modelo);
// The models of an element-kind node, in order (position n counts from 1 as
// element n - 1).
std::vector<ModeloCatalogo> ModelosCatalogo(const XMLNode& elemento);

struct CatalogoEquipos {
  XMLNode raiz;
  // The "name" of every brand, in file order.
  std::vector<std::string> Marcas() const;
  // Every element-kind node under the brand, group and element kind given,
  // in document order; a level that stands twice yields all its matches.
  std::vector<XMLNode> Recorrer(std::string_view marca, std::string_view grupo, std::string_view elemento) const;
  // The brands holding the group and element kind, in file order, once per
  // element-kind node found.
  std::vector<std::string> MarcasConElemento(std::string_view grupo, std::string_view elemento) const;
};

struct LecturaCatalogoEquipos {
  std::optional<ErrorTabla> error;
  CatalogoEquipos catalogo;
};

// Opens "\database\Equipos.xml", or the file given.
LecturaCatalogoEquipos LeerCatalogoEquipos();
LecturaCatalogoEquipos LeerCatalogoEquipos(const std::filesystem::path& ruta);
