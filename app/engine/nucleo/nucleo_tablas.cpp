// Tables of a run: conversion factors, default installations and the
// climate of the province capital.
//
// A table that lacks a value the run needs stops the run with a message:
// running on with 0 (or with what an earlier run left) would rate the
// building on figures nobody chose.

#include <string>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"

void calculo::LeerFactoresConversion() {
  const std::filesystem::path ruta = motor::RutaLecturaDatos("\\database\\FactoresConversion.xml");
  const XMLNode raiz = motor::AbrirTabla(ruta, "FACTORES_CONVERSION");
  const std::string tabla = "La tabla de factores de conversión " + motor::TextoRuta(ruta);
  const int filas = raiz.nChildNode();
  if (filas < 13)
    motor::Interrumpir(tabla + " tiene " + motor::TextoEntero(filas) +
                       " filas y el cálculo necesita las 13 de los vectores energéticos.");

  BaseCalculo b = Base();
  motor::LectorNumeros lector;
  static constexpr const char* kAtributos[4] = {"CO2", "EPR", "EPNoR", "EPTotal"};
  BaseCalculo::PorVector* bloques[4] = {&b.FactorCO2, &b.FactorEPR, &b.FactorEPNoR, &b.FactorEPTotal};
  // Rows after the thirteenth are not read.
  for (int i = 0; i <= 12; ++i) {
    const XMLNode fila = raiz.getChildNode(i);
    for (std::size_t a = 0; a < 4; ++a) {
      const char* texto = fila.getAttribute(kAtributos[a]);
      if (!motor::TieneValor(texto))
        motor::Interrumpir(tabla + " no tiene el factor \"" + kAtributos[a] + "\" de la fila " +
                           motor::TextoEntero(i + 1) + ".");
      (*bloques[a])[static_cast<std::size_t>(i)] = lector.TextoANumero(texto);
    }
  }
  Base() = b;
}

void calculo::LeerDefecto() {
  const bool terciario = edificio->GetDatosGenerales().PerfilUso >= 3;
  const std::filesystem::path ruta = motor::RutaLecturaDatos("\\database\\Defecto.xml");
  const XMLNode raiz = motor::AbrirTabla(ruta, "DEFECTO");
  const std::string tabla = "La tabla de equipos por defecto " + motor::TextoRuta(ruta);

  BaseCalculo b = Base();
  const XMLNode valores = raiz.getChildNode("DEFECTO");
  if (valores.isEmpty()) motor::Interrumpir(tabla + " no tiene el elemento DEFECTO con los valores por defecto.");
  const char* sufijo = terciario ? "T" : "R";
  auto valor = [&](const char* clave) {
    const std::string nombre = std::string(clave) + sufijo;
    const char* texto = valores.getAttribute(nombre.c_str());
    if (!motor::TieneValor(texto)) motor::Interrumpir(tabla + " no tiene el valor \"" + nombre + "\".");
    return texto;
  };
  motor::LectorNumeros lector;
  b.RendACS = lector.TextoANumero(valor("RENDACS"));
  b.CombACS = valor("COMBACS");
  b.RendCale = lector.TextoANumero(valor("RENDCALE"));
  b.CombCale = valor("COMBCALE");
  b.RendRefri = lector.TextoANumero(valor("RENDREFRI")) * 0.7f;
  b.CombRefri = valor("COMBREFRI");
  Base() = b;
}

void calculo::LeerCapitales() {
  CondicionesLocalidad condiciones = edificio->GetCondicionesLocalidad();
  const Localizacion loc = edificio->GetLocalizacion();
  const std::filesystem::path ruta = motor::RutaLecturaDatos("\\database\\Capitales.xml");
  const XMLNode raiz = motor::AbrirTabla(ruta, "CAPITALES");
  const std::string tabla = "La tabla de capitales de provincia " + motor::TextoRuta(ruta);

  static constexpr const char* kMeses[12] = {"TRENE", "TRFEB", "TRMAR", "TRABR", "TRMAY", "TRJUN",
                                             "TRJUL", "TRAGO", "TRSEP", "TROCT", "TRNOV", "TRDIC"};
  motor::LectorNumeros lector;
  bool encontrada = false;
  const int filas = raiz.nChildNode();
  // Every row of the province counts, in file order: the last one stands.
  for (int i = 0; i < filas; ++i) {
    const XMLNode fila = raiz.getChildNode(i);
    const char* provincia = fila.getAttribute("P");
    if (provincia == nullptr || loc.Provincia != provincia) continue;
    auto numero = [&](const char* clave) {
      const char* texto = fila.getAttribute(clave);
      if (!motor::TieneValor(texto))
        motor::Interrumpir(tabla + " no tiene el valor \"" + clave + "\" de la provincia \"" + loc.Provincia +
                           "\".");
      return lector.TextoANumero(texto);
    };
    DatosCapital capital;
    // The capital's altitude counts in whole metres.
    capital.Cota = static_cast<float>(static_cast<int>(numero("Cota")));
    for (std::size_t m = 0; m < 12; ++m) capital.TR[m] = numero(kMeses[m]);
    capital.TMEDENE = numero("TMEDENE");
    capital.HUMENE = numero("HUMENE");
    CondicionesDeCapital(condiciones, loc.asnm, capital, [](double t) { return FunBas->PresionSaturacion(t); });
    encontrada = true;
  }
  if (!encontrada) {
    motor::Interrumpir(loc.Provincia.empty()
                           ? std::string("El edificio no tiene provincia: sin ella no se conocen la temperatura del "
                                         "agua de red ni el clima de enero de la localidad.")
                           : tabla + " no tiene la provincia \"" + loc.Provincia +
                                 "\": sin ella no se conocen la temperatura del agua de red ni el clima de enero "
                                 "de la localidad.");
  }
  edificio->SetCondicionesLocalidad(condiciones);
}
