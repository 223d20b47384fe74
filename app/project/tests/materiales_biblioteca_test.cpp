#include "app/project/materiales_biblioteca.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/project/tests/ayudas.h"

namespace fs = std::filesystem;
namespace bib = biblioteca;

namespace {

constexpr const char* kMuro = "Muros_exterior-interior";
constexpr const char* kCubierta = "Forjados_exterior-interior";

class BibliotecaMateriales : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pv_mat_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ruta_ = dir_ / "Materiales.xml";
    fs::copy_file(RutaFixture("materiales_pequena.xml"), ruta_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  Biblioteca Abrir() {
    auto l = AbrirMateriales(ruta_);
    EXPECT_FALSE(l.error.has_value());
    return l.biblioteca;
  }
  std::vector<bib::FilaMaterial> Filas(const std::string& tipo, const std::string& seccion, const std::string& grupo) {
    return bib::CargarMateriales(Abrir(), tipo, seccion, grupo).filas;
  }
  // "name thickness rterm" of each row, the way a test can compare them.
  std::vector<std::string> Resumen(const std::string& tipo, const std::string& seccion, const std::string& grupo) {
    std::vector<std::string> r;
    for (const auto& f : Filas(tipo, seccion, grupo)) r.push_back(f.especificacion + " " + f.espesor + " " + f.rterm);
    return r;
  }
  std::string Contenido() const {
    std::ifstream f(ruta_, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  bib::FilaMaterial Fila(const std::string& tipo, const std::string& seccion, const std::string& grupo, int i) {
    return Filas(tipo, seccion, grupo).at(i);
  }

  fs::path dir_, ruta_;
};

TEST_F(BibliotecaMateriales, ListasPorOrientacionSeccionYGrupo) {
  EXPECT_EQ(bib::OrientacionMateriales("Muros_terreno-interior"), "verticales");
  EXPECT_EQ(bib::OrientacionMateriales(kCubierta), "horizontales");
  EXPECT_EQ(bib::GruposMateriales(Abrir(), kMuro, "nocte"), (std::vector<std::string>{"Todos", "Sin inercia", "Con inercia"}));

  const auto todos = Filas(kMuro, "cte", "Todos");
  ASSERT_EQ(todos.size(), 5u);
  EXPECT_EQ(todos[0].grupo, "Aislantes");
  EXPECT_EQ(todos[3].grupo, "Fábricas de bloque de hormigón convencional");
  EXPECT_EQ(todos[4].grupo, "Cámara de aire sin ventilar");
  EXPECT_EQ(todos[4].cte, "cte");
  EXPECT_EQ(Filas(kMuro, "cte", "Aislantes").size(), 3u);
  EXPECT_EQ(Filas(kCubierta, "cte", "Todos").size(), 1u);  // a roof reads the horizontal library
  EXPECT_TRUE(Filas(kMuro, "cte", "No existe").empty());

  Biblioteca b = Abrir();
  b.raiz.getChildNode("verticales").deleteNodeContent();
  const auto falta = bib::CargarMateriales(b, kMuro, "cte", "Todos");
  EXPECT_TRUE(falta.filas.empty());
  EXPECT_NE(falta.falta.find("verticales"), std::string::npos) << falta.falta;
}

TEST_F(BibliotecaMateriales, ColumnasMostradas) {
  const auto mw = bib::ColumnasMostradas(Fila(kMuro, "cte", "Aislantes", 0));
  EXPECT_EQ(mw, (std::array<std::string, 7>{"MW Lana mineral (0,040 m)", "0,040", "40", "1000", "1", "1,000", "0,040"}));
  // Air gaps and the "Sin inercia" group show no conductivity, density or specific heat.
  const auto camara = bib::ColumnasMostradas(Fila(kMuro, "cte", "Cámara de aire sin ventilar", 0));
  EXPECT_EQ(camara, (std::array<std::string, 7>{"Cámara de aire sin ventilar (0,010 m)", "", "", "", "1", "0,150",
                                                "0,010"}));
  const auto placa = bib::ColumnasMostradas(Fila(kMuro, "nocte", "Sin inercia", 0));
  EXPECT_EQ(placa[1] + placa[2] + placa[3], "");
  bib::FilaMaterial vacia;
  vacia.especificacion = "Sin espesor";
  EXPECT_EQ(bib::ColumnasMostradas(vacia), (std::array<std::string, 7>{}));
}

TEST_F(BibliotecaMateriales, BotonesDeEdicion) {
  struct Caso {
    bool cte;
    const char* grupo;
    int fila;
    bool mover, crear, eliminar;
  };
  const Caso casos[] = {
      {true, "Todos", 0, false, false, false},
      {true, "Aislantes", 0, true, true, true},    // MW at two thicknesses
      {true, "Aislantes", 2, true, true, false},   // EPS at one thickness only
      {true, "Fábricas de bloque de hormigón convencional", 0, true, false, false},
      {false, "Todos", 0, false, false, false},
      {false, "Sin inercia", 0, true, true, true},  // two entries
      {false, "Con inercia", 0, true, true, false},  // a user group keeps one entry
  };
  for (const Caso& c : casos) {
    const auto filas = Filas(kMuro, c.cte ? "cte" : "nocte", c.grupo);
    const bib::BotonesMateriales b = bib::Botones(c.cte, c.grupo, filas, c.fila);
    EXPECT_EQ(b.mover, c.mover) << c.grupo << " " << c.fila;
    EXPECT_EQ(b.crear, c.crear) << c.grupo << " " << c.fila;
    EXPECT_EQ(b.eliminar, c.eliminar) << c.grupo << " " << c.fila;
  }
}

TEST(BibliotecaMaterialesReglas, RangosYCamarasDeAire) {
  EXPECT_EQ(bib::RangoEspesor("1 pie LM métrico o catalán 40 mm < G < 50 mm"), "Espesor entre 0,24 y 0,28 m)");
  EXPECT_EQ(bib::RangoEspesor("Tabicón de LH triple [100 mm < E < 110 mm]"), "Espesor entre 0,1 y 0,11 m)");
  EXPECT_EQ(bib::RangoEspesor("Otro ladrillo"), "");
  struct Caso {
    const char* grupo;
    float espesor;
    float muro, cubierta;
  };
  const Caso casos[] = {
      {"Cámara de aire sin ventilar", 0.015f, 0.17f, 0.16f},
      {"Cámara de aire sin ventilar", 0.01f, 0.15f, 0.15f},
      {"Cámara de aire sin ventilar", 0.05f, 0.18f, 0.16f},
      {"Cámara de aire ligeramente ventilada", 0.02f, 0.085f, 0.08f},
      {"Cámara de aire ligeramente ventilada", 0.03f, 0.09f, 0.08f},
      {"Cámara de aire muy ventilada", 0.2f, 0.05f, 0.05f},
      {"Aislantes", 0.05f, -1, -1},
  };
  for (const Caso& c : casos) {
    EXPECT_FLOAT_EQ(bib::ResistenciaCamaraAire(c.grupo, c.espesor, true), c.muro) << c.grupo << " " << c.espesor;
    EXPECT_FLOAT_EQ(bib::ResistenciaCamaraAire(c.grupo, c.espesor, false), c.cubierta) << c.grupo << " " << c.espesor;
  }
}

TEST_F(BibliotecaMateriales, NuevoEspesorEnOrdenAscendente) {
  {
    Biblioteca b = Abrir();
    EXPECT_EQ(bib::AnadirEspesor(b, kMuro, Fila(kMuro, "cte", "Aislantes", 1), 0.06f), "");
  }
  EXPECT_EQ(Resumen(kMuro, "cte", "Aislantes"),
            (std::vector<std::string>{"MW Lana mineral 0,040 1,000", "MW Lana mineral 0,060 1,500",
                                      "MW Lana mineral 0,080 2,000", "EPS Poliestireno 0,050 0,100"}));
  {
    // Equal to an existing thickness: before it; thinner than all: first.
    Biblioteca b = Abrir();
    EXPECT_EQ(bib::AnadirEspesor(b, kMuro, Fila(kMuro, "cte", "Aislantes", 0), 0.04f), "");
    b = Abrir();
    EXPECT_EQ(bib::AnadirEspesor(b, kMuro, Fila(kMuro, "cte", "Aislantes", 0), 0.02f), "");
  }
  const auto filas = Resumen(kMuro, "cte", "Aislantes");
  ASSERT_EQ(filas.size(), 6u);
  EXPECT_EQ(filas[0], "MW Lana mineral 0,020 0,500");
  EXPECT_EQ(filas[1], "MW Lana mineral 0,040 1,000");
  {
    // λ 0,500 at 0,2 m: 0,400, λ kept.
    Biblioteca b = Abrir();
    EXPECT_EQ(bib::AnadirEspesor(b, kMuro, Fila(kMuro, "cte", "Aislantes", 5), 0.2f), "");
  }
  const auto eps = Fila(kMuro, "cte", "Aislantes", 6);
  EXPECT_EQ(eps.espesor + " " + eps.rterm + " " + eps.k, "0,200 0,400 0,500");
}

TEST_F(BibliotecaMateriales, NuevoEspesorDeCamaraSegunMuroOCubierta) {
  const auto verticalesAntes = Resumen(kMuro, "cte", "Todos");
  Biblioteca b = Abrir();
  EXPECT_EQ(bib::AnadirEspesor(b, kCubierta, Fila(kCubierta, "cte", "Cámara de aire sin ventilar", 0), 0.015f), "");
  EXPECT_EQ(Resumen(kCubierta, "cte", "Cámara de aire sin ventilar").back(), "Cámara de aire sin ventilar 0,015 0,160");
  // Composing a roof leaves the wall library as it was.
  EXPECT_EQ(Resumen(kMuro, "cte", "Todos"), verticalesAntes);
  b = Abrir();
  EXPECT_EQ(bib::AnadirEspesor(b, kMuro, Fila(kMuro, "cte", "Cámara de aire sin ventilar", 0), 0.015f), "");
  EXPECT_EQ(Resumen(kMuro, "cte", "Cámara de aire sin ventilar").back(), "Cámara de aire sin ventilar 0,015 0,170");
}

TEST_F(BibliotecaMateriales, NuevoMaterialDelUsuario) {
  bib::NuevoMaterial con;
  con.especificacion = "Aislante propio";
  con.espesor = 0.1f;
  con.k = 0.04f;
  con.den = 35.5f;
  con.cp = 1450;
  con.nu = 1;
  con.ini = "AP";
  Biblioteca b = Abrir();
  EXPECT_EQ(bib::AnadirMaterial(b, kMuro, Fila(kMuro, "nocte", "Con inercia", 0), con), "");
  // No thinner entry of the selected material: just before the group's last entry.
  const auto filas = Filas(kMuro, "nocte", "Con inercia");
  ASSERT_EQ(filas.size(), 2u);
  const auto& n = filas[0];
  EXPECT_EQ(n.especificacion, "Aislante propio");
  EXPECT_EQ(n.espesor + " " + n.k + " " + n.den + " " + n.cp + " " + n.rvapor + " " + n.rterm + " " + n.ini + " " + n.cte,
            "0,100 0,040 35,50 1450,00 1,00 2,500 AP nocte");

  bib::NuevoMaterial sin;
  sin.especificacion = "Lámina propia";
  sin.espesor = 0.003f;
  sin.resistencia = 0.05f;
  sin.nu = 50000;
  sin.ini = "LP";
  sin.k = 7;  // not shown for this group: the copied entry's values stay
  b = Abrir();
  EXPECT_EQ(bib::AnadirMaterial(b, kMuro, Fila(kMuro, "nocte", "Sin inercia", 0), sin), "");
  const auto s = Filas(kMuro, "nocte", "Sin inercia")[1];
  EXPECT_EQ(s.especificacion + " " + s.espesor + " " + s.k + " " + s.rterm + " " + s.rvapor,
            "Lámina propia 0,003 0,000 0,050 50000,00");
}

TEST_F(BibliotecaMateriales, ConductividadNulaNoCambiaLaBiblioteca) {
  const std::string antes = Contenido();
  bib::NuevoMaterial con;
  con.especificacion = "Sin λ";
  con.espesor = 0.1f;
  Biblioteca b = Abrir();
  EXPECT_NE(bib::AnadirMaterial(b, kMuro, Fila(kMuro, "nocte", "Con inercia", 0), con).find("conductividad"),
            std::string::npos);
  b = Abrir();
  EXPECT_NE(bib::AnadirEspesor(b, kMuro, Fila(kMuro, "nocte", "Sin inercia", 0), 0.02f).find("conductividad"),
            std::string::npos);
  EXPECT_EQ(Contenido(), antes);
}

TEST_F(BibliotecaMateriales, EliminarYMover) {
  Biblioteca b = Abrir();
  const auto mw = Fila(kMuro, "cte", "Aislantes", 0);
  EXPECT_EQ(bib::MoverMaterial(b, kMuro, mw, 1, true), "");
  EXPECT_EQ(Resumen(kMuro, "cte", "Aislantes")[2], "MW Lana mineral 0,080 2,000");
  // First up and last down: the order stays.
  const auto antes = Resumen(kMuro, "cte", "Aislantes");
  b = Abrir();
  EXPECT_EQ(bib::MoverMaterial(b, kMuro, mw, 0, false), "");
  b = Abrir();
  EXPECT_EQ(bib::MoverMaterial(b, kMuro, mw, 2, true), "");
  EXPECT_EQ(Resumen(kMuro, "cte", "Aislantes"), antes);
  b = Abrir();
  EXPECT_EQ(bib::MoverMaterial(b, kMuro, mw, 2, false), "");
  EXPECT_EQ(Resumen(kMuro, "cte", "Aislantes")[1], "MW Lana mineral 0,080 2,000");

  b = Abrir();
  EXPECT_EQ(bib::EliminarMaterial(b, kMuro, mw, 0), "");
  EXPECT_EQ(Resumen(kMuro, "cte", "Aislantes"),
            (std::vector<std::string>{"MW Lana mineral 0,080 2,000", "EPS Poliestireno 0,050 0,100"}));
  b = Abrir();
  EXPECT_FALSE(bib::EliminarMaterial(b, kMuro, mw, 7).empty());
}

TEST_F(BibliotecaMateriales, FalloDeEscrituraDejaElFichero) {
  const std::string antes = Contenido();
  Biblioteca b = Abrir();
  b.destino = dir_ / "no existe" / "Materiales.xml";
  const std::string error = bib::EliminarMaterial(b, kMuro, Fila(kMuro, "cte", "Aislantes", 0), 0);
  EXPECT_NE(error.find("No se pudo guardar la biblioteca de materiales"), std::string::npos) << error;
  EXPECT_EQ(Contenido(), antes);
}

}  // namespace
