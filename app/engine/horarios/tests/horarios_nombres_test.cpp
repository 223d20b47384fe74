// Names of the hourly variables: codes, units, stems, derived efficiency
// codes, marks and the fixed variables.

#include <gtest/gtest.h>

#include "app/engine/horarios/horarios_nombres.h"

namespace {

using namespace horarios;

TEST(VariablesHorariasNombres, PartesDelTexto) {
  struct Caso {
    const char* texto;
    const char* codigo;
    const char* unidad;
    const char* raiz;
    const char* cabecera;
  };
  const Caso casos[] = {
      {"Temp.seca TSE(ºC)", "TSE", "(ºC)", "SE", "TSE(ºC)"},
      {"Caudal agua a 60ºC CW60(l/h)", "CW60", "(l/h)", "W60", "CW60(l/h)"},
      {"Calor E.Rend.Estacional 1QCAL_RER(kWh)", "1QCAL_RER", "(kWh)", "QCAL_RER", "1QCAL_RER(kWh)"},
      {"COP E.Rend.Estacionale 1RendCAL_RER()", "1RendCAL_RER", "()", "RendCAL_RER", "1RendCAL_RER()"},
      // Two "(": the last one counts.
      {"Temp (interior) X TI(ºC)", "TI", "(ºC)", "I", "TI(ºC)"},
      // A code without a system number loses its first character.
      {"Rendimiento Caldera RendACS_CA()", "RendACS_CA", "()", "endACS_CA", "RendACS_CA()"},
      // Systems from the tenth on: the whole number goes.
      {"Calor aporte Calentador 10QACS_CL(kWh)", "10QACS_CL", "(kWh)", "QACS_CL", "10QACS_CL(kWh)"},
      {"Rendimiento Caldera 12RendCAL_CA()", "12RendCAL_CA", "()", "RendCAL_CA", "12RendCAL_CA()"},
      // Group and installation nodes.
      {"Varios", "", "", "", ""},
      {"1 Caldera (2 equipos)", "", "(2 equipos)", "", "equipos)"},
      {"Instalación ACS", "", "", "", "ACS"},
      {"", "", "", "", ""},
      {"X T()", "T", "()", "", "T()"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(CodigoVariable(c.texto), c.codigo);
    EXPECT_EQ(UnidadVariable(c.texto), c.unidad);
    EXPECT_EQ(RaizCodigoVariable(c.texto), c.raiz);
    EXPECT_EQ(CabeceraVariable(c.texto), c.cabecera);
  }
}

TEST(VariablesHorariasNombres, CodigosDeUnRendimiento) {
  struct Caso {
    const char* texto;
    const char* q;
    const char* c;
  };
  const Caso casos[] = {
      {"COP E.Rend.Estacionale 1RendCAL_RER()", "1QCAL_RER", "1CCAL_RER"},
      {"EER Caudal refrigerante variable 3RendREF_VRV()", "3QTREF_VRV", "3CREF_VRV"},
      {"EER Equipo Bomba Calor Aire-Agua 2RendREF_BC()", "2QTREF_BC", "2CREF_BC"},
      {"Rendimiento Caldera 10RendCAL_CA()", "10QCAL_CA", "10CCAL_CA"},
      // Without a system number the first letter is taken for one.
      {"Rendimiento Caldera RendACS_CA()", "RQACS_CA", "RCACS_CA"},
      // No efficiency.
      {"Calor aporte Caldera 1QCAL_CA(kWh)", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const std::string raiz = RaizCodigoVariable(c.texto), codigo = CodigoVariable(c.texto);
    EXPECT_EQ(CodigoDerivadoRendimiento(raiz, codigo, "Q"), c.q);
    EXPECT_EQ(CodigoDerivadoRendimiento(raiz, codigo, "C"), c.c);
  }
  // Any other kind adds no letters.
  EXPECT_EQ(CodigoDerivadoRendimiento("RendCAL_CA", "1RendCAL_CA", "X"), "1CAL_CA");
}

TEST(VariablesHorariasNombres, Marcas) {
  struct Caso {
    const char* texto;
    bool marcada;
    const char* alternada;
  };
  const Caso casos[] = {
      {"Temp.seca TSE(ºC)", false, "****Temp.seca TSE(ºC)"},
      {"****Temp.seca TSE(ºC)", true, "Temp.seca TSE(ºC)"},
      {"a****b****c", true, "c"},
      {"Varios", false, "****Varios"},
      {"", false, "****"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(EstaMarcada(c.texto), c.marcada);
    EXPECT_EQ(AlternarMarca(c.texto), c.alternada);
  }
  EXPECT_EQ(AlternarMarca(AlternarMarca("Horas ByPass HBP(-)")), "Horas ByPass HBP(-)");
  EXPECT_EQ(CabeceraVariable("****Temp.seca TSE(ºC)"), "TSE(ºC)");
}

TEST(VariablesHorariasNombres, VariablesFijas) {
  struct Caso {
    const char* texto;
    bool fija;
  };
  const Caso casos[] = {
      {"Temp.seca TSE(ºC)", true},
      {"Horas ByPass HBP(-)", true},
      {"Aporte solar fotovoltáico ASF(kWh)", true},
      {"Demanda calef+refrig. DT(kWh)", true},
      // The misspelt text is the fixed one.
      {"Calor iuminación DILU(kWh)", true},
      {"Calor iluminación DILU(kWh)", false},
      {"****Temp.seca TSE(ºC)", false},
      {"temp.seca TSE(ºC)", false},
      {"Temp.seca TSE(ºC) ", false},
      {"Varios", false},
      {"Calor aporte Caldera 1QCAL_CA(kWh)", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(EsVariableFija(c.texto), c.fija) << c.texto;
}

// The windows show the kept names mended and give the kept name back; a
// marked text and a group name map the same way, other texts pass.
TEST(VariablesHorariasNombres, TextoMostradoYNombreDeVuelta) {
  struct Caso {
    const char* nombre;
    const char* mostrado;
  };
  const Caso casos[] = {
      {"Calor iuminación DILU(kWh)", "Calor iluminación DILU(kWh)"},
      {"****Calor iuminación DILU(kWh)", "****Calor iluminación DILU(kWh)"},
      {"Aporte solar fotovoltáico ASF(kWh)", "Aporte solar fotovoltaico ASF(kWh)"},
      {"Fotovoltáica", "Fotovoltaica"},
      {"Rad.total SurOeste RTSW(kWh/m2)", "Rad.total Suroeste RTSW(kWh/m2)"},
      {"****Instalación ACS+Calefaccion+Refrigeracion", "****Instalación ACS + calefacción + refrigeración"},
      {"Instalación ACS+Calefaccion", "Instalación ACS + calefacción"},
      {"Termostato Calefacción TCR(ºC)", "Termostato Calefacción TCR(ºC)"},
      {"dia", "día"},
      {"Demanda DACS(kWh)", "Demanda DACS(kWh)"},
      {"Calor aporte Caldera 1QCAL_CA(kWh)", "Calor aporte Caldera 1QCAL_CA(kWh)"},
      {"", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TextoMostrado(c.nombre), c.mostrado) << c.nombre;
    EXPECT_EQ(NombreDeTexto(c.mostrado), c.nombre) << c.mostrado;
    EXPECT_EQ(EsVariableFija(NombreDeTexto(TextoMostrado(c.nombre))), EsVariableFija(c.nombre)) << c.nombre;
  }
}

}  // namespace
