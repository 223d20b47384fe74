// The tree of hourly variables of a building: fixed groups, ventilation
// rules, the branches of the systems, the solar groups, and the work file it
// is built from.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/engine/horarios/horarios_arbol.h"
#include "app/engine/horarios/horarios_nombres.h"
#include "app/engine/horarios/tests/horarios_prueba.h"

namespace {

using horarios::ArbolVariables;
using horarios::NodoVariable;
using horarios::prueba::AnadirSistema;
using horarios::prueba::Raiz;
using horarios::prueba::TextoTrabajo;

class VariablesHorariasArbol : public ::prueba::Motor {
 protected:
  // The tree of the active building from a first item with these attributes.
  ArbolVariables Arbol(const std::string& atributos = "") {
    const XMLNode raiz = Raiz(TextoTrabajo(2, [&](int) { return atributos; }));
    return horarios::ArbolDeVariables(Activo(), raiz.getChildNode(0));
  }
  void General(const std::function<void(DatosGenerales&)>& cambio) {
    DatosGenerales d = Activo().GetDatosGenerales();
    cambio(d);
    Activo().SetDatosGenerales(d);
  }
  static std::vector<std::string> Textos(const ArbolVariables& a) {
    std::vector<std::string> t;
    for (const NodoVariable& n : a) t.push_back(n.texto);
    return t;
  }
  // The children of the root node `grupo`, in order.
  static std::vector<std::string> Hijos(const ArbolVariables& a, const std::string& grupo, int ocurrencia = 0) {
    std::vector<std::string> t;
    int vista = -1;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].nivel != 0 || a[i].texto != grupo || ++vista != ocurrencia) continue;
      for (std::size_t j = i + 1; j < a.size() && a[j].nivel > 0; ++j) t.push_back(a[j].texto);
    }
    return t;
  }
  static bool Tiene(const ArbolVariables& a, const std::string& texto) {
    return std::any_of(a.begin(), a.end(), [&](const NodoVariable& n) { return n.texto == texto; });
  }
};

TEST_F(VariablesHorariasArbol, GruposFijos) {
  const ArbolVariables a = Arbol();
  ASSERT_GE(a.size(), 2u);
  EXPECT_EQ(a[0], (NodoVariable{"Varios", 0}));
  EXPECT_EQ(a[1], (NodoVariable{"Demanda calef+refrig. DT(kWh)", 1}));
  std::vector<std::string> raices;
  for (const NodoVariable& n : a)
    if (n.nivel == 0) raices.push_back(n.texto);
  // A building without systems, solar thermal or photovoltaic installation.
  EXPECT_EQ(raices, (std::vector<std::string>{"Varios", "Local", "Exterior", "Operacionales y funcionales", "ACS",
                                              "Calefacción", "Refrigeración", "Ventilación"}));
  EXPECT_EQ(Hijos(a, "Exterior").size(), 15u);
  EXPECT_EQ(Hijos(a, "Operacionales y funcionales")[3], "Calor iuminación DILU(kWh)");
  EXPECT_EQ(Hijos(a, "ACS"), (std::vector<std::string>{"Demanda DACS(kWh)", "Caudal agua caliente CWT(l/h)",
                                                        "Temp. agua caliente TWC(ºC)",
                                                        "Calor aportado defecto DACSD(kWh)",
                                                        "Consumo defecto CACSD(kWh)"}));
  // Every variable of the fixed groups is one the chart draws at level 1.
  for (const NodoVariable& n : a)
    if (n.nivel == 1) { EXPECT_TRUE(horarios::EsVariableFija(n.texto)) << n.texto; }
}

TEST_F(VariablesHorariasArbol, ReglasDeVentilacion) {
  struct Caso {
    int perfil;
    const char* tipoVentilacion;
    const char* recuperador;
    const char* manejo;
    const char* co2;
    const char* humectacion;
    std::vector<std::string> condicionales;
  };
  const std::string QIR = "Calor intercambiado recuperador QIR(kWh)", TSR = "Temp. salida recuperador TSR(ºC)",
                    HBP = "Horas ByPass HBP(-)", HFC = "Horas FreeCooling HFC(-)",
                    QEH = "Calor extra humectador QEH(kWh)";
  const Caso casos[] = {
      // Residential: mechanical ventilation with a sensible recovery unit.
      {0, "Mecanica", "SensibleConBypass", "TomaUT", "", "HumectadorNo", {QIR, TSR, HBP}},
      {1, "Mecanica", "SensibleSinBypass", "", "", "", {QIR, TSR}},
      {2, "Hibrida", "SensibleConBypass", "", "", "", {}},
      {0, "Mecanica", "EntalpicoConBypass", "", "", "HumectadorVapor", {}},
      {0, "Mecanica", "No", "", "", "", {}},
      // Tertiary: nothing more with "TomaUT", whatever the rest says.
      {3, "Mecanica", "SensibleConBypass", "TomaUT", "SondaCO2 con freecooling", "HumectadorAgua", {}},
      {3, "", "SensibleConBypass", "UTAprimario_a_unid_terminales", "Coef. operacionales + freecooling",
       "HumectadorNo", {HFC, HBP, QIR, TSR}},
      {4, "", "EntalpicoSinBypass", "UTAprimario_Ventilacion_indep.", "Caudal definido en coef. operacionales",
       "HumectadorNo", {QIR, TSR}},
      {5, "", "EntalpicoConBypass", "UTAprimario_a_unid_terminales", "SondaCO2 con freecooling", "HumectadorVapor",
       {HFC, HBP, QIR, TSR, QEH}},
      {6, "", "No", "UTAprimario_a_unid_terminales", "Proporcional al nº personas (sonda CO2)", "HumectadorAgua",
       {QEH}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.perfil) + " " + c.recuperador + " " + c.manejo);
    General([&](DatosGenerales& d) {
      d.PerfilUso = c.perfil;
      d.TipoVentilacion2 = c.tipoVentilacion;
      d.Recuperador = c.recuperador;
      d.ManejoVentilacion = c.manejo;
      d.TipoCO2 = c.co2;
      d.UTAHumectacion = c.humectacion;
    });
    std::vector<std::string> esperados = {"Consumo ventilación CV(Wh)", "Demanda Sensible Ventilación DVENT(kWh)",
                                          "Caudal aire exterior CAE(m3/h)", "Caudal aire uta CUTA(m3/h)"};
    esperados.insert(esperados.end(), c.condicionales.begin(), c.condicionales.end());
    EXPECT_EQ(Hijos(Arbol(), "Ventilación"), esperados);
  }
}

TEST_F(VariablesHorariasArbol, RamasDeLosSistemas) {
  AnadirSistema(Activo(), "ACS", "1 Calentador", 2);
  AnadirSistema(Activo(), "ACS", "1 Calentador", 1);
  const ArbolVariables a = Arbol("1QACS_CL=\"1\" 1CACS_CL=\"1\" 1RendACS_CL=\"1\" 2QACS_CL=\"1\" 1TD1_=\"50\"");
  // Two system nodes of the same text, each with its installation node.
  EXPECT_EQ(Hijos(a, "Instalación ACS", 0),
            (std::vector<std::string>{"1 Calentador (2 equipos)", "Calor aporte Calentador 1QACS_CL(kWh)",
                                      "Consumo Calentador 1CACS_CL(kWh)", "Rendimiento Calentador 1RendACS_CL()",
                                      "Temp.salida depósito acs 1TD1_(ºC)"}));
  EXPECT_EQ(Hijos(a, "Instalación ACS", 1),
            (std::vector<std::string>{"1 Calentador (1 equipos)", "Calor aporte Calentador 2QACS_CL(kWh)"}));
  // Levels: system 0, installation 1, outputs 2.
  const auto sistema = std::find(a.begin(), a.end(), NodoVariable{"Instalación ACS", 0});
  ASSERT_NE(sistema, a.end());
  EXPECT_EQ(sistema[1].nivel, 1);
  EXPECT_EQ(sistema[2].nivel, 2);
}

TEST_F(VariablesHorariasArbol, ServiciosDeCadaTabla) {
  struct Caso {
    const char* servicio;
    const char* atributos;
    std::vector<std::string> salidas;
  };
  const Caso casos[] = {
      // "ACS+Calefaccion" takes its own codes, never those of "ACS".
      {"ACS+Calefaccion", "1QACS_CA=\"1\" 1QACC_CA=\"1\" 1WSBZ=\"1\"",
       {"Calor aporte Caldera 1QACC_CA(kWh)", "Consumo bomba zona calefacción 1WSBZ(Wh)"}},
      // A window unit heats: its COP before the split, its heat and consumption last.
      {"Calefaccion", "1QCAL_EV=\"1\" 1CCAL_EV=\"1\" 1RendCAL_EV=\"1\" 1QCAL_ES=\"1\" 1QREF_ES=\"1\" 1WSBZ=\"1\"",
       {"COP Equipo Ventana 1RendCAL_EV()", "Calor Equipo Split 1QCAL_ES(kWh)", "Calor Equipo Ventana 1QCAL_EV(kWh)",
        "Consumo Equipo Ventana 1CCAL_EV(kWh)", "Bomba distribución 1WSBZ(Wh)"}},
      // Seasonal-efficiency cooling: consumption before total cooling.
      {"Refrigeracion", "1QREF_RER=\"1\" 1CREF_RER=\"1\" 1QTREF_RER=\"1\" 1RendREF_RER=\"1\" 1WVEMI=\"1\"",
       {"Frio sensible E.Rend.Estacional 1QREF_RER(kWh)", "Consumo E.Rend.Estacional 1CREF_RER(kWh)",
        "Frio total E.Rend.Estacional 1QTREF_RER(kWh)", "EER E.Rend.Estacional 1RendREF_RER()",
        "Consumo ventiladores UT 1WVEMI(kWh)"}},
      // The combined service tests its own pump codes only.
      {"Calefaccion+Refrigeracion", "1WSBZ=\"1\" 1WSBZR=\"1\" 1WGEN1C=\"1\"",
       {"Bomba generador 1 1WGEN1C(Wh)", "Bomba distribución 1WSBZR(Wh)"}},
      {"ACS+Calefaccion+Refrigeracion", "1QACS_CA=\"1\" 1QCAL_CA=\"1\"", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.servicio);
    while (Activo().NumSistemasResidenciales() > 0) Activo().BorrarSistemaResidencial(0);
    AnadirSistema(Activo(), c.servicio);
    std::vector<std::string> esperados = {"1 Caldera (1 equipos)"};
    esperados.insert(esperados.end(), c.salidas.begin(), c.salidas.end());
    EXPECT_EQ(Hijos(Arbol(c.atributos), std::string("Instalación ") + c.servicio), esperados);
  }
}

TEST_F(VariablesHorariasArbol, DecimoSistemaYMayusculas) {
  for (int i = 0; i < 10; ++i) AnadirSistema(Activo(), "Calefaccion");
  // The attribute differs from the code only in letter case: the node keeps the code.
  const ArbolVariables a = Arbol("1qcal_ca=\"1\" 10QCAL_CA=\"1\" 10RendCAL_CA=\"1\"");
  EXPECT_EQ(Hijos(a, "Instalación Calefaccion", 0),
            (std::vector<std::string>{"1 Caldera (1 equipos)", "Calor aporte Caldera 1QCAL_CA(kWh)"}));
  EXPECT_EQ(Hijos(a, "Instalación Calefaccion", 9),
            (std::vector<std::string>{"1 Caldera (1 equipos)", "Calor aporte Caldera 10QCAL_CA(kWh)",
                                      "Rendimiento Caldera 10RendCAL_CA()"}));
  EXPECT_EQ(Hijos(a, "Instalación Calefaccion", 1), (std::vector<std::string>{"1 Caldera (1 equipos)"}));
}

TEST_F(VariablesHorariasArbol, GrupoSolarTermico) {
  struct Caso {
    float captada, tuberias, deposito;
    const char* atributos;
    bool grupo;
    bool deposito5;
    bool bombas;
  };
  const Caso casos[] = {
      {100, 10, 10, "PDS=\"1\" WDEPS=\"1\" WRECS=\"1\"", true, true, true},
      {100, 10, 10, "", true, false, false},
      {20, 10, 10, "PDS=\"1\"", false, false, false},  // exactly 0
      {10, 10, 10, "PDS=\"1\"", false, false, false},  // negative
      {0, 0, 0, "", false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.captada);
    BaseCalculo& b = Calculo().Base();
    b.EnergiaCaptadaSolar.fill(0);
    b.PerdidaTuberiasSolar.fill(0);
    b.PerdidaDepositoSolar.fill(0);
    // Spread over two months.
    b.EnergiaCaptadaSolar[6] = b.EnergiaCaptadaSolar[7] = c.captada / 2;
    b.PerdidaTuberiasSolar[6] = c.tuberias;
    b.PerdidaDepositoSolar[7] = c.deposito;
    const ArbolVariables a = Arbol(c.atributos);
    EXPECT_EQ(Tiene(a, "Inst.Solar térmica"), c.grupo);
    const std::vector<std::string> h = Hijos(a, "Inst.Solar térmica");
    if (!c.grupo) {
      EXPECT_TRUE(h.empty());
      continue;
    }
    for (const char* siempre : {"Rad.total captadores RTC(kWh)", "Aporte solar captadores EASC(kWh)",
                                "Pérdidas tuberias captadores PTCS(kWh)", "Consumo bomba captadores solares BCS(Wh)"})
      EXPECT_NE(std::find(h.begin(), h.end(), siempre), h.end()) << siempre;
    // The tank loss and its five temperatures come together.
    int deposito = 0;
    for (const std::string& t : h) deposito += t.find("PDS") != std::string::npos || t.find("TDS") != std::string::npos;
    EXPECT_EQ(deposito, c.deposito5 ? 6 : 0);
    EXPECT_EQ(std::count(h.begin(), h.end(), "Consumo bomba depósito solar BDEPS(Wh)"), c.bombas ? 1 : 0);
    EXPECT_EQ(std::count(h.begin(), h.end(), "Consumo bomba recirculación solar BRECS(Wh)"), c.bombas ? 1 : 0);
  }
}

TEST_F(VariablesHorariasArbol, GrupoFotovoltaico) {
  AnadirSistema(Activo(), "ACS");
  struct Caso {
    float p1, p2, p3;
    bool grupo;
  };
  for (const Caso& c : {Caso{0, 0, 2.5f, true}, Caso{1, 0, 0, true}, Caso{0, 0, 0, false}}) {
    General([&](DatosGenerales& d) {
      d.PotPico_FV = c.p1;
      d.PotPico_FV2 = c.p2;
      d.PotPico_FV3 = c.p3;
    });
    const ArbolVariables a = Arbol();
    // Without a solar-thermal group it follows the last system's branch.
    EXPECT_EQ(a[a.size() - 3] == (NodoVariable{"Fotovoltáica", 0}), c.grupo) << c.p3;
    EXPECT_EQ(Hijos(a, "Fotovoltáica").size(), c.grupo ? 2u : 0u);
  }
}

TEST_F(VariablesHorariasArbol, FicheroSinHoras) {
  AnadirSistema(Activo(), "ACS");
  AnadirSistema(Activo(), "Calefaccion", "1 BC aire-agua");
  prueba::Escribir(Database("PruebaBis.xml"), "<DatosVORDA6.1></DatosVORDA6.1>");
  ArbolVariables a;
  ASSERT_TRUE(horarios::ConstruirArbolVariables(Activo(), &a));
  EXPECT_EQ(Hijos(a, "Instalación ACS"), (std::vector<std::string>{"1 Caldera (1 equipos)"}));
  EXPECT_EQ(Hijos(a, "Instalación Calefaccion"), (std::vector<std::string>{"1 BC aire-agua (1 equipos)"}));
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(VariablesHorariasArbol, FicheroDeCadaEdificio) {
  prueba::Escribir(Database("PruebaBis.xml"), TextoTrabajo(1, [](int) { return std::string(); }));
  ASSERT_TRUE(Gestor().DuplicarActivo());
  ASSERT_TRUE(Gestor().DuplicarActivo());
  ASSERT_TRUE(Gestor().DuplicarActivo());
  ASSERT_TRUE(Gestor().ActivarEdificio("Mejora_3"));
  AnadirSistema(Activo(), "ACS", "1 Calentador");
  prueba::Escribir(Database("PruebaBisR3.xml"), TextoTrabajo(1, [](int) { return std::string("1QACS_CL=\"2\""); }));
  ArbolVariables a;
  ASSERT_TRUE(horarios::ConstruirArbolVariables(Activo(), &a));
  EXPECT_TRUE(Tiene(a, "Calor aporte Calentador 1QACS_CL(kWh)"));
}

TEST_F(VariablesHorariasArbol, FicherosQueNoSirven) {
  struct Caso {
    const char* nombre;
    const char* contenido;  // null: no file
    const char* mensaje;
  };
  const Caso casos[] = {
      {"falta", nullptr, "XML Parsing error inside file"},
      {"roto", "<DatosVORDA6.1><Item a=\"1\"></DatosVORDA6.1>", "XML Parsing error inside file"},
      {"otra raiz", "<Otra><Item/></Otra>", "First Tag should be 'DatosVORDA6.1'"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    host.Limpiar();
    std::filesystem::remove(Database("PruebaBis.xml"));
    if (c.contenido != nullptr) prueba::Escribir(Database("PruebaBis.xml"), c.contenido);
    ArbolVariables a = {{"anterior", 0}};
    EXPECT_FALSE(horarios::ConstruirArbolVariables(Activo(), &a));
    EXPECT_EQ(a, (ArbolVariables{{"anterior", 0}}));
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].titulo, "XML Parsing error");
    EXPECT_NE(host.mensajes[0].texto.find(c.mensaje), std::string::npos) << host.mensajes[0].texto;
    EXPECT_NE(host.mensajes[0].texto.find("PruebaBis.xml"), std::string::npos);
  }
}

}  // namespace
