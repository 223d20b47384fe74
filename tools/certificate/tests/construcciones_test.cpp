// Materials, opaque constructions, window constructions and the final order
// of `Construcciones`.

#include <gtest/gtest.h>

#include "tools/certificate/tests/certificado_prueba.h"

namespace {

using namespace epc::prueba;

class Vorda2EPCv3Construcciones : public Conversion {
 protected:
  static XMLNode Construcciones(const Resultado& r) { return Nodo(r.salida, "Modelo/Construcciones"); }
  // Gives the project application `aplicacion` the layers of these materials.
  static void Composicion(XMLNode proyecto, const std::string& aplicacion, const std::vector<std::string>& indices) {
    XMLNode a;
    XMLNode composiciones = Nodo(Vorda(proyecto), "Composiciones");
    for (int i = 0; i < composiciones.nChildNode("Aplicacion"); ++i)
      if (aplicacion == composiciones.getChildNode("Aplicacion", i).getAttribute("name"))
        a = composiciones.getChildNode("Aplicacion", i);
    ASSERT_FALSE(a.isEmpty()) << aplicacion;
    a.addChild("NombreComposicion").addAttribute("name", ("Composicion " + aplicacion).c_str());
    for (const std::string& i : indices) a.addChild("IndiceMaterial").addAttribute("name", i.c_str());
  }
  static XMLNode Material(XMLNode proyecto, int posicion) {
    return Nodo(Vorda(proyecto), "Capas_materiales").getChildNode("Material", posicion);
  }
};

TEST_F(Vorda2EPCv3Construcciones, MaterialesDelProyecto) {
  XMLNode p = Proyecto();
  Valor(Material(p, 0), "Conductividad", "0,25");
  Valor(Material(p, 0), "Espesor", "0,03");
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  const XMLNode c = Construcciones(r);
  const XMLNode mortero = PorNombre(c, "Material", "Mortero de cemento");
  EXPECT_EQ(Hijos(mortero), (std::vector<std::string>{"Id", "Nombre", "ConductividadTermica", "Densidad",
                                                      "CalorEspecifico", "DifusividadVapor"}));
  EXPECT_EQ(TextoDe(mortero, "ConductividadTermica"), "0.250");
  EXPECT_EQ(TextoDe(mortero, "Densidad"), "1900.0");
  EXPECT_EQ(TextoDe(mortero, "DifusividadVapor"), "10.0");
  // An empty density.
  EXPECT_EQ(TextoDe(PorNombre(c, "Material", "Solera de hormigón"), "Densidad"), "0.0");
  // The layers take the thickness of their material as the project gives it.
  const XMLNode muro = PorNombre(c, "ConsOpaco", "MuroExt1");
  ASSERT_EQ(Nodo(muro, "Capas").nChildNode("Capa"), 3);
  const XMLNode primera = Nodo(muro, "Capas").getChildNode("Capa", 0);
  EXPECT_EQ(TextoDe(primera, "Material"), TextoDe(mortero, "Id"));
  EXPECT_EQ(TextoDe(primera, "Espesor"), "0.03");
  EXPECT_EQ(TextoDe(Nodo(muro, "Capas").getChildNode("Capa", 1), "Espesor"), "0.115");
}

TEST_F(Vorda2EPCv3Construcciones, AbsortividadDeCadaComposicion) {
  XMLNode p = Proyecto();
  Composicion(p, "MuroTerr1", {"2"});
  Composicion(p, "TechoInc2", {"4"});
  Composicion(p, "MuroOtro8", {});
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  const XMLNode c = Construcciones(r);
  const std::pair<const char*, const char*> casos[] = {
      {"MuroExt1", "0.6"}, {"MuroTerr1", "0.6"}, {"SueloTerr1", "0.7"}, {"TechoInc2", "0.7"}, {"TechoExt1", "0.7"},
  };
  for (const auto& [nombre, absortividad] : casos) EXPECT_EQ(TextoDe(PorNombre(c, "ConsOpaco", nombre), "Absortividad"), absortividad) << nombre;
  // Children but no layer: a construction with an empty Capas.
  const XMLNode sinCapas = PorNombre(c, "ConsOpaco", "MuroOtro8");
  ASSERT_FALSE(sinCapas.isEmpty());
  EXPECT_EQ(Nodo(sinCapas, "Capas").nChildNode(), 0);
  // Applications without children give nothing.
  EXPECT_TRUE(PorNombre(c, "ConsOpaco", "TechoInt1").isEmpty());
}

TEST_F(Vorda2EPCv3Construcciones, OrdenFinalYMuroVirtual) {
  Resultado r = ConvertirFixture();
  ASSERT_TRUE(r.escrito) << r.fallo;
  std::vector<std::string> tipos;
  for (const std::string& h : Hijos(Construcciones(r)))
    if (tipos.empty() || tipos.back() != h) tipos.push_back(h);
  EXPECT_EQ(tipos, (std::vector<std::string>{"Vidrio", "Marco", "Material", "ConsHueco", "ConsOpaco"}));
  EXPECT_EQ(Hijos(Nodo(r.salida, "Modelo")).back(), "Construcciones");
  // With windows: the virtual wall construction and its material, last of their kinds.
  EXPECT_EQ(Nombres(Construcciones(r), "ConsOpaco").back(), "composicion_muro_virtual");
  const XMLNode virtual_ = PorNombre(Construcciones(r), "ConsOpaco", "composicion_muro_virtual");
  EXPECT_EQ(TextoDe(virtual_, "Capas/Capa/Espesor"), "0.5");
  const XMLNode material = Con(Construcciones(r), "Material", "Id", TextoDe(virtual_, "Capas/Capa/Material"));
  EXPECT_EQ(TextoDe(material, "ConductividadTermica"), "0.01");
  EXPECT_EQ(TextoDe(material, "Densidad"), "1000");
  EXPECT_EQ(Nombres(Construcciones(r), "Material").back(), "Material_virtual");

  // No windows: neither.
  XMLNode p = Proyecto();
  Quitar(Vorda(p), "Huecos/Hueco");
  r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  EXPECT_TRUE(PorNombre(Construcciones(r), "ConsOpaco", "composicion_muro_virtual").isEmpty());
  EXPECT_TRUE(Con(Construcciones(r), "Material", "ConductividadTermica", "0.01").isEmpty());
  EXPECT_EQ(Nodo(r.salida, "Modelo/Huecos").nChildNode(), 0);
  EXPECT_EQ(Nodo(r.salida, "Modelo/Construcciones").nChildNode("Vidrio"), 0);
}

TEST_F(Vorda2EPCv3Construcciones, MaterialQueNoExiste) {
  XMLNode p = Proyecto();
  Composicion(p, "MuroTerr1", {"2", "99"});
  const Resultado r = Convertir(p);
  EXPECT_FALSE(r.escrito);
  EXPECT_NE(r.fallo.find("la capa 2 de MuroTerr1 nombra 'material_99'"), std::string::npos) << r.fallo;
  EXPECT_EQ(Lineas(r.log).back(), r.fallo);
  EXPECT_NE(r.err.find("El nombre 'material_99' no se encuentra en el mapa."), std::string::npos);
}

TEST_F(Vorda2EPCv3Construcciones, ConstruccionesDeHuecos) {
  XMLNode p = Proyecto();
  XMLNode huecos = Nodo(Vorda(p), "Huecos");
  // A second type without width and a third, V2.
  XMLNode sinAncho = huecos.addChild(Nodo(huecos, "Hueco").deepCopy());
  Valor(sinAncho, "Nombre_hueco", "V0");
  Valor(sinAncho, "Ancho_m", "0");
  XMLNode v2 = huecos.addChild(Nodo(huecos, "Hueco").deepCopy());
  Valor(v2, "Nombre_hueco", "V2");
  Valor(v2, "Alto_m", "");
  XMLNode v3 = huecos.addChild(Nodo(huecos, "Hueco").deepCopy());
  Valor(v3, "Nombre_hueco", "V3");
  Valor(v3, "U_marco_W_m2K", "2,2");
  const Resultado r = Convertir(p);
  ASSERT_TRUE(r.escrito) << r.fallo;
  const XMLNode c = Construcciones(r);
  EXPECT_EQ(Nombres(c, "ConsHueco"), (std::vector<std::string>{"Compo_V1", "Compo_V3"}));
  EXPECT_EQ(Nombres(c, "Vidrio"), (std::vector<std::string>{"Compo_V1_vidrio", "Compo_V3_vidrio"}));
  EXPECT_EQ(Nombres(c, "Marco"), (std::vector<std::string>{"Compo_V1_marco", "Compo_V3_marco"}));
  const XMLNode v1 = PorNombre(c, "ConsHueco", "Compo_V1");
  EXPECT_EQ(Hijos(v1), (std::vector<std::string>{"Id", "Nombre", "Vidrio", "Marco", "C100", "Ff", "FactorSolar",
                                                "FactorSolarSombraActivada"}));
  EXPECT_EQ(TextoDe(v1, "C100"), "27.00");
  EXPECT_EQ(TextoDe(v1, "Ff"), "0.25");
  EXPECT_EQ(TextoDe(v1, "FactorSolarSombraActivada"), "0.45");
  EXPECT_EQ(TextoDe(v1, "Vidrio"), TextoDe(PorNombre(c, "Vidrio", "Compo_V1_vidrio"), "Id"));
  EXPECT_EQ(TextoDe(PorNombre(c, "Vidrio", "Compo_V1_vidrio"), "Transmitancia"), "2.80");
  EXPECT_EQ(TextoDe(PorNombre(c, "Vidrio", "Compo_V1_vidrio"), "FactorSolarNormal"), "0.75");
  EXPECT_EQ(TextoDe(PorNombre(c, "Marco", "Compo_V1_marco"), "Transmitancia"), "4.00");
  EXPECT_EQ(TextoDe(PorNombre(c, "Marco", "Compo_V3_marco"), "Transmitancia"), "2.20");
  for (const std::string& m : Nombres(c, "Marco")) EXPECT_EQ(TextoDe(PorNombre(c, "Marco", m), "Absortividad"), "0.7");
}

}  // namespace
