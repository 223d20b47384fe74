// The calculation block and the run driver: copy-edit-assign, stored
// results, the guard, the order of the steps and what a fault leaves.

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/engine/nucleo/nucleo_fichero_trabajo.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/entry/funbas.h"
#include "app/model/huecos.h"
#include "app/engine/nucleo/nucleo_previa.h"
#include "common/xml/xml.h"

namespace {

// --- The calculation block ------------------------------------------------------------

TEST(BaseCalculo, CopiarEditarYAsignar) {
  BaseCalculo a;
  a.ModoSistemaACS = "CasoConcreto";
  a.FactorCO2[8] = 0.252f;
  a.DemandaCalefaccion[3] = -12.5f;
  a.LetraEmisionesTotales = "C";
  BaseCalculo copia = a;
  copia.ModoSistemaACS = "Normales";
  copia.LimiteFG[11] = 9.0f;
  // The source does not see a change of its copy until the copy is assigned back.
  EXPECT_EQ(a.ModoSistemaACS, "CasoConcreto");
  EXPECT_EQ(a.LimiteFG[11], 0.0f);
  a = copia;
  EXPECT_EQ(a.ModoSistemaACS, "Normales");
  EXPECT_EQ(a.LimiteFG[11], 9.0f);
  EXPECT_EQ(a.FactorCO2[8], 0.252f);
  EXPECT_EQ(a.DemandaCalefaccion[3], -12.5f);
  EXPECT_EQ(a.LetraEmisionesTotales, "C");
}

TEST(BaseCalculo, ResultadosAlmacenados) {
  struct Caso {
    float emisiones, calefaccion, refrigeracion, acs;
    bool resultados;
  };
  const Caso casos[] = {
      {0, 0, 0, 0, false},    {12, 30, 5, 20, true}, {12, 0, 0, 0, false},
      {0, 30, 5, 20, false},  {12, 0, 0, 3, true},   {12, 10, -10, 0, false},
  };
  for (const Caso& c : casos) {
    BaseCalculo b;
    b.EmisionesTotales = c.emisiones;
    b.DemandaCalefaccion[0] = c.calefaccion;
    b.DemandaRefrigeracion[0] = c.refrigeracion;
    b.DemandaACSAnual = c.acs;
    EXPECT_EQ(b.TieneResultados(), c.resultados) << c.emisiones << " " << c.calefaccion << " " << c.acs;
  }
}

TEST(BaseCalculo, RegistrosMensualesPorFila) {
  BaseCalculo b;
  const std::pair<int, BaseCalculo::RegistroMensual*> filas[] = {
      {0, &b.EmisionesRefrigeracion}, {4, &b.EmisionesVentilacion}, {13, &b.EFinalIlu},
      {14, &b.EFinalVentilacion},     {18, &b.EPriNoRIlu},          {25, &b.ElectricidadRefrigeracion},
      {41, &b.GasNaturalRefrigeracion}, {62, &b.DefectoCalefaccion}, {65, &b.ProduccionFV},
      {66, &b.PerdidaDepositoACS},    {69, &b.PerdidaTuberiasSolar}, {70, &b.EnergiaCaptadaSolar},
      {71, &b.RadiacionCaptadores},   {72, &b.Biomasa},             {73, &b.DemandaRefrigeracion},
      {74, &b.DemandaCalefaccion},    {75, &b.DemandaACS}};
  for (const auto& [fila, registro] : filas) EXPECT_EQ(&b.ResultadosMensuales(fila), registro) << fila;
  // Every row is a distinct record.
  for (int i = 0; i < BaseCalculo::NumRegistrosMensuales; ++i)
    for (int j = i + 1; j < BaseCalculo::NumRegistrosMensuales; ++j)
      ASSERT_NE(&b.ResultadosMensuales(i), &b.ResultadosMensuales(j)) << i << " " << j;
  EXPECT_THROW(b.ResultadosMensuales(76), std::out_of_range);
  EXPECT_THROW(b.ResultadosMensuales(-1), std::out_of_range);
}

class Bloque : public prueba::Motor {};

TEST_F(Bloque, UnObjetoNuevoNoTieneResultados) {
  const calculo& c = Calculo();
  EXPECT_FALSE(c.TieneResultados());
  EXPECT_EQ(c.EmisionesTotales, 0.0f);
  EXPECT_EQ(c.DemandaCalefaccion, BaseCalculo::RegistroMensual{});
  EXPECT_TRUE(c.ModoSistemaACS.empty());
  EXPECT_TRUE(c.LetraEPriNoRTotales.empty());
  EXPECT_EQ(c.edificio, &Activo());
}

TEST_F(Bloque, UnCambioDelEdificioBorraSoloLosResultadosAlmacenados) {
  calculo& c = Calculo();
  c.EmisionesTotales = 15;
  c.DemandaCalefaccion = {40, -8, -6};
  c.DemandaRefrigeracion[0] = 7;
  c.DemandaACSAnual = 18;
  c.LetraEmisionesTotales = "D";
  c.FactorCO2[1] = 0.331f;
  c.RendCale = 0.92f;
  ASSERT_TRUE(c.TieneResultados());
  // No municipality: the results are cleared all the same.
  ASSERT_TRUE(Activo().GetLocalizacion().Municipio.empty());
  Construccion k = Activo().GetConstruccion();
  k.NColorMurosExt = 1;
  Activo().SetConstruccion(k);
  EXPECT_FALSE(c.TieneResultados());
  EXPECT_EQ(c.EmisionesTotales, 0.0f);
  EXPECT_EQ(c.DemandaCalefaccion[0], 0.0f);
  EXPECT_EQ(c.DemandaRefrigeracion[0], 0.0f);
  EXPECT_EQ(c.DemandaACSAnual, 0.0f);
  EXPECT_EQ(c.DemandaCalefaccion[1], -8.0f);
  EXPECT_EQ(c.LetraEmisionesTotales, "D");
  EXPECT_EQ(c.FactorCO2[1], 0.331f);
  EXPECT_EQ(c.RendCale, 0.92f);
}

TEST_F(Bloque, LasRutinasLeenLaEscalaYElRecuperadorDelBloque) {
  calculo& c = Calculo();
  c.LimiteAB[0] = 10;
  c.LimiteBC[0] = 20;
  c.LimiteCD[0] = 30;
  c.LimiteDE[0] = 40;
  c.LimiteEF[0] = 50;
  c.LimiteFG[0] = 60;
  c.MejoraRecuperador = 84;
  LimitesClaseEnergetica limites{};
  ASSERT_TRUE(LectorBaseCalculoInstalado().LimitesClase(Activo(), limites));
  EXPECT_EQ(limites[0][0], 10.0f);
  EXPECT_EQ(limites[5][0], 60.0f);
  EXPECT_EQ(LectorBaseCalculoInstalado().EficienciaRecuperadorMejora(Activo()), 84.0f);
  EXPECT_NE(FunBas->ClaseEnergetica("EmisionesTotales", 35), FunBas->ClaseEnergetica("EmisionesTotales", 5));
}

// --- The run driver ---------------------------------------------------------------------

// A bare building the engine can rate: a wall with a U, occupants in the
// first hour of every day when it has none, the day's hot water drawn at
// 8 h (a demand to rate), default equipment for its services.
void Calculable(Edificio& e) {
  e.GetRecinto(0)->Muro_ext_sur_m2[0] = 30;
  if (!(e.GetComposicion(0)->U > 0.0f)) e.GetComposicion(0)->U = 0.6f;  // the wall's construction
  DatosGenerales d = e.GetDatosGenerales();
  d.Equipos_Defecto = "SI";
  for (int k = 0; k < DatosGenerales::NumTiposDia; ++k) d.Perfil(7, k)[8] = 100.0f;
  if (motor::HorasOcupadasPrevistas(e) == 0) {
    d.TipoDia.fill(1);
    d.Perfil(0, 0)[1] = 1.0f;
  }
  e.SetDatosGenerales(d);
}

class Conducir : public prueba::Motor {
 protected:
  void SetUp() override {
    EscribirTablas();
    prueba::Escribir(Carpeta() / "databaseCTE" / "ZonaD3.met", prueba::TextoMet([](int h) {
                       prueba::HoraMet x;
                       x.T = 10.0f + static_cast<float>(h % 24);
                       x.Zen = (h % 24 > 6 && h % 24 < 19) ? 50.0f : 95.0f;
                       x.Ddir = 200;
                       x.Ddif = 80;
                       return x;
                     }));
    Situar(Activo(), "D3");
    Calculable(Activo());
  }
  // The services' mode; a study system of each service (gas at 0,9 for heat,
  // electricity at 2,5 for cold) for the modes that take one.
  void Modos(const std::string& modo) {
    BaseCalculo b = Calculo().Base();
    b.ModoSistemaACS = b.ModoSistemaCalefaccion = b.ModoSistemaRefrigeracion = modo;
    b.CombustibleSistemaACS = b.CombustibleSistemaCalefaccion = "GasNatural";
    b.RendimientoSistemaACS = b.RendimientoSistemaCalefaccion = 0.9f;
    b.CombustibleSistemaRefrigeracion = "Electricidad";
    b.RendimientoSistemaRefrigeracion = 2.5f;
    Calculo().Base() = b;
  }
  void ConResultados(calculo& c) {
    c.EmisionesTotales = 11;
    c.DemandaCalefaccion[0] = 50;
  }
};

TEST_F(Conducir, UnaVarianteConResultadosNoSeVuelveACalcular) {
  ConResultados(Calculo());
  Modos("CasoConcreto");
  // No table is there to read: a run would stop on the first one.
  std::filesystem::remove_all(Carpeta() / "database");
  Registrador registro;
  AnadirSerie(registro, "0-Muro1N").ValorHora[5] = 3;
  EXPECT_TRUE(Calculo().Calcular(&registro, "Todo"));
  EXPECT_TRUE(Calculo().Calcular(&registro, "Todo"));
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(Calculo().ModoSistemaACS, "CasoConcreto");
  EXPECT_EQ(registro.size(), 1u);
  EXPECT_EQ(registro.begin()->second.ValorHora[5], 3.0f);
  EXPECT_EQ(Calculo().TSE[1], 0.0f);
}

TEST_F(Conducir, ElModoTodoDevuelveLosServiciosANormales) {
  Modos("CasoConcreto");
  ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo"));
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
  const calculo& c = Calculo();
  EXPECT_EQ(c.ModoSistemaACS, "Normales");
  EXPECT_EQ(c.ModoSistemaCalefaccion, "Normales");
  EXPECT_EQ(c.ModoSistemaRefrigeracion, "Normales");
  // What the run read before the modes were set is still in place.
  EXPECT_FLOAT_EQ(c.FactorCO2[12], 0.12f);
  EXPECT_FLOAT_EQ(c.RendRefri, 1.75f);
  EXPECT_FLOAT_EQ(Activo().GetCondicionesLocalidad().TempAguaRed[0], 8.0f);
}

TEST_F(Conducir, OtrosModosConservanLosServicios) {
  for (const char* modo : {"todo", "TodoDesdeBucle", "Nada", ""}) {
    Activo().InvalidarResultados();  // so that every call runs
    Modos("CasoConcreto");
    ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, modo)) << modo;
    EXPECT_EQ(Calculo().ModoSistemaCalefaccion, "CasoConcreto") << modo;
    EXPECT_FLOAT_EQ(Calculo().FactorCO2[12], 0.12f);
  }
}

TEST_F(Conducir, LosPasosEnOrden) {
  ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo")) << ::testing::PrintToString(host.Textos());
  const calculo& c = Calculo();
  // The residential table came first: the schedules replaced it.
  EXPECT_EQ(c.TCR[10], 0.0f);
  // The work file was written twice and read back last: the loads carry its rounding.
  XMLResults r;
  const XMLNode raiz = XMLNode::openFileHelper(Database("Prueba.xml"), "DatosVORDA6.1", &r);
  ASSERT_EQ(raiz.getChildNode(0).nAttribute(), motor::kAtributosVersion2);
  EXPECT_FLOAT_EQ(c.TSE[1], 11.0f);
  EXPECT_EQ(motor::TextoValorTrabajo(c.THE[5], 2), raiz.getChildNode(4).getAttribute("THE"));
  EXPECT_FLOAT_EQ(c.THE[5], static_cast<float>(rtl::ParseNumberPrefix(raiz.getChildNode(4).getAttribute("THE"))));
  // Then the tables and the capital.
  EXPECT_FLOAT_EQ(c.FactorEPR[3], 1.3f);
  EXPECT_NE(Activo().GetCondicionesLocalidad().TempExteriorMediaAnual, 0.0f);
  EXPECT_FLOAT_EQ(Activo().GetCondicionesLocalidad().TMEDENE, 5.0f);
  EXPECT_EQ(c.AjusteBalance, 1.0f);
  EXPECT_EQ(&c.FactorAjuste, &c.AjusteBalance);
}

TEST_F(Conducir, UnaTablaQueFaltaDetieneElCalculoDondeEsta) {
  struct Caso {
    const char* tabla;
    bool ficheroTrabajo;  // written before the step that stopped
    bool capital;         // the capital's climate read
  };
  const Caso casos[] = {
      {"NuevoUsoControl.xml", false, false},
      {"CoefTransf.xml", false, false},
      {"FactoresConversion.xml", true, false},
      {"Capitales.xml", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    EscribirTablas();
    std::filesystem::remove(Database("Prueba.xml"));
    std::filesystem::remove(Database(c.tabla));
    Activo().SetCondicionesLocalidad(CondicionesLocalidad{});
    Modos("CasoConcreto");
    host.Limpiar();
    EXPECT_FALSE(Calculo().Calcular(&Ventana().Registro, "Todo"));
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].titulo, "XML Parsing error");
    EXPECT_NE(host.mensajes[0].texto.find(c.tabla), std::string::npos);
    EXPECT_EQ(std::filesystem::exists(Database("Prueba.xml")), c.ficheroTrabajo);
    EXPECT_EQ(Activo().GetCondicionesLocalidad().TMEDENE != 0.0f, c.capital);
    EXPECT_EQ(Calculo().ModoSistemaACS, "CasoConcreto");  // the steps after the fault did not run
  }
}

TEST_F(Conducir, SinClimaNoSirveElFicheroDeTrabajoDeOtraVez) {
  ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo"));
  const std::string anterior = prueba::Leer(Database("Prueba.xml"));
  const SerieCalculo tse = Calculo().TSE;
  Situar(Activo(), "C1");  // a zone without a weather file
  host.Limpiar();
  EXPECT_FALSE(Calculo().Calcular(&Ventana().Registro, "Todo"));
  EXPECT_TRUE(host.Mostrado("No se pudo abrir el fichero .met"));
  EXPECT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(prueba::Leer(Database("Prueba.xml")), anterior);
  EXPECT_EQ(Calculo().TSE, tse);
}

TEST_F(Conducir, CadaVarianteEscribeSuFichero) {
  ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo"));
  const std::string viejo = prueba::Leer(Database("Prueba.xml"));
  Edificio* base = &Activo();
  ASSERT_TRUE(Gestor().DuplicarActivo());
  Edificio* mejora = &Activo();
  DatosGenerales d = mejora->GetDatosGenerales();
  d.PerfilUso = 3;
  d.Sensibleocupantes = 1;
  d.Equipos = 20;
  for (int dia = 1; dia <= 365; ++dia) d.TipoDia[dia] = 1;
  for (int t = 1; t <= 24; ++t) d.CEqLaborable[t] = 50;
  d.Nm2_p = 10;  // occupants who draw hot water: a demand to rate
  d.CriterioACS = "Oficinas";
  // The lighting page's figures a new building of the use gets: 1,5 W/m2 at
  // 3 W/m2 per 100 lux is 50 lux, with the low load's limit of 5.
  d.Lux = 50;
  d.VEIIMax = 5;
  mejora->SetDatosGenerales(d);
  // Run with the base building active: the driver activates the variant and gives the base back.
  ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  ASSERT_TRUE(mejora->GetCalculo()->Calcular(&Ventana().Registro, "Todo"));
  EXPECT_EQ(Gestor().activo, base);
  EXPECT_EQ(prueba::Leer(Database("Prueba.xml")), viejo);
  XMLResults r;
  const XMLNode r1 = XMLNode::openFileHelper(Database("PruebaR1.xml"), "DatosVORDA6.1", &r);
  ASSERT_FALSE(r1.isEmpty());
  EXPECT_STREQ(r1.getChildNode(100).getAttribute("QEQhT"), "10.00");
  EXPECT_FLOAT_EQ(mejora->GetCalculo()->QEQhT[100], 10.0f);
  EXPECT_NE(base->GetCalculo()->QEQhT[100], 10.0f);

  ASSERT_TRUE(Gestor().CrearReferencia());
  Edificio* referencia = Gestor().GetEdificio("Referencia");
  ASSERT_TRUE(referencia->GetCalculo()->Calcular(&Ventana().Registro, "Todo"));
  EXPECT_TRUE(std::filesystem::exists(Database("PruebaReferencia.xml")));
  EXPECT_EQ(prueba::Leer(Database("Prueba.xml")), viejo);
}

TEST_F(Conducir, UnEdificioFueraDelProyectoNoSeCalcula) {
  Edificio suelto(Activo());
  EXPECT_FALSE(suelto.GetCalculo()->Calcular(&Ventana().Registro, "Todo"));
  EXPECT_TRUE(host.Mostrado("no forma parte del proyecto"));
}

TEST_F(Conducir, CalcularDosVecesDaLoMismo) {
  ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo"));
  const std::string fichero = prueba::Leer(Database("Prueba.xml"));
  const SerieCalculo qocup = Calculo().QOCUPSh, muro = Calculo().MLIGEROE;
  const CondicionesLocalidad cl = Activo().GetCondicionesLocalidad();
  const float latitud = Activo().GetLocalizacion().latitud;
  Activo().InvalidarResultados();
  ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo"));
  EXPECT_EQ(prueba::Leer(Database("Prueba.xml")), fichero);
  EXPECT_EQ(Calculo().QOCUPSh, qocup);
  EXPECT_EQ(Calculo().MLIGEROE, muro);
  EXPECT_EQ(Activo().GetCondicionesLocalidad(), cl);
  EXPECT_EQ(Activo().GetLocalizacion().latitud, latitud);
}

// --- The data the build ships, and the official D3 year -------------------------------------

using ConDatosDelPrograma = prueba::ConDatosDelPrograma;

TEST_F(ConDatosDelPrograma, CalculoDeUnaViviendaEnZonaC2) {
  Situar(Activo(), "C2", "Barcelona", 12);
  Calculable(Activo());
  ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo"));
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
  const calculo& c = Calculo();
  const CondicionesLocalidad cl = Activo().GetCondicionesLocalidad();
  EXPECT_GT(c.TSEMensual[7], c.TSEMensual[1] + 8.0f);
  EXPECT_GT(cl.TempExteriorMediaAnual, 12.0f);
  EXPECT_LT(cl.TempExteriorMediaAnual, 20.0f);
  EXPECT_GT(cl.TempAguaRed[6], cl.TempAguaRed[0]);
  EXPECT_GT(c.FactorCO2[1], 0.0f);
  EXPECT_GT(c.RendCale, 0.0f);
  for (int h = 1; h <= 8760; ++h) {
    ASSERT_LE(c.IDIRECTA[h], 1100.0f) << h;
    ASSERT_TRUE(std::isfinite(c.MLIGEROS[h]) && std::isfinite(c.WE[h]) && std::isfinite(c.THE[h])) << h;
  }
}

// A host whose progress report stops the run at a percentage.
class HostQueDetiene : public rtl::RecordingHost {
 public:
  int limite = 1000;
  void Progreso(int porcentaje, std::string_view texto) override {
    if (porcentaje >= limite) throw std::runtime_error("parada de prueba");
    RecordingHost::Progreso(porcentaje, texto);
  }
};

// A run stopped in January leaves nothing behind that the next run takes
// over: the next full run equals a full run alone.
TEST_F(ConDatosDelPrograma, UnCalculoParadoEnEneroNoCambiaElSiguiente) {
  proyecto_prueba::PrepararEdificio(Activo(), 0);
  // A south window and a building across the street: the shading of the
  // walls and the window changes with the month, January's included.
  ObstaculosRemotos o = Activo().GetObstaculosRemotos();
  o.Sur_Altura = 12.0f;
  o.Sur_Distancia = 8.0f;
  o.SurEste_Altura = 9.0f;
  o.SurEste_Distancia = 6.0f;
  Activo().SetObstaculosRemotos(o);
  Huecos* g = new Huecos(Activo());
  g->Ancho_m = 2.0f;
  g->Alto_m = 1.5f;
  g->Columna(3).AnadirRecintos(2, Activo().GetRecinto(0));
  Activo().InvalidarResultados();
  ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo"));
  const BaseCalculo solo = Calculo().Base();
  const SerieHoraria calefaccion = Activo().GetRecinto(0)->DemandaCalefaccionHoraria;
  const std::string fichero = prueba::Leer(Database("PruebaBis.xml"));

  Activo().InvalidarResultados();
  {
    HostQueDetiene detiene;
    detiene.limite = 2 * 50 / 12;  // the progress of February, the thermal pass
    rtl::HostActual actual(detiene);
    EXPECT_FALSE(Calculo().Calcular(&Ventana().Registro, "Todo"));
    EXPECT_TRUE(detiene.Mostrado("parada de prueba"));
  }
  EXPECT_FALSE(Activo().TieneResultados());
  ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo"));
  const BaseCalculo despues = Calculo().Base();
  EXPECT_EQ(despues.DemandaCalefaccion, solo.DemandaCalefaccion);
  EXPECT_EQ(despues.DemandaRefrigeracion, solo.DemandaRefrigeracion);
  EXPECT_EQ(despues.EmisionesTotales, solo.EmisionesTotales);
  EXPECT_EQ(Activo().GetRecinto(0)->DemandaCalefaccionHoraria, calefaccion);
  EXPECT_EQ(prueba::Leer(Database("PruebaBis.xml")), fichero);
}

TEST_F(ConDatosDelPrograma, CalculoConElAnoOficialD3) {
  if (!std::filesystem::exists(prueba::MetD3Oficial())) GTEST_SKIP() << "Falta el año oficial D3";
  std::filesystem::copy_file(prueba::MetD3Oficial(), Carpeta() / "databaseCTE" / "ZonaD3.met");
  Situar(Activo(), "D3", "Madrid", 667);
  Calculable(Activo());
  ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo"));
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
  const calculo& c = Calculo();
  // Monthly means of the official year (the work file's values carry two decimals already).
  const float tMedia[13] = {0, 4.88f, 6.41f, 8.33f, 10.55f, 14.4f, 20.83f, 24.29f, 24.49f, 21.68f, 13.8f, 8.15f, 5.27f};
  float suma = 0;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_NEAR(c.TSEMensual[m], tMedia[m], 0.006f) << m;
    suma += c.TSEMensual[m];
  }
  const CondicionesLocalidad cl = Activo().GetCondicionesLocalidad();
  EXPECT_NEAR(cl.TempExteriorMediaAnual, suma / 12.0f, 1e-4f);
  EXPECT_NEAR(cl.AmplitudTempExterior, 24.49f - suma / 12.0f, 0.01f);
  EXPECT_NEAR(Activo().GetLocalizacion().latitud, 40.683331f, 1e-5f);
}

}  // namespace
