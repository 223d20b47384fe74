// The chain of the certificate: project file → vorda2EPCv3 → tooZUKs (gbXML
// and package) → the package unpacked as the package window imports it →
// oZUK_to_EPC, which gives back the converter's output. And the team's
// schema of the exchange document, which holds every output of these tests.

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "tools/certificate/tests/certificado_prueba.h"

namespace {

using namespace epc::prueba;

// The published gbXML schema, found as the gbXML converter's tests find it;
// without it the chain runs and only the validation is skipped.
fs::path EsquemaGbXML() { return (Fuentes() / "../shared/ref/gbxml/GreenBuildingXML_Ver6.01.xsd").lexically_normal(); }

// Elements, attributes, non-blank texts and CDATA sections, in order; "" when equal.
std::string Diferencia(const XMLNode& a, const XMLNode& b, const std::string& ruta = "") {
  const std::string aqui = ruta + "/" + (a.getName() ? a.getName() : "");
  if (std::string(a.getName() ? a.getName() : "") != (b.getName() ? b.getName() : "")) return aqui + ": nombre";
  if (a.nAttribute() != b.nAttribute()) return aqui + ": atributos";
  for (int i = 0; i < a.nAttribute(); ++i) {
    const XMLAttribute x = a.getAttributeAt(i), y = b.getAttributeAt(i);
    if (std::string(x.name) != y.name || std::string(x.value ? x.value : "") != (y.value ? y.value : ""))
      return aqui + ": atributo " + x.name;
  }
  auto textos = [](const XMLNode& n) {
    std::vector<std::string> t;
    for (int i = 0; i < n.nText(); ++i)
      if (std::string(n.getText(i)).find_first_not_of(" \t\r\n") != std::string::npos) t.push_back(n.getText(i));
    for (int i = 0; i < n.nClear(); ++i)
      if (std::string(n.getClear(i).openTag) == "<![CDATA[") t.push_back(n.getClear(i).value);
    return t;
  };
  if (textos(a) != textos(b)) return aqui + ": textos";
  if (a.nChildNode() != b.nChildNode()) return aqui + ": hijos";
  for (int i = 0; i < a.nChildNode(); ++i) {
    const std::string d = Diferencia(a.getChildNode(i), b.getChildNode(i), aqui);
    if (!d.empty()) return d;
  }
  return {};
}

XMLNode Abrir(const fs::path& f) {
  XMLResults r;
  XMLNode raiz = XMLNode::openFileHelper(f, "DatosEnergeticosDelEdificio", &r);
  EXPECT_FALSE(raiz.isEmpty()) << XMLNode::openFileErrorText(f.string(), "DatosEnergeticosDelEdificio", r);
  return raiz;
}

// Puts the element written in `xml` under `padre`, before its first child
// named `antes` (at the end when there is none).
void Agrega(XMLNode padre, const char* xml, const char* antes) {
  XMLResults r;
  XMLNode e = XMLNode::parseString(xml, nullptr, &r);
  ASSERT_FALSE(e.isEmpty()) << xml;
  int pos = -1;
  for (int i = 0; i < padre.nElement() && pos < 0; ++i) {
    const XMLContent c = padre.getContent(i);
    if (c.kind == eXMLContentChild && std::string(padre.getChildNode(c.index).getName()) == antes) pos = i;
  }
  padre.addChild(e.getName() == nullptr ? e.getChildNode(0) : e, pos);
}

// A project of the chain: a realistic fixture, as it is or with the forms of
// the project writer that the fixtures do not hold.
struct CasoCadena {
  const char* nombre;
  const char* fixture;
  std::function<void(XMLNode vorda)> editar;  // null: the file as it is
  std::vector<const char*> enGbXML = {};       // patterns its gbXML holds
};

const CasoCadena kCasosCadena[] = {
    {"vivienda", "cadena_vivienda.xml", nullptr},
    {"terciario", "cadena_terciario.xml", nullptr},
    // Buried roofs: "Terreno" with "Cubierta".
    {"CubiertaEnterrada", "cadena_terciario.xml",
     [](XMLNode v) {
       Valor(v, "Cubiertas/CubiertasOtras/CubiertaOtras/Cubierta_terreno_m2", "35,5");
       Valor(v, "Cubiertas/CubiertasOtras/CubiertaOtras/U_Cubierta_terreno_W_m2K", "0,42");
     },
     {"surfaceType=\"UndergroundCeiling\""}},
    // A hot-water heat pump with a boiler: the boiler has no Multiplicador.
    {"ACSBombaDeCalorYCaldera", "cadena_vivienda.xml",
     [](XMLNode v) {
       XMLNode s = Nodo(v, "Sistemas");
       Agrega(s,
              "<Generador><Id></Id><Nombre>ACS-1:GEN1</Nombre><Multiplicador>1</Multiplicador>"
              "<Tipo>ExpansionDirectaAireAgua</Tipo><Servicio>ACS</Servicio><PotenciaNominal>1.20</PotenciaNominal>"
              "<RendimientoNominal>3.00</RendimientoNominal><RendimientoEstacional>2.40</RendimientoEstacional>"
              "<VectorEnergetico>ELECTRICIDAD</VectorEnergetico></Generador>",
              "GeneradorTermosolar");
       Agrega(s,
              "<Generador><Id></Id><Nombre>ACS-1:GEN2</Nombre><Tipo>CalderaCondensacion</Tipo>"
              "<Servicio>ACS</Servicio><PotenciaNominal>24.00</PotenciaNominal>"
              "<RendimientoNominal>0.98</RendimientoNominal><RendimientoEstacional>2.40</RendimientoEstacional>"
              "<VectorEnergetico>GASNATURAL</VectorEnergetico></Generador>",
              "GeneradorTermosolar");
     },
     {"<HydronicLoop [^>]*>\\s*<Name>ACS-1</Name>", "equipmentType=\"HotWaterHeater\""}},
    // Default equipment for the demand no system covers: substitute systems.
    {"EquiposDeSustitucion", "cadena_vivienda.xml",
     [](XMLNode v) {
       XMLNode s = Nodo(v, "Sistemas");
       for (const char* g :
            {"<Generador><Id></Id><Nombre>ACS-2:SUS</Nombre><Multiplicador>1</Multiplicador>"
             "<Tipo>CalderaConvencional</Tipo><Servicio>ACS</Servicio><PotenciaNominal>0.00</PotenciaNominal>"
             "<RendimientoNominal>0.92</RendimientoNominal><RendimientoEstacional>0.92</RendimientoEstacional>"
             "<VectorEnergetico>GASNATURAL</VectorEnergetico></Generador>",
             "<Generador><Id></Id><Nombre>CAL-2:SUS</Nombre><Multiplicador>1</Multiplicador>"
             "<Tipo>CalderaConvencional</Tipo><Servicio>CAL</Servicio><PotenciaNominal>0.00</PotenciaNominal>"
             "<RendimientoNominal>0.92</RendimientoNominal><RendimientoEstacional>0.92</RendimientoEstacional>"
             "<VectorEnergetico>GASNATURAL</VectorEnergetico></Generador>",
             "<Generador><Id></Id><Nombre>REF-2:SUS</Nombre><Multiplicador>1</Multiplicador>"
             "<Tipo>ExpansionDirectaAireAgua</Tipo><Servicio>REF</Servicio><PotenciaNominal>0.00</PotenciaNominal>"
             "<RendimientoNominal>2.00</RendimientoNominal><RendimientoEstacional>2.00</RendimientoEstacional>"
             "<VectorEnergetico>ELECTRICIDAD</VectorEnergetico></Generador>"})
         Agrega(s, g, "GeneradorTermosolar");
     },
     {"loopType=\"PrimaryChilledWater\"", "<HydronicLoop [^>]*>\\s*<Name>CAL-2</Name>"}},
    // A terminal unit the window application does not classify: empty Tipo.
    {"SecundarioSinTipo", "cadena_terciario.xml",
     [](XMLNode v) { Nodo(v, "Sistemas/SistemaSecundario/Tipo").updateText("", 0); },
     {"<AirLoop id=\"[^\"]*\">\\s*<Name>CALREF-1</Name>"}},
};

void PrintTo(const CasoCadena& c, std::ostream* os) { *os << c.nombre << " (" << c.fixture << ")"; }

class Vorda2EPCv3Cadena : public ::testing::TestWithParam<CasoCadena> {};

TEST_P(Vorda2EPCv3Cadena, DelProyectoAlCertificadoDelPaquete) {
  // 1. The converter, as the window application starts it.
  ProgramaDePrueba programa;
  if (GetParam().editar) {
    XMLNode p = Proyecto(GetParam().fixture);
    GetParam().editar(Vorda(p));
    ASSERT_EQ(p.writeToFile(programa / "proyecto.xml"), eXMLErrorNone);
  } else {
    fs::copy_file(Fixture(GetParam().fixture), programa / "proyecto.xml");
  }
  const os::Resultado r = programa.Ejecutar({"proyecto.xml", "proyecto_certi.xml"});
  ASSERT_TRUE(r.Correcto()) << r.error << r.errores;
  const fs::path certificado = programa / "proyecto_certi.xml";
  ASSERT_EQ(ErroresEsquema(certificado), "");
  const XMLNode salida = Abrir(certificado);
  EXPECT_GT(Nodo(salida, "Modelo/Huecos").nChildNode("Hueco"), 0);
  EXPECT_GT(Nodo(salida, "Modelo/Sistemas").nChildNode("Acumulador"), 1);

  const fs::path bin(PV_BIN_DIR);
  ASSERT_TRUE(fs::exists(TooZUKs())) << TooZUKs();
  ASSERT_TRUE(fs::exists(bin / "oZUK_to_EPC")) << bin / "oZUK_to_EPC";

  // 2. The gbXML converter, in a folder of its own.
  rtl::prueba::CarpetaTemporal trabajo;
  const fs::path paquete = trabajo / "certificado.oZUK";
  const os::Resultado z = Ejecutar(TooZUKs().string(), {"c", paquete.string(), certificado.string()}, trabajo.ruta());
  ASSERT_TRUE(z.Correcto()) << z.error << z.errores;

  // 3. Its gbXML.
  const std::string gbxml = Leer(trabajo / "interfazVORDA_gbXML.xml");
  for (const char* patron : GetParam().enGbXML) EXPECT_TRUE(std::regex_search(gbxml, std::regex(patron))) << patron;

  // 4. The package holds both interface files.
  const os::Resultado lista = Ejecutar("7za", {"l", paquete.string()});
  ASSERT_TRUE(lista.Correcto()) << lista.error;
  EXPECT_NE(lista.salida.find("interfazVORDA_oZUK.xml"), std::string::npos);
  EXPECT_NE(lista.salida.find("interfazVORDA_gbXML.xml"), std::string::npos);

  // 5. Unpacked as the import does it, and back to a certificate.
  rtl::prueba::CarpetaTemporal importacion;
  const os::Resultado e = Ejecutar(
      "7za", {"e", paquete.string(), "-o" + importacion.ruta().string(), "interfazVORDA_oZUK.xml", "-y"});
  ASSERT_TRUE(e.Correcto()) << e.error << e.errores;
  const fs::path vuelta = importacion / "certificado.xml";
  const os::Resultado x = Ejecutar((bin / "oZUK_to_EPC").string(),
                                   {(importacion / "interfazVORDA_oZUK.xml").string(), vuelta.string()},
                                   importacion.ruta());
  ASSERT_TRUE(x.Correcto()) << x.error << x.errores;
  EXPECT_EQ(Diferencia(Abrir(vuelta), salida), "");

  // 6. The gbXML against the published schema.
  std::error_code ec;
  if (!fs::exists(EsquemaGbXML(), ec))
    GTEST_SKIP() << "No está el esquema " << EsquemaGbXML().string() << ": el gbXML no se valida";
  const os::Resultado g = Ejecutar("xmllint", {"--noout", "--schema", EsquemaGbXML().string(),
                                                (trabajo / "interfazVORDA_gbXML.xml").string()});
  EXPECT_TRUE(g.Correcto()) << g.errores;
}

INSTANTIATE_TEST_SUITE_P(Proyectos, Vorda2EPCv3Cadena, ::testing::ValuesIn(kCasosCadena),
                         [](const auto& info) { return std::string(info.param.nombre); });

class Vorda2EPCv3Esquema : public Conversion {};

TEST_F(Vorda2EPCv3Esquema, UnaSalidaEstropeadaNoPasa) {
  const Resultado r = ConvertirFixture("cadena_vivienda.xml");
  ASSERT_TRUE(r.escrito) << r.fallo;
  const std::string texto = Leer(UltimaSalida());
  ASSERT_EQ(ErroresEsquema(UltimaSalida()), "");
  auto opaco = [&](int i) {
    return TextoDe(Nodo(r.salida, "Modelo/Opacos").getChildNode("Opaco", i), "Id");
  };
  const std::string construccion = TextoDe(Nodo(r.salida, "Modelo/Opacos/Opaco"), "Construccion");
  struct Caso {
    const char* nombre;
    std::string de, a;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"construcción colgada", "<Construccion>" + construccion + "</Construccion>",
       // Another first character (the identifiers are random): a reference to nothing.
       "<Construccion>" + std::string(construccion.rfind('0', 0) == 0 ? "1" : "0") + construccion.substr(1) +
           "</Construccion>",
       "keyref"},
      {"dos Id iguales", "<Id>" + opaco(1) + "</Id>", "<Id>" + opaco(0) + "</Id>", "Duplicate key-sequence"},
      {"coma en un número", "<Superficie>40.5</Superficie>", "<Superficie>40,5</Superficie>", "pattern"},
      {"sistema sin Id", "<Generador>\n\t\t\t\t<Id>", "<Generador>\n\t\t\t\t<Identificador>", "Id"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::size_t i = texto.find(c.de);
    ASSERT_NE(i, std::string::npos) << c.de;
    std::string roto = texto;
    roto.replace(i, c.de.size(), c.a);
    const fs::path f = Carpeta() / "roto.xml";
    std::ofstream(f, std::ios::binary) << roto;
    const std::string errores = ErroresEsquema(f);
    EXPECT_NE(errores.find(c.mensaje), std::string::npos) << errores;
  }
}

}  // namespace
