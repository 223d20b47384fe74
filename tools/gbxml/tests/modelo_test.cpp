// The gbXML model: its objects, the store and the identifiers.
#include <gtest/gtest.h>

#include <set>

#include "tools/gbxml/errores.h"
#include "tools/gbxml/modelo_gbxml.h"
#include "tools/gbxml/tests/ayudas.h"

namespace {

using namespace tooZUKs;

// ---------------------------------------------------------------------------
// gbXML objects

TEST(TooZUKsModelo, PropiedadesNumeradasDesdeTres) {
  std::string p[gbXML::CSpace::PROP_SIZE];
  p[gbXML::gbBase::Name] = "Salon";
  p[gbXML::gbBase::Description] = "d";
  p[gbXML::CSpace::Area] = "20";
  gbXML::CSpace s(p);
  EXPECT_EQ(s.getName(), "Salon");
  EXPECT_EQ(s.getDescription(), "d");
  EXPECT_EQ(s.getProperty(gbXML::CSpace::Area), "20");
  EXPECT_EQ(gbXML::CSpace::Lighting_Ids, 3);
  EXPECT_EQ(gbXML::CSpace::ZoneIdRef_Attr, 26);
  EXPECT_EQ(gbXML::CSpace::PROP_SIZE, 27);
  // The base texts are not own properties.
  for (int i : {0, 1, 2, -1, 27}) EXPECT_EQ(s.getProperty(i), "") << i;
  s.setProperty(-1, "x");
  s.setProperty(27, "x");
  s.setProperty(1, "x");
  EXPECT_EQ(s.getName(), "Salon");
  s.setProperty(gbXML::CSpace::ZoneIdRef_Attr, "_z");
  EXPECT_EQ(s.getProperty(gbXML::CSpace::ZoneIdRef_Attr), "_z");
  s.setBaseProperty(gbXML::gbBase::Name, "Cocina");
  s.setBaseProperty(3, "no");
  EXPECT_EQ(s.getName(), "Cocina");
  EXPECT_EQ(s.getProperty(3), "");

  // Sizes of every class, as the model and the writer rely on them.
  EXPECT_EQ(gbXML::CCampus::PROP_SIZE, 6);
  EXPECT_EQ(gbXML::CBuilding::PROP_SIZE, 17);
  EXPECT_EQ(gbXML::CMaterial::PROP_SIZE, 39);
  EXPECT_EQ(gbXML::CZone::PROP_SIZE, 35);
  EXPECT_EQ(gbXML::CAirLoopEquipment::PROP_SIZE, 26);
  EXPECT_EQ(gbXML::CHydronicLoopEquipment::PROP_SIZE, 17);
  EXPECT_EQ(gbXML::CZone::AirLoopId, 20);
  EXPECT_EQ(gbXML::CMaterial::Permeance, 29);
}

TEST(TooZUKsModelo, SplitProperty) {
  struct Caso {
    std::string texto;
    std::vector<std::string> piezas;
  } const casos[] = {
      {"", {}},
      {"a", {"a"}},
      {"a, b ,c", {"a", "b", "c"}},
      {"a,b,", {"a", "b", ""}},
      {",a", {"", "a"}},
      {"a,,b", {"a", "", "b"}},
      {" ", {""}},
      {"\ta ", {"\ta"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(gbXML::gbBase::splitProperty(c.texto, ','), c.piezas) << c.texto;
  EXPECT_EQ(gbXML::gbBase::splitProperty("E1\nE2\r\n E3", '\n'), (std::vector<std::string>{"E1", "E2\r", "E3"}));
}

TEST(TooZUKsModelo, GetNewUUID) {
  std::set<std::string> vistos;
  for (int i = 0; i < 50; ++i) {
    std::string id = gbXML::getNewUUID();
    ASSERT_EQ(id.size(), 37u) << id;
    EXPECT_EQ(id[0], '_');
    EXPECT_EQ(id[15], '4') << id;                                          // the 16th character
    EXPECT_NE(std::string("89ab").find(id[20]), std::string::npos) << id;  // the 21st
    for (size_t k : {9u, 14u, 19u, 24u}) EXPECT_EQ(id[k], '-') << id;
    EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos) << id;
    vistos.insert(id);
  }
  EXPECT_EQ(vistos.size(), 50u);
}

TEST(TooZUKsModelo, AlmacenGbXML) {
  gbXML::CgbXML m;
  std::string msg = "f:";
  std::string p[gbXML::CZone::PROP_SIZE];
  p[gbXML::gbBase::Name] = "Z";
  std::string a = m.add_Zone(p, msg);
  std::string b = m.add_Zone(p, msg);
  EXPECT_NE(a, b);
  EXPECT_EQ(m.getObject(a)->getId(), a);
  EXPECT_EQ(m.getObject(b)->getId(), b);
  EXPECT_EQ(m.getObject(""), nullptr);
  EXPECT_EQ(m.get_All(gbXML::gbBase::Zone).size(), 2u);
  EXPECT_EQ(m.get_All(gbXML::gbBase::Zone)[0]->getId(), a);
  EXPECT_TRUE(m.get_All(gbXML::gbBase::AirLoop).empty());

  std::string c[gbXML::CCampus::PROP_SIZE] = {"", "", "", "_loc", "_edif", "_s1,_s2"};
  gbXML::gbBase* campus = m.getObject(m.add_Campus(c, msg));
  EXPECT_EQ(campus->getProperty(gbXML::CCampus::Surface_Ids), "_s1,_s2");
  EXPECT_EQ(campus->getProperty(gbXML::CCampus::Location_Id), "_loc");
  EXPECT_EQ(msg, "f:");

  // The same object stored twice.
  try {
    m.storeObject(campus, msg);
    FAIL() << "guardar dos veces el mismo objeto debe fallar";
  } catch (const TextoError& t) {
    EXPECT_EQ(t.texto, "f:error: inserting Object into gbXML");
  }
  EXPECT_EQ(m.get_All(gbXML::gbBase::Campus).size(), 1u);
}

TEST(TooZUKsModelo, FuenteDeIdsReemplazable) {
  prueba::IdsFijos fijos;
  EXPECT_EQ(gbXML::getNewUUID(), "_00000000-0000-4000-8000-000000000001");
  EXPECT_EQ(gbXML::getNewUUID(), "_00000000-0000-4000-8000-000000000002");
}

}  // namespace
