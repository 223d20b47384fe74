// Constructions and materials, zones, window groups and systems on their own.

#include <gtest/gtest.h>

#include <memory>

#include "app/model/edificio.h"

namespace {

std::unique_ptr<material> Material(const std::string& nombre, float espesor = 0.115f, float k = 0.5f,
                                   float densidad = 1000.0f, const std::string& iniciales = "LM",
                                   const std::string& grupo = "Fabricas") {
  return std::make_unique<material>(nombre, espesor, k, densidad, 1000.0f, iniciales, espesor / k, 10.0f, nombre,
                                    grupo, "SI", "M");
}

// --- composicion / material -------------------------------------------------

TEST(Composicion, LayersCountTheirMaterials) {
  auto a = Material("A"), b = Material("B");
  composicion c("Muro");
  EXPECT_EQ(c.AnadirCapa(a.get()), a.get());
  c.AnadirCapa(b.get());
  c.AnadirCapa(a.get());
  EXPECT_EQ(c.NumCapas(), 3);
  EXPECT_EQ(a->GetUsos(), 2);
  EXPECT_EQ(b->GetUsos(), 1);

  EXPECT_EQ(c.QuitarCapa(1), b.get());
  EXPECT_EQ(c.NumCapas(), 2);
  EXPECT_EQ(c.GetCapa(0), a.get());
  EXPECT_EQ(c.GetCapa(1), a.get());
  EXPECT_EQ(b->GetUsos(), 0);
  EXPECT_THROW(c.GetCapa(2), std::out_of_range);
  EXPECT_THROW(c.QuitarCapa(-1), std::out_of_range);
}

TEST(Composicion, EmptyingLowersEachCountOncePerLayer) {
  auto a = Material("A"), b = Material("B");
  composicion c;
  c.AnadirCapa(a.get());
  c.AnadirCapa(b.get());
  c.AnadirCapa(a.get());
  EXPECT_EQ(c.VaciarCapas(), 0);
  EXPECT_EQ(c.NumCapas(), 0);
  EXPECT_EQ(a->GetUsos(), 0);
  EXPECT_EQ(b->GetUsos(), 0);
  EXPECT_EQ(c.VaciarCapas(), 0);  // nothing to do
  EXPECT_EQ(a->GetUsos(), 0);
}

TEST(Composicion, DestroyingLowersTheCountsAndLeavesTheMaterials) {
  auto a = Material("A");
  {
    composicion c;
    c.AnadirCapa(a.get());
    c.AnadirCapa(a.get());
    EXPECT_EQ(a->GetUsos(), 2);
  }
  EXPECT_EQ(a->GetUsos(), 0);
  EXPECT_EQ(a->Nombre_material, "A");
}

TEST(Material, EqualByNameThicknessAndConductivityOnly) {
  struct Caso {
    const char* que;
    std::unique_ptr<material> otro;
    bool igual;
  };
  auto base = Material("Ladrillo", 0.115f, 0.5f, 1000.0f, "LM", "Fabricas");
  Caso casos[] = {
      {"other density, initials and group", Material("Ladrillo", 0.115f, 0.5f, 1800.0f, "XX", "Otros"), true},
      {"name differs in case", Material("ladrillo", 0.115f, 0.5f), false},
      {"other thickness", Material("Ladrillo", 0.12f, 0.5f), false},
      {"other conductivity", Material("Ladrillo", 0.115f, 0.51f), false},
  };
  for (const Caso& c : casos) EXPECT_EQ(base->EsIgual(*c.otro), c.igual) << c.que;
}

TEST(Material, UseCountStartsAtZero) {
  auto m = Material("A");
  EXPECT_EQ(m->GetUsos(), 0);
  m->IncrementarUsos()->IncrementarUsos();
  m->DecrementarUsos();
  EXPECT_EQ(m->GetUsos(), 1);
  std::unique_ptr<material> copia(m->Duplicar());
  EXPECT_TRUE(copia->EsIgual(*m));
  EXPECT_EQ(copia->Densidad, m->Densidad);
  EXPECT_EQ(copia->Aplicacion, "M");
  EXPECT_EQ(copia->GetUsos(), 0);
}

// --- Recinto -----------------------------------------------------------------

TEST(Recinto, NewZoneDefaults) {
  Recinto r;
  EXPECT_EQ(r.Nombre, "Zona_Térmica_1");
  EXPECT_EQ(r.Volumen_total_m3, 300.0f);
  EXPECT_EQ(r.Suelo_habitable_m2, 100.0f);
  EXPECT_EQ(r.CaudalAireExteriorNominal, 300.0f);
  EXPECT_EQ(r.Uso, "Media");
  EXPECT_EQ(r.Control, "16 h");
  EXPECT_EQ(r.EficienciaIluminacionProyecto, 4.0f);
  EXPECT_EQ(r.EficienciaIluminacionHE3, 10.0f);
  EXPECT_EQ(r.CargaIluminacion, 20.0f);
  EXPECT_EQ(r.Muro_ext_norte_m2[4], 0.0f);
  EXPECT_EQ(r.Perimetro_Ext_Suelo_Terreno_m[2], 0.0f);
  for (const auto& m : Recinto::MarcasRehabilitacion()) EXPECT_EQ(r.*m.campo, 0) << m.nombre;
  EXPECT_EQ(r.TempSecaLocal.size(), 8761u);
  EXPECT_EQ(r.TempSecaLocal[8760], 0.0f);
  EXPECT_EQ(r.Propietario(), nullptr);
  EXPECT_EQ(r.NombreTipo(), "Recinto");
}

TEST(Recinto, RenovationFlagsAreNamedAfterTheirElements) {
  const auto marcas = Recinto::MarcasRehabilitacion();
  ASSERT_EQ(marcas.size(), 46u);
  EXPECT_STREQ(marcas[0].nombre, "RMuroExt1Reh");
  EXPECT_STREQ(marcas[14].nombre, "RMuroInteriorMUso2Reh");
  EXPECT_STREQ(marcas[15].nombre, "RCubiertaExt1Reh");
  EXPECT_STREQ(marcas[30].nombre, "RCubiertaInteriorDUso2Reh");
  EXPECT_STREQ(marcas[31].nombre, "RSueloTerreno1Reh");
  EXPECT_STREQ(marcas[45].nombre, "RSueloInteriorDUso2Reh");
  Recinto r;
  r.*marcas[20].campo = 1;
  EXPECT_EQ(r.RCubiertaExtInc3Reh, 1);
}

TEST(Recinto, WallAreasByClassAndOrientation) {
  Recinto r;
  r.Muro_ext_norte_m2[0] = 20;
  r.Muro_ext_oeste_m2[0] = 15;
  r.Muro_ext_Var_oeste_m2[0] = 5;
  Recinto copia(r);
  EXPECT_EQ(copia.Muro_ext_norte_m2[0], 20.0f);
  EXPECT_EQ(copia.Muro_ext_oeste_m2[0], 15.0f);
  EXPECT_EQ(copia.Muro_ext_Var_oeste_m2[0], 5.0f);
  EXPECT_EQ(copia.Muro_ext_Var_oeste_m2.size(), 5u);  // five classes, no north field
}

TEST(Recinto, CopyAfterARunKeepsTheThermalSeriesButNotThePvInstallationAndFanSeries) {
  auto r = std::make_unique<Recinto>();
  r->Nombre = "Planta baja";
  r->Cubierta_horiz_sol_m2[2] = 12.5f;
  r->RSueloVacio2Reh = 1;
  r->HorasOcupadas = 2920;
  r->CoeficientesHorarios[20][23] = 3.25f;
  r->CoeficientesZona[40] = 1.5f;
  r->SumasCubiertas[3] = 8;
  for (int h = 0; h <= 24; ++h) {
    r->FactorHuecosVerano[h] = 1.0f + h;
    r->FactorHuecosInvierno[h] = 2.0f + h;
  }
  for (int h = 0; h <= 8760; ++h) {
    r->TempSecaLocal[h] = 20.0f + h % 7;
    r->DemandaCalefaccionHoraria[h] = -0.1f * (h % 5);
    r->TempDepositoSolar[4][h] = 45.0f;
    r->AporteFotovoltaico[h] = 0.3f;
    r->ConsumoVentilacion[h] = 11.0f;
    for (auto& s : r->SalidasInstalaciones) s[h] = 9.0f;
  }
  const Recinto copia(*r);
  EXPECT_EQ(copia.Nombre, "Planta baja");
  EXPECT_EQ(copia.Cubierta_horiz_sol_m2[2], 12.5f);
  EXPECT_EQ(copia.RSueloVacio2Reh, 1);
  EXPECT_EQ(copia.HorasOcupadas, 2920.0f);
  EXPECT_EQ(copia.CoeficientesHorarios, r->CoeficientesHorarios);
  EXPECT_EQ(copia.CoeficientesZona, r->CoeficientesZona);
  EXPECT_EQ(copia.SumasCubiertas, r->SumasCubiertas);
  EXPECT_EQ(copia.TempSecaLocal, r->TempSecaLocal);
  EXPECT_EQ(copia.DemandaCalefaccionHoraria, r->DemandaCalefaccionHoraria);
  EXPECT_EQ(copia.TempDepositoSolar[4], r->TempDepositoSolar[4]);
  EXPECT_EQ(copia.FactorHuecosVerano[0], 0.0f);
  EXPECT_EQ(copia.FactorHuecosInvierno[0], 0.0f);
  EXPECT_EQ(copia.FactorHuecosVerano[24], 25.0f);
  EXPECT_EQ(copia.FactorHuecosInvierno[1], 3.0f);
  for (int h = 0; h <= 8760; ++h) {
    ASSERT_EQ(copia.AporteFotovoltaico[h], 0.0f) << h;
    ASSERT_EQ(copia.ConsumoVentilacion[h], 0.0f) << h;
    for (const auto& s : copia.SalidasInstalaciones) ASSERT_EQ(s[h], 0.0f) << h;
  }
  EXPECT_EQ(copia.NombreTipo(), "Recinto");
  EXPECT_EQ(copia.Propietario(), nullptr);
  // The copy is independent.
  r->TempSecaLocal[100] = -50;
  EXPECT_NE(copia.TempSecaLocal[100], -50.0f);
}

// --- Huecos ------------------------------------------------------------------

TEST(Huecos, NewGroupDefaults) {
  Huecos g(nullptr);
  EXPECT_EQ(g.Nombre_hueco, "Grupo_1");
  EXPECT_EQ(g.Ancho_m, 2.0f);
  EXPECT_EQ(g.Alto_m, 1.0f);
  EXPECT_EQ(g.GetAncho(), 2.0f);
  EXPECT_EQ(g.Tipo_de_hueco, 0);
  EXPECT_EQ(g.U_cristal_W_m2K, 5.7f);
  EXPECT_EQ(g.U_marco_W_m2K, 5.7f);
  EXPECT_EQ(g.FS_cristal_tanto_por_uno, 0.85f);
  EXPECT_EQ(g.Fraccion_marco_tanto_por_cien, 10.0f);
  EXPECT_EQ(g.Valor_multiplicativo_FS_verano, 1.0f);
  EXPECT_EQ(g.Valor_multiplicativo_FS_invierno, 1.0f);
  EXPECT_EQ(g.Valor_multiplicativo_U_verano, 1.0f);
  EXPECT_EQ(g.Valor_multiplicativo_U_invierno, 1.0f);
  EXPECT_EQ(g.Permeabilidad_Ventanas, 50.0f);
  EXPECT_EQ(g.Altura_Caja_de_persiana_m, 0.25f);
  EXPECT_EQ(g.Existe_Caja_persiana, 1);         // "No existe"
  EXPECT_EQ(g.Tipo_de_U_Caja_persiana, 1);      // "1-2 cm aislamiento"
  EXPECT_EQ(g.Tipo_de_Vinf_Caja_persiana, 0);   // "Estanco"
  for (int k = 0; k < Huecos::NumColumnas; ++k) {
    const ColumnaHuecos& c = g.Columna(k);
    EXPECT_TRUE(c.Recintos.empty()) << k;
    EXPECT_EQ(c.Separacion_ventanas_vertical, 3.0f) << k;
    EXPECT_EQ(c.Orientacion, k);
    EXPECT_EQ(c.FactorArea, 1.0f);
    EXPECT_EQ(c.FactorFS, 1.0f);
    EXPECT_EQ(c.FactorReferencia, 1.0f);
    EXPECT_EQ(c.FactorSoleamiento, 0.0f);
    EXPECT_EQ(c.FactorSombra, 1.0f);
    EXPECT_EQ(c.SuperficieHuecos, 0.0f);
  }
  EXPECT_EQ(g.Propietario(), nullptr);
}

TEST(Huecos, StoringCountsAppendsAndRemovesFromTheEnd) {
  Recinto actual, otra;
  ColumnaHuecos sur;
  sur.FijarNumVentanas(3, &actual);
  ASSERT_EQ(sur.NumVentanas(), 3);
  EXPECT_EQ(sur.NumVentanasEn(&actual), 3);
  sur.AnadirRecintos(2, &otra);
  EXPECT_EQ(sur.NumVentanasEn(&otra), 2);
  sur.FijarNumVentanas(1, &actual);
  ASSERT_EQ(sur.NumVentanas(), 1);
  EXPECT_EQ(sur.Recintos[0], &actual);
  sur.FijarNumVentanas(0, &actual);
  EXPECT_EQ(sur.NumVentanas(), 0);
  sur.AnadirRecintos(0, &actual);
  sur.AnadirRecintos(-2, &actual);
  EXPECT_EQ(sur.NumVentanas(), 0);
}

TEST(Huecos, RemovingMoreEntriesThanTheColumnHoldsEmptiesIt) {
  Recinto z;
  ColumnaHuecos c;
  c.AnadirRecintos(2, &z);
  c.QuitarRecintos(5);
  EXPECT_TRUE(c.Recintos.empty());
}

TEST(Huecos, ColumnAssignmentMakesAnExactCopy) {
  Recinto a, b;
  ColumnaHuecos origen(0, 2.5f, 3, nullptr);
  origen.AnadirRecintos(2, &a);
  origen.AnadirRecintos(1, &b);
  origen.DistanciaObstaculo = {1, 2, 3};
  origen.AlturaObstaculo = {4, 5, 6};
  origen.FactorArea = 0.8f;
  origen.HistoriaHoraria[10] = 7;
  ColumnaHuecos destino(0, 3.0f, 0, nullptr);
  destino.AnadirRecintos(4, &b);  // replaced, not kept
  destino = origen;
  EXPECT_EQ(destino.Recintos, origen.Recintos);
  EXPECT_EQ(destino.DistanciaObstaculo, origen.DistanciaObstaculo);
  EXPECT_EQ(destino.AlturaObstaculo, origen.AlturaObstaculo);
  EXPECT_EQ(destino.Separacion_ventanas_vertical, 2.5f);
  EXPECT_EQ(destino.Orientacion, 3);
  EXPECT_EQ(destino.FactorArea, 0.8f);
  EXPECT_EQ(destino.HistoriaHoraria[10], 7.0f);
  destino = destino;
  EXPECT_EQ(destino.Recintos.size(), 3u);
}

TEST(Huecos, ACopyBelongsToTheSourcesBuildingWithTheSameEntries) {
  Edificio e;
  Huecos* g = e.GetHuecos(0);
  g->Nombre_hueco = "Ventanas sur";
  g->Ancho_m = 1.2f;
  g->Indice_tipo_sombra_movil = 4;
  g->UHueco = 2.8f;
  g->FSHueco = 0.6f;
  g->FactorHorarioVerano[13] = 0.4f;
  g->Columna(3).AnadirRecintos(2, e.GetRecinto(0));
  g->Columna(7).AnadirRecintos(1, e.GetRecinto(0));

  Huecos* copia = ClonarHuecos(*g);
  ASSERT_EQ(e.NumHuecos(), 2);
  EXPECT_EQ(e.GetHuecos(1), copia);
  EXPECT_EQ(copia->Propietario(), &e);
  EXPECT_EQ(copia->Nombre_hueco, "Ventanas sur");
  EXPECT_EQ(copia->Ancho_m, 1.2f);
  EXPECT_EQ(copia->Indice_tipo_sombra_movil, 4);
  EXPECT_EQ(copia->FactorHorarioVerano[13], 0.4f);
  EXPECT_EQ(copia->UHueco, 0.0f);
  EXPECT_EQ(copia->FSHueco, 0.0f);
  EXPECT_EQ(copia->Columna(3).Recintos, g->Columna(3).Recintos);
  EXPECT_EQ(copia->Columna(7).NumVentanas(), 1);  // skylights in column 7
  EXPECT_EQ(copia->Columna(6).NumVentanas(), 0);
}

// --- SistemaResidencial ------------------------------------------------------

Instalaciones Caldera() {
  Instalaciones i;
  i.Seleccion = "1 Caldera";
  i.TipoGenerador1 = "Condensacion";
  i.QcalorCaldera1 = 24.0f;
  i.RendCalor1 = 0.98f;
  i.controlSBZ = "Vble P=Cte";
  i.NEquipos = 1;
  i.aaQ5 = 0.25f;
  i.EnergiaGenerador[9] = 100.0f;
  i.SumasInstalacion[1] = 3.0f;
  return i;
}

TEST(SistemaResidencial, AddingAnInstallationCopiesTheCallersRecord) {
  SistemaResidencial s("Caldera comunitaria", 100, 80, 0, "ACS+Calefaccion");
  EXPECT_EQ(s.GetNombre(), "Caldera comunitaria");
  EXPECT_EQ(s.GetSupACS(), 100.0f);
  EXPECT_EQ(s.GetSupCalefaccion(), 80.0f);
  EXPECT_EQ(s.GetSupRefrigeracion(), 0.0f);
  EXPECT_EQ(s.GetTipoSistema(), "ACS+Calefaccion");
  EXPECT_EQ(s.NumInstalaciones(), 0);

  Instalaciones r = Caldera();
  s.AnadirInstalaciones(r);
  ASSERT_EQ(s.NumInstalaciones(), 1);
  EXPECT_EQ(*s.GetInstalaciones(0), r);
  r.QcalorCaldera1 = 50.0f;
  EXPECT_EQ(s.GetInstalaciones(0)->QcalorCaldera1, 24.0f);
  EXPECT_THROW(s.GetInstalaciones(1), std::out_of_range);

  s.BorrarInstalaciones(0);
  EXPECT_EQ(s.NumInstalaciones(), 0);
}

TEST(SistemaResidencial, CopyHasItsOwnInstallations) {
  auto s = std::make_unique<SistemaResidencial>("Sistema", 90, 90, 90, "ACS+Calefaccion+Refrigeracion");
  Instalaciones otra = Caldera();
  otra.Seleccion = "Equipo Split";
  s->AnadirInstalaciones(Caldera());
  s->AnadirInstalaciones(otra);
  std::unique_ptr<SistemaResidencial> copia(ClonarSistemaResidencial(*s));
  ASSERT_EQ(copia->NumInstalaciones(), 2);
  EXPECT_NE(copia->GetInstalaciones(0), s->GetInstalaciones(0));
  EXPECT_EQ(*copia->GetInstalaciones(0), *s->GetInstalaciones(0));  // working sums included
  EXPECT_EQ(copia->GetInstalaciones(1)->Seleccion, "Equipo Split");
  EXPECT_EQ(copia->GetTipoSistema(), "ACS+Calefaccion+Refrigeracion");
  s.reset();
  EXPECT_EQ(copia->GetInstalaciones(1)->QcalorCaldera1, 24.0f);
}

TEST(SistemaResidencial, ServiceTextIsKeptAsStored) {
  SistemaResidencial s("", 0, 0, 0, "ACS+Calefaccion+Refrigeracion");
  EXPECT_EQ(s.GetTipoSistema(), "ACS+Calefaccion+Refrigeracion");
  s.SetTipoSistema("Refrigeracion");
  EXPECT_EQ(s.GetTipoSistema(), "Refrigeracion");
  s.SetNombreSistema("Split salón");
  s.SetSupRefrigeracion(25.5f);
  EXPECT_EQ(s.GetNombre(), "Split salón");
  EXPECT_EQ(s.GetSupRefrigeracion(), 25.5f);
}

TEST(SistemaResidencial, CopiarInstalacionesCopiesEveryField) {
  Instalaciones destino;
  destino.Modelo = "viejo";
  Instalaciones origen = Caldera();
  origen.SeleccionLeida = "1 Caldera";
  origen.ServicioInstalacion = "ACS";
  origen.SupInstalacion = 80;
  origen.EstadoDepositoACS[4] = 55;
  SistemaResidencial::CopiarInstalaciones(destino, origen);
  EXPECT_EQ(destino, origen);
}

}  // namespace
