#include "app/engine/motor.h"

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"

GanchosCalculo GanchosMotorCalculo() {
  GanchosCalculo g;
  // The object registers itself with its building.
  g.Crear = [](Edificio& e) { new calculo(&e); };
  g.Destruir = [](calculo* c) { delete c; };
  g.BorrarResultados = [](calculo& c) { c.Base().BorrarResultados(); };
  g.MoverFicheros = [](const char* de, const char* a) { return motor::MoverFicherosDeEdificio(de, a); };
  return g;
}

LectorBaseCalculo LectorMotorCalculo() {
  LectorBaseCalculo l;
  l.LimitesClase = [](const Edificio& e, LimitesClaseEnergetica& limites) {
    const calculo* c = e.GetCalculo();
    if (c == nullptr) return false;
    const BaseCalculo::PorIndicador* bandas[6] = {&c->LimiteAB, &c->LimiteBC, &c->LimiteCD,
                                                  &c->LimiteDE, &c->LimiteEF, &c->LimiteFG};
    for (std::size_t b = 0; b < 6; ++b)
      for (std::size_t i = 0; i < 12; ++i) limites[b][i] = (*bandas[b])[i];
    return true;
  };
  l.EficienciaRecuperadorMejora = [](const Edificio& e) {
    const calculo* c = e.GetCalculo();
    return c != nullptr ? c->MejoraRecuperador : 0.0f;
  };
  return l;
}

void InstalarMotorCalculo() {
  InstalarGanchosCalculo(GanchosMotorCalculo());
  InstalarLectorBaseCalculo(LectorMotorCalculo());
}
