// Set-up of the thermal model: totals, series, response factors, U values,
// ground coefficients, bridges, areas by orientation and window data.

#include <cmath>
#include <numeric>
#include <utility>

#include "app/engine/termico/tests/termico_prueba.h"
#include "app/entry/funbas.h"

namespace prueba {
namespace {

using termico::ClaseRespuesta;

float SumaClase(const Recinto& r, int c) {
  float s = 0.0f;
  for (int k = 0; k < 24; ++k) s += termico::FactorRespuesta(r, c, k);
  return s;
}

// --- Building totals ------------------------------------------------------------

TEST_F(Termico, FraccionAlturaNetaDeUnaYDosZonas) {
  Construccion c = E().GetConstruccion();
  c.Espesor_forjado = 0.2f;
  E().SetConstruccion(c);
  C().CalcularTotalesRecintos();
  EXPECT_NEAR(C().FraccionAlturaNeta, 2.8f / 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(C().VolumenTotal, 300.0f);

  Recinto* segunda = new Recinto;
  segunda->Volumen_total_m3 = 250.0f;
  segunda->Suelo_habitable_m2 = 100.0f;
  E().AnadirRecinto(segunda);
  C().CalcularTotalesRecintos();
  EXPECT_FLOAT_EQ(C().SuperficieTotal, 200.0f);
  EXPECT_NEAR(C().FraccionAlturaNeta, (2.75f - 0.2f) / 2.75f, 1e-6);  // one fraction for the building
}

TEST_F(Termico, FraccionAlturaNetaSinForjadoYSinSuperficie) {
  C().CalcularTotalesRecintos();
  EXPECT_EQ(C().FraccionAlturaNeta, 1.0f);
  Zona().Suelo_habitable_m2 = 0.0f;
  Construccion c = E().GetConstruccion();
  c.Espesor_forjado = 0.2f;
  E().SetConstruccion(c);
  C().CalcularTotalesRecintos();
  EXPECT_EQ(C().FraccionAlturaNeta, 1.0f);  // no storey height: no NaN, the whole height is air
}

// --- Opaque series --------------------------------------------------------------

TEST_F(Termico, SerieDeCubiertaHorizontalDelEjemplo) {
  C().FraccionAlturaNeta = 0.9f;
  Zona().Cubierta_horiz_sol_m2[0] = 50.0f;
  Zona().Cubierta_horiz_sombra_m2[0] = 10.0f;
  C().CrearSeriesOpacos(&registro);
  ASSERT_EQ(registro.size(), 1u);
  const Valores* v = BuscarSerie(registro, "0-CubHzExt");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Zona, "0");
  EXPECT_EQ(v->Grupo, "Opacos");
  EXPECT_EQ(v->Subgrupo, "Cubiertas");
  EXPECT_EQ(v->Elemento, "HzExt1");
  EXPECT_EQ(v->Orientacion, "HORIZONTAL");
  EXPECT_FLOAT_EQ(v->CoeficienteSol, 45.0f);
  EXPECT_FLOAT_EQ(v->CoeficienteSombra, 9.0f);
}

TEST_F(Termico, ReglasDeAreaDeLasSeriesOpacas) {
  C().FraccionAlturaNeta = 0.5f;
  Recinto& r = Zona();
  r.Suelo_ext_m2[0] = 20.0f;
  r.Muro_ext_norte_m2[0] = 10.0f;
  r.Muro_ext_oeste_m2[0] = 12.0f;
  r.Muro_ext_Var_oeste_m2[0] = 4.0f;
  r.Cubierta_buhardilla_ext_m2[0] = 12.0f;  // attic roof without ceiling
  r.Cubierta_terreno_m2[1] = 6.0f;
  r.Cubierta_adiabatico_m2[0] = 30.0f;
  r.Muro_adiabatico_m2[0] = 30.0f;
  r.Suelo_adiabatico_m2[0] = 30.0f;
  r.Muro_otro_local_m2[1] = -3.0f;  // a negative sum is present for the non-zero tests
  C().CrearSeriesOpacos(&registro);
  struct Caso {
    const char* nombre;
    float sup, parcial;
    const char* elemento;
  };
  for (const Caso& c : {Caso{"0-SueloExt", 20.0f, 0.0f, "Ext1"}, Caso{"0-Muro1N", 5.0f, 0.0f, "Muro1"},
                        Caso{"0-Muro1O", 6.0f, 2.0f, "Muro1"}, Caso{"0-CubAbuarL_B", 0.0f, 6.0f, "AbuarL_B1"},
                        Caso{"0-CubTerreno2", 3.0f, 3.0f, "Terreno2"},
                        Caso{"0-MuroLocalNoHabL_N2", -1.5f, 0.0f, "LocalNoHabL_N2"}}) {
    const Valores* v = BuscarSerie(registro, c.nombre);
    ASSERT_NE(v, nullptr) << c.nombre;
    EXPECT_FLOAT_EQ(v->CoeficienteSol, c.sup) << c.nombre;
    EXPECT_FLOAT_EQ(v->CoeficienteSombra, c.parcial) << c.nombre;
    EXPECT_EQ(v->Elemento, c.elemento) << c.nombre;
  }
  EXPECT_EQ(registro.size(), 6u);  // adiabatic areas give no series
}

TEST_F(Termico, NombresDeLaZonaDiez) {
  for (int i = 1; i <= 10; ++i) E().AnadirRecinto(new Recinto);
  Zona(10).Muro_ext_sur_este_m2[2] = 5.0f;
  Zona(1).Muro_ext_sur_este_m2[2] = 5.0f;
  C().FraccionAlturaNeta = 1.0f;
  C().CrearSeriesOpacos(&registro);
  const Valores* v = BuscarSerie(registro, "10-Muro3SE");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Zona, "10");
  EXPECT_EQ(v->Orientacion, "SURESTE");
  ASSERT_NE(BuscarSerie(registro, "1-Muro3SE"), nullptr);
  EXPECT_EQ(BuscarSerie(registro, "1-Muro3SE")->Zona, "1");
}

// --- Response factors -----------------------------------------------------------

TEST_F(Termico, MuroNorteDeDiezMetros) {
  Zona().Muro_ext_norte_m2[0] = 10.0f;
  C().UCTE_MuroExt1 = 0.5f;
  C().PrepararRespuestaRecintos();
  const Recinto& r = Zona();
  EXPECT_FLOAT_EQ(termico::FactorRespuesta(r, ClaseRespuesta::MuroNorte, 0), 10.0f * -5.0613236f);
  EXPECT_FLOAT_EQ(termico::FactorRespuesta(r, ClaseRespuesta::Total, 0), 10.0f * -5.0613236f);
  EXPECT_NEAR(SumaClase(r, ClaseRespuesta::MuroNorte), -5.0f, 1e-4);
  EXPECT_NEAR(SumaClase(r, ClaseRespuesta::Total), -5.0f, 1e-4);
  EXPECT_FLOAT_EQ(termico::ConductanciaUA(r, ClaseRespuesta::MuroNorte), 5.0f);
  EXPECT_FLOAT_EQ(termico::ConductanciaUA(r, ClaseRespuesta::Total), 5.0f);
}

TEST_F(Termico, ColasDeLasTablasDeConduccion) {
  // Each conduction table, with U = 0, stores and releases heat without net
  // conduction; the tail is rescaled by -X0 / S(X), so the published tail
  // sums (A 4.48655, D 7.35636, F 4.38972) show in the ratio of lag 1.
  struct Caso {
    int clase;
    float x0, x1, cola;
  };
  Recinto& r = Zona();
  r.Muro_ext_sur_m2[0] = 1.0f;
  r.Cubierta_horiz_sol_m2[0] = 1.0f;
  r.Suelo_ext_m2[0] = 1.0f;
  C().PrepararRespuestaRecintos();
  for (const Caso& c : {Caso{ClaseRespuesta::MuroSur, -5.0613236f, 1.762527f, 4.48655f},
                        Caso{ClaseRespuesta::CubiertaExt, -7.7114596f, 1.4381334f, 7.35636f},
                        Caso{ClaseRespuesta::SueloExt, -4.824067f, 1.5160882f, 4.38972f}}) {
    EXPECT_NEAR(SumaClase(r, c.clase), 0.0f, 1e-5);
    EXPECT_NEAR(termico::FactorRespuesta(r, c.clase, 1), c.x1 * -c.x0 / c.cola, 1e-4);
    EXPECT_NE(termico::FactorRespuesta(r, c.clase, 0), 0.0f);
    EXPECT_EQ(termico::ConductanciaUA(r, c.clase), 0.0f);
  }
}

TEST_F(Termico, MuroALocalNoHabitableConFactorB) {
  Recinto& r = Zona();
  r.Muro_otro_local_m2[0] = 20.0f;
  r.Muro_otro_local_ext_m2[0] = 30.0f;
  C().U_MuroOtro3 = 1.0f;
  C().U_MuroExt6 = 2.0f;
  Construccion c = E().GetConstruccion();
  c.Renovacion_Otro_Local = {2, 0};
  E().SetConstruccion(c);
  C().PrepararRespuestaRecintos();
  EXPECT_NEAR(termico::ConductanciaUA(r, ClaseRespuesta::MuroLocalNoHab), 20.0f * 69.0f / 89.0f, 1e-3);
  EXPECT_NEAR(SumaClase(r, ClaseRespuesta::MuroLocalNoHab), -15.506f, 2e-3);

  // Without exterior conductance the pair is left out, not weighted by the bound of b.
  r.Muro_otro_local_ext_m2[0] = 0.0f;
  C().PrepararRespuestaRecintos();
  EXPECT_EQ(termico::ConductanciaUA(r, ClaseRespuesta::MuroLocalNoHab), 0.0f);
  EXPECT_EQ(termico::FactorRespuesta(r, ClaseRespuesta::MuroLocalNoHab, 0), 0.0f);
}

TEST_F(Termico, ZonaSinEnvolventeYForjadosInteriores) {
  Recinto& r = Zona();
  C().PrepararRespuestaRecintos();
  for (int c = 0; c <= 18; ++c) EXPECT_EQ(SumaClase(r, c), 0.0f) << c;
  EXPECT_FLOAT_EQ(termico::FactorRespuesta(r, ClaseRespuesta::MasaInterior, 0), 100.0f * -4.299487f);
  EXPECT_FLOAT_EQ(termico::FactorRespuesta(r, ClaseRespuesta::ForjadoInterior, 1), 100.0f * 2.7592876f);
  r.Suelo_al_terreno_m2[0] = 80.0f;
  r.Suelo_ext_m2[1] = 30.0f;  // floors add up to more than the zone
  C().PrepararRespuestaRecintos();
  for (int k = 0; k < 24; ++k) EXPECT_EQ(termico::FactorRespuesta(r, ClaseRespuesta::ForjadoInterior, k), 0.0f);
  EXPECT_NEAR(SumaClase(r, ClaseRespuesta::SueloTerreno), 0.0f, 1e-3);  // storage only
}

TEST_F(Termico, CamaraSanitariaSinPrimerSuelo) {
  Zona().Suelo_vacio_sanitario_m2[1] = 10.0f;
  C().U_SueloOtro3 = 1.0f;
  C().PrepararRespuestaRecintos();
  EXPECT_NEAR(termico::ConductanciaUA(Zona(), ClaseRespuesta::SueloVacioSanitario), 10.0f * 2.5f / 3.5f, 1e-4);
}

// --- Envelope transmittances ----------------------------------------------------

TEST_F(Termico, TransmitanciasSinCorreccion) {
  for (int s : {0, 15, 18, 34, 28, 42}) FijarU(s, 1.7f);
  C().CalcularTransmitancias();
  EXPECT_EQ(C().UCTE_MuroExt1, 1.7f);
  EXPECT_EQ(C().UCTE_CubiertaHz1, 1.7f);
  EXPECT_EQ(C().UCTE_CubiertaIncl1, 1.7f);
  EXPECT_EQ(C().UCTE_SueloExt1, 1.7f);
  EXPECT_EQ(C().U_TechoVent2, 1.7f);
  EXPECT_EQ(C().UCTE_SueloAdiabatico1, 1.7f);
}

TEST_F(Termico, TransmitanciasConResistenciasDeMuro) {
  Construccion c = E().GetConstruccion();
  c.TextoAuxiliarConstruccion = "No";
  E().SetConstruccion(c);
  FijarU(15, 1.0f);
  FijarU(34, 1.0f);
  FijarU(0, 1.0f);
  C().CalcularTransmitancias();
  EXPECT_NEAR(C().UCTE_CubiertaHz1, 1.0309f, 1e-4);
  EXPECT_NEAR(C().UCTE_SueloExt1, 0.9615f, 1e-4);
  EXPECT_EQ(C().UCTE_MuroExt1, 1.0f);
  C().RAnadidaMuros = 1.0f;
  C().CalcularTransmitancias();
  EXPECT_NEAR(C().UCTE_MuroExt1, 0.5f, 1e-6);
}

// The walls measure adds its resistance to every wall kind it names, the
// outer walls of the unheated spaces included: U 2,2 with 0,5 m2K/W gives
// 1 / (1/2,2 + 0,5) = 1,048.
TEST_F(Termico, LaResistenciaDeMurosEnCadaTipoDeMuro) {
  Construccion c = E().GetConstruccion();
  c.TextoAuxiliarConstruccion = "Si";  // the U as given, no surface correction
  E().SetConstruccion(c);
  Zona().Muro_otro_local_m2 = {10.0f, 10.0f};
  Zona().Muro_otro_local_ext_m2 = {20.0f, 20.0f};
  using B = BaseCalculo;
  const std::pair<const char*, float B::*> tipos[] = {
      {"MuroExt1", &B::UCTE_MuroExt1}, {"MuroExt2", &B::UCTE_MuroExt2}, {"MuroExt3", &B::UCTE_MuroExt3},
      {"MuroExt4", &B::UCTE_MuroExt4}, {"MuroExt5", &B::UCTE_MuroExt5}, {"MuroExt6", &B::U_MuroExt6},
      {"MuroExt7", &B::U_MuroExt7},    {"MuroTerr1", &B::U_MuroTerr1},  {"MuroTerr2", &B::U_MuroTerr2},
      {"MuroOtro3", &B::U_MuroOtro3},  {"MuroOtro7", &B::U_MuroOtro7}};
  for (const auto& [tipo, campo] : tipos) FijarU(FunBas->IndiceTipoElemento(tipo), 2.2f);
  C().RAnadidaMuros = 0.0f;
  C().CalcularTransmitancias();
  for (const auto& [tipo, campo] : tipos) EXPECT_FLOAT_EQ(C().*campo, 2.2f) << tipo;
  C().RAnadidaMuros = 0.5f;
  C().CalcularTransmitancias();
  for (const auto& [tipo, campo] : tipos) EXPECT_NEAR(C().*campo, 1.048f, 1e-3) << tipo;
}

TEST_F(Termico, CasoDeAislamientoYVentilacionDelLocalNoHabitable) {
  // b x U'' of the wall pair 1 from the code's table, with each insulation case.
  Zona().Muro_otro_local_m2[0] = 10.0f;
  Zona().Muro_otro_local_ext_m2[0] = 20.0f;
  FijarU(11, 1.0f);
  struct Caso {
    float ue;
    const char* aislamiento;
    int clase;
    const char* ventilacion;
  };
  for (const Caso& k : {Caso{1.1f, "= Aislado", 2, "Poco Vent"}, Caso{1.3f, "+ Aislado", 3, "Muy Vent"},
                        Caso{0.8f, "- Aislado", 0, "Poco Vent"}, Caso{0.0f, "- Aislado", 4, "Muy Vent"}}) {
    FijarU(12, k.ue);
    Construccion c = E().GetConstruccion();
    c.Renovacion_Otro_Local[0] = k.clase;
    E().SetConstruccion(c);
    C().CalcularTransmitancias();
    EXPECT_FLOAT_EQ(C().UCTE_MuroOtroLocal1, FunBas->InterpolarFactorReduccion(0.5f, k.aislamiento, k.ventilacion))
        << k.ue;
  }
  // Without exterior area the ratio is 10.
  Zona().Muro_otro_local_ext_m2[0] = 0.0f;
  C().CalcularTransmitancias();
  EXPECT_FLOAT_EQ(C().UCTE_MuroOtroLocal1, FunBas->InterpolarFactorReduccion(10.0f, "- Aislado", "Muy Vent"));
}

TEST_F(Termico, CadaCampoDeTransmitanciaSeEscribeEnCadaEjecucion) {
  // A slot that stops being used must not leave the reference U of an
  // earlier run in the block.
  Zona().Muro_otro_local_m2[0] = 10.0f;
  Zona().Muro_otro_local_ext_m2[0] = 20.0f;
  Zona().Muro_al_terreno_m2[0] = 10.0f;
  Zona().Suelo_al_terreno_m2[0] = 50.0f;
  Zona().Suelo_vacio_sanitario_m2[0] = 50.0f;
  for (int s : {11, 12, 5, 31, 40, 27, 28}) FijarU(s, 1.0f);
  Zona().Cubierta_techo_ventilado_m2[0] = 10.0f;
  C().CalcularTransmitancias();
  EXPECT_GT(C().UCTE_MuroOtroLocal1, 0.0f);
  EXPECT_GT(C().UCTE_MuroTerreno1, 0.0f);
  EXPECT_GT(C().UCTE_SueloTerreno1, 0.0f);
  EXPECT_GT(C().UCTE_SueloVacioSanitario1, 0.0f);
  EXPECT_GT(C().UCTE_CubiertaBuhardilla1, 0.0f);
  for (int s : {11, 5, 31, 40, 27}) FijarU(s, 0.0f);
  C().CalcularTransmitancias();
  EXPECT_EQ(C().UCTE_MuroOtroLocal1, 0.0f);
  EXPECT_EQ(C().UCTE_MuroTerreno1, 0.0f);
  EXPECT_EQ(C().UCTE_SueloTerreno1, 0.0f);
  EXPECT_EQ(C().UCTE_SueloVacioSanitario1, 0.0f);
  EXPECT_EQ(C().UCTE_CubiertaBuhardilla1, 0.0f);
}

TEST_F(Termico, SolerasPorProfundidadYAislamiento) {
  FijarU(31, 1.0f);
  Zona().Suelo_al_terreno_m2[0] = 100.0f;
  Zona().Perimetro_Ext_Suelo_Terreno_m[0] = 40.0f;
  Construccion c = E().GetConstruccion();
  c.Tipo_aislamiento_suelo[0] = "Continuo";
  c.Ra_Resitencia_aislante_m2K_W[0] = 1.0f;
  c.D_Longitud_aislamiento_m[0] = 0.5f;
  c.Profundidad_suelo_enterrado_m[0] = 0.5f;
  E().SetConstruccion(c);
  C().CalcularTransmitancias();
  EXPECT_FLOAT_EQ(C().UCTE_SueloTerreno1, FunBas->InterpolarUSolera(1.0f, 1.5f, 5.0f));
  c.Profundidad_suelo_enterrado_m[0] = 0.51f;
  E().SetConstruccion(c);
  C().CalcularTransmitancias();
  EXPECT_FLOAT_EQ(C().UCTE_SueloTerreno1, FunBas->InterpolarUSoleraEnterrada(1.0f - 0.17f, 0.51f, 5.0f));
}

// --- Ground coefficients --------------------------------------------------------

TEST_F(Termico, CoeficientesDelTerreno) {
  Recinto& r = Zona();
  r.Suelo_al_terreno_m2[1] = 60.0f;  // slot SueloTerr2 not used
  r.Suelo_al_terreno_m2[0] = 64.0f;
  C().U_SueloTerr1 = 0.5f;
  C().CalcularCoeficientesTerreno();
  const termico::CoeficientesTerreno s2 = termico::TerrenoSuelo(r, 2);
  EXPECT_EQ(s2.Estacionario, 0.0f);
  EXPECT_EQ(s2.PeriodicoExterior, 0.0f);
  EXPECT_EQ(s2.PeriodicoInterior, 0.0f);
  const termico::CoeficientesTerreno s1 = termico::TerrenoSuelo(r, 1);
  EXPECT_GT(s1.Estacionario, 0.0f);
  // Perimeter 0 is a square floor: the same as 4 x sqrt(A) = 32 m.
  r.Perimetro_Ext_Suelo_Terreno_m[0] = 32.0f;
  C().CalcularCoeficientesTerreno();
  EXPECT_FLOAT_EQ(termico::TerrenoSuelo(r, 1).Estacionario, s1.Estacionario);
  EXPECT_FLOAT_EQ(termico::TerrenoSuelo(r, 1).PeriodicoExterior, s1.PeriodicoExterior);
}

// --- Thermal bridges ------------------------------------------------------------

TEST_F(Termico, CoeficienteDePuentesTermicos) {
  Construccion c = E().GetConstruccion();
  c.Def_Puentes_termicos = 1;
  c.Existencia_pilares = 1;
  c.Long_pilares_Norte = 10.0f;
  c.U_L_Puentes_pilares = 0.5f;
  c.Perimetro_suelo_terreno = 30.0f;
  c.U_L_Puentes_suelo_terreno = 0.3f;
  c.Perimetro_huecos = 20.0f;
  c.U_L_Puentes_ventanas = 0.1f;
  E().SetConstruccion(c);
  C().CoeficientePuentesTermicos();
  // Pillars stored as given ("Aislado"), ground floor divided by 3.
  EXPECT_FLOAT_EQ(termico::HPuentesTermicos(Zona()), 5.0f + 3.0f + 2.0f);
  C().CoeficientePuentesTermicos();
  EXPECT_FLOAT_EQ(termico::HPuentesTermicos(Zona()), 10.0f);  // overwritten, not added

  c.Def_Puentes_termicos = 4;  // "Dar valores" and "Sin pilares": no pillars
  E().SetConstruccion(c);
  C().CoeficientePuentesTermicos();
  EXPECT_FLOAT_EQ(termico::HPuentesTermicos(Zona()), 5.0f);
}

TEST_F(Termico, MedidaDePuentesConTablaClimatica) {
  struct Caso {
    const char* zona;
    float frentes, sueloExt, esperado;
  };
  for (const Caso& k : {Caso{"alfa3c", 100.0f, 0.0f, -5.0f}, Caso{"B3", 0.0f, 50.0f, 9.5f}}) {
    Localizacion l = E().GetLocalizacion();
    l.ZonaClimatica = k.zona;
    E().SetLocalizacion(l);
    Construccion c = E().GetConstruccion();
    c.Perimetro_forjados = k.frentes;
    c.Perimetro_suelo_ext = k.sueloExt;
    c.U_L_Puentes_forjados = 0.7f;
    E().SetConstruccion(c);
    C().MejoraPuentesTermicos = 1.0f;
    C().CoeficientePuentesTermicos();
    EXPECT_NEAR(termico::HPuentesTermicos(Zona()), k.esperado, 1e-5) << k.zona;
  }
  // Measure 2 keeps the building's own slab-front value.
  C().MejoraPuentesTermicos = 2.0f;
  Construccion c = E().GetConstruccion();
  c.Perimetro_forjados = 10.0f;
  c.Perimetro_suelo_ext = 0.0f;
  E().SetConstruccion(c);
  C().CoeficientePuentesTermicos();
  EXPECT_NEAR(termico::HPuentesTermicos(Zona()), 7.0f, 1e-5);
}

// --- Areas by orientation -------------------------------------------------------

TEST_F(Termico, SuperficiesPorOrientacionDelEjemplo) {
  Zona().Muro_ext_norte_m2[0] = 40.0f;
  Zona().Muro_ext_norte_m2[3] = 10.0f;
  Huecos& g = Grupo(1.0f, 1.2f, 0, 3);
  g.Existe_Caja_persiana = 0;
  g.Altura_Caja_de_persiana_m = 0.25f;
  Zona().Cubierta_horiz_sombra_m2[0] = 99.0f;   // shaded parts do not count
  Zona().Cubierta_buhardilla_ext_m2[0] = 99.0f;  // nor attic roofs
  C().SuperficiesPorOrientacion();
  EXPECT_FLOAT_EQ(C().SuperficieOpacaOrientacion[0], 50.0f);
  EXPECT_FLOAT_EQ(C().SuperficieHuecosOrientacion[0], 3.6f);
  EXPECT_FLOAT_EQ(C().SuperficieCajasOrientacion[0], 0.75f);
  EXPECT_NEAR(C().PorcentajeHuecosOrientacion[0], 6.6237f, 1e-3);
  EXPECT_EQ(C().SuperficieOpacaOrientacion[6], 0.0f);
  EXPECT_EQ(C().PorcentajeHuecosOrientacion[3], 0.0f);

  Huecos& l = Grupo(1.0f, 1.0f, 7, 2, 2);
  l.Columna(3).AnadirRecintos(1, &Zona());
  C().SuperficiesPorOrientacion();
  EXPECT_FLOAT_EQ(C().SuperficieHuecosOrientacion[6], 3.0f);  // skylights count horizontal
  EXPECT_FLOAT_EQ(C().SuperficieHuecosOrientacion[3], 0.0f);
  EXPECT_FLOAT_EQ(C().PorcentajeHuecosOrientacion[6], 100.0f);
}

// --- Windows by zone ------------------------------------------------------------

TEST_F(Termico, InfiltracionDeHuecosDelEjemplo) {
  Huecos& g = Grupo(1.2f, 1.25f, 3, 2);
  g.Columna(5).AnadirRecintos(2, &Zona());
  g.Permeabilidad_Ventanas = 27.0f;
  g.Existe_Caja_persiana = 0;
  g.Vinf_Caja_de_persiana_m3_h = 10.0f;
  C().CrearSeriesHuecos(nullptr);
  g.Columna(3).SuperficieHuecos = 3.0f;
  g.Columna(5).SuperficieHuecos = 3.0f;
  C().InfiltracionHuecosZona();
  EXPECT_FLOAT_EQ(termico::InfiltracionHuecos(Zona()), 162.0f);
  EXPECT_FLOAT_EQ(termico::InfiltracionCajasPersiana(Zona()), 120.0f);
  C().MejoraPermeabilidad = 9.0f;
  g.Existe_Caja_persiana = 1;
  C().InfiltracionHuecosZona();
  EXPECT_FLOAT_EQ(termico::InfiltracionHuecos(Zona()), 54.0f);
  EXPECT_EQ(termico::InfiltracionCajasPersiana(Zona()), 0.0f);
}

TEST_F(Termico, HuecosRepartidosEntreDosZonas) {
  Recinto* segunda = new Recinto;
  E().AnadirRecinto(segunda);
  Huecos& g = Grupo(2.0f, 2.0f, 3, 3);
  g.Columna(3).AnadirRecintos(1, segunda);
  g.Permeabilidad_Ventanas = 1.0f;
  C().CrearSeriesHuecos(&registro);
  EXPECT_FLOAT_EQ(g.Columna(3).SuperficieHuecos, 16.0f);
  g.Columna(3).SuperficieHuecos = 8.0f;
  C().InfiltracionHuecosZona();
  EXPECT_FLOAT_EQ(termico::InfiltracionHuecos(Zona(0)), 6.0f);
  EXPECT_FLOAT_EQ(termico::InfiltracionHuecos(*segunda), 2.0f);
  // Two glazing series for the column, one per zone.
  ASSERT_NE(BuscarSerie(registro, "0-S-G-1"), nullptr);
  ASSERT_NE(BuscarSerie(registro, "1-S-G-1"), nullptr);
  EXPECT_FLOAT_EQ(BuscarSerie(registro, "0-S-G-1")->NumeroElementos, 3.0f);
  EXPECT_FLOAT_EQ(BuscarSerie(registro, "1-S-G-1")->CoeficienteSol, 4.0f);
  // Conductance in proportion to the entries: 3/4 and 1/4.
  for (int h = 1; h <= 24; ++h) g.FactorHorarioVerano[static_cast<std::size_t>(h)] = 2.0f;
  C().ConductanciaHuecosZona();
  EXPECT_FLOAT_EQ(Zona(0).FactorHuecosVerano[12], 12.0f);
  EXPECT_FLOAT_EQ(segunda->FactorHuecosVerano[12], 4.0f);
}

TEST_F(Termico, ConductanciaDeHuecosDelEjemplo) {
  Huecos& g = Grupo(1.0f, 2.0f, 3, 2);
  C().CrearSeriesHuecos(nullptr);
  ASSERT_FLOAT_EQ(g.Columna(3).SuperficieHuecos, 4.0f);
  g.FactorHorarioVerano[12] = 3.0f;
  g.FactorHorarioInvierno[12] = 3.0f;
  C().ConductanciaHuecosZona();
  EXPECT_FLOAT_EQ(Zona().FactorHuecosVerano[12], 12.0f);
  g.Columna(3).FactorReferencia = 0.5f;
  C().ConductanciaHuecosZona();
  EXPECT_FLOAT_EQ(Zona().FactorHuecosVerano[12], 6.0f);
  EXPECT_FLOAT_EQ(Zona().FactorHuecosInvierno[12], 6.0f);
  EXPECT_EQ(Zona().FactorHuecosVerano[11], 0.0f);
}

TEST_F(Termico, TransmitanciaHorariaDeHuecos) {
  Huecos& g = Grupo(1.0f, 1.0f, 3, 1);
  Perfil(3);
  C().TransmitanciaHuecosHoraria();
  const float U = g.UHueco;
  ASSERT_GT(U, 0.0f);
  for (int h = 1; h <= 24; ++h) {
    EXPECT_EQ(g.FactorHorarioVerano[static_cast<std::size_t>(h)], U);
    EXPECT_EQ(g.FactorHorarioInvierno[static_cast<std::size_t>(h)], U);
  }
  // Residential, protection fully closed at night in winter: U x r x c.
  Perfil(0);
  g.Indice_tipo_sombra_movil = 1;
  C().TransmitanciaHuecosHoraria();
  const float r = 1.0f / (1.0f + 0.165f * U);
  const float c = 0.7f + 0.3f * r;
  EXPECT_NEAR(g.FactorHorarioInvierno[2], U * r * c, 1e-5);
  // With U = 2 the closed value is 1.5038 and c = 0.9256.
  EXPECT_NEAR(2.0f / (1.0f + 0.165f * 2.0f), 1.5038f, 1e-4);
  EXPECT_NEAR(0.7f + 0.3f / 1.33f, 0.9256f, 1e-4);
  // The day-night factor: summer at 6 and 21, not at 5 and 22; winter at 7 and 16, not at 8 and 15.
  g.Indice_tipo_sombra_movil = 0;
  C().TransmitanciaHuecosHoraria();
  EXPECT_NEAR(g.FactorHorarioVerano[6], U * c, 1e-5);
  EXPECT_NEAR(g.FactorHorarioVerano[21], U * c, 1e-5);
  EXPECT_EQ(g.FactorHorarioVerano[5], U);
  EXPECT_EQ(g.FactorHorarioVerano[22], U);
  EXPECT_NEAR(g.FactorHorarioInvierno[7], U * c, 1e-5);
  EXPECT_NEAR(g.FactorHorarioInvierno[16], U * c, 1e-5);
  EXPECT_EQ(g.FactorHorarioInvierno[8], U);
  EXPECT_EQ(g.FactorHorarioInvierno[15], U);
}

TEST_F(Termico, FactorSolarDelHueco) {
  Huecos& g = Grupo(1.0f, 1.0f, 3, 1);
  g.Fraccion_marco_tanto_por_cien = 20.0f;
  g.U_marco_W_m2K = 5.7f;
  C().MejoraFactorSolar = 0.5f;
  C().TransmitanciaHuecosHoraria();
  EXPECT_NEAR(g.FSHueco, 0.43192f, 1e-6);
  g.Fraccion_marco_tanto_por_cien = 100.0f;
  C().TransmitanciaHuecosHoraria();
  EXPECT_NEAR(g.FSHueco, 0.028f * 5.7f, 1e-6);
}

// --- Glazing and load series ----------------------------------------------------

TEST_F(Termico, SeriesDeVidrioYCargasDelEjemplo) {
  Huecos& g = Grupo(1.2f, 1.5f, 3, 2);
  g.Columna(7).AnadirRecintos(1, &Zona());
  C().CrearSeriesHuecos(&registro);
  C().CrearSeriesCargas(&registro);
  EXPECT_FLOAT_EQ(g.Columna(3).SuperficieHuecos, 3.6f);
  EXPECT_FLOAT_EQ(g.Columna(7).SuperficieHuecos, 1.8f);
  EXPECT_EQ(g.Columna(0).SuperficieHuecos, 0.0f);
  ASSERT_EQ(registro.size(), 5u);
  const Valores* s = BuscarSerie(registro, "0-S-G-1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Grupo, "SemiTransp.");
  EXPECT_EQ(s->Subgrupo, "G-1");
  EXPECT_EQ(s->Elemento, "1");
  EXPECT_EQ(s->Orientacion, "SUR");
  EXPECT_FLOAT_EQ(s->CoeficienteSol, 3.6f);
  EXPECT_EQ(s->NumeroElementos, 2.0f);
  const Valores* lh = BuscarSerie(registro, "0-LH-G-1");
  ASSERT_NE(lh, nullptr);
  EXPECT_EQ(lh->Orientacion, "HORIZONTAL");
  EXPECT_FLOAT_EQ(lh->CoeficienteSol, 1.8f);
  for (const char* n : {"0-CargaInterna", "0-PuentesT", "0-Ventilacion"}) {
    const Valores* v = BuscarSerie(registro, n);
    ASSERT_NE(v, nullptr) << n;
    EXPECT_EQ(v->Grupo, v->Subgrupo);
    EXPECT_TRUE(v->Elemento.empty());
  }
}

TEST_F(Termico, SeriesDeLucernarioYFactorDeSuperficie) {
  Huecos& l = Grupo(1.0f, 1.0f, 0, 1, 2);
  Huecos& p = Grupo(1.0f, 2.0f, 0, 1, 1);
  p.Columna(3).AnadirRecintos(2, &Zona());
  p.Columna(3).FactorArea = 0.8f;
  C().CrearSeriesHuecos(&registro);
  EXPECT_NE(BuscarSerie(registro, "0-LN-G-1"), nullptr);
  EXPECT_NE(BuscarSerie(registro, "0-N-G-2"), nullptr);
  EXPECT_FLOAT_EQ(p.Columna(3).SuperficieHuecos, 3.2f);
  EXPECT_FLOAT_EQ(BuscarSerie(registro, "0-S-G-2")->CoeficienteSol, 4.0f);  // no area factor in the series
  l.Columna(0).FactorArea = 0.0f;
  registro.clear();
  C().CrearSeriesHuecos(&registro);
  EXPECT_EQ(BuscarSerie(registro, "0-LN-G-1"), nullptr);
}

}  // namespace
}  // namespace prueba
