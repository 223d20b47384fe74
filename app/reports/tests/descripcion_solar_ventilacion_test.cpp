// The photovoltaic, solar-thermal and ventilation sections of "Instalaciones".

#include <algorithm>

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Texto;

const std::string kFV = "Inst: Solar Fotovoltaica  ";
const std::string kST = "Inst: Solar Térmica  ";
const std::string kVent = "Inst: Ventilación  ";

// A residential building with natural ventilation and no solar installation.
std::unique_ptr<Edificio> Vivienda() {
  auto e = prueba::Nuevo();
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.PerfilUso = 0;
    d.TipoVentilacion2 = "Natural";
    d.ManejoVentanas2 = "Abiertas de noche";
    d.Recuperador = "No";
    d.PotPico_FV = d.PotPico_FV2 = d.PotPico_FV3 = 0.0f;
    d.N_colec_term = 0;
  });
  return e;
}

Texto Lineas_(const Edificio& e) { return prueba::Uno("Instalaciones", e).D; }

TEST(DescripcionSolarVentilacion, VentilacionNaturalDeUnaVivienda) {
  auto e = Vivienda();
  EXPECT_EQ(Lineas_(*e), (Texto{kVent, "          Tipo ventilación = Natural",
                                "          Manejo ventanas verano = Abiertas de noche"}));
}

TEST(DescripcionSolarVentilacion, VentilacionMecanicaDeUnaVivienda) {
  auto e = Vivienda();
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.TipoVentilacion2 = "Mecanica";
    d.WRecuperador = 45.0f;
    d.Eficiencia_recuperador = 70.0f;
  });
  EXPECT_EQ(Lineas_(*e), (Texto{kVent, "          Tipo ventilación = Mecánica",
                                "          Manejo ventanas verano = Abiertas de noche", "          Recuperador = No",
                                "          Consumo recuperador sin bypass activo = 45 W"}));
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.Recuperador = "SensibleConBypass";
    d.WRecuperadorr = 30.0f;
    d.Teminrec = 15.0f;
    d.Temaxrec = 30.0f;
  });
  const Texto d = Lineas_(*e);
  EXPECT_EQ(Texto(d.end() - 5, d.end()),
            (Texto{"          Consumo recuperador sin bypass activo = 45 W",
                   "          Eficiencia recuperador sensible = 70 %",
                   "          Consumo recuperador con bypass activo = 30 W",
                   "          Temperatura mínima by-pass = 15 ºC", "          Temperatura máxima by-pass = 30 ºC"}));
}

TEST(DescripcionSolarVentilacion, TerciarioConUTAPrimariaSoloTipoYEquipos) {
  auto e = Vivienda();
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.PerfilUso = 4;
    d.ManejoVentilacion = "UTAprimario_a_unid_terminales";
    d.NEquiposVent = 3.0f;
  });
  EXPECT_EQ(Lineas_(*e), (Texto{kVent, "          Tipo ventilación = UTA de aire primario a unidades terminales",
                                "          Nº equipos ventilación = 3 "}));
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.ManejoVentilacion = "TomaUT";
    d.PerdPresionToma = 75.0f;
    d.RendVentToma = 0.6f;
  });
  EXPECT_EQ(Lineas_(*e), (Texto{kVent, "          Tipo ventilación = Toma a unidades terminales", "          Salto presiones = 75 Pa",
                                "          Rendimiento Ventilador = 0,60 "}));
}

TEST(DescripcionSolarVentilacion, UTAConHumectadorRecuperadorYFreeCooling) {
  auto e = Vivienda();
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.PerfilUso = 3;
    d.ManejoVentilacion = "UTA";
    d.NEquiposVent = 1.0f;
    d.CaudalUTA = 3600.0f;
    d.Recuperador = "SensibleConBypass";
    d.TipoCO2 = "SondaCO2 con freecooling";
    d.WRecuperador = 800.0f;
    d.ControlVent = "Control por compuertas";
    d.UTAHumectacion = "HumectadorVapor";
    d.HRmin = 30.0f;
    d.Eficiencia_recuperador = 65.0f;
    d.WRecuperadorr = 20.0f;
    d.Teminrec = 14.0f;
    d.Temaxrec = 26.0f;
    d.ERelaMasa = 1.0f;
    d.UTAFreeCooling = "FreeCoolingTermico";
    d.TminImp = 16.0f;
  });
  EXPECT_EQ(
      Lineas_(*e),
      (Texto{kVent, "          Tipo ventilación = UTA", "          Nº equipos ventilación = 1 ",
             "          Caudal UTA = 3600 m3/h", "          Recuperador = Sensible con by-pass",
             "          Control CO2 = Sonda CO2 con freecooling", "          Consumo ventilador = 800 W",
             "          Control caudal = Control por compuertas", "          Control Humedad = Humectador de vapor",
             "          Humedad relativa mínima = 30 %", "          Eficiencia recuperador sensible = 65 %",
             "          Consumo recuperador con bypass activo = 20 W", "          Temperatura mínima by-pass = 14 ºC",
             "          Temperatura máxima by-pass = 26 ºC", "          Relación masas = 1,00 ",
             "          Control freecooling = Freecooling térmico", "          Temperatura máxima by-pass = 26 ºC",
             "          Temperatura mínima impulsión con freecooling = 16 ºC"}));
}

TEST(DescripcionSolarVentilacion, SinPotenciaFotovoltaicaNoHayTitulo) {
  auto e = Vivienda();
  EXPECT_EQ(Lineas_(*e).front(), kVent);
}

TEST(DescripcionSolarVentilacion, PotenciaSoloEnB) {
  auto a = Vivienda();
  auto b = Vivienda();
  prueba::CambiarGenerales(*b, [](DatosGenerales& d) { d.PotPico_FV2 = 3.0f; });
  const Lineas r = prueba::Comparar("Instalaciones", *a, *b, *a);
  EXPECT_EQ(r.A, Texto{"**    " + kFV + " no encontrado"});
  EXPECT_EQ(r.B, Texto{kFV + " existente"});
  EXPECT_EQ(r.D.front(), kFV);
  EXPECT_EQ(r.D.at(1), kVent);
}

TEST(DescripcionSolarVentilacion, SoloLaTerceraOrientacion) {
  auto e = Vivienda();
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.PotPico_FV3 = 2.5f;
    d.Az_FV3 = -10.0f;
    d.Incli_FV3 = 30.0f;
    d.Az_FV = 45.0f;  // orientation 1 has no power: not shown
    d.PSuciedad_FV = 6.0f;
    d.PConversor_FV = 0.0f;
  });
  const Texto d = Lineas_(*e);
  EXPECT_EQ(Texto(d.begin(), d.begin() + 5),
            (Texto{kFV, "          Pot. nominal pico Orient. 3 = 2,50 kW", "          Orientación Azimut 3 = -10,00 º",
                   "          Orientación Inclinación 3 = 30,00 º", "          Perd. rend. por suciedad,... = 6 %"}));
  EXPECT_EQ(d.at(5), kVent);
}

TEST(DescripcionSolarVentilacion, RecirculadoSolarSoloElCircuitoDeCaptadores) {
  auto e = Vivienda();
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.N_colec_term = 4;
    d.Sup_colec_term = 2.0f;
    d.Azimut_colec_term = 0.0f;
    d.Incli_colec_term = 45.0f;
    d.AA_colec_term = 0.78f;
    d.BB_colec_term = 3.5f;
    d.CC_colec_term = 0.015f;
    d.Tipo_Inst_ST = 2;
    d.Volumen_Dep_ST = 300.0f;
    d.Caudal_Col_ST = 200.0f;
    d.PerdP_Col_ST = 2.0f;
    d.Efi_Inter_ST = 80.0f;
    d.Long_Tub_ST = 20.0f;
    d.PerdCalor_Tub_ST = 0.2f;
    d.Control_Tmin_ST = 7.0f;
  });
  const Texto d = Lineas_(*e);
  EXPECT_EQ(
      Texto(d.begin(), d.begin() + 14),
      (Texto{kST, "          Nº captadores = 4 ", "          Superficie captador = 2,00 m2",
             "          Orientación Azimut = 0,00 º", "          Orientación Inclinación = 45,00 º",
             "          Parámetro A curva captador = 0,7800 ", "          Parámetro B curva captador = 3,5000 W/m2K",
             "          Parámetro C curva captador = 0,0150 W/m2K2", "          Tipo instalación = Recirculado solar",
             "          Caudal campo captadores = 200 litros/h",
             "          Salto presiones bomba campo captadores = 2 m.c.a.",
             "          Longitud tuberías campo solar = 20 m",
             "          Coef. transm. calor lineal tuberías = 0,20 W/mK",
             "          Dif. temperatura arranque instalación = 7,00 ºC"}));
}

TEST(DescripcionSolarVentilacion, LineasDeCadaTipoSolar) {
  struct Caso {
    int tipo;
    std::vector<std::string> etiquetas;
  };
  const Caso casos[] = {
      {0, {"Volumen depósito solar", "Caudal intercambiador - depósito", "Eficiencia intercambiador"}},
      {1, {"Volumen depósito solar", "Área serpentín acumulador "}},
      {3, {"Volumen depósito solar", "Caudal recirculado", "Área serpentín acumulador "}},
      {4,
       {"Volumen depósito solar", "Caudal intercambiador - depósito", "Caudal recirculado",
        "Eficiencia intercambiador"}},
  };
  const std::string todas[] = {"Volumen depósito solar", "Caudal intercambiador - depósito", "Caudal recirculado",
                               "Eficiencia intercambiador", "Área serpentín acumulador "};
  for (const Caso& c : casos) {
    auto e = Vivienda();
    prueba::CambiarGenerales(*e, [&](DatosGenerales& d) {
      d.N_colec_term = 1;
      d.Tipo_Inst_ST = c.tipo;
    });
    const Texto d = Lineas_(*e);
    for (const std::string& t : todas) {
      const bool esperada = std::find(c.etiquetas.begin(), c.etiquetas.end(), t) != c.etiquetas.end();
      const bool escrita = std::any_of(d.begin(), d.end(),
                                       [&](const std::string& l) { return l.rfind("          " + t + " = ", 0) == 0; });
      EXPECT_EQ(escrita, esperada) << c.tipo << " " << t;
    }
  }
}

TEST(DescripcionSolarVentilacion, ColectoresSoloEnA) {
  auto a = Vivienda();
  prueba::CambiarGenerales(*a, [](DatosGenerales& d) { d.N_colec_term = 2; });
  auto b = Vivienda();
  const Lineas r = prueba::Comparar("Instalaciones", *a, *b, *b);
  EXPECT_EQ(r.A, Texto{kST + " existente"});
  EXPECT_EQ(r.B, Texto{"**    " + kST + " no encontrado"});
  EXPECT_EQ(r.D, (Texto{kST, kVent, "          Tipo ventilación = Natural",
                        "          Manejo ventanas verano = Abiertas de noche"}));
}

// A share typed without collectors is the section's one line; with
// collectors the field's lines stand and the typed share, unused, is not
// said; a share above 100 % is not one the rating takes.
TEST(DescripcionSolarVentilacion, FraccionSolarSinCaptadores) {
  struct Caso {
    const char* nombre;
    int captadores;
    float porCien;
    Texto seccion;  // the lines before the ventilation's
  };
  const Caso casos[] = {
      {"sin captadores", 0, 25.0f, {kST, "          Fracción de aporte solar a la demanda de ACS = 25,00 %"}},
      {"sin nada", 0, 0.0f, {}},
      {"fuera de rango", 0, 150.0f, {}},
  };
  for (const Caso& c : casos) {
    auto e = Vivienda();
    prueba::CambiarGenerales(*e, [&](DatosGenerales& d) {
      d.N_colec_term = c.captadores;
      d.Aporte_solar_tanto_por_cien = c.porCien;
    });
    const Texto d = Lineas_(*e);
    const auto vent = std::find(d.begin(), d.end(), kVent);
    ASSERT_NE(vent, d.end()) << c.nombre;
    EXPECT_EQ(Texto(d.begin(), vent), c.seccion) << c.nombre;
  }
  auto e = Vivienda();
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.N_colec_term = 4;
    d.Sup_colec_term = 2.0f;
    d.Aporte_solar_tanto_por_cien = 25.0f;
  });
  const Texto d = Lineas_(*e);
  ASSERT_GE(d.size(), 2u);
  EXPECT_EQ(d[0], kST);
  EXPECT_EQ(d[1], "          Nº captadores = 4 ");
  for (const std::string& l : d) EXPECT_EQ(l.find("Fracción de aporte solar"), std::string::npos) << l;
}

TEST(DescripcionSolarVentilacion, FraccionSolarSoloEnB) {
  auto a = Vivienda();
  auto b = Vivienda();
  prueba::CambiarGenerales(*b, [](DatosGenerales& d) { d.Aporte_solar_tanto_por_cien = 30.0f; });
  const Lineas r = prueba::Comparar("Instalaciones", *a, *b, *b);
  EXPECT_EQ(r.A, Texto{"**    " + kST + " no encontrado"});
  EXPECT_EQ(r.B, Texto{kST + " existente"});
}

}  // namespace
}  // namespace descripcion
