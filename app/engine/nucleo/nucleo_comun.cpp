#include "app/engine/nucleo/nucleo_comun.h"

#include <cmath>
#include <system_error>

#include "app/entry/funbas.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"
#include "platform/rtl/rutas.h"

namespace fs = std::filesystem;

namespace motor {

void Interrumpir(std::string_view texto, std::string_view titulo) {
  rtl::host().Mensaje(texto, titulo, rtl::Botones::Ok, rtl::Icono::Error);
  throw CalculoInterrumpido();
}

namespace {
int ejecucionesConjuntas = 0;
}  // namespace

EjecucionConjunta::EjecucionConjunta() {
  if (ejecucionesConjuntas++ == 0) rtl::host().NuevaEjecucion();
}
EjecucionConjunta::~EjecucionConjunta() { --ejecucionesConjuntas; }
bool EjecucionConjunta::Abierta() { return ejecucionesConjuntas > 0; }

fs::path CarpetaPrograma() {
  if (Form1 != nullptr && !Form1->CarpetaPrograma.empty()) return fs::path(Form1->CarpetaPrograma);
  return rtl::CarpetaPrograma();
}

namespace {

// The platform's data-root rules apply to the folder the program runs from;
// a main window that names another folder (a test, a copied program folder)
// keeps its data there.
bool EsCarpetaDelPrograma(const fs::path& carpeta) {
  std::error_code ec;
  const bool igual = fs::equivalent(carpeta, rtl::CarpetaPrograma(), ec);
  return igual && !ec;
}

// "0", "0." and "0.0" .. "0.000000000" (comma or point): the zero texts the
// validation routine accepts without a message.
bool EsTextoCero(std::string_view t) {
  if (t == "0") return true;
  if (t.size() < 2 || t[0] != '0' || (t[1] != '.' && t[1] != ',')) return false;
  if (t.size() - 2 > 9) return false;
  for (std::size_t i = 2; i < t.size(); ++i)
    if (t[i] != '0') return false;
  return true;
}

}  // namespace

fs::path RutaLecturaDatos(std::string_view relativa) {
  const fs::path carpeta = CarpetaPrograma();
  if (EsCarpetaDelPrograma(carpeta)) return rtl::RutaLectura(relativa);
  return rtl::ResolverRuta(carpeta, relativa);
}

fs::path RutaEscrituraDatos(std::string_view relativa) {
  const fs::path carpeta = CarpetaPrograma();
  if (EsCarpetaDelPrograma(carpeta)) return rtl::RutaEscritura(relativa);
  return rtl::ResolverRuta(carpeta, relativa);
}

std::string TextoRuta(const fs::path& ruta) { return ruta.generic_string(); }

std::string TextoEntero(long long n) { return rtl::FormatDecimals(static_cast<long double>(n), 0); }

XMLNode AbrirTabla(const fs::path& ruta, const char* raiz, ClaseFicheroXML clase) {
  XMLResults resultado;
  XMLNode nodo = XMLNode::openFileHelper(ruta, raiz, &resultado);
  if (nodo.isEmpty()) {
    rtl::host().Mensaje(TextoErrorFicheroXML(clase, TextoRuta(ruta), raiz, resultado), XML_PARSING_ERROR_CAPTION,
                        rtl::Botones::Ok, rtl::Icono::Error);
    throw CalculoInterrumpido();
  }
  return nodo;
}

std::string NombreEdificio(const Edificio* e) {
  if (e == nullptr || Form1 == nullptr || !Form1->Gestor) return {};
  for (const char* nombre : GestorEdifActivo::NombresEdificios)
    if (Form1->Gestor->GetEdificio(nombre) == e) return nombre;
  return {};
}

bool EsEdificioActivo(const Edificio* e) {
  return e != nullptr && Form1 != nullptr && Form1->Gestor && Form1->Gestor->activo == e;
}

float LectorNumeros::Cualquiera(const char* texto) {
  const std::string_view t = texto != nullptr ? std::string_view(texto) : std::string_view();
  // The common case, a plain number, is read here without copies; the
  // validation routine sees only what it would complain about.
  const float f = static_cast<float>(rtl::ParseNumberPrefix(t));
  if (std::isfinite(f) && f != 0.0f) return f;
  if (f == 0.0f && EsTextoCero(t)) return 0.0f;
  return Validar(texto);
}

float LectorNumeros::TextoANumero(const char* texto) {
  const std::string_view t = texto != nullptr ? std::string_view(texto) : std::string_view();
  if (t.empty() || t == "0" || t == "00") return 0.0f;
  return Cualquiera(texto);
}

float LectorNumeros::Validar(const char* texto) {
  // Its substitute for such a text is 0.
  if (avisado_) return 0.0f;
  avisado_ = true;
  return FunBas->ValidarDato(texto != nullptr ? std::string(texto) : std::string(), "Cualquiera");
}

float CadenaANumero(std::string_view texto) {
  if (texto.empty()) return 0.0f;
  const float f = static_cast<float>(rtl::ParseNumberPrefix(texto));
  return std::isinf(f) ? 0.0f : f;
}

}  // namespace motor
