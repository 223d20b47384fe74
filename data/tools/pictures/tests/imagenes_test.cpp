// Checks the pictures the build drew into the program folder: every name of
// the list and every picture path the program's code names exists and loads,
// and a few of each family are saved as PNG for a look.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/tools/pictures/dibujos.h"
#include "data/tools/pictures/lista.h"

namespace fs = std::filesystem;

namespace dibujos {

// Picture names a piece of source text refers to, as relative paths with '/'
// ("bmp/Equipos/TDire.bmp") or bare file names ("flechaA.bmp").
// The string literals of a C++ source, with their escapes undone. Comments
// and character literals are skipped; raw strings are taken as written.
std::vector<std::string> LiteralesDeTexto(const std::string& f) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < f.size()) {
    if (f.compare(i, 2, "//") == 0) {
      i = f.find('\n', i);
      if (i == std::string::npos) break;
    } else if (f.compare(i, 2, "/*") == 0) {
      i = f.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (f[i] == '\'') {
      for (++i; i < f.size() && f[i] != '\'' && f[i] != '\n'; ++i)
        if (f[i] == '\\') ++i;
      ++i;
    } else if (f[i] == '"') {
      if (i > 0 && f[i - 1] == 'R') {
        size_t abre = f.find('(', i);
        if (abre == std::string::npos) break;
        std::string cierre = ")" + f.substr(i + 1, abre - i - 1) + "\"";
        size_t fin = f.find(cierre, abre);
        if (fin == std::string::npos) break;
        r.push_back(f.substr(abre + 1, fin - abre - 1));
        i = fin + cierre.size();
        continue;
      }
      std::string s;
      for (++i; i < f.size() && f[i] != '"' && f[i] != '\n'; ++i) {
        if (f[i] == '\\' && i + 1 < f.size()) {
          ++i;
          s += f[i] == 'n' ? '\n' : f[i] == 't' ? '\t' : f[i];
        } else {
          s += f[i];
        }
      }
      r.push_back(s);
      ++i;
    } else {
      ++i;
    }
  }
  return r;
}

// Picture names a piece of source text refers to, as relative paths with '/'
// ("bmp/Equipos/TDire.bmp") or bare file names ("flechaA.bmp").
std::vector<std::string> ReferenciasAImagenes(const std::string& fuente) {
  static const char* const kExtensiones[] = {".bmp", ".jpg", ".jpeg", ".png", ".gif", ".ico"};
  std::vector<std::string> r;
  for (std::string t : LiteralesDeTexto(fuente)) {
    std::replace(t.begin(), t.end(), '\\', '/');
    std::string min = t;
    std::transform(min.begin(), min.end(), min.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::none_of(std::begin(kExtensiones), std::end(kExtensiones), [&](const char* e) { return min.ends_with(e); }))
      continue;
    if (t.find('*') != std::string::npos || t.find(' ') == 0) continue;  // file dialog filters
    size_t barra = t.find_last_of('/');
    std::string fichero = barra == std::string::npos ? t : t.substr(barra + 1);
    if (fichero.empty() || fichero[0] == '.') continue;  // a bare extension
    size_t p = min.rfind("bmp/");
    if (p != std::string::npos && (p == 0 || min[p - 1] == '/'))
      r.push_back(t.substr(p));
    else
      r.push_back(fichero);
  }
  return r;
}

namespace {

std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Placeholders of the certificate templates: texts that the document writer
// replaces by a picture path, not files themselves.
const std::set<std::string> kMarcadoresPlantilla = {
    "existente.bmp", "nuevo.bmp",   "unifamiliar.bmp", "bloque.bmp",    "bloquecompleto.bmp", "bloquevivienda.bmp",
    "ampliacion.bmp", "cambiouso.bmp", "reforma.bmp",  "reforma1.bmp",  "reforma2.bmp",       "reforma3.bmp",
    "reforma4.bmp",  "reforma5.bmp", "reforma6.bmp",   "reforma7.bmp",  "reforma8.bmp",       "local.bmp",
    "completo.bmp",  "img_edificio.bmp", "img_plano.bmp", "img_prim_gl.bmp", "img_co2.bmp",   "img_cal.bmp",
    "img_ref.bmp",   "img_global_co2.bmp", "img_dem_gl_cal.bmp", "img_dem_gl_ref.bmp"};
// Pictures the print makes from the project itself (its photo and plan) into
// the document's picture folder: no file of the program.
const std::set<std::string> kImagenesDelProyecto = {"foto.bmp", "plano.bmp"};

class Imagenes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    lista_ = LeerLista(PV_LISTA_DIBUJOS, error);
    ASSERT_EQ(error, "");
    // Every file of the drawn bmp tree, by lower-case relative path.
    const fs::path bmp = fs::path(PV_BIN_DIR) / "bmp";
    if (fs::exists(bmp))
      for (const auto& e : fs::recursive_directory_iterator(bmp))
        if (e.is_regular_file()) {
          std::string rel = fs::relative(e.path(), PV_BIN_DIR).generic_string();
          ficheros_[Minusculas(rel)] = rel;
          nombres_.insert(Minusculas(e.path().filename().string()));
        }
  }
  static std::vector<std::string> lista_;
  static std::map<std::string, std::string> ficheros_;
  static std::set<std::string> nombres_;
};
std::vector<std::string> Imagenes::lista_;
std::map<std::string, std::string> Imagenes::ficheros_;
std::set<std::string> Imagenes::nombres_;

QImage Cargar(const std::string& rel) {
  const fs::path p = fs::path(PV_BIN_DIR) / fs::path(rel);
  return QImage(QString::fromStdString(p.string()));
}

TEST_F(Imagenes, CadaNombreDeLaListaSeDibujoConSuMayusculaYCarga) {
  ASSERT_GT(lista_.size(), 500u);
  for (const auto& rel : lista_) {
    const fs::path p = fs::path(PV_BIN_DIR) / fs::path(rel);
    ASSERT_TRUE(fs::exists(p)) << rel;
    // The exact spelling is on disk, not only a case variant.
    auto it = ficheros_.find(Minusculas(rel));
    ASSERT_NE(it, ficheros_.end()) << rel;
    EXPECT_EQ(it->second, rel);
    QImage q = Cargar(rel);
    ASSERT_FALSE(q.isNull()) << rel;
    EXPECT_GT(q.width(), 0);
    if (rel.ends_with(".jpg")) continue;
    std::ifstream f(p, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
    auto propio = DecodificarBmp(bytes);
    ASSERT_TRUE(propio.has_value()) << rel;
    EXPECT_EQ(propio->Ancho(), q.width()) << rel;
    EXPECT_EQ(propio->Alto(), q.height()) << rel;
    // Same pixel through both decoders.
    QRgb c = q.pixel(q.width() / 2, q.height() / 2);
    Color d = propio->Pixel(q.width() / 2, q.height() / 2);
    EXPECT_EQ((Color{static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)), static_cast<uint8_t>(qBlue(c))}), d) << rel;
  }
}

TEST_F(Imagenes, ElPuntoDePartidaDelDibujoDeCapasEsDeColorVerdadero) {
  // The layer drawing starts from this picture and paints onto it.
  QImage q = Cargar("bmp/Materiales/vacio.bmp");
  ASSERT_FALSE(q.isNull());
  EXPECT_NE(q.format(), QImage::Format_Indexed8);
  EXPECT_EQ(q.height(), 74);
}

TEST_F(Imagenes, LasFotosDelProyectoSonJpeg) {
  for (const char* rel : {"bmp/imagePlano.jpg", "bmp/imageEdificio.jpg"}) {
    std::ifstream f(fs::path(PV_BIN_DIR) / rel, std::ios::binary);
    char m[3] = {};
    f.read(m, 3);
    EXPECT_EQ(static_cast<unsigned char>(m[0]), 0xFF) << rel;
    EXPECT_EQ(static_cast<unsigned char>(m[1]), 0xD8) << rel;
    QImage q = Cargar(rel);
    EXPECT_FALSE(q.isNull()) << rel;
  }
}

TEST(Referencias, SacaLasRutasDeLosLiteralesDelCodigo) {
  const std::string fuente = R"src(
    Image7->Picture->LoadFromFile(CarpetaPrograma + "\\bmp\\caratulaglobal.bmp");
    Cargar(CarpetaPrograma + "\\Bmp\\Materiales\\" + codigo + ".BMP");
    const char* f = "JPEG files (*.jpg;*.jpeg)|*.jpg;*.jpeg";
    auto a = "flechaA.bmp"; auto u = "/bmp/Equipos/TDire.bmp";
    auto z = "\\bmp\\orientación 2 (oscuro).bmp"; auto e = "no es \"una\" imagen";
  )src";
  EXPECT_EQ(ReferenciasAImagenes(fuente),
            (std::vector<std::string>{"bmp/caratulaglobal.bmp", "flechaA.bmp", "bmp/Equipos/TDire.bmp",
                                      "bmp/orientación 2 (oscuro).bmp"}));
}

TEST_F(Imagenes, CadaImagenQueNombraElCodigoExiste) {
  // Windows and documents are written in these folders; their tests and
  // fixtures may name pictures on purpose that do not exist.
  const fs::path raiz = PV_SOURCE_DIR;
  std::vector<std::string> faltan;
  int vistas = 0;
  for (const char* carpeta : {"app", "platform", "tools"}) {
    if (!fs::exists(raiz / carpeta)) continue;
    for (auto it = fs::recursive_directory_iterator(raiz / carpeta); it != fs::recursive_directory_iterator(); ++it) {
      const auto nombre = it->path().filename().string();
      if (it->is_directory() && (nombre == "tests" || nombre == "fixtures" || nombre.starts_with("build"))) {
        it.disable_recursion_pending();
        continue;
      }
      const auto ext = it->path().extension().string();
      if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".cc")) continue;
      std::ifstream f(it->path(), std::ios::binary);
      std::stringstream ss;
      ss << f.rdbuf();
      for (const auto& ref : ReferenciasAImagenes(ss.str())) {
        std::string min = Minusculas(ref);
        std::string fichero = min.substr(min.find_last_of('/') + 1);
        if (kMarcadoresPlantilla.count(fichero) || kImagenesDelProyecto.count(fichero)) continue;
        ++vistas;
        bool hay = min.starts_with("bmp/") ? ficheros_.count(min) > 0 : nombres_.count(fichero) > 0;
        if (!hay) faltan.push_back(fs::relative(it->path(), raiz).string() + ": " + ref);
      }
    }
  }
  EXPECT_TRUE(faltan.empty()) << [&] {
    std::string s;
    for (const auto& x : faltan) s += x + "\n";
    return s;
  }();
  std::cout << "[ info ] " << vistas << " referencias a imágenes en el código\n";
}

// A wall and a floor composed from the swatches as the building editor
// composes them: stripes 2 px per cm across a 74 px high wall, bands 1 px per
// cm down a 200 px wide floor.
QImage ComponerMuro(const std::vector<std::pair<std::string, double>>& capas, bool vertical) {
  std::vector<QImage> partes;
  int total = 0;
  for (const auto& [codigo, espesor] : capas) {
    QImage q = Cargar(std::string(vertical ? "bmp/Materiales/" : "bmp/MaterialesT/") + codigo + ".BMP");
    int n = static_cast<int>(espesor * 100 * (vertical ? 2 : 1) + 0.004);
    partes.push_back(vertical ? q.scaled(n, q.height()) : q.scaled(q.width(), n));
    total += n;
  }
  QImage r = vertical ? QImage(total, 74, QImage::Format_RGB32) : QImage(200, total, QImage::Format_RGB32);
  r.fill(Qt::white);
  QPainter p(&r);
  int pos = 0;
  for (const auto& q : partes) {
    p.drawImage(vertical ? QPoint(pos, 0) : QPoint(0, pos), q);
    pos += vertical ? q.width() : q.height();
  }
  return r;
}

TEST_F(Imagenes, GuardaMuestrasDeCadaFamiliaEnPng) {
  const fs::path salida = PV_MUESTRAS_DIBUJOS;
  fs::create_directories(salida);
  const char* muestras[] = {
      "bmp/Materiales/LH.BMP", "bmp/Materiales/MW.BMP", "bmp/MaterialesT/HA.BMP", "bmp/MaterialesT/FC.BMP",
      "bmp/Equipos/ACSDepositoSolarRetBC.bmp", "bmp/Equipos/CalACSDirectoRed.bmp", "bmp/Equipos/SplitGfriocalor.bmp",
      "bmp/Equipos/RecupEnt.bmp", "bmp/Equipos/Directo_solar_interacumulador.bmp", "bmp/flechaA.bmp",
      "bmp/flechaD.bmp", "bmp/flechaG.bmp", "bmp/escala.bmp", "bmp/marcado.bmp", "bmp/UCTE.bmp",
      "bmp/MuroTerreno.bmp", "bmp/envolvente termica.bmp", "bmp/VentanaSE.bmp", "bmp/PilarAisladoExterior.bmp",
      "bmp/orientación 2 (oscuro).bmp", "bmp/caratulaglobal.bmp", "bmp/Eurovent1.bmp", "bmp/Cerveza.bmp",
      "bmp/imageEdificio.jpg", "bmp/Toldos.bmp"};
  for (const char* rel : muestras) {
    QImage q = Cargar(rel);
    ASSERT_FALSE(q.isNull()) << rel;
    std::string nombre = rel;
    std::replace(nombre.begin(), nombre.end(), '/', '_');
    nombre = nombre.substr(0, nombre.rfind('.')) + ".png";
    EXPECT_TRUE(q.save(QString::fromStdString((salida / fs::path(nombre)).string()), "PNG")) << nombre;
  }
  QImage muro = ComponerMuro({{"EY", 0.015}, {"LH", 0.07}, {"MW", 0.04}, {"CA", 0.03}, {"LP", 0.115}, {"MC", 0.015}}, true);
  EXPECT_EQ(muro.height(), 74);
  EXPECT_EQ(muro.width(), 3 + 14 + 8 + 6 + 23 + 3);
  EXPECT_TRUE(muro.scaled(muro.width() * 3, muro.height() * 3).save(QString::fromStdString((salida / "composicion_muro.png").string()), "PNG"));
  QImage suelo = ComponerMuro({{"BX", 0.02}, {"MC", 0.04}, {"EP", 0.05}, {"FC", 0.25}, {"EY", 0.015}}, false);
  EXPECT_EQ(suelo.width(), 200);
  EXPECT_EQ(suelo.height(), 2 + 4 + 5 + 25 + 1);
  EXPECT_TRUE(suelo.scaled(suelo.width() * 2, suelo.height() * 2).save(QString::fromStdString((salida / "composicion_suelo.png").string()), "PNG"));
}

}  // namespace
}  // namespace dibujos
