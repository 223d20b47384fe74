// Two realistic exchange files, a dwelling and a tertiary building, through
// the whole converter: they convert, validate, and write the same document
// on every run with the same identifiers.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "tools/gbxml/escritor_gbxml.h"
#include "tools/gbxml/kit_xml.h"
#include "tools/gbxml/lector_epcv3.h"
#include "tools/gbxml/mapping.h"
#include "tools/gbxml/tests/ayudas.h"

namespace {

using prueba::Intercambio;
using V = std::vector<std::string>;

std::string Atributo(pugi::xml_node n, const char* nombre) { return n.attribute(nombre).value(); }

// The gbXML text made in this process with fixed identifiers.
std::string DocumentoConIdsFijos(const std::string& fixture) {
  prueba::IdsFijos ids;
  prueba::SalidaCapturada salida;
  std::string msg;
  auto epc = tooZUKs::EPCv3_(prueba::Fixture(fixture), msg);
  gbXML::CgbXML gb;
  tooZUKs::fEPCv3_gbXML(epc.get(), &gb, msg);
  return tooZUKs::TextoFichero(*tooZUKs::gbXML_(gb));
}

// Identifiers replaced by their order of first appearance.
std::string SinIds(const std::string& texto) {
  static const std::regex id("_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  std::map<std::string, int> orden;
  std::string r;
  auto inicio = texto.cbegin();
  for (std::sregex_iterator it(texto.begin(), texto.end(), id), fin; it != fin; ++it) {
    r.append(inicio, texto.cbegin() + it->position());
    r += "#" + std::to_string(orden.emplace(it->str(), static_cast<int>(orden.size())).first->second);
    inicio = texto.cbegin() + it->position() + it->length();
  }
  r.append(inicio, texto.cend());
  return r;
}

class Completo : public ::testing::TestWithParam<const char*> {};

TEST_P(Completo, ConvierteValidaYSeRepite) {
  Intercambio x(GetParam());
  auto c = prueba::Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_EQ(c->r.errores, "");
  EXPECT_EQ(prueba::ContenidoPaquete(c->carpeta / "casa_certi.oZUK"),
            (V{"interfazVORDA_gbXML.xml", "interfazVORDA_oZUK.xml"}));
  const std::string primero = DocumentoConIdsFijos(GetParam());
  EXPECT_EQ(primero, DocumentoConIdsFijos(GetParam()));
  // The program writes that same document, but for its random identifiers.
  EXPECT_EQ(SinIds(prueba::Leer(c->carpeta / "interfazVORDA_gbXML.xml")), SinIds(primero));
}

INSTANTIATE_TEST_SUITE_P(TooZUKsCompleto, Completo,
                         ::testing::Values("vivienda_caldera_certi.xml", "terciario_certi.xml"), [](const auto& info) {
                           return std::string(info.param).substr(0, std::string(info.param).find('_'));
                         });

TEST(TooZUKsCompleto, ViviendaConCalderaParaCalefaccionYACS) {
  auto c = prueba::Convertir(Intercambio("vivienda_caldera_certi.xml"));
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  auto bucles = c->Todos("AirLoop");
  ASSERT_EQ(bucles.size(), 2u);
  EXPECT_STREQ(bucles[0].child_value("Name"), "ACSCAL-1");
  EXPECT_EQ(Atributo(bucles[0], "systemType"), "CentralHeatingRadiators");
  EXPECT_STREQ(bucles[1].child_value("Name"), "VENT");
  EXPECT_EQ(Atributo(bucles[1], "systemType"), "UnitVentilator");
  // The one zone is served by both loops.
  EXPECT_EQ(c->Todos("Zone")[0].select_nodes("AirLoopId").size(), 2u);
  // The boiler in a hot-water loop and in a heating loop, the pump in both.
  auto hidro = c->Todos("HydronicLoop");
  ASSERT_EQ(hidro.size(), 2u);
  for (pugi::xml_node h : hidro) {
    V tipos;
    for (pugi::xml_node q : h.children("HydronicLoopEquipment")) tipos.push_back(Atributo(q, "equipmentType"));
    EXPECT_EQ(tipos, (V{"Pump", "Boiler"})) << Atributo(h, "loopType");
    EXPECT_STREQ(h.child_value("Name"), "ACSCAL-1");
  }
  EXPECT_EQ(Atributo(hidro[0], "loopType"), "DomesticHotWater");
  EXPECT_EQ(Atributo(hidro[1], "loopType"), "HotWater");
  EXPECT_NE(c->r.salida.find("\tCreado sistema hydronico DHW\n\tCreado sistema hydronico HEATING\n"),
            std::string::npos);
}

TEST(TooZUKsCompleto, TerciarioConUTASplitsYAcumuladorSolar) {
  auto c = prueba::Convertir(Intercambio("terciario_certi.xml"));
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  std::map<std::string, pugi::xml_node> bucle;
  for (pugi::xml_node b : c->Todos("AirLoop")) bucle[b.child_value("Name")] = b;
  ASSERT_EQ(bucle.size(), 4u);
  EXPECT_EQ(Atributo(bucle["CAL-1"], "systemType"), "FanCoil");
  EXPECT_EQ(Atributo(bucle["CALREF-1"], "systemType"), "SplitSystemsWithNaturalVentilation");
  EXPECT_EQ(Atributo(bucle["CALREF-2"], "systemType"), "SplitSystemsWithNaturalVentilation");
  EXPECT_EQ(Atributo(bucle["VENT"], "systemType"), "ConstantVolumeFixedOA");
  auto tipos = [](pugi::xml_node b) {
    V v;
    for (pugi::xml_node q : b.children("AirLoopEquipment")) v.push_back(Atributo(q, "equipmentType"));
    return v;
  };
  EXPECT_EQ(tipos(bucle["CAL-1"]), (V{"Coil", "Fan", "Fan"}));
  EXPECT_EQ(tipos(bucle["CALREF-1"]), (V{"SplitHP", "Fan"}));
  EXPECT_EQ(tipos(bucle["CALREF-2"]), (V{"SplitHP"}));
  EXPECT_STREQ(bucle["CALREF-1"].child("AirLoopEquipment").child_value("Description"), "Quantity=2");
  // Zones: the offices are served by the fan coils, the splits and the air handling unit.
  std::map<std::string, size_t> servida;
  for (pugi::xml_node z : c->Todos("Zone")) servida[z.child_value("Name")] = z.select_nodes("AirLoopId").size();
  EXPECT_EQ(servida, (std::map<std::string, size_t>{{"Despachos", 3}, {"Sala de reuniones", 2}, {"Unico", 2}}));
  // Heating loop of the fan coils (heat pump as chiller, boiler, pumps); hot
  // water; the solar store's own loop.
  std::map<std::string, V> hidro;
  for (pugi::xml_node h : c->Todos("HydronicLoop")) {
    V v{Atributo(h, "loopType")};
    for (pugi::xml_node q : h.children("HydronicLoopEquipment")) v.push_back(Atributo(q, "equipmentType"));
    hidro[h.child_value("Name")] = v;
  }
  EXPECT_EQ(hidro, (std::map<std::string, V>{{"CAL-1", {"HotWater", "Pump", "Pump", "Boiler", "Chiller"}},
                                             {"ACS-1", {"DomesticHotWater", "Storage", "Pump", "Boiler"}},
                                             {"SOLTER", {"DomesticHotWater", "Storage", "Pump", "Pump", "Pump"}}}));
  pugi::xml_node coil = bucle["CAL-1"].child("AirLoopEquipment");
  EXPECT_EQ(Atributo(coil.child("HydronicLoopId"), "hydronicLoopType"), "HotWater");
}

}  // namespace
