// The figures of use and ventilation a file keeps that the program works
// out itself, or keeps twice: one outside its range, or a copy unlike the
// field it copies, opens with one box that says what is taken, and the
// check before a run has nothing to refuse.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/project/tests/antiguos_prueba.h"
#include "app/project/tests/ayudas.h"
#include "app/project/tests/sin_sentido_casos.h"

namespace {

using sin_sentido::Cambiar;
using sin_sentido::ConInstalacion;
using sin_sentido::Recorrido;



struct Caso {
  const char* nombre;
  const char* fixture;
  std::function<std::string(const std::string&)> cambio;
  std::string dice;  // the box's line; empty: no box
  float DatosGenerales::*miembro;
  float queda;  // what the building holds
};

TEST(FicherosSinSentido, FigurasDelProgramaDeUsoYVentilacion) {
  LectoresInstalados lectores;
  CarpetaTemporal carpeta;
  const std::vector<Caso> casos = {
      // The fans' yearly energy of the last run.
      {"EnergiaDeVentilacionNegativa", "local_comercial.xml",
       [](const std::string& s) { return ConInstalacion(s, Hoja("WEnergiaFinalVent", "-5")); },
       "Energía final anual de ventilación: -5 kWh no está entre 0 y 1000000000 kWh; es una cifra que el programa "
       "calcula, se toma la del próximo cálculo",
       nullptr, 0},
      {"EnergiaDeVentilacionDada", "local_comercial.xml",
       [](const std::string& s) { return ConInstalacion(s, Hoja("WEnergiaFinalVentUTC", "1234,5")); }, "", nullptr, 0},
      // The installation data's copy of a set-point the use data keep (15 ºC,
      // the reader's for none).
      {"CopiaDelByPassDistinta", "local_comercial.xml",
       [](const std::string& s) { return ConInstalacion(s, Hoja("Teminrec", "18")); },
       "Control del by-pass: T exterior mínima (ºC): los datos de instalaciones guardan 18 ºC y los de uso 15 ºC; se "
       "toma el de los datos de uso",
       &DatosGenerales::Teminrec, 15},
      {"CopiaDelByPassIgual", "local_comercial.xml",
       [](const std::string& s) { return ConInstalacion(s, Hoja("Teminrec", "15")); }, "", &DatosGenerales::Teminrec,
       15},
      // The by-pass fans' power, one leaf in the use data now: earlier saves
      // wrote it there rounded to the watt and with two decimals in the
      // installation data, where the fuller one is read.
      {"VentiladoresByPassEnDosHojas", "local_comercial.xml",
       [](const std::string& s) {
         return ConInstalacion(Cambiar(s, "<Varios/>", "<Varios WRecuperadorr=\"1444\"/>"),
                               Hoja("WRecuperadorr", "1444,44"));
       },
       "", &DatosGenerales::WRecuperadorr, 1444.44f},
      {"VentiladoresByPassDistintos", "local_comercial.xml",
       [](const std::string& s) {
         return ConInstalacion(Cambiar(s, "<Varios/>", "<Varios WRecuperadorr=\"300\"/>"),
                               Hoja("WRecuperadorr", "25,00"));
       },
       "Consumo ventiladores (modo by-pass) (W): los datos de instalaciones guardan 25 W y los de uso 300 W; se toma "
       "el de los datos de uso",
       &DatosGenerales::WRecuperadorr, 300},
      {"VentiladoresByPassSoloEnInstalaciones", "local_comercial.xml",
       [](const std::string& s) { return ConInstalacion(s, Hoja("WRecuperadorr", "1444,44")); }, "",
       &DatosGenerales::WRecuperadorr, 1444.44f},
      {"VentiladoresByPassConTodasSusCifras", "local_comercial.xml",
       [](const std::string& s) { return Cambiar(s, "<Varios/>", "<Varios WRecuperadorr=\"1444,4445\"/>"); }, "",
       &DatosGenerales::WRecuperadorr, 1444.4445f},
      // The VEII of a tertiary building: 100 × 10 W/m2 / 500 lux.
      {"VEIINegativo", "local_comercial.xml",
       [](const std::string& s) { return Cambiar(s, "Lux=\"500\"", "Lux=\"500\" VEII=\"-7\""); },
       "VEII Instalación = 100*(W/m2) / Lux: -7 W/m2 por cada 100lux no está entre 0 y 10000 W/m2 por cada 100lux; es "
       "una cifra que el programa calcula, se toma 2 W/m2 por cada 100lux",
       &DatosGenerales::VEII, 2},
      // A residential building reads no lighting.
      {"IluminanciaDeViviendasNegativa", "bloque_viviendas.xml",
       [](const std::string& s) { return Cambiar(s, "Lux=\"300\"", "Lux=\"-300\""); },
       "Iluminación media en plano horizontal (lux): -300 lux no está entre 1 y 2000 lux ni es 0 («ninguno»); un "
       "edificio residencial no usa la iluminación, se toma ",
       nullptr, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Entorno en;
    ASSERT_TRUE(en.Abrir(carpeta.Escribir(std::string(c.nombre) + ".xml", c.cambio(Recorrido(c.fixture)))));
    if (c.dice.empty()) {
      EXPECT_TRUE(en.host.mensajes.empty()) << ::testing::PrintToString(en.host.Textos());
    } else {
      ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
      EXPECT_NE(en.host.mensajes[0].texto.find(c.dice), std::string::npos) << en.host.mensajes[0].texto;
    }
    if (c.miembro != nullptr) {
      EXPECT_FLOAT_EQ(en.Activo().GetDatosGenerales().*c.miembro, c.queda);
    }
    en.Activo().InvalidarResultados();
    const std::vector<motor::Rechazo> r = motor::RechazosAntesDeCalcular(en.Activo());
    EXPECT_TRUE(r.empty()) << motor::TextoRechazo(r);
  }
}

}  // namespace
