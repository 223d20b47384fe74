// The exchange model: its objects, their properties and the store.
#include "tools/gbxml/modelo_epcv3.h"

#include <gtest/gtest.h>

#include <set>

#include "tools/gbxml/errores.h"
#include "tools/gbxml/tests/ayudas.h"

namespace {

using namespace tooZUKs;

template <class C>
std::array<std::string, C::PROP_SIZE> Props(std::initializer_list<std::pair<int, std::string>> valores) {
  std::array<std::string, C::PROP_SIZE> p;
  for (const auto& [i, v] : valores) p[i] = v;
  return p;
}

TEST(TooZUKsLector, GetPropFueraDeRangoDaTextoVacio) {
  auto p = Props<CSistemaSecundario>({{CSistemaSecundario::Id, "S1"}, {CSistemaSecundario::TipoControl, "Ctl"}});
  CSistemaSecundario s(p.data());
  EXPECT_EQ(s.getProp(-1), "");
  EXPECT_EQ(s.getProp(CSistemaSecundario::PROP_SIZE), "");
  EXPECT_EQ(s.getProp(16), "Ctl");
  EXPECT_EQ(s.getId(), "S1");
  EXPECT_EQ(s.getType(), base::SistemaSecundario);

  std::string datos[CDatosEdificio::PROP_SIZE] = {"d"};
  datos[CDatosEdificio::SuperficieUtil] = "99";
  CDatosEdificio d(datos);
  EXPECT_EQ(d.getProp(CDatosEdificio::SuperficieUtil), "99");
  EXPECT_EQ(d.getProp(CDatosEdificio::PROP_SIZE), "");
  CGlobal g("a", "b", "c", "d", "e", "f");
  EXPECT_EQ(g.getProp(CGlobal::CargaInternaMedia), "f");
  EXPECT_EQ(g.m_VentilacionDiseno, "b");
  EXPECT_EQ(g.getProp(-1), "");
  EXPECT_EQ(g.getProp(CGlobal::PROP_SIZE), "");
}

TEST(TooZUKsLector, GetAllDeNodosSigueElOrdenDeEntrada) {
  CModelo m;
  std::string msg;
  auto a = Props<CEspacio>({{CEspacio::Id, "A"}});
  auto b = Props<COpaco>({{COpaco::Id, "B"}});
  auto c = Props<CEspacio>({{CEspacio::Id, "C"}});
  m.add_Espacio(a.data(), msg);
  m.add_Opaco(b.data(), msg);
  m.add_Espacio(c.data(), msg);
  std::vector<std::string> ids;
  for (base* o : m.get_All(base::Espacio)) ids.push_back(o->getId());
  EXPECT_EQ(ids, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(m.get_All(base::Opaco).size(), 1u);
  EXPECT_TRUE(m.get_All(base::TorreRefrigeracion).empty());
  EXPECT_TRUE(m.get_All(base::ENDTYPED).empty());
  EXPECT_EQ(m.getGlobal(), nullptr);
}

TEST(TooZUKsLector, IdRepetidoEntreNodosEsErrorYEntreConjuntoNo) {
  CModelo m;
  std::string msg = "f.xml:";
  auto e = Props<CEspacio>({{CEspacio::Id, "X"}});
  auto o = Props<COpaco>({{COpaco::Id, "X"}});
  m.add_Espacio(e.data(), msg);
  try {
    m.add_Opaco(o.data(), msg);
    FAIL() << "un Id repetido entre nodos debe fallar";
  } catch (const TextoError& t) {
    EXPECT_EQ(t.texto, "f.xml::error:id X already exists\n");
    EXPECT_EQ(msg, t.texto);
  }
  // Two materials with one Id both stay; a material with a node's Id is found first.
  auto m1 = Props<CMaterial>({{CMaterial::Id, "X"}, {CMaterial::Nombre, "uno"}});
  auto m2 = Props<CMaterial>({{CMaterial::Id, "X"}, {CMaterial::Nombre, "dos"}});
  m.add_Material(m1.data(), msg);
  m.add_Material(m2.data(), msg);
  EXPECT_EQ(m.get_All(base::Material).size(), 2u);
  base* hallado = m.getObject("X");
  ASSERT_NE(hallado, nullptr);
  EXPECT_EQ(hallado->getType(), base::Material);
  EXPECT_EQ(static_cast<CMaterial*>(hallado)->getProp(CMaterial::Nombre), "uno");
  EXPECT_EQ(m.getObject("nadie"), nullptr);
}

TEST(TooZUKsLector, CapasDeUnaConstruccion) {
  SCapa capas[3];
  capas[0].m_properties = {"M1", "0.1"};
  capas[1].m_properties = {"M2", "0.05"};
  capas[2].m_properties = {"M1", "0.2"};
  auto p = Props<CConsOpaco>({{CConsOpaco::Id, "C"}});
  CConsOpaco c(p.data(), capas, 3);
  ASSERT_EQ(c.getCapas().size(), 3u);
  EXPECT_EQ(c.getCapas()[1].m_properties[SCapa::Material], "M2");
  EXPECT_EQ(c.getThickness("M1"), "0.1");
  EXPECT_TRUE(c.hasMaterial("M2"));
  EXPECT_EQ(c.getThickness("M9"), "");
  EXPECT_FALSE(c.hasMaterial("M9"));
  EXPECT_FALSE(c.hasMaterial("m1"));
  CConsOpaco vacia(p.data(), nullptr, 0);
  EXPECT_TRUE(vacia.getCapas().empty());
}

TEST(TooZUKsLector, AlmacenDeNodos) {
  AlmacenNodos g;
  std::string p[CEspacio::PROP_SIZE] = {"E"};
  std::unique_ptr<base> o = std::make_unique<CEspacio>(p);
  EXPECT_TRUE(g.add_node_with_prop(1, o));
  EXPECT_EQ(o, nullptr);
  std::unique_ptr<base> otro = std::make_unique<CEspacio>(p);
  EXPECT_FALSE(g.add_node_with_prop(1, otro));
  EXPECT_NE(otro, nullptr);
  EXPECT_EQ(g.size(), 1);
  EXPECT_EQ(g.node_prop(1)->getId(), "E");
  EXPECT_FALSE(g.remove_nodes(2));
  EXPECT_TRUE(g.remove_nodes(1));
  EXPECT_EQ(g.size(), 0);
}

TEST(TooZUKsLector, DatosEdificioSoloElPrimero) {
  EPCv3 e;
  std::string msg;
  EXPECT_EQ(e.get_DatosEdificio(), nullptr);
  std::string a[CDatosEdificio::PROP_SIZE] = {"primero"};
  std::string b[CDatosEdificio::PROP_SIZE] = {"segundo"};
  e.add_DatosEdificio(a, msg);
  e.add_DatosEdificio(b, msg);
  EXPECT_EQ(e.get_DatosEdificio()->getProp(CDatosEdificio::Descripcion), "primero");
  ASSERT_NE(e.get_Modelo(), nullptr);
}

}  // namespace
