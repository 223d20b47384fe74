// The package interface XML: the wrapper around a copy of the exchange file.
#include <gtest/gtest.h>

#include "tools/gbxml/errores.h"
#include "tools/gbxml/interfaz_ozuk.h"
#include "tools/gbxml/kit_xml.h"
#include "tools/gbxml/tests/ayudas.h"

namespace {

using namespace tooZUKs;

// Node for node: kind, name, value, attributes in order, children in order.
::testing::AssertionResult MismoArbol(pugi::xml_node a, pugi::xml_node b, const std::string& donde = "") {
  const std::string aqui = donde + "/" + a.name();
  if (a.type() != b.type() || std::string(a.name()) != b.name() || std::string(a.value()) != b.value())
    return ::testing::AssertionFailure() << "distinto en " << aqui << ": '" << a.value() << "' / '" << b.value() << "'";
  pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
  for (; x && y; x = x.next_attribute(), y = y.next_attribute())
    if (std::string(x.name()) != y.name() || std::string(x.value()) != y.value())
      return ::testing::AssertionFailure() << "atributo distinto en " << aqui;
  if (x || y) return ::testing::AssertionFailure() << "atributos distintos en " << aqui;
  pugi::xml_node h = a.first_child(), k = b.first_child();
  for (; h && k; h = h.next_sibling(), k = k.next_sibling())
    if (auto r = MismoArbol(h, k, aqui); !r) return r;
  if (h || k) return ::testing::AssertionFailure() << "hijos distintos en " << aqui;
  return ::testing::AssertionSuccess();
}

TEST(TooZUKsInterfaz, EnvoltorioYCopiaCompleta) {
  prueba::CarpetaTemporal carpeta;
  // Attributes, comments and texts with blanks are copied as they are.
  std::string fuente = prueba::Leer(prueba::Fixture("intercambio_basico.xml"));
  fuente.replace(fuente.find("<DatosEdificio>"), 15,
                 "<!-- NOTA: comentario -->\n\t<DatosEdificio origen=\"PVORDAR\" tipo='a &amp; b'>");
  fuente.replace(fuente.find("<NormativaOtra></NormativaOtra>"), 31, "<NormativaOtra>  dos  blancos </NormativaOtra>");
  prueba::Escribir(carpeta / "casa_certi.xml", fuente);
  auto doc = oZUK_(carpeta / "casa_certi.xml");
  const std::string texto = TextoFichero(*doc);
  EXPECT_EQ(texto.substr(0, 34), "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<oZUKxml ");

  pugi::xml_node raiz = doc->document_element();
  EXPECT_STREQ(raiz.name(), "oZUKxml");
  std::vector<std::string> atributos;
  for (pugi::xml_attribute a : raiz.attributes()) atributos.push_back(a.name());
  EXPECT_EQ(atributos, (std::vector<std::string>{"areaUnit", "lengthUnit", "temperatureUnit", "useSIUnitsForResults",
                                                 "version", "volumeUnit", "xmlns", "xmlns:xhtml", "xmlns:xsd",
                                                 "xmlns:xsi", "xsi:schemaLocation"}));
  EXPECT_STREQ(raiz.attribute("version").value(), "6.01");
  EXPECT_STREQ(raiz.attribute("xsi:schemaLocation").value(),
               "http://www.gbxml.org/schema http://www.gbxml.org/schema/6-01/GreenBuildingXML_Ver6.01.xsd");
  // One child each down to VORDA, which holds only the copy.
  pugi::xml_node vorda = raiz.child("Spain").child("EPC").child("VORDA");
  ASSERT_TRUE(vorda);
  EXPECT_EQ(NumeroHijos(raiz), 1);
  EXPECT_EQ(NumeroHijos(raiz.child("Spain")), 1);
  EXPECT_EQ(NumeroHijos(vorda), 1);
  EXPECT_FALSE(vorda.first_attribute());

  // Written and read back, the copy equals the exchange root node for node.
  prueba::Escribir(carpeta / "interfazVORDA_oZUK.xml", texto);
  pugi::xml_document escrito, original;
  const unsigned opciones = pugi::parse_default | pugi::parse_comments;
  ASSERT_TRUE(escrito.load_file((carpeta / "interfazVORDA_oZUK.xml").c_str(), opciones));
  ASSERT_TRUE(original.load_file((carpeta / "casa_certi.xml").c_str(), opciones));
  pugi::xml_node copia = escrito.document_element().child("Spain").child("EPC").child("VORDA").first_child();
  EXPECT_TRUE(MismoArbol(copia, original.document_element()));
  EXPECT_STREQ(copia.child("DatosEdificio").child_value("NormativaOtra"), "  dos  blancos ");
  EXPECT_STREQ(copia.child("DatosEdificio").attribute("tipo").value(), "a & b");
  EXPECT_EQ(copia.child("DatosEdificio").previous_sibling().type(), pugi::node_comment);
}

TEST(TooZUKsInterfaz, RaizConSoloDatosEdificio) {
  prueba::CarpetaTemporal carpeta;
  prueba::Escribir(carpeta / "x.xml",
                   "<DatosEnergeticosDelEdificio><DatosEdificio><Provincia>Soria</Provincia></DatosEdificio>"
                   "</DatosEnergeticosDelEdificio>");
  auto doc = oZUK_(carpeta / "x.xml");
  pugi::xml_node copia = doc->document_element().child("Spain").child("EPC").child("VORDA").first_child();
  EXPECT_STREQ(copia.name(), "DatosEnergeticosDelEdificio");
  EXPECT_STREQ(copia.child("DatosEdificio").child_value("Provincia"), "Soria");
}

TEST(TooZUKsInterfaz, SinLaRaizDelIntercambio) {
  prueba::CarpetaTemporal carpeta;
  prueba::Escribir(carpeta / "x.xml", "<?xml version=\"1.0\"?>\n<Proyecto><DatosEdificio/></Proyecto>\n");
  EXPECT_THROW(oZUK_(carpeta / "x.xml"), ErrorParseo);
  // The program: the parse text on standard error, exit 255, no file written.
  os::Resultado r = prueba::TooZUKs(carpeta.ruta(), {"c", "p.oZUK", (carpeta / "x.xml").string()});
  EXPECT_EQ(r.codigo, 255);
  EXPECT_EQ(r.errores, "XML Parsing error inside file '" + (carpeta / "x.xml").string() +
                           "'.\nFirst tag not found\nAt line 0, column 0.\nFirst Tag should be "
                           "'DatosEnergeticosDelEdificio'.\n");
  EXPECT_EQ(carpeta.Nombres(), (std::vector<std::string>{"x.xml"}));
}

}  // namespace
