#include "app/project/lector_edificio.h"

#include <cmath>
#include <limits>

#include "app/entry/funbas.h"
#include "app/model/ventana_principal.h"
#include "app/project/abrir.h"
#include "app/project/error_lectura.h"
#include "app/project/lectura.h"
#include "app/project/operaciones_ventana.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace lectura {

bool Lectura::VersionEs(std::initializer_list<const char*> versiones) const {
  for (const char* v : versiones)
    if (version == v) return true;
  return false;
}

namespace {
std::string& Leido() {
  static std::string nombre;
  return nombre;
}
}  // namespace

const std::string& UltimoElementoLeido() { return Leido(); }

const char* Valor(XMLNode padre, const char* hoja) {
  Leido() = hoja;
  return padre.getChildNode(hoja).getAttribute("name");
}

bool TieneValor(XMLNode padre, const char* hoja) { return Valor(padre, hoja) != nullptr; }

std::string ComoTexto(const char* valor) { return valor ? std::string(valor) : std::string(); }

float ComoNumero(const char* valor) {
  const float n = FunBas->TextoANumero(ComoTexto(valor));
  return std::isfinite(n) ? n : 0.0f;
}

int Truncar(float numero) {
  if (!std::isfinite(numero)) return 0;
  const double t = std::trunc(static_cast<double>(numero));
  if (t < static_cast<double>(std::numeric_limits<int>::min()) ||
      t > static_cast<double>(std::numeric_limits<int>::max()))
    return 0;
  return static_cast<int>(t);
}

int ComoEntero(const char* valor) { return Truncar(ComoNumero(valor)); }

std::string Texto(XMLNode padre, const char* hoja) { return ComoTexto(Valor(padre, hoja)); }
float Numero(XMLNode padre, const char* hoja) { return ComoNumero(Valor(padre, hoja)); }
int Entero(XMLNode padre, const char* hoja) { return ComoEntero(Valor(padre, hoja)); }

bool Bandera(XMLNode padre, const char* hoja, const char* si) {
  const char* v = Valor(padre, hoja);
  return v != nullptr && std::string_view(v) == si;
}

void Eleccion(XMLNode padre, const char* hoja, std::initializer_list<std::pair<const char*, int>> opciones,
              int& campo) {
  const char* v = Valor(padre, hoja);
  if (!v) return;
  for (const auto& [texto, codigo] : opciones)
    if (std::string_view(v) == texto) {
      campo = codigo;
      return;
    }
}

int EnteroEstricto(XMLNode padre, const char* hoja) {
  const std::string v = Texto(padre, hoja);
  const auto n = rtl::ParseInteger(v);
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
    throw ErrorLectura("'" + v + "' no es un número entero válido (elemento " + hoja + ").");
  return static_cast<int>(*n);
}

void ComprobarCuenta(long long cuenta, int maximo, const char* elemento, const char* que) {
  if (cuenta <= maximo) return;
  throw ErrorLectura("El fichero da " + rtl::FormatDecimals(static_cast<long double>(cuenta), 0) + " " + que +
                     " (elemento " + elemento + ") y un edificio admite como máximo " +
                     rtl::FormatDecimals(maximo, 0) + ": el fichero está dañado.");
}

int Indice(XMLNode padre, const char* hoja, int maximo) {
  const char* v = Valor(padre, hoja);
  const int i = ComoEntero(v);
  if (i < 0 || i > maximo)
    throw ErrorLectura("'" + ComoTexto(v) + "' no es ninguna de las opciones del programa (elemento " + hoja +
                       ", de 0 a " + rtl::FormatDecimals(maximo, 0) + ").");
  return i;
}

int EnteroEnRango(XMLNode padre, const char* hoja, int minimo, int maximo, int sustituto, const char* que) {
  const char* v = Valor(padre, hoja);
  if (v == nullptr || *v == '\0') return sustituto;
  // Read as the other numbers of the file (either separator), truncated.
  const auto n = rtl::ParseNumber(v);
  if (n && std::trunc(*n) >= minimo && std::trunc(*n) <= maximo) return static_cast<int>(std::trunc(*n));
  rtl::host().Mensaje(std::string(que) + " ('" + v + "') debe estar entre " + rtl::FormatDecimals(minimo, 0) + " y " +
                          rtl::FormatDecimals(maximo, 0) + ", se toma un valor de: " +
                          rtl::FormatDecimals(sustituto, 0),
                      std::string(kTituloValorNoValido) + " un valor dentro del rango", rtl::Botones::Ok);
  return sustituto;
}

const char* Atributo(XMLNode elemento, const char* nombre) {
  Leido() = nombre;
  return elemento.getAttribute(nombre);
}
std::string TextoAtributo(XMLNode elemento, const char* nombre) { return ComoTexto(Atributo(elemento, nombre)); }
float NumeroAtributo(XMLNode elemento, const char* nombre) { return ComoNumero(Atributo(elemento, nombre)); }

Lectura EmpezarLectura(TAbrir& abrir, XMLNode vorda, XMLNode raiz, Edificio& e) {
  Lectura l{abrir,
            vorda,
            raiz,
            vorda.getChildNode("Datos_Generales"),
            e,
            Texto(vorda, "Version"),
            e.GetDatosGenerales(),
            e.GetLocalizacion(),
            e.GetObstaculosRemotos(),
            e.GetVentilacion(),
            e.GetConstruccion()};
  l.dg.Version = l.version;
  return l;
}

void TerminarLectura(Lectura& l) {
  Edificio& e = l.edificio;
  e.SetDatosGenerales(l.dg);
  e.SetLocalizacion(l.loc);
  e.SetObstaculosRemotos(l.obs);
  e.SetVentilacion(l.vent);
  e.SetConstruccion(l.cons);

  FunBas->EstimarPuentesTermicos(e);
  if (!TieneValor(l.vorda.getChildNode("Datos_Uso"), "Tipo")) l.abrir.Operaciones().AplicarPerfilUso(e, "Residencial");
  // What was written in place (zones, constructions) leaves no stale results.
  e.InvalidarResultados();
}

}  // namespace lectura

using namespace lectura;

void LeerXMLEdificio(TAbrir& abrir, XMLNode vorda, XMLNode raiz) {
  if (!Form1 || !Form1->Gestor || !Form1->Gestor->activo) throw ErrorLectura("No hay ningún edificio activo.");
  Lectura l = EmpezarLectura(abrir, vorda, raiz, *Form1->Gestor->activo);

  if (l.VersionActual()) {
    LeerDatosGeneralesActuales(l);
    LeerDefinicion(l);
  }
  if (l.version == "VORDAPLUS v6.1") LeerDatosGenerales61(l);
  LeerDatosUso(l);
  if (l.version == "VORDAPLUS v6.1") LeerDatosGeograficos61(l);
  LeerObstaculosRemotos(l);
  LeerDatosGlobales(l);
  LeerPuentesTermicos(l);
  LeerCubiertas(l);
  LeerMuros(l);
  LeerSuelos(l);
  LeerHuecos(l);
  LeerMaterialesYComposiciones(l);
  LeerInstalaciones(l);
  LeerMedidasMejora(l);

  TerminarLectura(l);
}
