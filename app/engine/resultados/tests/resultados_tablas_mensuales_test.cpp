// The monthly tables of a building's results, on hand-made results.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"

namespace tablas_prueba {

using Registro = BaseCalculo::RegistroMensual;

// The suite takes the name of the class under test.
class TablasMensuales : public prueba::Motor {
 protected:
  void SetUp() override {
    Perfil(0);
    Area(100);
  }
  void Perfil(int perfil) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.PerfilUso = perfil;
    Activo().SetDatosGenerales(d);
  }
  void Area(float a) { Activo().GetRecinto(0)->Suelo_habitable_m2 = a; }
  // Changes the building's stored results.
  void Resultados(const std::function<void(BaseCalculo&)>& f) {
    BaseCalculo b = Calculo().Base();
    f(b);
    Calculo().Base() = b;
  }
  static void Meses(Registro& r, float v) {
    for (std::size_t m = 1; m <= 12; ++m) r[m] = v;
  }
  void Rellenar(int seleccion, int servicio = 0, int tipo = 0) { t.Rellenar(seleccion, servicio, tipo, Activo()); }
  const std::string& Cale(int c, int f) const { return t.SGMensual_Cale.Celda(c, f); }
  const std::string& Demanda(int c, int f) const { return t.SGDemanda_Mensual.Celda(c, f); }
  const std::string& Defecto(int c, int f) const { return t.SGDefecto.Celda(c, f); }
  const std::string& Solar(int c, int f) const { return t.SGMensual_Solar.Celda(c, f); }

  ::TablasMensuales t;
};

TEST_F(TablasMensuales, DocesMesesDe104) {
  // A row of twelve months of 1.04: each month 1,0, the year summed from
  // the unrounded months 12,5 and per m2 of 100 m2 0,12.
  struct Caso {
    const char* que;
    std::function<void(BaseCalculo&)> datos;
    int seleccion, servicio;
    std::function<const std::string&(int)> celda;
  };
  const std::vector<Caso> casos = {
      {"ventilación, red", [](BaseCalculo& b) { Meses(b.EFinalVentilacion, 1.04f); }, 0, 3,
       [this](int c) -> const std::string& { return Cale(c, 1); }},
      {"ventilación, total", [](BaseCalculo& b) { Meses(b.EFinalVentilacion, 1.04f); }, 0, 3,
       [this](int c) -> const std::string& { return Cale(c, 3); }},
      {"GLP de calefacción", [](BaseCalculo& b) { Meses(b.GLPCalefaccion, 1.04f); }, 0, 1,
       [this](int c) -> const std::string& { return Cale(c, 4); }},
      {"pérdida del depósito de ACS", [](BaseCalculo& b) { Meses(b.PerdidaDepositoACS, 1.04f); }, 1, 0,
       [this](int c) -> const std::string& { return Cale(c, 2); }},
      {"radiación sobre captadores", [](BaseCalculo& b) { Meses(b.RadiacionCaptadores, 1.04f); }, 1, 0,
       [this](int c) -> const std::string& { return Solar(c, 1); }},
      {"paneles fotovoltaicos", [](BaseCalculo& b) { Meses(b.ProduccionFV, 1.04f); }, 2, 0,
       [this](int c) -> const std::string& { return Cale(c, 8); }},
  };
  for (const Caso& k : casos) {
    Resultados([&](BaseCalculo& b) {
      b = BaseCalculo();
      k.datos(b);
    });
    t = ::TablasMensuales();
    Rellenar(k.seleccion, k.servicio);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(k.celda(m), "1,0") << k.que << " mes " << m;
    EXPECT_EQ(k.celda(13), "12,5") << k.que;
    EXPECT_EQ(k.celda(14), "0,12") << k.que;
  }
}

TEST_F(TablasMensuales, CabecerasYRotulosDeLasFilas) {
  Rellenar(0);
  const std::vector<std::string> cabecera = {"Total (kWh)", "ENE", "FEB", "MAR", "ABR", "MAY", "JUN", "JUL",
                                             "AGO",         "SEP", "OCT", "NOV", "DIC", "ANUAL", "ANUAL/m2"};
  for (int c = 0; c < 15; ++c) EXPECT_EQ(Cale(c, 0), cabecera[static_cast<std::size_t>(c)]) << c;
  const std::vector<std::string> filas = {"Electricidad_Red", "GasNatural",   "Gasoleo_C",     "GLP",
                                          "Carbon",           "Biomasa_Pellet", "Biomasa_Otros", "Solar Termica",
                                          "Fotovoltaica",     "Medio_Ambiente", "TOTAL"};
  for (int f = 1; f <= 11; ++f) EXPECT_EQ(Cale(0, f), filas[static_cast<std::size_t>(f - 1)]) << f;
  // Every grid carries the month headings.
  for (int c = 1; c <= 14; ++c) {
    EXPECT_EQ(Demanda(c, 0), Cale(c, 0));
    EXPECT_EQ(Defecto(c, 0), Cale(c, 0));
    EXPECT_EQ(Solar(c, 0), Cale(c, 0));
  }
  EXPECT_EQ(Defecto(0, 0), "Inst. Defecto (kWh)");
  // A building without results: zeros in every cell, all rows present.
  for (int f = 1; f <= 11; ++f) {
    for (int m = 1; m <= 13; ++m) EXPECT_EQ(Cale(m, f), "0,0") << m << " " << f;
    EXPECT_EQ(Cale(14, f), "0,00");
  }
}

TEST_F(TablasMensuales, RepartoFotovoltaicoProporcional) {
  // 100 kWh produced; 50, 150, 0 and 50 kWh of hot water, heating, cooling
  // and ventilation: the engine's proportional share credits 20, 60, 0, 20.
  for (int perfil : {0, 4}) {
    Perfil(perfil);
    Resultados([](BaseCalculo& b) {
      b = BaseCalculo();
      b.ProduccionFV[1] = 100;
      b.ElectricidadACS[1] = 50;
      b.ElectricidadCalefaccion[1] = 150;
      b.ElectricidadRefrigeracion[1] = 0;
      b.EFinalVentilacion[1] = 50;
      const float E = 250, U = 100;
      b.FVCompensadaACS[1] = U * 50 / E;
      b.FVCompensadaCalefaccion[1] = U * 150 / E;
      b.FVCompensadaRefrigeracion[1] = 0;
      b.FVCompensadaVentilacion[1] = U * 50 / E;
      // Lighting figures that a dwelling leaves out.
      b.EFinalIlu[1] = 0;
      b.FVCompensadaIlu[1] = 0;
      b.EFinalIlu[2] = 40;
      // A month with production but no service electricity credits nothing.
      b.ProduccionFV[3] = 30;
    });
    t = ::TablasMensuales();
    Rellenar(2);
    const bool terciario = perfil >= 3;
    EXPECT_EQ(Demanda(1, 1), "20,0");
    EXPECT_EQ(Demanda(1, 2), "60,0");
    EXPECT_EQ(Demanda(1, 3), "0,0");
    EXPECT_EQ(Demanda(1, 4), "20,0");
    EXPECT_EQ(Demanda(1, 5), terciario ? "0,0" : "");
    EXPECT_EQ(Demanda(3, 1), "0,0");
    EXPECT_EQ(Cale(1, 6), "250,0");
    EXPECT_EQ(Cale(1, 8), "100,0");
    EXPECT_EQ(Cale(1, 9), "100,0");
    EXPECT_EQ(Cale(3, 8), "30,0");
    EXPECT_EQ(Cale(1, 7), "");
    // Lighting only counts in a tertiary building.
    EXPECT_EQ(Cale(0, 5), terciario ? "Iluminacion" : "");
    EXPECT_EQ(Cale(2, 5), terciario ? "40,0" : "");
    EXPECT_EQ(Cale(2, 6), terciario ? "40,0" : "0,0");
    EXPECT_EQ(Cale(13, 6), terciario ? "290,0" : "250,0");
    EXPECT_EQ(Cale(13, 8), "130,0");
    EXPECT_EQ(Cale(13, 9), "100,0");
    EXPECT_EQ(Demanda(13, 2), "60,0");
    EXPECT_EQ(Demanda(14, 2), "0,60");
    EXPECT_EQ(Demanda(13, 5), terciario ? "0,0" : "");
    EXPECT_EQ(Cale(13, 7), "");
    EXPECT_EQ(Cale(14, 5), terciario ? "0,40" : "");
    EXPECT_EQ(Demanda(0, 0), "FV compensar(kWh)");
    EXPECT_EQ(Cale(0, 0), "Electricidad (kWh)");
  }
}

TEST_F(TablasMensuales, DemandaDeCalefaccionPositivaYSinCeroNegativo) {
  // Eight months of heating summing 1234.56 kWh over 100 m2, stored negative;
  // the summer months without heating, one of them a negative zero.
  Resultados([](BaseCalculo& b) {
    for (std::size_t m : {1u, 2u, 3u, 4u, 5u, 10u, 11u, 12u}) b.DemandaCalefaccion[m] = -1.5432f;
    b.DemandaCalefaccion[7] = -0.0f;
    b.DemandaRefrigeracion[7] = 2.5f;
    Meses(b.DemandaACS, 0.5f);
    b.DemandaACS[0] = 6.0f;
    b.PerdidaDepositoACS[1] = 10;
    b.PerdidaRecirculacionACS[1] = 5;
    b.EnergiaCaptadaSolar[1] = 10;
    b.PerdidaTuberiasSolar[1] = 8;
    b.PerdidaDepositoSolar[1] = 4;
  });
  Rellenar(1);
  EXPECT_EQ(Demanda(1, 2), "154");
  for (int m : {6, 7, 8, 9}) EXPECT_EQ(Demanda(m, 2), "0") << m;
  EXPECT_EQ(Demanda(13, 2), "1234,6");
  EXPECT_EQ(Demanda(14, 2), "12,35");
  EXPECT_EQ(Demanda(7, 3), "250");
  EXPECT_EQ(Demanda(13, 3), "250,0");
  // Hot water: the month A x demand, the year from the stored annual slot.
  EXPECT_EQ(Demanda(1, 1), "50,0");
  EXPECT_EQ(Demanda(13, 1), "600,0");
  EXPECT_EQ(Demanda(14, 1), "6,00");
  EXPECT_EQ(Cale(1, 4), "65,0");
  EXPECT_EQ(Cale(13, 4), "615,0");
  // The solar contribution keeps its sign.
  EXPECT_EQ(Solar(1, 5), "-2,0");
  EXPECT_EQ(Solar(0, 0), "Inst.term.solar  kWh  ");
  EXPECT_EQ(Cale(0, 0), "Instalacion ACS kWh");
  EXPECT_EQ(Demanda(0, 0), "Demanda (kWh)");
}

TEST_F(TablasMensuales, InstalacionesPorDefectoSegunElUso) {
  struct Caso {
    int perfil;
    const char* red;
    const char* gas;
    const char* gasoleo;
    const char* defectoAcs;
    const char* defectoCale;
  };
  const Caso casos[] = {{2, "4,0", "3,0", "0,0", "Defecto GasNatural", "Defecto GasNatural"},
                        {3, "5,0", "0,0", "2,0", "Defecto Electricidad", "Defecto Gasoleo_C"}};
  Resultados([](BaseCalculo& b) {
    Meses(b.DefectoACS, 1);
    Meses(b.DefectoCalefaccion, 2);
    Meses(b.DefectoRefrigeracion, 4);
  });
  for (const Caso& k : casos) {
    Perfil(k.perfil);
    Rellenar(0, 0, 0);
    EXPECT_EQ(Cale(1, 1), k.red) << k.perfil;
    EXPECT_EQ(Cale(1, 2), k.gas) << k.perfil;
    EXPECT_EQ(Cale(1, 3), k.gasoleo) << k.perfil;
    EXPECT_EQ(Cale(1, 11), "7,0") << k.perfil;
    EXPECT_FALSE(t.SGDefecto.Visible);
    Rellenar(0, 4, 0);
    EXPECT_EQ(Defecto(0, 1), k.defectoAcs);
    EXPECT_EQ(Defecto(1, 1), "1,0");
    EXPECT_EQ(Defecto(13, 1), "12,0");
    EXPECT_EQ(Defecto(14, 1), "0,12");
    EXPECT_EQ(Cale(0, 0), "ACS (kWh)");
    Rellenar(0, 1, 0);
    EXPECT_EQ(Defecto(0, 1), k.defectoCale);
    Rellenar(0, 2, 0);
    EXPECT_EQ(Defecto(0, 1), "Defecto Electricidad");
    EXPECT_EQ(Cale(1, 1), "4,0");
  }
}

TEST_F(TablasMensuales, ConversionYCabecerasPorTipoDeResultado) {
  Resultados([](BaseCalculo& b) {
    Meses(b.ElecEquiposCalefaccion, 10);
    Meses(b.FVCompensadaCalefaccion, 2);
    Meses(b.GasNaturalACS, 4);
    b.FactorCO2[1] = 0.5f;  // peninsular grid electricity
    b.FactorCO2[8] = 0.25f;  // natural gas
    b.FactorEPNoR[1] = 2.0f;
    b.FactorEPNoR[8] = 1.5f;
  });
  struct Caso {
    int tipo;
    const char* unidad;
    const char* red;
    const char* fv;
    const char* gas;
    const char* total;
  };
  const Caso casos[] = {{0, "(kWh)", "8,0", "2,0", "4,0", "14,0"},
                        {1, "(kWh)", "0,0", "2,0", "0,0", "2,0"},
                        {2, "(kWh)", "16,0", "0,0", "6,0", "22,0"},
                        {3, "(kWh)", "0,0", "2,0", "0,0", "2,0"},
                        {4, "(kg CO2)", "4,0", "0,0", "1,0", "5,0"}};
  for (const Caso& k : casos) {
    Rellenar(0, 0, k.tipo);
    EXPECT_EQ(Cale(0, 0), std::string("Total ") + k.unidad) << k.tipo;
    EXPECT_EQ(Cale(1, 1), k.red) << k.tipo;
    EXPECT_EQ(Cale(1, 9), k.fv) << k.tipo;
    EXPECT_EQ(Cale(1, 2), k.gas) << k.tipo;
    EXPECT_EQ(Cale(1, 11), k.total) << k.tipo;
    const std::pair<int, const char*> servicios[] = {{1, "Cale "}, {2, "Refri "}, {3, "Vent "}, {4, "ACS "},
                                                     {5, "Ilu "}};
    for (const auto& [servicio, nombre] : servicios) {
      Rellenar(0, servicio, k.tipo);
      EXPECT_EQ(Cale(0, 0), std::string(nombre) + k.unidad) << k.tipo << " " << servicio;
    }
  }
  // Lighting is never part of "Total".
  Resultados([](BaseCalculo& b) { Meses(b.EFinalIlu, 3); });
  Rellenar(0, 0, 0);
  EXPECT_EQ(Cale(1, 11), "14,0");
  Rellenar(0, 5, 0);
  EXPECT_EQ(Cale(1, 3), "3,0");
}

TEST_F(TablasMensuales, SinSuperficieLasCeldasPorMetroSonCero) {
  Area(0);
  Resultados([](BaseCalculo& b) {
    Meses(b.ElecEquiposACS, 5);
    Meses(b.DemandaACS, 1);
    b.DemandaACS[0] = 12;
    Meses(b.DemandaCalefaccion, -1);
    Meses(b.ProduccionFV, 3);
    Meses(b.ElectricidadACS, 5);
    Meses(b.FVCompensadaACS, 3);
    Meses(b.EnergiaCaptadaSolar, 2);
  });
  struct Vista {
    int seleccion, servicio, tipo;
  };
  for (Vista v : {Vista{0, 0, 0}, Vista{0, 4, 0}, Vista{0, 3, 4}, Vista{0, 5, 2}, Vista{1, 0, 0}, Vista{2, 0, 0}}) {
    Rellenar(v.seleccion, v.servicio, v.tipo);
    for (const ::TablasMensuales::Rejilla* g :
         {&t.SGMensual_Cale, &t.SGDemanda_Mensual, &t.SGDefecto, &t.SGMensual_Solar}) {
      if (!g->Visible) continue;
      for (int f = 1; f < g->RowCount; ++f) {
        const std::string& c = g->Celda(14, f);
        EXPECT_TRUE(c == "0,00" || c.empty()) << v.seleccion << " " << v.servicio << " fila " << f << ": " << c;
      }
    }
  }
  EXPECT_EQ(Cale(13, 1), "60,0");
}

TEST_F(TablasMensuales, DisposicionPorSeleccion) {
  struct Disposicion {
    int seleccion, servicio, tipo;
    int filasCale, altoCale;
    bool demanda;
    int filasDemanda, topDemanda, altoDemanda;
    bool defecto;
    int topDefecto;
    bool solar;
    bool label39;
    bool selectores;
  };
  const Disposicion casos[] = {
      {2, 0, 0, 10, 284, true, 6, 444, 221, false, 0, false, true, false},
      {1, 0, 0, 5, 150, true, 4, 544, 104, false, 0, true, false, false},
      {0, 0, 0, 12, 304, false, 0, 0, 0, false, 0, false, false, true},
      {0, 1, 0, 12, 304, false, 0, 0, 0, true, 437, false, false, true},
      {0, 1, 2, 12, 304, false, 0, 0, 0, false, 0, false, false, true},
      {0, 2, 0, 12, 304, false, 0, 0, 0, true, 457, false, false, true},
      {0, 2, 4, 12, 304, false, 0, 0, 0, false, 0, false, false, true},
      {0, 4, 0, 12, 304, false, 0, 0, 0, true, 457, false, false, true},
      {0, 4, 1, 12, 304, false, 0, 0, 0, false, 0, false, false, true},
      {0, 3, 0, 4, 240, false, 0, 0, 0, false, 0, false, false, true},
      {0, 5, 3, 4, 240, false, 0, 0, 0, false, 0, false, false, true},
  };
  // Each selection after every other, so that no layout depends on the one before.
  for (const Disposicion& antes : casos)
    for (const Disposicion& d : casos) {
      t = ::TablasMensuales();
      Rellenar(antes.seleccion, antes.servicio, antes.tipo);
      Rellenar(d.seleccion, d.servicio, d.tipo);
      const std::string que = std::to_string(d.seleccion) + "/" + std::to_string(d.servicio) + "/" +
                              std::to_string(d.tipo) + " tras " + std::to_string(antes.seleccion) + "/" +
                              std::to_string(antes.servicio);
      EXPECT_TRUE(t.SGMensual_Cale.Visible) << que;
      EXPECT_EQ(t.SGMensual_Cale.RowCount, d.filasCale) << que;
      EXPECT_EQ(t.SGMensual_Cale.Height, d.altoCale) << que;
      EXPECT_EQ(t.SGMensual_Cale.Top, 113) << que;
      EXPECT_EQ(t.SGMensual_Cale.AnchoColumna0, 110) << que;
      EXPECT_EQ(t.SGDemanda_Mensual.Visible, d.demanda) << que;
      if (d.demanda) {
        EXPECT_EQ(t.SGDemanda_Mensual.RowCount, d.filasDemanda) << que;
        EXPECT_EQ(t.SGDemanda_Mensual.Top, d.topDemanda) << que;
        EXPECT_EQ(t.SGDemanda_Mensual.Height, d.altoDemanda) << que;
        EXPECT_EQ(t.SGDemanda_Mensual.AnchoColumna0, 110) << que;
      }
      EXPECT_EQ(t.SGDefecto.Visible, d.defecto) << que;
      EXPECT_EQ(t.SGDefecto.RowCount, 2) << que;
      EXPECT_EQ(t.SGDefecto.AnchoColumna0, 110) << que;
      if (d.defecto) {
        EXPECT_EQ(t.SGDefecto.Top, d.topDefecto) << que;
      }
      EXPECT_EQ(t.SGMensual_Solar.Visible, d.solar) << que;
      if (d.solar) {
        EXPECT_EQ(t.SGMensual_Solar.RowCount, 6) << que;
        EXPECT_EQ(t.SGMensual_Solar.Top, 300) << que;
        EXPECT_EQ(t.SGMensual_Solar.Height, 200) << que;
        EXPECT_EQ(t.SGMensual_Solar.AnchoColumna0, 130) << que;
      }
      EXPECT_EQ(t.Label39Visible, d.label39) << que;
      if (d.label39) {
        EXPECT_EQ(t.Label39Top, 420) << que;
        EXPECT_EQ(t.Label39Caption,
                  "Energía eléctrica (kWh) a compensar en cada servicio debido a la instalación fotovoltaica para "
                  "EPBD");
      }
      EXPECT_FALSE(t.Label133Visible) << que;
      EXPECT_FALSE(t.Label50Visible) << que;
      EXPECT_EQ(t.SelectoresServicioVisibles, d.selectores) << que;
    }
}

TEST_F(TablasMensuales, LasCeldasQueNoSeReescribenGuardanSuTexto) {
  // 24 kWh of hot water a year over 100 m2: the certification's 0,24 per m2.
  Resultados([](BaseCalculo& b) {
    Meses(b.ElecEquiposACS, 2);
    b.EFinalACS[0] = 0.24f;
  });
  Rellenar(0, 0, 0);
  EXPECT_EQ(Cale(14, 11), "0,24");
  Rellenar(0, 3, 0);
  EXPECT_EQ(t.SGMensual_Cale.RowCount, 4);
  EXPECT_EQ(Cale(14, 11), "0,24");
  EXPECT_EQ(Cale(0, 11), "TOTAL");
  // Filling twice gives the same texts.
  ::TablasMensuales otra = t;
  Rellenar(0, 3, 0);
  EXPECT_EQ(otra.SGMensual_Cale.Cells, t.SGMensual_Cale.Cells);
}

TEST_F(TablasMensuales, SeleccionDesconocidaDejaSoloLasCabeceras) {
  Rellenar(0, 0, 0);
  const auto antes = t.SGMensual_Cale.Cells;
  Rellenar(7, 0, 0);
  EXPECT_EQ(t.SGMensual_Cale.Cells, antes);
  EXPECT_FALSE(t.SelectoresServicioVisibles);
}

TEST_F(TablasMensuales, AnualPorMetroEsLaCeldaAnualM2DeSuFila) {
  // 100 m2: heating on gas 4567 kWh, cooling on the grid 1200 kWh,
  // ventilation 250 kWh, lighting 333 kWh; demands 12,35 and 2,50 per m2.
  Resultados([](BaseCalculo& b) {
    b.GasNaturalCalefaccion[1] = 4567.0f;
    b.ElecEquiposRefrigeracion[7] = 1200.0f;
    b.EFinalVentilacion[2] = 250.0f;
    b.EFinalIlu[3] = 333.0f;
    b.DemandaCalefaccion[1] = -12.3456f;
    b.DemandaRefrigeracion[7] = 2.5f;
    // The year per m2 as the certification leaves it: the rows "TOTAL" show
    // these, and the "Total" their sum (a dwelling: lighting not counted).
    b.EFinalCalefaccion[0] = 45.67f;
    b.EFinalRefrigeracion[0] = 12.0f;
    b.EFinalVentilacion[0] = 2.5f;
    b.EFinalIlu[0] = 3.33f;
  });
  struct Caso {
    int servicio;
    float esperado;
  };
  for (const Caso& c : {Caso{0, 60.17f}, Caso{1, 45.67f}, Caso{2, 12.0f}, Caso{3, 2.5f}, Caso{4, 0.0f},
                        Caso{5, 3.33f}, Caso{6, 0.0f}, Caso{-1, 0.0f}}) {
    const float v = ::TablasMensuales::TotalAnualPorM2(c.servicio, 0, Activo());
    EXPECT_FLOAT_EQ(v, c.esperado) << "servicio " << c.servicio;
    if (c.servicio < 0 || c.servicio > 5) continue;
    // The number the window's table shows in that cell.
    t = ::TablasMensuales();
    Rellenar(0, c.servicio, 0);
    const int fila = c.servicio == 3 || c.servicio == 5 ? 3 : 11;
    EXPECT_EQ(::TablasMensuales::Numero(v, 2), Cale(14, fila)) << "servicio " << c.servicio;
  }
  EXPECT_FLOAT_EQ(::TablasMensuales::DemandaAnualPorM2(true, Activo()), 12.35f);
  EXPECT_FLOAT_EQ(::TablasMensuales::DemandaAnualPorM2(false, Activo()), 2.5f);
  // Without zones there is nothing to read.
  Activo().BorrarRecinto(0);
  EXPECT_EQ(::TablasMensuales::TotalAnualPorM2(1, 0, Activo()), 0.0f);
  EXPECT_EQ(::TablasMensuales::DemandaAnualPorM2(true, Activo()), 0.0f);
}

}  // namespace tablas_prueba
