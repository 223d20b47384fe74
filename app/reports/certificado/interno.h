#pragma once
// Helpers shared by the certificate model's sources.

#include <string>
#include <string_view>
#include <vector>

namespace certificado {

// The use profile of the active building (0 when there is none).
int PerfilUsoActivo();

// The lines of a template text, without their line ends ("\n" or "\r\n");
// a final line end starts no further line.
std::vector<std::string> LineasPlantilla(std::string_view texto);

}  // namespace certificado
