#include "app/engine/nucleo/nucleo_clima.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/engine/nucleo/nucleo_comun.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace motor {

namespace {

// The zone codes of the rule book, in the program's order.
const std::vector<std::string>& Zonas() { return rangos::OpcionDeHoja("ZonaClimatica")->lista; }

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Blank-separated fields of a line without tabs.
std::vector<std::string_view> Palabras(std::string_view linea) {
  std::vector<std::string_view> p;
  std::size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && EsBlanco(linea[i])) ++i;
    const std::size_t inicio = i;
    while (i < linea.size() && !EsBlanco(linea[i])) ++i;
    if (i > inicio) p.push_back(linea.substr(inicio, i - inicio));
  }
  return p;
}

// Lines of a text, without their line ends ("\n" or "\r\n").
class Lineas {
 public:
  explicit Lineas(std::string_view texto) : texto_(texto) {}
  std::optional<std::string_view> Siguiente() {
    if (pos_ >= texto_.size()) return std::nullopt;
    std::size_t fin = texto_.find('\n', pos_);
    if (fin == std::string_view::npos) fin = texto_.size();
    std::string_view linea = texto_.substr(pos_, fin - pos_);
    pos_ = fin + 1;
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    return linea;
  }

 private:
  std::string_view texto_;
  std::size_t pos_ = 0;
};

}  // namespace

bool EsZonaClimatica(std::string_view zona) {
  const std::vector<std::string>& zonas = Zonas();
  return std::find(zonas.begin(), zonas.end(), zona) != zonas.end();
}

std::string MotivoZonaClimatica(std::string_view zona) {
  if (EsZonaClimatica(zona)) return {};
  const std::string donde = std::string("«") + kCampoZona + "», en la pestaña «" + kVentanaZona + "»";
  if (zona.empty())
    return "el edificio no tiene zona climática y sin ella no hay clima con el que calcular: elija una en " + donde;
  return "la zona climática " + rangos::MotivoOpcion(*rangos::OpcionDeHoja("ZonaClimatica"), zona) +
         " y no tiene clima con el que calcular: elija otra en " + donde;
}

Territorio TerritorioDeProvincia(std::string_view provincia) {
  if (provincia == "Illes Balears") return Territorio::Baleares;
  if (provincia == "Santa Cruz de Tenerife" || provincia == "Las Palmas") return Territorio::Canarias;
  if (provincia == "Ceuta" || provincia == "Melilla") return Territorio::CeutaMelilla;
  return Territorio::Peninsula;
}

bool ZonaDelTerritorio(std::string_view zona, Territorio territorio) {
  if (!EsZonaClimatica(zona)) return false;
  const bool extrapeninsular = zona.back() == 'c';
  if (territorio == Territorio::Peninsula) return !extrapeninsular;
  return extrapeninsular && (territorio == Territorio::Canarias || !zona.starts_with("alfa"));
}

std::vector<std::string> ZonasDelTerritorio(Territorio territorio) {
  std::vector<std::string> v;
  for (const std::string& z : Zonas())
    if (ZonaDelTerritorio(z, territorio)) v.push_back(z);
  return v;
}

std::string MotivoZonaDeOtroTerritorio(std::string_view zona, std::string_view provincia) {
  if (!EsZonaClimatica(zona)) return {};
  const Territorio t = TerritorioDeProvincia(provincia);
  if (ZonaDelTerritorio(zona, t)) return {};
  static constexpr const char* kNombres[] = {"península", "Illes Balears", "Canarias", "Ceuta y Melilla"};
  const std::vector<std::string> zonas = ZonasDelTerritorio(t);
  const std::string lista = creible::Lista(zonas);
  // A building without province stands on the peninsula.
  const std::string donde = provincia.empty() ? std::string("la península")
                                              : "la provincia " + creible::Entre(provincia) + " (" +
                                                    kNombres[static_cast<int>(t)] + ")";
  return "la zona climática " + creible::Entre(zona) + " no es de " + donde + ", cuyas zonas son " + lista +
         ": elija una de ellas en «" + kCampoZona + "», en la pestaña «" + kVentanaZona + "»";
}

std::string CarpetaDatosClima(std::string_view codigoPostal) {
  if (codigoPostal == "-1992") return "\\database1992\\";
  if (codigoPostal == "-2002") return "\\database2002\\";
  if (codigoPostal == "-2012") return "\\database2012\\";
  if (codigoPostal == "-2022") return "\\database2022\\";
  return "\\databaseCTE\\";
}

std::string TextoSinFicheroClima(const std::filesystem::path& ruta, std::string_view codigoPostal,
                                 std::string_view zona) {
  std::string carpeta = CarpetaDatosClima(codigoPostal);
  carpeta = carpeta.substr(1, carpeta.size() - 2);
  std::string s = std::string(kTextoSinFicheroMet) + " \"" + TextoRuta(ruta) + "\": es el fichero de clima de la zona \"" +
                  std::string(zona) + "\" en la carpeta \"" + carpeta + "\"";
  if (carpeta == "databaseCTE") {
    s += " (los datos climáticos oficiales";
    if (!codigoPostal.empty() && codigoPostal[0] == '-')
      s += "; el código postal \"" + std::string(codigoPostal) +
           "\" no elige ningún conjunto histórico: -1992, -2002, -2012 o -2022";
    s += ")";
  } else {
    s += ", que se busca porque el código postal es \"" + std::string(codigoPostal) +
         "\" (conjunto de datos históricos " + std::string(codigoPostal.substr(1)) + ")";
  }
  s += ", y no existe o no se puede leer.";
  return s;
}

std::string RutaRelativaClima(std::string_view codigoPostal, std::string_view zona) {
  std::string r = CarpetaDatosClima(codigoPostal);
  r += "Zona";
  r += zona;
  r += ".met";
  return r;
}

FicheroClima FicheroClimaDe(std::string_view codigoPostal, std::string_view zona) {
  FicheroClima f;
  f.ruta = RutaLecturaDatos(RutaRelativaClima(codigoPostal, zona));
  std::error_code ec;
  if (std::filesystem::is_regular_file(f.ruta, ec)) return f;
  f.falta = TextoSinFicheroClima(f.ruta, codigoPostal, zona);
  if (CarpetaDatosClima(codigoPostal) != "\\databaseCTE\\") f.campo = "Código postal";
  return f;
}

CabeceraClima AnalizarCabecera(std::string_view linea1, std::string_view linea2) {
  CabeceraClima c;
  c.descripcion = rtl::ToUtf8Guess(linea1);
  if (linea2.find('\t') != std::string_view::npos) {
    // Tabs, counted from the end of the line.
    const std::size_t t1 = linea2.rfind('\t');
    const std::string_view r = linea2.substr(0, t1);
    const std::size_t t2 = r.rfind('\t');
    c.hayAltitud = true;
    if (t2 == std::string_view::npos) {
      c.altitud = std::string(r);
      return c;
    }
    c.altitud = std::string(r.substr(t2 + 1));
    const std::size_t t3 = r.substr(0, t2).rfind('\t');
    if (t3 == std::string_view::npos) return c;
    c.hayLatitud = true;
    c.latitud = std::string(linea2.substr(0, t3));
    return c;
  }
  // The official files separate the header with blanks.
  const std::vector<std::string_view> p = Palabras(linea2);
  const std::size_t n = p.size();
  if (n < 2) return c;
  c.hayAltitud = true;
  if (n == 2) {
    c.altitud = std::string(p[0]);
    return c;
  }
  c.altitud = std::string(p[n - 2]);
  if (n == 3) return c;
  c.hayLatitud = true;
  for (std::size_t i = 0; i + 3 < n; ++i) {
    if (i > 0) c.latitud += ' ';
    c.latitud += p[i];
  }
  return c;
}

int CamposDesdeElFinal(std::string_view fila, std::array<float, 13>& campos) {
  const bool conTabuladores = fila.find('\t') != std::string_view::npos;
  int numero = 0;
  if (conTabuladores) {
    numero = 1;
    for (char c : fila)
      if (c == '\t') ++numero;
    std::string_view resto = fila;
    bool agotado = false;
    for (int k = 0; k < 13; ++k) {
      std::string_view campo;
      if (!agotado) {
        const std::size_t t = resto.rfind('\t');
        if (t == std::string_view::npos) {
          campo = resto;
          agotado = true;
        } else {
          campo = resto.substr(t + 1);
          resto = resto.substr(0, t);
        }
      }
      campos[static_cast<std::size_t>(k)] = CadenaANumero(campo);
    }
    return numero;
  }
  // A row without tabs: blank-separated fields, also taken from the end.
  std::size_t fin = fila.size();
  for (int k = 0; k < 13; ++k) {
    while (fin > 0 && EsBlanco(fila[fin - 1])) --fin;
    std::size_t inicio = fin;
    while (inicio > 0 && !EsBlanco(fila[inicio - 1])) --inicio;
    if (inicio < fin) ++numero;
    campos[static_cast<std::size_t>(k)] = CadenaANumero(fila.substr(inicio, fin - inicio));
    fin = inicio;
  }
  while (fin > 0) {  // fields beyond the thirteenth are counted, not read
    while (fin > 0 && EsBlanco(fila[fin - 1])) --fin;
    std::size_t inicio = fin;
    while (inicio > 0 && !EsBlanco(fila[inicio - 1])) --inicio;
    if (inicio < fin) ++numero;
    fin = inicio;
  }
  return numero;
}

HorasClima::HorasClima() : bloque_(new float[8 * kTamano]()) {
  float* b = bloque_.get();
  T = b;
  HR = b + kTamano;
  W = b + 2 * kTamano;
  Tcielo = b + 3 * kTamano;
  Ddir = b + 4 * kTamano;
  Ddif = b + 5 * kTamano;
  Az = b + 6 * kTamano;
  Zen = b + 7 * kTamano;
}

namespace {

// The values of a weather file read before, found again by the file's bytes:
// every building of a project, and every copy a certification makes, reads
// the same file, and the values are a function of its text alone.
struct ClimaLeido {
  std::string contenido;
  CabeceraClima cabecera;
  std::vector<float> series;  // the eight series of HorasClima, one after another
};

std::array<float*, 8> SeriesDe(HorasClima& x) { return {x.T, x.HR, x.W, x.Tcielo, x.Ddir, x.Ddif, x.Az, x.Zen}; }

std::vector<ClimaLeido>& ClimasLeidos() {
  static std::vector<ClimaLeido> leidos;
  return leidos;
}

bool ClimaYaLeido(const std::string& contenido, LecturaClima& lectura) {
  for (const ClimaLeido& c : ClimasLeidos()) {
    if (c.contenido != contenido) continue;
    lectura.cabecera = c.cabecera;
    const std::array<float*, 8> s = SeriesDe(lectura.horas);
    for (std::size_t k = 0; k < s.size(); ++k)
      std::copy_n(c.series.begin() + static_cast<std::ptrdiff_t>(k * HorasClima::kTamano), HorasClima::kTamano, s[k]);
    return true;
  }
  return false;
}

void RecordarClima(std::string contenido, LecturaClima& lectura) {
  constexpr std::size_t kRecordados = 2;
  std::vector<ClimaLeido>& leidos = ClimasLeidos();
  if (leidos.size() == kRecordados) leidos.erase(leidos.begin());
  ClimaLeido c{std::move(contenido), lectura.cabecera, {}};
  const std::array<float*, 8> s = SeriesDe(lectura.horas);
  c.series.reserve(s.size() * HorasClima::kTamano);
  for (float* serie : s) c.series.insert(c.series.end(), serie, serie + HorasClima::kTamano);
  leidos.push_back(std::move(c));
}

}  // namespace

bool LeerFicheroClima(const std::filesystem::path& ruta, LecturaClima& lectura) {
  std::optional<std::string> contenido = rtl::LeerFichero(ruta);
  if (!contenido) {
    rtl::host().Mensaje(std::string(kTextoSinFicheroMet) + " \"" + TextoRuta(ruta) + "\": no existe o no se puede leer.",
                        kTituloFicheroMet, rtl::Botones::Ok);
    return false;
  }
  if (ClimaYaLeido(*contenido, lectura)) return true;
  auto inservible = [&](const std::string& motivo) {
    rtl::host().Mensaje("El fichero de clima " + TextoRuta(ruta) + " no se puede usar: " + motivo, kTituloFicheroMet,
                        rtl::Botones::Ok, rtl::Icono::Error);
    return false;
  };

  std::string_view texto = *contenido;
  if (texto.substr(0, 3) == "\xEF\xBB\xBF") texto.remove_prefix(3);  // a UTF-8 byte-order mark
  Lineas lineas(texto);
  const std::optional<std::string_view> l1 = lineas.Siguiente();
  const std::optional<std::string_view> l2 = lineas.Siguiente();
  if (!l1 || !l2) return inservible("le falta la cabecera.");
  lectura.cabecera = AnalizarCabecera(*l1, *l2);

  HorasClima& x = lectura.horas;
  std::array<float, 13> c{};
  for (int h = 1; h <= 8760; ++h) {
    const std::optional<std::string_view> fila = lineas.Siguiente();
    if (!fila) {
      return inservible("tiene " + TextoEntero(h - 1) + " horas y el año tiene 8760.");
    }
    const int n = CamposDesdeElFinal(*fila, c);
    if (n < 10) {
      return inservible("la fila de la hora " + TextoEntero(h) + " tiene " + TextoEntero(n) +
                        " campos y necesita al menos 10.");
    }
    x.Zen[h] = c[0];
    x.Az[h] = c[1];
    x.HR[h] = c[4];
    x.W[h] = c[5];
    x.Ddif[h] = c[6];
    x.Ddir[h] = c[7];
    x.Tcielo[h] = c[8];
    x.T[h] = c[9];
  }
  RecordarClima(std::move(*contenido), lectura);
  return true;
}

float IrradianciaDirecta(float directaHorizontal, float cenit, float anterior) {
  const float c = static_cast<float>(std::cos(static_cast<double>(cenit) * 3.1416 / 180.0));
  float v = c > 0.0f ? directaHorizontal / c : 0.0f;
  if (v > 1100.0f) v = anterior;
  return v;
}

}  // namespace motor
