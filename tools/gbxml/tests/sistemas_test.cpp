// The mapping of the systems: grouping by system name, the code tables,
// air loops, hot-water loops, the report and the equipment records.
#include <gtest/gtest.h>

#include <map>

#include "tools/gbxml/errores.h"
#include "tools/gbxml/mapping.h"
#include "tools/gbxml/tests/ayudas.h"

namespace {

using namespace tooZUKs;
using prueba::Convertir;
using prueba::Hoja;
using prueba::Intercambio;
using V = std::vector<std::string>;

std::string Atributo(pugi::xml_node n, const char* nombre) { return n.attribute(nombre).value(); }

// An exchange file with the basic envelope, three spaces and no systems; the
// components are added by the tests.
struct Sistemas : Intercambio {
  Sistemas() {
    pugi::xml_node s = En("Modelo/Sistemas");
    while (s.first_child()) s.remove_child(s.first_child());
    for (const char* id : {"E2", "E3"}) {
      pugi::xml_node e = En("Modelo/Espacios").append_copy(En("Modelo/Espacios/Espacio"));
      e.child("Id").text().set(id);
      e.child("Nombre").text().set((std::string("Zona ") + id).c_str());
    }
  }
  pugi::xml_node Nuevo(const char* elemento, const std::string& id, const std::string& nombre,
                       std::initializer_list<std::pair<const char*, std::string>> hijos) {
    pugi::xml_node n = En("Modelo/Sistemas").append_child(elemento);
    Hoja(n, "Id", id);
    Hoja(n, "Nombre", nombre);
    for (const auto& [h, v] : hijos) Hoja(n, h, v);
    return n;
  }
  pugi::xml_node Secundario(const std::string& id, const std::string& nombre, const std::string& tipo,
                            const std::string& zonas = "E1", const std::string& multiplicador = "1") {
    return Nuevo("SistemaSecundario", id, nombre, {{"Multiplicador", multiplicador}, {"Tipo", tipo}, {"Zonas", zonas}});
  }
  pugi::xml_node Generador(const std::string& id, const std::string& nombre, const std::string& tipo,
                           const std::string& servicio, const std::string& multiplicador = "1",
                           const std::string& potencia = "24", const std::string& rendimiento = "0.95",
                           const std::string& vector = "GASNATURAL") {
    return Nuevo("Generador", id, nombre,
                 {{"Multiplicador", multiplicador},
                  {"Tipo", tipo},
                  {"Servicio", servicio},
                  {"PotenciaNominal", potencia},
                  {"RendimientoNominal", rendimiento},
                  {"RendimientoEstacional", "0.9"},
                  {"VectorEnergetico", vector}});
  }
  pugi::xml_node Bomba(const std::string& id, const std::string& nombre, const std::string& tipo,
                       const std::string& servicio, const std::string& caudal = "3600",
                       const std::string& especifica = "1000") {
    return Nuevo("VentiladorBomba", id, nombre,
                 {{"Multiplicador", "1"},
                  {"Tipo", tipo},
                  {"Servicio", servicio},
                  {"Caudal", caudal},
                  {"PotenciaEspecifica", especifica},
                  {"ConsumoAnual", "0"}});
  }
  pugi::xml_node Acumulador(const std::string& id, const std::string& nombre,
                            const std::string& tipo = "AcumuladorAguaCaliente", const std::string& perdidas = "2.5",
                            const std::string& multiplicador = "1") {
    return Nuevo("Acumulador", id, nombre,
                 {{"Multiplicador", multiplicador},
                  {"Tipo", tipo},
                  {"Servicio", "ACS"},
                  {"Volumen", "0.2"},
                  {"Perdidas", perdidas},
                  {"Temperatura", "60"}});
  }
  pugi::xml_node Solar(const std::string& id, const std::string& nombre) {
    return Nuevo("GeneradorTermosolar", id, nombre,
                 {{"Tipo", "Captador"}, {"Servicio", "ACS"}, {"PotenciaNominal", "0"}});
  }
};

// The basic fixture's hot-water system: boiler, pump and tank of ACS-1.
struct ConACS : Sistemas {
  ConACS() {
    Generador("G1", "ACS-1:GEN1", "CalderaAcsConvencional", "ACS", "1", "24", "0.92");
    Bomba("B1", "ACS-1:BOMBA", "Bomba", "ACS", "1800", "150");
    Acumulador("A1", "ACS-1:ACU", "AcumuladorAguaCaliente", "1.8");
  }
};

std::string FinDe(const std::string& texto, size_t n) {
  return texto.size() < n ? texto : texto.substr(texto.size() - n);
}

V Hijos(pugi::xml_node n) {
  V v;
  for (pugi::xml_node h : n.children()) v.push_back(h.name());
  return v;
}

TEST(TooZUKsSistemas, AgrupacionPorNombreDeSistema) {
  Sistemas x;
  x.Generador("G1", "A:GEN1", "CalderaCondensacion", "CAL");
  x.Secundario("S1", "A:S1", "FanCoil");
  x.Bomba("P1", "A:B", "Bomba", "CAL");
  x.Generador("G2", "A:GEN2", "CalderaCondensacion", "CAL");
  x.Secundario("S2", "A:S2", "FanCoil");
  x.Generador("G3", "B:GEN1", "CalderaCondensacion", "ACS");
  x.Acumulador("T1", "A:ACU");
  x.Generador("G4", "a:1", "CalderaCondensacion", "ACS");
  x.Generador("G5", "SinDosPuntos", "CalderaCondensacion", "ACS");
  auto m = prueba::Mapear(x);
  ASSERT_FALSE(m->fallo) << m->error;
  HVACmaps maps;
  std::string msg;
  IdMap ids;
  prueba::SalidaCapturada salida;
  find_HVAC_DHW_Systems(m->epc.get(), &m->gb, msg, ids, maps);
  EXPECT_EQ(salida.Texto(),
            "HVAC.SYSTEMS\nSystem: con Sistemas secundarios=\t1\nSystem: sin Sistemas secundarios=\t3\n");
  auto idsDe = [](const std::vector<base*>& l) {
    V v;
    for (base* o : l) v.push_back(o->getId());
    return v;
  };
  ASSERT_EQ(maps[iMapComponents].size(), 1u);
  EXPECT_EQ(idsDe(maps[iMapComponents]["A"]), (V{"S1", "S2", "G1", "G2", "P1", "T1"}));
  V sistemas;
  for (const auto& [nombre, l] : maps[iMapComponentsNOSs]) sistemas.push_back(nombre);
  EXPECT_EQ(sistemas, (V{"B", "SinDosPuntos", "a"}));
  EXPECT_EQ(NombreSistema(":x"), "");

  // The report of the systems without a secondary system.
  EXPECT_NE(m->salida.find("ACS puro (sin SistemaSecundario):\n"
                           " Encontrados 2 generadores\n Encontrados 0 generadores termosolares\n"
                           " Encontrados 1 ventiladorbomba\n Encontrados 1 Acumuladores\n"
                           " Encontrados 2 generadores\n Encontrados 0 generadores termosolares\n"
                           " Encontrados 1 ventiladorbomba\n Encontrados 1 Acumuladores\n"
                           "Cantidad de Sistemas sin SistemaSecundario= 3\n"),
            std::string::npos)
      << m->salida;
}

TEST(TooZUKsSistemas, TablasDeCodigos) {
  std::string msg = "f:";
  EXPECT_EQ(SistemaSecundarioToAirLoopType("Multisplit", msg), "SplitSystemsWithNaturalVentilation");
  EXPECT_EQ(SistemaSecundarioToAirLoopType("MultiSplit", msg), "SplitSystemsWithNaturalVentilation");
  EXPECT_EQ(SistemaSecundarioToAirLoopType("ClimatizadoraAirePrimario", msg), "ConstantVolumeFixedOA");
  EXPECT_EQ(SistemaSecundarioToAirLoopType("AireCaudalVariable", msg), "VAVSingleDuct");
  EXPECT_EQ(SistemaSecundarioToAirLoopType("Otro", msg), "");
  EXPECT_THROW(SistemaSecundarioToAirLoopType("fancoil", msg), TextoError);
  EXPECT_EQ(msg, "f:error: unknown SistemaSecundario type fancoil\n");
  prueba::SalidaCapturada salida;
  EXPECT_EQ(VectorEnergetico("ELECTRICIDAD"), "Electricity");
  EXPECT_EQ(VectorEnergetico("GLP"), "Propane");
  EXPECT_EQ(VectorEnergetico("CARBON"), "unknown");
  EXPECT_EQ(VectorEnergetico(""), "unknown");
  EXPECT_EQ(salida.Texto(), "");
  EXPECT_EQ(VectorEnergetico("BIOMASA"), "Biogas");
  EXPECT_EQ(VectorEnergetico("BIOMASADENSIFICADA"), "Biogas");
  EXPECT_EQ(salida.Texto(), "warning: all biofuel is exportes as biogas\nwarning: all biofuel is exportes as biogas\n");
}

TEST(TooZUKsSistemas, NumerosDeLosRegistros) {
  EXPECT_EQ(Formato(LeerNumero("0.95") * LeerNumero("24"), 2), "22.80");
  EXPECT_EQ(Formato(LeerNumero("0,95") * LeerNumero("24"), 2), "0.00");
  EXPECT_EQ(Formato(1234567.891, 2), "1234567.89");
  EXPECT_EQ(Formato(LeerNumero("2.5") / 1000, 5), "0.00250");
  EXPECT_EQ(LeerNumero("  12abc"), 12);
  EXPECT_EQ(LeerNumero("abc"), 0);
  EXPECT_EQ(LeerNumero("-.5"), -0.5);
  EXPECT_EQ(LeerNumero("inf"), 0);
  EXPECT_EQ(Formato(LeerNumero("1e999"), 2), "0.00");
}

TEST(TooZUKsSistemas, SplitQueSoloEnfria) {
  Sistemas x;
  x.Secundario("S1", "CLI:SUS", "Split");
  x.Generador("G1", "CLI:EXT", "ExpansionDirectaAireAire", "REF", "1", "5", "3.2", "ELECTRICIDAD");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_NE(c->r.salida.find("Procesando sistema ...CLI\n\tAirLoopEquipment totales =1\n"), std::string::npos);
  auto bucles = c->Todos("AirLoop");
  ASSERT_EQ(bucles.size(), 1u);
  EXPECT_EQ(Atributo(bucles[0], "systemType"), "SplitSystemsWithNaturalVentilation");
  EXPECT_STREQ(bucles[0].child_value("Name"), "CLI");
  pugi::xml_node q = bucles[0].child("AirLoopEquipment");
  EXPECT_EQ(Atributo(q, "equipmentType"), "SplitAC");
  EXPECT_STREQ(q.child_value("Description"), "Quantity=1");
  EXPECT_EQ(Atributo(q.child("Power"), "useType"), "Cooling");
  EXPECT_EQ(Atributo(q.child("Capacity"), "capacityType"), "CoolingTotal");
  EXPECT_STREQ(q.child_value("Capacity"), "16.00");
  EXPECT_EQ(Atributo(q.child("Efficiency"), "efficiencyType"), "kWPerkW");
  EXPECT_TRUE(c->Todos("HydronicLoop").empty());
  // The zone of E1 points at the loop.
  pugi::xml_node zona = c->Todos("Zone")[0];
  EXPECT_EQ(Atributo(zona.child("AirLoopId"), "airLoopIdRef"), Atributo(bucles[0], "id"));
}

TEST(TooZUKsSistemas, SplitBombaDeCalorConDosEntradas) {
  Sistemas x;
  x.Secundario("S1", "CLI:SUS", "Split");
  x.Generador("G1", "CLI:EXT", "ExpansionDirectaAireAire", "CAL", "1", "6", "3.5", "ELECTRICIDAD");
  x.Generador("G2", "CLI:EXT", "ExpansionDirectaAireAire", "REF", "1", "5", "3.2", "ELECTRICIDAD");
  auto m = prueba::Mapear(x);
  ASSERT_FALSE(m->fallo) << m->error;
  auto equipos = m->Todos(gbXML::gbBase::AirLoopEquipment);
  ASSERT_EQ(equipos.size(), 1u);
  using A = gbXML::CAirLoopEquipment;
  EXPECT_EQ(equipos[0]->getProperty(A::equipmentType_Attr), "SplitHP");
  EXPECT_EQ(equipos[0]->getProperty(A::Power_s), "6,5");
  EXPECT_EQ(equipos[0]->getProperty(A::Power_useType_Attr), "Heating,Cooling");
  EXPECT_EQ(equipos[0]->getProperty(A::Capacity_s), "21.00,16.00");
  EXPECT_EQ(equipos[0]->getProperty(A::Efficiency_operationType_Attr), "Heating,Cooling");
  EXPECT_EQ(equipos[0]->getProperty(A::Efficiency_efficiencyType_Attr), "kWPerkW,kWPerkW");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_EQ(Hijos(c->Todos("AirLoopEquipment")[0]),
            (V{"Description", "Power", "Capacity", "Efficiency", "Power", "Capacity", "Efficiency"}));
}

TEST(TooZUKsSistemas, FanCoilConCaldera) {
  Sistemas x;
  x.Secundario("S1", "FC:SUS", "FanCoil");
  x.Generador("G1", "FC:CALDERA", "CalderaCondensacion", "CAL");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_NE(c->r.salida.find("Procesando sistema ...FC\n\tCreado sistema hydronico HEATING\n"
                             "\tAirLoopEquipment totales =2\n"),
            std::string::npos)
      << c->r.salida;
  pugi::xml_node bucle = c->Todos("AirLoop")[0];
  EXPECT_EQ(Atributo(bucle, "systemType"), "FanCoil");
  auto equipos = c->Todos("AirLoopEquipment");
  ASSERT_EQ(equipos.size(), 2u);
  EXPECT_EQ(Atributo(equipos[0], "equipmentType"), "Coil");  // "FanCoil:FC:SUSCoil" before "Ventilador:FC:SUS"
  EXPECT_EQ(Atributo(equipos[1], "equipmentType"), "Fan");
  EXPECT_STREQ(equipos[1].child_value("Description"), "Quantity=1");
  auto hidro = c->Todos("HydronicLoop");
  ASSERT_EQ(hidro.size(), 1u);
  EXPECT_EQ(Atributo(hidro[0], "loopType"), "HotWater");
  EXPECT_EQ(Atributo(hidro[0], "fluidType"), "Water");
  EXPECT_STREQ(hidro[0].child_value("Name"), "FC");
  EXPECT_EQ(Atributo(hidro[0].child("HydronicLoopEquipment"), "equipmentType"), "Boiler");
  pugi::xml_node ref = equipos[0].child("HydronicLoopId");
  EXPECT_EQ(Atributo(ref, "hydronicLoopIdRef"), Atributo(hidro[0], "id"));
  EXPECT_EQ(Atributo(ref, "hydronicLoopType"), "HotWater");
  EXPECT_FALSE(equipos[1].child("HydronicLoopId"));
}

TEST(TooZUKsSistemas, BucleDeACS) {
  ConACS x;
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_NE(c->r.salida.find("HVAC.SYSTEMS\nSystem: con Sistemas secundarios=\t0\nSystem: sin Sistemas "
                             "secundarios=\t1\nProcesando sistema ...ACS-1\n"),
            std::string::npos);
  auto bucles = c->Todos("HydronicLoop");
  ASSERT_EQ(bucles.size(), 1u);
  EXPECT_STREQ(bucles[0].child_value("Name"), "ACS-1");
  EXPECT_EQ(Atributo(bucles[0], "loopType"), "DomesticHotWater");
  EXPECT_EQ(Atributo(bucles[0], "fluidType"), "Water");
  V tipos;
  for (pugi::xml_node q : bucles[0].children("HydronicLoopEquipment")) tipos.push_back(Atributo(q, "equipmentType"));
  EXPECT_EQ(tipos, (V{"Storage", "Pump", "Boiler"}));
  pugi::xml_node bomba = bucles[0].child("HydronicLoopEquipment").next_sibling();
  EXPECT_EQ(Atributo(bomba.child("Power"), "powerType"), "HotWater");
  EXPECT_EQ(Atributo(bomba.child("Power"), "useType"), "Other");
  EXPECT_STREQ(bomba.child_value("RatedFlow"), "0.50");
  auto m = prueba::Mapear(x);
  ASSERT_FALSE(m->fallo) << m->error;
  EXPECT_EQ(m->Todos(gbXML::gbBase::HydronicLoop)[0]->getDescription(), "Quantity=1");
}

TEST(TooZUKsSistemas, BombaDeCalorConCalderaDeACS) {
  // The window application writes the boiler of a hot-water heat pump with a
  // boiler without Multiplicador: it joins the heat pump's loop.
  Sistemas x;
  x.Generador("G1", "ACS-1:GEN1", "ExpansionDirectaAireAgua", "ACS", "2", "3", "3.1", "ELECTRICIDAD");
  x.Generador("G2", "ACS-1:GEN2", "CalderaCondensacion", "ACS").remove_child("Multiplicador");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  auto bucles = c->Todos("HydronicLoop");
  ASSERT_EQ(bucles.size(), 1u);
  V tipos, descripciones;
  for (pugi::xml_node q : bucles[0].children("HydronicLoopEquipment")) {
    tipos.push_back(Atributo(q, "equipmentType"));
    descripciones.push_back(q.child_value("Description"));
  }
  EXPECT_EQ(tipos, (V{"Boiler", "HotWaterHeater"}));
  EXPECT_EQ(descripciones, (V{"Quantity=2", "Quantity=2"}));
  // A stated multiplicity that differs still fails.
  x.Generador("G3", "ACS-1:GEN3", "CalderaCondensacion", "ACS", "1");
  EXPECT_TRUE(prueba::FallaCon(*Convertir(x),
                               "error: multiplicador in generator G3 does not match other multiplicities while in "
                               "HydronicLoop function.\n"));
}

TEST(TooZUKsSistemas, SistemasDeSustitucion) {
  // The window application's substitute systems ("<system>:SUS") have no
  // secondary system: heating and cooling ones get a loop of their service.
  Sistemas x;
  x.Generador("G1", "ACS-1:SUS", "CalderaElectrica", "ACS", "1", "0.00", "1.00", "ELECTRICIDAD");
  x.Generador("G2", "CAL-1:SUS", "CalderaConvencional", "CAL", "1", "0.00", "0.92");
  x.Generador("G3", "REF-1:SUS", "ExpansionDirectaAireAgua", "REF", "1", "0.00", "2.00", "ELECTRICIDAD");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  std::map<std::string, V> bucles;
  for (pugi::xml_node h : c->Todos("HydronicLoop")) {
    V v{Atributo(h, "loopType")};
    for (pugi::xml_node q : h.children("HydronicLoopEquipment")) {
      v.push_back(Atributo(q, "equipmentType"));
      v.push_back(Atributo(q.child("Efficiency"), "operationType"));
    }
    bucles[h.child_value("Name")] = v;
  }
  EXPECT_EQ(bucles, (std::map<std::string, V>{{"ACS-1", {"DomesticHotWater", "Boiler", "Heating"}},
                                              {"CAL-1", {"HotWater", "Boiler", "Heating"}},
                                              {"REF-1", {"PrimaryChilledWater", "Chiller", "Cooling"}}}));
  // Only substitute systems: an ordinary generator of heating still fails,
  // and so does a substitute system that mixes services.
  Sistemas y;
  y.Generador("G1", "CAL-1:GEN1", "CalderaConvencional", "CAL");
  EXPECT_TRUE(prueba::FallaCon(*Convertir(y), "error: unknown. HydronicLoop Generator\n"));
  Sistemas z;
  z.Generador("G1", "CAL-1:SUS", "CalderaConvencional", "CAL");
  z.Generador("G2", "CAL-1:SUS", "CalderaConvencional", "REF");
  EXPECT_TRUE(prueba::FallaCon(*Convertir(z), "error: unknown. HydronicLoop Generator\n"));
}

TEST(TooZUKsSistemas, DosSistemasDeACSCadaUnoConLoSuyo) {
  ConACS x;
  x.Generador("G2", "ACS-2:GEN1", "CalderaAcsConvencional", "ACS");
  x.Bomba("B2", "ACS-2:BOMBA", "Bomba", "ACS");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  auto bucles = c->Todos("HydronicLoop");
  ASSERT_EQ(bucles.size(), 2u);
  EXPECT_EQ(Hijos(bucles[0]).size(), 4u);  // Name and three
  EXPECT_EQ(Hijos(bucles[1]).size(), 3u);  // Name and two
  EXPECT_STREQ(bucles[1].child_value("Name"), "ACS-2");
}

TEST(TooZUKsSistemas, ErroresDeLosBucles) {
  struct Caso {
    const char* nombre;
    std::function<void(Sistemas&)> editar;
    std::string error;
  } const casos[] = {
      {"multiplicidad en bucle de aire",
       [](Sistemas& x) {
         x.Secundario("S1", "CLI:SUS", "Split");
         x.Generador("G1", "CLI:EXT", "ExpansionDirectaAireAire", "REF", "2");
       },
       "error: multiplicador in generator G1 does not match SistemaSecundario value\n"},
      {"1 y 1.0 difieren",
       [](Sistemas& x) {
         x.Secundario("S1", "CLI:SUS", "Split");
         x.Generador("G1", "CLI:EXT", "ExpansionDirectaAireAire", "REF", "1.0");
       },
       "error: multiplicador in generator G1 does not match SistemaSecundario value\n"},
      {"multiplicidad en ACS",
       [](Sistemas& x) {
         x.Generador("G1", "ACS:C1", "CalderaAcsConvencional", "ACS", "1");
         x.Generador("G2", "ACS:C2", "CalderaAcsConvencional", "ACS", "2");
       },
       "error: multiplicador in generator G2 does not match other multiplicities while in HydronicLoop function.\n"},
      {"caldera de calefaccion en ACS",
       [](Sistemas& x) { x.Generador("G1", "ACS:C1", "CalderaAcsConvencional", "CAL"); },
       "error: unknown. HydronicLoop Generator\n"},
      {"ventilador en ACS",
       [](Sistemas& x) {
         x.Generador("G1", "ACS:C1", "CalderaAcsConvencional", "ACS");
         x.Bomba("V1", "ACS:VENT", "Ventilador", "ACS");
       },
       "error: VentiladorBomba in system ACS is not a pump\n"},
      {"clase de aire en ACS", [](Sistemas& x) { x.Generador("G1", "ACS:BC", "ExpansionDirectaAireAire", "ACS"); },
       "error:Generador ExpansionDirectaAireAire:ACS:BC no implementado\n"},
      {"clase desconocida en aire",
       [](Sistemas& x) {
         x.Secundario("S1", "CLI:SUS", "Split");
         x.Generador("G1", "CLI:X", "Geotermia", "CAL");
       },
       "error:Generador Geotermia:CLI:Xno implementado\n"},
      {"expansion directa para ACS en aire",
       [](Sistemas& x) {
         x.Secundario("S1", "CLI:SUS", "Split");
         x.Generador("G1", "CLI:EXT", "ExpansionDirectaAireAire", "ACS");
       },
       "error: generador G1 taken as AirLoopEquipment\n"},
  };
  for (const Caso& k : casos) {
    Sistemas x;
    k.editar(x);
    EXPECT_TRUE(prueba::FallaCon(*Convertir(x), k.error)) << k.nombre;
  }
}

TEST(TooZUKsSistemas, AcumuladorSolarSinGenerador) {
  Sistemas x;
  x.Solar("T1", "SOLAR:CAPTADOR");
  x.Acumulador("A1", "SOLAR:DEPOSITO", "AcumuladorAguaCaliente", "2.5", "1");
  x.Solar("T2", "SOLO:CAPTADOR");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_NE(c->r.salida.find("Procesando sistema ...SOLAR\nProcesando sistema ...SOLO\n"), std::string::npos);
  auto bucles = c->Todos("HydronicLoop");
  ASSERT_EQ(bucles.size(), 1u);  // a system of solar generators only makes nothing
  EXPECT_STREQ(bucles[0].child_value("Name"), "SOLAR");
  pugi::xml_node q = bucles[0].child("HydronicLoopEquipment");
  EXPECT_EQ(Atributo(q, "equipmentType"), "Storage");
  EXPECT_STREQ(q.child_value("Efficiency"), "0.00250");
  EXPECT_STREQ(q.child_value("Capacity"), "0.2");
  auto m = prueba::Mapear(x);
  EXPECT_EQ(m->Todos(gbXML::gbBase::HydronicLoop)[0]->getDescription(), "Quantity=1");
}

TEST(TooZUKsSistemas, ValoresDeLosEquipos) {
  Sistemas x;
  x.Secundario("S1", "UTA:SUS", "ClimatizadoraAirePrimario");
  x.Bomba("V1", "UTA:VENT", "Ventilador", "CAL+REF");
  x.Bomba("V2", "UTA:EXTRAC", "Ventilador", "ACS");
  x.Bomba("P1", "UTA:BOMBA", "Bomba", "CAL");
  x.Generador("G1", "UTA:CALDERA", "CalderaConvencional", "CAL", "1", "24", "0.95", "BIOMASA");
  x.Generador("G2", "ACS:C", "CalderaAcsConvencional", "ACS", "1", "24", "0.95", "CARBON");
  x.Bomba("P2", "ACS:B", "Bomba", "CAL");
  auto m = prueba::Mapear(x);
  ASSERT_FALSE(m->fallo) << m->error;
  using A = gbXML::CAirLoopEquipment;
  using H = gbXML::CHydronicLoopEquipment;
  std::map<std::string, gbXML::gbBase*> por;  // by kind and first power use
  for (gbXML::gbBase* q : m->Todos(gbXML::gbBase::AirLoopEquipment))
    por[q->getProperty(A::equipmentType_Attr) + "/" + q->getProperty(A::Power_useType_Attr)] = q;
  ASSERT_TRUE(por.count("Fan/Both")) << m->salida;
  gbXML::gbBase* v = por["Fan/Both"];
  EXPECT_EQ(v->getProperty(A::Power_s), "1.00");
  EXPECT_EQ(v->getProperty(A::Efficiency_operationType_Attr), "HeatingAndCooling");
  EXPECT_EQ(v->getProperty(A::RatedFlow), "3600");
  EXPECT_EQ(v->getProperty(A::RatedFlow_unit_Attr), "CubicMPerHr");
  EXPECT_EQ(v->getProperty(A::Efficiency_efficiencyType_Attr), "FanEff");
  ASSERT_TRUE(por.count("Fan/Other"));
  EXPECT_EQ(por["Fan/Other"]->getProperty(A::Efficiency_operationType_Attr), "");
  std::map<std::string, gbXML::gbBase*> agua;
  for (gbXML::gbBase* q : m->Todos(gbXML::gbBase::HydronicLoopEquipment))
    agua[q->getProperty(H::equipmentType_Attr) + "/" + q->getProperty(H::Power_powerType_Attr)] = q;
  ASSERT_TRUE(agua.count("Pump/Electricity"));
  gbXML::gbBase* p = agua["Pump/Electricity"];
  EXPECT_EQ(p->getProperty(H::RatedFlow), "1.00");
  EXPECT_EQ(p->getProperty(H::Power_s), "1.00");
  EXPECT_EQ(p->getProperty(H::Power_useType_Attr), "Heating");
  EXPECT_EQ(p->getProperty(H::Efficiency_efficiencyType_Attr), "EnergyFactor");
  ASSERT_TRUE(agua.count("Boiler/Biogas"));
  EXPECT_EQ(agua["Boiler/Biogas"]->getProperty(H::Capacity_s), "22.80");
  EXPECT_NE(m->salida.find("warning: all biofuel is exportes as biogas\n"), std::string::npos);
  // A fuel gbXML does not know: no power type, and a warning in the message text.
  ASSERT_TRUE(agua.count("Boiler/"));
  EXPECT_NE(
      m->msg.find("warning: VectorEnergetico CARBON of Generador G2 has no gbXML fuel: its Power is not written\n"),
      std::string::npos)
      << m->msg;
  // A pump of a hot-water system that serves no hot water.
  ASSERT_TRUE(agua.count("Pump/HotWater"));
  EXPECT_EQ(agua["Pump/HotWater"]->getProperty(H::Power_useType_Attr), "Other");
  EXPECT_EQ(agua["Pump/HotWater"]->getProperty(H::Efficiency_operationType_Attr), "");

  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  pugi::xml_node carbon = c->gbxml.find_node(
      [](pugi::xml_node n) { return n.child_value("Capacity") == std::string("22.80") && !n.child("Power"); });
  ASSERT_TRUE(carbon) << "la caldera de carbón conserva su capacidad y su rendimiento sin Power";
  EXPECT_TRUE(carbon.child("Efficiency"));
  EXPECT_NE(c->r.salida.find("warning: VectorEnergetico CARBON"), std::string::npos);
}

TEST(TooZUKsSistemas, RendimientoConComaNoEsUnNumero) {
  // The capacity reads the text as far as it is a number: 0.
  CGenerador g(std::array<std::string, CGenerador::PROP_SIZE>{"G1", "", "", "", "", "24", "0,95"}.data());
  EXPECT_EQ(Formato(LeerNumero(g.getProp(CGenerador::RendimientoNominal)) * LeerNumero("24"), 2), "0.00");
  // The efficiency goes into gbXML as written, and no decimal can hold a
  // comma (it would also split the list): the run fails before writing.
  Sistemas x;
  x.Generador("G1", "ACS:C", "CalderaAcsConvencional", "ACS", "1", "24", "0,95");
  auto c = Convertir(x);
  EXPECT_EQ(c->r.codigo, 1);
  const std::string fin = "error: Generador G1: RendimientoNominal \"0,95\" is not a decimal number\n";
  EXPECT_EQ(FinDe(c->r.errores, fin.size()), fin) << c->r.errores;
  EXPECT_EQ(c->carpeta.Nombres(), (V{"casa_certi.xml"}));
  struct {
    std::function<void(Sistemas&)> editar;
    const char* error;
  } const otros[] = {
      {[](Sistemas& y) { y.Generador("G1", "ACS:C", "CalderaAcsConvencional", "ACS", "1", "24,5"); },
       "error: Generador G1: PotenciaNominal \"24,5\" is not a decimal number\n"},
      {[](Sistemas& y) { y.Bomba("B1", "ACS:B", "Bomba", "ACS", "3600", "1e3"); },
       "error: VentiladorBomba B1: PotenciaEspecifica \"1e3\" is not a decimal number\n"},
      {[](Sistemas& y) { y.Acumulador("A1", "ACS:A").child("Volumen").text().set("0,2"); },
       "error: Acumulador A1: Volumen \"0,2\" is not a decimal number\n"},
  };
  for (const auto& o : otros) {
    Sistemas y;
    o.editar(y);
    auto d = Convertir(y);
    EXPECT_EQ(d->r.codigo, 1);
    EXPECT_NE(d->r.errores.find(o.error), std::string::npos) << d->r.errores;
  }
}

TEST(TooZUKsSistemas, ZonasDeLosBucles) {
  Sistemas x;
  x.Secundario("S1", "A:SUS", "Split", "E1\nE2\nE2\nE9\n");
  x.Secundario("S2", "A:SUS2", "Split", "E2");
  x.Secundario("S3", "B:SUS", "Autonomo", "E1");
  x.Secundario("S4", "C:SUS", "Split", "");
  auto m = prueba::Mapear(x);
  ASSERT_FALSE(m->fallo) << m->error;
  auto bucles = m->Todos(gbXML::gbBase::AirLoop);
  ASSERT_EQ(bucles.size(), 3u);
  auto zonas = m->Todos(gbXML::gbBase::Zone);
  EXPECT_EQ(zonas[0]->getProperty(gbXML::CZone::AirLoopId), bucles[0]->getId() + "," + bucles[1]->getId());
  EXPECT_EQ(zonas[1]->getProperty(gbXML::CZone::AirLoopId), bucles[0]->getId());
  EXPECT_EQ(zonas[2]->getProperty(gbXML::CZone::AirLoopId), "");
  EXPECT_NE(m->msg.find("warning: SistemaSecundario S1 serves E9, which is no space: skipped\n"), std::string::npos)
      << m->msg;
  EXPECT_EQ(bucles[1]->getProperty(gbXML::CAirLoop::systemType_Attr), "PackagedSingleZone");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_EQ(c->Todos("Zone")[0].select_nodes("AirLoopId").size(), 2u);
}

TEST(TooZUKsSistemas, TipoOtroSinTipoDeSistema) {
  Sistemas x;
  x.Secundario("S1", "X:SUS", "Otro");
  x.Generador("G1", "X:EXT", "ExpansionDirectaAireAire", "CAL", "1", "5", "3", "ELECTRICIDAD");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  pugi::xml_node bucle = c->Todos("AirLoop")[0];
  EXPECT_FALSE(bucle.attribute("systemType"));
  EXPECT_EQ(Atributo(bucle.child("AirLoopEquipment"), "equipmentType"), "Coil");
  EXPECT_NE(c->r.salida.find("warning: SistemaSecundario S1 of type Otro has no gbXML system type: AirLoop X written "
                             "without one\n"),
            std::string::npos)
      << c->r.salida;
  EXPECT_NE(c->r.salida.find("warning: equipment ExpansionDirectaAireAire:X:EXT of system X has no gbXML equipment "
                             "type: written as Coil\n"),
            std::string::npos);
}

// Equipment the records leave without a type gets a valid one and a warning.
TEST(TooZUKsSistemas, TiposDeEquipoQueFaltan) {
  struct Caso {
    const char* nombre;
    std::function<void(Sistemas&)> editar;
    const char* elemento;
    const char* tipo;
    const char* aviso;
  } const casos[] = {
      {"calefaccion electrica",
       [](Sistemas& x) {
         x.Secundario("S1", "E:SUS", "EfectoJoule");
         x.Generador("G1", "E:RAD", "CalefaccionElectrica", "CAL", "1", "2", "1", "ELECTRICIDAD");
       },
       "AirLoopEquipment", "Coil",
       "warning: equipment CalefaccionElectrica:E:RAD of system E has no gbXML equipment type: written as Coil\n"},
      {"bomba de calor que solo calienta",
       [](Sistemas& x) {
         x.Secundario("S1", "BC:SUS", "Split");
         x.Generador("G1", "BC:EXT", "ExpansionDirectaAireAire", "CAL", "1", "5", "3", "ELECTRICIDAD");
       },
       "AirLoopEquipment", "SplitHP",
       "warning: equipment ExpansionDirectaAireAire:BC:EXT of system BC is a heat pump that only heats: written as "
       "SplitHP\n"},
      {"bomba de calor VRV que solo calienta",
       [](Sistemas& x) {
         x.Secundario("S1", "BC:SUS", "VRV");
         x.Generador("G1", "BC:EXT", "ExpansionDirectaAireAire", "CAL", "1", "5", "3", "ELECTRICIDAD");
       },
       "AirLoopEquipment", "Coil", "is a heat pump that only heats: written as Coil\n"},
      {"aire-agua en ACS",
       [](Sistemas& x) {
         x.Generador("G1", "ACS:BC", "ExpansionDirectaAireAgua", "ACS", "1", "5", "3", "ELECTRICIDAD");
       },
       "HydronicLoopEquipment", "HotWaterHeater",
       "warning: equipment ExpansionDirectaAireAgua:ACS:BC of system ACS has no gbXML equipment type: written as "
       "HotWaterHeater\n"},
      {"rendimiento constante sin caldera en ACS",
       [](Sistemas& x) {
         x.Generador("G1", "ACS:TERMO", "RendimientoConstante", "ACS", "1", "2", "1", "ELECTRICIDAD");
       },
       "HydronicLoopEquipment", "HotWaterHeater", "written as HotWaterHeater\n"},
      {"rendimiento constante sin caldera en calefaccion",
       [](Sistemas& x) {
         x.Secundario("S1", "R:SUS", "CalefactoAgua");
         x.Generador("G1", "R:TERMO", "RendimientoConstante", "CAL", "1", "2", "1", "ELECTRICIDAD");
       },
       "HydronicLoopEquipment", "Boiler", "of system R has no gbXML equipment type: written as Boiler\n"},
      {"acumulador de otro tipo", [](Sistemas& x) { x.Acumulador("A1", "ACS:INERCIA", "AcumuladorInercia"); },
       "HydronicLoopEquipment", "Storage",
       "warning: equipment AcumuladorInercia:ACS:INERCIA of system ACS has no gbXML equipment type: written as "
       "Storage\n"},
  };
  for (const Caso& k : casos) {
    Sistemas x;
    k.editar(x);
    auto c = Convertir(x);
    ASSERT_EQ(c->r.codigo, 0) << k.nombre << ": " << c->r.errores;
    auto equipos = c->Todos(k.elemento);
    ASSERT_EQ(equipos.size(), 1u) << k.nombre;
    EXPECT_EQ(Atributo(equipos[0], "equipmentType"), k.tipo) << k.nombre;
    EXPECT_NE(c->r.salida.find(k.aviso), std::string::npos) << k.nombre << ": " << c->r.salida;
  }
}

TEST(TooZUKsSistemas, CalderaDeCalefaccionYACSEnUnSistemaDeAire) {
  Sistemas x;
  x.Secundario("S1", "CAL:SUS", "CalefactoAgua", "E1\nE2\nE3");
  x.Generador("G1", "CAL:CALDERA", "CalderaCondensacion", "CAL");
  x.Generador("G2", "CAL:CALDERA", "CalderaCondensacion", "ACS");
  x.Bomba("P1", "CAL:BOMBA", "Bomba", "CAL");
  x.Acumulador("A1", "CAL:ACU");  // passed over in a system with a secondary system
  x.Solar("T1", "CAL:SOLAR");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_NE(c->r.salida.find("Procesando sistema ...CAL\n\tCreado sistema hydronico DHW\n\tCreado sistema "
                             "hydronico HEATING\n\tAirLoopEquipment totales =0\n"),
            std::string::npos)
      << c->r.salida;
  auto bucles = c->Todos("HydronicLoop");
  ASSERT_EQ(bucles.size(), 2u);
  EXPECT_EQ(Atributo(bucles[0], "loopType"), "DomesticHotWater");
  EXPECT_EQ(Atributo(bucles[1], "loopType"), "HotWater");
  EXPECT_EQ(Hijos(bucles[0]), (V{"Name", "HydronicLoopEquipment"}));
  EXPECT_EQ(Hijos(bucles[1]), (V{"Name", "HydronicLoopEquipment", "HydronicLoopEquipment"}));
  // The boiler serves both: one object in each loop, each with both entries.
  pugi::xml_node caldera = bucles[0].child("HydronicLoopEquipment");
  EXPECT_EQ(caldera.select_nodes("Power").size(), 2u);
  for (pugi::xml_node z : c->Todos("Zone")) EXPECT_EQ(z.select_nodes("AirLoopId").size(), 1u);
}

}  // namespace
