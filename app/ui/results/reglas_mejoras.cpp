#include "app/ui/results/reglas_mejoras.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/engine/resultados/resultados_estudio.h"
#include "app/reports/medidas/medidas_mejora.h"
#include "platform/rtl/numeros.h"

namespace reglas_mejoras {

using enum PaginaMejoras;
using enum TipoLinea;

const std::array<GrupoMejoras, kNumGrupos> kGrupos = {{
    {"GroupBox41", "Aislamiento", Demanda},
    {"GroupBox42", "Huecos", Demanda},
    {"GroupBox3", "Medidas combinadas en demanda", CombinacionesDemanda},
    {"GroupBox37", "Calefacción", Equipos},
    {"GroupBox38", "Refrigeración", Equipos},
    {"GroupBox40", "ACS", Equipos},
    {"GroupBox9", "Aporte Fotovoltaico extra ", Equipos},
    {"GroupBox1", "Recuperador de calor sensible (por vivienda) ", Equipos},
}};

namespace {

LineaMejoras Cab(int g, const char* texto, std::array<const char*, 4> columnas, std::array<int, 4> medidas = {}) {
  return {g, Cabecera, texto, "", "", columnas, medidas};
}
LineaMejoras Fil(int g, const char* texto, std::array<int, 4> medidas, const char* portador = "",
                 const char* debajo = "") {
  return {g, Fila, texto, portador, debajo, {}, medidas};
}
LineaMejoras Not(int g, const char* texto) { return {g, Nota, texto, "", "", {}, {}}; }

constexpr const char* kVidrio1 = "{Uv} W/m2K (doble bajo emisivo)";
constexpr const char* kVidrio2 = "{Uv} W/m2K (doble, ε < 0,03)";
constexpr const char* kPermeabilidad = "{perm} m3/hm2 (100 Pa)";
constexpr const char* kRendimiento = "Rendimiento estacional (sobre PCI)";
constexpr const char* kAislamiento = "+{mm}mm aislamiento";

}  // namespace

const std::vector<LineaMejoras> kLineas = {
    // "Demanda": insulation.
    Cab(0, "λ = {λ} W/mK", {kAislamiento, kAislamiento, kAislamiento}, {3, 5, 6}),
    Fil(0, "Cubiertas", {3, 5, 6}),
    Fil(0, "Muros", {9, 11, 12}),
    Fil(0, "Suelos", {15, 17, 18}),
    Fil(0, "Cubiertas+Muros+Suelos", {21, 23, 24}),
    Cab(0, "", {"Aislamiento continuo", "Pilares aislados", "Pilares y jambas aislados"}),
    Fil(0, "Puentes térmicos", {26, 27, 29}),
    // "Demanda": windows.
    Cab(1, "Vidrio", {kVidrio1, kVidrio2}, {31, 32}),
    Cab(1, "Marco", {"{Um} W/m2K madera", "{Um} W/m2K (PVC 3 cámaras)"}, {34, 35}),
    Fil(1, "U Vidrio", {31, 32}),
    Fil(1, "U Marco", {34, 35}),
    Fil(1, "U Vidrio + U Marco", {37, 38}),
    Cab(1, "", {"{g}", "{g}"}, {40, 41}),
    Fil(1, "FS Vidrio", {40, 41}),
    Fil(1, "FS Modificado sólo Verano", {43, 44}),
    Cab(1, "", {kPermeabilidad, kPermeabilidad}, {46, 47}),
    Fil(1, "Permeabilidad ", {46, 47}),
    // "Combinaciones demanda".
    Cab(2, "Vidrio", {kVidrio1, kVidrio2}, {61, 62}),
    Cab(2, "Marco", {"{Um} W/m2K (Madera)", "{Um} W/m2K (PVC 3 cám.)"}, {61, 62}),
    Cab(2, " Permeabilidad", {kPermeabilidad, kPermeabilidad}, {61, 62}),
    Fil(2, "Muros +{mm}mm aislamiento", {61, 62}),
    Fil(2, "Muros +{mm}mm aislamiento", {64, 65}),
    Fil(2, "Muros +{mm}mm aislamiento", {67, 68}),
    Fil(2, "Cub-Muros +{mm}mm aislamiento", {70, 71}),
    Fil(2, "Cub-Muros +{mm}mm aislamiento", {73, 74}),
    Fil(2, "Cub-Muros +{mm}mm aislamiento", {76, 77}),
    Fil(2, "Cub-Muros +{mm}mm aislamiento**", {79, 80}),
    Fil(2, "Cub-Muros +{mm}mm aislamiento**", {82, 83}),
    Fil(2, "Cub-Muros +{mm}mm aislamiento**", {85, 86}),
    // These rows insulate the window reveals only (the pillars keep their bridges).
    Not(2, "** P.T. huecos con aislamiento hasta el marco"),
    Fil(2, "Cub-Muros +{mm}mm aislamiento*", {88, 89}),
    Fil(2, "Cub-Muros +{mm}mm aislamiento*", {91, 92}),
    Fil(2, "Cub-Muros +{mm}mm aislamiento*", {94, 95}),
    Not(2, "* P.T. aislamiento continuo"),
    // "Equipos": each generator's figure as the systems window takes it, or
    // the collectors' share.
    Cab(3, kRendimiento, {"{gen}", "{gen}"}, {51, 101}),
    Fil(3, "Caldera", {51, 101}, "Biomasa pellet"),
    Cab(3, "SCOP estacional", {"{gen}", "{gen}"}, {52, 100}),
    Fil(3, "Bomba calor ", {52, 100}, "Electricidad"),
    Cab(4, "SEER estacional", {"{gen}", "{gen}"}, {53, 99}),
    Fil(4, "Equipo frío", {53, 99}, "Electricidad"),
    Cab(5, kRendimiento, {"{gen}", "{gen}"}, {54, 98}),
    Fil(5, "Caldera", {54, 98}, "Biomasa pellet"),
    Cab(5, "Añaden captadores solares para abastecer", {"{gen}", "{gen}"}, {55, 97}),
    Fil(5, "de la demanda de ACS", {55, 97}),
    Cab(5, "SCOP estacional", {"{gen}", "{gen}"}, {56, 96}),
    Fil(5, "Bomba calor aire-agua", {56, 96}, "Electricidad"),
    Cab(6, "kW pico", {"+{kW} kW", "+{kW} kW", "+{kW} kW", "+{kW} kW"}, {57, 58, 59, 60}),
    Fil(6, "", {57, 58, 59, 60}),
    Cab(7, "Eficiencia térmica", {"{rec}%", "{rec}%", "{rec}%"}, {48, 49, 50}),
    // The unit has a by-pass, and its fans' electricity is counted.
    Fil(7, "Con by-pass; cuenta el consumo", {48, 49, 50}, "", "eléctrico de los ventiladores"),
};

std::string TextoLinea(const LineaMejoras& l) { return ConCifrasDeMedida(l.texto, l.medidas[0]); }

std::string TextoColumna(const LineaMejoras& l, int c) {
  const auto i = static_cast<std::size_t>(c);
  if (l.tipo != Cabecera || i >= l.columnas.size() || l.columnas[i] == nullptr) return {};
  return ConCifrasDeMedida(l.columnas[i], l.medidas[i]);
}

const std::array<Medida, kNumMedidas>& Medidas() {
  static const std::array<Medida, kNumMedidas> m = [] {
    std::array<Medida, kNumMedidas> r{};
    std::array<int, kNumGrupos> filas{};
    std::size_t k = 0;
    for (const LineaMejoras& l : kLineas) {
      if (l.tipo != Fila) continue;
      const int fila = filas[static_cast<std::size_t>(l.grupo)]++;
      for (int c = 0; c < 4; ++c) {
        const int n = l.medidas[static_cast<std::size_t>(c)];
        if (n == 0) continue;
        if (k == r.size()) throw std::logic_error("Demasiadas medidas en la tabla");
        r[k++] = {n, kGrupos[static_cast<std::size_t>(l.grupo)].pagina, l.grupo, fila, c};
      }
    }
    if (k != r.size()) throw std::logic_error("Faltan medidas en la tabla");
    return r;
  }();
  return m;
}

const Medida* BuscarMedida(int numero) {
  for (const Medida& m : Medidas())
    if (m.numero == numero) return &m;
  return nullptr;
}

const std::array<int, kNumMedidas> kOrdenGuardado = {
    3,  5,  6,  9,  11, 12, 15, 17, 18, 21, 23, 24, 26, 27, 29, 31,  32, 34, 35, 37, 38, 40, 41, 43,
    44, 46, 47, 48, 49, 50, 61, 62, 64, 65, 67, 68, 70, 71, 73, 74,  76, 77, 79, 80, 82, 83, 85, 86,
    88, 89, 91, 92, 94, 95, 59, 57, 51, 60, 58, 101, 52, 100, 53, 99, 55, 98, 97, 56, 96, 54};

// ---------------------------------------------------------------------------
// Selection
// ---------------------------------------------------------------------------

std::string TextoImporte(float valor) { return rtl::FormatGeneral(static_cast<double>(valor), 15, ','); }

int ContarMarcas(const EstudioModificaciones::BloqueReales& seleccionada) {
  int total = 0;
  for (float v : seleccionada) {
    const double suma = static_cast<double>(total) + static_cast<double>(v);
    // Whole numbers only; absurd values do not overflow the count.
    total = static_cast<int>(std::clamp(std::trunc(suma), -1e9, 1e9));
  }
  return total;
}

// ---------------------------------------------------------------------------
// Trend results
// ---------------------------------------------------------------------------

namespace {
constexpr const char* kUnidadEnergia = " kWh/m2 año";
constexpr const char* kUnidadEmisiones = " kgCO2/m2 año";
// Final energy is the certificate's total: each service's carriers summed,
// net of photovoltaics.
constexpr int kDemandaTotal = 0, kEnergiaFinalTotalEsp = 11, kEnergiaPrimariaTotal = 30, kLetraEPriNoRTotales = 31,
              kEmisionesTotal = 44, kLetraEmisionesTotales = 45;
}  // namespace

const std::array<FilaTendencia, kNumFilas> kFilas = {{
    {Forma::Valor, kDemandaTotal, -1, kUnidadEnergia},
    {Forma::Cambio, kDemandaTotal, -1, kUnidadEnergia},
    {Forma::Valor, kEnergiaFinalTotalEsp, -1, kUnidadEnergia},
    {Forma::Cambio, kEnergiaFinalTotalEsp, -1, kUnidadEnergia},
    {Forma::Valor, kEnergiaPrimariaTotal, -1, kUnidadEnergia},
    {Forma::Cambio, kEnergiaPrimariaTotal, -1, kUnidadEnergia},
    {Forma::Valor, kEmisionesTotal, -1, kUnidadEmisiones},
    {Forma::Cambio, kEmisionesTotal, -1, kUnidadEmisiones},
    {Forma::Calificacion, kEmisionesTotal, kLetraEmisionesTotales, "", 0},
    {Forma::Calificacion, kEnergiaPrimariaTotal, kLetraEPriNoRTotales, "", 9},
}};

int SelectorDeTipo(const std::string& tipo) {
  static const char* const kTipos[] = {"TodoDemanda", "CombDemanda", "TodoSistema", "CombDemandaSistema"};
  for (int i = 0; i < 4; ++i)
    if (tipo == kTipos[i]) return i;
  return -1;
}

std::optional<int> FilaDeTipo(const std::string& tipo, int indice) {
  const int selector = SelectorDeTipo(tipo);
  if (selector < 0 || indice < 0) return std::nullopt;
  // The equipment selector starts at final energy, two rows down.
  const int fila = selector == 2 ? indice + 2 : indice;
  if (fila >= kNumFilas) return std::nullopt;
  return fila;
}

std::optional<std::uint32_t> ColorLetra(const std::string& letra) {
  static const std::uint32_t kColores[] = {Color(0, 255, 0),   Color(77, 255, 0),  Color(178, 255, 0),
                                           Color(255, 255, 0), Color(255, 178, 0), Color(255, 76, 0),
                                           Color(255, 0, 0)};
  if (letra.size() != 1 || letra[0] < 'A' || letra[0] > 'G') return std::nullopt;
  return kColores[letra[0] - 'A'];
}

std::string TextoNumero(float valor) { return rtl::FormatFixed(static_cast<long double>(valor), 5, 2, ','); }

std::string TextoAhorro(double porcentaje) { return rtl::FormatFixed(static_cast<long double>(porcentaje), 5, 2, ','); }

std::array<Etiqueta, EstudioModificaciones::NumMedidas> DibujarTendencias(const EstudioModificaciones& estudio,
                                                                          int fila,
                                                                          const std::function<bool(int)>& vigente,
                                                                          const reglas_resultados::EscalasEdificio& escalas) {
  const FilaTendencia& f = kFilas.at(static_cast<std::size_t>(fila));
  const EstudioModificaciones::BloqueReales& numeros = estudio.Reales(f.bloqueNumero);
  const float B = numeros[1];
  const bool baseVigente = vigente(1);
  std::array<Etiqueta, EstudioModificaciones::NumMedidas> r{};
  std::uint32_t actual = kBlanco;
  for (int n = 1; n < EstudioModificaciones::NumMedidas; ++n) {
    Etiqueta& e = r[static_cast<std::size_t>(n)];
    const float v = numeros[static_cast<std::size_t>(n)];
    if (!vigente(n)) {
      // Results of an earlier study or of data changed since: not shown.
      e = {"----", kBlanco};
      continue;
    }
    if (EstudioMejoras::SinCalificacion(estudio, n) && f.bloqueNumero != kDemandaTotal) {
      // With the measure the building would not be rated: no figure but
      // its demand, which is no rating.
      e = {EstudioMejoras::kSinCalificacion, kPlata};
      continue;
    }
    if (f.forma == Forma::Calificacion) {
      const std::string& letra = estudio.Textos(f.bloqueLetra)[static_cast<std::size_t>(n)];
      if (const auto c = ColorLetra(letra)) actual = *c;
      if (baseVigente && v > B) actual = kPlata;
      const std::string cifra = std::isfinite(v) ? escalas.Cifra(f.escala, v, letra).cifra : TextoNumero(v);
      e = {letra + " " + cifra, actual};
      continue;
    }
    if (n == 1) {
      actual = kBlanco;
      e = {TextoNumero(B) + f.unidad, actual};
      continue;
    }
    if (f.forma == Forma::Valor) {
      e = {TextoNumero(v), baseVigente && v > B ? kPlata : kBlanco};
      continue;
    }
    // The saving as the certificate prints it: positive where the measure
    // lowers the figure; a measure that raises it is worse, on silver.
    const auto ahorro = baseVigente ? EstudioMejoras::AhorroFrenteABase(B, v) : std::nullopt;
    if (!ahorro) {
      // No saving can be worked out against that base.
      e = {"-", kBlanco};
      continue;
    }
    e = {TextoAhorro(ahorro->porcentaje), ahorro->porcentaje < 0.0 ? kPlata : kBlanco};
  }
  return r;
}

// ---------------------------------------------------------------------------
// Heat recovery, memos
// ---------------------------------------------------------------------------

bool RecuperadorVisible(int perfilUso, const std::string& manejoVentilacion) {
  if (perfilUso < 3) return true;
  return manejoVentilacion == "UTAprimario_a_unid_terminales" ||
         manejoVentilacion == "UTAprimario_Ventilacion_indep." || manejoVentilacion == "UTA";
}

bool GuardarLineasMemo(const std::vector<std::string>& lineas, int fila, EstudioModificaciones& estudio) {
  auto& destino = estudio.TextosEstudio1.at(static_cast<std::size_t>(fila));
  for (std::size_t i = 0; i < kLineasMemo; ++i) destino[i] = i < lineas.size() ? lineas[i] : std::string();
  return lineas.size() > kLineasMemo;
}

}  // namespace reglas_mejoras
