#pragma once
// Lookups behind the routines that read the main window.

#include <string>
#include <string_view>

namespace basicas {

// Family text of an element name ("MuroExt", "TechoInt" ...); "" for none.
std::string FamiliaDeElemento(std::string_view nombre);

}  // namespace basicas
