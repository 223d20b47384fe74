// Which study cases were computed from the building's present data.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/tests/calculo_de_prueba.h"

namespace {

// A building whose base case and measure 9 were stamped by a study.
void Estudiado(Edificio& e) {
  e.SellarCasoEstudio(1);
  e.SellarCasoEstudio(9);
}

TEST(EstudioVigente, AStampedCaseIsCurrentAndOthersAreNot) {
  MotorDePrueba motor;
  Edificio e;
  for (int n = 0; n < EstudioModificaciones::NumMedidas; ++n) EXPECT_FALSE(e.CasoEstudioVigente(n)) << n;
  Estudiado(e);
  EXPECT_TRUE(e.CasoEstudioVigente(1));
  EXPECT_TRUE(e.CasoEstudioVigente(9));
  EXPECT_FALSE(e.CasoEstudioVigente(3));
  // Numbers outside the record are never current and cannot be stamped.
  EXPECT_FALSE(e.CasoEstudioVigente(-1));
  EXPECT_FALSE(e.CasoEstudioVigente(102));
  EXPECT_THROW(e.SellarCasoEstudio(102), std::out_of_range);
}

struct Cambio {
  const char* que;
  std::function<void(Edificio&)> aplicar;
  bool dejaVigente;
};

TEST(EstudioVigente, OnlyChangesOfCalculationDataMakeTheCasesStale) {
  MotorDePrueba motor;
  const Cambio cambios[] = {
      {"U de un muro", [](Edificio& e) { e.GetComposicion(0)->U = 0.35f; e.InvalidarResultados(); }, false},
      {"ventilación", [](Edificio& e) { auto v = e.GetVentilacion(); v.nrenovventilacion = 0.8f; e.SetVentilacion(v); }, false},
      {"zona nueva", [](Edificio& e) { e.AnadirRecinto(new Recinto()); }, false},
      {"borrado del estudio", [](Edificio& e) { e.BorrarResultadosParaEstudio(); }, true},
      {"derivado en un cálculo", [](Edificio& e) {
         Edificio::EscrituraCalculo escritura(e);
         auto c = e.GetCondicionesLocalidad();
         c.TempExteriorMediaAnual = 14.2f;
         e.SetCondicionesLocalidad(c);
       }, true},
      {"marca de una medida", [](Edificio& e) {
         auto m = e.GetEstudioModificaciones();
         m.Seleccionada()[9] = 1;
         m.precio()[9] = 2000;
         e.SetEstudioModificaciones(m);
       }, true},
      {"fecha de visita", [](Edificio& e) { auto d = e.GetDatosGenerales(); d.FechaVisita1 = "03/05/2024"; e.SetDatosGenerales(d); }, true},
      {"lo mismo otra vez", [](Edificio& e) { e.SetVentilacion(e.GetVentilacion()); }, true},
  };
  for (const Cambio& c : cambios) {
    Edificio e;
    Estudiado(e);
    const unsigned long long version = e.VersionDatos();
    c.aplicar(e);
    EXPECT_EQ(e.CasoEstudioVigente(1), c.dejaVigente) << c.que;
    EXPECT_EQ(e.CasoEstudioVigente(9), c.dejaVigente) << c.que;
    EXPECT_EQ(e.VersionDatos() == version, c.dejaVigente) << c.que;
  }
}

TEST(EstudioVigente, TheStudysClearingEmptiesTheResultsAsAChangeDoes) {
  MotorDePrueba motor;
  Edificio e;
  SimularResultados(e);
  e.BorrarResultadosParaEstudio();
  EXPECT_FALSE(e.TieneResultados());
  EXPECT_EQ(e.GetCalculo()->EmisionesTotales, 0.0f);
  EXPECT_EQ(e.GetCalculo()->resultadosBorrados, 1);
}

TEST(EstudioVigente, ACaseStampedAfterAChangeIsCurrentAgain) {
  MotorDePrueba motor;
  Edificio e;
  Estudiado(e);
  e.InvalidarResultados();
  e.SellarCasoEstudio(9);
  EXPECT_TRUE(e.CasoEstudioVigente(9));
  EXPECT_FALSE(e.CasoEstudioVigente(1));
}

TEST(EstudioVigente, ACopyHasNoCurrentCaseAndAMovedBuildingKeepsItsOwn) {
  MotorDePrueba motor;
  GestorEdifActivo g;
  g.Reiniciar();
  ASSERT_TRUE(g.ActivarEdificio("Viejo"));
  ASSERT_TRUE(g.DuplicarActivo());  // Mejora_1
  ASSERT_TRUE(g.ActivarEdificio("Viejo"));
  ASSERT_TRUE(g.DuplicarActivo());  // Mejora_2
  Estudiado(*g.GetEdificio("Viejo"));
  Estudiado(*g.GetEdificio("Mejora_2"));

  const std::unique_ptr<Edificio> copia = GestorEdifActivo::ClonarEdificio(*g.GetEdificio("Viejo"));
  EXPECT_FALSE(copia->CasoEstudioVigente(1));
  EXPECT_FALSE(copia->CasoEstudioVigente(9));
  EXPECT_TRUE(g.GetEdificio("Viejo")->CasoEstudioVigente(1));

  ASSERT_TRUE(g.EliminarEdificio("Mejora_1"));
  Edificio* movido = g.GetEdificio("Mejora_1");
  ASSERT_NE(movido, nullptr);
  EXPECT_TRUE(movido->CasoEstudioVigente(1));
  EXPECT_TRUE(movido->CasoEstudioVigente(9));
}

}  // namespace
