#pragma once
// What the sections of the text project reader share: the behaviours of the
// three version bands, the working records and the reading state of one
// read, and the way a section tries its labels against a label line.
//
// A label is written here as LeerTxtAntiguo expects it; the later bands
// expect it with a final "." unless the row says it never takes one. A label
// line is taken by a label when it contains it (case-sensitive).

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "app/model/edificio.h"

class TAbrir;

namespace lectura_txt {

enum class Formato { Antiguo, V20, V24 };

// The version behaviours of the reader.
struct Lector {
  Formato formato;
  bool punto;                  // labels and section names end in "."
  bool lineasSueltas;          // a label line without "*" nor "[" is dropped
  bool reiniciaPruebas;        // tests texts emptied (and stored) before the loop
  bool borraMejoras;           // ... and the improvement descriptions too
  const char* textoPruebas;    // default tests text (row 1, text 1)
  bool defectosConstruccion;   // slab 0.2 m and pillar 0.3 m before the loop
  bool nombresYClima;          // place names from the indexes and climate after the loop
  const char* etiquetaFinal;   // the end label
};

// Bits of the readers that know a label.
inline constexpr unsigned kAntiguo = 1, kV20 = 2, kV24 = 4, kTodos = kAntiguo | kV20 | kV24;

// The values of the material block being read, kept from block to block.
struct MaterialPendiente {
  std::string nombre, base, iniciales, grupo, cte, aplicacion;
  float espesor = 0, conductividad = 0, densidad = 0, calorEspecifico = 0, resistencia = 0, vapor = 0;
};

struct Estado {
  Estado(const Lector& lector, TAbrir& abrir, Edificio& edificio);

  const Lector& lector;
  TAbrir& abrir;
  Edificio& edificio;

  // Working records, stored into the building after the loop.
  DatosGenerales dg;
  Localizacion loc;
  Construccion cons;
  Ventilacion vent;
  ObstaculosRemotos obs;
  EstudioModificaciones est;

  // The place as the file gives it (the model keeps names only).
  int indiceProvincia = -1;
  int indiceCiudad = -1;
  std::string localidad;

  // Reading state, kept from one section to the next.
  std::string seccion;
  int numeroRecintos = 0;
  int duplicados = 0;
  int selectorTipologia = 0;  // 0..2 residential reading, 3 zones
  int tipologia = 0;          // dwelling labels ignored until a typology is named
  int elemento = 1;
  int recinto = 1;
  composicion* composicionActual = nullptr;
  MaterialPendiente pendiente;
  std::vector<::material*> materialesCreados;  // the material each block became, in order
  int orientacion = -1;                      // none until a count line
  int posicionVentana = 0;

  // The pair being read.
  int linea = 0;  // number of the label line in the file (from 1)
  std::string etiqueta;
  std::string valor;

  bool Es(unsigned lectores) const;
  // The value as an integer; anything else stops the read.
  int Entero() const;
  // The value through TextoANumero.
  float Real() const;
  // A failure of the pair being read, with its line, label and value.
  [[noreturn]] void Error(const std::string& motivo) const;
  // "Línea 12 («*[I] Numero ventanas sur»)": where a message about the value points.
  std::string Linea() const;
  // Zone `indice` (from 0) of the building; a failure of the pair when there
  // is none.
  Recinto& Zona(int indice) const;
  // The composition of a construction slot.
  composicion& Slot(int slot) const;
};

// A label and whether the later readers write it without the final ".".
struct Etiqueta {
  const char* texto;
  bool sinPunto = false;
};

// The label as this reader expects it, and whether the label line holds it.
std::string Texto(const Estado& e, Etiqueta et);
bool Contiene(const Estado& e, Etiqueta et);

// A row of a section's label table: the label, the readers that know it,
// the range of the current element number it is taken for (0..0: any) and
// what it does with the pair.
struct Fila {
  Etiqueta etiqueta;
  unsigned lectores;
  void (*accion)(Estado&);
  int desde = 0;
  int hasta = 0;
};

// Tries the rows in order; the first one that the reader knows, whose
// element range holds and whose label the label line contains, takes the
// pair. True when one did.
bool Cadena(Estado& e, std::span<const Fila> filas);
// Each row on its own: every one that matches takes the pair.
void CadaUna(Estado& e, std::span<const Fila> filas);

// The item of the leaf's list in the rule book that the value holds (of
// several, the longest: "SurOeste" holds "Sur" and "Oeste" too) gives its
// code; none leaves `campo`, said with the words of the other formats.
void Clave(const Estado& e, const char* hoja, int& campo);
// The same for a list the record keeps as its text.
void Clave(const Estado& e, const char* hoja, std::string& campo);

// Sections, one pair at a time.
void SeccionGenerales(Estado& e);
void SeccionLocalizacion(Estado& e);
void SeccionGlobales(Estado& e);
void SeccionPuentes(Estado& e);
void SeccionCubiertas(Estado& e);
void SeccionMuros(Estado& e);
void SeccionSuelos(Estado& e);
void SeccionHuecos(Estado& e);
void SeccionCapas(Estado& e);
void SeccionComposiciones(Estado& e);
void SeccionPruebas(Estado& e);

// After the read: a building of several zones becomes one zone holding the
// whole building (floor areas, volumes, air flows and envelope areas summed,
// lighting figures weighted by floor area, a renovation mark kept when any
// zone has it, every window in it), said once in the open's message. Every
// calculation, check and save then counts the whole building once.
void UnirZonas(Edificio& edificio);

// After the read: the general data the old text format does not carry and
// that the bare building leaves without a value the program can write and
// read back (airtightness kind, heat-recovery mass ratio, dwellings per
// block, use) take the value a project file without them is read with, so
// that a save and a reopen rate the building the same.
void CompletarGenerales(Edificio& edificio);

}  // namespace lectura_txt
