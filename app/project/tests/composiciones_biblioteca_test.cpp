#include "app/project/composiciones_biblioteca.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/model/composicion.h"
#include "app/model/edificio.h"
#include "app/project/tests/ayudas.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;
namespace bib = biblioteca;

namespace {

constexpr const char* kMuro = "Muros_exterior-interior";

class BibliotecaComposiciones : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pv_bib_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ruta_ = dir_ / "Composiciones.xml";
    fs::copy_file(RutaFixture("composiciones_pequena.xml"), ruta_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  Biblioteca Abrir() {
    auto l = AbrirComposiciones(ruta_);
    EXPECT_FALSE(l.error.has_value());
    return l.biblioteca;
  }
  std::vector<std::string> Nombres(const std::string& subtipo) {
    std::vector<std::string> r;
    for (const auto& f : bib::Lista(Abrir(), kMuro, subtipo, 7.69f, 25).filas) r.push_back(f.nombre);
    return r;
  }
  std::string Contenido() const {
    std::ifstream f(ruta_, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  fs::path dir_, ruta_;
};

TEST(BibliotecaComposicionesValores, UYPesoDeUnaCapaSegunElTipo) {
  struct Caso {
    const char* rterm;
    float hi, he;
    const char* u;
  };
  const Caso casos[] = {{"0,5", 7.69f, 25, "1,49"}, {"0.5", 7.69f, 25, "1,49"}, {"0,5", 7.69f, 9999, "1,59"}};
  for (const Caso& c : casos) {
    const auto v = bib::Valores({CapaBiblioteca{"g", "m", "0,2", "1", "1000", "1", "1", c.rterm, "X", "cte"}}, c.hi,
                                c.he);
    EXPECT_EQ(rtl::NumeroATextoComa(v.U, 2), c.u) << c.rterm << " " << c.he;
    EXPECT_FLOAT_EQ(v.peso, 200);
  }
}

TEST_F(BibliotecaComposiciones, ListaDeUnSubtipoYDeTodos) {
  const Biblioteca b = Abrir();
  const auto todos = bib::Lista(b, kMuro, bib::kTodos, 7.69f, 25);
  ASSERT_EQ(todos.filas.size(), 6u);
  EXPECT_EQ(todos.filas[4].nombre, "Tercera 1");
  EXPECT_EQ(todos.filas[4].subtipo, "Tercer subtipo");
  EXPECT_EQ(todos.filas[4].posicion, 0);
  EXPECT_EQ(todos.filas[3].subtipo, "Una sola");
  // Fábrica A: R 0,35.
  EXPECT_FLOAT_EQ(todos.filas[0].U, 1.0f / (1 / 7.69f + 0.35f + 1 / 25.0f));
  const auto uno = bib::Lista(b, kMuro, "tercer SUBTIPO", 7.69f, 25);
  ASSERT_EQ(uno.filas.size(), 2u);
  EXPECT_EQ(uno.filas[1].posicion, 1);
  EXPECT_NE(bib::Lista(b, kMuro, "No existe", 7.69f, 25).falta, "");
  EXPECT_NE(bib::Lista(b, "Muros_interior-interior", bib::kTodos, 7.69f, 7.69f).falta, "");
}

TEST_F(BibliotecaComposiciones, MoverIntercambiaConLaVecinaYSeGuarda) {
  Biblioteca b = Abrir();
  EXPECT_EQ(bib::Mover(b, kMuro, "Fachadas de fábrica", 1, false), "");  // last but one down: last
  EXPECT_EQ(Nombres("Fachadas de fábrica"), (std::vector<std::string>{"Fábrica A", "Fábrica C", "Fábrica B"}));
  b = Abrir();
  EXPECT_EQ(bib::Mover(b, kMuro, "Fachadas de fábrica", 1, true), "");  // second up: first
  EXPECT_EQ(Nombres("Fachadas de fábrica"), (std::vector<std::string>{"Fábrica C", "Fábrica A", "Fábrica B"}));
  b = Abrir();
  EXPECT_EQ(bib::Mover(b, kMuro, "Fachadas de fábrica", 0, true), "");  // past the end: nothing
  EXPECT_EQ(Nombres("Fachadas de fábrica"), (std::vector<std::string>{"Fábrica C", "Fábrica A", "Fábrica B"}));
  // The layers travel with their construction.
  const auto c = bib::ComposicionEn(Abrir(), kMuro, "Fachadas de fábrica", 2);
  EXPECT_EQ(Biblioteca::Capas(c.nodo).size(), 2u);
}

TEST_F(BibliotecaComposiciones, EliminarYAnadirAlFinal) {
  Biblioteca b = Abrir();
  EXPECT_EQ(bib::Eliminar(b, kMuro, "Fachadas de fábrica", 1), "");
  EXPECT_EQ(Nombres("Fachadas de fábrica"), (std::vector<std::string>{"Fábrica A", "Fábrica C"}));
  b = Abrir();
  const auto capas = Biblioteca::Capas(bib::ComposicionEn(b, kMuro, "Una sola", 0).nodo);
  EXPECT_EQ(bib::Anadir(b, kMuro, "Fachadas de fábrica", "Fábrica A", capas), "");
  EXPECT_EQ(Nombres("Fachadas de fábrica"), (std::vector<std::string>{"Fábrica A", "Fábrica C", "Fábrica A"}));
  const auto nueva = Biblioteca::Capas(bib::ComposicionEn(Abrir(), kMuro, "Fachadas de fábrica", 2).nodo);
  ASSERT_EQ(nueva.size(), 1u);
  EXPECT_EQ(nueva[0].especificacion, "Enlucido de yeso");
  EXPECT_EQ(nueva[0].rterm, "0.5");
  EXPECT_NE(bib::Anadir(b, kMuro, "Sin tal subtipo", "X", capas), "");
}

TEST_F(BibliotecaComposiciones, UnaEscrituraFallidaLoDiceYDejaElFichero) {
  const std::string antes = Contenido();
  Biblioteca b = Abrir();
  b.destino = dir_ / "no existe" / "Composiciones.xml";  // a folder that cannot be written
  const std::string error = bib::Eliminar(b, kMuro, "Fachadas de fábrica", 0);
  EXPECT_NE(error.find("No se pudo guardar la biblioteca de construcciones"), std::string::npos) << error;
  EXPECT_EQ(Contenido(), antes);
}

TEST_F(BibliotecaComposiciones, AsignarCreaLosMaterialesYLaU) {
  Edificio e;
  Biblioteca b = Abrir();
  const auto capasA = Biblioteca::Capas(bib::ComposicionEn(b, kMuro, "Fachadas de fábrica", 0).nodo);
  bib::Asignar(e, 0, "Fábrica A", capasA, kMuro, 7.69f, 25);
  const composicion* c = e.GetComposicion(0);
  ASSERT_EQ(c->NumCapas(), 2);
  EXPECT_EQ(c->NombreComposicion, "Fábrica A");
  EXPECT_FLOAT_EQ(c->U, 1.0f / (1 / 7.69f + 0.3f + 0.05f + 1 / 25.0f));
  EXPECT_EQ(e.NumMateriales(), 2);
  const material* m = c->GetCapa(0);
  EXPECT_EQ(m->Nombre_material, "Ladrillo perforado");
  EXPECT_EQ(m->Material, "Ladrillo perforado");
  EXPECT_EQ(m->Grupo, "Fábricas de ladrillo");
  EXPECT_FLOAT_EQ(m->Espesor, 0.15f);
  EXPECT_FLOAT_EQ(m->Conductividad, 0.5f);
  EXPECT_EQ(m->Iniciales, "LP");
  EXPECT_EQ(m->Aplicacion, "M");
  EXPECT_EQ(m->Pertenece_a_base_de_datos_CTE, "SI");
  EXPECT_EQ(c->GetCapa(1)->Pertenece_a_base_de_datos_CTE, "NO");  // "nocte"

  // The same layer twice: one material used twice ("CTE" is not "cte" but is not compared).
  const auto capasB = Biblioteca::Capas(bib::ComposicionEn(b, kMuro, "Fachadas de fábrica", 1).nodo);
  bib::Asignar(e, 1, "Fábrica B", capasB, kMuro, 7.69f, 25);
  EXPECT_EQ(e.NumMateriales(), 2);
  EXPECT_EQ(e.GetComposicion(1)->GetCapa(0), e.GetComposicion(1)->GetCapa(1));
  EXPECT_EQ(e.GetComposicion(1)->GetCapa(0), m);
  EXPECT_EQ(m->GetUsos(), 3);

  // Re-assigning the same construction to slot 0 keeps one material per layer.
  bib::Asignar(e, 0, "Fábrica A", capasA, kMuro, 7.69f, 25);
  EXPECT_EQ(e.NumMateriales(), 2);

  // A roof slot: "F" on the new material; a shared one keeps its "M".
  const auto cubierta = Biblioteca::Capas(
      bib::ComposicionEn(b, "Forjados_exterior-interior", "Cubiertas planas", 0).nodo);
  bib::Asignar(e, 17, "Cubierta A", cubierta, "Forjados_exterior-interior", 10, 25);
  EXPECT_EQ(e.GetComposicion(17)->GetCapa(0)->Aplicacion, "M");
  const auto solera = Biblioteca::Capas(bib::ComposicionEn(b, "Forjados_interior-terreno", "Soleras", 0).nodo);
  bib::Asignar(e, 17, "Solera", solera, "Forjados_interior-terreno", 5.88f, 9999);
  EXPECT_EQ(e.GetComposicion(17)->GetCapa(0)->Aplicacion, "F");
  EXPECT_EQ(e.GetComposicion(17)->GetCapa(0)->Pertenece_a_base_de_datos_CTE, "SI");
}

TEST_F(BibliotecaComposiciones, LasCapasDeUnaComposicionDelEdificioSeEscribenConComa) {
  Edificio e;
  Biblioteca b = Abrir();
  bib::Asignar(e, 0, "Fábrica A", Biblioteca::Capas(bib::ComposicionEn(b, kMuro, "Fachadas de fábrica", 0).nodo),
               kMuro, 7.69f, 25);
  const auto capas = bib::CapasDe(*e.GetComposicion(0));
  ASSERT_EQ(capas.size(), 2u);
  EXPECT_EQ(capas[0].espesor, "0,150");
  EXPECT_EQ(capas[0].k, "0,500");
  EXPECT_EQ(capas[0].den, "1000,00");
  EXPECT_EQ(capas[0].rterm, "0,300");
  EXPECT_EQ(capas[0].cte, "cte");
  EXPECT_EQ(capas[1].cte, "nocte");
  EXPECT_EQ(capas[1].especificacion, "Enlucido de yeso");
}

}  // namespace
