// Chapter "Condiciones Uso": internal loads, the schedules that differ
// between buildings A and B, the monthly equipment action, the day-type
// calendar and the hourly tables. The table of monthly operation, the
// calendar and the hourly tables show building A (the active building in the
// one-building use).

#include <array>
#include <string_view>

#include "app/reports/descripcion/capitulos.h"

namespace descripcion {

namespace {

// Schedule series: position in DatosGenerales::Perfil.
enum Serie { C1 = 0, C2 = 1, CIlu = 2, CEq = 3, CTCh = 4, CTRh = 5, CNR = 6, CCAC = 7 };

constexpr std::array<const char*, 9> kNombresDia = {
    "laboral", "sabado", "domingo", "especial 4", "especial 5", "especial 6", "especial 7", "especial 8", "especial 9"};

constexpr std::array<const char*, 12> kMeses = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                                "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

void Cargas(Bloque& b, const Entrada& en) {
  using G = DatosGenerales;
  struct Linea {
    const char* etiqueta;
    float G::*campo;
    int decimales;
    const char* unidad;
  };
  static constexpr Linea kPrimera = {"        Nº m2 max/persona", &G::Nm2_p, 0, " m2/per"};
  static constexpr Linea kResto[] = {
      {"        Calor sensible/persona", &G::QOCUPSSimple, 2, " W/per"},
      {"        Calor latente/persona", &G::QOCUPLSimple, 2, " W/per"},
      {"               lo que produce un Calor Sensible/m2", &G::Sensibleocupantes, 2, " W/m2"},
      {"               lo que produce un Calor Latente/m2", &G::Latenteocupantes, 2, " W/m2"},
      {"               Lux", &G::Lux, 0, " Lux"},
      {"               Potencia iluminación", &G::Iluminacion, 2, " W/m2"},
      {"               Potencia iluminación escaparates", &G::Qescaparates, 0, " W"},
      {"               Calor sensible equipos", &G::Equipos, 0, " W/m2"},
  };
  const auto numero = [&](const Linea& l) {
    b.Numero(l.etiqueta, en.A.general.*l.campo, en.B.general.*l.campo, en.D.general.*l.campo, l.unidad, l.decimales,
             "");
  };
  numero(kPrimera);
  b.Texto("        Actividad", en.A.general.Actividad, en.B.general.Actividad, en.D.general.Actividad, "");
  for (const Linea& l : kResto) numero(l);
}

void DiferenciasHorarias(Bloque& b, const Entrada& en) {
  struct Orden {
    Serie serie;
    const char* frase;
  };
  static constexpr Orden kSeries[] = {
      {C1, "carga sensible ocupantes diferente día "},
      {C2, "carga latente ocupantes diferente día "},
      {CNR, "CNRh diferente día "},
      {CIlu, "carga iluminación diferente día "},
      {CEq, "carga equipos diferente día "},
      {CTCh, "termostato calefacción diferente día "},
      {CTRh, "termostato refrigeración diferente día "},
      {CCAC, "consumo horario ACS diferente día "},
  };
  for (const Orden& o : kSeries)
    for (int k = 0; k < DatosGenerales::NumTiposDia; ++k) {
      const PerfilHorario& a = en.A.general.Perfil(o.serie, k);
      const PerfilHorario& bb = en.B.general.Perfil(o.serie, k);
      bool distinto = false;
      for (int h = 1; h <= 24; ++h) distinto = distinto || Distintos(a[h], bb[h]);
      if (!distinto) continue;
      const std::string t = std::string(o.frase) + kNombresDia[static_cast<std::size_t>(k)];
      b.Texto("        ", t, " " + t, "", "SinIgual");
    }
}

std::string CodigoAccion(const std::string& accion) {
  if (accion == "Sólo Cale") return " CAL  ";
  if (accion == "Sólo Refri") return " REF  ";
  if (accion == "Cale+Refri") return " C+R ";
  if (accion == "Nada") return "  -   ";
  return "";
}

void AccionMensual(Bloque& b, const Entrada& en) {
  for (int m = 1; m <= 12; ++m)
    b.Texto(std::string("        acción equipos ") + kMeses[static_cast<std::size_t>(m - 1)],
            en.A.general.AccionMes[static_cast<std::size_t>(m)], en.B.general.AccionMes[static_cast<std::size_t>(m)],
            "", "");
  b.Texto("", "", "", "        Posibilidad de funcionamiento mensual de equipos", "_");
  b.Texto("", "", "", "                meses  ENE   FEB   MAR   ABR   MAY   JUN   JUL   AGO   SEP   OCT   NOV   DIC",
          "_");
  std::string linea = "        acción ";
  for (int m = 1; m <= 12; ++m) {
    linea += CodigoAccion(en.A.general.AccionMes[static_cast<std::size_t>(m)]);
    if (m == 8) linea += " ";
  }
  b.e.EscribirDato("       ", linea, "", "C");
}

// --- Calendar ----------------------------------------------------------------

struct Mes {
  int ultimoDia;
  const char* prefijo;
  const char* sufijo;
};
constexpr Mes kCalendario[12] = {
    {31, "", " _  _  _  _ - _ _ ENE"},    {59, "_  _  _ ", " _  _  _  _ - _ _ FEB"},
    {90, "_  _  _ ", " _ - _ _ MAR"},     {120, "_  _  _  _  _  _ ", "_ ABR"},
    {151, "_ ", " _  _  _ - _ _ MAY"},    {181, "_  _  _  _ ", " _ - _ _ JUN"},
    {212, "_  _  _  _  _  _ ", "JUL"},    {243, "_  _ ", " _  _ - _ _ AGO"},
    {273, "_  _  _  _  _ ", " _ _ SEP"},  {304, "", " _  _  _  _ - _ _ OCT"},
    {334, "_  _  _ ", " _  _ - _ _ NOV"}, {365, "_  _  _  _  _ ", "_ DIC"},
};

std::string Entero(int n) { return Cifra(static_cast<float>(n), 0); }

void Calendario(Bloque& b, const Entrada& en) {
  const std::array<int, 366>& a = en.A.general.TipoDia;
  const std::array<int, 366>& bb = en.B.general.TipoDia;
  bool distinto = false;
  for (int d = 1; d <= 365; ++d)
    distinto = distinto || a[static_cast<std::size_t>(d)] != bb[static_cast<std::size_t>(d)];
  if (distinto)
    b.e.EscribirDato("       ", "distribución anual diferente de los días tipo",
                     "distribución anual diferente de los días tipo", "");

  b.Texto("", "", "", "        distribución anual de los días tipo definidos", "_");
  b.e.EscribirDato("",
                   "L  M  X  J  V  S D - L  M  X  J  V  S D - L  M  X  J  V  S D - L  M  X  J  V  S D - L  M  X  J  V  "
                   "S  D - L  M",
                   "", "C1");
  std::string g;
  int mes = 0;
  for (int d = 1; d <= 365; ++d) {
    const std::string codigo = Entero(a[static_cast<std::size_t>(d)]);
    if (d == 1 || d == 274)
      g = codigo + " ";
    else
      g += " " + codigo + " ";
    if (d % 7 == 0) g += "-";
    if (d == kCalendario[mes].ultimoDia) {
      b.e.EscribirDato("", kCalendario[mes].prefijo + g + kCalendario[mes].sufijo, "", "C1");
      g.clear();
      ++mes;
    }
  }
}

// --- Hourly tables -------------------------------------------------------------

struct Columna {
  Serie serie;
  const char* relleno;
  int decimales;
  enum { Normal, Consigna, Acs } prefijo;
};

constexpr Columna kCargas[7] = {
    {C1, "        ____", 2, Columna::Normal},     {C2, "        ____", 2, Columna::Normal},
    {CIlu, "        ___", 2, Columna::Normal},    {CEq, "        ___", 2, Columna::Normal},
    {CTCh, "        ___ ", 1, Columna::Consigna}, {CTRh, "        ___ ", 1, Columna::Consigna},
    {CCAC, "        ___", 2, Columna::Acs},
};
constexpr Columna kPorcentajes[7] = {
    {C1, "        ___", 0, Columna::Normal},      {CNR, "        ___", 0, Columna::Normal},
    {CIlu, "       ___", 0, Columna::Normal},     {CEq, "        ___", 0, Columna::Normal},
    {CTCh, "         ___", 1, Columna::Consigna}, {CTRh, "         ___ ", 1, Columna::Consigna},
    {CCAC, "      ___", 0, Columna::Acs},
};

constexpr std::array<const char*, 9> kSufijosDia = {" (laborable)",  " (sábado)",     " (domingo)",
                                                    " (especial 4)", " (especial 5)", " (especial 6)",
                                                    " (especial 7)", " (especial 8)", " (especial 9)"};

std::string Celda(const Columna& c, float v) {
  if (v == 0.0f) return c.relleno;
  std::string prefijo = "        ";
  if (c.prefijo == Columna::Consigna && v < 0.0f) prefijo = "          ";
  if (c.prefijo == Columna::Acs && v >= 10.0f) prefijo = "      ";
  return prefijo + Cifra(v, c.decimales);
}

void TablasHorarias(Bloque& b, const Entrada& en) {
  const DatosGenerales& a = en.A.general;
  const bool porcentajes = a.PerfilUso > 2;
  const Columna* columnas = porcentajes ? kPorcentajes : kCargas;
  for (int k = 1; k <= DatosGenerales::NumTiposDia; ++k) {
    bool usado = false;
    for (int d = 1; d <= 365; ++d) usado = usado || a.TipoDia[static_cast<std::size_t>(d)] == k;
    if (!usado) continue;
    b.Texto("", "", "",
            "        distribución horaria día tipo " + Entero(k) + kSufijosDia[static_cast<std::size_t>(k - 1)], "_");
    if (porcentajes) {
      b.Texto("", "", "",
              "                   Ocup.      Ventil.      Ilu         Eq.       T.calor     T.frio      ACS", "_");
      b.Texto("", "", "", "                     %          %           %          %         ºC           ºC          %",
              "_");
    } else {
      b.Texto("", "", "", "                Qper.sen   Qper.lat       Qilu         Qeq.    Termos.  Termost.  ACS", "_");
      b.Texto("", "", "", "                  W/m2        W/m2       W/m2      W/m2     Calor       Frio        %", "_");
    }
    for (int h = 1; h <= 24; ++h) {
      std::string linea = (h < 10 ? "Hora =   " : "Hora = ") + Entero(h);
      for (int c = 0; c < 7; ++c)
        linea += Celda(columnas[c], a.Perfil(columnas[c].serie, k - 1)[static_cast<std::size_t>(h)]);
      b.e.EscribirDato("", linea, "", "C1");
    }
  }
}

}  // namespace

Lineas CapituloCondicionesUso(const Entrada& en) {
  Escritor e;
  Bloque b(e, "Condiciones Uso : ");
  e.LineaD(b.Titulo());
  if (en.A.general.PerfilUso >= 3 || en.B.general.PerfilUso >= 3) Cargas(b, en);
  DiferenciasHorarias(b, en);
  AccionMensual(b, en);
  Calendario(b, en);
  TablasHorarias(b, en);
  return e.lineas;
}

}  // namespace descripcion
