// The results inside a system record: seasonal results of hot water,
// heating and cooling by generator kind, pumps and fans.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "resultados_prueba.h"

namespace prueba_escritor {
namespace {

// The leaves of a record between its generators (after "CombEst") and its
// catalogue curves.
std::vector<std::string> HojasResultado(XMLNode registro) {
  std::vector<std::string> r;
  bool dentro = false;
  for (int i = 0; i < registro.nChildNode(); ++i) {
    const std::string n = registro.getChildNode(i).getName();
    if (n == "Fabricante") break;
    if (dentro) r.push_back(n);
    if (n == "CombEst") dentro = true;
  }
  return r;
}

// One system of `servicio` in "Viejo" (which holds results), the building's
// demand table per m2 as given; the document written with a source.
struct UnSistema {
  UnSistema(const std::string& servicio, const Instalaciones& r, const Sumas& s, const char* demandaCal = "",
            const char* demandaRef = "", const char* demandaACS = "") {
    Recinto& z = *en.Activo().GetRecinto(0);
    z.Suelo_habitable_m2 = 100;
    PonerSumas(AnadirSistema(en.Activo(), servicio, r), s);
    DarResultados(en.Activo());
    fuente.f().Poner("Viejo", VistaDemanda(), R::SGDemanda_Mensual, 14, 2, demandaCal);
    fuente.f().Poner("Viejo", VistaDemanda(), R::SGDemanda_Mensual, 14, 3, demandaRef);
    fuente.f().Poner("Viejo", VistaDemanda(), R::SGDemanda_Mensual, 14, 1, demandaACS);
    raiz = en.Escribir();
    registro = Seccion(raiz, "Instalaciones").getChildNode("Tipo_sistema");
  }
  Entorno en;
  ConFuenteFija fuente;
  XMLNode raiz, registro;
};

Instalaciones Instalacion(const char* seleccion, const char* tipo1 = "", const char* tipo2 = "") {
  Instalaciones r{};
  r.Seleccion = seleccion;
  r.TipoGenerador1 = tipo1;
  r.TipoGenerador2 = tipo2;
  r.NEquipos = 1;
  return r;
}

// Every leaf of `hojas` is "0,00" but those of `esperado`.
void Comprobar(XMLNode registro, const std::vector<std::string>& hojas,
               const std::map<std::string, std::string>& esperado) {
  for (const std::string& h : hojas) {
    const auto i = esperado.find(h);
    EXPECT_EQ(Valor(registro, h.c_str()), i == esperado.end() ? "0,00" : i->second) << h;
  }
  for (const auto& [h, v] : esperado)
    EXPECT_NE(std::find(hojas.begin(), hojas.end(), h), hojas.end()) << "falta la hoja " << h;
}

std::vector<std::string> Generadores(const std::string& s) {
  return {s + "TotalProducido_1", "EnergiaConsumidaEn" + s + "_1", "RendimientoEstacional" + s + "_1",
          "SCOPEstacional" + s + "_1", s + "TotalProducido_2", "EnergiaConsumidaEn" + s + "_2",
          "RendimientoEstacional" + s + "_2", "SCOPEstacional" + s + "_2"};
}

// --- Hot water ----------------------------------------------------------------------

struct CasoACS {
  const char* nombre;
  Instalaciones r;
  Sumas s;
  std::map<std::string, std::string> esperado;
};

TEST(ResultadosSistema, AguaCaliente) {
  const CasoACS casos[] = {
      {"calentador", Instalacion("1 Calentador"), {.consumoACS = 180, .produccionACS = 150},
       {{"ACSTotalProducido_1", "150,00"}, {"EnergiaConsumidaEnACS_1", "180,00"}, {"RendimientoEstacionalACS_1", "0,83"}}},
      {"calentador sin consumo", Instalacion("1 Calentador"), {.consumoACS = 0, .produccionACS = 50},
       {{"ACSTotalProducido_1", "50,00"}}},
      {"bomba dedicada", Instalacion("1 BC aire-agua dedicada"), {.consumoACS = 1000, .produccionACS = 2500},
       {{"ACSTotalProducido_1", "2500,00"}, {"EnergiaConsumidaEnACS_1", "1000,00"}, {"SCOPEstacionalACS_1", "2,50"}}},
      {"bomba", Instalacion("1 BC aire-agua"), {.consumoACS = 100, .produccionACS = 300},
       {{"ACSTotalProducido_1", "300,00"}, {"EnergiaConsumidaEnACS_1", "100,00"}, {"SCOPEstacionalACS_1", "3,00"}}},
      {"bomba y caldera", Instalacion("1 BC aire-agua + 1 Caldera", "", "Biomasa"),
       {.consumoACS = 100, .produccionACS = 300, .consumoACS2 = 100, .produccionACS2 = 90},
       {{"ACSTotalProducido_1", "300,00"},
        {"EnergiaConsumidaEnACS_1", "100,00"},
        {"SCOPEstacionalACS_1", "3,00"},
        {"ACSTotalProducido_2", "90,00"},
        {"EnergiaConsumidaEnACS_2", "100,00"},
        {"RendimientoEstacionalACS_2", "0,90"}}},
      {"termo", Instalacion("1 Termo electrico"), {.consumoACS = 100, .produccionACS = 95},
       {{"ACSTotalProducido_1", "95,00"}, {"EnergiaConsumidaEnACS_1", "100,00"}, {"RendimientoEstacionalACS_1", "0,95"}}},
      {"interacumulador", Instalacion("1 Interacumulador electrico"), {.consumoACS = 50, .produccionACS = 40},
       {{"ACSTotalProducido_1", "40,00"}, {"EnergiaConsumidaEnACS_1", "50,00"}, {"RendimientoEstacionalACS_1", "0,80"}}},
      {"tipo desconocido", Instalacion(""), {.consumoACS = 50, .produccionACS = 40}, {}},
  };
  for (const CasoACS& c : casos) {
    SCOPED_TRACE(c.nombre);
    UnSistema u("ACS", c.r, c.s);
    const std::vector<std::string> hojas = HojasResultado(u.registro);
    ASSERT_GE(hojas.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(hojas.begin(), hojas.begin() + 8), Generadores("ACS"));
    Comprobar(u.registro, Generadores("ACS"), c.esperado);
  }
}

// --- Heating ------------------------------------------------------------------------

struct CasoCalefaccion {
  const char* nombre;
  const char* servicio;
  Instalaciones r;
  Sumas s;
  const char* demandaCal;
  const char* demandaACS;
  std::map<std::string, std::string> esperado;
};

Instalaciones Estacional(const char* seleccion, float rendimiento, const char* combustible) {
  Instalaciones r = Instalacion(seleccion);
  r.RendCalorEst = rendimiento;
  r.CombEst = combustible;
  return r;
}

TEST(ResultadosSistema, Calefaccion) {
  const CasoCalefaccion casos[] = {
      {"rendimiento estacional", "Calefaccion", Estacional("Rend. estacional", 0.85f, "GasNatural"), {}, "42,50", "",
       {{"CaleTotalProducido_1", "42,50"}, {"EnergiaConsumidaEnCale_1", "50,00"}, {"SCOPEstacionalCale_1", "0,85"}}},
      {"radiadores", "Calefaccion", Instalacion("Radiadores eléctricos"), {.consumoCal = 500, .produccionCal = 500}, "",
       "", {{"CaleTotalProducido_1", "500,00"}, {"EnergiaConsumidaEnCale_1", "500,00"}, {"SCOPEstacionalCale_1", "1,00"}}},
      {"bomba de calor con ACS", "ACS+Calefaccion", Instalacion("1 BC aire-agua"),
       {.consumoACS = 300, .produccionACS = 900, .consumoCal = 1000, .produccionCal = 3000}, "", "",
       {{"CaleTotalProducido_1", "3000,00"},
        {"EnergiaConsumidaEnCale_1", "1000,00"},
        {"SCOPEstacionalCale_1", "3,00"},
        {"ACSTotalProducido_1", "900,00"},
        {"EnergiaConsumidaEnACS_1", "300,00"},
        {"SCOPEstacionalACS_1", "3,00"}}},
      {"bomba de calor: totales de la instalación", "Calefaccion", Instalacion("1 BC aire-agua"),
       {.consumoCal = 1, .produccionCal = 1, .consumoTotal = 800, .produccionTotal = 2000}, "", "",
       {{"CaleTotalProducido_1", "2000,00"}, {"EnergiaConsumidaEnCale_1", "800,00"}, {"SCOPEstacionalCale_1", "2,50"}}},
      {"rendimiento estacional eléctrico", "Calefaccion", Estacional("Rend. estacional (agua)", 2.5f, "Electricidad"),
       {}, "50,00", "",
       {{"CaleTotalProducido_1", "50,00"}, {"EnergiaConsumidaEnCale_1", "20,00"}, {"SCOPEstacionalCale_1", "2,50"}}},
      {"caldera mixta", "ACS+Calefaccion", Estacional("1 Caldera Mixta", 0.9f, ""), {}, "45,00", "18,00",
       {{"CaleTotalProducido_1", "45,00"},
        {"EnergiaConsumidaEnCale_1", "50,00"},
        {"RendimientoEstacionalCale_1", "0,90"},
        {"ACSTotalProducido_1", "18,00"},
        {"EnergiaConsumidaEnACS_1", "20,00"},
        {"RendimientoEstacionalACS_1", "0,90"}}},
      {"caldera y segundo generador", "Calefaccion", Instalacion("1 Caldera"),
       {.consumoCal = 1000, .produccionCal = 900, .consumoCal2 = 500, .produccionCal2 = 400}, "", "",
       {{"CaleTotalProducido_1", "900,00"},
        {"EnergiaConsumidaEnCale_1", "1000,00"},
        {"RendimientoEstacionalCale_1", "0,90"},
        {"CaleTotalProducido_2", "400,00"},
        {"EnergiaConsumidaEnCale_2", "500,00"},
        {"RendimientoEstacionalCale_2", "0,80"}}},
      {"split de frío y calor", "Calefaccion+Refrigeracion", Instalacion("Equipo Split"),
       {.consumoCal = 400, .produccionCal = 1200}, "", "",
       {{"CaleTotalProducido_1", "1200,00"}, {"EnergiaConsumidaEnCale_1", "400,00"}, {"SCOPEstacionalCale_1", "3,00"}}},
      {"estacional con ACS: nada", "ACS+Calefaccion", Estacional("Rend. estacional (agua)", 2.5f, "Electricidad"),
       {.consumoCal = 400, .produccionCal = 1200}, "50,00", "20,00", {}},
      // Without a known efficiency nothing is known of the consumption.
      {"rendimiento estacional 0", "Calefaccion", Estacional("Rend. estacional", 0, "Electricidad"), {}, "42,50", "",
       {{"CaleTotalProducido_1", "42,50"}}},
      {"caldera mixta sin rendimiento", "ACS+Calefaccion", Estacional("1 Caldera Mixta", 0, ""), {}, "45,00",
       "18,00", {{"CaleTotalProducido_1", "45,00"}, {"ACSTotalProducido_1", "18,00"}}},
  };
  std::vector<std::string> hojas = Generadores("Cale");
  for (const std::string& h : Generadores("ACS")) hojas.push_back(h);
  for (const CasoCalefaccion& c : casos) {
    SCOPED_TRACE(c.nombre);
    UnSistema u(c.servicio, c.r, c.s, c.demandaCal, "", c.demandaACS);
    const std::vector<std::string> escritas = HojasResultado(u.registro);
    ASSERT_GE(escritas.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(escritas.begin(), escritas.begin() + 16), hojas);
    Comprobar(u.registro, hojas, c.esperado);
  }
}

// --- Cooling ------------------------------------------------------------------------

struct CasoFrio {
  const char* nombre;
  const char* servicio;
  const char* seleccion;
  float rendFrio;
  Sumas s;
  std::array<const char*, 4> esperado;
};

TEST(ResultadosSistema, Refrigeracion) {
  const CasoFrio casos[] = {
      {"split", "Refrigeracion", "Equipo Split", 0, {.consumoRef = 300, .produccionRef = 900},
       {"900,00", "300,00", "0,00", "3,00"}},
      {"estacional", "Refrigeracion", "Rend. estacional (agua)", 2.5f, {.consumoRef = 1, .produccionRef = 1},
       {"12,50", "5,00", "0,00", "2,50"}},
      {"enfriadora", "Refrigeracion", "Enfriadora agua cond.aire", 0, {.consumoRef = 200, .produccionRef = 600},
       {"600,00", "200,00", "0,00", "3,00"}},
      {"enfriadora en frío y calor", "Calefaccion+Refrigeracion", "Enfriadora agua cond.aire", 0,
       {.consumoRef = 200, .produccionRef = 600}, {"0,00", "0,00", "0,00", "0,00"}},
      {"sin consumo", "Calefaccion+Refrigeracion", "Rooftop", 0, {.consumoRef = 0, .produccionRef = 600},
       {"600,00", "0,00", "0,00", "0,00"}},
      {"tipo de otro servicio", "Refrigeracion", "1 Caldera", 0, {.consumoRef = 200, .produccionRef = 600},
       {"0,00", "0,00", "0,00", "0,00"}},
      {"rendimiento estacional 0", "Refrigeracion", "Rend. estacional", 0, {}, {"12,50", "0,00", "0,00", "0,00"}},
  };
  for (const CasoFrio& c : casos) {
    SCOPED_TRACE(c.nombre);
    Instalaciones r = Instalacion(c.seleccion);
    r.RendFrioEst = c.rendFrio;
    UnSistema u(c.servicio, r, c.s, "", "12,50", "");
    const std::vector<std::string> hojas = HojasResultado(u.registro);
    const auto i = std::find(hojas.begin(), hojas.end(), "FrioTotalProducido");
    ASSERT_NE(i, hojas.end());
    EXPECT_EQ(std::vector<std::string>(i, i + 4), (std::vector<std::string>{"FrioTotalProducido", "EnergiaConsumidaEnFrio",
                                                                           "RendimientoEstacional", "SEEREstacional"}));
    EXPECT_EQ(Valor(u.registro, "FrioTotalProducido"), c.esperado[0]);
    EXPECT_EQ(Valor(u.registro, "EnergiaConsumidaEnFrio"), c.esperado[1]);
    EXPECT_EQ(Valor(u.registro, "RendimientoEstacional"), c.esperado[2]);
    EXPECT_EQ(Valor(u.registro, "SEEREstacional"), c.esperado[3]);
  }
}

// --- Which blocks a service gets ------------------------------------------------------------

TEST(ResultadosSistema, BloquesPorServicio) {
  struct Caso {
    const char* servicio;
    std::size_t estacionales;  // seasonal leaves before the pumps
    std::size_t bombas;
  };
  const Caso casos[] = {{"ACS", 8, 24},
                        {"Calefaccion", 16, 24},
                        {"ACS+Calefaccion", 16, 24},
                        {"Refrigeracion", 4, 24},
                        {"Calefaccion+Refrigeracion", 20, 30},
                        {"ACS+Calefaccion+Refrigeracion", 0, 24}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.servicio);
    UnSistema u(c.servicio, Instalacion("1 Caldera"), {});
    const std::vector<std::string> hojas = HojasResultado(u.registro);
    EXPECT_EQ(hojas.size(), c.estacionales + c.bombas);
    if (hojas.size() > c.estacionales) {
      EXPECT_TRUE(hojas[c.estacionales] == "Caudal2BombaSBZ" || hojas[c.estacionales] == "Caudal2BombaSBZR");
    }
  }
}

// --- Pumps and fans -------------------------------------------------------------------------

Instalaciones ConBombas() {
  Instalaciones r = Instalacion("1 Caldera");
  r.CaudalSBZ = 360, r.PSBZ = 10, r.RendSBZ = 0.5f, r.controlSBZ = "Cte";
  r.CaudalGEN1 = 360, r.PGEN1 = 10, r.RendGEN1 = 0.5f, r.controlGEN1 = "Vble P=Cte";
  r.CaudalGEN2 = 360, r.PGEN2 = 10, r.RendGEN2 = 0.5f, r.controlGEN2 = "Vble Po=P/2";
  r.CaudalDEP = 360, r.PDEP = 10, r.RendDEP = 0.5f, r.controlDEP = "Vble DT=Cte";
  r.CaudalINT = 720, r.PINT = 10, r.RendINT = 0.5f, r.controlINT = "Cte";
  r.CaudalRET = 0, r.PRET = 10, r.RendRET = 0.5f, r.controlRET = "Cte";
  r.ConsumoBombaSBZ = 750, r.ConsumoBombaSBZR = 250, r.ConsumoBombaSBZC = 500;
  r.ConsumoBombaGEN1 = 1500, r.ConsumoBombaGEN1R = 1000, r.ConsumoBombaGEN1C = 500;
  r.ConsumoBombaGEN2 = 2000, r.ConsumoBombaDEP = 10, r.ConsumoBombaINT = 20, r.ConsumoBombaRET = 30;
  r.CaudalVent = 450, r.SaltoPVent = 200, r.rendVent = 0.5f, r.NEmisores = 7, r.NEquipos = 3;
  r.ConsumoVentUTC = 12.5f, r.ConsumoVentUTR = 3;
  return r;
}

TEST(ResultadosSistema, BombasYVentiladores) {
  UnSistema u("Calefaccion", ConBombas(), {});
  const std::vector<std::string> hojas = HojasResultado(u.registro);
  const std::vector<std::string> esperadas = {
      "Caudal2BombaSBZ",  "PotenciaEspecificaSBZ",  "ConsumoBombaSBZ",  "Caudal2BombaGEN1", "PotenciaEspecificaGEN1",
      "ConsumoBombaGEN1", "Caudal2BombaGEN2",       "PotenciaEspecificaGEN2", "ConsumoBombaGEN2", "Caudal2BombaDEP",
      "PotenciaEspecificaDEP", "ConsumoBombaDEP",   "Caudal2BombaINT",  "PotenciaEspecificaINT", "ConsumoBombaINT",
      "Caudal2BombaRET",  "PotenciaEspecificaRET",  "ConsumoBombaRET",  "Caudal2VentUTC",   "PotenciaEspecificaVentUTC",
      "ConsumoVentUTC",   "Caudal2VentUTR",         "PotenciaEspecificaVentUTR", "ConsumoVentUTR"};
  ASSERT_EQ(hojas.size(), 16 + esperadas.size());
  EXPECT_EQ(std::vector<std::string>(hojas.begin() + 16, hojas.end()), esperadas);
  const std::map<std::string, std::string> valores = {
      {"Caudal2BombaSBZ", "0,10"},       {"PotenciaEspecificaSBZ", "196,00"}, {"ConsumoBombaSBZ", "0,75"},
      {"PotenciaEspecificaGEN1", "196,44"}, {"ConsumoBombaGEN1", "1,50"},     {"PotenciaEspecificaGEN2", "196,44"},
      {"PotenciaEspecificaDEP", "196,44"}, {"Caudal2BombaINT", "0,20"},        {"PotenciaEspecificaINT", "196,00"},
      {"Caudal2BombaRET", "0,00"},       {"PotenciaEspecificaRET", "0,00"},   {"ConsumoBombaRET", "0,03"},
      {"Caudal2VentUTC", "450,00"},      {"PotenciaEspecificaVentUTC", "0,05"}, {"ConsumoVentUTC", "12,50"},
      {"Caudal2VentUTR", "450,00"},      {"PotenciaEspecificaVentUTR", "0,05"}, {"ConsumoVentUTR", "3,00"}};
  for (const auto& [h, v] : valores) EXPECT_EQ(Valor(u.registro, h.c_str()), v) << h;
}

TEST(ResultadosSistema, BombasDeFrioYCalor) {
  UnSistema u("Calefaccion+Refrigeracion", ConBombas(), {});
  const std::vector<std::string> hojas = HojasResultado(u.registro);
  ASSERT_EQ(hojas.size(), 20u + 30u);
  const std::vector<std::string> primeras(hojas.begin() + 20, hojas.begin() + 32);
  EXPECT_EQ(primeras, (std::vector<std::string>{"Caudal2BombaSBZR", "PotenciaEspecificaSBZR", "ConsumoBombaSBZR",
                                                "Caudal2BombaSBZC", "PotenciaEspecificaSBZC", "ConsumoBombaSBZC",
                                                "Caudal2BombaGEN1R", "PotenciaEspecificaGEN1R", "ConsumoBombaGEN1R",
                                                "Caudal2BombaGEN1C", "PotenciaEspecificaGEN1C", "ConsumoBombaGEN1C"}));
  EXPECT_EQ(Valor(u.registro, "Caudal2BombaSBZ"), "<ninguno>");
  EXPECT_EQ(Valor(u.registro, "Caudal2BombaSBZR"), Valor(u.registro, "Caudal2BombaSBZC"));
  EXPECT_EQ(Valor(u.registro, "PotenciaEspecificaSBZR"), "196,00");
  EXPECT_EQ(Valor(u.registro, "ConsumoBombaSBZR"), "0,25");
  EXPECT_EQ(Valor(u.registro, "ConsumoBombaSBZC"), "0,50");
  EXPECT_EQ(Valor(u.registro, "ConsumoBombaGEN1R"), "1,00");
  EXPECT_EQ(Valor(u.registro, "ConsumoBombaGEN1C"), "0,50");
}

// Efficiencies of 0 (a project file can bring them): no power, and never a
// text that is not a number.
TEST(ResultadosSistema, RendimientosNulos) {
  Instalaciones r = ConBombas();
  r.RendSBZ = 0;
  r.rendVent = 0;
  UnSistema u("Calefaccion", r, {});
  EXPECT_EQ(Valor(u.registro, "Caudal2BombaSBZ"), "0,10");
  EXPECT_EQ(Valor(u.registro, "PotenciaEspecificaSBZ"), "0,00");
  EXPECT_EQ(Valor(u.registro, "PotenciaEspecificaVentUTC"), "0,00");
  EXPECT_EQ(Valor(u.registro, "PotenciaEspecificaVentUTR"), "0,00");
}

// The demand table of the building written, read again for every system.
TEST(ResultadosSistema, DemandaDelEdificioEscrito) {
  Entorno en;
  ConFuenteFija fuente;
  en.Gestor().CrearMejora("Mejora_1");
  for (const char* n : {"Viejo", "Mejora_1"}) {
    AnadirSistema(en.Edif(n), "Calefaccion", Estacional("Rend. estacional", 2, "GasNatural"), "A");
    AnadirSistema(en.Edif(n), "Calefaccion", Estacional("Rend. estacional", 4, "GasNatural"), "B");
    DarResultados(en.Edif(n));
  }
  fuente.f().Poner("Viejo", VistaDemanda(), R::SGDemanda_Mensual, 14, 2, "40,00");
  fuente.f().Poner("Mejora_1", VistaDemanda(), R::SGDemanda_Mensual, 14, 2, "12,34");
  XMLNode raiz = en.Escribir();
  const char* esperado[2][2] = {{"40,00", "20,00"}, {"12,34", "6,17"}};
  for (int v = 0; v < 2; ++v)
    for (int s = 0; s < 2; ++s) {
      XMLNode r = Seccion(raiz, "Instalaciones", v).getChildNode("Tipo_sistema", s);
      EXPECT_EQ(Valor(r, "CaleTotalProducido_1"), esperado[v][0]);
      EXPECT_EQ(Valor(r, "EnergiaConsumidaEnCale_1"), s == 0 ? esperado[v][1] : (v == 0 ? "10,00" : "3,09"));
    }
}

}  // namespace
}  // namespace prueba_escritor
