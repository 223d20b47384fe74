// Rating scale, rating of a variant, reference-building indicators and HE0
// limits.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/engine/nucleo/nucleo_clima.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/nucleo_previa.h"
#include "app/entry/funbas.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/nucleo/tests/zonas_del_programa.h"

namespace {

class Calificacion : public prueba::Motor {
 protected:
  void Datos(const std::function<void(DatosGenerales&)>& cambio) {
    DatosGenerales d = Activo().GetDatosGenerales();
    cambio(d);
    Activo().SetDatosGenerales(d);
  }
  void Base(const std::function<void(BaseCalculo&)>& cambio) {
    BaseCalculo b = Calculo().Base();
    cambio(b);
    Calculo().Base() = b;
  }
  // Six limits "a|b|c|d|e|f" as child elements (an empty part gives an
  // empty element, a missing part no element).
  static std::string Limites(const std::string& nombre, std::initializer_list<const char*> valores) {
    std::string t = "<Limites nombre=\"" + nombre + "\">";
    for (const char* v : valores) t += std::string("<L>") + v + "</L>";
    return t + "</Limites>";
  }
  static std::string Referencia(const std::string& nombre, float base) {
    std::string t = "<Referencia nombre=\"" + nombre + "\">";
    const char* campos[] = {"EmisionesCalefaccion", "EmisionesRefrigeracion", "EmisionesACS",
                            "CEPcalefaccion",       "CEPrefrigeracion",       "CEPACS",
                            "DemandaCalefaccion",   "DemandaRefrigeracion",   "DemandaACS",
                            "DemandaACS_solar_minima", "EmisionesTotales",    "CEPtotal"};
    int i = 1;
    for (const char* c : campos)
      t += std::string("<") + c + ">" + rtl::FormatDecimals(base + static_cast<float>(i++), 1, ',') + "</" + c + ">";
    return t + "</Referencia>";
  }
  // A table with one zone, "B3", whose Unifamiliar limits of indicator k
  // are k, k+1, ... and whose Bloque limits are 10 times those.
  void EscribirLocalidades(const std::string& nombreLocalidad = "B3_peninsular", const std::string& extra = "") {
    auto tipo = [&](const std::string& nombre, float escala) {
      std::string t = "<Tipo nombre=\"" + nombre + "\">" + Referencia("Nuevo", 100 * escala) +
                      Referencia("Existente", 200 * escala);
      const char* indicadores[] = {"DemandaCalefaccion", "DemandaRefrigeracion", "EmisionesCalefaccion",
                                   "EmisionesRefrigeracion", "EmisionesACS", "CEPcalefaccion",
                                   "CEPrefrigeracion", "CEPACS", "CEPtotal", "EmisionesTotales"};
      int k = 1;
      for (const char* ind : indicadores) {
        std::string v[6];
        const char* p[6];
        for (int j = 0; j < 6; ++j) {
          v[j] = rtl::FormatDecimals(escala * static_cast<float>(k + j), 0, ',');
          p[j] = v[j].c_str();
        }
        t += Limites(ind, {p[0], p[1], p[2], p[3], p[4], p[5]});
        ++k;
      }
      return t + "</Tipo>";
    };
    prueba::Escribir(Database("Localidades.xml"),
                     "<?xml version=\"1.0\"?><Base_Datos><Localidad nombre=\"" + nombreLocalidad + "\">" +
                         tipo("Unifamiliar", 1) + tipo("Bloque", 10) + "</Localidad>" + extra + "</Base_Datos>");
  }
  float Limite(int fila, int indicador) { return Calculo().Base().LimitesEscala(fila)[indicador]; }
};

TEST_F(Calificacion, EscalaResidencialPorZonaTipoYObra) {
  EscribirLocalidades();
  Situar(Activo(), "B3");
  Datos([](DatosGenerales& d) {
    d.PerfilUso = 0;
    d.ModoTrabajo = "Nuevo";
  });
  Calculo().LeerEscalaCalificacion();
  // "DemandaCalefaccion" is the first Limites: 1..6 into indicator 1;
  // "EmisionesTotales" the tenth: 10..15 into indicator 0.
  for (int k = 0; k < 6; ++k) {
    EXPECT_FLOAT_EQ(Limite(k, 1), 1.0f + k);
    EXPECT_FLOAT_EQ(Limite(k, 0), 10.0f + k);
    EXPECT_FLOAT_EQ(Limite(k, 6), 6.0f + k);  // CEPcalefaccion
    EXPECT_FLOAT_EQ(Limite(k, 9), 9.0f + k);  // CEPtotal
  }
  const BaseCalculo b = Calculo().Base();
  // Reference "Nuevo": value i of the reading order is 100 + i.
  EXPECT_FLOAT_EQ(b.ValoresReferencia(0), 101.0f);  // EmisionesCalefaccion
  EXPECT_FLOAT_EQ(b.ValoresReferencia(2), 102.0f);  // EmisionesRefrigeracion
  EXPECT_FLOAT_EQ(b.ValoresReferencia(1), 103.0f);  // EmisionesACS
  EXPECT_FLOAT_EQ(b.ValoresReferencia(9), 110.0f);  // DemandaACS_solar_minima
  EXPECT_FLOAT_EQ(b.ValoresReferencia(11), 112.0f);  // CEPtotal

  // "Vivienda dentro de un Bloque" reads the block.
  Datos([](DatosGenerales& d) { d.PerfilUso = 2; });
  Calculo().LeerEscalaCalificacion();
  EXPECT_FLOAT_EQ(Limite(0, 1), 10.0f);
  EXPECT_FLOAT_EQ(Calculo().Base().ValoresReferencia(0), 1001.0f);
}

TEST_F(Calificacion, AmpliacionLeeLaReferenciaNuevaSinLaDemandaSolarMinima) {
  EscribirLocalidades();
  Situar(Activo(), "B3");
  Datos([](DatosGenerales& d) {
    d.ModoTrabajo = "Existente";
    d.Reforma = "Ampliación";
  });
  Calculo().LeerEscalaCalificacion();
  EXPECT_FLOAT_EQ(Calculo().Base().ValoresReferencia(0), 101.0f);
  EXPECT_FLOAT_EQ(Calculo().Base().ValoresReferencia(9), Calculo().Base().ValoresReferencia(8));
  Datos([](DatosGenerales& d) { d.Reforma = "Cambio de uso"; });
  Calculo().LeerEscalaCalificacion();
  EXPECT_FLOAT_EQ(Calculo().Base().ValoresReferencia(0), 201.0f);
}

TEST_F(Calificacion, ZonasCanariasLetrasYZonasDesconocidas) {
  EscribirLocalidades("b3_PENINSULAR", "<Localidad nombre=\"alpha2_extrapeninsular\"><Tipo nombre=\"Unifamiliar\">" +
                                          Limites("DemandaCalefaccion", {"7", "8", "9", "10", "11", "12"}) +
                                          "</Tipo></Localidad>");
  Situar(Activo(), "B3");
  Calculo().LeerEscalaCalificacion();
  EXPECT_FLOAT_EQ(Limite(0, 1), 1.0f);  // the name's letter case does not count
  Situar(Activo(), "alfa2c");
  Calculo().LeerEscalaCalificacion();
  EXPECT_FLOAT_EQ(Limite(5, 1), 12.0f);
  Base([](BaseCalculo& b) { b.LimiteAB[10] = 3.0f; });
  Situar(Activo(), "b3");
  Calculo().LeerEscalaCalificacion();
  for (int k = 0; k < 6; ++k)
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Limite(k, i), 0.0f);
  EXPECT_EQ(Calculo().Base().ValoresReferencia(0), 0.0f);
  EXPECT_FLOAT_EQ(Limite(0, 10), 3.0f);  // the lighting limits keep their values
}

TEST_F(Calificacion, LimitesVaciosOIncompletos) {
  prueba::Escribir(Database("Localidades.xml"),
                   "<Base_Datos><Localidad nombre=\"C1_peninsular\"><Tipo nombre=\"Unifamiliar\">" +
                       Limites("DemandaRefrigeracion", {"", "2", "3", "4", "5", "6"}) +
                       Limites("DemandaCalefaccion", {"", "2", "3", "4", "5", "6"}) +
                       Limites("EmisionesACS", {"1", "2", "3", "4"}) + "</Tipo></Localidad></Base_Datos>");
  Situar(Activo(), "C1");
  Calculo().LeerEscalaCalificacion();
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Limite(k, 2), 0.0f) << k;
  EXPECT_EQ(Limite(0, 1), 0.0f);
  EXPECT_FLOAT_EQ(Limite(1, 1), 2.0f);
  EXPECT_FLOAT_EQ(Limite(5, 1), 6.0f);
  EXPECT_FLOAT_EQ(Limite(3, 5), 4.0f);
  EXPECT_EQ(Limite(4, 5), 0.0f);
  EXPECT_EQ(Limite(5, 5), 0.0f);
}

TEST_F(Calificacion, SinTablaDeLocalidadesSeAvisaYNadaCambia) {
  Situar(Activo(), "B3");
  Base([](BaseCalculo& b) { b.LimiteAB[1] = 4.0f; });
  EXPECT_THROW(Calculo().LeerEscalaCalificacion(), CalculoInterrumpido);
  EXPECT_TRUE(host.Mostrado("Localidades.xml"));
  EXPECT_FLOAT_EQ(Limite(0, 1), 4.0f);
}

TEST_F(Calificacion, EscalaTerciariaDeLosIndicadoresDeReferencia) {
  Datos([](DatosGenerales& d) { d.PerfilUso = 3; });
  const BaseCalculo antes = Calculo().Base();
  Base([](BaseCalculo& b) {
    b.RefEdificioEmisionesCalefaccion = 10;
    b.RefEdificioEmisionesRefrigeracion = 5;
    b.RefEdificioEmisionesACS = 2;
    b.RefEdificioEmisionesIluminacion = 3;
    b.RefEdificioEmisionesTotales = 99;
    b.RefEdificioDemandaCalefaccion = 50;
    b.RefEdificioEPriNoRIluminacion = 7;
    b.RefZonaCEPtotal = 17;
  });
  Calculo().LeerEscalaCalificacion();  // no Localidades.xml is needed
  const float esperados[6] = {8, 13, 20, 26, 32, 40};
  const float factores[6] = {0.4f, 0.65f, 1.0f, 1.3f, 1.6f, 2.0f};
  for (int k = 0; k < 6; ++k) {
    EXPECT_FLOAT_EQ(Limite(k, 0), esperados[k]);
    EXPECT_FLOAT_EQ(Limite(k, 1), 50.0f * factores[k]);
    EXPECT_FLOAT_EQ(Limite(k, 11), 7.0f * factores[k]);
  }
  EXPECT_FLOAT_EQ(Calculo().Base().RefZonaCEPtotal, 17.0f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(Calificacion, EscalaDeTodasLasZonasConLaTablaQueSeDistribuye) {
  ASSERT_TRUE(CopiarDeLaConstruccion("database/Localidades.xml"))
      << "La construcción debe dejar database/Localidades.xml en " << PV_BIN_DIR;
  for (const char* zona : {"A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1", "alfa1c",
                           "alfa2c", "alfa3c", "alfa4c", "A1c", "A2c", "A3c", "A4c", "B1c", "B2c", "B3c", "B4c",
                           "C1c", "C2c", "C3c", "C4c", "D1c", "D2c", "D3c", "E1c"}) {
    for (int perfil : {0, 1}) {
      Situar(Activo(), zona);
      Datos([&](DatosGenerales& d) {
        d.PerfilUso = perfil;
        d.ModoTrabajo = "Existente";
      });
      Calculo().LeerEscalaCalificacion();
      // The alfa zones have no heating scale.
      const bool alfa = std::string(zona).rfind("alfa", 0) == 0;
      for (int i : {0, 1, 3, 5, 6, 8, 9}) {
        if (alfa && (i == 1 || i == 3 || i == 6)) continue;
        EXPECT_GT(Limite(0, i), 0.0f) << zona << " " << i;
        for (int k = 1; k < 6; ++k) EXPECT_GE(Limite(k, i), Limite(k - 1, i)) << zona << " " << i;
      }
      EXPECT_GT(Calculo().Base().ValoresReferencia(10), 0.0f) << zona;
    }
  }
}

TEST_F(Calificacion, LimitesPublicadosDeUnaViviendaUnifamiliarEnD3YE1) {
  ASSERT_TRUE(CopiarDeLaConstruccion("database/Localidades.xml"))
      << "La construcción debe dejar database/Localidades.xml en " << PV_BIN_DIR;
  auto leer = [&](const char* zona) {
    Situar(Activo(), zona);
    Datos([](DatosGenerales& d) {
      d.PerfilUso = 0;
      d.ModoTrabajo = "Existente";
    });
    Calculo().LeerEscalaCalificacion();
  };
  // D3: the limits published certificates show, primary energy (indicator 9)
  // and emissions (indicator 0), classes A|B, B|C and C|D.
  leer("D3");
  const float energia[3] = {54.2f, 87.8f, 136.1f}, emisiones[3] = {12.2f, 19.9f, 30.8f};
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(Limite(k, 9), energia[k]) << k;
    EXPECT_FLOAT_EQ(Limite(k, 0), emisiones[k]) << k;
  }
  // E1: heating demand (indicator 1), all six limits.
  leer("E1");
  const float demanda[6] = {47.5f, 68.2f, 97.1f, 141.5f, 232.2f, 271.6f};
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(Limite(k, 1), demanda[k]) << k;
  EXPECT_TRUE(host.mensajes.empty());
}

// A province of each territory, for the zones of the program.
const char* ProvinciaDeLaZona(const prueba::ZonaDelPrograma& z) {
  return z.Peninsular() ? "Madrid" : z.Alfa() ? "Las Palmas" : "Illes Balears";
}

// Every zone code the program ships, with the table it distributes: a
// service whose scale is empty there (cooling in the summer zones 1, heating
// in the alfa zones, with or without the suffix "c") reads "( - )" and stays
// out of the totals; every other indicator gets its letter. The annual
// figures: CO2 heating 2, cooling 1, hot water 4, ventilation 16, lighting 8
// (no service of a dwelling); primary energy ten times those.
TEST_F(Calificacion, ServicioSinEscalaEnCadaZonaDelPrograma) {
  ASSERT_TRUE(CopiarDeLaConstruccion("database/Localidades.xml"))
      << "La construcción debe dejar database/Localidades.xml en " << PV_BIN_DIR;
  const std::vector<prueba::ZonaDelPrograma> zonas = prueba::ZonasDelPrograma();
  ASSERT_EQ(zonas.size(), 32u);
  int sinFrio = 0, sinCalor = 0;
  for (const prueba::ZonaDelPrograma& z : zonas) {
    for (int perfil : {0, 1}) {
      SCOPED_TRACE(z.codigo + " perfil " + std::to_string(perfil));
      Situar(Activo(), z.codigo, ProvinciaDeLaZona(z));
      Datos([&](DatosGenerales& d) {
        d.PerfilUso = perfil;
        d.ModoTrabajo = "Existente";
        d.Tiposimulacion = "Certificacion";
      });
      Calculo().LeerEscalaCalificacion();
      Base([](BaseCalculo& b) {
        const std::pair<int, float> filas[] = {{1, 2},   {0, 1},   {2, 4},   {4, 16},  {3, 8},  {16, 20}, {15, 10},
                                               {17, 40}, {19, 160}, {18, 80}, {74, 30}, {73, 3}};
        for (const auto& [fila, valor] : filas) b.ResultadosMensuales(fila)[0] = valor;
      });
      // The table itself: the scales of the service are empty exactly there.
      for (int i : {1, 3, 6}) EXPECT_EQ(Limite(5, i) == 0.0f, z.Alfa()) << "indicador " << i;
      for (int i : {2, 4, 7}) EXPECT_EQ(Limite(5, i) == 0.0f, z.VeranoUno()) << "indicador " << i;
      Calculo().CalificarVariante();
      const BaseCalculo b = Calculo().Base();
      const float calor = z.Alfa() ? 0.0f : 2.0f, frio = z.VeranoUno() ? 0.0f : 1.0f;
      EXPECT_FLOAT_EQ(b.EmisionesTotales, calor + frio + 4 + 16);
      EXPECT_FLOAT_EQ(b.EPriNoRTotales, 10 * calor + 10 * frio + 40 + 160);
      auto letra = [](const std::string& l, bool sinEscala) {
        if (sinEscala) return l == "( - )";
        return l.size() == 1 && std::string("ABCDEFG").find(l) != std::string::npos;
      };
      EXPECT_TRUE(letra(b.LetraDemandaCalefaccion, z.Alfa())) << b.LetraDemandaCalefaccion;
      EXPECT_TRUE(letra(b.LetraEmisionesCalefaccion, z.Alfa())) << b.LetraEmisionesCalefaccion;
      EXPECT_TRUE(letra(b.LetraEPriNoRCalefaccion, z.Alfa())) << b.LetraEPriNoRCalefaccion;
      EXPECT_TRUE(letra(b.LetraDemandaRefrigeracion, z.VeranoUno())) << b.LetraDemandaRefrigeracion;
      EXPECT_TRUE(letra(b.LetraEmisionesRefrigeracion, z.VeranoUno())) << b.LetraEmisionesRefrigeracion;
      EXPECT_TRUE(letra(b.LetraEPriNoRRefrigeracion, z.VeranoUno())) << b.LetraEPriNoRRefrigeracion;
      for (const std::string* l : {&b.LetraEmisionesACS, &b.LetraEPriNoRACS, &b.LetraEmisionesTotales,
                                   &b.LetraEPriNoRTotales})
        EXPECT_TRUE(letra(*l, false)) << *l;
    }
    sinFrio += z.VeranoUno() ? 1 : 0;
    sinCalor += z.Alfa() ? 1 : 0;
  }
  // C1, D1, E1, alfa1c, A1c, B1c, C1c, D1c, E1c; alfa1c .. alfa4c.
  EXPECT_EQ(sinFrio, 9);
  EXPECT_EQ(sinCalor, 4);
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
}

// Rating: annual values of the rows and a scale whose limits are 1..6 for
// every indicator (so a value of 0.5 is "A", 3.5 "D" and 100 "E").
class Rating : public Calificacion {
 protected:
  void SetUp() override {
    Datos([](DatosGenerales& d) {
      d.ModoTrabajo = "Nuevo";
      d.Tiposimulacion = "Completo";
    });
    Base([](BaseCalculo& b) {
      for (int k = 0; k < 6; ++k) b.LimitesEscala(k).fill(static_cast<float>(k + 1));
      const std::pair<int, float> filas[] = {{0, 1},  {1, 2},  {2, 4},  {3, 8},  {4, 16}, {15, 10}, {16, 20},
                                             {17, 40}, {18, 80}, {19, 160}, {73, 0.5f}, {74, 3.5f}};
      for (const auto& [fila, valor] : filas) b.ResultadosMensuales(fila)[0] = valor;
    });
  }
  void Zona(const std::string& z) {
    Situar(Activo(), z);
    DatosConResultados([](DatosGenerales&) {});
  }
  // Changes of the general data clear the stored demands: put them back.
  void DatosConResultados(const std::function<void(DatosGenerales&)>& cambio) {
    Datos(cambio);
    Base([](BaseCalculo& b) {
      b.ResultadosMensuales(73)[0] = 0.5f;
      b.ResultadosMensuales(74)[0] = 3.5f;
    });
  }
};

// A residential building whose scale has no band for a service (the cooling
// indicators 2, 4, 7 of a summer zone 1, the heating ones 1, 3, 6 of an alfa
// zone) leaves it unrated and out of the totals; the free simulation counts
// it (and still rates it "( - )").
TEST_F(Rating, ResidencialSinEscalaDeUnServicioLoDejaFuera) {
  Zona("D1");
  Base([](BaseCalculo& b) {
    for (int k = 0; k < 6; ++k)
      for (int i : {2, 4, 7}) b.LimitesEscala(k)[static_cast<std::size_t>(i)] = 0.0f;
  });
  Calculo().CalificarVariante();
  const BaseCalculo b = Calculo().Base();
  // Emissions: heating 2, hot water 4, ventilation 16; cooling 1 left out.
  EXPECT_FLOAT_EQ(b.EmisionesTotales, 2 + 4 + 16);
  EXPECT_FLOAT_EQ(b.EPriNoRTotales, 20 + 40 + 160);
  EXPECT_EQ(b.LetraDemandaRefrigeracion, "( - )");
  EXPECT_EQ(b.LetraEmisionesRefrigeracion, "( - )");
  EXPECT_EQ(b.LetraEPriNoRRefrigeracion, "( - )");
  EXPECT_EQ(b.LetraDemandaCalefaccion, "D");
  EXPECT_EQ(b.LetraEmisionesCalefaccion, "C");
  EXPECT_EQ(b.LetraEmisionesACS, "E");
  EXPECT_EQ(b.LetraEmisionesTotales, "E");
  EXPECT_EQ(b.LetraEPriNoRTotales, "E");

  DatosConResultados([](DatosGenerales& d) { d.Tiposimulacion = "Simulacion"; });
  Calculo().CalificarVariante();
  EXPECT_FLOAT_EQ(Calculo().Base().EmisionesTotales, 2 + 1 + 4 + 16);
  EXPECT_EQ(Calculo().Base().LetraEmisionesRefrigeracion, "( - )");
}

// Which services the totals count, by the scales the building holds and its
// use, whatever the zone's code: emissions heating 2, cooling 1, hot water 4,
// lighting 8, ventilation 16.
TEST_F(Rating, QueServiciosCuentan) {
  enum Vacia { Ninguna, Frio, Calor, Ambas };
  struct Caso {
    const char* zona;
    int perfil;
    Vacia vacia;
    float emisiones;
    const char* calefaccion;  // letter of the heating emissions (2: "C")
    const char* refrigeracion;  // letter of the cooling emissions (1: "B")
  };
  for (const Caso& caso : {Caso{"C2", 0, Ninguna, 1 + 2 + 4 + 16, "C", "B"},
                           Caso{"D1c", 1, Frio, 2 + 4 + 16, "C", "( - )"},
                           Caso{"alfa3c", 1, Calor, 1 + 4 + 16, "( - )", "B"},
                           Caso{"alfa1c", 2, Ambas, 4 + 16, "( - )", "( - )"},
                           // A tertiary building's empty scales leave it unrated
                           // too; "8hB" in the exact summer-zone-1 codes is never
                           // cooled nor rated for cooling; another tertiary
                           // profile there is.
                           Caso{"E1", 4, Ambas, 4 + 8 + 16, "( - )", "( - )"},
                           Caso{"D1", 3, Ninguna, 2 + 4 + 8 + 16, "C", "( - )"},
                           Caso{"D1", 4, Ninguna, 1 + 2 + 4 + 8 + 16, "C", "B"},
                           Caso{"D1c", 3, Ninguna, 1 + 2 + 4 + 8 + 16, "C", "B"}}) {
    Situar(Activo(), caso.zona);
    DatosConResultados([&](DatosGenerales& d) { d.PerfilUso = caso.perfil; });
    Base([&](BaseCalculo& b) {
      for (int k = 0; k < 6; ++k) {
        b.LimitesEscala(k).fill(static_cast<float>(k + 1));
        for (int i : {1, 3, 6})
          if (caso.vacia == Calor || caso.vacia == Ambas) b.LimitesEscala(k)[static_cast<std::size_t>(i)] = 0.0f;
        for (int i : {2, 4, 7})
          if (caso.vacia == Frio || caso.vacia == Ambas) b.LimitesEscala(k)[static_cast<std::size_t>(i)] = 0.0f;
      }
    });
    Calculo().CalificarVariante();
    EXPECT_FLOAT_EQ(Calculo().Base().EmisionesTotales, caso.emisiones) << caso.zona;
    EXPECT_EQ(Calculo().Base().LetraEmisionesCalefaccion, caso.calefaccion) << caso.zona;
    EXPECT_EQ(Calculo().Base().LetraEmisionesRefrigeracion, caso.refrigeracion) << caso.zona;
  }
}

TEST_F(Rating, CalificarDosVecesDaLoMismo) {
  Zona("C2");
  Calculo().CalificarVariante();
  const BaseCalculo primera = Calculo().Base();
  Calculo().CalificarVariante();
  const BaseCalculo segunda = Calculo().Base();
  EXPECT_EQ(primera.EmisionesTotales, segunda.EmisionesTotales);
  EXPECT_EQ(primera.LetraEPriNoRTotales, segunda.LetraEPriNoRTotales);
  EXPECT_EQ(primera.LetraDemandaCalefaccion, segunda.LetraDemandaCalefaccion);
}

class IndicadoresReferencia : public Calificacion {
 protected:
  void SetUp() override {
    Situar(Activo(), "B3", "Madrid");
    Activo().GetRecinto(0)->Suelo_habitable_m2 = 1000;
    Datos([](DatosGenerales& d) {
      d.PerfilUso = 3;
      d.CriterioACS = "Oficinas";
      d.Nm2_p = 10;  // 200 litres a day
    });
    Base([](BaseCalculo& b) {
      b.RendCale = 0.8f;
      b.CombCale = "GasNatural";
      b.RendRefri = 2.0f;
      b.CombRefri = "Electricidad";
      b.RendACS = 1.0f;
      b.CombACS = "GLP";
      b.FactorCO2[1] = 0.5f;
      b.FactorEPNoR[1] = 2.0f;
      b.FactorCO2[8] = 0.25f;
      b.FactorEPNoR[8] = 1.25f;
      b.FactorCO2[7] = 0.3f;
      b.FactorEPNoR[7] = 1.5f;
    });
  }
  void Radiacion(const std::string& zona) {
    Localizacion l = Activo().GetLocalizacion();
    l.zona_radiante = zona;
    Activo().SetLocalizacion(l);
  }
};

TEST_F(IndicadoresReferencia, CuatroCifrasEnIndicadoresPorServicio) {
  Radiacion("V");
  Calculo().CalcularIndicadoresReferencia(40, 30, 10, 20);
  const BaseCalculo b = Calculo().Base();
  EXPECT_FLOAT_EQ(b.RefEdificioDemandaCalefaccion, 40);
  EXPECT_FLOAT_EQ(b.RefEdificioDemandaRefrigeracion, 30);
  EXPECT_FLOAT_EQ(b.RefEdificioDemandaACS, 4);  // zone V, 200 litres: 60 % solar
  EXPECT_FLOAT_EQ(b.RefEdificioEnergiaIluminacion, 20);
  EXPECT_EQ(b.RefEdificioEnergiaVentilacion, 0);
  EXPECT_FLOAT_EQ(b.RefEdificioEmisionesCalefaccion, 50 * 0.25f);
  EXPECT_FLOAT_EQ(b.RefEdificioEmisionesRefrigeracion, 15 * 0.5f);
  EXPECT_FLOAT_EQ(b.RefEdificioEmisionesACS, 4 * 0.3f);
  EXPECT_FLOAT_EQ(b.RefEdificioEmisionesIluminacion, 20 * 0.5f);
  EXPECT_EQ(b.RefEdificioEmisionesVentilacion, 0);
  EXPECT_FLOAT_EQ(b.RefEdificioEmisionesTotales, 12.5f + 7.5f + 1.2f + 10);
  EXPECT_FLOAT_EQ(b.RefEdificioEPriNoRCalefaccion, 50 * 1.25f);
  EXPECT_FLOAT_EQ(b.RefEdificioEPriNoRTotales, 62.5f + 30 + 6 + 40);
  // The scale of the tertiary building follows at once.
  EXPECT_FLOAT_EQ(b.LimiteAB[1], 0.4f * 40);
  EXPECT_FLOAT_EQ(b.LimiteFG[0], 2.0f * (12.5f + 7.5f + 1.2f + 10));
}

TEST_F(IndicadoresReferencia, SinAguaSolarPorDebajoDeCincuentaLitrosYSinRendimiento) {
  Radiacion("V");
  Datos([](DatosGenerales& d) { d.Nm2_p = 50; });  // 40 litres a day
  Base([](BaseCalculo& b) { b.RendCale = 0; });
  Calculo().CalcularIndicadoresReferencia(40, 30, 10, 20);
  const BaseCalculo b = Calculo().Base();
  EXPECT_FLOAT_EQ(b.RefEdificioDemandaACS, 10);
  EXPECT_EQ(b.RefEdificioEmisionesCalefaccion, 0.0f);
  EXPECT_EQ(b.RefEdificioEPriNoRCalefaccion, 0.0f);
  // Electricity of the islands changes the lighting emissions.
  Situar(Activo(), "B3", "Illes Balears");
  Base([](BaseCalculo& b) { b.FactorCO2[3] = 1.0f; });
  Calculo().CalcularIndicadoresReferencia(40, 30, 10, 20);
  EXPECT_FLOAT_EQ(Calculo().Base().RefEdificioEmisionesIluminacion, 20.0f);
}

// The minimum solar share of the reference hot water follows the building's
// one daily figure: the final figure when set, else the computed demand.
TEST_F(IndicadoresReferencia, ElAguaSolarMinimaSigueLaCifraDiaria) {
  Radiacion("V");
  struct Caso {
    const char* nombre;
    float m2PorPersona;  // 10: 200 litres computed; 50: 40 litres
    float final;
    float acs;  // 10 × (1 − share): 60 % from 50 litres in zone V, none below
  };
  for (const Caso& c : {Caso{"200 calculados", 10, 0, 4}, Caso{"final 40 sobre 200 calculados", 10, 40, 10},
                        Caso{"final 200 sobre 40 calculados", 50, 200, 4}}) {
    SCOPED_TRACE(c.nombre);
    Datos([&](DatosGenerales& d) {
      d.Nm2_p = c.m2PorPersona;
      d.DemandaDiariaAcs = c.final;
    });
    Calculo().CalcularIndicadoresReferencia(40, 30, 10, 20);
    EXPECT_FLOAT_EQ(Calculo().Base().RefEdificioDemandaACS, c.acs);
  }
}

// HE0 limits.
class LimitesHE0 : public Calificacion {
 protected:
  // A tertiary profile whose mean internal load is `w` W/m2 (occupants all
  // year at that level).
  void CargaInterna(float w) {
    Datos([&](DatosGenerales& d) {
      d.PerfilUso = 3;
      d.Sensibleocupantes = w;
      d.Iluminacion = 0;
      d.Equipos = 0;
      for (int dia = 1; dia <= 365; ++dia) d.TipoDia[static_cast<std::size_t>(dia)] = 1;
      d.Perfil(0, 0).fill(100.0f);
    });
  }
  void Obra(const std::string& modo, const std::string& reforma = "") {
    Datos([&](DatosGenerales& d) {
      d.PerfilUso = 0;
      d.ModoTrabajo = modo;
      d.Reforma = reforma;
    });
  }
  BaseCalculo Limites() {
    Calculo().LimitesHE0();
    return Calculo().Base();
  }
};

TEST_F(LimitesHE0, Terciario) {
  CargaInterna(10);
  ASSERT_NEAR(FunBas->CargaInternaMedia(), 10.0f, 1e-4f);
  Situar(Activo(), "D2", "Madrid");
  EXPECT_NEAR(Limites().CEPNRENLIM, 100.0f, 1e-3f);
  EXPECT_NEAR(Limites().CEPTOTLIM, 220.0f, 1e-3f);
  Situar(Activo(), "D2", "Melilla");
  EXPECT_NEAR(Limites().CEPNRENLIM, 140.0f, 1e-3f);
  EXPECT_NEAR(Limites().CEPTOTLIM, 308.0f, 1e-3f);
  CargaInterna(5);
  Situar(Activo(), "alfa3c", "Las Palmas");
  EXPECT_NEAR(Limites().CEPNRENLIM, 154.0f, 1e-3f);
  EXPECT_NEAR(Limites().CEPTOTLIM, 294.0f, 1e-3f);
  // Every building in the Balearic Islands, and a Canary building of a zone
  // the tables do not list: (50 + 8 x 5) x 1.4 and (150 + 9 x 5) x 1.4.
  for (const char* provincia : {"Illes Balears", "Santa Cruz de Tenerife"}) {
    Situar(Activo(), "B3", provincia);
    EXPECT_NEAR(Limites().CEPNRENLIM, 126.0f, 1e-3f) << provincia;
    EXPECT_NEAR(Limites().CEPTOTLIM, 273.0f, 1e-3f) << provincia;
  }
  // D and E groups in the Canaries: (20 + 40) x 1.4 and (130 + 45) x 1.4.
  Situar(Activo(), "D1c", "Santa Cruz de Tenerife");
  EXPECT_NEAR(Limites().CEPNRENLIM, 84.0f, 1e-3f);
  EXPECT_NEAR(Limites().CEPTOTLIM, 245.0f, 1e-3f);
}

TEST_F(LimitesHE0, Residencial) {
  struct Caso {
    const char* zona;
    const char* provincia;
    const char* modo;
    const char* reforma;
    float noRenovable, total;
  };
  for (const Caso& c : {Caso{"C3", "Madrid", "Existente", "Cambio de uso", 65, 90},
                        Caso{"C3", "Madrid", "Existente", "Ampliación", 32, 64},
                        Caso{"B3c", "Las Palmas", "Nuevo", "", 35, 64.4f},
                        // Every building in Ceuta, Melilla, the Balearic and the Canary Islands takes
                        // the extra-peninsular factors, whatever its zone code.
                        Caso{"D1", "Ceuta", "Nuevo", "", 38 * 1.25f, 76 * 1.15f},
                        Caso{"E1", "Ceuta", "Existente", "", 80 * 1.25f, 115 * 1.15f},
                        Caso{"C3", "Illes Balears", "Nuevo", "", 32 * 1.25f, 64 * 1.15f},
                        Caso{"D1", "Madrid", "Nuevo", "", 38, 76},
                        Caso{"A3", "Melilla", "Nuevo", "", 31.25f, 57.5f},
                        Caso{"alfa3c", "Las Palmas", "Existente", "", 50, 63.25f}}) {
    Situar(Activo(), c.zona, c.provincia);
    Obra(c.modo, c.reforma);
    const BaseCalculo b = Limites();
    EXPECT_FLOAT_EQ(b.CEPNRENLIM, c.noRenovable) << c.zona << " " << c.provincia;
    EXPECT_FLOAT_EQ(b.CEPTOTLIM, c.total) << c.zona << " " << c.provincia;
  }
}

TEST_F(LimitesHE0, DemandasLimite) {
  Obra("Nuevo");
  Activo().GetRecinto(0)->Suelo_habitable_m2 = 200;
  struct Caso {
    const char* zona;
    float calefaccion, refrigeracion;
  };
  for (const Caso& c : {Caso{"C2", 25, 15}, Caso{"A4", 15, 20}, Caso{"B4", 15, 20}, Caso{"C4", 25, 20},
                        Caso{"B3", 15, 15}, Caso{"D3", 37, 15}, Caso{"E1", 55, 15}, Caso{"alfa3c", 15, 15}}) {
    Situar(Activo(), c.zona);
    const BaseCalculo b = Limites();
    EXPECT_FLOAT_EQ(b.DCALLIM, c.calefaccion) << c.zona;
    EXPECT_FLOAT_EQ(b.DREFLIM, c.refrigeracion) << c.zona;
  }
  // Without floor area the surcharge is left out instead of dividing by 0.
  Activo().GetRecinto(0)->Suelo_habitable_m2 = 0;
  Situar(Activo(), "E1");
  EXPECT_FLOAT_EQ(Limites().DCALLIM, 40.0f);
}

// Every zone code the program ships in a province of each territory: the
// HE0 limits are the code's winter row (CTE DB-HE 2019, tables 3.1 and 3.2)
// times the factors of the province's territory (1.25 on the non-renewable
// and 1.15 on the total limit of a dwelling, 1.4 on both of other uses,
// outside the peninsula), never the factors of the code; a code the
// territory does not have is refused before any run.
TEST_F(LimitesHE0, FactoresDelTerritorioEnCadaZona) {
  struct Fila {
    const char* invierno;
    float nrNuevo, totNuevo, nrExistente, totExistente, nrTerciario, totTerciario;
  };
  static constexpr Fila kFilas[] = {{"alfa", 20, 40, 40, 55, 70, 165}, {"A", 25, 50, 50, 75, 55, 155},
                                    {"B", 28, 56, 55, 80, 50, 150},    {"C", 32, 64, 65, 90, 35, 140},
                                    {"D", 38, 76, 70, 105, 20, 130},   {"E", 43, 86, 80, 115, 10, 120}};
  struct Territorio {
    const char* provincia;
    bool peninsula;
    bool alfa;  // the territory's codes: peninsular, or with "c" (alfa in the Canary Islands only)
  };
  static constexpr Territorio kTerritorios[] = {{"Madrid", true, false},
                                                {"Illes Balears", false, false},
                                                {"Las Palmas", false, true},
                                                {"Santa Cruz de Tenerife", false, true},
                                                {"Ceuta", false, false},
                                                {"Melilla", false, false}};
  const std::vector<prueba::ZonaDelPrograma> zonas = prueba::ZonasDelPrograma();
  ASSERT_EQ(zonas.size(), 32u);
  Activo().GetRecinto(0)->Suelo_habitable_m2 = 100;
  for (const prueba::ZonaDelPrograma& z : zonas) {
    const Fila* fila = nullptr;
    for (const Fila& f : kFilas)
      if (z.invierno == f.invierno) fila = &f;
    ASSERT_NE(fila, nullptr) << z.codigo;
    for (const Territorio& t : kTerritorios) {
      SCOPED_TRACE(z.codigo + " en " + t.provincia);
      const float fNR = t.peninsula ? 1.0f : 1.25f, fTot = t.peninsula ? 1.0f : 1.15f;
      const float fTer = t.peninsula ? 1.0f : 1.4f;
      Obra("Nuevo");
      Situar(Activo(), z.codigo, t.provincia);
      BaseCalculo b = Limites();
      EXPECT_FLOAT_EQ(b.CEPNRENLIM, fila->nrNuevo * fNR);
      EXPECT_FLOAT_EQ(b.CEPTOTLIM, fila->totNuevo * fTot);
      Obra("Existente", "Cambio de uso");
      b = Limites();
      EXPECT_FLOAT_EQ(b.CEPNRENLIM, fila->nrExistente * fNR);
      EXPECT_FLOAT_EQ(b.CEPTOTLIM, fila->totExistente * fTot);
      // Mean internal load 5 W/m2: 8 x 5 and 9 x 5 on the constants.
      CargaInterna(5);
      b = Limites();
      EXPECT_NEAR(b.CEPNRENLIM, (40.0f + fila->nrTerciario) * fTer, 1e-3f);
      EXPECT_NEAR(b.CEPTOTLIM, (45.0f + fila->totTerciario) * fTer, 1e-3f);

      const bool delTerritorio = t.peninsula ? z.Peninsular() : !z.Peninsular() && (t.alfa || !z.Alfa());
      EXPECT_EQ(motor::ZonaDelTerritorio(z.codigo, motor::TerritorioDeProvincia(t.provincia)), delTerritorio);
      int rechazos = 0;
      for (const motor::Problema& p : motor::EdificioSinCalculo(Activo(), "Base"))
        if (p.campo == "Zona climática" && p.motivo.find(z.codigo) != std::string::npos &&
            p.motivo.find(t.provincia) != std::string::npos)
          ++rechazos;
      EXPECT_EQ(rechazos, delTerritorio ? 0 : 1);
    }
  }
}

TEST_F(LimitesHE0, ZonasCanariasQueLasTablasNoNombran) {
  Obra("Nuevo");
  Activo().GetRecinto(0)->Suelo_habitable_m2 = 100;
  struct Caso {
    const char* zona;
    float noRenovable, total, refrigeracion;
  };
  for (const Caso& c : {Caso{"A3c", 31.25f, 57.5f, 15}, Caso{"B4c", 35, 64.4f, 20}, Caso{"C1c", 40, 73.6f, 15},
                        Caso{"alfa1c", 25, 46, 15}, Caso{"D2c", 38 * 1.25f, 76 * 1.15f, 15},
                        Caso{"E1c", 43 * 1.25f, 86 * 1.15f, 15}}) {
    Situar(Activo(), c.zona, "Santa Cruz de Tenerife");
    const BaseCalculo b = Limites();
    EXPECT_FLOAT_EQ(b.CEPNRENLIM, c.noRenovable) << c.zona;
    EXPECT_FLOAT_EQ(b.CEPTOTLIM, c.total) << c.zona;
    EXPECT_FLOAT_EQ(b.DREFLIM, c.refrigeracion) << c.zona;
  }
  for (const char* zona : {"F1", "", "b3"}) {
    Situar(Activo(), zona);
    const BaseCalculo b = Limites();
    EXPECT_EQ(b.CEPNRENLIM, 0.0f) << zona;
    EXPECT_EQ(b.CEPTOTLIM, 0.0f) << zona;
    EXPECT_EQ(b.DCALLIM, 0.0f) << zona;
  }
}

}  // namespace
