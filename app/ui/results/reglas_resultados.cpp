// The results window's rules without a window.

#include "app/ui/results/reglas_resultados.h"

#include <cmath>
#include <string_view>

#include "platform/rtl/numeros.h"

namespace reglas_resultados {

// ---------------------------------------------------------------------------
// Validity
// ---------------------------------------------------------------------------

Validez ComprobarValidez(float horasFueraDebajo, float horasFueraEncima, float horasOcupadas) {
  Validez v;
  v.horas = horasFueraDebajo + horasFueraEncima;
  v.calculable = horasOcupadas > 0.0f && std::isfinite(horasOcupadas) && std::isfinite(v.horas);
  if (!v.calculable) {
    // No percentage without occupied hours: the certification does not pass.
    v.textoNoValida = "Porcentaje horas fuera consigna = - %. Certificación no válida";
    return v;
  }
  v.porcentaje = static_cast<float>(static_cast<long double>(v.horas) * 100.0L / horasOcupadas);
  v.valida = v.porcentaje <= 4.0f;
  if (v.valida)
    v.textoValida = "Nº horas fuera consigna = " + NumeroEtiqueta(v.horas, 0) + " h lo que supone un " +
                    NumeroEtiqueta(v.porcentaje, 2) + " % de las horas de ocupación";
  else
    v.textoNoValida =
        "Porcentaje horas fuera consigna = " + NumeroEtiqueta(v.porcentaje, 2) + " %. Certificación no válida";
  return v;
}

// ---------------------------------------------------------------------------
// Rating scales
// ---------------------------------------------------------------------------

std::string NumeroEtiqueta(float valor, int decimales) {
  return rtl::FormatFixed(static_cast<long double>(valor), 5, decimales, ',');
}

std::array<std::optional<std::string>, 7> TextosBandas(const Limites& L, const std::string& estado, int decimales,
                                                       bool nuevoSinEF) {
  auto N = [&](int k) { return NumeroEtiqueta(L[static_cast<std::size_t>(k)], decimales); };
  std::array<std::optional<std::string>, 7> t;
  t[0] = "A: < " + N(0);
  t[1] = "B: " + N(0) + " < " + N(1);
  t[2] = "C: " + N(1) + " < " + N(2);
  t[3] = "D: " + N(2) + " < " + N(3);
  const bool nuevo = estado == "Nuevo" || (estado == "Existente" && nuevoSinEF && L[4] == 0.0f);
  if (nuevo) {
    t[4] = "E: >= " + N(3);
    t[5] = std::string();
    t[6] = std::string();
  } else if (estado == "Existente") {
    t[4] = "E: " + N(3) + " < " + N(4);
    t[5] = "F: " + N(4) + " < " + N(5);
    t[6] = "G: >= " + N(5);
  }
  return t;
}

int ClaseDeValor(float valor, const Limites& L, bool exigeEF) {
  for (int k = 0; k < 6; ++k) {
    if (!(valor < L[static_cast<std::size_t>(k)])) continue;
    if (exigeEF && k >= 4 && !(L[static_cast<std::size_t>(k)] > 0.0f)) continue;
    return k;
  }
  return 6;
}

std::uint32_t ColorClase(int clase) {
  static constexpr std::uint32_t kColores[7] = {0x00FF00, 0x4DFF00, 0xB2FF00, 0xFFFF00,
                                                0xFFB200, 0xFF4C00, 0xFF0000};
  return kColores[clase < 0 ? 0 : clase > 6 ? 6 : clase];
}

Colocacion ColocarPanel(float valor, const std::string& letra, const Limites& L, bool exigeEF, bool conComprobacionE,
                        std::uint32_t /*colorE*/) {
  Colocacion c;
  c.clase = ClaseDeValor(valor, L, exigeEF);
  if (conComprobacionE && letra == "E" && L[4] == 0.0f) c.clase = 4;
  // The box wears its letter's band colour wherever it stands; without a
  // letter, the colour of the band beside it.
  const std::size_t banda = letra.size() == 1 ? std::string_view("ABCDEFG").find(letra[0]) : std::string_view::npos;
  c.color = banda != std::string_view::npos ? ColorClase(static_cast<int>(banda)) : ColorClase(c.clase);
  return c;
}

// ---------------------------------------------------------------------------
// Monthly tables text export
// ---------------------------------------------------------------------------

std::string TituloTipoResultado(int tipo) {
  static const char* const kTitulos[5] = {"Energia final", "Energia primaria", "Energia primaria no renovable",
                                          "Energia primaria renovable", "Emisiones CO2"};
  return tipo >= 0 && tipo < 5 ? kTitulos[tipo] : "";
}

std::string SufijoServicio(int servicio) {
  static const char* const kSufijos[6] = {" TOTAL",                " servicio Calefaccion", " servicio Refrigeracion",
                                          " servicio Ventilacion", " servicio ACS",         " servicio Iluminacion"};
  return servicio >= 0 && servicio < 6 ? kSufijos[servicio] : "";
}

std::string TituloDefecto(int servicio) {
  if (servicio == 1 || servicio == 4) return "Energia Inst. Defecto" + SufijoServicio(servicio);
  return "Energia Inst. Defecto";
}

void AnadirBloque(std::string& texto, const std::string& titulo, bool puntoYComa,
                  const TablasMensuales::Rejilla& rejilla, bool ultimo) {
  texto += titulo;
  if (puntoYComa) texto += ";";
  texto += "\r\n";
  for (int fila = 0; fila < rejilla.RowCount; ++fila) {
    for (int col = 0; col < TablasMensuales::NumColumnas; ++col) texto += rejilla.Celda(col, fila) + ";";
    texto += "\r\n";
  }
  if (!ultimo) texto += "\r\n\r\n\r\n";
}

}  // namespace reglas_resultados
