#include "app/project/escritor/textos.h"

#include "platform/rtl/numeros.h"

namespace escritura {

std::string ComaAPunto(std::string texto) {
  const std::size_t coma = texto.find(',');
  if (coma != std::string::npos) texto[coma] = '.';
  return texto;
}

std::string TextoFijo(long double valor, int precision, int decimales) {
  return rtl::FormatFixed(valor, precision, decimales, '.');
}

std::string DosDecimales(long double valor) { return TextoFijo(valor, 5, 2); }

std::string Coma(float valor, int decimales) { return rtl::NumeroATextoComa(valor, decimales); }

XMLNode Hijo(XMLNode padre, const char* nombre) { return padre.addChild(nombre, 0, -1); }

XMLNode Hoja(XMLNode padre, const char* nombre, const std::string& valor) {
  XMLNode h = Hijo(padre, nombre);
  h.addAttribute("name", valor.c_str());
  return h;
}

XMLNode HojaComa(XMLNode padre, const char* nombre, float valor, int decimales) {
  return Hoja(padre, nombre, Coma(valor, decimales));
}

XMLNode HojaTexto(XMLNode padre, const char* nombre, const std::string& valor) {
  XMLNode h = Hijo(padre, nombre);
  if (!valor.empty()) h.addText(valor.c_str());
  return h;
}

}  // namespace escritura
