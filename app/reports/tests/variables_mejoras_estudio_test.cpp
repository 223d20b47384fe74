// The certificate's improvement pages from the study of the building's
// present data: the print runs the study first when the selected measures'
// figures are missing or stale, with progress and cancel; the compliance
// report never does, and shows no stale page either.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/medidas/medidas_mejora.h"
#include "app/reports/tests/impresion_prueba.h"
#include "app/reports/tests/salida_programa.h"
#include "platform/os/procesos.h"
#include "platform/rtl/codificacion.h"

namespace {

namespace fs = std::filesystem;
using ::prueba::Escribir;
using ::prueba::Leer;

// A host on which the user cancels at the n-th pause of a long run.
class HostQueCancela : public rtl::RecordingHost {
 public:
  explicit HostQueCancela(int enLaPausa) : enLaPausa_(enLaPausa) {}
  bool ProcesarEventos() override { return ++pausas < enLaPausa_; }
  int pausas = 0;

 private:
  int enLaPausa_;
};

// The C2 building of the whole-run tests, beside its project file, with
// templates that show the improvement pages.
class VariablesMejoras : public ::prueba::ConDatosDelPrograma {
 protected:
  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (HasFatalFailure()) return;
    for (const char* t : impresion::prueba::kFicherosDeImpresion) ASSERT_TRUE(CopiarDeLaConstruccion(t)) << t;
    certificado::prueba::EscribirBinario(Carpeta() / "bmp" / "vacio.bmp",
                                         impresion::prueba::Bmp(4, 4, 255, 255, 255));
    rtl::FijarCarpetaPrograma(Carpeta());
    for (const char* t : {"PLANTILLA_CERTIFICADO_VIVIENDA.html", "PLANTILLA_CERTIFICADO_VIVIENDA_HE.html"})
      Escribir(Database(t),
               "<html><body><h1>Documento</h1>\n<p>Ref. _REFCAT_</p>\n<!--TAG:MEJORAS-->\n</body></html>\n");
    Escribir(Database("PLANTILLA_MEJORAS.html"),
             "<p>Medida: _DENOMINACION_</p>\n<p>DEMC=_DEMC_</p>\n<p>FLECHAS=_IMG_PRIM_GL.bmp_</p>\n"
             "<p>FLECHAS=_IMG_CO2.BMP_</p>\n<p>FLECHAS=_IMG_CAL.BMP_</p>\n");
    impresion::prueba::ConversorDePrueba(Carpeta());
    impresor.PrepararModelo = [this](VORDA_TO_MODELOCERTIFICADO& m) {
      m.AbrirPdf = [](const fs::path&, std::string*) { return true; };
    };
    impresor.ProgresoEstudio = [this](const EstudioMejoras::Progreso& p) { progresos.push_back(p); };
    proyecto_prueba::PrepararEdificio(Activo(), 0);
    obras = Carpeta() / "obras";
    fs::create_directories(obras);
    Ventana().NombreFichero = (obras / "casa.xml").string();
  }
  void TearDown() override { rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable()); }

  void Seleccionar(std::initializer_list<int> medidas) {
    EstudioModificaciones e = Activo().GetEstudioModificaciones();
    for (int n : medidas) e.Seleccionada()[static_cast<std::size_t>(n)] = 1.0f;
    Activo().SetEstudioModificaciones(e);
  }
  bool Vigentes(std::initializer_list<int> casos) {
    for (int n : casos)
      if (!Activo().CasoEstudioVigente(n)) return false;
    return true;
  }
  std::string Html() const { return rtl::Cp1252ToUtf8(Leer(obras / "casa.html")); }
  static std::string Pagina(int numero, int medida) {
    return "<B>MEJORA " + std::to_string(numero) + "</B></P>\n<p>Medida: " + TextoHTML(TextoMedidaMejora(medida));
  }
  std::string Primero() const { return host.mensajes.empty() ? std::string() : host.Textos().front(); }

  ImpresorCertificado impresor;
  fs::path obras;
  std::vector<EstudioMejoras::Progreso> progresos;
};

// A project just opened: its study slots are not current. The print runs
// the study (base case, the two measures, the closing case), then prints
// both pages.
TEST_F(VariablesMejoras, LaImpresionEstudiaLasMedidasAntesDeImprimir) {
  Seleccionar({26, 9});
  ASSERT_EQ(ImpresorCertificado::EstudioDelCertificado(Activo()), ImpresorCertificado::EstadoEstudio::Necesario);
  const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
  ASSERT_TRUE(r.escrito) << r.motivo << Primero();
  ASSERT_EQ(progresos.size(), 2u);
  EXPECT_EQ(progresos[0].hechos, 1);
  EXPECT_EQ(progresos[0].quedan, 3);
  EXPECT_EQ(progresos[1].hechos, 2);
  EXPECT_EQ(progresos[1].quedan, 2);
  EXPECT_TRUE(Vigentes({1, 9, 26}));
  EXPECT_TRUE(Activo().TieneResultados());  // the closing case gave the building its own results back
  const std::string html = Html();
  EXPECT_NE(html.find(Pagina(1, 9)), std::string::npos) << html;
  EXPECT_NE(html.find(Pagina(2, 26)), std::string::npos) << html;
  EXPECT_EQ(html.find("MEJORA 3"), std::string::npos);
  // The measure's own figure: the heating demand its case stored.
  const float demanda = Activo().GetEstudioModificaciones().DemandaCale()[9];
  EXPECT_GT(demanda, 0.0f);
  EXPECT_NE(html.find("DEMC=" + rtl::FormatFixed(demanda, 5, 2) + "<"), std::string::npos) << html;
  EXPECT_TRUE(host.mensajes.empty()) << Primero();
  // Every letter of the measures' pages found its arrow, never the blank picture.
  EXPECT_TRUE(fs::is_regular_file(obras / "casa_imagenes" / "escala.bmp"));
  EXPECT_EQ(html.find("FLECHAS=casa_imagenes/vacio.bmp"), std::string::npos) << html;
  EXPECT_NE(html.find("FLECHAS=casa_imagenes/flecha"), std::string::npos) << html;

  // Current now: a second print studies nothing.
  ASSERT_EQ(ImpresorCertificado::EstudioDelCertificado(Activo()), ImpresorCertificado::EstadoEstudio::Vigente);
  ASSERT_TRUE(impresor.ImprimirCertificado("EXISTENTES").escrito) << Primero();
  EXPECT_EQ(progresos.size(), 2u);
  // Edited: studied again.
  DatosGenerales d = Activo().GetDatosGenerales();
  d.DemandaDiariaAcs += 20;
  Activo().SetDatosGenerales(d);
  ASSERT_TRUE(impresor.ImprimirCertificado("EXISTENTES").escrito) << Primero();
  EXPECT_EQ(progresos.size(), 4u);
  EXPECT_TRUE(Vigentes({1, 9, 26}));
}

TEST_F(VariablesMejoras, UnEstudioCanceladoNoImprimeNada) {
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
  Seleccionar({9, 26});
  {
    // Cancelled as the second measure is about to start (the study pauses
    // before the base case and before each measure).
    HostQueCancela cancela(3);
    rtl::HostActual actual(cancela);
    const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
    EXPECT_FALSE(r.escrito);
    EXPECT_EQ(r.motivo, "Estudio de mejoras cancelado: no se ha impreso ningún documento.");
    ASSERT_EQ(cancela.mensajes.size(), 1u) << cancela.Textos().front();
    EXPECT_EQ(cancela.mensajes[0].texto, r.motivo);
    EXPECT_EQ(cancela.mensajes[0].titulo, "AVISO");
  }
  EXPECT_EQ(progresos.size(), 1u);
  EXPECT_TRUE(fs::is_empty(obras));
  EXPECT_TRUE(Vigentes({1, 9}));  // what ran keeps its figures
  EXPECT_FALSE(Vigentes({26}));
  EXPECT_TRUE(Activo().TieneResultados());
}

TEST_F(VariablesMejoras, MasDeTresMedidasSinEstudiarNoSeImprimen) {
  Seleccionar({9, 26, 60, 3});
  ASSERT_EQ(ImpresorCertificado::EstudioDelCertificado(Activo()), ImpresorCertificado::EstadoEstudio::Imposible);
  const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
  EXPECT_FALSE(r.escrito);
  const std::string aviso =
      "Los resultados de las mejoras señaladas no corresponden al estado actual del edificio y hay más de 3 mejoras "
      "señaladas: calcúlelas en «Tendencias de Rehabilitaciones», como máximo 3 cada vez.";
  EXPECT_EQ(r.motivo, aviso);
  ASSERT_EQ(host.mensajes.size(), 1u) << Primero();
  EXPECT_EQ(host.mensajes[0].texto, aviso);
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_TRUE(progresos.empty());
  EXPECT_FALSE(Vigentes({1}));
  EXPECT_TRUE(fs::is_empty(obras));

  // All four current (three studied at a time): printed, four pages.
  for (int n : {1, 3, 9, 26, 60}) Activo().SellarCasoEstudio(n);
  ASSERT_EQ(ImpresorCertificado::EstudioDelCertificado(Activo()), ImpresorCertificado::EstadoEstudio::Vigente);
  ASSERT_TRUE(impresor.ImprimirCertificado("EXISTENTES").escrito) << Primero();
  EXPECT_NE(Html().find("MEJORA 4"), std::string::npos);
}

TEST_F(VariablesMejoras, SinMedidasOMedidasSinEstudioNoSeEstudia) {
  // Nothing selected, or only numbers the study has no measure for.
  EXPECT_EQ(ImpresorCertificado::EstudioDelCertificado(Activo()), ImpresorCertificado::EstadoEstudio::Vigente);
  Seleccionar({2, 63});
  EXPECT_EQ(ImpresorCertificado::EstudioDelCertificado(Activo()), ImpresorCertificado::EstadoEstudio::Vigente);
  ASSERT_TRUE(impresor.ImprimirCertificado("EXISTENTES").escrito) << Primero();
  EXPECT_TRUE(progresos.empty());
  EXPECT_EQ(Html().find("MEJORA 1"), std::string::npos);
}

// The compliance report runs no study and prints no stale page.
TEST_F(VariablesMejoras, ElInformeDeCumplimientoNoMuestraMejorasSinEstudiar) {
  Seleccionar({9, 26});
  const ResultadoImpresion r = impresor.ImprimirVerificacionHE("NUEVO");
  ASSERT_TRUE(r.escrito) << r.motivo << Primero();
  EXPECT_TRUE(progresos.empty());
  EXPECT_FALSE(Vigentes({1}));
  EXPECT_EQ(rtl::Cp1252ToUtf8(Leer(obras / "casa_HE.html")).find("MEJORA 1"), std::string::npos);

  // Studied, then edited: still none.
  ASSERT_EQ(EstudioMejoras().Ejecutar(), EstudioMejoras::Resultado::Completo);
  ASSERT_TRUE(impresor.ImprimirVerificacionHE("NUEVO").escrito) << Primero();
  EXPECT_NE(rtl::Cp1252ToUtf8(Leer(obras / "casa_HE.html")).find(Pagina(2, 26)), std::string::npos);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.DemandaDiariaAcs += 20;
  Activo().SetDatosGenerales(d);
  ASSERT_TRUE(impresor.ImprimirVerificacionHE("NUEVO").escrito) << Primero();
  EXPECT_EQ(rtl::Cp1252ToUtf8(Leer(obras / "casa_HE.html")).find("MEJORA 1"), std::string::npos);
  EXPECT_TRUE(progresos.empty());
}

// The shipped improvement page and the real converter: the two pages of a
// reopened project's measures, rendered under build/capturas/impresion_mejoras
// to be looked at.
TEST_F(VariablesMejoras, PaginasDeMejoraConLasPlantillasDelPrograma) {
  for (const char* p : {"wkhtmltopdf", "qpdf", "pdftotext", "pdftoppm"})
    if (os::BuscarPrograma(p).empty()) GTEST_SKIP() << "Falta el programa " << p << " (scripts/deps.sh lo instala)";
  ASSERT_TRUE(CopiarDeLaConstruccion("database/PLANTILLA_MEJORAS.html"));
  fs::remove_all(Carpeta() / "bmp" / "wkhtmltopdf");
  Seleccionar({9, 26});
  const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
  ASSERT_TRUE(r.escrito) << r.motivo << Primero();
  const std::string html = Html();
  for (const char* n : {"_DENOMINACION_", "_DEMC_", "_DIFDEMC_", "_MEJORASCOSTE_", "_IMG_CAL.BMP_", "_LIM_A_M1_"})
    EXPECT_EQ(html.find(n), std::string::npos) << n;
  const std::string texto = certificado::prueba::Salida("pdftotext", {r.pdf.string(), "-"});
  EXPECT_NE(texto.find("MEJORA 2"), std::string::npos);
  EXPECT_NE(texto.find("euros. Se estima un periodo de amortizaci"), std::string::npos) << texto;
  const fs::path capturas = fs::path(PV_BIN_DIR).parent_path() / "capturas" / "impresion_mejoras";
  fs::remove_all(capturas);
  fs::create_directories(capturas);
  certificado::prueba::Salida("pdftoppm", {"-r", "60", "-png", r.pdf.string(), (capturas / "certificado").string()});
  EXPECT_FALSE(fs::is_empty(capturas));
}

}  // namespace
