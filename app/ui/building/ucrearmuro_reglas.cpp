#include "app/ui/building/ucrearmuro_reglas.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "app/entry/funbas.h"
#include "app/project/composiciones_biblioteca.h"
#include "app/project/materiales_biblioteca.h"
#include "platform/rtl/numeros.h"

namespace editor::crear {

namespace {

// A thickness, a specific heat and a resistance typed as 0 make no layer:
// refused by their ranges.
constexpr EditMaterial kEditsMaterial[] = {
    {"EMespesor", &material::Espesor, 3, true},          {"EMk", &material::Conductividad, 3, true},
    {"EMden", &material::Densidad, 2, false},
    {"EMcp", &material::CalorEspecifico, 2, true},       {"EMnu", &material::Resisvidad_relativa_vapor, 2, false},
    {"EMResistT", &material::Resistencia_termica, 3, true},
};

}  // namespace

std::span<const EditMaterial> EditsMaterial() { return kEditsMaterial; }

namespace {

float Numero(const std::string& texto) { return FunBas->TextoANumero(texto); }
std::string Coma(float v, int decimales) { return rtl::NumeroATextoComa(v, decimales); }

bool EsCamaraAire(const CapaBiblioteca& c) {
  const std::string& g = c.grupo_name;
  return g == "Cámara de aire sin ventilar" || g == "Cámara de aire ligeramente ventilada" ||
         g == "Cámara de aire muy ventilada";
}

float Conductividad(const CapaBiblioteca& c) { return c.k.empty() ? 0.0f : Numero(c.k); }

// A layer's thickness as the composer keeps it, to the millimetre; a film
// thinner than that (a 0,2 mm foil) keeps its own figure, never 0.
std::string EspesorDeCapa(const std::string& texto) {
  const float e = Numero(texto);
  const std::string redondeado = Coma(e, 3);
  return e != 0.0f && Numero(redondeado) == 0.0f ? rtl::FormatShortest(e, ',') : redondeado;
}

}  // namespace

Presentacion PresentacionFamilia(const std::string& f) {
  Presentacion p;
  if (f == "MuroExt" || f == "MuroInt" || f == "MuroTerr") {
    p.lateralesMuro = true;
    p.lhi = "Coef. convección interior (W/m²K)";
    p.lint = "INTERIOR";
    if (f == "MuroExt") {
      p.titulo = "Muro Exterior";
      p.izquierda = "E  x   t   e  r   i   o  r";
      p.lhe = "Coef. convección exterior (W/m²K)";
      p.lext = "EXTERIOR";
    } else if (f == "MuroInt") {
      p.titulo = "Partición Interior";
      p.izquierda = "O  t   r   o   L   o  c  a   l";
      p.lhe = "Coef. convección otro local (W/m²K)";
      p.lext = "OTRO LOCAL";
    } else {
      p.titulo = "Muro Terreno";
      p.izquierda = "T  e  r   r  e   n  o";
      p.ocultaHe = true;
      p.lext = "TERRENO";
    }
    return p;
  }
  const char* titulo = nullptr;
  if (f == "TechoExt" || f == "TechoInc") titulo = "Techo Exterior";
  else if (f == "TechoInt") titulo = "Forjado Interior";
  else if (f == "TechoTerr") titulo = "Azotea ajardinada";
  else if (f == "SueloExt") titulo = "Suelo Exterior";
  else if (f == "SueloTerr") titulo = "Suelo Terreno";
  if (titulo == nullptr) return p;
  p.titulo = titulo;
  p.lateralesForjado = true;
  p.superior = "Parte Superior";
  p.inferior = "Parte Inferior";
  p.lhe = "Coef. convección superior (W/m²K)";
  p.lhi = "Coef. convección inferior (W/m²K)";
  p.lext = f == "TechoTerr" ? "TERRENO" : "SUPERIOR";
  p.lint = "INFERIOR";
  if (f == "SueloTerr") {
    p.lhe = "Coef. convección inferior (W/m²K)";
    p.ocultaHi = true;
    p.lint = "TERRENO";
  }
  return p;
}

Composicion CargarComposicionBase(const Biblioteca& b, const std::string& tipo, const std::string& subtipo,
                                  int posicion) {
  Composicion c;
  const ElementoTabla m = biblioteca::ComposicionEn(b, tipo, subtipo, posicion);
  const char* n = m.Existe() ? m.nodo.getAttribute("name") : nullptr;
  c.nombre = std::string(n ? n : "") + "(D)";
  if (!m.Existe()) return c;
  c.capas = Biblioteca::Capas(m.nodo);
  for (CapaBiblioteca& capa : c.capas) capa.espesor = EspesorDeCapa(capa.espesor);
  return c;
}

CapaBiblioteca CapaDeMaterial(const biblioteca::FilaMaterial& m) {
  return {m.grupo, m.especificacion, EspesorDeCapa(m.espesor), m.k, m.den, m.cp, m.rvapor, m.rterm, m.ini, m.cte};
}

std::array<std::string, 6> FilaVisible(const CapaBiblioteca& c) {
  const float e = Numero(c.espesor);
  return {c.especificacion + " (" + Coma(e, 3) + " m)",
          Coma(e, 3),
          biblioteca::GrupoSinInercia(c.grupo_name) ? std::string() : c.k,
          c.rterm,
          Coma(Numero(c.rvapor) * e, 2),
          Coma(Numero(c.den) * e, 0)};
}

Totales CalcularTotales(const std::vector<CapaBiblioteca>& capas, float he, float hi) {
  Totales t;
  float r = 0;
  for (const CapaBiblioteca& c : capas) {
    const float e = Numero(c.espesor);
    t.espesor += e;
    t.peso += Numero(c.den) * e;
    t.resistenciaVapor += Numero(c.rvapor) * e;
    r += Numero(c.rterm);
  }
  // A kind without coefficients has no U.
  if (he > 0 && hi > 0) t.U = 1.0f / (1.0f / hi + (1.0f / he + r));
  t.textoU = t.U > 0 && std::isfinite(t.U) ? Coma(t.U, 2) : "-";
  t.textoPeso = Coma(t.peso, 0);
  t.textoVapor = t.resistenciaVapor <= 99999.99f ? Coma(t.resistenciaVapor, 1) : " > 99999.99";
  t.textoEspesor = Coma(t.espesor, 3);
  return t;
}

bool EspesorFijo(const std::string& n) {
  return n == "Fábricas de bloque cerámico de arcilla aligerada" || n == "Fábricas de bloque de hormigón convencional" ||
         n == "Fábricas de bloque de hormigón aligerado" || n == "Cámara de aire sin ventilar" ||
         n == "Cámara de aire ligeramente ventilada";
}

bool EspesorEditable(const CapaBiblioteca& c) {
  return !EspesorFijo(c.grupo_name) && !biblioteca::GrupoSinInercia(c.grupo_name) && Conductividad(c) > 0;
}

void CambiarEspesor(CapaBiblioteca& c, float espesor) {
  c.espesor = Coma(espesor, 3);
  const float k = Conductividad(c);
  if (k > 0) c.rterm = Coma(espesor / k, 3);
}

int MoverCapa(std::vector<CapaBiblioteca>& capas, int fila, bool arriba) {
  const int n = static_cast<int>(capas.size());
  const int otra = arriba ? fila - 1 : fila + 1;
  if (fila < 0 || fila >= n || otra < 0 || otra >= n) return fila;
  std::swap(capas[fila], capas[otra]);
  return otra;
}

std::vector<std::string> ComprobarAceptar(const std::vector<CapaBiblioteca>& capas) {
  if (capas.empty()) return {"El cerramiento debe contener almenos una capa"};
  std::vector<std::string> m;
  if (EsCamaraAire(capas.front())) m.push_back("El cerramiento no puede empezar por una cpaa de aire");
  if (EsCamaraAire(capas.back())) m.push_back("El cerramiento no puede terminar con una capa de aire");
  return m;
}

std::string GuardarComposicion(Biblioteca& b, const std::string& tipo, const std::string& subtipo,
                               const std::string& nombre, const std::vector<CapaBiblioteca>& capas) {
  const ElementoTabla k = b.Hijo(b.raiz, tipo);
  if (!k.Existe()) return k.falta;
  // The first subtype of exactly that name.
  XMLNode destino;
  for (int i = 0; i < k.nodo.nChildNode() && destino.isEmpty(); ++i) {
    const XMLNode s = k.nodo.getChildNode(i);
    const char* n = s.getAttribute("name");
    if (n != nullptr && subtipo == n) destino = s;
  }
  if (destino.isEmpty())
    return "La biblioteca de construcciones no tiene el subtipo \"" + subtipo + "\" en \"" + tipo +
           "\": la solución no se ha guardado.";
  std::vector<CapaBiblioteca> escritas = capas;
  for (CapaBiblioteca& c : escritas) c.espesor = EspesorDeCapa(c.espesor);
  return biblioteca::AnadirEn(b, destino, nombre, escritas);
}

}  // namespace editor::crear
