#include "app/project/catalogo_equipos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/model/sistema_residencial.h"

namespace {

Instalaciones ConCurvasViejas(const std::string& seleccion, const std::string& t1 = "", const std::string& t2 = "") {
  Instalaciones r;
  r.Seleccion = seleccion;
  r.TipoGenerador1 = t1;
  r.TipoGenerador2 = t2;
  r.Fabricante = "Marca";
  r.Modelo = "M-1";
  // Leftovers of a catalogue model that the reset must clear.
  r.aaQ0 = r.eR6 = r.cC3 = r.gC2 = r.TeCambio = 9.0f;
  r.QFrioTot1 = 7.5f;
  r.QcalorBC1 = 6.25f;
  return r;
}

TEST(ClaveCatalogoEquipo, AireAireEnLasSeisClases) {
  for (const char* s : {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
                        "Caudal refrigerante variable", "Rooftop"}) {
    SCOPED_TRACE(s);
    Instalaciones r = ConCurvasViejas(s);
    ClaveCatalogoEquipo(r);
    EXPECT_EQ(r.Fabricante, "Defecto");
    EXPECT_EQ(r.Modelo, "");
    EXPECT_FLOAT_EQ(r.aR0, 0.8807845f);
    EXPECT_FLOAT_EQ(r.aR5, -0.000191711f);
    EXPECT_FLOAT_EQ(r.eR0, 0.5006018f);
    EXPECT_FLOAT_EQ(r.eR6, 0.0000793065f);
    EXPECT_FLOAT_EQ(r.bR3, 0.021414276f);
    EXPECT_FLOAT_EQ(r.cR2, 1.9504979f);
    EXPECT_FLOAT_EQ(r.aaQ0, 0.8147415f);
    EXPECT_FLOAT_EQ(r.abQ3, 0.030682603f);
    EXPECT_FLOAT_EQ(r.baQ4, 0.0010877f);
    EXPECT_FLOAT_EQ(r.bbQ0, 1.2012228f);
    EXPECT_FLOAT_EQ(r.cQ1, 0.9388137f);
    EXPECT_EQ(r.TeCambio, 5.0f);
    EXPECT_EQ(r.cC0, 0.0f);
    EXPECT_EQ(r.gC0, 0.0f);
    EXPECT_EQ(r.cC3, 0.0f);
  }
}

TEST(ClaveCatalogoEquipo, AireAguaConCalefaccionYEnfriadora) {
  for (const char* s : {"1 BC aire-agua", "Enfriadora agua cond.aire"}) {
    SCOPED_TRACE(s);
    Instalaciones r = ConCurvasViejas(s);
    ClaveCatalogoEquipo(r);
    EXPECT_FLOAT_EQ(r.aaQ0, 0.8232f);
    EXPECT_FLOAT_EQ(r.abQ0, 0.8232f);
    EXPECT_FLOAT_EQ(r.baQ3, 0.009f);
    EXPECT_FLOAT_EQ(r.bbQ4, -0.0001f);
    EXPECT_FLOAT_EQ(r.aR0, 1.135579f);
    EXPECT_FLOAT_EQ(r.bR5, 0.00022873f);
    EXPECT_FLOAT_EQ(r.cR0, 0.08565215f);
    EXPECT_EQ(r.eR0, 0.0f);
    EXPECT_EQ(r.eR6, 0.0f);
    EXPECT_EQ(r.TeCambio, 5.0f);
    EXPECT_EQ(r.gC0, 0.0f);
  }
}

struct CasoCaldera {
  const char* seleccion;
  const char* tipo1;
  const char* tipo2;
  float cC0, cC1, gC0;
};

class Calderas : public ::testing::TestWithParam<CasoCaldera> {};

TEST_P(Calderas, CurvaPorTipo) {
  const CasoCaldera c = GetParam();
  Instalaciones r = ConCurvasViejas(c.seleccion, c.tipo1, c.tipo2);
  ClaveCatalogoEquipo(r);
  EXPECT_FLOAT_EQ(r.cC0, c.cC0);
  EXPECT_FLOAT_EQ(r.cC1, c.cC1);
  EXPECT_EQ(r.cC2, 0.0f);
  EXPECT_EQ(r.cC3, 0.0f);
  EXPECT_EQ(r.gC0, c.gC0);
  EXPECT_EQ(r.gC1, 0.0f);
  EXPECT_EQ(r.gC2, 0.0f);
  EXPECT_EQ(r.gC3, 0.0f);
  EXPECT_EQ(r.Fabricante, "Defecto");
}

INSTANTIATE_TEST_SUITE_P(Tipos, Calderas,
                         ::testing::Values(CasoCaldera{"1 Caldera", "Condensacion", "", 1.0914f, -0.0914f, 1.0f},
                                           CasoCaldera{"1 Calentador", "Baja temperatura", "", 1.0f, 0.0f, 1.0f},
                                           CasoCaldera{"1 Caldera Mixta", "Convencional", "", 0.97f, 0.03f, 1.0f},
                                           CasoCaldera{"1 Caldera", "Biomasa", "", 0.7159f, 0.2841f, 1.0f},
                                           // The second generator decides for the heat pump with boiler.
                                           CasoCaldera{"1 BC aire-agua + 1 Caldera", "Convencional", "Biomasa", 0.7159f,
                                                       0.2841f, 1.0f},
                                           // Accented text is not one of the four types.
                                           CasoCaldera{"1 Caldera", "Condensación", "", 0.0f, 0.0f, 0.0f}));

TEST(ClaveCatalogoEquipo, BombaDeCalorConCalderaLlevaAmbasCurvas) {
  Instalaciones r = ConCurvasViejas("1 BC aire-agua + 1 Caldera", "Convencional", "Biomasa");
  ClaveCatalogoEquipo(r);
  EXPECT_FLOAT_EQ(r.aaQ0, 0.8232f);
  EXPECT_FLOAT_EQ(r.cC0, 0.7159f);
}

TEST(ClaveCatalogoEquipo, OtrasClasesQuedanSinCurvasYConservanCapacidades) {
  for (const char* s : {"1 Termo electrico", "Radiadores eléctricos", ""}) {
    SCOPED_TRACE(s);
    Instalaciones r = ConCurvasViejas(s, "Condensacion");
    ClaveCatalogoEquipo(r);
    EXPECT_EQ(r.Fabricante, "Defecto");
    EXPECT_EQ(r.Modelo, "");
    EXPECT_EQ(r.aaQ0, 0.0f);
    EXPECT_EQ(r.eR6, 0.0f);
    EXPECT_EQ(r.cC3, 0.0f);
    EXPECT_EQ(r.gC2, 0.0f);
    EXPECT_EQ(r.TeCambio, 0.0f);
    EXPECT_EQ(r.QFrioTot1, 7.5f);
    EXPECT_EQ(r.QcalorBC1, 6.25f);
  }
}

}  // namespace

// The one lookup of boiler kinds knows every kind the systems window offers
// and writes, and gives each the curve the default equipment takes.
TEST(TiposCaldera, CadaTextoQueElProgramaEscribeTieneSuCurva) {
  const std::vector<std::string> textos = TextosTiposCaldera();
  ASSERT_EQ(textos.size(), kTiposCalderaCatalogo.size());
  for (const std::string& t : textos) {
    SCOPED_TRACE(t);
    const TipoCaldera* fila = BuscarTipoCaldera(t);
    ASSERT_NE(fila, nullptr);
    EXPECT_EQ(std::string(fila->texto), t);
    Instalaciones r = ConCurvasViejas("1 Caldera", t.c_str(), "");
    ClaveCatalogoEquipo(r);
    EXPECT_FLOAT_EQ(r.cC0, fila->c0);
    EXPECT_FLOAT_EQ(r.cC1, fila->c1);
    EXPECT_GT(r.cC0 + r.cC1, 0.5f) << "a full-load curve that delivers";
  }
  for (const char* ajeno : {"Estandar", "", "convencional", "Condensación", "Electrica"})
    EXPECT_EQ(BuscarTipoCaldera(ajeno), nullptr) << ajeno;
}

TEST(TiposCaldera, ElTipoQueSigueLaCalderaDeCadaGenerador) {
  struct Caso {
    const char* seleccion;
    const char* esperado;  // null: no boiler
  };
  for (const Caso& c : {Caso{"1 Caldera", "uno"}, Caso{"1 Calentador", "uno"}, Caso{"1 Caldera Mixta", "uno"},
                        Caso{"1 BC aire-agua + 1 Caldera", "dos"}, Caso{"1 BC aire-agua", nullptr},
                        Caso{"Equipo Split", nullptr}, Caso{"Rend. estacional", nullptr}}) {
    SCOPED_TRACE(c.seleccion);
    Instalaciones r{};
    r.Seleccion = c.seleccion;
    r.TipoGenerador1 = "uno";
    r.TipoGenerador2 = "dos";
    const std::string* t = TipoCalderaDe(r);
    EXPECT_EQ(t ? t->c_str() : std::string("ninguno"), std::string(c.esperado ? c.esperado : "ninguno"));
  }
}
