#include "app/ui/building/reglas.h"

#include <algorithm>
#include <cmath>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/model/edificio.h"
#include "app/ui/main/reglas.h"
#include "common/xml/base64.h"
#include "platform/rtl/numeros.h"

namespace editor {

// --- Building selector -------------------------------------------------------

std::vector<std::string> ElementosSelector(int n) {
  n = std::clamp(n, 1, 6);
  std::vector<std::string> items = {"Base"};
  for (int i = 1; i < n; ++i) items.push_back("Mejora_" + std::to_string(i));
  return items;
}

int AltoSelector(int n, int columnas) {
  columnas = std::max(1, columnas);
  return 15 * ((n + columnas - 1) / columnas) + 25;
}

int ColumnasSelector(int n) { return std::clamp(n, 1, 3); }

// --- Tab strip -----------------------------------------------------------------

namespace {

struct FilaPestana {
  Pestana pestana;
  const char* pagina;
  bool cierra;
};

constexpr FilaPestana kPestanas[] = {
    {Pestana::Titulo, "TituloAutor", true},     {Pestana::Global, "Global", false},
    {Pestana::Edificio, "Muros", false},        {Pestana::Instalaciones, "Equipos", true},
    {Pestana::Certificacion, "Resultados", true}, {Pestana::Comparacion, "Comparacion", true},
    {Pestana::HE, "HE1", true},                 {Pestana::Definicion, "Definicion", true},
};

const FilaPestana& Fila(Pestana p) {
  for (const FilaPestana& f : kPestanas)
    if (f.pestana == p) return f;
  return kPestanas[0];
}

}  // namespace

DestinoPestana DestinoDePestana(Pestana pestana, const std::string& comprobacion, int uso, bool acs,
                                bool escaparate) {
  const FilaPestana& f = Fila(pestana);
  DestinoPestana d;
  d.pagina = f.pagina;
  d.cierra = f.cierra;
  if (pestana != Pestana::Certificacion && pestana != Pestana::HE) return d;
  const bool permitido = comprobacion.empty() && (uso >= 3 || (acs && !escaparate));
  if (permitido) return d;
  if (!comprobacion.empty()) d.avisos.push_back({comprobacion, "Valor incorrecto"});
  if (uso < 3 && !acs) d.avisos.push_back({"Se debe definir una instalación de ACS. No se calcula", "AVISO"});
  if (uso < 3 && escaparate)
    d.avisos.push_back(
        {"Existe un hueco definido como escaparate en un edificio residencial. No se calcula", "AVISO"});
  d.aTitulo = true;
  d.pagina = "TituloAutor";
  return d;
}

bool TieneAcs(const Edificio& e) {
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s)
    if (principal::EsServicioAcs(e.GetSistemaResidencial(s)->GetTipoSistema())) return true;
  return false;
}

std::string PaginaEnReposo(Pestana pestana) { return pestana == Pestana::Edificio ? "Muros" : "Global"; }

// --- Typed numbers ---------------------------------------------------------------

std::string TextoNumero(double valor, int decimales, bool entero) {
  if (entero) return rtl::FormatDecimals(valor, 0);
  return rtl::FormatVentana(valor, 5, decimales);
}

std::string TextoComa(float valor, int decimales) { return rtl::NumeroATextoComa(valor, decimales); }

std::optional<NumeroTecleado> LeerNumeroTecleado(std::string_view texto, std::string_view recordado,
                                                 const std::string& clave, int decimales, GuardaNumero guarda,
                                                 bool entero, std::optional<entrada::Magnitud> magnitud) {
  if (texto == recordado) return std::nullopt;
  NumeroTecleado n;
  const float anterior = static_cast<float>(rtl::ParseNumber(recordado).value_or(0.0));
  // The editor's numbers without a key of their own (shop-window lighting,
  // n50) are quantities too.
  if (!magnitud) magnitud = clave == "Cualquiera" ? entrada::Magnitud::NoNegativa : entrada::Magnitud::SegunClave;
  // Checked as the edit will show it, where what it shows is what is stored.
  std::optional<entrada::Escritura> escritura;
  if (guarda == GuardaNumero::Mostrado || entero) escritura = entrada::Escritura{decimales, 5, entero};
  const auto leido = entrada::ValidarEntrada(std::string(texto), clave, anterior, *magnitud, std::nullopt, escritura);
  if (!leido) {
    n.rechazado = true;
    n.texto = std::string(recordado);
    n.valor = anterior;
    return n;
  }
  const float validado = *leido;
  n.texto = TextoNumero(validado, decimales, entero);
  n.valor = validado;
  if (guarda == GuardaNumero::Mostrado) n.valor = static_cast<float>(rtl::ParseNumber(n.texto).value_or(validado));
  if (entero) n.valor = std::round(n.valor);
  return n;
}

// --- Project pictures ---------------------------------------------------------------

std::string TextoImagenJPEG(std::string_view bytes) {
  return std::string(kCabeceraImagen) + CodificarBase64(bytes) + "]]>";
}

std::optional<std::string> BytesDeTextoImagen(std::string_view texto) {
  static constexpr std::string_view kJpeg = "data:image/jpeg;base64,";
  static constexpr std::string_view kPng = "data:image/png;base64,";
  std::string_view datos;
  if (const auto p = texto.find(kCabeceraImagen); p != std::string_view::npos)
    datos = texto.substr(p + kCabeceraImagen.size());
  else if (texto.substr(0, kJpeg.size()) == kJpeg)
    datos = texto.substr(kJpeg.size());
  else if (const auto q = texto.find(kPng); q != std::string_view::npos)
    datos = texto.substr(q + kPng.size());
  else
    return std::nullopt;
  return DecodificarBase64Texto(datos);
}

bool EsJPEG(std::string_view b) {
  return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
         static_cast<unsigned char>(b[2]) == 0xFF;
}

bool EsPNG(std::string_view b) { return b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8); }

TipoImagen TipoImagenDe(std::string_view tipo) { return tipo == "Plano" ? TipoImagen::Plano : TipoImagen::Edificio; }

const char* FicheroImagenInformes(TipoImagen tipo) {
  return tipo == TipoImagen::Plano ? "\\bmp\\imagePlano.jpg" : "\\bmp\\imageEdificio.jpg";
}

// --- Help pictures -------------------------------------------------------------------

namespace {

struct ClaveImagen {
  const char* clave;
  const char* imagen;
};

// In the order of comparison.
constexpr ClaveImagen kClavesAyuda[] = {
    {"ConceptoGrupo", "\\bmp\\Concepto de grupo.bmp"},
    {"Techo ventilado", "\\bmp\\CubiertaOtro.bmp"},
    {"CubiertaIncli", "\\bmp\\Techo_Inclinado.bmp"},
    {"Profundidad suelo", "\\bmp\\SueloTerreno.bmp"},
    {"Muro Area variable", "\\bmp\\1Planofachada.bmp"},
    {"Profundidad muro", "\\bmp\\MuroTerreno.bmp"},
    {"Factor Solar 1", "\\bmp\\Factor_Solar1.bmp"},
    {"Vacio sanitario", "\\bmp\\Vacio sanitario.bmp"},
    {"Tipologias", "\\bmp\\envolvente termica.bmp"},
    {"Factor Solar 2", "\\bmp\\Factor_Solar2.bmp"},
    {"Toldos", "\\bmp\\Toldos.bmp"},
    {"Suelo no acondicionado", "\\bmp\\SueloOtro.bmp"},
    {"Cubierta Hz", "\\bmp\\CubiertaHz.bmp"},
    {"Suelo al exterior", "\\bmp\\suelo_al_exterior.bmp"},
    {"Nivel estanqueidad", "\\bmp\\Nivel_estanqueidad.bmp"},
    {"Renovaciones", "\\bmp\\Renovaciones_hora.bmp"},
    {"Persianas", "\\bmp\\Persianas.bmp"},
};

}  // namespace

std::string ImagenDeClaveAyuda(std::string_view clave) {
  for (const ClaveImagen& c : kClavesAyuda)
    if (clave == c.clave) return c.imagen;
  return {};
}

std::string ImagenValoresU(int ano) {
  switch (ano) {
    case 2019: return "\\bmp\\UCTE.bmp";
    case 2013: return "\\bmp\\Construccion_2013.bmp";
    case 2000: return "\\bmp\\Construccion_Antigua.bmp";
    case 1979: return "\\bmp\\NBECT79.bmp";
    default: return {};
  }
}

std::string ImagenDeClase(ClaseElemento clase, int item) {
  static constexpr std::array<std::array<const char*, 3>, 3> kImagenes = {{
      {"\\bmp\\MURO_EXTERIOR.bmp", "\\bmp\\MURO_INTERIOR.bmp", "\\bmp\\MURO_TERRENO.bmp"},
      {"\\bmp\\CUBIERTA_EXTERIOR.bmp", "\\bmp\\CUBIERTA_INTERIOR.bmp", "\\bmp\\CUBIERTA_TERRENO.bmp"},
      {"\\bmp\\SUELO_EXTERIOR.bmp", "\\bmp\\SUELO_INTERIOR.bmp", "\\bmp\\SUELO_TERRENO.bmp"},
  }};
  if (item < 0 || item > 2) return {};
  return kImagenes[static_cast<std::size_t>(clase)][static_cast<std::size_t>(item)];
}

const NotaAyuda* NotaDeBoton(std::string_view boton) {
  for (const NotaAyuda& n : NotasAyuda())
    if (boton == n.boton) return &n;
  return nullptr;
}

}  // namespace editor
