#pragma once
// The converter's log and its element registry.
//
// Every object the converter writes into the exchange document carries an
// `Id` (a random version-4 UUID text) and a `Nombre`, unique within the
// document. The registry records which name has which Id, draws new
// identifiers (never one given out before in the run) and turns a name that
// is taken into the next free name of its series.

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace epc {

// The converter's log: each line is written with its line end and flushed at
// once, so the file holds every line written before a sudden end.
class Log {
 public:
  // No stream: the lines are lost (the log could not be opened).
  explicit Log(std::ostream* destino = nullptr) : destino_(destino) {}
  void Linea(std::string_view texto);

 private:
  std::ostream* destino_;
};

// The next name of a series: "Muro" gives "Muro1", "Muro9" "Muro10",
// "Muro007" "Muro8", "" "1". The trailing digits are counted on as text, so
// any length of them works.
std::string SiguienteNombre(std::string_view nombre);

// A random version-4 UUID in lower case (libuuid).
std::string UUIDAleatorio();

class RegistroElementos {
 public:
  // Notices go to `salida` (the console) and to the log; the look-ups that
  // find nothing go to the log, and also to `errores` when their result is a
  // reference that the caller writes.
  RegistroElementos(Log& log, std::ostream& salida, std::ostream& errores)
      : log_(log), salida_(salida), errores_(errores) {}

  // Registers `nombre` with a new identifier; while the name is taken it is
  // replaced by the next name of its series (the caller's text changes).
  // Returns 0.
  int RegistraElemento(std::string& nombre);

  // How a look-up that finds nothing is reported.
  enum class Consulta {
    Sondeo,      // an internal probe: a log line only
    Referencia,  // the caller writes the result as a reference: also on the error stream
  };
  // The Id registered for exactly that name; empty (reported) when none.
  std::string IdPorNombre(const std::string& nombre, Consulta consulta = Consulta::Sondeo);
  // The name of the first entry (in name order) holding that Id; empty
  // (reported as a probe) when none.
  std::string NombrePorId(const std::string& id);

  // A new identifier, different from every one given out before in the run.
  std::string NuevoUUID();
  // Position of the identifier among those given out; -1 when absent.
  int IndiceEnLista(const std::string& id) const;

  // The thickness map: a value per key (replaced by a later one).
  void RegistraIndiceMaterial(const std::string& clave, const std::string& valor) { espesores_[clave] = valor; }
  std::string MaterialPorIndice(const std::string& clave) const;

  // Where new identifiers come from (tests put a predictable source here).
  std::function<std::string()> fuente = UUIDAleatorio;

 private:
  void Aviso(const std::string& linea);
  void NoEncontrado(const std::string& linea, Consulta consulta);

  Log& log_;
  std::ostream& salida_;
  std::ostream& errores_;
  std::map<std::string, std::string> nombres_;
  // The same entries by Id (an Id is given to one name only).
  std::unordered_map<std::string, std::string> porId_;
  std::vector<std::string> emitidos_;
  std::unordered_set<std::string> emitidosConjunto_;
  std::map<std::string, std::string> espesores_;
};

}  // namespace epc
