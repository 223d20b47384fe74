// Variables of the space, operation, auxiliary energy, lighting, secondary
// systems and the photovoltaic sentence.

#include "app/reports/tests/listas_prueba.h"

namespace listas::prueba {
namespace {

std::vector<std::string> Nombres(const std::vector<VBLE>& v) {
  std::vector<std::string> n;
  for (const VBLE& x : v) n.push_back(x.Nombre);
  return n;
}

TEST_F(ListasCertificado, EspaciosTextoDelPerfilDeUso) {
  struct Caso {
    int perfil;
    const char* texto;
  };
  for (const Caso& c : {Caso{0, "residencial-24h-baja"}, Caso{2, "residencial-24h-baja"},
                        Caso{3, "noresidencial-8h-baja"}, Caso{4, "noresidencial-8h-media"},
                        Caso{8, "noresidencial-12h-alta"}, Caso{14, "noresidencial-24h-alta"},
                        Caso{15, "perfildeusuario"}}) {
    Datos([&](DatosGenerales& d) { d.PerfilUso = c.perfil; });
    Espacios();
    EXPECT_EQ(Variable("PERFILUSO"), c.texto) << c.perfil;
    EXPECT_EQ(Variable("OPERACIONESP"), c.perfil < 3 ? "17/20-25/27" : "20-25") << c.perfil;
  }
}

TEST_F(ListasCertificado, EspaciosVariablesResidencialYTerciario) {
  Datos([](DatosGenerales& d) {
    d.PerfilUso = 1;
    d.EPotIluMax = 10;
    d.VEII = 2.5f;
  });
  modelo.ListaVariables.emplace_back("ANTERIOR", "x");
  Espacios();
  const std::vector<std::string> residencial = {
      "ANTERIOR",        "NOMBREESP",        "SUPERFICIEESP",   "VOLUMENESP",         "PERFILUSO",
      "ACONDESP",        "VENTILACIONESP",   "OPERACIONESP",    "CONSUMOBOMBAACS",    "CONSUMOBOMBACAL",
      "CONSUMOBOMBAREF", "CONSUMOVENTREF",   "CONSUMOVENTCAL",  "CONSUMOVENTREC",     "NOMBRETORRE",
      "TIPOTORRE",       "SERVICIOTORRE",    "CONSUMOTORRE",    "POTILU",             "VEEI",
      "ILUMINACIONESP",  "TORREREFRIGERACION", "SISTEMASSECUNDARIOS", "H5FRASE",      "VENTYBOMB"};
  EXPECT_EQ(Nombres(modelo.ListaVariables), residencial);
  EXPECT_EQ(Variable("POTILU"), "10");
  EXPECT_EQ(Variable("VEEI"), "2,5");
  EXPECT_EQ(Variable("ILUMINACIONESP"), "400");
  EXPECT_EQ(Variable("TORREREFRIGERACION"), "Solo en terciario");
  EXPECT_EQ(Variable("SISTEMASSECUNDARIOS"), "Solo en terciario");
  EXPECT_EQ(Variable("NOMBRETORRE"), "-");
  EXPECT_EQ(Variable("VENTYBOMB"), "");

  modelo.ListaVariables.clear();
  Datos([](DatosGenerales& d) {
    d.PerfilUso = 6;
    d.VEII = 0;
    d.ManejoVentilacion = "UTAprimario_Ventilacion_indep.";
    d.Recuperador = "no";
    d.TipoCO2 = "Proporcional al nº personas (sonda CO2)";
  });
  Espacios();
  ASSERT_EQ(modelo.ListaVariables.size(), 35u);
  EXPECT_EQ(Variable("ILUMINACIONESP"), "-");
  EXPECT_EQ(Variable("TORREREFRIGERACION"), "No existen");
  EXPECT_EQ(Variable("SISTEMASSECUNDARIOS"), "");
  const std::vector<std::pair<std::string, std::string>> secundario = {
      {"NOMBRESECUNDARIO", "UTA de aire primario"},
      {"TIPOSECUNDARIO", "UTA de aire primario y ventilación independiente"},
      {"ZONASECUNDARIO", "Única"},
      {"POTCALSEC", "0,0"},
      {"POTFRIOSEC", "0,0"},
      {"RENDCALSEC", "-"},
      {"RENDFRIOSEC", "-"},
      {"ENFGRATUITO", "No"},
      {"ENFEVAP", "No"},
      {"RECEENE", "Sí"},
      {"CONTROLSEC", "Ventilación con sonda CO2"}};
  for (std::size_t k = 0; k < secundario.size(); ++k) {
    EXPECT_EQ(modelo.ListaVariables[22 + k].Nombre, secundario[k].first);
    EXPECT_EQ(modelo.ListaVariables[22 + k].Valor, secundario[k].second) << secundario[k].first;
  }
  EXPECT_EQ(modelo.ListaVariables[33].Nombre, "H5FRASE");

  struct Caso {
    const char* recuperador;
    const char* co2;
    const char* receene;
    const char* control;
  };
  for (const Caso& c : {Caso{"No", "SondaCO2 con freecooling", "No", "Ventilación fijada en coef. operacionales"},
                        Caso{"", "", "Sí", "Ventilación fijada en coef. operacionales"}}) {
    Datos([&](DatosGenerales& d) {
      d.Recuperador = c.recuperador;
      d.TipoCO2 = c.co2;
    });
    Espacios();
    EXPECT_EQ(Variable("RECEENE"), c.receene);
    EXPECT_EQ(Variable("CONTROLSEC"), c.control);
  }
}

TEST_F(ListasCertificado, EspaciosSuperficiesVentilacionYConsumosAuxiliares) {
  Zona().Suelo_habitable_m2 = 100;
  Zona().Volumen_total_m3 = 250;
  Ventilacion v = E().GetVentilacion();
  v.nrenovventilacion = 0.63f;
  E().SetVentilacion(v);
  Bloque().ElecBombasACS[0] = 12.5f;
  Bloque().ElecBombasCalefaccion[0] = 123456.7f;
  Bloque().ElecBombasRefrigeracion[0] = 0;
  for (std::size_t m = 1; m <= 12; ++m) {
    Bloque().ElecVentiladoresRefrigeracion[m] = 1.5f;
    Bloque().ElecVentiladoresCalefaccion[m] = m <= 6 ? 2.0f : 0.0f;
  }
  Bloque().ElecVentiladoresRefrigeracion[0] = 999;  // the annual entry is not read
  Bloque().EFinalVentilacion[0] = 2.5f;
  Espacios();
  EXPECT_EQ(Variable("NOMBREESP"), "Espacio");
  EXPECT_EQ(Variable("SUPERFICIEESP"), "100");
  EXPECT_EQ(Variable("VOLUMENESP"), "250");
  EXPECT_EQ(Variable("ACONDESP"), "ACOND");
  EXPECT_EQ(Variable("VENTILACIONESP"), "157,5");
  EXPECT_EQ(Variable("CONSUMOBOMBAACS"), "12,50");
  EXPECT_EQ(Variable("CONSUMOBOMBACAL"), "123457,00");  // 123456.703125: six integer digits, decimals past the five
  EXPECT_EQ(Variable("CONSUMOBOMBAREF"), "0,00");
  EXPECT_EQ(Variable("CONSUMOVENTREF"), "18,00");
  EXPECT_EQ(Variable("CONSUMOVENTCAL"), "12,00");
  EXPECT_EQ(Variable("CONSUMOVENTREC"), "250,00");
}

TEST_F(ListasCertificado, EspaciosFraseFotovoltaica) {
  struct Caso {
    const char* nombre;
    int perfil;
    const char* modo;
    const char* reforma;
    const char* integral;
    float total, cubierta, captadores, fv1, fv2, fv3;
    const char* frase;
  };
  const char* kNoAplica = "No es de aplicación en este caso.  Cumple";
  const char* kMenor =
      "No es de aplicación por ser la superficie útil construida + aparcamientos menor de 1000 m2. Cumple";
  const Caso casos[] = {
      {"nuevo con 10 kW", 1, "Nuevo", "", "No", 2000, 400, 50, 4, 4, 2,
       "Pot.fotovoltaica requerida = 10,0 kW  Pot.fotovoltaica instalada = 10,0 kW. Cumple"},
      {"nuevo con 9,9 kW", 1, "Nuevo", "", "No", 2000, 400, 50, 9.9f, 0, 0,
       "Pot.fotovoltaica requerida = 10,0 kW  Pot.fotovoltaica instalada = 9,9 kW. No Cumple"},
      {"captadores en 250 m2", 1, "Nuevo", "", "No", 2000, 400, 250, 0, 0, 0,
       "Pot.fotovoltaica requerida = 0,0 kW  Pot.fotovoltaica instalada = 0,0 kW. Cumple"},
      {"terciario", 5, "Nuevo", "", "No", 2000, 1000, 0, 15, 0, 0,
       "Pot.fotovoltaica requerida = 20,0 kW  Pot.fotovoltaica instalada = 15,0 kW. No Cumple"},
      {"exactamente 1000 m2", 1, "Nuevo", "", "No", 1000, 400, 50, 0, 0, 0, kMenor},
      {"ampliación", 1, "Existente", "Ampliación", "No", 2000, 400, 50, 0, 0, 0, kNoAplica},
      {"ampliación con rehabilitación integral", 1, "Existente", "Ampliación", "Si", 2000, 400, 50, 12, 0, 0,
       "Pot.fotovoltaica requerida = 10,0 kW  Pot.fotovoltaica instalada = 12,0 kW. Cumple"},
      {"cambio de uso", 1, "Existente", "Cambio de uso", "No", 999, 400, 50, 0, 0, 0, kMenor},
      {"rehabilitación en minúsculas", 1, "Existente", "", "si", 2000, 400, 50, 0, 0, 0, kNoAplica},
  };
  for (const Caso& c : casos) {
    Datos([&](DatosGenerales& d) {
      d.PerfilUso = c.perfil;
      d.ModoTrabajo = c.modo;
      d.Reforma = c.reforma;
      d.RehabIntegralHE5 = c.integral;
      d.SuperficieTotalHE5 = c.total;
      d.SuperficieCubiertaHE5 = c.cubierta;
      d.SuperficieCaptadorestermHE5 = c.captadores;
      d.PotPico_FV = c.fv1;
      d.PotPico_FV2 = c.fv2;
      d.PotPico_FV3 = c.fv3;
    });
    Espacios();
    EXPECT_EQ(Variable("H5FRASE"), c.frase) << c.nombre;
  }
}

TEST_F(ListasCertificado, EspaciosIgualesEnAmbasVersiones) {
  Datos([](DatosGenerales& d) { d.PerfilUso = 9; });
  Espacios("Certi");
  const std::vector<VBLE> certificado = modelo.ListaVariables;
  modelo.ListaVariables.clear();
  Espacios("HE");
  ASSERT_EQ(modelo.ListaVariables.size(), certificado.size());
  for (std::size_t k = 0; k < certificado.size(); ++k) {
    EXPECT_EQ(modelo.ListaVariables[k].Nombre, certificado[k].Nombre);
    EXPECT_EQ(modelo.ListaVariables[k].Valor, certificado[k].Valor);
  }
  // A second fill appends a second set after the first.
  Espacios("HE");
  EXPECT_EQ(modelo.ListaVariables.size(), 2 * certificado.size());
}

}  // namespace
}  // namespace listas::prueba
