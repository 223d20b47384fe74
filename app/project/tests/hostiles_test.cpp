// Hostile project files through the open command: counts past what a
// building holds, many bad numbers, indexes outside their lists, values
// outside their ranges, a damaged picture and an encoding the library cannot
// read. Each is refused, or opened with one message, in bounded time and
// memory; a refused file leaves the open project and the main window as
// they were.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/project/tests/ayudas.h"
#include "app/project/tests/imagenes_prueba.h"

namespace {

std::string LeerFixture(const std::string& nombre) {
  std::ifstream f(RutaFixture(nombre), std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The text between the first `<etiqueta>` and its `</etiqueta>` replaced.
std::string Reemplazar(std::string s, const std::string& etiqueta, const std::string& contenido) {
  const std::size_t a = s.find("<" + etiqueta + ">");
  const std::size_t b = s.find("</" + etiqueta + ">");
  if (a == std::string::npos || b == std::string::npos) throw std::runtime_error("sin " + etiqueta);
  return s.substr(0, a + etiqueta.size() + 2) + contenido + s.substr(b);
}

std::string Cambiar(std::string s, const std::string& de, const std::string& a) {
  const std::size_t p = s.find(de);
  if (p == std::string::npos) throw std::runtime_error("sin " + de);
  return s.replace(p, de.size(), a);
}

std::string Repetir(int n, const std::function<std::string(int)>& f) {
  std::string s;
  for (int i = 0; i < n; ++i) s += f(i);
  return s;
}

// `n` elements <X0>..</X0>, <X1>..</X1>... with the contents `contenido(i)`.
std::string Elementos(const char* x, int n, const std::function<std::string(int)>& contenido) {
  return Repetir(n, [&](int i) {
    const std::string nombre = x + std::to_string(i);
    return "<" + nombre + ">" + contenido(i) + "</" + nombre + ">";
  });
}

std::string Hoja(const std::string& nombre, const std::string& valor) {
  return "<" + nombre + " name=\"" + valor + "\"/>";
}

// A JPEG whose header promises 7000 × 7000 pixels and whose data end a few
// bytes after the start of the scan.
std::string JPEGDanado() {
  std::string j = CodificarJPEG(8, 8);
  const std::size_t sof = j.find("\xFF\xC0", 2);
  j[sof + 5] = static_cast<char>(7000 >> 8);
  j[sof + 6] = static_cast<char>(7000 & 0xFF);
  j[sof + 7] = static_cast<char>(7000 >> 8);
  j[sof + 8] = static_cast<char>(7000 & 0xFF);
  const std::size_t sos = j.find("\xFF\xDA", sof);
  return j.substr(0, sos + 20);
}

// Peak resident memory of the process, MB.
double PicoMB() {
  std::ifstream f("/proc/self/status");
  std::string linea;
  while (std::getline(f, linea))
    if (linea.rfind("VmHWM:", 0) == 0) return std::stod(linea.substr(6)) / 1024.0;
  return 0.0;
}

struct Hostil {
  const char* nombre;
  std::function<std::string(const std::string&)> hacer;
  bool abre;                  // opened (with one message) rather than refused
  const char* enElMensaje;    // a fragment of the one message shown
  rtl::Respuesta respuesta = rtl::Respuesta::Ok;  // to a question, when one is asked
};

const std::string kBase = "un_edificio.xml";

std::vector<Hostil> Casos() {
  return {
      {"grupos de huecos de más",
       [](const std::string& s) {
         return Reemplazar(s, "Huecos", Elementos("G", 200, [](int) { return Hoja("Numero_ventanas_sur", "1"); }));
       },
       false, "Huecos"},
      {"ventanas de más",
       [](const std::string& s) {
         return Reemplazar(s, "Huecos", Elementos("G", 7, [](int) {
                             return Hoja("Numero_ventanas_sur", "99999") + Hoja("Numero_ventanas_norte", "99999");
                           }));
       },
       false, "ventanas en total"},
      {"cinco mil sistemas",
       [](const std::string& s) {
         return Reemplazar(s, "Instalaciones", Elementos("S", 5000, [](int) {
                             return Hoja("Nombre_sistema", "S") + Hoja("Tipo_sistema", "ACS");
                           }));
       },
       false, "Instalaciones"},
      {"materiales sin cuenta",
       [](const std::string& s) {
         return Reemplazar(s, "Capas_materiales", Elementos("M", 1500, [](int) { return Hoja("Nombre_material", "m"); }));
       },
       false, "Capas_materiales"},
      {"muchos números malos",
       [](const std::string& s) {
         return Reemplazar(s, "Capas_materiales", Elementos("M", 40, [](int i) {
                             return Hoja("Nombre_material", "m" + std::to_string(i)) + Hoja("Espesor", "diez") +
                                    Hoja("Conductividad", "x") + Hoja("Densidad", "1e60");
                           }));
       },
       // 5 lines shown of 126: the four materials the layers use (m0..m3)
       // add their thickness at 0, which a layer may not hold (their
       // conductivity is the check of layers without conductivity nor
       // resistance's; their specific heat, left out, is the edit's own).
       true, "y 121 más"},
      {"composiciones de más",
       [](const std::string& s) {
         return Reemplazar(s, "Composiciones", Repetir(60, [](int i) {
                             return "<Aplicacion name=\"MuroExt" + std::to_string(i) + "\"/>";
                           }));
       },
       false, "composiciones (elemento Composiciones)"},
      {"capas de más",
       [](const std::string& s) {
         return Cambiar(s, "<NombreComposicion name=\"Fachada ladrillo con EPS\"/>",
                        "<NombreComposicion name=\"Fachada ladrillo con EPS\"/>" +
                            Repetir(150, [](int) { return Hoja("IndiceMaterial", "1"); }));
       },
       false, "capas en una composición"},
      {"tipo de vidrio fuera de la lista",
       [](const std::string& s) { return Cambiar(s, "<Indice_tipo_cristal name=\"2\"/>", Hoja("Indice_tipo_cristal", "9")); },
       false, "Indice_tipo_cristal"},
      {"índice de marco fuera de la lista",
       [](const std::string& s) { return Cambiar(s, "<Indice_marco name=\"3\"/>", Hoja("Indice_marco", "99")); }, false,
       "Indice_marco"},
      {"uso fuera de la lista",
       [](const std::string& s) { return Cambiar(s, "<PerfilUso name=", "<PerfilUso name=\"-4\"/><X name="); },
       false, "PerfilUso"},
      {"mes negativo",
       [](const std::string& s) { return Cambiar(s, "<mesmin name=\"6\"/>", Hoja("mesmin", "-5")); }, true,
       "mesmin"},
      {"cota fuera de los enteros",
       [](const std::string& s) { return Cambiar(s, "<asnm name=\"15\"/>", Hoja("asnm", "99999999999")); }, true,
       "asnm"},
      {"JPEG dañado",
       [](const std::string& s) {
         const std::size_t a = s.find("<Imagen><![CDATA[") + 17;
         const std::size_t b = s.find("]]></Imagen>");
         return s.substr(0, a) + "data:image/jpeg;base64," + Base64(JPEGDanado()) + s.substr(b);
       },
       true, "JPEG", rtl::Respuesta::Yes},
      {"Big5",
       [](const std::string& s) {
         return Cambiar(s, "encoding=\"UTF-8\"", "encoding=\"Big5\"") + "<!-- \xA4\xA4\xA4\xE5 -->\n";
       },
       false, "codificación"},
  };
}

TEST(FicherosHostiles, SeRechazanOSeAbrenConUnMensaje) {
  for (const Hostil& c : Casos()) {
    SCOPED_TRACE(c.nombre);
    Entorno en;
    CarpetaTemporal carpeta;
    // The project open before: the base fixture.
    ASSERT_TRUE(en.Abrir(RutaFixture(kBase)));
    en.host.Limpiar();
    Edificio* antes = en.Gestor().activo;
    const DatosGenerales datosAntes = antes->GetDatosGenerales();
    const std::string tituloAntes = en.ventana.Texto("Caption");
    en.ventana.AvisoEstancamientoDado = true;

    const std::string fichero = carpeta.Escribir("hostil.xml", c.hacer(LeerFixture(kBase)));
    en.host.responder = [&c](const rtl::RecordingHost::MensajeMostrado& m) {
      return m.botones == rtl::Botones::Ok ? rtl::Respuesta::Ok : c.respuesta;
    };
    const double pico = PicoMB();
    const auto inicio = std::chrono::steady_clock::now();
    const bool abierto = en.Abrir(fichero);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_LT(segundos, 10.0);
    EXPECT_LT(PicoMB() - pico, 100.0) << "the open stays within bounded memory";

    EXPECT_EQ(abierto, c.abre);
    // One message says what happened (for the picture, the question whether
    // to open without it).
    EXPECT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    EXPECT_TRUE(en.host.Mostrado(c.enElMensaje)) << ::testing::PrintToString(en.host.Textos());
    if (!c.abre) {
      // Nothing of the project or the window changed.
      EXPECT_EQ(en.Gestor().activo, antes);
      EXPECT_TRUE(en.Gestor().activo->GetDatosGenerales() == datosAntes);
      EXPECT_EQ(en.ventana.Texto("Caption"), tituloAntes);
      EXPECT_TRUE(en.ventana.AvisoEstancamientoDado) << "the once-per-run flag is the window's: untouched";
    }
  }
}

// Added to an open project, a refused file adds nothing and changes nothing.
TEST(FicherosHostiles, AnadidosSeRechazanSinTocarElProyecto) {
  for (const Hostil& c : Casos()) {
    if (c.abre) continue;
    SCOPED_TRACE(c.nombre);
    Entorno en;
    CarpetaTemporal carpeta;
    ASSERT_TRUE(en.Abrir(RutaFixture(kBase)));
    en.host.Limpiar();
    Edificio* antes = en.Gestor().activo;
    const int edificios = en.Gestor().NumEdificios();
    const DatosGenerales datosAntes = antes->GetDatosGenerales();
    const std::string tituloAntes = en.ventana.Texto("Caption");
    en.ventana.AvisoEstancamientoDado = true;
    const std::string fichero = carpeta.Escribir("hostil.xml", c.hacer(LeerFixture(kBase)));
    EXPECT_FALSE(en.Abrir(fichero, "Anadir"));
    EXPECT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    EXPECT_TRUE(en.host.Mostrado(c.enElMensaje)) << ::testing::PrintToString(en.host.Textos());
    EXPECT_EQ(en.Gestor().NumEdificios(), edificios);
    EXPECT_EQ(en.Gestor().activo, antes);
    EXPECT_TRUE(en.Gestor().activo->GetDatosGenerales() == datosAntes);
    EXPECT_EQ(en.ventana.Texto("Caption"), tituloAntes);
    EXPECT_TRUE(en.ventana.AvisoEstancamientoDado);
  }
}

TEST(FicherosHostiles, LosValoresTomadosEnLugarDeLosMalos) {
  Entorno en;
  CarpetaTemporal carpeta;
  const std::string fichero =
      carpeta.Escribir("meses.xml", Cambiar(Cambiar(LeerFixture(kBase), "<mesmin name=\"6\"/>", Hoja("mesmin", "-5")),
                                            "<asnm name=\"15\"/>", Hoja("asnm", "99999999999")));
  ASSERT_TRUE(en.Abrir(fichero));
  const Localizacion l = en.Activo().GetLocalizacion();
  ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
  EXPECT_EQ(en.host.mensajes[0].titulo, "Valor incorrecto");
  const std::string& caja = en.host.mensajes[0].texto;
  EXPECT_NE(caja.find("2 valores"), std::string::npos) << caja;
  // The summer month's list shows only for a simulation: replaced, said.
  EXPECT_EQ(l.mesmin, 6);
  // Past any number of a building: damage, taken as 0 with a word.
  EXPECT_NE(caja.find("asnm: '99999999999' no es un valor que pueda tener un edificio, se toma un valor de: 0"),
            std::string::npos)
      << caja;
  EXPECT_EQ(l.asnm, 0);

  // An altitude past the title page's range is kept as written, named and
  // refused before a run: the building is not rated at another altitude.
  Entorno otro;
  const std::string cota =
      carpeta.Escribir("cota.xml", Cambiar(LeerFixture(kBase), "<asnm name=\"15\"/>", Hoja("asnm", "9000")));
  ASSERT_TRUE(otro.Abrir(cota));
  ASSERT_EQ(otro.host.mensajes.size(), 1u) << ::testing::PrintToString(otro.host.Textos());
  EXPECT_NE(otro.host.mensajes[0].texto.find("asnm: a.s.n.m. (m): 9000 m no está entre -300 y 4000 m; se ha leído "
                                             "tal cual y el edificio no se podrá certificar hasta corregirlo en la "
                                             "ventana «principal», página «Título»"),
            std::string::npos)
      << otro.host.mensajes[0].texto;
  EXPECT_EQ(otro.Activo().GetLocalizacion().asnm, 9000);
  otro.Activo().InvalidarResultados();
  EXPECT_NE(motor::AvisoAntesDeCalcular(otro.Activo()).find("campo \"a.s.n.m. (m)\""), std::string::npos)
      << motor::AvisoAntesDeCalcular(otro.Activo());
}

}  // namespace
