// The results window's rules without a window.

#include "app/ui/results/reglas_resultados.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/engine/resultados/resultados_totales.h"
#include "app/entry/funbas.h"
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
  // Every integer digit: a figure written with d decimals is the figure to
  // d decimals.
  return rtl::FormatFixed(static_cast<long double>(valor), 18, decimales, ',');
}

int DecimalesBandas(const Limites& L, int minimo, int escritos) {
  const std::size_t n = static_cast<std::size_t>(std::clamp(escritos, 0, 6));
  int d = std::max(minimo, 0);
  for (; d < kMaxDecimalesBandas; ++d) {
    bool distintas = true;
    for (std::size_t k = 1; k < n && distintas; ++k)
      distintas = L[k - 1] == L[k] || NumeroEtiqueta(L[k - 1], d) != NumeroEtiqueta(L[k], d);
    if (distintas) break;
  }
  return d;
}

std::array<std::string, 6> NumerosBandas(const Limites& L, int decimales, int escritos) {
  const int d = DecimalesBandas(L, decimales, escritos);
  std::array<std::string, 6> n;
  for (std::size_t k = 0; k < 6; ++k) n[k] = NumeroEtiqueta(L[k], d);
  return n;
}

bool EscalaDeNuevo(const Limites& L, const std::string& estado, bool nuevoSinEF) {
  return estado == "Nuevo" || (estado == "Existente" && nuevoSinEF && L[4] == 0.0f);
}

int LimitesEscritos(const Limites& L, const std::string& estado, bool nuevoSinEF) {
  return !EscalaDeNuevo(L, estado, nuevoSinEF) && estado == "Existente" ? 6 : 4;
}

std::array<std::optional<std::string>, 7> TextosBandas(const Limites& L, const std::string& estado, int decimales,
                                                       bool nuevoSinEF) {
  // A new building's scale writes the limits up to D|E, an existing one's
  // all six; another state's A to D only.
  const bool nuevo = EscalaDeNuevo(L, estado, nuevoSinEF);
  const std::array<std::string, 6> n = NumerosBandas(L, decimales, LimitesEscritos(L, estado, nuevoSinEF));
  auto N = [&](int k) { return n[static_cast<std::size_t>(k)]; };
  std::array<std::optional<std::string>, 7> t;
  t[0] = "A: < " + N(0);
  t[1] = "B: " + N(0) + " < " + N(1);
  t[2] = "C: " + N(1) + " < " + N(2);
  t[3] = "D: " + N(2) + " < " + N(3);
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
  // One letter, one band: the box of a letter stands at that letter's band.
  if (const int banda = ClaseDeLetra(letra); banda >= 0) {
    c.clase = banda;
  } else {
    c.clase = ClaseDeValor(valor, L, exigeEF);
    if (conComprobacionE && letra == "E" && L[4] == 0.0f) c.clase = 4;
  }
  c.color = ColorClase(c.clase);
  return c;
}

// ---------------------------------------------------------------------------
// The figure beside a letter
// ---------------------------------------------------------------------------

int ClaseDeLetra(const std::string& letra) {
  const std::size_t k = letra.size() == 1 ? std::string_view("ABCDEFG").find(letra[0]) : std::string_view::npos;
  return k == std::string_view::npos ? -1 : static_cast<int>(k);
}

namespace {

// Below (-1), equal to (0) or above (1): two number texts as NumeroEtiqueta
// writes them ("-12,345"), compared digit by digit.
int CompararNumeros(std::string_view a, std::string_view b) {
  struct Partes {
    bool negativo;
    std::string_view entero, decimales;
  };
  auto partes = [](std::string_view t) {
    Partes p{!t.empty() && t[0] == '-', {}, {}};
    if (p.negativo) t.remove_prefix(1);
    const std::size_t coma = t.find(',');
    p.entero = t.substr(0, coma);
    p.decimales = coma == std::string_view::npos ? std::string_view() : t.substr(coma + 1);
    while (!p.entero.empty() && p.entero.front() == '0') p.entero.remove_prefix(1);
    while (!p.decimales.empty() && p.decimales.back() == '0') p.decimales.remove_suffix(1);
    if (p.entero.empty() && p.decimales.empty()) p.negativo = false;  // -0,00 is 0
    return p;
  };
  const Partes x = partes(a), y = partes(b);
  if (x.negativo != y.negativo) return x.negativo ? -1 : 1;
  int magnitud = 0;
  if (x.entero.size() != y.entero.size())
    magnitud = x.entero.size() < y.entero.size() ? -1 : 1;
  else if (const int c = x.entero.compare(y.entero); c != 0)
    magnitud = c < 0 ? -1 : 1;
  else if (const int d = x.decimales.compare(y.decimales); d != 0)
    magnitud = d < 0 ? -1 : 1;
  return x.negativo ? -magnitud : magnitud;
}

// Whether the figure text reads inside band `clase` of a scale whose band
// numbers are `n`, as its texts print them: A below N(L0), each band from
// its lower number (included) to its upper one, the last written band (E
// with 4 limits written, G with 6) from its lower number up.
bool DentroDeBanda(const std::string& cifra, int clase, const std::array<std::string, 6>& n, int escritos) {
  if (clase < 0 || clase > escritos) return false;
  const bool desde = clase == 0 || CompararNumeros(cifra, n[static_cast<std::size_t>(clase - 1)]) >= 0;
  const bool hasta = clase == escritos || CompararNumeros(cifra, n[static_cast<std::size_t>(clase)]) < 0;
  return desde && hasta;
}

}  // namespace

CifraEnBanda CifraDeBanda(float valor, const std::string& letra, const Limites& L, int escritos, int minimo) {
  const int clase = ClaseDeLetra(letra);
  const int propios = DecimalesBandas(L, minimo, escritos);
  if (clase < 0) return {NumeroEtiqueta(valor, 2), propios, 2};
  if (std::isfinite(valor)) {
    // The fewest band decimals first, then the fewest figure decimals.
    int anteriores = -1;
    for (int m = minimo; m <= kMaxDecimalesCifra; ++m) {
      const int bandas = DecimalesBandas(L, m, escritos);
      if (bandas == anteriores || bandas > kMaxDecimalesCifra) continue;
      anteriores = bandas;
      const std::array<std::string, 6> n = NumerosBandas(L, bandas, escritos);
      for (int d = std::max(bandas, 2); d <= kMaxDecimalesCifra; ++d) {
        std::string cifra = NumeroEtiqueta(valor, d);
        if (DentroDeBanda(cifra, clase, n, escritos)) return {std::move(cifra), bandas, d};
      }
    }
  }
  const int d = std::max(propios, 2);
  return {NumeroEtiqueta(valor, d), propios, d};
}

EscalasEdificio::EscalasEdificio(const BaseCalculo& b, std::string estadoEdificio) : estado(std::move(estadoEdificio)) {
  for (std::size_t c = 0; c < limites.size(); ++c)
    for (int k = 0; k < 6; ++k) limites[c][static_cast<std::size_t>(k)] = b.LimitesEscala(k)[c];
}

CifraEnBanda EscalasEdificio::Cifra(int columna, float valor, const std::string& letra) const {
  if (columna < 0 || columna >= static_cast<int>(limites.size())) return CifraDeBanda(valor, "", Limites{}, 4, 1);
  const Limites& L = limites[static_cast<std::size_t>(columna)];
  const bool calefaccion = columna == 1 || columna == 3 || columna == 6;
  const int minimo = columna >= 10 ? 2 : 1;
  return CifraDeBanda(valor, letra, L, LimitesEscritos(L, estado, calefaccion), minimo);
}

// ---------------------------------------------------------------------------
// The figures of the rating scales
// ---------------------------------------------------------------------------

FiguraEscala FiguraDeEscala(EscalaCalificacion escala, bool emisiones, const BaseCalculo& b, const TablaReferencia& referencia,
                            bool terciario, const std::string& estado) {
  auto celda = [&referencia](int col, int fila) -> const std::string& {
    return referencia.Cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(fila)];
  };
  FiguraEscala f;
  // The row of the reference table and the stored value of each scale.
  int& fila = f.fila;
  float valor = 0;
  const int primera = emisiones ? 7 : 14;
  switch (escala) {
    case EscalaCalificacion::DemandaCalefaccion:
      fila = 1, valor = b.DemandaCalefaccion[0], f.columna = 1;
      break;
    case EscalaCalificacion::DemandaRefrigeracion:
      fila = 2, valor = b.DemandaRefrigeracion[0], f.columna = 2;
      break;
    case EscalaCalificacion::Calefaccion:
    case EscalaCalificacion::Refrigeracion:
    case EscalaCalificacion::ACS: {
      // Heating, cooling and hot water: rows, stored figures and columns in
      // that order.
      using B = BaseCalculo;
      struct Servicio {
        B::RegistroMensual B::*emisiones, B::*primaria;
      };
      static constexpr Servicio kServicios[3] = {{&B::EmisionesCalefaccion, &B::EPriNoRCalefaccion},
                                                 {&B::EmisionesRefrigeracion, &B::EPriNoRRefrigeracion},
                                                 {&B::EmisionesACS, &B::EPriNoRACS}};
      const int k = escala == EscalaCalificacion::Calefaccion ? 0 : escala == EscalaCalificacion::Refrigeracion ? 1 : 2;
      const Servicio& s = kServicios[k];
      fila = primera + k;
      valor = (b.*(emisiones ? s.emisiones : s.primaria))[0];
      f.columna = (emisiones ? 3 : 6) + k;
      break;
    }
    case EscalaCalificacion::Iluminacion:
      fila = primera + 3, valor = emisiones ? b.EmisionesIlu[0] : b.EPriNoRIlu[0], f.columna = emisiones ? 10 : 11;
      break;
    case EscalaCalificacion::Total:
      fila = primera + 5;
      valor = emisiones ? b.EmisionesTotales : b.EPriNoRTotales;
      f.columna = emisiones ? 0 : 9;
      break;
  }
  const bool iluminacion = escala == EscalaCalificacion::Iluminacion;
  if (escala == EscalaCalificacion::Total) {
    // The certified total and its letter, as the rating stored them from the
    // unrounded figure; a tertiary building without reference figures is
    // drawn at 0.
    f.valor = valor;
    f.letra = resultados::LetraCertificada(b, f.columna);
    if (terciario) {
      // The reference's services, unrounded: a reference of a few
      // thousandths is one.
      const float totalReferencia =
          emisiones ? b.RefEdificioEmisionesCalefaccion + b.RefEdificioEmisionesRefrigeracion + b.RefEdificioEmisionesACS +
                          b.RefEdificioEmisionesIluminacion + b.RefEdificioEmisionesVentilacion
                    : b.RefEdificioEPriNoRCalefaccion + b.RefEdificioEPriNoRRefrigeracion + b.RefEdificioEPriNoRACS +
                          b.RefEdificioEPriNoRIluminacion + b.RefEdificioEPriNoRVentilacion;
      if (!(totalReferencia > 0.0f)) f.valor = 0.0f;
      f.indice = celda(3, fila);
    }
    // A building whose every scale is empty has no rating at all.
    f.dibujada = f.letra != "( - )";
  } else if (!terciario) {
    // A service the rating leaves unrated has no scale drawn; nor has a
    // dwelling's lighting.
    if (!iluminacion) {
      f.valor = valor;
      f.letra = resultados::LetraCertificada(b, f.columna);
    }
    f.dibujada = !iluminacion && f.letra != "( - )";
  } else {
    // The table's letter is the certified one (resultados::LetraCertificada),
    // "-" without a reference figure; none where the rating gives none.
    f.letra = celda(4, fila);
    if (resultados::LetraCertificada(b, f.columna) == "( - )") f.letra = "( - )";
    f.dibujada = f.letra != "( - )";
    f.valor = valor;
    f.indice = celda(3, fila);
  }
  const CifraEnBanda cifra = EscalasEdificio(b, estado).Cifra(f.columna, f.valor, f.letra);
  f.cifra = cifra.cifra;
  f.decimales = cifra.decimalesBandas;
  return f;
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
