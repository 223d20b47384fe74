#pragma once
// A stand-in for the engine's calculation object: it registers itself with
// its building as the real one does, holds one result number and counts how
// many objects are alive and how often their results were cleared.

#include "app/model/edificio.h"

class calculo {
 public:
  explicit calculo(Edificio& e) : edificio(&e) {
    e.SetCalculo(this);
    ++vivos;
  }
  ~calculo() { --vivos; }

  Edificio* edificio;
  float EmisionesTotales = 0;
  int resultadosBorrados = 0;

  static inline int vivos = 0;
};

inline GanchosCalculo GanchosDePrueba() {
  GanchosCalculo g;
  g.Crear = [](Edificio& e) { new calculo(e); };
  g.Destruir = [](calculo* c) { delete c; };
  g.BorrarResultados = [](calculo& c) {
    c.EmisionesTotales = 0;
    ++c.resultadosBorrados;
  };
  return g;
}

// Installs the stand-in engine for a test.
class MotorDePrueba {
 public:
  MotorDePrueba() : ganchos_(GanchosDePrueba()) {}

 private:
  GanchosCalculoActuales ganchos_;
};

// A building with results stored as a finished run leaves them.
inline void SimularResultados(Edificio& e, float emisiones = 12.5f) {
  e.GetCalculo()->EmisionesTotales = emisiones;
  e.MarcarConResultados();
}
