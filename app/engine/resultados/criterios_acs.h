#pragma once
// The hot-water demand criteria of a tertiary building, in the order of the
// list the user picks from ("Otros" first). calculo::DemandaACSDiaria finds
// the litres per person and day of the stored criterion among these texts.

#include <string>
#include <vector>

namespace resultados {

const std::vector<std::string>& CriteriosACS();

}  // namespace resultados
