#include "app/engine/nucleo/nucleo_fichero_trabajo.h"

#include <cmath>
#include <memory>

#include "app/engine/nucleo/nucleo_comun.h"
#include "common/xml/xml.h"
#include "platform/rtl/codificacion.h"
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

std::string TextoValorTrabajo(float valor, int decimales) {
  // A value that is not a number must not reach the file: readers would take it as a text.
  if (!std::isfinite(valor)) valor = 0.0f;
  return rtl::FormatFixed(valor, 5, decimales, kSeparadorTrabajo);
}

void EscribirFicheroTrabajo(const std::filesystem::path& ruta, int atributos, const FuentesTrabajo& fuentes) {
  XMLNode documento = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
  XMLNode raiz = documento.addChild(kRaizTrabajo);
  for (int h = 1; h <= kHoras; ++h) {
    XMLNode item = raiz.addChild("Item");
    item.addAttribute("Hora", TextoValorTrabajo(static_cast<float>(h), 0).c_str());
    for (int i = 1; i < atributos; ++i) {
      const AtributoTrabajo& a = kAtributosTrabajo[static_cast<std::size_t>(i)];
      item.addAttribute(a.nombre, TextoValorTrabajo(fuentes[static_cast<std::size_t>(i)][h], a.decimales).c_str());
    }
  }
  const XMLErrorInfo error = documento.writeToFile(ruta, nullptr, 1);
  if (error != eXMLErrorNone)
    Interrumpir("No se pudo escribir el fichero de trabajo del cálculo " + TextoRuta(ruta) + ": " +
                XMLNode::getErrorMessage(error) + ".");
}

void LeerFicheroTrabajo(const std::filesystem::path& ruta, const DestinosTrabajo& destinos) {
  const XMLNode raiz = AbrirTabla(ruta, kRaizTrabajo);
  const int items = raiz.nChildNode();
  if (items < kHoras)
    Interrumpir("El fichero de trabajo del cálculo " + TextoRuta(ruta) + " está incompleto: tiene " +
                TextoEntero(items) + " horas y el año tiene 8760.");

  std::vector<int> pistas;
  pistas.reserve(destinos.size());
  for (const auto& d : destinos) pistas.push_back(IndiceAtributoTrabajo(d.first));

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
