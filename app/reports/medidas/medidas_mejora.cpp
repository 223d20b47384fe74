#include "app/reports/medidas/medidas_mejora.h"

#include <array>
#include <map>
#include <utility>

#include "app/engine/base_calculo.h"
#include "app/engine/estudio_solar.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "platform/rtl/numeros.h"

namespace {

using S = EstudioMejoras;

constexpr const char* kSeparador = "  +   ";
constexpr const char* kCalentadorEstacional =
    "Rendimiento igual a cualquier carga y potencia que cubra toda la demanda.";

// A figure as the texts write it: up to six significant digits, no trailing
// zeros, decimal comma ("2", "2,5", "0,25", "3,15").
std::string Cifra(double v) { return rtl::FormatGeneral(v, 6); }

// The calculation block of the measure's case, as the study prepares it;
// false for a number the study has no measure for.
bool Bloque(int numero, BaseCalculo& b) {
  if (S::BuscarMedida(numero) == nullptr) return false;
  S::PrepararCaso(numero, b);
  return true;
}

bool Biomasa(const std::string& combustible) { return combustible.rfind("Biomasa", 0) == 0; }

// The replacement generator's figure as the systems window takes it: a
// boiler's efficiency in percent, a heat pump's or a cooling unit's seasonal
// coefficient; the collectors' share in percent, the figure the window's
// share edit takes.
std::string CifraGenerador(const S::Medida& m) {
  if (m.servicio == S::Servicio::Ninguno) return "";
  if (const float porCien = PorcentajeSolarEstudio(m.combustible); porCien > 0.0f) return Cifra(porCien) + "%";
  return std::string(m.combustible) != "Electricidad" ? Cifra(m.cifra * 100.0) + "%" : Cifra(m.cifra);
}

// The added insulation's resistance: that of the walls, else the roofs',
// else the floors' (the measures add the same to each place they name).
float Resistencia(const BaseCalculo& b) {
  for (float r : {b.RAnadidaMuros, b.RAnadidaCubiertas, b.RAnadidaSuelos})
    if (r != 0.0f) return r;
  return 0.0f;
}

std::map<std::string, std::string> Cifras(const BaseCalculo& b, const S::Medida& m) {
  std::map<std::string, std::string> c;
  const double lambda = S::kConductividadAislamiento;
  if (const float r = Resistencia(b); r != 0.0f) {
    c["{cm}"] = Cifra(r * lambda * 100.0);
    c["{mm}"] = Cifra(r * lambda * 1000.0);
    c["{λ}"] = Cifra(lambda);
  }
  auto poner = [&c](const char* marca, float v) {
    if (v != 0.0f) c[marca] = Cifra(v);
  };
  poner("{Uv}", b.MejoraUCristal);
  poner("{Um}", b.MejoraUMarco);
  poner("{g}", b.MejoraFactorSolar != 0.0f ? b.MejoraFactorSolar : b.MejoraSombraVerano);
  poner("{perm}", b.MejoraPermeabilidad);
  poner("{rec}", b.MejoraRecuperador);
  poner("{kW}", b.MejoraFotovoltaica);
  if (std::string g = CifraGenerador(m); !g.empty()) c["{gen}"] = std::move(g);
  return c;
}

std::string Rellenar(std::string texto, const std::map<std::string, std::string>& cifras) {
  for (const auto& [marca, valor] : cifras)
    for (std::size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + valor.size()))
      texto.replace(p, marca.size(), valor);
  return texto;
}

// The glass and frame kinds of the measures, by their U.
struct Clase {
  float u;
  const char* texto;
};
constexpr std::array<Clase, 2> kVidrios = {{{2.5f, "Vidrio doble bajo emisivo"},
                                            {1.8f, "Vidrio doble bajo emisivo < 0,03 "}}};
constexpr std::array<Clase, 2> kMarcos = {{{2.2f, "Marco madera"}, {1.8f, "Marco PVC 3 cámaras"}}};

std::string ClaseDe(const std::array<Clase, 2>& clases, float u, const char* generico) {
  for (const Clase& c : clases)
    if (c.u == u) return c.texto;
  return generico;
}

// The thermal-bridge variant as the engine applies it.
const char* TextoPuentes(float variante) {
  switch (static_cast<int>(variante)) {
    case 1: return "Puentes térmicos. Aislamiento continuo en fachada";
    case 2: return "Puentes térmicos. Pilares aislados y huecos con aislamiento hasta el marco";
    case 3: return "Puentes térmicos. Pilares aislados";
    // Window reveals only: the pillars keep the building's own bridges.
    case 4: return "Puentes térmicos. Huecos con aislamiento hasta el marco";
    default: return "";
  }
}

// Where the insulation goes: the places whose resistance the block adds.
std::string Lugar(const BaseCalculo& b) {
  const bool c = b.RAnadidaCubiertas != 0.0f, m = b.RAnadidaMuros != 0.0f, s = b.RAnadidaSuelos != 0.0f;
  if (c && m && s) return "las cubiertas, muros y suelos";
  if (m && c) return "los muros y cubiertas";
  if (m && s) return "los muros y suelos";
  if (c && s) return "las cubiertas y suelos";
  return c ? "las cubiertas" : m ? "los muros" : "los suelos";
}

std::string TextoGenerador(const BaseCalculo& b) {
  if (b.ModoSistemaCalefaccion == "CasoConcreto") {
    const std::string& c = b.CombustibleSistemaCalefaccion;
    if (c == "Electricidad") return "Instalación Calefacción bomba calor. COP estacional {gen}. Combustible:Electricidad.";
    return "Instalación Calefacción. Caldera rendimiento estacional {gen}. " +
           (Biomasa(c) ? std::string("Biomasa.") : "Combustible:" + c + ".");
  }
  if (b.ModoSistemaRefrigeracion == "CasoConcreto")
    return "Instalación Refrigeración. EER estacional {gen}. Combustible:" + b.CombustibleSistemaRefrigeracion + ".";
  if (b.ModoSistemaACS == "CasoConcreto") {
    const std::string& c = b.CombustibleSistemaACS;
    if (CuotaSolarEstudio(c) > 0.0f) return "Instalación ACS. Aporte solar térmico {gen}.";
    if (c == "Electricidad")
      return "Instalación ACS. Bomba de calor aire-agua. COP estacional {gen}. Combustible:Electricidad.";
    // The window's water heater has a part-load curve and a dwelling's power:
    // the text says what makes its figure a seasonal one.
    return "Instalación ACS. Caldera rendimiento estacional {gen}. Combustible:" +
           (Biomasa(c) ? std::string("Biomasa") : c) + ". " + kCalentadorEstacional;
  }
  return "";
}

// The parts of the measure's text, in the order insulation, thermal
// bridges, windows, solar control, airtightness, recovery, photovoltaics,
// generator; the marks still to be filled.
std::vector<std::string> Partes(const BaseCalculo& b) {
  std::vector<std::string> partes;
  if (Resistencia(b) != 0.0f)
    partes.push_back("Añadir {cm} cm de aislamiento conductividad {λ} W/mK a " + Lugar(b));
  if (b.MejoraPuentesTermicos != 0.0f) partes.emplace_back(TextoPuentes(b.MejoraPuentesTermicos));
  std::string ventana;
  if (b.MejoraUCristal != 0.0f) ventana = ClaseDe(kVidrios, b.MejoraUCristal, "Vidrio") + " U={Uv} W/m2K";
  if (b.MejoraUMarco != 0.0f)
    ventana += (ventana.empty() ? "" : " y ") + ClaseDe(kMarcos, b.MejoraUMarco, "Marco") + " U={Um} W/m2K";
  if (!ventana.empty()) partes.push_back(ventana);
  if (b.MejoraFactorSolar != 0.0f) partes.emplace_back("Factor solar vidrio {g}");
  if (b.MejoraSombraVerano != 0.0f) partes.emplace_back("Factor solar modificado sólo verano vidrio (toldos o similares) {g}");
  if (b.MejoraPermeabilidad != 0.0f) partes.emplace_back("Permeabilidad huecos {perm} (m3/hm2 100Pa)");
  if (b.MejoraRecuperador != 0.0f) partes.emplace_back("Recuperador Efi.térmica={rec}% con by-pass");
  if (b.MejoraFotovoltaica != 0.0f) partes.emplace_back("Instalación fotovoltaica extra de {kW} kW pico");
  if (std::string g = TextoGenerador(b); !g.empty()) partes.push_back(std::move(g));
  return partes;
}

}  // namespace

std::string TextoMedidaMejora(int numero) {
  BaseCalculo b;
  if (!Bloque(numero, b)) return {};
  std::string texto;
  for (const std::string& p : Partes(b)) texto += (texto.empty() ? "" : kSeparador) + p;
  return Rellenar(std::move(texto), Cifras(b, *S::BuscarMedida(numero)));
}

std::vector<int> NumerosMedidasMejora() {
  std::vector<int> v;
  for (const S::Medida& m : S::Medidas()) v.push_back(m.numero);
  return v;
}

std::string ConCifrasDeMedida(std::string patron, int numero) {
  BaseCalculo b;
  if (!Bloque(numero, b)) return patron;
  return Rellenar(std::move(patron), Cifras(b, *S::BuscarMedida(numero)));
}
