#include "app/ui/systems/curvas.h"

#include <algorithm>
#include <cmath>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "platform/rtl/numeros.h"

namespace equipos {

namespace {

// A value as it is plotted: a 32-bit float; anything not finite plots as 0.
float Valor(double v) {
  const float f = static_cast<float>(v);
  return std::isfinite(f) ? f : 0.0f;
}

float Evaluar(const Biquadratica& k, float u, float t) {
  const double U = u, T = t;
  return Valor(k[0] + k[1] * U + k[2] * U * U + k[3] * T + k[4] * T * T + k[5] * U * T);
}

float EvaluarCubica(const Cubica& c, double x) { return Valor(c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x); }

float Razon(float capacidad, float consumo) { return consumo > 0 ? Valor(double(capacidad) / consumo) : 0.0f; }

GraficaCurva Temperaturas(const char* nombre) { return {nombre, std::vector<SerieCurva>(4)}; }
GraficaCurva CargaParcial(const char* nombre) { return {nombre, std::vector<SerieCurva>(2)}; }

std::string Titulo(const char* prefijo, float u) { return prefijo + rtl::NumeroATextoComa(u, 0) + "ºC"; }

// The consumption-fraction and efficiency charts of a part-load cubic.
void CurvasCargaParcial(const Cubica& c, GraficaCurva& consumo, GraficaCurva& eficiencia) {
  for (int n = 0; n <= 100; ++n) {
    const double x = n * 0.01;
    const float f = EvaluarCubica(c, x);
    const float px = Valor(100 * x);
    consumo.series[1].puntos.push_back({px, Valor(x * f)});
    eficiencia.series[1].puntos.push_back({px, f > 0 ? Valor(x / f) : 0.0f});
  }
}

// One heating part (lower or upper sets) at temperature t into the three
// temperature charts, titles when asked.
void PuntoCalor(float t, const std::array<float, 3>& familia, const char* prefijo, bool titulos,
                const CoeficientesCalor& c, bool alta, GraficaCurva& cap, GraficaCurva& con, GraficaCurva& razon) {
  const Biquadratica& capacidad = alta ? c.capacidadAlta : c.capacidadBaja;
  const Biquadratica& consumo = alta ? c.consumoAlto : c.consumoBajo;
  for (int k = 1; k <= 3; ++k) {
    const float u = familia[k - 1];
    if (titulos)
      for (GraficaCurva* g : {&cap, &con, &razon}) g->series[k].titulo = Titulo(prefijo, u);
    const float q = Evaluar(capacidad, u, t);
    const float w = Evaluar(consumo, u, t);
    if (c.capacidadValida) cap.series[k].puntos.push_back({t, q});
    if (c.consumoValido) con.series[k].puntos.push_back({t, w});
    if (c.capacidadValida && c.consumoValido) razon.series[k].puntos.push_back({t, Razon(q, w)});
  }
}

// Both heating parts: the lower sets from −15 while below (or, with
// `incluido`, up to) the switch temperature, the upper sets from it truncated
// toward zero up to 25. Without `tituloArriba` the lower part titles the
// series at every step and the upper part never; with it each part titles
// them at its first step.
std::vector<GraficaCurva> Calor(const CoeficientesCalor& c, const std::array<const char*, 5>& nombres,
                                const std::array<float, 3>& familia, const char* prefijo, bool incluido,
                                bool tituloArriba) {
  std::vector<GraficaCurva> g = {Temperaturas(nombres[0]), Temperaturas(nombres[1]), Temperaturas(nombres[2]),
                                 CargaParcial(nombres[3]), CargaParcial(nombres[4])};
  if (c.cambioValido) {
    const float T = CambioDibujado(c.cambio);
    bool primero = true;
    for (int t = -15; incluido ? t <= T : t < T; ++t) {
      PuntoCalor(static_cast<float>(t), familia, prefijo, primero || !tituloArriba, c, false, g[0], g[1], g[2]);
      primero = false;
    }
    primero = true;
    for (int t = static_cast<int>(std::trunc(T)); t <= 25; ++t) {
      PuntoCalor(static_cast<float>(t), familia, prefijo, tituloArriba && primero, c, true, g[0], g[1], g[2]);
      primero = false;
    }
  }
  if (c.cargaParcialValida) CurvasCargaParcial(c.cargaParcial, g[3], g[4]);
  return g;
}

}  // namespace

float CambioDibujado(float cambio) {
  if (!(cambio >= -30.0f)) return -30.0f;  // NaN included
  return std::min(cambio, 30.0f);
}

bool EsAireAire(std::string_view s) {
  for (const char* t : {"Caudal refrigerante variable", "Equipo de Ventana", "Equipo Split", "Equipo Conductos",
                        "Equipo MultiSplit", "Rooftop"})
    if (s == t) return true;
  return false;
}

std::vector<GraficaCurva> CurvasFrioAW(const CoeficientesFrio& c) {
  std::vector<GraficaCurva> g = {Temperaturas("ChartCapRef_T"), Temperaturas("ChartConRef_T"),
                                 Temperaturas("ChartEER_T"), CargaParcial("ChartConRef_F"),
                                 CargaParcial("ChartEER_F")};
  constexpr float kTws[] = {7, 10, 15};
  for (int t = 15; t <= 40; ++t)
    for (int k = 1; k <= 3; ++k) {
      const float u = kTws[k - 1];
      for (int i = 0; i < 3; ++i) g[i].series[k].titulo = Titulo("Tws=", u);
      const float q = Evaluar(c.capacidad, u, t);
      const float w = Evaluar(c.consumo, u, t);
      if (c.capacidadValida) g[0].series[k].puntos.push_back({float(t), q});
      if (c.consumoValido) g[1].series[k].puntos.push_back({float(t), w});
      if (c.capacidadValida && c.consumoValido) g[2].series[k].puntos.push_back({float(t), Razon(q, w)});
    }
  if (c.cargaParcialValida) CurvasCargaParcial(c.cargaParcial, g[3], g[4]);
  return g;
}

std::vector<GraficaCurva> CurvasCalorAW(const CoeficientesCalor& c) {
  return Calor(c, {"ChartCapCal_T", "ChartConCal_T", "ChartCOP_T", "ChartConCal_F", "ChartCOP_F"}, {35, 45, 55},
               "Tws=", false, false);
}

std::optional<std::vector<GraficaCurva>> CurvasCalorAA(const CoeficientesCalor& c, const std::string& seleccion) {
  if (!EsAireAire(seleccion)) return std::nullopt;
  return Calor(c, {"ChartCapCal_TAA", "ChartConCal_TAA", "ChartCOP_TAA", "ChartConCal_FAA", "ChartCOP_FAA"},
               {20, 22, 25}, "Ti=", true, true);
}

std::optional<std::vector<GraficaCurva>> CurvasFrioAA(const CoeficientesFrio& c, const std::string& seleccion,
                                                      float QFrioTot1, float QFrioSen1) {
  if (!EsAireAire(seleccion)) return std::nullopt;
  std::vector<GraficaCurva> g = {Temperaturas("ChartCapRef_TAA"),    Temperaturas("ChartConRef_TAA"),
                                 Temperaturas("ChartEER_TAA"),       Temperaturas("CapSenRef_TAA_Ti27"),
                                 Temperaturas("CapSenRef_TAA_Ti25"), CargaParcial("ChartConRef_FAA"),
                                 CargaParcial("ChartEER_FAA")};
  const bool vrf = seleccion == "Caudal refrigerante variable";
  const float Qn = vrf ? 1.0f : QFrioTot1;
  const float Qsn = vrf ? 0.7f : QFrioSen1;
  // The sensible ratio divides by both nominal capacities, and needs the capacity.
  const bool sensible = Qn > 0 && Qsn > 0 && c.capacidadValida;
  constexpr float kThi[] = {17, 19, 21};
  for (int t = 20; t <= 45; ++t)
    for (int k = 1; k <= 3; ++k) {
      const float u = kThi[k - 1];
      if (t == 20)
        for (int i = 0; i < 5; ++i) g[i].series[k].titulo = Titulo("Thi=", u);
      const float q = Evaluar(c.capacidad, u, t);
      const float w = Evaluar(c.consumo, u, t);
      if (c.capacidadValida) g[0].series[k].puntos.push_back({float(t), q});
      if (c.consumoValido) g[1].series[k].puntos.push_back({float(t), w});
      if (sensible) {
        const float total = vrf ? q : Valor(double(q) * QFrioTot1);
        for (const auto& [seco, grafica] : {std::pair{27.0f, 3}, std::pair{25.0f, 4}}) {
          const float r =
              FunBas->RelacionSensibleBateria(27.0f, 19.0f, 35.0f, Qn, Qsn, 101325.0f, seco, u, float(t), total);
          g[grafica].series[k].puntos.push_back({float(t), Valor(r)});
        }
      }
      if (c.capacidadValida && c.consumoValido) g[2].series[k].puntos.push_back({float(t), Razon(q, w)});
    }
  if (c.cargaParcialValida) CurvasCargaParcial(c.cargaParcial, g[5], g[6]);
  return g;
}

std::vector<GraficaCurva> RendimientoGenerador(const CoeficientesGenerador& c) {
  std::vector<GraficaCurva> g = {CargaParcial("ChartRend"), CargaParcial("ChartRendT")};
  if (c.cargaParcialValida)
    for (int n = 0; n <= 100; ++n) {
      const double x = n * 0.01;
      g[0].series[1].puntos.push_back({Valor(100 * x), EvaluarCubica(c.cargaParcial, x)});
    }
  if (c.temperaturaValida)
    for (int T = 30; T <= 90; ++T) g[1].series[1].puntos.push_back({float(T), EvaluarCubica(c.temperatura, T)});
  return g;
}

float NumeroCurva(std::string_view texto) { return Valor(rtl::ParseNumberPrefix(texto)); }

bool LetrasEnCurva(std::string_view texto) {
  if (texto.empty() || texto == "0" || texto == "00") return false;
  std::string copia(texto);
  for (char& c : copia)
    if (c == ',') c = '.';
  return basicas::DetectarTipo(copia, static_cast<float>(basicas::LeerReal(copia)), basicas::LeerEntero(copia)) ==
         basicas::TipoNumero::Letra;
}

std::string TextoCoeficiente(float valor) {
  // The coefficient itself, never the float's noise (0,97 and not
  // 0,97000003), nor cut at some decimal: the shortest text that reads back
  // as the same float.
  return rtl::FormatShortest(valor, ',');
}

std::string TextoCambio(float valor) {
  const std::string t = rtl::FormatShortest(valor, ',');
  return t.find(',') == std::string::npos ? rtl::NumeroATextoComa(valor, 1) : t;
}

}  // namespace equipos
