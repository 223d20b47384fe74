#pragma once
// Layered constructions for the condensation tests: a facade wall and a flat
// roof of the construction catalogue (data/constructions/compositions.csv),
// exterior layer first, with their U worked out from the layers.

#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/model/edificio.h"

namespace capas_prueba {

struct Capa {
  const char* nombre;
  float espesor, conductividad, resistencia, mu;
};

// "LP + cámara + 4 cm XPS + LH doble (CEC F 3.02)".
inline const std::vector<Capa> kMuro = {
    {"Mortero de cemento o cal para albañilería y para revoco/enlucido 1800 < d < 2000", 0.02f, 1.3f, 0.015f, 10},
    {"1/2 pie LP métrico o catalán 40 mm < G < 60 mm", 0.115f, 0.68f, 0.169f, 10},
    {"Cámara de aire sin ventilar vertical", 0.02f, 0.0f, 0.17f, 1},
    {"XPS Expandido con dióxido de carbono CO2 [ 0.034 W/[mK]]", 0.04f, 0.034f, 1.176f, 20},
    {"Tabicón de LH doble [60 mm < E < 90 mm]", 0.07f, 0.469f, 0.149f, 10},
    {"Enlucido de yeso 1000 < d < 1300", 0.02f, 0.57f, 0.035f, 6}};

// "Cubierta transitable convencional 6 cm EPS (CEC C 01con)".
inline const std::vector<Capa> kCubierta = {
    {"Plaqueta o baldosa cerámica", 0.015f, 1.0f, 0.015f, 30},
    {"Mortero de cemento o cal para albañilería y para revoco/enlucido d >2000", 0.04f, 1.8f, 0.022f, 10},
    {"Cloruro de polivinilo [PVC]", 0.002f, 0.17f, 0.012f, 50000},
    {"EPS Poliestireno Expandido [ 0.037 W/[mK]]", 0.06f, 0.037f, 1.622f, 20},
    {"Hormigón con áridos ligeros 1800 < d < 2000", 0.07f, 1.35f, 0.052f, 60},
    {"FU Entrevigado cerámico -Canto 250 mm", 0.25f, 0.893f, 0.280f, 10},
    {"Enlucido de yeso d < 1000", 0.015f, 0.4f, 0.037f, 6}};

// The slot `tipo` gets the layers, the name and the U of the layers with
// surface resistances rsi + rse.
inline void PonerCapas(Edificio& e, const std::string& tipo, const std::string& nombre,
                       const std::vector<Capa>& capas, float rsiMasRse) {
  composicion* c = e.GetComposicion(FunBas->IndiceTipoElemento(tipo));
  while (c->NumCapas() > 0) c->QuitarCapa(0);
  c->NombreComposicion = nombre;
  float R = rsiMasRse;
  for (const Capa& k : capas) {
    e.AnadirMaterial(new material(k.nombre, k.espesor, k.conductividad, 1000, 1000, "", k.resistencia, k.mu, "",
                                  "", "SI", "M"),
                     c);
    R += k.conductividad != 0.0f ? k.espesor / k.conductividad : k.resistencia;
  }
  c->U = 1.0f / R;
}

// The facade wall and the flat roof of the certified building, layered.
inline void CapasDelEdificio(Edificio& e) {
  PonerCapas(e, "MuroExt1", "LP + cámara + 4 cm XPS + LH doble (CEC F 3.02)", kMuro, 0.04f + 0.13f);
  PonerCapas(e, "TechoExt1", "Cubierta transitable convencional 6 cm EPS (CEC C 01con)", kCubierta, 0.04f + 0.10f);
  e.InvalidarResultados();
}

}  // namespace capas_prueba
