#include "app/project/lector_edificio.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/engine/nucleo/nucleo_clima.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/entry/rutinas/basicas/grafias_anteriores.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/model/creible.h"
#include "app/model/sistema_residencial.h"
#include "app/model/ventana_principal.h"
#include "app/project/abrir.h"
#include "app/project/cifras_leidas.h"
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
void LeyendoElemento(const std::string& nombre) { Leido() = nombre; }

namespace {
std::string& EnLectura() {
  static std::string nombre;
  return nombre;
}
}  // namespace

const std::string& EdificioEnLectura() { return EnLectura(); }

EdificioLeido::EdificioLeido(const std::string& hueco) : anterior_(EnLectura()) {
  EnLectura() = hueco.empty() ? std::string() : "Edificio «" + std::string(hueco == "Viejo" ? "Base" : hueco) + "»";
}

EdificioLeido::~EdificioLeido() { EnLectura() = anterior_; }

const char* Valor(XMLNode padre, const char* hoja) {
  Leido() = hoja;
  // A leaf given twice with different values: the first is taken, and said
  // (the program itself writes some leaves twice, the same).
  if (const int veces = padre.nChildNode(hoja); veces > 1) {
    const std::string primero = ComoTexto(padre.getChildNode(hoja).getAttribute("name"));
    bool distintos = false;
    for (int k = 1; k < veces && !distintos; ++k)
      distintos = ComoTexto(padre.getChildNode(hoja, k).getAttribute("name")) != primero;
    if (distintos)
      Anotar(hoja, "aparece " + std::to_string(veces) + " veces en el mismo elemento con valores distintos; se toma "
                   "el primero ('" + creible::Cita(primero) + "')");
  }
  return padre.getChildNode(hoja).getAttribute("name");
}

std::string TextoSinControl(std::string t, const std::string& hoja) {
  if (!rangos::TieneControl(t)) return t;
  t = rangos::SinControl(t);
  Anotar(hoja, "el texto tenía caracteres de control, que se han quitado: '" + creible::Cita(t) + "'");
  return t;
}

namespace {
std::string TextoLimpio(const char* valor, const char* hoja) { return TextoSinControl(ComoTexto(valor), hoja); }
}  // namespace

bool TieneValor(XMLNode padre, const char* hoja) { return Valor(padre, hoja) != nullptr; }

std::string ComoTexto(const char* valor) { return valor ? std::string(valor) : std::string(); }

float ComoNumero(const char* valor) {
  const std::string texto = ComoTexto(valor);
  if (texto.empty() || texto == "0" || texto == "00") return 0.0f;
  const double maximo = rangos::kNumeroMaximoDeFichero;
  double n = 0.0;
  if (const std::optional<float> leido = entrada::LeerTecleado(texto)) {
    n = *leido;
  } else if (const std::optional<double> grande = rtl::ParseNumber(texto)) {
    n = *grande;  // past single precision
  } else {
    // Not a number as a whole: the number it starts with, if any.
    const float prefijo = FunBas->CadenaANumero(texto);
    const float tomado = std::isfinite(prefijo) && std::fabs(prefijo) <= maximo ? prefijo : 0.0f;
    rtl::host().Mensaje(
        "'" + creible::Cita(texto) + "' no es un número, se toma un valor de: " + creible::Texto(tomado),
        std::string(kTituloValorNoValido) + " un número", rtl::Botones::Ok);
    return tomado;
  }
  // Past any building's area, volume, power or load: a damaged value, not data.
  if (!std::isfinite(n) || std::fabs(n) > maximo) {
    rtl::host().Mensaje(
        "'" + creible::Cita(texto) + "' no es un valor que pueda tener un edificio, se toma un valor de: 0",
        std::string(kTituloValorNoValido) + " un valor dentro del rango", rtl::Botones::Ok);
    return 0.0f;
  }
  return static_cast<float>(n);
}

int Truncar(double numero) {
  if (!std::isfinite(numero)) return 0;
  const double t = std::trunc(numero);
  if (t < static_cast<double>(std::numeric_limits<int>::min()) ||
      t > static_cast<double>(std::numeric_limits<int>::max()))
    return 0;
  return static_cast<int>(t);
}

int ComoEntero(const char* valor) {
  const float n = ComoNumero(valor);
  const int entero = Truncar(n);
  // A fraction where the field holds a whole number: its whole part, said.
  if (std::isfinite(n) && static_cast<double>(n) != std::trunc(static_cast<double>(n)))
    rtl::host().Mensaje("'" + creible::Cita(ComoTexto(valor)) + "' no es un número entero, se toma un valor de: " +
                            rtl::FormatDecimals(entero, 0),
                        std::string(kTituloValorNoValido) + " un número entero", rtl::Botones::Ok);
  return entero;
}

std::string Texto(XMLNode padre, const char* hoja) { return TextoLimpio(Valor(padre, hoja), hoja); }
float Numero(XMLNode padre, const char* hoja) { return ComoNumero(Valor(padre, hoja)); }
int Entero(XMLNode padre, const char* hoja) { return ComoEntero(Valor(padre, hoja)); }

bool Bandera(XMLNode padre, const char* hoja, const char* si) {
  const char* v = Valor(padre, hoja);
  return v != nullptr && std::string_view(v) == si;
}

void Eleccion(XMLNode padre, const char* hoja, int& campo) {
  const char* v = Valor(padre, hoja);
  if (!v) return;
  if (const std::optional<int> c = rangos::CodigoDeOpcion(*rangos::OpcionDeHoja(hoja), v)) {
    campo = *c;
    return;
  }
  // A text no list of the window holds: the field keeps its value, said.
  if (*v != '\0') Anotar(hoja, NingunaOpcion(v, hoja, campo));
}

std::string NingunaOpcion(std::string_view valor, std::string_view hoja, int codigo) {
  return NingunaOpcion(valor, hoja, rangos::TextoDeOpcion(*rangos::OpcionDeHoja(hoja), codigo));
}

std::string NingunaOpcion(std::string_view valor, std::string_view hoja, std::string_view tomado) {
  const rangos::Opcion& o = *rangos::OpcionDeHoja(hoja);
  std::string lista;
  for (const std::string& texto : rangos::Items(o)) lista += (lista.empty() ? "" : ", ") + std::string("«") + texto + "»";
  // In the words of the rule book, as the windows and the checks say it.
  return creible::Entre(valor) + " no es ninguna de las opciones (" + lista + "), se toma «" + std::string(tomado) +
         "»";
}

std::string ComoItem(std::string_view lista, std::string texto, const std::string& elemento) {
  const std::optional<std::string> item = rangos::ItemDeGrafiaAnterior(lista, texto);
  if (!item) return texto;
  Anotar(elemento, creible::Entre(texto) + " es como escribían «" + *item +
                       "» las versiones anteriores y otras formas oficiales del nombre: se toma «" + *item + "»");
  return *item;
}

void TipoDeModoDesconocido(DatosGenerales& d) {
  if (d.ModoTrabajo.empty()) return;
  for (const char* modo : rangos::ModosDeTrabajo())
    if (d.ModoTrabajo == modo) return;
  d.Tipo_certificado = d.TipoCertificado = d.ModoTrabajo;
}

void TipoDeSuModo(DatosGenerales& d) {
  if (d.ModoTrabajo != "Nuevo" && d.ModoTrabajo != "Existente") return;
  if (!rangos::MotivoOpcion(*rangos::OpcionDeHoja("TipoCertificado"), d.TipoCertificado).empty()) return;
  DatosGenerales derivado = d;
  derivado.DerivarModoTrabajo();
  if (derivado.ModoTrabajo == d.ModoTrabajo) return;
  AnotarCalificacion("Modo_trabajo", "el modo de trabajo " + creible::Entre(d.ModoTrabajo) +
                                         " no es el del tipo de certificado " + creible::Entre(d.TipoCertificado) +
                                         ": el edificio se certifica como " +
                                         (derivado.ModoTrabajo == "Nuevo" ? "nuevo" : "existente") + ", el modo " +
                                         creible::Entre(derivado.ModoTrabajo));
  d.ModoTrabajo = derivado.ModoTrabajo;
}

int EnteroEstricto(XMLNode padre, const char* hoja) {
  const std::string v = Texto(padre, hoja);
  const auto n = rtl::ParseInteger(v);
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
    throw ErrorLectura("'" + creible::Cita(v) + "' no es un número entero válido (elemento " + hoja + ").");
  return static_cast<int>(*n);
}

void ComprobarCuenta(long long cuenta, int maximo, const char* elemento, const char* que) {
  if (cuenta <= maximo) return;
  throw ErrorLectura("El fichero da " + rtl::FormatDecimals(static_cast<long double>(cuenta), 0) + " " + que +
                     " (elemento " + elemento + ") y un edificio admite como máximo " +
                     rtl::FormatDecimals(maximo, 0) + ": el fichero está dañado.");
}

double CuentaMaximaDe(std::string_view hoja) {
  const rangos::Rango* r = rangos::RangoDeHoja(hoja);
  return r != nullptr ? r->maximo : rangos::kCuentaMaxima;
}

int CuentaLeida(XMLNode padre, const char* hoja, const std::string& que, bool excesoAparte) {
  const char* valor = Valor(padre, hoja);
  // What no number of a file can be is said as for any number; a count is
  // read in full, past single precision's whole numbers every digit kept.
  const float n = ComoNumero(valor);
  const std::string texto = ComoTexto(valor);
  const std::optional<double> exacto = rtl::ParseNumber(texto);
  const bool entero = exacto && std::isfinite(*exacto) && static_cast<float>(*exacto) == n;
  return CuentaDe(texto, entero ? *exacto : n, hoja, que, excesoAparte, CuentaMaximaDe(hoja));
}

int CuentaDe(const std::string& valor, double n, const std::string& hoja, const std::string& que, bool excesoAparte,
             double maximo) {
  const std::string motivo = rangos::MotivoCuenta(n, maximo);
  if (motivo.empty()) return Truncar(n);
  const bool exceso = n > maximo;
  if (exceso && excesoAparte) return Truncar(n);
  const int tomado = exceso ? 0 : std::max(Truncar(n), 0);
  Anotar(hoja, "'" + creible::Cita(valor) + "' " + que + ": el número " + motivo +
                   ", se toma un valor de: " + rtl::FormatDecimals(tomado, 0));
  return tomado;
}

int Indice(XMLNode padre, const char* hoja, int maximo) {
  const char* v = Valor(padre, hoja);
  const int i = ComoEntero(v);
  if (i < 0 || i > maximo)
    throw ErrorLectura("'" + creible::Cita(ComoTexto(v)) + "' no es ninguna de las opciones del programa (elemento " +
                       hoja + ", de 0 a " + rtl::FormatDecimals(maximo, 0) + ").");
  return i;
}

int EnteroEnRango(XMLNode padre, const char* hoja, int minimo, int maximo, int sustituto, const char* que) {
  const char* v = Valor(padre, hoja);
  if (v == nullptr || *v == '\0') return sustituto;
  // Read as the other numbers of the file (either separator), truncated.
  const auto n = rtl::ParseNumber(v);
  if (n && std::trunc(*n) >= minimo && std::trunc(*n) <= maximo) return static_cast<int>(std::trunc(*n));
  rtl::host().Mensaje(std::string(que) + " ('" + creible::Cita(v) + "') debe estar entre " +
                          rtl::FormatDecimals(minimo, 0) + " y " + rtl::FormatDecimals(maximo, 0) +
                          ", se toma un valor de: " + rtl::FormatDecimals(sustituto, 0),
                      std::string(kTituloValorNoValido) + " un valor dentro del rango", rtl::Botones::Ok);
  return sustituto;
}

const char* Atributo(XMLNode elemento, const char* nombre) {
  Leido() = nombre;
  return elemento.getAttribute(nombre);
}
std::string TextoAtributo(XMLNode elemento, const char* nombre) {
  return TextoLimpio(Atributo(elemento, nombre), nombre);
}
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
  TipoDeSuModo(l.dg);
  e.SetDatosGenerales(l.dg);
  e.SetLocalizacion(l.loc);
  e.SetObstaculosRemotos(l.obs);
  e.SetVentilacion(l.vent);
  e.SetConstruccion(l.cons);
  // A file that states its use takes the dwelling types that use holds.
  if (TieneValor(l.datosGenerales, "PerfilUso") || TieneValor(l.datosGenerales, "Tipologia_edificio"))
    AjustarTipologiasLeidas(e);

  FunBas->EstimarPuentesTermicos(e);
  if (!TieneValor(l.vorda.getChildNode("Datos_Uso"), "Tipo")) l.abrir.Operaciones().AplicarPerfilUso(e, "Residencial");
  // What was written in place (zones, constructions) leaves no stale results.
  e.InvalidarResultados();
}

}  // namespace lectura

namespace lectura {

namespace {

// The sections of a building element in the current versions.
constexpr std::array<const char*, 16> kSecciones = {
    "Version",      "Datos_Generales", "DatosCertificado", "Definicion",     "Datos_Uso",        "Obstaculos_remotos",
    "Datos_Globales", "Puentes_Termicos", "Cubiertas",      "Muros",          "Suelos",           "Huecos",
    "Capas_materiales", "Composiciones", "Instalaciones",  "MedidasMejora"};
// Those without which there is no building to read.
constexpr std::array<const char*, 2> kSeccionesObligatorias = {"Datos_Generales", "Datos_Globales"};
// Those the program always writes and reads, with what a building element
// without them is read as (the remote obstacles are written only when there
// are some).
struct SeccionEscrita {
  const char* seccion;
  const char* tomado;
};
constexpr SeccionEscrita kSeccionesEscritas[] = {
    {"Definicion", "sin textos de definición, visitas ni intervenciones"},
    {"Datos_Uso", "con el perfil de uso residencial"},
    {"Puentes_Termicos", "sin puentes térmicos"},
    {"Cubiertas", "sin cubiertas"},
    {"Muros", "sin muros"},
    {"Suelos", "sin suelos"},
    {"Huecos", "sin huecos"},
    {"Capas_materiales", "sin materiales"},
    {"Composiciones", "sin composiciones por capas"},
    {"Instalaciones", "sin instalaciones"},
};

bool IgualSinMayusculas(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// A building element anywhere inside `nodo`, at any depth the parser
// accepted (walked without recursion).
bool HayEdificioDentro(XMLNode nodo) {
  std::vector<XMLNode> pendientes = {nodo};
  while (!pendientes.empty()) {
    const XMLNode n = pendientes.back();
    pendientes.pop_back();
    for (int i = 0; i < n.nChildNode(); ++i) {
      XMLNode hijo = n.getChildNode(i);
      if (const char* nombre = hijo.getName(); nombre != nullptr && IgualSinMayusculas(nombre, "Vorda")) return true;
      pendientes.push_back(hijo);
    }
  }
  return false;
}

}  // namespace

// A note of the open's one message about what was not valid, named by `elemento`.
void Anotar(const std::string& elemento, const std::string& texto) {
  Leido() = creible::Cita(elemento);
  rtl::host().Mensaje(texto, std::string(kTituloValorNoValido) + " un elemento del programa", rtl::Botones::Ok);
}

void AnotarCalificacion(const std::string& elemento, const std::string& texto) {
  Leido() = creible::Cita(elemento);
  rtl::host().Mensaje(texto, kTituloCalificacion, rtl::Botones::Ok);
}

// The shape of a building element of the current versions: a section given
// twice or a building inside the building (at any depth) is no project the
// program wrote (the file is refused); a section whose name differs from
// the program's only in capitals is read as that section (names are found
// without regard to case), and said so.
void ComprobarSecciones(const Lectura& l) {
  if (!l.VersionActual()) return;
  std::map<std::string, int> veces;
  for (int i = 0; i < l.vorda.nChildNode(); ++i) {
    const std::string nombre = l.vorda.getChildNode(i).getName();
    std::string seccion = nombre;
    for (const char* s : kSecciones)
      if (IgualSinMayusculas(nombre, s)) {
        seccion = s;
        if (nombre != s)
          Anotar(nombre, std::string("se ha leído como la sección «") + s + "», el nombre que escribe el programa");
      }
    ++veces[seccion];
  }
  if (HayEdificioDentro(l.vorda))
    throw ErrorLectura("Hay un edificio (elemento Vorda) dentro de otro edificio: el fichero está dañado.");
  for (const char* s : kSecciones)
    if (veces[s] > 1)
      throw ErrorLectura(std::string("La sección «") + s + "» aparece " + rtl::FormatDecimals(veces[s], 0) +
                         " veces en un mismo edificio: el fichero está dañado.");
}

void ComprobarSeccionesDelFichero(XMLNode vorda) {
  const std::string version = Texto(vorda, "Version");
  if (version != "VORDAPLUS v6.2" && version != "VORDA 2026.09.30") return;
  for (const char* s : kSeccionesObligatorias)
    if (vorda.getChildNode(s).isEmpty())
      throw ErrorLectura(std::string("Falta la sección «") + s +
                         "», sin la que no hay edificio que leer: el fichero está incompleto o dañado.");
  std::string faltan;
  int n = 0;
  for (const SeccionEscrita& s : kSeccionesEscritas) {
    if (!vorda.getChildNode(s.seccion).isEmpty()) continue;
    faltan += std::string(n++ == 0 ? "" : ", ") + "«" + s.seccion + "» (se lee " + s.tomado + ")";
  }
  if (n > 0)
    Anotar("Secciones", std::string(n == 1 ? "falta la sección " : "faltan las secciones ") + faltan +
                            ", que el programa escribe siempre: el edificio se ha leído así");
}

int PresionLeida(int escrita, int cota) {
  const rangos::Rango* r = rangos::RangoDeHoja("Pt");
  if (r != nullptr && escrita >= r->minimo && escrita <= r->maximo) return escrita;
  const int calculada = basicas::PresionTotalPorCota(cota);
  AnotarCalificacion("Pt", "la presión atmosférica (" + rtl::FormatDecimals(escrita, 0) +
                               " Pa) no es la de ninguna cota; se toma la de la cota del edificio (" +
                               rtl::FormatDecimals(cota, 0) + " m): " + rtl::FormatDecimals(calculada, 0) + " Pa");
  return calculada;
}

// What an earlier release of the program wrote and today's windows do not
// make, named and taken as the windows would have it: a certified tertiary
// building's lighting load above the power installed (its floor enlarged,
// the load left behind) takes that power, as the floor edit has it; a
// photovoltaic peak on no panel area takes the area the photovoltaic page
// proposes for it.
void TomarLoQueEscribioUnaVersionAnterior(Edificio& e) {
  if (e.NumRecintos() == 0) return;
  DatosGenerales d = e.GetDatosGenerales();
  const float suelo = e.GetRecinto(0)->Suelo_habitable_m2;
  bool cambiado = false;
  // A figure out of its own range is named for that.
  const bool enRango = rangos::EnRango("Iluminacion", d.Iluminacion) && rangos::EnRango("EPotIluMax", d.EPotIluMax) &&
                       rangos::EnRango("Qescaparates", d.Qescaparates) && rangos::EnRango("Suelo_habitable_m2", suelo);
  if (const std::string motivo = enRango ? rangos::MotivoCargaIluminacion(d, suelo, d.Iluminacion) : std::string();
      !motivo.empty() && IluminacionSigueAlSuelo(d, suelo, 0.0f)) {
    Anotar("Iluminacion", std::string(rangos::CampoDe(&DatosGenerales::Iluminacion)->rotulo) + ": " + motivo +
                              "; se toma la potencia instalada: " + creible::TextoExacto(d.Iluminacion) + " W/m²");
    cambiado = true;
  }
  const struct {
    float DatosGenerales::*pico;
    float DatosGenerales::*area;
  } kCampos[] = {{&DatosGenerales::PotPico_FV, &DatosGenerales::Super_FV},
                 {&DatosGenerales::PotPico_FV2, &DatosGenerales::Super_FV2},
                 {&DatosGenerales::PotPico_FV3, &DatosGenerales::Super_FV3}};
  for (const auto& k : kCampos) {
    const rangos::Campo<DatosGenerales>* pico = rangos::CampoDe(k.pico);
    if (!(d.*k.pico > 0.0f) || d.*k.area != 0.0f || !rangos::EnRango(pico->hoja, d.*k.pico)) continue;
    // As the page keeps it, to the hundredth.
    d.*k.area = static_cast<float>(std::round(static_cast<double>(rangos::SuperficieFVPropuesta(d.*k.pico)) * 100.0) /
                                   100.0);
    Anotar(rangos::CampoDe(k.area)->hoja,
           pico->rotulo + std::string(": ") + creible::TextoExacto(d.*k.pico) +
               " kWp sin superficie de captación; se toma la que propone la página «" + pico->donde.pestana +
               "»: " + creible::TextoExacto(d.*k.area) + " m²");
    cambiado = true;
  }
  if (cambiado) e.SetDatosGenerales(d);
}

void AnotarValoresFueraDeRango(Edificio& e) {
  if (e.NumRecintos() > 0 && e.GetRecinto(0)->Suelo_habitable_m2 == 0.0f)
    Anotar("Suelo_habitable_m2",
           "la superficie habitable es 0 m²; el edificio no se podrá certificar hasta darla en la ventana del "
           "edificio, página «Global»");
  const Localizacion L0 = e.GetLocalizacion();
  // A zone the file names and the program does not know has no weather to
  // calculate with (a file without zone is refused when it is calculated).
  const std::string zona = e.GetLocalizacion().ZonaClimatica;
  if (const std::string motivo = motor::MotivoZonaClimatica(zona); !zona.empty() && !motivo.empty())
    Anotar("ZonaClimatica", motivo);
  if (const std::string motivo = motor::MotivoZonaDeOtroTerritorio(zona, L0.Provincia); !motivo.empty())
    Anotar("ZonaClimatica", motivo + "; se ha leído tal cual y el edificio no se podrá certificar hasta corregirla");
  const auto corregir = [](const std::string& ventana, const std::string& pestana) {
    return "; se ha leído tal cual y el edificio no se podrá certificar hasta corregirlo en la ventana «" + ventana +
           "», página «" + pestana + "»";
  };
  TomarLoQueEscribioUnaVersionAnterior(e);
  TomarCifrasDerivadasDeInstalaciones(e);
  bool flujoNombrado = false;  // the air changes or the volume the design flow comes from
  for (const rangos::FueraDeRango& v : rangos::ValoresFueraDeRango(e)) {
    Anotar(v.hoja, (v.elemento.empty() ? "" : v.elemento + ", ") + v.campo + ": " + v.motivo +
                       corregir(v.ventana, v.pestana));
    flujoNombrado = flujoNombrado || v.hoja == "nrenovventilacion" || v.hoja == "Volumen_total_m3";
  }
  // What a real building may have though a closed plan does not: taken.
  for (const rangos::FueraDeRango& v : rangos::PocoHabituales(e))
    Anotar(v.hoja, (v.elemento.empty() ? "" : v.elemento + ", ") + v.campo + ": " + v.motivo +
                       "; se ha leído tal cual y se calculará así: compruébelo en la ventana «" + v.ventana +
                       "», página «" + v.pestana + "»");
  // The latitude is the weather year's, taken afresh by every run.
  if (!rangos::EnRango("latitud", L0.latitud)) {
    const rangos::Rango& lat = *rangos::RangoDeHoja("latitud");
    Anotar("latitud", "la latitud (" + creible::TextoExacto(L0.latitud) + " º) no está entre " +
                          creible::Texto(lat.minimo) + " y " + creible::Texto(lat.maximo) +
                          " º; se toma la del año climático de la zona al calcular");
    Localizacion L = e.GetLocalizacion();
    L.latitud = 0;
    e.SetLocalizacion(L);
  }
  // The pressure is the program's figure (at sea level or by the altitude):
  // one that no altitude of the program gives is computed afresh, and so is
  // the none of a format that keeps no pressure.
  Localizacion L = e.GetLocalizacion();
  if (L.Pt == 0) {
    L.Pt = basicas::PresionTotalPorCota(L.asnm);
    e.SetLocalizacion(L);
  } else if (!rangos::EnRango("Pt", L.Pt)) {
    L.Pt = PresionLeida(L.Pt, L.asnm);
    e.SetLocalizacion(L);
  }
  // The design ventilation flow of other uses than residential is the
  // program's figure, the air changes times the volume: one that differs
  // from it by more than the file's rounding (whole m3/h) is computed afresh
  // (after air changes or a volume named above are mended, it follows them).
  DatosGenerales d = e.GetDatosGenerales();
  const float caudal = basicas::CaudalDiseno(e);
  if (!flujoNombrado && d.PerfilUso >= 3 && e.NumRecintos() > 0 && std::isfinite(d.Ventilacion) &&
      !(std::fabs(d.Ventilacion - caudal) <= 0.5f + 1e-5f * std::fabs(caudal))) {
    Anotar("Ventilacion", "Ventilación (m3/h): el fichero da " + creible::Texto(d.Ventilacion) +
                              " y las renovaciones/hora (" + creible::Texto(e.GetVentilacion().nrenovventilacion) +
                              ") por el volumen (" + creible::Texto(e.GetRecinto(0)->Volumen_total_m3) +
                              " m³) dan " + creible::Texto(caudal) +
                              "; es una cifra que calcula el programa, se toma " + creible::Texto(caudal));
    d.Ventilacion = caudal;
    e.SetDatosGenerales(d);
  }
}

// The U the layers of a construction give with the surface coefficients of
// its element; none without layers, with a layer whose resistance is unknown
// or for an element without coefficients.
std::optional<float> UDeLasCapas(const composicion& c, const std::string& elemento) {
  if (c.NumCapas() < 1) return std::nullopt;
  const std::string clase = basicas::TipoCerramientoDe(elemento);
  const float he = basicas::CoeficienteSuperficial("he", clase);
  const float hi = basicas::CoeficienteSuperficial("hi", clase);
  if (!(he > 0.0f) || !(hi > 0.0f)) return std::nullopt;
  float R = 1.0f / he + 1.0f / hi;
  for (int j = 0; j < c.NumCapas(); ++j) {
    const material* m = c.GetCapa(j);
    if (m == nullptr) return std::nullopt;
    const float r = m->Conductividad != 0.0f ? m->Espesor / m->Conductividad : m->Resistencia_termica;
    if (!std::isfinite(r) || r < 0.0f || (r == 0.0f && m->Espesor > 0.0f)) return std::nullopt;
    R += r;
  }
  const float u = 1.0f / R;
  return std::isfinite(u) && u > 0.0f ? std::optional<float>(u) : std::nullopt;
}

// What the read leaves that no calculation can rate, said once at the open,
// in a file of any version: its save, opened again, says the same.
void AnotarValoresSinSentido(const Lectura& l) { AnotarUDeLasCapas(l.edificio); }

void AnotarUDeLasCapas(const Edificio& e) {
  for (int i = 0; i < Edificio::NumComposiciones; ++i) {
    const composicion* c = e.GetComposicion(i);
    // The element holds the U the file gives; its layers should give the same.
    const std::optional<float> capas = UDeLasCapas(*c, FunBas->NombreTipoElemento(i));
    if (capas && c->U > 0.0f &&
        std::fabs(rtl::ComoSeMuestra(*capas, 2) - rtl::ComoSeMuestra(c->U, 2)) > 0.011f)
      Anotar(FunBas->NombreTipoElemento(i),
             "la U de " + creible::Entre(c->NombreComposicion) + " en el fichero (" + rtl::NumeroATextoComa(c->U, 2) +
                 " W/m²K) no es la de sus capas (" + rtl::NumeroATextoComa(*capas, 2) + " W/m²K); se toma " +
                 rtl::NumeroATextoComa(c->U, 2) +
                 " en la demanda, K y U máximas; el perfil de condensaciones usa sus capas");
    for (int j = 0; j < c->NumCapas(); ++j) {
      const material* m = c->GetCapa(j);
      if (m != nullptr && m->Conductividad == 0.0f && m->Resistencia_termica <= 0.0f && m->Espesor > 0.0f) {
        Anotar("Conductividad", "el material " + creible::Entre(m->Nombre_material) + " de " + creible::Entre(c->NombreComposicion) +
                                    " no tiene conductividad ni resistencia térmica; la U de sus capas no se "
                                    "puede calcular hasta darlas en la biblioteca de materiales");
        break;
      }
    }
  }
}

}  // namespace lectura

using namespace lectura;

void LeerXMLEdificio(TAbrir& abrir, XMLNode vorda, XMLNode raiz) {
  if (!Form1 || !Form1->Gestor || !Form1->Gestor->activo) throw ErrorLectura("No hay ningún edificio activo.");
  Lectura l = EmpezarLectura(abrir, vorda, raiz, *Form1->Gestor->activo);
  ComprobarSecciones(l);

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
  AnotarValoresSinSentido(l);
  // What the file held of a run of the building, to be saved again while its
  // data stay as read; an added building's file is not the project's.
  if (!abrir.Anadiendo()) l.edificio.GuardarCifrasLeidas(CifrasDelFichero(raiz, vorda));
}
