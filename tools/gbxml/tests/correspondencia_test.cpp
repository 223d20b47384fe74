// The mapping of the envelope: campus, location, building, spaces, zones,
// surfaces, openings, materials, layers, constructions and window types.
// Each case converts an edited exchange file with the real program.
#include <gtest/gtest.h>

#include "tools/gbxml/tests/ayudas.h"

namespace {

using prueba::Convertir;
using prueba::Hoja;
using prueba::Intercambio;
using V = std::vector<std::string>;

void Quitar(pugi::xml_node n) { n.parent().remove_child(n); }

// An Espacio like the fixture's, with another Id and name.
pugi::xml_node OtroEspacio(Intercambio& x, const std::string& id, const std::string& nombre) {
  pugi::xml_node e = x.En("Modelo/Espacios").append_copy(x.En("Modelo/Espacios/Espacio"));
  e.child("Id").text().set(id.c_str());
  e.child("Nombre").text().set(nombre.c_str());
  return e;
}

pugi::xml_node Opaco(Intercambio& x, int n) {
  pugi::xml_node o = x.En("Modelo/Opacos/Opaco");
  while (n-- > 0) o = o.next_sibling("Opaco");
  return o;
}

pugi::xml_node Material(Intercambio& x, const std::string& id) {
  return x.En("Modelo/Construcciones").find_child([&](pugi::xml_node n) {
    return std::string(n.name()) == "Material" && n.child_value("Id") == id;
  });
}

pugi::xml_node Capa(pugi::xml_node consOpaco, const std::string& material, const std::string& espesor) {
  pugi::xml_node c = consOpaco.child("Capas").append_child("Capa");
  Hoja(c, "Material", material);
  Hoja(c, "Espesor", espesor);
  return c;
}

std::vector<std::string> Nombres(const std::vector<pugi::xml_node>& nodos) {
  std::vector<std::string> v;
  for (pugi::xml_node n : nodos) v.push_back(n.child_value("Name"));
  return v;
}

std::string Atributo(pugi::xml_node n, const char* nombre) { return n.attribute(nombre).value(); }

TEST(TooZUKsCorrespondencia, ConversionCompletaDelFicheroBasico) {
  Intercambio x;
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_EQ(c->carpeta.Nombres(),
            (V{"casa_certi.oZUK", "casa_certi.xml", "interfazVORDA_gbXML.xml", "interfazVORDA_oZUK.xml"}));
  EXPECT_EQ(prueba::ContenidoPaquete(c->carpeta / "casa_certi.oZUK"),
            (V{"interfazVORDA_gbXML.xml", "interfazVORDA_oZUK.xml"}));
  const std::string ruta = (c->carpeta / "casa_certi.xml").string();
  EXPECT_EQ(c->r.salida.substr(c->r.salida.size() - ruta.size() - 12), "\n" + ruta + ":... done.\n");
  EXPECT_EQ(c->r.errores, "");

  pugi::xml_node campus = c->gbxml.child("gbXML").child("Campus");
  EXPECT_FALSE(campus.child("Name"));
  EXPECT_STREQ(campus.child("Location").child_value("ZipcodeOrPostalCode"), "28001");
  pugi::xml_node edificio = campus.child("Building");
  EXPECT_EQ(Atributo(edificio, "buildingType"), "MultiFamily");
  EXPECT_STREQ(edificio.child_value("StreetAddress"), "Calle Mayor 1");
  EXPECT_STREQ(edificio.child_value("Area"), "120.50");
  pugi::xml_node espacio = edificio.child("Space");
  EXPECT_STREQ(espacio.child_value("Name"), "Unico");
  EXPECT_STREQ(espacio.child_value("Volume"), "325.35");
  pugi::xml_node zona = c->PorId(Atributo(espacio, "zoneIdRef"));
  EXPECT_STREQ(zona.name(), "Zone");
  EXPECT_STREQ(zona.child_value("Name"), "Unico");
  // Surfaces in file order, with their types; the window on the south wall.
  auto superficies = c->Todos("Surface");
  EXPECT_EQ(Nombres(superficies), (V{"Fachada norte", "Fachada sur", "Cubierta", "Solera"}));
  V tipos;
  for (pugi::xml_node s : superficies) tipos.push_back(Atributo(s, "surfaceType"));
  EXPECT_EQ(tipos, (V{"ExteriorWall", "ExteriorWall", "Roof", "UndergroundSlab"}));
  EXPECT_EQ(Atributo(superficies[0], "constructionIdRef"), Atributo(superficies[1], "constructionIdRef"));
  EXPECT_FALSE(superficies[0].child("Opening"));
  pugi::xml_node ventana = superficies[1].child("Opening");
  EXPECT_EQ(Atributo(ventana, "openingType"), "OperableWindow");
  pugi::xml_node tipo = c->PorId(Atributo(ventana, "windowTypeIdRef"));
  EXPECT_STREQ(tipo.child_value("Name"), "Ventana sur");
  EXPECT_STREQ(tipo.child_value("U-value"), "3.30");
  EXPECT_STREQ(tipo.child_value("SolarHeatGainCoeff"), "0.86");  // 0.75 / 0.87
  // Construction C1: brick then air gap, in layer order.
  pugi::xml_node muro = c->PorId(Atributo(superficies[0], "constructionIdRef"));
  EXPECT_STREQ(muro.child_value("Name"), "Muro de ladrillo");
  V materiales;
  for (pugi::xml_node l : muro.children("LayerId")) {
    pugi::xml_node capa = c->PorId(Atributo(l, "layerIdRef"));
    pugi::xml_node m = c->PorId(Atributo(capa.child("MaterialId"), "materialIdRef"));
    materiales.push_back(std::string(m.child_value("Name")) + "@" + m.child_value("Thickness"));
  }
  EXPECT_EQ(materiales, (V{"Ladrillo perforado@0.115", "Camara de aire@0.04"}));
  pugi::xml_node aire =
      c->gbxml.find_node([](pugi::xml_node n) { return n.child_value("Name") == std::string("Camara de aire"); });
  EXPECT_STREQ(aire.child_value("R-value"), "0.18");
  EXPECT_STREQ(aire.child_value("Permeance"), "0.0010000");
}

TEST(TooZUKsCorrespondencia, SinEspacios) {
  Intercambio x;
  Quitar(x.En("Modelo/Espacios/Espacio"));
  auto m = prueba::Mapear(x);
  ASSERT_FALSE(m->fallo) << m->error;
  EXPECT_TRUE(m->Todos(gbXML::gbBase::Space).empty());
  EXPECT_TRUE(m->Todos(gbXML::gbBase::Zone).empty());
  ASSERT_EQ(m->Todos(gbXML::gbBase::Building).size(), 1u);
  EXPECT_EQ(m->Todos(gbXML::gbBase::Building)[0]->getProperty(gbXML::CBuilding::Space_Ids), "");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_FALSE(c->gbxml.child("gbXML").child("Campus").child("Building").child("Space"));
  // Surfaces name no space then.
  EXPECT_TRUE(c->Todos("AdjacentSpaceId").empty());
}

TEST(TooZUKsCorrespondencia, TresEspaciosConSusZonas) {
  Intercambio x;
  OtroEspacio(x, "E2", "Cocina");
  OtroEspacio(x, "E3", "Dormitorio");
  x.En("Modelo/Global/VentilacionDiseno").text().set("0.80");
  auto m = prueba::Mapear(x);
  ASSERT_FALSE(m->fallo) << m->error;
  auto espacios = m->Todos(gbXML::gbBase::Space);
  ASSERT_EQ(espacios.size(), 3u);
  const std::string ids = m->Todos(gbXML::gbBase::Building)[0]->getProperty(gbXML::CBuilding::Space_Ids);
  EXPECT_EQ(ids, espacios[0]->getId() + "," + espacios[1]->getId() + "," + espacios[2]->getId());
  for (gbXML::gbBase* e : espacios) {
    EXPECT_EQ(e->getProperty(gbXML::CSpace::AirChangesPerHour), "0.80");
    gbXML::gbBase* z = m->gb.getObject(e->getProperty(gbXML::CSpace::ZoneIdRef_Attr));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->getName(), e->getName());
  }
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_EQ(Nombres(c->Todos("Space")), (V{"Unico", "Cocina", "Dormitorio"}));
  EXPECT_EQ(Nombres(c->Todos("Zone")), (V{"Unico", "Cocina", "Dormitorio"}));
}

TEST(TooZUKsCorrespondencia, TablaDeTiposDeSuperficie) {
  struct Caso {
    const char* contorno;
    const char* tipo;
    const char* superficie;  // "" : an error
  } const casos[] = {
      {"Exterior", "Fachada", "ExteriorWall"},
      {"Exterior", "Cubierta", "Roof"},
      {"Exterior", "Suelo", "ExposedFloor"},
      {"Interior", "ParticionInteriorVertical", "InteriorWall"},
      {"Interior", "ParticionInteriorHorizontal", "InteriorFloor"},
      {"Adiabatico", "Fachada", "ExteriorWall"},
      {"Adiabatico", "Terreno", "ExteriorWall"},
      {"Terreno", "Fachada", "UndergroundWall"},
      {"Terreno", "Suelo", "UndergroundSlab"},
      {"Terreno", "Cubierta", "UndergroundCeiling"},
      {"Exterior", "Terreno", "UndergroundSlab"},
      {"Interior", "Cubierta", ""},
      {"exterior", "Fachada", ""},
  };
  for (const Caso& k : casos) {
    Intercambio x;
    Opaco(x, 0).child("CondicionContorno").text().set(k.contorno);
    Opaco(x, 0).child("Tipo").text().set(k.tipo);
    auto c = Convertir(x);
    if (*k.superficie) {
      ASSERT_EQ(c->r.codigo, 0) << k.contorno << "/" << k.tipo << ": " << c->r.errores;
      EXPECT_EQ(Atributo(c->Todos("Surface")[0], "surfaceType"), k.superficie) << k.contorno << "/" << k.tipo;
    } else {
      EXPECT_EQ(c->r.codigo, 1);
      const std::string fin = std::string("error: pair CondicionContorno/Tipo unknown ") + k.contorno + "/" + k.tipo;
      EXPECT_EQ(c->r.errores, (c->carpeta / "casa_certi.xml").string() + ":" + fin);
      EXPECT_EQ(c->carpeta.Nombres(), (V{"casa_certi.xml"}));
    }
  }
}

TEST(TooZUKsCorrespondencia, EspacioAdyacenteYTresVentanas) {
  Intercambio x;
  OtroEspacio(x, "E2", "Garaje");
  Opaco(x, 0).child("EspacioAdyacente").text().set("E2");
  pugi::xml_node huecos = x.En("Modelo/Huecos");
  for (const char* n : {"V-b", "V-c"}) {
    pugi::xml_node h = huecos.append_copy(huecos.child("Hueco"));
    h.child("Id").text().set(n);
    h.child("Nombre").text().set(n);
  }
  huecos.child("Hueco").child("Nombre").text().set("V-a");
  // A window on an element that does not exist gets no opening.
  pugi::xml_node suelto = huecos.append_copy(huecos.child("Hueco"));
  suelto.child("Id").text().set("V-x");
  suelto.child("Opaco").text().set("O99");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  auto s = c->Todos("Surface");
  auto adyacentes = s[0].children("AdjacentSpaceId");
  V refs;
  for (pugi::xml_node a : adyacentes) refs.push_back(c->PorId(Atributo(a, "spaceIdRef")).child_value("Name"));
  EXPECT_EQ(refs, (V{"Unico", "Garaje"}));
  V aperturas;
  for (pugi::xml_node o : s[1].children("Opening")) aperturas.push_back(o.child_value("Name"));
  EXPECT_EQ(aperturas, (V{"V-a", "V-b", "V-c"}));
  EXPECT_EQ(c->Todos("Opening").size(), 3u);
  EXPECT_EQ(c->Todos("WindowType").size(), 4u);  // every window has its type
}

TEST(TooZUKsCorrespondencia, MaterialesSinUsoYEspesores) {
  Intercambio x;
  pugi::xml_node cs = x.En("Modelo/Construcciones");
  for (const char* id : {"M8", "M9"}) {
    pugi::xml_node m = cs.append_copy(Material(x, "M2"));
    m.child("Id").text().set(id);
  }
  // M3 at 0.1 in a new construction and at 0.25 in C2; M1 twice in C1 at two thicknesses.
  pugi::xml_node c3 = cs.insert_copy_after(cs.child("ConsOpaco"), cs.child("ConsOpaco"));
  c3.child("Id").text().set("C3");
  c3.child("Nombre").text().set("Tabique");
  c3.remove_child("Capas");
  c3.append_child("Capas");
  Capa(c3, "M3", "0.1");
  Capa(cs.child("ConsOpaco"), "M1", "0.24");
  // The same material and thickness in two constructions is made once.
  Capa(c3, "M2", "0.04");
  Opaco(x, 3).child("Construccion").text().set("C3");

  auto m = prueba::Mapear(x);
  ASSERT_FALSE(m->fallo) << m->error;
  EXPECT_NE(m->salida.find("warning: 2 Material not used\n"), std::string::npos) << m->salida;
  V hechos;
  for (gbXML::gbBase* mat : m->Todos(gbXML::gbBase::Material))
    hechos.push_back(mat->getName() + "@" + mat->getProperty(gbXML::CMaterial::Thickness));
  EXPECT_EQ(hechos, (V{"Ladrillo perforado@0.115", "Ladrillo perforado@0.24", "Camara de aire@0.04",
                       "Forjado unidireccional@0.1", "Forjado unidireccional@0.25"}));
  EXPECT_EQ(m->Todos(gbXML::gbBase::Layer).size(), 5u);

  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_EQ(c->Todos("Material").size(), 5u);
  // Each construction refers to the layer of its own thickness.
  auto capasDe = [&](const char* nombre) {
    V v;
    pugi::xml_node cons = c->gbxml.find_node([&](pugi::xml_node n) {
      return std::string(n.name()) == "Construction" && n.child_value("Name") == std::string(nombre);
    });
    for (pugi::xml_node l : cons.children("LayerId")) {
      pugi::xml_node mat = c->PorId(Atributo(c->PorId(Atributo(l, "layerIdRef")).child("MaterialId"), "materialIdRef"));
      v.push_back(std::string(mat.child_value("Name")) + "@" + mat.child_value("Thickness"));
    }
    return v;
  };
  EXPECT_EQ(capasDe("Muro de ladrillo"),
            (V{"Ladrillo perforado@0.115", "Camara de aire@0.04", "Ladrillo perforado@0.24"}));
  EXPECT_EQ(capasDe("Tabique"), (V{"Forjado unidireccional@0.1", "Camara de aire@0.04"}));
  EXPECT_EQ(capasDe("Forjado"), (V{"Forjado unidireccional@0.25"}));
  // Every layer made is used by a construction.
  EXPECT_EQ(c->Todos("Layer").size(), 5u);
}

TEST(TooZUKsCorrespondencia, PermeanciaYFactorSolar) {
  struct Caso {
    const char* difusividad;  // null: no DifusividadVapor text
    const char* permeancia;   // "" : no Permeance
  } const casos[] = {{"0", "0.0000000"}, {"0.0000005", "0.0000000"}, {"1", "0.0010000"}, {"50", "0.0000200"},
                     {nullptr, ""},      {"abc", "0.0000000"}};
  for (const Caso& k : casos) {
    Intercambio x;
    Material(x, "M1").child("DifusividadVapor").text().set(k.difusividad ? k.difusividad : "");
    x.En("Modelo/Construcciones/Vidrio/FactorSolarNormal").text().set("0.87");
    auto c = Convertir(x);
    ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
    pugi::xml_node m = c->Todos("Material")[0];
    ASSERT_STREQ(m.child_value("Name"), "Ladrillo perforado");
    EXPECT_STREQ(m.child_value("Permeance"), k.permeancia) << (k.difusividad ? k.difusividad : "vacio");
    EXPECT_EQ(bool(m.child("Permeance")), *k.permeancia != 0);
    EXPECT_STREQ(c->Todos("WindowType")[0].child_value("SolarHeatGainCoeff"), "1.00");
  }
  Intercambio x;
  x.En("Modelo/Construcciones/Vidrio/FactorSolarNormal").text().set("");
  auto c = Convertir(x);
  ASSERT_EQ(c->r.codigo, 0) << c->r.errores;
  EXPECT_FALSE(c->Todos("WindowType")[0].child("SolarHeatGainCoeff"));
}

TEST(TooZUKsCorrespondencia, ErroresDeReferencias) {
  struct Caso {
    const char* nombre;
    std::function<void(Intercambio&)> editar;
    std::string error;  // the end of standard error
  } const casos[] = {
      {"sin ventana", [](Intercambio& x) { x.En("Modelo/Huecos/Hueco/Construccion").text().set("CH9"); },
       "error:object Construction with id=CH9 not found, referenced by Hueco id=H1"},
      {"sin vidrio", [](Intercambio& x) { x.En("Modelo/Construcciones/ConsHueco/Vidrio").text().set("V9"); },
       "error:object Vidrio with id=V9 not found referenced by ConsHueco id=CH1"},
      {"sin construccion", [](Intercambio& x) { Opaco(x, 2).child("Construccion").text().set("CH1"); },
       "error:Opaco id=O3 has no target in gbXML. Probably its Construccion is undefined."},
      {"capa sin material", [](Intercambio& x) { Capa(x.En("Modelo/Construcciones/ConsOpaco"), "M7", "0.1"); },
       "in ConsOpaco named Muro de ladrillolayer M7,0.1 not found\n"},
      {"capa sin espesor",
       [](Intercambio& x) { x.En("Modelo/Construcciones/ConsOpaco/Capas/Capa/Espesor").text().set(""); },
       "error: null thickness of ConsOpaco id=C1"},
  };
  for (const Caso& k : casos) {
    Intercambio x;
    k.editar(x);
    EXPECT_TRUE(prueba::FallaCon(*Convertir(x), k.error)) << k.nombre;
  }
}

// A run that cannot write its second file leaves the first as it was.
TEST(TooZUKsCorrespondencia, FalloDeEscrituraDejaLosFicherosComoEstaban) {
  Intercambio x;
  prueba::CarpetaTemporal carpeta;
  prueba::Escribir(carpeta / "interfazVORDA_oZUK.xml", "anterior\n");
  std::filesystem::create_directory(carpeta / "interfazVORDA_gbXML.xml");
  const std::string entrada = x.Guardar(carpeta / "casa_certi.xml").string();
  os::Resultado r = prueba::TooZUKs(carpeta.ruta(), {"c", "casa.oZUK", entrada});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores.rfind("Output:error:No se pudo escribir el fichero interfazVORDA_gbXML.xml", 0), 0u) << r.errores;
  EXPECT_EQ(prueba::Leer(carpeta / "interfazVORDA_oZUK.xml"), "anterior\n");
  EXPECT_EQ(carpeta.Nombres(), (V{"casa_certi.xml", "interfazVORDA_gbXML.xml", "interfazVORDA_oZUK.xml"}));
}

}  // namespace
