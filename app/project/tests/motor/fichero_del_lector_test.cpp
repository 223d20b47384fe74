// The reader's one-building fixture opened and certified, as a user would
// after giving it what it lacks to be rated (the province as the climate
// table names it). Its systems, as the
// file gives them, would hand over heat nobody pays for: the certification
// stops naming the system, with or without the default equipment, until
// they are mended; then every kWh of final energy reaches a carrier with
// factors, and a building whose figures are 0 is never called rated.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/model/sistema_residencial.h"
#include "app/project/abrir.h"
#include "app/project/operaciones_ventana.h"

namespace {

// The first installation of a system of the building.
Instalaciones& Instalacion(Edificio& e, const std::string& sistema) {
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i)
    if (e.GetSistemaResidencial(i)->GetNombre() == sistema) return *e.GetSistemaResidencial(i)->GetInstalaciones(0);
  throw std::runtime_error("sin el sistema " + sistema);
}

class FicheroDelLector : public prueba::ConDatosDelPrograma {
 protected:
  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaB3.met"));  // the fixture lies in Valencia, B3
  }

  // Opens the fixture and makes it what a user would certify; without its
  // photovoltaic field unless told.
  Edificio& Abrir(const char* equiposPorDefecto, bool fotovoltaica = false) {
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto((prueba::RaizFuentes() / "app/project/tests/fixtures/un_edificio.xml").string(), "Nuevo");
    EXPECT_TRUE(abrir.Abierto());
    EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
    Edificio& e = *Gestor().GetEdificio("Viejo");
    Localizacion l = e.GetLocalizacion();
    l.Provincia = "Valencia/Val\u00e8ncia";
    e.SetLocalizacion(l);
    DatosGenerales d = e.GetDatosGenerales();
    d.Equipos_Defecto = equiposPorDefecto;
    if (!fotovoltaica) {
      d.Existe_fotovoltaica = "No";
      d.Aporte_fotovoltaico_kwh_ano = 0;
      d.PotPico_FV = d.PotPico_FV2 = d.PotPico_FV3 = 0;
    }
    e.SetDatosGenerales(d);
    e.InvalidarResultados();
    return e;
  }

  Certificacion::Resultado Certificar() {
    host.Limpiar();
    Certificacion c;
    return c.CertificarVariantes();
  }

  OperacionesVentanaPrincipal operaciones_;
};

// The office's seasonal heat pump gets the carrier its panel always writes.
// Then the split unit gets a heating capacity below 7 ºC, where the file's
// consumption curve, -0,5 · T², is below 0; then without that term it has no
// consumption curve at all; then it gets consumption curves.
void DespachoElectrico(Edificio& e) { Instalacion(e, "Bomba de calor despacho").CombEst = "Electricidad"; }
void SplitBajo7Grados(Edificio& e) {
  DespachoElectrico(e);
  Instalacion(e, "Split aulas").abQ0 = 0.9f;
}
void SinCurvaDeConsumo(Edificio& e) {
  SplitBajo7Grados(e);
  Instalacion(e, "Split aulas").bbQ2 = 0.0f;
}
void TodoPagado(Edificio& e) {
  SinCurvaDeConsumo(e);
  Instalaciones& split = Instalacion(e, "Split aulas");
  split.baQ0 = 0.3f;
  split.bbQ0 = 0.3f;
  split.bR0 = 0.3f;
}

struct CasoLector {
  const char* nombre;
  void (*cambio)(Edificio&);
  bool fotovoltaica;
  std::vector<const char*> mensaje;  // fragments of the one message
};

const CasoLector kCasos[] = {
    {"TalCual", nullptr, false, {"El sistema «Bomba de calor despacho» consume energía y no tiene combustible"}},
    {"ConsumoNegativoBajo7Grados", SplitBajo7Grados, false, {"El sistema «Split aulas» tendría un consumo negativo"}},
    {"SinCurvaDeConsumo", SinCurvaDeConsumo, false, {"El sistema «Split aulas» daría calor sin consumir energía"}},
    // The file's photovoltaic field (12 250 kWh a year) covers all the
    // electricity the systems use, the reference building's too.
    {"TodoPagadoConLaFotovoltaica", TodoPagado, true,
     {"El cálculo del edificio «Base» ha terminado sin resultados: la energía solar fotovoltaica (",
      "kWh al año) compensa toda la electricidad", "las emisiones son 0 kg CO2/m² año",
      "no se muestra ninguna calificación"}},
};

TEST_F(FicheroDelLector, SeDetieneONoSeCalificaSinResultados) {
  for (const CasoLector& c : kCasos)
    for (const char* defecto : {"NO", "SI"}) {
      SCOPED_TRACE(std::string(c.nombre) + ", equipos por defecto " + defecto);
      Edificio& e = Abrir(defecto, c.fotovoltaica);
      if (c.cambio) c.cambio(e);
      EXPECT_EQ(Certificar(), Certificacion::Resultado::Interrumpida);
      ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
      for (const char* f : c.mensaje)
        EXPECT_NE(host.mensajes[0].texto.find(f), std::string::npos) << f << "\n" << host.mensajes[0].texto;
      EXPECT_FALSE(e.TieneResultados());
      EXPECT_FALSE(e.GetCalculo()->Base().TieneResultados());
    }
}

// Mended and without the photovoltaic field: rated, every month's heating
// final energy is what its carriers and the outside air give, and the
// split unit's electricity pays for the ambient heat.
TEST_F(FicheroDelLector, MendadoSeCalificaYLaEnergiaLlegaASusPortadores) {
  for (const char* defecto : {"NO", "SI"}) {
    SCOPED_TRACE(std::string("equipos por defecto ") + defecto);
    Edificio& e = Abrir(defecto);
    TodoPagado(e);
    ASSERT_EQ(Certificar(), Certificacion::Resultado::Completa) << ::testing::PrintToString(host.Textos());
    const BaseCalculo& b = e.GetCalculo()->Base();
    ASSERT_TRUE(b.TieneResultados());
    EXPECT_GT(b.EmisionesTotales, 0.0f);
    EXPECT_GT(b.EPriNoRTotales, 0.0f);
    EXPECT_FALSE(b.LetraEmisionesTotales.empty());
    float electricidad = 0, ambiente = 0;
    for (std::size_t m = 1; m <= 12; ++m) {
      const float portadores = b.ElecEquiposCalefaccion[m] + b.ElecVentiladoresCalefaccion[m] +
                               b.ElecBombasCalefaccion[m] + b.GasNaturalCalefaccion[m] + b.GasoleoCalefaccion[m] +
                               b.GLPCalefaccion[m] + b.CarbonCalefaccion[m] + b.PelletCalefaccion[m] +
                               b.BiomasaOtrosCalefaccion[m] + b.MedioAmbienteCalefaccion[m] +
                               (defecto == std::string("SI") ? b.DefectoCalefaccion[m] : 0.0f);
      EXPECT_NEAR(b.EFinalCalefaccion[m], portadores, 1e-3f * std::max(1.0f, portadores)) << m;
      EXPECT_GE(b.ElecEquiposCalefaccion[m], 0.0f) << m;
      electricidad += b.ElecEquiposCalefaccion[m];
      ambiente += b.MedioAmbienteCalefaccion[m];
    }
    EXPECT_GT(electricidad, 0.0f);
    EXPECT_GT(ambiente, 0.0f);
    EXPECT_GT(b.EmisionesCalefaccion[0], 0.0f);
  }
}

}  // namespace
