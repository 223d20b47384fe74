// The input steps of a run: climate pre-processing, internal loads with
// their time lag, and loading the work file back.

#include <gtest/gtest.h>

#include <cmath>

#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"
#include "app/engine/nucleo/nucleo_respuestas.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/entry/funbas.h"
#include "common/xml/xml.h"

namespace {

using prueba::HoraMet;

// Sun always at 45º in the south, 20 ºC outdoors, 10 ºC sky.
HoraMet HoraSoleada(int) { return HoraMet{20, 10, 300, 100, 0.008f, 50, 0, 45}; }

class Preparacion : public prueba::Motor {
 protected:
  void SetUp() override {
    EscribirTablas();
    prueba::Escribir(Carpeta() / "databaseCTE" / "ZonaD3.met", prueba::TextoMet(HoraSoleada));
    Situar(Activo(), "D3");
    Localizacion l = Activo().GetLocalizacion();
    l.mesmin = 6;
    l.mesmax = 9;
    Activo().SetLocalizacion(l);
  }

  XMLNode AbrirTrabajo(const std::string& nombre = "Prueba.xml") {
    XMLResults r;
    XMLNode raiz = XMLNode::openFileHelper(Database(nombre), "DatosVORDA6.1", &r);
    EXPECT_FALSE(raiz.isEmpty()) << nombre;
    return raiz;
  }
  static float Atributo(const XMLNode& raiz, int hora, const char* nombre) {
    return static_cast<float>(rtl::ParseNumberPrefix(raiz.getChildNode(hora - 1).getAttribute(nombre)));
  }

  void Datos(const std::function<void(DatosGenerales&)>& cambio) {
    DatosGenerales d = Activo().GetDatosGenerales();
    cambio(d);
    Activo().SetDatosGenerales(d);
  }
  // Every day a working day, every schedule value v of the group at every hour.
  static void TodoLaborable(DatosGenerales& d) {
    for (int dia = 1; dia <= 365; ++dia) d.TipoDia[dia] = 1;
  }
  static void Perfil(DatosGenerales& d, int grupo, float valor, int tipoDia = 0) {
    for (int t = 1; t <= 24; ++t) d.Perfil(grupo, tipoDia)[t] = valor;
  }
};

// --- Climate pre-processing -------------------------------------------------------

TEST_F(Preparacion, ClimaEscribeLaVersion1) {
  Calculo().PrepararClima();
  EXPECT_TRUE(host.mensajes.empty());
  const calculo& c = Calculo();
  EXPECT_FLOAT_EQ(c.PesosSolaresHuecos[0], 0.3f);
  EXPECT_FLOAT_EQ(c.PesosSolaresHuecos[10], 0.03f);

  const XMLNode raiz = AbrirTrabajo();
  ASSERT_EQ(raiz.nChildNode(), 8760);
  EXPECT_EQ(raiz.getChildNode(0).nAttribute(), motor::kAtributosVersion1);
  const int h = 4000;
  const float bn = c.IDIRECTA[h];
  EXPECT_NEAR(bn, 300.0f / std::cos(45.0 * 3.1416 / 180.0), 0.01f);
  EXPECT_NEAR(Atributo(raiz, h, "TSE"), 20.0f, 1e-6f);
  EXPECT_NEAR(Atributo(raiz, h, "FIE"), 50.0f, 1e-6f);
  EXPECT_NEAR(Atributo(raiz, h, "TCIE"), 10.0f, 1e-6f);
  EXPECT_NEAR(Atributo(raiz, h, "RADH"), FunBas->RadiacionSuperficieInclinada(0, 0, 0, 45, bn, 100), 0.005f);
  EXPECT_NEAR(Atributo(raiz, h, "IRADS"), FunBas->RadiacionSolarVidrio(90, 0, 0, 45, bn, 100), 0.005f);
  EXPECT_FLOAT_EQ(c.IRADN[h], FunBas->RadiacionSolarVidrio(90, 180, 0, 45, bn, 100));
  EXPECT_FLOAT_EQ(c.IRADO[h], FunBas->RadiacionSolarVidrio(90, 90, 0, 45, bn, 100));
  EXPECT_FLOAT_EQ(c.IRADH[h], FunBas->RadiacionSolarVidrio(0, 0, 0, 45, bn, 100));
  EXPECT_NEAR(Atributo(raiz, h, "COND"), -2.5f, 1e-6f);
  for (int hora : {1, 2, 4000, 8760})
    EXPECT_STREQ(raiz.getChildNode(hora - 1).getAttribute("CLIGEROSS"),
                 raiz.getChildNode(hora - 1).getAttribute("CLIGEROS"));

  // Steady conditions: each response is its surface's sol-air temperature.
  const float tw = (12.0f * 20.0f + 2.5f * 20.0f + 2.5f * 10.0f) / 17.0f;
  const float tr = (20.0f * 20.0f + 5.0f * 10.0f) / 25.0f;
  const float ivS = FunBas->RadiacionSuperficieInclinada(90, 0, 0, 45, bn, 100);
  const float ivN = FunBas->RadiacionSuperficieInclinada(90, 180, 0, 45, bn, 100);
  const float irS = FunBas->RadiacionSuperficieInclinada(30, 0, 0, 45, bn, 100);
  EXPECT_NEAR(c.MLIGEROS[h], 0.6f * ivS / 17.0f + tw - 22.5f, 1e-3f);
  EXPECT_NEAR(c.MLIGERON[h], 0.6f * ivN / 17.0f + tw - 22.5f, 1e-3f);
  EXPECT_NEAR(c.CLIGEROS[h], 0.6f * irS / 25.0f + tr - 22.5f, 1e-3f);
  EXPECT_NEAR(c.SUELOEXT[h], 0.8f * 100.0f / 25.0f + 20.0f - 22.5f, 1e-3f);
  EXPECT_NEAR(Atributo(raiz, h, "MLIGEROS"), c.MLIGEROS[h], 0.005f);
}

TEST_F(Preparacion, ColorDeLosMurosYCubiertas) {
  Construccion k = Activo().GetConstruccion();
  k.NColorMurosExt = 2;
  k.NColorCubiertasExt = 5;
  Activo().SetConstruccion(k);
  Calculo().PrepararClima();
  const calculo& c = Calculo();
  const int h = 100;
  const float tw = (12.0f * 20.0f + 2.5f * 20.0f + 2.5f * 10.0f) / 17.0f;
  const float tr = (20.0f * 20.0f + 5.0f * 10.0f) / 25.0f;
  const float ivE = FunBas->RadiacionSuperficieInclinada(90, -90, 0, 45, c.IDIRECTA[h], 100);
  const float irH = FunBas->RadiacionSuperficieInclinada(0, 0, 0, 45, c.IDIRECTA[h], 100);
  EXPECT_NEAR(c.MLIGEROE[h], 0.8f * ivE / 17.0f + tw - 22.5f, 1e-3f);
  EXPECT_NEAR(c.CLIGEROH[h], 0.6f * irH / 25.0f + tr - 22.5f, 1e-3f);
}

TEST_F(Preparacion, SinFicheroDeClimaNoQuedaElFicheroDeTrabajoAnterior) {
  Calculo().PrepararClima();
  const std::string anterior = prueba::Leer(Database("Prueba.xml"));
  std::filesystem::remove(Carpeta() / "databaseCTE" / "ZonaD3.met");
  EXPECT_THROW(Calculo().PrepararClima(), CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  // The run's refusal: the building, the file and where the zone is chosen.
  const std::string& t = host.mensajes[0].texto;
  for (const char* parte : {"Edificio \"Base\": No se pudo abrir el fichero .met \"", "ZonaD3.met\"",
                            "ventana \"Título\", pestaña \"Datos del edificio y zona climática\", campo "
                            "\"Zona climática\"",
                            "No se calcula"})
    EXPECT_NE(t.find(parte), std::string::npos) << parte << "\n" << t;
  // The file stays as it was; the run that could not prepare its climate stops.
  EXPECT_EQ(prueba::Leer(Database("Prueba.xml")), anterior);
}

TEST_F(Preparacion, SinCoeficientesDeTransferenciaSeDetiene) {
  std::filesystem::remove(Database("CoefTransf.xml"));
  EXPECT_THROW(Calculo().PrepararClima(), CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "XML Parsing error");
  EXPECT_FALSE(std::filesystem::exists(Database("Prueba.xml")));
}

// --- Internal loads -----------------------------------------------------------------

TEST_F(Preparacion, EquiposTerciarioYResidencial) {
  Calculo().PrepararClima();
  for (int perfil : {3, 0}) {
    Datos([&](DatosGenerales& d) {
      d.PerfilUso = perfil;
      d.Equipos = 20;
      TodoLaborable(d);
      Perfil(d, 3, 50);
    });
    Calculo().PrepararCargasInternas();
    EXPECT_FLOAT_EQ(Calculo().QEQhT[1234], perfil >= 3 ? 10.0f : 50.0f) << perfil;
    // A constant load stays constant after the lag.
    EXPECT_NEAR(Calculo().QEQh[1234], perfil >= 3 ? 10.0f : 50.0f, 1e-4f);
  }
}

TEST_F(Preparacion, VentilacionNocturnaDeVerano) {
  Calculo().PrepararClima();
  Datos([&](DatosGenerales& d) {
    d.PerfilUso = 0;
    d.ManejoVentanas2 = "Abiertas";
    TodoLaborable(d);
    d.TipoDia[200] = 0;  // 19 July: no schedule
    Perfil(d, 6, 35);    // CNR
  });
  Calculo().PrepararCargasInternas();
  const calculo& c = Calculo();
  auto hora = [](int dia, int t) { return (dia - 1) * 24 + t; };
  EXPECT_FLOAT_EQ(c.NRR[hora(152, 1)], 400.0f);  // 1 June
  EXPECT_FLOAT_EQ(c.NRR[hora(152, 7)], 400.0f);
  EXPECT_FLOAT_EQ(c.NRR[hora(152, 8)], 35.0f);
  EXPECT_FLOAT_EQ(c.NRR[hora(273, 3)], 400.0f);  // 30 September
  EXPECT_FLOAT_EQ(c.NRR[hora(274, 3)], 35.0f);   // 1 October
  EXPECT_FLOAT_EQ(c.NRR[hora(151, 3)], 35.0f);   // 31 May
  EXPECT_FLOAT_EQ(c.NRR[hora(200, 5)], 400.0f);  // also on a day of code 0
  EXPECT_FLOAT_EQ(c.NRR[hora(200, 12)], 0.0f);
}

TEST_F(Preparacion, VentilacionPorSondaDeCO2) {
  Calculo().PrepararClima();
  for (const char* tipo : {"SondaCO2 con freecooling", "Coef. operacionales"}) {
    Datos([&](DatosGenerales& d) {
      d.PerfilUso = 4;
      d.ManejoVentilacion = "UTA";
      d.TipoCO2 = tipo;
      TodoLaborable(d);
      Perfil(d, 0, 70);  // C1
      Perfil(d, 6, 25);  // CNR
    });
    Calculo().PrepararCargasInternas();
    EXPECT_FLOAT_EQ(Calculo().NRR[500], std::string(tipo) == "Coef. operacionales" ? 25.0f : 70.0f) << tipo;
  }
}

TEST_F(Preparacion, AccionDelMesYDiaSinHorario) {
  Calculo().PrepararClima();
  Datos([&](DatosGenerales& d) {
    d.PerfilUso = 3;
    d.Sensibleocupantes = 10;
    d.Latenteocupantes = 10;
    d.Iluminacion = 10;
    d.Equipos = 10;
    TodoLaborable(d);
    d.TipoDia[10] = 0;
    for (int g = 0; g < DatosGenerales::NumGruposPerfil; ++g) Perfil(d, g, 21);
    for (int m = 1; m <= 12; ++m) d.AccionMes[m] = "Cale+Refri";
    d.AccionMes[7] = "Nada";
    d.AccionMes[1] = "Sólo Cale";
    d.AccionMes[8] = "Sólo Refri";
  });
  Calculo().PrepararCargasInternas();
  const calculo& c = Calculo();
  for (int h = 4345; h <= 5088; ++h) {  // July
    ASSERT_EQ(c.TCR[h], 0.0f) << h;
    ASSERT_EQ(c.TRR[h], 0.0f) << h;
  }
  EXPECT_EQ(c.TRR[100], 0.0f);
  EXPECT_FLOAT_EQ(c.TCR[100], 21.0f);
  EXPECT_EQ(c.TCR[5200], 0.0f);
  EXPECT_FLOAT_EQ(c.TRR[5200], 21.0f);
  EXPECT_FLOAT_EQ(c.TRR[3000], 21.0f);
  // Day 10 (hours 217..240): every series of the schedules is 0.
  for (int h = 217; h <= 240; ++h) {
    for (const SerieCalculo* s : {&c.QOCUPShT, &c.QOCUPLh, &c.QILUhT, &c.QEQhT, &c.NRR, &c.TCR, &c.TRR, &c.CCACh})
      ASSERT_EQ((*s)[h], 0.0f) << h;
  }
  EXPECT_FLOAT_EQ(c.QOCUPLh[241], 2.1f);
  EXPECT_FLOAT_EQ(c.CCACh[241], 21.0f);
}

TEST_F(Preparacion, DiaConCodigoFueraDeLosHorarios) {
  Calculo().PrepararClima();
  Datos([&](DatosGenerales& d) {
    d.PerfilUso = 0;
    TodoLaborable(d);
    d.TipoDia[20] = 12;
    for (int g = 0; g < DatosGenerales::NumGruposPerfil; ++g) Perfil(d, g, 5);
  });
  Calculo().LeerCargasInternas();
  Calculo().PrepararCargasInternas();
  const calculo& c = Calculo();
  const int h = 19 * 24 + 10;
  // The residential table's values stay; no table fills the latent load and
  // hot-water schedule, which start from 0 instead of an earlier run.
  EXPECT_FLOAT_EQ(c.QOCUPShT[h], 2.15f);
  EXPECT_FLOAT_EQ(c.TCR[h], 17.0f);
  EXPECT_EQ(c.QOCUPLh[h], 0.0f);
  EXPECT_EQ(c.CCACh[h], 0.0f);
  EXPECT_FLOAT_EQ(c.QOCUPLh[h + 24], 5.0f);
}

TEST_F(Preparacion, LaVersion2ConservaLoDeLaVersion1YRetrasaLasRespuestas) {
  Calculo().PrepararClima();
  const XMLNode v1 = AbrirTrabajo();
  const float radh = Atributo(v1, 3000, "RADH");
  const float condV1 = Atributo(v1, 3000, "COND");
  Datos([&](DatosGenerales& d) { TodoLaborable(d); });
  Calculo().PrepararCargasInternas();
  const XMLNode v2 = AbrirTrabajo();
  ASSERT_EQ(v2.nChildNode(), 8760);
  const XMLNode item = v2.getChildNode(2999);
  ASSERT_EQ(item.nAttribute(), motor::kAtributosVersion2);
  for (int i = 0; i < motor::kAtributosVersion2; ++i)
    EXPECT_STREQ(item.getAttributeAt(i).name, motor::kAtributosTrabajo[i].nombre);
  EXPECT_FLOAT_EQ(Atributo(v2, 3000, "RADH"), radh);
  EXPECT_STREQ(item.getAttribute("CLIGEROSS"), item.getAttribute("CLIGEROS"));
  // Steady conditions: the lag leaves a constant response as it was.
  EXPECT_NEAR(Atributo(v2, 3000, "COND"), condV1, 0.011f);
}

TEST_F(Preparacion, DosPasadasDanLoMismo) {
  Datos([&](DatosGenerales& d) {
    TodoLaborable(d);
    Perfil(d, 3, 40);
    d.TipoDia[3] = 0;
  });
  auto pasada = [&] {
    Calculo().LeerCargasInternas();
    Calculo().PrepararClima();
    Calculo().PrepararCargasInternas();
    Calculo().LeerFicheroTrabajo();
    return prueba::Leer(Database("Prueba.xml"));
  };
  const std::string primera = pasada();
  const SerieCalculo qeq = Calculo().QEQh, muro = Calculo().MLIGEROS;
  const std::string segunda = pasada();
  EXPECT_EQ(primera, segunda);
  EXPECT_EQ(Calculo().QEQh, qeq);
  EXPECT_EQ(Calculo().MLIGEROS, muro);
}

// --- Loading the work file --------------------------------------------------------

class CargaTrabajo : public Preparacion {
 protected:
  // A version 2 file with the given outdoor temperature and 0 elsewhere.
  void EscribirV2(const std::function<float(int)>& tse, float qeq = 0) {
    tse_.assign(kElementosHorarios, 0.0f);
    cero_.assign(kElementosHorarios, 0.0f);
    qeq_.assign(kElementosHorarios, qeq);
    for (int h = 1; h <= 8760; ++h) tse_[h] = tse(h);
    motor::FuentesTrabajo f;
    f.fill(cero_.data());
    f[1] = tse_.data();
    f[42] = qeq_.data();
    motor::EscribirFicheroTrabajo(Database("Prueba.xml"), motor::kAtributosVersion2, f);
  }
  std::vector<float> tse_, cero_, qeq_;
};

TEST_F(CargaTrabajo, MediasMensualesYAnuales) {
  EscribirV2([](int h) { return h <= 744 ? 10.0f : 20.0f; });
  Calculo().LeerFicheroTrabajo();
  EXPECT_TRUE(host.mensajes.empty());
  const calculo& c = Calculo();
  EXPECT_FLOAT_EQ(c.TSEMensual[1], 10.0f);
  for (int m = 2; m <= 12; ++m) EXPECT_FLOAT_EQ(c.TSEMensual[m], 20.0f);
  const CondicionesLocalidad cl = Activo().GetCondicionesLocalidad();
  EXPECT_NEAR(cl.TempExteriorMediaAnual, 230.0f / 12.0f, 1e-4f);
  EXPECT_NEAR(cl.AmplitudTempExterior, 230.0f / 12.0f - 10.0f, 1e-4f);
  // The tables of the run are loaded after it.
  EXPECT_FLOAT_EQ(c.FactorEPTotal[8], 3.8f);
  EXPECT_FLOAT_EQ(c.RendACS, 0.92f);
}

TEST_F(CargaTrabajo, TemperaturaConstanteSinAmplitud) {
  EscribirV2([](int) { return 14.0f; });
  Calculo().LeerFicheroTrabajo();
  EXPECT_FLOAT_EQ(Activo().GetCondicionesLocalidad().TempExteriorMediaAnual, 14.0f);
  EXPECT_EQ(Activo().GetCondicionesLocalidad().AmplitudTempExterior, 0.0f);
}

TEST_F(CargaTrabajo, LasSeriesLlevanElRedondeoDelFicheroYLasDemasNoCambian) {
  EscribirV2([](int) { return 12.3456f; }, 1.23456f);
  calculo& c = Calculo();
  c.NRR.fill(0.123456f);
  c.TCR.fill(20.0001f);
  c.QOCUPLh.fill(3.33333f);
  c.QEQhT.fill(7.77777f);
  c.LeerFicheroTrabajo();
  EXPECT_FLOAT_EQ(c.TSE[77], 12.35f);
  EXPECT_FLOAT_EQ(c.QEQh[77], 1.23f);
  EXPECT_FLOAT_EQ(c.NRR[77], 0.123456f);
  EXPECT_FLOAT_EQ(c.TCR[77], 20.0001f);
  EXPECT_FLOAT_EQ(c.QOCUPLh[77], 3.33333f);
  EXPECT_FLOAT_EQ(c.QEQhT[77], 7.77777f);
}

TEST_F(CargaTrabajo, UnaVersion1NoSirveDeVersion2) {
  Calculo().PrepararClima();
  const SerieCalculo antes = Calculo().TSE;
  EXPECT_THROW(Calculo().LeerFicheroTrabajo(), CalculoInterrumpido);
  EXPECT_TRUE(host.Mostrado("le falta el valor QOCUPSh"));
  EXPECT_EQ(Calculo().TSE, antes);
}

}  // namespace
