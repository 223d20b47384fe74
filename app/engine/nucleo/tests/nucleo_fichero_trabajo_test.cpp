// The engine work file: names, number format, attribute order, writing and
// reading back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "common/xml/xml.h"
#include "platform/rtl/numeros.h"

namespace {

TEST(FicheroTrabajo, FormatoDeLosNumeros) {
  struct Caso {
    float valor;
    int decimales;
    const char* texto;
  };
  const Caso casos[] = {
      {12.3456f, 2, "12.35"},   {1234.567f, 2, "1234.60"}, {-3.1f, 2, "-3.10"},  {0.0f, 2, "0.00"},
      {0.0081234f, 5, "0.00812"}, {8760.0f, 0, "8760"},    {1.0f, 0, "1"},       {-0.001f, 2, "0.00"},
      {1100.0f, 2, "1100.00"},  {22.5f, 2, "22.50"},       {-14.44f, 2, "-14.44"},
  };
  for (const Caso& c : casos) EXPECT_EQ(motor::TextoValorTrabajo(c.valor, c.decimales), c.texto) << c.valor;
  // A value that is not a number never reaches the file as such.
  EXPECT_EQ(motor::TextoValorTrabajo(std::nanf(""), 2), "0.00");
}

// The work file's own number writer gives, byte for byte, what the general
// fixed-format routine gives: every value of the series the engine writes,
// the carries, the ties and the exponent form included.
TEST(FicheroTrabajo, ElEscritorDeNumerosEsElDeLaRutinaGeneral) {
  std::mt19937 azar(20240501);
  std::uniform_real_distribution<float> ancho(-2000.0f, 2000.0f), pequeno(-0.05f, 0.05f);
  std::uniform_int_distribution<std::uint32_t> bits;
  auto comprobar = [](float v) {
    for (int d : {0, 2, 5})
      ASSERT_EQ(motor::TextoValorTrabajo(v, d), rtl::FormatFixed(v, 5, d, '.')) << std::hexfloat << v << " " << d;
  };
  for (int i = 0; i < 300000; ++i) {
    comprobar(ancho(azar));
    comprobar(pequeno(azar));
    float b;
    const std::uint32_t patron = bits(azar);
    std::memcpy(&b, &patron, sizeof b);
    if (std::isfinite(b)) comprobar(b);
  }
  // Halves of the last kept digit, carries into a new digit and into the
  // exponent form, tiny values, signed zeros.
  for (float v : {0.005f, 0.015f, 0.125f, 1.125f, 2.5f, 9.995f, 99.995f, 999.995f, 9999.95f, 99999.5f, 99999.4f,
                  123456.0f, 1e10f, 3.4e38f, 1e-30f, -0.0f, 0.0f, -0.004f, 0.00001f, 12.345f, 1234.5f, 1234.55f,
                  8760.0f, 65504.5f})
    for (float s : {1.0f, -1.0f}) comprobar(s * v);
  for (int h = 1; h <= 8760; ++h) comprobar(static_cast<float>(h));
}

TEST(FicheroTrabajo, NombrePorVariante) {
  EXPECT_EQ(motor::NombreFicheroTrabajo("Viejo"), "Prueba.xml");
  EXPECT_EQ(motor::NombreFicheroTrabajo("Mejora_1"), "PruebaR1.xml");
  EXPECT_EQ(motor::NombreFicheroTrabajo("Mejora_5"), "PruebaR5.xml");
  EXPECT_EQ(motor::NombreFicheroTrabajo("Referencia"), "PruebaReferencia.xml");
  EXPECT_EQ(motor::NombreFicheroTrabajo("Mejora_6"), "");
  EXPECT_EQ(motor::NombreFicheroTrabajo("viejo"), "");
}

TEST(FicheroTrabajo, OrdenDeLosAtributos) {
  const char* v1[] = {"Hora",     "TSE",      "WE",        "THE",      "FIE",      "TCIE",      "IDIRECTA",
                      "IDIFUSA",  "RADH",     "AZIMUTS",   "CENITS",   "MLIGEROS", "MLIGEROSE", "MLIGEROE",
                      "MLIGERON", "MLIGEROO", "MLIGEROSO", "CLIGEROH", "CLIGEROS", "CLIGEROSE", "CLIGEROE",
                      "CLIGERON", "CLIGEROO", "CLIGEROSO", "CLIGEROSS", "SUELOEXT", "COND",     "IRADS",
                      "IRADSE",   "IRADE",    "IRADN",     "IRADO",    "IRADSO",   "IRADH"};
  const char* v2[] = {"TCR", "TRR", "NRR", "QOCUPShT", "QILUhT", "QEQhT", "QOCUPSh", "QILUh", "QEQh"};
  ASSERT_EQ(std::size(v1), static_cast<std::size_t>(motor::kAtributosVersion1));
  for (std::size_t i = 0; i < std::size(v1); ++i) EXPECT_STREQ(motor::kAtributosTrabajo[i].nombre, v1[i]);
  for (std::size_t i = 0; i < std::size(v2); ++i) EXPECT_STREQ(motor::kAtributosTrabajo[34 + i].nombre, v2[i]);
  for (const auto& a : motor::kAtributosTrabajo) {
    const std::string n = a.nombre;
    EXPECT_EQ(a.decimales, n == "Hora" ? 0 : n == "WE" ? 5 : 2) << n;
  }
}

class EscrituraTrabajo : public prueba::Motor {
 protected:
  // Series whose value at hour h is h / 100 + i for attribute i.
  void SetUp() override {
    series_.assign(motor::kAtributosVersion2, std::vector<float>(kElementosHorarios, 0.0f));
    for (int i = 0; i < motor::kAtributosVersion2; ++i) {
      for (int h = 1; h <= 8760; ++h) series_[i][h] = static_cast<float>(h) / 100.0f + static_cast<float>(i);
      fuentes_[i] = series_[i].data();
    }
  }
  std::vector<std::vector<float>> series_;
  motor::FuentesTrabajo fuentes_{};
};

TEST_F(EscrituraTrabajo, Version1Y2SeReleen) {
  for (int atributos : {motor::kAtributosVersion1, motor::kAtributosVersion2}) {
    SCOPED_TRACE(atributos);
    const auto ruta = Database("Prueba.xml");
    motor::EscribirFicheroTrabajo(ruta, atributos, fuentes_);

    XMLResults r;
    const XMLNode raiz = XMLNode::openFileHelper(ruta, "DatosVORDA6.1", &r);
    ASSERT_FALSE(raiz.isEmpty()) << XMLNode::openFileErrorText(ruta.string(), "DatosVORDA6.1", r);
    ASSERT_EQ(raiz.nChildNode(), 8760);
    EXPECT_EQ(raiz.nAttribute(), 0);
    const XMLNode ultimo = raiz.getChildNode(8759);
    EXPECT_STREQ(ultimo.getName(), "Item");
    ASSERT_EQ(ultimo.nAttribute(), atributos);
    for (int i = 0; i < atributos; ++i) EXPECT_STREQ(ultimo.getAttributeAt(i).name, motor::kAtributosTrabajo[i].nombre);
    EXPECT_STREQ(ultimo.getAttribute("Hora"), "8760");
    EXPECT_STREQ(ultimo.getAttribute("TSE"), "88.60");       // 87.6 + 1
    EXPECT_STREQ(ultimo.getAttribute("WE"), "89.60000");     // five significant digits, five decimals
    EXPECT_STREQ(raiz.getChildNode(0).getAttribute("IRADH"), "33.01");

    // Read back by name, hour by position.
    std::vector<float> tse(kElementosHorarios), we(kElementosHorarios), ultima(kElementosHorarios);
    motor::LeerFicheroTrabajo(ruta, {{"TSE", tse.data()}, {"we", we.data()},
                                     {motor::kAtributosTrabajo[atributos - 1].nombre, ultima.data()}});
    EXPECT_FLOAT_EQ(tse[1], 1.01f);
    EXPECT_FLOAT_EQ(tse[8760], 88.6f);
    EXPECT_FLOAT_EQ(we[4000], 42.0f);
    EXPECT_FLOAT_EQ(ultima[2], 0.02f + static_cast<float>(atributos - 1));
  }
  EXPECT_TRUE(host.mensajes.empty());
}

// The file's bytes are those the XML library writes for the same document:
// ordinary values, the values written in the general routine's forms (zeros,
// the exponent form, tiny values) and a year of only such long texts.
TEST_F(EscrituraTrabajo, ElTextoEsElDeLaBibliotecaXML) {
  std::mt19937 azar(7);
  std::uniform_real_distribution<float> valor(-300.0f, 900.0f);
  for (auto& serie : series_)
    for (int h = 1; h <= 8760; ++h) serie[h] = valor(azar);
  const float raros[] = {0.0f, -0.0f, 3.4e38f, -3.4e38f, 1e10f, 1e-30f, 99999.5f, -99999.5f, 0.004f, 123456.0f};
  for (int k = 0; k < 200; ++k) series_[1 + k % 42][1 + (k * 97) % 8760] = raros[k % std::size(raros)];
  for (int h = 1; h <= 8760; ++h) series_[42][h] = (h % 2 ? -3.4e38f : 1.5e20f);
  for (int atributos : {motor::kAtributosVersion1, motor::kAtributosVersion2, -1}) {
    if (atributos < 0) {  // every value long
      for (auto& serie : series_)
        for (int h = 1; h <= 8760; ++h) serie[h] = static_cast<float>(-3.4e38 * h / 8760.0);
      atributos = motor::kAtributosVersion2;
    }
    XMLNode documento = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
    XMLNode raiz = documento.addChild(motor::kRaizTrabajo);
    for (int h = 1; h <= 8760; ++h) {
      XMLNode item = raiz.addChild("Item");
      item.addAttribute("Hora", rtl::FormatFixed(h, 5, 0, '.').c_str());
      for (int i = 1; i < atributos; ++i)
        item.addAttribute(motor::kAtributosTrabajo[i].nombre,
                          rtl::FormatFixed(fuentes_[i][h], 5, motor::kAtributosTrabajo[i].decimales, '.').c_str());
    }
    const auto biblioteca = Database("Biblioteca.xml");
    ASSERT_EQ(documento.writeToFile(biblioteca, nullptr, 1), eXMLErrorNone);
    const std::string esperado = prueba::Leer(biblioteca);
    const std::string texto = motor::TextoFicheroTrabajo(atributos, fuentes_);
    if (texto != esperado) {
      std::size_t i = 0;
      while (i < texto.size() && i < esperado.size() && texto[i] == esperado[i]) ++i;
      ADD_FAILURE() << atributos << ": differs at byte " << i << ": \""
                    << texto.substr(i > 40 ? i - 40 : 0, 80) << "\" against \""
                    << esperado.substr(i > 40 ? i - 40 : 0, 80) << "\"";
    }
    motor::EscribirFicheroTrabajo(Database("Prueba.xml"), atributos, fuentes_);
    EXPECT_TRUE(prueba::Leer(Database("Prueba.xml")) == esperado) << atributos;
  }
}

// The reader takes from the file the values the XML library and the
// engine's number reader take from it, zeros and comma decimals included.
TEST_F(EscrituraTrabajo, ElLectorLeeLoMismoQueLaBibliotecaXML) {
  std::mt19937 azar(11);
  std::uniform_real_distribution<float> valor(-50.0f, 1200.0f);
  std::uniform_int_distribution<int> cero(0, 4);
  for (auto& serie : series_)
    for (int h = 1; h <= 8760; ++h) serie[h] = cero(azar) == 0 ? 0.0f : valor(azar) * (cero(azar) == 1 ? 1e-4f : 1.0f);
  const auto ruta = Database("Prueba.xml");
  std::string texto = motor::TextoFicheroTrabajo(motor::kAtributosVersion2, fuentes_);
  // Some values with a decimal comma, as another program may write them.
  for (std::size_t p = texto.find("TSE=\""); p != std::string::npos; p = texto.find("TSE=\"", p + 1)) {
    const std::size_t punto = texto.find('.', p);
    if (punto < texto.find('"', p + 5)) texto[punto] = ',';
  }
  prueba::Escribir(ruta, texto);
  std::vector<std::vector<float>> leido(motor::kAtributosVersion2, std::vector<float>(kElementosHorarios, -1.0f));
  motor::DestinosTrabajo destinos;
  for (int i = 0; i < motor::kAtributosVersion2; ++i) destinos.push_back({motor::kAtributosTrabajo[i].nombre, leido[i].data()});
  motor::LeerFicheroTrabajo(ruta, destinos);

  XMLResults r;
  const XMLNode raiz = XMLNode::openFileHelper(ruta, "DatosVORDA6.1", &r);
  ASSERT_EQ(raiz.nChildNode(), 8760);
  motor::LectorNumeros lector;
  for (int h = 1; h <= 8760; ++h)
    for (int i = 0; i < motor::kAtributosVersion2; ++i) {
      const float esperado = lector.Cualquiera(raiz.getChildNode(h - 1).getAttribute(motor::kAtributosTrabajo[i].nombre));
      ASSERT_EQ(std::memcmp(&leido[i][h], &esperado, sizeof(float)), 0)
          << motor::kAtributosTrabajo[i].nombre << " hour " << h << ": " << leido[i][h] << " vs " << esperado;
    }
  EXPECT_TRUE(host.mensajes.empty());
}

// The file the engine has just written reads back as the same text read
// anywhere else: ordinary values, zeros, values the general routine writes
// (the exponent form among them), values that are not numbers, both versions.
// A file changed after it was written reads as it is.
TEST_F(EscrituraTrabajo, ElFicheroRecienEscritoSeLeeComoCualquierOtro) {
  std::mt19937 azar(23);
  std::uniform_real_distribution<float> valor(-50.0f, 1200.0f);
  std::uniform_int_distribution<int> dado(0, 9);
  const float raros[] = {0.0f, -0.0f, 1e-30f, -0.004f, 0.004f, 99999.5f, 3.4e38f, -1e10f, std::nanf(""),
                         std::numeric_limits<float>::infinity()};
  auto leer = [this](const std::filesystem::path& ruta) {
    std::vector<std::vector<float>> leido(motor::kAtributosVersion2, std::vector<float>(kElementosHorarios, -1.0f));
    motor::DestinosTrabajo destinos;
    for (int i = 0; i < motor::kAtributosVersion2; ++i) destinos.push_back({motor::kAtributosTrabajo[i].nombre, leido[i].data()});
    try {
      motor::LeerFicheroTrabajo(ruta, destinos);
    } catch (...) {
      ADD_FAILURE() << ruta << ": " << (host.mensajes.empty() ? std::string("?") : host.mensajes.back().texto);
    }
    return leido;
  };
  for (int caso = 0; caso < 3; ++caso) {
    for (auto& serie : series_)
      for (int h = 1; h <= 8760; ++h) {
        const int d = dado(azar);
        serie[h] = d == 0 ? 0.0f : d == 1 ? valor(azar) * 1e-4f : valor(azar);
      }
    if (caso == 1)  // a few values in the general routine's forms
      for (int k = 0; k < 300; ++k) series_[1 + k % 42][1 + (k * 131) % 8760] = raros[k % std::size(raros)];
    const int atributos = caso == 2 ? motor::kAtributosVersion1 : motor::kAtributosVersion2;
    const auto ruta = Database("Prueba.xml");
    motor::EscribirFicheroTrabajo(ruta, motor::kAtributosVersion2, fuentes_);
    const auto recien = leer(ruta);
    std::filesystem::copy_file(ruta, Database("Copia.xml"), std::filesystem::copy_options::overwrite_existing);
    const auto copia = leer(Database("Copia.xml"));
    for (int i = 0; i < motor::kAtributosVersion2; ++i)
      ASSERT_EQ(std::memcmp(recien[i].data(), copia[i].data(), sizeof(float) * kElementosHorarios), 0)
          << "case " << caso << " " << motor::kAtributosTrabajo[i].nombre;

    if (caso == 2) {  // the shorter version reads back the same way
      motor::EscribirFicheroTrabajo(ruta, atributos, fuentes_);
      std::vector<float> a(kElementosHorarios), b(kElementosHorarios);
      motor::LeerFicheroTrabajo(ruta, {{"IRADH", a.data()}});
      std::filesystem::copy_file(ruta, Database("Copia.xml"), std::filesystem::copy_options::overwrite_existing);
      motor::LeerFicheroTrabajo(Database("Copia.xml"), {{"IRADH", b.data()}});
      EXPECT_EQ(std::memcmp(a.data(), b.data(), sizeof(float) * kElementosHorarios), 0);
    }

    // Changed after it was written: the new text is what is read.
    std::string texto = prueba::Leer(ruta);
    const std::size_t p = texto.find("<Item Hora=\"7\" TSE=\"");
    ASSERT_NE(p, std::string::npos);
    const std::size_t v = p + std::strlen("<Item Hora=\"7\" TSE=\"");
    texto.replace(v, texto.find('"', v) - v, "-12.75");
    prueba::Escribir(ruta, texto);
    std::vector<float> tse(kElementosHorarios);
    motor::LeerFicheroTrabajo(ruta, {{"TSE", tse.data()}});
    EXPECT_FLOAT_EQ(tse[7], -12.75f);
  }
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(EscrituraTrabajo, FormatoDelTexto) {
  const auto ruta = Database("Prueba.xml");
  motor::EscribirFicheroTrabajo(ruta, motor::kAtributosVersion1, fuentes_);
  const std::string texto = prueba::Leer(ruta);
  // Declaration (with the byte-order mark of UTF-8 output), root, one tab-indented item a line.
  EXPECT_EQ(texto.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  EXPECT_NE(texto.find("\n<DatosVORDA6.1>"), std::string::npos);
  EXPECT_NE(texto.find("\n\t<Item Hora=\"1\" TSE=\"1.01\" WE=\"2.01000\" THE=\"3.01\" FIE=\"4.01\""), std::string::npos);
}

TEST_F(EscrituraTrabajo, ComaDecimalYSinMarcaDeOrden) {
  // A file written on a system with a decimal comma.
  std::string texto = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DatosVORDA6.1>\n";
  for (int h = 1; h <= 8760; ++h) texto += "\t<Item Hora=\"1\" TSE=\"12,35\" WE=\"0,00812\"/>\n";
  texto += "</DatosVORDA6.1>\n";
  prueba::Escribir(Database("Prueba.xml"), texto);
  std::vector<float> tse(kElementosHorarios), we(kElementosHorarios);
  motor::LeerFicheroTrabajo(Database("Prueba.xml"), {{"TSE", tse.data()}, {"WE", we.data()}});
  EXPECT_FLOAT_EQ(tse[8760], 12.35f);
  EXPECT_FLOAT_EQ(we[1], 0.00812f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(EscrituraTrabajo, FicheroIncompletoOQueFaltaDetieneElCalculo) {
  std::vector<float> tse(kElementosHorarios, 7.0f);
  // Missing.
  EXPECT_THROW(motor::LeerFicheroTrabajo(Database("PruebaR2.xml"), {{"TSE", tse.data()}}), CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "XML Parsing error");
  // Fewer hours.
  host.Limpiar();
  prueba::Escribir(Database("Prueba.xml"),
                   "<DatosVORDA6.1><Item TSE=\"1\"/><Item TSE=\"2\"/></DatosVORDA6.1>");
  EXPECT_THROW(motor::LeerFicheroTrabajo(Database("Prueba.xml"), {{"TSE", tse.data()}}), CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("tiene 2 horas y el año tiene 8760"), std::string::npos);
  // An item without the attribute: nothing is stored.
  host.Limpiar();
  motor::EscribirFicheroTrabajo(Database("Prueba.xml"), motor::kAtributosVersion1, fuentes_);
  EXPECT_THROW(motor::LeerFicheroTrabajo(Database("Prueba.xml"), {{"TSE", tse.data()}, {"QEQh", tse.data()}}),
               CalculoInterrumpido);
  EXPECT_NE(host.mensajes.at(0).texto.find("le falta el valor QEQh"), std::string::npos);
  EXPECT_EQ(tse[1], 7.0f);
}

TEST_F(EscrituraTrabajo, UnTextoQueNoEsNumeroSeAvisaUnaVez) {
  std::string texto = "<DatosVORDA6.1>";
  for (int h = 1; h <= 8760; ++h) texto += "<Item TSE=\"" + std::string(h % 2 ? "x" : "3.5") + "\"/>";
  texto += "</DatosVORDA6.1>";
  prueba::Escribir(Database("Prueba.xml"), texto);
  std::vector<float> tse(kElementosHorarios, 7.0f);
  motor::LeerFicheroTrabajo(Database("Prueba.xml"), {{"TSE", tse.data()}});
  EXPECT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(tse[1], 0.0f);
  EXPECT_EQ(tse[2], 3.5f);
  EXPECT_EQ(tse[8759], 0.0f);
}

TEST_F(EscrituraTrabajo, FalloDeEscrituraSeAvisaYNoDejaMedioFichero) {
  const auto ruta = Database("Prueba.xml");
  motor::EscribirFicheroTrabajo(ruta, motor::kAtributosVersion1, fuentes_);
  const std::string antes = prueba::Leer(ruta);
  // A target the temporary file cannot be renamed over.
  std::filesystem::create_directories(Database("PruebaR1.xml") / "dentro");
  EXPECT_THROW(motor::EscribirFicheroTrabajo(Database("PruebaR1.xml"), motor::kAtributosVersion1, fuentes_),
               CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("No se pudo escribir el fichero de trabajo"), std::string::npos);
  EXPECT_EQ(prueba::Leer(ruta), antes);
}

TEST_F(EscrituraTrabajo, CadaEdificioSuFichero) {
  EXPECT_EQ(motor::RutaFicheroTrabajo(&Activo()).filename(), "Prueba.xml");
  ASSERT_TRUE(Gestor().DuplicarActivo());
  EXPECT_EQ(motor::RutaFicheroTrabajo(&Activo()).filename(), "PruebaR1.xml");
  Edificio* mejora = &Activo();
  ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  // The name follows the building, not whichever building is active.
  EXPECT_EQ(motor::RutaFicheroTrabajo(mejora).filename(), "PruebaR1.xml");
  ASSERT_TRUE(Gestor().CrearReferencia());
  EXPECT_EQ(motor::RutaFicheroTrabajo(Gestor().GetEdificio("Referencia")).filename(), "PruebaReferencia.xml");
  EXPECT_EQ(motor::RutaFicheroTrabajo(mejora).parent_path(), Carpeta() / "database");
  Edificio suelto;
  EXPECT_THROW(motor::RutaFicheroTrabajo(&suelto), CalculoInterrumpido);
}

}  // namespace
