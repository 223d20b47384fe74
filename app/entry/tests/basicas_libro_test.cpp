// The rule book holds one range for each leaf of a project file: wherever a
// leaf stands in it (a record's table, the loose numbers, the figures the
// program works out), its entries agree, so the windows, the readers, the
// check before a run and the writer hold it to the same bounds.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_rangos.h"

namespace {

struct Entrada {
  std::string donde;
  rangos::Rango rango;
};

std::string Texto(const rangos::Rango& r) {
  return "[" + std::to_string(r.minimo) + ", " + std::to_string(r.maximo) + "]" + (r.entero ? " entero" : "") +
         (r.ceroEsNada ? " 0 es nada" : "");
}

bool Igual(const rangos::Rango& a, const rangos::Rango& b) {
  return a.minimo == b.minimo && a.maximo == b.maximo && a.entero == b.entero && a.ceroEsNada == b.ceroEsNada;
}

TEST(LibroDeRangos, CadaHojaTieneUnSoloRango) {
  std::map<std::string, std::vector<Entrada>> porHoja;
  const auto tabla = [&](const char* nombre, const auto& campos) {
    for (const auto& c : campos) porHoja[c.hoja].push_back({nombre, c.rango});
  };
  tabla("instalaciones", rangos::CamposInstalacion());
  tabla("generales", rangos::CamposGenerales());
  tabla("renovables", rangos::CamposRenovables());
  tabla("uso y ventilación", rangos::CamposUsoYVentilacion());
  tabla("construcción", rangos::CamposConstruccion());
  tabla("huecos", rangos::CamposHuecos());
  tabla("materiales", rangos::CamposMaterial());
  tabla("cifras", rangos::CifrasDelPrograma());
  tabla("sueltos", rangos::Sueltos());
  ASSERT_GT(porHoja.size(), 100u);

  for (const auto& [hoja, entradas] : porHoja) {
    // What the writer and the readers take the leaf to hold.
    const rangos::Rango* libro = rangos::RangoDeHoja(hoja);
    const bool cifra = entradas.front().donde == "cifras";
    if (!cifra) {
      ASSERT_NE(libro, nullptr) << hoja;
    }
    for (const Entrada& e : entradas) {
      if (libro != nullptr) {
        EXPECT_TRUE(Igual(e.rango, *libro))
            << hoja << " (" << e.donde << "): " << Texto(e.rango) << ", el libro " << Texto(*libro);
      }
      EXPECT_TRUE(Igual(e.rango, entradas.front().rango))
          << hoja << " (" << e.donde << "): " << Texto(e.rango) << ", en " << entradas.front().donde << " "
          << Texto(entradas.front().rango);
    }
  }
}

}  // namespace
