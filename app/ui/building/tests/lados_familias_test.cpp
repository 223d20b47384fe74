// What the certification would refuse is said where it is typed: a window
// side of 0 (a window of no area), and an area given to an element whose
// construction has no U (an 'other' roof, an unused wall or floor family
// left without a composition).

#include <gtest/gtest.h>

#include <string>

#include "app/model/recinto.h"
#include "app/ui/building/tests/editor_prueba.h"
#include "app/ui/building/tests/envolvente_prueba.h"
#include "app/ui/main/reglas.h"

namespace editor::prueba {
namespace {

using ui::prueba::Escribir;
using ui::prueba::Salir;

class LadosYFamiliasSinU : public PruebaPaginaEnvolvente {
 protected:
  void Teclear(const char* edit, const std::string& texto) {
    ASSERT_NE(E(edit), nullptr) << edit;
    ASSERT_TRUE(Escribir(E(edit), texto)) << edit;
    Salir(E(edit));
  }
};

// A side of 0, or one that shows as 0,00, makes a window of no area: one box
// naming the side as the page labels it, the side kept, the results kept.
TEST_F(LadosYFamiliasSinU, UnLadoDeCeroSeRechazaDondeSeTeclea) {
  TDefEdificio& ed = Pagina("TSHuecos");
  (void)ed;
  const Huecos antes = *Activo().GetHuecos(0);
  struct Caso {
    const char* edit;
    const char* rotulo;
    float Huecos::*campo;
  };
  for (const Caso& c :
       {Caso{"EAlto", "«Altura»", &Huecos::Alto_m}, Caso{"EAncho", "«Anchura»", &Huecos::Ancho_m}}) {
    const std::string mostrado = E(c.edit)->Text();
    for (const char* texto : {"0", "0,001", "-0", "0,00"}) {
      SCOPED_TRACE(std::string(c.edit) + " ← " + texto);
      host.Limpiar();
      Activo().MarcarConResultados();
      Teclear(c.edit, texto);
      ASSERT_EQ(host.mensajes.size(), 1u);
      EXPECT_EQ(host.mensajes[0].titulo, "Se espera un mayor o igual al mínimo");
      EXPECT_EQ(host.mensajes[0].texto.rfind(std::string(c.rotulo) + ", debe ser mayor que 0 m", 0), 0u)
          << host.mensajes[0].texto;
      EXPECT_EQ(E(c.edit)->Text(), mostrado);
      EXPECT_EQ(Activo().GetHuecos(0)->*c.campo, antes.*c.campo);
      EXPECT_TRUE(Activo().TieneResultados());
    }
  }
  // A side above 0 is a side.
  host.Limpiar();
  Teclear("EAlto", "1,456");
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(Activo().GetHuecos(0)->Alto_m, 1.46f);
  EXPECT_EQ(E("EAlto")->Text(), "1,46");
}

// An area stored for an element without a construction: one box, when it is
// stored, naming the field typed, the element's family as the certification
// names it and the «Composición» to choose; the area stays. A later area of
// the same element adds no box.
TEST_F(LadosYFamiliasSinU, UnaSuperficieSinComposicionLoDiceUnaVez) {
  struct Caso {
    const char* hoja;
    const char* elemento;  // its construction, emptied
    std::array<float, 2> Recinto::*area;
    const char* edit;
    const char* rotulo;
    const char* familia;
  };
  const Caso casos[] = {
      {"TSCubiertas", "TechoVent1", &Recinto::Cubierta_techo_ventilado_m2, "ACUBIERTAOL1",
       "«Local/Buhardilla · Área»", "de la cubierta entre el local y el no hab. Tipo 1"},
      // Both groups of other walls are shown: the group tells the two rows apart.
      {"TSMuros", "MuroTerr1", &Recinto::Muro_al_terreno_m2, "AMUROTE1", "«Otros muros Tipo 1 · En contacto terreno · Área»",
       "del muro en contacto con el terreno Tipo 1"},
      {"TSSuelos", "SueloVent1", &Recinto::Suelo_otro_local_m2, "ASUELOOL1", "«Local acond/no hab. · Área»",
       "del suelo entre el local y el no hab. Tipo 1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.edit);
    TDefEdificio& ed = Pagina(c.hoja);
    VaciarElemento(Activo(), c.elemento);
    (Activo().GetRecinto(0)->*c.area)[0] = 0;
    ed.RellenarPagina(ed.Buscar<ui::TTabSheet>(c.hoja));
    ASSERT_EQ(Slot(Activo(), c.elemento).U, 0.0f);
    host.Limpiar();
    Teclear(c.edit, "50");
    EXPECT_EQ((Activo().GetRecinto(0)->*c.area)[0], 50.0f) << "the area is stored";
    ASSERT_EQ(host.mensajes.size(), 1u);
    const std::string& t = host.mensajes[0].texto;
    EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
    EXPECT_EQ(t.rfind(c.rotulo, 0), 0u) << t;
    EXPECT_NE(t.find(std::string("Falta definir la composición ó el Coef. Global ") + c.familia), std::string::npos)
        << t;
    EXPECT_NE(t.find("«Composición»"), std::string::npos) << t;
    // The same refusal the certification would give.
    EXPECT_NE(principal::ComprobarDatosProyecto(Activo()).find(c.familia), std::string::npos);
    host.Limpiar();
    Teclear(c.edit, "60");
    EXPECT_EQ((Activo().GetRecinto(0)->*c.area)[0], 60.0f);
    EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
    // With a U the element is whole: no box for a new area.
    Slot(Activo(), c.elemento).U = 1.2f;
    (Activo().GetRecinto(0)->*c.area)[0] = 0;
    ed.RellenarPagina(ed.Buscar<ui::TTabSheet>(c.hoja));
    host.Limpiar();
    Teclear(c.edit, "40");
    EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
    editor.reset();
  }
}

}  // namespace
}  // namespace editor::prueba
