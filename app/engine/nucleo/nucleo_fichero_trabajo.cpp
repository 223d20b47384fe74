#include "app/engine/nucleo/nucleo_fichero_trabajo.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <cctype>
#include <cstdint>
#include <optional>
#include <memory>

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

// The text of TextoValorTrabajo appended to `out` without building a string:
// the exact binary value rounded half away from zero to five significant
// digits and to the decimals. A float times a power of ten up to 10^5 is
// exact in a double, so the rounding decides on the exact value, as the
// general routine does. Values that would need the exponent form go to it.
void AnadirValorTrabajo(std::string& out, float valor, int decimales) {
  if (!std::isfinite(valor)) valor = 0.0f;
  constexpr int kPrecision = 5;
  const double x = std::fabs(static_cast<double>(valor));
  // Integer digits of x (as in 0.d1d2... x 10^exp).
  int exp = 0;
  if (x >= 1.0) {
    while (exp < 10 && x >= kPotencias10[exp]) ++exp;
  } else if (x > 0.0) {
    double p = 0.1;
    exp = 0;
    while (exp > -30 && x < p) {
      --exp;
      p /= 10.0;
    }
  }
  const int guardadas = std::min(decimales, kPrecision - exp);  // decimals rounded to
  if (x == 0.0 || exp > kPrecision || guardadas < 0 || guardadas > kPrecision || exp < -20) {
    out += rtl::FormatFixed(valor, kPrecision, decimales, kSeparadorTrabajo);
    return;
  }
  const double escalado = x * kPotencias10[guardadas];  // exact
  double entero = std::floor(escalado);
  if (escalado - entero >= 0.5) entero += 1.0;
  // A carry to one more integer digit than the precision takes the exponent form.
  if (entero >= kPotencias10[kPrecision + guardadas]) {
    out += rtl::FormatFixed(valor, kPrecision, decimales, kSeparadorTrabajo);
    return;
  }
  auto n = static_cast<unsigned long long>(entero);
  char cifras[32];
  char* fin = std::to_chars(cifras, cifras + sizeof(cifras), n).ptr;
  int longitud = static_cast<int>(fin - cifras);
  if (n != 0 && std::signbit(valor)) out.push_back('-');
  if (guardadas == 0) {
    out.append(cifras, fin);
  } else if (longitud > guardadas) {
    out.append(cifras, static_cast<std::size_t>(longitud - guardadas));
    out.push_back(kSeparadorTrabajo);
    out.append(fin - guardadas, fin);
  } else {
    out.push_back('0');
    out.push_back(kSeparadorTrabajo);
    out.append(static_cast<std::size_t>(guardadas - longitud), '0');
    out.append(cifras, fin);
  }
  if (decimales > guardadas) {
    if (guardadas == 0 && decimales > 0) out.push_back(kSeparadorTrabajo);
    out.append(static_cast<std::size_t>(decimales - guardadas), '0');
  }
}

}  // namespace

std::string TextoValorTrabajo(float valor, int decimales) {
  // A value that is not a number must not reach the file: readers would take it as a text.
  std::string s;
  AnadirValorTrabajo(s, valor, decimales);
  return s;
}

std::string TextoFicheroTrabajo(int atributos, const FuentesTrabajo& fuentes) {
  // What the XML library writes for the document: byte-order mark,
  // declaration, the root and one indented Item per hour.
  std::string t;
  t.reserve(static_cast<std::size_t>(kHoras) * (static_cast<std::size_t>(atributos) * 16 + 16) + 128);
  t += "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
  t += kRaizTrabajo;
  t += ">\n";
  for (int h = 1; h <= kHoras; ++h) {
    t += "\t<Item Hora=\"";
    AnadirValorTrabajo(t, static_cast<float>(h), 0);
    t += '"';
    for (int i = 1; i < atributos; ++i) {
      const AtributoTrabajo& a = kAtributosTrabajo[static_cast<std::size_t>(i)];
      t += ' ';
      t += a.nombre;
      t += "=\"";
      AnadirValorTrabajo(t, fuentes[static_cast<std::size_t>(i)][h], a.decimales);
      t += '"';
    }
    t += "/>\n";
  }
  t += "</";
  t += kRaizTrabajo;
  t += ">\n";
  return t;
}

void EscribirFicheroTrabajo(const std::filesystem::path& ruta, int atributos, const FuentesTrabajo& fuentes) {
  std::string error;
  if (!rtl::EscribirFicheroSeguro(ruta, TextoFicheroTrabajo(atributos, fuentes), &error))
    Interrumpir("No se pudo escribir el fichero de trabajo del cálculo " + TextoRuta(ruta) + ": " + error + ".");
}

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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
  if (cifras == 0 || (punto && decimales == 0)) return false;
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
bool LeerTextoTrabajo(std::string_view t, const DestinosTrabajo& destinos, const std::vector<int>& pistas,
                      float* leido, LectorNumeros& lector) {
  std::size_t i = 0;
  if (t.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  if (t.substr(i, 5) == "<?xml") {
    const std::size_t fin = t.find("?>", i);
    if (fin == std::string_view::npos) return false;
    i = fin + 2;
  }
  while (i < t.size() && EsBlanco(t[i])) ++i;
  const std::string abre = std::string("<") + kRaizTrabajo + ">";
  if (t.substr(i, abre.size()) != abre) return false;
  i += abre.size();
  std::array<std::string_view, 64> nombres, valores;
  int h = 0;
  for (;;) {
    while (i < t.size() && EsBlanco(t[i])) ++i;
    if (i >= t.size()) return false;
    if (t.compare(i, 2, "</") == 0) break;
    if (t.compare(i, 5, "<Item") != 0 || i + 5 >= t.size() || !EsBlanco(t[i + 5])) return false;
    i += 5;
    std::size_t n = 0;
    for (;;) {
      while (i < t.size() && EsBlanco(t[i])) ++i;
      if (t.compare(i, 2, "/>") == 0) {
        i += 2;
        break;
      }
      const std::size_t nombre = i;
      while (i < t.size() && (std::isalnum(static_cast<unsigned char>(t[i])) || t[i] == '_')) ++i;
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
      std::string_view v;
      bool hallado = false;
      const int p = pistas[d];
      if (p >= 0 && static_cast<std::size_t>(p) < n && rtl::EqualsIgnoreCase(nombres[static_cast<std::size_t>(p)], buscado)) {
        v = valores[static_cast<std::size_t>(p)];
        hallado = true;
      }
      for (std::size_t k = 0; k < n && !hallado; ++k)
        if (rtl::EqualsIgnoreCase(nombres[k], buscado)) {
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
    // The file as the engine wrote it is read directly.
    const std::optional<std::string> texto = rtl::LeerFichero(ruta);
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
  const XMLNode raiz = AbrirTabla(ruta, kRaizTrabajo);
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
