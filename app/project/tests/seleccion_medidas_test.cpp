// The user's selection of improvement measures (SeleccionMedidasMejora).

#include <gtest/gtest.h>

#include "ayudas.h"

namespace {

EstudioModificaciones Estudio(Entorno& en) { return en.Activo().GetEstudioModificaciones(); }

// A building that held a selection before the read.
void SeleccionPrevia(Entorno& en) {
  EstudioModificaciones est = Estudio(en);
  est.Seleccionada()[5] = 1;
  est.precio()[5] = 300;
  est.amortizacion()[91] = 6;
  est.Reales(44)[3] = 8;  // another block is not the selection's
  en.Activo().SetEstudioModificaciones(est);
}

TEST(SeleccionMedidas, CadaMedidaComoSeEscribio) {
  Entorno en;
  SeleccionPrevia(en);
  LeerEdificio(en, kVersionActual +
                       "<SeleccionMedidasMejora>"
                       "<Medida name=\"3\" seleccionada=\"1\" precio=\"1200.8\" amortizacion=\"7.5\"/>"
                       "<Medida name=\"48\" seleccionada=\"1\" precio=\"0\" amortizacion=\"0\"/>"
                       "<Medida name=\"101\" seleccionada=\"0\" precio=\"15,25\" amortizacion=\"2\"/>"
                       "<Medida name=\"102\" seleccionada=\"1\" precio=\"9\" amortizacion=\"9\"/>"
                       "<Medida name=\"-1\" seleccionada=\"1\"/><Medida name=\"x\" seleccionada=\"1\"/>"
                       "<Medida name=\"7\" seleccionada=\"uno\" precio=\"nan\"/>"
                       "</SeleccionMedidasMejora>");
  const EstudioModificaciones est = Estudio(en);
  EXPECT_EQ(est.Seleccionada()[3], 1.0f);
  EXPECT_EQ(est.precio()[3], 1200.8f);
  EXPECT_EQ(est.amortizacion()[3], 7.5f);
  EXPECT_EQ(est.Seleccionada()[48], 1.0f);  // not among the predefined list, kept all the same
  EXPECT_EQ(est.Seleccionada()[101], 0.0f);
  EXPECT_EQ(est.precio()[101], 15.25f);
  EXPECT_EQ(est.amortizacion()[101], 2.0f);
  // Unlisted measures are cleared; bad values read as 0.
  EXPECT_EQ(est.Seleccionada()[5], 0.0f);
  EXPECT_EQ(est.precio()[5], 0.0f);
  EXPECT_EQ(est.amortizacion()[91], 0.0f);
  EXPECT_EQ(est.Seleccionada()[7], 0.0f);
  EXPECT_EQ(est.precio()[7], 0.0f);
  EXPECT_EQ(est.Reales(44)[3], 8.0f);
  EXPECT_TRUE(en.host.mensajes.empty());
}

TEST(SeleccionMedidas, VaciaNoDejaNadaSeleccionado) {
  Entorno en;
  SeleccionPrevia(en);
  LeerEdificio(en, kVersionActual + "<SeleccionMedidasMejora/>");
  const EstudioModificaciones est = Estudio(en);
  for (int i = 0; i < EstudioModificaciones::NumMedidas; ++i) {
    EXPECT_EQ(est.Seleccionada()[i], 0.0f) << i;
    EXPECT_EQ(est.precio()[i], 0.0f) << i;
    EXPECT_EQ(est.amortizacion()[i], 0.0f) << i;
  }
}

TEST(SeleccionMedidas, LaListaDescriptivaNoBorraNada) {
  // Both elements: the selection comes from SeleccionMedidasMejora alone;
  // the descriptive measure list clears nothing and selects nothing.
  Entorno en;
  LeerEdificio(en, kVersionActual +
                       "<SeleccionMedidasMejora>"
                       "<Medida name=\"5\" seleccionada=\"1\" precio=\"300\" amortizacion=\"4\"/>"
                       "</SeleccionMedidasMejora>"
                       "<MedidasMejora><M name=\"3\" precio=\"10\" amortizacion=\"1\"/>"
                       "<Mejora><Texto name=\"sin numero\"/></Mejora></MedidasMejora>");
  const EstudioModificaciones est = Estudio(en);
  EXPECT_EQ(est.Seleccionada()[5], 1.0f);
  EXPECT_EQ(est.precio()[5], 300.0f);
  EXPECT_EQ(est.amortizacion()[5], 4.0f);
  EXPECT_EQ(est.Seleccionada()[3], 0.0f);
  EXPECT_EQ(est.precio()[3], 0.0f);
}

}  // namespace
