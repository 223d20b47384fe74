// What the hot-water hour cannot calculate as the systems window makes it,
// and what the systems left uncovered: the schemes a file may hold that the
// window does not offer (the hour would deliver nothing, or book a store's
// heat unpaid), the figures a scheme uses at 0, the services with demand and
// no system, and the shares the results and the certification say.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_cobertura.h"
#include "app/engine/instalaciones/instalaciones_rendimiento.h"
#include "app/engine/instalaciones/instalaciones_reparto.h"
#include "app/engine/instalaciones/tests/instalaciones_prueba.h"
#include "app/model/gestor_edif_activo.h"

namespace {

using prueba_instalaciones::Entorno;

// A central boiler with a store, as the window makes it.
Instalaciones CalderaConDeposito() {
  Instalaciones i;
  i.Seleccion = "1 Caldera";
  i.TipoInstalacionesG = "Centralizada/Bloque";
  i.Distribucion = "Intercamb+Depósito";
  i.Alimentacion4 = "Alimentación agua red";
  i.NEquipos = 1;
  i.Volumen = 300;
  i.TaltaD = 60;
  i.TbajaD = 45;
  i.EfiIntercamb = 75;
  i.AintermbD = 1.2f;
  i.QcalorCaldera1 = 24;
  i.RendCalor1 = 0.95f;
  i.TimpACS = 60;
  return i;
}

struct CasoEsquema {
  const char* nombre;
  const char* servicio;
  void (*cambio)(Instalaciones&);
  const char* falta;  // a fragment of the one fault; "" for none
};

const CasoEsquema kCasos[] = {
    {"CalderaConDeposito", "ACS", [](Instalaciones&) {}, ""},
    {"CalderaConSerpentin", "ACS", [](Instalaciones& i) { i.Distribucion = "Interacumu+lado_generador"; }, ""},
    {"CalderaDirecto", "ACS", [](Instalaciones& i) { i.Distribucion = "Directo"; }, "la distribución «Directo»"},
    {"CalderaAgua", "ACS", [](Instalaciones& i) { i.Distribucion = "Agua"; }, "la distribución «Agua»"},
    {"CalderaLadoSolar", "ACS", [](Instalaciones& i) { i.Distribucion = "Interacumu+lado_solar"; },
     "«Interacumu+lado_solar»"},
    {"DepositoSinAlimentacion", "ACS", [](Instalaciones& i) { i.Alimentacion4 = ""; }, "la alimentación «»"},
    {"ConsignasCero", "ACS",
     [](Instalaciones& i) {
       i.TaltaD = 0;
       i.TbajaD = 0;
     },
     "temperaturas de consigna del depósito (alta 0 ºC, baja 0 ºC)"},
    {"ConsignaBajaCero", "ACS", [](Instalaciones& i) { i.TbajaD = 0; }, "baja 0 ºC"},
    // The window's edits take 46 to 90 ºC above and 45 to 90 ºC below.
    {"Consignas20y15", "ACS",
     [](Instalaciones& i) {
       i.TaltaD = 20;
       i.TbajaD = 15;
     },
     "(alta 20 ºC, baja 15 ºC) están fuera de lo que acepta la ventana de sistemas (alta de 46 ºC a 90 ºC, "
     "baja de 45 ºC a 90 ºC)"},
    {"ConsignasMinimas", "ACS",
     [](Instalaciones& i) {
       i.TaltaD = 46;
       i.TbajaD = 45;
     },
     ""},
    {"ConsignasMaximas", "ACS",
     [](Instalaciones& i) {
       i.TaltaD = 90;
       i.TbajaD = 90;
     },
     ""},
    {"ConsignaAltaPorEncima", "ACS", [](Instalaciones& i) { i.TaltaD = 90.5f; }, "(alta 90,5 ºC, baja 45 ºC)"},
    {"ConsignaBajaPorDebajo", "ACS", [](Instalaciones& i) { i.TbajaD = 44; }, "(alta 60 ºC, baja 44 ºC)"},
    // A damaged value reads as a number, not as its 31 digits.
    {"ConsignaAltaDanada", "ACS", [](Instalaciones& i) { i.TaltaD = 1e30f; }, "(alta 1E30 ºC, baja 45 ºC)"},
    {"ConsignaAltaSinNumero", "ACS", [](Instalaciones& i) { i.TaltaD = std::nanf(""); }, "(alta "},
    {"CalentadorCentral", "ACS",
     [](Instalaciones& i) {
       i.Seleccion = "1 Calentador";
       i.Distribucion2 = "Directo";
       i.Alimentacion = "Alimentación agua red";
     },
     "sólo puede ser individual"},
    {"CalentadorIndividual", "ACS",
     [](Instalaciones& i) {
       i.Seleccion = "1 Calentador";
       i.TipoInstalacionesG = "Individual/Vivienda";
       i.Distribucion2 = "Directo";
       i.Alimentacion = "Alimentación agua red";
     },
     ""},
    {"EstacionalEnACS", "ACS", [](Instalaciones& i) { i.Seleccion = "Rend. estacional (agua)"; },
     "«Rend. estacional (agua)» no calienta el ACS"},
    {"TermoEnRed", "ACS",
     [](Instalaciones& i) {
       i.Seleccion = "1 Termo electrico";
       i.QApoyoEquipo = 2;
     },
     ""},
    // A combined boiler without a store heats the draw itself (and burns for it).
    {"MixtaSinDeposito", "ACS+Calefaccion", [](Instalaciones& i) { i.Distribucion = "Agua"; }, ""},
    {"MixtaDepositoConsignasCero", "ACS+Calefaccion",
     [](Instalaciones& i) {
       i.Distribucion = "Depósito";
       i.Alimentacion = "Alimentación agua red";
       i.TaltaD = 0;
     },
     "alta 0 ºC"},
    {"MixtaEquipoDeFrio", "ACS+Calefaccion", [](Instalaciones& i) { i.Seleccion = "Equipo Split"; },
     "«Equipo Split» no calienta el ACS"},
    {"ServicioSinHoraDeACS", "ACS+Calefaccion+Refrigeracion", [](Instalaciones&) {}, "no tiene cálculo de ACS"},
    {"SoloCalefaccion", "Calefaccion", [](Instalaciones& i) { i.Distribucion = "Directo"; }, ""},
};

class EsquemaACS : public ::testing::TestWithParam<CasoEsquema> {};

// Named at open and refused before a run: the same fault, once.
TEST_P(EsquemaACS, NoProducibleSeNombraYSeRechaza) {
  const CasoEsquema& c = GetParam();
  Instalaciones i = CalderaConDeposito();
  c.cambio(i);
  const std::vector<std::string> faltas = instal::EsquemaNoProducible(c.servicio, i);
  Entorno en;
  en.Sistema(c.servicio, i);
  const std::vector<motor::Rechazo> rechazos = instal::RechazosEsquemas(*en.edificio);
  if (std::string(c.falta).empty()) {
    EXPECT_TRUE(faltas.empty()) << faltas.front();
    EXPECT_TRUE(rechazos.empty()) << rechazos.front().motivo;
    return;
  }
  ASSERT_EQ(faltas.size(), 1u);
  EXPECT_NE(faltas[0].find(c.falta), std::string::npos) << faltas[0];
  ASSERT_EQ(rechazos.size(), 1u);
  EXPECT_EQ(rechazos[0].motivo, faltas[0] + ".");
  // The field of the panel that mends it: the set-points, or the scheme.
  const bool consignas = faltas[0].find("temperaturas de consigna") != std::string::npos;
  const char* campo = i.TaltaD >= 46 && i.TaltaD <= 90 ? "Temp. consigna baja (ºC)"
                      : i.TbajaD >= 45 && i.TbajaD <= 90 ? "Temp. consigna alta (ºC)"
                                                         : "Temp. consigna alta (ºC) y baja (ºC)";
  EXPECT_EQ(rechazos[0].campo, consignas ? campo : "Tipo de generador, distribución y alimentación");
  EXPECT_EQ(rechazos[0].sistema, "S1");
  EXPECT_EQ(rechazos[0].instalacion, 1);
  EXPECT_EQ(rechazos[0].ventana, "Instalaciones");
}

INSTANTIATE_TEST_SUITE_P(Casos, EsquemaACS, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoEsquema>& i) { return std::string(i.param.nombre); });

// A central hot-water system beside an individual one, or a second central
// one (which the window never makes), would heat the draw twice: refused
// once, naming the central system (the second of two), its installation and
// the typology. One typology alone with one central system at most, or a
// central system without hot water, is no fault.
TEST(ACSDeDosTipologias, CentralJuntoAIndividualSeRechaza) {
  struct Sistema {
    const char* servicio;
    const char* tipologia;
  };
  struct Caso {
    std::vector<Sistema> sistemas;  // named S1, S2 ... in order
    const char* central;            // the system refused; "" for none
  };
  const char* const I = "Individual/Vivienda";
  const char* const C = "Centralizada/Bloque";
  const Caso casos[] = {
      {{{"ACS", I}, {"ACS", C}}, "S2"},
      {{{"ACS", C}, {"ACS", I}}, "S1"},
      {{{"ACS", I}, {"ACS+Calefaccion", C}}, "S2"},
      {{{"ACS+Calefaccion", I}, {"ACS", C}}, "S2"},
      {{{"ACS", I}, {"ACS", I}}, ""},
      {{{"ACS", I}, {"Calefaccion", C}}, ""},
      {{{"ACS", C}}, ""},
      {{{"ACS", C}, {"ACS", C}}, "S2"},
      {{{"ACS+Calefaccion", C}, {"ACS", C}}, "S2"},
      {{{"ACS", C}, {"Calefaccion", C}, {"ACS+Calefaccion", C}}, "S3"},
      {{{"ACS", I}, {"ACS", C}, {"ACS", C}}, "S3"},
  };
  for (const Caso& c : casos) {
    Entorno en;
    std::string traza;
    for (const Sistema& x : c.sistemas) {
      Instalaciones i = CalderaConDeposito();
      i.TipoInstalacionesG = x.tipologia;
      if (std::string(x.servicio) == "ACS+Calefaccion") i.Distribucion = "Depósito";
      en.Sistema(x.servicio, i);
      traza += std::string(x.servicio) + " " + x.tipologia + "; ";
    }
    SCOPED_TRACE(traza);
    const std::vector<motor::Rechazo> rechazos = instal::RechazosEsquemas(*en.edificio);
    if (std::string(c.central).empty()) {
      EXPECT_TRUE(rechazos.empty()) << rechazos.front().motivo;
      EXPECT_FALSE(instal::RepartirACS(*en.edificio).doble);
      continue;
    }
    ASSERT_EQ(rechazos.size(), 1u);
    EXPECT_EQ(rechazos[0].sistema, c.central);
    EXPECT_EQ(rechazos[0].instalacion, 1);
    EXPECT_EQ(rechazos[0].campo, "Tipología instalación");
    // The other system that heats the draw: the first central one, else the
    // individual one.
    std::string otro, primeraCentral;
    for (std::size_t k = 0; k < c.sistemas.size(); ++k) {
      const std::string nombre = "S" + std::to_string(k + 1);
      if (std::string(c.sistemas[k].servicio) == "Calefaccion" || nombre == c.central) continue;
      if (std::string(c.sistemas[k].tipologia) == C && primeraCentral.empty()) primeraCentral = nombre;
      if (std::string(c.sistemas[k].tipologia) == I && otro.empty()) otro = nombre;
    }
    const std::string motivo =
        primeraCentral.empty()
            ? "centralizada de ACS y el edificio tiene también una individual (sistema «" + otro + "»)"
            : "es una segunda instalación centralizada de ACS (la primera es la del sistema «" + primeraCentral + "»)";
    EXPECT_NE(rechazos[0].motivo.find(motivo), std::string::npos) << rechazos[0].motivo;
  }
}

// A figure the scheme uses at 0 keeps its generator from heating the water;
// the same figure where the scheme does not use it is no fault.
TEST(FigurasACS, CeroDondeElEsquemaLaUsa) {
  struct Caso {
    const char* servicio;
    const char* distribucion;
    void (*cero)(Instalaciones&);
    const char* campo;  // "" for no refusal
  };
  const Caso casos[] = {
      {"ACS", "Intercamb+Depósito", [](Instalaciones& i) { i.EfiIntercamb = 0; }, "Eficiencia intercambiador (%)"},
      {"ACS", "Interacumu+lado_generador", [](Instalaciones& i) { i.EfiIntercamb = 0; }, ""},
      {"ACS", "Interacumu+lado_generador", [](Instalaciones& i) { i.AintermbD = 0; }, "Área intercamb (m2)"},
      {"ACS", "Intercamb+Depósito", [](Instalaciones& i) { i.AintermbD = 0; }, ""},
      {"ACS+Calefaccion", "Depósito", [](Instalaciones& i) { i.EfiIntercamb = 0; }, "Eficiencia intercambiador (%)"},
      {"ACS+Calefaccion", "Interacumulador", [](Instalaciones& i) { i.AintermbD = 0; }, "Área intercamb (m2)"},
      {"ACS+Calefaccion", "Interacumulador", [](Instalaciones& i) { i.EfiIntercamb = 0; }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.servicio) + " " + c.distribucion);
    Instalaciones i = CalderaConDeposito();
    i.Distribucion = c.distribucion;
    i.Alimentacion = "Alimentación agua red";
    c.cero(i);
    Entorno en;
    en.Sistema(c.servicio, i);
    const std::vector<motor::Rechazo> r = instal::RechazosEsquemas(*en.edificio);
    if (std::string(c.campo).empty()) {
      EXPECT_TRUE(r.empty()) << r.front().motivo;
      continue;
    }
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].campo, c.campo);
  }
  // An electric tank without its resistance, a dedicated heat pump without its SCOP.
  Instalaciones termo;
  termo.Seleccion = "1 Termo electrico";
  termo.Alimentacion4 = "Alimentación agua red";
  termo.Volumen = 100;
  termo.TaltaD = 60;
  termo.TbajaD = 45;
  Instalaciones dedicada;
  dedicada.Seleccion = "1 BC aire-agua dedicada";
  for (auto [i, campo] : {std::pair{termo, "Resist.apoyo (kW)"}, std::pair{dedicada, "SCOP"}}) {
    Entorno en;
    en.Sistema("ACS", i);
    const std::vector<motor::Rechazo> r = instal::RechazosEsquemas(*en.edificio);
    ASSERT_EQ(r.size(), 1u) << campo;
    EXPECT_EQ(r[0].campo, campo);
  }
}

// A heat pump or air-to-air unit read with an electric input of 0 would
// heat or cool for free: refused before the run, naming the field. A unit
// with its inputs passes, and a figure its kind does not use is no fault.
TEST(FigurasGenerador, ConsumoElectricoCero) {
  struct Caso {
    const char* servicio;
    const char* seleccion;
    float Instalaciones::*campo;  // set to 0; nullptr for none
    const char* rechazo;          // the field named; "" for no refusal
  };
  using I = Instalaciones;
  const Caso casos[] = {
      {"Calefaccion", "1 BC aire-agua", nullptr, ""},
      {"Calefaccion", "1 BC aire-agua", &I::WeCalor1, "Pot. eléctrica (kW)"},
      {"ACS", "1 BC aire-agua", &I::WeCalor1, "Pot. eléctrica (kW)"},
      {"Refrigeracion", "Equipo Split", nullptr, ""},
      {"Refrigeracion", "Equipo Split", &I::WeFrio1, "Refrigeración: Consumida (kW)"},
      {"Calefaccion+Refrigeracion", "Equipo Split", &I::WeCalor1, "Pot. eléctrica (kW)"},
      {"Calefaccion+Refrigeracion", "Equipo Split", &I::WeFrio1, "Refrigeración: Consumida (kW)"},
      {"Refrigeracion", "Equipo Split", &I::WeCalor1, ""},
      {"Calefaccion", "1 Caldera", &I::WeCalor1, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.servicio) + " " + c.seleccion);
    Instalaciones i = CalderaConDeposito();
    i.Seleccion = c.seleccion;
    i.TipoInstalacionesG = "Individual/Vivienda";
    i.QcalorBC1 = 10;
    i.WeCalor1 = 3;
    i.QFrioTot1 = 8;
    i.QFrioSen1 = 6;
    i.WeFrio1 = 3;
    if (c.campo != nullptr) i.*c.campo = 0;
    Entorno en;
    en.Sistema(c.servicio, i);
    const std::vector<motor::Rechazo> r = instal::RechazosEsquemas(*en.edificio);
    if (std::string(c.rechazo).empty()) {
      EXPECT_TRUE(r.empty()) << r.front().motivo;
      continue;
    }
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].campo, c.rechazo);
    EXPECT_EQ(r[0].ventana, "Instalaciones");
  }
}

// The shares the results show and the certification says: the yearly sums
// of a run over the demand, with the part of every system that left some.
TEST(Cobertura, PorcentajesPorServicioYSistema) {
  Entorno en;
  en.Datos([](DatosGenerales& d) { d.Equipos_Defecto = "NO"; });
  Instalaciones split;
  split.Seleccion = "Equipo Split";
  en.Sistema("Calefaccion+Refrigeracion", split, 0, 100, 100);
  en.Sistema("ACS", CalderaConDeposito(), 100, 0, 0);
  // A year of 1000 kWh of heating, of which the split left 826; 400 kWh of
  // cooling, of which 282,4 (so 70,6 %); 2000 kWh of hot water, all covered.
  en.c->RepartirSuperficieSistemas();
  BaseCalculo b = en.c->Base();
  b.DemandaAnualCalefaccion = 1000;
  b.NoCubiertaAnualCalefaccion = 826;
  b.DemandaAnualRefrigeracion = 400;
  b.NoCubiertaAnualRefrigeracion = 282.4f;
  b.DemandaAnualACS = 2000;
  b.NoCubiertaAnualACS = 0;
  b.EmisionesTotales = 10;
  b.DemandaCalefaccion[0] = -10;
  en.c->Base() = b;
  const std::array<instal::CoberturaServicio, 3> c = instal::CoberturaServicios(*en.edificio);
  EXPECT_NEAR(c[1].Porcentaje(), 100.0 * 826 / 1000, 1e-4);
  EXPECT_NEAR(c[2].Porcentaje(), 100.0 * 282.4 / 400, 1e-4);
  EXPECT_EQ(c[0].Porcentaje(), 0.0f);
  EXPECT_EQ(instal::TextoPorcentaje(c[1].Porcentaje()), "82,6 %");
  EXPECT_EQ(instal::TextoPorcentaje(c[2].Porcentaje()), "70,6 %");
  EXPECT_EQ(instal::TextoPorcentaje(0), "0 %");
  EXPECT_EQ(instal::TextoCobertura(*en.edificio),
            "Demanda no cubierta por los sistemas: calefacción 82,6 %, refrigeración 70,6 %, ACS 0 %");
  // With default equipment the default equipment covers it: nothing to say.
  en.Datos([](DatosGenerales& d) { d.Equipos_Defecto = "SI"; });
  EXPECT_EQ(instal::TextoCobertura(*en.edificio), "");
}

// Without default equipment a service with demand and no system at all is
// refused after the run, naming the service and both ways out; a system of
// the service, or the default equipment, is no fault.
TEST(Cobertura, ServicioSinSistemaSeRechaza) {
  struct Caso {
    const char* equipos;
    const char* servicio;  // the one system's service
    std::vector<const char*> rechazados;
  };
  const Caso casos[] = {
      {"NO", "ACS", {"calefacción", "refrigeración"}},
      {"NO", "Calefaccion", {"refrigeración"}},
      {"NO", "Calefaccion+Refrigeracion", {}},
      {"SI", "ACS", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.equipos) + " " + c.servicio);
    Entorno en;
    en.Datos(c.equipos[0] == 'N' ? +[](DatosGenerales& d) { d.Equipos_Defecto = "NO"; }
                                 : +[](DatosGenerales& d) { d.Equipos_Defecto = "SI"; });
    en.Sistema(c.servicio, CalderaConDeposito());
    BaseCalculo b = en.c->Base();
    b.DemandaAnualCalefaccion = 5200;
    b.DemandaAnualRefrigeracion = 1300;
    en.c->Base() = b;
    const std::vector<motor::Rechazo> r = instal::RechazosServiciosSinSistema(*en.edificio);
    ASSERT_EQ(r.size(), c.rechazados.size());
    for (std::size_t k = 0; k < r.size(); ++k) {
      EXPECT_NE(r[k].motivo.find(std::string("tiene demanda de ") + c.rechazados[k]), std::string::npos)
          << r[k].motivo;
      EXPECT_NE(r[k].remedio.find(std::string("Añada un sistema de ") + c.rechazados[k]), std::string::npos);
      EXPECT_NE(r[k].remedio.find("\"Con equipos por defecto\""), std::string::npos) << r[k].remedio;
      // The demand named is the service's year, in whole kWh.
      const char* anual = std::string(c.rechazados[k]) == "calefacción" ? "(5200 kWh al año)" : "(1300 kWh al año)";
      EXPECT_NE(r[k].motivo.find(anual), std::string::npos) << r[k].motivo;
    }
  }
}

}  // namespace
