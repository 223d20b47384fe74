// The weather file reader: header, hourly rows, file choice, and the
// official D3 reference year.

#include <gtest/gtest.h>

#include <cmath>

#include "app/engine/nucleo/nucleo_clima.h"
#include "app/entry/funbas.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"

namespace {

using prueba::HoraMet;
using prueba::TextoMet;

// --- Header and rows ---------------------------------------------------------

TEST(CabeceraClima, CuatroCamposSeparadosPorTabuladores) {
  const motor::CabeceraClima c = motor::AnalizarCabecera("Madrid", "40.4\t3.7\t667\t0");
  EXPECT_EQ(c.descripcion, "Madrid");
  EXPECT_TRUE(c.hayAltitud);
  EXPECT_EQ(c.altitud, "667");
  EXPECT_TRUE(c.hayLatitud);
  EXPECT_EQ(c.latitud, "40.4");
}

TEST(CabeceraClima, SegunElNumeroDeCampos) {
  struct Caso {
    const char* linea;
    bool altitud;
    const char* textoAltitud;
    bool latitud;
    const char* textoLatitud;
  };
  const Caso casos[] = {
      {"A\tB\tC", true, "B", false, ""},  // three fields: altitude only
      {"A\tB", true, "A", false, ""},     // two fields: the first one
      {"40.4", false, "", false, ""},     // one field: nothing
      {"", false, "", false, ""},
      // Everything before the third-last tab is the latitude.
      {"40\t4\t3.7\t667\t0", true, "667", true, "40\t4"},
      // The official files separate the header with blanks.
      {"40.683331 -4.133333 667.000000 15.000000", true, "667.000000", true, "40.683331"},
      {"  40.4   3.7  ", true, "40.4", false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    const motor::CabeceraClima r = motor::AnalizarCabecera("", c.linea);
    EXPECT_EQ(r.hayAltitud, c.altitud);
    EXPECT_EQ(r.altitud, c.textoAltitud);
    EXPECT_EQ(r.hayLatitud, c.latitud);
    EXPECT_EQ(r.latitud, c.textoLatitud);
  }
}

TEST(CamposClima, SeTomanDesdeElFinal) {
  std::array<float, 13> c{};
  // Ten fields read the same as the same row with month, day and hour in front.
  const int diez = motor::CamposDesdeElFinal("10.5\t-3\t50\t20\t0,0055\t75\t1.1\t218\t12\t80", c);
  const std::array<float, 13> sinFecha = c;
  const int trece = motor::CamposDesdeElFinal("1\t1\t1\t10.5\t-3\t50\t20\t0,0055\t75\t1.1\t218\t12\t80", c);
  EXPECT_EQ(diez, 10);
  EXPECT_EQ(trece, 13);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(c[k], sinFecha[k]) << k;
  EXPECT_EQ(c[0], 80.0f);      // zenith
  EXPECT_EQ(c[1], 12.0f);      // azimuth
  EXPECT_EQ(c[5], 0.0055f);    // humidity ratio with a decimal comma
  EXPECT_EQ(c[9], 10.5f);      // dry bulb
  EXPECT_EQ(sinFecha[12], 0.0f);  // fields a short row does not have
}

TEST(CamposClima, FilaDelFicheroOficialConBlancosYRetornoDeCarro) {
  std::array<float, 13> c{};
  const int n = motor::CamposDesdeElFinal("  1\t  1\t  1\t  10.0\t  -2.9\t     0\t     0\t0.00572\t    75\t   1.1\t   218\t   0.0\t  90.0",
                                          c);
  EXPECT_EQ(n, 13);
  EXPECT_EQ(c[9], 10.0f);
  EXPECT_EQ(c[8], -2.9f);
  EXPECT_EQ(c[5], 0.00572f);
  EXPECT_EQ(c[4], 75.0f);
  EXPECT_EQ(c[0], 90.0f);
  // A field that is no number gives 0.
  motor::CamposDesdeElFinal("x\ty\t1\t2\t3\t4\t5\t6\t7\tabc", c);
  EXPECT_EQ(c[0], 0.0f);
}

TEST(IrradianciaDirecta, NochePasoPorElHorizonteYLimite) {
  // Zenith 90º or more: no beam whatever the direct value.
  EXPECT_EQ(motor::IrradianciaDirecta(300, 90, 7), 0.0f);
  EXPECT_EQ(motor::IrradianciaDirecta(300, 120, 7), 0.0f);
  // Zenith 89º with 50 W/m2 gives about 2865, above 1100: the previous hour's value.
  const float c89 = static_cast<float>(std::cos(89.0 * 3.1416 / 180.0));
  EXPECT_NEAR(50.0f / c89, 2865.0f, 1.0f);
  EXPECT_EQ(motor::IrradianciaDirecta(50, 89, 412.5f), 412.5f);
  // Exactly 1100 stays.
  EXPECT_EQ(motor::IrradianciaDirecta(1100, 0, 3), 1100.0f);
  EXPECT_NEAR(motor::IrradianciaDirecta(400, 60, 0), 800.0f, 0.05f);
}

TEST(FicheroClima, CarpetaPorConjuntoDeDatos) {
  EXPECT_EQ(motor::RutaRelativaClima("-2002", "D3"), "\\database2002\\ZonaD3.met");
  EXPECT_EQ(motor::RutaRelativaClima("-2012", "D3"), "\\database2012\\ZonaD3.met");
  EXPECT_EQ(motor::RutaRelativaClima("-1992", "A3"), "\\database1992\\ZonaA3.met");
  EXPECT_EQ(motor::RutaRelativaClima("-2022", "alfa3c"), "\\database2022\\Zonaalfa3c.met");
  for (const char* otro : {"", "-2005", "2002", "28001"}) EXPECT_EQ(motor::CarpetaDatosClima(otro), "\\databaseCTE\\");
}

TEST(FicheroClima, SoloLasZonasDelPrograma) {
  for (const char* z : {"D3", "A4", "E1", "alfa1c", "E1c", "B3c"}) EXPECT_TRUE(motor::EsZonaClimatica(z)) << z;
  for (const char* z : {"", "d3", "D4", "alfa1", "..\\..\\x", "D3/../D3", "D3 "}) EXPECT_FALSE(motor::EsZonaClimatica(z)) << z;
}

// --- Reading into a building ----------------------------------------------------

class LecturaClima : public prueba::Motor {
 protected:
  void PonerMet(const std::string& zona, const std::string& texto, const std::string& carpeta = "databaseCTE") {
    prueba::Escribir(Carpeta() / carpeta / ("Zona" + zona + ".met"), texto);
  }
};

TEST_F(LecturaClima, CabeceraEnLaVentanaYLatitudEnElEdificio) {
  PonerMet("C2", TextoMet([](int) { return HoraMet{}; }, "40.4\t3.7\t667\t0", "Zona C2 de prueba"));
  Situar(Activo(), "C2");
  ASSERT_TRUE(Calculo().LeerFicheroMet());
  EXPECT_EQ(Ventana().Texto("Label11"), "Zona C2 de prueba");
  EXPECT_EQ(Ventana().Texto("Easnmxml"), "667");
  // As the window shows numbers: decimal comma, two decimals.
  EXPECT_EQ(Ventana().Texto("Elatitudxml"), "40,40");
  EXPECT_FLOAT_EQ(Activo().GetLocalizacion().latitud, 40.4f);
  // The altitude goes to the window only.
  EXPECT_EQ(Activo().GetLocalizacion().asnm, 667);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(LecturaClima, MarcaDeOrdenYTituloEnWindows1252) {
  PonerMet("C2", "\xEF\xBB\xBF" + TextoMet([](int) { return HoraMet{}; }, "40.4\t3.7\t667\t0", "A\xF1o tipo"));
  Situar(Activo(), "C2");
  ASSERT_TRUE(Calculo().LeerFicheroMet());
  EXPECT_EQ(Ventana().Texto("Label11"), "A\xC3\xB1o tipo");
}

TEST_F(LecturaClima, LatitudFueraDeRangoSeSustituyePor40) {
  PonerMet("C2", TextoMet([](int) { return HoraMet{}; }, "95\t3.7\t667\t0"));
  Situar(Activo(), "C2");
  ASSERT_TRUE(Calculo().LeerFicheroMet());
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un menor o igual al máximo");
  EXPECT_FLOAT_EQ(Activo().GetLocalizacion().latitud, 40.0f);
}

TEST_F(LecturaClima, TresCamposDeCabeceraNoTocanLaLatitud) {
  PonerMet("C2", TextoMet([](int) { return HoraMet{}; }, "A\t812\tC"));
  Situar(Activo(), "C2");
  Localizacion l = Activo().GetLocalizacion();
  l.latitud = 38.5f;
  Activo().SetLocalizacion(l);
  Ventana().PonerTexto("Elatitudxml", "38.5");
  ASSERT_TRUE(Calculo().LeerFicheroMet());
  EXPECT_EQ(Ventana().Texto("Easnmxml"), "812");
  EXPECT_EQ(Ventana().Texto("Elatitudxml"), "38.5");
  EXPECT_FLOAT_EQ(Activo().GetLocalizacion().latitud, 38.5f);
}

TEST_F(LecturaClima, SeriesDeLaHora) {
  // Hour 5 noon-like, hour 6 near the horizon with a beam above the limit.
  PonerMet("C2", TextoMet([](int h) {
             HoraMet x;
             x.T = 12.5f;
             x.HR = 60;
             x.W = 0.0061f;
             if (h == 5) x = HoraMet{25, 12, 400, 120, 0.009f, 40, 15, 60};
             if (h == 6) x = HoraMet{25, 12, 50, 20, 0.009f, 40, 80, 89};
             return x;
           }));
  Situar(Activo(), "C2");
  ASSERT_TRUE(Calculo().LeerFicheroMet());
  calculo& c = Calculo();
  EXPECT_FLOAT_EQ(c.TSE[1], 12.5f);
  EXPECT_FLOAT_EQ(c.TSE[5], 25.0f);
  EXPECT_FLOAT_EQ(c.AZIMUTS[5], 15.0f);
  EXPECT_FLOAT_EQ(c.CENITS[5], 60.0f);
  EXPECT_NEAR(c.IDIRECTA[5], 800.0f, 0.05f);
  EXPECT_FLOAT_EQ(c.IDIFUSA[5], 120.0f);
  EXPECT_FLOAT_EQ(c.IDIRECTA[6], c.IDIRECTA[5]);  // 50 / cos 89º > 1100
  EXPECT_EQ(c.IDIRECTA[7], 0.0f);
  // Moist air at 101325 Pa while "RBPresiontotal" is not checked.
  EXPECT_FLOAT_EQ(c.WE[1], FunBas->HumedadAbsoluta(12.5f, 60, 101325));
  // The wet bulb uses the file's humidity ratio.
  EXPECT_FLOAT_EQ(c.THE[1], FunBas->TemperaturaBulboHumedo(12.5f, 0.0061f, 101325));
  EXPECT_NE(c.THE[1], FunBas->TemperaturaBulboHumedo(12.5f, c.WE[1], 101325));
}

// A file read again gives the same values; a file changed under the same
// name gives its new values and header, and the old text its old ones.
TEST_F(LecturaClima, UnFicheroCambiadoSeLeeDeNuevo) {
  auto met = [](float t, const char* titulo) {
    return TextoMet([t](int h) {
      HoraMet x;
      x.T = h == 5 ? t : 12.5f;
      x.HR = 60;
      x.W = 0.0061f;
      return x;
    }, "40.4\t3.7\t667\t0", titulo);
  };
  Situar(Activo(), "C2");
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    PonerMet("C2", met(25.0f, "Primero"));
    ASSERT_TRUE(Calculo().LeerFicheroMet());
    EXPECT_FLOAT_EQ(Calculo().TSE[5], 25.0f);
    EXPECT_EQ(Ventana().Texto("Label11"), "Primero");
    PonerMet("C2", met(31.5f, "Segundo"));
    ASSERT_TRUE(Calculo().LeerFicheroMet());
    EXPECT_FLOAT_EQ(Calculo().TSE[5], 31.5f);
    EXPECT_FLOAT_EQ(Calculo().TSE[4], 12.5f);
    EXPECT_EQ(Ventana().Texto("Label11"), "Segundo");
  }
  // A file that became unusable is reported, whatever was read before.
  PonerMet("C2", "Corto\n40.4\t3.7\t667\t0\n1\t2\t3\n");
  EXPECT_FALSE(Calculo().LeerFicheroMet());
  EXPECT_EQ(host.mensajes.size(), 1u);
  EXPECT_FLOAT_EQ(Calculo().TSE[5], 31.5f);
}

TEST_F(LecturaClima, PresionSegunLaAlturaSoloConElBotonMarcado) {
  PonerMet("E1", TextoMet([](int) { return HoraMet{5, -5, 0, 0, 0.004f, 70, 0, 90}; }));
  Situar(Activo(), "E1", "Ávila", 1130);
  ASSERT_TRUE(Calculo().LeerFicheroMet());
  const float alNivelDelMar = Calculo().WE[100];
  EXPECT_FLOAT_EQ(alNivelDelMar, FunBas->HumedadAbsoluta(5, 70, 101325));
  Ventana().PonerMarcado("RBPresiontotal", true);
  ASSERT_TRUE(Calculo().LeerFicheroMet());
  const float p = FunBas->PresionAtmosferica();
  EXPECT_LT(p, 90000.0f);
  EXPECT_FLOAT_EQ(Calculo().WE[100], FunBas->HumedadAbsoluta(5, 70, p));
  EXPECT_GT(Calculo().WE[100], alNivelDelMar);
}

TEST_F(LecturaClima, ConjuntoDeDatosPorCodigoPostal) {
  PonerMet("D3", TextoMet([](int) { return HoraMet{11, 0, 0, 0, 0.005f, 50, 0, 90}; }), "database2012");
  PonerMet("D3", TextoMet([](int) { return HoraMet{22, 0, 0, 0, 0.005f, 50, 0, 90}; }));
  Situar(Activo(), "D3", "Madrid", 667, "-2012");
  ASSERT_TRUE(Calculo().LeerFicheroMet());
  EXPECT_FLOAT_EQ(Calculo().TSE[1], 11.0f);
  Situar(Activo(), "D3", "Madrid", 667, "-2005");
  ASSERT_TRUE(Calculo().LeerFicheroMet());
  EXPECT_FLOAT_EQ(Calculo().TSE[1], 22.0f);
}

TEST_F(LecturaClima, ComaDecimal) {
  std::string texto = TextoMet([](int) { return HoraMet{}; });
  // Hour 1 with decimal commas.
  const std::size_t inicio = texto.find("1\t1\t1\t");
  const std::size_t fin = texto.find("\r\n", inicio);
  texto.replace(inicio, fin - inicio, "1\t1\t1\t12,5\t3\t0\t0\t0,007\t55,5\t0\t0\t0\t90");
  PonerMet("C2", texto);
  Situar(Activo(), "C2");
  ASSERT_TRUE(Calculo().LeerFicheroMet());
  EXPECT_FLOAT_EQ(Calculo().TSE[1], 12.5f);
  EXPECT_FLOAT_EQ(Calculo().WE[1], FunBas->HumedadAbsoluta(12.5f, 55.5f, 101325));
}

TEST_F(LecturaClima, SinFicheroMensajeYNadaCambia) {
  PonerMet("C2", TextoMet([](int) { return HoraMet{}; }, "40.4\t3.7\t667\t0", "C2"));
  Situar(Activo(), "C2");
  ASSERT_TRUE(Calculo().LeerFicheroMet());
  const SerieCalculo antes = Calculo().TSE;
  const float latitud = Activo().GetLocalizacion().latitud;
  host.Limpiar();

  Situar(Activo(), "D2");  // no file for D2
  EXPECT_FALSE(Calculo().LeerFicheroMet());
  ASSERT_EQ(host.mensajes.size(), 1u);
  // The file and why it was looked for.
  const std::string& t = host.mensajes[0].texto;
  EXPECT_EQ(t.rfind("No se pudo abrir el fichero .met \"", 0), 0u) << t;
  for (const char* parte : {"ZonaD2.met\"", "zona \"D2\"", "carpeta \"databaseCTE\"", "no existe o no se puede leer"})
    EXPECT_NE(t.find(parte), std::string::npos) << parte << "\n" << t;
  EXPECT_EQ(host.mensajes[0].titulo, "fichero entrada datos ambientales");
  EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::Ok);
  EXPECT_EQ(Calculo().TSE, antes);
  EXPECT_EQ(Activo().GetLocalizacion().latitud, latitud);
  EXPECT_EQ(Ventana().Texto("Label11"), "C2");
}

TEST_F(LecturaClima, FicheroIncompletoNoSeUsa) {
  std::string texto = TextoMet([](int) { return HoraMet{}; });
  texto.resize(texto.size() / 2);
  texto.resize(texto.rfind("\r\n") + 2);
  PonerMet("C2", texto);
  Situar(Activo(), "C2");
  const SerieCalculo antes = Calculo().TSE;
  EXPECT_FALSE(Calculo().LeerFicheroMet());
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("horas y el año tiene 8760"), std::string::npos);
  EXPECT_EQ(Calculo().TSE, antes);
  EXPECT_EQ(Ventana().Texto("Label11"), "");
}

TEST_F(LecturaClima, ZonaDesconocidaNoNombraFichero) {
  // A file that a crafted zone text would reach outside the data folder.
  prueba::Escribir(Carpeta() / "Zona.met", TextoMet([](int) { return HoraMet{}; }));
  PonerMet("D3", TextoMet([](int) { return HoraMet{}; }));
  Situar(Activo(), "..\\..\\");
  EXPECT_FALSE(Calculo().LeerFicheroMet());
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("no es ninguna de las opciones («A4», «A3»"), std::string::npos);
  EXPECT_EQ(Calculo().TSE[1], 0.0f);
}

TEST_F(LecturaClima, ObjetoNuevoConFicheroQueFaltaEsUtilizable) {
  Situar(Activo(), "C4");  // no file
  Ventana().AvisoEstancamientoDado = true;
  host.Limpiar();
  ASSERT_TRUE(Gestor().DuplicarActivo());
  EXPECT_TRUE(host.Mostrado("No se pudo abrir el fichero .met"));
  ASSERT_NE(Activo().GetCalculo(), nullptr);
  EXPECT_EQ(Activo().GetCalculo()->edificio, &Activo());
  EXPECT_FALSE(Ventana().AvisoEstancamientoDado);
}

TEST_F(LecturaClima, EdificioNuevoSinZonaNoAvisa) {
  host.Limpiar();
  Gestor().Reiniciar();
  ASSERT_NE(Activo().GetCalculo(), nullptr);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(LecturaClima, CargarClimaTrasCambiarLaZona) {
  PonerMet("C2", TextoMet([](int) { return HoraMet{7, 0, 0, 0, 0.005f, 50, 0, 90}; }));
  PonerMet("D3", TextoMet([](int) { return HoraMet{3, 0, 0, 0, 0.005f, 50, 0, 90}; }));
  Situar(Activo(), "C2");
  Calculo().CargarClima();
  EXPECT_FLOAT_EQ(Calculo().TSE[4000], 7.0f);
  Situar(Activo(), "D3");
  Calculo().CargarClima();
  EXPECT_FLOAT_EQ(Calculo().TSE[4000], 3.0f);
}

TEST_F(LecturaClima, LaCopiaDeUnEdificioTieneSusPropiasSeries) {
  PonerMet("C2", TextoMet([](int) { return HoraMet{7, 0, 0, 0, 0.005f, 50, 0, 90}; }));
  PonerMet("D3", TextoMet([](int) { return HoraMet{3, 0, 0, 0, 0.005f, 50, 0, 90}; }));
  Situar(Activo(), "C2");
  Calculo().CargarClima();
  Edificio* viejo = &Activo();
  ASSERT_TRUE(Gestor().DuplicarActivo());
  Edificio* copia = &Activo();
  ASSERT_NE(copia, viejo);
  ASSERT_NE(copia->GetCalculo(), viejo->GetCalculo());
  EXPECT_FLOAT_EQ(copia->GetCalculo()->TSE[4000], 7.0f);
  Situar(*copia, "D3");
  copia->GetCalculo()->CargarClima();
  EXPECT_FLOAT_EQ(copia->GetCalculo()->TSE[4000], 3.0f);
  EXPECT_FLOAT_EQ(viejo->GetCalculo()->TSE[4000], 7.0f);
}

TEST_F(LecturaClima, UnEdificioQueNoSeMuestraNoCambiaLaVentana) {
  PonerMet("C2", TextoMet([](int) { return HoraMet{}; }, "40.4\t3.7\t667\t0", "C2"));
  PonerMet("D3", TextoMet([](int) { return HoraMet{}; }, "41\t3.7\t700\t0", "D3"));
  Situar(Activo(), "C2");
  Calculo().CargarClima();
  Edificio* viejo = &Activo();
  ASSERT_TRUE(Gestor().DuplicarActivo());
  Edificio* mejora = &Activo();
  Situar(*mejora, "D3");
  ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  mejora->GetCalculo()->CargarClima();
  EXPECT_EQ(Ventana().Texto("Label11"), "C2");
  EXPECT_FLOAT_EQ(mejora->GetLocalizacion().latitud, 41.0f);
  EXPECT_FLOAT_EQ(viejo->GetLocalizacion().latitud, 40.4f);
}

// --- The official D3 reference year ------------------------------------------------

class AnoD3Oficial : public LecturaClima {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(prueba::MetD3Oficial()))
      GTEST_SKIP() << "Falta el año oficial D3 (" << prueba::MetD3Oficial() << ")";
    std::filesystem::copy_file(prueba::MetD3Oficial(), Carpeta() / "databaseCTE" / "ZonaD3.met");
    Situar(Activo(), "D3");
    ASSERT_TRUE(Calculo().LeerFicheroMet());
  }
};

TEST_F(AnoD3Oficial, Cabecera) {
  EXPECT_EQ(Ventana().Texto("Label11"), "zonaD3.met");
  // The file's "667.000000" and "40.683331" as the window shows numbers.
  EXPECT_EQ(Ventana().Texto("Easnmxml"), "667");
  EXPECT_EQ(Ventana().Texto("Elatitudxml"), "40,68");
  EXPECT_NEAR(Activo().GetLocalizacion().latitud, 40.683331f, 1e-5f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(AnoD3Oficial, PrimeraYUltimaHora) {
  const calculo& c = Calculo();
  // "1 1 1 10.0 -2.9 0 0 0.00572 75 1.1 218 0.0 90.0"
  EXPECT_FLOAT_EQ(c.TSE[1], 10.0f);
  EXPECT_FLOAT_EQ(c.CENITS[1], 90.0f);
  EXPECT_FLOAT_EQ(c.AZIMUTS[1], 0.0f);
  EXPECT_EQ(c.IDIRECTA[1], 0.0f);
  EXPECT_EQ(c.IDIFUSA[1], 0.0f);
  EXPECT_FLOAT_EQ(c.WE[1], FunBas->HumedadAbsoluta(10.0f, 75, 101325));
  EXPECT_FLOAT_EQ(c.THE[1], FunBas->TemperaturaBulboHumedo(10.0f, 0.00572f, 101325));
  EXPECT_NEAR(c.WE[1], 0.0057f, 0.0001f);
  // "12 31 24 2.1 -14.4 0 0 0.00312 71 0.1 178 0.0 90.0"
  EXPECT_FLOAT_EQ(c.TSE[8760], 2.1f);
  EXPECT_FLOAT_EQ(c.CENITS[8760], 90.0f);
  EXPECT_FLOAT_EQ(c.WE[8760], FunBas->HumedadAbsoluta(2.1f, 71, 101325));
}

TEST_F(AnoD3Oficial, MediasMensuales) {
  // Monthly means of the dry bulb and diffuse horizontal totals of the
  // official year (compiled in d3_monthly_stats.csv).
  const double tMedia[12] = {4.88, 6.41, 8.33, 10.55, 14.4, 20.83, 24.29, 24.49, 21.68, 13.8, 8.15, 5.27};
  const double difusa[12] = {28.0, 33.21, 48.13, 58.85, 65.86, 63.12, 60.01, 55.3, 48.97, 40.15, 28.39, 25.16};
  const int horas[12] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
  const calculo& c = Calculo();
  int h = 1;
  for (int m = 0; m < 12; ++m) {
    double t = 0, d = 0;
    for (int i = 0; i < horas[m]; ++i, ++h) {
      t += c.TSE[h];
      d += c.IDIFUSA[h];
    }
    EXPECT_NEAR(t / horas[m], tMedia[m], 0.006) << "mes " << m + 1;
    EXPECT_NEAR(d / 1000.0, difusa[m], 0.006) << "mes " << m + 1;
  }
  // The beam never exceeds the limit and is 0 whenever the sun is down.
  for (int k = 1; k <= 8760; ++k) {
    EXPECT_LE(c.IDIRECTA[k], 1100.0f);
    if (c.CENITS[k] >= 90.0f) {
      EXPECT_EQ(c.IDIRECTA[k], 0.0f);
    }
  }
}

}  // namespace

namespace {

// Every weather year the build ships, through the engine's reader.
TEST_F(LecturaClima, AnosGeneradosDeTodasLasZonas) {
  const char* zonas[] = {"A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1", "alfa1c",
                         "alfa2c", "alfa3c", "alfa4c", "A1c", "A2c", "A3c", "A4c", "B1c", "B2c", "B3c", "B4c",
                         "C1c", "C2c", "C3c", "C4c", "D1c", "D2c", "D3c", "E1c"};
  for (const char* zona : zonas) {
    SCOPED_TRACE(zona);
    ASSERT_TRUE(motor::EsZonaClimatica(zona));
    ASSERT_TRUE(CopiarDeLaConstruccion(std::string("databaseCTE/Zona") + zona + ".met"))
        << "La construcción debe generar databaseCTE/Zona" << zona << ".met en " << PV_BIN_DIR;
    Situar(Activo(), zona);
    ASSERT_TRUE(Calculo().LeerFicheroMet());
    EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
    const float lat = Activo().GetLocalizacion().latitud;
    EXPECT_GT(lat, 27.0f);  // the Canary Islands
    EXPECT_LT(lat, 44.0f);  // the northern coast
    const calculo& c = Calculo();
    double media = 0, radiacion = 0;
    for (int h = 1; h <= 8760; ++h) {
      media += c.TSE[h];
      // The reader keeps the beam on a plane normal to the sun.
      if (c.CENITS[h] < 90.0f) radiacion += c.IDIRECTA[h] * std::cos(c.CENITS[h] * M_PI / 180.0);
      radiacion += c.IDIFUSA[h];
      ASSERT_LE(c.IDIRECTA[h], 1100.0f) << h;
      ASSERT_GE(c.WE[h], 0.0f) << h;
    }
    media /= 8760;
    radiacion /= 1000;  // kWh/m2 a year on the horizontal
    EXPECT_GT(media, 8.0) << "media anual";
    EXPECT_LT(media, 23.0) << "media anual";
    EXPECT_GT(radiacion, 1350.0);
    EXPECT_LT(radiacion, 2100.0);
  }
}

}  // namespace
