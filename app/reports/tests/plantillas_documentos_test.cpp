// The six document templates of the program folder: their encoding, their
// markers and every placeholder against the variables the real fillers give
// a residential and a tertiary building, calculated and checked; a real
// print of both that leaves no placeholder; and the documents of both
// buildings written through the real writer and converter, checked page by
// page. The written documents carry improvement pages of fixed figures
// (plantillas_documentos_prueba.h), so that one and three measures print
// without a study run; the real print studies its own. The pages are
// rendered as PNG under build/capturas/plantillas/ to be looked at.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include <png.h>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/cumplimiento/tests/cumplimiento_capas.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/certificado/interno.h"
#include "app/reports/tests/plantillas_documentos_prueba.h"
#include "app/reports/tests/salida_programa.h"
#include "app/project/tests/imagenes_prueba.h"
#include "platform/os/procesos.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/rutas.h"

namespace plantillas::prueba {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCertificadoVivienda = "PLANTILLA_CERTIFICADO_VIVIENDA.html";
constexpr const char* kCertificadoTerciario = "CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS EXISTENTES.html";
constexpr const char* kInformeVivienda = "PLANTILLA_CERTIFICADO_VIVIENDA_HE.html";
constexpr const char* kInformeTerciario = "VERIFICACION_DE_REQUISITOS_DE_CTE-HE0_Y_HE1.html";
constexpr const char* kMejorasVivienda = "PLANTILLA_MEJORAS.html";
constexpr const char* kMejorasTerciario = "PLANTILLA_MEJORAS_TERCIARIO.html";

const std::set<std::string> kMarcadores = {"LISTADO_CERRAMIENTOS",
                                           "LISTADO_HUECOS",
                                           "LISTADO_EQUCAL",
                                           "LISTADO_EQUREF",
                                           "LISTADO_EQUACS",
                                           "LISTADO_CONSUMOS",
                                           "MEJORAS",
                                           "CONDENSACIONES_MUROS",
                                           "CERRAMIENTOS_CAPAS",
                                           "LISTADO_PRODUCCIONES",
                                           "LISTADO_PUENTESTERMICOS",
                                           "LISTADO_FUNCIONAMIENTO"};
const std::set<std::string> kMarcadoresCertificado = {"LISTADO_CERRAMIENTOS", "LISTADO_HUECOS", "LISTADO_EQUCAL",
                                                      "LISTADO_EQUREF",       "LISTADO_EQUACS", "MEJORAS"};
const std::set<std::string> kMarcadoresInforme = {
    "LISTADO_CERRAMIENTOS", "LISTADO_HUECOS",    "LISTADO_PUENTESTERMICOS", "LISTADO_EQUCAL",
    "LISTADO_EQUREF",       "LISTADO_EQUACS",    "LISTADO_CONSUMOS",        "LISTADO_PRODUCCIONES",
    "CONDENSACIONES_MUROS", "CERRAMIENTOS_CAPAS"};

using certificado::prueba::Salida;

std::vector<std::string> Lineas(const std::string& texto) { return certificado::LineasPlantilla(texto); }

std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The placeholders of known names in a line, longest names first so that a
// name inside a longer one ("_EMI_CAL_CO2_" in "_I_EMI_CAL_CO2_") is not
// counted again; each found placeholder is blanked out of `linea`.
std::vector<std::string> Marcas(std::string& linea, const std::vector<std::string>& nombresPorLongitud) {
  std::vector<std::string> v;
  for (const std::string& n : nombresPorLongitud) {
    const std::string marca = "_" + n + "_";
    for (size_t p = linea.find(marca); p != std::string::npos; p = linea.find(marca)) {
      v.push_back(n);
      linea.replace(p, marca.size(), " ");
    }
  }
  return v;
}

bool LetraDeNombre(const std::string& s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  return std::isalnum(c) || c == '_' || c == '.' || c >= 0x80;
}

// What still looks like a placeholder: a run of name characters that starts
// with an underscore and a capital letter and ends with an underscore.
std::vector<std::string> Sospechosos(const std::string& linea) {
  std::vector<std::string> v;
  for (size_t i = 0; i + 2 < linea.size(); ++i) {
    if (linea[i] != '_' || (i > 0 && LetraDeNombre(linea, i - 1))) continue;
    unsigned char c = static_cast<unsigned char>(linea[i + 1]);
    if (!(std::isupper(c) || c >= 0x80)) continue;
    size_t j = i + 1;
    while (j < linea.size() && LetraDeNombre(linea, j)) ++j;
    if (linea[j - 1] == '_' && j - i >= 3) v.push_back(linea.substr(i, j - i));
    i = j - 1;
  }
  return v;
}

std::vector<std::string> NombresPorLongitud(const std::vector<VBLE>& variables) {
  std::set<std::string> unicos;
  for (const VBLE& v : variables) unicos.insert(v.Nombre);
  std::vector<std::string> n(unicos.begin(), unicos.end());
  std::stable_sort(n.begin(), n.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return n;
}

// Checks one template against the variables its document receives and
// returns the markers it holds.
std::multiset<std::string> Revisar(const fs::path& ruta, const std::vector<VBLE>& variables, bool documento) {
  SCOPED_TRACE(ruta.filename().string());
  std::multiset<std::string> marcadores;
  const std::optional<std::string> bytes = rtl::LeerFichero(ruta);
  EXPECT_TRUE(bytes.has_value()) << "no existe " << ruta;
  if (!bytes) return marcadores;

  // Windows-1252: the accented letters are single bytes (the text is not
  // UTF-8) and none of the five codes the code page leaves unassigned.
  EXPECT_TRUE(std::any_of(bytes->begin(), bytes->end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
  EXPECT_FALSE(rtl::IsValidUtf8(*bytes));
  for (unsigned char c : *bytes) EXPECT_TRUE(c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) << int(c);
  const std::string texto = rtl::Cp1252ToUtf8(*bytes);
  if (documento) {
    EXPECT_NE(texto.find("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"),
              std::string::npos);
  }

  // Self-contained: no script, no link, no outside file; pictures only by
  // their placeholders; DejaVu fonts only.
  const std::string minusculas = Minusculas(texto);
  for (const char* prohibido :
       {"<script", "<link", "<iframe", "<object", "@import", "url(", "http:", "https:", "file:"})
    EXPECT_EQ(minusculas.find(prohibido), std::string::npos) << prohibido;
  for (size_t p = minusculas.find("src=\""); p != std::string::npos; p = minusculas.find("src=\"", p + 1)) {
    const size_t fin = texto.find('"', p + 5);
    const std::string valor = texto.substr(p + 5, fin - p - 5);
    EXPECT_TRUE(valor.size() > 2 && valor.front() == '_' && valor.back() == '_') << valor;
  }
  for (size_t p = minusculas.find("font-family:"); p != std::string::npos; p = minusculas.find("font-family:", p + 1)) {
    const std::string valor = minusculas.substr(p, minusculas.find_first_of(";}", p) - p);
    EXPECT_NE(valor.find("dejavu"), std::string::npos) << valor;
  }

  const std::vector<std::string> nombres = NombresPorLongitud(variables);
  const std::vector<std::string> lineas = Lineas(texto);
  for (size_t i = 0; i < lineas.size(); ++i) {
    const std::string& linea = lineas[i];
    SCOPED_TRACE("línea " + std::to_string(i + 1) + ": " + linea);
    // A marker stands alone in its own comment, closed on its line.
    if (linea.find("<!--TAG:") != std::string::npos) {
      std::string limpia = linea;
      limpia.erase(0, limpia.find_first_not_of(" \t"));
      limpia.erase(limpia.find_last_not_of(" \t") + 1);
      const std::string nombre = limpia.substr(8, limpia.size() >= 12 ? limpia.size() - 12 : 0);
      EXPECT_TRUE(limpia.rfind("<!--TAG:", 0) == 0 && limpia.size() > 12 &&
                  limpia.substr(limpia.size() - 4) == " -->" && kMarcadores.count(nombre))
          << limpia;
      marcadores.insert(nombre);
      continue;
    }
    // At most one placeholder, every one a variable's, and it is the one
    // the writer fills on this line (no shorter name inside it wins).
    std::string resto = linea;
    const std::vector<std::string> marcas = Marcas(resto, nombres);
    EXPECT_LE(marcas.size(), 1u);
    EXPECT_EQ(Sospechosos(resto), std::vector<std::string>{});
    if (marcas.size() == 1) {
      const auto propia =
          std::find_if(variables.begin(), variables.end(), [&](const VBLE& v) { return v.Nombre == marcas[0]; });
      std::string esperada = linea;
      esperada.replace(esperada.find("_" + marcas[0] + "_"), marcas[0].size() + 2, propia->Valor);
      EXPECT_EQ(VORDA_TO_MODELOCERTIFICADO::SustituirVariable(linea, variables), esperada);
    }
  }
  return marcadores;
}

// The names the writer would leave in a finished document.
std::vector<std::string> Restos(const std::string& html, const std::vector<std::string>& nombres) {
  std::vector<std::string> v;
  for (const std::string& n : nombres)
    if (html.find("_" + n + "_") != std::string::npos) v.push_back(n);
  for (const std::string& s : Sospechosos(html)) v.push_back(s);
  return v;
}

// Texts a page shows; "$NOMBRE" stands for the value of that variable of
// the document.
struct Pagina {
  std::vector<std::string> textos;
};

bool FaltanProgramas() {
  for (const char* p : {"wkhtmltopdf", "qpdf", "pdfinfo", "pdftotext", "pdftoppm", "pdfimages"})
    if (os::BuscarPrograma(p).empty()) return true;
  return false;
}

// The sizes (width, height) of the pictures a page of a PDF shows.
std::vector<std::pair<int, int>> ImagenesDePagina(const fs::path& pdf, int pagina) {
  const std::string p = std::to_string(pagina);
  std::istringstream lista(Salida("pdfimages", {"-list", "-f", p, "-l", p, pdf.string()}));
  std::vector<std::pair<int, int>> v;
  std::string linea;
  while (std::getline(lista, linea)) {
    std::istringstream campos(linea);
    int pag = 0, num = 0, ancho = 0, alto = 0;
    std::string tipo;
    if (campos >> pag >> num >> tipo >> ancho >> alto) v.emplace_back(ancho, alto);
  }
  return v;
}

// A PNG picture w x h drawn by `pixel(x, y, rgb)`, as a data-URL text.
template <class F>
std::string DataURLDibujo(int w, int h, F pixel) {
  std::vector<unsigned char> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char c[3];
      pixel(x, y, c);
      px.insert(px.end(), c, c + 3);
    }
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(w);
  img.height = static_cast<png_uint_32>(h);
  img.format = PNG_FORMAT_RGB;
  png_alloc_size_t n = 0;
  png_image_write_to_memory(&img, nullptr, &n, 0, px.data(), 0, nullptr);
  std::string out(n, '\0');
  png_image_write_to_memory(&img, out.data(), &n, 0, px.data(), 0, nullptr);
  out.resize(n);
  return "data:image/png;base64," + Base64(out);
}

// A house against the sky, and a plan of the plot.
std::string Foto() {
  return DataURLDibujo(320, 240, [](int x, int y, unsigned char* c) {
    const bool tejado = y >= 60 && y < 110 && std::abs(x - 160) < (y - 60) * 2 + 10;
    const bool muro = y >= 110 && y < 215 && x >= 70 && x < 250;
    const bool ventana = muro && y >= 135 && y < 170 && ((x >= 95 && x < 135) || (x >= 185 && x < 225));
    const bool suelo = y >= 215;
    auto pon = [c](int r, int g, int b) { c[0] = static_cast<unsigned char>(r), c[1] = static_cast<unsigned char>(g), c[2] = static_cast<unsigned char>(b); };
    if (ventana) pon(60, 90, 140);
    else if (muro) pon(225, 205, 160);
    else if (tejado) pon(170, 60, 40);
    else if (suelo) pon(90, 150, 70);
    else pon(150, 200, 240);
  });
}
std::string Plano() {
  return DataURLDibujo(320, 240, [](int x, int y, unsigned char* c) {
    const bool parcela = x >= 40 && x < 280 && y >= 30 && y < 210;
    const bool edificio = x >= 90 && x < 230 && y >= 70 && y < 170;
    const bool borde = parcela && (x < 43 || x >= 277 || y < 33 || y >= 207);
    const unsigned char v = edificio ? 120 : borde ? 30 : parcela ? 235 : 250;
    c[0] = v, c[1] = v, c[2] = static_cast<unsigned char>(edificio ? 160 : v);
  });
}

class PlantillasDocumentos : public ::prueba::ConDatosDelPrograma {
 protected:
  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (HasFatalFailure()) return;
    for (const char* p : {kCertificadoVivienda, kCertificadoTerciario, kInformeVivienda, kInformeTerciario,
                          kMejorasVivienda, kMejorasTerciario})
      ASSERT_TRUE(CopiarDeLaConstruccion(std::string("database/") + p)) << "Falta la plantilla " << p;
    for (const char* p : {"flechaA", "flechaB", "flechaC", "flechaD", "flechaE", "flechaF", "flechaG", "escala",
                          "marcado", "blanco", "vacio"})
      ASSERT_TRUE(CopiarDeLaConstruccion(std::string("bmp/") + p + ".bmp")) << "Falta la imagen " << p;
    // The tables of the compliance check.
    for (const char* t : {"database/Klimite.xml", "database/RadJulio.xml", "database/Accesorios.xml",
                          "database/ValorMaximoU.xml", "database/PuentesTermicos.xml"})
      ASSERT_TRUE(CopiarDeLaConstruccion(t)) << "Falta la tabla " << t;
    rtl::FijarCarpetaPrograma(Carpeta());
  }
  void TearDown() override { rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable()); }

  std::string Referencia() const { return terciario_ ? "0834512DF3803C0001RK" : "1234567DF2813C0001XY"; }

  // The small building of the whole-run tests, residential (existing, with a
  // boiler for hot water) or tertiary (new, on its default systems), with
  // one window group, its identification, certifier and visits, its photo
  // and plan; calculated, and its compliance check run as the print runs it.
  void Calcular(bool terciario) {
    terciario_ = terciario;
    Edificio& e = Activo();
    proyecto_prueba::PrepararEdificio(e, terciario ? 3 : 0);
    e.GetHuecos(0)->Columna(3).AnadirRecintos(4, e.GetRecinto(0));
    if (!terciario) e.AnadirSistemaResidencial(proyecto_prueba::SistemaACSCaldera());
    // A layered facade and roof: their condensation rows.
    capas_prueba::CapasDelEdificio(e);
    DatosGenerales d = e.GetDatosGenerales();
    d.ModoTrabajo = terciario ? "Nuevo" : "Existente";
    d.TipoCertificado = terciario ? "ObraNuevaConstruccion" : "Existente";
    d.Reforma = terciario ? "" : "Reforma <25% envolvente + Clima";
    d.Edificio_Titulo = terciario ? "Oficinas de la calle Aragó" : "Vivienda unifamiliar en la calle de Sants";
    d.Direccion = terciario ? "Carrer d'Aragó, 214, planta baja" : "Carrer de Sants, 112";
    d.CodigoPostal = terciario ? "08011" : "08014";
    d.AnoConstruccion = terciario ? "2026" : "1978";
    d.NormativaVigente = terciario ? "CTE 2019" : "Anterior a la NBE-CT-79";
    d.ReferenciaCatastral = Referencia();
    d.Certificador_Nombre = "Ana";
    d.Certificador_Apellidos = "García Puig";
    d.Certificador_NIF = "12345678Z";
    d.Certificador_Empresa = "Estudio de Arquitectura García, S.L.P.";
    d.Certificador_CIF = "B12345674";
    d.Certificador_Direccion = "Carrer de Provença, 45, 3º 2ª";
    d.Certificador_Localidad = "Barcelona";
    d.Certificador_CP = "08029";
    d.Certificador_Provincia = "Barcelona";
    d.Certificador_email = "ana.garcia@estudiogarcia.es";
    d.Certificador_Profesion = "Arquitecta";
    d.Certificador_Movil = "600 123 456";
    d.Fecha = "16/12/2026";
    d.NumeroVisitas = 2;
    d.FechaVisita1 = "02/12/2026";
    d.FechaVisita2 = "09/12/2026";
    e.SetDatosGenerales(d);
    EstudioModificaciones est = e.GetEstudioModificaciones();
    est.TextosEstudio2[0][0] = "Inspección visual de fachadas, cubierta y carpinterías.";
    est.TextosEstudio2[0][1] = "Medición de las dimensiones de los huecos y comprobación del tipo de vidrio.";
    est.TextosEstudio2[1][0] = "Comprobación de la placa de características de la caldera.";
    e.SetEstudioModificaciones(est);
    Ventana().Imagen = Foto();
    Ventana().Plano = Plano();
    ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo"))
        << (host.mensajes.empty() ? "" : host.Textos().front());
    if (terciario) {
      // A tertiary building is rated on its reference building's scale, which
      // the certification builds: here a reference that demands as it does.
      const BaseCalculo b = Calculo().Base();
      Calculo().CalcularIndicadoresReferencia(b.DemandaCalefaccion[0], b.DemandaRefrigeracion[0], b.DemandaACS[0],
                                              b.EFinalIlu[0]);
      Calculo().CalificarVariante();
      ASSERT_NE(Calculo().Base().LetraEmisionesTotales, "( - )");
    }
    const cumplimiento::ComprobacionHE1 he1 = cumplimiento::ComprobarHE1(e, "Viejo");
    ASSERT_TRUE(he1.comprobado) << he1.motivo;
    impresor.FigurasComprobacion = FigurasHE1{he1.limites.K, he1.limites.Klim, he1.limites.qsolA};
    host.Limpiar();
  }

  // The model of a certificate (with `mejoras` improvement pages) or of a
  // compliance report, filled as the print fills it; the improvement pages
  // up to `mejoras`, and any name of the building's arrows the filler did
  // not give, are stood in for and named in `suplidos`.
  std::unique_ptr<VORDA_TO_MODELOCERTIFICADO> Modelo(bool informe, int mejoras, const fs::path& html,
                                                     std::vector<std::string>* suplidos = nullptr) {
    const std::string plantilla =
        informe ? (Carpeta() / "database" / (terciario_ ? kInformeTerciario : kInformeVivienda)).string() : "";
    auto m = std::make_unique<VORDA_TO_MODELOCERTIFICADO>(plantilla);
    m->AbrirPdf = [](const fs::path&, std::string*) { return true; };
    m->NombreDocumento(html);
    impresor.RellenarVariablesCertificado(*m, Tipo(informe));
    const Imagenes img = Imagenes::De(*m);
    std::vector<std::string> s = SuplirEstudio(*m, Calculo().Base(), Referencia(), "16/12/2026", informe ? 0 : mejoras, img);
    if (suplidos) *suplidos = std::move(s);
    EXPECT_TRUE(informe ? impresor.RellenarListasHE(*m) : impresor.RellenarListasCertificado(*m))
        << (host.mensajes.empty() ? "" : host.Textos().front());
    return m;
  }
  std::string Tipo(bool informe) const {
    return informe ? (terciario_ ? "NUEVO" : "EXISTENTE") : terciario_ ? "NUEVOS. TERMINADO" : "EXISTENTES";
  }

  // Checks the PDF's pages and their texts, and renders every page at 60 dpi.
  void Paginas(const fs::path& pdf, const std::string& nombre, const std::vector<Pagina>& paginas,
               const std::vector<VBLE>& variables, int imagenes) {
    const fs::path capturas = fs::path(PV_BIN_DIR).parent_path() / "capturas" / "plantillas";
    fs::create_directories(capturas);
    auto valor = [&variables](const std::string& t) {
      if (t.empty() || t[0] != '$') return t;
      for (const VBLE& v : variables)
        if (v.Nombre == t.substr(1)) {
          // The text as the page shows it, without the blanks around it.
          const size_t a = v.Valor.find_first_not_of(' '), b = v.Valor.find_last_not_of(' ');
          return a == std::string::npos ? std::string("<vacío>") : v.Valor.substr(a, b - a + 1);
        }
      return "<sin variable " + t + ">";
    };
    const std::string info = Salida("pdfinfo", {pdf.string()});
    const int n = static_cast<int>(paginas.size());
    EXPECT_NE(info.find("Pages:           " + std::to_string(n) + "\n"), std::string::npos) << info;
    for (int i = 1; i <= n; ++i) {
      SCOPED_TRACE("página " + std::to_string(i));
      const std::string p = std::to_string(i);
      const std::string t = Salida("pdftotext", {"-f", p, "-l", p, pdf.string(), "-"});
      for (const std::string& esperado : paginas[i - 1].textos) EXPECT_NE(t.find(valor(esperado)), std::string::npos) << valor(esperado);
      // The footer of the conversion under every page.
      EXPECT_NE(t.find("Ref. Catastral " + Referencia()), std::string::npos);
      EXPECT_NE(t.find("Página " + p + " de " + std::to_string(n)), std::string::npos);
      const fs::path png = capturas / (nombre + "-" + p);
      Salida("pdftoppm", {"-r", "60", "-png", "-f", p, "-l", p, "-singlefile", pdf.string(), png.string()});
      EXPECT_TRUE(fs::exists(png.string() + ".png"));
    }
    // The pictures of the first two pages: arrows, boxes, photo and plan.
    const std::string lista = Salida("pdfimages", {"-list", "-f", "1", "-l", "2", pdf.string()});
    EXPECT_GE(std::count(lista.begin(), lista.end(), '\n') - 2, imagenes) << lista;
  }

  // Writes a document through the real fillers, writer and converter,
  // checks that no placeholder survives and its pages.
  void Documento(bool informe, int mejoras, const std::string& nombre, const std::vector<Pagina>& paginas,
                 int imagenes) {
    SCOPED_TRACE(nombre);
    const fs::path html = Carpeta() / (nombre + ".html");
    auto modelo = Modelo(informe, mejoras, html);
    VORDA_TO_MODELOCERTIFICADO& m = *modelo;
    std::vector<VBLE> todas = m.ListaVariables;
    for (const MEJORA& mejora : m.ListaMejoras)
      todas.insert(todas.end(), mejora.Variables.begin(), mejora.Variables.end());
    // The project's own photo and plan when it has them, else the blank picture.
    const bool fotos = !Ventana().Imagen.empty();
    for (const VBLE& v : m.ListaVariables) {
      if (v.Nombre == "IMG_EDIFICIO.bmp") {
        EXPECT_NE(v.Valor.find(fotos ? "/foto.bmp" : "/vacio.bmp"), std::string::npos) << v.Valor;
      }
      if (v.Nombre == "IMG_PLANO.bmp") {
        EXPECT_NE(v.Valor.find(fotos ? "/plano.bmp" : "/vacio.bmp"), std::string::npos) << v.Valor;
      }
    }
    const ResultadoDocumento r = m.EscribirDocumento(html.string(), Referencia(), "16/12/2026");
    ASSERT_TRUE(r.Correcto()) << r.error;

    const std::string texto = rtl::Cp1252ToUtf8(rtl::LeerFichero(html).value_or(""));
    EXPECT_EQ(Restos(texto, NombresPorLongitud(todas)), std::vector<std::string>{});
    EXPECT_EQ(Minusculas(texto).find("<!--tag:"), std::string::npos);
    Paginas(r.rutaPdf, nombre, paginas, m.ListaVariables, imagenes);
  }

  // A real print command of the active building: the document beside the
  // project file, with no placeholder left of the known names.
  void ImpresionReal(bool informe) {
    SCOPED_TRACE(informe ? "informe" : "certificado");
    // Every name the fillers give, with those of an improvement page.
    std::vector<std::string> suplidos;
    auto modelo = Modelo(informe, 0, Carpeta() / "nombres.html", &suplidos);
    std::vector<VBLE> conocidas = modelo->ListaVariables;
    for (const VBLE& v : VariablesMejora(1, Imagenes::De(*modelo))) conocidas.push_back(v);

    const fs::path obras = Carpeta() / "obras";
    fs::create_directories(obras);
    Ventana().NombreFichero = (obras / (terciario_ ? "oficinas.xml" : "casa.xml")).string();
    // Two selected measures never studied: the certificate studies them and
    // prints their pages with the shipped improvement template.
    EstudioModificaciones est = Activo().GetEstudioModificaciones();
    for (int n : {9, 26}) est.Seleccionada()[static_cast<std::size_t>(n)] = 1.0f;
    Activo().SetEstudioModificaciones(est);
    ImpresorCertificado comando;
    comando.PrepararModelo = [](VORDA_TO_MODELOCERTIFICADO& m) {
      m.AbrirPdf = [](const fs::path&, std::string*) { return true; };
    };
    host.Limpiar();
    const ResultadoImpresion r =
        informe ? comando.ImprimirVerificacionHE(Tipo(true)) : comando.ImprimirCertificado(Tipo(false));
    ASSERT_TRUE(fs::exists(r.html)) << r.motivo;
    const std::string texto = rtl::Cp1252ToUtf8(rtl::LeerFichero(r.html).value_or(""));
    std::size_t paginasMejora = 0;
    for (std::size_t i = texto.find("Medida de mejora</TD>"); i != std::string::npos;
         i = texto.find("Medida de mejora</TD>", i + 1))
      ++paginasMejora;
    // The compliance report runs no study and shows no improvement page.
    EXPECT_EQ(paginasMejora, informe ? 0u : 2u);
    if (!informe) {
      EXPECT_TRUE(Activo().CasoEstudioVigente(9) && Activo().CasoEstudioVigente(26));
    }
    // The fillers give every name the templates hold: nothing is stood in for,
    // the document converts and no placeholder of a known name is left.
    EXPECT_EQ(suplidos, std::vector<std::string>{});
    EXPECT_TRUE(r.escrito) << r.motivo;
    EXPECT_TRUE(fs::exists(r.pdf));
    for (const std::string& resto : Restos(texto, NombresPorLongitud(conocidas)))
      ADD_FAILURE() << resto << " queda en " << r.html;
  }

  ImpresorCertificado impresor;
  bool terciario_ = false;
};

TEST_F(PlantillasDocumentos, CadaMarcaEsUnaVariableYCadaMarcadorUnoDeLosDoce) {
  for (bool terciario : {false, true}) {
    SCOPED_TRACE(terciario ? "terciario" : "vivienda");
    Calcular(terciario);
    if (HasFatalFailure()) return;
    const fs::path html = Carpeta() / "Casa.html";
    auto certificado = Modelo(false, 1, html);
    auto informe = Modelo(true, 0, html);
    // Both documents of a building receive the same variables but the kind of document.
    ASSERT_EQ(certificado->ListaVariables.size(), informe->ListaVariables.size());

    const fs::path db = Carpeta() / "database";
    EXPECT_EQ(
        Revisar(db / (terciario ? kCertificadoTerciario : kCertificadoVivienda), certificado->ListaVariables, true),
        std::multiset<std::string>(kMarcadoresCertificado.begin(), kMarcadoresCertificado.end()));
    EXPECT_EQ(Revisar(db / (terciario ? kInformeTerciario : kInformeVivienda), informe->ListaVariables, true),
              std::multiset<std::string>(kMarcadoresInforme.begin(), kMarcadoresInforme.end()));
    EXPECT_EQ(
        Revisar(db / (terciario ? kMejorasTerciario : kMejorasVivienda), certificado->ListaMejoras[0].Variables, false),
        std::multiset<std::string>{});
    // The tertiary documents state their use themselves.
    if (terciario) {
      for (const char* p : {kCertificadoTerciario, kInformeTerciario})
        EXPECT_EQ(rtl::LeerFichero(db / p).value_or("").find("_USO_CALIF_"), std::string::npos) << p;
    }
  }
}

// A template line that breaks the rules is found: the checks above can fail.
TEST_F(PlantillasDocumentos, UnaPlantillaMalHechaSeDetecta) {
  const std::vector<VBLE> variables = {{"ZC", "C2"}, {"ZC_", "C2"}, {"NOMBRE", "Casa"}, {"CP", "08014"}};
  struct Caso {
    const char* linea;
    size_t marcas;
    std::vector<std::string> sospechosos;
  };
  for (const Caso& c : {Caso{"<TD>_NOMBRE_</TD>", 1, {}}, Caso{"<TD>_NOMBRE_ _CP_</TD>", 2, {}},
                        Caso{"<TD>_NOMRE_</TD>", 0, {"_NOMRE_"}}, Caso{"<IMG SRC=\"_IMG_X.bmp_\">", 0, {"_IMG_X.bmp_"}},
                        Caso{"HE0 Y HE1, <B>nota_al_pie</B>", 0, {}}}) {
    std::string resto = c.linea;
    EXPECT_EQ(Marcas(resto, NombresPorLongitud(variables)).size(), c.marcas) << c.linea;
    EXPECT_EQ(Sospechosos(resto), c.sospechosos) << c.linea;
  }
  // "_ZC__" is found as "ZC_", but the writer fills it with "ZC" first.
  std::string linea = "<TD>_ZC__</TD>";
  EXPECT_EQ(Marcas(linea, NombresPorLongitud(variables)), std::vector<std::string>{"ZC_"});
  EXPECT_EQ(VORDA_TO_MODELOCERTIFICADO::SustituirVariable("<TD>_ZC__</TD>", variables), "<TD>C2_</TD>");
}

// A real print of each building's two documents, the certificate with two
// improvement pages: no placeholder is left.
TEST_F(PlantillasDocumentos, UnaImpresionRealNoDejaMarcas) {
  if (FaltanProgramas()) GTEST_SKIP() << "Faltan wkhtmltopdf, qpdf o poppler-utils (scripts/deps.sh los instala)";
  for (bool terciario : {false, true}) {
    SCOPED_TRACE(terciario ? "terciario" : "vivienda");
    Calcular(terciario);
    if (HasFatalFailure()) return;
    ImpresionReal(false);
    ImpresionReal(true);
  }
}

TEST_F(PlantillasDocumentos, DocumentosDeUnaVivienda) {
  if (FaltanProgramas()) GTEST_SKIP() << "Faltan wkhtmltopdf, qpdf o poppler-utils (scripts/deps.sh los instala)";
  Calcular(false);
  if (HasFatalFailure()) return;
  const Pagina portada{{"CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS", "EXISTENTES",
                        "Vivienda unifamiliar en la calle de Sants", "Ana García Puig",
                        "CALIFICACIÓN ENERGÉTICA OBTENIDA", "$PRIM_GL", "$EMI_GL_CO2", "$LIMAEPNR", "$MINGEPNR",
                        "Fecha: 16/12/2026"}};
  const Pagina anexo1{{"ANEXO I", "Superficie habitable", "Cerramientos opacos", "Huecos y lucernarios"}};
  const Pagina instalaciones{{"INSTALACIONES TÉRMICAS", "Generadores de calefacción", "ENERGÍAS RENOVABLES",
                              "$TOTACSREN", "$FOTOVOLT"}};
  const Pagina anexo2{{"ANEXO II", "Residencial", "EN EMISIONES", "$I_EMI_CAL_CO2",
                       "CONSUMO DE ENERGÍA PRIMARIA NO RENOVABLE", "$PRIM_CAL",
                       "DEMANDA ENERGÉTICA DE CALEFACCIÓN Y REFRIGERACIÓN", "$DEM_GL_CAL", "$DEM_GL_REF"}};
  const Pagina mejora1{{"ANEXO III", "MEJORA 1", "Aislamiento térmico de fachadas", "ANÁLISIS TÉCNICO", "12450 euros",
                        "12,10", "(21,53%)", "Poliestireno expandido"}};
  const Pagina mejora2{{"MEJORA 2", "Sustitución de ventanas", "6830 euros"}};
  const Pagina mejora3{{"MEJORA 3", "Caldera de condensación", "3210 euros", "79,17"}};
  const Pagina anexo4{{"ANEXO IV", "Visita1. Fecha: 02/12/2026", "Inspección visual de fachadas",
                       "Visita2. Fecha: 09/12/2026", "COMENTARIOS DEL TÉCNICO CERTIFICADOR"}};
  // Arrows and boxes of the cover, photo and plan.
  Documento(false, 1, "certificado_vivienda_1", {portada, anexo1, instalaciones, anexo2, mejora1, anexo4}, 10);
  Documento(false, 3, "certificado_vivienda_3",
            {portada, anexo1, instalaciones, anexo2, mejora1, mejora2, mejora3, anexo4}, 10);
  // The photo and the plan of the project (320 x 240) on the page of annex I.
  const auto conFotos = ImagenesDePagina(Carpeta() / "certificado_vivienda_3.pdf", 2);
  EXPECT_EQ(std::count(conFotos.begin(), conFotos.end(), std::pair{320, 240}), 2);
  // A project without pictures printed under the name of one with them
  // shows the blank picture (4 x 4) there, never the earlier pictures.
  Ventana().Imagen.clear();
  Ventana().Plano.clear();
  Documento(false, 1, "certificado_vivienda_1", {portada, anexo1, instalaciones, anexo2, mejora1, anexo4}, 10);
  const auto sinFotos = ImagenesDePagina(Carpeta() / "certificado_vivienda_1.pdf", 2);
  EXPECT_EQ(std::count(sinFotos.begin(), sinFotos.end(), std::pair{320, 240}), 0);
  EXPECT_GE(std::count(sinFotos.begin(), sinFotos.end(), std::pair{4, 4}), 1);
  // The boxes of the kind of building and of the intervention.
  Documento(true, 0, "informe_vivienda",
            {{{"VERIFICACIÓN DE LOS REQUISITOS", "Edificio EXISTENTE", "Tipo de intervención", "Ana García Puig"}},
             {{"RESUMEN DE LA VERIFICACIÓN", "$CEPNREN", "$K", "$RERACSNRB", "HE5", "TRANSMITANCIA TÉRMICA MÁXIMA",
               "Escaparates", "$ULIMME", "$ULIMES"}},
             {{"HE1 ENVOLVENTE TÉRMICA", "Cerramientos opacos", "Huecos y lucernarios", "Puentes térmicos",
               "Frente de forjado"}},
             {{"HE1 CONDENSACIONES", "$FRSIMINFORJADO", "$FRSIESQUINA", "Capa10", "LP + cámara + 4 cm XPS",
               "Cubierta transitable convencional", "Composición de los cerramientos"}},
             {{"INSTALACIONES Y CONDICIONES DE USO", "Generadores de calefacción", "Consumo de energía por sistema",
               "Solo en terciario"}}},
            17);
}

TEST_F(PlantillasDocumentos, DocumentosDeUnTerciario) {
  if (FaltanProgramas()) GTEST_SKIP() << "Faltan wkhtmltopdf, qpdf o poppler-utils (scripts/deps.sh los instala)";
  Calcular(true);
  if (HasFatalFailure()) return;
  const Pagina portada{{"CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS", "NUEVOS. TERMINADO",
                        "Oficinas de la calle Aragó", "Carrer d'Aragó, 214", "Edificio completo de uso terciario",
                        "CALIFICACIÓN ENERGÉTICA OBTENIDA"}};
  const Pagina anexo1{{"ANEXO I", "Imagen del edificio", "Plano de situación"}};
  const Pagina instalaciones{{"INSTALACIONES TÉRMICAS", "Sistema sustitución", "INSTALACIÓN DE ILUMINACIÓN",
                              "CONDICIONES DE FUNCIONAMIENTO Y OCUPACIÓN", "$TIEMPOOCUPACION", "$INTENSIDADCARGAS",
                              "ENERGÍAS RENOVABLES"}};
  const Pagina anexo2{{"ANEXO II", "Terciario", "Iluminación", "$EMI_ILU_CO2", "$PRIM_ILU"}};
  const Pagina mejora1{{"ANEXO III", "MEJORA 1", "Iluminación", "(0,0%)"}};
  const Pagina mejora2{{"MEJORA 2", "Iluminación"}};
  const Pagina mejora3{{"MEJORA 3", "Iluminación"}};
  const Pagina anexo4{{"ANEXO IV", "Visita1. Fecha: 02/12/2026"}};
  Documento(false, 1, "certificado_terciario_1", {portada, anexo1, instalaciones, anexo2, mejora1, anexo4}, 8);
  Documento(false, 3, "certificado_terciario_3",
            {portada, anexo1, instalaciones, anexo2, mejora1, mejora2, mejora3, anexo4}, 8);
  Documento(true, 0, "informe_terciario",
            {{{"VERIFICACIÓN DE LOS REQUISITOS", "Edificio NUEVO", "Edificio completo de uso terciario"}},
             {{"RESUMEN DE LA VERIFICACIÓN", "$CFI", "TRANSMITANCIA TÉRMICA MÁXIMA"}},
             {{"HE1 ENVOLVENTE TÉRMICA", "Puentes térmicos"}},
             {{"HE1 CONDENSACIONES", "$FRSIMINFORJADO", "LP + cámara + 4 cm XPS"}},
             {{"INSTALACIONES Y CONDICIONES DE USO", "Sistemas secundarios", "UTA de aire primario", "Iluminación"}}},
            15);
}

}  // namespace
}  // namespace plantillas::prueba
