#pragma once
// The chapters of the building description and what they share: the data
// read once per description from the three buildings, and a block (a
// heading with its heading-written flag) that passes through the line
// routines.

#include <string>

#include "app/model/edificio.h"
#include "app/reports/descripcion/descripcion.h"

namespace descripcion {

// What a description reads of one building: copies of its records, its
// first zone and its counts.
struct DatosEdificio {
  explicit DatosEdificio(const Edificio& e);

  const Edificio& edificio;
  DatosGenerales general;
  Localizacion localizacion;
  Ventilacion ventilacion;
  ObstaculosRemotos obstaculos;
  Construccion construccion;
  const Recinto& zona;
  int huecos;
  int sistemas;

  // The construction of an element type ("MuroExt1" .. "SueloInt4").
  const composicion& Composicion(const char* tipo) const;
};

// The three buildings of one description. In the one-building use the
// three are the same building.
struct Entrada {
  Entrada(bool unEdificio, const Edificio& a, const Edificio& b, const Edificio& d);

  bool unEdificio;
  DatosEdificio A, B, D;
};

// A heading and its heading-written flag, handed to every comparison line.
class Bloque {
 public:
  explicit Bloque(Escritor& e, std::string titulo = {}) : e(e), titulo_(std::move(titulo)) {}

  // A new heading with the flag cleared.
  void Empezar(std::string titulo) {
    titulo_ = std::move(titulo);
    escrito_ = false;
  }
  const std::string& Titulo() const { return titulo_; }
  bool Escrito() const { return escrito_; }
  void PonerEscrito(bool escrito) { escrito_ = escrito; }

  void Numero(const std::string& etiqueta, float a, float b, float d, const std::string& unidad, int decimales,
              const std::string& modo) {
    escrito_ = e.CompararNumero(etiqueta, a, b, d, unidad, decimales, modo, escrito_, titulo_);
  }
  void Texto(const std::string& etiqueta, const std::string& a, const std::string& b, const std::string& d,
             const std::string& modo) {
    escrito_ = e.CompararTexto(etiqueta, a, b, d, modo, escrito_, titulo_);
  }

  Escritor& e;

 private:
  std::string titulo_;
  bool escrito_ = false;
};

// Construction lines of an element type: U value (mode "0", 2 decimals),
// name, and the layers of the active building's construction when it is
// defined.
void LineasConstruccion(Bloque& b, const Entrada& en, const char* tipo, const char* etiquetaU,
                        const char* etiquetaNombre);
// Lines of an interior partition: U value, the name (the active building's
// only when its U value is above zero) and, under the same test, its
// layers when defined.
void LineasParticion(Bloque& b, const Entrada& en, const char* tipo, const char* etiquetaU, const char* etiquetaNombre);

// The chapters, each returning its lines.
Lineas CapituloCondicionesExteriores(const Entrada& en);
Lineas CapituloDatosGlobales(const Entrada& en);
Lineas CapituloSombrasEntorno(const Entrada& en);
Lineas CapituloMuros(const Entrada& en);
Lineas CapituloCubiertas(const Entrada& en);
Lineas CapituloSuelos(const Entrada& en);
Lineas CapituloPuentesTermicos(const Entrada& en);
Lineas CapituloHuecos(const Entrada& en);
// With the photovoltaic, solar-thermal and ventilation sections at its end.
Lineas CapituloInstalaciones(const Entrada& en);
Lineas SeccionesSolarVentilacion(const Entrada& en);
Lineas CapituloCondicionesUso(const Entrada& en);

}  // namespace descripcion
