#pragma once
// Runs an outside program of the document tests (pdftotext, pdfinfo …) and
// returns what it wrote on its standard output; a failed run fails the test.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/os/procesos.h"

namespace certificado::prueba {

inline std::string Salida(const std::string& programa, const std::vector<std::string>& args) {
  os::Opciones o;
  o.capturarSalida = true;
  o.capturarErrores = true;
  o.limite = std::chrono::seconds(60);
  os::Resultado r = os::Ejecutar(programa, args, o);
  EXPECT_TRUE(r.Correcto()) << programa << ": " << r.error << " " << r.errores;
  return r.salida;
}

}  // namespace certificado::prueba
