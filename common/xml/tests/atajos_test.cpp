// The parser's shortcuts (stepping by bytes, the quick name="value" pairs)
// change nothing: random texts built from the pieces of well-formed and
// broken documents read to the same tree, the same result code and the same
// line and column with the shortcuts on and off, under every option that
// changes how the parser steps or keeps texts.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/xml/tests/xml_test_util.h"
#include "common/xml/xml.h"
#include "common/xml/xml_internal.h"

namespace {

// Everything the tree holds, in document order.
void Volcar(const XMLNode& n, std::string& s) {
  s += n.isDeclaration() ? "D(" : "N(";
  s += n.getName() ? n.getName() : "<null>";
  for (int i = 0; i < n.nAttribute(); ++i) {
    const XMLAttribute a = n.getAttributeAt(i);
    s += " [";
    s += a.name ? a.name : "<null>";
    s += a.value ? std::string("=") + a.value : std::string(" sin valor");
    s += "]";
  }
  for (int i = 0; i < n.nElement(); ++i) {
    const XMLContent c = n.getContent(i);
    switch (c.kind) {
      case eXMLContentChild:
        Volcar(n.getChildNode(c.index), s);
        break;
      case eXMLContentText:
        s += " T{" + std::string(n.getText(c.index)) + "}";
        break;
      case eXMLContentClear: {
        const XMLClear k = n.getClear(c.index);
        s += " C{" + std::string(k.openTag ? k.openTag : "") + "|" + (k.value ? k.value : "") + "|" +
             (k.closeTag ? k.closeTag : "") + "}";
        break;
      }
      default:
        s += " ?";
    }
  }
  s += ")";
}

std::string Resultado(const std::string& texto, const char* raiz) {
  XMLResults r;
  const XMLNode n = XMLNode::parseString(texto.c_str(), raiz, &r);
  std::string s = std::to_string(r.error) + "@" + std::to_string(r.line) + ":" + std::to_string(r.column) + " ";
  if (!n.isEmpty()) Volcar(n, s);
  return s;
}

struct Atajos {
  explicit Atajos(bool on) { xmlimpl::SetParserShortcuts(on); }
  ~Atajos() { xmlimpl::SetParserShortcuts(true); }
};

const std::vector<std::string> kPiezas = {
    "<a", "<Item", "<b:c", "<x.y-z", "<?xml", "<?xml version=\"1.0\"?>", "<?pi?>", "<!DOCTYPE r>",
    "<!DOCTYPE r [<!ENTITY e \"x\">]>", "<![CDATA[ a<b ]]>", "<!-- c -->", "<PRE>x<y</PRE>", "</a>", "</Item>",
    "</b:c>", "</x.y-z>", "</", "/>", ">", "?>", "<", " ", "\n\t", "\r\n", "=",
    " n=\"v\"", " n='v'", " n=v", " n = \"v\"", " n =\n'v'", " n", " n/x=\"v\"", " n/=\"v\"", " a=\"x<y\"",
    " a=\"x>y\"", " a=\"&amp;&#10;&#x41;\"", " a=\"&bad;\"", " a=\"abierto", " a=\"\"", " ='x'", " \"q\"",
    " 'q'", " a=\"x'y\"", " b='x\"y'", " c=\"A\xC3\xB1o\"", " \xC3\xB1=\"1\"", " d=\"v?\"", " e=v?", "?",
    "hola", "dos palabras", "&lt;", "&amp;x", "&#0;", "A\xC3\xB1o", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
    "\xC3", "\xC3\"", "\xE2\x82", "\xFF", "\x80", "'", "\"", "/", "Item", "a", "TSE=\"12.50\"",
    " TSE=\"-3.25\" WE=\"0.00812\"", "\t<Item Hora=\"1\" TSE=\"1.01\"/>\n",
};

std::string Aleatorio(std::mt19937& azar) {
  std::uniform_int_distribution<std::size_t> pieza(0, kPiezas.size() - 1);
  std::uniform_int_distribution<int> largo(1, 40);
  std::string t;
  const int n = largo(azar);
  for (int i = 0; i < n; ++i) t += kPiezas[pieza(azar)];
  return t;
}

}  // namespace

TEST(AtajosDelAnalizador, MismoArbolYMismoResultadoConYSinAtajos) {
  xmltest::OptionsGuard guarda;
  std::mt19937 azar(35);
  int comparados = 0;
  for (XMLCharEncoding codificacion : {XMLEncodingUTF8, XMLEncodingSingleByte}) {
    for (int opciones = 0; opciones < 4; ++opciones) {
      XMLNode::setGlobalOptions(codificacion, 1, opciones & 1, (opciones >> 1) & 1);
      for (int caso = 0; caso < 6000; ++caso) {
        const std::string texto = Aleatorio(azar);
        const char* raiz = caso % 3 == 0 ? "a" : nullptr;
        std::string con, sin;
        {
          Atajos a(true);
          con = Resultado(texto, raiz);
        }
        {
          Atajos a(false);
          sin = Resultado(texto, raiz);
        }
        ASSERT_EQ(con, sin) << "text: " << texto << " encoding " << codificacion << " options " << opciones;
        ++comparados;
      }
    }
  }
  EXPECT_EQ(comparados, 2 * 4 * 6000);
}

// Documents laid out as the engine's work files and as tables are: the
// shortcut path reads them, and reads them as the general path does.
TEST(AtajosDelAnalizador, DocumentosOrdinarios) {
  std::string trabajo = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DatosVORDA6.1>\n";
  for (int h = 1; h <= 300; ++h)
    trabajo += "\t<Item Hora=\"" + std::to_string(h) + "\" TSE=\"" + std::to_string(h % 40 - 10) +
               ".25\" WE=\"0.00812\" NOMBRE='A\xC3\xB1o &amp; d\xC3\xAD""a'/>\n";
  trabajo += "</DatosVORDA6.1>\n";
  const std::string tabla =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Base_Datos>\n  <Material Nombre=\"Ladrillo\" "
      "Conductividad = '0.85'\n   Densidad=\"1800\">\n    <Nota>texto &lt;libre&gt;</Nota>\n  </Material>\n"
      "  <!-- comentario -->\n  <Material Nombre=\"Vacio\"/>\n</Base_Datos>\n";
  for (const std::string* t : std::vector<const std::string*>{&trabajo, &tabla}) {
    std::string con, sin;
    {
      Atajos a(true);
      con = Resultado(*t, nullptr);
    }
    {
      Atajos a(false);
      sin = Resultado(*t, nullptr);
    }
    EXPECT_EQ(con, sin);
    EXPECT_EQ(con.rfind("0@0:0 ", 0), 0u) << con.substr(0, 80);
  }
}
