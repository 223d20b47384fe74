#pragma once
// A name a project file gives (a system, a construction, a material), as the
// messages of the readers and the writer quote it: between «», cut when it is
// long like every text of a file.

#include <string>
#include <string_view>

#include "app/model/creible.h"

inline std::string CitaEntre(std::string_view nombre) { return "«" + creible::Cita(nombre) + "»"; }
