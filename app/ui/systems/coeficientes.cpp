#include "app/ui/systems/coeficientes.h"

#include <cstring>

#include "app/entry/funbas.h"

namespace equipos {

namespace {

using I = Instalaciones;
using Campo = float I::*;

// The coefficient sets in the order a page fills and stores them.
struct Conjunto {
  const char* prefijo;  // edit name before the index
  std::vector<Campo> campos;
};
const Conjunto kAR{"EaaR", {&I::aR0, &I::aR1, &I::aR2, &I::aR3, &I::aR4, &I::aR5}};
const Conjunto kER{"EeR", {&I::eR0, &I::eR1, &I::eR2, &I::eR3, &I::eR4, &I::eR5, &I::eR6}};
const Conjunto kBR{"EbaR", {&I::bR0, &I::bR1, &I::bR2, &I::bR3, &I::bR4, &I::bR5}};
const Conjunto kCR{"EcR", {&I::cR0, &I::cR1, &I::cR2, &I::cR3}};
const Conjunto kAAQ{"EaaQ", {&I::aaQ0, &I::aaQ1, &I::aaQ2, &I::aaQ3, &I::aaQ4, &I::aaQ5}};
const Conjunto kABQ{"EabQ", {&I::abQ0, &I::abQ1, &I::abQ2, &I::abQ3, &I::abQ4, &I::abQ5}};
const Conjunto kBAQ{"EbaQ", {&I::baQ0, &I::baQ1, &I::baQ2, &I::baQ3, &I::baQ4, &I::baQ5}};
const Conjunto kBBQ{"EbbQ", {&I::bbQ0, &I::bbQ1, &I::bbQ2, &I::bbQ3, &I::bbQ4, &I::bbQ5}};
const Conjunto kCQ{"EcQ", {&I::cQ0, &I::cQ1, &I::cQ2, &I::cQ3}};
const Conjunto kCC{"EcC", {&I::cC0, &I::cC1, &I::cC2, &I::cC3}};
const Conjunto kGC{"EgC", {&I::gC0, &I::gC1, &I::gC2, &I::gC3}};

void Anadir(std::vector<EditCoeficiente>& t, const Conjunto& c, const std::string& sufijo, PaginaCurvas p) {
  for (size_t i = 0; i < c.campos.size(); ++i) t.push_back({c.prefijo + std::to_string(i) + sufijo, c.campos[i], p});
}

void AnadirMaquina(std::vector<EditCoeficiente>& t, PaginaCurvas p) {
  const bool aa = p == PaginaCurvas::EquiposAA;
  const std::string s = aa ? "AA" : "";
  Anadir(t, kAR, s, p);
  if (aa) Anadir(t, kER, s, p);
  for (const Conjunto* c : {&kBR, &kCR, &kAAQ, &kABQ, &kBAQ, &kBBQ}) Anadir(t, *c, s, p);
  t.push_back({"EditTeCambio" + s, &I::TeCambio, p});
  Anadir(t, kCQ, s, p);
}

std::string Indexado(const char* prefijo, int i, PaginaCurvas p) {
  return prefijo + std::to_string(i) + (p == PaginaCurvas::EquiposAA ? "AA" : "");
}

// Reads a set; `valido` is false when one of its edits holds letters.
template <size_t N>
std::array<float, N> Leer(const LectorEdits& texto, const char* prefijo, PaginaCurvas p, bool& valido) {
  std::array<float, N> v{};
  valido = true;
  for (size_t i = 0; i < N; ++i) {
    const std::string t = texto(Indexado(prefijo, int(i), p));
    if (LetrasEnCurva(t)) valido = false;
    v[i] = NumeroCurva(t);
  }
  return v;
}

}  // namespace

PaginaCurvas PaginaDeGenerador(const std::string& s, int generador) {
  if (generador == 2) return s == "1 BC aire-agua + 1 Caldera" ? PaginaCurvas::Generadores : PaginaCurvas::Ninguna;
  if (generador != 1) return PaginaCurvas::Ninguna;
  if (EsAireAire(s)) return PaginaCurvas::EquiposAA;
  if (s == "1 BC aire-agua" || s == "Enfriadora agua cond.aire" || s == "1 BC aire-agua + 1 Caldera")
    return PaginaCurvas::EquiposAW;
  if (s == "1 Calentador" || s == "1 Caldera" || s == "1 Caldera Mixta") return PaginaCurvas::Generadores;
  return PaginaCurvas::Ninguna;
}

SubpaginasCurvas SubpaginasPorServicio(const std::string& servicio) {
  SubpaginasCurvas s;
  s.frio = !(servicio == "Calefaccion" || servicio == "ACS" || servicio == "ACS+Calefaccion");
  s.calor = servicio != "Refrigeracion";
  return s;
}

const std::vector<EditCoeficiente>& EditsCoeficientes() {
  static const std::vector<EditCoeficiente> t = [] {
    std::vector<EditCoeficiente> r;
    AnadirMaquina(r, PaginaCurvas::EquiposAA);
    AnadirMaquina(r, PaginaCurvas::EquiposAW);
    Anadir(r, kCC, "", PaginaCurvas::Generadores);
    Anadir(r, kGC, "", PaginaCurvas::Generadores);
    return r;
  }();
  return t;
}

std::vector<std::string> CopiasCambio(PaginaCurvas p) {
  if (p == PaginaCurvas::EquiposAA) return {"Edit2", "Edit131", "Edit1"};
  if (p == PaginaCurvas::EquiposAW) return {"Edit83", "Edit3", "Edit4"};
  return {};
}

std::vector<std::pair<std::string, std::string>> TextosCurvas(const Instalaciones& ins) {
  std::vector<std::pair<std::string, std::string>> r;
  for (const EditCoeficiente& e : EditsCoeficientes()) {
    if (e.campo == &I::TeCambio) {
      const std::string t = TextoCambio(ins.TeCambio);
      r.emplace_back(e.edit, t);
      for (const std::string& copia : CopiasCambio(e.pagina)) r.emplace_back(copia, t);
    } else {
      r.emplace_back(e.edit, TextoCoeficiente(ins.*e.campo));
    }
  }
  return r;
}

bool GuardarCoeficientesCurvas(const LectorEdits& texto, const LectorEdits& cargado, bool generadores, bool aireAire,
                               bool aireAgua, Instalaciones& ins, bool* letras) {
  if (letras != nullptr) *letras = false;
  bool cambiado = false;
  const std::pair<PaginaCurvas, bool> paginas[] = {{PaginaCurvas::Generadores, generadores},
                                                   {PaginaCurvas::EquiposAA, aireAire},
                                                   {PaginaCurvas::EquiposAW, aireAgua}};
  for (const auto& [pagina, visible] : paginas) {
    if (!visible) continue;
    for (const EditCoeficiente& e : EditsCoeficientes()) {
      if (e.pagina != pagina) continue;
      const std::string t = texto(e.edit);
      if (t == cargado(e.edit)) continue;
      if (letras != nullptr && LetrasEnCurva(t)) *letras = true;
      const float v = FunBas->TextoANumero(t);
      // Compared bit for bit: a stored value that only changes its sign of zero counts too.
      if (std::memcmp(&v, &(ins.*e.campo), sizeof v) != 0) cambiado = true;
      ins.*e.campo = v;
    }
  }
  return cambiado;
}

CoeficientesFrio LeerFrio(const LectorEdits& texto, PaginaCurvas p) {
  CoeficientesFrio c;
  c.capacidad = Leer<6>(texto, "EaaR", p, c.capacidadValida);
  c.consumo = Leer<6>(texto, "EbaR", p, c.consumoValido);
  c.cargaParcial = Leer<4>(texto, "EcR", p, c.cargaParcialValida);
  return c;
}

CoeficientesCalor LeerCalor(const LectorEdits& texto, PaginaCurvas p) {
  CoeficientesCalor c;
  bool alta = true, baja = true;
  c.capacidadAlta = Leer<6>(texto, "EaaQ", p, alta);
  c.capacidadBaja = Leer<6>(texto, "EabQ", p, baja);
  c.capacidadValida = alta && baja;
  c.consumoAlto = Leer<6>(texto, "EbaQ", p, alta);
  c.consumoBajo = Leer<6>(texto, "EbbQ", p, baja);
  c.consumoValido = alta && baja;
  c.cargaParcial = Leer<4>(texto, "EcQ", p, c.cargaParcialValida);
  const std::string cambio = texto(p == PaginaCurvas::EquiposAA ? "EditTeCambioAA" : "EditTeCambio");
  c.cambio = NumeroCurva(cambio);
  c.cambioValido = !LetrasEnCurva(cambio);
  return c;
}

CoeficientesGenerador LeerGenerador(const LectorEdits& texto) {
  CoeficientesGenerador c;
  c.cargaParcial = Leer<4>(texto, "EcC", PaginaCurvas::Generadores, c.cargaParcialValida);
  c.temperatura = Leer<4>(texto, "EgC", PaginaCurvas::Generadores, c.temperaturaValida);
  return c;
}

bool ConLetras(const CoeficientesFrio& c) { return !(c.capacidadValida && c.consumoValido && c.cargaParcialValida); }
bool ConLetras(const CoeficientesCalor& c) {
  return !(c.capacidadValida && c.consumoValido && c.cargaParcialValida && c.cambioValido);
}
bool ConLetras(const CoeficientesGenerador& c) { return !(c.cargaParcialValida && c.temperaturaValida); }

}  // namespace equipos
