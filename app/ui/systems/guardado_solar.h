#pragma once
// What the store of the two solar tabs writes into the building's general
// record: each edit with its field, read by key or as a plain number, and the
// texts written back into the edits.

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/model/registros.h"
#include "app/ui/systems/fotovoltaica.h"

namespace equipos {

struct EdicionesSolares {
  // The text an edit shows now.
  std::function<std::string(const std::string& edit)> texto;
  // The text the window last wrote into it (by a fill or a write-back);
  // nothing when it wrote none.
  std::function<const std::string*(const std::string& edit)> escrito;
  // The caption the window shows beside an edit (what a box calls it).
  std::function<std::string(const std::string& edit)> rotulo;
  std::string usoFotovoltaico;  // the text of the use box
  int tipoInstalacion = -1;     // the scheme group's item, -1 for none
  bool tipoSinCambiar = false;  // still the item the fill selected: the kind stays as stored
  // The tabs whose controls hold the building's data; the members of the
  // other tab are left as they were.
  bool fotovoltaica = true;
  bool termica = true;
  // Whether the tab asks for the store (its volume and L/D) with these solar
  // data: there a 0 is refused, and a store left at 0 gets the tab's sizing.
  std::function<bool(const DatosGenerales&)> depositoPedido;
};

struct GuardadoSolar {
  DatosGenerales datos;
  std::map<std::string, std::string> devueltos;  // edit -> text written back
};

// The solar members of `antes` replaced by what the edits hold; every other
// member as it was. An edit whose text is what the window last wrote leaves
// its field as it is. A text that is no number, a negative quantity or an
// angle or share out of its range is refused with one box: the edit gets its
// text back and the field keeps its value. Every edit read is written back.
GuardadoSolar GuardarSolar(const DatosGenerales& antes, const EdicionesSolares& ediciones);

// A row the store reads from an edit into a member (a real, or the
// collector count, cut to its whole part), validated by the range the range
// table gives the member; `porClave` rows through the entry's key, as the
// tab has always read them.
struct FilaSolar {
  const char* edit;
  float DatosGenerales::*real;
  int DatosGenerales::*entero = nullptr;
  bool porClave = false;
};
// The rows, the share aside, in the order the members stand in the record.
std::span<const FilaSolar> FilasSolares();

// The fields both tabs show, each with its edit and the decimals the tab's
// fill writes it with; in the order the fills write them.
struct CampoSolar {
  const char* edit;
  float DatosGenerales::*real;  // null for the collector count
  int decimales;
  bool fotovoltaica;  // on the photovoltaic tab
};
const std::vector<CampoSolar>& CamposSolares();

// The edits of the eleven photovoltaic inputs: peak powers, azimuths, tilts
// (three orientations) and two losses, in the order of `EntradasFV`.
const std::array<const char*, 11>& EditsEntradasFV();

// The eleven photovoltaic inputs as the edits hold them, by the same rule:
// an edit nobody changed gives the value stored in `antes`.
EntradasFV LeerEntradasFV(const DatosGenerales& antes, const EdicionesSolares& ediciones);

}  // namespace equipos
