// Chapters "Condiciones exteriores", "Datos globales" and "Sombras Entorno".

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Texto;

std::unique_ptr<Edificio> Valencia() {
  auto e = prueba::Nuevo();
  prueba::EnValencia(*e);
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.CodigoPostal = "46001";
    d.PerfilUso = 5;
    d.Equipos_Defecto = "No";
    d.DemandaDiariaAcs = 112.0f;
  });
  Ventilacion v = e->GetVentilacion();
  v.nrenovventilacion = 0.63f;
  e->SetVentilacion(v);
  prueba::Zona(*e).Volumen_total_m3 = 750.4f;
  prueba::Zona(*e).Suelo_habitable_m2 = 250.0f;
  return e;
}

TEST(DescripcionExterior, CondicionesExterioresDeUnEdificio) {
  auto e = Valencia();
  const Lineas l = prueba::Uno("Condiciones exteriores", *e);
  EXPECT_EQ(l.D, (Texto{"Condiciones Exteriores : ", "          Código postal = 46001",
                        "          Provincia = Valencia", "          Ciudad = Valencia", "          Latitud = 39,47 º",
                        "          a.s.n.m = 15 m", "          Pt = 101145 Pa",
                        "          Zona climática temperatura = B3", "          Zona climática radiación = IV",
                        "          El verano se considera entre los meses (inclusive) = 6  a  9"}));
  EXPECT_TRUE(l.A.empty() && l.B.empty());
}

// The pressure is the title page's: standard, or the pressure of the
// altitude, whatever other figure a file stored (657 m: 101325 ×
// e^(−0.0001184 × 657) = 93741,8 Pa, truncated).
TEST(DescripcionExterior, PresionComoLaPortada) {
  struct Caso {
    int pt, asnm;
    const char* linea;
  };
  for (const Caso& c : {Caso{93900, 657, "          Pt = 93741 Pa"}, Caso{101325, 657, "          Pt = 101325 Pa"},
                        Caso{93741, 657, "          Pt = 93741 Pa"}, Caso{1, 1000, "          Pt = 90011 Pa"}}) {
    auto e = Valencia();
    Localizacion l = e->GetLocalizacion();
    l.Pt = c.pt;
    l.asnm = c.asnm;
    e->SetLocalizacion(l);
    const Lineas r = prueba::Uno("Condiciones exteriores", *e);
    ASSERT_GE(r.D.size(), 7u);
    EXPECT_EQ(r.D[6], c.linea) << c.pt;
  }
}

TEST(DescripcionExterior, CondicionesExterioresComparadas) {
  auto a = Valencia();
  auto b = Valencia();
  Localizacion l = b->GetLocalizacion();
  l.latitud = 39.474f;  // the same text with two decimals
  l.mesmax = 8;
  b->SetLocalizacion(l);
  prueba::CambiarGenerales(*b, [](DatosGenerales& d) { d.CodigoPostal = "46002"; });
  auto activo = Valencia();
  prueba::CambiarGenerales(*activo, [](DatosGenerales& d) { d.CodigoPostal = ""; });
  const Lineas r = prueba::Comparar("Condiciones exteriores", *a, *b, *activo);
  EXPECT_EQ(r.A,
            (Texto{"Condiciones Exteriores :     ", "          Código postal = 46001", "          Latitud = 39,47 º",
                   "          El verano se considera entre los meses (inclusive) = 6  a  9"}));
  EXPECT_EQ(r.B,
            (Texto{"Condiciones Exteriores :     ", "          Código postal = 46002", "          Latitud = 39,47 º",
                   "          El verano se considera entre los meses (inclusive) = 6  a  8"}));
  // D: the chapter heading, the heading of the first difference, the active
  // building's lines (its empty postal code has none).
  ASSERT_GE(r.D.size(), 3u);
  EXPECT_EQ(r.D[0], "Condiciones Exteriores : ");
  EXPECT_EQ(r.D[1], "Condiciones Exteriores :     ");
  EXPECT_EQ(r.D[2], "          Provincia = Valencia");
  EXPECT_EQ(r.D.size(), 10u);
}

TEST(DescripcionExterior, DatosGlobalesDeUnEdificio) {
  auto e = Valencia();
  EXPECT_EQ(prueba::Uno("Datos globales", *e).D,
            (Texto{"Datos Globales : ", "          Tipo Edificio = Edificio terciario",
                   "          Equipos por defecto = No", "          Volumen Total = 750 m3",
                   "          Suelo Habitable = 250 m2", "          Consumo diario ACS = 112 litros/día",
                   "          Nº renovaciones/h ventilación = 0,63 renov/h"}));
}

// Without a final figure the line states the demand the building is rated
// on: 250 m2 / 10 m2 a person × 2 litres of an office.
TEST(DescripcionExterior, ConsumoDiarioEsLaCifraUsada) {
  auto a = Valencia();
  auto b = Valencia();
  prueba::CambiarGenerales(*b, [](DatosGenerales& d) {
    d.DemandaDiariaAcs = 0;
    d.CriterioACS = "Oficinas";
    d.Nm2_p = 10;
  });
  EXPECT_EQ(prueba::Uno("Datos globales", *b).D.at(5), "          Consumo diario ACS = 50 litros/día");
  const Lineas r = prueba::Comparar("Datos globales", *a, *b, *b);
  EXPECT_EQ(r.A, (Texto{"Datos Globales :     ", "          Consumo diario ACS = 112 litros/día"}));
  EXPECT_EQ(r.B, (Texto{"Datos Globales :     ", "          Consumo diario ACS = 50 litros/día"}));
}

TEST(DescripcionExterior, TipoDeEdificioSegunElPerfil) {
  const std::pair<int, const char*> casos[] = {{0, "Vivienda unifamiliar"},
                                               {1, "Edificio en bloque"},
                                               {2, "Vivienda dentro de un bloque"},
                                               {3, "Edificio terciario"},
                                               {5, "Edificio terciario"}};
  for (const auto& [perfil, texto] : casos) {
    auto e = Valencia();
    prueba::CambiarGenerales(*e, [p = perfil](DatosGenerales& d) { d.PerfilUso = p; });
    EXPECT_EQ(prueba::Uno("Datos globales", *e).D.at(1), std::string("          Tipo Edificio = ") + texto);
  }
}

TEST(DescripcionExterior, DatosGlobalesComparados) {
  auto a = Valencia();
  auto b = Valencia();
  prueba::CambiarGenerales(*b, [](DatosGenerales& d) { d.PerfilUso = 1; });
  prueba::Zona(*b).Volumen_total_m3 = 800.0f;
  const Lineas r = prueba::Comparar("Datos globales", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Datos Globales :     ", "          Tipo Edificio = Edificio terciario",
                        "          Volumen Total = 750 m3"}));
  EXPECT_EQ(r.B, (Texto{"Datos Globales :     ", "          Tipo Edificio = Edificio en bloque",
                        "          Volumen Total = 800 m3"}));
}

TEST(DescripcionExterior, SombrasSinObstaculosDanDiezLineasACero) {
  auto e = Valencia();
  Texto esperado{"Sombras Entorno : "};
  for (const char* o : {"Oeste", "Suroeste", "Sur", "Sureste", "Este"}) {
    esperado.push_back(std::string("          Altura obstáculo ") + o + " = 0,00 m");
    esperado.push_back(std::string("          Distancia obstáculo ") + o + " = 0,00 m");
  }
  EXPECT_EQ(prueba::Uno("Sombras Entorno", *e).D, esperado);
}

TEST(DescripcionExterior, SombrasComparadas) {
  auto a = Valencia();
  auto b = Valencia();
  ObstaculosRemotos o = b->GetObstaculosRemotos();
  o.SurEste_Distancia = 12.5f;
  b->SetObstaculosRemotos(o);
  const Lineas r = prueba::Comparar("Sombras Entorno", *a, *b, *b);
  EXPECT_EQ(r.A, (Texto{"Sombras Entorno :     ", "          Distancia obstáculo Sureste = 0,00 m"}));
  EXPECT_EQ(r.B, (Texto{"Sombras Entorno :     ", "          Distancia obstáculo Sureste = 12,50 m"}));
  EXPECT_EQ(r.D.at(9), "          Distancia obstáculo Sureste = 12,50 m");
}

}  // namespace
}  // namespace descripcion
