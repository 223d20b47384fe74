#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/tools/pictures/dibujos.h"
#include "data/tools/pictures/lista.h"

namespace dibujos {
namespace {

// The 117 material codes that have a layer picture.
const char* const kCodigos[] = {
    "AC", "AE", "AF", "AI", "AL", "AP", "AR", "AS", "BA", "BC", "BE", "BH", "BM", "BR", "BT", "BU", "BX", "CA",
    "CC", "CD", "CS", "CL", "CX", "CG", "CM", "CN", "CO", "CR", "CU", "CV", "CZ", "ED", "EE", "EP", "ES", "EY",
    "FA", "FC", "FD", "FE", "FH", "FM", "FS", "GN", "GR", "HA", "HL", "HM", "LA", "LC", "LI", "LH", "LM", "LN",
    "LP", "LS", "MB", "MC", "MF", "MH", "MN", "MO", "MP", "MR", "MS", "MT", "MU", "MV", "MW", "MY", "NE", "NI",
    "PA", "PB", "PC", "PD", "PE", "PF", "PI", "PL", "PM", "PN", "PP", "PR", "PS", "PT", "PU", "PV", "PX", "RA",
    "RC", "RD", "RE", "RF", "RH", "RM", "RP", "RS", "RT", "SC", "SF", "SG", "SI", "SL", "SX", "TC", "TD", "TH",
    "TI", "TP", "TV", "TR", "TT", "VI", "XP", "XX", "ZI"};

std::vector<std::string> Lista() {
  std::string error;
  auto v = LeerLista(PV_LISTA_DIBUJOS, error);
  EXPECT_EQ(error, "");
  return v;
}

bool Contiene(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(Lista, TieneCadaCodigoDeMaterialEnLasDosCarpetas) {
  auto lista = Lista();
  ASSERT_EQ(std::size(kCodigos), 117u);
  for (const char* c : kCodigos) {
    EXPECT_TRUE(Contiene(lista, std::string("bmp/Materiales/") + c + ".BMP")) << c;
    EXPECT_TRUE(Contiene(lista, std::string("bmp/MaterialesT/") + c + ".BMP")) << c;
  }
  for (const char* n : {"bmp/Materiales/vacio.bmp", "bmp/Materiales/CapaSinDibujo.bmp", "bmp/Materiales/TerrenoPared.BMP",
                        "bmp/MaterialesT/CapaSinDibujo.bmp", "bmp/MaterialesT/TerrenoSuelo.BMP"})
    EXPECT_TRUE(Contiene(lista, n)) << n;
}

TEST(Lista, RechazaRutasPeligrosasOQueChocanSinMayusculas) {
  const auto dir = std::filesystem::temp_directory_path() / "pv_dibujos_lista";
  std::filesystem::create_directories(dir);
  struct Caso {
    const char* contenido;
    const char* fragmento;  // expected in the message; empty when valid
  };
  const Caso casos[] = {
      {"# comentario\n\nbmp/a.bmp\r\nbmp/B.bmp\n", ""},
      {"bmp/a.bmp\nbmp/A.BMP\n", "salvo mayúsculas"},
      {"bmp/../../etc/x.bmp\n", "'..'"},
      {"/tmp/x.bmp\n", "relativa"},
      {"bmp\\x.bmp\n", "relativa"},
  };
  for (const auto& c : casos) {
    auto f = dir / "lista.txt";
    std::ofstream(f, std::ios::binary | std::ios::trunc) << c.contenido;
    std::string error;
    auto v = LeerLista(f, error);
    if (*c.fragmento == 0) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(v, (std::vector<std::string>{"bmp/a.bmp", "bmp/B.bmp"}));
    } else {
      EXPECT_NE(error.find(c.fragmento), std::string::npos) << c.contenido << " -> " << error;
      EXPECT_TRUE(v.empty());
    }
  }
  std::string error;
  LeerLista(dir / "no_existe.txt", error);
  EXPECT_NE(error.find("No se pudo abrir"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(Capas, MedidasQueEsperaElDibujoDeLaComposicion) {
  // Walls are drawn 74 pixels high; roofs and floors 200 pixels wide.
  for (const char* c : kCodigos) {
    EXPECT_FALSE(FamiliaMaterial(c).empty()) << c;
    Lienzo v = DibujarCapa(c, true);
    Lienzo h = DibujarCapa(c, false);
    EXPECT_EQ(v.Alto(), 74) << c;
    EXPECT_EQ(h.Ancho(), 200) << c;
  }
  EXPECT_EQ(DibujarCapaSinDibujo(true).Alto(), 74);
  EXPECT_EQ(DibujarCapaSinDibujo(false).Ancho(), 200);
  EXPECT_EQ(DibujarTerreno(true).Alto(), 74);
  EXPECT_EQ(DibujarTerreno(false).Ancho(), 200);
  EXPECT_EQ(DibujarVacio().Alto(), 74);
}

TEST(Capas, CadaFamiliaTieneSuTrama) {
  struct Caso {
    const char* codigo;
    const char* familia;
  };
  const Caso casos[] = {{"LH", "Fábricas de ladrillo"}, {"MW", "Aislantes"}, {"EP", "Aislantes"},
                        {"CA", "Cámara de aire"},       {"HA", "Hormigones"}, {"TT", "Tierra"},
                        {"XX", "Material no código técnico"}};
  for (const auto& c : casos) EXPECT_EQ(FamiliaMaterial(c.codigo), c.familia) << c.codigo;
  EXPECT_EQ(FamiliaMaterial("lh"), "");
  EXPECT_EQ(FamiliaMaterial("LHX"), "");
  // Different families give different swatches.
  auto bytes = [](const char* c) { return CodificarBmp(DibujarCapa(c, false)); };
  EXPECT_NE(bytes("LH"), bytes("MW"));
  EXPECT_NE(bytes("HA"), bytes("MN"));
  // Air cavities: more arrows the more the air moves.
  auto tinta = [](const char* c) {
    Lienzo l = DibujarCapa(c, false);
    const Color fondo = l.Pixel(199, 1);
    int n = 0;
    for (int y = 1; y < l.Alto() - 1; ++y)
      for (int x = 40; x < l.Ancho(); ++x) n += l.Pixel(x, y) == fondo ? 0 : 1;
    return n;
  };
  EXPECT_EQ(tinta("CA"), 0);
  EXPECT_EQ(tinta("CS"), 0);
  EXPECT_GT(tinta("CL"), 0);
  EXPECT_GT(tinta("CM"), tinta("CL"));
  EXPECT_EQ(tinta("CM"), tinta("CX"));
}

TEST(Flechas, ColorDeLaEtiquetaEnElCuerpoDeCadaFlecha) {
  const std::pair<char, Color> casos[] = {{'A', {0, 150, 64}},  {'B', {80, 184, 72}}, {'C', {191, 215, 48}},
                                          {'D', {255, 237, 0}}, {'E', {251, 186, 0}}, {'F', {236, 103, 8}},
                                          {'G', {226, 6, 19}}};
  for (auto [letra, color] : casos) {
    Lienzo l = DibujarFlecha(letra);
    EXPECT_EQ(l.Pixel(16, 5), color) << letra;
    EXPECT_EQ(l.Pixel(0, 0), colores::kBlanco) << letra;  // the point leaves the corner free
  }
  EXPECT_NE(CodificarBmp(DibujarFlecha('A')), CodificarBmp(DibujarFlecha('B')));
}

TEST(Casillas, MarcadaYEnBlanco) {
  Lienzo m = DibujarCasilla(true), b = DibujarCasilla(false);
  EXPECT_EQ(m.Pixel(7, 11), colores::kNegro);
  EXPECT_EQ(b.Pixel(7, 11), colores::kBlanco);
  EXPECT_EQ(b.Pixel(1, 1), colores::kNegro);
}

TEST(Esquemas, PartesEnElOrdenDelFlujo) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> partes;
  };
  const Caso casos[] = {
      {"ACSDepositoSolarRetBC.bmp", {"Captador solar", "Bomba de calor", "Depósito", "Consumo ACS"}},
      {"ACSDepositoSolarBC.bmp", {"Captador solar", "Bomba de calor", "Depósito"}},
      {"CalACSDirectoRed.bmp", {"Agua de red", "Caldera", "Directo"}},
      {"TMonoRed.bmp", {"Agua de red", "Bomba calor compacta"}},
      {"BCACSPart.bmp", {"Bomba de calor (partida)", "Consumo ACS"}},
      {"1BC1CalACS.bmp", {"Bomba de calor", "Caldera"}},
      {"MixtoDepositoIRedRetResis.bmp", {"Agua de red", "Generador mixto", "Depósito interacum.", "Resistencia apoyo", "Consumo ACS"}},
      {"Filtros.bmp", {"Aire exterior", "Filtros", "Local"}},
      {"SueloCalor.bmp", {"Generador", "Suelo radiante"}},
      {"TConductosFrioCalor.bmp", {"Generador", "Conductos"}},
      {"ConsumoACS.bmp", {"Producción ACS", "Consumo ACS"}},
      {"Recirculado_solar_DepIntercambiador.bmp", {"Captador solar", "Intercamb.", "Depósito solar"}},
      {"UTAP_A_UT.bmp", {"Aire exterior", "UTA aire primario", "Unidad terminal", "Local"}},
  };
  for (const auto& c : casos) EXPECT_EQ(PartesEsquema(c.nombre), c.partes) << c.nombre;
}

// A scheme is titled by what it serves, never by its file name.
TEST(Esquemas, ElTituloDiceElServicioNoElFichero) {
  const std::pair<const char*, const char*> casos[] = {
      {"ACSDepositoSolarRetBC.bmp", "Esquema de ACS"},
      {"CaleConColector.bmp", "Esquema de calefacción"},
      {"Colectorfrio.bmp", "Esquema de refrigeración"},
      {"Filtros.bmp", "Esquema de tratamiento de aire"},
  };
  for (const auto& [fichero, titulo] : casos) EXPECT_EQ(TituloEsquema(fichero), titulo) << fichero;
  for (const auto& r : Lista()) {
    if (!r.starts_with("bmp/Equipos/")) continue;
    const std::string fichero = r.substr(12);
    const std::string titulo = TituloEsquema(fichero);
    EXPECT_TRUE(titulo.starts_with("Esquema de ")) << fichero << ": " << titulo;
    EXPECT_EQ(titulo.find(fichero.substr(0, fichero.find('.'))), std::string::npos) << fichero;
    EXPECT_EQ(titulo.find('_'), std::string::npos) << fichero;
  }
}

TEST(Esquemas, CadaNombreDeLaListaSeLeeEnPartesConocidas) {
  int n = 0;
  for (const auto& r : Lista()) {
    if (!r.starts_with("bmp/Equipos/")) continue;
    ++n;
    std::string fichero = r.substr(12);
    auto partes = PartesEsquema(fichero);
    EXPECT_GE(partes.size(), 2u) << fichero;
    EXPECT_TRUE(EsquemaReconocido(fichero)) << fichero;
  }
  EXPECT_GT(n, 150);
  EXPECT_FALSE(EsquemaReconocido("Xyz.bmp"));
  EXPECT_EQ(PartesEsquema("Xyz.bmp").size(), 2u);
}

TEST(Figuras, CadaFiguraDeLaCarpetaBmpTieneDibujoPropio) {
  int n = 0;
  for (const auto& r : Lista()) {
    if (r.find('/', 4) != std::string::npos) continue;  // subfolders are layers and schemes
    if (r.ends_with(".jpg")) continue;
    ++n;
    EXPECT_TRUE(TieneFiguraPropia(r.substr(4))) << r;
  }
  EXPECT_GT(n, 100);
  EXPECT_FALSE(TieneFiguraPropia("Inventado.bmp"));
  Lienzo generica = DibujarFigura("Inventado.bmp");
  EXPECT_GT(generica.Ancho(), 0);
}

TEST(Rutas, EligeFormatoYFamiliaPorLaRuta) {
  EXPECT_TRUE(DibujarPorRuta("bmp/imagePlano.jpg").jpeg);
  EXPECT_FALSE(DibujarPorRuta("bmp/UCTE.bmp").jpeg);
  EXPECT_EQ(DibujarPorRuta("bmp/Materiales/LH.BMP").lienzo.Alto(), 74);
  EXPECT_EQ(DibujarPorRuta("bmp\\MaterialesT\\LH.BMP").lienzo.Ancho(), 200);
  EXPECT_EQ(DibujarPorRuta("bmp/Materiales/vacio.bmp").lienzo.Alto(), 74);
  EXPECT_TRUE(DibujarPorRuta("bmp/Materiales/vacio.bmp").base_de_dibujo);
  EXPECT_FALSE(DibujarPorRuta("bmp/Materiales/LH.BMP").base_de_dibujo);
  // The documents' blank picture is not the layer drawing of the same name:
  // a few white pixels.
  const Lienzo vacio = DibujarPorRuta("bmp/vacio.bmp").lienzo;
  EXPECT_EQ(vacio.Ancho(), 4);
  EXPECT_EQ(vacio.Alto(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(vacio.Pixel(x, y) == colores::kBlanco) << x << "," << y;
}

}  // namespace
}  // namespace dibujos
