// The hourly variables of a real run: the work files a certification of the
// test building leaves are found by the engine's path functions and read
// back with the values the run kept in memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/engine/horarios/horarios_arbol.h"
#include "app/engine/horarios/horarios_ficheros.h"
#include "app/engine/horarios/horarios_lector.h"
#include "app/engine/horarios/horarios_nombres.h"
#include "app/engine/nucleo/nucleo_fichero_horario.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"

namespace {

TEST(VariablesHorariasFicheroHorario, NombrePorVariante) {
  const std::pair<const char*, const char*> casos[] = {
      {"Viejo", "PruebaBis.xml"},         {"Mejora_1", "PruebaBisR1.xml"}, {"Mejora_5", "PruebaBisR5.xml"},
      {"Referencia", "PruebaBisReferencia.xml"}, {"Mejora_6", ""},       {"viejo", ""},
  };
  for (const auto& [variante, fichero] : casos) EXPECT_EQ(motor::NombreFicheroHorario(variante), fichero) << variante;
}

class VariablesHorariasEjecucion : public prueba::ConDatosDelPrograma {};

TEST_F(VariablesHorariasEjecucion, LoQueLaEjecucionEscribeSeLeeIgual) {
  proyecto_prueba::PrepararEdificio(Activo(), 4);
  ::Certificacion c;
  ASSERT_EQ(c.CertificarVariantes(), ::Certificacion::Resultado::Completa);
  ASSERT_TRUE(std::filesystem::exists(motor::RutaFicheroHorario(&Activo())));
  EXPECT_EQ(motor::RutaFicheroHorario(&Activo()), Database("PruebaBis.xml"));

  horarios::ArbolVariables arbol;
  ASSERT_TRUE(horarios::ConstruirArbolVariables(Activo(), &arbol));
  ASSERT_GE(arbol.size(), 2u);
  EXPECT_EQ(arbol[1].texto, "Demanda calef+refrig. DT(kWh)");

  const horarios::FicherosHorarios f = horarios::AbrirFicherosHorarios(Activo());
  ASSERT_TRUE(f.Abiertos());
  host.Limpiar();
  horarios::LectorVariables lector(Activo(), f.prueba, f.pruebaBis);
  const Recinto& zona = *Activo().GetRecinto(0);
  const horarios::VariableHoraria tse = lector.Resolver("Temp.seca TSE(ºC)");
  const horarios::VariableHoraria dt = lector.Resolver("Demanda calef+refrig. DT(kWh)");
  const horarios::VariableHoraria tcr = lector.Resolver("Termostato Calefacción TCR(ºC)");
  for (int h : {1, 12, 4000, 8760}) {
    SCOPED_TRACE(h);
    // The file holds the run's values with two decimals.
    EXPECT_NEAR(lector.Leer(tse, h), Calculo().TSE[static_cast<std::size_t>(h)], 0.006f);
    EXPECT_NEAR(lector.Leer(tcr, h), Calculo().TCR[static_cast<std::size_t>(h)], 0.006f);
    EXPECT_FLOAT_EQ(lector.Leer(dt, h), zona.DemandaRefrigeracionHoraria[static_cast<std::size_t>(h)] +
                                            zona.DemandaCalefaccionHoraria[static_cast<std::size_t>(h)]);
  }
  // Every fixed variable of the tree gives a finite value at every hour, but
  // the hot-water flows and temperature, which only a building with a
  // hot-water system writes: they give none (empty cells, no line).
  const std::vector<std::string> sinSistemaACS = {"Caudal agua a 60ºC CW60(l/h)", "Temp. agua caliente TWC(ºC)",
                                                   "Caudal agua caliente CWT(l/h)"};
  for (const horarios::NodoVariable& n : arbol) {
    if (n.nivel != 1 || !horarios::EsVariableFija(n.texto)) continue;
    const bool conValor = std::find(sinSistemaACS.begin(), sinSistemaACS.end(), n.texto) == sinSistemaACS.end();
    const horarios::VariableHoraria v = lector.Resolver(n.texto);
    for (int h : {1, 4380, 8760}) {
      float x = -1.0f;
      EXPECT_EQ(lector.Leer(v, h, &x), conValor) << n.texto << " " << h;
      EXPECT_TRUE(std::isfinite(x)) << n.texto;
    }
  }
  EXPECT_TRUE(host.mensajes.empty());
}

}  // namespace
