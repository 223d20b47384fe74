// The systems section of the base building, with the examples of its rules.

#include <gtest/gtest.h>

#include <map>

#include "app/engine/instalaciones/instalaciones_series.h"
#include "escritor_prueba.h"

namespace prueba_escritor {
namespace {

// A record of the section: its element name and its fields in order.
struct Registro {
  std::string elemento;
  std::vector<std::pair<std::string, std::string>> campos;
  std::string operator[](const std::string& campo) const {
    for (const auto& [n, v] : campos)
      if (n == campo) return v;
    return "<ninguno>";
  }
  std::vector<std::string> Nombres() const {
    std::vector<std::string> r;
    for (const auto& c : campos) r.push_back(c.first);
    return r;
  }
};

class SistemasXML : public ::testing::Test {
 protected:
  Edificio& E() { return en.Activo(); }
  calculo& C() { return *E().GetCalculo(); }

  // A system with one installation made by `preparar`; the installation
  // stays reachable through the building.
  Instalaciones& Sistema(const char* servicio, const std::function<void(Instalaciones&)>& preparar = {}) {
    auto* s = new SistemaResidencial(std::string("S ") + servicio, 0, 0, 0, servicio);
    Instalaciones r{};
    r.NEquipos = 1;
    if (preparar) preparar(r);
    s->AnadirInstalaciones(r);
    E().AnadirSistemaResidencial(s);
    return *s->GetInstalaciones(0);
  }
  void Generales(const std::function<void(DatosGenerales&)>& cambio) { ConDatosGenerales(E(), cambio); }

  std::vector<Registro> Escribir() {
    XMLNode vorda = XMLNode::createXMLTopNode("Vorda");
    EscribirSistemasXML(vorda);
    XMLNode s = vorda.getChildNode("Sistemas");
    EXPECT_FALSE(s.isEmpty());
    EXPECT_EQ(vorda.nChildNode(), 1);
    std::vector<Registro> r;
    for (int i = 0; i < s.nChildNode(); ++i) {
      XMLNode x = s.getChildNode(i);
      Registro reg{x.getName(), {}};
      EXPECT_EQ(x.nAttribute(), 0);
      for (int j = 0; j < x.nChildNode(); ++j) {
        const char* t = x.getChildNode(j).getText();
        reg.campos.emplace_back(x.getChildNode(j).getName(), t ? t : "");
      }
      // Every record starts with an empty Id.
      EXPECT_EQ(reg.campos.at(0), (std::pair<std::string, std::string>{"Id", ""}));
      r.push_back(reg);
    }
    return r;
  }
  std::vector<Registro> De(const std::string& elemento) {
    std::vector<Registro> r;
    for (const Registro& x : Escribir())
      if (x.elemento == elemento) r.push_back(x);
    return r;
  }
  static std::vector<std::string> NombresDe(const std::vector<Registro>& r) {
    std::vector<std::string> n;
    for (const Registro& x : r) n.push_back(x["Nombre"]);
    return n;
  }

  Entorno en;
};

const std::vector<std::string> kCamposGenerador = {"Id",       "Nombre",          "Multiplicador",
                                                   "Tipo",     "Servicio",        "PotenciaNominal",
                                                   "RendimientoNominal", "RendimientoEstacional", "VectorEnergetico"};

// --- Generators --------------------------------------------------------------------------------

TEST_F(SistemasXML, BombaDeCalorMasCalderaEnCalefaccion) {
  Instalaciones& i = Sistema("Calefaccion", [](Instalaciones& r) {
    r.Seleccion = "1 BC aire-agua + 1 Caldera";
    r.QcalorBC1 = 9;
    r.WeCalor1 = 3;
    r.TipoGenerador1 = "Convencional";
    r.TipoGenerador2 = "Condensacion";
    r.QcalorCaldera2 = 24;
    r.RendCalor2 = 0.9f;
    r.CombCalor2 = "GasNatural";
    r.NEquipos = 2;
  });
  instal::ConsumoTotal(i) = 1000;
  instal::ProduccionTotal(i) = 2500;
  const auto g = De("Generador");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].Nombres(), kCamposGenerador);
  EXPECT_EQ(g[0]["Nombre"], "CAL-1:GEN1");
  EXPECT_EQ(g[0]["Multiplicador"], "2");
  EXPECT_EQ(g[0]["Tipo"], "ExpansionDirectaAireAgua");
  EXPECT_EQ(g[0]["Servicio"], "CAL");
  EXPECT_EQ(g[0]["PotenciaNominal"], "3.00");
  EXPECT_EQ(g[0]["RendimientoNominal"], "3.00");
  EXPECT_EQ(g[0]["RendimientoEstacional"], "2.50");
  EXPECT_EQ(g[0]["VectorEnergetico"], "ELECTRICIDAD");
  EXPECT_EQ(g[1]["Nombre"], "CAL-1:GEN2");
  EXPECT_EQ(g[1]["Tipo"], "CalderaCondensacion");
  EXPECT_EQ(g[1]["PotenciaNominal"], "24.00");
  EXPECT_EQ(g[1]["RendimientoNominal"], "0.90");
  EXPECT_EQ(g[1]["RendimientoEstacional"], "2.50");
  EXPECT_EQ(g[1]["VectorEnergetico"], "GASNATURAL");
}

TEST_F(SistemasXML, CombustiblesDeLaBiomasa) {
  Sistema("ACS+Calefaccion", [](Instalaciones& r) {
    r.Seleccion = "1 Caldera";
    r.TipoGenerador1 = "Biomasa";
    r.CombCalorBio1 = "Biomasa_Pellet";
    r.CombCalor1 = "GasNatural";
  });
  // A biomass second boiler under another first kind takes CombCalor2.
  Sistema("Calefaccion", [](Instalaciones& r) {
    r.Seleccion = "1 BC aire-agua + 1 Caldera";
    r.TipoGenerador1 = "Condensacion";
    r.TipoGenerador2 = "Biomasa";
    r.CombCalor2 = "Gasoleo_C";
    r.CombCalorBio2 = "Biomasa_Otros";
  });
  Sistema("Calefaccion", [](Instalaciones& r) {
    r.Seleccion = "1 Caldera";
    r.TipoGenerador1 = "Otra";
    r.CombCalor1 = "Biocarburantes";
  });
  const auto g = De("Generador");
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[0]["Nombre"], "ACSCAL-1:GEN1");
  EXPECT_EQ(g[0]["Servicio"], "CAL");
  EXPECT_EQ(g[0]["Tipo"], "CalderaBiomasa");
  EXPECT_EQ(g[0]["VectorEnergetico"], "BIOMASADENSIFICADA");
  EXPECT_EQ(g[2]["Nombre"], "CAL-1:GEN2");
  EXPECT_EQ(g[2]["Tipo"], "CalderaBiomasa");
  EXPECT_EQ(g[2]["VectorEnergetico"], "GASOLEO");
  EXPECT_EQ(g[3]["Nombre"], "CAL-2:GEN1");
  EXPECT_EQ(g[3]["Tipo"], "");
  EXPECT_EQ(g[3]["VectorEnergetico"], "");
  EXPECT_EQ(g[3]["RendimientoEstacional"], "0.00");
}

TEST_F(SistemasXML, RadiadoresYRendimientoEstacional) {
  Sistema("Calefaccion", [](Instalaciones& r) {
    r.Seleccion = "Radiadores eléctricos";
    r.RadiadorElectrico = 1.5f;
    r.NEquipos = 4;
  });
  Sistema("Calefaccion", [](Instalaciones& r) {
    r.Seleccion = "Rend. estacional";
    r.RendCalorEst = 0.95f;
    r.CombEst = "GasNatural";
  });
  Instalaciones& k1 = Sistema("Calefaccion", [](Instalaciones& r) {
    r.Seleccion = "Rend. estacional (agua)";
    r.RendCalorEst = 0.95f;
    r.CombEst = "GasNatural";
  });
  instal::ConsumoCalefaccion(k1) = 100;  // K1 does not look at the results
  instal::ProduccionCalefaccion(k1) = 80;
  Sistema("Calefaccion", [](Instalaciones& r) {
    r.Seleccion = "1 BC aire-agua";
    r.QcalorBC1 = 9;
    r.WeCalor1 = 0;
  });
  const auto g = De("Generador");
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[0]["Tipo"], "CalefaccionElectrica");
  EXPECT_EQ(g[0]["Multiplicador"], "4");
  EXPECT_EQ(g[0]["PotenciaNominal"], "1.50");
  EXPECT_EQ(g[0]["RendimientoNominal"], "1.00");
  EXPECT_EQ(g[0]["RendimientoEstacional"], "1.00");
  EXPECT_EQ(g[0]["VectorEnergetico"], "ELECTRICIDAD");
  EXPECT_EQ(g[1]["Nombre"], "CAL-2:GEN1");
  EXPECT_EQ(g[1]["Tipo"], "RendimientoConstante");
  EXPECT_EQ(g[1]["PotenciaNominal"], "0.00");
  EXPECT_EQ(g[1]["RendimientoEstacional"], "0.95");  // no consumption: the entered value
  EXPECT_EQ(g[2]["RendimientoNominal"], "0.95");
  EXPECT_EQ(g[2]["RendimientoEstacional"], "0.95");
  EXPECT_EQ(g[2]["VectorEnergetico"], "GASNATURAL");
  // A heat pump without electric input: no division.
  EXPECT_EQ(g[3]["PotenciaNominal"], "0.00");
  EXPECT_EQ(g[3]["RendimientoNominal"], "0.00");
}

TEST_F(SistemasXML, CombinadoYRefrigeracion) {
  Sistema("Calefaccion+Refrigeracion", [](Instalaciones& r) {
    r.Seleccion = "Equipo Split";
    r.NEquipos = 2;
    r.WeCalor1 = 1.5f;
    r.QcalorBC1 = 4.5f;
    r.WeFrio1 = 1.2f;
    r.QFrioTot1 = 3.6f;
  });
  Sistema("Refrigeracion", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });  // no row
  Sistema("Refrigeracion", [](Instalaciones& r) { r.Seleccion = "Rend. estacional (agua) "; });  // no row
  Sistema("Refrigeracion", [](Instalaciones& r) {
    r.Seleccion = "Enfriadora agua cond.aire";
    r.WeFrio1 = 10;
    r.QFrioTot1 = 25;
  });
  Sistema("Calefaccion+Refrigeracion", [](Instalaciones& r) {
    r.Seleccion = "Rend. estacional (agua)";
    r.RendCalorEst = 0.95f;
    r.RendFrioEst = 2.5f;
    r.CombEst = "Electricidad";
  });
  Sistema("Calefaccion+Refrigeracion", [](Instalaciones& r) { r.Seleccion = "Enfriadora agua cond.aire"; });
  const auto g = De("Generador");
  ASSERT_EQ(g.size(), 5u);
  EXPECT_EQ(g[0]["Nombre"], "CALREF-1:GEN1");
  EXPECT_EQ(g[0]["Multiplicador"], "2");
  EXPECT_EQ(g[0]["Tipo"], "ExpansionDirectaAireAire");
  EXPECT_EQ(g[0]["Servicio"], "CAL");
  EXPECT_EQ(g[0]["PotenciaNominal"], "1.50");
  EXPECT_EQ(g[0]["RendimientoNominal"], "3.00");
  EXPECT_EQ(g[0]["RendimientoEstacional"], "0.00");
  EXPECT_EQ(g[1]["Nombre"], "CALREF-1:GEN1");
  EXPECT_EQ(g[1]["Servicio"], "REF");
  EXPECT_EQ(g[1]["PotenciaNominal"], "1.20");
  EXPECT_EQ(g[1]["RendimientoNominal"], "3.00");
  EXPECT_EQ(g[2]["Nombre"], "REF-3:GEN1");
  EXPECT_EQ(g[2]["Tipo"], "ExpansionDirectaAireAgua");
  EXPECT_EQ(g[2]["RendimientoNominal"], "2.50");
  EXPECT_EQ(g[3]["Nombre"], "CALREF-2:GEN1");
  EXPECT_EQ(g[3]["Servicio"], "CAL");
  EXPECT_EQ(g[3]["RendimientoEstacional"], "0.95");
  EXPECT_EQ(g[4]["Servicio"], "REF");
  EXPECT_EQ(g[4]["RendimientoNominal"], "2.50");
  EXPECT_EQ(g[4]["RendimientoEstacional"], "2.50");
}

TEST_F(SistemasXML, AguaCaliente) {
  Sistema("ACS", [](Instalaciones& r) {
    r.Seleccion = "1 Caldera";
    r.TipoGenerador1 = "Condensacion";
    r.QcalorCaldera1 = 24;
    r.RendCalor1 = 0.98f;
    r.CombCalor1 = "GasNatural";
  });
  Instalaciones& bc = Sistema("ACS", [](Instalaciones& r) {
    r.Seleccion = "1 BC aire-agua + 1 Caldera";
    r.NEquipos = 3;
    r.WeCalor1 = 2;
    r.QcalorBC1 = 5;
    r.TipoGenerador2 = "Convencional";
    r.QcalorCaldera2 = 20;
    r.RendCalor2 = 0.85f;
    r.CombCalor2 = "GLP";
  });
  instal::ConsumoTotal(bc) = 100;
  instal::ProduccionTotal(bc) = 180;
  Sistema("ACS", [](Instalaciones& r) {
    r.Seleccion = "1 Termo electrico";
    r.QApoyoEquipo = 1.5f;
  });
  Sistema("ACS", [](Instalaciones& r) {
    r.Seleccion = "1 BC aire-agua dedicada";
    r.SCOP = 2.65f;
  });
  const auto g = De("Generador");
  ASSERT_EQ(g.size(), 5u);
  EXPECT_EQ(g[0]["Nombre"], "ACS-1:GEN1");
  EXPECT_EQ(g[0]["Tipo"], "CalderaCondensacion");
  EXPECT_EQ(g[0]["Servicio"], "ACS");
  EXPECT_EQ(g[0]["PotenciaNominal"], "24.00");
  EXPECT_EQ(g[0]["RendimientoNominal"], "0.98");
  EXPECT_EQ(g[0]["RendimientoEstacional"], "0.00");
  EXPECT_EQ(g[0]["VectorEnergetico"], "GASNATURAL");
  EXPECT_EQ(g[1]["Nombre"], "ACS-2:GEN1");
  EXPECT_EQ(g[1]["RendimientoNominal"], "2.50");
  EXPECT_EQ(g[1]["RendimientoEstacional"], "1.80");
  // The second generator carries its units like every other one.
  EXPECT_EQ(g[2]["Nombre"], "ACS-2:GEN2");
  EXPECT_EQ(g[2].Nombres(), kCamposGenerador);
  EXPECT_EQ(g[2]["Multiplicador"], "3");
  EXPECT_EQ(g[2]["Tipo"], "CalderaConvencional");
  EXPECT_EQ(g[2]["RendimientoEstacional"], "1.80");
  EXPECT_EQ(g[2]["VectorEnergetico"], "GLP");
  EXPECT_EQ(g[3]["Tipo"], "CalderaElectrica");
  EXPECT_EQ(g[3]["PotenciaNominal"], "1.50");
  EXPECT_EQ(g[3]["RendimientoEstacional"], "1.00");
  EXPECT_EQ(g[4]["PotenciaNominal"], "0.00");
  EXPECT_EQ(g[4]["RendimientoNominal"], "2.65");
}

TEST_F(SistemasXML, NombresEnElOrdenDeLaLista) {
  Sistema("Calefaccion", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });
  Sistema("ACS+Calefaccion", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });
  Sistema("ACS+Calefaccion+Refrigeracion", [](Instalaciones& r) { r.Seleccion = "1 BC aire-agua"; });
  Sistema("Calefaccion", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });
  EXPECT_EQ(NombresDe(De("Generador")), (std::vector<std::string>{"CAL-1:GEN1", "ACSCAL-1:GEN1", "CAL-2:GEN1"}));
}

TEST_F(SistemasXML, GeneradoresDeApoyo) {
  // A building without systems: the three, numbered 1.
  Generales([](DatosGenerales& d) {
    d.Equipos_Defecto = "SI";
    d.PerfilUso = 4;
  });
  C().DefectoACS[0] = 120;
  C().DefectoCalefaccion[0] = 300;
  C().DefectoRefrigeracion[0] = 50;
  C().RendACS = 0.92f;
  C().CombACS = "Electricidad";
  C().RendCale = 0.85f;
  C().CombCale = "GasNatural";
  C().RendRefri = 1.4f;
  C().CombRefri = "Electricidad";
  auto g = De("Generador");
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(NombresDe(g), (std::vector<std::string>{"ACS-1:SUS", "CAL-1:SUS", "REF-1:SUS"}));
  EXPECT_EQ(g[0]["Tipo"], "CalderaElectrica");  // tertiary building
  EXPECT_EQ(g[0]["Multiplicador"], "1");
  EXPECT_EQ(g[0]["PotenciaNominal"], "0.00");
  EXPECT_EQ(g[0]["RendimientoNominal"], "0.92");
  EXPECT_EQ(g[0]["RendimientoEstacional"], "0.92");
  EXPECT_EQ(g[1]["Tipo"], "CalderaConvencional");
  EXPECT_EQ(g[1]["VectorEnergetico"], "GASNATURAL");
  EXPECT_EQ(g[2]["Tipo"], "ExpansionDirectaAireAgua");
  EXPECT_EQ(g[2]["Servicio"], "REF");
  // One "ACS+Calefaccion" and one "ACS" system: the hot-water support is the third.
  Sistema("ACS+Calefaccion", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });
  Sistema("ACS", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });
  C().DefectoCalefaccion[0] = 0;
  C().DefectoRefrigeracion[0] = 0;
  Generales([](DatosGenerales& d) { d.PerfilUso = 0; });
  g = De("Generador");
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[2]["Nombre"], "ACS-3:SUS");
  EXPECT_EQ(g[2]["Tipo"], "CalderaConvencional");
  // Without default equipment, nothing.
  Generales([](DatosGenerales& d) { d.Equipos_Defecto = "NO"; });
  EXPECT_EQ(De("Generador").size(), 2u);
}

// --- Solar generators --------------------------------------------------------------------------

TEST_F(SistemasXML, Solares) {
  Generales([](DatosGenerales& d) {
    d.N_colec_term = 10;
    d.Sup_colec_term = 2;
    d.AA_colec_term = 0.75f;
    d.PotPico_FV = 3;
    d.PotPico_FV3 = 1.5f;
    d.Super_FV = 20;
    d.Super_FV3 = 10;
  });
  // Without radiation on the collectors, no collector field.
  Sistema("ACS", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });
  EXPECT_TRUE(De("GeneradorTermosolar").empty());
  C().RadiacionCaptadores[6] = 800;
  C().RadiacionCaptadores[0] = -5;  // not a month
  // Two hot-water systems share one field.
  Sistema("ACS+Calefaccion", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });
  const auto t = De("GeneradorTermosolar");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Nombres(), (std::vector<std::string>{"Id", "Nombre", "Multiplicador", "Tipo", "Servicio",
                                                       "PotenciaNominal", "Eficiencia", "Superficie"}));
  EXPECT_EQ(t[0]["Nombre"], "SOLTER:CAP");
  EXPECT_EQ(t[0]["Tipo"], "Otro");
  EXPECT_EQ(t[0]["PotenciaNominal"], "14.00");
  EXPECT_EQ(t[0]["Eficiencia"], "0.75");
  EXPECT_EQ(t[0]["Superficie"], "20.00");
  const auto fv = De("GeneradorElectrico");
  ASSERT_EQ(fv.size(), 1u);
  EXPECT_EQ(fv[0].Nombres(),
            (std::vector<std::string>{"Id", "Nombre", "Multiplicador", "Tipo", "PotenciaNominal", "Eficiencia", "Superficie"}));
  EXPECT_EQ(fv[0]["Nombre"], "SOLFOT:FV");
  EXPECT_EQ(fv[0]["PotenciaNominal"], "4.50");
  EXPECT_EQ(fv[0]["Eficiencia"], "0.18");
  EXPECT_EQ(fv[0]["Superficie"], "30.00");
}

TEST_F(SistemasXML, SinSistemaDeAguaCalienteNiPicoNoHaySolares) {
  C().RadiacionCaptadores[7] = 500;
  Generales([](DatosGenerales& d) {
    d.N_colec_term = 10;
    d.Sup_colec_term = 2;
    d.Super_FV = 20;
  });
  Sistema("ACS+Calefaccion+Refrigeracion", [](Instalaciones& r) { r.Seleccion = "1 BC aire-agua"; });
  Sistema("Calefaccion", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });
  EXPECT_TRUE(De("GeneradorTermosolar").empty());
  EXPECT_TRUE(De("GeneradorElectrico").empty());
}

// --- Secondary systems and ventilation ---------------------------------------------------------

TEST_F(SistemasXML, SistemasSecundarios) {
  Sistema("Calefaccion", [](Instalaciones& r) {
    r.Seleccion = "1 Caldera";
    r.Emisor = "Radiadores";
    r.NEquipos = 3;
  });
  Sistema("ACS", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });
  Sistema("Calefaccion", [](Instalaciones& r) {
    r.Seleccion = "1 Caldera";
    r.Emisor = "Fancoil + Sist.Vent.";
  });
  Sistema("Refrigeracion", [](Instalaciones& r) { r.Seleccion = "Enfriadora agua cond.aire"; });
  Sistema("Calefaccion", [](Instalaciones& r) { r.Seleccion = "Equipo Split"; });
  Sistema("Calefaccion+Refrigeracion", [](Instalaciones& r) { r.Seleccion = "Caudal refrigerante variable"; });
  Sistema("Calefaccion+Refrigeracion", [](Instalaciones& r) { r.Seleccion = "Equipo MultiSplit"; });
  Sistema("ACS+Calefaccion+Refrigeracion", [](Instalaciones& r) { r.Seleccion = "1 BC aire-agua"; });
  Generales([](DatosGenerales& d) { d.TipoVentilacion2 = "Hibrida"; });
  const auto s = De("SistemaSecundario");
  ASSERT_EQ(s.size(), 6u);  // no "ACS", no triple-service system, no "VENT"
  EXPECT_EQ(s[0].Nombres(), (std::vector<std::string>{"Id", "Nombre", "Multiplicador", "Tipo", "Zonas",
                                                       "EnfriamientoEvaporativo", "RecuperacionEnergia",
                                                       "EnfriamientoGratuito"}));
  EXPECT_EQ(s[0]["Nombre"], "CAL-1");
  EXPECT_EQ(s[0]["Multiplicador"], "3");
  EXPECT_EQ(s[0]["Tipo"], "CalefactoAgua");
  EXPECT_EQ(s[0]["EnfriamientoGratuito"], "No");
  EXPECT_EQ(s[1]["Nombre"], "CAL-2");
  EXPECT_EQ(s[1]["Tipo"], "FanCoil");
  EXPECT_EQ(s[2]["Nombre"], "REF-1");
  EXPECT_EQ(s[2]["Tipo"], "Otro");
  EXPECT_EQ(s[3]["Tipo"], "");  // a cooling kind in a heating system
  EXPECT_EQ(s[4]["Nombre"], "CALREF-1");
  EXPECT_EQ(s[4]["Tipo"], "VRV");
  EXPECT_EQ(s[5]["Nombre"], "CALREF-2");
  EXPECT_EQ(s[5]["Tipo"], "MultiSplit");
}

TEST_F(SistemasXML, VentilacionTerciariaYResidencial) {
  struct Caso {
    int perfil;
    const char* manejo;
    const char* control;
    const char* tipoVentilacion;
    const char* tipo;        // "" = no VENT record
    const char* potencia;
    const char* caudal;
    const char* multiplicador;
  };
  const Caso casos[] = {
      {4, "TomaUT", "", "", "SoloVentilacion", "450.00", "3600.00", "1"},
      {4, "UTA", "Variador de frecuencia", "", "AireCaudalConstante", "120.00", "5000.00", "1"},
      {4, "UTA", "Sin variador de frecuencia", "", "AireCaudalVariable", "120.00", "5000.00", "1"},
      {4, "UTAprimario_a_unid_terminales", "", "", "ClimatizadoraAirePrimario", "120.00", "3600.00", "1"},
      {0, "UTA", "", "Mecanica", "SoloVentilacion", "120.00", "189.00", "10"},
      {1, "TomaUT", "", "Hibrida", nullptr, nullptr, nullptr, nullptr},
  };
  for (const Caso& c : casos) {
    Entorno otro;
    Edificio& e = otro.Activo();
    e.GetRecinto(0)->Volumen_total_m3 = 300;
    // The design flow of other uses is 12 air changes over 300 m3.
    ConVentilacion(e, [&](Ventilacion& v) { v.nrenovventilacion = c.perfil >= 3 ? 12.0f : 0.63f; });
    ConDatosGenerales(e, [&](DatosGenerales& d) {
      d.PerfilUso = c.perfil;
      d.ManejoVentilacion = c.manejo;
      d.ControlVent = c.control;
      d.TipoVentilacion2 = c.tipoVentilacion;
      d.PerdPresionToma = 75;
      d.Ventilacion = 3600;
      d.RendVentToma = 0.6f;
      d.WRecuperador = 120;
      d.CaudalUTA = 5000;
      d.NVBloqueF = 10;
      d.TipoCO2 = "SondaCO2 con freecooling";
      d.Recuperador = "SensibleSinBypass";
    });
    XMLNode vorda = XMLNode::createXMLTopNode("Vorda");
    EscribirSistemasXML(vorda);
    XMLNode vent = vorda.getChildNode("Sistemas").getChildNode("SistemaSecundario");
    SCOPED_TRACE(std::string(c.manejo) + " " + std::to_string(c.perfil));
    if (!c.tipo) {
      EXPECT_TRUE(vent.isEmpty());
      continue;
    }
    EXPECT_EQ(TextoDe(vent, "Nombre"), "VENT");
    EXPECT_EQ(TextoDe(vent, "Tipo"), c.tipo);
    EXPECT_EQ(TextoDe(vent, "PotenciaVentilacion"), c.potencia);
    EXPECT_EQ(TextoDe(vent, "CaudalImpulsion"), c.caudal);
    EXPECT_EQ(TextoDe(vent, "Multiplicador"), c.multiplicador);
    EXPECT_EQ(TextoDe(vent, "RecuperacionEnergia"), "Si");
    EXPECT_EQ(TextoDe(vent, "EnfriamientoGratuito"), c.perfil >= 3 ? "Si" : "No");
    const std::vector<std::string> terciario = {"Id", "Nombre", "Multiplicador", "Tipo", "Zonas", "PotenciaVentilacion",
                                                "CaudalImpulsion", "EnfriamientoGratuito", "EnfriamientoEvaporativo",
                                                "RecuperacionEnergia"};
    const std::vector<std::string> residencial = {"Id", "Nombre", "Multiplicador", "Tipo", "Zonas",
                                                  "PotenciaVentilacion", "CaudalImpulsion", "EnfriamientoEvaporativo",
                                                  "RecuperacionEnergia", "EnfriamientoGratuito"};
    EXPECT_EQ(Nombres(vent), c.perfil >= 3 ? terciario : residencial);
  }
}

TEST_F(SistemasXML, TomaUTSinRendimiento) {
  Generales([](DatosGenerales& d) {
    d.PerfilUso = 5;
    d.ManejoVentilacion = "TomaUT";
    d.PerdPresionToma = 75;
    d.Ventilacion = 3600;
    d.RendVentToma = 0;
  });
  const auto s = De("SistemaSecundario");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0]["PotenciaVentilacion"], "0.00");
}

// --- Pumps and fans ------------------------------------------------------------------------------

TEST_F(SistemasXML, Bombas) {
  Instalaciones& cal = Sistema("Calefaccion", [](Instalaciones& r) {
    r.CaudalGEN1 = 3600;
    r.PGEN1 = 10;
    r.RendGEN1 = 0.5f;
    r.controlGEN1 = "Cte";
    r.CaudalGEN2 = 3600;
    r.PGEN2 = 10;
    r.RendGEN2 = 0.5f;
    r.controlGEN2 = "Vble P=Cte";
    r.CaudalSBZ = 1000;
    r.RendSBZ = 0;
    r.PSBZ = 5;
    r.CaudalRET = 200;
    r.NEquipos = 2;
  });
  cal.ConsumoBombaGEN1 = 1234567;
  cal.ConsumoBombaGEN2 = 1000;
  cal.ConsumoBombaSBZ = 500;
  cal.ConsumoBombaRET = 10;
  Instalaciones& comb = Sistema("Calefaccion+Refrigeracion");
  comb.ConsumoBombaGEN1C = 300000;
  comb.ConsumoBombaGEN1R = 200000;
  comb.ConsumoBombaGEN1 = 500000;
  comb.ConsumoBombaSBZC = 10;
  comb.ConsumoBombaSBZ = 10;
  comb.ConsumoBombaINT = 1000;
  Instalaciones& ref = Sistema("Refrigeracion");
  ref.ConsumoBombaSBZ = 2000;
  ref.ConsumoBombaINT = 3000;
  Instalaciones& triple = Sistema("ACS+Calefaccion+Refrigeracion");
  triple.ConsumoBombaGEN1 = 1000;
  triple.ConsumoVentUTC = 5;
  const auto b = De("VentiladorBomba");
  std::vector<std::string> lista;
  for (const Registro& r : b) lista.push_back(r["Nombre"] + " " + r["Servicio"] + " " + r["ConsumoAnual"]);
  EXPECT_EQ(lista, (std::vector<std::string>{"CAL-1:BSBZ CAL 0.50", "CAL-1:BGEN1 CAL 1234.57", "CAL-1:BGEN2 CAL 1.00",
                                             "CAL-1:BRET ACS 0.01", "CALREF-1:SBZ CAL REF 0.01",
                                             "CALREF-1:BGEN1 CAL REF 500.00", "CALREF-1:BINT CAL REF 1.00",
                                             "REF-1:BSBZ REF 2.00", "REF-1:BINT REF 3.00"}));
  EXPECT_EQ(b[0].Nombres(), (std::vector<std::string>{"Id", "Nombre", "Multiplicador", "Tipo", "Servicio", "Caudal",
                                                       "PotenciaEspecifica", "ConsumoAnual"}));
  EXPECT_EQ(b[0]["PotenciaEspecifica"], "0.00");  // efficiency 0
  EXPECT_EQ(b[1]["Multiplicador"], "2");
  EXPECT_EQ(b[1]["Tipo"], "Bomba");
  EXPECT_EQ(b[1]["Caudal"], "3600.00");
  EXPECT_EQ(b[1]["PotenciaEspecifica"], "196.00");
  EXPECT_EQ(b[2]["PotenciaEspecifica"], "196.44");
  EXPECT_EQ(b[3]["Caudal"], "200.00");
}

TEST_F(SistemasXML, BombasSolaresYVentiladores) {
  Generales([](DatosGenerales& d) {
    d.Caudal_Col_ST = 3600;
    d.PerdP_Col_ST = 5.5f;
    d.WBombCAPST = 1500;
    d.WBombRECST = 100;
  });
  // Without radiation on the collectors, no solar pump.
  EXPECT_TRUE(De("VentiladorBomba").empty());
  C().RadiacionCaptadores[1] = 10;
  Instalaciones& acscal = Sistema("ACS+Calefaccion", [](Instalaciones& r) {
    r.CaudalVent = 1200;
    r.SaltoPVent = 150;
    r.rendVent = 0.6f;
  });
  acscal.ConsumoVentUTC = 35.5f;
  acscal.ConsumoVentUTR = 2;
  Instalaciones& ref = Sistema("Refrigeracion", [](Instalaciones& r) {
    r.CaudalVent = 1000;
    r.rendVent = 0;
  });
  ref.ConsumoVentUTR = 1234.567f;
  Instalaciones& comb = Sistema("Calefaccion+Refrigeracion");
  comb.ConsumoVentUTC = 1;
  comb.ConsumoVentUTR = 2;
  const auto b = De("VentiladorBomba");
  std::vector<std::string> lista;
  for (const Registro& r : b) lista.push_back(r["Nombre"] + " " + r["Tipo"] + " " + r["Servicio"] + " " + r["ConsumoAnual"]);
  EXPECT_EQ(lista, (std::vector<std::string>{"SOLTER:BREC Bomba ACS 0.10", "SOLTER:BCAP Bomba ACS 1.50",
                                             "ACSCAL-1:VENUT Ventilador CAL 35.50", "ACSCAL-1:VENUT Ventilador REF 2.00",
                                             "REF-1:VENUT Ventilador REF 1234.57",
                                             "CALREF-1:VENUT Ventilador CAL REF 3.00"}));
  // 0.55 efficiency at constant speed: 9800 × 5.5 × 3600 / 3600000 / 0.55 W per 1 m3/s.
  EXPECT_EQ(b[1]["PotenciaEspecifica"], "98.00");
  EXPECT_EQ(b[1]["Multiplicador"], "1");
  // The fans' power itself, in kW: 1200 / 3600 × 150 / 0.6 W.
  EXPECT_EQ(b[2]["PotenciaEspecifica"], "0.08");
  EXPECT_EQ(b[2]["Caudal"], "1200.00");
  EXPECT_EQ(b[4]["PotenciaEspecifica"], "0.00");
}

// --- Stores --------------------------------------------------------------------------------------

TEST_F(SistemasXML, Acumuladores) {
  Sistema("ACS", [](Instalaciones& r) { r.Seleccion = "1 Calentador"; });
  Sistema("ACS", [](Instalaciones& r) {
    r.Seleccion = "1 Caldera";
    r.Volumen = 150;
    r.UA_deposito = 1.5f;
    r.TaltaD = 60;
  });
  Sistema("ACS+Calefaccion", [](Instalaciones& r) { r.Seleccion = "1 Caldera Mixta"; });
  Sistema("ACS+Calefaccion", [](Instalaciones& r) { r.Seleccion = "1 BC aire-agua"; });
  Sistema("Calefaccion", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });
  Sistema("ACS+Calefaccion+Refrigeracion");
  Generales([](DatosGenerales& d) {
    d.Volumen_Dep_ST = 2000;
    d.UA_Dep_ST = 5;
  });
  auto a = De("Acumulador");
  EXPECT_EQ(NombresDe(a), (std::vector<std::string>{"ACS-2:ACU", "ACSCAL-2:ACU"}));
  EXPECT_EQ(a[0].Nombres(), (std::vector<std::string>{"Id", "Nombre", "Multiplicador", "Tipo", "Servicio", "Volumen",
                                                       "Perdidas", "Temperatura"}));
  EXPECT_EQ(a[0]["Tipo"], "AcumuladorAguaCaliente");
  EXPECT_EQ(a[0]["Volumen"], "150.00");
  EXPECT_EQ(a[0]["Perdidas"], "1.50");
  EXPECT_EQ(a[0]["Temperatura"], "60.00");
  C().RadiacionCaptadores[12] = 1;
  a = De("Acumulador");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[2]["Nombre"], "SOLTER:ACU");
  EXPECT_EQ(a[2]["Volumen"], "2000.00");
  EXPECT_EQ(a[2]["Perdidas"], "5.00");
  EXPECT_EQ(a[2]["Temperatura"], "0.00");
  // A negative yearly radiation is no solar installation.
  C().RadiacionCaptadores[12] = -1;
  EXPECT_EQ(De("Acumulador").size(), 2u);
}

TEST_F(SistemasXML, AcumuladorSolarSinSistemasOConInteracumulador) {
  C().RadiacionCaptadores[3] = 5;
  EXPECT_EQ(NombresDe(De("Acumulador")), std::vector<std::string>{"SOLTER:ACU"});  // no system
  Sistema("ACS", [](Instalaciones& r) {
    r.Seleccion = "1 Interacumulador electrico";
    r.Alimentacion2 = "Recirculado solar";
  });
  EXPECT_EQ(NombresDe(De("Acumulador")), std::vector<std::string>{"ACS-1:ACU"});
}

TEST_F(SistemasXML, OrdenDeLosRegistros) {
  Generales([](DatosGenerales& d) {
    d.PotPico_FV = 1;
    d.Equipos_Defecto = "SI";
    d.PerfilUso = 4;
    d.ManejoVentilacion = "TomaUT";
    d.WBombCAPST = 10;
  });
  C().DefectoACS[0] = 1;
  C().RadiacionCaptadores[5] = 100;
  Instalaciones& i = Sistema("ACS", [](Instalaciones& r) { r.Seleccion = "1 Caldera"; });
  i.ConsumoBombaDEP = 10;
  i.ConsumoVentUTC = 1;
  std::vector<std::string> orden;
  for (const Registro& r : Escribir()) orden.push_back(r.elemento + " " + r["Nombre"]);
  EXPECT_EQ(orden, (std::vector<std::string>{"Generador ACS-1:GEN1", "Generador ACS-2:SUS",
                                             "GeneradorTermosolar SOLTER:CAP", "GeneradorElectrico SOLFOT:FV",
                                             "SistemaSecundario VENT", "VentiladorBomba ACS-1:BDEP",
                                             "VentiladorBomba SOLTER:BCAP", "VentiladorBomba ACS-1:VENUT",
                                             "Acumulador ACS-1:ACU", "Acumulador SOLTER:ACU"}));
}

}  // namespace
}  // namespace prueba_escritor
