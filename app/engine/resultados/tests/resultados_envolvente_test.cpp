// The reference envelope and the window limit values of the reference
// building.

#include <gtest/gtest.h>

#include <string>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/entry/funbas.h"

namespace {

using C = Certificacion;

TEST(LimitesHuecos, TransmitanciaPorZonaFraccionYOrientacion) {
  struct Caso {
    const char* zona;
    float fraccion;
    const char* orientacion;
    float U;
  };
  for (const Caso& c : {Caso{"A", 0.05f, "N", 5.7f}, Caso{"A", 0.15f, "N", 4.7f}, Caso{"A", 0.5f, "N", 3.5f},
                        Caso{"A", 0.55f, "N", 3.4f}, Caso{"A", 1.0f, "N", 3.4f}, Caso{"A", 0.0f, "N", 5.7f},
                        Caso{"C", 0.25f, "E", 3.3f}, Caso{"C", 0.25f, "O", 3.3f}, Caso{"D", 0.45f, "S", 3.2f},
                        Caso{"D", 0.45f, "SE", 3.2f}, Caso{"D", 0.45f, "SO", 3.2f}, Caso{"E", 0.35f, "N", 2.2f},
                        Caso{"B", 0.8f, "S", 5.2f}, Caso{"A", 0.8f, "SO", 5.7f}})
    EXPECT_FLOAT_EQ(C::TransmitanciaHuecoReferencia(c.zona, c.fraccion, c.orientacion), c.U)
        << c.zona << " " << c.fraccion << " " << c.orientacion;
  EXPECT_EQ(C::TransmitanciaHuecoReferencia("", 0.3f, "N"), 0.0f);
  EXPECT_EQ(C::TransmitanciaHuecoReferencia("A", 0.3f, "NE"), 0.0f);
}

TEST(LimitesHuecos, FactorSolarDelVidrioSegunU) {
  const std::pair<float, float> casos[] = {{0.5f, 0.63f}, {1.9f, 0.63f}, {2.0f, 0.64f}, {2.1f, 0.65f},
                                           {2.2f, 0.65f}, {2.3f, 0.65f}, {2.4f, 0.67f}, {2.5f, 0.68f},
                                           {2.6f, 0.68f}, {3.0f, 0.72f}, {3.1f, 0.72f}, {3.2f, 0.73f},
                                           {3.3f, 0.73f}, {3.4f, 0.75f}, {3.6f, 0.765f}, {4.4f, 0.805f},
                                           {5.0f, 0.83f}, {5.2f, 0.835f}, {5.6f, 0.855f}, {5.7f, 0.86f},
                                           {7.0f, 0.86f}};
  for (const auto& [U, fs] : casos) EXPECT_NEAR(C::FactorSolarVidrioSegunU(U), fs, 1e-6f) << U;
}

TEST(LimitesHuecos, FactorSolarModificado) {
  EXPECT_FLOAT_EQ(C::FactorSolarModificadoReferencia("A4", 0.15f, "E", 4), 1.0f);
  EXPECT_FLOAT_EQ(C::FactorSolarModificadoReferencia("A4", 0.25f, "E", 4), 0.56f);
  EXPECT_FLOAT_EQ(C::FactorSolarModificadoReferencia("D3", 0.5f, "E", 3), 0.50f);
  EXPECT_FLOAT_EQ(C::FactorSolarModificadoReferencia("D3", 0.51f, "O", 3), 0.42f);
  EXPECT_FLOAT_EQ(C::FactorSolarModificadoReferencia("C4", 0.45f, "SE", 14), 0.35f);
  for (const char* z : {"A4", "B3", "C1", "D2", "alfa2"})
    for (int perfil : {3, 4}) EXPECT_FLOAT_EQ(C::FactorSolarModificadoReferencia(z, 0.7f, "N", perfil), 1.0f);
  // Profiles 0, 1, 2, 3 and 15 all take the load "Baja"; 4 and 5 the same values.
  for (int perfil : {0, 1, 2, 15})
    EXPECT_FLOAT_EQ(C::FactorSolarModificadoReferencia("B4", 0.35f, "E", perfil),
                    C::FactorSolarModificadoReferencia("B4", 0.35f, "E", 3));
  EXPECT_FLOAT_EQ(C::FactorSolarModificadoReferencia("B4", 0.35f, "E", 5),
                  C::FactorSolarModificadoReferencia("B4", 0.35f, "E", 4));
  EXPECT_FLOAT_EQ(C::FactorSolarModificadoReferencia("alfa3", 0.45f, "SO", 4),
                  C::FactorSolarModificadoReferencia("A3", 0.45f, "SO", 4));
  for (const char* z : {"A3c", "alfa3c", "D4", "b3"})
    EXPECT_FLOAT_EQ(C::FactorSolarModificadoReferencia(z, 0.6f, "E", 4), 1.0f) << z;
  for (const char* z : {"D1", "E1"})
    for (float f : {0.25f, 0.35f, 0.45f, 0.9f})
      EXPECT_FLOAT_EQ(C::FactorSolarModificadoReferencia(z, f, "SE", 3), 1.0f) << z << " " << f;
}

TEST(LimitesHuecos, LetraDeInvierno) {
  EXPECT_EQ(C::ZonaInvierno("alfa2c"), "A");
  EXPECT_EQ(C::ZonaInvierno("A3c"), "A");
  EXPECT_EQ(C::ZonaInvierno("D4"), "D");
  EXPECT_EQ(C::ZonaInvierno("E1c"), "E");
  EXPECT_EQ(C::ZonaInvierno("alfa1"), "");
  EXPECT_EQ(C::ZonaInvierno("b3"), "");
}

class Envolvente : public prueba::Motor {
 protected:
  Recinto& Zona() { return *Activo().GetRecinto(0); }
  void Datos(const std::function<void(DatosGenerales&)>& cambio) {
    DatosGenerales d = Activo().GetDatosGenerales();
    cambio(d);
    Activo().SetDatosGenerales(d);
  }
  // The building's window groups are replaced by none.
  void SinHuecos() {
    while (Activo().NumHuecos() > 0) Activo().BorrarHuecos(0);
  }
  // A group of `tipo` with windows of `ancho` x `alto` m, `n` per column.
  Huecos& Grupo(int tipo, float ancho, float alto, std::initializer_list<std::pair<int, int>> columnas) {
    Huecos* g = new Huecos(&Activo());
    g->Tipo_de_hueco = tipo;
    g->Ancho_m = ancho;
    g->Alto_m = alto;
    g->Indice_tipo_sombra_movil = 3;
    g->Permeabilidad_Ventanas = 12;
    for (const auto& [k, n] : columnas) g->Columna(k).FijarNumVentanas(n, &Zona());
    return *g;
  }
  void Ajustar() {
    Certificacion c;
    c.AjustarEnvolventeReferencia();
  }
  composicion& Ranura(const char* nombre) { return *Activo().GetComposicion(FunBas->IndiceTipoElemento(nombre)); }
};

TEST_F(Envolvente, LasClasesDeLaPrimeraZonaSeFusionan) {
  Recinto& r = Zona();
  for (std::size_t k = 0; k < 5; ++k) r.Muro_ext_norte_m2[k] = 10.0f * static_cast<float>(k + 1);
  r.Muro_otro_local_m2 = {5, 5};
  r.Muro_otro_local_ext_m2 = {7, 0};
  r.Muro_al_terreno_m2 = {0, 3};
  r.Cubierta_buhardilla_ext_m2 = {4, 6};
  r.Cubierta_techo_ventilado_m2 = {2, 1};
  r.Cubierta_horiz_sol_m2 = {10, 1, 1};
  r.Cubierta_incl_este_Sombra_m2 = {1, 2, 3};
  r.Suelo_otro_local_ext_m2 = {8, 9};
  r.Suelo_al_terreno_m2 = {11, 12, 13};
  r.Suelo_ext_m2 = {1, 2};
  r.Suelo_adiabatico_m2 = {1, 4};
  r.Muro_ext_Var_este_m2 = {1, 1, 1, 1, 1};
  Recinto* segunda = new Recinto();
  segunda->Muro_ext_norte_m2 = {1, 2, 3, 4, 5};
  Activo().AnadirRecinto(segunda);

  Ajustar();
  EXPECT_FLOAT_EQ(r.Muro_ext_norte_m2[0], 163.0f);
  for (std::size_t k = 1; k < 5; ++k) EXPECT_EQ(r.Muro_ext_norte_m2[k], 0.0f);
  EXPECT_FLOAT_EQ(r.Muro_ext_Var_este_m2[0], 5.0f);
  for (const auto* campo : {&r.Muro_otro_local_m2, &r.Muro_otro_local_ext_m2, &r.Muro_al_terreno_m2,
                            &r.Cubierta_buhardilla_ext_m2, &r.Cubierta_techo_ventilado_m2,
                            &r.Suelo_otro_local_ext_m2})
    EXPECT_EQ(*campo, (std::array<float, 2>{0, 0}));
  EXPECT_FLOAT_EQ(r.Cubierta_horiz_sol_m2[0], 15.0f);
  EXPECT_FLOAT_EQ(r.Cubierta_incl_este_Sombra_m2[0], 6.0f);
  EXPECT_FLOAT_EQ(r.Suelo_ext_m2[0], 1 + 2 + 11 + 12.0f);
  EXPECT_EQ(r.Suelo_al_terreno_m2, (std::array<float, 3>{0, 0, 13}));
  EXPECT_FLOAT_EQ(r.Suelo_adiabatico_m2[0], 5.0f);
  EXPECT_EQ(segunda->Muro_ext_norte_m2, (std::array<float, 5>{1, 2, 3, 4, 5}));
}

TEST_F(Envolvente, ConstruccionesDeReferenciaPorGrupoDeInvierno) {
  Situar(Activo(), "B3");
  Ranura("TechoInc1").U = 1.23f;
  Ranura("TechoInc1").NombreComposicion = "Cubierta inclinada";
  Ranura("MuroExt1").AnadirCapa(Activo().AnadirMaterial(
      new material("Ladrillo", 0.1f, 0.5f, 1000, 1000, "L", 0.2f, 10, "Ladrillo", "Fabricas", "SI", ""), nullptr));
  ASSERT_EQ(Ranura("MuroExt1").NumCapas(), 1);
  Ajustar();
  EXPECT_FLOAT_EQ(Ranura("MuroExt1").U, 0.84742963f);
  EXPECT_FLOAT_EQ(Ranura("TechoExt1").U, 0.48709205f);
  EXPECT_FLOAT_EQ(Ranura("SueloExt1").U, 0.5200024f);
  EXPECT_FLOAT_EQ(Ranura("MuroOtro1").U, 1.0372604f);
  EXPECT_FLOAT_EQ(Ranura("MuroOtro9").U, 2.426725f);
  EXPECT_FLOAT_EQ(Ranura("SueloInt4").U, 5.5555553f);
  EXPECT_EQ(Ranura("MuroExt1").NumCapas(), 0);
  EXPECT_EQ(Ranura("MuroExt1").NombreComposicion, "No definido");
  EXPECT_EQ(Activo().NumMateriales(), 0);
  EXPECT_FLOAT_EQ(Ranura("TechoInc1").U, 1.23f);
  EXPECT_EQ(Ranura("TechoInc1").NombreComposicion, "Cubierta inclinada");
}

TEST_F(Envolvente, ZonasDelMismoGrupoYZonasSinGrupo) {
  auto muros = [&](const std::string& zona) {
    Situar(Activo(), zona);
    Ajustar();
    return std::array<float, 4>{Ranura("MuroExt1").U, Ranura("TechoExt1").U, Ranura("SueloExt1").U,
                                Ranura("MuroOtro1").U};
  };
  EXPECT_EQ(muros("alfa2c"), muros("A3c"));
  for (const char* z : {"D1c", "D4", "E2"}) EXPECT_FLOAT_EQ(muros(z)[3], 0.97174364f) << z;
  for (const char* z : {"b3", "", "F1"}) {
    EXPECT_EQ(muros(z), (std::array<float, 4>{0, 0, 0, 0})) << z;
    EXPECT_FLOAT_EQ(Ranura("TechoOtro1").U, 5.5555553f);
  }
}

TEST_F(Envolvente, PuentesTermicosYPermeabilidadPorGrupo) {
  SinHuecos();
  Huecos& g = Grupo(0, 1, 1, {});
  Situar(Activo(), "alfa2c");
  Ajustar();
  Construccion c = Activo().GetConstruccion();
  EXPECT_FLOAT_EQ(c.U_L_Puentes_cubiertas, 0.0f);
  EXPECT_FLOAT_EQ(c.U_L_Puentes_esquina_saliente, -0.60f);
  EXPECT_FLOAT_EQ(c.U_L_Puentes_suelo_terreno, -0.10f);
  EXPECT_FLOAT_EQ(g.Permeabilidad_Ventanas, 50.0f);
  Situar(Activo(), "D1c");
  Ajustar();
  c = Activo().GetConstruccion();
  EXPECT_FLOAT_EQ(c.U_L_Puentes_forjados, 0.65f);
  EXPECT_FLOAT_EQ(c.U_L_Puentes_pilares, 0.75f);
  EXPECT_FLOAT_EQ(g.Permeabilidad_Ventanas, 27.0f);
  for (const char* z : {"alfa1", ""}) {
    g.Permeabilidad_Ventanas = 12;
    c.U_L_Puentes_forjados = 9;
    Activo().SetConstruccion(c);
    Situar(Activo(), z);
    Ajustar();
    EXPECT_FLOAT_EQ(Activo().GetConstruccion().U_L_Puentes_forjados, 9.0f) << z;
    EXPECT_FLOAT_EQ(g.Permeabilidad_Ventanas, 12.0f) << z;
  }
}

TEST_F(Envolvente, FachadaConMasDelSesentaPorCientoDeHuecos) {
  SinHuecos();
  Situar(Activo(), "C2");
  Datos([](DatosGenerales& d) { d.PerfilUso = 4; });  // load "Media"
  Zona().Muro_ext_sur_m2 = {30, 0, 0, 0, 0};
  Huecos& g = Grupo(0, 5, 2, {{3, 7}});  // 70 m2 of windows facing S
  const float U = FunBas->CalcularUHueco(g, g.U_cristal_W_m2K, g.U_marco_W_m2K);
  Ajustar();
  EXPECT_FLOAT_EQ(g.Columna(3).FactorArea, 60.0f / 70.0f);
  EXPECT_FLOAT_EQ(Zona().Muro_ext_sur_m2[0], 40.0f);
  EXPECT_FLOAT_EQ(g.Columna(3).FactorReferencia, 3.5f / U);  // C, S, above 0.50
  EXPECT_FLOAT_EQ(g.FS_cristal_tanto_por_uno, C::FactorSolarVidrioSegunU(3.5f));
  EXPECT_FLOAT_EQ(g.Columna(3).FactorFS, 0.52f / g.FS_cristal_tanto_por_uno);  // C2, S, load Media, above 0.50
  EXPECT_EQ(g.Indice_tipo_sombra_movil, 0);
}

TEST_F(Envolvente, FachadaAlCincuentaPorCientoYFachadaSinMuro) {
  SinHuecos();
  Situar(Activo(), "C2");
  Zona().Muro_ext_este_m2 = {50, 0, 0, 0, 0};
  Zona().Muro_ext_norte_m2 = {0, 0, 0, 0, 0};
  Huecos& g = Grupo(3, 5, 2, {{5, 5}, {0, 2}});  // shop windows: 50 m2 E, 20 m2 N without wall
  Ajustar();
  EXPECT_NE(g.Columna(5).FactorReferencia, 1.0f);
  EXPECT_FLOAT_EQ(g.Columna(5).FactorArea, 1.0f);
  EXPECT_FLOAT_EQ(Zona().Muro_ext_este_m2[0], 50.0f);
  EXPECT_FLOAT_EQ(g.Columna(0).FactorReferencia, 1.0f);
  EXPECT_FLOAT_EQ(g.Columna(0).FactorFS, 1.0f);
  EXPECT_FLOAT_EQ(g.Columna(0).FactorArea, 1.0f);
}

TEST_F(Envolvente, LosMultiplicadoresSeRefierenAlFactorSolarFinalDelGrupo) {
  SinHuecos();
  Situar(Activo(), "A4");
  Datos([](DatosGenerales& d) { d.PerfilUso = 4; });  // load "Media"
  Zona().Muro_ext_sur_m2 = {65, 0, 0, 0, 0};
  Zona().Muro_ext_este_m2 = {65, 0, 0, 0, 0};
  Huecos& g = Grupo(0, 5, 7, {{3, 1}, {5, 1}});  // 35 m2 S and E: fraction 0.35
  Ajustar();
  // The group's glass solar factor is the one of its last orientation (E).
  EXPECT_FLOAT_EQ(g.FS_cristal_tanto_por_uno, C::FactorSolarVidrioSegunU(5.2f));
  // Each orientation ends with its own limit of the modified solar factor.
  EXPECT_NEAR(g.Columna(3).FactorFS * g.FS_cristal_tanto_por_uno, 0.59f, 1e-6f);
  EXPECT_NEAR(g.Columna(5).FactorFS * g.FS_cristal_tanto_por_uno, 0.43f, 1e-6f);
}

TEST_F(Envolvente, LucernariosLimitadosAlCincoPorCientoDeLaCubierta) {
  SinHuecos();
  Situar(Activo(), "C2");
  Zona().Cubierta_horiz_sol_m2 = {60, 0, 0};
  Zona().Cubierta_incl_sur_m2 = {30, 0, 0};
  Huecos& a = Grupo(2, 2, 1, {{3, 2}, {1, 1}});  // 6 m2
  Huecos& b = Grupo(2, 2, 2, {{0, 1}});          // 4 m2
  Ajustar();
  EXPECT_FLOAT_EQ(Zona().Cubierta_horiz_sol_m2[0], 65.0f);
  EXPECT_FLOAT_EQ(a.Alto_m, 0.5f);
  EXPECT_FLOAT_EQ(b.Alto_m, 1.0f);
  EXPECT_FLOAT_EQ(a.Columna(3).FactorReferencia, 1.0f);  // skylights get no window limits

  // At exactly 5 % nothing changes.
  SinHuecos();
  Zona().Cubierta_horiz_sol_m2 = {95, 0, 0};
  Zona().Cubierta_incl_sur_m2 = {0, 0, 0};
  Huecos& c = Grupo(2, 5, 1, {{3, 1}});
  Ajustar();
  EXPECT_FLOAT_EQ(Zona().Cubierta_horiz_sol_m2[0], 95.0f);
  EXPECT_FLOAT_EQ(c.Alto_m, 1.0f);
}

TEST_F(Envolvente, PuertasSoloPierdenProteccionYCambianPermeabilidad) {
  SinHuecos();
  Situar(Activo(), "C2");
  Zona().Muro_ext_sur_m2 = {10, 0, 0, 0, 0};
  Huecos& p = Grupo(1, 1, 2, {{3, 3}, {5, 1}});
  const float fs = p.FS_cristal_tanto_por_uno;
  Ajustar();
  EXPECT_EQ(p.Indice_tipo_sombra_movil, 0);
  EXPECT_FLOAT_EQ(p.Permeabilidad_Ventanas, 50.0f);
  EXPECT_FLOAT_EQ(p.FS_cristal_tanto_por_uno, fs);
  for (int k = 0; k < 6; ++k) {
    EXPECT_FLOAT_EQ(p.Columna(k).FactorReferencia, 1.0f);
    EXPECT_FLOAT_EQ(p.Columna(k).FactorArea, 1.0f);
  }
  EXPECT_FLOAT_EQ(Zona().Muro_ext_sur_m2[0], 10.0f);
}

TEST_F(Envolvente, IluminacionAlaEficienciaLimite) {
  SinHuecos();
  Situar(Activo(), "C2");
  Datos([](DatosGenerales& d) {
    d.Iluminacion = 12;
    d.VEII = 4;
    d.VEIIMax = 3;
  });
  const DatosGenerales antes = Activo().GetDatosGenerales();
  Ajustar();
  DatosGenerales despues = Activo().GetDatosGenerales();
  EXPECT_FLOAT_EQ(despues.Iluminacion, 9.0f);
  despues.Iluminacion = antes.Iluminacion;
  EXPECT_TRUE(despues == antes);
  // Without the building's efficiency value the load stays.
  Datos([](DatosGenerales& d) {
    d.Iluminacion = 12;
    d.VEII = 0;
  });
  Ajustar();
  EXPECT_FLOAT_EQ(Activo().GetDatosGenerales().Iluminacion, 12.0f);
}

}  // namespace
