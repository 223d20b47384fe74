#pragma once
// Hourly work files written by hand for the tests of the hourly variables:
// the engine's program folder of a test (nucleo_prueba.h) with a few helpers
// to write items and systems.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/model/sistema_residencial.h"
#include "common/xml/xml.h"

namespace horarios::prueba {

// A work file text: root `DatosVORDA6.1` and `horas` items; `atributos(h)`
// gives the attributes of hour h as they are written inside the tag
// ("TSE=\"21.5\" WE=\"0.012\"").
inline std::string TextoTrabajo(int horas, const std::function<std::string(int)>& atributos,
                                const std::string& raiz = "DatosVORDA6.1") {
  std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + raiz + ">\n";
  t.reserve(t.size() + static_cast<std::size_t>(horas) * 24);
  for (int h = 1; h <= horas; ++h) t += "<Item Hora=\"" + std::to_string(h) + "\" " + atributos(h) + "/>\n";
  return t + "</" + raiz + ">\n";
}

// Root of a parsed work file text.
inline XMLNode Raiz(const std::string& texto) {
  XMLNode r = XMLNode::parseString(texto.c_str(), "DatosVORDA6.1");
  EXPECT_FALSE(r.isEmpty());
  return r;
}

// A system of that service with one installation.
inline void AnadirSistema(Edificio& e, const std::string& servicio, const std::string& seleccion = "1 Caldera",
                          int equipos = 1) {
  auto* s = new SistemaResidencial("S" + std::to_string(e.NumSistemasResidenciales() + 1), 100, 100, 100, servicio);
  Instalaciones i;
  i.Seleccion = seleccion;
  i.NEquipos = equipos;
  s->AnadirInstalaciones(i);
  e.AnadirSistemaResidencial(s);
}

}  // namespace horarios::prueba
