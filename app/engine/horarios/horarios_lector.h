#pragma once
// The value of an hourly variable at an hour of the year, from its display
// text: the reader's chain of rows maps the text to an attribute of the
// hourly work files or to a series of the building's first zone, with the
// conversion that gives the unit written in the text.
//
// A drawing or a table resolves each text once (LectorVariables::Resolver)
// and then reads hour by hour without copying records or allocating. A text
// that names no variable (a group or system node, a text that differs by
// case or a blank) gives no value, and neither does an hour whose item lacks
// an attribute the row reads or holds it empty: the caller leaves that cell
// empty or draws no point. An attribute that is not a number reads as 0
// after one message per reader, so a broken file shows one box per drawing.

#include <string>
#include <string_view>

#include "app/engine/nucleo/nucleo_comun.h"
#include "app/model/registros.h"
#include "common/xml/xml.h"

class Edificio;
class Recinto;
class SerieHoraria;

namespace horarios {

// An attribute of the hour items, with its position on the first hour's
// item (tried first: the engine writes the attributes in the same order
// every hour).
struct AtributoHorario {
  std::string nombre;
  int pista = -1;
};

// A display text resolved against the chain of rows.
class VariableHoraria {
 public:
  // False for a text that names no variable.
  bool EsVariable() const { return fila_ != Fila::Ninguna; }

  enum class Fila : unsigned char {
    Ninguna,
    Atributo,           // the attribute's number × factor
    Fachada,            // irradiation on a vertical façade of azimut_
    AguaRed,            // mains water of the hour's month
    CargaInterna,       // W/m2 of the hour × floor area of the first zone
    CaudalVentilacion,  // ventilation flow of the first zone
    Serie,              // the zone's series × factor
    Demanda,            // cooling plus heating demand
    BulboHumedo,        // zone air
    HumedadRelativa,    // zone air
    ConsumoDefecto,     // default system: heat × 0.001 / efficiency (factor_)
    Captadores,         // irradiation on the solar collectors
    Paneles,            // irradiation on the photovoltaic fields
    Rendimiento,        // heat / consumption
  };

 private:
  friend class LectorVariables;
  Fila fila_ = Fila::Ninguna;
  bool bis_ = false;  // the attributes are read from the zones and installations file
  AtributoHorario a_, b_;    // the attribute read (b_: the consumption of an efficiency)
  const SerieHoraria* serie_ = nullptr;
  const SerieHoraria* serie2_ = nullptr;
  float factor_ = 1.0f;
  float azimut_ = 0.0f;
};

class LectorVariables {
 public:
  // Reads the variables of `e`, the building the window shows (the active
  // building: the zone air takes the active building's altitude), from the
  // roots of its two work files. Its records, its first zone and its engine's
  // default efficiencies and balance factor are taken now.
  LectorVariables(const Edificio& e, XMLNode raizPrueba, XMLNode raizPruebaBis);

  VariableHoraria Resolver(std::string_view texto) const;
  // The value at `hora` (1..8760) in the unit of the text; false, with 0,
  // when there is none.
  bool Leer(const VariableHoraria& v, int hora, float* valor);
  float Leer(const VariableHoraria& v, int hora) {
    float x = 0.0f;
    Leer(v, hora, &x);
    return x;
  }

 private:
  AtributoHorario Atributo(std::string nombre, bool bis) const;
  bool Numero(const XMLNode& item, const AtributoHorario& a, float* x);
  bool Sol(const XMLNode& item, float* azimut, float* cenit, float* directa, float* difusa);

  XMLNode prueba_, pruebaBis_;
  const Recinto* zona_ = nullptr;
  DatosGenerales dg_;
  CondicionesLocalidad condiciones_;
  float renovaciones_ = 0.0f;
  float rendimientoACS_ = 0.0f, rendimientoCalefaccion_ = 0.0f, rendimientoRefrigeracion_ = 0.0f;
  float factorBalance_ = 0.0f;
  float presion_ = 0.0f;
  motor::LectorNumeros numeros_;
};

// The entry for single calls: the value of the active building's variable
// `texto` at `hora`, 0 when the text names no variable or the hour has no
// value (`hayValor` tells which).
float LeerVariableHoraria(int hora, XMLNode raizPrueba, XMLNode raizPruebaBis, std::string texto,
                          bool* hayValor = nullptr);

}  // namespace horarios
