// The closing sections of the base building: the gate, their order and
// each section with the worked examples of its rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "proyecto_canonico.h"
#include "resultados_prueba.h"

namespace prueba_escritor {
namespace {

const std::vector<std::string> kCierre = {"Instalaciones", "Sistemas", "Indicadores", "IndicadoresReferencia",
                                          "Tablas", "Escalas", "Calificacion", "RecomendacionesUso", "MedidasMejora",
                                          "InspeccionesObservaciones", "DatosBalance", "ResultadosBalance",
                                          "OtrosIndicadores"};

// Leaves only results write inside a system record.
const char* const kHojasDeResultado[] = {"ACSTotalProducido_1", "CaleTotalProducido_1", "FrioTotalProducido",
                                         "Caudal2BombaSBZ", "Caudal2BombaSBZR", "Caudal2VentUTC", "ConsumoVentUTR"};

int HojasDeResultado(XMLNode raiz) {
  int n = 0;
  for (int v = 0; !Vorda(raiz, v).isEmpty(); ++v) {
    XMLNode inst = Seccion(raiz, "Instalaciones", v);
    for (int s = 0; s < inst.nChildNode("Tipo_sistema"); ++s)
      for (const char* h : kHojasDeResultado) n += inst.getChildNode("Tipo_sistema", s).nChildNode(h);
  }
  return n;
}

// The children of a building's element from Instalaciones on.
std::vector<std::string> Cierre(XMLNode vorda) {
  std::vector<std::string> n = Nombres(vorda);
  const auto i = std::find(n.begin(), n.end(), "Instalaciones");
  return i == n.end() ? n : std::vector<std::string>(i, n.end());
}

// The canonical project (tertiary "Viejo" and "Mejora_1", residential
// "Mejora_2"), every building with results and every cell in the source.
struct Canonico {
  Canonico() {
    ConstruirProyectoCanonico(en);
    float k = 1;
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) {
      DarResultados(en.Edif(n), k);
      RellenarFuente(fuente.f(), n, 100.0f * k);
      k += 1;
    }
  }
  Entorno en;
  ConFuenteFija fuente;
};

// --- The gate ------------------------------------------------------------------------

// A save from a window that registers no source (the main window, the
// building and systems windows) writes the results the project holds, read
// from the program's own tables, as the results window's save does.
TEST(SeccionesResultados, SinFuenteRegistradaLosResultadosDelPrograma) {
  Entorno en;
  ConstruirProyectoCanonico(en);
  for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) DarResultados(en.Edif(n));
  ASSERT_EQ(FuenteResultadosRegistrada(), nullptr);
  XMLNode raiz = en.Escribir();
  EXPECT_EQ(Cierre(Vorda(raiz, 0)), kCierre);
  for (int v = 1; v < 3; ++v) EXPECT_EQ(Cierre(Vorda(raiz, v)), std::vector<std::string>{"Instalaciones"});
  EXPECT_EQ(HojasDeResultado(raiz), 3 * 27);
  EXPECT_TRUE(en.host.mensajes.empty());
}

TEST(SeccionesResultados, SoloElEdificioBaseYEnOrden) {
  Canonico c;
  XMLNode raiz = c.en.Escribir();
  EXPECT_EQ(Cierre(Vorda(raiz, 0)), kCierre);
  EXPECT_EQ(Cierre(Vorda(raiz, 1)), std::vector<std::string>{"Instalaciones"});
  EXPECT_EQ(Cierre(Vorda(raiz, 2)), std::vector<std::string>{"Instalaciones"});
  // Every system record of every building carries its results.
  // ACS 4, Calefaccion 5, Refrigeracion 4, Calefaccion+Refrigeracion 6,
  // ACS+Calefaccion 5, ACS+Calefaccion+Refrigeracion 3.
  EXPECT_EQ(HojasDeResultado(raiz), 3 * 27);
  EXPECT_EQ(c.fuente.f().escrituras, 1);
  // No leaf of the closing sections has an attribute.
  for (const std::string& s : std::vector<std::string>(kCierre.begin() + 2, kCierre.end())) {
    std::vector<XMLNode> pila = {Seccion(raiz, s.c_str())};
    while (!pila.empty()) {
      XMLNode e = pila.back();
      pila.pop_back();
      EXPECT_EQ(e.nAttribute(), 0) << s << " " << e.getName();
      for (int i = 0; i < e.nChildNode(); ++i) pila.push_back(e.getChildNode(i));
    }
  }
}

TEST(SeccionesResultados, ResidencialSinIluminacionNiReferencia) {
  Canonico c;
  ConDatosGenerales(c.en.Edif("Viejo"), [](DatosGenerales& d) { d.PerfilUso = 1; });
  DarResultados(c.en.Edif("Viejo"));
  XMLNode raiz = c.en.Escribir();
  std::vector<std::string> cierre = kCierre;
  cierre.erase(std::find(cierre.begin(), cierre.end(), "IndicadoresReferencia"));
  EXPECT_EQ(Cierre(Vorda(raiz, 0)), cierre);
  for (const char* s : {"Indicadores", "Escalas", "Calificacion"}) {
    std::vector<std::string> nombres;
    Descendientes(Seccion(raiz, s), nombres);
    EXPECT_EQ(std::count(nombres.begin(), nombres.end(), "Ilu"), 0) << s;
  }
  XMLNode datos = Seccion(raiz, "DatosBalance").getChildNode("Componentes").getChildNode("Datos");
  for (int i = 0; i < datos.nChildNode("Dato"); ++i) EXPECT_NE(TextoDe(datos.getChildNode("Dato", i), "Servicio"), "ILU");
  EXPECT_EQ(TextoDe(Seccion(raiz, "OtrosIndicadores"), "CargaInternaMedia"), "4.81");
}

// A building to be written without results: no result anywhere, and
// the user is told.
TEST(SeccionesResultados, EdificioSinResultados) {
  Canonico c;
  c.en.Edif("Mejora_2").GetCalculo()->Base().BorrarResultados();
  std::string sin;
  {
    // The same project written with no source.
    RegistroFuenteResultados ninguna(nullptr);
    sin = c.en.EscribirTexto();
  }
  c.en.host.Limpiar();
  const std::string con = c.en.EscribirTexto();
  ASSERT_EQ(c.en.host.mensajes.size(), 1u);
  EXPECT_EQ(c.en.host.mensajes[0].texto, "No se han guardado los resultados: el cálculo no está completo.");
  EXPECT_EQ(c.en.host.mensajes[0].titulo, "AVISO");
  EXPECT_TRUE(con == sin);
  EXPECT_EQ(HojasDeResultado(XMLNode::parseString(con.c_str(), "DatosEnergeticosDelEdificio")), 0);
  EXPECT_EQ(c.fuente.f().lecturas, 0);
}

// --- Indicadores ------------------------------------------------------------------------

struct Sencillo {
  explicit Sencillo(int perfil = 7) {
    ConDatosGenerales(en.Activo(), [&](DatosGenerales& d) { d.PerfilUso = perfil; });
    en.Activo().GetRecinto(0)->Suelo_habitable_m2 = 100;
    en.Activo().GetRecinto(0)->Volumen_total_m3 = 270.5f;
  }
  void Resultados() { DarResultados(en.Activo()); }
  void Poner(VistaMensual v, R r, int col, int fila, const std::string& t) { fuente.f().Poner("Viejo", v, r, col, fila, t); }
  Entorno en;
  ConFuenteFija fuente;
};

TEST(SeccionesResultados, Indicadores) {
  Sencillo s;
  s.Resultados();
  s.Poner(VistaDemanda(), R::SGDemanda_Mensual, 14, 1, "15,25");
  s.Poner(VistaDemanda(), R::SGDemanda_Mensual, 14, 2, "1234,56");
  s.Poner(VistaDemanda(), R::SGDemanda_Mensual, 14, 3, "-3,10");
  for (int t : {0, 2, 4})
    for (int v = 0; v <= 5; ++v)
      s.Poner(VistaServicio(t, v), R::SGMensual_Cale, 14, v == 3 || v == 5 ? 3 : 11,
              std::to_string(t) + "," + std::to_string(v) + "5");
  // Final energy by carrier: electricity and gas only, and ambient energy in
  // the rows of solar thermal, photovoltaic and outside air.
  for (int v : {0, 1, 2, 4}) {
    s.Poner(VistaServicio(0, v), R::SGMensual_Cale, 14, 1, "10,5");
    s.Poner(VistaServicio(0, v), R::SGMensual_Cale, 14, 2, "20,25");
    s.Poner(VistaServicio(0, v), R::SGMensual_Cale, 14, 3, "0,00");
    s.Poner(VistaServicio(0, v), R::SGMensual_Cale, 14, 8, "1,5");
    s.Poner(VistaServicio(0, v), R::SGMensual_Cale, 14, 9, "2,25");
    s.Poner(VistaServicio(0, v), R::SGMensual_Cale, 14, 10, "3,00");
  }
  for (int v : {3, 5}) {
    s.Poner(VistaServicio(0, v), R::SGMensual_Cale, 14, 1, v == 3 ? "4,40" : "5,50");
    s.Poner(VistaServicio(0, v), R::SGMensual_Cale, 14, 2, v == 3 ? "0,60" : "0,70");
  }
  XMLNode raiz = s.en.Escribir();
  XMLNode ind = Seccion(raiz, "Indicadores");
  EXPECT_EQ(Nombres(ind), (std::vector<std::string>{"Demanda", "EnergiaFinal", "EnergiaPrimariaNoRenovable",
                                                    "Emisiones", "EnergiaFinalVectores"}));
  XMLNode demanda = ind.getChildNode("Demanda");
  EXPECT_EQ(Nombres(demanda), (std::vector<std::string>{"Cal", "Ref", "Acs"}));
  EXPECT_EQ(TextoDe(demanda, "Cal"), "1234.56");
  EXPECT_EQ(TextoDe(demanda, "Ref"), "-3.10");
  EXPECT_EQ(TextoDe(demanda, "Acs"), "15.25");
  for (const auto& [grupo, t] : {std::pair{"EnergiaFinal", 0}, std::pair{"EnergiaPrimariaNoRenovable", 2},
                                 std::pair{"Emisiones", 4}}) {
    XMLNode g = ind.getChildNode(grupo);
    EXPECT_EQ(Nombres(g), (std::vector<std::string>{"Cal", "Ref", "Acs", "Ilu", "Ven", "Tot"})) << grupo;
    const std::string p = std::to_string(t) + ".";
    EXPECT_EQ(TextoDe(g, "Cal"), p + "15");
    EXPECT_EQ(TextoDe(g, "Ref"), p + "25");
    EXPECT_EQ(TextoDe(g, "Acs"), p + "45");
    EXPECT_EQ(TextoDe(g, "Ilu"), p + "55");
    EXPECT_EQ(TextoDe(g, "Ven"), p + "35");
    EXPECT_EQ(TextoDe(g, "Tot"), p + "05");
  }
  XMLNode vectores = ind.getChildNode("EnergiaFinalVectores");
  ASSERT_EQ(vectores.nChildNode("Vector"), 3);
  const char* nombres[] = {"ELECTRICIDAD", "GASNATURAL", "MEDIOAMBIENTE"};
  for (int k = 0; k < 3; ++k) {
    XMLNode v = vectores.getChildNode("Vector", k);
    EXPECT_EQ(TextoDe(v, "Nombre"), nombres[k]);
    EXPECT_EQ(Nombres(v.getChildNode("Consumo")),
              (std::vector<std::string>{"Cal", "Ref", "Acs", "Ilu", "Ven", "Tot"}));
  }
  XMLNode electricidad = vectores.getChildNode("Vector", 0).getChildNode("Consumo");
  EXPECT_EQ(TextoDe(electricidad, "Cal"), "10.50");
  EXPECT_EQ(TextoDe(electricidad, "Ilu"), "5.50");
  EXPECT_EQ(TextoDe(electricidad, "Ven"), "4.40");
  EXPECT_EQ(TextoDe(electricidad, "Tot"), "10.50");
  XMLNode gas = vectores.getChildNode("Vector", 1).getChildNode("Consumo");
  EXPECT_EQ(TextoDe(gas, "Acs"), "20.25");
  EXPECT_EQ(TextoDe(gas, "Ilu"), "0.00");
  EXPECT_EQ(TextoDe(gas, "Ven"), "0.00");
  // MEDIOAMBIENTE sums the rows 8 to 10; lighting and ventilation give their
  // photovoltaic row.
  XMLNode ambiente = vectores.getChildNode("Vector", 2).getChildNode("Consumo");
  EXPECT_EQ(TextoDe(ambiente, "Ref"), "6.75");
  EXPECT_EQ(TextoDe(ambiente, "Ilu"), "0.70");
  EXPECT_EQ(TextoDe(ambiente, "Ven"), "0.60");
}

TEST(SeccionesResultados, IndicadoresReferencia) {
  Sencillo s;
  s.Resultados();
  for (int fila = 1; fila <= 19; ++fila) s.fuente.f().PonerReferencia("Viejo", 2, fila, std::to_string(fila) + ",25");
  XMLNode ref = Seccion(s.en.Escribir(), "IndicadoresReferencia");
  EXPECT_EQ(Nombres(ref), (std::vector<std::string>{"Demanda", "EnergiaPrimariaNoRenovable", "Emisiones"}));
  EXPECT_EQ(Nombres(ref.getChildNode("Demanda")), (std::vector<std::string>{"Cal", "Ref", "Acs"}));
  EXPECT_EQ(TextoDe(ref.getChildNode("Demanda"), "Acs"), "3.25");
  const char* hojas[] = {"Cal", "Ref", "Acs", "Ilu", "Ven", "Tot"};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(TextoDe(ref.getChildNode("EnergiaPrimariaNoRenovable"), hojas[k]), std::to_string(14 + k) + ".25");
    EXPECT_EQ(TextoDe(ref.getChildNode("Emisiones"), hojas[k]), std::to_string(7 + k) + ".25");
  }
}

// --- Tablas ------------------------------------------------------------------------------

TEST(SeccionesResultados, Tablas) {
  Sencillo s;
  Edificio& e = s.en.Activo();
  ConDatosGenerales(e, [](DatosGenerales& d) {
    d.N_colec_term = 10;
    d.Sup_colec_term = 2;
    d.PotPico_FV = 1.5f;
    d.PotPico_FV2 = 1;
    d.PotPico_FV3 = 0.5f;
  });
  // A hot-water heat pump, a biomass boiler and a heat pump with a biomass
  // boiler as its second generator; each heat pump's ambient heat what it
  // delivered beyond its electricity (200000 - 50000, 300 - 100).
  Instalaciones bomba{};
  bomba.Seleccion = "1 BC aire-agua";
  bomba.NEquipos = 1;
  bomba.QcalorBC1 = 8;
  bomba.WeCalor1 = 2;
  PonerSumas(AnadirSistema(e, "ACS", bomba, "Bomba"),
             {.consumoACS = 50000, .produccionACS = 200000, .ambienteACS = 150000});
  Instalaciones caldera{};
  caldera.Seleccion = "1 Caldera";
  caldera.TipoGenerador1 = "Biomasa";
  caldera.NEquipos = 1;
  caldera.QcalorCaldera1 = 25;
  PonerSumas(AnadirSistema(e, "Calefaccion", caldera, "Caldera"), {.consumoCal = 150000, .produccionCal = 120000});
  Instalaciones mixta{};
  mixta.Seleccion = "1 BC aire-agua + 1 Caldera";
  mixta.TipoGenerador2 = "Biomasa";
  mixta.NEquipos = 2;
  mixta.QcalorBC1 = 5, mixta.WeCalor1 = 1.5f, mixta.QcalorCaldera2 = 12;
  PonerSumas(AnadirSistema(e, "ACS", mixta, "Mixta"),
             {.consumoACS = 100, .produccionACS = 300, .consumoACS2 = 100, .produccionACS2 = 80, .ambienteACS = 200});
  s.Resultados();
  BaseCalculo& b = e.GetCalculo()->Base();
  // The monthly tables of final energy over 100 m2. Hot water: 50000 kWh of
  // grid electricity, 150200 of ambient energy (150000 of the first heat
  // pump, 200 of the second), 1600 - 60 - 40 = 1500 of solar heat and 80 of
  // pellets; its row "TOTAL" 2017,8 kWh/m2, 201780 kWh. Heating: 150000 of
  // pellets, all of it. Hot-water demand 1800 kWh/m2, 180000 kWh.
  b.DemandaACS[0] = 1800;
  b.ElecEquiposACS[1] = 50000;
  b.MedioAmbienteACS[1] = 150200;
  b.EnergiaCaptadaSolar[6] = 1600;
  b.PerdidaTuberiasSolar[6] = 60;
  b.PerdidaDepositoSolar[6] = 40;
  b.PelletACS[3] = 80;
  b.EFinalACS[0] = 2017.8f;
  b.PelletCalefaccion[2] = 150000;
  b.EFinalCalefaccion[0] = 1500;
  b.RadiacionCaptadores[6] = 900;
  // The panels give 32175,5 kWh; the building uses 27000 + 93,02 of it.
  b.ProduccionFV[5] = 32175.5f;
  b.FVCompensadaACS[5] = 27000;
  b.FVCompensadaCalefaccion[6] = 93.02f;
  // The CO2 of the table "Total": the 50000 kWh of grid electricity of hot
  // water at 0,331 kg/kWh, 16550 kg, of a certified 178,5163 kg/m2 (all of
  // it hot water).
  b.FactorCO2[1] = 0.331f;
  b.EmisionesACS[0] = 178.5163f;
  b.EmisionesTotales = 178.5163f;

  XMLNode tablas = Seccion(s.en.Escribir(), "Tablas");
  EXPECT_EQ(Nombres(tablas), (std::vector<std::string>{"EnergiasRenovables", "DesgloseEmisiones"}));
  XMLNode termica = tablas.getChildNode("EnergiasRenovables").getChildNode("Termica");
  ASSERT_EQ(termica.nChildNode("Sistema"), 5);
  auto sistema = [&](int i) { return termica.getChildNode("Sistema", i); };
  EXPECT_EQ(Nombres(sistema(0)),
            (std::vector<std::string>{"Id", "Nombre", "Tipo", "PotenciaInstalada", "EnergiaGenerada",
                                      "CoberturaConsumoFinalCal", "CoberturaConsumoFinalRef",
                                      "CoberturaConsumoFinalAcs", "CoberturaDemandaAcs"}));
  struct Fila {
    const char* id;
    const char* tipo;
    const char* potencia;
    const char* energia;
    const char* cal;
    const char* acs;
    const char* demanda;
  };
  // Each entry's energy once, whatever its units, over the row "TOTAL" of
  // its service and over the demand: solar 1500 / 201780 = 0,74 % and
  // 1500 / 180000 = 0,83 %; the boiler 150000 / 150000; the second boiler
  // 80 / 201780 = 0,04 % and 80 / 180000 = 0,04 %; the heat pumps
  // 150000 / 201780 = 74,34 % and 150000 / 180000 = 83,33 %, 200 / 201780 =
  // 0,10 % and 200 / 180000 = 0,11 %.
  const Fila filas[] = {
      {"Colectores térmicos solares", "Termosolar", "14.00", "1500.00", "0.00", "0.74", "0.83"},
      {"Caldera Biomasa", "Biomasa", "25", "150000.00", "100.00", "0.00", "0.00"},
      {"Caldera Biomasa", "Biomasa", "24", "80.00", "0.00", "0.04", "0.04"},
      {"Bomba calor. Medio ambiente", "Eambiente", "10", "150000.00", "0.00", "74.34", "83.33"},
      {"Bomba calor. Medio ambiente", "Eambiente", "13", "200.00", "0.00", "0.10", "0.11"},
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const Fila& f = filas[i];
    EXPECT_EQ(TextoDe(sistema(i), "Id"), f.id);
    EXPECT_EQ(TextoDe(sistema(i), "Nombre"), f.id);
    EXPECT_EQ(TextoDe(sistema(i), "Tipo"), f.tipo);
    EXPECT_EQ(TextoDe(sistema(i), "PotenciaInstalada"), f.potencia);
    EXPECT_EQ(TextoDe(sistema(i), "EnergiaGenerada"), f.energia);
    EXPECT_EQ(TextoDe(sistema(i), "CoberturaConsumoFinalCal"), f.cal);
    EXPECT_EQ(TextoDe(sistema(i), "CoberturaConsumoFinalRef"), "0");
    EXPECT_EQ(TextoDe(sistema(i), "CoberturaConsumoFinalAcs"), f.acs);
    EXPECT_EQ(TextoDe(sistema(i), "CoberturaDemandaAcs"), f.demanda);
  }
  XMLNode fv = tablas.getChildNode("EnergiasRenovables").getChildNode("Electrica").getChildNode("Sistema");
  EXPECT_EQ(Nombres(fv), (std::vector<std::string>{"Id", "Nombre", "Tipo", "PotenciaInstalada", "EnergiaGenerada",
                                                   "EnergiaGeneradaAutoconsumida"}));
  EXPECT_EQ(TextoDe(fv, "Tipo"), "Fotovoltaica");
  EXPECT_EQ(TextoDe(fv, "PotenciaInstalada"), "3.00");
  // Every digit: 32175,50 and 27093,02.
  EXPECT_EQ(TextoDe(fv, "EnergiaGenerada"), "32175.50");
  EXPECT_EQ(TextoDe(fv, "EnergiaGeneradaAutoconsumida"), "27093.02");
  XMLNode desglose = tablas.getChildNode("DesgloseEmisiones");
  // Per m2: 16550 / 100 = 165,5 and 178,5163 - 165,5 = 13,0163; for the
  // year 16550 and 17851,63 - 16550 = 1301,63 kg, each rounded once to two
  // decimals, every integer digit kept.
  EXPECT_EQ(TextoDe(desglose, "ConsumoElectrico"), "165.50");
  EXPECT_EQ(TextoDe(desglose, "ConsumoOtros"), "13.02");
  EXPECT_EQ(TextoDe(desglose, "TotalConsumoElectrico"), "16550.00");
  EXPECT_EQ(TextoDe(desglose, "TotalConsumoOtros"), "1301.63");
}

TEST(SeccionesResultados, TablasSinRenovables) {
  Sencillo s;
  s.Resultados();
  // Certified emissions of 25,5 kg/m2 (all of heating), none from
  // electricity: 25,50 and, for the 100 m2, 2550,00 from the other carriers.
  s.en.Activo().GetCalculo()->Base().EmisionesCalefaccion[0] = 25.5f;
  XMLNode tablas = Seccion(s.en.Escribir(), "Tablas");
  EXPECT_EQ(tablas.getChildNode("EnergiasRenovables").nChildNode(), 0);
  EXPECT_EQ(Nombres(tablas.getChildNode("DesgloseEmisiones")),
            (std::vector<std::string>{"ConsumoElectrico", "ConsumoOtros", "TotalConsumoElectrico", "TotalConsumoOtros"}));
  EXPECT_EQ(TextoDe(tablas.getChildNode("DesgloseEmisiones"), "ConsumoElectrico"), "0.00");
  EXPECT_EQ(TextoDe(tablas.getChildNode("DesgloseEmisiones"), "ConsumoOtros"), "25.50");
  EXPECT_EQ(TextoDe(tablas.getChildNode("DesgloseEmisiones"), "TotalConsumoOtros"), "2550.00");
}

// --- Escalas and Calificacion --------------------------------------------------------------

TEST(SeccionesResultados, Escalas) {
  for (int perfil : {1, 7}) {
    SCOPED_TRACE(perfil);
    Sencillo s(perfil);
    s.Resultados();
    BaseCalculo& b = s.en.Activo().GetCalculo()->Base();
    b.LimiteAB[0] = 123456;  // total emissions, A
    b.LimiteBC[1] = 12.3f;   // heating demand, B
    b.LimiteCD[2] = 1234.5f;
    b.LimiteDE[2] = 0.4f;
    XMLNode escalas = Seccion(s.en.Escribir(), "Escalas");
    EXPECT_EQ(Nombres(escalas), (std::vector<std::string>{"Demanda", "EnergiaPrimariaNoRenovable", "Emisiones"}));
    const std::vector<std::string> servicios =
        perfil >= 3 ? std::vector<std::string>{"Cal", "Ref", "Acs", "Ilu", "Tot"}
                    : std::vector<std::string>{"Cal", "Ref", "Acs", "Tot"};
    EXPECT_EQ(Nombres(escalas.getChildNode("Demanda")), (std::vector<std::string>{"Cal", "Ref"}));
    EXPECT_EQ(Nombres(escalas.getChildNode("EnergiaPrimariaNoRenovable")), servicios);
    EXPECT_EQ(Nombres(escalas.getChildNode("Emisiones")), servicios);
    std::vector<std::string> todos;
    Descendientes(escalas, todos);
    // Two demand limits, four or five of the other two groups.
    EXPECT_EQ(std::count(todos.begin(), todos.end(), "A"), perfil >= 3 ? 12 : 10);
    EXPECT_EQ(todos.size(), perfil >= 3 ? 3u + 12u * 7u : 3u + 10u * 7u);
    EXPECT_EQ(Nombres(escalas.getChildNode("Demanda").getChildNode("Cal")),
              (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
    // Every integer digit, two decimals.
    EXPECT_EQ(TextoDe(escalas.getChildNode("Emisiones").getChildNode("Tot"), "A"), "123456.00");
    EXPECT_EQ(TextoDe(escalas.getChildNode("Demanda").getChildNode("Cal"), "B"), "12.30");
    EXPECT_EQ(TextoDe(escalas.getChildNode("Demanda").getChildNode("Ref"), "C"), "1234.50");
    EXPECT_EQ(TextoDe(escalas.getChildNode("Demanda").getChildNode("Ref"), "D"), "0.40");
    // Position 7: cooling non-renewable primary energy, limits 10 f + 7.
    EXPECT_EQ(TextoDe(escalas.getChildNode("EnergiaPrimariaNoRenovable").getChildNode("Ref"), "F"), "67.00");
    if (perfil >= 3) {
      EXPECT_EQ(TextoDe(escalas.getChildNode("Emisiones").getChildNode("Ilu"), "E"), "60.00");
    }
  }
}

TEST(SeccionesResultados, Calificacion) {
  Sencillo s;
  s.Resultados();
  BaseCalculo& b = s.en.Activo().GetCalculo()->Base();
  b.LetraDemandaRefrigeracion = "( - )";
  b.LetraEPriNoRRefrigeracion = "(-)";
  b.LetraEmisionesRefrigeracion = "C";
  b.EPriNoRIlu[0] = 25;   // limits 21, 31 ...
  b.EmisionesIlu[0] = 45;  // limits 20, 30, 40, 50 ...
  XMLNode c = Seccion(s.en.Escribir(), "Calificacion");
  EXPECT_EQ(Nombres(c), (std::vector<std::string>{"Demanda", "EnergiaPrimariaNoRenovable", "Emisiones"}));
  EXPECT_EQ(Nombres(c.getChildNode("Demanda")), (std::vector<std::string>{"Cal", "Ref"}));
  EXPECT_EQ(TextoDe(c.getChildNode("Demanda"), "Cal"), "C");
  EXPECT_EQ(TextoDe(c.getChildNode("Demanda"), "Ref"), "A");
  XMLNode ep = c.getChildNode("EnergiaPrimariaNoRenovable");
  EXPECT_EQ(Nombres(ep), (std::vector<std::string>{"Cal", "Ref", "Acs", "Ilu", "Tot"}));
  EXPECT_EQ(TextoDe(ep, "Ref"), "(-)");
  EXPECT_EQ(TextoDe(ep, "Acs"), "F");
  EXPECT_EQ(TextoDe(ep, "Ilu"), "B");
  EXPECT_EQ(TextoDe(ep, "Tot"), "E");
  XMLNode em = c.getChildNode("Emisiones");
  EXPECT_EQ(TextoDe(em, "Ref"), "C");
  EXPECT_EQ(TextoDe(em, "Ilu"), "D");
  EXPECT_EQ(TextoDe(em, "Tot"), "D");
}

// --- Improvement measures ---------------------------------------------------------------

TEST(SeccionesResultados, SinMejoras) {
  Sencillo s;
  ConDatosGenerales(s.en.Activo(), [](DatosGenerales& d) { d.Memo[0][0] = "Ventilar & cerrar"; });
  s.Resultados();
  XMLNode raiz = s.en.Escribir();
  EXPECT_EQ(Nombres(Seccion(raiz, "MedidasMejora")), std::vector<std::string>{"SinPosibilidadMejora"});
  EXPECT_EQ(Seccion(raiz, "MedidasMejora").getChildNode("SinPosibilidadMejora").nChildNode(), 0);
  EXPECT_EQ(std::string(Seccion(raiz, "RecomendacionesUso").getClear().value), "Ventilar &amp; cerrar<br>");
}

TEST(SeccionesResultados, MedidasMejora) {
  Entorno en;
  ConFuenteFija fuente;
  en.Gestor().CrearMejora("Mejora_1");
  en.Gestor().CrearMejora("Mejora_2");
  ConDatosGenerales(en.Edif("Viejo"), [](DatosGenerales& d) {
    d.PerfilUso = 1;
    d.Memo[7][0] = "Primero la fachada";
  });
  ConDatosGenerales(en.Edif("Mejora_1"), [](DatosGenerales& d) {
    d.PerfilUso = 1;
    d.MedidaMejora = "Año";
    d.Memo[0][0] = "Aislar la fachada";
    d.Memo[7][0] = "Sin andamio";
    d.Coste = 0;
    d.PlazoAmortizacion = 3;
    d.CBConfort = d.CBOtros = true;
  });
  ConDatosGenerales(en.Edif("Mejora_2"), [](DatosGenerales& d) {
    d.PerfilUso = 7;
    d.MedidaMejora = "AB";
    d.Coste = 6;
    d.PlazoAmortizacion = 0;
    for (bool* f : {&d.CBConfort, &d.CBIluminacion, &d.CBMovilidad, &d.CBSeguridad, &d.CBAccesibilidad, &d.CBIncendios,
                    &d.CBSalubridad, &d.CBRuido, &d.CBOtros})
      *f = true;
  });
  for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) DarResultados(en.Edif(n));
  en.Edif("Mejora_2").GetCalculo()->Base().DemandaACSAnual = 45.678f;
  XMLNode raiz = en.Escribir();
  XMLNode medidas = Seccion(raiz, "MedidasMejora");
  EXPECT_EQ(Nombres(medidas), (std::vector<std::string>{"MedidaMejora", "MedidaMejora", "SecuenciaTemporal"}));
  XMLNode m1 = medidas.getChildNode("MedidaMejora", 0), m2 = medidas.getChildNode("MedidaMejora", 1);
  EXPECT_EQ(Nombres(m1), (std::vector<std::string>{"Nombre", "Descripcion", "CosteEstimado", "PlazoRecuperacion",
                                                   "OtrosDatos", "MejoraCondiciones", "Indicadores", "Calificacion"}));
  EXPECT_EQ(TextoDe(m1, "Nombre"), "Año");
  EXPECT_EQ(std::string(m1.getChildNode("Descripcion").getClear().value), "Aislar la fachada<br>");
  EXPECT_EQ(std::string(m1.getChildNode("OtrosDatos").getClear().value), "Sin andamio<br>");
  EXPECT_EQ(TextoDe(m1, "CosteEstimado"), "<500");
  EXPECT_EQ(TextoDe(m1, "PlazoRecuperacion"), ">15");
  EXPECT_EQ(TextoDe(m1, "MejoraCondiciones"), " ConfortTermicoBienestar Otras");
  EXPECT_EQ(TextoDe(m2, "Nombre"), "AB");
  EXPECT_EQ(TextoDe(m2, "CosteEstimado"), ">100000");
  EXPECT_EQ(TextoDe(m2, "PlazoRecuperacion"), "<5");
  EXPECT_EQ(TextoDe(m2, "MejoraCondiciones"),
            " ConfortTermicoBienestar Iluminacion MovilidadSostenible SeguridadEstructural "
            "SeguridadUtilizacionAccesibilidad ProteccionIncendios Salubridad ProteccionRuido Otras");
  // Each variant's own use: the tertiary variant has lighting leaves.
  EXPECT_EQ(Nombres(m1.getChildNode("Indicadores").getChildNode("Emisiones")),
            (std::vector<std::string>{"Cal", "Ref", "Acs", "Ven", "Tot"}));
  EXPECT_EQ(Nombres(m2.getChildNode("Indicadores")),
            (std::vector<std::string>{"Demanda", "EnergiaFinal", "EnergiaPrimariaNoRenovable", "Emisiones"}));
  EXPECT_EQ(Nombres(m2.getChildNode("Indicadores").getChildNode("Emisiones")),
            (std::vector<std::string>{"Cal", "Ref", "Acs", "Ilu", "Ven", "Tot"}));
  EXPECT_EQ(TextoDe(m2.getChildNode("Indicadores").getChildNode("Demanda"), "Acs"), "45.68");
  EXPECT_EQ(Nombres(m2.getChildNode("Calificacion").getChildNode("Emisiones")),
            (std::vector<std::string>{"Cal", "Ref", "Acs", "Ilu", "Tot"}));
  // The sequence: a name of fewer than three characters gives the slot.
  XMLNode secuencia = medidas.getChildNode("SecuenciaTemporal");
  EXPECT_EQ(Nombres(secuencia), (std::vector<std::string>{"Medida", "Medida", "Justificacion"}));
  EXPECT_EQ(std::string(secuencia.getChildNode("Medida", 0).getText()), "Año");
  EXPECT_EQ(std::string(secuencia.getChildNode("Medida", 1).getText()), "Mejora_2");
  EXPECT_EQ(std::string(secuencia.getChildNode("Justificacion").getClear().value), "Primero la fachada<br>");
  // The model keeps its names.
  EXPECT_EQ(en.Edif("Mejora_2").GetDatosGenerales().MedidaMejora, "AB");
}

TEST(SeccionesResultados, NombreCortoDeMedida) {
  // Characters, not bytes: "Añ" has two.
  for (const auto& [nombre, escrito] : {std::pair{"", "Mejora_1"}, std::pair{"Añ", "Mejora_1"},
                                        std::pair{"ñ", "Mejora_1"}, std::pair{"Abc", "Abc"}, std::pair{"Añe", "Añe"}}) {
    Entorno en;
    ConFuenteFija fuente;
    en.Gestor().CrearMejora("Mejora_1");
    ConDatosGenerales(en.Edif("Mejora_1"), [&](DatosGenerales& d) { d.MedidaMejora = nombre; });
    DarResultados(en.Edif("Viejo"));
    DarResultados(en.Edif("Mejora_1"));
    XMLNode s = Seccion(en.Escribir(), "MedidasMejora").getChildNode("SecuenciaTemporal");
    EXPECT_EQ(std::string(s.getChildNode("Medida").getText()), escrito) << nombre;
  }
}

// --- Inspections -------------------------------------------------------------------------

TEST(SeccionesResultados, InspeccionesObservaciones) {
  struct Caso {
    float visitas, observaciones;
    bool todas;
    int nVisitas, nObservaciones;
    const char* intervenciones;
  };
  const Caso casos[] = {
      {2, 3, true, 2, 3,
       " EnvHuecos EnvCubierta EnvFachada EnvSuelo EnvMedianeras EnvProteccionSolar InstGeneracionTermica "
       "InstIncorporacionRenovables InstIluminacion InstSistemasDistribucion InstRecuperacionEnergia InstOtras "
       "UsoModificacionCondicionesUso"},
      {0, 0, false, 0, 0, ""},
      {2.5f, 1, false, 2, 1, ""},
      {7, 0, false, 7, 0, ""},
      {5, 4, false, 5, 4, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.visitas);
    Sencillo s;
    ConDatosGenerales(s.en.Activo(), [&](DatosGenerales& d) {
      d.NumeroVisitas = c.visitas;
      d.NumeroObservaciones = c.observaciones;
      d.FechaVisita1 = "01/02/2026";
      d.FechaVisita2 = "02/02/2026";
      d.FechaVisita3 = "";
      d.FechaObservacion3 = "06/02/2026";
      for (int m = 1; m <= 6; ++m) d.Memo[static_cast<std::size_t>(m)][0] = "Memo " + std::to_string(m);
      for (bool* f : {&d.CBHuecos, &d.CBCubiertas, &d.CBFachadas, &d.CBSuelos, &d.CBMedianeras, &d.CBSombras,
                      &d.CBGeneracionTermica, &d.CBRenovables, &d.CBIluminacion2, &d.CBDistribucion,
                      &d.CBRecuperacion, &d.CBOtras, &d.CBUsoIntervencion})
        *f = c.todas;
    });
    s.Resultados();
    XMLNode io = Seccion(s.en.Escribir(), "InspeccionesObservaciones");
    EXPECT_EQ(io.nChildNode("Visita"), c.nVisitas);
    EXPECT_EQ(io.nChildNode("Observacion"), c.nObservaciones);
    EXPECT_EQ(std::string(io.getChildNode(io.nChildNode() - 1).getName()), "Intervenciones");
    EXPECT_EQ(TextoDe(io, "Intervenciones"), c.intervenciones);
    if (c.nVisitas >= 2) {
      XMLNode v2 = io.getChildNode("Visita", 1);
      EXPECT_EQ(Nombres(v2), (std::vector<std::string>{"Fecha", "Descripcion"}));
      EXPECT_EQ(TextoDe(v2, "Fecha"), "02/02/2026");
      EXPECT_EQ(std::string(v2.getChildNode("Descripcion").getClear().value), "Memo 2<br>");
    }
    if (c.nVisitas == 3) {
      EXPECT_EQ(TextoDe(io.getChildNode("Visita", 2), "Fecha"), "");
    }
    if (c.nObservaciones >= 3) {
      XMLNode o3 = io.getChildNode("Observacion", 2);
      EXPECT_EQ(TextoDe(o3, "Fecha"), "06/02/2026");
      EXPECT_EQ(std::string(o3.getChildNode("Descripcion").getClear().value), "Memo 6<br>");
    }
    // Beyond the third: a date and a description, both empty.
    for (const auto& [grupo, n] : {std::pair{"Visita", c.nVisitas}, std::pair{"Observacion", c.nObservaciones}})
      for (int k = 3; k < n; ++k) {
        XMLNode g = io.getChildNode(grupo, k);
        EXPECT_EQ(Nombres(g), (std::vector<std::string>{"Fecha", "Descripcion"})) << grupo << " " << k;
        for (const char* hijo : {"Fecha", "Descripcion"}) {
          EXPECT_EQ(g.getChildNode(hijo).nText(), 0) << grupo << " " << k << " " << hijo;
          EXPECT_EQ(g.getChildNode(hijo).nClear(), 0) << grupo << " " << k << " " << hijo;
        }
      }
  }
}

TEST(SeccionesResultados, CincoVisitasSeLeenYSeEscribenOtraVez) {
  Sencillo s;
  ConDatosGenerales(s.en.Activo(), [](DatosGenerales& d) {
    d.NumeroVisitas = 5;
    d.NumeroObservaciones = 5;
    d.FechaVisita2 = "02/02/2026";
  });
  s.Resultados();
  const std::string fichero = s.en.EscribirFichero("cinco_visitas.xml");
  ASSERT_TRUE(s.en.Abrir(fichero));
  const DatosGenerales& d = s.en.Activo().GetDatosGenerales();
  EXPECT_EQ(d.NumeroVisitas, 5.0f);
  EXPECT_EQ(d.NumeroObservaciones, 5.0f);
  EXPECT_EQ(d.FechaVisita2, "02/02/2026");
  s.Resultados();
  XMLNode io = Seccion(s.en.Escribir(), "InspeccionesObservaciones");
  EXPECT_EQ(io.nChildNode("Visita"), 5);
  EXPECT_EQ(io.nChildNode("Observacion"), 5);
  EXPECT_EQ(TextoDe(io.getChildNode("Visita", 1), "Fecha"), "02/02/2026");
}

// --- Energy balance ------------------------------------------------------------------------

TEST(SeccionesResultados, DatosBalance) {
  Sencillo s;
  s.en.Activo().GetRecinto(0)->Suelo_habitable_m2 = 123.456f;
  s.Resultados();
  // Heating: electricity and gas; hot water: solar thermal; a negative and a
  // zero flow are left out; ventilation and lighting; production.
  auto mensual = [&](VistaMensual v, R r, int fila, float base, const char* anual) {
    for (int m = 1; m <= 12; ++m) s.Poner(v, r, m, fila, C(base * static_cast<float>(m), 1));
    s.Poner(v, r, 13, fila, anual);
  };
  mensual(VistaServicio(0, 1), R::SGMensual_Cale, 2, 100.5f, "7839,0");
  mensual(VistaServicio(0, 1), R::SGMensual_Cale, 1, 10, "780,0");
  mensual(VistaServicio(0, 1), R::SGMensual_Cale, 3, 10, "0,0");
  mensual(VistaServicio(0, 2), R::SGMensual_Cale, 1, 10, "-5,0");
  mensual(VistaServicio(0, 4), R::SGMensual_Cale, 8, 8230.45f, "1,0");
  mensual(VistaServicio(0, 3), R::SGMensual_Cale, 2, 1, "78,0");
  mensual(VistaServicio(0, 5), R::SGMensual_Cale, 1, 2, "156,0");
  mensual(VistaFotovoltaica(), R::SGMensual_Cale, 8, 50, "3900,0");
  mensual(VistaDemanda(), R::SGMensual_Solar, 5, 20, "1560,0");
  // The certified primary energy of the tertiary building: heating and
  // lighting, 100 + 23,449 = 123,449 in all (123,4 once rounded, where a
  // table's 123,45 rounded again would give 123,5) and 90 + 8,74 = 98,74
  // non-renewable.
  BaseCalculo& b = s.en.Activo().GetCalculo()->Base();
  b.EPTotalCalefaccion[0] = 100.0f;
  b.EPTotalIlu[0] = 23.449f;
  b.EPriNoRCalefaccion[0] = 90.0f;
  b.EPriNoRIlu[0] = 8.74f;
  XMLNode raiz = s.en.Escribir();
  XMLNode balance = Seccion(raiz, "DatosBalance");
  EXPECT_EQ(Nombres(balance), (std::vector<std::string>{"kexp", "AreaRef", "FactoresPaso", "Componentes"}));
  EXPECT_EQ(TextoDe(balance, "kexp"), "0.00");
  EXPECT_EQ(TextoDe(balance, "AreaRef"), "123.46");
  XMLNode factores = balance.getChildNode("FactoresPaso").getChildNode("Datos");
  ASSERT_EQ(factores.nChildNode("Dato"), 9);
  EXPECT_EQ(Nombres(factores.getChildNode("Dato")),
            (std::vector<std::string>{"Vector", "Origen", "Destino", "Paso", "ren", "nren", "co2", "Comentario"}));
  for (int i : {4, 8}) {
    XMLNode d = factores.getChildNode("Dato", i);
    EXPECT_EQ(TextoDe(d, "ren"), "1.000");
    EXPECT_EQ(TextoDe(d, "nren"), "0.000");
    EXPECT_EQ(TextoDe(d, "co2"), "0.000");
  }
  EXPECT_EQ(TextoDe(factores.getChildNode("Dato", 4), "Origen"), "INSITU");
  EXPECT_EQ(TextoDe(factores.getChildNode("Dato", 4), "Destino"), "A_RED");
  for (int i = 0; i < 9; ++i) EXPECT_EQ(TextoDe(factores.getChildNode("Dato", i), "Paso"), "A");
  EXPECT_EQ(TextoDe(factores.getChildNode("Dato", 8), "Comentario"),
            "Recursos usados para obtener energía térmica del medioambiente (aire o solar térmica)");

  XMLNode datos = balance.getChildNode("Componentes").getChildNode("Datos");
  struct Esperado {
    const char* vector;
    const char* tipo;
    const char* subtipo;
    const char* servicio;
    const char* comentario;
  };
  const Esperado esperado[] = {
      {"ELECTRICIDAD", "CONSUMO", "EPB", "CAL", "ELECTRICIDAD para calefaccion"},
      {"GASNATURAL", "CONSUMO", "EPB", "CAL", "GASNATURAL para calefaccion"},
      {"MEDIOAMBIENTE", "CONSUMO", "EPB", "ACS", "SOLAR TERMICA para ACS"},
      {"MEDIOAMBIENTE", "CONSUMO", "EPB", "VEN", "FOTOVOLTAICA para ventilación"},
      {"ELECTRICIDAD", "CONSUMO", "EPB", "ILU", "ELECTRICIDAD para iluminación"},
      {"ELECTRICIDAD", "PRODUCCION", "INSITU", "NDEF", "Paneles solares fotovoltaicos"},
      {"MEDIOAMBIENTE", "PRODUCCION", "INSITU", "ACS", "Paneles solares térmicos "},
  };
  ASSERT_EQ(datos.nChildNode("Dato"), 7);
  for (int i = 0; i < 7; ++i) {
    XMLNode d = datos.getChildNode("Dato", i);
    SCOPED_TRACE(i);
    EXPECT_EQ(Nombres(d), (std::vector<std::string>{"Vector", "Tipo", "Subtipo", "Servicio", "Valores", "Comentario"}));
    EXPECT_EQ(TextoDe(d, "Vector"), esperado[i].vector);
    EXPECT_EQ(TextoDe(d, "Tipo"), esperado[i].tipo);
    EXPECT_EQ(TextoDe(d, "Subtipo"), esperado[i].subtipo);
    EXPECT_EQ(TextoDe(d, "Servicio"), esperado[i].servicio);
    EXPECT_EQ(TextoDe(d, "Comentario"), esperado[i].comentario);
    const std::string valores = TextoDe(d, "Valores");
    EXPECT_EQ(std::count(valores.begin(), valores.end(), ' '), 11);
    EXPECT_EQ(valores.find("  "), std::string::npos);
  }
  EXPECT_EQ(TextoDe(datos.getChildNode("Dato", 1), "Valores"),
            "100.50 201.00 301.50 402.00 502.50 603.00 703.50 804.00 904.50 1005.00 1105.50 1206.00");
  // Every digit the monthly cells show (one decimal), written with two.
  const std::string solar = TextoDe(datos.getChildNode("Dato", 2), "Valores");
  EXPECT_EQ(solar.substr(0, 35), "8230.50 16460.90 24691.40 32921.80 ");
  EXPECT_EQ(solar.substr(solar.size() - 9), " 98765.40");
  XMLNode epm2 = Seccion(raiz, "ResultadosBalance").getChildNode("Epm2");
  EXPECT_EQ(TextoDe(epm2, "tot"), "123.4");
  EXPECT_EQ(TextoDe(epm2, "nren"), "98.7");
}

struct HE1Fija {
  HE1Fija() : anterior(InstalarCalculoLimitesHE1([](Edificio& e) {
    const bool viejo = Form1->Gestor->GetEdificio("Viejo") == &e;
    ValoresHE1 v;
    v.K = viejo ? 0.456f : 9.0f;
    v.qsoljul = viejo ? 1.25f : 9.0f;
    v.n50 = viejo ? 6.0f : 4.0f;
    v.Compacidad = viejo ? 2.5f : 9.0f;
    return v;
  })) {}
  ~HE1Fija() { InstalarCalculoLimitesHE1(anterior); }
  CalculoLimitesHE1 anterior;
};

TEST(SeccionesResultados, OtrosIndicadores) {
  Sencillo s;
  // A mean internal load of 12.5 W/m2: occupants only, every hour.
  ConDatosGenerales(s.en.Activo(), [](DatosGenerales& d) {
    for (int dia = 1; dia <= 365; ++dia) d.TipoDia[static_cast<std::size_t>(dia)] = 1;
    for (int g : {0, 2, 3})  // occupants, lighting, equipment
      for (int h = 1; h <= 24; ++h) d.Perfil(g, 0)[static_cast<std::size_t>(h)] = g == 0 ? 100.0f : 0.0f;
    d.Sensibleocupantes = 12.5f;
  });
  s.Resultados();
  {
    // Without the HE1 function the four texts are empty.
    XMLNode otros = Seccion(s.en.Escribir(), "OtrosIndicadores");
    EXPECT_EQ(Nombres(otros), (std::vector<std::string>{"VersionHE", "Volumen", "Compacidad", "CargaInternaMedia", "n50",
                                                        "K", "qsoljul"}));
    EXPECT_EQ(TextoDe(otros, "VersionHE"), "HE2019");
    EXPECT_EQ(TextoDe(otros, "Volumen"), "270.50");
    for (const char* h : {"Compacidad", "n50", "K", "qsoljul"}) EXPECT_EQ(TextoDe(otros, h), "") << h;
    EXPECT_EQ(TextoDe(otros, "CargaInternaMedia"), "12.50");
  }
  // With "Mejora_1" active when the save begins, the texts are those of "Viejo".
  HE1Fija he1;
  s.en.Gestor().CrearMejora("Mejora_1");
  DarResultados(s.en.Edif("Viejo"));
  DarResultados(s.en.Edif("Mejora_1"));
  s.en.Gestor().ActivarEdificio("Mejora_1");
  XMLNode otros = Seccion(s.en.Escribir(), "OtrosIndicadores");
  EXPECT_EQ(TextoDe(otros, "Compacidad"), "2.50");
  EXPECT_EQ(TextoDe(otros, "n50"), "6.00");
  EXPECT_EQ(TextoDe(otros, "K"), "0.46");
  EXPECT_EQ(TextoDe(otros, "qsoljul"), "1.25");
  EXPECT_EQ(s.en.Gestor().NombreActivo(), "Mejora_1");
}

// --- Every building's own results --------------------------------------------------------

TEST(SeccionesResultados, CadaVarianteLosSuyos) {
  Entorno en;
  ConFuenteFija fuente;
  en.Gestor().CrearMejora("Mejora_1");
  en.Gestor().CrearMejora("Mejora_2");
  const char* nombres[] = {"Viejo", "Mejora_1", "Mejora_2"};
  for (int v = 0; v < 3; ++v) {
    ConDatosGenerales(en.Edif(nombres[v]), [&](DatosGenerales& d) {
      d.PerfilUso = 7;
      d.NumeroVisitas = static_cast<float>(v + 1);
      d.FechaVisita1 = "0" + std::to_string(v + 1) + "/01/2026";
      d.Memo[1][0] = std::string("Visita de ") + nombres[v];
    });
    DarResultados(en.Edif(nombres[v]), static_cast<float>(v + 1));
    en.Edif(nombres[v]).GetCalculo()->Base().LetraEmisionesACS = std::string(1, static_cast<char>('A' + v));
    for (int t : {0, 2, 4})
      fuente.f().Poner(nombres[v], VistaServicio(t, 4), R::SGMensual_Cale, 14, 11, std::to_string(v) + "," + std::to_string(t));
    fuente.f().Poner(nombres[v], VistaDemanda(), R::SGDemanda_Mensual, 14, 2, std::to_string(v) + ",5");
  }
  en.Gestor().ActivarEdificio("Mejora_2");
  XMLNode raiz = en.Escribir();
  EXPECT_EQ(en.Gestor().NombreActivo(), "Mejora_2");
  EXPECT_EQ(TextoDe(Seccion(raiz, "Indicadores").getChildNode("Demanda"), "Cal"), "0.5");
  EXPECT_EQ(TextoDe(Seccion(raiz, "Calificacion").getChildNode("Emisiones"), "Acs"), "A");
  XMLNode medidas = Seccion(raiz, "MedidasMejora");
  for (int v = 1; v <= 2; ++v) {
    XMLNode m = medidas.getChildNode("MedidaMejora", v - 1);
    XMLNode ind = m.getChildNode("Indicadores");
    EXPECT_EQ(TextoDe(ind.getChildNode("Demanda"), "Cal"), std::to_string(v) + ".5");
    EXPECT_EQ(TextoDe(ind.getChildNode("EnergiaFinal"), "Acs"), std::to_string(v) + ".0");
    EXPECT_EQ(TextoDe(ind.getChildNode("Emisiones"), "Acs"), std::to_string(v) + ".4");
    EXPECT_EQ(TextoDe(ind.getChildNode("Demanda"), "Acs"), v == 1 ? "30.50" : "45.75");
    EXPECT_EQ(TextoDe(m.getChildNode("Calificacion").getChildNode("Emisiones"), "Acs"),
              std::string(1, static_cast<char>('A' + v)));
  }
  // The inspections are those of the base building.
  XMLNode io = Seccion(raiz, "InspeccionesObservaciones");
  EXPECT_EQ(io.nChildNode("Visita"), 1);
  EXPECT_EQ(TextoDe(io.getChildNode("Visita"), "Fecha"), "01/01/2026");
  EXPECT_EQ(std::string(io.getChildNode("Visita").getChildNode("Descripcion").getClear().value),
            "Visita de Viejo<br>");
  EXPECT_EQ(std::string(Seccion(raiz, "RecomendacionesUso").getClear().value), "<br>");
}

// Undefined values never reach the file.
TEST(SeccionesResultados, NingunValorIndefinido) {
  Canonico c;
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) {
    Edificio& e = c.en.Edif(n);
    for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
      Instalaciones& i = *e.GetSistemaResidencial(s)->GetInstalaciones(0);
      i.RendCalorEst = 0;
      i.RendFrioEst = 0;
      i.RendSBZ = i.RendGEN1 = 0;
      i.rendVent = 0;
      PonerSumas(i, {.consumoACS = nan, .produccionACS = inf, .consumoCal = 0, .produccionCal = nan});
    }
    BaseCalculo& b = e.GetCalculo()->Base();
    b.LimiteAB[3] = nan;
    b.MedioAmbienteACS[1] = inf;
    b.ElecEquiposACS[1] = nan;
  }
  c.fuente.f().Poner("Viejo", VistaServicio(4, 0), R::SGMensual_Cale, 13, 11, "inf");
  c.fuente.f().Poner("Viejo", VistaServicio(0, 1), R::SGMensual_Cale, 3, 1, "nan");
  const std::string texto = c.en.EscribirTexto();
  for (const char* malo : {"INF", "NAN", "inf", "nan", "Inf", "NaN"})
    EXPECT_EQ(texto.find(std::string(">") + malo), std::string::npos) << malo;
  for (const char* malo : {"INF", "NAN", "inf", "nan"}) EXPECT_EQ(texto.find(std::string("\"") + malo), std::string::npos);
  EXPECT_NE(texto.find("<OtrosIndicadores>"), std::string::npos);
}

}  // namespace
}  // namespace prueba_escritor
