// Period arithmetic of the hourly charts, the time read-out and the summary
// line of the one-variable chart.

#include <gtest/gtest.h>

#include <string>

#include "app/engine/horarios/horarios_grafica.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"

namespace {

using namespace horarios;

TEST(GraficaHoraria, HorasDelPeriodo) {
  struct Caso {
    const char* que;
    Periodo p;
    int primera, ultima;
  };
  const Caso casos[] = {
      {"anual", {0, 0, 0, 0}, 1, 8760},
      {"anual con el día oculto en 31 de abril", {0, 3, 0, 30}, 1, 8760},
      {"febrero", {1, 1, 0, 0}, 745, 1416},
      {"diciembre", {1, 11, 0, 0}, 8017, 8760},
      {"septiembre", {1, 8, 0, 0}, 5833, 6552},
      {"1 enero al 7 enero", {2, 0, 0, 0}, 1, 168},
      {"22 enero al 28 enero", {2, 0, 3, 0}, 505, 672},
      {"24 diciembre al 30 diciembre", {2, 0, 51, 0}, 8569, 8736},
      {"1 de enero", {3, 0, 0, 0}, 1, 24},
      {"31 de diciembre", {3, 11, 0, 30}, 8737, 8760},
      {"30 de septiembre", {3, 8, 0, 29}, 6529, 6552},
      {"31 de abril: el 1 de mayo", {3, 3, 0, 30}, 2881, 2904},
      {"selectores sin elección: el primer elemento", {3, -1, -1, -1}, 1, 24},
  };
  for (const Caso& k : casos) {
    const int primera = HoraInicioPeriodo(k.p);
    EXPECT_EQ(primera, k.primera) << k.que;
    EXPECT_EQ(HoraFinPeriodo(k.p, primera), k.ultima) << k.que;
  }
  const int inicios[] = {1, 745, 1417, 2161, 2881, 3625, 4345, 5089, 5833, 6553, 7297, 8017};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(HoraInicioMes(k), inicios[k - 1]) << k;

  const auto& semanas = EtiquetasSemanas();
  ASSERT_EQ(semanas.size(), 52u);
  EXPECT_EQ(semanas[0], "1 enero al 7 enero");
  EXPECT_EQ(semanas[3], "22 enero al 28 enero");
  EXPECT_EQ(semanas[8], "26 febrero al 4 marzo");
  EXPECT_EQ(semanas[34], "27 agosto al 2 septiembre");
  EXPECT_EQ(semanas[51], "24 diciembre al 30 diciembre");
  EXPECT_EQ(NombresMeses().size(), 12u);
  EXPECT_EQ(TextosDias().back(), "31");
}

TEST(GraficaHoraria, DiasQueNoExisten) {
  for (int mes = 0; mes < 12; ++mes)
    for (int dia = 0; dia < 31; ++dia) {
      const bool corto = (mes == 3 || mes == 5 || mes == 8 || mes == 10) && dia == 30;
      const bool febrero = mes == 1 && dia >= 28;
      EXPECT_EQ(ExisteDiaElegido(mes, dia), !(corto || febrero)) << mes << " " << dia;
    }
}

TEST(GraficaHoraria, InstanteSenalado) {
  EXPECT_EQ(TextoInstante(4406), "14h   3/7");
  EXPECT_EQ(TextoInstante(4934), "14h   25/7");
  EXPECT_EQ(TextoInstante(1), "1h   1/1");
  EXPECT_EQ(TextoInstante(8760), "24h   31/12");
  EXPECT_EQ(TextoInstante(0), "") << "hora del día 0";
  EXPECT_EQ(TextoInstante(8761), "") << "día 32";
}

// Statistics of a list of (hour, value).
Estadisticas De(std::initializer_list<std::pair<int, float>> valores, bool terciario = false) {
  Estadisticas e;
  for (const auto& [h, v] : valores) e.Anadir(h, v, terciario);
  return e;
}

TEST(GraficaHoraria, TitulosPorGrupo) {
  const TextosPeriodo anual = TextosDePeriodo(0, "Enero", "1 enero al 7 enero", "1");
  const TextosPeriodo semana = TextosDePeriodo(2, "Enero", "1 enero al 7 enero", "1");
  EXPECT_EQ(anual.etiqueta, "Anual" + std::string(13, ' '));
  EXPECT_EQ(TextosDePeriodo(1, "Febrero", "", "").etiqueta, "Mes=Febrero" + std::string(8, ' '));
  EXPECT_EQ(TextosDePeriodo(3, "Marzo", "", "5").etiqueta, "Día5  Marzo" + std::string(8, ' '));
  EXPECT_EQ(TextosDePeriodo(7, "Marzo", "", "5").etiqueta, "");
  DatosTitulo d;
  d.area = 100;

  struct Caso {
    const char* que;
    std::string texto;
    Estadisticas e;
    TextosPeriodo t;
    DatosTitulo d;
    std::string esperado;  // whole title, or its start (prefijo)
    bool prefijo;
  };
  DatosTitulo sinArea = d;
  sinArea.area = 0;
  DatosTitulo fuera = d;
  fuera.horasFueraCalor = 120;
  fuera.horasFueraFrio = 35;
  DatosTitulo sinCalor = d;
  sinCalor.sumaConsumo = 40;
  DatosTitulo sinConsumo = d;
  sinConsumo.sumaCalor = 40;
  DatosTitulo scop = d;
  scop.sumaCalor = 300;
  scop.sumaConsumo = 100;
  const Caso casos[] = {
      {"TSE anual", "Temp.seca TSE(ºC)", De({{100, 5}, {4934, 38.4f}, {6000, -2}}), anual, d,
       "Anual" + std::string(13, ' ') + "Máximo=38,4 ºC  (14h   25/7)   Mínimo=-2,0 ºC  (24h   7/9)  Medio=13,8 ºC",
       false},
      {"empate: la hora anterior", "Temp.seca TSE(ºC)", De({{4934, 38.4f}, {4935, 38.4f}, {30, 1}, {40, 1}}), anual,
       d, "Anual" + std::string(13, ' ') + "Máximo=38,4 ºC  (14h   25/7)   Mínimo=1,0 ºC  (6h   2/1)", true},
      {"DACS", "Demanda DACS(kWh)", De({{1, 1000}, {2, 500}}), anual, d,
       "Máximo=1000,00 kWh  (1h   1/1)   Mínimo=500,00 kWh  (2h   1/1) Suma= 1500 kWh/año      15,00 kWh/m2 año",
       false},
      {"DACS sin superficie", "Demanda DACS(kWh)", De({{1, 1000}, {2, 500}}), anual, sinArea,
       "Suma= 1500 kWh/año      - kWh/m2 año", false},
      {"bomba en una semana", "Consumo bomba 1WGEN1(Wh)", De({{1, 2000}, {2, 500}}), semana, d,
       "Suma= 2,50 kWh/semana", false},
      {"QIR residencial", "Calor intercambiado recuperador QIR(kWh)", De({{4000, -1}, {4100, 2}, {100, 3}, {8000, -4}}),
       anual, d, "Suma>0= 1,00 kWh/año  Suma<0= -1,00 kWh/año", false},
      {"QIR terciario", "Calor intercambiado recuperador QIR(kWh)",
       De({{4000, -1}, {4100, 2}, {100, 3}, {8000, -4}, {8100, 0}}, true), anual, d,
       "Suma>0= 5,00 kWh/año  Suma<0= -5,00 kWh/año", false},
      {"SCOP sin calor", "COP Caldera 1RendCAL_CA()", De({{1, 0.9f}}), anual, sinCalor, "    SCOP/SRend= 0,00",
       false},
      {"SEER sin calor", "EER Enfriadora 2RendREF_EV()", De({{1, 3}}), anual, sinCalor, "    SEER/SRend= 0,00",
       false},
      {"SCOP con calor sin consumo", "COP Caldera 1RendCAL_CA()", De({{1, 0.9f}}), anual, sinConsumo,
       "    SCOP/SRend= -", false},
      {"SCOP", "COP Caldera 1RendCAL_CA()", De({{1, 0.9f}}), anual, scop,
       "Mínimo=0,90   (1h   1/1)      SCOP/SRend= 3,00", false},
      {"DIFT", "Dif.Temp.Consigna DIFT(ºC)", De({{1, 2}}), TextosDePeriodo(3, "Enero", "", "1"), fuera,
       "   NhFueraConsigna_Calor= 120 h      NHFueraConsigna_Frio= 35 h", false},
      {"marcada: la etiqueta sola", "****Temp.seca TSE(ºC)", De({{1, 2}}), anual, d, anual.etiqueta, false},
      {"sin grupo: la etiqueta sola", "Algo XYZ(kWh)", De({{1, 2}}), semana, d, semana.etiqueta, false},
  };
  for (const Caso& k : casos) {
    const std::string t = TituloGrafica(k.texto, k.e, k.t, k.d);
    if (k.prefijo)
      EXPECT_EQ(t.substr(0, k.esperado.size()), k.esperado) << k.que;
    else if (k.esperado == k.t.etiqueta || k.esperado.rfind(k.t.etiqueta, 0) == 0)
      EXPECT_EQ(t, k.esperado) << k.que;
    else
      EXPECT_TRUE(t.size() >= k.esperado.size() && t.compare(t.size() - k.esperado.size(), k.esperado.size(),
                                                               k.esperado) == 0)
          << k.que << ": " << t;
  }

  DatosTitulo horas = d;
  horas.horasContadas = 31;
  EXPECT_EQ(TituloGrafica("Horas ByPass HBP(-)", De({{1, 1}}), anual, horas), anual.etiqueta + "   Nh ByPass= 31 h");
  EXPECT_EQ(SegundaPasada("Horas ByPass HBP(-)"), Pasada::ByPass);
  EXPECT_EQ(SegundaPasada("Horas FreeCooling HFC(-)"), Pasada::FreeCooling);
  EXPECT_EQ(SegundaPasada("EER Enfriadora 2RendREF_EV()"), Pasada::Rendimiento);
  EXPECT_EQ(SegundaPasada("Temp.seca TSE(ºC)"), Pasada::Ninguna);
}

TEST(GraficaHoraria, LimitesDelEje) {
  double inf = 0, sup = 0;
  LimitesEje(30, 10, inf, sup);
  EXPECT_DOUBLE_EQ(inf, 9);
  EXPECT_DOUBLE_EQ(sup, 31);
  LimitesEje(5, 5, inf, sup);
  EXPECT_DOUBLE_EQ(inf, 5);
  EXPECT_DOUBLE_EQ(sup, 5);
}

// --- The chart of one variable on a real run ---------------------------------------------

class GraficaHorariaEjecucion : public prueba::ConDatosDelPrograma {};

TEST_F(GraficaHorariaEjecucion, UnaVariableDelEdificioCertificado) {
  proyecto_prueba::PrepararEdificio(Activo(), 0);
  ::Certificacion c;
  ASSERT_EQ(c.CertificarVariantes(), ::Certificacion::Resultado::Completa);
  const Recinto& zona = *Activo().GetRecinto(0);
  host.Limpiar();

  // The default variable over the year, in 2D and 3D.
  const DibujoHorario a = DibujarVariable(Activo(), "Demanda calef+refrig. DT(kWh)", Periodo{}, false);
  ASSERT_TRUE(a.dibujado);
  ASSERT_EQ(a.linea.size(), 8760u);
  ASSERT_EQ(a.superficie.size(), 8760u);
  float maximo = -1e10f;
  int horaMaximo = 0;
  for (int h = 1; h <= 8760; ++h) {
    const float v = zona.DemandaRefrigeracionHoraria[static_cast<std::size_t>(h)] +
                    zona.DemandaCalefaccionHoraria[static_cast<std::size_t>(h)];
    EXPECT_FLOAT_EQ(a.linea[static_cast<std::size_t>(h - 1)].valor, v);
    if (v > maximo) maximo = v, horaMaximo = h;
  }
  EXPECT_EQ(a.estadisticas.horaMaximo, horaMaximo);
  EXPECT_EQ(a.titulo.rfind("Anual" + std::string(13, ' ') + "Máximo=" + rtl::FormatFixed(maximo, 5, 2, ',') +
                               " kWh  (" + TextoInstante(static_cast<float>(horaMaximo)) + ")",
                           0),
            0u)
      << a.titulo;
  EXPECT_GT(a.ejeMaximo, a.estadisticas.maximo);
  EXPECT_LT(a.ejeMinimo, a.estadisticas.minimo);
  // Surface rows are the days 1..365, columns the hours of the day 1..24.
  EXPECT_EQ(a.superficie[23].dia, 1);
  EXPECT_EQ(a.superficie[23].hora, 24);
  EXPECT_EQ(a.superficie[24].dia, 2);
  EXPECT_EQ(a.superficie[24].hora, 1);
  EXPECT_EQ(a.superficie.back().dia, 365);

  // A week, a day, and the refusals.
  Periodo semana{2, 0, 3, 0};
  const DibujoHorario s = DibujarVariable(Activo(), "Temp.seca TSE(ºC)", semana, false);
  ASSERT_EQ(s.linea.size(), 168u);
  EXPECT_EQ(s.linea.front().hora, 505);
  EXPECT_EQ(s.titulo.rfind("Semana=22 enero al 28 enero        Máximo=", 0), 0u) << s.titulo;
  const DibujoHorario dia = DibujarVariable(Activo(), "Temp.seca TSE(ºC)", Periodo{3, 2, 0, 4}, false);
  EXPECT_EQ(dia.linea.size(), 24u);
  EXPECT_EQ(dia.titulo.rfind("Día5  Marzo        Máximo=", 0), 0u) << dia.titulo;
  const DibujoHorario tresD = DibujarVariable(Activo(), "Temp.seca TSE(ºC)", Periodo{3, 2, 0, 4}, true);
  EXPECT_FALSE(tresD.dibujado);
  EXPECT_EQ(tresD.aviso, "No se puede representar una gráficaen 3D para un sólo día");
  const DibujoHorario abril = DibujarVariable(Activo(), "Temp.seca TSE(ºC)", Periodo{3, 3, 0, 30}, false);
  EXPECT_FALSE(abril.dibujado);
  EXPECT_EQ(abril.aviso, "Ese día no existe");
  // The hidden day selector does not stop another period.
  EXPECT_TRUE(DibujarVariable(Activo(), "Temp.seca TSE(ºC)", Periodo{0, 3, 0, 30}, false).dibujado);

  // By-pass hours of a month count that month only.
  const DibujoHorario bp = DibujarVariable(Activo(), "Horas ByPass HBP(-)", Periodo{1, 6, 0, 0}, false);
  float horas = 0;
  for (int h = HoraInicioMes(7); h < HoraInicioMes(8); ++h) horas += zona.HorasByPass[static_cast<std::size_t>(h)];
  EXPECT_EQ(bp.titulo, "Mes=Julio        " + std::string("   Nh ByPass= ") + rtl::FormatFixed(horas, 5, 0, ',') + " h");
  // The yearly hours outside the set-point over a day.
  const BaseCalculo& b = Calculo().Base();
  const DibujoHorario dift = DibujarVariable(Activo(), "Dif.Temp.Consigna DIFT(ºC)", Periodo{3, 0, 0, 0}, false);
  EXPECT_NE(dift.titulo.find("NhFueraConsigna_Calor= " + rtl::FormatFixed(b.HorasFueraConsigna1, 5, 0, ',') + " h"),
            std::string::npos)
      << dift.titulo;
  // A marked text is drawn with the period label alone as title.
  const DibujoHorario marcada = DibujarVariable(Activo(), "****Temp.seca TSE(ºC)", Periodo{}, false);
  EXPECT_EQ(marcada.titulo, "Anual" + std::string(13, ' '));
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
}

}  // namespace
