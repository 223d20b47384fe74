#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/model/edificio.h"
#include "app/model/registros.h"
#include "platform/rtl/fechas.h"
#include "platform/rtl/numeros.h"

namespace {

// Magnus formula: any increasing saturation pressure will do for the tests.
double Psat(double t) { return 610.94 * std::exp(17.625 * t / (t + 243.04)); }

TEST(DatosGenerales, NewBuildingHasTheDefaultsAndNothingElse) {
  Edificio e;
  const DatosGenerales d = e.GetDatosGenerales();
  EXPECT_EQ(d.PerfilUso, 0);
  EXPECT_EQ(d.ModoTrabajo, "Nuevo");
  EXPECT_EQ(d.TipoCertificado, "ProyectoNuevaConstruccion");
  EXPECT_EQ(d.TipoImpresion, "Nuevo");
  EXPECT_EQ(d.Version, "VORDA_v2.1");
  EXPECT_EQ(d.Fecha, rtl::FormatFecha(rtl::Hoy()));

  // Every other field is zero, false or empty: clear the five defaults and
  // the record equals a default-constructed one.
  DatosGenerales resto = d;
  resto.ModoTrabajo.clear();
  resto.TipoCertificado.clear();
  resto.TipoImpresion.clear();
  resto.Version.clear();
  resto.Fecha.clear();
  EXPECT_EQ(resto, DatosGenerales{});
  EXPECT_FALSE(d.CBConfort);
  EXPECT_FALSE(d.CBUsoIntervencion);
  EXPECT_EQ(d.CCACE6[24], 0.0f);
  EXPECT_EQ(d.TipoDia[365], 0);
  EXPECT_TRUE(d.Memo[7][39].empty());
}

TEST(DatosGenerales, GroupDefaultsSetTheirOwnFieldsOnly) {
  DatosGenerales d;
  d.Incli_FV = 40;
  d.PotPico_FV = 3;
  d.N_colec_term = 4;
  d.NVBloqueF = 12;
  d.WBombCAPST = 7;
  d.Aporte_fotovoltaico_kwh_ano = 800;
  d.Incli_colec_term = 45;
  d.PonerVentilacionPorDefecto();
  d.PonerRenovablesPorDefecto();
  d.PonerSolarTermicaPorDefecto();

  EXPECT_EQ(d.Tipon50, "Teorico");
  EXPECT_EQ(d.TipoVentilacion2, "Hibrida");
  EXPECT_EQ(d.UTAHumectacion, "HumectadorNo");
  EXPECT_FLOAT_EQ(d.RendVentToma, 0.6f);
  EXPECT_EQ(d.Recuperador, "No");
  EXPECT_EQ(d.WRecuperador, 100.0f);
  EXPECT_EQ(d.WRecuperadorr, 25.0f);
  EXPECT_EQ(d.NEquiposVent, 1.0f);
  EXPECT_EQ(d.RehabIntegralHE5, "No");
  EXPECT_EQ(d.PSuciedad_FV, 6.0f);
  EXPECT_EQ(d.PTcelula_FV, 9.0f);
  EXPECT_EQ(d.PConversor_FV, 4.0f);
  EXPECT_FLOAT_EQ(d.AA_colec_term, 0.6722f);
  EXPECT_EQ(d.Long_Tub_ST, 60.0f);
  // What each caller decides for itself is left as it was.
  EXPECT_EQ(d.Incli_FV, 40.0f);
  EXPECT_EQ(d.PotPico_FV, 3.0f);
  EXPECT_EQ(d.N_colec_term, 4);
  EXPECT_EQ(d.NVBloqueF, 12.0f);
  EXPECT_EQ(d.WBombCAPST, 7.0f);
  EXPECT_EQ(d.Aporte_fotovoltaico_kwh_ano, 800.0f);
  EXPECT_EQ(d.Incli_colec_term, 45.0f);
}

TEST(DatosGenerales, ProfilesAreReachedByGroupAndDayKind) {
  DatosGenerales d;
  d.Perfil(0, 0)[1] = 1.0f;   // C1Laborable
  d.Perfil(2, 2)[12] = 2.0f;  // CIluDomingo
  d.Perfil(4, 3)[5] = 3.0f;   // CTChE1
  d.Perfil(7, 8)[24] = 4.0f;  // CCACE6
  EXPECT_EQ(d.C1Laborable[1], 1.0f);
  EXPECT_EQ(d.CIluDomingo[12], 2.0f);
  EXPECT_EQ(d.CTChE1[5], 3.0f);
  EXPECT_EQ(d.CCACE6[24], 4.0f);
  EXPECT_THROW(d.Perfil(8, 0), std::out_of_range);
  EXPECT_THROW(d.Perfil(0, 9), std::out_of_range);
}

TEST(DatosGenerales, TheWorkStateFollowsTheCertificateType) {
  const struct {
    const char* tipo;
    const char* antes;
    const char* modo;
  } casos[] = {
      {"ProyectoNuevaConstruccion", "Existente", "Nuevo"}, {"ObraNuevaConstruccion", "Existente", "Nuevo"},
      {"Existente", "Nuevo", "Existente"},                 {"ProyectoReforma", "Nuevo", "Existente"},
      {"ObraAmpliacion", "Nuevo", "Existente"},            {"", "Existente", "Existente"},  // no type: kept
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    DatosGenerales d;
    d.TipoCertificado = c.tipo;
    d.ModoTrabajo = c.antes;
    d.DerivarModoTrabajo();
    EXPECT_EQ(d.ModoTrabajo, c.modo);
  }
}

TEST(DatosGenerales, StoringTheRecordUnchangedLeavesTheBuildingUnchanged) {
  Edificio e;
  DatosGenerales d = e.GetDatosGenerales();
  d.CTRhSabado[7] = 26.0f;
  d.TipoDia[100] = 3;
  d.AccionMes[7] = "Sólo Refri";
  d.Memo[2][3] = "Visita de obra";
  d.CBRuido = true;
  e.SetDatosGenerales(d);
  const DatosGenerales leido = e.GetDatosGenerales();
  EXPECT_EQ(leido, d);
  e.SetDatosGenerales(leido);
  EXPECT_EQ(e.GetDatosGenerales(), d);
}

TEST(DatosGenerales, ElementZeroOfTheArraysIndexedFromOneIsNotStored) {
  Edificio e;
  DatosGenerales d = e.GetDatosGenerales();
  d.C1Laborable[0] = 99.0f;
  d.C1Laborable[24] = 5.0f;
  d.TipoDia[0] = 7;
  d.TipoDia[365] = 2;
  d.AccionMes[0] = "Nada";
  d.AccionMes[12] = "Cale+Refri";
  e.SetDatosGenerales(d);
  const DatosGenerales leido = e.GetDatosGenerales();
  EXPECT_EQ(leido.C1Laborable[0], 0.0f);
  EXPECT_EQ(leido.C1Laborable[24], 5.0f);
  EXPECT_EQ(leido.TipoDia[0], 0);
  EXPECT_EQ(leido.TipoDia[365], 2);
  EXPECT_EQ(leido.AccionMes[0], "");
  EXPECT_EQ(leido.AccionMes[12], "Cale+Refri");
}

TEST(Localizacion, StoredAndReadBackUnchanged) {
  Edificio e;
  Localizacion l;
  l.asnm = 667;
  l.Pt = 94000;
  l.mesmin = 6;
  l.mesmax = 9;
  l.latitud = 40.41667f;
  l.ZonaClimatica = "D3";
  l.zona_radiante = "IV";
  l.Municipio = "Madrid";
  l.Provincia = "Madrid";
  e.SetLocalizacion(l);
  EXPECT_EQ(e.GetLocalizacion(), l);
}

TEST(ObstaculosRemotos, TenValuesKeepTheirOrder) {
  Edificio e;
  ObstaculosRemotos o;
  for (int i = 0; i < ObstaculosRemotos::NumValores; ++i) o[i] = 1.5f * (i + 1);
  e.SetObstaculosRemotos(o);
  const ObstaculosRemotos leido = e.GetObstaculosRemotos();
  EXPECT_EQ(leido.Oeste_Altura, 1.5f);
  EXPECT_EQ(leido.Oeste_Distancia, 3.0f);
  EXPECT_EQ(leido.Sur_Altura, 7.5f);
  EXPECT_EQ(leido.Este_Distancia, 15.0f);
  for (int i = 0; i < ObstaculosRemotos::NumValores; ++i) EXPECT_EQ(leido[i], 1.5f * (i + 1)) << i;
  EXPECT_THROW(leido[10], std::out_of_range);
  EXPECT_EQ(Edificio().GetObstaculosRemotos(), ObstaculosRemotos{});
}

TEST(CondicionesLocalidad, PositionsNameTheFields) {
  CondicionesLocalidad c;
  for (int p = 0; p < CondicionesLocalidad::NumValores; ++p) c[p] = static_cast<float>(p);
  EXPECT_EQ(c.TempAguaRedAnual, 0.0f);
  EXPECT_EQ(c.TempAguaRed[0], 1.0f);   // January
  EXPECT_EQ(c.TempAguaRed[11], 12.0f); // December
  EXPECT_EQ(c.TempExteriorMediaAnual, 13.0f);
  EXPECT_EQ(c.AmplitudTempExterior, 14.0f);
  EXPECT_EQ(c.TempEneroEdificio, 15.0f);
  EXPECT_EQ(c.HumedadEneroEdificio, 16.0f);
  EXPECT_EQ(c.Cota, 17.0f);
  EXPECT_EQ(c.TMEDENE, 18.0f);
  EXPECT_EQ(c.HUMENE, 19.0f);
  EXPECT_EQ(c.PresionVaporEnero, 20.0f);
  EXPECT_THROW(c[21], std::out_of_range);
}

DatosCapital Capital(float cota, float enero, float julio, float tmedene, float humene) {
  DatosCapital cap;
  cap.Cota = cota;
  cap.TR.fill(10.0f);
  cap.TR[0] = enero;
  cap.TR[6] = julio;
  cap.TMEDENE = tmedene;
  cap.HUMENE = humene;
  return cap;
}

TEST(CondicionesLocalidad, MainsWaterFollowsTheAltitudeDifference) {
  // 500 m above a capital at 100 m: January 8 - 400 x 0.0066, July 20 - 400 x 0.0033.
  CondicionesLocalidad c;
  CondicionesDeCapital(c, 500, Capital(100, 8, 20, 6, 70), Psat);
  EXPECT_NEAR(c.TempAguaRed[0], 5.36f, 1e-5);
  EXPECT_NEAR(c.TempAguaRed[6], 18.68f, 1e-5);
  EXPECT_NEAR(c.TempAguaRed[3], 10 - 400 * 0.0033, 1e-5);   // April
  EXPECT_NEAR(c.TempAguaRed[9], 10 - 400 * 0.0066, 1e-5);   // October
  // Yearly mean weighted by the days of the month.
  static const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double suma = 0;
  for (int m = 0; m < 12; ++m) suma += c.TempAguaRed[m] * dias[m];
  EXPECT_NEAR(c.TempAguaRedAnual, suma / 365, 1e-5);
  EXPECT_EQ(c.Cota, 100.0f);
}

TEST(CondicionesLocalidad, BuildingBelowItsCapitalKeepsTheCapitalsJanuary) {
  CondicionesLocalidad c;
  CondicionesDeCapital(c, 50, Capital(600, 8, 20, 5.5f, 72), Psat);
  EXPECT_EQ(c.TempEneroEdificio, 5.5f);
  EXPECT_EQ(c.HumedadEneroEdificio, 72.0f);
  EXPECT_NEAR(c.TempAguaRed[0], 8 + 550 * 0.0066, 1e-5);  // rises by the same factor
  EXPECT_NEAR(c.TempAguaRed[6], 20 + 550 * 0.0033, 1e-5);
  EXPECT_NEAR(c.PresionVaporEnero, Psat(5.5) * 72 * 0.01, 1e-2);
}

TEST(CondicionesLocalidad, BuildingAboveItsCapitalIsColderAndHumidityIsCapped) {
  CondicionesLocalidad c;
  // 500 m higher: five degrees colder; the capital's vapour at 95 % would be
  // above saturation at the colder temperature, so the humidity is 100.
  CondicionesDeCapital(c, 600, Capital(100, 8, 20, 10, 95), Psat);
  EXPECT_NEAR(c.TempEneroEdificio, 5.0f, 1e-5);
  EXPECT_EQ(c.HumedadEneroEdificio, 100.0f);
  EXPECT_NEAR(c.PresionVaporEnero, Psat(5.0) * 1.0, 1e-2);

  // At 40 % the vapour pressure is kept: relative humidity rises.
  CondicionesDeCapital(c, 600, Capital(100, 8, 20, 10, 40), Psat);
  EXPECT_NEAR(c.HumedadEneroEdificio, Psat(10) * 40 / Psat(5), 1e-3);
  EXPECT_NEAR(c.PresionVaporEnero, Psat(10) * 0.40, 1e-2);
}

TEST(CondicionesLocalidad, WeatherGivesTheYearlyMeanAndTheLargestMonthlyDeparture) {
  static const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const float mensual[12] = {5, 6, 9, 12, 16, 21, 25, 24, 20, 14, 9, 6};
  std::vector<float> t(8761, 0.0f);
  t[0] = 1000.0f;  // no hour: must not be read
  int h = 1;
  for (int m = 0; m < 12; ++m)
    for (int i = 0; i < dias[m] * 24; ++i) t[h++] = mensual[m] + ((i % 2) ? 1.0f : -1.0f);
  ASSERT_EQ(h, 8761);
  CondicionesLocalidad c;
  c.Cota = 123;  // other positions stay
  CondicionesDeClima(c, t);
  double media = 0;
  for (float v : mensual) media += v;
  media /= 12;
  EXPECT_NEAR(c.TempExteriorMediaAnual, media, 1e-5);
  EXPECT_NEAR(c.AmplitudTempExterior, 25 - media, 1e-5);
  EXPECT_EQ(c.Cota, 123.0f);
  std::vector<float> corta(8760, 0.0f);
  EXPECT_THROW(CondicionesDeClima(c, corta), std::invalid_argument);
}

TEST(Ventilacion, NewBuildingHasOneDwellingOfTypologyOne) {
  const Ventilacion v = Edificio().GetVentilacion();
  EXPECT_EQ(v.N_viviendas[0], 1);
  EXPECT_EQ(v.N_dormitorios_dobles[0], 1);
  EXPECT_EQ(v.N_salas_estar_comedor[0], 0);
  EXPECT_EQ(v.N_cuartos_de_banyo[0], 1);
  EXPECT_EQ(v.nrenovventilacion, 1.0f);
  EXPECT_EQ(v.Calcular_Renov_h_segun_HS3, "No");
  EXPECT_EQ(v.IntercambioAire, 0.0f);
  EXPECT_EQ(v.UltimaTipologia, 0);
  EXPECT_EQ(v.NumeroViviendas(), 1);
  for (int t = 1; t < Ventilacion::NumTipologias; ++t) {
    EXPECT_EQ(v.N_viviendas[t], 0);
    EXPECT_EQ(v.N_cuartos_de_banyo[t], 0);
  }
}

TEST(Construccion, NewBuildingDefaults) {
  const Construccion c = Edificio().GetConstruccion();
  EXPECT_EQ(c.TextoAuxiliarConstruccion, "Si");
  EXPECT_EQ(c.Espesor_forjado, 0.2f);
  EXPECT_EQ(c.Anchura_pilar, 0.3f);
  EXPECT_EQ(c.Def_Puentes_termicos, 5);
  for (const std::string& t : c.Tipo_aislamiento_suelo) EXPECT_EQ(t, "SinAislamiento");
  EXPECT_EQ(c.Profundidad_muro_enterrado_m[0], 1.0f);
  EXPECT_EQ(c.Profundidad_muro_enterrado_m[1], 1.0f);
  EXPECT_EQ(c.Profundidad_suelo_enterrado_m[2], 0.0f);
  // One class of every element kind, colour 0.
  EXPECT_EQ(c.MurosExt, 0);
  EXPECT_EQ(c.CubiertasOtras, 0);
  EXPECT_EQ(c.NColorMurosExt, 0);
  EXPECT_EQ(c.NColorCubiertasExt, 0);
  EXPECT_EQ(c.Longitud_puentes_termicos_modo, "");
}

TEST(EstudioModificaciones, BlocksAreTextsOrRealsByNumber) {
  const std::vector<int> textos = {2, 4, 22, 24, 26, 28, 31, 33, 35, 37, 39, 45, 47, 49, 51, 53, 55};
  int nTextos = 0;
  for (int b = 0; b < EstudioModificaciones::NumBloques; ++b) {
    const bool esperado = std::find(textos.begin(), textos.end(), b) != textos.end();
    EXPECT_EQ(EstudioModificaciones::EsBloqueTexto(b), esperado) << b;
    nTextos += esperado;
  }
  EXPECT_EQ(nTextos, EstudioModificaciones::NumBloquesTexto);

  // Every block is its own storage.
  EstudioModificaciones e;
  for (int b = 0; b < EstudioModificaciones::NumBloques; ++b) {
    if (EstudioModificaciones::EsBloqueTexto(b))
      e.Textos(b)[b] = rtl::FormatDecimals(b, 0);
    else
      e.Reales(b)[b] = static_cast<float>(b);
  }
  for (int b = 0; b < EstudioModificaciones::NumBloques; ++b) {
    if (EstudioModificaciones::EsBloqueTexto(b)) {
      EXPECT_EQ(e.Textos(b)[b], rtl::FormatDecimals(b, 0));
      EXPECT_THROW(e.Reales(b), std::out_of_range);
    } else {
      EXPECT_EQ(e.Reales(b)[b], static_cast<float>(b));
      EXPECT_THROW(e.Textos(b), std::out_of_range);
    }
  }
  EXPECT_EQ(&e.Seleccionada(), &e.Reales(41));
  EXPECT_EQ(&e.precio(), &e.Reales(42));
  EXPECT_EQ(&e.amortizacion(), &e.Reales(43));
  EXPECT_THROW(e.Reales(56), std::out_of_range);
}

TEST(EstudioModificaciones, TheBuildingStoresEveryBlock) {
  Edificio e;
  EstudioModificaciones m = e.GetEstudioModificaciones();
  m.TextosEstudio1[0][0] = "Mejora de cubierta";
  m.TextosEstudio2[2][10] = "Prueba";
  m.Seleccionada()[5] = 1.0f;
  m.precio()[5] = 1200.0f;
  m.Reales(54)[3] = 4.5f;    // a block the measure windows read back
  m.Textos(22)[1] = "B";
  m.ValoresFinales[31] = 7.0f;
  e.SetEstudioModificaciones(m);
  EXPECT_EQ(e.GetEstudioModificaciones(), m);
}

}  // namespace
