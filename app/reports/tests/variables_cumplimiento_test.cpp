// The certificate's kind of document, renewable shares, emissions and
// demand verdicts, then the results of the active building's envelope
// checks read from its own result files, and the occupancy figures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/reports/certificado/variables_interno.h"
#include "app/reports/tests/impresion_prueba.h"

namespace impresion::prueba {
namespace {

using Nombres_ = std::vector<std::string>;

class VariablesCumplimiento : public Impresion {
 protected:
  void SetUp() override {
    Impresion::SetUp();
    ResidencialExistente();
    ConResultados();
  }
  // The print stops with the file's name in an "XML Parsing error" box.
  void SeDetiene(const std::string& fichero) {
    host.Limpiar();
    EXPECT_THROW(Rellenar(), ImpresionInterrumpida);
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].titulo, "XML Parsing error");
    EXPECT_NE(host.mensajes[0].texto.find(fichero), std::string::npos) << host.mensajes[0].texto;
  }
  std::vector<std::string> Renovables() const {
    std::vector<std::string> v;
    for (const char* n : {"BIOCAL", "BIOREF", "BIOACS", "BCCAL", "BCREF", "BCACS", "SOLARCAL", "SOLARREF", "SOLARACS",
                          "TOTCALREN", "TOTREFREN", "TOTACSREN", "SOLARDEMACS", "BIODEMACS", "BCDEMACS", "TOTDEMACS"})
      v.push_back(V(n));
    return v;
  }
};

TEST_F(VariablesCumplimiento, TipoDeDocumentoTelefonoYOrden) {
  Datos([](DatosGenerales& d) {
    d.Certificador_Movil = "600 <12> 34";
    d.DemandaDiariaAcs = 112.4f;
  });
  ConResultados();
  for (const char* tipo : {"EXISTENTES", "NUEVOS. PROYECTO", "NUEVOS. TERMINADO", "NUEVO", "EXISTENTE"}) {
    Rellenar(tipo);
    EXPECT_EQ(V("TIPOCERTI"), tipo);
  }
  EXPECT_EQ(V("TELEFONO"), "600 &lt;12&gt; 34");
  EXPECT_EQ(V("DEMACS"), "112");
  EXPECT_EQ(Tramo("TIPOCERTI", "UMAXME"),
            (Nombres_{"TIPOCERTI", "TELEFONO",  "DEMACS",    "BIOCAL",      "BIOREF",    "BIOACS",   "BCCAL",
                      "BCREF",     "BCACS",     "SOLARCAL",  "SOLARREF",    "SOLARACS",  "TOTCALREN", "TOTREFREN",
                      "TOTACSREN", "SOLARDEMACS", "BIODEMACS", "BCDEMACS",  "TOTDEMACS", "APORTESOLARDECLARADO", "FOTOVOLT", "TOTALFOTOVOLT",
                      "CO2ELECM2", "CO2ELEC",   "CO2COMBM2", "CO2COMB",     "DCAL",      "DREF",     "DCALLIM",
                      "DREFLIM",   "DCALSINO",  "DREFSINO",  "CEP",         "CEPLIM",    "CEPSINO"}));
}

// The shares the monthly tables of final energy show: a service's biomass,
// solar-thermal and ambient rows over its row "TOTAL" (the service's final
// energy per m2 times the 100 m2), and over the year's hot-water demand.
TEST_F(VariablesCumplimiento, CuotasRenovables) {
  // Neither biomass, solar nor ambient energy: every share 0,00.
  Bloque().GasNaturalCalefaccion[1] = 500.0f;
  Bloque().EFinalCalefaccion[0] = 5.0f;
  Bloque().GasNaturalACS[1] = 200.0f;
  Bloque().EFinalACS[0] = 2.0f;
  Zona().Suelo_habitable_m2 = 100.0f;
  Bloque().DemandaACS[0] = 20.0f;
  Rellenar();
  EXPECT_EQ(Renovables(), std::vector<std::string>(16, "0,00"));

  // A heating on pellets only: 400 kWh of 4 kWh/m2.
  Bloque().GasNaturalCalefaccion[1] = 0.0f;
  Bloque().PelletCalefaccion[1] = 300.0f;
  Bloque().PelletCalefaccion[2] = 100.0f;
  Bloque().EFinalCalefaccion[0] = 4.0f;
  Rellenar();
  EXPECT_EQ(V("BIOCAL"), "100,00");
  EXPECT_EQ(V("BCCAL"), "0,00");
  EXPECT_EQ(V("TOTCALREN"), "100,00");
  EXPECT_EQ(V("BIOACS"), "0,00");

  // Hot water: 200 of gas, 600 of solar (650 caught, 30 + 20 lost), 200 of
  // a heat pump's ambient energy, 1000 kWh or 10 kWh/m2; demand 100 m2 x 20
  // = 2000.
  Bloque().EFinalACS[0] = 10.0f;
  Bloque().EnergiaCaptadaSolar[3] = 650.0f;
  Bloque().PerdidaTuberiasSolar[3] = 30.0f;
  Bloque().PerdidaDepositoSolar[3] = 20.0f;
  Bloque().MedioAmbienteACS[4] = 200.0f;
  Rellenar();
  EXPECT_EQ(V("SOLARACS"), "60,00");
  EXPECT_EQ(V("BCACS"), "20,00");
  EXPECT_EQ(V("TOTACSREN"), "80,00");
  EXPECT_EQ(V("SOLARDEMACS"), "30,00");
  EXPECT_EQ(V("BCDEMACS"), "10,00");
  EXPECT_EQ(V("TOTDEMACS"), "40,00");
  for (const char* n : {"BIOREF", "BCREF", "SOLARCAL", "SOLARREF", "TOTREFREN"}) EXPECT_EQ(V(n), "0,00") << n;

  // No hot-water demand: the shares of demand stay 0,00, those of final energy not.
  Bloque().DemandaACS[0] = 0.0f;
  Rellenar();
  EXPECT_EQ(V("SOLARACS"), "60,00");
  for (const char* n : {"SOLARDEMACS", "BIODEMACS", "BCDEMACS", "TOTDEMACS"}) EXPECT_EQ(V(n), "0,00") << n;
}

TEST_F(VariablesCumplimiento, FotovoltaicaYEmisiones) {
  struct Caso {
    int perfil;
    float acs, iluminacion;
    const char* texto;
  };
  for (const Caso& c : {Caso{1, 1000.0f, 500.0f, "1000,00"}, Caso{3, 1000.0f, 500.0f, "1500,00"},
                        Caso{1, 123456.78f, 0.0f, "123456,78"}, Caso{1, 2345.678f, 0.0f, "2345,68"},
                        Caso{1, 0.0f, 0.0f, "0,00"}}) {
    Datos([&](DatosGenerales& d) { d.PerfilUso = c.perfil; });
    ConResultados();
    Bloque().FVCompensadaACS[2] = c.acs;
    Bloque().FVCompensadaIlu[5] = c.iluminacion;
    Rellenar();
    EXPECT_EQ(V("FOTOVOLT"), c.texto) << c.perfil << " " << c.acs;
    EXPECT_EQ(V("TOTALFOTOVOLT"), c.texto);
  }

  // The CO2 of the monthly table "Total": 49382,4 kWh of grid electricity
  // for heating at 0,25 kg/kWh, 12345,6 kg over 1000 m2 (12,3456 kg/m2), of a
  // certified 20 kg/m2 (all of heating): 7,6544 kg/m2 and 7654,4 kg from the
  // other carriers. Two decimals keep every integer digit.
  Zona().Suelo_habitable_m2 = 1000.0f;
  for (std::size_t fila : {1u, 3u, 4u, 5u}) Bloque().FactorCO2[fila] = 0.25f;
  Bloque().ElecEquiposCalefaccion[1] = 49382.4f;
  Bloque().EmisionesCalefaccion[0] = 20.0f;
  Bloque().EmisionesTotales = 20.0f;
  Rellenar();
  EXPECT_EQ(V("CO2ELECM2"), "12,35");
  EXPECT_EQ(V("CO2ELEC"), "12345,60");
  EXPECT_EQ(V("CO2COMBM2"), "7,65");
  EXPECT_EQ(V("CO2COMB"), "7654,40");
}

TEST_F(VariablesCumplimiento, DemandasYEnergiaPrimariaFrenteASusLimites) {
  Bloque().DemandaCalefaccion[0] = 45.0f;
  Bloque().DCALLIM = 45.0f;
  Bloque().DemandaRefrigeracion[0] = 15.5f;
  Bloque().DREFLIM = 15.0f;
  Bloque().EPriNoRCalefaccion[0] = 50.0f;
  Bloque().EPriNoRRefrigeracion[0] = 5.0f;
  Bloque().EPriNoRACS[0] = 10.0f;
  Bloque().EPriNoRVentilacion[0] = 5.0f;
  Bloque().EPriNoRIlu[0] = 20.0f;  // dwellings leave lighting out
  Bloque().CEPNRENLIM = 70.0f;
  Rellenar();
  EXPECT_EQ(V("DCAL"), "45,00");
  EXPECT_EQ(V("DCALLIM"), "45,00");
  EXPECT_EQ(V("DCALSINO"), "Sí cumple");  // equal to its limit complies
  EXPECT_EQ(V("DREF"), "15,50");
  EXPECT_EQ(V("DREFSINO"), "No cumple");
  EXPECT_EQ(V("CEP"), "70,00");
  EXPECT_EQ(V("CEPLIM"), "70,00");
  EXPECT_EQ(V("CEPSINO"), "Sí cumple");

  // HE0 does not apply to a small renovation: the indicator says so, the
  // verdict here is made all the same.
  Datos([](DatosGenerales& d) { d.Reforma = "Reforma <25% envolvente"; });
  ConResultados();
  Bloque().EPriNoRCalefaccion[0] = 80.0f;
  Bloque().CEPNRENLIM = 70.0f;
  Rellenar();
  EXPECT_EQ(V("CEPNRENCUMPLE"), "No aplicable");
  EXPECT_EQ(V("CEPSINO"), "No cumple");

  // Tertiary buildings count lighting.
  Datos([](DatosGenerales& d) { d.PerfilUso = 3; });
  ConResultados();
  Bloque().EPriNoRCalefaccion[0] = 50.0f;
  Bloque().EPriNoRRefrigeracion[0] = 0.0f;
  Bloque().EPriNoRACS[0] = 0.0f;
  Bloque().EPriNoRVentilacion[0] = 0.0f;
  Bloque().EPriNoRIlu[0] = 20.0f;
  Bloque().CEPNRENLIM = 69.0f;
  Rellenar();
  EXPECT_EQ(V("CEP"), "70,00");
  EXPECT_EQ(V("CEPSINO"), "No cumple");
  // The compliance indicator counts it too.
  EXPECT_EQ(V("CEPNREN"), "70,00");
}

TEST_F(VariablesCumplimiento, ValoresMaximosPuentesYCondensacionesDelFichero) {
  ResultadosComprobacion("Viejo", ValorMaximoXML("---"), PuentesTermicosXML(), CondensacionXML(2));
  Rellenar();
  // The project's value under "UMAX", the limit under "ULIM".
  EXPECT_EQ(V("UMAXME"), "---");
  EXPECT_EQ(V("ULIMME"), "0,61");
  EXPECT_EQ(V("CUMPLEME"), "Cumple");
  EXPECT_EQ(V("ULIMVE"), "0,67");
  // Shop windows, row 8, under their own names.
  EXPECT_EQ(V("ULIMES"), "0,68");
  EXPECT_EQ(V("UMAXES"), "---");
  EXPECT_EQ(V("CUMPLEES"), "Cumple");
  EXPECT_EQ(V("ULIMVEPER"), "0,73");
  EXPECT_EQ(V("FRSIFORJADO"), "0,71");
  EXPECT_EQ(V("FRSIMINFORJADO"), "0,61");
  EXPECT_EQ(V("CUMPLIMIENTOFORJADO"), "Cumple");
  EXPECT_EQ(V("FRSITERRENO"), "0,77");

  const Nombres_ sufijos = {"ME", "ST", "MT", "MO", "SE", "TE", "VE", "ES", "SI", "MI", "VEPER1", "VEPER2", "VEPER"};
  Nombres_ esperado;
  for (const std::string& s : sufijos)
    for (const char* p : {"UMAX", "ULIM", "CUMPLE"}) esperado.push_back(p + s);
  for (const char* u : {"FORJADO", "CUBIERTA", "SUELO", "ESQUINA", "VENTANA", "PILAR", "TERRENO"})
    for (const char* p : {"FRSI", "FRSIMIN", "CUMPLIMIENTO"}) esperado.push_back(std::string(p) + u);
  esperado.push_back("TIEMPOOCUPACION");
  esperado.push_back("INTENSIDADCARGAS");
  const Nombres_ todos = Nombres();
  ASSERT_GE(todos.size(), esperado.size());
  EXPECT_EQ(Nombres_(todos.end() - static_cast<long>(esperado.size()), todos.end()), esperado);

  ASSERT_EQ(modelo->ListaCondensaciones.size(), 1u);
  const CONDENSACION_COMPO& c = modelo->ListaCondensaciones[0];
  EXPECT_EQ(c.Nombre, "Muro 1");
  EXPECT_EQ(c.Tipo, "Muro");
  EXPECT_EQ(c.F1_1, "fRsi");
  EXPECT_EQ(c.F2_1, "0,81");
  EXPECT_EQ(c.F1_2, "fRsi,min");
  EXPECT_EQ(c.F2_2, "0,62");
  EXPECT_EQ(c.Cumplimiento, "Cumple");
  EXPECT_EQ(c.Capas_1, (Nombres_{"100", "101", "102", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(c.Capas_2, (Nombres_{"200", "201", "202", "", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
}

// The condensation file names a construction by its slot; the document by
// the words the editor uses.
TEST_F(VariablesCumplimiento, CondensacionesNombranElCerramientoEnPalabras) {
  std::string condensacion = CondensacionXML(4);
  const std::string muro = "Tipo=\"Muro\"";
  for (std::size_t p = condensacion.find(muro); p != std::string::npos; p = condensacion.find(muro))
    condensacion.replace(p, muro.size(), "Tipo=\"TechoInc2\"");
  ResultadosComprobacion("Viejo", ValorMaximoXML(), PuentesTermicosXML(), condensacion);
  Rellenar();
  ASSERT_EQ(modelo->ListaCondensaciones.size(), 2u);
  for (const CONDENSACION_COMPO& c : modelo->ListaCondensaciones) EXPECT_EQ(c.Tipo, "Cubierta inclinada 2");
}

TEST_F(VariablesCumplimiento, FicherosHostilesNoDetienenElPrograma) {
  // Attribute names in any case, rows under any element name, a missing
  // attribute, more rows than the table, an unfinished pair.
  std::string valores =
      "<VALORMAXIMO><h/><Fila uproyecto=\"0,80\" umax=\"0,70\" cumplimiento=\"No cumple\"/>"
      "<x UPROYECTO=\"---\" CUMPLIMIENTO=\"Cumple\"/>";
  for (int k = 3; k <= 15; ++k) valores += "<L UPROYECTO=\"1,0" + std::to_string(k % 10) + "\" UMAX=\"9\" CUMPLIMIENTO=\"a &lt;b&gt;\"/>";
  valores += "</VALORMAXIMO>";
  // Only four junction rows.
  const std::string puentes =
      "<PUENTESTERMICOS><h/><L frsi=\"0,70\" FRSIMIN=\"0,61\" CUMPLIMIENTO=\"Cumple\"/><L/><L/><L/></PUENTESTERMICOS>";
  ResultadosComprobacion("Viejo", valores, puentes, CondensacionXML(3));
  Rellenar();
  EXPECT_EQ(V("UMAXME"), "0,80");
  EXPECT_EQ(V("ULIMME"), "0,70");
  EXPECT_EQ(V("CUMPLEME"), "No cumple");
  EXPECT_EQ(V("UMAXST"), "---");
  EXPECT_EQ(V("ULIMST"), "-");  // a missing attribute
  EXPECT_EQ(V("CUMPLEMT"), "a &lt;b&gt;");
  EXPECT_EQ(V("UMAXVEPER"), "1,03");  // row 13; rows 14 and 15 are ignored
  EXPECT_EQ(V("FRSIFORJADO"), "0,70");
  EXPECT_EQ(V("FRSICUBIERTA"), "-");
  for (const char* n : {"FRSITERRENO", "FRSIMINTERRENO", "CUMPLIMIENTOTERRENO", "FRSIMINPILAR"}) EXPECT_EQ(V(n), "-") << n;
  // Three data rows: the second construction has its first line only.
  ASSERT_EQ(modelo->ListaCondensaciones.size(), 2u);
  const CONDENSACION_COMPO& c = modelo->ListaCondensaciones[1];
  EXPECT_EQ(c.Nombre, "Muro 2");
  EXPECT_EQ(c.F2_1, "0,83");
  EXPECT_EQ(c.Capas_1.size(), 11u);
  EXPECT_EQ(c.Cumplimiento, "");
  EXPECT_EQ(c.F2_2, "");
  EXPECT_TRUE(c.Capas_2.empty());
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();

  // A header only: no condensation rows, the occupancy figures all the same.
  ResultadosComprobacion("Viejo", valores, puentes, CondensacionXML(0));
  Rellenar();
  EXPECT_TRUE(modelo->ListaCondensaciones.empty());
  EXPECT_EQ(V("TIEMPOOCUPACION"), "8760");

  // Text that is not XML, a wrong root, a missing file: the print stops
  // with the file named, the program goes on.
  using cumplimiento::FicheroHE1;
  EscribirBinario(cumplimiento::RutaFicheroCumplimiento("Viejo", FicheroHE1::ValorMaximo), "esto no es XML <<");
  SeDetiene("ValorMaximo.xml");
  EscribirBinario(cumplimiento::RutaFicheroCumplimiento("Viejo", FicheroHE1::ValorMaximo), "<OTRA/>");
  SeDetiene("ValorMaximo.xml");
  ResultadosComprobacion("Viejo");
  fs::remove(cumplimiento::RutaFicheroCumplimiento("Viejo", FicheroHE1::PuentesTermicos));
  SeDetiene("PuentesTermicos.xml");
  ResultadosComprobacion("Viejo");
  EscribirBinario(cumplimiento::RutaFicheroCumplimiento("Viejo", FicheroHE1::Condensacion), "<CONDENSACION><L>");
  SeDetiene("Condensacion.xml");
}

TEST_F(VariablesCumplimiento, CadaEdificioLeeSusPropiosFicheros) {
  ResultadosComprobacion("Viejo", ValorMaximoXML("0,99"));
  ResultadosComprobacion("Mejora_1", ValorMaximoXML("0,33"));
  ASSERT_TRUE(ventana.Gestor->CrearMejora("Mejora_1"));
  ASSERT_EQ(ventana.Gestor->NombreActivo(), "Mejora_1");
  ASSERT_NE(E().GetCalculo(), nullptr);
  ResidencialExistente();
  ConResultados();
  Rellenar();
  EXPECT_EQ(V("UMAXME"), "0,33");
  // Without files of its own the variant prints nothing, never the base's.
  ASSERT_TRUE(ventana.Gestor->CrearMejora("Mejora_2"));
  ResidencialExistente();
  ConResultados();
  SeDetiene("ValorMaximoR2.xml");
  ASSERT_TRUE(ventana.Gestor->ActivarEdificio("Viejo"));
  Rellenar();
  EXPECT_EQ(V("UMAXME"), "0,99");
}

TEST_F(VariablesCumplimiento, OcupacionYCargasInternas) {
  Zona().HorasOcupadas = 3120.0f;
  Rellenar();
  EXPECT_EQ(V("TIEMPOOCUPACION"), "8760");
  EXPECT_EQ(V("INTENSIDADCARGAS"), "4,812");
  TerciarioNuevo();
  ConResultados();
  Zona().HorasOcupadas = 3120.0f;
  Rellenar();
  EXPECT_EQ(V("TIEMPOOCUPACION"), "3120");
  EXPECT_EQ(V("INTENSIDADCARGAS"), variables::Fijo(FunBas->CargaInternaMedia(), 3));
  // The building's own load, the same on the compliance summary.
  EXPECT_NE(V("INTENSIDADCARGAS"), "4,812");
  EXPECT_EQ(V("CFI"), V("INTENSIDADCARGAS"));
}

}  // namespace
}  // namespace impresion::prueba
