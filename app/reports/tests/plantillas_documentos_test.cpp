// The six document templates of the program folder: their encoding, their
// markers and every placeholder against the variables a print gives a
// residential and a tertiary building (the list fillers' own included), and
// the documents of both buildings written through the real writer and
// converter, checked page by page. The pages are rendered as PNG under
// build/capturas/plantillas/ to be looked at.

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/certificado/interno.h"
#include "app/reports/tests/plantillas_documentos_prueba.h"
#include "app/reports/tests/salida_programa.h"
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

struct Pagina {
  std::vector<std::string> textos;  // texts the page shows
};

bool FaltanProgramas() {
  for (const char* p : {"wkhtmltopdf", "qpdf", "pdfinfo", "pdftotext", "pdftoppm", "pdfimages"})
    if (os::BuscarPrograma(p).empty()) return true;
  return false;
}

class PlantillasDocumentos : public ::prueba::ConDatosDelPrograma {
 protected:
  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (HasFatalFailure()) return;
    for (const char* p : {kCertificadoVivienda, kCertificadoTerciario, kInformeVivienda, kInformeTerciario,
                          kMejorasVivienda, kMejorasTerciario})
      ASSERT_TRUE(CopiarDeLaConstruccion(std::string("database/") + p)) << "Falta la plantilla " << p;
    for (const char* p :
         {"flechaA", "flechaB", "flechaC", "flechaD", "flechaE", "flechaF", "flechaG", "escala", "marcado", "blanco"})
      ASSERT_TRUE(CopiarDeLaConstruccion(std::string("bmp/") + p + ".bmp")) << "Falta la imagen " << p;
    rtl::FijarCarpetaPrograma(Carpeta());
  }
  void TearDown() override { rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable()); }

  // The small building of the whole-run tests, residential with a boiler
  // for hot water or tertiary on its default systems, with one window
  // group, calculated.
  void Calcular(bool terciario) {
    Edificio& e = Activo();
    proyecto_prueba::PrepararEdificio(e, terciario ? 3 : 0);
    e.GetHuecos(0)->Columna(3).AnadirRecintos(4, e.GetRecinto(0));
    if (!terciario) e.AnadirSistemaResidencial(proyecto_prueba::SistemaACSCaldera());
    ASSERT_TRUE(Calculo().Calcular(&Ventana().Registro, "Todo"))
        << (host.mensajes.empty() ? "" : host.Textos().front());
    host.Limpiar();
  }

  // The model of a certificate (with `mejoras` improvement pages) or of a
  // compliance report, filled as the print fills it.
  std::unique_ptr<VORDA_TO_MODELOCERTIFICADO> Modelo(bool terciario, bool informe, int mejoras, const fs::path& html) {
    const std::string plantilla =
        informe ? (Carpeta() / "database" / (terciario ? kInformeTerciario : kInformeVivienda)).string() : "";
    auto m = std::make_unique<VORDA_TO_MODELOCERTIFICADO>(plantilla);
    m->AbrirPdf = [](const fs::path&, std::string*) { return true; };
    m->NombreDocumento(html);
    const Imagenes img = Imagenes::De(*m, Bmp(320, 240, 96, 140, 200), Bmp(320, 240, 220, 214, 170));
    VariablesDocumento(*m, terciario,
                       informe     ? "NUEVO"
                       : terciario ? "NUEVOS. TERMINADO"
                                   : "EXISTENTES",
                       informe ? 0 : mejoras, img);
    FilasDocumento(*m);
    EXPECT_TRUE(informe ? impresor.RellenarListasHE(*m) : impresor.RellenarListasCertificado(*m))
        << (host.mensajes.empty() ? "" : host.Textos().front());
    return m;
  }

  // A 24-bit BMP of one colour with a dark frame, as the project's photo.
  static std::vector<unsigned char> Bmp(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    const int fila = (w * 3 + 3) & ~3;
    std::vector<unsigned char> d;
    auto u32 = [&](uint32_t v) {
      for (int i = 0; i < 4; ++i) d.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
      d.push_back(static_cast<unsigned char>(v));
      d.push_back(static_cast<unsigned char>(v >> 8));
    };
    d.push_back('B'), d.push_back('M');
    u32(54 + fila * h), u16(0), u16(0), u32(54);
    u32(40), u32(w), u32(h), u16(1), u16(24), u32(0), u32(fila * h), u32(2835), u32(2835), u32(0), u32(0);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const bool marco = x < 6 || y < 6 || x >= w - 6 || y >= h - 6;
        d.push_back(marco ? 40 : b), d.push_back(marco ? 40 : g), d.push_back(marco ? 40 : r);
      }
      d.insert(d.end(), fila - w * 3, 0);
    }
    return d;
  }

  // Writes a document through the real writer and converter, checks that no
  // placeholder survives, its pages and their texts and the pictures of its
  // first two pages, and renders every page at 60 dpi.
  void Documento(bool terciario, bool informe, int mejoras, const std::string& nombre,
                 const std::vector<Pagina>& paginas, int imagenes) {
    SCOPED_TRACE(nombre);
    const fs::path capturas = fs::path(PV_BIN_DIR).parent_path() / "capturas" / "plantillas";
    fs::create_directories(capturas);
    const fs::path html = Carpeta() / (nombre + ".html");
    auto modelo = Modelo(terciario, informe, mejoras, html);
    VORDA_TO_MODELOCERTIFICADO& m = *modelo;
    const std::string referencia = terciario ? "0834512DF3803C0001RK" : "1234567DF2813C0001XY";
    std::vector<VBLE> todas = m.ListaVariables;
    for (const MEJORA& mejora : m.ListaMejoras)
      todas.insert(todas.end(), mejora.Variables.begin(), mejora.Variables.end());
    const ResultadoDocumento r = m.EscribirDocumento(html.string(), referencia, "16/12/2026");
    ASSERT_TRUE(r.Correcto()) << r.error;

    const std::string texto = rtl::Cp1252ToUtf8(rtl::LeerFichero(html).value_or(""));
    EXPECT_EQ(Restos(texto, NombresPorLongitud(todas)), std::vector<std::string>{});
    EXPECT_EQ(Minusculas(texto).find("<!--tag:"), std::string::npos);

    const fs::path pdf = r.rutaPdf;
    const std::string info = Salida("pdfinfo", {pdf.string()});
    const int n = static_cast<int>(paginas.size());
    EXPECT_NE(info.find("Pages:           " + std::to_string(n) + "\n"), std::string::npos) << info;
    for (int i = 1; i <= n; ++i) {
      SCOPED_TRACE("página " + std::to_string(i));
      const std::string p = std::to_string(i);
      const std::string t = Salida("pdftotext", {"-f", p, "-l", p, pdf.string(), "-"});
      for (const std::string& esperado : paginas[i - 1].textos)
        EXPECT_NE(t.find(esperado), std::string::npos) << esperado;
      // The footer of the conversion under every page.
      EXPECT_NE(t.find("Ref. Catastral " + referencia), std::string::npos);
      EXPECT_NE(t.find("Pagina " + p + " de " + std::to_string(n)), std::string::npos);
      const fs::path png = capturas / (nombre + "-" + p);
      Salida("pdftoppm", {"-r", "60", "-png", "-f", p, "-l", p, "-singlefile", pdf.string(), png.string()});
      EXPECT_TRUE(fs::exists(png.string() + ".png"));
    }
    // The pictures: the arrows and boxes of the first page, the photo and
    // the plan of the building.
    const std::string lista = Salida("pdfimages", {"-list", "-f", "1", "-l", "2", pdf.string()});
    EXPECT_GE(std::count(lista.begin(), lista.end(), '\n') - 2, imagenes) << lista;
  }

  ImpresorCertificado impresor;
};

TEST_F(PlantillasDocumentos, CadaMarcaEsUnaVariableYCadaMarcadorUnoDeLosDoce) {
  for (bool terciario : {false, true}) {
    SCOPED_TRACE(terciario ? "terciario" : "vivienda");
    Calcular(terciario);
    if (HasFatalFailure()) return;
    const fs::path html = Carpeta() / "Casa.html";
    auto certificado = Modelo(terciario, false, 1, html);
    auto informe = Modelo(terciario, true, 0, html);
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

TEST_F(PlantillasDocumentos, DocumentosDeUnaVivienda) {
  if (FaltanProgramas()) GTEST_SKIP() << "Faltan wkhtmltopdf, qpdf o poppler-utils (scripts/deps.sh los instala)";
  Calcular(false);
  if (HasFatalFailure()) return;
  const Pagina portada{{"CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS", "EXISTENTES",
                        "Vivienda unifamiliar en la calle de Sants", "Ana García Puig",
                        "CALIFICACIÓN ENERGÉTICA OBTENIDA", "97,77", "18,93", "A < 44,60", "44,60 <= B <72,30",
                        "G >= 341,90", "Fecha: 16/12/2026"}};
  const Pagina anexo1{{"ANEXO I", "Superficie habitable", "Cerramientos opacos", "Huecos y lucernarios"}};
  const Pagina instalaciones{{"INSTALACIONES TÉRMICAS", "Generadores de calefacción", "(1x) Caldera",
                              "ENERGÍAS RENOVABLES", "61,38", "1840,25"}};
  const Pagina anexo2{{"ANEXO II", "Residencial", "EN EMISIONES", "0,71", "CONSUMO DE ENERGÍA PRIMARIA NO RENOVABLE",
                       "70,45", "DEMANDA ENERGÉTICA DE CALEFACCIÓN Y REFRIGERACIÓN", "56,20", "10,96"}};
  const Pagina mejora1{{"ANEXO III", "MEJORA 1", "Aislamiento térmico de fachadas", "ANÁLISIS TÉCNICO", "12450 euros",
                        "12,10", "(21,53%)", "Poliestireno expandido"}};
  const Pagina mejora2{{"MEJORA 2", "Sustitución de ventanas", "6830 euros"}};
  const Pagina mejora3{{"MEJORA 3", "Caldera de condensación", "3210 euros", "79,17"}};
  const Pagina anexo4{{"ANEXO IV", "Visita1. Fecha: 02/12/2026", "Inspección visual de fachadas",
                       "Visita2. Fecha: 09/12/2026", "COMENTARIOS DEL TÉCNICO CERTIFICADOR"}};
  // Arrows and boxes of the cover, photo and plan.
  Documento(false, false, 1, "certificado_vivienda_1", {portada, anexo1, instalaciones, anexo2, mejora1, anexo4}, 10);
  Documento(false, false, 3, "certificado_vivienda_3",
            {portada, anexo1, instalaciones, anexo2, mejora1, mejora2, mejora3, anexo4}, 10);
  // The boxes of the kind of building and of the intervention.
  Documento(false, true, 0, "informe_vivienda",
            {{{"VERIFICACIÓN DE LOS REQUISITOS", "Edificio NUEVO", "Tipo de intervención", "Ana García Puig"}},
             {{"RESUMEN DE LA VERIFICACIÓN", "97,77", "No cumple", "0,812", "64,5", "HE5", "Fotovoltaica insitu",
               "TRANSMITANCIA TÉRMICA MÁXIMA", "Escaparates"}},
             {{"HE1 ENVOLVENTE TÉRMICA", "Cerramientos opacos", "Huecos y lucernarios", "Puentes térmicos",
               "FRENTE_FORJADO"}},
             {{"HE1 CONDENSACIONES", "0,59", "Fachada de ladrillo", "Capa10", "Composición de los cerramientos"}},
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
                              "CONDICIONES DE FUNCIONAMIENTO Y OCUPACIÓN", "3120", "9,640", "ENERGÍAS RENOVABLES"}};
  const Pagina anexo2{{"ANEXO II", "Terciario", "Iluminación", "1,36", "8,10"}};
  const Pagina mejora1{{"ANEXO III", "MEJORA 1", "Iluminación", "(0,0%)"}};
  const Pagina mejora2{{"MEJORA 2", "Iluminación"}};
  const Pagina mejora3{{"MEJORA 3", "Iluminación"}};
  const Pagina anexo4{{"ANEXO IV", "Visita1. Fecha: 02/12/2026"}};
  Documento(true, false, 1, "certificado_terciario_1", {portada, anexo1, instalaciones, anexo2, mejora1, anexo4}, 8);
  Documento(true, false, 3, "certificado_terciario_3",
            {portada, anexo1, instalaciones, anexo2, mejora1, mejora2, mejora3, anexo4}, 8);
  Documento(true, true, 0, "informe_terciario",
            {{{"VERIFICACIÓN DE LOS REQUISITOS", "Edificio NUEVO", "Edificio completo de uso terciario"}},
             {{"RESUMEN DE LA VERIFICACIÓN", "9,640", "TRANSMITANCIA TÉRMICA MÁXIMA"}},
             {{"HE1 ENVOLVENTE TÉRMICA", "Puentes térmicos"}},
             {{"HE1 CONDENSACIONES", "Cubierta plana"}},
             {{"INSTALACIONES Y CONDICIONES DE USO", "Sistemas secundarios", "UTAprimario", "Iluminación"}}},
            15);
}

}  // namespace
}  // namespace plantillas::prueba
