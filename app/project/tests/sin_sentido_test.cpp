// Project files whose content makes no sense, through the open command: each
// is the one-building fixture with one small change (a section missing,
// given twice or in capitals, a building inside a building, values no
// building has, a broken number or count, no version). Each is refused with
// one message that leaves the open project as it was, or opened with one
// summary message naming what was wrong and what was taken instead.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/project/tests/ayudas.h"

namespace {

std::string Base() {
  std::ifstream f(RutaFixture("un_edificio.xml"), std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The first `de` replaced by `a`.
std::string Cambiar(std::string s, const std::string& de, const std::string& a) {
  const std::size_t p = s.find(de);
  if (p == std::string::npos) throw std::runtime_error("sin " + de);
  return s.replace(p, de.size(), a);
}

// The element <seccion>…</seccion> (its first one) taken out.
std::string Quitar(std::string s, const std::string& seccion) {
  const std::size_t a = s.find("<" + seccion + ">");
  const std::string fin = "</" + seccion + ">";
  const std::size_t b = s.find(fin);
  if (a == std::string::npos || b == std::string::npos) throw std::runtime_error("sin " + seccion);
  return s.erase(a, b + fin.size() - a);
}

std::string Seccion(const std::string& s, const std::string& seccion) {
  const std::size_t a = s.find("<" + seccion + ">");
  const std::size_t b = s.find("</" + seccion + ">") + seccion.size() + 3;
  return s.substr(a, b - a);
}

struct SinSentido {
  const char* fichero;
  std::function<std::string(const std::string&)> cambio;
  bool abre;                          // opened with a summary rather than refused
  std::vector<const char*> mensaje;   // fragments of the one message shown; none: no message at all
  std::vector<const char*> nunca = {};  // fragments the message must not hold
};

const char* const kVersion = "<Version name=\"VORDA 2026.09.30\"/>";

const std::vector<SinSentido> kCasos = {
    {"falta_seccion.xml", [](const std::string& s) { return Quitar(s, "Datos_Globales"); }, false,
     {"Falta la sección «Datos_Globales»", "El proyecto abierto no se ha modificado"}},
    // Nine of the sixteen sections, none of them the global data.
    {"nueve_secciones.xml",
     [](const std::string& s) {
       std::string t = s;
       for (const char* x : {"Datos_Globales", "Definicion", "DatosCertificado", "Puentes_Termicos", "Suelos",
                             "Instalaciones", "MedidasMejora"})
         t = Quitar(t, x);
       return t;
     },
     false, {"Falta la sección «Datos_Globales»"}},
    {"seccion_dos_veces.xml",
     [](const std::string& s) { return Cambiar(s, "<Suelos>", Seccion(s, "Muros") + "<Suelos>"); }, false,
     {"«Muros» aparece 2 veces"}},
    {"edificio_en_edificio.xml",
     [](const std::string& s) { return Cambiar(s, kVersion, std::string(kVersion) + "<Vorda>" + kVersion + "</Vorda>"); },
     false, {"dentro de otro edificio"}},
    {"edificio_en_muros.xml",
     [](const std::string& s) { return Cambiar(s, "<MurosOtros>", "<Vorda>" + Seccion(s, "Muros") + "</Vorda><MurosOtros>"); },
     false, {"dentro de otro edificio"}},
    {"nul_tras_la_raiz.xml",
     [](const std::string& s) { return s + std::string(1, '\0') + "<Vorda>basura</Vorda>\n"; }, false,
     {"nul_tras_la_raiz.xml", "At line"}},
    {"sin_version.xml", [](const std::string& s) { return Cambiar(s, kVersion, ""); }, false,
     {"no tiene el elemento «Version»", "El proyecto abierto no se ha modificado"}, {"asnm"}},
    {"mayusculas.xml",
     [](const std::string& s) { return Cambiar(Cambiar(s, "<Muros>", "<MUROS>"), "</Muros>", "</MUROS>"); }, true,
     {"MUROS: se ha leído como la sección «Muros»"}},
    {"superficie_cero.xml",
     [](const std::string& s) { return Cambiar(s, "\"1520,5\"", "\"0\""); }, true,
     {"un valor que no es válido", "Suelo_habitable_m2: la superficie habitable es 0"}},
    {"superficie_enorme.xml",
     [](const std::string& s) { return Cambiar(s, "\"1520,5\"", "\"1e30\""); }, true,
     {"2 valores", "'1e30' no es un valor que pueda tener un edificio", "la superficie habitable es 0"}},
    // Not past what a number of a building can be, but past any floor.
    {"superficie_de_dos_km2.xml",
     [](const std::string& s) { return Cambiar(s, "\"1520,5\"", "\"2e6\""); }, true,
     {"Superficie útil habitable: la superficie (2000000 m²) pasa de 1000000 m²",
      "no se podrá certificar hasta corregirlo en la ventana «Global»"}},
    {"superficie_de_5e8.xml",
     [](const std::string& s) { return Cambiar(s, "\"1520,5\"", "\"5e8\""); }, true,
     {"la superficie (500000000 m²) pasa de 1000000 m²"}, {"5E8"}},
    // What the file says is what the message says.
    {"superficie_negativa.xml",
     [](const std::string& s) { return Cambiar(s, "\"1520,5\"", "\"-100\""); }, true,
     {"la superficie (-100 m²) es menor que 0"}, {"0 m²;"}},
    {"conductividad_cero.xml",
     [](const std::string& s) { return Cambiar(Cambiar(s, "\"0,991\"", "\"0\""), "\"0,116\"", "\"0\""); }, true,
     {"Conductividad: el material «1/2 pie LP", "no tiene conductividad"}},
    {"conductividad_negativa.xml",
     [](const std::string& s) { return Cambiar(s, "\"0,991\"", "\"-0,5\""); }, true,
     {"material «1/2 pie LP métrico o catalán» de «Fachada ladrillo con EPS», Conductividad: la conductividad (-0,5 "
      "W/mK) es menor que 0"}},
    // The wall's layers give 0,60; the file gives 0.
    {"muro_de_u_cero.xml",
     [](const std::string& s) { return Cambiar(s, "<U_Muro_ext_W_m2K name=\"0,6\"/>", "<U_Muro_ext_W_m2K name=\"0\"/>"); },
     true,
     {"U_Muro_ext_W_m2K: Muro exterior, tipo 1 («Fachada ladrillo con EPS»), U: la U (0 W/m²K) es 0",
      "ventana «Edificio», página «Muros»"}},
    {"hueco_sin_u.xml",
     [](const std::string& s) {
       return Cambiar(Cambiar(s, "<U_cristal_W_m2K name=\"2,8\"/>", "<U_cristal_W_m2K name=\"0\"/>"),
                      "<U_marco_W_m2K name=\"3,2\"/>", "<U_marco_W_m2K name=\"0\"/>");
     },
     true, {"2 valores", "hueco «Ventana aula», U del vidrio: la U (0 W/m²K) es 0", "hueco «Ventana aula», U del marco"}},
    // 100 000 m × 1,25 m = 125 000 m² each window.
    {"hueco_de_cien_km.xml",
     [](const std::string& s) { return Cambiar(s, "<Ancho_m name=\"1,5\"/>", "<Ancho_m name=\"100000\"/>"); }, true,
     {"hueco «Ventana aula», Ancho y alto: la superficie de cada hueco (125000 m²) pasa de 10000 m²"}},
    // 6 north and 2 south windows of the group lose their area.
    {"hueco_sin_ancho.xml",
     [](const std::string& s) { return Cambiar(s, "<Ancho_m name=\"1,5\"/>", "<Ancho_m name=\"\"/>"); }, true,
     {"hueco «Ventana aula», Ancho y alto: 8 huecos sin superficie (ancho 0 m, alto 1,25 m)"}},
    {"ventanas_negativas.xml",
     [](const std::string& s) {
       return Cambiar(s, "<Numero_ventanas_sur name=\"2\"/>", "<Numero_ventanas_sur name=\"-6\"/>");
     },
     true, {"Numero_ventanas_sur: '-6' huecos del grupo «Ventana aula»: el número es menor que 0, se toma un valor de: 0"}},
    {"ventanas_no_enteras.xml",
     [](const std::string& s) {
       return Cambiar(s, "<Numero_ventanas_sur name=\"2\"/>", "<Numero_ventanas_sur name=\"2,9\"/>");
     },
     true, {"'2,9' huecos del grupo «Ventana aula»: el número no es un número entero, se toma un valor de: 2"}},
    {"letras_en_un_numero.xml",
     [](const std::string& s) { return Cambiar(s, "<Espesor_forjado name=\"0,3\"/>", "<Espesor_forjado name=\"abc\"/>"); },
     true, {"Espesor_forjado: 'abc' no es un número, se toma un valor de: 0"}, {"INF"}},
    // "-0" is a number.
    {"menos_cero.xml",
     [](const std::string& s) { return Cambiar(s, "<Az_FV name=\"0\"/>", "<Az_FV name=\"-0\"/>"); }, true, {}},
};

// A section the program always writes, taken out: opened, with what was read.
struct SinSeccion {
  const char* seccion;
  const char* tomado;
};
const SinSeccion kSecciones[] = {
    {"Cubiertas", "sin cubiertas"}, {"Muros", "sin muros"},          {"Suelos", "sin suelos"},
    {"Huecos", "sin huecos"},       {"Puentes_Termicos", "sin puentes térmicos"},
};

std::vector<SinSentido> Casos() {
  std::vector<SinSentido> casos = kCasos;
  static std::vector<std::string> nombres, fragmentos;
  nombres.reserve(16);
  fragmentos.reserve(16);
  for (const SinSeccion& s : kSecciones) {
    nombres.push_back(std::string("sin_") + s.seccion + ".xml");
    fragmentos.push_back(std::string("falta la sección «") + s.seccion + "» (se lee " + s.tomado + ")");
    const std::string seccion = s.seccion;
    casos.push_back({nombres.back().c_str(), [seccion](const std::string& t) { return Quitar(t, seccion); }, true,
                     {fragmentos.back().c_str(), "que el programa escribe siempre"}});
  }
  return casos;
}

TEST(FicherosSinSentido, SeRechazanOSeAbrenConUnResumen) {
  const std::string base = Base();
  for (const SinSentido& c : Casos()) {
    SCOPED_TRACE(c.fichero);
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.Escribir(c.fichero, c.cambio(base));
    Entorno en;
    ASSERT_TRUE(en.Abrir(RutaFixture("un_edificio.xml")));
    ASSERT_TRUE(en.host.mensajes.empty()) << ::testing::PrintToString(en.host.Textos());
    Edificio* antes = en.Gestor().activo;
    const DatosGenerales datosAntes = antes->GetDatosGenerales();
    const float sueloAntes = antes->GetRecinto(0)->Suelo_habitable_m2;
    const int gruposAntes = antes->NumHuecos();
    const std::string tituloAntes = en.ventana.Texto("Caption");

    EXPECT_EQ(en.Abrir(fichero), c.abre);
    if (c.mensaje.empty()) {
      EXPECT_TRUE(en.host.mensajes.empty()) << ::testing::PrintToString(en.host.Textos());
      continue;
    }
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::string& texto = en.host.mensajes[0].texto;
    for (const char* fragmento : c.mensaje) EXPECT_TRUE(en.host.Mostrado(fragmento)) << fragmento << "\n" << texto;
    for (const char* fragmento : c.nunca) EXPECT_EQ(texto.find(fragmento), std::string::npos) << fragmento << "\n" << texto;
    if (c.abre) {
      EXPECT_EQ(en.host.mensajes[0].titulo, "Valor incorrecto");
    } else {
      EXPECT_EQ(en.Gestor().activo, antes);
      EXPECT_TRUE(en.Gestor().activo->GetDatosGenerales() == datosAntes);
      EXPECT_EQ(en.Gestor().activo->GetRecinto(0)->Suelo_habitable_m2, sueloAntes);
      EXPECT_EQ(en.Gestor().activo->NumHuecos(), gruposAntes);
      EXPECT_EQ(en.ventana.Texto("Caption"), tituloAntes);
    }
  }
}

// What a summary says was taken is what the building holds.
TEST(FicherosSinSentido, LoTomadoEsLoQueQueda) {
  const std::string base = Base();
  CarpetaTemporal carpeta;
  // The zone and the window group of the file opened in a project of its own.
  struct Leido {
    Recinto zona;
    std::vector<int> ventanas;
  };
  auto abrir = [&](const char* nombre, const std::string& contenido) {
    Entorno en;
    EXPECT_TRUE(en.Abrir(carpeta.Escribir(nombre, contenido)));
    Leido l{Recinto(*en.Activo().GetRecinto(0)), {}};
    for (const ColumnaHuecos& c : en.Activo().GetHuecos(0)->Columnas) l.ventanas.push_back(c.NumVentanas());
    return l;
  };
  EXPECT_EQ(abrir("e.xml", Cambiar(base, "\"1520,5\"", "\"1e30\"")).zona.Suelo_habitable_m2, 0.0f);
  EXPECT_EQ(abrir("n.xml", Cambiar(base, "\"1520,5\"", "\"-100\"")).zona.Suelo_habitable_m2, -100.0f);
  // -6 south windows: none; the 6 north stay.
  const Leido v =
      abrir("v.xml", Cambiar(base, "<Numero_ventanas_sur name=\"2\"/>", "<Numero_ventanas_sur name=\"-6\"/>"));
  EXPECT_EQ(v.ventanas[3], 0);
  EXPECT_EQ(v.ventanas[0], 6);
  EXPECT_EQ(abrir("m.xml", Quitar(base, "Muros")).zona.Muro_ext_norte_m2[0], 0.0f);
  {  // without its windows the building has none, not the default group
    Entorno en;
    EXPECT_TRUE(en.Abrir(carpeta.Escribir("h.xml", Quitar(base, "Huecos"))));
    EXPECT_EQ(en.Activo().NumHuecos(), 0);
  }
  // A section in capitals is read as the program's own.
  const Leido bueno = abrir("b.xml", base);
  EXPECT_EQ(bueno.zona.Muro_ext_norte_m2[0], 150.0f);
  EXPECT_EQ(abrir("c.xml", Cambiar(Cambiar(base, "<Muros>", "<MUROS>"), "</Muros>", "</MUROS>")).zona.Muro_ext_norte_m2[0],
            bueno.zona.Muro_ext_norte_m2[0]);
}

}  // namespace
