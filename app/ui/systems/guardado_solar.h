#pragma once
// What the store of the two solar tabs writes into the building's general
// record: each edit with its field, read by key or as a plain number, and the
// texts written back into the edits.

#include <functional>
#include <map>
#include <string>

#include "app/model/registros.h"

namespace equipos {

struct EdicionesSolares {
  // The text an edit shows now.
  std::function<std::string(const std::string& edit)> texto;
  // The text the window last wrote into it (by a fill or a write-back);
  // nothing when it wrote none.
  std::function<const std::string*(const std::string& edit)> escrito;
  std::string usoFotovoltaico;  // the text of the use box
  int tipoInstalacion = -1;     // the scheme group's item, -1 for none
};

struct GuardadoSolar {
  DatosGenerales datos;
  std::map<std::string, std::string> devueltos;  // edit -> text written back
};

// The solar members of `antes` replaced by what the edits hold; every other
// member as it was. An edit whose text is what the window last wrote and
// reads without a message leaves its field as it is. Bad texts show
// ValidarDato's or TextoANumero's message and store the substitute.
GuardadoSolar GuardarSolar(const DatosGenerales& antes, const EdicionesSolares& ediciones);

}  // namespace equipos
