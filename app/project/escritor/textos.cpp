#include "app/project/escritor/textos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "app/engine/calculo.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/modelo.h"
#include "app/project/escritor/escritor.h"
#include "platform/rtl/numeros.h"

namespace escritura {

std::string ComaAPunto(std::string texto) {
  const std::size_t coma = texto.find(',');
  if (coma != std::string::npos) texto[coma] = '.';
  return texto;
}

std::string TextoFijo(long double valor, int precision, int decimales) {
  return rtl::FormatFixedCompleto(std::isfinite(valor) ? valor : 0.0L, precision, decimales, '.');
}

std::string DosDecimales(long double valor) { return TextoFijo(valor, 5, 2); }

std::string DosDecimalesCompletos(long double valor) { return TextoFijo(valor, 15, 2); }

namespace {
thread_local bool numerosCompletos = false;

// Whether a value its leaf's range takes would read back, rounded, as one
// the range refuses or as nothing at all, or the other way round: a window
// must not make a building that opens whole a refused one, nor lose its side.
bool RedondeoLoCambia(const rangos::Rango& r, float valor, int decimales) {
  const std::optional<double> leido = rtl::ParseNumber(rtl::NumeroATextoComa(valor, decimales));
  if (!leido) return false;
  const float redondeado = static_cast<float>(*leido);
  if (redondeado == valor) return false;
  return (valor != 0.0f && redondeado == 0.0f) ||
         rangos::Motivo(r, valor).empty() != rangos::Motivo(r, redondeado).empty();
}
}  // namespace

std::string ComaEnFichero(float valor, int decimales) {
  return rtl::FormatExacto(valor, numerosCompletos ? 7 : decimales, ',');
}

std::string ComaFija(float valor, int decimales) {
  return rtl::NumeroATextoComa(valor, numerosCompletos ? 7 : decimales);
}

bool SeGuardaRedondeado(const char* hoja, float valor, int decimales) {
  const rangos::Rango* r = hoja != nullptr ? rangos::RangoDeHoja(hoja) : nullptr;
  if (r == nullptr || !std::isfinite(valor)) return true;
  return rangos::Motivo(*r, valor).empty() && !RedondeoLoCambia(*r, valor, decimales);
}

}  // namespace escritura

ConNumerosCompletos::ConNumerosCompletos() : antes_(escritura::numerosCompletos) {
  escritura::numerosCompletos = true;
}
ConNumerosCompletos::~ConNumerosCompletos() { escritura::numerosCompletos = antes_; }

float ComoEnFichero(float valor, int decimales) {
  if (!std::isfinite(valor)) return 0.0f;
  const auto leido = rtl::ParseNumber(rtl::NumeroATextoComa(valor, decimales));  // never in full
  return leido ? static_cast<float>(*leido) : 0.0f;
}

namespace escritura {

float PotenciaEspecificaBomba(const calculo* c, float caudal, float altura, float rendimiento,
                              const std::string& control) {
  if (c == nullptr || !(caudal > 0) || !(rendimiento > 0)) return 0.0f;
  const auto p = static_cast<float>(1000.0 * c->PotenciaBomba(caudal, altura, rendimiento, control, 1.0f) /
                                    (static_cast<double>(caudal) * (1.0 / 3600.0)));
  return std::isfinite(p) ? p : 0.0f;
}

float PotenciaVentilador(const calculo* c, float caudal, float presion, float rendimiento) {
  if (c == nullptr || !(caudal > 0) || !(rendimiento > 0)) return 0.0f;
  const float p = c->PotenciaVentilador(1, caudal, presion, rendimiento);
  return std::isfinite(p) ? p : 0.0f;
}

void EscribirMemoXML(XMLNode elemento, int slot) {
  std::string contenido;
  if (Form1 != nullptr && Form1->Gestor && Form1->Gestor->activo && slot >= 0 && slot < DatosGenerales::NumMemos) {
    const DatosGenerales d = Form1->Gestor->activo->GetDatosGenerales();
    const auto& lineas = d.Memo[static_cast<std::size_t>(slot)];
    const int max = std::clamp(Form1->MaxLineasTexto, 0, DatosGenerales::LineasMemo);
    int n = 0;
    for (int j = max - 1; j >= 0; --j)
      if (!lineas[static_cast<std::size_t>(j)].empty()) {
        n = j + 1;
        break;
      }
    ToXMLStringTool escapar;
    for (int j = 0; j < std::max(n, 1); ++j) {
      contenido += escapar.toXML(rangos::SinControl(lineas[static_cast<std::size_t>(j)]).c_str());
      contenido += "<br>";
    }
  } else {
    contenido = "<br>";
  }
  elemento.addClear(contenido.c_str());
}

std::string VectorEnergeticoDeCombustible(const std::string& combustible) {
  static constexpr std::array<std::pair<const char*, const char*>, 7> kVectores = {{{"Electricidad", "ELECTRICIDAD"},
                                                                                    {"GasNatural", "GASNATURAL"},
                                                                                    {"Gasoleo_C", "GASOLEO"},
                                                                                    {"GLP", "GLP"},
                                                                                    {"Biomasa_Pellet", "BIOMASADENSIFICADA"},
                                                                                    {"Biomasa_Otros", "BIOMASA"},
                                                                                    {"Carbon", "CARBON"}}};
  for (const auto& [nombre, codigo] : kVectores)
    if (combustible == nombre) return codigo;
  return {};
}

XMLNode Hijo(XMLNode padre, const char* nombre) { return padre.addChild(nombre, 0, -1); }

XMLNode Hoja(XMLNode padre, const char* nombre, const std::string& valor) {
  XMLNode h = Hijo(padre, nombre);
  // A control character makes the file no XML at all: it is not written.
  h.addAttribute("name", rangos::SinControl(valor).c_str());
  return h;
}

XMLNode HojaComa(XMLNode padre, const char* nombre, float valor, int decimales) {
  return Hoja(padre, nombre, ComaEnFichero(valor, decimales));
}

XMLNode HojaComaFija(XMLNode padre, const char* nombre, float valor, int decimales) {
  return Hoja(padre, nombre, ComaFija(valor, decimales));
}

XMLNode HojaTexto(XMLNode padre, const char* nombre, const std::string& valor) {
  XMLNode h = Hijo(padre, nombre);
  if (!valor.empty()) h.addText(rangos::SinControl(valor).c_str());
  return h;
}

}  // namespace escritura
