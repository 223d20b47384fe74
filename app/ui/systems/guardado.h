#pragma once
// What the store of a service panel reads: for each service, the edits in
// the order they are stored, each with its key, the field it goes into and
// the decimals it is checked and written back with (those the panel shows
// it with, campos.h); the check of a text against its key without a
// message; the text an edit gets back.

#include <string>
#include <string_view>
#include <vector>

#include "app/model/sistema_residencial.h"

namespace equipos {

enum class ComoGuardar {
  Real,                // a real field
  Entero,              // a whole-number field, truncated
  Equipos,             // NEquipos: written back always, stored only for "Individual/Vivienda", else 1
  EquiposSinEscribir,  // as Equipos, but the edit is neither written back nor read for another typology
};

struct FilaGuardado {
  const char* control;
  const char* clave;
  ComoGuardar como;
  float Instalaciones::*real = nullptr;
  int Instalaciones::*entero = nullptr;
  int decimales = 0;
  int precision = 5;
};

// The rows of a service text ("Calefaccion+Refrigeracion" ... "ACS+Calefaccion+Refrigeracion"),
// in store order; empty for any other text.
const std::vector<FilaGuardado>& FilasGuardado(std::string_view servicio);

// The fields a panel refuses at 0 where they are typed (the entry keeps its
// value): the powers and inputs of the generators, their efficiencies, the
// exchangers' efficiency and coil areas and the store's volume. A generator
// with any of them at 0 delivers nothing.
bool CampoSinCero(float Instalaciones::*campo);

// True when ValidarDato takes the text under the key as it stands (no message).
bool TextoValido(const std::string& texto, const std::string& clave);

// Whether the key asks for a whole number.
bool ClaveEntera(std::string_view clave);

// The text a validated value is written back with: a plain whole number for
// a whole-number key, else fixed notation with the decimals and significant
// digits given.
std::string TextoDevuelto(float valor, std::string_view clave, int decimales, int precision = 5);

}  // namespace equipos
