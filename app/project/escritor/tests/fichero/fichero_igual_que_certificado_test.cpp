// The saved results and the exchange file carry the certificate's figures.
// Each road (the shop and the block of the documents' roads, and buildings
// made from them: a split heat pump of one to three units, 0 to 20 kWp of
// panels, solar thermal, an alfa zone, a building brought in with "Añadir")
// is opened, certified and saved; the real vorda2EPCv3 converts the save.
// Then every leaf of the results sections of both files that holds a figure
// or a letter is read against the place that shows the same quantity: the
// results window's monthly tables, its object-versus-reference table and
// its rating scales (the texts the window copies), the compliance window,
// and the certificate's variables, equal as printed. A leaf no place
// accounts for fails. The one leaf that differs on purpose is a letter of a
// service the program leaves unrated: the window shows «( - )», the files,
// whose letters are A to G, write «A».

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_tabla_referencia.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/recinto.h"
#include "app/project/abrir.h"
#include "app/project/escritor/escritor.h"
#include "app/project/escritor/fuente_resultados.h"
#include "app/project/escritor/guardar.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"
#include "app/project/tests/motor/certificado_impreso.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/ui/results/he1_reglas.h"
#include "app/tests/recorrido/recorrido_solar.h"
#include "app/ui/results/reglas_resultados.h"
#include "common/xml/xml.h"
#include "platform/os/procesos.h"
#include "platform/rtl/numeros.h"
#include "platform/rtl/rutas.h"

namespace {

namespace fs = std::filesystem;

// ---- Figures as printed ----------------------------------------------------------------------

// The numbers of a text, with a decimal comma ("1.234,5" and "1234.5" both
// give "1234,5"): a file writes points, a window commas.
std::vector<std::string> Cifras(const std::string& t) {
  static const std::regex r("-?[0-9]+([.,][0-9]+)?(E[0-9]+)?");
  std::vector<std::string> v;
  for (auto i = std::sregex_iterator(t.begin(), t.end(), r); i != std::sregex_iterator(); ++i) {
    std::string s = i->str();
    std::replace(s.begin(), s.end(), '.', ',');
    v.push_back(s);
  }
  return v;
}

double Valor(const std::string& cifra) {
  std::string s = cifra;
  std::replace(s.begin(), s.end(), ',', '.');
  const std::optional<double> v = rtl::ParseNumber(s);
  return v ? *v : std::nan("");
}

int Decimales(const std::string& cifra) {
  const std::size_t coma = cifra.find_first_of(",.");
  return coma == std::string::npos ? 0 : static_cast<int>(cifra.size() - coma - 1);
}

// Two printed numbers are one figure when they agree to the coarser of
// their roundings (and, for a figure worked from several cells, within its
// tolerance).
bool MismaCifra(const std::string& a, const std::string& b, double tolerancia) {
  const double x = Valor(a), y = Valor(b);
  if (std::isnan(x) || std::isnan(y)) return false;
  const int d = std::min(Decimales(a), Decimales(b)), D = std::max(Decimales(a), Decimales(b));
  const double redondeo = d == D ? 0.0 : 0.5 * std::pow(10.0, -d) + 0.5 * std::pow(10.0, -D);
  return std::fabs(x - y) <= redondeo + tolerancia + 1e-9;
}

bool EsLetra(const std::string& t) { return t.size() == 1 && t[0] >= 'A' && t[0] <= 'G'; }

std::string Dos(double v) { return rtl::FormatDecimals(v, 2); }

// ---- The places ------------------------------------------------------------------------------

// What the windows and the certificate show for one building, by place:
//   "M/<tipo>/<servicio>/<col>/<fila>"  "Resultados mensuales", by service and carrier;
//   "D/<rejilla>/<col>/<fila>"          the same tab, demand and solar thermal (g, d, s);
//   "F/<rejilla>/<col>/<fila>"          the same tab, photovoltaic distribution (g, d);
//   "REF/<col>/<fila>"                  "Objeto y referencia", per m2;
//   "R/<i>/<escala>"                    a scale of "Resultados" (i 0 emissions, 1 primary energy):
//                                       letter "/l", figure "/c", "/vis" whether drawn, "/b<k>" band k;
//   "HE/<etiqueta>"                     the compliance window;
//   "C/<variable>"                      what the certificate prints.
using Lugares = std::map<std::string, std::string>;

const char* const kEscalas[7] = {"DC", "DR", "CAL", "REF", "ACS", "ILU", "TOT"};

Lugares LeerLugares(Edificio& e, const std::string& nombre, const std::map<std::string, std::string>& certificado) {
  Lugares v;
  const bool terciario = e.GetDatosGenerales().PerfilUso >= 3;
  for (int s = 0; s <= (terciario ? 5 : 4); ++s)
    for (int t : {0, 1, 2, 3, 4}) {
      TablasMensuales m;
      m.Rellenar(0, s, t, e);
      for (int c = 1; c <= 14; ++c)
        for (int f = 1; f <= 11; ++f)
          v["M/" + std::to_string(t) + "/" + std::to_string(s) + "/" + std::to_string(c) + "/" + std::to_string(f)] =
              m.SGMensual_Cale.Celda(c, f);
    }
  auto rejilla = [&](const std::string& prefijo, const TablasMensuales::Rejilla& g, int filas) {
    for (int c = 1; c <= 14; ++c)
      for (int f = 1; f <= filas; ++f) v[prefijo + std::to_string(c) + "/" + std::to_string(f)] = g.Celda(c, f);
  };
  TablasMensuales d;
  d.Rellenar(1, 0, 0, e);
  rejilla("D/g/", d.SGMensual_Cale, 4);
  rejilla("D/d/", d.SGDemanda_Mensual, 3);
  rejilla("D/s/", d.SGMensual_Solar, 5);
  TablasMensuales fv;
  fv.Rellenar(2, 0, 0, e);
  rejilla("F/g/", fv.SGMensual_Cale, 9);
  rejilla("F/d/", fv.SGDemanda_Mensual, 5);
  TablaReferencia ref;
  ref.RellenarTablaReferencia();
  for (int c = 0; c < TablaReferencia::NumColumnas; ++c)
    for (int f = 0; f < TablaReferencia::NumFilas; ++f)
      v["REF/" + std::to_string(c) + "/" + std::to_string(f)] =
          ref.Cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(f)];
  const BaseCalculo b = e.GetCalculo()->Base();
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 7; ++k) {
      const reglas_resultados::FiguraEscala f = reglas_resultados::FiguraDeEscala(
          static_cast<reglas_resultados::EscalaCalificacion>(k), i == 0, b, ref, terciario,
          e.GetDatosGenerales().ModoTrabajo);
      const std::string clave = "R/" + std::to_string(i) + "/" + kEscalas[k];
      v[clave + "/vis"] = f.dibujada ? "1" : "0";
      v[clave + "/l"] = f.dibujada ? f.letra : "( - )";
      v[clave + "/c"] = f.cifra;
      reglas_resultados::Limites L{};
      for (std::size_t n = 0; n < 6; ++n) L[n] = b.LimitesEscala(static_cast<int>(n))[static_cast<std::size_t>(f.columna)];
      const std::array<std::string, 6> bandas = reglas_resultados::NumerosBandas(L, f.decimales);
      for (std::size_t n = 0; n < 6; ++n) v[clave + "/b" + std::to_string(n)] = bandas[n];
    }
  // The compliance window's "HE2" bars of hot water's renewable primary
  // energy and its "HE4" solar-thermal row, month by month (kWh).
  const he1::VistaHE2 he2 = he1::RellenarResultadosHE2(he1::DatosHE2DelEdificio(e), 4, 0);
  const he1::DatosHE4 he4 = he1::DatosHE4DelEdificio(e);
  for (std::size_t m = 1; m <= 12; ++m) {
    const auto& puntos = he2.demanda.series[2].puntos;
    v["HE2/renovable/ACS/" + std::to_string(m)] = m <= puntos.size() ? rtl::FormatDecimals(puntos[m - 1].y, 3) : "";
    v["HE4/solar/" + std::to_string(m)] = rtl::FormatDecimals(he4.solarTermica[m], 3);
  }
  const cumplimiento::ComprobacionHE1 he = cumplimiento::ComprobarHE1(e, nombre);
  v["HE/LConsumoRealEnergiaprimaria"] = he.LConsumoRealEnergiaprimaria;
  v["HE/LConsumoRealEnergiaprimariaTotal"] = he.LConsumoRealEnergiaprimariaTotal;
  for (const auto& [n, x] : certificado) v["C/" + n] = x;
  // The variant as the windows name it: the measure's name on its page, or,
  // without one, the building selector's.
  const DatosGenerales dg = e.GetDatosGenerales();
  v["N/nombre"] = dg.MedidaMejora.empty() ? nombre : dg.MedidaMejora;
  v["N/coste"] = rangos::TextoDeOpcion("Coste", dg.Coste);
  v["N/plazo"] = rangos::TextoDeOpcion("PlazoAmortizacion", dg.PlazoAmortizacion);
  return v;
}

// ---- The rules -------------------------------------------------------------------------------

// A leaf of a file: its path without positions ("Tablas/EnergiasRenovables/
// Termica/Sistema/EnergiaGenerada"), its text and its element.
struct Hoja {
  std::string ruta;
  std::string texto;
  XMLNode nodo;
  int posicion = 0;       // among the siblings of its name
  int medida = -1;        // the improvement record it lies in
  int posicionPadre = 0;  // of its element among those of the element's name
};

struct Esperado {
  Esperado(std::string l, std::string t, double d = 0) : lugar(std::move(l)), texto(std::move(t)), tolerancia(d) {}
  std::string lugar;  // as the user finds it
  std::string texto;  // what it shows, or the figure worked from what it shows
  double tolerancia = 0;
  bool contado = false;  // accounted for by another leaf (a sum over entries)
  std::string suma;      // the figure the file gives, summed over entries of a kind
  bool textual = false;  // a name or a text, the same to the letter
};

// A leaf that names or says, as the user finds it.
Esperado Textual(std::string lugar, std::string texto) {
  Esperado e{std::move(lugar), std::move(texto)};
  e.textual = true;
  return e;
}

struct Contexto {
  const Lugares& v;
  bool terciario;
  const DatosGenerales& datos;
  const Edificio& edificio;
  const std::string& En(const std::string& clave) const {
    static const std::string falta = "<no leído>";
    const auto i = v.find(clave);
    return i != v.end() ? i->second : falta;
  }
  double Num(const std::string& clave) const { return Valor(En(clave)); }
};

using Regla = std::function<Esperado(const Hoja&, const Contexto&)>;

std::string Texto(XMLNode n, const char* hijo) {
  const XMLNode h = n.getChildNode(hijo);
  const char* t = h.isEmpty() ? nullptr : h.getText();
  return t ? t : "";
}

// A cell of the window.
Regla Celda(std::string clave, std::string lugar) {
  return [=](const Hoja&, const Contexto& c) { return Esperado{lugar, c.En(clave)}; };
}

struct Servicio {
  const char* hoja;
  int servicio, fila;
  int escala;  // index into kEscalas; -1 without scale
};
const Servicio kServicios[] = {{"Cal", 1, 11, 2}, {"Ref", 2, 11, 3}, {"Acs", 4, 11, 4},
                               {"Ilu", 5, 3, 5},  {"Ven", 3, 3, -1}, {"Tot", 0, 11, 6}};

// The rows of the carrier tables of each vector the indicators name.
const std::map<std::string, std::vector<int>> kFilasVector = {
    {"ELECTRICIDAD", {1}}, {"GASNATURAL", {2}}, {"GASOLEO", {3}},           {"GLP", {4}},
    {"CARBON", {5}},       {"BIOMASADENSIFICADA", {6}}, {"BIOMASA", {7}}, {"MEDIOAMBIENTE", {8, 9, 10}}};

// The thermal entries of one kind: the sum of a leaf over them against the
// window, read at the first entry.
Regla PorTipo(std::function<Esperado(const std::string& tipo, const Contexto&)> lugar) {
  return [=](const Hoja& h, const Contexto& c) {
    const XMLNode sistema = h.nodo.getParentNode();
    const XMLNode termica = sistema.getParentNode();
    const std::string tipo = Texto(sistema, "Tipo");
    const std::string hoja = h.nodo.getName();
    double suma = 0;
    int entradas = 0, primera = -1;
    for (int i = 0; i < termica.nChildNode("Sistema"); ++i) {
      const XMLNode s = termica.getChildNode("Sistema", i);
      if (Texto(s, "Tipo") != tipo) continue;
      if (primera < 0) primera = i;
      suma += Valor(Texto(s, hoja.c_str()));
      ++entradas;
    }
    Esperado e = lugar(tipo, c);
    if (h.posicionPadre != primera) {
      e.contado = true;
      return e;
    }
    if (entradas > 1) {
      // Each entry rounded on its own, and the figure they add up to.
      e.tolerancia += 0.005 * entradas;
      e.lugar += " (suma de " + std::to_string(entradas) + " entradas)";
      e.suma = Dos(suma);
    }
    return e;
  };
}

const std::map<std::string, Regla>& Reglas() {
  static const std::map<std::string, Regla> r = [] {
    std::map<std::string, Regla> m;
    // Indicators per m2, as the monthly tables show them.
    m["Indicadores/Demanda/Cal"] = Celda("D/d/14/2", "Resultados mensuales, demanda, Calefacción, ANUAL/m2");
    m["Indicadores/Demanda/Ref"] = Celda("D/d/14/3", "Resultados mensuales, demanda, Refrigeración, ANUAL/m2");
    m["Indicadores/Demanda/Acs"] = Celda("D/d/14/1", "Resultados mensuales, demanda, ACS, ANUAL/m2");
    for (const auto& [grupo, tipo, indicador] :
         {std::tuple{"EnergiaFinal", 0, -1}, std::tuple{"EnergiaPrimariaNoRenovable", 2, 1},
          std::tuple{"Emisiones", 4, 0}}) {
      for (const Servicio& s : kServicios) {
        const std::string clave =
            "M/" + std::to_string(tipo) + "/" + std::to_string(s.servicio) + "/14/" + std::to_string(s.fila);
        const std::string lugar = std::string("Resultados mensuales, ") + grupo + ", servicio " + s.hoja + ", ANUAL/m2";
        m[std::string("Indicadores/") + grupo + "/" + s.hoja] = Celda(clave, lugar);
        m[std::string("MedidasMejora/MedidaMejora/Indicadores/") + grupo + "/" + s.hoja] = Celda(clave, lugar);
        if (indicador < 0 || s.escala < 0) continue;
        const std::string escala = "R/" + std::to_string(indicador) + "/" + kEscalas[s.escala];
        m[std::string("Calificacion/") + grupo + "/" + s.hoja] =
            Celda(escala + "/l", std::string("Resultados, escala ") + kEscalas[s.escala] + ", letra");
        m[std::string("MedidasMejora/MedidaMejora/Calificacion/") + grupo + "/" + s.hoja] =
            m[std::string("Calificacion/") + grupo + "/" + s.hoja];
        for (int k = 0; k < 6; ++k)
          m[std::string("Escalas/") + grupo + "/" + s.hoja + "/" + "ABCDEF"[k]] =
              Celda(escala + "/b" + std::to_string(k),
                    std::string("Resultados, escala ") + kEscalas[s.escala] + ", banda " + "ABCDEF"[k]);
      }
    }
    for (const auto& [hoja, escala] : {std::pair{"Cal", "DC"}, std::pair{"Ref", "DR"}}) {
      m[std::string("Calificacion/Demanda/") + hoja] =
          Celda(std::string("R/0/") + escala + "/l", std::string("Resultados, escala ") + escala + ", letra");
      m[std::string("MedidasMejora/MedidaMejora/Calificacion/Demanda/") + hoja] =
          m[std::string("Calificacion/Demanda/") + hoja];
      for (int k = 0; k < 6; ++k)
        m[std::string("Escalas/Demanda/") + hoja + "/" + "ABCDEF"[k]] =
            Celda(std::string("R/0/") + escala + "/b" + std::to_string(k),
                  std::string("Resultados, escala ") + escala + ", banda " + "ABCDEF"[k]);
    }
    m["MedidasMejora/MedidaMejora/Indicadores/Demanda/Cal"] = m["Indicadores/Demanda/Cal"];
    m["MedidasMejora/MedidaMejora/Indicadores/Demanda/Ref"] = m["Indicadores/Demanda/Ref"];
    m["MedidasMejora/MedidaMejora/Indicadores/Demanda/Acs"] = m["Indicadores/Demanda/Acs"];
    // Final energy by vector: the vector's rows of each service's table.
    for (const Servicio& s : kServicios)
      m[std::string("Indicadores/EnergiaFinalVectores/Vector/Consumo/") + s.hoja] = [s](const Hoja& h,
                                                                                         const Contexto& c) {
        const std::string vector = Texto(h.nodo.getParentNode().getParentNode(), "Nombre");
        std::vector<int> filas = kFilasVector.count(vector) ? kFilasVector.at(vector) : std::vector<int>{};
        // Ventilation and lighting: grid (row 1) and photovoltaic (row 2) electricity.
        if (s.servicio == 3 || s.servicio == 5)
          filas = vector == "ELECTRICIDAD" ? std::vector<int>{1} : vector == "MEDIOAMBIENTE" ? std::vector<int>{2}
                                                                                          : std::vector<int>{};
        double suma = 0;
        for (int f : filas) suma += c.Num("M/0/" + std::to_string(s.servicio) + "/14/" + std::to_string(f));
        return Esperado{"Resultados mensuales, energía final, " + std::string(s.hoja) + ", filas de " + vector,
                        Dos(suma), 0.005 * static_cast<double>(filas.size())};
      };
    // The reference building, per m2.
    m["IndicadoresReferencia/Demanda/Cal"] = Celda("REF/2/1", "Objeto y referencia, Demanda Calefacción");
    m["IndicadoresReferencia/Demanda/Ref"] = Celda("REF/2/2", "Objeto y referencia, Demanda Refrigeración");
    m["IndicadoresReferencia/Demanda/Acs"] = Celda("REF/2/3", "Objeto y referencia, Demanda ACS");
    for (const auto& [grupo, primera] :
         {std::pair{"EnergiaPrimariaNoRenovable", 14}, std::pair{"Emisiones", 7}}) {
      const char* hojas[6] = {"Cal", "Ref", "Acs", "Ilu", "Ven", "Tot"};
      for (int k = 0; k < 6; ++k)
        m[std::string("IndicadoresReferencia/") + grupo + "/" + hojas[k]] =
            Celda("REF/2/" + std::to_string(primera + k), std::string("Objeto y referencia, ") + grupo + ", " + hojas[k]);
    }
    // Renewable energy: the certificate's shares, the monthly tables' energies.
    const std::string tablas = "Tablas/EnergiasRenovables/Termica/Sistema/";
    struct Fuente {
      const char* tipo;
      const char* cal;     // certificate: share of heating
      const char* acs;     // of hot water
      const char* demanda; // of the hot-water demand
      std::vector<int> filas;  // rows of the carrier tables
    };
    static const std::vector<Fuente> kFuentes = {{"Termosolar", "SOLARCAL", "SOLARACS", "SOLARDEMACS", {8}},
                                                 {"Biomasa", "BIOCAL", "BIOACS", "BIODEMACS", {6, 7}},
                                                 {"Eambiente", "BCCAL", "BCACS", "BCDEMACS", {10}}};
    auto fuente = [](const std::string& tipo) -> const Fuente* {
      for (const Fuente& f : kFuentes)
        if (tipo == f.tipo) return &f;
      return nullptr;
    };
    m[tablas + "CoberturaConsumoFinalCal"] = PorTipo([fuente](const std::string& tipo, const Contexto& c) {
      const Fuente* f = fuente(tipo);
      return f ? Esperado{std::string("certificado, ") + f->cal, c.En(std::string("C/") + f->cal)}
               : Esperado{"tipo desconocido " + tipo, "?"};
    });
    m[tablas + "CoberturaConsumoFinalRef"] = PorTipo([](const std::string&, const Contexto& c) {
      return Esperado{"certificado, BCREF", c.En("C/BCREF")};
    });
    m[tablas + "CoberturaConsumoFinalAcs"] = PorTipo([fuente](const std::string& tipo, const Contexto& c) {
      const Fuente* f = fuente(tipo);
      return f ? Esperado{std::string("certificado, ") + f->acs, c.En(std::string("C/") + f->acs)}
               : Esperado{"tipo desconocido " + tipo, "?"};
    });
    m[tablas + "CoberturaDemandaAcs"] = PorTipo([fuente](const std::string& tipo, const Contexto& c) {
      const Fuente* f = fuente(tipo);
      return f ? Esperado{std::string("certificado, ") + f->demanda, c.En(std::string("C/") + f->demanda)}
               : Esperado{"tipo desconocido " + tipo, "?"};
    });
    m[tablas + "EnergiaGenerada"] = PorTipo([fuente](const std::string& tipo, const Contexto& c) {
      const Fuente* f = fuente(tipo);
      if (f == nullptr) return Esperado{"tipo desconocido " + tipo, "?"};
      // Solar thermal's energy, with a typed share's that has no final
      // energy, is the solar table's; with collectors, the same figure as
      // the hot-water table's solar row.
      if (tipo == "Termosolar")
        return Esperado{"Resultados mensuales, instalación solar, Total Energia aportada, ANUAL", c.En("D/s/13/5"),
                        0.05};
      double suma = 0;
      int celdas = 0;
      for (int s : {1, 4})
        for (int fila : f->filas) suma += c.Num("M/0/" + std::to_string(s) + "/13/" + std::to_string(fila)), ++celdas;
      return Esperado{"Resultados mensuales, energía final, Calefacción y ACS, ANUAL", Dos(suma), 0.05 * celdas};
    });
    // Installed powers: the data the systems windows edit.
    m[tablas + "PotenciaInstalada"] = PorTipo([](const std::string& tipo, const Contexto& c) {
      double p = 0;
      if (tipo == "Termosolar") p = c.datos.N_colec_term * static_cast<double>(c.datos.Sup_colec_term) * 0.7;
      for (int i = 0; i < c.edificio.NumSistemasResidenciales(); ++i) {
        const SistemaResidencial* s = c.edificio.GetSistemaResidencial(i);
        if (s->NumInstalaciones() == 0) continue;
        const Instalaciones& x = *s->GetInstalaciones(0);
        if (tipo == "Eambiente" && (x.QcalorBC1 > 0.0f || x.WeCalor1 > 0.0f) &&
            x.Seleccion.find("Caldera") == std::string::npos)
          p += static_cast<double>(x.QcalorBC1 + x.WeCalor1) * x.NEquipos;
      }
      return Esperado{"ventana de sistemas: potencias y nº de equipos (colectores: nº x superficie x 0,7)",
                      rtl::FormatDecimals(p, tipo == "Termosolar" ? 2 : 0), 0.5};
    });
    const std::string electrica = "Tablas/EnergiasRenovables/Electrica/Sistema/";
    m[electrica + "PotenciaInstalada"] = [](const Hoja&, const Contexto& c) {
      return Esperado{"ventana de sistemas, potencia pico de los tres campos",
                      Dos(c.datos.PotPico_FV + c.datos.PotPico_FV2 + c.datos.PotPico_FV3)};
    };
    m[electrica + "EnergiaGenerada"] = Celda("F/g/13/8", "Resultados mensuales, fotovoltaica, FV paneles, ANUAL");
    m[electrica + "EnergiaGeneradaAutoconsumida"] = Celda("C/FOTOVOLT", "certificado, FOTOVOLT");
    m["Tablas/DesgloseEmisiones/ConsumoElectrico"] = Celda("C/CO2ELECM2", "certificado, CO2ELECM2");
    m["Tablas/DesgloseEmisiones/ConsumoOtros"] = Celda("C/CO2COMBM2", "certificado, CO2COMBM2");
    m["Tablas/DesgloseEmisiones/TotalConsumoElectrico"] = Celda("C/CO2ELEC", "certificado, CO2ELEC");
    m["Tablas/DesgloseEmisiones/TotalConsumoOtros"] = Celda("C/CO2COMB", "certificado, CO2COMB");
    // The energy balance.
    m["ResultadosBalance/Epm2/tot"] =
        Celda("HE/LConsumoRealEnergiaprimariaTotal", "Cumplimiento CTE, HE0, consumo de energía primaria total");
    m["ResultadosBalance/Epm2/nren"] =
        Celda("HE/LConsumoRealEnergiaprimaria", "Cumplimiento CTE, HE0, consumo de energía primaria no renovable");
    m["DatosBalance/kexp"] = [](const Hoja&, const Contexto&) {
      return Esperado{"HE0: la energía exportada no se descuenta (k_exp 0)", "0,00"};
    };
    m["DatosBalance/AreaRef"] = [](const Hoja&, const Contexto& c) {
      return Esperado{"Global, superficie útil", Dos(c.edificio.GetRecinto(0)->Suelo_habitable_m2)};
    };
    // The entries' identifiers: the entry's name in the project, one the
    // converter gives in the exchange file; no figure.
    for (const char* t : {"Termica", "Electrica"})
      m[std::string("Tablas/EnergiasRenovables/") + t + "/Sistema/Id"] = [](const Hoja& h, const Contexto&) {
        static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
        const std::string nombre = Texto(h.nodo.getParentNode(), "Nombre");
        EXPECT_TRUE(h.texto == nombre || std::regex_match(h.texto, uuid)) << h.texto;
        Esperado e{"identificador de la entrada", h.texto};
        e.contado = true;
        return e;
      };
    m["MedidasMejora/MedidaMejora/Nombre"] = Celda("N/nombre", "selector de edificios, nombre de la variante");
    m["MedidasMejora/MedidaMejora/CosteEstimado"] = Celda("N/coste", "página de la medida, «Coste estimado»");
    m["MedidasMejora/MedidaMejora/PlazoRecuperacion"] = Celda("N/plazo", "página de la medida, «Plazo de recuperación»");
    m["MedidasMejora/SecuenciaTemporal/Medida"] = [](const Hoja& h, const Contexto& c) {
      return Esperado{"selector de edificios, nombre de la variante", c.En("N/secuencia/" + std::to_string(h.posicion))};
    };
    m["DatosBalance/FactoresPaso/Datos/Dato/Paso"] = [](const Hoja&, const Contexto&) {
      return Esperado{"el paso A de los factores de paso, texto fijo del balance", "A"};
    };
    m["OtrosIndicadores/VersionHE"] = [](const Hoja&, const Contexto&) {
      return Esperado{"Cumplimiento CTE, «CTE-HE0 2019»", "2019"};
    };
    m["OtrosIndicadores/CargaInternaMedia"] = [](const Hoja&, const Contexto& c) {
      // Dwellings: the code's fixed internal load.
      return Esperado{"Uso, «CFI =»", Dos(c.terciario ? FunBas->CargaInternaMedia() : 4.81f)};
    };
    m["OtrosIndicadores/Volumen"] = [](const Hoja&, const Contexto& c) {
      return Esperado{"Global, volumen", Dos(c.edificio.GetRecinto(0)->Volumen_total_m3)};
    };
    for (const char* f : {"ren", "nren", "co2"})
      m[std::string("DatosBalance/FactoresPaso/Datos/Dato/") + f] = [f](const Hoja& h, const Contexto& c) {
        // The factors the rating converts with, from the program's table.
        static const std::map<std::string, const char*> kCombustible = {
            {"BIOMASA", "Biomasa_Otros"}, {"BIOMASADENSIFICADA", "Biomasa_Pellet"}, {"CARBON", "Carbon"},
            {"GASNATURAL", "GasNatural"}, {"GASOLEO", "Gasoleo_C"}, {"GLP", "GLP"}, {"MEDIOAMBIENTE", "MedioAmbiente"}};
        const XMLNode dato = h.nodo.getParentNode();
        const std::string vector = Texto(dato, "Vector");
        const std::string combustible = vector == "ELECTRICIDAD"
                                            ? (Texto(dato, "Origen") == "INSITU" ? "Energiasolarfotovoltaica" : "Electricidad")
                                            : (kCombustible.count(vector) ? kCombustible.at(vector) : "");
        const calculo& k = *c.edificio.GetCalculo();
        const float x = std::string(f) == "ren"    ? k.AplicarFactorEPR(combustible, 1.0f)
                        : std::string(f) == "nren" ? k.AplicarFactorEPNoR(combustible, 1.0f)
                                                   : k.AplicarFactorCO2(combustible, 1.0f);
        return Esperado{"tabla de factores de paso con que se califica, " + combustible, rtl::FormatDecimals(x, 3)};
      };
    // The monthly flows: each month of its row of the monthly tables.
    m["DatosBalance/Componentes/Datos/Dato/Valores"] = [](const Hoja& h, const Contexto& c) {
      const XMLNode dato = h.nodo.getParentNode();
      const std::string servicio = Texto(dato, "Servicio"), comentario = Texto(dato, "Comentario");
      std::string prefijo;
      int fila = 0;
      if (Texto(dato, "Tipo") == "PRODUCCION") {
        prefijo = servicio == "ACS" ? "D/s/" : "F/g/";
        fila = servicio == "ACS" ? 5 : 8;
      } else {
        const std::map<std::string, int> kServicio = {{"CAL", 1}, {"REF", 2}, {"ACS", 4}, {"VEN", 3}, {"ILU", 5}};
        const int s = kServicio.count(servicio) ? kServicio.at(servicio) : -1;
        static const char* const kFuentes[10] = {"ELECTRICIDAD", "GASNATURAL",   "GASOLEO",     "GLP",
                                                 "CARBON",       "BIOMASADENSIFICADA", "BIOMASA", "SOLAR TERMICA",
                                                 "FOTOVOLTAICA", "AIRE EXTERIOR"};
        const int filas = (s == 3 || s == 5) ? 2 : 10;
        for (int f = 0; f < 10; ++f) {
          const std::string fuente = (s == 3 || s == 5) ? (f == 0 ? "ELECTRICIDAD" : "FOTOVOLTAICA") : kFuentes[f];
          if (f < filas && comentario.rfind(fuente + " para", 0) == 0) fila = f + 1;
        }
        prefijo = "M/0/" + std::to_string(s) + "/";
      }
      std::string meses;
      for (int mes = 1; mes <= 12; ++mes)
        meses += (mes > 1 ? " " : "") + c.En(prefijo + std::to_string(mes) + "/" + std::to_string(fila));
      return Esperado{"Resultados mensuales, " + comentario + ", mes a mes", meses};
    };
    // What names a monthly flow: its comment names the carrier row of the
    // service's table (the rule above finds its row by it), its vector,
    // kind and service are those of that row.
    struct Flujo {
      std::string vector, tipo, subtipo, servicio;
    };
    auto flujo = [](const Hoja& h) -> std::optional<Flujo> {
      const std::string c = Texto(h.nodo.getParentNode(), "Comentario");
      if (c == "Paneles solares fotovoltaicos") return Flujo{"ELECTRICIDAD", "PRODUCCION", "INSITU", "NDEF"};
      if (c == "Paneles solares térmicos") return Flujo{"MEDIOAMBIENTE", "PRODUCCION", "INSITU", "ACS"};
      static const std::pair<const char*, const char*> kServicios[] = {{" para calefaccion", "CAL"},
                                                                       {" para refrigeración", "REF"},
                                                                       {" para ACS", "ACS"},
                                                                       {" para ventilación", "VEN"},
                                                                       {" para iluminación", "ILU"}};
      for (const auto& [sufijo, codigo] : kServicios) {
        const std::string suf = sufijo;
        if (c.size() <= suf.size() || c.compare(c.size() - suf.size(), suf.size(), suf) != 0) continue;
        const std::string fuente = c.substr(0, c.size() - suf.size());
        const bool ambiente = fuente == "SOLAR TERMICA" || fuente == "FOTOVOLTAICA" || fuente == "AIRE EXTERIOR";
        return Flujo{ambiente ? "MEDIOAMBIENTE" : fuente, "CONSUMO", "EPB", codigo};
      }
      return std::nullopt;
    };
    for (const auto& [hoja, campo] : {std::pair{"Vector", &Flujo::vector}, std::pair{"Tipo", &Flujo::tipo},
                                      std::pair{"Subtipo", &Flujo::subtipo}, std::pair{"Servicio", &Flujo::servicio}})
      m[std::string("DatosBalance/Componentes/Datos/Dato/") + hoja] = [flujo, campo](const Hoja& h, const Contexto&) {
        const std::optional<Flujo> f = flujo(h);
        return Textual("el flujo que nombra su comentario (" + Texto(h.nodo.getParentNode(), "Comentario") + ")",
                       f ? (*f).*campo : std::string("<comentario desconocido>"));
      };
    m["DatosBalance/Componentes/Datos/Dato/Comentario"] = [flujo](const Hoja& h, const Contexto&) {
      // Read with the flow's figures, whose row it names.
      Esperado e = Textual("la fila de «Resultados mensuales» del flujo", flujo(h) ? h.texto : "<comentario desconocido>");
      return e;
    };
    // The conversion factors: each vector and origin with its comment and
    // destination (the factors themselves are read above, by vector and
    // origin).
    struct Paso {
      const char *vector, *origen, *destino, *comentario;
    };
    static const Paso kPasos[] = {
        {"BIOMASA", "RED", "SUMINISTRO", "Factores paso biomasa"},
        {"BIOMASADENSIFICADA", "RED", "SUMINISTRO", "Factores paso biomasa densificada"},
        {"CARBON", "RED", "SUMINISTRO", "Factores paso CARBON"},
        {"ELECTRICIDAD", "RED", "SUMINISTRO", "Factores paso electricidad desde la red"},
        {"ELECTRICIDAD", "INSITU", "A_RED", "Electricidad fotovoltaica a red"},
        {"GASNATURAL", "RED", "SUMINISTRO", "Factores paso Gas Natural"},
        {"GASOLEO", "RED", "SUMINISTRO", "Factores paso GASOLEO"},
        {"GLP", "RED", "SUMINISTRO", "Factores paso GLP"},
        {"MEDIOAMBIENTE", "RED", "SUMINISTRO",
         "Recursos usados para obtener energía térmica del medioambiente (aire o solar térmica)"}};
    auto paso = [](const Hoja& h) {
      const Paso& p = kPasos[std::min<std::size_t>(static_cast<std::size_t>(h.posicionPadre), std::size(kPasos) - 1)];
      return p;
    };
    m["DatosBalance/FactoresPaso/Datos/Dato/Vector"] = [paso](const Hoja& h, const Contexto&) {
      return Textual("los factores de paso del programa, en su orden", paso(h).vector);
    };
    m["DatosBalance/FactoresPaso/Datos/Dato/Origen"] = [paso](const Hoja& h, const Contexto&) {
      return Textual("los factores de paso del programa, en su orden", paso(h).origen);
    };
    m["DatosBalance/FactoresPaso/Datos/Dato/Destino"] = [paso](const Hoja& h, const Contexto&) {
      return Textual("los factores de paso del programa, en su orden", paso(h).destino);
    };
    m["DatosBalance/FactoresPaso/Datos/Dato/Comentario"] = [paso](const Hoja& h, const Contexto&) {
      return Textual("los factores de paso del programa, en su orden", paso(h).comentario);
    };
    // The final-energy vectors: those with consumption in the table "Total".
    m["Indicadores/EnergiaFinalVectores/Vector/Nombre"] = [](const Hoja& h, const Contexto& c) {
      const auto f = kFilasVector.find(h.texto);
      double total = 0;
      if (f != kFilasVector.end())
        for (int fila : f->second) total += c.Num("M/0/0/14/" + std::to_string(fila));
      return Textual("Resultados mensuales, Total, energía final, un vector que se consume",
                     f != kFilasVector.end() && total > 0 ? h.texto : "<vector sin consumo>");
    };
    // A building without renewable energy lists no system.
    m["Tablas/EnergiasRenovables"] = [](const Hoja& h, const Contexto& c) {
      double renovable = c.Num("F/g/13/8") + c.Num("D/s/13/5");
      for (int s : {1, 4})
        for (int fila : {6, 7, 10}) renovable += c.Num("M/0/" + std::to_string(s) + "/13/" + std::to_string(fila));
      return Textual("Resultados mensuales: ni biomasa, ni solar, ni medio ambiente, ni paneles",
                     renovable == 0.0 ? h.texto : "<energía renovable sin sistema>");
    };
    // The renewable systems: each kind with its name.
    m["Tablas/EnergiasRenovables/Termica/Sistema/Tipo"] = [](const Hoja& h, const Contexto&) {
      const bool conocido = h.texto == "Termosolar" || h.texto == "Biomasa" || h.texto == "Eambiente";
      return Textual("una fuente de los certificados (solar, biomasa, bomba de calor)", conocido ? h.texto : "<?>");
    };
    m["Tablas/EnergiasRenovables/Termica/Sistema/Nombre"] = [](const Hoja& h, const Contexto&) {
      static const std::map<std::string, std::string> kNombres = {{"Termosolar", "Colectores térmicos solares"},
                                                                  {"Biomasa", "Caldera Biomasa"},
                                                                  {"Eambiente", "Bomba calor. Medio ambiente"}};
      const std::string tipo = Texto(h.nodo.getParentNode(), "Tipo");
      return Textual("el nombre de su fuente, " + tipo, kNombres.count(tipo) ? kNombres.at(tipo) : "<?>");
    };
    for (const char* hoja : {"Nombre", "Tipo"})
      m[std::string("Tablas/EnergiasRenovables/Electrica/Sistema/") + hoja] = [](const Hoja&, const Contexto&) {
        return Textual("los paneles de la ventana de sistemas", "Fotovoltaica");
      };
    // The HE1 figures of the base building: those the certificate prints.
    m["OtrosIndicadores/K"] = Celda("C/K", "certificado, K");
    m["OtrosIndicadores/qsoljul"] = Celda("C/QSOLJUL", "certificado, qsol,jul");
    m["OtrosIndicadores/Compacidad"] = Celda("C/VA", "certificado, compacidad V/A");
    m["OtrosIndicadores/n50"] = [](const Hoja&, const Contexto& c) {
      if (!Cifras(c.En("C/N50")).empty()) return Esperado{"certificado, n50", c.En("C/N50")};
      return Esperado{"página HE1 del editor, n50 del edificio", Dos(c.datos.Valorn50)};
    };
    // Texts the user writes (the memos of the results window, in clear
    // sections, and the boxes of the visits page): no figure, no letter.
    for (const char* hoja :
         {"RecomendacionesUso", "MedidasMejora/SinPosibilidadMejora", "MedidasMejora/MedidaMejora/Descripcion",
          "MedidasMejora/MedidaMejora/OtrosDatos", "MedidasMejora/MedidaMejora/MejoraCondiciones",
          "MedidasMejora/SecuenciaTemporal/Justificacion", "InspeccionesObservaciones/Intervenciones",
          "InspeccionesObservaciones/Visita/Fecha", "InspeccionesObservaciones/Visita/Descripcion",
          "InspeccionesObservaciones/Observacion/Fecha", "InspeccionesObservaciones/Observacion/Descripcion"})
      m[hoja] = [](const Hoja& h, const Contexto&) {
        const bool texto = Cifras(h.texto).empty() && !EsLetra(h.texto);
        return Textual("un texto del certificador, sin cifra ni letra", texto ? h.texto : "<una cifra o una letra>");
      };
    return m;
  }();
  return r;
}

// Every leaf of the element, with its path from `raiz`.
void Hojas(XMLNode n, const std::string& ruta, std::vector<Hoja>& hojas, int posicion, int medida, int padre = 0) {
  if (n.getName() != nullptr && std::string(n.getName()) == "MedidaMejora") medida = posicion;
  if (n.nChildNode() == 0) {
    const char* t = n.getText();
    hojas.push_back({ruta, t ? t : "", n, posicion, medida, padre});
    return;
  }
  std::map<std::string, int> vistos;
  for (int i = 0; i < n.nChildNode(); ++i) {
    const XMLNode h = n.getChildNode(i);
    const std::string nombre = h.getName() != nullptr ? h.getName() : "";
    Hojas(h, ruta.empty() ? nombre : ruta + "/" + nombre, hojas, vistos[nombre]++, medida, posicion);
  }
}

const char* const kSecciones[] = {"Indicadores", "IndicadoresReferencia", "Tablas", "Escalas", "Calificacion",
                                  "RecomendacionesUso", "MedidasMejora", "InspeccionesObservaciones",
                                  "DatosBalance", "ResultadosBalance", "OtrosIndicadores"};

// Every leaf of the results sections against its place; the number of
// figures read.
int Comprobar(XMLNode vorda, const std::map<std::string, Lugares>& lugares, const Edificio& base,
              const std::vector<std::string>& variantes, const std::string& que) {
  SCOPED_TRACE(que);
  int leidas = 0;
  for (const char* seccion : kSecciones) {
    const XMLNode s = vorda.getChildNode(seccion);
    // Dwellings have no reference building.
    if (std::string(seccion) == "IndicadoresReferencia" && base.GetDatosGenerales().PerfilUso < 3) {
      EXPECT_TRUE(s.isEmpty());
      continue;
    }
    EXPECT_FALSE(s.isEmpty()) << seccion;
    if (s.isEmpty()) continue;
    std::vector<Hoja> hojas;
    Hojas(s, seccion, hojas, 0, -1);
    // Every leaf, a figure, a letter (written «( - )» or left empty too) or a
    // text.
    for (Hoja& h : hojas) {
      // The k-th improvement record is variant k's.
      const std::string edificio = h.medida < 0 ? std::string("Viejo")
                                   : static_cast<std::size_t>(h.medida) < variantes.size()
                                       ? variantes[static_cast<std::size_t>(h.medida)]
                                       : std::string("?");
      const auto l = lugares.find(edificio);
      if (l == lugares.end()) {
        ADD_FAILURE() << h.ruta << ": sin edificio " << edificio;
        continue;
      }
      const DatosGenerales datos = base.GetDatosGenerales();
      const Contexto c{l->second, datos.PerfilUso >= 3, datos, base};
      const auto regla = Reglas().find(h.ruta);
      if (regla == Reglas().end()) {
        ADD_FAILURE() << h.ruta << " escribe [" << h.texto << "] y ningún lugar de las ventanas ni del certificado lo "
                      << "muestra";
        continue;
      }
      const Esperado x = regla->second(h, c);
      if (x.contado) continue;
      ++leidas;
      SCOPED_TRACE(h.ruta + " frente a " + x.lugar + ": [" + h.texto + "] / [" + x.texto + "]");
      if (x.textual) {
        EXPECT_EQ(h.texto, x.texto);
        continue;
      }
      if (EsLetra(h.texto) || EsLetra(x.texto) || x.texto == "( - )") {
        // The one letter that differs: a service left unrated.
        EXPECT_EQ(h.texto, x.texto == "( - )" ? std::string("A") : x.texto);
        continue;
      }
      const std::vector<std::string> f = Cifras(x.suma.empty() ? h.texto : x.suma), w = Cifras(x.texto);
      EXPECT_EQ(f.size(), w.size());
      if (f.size() != w.size()) continue;
      for (std::size_t i = 0; i < f.size(); ++i) EXPECT_TRUE(MismaCifra(f[i], w[i], x.tolerancia)) << i;
    }
  }
  return leidas;
}

// ---- The roads -------------------------------------------------------------------------------

struct Caso {
  const char* id;
  const char* fichero;  // under the source tree
  std::function<void(Edificio&)> cambio;
  const char* anadido = nullptr;  // a building brought in with "Añadir"
};

Instalaciones* Split(Edificio& e) {
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i)
    if (Instalaciones* x = e.GetSistemaResidencial(i)->GetInstalaciones(0); x && x->Seleccion == "Equipo Split")
      return x;
  return nullptr;
}

std::function<void(Edificio&)> Tienda(int unidades, float pico, const char* zona = nullptr,
                                      const char* provincia = nullptr) {
  return [=](Edificio& e) {
    if (Instalaciones* s = Split(e)) s->NEquipos = unidades;
    DatosGenerales d = e.GetDatosGenerales();
    if (pico > 0.0f) {
      d.Existe_fotovoltaica = "SI";
      d.PotPico_FV = pico;
      d.Super_FV = 5.0f * pico;
      d.Az_FV = 0;
      d.Incli_FV = 30;
    }
    e.SetDatosGenerales(d);
    if (zona != nullptr) {
      Localizacion l = e.GetLocalizacion();
      l.ZonaClimatica = zona;
      l.Provincia = provincia;
      e.SetLocalizacion(l);
    }
  };
}

const char* const kTienda = "app/tests/recorrido/fixtures/local_comercial.xml";
const char* const kBloque = "app/tests/recorrido/fixtures/bloque_viviendas.xml";

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> c = {
      {"Tienda", kTienda, nullptr},
      {"TiendaCon20kWp", kTienda, Tienda(3, 20)},
      {"TiendaUnaUnidad10kWp", kTienda, Tienda(1, 10)},
      {"TiendaDosUnidades", kTienda, Tienda(2, 0)},
      {"TiendaConAnadida", kTienda, nullptr, kTienda},
      // Solar collectors heat the hot water of its boiler through a store.
      {"TiendaConSolar", kTienda, recorrido::ConCaptadoresSolares},
      // Two heat-pump systems of one source, each its part of the ambient heat.
      {"TiendaDosBombas", kTienda, recorrido::ConDosBombasDeCalor},
      {"Bloque", kBloque, nullptr},
      {"BloqueEnE1", kBloque,
       [](Edificio& e) {
         Localizacion l = e.GetLocalizacion();
         l.ZonaClimatica = "E1";
         e.SetLocalizacion(l);
       }},
      {"BloqueEnAlfa3", kBloque,
       [](Edificio& e) {
         Localizacion l = e.GetLocalizacion();
         l.ZonaClimatica = "alfa3c";
         l.Provincia = "Las Palmas";
         e.SetLocalizacion(l);
       }},
      // No collectors, a quarter and three fifths of the hot-water demand
      // typed as solar.
      {"TiendaConFraccionSolar", kTienda, [](Edificio& e) { recorrido::ConAporteSolarTecleado(e, 25); }},
      {"TiendaConFraccionSolar60", kTienda, [](Edificio& e) { recorrido::ConAporteSolarTecleado(e, 60); }},
  };
  return c;
}

class FicheroIgualQueCertificado : public prueba::ConDatosDelPrograma,
                                   public ::testing::WithParamInterface<std::size_t> {
 protected:
  // The program's readers and the HE1 figures its writer stores.
  FicheroIgualQueCertificado()
      : anteriores_(InstalarLectoresAnteriores(LectoresDelPrograma())),
        he1_(InstalarCalculoLimitesHE1(ValoresHE1DeLasTablas)) {}
  ~FicheroIgualQueCertificado() override {
    InstalarCalculoLimitesHE1(he1_);
    InstalarLectoresAnteriores(anteriores_);
    rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable());
  }

  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* carpeta : {"database", "databaseCTE"})
      for (const auto& t : fs::directory_iterator(prueba::CarpetaProgramaConstruida() / carpeta)) {
        if (t.is_regular_file()) {
          ASSERT_TRUE(CopiarDeLaConstruccion(std::string(carpeta) + "/" + t.path().filename().string()));
        }
      }
    rtl::FijarCarpetaPrograma(Carpeta());
    rtl::FijarRaizDatos(Carpeta());
    fs::create_directories(Carpeta() / "proyectos");
    Ventana().PonerTexto("DateTimePicker1", "03/02/2026");
    Ventana().PonerFilas("SGCatastro", 1);
  }

  // Opens a copy of `origen`, its text first changed by `cambio`.
  void Abrir(const std::string& origen, const char* modo, const std::function<void(std::string&)>& cambio = nullptr) {
    const fs::path f = Carpeta() / "proyectos" / fs::path(origen).filename();
    std::string texto = prueba::Leer(prueba::RaizFuentes() / origen);
    if (cambio) cambio(texto);
    prueba::Escribir(f, texto);
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(f.string(), modo);
    ASSERT_TRUE(abrir.Abierto()) << (host.mensajes.empty() ? "" : host.Textos().back());
  }

  // What the certificate prints for the active building, by variable.
  std::map<std::string, std::string> Certificado(const std::string& nombre) {
    ImpresorCertificado impresor;
    VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
    prueba::RellenarCertificado(impresor, modelo, Activo(), nombre, Carpeta() / "proyectos" / "certificado.html");
    std::map<std::string, std::string> v;
    for (const VBLE& x : modelo.ListaVariables) v.emplace(x.Nombre, x.Valor);
    return v;
  }

  OperacionesVentanaPrincipal operaciones_;

 private:
  LectoresAnteriores anteriores_;
  CalculoLimitesHE1 he1_;
};

XMLNode Vorda(const XMLNode& raiz) { return raiz.getChildNode("DatosPersonalizados").getChildNode("Vorda"); }

TEST_P(FicheroIgualQueCertificado, CadaHojaDeResultados) {
  const Caso& caso = Casos()[GetParam()];
  SCOPED_TRACE(caso.id);
  // The shop as a file may keep it: a design flow of 900 m3/h that its air
  // changes and volume do not give.
  const bool tienda = std::string(caso.id) == "Tienda";
  ASSERT_NO_FATAL_FAILURE(Abrir(caso.fichero, "Nuevo", [tienda](std::string& t) {
    const std::string guardado = " Ventilacion=\"2016\" ";
    if (!tienda) return;
    const std::size_t i = t.find(guardado);
    ASSERT_NE(i, std::string::npos);
    t.replace(i, guardado.size(), " Ventilacion=\"900\" ");
  }));
  const std::vector<std::string> alAbrir = host.Textos();
  if (caso.cambio) {
    caso.cambio(Activo());
    Activo().InvalidarResultados();
  }
  std::vector<std::string> variantes;
  if (caso.anadido != nullptr) {
    ASSERT_NO_FATAL_FAILURE(Abrir(caso.anadido, "Anadir"));
    variantes.push_back("Mejora_1");
    // The building brought in names no measure: the windows call it by its slot.
    ASSERT_TRUE(Gestor().GetEdificio("Mejora_1") != nullptr);
    EXPECT_EQ(Gestor().GetEdificio("Mejora_1")->GetDatosGenerales().MedidaMejora, "");
  }
  // The certifier, whom the exchange file names.
  for (const char* n : {"Viejo", "Mejora_1"})
    if (Edificio* e = Gestor().GetEdificio(n)) {
      DatosGenerales d = e->GetDatosGenerales();
      d.Certificador_Nombre = "Marta Soler";
      d.Certificador_NIF = "12345678Z";
      d.Certificador_Empresa = "Soler Ingenieros SL";
      d.Certificador_CIF = "B12345678";
      d.Certificador_Direccion = "Calle de la Paz, 3";
      d.Certificador_CP = "46003";
      d.Certificador_Provincia = "Valencia/València";
      d.Certificador_Localidad = "Valencia";
      d.Certificador_email = "marta@example.com";
      d.Certificador_Movil = "600000023";
      d.Certificador_Telefono = "960000023";
      e->SetDatosGenerales(d);
    }
  host.Limpiar();
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << ::testing::PrintToString(host.Textos());
  std::map<std::string, Lugares> lugares;
  for (const std::string& n : [&] {
         std::vector<std::string> v = variantes;
         v.insert(v.begin(), "Viejo");
         return v;
       }()) {
    ASSERT_TRUE(Gestor().ActivarEdificio(n));
    lugares[n] = LeerLugares(Activo(), n, Certificado(n));
  }
  for (std::size_t k = 0; k < variantes.size(); ++k)
    lugares["Viejo"]["N/secuencia/" + std::to_string(k)] =
        Gestor().GetEdificio(variantes[k])->GetDatosGenerales().MedidaMejora.size() < 3 ? variantes[k]
                                                                                        : lugares[variantes[k]]["N/nombre"];
  ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  Edificio& base = Activo();

  const fs::path guardado = Carpeta() / "proyectos" / (std::string(caso.id) + ".xml");
  {
    RegistroFuenteResultados fuente;
    host.Limpiar();
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(guardado.string())) << ::testing::PrintToString(host.Textos());
  }
  XMLResults r;
  const XMLNode proyecto = XMLNode::openFileHelper(guardado, "DatosEnergeticosDelEdificio", &r);
  ASSERT_FALSE(proyecto.isEmpty()) << guardado;
  const int leidas = Comprobar(Vorda(proyecto), lugares, base, variantes, "proyecto guardado");
  EXPECT_GT(leidas, 100);

  const fs::path intercambio = fs::path(guardado).replace_extension("").string() + "_certi.xml";
  os::Opciones o;
  o.carpeta = Carpeta() / "proyectos";
  o.limite = std::chrono::seconds(120);
  o.capturarErrores = true;
  o.capturarSalida = true;
  const os::Resultado conversion =
      os::Ejecutar((fs::path(PV_BIN_DIR) / "vorda2EPCv3").string(), {guardado.string(), intercambio.string()}, o);
  ASSERT_TRUE(conversion.Correcto()) << conversion.error << "\n" << conversion.errores;
  const XMLNode epc = XMLNode::openFileHelper(intercambio, "DatosEnergeticosDelEdificio", &r);
  ASSERT_FALSE(epc.isEmpty()) << intercambio;
  EXPECT_EQ(Comprobar(epc, lugares, base, variantes, "fichero de intercambio"), leidas);

  // Each building of the files carries the name the windows give it.
  for (const XMLNode& x : {Vorda(proyecto), epc}) {
    const XMLNode medidas = x.getChildNode("MedidasMejora");
    ASSERT_EQ(medidas.nChildNode("MedidaMejora"), static_cast<int>(variantes.size()));
    for (std::size_t k = 0; k < variantes.size(); ++k)
      EXPECT_EQ(Texto(medidas.getChildNode("MedidaMejora", static_cast<int>(k)), "Nombre"), variantes[k]);
  }

  // The heat pump's and the boiler's renewable share is the certificate's,
  // whatever the number of units.
  const std::string id = caso.id;
  if (Split(base) != nullptr && id.rfind("Tienda", 0) == 0) {
    const Lugares& v = lugares.at("Viejo");
    const double ambiente = Valor(v.at("M/0/1/13/10")), total = Valor(v.at("M/0/1/13/11"));
    ASSERT_GT(ambiente, 0.0);
    std::cout << "[ a mano ] " << caso.id << ": medio ambiente " << ambiente << " de " << total << " kWh = "
              << 100.0 * ambiente / total << " %, " << Split(base)->NEquipos << " unidades\n";
    // Each cell to a tenth of a kWh.
    const double tolerancia = 100.0 * (0.05 / total + ambiente * 0.05 / (total * (total - 0.05)));
    EXPECT_TRUE(MismaCifra(v.at("C/BCCAL"), Dos(100.0 * ambiente / total), tolerancia)) << v.at("C/BCCAL");
    // Each heat-pump system its own part: the parts add up to the share and
    // to the ambient energy (two systems of one source: each half).
    const XMLNode termica = Vorda(proyecto).getChildNode("Tablas").getChildNode("EnergiasRenovables").getChildNode("Termica");
    std::vector<XMLNode> bombas;
    for (int i = 0; i < termica.nChildNode("Sistema"); ++i)
      if (Texto(termica.getChildNode("Sistema", i), "Tipo") == "Eambiente") bombas.push_back(termica.getChildNode("Sistema", i));
    ASSERT_EQ(bombas.size(), id == "TiendaDosBombas" ? 2u : 1u);
    double cuota = 0, energia = 0;
    for (const XMLNode& bomba : bombas) {
      cuota += Valor(Texto(bomba, "CoberturaConsumoFinalCal"));
      energia += Valor(Texto(bomba, "EnergiaGenerada"));
      EXPECT_LT(Valor(Texto(bomba, "EnergiaGenerada")), total);
    }
    EXPECT_TRUE(MismaCifra(Dos(cuota), v.at("C/BCCAL"), 0.005 * static_cast<double>(bombas.size()))) << cuota;
    EXPECT_NEAR(energia, ambiente, 0.05 + 0.005 * static_cast<double>(bombas.size()));
    if (bombas.size() == 2) {
      EXPECT_NEAR(Valor(Texto(bombas[0], "EnergiaGenerada")), ambiente / 2, 0.02 * ambiente) << "each its half";
    }
  }

  // Every building: hot water's renewable primary energy is one figure each
  // month in the monthly tables (row "TOTAL") and in the compliance window's
  // "HE2" bars, and its solar thermal one figure in the tables and in "HE4".
  for (const auto& [n, v] : lugares) {
    SCOPED_TRACE(n);
    double solar = 0;
    for (int m = 1; m <= 12; ++m) {
      const std::string mes = std::to_string(m);
      EXPECT_TRUE(MismaCifra(v.at("M/3/4/" + mes + "/11"), v.at("HE2/renovable/ACS/" + mes), 0.0005))
          << "mes " << m << ": " << v.at("M/3/4/" + mes + "/11") << " / " << v.at("HE2/renovable/ACS/" + mes);
      EXPECT_TRUE(MismaCifra(v.at("M/3/4/" + mes + "/8"), v.at("HE4/solar/" + mes), 0.0005))
          << "mes " << m << ": " << v.at("M/3/4/" + mes + "/8") << " / " << v.at("HE4/solar/" + mes);
      solar += Valor(v.at("HE4/solar/" + mes));
    }
    EXPECT_TRUE(MismaCifra(v.at("M/3/4/13/8"), Dos(solar), 0.0051)) << v.at("M/3/4/13/8") << " / " << solar;
  }

  // The solar share of hot water: the solar row of the hot-water table over
  // its row "TOTAL", as the certificate divides, not over the heat of the
  // hot-water installation. A typed share is booked as a field that
  // delivers its heat: the collectors' system of both files with the solar
  // table's "Total Energia aportada", its final energy in the hot-water
  // table, both shares and HE4 worked alike; only its power and area are 0,
  // and the certificate says the share was typed.
  const float tecleada = id == "TiendaConFraccionSolar" ? 25.0f : id == "TiendaConFraccionSolar60" ? 60.0f : 0.0f;
  if (id == "TiendaConSolar" || tecleada > 0.0f) {
    const Lugares& v = lugares.at("Viejo");
    const double solar = Valor(v.at("M/0/4/13/8")), total = Valor(v.at("M/0/4/13/11"));
    const double calor = Valor(v.at("D/g/13/4")), aportada = Valor(v.at("D/s/13/5"));
    const double demanda = Valor(v.at("D/g/13/1"));
    ASSERT_GT(solar, 0.0);
    // The file's solar energy is the hot-water table's solar row to the last
    // bit, so it writes as it did.
    const Edificio* viejo = Gestor().GetEdificio("Viejo");
    ASSERT_NE(viejo, nullptr);
    EXPECT_EQ(TablasMensuales::SolarAportadaAnual(*viejo), TablasMensuales::AnualPorVectores(*viejo, 4, 0)[7]);
    ASSERT_GT(aportada, 0.0);
    std::cout << "[ a mano ] " << caso.id << ": radiación " << v.at("D/s/13/1") << ", captada " << v.at("D/s/13/2")
              << ", pérdidas " << v.at("D/s/13/3") << " y " << v.at("D/s/13/4") << " kWh\n";
    std::cout << "[ a mano ] " << caso.id << ": solar " << solar << " de " << total << " kWh = "
              << 100.0 * solar / total << " % (sobre el calor de ACS " << calor << ": " << 100.0 * solar / calor
              << " %), aportada " << aportada << " kWh de una demanda de " << demanda << " = "
              << 100.0 * aportada / demanda << " %\n";
    const double tolerancia = 100.0 * (0.05 / total + solar * 0.05 / (total * (total - 0.05)));
    EXPECT_TRUE(MismaCifra(v.at("C/SOLARACS"), Dos(100.0 * solar / total), tolerancia)) << v.at("C/SOLARACS");
    EXPECT_GT(Valor(v.at("C/SOLARACS")), 0.0);
    const double toleranciaDemanda = 100.0 * (0.05 / demanda + aportada * 0.05 / (demanda * (demanda - 0.05)));
    EXPECT_TRUE(MismaCifra(v.at("C/SOLARDEMACS"), Dos(100.0 * aportada / demanda), toleranciaDemanda))
        << v.at("C/SOLARDEMACS");
    for (const XMLNode& raiz : {Vorda(proyecto), epc}) {
      const XMLNode termica = raiz.getChildNode("Tablas").getChildNode("EnergiasRenovables").getChildNode("Termica");
      const XMLNode colectores = termica.getChildNode("Sistema", 0);
      ASSERT_EQ(Texto(colectores, "Tipo"), "Termosolar");
      EXPECT_EQ(Texto(colectores, "CoberturaConsumoFinalAcs"), rtl::FormatDecimals(Valor(v.at("C/SOLARACS")), 2, '.'));
      EXPECT_EQ(Texto(colectores, "CoberturaDemandaAcs"), rtl::FormatDecimals(Valor(v.at("C/SOLARDEMACS")), 2, '.'));
      // The table's year to a tenth, the file's to a hundredth.
      EXPECT_NEAR(Valor(Texto(colectores, "EnergiaGenerada")), aportada, 0.05 + 0.005 + 1e-6 * aportada);
      if (tecleada > 0.0f) { EXPECT_EQ(Texto(colectores, "PotenciaInstalada"), "0.00"); }
    }
    EXPECT_EQ(v.at("C/APORTESOLARDECLARADO"), tecleada > 0.0f ? " (aporte solar declarado)" : "");
    if (tecleada > 0.0f) {
      // By hand: the share typed of the year's demand is the solar heat, its
      // final energy and its renewable primary energy (factor 1), each month;
      // HE4 counts it, the shop's gas boiler adding no renewable energy.
      const double s = tecleada / 100.0;
      EXPECT_NEAR(solar, s * demanda, 0.05 + 0.05 * s + 1e-6 * demanda);
      EXPECT_NEAR(aportada, s * demanda, 0.05 + 0.05 * s + 1e-6 * demanda);
      for (int m = 1; m <= 12; ++m) {
        const std::string mes = std::to_string(m);
        const double dm = Valor(v.at("D/g/" + mes + "/1"));
        EXPECT_NEAR(Valor(v.at("M/0/4/" + mes + "/8")), s * dm, 0.05 + 0.05 * s + 1e-6 * dm) << m;
        EXPECT_NEAR(Valor(v.at("M/3/4/" + mes + "/8")), s * dm, 0.05 + 0.05 * s + 1e-6 * dm) << m;
      }
      EXPECT_TRUE(MismaCifra(v.at("C/SOLARDEMACS"), Dos(tecleada), 0.01)) << v.at("C/SOLARDEMACS");
      EXPECT_EQ(v.at("C/RERACSNRB"), rtl::FormatDecimals(tecleada, 1));
      EXPECT_EQ(Texto(Vorda(proyecto).getChildNode("Tablas").getChildNode("EnergiasRenovables").getChildNode("Termica")
                          .getChildNode("Sistema", 0),
                      "CoberturaDemandaAcs"),
                rtl::FormatDecimals(tecleada, 2, '.'));

      // The same shop without the share: its hot-water installation serves
      // (1 - s) of what it serves there, its pumps' year included (the
      // compliance document's CONSUMOBOMBAACS), and its gas.
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      recorrido::SinAporteSolarTecleado(Activo());
      host.Limpiar();
      Certificacion sinAporte;
      ASSERT_EQ(sinAporte.CertificarVariantes(), Certificacion::Resultado::Completa)
          << ::testing::PrintToString(host.Textos());
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      const Lugares solo = LeerLugares(Activo(), "Viejo", Certificado("Viejo"));
      std::cout << "[ a mano ] " << caso.id << ": bombas de ACS " << v.at("C/CONSUMOBOMBAACS") << " = (1 - " << s
                << ") x " << solo.at("C/CONSUMOBOMBAACS") << "; gas de ACS " << v.at("M/0/4/13/2") << " = (1 - " << s
                << ") x " << solo.at("M/0/4/13/2") << "\n";
      ASSERT_GT(Valor(solo.at("C/CONSUMOBOMBAACS")), 0.0);
      // Each printed to two decimals, and the product rounded again.
      EXPECT_TRUE(MismaCifra(v.at("C/CONSUMOBOMBAACS"), Dos((1.0 - s) * Valor(solo.at("C/CONSUMOBOMBAACS"))),
                             0.005 * (2.0 + (1.0 - s)) + 1e-6))
          << v.at("C/CONSUMOBOMBAACS") << " / " << solo.at("C/CONSUMOBOMBAACS");
      EXPECT_TRUE(MismaCifra(v.at("M/0/4/13/2"), Dos((1.0 - s) * Valor(solo.at("M/0/4/13/2"))), 0.05 * (1.0 - s) + 0.06))
          << v.at("M/0/4/13/2") << " / " << solo.at("M/0/4/13/2");
      EXPECT_EQ(Valor(solo.at("M/0/4/13/8")), 0.0);
      EXPECT_EQ(solo.at("C/APORTESOLARDECLARADO"), "");
    }
  }

  // A dwelling of an alfa zone: its heating is not rated, so the certified
  // total leaves it out while HE0 counts it; the saved primary energy is
  // HE0's: the certified total plus the heating of the monthly tables.
  if (std::string(caso.id) == "BloqueEnAlfa3") {
    const Lugares& v = lugares.at("Viejo");
    EXPECT_EQ(v.at("R/1/CAL/l"), "( - )");
    for (const auto& [hoja, tipo, he] : {std::tuple{"nren", 2, "HE/LConsumoRealEnergiaprimaria"},
                                         std::tuple{"tot", 1, "HE/LConsumoRealEnergiaprimariaTotal"}}) {
      const double certificado = Valor(v.at("M/" + std::to_string(tipo) + "/0/14/11"));
      const double calor = Valor(v.at("M/" + std::to_string(tipo) + "/1/14/11"));
      std::cout << "[ a mano ] " << caso.id << ", " << hoja << ": " << certificado << " + " << calor << " = "
                << certificado + calor << " (HE0 " << v.at(he) << ")\n";
      EXPECT_GT(calor, 0.05) << hoja;
      EXPECT_TRUE(MismaCifra(v.at(he), Dos(certificado + calor), 0.0101)) << hoja;
      EXPECT_FALSE(MismaCifra(v.at(he), Dos(certificado), 0.01)) << hoja << ": " << v.at(he) << " / " << certificado;
      for (const XMLNode& x : {Vorda(proyecto), epc}) {
        const std::string epm2 = Texto(x.getChildNode("ResultadosBalance").getChildNode("Epm2"), hoja);
        EXPECT_TRUE(MismaCifra(epm2, v.at(he), 0)) << hoja << ": " << epm2 << " / " << v.at(he);
        EXPECT_FALSE(MismaCifra(epm2, Dos(certificado), 0.01)) << hoja << ": " << epm2 << " / " << certificado;
      }
    }
  }

  // The shop's design flow. "Global" gives 1,20 air changes over 1 680 m3:
  // 1,20 x 1 680 = 2 016 m3/h. Its file keeps 900, which the open names and
  // computes afresh; the label, both documents, the exchange file and the
  // fans all use 2 016.
  if (std::string(caso.id) == "Tienda") {
    const std::string aviso = ::testing::PrintToString(alAbrir);
    EXPECT_NE(aviso.find("Ventilación (m3/h): el fichero da 900"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("dan 2016"), std::string::npos) << aviso;
    EXPECT_FLOAT_EQ(basicas::CaudalDiseno(base), 2016.0f);
    EXPECT_FLOAT_EQ(base.GetDatosGenerales().Ventilacion, 2016.0f);
    const Lugares& v = lugares.at("Viejo");
    EXPECT_EQ(v.at("C/CAUDALVENT"), "2016,0");
    EXPECT_EQ(v.at("C/VENTILACIONESP"), "2016");
    // The compliance report prints the same variables and spaces.
    {
      ImpresorCertificado impresor;
      VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
      modelo.NombreDocumento(Carpeta() / "proyectos" / "informe.html");
      impresor.RellenarVariablesCertificado(modelo, TipoDocumento(true, "EXISTENTE", base.GetDatosGenerales().ModoTrabajo));
      impresor.RellenarListaEspacios(modelo, "HE");
      int vistos = 0;
      for (const VBLE& x : modelo.ListaVariables)
        if (x.Nombre == "CAUDALVENT" || x.Nombre == "VENTILACIONESP") {
          EXPECT_EQ(x.Valor, x.Nombre == "CAUDALVENT" ? "2016,0" : "2016") << x.Nombre;
          ++vistos;
        }
      EXPECT_EQ(vistos, 2);
    }
    // The exchange file's supply flow of the ventilation system.
    std::vector<std::string> caudales;
    std::function<void(XMLNode)> buscar = [&](XMLNode n) {
      for (int i = 0; i < n.nChildNode(); ++i) {
        const XMLNode h = n.getChildNode(i);
        if (std::string(h.getName()) == "CaudalImpulsion" && h.getText() != nullptr) caudales.emplace_back(h.getText());
        buscar(h);
      }
    };
    buscar(epc);
    ASSERT_FALSE(caudales.empty());
    for (const std::string& q : caudales) EXPECT_TRUE(MismaCifra(q, "2016", 0)) << q;
    // The fans at the intakes of the terminal units: each hour the outdoor
    // air q (m3/h) of the design flow Q is a share q/Q of it, at
    // Q/3600 x dp / eta W at full flow: q/3600 x dp / eta W, whatever Q.
    const DatosGenerales d = base.GetDatosGenerales();
    ASSERT_EQ(d.ManejoVentilacion.empty() ? std::string("TomaUT") : d.ManejoVentilacion, "TomaUT");
    ASSERT_GT(d.RendVentToma, 0.0f);
    const Recinto& zona = *base.GetRecinto(0);
    double aire = 0;
    for (int h = 1; h <= 8760; ++h) aire += zona.CaudalAireExterior[h];
    const double plena = 2016.0 / 3600.0 * d.PerdPresionToma / d.RendVentToma;
    const double ventiladores = aire / 3600.0 * d.PerdPresionToma / d.RendVentToma / 1000.0;
    std::cout << "[ a mano ] tienda: " << aire << " m3 de aire exterior al año = " << aire / 2016.0
              << " h a 2016 m3/h; " << plena << " W a caudal pleno; " << ventiladores << " kWh\n";
    EXPECT_NEAR(Valor(v.at("M/0/3/13/3")), ventiladores, 0.05 + 0.001 * ventiladores);
  }
}

INSTANTIATE_TEST_SUITE_P(Recorridos, FicheroIgualQueCertificado, ::testing::Range<std::size_t>(0, Casos().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return Casos()[i.param].id; });

}  // namespace
