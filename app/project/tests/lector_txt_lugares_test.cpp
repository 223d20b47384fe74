// The text project reader: the place lists, the climate of a place, and the
// location and remote obstacles section.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/xml/xml.h"
#include "txt_prueba.h"

namespace {

TEST(LectorTextoLugares, Provincias) {
  struct Caso {
    int indice;
    const char* nombre;
  };
  for (const Caso c : {Caso{0, "A Coruña"}, Caso{1, "Álava"}, Caso{30, "Lleida"}, Caso{47, "Valencia/València"},
                       Caso{50, "Valladolid"}, Caso{51, "Vizcaya"}, Caso{-1, ""}, Caso{52, ""}})
    EXPECT_EQ(NombreProvincia(c.indice), c.nombre) << c.indice;
}

TEST(LectorTextoLugares, Ciudades) {
  struct Caso {
    const char* provincia;
    int indice;
    const char* nombre;
  };
  for (const Caso c : {Caso{"Madrid", 10, "Madrid"}, Caso{"Madrid", 0, "Alcalá deBadalona"},
                       Caso{"Madrid", 23, "Otra"}, Caso{"Madrid", 24, ""}, Caso{"Madrid", -1, ""},
                       Caso{"Valencia", 18, ""}, Caso{"Valencia/València", 18, "Valencia"}, Caso{"madrid", 10, ""},
                       Caso{"Murcia", 2, "Caravana de la Cruz"}})
    EXPECT_EQ(NombreCiudad(c.provincia, c.indice), c.nombre) << c.provincia << " " << c.indice;
}

// The lists, in order, as the files' place vocabulary.
std::vector<std::pair<std::string, std::string>> Lista() {
  std::vector<std::pair<std::string, std::string>> l;
  for (int p = 0; !NombreProvincia(p).empty(); ++p) {
    const std::string provincia = NombreProvincia(p);
    for (int c = 0; !NombreCiudad(provincia, c).empty(); ++c) l.emplace_back(provincia, NombreCiudad(provincia, c));
  }
  return l;
}

TEST(LectorTextoLugares, ListasIgualesALasDeLosDatos) {
  const auto lista = Lista();
  ASSERT_EQ(lista.size(), 348u);
  EXPECT_EQ(NombreProvincia(51), "Vizcaya");
  EXPECT_EQ(lista.back(), (std::pair<std::string, std::string>{"Vizcaya", "Otra"}));

  // municipios.csv: provincia,municipio,... after the comment lines and the header.
  std::ifstream f(std::string(PV_SOURCE_DIR) + "/data/tools/localizacion/inputs/municipios.csv", std::ios::binary);
  ASSERT_TRUE(f.good());
  std::vector<std::pair<std::string, std::string>> csv;
  std::string linea;
  bool cabecera = true;
  while (std::getline(f, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.empty() || linea[0] == '#') continue;
    if (cabecera) {
      cabecera = false;
      continue;
    }
    const auto a = linea.find(',');
    const auto b = linea.find(',', a + 1);
    csv.emplace_back(linea.substr(0, a), linea.substr(a + 1, b - a - 1));
  }
  // The location table writes the old lists' names as the towns are called.
  auto enLaTabla = lista;
  for (auto& [provincia, ciudad] : enLaTabla) ciudad = LocalidadDeLaTabla(provincia, ciudad);
  EXPECT_EQ(csv, enLaTabla);

  // The climate table holds every place in the same order; its two more rows
  // spell a capital as the climate-zone rule does.
  XMLResults r;
  XMLNode t = XMLNode::openFileHelper(RutaTablaClima().c_str(), "ZONACLIMATICATEMPYRAD", &r);
  ASSERT_FALSE(t.isEmpty());
  std::vector<std::pair<std::string, std::string>> tabla;
  for (int i = 0; i < t.nChildNode(); ++i)
    tabla.emplace_back(t.getChildNode(i).getAttribute("P"), t.getChildNode(i).getAttribute("C"));
  EXPECT_EQ(tabla.size(), lista.size() + 2);
  std::size_t k = 0;
  std::vector<std::pair<std::string, std::string>> otras;
  for (const auto& fila : tabla) {
    if (k < enLaTabla.size() && fila == enLaTabla[k])
      ++k;
    else
      otras.push_back(fila);
  }
  EXPECT_EQ(k, enLaTabla.size());
  for (const auto& [p, c] : otras) EXPECT_NE(NombreCiudad(p, 0), "") << p << " / " << c;
}

// The climate of a place, from a table of the test's own.
struct CasoClima {
  const char* nombre;
  Localizacion antes;
  std::string filas;
  Localizacion despues;
  bool aviso;
};

Localizacion Lugar(const char* provincia, const char* municipio, int asnm = 0, float latitud = 0,
                   const char* zona = "", const char* radiante = "") {
  Localizacion l;
  l.Provincia = provincia;
  l.Municipio = municipio;
  l.asnm = asnm;
  l.latitud = latitud;
  l.ZonaClimatica = zona;
  l.zona_radiante = radiante;
  return l;
}

class LectorTextoLugaresClima : public ::testing::TestWithParam<CasoClima> {};

TEST_P(LectorTextoLugaresClima, AsignarClimaLocalidad) {
  const CasoClima& c = GetParam();
  EntornoTxt en;
  en.TablaClima(TablaDe(c.filas));
  en.Activo().SetLocalizacion(c.antes);
  AsignarClimaLocalidad(en.Activo());
  const Localizacion l = en.Activo().GetLocalizacion();
  const Localizacion& d = c.despues;
  EXPECT_EQ(l.Provincia, d.Provincia);
  EXPECT_EQ(l.Municipio, d.Municipio);
  EXPECT_EQ(l.asnm, d.asnm);
  EXPECT_FLOAT_EQ(l.latitud, d.latitud);
  EXPECT_EQ(l.ZonaClimatica, d.ZonaClimatica);
  EXPECT_EQ(l.zona_radiante, d.zona_radiante);
  EXPECT_EQ(en.host.mensajes.size(), c.aviso ? 1u : 0u);
  if (c.aviso) {
    EXPECT_EQ(en.host.mensajes[0].titulo, "AVISO");
    EXPECT_EQ(en.host.mensajes[0].texto,
              "No se ha identificado la ciudad/provincia, por favor revise esos datos. Se pone provisionalmente el "
              "edificio en Valencia");
  }
}

const std::string kFilas =
    "<L P=\"Las Palmas\" C=\"Telde\" A=\"650.9\" LAT=\"27,99\" ZL=\"A\" ZN=\"2\" RAD=\"V\"/>"
    "<L P=\"Madrid\" C=\"Getafe\" A=\"650.9\" LAT=\"40.3\" ZL=\"A\" ZN=\"2\" RAD=\"IV\"/>"
    "<L P=\"Madrid\" C=\"Parla\" A=\"-3.7\" LAT=\"40.2\" ZL=\"D\" ZN=\"3\" RAD=\"IV\"/>"
    "<L P=\"Madrid\" C=\"Parla\" A=\"645\" LAT=\"40.24\" ZL=\"D\" ZN=\"3\" RAD=\"IV\"/>"
    "<Sitio P=\"Madrid\" C=\"Pinto\" A=\"-3.7\" LAT=\"40.2\" ZL=\"D\"/>"
    "<L P=\"Madrid\" RAD=\"III\"/>"
    "<L P=\"Valencia/Val&#232;ncia\" C=\"Valencia\" A=\"15\" LAT=\"39.47\" ZL=\"B\" ZN=\"3\" RAD=\"IV\"/>";

INSTANTIATE_TEST_SUITE_P(
    Casos, LectorTextoLugaresClima,
    ::testing::Values(
        CasoClima{"islas_con_c", Lugar("Las Palmas", "Telde"), kFilas, Lugar("Las Palmas", "Telde", 650, 27.99f, "A2c", "V"),
                  false},
        CasoClima{"peninsula_sin_c", Lugar("Madrid", "Getafe"), kFilas, Lugar("Madrid", "Getafe", 650, 40.3f, "A2", "IV"),
                  false},
        CasoClima{"la_ultima_fila_gana", Lugar("Madrid", "Parla"), kFilas,
                  Lugar("Madrid", "Parla", 645, 40.24f, "D3", "IV"), false},
        CasoClima{"altitud_negativa_truncada", Lugar("Madrid", "Pinto"), kFilas, Lugar("Madrid", "Pinto", -3, 40.2f, "D", ""),
                  false},
        CasoClima{"lugar_sin_fila_con_zona", Lugar("Madrid", "Otra", 700, 40.4f, "D3", "IV"), kFilas,
                  Lugar("Madrid", "Otra", 700, 40.4f, "D3", "IV"), false},
        CasoClima{"lugar_sin_fila_ni_zona", Lugar("Madrid", "Otra", 700, 40.4f, "", "IV"), kFilas,
                  Lugar("Valencia/València", "Valencia", 23, 40.4f, "B3", "IV"), false},
        CasoClima{"sin_provincia", Lugar("", "Getafe", 700, 1, "", ""), kFilas,
                  Lugar("Valencia/València", "Valencia", 15, 39.47f, "B3", "IV"), true},
        CasoClima{"sin_ciudad_ni_fila", Lugar("Soria", "", 1000, 1, "E1", "I"), "",
                  Lugar("Valencia/València", "Valencia", 23, 1, "E1", "I"), true}),
    [](const ::testing::TestParamInfo<CasoClima>& i) { return std::string(i.param.nombre); });

TEST(LectorTextoLugares, TablaDeClimaQueFaltaOEstaRota) {
  for (const std::string& tabla : {std::string(), std::string("<ZONACLIMATICATEMPYRAD><L P=\"a\""),
                                  std::string("<Otra/>")}) {
    SCOPED_TRACE(tabla);
    EntornoTxt en;
    en.TablaClima(tabla);
    en.Activo().SetLocalizacion(Lugar("Madrid", "Madrid"));
    EXPECT_THROW(AsignarClimaLocalidad(en.Activo()), ErrorLectura);
  }
}

TEST(LectorTextoLugares, IndiceDeProvinciaFueraDeLaListaSituaElEdificioEnValencia) {
  for (const char* modo : {"Nuevo", "Anadir"}) {
    SCOPED_TRACE(modo);
    EntornoTxt en;
    ASSERT_TRUE(en.AbrirTxt(Txt::V20()
                                .Seccion("Datos Geograficos/obstaculos remotos")
                                .Par("*[I] Indice Provincia datos climáticos", "52")
                                .Par("*[I] Indice Ciudad datos climáticos", "0")
                                .Final(),
                            modo));
    const Localizacion l = en.Edif(std::string(modo) == "Nuevo" ? "Viejo" : "Mejora_1").GetLocalizacion();
    EXPECT_EQ(l.Provincia, "Valencia/València");
    EXPECT_EQ(l.Municipio, "Valencia");
    EXPECT_EQ(l.ZonaClimatica, "B3");  // the table's row for Valencia
    EXPECT_TRUE(en.host.Mostrado("Se pone provisionalmente el edificio en Valencia"));
  }
}

TEST(LectorTextoLugares, UnLugarDeLaTablaDaSuClima) {
  EntornoTxt en;
  const Localizacion l = en.LeerTxt(Txt::V24("VORDA v5.0")
                                        .Seccion("Datos Geograficos/obstaculos remotos")
                                        .Par("*[I] Indice Provincia datos climáticos", "27")
                                        .Par("*[I] Indice Ciudad datos climáticos", "4")
                                        .Par("*[I] Altura sobre nivel mar", "900")
                                        .Final())
                             .GetLocalizacion();
  EXPECT_EQ(l.Provincia, "Las Palmas");
  EXPECT_EQ(l.Municipio, "Las Palmas de Gran Canaria");
  EXPECT_EQ(l.asnm, 13);  // the table's, not the file's
  EXPECT_EQ(l.ZonaClimatica, "alfa3c");
  EXPECT_TRUE(en.host.mensajes.empty());
}

TEST(LectorTextoLocalizacion, ValoresDeLaSeccion) {
  EntornoTxt en;
  ObstaculosRemotos antes;
  for (int i = 0; i < ObstaculosRemotos::NumValores; ++i) antes[i] = 9;
  en.Activo().SetObstaculosRemotos(antes);
  Localizacion l0 = en.Activo().GetLocalizacion();
  l0.Provincia = "Soria";
  l0.Municipio = "Soria";
  l0.ZonaClimatica = "E1";
  en.Activo().SetLocalizacion(l0);
  en.LeerEnElActivo(Txt::Antiguo()
                        .Seccion("Datos Geograficos/obstaculos remotos")
                        .Par("*[I] Indice Provincia datos climáticos", "31")
                        .Par("*[I] Indice Ciudad datos climáticos", "10")
                        .Par("*[S] Localidad datos climáticos", "Madrid")
                        .Par("*[I] Altura sobre nivel mar", "667")
                        .Par("*[F] Latitud", "40,41")
                        .Par("*[S] Indice Zona climatica HE4:  I/II/III/IV/V", "IV")
                        .Par("*[F] Sombra SO - h", "7")
                        .Par("*[F] Sombra S - d", "12,5")
                        .Par("*[F] Sombra SE - d", "3")
                        .Par("*[F] Sombra E - h", "4")
                        .Final(),
                    LeerTxtAntiguo);
  const Localizacion l = en.Activo().GetLocalizacion();
  // The oldest reader keeps the names and the climate: the indexes have no effect.
  EXPECT_EQ(l.Provincia, "Soria");
  EXPECT_EQ(l.Municipio, "Soria");
  EXPECT_EQ(l.ZonaClimatica, "E1");
  EXPECT_EQ(l.asnm, 667);
  EXPECT_FLOAT_EQ(l.latitud, 40.41f);
  const ObstaculosRemotos o = en.Activo().GetObstaculosRemotos();
  const std::array<float, 10> esperados = {0, 0, 7, 0, 0, 12.5f, 0, 3, 4, 0};
  for (int i = 0; i < ObstaculosRemotos::NumValores; ++i)
    EXPECT_FLOAT_EQ(o[i], esperados[static_cast<std::size_t>(i)]) << i;
}

TEST(LectorTextoLocalizacion, SinObstaculosTodosACero) {
  EntornoTxt en;
  ObstaculosRemotos antes;
  for (int i = 0; i < ObstaculosRemotos::NumValores; ++i) antes[i] = 9;
  en.Activo().SetObstaculosRemotos(antes);
  en.LeerEnElActivo(Txt::V24().Seccion("Datos Geograficos/obstaculos remotos").Final(), LeerTxtV24);
  EXPECT_TRUE(en.Activo().GetObstaculosRemotos() == ObstaculosRemotos{});
}

TEST(LectorTextoLocalizacion, NombresDeCiudadSegunElOrdenYLaVersion) {
  auto fichero = [](const char* version) {
    return Txt::V24(version)
        .Seccion("Datos Generales")
        .Par("*[S] Edificio Localidad", "Sueca")
        .Par("*[S] Edificio Provincia", "Valencia/València")
        .Seccion("Datos Geograficos/obstaculos remotos")
        .Par("*[I] Indice Provincia datos climáticos", "47")
        .Par("*[I] Indice Ciudad datos climáticos", "7")
        .Linea("*[S] Ciudadxml.")
        .Linea("Torrent")
        .Final();
  };
  EntornoTxt en;
  // Version 4.1 keeps the names of the loop: "Ciudadxml." came last.
  EXPECT_EQ(en.LeerTxt(fichero("VORDA v4.1")).GetLocalizacion().Municipio, "Torrent");
  EntornoTxt otro;
  // Version 5.0 takes the names of the indexes after the loop.
  EXPECT_EQ(otro.LeerTxt(fichero("VORDA v5.0")).GetLocalizacion().Municipio, "Cullera");
}

TEST(LectorTextoLugares, LocalidadDeLaTabla) {
  struct Caso {
    const char* provincia;
    const char* municipio;
    const char* tabla;
  };
  for (const Caso c : {Caso{"Madrid", "Alcalá deBadalona", "Alcalá de Henares"},
                       Caso{"Madrid", "Alcalá de Henares", "Alcalá de Henares"}, Caso{"Madrid", "Getafe", "Getafe"},
                       Caso{"Barcelona", "Alcalá deBadalona", "Alcalá deBadalona"}, Caso{"Madrid", "", ""}})
    EXPECT_EQ(LocalidadDeLaTabla(c.provincia, c.municipio), c.tabla) << c.provincia << " / " << c.municipio;
}

// The table the program ships names Alcalá de Henares in Madrid, with the
// values of the town, and no longer holds the old lists' misspelling.
TEST(LectorTextoLugares, LaTablaDeLocalizacionTieneAlcalaDeHenares) {
  XMLResults r;
  XMLNode t = XMLNode::openFileHelper(RutaTablaClima().c_str(), "ZONACLIMATICATEMPYRAD", &r);
  ASSERT_FALSE(t.isEmpty());
  int alcala = 0;
  for (int i = 0; i < t.nChildNode(); ++i) {
    XMLNode n = t.getChildNode(i);
    const std::string p = n.getAttribute("P"), c = n.getAttribute("C");
    EXPECT_EQ(c.find("deBadalona"), std::string::npos) << p << " / " << c;
    if (p != "Madrid" || c != "Alcalá de Henares") continue;
    ++alcala;
    EXPECT_EQ(std::string(n.getAttribute("A")), "588");
    EXPECT_NEAR(std::stod(n.getAttribute("LAT")), 40.48, 0.005);
    EXPECT_EQ(std::string(n.getAttribute("ZL")) + n.getAttribute("ZN"), "D3");
  }
  EXPECT_EQ(alcala, 1);
}

// An old text file that names the place by its index in Madrid's list, or
// by the list's misspelt name, opens in Alcalá de Henares with its climate.
TEST(LectorTextoLugares, FicheroAntiguoConAlcalaDeBadalonaAbreEnAlcalaDeHenares) {
  const Txt porIndice = Txt::V24("VORDA v5.0")
                            .Seccion("Datos Geograficos/obstaculos remotos")
                            .Par("*[I] Indice Provincia datos climáticos", "31")
                            .Par("*[I] Indice Ciudad datos climáticos", "0")
                            .Final();
  const Txt porNombre = Txt::V24("VORDA v4.1")
                            .Seccion("Datos Generales")
                            .Par("*[S] Edificio Localidad", "Alcalá deBadalona")
                            .Par("*[S] Edificio Provincia", "Madrid")
                            .Seccion("Datos Geograficos/obstaculos remotos")
                            .Par("*[I] Indice Provincia datos climáticos", "31")
                            .Par("*[I] Indice Ciudad datos climáticos", "0")
                            .Linea("*[S] Ciudadxml.")
                            .Linea("Alcalá deBadalona")
                            .Final();
  for (const Txt* fichero : {&porIndice, &porNombre}) {
    EntornoTxt en;
    const Localizacion l = en.LeerTxt(*fichero).GetLocalizacion();
    EXPECT_EQ(l.Provincia, "Madrid");
    EXPECT_EQ(l.Municipio, "Alcalá de Henares");
    EXPECT_EQ(l.asnm, 588);
    EXPECT_NEAR(l.latitud, 40.48f, 0.005f);
    EXPECT_EQ(l.ZonaClimatica, "D3");
    EXPECT_TRUE(en.host.mensajes.empty()) << en.host.mensajes.size();
  }
}

}  // namespace
