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

// The pages of pdftotext's text (pages end with a form feed); a last page
// of blanks only is not one.
inline std::vector<std::string> PaginasPdf(const std::string& texto) {
  std::vector<std::string> paginas;
  std::size_t inicio = 0;
  for (std::size_t f = texto.find('\f'); f != std::string::npos; f = texto.find('\f', inicio)) {
    paginas.push_back(texto.substr(inicio, f - inicio));
    inicio = f + 1;
  }
  if (texto.find_first_not_of(" \t\r\n", inicio) != std::string::npos) paginas.push_back(texto.substr(inicio));
  return paginas;
}

}  // namespace certificado::prueba
