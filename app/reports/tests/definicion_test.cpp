// The description form against a plain main window: selectors, pages and
// memos reached by name.

#include <memory>

#include "app/model/ventana_principal.h"
#include "app/reports/tests/descripcion_prueba.h"
#include "app/reports/udefinicion.h"
#include "platform/ui/prueba/arnes.h"

namespace {

using descripcion::prueba::Texto;

const std::string kEdificio = "           Edificio";

class DescripcionMarco : public ui::prueba::PruebaVentanas {
 protected:
  DescripcionMarco() {
    v.PonerElementos("CBEdificioA", {"Base", "Mejora_1"});
    v.PonerElementos("CBEdificioB", {"Base", "Mejora_1"});
    Seleccionar(0, 1);
    v.PonerTexto("CBTipoCompa", "Todo");
    v.PonerTexto("CBTipoCompa2", "Todo");
    Pagina("TabSheet11");
    Recinto& z = *Viejo().GetRecinto(0);
    z.Muro_ext_sur_m2[0] = 20.0f;
    z.Cubierta_horiz_sol_m2[0] = 50.0f;
  }

  Edificio& Viejo() { return *v.Gestor->GetEdificio("Viejo"); }
  void Seleccionar(int a, int b) {
    const Texto items{"Base", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
    v.PonerIndice("CBEdificioA", a);
    v.PonerTexto("CBEdificioA", items.at(static_cast<std::size_t>(a)));
    v.PonerIndice("CBEdificioB", b);
    v.PonerTexto("CBEdificioB", items.at(static_cast<std::size_t>(b)));
  }
  void Pagina(const std::string& datosProblema, const std::string& principal = "TBDefinicionD") {
    v.PonerTexto("PageControl1", principal);
    v.PonerTexto("PageControl9", datosProblema);
  }
  Texto Memo(const char* nombre) const { return v.Elementos(nombre); }

  VentanaPrincipal v;
  Form1Actual actual{v};
  TFDefinicion forma;
};

TEST_F(DescripcionMarco, TodoEnLaPaginaDeUnEdificio) {
  forma.DescribirEdificio("C");
  Texto esperado{kEdificio};
  const Texto d = descripcion::prueba::Uno("Todo", Viejo()).D;
  esperado.insert(esperado.end(), d.begin(), d.end());
  EXPECT_EQ(Memo("MemoD"), esperado);
  EXPECT_EQ(Memo("MemoD").at(1), "Condiciones Exteriores : ");
  // "Condiciones Uso" comes last, although the selectors list it fourth.
  const Texto m = Memo("MemoD");
  const auto uso = std::find(m.begin(), m.end(), "Condiciones Uso : ");
  ASSERT_NE(uso, m.end());
  EXPECT_GT(uso, std::find(m.begin(), m.end(), "Inst: Ventilación  "));
  EXPECT_GT(uso, std::find(m.begin(), m.end(), "Puentes Térmicos : "));
  EXPECT_EQ(Memo("MemoA"), (Texto{"             Edificio Base comparado con Edificio Mejora_1", ""}));
  EXPECT_EQ(Memo("MemoB"), (Texto{"             Edificio Mejora_1 comparado con Edificio Base", ""}));
}

TEST_F(DescripcionMarco, FueraDeLaPestanaDefinicionSoloLasCabeceras) {
  Pagina("TabSheet11", "TSTituloAutor");
  forma.DescribirEdificio("C");
  EXPECT_EQ(Memo("MemoD"), Texto{kEdificio});
  EXPECT_EQ(Memo("MemoA").size(), 2u);
  EXPECT_EQ(Memo("MemoB").size(), 2u);
}

TEST_F(DescripcionMarco, LaClaveDeLaPaginaComparativa) {
  Pagina("TabSheet12");
  v.PonerTexto("CBTipoCompa", "Puentes termicos");
  forma.DescribirEdificio("");
  Texto esperado{kEdificio};
  const Texto d = descripcion::prueba::Uno("Puentes termicos", Viejo()).D;
  esperado.insert(esperado.end(), d.begin(), d.end());
  EXPECT_EQ(Memo("MemoD"), esperado);
  EXPECT_EQ(Memo("MemoD").at(1), "Puentes Térmicos : ");
}

TEST_F(DescripcionMarco, LaComparacionSeAnadeTrasLoQueTeniaMemoD) {
  forma.DescribirEdificio("C");
  const Texto uno = Memo("MemoD");
  ASSERT_TRUE(v.Gestor->CrearMejora("Mejora_1"));
  v.Gestor->GetEdificio("Mejora_1")->GetRecinto(0)->Muro_ext_sur_m2[0] = 25.0f;
  Pagina("TabSheet12");
  forma.DescribirEdificio("");
  const Texto d = Memo("MemoD");
  ASSERT_GT(d.size(), uno.size());
  EXPECT_EQ(Texto(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(uno.size())), uno);
  EXPECT_EQ(d.at(uno.size()), kEdificio);
  const Texto a = Memo("MemoA");
  ASSERT_GE(a.size(), 4u);
  EXPECT_EQ(a.at(2), "Muro Exterior 1 :     ");
  EXPECT_EQ(a.at(3), "          Superficie Total S = 20,00 m2");
  EXPECT_EQ(Memo("MemoB").at(3), "          Superficie Total S = 25,00 m2");
}

TEST_F(DescripcionMarco, CompararUnEdificioConsigoMismo) {
  Pagina("TabSheet12");
  Seleccionar(0, 0);
  forma.DescribirEdificio("");
  EXPECT_EQ(Memo("MemoA"), (Texto{"             Edificio Base comparado con Edificio Base", ""}));
  EXPECT_EQ(Memo("MemoB"), (Texto{"             Edificio Base comparado con Edificio Base", ""}));
  EXPECT_GT(Memo("MemoD").size(), 1u);
}

TEST_F(DescripcionMarco, UnSelectorDeUnaRanuraVaciaDescribeLaBase) {
  ASSERT_TRUE(v.Gestor->CrearMejora("Mejora_1"));
  v.Gestor->GetEdificio("Mejora_1")->GetRecinto(0)->Muro_ext_sur_m2[0] = 25.0f;
  Pagina("TabSheet12");
  Seleccionar(0, 4);  // "Mejora_4" does not exist: the base building
  forma.DescribirEdificio("");
  EXPECT_EQ(Memo("MemoA").size(), 2u);
  EXPECT_EQ(Memo("MemoB").size(), 2u);
  Seleccionar(0, 1);
  forma.DescribirEdificio("");
  EXPECT_GT(Memo("MemoA").size(), 2u);
}

TEST_F(DescripcionMarco, UnEdificioSinZonasSoloLasCabeceras) {
  Viejo().BorrarRecinto(0);
  forma.DescribirEdificio("C");
  EXPECT_EQ(Memo("MemoD"), Texto{kEdificio});
  EXPECT_EQ(Memo("MemoA").size(), 2u);
}

TEST_F(DescripcionMarco, NombreOpcionHuecoDelFormulario) {
  EXPECT_EQ(forma.NombreOpcionHueco(2, 0, "TipoHueco"), "Lucernario");
  EXPECT_EQ(forma.NombreOpcionHueco(1, 0, "TipoVidrio"), "4-6-4");
}

}  // namespace
