// The print commands: the documents' names, and the building brought up to
// date before anything is filled (certification run, compliance check).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/reports/certificado/conversion_pdf.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/tests/impresion_prueba.h"
#include "app/reports/tests/salida_programa.h"
#include "platform/os/procesos.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/numeros.h"
#include "platform/rtl/rutas.h"

namespace {

namespace fs = std::filesystem;
using ::prueba::Escribir;
using ::prueba::Leer;
using certificado::prueba::EscribirBinario;

// A program folder with the tables of a whole run and of the compliance
// check, fixture templates, the box pictures and a stand-in converter.
class NombresDocumento : public ::prueba::ConDatosDelPrograma {
 protected:
  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (HasFatalFailure()) return;
    for (const char* t : impresion::prueba::kFicherosDeImpresion) ASSERT_TRUE(CopiarDeLaConstruccion(t)) << t;
    ASSERT_TRUE(CopiarDeLaConstruccion("bmp/vacio.bmp"));
    rtl::FijarCarpetaPrograma(Carpeta());
    Escribir(Database("PLANTILLA_CERTIFICADO_VIVIENDA.html"),
             "<html><body><h1>Certificado energ\xe9tico</h1>\n<p>Ref. _REFCAT_</p>\n<p>K = _K_</p>\n"
             "<p>q = _QSOLJUL_</p>\n<p>n50 = _N50_</p>\n<p>SUP _SUP_</p>\n</body></html>\n");
    Escribir(Database("PLANTILLA_CERTIFICADO_VIVIENDA_HE.html"),
             "<html><body><h1>Verificaci\xf3n CTE-HE</h1>\n<p>K = _K_</p>\n<p>KLIM = _KLIM_</p>\n</body></html>\n");
    impresion::prueba::ConversorDePrueba(Carpeta());
    impresor.PrepararModelo = [this](VORDA_TO_MODELOCERTIFICADO& m) {
      m.AbrirPdf = [this](const fs::path& p, std::string*) {
        abiertos.push_back(p);
        return true;
      };
    };
    proyecto_prueba::PrepararEdificio(Activo(), 0);
    DatosGenerales d = Activo().GetDatosGenerales();
    d.ReferenciaCatastral = "9872023VH5797S0001WX";
    d.Fecha = "15/05/2024";
    Activo().SetDatosGenerales(d);
    obras = Carpeta() / "obras";
    fs::create_directories(obras);
    Ventana().NombreFichero = (obras / "casa.xml").string();
  }
  void TearDown() override { rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable()); }

  std::string Primero() const { return host.mensajes.empty() ? std::string() : host.Textos().front(); }

  ImpresorCertificado impresor;
  fs::path obras;
  std::vector<fs::path> abiertos;
};

TEST_F(NombresDocumento, DelNombreDelProyecto) {
  struct Caso {
    const char* proyecto;
    const char* certificado;
    const char* informe;
  };
  for (const Caso& c : {Caso{"/p/casa.xml", "/p/casa.html", "/p/casa_HE.html"},
                        Caso{"/p/casa.txt", "/p/casa.html", "/p/casa_HE.html"},
                        Caso{"/p/x.xml/b.xml", "/p/x.xml/b.html", "/p/x.xml/b_HE.html"},
                        Caso{"/p/CASA.XML", "/p/CASA.html", "/p/CASA_HE.html"},
                        Caso{"casa.xml", "casa.html", "casa_HE.html"},
                        Caso{"/p/casa", "", ""}, Caso{"/p/casa.doc", "", ""}, Caso{"", "", ""}}) {
    EXPECT_EQ(NombreDocumentoDeProyecto(c.proyecto, false), c.certificado) << c.proyecto;
    EXPECT_EQ(NombreDocumentoDeProyecto(c.proyecto, true), c.informe) << c.proyecto;
  }
}

TEST_F(NombresDocumento, CertificadoEInformeNoSeSobrescriben) {
  const ResultadoImpresion c = impresor.ImprimirCertificado("EXISTENTES");
  ASSERT_TRUE(c.escrito) << c.motivo << Primero();
  EXPECT_EQ(c.html, obras / "casa.html");
  EXPECT_EQ(c.pdf, obras / "casa.pdf");
  const ResultadoImpresion i = impresor.ImprimirVerificacionHE("NUEVO");
  ASSERT_TRUE(i.escrito) << i.motivo << Primero();
  EXPECT_EQ(i.html, obras / "casa_HE.html");
  EXPECT_EQ(i.pdf, obras / "casa_HE.pdf");
  for (const char* f : {"casa.html", "casa.pdf", "casa_HE.html", "casa_HE.pdf"})
    EXPECT_TRUE(fs::is_regular_file(obras / f)) << f;
  EXPECT_NE(Leer(obras / "casa.html").find("Certificado energ"), std::string::npos);
  EXPECT_NE(Leer(obras / "casa_HE.html").find("Verificaci"), std::string::npos);
  EXPECT_EQ(abiertos, (std::vector<fs::path>{obras / "casa.pdf", obras / "casa_HE.pdf"}));
}

TEST_F(NombresDocumento, ProyectoSinGuardarPideElNombre) {
  Ventana().NombreFichero.clear();
  // Cancelled: nothing written, nothing said.
  const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
  EXPECT_TRUE(r.cancelado);
  EXPECT_FALSE(r.escrito);
  EXPECT_TRUE(host.mensajes.empty()) << Primero();
  ASSERT_EQ(host.dialogos.size(), 1u);
  EXPECT_EQ(host.dialogos[0].filtro, "Documento (*.html)|*.html");
  EXPECT_EQ(host.dialogos[0].nombreInicial, "Nuevo.html");
  EXPECT_EQ(fs::path(host.dialogos[0].carpetaInicial).filename(), "proyectos");
  EXPECT_TRUE(fs::is_empty(obras));
  EXPECT_FALSE(Activo().TieneResultados());  // not even calculated

  host.FicheroGuardar((obras / "informe").string());
  const ResultadoImpresion i = impresor.ImprimirVerificacionHE("NUEVO");
  ASSERT_TRUE(i.escrito) << i.motivo << Primero();
  EXPECT_EQ(host.dialogos.back().nombreInicial, "Nuevo_HE.html");
  EXPECT_TRUE(fs::is_regular_file(obras / "informe.html"));
  EXPECT_TRUE(fs::is_regular_file(obras / "informe.pdf"));
}

TEST_F(NombresDocumento, SeCalculaAntesDeImprimir) {
  ASSERT_FALSE(Activo().TieneResultados());
  ASSERT_TRUE(impresor.ImprimirCertificado("EXISTENTES").escrito) << Primero();
  EXPECT_TRUE(Activo().TieneResultados());

  // Edited after its run: calculated again before the print.
  DatosGenerales d = Activo().GetDatosGenerales();
  d.DemandaDiariaAcs += 20;
  Activo().SetDatosGenerales(d);
  ASSERT_FALSE(Activo().TieneResultados());
  fs::remove(obras / "casa.html");
  ASSERT_TRUE(impresor.ImprimirCertificado("EXISTENTES").escrito) << Primero();
  EXPECT_TRUE(Activo().TieneResultados());
  EXPECT_TRUE(fs::is_regular_file(obras / "casa.html"));
}

// A host on which the user cancels every long run.
class HostQueCancela : public rtl::RecordingHost {
 public:
  bool ProcesarEventos() override { return false; }
};

TEST_F(NombresDocumento, UnCalculoCanceladoNoImprimeNada) {
  HostQueCancela cancela;
  rtl::HostActual actual(cancela);
  const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
  EXPECT_FALSE(r.escrito);
  EXPECT_FALSE(r.motivo.empty());
  ASSERT_FALSE(cancela.mensajes.empty());
  EXPECT_NE(cancela.mensajes.back().texto.find("no se ha impreso ningún documento"), std::string::npos)
      << cancela.mensajes.back().texto;
  EXPECT_TRUE(fs::is_empty(obras));
  EXPECT_TRUE(abiertos.empty());
}

TEST_F(NombresDocumento, LaComprobacionHE1CorreParaElEdificioImpreso) {
  // Never checked from the compliance window: its HE1 figures are 0 and its
  // result files missing.
  const cumplimiento::FicheroHE1 ficheros[] = {cumplimiento::FicheroHE1::ValorMaximo,
                                               cumplimiento::FicheroHE1::Condensacion,
                                               cumplimiento::FicheroHE1::PuentesTermicos};
  // (The base building's thermal-bridge file is also the table the check
  // takes its labels from: it stays.)
  fs::remove(cumplimiento::RutaFicheroCumplimiento("Viejo", ficheros[0]));
  fs::remove(cumplimiento::RutaFicheroCumplimiento("Viejo", ficheros[1]));
  ASSERT_TRUE(impresor.ImprimirCertificado("EXISTENTES").escrito) << Primero();
  const BaseCalculo& b = Calculo().Base();
  EXPECT_TRUE(Activo().TieneResultados());  // the check keeps the results
  EXPECT_GT(b.K, 0.0f);
  EXPECT_GT(b.QSOLJULLIM, 0.0f);
  for (cumplimiento::FicheroHE1 f : ficheros)
    EXPECT_TRUE(fs::is_regular_file(cumplimiento::RutaFicheroCumplimiento("Viejo", f)));
  const std::string html = Leer(obras / "casa.html");
  EXPECT_NE(html.find("K = " + rtl::FormatFixed(b.K, 5, 3) + "<"), std::string::npos) << html;
  EXPECT_NE(html.find("q = " + rtl::FormatFixed(b.QSOLJUL, 5, 3) + "<"), std::string::npos) << html;
  EXPECT_NE(html.find("Ref. 9872023VH5797S0001WX"), std::string::npos);
  EXPECT_NE(html.find("SUP 100<"), std::string::npos);
}

TEST_F(NombresDocumento, UnaTablaDeLimitesDanadaDetieneLaImpresion) {
  Escribir(Database("Klimite.xml"), "<Klimite><HE1 zona=\"C2\"");
  const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
  EXPECT_FALSE(r.escrito);
  bool xml = false;
  for (const auto& m : host.mensajes)
    if (m.titulo == "XML Parsing error" && m.texto.find("Klimite.xml") != std::string::npos) xml = true;
  EXPECT_TRUE(xml) << Primero();
  EXPECT_TRUE(fs::is_empty(obras));
  EXPECT_TRUE(Activo().TieneResultados());  // the run's results are kept
}

TEST_F(NombresDocumento, PlantillaQueFaltaSeDiceYNoSeEscribe) {
  fs::remove(Database("PLANTILLA_CERTIFICADO_VIVIENDA.html"));
  const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
  EXPECT_FALSE(r.escrito);
  EXPECT_NE(r.motivo.find("No se pudo abrir el fichero plantilla entrada html"), std::string::npos) << r.motivo;
  ASSERT_FALSE(host.mensajes.empty());
  EXPECT_EQ(host.mensajes.back().titulo, "Atención");
  EXPECT_TRUE(fs::is_empty(obras));
}

using certificado::prueba::Salida;

// The residential building printed for real: wkhtmltopdf and qpdf, on a
// template that names every variable the filler makes. No placeholder of
// those names survives; the pages are rendered under build/capturas/impresion.
TEST_F(NombresDocumento, ImpresionCompletaConElConversorReal) {
  for (const char* p : {"wkhtmltopdf", "qpdf", "pdftotext", "pdftoppm"})
    if (os::BuscarPrograma(p).empty()) GTEST_SKIP() << "Falta el programa " << p << " (scripts/deps.sh lo instala)";
  // The names, from a first print (which also calculates the building).
  ASSERT_TRUE(impresor.ImprimirCertificado("EXISTENTES").escrito) << Primero();
  VORDA_TO_MODELOCERTIFICADO nombres("x.html");
  nombres.NombreDocumento(obras / "x.html");
  impresor.RellenarVariablesCertificado(nombres, "EXISTENTES");
  std::string plantilla =
      "<html><head><meta charset=\"windows-1252\"><style>body{font-family:sans-serif;font-size:9pt}"
      "td{border-bottom:1px solid #ccc;padding:1px 6px}</style></head><body>\n"
      "<h1>Certificado de eficiencia energ\xe9tica de edificios</h1>\n<p><img src=\"_ESCALA.BMP_\" width=\"200\"></p>\n"
      "<table>\n";
  for (const VBLE& v : nombres.ListaVariables)
    if (v.Nombre.find(".BMP") == std::string::npos)
      plantilla += rtl::Utf8ToCp1252("<tr><td>" + v.Nombre + "</td><td>_" + v.Nombre + "_</td></tr>\n");
  plantilla += "</table>\n</body></html>\n";
  Escribir(Database("PLANTILLA_CERTIFICADO_VIVIENDA.html"), plantilla);
  fs::remove_all(Carpeta() / "bmp" / "wkhtmltopdf");

  const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
  ASSERT_TRUE(r.escrito) << r.motivo << Primero();
  const std::string html = rtl::Cp1252ToUtf8(Leer(obras / "casa.html"));
  for (const VBLE& v : nombres.ListaVariables) {
    // "ZC_" shows the value of "ZC" followed by its last underscore.
    if (v.Nombre == "ZC_") continue;
    EXPECT_EQ(html.find("_" + v.Nombre + "_"), std::string::npos) << v.Nombre;
  }
  EXPECT_NE(html.find("casa_imagenes/escala.bmp"), std::string::npos);
  EXPECT_NE(html.find("<td>AÑO</td><td>15/05/2024</td>"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(obras / "casa_imagenes" / "escala.bmp"));

  const std::string texto = Salida("pdftotext", {r.pdf.string(), "-"});
  EXPECT_NE(texto.find("Certificado de eficiencia energ"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Ref. Catastral 9872023VH5797S0001WX"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Fecha 15/05/2024"), std::string::npos);
  EXPECT_NE(texto.find("Sí cumple"), std::string::npos);
  const fs::path capturas = fs::path(PV_BIN_DIR).parent_path() / "capturas" / "impresion";
  fs::create_directories(capturas);
  Salida("pdftoppm", {"-r", "60", "-png", r.pdf.string(), (capturas / "certificado").string()});
  EXPECT_FALSE(fs::is_empty(capturas));
}

}  // namespace
