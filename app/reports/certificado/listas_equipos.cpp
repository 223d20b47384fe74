// Heating, cooling and hot-water equipment lists.

#include <initializer_list>
#include <limits>

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/model/modelo.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/certificado/listas_interno.h"
#include "app/reports/certificado/listas_sistemas.h"

using listas::EsHE;
using listas::Etiqueta;
using listas::General;

namespace {

constexpr float kIndefinido = std::numeric_limits<float>::quiet_NaN();
constexpr const char* kSustitucion = "Sistema sustitución";

// What the line of a decision table that fits an installation sets: the
// generator of row 1 and, for the hybrid kind, the boiler of row 2. An
// efficiency that cannot be computed is NaN and is written "-".
struct Generador {
  bool conocido = false;
  float potencia = 0.0f, rendimiento = kIndefinido;
  std::string combustible, palabra;
  bool hibrido = false;
  float potencia2 = 0.0f, rendimiento2 = kIndefinido;
  std::string combustible2;
};

void Caldera(Generador& g, const Instalaciones& i, const char* palabra) {
  g = {};
  g.conocido = true;
  g.potencia = static_cast<float>(i.NEquipos) * i.QcalorCaldera1;
  g.rendimiento = i.RendCalor1;
  g.combustible = sistemas::CombustibleCaldera1(i);
  g.palabra = palabra;
}

// A heat pump or air unit: capacity q and electric input we of one unit.
void Bomba(Generador& g, const Instalaciones& i, float q, float we, std::string palabra) {
  g = {};
  g.conocido = true;
  g.potencia = static_cast<float>(i.NEquipos) * q;
  g.rendimiento = sistemas::RendimientoUnidad(i.NEquipos, g.potencia, we);
  g.combustible = "Electricidad";
  g.palabra = std::move(palabra);
}

// A generator with a stated efficiency and no power.
void Declarado(Generador& g, float rendimiento, const std::string& combustible, std::string palabra) {
  g = {};
  g.conocido = true;
  g.rendimiento = rendimiento;
  g.combustible = combustible;
  g.palabra = std::move(palabra);
}

void CalderaHibrido(Generador& g, const Instalaciones& i) {
  g.hibrido = true;
  g.potencia2 = static_cast<float>(i.NEquipos) * i.QcalorCaldera2;
  g.rendimiento2 = i.RendCalor2;
  g.combustible2 = sistemas::CombustibleCaldera2(i);
}

std::string TextoPotencia(float p) { return p > 0.0f ? General(p, 5) : ""; }

// A stored service, fuel or generator kind as the windows show it.
std::string Mostrado(const std::string& guardado) {
  return basicas::TextoMostrado(basicas::ListaMostrada::Instalacion, guardado);
}
std::string MostradoHTML(const std::string& guardado) { return TextoHTML(Mostrado(guardado)); }

// The row of an installation whose generator kind fits no line of the
// table for its service: nothing of another system is shown.
template <class Fila>
void AnadirDesconocido(std::vector<Fila>& lista, const std::string& servicio, const Instalaciones& i, bool he) {
  const std::string etiqueta = Etiqueta(i.NEquipos, Mostrado(i.Seleccion));
  if (he)
    lista.emplace_back(servicio, etiqueta, "", "-", "-", "-");
  else
    lista.emplace_back(servicio, etiqueta, "", "-", "-", "Definido por usuario");
}

// One row in the layout of the flavour.
template <class Fila>
void AnadirFila(std::vector<Fila>& lista, const std::string& servicio, const std::string& etiqueta,
                const std::string& potencia, const std::string& nominal, const std::string& estacional,
                const std::string& combustible, bool he) {
  if (he)
    lista.emplace_back(servicio, etiqueta, potencia, nominal, estacional, combustible);
  else
    lista.emplace_back(servicio, etiqueta, potencia, estacional, combustible, "Definido por usuario");
}

// The end of a list: the substitute row when the building is rated with
// default equipment (efficiency `rendimiento` as a fraction), then the
// variables of the total power, all with the text `total`.
template <class Fila>
void Terminar(VORDA_TO_MODELOCERTIFICADO& modelo, std::vector<Fila>& lista, const DatosGenerales& d, bool he,
              float rendimiento, const std::string& combustible, std::initializer_list<const char*> variables,
              const std::string& total) {
  if (d.Equipos_Defecto == "SI") {
    const std::string r = General(he ? rendimiento : 100.0f * rendimiento, 4);
    const std::string c = MostradoHTML(combustible);
    if (he)
      lista.emplace_back(kSustitucion, "Rend. constante", "-", r, r, c);
    else
      lista.emplace_back(kSustitucion, "Rend. constante", "-", r, c, "Definido por defecto");
  }
  for (const char* v : variables) modelo.ListaVariables.emplace_back(v, total);
}

// The total power of heating or cooling; "-" up to 0.1 kW.
std::string TextoTotal(float total) { return static_cast<double>(total) > 0.1 ? General(total, 5) : "-"; }

}  // namespace

// ---------------------------------------------------------------------------------
// Heating
// ---------------------------------------------------------------------------------

int ImpresorCertificado::RellenarListaEquiposCal(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo) {
  const Edificio& e = listas::EdificioActivo();
  const BaseCalculo b = listas::BloqueConResultados(e);
  const DatosGenerales d = e.GetDatosGenerales();
  auto& lista = modelo.ListaEquiposCal;
  lista.clear();
  const bool he = EsHE(tipo);
  const float M = he ? 1.0f : 100.0f;
  float total = 0.0f;

  sistemas::PrimerasInstalaciones(e, [&](const std::string& servicio, const Instalaciones& i) {
    const bool acsCal = servicio == "ACS+Calefaccion", cal = servicio == "Calefaccion",
               calRef = servicio == "Calefaccion+Refrigeracion";
    if (!acsCal && !cal && !calRef) return;
    const std::string& sel = i.Seleccion;

    Generador g;
    if ((acsCal || cal) && sel == "1 Caldera") {
      Caldera(g, i, "Caldera");
    } else if (acsCal && sel == "1 Caldera Mixta") {
      Caldera(g, i, "Caldera Mixta");
    } else if ((acsCal || cal || calRef) && sel == "1 BC aire-agua") {
      Bomba(g, i, i.QcalorBC1, i.WeCalor1, "BC aire-agua");
    } else if ((acsCal || cal) && sel == "1 BC aire-agua + 1 Caldera") {
      Bomba(g, i, i.QcalorBC1, i.WeCalor1, "BC aire-agua");
      CalderaHibrido(g, i);
    } else if ((acsCal || cal) && sel == "Rend. estacional (agua)") {
      Declarado(g, i.RendCalorEst, i.CombEst, sel);
    } else if (cal && sel == "Radiadores eléctricos") {
      g.conocido = true;
      g.potencia = static_cast<float>(i.NEquipos) * i.RadiadorElectrico;
      g.rendimiento = 1.0f;
      g.combustible = "Electricidad";
      g.palabra = sel;
    } else if (cal && (sel == "Rend. estacional (refrigerante)" || sel == "Rend. estacional")) {
      Declarado(g, i.RendCalorEst, i.CombEst, "Rend. estacional");
    } else if (calRef && sistemas::EsUnidadAire(sel)) {
      Bomba(g, i, i.QcalorBC1, i.WeCalor1, sel);
    } else if (calRef && (sel == "Rend. estacional (agua)" || sel == "Rend. estacional (refrigerante)")) {
      Declarado(g, i.RendCalorEst, i.CombEst, sel);
    }
    if (!g.conocido) {
      AnadirDesconocido(lista, MostradoHTML(servicio), i, he);
      return;
    }
    total += g.potencia;
    total += g.potencia2;

    const std::string nombre = MostradoHTML(servicio);
    std::string estacional = sistemas::Cociente(M, i, sistemas::ConsumoCal1, sistemas::ProduccionCal1, 4, "-");
    if (sel == "Rend. estacional (agua)" || sel == "Rend. estacional (refrigerante)")
      estacional = General(g.rendimiento * M, 5);
    AnadirFila(lista, nombre, Etiqueta(i.NEquipos, Mostrado(g.palabra)), TextoPotencia(g.potencia),
               General(g.rendimiento * M, 5), estacional, MostradoHTML(g.combustible), he);
    if (g.hibrido)
      AnadirFila(lista, nombre, Etiqueta(i.NEquipos, "Caldera"), TextoPotencia(g.potencia2),
                 General(g.rendimiento2 * M, 4),
                 sistemas::Cociente(M, i, sistemas::ConsumoCal2, sistemas::ProduccionCal2, 4, "-"),
                 MostradoHTML(g.combustible2), he);
  });

  Terminar(modelo, lista, d, he, b.RendCale, b.CombCale, {"POTNOMCALEF", "TOTALPOTCAL"}, TextoTotal(total));
  return static_cast<int>(lista.size());
}

// ---------------------------------------------------------------------------------
// Cooling
// ---------------------------------------------------------------------------------

int ImpresorCertificado::RellenarListaEquiposRef(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo) {
  const Edificio& e = listas::EdificioActivo();
  const BaseCalculo b = listas::BloqueConResultados(e);
  const DatosGenerales d = e.GetDatosGenerales();
  auto& lista = modelo.ListaEquiposRef;
  lista.clear();
  const bool he = EsHE(tipo);
  const float F = he ? 1.0f : 100.0f;
  float total = 0.0f;

  sistemas::PrimerasInstalaciones(e, [&](const std::string& servicio, const Instalaciones& i) {
    const bool ref = servicio == "Refrigeracion", calRef = servicio == "Calefaccion+Refrigeracion";
    if (!ref && !calRef) return;
    const std::string& sel = i.Seleccion;

    Generador g;
    if (sistemas::EsUnidadAire(sel)) {
      Bomba(g, i, i.QFrioTot1, i.WeFrio1, sel);
    } else if (sel == "1 BC aire-agua") {
      Bomba(g, i, i.QFrioTot1, i.WeFrio1, "BC aire-agua");
    } else if (ref && sel == "Enfriadora agua cond.aire") {
      Bomba(g, i, i.QFrioTot1, i.WeFrio1, sel);
    } else if (sel == "Rend. estacional (agua)" || sel == "Rend. estacional (refrigerante)") {
      Declarado(g, i.RendFrioEst, i.CombEst, sel);
    }
    if (!g.conocido) {
      AnadirDesconocido(lista, MostradoHTML(servicio), i, he);
      return;
    }
    total += g.potencia;
    AnadirFila(lista, MostradoHTML(servicio), Etiqueta(i.NEquipos, Mostrado(g.palabra)), TextoPotencia(g.potencia),
               General(g.rendimiento * F, 4),
               sistemas::Cociente(F, i, sistemas::ConsumoRef, sistemas::ProduccionRef, 4, "-"),
               MostradoHTML(g.combustible), he);
  });

  Terminar(modelo, lista, d, he, b.RendRefri, b.CombRefri, {"POTNOMREF", "TOTALPOTREF"}, TextoTotal(total));
  return static_cast<int>(lista.size());
}

// ---------------------------------------------------------------------------------
// Hot water
// ---------------------------------------------------------------------------------

int ImpresorCertificado::RellenarListaEquiposACS(VORDA_TO_MODELOCERTIFICADO& modelo, std::string tipo) {
  const Edificio& e = listas::EdificioActivo();
  const BaseCalculo b = listas::BloqueConResultados(e);
  const DatosGenerales d = e.GetDatosGenerales();
  auto& lista = modelo.ListaEquiposACS;
  lista.clear();
  const bool he = EsHE(tipo);
  // The seasonal efficiency: a fraction in "HE", a percentage in the
  // certificate, which leaves it empty without consumption.
  const float M = he ? 1.0f : 100.0f;
  const char* sinConsumo = he ? "-" : "";
  float total = 0.0f;

  sistemas::PrimerasInstalaciones(e, [&](const std::string& servicio, const Instalaciones& i) {
    const bool acs = servicio == "ACS", acsCal = servicio == "ACS+Calefaccion";
    if (!acs && !acsCal) return;
    const std::string& sel = i.Seleccion;
    const bool esquema = sistemas::EsEsquemaACS(i.Distribucion);

    Generador g;
    if (acs) {
      if (sel == "1 Caldera" && (esquema || i.Distribucion == "Directo" || i.Distribucion == "Intercambiador")) {
        Caldera(g, i, "Caldera");
      } else if (sel == "1 Calentador") {
        Caldera(g, i, "Calentador");
      } else if (sel == "1 BC aire-agua dedicada") {
        Declarado(g, i.SCOP, "Electricidad", "BC aire-agua dedicada");
      } else if (sel == "1 BC aire-agua" && esquema) {
        Bomba(g, i, i.QcalorBC1, i.WeCalor1, "BC aire-agua");
      } else if (sel == "1 BC aire-agua + 1 Caldera" && esquema) {
        Bomba(g, i, i.QcalorBC1, i.WeCalor1, "BC aire-agua");
        CalderaHibrido(g, i);
      } else if (sel == "1 Termo electrico" || sel == "1 Interacumulador electrico") {
        g.conocido = true;
        g.potencia = static_cast<float>(i.NEquipos) * i.QApoyoEquipo;
        g.rendimiento = 1.0f;
        g.combustible = "Electricidad";
        g.palabra = Mostrado(sel).substr(2);
      }
    } else {
      if (sel == "1 Caldera") {
        Caldera(g, i, "Caldera");
      } else if (sel == "1 BC aire-agua") {
        Bomba(g, i, i.QcalorBC1, i.WeCalor1, "BC aire-agua");
      } else if (sel == "1 BC aire-agua + 1 Caldera") {
        Bomba(g, i, i.QcalorBC1, i.WeCalor1, "BC aire-agua");
        CalderaHibrido(g, i);
      } else if (sel == "1 Caldera Mixta") {
        Caldera(g, i, "Caldera Mixta");
      } else if (sel == "Rend. estacional (agua)") {
        Declarado(g, i.RendCalorEst, i.CombEst, sel);
      }
    }
    if (!g.conocido) {
      AnadirDesconocido(lista, MostradoHTML(servicio), i, he);
      return;
    }
    total += g.potencia;
    total += g.potencia2;

    const std::string nombre = MostradoHTML(servicio);
    AnadirFila(lista, nombre, Etiqueta(i.NEquipos, Mostrado(g.palabra)), TextoPotencia(g.potencia),
               General(g.rendimiento, 5),
               sistemas::Cociente(M, i, sistemas::ConsumoTotal, sistemas::ProduccionTotal, 5, sinConsumo),
               MostradoHTML(g.combustible), he);
    if (g.hibrido) {
      // The boiler's efficiency is held as a percentage.
      const float porcentaje = 100.0f * g.rendimiento2;
      AnadirFila(lista, nombre, Etiqueta(i.NEquipos, "Caldera"), TextoPotencia(g.potencia2),
                 General(porcentaje * 0.01, 5),
                 sistemas::Cociente(M, i, sistemas::ConsumoACS2, sistemas::ProduccionACS2, 5, sinConsumo),
                 MostradoHTML(g.combustible2), he);
    }
  });

  Terminar(modelo, lista, d, he, b.RendACS, b.CombACS, {"TOTALPOTACS"}, General(total, 5));
  return static_cast<int>(lista.size());
}
