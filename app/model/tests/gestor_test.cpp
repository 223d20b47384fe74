#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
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
// them is marked added. A duplicate of the added building is a variant of
// it, rated against it.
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
  EXPECT_EQ(g.OrigenReferencia(g.activo), g.GetEdificio("Mejora_2"));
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

namespace {

// What a copy keeps of its source until the certifier changes it: the use
// (the main window's use and the use text) and the spaces (each zone's
// name and floor area, in order). Its place and everything else are no
// part of it.
TEST(GestorEdifActivo, ACopyIsLikeItsSourceByItsUseAndItsSpaces) {
  struct Caso {
    const char* nombre;
    std::function<void(Edificio&)> cambio;
    bool uso, espacios;
  };
  const auto datos = [](auto f) {
    return [f](Edificio& e) {
      DatosGenerales d = e.GetDatosGenerales();
      f(d);
      e.SetDatosGenerales(d);
    };
  };
  const Caso casos[] = {
      {"una copia", [](Edificio&) {}, true, true},
      {"otro lugar y otra medida", [](Edificio& e) {
         Localizacion l = e.GetLocalizacion();
         l.Provincia = "Soria";
         l.asnm = 1063;
         e.SetLocalizacion(l);
         Marcar(&e, "mejorada");
       }, true, true},
      {"otro uso", datos([](DatosGenerales& d) { d.PerfilUso = 6; }), false, true},
      {"otro texto de uso", datos([](DatosGenerales& d) { d.Uso = "Comercial"; }), false, true},
      {"otro suelo", [](Edificio& e) { e.GetRecinto(1)->Suelo_habitable_m2 = 41; }, true, false},
      {"otro nombre de un espacio", [](Edificio& e) { e.GetRecinto(0)->Nombre = "Planta baja"; }, true, false},
      {"otro volumen", [](Edificio& e) { e.GetRecinto(0)->Volumen_total_m3 = 999; }, true, true},
      {"un espacio más", [](Edificio& e) { e.AnadirRecinto(new Recinto()); }, true, false},
      {"un espacio menos", [](Edificio& e) { e.BorrarRecinto(1); }, true, false},
      {"otro uso y otro suelo", [&](Edificio& e) {
         datos([](DatosGenerales& d) { d.PerfilUso = 1; })(e);
         e.GetRecinto(0)->Suelo_habitable_m2 = 1;
       }, false, false},
  };
  Edificio fuente;
  fuente.AnadirRecinto(new Recinto());
  fuente.GetRecinto(0)->Nombre = "Vivienda";
  fuente.GetRecinto(0)->Suelo_habitable_m2 = 150;
  fuente.GetRecinto(1)->Nombre = "Garaje";
  fuente.GetRecinto(1)->Suelo_habitable_m2 = 40;
  for (const Caso& c : casos) {
    Edificio copia(fuente);
    c.cambio(copia);
    const GestorEdifActivo::Parecido p = GestorEdifActivo::ParecidoA(copia, fuente);
    EXPECT_EQ(p.uso, c.uso) << c.nombre;
    EXPECT_EQ(p.espacios, c.espacios) << c.nombre;
    EXPECT_EQ(p.Grado(), static_cast<int>(c.uso) + static_cast<int>(c.espacios)) << c.nombre;
    const GestorEdifActivo::Parecido q = GestorEdifActivo::ParecidoA(fuente, copia);
    EXPECT_EQ(q.uso, p.uso) << c.nombre << ": the same both ways";
    EXPECT_EQ(q.espacios, p.espacios) << c.nombre << ": the same both ways";
  }
}

// Every sequence of "Añadir" (a file of one building, of a base and its
// variant, of a base, an added building and its variant, or the project as
// saved; elsewhere, or at the place of the project's base), "Duplicar" and
// "Borrar" of each building and a save and reopen (as today's files keep
// the buildings' bases, and as the earlier releases' files did: without
// «EdificioBase», and without «EdificioAnadido» either), up to a length,
// against a plain model of what each step does: each building is named by a
// label and knows the label of the base it is rated against ("" for the
// project's base "Viejo"), its place and its kind (its use and its spaces,
// which a copy keeps). A file brings each building at a place of its own,
// or every one at the project's base's place; a file's variant is of its
// base's kind, every other building of a kind of its own (or of the base's
// use). Reading never moves a building: one whose file names no base is
// read under the base before it that it is most like and that stands at
// its place; like bases that all stand elsewhere, a base of its own; where
// nothing tells, the file's base's variant where it stands at that base's
// place, else of the nearest base of its own before it there, else a base
// of its own. Only a variant that names its base takes the base's place (as
// an open does, which names each variant that moved), and keeps it over
// every later step; its summer months stay its own.
// The reopens of a file without «EdificioBase» in which two bases stand
// at one place, each building's base checked all the same.
int reabiertosConBasesJuntas = 0;

class Origenes {
 public:
  struct Modelo {
    std::string etiqueta, base;
  };
  // What a building holds of its place (Edificio::MismoLugar): its
  // location but the summer months and the weather year's latitude, the
  // data set its postal code names and the zone box.
  struct Lugar {
    Localizacion l;
    std::string conjunto;
    bool caja = false;
    bool operator==(const Lugar&) const = default;
  };

  // What a copy keeps of its source (GestorEdifActivo::ParecidoA): the
  // main window's use and the spaces, here one zone's floor area.
  struct Tipo {
    int uso = 0;
    float espacios = 0;
    bool operator==(const Tipo&) const = default;
  };

  // How a file keeps the buildings' bases: as today's writer does, as the
  // release before «EdificioBase» (an added base marked, its copies not),
  // as the releases before «EdificioAnadido» (no mark at all).
  enum class Formato { Actual, SinBase, SinMarcas };
  // Where a file's buildings stand, and of what kind its bases are: each at
  // a place of its own, of a kind of its own; every one at the project's
  // base's place, of kinds of their own; there, of the base's use.
  enum class Donde { Aparte, EnLaBase, EnLaBaseConSuUso };

  explicit Origenes(GestorEdifActivo& g) : g_(&g) {
    g.Reiniciar();
    Marcar(g.activo, Nueva());
    Situar(g.activo);
    Tipar(g.activo, NuevoTipo());
    modelo_.push_back({Marca(g, "Viejo"), ""});
  }

  std::size_t Tamano() const { return modelo_.size(); }

  // "Añadir" of a file that holds, in order, buildings whose base is the
  // file's base (named, kVarianteDeViejo, or not, 0), an added base (-1) or
  // the file's j-th building (j), as
  // the reader gives them (GestorEdifActivo::EnlazarLeidos).
  // `desde`: the buildings whose places and kinds the file keeps (the
  // project saved); none, as `donde` says.
  bool Anadir(const std::vector<int>& bases, Donde donde = Donde::Aparte,
              const std::vector<const Edificio*>& desde = {}) {
    if (modelo_.size() + bases.size() > 6) return false;
    std::vector<std::string> nombres;
    std::vector<Modelo> nuevos;
    const Edificio* viejo = g_->GetEdificio("Viejo");
    for (std::size_t k = 0; k < bases.size(); ++k) {
      const std::string nombre = kNombres[modelo_.size() + k + 1];
      EXPECT_TRUE(g_->CrearMejora(nombre));
      g_->activo->MarcarAnadido(true);  // as the reader makes each
      Marcar(g_->activo, Nueva());
      if (k < desde.size()) {
        Copiar(g_->activo, *desde[k]);
        Tipar(g_->activo, TipoDe(*desde[k]));
      } else {
        if (donde == Donde::Aparte)
          Situar(g_->activo);
        else
          Copiar(g_->activo, *viejo);
        // A variant of the file is of its base's kind.
        const int b = bases[k];
        if (k > 0 && (b >= 0 || b == GestorEdifActivo::kVarianteDeViejo))
          Tipar(g_->activo, tipos_.at(nuevos[b > 0 ? static_cast<std::size_t>(b) : 0].etiqueta));
        else
          Tipar(g_->activo, NuevoTipo(donde == Donde::EnLaBaseConSuUso ? tipos_.at(modelo_[0].etiqueta).uso : -1));
      }
      nombres.push_back(nombre);
      nuevos.push_back({Marca(*g_, nombre), ""});
    }
    const std::vector<bool> nombradas = Leidas(nuevos, bases, true);
    g_->EnlazarLeidos(nombres, bases, true);
    // The file's variants that name their base and stand elsewhere take
    // their base's place, and only they; the project's buildings and the
    // file's other buildings stay where they are.
    std::vector<std::string> esperados;
    for (std::size_t k = 0; k < nuevos.size(); ++k) {
      const Modelo& m = nuevos[k];
      if (nombradas[k] && !(lugares_.at(m.etiqueta) == lugares_.at(m.base))) esperados.push_back(nombres[k]);
    }
    std::vector<std::string> movidos;
    for (const GestorEdifActivo::LugarTomado& t : g_->LlevarLugaresAVariantes()) {
      movidos.push_back(t.variante);
      // What it held before: its own place, whose summer months it keeps.
      Localizacion l = t.antes;
      l.mesmin = l.mesmax = 0;
      l.latitud = 0;
      const std::string etiqueta = Marca(*g_, t.variante);
      EXPECT_EQ((Lugar{l, ConjuntoDeDatos(t.codigoPostalAntes), t.zonaModificadaAntes}), lugares_.at(etiqueta))
          << t.variante;
      std::string base;
      for (const Modelo& m : nuevos)
        if (m.etiqueta == etiqueta) base = m.base;
      EXPECT_EQ(Marca(*g_, t.base), base) << t.variante;
    }
    EXPECT_EQ(movidos, esperados);
    for (const Modelo& m : nuevos) {
      // Its postal code is its own while it names the data set its base's
      // does; otherwise it takes its base's field.
      if (lugares_.at(m.etiqueta).conjunto != lugares_.at(m.base).conjunto) codigos_[m.etiqueta] = codigos_.at(m.base);
      lugares_[m.etiqueta] = lugares_.at(m.base);
    }
    modelo_.insert(modelo_.end(), nuevos.begin(), nuevos.end());
    return true;
  }

  // The project as a file keeps it, added to itself.
  bool AnadirGuardado() {
    std::vector<int> bases;
    std::vector<const Edificio*> desde;
    for (std::size_t k = 0; k < modelo_.size(); ++k) {
      bases.push_back(g_->BaseEnFichero(Nombre(k)));
      desde.push_back(g_->GetEdificio(Nombre(k)));
    }
    return Anadir(bases, Donde::Aparte, desde);
  }

  bool Duplicar(std::size_t i) {
    if (modelo_.size() >= 6) return false;
    EXPECT_TRUE(g_->ActivarEdificio(Nombre(i)));
    EXPECT_TRUE(g_->DuplicarActivo());
    Marcar(g_->activo, Nueva());
    const std::string etiqueta = Marca(*g_, Nombre(modelo_.size()));
    modelo_.push_back({etiqueta, modelo_[i].base});
    lugares_[etiqueta] = lugares_.at(modelo_[i].etiqueta);
    tipos_[etiqueta] = tipos_.at(modelo_[i].etiqueta);
    meses_[etiqueta] = meses_.at(modelo_[i].etiqueta);
    codigos_[etiqueta] = codigos_.at(modelo_[i].etiqueta);
    return true;
  }

  bool Borrar(std::size_t i) {
    if (i == 0 && modelo_.size() == 1) {
      EXPECT_FALSE(g_->EliminarEdificio("Viejo"));
      return false;
    }
    EXPECT_TRUE(g_->EliminarEdificio(Nombre(i)));
    const Modelo ido = modelo_[i];
    modelo_.erase(modelo_.begin() + static_cast<std::ptrdiff_t>(i));
    if (i == 0) {
      // The first variant of "Viejo" left is "Viejo", else the first
      // building left, with every building of its origin.
      std::size_t elegido = 0;
      for (std::size_t k = 0; k < modelo_.size(); ++k)
        if (modelo_[k].base.empty()) {
          elegido = k;
          break;
        }
      const Modelo nuevo = modelo_[elegido];
      modelo_.erase(modelo_.begin() + static_cast<std::ptrdiff_t>(elegido));
      modelo_.insert(modelo_.begin(), nuevo);
      if (!nuevo.base.empty())
        for (Modelo& m : modelo_)
          if (m.base == nuevo.base) m.base.clear();
    } else if (ido.base == ido.etiqueta) {
      // An added base: its first copy left is the base.
      std::string sucesor;
      for (Modelo& m : modelo_)
        if (m.base == ido.etiqueta) {
          if (sucesor.empty()) sucesor = m.etiqueta;
          m.base = sucesor;
        }
    }
    return true;
  }

  // "Guardar" and "Abrir": what a file of that format keeps of each
  // building, given back by the reader to a fresh holder. Every building
  // stands where it stood; today's file gives each its base, and so does a
  // file without «EdificioBase», wherever bases share a place: a copy keeps
  // its source's kind, so it is read under its base, or under a base no
  // file can tell from it (of its kind and at its place: "Añadir" of the
  // project itself), which is rated alike. A file without the mark of an
  // added base either tells it from a variant only by its place: it gives
  // each its base where no two bases stand at one place.
  void GuardarYAbrir(GestorEdifActivo& nuevo, Formato formato = Formato::Actual) {
    std::vector<std::string> nombres;
    std::vector<int> bases;
    for (std::size_t k = 0; k < modelo_.size(); ++k) {
      nombres.push_back(Nombre(k));
      const int b = k == 0 ? 0 : g_->BaseEnFichero(Nombre(k));
      bases.push_back(formato == Formato::Actual                                       ? b
                      : formato == Formato::SinBase && b == GestorEdifActivo::kBaseAnadida ? b
                                                                                           : 0);
    }
    bool aparte = true;  // every base at a place of its own
    for (std::size_t j = 0; j < modelo_.size(); ++j)
      for (std::size_t k = j + 1; k < modelo_.size(); ++k)
        if (Base(j) && Base(k) && lugares_.at(modelo_[j].etiqueta) == lugares_.at(modelo_[k].etiqueta)) aparte = false;
    if (formato == Formato::SinBase && !aparte) ++reabiertosConBasesJuntas;
    const std::vector<Modelo> antes = modelo_;
    std::vector<Modelo> leidos = modelo_;
    for (std::size_t k = 1; k < leidos.size(); ++k) leidos[k].base = "";
    Leidas(leidos, bases, false);
    const auto gemelas = [&](const std::string& x, const std::string& y) {
      const std::string& bx = x.empty() ? modelo_[0].etiqueta : x;
      const std::string& by = y.empty() ? modelo_[0].etiqueta : y;
      return tipos_.at(bx) == tipos_.at(by) && lugares_.at(bx) == lugares_.at(by);
    };
    for (std::size_t k = 0; k < leidos.size(); ++k) {
      const std::string& b = leidos[k].base;
      const std::string& a = antes[k].base;
      if (formato == Formato::Actual) {
        EXPECT_EQ(b, a) << Nombre(k);
      } else if (formato == Formato::SinBase) {
        EXPECT_TRUE(b == a || (k > 0 && a != antes[k].etiqueta && gemelas(a, b)))
            << Nombre(k) << ": " << b << " en lugar de " << a;
      } else if (aparte) {
        EXPECT_EQ(b, a) << Nombre(k);
      }
      modelo_[k].base = b;
    }
    nuevo.Reiniciar();
    for (std::size_t k = 0; k < modelo_.size(); ++k) {
      if (k > 0) {
        EXPECT_TRUE(nuevo.CrearMejora(nombres[k]));
      }
      Marcar(nuevo.GetEdificio(nombres[k]), Marca(*g_, nombres[k]));
      Copiar(nuevo.GetEdificio(nombres[k]), *g_->GetEdificio(nombres[k]));
      Tipar(nuevo.GetEdificio(nombres[k]), tipos_.at(Marca(*g_, nombres[k])));
    }
    nuevo.EnlazarLeidos(nombres, bases, false);
    g_ = &nuevo;
    // A file the program wrote: every variant is where its base is already.
    EXPECT_TRUE(g_->LlevarLugaresAVariantes().empty());
  }

  // Every building where the model has it, rated against the base the
  // model gives, marked added only as a base of its own, and the same after
  // "Referencia" is made for it.
  void Comprobar(const std::string& pasos) {
    SCOPED_TRACE(pasos);
    // No step moves a variant from its base (so nothing is left to take).
    EXPECT_TRUE(g_->LlevarLugaresAVariantes().empty());
    EXPECT_EQ(g_->NumEdificios(), static_cast<int>(modelo_.size()));
    for (std::size_t k = 0; k < 6; ++k) {
      const std::string nombre = Nombre(k);
      if (k >= modelo_.size()) {
        EXPECT_EQ(g_->GetEdificio(nombre), nullptr) << nombre;
        continue;
      }
      const Modelo& m = modelo_[k];
      const Edificio* e = g_->GetEdificio(nombre);
      ASSERT_NE(e, nullptr) << nombre;
      EXPECT_EQ(e->GetDatosGenerales().MedidaMejora, m.etiqueta) << nombre;
      const Edificio* base = g_->OrigenReferencia(e);
      ASSERT_NE(base, nullptr) << nombre;
      EXPECT_EQ(base->GetDatosGenerales().MedidaMejora, m.base.empty() ? modelo_[0].etiqueta : m.base) << nombre;
      EXPECT_EQ(e->Anadido(), k > 0 && m.base == m.etiqueta) << nombre;
      EXPECT_EQ(e->Origen() == 0, m.base.empty()) << nombre;
      EXPECT_EQ(base->Origen(), e->Origen()) << nombre;
      // What the file keeps: the base's position among the buildings.
      int enFichero = k > 0 && m.base.empty() ? GestorEdifActivo::kVarianteDeViejo : 0;
      if (k > 0 && m.base == m.etiqueta) enFichero = GestorEdifActivo::kBaseAnadida;
      for (std::size_t j = 1; j < modelo_.size() && !m.base.empty() && m.base != m.etiqueta; ++j)
        if (modelo_[j].etiqueta == m.base) enFichero = static_cast<int>(j);
      EXPECT_EQ(g_->BaseEnFichero(nombre), enFichero) << nombre;
      // Where its base stands, with summer months of its own.
      EXPECT_EQ(LugarDe(*e), lugares_.at(m.base.empty() ? modelo_[0].etiqueta : m.base)) << nombre;
      EXPECT_TRUE(e->MismoLugar(*base)) << nombre;
      EXPECT_EQ(e->GetLocalizacion().mesmin, meses_.at(m.etiqueta)) << nombre;
      EXPECT_EQ(e->GetDatosGenerales().CodigoPostal, codigos_.at(m.etiqueta)) << nombre;
      EXPECT_EQ(TipoDe(*e), tipos_.at(m.etiqueta)) << nombre;
    }
  }

  // The reference made for each building is a copy of its base, of its
  // origin and not marked.
  void ComprobarReferencias(const std::string& pasos) {
    SCOPED_TRACE(pasos);
    for (std::size_t k = 0; k < modelo_.size(); ++k) {
      ASSERT_TRUE(g_->ActivarEdificio(Nombre(k)));
      ASSERT_TRUE(g_->CrearReferencia());
      const Edificio* r = g_->GetEdificio("Referencia");
      const Modelo& m = modelo_[k];
      EXPECT_EQ(r->GetDatosGenerales().MedidaMejora, m.base.empty() ? modelo_[0].etiqueta : m.base) << Nombre(k);
      EXPECT_FALSE(r->Anadido());
      EXPECT_EQ(r->Origen(), g_->GetEdificio(Nombre(k))->Origen());
      EXPECT_EQ(g_->OrigenReferencia(r), g_->OrigenReferencia(g_->GetEdificio(Nombre(k))));
      EXPECT_TRUE(r->MismoLugar(*g_->OrigenReferencia(r))) << Nombre(k);
    }
    EXPECT_TRUE(g_->EliminarEdificio("Referencia"));
  }

 private:
  static std::string Nombre(std::size_t k) { return k == 0 ? "Viejo" : kNombres[k + 1]; }
  // Building k is a base: "Viejo" or a base of its own.
  bool Base(std::size_t k) const { return k == 0 || modelo_[k].base == modelo_[k].etiqueta; }

  // The bases a reader gives the buildings of a file, in its order, as
  // GestorEdifActivo::EnlazarLeidos reads `bases` (with `anadidos` the
  // file's base is an added base, else the project's, base ""): which of
  // them name their base.
  std::vector<bool> Leidas(std::vector<Modelo>& leidos, const std::vector<int>& bases, bool anadidos) const {
    std::vector<bool> nombrada(leidos.size(), false);
    const auto lugar = [&](std::size_t k) { return lugares_.at(leidos[k].etiqueta); };
    // A base: the file's, or one of its own.
    const auto propia = [&](std::size_t k) { return k == 0 || leidos[k].base == leidos[k].etiqueta; };
    // What building k shares with building j: its use, its spaces.
    const auto grado = [&](std::size_t k, std::size_t j) {
      const Tipo& x = tipos_.at(leidos[k].etiqueta);
      const Tipo& y = tipos_.at(leidos[j].etiqueta);
      return (x.uso == y.uso ? 1 : 0) + (x.espacios == y.espacios ? 1 : 0);
    };
    leidos[0].base = anadidos ? leidos[0].etiqueta : "";
    for (std::size_t k = 1; k < leidos.size(); ++k) {
      const int b = bases[k];
      Modelo& m = leidos[k];
      if (b == GestorEdifActivo::kBaseAnadida) {
        m.base = m.etiqueta;
        continue;
      }
      if (b == GestorEdifActivo::kVarianteDeViejo) {
        m.base = leidos[0].base;
        nombrada[k] = true;
        continue;
      }
      if (b >= 1 && static_cast<std::size_t>(b) != k &&
          bases[static_cast<std::size_t>(b)] == GestorEdifActivo::kBaseAnadida) {
        m.base = leidos[static_cast<std::size_t>(b)].etiqueta;
        nombrada[k] = true;
        continue;
      }
      // The bases before it it is most like; those of them at its place.
      std::vector<std::size_t> todas, parecidas, aqui;
      int mejor = 0;
      for (std::size_t j = 0; j < k; ++j) {
        if (!propia(j)) continue;
        todas.push_back(j);
        if (grado(k, j) > mejor) {
          mejor = grado(k, j);
          parecidas.clear();
        }
        if (mejor > 0 && grado(k, j) == mejor) parecidas.push_back(j);
      }
      for (std::size_t j : parecidas)
        if (lugar(j) == lugar(k)) aqui.push_back(j);
      m.base = m.etiqueta;
      if (aqui.size() == 1) {
        m.base = leidos[aqui[0]].base;
      } else if (parecidas.empty() || !aqui.empty()) {
        const std::vector<std::size_t>& entre = aqui.empty() ? todas : aqui;
        if (entre[0] == 0 && lugar(0) == lugar(k)) {
          m.base = leidos[0].base;
        } else {
          for (std::size_t i = entre.size(); i-- > 0;)
            if (entre[i] != 0 && lugar(entre[i]) == lugar(k)) {
              m.base = leidos[entre[i]].etiqueta;
              break;
            }
        }
      }
    }
    return nombrada;
  }
  std::string Nueva() { return "e" + std::to_string(++etiquetas_); }

  static Lugar LugarDe(const Edificio& e) {
    Localizacion l = e.GetLocalizacion();
    l.mesmin = l.mesmax = 0;
    l.latitud = 0;
    return {l, ConjuntoDeDatos(e.GetDatosGenerales().CodigoPostal), e.ZonaModificada()};
  }

  static Tipo TipoDe(const Edificio& e) {
    return {e.GetDatosGenerales().PerfilUso, e.NumRecintos() > 0 ? e.GetRecinto(0)->Suelo_habitable_m2 : 0.0f};
  }
  // A kind no other building has (of the use `uso`, when one is given).
  Tipo NuevoTipo(int uso = -1) {
    ++tiposNuevos_;
    return {uso >= 0 ? uso : 10 + tiposNuevos_, 100.0f + static_cast<float>(tiposNuevos_)};
  }
  // The building just labelled made of kind `t`.
  void Tipar(Edificio* e, const Tipo& t) {
    DatosGenerales d = e->GetDatosGenerales();
    d.PerfilUso = t.uso;
    e->SetDatosGenerales(d);
    e->GetRecinto(0)->Suelo_habitable_m2 = t.espacios;
    tipos_[d.MedidaMejora] = t;
  }

  // A place of its own for the building just labelled, from its label's
  // number: every field differs from every other label's.
  void Situar(Edificio* e) {
    const int n = etiquetas_;
    Localizacion l = e->GetLocalizacion();
    l.Provincia = "Provincia " + std::to_string(n);
    l.Municipio = "Municipio " + std::to_string(n);
    l.asnm = 100 * n;
    l.Pt = n % 2 == 0 ? 101325 : 101000 - n;
    l.latitud = 36.0f + 0.25f * static_cast<float>(n);  // its own: the weather year's
    l.ZonaClimatica = "Z" + std::to_string(n);
    l.zona_radiante = "R" + std::to_string(n);
    l.mesmin = n % 12;
    e->SetLocalizacion(l);
    DatosGenerales d = e->GetDatosGenerales();
    d.CodigoPostal = n % 3 == 0 ? "-2012" : std::to_string(46000 + n);
    e->SetDatosGenerales(d);
    e->MarcarZonaModificada(n % 2 == 1);
    const std::string etiqueta = e->GetDatosGenerales().MedidaMejora;
    lugares_[etiqueta] = LugarDe(*e);
    meses_[etiqueta] = l.mesmin;
    codigos_[etiqueta] = d.CodigoPostal;
  }

  // What the file keeps of `origen`: its place, summer months and postal
  // code, for the building just labelled.
  void Copiar(Edificio* e, const Edificio& origen) {
    e->TomarLugarDe(origen);
    Localizacion l = e->GetLocalizacion();
    l.mesmin = origen.GetLocalizacion().mesmin;
    e->SetLocalizacion(l);
    DatosGenerales d = e->GetDatosGenerales();
    d.CodigoPostal = origen.GetDatosGenerales().CodigoPostal;
    e->SetDatosGenerales(d);
    const std::string etiqueta = d.MedidaMejora;
    lugares_[etiqueta] = LugarDe(*e);
    meses_[etiqueta] = l.mesmin;
    codigos_[etiqueta] = d.CodigoPostal;
  }

  GestorEdifActivo* g_;
  std::vector<Modelo> modelo_;
  std::map<std::string, Lugar> lugares_;
  std::map<std::string, Tipo> tipos_;
  int tiposNuevos_ = 0;
  std::map<std::string, int> meses_;
  std::map<std::string, std::string> codigos_;
  int etiquetas_ = 0;
};

// The steps of one sequence, by number: 0-3 "Añadir" (one building; base
// and variant; base, added building and its variant; the project itself),
// 4-6 "Añadir" at the place of the project's base (one building; base,
// added building and its variant; one building of the base's use), 7 save
// and reopen, 8+i "Duplicar" of building i, 14+i "Borrar" of it, 20 and 21
// save and reopen as the earlier releases' files keep the bases (without
// «EdificioBase»; without «EdificioAnadido» either).
constexpr int kAnadir = 7, kGuardar = 7, kDuplicar = 8, kBorrar = 14, kSinBase = 20, kSinMarcas = 21;
constexpr int kPasos = 22;

std::string NombrePaso(int p) {
  static const char* const anadir[] = {"Añadir(1)",
                                       "Añadir(base+variante)",
                                       "Añadir(base+añadido+variante)",
                                       "Añadir(el proyecto)",
                                       "Añadir(1 en el lugar de la base)",
                                       "Añadir(base+añadido+variante en el lugar de la base)",
                                       "Añadir(1 del uso de la base en su lugar)"};
  if (p < kAnadir) return anadir[p];
  if (p == kGuardar) return "Guardar+Abrir";
  if (p == kSinBase) return "Guardar+Abrir(sin EdificioBase)";
  if (p == kSinMarcas) return "Guardar+Abrir(sin marcas)";
  if (p < kBorrar) return "Duplicar(" + std::to_string(p - kDuplicar) + ")";
  return "Borrar(" + std::to_string(p - kBorrar) + ")";
}

// The buildings step `p` of "Añadir" brings.
std::size_t Traidos(int p, std::size_t n) {
  static const std::size_t traidos[] = {1, 2, 3, 0, 1, 3, 1};
  return p == 3 ? n : traidos[p];
}

}  // namespace

// Takes step `p` (numbered as above); false when it cannot be taken.
bool Dar(Origenes& o, int p, std::vector<std::unique_ptr<GestorEdifActivo>>& reabiertos) {
  using Donde = Origenes::Donde;
  if (p == 0) return o.Anadir({0});
  if (p == 1) return o.Anadir({0, 0});
  if (p == 2) return o.Anadir({0, -1, 1});
  if (p == 3) return o.AnadirGuardado();
  if (p == 4) return o.Anadir({0}, Donde::EnLaBase);
  if (p == 5) return o.Anadir({0, -1, 1}, Donde::EnLaBase);
  if (p == 6) return o.Anadir({0}, Donde::EnLaBaseConSuUso);
  if (p == kGuardar || p >= kSinBase) {
    reabiertos.push_back(std::make_unique<GestorEdifActivo>());
    o.GuardarYAbrir(*reabiertos.back(), p == kGuardar  ? Origenes::Formato::Actual
                                        : p == kSinBase ? Origenes::Formato::SinBase
                                                        : Origenes::Formato::SinMarcas);
    return true;
  }
  const std::size_t i = static_cast<std::size_t>(p < kBorrar ? p - kDuplicar : p - kBorrar);
  if (i >= o.Tamano()) return false;
  return p < kBorrar ? o.Duplicar(i) : o.Borrar(i);
}

// Whether step `p` can be taken on a project of `n` buildings (what Dar
// refuses, known before it is taken).
bool Posible(int p, std::size_t n) {
  if (p < kAnadir) return n + Traidos(p, n) <= 6;
  if (p == kGuardar || p >= kSinBase) return true;
  const std::size_t i = static_cast<std::size_t>(p < kBorrar ? p - kDuplicar : p - kBorrar);
  if (i >= n) return false;
  return p < kBorrar ? n < 6 : !(i == 0 && n == 1);
}

TEST(GestorEdifActivo, EveryBuildingKeepsItsOriginOverEverySequenceOfSteps) {
  constexpr int kLongitud = 4;
  int recorridas = 0;
  // Every sequence of up to kLongitud steps that can be taken, each taken
  // afresh from a new project and checked after its last step.
  std::function<void(std::vector<int>&, std::size_t)> recorrer = [&](std::vector<int>& pasos, std::size_t n) {
    for (int p = 0; p < kPasos && !HasFailure(); ++p) {
      if (!Posible(p, n)) continue;
      pasos.push_back(p);
      GestorEdifActivo g;
      std::vector<std::unique_ptr<GestorEdifActivo>> reabiertos;
      Origenes o(g);
      std::string nombre;
      for (int q : pasos) {
        nombre += (nombre.empty() ? "" : " ") + NombrePaso(q);
        EXPECT_TRUE(Dar(o, q, reabiertos)) << nombre;
      }
      o.Comprobar(nombre);
      o.ComprobarReferencias(nombre);
      ++recorridas;
      if (pasos.size() < kLongitud) recorrer(pasos, o.Tamano());
      pasos.pop_back();
    }
  };
  std::vector<int> pasos;
  reabiertosConBasesJuntas = 0;
  recorrer(pasos, 1);
  EXPECT_GT(recorridas, 5000);
  EXPECT_GT(reabiertosConBasesJuntas, 500);
}
