// The buildings of the quick building generator, saved: none holds 0 in a
// leaf of the rule book where 0 is no "none" (its range starts above 0 and
// takes no 0), and the save opens again without a box.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/project/escritor/guardar.h"
#include "app/project/tests/ceros_del_libro.h"
#include "app/ui/main/tests/asistente_prueba.h"

namespace principal::prueba {
namespace {

using asistente::EntradasAsistente;
using asistente::Sombra;
using ui::prueba::Pulsar;

std::string LeerTexto(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

using AsistenteCeros = AsistenteTest;

TEST_F(AsistenteCeros, SusEdificiosNoGuardanUnCeroSinNinguno) {
  ASSERT_FALSE(ceros::SinNinguno().empty());
  struct Uso {
    int indice;
    const char* texto;
    bool individual;
  };
  // A house, a block with a collective system and a tertiary building.
  const Uso usos[] = {{0, "Vivienda Unifamiliar", true},
                      {1, "Edificios en Bloque", false},
                      {5, "Terciario 8h Carga interna Alta", true}};
  const fs::path fichero = carpeta_ / "proyectos" / "asistente.xml";
  int vistos = 0;
  for (const Uso& u : usos)
    // Every installation the box offers for that use.
    for (const std::string& instalacion :
         asistente::TiposInstalacionAsistente(u.texto, u.individual, !u.individual).items) {
      SCOPED_TRACE(std::string(u.texto) + ", " + instalacion);
      Edificio& e = Activo();
      DatosGenerales d = e.GetDatosGenerales();
      d.PerfilUso = u.indice;
      e.SetDatosGenerales(d);
      EntradasAsistente in = Entradas();
      in.usoIndice = u.indice;
      in.usoTexto = u.texto;
      in.individual = u.individual;
      in.instalacion = instalacion;
      for (auto& f : in.fachadas) f = "20";
      // Windows of two types, one with a shutter.
      in.huecos[0][0] = "1";
      in.huecos[1][3] = "2";
      in.sombras[1] = Sombra::Persiana;
      host.Limpiar();
      ASSERT_TRUE(Construir(in)) << ::testing::PrintToString(Titulos());
      host.Limpiar();
      ASSERT_TRUE(TGuardar().GuardarProyectoXML(fichero.string()));
      form->MarcarProyectoGuardado();  // as the save command leaves it
      // What the save writes of the building, its results aside.
      const std::string texto = LeerTexto(fichero);
      const std::string datos = texto.substr(0, std::min(texto.find("<ResultadosBalance"), texto.size()));
      EXPECT_EQ(ceros::CerosSinNinguno(datos), std::vector<std::string>{});
      host.Limpiar();
      host.FicheroAbrir(fichero.string());
      ASSERT_TRUE(Pulsar(form->SBAbrir));
      EXPECT_EQ(form->NombreFichero, fichero.string());
      std::vector<std::string> textos;
      for (const auto& m : host.mensajes) textos.push_back(m.texto);
      EXPECT_TRUE(textos.empty()) << ::testing::PrintToString(textos);
      ++vistos;
    }
  // Five individual kinds for the house and the tertiary building, two
  // collective ones for the block.
  EXPECT_EQ(vistos, 12);
}

}  // namespace
}  // namespace principal::prueba
