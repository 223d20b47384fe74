// The composer's rules without its window: presentation by family, the
// starting construction, layer cells, totals, thickness edits, the accept
// checks and the storing into the construction library.
#include "app/ui/building/ucrearmuro_reglas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/project/composiciones_biblioteca.h"
#include "app/project/materiales_biblioteca.h"

namespace fs = std::filesystem;
namespace cr = editor::crear;

namespace {

constexpr const char* kMuro = "Muros_exterior-interior";

CapaBiblioteca Capa(const char* nombre, const char* espesor, const char* k, const char* den, const char* rvapor,
                    const char* rterm, const char* grupo = "Aislantes") {
  return {grupo, nombre, espesor, k, den, "1000", rvapor, rterm, "XX", "cte"};
}

TEST(CrearMuroReglas, PresentacionPorFamilia) {
  const cr::Presentacion terr = cr::PresentacionFamilia("MuroTerr");
  EXPECT_EQ(terr.titulo, "Muro Terreno");
  EXPECT_TRUE(terr.lateralesMuro);
  EXPECT_FALSE(terr.lateralesForjado);
  EXPECT_TRUE(terr.ocultaHe);
  EXPECT_FALSE(terr.ocultaHi);
  EXPECT_EQ(terr.lext + "/" + terr.lint, "TERRENO/INTERIOR");

  const cr::Presentacion suelo = cr::PresentacionFamilia("SueloTerr");
  EXPECT_EQ(suelo.titulo, "Suelo Terreno");
  EXPECT_TRUE(suelo.lateralesForjado);
  EXPECT_EQ(suelo.superior + "/" + suelo.inferior, "Parte Superior/Parte Inferior");
  EXPECT_TRUE(suelo.ocultaHi);
  EXPECT_EQ(suelo.lhe, "Coef. convección inferior (W/m²K)");
  EXPECT_EQ(suelo.lext + "/" + suelo.lint, "SUPERIOR/TERRENO");

  const cr::Presentacion jardin = cr::PresentacionFamilia("TechoTerr");
  EXPECT_EQ(jardin.titulo, "Azotea ajardinada");
  EXPECT_EQ(jardin.lext, "TERRENO");
  EXPECT_EQ(cr::PresentacionFamilia("MuroInt").izquierda, "O  t   r   o   L   o  c  a   l");

  const cr::Presentacion ninguna = cr::PresentacionFamilia("");
  EXPECT_EQ(ninguna.titulo, "Crear un cerramiento");
  EXPECT_FALSE(ninguna.lateralesMuro || ninguna.lateralesForjado || ninguna.ocultaHe || ninguna.ocultaHi);
  EXPECT_EQ(ninguna.lhe, "Coef. convección exterior he (W/m²K)");
  EXPECT_EQ(ninguna.lext, "Exterior");
}

TEST(CrearMuroReglas, CeldasYTotales) {
  const auto fila = cr::FilaVisible(Capa("Lana", "0.1", "0,040", "40", "1", "2,500"));
  EXPECT_EQ(fila, (std::array<std::string, 6>{"Lana (0,100 m)", "0,100", "0,040", "2,500", "0,10", "4"}));
  EXPECT_EQ(cr::FilaVisible(Capa("Cámara", "0,02", "", "", "1", "0,17", "Cámara de aire sin ventilar"))[2], "");

  // One layer of 0,50 between he 25 and hi 7,69: 1 / (0,04 + 0,50 + 0,13).
  const cr::Totales una = cr::CalcularTotales({Capa("A", "0,2", "1", "1000", "10", "0,50")}, 25, 7.69f);
  EXPECT_EQ(una.textoU, "1,49");
  EXPECT_EQ(una.textoPeso, "200");
  EXPECT_EQ(una.textoVapor, "2,0");
  EXPECT_EQ(una.textoEspesor, "0,200");
  const cr::Totales vacia = cr::CalcularTotales({}, 25, 7.69f);
  EXPECT_EQ(vacia.textoU + " " + vacia.textoPeso + " " + vacia.textoVapor + " " + vacia.textoEspesor,
            "5,88 0 0,0 0,000");
  EXPECT_EQ(cr::CalcularTotales({Capa("V", "1", "1", "0", "100000", "0")}, 25, 7.69f).textoVapor, " > 99999.99");
  EXPECT_EQ(cr::CalcularTotales({Capa("V", "1", "1", "0", "99999", "0")}, 25, 7.69f).textoVapor, "99999,0");
  // A kind without coefficients has no U rather than an undefined one.
  EXPECT_EQ(cr::CalcularTotales({Capa("A", "0,2", "1", "1000", "10", "0,50")}, 0, 0).textoU, "-");
}

TEST(CrearMuroReglas, EspesorCapasYComprobaciones) {
  EXPECT_TRUE(cr::EspesorFijo("Cámara de aire sin ventilar"));
  EXPECT_FALSE(cr::EspesorFijo("Cámara de aire muy ventilada"));
  // The editor by the layer's group and conductivity, whatever the layer is called.
  struct Caso {
    CapaBiblioteca capa;
    bool editable;
  };
  for (const Caso& k : {
           Caso{Capa("Cámara de aire sin ventilar vertical", "0,02", "", "", "1", "0,17", "Cámara de aire sin ventilar"),
                false},
           Caso{Capa("Cámara de aire ligeramente ventilada vertical", "0,01", "", "", "1", "0,075",
                     "Cámara de aire ligeramente ventilada"),
                false},
           Caso{Capa("Cámara de aire muy ventilada", "0,03", "", "", "1", "0,05", "Cámara de aire muy ventilada"), false},
           Caso{Capa("Bloque de picón de 120 mm", "0,12", "", "", "10", "0,23", "Sin inercia"), false},
           Caso{Capa("Placa", "0,01", "0,000", "0", "1", "0,1", "Sin inercia"), false},
           Caso{Capa("Bloque de hormigón", "0,2", "1,000", "1200", "10", "0,2",
                     "Fábricas de bloque de hormigón convencional"),
                false},
           Caso{Capa("Bloque cerámico", "0,14", "0,3", "1000", "10", "0,467",
                     "Fábricas de bloque cerámico de arcilla aligerada"),
                false},
           Caso{Capa("Bloque aligerado", "0,15", "0,5", "900", "6", "0,3", "Fábricas de bloque de hormigón aligerado"),
                false},
           Caso{Capa("Sin lambda", "0,1", "0", "100", "1", "0,5"), false},
           Caso{Capa("Lana", "0,04", "0,040", "40", "1", "1,0"), true},
           Caso{Capa("Mortero propio", "0,02", "1.0", "1800", "10", "0,02", "Con inercia"), true},
           // Named like a gap but of another group: its name alone fixes nothing.
           Caso{Capa("Cámara de aire sin ventilar", "0,05", "0,5", "100", "1", "0,1"), true},
       })
    EXPECT_EQ(cr::EspesorEditable(k.capa), k.editable) << k.capa.especificacion << " / " << k.capa.grupo_name;
  CapaBiblioteca c = Capa("Lana", "0,1", "0,040", "40", "1", "2,500");
  cr::CambiarEspesor(c, 0.05f);
  EXPECT_EQ(c.espesor + " " + c.rterm + " " + c.k, "0,050 1,250 0,040");
  CapaBiblioteca sin = Capa("Placa", "0,01", "", "0", "1", "0,100", "Sin inercia");
  cr::CambiarEspesor(sin, 0.02f);
  EXPECT_EQ(sin.espesor + " " + sin.rterm, "0,020 0,100");

  std::vector<CapaBiblioteca> capas{Capa("A", "1", "1", "1", "1", "1"), Capa("B", "1", "1", "1", "1", "1")};
  EXPECT_EQ(cr::MoverCapa(capas, 0, true), 0);
  EXPECT_EQ(cr::MoverCapa(capas, 1, false), 1);
  EXPECT_EQ(capas[0].especificacion, "A");
  EXPECT_EQ(cr::MoverCapa(capas, 0, false), 1);
  EXPECT_EQ(capas[0].especificacion + capas[1].especificacion, "BA");

  EXPECT_EQ(cr::ComprobarAceptar({}), (std::vector<std::string>{"El cerramiento debe contener almenos una capa"}));
  EXPECT_EQ(cr::ComprobarAceptar({Capa("Cámara de aire sin ventilar", "0,01", "", "", "1", "0,15",
                                        "Cámara de aire sin ventilar")}),
            (std::vector<std::string>{"El cerramiento no puede empezar por una cpaa de aire",
                                      "El cerramiento no puede terminar con una capa de aire"}));
  EXPECT_TRUE(cr::ComprobarAceptar(capas).empty());
  // The library's gaps carry their orientation in the name: known by their group.
  const CapaBiblioteca cerrada = Capa("Cámara de aire sin ventilar vertical", "0,02", "", "", "1", "0,17",
                                  "Cámara de aire sin ventilar");
  const CapaBiblioteca ligera = Capa("Cámara de aire ligeramente ventilada horizontal", "0,02", "", "", "1", "0,08",
                                     "Cámara de aire ligeramente ventilada");
  const CapaBiblioteca muy = Capa("Cámara de aire muy ventilada", "0,03", "", "", "1", "0,05",
                                  "Cámara de aire muy ventilada");
  const CapaBiblioteca a = capas[0];
  EXPECT_EQ(cr::ComprobarAceptar({cerrada, a}),
            (std::vector<std::string>{"El cerramiento no puede empezar por una cpaa de aire"}));
  EXPECT_EQ(cr::ComprobarAceptar({a, ligera}),
            (std::vector<std::string>{"El cerramiento no puede terminar con una capa de aire"}));
  EXPECT_EQ(cr::ComprobarAceptar({muy, a, cerrada}).size(), 2u);
  EXPECT_TRUE(cr::ComprobarAceptar({a, cerrada, ligera, muy, a}).empty());  // gaps inside are fine
  EXPECT_TRUE(cr::ComprobarAceptar({Capa("Cámara de aire sin ventilar", "0,05", "0,5", "100", "1", "0,1")}).empty());
}

class CrearMuroBiblioteca : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pv_crear_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ruta_ = dir_ / "Composiciones.xml";
    fs::copy_file(std::string(PV_SOURCE_DIR) + "/app/project/tests/fixtures/composiciones_pequena.xml", ruta_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  Biblioteca Abrir() {
    auto l = AbrirComposiciones(ruta_);
    EXPECT_FALSE(l.error.has_value());
    return l.biblioteca;
  }
  std::string Contenido() const {
    std::ifstream f(ruta_, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  fs::path dir_, ruta_;
};

TEST_F(CrearMuroBiblioteca, CargaLaElegidaYGuardaLaNueva) {
  // Names compare without ASCII letter case; the thickness is shown with three decimals.
  const cr::Composicion base = cr::CargarComposicionBase(Abrir(), kMuro, "fachadas de fábrica", 0);
  EXPECT_EQ(base.nombre, "Fábrica A(D)");
  ASSERT_EQ(base.capas.size(), 2u);
  EXPECT_EQ(base.capas[0].espesor, "0,150");
  EXPECT_EQ(base.capas[1].rterm, "0.05");  // other texts as stored
  for (const auto& [subtipo, posicion] : {std::pair<const char*, int>{"No existe", 0}, {"Fachadas de fábrica", 3},
                                           {"Fachadas de fábrica", -1}}) {
    const cr::Composicion nada = cr::CargarComposicionBase(Abrir(), kMuro, subtipo, posicion);
    EXPECT_EQ(nada.nombre, "(D)") << subtipo << " " << posicion;
    EXPECT_TRUE(nada.capas.empty()) << subtipo << " " << posicion;
  }

  Biblioteca b = Abrir();
  EXPECT_EQ(cr::GuardarComposicion(b, kMuro, "Una sola", "Nueva", base.capas), "");
  const auto lista = biblioteca::Lista(Abrir(), kMuro, "Una sola", 7.69f, 25);
  ASSERT_EQ(lista.filas.size(), 2u);
  EXPECT_EQ(lista.filas[1].nombre, "Nueva");
  const auto capas = Biblioteca::Capas(biblioteca::ComposicionEn(Abrir(), kMuro, "Una sola", 1).nodo);
  ASSERT_EQ(capas.size(), 2u);
  EXPECT_EQ(capas[0].espesor + " " + capas[0].k + " " + capas[0].grupo_name, "0,150 0,5 Fábricas de ladrillo");

  // A subtype that is not there (exact name) stores nothing and says so.
  const std::string antes = Contenido();
  b = Abrir();
  EXPECT_NE(cr::GuardarComposicion(b, kMuro, "una sola", "Otra", base.capas).find("no tiene el subtipo"),
            std::string::npos);
  EXPECT_EQ(Contenido(), antes);
}

TEST_F(CrearMuroBiblioteca, PorPosicionYEnElPrimerSubtipoDeEseNombre) {
  // Two constructions of one name and a second subtype named like the first.
  std::string x = Contenido();
  x.replace(x.find("name=\"Fábrica C\""), 17, "name=\"Fábrica A\"");
  x.replace(x.find("name=\"Tercer subtipo\""), 21, "name=\"Una sola\"");
  std::ofstream(ruta_, std::ios::binary) << x;
  // The second "Fábrica A" is the one-layer one at position 2.
  const cr::Composicion segunda = cr::CargarComposicionBase(Abrir(), kMuro, "Fachadas de fábrica", 2);
  EXPECT_EQ(segunda.nombre, "Fábrica A(D)");
  ASSERT_EQ(segunda.capas.size(), 1u);
  EXPECT_EQ(segunda.capas[0].rterm, "0,5");
  EXPECT_EQ(cr::CargarComposicionBase(Abrir(), kMuro, "Fachadas de fábrica", 0).capas.size(), 2u);

  Biblioteca b = Abrir();
  ASSERT_EQ(cr::GuardarComposicion(b, kMuro, "Una sola", "Nueva", segunda.capas), "");
  const std::string despues = Contenido();
  const auto nueva = despues.find("name=\"Nueva\"");
  ASSERT_NE(nueva, std::string::npos);
  EXPECT_LT(despues.find("name=\"Solitaria\""), nueva);
  EXPECT_LT(nueva, despues.find("name=\"Tercera 1\""));  // not in the later subtype of that name
  EXPECT_EQ(biblioteca::Lista(Abrir(), kMuro, "Una sola", 7.69f, 25).filas.size(), 2u);
}

TEST(CrearMuroReglas, LasCamarasDeLaBibliotecaEnviadaNoAbrenNiCierran) {
  const fs::path enviada = fs::path(PV_BIN_DIR) / "database" / "Composiciones.xml";
  if (!fs::exists(enviada)) GTEST_SKIP() << "Falta " << enviada;
  const LecturaBiblioteca l = AbrirComposiciones(enviada);
  ASSERT_FALSE(l.error.has_value());
  int camaras = 0;
  for (const char* tipo : kTiposComposicion) {
    const ElementoTabla k = l.biblioteca.Hijo(l.biblioteca.raiz, tipo);
    if (!k.Existe()) continue;
    for (int g = 0; g < k.nodo.nChildNode(); ++g)
      for (int c = 0; c < k.nodo.getChildNode(g).nChildNode(); ++c)
        for (const CapaBiblioteca& capa : Biblioteca::Capas(k.nodo.getChildNode(g).getChildNode(c))) {
          if (capa.grupo_name.rfind("Cámara de aire", 0) != 0) continue;
          ++camaras;
          EXPECT_FALSE(cr::EspesorEditable(capa)) << capa.especificacion;
          EXPECT_EQ(cr::ComprobarAceptar({capa}).size(), 2u) << capa.especificacion;
        }
  }
  EXPECT_GT(camaras, 0);
}

TEST_F(CrearMuroBiblioteca, MaterialComoCapa) {
  biblioteca::FilaMaterial m{"Lana", "0.04", "0,040", "40,00", "1000,00", "1,00", "1,000", "MW", "cte", "Aislantes"};
  const CapaBiblioteca c = cr::CapaDeMaterial(m);
  EXPECT_EQ(c.grupo_name + " " + c.especificacion + " " + c.espesor + " " + c.k + " " + c.ini + " " + c.cte,
            "Aislantes Lana 0,040 0,040 MW cte");
}

// A thickness is kept to the millimetre ("0.15" is 0,150), but a film
// thinner than a millimetre (the library's 0,2 mm polyethylene) keeps its
// own figure: to the millimetre it would be a layer of 0 m.
TEST_F(CrearMuroBiblioteca, UnaLaminaMasFinaQueUnMilimetroNoSeQuedaEnCero) {
  const std::pair<const char*, const char*> casos[] = {
      {"0.15", "0,150"}, {"0,0402", "0,040"}, {"0,0002", "0,0002"}, {"0,0004", "0,0004"}, {"0,0006", "0,001"}};
  for (const auto& [leido, capa] : casos) {
    biblioteca::FilaMaterial m{"Lámina", leido, "0,330", "920,00", "2200,00", "100000,00", "0,001", "PE", "cte",
                               "Plásticos"};
    EXPECT_EQ(cr::CapaDeMaterial(m).espesor, capa) << leido;
  }
}

}  // namespace
