// Chapter "Condiciones Uso": loads, schedule differences, monthly action,
// calendar and hourly tables.

#include "app/reports/tests/descripcion_prueba.h"

namespace descripcion {
namespace {

using prueba::Texto;

// A building whose every day is of day type `tipo`.
std::unique_ptr<Edificio> ConCalendario(int tipo = 1, int perfil = 0) {
  auto e = prueba::Nuevo();
  prueba::CambiarGenerales(*e, [&](DatosGenerales& d) {
    d.PerfilUso = perfil;
    d.TipoDia.fill(tipo);
    for (std::string& a : d.AccionMes) a = "";
  });
  return e;
}

Texto D(const Edificio& e) { return prueba::Uno("Condiciones Uso", e).D; }

// The lines of the hourly table of a day type (heading, two header lines, 24 hours).
Texto Tabla(const Texto& d, int tipo) {
  const std::string marca = "          distribución horaria día tipo " + std::to_string(tipo) + " ";
  const auto i = std::find_if(d.begin(), d.end(), [&](const std::string& l) { return l.rfind(marca, 0) == 0; });
  if (i == d.end() || d.end() - i < 27) return {};
  return Texto(i, i + 27);
}

TEST(DescripcionUso, SinTerciarioNoHayCargas) {
  auto a = ConCalendario();
  prueba::CambiarGenerales(*a, [](DatosGenerales& d) { d.Iluminacion = 4.4f; });
  auto b = ConCalendario();
  prueba::CambiarGenerales(*b, [](DatosGenerales& d) { d.Iluminacion = 7.0f; });
  const Lineas r = prueba::Comparar("Condiciones Uso", *a, *b, *a);
  EXPECT_TRUE(r.A.empty() && r.B.empty());
  const Texto d = D(*a);
  EXPECT_EQ(d.at(1), "          Posibilidad de funcionamiento mensual de equipos");
}

TEST(DescripcionUso, CargasDeUnTerciario) {
  auto e = ConCalendario(1, 4);
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.Nm2_p = 10.6f;
    d.Actividad = "Oficinas";
    d.QOCUPSSimple = 70.0f;
    d.QOCUPLSimple = 45.0f;
    d.Sensibleocupantes = 6.6f;
    d.Latenteocupantes = 4.25f;
    d.Lux = 500.0f;
    d.Iluminacion = 9.0f;
    d.Qescaparates = 0.0f;
    d.Equipos = 4.5f;
  });
  const Texto d = D(*e);
  EXPECT_EQ(
      Texto(d.begin(), d.begin() + 12),
      (Texto{"Condiciones Uso : ", "          Nº m2 max/persona = 11 m2/per", "          Actividad = Oficinas",
             "          Calor sensible/persona = 70,00 W/per", "          Calor latente/persona = 45,00 W/per",
             "                 lo que produce un Calor Sensible/m2 = 6,60 W/m2",
             "                 lo que produce un Calor Latente/m2 = 4,25 W/m2", "                 Lux = 500 Lux",
             "                 Potencia iluminación = 9,00 W/m2",
             "                 Potencia iluminación escaparates = 0 W",
             "                 Calor sensible equipos = 4 W/m2",
             "          Posibilidad de funcionamiento mensual de equipos"}));
}

TEST(DescripcionUso, TerciarioEnAContraViviendaEnB) {
  auto a = ConCalendario(1, 3);
  prueba::CambiarGenerales(*a, [](DatosGenerales& d) { d.Lux = 300.0f; });
  auto b = ConCalendario(1, 0);
  const Lineas r = prueba::Comparar("Condiciones Uso", *a, *b, *b);
  EXPECT_EQ(r.A, (Texto{"Condiciones Uso :     ", "                 Lux = 300 Lux"}));
  EXPECT_EQ(r.B, (Texto{"Condiciones Uso :     ", "                 Lux = 0 Lux"}));
}

TEST(DescripcionUso, UnaHoraDistintaDelTermostatoDeFrioDelSabado) {
  auto a = ConCalendario();
  auto b = ConCalendario();
  prueba::CambiarGenerales(*b, [](DatosGenerales& d) { d.CTRhSabado[14] = 25.0f; });
  const Lineas r = prueba::Comparar("Condiciones Uso", *a, *b, *a);
  const std::string t = std::string(10, ' ') + "termostato refrigeración diferente día sabado";
  EXPECT_EQ(r.A, (Texto{"Condiciones Uso :     ", t}));
  EXPECT_EQ(r.B, (Texto{"Condiciones Uso :     ", t}));
}

TEST(DescripcionUso, SeriesEnElOrdenDeLasFrases) {
  auto a = ConCalendario();
  auto b = ConCalendario();
  prueba::CambiarGenerales(*b, [](DatosGenerales& d) {
    d.CIluE6[1] = 1.0f;
    d.CNRE1[24] = 1.0f;
    d.C1Laborable[8] = 1.0f;
  });
  const Lineas r = prueba::Comparar("Condiciones Uso", *a, *b, *a);
  const std::string s10(10, ' ');
  EXPECT_EQ(r.A, (Texto{"Condiciones Uso :     ", s10 + "carga sensible ocupantes diferente día laboral",
                        s10 + "CNRh diferente día especial 4", s10 + "carga iluminación diferente día especial 9"}));
}

TEST(DescripcionUso, AccionMensualComparada) {
  auto a = ConCalendario();
  prueba::CambiarGenerales(*a, [](DatosGenerales& d) { d.AccionMes.fill("Cale+Refri"); });
  auto b = ConCalendario();
  prueba::CambiarGenerales(*b, [](DatosGenerales& d) {
    d.AccionMes.fill("Cale+Refri");
    d.AccionMes[5] = "Nada";
  });
  const Lineas r = prueba::Comparar("Condiciones Uso", *a, *b, *a);
  EXPECT_EQ(r.A, (Texto{"Condiciones Uso :     ", "          acción equipos Mayo = Cale+Refri"}));
  EXPECT_EQ(r.B, (Texto{"Condiciones Uso :     ", "          acción equipos Mayo = Nada"}));
}

TEST(DescripcionUso, LineaDeAccion) {
  struct Caso {
    std::array<const char*, 12> meses;
    std::string linea;
  };
  const std::string cr = " C+R ", cal = " CAL  ", ref = " REF  ", nada = "  -   ";
  const Caso casos[] = {
      {{"Cale+Refri", "Cale+Refri", "Cale+Refri", "Cale+Refri", "Cale+Refri", "Cale+Refri", "Cale+Refri", "Cale+Refri",
        "Cale+Refri", "Cale+Refri", "Cale+Refri", "Cale+Refri"},
       "        acción " + cr + cr + cr + cr + cr + cr + cr + cr + " " + cr + cr + cr + cr},
      {{"Sólo Cale", "Sólo Cale", "Nada", "Nada", "Nada", "Sólo Refri", "Sólo Refri", "Sólo Refri", "Nada", "Nada",
        "Sólo Cale", "Sólo Cale"},
       "        acción " + cal + cal + nada + nada + nada + ref + ref + ref + " " + nada + nada + cal + cal},
      {{"", "otra", "Nada", "", "", "", "", "", "", "", "", ""}, "        acción   -    "},
  };
  for (const Caso& c : casos) {
    auto e = ConCalendario();
    prueba::CambiarGenerales(*e, [&](DatosGenerales& d) {
      for (int m = 0; m < 12; ++m) d.AccionMes[static_cast<std::size_t>(m + 1)] = c.meses[static_cast<std::size_t>(m)];
    });
    EXPECT_EQ(D(*e).at(3), "  " + std::string(7, ' ') + " " + c.linea);
  }
}

TEST(DescripcionUso, CalendarioDeSoloLaborables) {
  auto e = ConCalendario(1);
  const Texto d = D(*e);
  ASSERT_GE(d.size(), 18u);
  EXPECT_EQ(d.at(1), "          Posibilidad de funcionamiento mensual de equipos");
  EXPECT_EQ(d.at(2), "                  meses  ENE   FEB   MAR   ABR   MAY   JUN   JUL   AGO   SEP   OCT   NOV   DIC");
  EXPECT_EQ(d.at(4), "          distribución anual de los días tipo definidos");
  EXPECT_EQ(d.at(5),
            "L  M  X  J  V  S D - L  M  X  J  V  S D - L  M  X  J  V  S D - L  M  X  J  V  S D - L  M  X  J  V  S  D "
            "- L  M");
  // January: the first code without a leading blank, a "-" after each seventh day.
  EXPECT_EQ(d.at(6),
            "1  1  1  1  1  1  1 - 1  1  1  1  1  1  1 - 1  1  1  1  1  1  1 - 1  1  1  1  1  1  1 - 1  1  1 "
            " _  _  _  _ - _ _ ENE");
  EXPECT_EQ(d.at(7).rfind("_  _  _  1 ", 0), 0u);
  // Day 273 is a multiple of 7: its "-" comes right before the September suffix.
  EXPECT_EQ(d.at(14).substr(d.at(14).size() - 12), " 1 - _ _ SEP");
  EXPECT_EQ(d.at(17).substr(d.at(17).size() - 5), "_ DIC");
  // One hourly table, of the working day.
  EXPECT_FALSE(Tabla(d, 1).empty());
  EXPECT_EQ(Tabla(d, 1).front(), "          distribución horaria día tipo 1 (laborable)");
  EXPECT_EQ(d.size(), 18u + 27u);
}

TEST(DescripcionUso, UnCodigoCeroSeImprimeSinTabla) {
  auto e = ConCalendario(3);
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) { d.TipoDia[2] = 0; });
  const Texto d = D(*e);
  EXPECT_EQ(d.at(6).substr(0, 8), "3  0  3 ");
  EXPECT_TRUE(Tabla(d, 1).empty());
  EXPECT_FALSE(Tabla(d, 3).empty());
  EXPECT_EQ(Tabla(d, 3).front(), "          distribución horaria día tipo 3 (domingo)");
  EXPECT_EQ(d.size(), 18u + 27u);
}

TEST(DescripcionUso, CalendariosDistintosDanUnaNota) {
  auto a = ConCalendario(1);
  auto b = ConCalendario(1);
  prueba::CambiarGenerales(*b, [](DatosGenerales& d) { d.TipoDia[200] = 4; });
  const Lineas r = prueba::Comparar("Condiciones Uso", *a, *b, *a);
  const std::string nota = "  " + std::string(7, ' ') + " distribución anual diferente de los días tipo";
  EXPECT_EQ(r.A, Texto{nota});
  EXPECT_EQ(r.B, Texto{nota});
  // D: the calendar and the tables of building A (working days only).
  EXPECT_TRUE(Tabla(r.D, 4).empty());
  EXPECT_FALSE(Tabla(r.D, 1).empty());
}

TEST(DescripcionUso, TablaDeCargas) {
  auto e = ConCalendario(2, 0);
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.C1Sabado[9] = 2.15f;
    d.C2Sabado[9] = 1.36f;
    d.CTChSabado[9] = -5.0f;  // a negative set-point
    d.CTRhSabado[9] = 25.0f;
    d.CCACSabado[9] = 9.5f;
    d.CCACSabado[10] = 10.0f;
  });
  const Texto t = Tabla(D(*e), 2);
  ASSERT_EQ(t.size(), 27u);
  EXPECT_EQ(t[0], "          distribución horaria día tipo 2 (sábado)");
  EXPECT_EQ(t[1], "                  Qper.sen   Qper.lat       Qilu         Qeq.    Termos.  Termost.  ACS");
  EXPECT_EQ(t[2], "                    W/m2        W/m2       W/m2      W/m2     Calor       Frio        %");
  EXPECT_EQ(t[3], "Hora =   1        ____        ____        ___        ___        ___         ___         ___");
  EXPECT_EQ(t[11], "Hora =   9        2,15        1,36        ___        ___          -5,0        25,0        9,50");
  EXPECT_EQ(t[12], "Hora = 10        ____        ____        ___        ___        ___         ___       10,00");
  EXPECT_EQ(t[26].substr(0, 9), "Hora = 24");
}

TEST(DescripcionUso, TablaDePorcentajes) {
  auto e = ConCalendario(5, 3);
  prueba::CambiarGenerales(*e, [](DatosGenerales& d) {
    d.C1E2[12] = 80.0f;
    d.CNRE2[12] = 100.0f;
    d.CIluE2[12] = 75.4f;
    d.CTChE2[12] = 21.0f;
    d.CCACE2[12] = 5.0f;
  });
  const Texto t = Tabla(D(*e), 5);
  ASSERT_EQ(t.size(), 27u);
  EXPECT_EQ(t[0], "          distribución horaria día tipo 5 (especial 5)");
  EXPECT_EQ(t[1], "                     Ocup.      Ventil.      Ilu         Eq.       T.calor     T.frio      ACS");
  EXPECT_EQ(t[2], "                       %          %           %          %         ºC           ºC          %");
  EXPECT_EQ(t[3], "Hora =   1        ___        ___       ___        ___         ___         ___       ___");
  EXPECT_EQ(t[14], "Hora = 12        80        100        75        ___        21,0         ___         5");
}

}  // namespace
}  // namespace descripcion
