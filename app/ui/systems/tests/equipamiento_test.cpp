// The equipment of an installation: "Crear" from the building's sizing and
// "Rellenar" from the stored powers.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_ofertas.h"
#include "app/engine/instalaciones/instalaciones_rendimiento.h"
#include "app/engine/nucleo/nucleo_previa.h"
#include "app/model/sistema_residencial.h"
#include "app/project/catalogo_equipos.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/systems/equipamiento.h"
#include "app/ui/systems/reglas.h"

namespace equipos {
namespace {

using S = std::vector<std::string>;

struct CasoEquipos {
  const char* nombre;
  const char* servicio;
  const char* tipo;  // the kind the panel shows ("Crear") or the stored kind ("Rellenar")
  const char* modo;
  float pcal, pref;  // the default sizing
  std::function<void(EntradasEquipos&, Instalaciones&)> preparar;
  std::function<void(const Instalaciones&)> comprobar;
  S mensajes = {};
};

void PrintTo(const CasoEquipos& c, std::ostream* os) { *os << c.nombre; }

float Flujo(double q, double dt) { return static_cast<float>(q * 3600 / (4.18 * dt)); }

// A figure of the installation as the project file keeps it, which the
// pumps are proposed on.
float ComoSeGuarda(const Instalaciones& i, float Instalaciones::*campo) {
  Instalaciones r = i;
  RedondearComoEnFichero(r);
  return r.*campo;
}

EntradasEquipos Vivienda() {
  EntradasEquipos e;
  e.perfilUso = 0;
  e.area = 100;
  e.demandaAcs = 200;
  e.cuartosHumedos = 2;
  e.viviendas = 1;
  e.viviendasBloque = 1;
  return e;
}

class CrearEquiposSistema : public ::testing::TestWithParam<CasoEquipos> {};

TEST_P(CrearEquiposSistema, Caso) {
  const CasoEquipos& c = GetParam();
  EntradasEquipos e = Vivienda();
  Instalaciones ins;
  ins.ServicioInstalacion = c.servicio;
  ins.TipoInstalacionesG = "Individual/Vivienda";
  ins.Seleccion = std::string(c.modo) == "Crear" ? "" : c.tipo;
  ins.LD_deposito = 2;
  ins.Pot_perdida_m_tub = 0.2f;
  ins.TimpACS = 60;
  ins.saltoGenerador = ins.saltoZona = 5;
  if (c.preparar) c.preparar(e, ins);
  const S mensajes = CrearEquipos(ins, c.modo, e, c.pcal, c.pref, c.tipo);
  EXPECT_EQ(mensajes, c.mensajes);
  c.comprobar(ins);
  EXPECT_EQ(ins.Fabricante, "Defecto") << "both modes end on the default catalogue curves";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CrearEquiposSistema,
    ::testing::Values(
        CasoEquipos{"CaleRefriP10", "Calefaccion+Refrigeracion", "1 BC aire-agua", "Crear", 8, 7, nullptr,
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.Seleccion, "1 BC aire-agua");
                      EXPECT_NEAR(i.QcalorBC1, 10, 1e-4);
                      EXPECT_NEAR(i.QFrioTot1, 10, 1e-4);
                      EXPECT_NEAR(i.QFrioSen1, 7, 1e-4);
                      EXPECT_NEAR(i.WeCalor1, 4, 1e-4);
                      EXPECT_NEAR(i.WeFrio1, 4, 1e-4);
                      EXPECT_NEAR(i.CaudalVent, 2500, 1e-2);
                      EXPECT_NEAR(i.CaudalSBZ, 10 * 3600 / 20.9, 1e-2);
                      EXPECT_NEAR(i.CaudalGEN1, 10 * 3600 / 20.9, 1e-2);
                      EXPECT_EQ(i.Emisor, "Fancoil");
                      EXPECT_EQ(i.SaltoPVent, 125);
                      EXPECT_EQ(i.NEquipos, 1);
                      EXPECT_NEAR(i.PSBZ, 3.2f, 1e-5);
                      EXPECT_EQ(i.PGEN1, 2);
                      EXPECT_NEAR(i.RendRET, 0.55f, 1e-6);
                      EXPECT_EQ(i.controlDEP, "Cte");
                    }},
        CasoEquipos{"SplitDeCuatroKwDosUnidades", "Calefaccion+Refrigeracion", "Equipo Split", "Crear", 3.9f, 0,
                    nullptr,
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.NEquipos, 2);
                      EXPECT_EQ(i.QcalorBC1, 2);
                      EXPECT_EQ(i.QFrioSen1, 1.5f);
                      EXPECT_EQ(i.QFrioTot1, 2);
                      EXPECT_EQ(i.Distanciaext_int, 4);
                      EXPECT_NEAR(i.CaudalSBZ, Flujo(3.9, 5), 1e-2) << "the flows use P";
                    }},
        CasoEquipos{"VentanaBajoDosKwUnaUnidad", "Refrigeracion", "Equipo de Ventana", "Crear", 0, 1.2f, nullptr,
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.NEquipos, 1);
                      EXPECT_EQ(i.QFrioTot1, 2);
                      EXPECT_EQ(i.Distanciaext_int, 1);
                    }},
        CasoEquipos{"RooftopCaleRefriTresDecimos", "Calefaccion+Refrigeracion", "Rooftop", "Crear", 10, 0, nullptr,
                    [](const Instalaciones& i) {
                      EXPECT_NEAR(i.QcalorBC1, 3, 1e-5);
                      EXPECT_NEAR(i.QFrioSen1, 2.1f, 1e-5);
                      EXPECT_EQ(i.Distanciaext_int, 0);
                      EXPECT_EQ(i.Emisor, "Sist.Vent.");
                    }},
        CasoEquipos{"ConductosRefrigeracion", "Refrigeracion", "Equipo Conductos", "Crear", 0, 7, nullptr,
                    [](const Instalaciones& i) {
                      EXPECT_NEAR(i.QFrioSen1, 7, 1e-4);
                      EXPECT_NEAR(i.QFrioTot1, 10, 1e-4);
                      EXPECT_NEAR(i.CaudalVent, 2500, 1e-2);
                      EXPECT_EQ(i.Distanciaext_int, 10);
                      EXPECT_EQ(i.RendFrioEst, 3.0f);
                    }},
        CasoEquipos{"CalderaDiezKwSube", "Calefaccion", "1 Caldera", "Crear", 10, 0, nullptr,
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.QcalorCaldera1, 16);
                      EXPECT_EQ(i.QcalorCaldera2, 16);
                      EXPECT_EQ(i.saltoGenerador, 15) << "new building";
                      EXPECT_NEAR(i.CaudalGEN1, Flujo(16, 15), 1e-2);
                      EXPECT_EQ(i.TimpCalor, 50);
                      EXPECT_NEAR(i.CaudalSBZ, Flujo(16, 5), 1e-2);
                    }},
        CasoEquipos{"CalderaVeinteKwExistente", "Calefaccion", "1 Caldera", "Crear", 20, 0,
                    [](EntradasEquipos& e, Instalaciones&) { e.existente = true; },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.QcalorCaldera1, 20);
                      EXPECT_EQ(i.saltoGenerador, 20);
                    }},
        CasoEquipos{"BloqueDieciochoViviendas", "Calefaccion", "1 BC aire-agua", "Crear", 5, 0,
                    [](EntradasEquipos& e, Instalaciones&) {
                      e.perfilUso = 1;
                      e.viviendas = 18;
                    },
                    [](const Instalaciones& i) { EXPECT_EQ(i.NEquipos, 18); }},
        CasoEquipos{"BloqueCentralUnEquipo", "Calefaccion", "1 BC aire-agua", "Crear", 5, 0,
                    [](EntradasEquipos& e, Instalaciones& i) {
                      e.perfilUso = 1;
                      e.viviendas = 18;
                      i.TipoInstalacionesG = "Centralizada/Bloque";
                    },
                    [](const Instalaciones& i) { EXPECT_EQ(i.NEquipos, 1); }},
        CasoEquipos{"AreaCeroBombaDeZonaDos", "Calefaccion", "1 Caldera", "Crear", 5, 0,
                    [](EntradasEquipos& e, Instalaciones&) { e.area = 0; },
                    [](const Instalaciones& i) { EXPECT_EQ(i.PSBZ, 2); }},
        CasoEquipos{"AcsDoscientosLitros", "ACS", "1 BC aire-agua", "Crear", 0, 0, nullptr,
                    [](const Instalaciones& i) {
                      EXPECT_NEAR(i.QcalorBC1, 5.225f, 1e-5) << "Pacs";
                      EXPECT_EQ(i.Volumen, 200);
                      EXPECT_EQ(i.QApoyoTermo, 3);
                      EXPECT_EQ(i.QApoyoEquipo, 3);
                      EXPECT_EQ(i.Distribucion, "Intercamb+Depósito");
                      EXPECT_EQ(i.TaltaD, 53);
                      EXPECT_EQ(i.LD_deposito, 2);
                      EXPECT_NEAR(i.UA_deposito, UADeposito(200, 2), 1e-6);
                      EXPECT_NEAR(i.CaudalGEN1, Flujo(ComoSeGuarda(i, &Instalaciones::QcalorBC1), 5), 1e-2)
                          << "on the heat pump as the file keeps it";
                      EXPECT_NEAR(i.CaudalINT, i.CaudalGEN1, 1e-3);
                      EXPECT_NEAR(i.CaudalDEP, 0.5f * i.CaudalGEN1, 1e-3);
                    }},
        CasoEquipos{"AcsCentralMitadDeVolumen", "ACS", "1 Termo electrico", "Crear", 0, 0,
                    [](EntradasEquipos&, Instalaciones& i) { i.TipoInstalacionesG = "Centralizada/Bloque"; },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.Volumen, 100);
                      EXPECT_EQ(i.Distribucion2, "Directo");
                      EXPECT_EQ(i.QApoyoTermo, 2);
                    }},
        CasoEquipos{"ViviendaEnBloqueCentral", "ACS", "1 BC aire-agua", "Crear", 0, 0,
                    [](EntradasEquipos& e, Instalaciones& i) {
                      e.perfilUso = 2;
                      e.viviendasBloque = 20;
                      e.demandaAcs = 100;
                      e.area = 90;
                      i.TipoInstalacionesG = "Centralizada/Bloque";
                    },
                    [](const Instalaciones& i) {
                      EXPECT_NEAR(i.QcalorBC1, 52.25f, 1e-4);
                      EXPECT_NEAR(i.Volumen, 1000, 1e-3);
                      EXPECT_NEAR(i.Long_tuberias, 3 * std::sqrt(90.0 * 20), 1e-3);
                    }},
        CasoEquipos{"VolumenCiento50DosDeApoyo", "ACS", "1 Termo electrico", "Crear", 0, 0,
                    [](EntradasEquipos& e, Instalaciones&) { e.demandaAcs = 150; },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.QApoyoTermo, 2);
                      EXPECT_EQ(i.QApoyoEquipo, 2);
                    }},
        CasoEquipos{"Volumen40UnoDeApoyo", "ACS", "1 Termo electrico", "Crear", 0, 0,
                    [](EntradasEquipos& e, Instalaciones&) { e.demandaAcs = 40; },
                    [](const Instalaciones& i) { EXPECT_EQ(i.QApoyoTermo, 1); }},
        CasoEquipos{"Volumen100Intercambiador", "ACS", "1 Caldera", "Crear", 0, 0,
                    [](EntradasEquipos& e, Instalaciones&) { e.demandaAcs = 100; },
                    [](const Instalaciones& i) {
                      EXPECT_NEAR(i.AintermbD, 0.6219f, 1e-5);
                      EXPECT_NEAR(i.AintermbD2, 0.6219f, 1e-5);
                    }},
        CasoEquipos{"CalentadorDosCuartosDiez", "ACS", "1 Calentador", "Crear", 0, 0,
                    [](EntradasEquipos& e, Instalaciones&) { e.demandaAcs = 766; },  // Pacs about 20 kW
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.QcalorCaldera1, 10);
                      EXPECT_EQ(i.QcalorCaldera2, 10);
                      EXPECT_NEAR(i.CaudalGEN1, Flujo(10, 20), 1e-2);
                    }},
        CasoEquipos{"CalentadorTresCuartosDieciseis", "ACS", "1 Calentador", "Crear", 0, 0,
                    [](EntradasEquipos& e, Instalaciones&) { e.cuartosHumedos = 3; },
                    [](const Instalaciones& i) { EXPECT_EQ(i.QcalorCaldera1, 16); }},
        CasoEquipos{"CalderaPacs12", "ACS", "1 Caldera", "Crear", 0, 0,
                    [](EntradasEquipos& e, Instalaciones&) {
                      e.cuartosHumedos = 3;
                      e.demandaAcs = 12 * 3600 / (0.5f * 4.18f * 45);
                    },
                    [](const Instalaciones& i) { EXPECT_EQ(i.QcalorCaldera1, 16); }},
        CasoEquipos{"CalderaPacs18", "ACS", "1 Caldera", "Crear", 0, 0,
                    [](EntradasEquipos& e, Instalaciones&) {
                      e.cuartosHumedos = 3;
                      e.demandaAcs = 18 * 3600 / (0.5f * 4.18f * 45);
                    },
                    [](const Instalaciones& i) { EXPECT_NEAR(i.QcalorCaldera1, 18, 1e-4); }},
        CasoEquipos{"TuberiaCortaRetorno250", "ACS", "1 Caldera", "Crear", 0, 0,
                    [](EntradasEquipos& e, Instalaciones&) { e.area = 0; },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.Long_tuberias, 15);
                      EXPECT_EQ(i.CaudalRET, 250);
                    }},
        CasoEquipos{"MixtoBombaDeZonaSoloCalefaccion", "ACS+Calefaccion", "1 BC aire-agua", "Crear", 6, 0, nullptr,
                    [](const Instalaciones& i) {
                      EXPECT_NEAR(i.QcalorBC1, 6 + 5.225f, 1e-4);
                      EXPECT_NEAR(i.CaudalSBZ, Flujo(6, 5), 1e-2);
                      EXPECT_NEAR(i.CaudalGEN1, Flujo(ComoSeGuarda(i, &Instalaciones::QcalorBC1), 5), 1e-2);
                      EXPECT_EQ(i.Distribucion, "Depósito");
                      EXPECT_EQ(i.TaltaD, 53);
                    }},
        CasoEquipos{"TodosLosServiciosSoloBombasYCurvas", "ACS+Calefaccion+Refrigeracion", "1 BC aire-agua", "Crear",
                    6, 6, nullptr,
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.Seleccion, "") << "no block";
                      EXPECT_EQ(i.QcalorBC1, 0);
                      EXPECT_EQ(i.PGEN2, 2);
                      EXPECT_EQ(i.controlSBZ, "Cte");
                    }},
        // Mended cases.
        CasoEquipos{"BloqueSinViviendasCuentaUna", "ACS", "1 Caldera", "Crear", 0, 0,
                    [](EntradasEquipos& e, Instalaciones&) {
                      e.perfilUso = 1;
                      e.viviendas = 0;
                    },
                    [](const Instalaciones& i) {
                      EXPECT_TRUE(std::isfinite(i.Volumen));
                      EXPECT_EQ(i.Volumen, 200);
                      EXPECT_TRUE(std::isfinite(i.Long_tuberias));
                      EXPECT_EQ(i.NEquipos, 1);
                    }},
        CasoEquipos{"DiezMilLitros", "ACS", "1 Caldera", "Crear", 0, 0,
                    [](EntradasEquipos& e, Instalaciones&) { e.demandaAcs = 10000; },
                    [](const Instalaciones& i) { EXPECT_NEAR(i.AintermbD, 6.514f, 1e-3); }},
        CasoEquipos{"RadiadoresUnoYMedioKw", "Calefaccion", "Radiadores eléctricos", "Crear", 1.5f, 0, nullptr,
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.NEquipos, 1);
                      EXPECT_EQ(i.RadiadorElectrico, 2);
                      EXPECT_EQ(i.CombCalor1, "Electricidad");
                    }},
        CasoEquipos{"RadiadoresCuatroKw", "Calefaccion", "Radiadores eléctricos", "Crear", 4.4f, 0, nullptr,
                    [](const Instalaciones& i) { EXPECT_EQ(i.NEquipos, 2); }},
        // "Rellenar".
        CasoEquipos{"RellenarCalentadorOchoKw", "ACS", "1 Calentador", "Rellenar", 0, 0,
                    [](EntradasEquipos&, Instalaciones& i) { i.QcalorCaldera1 = 8; },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.QcalorCaldera1, 10);
                      EXPECT_NEAR(i.CaudalGEN1, Flujo(10, 20), 1e-2)
                          << "the heater's pump on the heater raised, at a water heater's 20 ºC as \"Crear\"";
                    },
                    S{"En viviendas con 1 baño se considera una potencia mínima de calentador de 10 kW"}},
        CasoEquipos{"RellenarCalentadorDoceKw", "ACS", "1 Calentador", "Rellenar", 0, 0,
                    [](EntradasEquipos&, Instalaciones& i) { i.QcalorCaldera1 = 12; },
                    [](const Instalaciones& i) { EXPECT_EQ(i.QcalorCaldera1, 12); }},
        CasoEquipos{"RellenarCalentadorTresCuartos", "ACS", "1 Calentador", "Rellenar", 0, 0,
                    [](EntradasEquipos& e, Instalaciones& i) {
                      e.cuartosHumedos = 3;
                      i.QcalorCaldera1 = 12;
                    },
                    [](const Instalaciones& i) { EXPECT_EQ(i.QcalorCaldera1, 16); },
                    S{"En viviendas con 2 baños se considera una potencia mínima de calentador de 16 kW"}},
        CasoEquipos{"RellenarTermoApoyoMinimo", "ACS", "1 Termo electrico", "Rellenar", 4, 0,
                    [](EntradasEquipos&, Instalaciones& i) {
                      i.QApoyoEquipo = 0.5f;
                      i.QcalorCaldera1 = 2;
                    },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.QApoyoEquipo, 1);
                      EXPECT_NEAR(i.CaudalGEN1, Flujo(2, 5), 1e-2)
                          << "on the heater's own power, not on the building's 4 kW of heating";
                    },
                    S{"Se obliga como mínimo a que la potencia de la resistencia eléctrica sea de 1 kW"}},
        // The building's 6 kW of heating, the heat pump typed at 9 kW.
        CasoEquipos{"RellenarRadiadoresBombaDeCalorExistente", "Calefaccion", "1 BC aire-agua", "Rellenar", 6, 0,
                    [](EntradasEquipos& e, Instalaciones& i) {
                      e.existente = true;
                      i.Emisor = "Radiadores";
                      i.QcalorBC1 = 9;
                      i.NEquipos = 3;
                      i.TipoBC1 = "Partida";
                    },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.TimpCalor, 60);
                      EXPECT_EQ(i.saltoZona, 15);
                      EXPECT_EQ(i.Distanciaext_int, 10);
                      EXPECT_EQ(i.NEquipos, 3) << "a refill keeps the count";
                      EXPECT_EQ(i.QcalorBC1, 9);
                      EXPECT_NEAR(i.CaudalSBZ, Flujo(6, 15), 1e-2) << "the radiators' pump on their load";
                      EXPECT_NEAR(i.CaudalGEN1, Flujo(9, 5), 1e-2) << "the heat pump's on its power";
                    }},
        CasoEquipos{"RellenarRadiadoresCalderaExistente", "Calefaccion", "1 Caldera", "Rellenar", 0, 0,
                    [](EntradasEquipos& e, Instalaciones& i) {
                      e.existente = true;
                      i.Emisor = "Radiadores";
                      i.QcalorCaldera1 = 20;
                    },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.TimpCalor, 70);
                      EXPECT_EQ(i.saltoZona, 20);
                      EXPECT_EQ(i.CombCalor1, "GasNatural");
                    }},
        CasoEquipos{"RellenarConductosPresion250", "Calefaccion+Refrigeracion", "Equipo Conductos", "Rellenar", 5, 7,
                    [](EntradasEquipos&, Instalaciones& i) {
                      i.Emisor = "Conductos";
                      i.QcalorBC1 = 8;
                      i.QFrioSen1 = 6;
                    },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.SaltoPVent, 250);
                      EXPECT_EQ(i.Distanciaext_int, 10);
                      // On the load the emitters carry, the larger of 5 kW of
                      // heat and 7 / 0,7 = 10 kW of cold: 10 × 250 m3/h, not
                      // the stored 8 kW.
                      EXPECT_NEAR(i.CaudalVent, 2500, 1e-2) << "the larger of the two loads";
                    }},
        CasoEquipos{"RellenarMixtoSueloRadiante", "ACS+Calefaccion", "1 Caldera", "Rellenar", 0, 0,
                    [](EntradasEquipos&, Instalaciones& i) {
                      i.Emisor = "Suelo radiante";
                      i.QcalorCaldera1 = 12;
                      i.Volumen = 200;
                    },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.TimpCalor, 40);
                      EXPECT_EQ(i.saltoGenerador, 15) << "a new building's boiler, as \"Crear\" gives it";
                      EXPECT_NEAR(i.UA_deposito, UADeposito(200, 2), 1e-6);
                      EXPECT_NEAR(i.CaudalGEN1, Flujo(12, 15), 1e-2);
                      EXPECT_NEAR(i.CaudalINT, 0.5f * Flujo(12, 15), 1e-2);
                      EXPECT_EQ(i.CaudalDEP, i.CaudalINT);
                    }},
        // Mended cases of a refill.
        CasoEquipos{"RellenarSaltoCeroCaudalCero", "Calefaccion", "Rooftop", "Rellenar", 6, 0,
                    [](EntradasEquipos&, Instalaciones& i) {
                      i.saltoGenerador = 0;
                      i.QcalorBC1 = 8;
                    },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.CaudalGEN1, 0);
                      // 6 kW × 250 m3/h, whatever its stored 8 kW.
                      EXPECT_NEAR(i.CaudalVent, 1500, 1e-2) << "a rooftop's fans on the building's load";
                    }},
        CasoEquipos{"RellenarEsbeltezCeroUAIntacto", "ACS", "1 Caldera", "Rellenar", 0, 0,
                    [](EntradasEquipos&, Instalaciones& i) {
                      i.LD_deposito = 0;
                      i.UA_deposito = 3.3f;
                      i.Volumen = 5000;
                    },
                    [](const Instalaciones& i) {
                      EXPECT_EQ(i.UA_deposito, 3.3f);
                      EXPECT_NEAR(i.AintermbD, 6.514f, 1e-3);
                    }}));

TEST(CrearEquiposSistemaRefresco, ConductosYRellenarDanElCaudalDeLaCarga) {
  const EntradasEquipos e = Vivienda();
  Instalaciones ins;
  ins.ServicioInstalacion = "Refrigeracion";
  ins.TipoInstalacionesG = "Individual/Vivienda";
  CrearEquipos(ins, "Crear", e, 0, 7, "Equipo Conductos");
  const Instalaciones creada = ins;
  // 7 / 0,7 = 10 kW of total cold at 250 m3/h a kW, never its 7 kW sensible part.
  EXPECT_NEAR(creada.CaudalVent, 2500, 0.01f);
  CrearEquipos(ins, "Rellenar", e, 0, 7, "", &creada);
  EXPECT_EQ(ins.CaudalVent, creada.CaudalVent);
  CrearEquipos(ins, "Rellenar", e, 0, 7, "");
  EXPECT_EQ(ins.CaudalVent, creada.CaudalVent);
  // The pumps and the fans are proposed on the load whatever the road: as created.
  for (auto campo : {&Instalaciones::CaudalSBZ, &Instalaciones::CaudalGEN1}) EXPECT_EQ(ins.*campo, creada.*campo);
  EXPECT_EQ(ins.QFrioSen1, creada.QFrioSen1) << "a refill keeps the powers";
  EXPECT_EQ(ins.NEquipos, creada.NEquipos);
}

TEST(CrearEquiposSistemaRefresco, ModoDesconocidoNoCambiaNada) {
  Instalaciones ins;
  ins.ServicioInstalacion = "Calefaccion";
  ins.Seleccion = "1 Caldera";
  ins.Fabricante = "Marca";
  const Instalaciones antes = ins;
  EXPECT_TRUE(CrearEquipos(ins, "Otro", Vivienda(), 5, 5, "1 Caldera").empty());
  EXPECT_EQ(ins, antes);
}

TEST(CrearEquiposSistemaRefresco, TodosLosServiciosRellenarSoloCurvas) {
  Instalaciones ins;
  ins.ServicioInstalacion = "ACS+Calefaccion+Refrigeracion";
  ins.Seleccion = "1 BC aire-agua";
  ins.QcalorBC1 = 7;
  ins.Fabricante = "Marca";
  CrearEquipos(ins, "Rellenar", Vivienda(), 5, 5, "");
  Instalaciones esperada;
  esperada.ServicioInstalacion = "ACS+Calefaccion+Refrigeracion";
  esperada.Seleccion = "1 BC aire-agua";
  esperada.QcalorBC1 = 7;
  ClaveCatalogoEquipo(esperada);
  EXPECT_EQ(ins, esperada);
}

TEST(CrearEquiposSistemaReglas, CaudalAreaYPerdida) {
  EXPECT_EQ(Caudal(5, 0), 0);
  EXPECT_EQ(Caudal(5, -2), 0);
  EXPECT_NEAR(Caudal(10, 5), 10 * 3600 / 20.9, 1e-2);
  EXPECT_NEAR(AreaIntercambiador(0), 0.2701f, 1e-6);
  EXPECT_NEAR(AreaIntercambiador(5000), AreaIntercambiador(10000), 1e-6) << "held beyond the top";
  EXPECT_GT(AreaIntercambiador(10000), 0);
  EXPECT_EQ(UADeposito(0, 2), 0);
  EXPECT_EQ(UADeposito(-10, 2), 0);
  // 200 litres, L/D 2: r = (0.2 / 12.56)^(1/3), h = 4 r.
  const double r = std::cbrt(0.2 / 12.56);
  EXPECT_NEAR(UADeposito(200, 2), 1.01 * (6.28 * r * r + 6.28 * 4 * r * r), 1e-4);
}

TEST(CrearEquiposSistemaReglas, EntradasDelEdificio) {
  Edificio e;
  Ventilacion v = e.GetVentilacion();
  v.N_viviendas = {10, 5, 0, 0, 0, 3};
  v.N_cuartos_de_banyo[0] = 3;
  e.SetVentilacion(v);
  DatosGenerales d = e.GetDatosGenerales();
  d.ModoTrabajo = "Existente";
  d.DemandaDiariaAcs = 250;
  d.NVBloqueF = 12;
  d.PerfilUso = 1;
  e.SetDatosGenerales(d);
  e.GetRecinto(0)->Suelo_habitable_m2 = 321;
  const EntradasEquipos x = EntradasDeEdificio(e);
  EXPECT_EQ(x.viviendas, 18);
  EXPECT_EQ(x.cuartosHumedos, 3);
  EXPECT_TRUE(x.existente);
  EXPECT_EQ(x.demandaAcs, 250);
  EXPECT_EQ(x.viviendasBloque, 12);
  EXPECT_EQ(x.perfilUso, 1);
  EXPECT_EQ(x.area, 321);
}

// What the run asks of an installation that a power typed or a scheme
// picked calls for, filled by the window where a file left it at 0: every
// kind the window offers for every service and typology, its power typed at
// the edges of its box (0,01 and 99999 kW), and every hot-water scheme the
// panels offer picked, with no curves, no electric input, no coil area and
// no exchanger efficiency; the checks before a run name none of them.
// Figures the certifier typed are kept.
namespace completar {

Instalaciones SinLoQuePide(const std::string& seleccion, const std::string& tipologia) {
  Instalaciones i;
  i.Seleccion = i.SeleccionLeida = seleccion;
  i.TipoInstalacionesG = tipologia;
  i.NEquipos = 1;
  i.Volumen = 200;
  i.TaltaD = 60;
  i.TbajaD = 45;
  i.QFrioSen1 = 1;
  return i;
}

// What the checks before a run say of the one installation, by field.
std::vector<std::string> Nombrados(const std::string& servicio, const Instalaciones& i) {
  Edificio e;
  auto* s = new SistemaResidencial("Sistema", 100, 100, 100, servicio);
  s->AnadirInstalaciones(i);
  e.AnadirSistemaResidencial(s);
  std::vector<std::string> v;
  for (const motor::Rechazo& r : instal::RechazosInstalaciones(e)) v.push_back(r.campo + ": " + r.motivo);
  for (const motor::Problema& p : motor::ServiciosSinCubrir(e, "Edificio", 0)) v.push_back(p.campo + ": " + p.motivo);
  return v;
}

const std::vector<std::string> kPedidos = {"Curvas de capacidad de calor", "Curva de capacidad de frío",
                                           "Pot. eléctrica (kW)", "Refrigeración: Consumida (kW)",
                                           "Área intercamb (m2)", "Área intercamb.solar (m2)",
                                           "Eficiencia intercambiador (%)"};

std::vector<std::string> Pedidos(const std::string& servicio, const Instalaciones& i) {
  std::vector<std::string> v;
  for (const std::string& n : Nombrados(servicio, i))
    for (const std::string& p : kPedidos)
      if (n.rfind(p + ":", 0) == 0) v.push_back(n);
  return v;
}

}  // namespace completar

TEST(CompletarLoQueElCalculoPide, LaPotenciaTecleadaDaCurvasYConsumoALaBombaDeCalor) {
  using completar::Pedidos;
  int probados = 0;
  for (int k = 0; k <= 4; ++k) {
    const std::string servicio = TextoServicio(k);
    for (const char* tipologia : {"Centralizada/Bloque", "Individual/Vivienda"})
      for (int uso : {1, 3})
        for (const std::string& tipo : ListarGeneradores(tipologia, servicio, uso))
          for (float tecleada : {0.01f, 99999.0f}) {
            const Instalaciones antes = completar::SinLoQuePide(tipo, tipologia);
            // Both powers typed: the one of heat and the one of cold.
            Instalaciones i = antes;
            i.QcalorBC1 = i.QFrioTot1 = tecleada;
            CompletarLoQueElCalculoPide(i, antes, servicio);
            ++probados;
            EXPECT_EQ(Pedidos(servicio, i), std::vector<std::string>{})
                << servicio << " · " << tipologia << " · " << tipo << " a " << tecleada << " kW";
            // What was typed stays.
            EXPECT_EQ(i.QcalorBC1, tecleada);
            EXPECT_EQ(i.QFrioTot1, tecleada);
          }
  }
  EXPECT_GT(probados, 40);

  // A heat pump's electric input at a COP of 3, in hundredths, 0,01 at least;
  // one typed, and curves of its own, are kept.
  const Instalaciones antes = completar::SinLoQuePide("1 BC aire-agua", "Individual/Vivienda");
  Instalaciones i = antes;
  i.QcalorBC1 = 10;
  CompletarLoQueElCalculoPide(i, antes, "Calefaccion");
  EXPECT_FLOAT_EQ(i.WeCalor1, 3.33f);
  Instalaciones catalogo = antes;
  ClaveCatalogoEquipo(catalogo);
  EXPECT_EQ(i.aaQ0, catalogo.aaQ0);
  EXPECT_EQ(i.baQ0, catalogo.baQ0);
  i = antes;
  i.QcalorBC1 = 0.01f;
  CompletarLoQueElCalculoPide(i, antes, "Calefaccion");
  EXPECT_FLOAT_EQ(i.WeCalor1, 0.01f);
  i = antes;
  i.WeCalor1 = 2;
  i.aaQ3 = 0.5f;
  i.QcalorBC1 = 10;
  CompletarLoQueElCalculoPide(i, antes, "Calefaccion");
  EXPECT_EQ(i.WeCalor1, 2.0f);
  EXPECT_EQ(i.aaQ3, 0.5f);
  EXPECT_EQ(i.aaQ0, 0.0f);
  // Nothing typed, nothing filled: a file's installation is left as it is
  // (the check names it).
  i = antes;
  CompletarLoQueElCalculoPide(i, antes, "Calefaccion");
  EXPECT_TRUE(i == antes);
}

TEST(CompletarLoQueElCalculoPide, ElEsquemaElegidoDaSerpentinYEficienciaAlDeposito) {
  using completar::Pedidos;
  struct Panel {
    const char* servicio;
    std::vector<instal::EsquemaPanelACS> (*esquemas)(const std::string&, int);
  };
  const auto campo = [](const std::string& caja) -> std::string Instalaciones::* {
    if (caja == "RBTipoDistriACS" || caja == "RBTipoDistriMixto") return &Instalaciones::Distribucion;
    if (caja == "RBTipoDistriACS2") return &Instalaciones::Distribucion2;
    if (caja == "RGAlimentacion" || caja == "RGAlimentacionMixto") return &Instalaciones::Alimentacion;
    if (caja == "RGAlimentacion2") return &Instalaciones::Alimentacion2;
    if (caja == "RGAlimentacion3") return &Instalaciones::Alimentacion3;
    if (caja == "RGAlimentacion4") return &Instalaciones::Alimentacion4;
    return nullptr;
  };
  int probados = 0;
  bool serpentin = false;
  for (const Panel& p : {Panel{"ACS", &instal::EsquemasPanelACS}, Panel{"ACS+Calefaccion", &instal::EsquemasPanelMixto}})
    for (const char* tipologia : {"Centralizada/Bloque", "Individual/Vivienda"})
      for (const instal::EsquemaPanelACS& e : p.esquemas(tipologia, 1)) {
        const Instalaciones antes = completar::SinLoQuePide(e.seleccion, tipologia);
        Instalaciones i = antes;
        // The generator as the window makes it: curves and electric input.
        ClaveCatalogoEquipo(i);
        i.QcalorBC1 = i.QcalorCaldera1 = i.QcalorCaldera2 = 10;
        i.WeCalor1 = 3;
        i.QApoyoEquipo = i.QApoyoTermo = 2;
        i.SCOP = 2.65f;
        Instalaciones elegida = i;
        if (auto c = campo(e.cajaDistribucion)) elegida.*c = e.distribucion;
        if (auto c = campo(e.cajaAlimentacion)) elegida.*c = e.alimentacion;
        CompletarLoQueElCalculoPide(elegida, i, p.servicio);
        ++probados;
        serpentin = serpentin || elegida.AintermbD > 0;
        EXPECT_EQ(Pedidos(p.servicio, elegida), std::vector<std::string>{})
            << p.servicio << " · " << tipologia << " · " << e.seleccion << " · " << e.distribucion << " · "
            << e.alimentacion;
      }
  EXPECT_GT(probados, 20);
  EXPECT_TRUE(serpentin);

  // «Interacumulador» picked for a store of 200 litres: the coil the window
  // proposes for it (-0,0051 × 2² + 0,3569 × 2 + 0,2701 = 0,9635 m2); a coil
  // typed stays.
  Instalaciones antes = completar::SinLoQuePide("1 Caldera", "Centralizada/Bloque");
  antes.Distribucion = "Depósito";
  antes.Alimentacion = "Alimentación agua red";
  Instalaciones i = antes;
  i.Distribucion = "Interacumulador";
  CompletarLoQueElCalculoPide(i, antes, "ACS+Calefaccion");
  EXPECT_NEAR(i.AintermbD, 0.9635f, 1e-4f);
  antes.AintermbD = 1.5f;
  i = antes;
  i.Distribucion = "Interacumulador";
  CompletarLoQueElCalculoPide(i, antes, "ACS+Calefaccion");
  EXPECT_EQ(i.AintermbD, 1.5f);
}

// The emitter units' fans on the load the installation's emitters carry, at
// 250 m3/h a kW, whatever its generator's powers.
TEST(CaudalVentiladoresPropuesto, LaCargaDeLosEmisoresPorServicio) {
  struct Caso {
    const char* servicio;
    float pcal, pref;
    std::optional<float> caudal;
  };
  const Caso casos[] = {
      {"Calefaccion+Refrigeracion", 8, 7, 2500},   // 7 / 0,7 = 10 kW of total cold, above 8 of heat
      {"Calefaccion+Refrigeracion", 12, 7, 3000},  // 12 kW of heat, above 10 of cold
      {"Refrigeracion", 12, 7, 2500},              // the total cold, never the 7 kW sensible
      {"Calefaccion", 8, 7, 2000},
      // The combined panel's emitters carry its 8 kW of heat alone: the
      // 200 × 0,5 × 4,18 × 45 / 3 600 = 5,225 kW of hot water its generator
      // also heats go to the store, never through them.
      {"ACS+Calefaccion", 8, 7, 2000},
      {"ACS", 8, 7, std::nullopt},
      {"ACS+Calefaccion+Refrigeracion", 8, 7, std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.servicio) + " " + std::to_string(c.pcal));
    Instalaciones i;
    i.ServicioInstalacion = c.servicio;
    i.TipoInstalacionesG = "Individual/Vivienda";
    // Whatever the powers stored.
    i.QcalorBC1 = i.QFrioTot1 = i.QFrioSen1 = i.QcalorCaldera1 = 99;
    const std::optional<float> q = CaudalVentiladoresPropuesto(i, Vivienda(), c.pcal, c.pref);
    ASSERT_EQ(q.has_value(), c.caudal.has_value());
    if (q) {
      EXPECT_NEAR(*q, *c.caudal, 0.01f);
      Instalaciones creada = i;
      CrearEquipos(creada, "Crear", Vivienda(), c.pcal, c.pref, c.servicio == std::string("Refrigeracion")
                                                                     ? "Enfriadora agua cond.aire"
                                                                     : "1 BC aire-agua");
      EXPECT_EQ(creada.CaudalVent, *q) << "\"Crear\" gives it";
    }
  }
}

// The figures derived from a power follow it while they hold their
// proposal, worked as their edits of two decimals show them.
TEST(SeguirDerivadas, SiguenALaPotenciaHastaQueSeTeclean) {
  using I = Instalaciones;
  struct Caso {
    const char* nombre;
    const char* servicio;
    const char* tipo;
    float I::*potencia;
    float I::*derivado;
    float potenciaAntes, derivadoAntes, tecleada, derivadoTecleado;  // the figure typed now: -1 for none
    float esperado;
    std::optional<std::pair<float, float>> propuesta = std::nullopt;  // its power and figure
  };
  const Caso casos[] = {
      // 136,46 / 3 = 45,486…
      {"DobleDeUnaBombaDeCalor", "Calefaccion", "1 BC aire-agua", &I::QcalorBC1, &I::WeCalor1, 68.23f, 22.74f,
       136.46f, -1, 45.49f},
      {"TecleadoAntesSeQueda", "Calefaccion", "1 BC aire-agua", &I::QcalorBC1, &I::WeCalor1, 68.23f, 30, 136.46f, -1,
       30},
      {"TecleadoAhoraSeQueda", "Calefaccion", "1 BC aire-agua", &I::QcalorBC1, &I::WeCalor1, 68.23f, 22.74f, 136.46f,
       50, 50},
      // 68,23 / 3 = 22,743…, held within the two decimals: nothing to follow.
      {"SinCambioDePotenciaNada", "Calefaccion", "1 BC aire-agua", &I::QcalorBC1, &I::WeCalor1, 68.23f, 22.75f,
       68.23f, -1, 22.75f},
      // The first power: 5 / 3 = 1,666…
      {"PrimeraPotencia", "ACS+Calefaccion", "1 BC aire-agua", &I::QcalorBC1, &I::WeCalor1, 0, 0, 5, -1, 1.67f},
      // 0,4 × 177,22 = 70,888 and 0,7 × 177,22 = 124,054.
      {"EnfriadoraConsumo", "Refrigeracion", "Enfriadora agua cond.aire", &I::QFrioTot1, &I::WeFrio1, 88.61f, 35.44f,
       177.22f, -1, 70.89f},
      {"EnfriadoraSensible", "Refrigeracion", "Enfriadora agua cond.aire", &I::QFrioTot1, &I::QFrioSen1, 88.61f,
       62.03f, 177.22f, -1, 124.05f},
      // A reversible unit's heat at 0,4 kW a kW: 0,4 × 20 = 8; a split's at 0,5.
      {"ReversibleCalor", "Calefaccion+Refrigeracion", "Equipo Conductos", &I::QcalorBC1, &I::WeCalor1, 10, 4, 20, -1,
       8},
      {"SplitCalor", "Calefaccion+Refrigeracion", "Equipo Split", &I::QcalorBC1, &I::WeCalor1, 2, 1, 3, -1, 1.5f},
      {"SplitSensible", "Refrigeracion", "Equipo Split", &I::QFrioTot1, &I::QFrioSen1, 2, 1.5f, 3, -1, 2.25f},
      // Back at the proposal's power, the proposal's very figure: 10,0126 kW
      // proposed show 10,01 and 0,4 × 10,0126 = 4,005 04, 4,01, where
      // 0,4 × 10,01 = 4,004 would show 4,00.
      {"LaPropuestaDevuelta", "Refrigeracion", "Enfriadora agua cond.aire", &I::QFrioTot1, &I::WeFrio1, 20.02f, 8.01f,
       10.01f, -1, 4.01f, std::pair{10.01f, 4.01f}},
      // Another power at its ratio: 0,4 × 10,04 = 4,016.
      {"OtraPotenciaNoEsLaPropuesta", "Refrigeracion", "Enfriadora agua cond.aire", &I::QFrioTot1, &I::WeFrio1,
       20.02f, 8.01f, 10.04f, -1, 4.02f, std::pair{10.01f, 4.01f}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Instalaciones antes;
    antes.ServicioInstalacion = c.servicio;
    antes.Seleccion = c.tipo;
    antes.*c.potencia = c.potenciaAntes;
    antes.*c.derivado = c.derivadoAntes;
    Instalaciones i = antes;
    i.*c.potencia = c.tecleada;
    if (c.derivadoTecleado >= 0) i.*c.derivado = c.derivadoTecleado;
    Instalaciones propuesta = i;
    if (c.propuesta) {
      propuesta.*c.potencia = c.propuesta->first;
      propuesta.*c.derivado = c.propuesta->second;
    }
    SeguirDerivadas(i, antes, c.servicio, c.propuesta ? &propuesta : nullptr);
    EXPECT_FLOAT_EQ(i.*c.derivado, c.esperado);
    EXPECT_EQ(i.*c.potencia, c.tecleada) << "the power stays as typed";
  }
}

}  // namespace
}  // namespace equipos
