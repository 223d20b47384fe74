#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/model/gestor_edif_activo.h"
#include "app/model/tests/calculo_de_prueba.h"

namespace {

const char* const kNombres[] = {"Viejo", "Referencia", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};

// Marks a building so that tests can follow it as it moves between slots.
void Marcar(Edificio* e, const std::string& marca) {
  DatosGenerales d = e->GetDatosGenerales();
  d.MedidaMejora = marca;
  e->SetDatosGenerales(d);
}

std::string Marca(const GestorEdifActivo& g, const std::string& nombre) {
  Edificio* e = g.GetEdificio(nombre);
  return e ? e->GetDatosGenerales().MedidaMejora : "(vacío)";
}

// A project with Viejo and the given number of variants, each marked with its slot name.
void Proyecto(GestorEdifActivo& g, int variantes) {
  g.Reiniciar();
  Marcar(g.activo, "Viejo");
  for (int i = 1; i <= variantes; ++i) {
    ASSERT_TRUE(g.ActivarEdificio("Viejo"));
    ASSERT_TRUE(g.DuplicarActivo());
    Marcar(g.activo, "Mejora_" + std::string(1, static_cast<char>('0' + i)));
  }
}

TEST(GestorEdifActivo, NewHolderIsEmpty) {
  GestorEdifActivo g;
  EXPECT_EQ(g.activo, nullptr);
  EXPECT_EQ(g.NumEdificios(), 1);
  for (const char* n : kNombres) {
    EXPECT_FALSE(g.EsActivo(n)) << n;  // an empty slot is never the active building
    EXPECT_EQ(g.GetEdificio(n), nullptr);
  }
  EXPECT_EQ(g.NombreActivo(), "");
}

TEST(GestorEdifActivo, AfterReiniciarOnlyViejoIsActive) {
  GestorEdifActivo g;
  g.Reiniciar();
  ASSERT_NE(g.activo, nullptr);
  EXPECT_EQ(g.activo, g.GetEdificio("Viejo"));
  for (const char* n : kNombres) EXPECT_EQ(g.EsActivo(n), std::string(n) == "Viejo") << n;
  EXPECT_FALSE(g.EsActivo("viejo"));
  EXPECT_FALSE(g.EsActivo(""));
  EXPECT_EQ(g.NumEdificios(), 1);
  EXPECT_EQ(g.NombreActivo(), "Viejo");
}

TEST(GestorEdifActivo, ActivatingAnEmptySlotOrAnUnknownNameIsRefused) {
  GestorEdifActivo g;
  Proyecto(g, 2);
  ASSERT_TRUE(g.ActivarEdificio("Mejora_1"));
  EXPECT_FALSE(g.ActivarEdificio("Mejora_3"));
  EXPECT_TRUE(g.EsActivo("Mejora_1"));
  EXPECT_FALSE(g.SeleccionarEdificio("Mejora_9"));
  EXPECT_FALSE(g.ActivarEdificio("mejora_2"));
  EXPECT_TRUE(g.EsActivo("Mejora_1"));
  EXPECT_TRUE(g.SeleccionarEdificio("Mejora_2"));
  EXPECT_EQ(Marca(g, g.NombreActivo()), "Mejora_2");
}

TEST(GestorEdifActivo, SixBuildingsAtMost) {
  GestorEdifActivo g;
  Proyecto(g, 2);
  ASSERT_TRUE(g.ActivarEdificio("Mejora_2"));
  // With Mejora_1 and Mejora_2 in use the copy goes to Mejora_3 and is active.
  ASSERT_TRUE(g.DuplicarActivo());
  EXPECT_TRUE(g.EsActivo("Mejora_3"));
  EXPECT_EQ(Marca(g, "Mejora_3"), "Mejora_2");
  EXPECT_NE(g.GetEdificio("Mejora_3"), g.GetEdificio("Mejora_2"));
  EXPECT_TRUE(g.DuplicarActivo());
  EXPECT_TRUE(g.DuplicarActivo());
  EXPECT_EQ(g.NumEdificios(), GestorEdifActivo::MaxEdificios);
  Edificio* activo = g.activo;
  EXPECT_FALSE(g.DuplicarActivo());
  EXPECT_EQ(g.activo, activo);
  EXPECT_EQ(g.NumEdificios(), 6);
}

TEST(GestorEdifActivo, DeletingAVariantMovesTheLaterOnesDown) {
  MotorDePrueba motor;
  GestorEdifActivo g;
  Proyecto(g, 3);
  Edificio* antes2 = g.GetEdificio("Mejora_2");
  calculo* calculo2 = antes2->GetCalculo();
  SimularResultados(*antes2);
  ASSERT_TRUE(g.ActivarEdificio("Mejora_3"));
  ASSERT_TRUE(g.EliminarEdificio("Mejora_1"));
  EXPECT_EQ(Marca(g, "Mejora_1"), "Mejora_2");
  EXPECT_EQ(Marca(g, "Mejora_2"), "Mejora_3");
  EXPECT_EQ(g.GetEdificio("Mejora_3"), nullptr);
  EXPECT_TRUE(g.EsActivo("Viejo"));
  EXPECT_EQ(g.NumEdificios(), 3);
  // The moved building is the same object, with its calculation object and results.
  EXPECT_EQ(g.GetEdificio("Mejora_1"), antes2);
  EXPECT_EQ(antes2->GetCalculo(), calculo2);
  EXPECT_TRUE(antes2->TieneResultados());
}

TEST(GestorEdifActivo, DeletingMovesAnEmptySlotDownInsteadOfClosingIt) {
  // Mejora_1, Mejora_2 and Mejora_4 in use, Mejora_3 empty.
  GestorEdifActivo g;
  Proyecto(g, 2);
  ASSERT_TRUE(g.CrearMejora("Mejora_4"));
  Marcar(g.activo, "Mejora_4");
  ASSERT_TRUE(g.EliminarEdificio("Mejora_2"));
  EXPECT_EQ(Marca(g, "Mejora_1"), "Mejora_1");
  EXPECT_EQ(g.GetEdificio("Mejora_2"), nullptr);
  EXPECT_EQ(Marca(g, "Mejora_3"), "Mejora_4");
  EXPECT_EQ(g.GetEdificio("Mejora_4"), nullptr);
  EXPECT_EQ(g.NumEdificios(), 3);
  EXPECT_TRUE(g.EsActivo("Viejo"));
}

TEST(GestorEdifActivo, DeletingViejoMakesMejora1TheNewViejo) {
  GestorEdifActivo g;
  Proyecto(g, 2);
  Edificio* mejora1 = g.GetEdificio("Mejora_1");
  ASSERT_TRUE(g.EliminarEdificio("Viejo"));
  EXPECT_EQ(g.GetEdificio("Viejo"), mejora1);
  EXPECT_TRUE(g.EsActivo("Viejo"));
  EXPECT_EQ(Marca(g, "Mejora_1"), "Mejora_2");
  EXPECT_EQ(g.NumEdificios(), 2);
}

TEST(GestorEdifActivo, TheLastBuildingOfAProjectIsNotDeleted) {
  GestorEdifActivo g;
  Proyecto(g, 0);
  Edificio* viejo = g.activo;
  EXPECT_FALSE(g.EliminarEdificio("Viejo"));
  EXPECT_EQ(g.activo, viejo);
  EXPECT_EQ(g.GetEdificio("Viejo"), viejo);
  EXPECT_FALSE(g.EliminarEdificio("Mejora_2"));  // empty slot
  EXPECT_FALSE(g.EliminarEdificio("Otro"));
  EXPECT_EQ(g.activo, viejo);
}

TEST(GestorEdifActivo, ReferenceIsAFreshCopyOfViejoAndIsNotCounted) {
  MotorDePrueba motor;
  GestorEdifActivo g;
  Proyecto(g, 1);
  SimularResultados(*g.GetEdificio("Viejo"));
  ASSERT_TRUE(g.ActivarEdificio("Mejora_1"));
  ASSERT_TRUE(g.CrearReferencia());
  Edificio* primera = g.GetEdificio("Referencia");
  ASSERT_NE(primera, nullptr);
  EXPECT_EQ(Marca(g, "Referencia"), "Viejo");
  EXPECT_TRUE(g.EsActivo("Mejora_1"));
  EXPECT_EQ(g.NumEdificios(), 2);
  EXPECT_TRUE(g.GetEdificio("Viejo")->TieneResultados());
  EXPECT_NE(primera->GetCalculo(), nullptr);

  Marcar(g.GetEdificio("Viejo"), "Viejo cambiado");
  const int vivos = calculo::vivos;
  ASSERT_TRUE(g.CrearReferencia());
  EXPECT_EQ(Marca(g, "Referencia"), "Viejo cambiado");
  EXPECT_EQ(calculo::vivos, vivos);  // the old reference went with its calculation object
  EXPECT_EQ(g.NumEdificios(), 2);
}

// Each building of a project with the base, two variants and one building
// brought in with "Añadir" (Mejora_2): the reference is a copy of the base
// for the base and the variants, of itself for the added one, and none of
// them is marked added. A duplicate of the added building is a variant.
TEST(GestorEdifActivo, EachBuildingIsRatedAgainstAReferenceOfItsOrigin) {
  MotorDePrueba motor;
  GestorEdifActivo g;
  Proyecto(g, 3);
  g.GetEdificio("Mejora_2")->MarcarAnadido(true);
  for (auto [activo, origen] : {std::pair{"Viejo", "Viejo"}, std::pair{"Mejora_1", "Viejo"},
                                std::pair{"Mejora_2", "Mejora_2"}, std::pair{"Mejora_3", "Viejo"}}) {
    SCOPED_TRACE(activo);
    ASSERT_TRUE(g.ActivarEdificio(activo));
    EXPECT_EQ(g.OrigenReferencia(g.activo), g.GetEdificio(origen));
    ASSERT_TRUE(g.CrearReferencia());
    EXPECT_EQ(Marca(g, "Referencia"), origen);
    EXPECT_FALSE(g.GetEdificio("Referencia")->Anadido());
    EXPECT_TRUE(g.EsActivo(activo));
  }
  // Marking clears the results; a copy keeps the mark; "Duplicar" makes a
  // variant of it.
  SimularResultados(*g.GetEdificio("Mejora_1"));
  g.GetEdificio("Mejora_1")->MarcarAnadido(true);
  EXPECT_FALSE(g.GetEdificio("Mejora_1")->TieneResultados());
  EXPECT_TRUE(GestorEdifActivo::ClonarEdificio(*g.GetEdificio("Mejora_2"))->Anadido());
  ASSERT_TRUE(g.ActivarEdificio("Mejora_2"));
  ASSERT_TRUE(g.DuplicarActivo());
  EXPECT_TRUE(g.EsActivo("Mejora_4"));
  EXPECT_FALSE(g.activo->Anadido());
  EXPECT_EQ(g.OrigenReferencia(g.activo), g.GetEdificio("Viejo"));
  // Deleting the base makes Mejora_1 the base: a base is its own origin.
  ASSERT_TRUE(g.EliminarEdificio("Viejo"));
  ASSERT_TRUE(g.ActivarEdificio("Viejo"));
  EXPECT_EQ(g.OrigenReferencia(g.activo), g.GetEdificio("Viejo"));
}

TEST(GestorEdifActivo, ReplacingOrDeletingTheActiveReferenceLeavesNoDanglingActiveBuilding) {
  GestorEdifActivo g;
  Proyecto(g, 0);
  ASSERT_TRUE(g.CrearReferencia());
  ASSERT_TRUE(g.ActivarEdificio("Referencia"));
  ASSERT_TRUE(g.CrearReferencia());
  EXPECT_TRUE(g.EsActivo("Referencia"));
  EXPECT_EQ(g.activo, g.GetEdificio("Referencia"));
  ASSERT_TRUE(g.EliminarEdificio("Referencia"));
  EXPECT_TRUE(g.EsActivo("Viejo"));
  EXPECT_EQ(g.GetEdificio("Referencia"), nullptr);
}

TEST(GestorEdifActivo, CrearMejoraPutsANewBuildingInThatSlot) {
  GestorEdifActivo g;
  Proyecto(g, 1);
  ASSERT_TRUE(g.CrearMejora("Mejora_4"));
  EXPECT_TRUE(g.EsActivo("Mejora_4"));
  EXPECT_EQ(Marca(g, "Mejora_4"), "");
  EXPECT_EQ(g.NumEdificios(), 3);
  ASSERT_TRUE(g.ActivarEdificio("Mejora_1"));
  ASSERT_TRUE(g.CrearMejora("Mejora_1"));  // replaces the active one
  EXPECT_TRUE(g.EsActivo("Mejora_1"));
  EXPECT_EQ(Marca(g, "Mejora_1"), "");
  EXPECT_FALSE(g.CrearMejora("Viejo"));
  EXPECT_FALSE(g.CrearMejora("Referencia"));
  EXPECT_TRUE(g.EsActivo("Mejora_1"));
}

TEST(GestorEdifActivo, ReiniciarConservandoLocalizacionKeepsOnlyTheLocation) {
  GestorEdifActivo g;
  Proyecto(g, 2);
  ASSERT_TRUE(g.ActivarEdificio("Mejora_2"));
  Localizacion l;
  l.Municipio = "Teruel";
  l.ZonaClimatica = "D2";
  l.asnm = 915;
  g.activo->SetLocalizacion(l);
  CondicionesLocalidad c;
  c.Cota = 915;
  g.activo->SetCondicionesLocalidad(c);
  g.activo->AnadirRecinto(new Recinto());
  g.ReiniciarConservandoLocalizacion();
  EXPECT_EQ(g.NumEdificios(), 1);
  EXPECT_TRUE(g.EsActivo("Viejo"));
  EXPECT_EQ(g.activo->GetLocalizacion(), l);
  EXPECT_EQ(g.activo->GetCondicionesLocalidad(), c);
  EXPECT_EQ(g.activo->NumRecintos(), 1);
  EXPECT_EQ(Marca(g, "Viejo"), "");

  GestorEdifActivo vacio;  // nothing active: a plain reset
  vacio.ReiniciarConservandoLocalizacion();
  EXPECT_TRUE(vacio.EsActivo("Viejo"));
}

TEST(GestorEdifActivo, BorrarTodosLeavesNoBuildingAndFreesTheirCalculationObjects) {
  MotorDePrueba motor;
  const int antes = calculo::vivos;
  {
    GestorEdifActivo g;
    Proyecto(g, 3);
    g.CrearReferencia();
    EXPECT_EQ(calculo::vivos, antes + 5);
    g.BorrarTodos();
    EXPECT_EQ(calculo::vivos, antes);
    EXPECT_EQ(g.activo, nullptr);
    EXPECT_EQ(g.NumEdificios(), 1);
    Proyecto(g, 1);
  }
  EXPECT_EQ(calculo::vivos, antes);
}

// --- Scoped activation ---------------------------------------------------------

TEST(ActivacionTemporal, RestoresThePreviousBuildingAtTheEndOfTheScope) {
  GestorEdifActivo g;
  Proyecto(g, 2);
  ASSERT_TRUE(g.ActivarEdificio("Mejora_1"));
  {
    ActivacionTemporal a(g, "Mejora_2");
    EXPECT_TRUE(a.Activado());
    EXPECT_TRUE(g.EsActivo("Mejora_2"));
    ActivacionTemporal b(g, "Mejora_5");  // empty: refused, nothing changes
    EXPECT_FALSE(b.Activado());
    EXPECT_TRUE(g.EsActivo("Mejora_2"));
  }
  EXPECT_TRUE(g.EsActivo("Mejora_1"));
}

TEST(ActivacionTemporal, RestoresThePreviousBuildingWhenAnExceptionLeavesTheScope) {
  GestorEdifActivo g;
  Proyecto(g, 2);
  ASSERT_TRUE(g.ActivarEdificio("Mejora_2"));
  EXPECT_THROW(
      {
        ActivacionTemporal a(g);
        for (const char* n : {"Viejo", "Mejora_1"}) {
          ASSERT_TRUE(g.ActivarEdificio(n));
          if (std::string(n) == "Mejora_1") throw std::runtime_error("fallo a mitad de cálculo");
        }
      },
      std::runtime_error);
  EXPECT_TRUE(g.EsActivo("Mejora_2"));
}

TEST(ActivacionTemporal, FollowsTheActiveBuildingWhenItMovesOrIsReplaced) {
  GestorEdifActivo g;
  Proyecto(g, 3);
  ASSERT_TRUE(g.ActivarEdificio("Mejora_3"));
  Edificio* tercera = g.activo;
  {
    ActivacionTemporal a(g, "Mejora_1");
    ASSERT_TRUE(g.EliminarEdificio("Mejora_1"));  // Mejora_3 moves to Mejora_2
  }
  EXPECT_EQ(g.activo, tercera);
  EXPECT_TRUE(g.EsActivo("Mejora_2"));

  // The reference run: the reference that was active is replaced by a new one.
  ASSERT_TRUE(g.CrearReferencia());
  ASSERT_TRUE(g.ActivarEdificio("Referencia"));
  {
    ActivacionTemporal a(g, "Viejo");
    ASSERT_TRUE(g.EliminarEdificio("Referencia"));
    ASSERT_TRUE(g.CrearReferencia());
  }
  EXPECT_TRUE(g.EsActivo("Referencia"));

  // Gone with nothing in its slot: Viejo.
  {
    ActivacionTemporal a(g, "Viejo");
    ASSERT_TRUE(g.EliminarEdificio("Referencia"));
  }
  EXPECT_TRUE(g.EsActivo("Viejo"));
}

}  // namespace

namespace {

// The engine's files by slot, as a recording stand-in sees them move.
std::vector<std::string>& Movimientos() {
  static std::vector<std::string> m;
  return m;
}
bool FallaEn2 = false;

TEST(GestorEdifActivo, TheEngineFilesMoveWithTheBuildingsOrTheBuildingLosesItsResults) {
  GanchosCalculo ganchos = GanchosDePrueba();
  ganchos.MoverFicheros = [](const char* de, const char* a) {
    Movimientos().push_back(std::string(de) + ">" + (a ? a : "-"));
    return !(FallaEn2 && std::string(de) == "Mejora_3");
  };
  GanchosCalculoActuales motor(ganchos);
  for (bool falla : {false, true}) {
    SCOPED_TRACE(falla);
    FallaEn2 = falla;
    Movimientos().clear();
    GestorEdifActivo g;
    Proyecto(g, 3);
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3"}) SimularResultados(*g.GetEdificio(n));
    ASSERT_TRUE(g.EliminarEdificio("Mejora_1"));
    // The deleted building's files go first, then each later building's
    // files move down with it.
    EXPECT_EQ(Movimientos(), (std::vector<std::string>{"Mejora_1>-", "Mejora_2>Mejora_1", "Mejora_3>Mejora_2"}));
    EXPECT_TRUE(g.GetEdificio("Viejo")->TieneResultados());
    EXPECT_TRUE(g.GetEdificio("Mejora_1")->TieneResultados());
    EXPECT_EQ(g.GetEdificio("Mejora_2")->TieneResultados(), !falla) << "files that could not follow take the results";
  }
  Movimientos().clear();
  GestorEdifActivo g;
  Proyecto(g, 1);
  ASSERT_TRUE(g.CrearReferencia());
  ASSERT_TRUE(g.EliminarEdificio("Referencia"));
  EXPECT_EQ(Movimientos(), (std::vector<std::string>{"Referencia>-"}));
}

}  // namespace
