// The element registry and the text operations of the converter.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tools/certificate/epc_registro.h"
#include "tools/certificate/epc_textos.h"

namespace {

using namespace epc;

class Vorda2EPCv3Registro : public ::testing::Test {
 protected:
  std::ostringstream log, out, err;
  Log l{&log};
  RegistroElementos registro{l, out, err};

  static int Cuenta(const std::string& texto, const std::string& que) {
    int n = 0;
    for (std::size_t i = texto.find(que); i != std::string::npos; i = texto.find(que, i + 1)) ++n;
    return n;
  }
};

TEST_F(Vorda2EPCv3Registro, NombreRepetido) {
  struct Caso {
    const char* nombre;
    const char* registrado;
    int avisos;  // rename notices of this registration
  };
  const Caso casos[] = {
      {"Muro", "Muro", 0}, {"Muro", "Muro1", 1}, {"Muro", "Muro2", 2},
      // A name that ends in digits counts on.
      {"Pilar1", "Pilar1", 0}, {"Pilar1", "Pilar2", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.registrado);
    out.str("");
    log.str("");
    std::string nombre = c.nombre;
    EXPECT_EQ(registro.RegistraElemento(nombre), 0);
    EXPECT_EQ(nombre, c.registrado);
    EXPECT_EQ(Cuenta(out.str(), "El elemento: "), c.avisos);
    EXPECT_EQ(Cuenta(log.str(), "El elemento: "), c.avisos);
    const std::string id = registro.IdPorNombre(nombre);
    EXPECT_NE(out.str().find("Elemento agregado: " + nombre + " -> " + id), std::string::npos);
    EXPECT_NE(log.str().find("Elemento agregado: " + nombre + " -> " + id), std::string::npos);
    // Each registration probes its new identifier and its final name once: log only.
    EXPECT_EQ(Cuenta(log.str(), "no se encuentra en el mapa."), 2);
  }
  EXPECT_NE(out.str().find("El elemento: Pilar1 ya poseía el Id: " + registro.IdPorNombre("Pilar1")), std::string::npos);
  EXPECT_EQ(registro.NombrePorId(registro.IdPorNombre("Muro1")), "Muro1");
  EXPECT_TRUE(err.str().empty());
}

TEST_F(Vorda2EPCv3Registro, ConsultasSinResultado) {
  EXPECT_EQ(registro.IdPorNombre("Nada"), "");
  EXPECT_EQ(registro.NombrePorId("ninguno"), "");
  EXPECT_TRUE(err.str().empty());
  EXPECT_NE(log.str().find("El nombre 'Nada' no se encuentra en el mapa."), std::string::npos);
  EXPECT_NE(log.str().find("El ID 'ninguno' no se encuentra en el mapa."), std::string::npos);
  // A reference the caller would write empty is reported on the error stream too.
  EXPECT_EQ(registro.IdPorNombre("Unico", RegistroElementos::Consulta::Referencia), "");
  EXPECT_EQ(err.str(), "El nombre 'Unico' no se encuentra en el mapa.\n");
}

TEST_F(Vorda2EPCv3Registro, SiguienteNombre) {
  const std::pair<const char*, const char*> casos[] = {
      {"Muro", "Muro1"},  {"Muro9", "Muro10"}, {"Muro007", "Muro8"}, {"Muro099", "Muro100"},
      {"123", "124"},     {"999", "1000"},     {"", "1"},            {"0", "1"},
      {"Muro0", "Muro1"}, {"Solera", "Solera1"},
      // Too long for any integer type: counted on as text.
      {"Muro99999999999999999999999", "Muro100000000000000000000000"},
      {"X0000000000000000000000000041", "X42"},
  };
  for (const auto& [nombre, siguiente] : casos) EXPECT_EQ(SiguienteNombre(nombre), siguiente) << nombre;
}

TEST_F(Vorda2EPCv3Registro, FormaDeLosIdentificadores) {
  std::set<std::string> vistos;
  for (int i = 0; i < 5000; ++i) {
    const std::string id = registro.NuevoUUID();
    ASSERT_EQ(id.size(), 36u) << id;
    for (std::size_t k = 0; k < id.size(); ++k) {
      if (k == 8 || k == 13 || k == 18 || k == 23)
        ASSERT_EQ(id[k], '-') << id;
      else
        ASSERT_TRUE((id[k] >= '0' && id[k] <= '9') || (id[k] >= 'a' && id[k] <= 'f')) << id;
    }
    ASSERT_EQ(id[14], '4') << id;
    ASSERT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    ASSERT_TRUE(vistos.insert(id).second) << "repetido: " << id;
    ASSERT_EQ(registro.IndiceEnLista(id), i);
  }
  EXPECT_EQ(registro.IndiceEnLista("no-dado"), -1);
}

TEST_F(Vorda2EPCv3Registro, NuncaSeRepiteUnIdentificador) {
  // A source that repeats itself: an identifier given out before is drawn again.
  const std::vector<std::string> fuente = {"a", "a", "", "b", "a", "b", "c"};
  std::size_t i = 0;
  registro.fuente = [&] { return fuente[i++ % fuente.size()]; };
  EXPECT_EQ(registro.NuevoUUID(), "a");
  EXPECT_EQ(registro.NuevoUUID(), "b");
  EXPECT_EQ(registro.NuevoUUID(), "c");
  EXPECT_EQ(registro.IndiceEnLista("b"), 1);
}

TEST_F(Vorda2EPCv3Registro, Espesores) {
  registro.RegistraIndiceMaterial("id1", "0,03");
  registro.RegistraIndiceMaterial("id1", "0,05");
  EXPECT_EQ(registro.MaterialPorIndice("id1"), "0,05");
  EXPECT_EQ(registro.MaterialPorIndice("id2"), "");
  EXPECT_TRUE(log.str().empty());
}

TEST(Vorda2EPCv3Textos, OrientacionAAzimut) {
  const std::pair<const char*, const char*> casos[] = {
      {"S", "0"},   {"SE", "45"}, {"E", "90"}, {"NE", "135"}, {"N", "180"}, {"NW", "-135"},
      {"W", "-90"}, {"SW", "-45"}, {"se", "0"}, {"H", "0"},    {"", "0"},    {"O", "0"},
  };
  for (const auto& [codigo, azimut] : casos) EXPECT_EQ(OrientacionAAzimut(codigo), azimut) << codigo;
}

TEST(Vorda2EPCv3Textos, QuitaCDATA) {
  const std::pair<const char*, const char*> casos[] = {
      {"<![CDATA[abc]]>", "abc"},
      {"antes<![CDATA[abc]]>despues", "abc"},
      {"<![CDATA[<![CDATA[x]]>]]>", "x"},
      {"<![CDATA[sin fin", "sin fin"},
      {"sin inicio]]>", "sin inicio"},
      {"]]>al reves<![CDATA[", "al reves"},
      {"", ""},
      {"texto", "texto"},
  };
  for (const auto& [texto, sin] : casos) EXPECT_EQ(QuitaCDATA(texto), sin) << texto;
  EXPECT_EQ(QuitaCDATA(nullptr), "");
}

TEST(Vorda2EPCv3Textos, QuitaAcentos) {
  const std::pair<const char*, const char*> casos[] = {
      {"áéíóú", "aeiou"},
      {"ÁÉÍÓÚ", "AEIOU"},
      {"ñÑçÇ", "nNcC"},
      {"<NOTA>", "_NOTA_"},
      {"NOTA: NumUnidadesUso no leído de Vorda", "NOTA: NumUnidadesUso no leido de Vorda"},
      {"Falta un checkbutton para la opción", "Falta un checkbutton para la opcion"},
      // Not in the table: kept.
      {"àèü nº 2ª", "àèü nº 2ª"},
      {"", ""},
  };
  auto puntos = [](const std::string& t) {
    std::size_t n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
  };
  for (const auto& [texto, sin] : casos) {
    EXPECT_EQ(QuitaAcentos(texto), sin) << texto;
    // As many characters as before.
    EXPECT_EQ(puntos(QuitaAcentos(texto)), puntos(texto)) << texto;
  }
}

TEST(Vorda2EPCv3Textos, Numeros) {
  EXPECT_EQ(ComasAPuntos("1.234,5"), "1.234.5");
  EXPECT_EQ(EnteroATexto(-12), "-12");
  struct Caso {
    double x;
    const char* uno;
    const char* dos;
    const char* tres;
  };
  const Caso casos[] = {
      {0.6, "0.6", "0.60", "0.600"},
      {0.75, "0.8", "0.75", "0.750"},
      {0.25, "0.2", "0.25", "0.250"},
      {2.7005235602094243, "2.7", "2.70", "2.701"},
      {-3.14159, "-3.1", "-3.14", "-3.142"},
      {1e20, "100000000000000000000.0", "100000000000000000000.00", "100000000000000000000.000"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(RealATextoUnDecimal(c.x), c.uno) << c.x;
    EXPECT_EQ(RealATextoDosDecimales(c.x), c.dos) << c.x;
    EXPECT_EQ(RealATextoTresDecimales(c.x), c.tres) << c.x;
  }
  const std::pair<const char*, double> lecturas[] = {
      {"0,60", 0.6}, {"12.50", 12.5}, {"1.234,5", 1.234}, {"", 0.0}, {"abc", 0.0}, {" -3,5e1x", -35.0}, {"1e999", 0.0},
  };
  for (const auto& [texto, valor] : lecturas) EXPECT_DOUBLE_EQ(NumeroDe(texto), valor) << texto;
  EXPECT_EQ(EnteroDe(" 2,7"), 2);
  EXPECT_EQ(EnteroDe("-1"), -1);
  EXPECT_EQ(EnteroDe("x"), 0);
}

}  // namespace
