// Writers of the hour's attributes, hot-water draw, exchanger outlets and the
// pump energy of the circuits.

#include "app/engine/instalaciones/tests/instalaciones_prueba.h"

using namespace prueba_instalaciones;

TEST(InstalacionesSalidas, RegistroDeRendimiento) {
  Entorno e;
  XMLNode it = e.Item();
  e.c->EscribirRendimientoHora("REF", "Equipo Split", 3.0f, 4.0f, 2.0f, it, 0, "");
  EXPECT_EQ(Atributo(it, "1QREF_ES"), "3.0000");
  EXPECT_EQ(Atributo(it, "1CREF_ES"), "2.0000");
  EXPECT_EQ(Atributo(it, "1RendREF_ES"), "2.0000");
  EXPECT_EQ(Atributo(it, "1QTREF_ES"), "4.0000");
  e.c->EscribirRendimientoHora("CAL", "1 Caldera", 3.0f, 4.0f, 2.0f, it, 1, "");
  EXPECT_EQ(Atributo(it, "2RendCAL_CA"), "1.5000");
  EXPECT_EQ(Atributo(it, "2QTCAL_CA"), "(ninguno)");
  e.c->EscribirRendimientoHora("ACS", "1 Calentador", 5.0f, 0.0f, 0.0f, it, 0, "");
  EXPECT_EQ(Atributo(it, "1RendACS_CL"), "0.0000");
  e.c->EscribirRendimientoHora("ACC", "1 BC aire-agua", 0.5f, 0.0f, 0.5f, it, 0, "RA");
  EXPECT_EQ(Atributo(it, "1QACC_RA"), "0.5000");
  e.c->EscribirRendimientoHora("ACS", "1 BC aire-agua + 1 Caldera", 1234.5678f, 0.0f, 1.0f, it, 0, "CA");
  EXPECT_EQ(Atributo(it, "1QACS_CA"), "1234.6000");
}

TEST(InstalacionesSalidas, NombresRepetidosSeSumanYElRendimientoSeRehace) {
  Entorno e;
  XMLNode it = e.Item();
  // Two installations of one system write the same names in one hour.
  e.c->EscribirRendimientoHora("CAL", "1 Caldera", 6.0f, 0.0f, 6.0f, it, 0, "");
  e.c->EscribirRendimientoHora("CAL", "1 Caldera", 3.0f, 0.0f, 1.0f, it, 0, "");
  EXPECT_EQ(Atributo(it, "1QCAL_CA"), "9.0000");
  EXPECT_EQ(Atributo(it, "1CCAL_CA"), "7.0000");
  EXPECT_EQ(Atributo(it, "1RendCAL_CA"), "1.2857");
  e.c->EscribirCaudalHora("CaudalGEN1", 8.0f, it, 0);
  e.c->EscribirCaudalHora("CaudalGEN1", 2.5f, it, 0);
  EXPECT_EQ(Atributo(it, "1WGEN1"), "10.5000");
  // Draws and temperatures keep the first value.
  e.c->EscribirTemperaturaACSHora("60", 100.0f, it);
  e.c->EscribirTemperaturaACSHora("60", 125.0f, it);
  EXPECT_EQ(Atributo(it, "CW60"), "100");
  int veces = 0;
  for (int k = 0; k < it.nAttribute(); ++k)
    if (std::string(it.getAttributeAt(k).name) == "CW60") ++veces;
  EXPECT_EQ(veces, 1);
}

TEST(InstalacionesSalidas, NombresDeLosDemasEscritores) {
  Entorno e;
  XMLNode it = e.Item();
  e.c->EscribirCaudalHora("CaudalSBZ", 1.0f, it, 2);
  e.c->EscribirCaudalHora("CaudalCAPST", 1.0f, it, 2);
  e.c->EscribirCaudalHora("CaudalGEN1R", 1.0f, it, 0);
  e.c->EscribirPerdidaHora("perdidaTubRet", 400.0f, it, 0);
  e.c->EscribirPerdidaHora("perdidaDepSolar", 3.14159f, it);
  e.c->EscribirCaptadoresHora("EnergiaCaptadores", 1.0f, it);
  e.c->EscribirTemperaturaACSHora("Temp", 55.4f, it);
  e.c->EscribirEmisoresHora("EmisoresC", 0.017361f, it, 0);
  e.c->EscribirTDHora(60, 55.555f, 50, 45, 40, it, 0);
  EXPECT_EQ(Atributo(it, "3WSBZ"), "1.0000");
  EXPECT_EQ(Atributo(it, "WCS"), "1.0000");
  EXPECT_EQ(Atributo(it, "1WGEN1R"), "1.0000");
  EXPECT_EQ(Atributo(it, "1PRET"), "400.0000");
  EXPECT_EQ(Atributo(it, "PDS"), "3.1416");
  EXPECT_EQ(Atributo(it, "EASC"), "1.0000");
  EXPECT_EQ(Atributo(it, "TWC"), "55");
  EXPECT_EQ(Atributo(it, "1WVEMIC"), "0.0174");
  EXPECT_EQ(Atributo(it, "1TD1_"), "60.00");
  EXPECT_EQ(Atributo(it, "1TD2_"), "55.56");
  // A value that is not finite is written as 0.
  e.c->EscribirCaudalHora("CaudalINT", std::nanf(""), it, 0);
  EXPECT_EQ(Atributo(it, "1WINT"), "0.0000");
}

TEST(InstalacionesSalidas, CaudalDeACSDeLaHora) {
  Entorno e;
  e.c->LitrosACSDia = 1000.0f;
  e.c->CCACh[100] = 10.0f;
  Instalaciones i;
  i.TimpACS = 50.0f;
  i.TbajaD = 55.0f;
  float t = 0;
  EXPECT_NEAR(e.c->CaudalACSHora(100, i, false, 60, false, 60, t), 0.034722f, 1e-6f);
  EXPECT_FLOAT_EQ(t, 50.0f);
  EXPECT_NEAR(e.c->CaudalACSHora(100, i, true, 45, false, 0, t), 0.027778f * 50.0f / 45.0f, 1e-6f);
  EXPECT_FLOAT_EQ(t, 55.0f);
  EXPECT_NEAR(e.c->CaudalACSHora(100, i, true, 70, false, 0, t), 0.027778f * 50.0f / 60.0f, 1e-6f);
  EXPECT_FLOAT_EQ(t, 70.0f);
  EXPECT_FLOAT_EQ(e.c->CaudalACSHora(101, i, true, 70, true, 80, t), 0.0f);
  EXPECT_FLOAT_EQ(t, 60.0f);
  // A supply at the mains temperature keeps the 60 ºC draw (no division by zero).
  i.TimpACS = 10.0f;
  EXPECT_NEAR(e.c->CaudalACSHora(100, i, false, 0, false, 0, t), 0.027778f, 1e-6f);
}

TEST(InstalacionesSalidas, SalidasDelIntercambiador) {
  Entorno e;
  float s1 = 0, s2 = 0;
  e.c->TemperaturasSalidaIntercambiador(0.1f, 4184, 60, s1, 0.7f, 0.05f, 4184, 20, s2);
  EXPECT_NEAR(s1, 46.0f, 1e-4f);
  EXPECT_NEAR(s2, 48.0f, 1e-4f);
  e.c->TemperaturasSalidaIntercambiador(0.1f, 4184, 60, s1, 0.7f, 0.0f, 4184, 20, s2);
  EXPECT_FLOAT_EQ(s1, 60.0f);
  EXPECT_FLOAT_EQ(s2, 20.0f);
}

TEST(InstalacionesSalidas, EnergiaDeBombasPorCircuito) {
  Entorno e;
  Instalaciones i;
  struct Caso {
    int perfil;
    const char* tipologia;
    float esperado;
  } casos[] = {{0, "Individual/Vivienda", 200.0f}, {2, "Centralizada/Bloque", 5.0f}, {2, "Individual/Vivienda", 100.0f}};
  for (const Caso& k : casos) {
    XMLNode it = e.Item();
    i.ConsumoBombaGEN1 = 0.0f;
    e.c->AcumularConsumoBombaHora("CaudalGEN1", 6000.0f, k.perfil, 2, k.tipologia, 20, it, 0, i, 5);
    EXPECT_FLOAT_EQ(i.ConsumoBombaGEN1, k.esperado);
    EXPECT_FLOAT_EQ(std::stof(Atributo(it, "1WGEN1")), k.esperado);
  }
  // The solar field's pumps: a dwelling of a block pays its part of a
  // central plant's field (6000 W over the minutes, 20 dwellings: 5 Wh) and
  // its own field whole (100 Wh).
  for (const Caso& k : casos) {
    XMLNode it = e.Item();
    e.c->AcumularConsumoBombaHora("CaudalCAPST", 6000.0f, k.perfil, 0, k.tipologia, 20, it, 0, i, 5);
    EXPECT_FLOAT_EQ(std::stof(Atributo(it, "WCS")), k.esperado == 5.0f ? 5.0f : 100.0f)
        << k.perfil << " " << k.tipologia;
  }
  XMLNode it = e.Item();
  e.c->AcumularConsumoBombaHora("CaudalSBZ", 6000.0f, 0, 2, "Individual/Vivienda", 20, it, 0, i, 5);
  EXPECT_EQ(it.nAttribute(), 0);
  // The solar circuits add to the building's yearly sums, cleared when the
  // run starts and stored when its installations pass closes: 600 and 1200 W
  // over the hour's minutes are 10 and 20 Wh.
  e.Datos([](DatosGenerales& d) { d.WBombCAPST = 99.0f; });
  e.c->RepartirSuperficieSistemas();
  e.c->AcumularConsumoBombaHora("CaudalCAPST", 600.0f, 0, 0, "", 0, e.Item(), 0, i, 1);
  e.c->AcumularConsumoBombaHora("CaudalCAPST", 1200.0f, 0, 0, "", 0, e.Item(), 0, i, 2);
  e.c->CerrarPasoInstalaciones();
  EXPECT_FLOAT_EQ(e.edificio->GetDatosGenerales().WBombCAPST, 30.0f);
}
