// The rule book holds one range for each leaf of a project file: wherever a
// leaf stands in it (a record's table, the loose numbers, the figures the
// program works out), its entries agree, so the windows, the readers, the
// check before a run and the writer hold it to the same bounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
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

namespace {

// The other figure of a tie: at each end of what the rule book says it may
// be beside a given one, the tie passes, and a hundredth past either end it
// does not; from a flat's floor to the largest the edits take.
TEST(LibroDeRangos, LaOtraCifraDeUnaAtaduraPasaEnSusBordes) {
  struct Atadura {
    const char* nombre;
    rangos::Intervalo (*intervalo)(double);
    std::function<std::string(double dada, double otra)> motivo;
  };
  const std::vector<Atadura> ataduras = {
      {"suelos de un volumen", &rangos::SuelosParaVolumen,
       [](double v, double s) { return rangos::MotivoAltura(static_cast<float>(v), static_cast<float>(s)); }},
      {"volúmenes de un suelo", &rangos::VolumenesParaSuelo,
       [](double s, double v) { return rangos::MotivoAltura(static_cast<float>(v), static_cast<float>(s)); }},
      {"suelos útiles de los suelos", [](double c) { return rangos::SuelosParaCaras(c, true); },
       [](double c, double s) { return rangos::MotivoCarasSobreSuelo(c, s, "los suelos", true); }},
      {"suelos de la envolvente de un suelo útil", [](double s) { return rangos::CarasParaSuelo(s, true); },
       [](double s, double c) { return rangos::MotivoCarasSobreSuelo(c, s, "los suelos", true); }},
      {"suelos útiles de las cubiertas", [](double c) { return rangos::SuelosParaCaras(c, false); },
       [](double c, double s) { return rangos::MotivoCarasSobreSuelo(c, s, "las cubiertas", false); }},
      {"cubiertas de un suelo útil", [](double s) { return rangos::CarasParaSuelo(s, false); },
       [](double s, double c) { return rangos::MotivoCarasSobreSuelo(c, s, "las cubiertas", false); }},
  };
  for (const Atadura& a : ataduras)
    for (double dada : {0.5, 1.0, 100.0, 420.0, 12000.0, 900000.0}) {
      SCOPED_TRACE(std::string(a.nombre) + " " + std::to_string(dada));
      const rangos::Intervalo i = a.intervalo(dada);
      ASSERT_LE(i.desde, i.hasta);
      // Past an end by a hundredth of it, or by the two hundredths of a m²
      // to which the slab's tie compares its sums.
      const auto fuera = [](double v) { return std::max(0.01 * v, 0.02); };
      if (i.desde > 0.0) {
        EXPECT_EQ(a.motivo(dada, i.desde), "");
        if (i.desde - fuera(i.desde) > 0.0) {
          EXPECT_NE(a.motivo(dada, i.desde - fuera(i.desde)), "");
        }
      }
      if (std::isfinite(i.hasta)) {
        EXPECT_EQ(a.motivo(dada, i.hasta), "");
        EXPECT_NE(a.motivo(dada, i.hasta + fuera(i.hasta)), "");
      }
    }
}

// The value of the other figure an edit writes: nearest the one on view,
// within what the tie leaves and the leaf's range, at the edit's tenths.
TEST(LibroDeRangos, ElValorDelParQueUnaEdicionEscribe) {
  struct Caso {
    const char* hoja;
    rangos::Intervalo intervalo;
    double cerca;
    bool positivo;
    std::optional<double> valor;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      // 12 000 m³ typed over the 100 m² on view: 120 to 12 000 m² hold it.
      {"Suelo_habitable_m2", {120, 12000}, 100, true, 120},
      {"Suelo_habitable_m2", {120, 12000}, 4000, true, 4000},
      {"Suelo_habitable_m2", {120, 12000}, 20000, true, 12000},
      // Ends inward to the tenth: 120,04 is written 120,1.
      {"Suelo_habitable_m2", {120.04, 12000}, 0, true, 120.1},
      // A floor of 0 is none; nothing above it under 0,04 m².
      {"Suelo_habitable_m2", {0, 0.04}, 420, true, std::nullopt},
      {"Suelo_habitable_m2", {0, 0.2}, 420, true, 0.2},
      // Past the 900 000 m² the area's edit takes.
      {"Suelo_habitable_m2", {1e6, 2e6}, 5, true, std::nullopt},
      {"Volumen_total_m3", {30000, 3e6}, 3721.5, true, 30000},
      {"Volumen_total_m3", {1e6, inf}, 3721.5, true, 1e6},
      // Narrower than a tenth: no text of the edit lies in it.
      {"Volumen_total_m3", {123.45, 123.47}, 0, true, std::nullopt},
      // A slab of none is a slab the edit takes.
      {"Suelo_al_terreno_m2", {0, 200}, 0, false, 0},
      {"Hoja que el libro no tiene", {0, 200}, 0, false, std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.hoja) + " " + std::to_string(c.intervalo.desde) + " .. " +
                 std::to_string(c.intervalo.hasta) + " cerca de " + std::to_string(c.cerca));
    const std::optional<double> v = rangos::ValorDelPar(c.hoja, c.intervalo, c.cerca, 1, c.positivo);
    ASSERT_EQ(v.has_value(), c.valor.has_value());
    if (v) {
      EXPECT_NEAR(*v, *c.valor, 1e-9);
    }
  }
}

}  // namespace
