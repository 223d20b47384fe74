// The documents print what the windows show. For each building of the
// certifier's roads (the shop, with 10 kWp, with gas-fired cooling, with an
// air-handling unit with heat recovery; the block, with mechanical
// ventilation in A3 after a change of use; a legacy office; the wizard's
// house with a boiler) the building editor is read, "Certificación" run from
// the main window, the results and compliance windows read, both documents
// printed from them and the project saved; then every value the two
// rendered HTML documents print in place of a placeholder of their
// templates is read back and checked against the window place that shows the
// same quantity, as printed. A placeholder that prints a number or a letter
// and that no window place accounts for fails; the few the windows do not
// show are named one by one with the reason, and so are the list blocks the
// test does not read (the input data the building editor and the systems
// window edit, the improvement pages). The saved project and the
// exchange XML written by the real vorda2EPCv3 carry the same figures. The
// per-carrier CO2 of the gas-cooled shop and the block's HE0 consumption are
// worked by hand. Every letter's box stands at its own band.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <tuple>

#include "app/engine/resultados/aporte_solar.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/engine/resultados/tests/servicios_del_tipo.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/model/composicion.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/inicio.h"
#include "app/reports/certificado/interno.h"
#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/tests/recorrido/recorrido_solar.h"
#include "common/xml/xml.h"
#include "platform/os/procesos.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/numeros.h"
#include "platform/ui/listas_mostradas.h"

namespace documento_ventanas {
namespace {

namespace fs = std::filesystem;
using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

// ---- Reading a rendered document -----------------------------------------------------------

// One value the document prints in place of a placeholder of its template.
struct Impreso {
  std::string nombre;
  std::string valor;
};

// The lines the writer put in place of a list marker.
struct Bloque {
  std::string marcador;
  std::vector<std::string> lineas;
};

struct Documento {
  std::string nombre;
  std::vector<Impreso> impresos;
  std::vector<Bloque> bloques;
};

const std::regex& Marca() {
  static const std::regex r("_[A-Z\\xC3][A-Za-z0-9_.\\x80-\\xBF\\xC3]*_");
  return r;
}

// Whether output line `l` is template line `t` filled: equal, or the same
// text around the placeholder with anything in its place.
bool Encaja(const std::string& t, const std::string& l, std::string* nombre, std::string* valor) {
  std::smatch m;
  if (!std::regex_search(t, m, Marca())) return t == l;
  const std::string prefijo = m.prefix().str(), sufijo = m.suffix().str();
  if (l.size() < prefijo.size() + sufijo.size() || l.compare(0, prefijo.size(), prefijo) != 0 ||
      l.compare(l.size() - sufijo.size(), sufijo.size(), sufijo) != 0)
    return false;
  if (nombre) *nombre = m.str().substr(1, m.length() - 2);
  if (valor) *valor = l.substr(prefijo.size(), l.size() - prefijo.size() - sufijo.size());
  return true;
}

// The document read against its template line by line: each placeholder's
// printed value, and the lines of each list marker.
Documento Leer(const fs::path& plantilla, const fs::path& html) {
  Documento d;
  d.nombre = html.filename().string();
  const std::optional<std::string> t = rtl::LeerFichero(plantilla), h = rtl::LeerFichero(html);
  EXPECT_TRUE(t && h) << plantilla << " " << html;
  if (!t || !h) return d;
  const std::vector<std::string> tl = certificado::LineasPlantilla(rtl::Cp1252ToUtf8(*t));
  const std::vector<std::string> hl = certificado::LineasPlantilla(rtl::Cp1252ToUtf8(*h));
  std::size_t j = 0;
  for (std::size_t i = 0; i < tl.size(); ++i) {
    const std::size_t tag = tl[i].find("<!--TAG:");
    if (tag != std::string::npos) {
      Bloque b;
      b.marcador = tl[i].substr(tag + 8, tl[i].find(' ', tag) - tag - 8);
      while (i < tl.size() && tl[i].find("-->") == std::string::npos) ++i;
      // The block ends where the template's next two lines are found again.
      std::size_t k = j;
      while (k + 1 < hl.size() && !(i + 2 < tl.size() && Encaja(tl[i + 1], hl[k], nullptr, nullptr) &&
                                     Encaja(tl[i + 2], hl[k + 1], nullptr, nullptr)))
        ++k;
      for (; j < k; ++j) b.lineas.push_back(hl[j]);
      d.bloques.push_back(b);
      continue;
    }
    std::string nombre, valor;
    if (j >= hl.size() || !Encaja(tl[i], hl[j], &nombre, &valor)) {
      ADD_FAILURE() << d.nombre << ": la línea " << i + 1 << " de la plantilla no está en el documento: [" << tl[i]
                    << "] frente a [" << (j < hl.size() ? hl[j] : "") << "]";
      return d;
    }
    if (!nombre.empty()) d.impresos.push_back({nombre, valor});
    ++j;
  }
  return d;
}

// The text of an HTML value: tags dropped, character references decoded.
std::string TextoDeHtml(std::string t) {
  t = std::regex_replace(t, std::regex("<[A-Za-z/][^>]*>"), " ");
  static const std::pair<const char*, const char*> kEntidades[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [e, c] : kEntidades)
    for (std::size_t p = t.find(e); p != std::string::npos; p = t.find(e, p + 1)) t.replace(p, std::strlen(e), c);
  std::smatch m;
  while (std::regex_search(t, m, std::regex("&#([0-9]+);"))) {
    const unsigned long cp = std::stoul(m[1].str());
    std::string u;
    if (cp < 0x80) u = static_cast<char>(cp);
    else if (cp < 0x800) u = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    else u = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
              static_cast<char>(0x80 | (cp & 0x3F))};
    t.replace(static_cast<std::size_t>(m.position(0)), static_cast<std::size_t>(m.length(0)), u);
  }
  t = std::regex_replace(t, std::regex("[ \\t]+"), " ");
  const std::size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
}

// The numbers of a text, as written (decimal comma).
std::vector<std::string> Cifras(const std::string& t) {
  std::vector<std::string> v;
  static const std::regex r("-?[0-9]+(,[0-9]+)?");
  for (std::sregex_iterator it(t.begin(), t.end(), r), fin; it != fin; ++it) v.push_back(it->str());
  return v;
}

int Decimales(const std::string& cifra) {
  const std::size_t c = cifra.find(',');
  return c == std::string::npos ? 0 : static_cast<int>(cifra.size() - c - 1);
}

double Valor(const std::string& cifra) { return rtl::ParseNumber(cifra).value_or(std::nan("")); }

// A rating letter as a value prints it.
bool EsLetra(const std::string& t) { return t == "( - )" || (t.size() == 1 && t[0] >= 'A' && t[0] <= 'G'); }

// The letter the saved results and the exchange file write for the letter a
// window shows: the same, except an unrated service's «( - )», which their
// letter leaves (A to G only) write «A». The one place a letter differs.
std::string LetraEnFichero(const std::string& mostrada) { return mostrada == "( - )" ? "A" : mostrada; }

// A verdict in the words both sides use: "cumple", "no cumple", "no aplicable".
std::string Veredicto(std::string t) {
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t.find("no aplicable") != std::string::npos || t.find("no es de aplic") != std::string::npos)
    return "no aplicable";
  if (t.find("no cumple") != std::string::npos || t.find(" > ") != std::string::npos) return "no cumple";
  if (t.find("cumple") != std::string::npos || t.find(" <= ") != std::string::npos) return "cumple";
  return t;
}

// The rows of a list block, each the texts of its cells.
std::vector<std::vector<std::string>> Filas(const Bloque& b) {
  std::vector<std::vector<std::string>> filas;
  std::string celda;
  bool enCelda = false;
  for (const std::string& l : b.lineas) {
    if (l.find("<TR") != std::string::npos) filas.emplace_back();
    if (l.find("<TD") != std::string::npos) enCelda = true, celda.clear();
    if (enCelda) celda += l + " ";
    if (enCelda && l.find("</TD>") != std::string::npos) {
      enCelda = false;
      if (!filas.empty()) filas.back().push_back(TextoDeHtml(celda));
    }
  }
  return filas;
}

// The value a document prints for a placeholder (the first place it does).
std::string Imprime(const Documento& d, const std::string& nombre) {
  for (const Impreso& x : d.impresos)
    if (x.nombre == nombre) return TextoDeHtml(x.valor);
  return "<no impreso>";
}

// ---- What the windows show -----------------------------------------------------------------

// The texts of the window places read through the window kit, by place:
//   "R/<i>/<escala>"       the letter label of a scale of "Resultados" ("B 8,75"), rating choice i
//                          (0 "Emisiones", 1 "Energía primaria no renovable"); "/vis" whether its box
//                          shows, "/b<k>" its band label k (A .. G) and "/tb<k>" whether the box
//                          stands beside band k;
//   "R/validez"            the validity text under the scales;
//   "REF/<col>/<fila>"     "Objeto y referencia", per m2;
//   "M/<tipo>/<servicio>/<col>/<fila>"  "Resultados mensuales", by service and carrier;
//   "D/<rejilla>/<col>/<fila>"          the same tab, demand and solar thermal (g, d, s);
//   "F/<rejilla>/<col>/<fila>"          the same tab, photovoltaic distribution (g, d);
//   "HE/<control>"         the compliance window; "HE/<rejilla>/<col>/<fila>" its grids;
//   "P/<control>"          the main window; "E/<control>" the building editor.
using Lugares = std::map<std::string, std::string>;

const std::string& En(const Lugares& v, const std::string& clave) {
  static const std::string falta = "<no leído>";
  const auto it = v.find(clave);
  return it != v.end() ? it->second : falta;
}

const char* const kEscalas[7] = {"DC", "DR", "CAL", "REF", "ACS", "ILU", "TOT"};

std::vector<TResultadosT::Escala*> EscalasDe(TResultadosT& r) {
  return {&r.DemCalef, &r.DemRefrig, &r.COCalef, &r.CORefrig, &r.COACS, &r.COILU, &r.COTotal};
}

// The page a control lies on, shown as the user shows it.
bool Ver(ui::TControl* c) {
  while (c != nullptr && dynamic_cast<ui::TTabSheet*>(c) == nullptr) c = c->Parent();
  auto* p = dynamic_cast<ui::TTabSheet*>(c);
  return p != nullptr && (p->PageControl()->ActivePage() == p || ElegirPagina(p));
}

void LeerResultados(TResultadosT& r, Lugares& v, bool terciario) {
  // A free simulation offers no rating page.
  if (r.TabSheet3->TabVisible()) {
  ASSERT_TRUE(Ver(r.RGCalificacion));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(ElegirItem(r.RGCalificacion, i));
    const std::vector<TResultadosT::Escala*> escalas = EscalasDe(r);
    for (std::size_t s = 0; s < escalas.size(); ++s) {
      const TResultadosT::Escala& e = *escalas[s];
      const std::string clave = "R/" + std::to_string(i) + "/" + kEscalas[s];
      v[clave] = e.Letra->Caption();
      v[clave + "/vis"] = e.Panel->Visible() ? "1" : "0";
      for (std::size_t k = 0; k < 7; ++k) {
        v[clave + "/b" + std::to_string(k)] = e.Bandas[k]->Visible() ? e.Bandas[k]->Caption() : "";
        if (e.Panel->Top() == e.Bandas[k]->Top() - 16) v[clave + "/caja"] = std::to_string(k);
      }
    }
  }
  ASSERT_TRUE(ElegirItem(r.RGCalificacion, 0));
  }
  v["R/validez"] = r.Label36->Visible() ? r.Label36->Caption() : r.Label58->Caption();
  // The visits of the base building, with their dates.
  if (r.TabSheet23->TabVisible()) {
    ASSERT_TRUE(ElegirPagina(r.TabSheet23));
    ASSERT_TRUE(r.PageControl7->ActivePage() == r.TabSheet24 || ElegirPagina(r.TabSheet24));
    const std::array<ui::TDateTimePicker*, 3> fechas = {r.DateTimePicker1, r.DateTimePicker2, r.DateTimePicker3};
    for (std::size_t n = 0; n < 3; ++n) v["R/visita/" + std::to_string(n + 1)] = fechas[n]->Text();
  }
  if (terciario && r.TabSheet7->TabVisible()) {
    ASSERT_TRUE(Ver(r.SGRef));
    ASSERT_EQ(r.RGUnidades->ItemIndex(), 1);
    for (int c = 1; c <= 4; ++c)
      for (int f = 1; f <= 19; ++f) v["REF/" + std::to_string(c) + "/" + std::to_string(f)] = r.SGRef->Cell(c, f);
  }
  ASSERT_TRUE(Ver(r.RGSeleccion));
  ASSERT_TRUE(ElegirItem(r.RGSeleccion, 0));
  // Lighting is a service of other uses than residential.
  for (int s = 0; s <= (terciario ? 5 : 4); ++s) {
    ASSERT_TRUE(ElegirItem(r.RGServicioMes, s));
    for (int t : {0, 1, 2, 3, 4}) {
      ASSERT_TRUE(ElegirItem(r.RGTipoResultado, t));
      // Hot water month by month; the year of every table.
      for (int c = s == 4 ? 1 : 13; c <= 14; ++c)
        for (int f = 1; f <= 11; ++f)
          v["M/" + std::to_string(t) + "/" + std::to_string(s) + "/" + std::to_string(c) + "/" + std::to_string(f)] =
              r.SGMensual_Cale->Cell(c, f);
    }
  }
  auto rejilla = [&](const std::string& prefijo, ui::TStringGrid* g, int filas) {
    for (int c : {13, 14})
      for (int f = 1; f <= filas; ++f) v[prefijo + std::to_string(c) + "/" + std::to_string(f)] = g->Cell(c, f);
  };
  ASSERT_TRUE(ElegirItem(r.RGSeleccion, 1));
  for (int m = 1; m <= 12; ++m) v["D/g/" + std::to_string(m) + "/1"] = r.SGMensual_Cale->Cell(m, 1);
  rejilla("D/g/", r.SGMensual_Cale, 4);
  rejilla("D/d/", r.SGDemanda_Mensual, 3);
  rejilla("D/s/", r.SGMensual_Solar, 5);
  ASSERT_TRUE(ElegirItem(r.RGSeleccion, 2));
  rejilla("F/g/", r.SGMensual_Cale, 9);
  rejilla("F/d/", r.SGDemanda_Mensual, 5);
  ASSERT_TRUE(ElegirItem(r.RGSeleccion, 0));
}

void LeerHE(THE1& he, Lugares& v) {
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{
           he.LConsumoRealEnergiaprimaria, he.LConsumoRealEnergiaprimariaTotal, he.LConsumoLimiteEnergiaprimaria,
           he.LConsumoLimiteEnergiaprimariaTotal, he.LHE0, he.LHE01, he.LHEHoras, he.LNHFCalor, he.LNHFFrio,
           he.LNHFTotales, he.LDemandaRealCalef, he.LDemandaRealRefrig, he.LabelKlimite2, he.LabelKlimite3,
           he.LabelKlimite4, he.LabelKg, he.Labelq_A1, he.Labelq_A3, he.LabelVAlimite2, he.LabelVAlimite3,
           he.Labelnv50, he.Labelnv52, he.EditConsumoACS, he.EditASolar, he.Editf, he.LabelCUMPEHE4, he.Label5,
           he.Label45, he.Label31, he.Label29, he.Label30})
    v["HE/" + c->Name()] = c->Text();
  for (ui::TStringGrid* g : {he.SGValorMaximo, he.SGPuentes, he.SGHE4Demanda, he.SGRenovACS})
    for (int c = 0; c < g->ColCount(); ++c)
      for (int f = 0; f < g->RowCount(); ++f)
        v["HE/" + g->Name() + "/" + std::to_string(c) + "/" + std::to_string(f)] = g->Cell(c, f);
  // "HE2": the monthly bars of hot water's renewable primary energy (kWh).
  ASSERT_TRUE(ElegirPagina(he.TabSheet1));
  ASSERT_TRUE(he.PageControl3->ActivePage() == he.Demanda || ElegirPagina(he.Demanda));
  ASSERT_TRUE(ElegirItem(he.RGTipoResultado, 4));
  const ui::TChartSeries* acs = he.Chart6->Series(2);
  ASSERT_EQ(acs->Count(), 12);
  for (int m = 1; m <= 12; ++m) v["HE2/renovable/ACS/" + std::to_string(m)] = rtl::FormatDecimals(acs->YValue(m - 1), 3);
}

void LeerPrincipal(TForm1& f, Lugares& v) {
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{
           f.EEdifTitulo, f.EEdifDireccion, f.EEdifCP, f.EEdifCA, f.EZTxml, f.ECertificadorNombre,
           f.ECertificadorNIF, f.ECertificadorEmpresa, f.ECIFCertificador, f.ECertificadorDireccion,
           f.ECertificadorCP, f.ECertificadorCA, f.ECertificadoremail, f.ECertificadorMovil, f.DateTimePicker1})
    v["P/" + c->Name()] = c->Text();
  for (ui::TComboBox* c : {f.CBProvinciaxml, f.CBCiudadxml, f.CBEAnoConstruccion, f.ECertificadorProvincia,
                           f.ECertificadorLocalidad, f.CBTitulacion, f.CBConstruccion, f.CBInstTermicas, f.CBUso})
    v["P/" + c->Name()] = ui::TextoEnPantalla(c);
  std::string referencia;
  for (int fila = 1; fila < f.SGCatastro->RowCount(); ++fila) {
    const std::string r = f.SGCatastro->Cell(0, fila) + f.SGCatastro->Cell(1, fila);
    if (!r.empty()) referencia += (referencia.empty() ? "" : ", ") + r;
  }
  v["P/SGCatastro"] = referencia;
  v["P/ERefCatastral"] = f.ERefCatastral->Text();
  // What the building's file holds as its regulations, which no control shows.
  v["P/NormativaVigente"] = f.Gestor->activo->GetDatosGenerales().NormativaVigente;
}

// ---- Where each printed value is shown -------------------------------------------------------

enum class Modo {
  Texto,      // the same text
  Cifras,     // the same numbers, each to the coarser of the two roundings
  Veredicto,  // the same verdict
  Entre,      // each number printed is one the place shows
};

struct Esperado {
  std::string lugar;  // the window place, as the user finds it
  std::string texto;  // what it shows, or the figure worked from what it shows
  Modo modo = Modo::Texto;
  double tolerancia = 0;  // a figure worked from several cells
  // For this building no window shows it, for this reason.
  const char* sinVentana = nullptr;
};

struct Contexto {
  const Lugares& v;
  bool terciario;
  bool sinCumplimiento = false;  // the compliance window was not read, nor its report printed
  // Only what the rating shows: the scales of "Resultados" and "Objeto y
  // referencia" (the monthly shares and the rest are read by the roads).
  bool soloCalificacion = false;
  // The results window offers neither "Resultados" nor "Objeto y
  // referencia" (a free simulation): their places are read elsewhere.
  bool sinPaginaCalificacion = false;
  const std::string& Mostrado(const std::string& clave) const { return En(v, clave); }
};

// The letter and the figure of a scale's label ("B 8,75"); an unrated
// service's label, "( - )", is both.
std::string LetraDe(const std::string& rotulo) {
  return rotulo == "( - )" ? rotulo : rotulo.substr(0, rotulo.rfind(' '));
}
std::string CifraDe(const std::string& rotulo) {
  return rotulo == "( - )" ? rotulo : rotulo.substr(rotulo.rfind(' ') + 1);
}

std::string Dos(double v) { return rtl::FormatDecimals(v, 2); }

using Regla = std::function<Esperado(const Contexto&)>;

// A scale of "Resultados": its letter or its figure, "( - )" where it shows
// no box.
Regla Escala(int indicador, const char* escala, bool letra) {
  return [=](const Contexto& c) {
    const std::string clave = "R/" + std::to_string(indicador) + "/" + escala;
    const std::string lugar = std::string("Resultados, ") + (indicador == 0 ? "Emisiones" : "Energía primaria") +
                              ", escala " + escala + (letra ? ", letra" : ", cifra");
    if (c.Mostrado(clave + "/vis") != "1") return Esperado{lugar + " (sin caja)", "( - )"};
    const std::string& r = c.Mostrado(clave);
    return Esperado{lugar, letra ? LetraDe(r) : CifraDe(r)};
  };
}

// Band k of a scale of "Resultados".
Regla Banda(int indicador, const char* escala, int k) {
  return [=](const Contexto& c) {
    const std::string clave = "R/" + std::to_string(indicador) + "/" + escala + "/b" + std::to_string(k);
    return Esperado{std::string("Resultados, escala ") + escala + ", banda " + "ABCDEFG"[k], c.Mostrado(clave),
                    Modo::Cifras};
  };
}

Regla Celda(const std::string& clave, const std::string& lugar, Modo modo = Modo::Cifras) {
  return [=](const Contexto& c) { return Esperado{lugar, c.Mostrado(clave), modo}; };
}

// A figure worked from window cells: f(cells) with two decimals.
Regla Calculada(std::vector<std::string> claves, std::function<double(const std::vector<double>&)> f,
                std::string lugar, double tolerancia) {
  return [=](const Contexto& c) {
    std::vector<double> x;
    for (const std::string& k : claves) x.push_back(Valor(c.Mostrado(k)));
    return Esperado{lugar, Dos(f(x)), Modo::Cifras, tolerancia};
  };
}

// A share 100 x (the sum of the first cells) / the last cell, within the
// rounding of the cells (each to a tenth).
Regla Porcentaje(std::vector<std::string> claves, const std::string& lugar) {
  return [=](const Contexto& c) {
    double parte = 0, total = 0;
    for (std::size_t i = 0; i < claves.size(); ++i) (i + 1 < claves.size() ? parte : total) += Valor(c.Mostrado(claves[i]));
    const double n = static_cast<double>(claves.size() - 1);
    if (!(total > 0)) return Esperado{lugar, Dos(0), Modo::Cifras};
    const double tolerancia = 100.0 * (0.05 * n / total + parte * 0.05 / (total * (total - 0.05)));
    return Esperado{lugar, Dos(100.0 * parte / total), Modo::Cifras, tolerancia};
  };
}

// A share of a service's final energy ("Resultados mensuales", final
// energy, the service's carrier rows over its row "TOTAL").
Regla Cuota(int servicio, std::vector<int> filas, const std::string& lugar) {
  std::vector<std::string> claves;
  for (int f : filas) claves.push_back("M/0/" + std::to_string(servicio) + "/13/" + std::to_string(f));
  claves.push_back("M/0/" + std::to_string(servicio) + "/13/11");
  return Porcentaje(claves, lugar);
}

// A share of the daily hot-water demand of the year ("Resultados
// mensuales", demand and solar thermal, row "Demanda ACS").
Regla CuotaDemanda(std::vector<std::string> claves, const std::string& lugar) {
  claves.push_back("D/g/13/1");
  return Porcentaje(claves, lugar);
}

// The figure a compliance window label gives after its last "= " ("K =
// (...)/(...) = 0,522 [W/m2K]").
Regla CifraHE(const std::string& control, const std::string& lugar) {
  return [=](const Contexto& c) {
    const std::string& t = c.Mostrado("HE/" + control);
    const std::size_t igual = t.rfind("= ");
    const std::vector<std::string> cifras = Cifras(igual == std::string::npos ? std::string() : t.substr(igual));
    return Esperado{lugar, cifras.empty() ? std::string() : cifras.front(), Modo::Cifras};
  };
}

// A limit the compliance window checks: the limit, or "-" where the check
// does not apply (the window says "No Aplicable").
Regla LimiteHE(const std::string& limite, const std::string& veredicto, const std::string& lugar) {
  return [=](const Contexto& c) {
    if (Veredicto(c.Mostrado("HE/" + veredicto)) == "no aplicable") return Esperado{lugar, "-"};
    return Esperado{lugar, c.Mostrado("HE/" + limite), Modo::Cifras};
  };
}

// Every placeholder of the four templates that prints a number or a letter,
// and where the windows show it.
const std::map<std::string, Regla>& Reglas() {
  static const std::map<std::string, Regla> r = [] {
    std::map<std::string, Regla> m;
    // Identification, as the main window's "Título" shows it.
    for (auto [nombre, control] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NOMBRE", "EEdifTitulo"},
             {"DIRECCION", "EEdifDireccion"},
             {"MUNICIPIO", "CBCiudadxml"},
             {"CP", "EEdifCP"},
             {"PROVINCIA", "CBProvinciaxml"},
             {"CA", "EEdifCA"},
             {"ZC", "EZTxml"},
             {"ZC_", "EZTxml"},
             {"ANOCONSTRUCCION", "CBEAnoConstruccion"},
             {"NOMBRECERT", "ECertificadorNombre"},
             {"NIF", "ECertificadorNIF"},
             {"RAZON", "ECertificadorEmpresa"},
             {"CIF", "ECIFCertificador"},
             {"DOMICILIO", "ECertificadorDireccion"},
             {"MUNI", "ECertificadorLocalidad"},
             {"CPCERT", "ECertificadorCP"},
             {"PROV", "ECertificadorProvincia"},
             {"CACERT", "ECertificadorCA"},
             {"MAIL", "ECertificadoremail"},
             {"TELEFONO", "ECertificadorMovil"},
             {"TITULO", "CBTitulacion"},
             {"AÑO", "DateTimePicker1"}})
      m[nombre] = Celda("P/" + std::string(control), std::string("ventana principal, ") + control, Modo::Texto);
    // The cadastral reference: the reference typed, else the grid's rows.
    m["REFCAT"] = [](const Contexto& c) {
      const std::string& ref = c.Mostrado("P/ERefCatastral");
      return ref.empty() ? Esperado{"ventana principal, referencias catastrales", c.Mostrado("P/SGCatastro")}
                         : Esperado{"ventana principal, referencia catastral", ref};
    };
    // The regulations: the building's and the installations' as chosen.
    m["NORM"] = [](const Contexto& c) {
      Esperado e{"ventana principal, normativa de edificación e instalaciones",
                 "Edificación: " + c.Mostrado("P/CBConstruccion") +
                     ". Instalaciones térmicas: " + c.Mostrado("P/CBInstTermicas")};
      if (!c.Mostrado("P/NormativaVigente").empty() && c.Mostrado("P/NormativaVigente") != "Ninguna")
        e.sinVentana = "un texto de normativa que el fichero trae y la ventana principal no muestra";
      return e;
    };
    // The visits' dates, on "Visitas/Observaciones/Intervenciones".
    for (int n = 1; n <= 3; ++n)
      m["FECHAVISITA" + std::to_string(n)] = [n](const Contexto& c) {
        return Esperado{"Resultados, visitas, fecha de la visita " + std::to_string(n),
                        "Visita" + std::to_string(n) + ". Fecha: " + c.Mostrado("R/visita/" + std::to_string(n))};
      };

    // The rating by service and the totals: the scales of "Resultados".
    struct Servicio {
      const char *valor, *letra, *escala;
      int indicador;
    };
    for (const Servicio& s : {Servicio{"EMI_CAL_CO2", "W_EMI_CAL_CO2", "CAL", 0},
                              Servicio{"EMI_ACS_CO2", "W__EMI_ACS_CO2", "ACS", 0},
                              Servicio{"EMI_REF_CO2", "W__EMI_REF_CO2", "REF", 0},
                              Servicio{"EMI_ILU_CO2", "W__EMI_ILU_CO2", "ILU", 0},
                              Servicio{"PRIM_CAL", "W_PRIM_CAL", "CAL", 1},
                              Servicio{"PRIM_ACS", "W__PRIM_ACS", "ACS", 1},
                              Servicio{"PRIM_REF", "W_PRIM_REF", "REF", 1},
                              Servicio{"PRIM_ILU", "W_ILU_REF", "ILU", 1},
                              Servicio{"DEM_GL_CAL", nullptr, "DC", 0},
                              Servicio{"DEM_GL_REF", nullptr, "DR", 0},
                              Servicio{"EMI_GL_CO2", nullptr, "TOT", 0},
                              Servicio{"PRIM_GL", nullptr, "TOT", 1}}) {
      m[s.valor] = Escala(s.indicador, s.escala, false);
      if (s.letra) m[s.letra] = Escala(s.indicador, s.escala, true);
    }
    // The relation with the reference: "Objeto y referencia", "Índice".
    for (auto [nombre, fila] : std::initializer_list<std::pair<const char*, int>>{{"I_EMI_CAL_CO2", 7},
                                                                                 {"I__EMI_REF_CO2", 8},
                                                                                 {"I__EMI_ACS_CO2", 9},
                                                                                 {"I_PRIM_CAL", 14},
                                                                                 {"I_PRIM_REF", 15},
                                                                                 {"I_PRIM_ACS", 16}})
      m[nombre] = [fila](const Contexto& c) {
        if (!c.terciario) {
          Esperado e;
          e.sinVentana = "una vivienda se compara con la referencia de su localidad, que ninguna ventana muestra";
          return e;
        }
        return Celda("REF/3/" + std::to_string(fila), "Objeto y referencia, Índice, fila " + std::to_string(fila))(c);
      };
    // The scales' bands.
    struct Escalas {
      std::array<const char*, 7> nombres;
      int indicador;
      const char* escala;
    };
    for (const Escalas& e :
         {Escalas{{"LIMAEPNR", "MINBEPNR", "MINCEPNR", "MINDEPNR", "MINEEPNR", "MINFEPNR", "MINGEPNR"}, 1, "TOT"},
          Escalas{{"LIMACO2", "MINBCO2", "MINCCO2", "MINDCO2", "MINECO2", "MINFCO2", "MINGCO2"}, 0, "TOT"},
          Escalas{{"LIM_A_P1", "MIN_B_P1", "MIN_C_P1", "MIN_D_P1", "MIN_E_P1", "MIN_F_P1", "MIN_G_P1"}, 0, "TOT"},
          Escalas{{"LIM_A_P2", "MIN_B_P2", "MIN_C_P2", "MIN_D_P2", "MIN_E_P2", "MIN_F_P2", "MIN_G_P2"}, 1, "TOT"},
          Escalas{{"LIM_A_P3", "MIN_B_P3", "MIN_C_P3", "MIN_D_P3", "MIN_E_P3", "MIN_F_P3", "MIN_G_P3"}, 0, "DC"},
          Escalas{{"LIM_A_P4", "MIN_B_P4", "MIN_C_P4", "MIN_D_P4", "MIN_E_P4", "MIN_F_P4", "MIN_G_P4"}, 0, "DR"}})
      for (int k = 0; k < 7; ++k) m[e.nombres[static_cast<std::size_t>(k)]] = Banda(e.indicador, e.escala, k);

    // CO2 by origin: "Resultados mensuales", "Total", "Emisiones CO2".
    m["CO2ELECM2"] = Celda("M/4/0/14/1", "Resultados mensuales, Total, CO2, Electricidad_Red, ANUAL/m2", Modo::Texto);
    m["CO2ELEC"] = Celda("M/4/0/13/1", "Resultados mensuales, Total, CO2, Electricidad_Red, ANUAL");
    m["CO2COMBM2"] = Calculada({"M/4/0/14/11", "M/4/0/14/1"}, [](const auto& x) { return x[0] - x[1]; },
                               "Resultados mensuales, Total, CO2, TOTAL menos Electricidad_Red, ANUAL/m2", 0.0101);
    m["CO2COMB"] = Calculada({"M/4/0/13/11", "M/4/0/13/1"}, [](const auto& x) { return x[0] - x[1]; },
                             "Resultados mensuales, Total, CO2, TOTAL menos Electricidad_Red, ANUAL", 0.101);
    // Photovoltaic electricity used in the building.
    for (const char* n : {"FOTOVOLT", "TOTALFOTOVOLT"})
      m[n] = Celda("F/g/13/9", "Resultados mensuales, distribución fotovoltaica, FV a compensar, ANUAL");
    // Renewable shares of final energy and of the hot-water demand.
    const std::string calef = "Resultados mensuales, Calefacción, energía final, ";
    const std::string acs = "Resultados mensuales, ACS, energía final, ";
    const std::string frio = "Resultados mensuales, Refrigeración, energía final, ";
    m["BIOCAL"] = Cuota(1, {6, 7}, calef + "biomasa / TOTAL");
    m["BCCAL"] = Cuota(1, {10}, calef + "Medio_Ambiente / TOTAL");
    m["SOLARCAL"] = Cuota(1, {8}, calef + "Solar Termica / TOTAL");
    m["TOTCALREN"] = Cuota(1, {6, 7, 8, 10}, calef + "renovables / TOTAL");
    m["BIOREF"] = Cuota(2, {6, 7}, frio + "biomasa / TOTAL");
    m["BCREF"] = Cuota(2, {10}, frio + "Medio_Ambiente / TOTAL");
    m["SOLARREF"] = Cuota(2, {8}, frio + "Solar Termica / TOTAL");
    m["TOTREFREN"] = Cuota(2, {6, 7, 8, 10}, frio + "renovables / TOTAL");
    m["BIOACS"] = Cuota(4, {6, 7}, acs + "biomasa / TOTAL");
    m["SOLARACS"] = Cuota(4, {8}, acs + "Solar Termica / TOTAL");
    m["BCACS"] = Cuota(4, {10}, acs + "Medio_Ambiente / TOTAL");
    m["TOTACSREN"] = Cuota(4, {6, 7, 8, 10}, acs + "renovables / TOTAL");
    const std::string demanda = " / Demanda ACS (Resultados mensuales, demanda y solar térmica)";
    m["SOLARDEMACS"] = CuotaDemanda({"D/s/13/5"}, "Total Energia aportada" + demanda);
    m["BIODEMACS"] = CuotaDemanda({"M/0/4/13/6", "M/0/4/13/7"}, "biomasa de ACS" + demanda);
    m["BCDEMACS"] = CuotaDemanda({"M/0/4/13/10"}, "Medio_Ambiente de ACS" + demanda);
    m["TOTDEMACS"] =
        CuotaDemanda({"D/s/13/5", "M/0/4/13/6", "M/0/4/13/7", "M/0/4/13/10"}, "renovables de ACS" + demanda);

    // HE0 and HE1 of the compliance window.
    m["CEPNREN"] = Celda("HE/LConsumoRealEnergiaprimaria", "HE0, Cep,nren", Modo::Texto);
    m["CEPTOT"] = Celda("HE/LConsumoRealEnergiaprimariaTotal", "HE0, Cep,tot", Modo::Texto);
    m["CEPNRENLIM"] = LimiteHE("LConsumoLimiteEnergiaprimaria", "LHE0", "HE0, límite de Cep,nren");
    m["CEPTOTLIM"] = LimiteHE("LConsumoLimiteEnergiaprimariaTotal", "LHE01", "HE0, límite de Cep,tot");
    m["CEPNRENCUMPLE"] = Celda("HE/LHE0", "HE0, Cep,nren, veredicto", Modo::Veredicto);
    m["CEPTOTCUMPLE"] = Celda("HE/LHE01", "HE0, Cep,tot, veredicto", Modo::Veredicto);
    m["HORASFUERACONSIGNA"] = [](const Contexto& c) {
      // "... lo que supone un 0,12 % ..." or "Porcentaje ... = 5,23 %".
      const std::vector<std::string> cifras = Cifras(c.Mostrado("R/validez"));
      return Esperado{"Resultados, validez de la certificación", cifras.empty() ? "-" : cifras.back(), Modo::Cifras};
    };
    m["HORASFUERACONSIGNACUMPLE"] = Celda("HE/LHEHoras", "HE0, horas fuera de consigna", Modo::Veredicto);
    m["K"] = CifraHE("LabelKlimite2", "HE1, K del edificio");
    m["KLIM"] = CifraHE("LabelKlimite4", "HE1, Klimite");
    m["KCUMPLE"] = Celda("HE/LabelKg", "HE1, veredicto de K", Modo::Veredicto);
    m["VA"] = CifraHE("LabelKlimite3", "HE1, compacidad");
    m["QSOLJUL"] = CifraHE("Labelq_A1", "HE1, qsol,julio/A");
    m["QSOLJULCUMPLE"] = Celda("HE/Labelq_A3", "HE1, veredicto del control solar", Modo::Veredicto);
    m["N50"] = [](const Contexto& c) {
      if (Veredicto(c.Mostrado("HE/Labelnv52")) == "no aplicable") return Esperado{"HE1, n50 (no aplicable)", "No aplicable"};
      return CifraHE("LabelVAlimite3", "HE1, n50")(c);
    };
    m["N50LIM"] = [](const Contexto& c) {
      if (Veredicto(c.Mostrado("HE/Labelnv52")) == "no aplicable") return Esperado{"HE1, n50 (no aplicable)", "No aplicable"};
      return CifraHE("LabelVAlimite2", "HE1, n50limite")(c);
    };
    m["N50CUMPLE"] = Celda("HE/Labelnv50", "HE1, veredicto de n50", Modo::Veredicto);
    // Rounded alike: the same text.
    m["DCAL"] = Celda("HE/LDemandaRealCalef", "HE1, demanda de calefacción", Modo::Texto);
    m["DREF"] = Celda("HE/LDemandaRealRefrig", "HE1, demanda de refrigeración", Modo::Texto);
    // HE4.
    m["RERACSNRB"] = Celda("HE/Editf", "HE4, contribución renovable");
    m["RERACSNRBMIN"] = LimiteHE("EditASolar", "LabelCUMPEHE4", "HE4, contribución mínima");
    m["RERACSCUMPLE"] = Celda("HE/LabelCUMPEHE4", "HE4, veredicto", Modo::Veredicto);
    m["DEMACS"] = Celda("E/EditConsumoCTEACS3", "editor, demanda diaria de ACS utilizada", Modo::Texto);
    // HE5.
    m["H5FRASE"] = [](const Contexto& c) {
      return Esperado{"HE5",
                      c.Mostrado("HE/Label5") + " " + c.Mostrado("HE/Label45") + " " + c.Mostrado("HE/Label31") + " " +
                          c.Mostrado("HE/Label29") + " " + c.Mostrado("HE/Label30"),
                      Modo::Entre};
    };
    // The maximum U values and the thermal bridges of HE1.
    const char* const kSufijos[13] = {"ME", "ST", "MT", "MO",     "SE",     "TE",   "VE",
                                      "ES", "SI", "MI", "VEPER1", "VEPER2", "VEPER"};
    for (int f = 1; f <= 13; ++f) {
      const std::string s = kSufijos[f - 1], fila = "/" + std::to_string(f);
      m["UMAX" + s] = Celda("HE/SGValorMaximo/1" + fila, "HE1, Valores Máximos, U proyecto, fila " + fila, Modo::Texto);
      m["ULIM" + s] = Celda("HE/SGValorMaximo/2" + fila, "HE1, Valores Máximos, U máxima, fila " + fila, Modo::Texto);
      m["CUMPLE" + s] = Celda("HE/SGValorMaximo/3" + fila, "HE1, Valores Máximos, cumplimiento", Modo::Texto);
    }
    const char* const kUniones[7] = {"FORJADO", "CUBIERTA", "SUELO", "ESQUINA", "VENTANA", "PILAR", "TERRENO"};
    for (int f = 1; f <= 7; ++f) {
      const std::string u = kUniones[f - 1], fila = "/" + std::to_string(f);
      m["FRSI" + u] = Celda("HE/SGPuentes/2" + fila, "HE1, Condensaciones, puentes, fRsi", Modo::Texto);
      m["FRSIMIN" + u] = Celda("HE/SGPuentes/3" + fila, "HE1, Condensaciones, puentes, fRsi,min", Modo::Texto);
      m["CUMPLIMIENTO" + u] = Celda("HE/SGPuentes/4" + fila, "HE1, Condensaciones, puentes, cumplimiento", Modo::Texto);
    }
    // Occupancy.
    m["TIEMPOOCUPACION"] = Celda("HE/LNHFTotales", "HE0, horas de ocupación", Modo::Texto);
    // The building editor, "Global" and "Iluminación".
    for (const char* n : {"SUP", "AUTIL", "SUPERFICIEESP"}) m[n] = Celda("E/ESAcond", "editor, superficie habitable");
    for (const char* n : {"VOL", "VOLINF", "VOLUMENESP"}) m[n] = Celda("E/EVAcond", "editor, volumen");
    // The ventilation flow: the air changes times the volume, as the editor
    // writes it under the air changes of a dwelling.
    for (const char* n : {"CAUDALVENT", "VENTILACIONESP"})
      m[n] = [](const Contexto& c) {
        const std::string& t = c.Mostrado("E/Label201");
        if (t.rfind("Lo que supone", 0) == 0)
          return Esperado{"editor, caudal bajo las renovaciones", Cifras(t).front(), Modo::Cifras};
        const double n = Valor(c.Mostrado("E/Enrenov")), V = Valor(c.Mostrado("E/EVAcond"));
        // Air changes shown to a hundredth, the volume to a tenth.
        return Esperado{"editor, renovaciones por volumen", Dos(n * V), Modo::Cifras, 0.005 * V + 0.05 * n};
      };
    // Lighting, a page of other uses than residential.
    for (auto [nombre, control, lugar] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"POTILU", "E/EPotIlu", "editor, potencia de iluminación"},
             {"VEEI", "E/EVEIIIlu", "editor, VEEI de la instalación"},
             {"ILUMINACIONESP", "E/ELux", "editor, iluminancia"}})
      m[nombre] = [control = std::string(control), lugar = std::string(lugar)](const Contexto& c) {
        if (!c.terciario) {
          Esperado e;
          e.sinVentana = "el editor no tiene página de iluminación para una vivienda";
          return e;
        }
        return Celda(control, lugar)(c);
      };
    // The ventilation fans' year: "Resultados mensuales", "Ventilación".
    m["CONSUMOVENTREC"] = Celda("M/0/3/13/3", "Resultados mensuales, Ventilación, energía final, TOTAL, ANUAL");
    return m;
  }();
  return r;
}

// The placeholders that print a number or a letter no window shows, each
// with the reason.
const std::map<std::string, const char*>& SinVentana() {
  static const std::map<std::string, const char*> s = {
      {"PROC", "el nombre y la versión del programa"},
      {"HORASFUERACONSIGNALIM", "el 4 % del código, que la ventana HE0 aplica sin escribirlo"},
      {"QSOLJULLIM", "el límite 2 del código, que la ventana HE1 aplica sin escribirlo"},
      {"DCALLIM", "la ventana HE1 oculta sus gráficas de demanda con su límite"},
      {"DREFLIM", "la ventana HE1 oculta sus gráficas de demanda con su límite"},
      {"DCALSINO", "la ventana HE1 oculta sus gráficas de demanda con su límite"},
      {"DREFSINO", "la ventana HE1 oculta sus gráficas de demanda con su límite"},
      {"CFI", "la carga interna media no se muestra en ventana"},
      {"INTENSIDADCARGAS", "la carga interna media no se muestra en ventana"},
      {"CONSUMOBOMBACAL", "las bombas no se muestran aparte en ventana"},
      {"CONSUMOBOMBAREF", "las bombas no se muestran aparte en ventana"},
      {"CONSUMOBOMBAACS", "las bombas no se muestran aparte en ventana"},
      {"CONSUMOVENTCAL", "los ventiladores de los equipos no se muestran aparte en ventana"},
      {"CONSUMOVENTREF", "los ventiladores de los equipos no se muestran aparte en ventana"},
      {"POTNOMCALEF", "la ventana de sistemas, que no se lee aquí"},
      {"POTNOMREF", "la ventana de sistemas, que no se lee aquí"},
      {"TOTALPOTACS", "la ventana de sistemas, que no se lee aquí"},
      {"TOTALPOTCAL", "la ventana de sistemas, que no se lee aquí"},
      {"TOTALPOTREF", "la ventana de sistemas, que no se lee aquí"},
      {"POTENCIARENOVABLE", "la ventana de sistemas, que no se lee aquí"},
      {"POTCALSEC", "texto fijo del informe"},
      {"POTFRIOSEC", "texto fijo del informe"},
      {"PERFILUSO", "el perfil de uso del código, que la ventana principal nombra por su uso"},
      {"OPERACIONESP", "las temperaturas de consigna del perfil, texto fijo del informe"},
      {"RECCALOR", "la ventana de sistemas, que no se lee aquí"},
  };
  return s;
}

// ---- The roads ---------------------------------------------------------------------------------

struct Caso {
  const char* id;  // of the test's name
  const char* nombre;
  fs::path fichero;  // empty: the wizard's house
  std::function<void(Edificio&)> cambio;
};

const fs::path kRecorrido = fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures";

// The shop's heating and cooling split with a seasonal efficiency and a fuel.
Instalaciones& Split(Edificio& e) {
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i)
    if (e.GetSistemaResidencial(i)->GetTipoSistema() == "Calefaccion+Refrigeracion")
      return *e.GetSistemaResidencial(i)->GetInstalaciones(0);
  ADD_FAILURE() << "sin sistema de calefacción y refrigeración";
  return *e.GetSistemaResidencial(0)->GetInstalaciones(0);
}

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> c = {
      {"Tienda", "tienda", kRecorrido / "local_comercial.xml", nullptr},
      {"TiendaCon10kWp", "tienda con 10 kWp", kRecorrido / "local_comercial.xml",
       [](Edificio& e) {
         DatosGenerales d = e.GetDatosGenerales();
         d.Existe_fotovoltaica = "SI";
         d.PotPico_FV = 10;
         d.Super_FV = 50;
         d.Az_FV = 0;
         d.Incli_FV = 30;
         e.SetDatosGenerales(d);
       }},
      {"TiendaConFrioDeGas", "tienda con frío de gas", kRecorrido / "local_comercial.xml",
       [](Edificio& e) {
         Instalaciones& s = Split(e);
         s.Seleccion = "Rend. estacional (refrigerante)";
         s.RendCalorEst = 0.9f;
         s.RendFrioEst = 0.77f;
         s.CombEst = "GasNatural";
       }},
      {"TiendaConUTAYRecuperador", "tienda con UTA y recuperador", kRecorrido / "local_comercial.xml",
       [](Edificio& e) {
         DatosGenerales d = e.GetDatosGenerales();
         d.ManejoVentilacion = "UTA";
         d.Recuperador = "SensibleSinBypass";
         d.Eficiencia_recuperador = 70;
         d.CaudalUTA = 2016;
         d.ControlVent = "Variador de frecuencia";
         e.SetDatosGenerales(d);
       }},
      // Solar heat from a collector field, or typed as a share of the
      // demand (booked as such a field's heat, and said to be typed).
      {"TiendaConSolar", "tienda con captadores solares", kRecorrido / "local_comercial.xml",
       recorrido::ConCaptadoresSolares},
      {"TiendaConFraccionSolar25", "tienda con un 25 % solar declarado", kRecorrido / "local_comercial.xml",
       [](Edificio& e) { recorrido::ConAporteSolarTecleado(e, 25); }},
      {"TiendaConFraccionSolar60", "tienda con un 60 % solar declarado", kRecorrido / "local_comercial.xml",
       [](Edificio& e) { recorrido::ConAporteSolarTecleado(e, 60); }},
      // Two heat-pump systems of one source: each its part of the ambient heat.
      {"TiendaDosBombas", "tienda con dos bombas de calor", kRecorrido / "local_comercial.xml",
       recorrido::ConDosBombasDeCalor},
      {"Bloque", "bloque", kRecorrido / "bloque_viviendas.xml", nullptr},
      {"BloqueMecanicaA3CambioDeUso", "bloque con ventilación mecánica en A3, cambio de uso", kRecorrido / "bloque_viviendas.xml",
       [](Edificio& e) {
         DatosGenerales d = e.GetDatosGenerales();
         d.TipoVentilacion2 = "Mecanica";
         d.Recuperador = "SensibleSinBypass";
         d.Eficiencia_recuperador = 70;
         d.ModoTrabajo = "Existente";
         d.Reforma = "Cambio de uso";
         e.SetDatosGenerales(d);
         Localizacion l = e.GetLocalizacion();
         l.ZonaClimatica = "A3";
         e.SetLocalizacion(l);
       }},
      // A zone of summer 1: a dwelling's cooling is not rated (no scale, no
      // bands), and HE0 still counts what it consumes.
      {"BloqueEnE1", "bloque en E1", kRecorrido / "bloque_viviendas.xml",
       [](Edificio& e) {
         Localizacion l = e.GetLocalizacion();
         l.ZonaClimatica = "E1";
         e.SetLocalizacion(l);
       }},
      // The office's file leaves the number of units of its system at 0,
      // which the check before a run refuses: the certifier sets 1, and
      // mends what else the file lacks.
      {"OficinaAntigua", "oficina antigua", fs::path(PV_SOURCE_DIR) / "app/project/tests/fixtures/antiguo_v510.xml",
       [](Edificio& e) {
         for (int i = 0; i < e.NumSistemasResidenciales(); ++i)
           for (int k = 0; k < e.GetSistemaResidencial(i)->NumInstalaciones(); ++k)
             if (Instalaciones* x = e.GetSistemaResidencial(i)->GetInstalaciones(k))
               if (x->NEquipos == 0) x->NEquipos = 1;
         // Its door has neither size nor U, and no system heats its water: a
         // wooden door of 0,9 x 2,1 m, U 2,5, and the default equipment
         // ("Con equipos por defecto").
         for (int h = 0; h < e.NumHuecos(); ++h)
           if (Huecos* x = e.GetHuecos(h); x->Ancho_m == 0.0f && x->Alto_m == 0.0f) {
             x->Ancho_m = 0.9f;
             x->Alto_m = 2.1f;
             x->U_cristal_W_m2K = x->U_marco_W_m2K = 2.5f;
             x->FS_cristal_tanto_por_uno = 0.05f;
           }
         // Its postal code "-2012" asks for the weather years of 2012, which
         // the program does not ship: the office's own.
         // It was certified only: the code is checked too.
         DatosGenerales d = e.GetDatosGenerales();
         d.Equipos_Defecto = "SI";
         // Its 3 kWp of panels are given no area: 5 m² per kWp.
         if (d.PotPico_FV > 0.0f && d.Super_FV == 0.0f) d.Super_FV = 5.0f * d.PotPico_FV;
         d.CodigoPostal = "46004";
         d.Tiposimulacion = "Certificacion";
         e.SetDatosGenerales(d);
       }},
      {"CasaDelAsistente", "casa del asistente", {}, nullptr},
  };
  return c;
}

// The exchange file the real converter writes of a saved project, run in
// the projects' folder.
void Convertir(const fs::path& carpetaProyectos, const fs::path& guardado, const fs::path& intercambio) {
  os::Opciones o;
  o.carpeta = carpetaProyectos;
  o.limite = std::chrono::seconds(120);
  o.capturarErrores = true;
  o.capturarSalida = true;
  const os::Resultado conversion =
      os::Ejecutar((fs::path(PV_BIN_DIR) / "vorda2EPCv3").string(), {guardado.string(), intercambio.string()}, o);
  ASSERT_TRUE(conversion.Correcto()) << conversion.error << "\n" << conversion.errores;
}

class DocumentoIgualQueVentanas : public recorrido::PruebaRecorrido,
                                  public ::testing::WithParamInterface<std::size_t> {
 protected:
  void AbrirFixture(const fs::path& origen) {
    const fs::path f = carpeta / "proyectos" / origen.filename();
    fs::copy_file(origen, f, fs::copy_options::overwrite_existing);
    AbrirConBoton(f);
    host.Limpiar();
  }

  // The wizard's new house with four façades, seven windows and an
  // electric water heater, then a heating boiler.
  void CasaDelAsistente() {
    ASSERT_NO_FATAL_FAILURE(DatosDeLaCasaDelAsistente());
    ASSERT_NO_FATAL_FAILURE(RellenarAsistenteDeLaCasa());
    host.Limpiar();
    host.Responder(rtl::Respuesta::Yes);
    ASSERT_TRUE(Pulsar(form->BitBtnBaseDatos));
    host.Limpiar();
    ASSERT_NO_FATAL_FAILURE(AnadirCalderaDeCalefaccion());
  }

  void Preparar(const Caso& c) {
    if (c.fichero.empty()) {
      ASSERT_NO_FATAL_FAILURE(CasaDelAsistente());
    } else {
      ASSERT_NO_FATAL_FAILURE(AbrirFixture(c.fichero));
    }
    if (!form->DatosAdministrativosCompletos()) {
      ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
    }
    if (c.cambio) {
      c.cambio(Activo());
      Activo().InvalidarResultados();
      // The main window shows the building as it now stands.
      form->MostrarDatosGenerales();
    }
    host.Limpiar();
  }

  // The building editor's "Global" and "Iluminación" pages as they show.
  void LeerEditor(Lugares& v) {
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      ASSERT_TRUE(Ver(ed.Enrenov));
      for (const char* n : {"ESAcond", "EVAcond", "EditConsumoCTEACS3"}) {
        ui::TControl* c = ed.Buscar<ui::TControl>(n);
        ASSERT_NE(c, nullptr) << n;
        v[std::string("E/") + n] = c->Text();
      }
      // The air changes and, under them, the flow they give a dwelling.
      v["E/Enrenov"] = ed.Enrenov->Text();
      ui::TControl* caudal = ed.Buscar<ui::TControl>("Label201");
      ASSERT_NE(caudal, nullptr);
      v["E/Label201"] = caudal->Text();
      if (Activo().GetDatosGenerales().PerfilUso >= 3) {
        ASSERT_TRUE(ElegirPagina(ed.TabSheetIlu));
        for (const char* n : {"EPotIlu", "EVEIIIlu", "ELux"}) {
          ui::TControl* c = ed.Buscar<ui::TControl>(n);
          ASSERT_NE(c, nullptr) << n;
          v[std::string("E/") + n] = c->Text();
        }
      }
      ASSERT_TRUE(ElegirPagina(ed.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSGlobales));
  }

  // "Certificación": the results window and the compliance window read,
  // both documents printed from them, the project saved.
  void Certificar(Lugares& v, fs::path& certificado, fs::path& informe, const fs::path& guardado) {
    AlMostrarModal modal;
    fs::path pdf;
    const bool terciario = Activo().GetDatosGenerales().PerfilUso >= 3;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      ASSERT_NO_FATAL_FAILURE(LeerResultados(r, v, terciario));
      // "Guardar" under a name of its own, then "Imprimir": the documents go
      // beside the project.
      host.FicheroGuardar(guardado.string());
      ASSERT_TRUE(Pulsar(r.SBGuardar));
      ASSERT_EQ(form->NombreFichero, guardado.string()) << Mensajes();
      ASSERT_TRUE(Pulsar(r.SBImpresor));
      certificado = fs::path(pdf).replace_extension(".html");
      ASSERT_TRUE(ElegirPagina(r.TSHE1));
    });
    const bool nuevo = Activo().GetDatosGenerales().ModoTrabajo == "Nuevo";
    modal.Luego("Impresor", ImprimirEn(nuevo ? "Pnuevo1" : "PExistente", &pdf));
    modal.Luego("HE1", [&](ui::TForm& f) {
      auto& he = dynamic_cast<THE1&>(f);
      LeerHE(he, v);
      ASSERT_TRUE(Pulsar(he.SBImpresor));
      informe = fs::path(pdf).replace_extension(".html");
      ASSERT_TRUE(ElegirPagina(he.TSTituloAutor));
    });
    modal.Luego("Impresor", ImprimirEn("PHE1", &pdf));
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    LeerPrincipal(*form, v);
  }
};

// Two printed numbers are the same figure when they agree to the coarser of
// their roundings (and, for a figure worked from several cells, within its
// tolerance).
bool MismaCifra(const std::string& impresa, const std::string& mostrada, double tolerancia) {
  const double a = Valor(impresa), b = Valor(mostrada);
  if (std::isnan(a) || std::isnan(b)) return false;
  const int d = std::min(Decimales(impresa), Decimales(mostrada));
  const int D = std::max(Decimales(impresa), Decimales(mostrada));
  // Rounded alike, the same text; rounded to different decimals, the finer
  // rounded again to the coarser.
  const double redondeo = d == D ? 0.0 : 0.5 * std::pow(10.0, -d) + 0.5 * std::pow(10.0, -D);
  return std::fabs(a - b) <= redondeo + tolerancia + 1e-9;
}

void Comprobar(const Documento& d, const Contexto& c) {
  SCOPED_TRACE(d.nombre);
  for (const Impreso& x : d.impresos) {
    const std::string valor = TextoDeHtml(x.valor);
    const bool imagen = x.nombre.find(".BMP") != std::string::npos || x.nombre.find(".bmp") != std::string::npos ||
                        x.nombre.rfind("IMG", 0) == 0;
    if (imagen) continue;
    const bool cuenta = !Cifras(valor).empty() || EsLetra(valor);
    const auto regla = Reglas().find(x.nombre);
    if (regla == Reglas().end()) {
      EXPECT_TRUE(!cuenta || SinVentana().count(x.nombre))
          << x.nombre << " imprime [" << valor << "] y ningún lugar de las ventanas lo muestra";
      continue;
    }
    const Esperado e = regla->second(c);
    if (e.sinVentana != nullptr) continue;
    if (c.sinCumplimiento && e.lugar.rfind("HE", 0) == 0) continue;
    if (c.soloCalificacion && e.lugar.rfind("Resultados,", 0) != 0 && e.lugar.rfind("Objeto y referencia", 0) != 0)
      continue;
    if (c.sinPaginaCalificacion &&
        ((e.lugar.rfind("Resultados,", 0) == 0 && e.lugar.find("escala") != std::string::npos) ||
         e.lugar.rfind("Objeto y referencia", 0) == 0))
      continue;
    // Numbers, letters and verdicts; a name without either is no figure.
    if (!cuenta && e.modo != Modo::Veredicto) continue;
    SCOPED_TRACE(x.nombre + " frente a " + e.lugar + ": [" + valor + "] / [" + e.texto + "]");
    switch (e.modo) {
      case Modo::Texto:
        EXPECT_EQ(valor, TextoDeHtml(e.texto));
        break;
      case Modo::Veredicto:
        EXPECT_EQ(Veredicto(valor), Veredicto(e.texto));
        break;
      case Modo::Cifras: {
        const std::vector<std::string> p = Cifras(valor), m = Cifras(e.texto);
        if (p.empty() && m.empty()) {
          EXPECT_EQ(valor, TextoDeHtml(e.texto));
          break;
        }
        ASSERT_EQ(p.size(), m.size());
        for (std::size_t i = 0; i < p.size(); ++i) EXPECT_TRUE(MismaCifra(p[i], m[i], e.tolerancia)) << i;
        break;
      }
      case Modo::Entre: {
        const std::vector<std::string> m = Cifras(e.texto);
        for (const std::string& p : Cifras(valor))
          EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const std::string& y) { return MismaCifra(p, y, 0); }))
              << p;
        EXPECT_EQ(Veredicto(valor), Veredicto(e.texto));
        break;
      }
    }
  }
}

// The list blocks this test does not read, each with the reason; the
// photovoltaic production by service is a results figure and is read
// against "Resultados mensuales".
const std::map<std::string, const char*> kListasNoLeidas = {
    {"LISTADO_CERRAMIENTOS", "los cerramientos que edita el editor del edificio"},
    {"LISTADO_HUECOS", "los huecos que edita el editor del edificio"},
    {"LISTADO_PUENTESTERMICOS", "los puentes térmicos que edita el editor del edificio"},
    {"CONDENSACIONES_MUROS", "las capas de las composiciones que edita el editor del edificio"},
    {"CERRAMIENTOS_CAPAS", "las capas de las composiciones que edita el editor del edificio"},
    {"LISTADO_EQUCAL", "los equipos que edita la ventana de sistemas"},
    {"LISTADO_EQUREF", "los equipos que edita la ventana de sistemas"},
    {"LISTADO_EQUACS", "los equipos que edita la ventana de sistemas"},
    {"LISTADO_CONSUMOS", "el consumo de cada sistema, que ninguna ventana muestra aparte"},
    {"MEJORAS", "las páginas de las medidas de mejora, cifras del estudio que muestra «Tendencias de Rehabilitaciones»"},
};

void ComprobarListas(const Documento& d, const Contexto& c) {
  SCOPED_TRACE(d.nombre);
  for (const Bloque& b : d.bloques) {
    if (b.marcador != "LISTADO_PRODUCCIONES") {
      EXPECT_TRUE(kListasNoLeidas.count(b.marcador)) << b.marcador << ": una lista que nadie comprueba";
      continue;
    }
    // "Fotovoltaica insitu", "ELECTRICIDAD", service, kWh of the year: the
    // credit of that service in the photovoltaic distribution.
    const std::map<std::string, int> filas = {{"ACS", 1}, {"CAL", 2}, {"REF", 3}};
    for (const std::vector<std::string>& f : Filas(b)) {
      ASSERT_EQ(f.size(), 4u);
      ASSERT_TRUE(filas.count(f[2])) << f[0] << "|" << f[1] << "|" << f[2] << "|" << f[3];
      const std::string& mostrado = c.Mostrado("F/d/13/" + std::to_string(filas.at(f[2])));
      EXPECT_TRUE(MismaCifra(f[3], mostrado, 0)) << f[2] << ": [" << f[3] << "] / [" << mostrado << "]";
    }
  }
}

// A leaf of the saved project or of the exchange file, with a decimal comma.
std::string Hoja(XMLNode n, std::initializer_list<const char*> ruta) {
  for (const char* r : ruta) n = n.getChildNode(r);
  const char* t = n.isEmpty() ? nullptr : n.getText();
  if (t == nullptr) return "<falta>";
  std::string s = t;
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

// The saved results section and the exchange file carry the windows'
// figures: the CO2 by origin, the yearly primary energy, each service's
// indicators and every letter.
void ComprobarFichero(const XMLNode& raiz, const Contexto& c, const std::string& que) {
  SCOPED_TRACE(que);
  ASSERT_FALSE(raiz.isEmpty());
  auto igual = [&](std::initializer_list<const char*> ruta, const std::string& clave, double tolerancia = 0) {
    const std::string f = Hoja(raiz, ruta), m = c.Mostrado(clave);
    EXPECT_TRUE(MismaCifra(f, m, tolerancia)) << *ruta.begin() << "/" << *(ruta.end() - 1) << ": [" << f
                                               << "] / " << clave << " [" << m << "]";
  };
  igual({"Tablas", "DesgloseEmisiones", "ConsumoElectrico"}, "M/4/0/14/1");
  igual({"Tablas", "DesgloseEmisiones", "TotalConsumoElectrico"}, "M/4/0/13/1");
  const double otrosM2 = Valor(c.Mostrado("M/4/0/14/11")) - Valor(c.Mostrado("M/4/0/14/1"));
  const double otros = Valor(c.Mostrado("M/4/0/13/11")) - Valor(c.Mostrado("M/4/0/13/1"));
  EXPECT_TRUE(MismaCifra(Hoja(raiz, {"Tablas", "DesgloseEmisiones", "ConsumoOtros"}), Dos(otrosM2), 0.0101));
  EXPECT_TRUE(MismaCifra(Hoja(raiz, {"Tablas", "DesgloseEmisiones", "TotalConsumoOtros"}), Dos(otros), 0.101));
  // The yearly primary energy is the HE0 consumption of the compliance
  // window: the "TOTAL" of the monthly tables, with every service the
  // rating leaves unrated (its scale shows «( - )») added back: HE0 counts
  // heating, cooling and hot water (and a tertiary building's lighting)
  // wherever they are rated.
  std::vector<std::pair<int, int>> sinCalificar;  // service, row of its year
  for (const auto& [escala, servicio, fila] : {std::tuple{"CAL", 1, 11}, std::tuple{"REF", 2, 11},
                                               std::tuple{"ACS", 4, 11}, std::tuple{"ILU", 5, 3}})
    if ((c.terciario || servicio != 5) && c.Mostrado(std::string("R/1/") + escala) == "( - )")
      sinCalificar.emplace_back(servicio, fila);
  for (const auto& [hoja, tipo] : {std::pair{"tot", 1}, std::pair{"nren", 2}}) {
    const std::string t = "M/" + std::to_string(tipo);
    if (sinCalificar.empty()) {
      igual({"ResultadosBalance", "Epm2", hoja}, t + "/0/14/11");
      continue;
    }
    double he0 = Valor(c.Mostrado(t + "/0/14/11"));
    for (const auto& [servicio, fila] : sinCalificar)
      he0 += Valor(c.Mostrado(t + "/" + std::to_string(servicio) + "/14/" + std::to_string(fila)));
    EXPECT_TRUE(MismaCifra(Hoja(raiz, {"ResultadosBalance", "Epm2", hoja}), Dos(he0),
                           0.0051 * static_cast<double>(sinCalificar.size() + 1)))
        << hoja << ": " << Hoja(raiz, {"ResultadosBalance", "Epm2", hoja}) << " / " << he0;
  }
  if (!c.sinCumplimiento) {
    igual({"ResultadosBalance", "Epm2", "tot"}, "HE/LConsumoRealEnergiaprimariaTotal");
    igual({"ResultadosBalance", "Epm2", "nren"}, "HE/LConsumoRealEnergiaprimaria");
  }
  struct Servicio {
    const char* hoja;
    int servicio, fila;
    const char* escala;
  };
  for (const Servicio& s : {Servicio{"Cal", 1, 11, "CAL"}, Servicio{"Ref", 2, 11, "REF"}, Servicio{"Acs", 4, 11, "ACS"},
                            Servicio{"Ilu", 5, 3, "ILU"}, Servicio{"Ven", 3, 3, nullptr}, Servicio{"Tot", 0, 11, "TOT"}}) {
    if (std::string(s.hoja) == "Ilu" && !c.terciario) continue;
    for (const auto& [grupo, tipo, indicador] : {std::tuple{"EnergiaFinal", 0, -1},
                                                 std::tuple{"EnergiaPrimariaNoRenovable", 2, 1},
                                                 std::tuple{"Emisiones", 4, 0}}) {
      igual({"Indicadores", grupo, s.hoja},
            "M/" + std::to_string(tipo) + "/" + std::to_string(s.servicio) + "/14/" + std::to_string(s.fila));
      if (indicador < 0 || s.escala == nullptr || c.sinPaginaCalificacion) continue;
      const std::string clave = "R/" + std::to_string(indicador) + "/" + s.escala;
      EXPECT_EQ(Hoja(raiz, {"Calificacion", grupo, s.hoja}), LetraEnFichero(LetraDe(c.Mostrado(clave))))
          << grupo << "/" << s.hoja << ": " << c.Mostrado(clave);
    }
  }
  for (const auto& [hoja, escala] : {std::pair{"Cal", "DC"}, std::pair{"Ref", "DR"}}) {
    if (c.sinPaginaCalificacion) break;
    const std::string& mostrado = c.Mostrado(std::string("R/0/") + escala);
    EXPECT_EQ(Hoja(raiz, {"Calificacion", "Demanda", hoja}), LetraEnFichero(LetraDe(mostrado))) << hoja << ": " << mostrado;
  }
}

// The renewable systems of the saved results and of the exchange file: the
// entries of each source add up to the shares the certificate prints (of
// heating's and of hot water's final energy, of the hot-water demand) and to
// the energy the monthly tables show; a source with a share has entries.
void ComprobarRenovables(const XMLNode& raiz, const Documento& dc, const Contexto& c, const std::string& que) {
  SCOPED_TRACE(que + ", energías renovables");
  struct Fuente {
    const char* tipo;
    const char *cal, *acs, *demanda;
    std::vector<std::string> energia;  // the window places of its year, kWh
  };
  const Fuente kFuentes[] = {
      {"Termosolar", "SOLARCAL", "SOLARACS", "SOLARDEMACS", {"D/s/13/5"}},
      {"Biomasa", "BIOCAL", "BIOACS", "BIODEMACS", {"M/0/1/13/6", "M/0/1/13/7", "M/0/4/13/6", "M/0/4/13/7"}},
      {"Eambiente", "BCCAL", "BCACS", "BCDEMACS", {"M/0/1/13/10", "M/0/4/13/10"}}};
  const XMLNode termica = raiz.getChildNode("Tablas").getChildNode("EnergiasRenovables").getChildNode("Termica");
  for (const Fuente& f : kFuentes) {
    SCOPED_TRACE(f.tipo);
    std::map<std::string, double> suma;
    int entradas = 0;
    for (int i = 0; i < termica.nChildNode("Sistema"); ++i) {
      const XMLNode s = termica.getChildNode("Sistema", i);
      if (Hoja(s, {"Tipo"}) != f.tipo) continue;
      ++entradas;
      for (const char* h : {"CoberturaConsumoFinalCal", "CoberturaConsumoFinalAcs", "CoberturaDemandaAcs", "EnergiaGenerada"})
        suma[h] += Valor(Hoja(s, {h}));
    }
    double energia = 0;
    for (const std::string& k : f.energia) energia += Valor(c.Mostrado(k));
    const bool tiene = Valor(Imprime(dc, f.cal)) + Valor(Imprime(dc, f.acs)) + Valor(Imprime(dc, f.demanda)) > 0.0;
    EXPECT_EQ(entradas > 0, tiene) << "entradas " << entradas;
    if (entradas == 0) continue;
    // Each entry rounded to hundredths, and the figure they add up to.
    const double t = 0.005 * (entradas + 1) + 1e-6;
    for (const auto& [hoja, impresa] : {std::pair{"CoberturaConsumoFinalCal", f.cal}, std::pair{"CoberturaConsumoFinalAcs", f.acs},
                                        std::pair{"CoberturaDemandaAcs", f.demanda}})
      EXPECT_TRUE(MismaCifra(Dos(suma[hoja]), Imprime(dc, impresa), t))
          << hoja << ": " << suma[hoja] << " / " << impresa << " " << Imprime(dc, impresa);
    EXPECT_NEAR(suma["EnergiaGenerada"], energia, 0.05 * static_cast<double>(f.energia.size()) + t + 1e-6 * energia)
        << "EnergiaGenerada";
  }
}

// Each letter's box stands beside its own band, in every scale shown, by
// emissions and by primary energy.
// The PDF prints what its HTML holds: every figure a placeholder gave
// (each read against the windows above) stands in the PDF's text.
void ComprobarPdf(const Documento& d, const fs::path& html) {
  SCOPED_TRACE(d.nombre + " (PDF)");
  const fs::path pdf = fs::path(html).replace_extension(".pdf");
  ASSERT_TRUE(fs::exists(pdf)) << pdf;
  std::multiset<std::string> enPdf;
  for (const std::string& cifra : Cifras(recorrido::TextoPdf(pdf))) enPdf.insert(cifra);
  ASSERT_FALSE(enPdf.empty()) << pdf;
  int comprobadas = 0;
  for (const Impreso& x : d.impresos) {
    if (x.nombre.find(".BMP") != std::string::npos || x.nombre.find(".bmp") != std::string::npos ||
        x.nombre.rfind("IMG", 0) == 0)
      continue;
    for (const std::string& cifra : Cifras(TextoDeHtml(x.valor))) {
      EXPECT_GT(enPdf.count(cifra), 0u) << x.nombre << " imprime " << cifra << " y el PDF no lo tiene";
      ++comprobadas;
    }
  }
  EXPECT_GT(comprobadas, 40);
}

void ComprobarCajas(const Contexto& c) {
  for (int i = 0; i < 2; ++i)
    for (const char* e : kEscalas) {
      const std::string clave = "R/" + std::to_string(i) + "/" + e;
      if (c.Mostrado(clave + "/vis") != "1") continue;
      const std::string letra = LetraDe(c.Mostrado(clave));
      const std::size_t banda = letra.size() == 1 ? std::string("ABCDEFG").find(letra[0]) : std::string::npos;
      if (banda == std::string::npos) continue;
      EXPECT_EQ(c.Mostrado(clave + "/caja"), std::to_string(banda)) << clave << " " << c.Mostrado(clave);
    }
}

TEST_P(DocumentoIgualQueVentanas, CadaCifraYLetraImpresa) {
  const Caso& caso = Casos()[GetParam()];
  SCOPED_TRACE(caso.nombre);
  ASSERT_NO_FATAL_FAILURE(Preparar(caso));
  Lugares v;
  ASSERT_NO_FATAL_FAILURE(LeerEditor(v));
  const fs::path guardado = carpeta / "proyectos" / (std::string(caso.id) + ".xml");
  fs::path certificado, informe;
  ASSERT_NO_FATAL_FAILURE(Certificar(v, certificado, informe, guardado));
  ASSERT_TRUE(Activo().TieneResultados()) << Mensajes();
  const bool terciario = Activo().GetDatosGenerales().PerfilUso >= 3;
  const fs::path plantillas = carpeta / "database";
  const Documento dc =
      Leer(plantillas / (terciario ? "CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS EXISTENTES.html"
                                   : "PLANTILLA_CERTIFICADO_VIVIENDA.html"),
           certificado);
  const Documento di = Leer(plantillas / (terciario ? "VERIFICACION_DE_REQUISITOS_DE_CTE-HE0_Y_HE1.html"
                                                    : "PLANTILLA_CERTIFICADO_VIVIENDA_HE.html"),
                            informe);
  const Contexto c{v, terciario};
  Comprobar(dc, c);
  Comprobar(di, c);
  ComprobarListas(dc, c);
  ComprobarListas(di, c);
  ComprobarCajas(c);
  ComprobarPdf(dc, certificado);
  ComprobarPdf(di, informe);

  // The saved project, and the exchange file the real converter writes of it.
  XMLResults r;
  const XMLNode proyecto = XMLNode::openFileHelper(guardado, "DatosEnergeticosDelEdificio", &r);
  ASSERT_FALSE(proyecto.isEmpty()) << guardado;
  const XMLNode vorda = proyecto.getChildNode("DatosPersonalizados").getChildNode("Vorda");
  ComprobarFichero(vorda, c, "proyecto guardado");
  const fs::path intercambio = fs::path(guardado).replace_extension("").string() + "_certi.xml";
  ASSERT_NO_FATAL_FAILURE(Convertir(carpeta / "proyectos", guardado, intercambio));
  const XMLNode epc = XMLNode::openFileHelper(intercambio, "DatosEnergeticosDelEdificio", &r);
  ComprobarFichero(epc, c, "fichero de intercambio");
  ComprobarRenovables(vorda, dc, c, "proyecto guardado");
  ComprobarRenovables(epc, dc, c, "fichero de intercambio");

  // Hot water's renewable primary energy is one figure each month in the
  // monthly tables (row "TOTAL") and in the compliance window's "HE2" bars;
  // its solar thermal one figure in the tables and in "HE4".
  double solarHE4 = 0;
  for (int m = 1; m <= 12; ++m) {
    const std::string mes = std::to_string(m);
    EXPECT_TRUE(MismaCifra(v.at("M/3/4/" + mes + "/11"), v.at("HE2/renovable/ACS/" + mes), 0.0005))
        << "mes " << m << ": " << v.at("M/3/4/" + mes + "/11") << " / " << v.at("HE2/renovable/ACS/" + mes);
    EXPECT_TRUE(MismaCifra(v.at("M/3/4/" + mes + "/8"), v.at("HE/SGRenovACS/" + mes + "/2"), 0))
        << "mes " << m << ": " << v.at("M/3/4/" + mes + "/8") << " / " << v.at("HE/SGRenovACS/" + mes + "/2");
    solarHE4 += Valor(v.at("HE/SGRenovACS/" + mes + "/2"));
  }
  EXPECT_TRUE(MismaCifra(v.at("HE/SGRenovACS/13/2"), v.at("M/3/4/13/8"), 0)) << v.at("HE/SGRenovACS/13/2");

  // A typed solar share is said to be typed, in both documents (their HTML
  // and their PDF); nothing else is.
  const bool declarado = aporte_solar::Declarado(Activo());
  const std::string palabras = "(aporte solar declarado)";
  for (const auto& [d, html] : {std::pair{&dc, certificado}, std::pair{&di, informe}}) {
    SCOPED_TRACE(d->nombre);
    EXPECT_EQ(Imprime(*d, "APORTESOLARDECLARADO"), declarado ? palabras : "");
    const std::string texto = recorrido::TextoPdf(fs::path(html).replace_extension(".pdf"));
    EXPECT_EQ(std::regex_search(texto, std::regex("aporte\\s+solar\\s+declarado")), declarado);
  }
  const std::optional<std::string> informeHtml = rtl::LeerFichero(informe);
  ASSERT_TRUE(informeHtml.has_value());
  EXPECT_EQ(rtl::Cp1252ToUtf8(*informeHtml).find("Inst. solar t&#233;rmica " + palabras) != std::string::npos ||
                rtl::Cp1252ToUtf8(*informeHtml).find("Inst. solar térmica " + palabras) != std::string::npos,
            declarado)
      << "la lista de consumos del informe";

  // Worked by hand.
  const double area = Valor(v.at("E/ESAcond"));
  const std::string id = caso.id;
  if (id.rfind("TiendaConFraccionSolar", 0) == 0) {
    // The share typed of the year's demand is the solar heat, its final
    // energy and its renewable primary energy (factor 1), month by month;
    // HE4 counts it, the shop's gas boiler adding none; both shares print it.
    const double s = id == "TiendaConFraccionSolar25" ? 0.25 : 0.60;
    const double demanda = Valor(v.at("D/g/13/1"));
    const double solar = Valor(v.at("M/0/4/13/8")), total = Valor(v.at("M/0/4/13/11"));
    std::cout << "[ a mano ] " << caso.nombre << ": solar " << solar << " de " << demanda << " kWh de demanda ("
              << 100.0 * solar / demanda << " %), de " << total << " kWh de energía final de ACS ("
              << 100.0 * solar / total << " %); HE4 " << v.at("HE/Editf") << "\n";
    EXPECT_NEAR(solar, s * demanda, 0.05 + 0.05 * s + 1e-6 * demanda);
    for (int m = 1; m <= 12; ++m) {
      const std::string mes = std::to_string(m);
      const double dm = Valor(v.at("D/g/" + mes + "/1"));
      EXPECT_NEAR(Valor(v.at("M/3/4/" + mes + "/8")), s * dm, 0.05 + 0.05 * s + 1e-6 * dm) << m;
    }
    EXPECT_NEAR(solarHE4, s * demanda, 0.6 + 1e-6 * demanda);
    EXPECT_EQ(v.at("HE/Editf"), rtl::FormatDecimals(100.0 * s, 1));
    EXPECT_EQ(Imprime(di, "RERACSNRB"), rtl::FormatDecimals(100.0 * s, 1));
    EXPECT_TRUE(MismaCifra(Imprime(dc, "SOLARDEMACS"), Dos(100.0 * s), 0.01)) << Imprime(dc, "SOLARDEMACS");
    const double tolerancia = 100.0 * (0.05 / total + solar * 0.05 / (total * (total - 0.05)));
    EXPECT_TRUE(MismaCifra(Imprime(dc, "SOLARACS"), Dos(100.0 * solar / total), tolerancia)) << Imprime(dc, "SOLARACS");
    EXPECT_GT(Valor(Imprime(dc, "SOLARACS")), 0.0);

    // The same shop without the share: its hot-water installation serves
    // (1 - s) of what it serves there, its pumps' year included (the
    // compliance document's CONSUMOBOMBAACS), and its gas.
    const std::string bombas = Imprime(di, "CONSUMOBOMBAACS");
    const double gas = Valor(v.at("M/0/4/13/2"));
    recorrido::SinAporteSolarTecleado(Activo());
    host.Limpiar();
    Certificacion sinAporte;
    ASSERT_EQ(sinAporte.CertificarVariantes(), Certificacion::Resultado::Completa) << Mensajes();
    const BaseCalculo solo = Activo().GetCalculo()->Base();
    const double gasSolo = TablasMensuales::AnualPorVectores(Activo(), 4, 0)[1];
    std::cout << "[ a mano ] " << caso.nombre << ": bombas de ACS " << bombas << " = (1 - " << s << ") x "
              << solo.ElecBombasACS[0] << "; gas de ACS " << gas << " = (1 - " << s << ") x " << gasSolo << "\n";
    ASSERT_GT(solo.ElecBombasACS[0], 0.0f);
    EXPECT_TRUE(MismaCifra(bombas, Dos((1.0 - s) * solo.ElecBombasACS[0]), 0.0051)) << bombas;
    EXPECT_NEAR(gas, (1.0 - s) * gasSolo, 0.05 + 1e-6 * gasSolo);
    // The compliance document's consumption by system: the boiler serves
    // hot water with the gas of the monthly tables, the share beside it with
    // the solar table's energy, said to be typed.
    int filas = 0;
    for (const Bloque& bl : di.bloques) {
      if (bl.marcador != "LISTADO_CONSUMOS") continue;
      for (const std::vector<std::string>& f : Filas(bl)) {
        if (f.size() != 4u) continue;
        SCOPED_TRACE(f[0] + "|" + f[1] + "|" + f[2] + "|" + f[3]);
        if (f[2] == "ACS" && f[1] == "Gas natural") {
          EXPECT_TRUE(MismaCifra(f[3], v.at("M/0/4/13/2"), 0)) << v.at("M/0/4/13/2");
          ++filas;
        }
        if (f[0] == "Inst. solar térmica " + palabras) {
          EXPECT_TRUE(MismaCifra(f[3], v.at("D/s/13/5"), 0)) << v.at("D/s/13/5");
          ++filas;
        }
      }
    }
    EXPECT_EQ(filas, 2);
  }
  if (std::string(caso.id) == "TiendaConFrioDeGas") {
    // "Resultados mensuales", "Total", final energy: grid electricity and
    // natural gas are the building's only carriers, the gas of cooling
    // among them; at 0,331 and 0,252 kg CO2 per kWh over the floor area.
    const double electricidad = Valor(v.at("M/0/0/13/1")), gas = Valor(v.at("M/0/0/13/2"));
    const double gasFrio = Valor(v.at("M/0/2/13/2"));
    EXPECT_GT(gasFrio, 0.0);
    for (int f = 3; f <= 7; ++f) EXPECT_EQ(Valor(v.at("M/0/0/13/" + std::to_string(f))), 0.0) << f;
    const double co2Electrico = electricidad * 0.331 / area, co2Otros = gas * 0.252 / area;
    std::cout << "[ a mano ] " << caso.nombre << ": " << electricidad << " kWh x 0,331 / " << area << " = "
              << co2Electrico << "; " << gas << " kWh x 0,252 / " << area << " = " << co2Otros << " (del frío "
              << gasFrio * 0.252 / area << ")\n";
    EXPECT_TRUE(MismaCifra(Imprime(dc, "CO2ELECM2"), Dos(co2Electrico), 0.0051));
    EXPECT_TRUE(MismaCifra(Imprime(dc, "CO2COMBM2"), Dos(co2Otros), 0.0051));
    EXPECT_GE(Valor(Imprime(dc, "CO2COMBM2")), gasFrio * 0.252 / area);
    for (const XMLNode& x : {vorda, epc}) {
      EXPECT_TRUE(MismaCifra(Hoja(x, {"Tablas", "DesgloseEmisiones", "ConsumoElectrico"}), Dos(co2Electrico), 0.0051));
      EXPECT_TRUE(MismaCifra(Hoja(x, {"Tablas", "DesgloseEmisiones", "ConsumoOtros"}), Dos(co2Otros), 0.0051));
    }
  }
  if (std::string(caso.id) == "BloqueMecanicaA3CambioDeUso") {
    // HE0 of a dwelling: heating + cooling + hot water + the ventilation
    // fans, each the year per m2 of "Resultados mensuales"; no lighting.
    // Zone A, change of use: limits 50 (non-renewable) and 75 (total).
    auto suma = [&](int tipo) {
      const std::string t = "M/" + std::to_string(tipo);
      return Valor(v.at(t + "/1/14/11")) + Valor(v.at(t + "/2/14/11")) + Valor(v.at(t + "/4/14/11")) +
             Valor(v.at(t + "/3/14/3"));
    };
    const double ventiladores = Valor(v.at("M/1/3/14/3"));
    EXPECT_GT(ventiladores, 0.0);
    const double total = suma(1), noRenovable = suma(2);
    std::cout << "[ a mano ] " << caso.nombre << ": Cep,tot " << total << " (ventiladores " << ventiladores
              << "), Cep,nren " << noRenovable << "\n";
    for (const auto& [impreso, mostrado, cifra] :
         {std::tuple{Imprime(di, "CEPTOT"), v.at("HE/LConsumoRealEnergiaprimariaTotal"), total},
          std::tuple{Imprime(di, "CEPNREN"), v.at("HE/LConsumoRealEnergiaprimaria"), noRenovable}}) {
      EXPECT_TRUE(MismaCifra(impreso, Dos(cifra), 0.0201)) << impreso << " " << cifra;
      EXPECT_EQ(impreso, mostrado);
    }
    EXPECT_LE(Valor(Imprime(di, "CEPNREN")), Valor(Imprime(di, "CEPTOT")));
    EXPECT_EQ(Imprime(di, "CEPTOTLIM"), "75,00");
    EXPECT_EQ(Imprime(di, "CEPNRENLIM"), "50,00");
    EXPECT_EQ(Imprime(di, "CEPTOTCUMPLE"), total > 75.0 ? "No cumple" : "Sí cumple");
    EXPECT_EQ(Imprime(di, "CEPNRENCUMPLE"), noRenovable > 50.0 ? "No cumple" : "Sí cumple");
    EXPECT_EQ(Veredicto(v.at("HE/LHE01")), Veredicto(Imprime(di, "CEPTOTCUMPLE")));
    for (const XMLNode& x : {vorda, epc})
      EXPECT_TRUE(MismaCifra(Hoja(x, {"ResultadosBalance", "Epm2", "tot"}), Dos(total), 0.0201));
  }
}


INSTANTIATE_TEST_SUITE_P(Recorridos, DocumentoIgualQueVentanas, ::testing::Range<std::size_t>(0, Casos().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return Casos()[i.param].id; });
// ---- One rule for an unrated service ---------------------------------------------------------

// One certification per class of use profile and of zone code, drawn from the
// program's own lists (the main window's uses and zone codes). The rating
// reads a profile only through two thresholds: below 3 a dwelling, rated on
// its zone's table (the single-family house on "Unifamiliar", the other
// dwellings on "Bloque"), and at most 3 the summer-zone-1 rule of the thermal
// model ("8hB"); every other tertiary profile is rated alike on its
// reference building. It reads a zone code through its table row, whose
// scales leave heating out in the alfa zones and cooling in summer zone 1,
// its extra-peninsular weather and factors (suffix "c"), and the exact codes
// "C1", "D1" and "E1": the classes below. The shop certifies the tertiary
// profiles, the block the residential ones.
struct CasoSinCalificar {
  std::string id;
  int perfil;
  std::string zona;
  // «Simulación Energética Libre»: no reference, no scale.
  bool libre = false;
  // An existing building (else as the road's file).
  bool existente = false;
};

int ClasePerfil(int perfil) { return perfil == 0 ? 0 : perfil < 3 ? 1 : perfil == 3 ? 2 : 3; }

std::tuple<bool, bool, bool, bool> ClaseZona(const std::string& z) {
  const bool alfa = z.rfind("alfa", 0) == 0;
  const bool verano1 = z.size() >= 2 && z[z.size() - (z.back() == 'c' ? 2 : 1)] == '1';
  const bool insular = z.back() == 'c';
  const bool exacta = z == "C1" || z == "D1" || z == "E1";
  return {alfa, verano1, insular, exacta};
}

const std::vector<CasoSinCalificar>& CasosSinCalificar() {
  static const std::vector<CasoSinCalificar> casos = [] {
    std::vector<CasoSinCalificar> c;
    std::map<int, int> perfiles;  // class -> profile
    const int n = static_cast<int>(listas_titulo::Usos.size());
    for (int p = 0; p < n; ++p) {
      // The shop's own profile (6) stands for its class.
      const int clase = ClasePerfil(p);
      if (!perfiles.count(clase) || p == 6) perfiles[clase] = p;
    }
    std::map<std::tuple<bool, bool, bool, bool>, std::string> zonas;
    // The first code of each class, or the one the certifiers' roads use
    // (the block in Las Palmas, alfa3c; the shop in D1).
    for (const std::string& z : listas_titulo::ZonasClimaticas)
      if (!zonas.count(ClaseZona(z)) || z == "alfa3c" || z == "D1") zonas[ClaseZona(z)] = z;
    for (const auto& [clase, p] : perfiles)
      for (const auto& [k, z] : zonas) c.push_back({"Perfil" + std::to_string(p) + "_" + z, p, z});
    // The free simulation of every class, in the shop's zone.
    for (const auto& [clase, p] : perfiles) c.push_back({"Perfil" + std::to_string(p) + "_D1_Libre", p, "D1", true});
    // The alfa zones' tiny heating scales of a tertiary reference that heats
    // next to nothing: "Terciario 16h Carga interna Media", new and existing.
    for (const std::string& z : listas_titulo::ZonasClimaticas)
      if (z.rfind("alfa", 0) == 0) c.push_back({"Perfil10_" + z, 10, z});
    c.push_back({"Perfil10_alfa1c_Existente", 10, "alfa1c", false, true});
    return c;
  }();
  return casos;
}

// The services a rating scale shows: its scales by rating choice, its
// indicators (in the order of the rating limits), the leaves of the files.
struct ServicioCalificado {
  const char* nombre;
  int servicio;                  // of the monthly tables
  std::vector<int> indicadores;  // demand, CO2, primary energy
  const char* escala;
  const char* hoja;
  std::array<int, 2> porCalificacion;  // the indicator of each rating: CO2, primary energy
  int demanda;                         // the demand's, -1 without
};
const std::vector<ServicioCalificado> kServiciosCalificados = {
    {"calefacción", 1, {1, 3, 6}, "CAL", "Cal", {3, 6}, 1},
    {"refrigeración", 2, {2, 4, 7}, "REF", "Ref", {4, 7}, 2},
    {"ACS", 4, {5, 8}, "ACS", "Acs", {5, 8}, -1},
    {"iluminación", 5, {10, 11}, "ILU", "Ilu", {10, 11}, -1},
};

class SinCalificarUnaSolaRegla : public DocumentoIgualQueVentanas {};

TEST_P(SinCalificarUnaSolaRegla, CadaLugarLoMuestraIgual) {
  const CasoSinCalificar& caso = CasosSinCalificar()[GetParam()];
  SCOPED_TRACE(caso.id);
  const bool terciario = caso.perfil >= 3;
  Caso preparado{caso.id.c_str(), caso.id.c_str(),
                 kRecorrido / (terciario ? "local_comercial.xml" : "bloque_viviendas.xml"), [&caso](Edificio& e) {
                   DatosGenerales d = e.GetDatosGenerales();
                   if (d.PerfilUso != caso.perfil && caso.perfil >= 3) principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(caso.perfil));
                   d = e.GetDatosGenerales();
                   d.PerfilUso = caso.perfil;
                   if (caso.libre) d.Tiposimulacion = "Simulacion";
                   if (caso.existente) d.ModoTrabajo = "Existente";
                   e.SetDatosGenerales(d);
                   // An extra-peninsular zone lies in a province of its own.
                   Localizacion l = e.GetLocalizacion();
                   l.ZonaClimatica = caso.zona;
                   if (caso.zona.back() == 'c') l.Provincia = caso.zona.rfind("alfa", 0) == 0 ? "Las Palmas" : "Illes Balears";
                   e.SetLocalizacion(l);
                 }};
  ASSERT_NO_FATAL_FAILURE(Preparar(preparado));
  Lugares v;
  ASSERT_NO_FATAL_FAILURE(LeerEditor(v));
  const fs::path guardado = carpeta / "proyectos" / (caso.id + ".xml");
  fs::path certificado;
  {
    // "Certificación": the results window read (its summary, "Objeto y
    // referencia", the monthly tables, "Detalle" and "Comparación"), the
    // project saved and the certificate printed.
    AlMostrarModal modal;
    fs::path pdf;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      ASSERT_NO_FATAL_FAILURE(LeerResultados(r, v, terciario));
      // The value panel beside the total scale, where it shows.
      if (r.TabSheet3->TabVisible()) {
        ASSERT_TRUE(Ver(r.RGCalificacion));
        for (int i = 0; i < 2; ++i) {
          ASSERT_TRUE(ElegirItem(r.RGCalificacion, i));
          v["PT/" + std::to_string(i)] = r.Panel19->Visible() ? r.LabelEmiTOT->Caption() : "";
        }
        ASSERT_TRUE(ElegirItem(r.RGCalificacion, 0));
      }
      v["R/pagina"] = r.TabSheet3->TabVisible() ? "1" : "0";
      ASSERT_TRUE(Ver(r.TabSheet4));
      ASSERT_EQ(r.RadioGroup7->ItemIndex(), 0);
      for (int item : {1, 2, 4}) {
        ASSERT_TRUE(ElegirItem(r.RGTipoSalida, item));
        const std::string clave = "DET/" + std::to_string(item);
        v[clave + "/titulo"] = r.Chart3->Title->Text->Count() > 0 ? (*r.Chart3->Title->Text)[0] : "";
        const ui::TChartSeries* s = r.Chart3->Series(0);
        double suma = 0;
        std::string porciones;
        for (int k = 0; k < s->Count(); ++k) suma += s->YValue(k), porciones += s->Labels(k) + ";";
        v[clave + "/suma"] = Dos(suma);
        v[clave + "/porciones"] = porciones;
        v[clave + "/n"] = std::to_string(s->Count());
      }
      // "Comparación", where the project holds several buildings.
      if (r.TSComparacion->TabVisible()) {
        ASSERT_TRUE(Ver(r.TSComparacion));
        for (int tipo : {4, 2}) {
          ASSERT_TRUE(ElegirItem(r.RGTipoResul, tipo));
          v["COMP/" + std::to_string(tipo)] = r.LabelLetraActual->Caption();
        }
        ASSERT_TRUE(Ver(r.TSResultados));
      }
      host.FicheroGuardar(guardado.string());
      ASSERT_TRUE(Pulsar(r.SBGuardar));
      ASSERT_EQ(form->NombreFichero, guardado.string()) << Mensajes();
      ASSERT_TRUE(Pulsar(r.SBImpresor));
      certificado = fs::path(pdf).replace_extension(".html");
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    const bool nuevo = Activo().GetDatosGenerales().ModoTrabajo == "Nuevo";
    modal.Luego("Impresor", ImprimirEn(nuevo ? "Pnuevo1" : "PExistente", &pdf));
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    LeerPrincipal(*form, v);
  }
  ASSERT_TRUE(Activo().TieneResultados()) << Mensajes();
  const BaseCalculo b = Activo().GetCalculo()->Base();
  Contexto c{v, terciario, true, true};
  // A free simulation's results window has no rating page.
  const bool pagina = v.at("R/pagina") == "1";
  EXPECT_EQ(pagina, !caso.libre);
  c.sinPaginaCalificacion = !pagina;

  // Which services are unrated, from the scales the run read: every scale of
  // the service empty (each limit below 0,005: it prints 0,00), or the
  // total's scale empty (no reference was built: every service and the total
  // unrated), or cooling where the zone's code leaves it out.
  auto vacia = [&b](int i) {
    for (int k = 0; k < 6; ++k)
      if (!(std::fabs(b.LimitesEscala(k)[static_cast<std::size_t>(i)]) < 0.005f)) return false;
    return true;
  };
  const bool sinEscala = vacia(0);
  // A tertiary free simulation builds no reference: it has no scale at all.
  EXPECT_EQ(sinEscala, caso.libre && terciario) << "the scale of the total";
  const auto [alfa, verano1, insular, exacta] = ClaseZona(caso.zona);
  std::map<std::string, bool> sinCalificar;
  for (const ServicioCalificado& s : kServiciosCalificados) {
    bool todas = true;
    for (int i : s.indicadores) todas = todas && vacia(i);
    // A dwelling has no lighting service.
    sinCalificar[s.escala] =
        (terciario || s.servicio != 5) && (sinEscala || todas || (s.servicio == 2 && exacta && caso.perfil <= 3));
  }
  // What the tables and the thermal model make of the class, by hand: a
  // dwelling's cooling in summer zone 1 and its heating in the alfa zones,
  // "8hB" cooling in the exact codes (never cooled, nor its reference);
  // the other tertiary profiles are cooled there and rated. A tertiary free
  // simulation rates nothing; a dwelling's is rated on its zone's table.
  if (!terciario && verano1) { EXPECT_TRUE(sinCalificar["REF"]); }
  if (!terciario && alfa) { EXPECT_TRUE(sinCalificar["CAL"]); }
  if (!terciario && !alfa) { EXPECT_FALSE(sinCalificar["CAL"]); }
  if (!terciario && !verano1) { EXPECT_FALSE(sinCalificar["REF"]); }
  if (caso.perfil == 3 && exacta) { EXPECT_TRUE(sinCalificar["REF"]); }
  if (caso.perfil > 3 && exacta && !caso.libre) { EXPECT_FALSE(sinCalificar["REF"]); }
  EXPECT_EQ(sinCalificar["ACS"], sinEscala);
  if (sinEscala) {
    for (const auto& [escala, fuera] : sinCalificar) { EXPECT_TRUE(fuera) << escala; }
  }
  // The alfa zones' heating scale of "Terciario 16h Carga interna Media":
  // bands above 0 that all print 0,00, as its reference heats next to
  // nothing: no letter.
  if (caso.perfil == 10 && caso.zona == "alfa1c") {
    float mayor = 0.0f;
    for (int k = 0; k < 6; ++k) mayor = std::max(mayor, b.LimitesEscala(k)[1]);
    std::cout << "[ escala diminuta ] " << caso.id << ": demanda de calefacción hasta " << mayor << "\n";
    EXPECT_GT(mayor, 0.0f) << "a scale of bands that print 0,00";
    EXPECT_TRUE(sinCalificar["CAL"]);
  }
  // Each letter on its own scale: unrated where that scale is empty (each
  // limit below 0,005) or the total's is, or for cooling where the zone's
  // code leaves it out; a service is unrated where all of its are.
  auto fueraIndicador = [&](int i) {
    return sinEscala || vacia(i) || (basicas::IndicadorDeRefrigeracion(i) && exacta && caso.perfil <= 3);
  };
  std::cout << "[ sin calificar ] " << caso.id << ":";
  for (const auto& [e, s] : sinCalificar) std::cout << " " << e << (s ? " ( - )" : " calificada");
  std::cout << "\n";

  // The results window: an unrated service shows «( - )» and no bands in both
  // ratings, its demand scale too; "Objeto y referencia" writes «( - )» in
  // its letter column.
  const Documento dc =
      Leer(carpeta / "database" /
               (terciario ? "CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS EXISTENTES.html"
                          : "PLANTILLA_CERTIFICADO_VIVIENDA.html"),
           certificado);
  const std::map<std::string, std::array<const char*, 2>> kLetrasCertificado = {
      {"CAL", {"W_EMI_CAL_CO2", "W_PRIM_CAL"}},
      {"REF", {"W__EMI_REF_CO2", "W_PRIM_REF"}},
      {"ACS", {"W__EMI_ACS_CO2", "W__PRIM_ACS"}},
      {"ILU", {"W__EMI_ILU_CO2", "W_ILU_REF"}}};
  const std::map<std::string, std::array<int, 2>> kFilasReferencia = {
      {"CAL", {7, 14}}, {"REF", {8, 15}}, {"ACS", {9, 16}}, {"ILU", {10, 17}}};
  for (const ServicioCalificado& s : kServiciosCalificados) {
    if (std::string(s.escala) == "ILU" && !terciario) continue;
    SCOPED_TRACE(s.nombre);
    for (int i = 0; i < 2; ++i) {
      const int indicador = s.porCalificacion[static_cast<std::size_t>(i)];
      const bool fuera = fueraIndicador(indicador);
      if (sinCalificar[s.escala]) { EXPECT_TRUE(fuera) << indicador; }
      const std::string clave = "R/" + std::to_string(i) + "/" + s.escala;
      const std::string impresa = Imprime(dc, kLetrasCertificado.at(s.escala)[static_cast<std::size_t>(i)]);
      // Without a rating page, the letter the rating stored is the one to print.
      const std::string letra = pagina ? LetraDe(c.Mostrado(clave)) : resultados::LetraCertificada(b, indicador);
      if (fuera) {
        if (pagina) {
          EXPECT_EQ(c.Mostrado(clave), "( - )");
          for (int k = 0; k < 7; ++k) EXPECT_EQ(c.Mostrado(clave + "/b" + std::to_string(k)), "") << clave << " " << k;
        }
        EXPECT_EQ(letra, "( - )") << clave;
        EXPECT_EQ(impresa, "( - )");
      } else {
        EXPECT_TRUE(EsLetra(letra) && letra != "( - )") << clave << ": " << letra;
        EXPECT_EQ(impresa, letra) << clave;
      }
      if (terciario && pagina) {
        const std::string celda =
            c.Mostrado("REF/4/" + std::to_string(kFilasReferencia.at(s.escala)[static_cast<std::size_t>(i)]));
        EXPECT_EQ(celda, fuera ? "( - )" : letra) << "Objeto y referencia, " << clave;
      }
    }
    // The demand scale of heating and cooling, and its letter in the files.
    if (s.demanda > 0) {
      const bool fuera = fueraIndicador(s.demanda);
      const std::string clave = std::string("R/0/") + (s.servicio == 1 ? "DC" : "DR");
      if (pagina) {
        if (fuera) EXPECT_EQ(c.Mostrado(clave), "( - )");
        else EXPECT_NE(LetraDe(c.Mostrado(clave)), "( - )");
        if (terciario) { EXPECT_EQ(c.Mostrado("REF/4/" + std::to_string(s.servicio)), LetraDe(c.Mostrado(clave))); }
      }
      EXPECT_EQ(Imprime(dc, s.servicio == 1 ? "DEM_GL_CAL" : "DEM_GL_REF") == "( - )", fuera) << clave;
    }
  }
  // A building without a scale prints no total letter nor figure.
  if (sinEscala)
    for (const char* n : {"EMI_GL_CO2", "PRIM_GL"}) { EXPECT_EQ(Imprime(dc, n), "( - )") << n; }

  // Totals: the scale's, the reference table's, the pie's and the
  // comparison's are the sum of the services the certification counts (the
  // monthly tables' year per m2, ventilation and a tertiary building's
  // lighting included) and never of an unrated one; the free simulation
  // counts every service. A building without a scale shows the sum, the
  // monthly table "Total", with no letter: its total scale says «( - )».
  std::map<std::string, bool> cuenta;
  for (const auto& [escala, fuera] : sinCalificar) cuenta[escala] = caso.libre || !fuera;
  for (const auto& [tipo, indicador, fila, item] : {std::tuple{4, 0, 12, 1}, std::tuple{2, 1, 19, 4}}) {
    SCOPED_TRACE(tipo);
    double suma = Valor(c.Mostrado("M/" + std::to_string(tipo) + "/3/14/3"));
    int sumandos = 1;
    for (const ServicioCalificado& s : kServiciosCalificados) {
      if (s.servicio == 5 && !terciario) continue;
      if (!cuenta[s.escala]) continue;
      suma += Valor(c.Mostrado("M/" + std::to_string(tipo) + "/" + std::to_string(s.servicio) + "/14/" +
                               (s.servicio == 5 ? "3" : "11")));
      ++sumandos;
    }
    const std::string& escalaTotal = c.Mostrado("R/" + std::to_string(indicador) + "/TOT");
    if (sinEscala && pagina) {
      EXPECT_EQ(escalaTotal, "( - )");
      for (int k = 0; k < 7; ++k) EXPECT_EQ(c.Mostrado("R/" + std::to_string(indicador) + "/TOT/b" + std::to_string(k)), "");
    }
    const std::string total =
        sinEscala || !pagina ? c.Mostrado("M/" + std::to_string(tipo) + "/0/14/11") : CifraDe(escalaTotal);
    std::cout << "[ a mano ] " << caso.id << ", total " << tipo << ": " << suma << " / " << total << "\n";
    EXPECT_TRUE(MismaCifra(total, Dos(suma), 0.005 * sumandos + 1e-6)) << total << " " << suma;
    if (terciario && v.count("REF/1/" + std::to_string(fila))) { EXPECT_EQ(c.Mostrado("REF/1/" + std::to_string(fila)), total); }
    if (v.count("PT/" + std::to_string(indicador)) && !c.Mostrado("PT/" + std::to_string(indicador)).empty()) {
      EXPECT_EQ(c.Mostrado("PT/" + std::to_string(indicador)), total) << "el panel «Total»";
    }
    // "Detalle": the title says the total, and its slices (none of an unrated
    // service) add up to it.
    const std::string det = "DET/" + std::to_string(item);
    EXPECT_NE(c.Mostrado(det + "/titulo").find(" " + total + " "), std::string::npos) << c.Mostrado(det + "/titulo");
    EXPECT_TRUE(MismaCifra(c.Mostrado(det + "/suma"), total, 0.005 * std::stoi(c.Mostrado(det + "/n")) + 1e-6))
        << c.Mostrado(det + "/suma") << " " << total;
    for (const auto& [rotulo, escala] : {std::pair{"Calef.", "CAL"}, std::pair{"Refrig.", "REF"},
                                         std::pair{"ACS", "ACS"}, std::pair{"Ilum.", "ILU"}})
      EXPECT_EQ(c.Mostrado(det + "/porciones").find(std::string(rotulo) + ";") != std::string::npos,
                cuenta[escala] && (terciario || std::string(escala) != "ILU"))
          << rotulo << ": " << c.Mostrado(det + "/porciones");
    // "Comparación": the base building's line, its total letter and figure.
    if (v.count("COMP/" + std::to_string(tipo))) {
      EXPECT_EQ(c.Mostrado("COMP/" + std::to_string(tipo)), "Base: " + c.Mostrado("R/" + std::to_string(indicador) + "/TOT"));
    }
  }

  // The certificate prints every letter and figure the window shows (HTML
  // and PDF); its unrated figures «( - )».
  Comprobar(dc, c);
  ComprobarPdf(dc, certificado);
  const std::string pdf = recorrido::TextoPdf(fs::path(certificado).replace_extension(".pdf"));
  bool algunaFuera = fueraIndicador(1) || fueraIndicador(2);
  for (const ServicioCalificado& s : kServiciosCalificados)
    if (terciario || s.servicio != 5)
      for (int i : s.porCalificacion) algunaFuera = algunaFuera || fueraIndicador(i);
  EXPECT_EQ(std::regex_search(pdf, std::regex("\\(\\s*-\\s*\\)")), algunaFuera);
  // No arrow points at a letter the building does not have.
  for (const char* flecha : {"IMG_GLOBAL_CO2.bmp", "IMG_PRIM_GL.bmp"}) {
    const std::string imagen = Imprime(dc, flecha);
    EXPECT_EQ(imagen.find("vacio.bmp") != std::string::npos, sinEscala) << flecha << ": " << imagen;
  }

  // The saved project and the exchange file: the window's letter, «A» for an
  // unrated service (the one place a letter differs).
  XMLResults x;
  const XMLNode proyecto = XMLNode::openFileHelper(guardado, "DatosEnergeticosDelEdificio", &x);
  ASSERT_FALSE(proyecto.isEmpty()) << guardado;
  const XMLNode vorda = proyecto.getChildNode("DatosPersonalizados").getChildNode("Vorda");
  ComprobarFichero(vorda, c, "proyecto guardado");
  const fs::path intercambio = fs::path(guardado).replace_extension("").string() + "_certi.xml";
  ASSERT_NO_FATAL_FAILURE(Convertir(carpeta / "proyectos", guardado, intercambio));
  const XMLNode epc = XMLNode::openFileHelper(intercambio, "DatosEnergeticosDelEdificio", &x);
  ComprobarFichero(epc, c, "fichero de intercambio");
  for (const XMLNode& raiz : {vorda, epc}) {
    for (const ServicioCalificado& s : kServiciosCalificados) {
      if (s.servicio == 5 && !terciario) continue;
      for (int i = 0; i < 2; ++i) {
        const char* grupo = i == 0 ? "Emisiones" : "EnergiaPrimariaNoRenovable";
        const int indicador = s.porCalificacion[static_cast<std::size_t>(i)];
        EXPECT_EQ(Hoja(raiz, {"Calificacion", grupo, s.hoja}),
                  fueraIndicador(indicador) ? "A" : resultados::LetraCertificada(b, indicador))
            << grupo << "/" << s.hoja;
      }
    }
    for (const auto& [hoja, indicador] : {std::pair{"Cal", 1}, std::pair{"Ref", 2}})
      EXPECT_EQ(Hoja(raiz, {"Calificacion", "Demanda", hoja}),
                fueraIndicador(indicador) ? "A" : resultados::LetraCertificada(b, indicador))
          << "Demanda/" << hoja;
    if (sinEscala)
      for (const char* grupo : {"Emisiones", "EnergiaPrimariaNoRenovable"}) {
        EXPECT_EQ(Hoja(raiz, {"Calificacion", grupo, "Tot"}), "A") << grupo;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(PorPerfilYZona, SinCalificarUnaSolaRegla,
                         ::testing::Range<std::size_t>(0, CasosSinCalificar().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return CasosSinCalificar()[i.param].id; });


// ---- "Comparación" of buildings with an unrated service -----------------------------------------

// The shop with «Uso» "8hB" in D1 (cooling unrated) and the block in Las
// Palmas, alfa3c (heating unrated), each with a variant "Mejora_1" whose
// envelope is a fifth better, certified from the main window. For each
// building the results window's scales show «( - )» for the unrated service;
// "Comparación" draws no letter for it: its rating lines write the building's
// total letter and rated figure, as the total scale does, and its total bars
// count only the rated services, worked by hand from the certified figures,
// for every result type and as savings. Each building's certificate prints
// the letters and the total its scales show.
struct CasoComparacion {
  const char* id;
  const char* fichero;
  int perfil;  // -1: the block's own
  const char* zona;
  const char* provincia;
  const char* fuera;  // the unrated service, by hand
};
const CasoComparacion kCasosComparacion[] = {
    {"Tienda8hBEnD1", "local_comercial.xml", 3, "D1", nullptr, "REF"},
    {"BloqueEnAlfa3c", "bloque_viviendas.xml", -1, "alfa3c", "Las Palmas", "CAL"},
};

class ComparacionSinCalificar : public DocumentoIgualQueVentanas {};

TEST_P(ComparacionSinCalificar, NiLetraNiTotalDelServicioSinCalificar) {
  const CasoComparacion& caso = kCasosComparacion[GetParam()];
  SCOPED_TRACE(caso.id);
  const bool terciario = caso.perfil >= 3;
  Caso preparado{caso.id, caso.id, kRecorrido / caso.fichero, [&caso](Edificio& e) {
                   if (caso.perfil >= 0) {
                     principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(caso.perfil));
                     DatosGenerales d = e.GetDatosGenerales();
                     d.PerfilUso = caso.perfil;
                     e.SetDatosGenerales(d);
                   }
                   Localizacion l = e.GetLocalizacion();
                   l.ZonaClimatica = caso.zona;
                   if (caso.provincia != nullptr) l.Provincia = caso.provincia;
                   e.SetLocalizacion(l);
                 }};
  ASSERT_NO_FATAL_FAILURE(Preparar(preparado));
  GestorEdifActivo& gestor = *form->Gestor;
  ASSERT_TRUE(gestor.ActivarEdificio("Viejo"));
  ASSERT_TRUE(gestor.DuplicarActivo());
  Edificio& mejora = *gestor.GetEdificio("Mejora_1");
  mejora.AsegurarCalculo();
  for (int k = 0; k < Edificio::NumComposiciones; ++k)
    if (composicion* c = mejora.GetComposicion(k); c != nullptr && c->U > 0.0f) c->U *= 0.8f;
  mejora.InvalidarResultados();
  ASSERT_TRUE(gestor.ActivarEdificio("Viejo"));
  form->ActualizandoListaEdificios = "Si";
  form->MostrarListaEdificios();
  form->ActualizandoListaEdificios = "No";
  form->BotonesEdificios(gestor.NumEdificios());
  host.Limpiar();
  const char* const nombres[2] = {"Viejo", "Mejora_1"};
  const char* const prefijos[2] = {"Base: ", "Mejora_1: "};

  // What each building's window shows: its scales' labels and bands, both
  // ratings; "Comparación": every chart's bars and the rating lines.
  Lugares v;
  std::map<std::string, std::vector<std::pair<std::string, double>>> barras;
  const bool nuevo = Activo().GetDatosGenerales().ModoTrabajo == "Nuevo";
  const std::string plantilla = terciario ? "CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS EXISTENTES.html"
                                          : "PLANTILLA_CERTIFICADO_VIVIENDA.html";
  const std::map<std::string, std::array<const char*, 2>> kLetrasDelCertificado = {
      {"CAL", {"W_EMI_CAL_CO2", "W_PRIM_CAL"}},
      {"REF", {"W__EMI_REF_CO2", "W_PRIM_REF"}},
      {"ACS", {"W__EMI_ACS_CO2", "W__PRIM_ACS"}},
      {"ILU", {"W__EMI_ILU_CO2", "W_ILU_REF"}},
      {"TOT", {"EMI_GL_CO2", "PRIM_GL"}}};  // the total's figure
  {
    AlMostrarModal modal;
    fs::path pdf;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      ASSERT_TRUE(Ver(r.RGCalificacion));
      for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ElegirItem(r.RGEdificio, i));
        ASSERT_EQ(&Activo(), gestor.GetEdificio(nombres[i]));
        for (int k = 0; k < 2; ++k) {
          ASSERT_TRUE(ElegirItem(r.RGCalificacion, k));
          const std::vector<TResultadosT::Escala*> escalas = EscalasDe(r);
          for (std::size_t s = 0; s < escalas.size(); ++s) {
            const std::string clave = std::to_string(i) + "/R/" + std::to_string(k) + "/" + kEscalas[s];
            v[clave] = escalas[s]->Panel->Visible() ? escalas[s]->Letra->Caption() : "";
            int bandas = 0;
            for (std::size_t b = 0; b < 7; ++b) bandas += escalas[s]->Bandas[b]->Visible() ? 1 : 0;
            v[clave + "/bandas"] = std::to_string(bandas);
          }
        }
        // The certificate of the building shown: its service letters.
        ASSERT_TRUE(ElegirItem(r.RGCalificacion, 0));
        ASSERT_TRUE(Pulsar(r.SBImpresor));
        const Documento d = Leer(carpeta / "database" / plantilla, fs::path(pdf).replace_extension(".html"));
        for (const auto& [escala, marcas] : kLetrasDelCertificado)
          for (int k = 0; k < 2; ++k)
            v[std::to_string(i) + "/C/" + std::to_string(k) + "/" + escala] =
                Imprime(d, marcas[static_cast<std::size_t>(k)]);
      }
      ASSERT_TRUE(ElegirItem(r.RGEdificio, 0));
      ASSERT_TRUE(r.TSComparacion->TabVisible());
      ASSERT_TRUE(Ver(r.TSComparacion));
      const std::pair<const char*, ui::TChart*> graficas[] = {
          {"CAL", r.ChartEmisionesCale}, {"REF", r.ChartEmisionesRefri}, {"ACS", r.ChartEmisionesACS},
          {"VEN", r.ChartEmisionesVent}, {"TOT", r.ChartEmisionesTotales}};
      for (int valor = 0; valor < 2; ++valor) {
        ASSERT_TRUE(ElegirItem(r.RGTipoValor, valor));
        for (int tipo = 0; tipo < 5; ++tipo) {
          ASSERT_TRUE(ElegirItem(r.RGTipoResul, tipo));
          const std::string t = std::to_string(valor) + "/" + std::to_string(tipo);
          for (const auto& [nombre, g] : graficas) {
            auto& lista = barras[t + "/" + nombre];
            const ui::TChartSeries* s = g->Series(0);
            for (int k = 0; k < s->Count(); ++k) lista.push_back({s->Labels(k), s->YValue(k)});
          }
          const ui::TLabel* lineas[2] = {r.LabelLetraActual, r.LabelLetraMejorado1};
          for (int i = 0; i < 2; ++i)
            v[t + "/linea/" + std::to_string(i)] = lineas[i]->Visible() ? lineas[i]->Caption() : "";
        }
      }
      ASSERT_TRUE(ElegirItem(r.RGTipoValor, 0));
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    for (int i = 0; i < 2; ++i) modal.Luego("Impresor", ImprimirEn(nuevo ? "Pnuevo1" : "PExistente", &pdf));
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
  }
  ASSERT_FALSE(HasFatalFailure());

  // The totals by hand, per building and result type: the services the
  // certification counts (never the unrated one), unrounded, then rounded.
  std::array<std::array<double, 5>, 2> totales{};
  std::array<std::array<double, 5>, 2> fueraDe{};  // the unrated service's figure
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(nombres[i]);
    const Edificio& e = *gestor.GetEdificio(nombres[i]);
    ASSERT_TRUE(e.TieneResultados()) << Mensajes();
    const BaseCalculo b = e.GetCalculo()->Base();
    auto vacia = [&b](int ind) {
      for (int k = 0; k < 6; ++k)
        if (b.LimitesEscala(k)[static_cast<std::size_t>(ind)] != 0.0f) return false;
      return true;
    };
    ASSERT_FALSE(vacia(0)) << "the run read no scale";
    const std::string zona = caso.zona;
    const bool exacta = zona == "C1" || zona == "D1" || zona == "E1";
    std::map<std::string, bool> sinCalificar;
    for (const ServicioCalificado& s : kServiciosCalificados) {
      bool todas = true;
      for (int ind : s.indicadores) todas = todas && vacia(ind);
      sinCalificar[s.escala] = (terciario || s.servicio != 5) &&
                               (todas || (s.servicio == 2 && exacta && e.GetDatosGenerales().PerfilUso <= 3));
    }
    for (const ServicioCalificado& s : kServiciosCalificados)
      EXPECT_EQ(sinCalificar[s.escala], std::string(s.escala) == caso.fuera) << s.nombre;

    // The scales: «( - )» and no band for the unrated service; a rated one
    // shows the letter the certification stored; the total's letter too.
    const std::map<std::string, std::array<int, 2>> indicadores = {
        {"CAL", {3, 6}}, {"REF", {4, 7}}, {"ACS", {5, 8}}, {"ILU", {10, 11}}, {"TOT", {0, 9}}};
    for (const auto& [escala, ind] : indicadores) {
      if (escala == "ILU" && !terciario) continue;
      for (int k = 0; k < 2; ++k) {
        const std::string clave = std::to_string(i) + "/R/" + std::to_string(k) + "/" + escala;
        const std::string letra = resultados::LetraCertificada(b, ind[static_cast<std::size_t>(k)]);
        const std::string impresa = v.at(std::to_string(i) + "/C/" + std::to_string(k) + "/" + escala);
        EXPECT_EQ(impresa, escala == "TOT" ? CifraDe(v.at(clave)) : LetraDe(v.at(clave))) << "certificado, " << clave;
        if (escala == caso.fuera) {
          EXPECT_EQ(v.at(clave), "( - )") << clave;
          EXPECT_EQ(v.at(clave + "/bandas"), "0") << clave;
          EXPECT_EQ(letra, "( - )") << clave;
        } else {
          EXPECT_EQ(LetraDe(v.at(clave)), letra) << clave << ": " << v.at(clave);
          EXPECT_NE(std::string("ABCDEFG").find(letra), std::string::npos) << clave << ": " << letra;
          EXPECT_EQ(letra.size(), 1u) << clave;
        }
      }
    }
    // The demand scale of the unrated service.
    EXPECT_EQ(v.at(std::to_string(i) + "/R/0/" + (std::string(caso.fuera) == "CAL" ? "DC" : "DR")), "( - )");

    for (int tipo = 0; tipo < 5; ++tipo) {
      const std::array<float, 5> f = resultados_prueba::ServiciosDelTipo(b, tipo);
      const std::array<double, 5> a = {f[0], f[1], f[2], f[3], f[4]};
      const bool cuenta[5] = {!sinCalificar["CAL"], !sinCalificar["REF"], true, true,
                              terciario && !sinCalificar["ILU"]};
      double suma = 0;
      for (std::size_t s = 0; s < 5; ++s)
        if (cuenta[s]) suma += a[s];
      totales[static_cast<std::size_t>(i)][static_cast<std::size_t>(tipo)] = suma;
      fueraDe[static_cast<std::size_t>(i)][static_cast<std::size_t>(tipo)] =
          a[std::string(caso.fuera) == "CAL" ? 0 : 1];
      std::cout << "[ a mano ] " << caso.id << " " << nombres[i] << ", tipo " << tipo << ": " << a[0] << " " << a[1]
                << " " << a[2] << " " << a[3] << " " << a[4] << " -> " << suma << "\n";
    }
    // The rated indicators are the hand totals of CO2 and primary energy.
    EXPECT_NEAR(b.EmisionesTotales, totales[static_cast<std::size_t>(i)][4], 1e-3);
    EXPECT_NEAR(b.EPriNoRTotales, totales[static_cast<std::size_t>(i)][2], 1e-3);
  }
  // The variant is another building, not a copy of the figures.
  EXPECT_NE(Dos(totales[0][4]), Dos(totales[1][4]));

  for (int tipo = 0; tipo < 5; ++tipo) {
    SCOPED_TRACE(tipo);
    const std::string t = "/" + std::to_string(tipo);
    // Absolute values: one bar per building, labelled as the building list
    // names it; the total bar the hand total.
    const auto& total = barras.at("0" + t + "/TOT");
    ASSERT_EQ(total.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      const auto [etiqueta, valor] = total[static_cast<std::size_t>(i)];
      EXPECT_EQ(etiqueta, i == 0 ? "Base" : "Mejora_1");
      const double mano = totales[static_cast<std::size_t>(i)][static_cast<std::size_t>(tipo)];
      EXPECT_EQ(Dos(valor), Dos(mano)) << nombres[i];
      // Had the unrated service been counted, the bar would say otherwise.
      const double con = mano + fueraDe[static_cast<std::size_t>(i)][static_cast<std::size_t>(tipo)];
      if (Dos(con) != Dos(mano)) { EXPECT_NE(Dos(valor), Dos(con)) << nombres[i]; }
      // The unrated service's own chart shows its consumption, not a rating.
      const auto& propia = barras.at("0" + t + "/" + caso.fuera);
      ASSERT_EQ(propia.size(), 2u);
      EXPECT_EQ(Dos(propia[static_cast<std::size_t>(i)].second),
                Dos(fueraDe[static_cast<std::size_t>(i)][static_cast<std::size_t>(tipo)]));
    }
    // Savings of the total: (base - variant) x 100 / base, of the figures
    // the bars show.
    const auto& ahorro = barras.at("1" + t + "/TOT");
    ASSERT_EQ(ahorro.size(), 2u);
    const double base = Valor(Dos(totales[0][static_cast<std::size_t>(tipo)]));
    const double variante = Valor(Dos(totales[1][static_cast<std::size_t>(tipo)]));
    EXPECT_NEAR(ahorro[0].second, 0.0, 1e-6);
    if (base > 0) { EXPECT_NEAR(ahorro[1].second, (base - variante) * 100.0 / base, 1e-3); }

    // The rating lines, only for CO2 and non-renewable primary energy: the
    // building's total scale as it shows it, letter and figure; never «( - )».
    for (int valor = 0; valor < 2; ++valor)
      for (int i = 0; i < 2; ++i) {
        const std::string linea = v.at(std::to_string(valor) + t + "/linea/" + std::to_string(i));
        if (tipo != 4 && tipo != 2) {
          EXPECT_EQ(linea, "");
          continue;
        }
        const std::string escala = v.at(std::to_string(i) + "/R/" + (tipo == 4 ? "0" : "1") + "/TOT");
        EXPECT_EQ(linea, prefijos[i] + escala);
        EXPECT_EQ(CifraDe(escala), Dos(totales[static_cast<std::size_t>(i)][static_cast<std::size_t>(tipo)]));
        EXPECT_EQ(linea.find("( - )"), std::string::npos) << linea;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(TiendaYBloque, ComparacionSinCalificar,
                         ::testing::Range<std::size_t>(0, std::size(kCasosComparacion)),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return kCasosComparacion[i.param].id; });

// ---- The scale of the building shown ---------------------------------------------------------

// The new shop with an existing copy of it brought in with "Añadir": in the
// results window each building's scales show its own bands (F and G only for
// the existing one) and each box stands beside its own letter's band, whichever
// building the selector showed first. Pictures of both.
class CapturasEscalaDelEdificioMostrado : public DocumentoIgualQueVentanas {};

TEST_F(CapturasEscalaDelEdificioMostrado, AnadirUnExistenteCadaEscalaConSusBandas) {
  if (!ui::prueba::PantallaX()) GTEST_SKIP() << "sin pantalla X";
  ASSERT_NO_FATAL_FAILURE(AbrirFixture(kRecorrido / "local_comercial.xml"));
  if (!form->DatosAdministrativosCompletos()) {
    ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
  }
  ASSERT_EQ(Activo().GetDatosGenerales().ModoTrabajo, "Nuevo");
  std::optional<std::string> texto = rtl::LeerFichero(kRecorrido / "local_comercial.xml");
  ASSERT_TRUE(texto);
  const std::string nuevo = "<TipoCertificado name=\"ProyectoNuevaConstruccion\"/>";
  const std::size_t p = texto->find(nuevo);
  ASSERT_NE(p, std::string::npos);
  texto->replace(p, nuevo.size(), "<TipoCertificado name=\"Existente\"/>");
  const fs::path existente = carpeta / "proyectos" / "tienda_existente.xml";
  ASSERT_TRUE(rtl::EscribirFicheroSeguro(existente, *texto, nullptr));
  host.FicheroAbrir(existente.string());
  ASSERT_TRUE(Pulsar(form->SpeedButton4));
  ASSERT_EQ(form->Gestor->NumEdificios(), 2) << Mensajes();
  host.Limpiar();

  AlMostrarModal modal;
  int vistas = 0;
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    auto& r = dynamic_cast<TResultadosT&>(f);
    EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
    ASSERT_TRUE(Ver(r.RGCalificacion));
    // Base, the added building, and the base again.
    for (int i : {0, 1, 0}) {
      ASSERT_TRUE(ElegirItem(r.RGEdificio, i));
      const Edificio& e = Activo();
      ASSERT_TRUE(e.TieneResultados()) << i;
      const bool existe = e.GetDatosGenerales().ModoTrabajo == "Existente";
      EXPECT_EQ(existe, i == 1);
      for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(ElegirItem(r.RGCalificacion, k));
        for (TResultadosT::Escala* s : EscalasDe(r)) {
          SCOPED_TRACE(std::to_string(i) + " " + std::to_string(k) + " " + s->Panel->Name());
          if (!s->Panel->Visible()) continue;
          // No F or G band on a new building's scale; the existing shop's
          // total scale ends at G.
          for (std::size_t b : {5u, 6u}) {
            if (!existe) {
              EXPECT_FALSE(s->Bandas[b]->Visible()) << b;
            }
            if (existe && s == &r.COTotal) {
              EXPECT_TRUE(s->Bandas[b]->Visible()) << b;
            }
          }
          const std::string letra = LetraDe(s->Letra->Caption());
          if (letra.size() != 1) continue;
          const std::size_t banda = std::string("ABCDEFG").find(letra[0]);
          ASSERT_NE(banda, std::string::npos) << letra;
          EXPECT_TRUE(s->Bandas[banda]->Visible()) << s->Letra->Caption();
          EXPECT_FALSE(s->Bandas[banda]->Caption().empty()) << s->Letra->Caption();
          EXPECT_EQ(s->Panel->Top(), s->Bandas[banda]->Top() - 16) << s->Letra->Caption();
        }
      }
      ASSERT_TRUE(ElegirItem(r.RGCalificacion, 0));
      if (vistas < 2) {
        EXPECT_FALSE(ui::prueba::Capturar(r, i == 1 ? "resultados_anadido_existente" : "resultados_anadido_base").empty());
      }
      ++vistas;
    }
    ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  EXPECT_EQ(vistas, 3);
}


// ---- Bands that print apart ------------------------------------------------------------------

// The numbers of a band text, in order ("B: 0,002 < 0,003", "0,002 <= B <0,003").
std::vector<std::string> NumerosDeBanda(const std::string& t) {
  static const std::regex numero("-?[0-9]+(,[0-9]+)?");
  std::vector<std::string> n;
  for (auto it = std::sregex_iterator(t.begin(), t.end(), numero); it != std::sregex_iterator(); ++it)
    n.push_back(it->str());
  return n;
}

// The limits a scale writes, each once, from its band texts (A|B first).
std::vector<std::string> LimitesEscritos(const std::vector<std::string>& bandas) {
  std::vector<std::string> l;
  for (const std::string& b : bandas) {
    const std::vector<std::string> n = NumerosDeBanda(b);
    if (!n.empty()) l.push_back(n.back());
  }
  // The last band ("E: >= x", "G >= x") repeats the limit before it.
  if (l.size() >= 2 && l[l.size() - 1] == l[l.size() - 2]) l.pop_back();
  return l;
}

// The limits of column `columna` of the scale as written: each within half
// its last place of the run's limit; adjacent limits that differ written
// apart; and with one decimal fewer (down to `minimo`) two of them would
// read alike: the fewest decimals that tell them apart.
void ComprobarBandas(const std::vector<std::string>& escritos, const BaseCalculo& b, int columna, int minimo) {
  ASSERT_GE(escritos.size(), 4u);
  std::vector<double> L;
  for (std::size_t k = 0; k < escritos.size(); ++k)
    L.push_back(b.LimitesEscala(static_cast<int>(k))[static_cast<std::size_t>(columna)]);
  const std::size_t coma = escritos[0].find(',');
  const int d = coma == std::string::npos ? 0 : static_cast<int>(escritos[0].size() - coma - 1);
  EXPECT_GE(d, minimo);
  for (std::size_t k = 0; k < escritos.size(); ++k) {
    SCOPED_TRACE(escritos[k]);
    const std::size_t c = escritos[k].find(',');
    EXPECT_EQ(c == std::string::npos ? 0 : static_cast<int>(escritos[k].size() - c - 1), d);
    EXPECT_NEAR(Valor(escritos[k]), L[k], 0.5 * std::pow(10.0, -d) + 1e-6);
    if (k > 0 && L[k] != L[k - 1]) {
      EXPECT_NE(escritos[k], escritos[k - 1]);
    }
  }
  if (d > minimo) {
    const double paso = std::pow(10.0, d - 1);
    bool juntas = false;
    for (std::size_t k = 1; k < L.size(); ++k)
      juntas = juntas || (L[k] != L[k - 1] && std::round(L[k] * paso) == std::round(L[k - 1] * paso));
    EXPECT_TRUE(juntas) << "con " << d - 1 << " decimales ya se distinguen";
  }
}

// The shop in Las Palmas in zone alfa2c, «Terciario 8h Carga interna Alta»:
// its reference heats next to nothing, so its heating demand's limits are a
// few thousandths of a kWh/m2 (above 0,005 at G, so it is rated) and its
// letter E. Every scale the results window draws, in both ratings, and every
// scale the certificate prints writes its bands with the fewest decimals at
// which adjacent limits differ (one at least, two for lighting), each band
// apart from the next; the letters stay the rating's.
class BandasQueSeDistinguen : public DocumentoIgualQueVentanas {};

// The road's shop moved to Las Palmas, zone alfa2c, «Terciario 8h Carga
// interna Alta» (item 5 of the use list).
void TiendaEnAlfa2c(Edificio& e) {
  principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(5));
  DatosGenerales d = e.GetDatosGenerales();
  d.PerfilUso = 5;
  e.SetDatosGenerales(d);
  Localizacion l = e.GetLocalizacion();
  l.Provincia = "Las Palmas";
  l.Municipio = "Palmas de Gran Canaria (Las)";
  l.asnm = 13;
  l.latitud = 28.1f;
  l.zona_radiante = "V";
  l.ZonaClimatica = "alfa2c";
  e.SetLocalizacion(l);
}

TEST_F(BandasQueSeDistinguen, LaTiendaDeLasPalmasEnAlfa2c) {
  const Caso caso{"TiendaAlfa2c8hA", "tienda en Las Palmas (alfa2c), 8h carga interna alta",
                  kRecorrido / "local_comercial.xml", TiendaEnAlfa2c};
  ASSERT_NO_FATAL_FAILURE(Preparar(caso));
  Lugares v;
  fs::path certificado, informe;
  ASSERT_NO_FATAL_FAILURE(Certificar(v, certificado, informe, carpeta / "proyectos" / "alfa2c.xml"));
  const BaseCalculo b = Activo().GetCalculo()->Base();
  // The heating demand's scale: limits in thousandths of a kWh/m2, rated E.
  float mayor = 0.0f;
  for (int k = 0; k < 6; ++k) mayor = std::max(mayor, b.LimitesEscala(k)[1]);
  EXPECT_GT(mayor, 0.005f);
  EXPECT_LT(b.LimitesEscala(3)[1], 0.05f);
  EXPECT_EQ(resultados::LetraCertificada(b, 1), "E");
  EXPECT_EQ(LetraDe(v.at("R/0/DC")), "E");
  int escalas = 0;
  for (int i = 0; i < 2; ++i)
    for (int s = 0; s < 7; ++s) {
      const std::string clave = "R/" + std::to_string(i) + "/" + kEscalas[s];
      SCOPED_TRACE(clave);
      if (v.at(clave + "/vis") != "1" || v.at(clave + "/b0").empty()) continue;
      std::vector<std::string> bandas;
      for (int k = 0; k < 7; ++k) bandas.push_back(v.at(clave + "/b" + std::to_string(k)));
      // The column of the scale's limits, and its letter, as the rating keeps them.
      const int columnas[2][7] = {{1, 2, 3, 4, 5, 10, 0}, {1, 2, 6, 7, 8, 11, 9}};
      const int columna = columnas[i][s];
      ComprobarBandas(LimitesEscritos(bandas), b, columna, s == 5 ? 2 : 1);
      EXPECT_EQ(LetraDe(v.at(clave)), resultados::LetraCertificada(b, columna));
      ++escalas;
    }
  EXPECT_GE(escalas, 12);
  // The certificate's scales: energy, CO2 and both demands.
  const Documento dc =
      Leer(carpeta / "database" / "CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS EXISTENTES.html", certificado);
  struct EscalaImpresa {
    int columna;
    std::array<const char*, 7> nombres;
  };
  const EscalaImpresa impresas[] = {
      {9, {"LIMAEPNR", "MINBEPNR", "MINCEPNR", "MINDEPNR", "MINEEPNR", "MINFEPNR", "MINGEPNR"}},
      {0, {"LIMACO2", "MINBCO2", "MINCCO2", "MINDCO2", "MINECO2", "MINFCO2", "MINGCO2"}},
      {0, {"LIM_A_P1", "MIN_B_P1", "MIN_C_P1", "MIN_D_P1", "MIN_E_P1", "MIN_F_P1", "MIN_G_P1"}},
      {9, {"LIM_A_P2", "MIN_B_P2", "MIN_C_P2", "MIN_D_P2", "MIN_E_P2", "MIN_F_P2", "MIN_G_P2"}},
      {1, {"LIM_A_P3", "MIN_B_P3", "MIN_C_P3", "MIN_D_P3", "MIN_E_P3", "MIN_F_P3", "MIN_G_P3"}},
      {2, {"LIM_A_P4", "MIN_B_P4", "MIN_C_P4", "MIN_D_P4", "MIN_E_P4", "MIN_F_P4", "MIN_G_P4"}}};
  for (const EscalaImpresa& e : impresas) {
    SCOPED_TRACE(e.nombres[0]);
    std::vector<std::string> bandas;
    for (const char* n : e.nombres) bandas.push_back(Imprime(dc, n));
    ASSERT_NE(bandas[0], "<no impreso>");
    ComprobarBandas(LimitesEscritos(bandas), b, e.columna, 1);
  }
  // The window's heating demand bands, as the certificate's.
  std::vector<std::string> ventana, documento;
  for (int k = 0; k < 7; ++k) ventana.push_back(v.at("R/0/DC/b" + std::to_string(k)));
  for (const char* n : impresas[4].nombres) documento.push_back(Imprime(dc, n));
  EXPECT_EQ(LimitesEscritos(ventana), LimitesEscritos(documento));
  std::cout << "[ bandas ] " << v.at("R/0/DC") << ": " << v.at("R/0/DC/b0") << " | " << v.at("R/0/DC/b1") << " | "
            << v.at("R/0/DC/b2") << " | " << v.at("R/0/DC/b3") << " | " << v.at("R/0/DC/b4") << "\n";
}

// ---- A save from the main window -----------------------------------------------------------

// The road's shop certified and saved from its results window, reopened with
// the main window's "Abrir" and saved with its "Guardar", nothing changed:
// the same file, every result leaf in it.
class GuardarDesdeLaVentanaPrincipal : public DocumentoIgualQueVentanas {};

TEST_F(GuardarDesdeLaVentanaPrincipal, ReabiertoYGuardadoSinCambiosConservaLosResultados) {
  ASSERT_NO_FATAL_FAILURE(Preparar(Casos()[0]));
  Lugares v;
  fs::path certificado, informe;
  const fs::path guardado = carpeta / "proyectos" / "tienda_certificada.xml";
  ASSERT_NO_FATAL_FAILURE(Certificar(v, certificado, informe, guardado));
  const std::optional<std::string> original = rtl::LeerFichero(guardado);
  ASSERT_TRUE(original);
  ASSERT_NE(original->find("<Indicadores>"), std::string::npos);
  // The compliance window read after the save marked the project changed:
  // the open asks first, and is told not to save.
  host.Limpiar();
  host.Responder(rtl::Respuesta::No);
  ASSERT_NO_FATAL_FAILURE(AbrirConBoton(guardado));
  ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
  EXPECT_NE(host.mensajes[0].texto.find("¿Quiere guardar el proyecto"), std::string::npos);
  ASSERT_FALSE(Activo().TieneResultados());
  ASSERT_NE(Activo().GetCifrasLeidas(), nullptr);
  host.Limpiar();
  const fs::path reabierto = carpeta / "proyectos" / "tienda_reabierta.xml";
  host.FicheroGuardar(reabierto.string());
  ASSERT_TRUE(Pulsar(form->SBGuardar));
  EXPECT_EQ(form->NombreFichero, reabierto.string()) << Mensajes();
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  const std::optional<std::string> otra = rtl::LeerFichero(reabierto);
  ASSERT_TRUE(otra);
  EXPECT_TRUE(*otra == *original) << "el fichero guardado de nuevo no es el certificado";
}

// The alfa2c shop's results window, for the eye: its heating demand scale
// with bands that read apart.
class CapturasBandasQueSeDistinguen : public DocumentoIgualQueVentanas {};

TEST_F(CapturasBandasQueSeDistinguen, TiendaDeLasPalmasEnAlfa2c) {
  if (!ui::prueba::PantallaX()) GTEST_SKIP() << "sin pantalla X";
  ASSERT_NO_FATAL_FAILURE(AbrirFixture(kRecorrido / "local_comercial.xml"));
  if (!form->DatosAdministrativosCompletos()) {
    ASSERT_NO_FATAL_FAILURE(CompletarCertificador());
  }
  TiendaEnAlfa2c(Activo());
  form->MostrarDatosGenerales();
  host.Limpiar();
  AlMostrarModal modal;
  bool vista = false;
  modal.Luego("ResultadosT", [&](ui::TForm& f) {
    auto& r = dynamic_cast<TResultadosT&>(f);
    EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
    ASSERT_TRUE(Ver(r.RGCalificacion));
    EXPECT_FALSE(ui::prueba::Capturar(r, "resultados_bandas_alfa2c").empty());
    vista = true;
    ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSResultados));
  EXPECT_TRUE(vista) << Mensajes();
}

}  // namespace
}  // namespace documento_ventanas
