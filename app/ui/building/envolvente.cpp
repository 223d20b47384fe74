#include "app/ui/building/envolvente.h"

#include <algorithm>
#include <cctype>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/entry/rutinas/envolvente/tablas_he1.h"
#include "app/ui/building/reglas.h"
#include "app/ui/main/reglas.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace editor {

// --- Element keys and build-up lists ------------------------------------------

namespace {

using enum PaginaEnvolvente;

// In slot order. "MuroExt8" and "MuroExt9" are elements of the floors page
// (the enclosure of an unconditioned space below a floor): their build-up
// shows there.
constexpr ElementoEnvolvente kElementos[] = {
    {"MuroExt1", 0, Muros},       {"MuroExt2", 1, Muros},       {"MuroExt3", 2, Muros},
    {"MuroExt4", 3, Muros},       {"MuroExt5", 4, Muros},       {"MuroTerr1", 5, Muros},
    {"MuroTerr2", 6, Muros},      {"MuroOtro1", 7, Muros},      {"MuroOtro5", 8, Muros},
    {"MuroOtro2", 9, Muros},      {"MuroOtro6", 10, Muros},     {"MuroOtro3", 11, Muros},
    {"MuroExt6", 12, Muros},      {"MuroOtro7", 13, Muros},     {"MuroExt7", 14, Muros},
    {"TechoExt1", 15, Cubiertas}, {"TechoExt2", 16, Cubiertas}, {"TechoExt3", 17, Cubiertas},
    {"TechoInc1", 18, Cubiertas}, {"TechoInc2", 19, Cubiertas}, {"TechoInc3", 20, Cubiertas},
    {"TechoTerr1", 21, Cubiertas}, {"TechoTerr2", 22, Cubiertas}, {"TechoOtro1", 23, Cubiertas},
    {"TechoOtro2", 24, Cubiertas}, {"TechoInt1", 25, Cubiertas}, {"TechoInt2", 26, Cubiertas},
    {"TechoVent1", 27, Cubiertas}, {"TechoVent2", 28, Cubiertas}, {"TechoVent3", 29, Cubiertas},
    {"TechoVent4", 30, Cubiertas}, {"SueloTerr1", 31, Suelos},  {"SueloTerr2", 32, Suelos},
    {"SueloTerr3", 33, Suelos},   {"SueloExt1", 34, Suelos},    {"SueloExt2", 35, Suelos},
    {"SueloVent1", 36, Suelos},   {"MuroExt8", 37, Suelos},     {"SueloVent3", 38, Suelos},
    {"MuroExt9", 39, Suelos},     {"SueloOtro1", 40, Suelos},   {"SueloOtro3", 41, Suelos},
    {"SueloOtro2", 42, Suelos},   {"SueloOtro4", 43, Suelos},   {"SueloInt1", 44, Suelos},
    {"SueloInt2", 45, Suelos},    {"MuroOtro8", 46, Muros},     {"MuroOtro9", 47, Muros},
    {"TechoInt3", 48, Cubiertas}, {"TechoInt4", 49, Cubiertas}, {"SueloInt3", 50, Suelos},
    {"SueloInt4", 51, Suelos},
};

}  // namespace

std::span<const ElementoEnvolvente> ElementosEnvolvente() { return kElementos; }

const ElementoEnvolvente* ElementoDeClave(std::string_view clave) {
  for (const ElementoEnvolvente& e : kElementos)
    if (clave == e.clave) return &e;
  return nullptr;
}

std::string TipoDeElemento(std::string_view clave) { return principal::TipoCerramientoDe(std::string(clave)); }

std::string LineaCoeficiente(const char* coeficiente, const std::string& tipo) {
  const float h = principal::CoeficienteSuperficial(coeficiente, tipo);
  if (h == 9999.0f) return "Terreno";
  return std::string(coeficiente) + "= " + TextoComa(h, 2) + " W/m2K";
}

std::vector<std::string> LineasComposicion(const composicion& c, const std::string& tipo) {
  if (c.NumCapas() == 0) return {};
  std::vector<std::string> lineas = {LineaCoeficiente("he", tipo)};
  for (int i = 0; i < c.NumCapas(); ++i) {
    const material* m = c.GetCapa(i);
    lineas.push_back(basicas::TextoMostrado(basicas::ListaMostrada::Envolvente, m->Material) + " (" +
                     TextoComa(m->Espesor, 3) + "m)");
  }
  lineas.push_back(LineaCoeficiente("hi", tipo));
  return lineas;
}

std::vector<std::string> CodigosCapas(const composicion& c) {
  std::vector<std::string> v;
  for (int i = 0; i < c.NumCapas(); ++i) v.push_back(c.GetCapa(i)->Iniciales);
  return v;
}

std::vector<std::string> EspesoresCapas(const composicion& c) {
  std::vector<std::string> v;
  for (int i = 0; i < c.NumCapas(); ++i) v.push_back(TextoComa(c.GetCapa(i)->Espesor, 3));
  return v;
}

// --- What a page fill shows -------------------------------------------------------

std::optional<std::string> VistaPagina::Texto(const std::string& control) const {
  if (auto it = numeros.find(control); it != numeros.end())
    return TextoNumero(it->second.valor, it->second.decimales);
  if (auto it = textos.find(control); it != textos.end()) return it->second;
  return std::nullopt;
}

float VistaPagina::Mostrado(const std::string& control) const {
  auto it = numeros.find(control);
  return it == numeros.end() ? 0.0f : ComoSeMuestra(it->second.valor, it->second.decimales);
}

std::optional<bool> VistaPagina::Visible(const std::string& control) const {
  auto it = visibles.find(control);
  return it == visibles.end() ? std::nullopt : std::optional<bool>(it->second);
}

std::optional<ColorEdit> VistaPagina::Color(const std::string& control) const {
  auto it = colores.find(control);
  return it == colores.end() ? std::nullopt : std::optional<ColorEdit>(it->second);
}

// --- Rows of the pages ------------------------------------------------------------

void MostrarConstruccion(VistaPagina& v, const Edificio& e, const FilaElemento& f) {
  const ElementoEnvolvente* el = ElementoDeClave(f.clave);
  if (el == nullptr) return;
  const composicion& c = *e.GetComposicion(el->slot);
  const bool capas = c.NumCapas() > 0;
  v.Numero(f.u, c.U, 2);
  v.soloLectura[f.u] = capas;
  v.colores[f.u] = capas ? ColorEdit::CaraBoton : ColorEdit::Blanco;
  v.textos[f.nombre] = c.NombreComposicion;
}

const char* ImagenDeFila(std::span<const FilaElemento> filas, std::string_view clave) {
  for (const FilaElemento& f : filas)
    if (clave == f.clave) return f.imagen;
  return "";
}

void VaciarElemento(Edificio& e, const char* clave) { e.VaciarComposicion(ElementoDeClave(clave)->slot); }

void MostrarFilasOtros(VistaPagina& v, const Edificio& e, std::span<const FilaOtros> filas, std::size_t grupo) {
  const Recinto& z = *e.GetRecinto(0);
  for (const FilaOtros& o : filas) {
    MostrarConstruccion(v, e, o.filas.at(grupo));
    if (o.area.at(grupo) != nullptr) v.Numero(o.area[grupo], (z.*o.campoArea)[grupo], 1);
  }
}

void MostrarLimites(VistaPagina& v, std::span<const EditLimite> edits, const LimitesPagina& limites) {
  for (const EditLimite& l : edits) v.textos[l.edit] = limites.Texto(l.nombre);
}

std::vector<const char*> NombresLimites(std::span<const EditLimite> edits) {
  std::vector<const char*> v;
  for (const EditLimite& l : edits) v.push_back(l.nombre);
  return v;
}

void MostrarUCalculada(VistaPagina& v, const std::string& edit, float valor) {
  v.Numero(edit, valor, 2);
  v.colores[edit] = ColorEdit::Plata;
}

void MostrarCasillas(VistaPagina& v, const char* pagina, std::span<const FilaElemento> filas,
                     const DatosGenerales& d, const Recinto& zona) {
  v.accionCasillas = AccionCasillas(d);
  v.paginaCasillas = pagina;
  for (const FilaElemento& f : filas)
    if (f.casilla != nullptr) v.marcas[f.casilla] = zona.*f.marca == 1;
}

// --- Stores ---------------------------------------------------------------------------

void GuardarU(Formulario& f, Edificio& e, const std::string& edit, const char* clave) {
  const ElementoEnvolvente* el = ElementoDeClave(clave);
  if (el == nullptr) return;
  composicion& c = *e.GetComposicion(el->slot);
  // The U of a construction with layers is the construction's own:
  // its edit is read-only and nothing is taken from it.
  if (c.NumCapas() > 0) return;
  if (const auto v = f.Tecleado(edit, rangos::kClaveU, 2)) CambiarEnSitio(e, c, &composicion::U, *v);
}

std::optional<std::string> AvisoSinComposicion(const std::vector<principal::ElementoSinComposicion>& antes,
                                               const std::vector<principal::ElementoSinComposicion>& despues) {
  std::string familias;
  for (const principal::ElementoSinComposicion& d : despues) {
    const bool yaEstaba = std::any_of(antes.begin(), antes.end(), [&](const auto& a) { return a.slot == d.slot; });
    if (!yaEstaba) familias += (familias.empty() ? "" : "; ") + d.familia;
  }
  if (familias.empty()) return std::nullopt;
  return principal::FaltaComposicion(familias) +
         ": tiene superficie y su U es 0. Elija su «Composición» con el botón «...» de su fila o escriba su U; "
         "sin ella no se puede calcular.";
}

void GuardarNumero(Formulario& f, const std::string& edit, const char* claveValidacion, int decimales, float& campo) {
  if (const auto v = f.Tecleado(edit, claveValidacion, decimales)) campo = *v;
}

void GuardarUFilasOtros(Formulario& f, Edificio& e, std::span<const FilaOtros> filas, std::size_t grupo) {
  for (const FilaOtros& o : filas) GuardarU(f, e, o.filas.at(grupo).u, o.filas[grupo].clave);
}

void GuardarAreasFilasOtros(Formulario& f, Edificio& e, std::span<const FilaOtros> filas, std::size_t grupo,
                            AvisoPocoHabitual* aviso) {
  for (const FilaOtros& o : filas)
    if (o.area.at(grupo) != nullptr) GuardarArea(f, e, o.area[grupo], o.campoArea, grupo, "Area", aviso);
}

void AnularAreasGrupo2(Edificio& e, std::span<const FilaOtros> filas) {
  Recinto& z = *e.GetRecinto(0);
  for (const FilaOtros& o : filas)
    if (o.campoArea != nullptr) CambiarEnSitio(e, z, o.campoArea, 1, 0.0f);
}

bool FachadaNoCabe(const Edificio& e, int orientacion, const rangos::Fachada& nueva, const std::string& campo,
                   const std::string& anterior) {
  if (nueva.motivo.empty() || !(nueva.Superficie() > rangos::FachadaDe(e, orientacion).Superficie())) return false;
  std::string texto = nueva.motivo;
  if (campo.empty())
    texto[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(texto[0])));
  else
    texto = "«" + campo + "»: " + texto;
  rtl::host().Mensaje(texto + "; se toma un valor de: " + anterior, "Se espera un menor o igual al máximo",
                      rtl::Botones::Ok);
  return true;
}

namespace {

// The text of a box that names a finding after the field typed.
std::string TrasElCampo(std::string texto, const std::string& campo) {
  if (campo.empty()) {
    texto[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(texto[0])));
    return texto;
  }
  return "«" + campo + "»: " + texto;
}

// Whether `f` was there already (the same leaf of the same element).
bool Estaba(const std::vector<rangos::FueraDeRango>& antes, const rangos::FueraDeRango& f) {
  for (const rangos::FueraDeRango& a : antes)
    if (a.hoja == f.hoja && a.elemento == f.elemento) return true;
  return false;
}

}  // namespace

void AvisoPocoHabitual::Tomado(const Edificio& e, const std::string& campo) {
  if (dicho_) return;
  if (const std::optional<rangos::FueraDeRango> f = Nuevo(e)) {
    rtl::host().Mensaje(TrasElCampo(f->motivo, campo) + "; se toma tal cual y se calculará así: compruébelo", "AVISO",
                        rtl::Botones::Ok, rtl::Icono::Aviso);
    dicho_ = true;
  }
  antes_ = rangos::PocoHabituales(e);
}

std::optional<rangos::FueraDeRango> AvisoPocoHabitual::Nuevo(const Edificio& e) const {
  // The same facade, whether its windows or its wall are named: the
  // orientation the reason begins with ("la fachada al sur ("); the same
  // slabs or roofs, whichever type is named ("los suelos … suman").
  const auto orientacion = [](const rangos::FueraDeRango& f) {
    return f.motivo.substr(0, std::min(f.motivo.find(" ("), f.motivo.find(" suman ")));
  };
  // An element left without construction is said first, by itself.
  if (principal::ElementosSinComposicion(e).size() > sinComposicion_) return std::nullopt;
  // A facade typed before any other vertical element (a building still
  // being entered) has nothing to be weighed against yet.
  const auto sola = [&e, &orientacion](const rangos::FueraDeRango& f) {
    static constexpr const char* kNombres[] = {"norte", "oeste", "suroeste", "sur", "sureste", "este"};
    for (int k = 0; k < rangos::kOrientacionesFachada; ++k)
      if (orientacion(f) == std::string("la fachada al ") + kNombres[k]) return !(rangos::VerticalesSalvo(e, k) > 0.0);
    return false;
  };
  for (const rangos::FueraDeRango& f : rangos::PocoHabituales(e)) {
    if (std::any_of(antes_.begin(), antes_.end(),
                    [&](const rangos::FueraDeRango& a) { return orientacion(a) == orientacion(f); }))
      continue;
    if (sola(f)) continue;
    return f;
  }
  return std::nullopt;
}

namespace {

// The first thing `revisar` finds against a value that it did not find
// without it; a finding on a leaf of `aparte` is none of its.
std::optional<rangos::FueraDeRango> LoNuevo(Edificio& e, std::vector<rangos::FueraDeRango> (*revisar)(const Edificio&),
                                            const std::function<void()>& poner, const std::function<void()>& quitar,
                                            std::initializer_list<std::string_view> aparte) {
  const std::vector<rangos::FueraDeRango> antes = revisar(e);
  poner();
  const std::vector<rangos::FueraDeRango> despues = revisar(e);
  quitar();
  for (const rangos::FueraDeRango& f : despues)
    if (!Estaba(antes, f) && std::find(aparte.begin(), aparte.end(), f.hoja) == aparte.end()) return f;
  return std::nullopt;
}

// A value `revisar` finds something new against, where it did not: one box
// with the first finding. A finding on a leaf of `aparte` is none of its.
bool NoLoToma(Edificio& e, std::vector<rangos::FueraDeRango> (*revisar)(const Edificio&),
              const std::function<void()>& poner, const std::function<void()>& quitar, const std::string& campo,
              const std::string& anterior, std::initializer_list<std::string_view> aparte = {}) {
  const std::optional<rangos::FueraDeRango> f = LoNuevo(e, revisar, poner, quitar, aparte);
  if (!f) return false;
  DecirNoLoToma(campo, MotivoDelCampo(*f, campo), anterior);
  return true;
}

}  // namespace

std::string MotivoDelCampo(const rangos::FueraDeRango& f, const std::string& campo) {
  // A number out of its range is told with the field it belongs to.
  const bool cifra = !f.motivo.empty() && (std::isdigit(static_cast<unsigned char>(f.motivo[0])) || f.motivo[0] == '-');
  return cifra && f.campo != campo ? "«" + f.campo + "» sería " + f.motivo : f.motivo;
}

void DecirNoLoToma(const std::string& campo, const std::string& motivo, const std::string& anterior) {
  rtl::host().Mensaje(TrasElCampo(motivo, campo) + "; se toma un valor de: " + anterior,
                      "Se espera un menor o igual al máximo", rtl::Botones::Ok);
}

namespace {

// What the floor holds (SueloSinSitio), and a page's areas together past
// any building, as the check before a run names them.
std::vector<rangos::FueraDeRango> TamanoSinSitio(const Edificio& e) {
  std::vector<rangos::FueraDeRango> v = rangos::SueloSinSitio(e);
  for (rangos::FueraDeRango& f : rangos::ValoresFueraDeRango(e))
    if (f.campo == "Superficie (m2)" && !f.atadas.empty()) v.push_back(std::move(f));
  return v;
}

}  // namespace

bool NoCabeEnElSuelo(Edificio& e, const std::function<void()>& poner, const std::function<void()>& quitar,
                     const std::string& campo, const std::string& anterior) {
  return NoLoToma(e, &TamanoSinSitio, poner, quitar, campo, anterior);
}

bool NoLoTomaElCalculo(Edificio& e, const std::function<void()>& poner, const std::function<void()>& quitar,
                       const std::string& campo, const std::string& anterior) {
  // The lighting load follows the floor by a rule of its own (SeguirSueloHabitable).
  return NoLoToma(e, &rangos::ValoresFueraDeRango, poner, quitar, campo, anterior, {"Iluminacion"});
}

std::optional<rangos::FueraDeRango> LoQueNoTomaElCalculo(Edificio& e, const std::function<void()>& poner,
                                                         const std::function<void()>& quitar) {
  return LoNuevo(e, &rangos::ValoresFueraDeRango, poner, quitar, {"Iluminacion"});
}

void GuardarMarca(Formulario& f, Edificio& e, const std::string& casilla, int Recinto::*marca) {
  CambiarEnSitio(e, *e.GetRecinto(0), marca, f.Marcada(casilla) ? 1 : 0);
}

void GuardarMarcas(Formulario& f, Edificio& e, std::span<const FilaElemento> filas) {
  for (const FilaElemento& fila : filas)
    if (fila.casilla != nullptr) GuardarMarca(f, e, fila.casilla, fila.marca);
}

void CambiarNivelGrupo(Edificio& e, std::array<int, 2> Construccion::*niveles, int grupo, int nivel) {
  if (grupo < 0 || grupo > 1 || nivel < 0) return;
  Construccion c = e.GetConstruccion();
  (c.*niveles)[static_cast<std::size_t>(grupo)] = nivel;
  e.SetConstruccion(c);
}

std::pair<float, float> ResolverParDeAreas(Formulario& f, const std::string& total, const std::string& parte,
                                           float modeloTotal, float modeloParte, const char* texto,
                                           const char* titulo) {
  const auto t = f.Tecleado(total, rangos::kClaveArea, 1);
  const auto p = f.Tecleado(parte, rangos::kClaveArea, 1);
  float vt = t.value_or(modeloTotal);
  float vp = p.value_or(modeloParte);
  // As shown: both edits converted again.
  const float mt = FunBas->TextoANumero(f.Texto(total));
  const float mp = FunBas->TextoANumero(f.Texto(parte));
  if (mp > mt) {
    // The box names both fields as the page labels them.
    const std::string rotuloTotal = f.Rotulo(total), rotuloParte = f.Rotulo(parte);
    const std::string campos =
        rotuloTotal.empty() || rotuloParte.empty() ? "" : "«" + rotuloTotal + "» y «" + rotuloParte + "»: ";
    rtl::host().Mensaje(campos + texto, titulo, rtl::Botones::Ok, rtl::Icono::Ninguno);
    f.Escribir(parte, f.Texto(total));
    vp = vt;
  } else if (vp > vt) {
    // Shown alike, held apart (a value from a file): the part is the total.
    vp = vt;
  }
  return {vt, vp};
}

// --- Maximum U values -------------------------------------------------------------------

namespace {

const LimiteU* BuscarLimite(const std::vector<LimiteU>& v, std::string_view nombre) {
  for (const LimiteU& l : v)
    if (l.nombre == nombre) return &l;
  return nullptr;
}

}  // namespace

std::string LimitesPagina::Texto(std::string_view nombre) const {
  const LimiteU* l = BuscarLimite(limites, nombre);
  return l != nullptr && l->texto ? *l->texto : std::string();
}

std::optional<float> LimitesPagina::Valor(std::string_view nombre) const {
  const LimiteU* l = BuscarLimite(limites, nombre);
  return l != nullptr ? l->valor : std::nullopt;
}

LimitesPagina LeerLimitesPagina(std::string_view zona, std::span<const char* const> nombres) {
  LimitesPagina r;
  const LecturaFilaValorMaximoU lectura = LeerFilaValorMaximoU(zona);
  if (lectura.error) {
    r.error = true;
    rtl::host().Mensaje(lectura.error->texto, XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok, rtl::Icono::Error);
  }
  for (const char* nombre : nombres) {
    if (BuscarLimite(r.limites, nombre) != nullptr) continue;
    LimiteU l{nombre, std::nullopt, std::nullopt};
    if (!lectura.error && !lectura.fila.Vacia()) l.texto = lectura.fila.Texto(nombre);
    if (l.texto) {
      // Checked once per fill; a text that is not a number is reported
      // here and colours nothing.
      const float v = FunBas->ValidarDato(*l.texto, "Cualquiera");
      if (rtl::ParseNumber(*l.texto)) l.valor = v;
    }
    r.limites.push_back(std::move(l));
  }
  return r;
}

LimitesPagina LeerLimitesPagina(const Edificio& e, std::span<const EditLimite> edits) {
  const std::vector<const char*> nombres = NombresLimites(edits);
  return LeerLimitesPagina(e.GetLocalizacion().ZonaClimatica, nombres);
}

bool ObjetivoComprueba(const DatosGenerales& d) {
  return d.Tiposimulacion == "Certificacion" || d.Tiposimulacion == "No_Existe";
}

void ColorearLimites(VistaPagina& v, std::span<const ComprobacionU> comprobaciones, const LimitesPagina& limites,
                     const DatosGenerales& d, const Recinto& zona) {
  if (!ObjetivoComprueba(d)) return;
  for (const ComprobacionU& c : comprobaciones) {
    const bool probado = d.ModoTrabajo == "Nuevo" || (d.ModoTrabajo == "Existente" && zona.*c.marca == 1);
    if (!probado) continue;
    const auto limite = limites.Valor(c.limite);
    if (!limite) continue;
    v.colores[c.edit] = *limite < v.Mostrado(c.edit) ? ColorEdit::Rojo : ColorEdit::Blanco;
  }
}

// --- "Reh." boxes -------------------------------------------------------------------

namespace {

constexpr const char* kCasillasMuros[] = {
    "CBMuroExt1",           "CBMuroExt2",          "CBMuroExt3",           "CBMuroExt4",
    "CBMuroExt5",           "CBMuroOLocal1",       "CBMuroOLocal2",        "CBMuroTerreno1",
    "CBMuroTerreno2",       "CBMuroDusoMedianera1", "CBMuroDusoMedianera2", "CBMuroInteriorDUso1",
    "CBMuroInteriorDUso2",  "CBMuroInteriorMUso1", "CBMuroInteriorMUso2"};
constexpr const char* kCasillasCubiertas[] = {
    "CBCubiertaExt1",           "CBCubiertaExt2",           "CBCubiertaExt3",          "CBCubiertaExtInc1",
    "CBCubiertaExtInc2",        "CBCubiertaExtInc3",        "CBCubiertaOLocal1",       "CBCubiertaOLocal2",
    "CBCubiertaTerreno1",       "CBCubiertaTerreno2",       "CBCubiertaDUsoMedianera1", "CBCubiertaDUsoMedianera2",
    "CBCubiertaInteriorMUso1",  "CBCubiertaInteriorMUso2",  "CBCubiertaInteriorDUso1", "CBCubiertaInteriorDUso2"};
constexpr const char* kCasillasSuelos[] = {
    "CBSueloTerreno1",       "CBSueloTerreno2",       "CBSueloTerreno3",       "CBSueloOLocal1",
    "CBSueloOLocal2",        "CBSueloVacio1",         "CBSueloVacio2",         "CBSueloExterior1",
    "CBSueloExterior2",      "CBSueloDUsoMedianera1", "CBSueloDUsoMedianera2", "CBSueloInteriorMUso1",
    "CBSueloInteriorMUso2",  "CBSueloInteriorDUso1",  "CBSueloInteriorDUso2"};
constexpr const char* kCasillasHuecos[] = {"CBHueco"};

}  // namespace

std::span<const char* const> CasillasRehabilitacion(std::string_view pagina) {
  if (pagina == "Muros") return kCasillasMuros;
  if (pagina == "Cubiertas") return kCasillasCubiertas;
  if (pagina == "Suelos") return kCasillasSuelos;
  if (pagina == "Huecos") return kCasillasHuecos;
  return {};
}

std::string AccionCasillas(const DatosGenerales& d) {
  if (d.Tiposimulacion == "CertificacionSolo" || d.Tiposimulacion == "Simulacion") return "Ocultar";
  if (d.ModoTrabajo == "Nuevo") return "Ocultar";
  if (d.ModoTrabajo == "Existente") return "Aparecer";
  return {};
}

// --- Element pictures ---------------------------------------------------------------

namespace {

struct ImagenDeClave {
  PaginaEnvolvente pagina;
  const char* clave;
  const char* fichero;
};

constexpr ImagenDeClave kImagenes[] = {
    {Muros, "MuroExt", "\\bmp\\1Planofachada.bmp"},
    {Muros, "MuroOtro", "\\bmp\\MuroOtro.bmp"},
    {Muros, "MuroTerr", "\\bmp\\MuroTerreno.bmp"},
    {Muros, "MuroAdi", kImagenBlanca},
    {Muros, "MuroInt", kImagenBlanca},
    {Cubiertas, "TechoHz", "\\bmp\\CubiertaHz.bmp"},
    {Cubiertas, "TechoInc", "\\bmp\\Techo_Inclinado.bmp"},
    {Cubiertas, "TechoOtro", "\\bmp\\CubiertaOtro.bmp"},
    {Cubiertas, "TechoTerr", kImagenBlanca},
    {Cubiertas, "TechoAdi", kImagenBlanca},
    {Cubiertas, "TechoInt", kImagenBlanca},
    {Suelos, "SueloTerr", "\\bmp\\SueloTerreno.bmp"},
    {Suelos, "SueloOtro", "\\bmp\\SueloOtro.bmp"},
    {Suelos, "SueloVacio", kImagenBlanca},
    {Suelos, "SueloExt", "\\bmp\\suelo_al_exterior.bmp"},
    {Suelos, "SueloAdi", kImagenBlanca},
    {Suelos, "SueloInt", kImagenBlanca},
};

}  // namespace

std::string ImagenElemento(PaginaEnvolvente pagina, std::string_view clave) {
  for (const ImagenDeClave& i : kImagenes)
    if (i.pagina == pagina && clave == i.clave) return i.fichero;
  return {};
}

}  // namespace editor
