// The breakdown of a building's annual results by service, carrier and
// envelope element.

#include "app/engine/resultados/resultados_desglose.h"

#include <charconv>
#include <cmath>

#include "app/engine/calculo.h"
#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/resultados/resultados_comun.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/model/edificio.h"
#include "platform/rtl/numeros.h"

namespace desglose {

// ---------------------------------------------------------------------------
// Kind of result and conversion
// ---------------------------------------------------------------------------

Salida ClaveSalida(int item) {
  switch (item) {
    case 0:
      return Salida::Demanda;
    case 1:
      return Salida::Emisiones;
    case 2:
      return Salida::EnergiaPrimaria;
    case 3:
      return Salida::EnergiaPrimariaRenovable;
    case 4:
      return Salida::EnergiaPrimariaNoRenovable;
    default:
      return Salida::Fuentes;
  }
}

const char* TextoClave(Salida s) {
  switch (s) {
    case Salida::Demanda:
      return "Demanda";
    case Salida::Emisiones:
      return "Emisiones";
    case Salida::EnergiaPrimaria:
      return "EnergiaPrimaria";
    case Salida::EnergiaPrimariaRenovable:
      return "EnergiaPrimariaRenovable";
    case Salida::EnergiaPrimariaNoRenovable:
      return "EnergiaPrimariaNoRenovable";
    case Salida::Fuentes:
      break;
  }
  return "Fuentes";
}

namespace {

float Cociente(float indicador, float demanda) { return demanda > 0 ? indicador / demanda : 0.0f; }

}  // namespace

Factores FactoresConversion(const BaseCalculo& b, Salida s) {
  const float dc = b.DemandaCalefaccion[0], dr = b.DemandaRefrigeracion[0];
  switch (s) {
    case Salida::Emisiones:
      return {Cociente(b.EmisionesCalefaccion[0], dc), Cociente(b.EmisionesRefrigeracion[0], dr)};
    case Salida::EnergiaPrimaria:
      return {Cociente(b.EPTotalCalefaccion[0], dc), Cociente(b.EPTotalRefrigeracion[0], dr)};
    case Salida::EnergiaPrimariaRenovable:
      return {Cociente(b.EPRCalefaccion[0], dc), Cociente(b.EPRRefrigeracion[0], dr)};
    case Salida::EnergiaPrimariaNoRenovable:
      return {Cociente(b.EPriNoRCalefaccion[0], dc), Cociente(b.EPriNoRRefrigeracion[0], dr)};
    case Salida::Demanda:
    case Salida::Fuentes:
      break;
  }
  return {1.0f, 1.0f};
}

// ---------------------------------------------------------------------------
// Inputs and the walk over hours and series
// ---------------------------------------------------------------------------

bool EntradasDe(const Edificio& e, Entradas& ent) {
  ent = Entradas{};
  const calculo* c = e.GetCalculo();
  if (c == nullptr || e.NumRecintos() < 1) return false;
  const Recinto* r = e.GetRecinto(0);
  if (r == nullptr) return false;
  ent.series = &c->SeriesDesglose;
  ent.area = r->Suelo_habitable_m2;
  ent.calefaccionHoraria = &r->DemandaCalefaccionHoraria;
  ent.refrigeracionHoraria = &r->DemandaRefrigeracionHoraria;
  ent.demandaCalefaccion = c->Base().DemandaCalefaccion[0];
  ent.demandaRefrigeracion = c->Base().DemandaRefrigeracion[0];
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos* h = e.GetHuecos(g);
    ent.grupos.push_back(h != nullptr ? h->Nombre_hueco : std::string());
  }
  return true;
}

int ClaseDeGrupo(const std::string& grupo) {
  static const char* const kGrupos[] = {"Opacos", "SemiTransp.", "Ventilacion", "PuentesT", "CargaInterna"};
  for (int i = 0; i < kClasesRefrigeracion; ++i)
    if (grupo == kGrupos[i]) return i;
  return -1;
}

namespace {

bool Utilizables(const Entradas& e) {
  return e.series != nullptr && e.calefaccionHoraria != nullptr && e.refrigeracionHoraria != nullptr && e.area > 0;
}

// A series that takes part in a view, with the place its values go to
// (-1: nowhere).
struct Tomada {
  const Valores* serie;
  int destino;
};

// Walks the hours of the year (outer) and the series (inner, in recorder
// order): `calor(destino, v)` for a value below 0 in an hour that needs
// heating, `frio(destino, v)` for a value above 0 in an hour that needs
// cooling.
template <typename Calor, typename Frio>
void Recorrer(const Entradas& e, const std::vector<Tomada>& series, Calor calor, Frio frio) {
  const SerieHoraria& dc = *e.calefaccionHoraria;
  const SerieHoraria& dr = *e.refrigeracionHoraria;
  for (int h = 1; h <= kHorasAno; ++h) {
    const bool horaCalor = dc[static_cast<std::size_t>(h)] < 0;
    const bool horaFrio = dr[static_cast<std::size_t>(h)] > 0;
    if (!horaCalor && !horaFrio) continue;
    for (const Tomada& t : series) {
      if (t.destino < 0) continue;
      const float v = t.serie->ValorHora[static_cast<std::size_t>(h)];
      if (horaCalor && v < 0) calor(t.destino, v);
      if (horaFrio && v > 0) frio(t.destino, v);
    }
  }
}

// The series of a recorder whose group is `grupo` (or of any class with
// kTodas), each with the place `destino(serie)` gives.
inline constexpr int kTodas = -1;
template <typename Destino>
std::vector<Tomada> Tomar(const Registrador& r, int clase, Destino destino) {
  std::vector<Tomada> v;
  for (const auto& [nombre, serie] : r) {
    const int c = ClaseDeGrupo(serie.Grupo);
    if (c < 0 || (clase != kTodas && c != clase)) continue;
    v.push_back({&serie, destino(serie, c)});
  }
  return v;
}

// Heat lost in heating hours (a negative sum of Wh) as kWh/m2, and heat
// gained in cooling hours.
float CalorPorM2(float suma, float area) { return static_cast<float>(-static_cast<double>(suma) * 0.001 / area); }
float FrioPorM2(float suma, float area) { return static_cast<float>(static_cast<double>(suma) * 0.001 / area); }

}  // namespace

Clases CalcularClases(const Entradas& e) {
  Clases c;
  if (!Utilizables(e)) return c;
  std::array<float, kClasesRefrigeracion> calor{}, frio{};
  Recorrer(
      e, Tomar(*e.series, kTodas, [](const Valores&, int clase) { return clase; }),
      [&](int clase, float v) {
        if (clase < kClasesCalefaccion) calor[static_cast<std::size_t>(clase)] += v;
      },
      [&](int clase, float v) { frio[static_cast<std::size_t>(clase)] += v; });

  float suma = 0;
  for (int i = 0; i < kClasesCalefaccion; ++i) {
    c.calefaccion[static_cast<std::size_t>(i)] = CalorPorM2(calor[static_cast<std::size_t>(i)], e.area);
    suma += c.calefaccion[static_cast<std::size_t>(i)];
  }
  c.ajusteCalefaccion = suma > 0 ? e.demandaCalefaccion / suma : 0.0f;
  for (float& v : c.calefaccion) v *= c.ajusteCalefaccion;

  suma = 0;
  for (int i = 0; i < kClasesRefrigeracion; ++i) {
    c.refrigeracion[static_cast<std::size_t>(i)] = FrioPorM2(frio[static_cast<std::size_t>(i)], e.area);
    suma += c.refrigeracion[static_cast<std::size_t>(i)];
  }
  c.ajusteRefrigeracion = suma > 0 ? e.demandaRefrigeracion / suma : 0.0f;
  for (float& v : c.refrigeracion) v *= c.ajusteRefrigeracion;
  return c;
}

// ---------------------------------------------------------------------------
// Titles
// ---------------------------------------------------------------------------

std::string LineaTitulo(const std::string& prefijo, float valor, const std::string& sufijo) {
  return prefijo + rtl::FormatFixed(std::isfinite(valor) ? valor : 0.0f, 5, 2, ',') + sufijo;
}

namespace {

struct Textos {
  const char* calor;
  const char* frio;
  const char* juntos;
  const char* sufijo;
};

// Title lines of the element views (all but "Huecos Orient.").
const Textos* TitulosElementos(Salida s) {
  static const Textos t[] = {
      {"Demanda Calef. ", "Demanda Refrig. ", "Demanda Calef.+Refrig. ", " kWh/m2 año."},
      {"Emisiones Calef. ", "Emisiones Refrig. ", "Emisiones Calef.+Refrig. ", " kgCO2/m2 año."},
      {"Energía primaria Calef. ", "Energía primaria Refrig. ", "Energía primaria Calef.+Refrig. ", " kWh/m2 año."},
      {"Energía primaria renovable Calef. ", "Energía primaria renovable Refrig. ",
       "Energía primaria renovable Calef.+Refrig. ", " kWh/m2 año."},
      {"Energía primaria no renovable Calef. ", "Energía primaria no renovable Refrig. ",
       "Energía primaria no renovable Calef.+Refrig. ", " kWh/m2 año."}};
  return s == Salida::Fuentes ? nullptr : &t[static_cast<int>(s)];
}

const Textos* TitulosOrientacion(Salida s) {
  static const Textos t[] = {
      {"Demanda Huecos Calef. ", "Demanda Huecos Refrig. ", "Demanda Huecos Calef.+Refrig. ", " kWh/m2 año."},
      {"Emisiones  Huecos Calef. ", "Emisiones Huecos Refrig. ", "Emisiones Huecos Calef.+Refrig. ",
       " kgCO2/m2 año."},
      {"Energía primaria Huecos Calef. ", "Energía primaria Huecos Refrig. ",
       "Energía primaria  Huecos Calef.+Refrig. ", " kWh/m2 año."},
      {"Energía primaria renovable Huecos Calef. ", "Energía primaria renovable Huecos Refrig. ",
       "Energía primaria renovable Huecos Calef.+Refrig. ", " kWh/m2 año."},
      {"Energía primaria no renovable Huecos Calef. ", "Energía primaria no renovable Huecos Refrig. ",
       "Energía primaria no renovable Huecos Calef.+Refrig. ", " kWh/m2 año."}};
  return s == Salida::Fuentes ? nullptr : &t[static_cast<int>(s)];
}

// Legend titles of the element views.
const Textos* LeyendasElementos(Salida s) {
  static const Textos t[] = {
      {"Demanda Calefacción kWh/m2 año", "Demanda Refrigeración kWh/m2 año", "Demanda Calef.+Refrig. kWh/m2 año", ""},
      {"Emisiones Calefacción kgCO2/m2 año", "Emisiones Refrigeración kgCO2/m2 año",
       "Emisiones Calef.+Refrig. kgCO2/m2 año", ""},
      {"Energía primaria Calefacción kWh/m2 año", "Energía Refrigeración kWh/m2 año",
       "Energía Calef.+Refrig. kWh/m2 año", ""},
      {"Energía primaria renovable Calefacción kWh/m2 año", "Energóa primaria renovable Refrigeración kWh/m2 año",
       "Energóa primaria renovable Calef.+Refrig. kWh/m2 año", ""},
      {"Energía primaria no renovable Calefacción kWh/m2 año",
       "Energóa primaria no renovable Refrigeración kWh/m2 año",
       "Energóa primaria no renovable Calef.+Refrig. kWh/m2 año", ""}};
  return s == Salida::Fuentes ? nullptr : &t[static_cast<int>(s)];
}

// Adds the slices of one shown part to the charts of the mode: heating and
// cooling apart, or added.
struct Pintor {
  Vista& v;
  const Factores& f;
  int modo;
  void Porcion(double x, const std::string& etiqueta, float calor, float frio) {
    if (modo == kSeparados) {
      v.calefaccion.porciones.push_back({x, calor * f.calefaccion, etiqueta, std::nullopt});
      v.refrigeracion.porciones.push_back({x, frio * f.refrigeracion, etiqueta, std::nullopt});
    } else {
      v.total.porciones.push_back({x, calor * f.calefaccion + frio * f.refrigeracion, etiqueta, std::nullopt});
    }
  }
  // A part of the cooling side only (internal loads).
  void SoloFrio(double x, const std::string& etiqueta, float frio) {
    if (modo == kSeparados)
      v.refrigeracion.porciones.push_back({x, frio * f.refrigeracion, etiqueta, std::nullopt});
    else
      v.total.porciones.push_back({x, frio * f.refrigeracion, etiqueta, std::nullopt});
  }
  // The title lines of the totals before conversion.
  void Titulos(const Textos* t, float totalCalor, float totalFrio) {
    if (t == nullptr) return;
    const float th = totalCalor * f.calefaccion, tc = totalFrio * f.refrigeracion;
    if (modo == kSeparados) {
      v.calefaccion.titulo.push_back(LineaTitulo(t->calor, th, t->sufijo));
      v.refrigeracion.titulo.push_back(LineaTitulo(t->frio, tc, t->sufijo));
    } else {
      v.total.titulo.push_back(LineaTitulo(t->juntos, th + tc, t->sufijo));
    }
  }
};

// The group number of a window series: its element text as a whole
// integer between 1 and n, else 0.
int GrupoDeSerie(const Valores& s, int n) {
  const std::string& t = s.Elemento;
  int g = 0;
  const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), g);
  if (ec != std::errc() || fin != t.data() + t.size() || t.empty()) return 0;
  return g >= 1 && g <= n ? g : 0;
}

void Globales(const Clases& c, Salida s, Pintor& p) {
  static const char* const kEtiquetas[] = {"Opacos", "Semitransp.", "Renov. aire", "Puentes T.", "CargaInterna"};
  float th = 0, tc = 0;
  for (float v : c.calefaccion) th += v;
  for (float v : c.refrigeracion) tc += v;
  for (int i = 0; i < kClasesCalefaccion; ++i)
    p.Porcion(i + 1, kEtiquetas[i], c.calefaccion[static_cast<std::size_t>(i)],
              c.refrigeracion[static_cast<std::size_t>(i)]);
  p.SoloFrio(5, kEtiquetas[kCargaInterna], c.refrigeracion[kCargaInterna]);
  p.Titulos(TitulosElementos(s), th, tc);
}

void PorElementos(const Entradas& e, const Clases& c, Salida s, Pintor& p) {
  const int n = static_cast<int>(e.grupos.size());
  // Places 0..2 roofs, walls, floors; 3 + g window group g.
  std::vector<float> calor(static_cast<std::size_t>(n) + 4, 0.0f), frio(calor.size(), 0.0f);
  Recorrer(
      e,
      Tomar(*e.series, kTodas,
            [n](const Valores& v, int clase) {
              if (clase == kOpacos) {
                if (v.Subgrupo == "Cubiertas") return 0;
                if (v.Subgrupo == "Muros") return 1;
                if (v.Subgrupo == "Suelos") return 2;
                return -1;
              }
              if (clase == kSemiTransp) {
                const int g = GrupoDeSerie(v, n);
                return g > 0 ? 3 + g : -1;
              }
              return -1;
            }),
      [&](int d, float v) { calor[static_cast<std::size_t>(d)] += v; },
      [&](int d, float v) { frio[static_cast<std::size_t>(d)] += v; });
  for (std::size_t i = 0; i < calor.size(); ++i) {
    calor[i] = CalorPorM2(calor[i], e.area) * c.ajusteCalefaccion;
    frio[i] = FrioPorM2(frio[i], e.area) * c.ajusteRefrigeracion;
  }
  const float th = calor[0] + calor[1] + calor[2] + c.calefaccion[kSemiTransp] + c.calefaccion[kVentilacion] +
                   c.calefaccion[kPuentesT];
  const float tc = frio[0] + frio[1] + frio[2] + c.refrigeracion[kSemiTransp] + c.refrigeracion[kVentilacion] +
                   c.refrigeracion[kPuentesT] + c.refrigeracion[kCargaInterna];
  p.Porcion(1, "Cubiertas", calor[0], frio[0]);
  p.Porcion(2, "Muros", calor[1], frio[1]);
  p.Porcion(3, "Suelos", calor[2], frio[2]);
  p.Porcion(4, "Renov. aire", c.calefaccion[kVentilacion], c.refrigeracion[kVentilacion]);
  p.Porcion(5, "Puentes T.", c.calefaccion[kPuentesT], c.refrigeracion[kPuentesT]);
  for (int g = 1; g <= n; ++g)
    p.Porcion(g + 6, "H-" + e.grupos[static_cast<std::size_t>(g - 1)], calor[static_cast<std::size_t>(3 + g)],
              frio[static_cast<std::size_t>(3 + g)]);
  p.SoloFrio(n + 6, "CargaInterna", c.refrigeracion[kCargaInterna]);
  p.Titulos(TitulosElementos(s), th, tc);
}

// Sums of a view that shows only its places with a positive share: the
// places' scaled heating and cooling values, their labels and the
// title texts.
void Mostrados(const std::vector<float>& calor, const std::vector<float>& frio,
               const std::vector<std::string>& etiquetas, const Textos* titulos, Pintor& p) {
  float th = 0, tc = 0;
  for (float v : calor) th += v;
  for (float v : frio) tc += v;
  int contador = 0;
  for (std::size_t i = 0; i < calor.size(); ++i)
    if (calor[i] > 0 || frio[i] > 0) p.Porcion(++contador, etiquetas[i], calor[i], frio[i]);
  p.Titulos(titulos, th, tc);
}

void Opacos(const Entradas& e, const Clases& c, Salida s, Pintor& p) {
  std::vector<float> calor(kHuecosOpacos, 0.0f), frio(kHuecosOpacos, 0.0f);
  Recorrer(
      e, Tomar(*e.series, kOpacos, [](const Valores& v, int) { return HuecoOpaco(v); }),
      [&](int d, float v) { calor[static_cast<std::size_t>(d)] -= v; },
      [&](int d, float v) { frio[static_cast<std::size_t>(d)] += v; });
  std::vector<std::string> etiquetas;
  for (int i = 0; i < kHuecosOpacos; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    calor[k] = static_cast<float>(static_cast<double>(calor[k]) * c.ajusteCalefaccion * 0.001 / e.area);
    frio[k] = static_cast<float>(static_cast<double>(frio[k]) * c.ajusteRefrigeracion * 0.001 / e.area);
    etiquetas.push_back(EtiquetaOpaco(i));
  }
  Mostrados(calor, frio, etiquetas, TitulosElementos(s), p);
}

void HuecosGrupos(const Entradas& e, const Clases& c, Salida s, Pintor& p) {
  const int n = static_cast<int>(e.grupos.size());
  std::vector<float> calor(static_cast<std::size_t>(n), 0.0f), frio(calor.size(), 0.0f);
  Recorrer(
      e, Tomar(*e.series, kSemiTransp, [n](const Valores& v, int) { return GrupoDeSerie(v, n) - 1; }),
      [&](int d, float v) { calor[static_cast<std::size_t>(d)] += v; },
      [&](int d, float v) { frio[static_cast<std::size_t>(d)] += v; });
  std::vector<std::string> etiquetas;
  for (std::size_t g = 0; g < calor.size(); ++g) {
    calor[g] = static_cast<float>(-static_cast<double>(calor[g]) * c.ajusteCalefaccion * 0.001 / e.area);
    frio[g] = static_cast<float>(static_cast<double>(frio[g]) * c.ajusteRefrigeracion * 0.001 / e.area);
    etiquetas.push_back("H-" + e.grupos[g]);
  }
  Mostrados(calor, frio, etiquetas, TitulosElementos(s), p);
}

void HuecosOrientacion(const Entradas& e, const Clases& c, Salida s, Pintor& p) {
  static const char* const kOrientaciones[] = {"NORTE", "OESTE", "SUROESTE", "SUR", "SURESTE", "ESTE"};
  static const char* const kNombres[] = {"Norte", "Oeste", "Suroeste", "Sur", "Sureste", "Este"};
  std::vector<float> calor(6, 0.0f), frio(6, 0.0f);
  Recorrer(
      e,
      Tomar(*e.series, kSemiTransp,
            [](const Valores& v, int) {
              for (int k = 0; k < 6; ++k)
                if (v.Orientacion == kOrientaciones[k]) return k;
              return -1;
            }),
      [&](int d, float v) { calor[static_cast<std::size_t>(d)] += v; },
      [&](int d, float v) { frio[static_cast<std::size_t>(d)] += v; });
  std::vector<std::string> etiquetas;
  for (std::size_t k = 0; k < 6; ++k) {
    calor[k] = static_cast<float>(-static_cast<double>(calor[k]) * c.ajusteCalefaccion * 0.001 / e.area);
    frio[k] = static_cast<float>(static_cast<double>(frio[k]) * c.ajusteRefrigeracion * 0.001 / e.area);
    etiquetas.push_back(std::string("Huecos ") + kNombres[k]);
  }
  Mostrados(calor, frio, etiquetas, TitulosOrientacion(s), p);
}

}  // namespace

Vista VistaElementos(const Entradas& e, const Clases& c, const Factores& f, Salida s, int modo, Analisis a) {
  Vista v;
  v.calefaccion.borrada = v.refrigeracion.borrada = v.total.borrada = true;
  if (const Textos* t = LeyendasElementos(s)) {
    v.calefaccion.tituloLeyenda = t->calor;
    v.refrigeracion.tituloLeyenda = t->frio;
    v.total.tituloLeyenda = t->juntos;
  }
  if (modo != kSeparados && modo != kJuntos) return v;
  Pintor p{v, f, modo};
  if (a == Analisis::Globales) {
    Globales(c, s, p);
    return v;
  }
  // The finer views divide by the area: without one every value is 0.
  Entradas vacias = e;
  static const Registrador kSinSeries;
  if (!Utilizables(e)) {
    vacias.series = &kSinSeries;
    vacias.area = 1;
    static const SerieHoraria kCero;
    vacias.calefaccionHoraria = vacias.refrigeracionHoraria = &kCero;
  }
  const Entradas& u = Utilizables(e) ? e : vacias;
  switch (a) {
    case Analisis::Elementos:
      PorElementos(u, c, s, p);
      break;
    case Analisis::Opacos:
      Opacos(u, c, s, p);
      break;
    case Analisis::HuecosGrupos:
      HuecosGrupos(u, c, s, p);
      break;
    case Analisis::HuecosOrientacion:
      HuecosOrientacion(u, c, s, p);
      break;
    case Analisis::Globales:
      break;
  }
  return v;
}

// ---------------------------------------------------------------------------
// Opaque element slots
// ---------------------------------------------------------------------------

namespace {

struct ReglaOpaco {
  bool porOrientacion;  // element and orientation; else subgroup and element
  std::string a, b;
  std::string etiqueta;
};

const std::vector<ReglaOpaco>& ReglasOpacos() {
  static const std::vector<ReglaOpaco> r = [] {
    static const char* const kOr[] = {"NORTE", "OESTE", "SUROESTE", "SUR", "SURESTE", "ESTE"};
    static const char* const kLetras[] = {"N", "O", "SO", "S", "SE", "E"};
    std::vector<ReglaOpaco> v;
    for (int c = 1; c <= 3; ++c)
      v.push_back({true, "HzExt" + std::to_string(c), "HORIZONTAL", "C.Hz.Sol" + std::to_string(c)});
    for (int c = 1; c <= 3; ++c)
      for (int k = 0; k < 6; ++k)
        v.push_back({true, (k == 0 ? "Incli30N" : "Incli30") + std::to_string(c), kOr[k],
                     std::string("C.incl.30º") + kLetras[k] + std::to_string(c)});
    v.push_back({false, "Cubiertas", "AbuarL_B1", "C.a no aco1."});
    v.push_back({false, "Cubiertas", "AbuarL_B2", "C.a no aco2."});
    v.push_back({false, "Cubiertas", "Terreno", "C. enterrada1"});
    v.push_back({false, "Cubiertas", "Terreno2", "C. enterrada2"});
    auto muros = [&](int c) {
      for (int k = 0; k < 6; ++k)
        v.push_back({true, "Muro" + std::to_string(c), kOr[k], "M.(" + std::to_string(c) + "). " + kLetras[k]});
    };
    muros(1);
    v.push_back({false, "Muros", "LocalNoHabL_N1", "M.a no aco1."});
    v.push_back({false, "Muros", "MuroTerreno1", "M.Terreno1"});
    v.push_back({false, "Muros", "LocalNoHabL_N2", "M.a no aco2."});
    v.push_back({false, "Muros", "MuroTerreno2", "M.Terreno2"});
    for (int c = 2; c <= 5; ++c) muros(c);
    v.push_back({false, "Suelos", "Ext1", "S.Ext1."});
    v.push_back({false, "Suelos", "Ext2", "S.Ext2."});
    v.push_back({false, "Suelos", "LocalNoHabL_N1", "S.a no aco1."});
    v.push_back({false, "Suelos", "LocalNoHabL_N2", "S.a no aco2."});
    v.push_back({false, "Suelos", "VacioSanitario1", "S.vacio s1."});
    v.push_back({false, "Suelos", "VacioSanitario2", "S.vacio s2."});
    for (int c = 1; c <= 3; ++c) v.push_back({false, "Suelos", "Terreno" + std::to_string(c), "S.Terreno" + std::to_string(c)});
    return v;
  }();
  return r;
}

}  // namespace

int HuecoOpaco(const Valores& s) {
  const std::vector<ReglaOpaco>& r = ReglasOpacos();
  for (std::size_t i = 0; i < r.size(); ++i) {
    const bool coincide = r[i].porOrientacion ? s.Elemento == r[i].a && s.Orientacion == r[i].b
                                              : s.Subgrupo == r[i].a && s.Elemento == r[i].b;
    if (coincide) return static_cast<int>(i);
  }
  return -1;
}

const std::string& EtiquetaOpaco(int hueco) {
  static const std::string kNinguna;
  const std::vector<ReglaOpaco>& r = ReglasOpacos();
  return hueco >= 0 && hueco < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(hueco)].etiqueta : kNinguna;
}

// ---------------------------------------------------------------------------
// Totals by service and by carrier
// ---------------------------------------------------------------------------

namespace {

constexpr std::uint32_t kNaranja = 0xFF8000, kAzulClaro = 0x8080FF, kVerdeClaro = 0x80FF80, kAzul = 0x0000FF,
                        kRojo = 0xFF0000;

// Reads of the monthly tables: each selects, fills and is read in the
// "ANUAL/m2" column.
class Lectura {
 public:
  Lectura(TablasMensuales& t, const Edificio& e, const Selectores& s) : t_(t), e_(e), s_(s) {}
  void Leer(int seleccion, int tipo, int servicio) {
    s_ = {seleccion, tipo, servicio};
    Rellenar();
  }
  void LeerSeleccion(int seleccion) {
    s_.seleccion = seleccion;
    Rellenar();
  }
  float Servicio(int fila) const { return motor::CadenaANumero(t_.SGMensual_Cale.Celda(14, fila)); }
  float Demanda(int fila) const { return motor::CadenaANumero(t_.SGDemanda_Mensual.Celda(14, fila)); }
  const Selectores& Actuales() const { return s_; }

 private:
  void Rellenar() { t_.Rellenar(s_.seleccion, s_.servicio, s_.tipo, e_); }
  TablasMensuales& t_;
  const Edificio& e_;
  Selectores s_;
};

struct PorServicio {
  Salida salida;
  int tipo;
  const char* leyenda;
  const char* prefijo;
  const char* sufijo;
};

}  // namespace

Vista VistaTotales(Salida s, int servicio, const Edificio& edificio, TablasMensuales& tablas,
                   const Selectores& actuales, Selectores& finales) {
  Vista v;
  Grafica& g = v.total;
  g.borrada = true;
  const bool terciario = edificio.GetDatosGenerales().PerfilUso >= 3;
  Lectura l(tablas, edificio, actuales);
  static const char* const kLeyendas[] = {"Demanda kWh/m2 año", "Emisiones kgCO2/m2 año",
                                          "Energía primaria kWh/m2 año", "Energía primaria renovable kWh/m2 año",
                                          "Energía primaria no renovable kWh/m2 año"};
  if (s != Salida::Fuentes) g.tituloLeyenda = kLeyendas[static_cast<int>(s)];

  static const PorServicio kServicios[] = {
      {Salida::Emisiones, 4, "Emisiones por servicio kgCO2/m2", "Emisiones Totales ", " kgCO2/m2."},
      {Salida::EnergiaPrimaria, 1, "Energía primaria servicio kWh/m2", "Energía primaria total ", " kWh/m2."},
      {Salida::EnergiaPrimariaNoRenovable, 2, "Energía primaria no renovable por servicio kWh/m2",
       "Energía primaria no renovable total ", " kWh/m2."},
      {Salida::EnergiaPrimariaRenovable, 3, "Energía primaria renovable por servicio kWh/m2",
       "Energía primaria renovable total ", " kWh/m2."}};
  for (const PorServicio& p : kServicios) {
    if (p.salida != s) continue;
    g.tituloLeyenda = p.leyenda;
    // The slices are the services the certification counts, each its
    // certified year (the tables' row "TOTAL" before rounding), so that they
    // add up to the title's total.
    resultados::ServiciosContados contados;
    contados.iluminacion = terciario;
    BaseCalculo b;
    if (edificio.GetCalculo() != nullptr) {
      b = edificio.GetCalculo()->Base();
      contados = resultados::ServiciosQueCuenta(edificio, b);
    }
    auto porcion = [&](int x, int servicio, const char* etiqueta, std::uint32_t color) {
      g.porciones.push_back({double(x), resultados::AnualServicio(b, servicio, p.tipo), etiqueta, color});
    };
    l.Leer(0, p.tipo, 1);
    if (contados.calefaccion) porcion(1, 1, "Calef.", kNaranja);
    l.Leer(0, p.tipo, 2);
    if (contados.refrigeracion) porcion(2, 2, "Refrig.", kAzulClaro);
    l.Leer(0, p.tipo, 4);
    if (contados.acs) porcion(3, 4, "ACS", kVerdeClaro);
    l.Leer(0, p.tipo, 3);
    porcion(4, 3, "Vent.", kAzul);
    if (terciario) {
      l.Leer(0, p.tipo, 5);
      if (contados.iluminacion) porcion(5, 5, "Ilum.", kRojo);
    }
    // The certification's total, rounded once: not a sum of rounded cells.
    const float total = edificio.GetCalculo() != nullptr ? resultados::TotalContado(b, p.tipo, contados) : 0.0f;
    g.titulo.push_back(LineaTitulo(p.prefijo, total, p.sufijo));
    finales = l.Actuales();
    return v;
  }

  if (s == Salida::Demanda) {
    l.LeerSeleccion(1);
    g.titulo.push_back("Demanda energía diversa por servicio en kWh/m2");
    g.porciones.push_back({1, l.Demanda(2), "Calef.(calor)", kNaranja});
    g.porciones.push_back({2, l.Demanda(3), "Refrig.(frio)", kAzulClaro});
    g.porciones.push_back({3, l.Demanda(1), "ACS (calor)", kVerdeClaro});
    l.Leer(0, 0, 3);
    g.porciones.push_back({4, l.Servicio(3), "Vent. (elec.)", kAzul});
    if (terciario) {
      l.Leer(0, 0, 5);
      g.porciones.push_back({5, l.Servicio(3), "Ilum.(elec.)", kRojo});
    }
    finales = l.Actuales();
    return v;
  }

  // Final energy by carrier of one service ("Fuentes"): the rows of the
  // service's table, each its year before rounding, so that they add up to
  // the table's "TOTAL". The table "Total" holds every service the
  // certification counts, a tertiary building's lighting among them.
  static const int kServicioMes[] = {0, 4, 1, 2, 3, 5};
  const int item = servicio >= 0 && servicio < 6 ? servicio : 0;
  const int servicioMes = kServicioMes[item];
  l.Leer(0, 0, servicioMes);
  g.titulo.push_back("Energía final por fuentes kWh");
  g.tituloLeyenda = "Energía kWh/m2";
  const std::array<float, 11> anual = TablasMensuales::AnualPorVectores(edificio, servicioMes, 0);
  const float area = resultados::SuperficiePrimerRecinto(edificio);
  auto porM2 = [&](int fila) { return area > 0.0f ? resultados::Cociente(anual[static_cast<std::size_t>(fila - 1)], area) : 0.0f; };
  int x = 0;
  auto anadir = [&](float valor, const char* etiqueta) { g.porciones.push_back({double(++x), valor, etiqueta, std::nullopt}); };
  if (servicioMes == 3 || servicioMes == 5) {
    anadir(porM2(1), "Elec.Red");
    if (porM2(9) > 0) anadir(porM2(9), "Fotovoltáica");
    finales = l.Actuales();
    return v;
  }
  static const std::pair<int, const char*> kPortadores[] = {{2, "GasNatural"},     {3, "Gasóleo_C"},
                                                            {4, "GLP"},            {5, "Carbón"},
                                                            {6, "Biomasa_Pellet"}, {7, "Biomasa_Otros"},
                                                            {8, "Solar Termica"},  {10, "Medio_Ambiente"}};
  for (const auto& [f, etiqueta] : kPortadores)
    if (porM2(f) > 0) anadir(porM2(f), etiqueta);
  if (porM2(1) > 0) anadir(porM2(1), "Elec.Red");
  if (porM2(9) > 0) anadir(porM2(9), "Fotovoltáica");
  finales = l.Actuales();
  return v;
}

}  // namespace desglose
