// Project files holding what the windows cannot hold (sin_sentido_libro_casos.h),
// through the open command: each opens with one summary naming it in the
// rule book's words, or, a value a real building has, without a word; and
// the old text projects refuse at open what the project files refuse.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/project/tests/antiguos_prueba.h"
#include "app/project/tests/ayudas.h"
#include "app/project/tests/sin_sentido_libro_casos.h"
#include "app/project/tests/txt_prueba.h"

namespace {

TEST(FicherosSinSentido, LoQueLasVentanasNoTienenSeNombra) {
  LectoresInstalados lectores;
  const std::string base = sin_sentido::Base();
  for (const sin_sentido::SinSentido& c : sin_sentido::CasosDelLibro()) {
    SCOPED_TRACE(c.fichero);
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.Escribir(c.fichero, c.cambio(base));
    ASSERT_NE(c.cambio(base), base);
    Entorno en;
    EXPECT_EQ(en.Abrir(fichero), c.abre);
    if (c.mensaje.empty()) {
      EXPECT_TRUE(en.host.mensajes.empty()) << ::testing::PrintToString(en.host.Textos());
      continue;
    }
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    const std::string& texto = en.host.mensajes[0].texto;
    EXPECT_EQ(en.host.mensajes[0].titulo, "Valor incorrecto");
    for (const std::string& fragmento : c.mensaje)
      EXPECT_NE(texto.find(fragmento), std::string::npos) << fragmento << "\n" << texto;
    for (const std::string& fragmento : c.nunca) EXPECT_EQ(texto.find(fragmento), std::string::npos) << texto;
  }
}

// An item of a list of the windows page no list has: refused at open in an
// old text project as in a project file, so the save of one that opens is
// always opened again.
TEST(FicherosSinSentido, LaRutaDeTextoRechazaLoQueElFicheroRechaza) {
  std::ifstream f(RutaFixture("texto_v26.txt"), std::ios::binary);
  std::stringstream leido;
  leido << f.rdbuf();
  const std::string original = leido.str();
  struct Caso {
    const char* etiqueta;
    const char* valor;
    const char* dice;  // empty: opened
  };
  const Caso casos[] = {
      {"*[I] Indice tipo cristal", "9", "no es ninguna de las opciones del programa (de 0 a 5)"},
      {"*[I] Indice tipo cristal", "-1", "no es ninguna de las opciones del programa (de 0 a 5)"},
      {"*[I] Indice tipo cristal", "5", ""},
  };
  CarpetaTemporal carpeta;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.etiqueta) + " " + c.valor);
    std::string texto = original;
    const std::string etiqueta = std::string(c.etiqueta) + ".\r\n";
    std::size_t p = texto.find(etiqueta);
    ASSERT_NE(p, std::string::npos);
    p += etiqueta.size();
    texto.replace(p, texto.find("\r\n", p) - p, c.valor);
    EntornoTxt en;
    const bool abierto = en.Abrir(carpeta.Escribir("texto_v26.txt", texto));
    EXPECT_EQ(abierto, *c.dice == '\0') << ::testing::PrintToString(en.host.Textos());
    if (*c.dice == '\0') continue;
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    EXPECT_NE(en.host.mensajes[0].texto.find(std::string("(«") + c.etiqueta), std::string::npos)
        << en.host.mensajes[0].texto;
    EXPECT_NE(en.host.mensajes[0].texto.find(std::string("valor «") + c.valor + "»): " + c.dice), std::string::npos)
        << en.host.mensajes[0].texto;
  }
}

}  // namespace
