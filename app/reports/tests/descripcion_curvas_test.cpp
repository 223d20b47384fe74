// Performance-curve lines of the chapter "Instalaciones".

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Texto;

std::unique_ptr<Edificio> ConSistema(const std::string& servicio, const Instalaciones& i) {
  auto e = prueba::Nuevo();
  auto* s = new SistemaResidencial("S", 0, 0, 0, servicio);
  s->AnadirInstalaciones(i);
  e->AnadirSistemaResidencial(s);
  return e;
}

Instalaciones Equipo(const std::string& seleccion) {
  Instalaciones i;
  i.Seleccion = seleccion;
  i.NEquipos = 1;
  return i;
}

// Every coefficient of the installation set to 1 (the boilers' to 2).
void TodasLasCurvas(Instalaciones& i) {
  using I = Instalaciones;
  for (float I::*c :
       {&I::aaQ0, &I::aaQ1, &I::aaQ2, &I::aaQ3, &I::aaQ4, &I::aaQ5, &I::abQ0, &I::abQ1, &I::abQ2, &I::abQ3, &I::abQ4,
        &I::abQ5, &I::baQ0, &I::baQ1, &I::baQ2, &I::baQ3, &I::baQ4, &I::baQ5, &I::bbQ0, &I::bbQ1, &I::bbQ2, &I::bbQ3,
        &I::bbQ4, &I::bbQ5, &I::cQ0,  &I::cQ1,  &I::cQ2,  &I::cQ3,  &I::aR0,  &I::aR1,  &I::aR2,  &I::aR3,  &I::aR4,
        &I::aR5,  &I::eR0,  &I::eR1,  &I::eR2,  &I::eR3,  &I::eR4,  &I::eR5,  &I::eR6,  &I::bR0,  &I::bR1,  &I::bR2,
        &I::bR3,  &I::bR4,  &I::bR5,  &I::cR0,  &I::cR1,  &I::cR2,  &I::cR3})
    i.*c = 1.0f;
  for (float I::*c : {&I::cC0, &I::cC1, &I::cC2, &I::cC3, &I::gC0, &I::gC1, &I::gC2, &I::gC3}) i.*c = 2.0f;
}

// The D lines that head a curve family.
Texto Familias(const Texto& d) {
  Texto r;
  for (const std::string& l : d)
    if (l.rfind("          equipo ", 0) == 0) r.push_back(l.substr(10));
  return r;
}

TEST(DescripcionCurvas, UnaFamiliaDeCerosNoEscribeNada) {
  auto e = ConSistema("Calefaccion", Equipo("1 Caldera"));
  EXPECT_TRUE(Familias(prueba::Uno("Instalaciones", *e).D).empty());
}

TEST(DescripcionCurvas, CalderaConOchoDecimales) {
  Instalaciones i = Equipo("1 Caldera");
  i.cC0 = 0.0814f;
  i.cC1 = 0.9186f;
  i.gC0 = 1.0f;
  i.gC3 = -0.0025f;
  auto e = ConSistema("Calefaccion", i);
  const Texto d = prueba::Uno("Instalaciones", *e).D;
  const auto c = std::find(d.begin(), d.end(), "          equipo caldera calor f(carga parcial fcp).");
  ASSERT_NE(c, d.end());
  EXPECT_EQ(Texto(c, c + 4),
            (Texto{"          equipo caldera calor f(carga parcial fcp).",
                   "            cC0 = 0,08140000 cC1 = 0,91860002 cC2 = 0,00000000 cC3 = 0,00000000",
                   "          equipo caldera calor f(Timp).",
                   "            gC0 = 1,00000000 gC1 = 0,00000000 gC2 = 0,00000000 gC3 = -0,00250000"}));
}

TEST(DescripcionCurvas, SumaQueNoPasaDeCero) {
  Instalaciones i = Equipo("1 Caldera");
  i.cC0 = 1.0f;
  i.cC1 = -1.0f;
  auto e = ConSistema("Calefaccion", i);
  EXPECT_TRUE(Familias(prueba::Uno("Instalaciones", *e).D).empty());
}

TEST(DescripcionCurvas, FamiliasDeCalderaParaCualquierTipo) {
  for (const auto& [servicio, tipo] :
       std::vector<std::pair<std::string, std::string>>{{"Refrigeracion", "Equipo Split"},
                                                        {"ACS", "1 BC aire-agua"},
                                                        {"ACS+Calefaccion+Refrigeracion", "1 Caldera"}}) {
    Instalaciones i = Equipo(tipo);
    i.gC1 = 0.5f;
    auto e = ConSistema(servicio, i);
    EXPECT_EQ(Familias(prueba::Uno("Instalaciones", *e).D), Texto{"equipo caldera calor f(Timp)."}) << servicio;
  }
}

TEST(DescripcionCurvas, BombaDeCalorEnCalefaccionYRefrigeracionSoloFrio) {
  Instalaciones i = Equipo("1 BC aire-agua");
  TodasLasCurvas(i);
  auto e = ConSistema("Calefaccion+Refrigeracion", i);
  EXPECT_EQ(Familias(prueba::Uno("Instalaciones", *e).D),
            (Texto{"equipo aire-agua Cap.Total frío f(Tws,Tse).", "equipo aire-agua Consumo frío f(Tws,Tse).",
                   "equipo aire-agua Consumo frío f(carga parcial fcp)   (si es <0 se fija 0).",
                   "equipo caldera calor f(carga parcial fcp).", "equipo caldera calor f(Timp)."}));
}

TEST(DescripcionCurvas, CaudalVariableConTitulosAireAire) {
  Instalaciones i = Equipo("Caudal refrigerante variable");
  TodasLasCurvas(i);
  i.TeCambio = -3.0f;
  auto e = ConSistema("Calefaccion+Refrigeracion", i);
  EXPECT_EQ(Familias(prueba::Uno("Instalaciones", *e).D),
            (Texto{"equipo aire-aire Cap.Total frío f(Thi,Tse).", "equipo aire-aire Consumo frío f(Thi,Tse).",
                   "equipo aire-aire Consumo frío f(carga parcial fcp)   (si es <0 se fija 0).",
                   "equipo caldera calor f(carga parcial fcp).", "equipo caldera calor f(Timp)."}));
}

TEST(DescripcionCurvas, EquipoSplitConCalorYSensible) {
  Instalaciones i = Equipo("Equipo Split");
  TodasLasCurvas(i);
  i.TeCambio = -3.0f;
  auto e = ConSistema("Calefaccion+Refrigeracion", i);
  const Texto d = prueba::Uno("Instalaciones", *e).D;
  EXPECT_EQ(Familias(d),
            (Texto{"equipo aire-aire Cap.Total calor f(Tsi,The)   para The>-3,00 ºC",
                   "equipo aire-aire Cap.Total calor f(Tsi,The)   para The<=-3,00 ºC",
                   "equipo aire-aire Consumo calor f(Tsi,The)   para The>-3,00 ºC",
                   "equipo aire-aire Consumo calor f(Tsi,The)   para The<=-3,00 ºC",
                   "equipo aire-aire Consumo calor f(carga parcial fcp)   (si es >1 se fija 1).",
                   "equipo aire-aire Cap.Total frío f(Thi,Tse).", "equipo aire-aire Cap.Sensible frío f(Thi.Tsi,Tse).",
                   "equipo aire-aire Consumo frío f(Thi,Tse).",
                   "equipo aire-aire Consumo frío f(carga parcial fcp)   (si es <0 se fija 0).",
                   "equipo caldera calor f(carga parcial fcp).", "equipo caldera calor f(Timp)."}));
  const auto s = std::find(d.begin(), d.end(), "          equipo aire-aire Cap.Sensible frío f(Thi.Tsi,Tse).");
  ASSERT_NE(s, d.end());
  EXPECT_EQ(*(s + 1),
            "            eR0 = 1,00000000 eR1 = 1,00000000 eR2 = 1,00000000 eR3 = 1,00000000 eR4 = 1,00000000 "
            "eR5 = 1,00000000 eR6 = 1,00000000");
}

TEST(DescripcionCurvas, UnaEnfriadoraNoTieneCurvasSensibles) {
  Instalaciones i = Equipo("Enfriadora agua cond.aire");
  TodasLasCurvas(i);
  auto e = ConSistema("Refrigeracion", i);
  const Texto d = prueba::Uno("Instalaciones", *e).D;
  EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const std::string& l) { return l.find("eR0") != l.npos; }), 0);
  EXPECT_EQ(Familias(d).size(), 5u);
}

TEST(DescripcionCurvas, ConCoeficientesSoloEnAPasaLaPuerta) {
  Instalaciones i = Equipo("1 BC aire-agua");
  i.cQ0 = 0.1f;
  i.cQ2 = 0.9f;
  i.TeCambio = 2.0f;
  auto a = ConSistema("Calefaccion", i);
  auto b = ConSistema("Calefaccion", Equipo("1 BC aire-agua"));
  const Lineas r = prueba::Comparar("Instalaciones", *a, *b, *b);
  const std::string h = "Inst: Calefacción 1 BC aire-agua 1 Eq.    ";
  EXPECT_EQ(r.A, (Texto{h, "          cQ0 = 0,10000000 ", "          cQ2 = 0,89999998 "}));
  EXPECT_EQ(r.B, (Texto{h, "          cQ0 = 0,00000000 ", "          cQ2 = 0,00000000 "}));
  // D: A's installation.
  EXPECT_NE(std::find(r.D.begin(), r.D.end(),
                      "            cQ0 = 0,10000000 cQ1 = 0,00000000 cQ2 = 0,89999998 "
                      "cQ3 = 0,00000000"),
            r.D.end());
}

TEST(DescripcionCurvas, ElTituloMuestraTeCambioDeLaInstalacionD) {
  Instalaciones i = Equipo("1 BC aire-agua");
  i.aaQ0 = 1.0f;
  i.TeCambio = 5.0f;
  auto a = ConSistema("ACS", i);
  i.TeCambio = 7.0f;
  auto b = ConSistema("ACS", i);
  const Lineas r = prueba::Comparar("Instalaciones", *a, *b, *b);
  EXPECT_TRUE(r.A.empty() && r.B.empty());
  EXPECT_EQ(Familias(r.D), Texto{"equipo aire-agua Cap.Total calor f(Tws,The)   para The>5,00 ºC"});
}

}  // namespace
}  // namespace descripcion
