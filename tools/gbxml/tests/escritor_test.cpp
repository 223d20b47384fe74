// The gbXML writer on hand-made models: the document's elements, what is
// left out, the errors, and schema validity of every document written.
#include <gtest/gtest.h>

#include "tools/gbxml/errores.h"
#include "tools/gbxml/escritor_gbxml.h"
#include "tools/gbxml/kit_xml.h"
#include "tools/gbxml/tests/ayudas.h"

namespace {

using namespace tooZUKs;
using namespace gbXML;
namespace fs = std::filesystem;

// Builds a model object by object with the store's add operations.
struct Modelo {
  CgbXML gb;
  std::string msg;

  template <class C>
  std::string Anadir(std::string (CgbXML::*add)(const std::string*, std::string&),
                     std::initializer_list<std::pair<int, std::string>> valores) {
    std::string p[C::PROP_SIZE];
    for (const auto& [i, v] : valores) p[i] = v;
    return (gb.*add)(p, msg);
  }
  gbBase* Objeto(const std::string& id) { return gb.getObject(id); }
};

// A small valid building: a campus with four surfaces (one with a window),
// a space in its zone, one construction of one layer and material.
struct Edificio : Modelo {
  std::string material, capa, construccion, ventana, espacio, zona, superficies, apertura, edificio, lugar;
  explicit Edificio(int nSuperficies = 4, bool conCampus = true, bool conLugar = true, bool conEdificio = true) {
    material =
        Anadir<gbXML::CMaterial>(&CgbXML::add_Material, {{gbBase::Name, "Ladrillo"},
                                                         {gbXML::CMaterial::Thickness, "0.115"},
                                                         {gbXML::CMaterial::Thickness_Attr_unit, "Meters"},
                                                         {gbXML::CMaterial::Conductivity, "0.35"},
                                                         {gbXML::CMaterial::Conductivity_Attr_unit, "WPerMeterK"},
                                                         {gbXML::CMaterial::Density, "1020"},
                                                         {gbXML::CMaterial::Density_Attr_unit, "KgPerCubicM"},
                                                         {gbXML::CMaterial::SpecificHeat, "1000"},
                                                         {gbXML::CMaterial::SpecificHeat_Attr_unit, "JPerKgK"},
                                                         {gbXML::CMaterial::Permeance, "0.0001000"},
                                                         {gbXML::CMaterial::Permeance_Attr_unit, "PermSI"}});
    capa = Anadir<CLayer>(&CgbXML::add_Layer, {{CLayer::MaterialId, material}});
    construccion =
        Anadir<CConstruction>(&CgbXML::add_Construction, {{gbBase::Name, "Muro"}, {CConstruction::LayerId_Ids, capa}});
    ventana = Anadir<CWindowType>(&CgbXML::add_WindowType, {{gbBase::Name, "V1"},
                                                            {CWindowType::U_value, "3.30"},
                                                            {CWindowType::U_value_Attr_unit, "WPerSquareMeterK"},
                                                            {CWindowType::SolarHeatGainCoeff, "0.86"},
                                                            {CWindowType::SolarHeatGainCoeff_Attr_unit, "Fraction"}});
    if (conLugar) lugar = Anadir<CLocation>(&CgbXML::add_Location, {{CLocation::ZipcodeOrPostalCode, "28001"}});
    espacio = Anadir<CSpace>(&CgbXML::add_Space, {{gbBase::Name, "Unico"},
                                                  {CSpace::AirChangesPerHour, "0.63"},
                                                  {CSpace::Area, "120.50"},
                                                  {CSpace::Volume, "325.35"}});
    if (conEdificio)
      edificio = Anadir<CBuilding>(&CgbXML::add_Building, {{CBuilding::StreetAddress, "Calle Mayor 1"},
                                                           {CBuilding::Area, "120.50"},
                                                           {CBuilding::Space_Ids, espacio},
                                                           {CBuilding::BuildingType_Attr, "MultiFamily"}});
    apertura = Anadir<COpening>(&CgbXML::add_Opening, {{gbBase::Name, "Ventana sur"},
                                                       {COpening::windowTypeIdRef, ventana},
                                                       {COpening::openingType, "OperableWindow"}});
    const char* tipos[] = {"ExteriorWall", "ExteriorWall", "Roof", "UndergroundSlab", "ExteriorWall"};
    for (int i = 0; i < nSuperficies; ++i) {
      std::string s = Anadir<CSurface>(&CgbXML::add_Surface, {{gbBase::Name, "S" + std::to_string(i + 1)},
                                                              {CSurface::AdjacentSpaceId, espacio},
                                                              {CSurface::Opening_Ids, i == 1 ? apertura : ""},
                                                              {CSurface::Attr_surfaceType, tipos[i % 5]},
                                                              {CSurface::Attr_constructionIdRef_Id, construccion}});
      superficies += (i ? "," : "") + s;
    }
    if (conCampus)
      Anadir<CCampus>(&CgbXML::add_Campus, {{gbBase::Description, "Vivienda"},
                                            {CCampus::Location_Id, lugar},
                                            {CCampus::Building_Ids, edificio},
                                            {CCampus::Surface_Ids, superficies}});
    zona = Anadir<CZone>(&CgbXML::add_Zone, {{gbBase::Name, "Unico"}});
    Objeto(espacio)->setProperty(CSpace::ZoneIdRef_Attr, zona);
  }
};

struct Escrito {
  std::unique_ptr<pugi::xml_document> doc;
  std::string texto;
  std::string error;
};

// Writes the model; the document is also saved as a file and validated.
Escrito Escribir(const CgbXML& gb, bool validar = true) {
  Escrito e;
  try {
    e.doc = gbXML_(gb);
  } catch (const TextoError& t) {
    e.error = t.texto;
    return e;
  }
  e.texto = TextoFichero(*e.doc);
  if (validar && !prueba::Esquema().empty()) {
    prueba::CarpetaTemporal carpeta;
    prueba::Escribir(carpeta / "interfazVORDA_gbXML.xml", e.texto);
    EXPECT_TRUE(prueba::ValidaContraEsquema(carpeta / "interfazVORDA_gbXML.xml")) << e.texto;
  }
  return e;
}

pugi::xml_node PorId(const Escrito& e, const std::string& id) {
  return e.doc->find_node([&](pugi::xml_node n) { return std::string(n.attribute("id").value()) == id; });
}

TEST(TooZUKsEscritor, FaltaCampusLugarOEdificio) {
  struct {
    Edificio e;
    const char* error;
  } casos[] = {{Edificio(4, false, false, false), "gbXML_:error:no Campus created by the EPCv3 mapping to gbXML"},
               {Edificio(4, true, false, true), "gbXML_:error:no Location created by the EPCv3 mapping to gbXML"},
               {Edificio(4, true, true, false), "gbXML_:error:no Building created by the EPCv3 mapping to gbXML"}};
  for (auto& c : casos) EXPECT_EQ(Escribir(c.e.gb).error, c.error);
}

TEST(TooZUKsEscritor, DocumentoCompleto) {
  REQUIERE_ESQUEMA();
  Edificio m;
  Escrito e = Escribir(m.gb);
  ASSERT_EQ(e.error, "");
  EXPECT_EQ(e.texto.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(e.texto.substr(3, 22), "<?xml version=\"1.0\"?>\n");
  pugi::xml_node raiz = e.doc->child("gbXML");
  std::vector<std::string> atributos;
  for (pugi::xml_attribute a : raiz.attributes()) atributos.push_back(a.name());
  EXPECT_EQ(atributos,
            (std::vector<std::string>{"SurfaceReferenceLocation", "areaUnit", "lengthUnit", "temperatureUnit",
                                      "useSIUnitsForResults", "version", "volumeUnit", "xmlns", "xmlns:xhtml",
                                      "xmlns:xsd", "xmlns:xsi", "xsi:schemaLocation"}));
  EXPECT_STREQ(raiz.attribute("xsi:schemaLocation").value(),
               "http://www.gbxml.org/schema http://www.gbxml.org/schema/6-01/GreenBuildingXML_Ver6.01.xsd");
  std::vector<std::string> hijos;
  for (pugi::xml_node h : raiz.children()) hijos.push_back(h.name());
  EXPECT_EQ(hijos, (std::vector<std::string>{"Campus", "WindowType", "Construction", "Layer", "Material", "Zone"}));
  pugi::xml_node campus = raiz.child("Campus");
  EXPECT_EQ(std::string(campus.first_child().name()), "Location");  // the campus has no Name
  EXPECT_STREQ(campus.child("Location").child_value("ZipcodeOrPostalCode"), "28001");
  pugi::xml_node edificio = campus.child("Building");
  EXPECT_STREQ(edificio.attribute("buildingType").value(), "MultiFamily");
  EXPECT_STREQ(edificio.child("Space").attribute("zoneIdRef").value(), m.zona.c_str());
  EXPECT_STREQ(edificio.child("Space").child_value("Volume"), "325.35");
  // Materials with conductivity get no R-value.
  pugi::xml_node mat = raiz.child("Material");
  EXPECT_TRUE(mat.child("Conductivity") && mat.child("Density") && mat.child("SpecificHeat"));
  EXPECT_FALSE(mat.child("R-value"));
  EXPECT_STREQ(mat.child("Permeance").attribute("unit").value(), "PermSI");
  // A surface without openings, and one with its window.
  auto superficies = campus.children("Surface");
  ASSERT_EQ(std::distance(superficies.begin(), superficies.end()), 4);
  pugi::xml_node s1 = campus.child("Surface");
  EXPECT_FALSE(s1.child("Opening"));
  EXPECT_STREQ(s1.child("AdjacentSpaceId").attribute("spaceIdRef").value(), m.espacio.c_str());
  pugi::xml_node s2 = s1.next_sibling("Surface");
  EXPECT_STREQ(s2.child("Opening").attribute("openingType").value(), "OperableWindow");
  EXPECT_STREQ(s2.child("Opening").attribute("windowTypeIdRef").value(), m.ventana.c_str());
  EXPECT_STREQ(s2.child("Opening").child_value("Name"), "Ventana sur");
}

TEST(TooZUKsEscritor, MaterialSinConductividadYValoresVaciosFuera) {
  REQUIERE_ESQUEMA();
  Edificio m;
  std::string r =
      m.Anadir<gbXML::CMaterial>(&CgbXML::add_Material, {{gbXML::CMaterial::Thickness, "0.04"},
                                                         {gbXML::CMaterial::R_value, "0.18"},
                                                         {gbXML::CMaterial::R_value_Attr_unit, "SquareMeterKPerW"}});
  // An empty unit leaves its value out; an empty Thickness unit only the attribute.
  std::string v = m.Anadir<CWindowType>(&CgbXML::add_WindowType,
                                        {{CWindowType::U_value, "2.0"}, {CWindowType::SolarHeatGainCoeff, ""}});
  m.Objeto(m.espacio)->setProperty(CSpace::Volume, "");
  Escrito e = Escribir(m.gb);
  ASSERT_EQ(e.error, "");
  pugi::xml_node mat = PorId(e, r);
  EXPECT_STREQ(mat.child_value("R-value"), "0.18");
  EXPECT_FALSE(mat.child("Conductivity") || mat.child("Density") || mat.child("SpecificHeat"));
  EXPECT_FALSE(mat.child("Permeance"));
  EXPECT_FALSE(mat.child("Name"));  // empty Name left out
  EXPECT_STREQ(mat.child_value("Thickness"), "0.04");
  EXPECT_FALSE(mat.child("Thickness").attribute("unit"));
  pugi::xml_node w = PorId(e, v);
  EXPECT_FALSE(w.child("U-value"));
  EXPECT_FALSE(w.child("SolarHeatGainCoeff"));
  EXPECT_FALSE(PorId(e, m.espacio).child("Volume"));
}

TEST(TooZUKsEscritor, ReferenciasVaciasFueraYAdyacentesSeparados) {
  REQUIERE_ESQUEMA();
  Edificio m;
  std::string otro = m.Anadir<CSpace>(&CgbXML::add_Space, {{CSpace::Area, "10"}, {CSpace::Volume, "25"}});
  m.Objeto(m.edificio)->setProperty(CBuilding::Space_Ids, m.espacio + "," + otro);
  std::vector<gbBase*> s = m.gb.get_All(gbBase::Surface);
  s[0]->setProperty(CSurface::AdjacentSpaceId, m.espacio + "," + otro);
  s[2]->setProperty(CSurface::AdjacentSpaceId, "");
  std::string sinTipo = m.Anadir<COpening>(&CgbXML::add_Opening, {{COpening::openingType, "OperableWindow"}});
  s[3]->setProperty(CSurface::Opening_Ids, sinTipo);
  Escrito e = Escribir(m.gb);
  ASSERT_EQ(e.error, "");
  pugi::xml_node s0 = PorId(e, s[0]->getId());
  auto adyacentes = s0.children("AdjacentSpaceId");
  ASSERT_EQ(std::distance(adyacentes.begin(), adyacentes.end()), 2);
  EXPECT_STREQ(s0.child("AdjacentSpaceId").next_sibling("AdjacentSpaceId").attribute("spaceIdRef").value(),
               otro.c_str());
  EXPECT_FALSE(PorId(e, s[2]->getId()).child("AdjacentSpaceId"));
  EXPECT_FALSE(PorId(e, otro).attribute("zoneIdRef"));
  EXPECT_FALSE(PorId(e, sinTipo).attribute("windowTypeIdRef"));
}

TEST(TooZUKsEscritor, ZonaConDosBuclesYNombreEscapado) {
  REQUIERE_ESQUEMA();
  Edificio m;
  std::string a = m.Anadir<CAirLoop>(&CgbXML::add_AirLoop, {{gbBase::Name, "A & B <1>"}});
  std::string b =
      m.Anadir<CAirLoop>(&CgbXML::add_AirLoop, {{gbBase::Name, "CLI"}, {CAirLoop::systemType_Attr, "FanCoil"}});
  m.Objeto(m.zona)->setProperty(CZone::AirLoopId, a + "," + b);
  Escrito e = Escribir(m.gb);
  ASSERT_EQ(e.error, "");
  pugi::xml_node z = PorId(e, m.zona);
  auto bucles = z.children("AirLoopId");
  std::vector<std::string> refs;
  for (pugi::xml_node n : bucles) {
    refs.push_back(n.attribute("airLoopIdRef").value());
    EXPECT_STREQ(n.text().get(), "");
  }
  EXPECT_EQ(refs, (std::vector<std::string>{a, b}));
  EXPECT_NE(e.texto.find("<Name>A &amp; B &lt;1&gt;</Name>"), std::string::npos);
  EXPECT_FALSE(PorId(e, a).attribute("systemType"));
  EXPECT_STREQ(PorId(e, b).attribute("systemType").value(), "FanCoil");
}

// The equipment groups of both loop kinds.
TEST(TooZUKsEscritor, GruposDeEquipos) {
  REQUIERE_ESQUEMA();
  Edificio m;
  using A = CAirLoopEquipment;
  using H = CHydronicLoopEquipment;
  std::string ventilador = m.Anadir<A>(&CgbXML::add_AirLoopEquipment, {{A::equipmentType_Attr, "Fan"},
                                                                       {A::Power_s, "1.00"},
                                                                       {A::Power_unit_Attr, "Kilowatt"},
                                                                       {A::Power_powerType_Attr, "Electricity"},
                                                                       {A::Power_useType_Attr, "Heating"},
                                                                       {A::RatedFlow, "3600"},
                                                                       {A::RatedFlow_unit_Attr, "CubicMPerHr"},
                                                                       {A::Efficiency_s, "1000"},
                                                                       {A::Efficiency_efficiencyType_Attr, "FanEff"},
                                                                       {A::Efficiency_operationType_Attr, "Heating"}});
  std::string split =
      m.Anadir<A>(&CgbXML::add_AirLoopEquipment, {{gbBase::Description, "Quantity=1"},
                                                  {A::equipmentType_Attr, "SplitHP"},
                                                  {A::Power_s, "5,6"},
                                                  {A::Power_unit_Attr, "Kilowatt,Kilowatt"},
                                                  {A::Power_powerType_Attr, "Electricity,Electricity"},
                                                  {A::Power_useType_Attr, "Heating,Cooling"},
                                                  {A::Capacity_s, "15.00,14.40"},
                                                  {A::Capacity_capacityType_Attr, "Heating,CoolingTotal"},
                                                  {A::Capacity_unit_Attr, "kW,kW"},
                                                  {A::Efficiency_s, "3,2.4"},
                                                  {A::Efficiency_efficiencyType_Attr, "kWPerkW,kWPerkW"},
                                                  {A::Efficiency_operationType_Attr, "Heating,Cooling"}});
  std::string bomba =
      m.Anadir<H>(&CgbXML::add_HydronicLoopEquipment, {{H::equipmentType_Attr, "Pump"},
                                                       {H::Power_s, "0.08"},
                                                       {H::Power_unit_Attr, "Kilowatt"},
                                                       {H::Power_powerType_Attr, "HotWater"},
                                                       {H::Power_useType_Attr, "Other"},
                                                       {H::RatedFlow, "0.50"},
                                                       {H::RatedFlow_unit_Attr, "LPerSec"},
                                                       {H::Efficiency_s, "150"},
                                                       {H::Efficiency_efficiencyType_Attr, "EnergyFactor"}});
  std::string deposito =
      m.Anadir<H>(&CgbXML::add_HydronicLoopEquipment, {{H::equipmentType_Attr, "Storage"},
                                                       {H::Power_unit_Attr, "Kilowatt"},
                                                       {H::Power_powerType_Attr, "Water"},
                                                       {H::Power_useType_Attr, "Other"},
                                                       {H::Capacity_s, "0.15"},
                                                       {H::Capacity_capacityType_Attr, "Volume"},
                                                       {H::Capacity_unit_Attr, "CubicMeters"},
                                                       {H::Efficiency_s, "0.00180"},
                                                       {H::Efficiency_efficiencyType_Attr, "kWPerC"},
                                                       {H::Efficiency_operationType_Attr, "Heating"}});
  std::string caldera =
      m.Anadir<H>(&CgbXML::add_HydronicLoopEquipment, {{gbBase::Description, "Quantity=1"},
                                                       {H::equipmentType_Attr, "Boiler"},
                                                       {H::Power_s, "24"},
                                                       {H::Power_unit_Attr, "Kilowatt"},
                                                       {H::Power_powerType_Attr, "NaturalGas"},
                                                       {H::Power_useType_Attr, "Heating"},
                                                       {H::Capacity_s, "22.08"},
                                                       {H::Capacity_capacityType_Attr, "Heating"},
                                                       {H::Capacity_unit_Attr, "kW"},
                                                       {H::Efficiency_s, "0.92"},
                                                       {H::Efficiency_efficiencyType_Attr, "kWPerkW"},
                                                       {H::Efficiency_operationType_Attr, "Heating"}});
  std::string hidro = m.Anadir<CHydronicLoop>(
      &CgbXML::add_HydronicLoop, {{gbBase::Name, "ACS-1"},
                                  {CHydronicLoop::loopType_Attr, "DomesticHotWater"},
                                  {CHydronicLoop::fluidType_Attr, "Water"},
                                  {CHydronicLoop::HydronicLoopEquipment_Ids, deposito + "," + bomba + "," + caldera}});
  std::string bateria =
      m.Anadir<A>(&CgbXML::add_AirLoopEquipment, {{A::equipmentType_Attr, "Coil"},
                                                  {A::HydronicLoopId_hydronicLoopIdRef_Attr, hidro},
                                                  {A::HydronicLoopId_hydronicLoopType_Attr, "HotWater"}});
  m.Anadir<CAirLoop>(&CgbXML::add_AirLoop,
                     {{gbBase::Name, "CLI"},
                      {CAirLoop::systemType_Attr, "SplitSystemsWithNaturalVentilation"},
                      {CAirLoop::AirLoopEquipment_Ids, bateria + "," + ventilador + "," + split}});
  Escrito e = Escribir(m.gb);
  ASSERT_EQ(e.error, "");

  auto nombres = [](pugi::xml_node n) {
    std::vector<std::string> v;
    for (pugi::xml_node h : n.children()) v.push_back(h.name());
    return v;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(nombres(PorId(e, ventilador)), (V{"Description", "Power", "RatedFlow", "Efficiency"}));
  EXPECT_EQ(nombres(PorId(e, split)),
            (V{"Description", "Power", "Capacity", "Efficiency", "Power", "Capacity", "Efficiency"}));
  EXPECT_STREQ(PorId(e, split).child("Description").text().get(), "Quantity=1");
  EXPECT_EQ(nombres(PorId(e, bomba)), (V{"Description", "Power", "RatedFlow"}));
  // Storage without power entries: one storage group per capacity.
  EXPECT_EQ(nombres(PorId(e, deposito)), (V{"Description", "Capacity", "Efficiency"}));
  EXPECT_EQ(nombres(PorId(e, caldera)), (V{"Description", "Power", "Capacity", "Efficiency"}));
  // An empty Description is still written.
  pugi::xml_node coil = PorId(e, bateria);
  EXPECT_EQ(nombres(coil), (V{"Description", "HydronicLoopId"}));
  EXPECT_NE(e.texto.find("<Description></Description>"), std::string::npos);
  EXPECT_STREQ(coil.child("HydronicLoopId").attribute("hydronicLoopIdRef").value(), hidro.c_str());
  // Equipment follows its loop's list.
  pugi::xml_node bucle = PorId(e, hidro);
  EXPECT_EQ(nombres(bucle), (V{"Name", "HydronicLoopEquipment", "HydronicLoopEquipment", "HydronicLoopEquipment"}));
  EXPECT_STREQ(bucle.child("HydronicLoopEquipment").attribute("equipmentType").value(), "Storage");
  pugi::xml_node p = PorId(e, split).child("Power").next_sibling("Power");
  EXPECT_STREQ(p.text().get(), "6");
  EXPECT_STREQ(p.attribute("useType").value(), "Cooling");
  // Attribute order as the writer gives it.
  V attrs;
  for (pugi::xml_attribute a : PorId(e, split).child("Capacity").attributes()) attrs.push_back(a.name());
  EXPECT_EQ(attrs, (V{"unit", "capacityType"}));
}

TEST(TooZUKsEscritor, ValoresQueElEsquemaRechaza) {
  REQUIERE_ESQUEMA();
  {
    // A Power entry without fuel and an empty operation type: the Power is left
    // out, the rest of the group stays.
    Edificio m;
    using A = CAirLoopEquipment;
    std::string q = m.Anadir<A>(&CgbXML::add_AirLoopEquipment, {{A::equipmentType_Attr, "Coil"},
                                                                {A::Power_s, "5"},
                                                                {A::Power_unit_Attr, "Kilowatt"},
                                                                {A::Power_useType_Attr, "Heating"},
                                                                {A::Capacity_s, "4.50"},
                                                                {A::Capacity_capacityType_Attr, "Heating"},
                                                                {A::Capacity_unit_Attr, "kW"},
                                                                {A::Efficiency_s, "0.9"},
                                                                {A::Efficiency_efficiencyType_Attr, "kWPerkW"}});
    m.Anadir<CAirLoop>(&CgbXML::add_AirLoop, {{CAirLoop::AirLoopEquipment_Ids, q}});
    Escrito e = Escribir(m.gb);
    ASSERT_EQ(e.error, "");
    pugi::xml_node n = PorId(e, q);
    EXPECT_FALSE(n.child("Power"));
    EXPECT_TRUE(n.child("Capacity"));
    EXPECT_FALSE(n.child("Efficiency").attribute("operationType"));
  }
  struct Caso {
    const char* nombre;
    std::function<void(Edificio&)> editar;
    std::string error;
  } const casos[] = {
      {"decimal con coma",
       [](Edificio& m) { m.Objeto(m.material)->setProperty(gbXML::CMaterial::Conductivity, "0,35"); },
       "is not a decimal number"},
      {"area con letras", [](Edificio& m) { m.Objeto(m.espacio)->setProperty(CSpace::Area, "abc"); },
       ": Area \"abc\" is not a decimal number"},
      {"sin tipo de superficie",
       [](Edificio& m) { m.gb.get_All(gbBase::Surface)[0]->setProperty(CSurface::Attr_surfaceType, ""); },
       " has no surfaceType"},
      {"tres superficies", [](Edificio&) {}, "gbXML_:error:Campus with 3 Surface elements"},
  };
  for (const Caso& c : casos) {
    Edificio m(std::string(c.nombre) == "tres superficies" ? 3 : 4);
    c.editar(m);
    Escrito e = Escribir(m.gb);
    EXPECT_EQ(e.doc, nullptr) << c.nombre;
    EXPECT_EQ(e.error.rfind("gbXML_:error:", 0), 0u) << c.nombre << ": " << e.error;
    EXPECT_NE(e.error.find(c.error), std::string::npos) << c.nombre << ": " << e.error;
  }
  // The object and the property are named.
  Edificio m;
  m.Objeto(m.material)->setProperty(gbXML::CMaterial::Conductivity, "0,35");
  EXPECT_EQ(Escribir(m.gb).error,
            "gbXML_:error:Material " + m.material + ": Conductivity \"0,35\" is not a decimal number");
}

TEST(TooZUKsEscritor, EsDecimal) {
  for (const char* s : {"0", "-1", "+2.5", "3.", ".5", "0.0000200", " 7 "}) EXPECT_TRUE(EsDecimal(s)) << s;
  for (const char* s : {"", ".", "-", "1,5", "1e3", "abc", "1.2.3", "NaN", "INF"}) EXPECT_FALSE(EsDecimal(s)) << s;
}

// A hand-made model with fixed ids, written twice: two equal files, equal to
// the stored expected document.
TEST(TooZUKsEscritor, DocumentoDeReferencia) {
  std::string primero, segundo;
  for (std::string* texto : {&primero, &segundo}) {
    prueba::IdsFijos ids;
    Edificio m;
    m.Anadir<CAirLoop>(&CgbXML::add_AirLoop, {{gbBase::Name, "CLI"}});
    *texto = Escribir(m.gb).texto;
  }
  EXPECT_EQ(primero, segundo);
  EXPECT_EQ(primero, prueba::Leer(prueba::Fixture("gbxml_esperado.xml")));
}

// The checks above rest on what xmllint refuses: each edit of the reference
// document below breaks the schema.
TEST(TooZUKsEscritor, ElEsquemaRechazaLoQueElEscritorEvita) {
  REQUIERE_ESQUEMA();
  prueba::CarpetaTemporal carpeta;
  const fs::path ruta = carpeta / "g.xml";
  prueba::Escribir(ruta, prueba::Leer(prueba::Fixture("gbxml_esperado.xml")));
  ASSERT_TRUE(prueba::ValidaContraEsquema(ruta));
  struct Caso {
    const char* nombre;
    std::function<void(pugi::xml_node)> editar;
  } const casos[] = {
      {"tres superficies",
       [](pugi::xml_node g) { g.child("Campus").remove_child(g.child("Campus").child("Surface")); }},
      {"bucle como texto",
       [](pugi::xml_node g) {
         g.child("Zone").append_child("AirLoopId").text().set(g.child("AirLoop").attribute("id").value());
       }},
      {"zona vacia",
       [](pugi::xml_node g) {
         g.child("Campus").child("Building").child("Space").attribute("zoneIdRef").set_value("");
       }},
      {"decimal con coma", [](pugi::xml_node g) { g.child("Material").child("Conductivity").text().set("0,35"); }},
      {"unidad vacia", [](pugi::xml_node g) { g.child("Material").child("Density").attribute("unit").set_value(""); }},
      {"dos espacios en uno",
       [](pugi::xml_node g) {
         pugi::xml_attribute a = g.child("Campus").child("Surface").child("AdjacentSpaceId").attribute("spaceIdRef");
         a.set_value((std::string(a.value()) + "," + a.value()).c_str());
       }},
  };
  for (const Caso& c : casos) {
    pugi::xml_document d;
    ASSERT_TRUE(d.load_file(prueba::Fixture("gbxml_esperado.xml").c_str()));
    c.editar(d.child("gbXML"));
    d.save_file(ruta.c_str());
    EXPECT_FALSE(prueba::ValidaContraEsquema(ruta)) << c.nombre;
  }
}

}  // namespace
