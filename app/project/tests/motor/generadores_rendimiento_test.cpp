// Boilers without efficiency data: the installation as the reader leaves it
// (default curves by boiler type when the file names no maker, the
// catalogue's curves when it does), checked against what the engine's
// efficiency formula makes of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_rendimiento.h"
#include "app/engine/instalaciones/tests/instalaciones_prueba.h"
#include "app/model/gestor_edif_activo.h"
#include "app/project/catalogo_equipos.h"

namespace {

using instal::FaltaRendimiento;

struct Caso {
  const char* nombre;
  const char* servicio;
  const char* seleccion;
  const char* tipo;        // boiler type of the boiler's generator
  bool conFabricante;      // curves of a catalogue model instead of the defaults
  float rendimiento;       // nominal efficiency of the boiler's generator
  int generador;           // the boiler's generator (1 or 2)
  FaltaRendimiento falta;  // for Equipos_Defecto "NO"
};

// The record the reader builds: without maker the default curves of the
// type, with one the model's curves (a part-load and a temperature curve).
Instalaciones Leida(const Caso& c) {
  Instalaciones i;
  i.Seleccion = c.seleccion;
  i.NEquipos = 1;
  i.QcalorCaldera1 = i.QcalorCaldera2 = 24.0f;
  i.QcalorBC1 = 10.0f;
  i.WeCalor1 = 3.0f;
  (c.generador == 2 ? i.TipoGenerador2 : i.TipoGenerador1) = c.tipo;
  (c.generador == 2 ? i.RendCalor2 : i.RendCalor1) = c.rendimiento;
  if (c.conFabricante) {
    i.Fabricante = "Marca";
    i.Modelo = "Modelo 24";
    i.cC0 = 0.93f;
    i.cC1 = 0.07f;
    i.gC0 = 1.02f;
    i.gC1 = -0.001f;
  } else {
    ClaveCatalogoEquipo(i);
  }
  return i;
}

class GeneradoresSinRendimiento : public ::testing::TestWithParam<Caso> {
 protected:
  prueba_instalaciones::Entorno entorno;
};

TEST_P(GeneradoresSinRendimiento, SeAvisaJustoCuandoLaCalderaNoEntregaNada) {
  const Caso& c = GetParam();
  const Instalaciones i = Leida(c);
  EXPECT_EQ(instal::FaltaRendimientoCaldera(c.servicio, i, c.generador), c.falta);

  // The check agrees with the engine: a flagged boiler has an efficiency of
  // 0 at every load and water temperature, an accepted one burns fuel
  // (a cooling-only system asks its boiler for nothing).
  if (std::string(c.servicio) != "Refrigeracion") {
    const float nominal = c.generador == 2 ? i.RendCalor2 : i.RendCalor1;
    for (float carga : {0.2f, 0.5f, 1.0f})
      for (float agua : {0.0f, 60.0f}) {
        const float eta = nominal * entorno.c->CurvaCargaParcialCaldera(carga, i) *
                          entorno.c->CurvaTemperaturaCaldera(agua, i);
        if (c.falta == FaltaRendimiento::Ninguna)
          EXPECT_GT(eta, 0.0f) << carga << " " << agua;
        else
          EXPECT_EQ(eta, 0.0f) << carga << " " << agua;
      }
  }

  // Built into a building: listed with Equipos_Defecto "NO" (or no value),
  // never with "SI", whose default equipment covers the load.
  entorno.Sistema(c.servicio, i);
  for (const char* defecto : {"NO", "", "SI"}) {
    DatosGenerales d = entorno.edificio->GetDatosGenerales();
    d.Equipos_Defecto = defecto;
    entorno.edificio->SetDatosGenerales(d);
    const auto lista = instal::GeneradoresSinRendimiento(*entorno.edificio);
    const bool avisa = c.falta != FaltaRendimiento::Ninguna && std::string(defecto) != "SI";
    ASSERT_EQ(lista.size(), avisa ? 1u : 0u) << defecto;
    EXPECT_EQ(instal::AvisoGeneradoresSinRendimiento(*entorno.edificio).empty(), !avisa) << defecto;
    if (!avisa) continue;
    EXPECT_EQ(lista[0].sistema, "S1");
    EXPECT_EQ(lista[0].generador, c.generador);
    EXPECT_EQ(lista[0].seleccion, c.seleccion);
    EXPECT_EQ(lista[0].tipo, c.tipo);
    EXPECT_EQ(lista[0].falta, c.falta);
  }
}

constexpr FaltaRendimiento kNada = FaltaRendimiento::Ninguna;
constexpr FaltaRendimiento kCurvas = FaltaRendimiento::Curvas;
constexpr FaltaRendimiento kNominal = FaltaRendimiento::RendimientoNominal;

INSTANTIATE_TEST_SUITE_P(
    Calderas, GeneradoresSinRendimiento,
    ::testing::Values(
        Caso{"Condensacion", "ACS+Calefaccion", "1 Caldera", "Condensacion", false, 0.9f, 1, kNada},
        Caso{"BajaTemperatura", "Calefaccion", "1 Caldera", "Baja temperatura", false, 0.9f, 1, kNada},
        Caso{"Convencional", "ACS", "1 Caldera", "Convencional", false, 0.85f, 1, kNada},
        Caso{"Biomasa", "ACS+Calefaccion", "1 Caldera Mixta", "Biomasa", false, 0.8f, 1, kNada},
        Caso{"ConocidaConFabricante", "ACS+Calefaccion", "1 Caldera", "Condensacion", true, 0.9f, 1, kNada},
        Caso{"EstandarSinFabricante", "ACS+Calefaccion", "1 Caldera", "Estandar", false, 0.85f, 1, kCurvas},
        Caso{"EstandarConFabricante", "ACS+Calefaccion", "1 Caldera", "Estandar", true, 0.85f, 1, kNada},
        Caso{"SinTipoCalentador", "ACS", "1 Calentador", "", false, 0.9f, 1, kCurvas},
        Caso{"MixtaDesconocida", "ACS+Calefaccion", "1 Caldera Mixta", "Atmosferica", false, 0.9f, 1, kCurvas},
        Caso{"RendimientoCero", "Calefaccion", "1 Caldera", "Condensacion", false, 0.0f, 1, kNominal},
        Caso{"RendimientoCeroConFabricante", "ACS", "1 Caldera", "Estandar", true, 0.0f, 1, kNominal},
        Caso{"HibridaCalderaEstandar", "ACS+Calefaccion", "1 BC aire-agua + 1 Caldera", "Estandar", false, 0.9f, 2,
             kCurvas},
        Caso{"HibridaCalderaCondensacion", "Calefaccion", "1 BC aire-agua + 1 Caldera", "Condensacion", false, 0.9f,
             2, kNada},
        Caso{"HibridaRendimientoCero", "Calefaccion", "1 BC aire-agua + 1 Caldera", "Convencional", false, 0.0f, 2,
             kNominal},
        // A boiler of a cooling-only system gives no heat to leave uncovered.
        Caso{"ServicioSinCalor", "Refrigeracion", "1 Caldera", "Estandar", false, 0.9f, 1, kNada}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

TEST(GeneradoresSinRendimientoOtros, EquiposQueNoSonCalderasNoSeMiran) {
  prueba_instalaciones::Entorno entorno;
  DatosGenerales d = entorno.edificio->GetDatosGenerales();
  d.Equipos_Defecto = "NO";
  entorno.edificio->SetDatosGenerales(d);
  for (const char* sel : {"Equipo Split", "1 BC aire-agua", "1 Termo electrico", "Radiadores eléctricos"}) {
    Instalaciones i;
    i.Seleccion = sel;
    i.NEquipos = 1;
    i.TipoGenerador1 = "Estandar";
    ClaveCatalogoEquipo(i);
    entorno.Sistema("ACS+Calefaccion", i);
  }
  EXPECT_TRUE(instal::GeneradoresSinRendimiento(*entorno.edificio).empty());
}

TEST(GeneradoresSinRendimientoAviso, NombraSistemaInstalacionGeneradorYTipo) {
  prueba_instalaciones::Entorno entorno;
  DatosGenerales d = entorno.edificio->GetDatosGenerales();
  d.Equipos_Defecto = "NO";
  entorno.edificio->SetDatosGenerales(d);

  Instalaciones buena;
  buena.Seleccion = "1 Caldera";
  buena.TipoGenerador1 = "Condensacion";
  buena.RendCalor1 = 0.9f;
  ClaveCatalogoEquipo(buena);
  Instalaciones estandar = buena;
  estandar.TipoGenerador1 = "Estandar";
  ClaveCatalogoEquipo(estandar);
  Instalaciones cero = buena;
  cero.RendCalor1 = 0.0f;

  auto* s = new SistemaResidencial("Caldera comunitaria", 100, 100, 0, "ACS+Calefaccion");
  s->AnadirInstalaciones(estandar);
  entorno.edificio->AnadirSistemaResidencial(s);
  auto* t = new SistemaResidencial("Calefacción planta baja", 0, 100, 0, "Calefaccion");
  t->AnadirInstalaciones(buena);
  t->AnadirInstalaciones(cero);
  entorno.edificio->AnadirSistemaResidencial(t);

  EXPECT_EQ(instal::AvisoGeneradoresSinRendimiento(*entorno.edificio),
            "Hay generadores sin datos de rendimiento:\n"
            "Sistema \"Caldera comunitaria\", generador 1 (\"1 Caldera\", tipo \"Estandar\"): la caldera no tiene "
            "curva de rendimiento para su tipo, no cubre ninguna demanda.\n"
            "Sistema \"Calefacción planta baja\", instalación 2, generador 1 (\"1 Caldera\", tipo \"Condensación\"): "
            "el rendimiento nominal de la caldera es 0, no cubre ninguna demanda.\n"
            "Elija un tipo de caldera con curva de rendimiento (\"Condensación\", \"Baja temperatura\", "
            "\"Convencional\" o \"Biomasa\") o un equipo del catálogo, indique un rendimiento nominal mayor que 0, o "
            "marque \"Con equipos por defecto\" en la pestaña \"Título\". No se calcula");
}

// A system's name of 100 characters is quoted by its first 40.
TEST(GeneradoresSinRendimientoAviso, UnNombreLargoSeCitaPorSuPrincipio) {
  prueba_instalaciones::Entorno entorno;
  DatosGenerales d = entorno.edificio->GetDatosGenerales();
  d.Equipos_Defecto = "NO";
  entorno.edificio->SetDatosGenerales(d);
  Instalaciones estandar;
  estandar.Seleccion = "1 Caldera";
  estandar.TipoGenerador1 = "Estandar";
  estandar.RendCalor1 = 0.9f;
  ClaveCatalogoEquipo(estandar);
  auto* s = new SistemaResidencial(std::string(100, 'S'), 100, 100, 0, "ACS+Calefaccion");
  s->AnadirInstalaciones(estandar);
  entorno.edificio->AnadirSistemaResidencial(s);
  const std::string aviso = instal::AvisoGeneradoresSinRendimiento(*entorno.edificio);
  EXPECT_NE(aviso.find("\nSistema \"" + std::string(40, 'S') + "… (100 caracteres)\", generador 1 (\"1 Caldera\""),
            std::string::npos)
      << aviso;
  EXPECT_EQ(aviso.find(std::string(41, 'S')), std::string::npos) << aviso;
}

TEST(GeneradoresSinRendimientoAviso, CadaEdificioDelProyectoCuentaYSeNombraConVariantes) {
  prueba_instalaciones::Entorno entorno;  // engine, host and main window for the scope
  GestorEdifActivo g;
  g.Reiniciar();
  auto conCaldera = [](Edificio& e, const char* tipo) {
    DatosGenerales d = e.GetDatosGenerales();
    d.Equipos_Defecto = "NO";
    e.SetDatosGenerales(d);
    Instalaciones i;
    i.Seleccion = "1 Caldera";
    i.TipoGenerador1 = tipo;
    i.RendCalor1 = 0.9f;
    ClaveCatalogoEquipo(i);
    auto* s = new SistemaResidencial("Caldera", 100, 100, 0, "ACS+Calefaccion");
    s->AnadirInstalaciones(i);
    e.AnadirSistemaResidencial(s);
  };
  conCaldera(*g.GetEdificio("Viejo"), "Convencional");
  EXPECT_EQ(instal::AvisoGeneradoresSinRendimiento(g), "");

  // The defect in the improvement only: found although the base is active,
  // and named by the improvement.
  ASSERT_TRUE(g.CrearMejora("Mejora_1"));
  conCaldera(*g.GetEdificio("Mejora_1"), "Estandar");
  ASSERT_TRUE(g.ActivarEdificio("Viejo"));
  const std::string aviso = instal::AvisoGeneradoresSinRendimiento(g);
  EXPECT_NE(aviso.find("\nMejora_1: Sistema \"Caldera\", generador 1"), std::string::npos) << aviso;
  EXPECT_EQ(aviso.find("Base: "), std::string::npos) << aviso;
  EXPECT_TRUE(g.EsActivo("Viejo"));

  // The same defect in the base building of a one-building project: no
  // building name.
  GestorEdifActivo solo;
  solo.Reiniciar();
  conCaldera(*solo.GetEdificio("Viejo"), "Estandar");
  const std::string avisoSolo = instal::AvisoGeneradoresSinRendimiento(solo);
  EXPECT_NE(avisoSolo.find("\nSistema \"Caldera\", generador 1 (\"1 Caldera\", tipo \"Estandar\")"),
            std::string::npos)
      << avisoSolo;
}

// Seasonal-efficiency generators: the efficiency the service uses must be
// above 0 (the engine leaves the load unmet at 0 and books negative energy
// below it); the other one is not looked at.
TEST(GeneradoresSinRendimientoEstacional, CadaServicioMiraSuRendimiento) {
  using F = FaltaRendimiento;
  struct CasoEstacional {
    const char* servicio;
    const char* seleccion;
    float calor;
    float frio;
    std::vector<F> faltas;
  };
  const CasoEstacional casos[] = {
      {"Calefaccion", "Rend. estacional", 0.92f, 0.0f, {}},
      {"Calefaccion", "Rend. estacional", 0.0f, 2.5f, {F::EstacionalCalor}},
      {"ACS+Calefaccion", "Rend. estacional (agua)", -0.9f, 2.5f, {F::EstacionalCalor}},
      {"Refrigeracion", "Rend. estacional (refrigerante)", 0.0f, 2.5f, {}},
      {"Refrigeracion", "Rend. estacional (agua)", 0.9f, 0.0f, {F::EstacionalFrio}},
      {"Calefaccion+Refrigeracion", "Rend. estacional (refrigerante)", 0.0f, 0.0f,
       {F::EstacionalCalor, F::EstacionalFrio}},
      {"ACS+Calefaccion+Refrigeracion", "Rend. estacional (agua)", 3.0f, 2.8f, {}},
      {"Calefaccion", "1 Caldera", 0.0f, 0.0f, {}},  // a boiler's seasonal fields are not used
  };
  for (const CasoEstacional& c : casos) {
    Instalaciones i;
    i.Seleccion = c.seleccion;
    i.NEquipos = 1;
    i.RendCalorEst = c.calor;
    i.RendFrioEst = c.frio;
    EXPECT_EQ(instal::FaltaRendimientoEstacional(c.servicio, i), c.faltas) << c.servicio << " " << c.seleccion;
  }
}

TEST(GeneradoresSinRendimientoEstacional, ElAvisoLosNombraYDiceQueHacer) {
  prueba_instalaciones::Entorno entorno;
  DatosGenerales d = entorno.edificio->GetDatosGenerales();
  d.Equipos_Defecto = "NO";
  entorno.edificio->SetDatosGenerales(d);
  Instalaciones i;
  i.Seleccion = "Rend. estacional (refrigerante)";
  i.NEquipos = 1;
  i.RendCalorEst = 0.0f;
  i.RendFrioEst = 2.6f;
  auto* s = new SistemaResidencial("Bomba de calor", 0, 100, 100, "Calefaccion+Refrigeracion");
  s->AnadirInstalaciones(i);
  entorno.edificio->AnadirSistemaResidencial(s);
  EXPECT_EQ(instal::AvisoGeneradoresSinRendimiento(*entorno.edificio),
            "Hay generadores sin datos de rendimiento:\n"
            "Sistema \"Bomba de calor\", generador 1 (\"Rend. estacional (refrigerante)\"): el rendimiento estacional "
            "de calefacción no es mayor que 0, no cubre la demanda de calor.\n"
            "Indique los rendimientos estacionales mayores que 0, o marque \"Con equipos por defecto\" en la pestaña "
            "\"Título\". No se calcula");

  // With default equipment the load is covered: nothing to say.
  d.Equipos_Defecto = "SI";
  entorno.edificio->SetDatosGenerales(d);
  EXPECT_EQ(instal::AvisoGeneradoresSinRendimiento(*entorno.edificio), "");
}

}  // namespace
