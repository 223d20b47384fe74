#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/model/edificio.h"
#include "app/model/tests/calculo_de_prueba.h"

namespace {

material* Material(const std::string& nombre, float espesor = 0.1f, float k = 0.5f) {
  return new material(nombre, espesor, k, 1200.0f, 1000.0f, nombre.substr(0, 2), espesor / k, 10.0f, nombre,
                      "Grupo", "NO", "M");
}

struct RecintoContado : Recinto {
  explicit RecintoContado(int* contador) : contador_(contador) {}
  ~RecintoContado() override { ++*contador_; }
  int* contador_;
};

// --- A new building -----------------------------------------------------------

TEST(Edificio, NewBuildingHasOneZoneOneGroupAnd52EmptyConstructions) {
  Edificio e;
  ASSERT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(e.GetRecinto(0)->Propietario(), &e);
  ASSERT_EQ(e.NumHuecos(), 1);
  const Huecos* g = e.GetHuecos(0);
  EXPECT_EQ(g->Propietario(), &e);
  for (const ColumnaHuecos& c : g->Columnas) EXPECT_TRUE(c.Recintos.empty());
  for (int k = 0; k < Edificio::NumComposiciones; ++k) {
    const composicion* c = e.GetComposicion(k);
    EXPECT_EQ(c->NombreComposicion, "No definido") << k;
    EXPECT_EQ(c->U, 0.0f) << k;
    EXPECT_EQ(c->NumCapas(), 0) << k;
    EXPECT_EQ(c->Propietario(), &e);
  }
  EXPECT_THROW(e.GetComposicion(52), std::out_of_range);
  EXPECT_EQ(e.NumMateriales(), 0);
  EXPECT_EQ(e.NumSistemasResidenciales(), 0);
  EXPECT_EQ(e.GetCalculo(), nullptr);  // no engine installed
  EXPECT_FALSE(e.TieneResultados());
  EXPECT_EQ(e.GetInstalaciones().NEquipos, 1);
  Instalaciones resto = e.GetInstalaciones();
  resto.NEquipos = 0;
  EXPECT_EQ(resto, Instalaciones{});
  EXPECT_EQ(e.GetLocalizacion(), Localizacion{});
  EXPECT_EQ(e.GetCondicionesLocalidad(), CondicionesLocalidad{});
  // A column built for the building places its openings in the first zone.
  ColumnaHuecos c(2, 2.8f, 3, &e);
  EXPECT_EQ(c.Recintos, (std::vector<Recinto*>{e.GetRecinto(0), e.GetRecinto(0)}));
  EXPECT_EQ(c.Separacion_ventanas_vertical, 2.8f);
  EXPECT_EQ(c.Orientacion, 3);
}

TEST(Edificio, ListAccessOutsideTheListThrows) {
  Edificio e;
  EXPECT_THROW(e.GetRecinto(1), std::out_of_range);
  EXPECT_THROW(e.GetRecinto(-1), std::out_of_range);
  EXPECT_THROW(e.GetHuecos(1), std::out_of_range);
  EXPECT_THROW(e.GetMaterial(0), std::out_of_range);
  EXPECT_THROW(e.GetSistemaResidencial(0), std::out_of_range);
}

// --- Zones --------------------------------------------------------------------

TEST(Edificio, AddingAListedZoneOrRemovingAnUnlistedOneChangesNothing) {
  Edificio e;
  Recinto* r = e.GetRecinto(0);
  e.AnadirRecinto(r);
  EXPECT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(r->Propietario(), &e);

  auto suelta = std::make_unique<Recinto>();
  e.QuitarRecinto(suelta.get());
  EXPECT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(suelta->Propietario(), nullptr);
  EXPECT_EQ(e.IndiceRecinto(suelta.get()), 1);  // the number of zones
  EXPECT_EQ(e.IndiceRecinto(r), 0);
}

TEST(Edificio, ARemovedZoneBelongsToTheCallerAgain) {
  Edificio e;
  auto* segunda = new Recinto();
  e.AnadirRecinto(segunda);
  ASSERT_EQ(e.NumRecintos(), 2);
  e.QuitarRecinto(segunda);
  EXPECT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(segunda->Propietario(), nullptr);
  delete segunda;  // ours now; the building is not touched
  EXPECT_EQ(e.NumRecintos(), 1);
}

TEST(Edificio, DeletingAZoneMovesTheWindowsThatNamedItToTheFirstZone) {
  Edificio e;
  auto* segunda = new Recinto();
  auto* tercera = new Recinto();
  e.AnadirRecinto(segunda);
  e.AnadirRecinto(tercera);
  Huecos* g = e.GetHuecos(0);
  g->Columna(3).AnadirRecintos(2, segunda);
  g->Columna(3).AnadirRecintos(1, e.GetRecinto(0));
  g->Columna(5).AnadirRecintos(1, tercera);

  e.BorrarRecinto(1);  // `segunda`
  ASSERT_EQ(e.NumRecintos(), 2);
  EXPECT_EQ(g->Columna(3).NumVentanas(), 3);
  EXPECT_EQ(g->Columna(3).NumVentanasEn(e.GetRecinto(0)), 3);

  delete tercera;  // a listed zone that is deleted directly leaves its building first
  ASSERT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(g->Columna(5).Recintos, std::vector<Recinto*>{e.GetRecinto(0)});
}

TEST(Edificio, RemovingTheLastZoneDropsTheWindowEntries) {
  Edificio e;
  Recinto* unica = e.GetRecinto(0);
  e.GetHuecos(0)->Columna(0).AnadirRecintos(4, unica);
  e.QuitarRecinto(unica);
  EXPECT_EQ(e.NumRecintos(), 0);
  EXPECT_EQ(e.GetHuecos(0)->Columna(0).NumVentanas(), 0);
  delete unica;
  // A group built now has nowhere to put openings and stays empty.
  ColumnaHuecos c(3, 3.0f, 0, &e);
  EXPECT_EQ(c.NumVentanas(), 0);
}

TEST(Edificio, DestroyingTheBuildingReleasesEachZoneOnceThroughItsVirtualDestructor) {
  int destruidos = 0;
  {
    Edificio e;
    e.AnadirRecinto(new RecintoContado(&destruidos));
    e.AnadirRecinto(new RecintoContado(&destruidos));
  }
  EXPECT_EQ(destruidos, 2);
}

// --- Window groups -----------------------------------------------------------

TEST(Edificio, GroupsAreListedOnceAndDeletedByPosition) {
  Edificio e;
  Huecos* g = new Huecos(e);
  ASSERT_EQ(e.NumHuecos(), 2);
  e.AnadirHuecos(g);
  EXPECT_EQ(e.NumHuecos(), 2);
  e.QuitarHuecos(g);
  EXPECT_EQ(e.NumHuecos(), 1);
  EXPECT_EQ(g->Propietario(), nullptr);
  e.AnadirHuecos(g);
  EXPECT_EQ(e.GetHuecos(1), g);
  e.BorrarHuecos(0);
  ASSERT_EQ(e.NumHuecos(), 1);
  EXPECT_EQ(e.GetHuecos(0), g);
  delete g;  // leaves the building on its way out
  EXPECT_EQ(e.NumHuecos(), 0);
}

TEST(Edificio, AGroupTakenFromAnotherBuildingLeavesItAndNamesThisBuildingsZones) {
  Edificio a, b;
  a.AnadirRecinto(new Recinto());
  b.AnadirRecinto(new Recinto());
  Huecos* g = a.GetHuecos(0);
  g->Columna(1).AnadirRecintos(2, a.GetRecinto(1));
  g->Columna(2).AnadirRecintos(1, a.GetRecinto(0));
  b.AnadirHuecos(g);
  EXPECT_EQ(a.NumHuecos(), 0);
  EXPECT_EQ(b.NumHuecos(), 2);
  EXPECT_EQ(g->Propietario(), &b);
  EXPECT_EQ(g->Columna(1).Recintos, (std::vector<Recinto*>{b.GetRecinto(1), b.GetRecinto(1)}));
  EXPECT_EQ(g->Columna(2).Recintos, std::vector<Recinto*>{b.GetRecinto(0)});
}

// --- Materials -----------------------------------------------------------------

TEST(Edificio, EqualMaterialsOfTwoSlotsAreSharedAndTheSecondObjectGoes) {
  Edificio e;
  material* primero = Material("Ladrillo");
  material* usado1 = e.AnadirMaterial(primero, e.GetComposicion(0));
  material* usado2 = e.AnadirMaterial(Material("Ladrillo"), e.GetComposicion(15));
  EXPECT_EQ(usado1, primero);
  EXPECT_EQ(usado2, primero);
  ASSERT_EQ(e.NumMateriales(), 1);
  EXPECT_EQ(e.GetMaterial(0), primero);
  EXPECT_EQ(primero->GetUsos(), 2);
  EXPECT_EQ(e.GetComposicion(15)->GetCapa(0), primero);
}

TEST(Edificio, AMaterialWithoutConstructionIsListedUnused) {
  Edificio e;
  material* m = Material("Mortero");
  e.AnadirMaterial(m, nullptr);
  ASSERT_EQ(e.NumMateriales(), 1);
  EXPECT_EQ(m->GetUsos(), 0);
  e.AnadirMaterial(Material("Mortero"), nullptr);  // equal: destroyed, nothing else
  EXPECT_EQ(e.NumMateriales(), 1);
  EXPECT_EQ(m->GetUsos(), 0);
  e.AnadirMaterial(m, e.GetComposicion(2));  // the listed object itself is kept
  EXPECT_EQ(e.NumMateriales(), 1);
  EXPECT_EQ(e.GetMaterial(0), m);
  EXPECT_EQ(m->GetUsos(), 1);
}

TEST(Edificio, IndiceMaterialFindsTheFirstEqualMaterial) {
  Edificio e;
  e.AnadirMaterial(Material("A"), nullptr);
  e.AnadirMaterial(Material("B"), nullptr);
  std::unique_ptr<material> b(Material("B"));
  std::unique_ptr<material> c(Material("C"));
  std::unique_ptr<material> bOtraK(Material("B", 0.1f, 0.7f));
  EXPECT_EQ(e.IndiceMaterial(b.get()), 1);
  EXPECT_EQ(e.IndiceMaterial(c.get()), -1);
  EXPECT_EQ(e.IndiceMaterial(bOtraK.get()), -1);
}

TEST(Edificio, EmptyingASlotDeletesTheMaterialsNoOtherSlotUses) {
  Edificio e;
  for (const char* n : {"A", "B", "C"}) e.AnadirMaterial(Material(n), e.GetComposicion(4));
  material* compartido = e.AnadirMaterial(Material("D"), e.GetComposicion(4));
  e.AnadirMaterial(Material("D"), e.GetComposicion(5));
  e.GetComposicion(4)->NombreComposicion = "Fachada";
  e.GetComposicion(4)->U = 0.45f;
  ASSERT_EQ(e.NumMateriales(), 4);
  e.VaciarComposicion(4);
  EXPECT_EQ(e.GetComposicion(4)->NombreComposicion, "No definido");
  EXPECT_EQ(e.GetComposicion(4)->U, 0.0f);
  EXPECT_EQ(e.GetComposicion(4)->NumCapas(), 0);
  ASSERT_EQ(e.NumMateriales(), 1);
  EXPECT_EQ(e.GetMaterial(0), compartido);
  EXPECT_EQ(compartido->GetUsos(), 1);
}

TEST(Edificio, AMaterialInUseIsNotDeleted) {
  Edificio e;
  e.AnadirMaterial(Material("A"), e.GetComposicion(0));
  e.AnadirMaterial(Material("B"), nullptr);
  EXPECT_FALSE(e.BorrarMaterial(0));
  EXPECT_EQ(e.NumMateriales(), 2);
  EXPECT_TRUE(e.BorrarMaterial(1));
  EXPECT_EQ(e.NumMateriales(), 1);
  EXPECT_EQ(e.GetComposicion(0)->GetCapa(0)->Nombre_material, "A");
}

// --- Systems -------------------------------------------------------------------

TEST(Edificio, SystemsAreOwnedOnceAndDeletedByPosition) {
  Edificio e;
  auto* s1 = new SistemaResidencial("ACS", 100, 0, 0, "ACS");
  auto* s2 = new SistemaResidencial("Clima", 0, 90, 90, "Calefaccion+Refrigeracion");
  e.AnadirSistemaResidencial(s1);
  e.AnadirSistemaResidencial(s2);
  e.AnadirSistemaResidencial(s1);
  ASSERT_EQ(e.NumSistemasResidenciales(), 2);
  EXPECT_EQ(s1->Propietario(), &e);
  e.BorrarSistemaResidencial(0);
  ASSERT_EQ(e.NumSistemasResidenciales(), 1);
  EXPECT_EQ(e.GetSistemaResidencial(0), s2);
}

// --- Deep copy ---------------------------------------------------------------

std::unique_ptr<Edificio> EdificioCompleto() {
  auto e = std::make_unique<Edificio>();
  Localizacion l;
  l.ZonaClimatica = "C2";
  l.Municipio = "Barcelona";
  l.Provincia = "Barcelona";
  l.asnm = 12;
  e->SetLocalizacion(l);
  CondicionesLocalidad c;
  c.Cota = 12;
  c.TempAguaRed[0] = 8;
  e->SetCondicionesLocalidad(c);
  ObstaculosRemotos o;
  o.Sur_Altura = 10;
  e->SetObstaculosRemotos(o);
  DatosGenerales d = e->GetDatosGenerales();
  d.PerfilUso = 1;
  d.CTChLaborable[8] = 21;
  d.TipoDia[1] = 3;
  e->SetDatosGenerales(d);
  Ventilacion v = e->GetVentilacion();
  v.N_viviendas[2] = 4;
  e->SetVentilacion(v);
  Construccion k = e->GetConstruccion();
  k.MurosExt = 2;
  k.Tipo_aislamiento_suelo[1] = "Periferico";
  e->SetConstruccion(k);
  EstudioModificaciones m = e->GetEstudioModificaciones();
  m.TextosEstudio1[1][1] = "uno";
  m.TextosEstudio2[1][1] = "dos";
  m.Seleccionada()[7] = 1;
  e->SetEstudioModificaciones(m);

  e->GetRecinto(0)->Nombre = "Z1";
  e->AnadirRecinto(new Recinto());
  e->GetRecinto(1)->Nombre = "Z2";
  Huecos* g = e->GetHuecos(0);
  g->Columna(3).AnadirRecintos(2, e->GetRecinto(0));
  g->Columna(3).AnadirRecintos(1, e->GetRecinto(1));
  Huecos* g2 = new Huecos(*e);
  g2->Nombre_hueco = "Grupo_2";
  g2->Columna(7).AnadirRecintos(1, e->GetRecinto(1));

  auto* s = new SistemaResidencial("Caldera", 100, 100, 0, "ACS+Calefaccion");
  Instalaciones i;
  i.Seleccion = "1 Caldera";
  s->AnadirInstalaciones(i);
  e->AnadirSistemaResidencial(s);

  e->GetComposicion(0)->NombreComposicion = "Fachada";
  e->GetComposicion(0)->U = 0.5f;
  e->AnadirMaterial(Material("Ladrillo"), e->GetComposicion(0));
  e->AnadirMaterial(Material("Aislante", 0.05f, 0.035f), e->GetComposicion(0));
  e->AnadirMaterial(Material("Ladrillo"), e->GetComposicion(1));  // shared with slot 0
  e->AnadirMaterial(Material("Sin uso"), nullptr);                // not copied
  return e;
}

TEST(Edificio, CopyIsDeepAndItsReferencesPointIntoTheCopy) {
  auto origen = EdificioCompleto();
  Edificio copia(*origen);

  EXPECT_EQ(copia.GetLocalizacion(), origen->GetLocalizacion());
  EXPECT_EQ(copia.GetCondicionesLocalidad(), origen->GetCondicionesLocalidad());
  EXPECT_EQ(copia.GetObstaculosRemotos(), origen->GetObstaculosRemotos());
  EXPECT_EQ(copia.GetDatosGenerales(), origen->GetDatosGenerales());
  EXPECT_EQ(copia.GetVentilacion(), origen->GetVentilacion());
  EXPECT_EQ(copia.GetConstruccion(), origen->GetConstruccion());
  EXPECT_EQ(copia.GetInstalaciones(), origen->GetInstalaciones());

  // The study, except its second text table.
  EstudioModificaciones esperado = origen->GetEstudioModificaciones();
  EXPECT_EQ(esperado.TextosEstudio2[1][1], "dos");
  esperado.TextosEstudio2 = {};
  EXPECT_EQ(copia.GetEstudioModificaciones(), esperado);

  // Zones: new objects owned by the copy, in the same order.
  ASSERT_EQ(copia.NumRecintos(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(copia.GetRecinto(i), origen->GetRecinto(i));
    EXPECT_EQ(copia.GetRecinto(i)->Nombre, origen->GetRecinto(i)->Nombre);
    EXPECT_EQ(copia.GetRecinto(i)->Propietario(), &copia);
  }

  // Window groups name the copy's zones at the same positions.
  ASSERT_EQ(copia.NumHuecos(), 2);
  ASSERT_EQ(origen->NumHuecos(), 2);
  const Huecos* g = copia.GetHuecos(0);
  EXPECT_EQ(g->Propietario(), &copia);
  EXPECT_EQ(g->Columna(3).Recintos,
            (std::vector<Recinto*>{copia.GetRecinto(0), copia.GetRecinto(0), copia.GetRecinto(1)}));
  EXPECT_EQ(copia.GetHuecos(1)->Nombre_hueco, "Grupo_2");
  EXPECT_EQ(copia.GetHuecos(1)->Columna(7).Recintos, std::vector<Recinto*>{copia.GetRecinto(1)});
  for (int i = 0; i < copia.NumHuecos(); ++i)
    for (const ColumnaHuecos& c : copia.GetHuecos(i)->Columnas)
      for (const Recinto* r : c.Recintos) EXPECT_EQ(r->Propietario(), &copia);
  // The source still names its own zones.
  EXPECT_EQ(origen->GetHuecos(0)->Columna(3).Recintos[2], origen->GetRecinto(1));

  // Systems.
  ASSERT_EQ(copia.NumSistemasResidenciales(), 1);
  EXPECT_NE(copia.GetSistemaResidencial(0), origen->GetSistemaResidencial(0));
  EXPECT_EQ(copia.GetSistemaResidencial(0)->GetInstalaciones(0)->Seleccion, "1 Caldera");

  // Constructions with new, shared materials; the unused one is not copied.
  EXPECT_EQ(copia.GetComposicion(0)->NombreComposicion, "Fachada");
  EXPECT_EQ(copia.GetComposicion(0)->U, 0.5f);
  ASSERT_EQ(copia.GetComposicion(0)->NumCapas(), 2);
  ASSERT_EQ(copia.NumMateriales(), 2);
  EXPECT_EQ(origen->NumMateriales(), 3);
  material* ladrillo = copia.GetComposicion(0)->GetCapa(0);
  EXPECT_NE(ladrillo, origen->GetComposicion(0)->GetCapa(0));
  EXPECT_EQ(copia.GetComposicion(1)->GetCapa(0), ladrillo);
  EXPECT_EQ(ladrillo->GetUsos(), 2);
  for (int i = 0; i < copia.NumMateriales(); ++i) EXPECT_GT(copia.GetMaterial(i)->GetUsos(), 0);

  // Changing the copy leaves the source as it was.
  copia.GetRecinto(0)->Nombre = "cambiada";
  copia.GetHuecos(0)->Columna(3).QuitarRecintos(3);
  copia.GetComposicion(0)->GetCapa(1)->Espesor = 0.2f;
  copia.GetSistemaResidencial(0)->GetInstalaciones(0)->Seleccion = "Equipo Split";
  copia.VaciarComposicion(1);
  EXPECT_EQ(origen->GetRecinto(0)->Nombre, "Z1");
  EXPECT_EQ(origen->GetHuecos(0)->Columna(3).NumVentanas(), 3);
  EXPECT_EQ(origen->GetComposicion(0)->GetCapa(1)->Espesor, 0.05f);
  EXPECT_EQ(origen->GetSistemaResidencial(0)->GetInstalaciones(0)->Seleccion, "1 Caldera");
  EXPECT_EQ(origen->GetComposicion(1)->NumCapas(), 1);

  // The source outlives nothing of the copy and vice versa.
  origen.reset();
  EXPECT_EQ(copia.GetHuecos(0)->Columna(3).NumVentanas(), 0);
  EXPECT_EQ(copia.GetComposicion(0)->GetCapa(0)->Nombre_material, "Ladrillo");
}

// --- Calculation object and results -------------------------------------------

TEST(Edificio, WithAnEngineEveryBuildingOwnsItsOwnCalculationObject) {
  MotorDePrueba motor;
  const int antes = calculo::vivos;
  {
    Edificio e;
    ASSERT_NE(e.GetCalculo(), nullptr);
    EXPECT_EQ(e.GetCalculo()->edificio, &e);
    Edificio copia(e);
    ASSERT_NE(copia.GetCalculo(), nullptr);
    EXPECT_NE(copia.GetCalculo(), e.GetCalculo());
    EXPECT_EQ(copia.GetCalculo()->edificio, &copia);
    EXPECT_EQ(calculo::vivos, antes + 2);
  }
  EXPECT_EQ(calculo::vivos, antes);
}

TEST(Edificio, ASecondCalculationObjectIsRefused) {
  MotorDePrueba motor;
  Edificio e;
  calculo* primero = e.GetCalculo();
  const int antes = calculo::vivos;
  try {
    new calculo(e);
    FAIL() << "a second calculation object was accepted";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "m_ptrcalculo==NULL");
  }
  EXPECT_EQ(e.GetCalculo(), primero);
  EXPECT_EQ(calculo::vivos, antes);
  EXPECT_EQ(e.AsegurarCalculo(), primero);
}

TEST(Edificio, WithoutAnEngineNoCalculationObjectCanBeRegistered) {
  Edificio e;
  EXPECT_EQ(e.AsegurarCalculo(), nullptr);
  EXPECT_THROW(calculo c(e), std::logic_error);
  EXPECT_EQ(e.GetCalculo(), nullptr);
}

TEST(Edificio, CopyingABuildingKeepsTheSourcesResults) {
  MotorDePrueba motor;
  auto origen = EdificioCompleto();
  SimularResultados(*origen);
  const int borrados = origen->GetCalculo()->resultadosBorrados;
  Edificio copia(*origen);
  EXPECT_TRUE(origen->TieneResultados());
  EXPECT_EQ(origen->GetCalculo()->EmisionesTotales, 12.5f);
  EXPECT_EQ(origen->GetCalculo()->resultadosBorrados, borrados);
  EXPECT_FALSE(copia.TieneResultados());
  EXPECT_EQ(copia.GetCalculo()->EmisionesTotales, 0.0f);
}

struct Cambio {
  const char* que;
  std::function<void(Edificio&)> aplicar;
};

const Cambio kCambios[] = {
    {"SetLocalizacion", [](Edificio& e) { auto l = e.GetLocalizacion(); l.Municipio = "Soria"; e.SetLocalizacion(l); }},
    {"SetCondicionesLocalidad", [](Edificio& e) { auto c = e.GetCondicionesLocalidad(); c[13] = 12; e.SetCondicionesLocalidad(c); }},
    {"SetObstaculosRemotos", [](Edificio& e) { auto o = e.GetObstaculosRemotos(); o[3] = 1; e.SetObstaculosRemotos(o); }},
    {"SetDatosGenerales", [](Edificio& e) { auto d = e.GetDatosGenerales(); d.C1E3[4] = 1; e.SetDatosGenerales(d); }},
    {"SetVentilacion", [](Edificio& e) { auto v = e.GetVentilacion(); v.nrenovventilacion = 0.6f; e.SetVentilacion(v); }},
    {"SetConstruccion", [](Edificio& e) { auto c = e.GetConstruccion(); c.fRsi_min = 0.7f; e.SetConstruccion(c); }},
    {"AnadirRecinto", [](Edificio& e) { e.AnadirRecinto(new Recinto()); }},
    {"BorrarRecinto", [](Edificio& e) { e.BorrarRecinto(0); }},
    {"new Huecos", [](Edificio& e) { new Huecos(e); }},
    {"BorrarHuecos", [](Edificio& e) { e.BorrarHuecos(0); }},
    {"window count", [](Edificio& e) { e.GetHuecos(0)->Columna(4).FijarNumVentanas(2, e.GetRecinto(0)); }},
    {"AnadirMaterial", [](Edificio& e) { e.AnadirMaterial(Material("X"), e.GetComposicion(3)); }},
    {"AnadirCapa", [](Edificio& e) { e.GetComposicion(7)->AnadirCapa(e.AnadirMaterial(Material("Y"), nullptr)); }},
    {"AnadirSistemaResidencial", [](Edificio& e) { e.AnadirSistemaResidencial(new SistemaResidencial("S", 1, 1, 1, "ACS")); }},
    {"in-place edit", [](Edificio& e) { e.GetRecinto(0)->Suelo_habitable_m2 = 80; e.InvalidarResultados(); }},
};

TEST(Edificio, EveryAcceptedChangeClearsTheStoredResults) {
  MotorDePrueba motor;
  for (const Cambio& c : kCambios) {
    Edificio e;
    SimularResultados(e);
    c.aplicar(e);
    EXPECT_FALSE(e.TieneResultados()) << c.que;
    EXPECT_EQ(e.GetCalculo()->EmisionesTotales, 0.0f) << c.que;
    EXPECT_GE(e.GetCalculo()->resultadosBorrados, 1) << c.que;
  }
}

TEST(Edificio, ChangesToSystemsLayersAndMaterialsOfTheBuildingClearItsResults) {
  MotorDePrueba motor;
  Edificio e;
  auto* s = new SistemaResidencial("S", 1, 1, 1, "ACS");
  e.AnadirSistemaResidencial(s);
  e.AnadirMaterial(Material("Z"), e.GetComposicion(9));
  e.AnadirMaterial(Material("Libre"), nullptr);
  const std::function<void()> cambios[] = {
      [&] { s->SetSupACS(50); },
      [&] { s->SetTipoSistema("ACS+Calefaccion"); },
      [&] { s->AnadirInstalaciones(Instalaciones{}); },
      [&] { s->BorrarInstalaciones(0); },
      [&] { e.GetComposicion(9)->QuitarCapa(0); },
      [&] { EXPECT_TRUE(e.BorrarMaterial(0)); },
      [&] { e.VaciarComposicion(9); },  // destroys the unused "Libre"
      [&] { e.BorrarSistemaResidencial(0); },
  };
  int i = 0;
  for (const auto& cambio : cambios) {
    SimularResultados(e);
    cambio();
    EXPECT_FALSE(e.TieneResultados()) << "cambio " << i;
    EXPECT_EQ(e.GetCalculo()->EmisionesTotales, 0.0f) << "cambio " << i;
    ++i;
  }
}

TEST(Edificio, StoringWhatIsAlreadyStoredKeepsTheResults) {
  MotorDePrueba motor;
  auto e = EdificioCompleto();
  e->VaciarComposicion(30);  // drops the unused material once
  SimularResultados(*e);
  const int borrados = e->GetCalculo()->resultadosBorrados;
  e->SetLocalizacion(e->GetLocalizacion());
  e->SetCondicionesLocalidad(e->GetCondicionesLocalidad());
  e->SetObstaculosRemotos(e->GetObstaculosRemotos());
  e->SetDatosGenerales(e->GetDatosGenerales());
  e->SetVentilacion(e->GetVentilacion());
  e->SetConstruccion(e->GetConstruccion());
  e->SetEstudioModificaciones(e->GetEstudioModificaciones());
  e->GetSistemaResidencial(0)->SetSupACS(e->GetSistemaResidencial(0)->GetSupACS());
  // A name and the improvement study are read by no calculation.
  e->GetSistemaResidencial(0)->SetNombreSistema("Otro nombre");
  EstudioModificaciones m = e->GetEstudioModificaciones();
  m.precio()[3] = 10;
  m.Seleccionada()[3] = 1;
  e->SetEstudioModificaciones(m);
  e->GetHuecos(0)->Columna(3).FijarNumVentanas(3, e->GetRecinto(0));
  e->AnadirRecinto(e->GetRecinto(0));
  e->VaciarComposicion(30);  // empty, and no unused material left
  // Element 0 of a profile is not stored, so changing only it is no change.
  DatosGenerales d = e->GetDatosGenerales();
  d.CNRDomingo[0] = 4;
  e->SetDatosGenerales(d);
  EXPECT_TRUE(e->TieneResultados());
  EXPECT_EQ(e->GetCalculo()->EmisionesTotales, 12.5f);
  EXPECT_EQ(e->GetCalculo()->resultadosBorrados, borrados);
}

TEST(Edificio, ValuesTheEngineDerivesKeepTheResults) {
  MotorDePrueba motor;
  Edificio e;
  SimularResultados(e);
  {
    Edificio::EscrituraCalculo escritura(e);
    CondicionesLocalidad c = e.GetCondicionesLocalidad();
    c.TempExteriorMediaAnual = 14.2f;
    e.SetCondicionesLocalidad(c);
    DatosGenerales d = e.GetDatosGenerales();
    d.WBombRECST = 1500;
    e.SetDatosGenerales(d);
  }
  EXPECT_TRUE(e.TieneResultados());
  EXPECT_EQ(e.GetCalculo()->EmisionesTotales, 12.5f);
  EXPECT_EQ(e.GetCondicionesLocalidad().TempExteriorMediaAnual, 14.2f);
  // Outside the scope a change clears them again.
  Ventilacion v = e.GetVentilacion();
  v.IntercambioAire = 0.3f;
  e.SetVentilacion(v);
  EXPECT_FALSE(e.TieneResultados());
}

TEST(Edificio, ResultsAreClearedWhateverTheMunicipality) {
  MotorDePrueba motor;
  Edificio e;
  ASSERT_EQ(e.GetLocalizacion().Municipio, "");
  SimularResultados(e);
  e.InvalidarResultados();
  EXPECT_EQ(e.GetCalculo()->EmisionesTotales, 0.0f);
}

}  // namespace
