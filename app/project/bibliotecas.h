#pragma once
// The construction library "Composiciones.xml" (root ComposicionesVorda) and
// the material library "Materiales.xml" (root MaterialesVorda).
//
// Each is opened whole and navigated on the open tree through element
// handles, so that an operation can change the tree and write it back with
// the XML library's writer (Escribir). Names of elements and attributes, and
// the "name" of a subtype, group or construction looked up by name, are
// compared without regard to case; the first match counts. Texts are handed
// on exactly as the file holds them; an absent attribute is an empty text.
// An element that is not there comes back empty with a text saying so (see
// tablas_datos.h).

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/basicas/tablas_datos.h"

// The construction kinds the program reads, in the order of the file.
inline constexpr std::array<const char*, 7> kTiposComposicion = {
    "Muros_exterior-interior",    "Muros_interior-interior",    "Muros_terreno-interior",
    "Forjados_exterior-interior", "Forjados_interior-interior", "Forjados_interior-exterior",
    "Forjados_interior-terreno"};

// A layer of a library construction: its ten attribute texts.
struct CapaBiblioteca {
  std::string grupo_name, especificacion, espesor, k, den, cp, rvapor, rterm, ini, cte;
};
// An entry of the material library: its nine attribute texts.
struct EntradaBiblioteca {
  std::string especificacion, espesor, k, den, cp, rvapor, rterm, ini, cte;
};

class Biblioteca {
 public:
  std::filesystem::path ruta;     // the file read
  std::filesystem::path destino;  // where Escribir writes it
  XMLNode raiz;

  // The first child element of that tag: a construction kind of the root, an
  // orientation ("verticales", "horizontales") of the root, a section ("cte",
  // "nocte") of an orientation.
  ElementoTabla Hijo(const XMLNode& padre, std::string_view nombre) const;
  // The first "grupo" child whose name equals `nombre`: a subtype of a kind,
  // a group of a section.
  ElementoTabla Grupo(const XMLNode& padre, std::string_view nombre) const;
  // The first "Composicion" child of a subtype whose name equals `nombre`.
  ElementoTabla Composicion(const XMLNode& subtipo, std::string_view nombre) const;
  // The child at a position, from 0: a construction of a subtype, an entry of
  // a group.
  ElementoTabla EnPosicion(const XMLNode& padre, int posicion) const;

  // The "name" of every child, in order: the subtypes of a kind, the
  // constructions of a subtype, the groups of a section.
  static std::vector<std::string> Nombres(const XMLNode& padre);
  // The layers of a construction, from the he side to the hi side.
  static std::vector<CapaBiblioteca> Capas(const XMLNode& composicion);
  static EntradaBiblioteca Entrada(const XMLNode& entrada);

  // Writes the whole tree to `destino` ("utf-8", indented, byte-order mark
  // and declaration of the writer).
  XMLErrorInfo Escribir() const;
  // Escribir, with "" on success or "No se pudo guardar la biblioteca de
  // <que> en <destino>: <detalle>".
  std::string Guardar(std::string_view que) const;
};

struct LecturaBiblioteca {
  std::optional<ErrorTabla> error;
  Biblioteca biblioteca;
};

// "\database\Composiciones.xml" and "\database\Materiales.xml" (read where
// found, written under the writable data root), or the file given (read and
// written there).
LecturaBiblioteca AbrirComposiciones();
LecturaBiblioteca AbrirComposiciones(const std::filesystem::path& ruta);
LecturaBiblioteca AbrirMateriales();
LecturaBiblioteca AbrirMateriales(const std::filesystem::path& ruta);
