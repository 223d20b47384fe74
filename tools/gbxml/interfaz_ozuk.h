#pragma once
// The package interface XML: a fixed wrapper oZUKxml > Spain > EPC > VORDA
// around a complete copy of the exchange file's root element.

#include <filesystem>
#include <memory>
#include <pugixml.hpp>

namespace tooZUKs {

// The program's own namespace on the wrapper.
inline constexpr const char* kNamespaceOZUK = "urn:pvordar:ozuk";

// The interface document for the exchange file `fichero`. A file that does
// not parse, or whose root is not DatosEnergeticosDelEdificio, throws ErrorParseo.
std::unique_ptr<pugi::xml_document> oZUK_(const std::filesystem::path& fichero);

}  // namespace tooZUKs
