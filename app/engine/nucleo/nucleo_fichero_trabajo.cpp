#include "app/engine/nucleo/nucleo_fichero_trabajo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include "app/engine/nucleo/nucleo_comun.h"
#include "common/xml/xml.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/numeros.h"

namespace motor {

namespace {

constexpr int kHoras = 8760;
constexpr std::size_t kTamanoSerie = kHoras + 1;

// The attribute at its usual position when it is there, else by name.
const char* Atributo(const XMLNode& item, const char* nombre, int pista) {
  if (pista >= 0) {
    const XMLAttribute a = item.getAttributeAt(pista);
    if (a.name != nullptr && rtl::EqualsIgnoreCase(a.name, nombre)) return a.value;
  }
  return item.getAttribute(nombre);
}

}  // namespace

int IndiceAtributoTrabajo(std::string_view nombre) {
  for (std::size_t i = 0; i < kAtributosTrabajo.size(); ++i)
    if (rtl::EqualsIgnoreCase(kAtributosTrabajo[i].nombre, nombre)) return static_cast<int>(i);
  return -1;
}

std::string NombreFicheroTrabajo(std::string_view variante) {
  if (variante == "Viejo") return "Prueba.xml";
  if (variante == "Referencia") return "PruebaReferencia.xml";
  if (variante.size() == 8 && variante.substr(0, 7) == "Mejora_" && variante[7] >= '1' && variante[7] <= '5')
    return std::string("PruebaR") + variante[7] + ".xml";
  return {};
}

std::string NombreFicheroHorario(std::string_view variante) {
  if (variante == "Viejo") return "PruebaBis.xml";
  if (variante == "Referencia") return "PruebaBisReferencia.xml";
  if (variante.size() == 8 && variante.substr(0, 7) == "Mejora_" && variante[7] >= '1' && variante[7] <= '5')
    return std::string("PruebaBisR") + variante[7] + ".xml";
  return {};
}

std::vector<std::string> FicherosDeEdificio(std::string_view variante) {
  std::vector<std::string> f;
  for (std::string nombre : {NombreFicheroTrabajo(variante), NombreFicheroHorario(variante)})
    if (!nombre.empty()) f.push_back(std::move(nombre));
  return f;
}

bool MoverFicherosDeEdificio(const char* de, const char* a) {
  if (de == nullptr) return false;
  const std::vector<std::string> origen = FicherosDeEdificio(de);
  const std::vector<std::string> destino = a != nullptr ? FicherosDeEdificio(a) : std::vector<std::string>{};
  bool movidos = true;
  for (std::size_t i = 0; i < origen.size(); ++i) {
    const std::filesystem::path desde = RutaEscrituraDatos("\\database\\" + origen[i]);
    std::error_code ec;
    if (a == nullptr) {
      std::filesystem::remove(desde, ec);
      continue;
    }
    const std::filesystem::path hasta = RutaEscrituraDatos("\\database\\" + destino[i]);
    if (std::filesystem::exists(desde, ec)) {
      std::filesystem::rename(desde, hasta, ec);
      if (!ec) continue;
    }
    std::filesystem::remove(hasta, ec);
    movidos = false;
  }
  return movidos;
}

std::filesystem::path RutaFicheroTrabajo(const Edificio* e) {
  const std::string nombre = NombreFicheroTrabajo(NombreEdificio(e));
  if (nombre.empty())
    Interrumpir("El edificio que se quiere calcular no forma parte del proyecto abierto: no tiene fichero de trabajo.");
  return RutaEscrituraDatos("\\database\\" + nombre);
}

namespace {

constexpr double kPotencias10[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

// A value as LectorNumeros::Cualquiera reads it, for the texts the work file
// writes (sign, digits, a point or comma and digits): the exact decimal over
// its power of ten is the correctly rounded double the general reader's
// conversion gives. False for any other text, which goes to the general reader.
bool NumeroSencillo(std::string_view t, float& valor) {
  std::size_t i = 0;
  const bool negativo = i < t.size() && t[i] == '-';
  if (negativo) ++i;
  std::uint64_t m = 0;
  int cifras = 0, decimales = 0;
  bool punto = false;
  const std::size_t inicio = i;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      if (++cifras > 17) return false;
      m = m * 10 + static_cast<std::uint64_t>(c - '0');
      if (punto) ++decimales;
    } else if ((c == '.' || c == ',') && !punto && i > inicio) {
      punto = true;
    } else {
      return false;
    }
  }
  if (cifras == 0 || (punto && decimales == 0) || decimales >= static_cast<int>(std::size(kPotencias10))) return false;
  if (m == 0) {
    // Only the zero texts the general reader takes without a message.
    if (negativo) return false;
    valor = 0.0f;
    return t == "0" || (t.size() >= 3 && t[0] == '0' && (t[1] == '.' || t[1] == ',') && t.size() - 2 <= 9);
  }
  const double d = static_cast<double>(m) / kPotencias10[decimales];
  valor = static_cast<float>(negativo ? -d : d);
  return std::isfinite(valor) && valor != 0.0f;
}

// The work file as the engine writes it, read without building a tree:
// declaration, the root, then only Item elements whose attributes are
// name="value" pairs without references. Returns false, with nothing
// stored, for a file that is not laid out so (the general reader then
// reads it and reports what is wrong).
// Room the short form of a value needs at most.
constexpr std::size_t kMaxValorCorto = 48;

// The text of TextoValorTrabajo written at `p` (room for kMaxValorCorto
// bytes): the exact binary value rounded half away from zero to five
// significant digits and to the decimals. A float times a power of ten up to
// 10^5 is exact in a double, so the rounding decides on the exact value, as
// the general routine does. Returns the end of the text, or null for the
// values that need the general routine (zero, the exponent form, many
// decimals); a value that is not finite is taken as 0.
char* ValorCorto(char* p, float valor, int decimales) {
  if (!std::isfinite(valor)) valor = 0.0f;
  constexpr int kPrecision = 5;
  const double x = std::fabs(static_cast<double>(valor));
  if (x == 0.0 || decimales > 20) return nullptr;
  // Integer digits of x (as in 0.d1d2... x 10^exp).
  int exp = 0;
  if (x >= 1.0) {
    while (exp < 10 && x >= kPotencias10[exp]) ++exp;
  } else {
    double q = 0.1;
    while (exp > -30 && x < q) {
      --exp;
      q /= 10.0;
    }
  }
  const int guardadas = std::min(decimales, kPrecision - exp);  // decimals rounded to
  if (exp > kPrecision || guardadas < 0 || guardadas > kPrecision || exp < -20) return nullptr;
  const double escalado = x * kPotencias10[guardadas];  // exact
  double entero = std::floor(escalado);
  if (escalado - entero >= 0.5) entero += 1.0;
  // A carry to one more integer digit than the precision takes the exponent form.
  if (entero >= kPotencias10[kPrecision + guardadas]) return nullptr;
  auto n = static_cast<unsigned long long>(entero);
  char cifras[24];
  char* fin = std::to_chars(cifras, cifras + sizeof(cifras), n).ptr;
  const int longitud = static_cast<int>(fin - cifras);
  if (n != 0 && std::signbit(valor)) *p++ = '-';
  if (guardadas == 0) {
    p = std::copy(cifras, fin, p);
  } else if (longitud > guardadas) {
    p = std::copy(cifras, fin - guardadas, p);
    *p++ = kSeparadorTrabajo;
    p = std::copy(fin - guardadas, fin, p);
  } else {
    *p++ = '0';
    *p++ = kSeparadorTrabajo;
    p = std::fill_n(p, guardadas - longitud, '0');
    p = std::copy(cifras, fin, p);
  }
  if (decimales > guardadas) {
    if (guardadas == 0) *p++ = kSeparadorTrabajo;
    p = std::fill_n(p, decimales - guardadas, '0');
  }
  return p;
}

std::string ValorGeneral(float valor, int decimales) {
  if (!std::isfinite(valor)) valor = 0.0f;
  return rtl::FormatFixed(valor, 5, decimales, kSeparadorTrabajo);
}

// A text grown by writing at its end; the room for a step is asked first.
class Salida {
 public:
  explicit Salida(std::size_t reserva) { t_.resize(reserva); }
  void Asegurar(std::size_t n) {
    if (t_.size() - usado_ < n) t_.resize(std::max(t_.size() * 2, usado_ + n));
  }
  void Poner(std::string_view s) {
    std::memcpy(t_.data() + usado_, s.data(), s.size());
    usado_ += s.size();
  }
  void Poner(char c) { t_[usado_++] = c; }
  // A value (room for kMaxValorCorto bytes asked before); the general
  // routine's longer texts ask `resto` more bytes of room after them. When
  // `leido` is given it receives the value the work file's reader takes from
  // the text, and `legible` turns false for a text that reader leaves to the
  // general one.
  void Valor(float valor, int decimales, std::size_t resto, float* leido, bool& legible) {
    const std::size_t inicio = usado_;
    if (char* fin = ValorCorto(t_.data() + usado_, valor, decimales)) {
      usado_ = static_cast<std::size_t>(fin - t_.data());
    } else {
      const std::string g = ValorGeneral(valor, decimales);
      Asegurar(g.size() + resto);
      Poner(g);
    }
    if (leido != nullptr && !NumeroSencillo(std::string_view(t_.data() + inicio, usado_ - inicio), *leido))
      legible = false;
  }
  std::string Fin() {
    t_.resize(usado_);
    return std::move(t_);
  }

 private:
  std::string t_;
  std::size_t usado_ = 0;
};

}  // namespace

std::string TextoValorTrabajo(float valor, int decimales) {
  // A value that is not a number must not reach the file: readers would take it as a text.
  char corto[kMaxValorCorto];
  if (char* fin = ValorCorto(corto, valor, decimales)) return std::string(corto, fin);
  return ValorGeneral(valor, decimales);
}

namespace {

// The text of the work file and, when `leidos` is given (kAtributosVersion2
// series of kTamanoSerie values), the values its reader takes from it;
// `legible` tells whether the reader takes all of them itself.
std::string TextoYValores(int atributos, const FuentesTrabajo& fuentes, float* leidos, bool& legible) {
  legible = true;
  atributos = std::clamp(atributos, 1, kAtributosVersion2);
  std::array<std::string, kAtributosVersion2> prefijos;  // ` NAME="`
  std::size_t porHora = 16;
  for (int i = 1; i < atributos; ++i) {
    prefijos[static_cast<std::size_t>(i)] = std::string(" ") + kAtributosTrabajo[static_cast<std::size_t>(i)].nombre + "=\"";
    porHora += prefijos[static_cast<std::size_t>(i)].size() + 1 + kMaxValorCorto;
  }
  porHora += kMaxValorCorto + 16;
  Salida t(static_cast<std::size_t>(kHoras) * porHora / 2 + 128);
  t.Asegurar(128);
  t.Poner("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<");
  t.Poner(kRaizTrabajo);
  t.Poner(">\n");
  auto leido = [leidos](int i, int h) {
    return leidos != nullptr ? leidos + static_cast<std::size_t>(i) * kTamanoSerie + static_cast<std::size_t>(h)
                             : nullptr;
  };
  for (int h = 1; h <= kHoras; ++h) {
    t.Asegurar(porHora);
    t.Poner("\t<Item Hora=\"");
    t.Valor(static_cast<float>(h), 0, porHora, leido(0, h), legible);
    t.Poner('"');
    for (int i = 1; i < atributos; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      t.Poner(prefijos[k]);
      t.Valor(fuentes[k][h], kAtributosTrabajo[k].decimales, porHora, leido(i, h), legible);
      t.Poner('"');
    }
    t.Poner("/>\n");
  }
  t.Asegurar(64);
  t.Poner("</");
  t.Poner(kRaizTrabajo);
  t.Poner(">\n");
  return t.Fin();
}

// The work file written last, with the values its reader takes from it: a
// reader that finds that very text in the file takes them from here instead
// of reading the text again (the values are those of the text alone).
struct TrabajoEscrito {
  std::filesystem::path ruta;
  std::string texto;
  int atributos = 0;
  bool legible = false;
  std::unique_ptr<float[]> valores{new float[kAtributosVersion2 * kTamanoSerie]};
};

TrabajoEscrito& UltimoEscrito() {
  static TrabajoEscrito escrito;
  return escrito;
}

}  // namespace

std::string TextoFicheroTrabajo(int atributos, const FuentesTrabajo& fuentes) {
  // What the XML library writes for the document: byte-order mark,
  // declaration, the root and one indented Item per hour.
  bool legible;
  return TextoYValores(atributos, fuentes, nullptr, legible);
}

void EscribirFicheroTrabajo(const std::filesystem::path& ruta, int atributos, const FuentesTrabajo& fuentes) {
  TrabajoEscrito& escrito = UltimoEscrito();
  escrito.ruta.clear();
  escrito.texto.clear();
  escrito.texto = TextoYValores(atributos, fuentes, escrito.valores.get(), escrito.legible);
  std::string error;
  if (!rtl::EscribirFicheroSeguro(ruta, escrito.texto, &error)) {
    escrito.texto.clear();
    Interrumpir("No se pudo escribir el fichero de trabajo del cálculo " + TextoRuta(ruta) + ": " + error + ".");
  }
  escrito.ruta = ruta;
  escrito.atributos = std::clamp(atributos, 1, kAtributosVersion2);
}

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool EsLetraDeNombre(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
// Names as the engine writes them match exactly; any other spelling is
// compared ignoring case, as the general reader does.
bool MismoNombre(std::string_view nombre, const char* buscado, std::size_t largo) {
  if (nombre.size() != largo) return false;
  return std::memcmp(nombre.data(), buscado, largo) == 0 || rtl::EqualsIgnoreCase(nombre, buscado);
}

// Where the items start: after the byte-order mark, the declaration and the
// root's start tag; npos when the file does not start so.
std::size_t InicioItems(std::string_view t) {
  std::size_t i = 0;
  if (t.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  if (t.substr(i, 5) == "<?xml") {
    const std::size_t fin = t.find("?>", i);
    if (fin == std::string_view::npos) return std::string_view::npos;
    i = fin + 2;
  }
  while (i < t.size() && EsBlanco(t[i])) ++i;
  const std::string abre = std::string("<") + kRaizTrabajo + ">";
  if (t.substr(i, abre.size()) != abre) return std::string_view::npos;
  return i + abre.size();
}

// The items laid out exactly as the engine writes them (attributes in the
// order of kAtributosTrabajo, one blank apart, values the short number
// texts): each wanted value is read where it must be. False for anything
// else; LeerTextoTrabajo then reads the file as it is, and takes from such a
// file the same values.
bool LeerTextoOrdenado(std::string_view t, const DestinosTrabajo& destinos, const std::vector<int>& pistas,
                       float* leido) {
  std::size_t i = InicioItems(t);
  if (i == std::string_view::npos) return false;
  std::array<int, kAtributosVersion2> destinoEn;
  destinoEn.fill(-1);
  int ultimo = -1;
  for (std::size_t d = 0; d < destinos.size(); ++d) {
    const int p = pistas[d];
    if (p < 0 || destinoEn[static_cast<std::size_t>(p)] >= 0) return false;
    destinoEn[static_cast<std::size_t>(p)] = static_cast<int>(d);
    ultimo = std::max(ultimo, p);
  }
  std::array<std::string, kAtributosVersion2> prefijos;  // ` NAME="`
  for (std::size_t k = 0; k < prefijos.size(); ++k) prefijos[k] = std::string(" ") + kAtributosTrabajo[k].nombre + "=\"";
  const std::size_t n = t.size();
  int h = 0;
  for (;;) {
    while (i < n && EsBlanco(t[i])) ++i;
    if (i + 1 >= n) return false;
    if (t[i] == '<' && t[i + 1] == '/') break;
    if (t.compare(i, 5, "<Item") != 0) return false;
    i += 5;
    ++h;
    int k = 0;
    for (;; ++k) {
      if (i + 1 < n && t[i] == '/' && t[i + 1] == '>') {
        i += 2;
        break;
      }
      if (k >= kAtributosVersion2) return false;
      const std::string& prefijo = prefijos[static_cast<std::size_t>(k)];
      if (n - i < prefijo.size() || std::memcmp(t.data() + i, prefijo.data(), prefijo.size()) != 0) return false;
      i += prefijo.size();
      const std::size_t valor = i;
      while (i < n && t[i] != '"' && t[i] != '&' && t[i] != '<') ++i;
      if (i >= n || t[i] != '"') return false;
      const int d = destinoEn[static_cast<std::size_t>(k)];
      if (d >= 0 && h <= kHoras) {
        float x;
        if (!NumeroSencillo(t.substr(valor, i - valor), x)) return false;
        leido[static_cast<std::size_t>(d) * kTamanoSerie + static_cast<std::size_t>(h)] = x;
      }
      ++i;
    }
    if (k <= ultimo) return false;  // a wanted value is missing
  }
  return h >= kHoras;
}

bool LeerTextoTrabajo(std::string_view t, const DestinosTrabajo& destinos, const std::vector<int>& pistas,
                      float* leido, LectorNumeros& lector) {
  if (LeerTextoOrdenado(t, destinos, pistas, leido)) return true;
  std::size_t i = InicioItems(t);
  if (i == std::string_view::npos) return false;
  std::array<std::string_view, 64> nombres, valores;
  std::vector<std::size_t> largos;
  largos.reserve(destinos.size());
  for (const auto& d : destinos) largos.push_back(std::strlen(d.first));
  int h = 0;
  for (;;) {
    while (i < t.size() && EsBlanco(t[i])) ++i;
    if (i >= t.size()) return false;
    if (t[i] == '<' && i + 1 < t.size() && t[i + 1] == '/') break;
    if (i + 5 >= t.size() || t[i] != '<' || t[i + 1] != 'I' || t[i + 2] != 't' || t[i + 3] != 'e' ||
        t[i + 4] != 'm' || !EsBlanco(t[i + 5]))
      return false;
    i += 5;
    std::size_t n = 0;
    for (;;) {
      while (i < t.size() && EsBlanco(t[i])) ++i;
      if (i + 1 < t.size() && t[i] == '/' && t[i + 1] == '>') {
        i += 2;
        break;
      }
      const std::size_t nombre = i;
      while (i < t.size() && EsLetraDeNombre(t[i])) ++i;
      if (i == nombre || i + 1 >= t.size() || t[i] != '=' || t[i + 1] != '"' || n == nombres.size()) return false;
      nombres[n] = t.substr(nombre, i - nombre);
      i += 2;
      const std::size_t valor = i;
      while (i < t.size() && t[i] != '"' && t[i] != '&' && t[i] != '<') ++i;
      if (i >= t.size() || t[i] != '"') return false;
      valores[n++] = t.substr(valor, i - valor);
      ++i;
    }
    if (++h > kHoras) continue;  // items past the year are not read
    for (std::size_t d = 0; d < destinos.size(); ++d) {
      const char* buscado = destinos[d].first;
      const std::size_t largo = largos[d];
      std::string_view v;
      bool hallado = false;
      const int p = pistas[d];
      if (p >= 0 && static_cast<std::size_t>(p) < n && MismoNombre(nombres[static_cast<std::size_t>(p)], buscado, largo)) {
        v = valores[static_cast<std::size_t>(p)];
        hallado = true;
      }
      for (std::size_t k = 0; k < n && !hallado; ++k)
        if (MismoNombre(nombres[k], buscado, largo)) {
          v = valores[k];
          hallado = true;
        }
      if (!hallado) return false;
      float x;
      if (!NumeroSencillo(v, x)) x = lector.Cualquiera(std::string(v).c_str());
      leido[d * kTamanoSerie + static_cast<std::size_t>(h)] = x;
    }
  }
  return h >= kHoras;
}

}  // namespace

void LeerFicheroTrabajo(const std::filesystem::path& ruta, const DestinosTrabajo& destinos) {
  std::vector<int> pistas;
  pistas.reserve(destinos.size());
  for (const auto& d : destinos) pistas.push_back(IndiceAtributoTrabajo(d.first));
  {
    // The file as the engine wrote it is read directly, and the text the
    // engine wrote last is not read again.
    const std::optional<std::string> texto = rtl::LeerFichero(ruta);
    const TrabajoEscrito& escrito = UltimoEscrito();
    const bool conocido = texto && escrito.legible && !escrito.ruta.empty() && escrito.ruta == ruta &&
                          std::all_of(pistas.begin(), pistas.end(), [&](int p) { return p >= 0 && p < escrito.atributos; }) &&
                          *texto == escrito.texto;
    if (conocido) {
      for (std::size_t d = 0; d < destinos.size(); ++d) {
        const float* origen = escrito.valores.get() + static_cast<std::size_t>(pistas[d]) * kTamanoSerie;
        std::copy(origen + 1, origen + kTamanoSerie, destinos[d].second + 1);
      }
      return;
    }
    std::unique_ptr<float[]> leido(new float[destinos.size() * kTamanoSerie]);
    LectorNumeros lector;
    if (texto && LeerTextoTrabajo(*texto, destinos, pistas, leido.get(), lector)) {
      for (std::size_t d = 0; d < destinos.size(); ++d) {
        const float* origen = leido.get() + d * kTamanoSerie;
        std::copy(origen + 1, origen + kTamanoSerie, destinos[d].second + 1);
      }
      return;
    }
  }
  const XMLNode raiz = AbrirTabla(ruta, kRaizTrabajo, ClaseFicheroXML::Trabajo);
  const int items = raiz.nChildNode();
  if (items < kHoras)
    Interrumpir("El fichero de trabajo del cálculo " + TextoRuta(ruta) + " está incompleto: tiene " +
                TextoEntero(items) + " horas y el año tiene 8760.");

  // Read whole before anything is stored, so that a broken file changes nothing.
  std::unique_ptr<float[]> leido(new float[destinos.size() * kTamanoSerie]);
  LectorNumeros lector;
  for (int h = 1; h <= kHoras; ++h) {
    const XMLNode item = raiz.getChildNode(h - 1);
    for (std::size_t d = 0; d < destinos.size(); ++d) {
      const char* texto = Atributo(item, destinos[d].first, pistas[d]);
      if (texto == nullptr)
        Interrumpir("El fichero de trabajo del cálculo " + TextoRuta(ruta) + " no es válido: a la hora " +
                    TextoEntero(h) + " le falta el valor " + destinos[d].first + ".");
      leido[d * kTamanoSerie + static_cast<std::size_t>(h)] = lector.Cualquiera(texto);
    }
  }
  for (std::size_t d = 0; d < destinos.size(); ++d) {
    const float* origen = leido.get() + d * kTamanoSerie;
    std::copy(origen + 1, origen + kTamanoSerie, destinos[d].second + 1);
  }
}

}  // namespace motor
