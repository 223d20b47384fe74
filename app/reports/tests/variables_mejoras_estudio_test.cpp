// The certificate's improvement pages from the study of the building's
// present data: the print runs the study first when the selected measures'
// figures are missing or stale, with progress and cancel; the compliance
// report never does, and shows no stale page either.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/engine/estudio_solar.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/medidas/medidas_mejora.h"
#include "app/reports/tests/impresion_prueba.h"
#include "app/reports/tests/salida_programa.h"
#include "platform/os/procesos.h"
#include "platform/rtl/codificacion.h"
#include "platform/rtl/numeros.h"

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

// ---- The printed texts state what the study computes ------------------------------------

// A figure that a measure's text may hold: how it reads in the printed text
// (the figure is the regex's group) and the parameter of the study's case,
// in the text's unit. `parametro` is none when the case sets no such figure:
// then the text must not hold one either.
struct Figura {
  const char* nombre;
  const char* patron;
  std::optional<double> (*parametro)(const BaseCalculo&);
};

std::optional<double> Si(float v) { return v != 0.0f ? std::optional<double>(v) : std::nullopt; }

// The service the case replaces: its carrier and efficiency.
struct Generador {
  std::string combustible;
  float rendimiento = 0;
};
std::optional<Generador> Sustituido(const BaseCalculo& b) {
  if (b.ModoSistemaCalefaccion == "CasoConcreto")
    return Generador{b.CombustibleSistemaCalefaccion, b.RendimientoSistemaCalefaccion};
  if (b.ModoSistemaRefrigeracion == "CasoConcreto")
    return Generador{b.CombustibleSistemaRefrigeracion, b.RendimientoSistemaRefrigeracion};
  if (b.ModoSistemaACS == "CasoConcreto") return Generador{b.CombustibleSistemaACS, b.RendimientoSistemaACS};
  return std::nullopt;
}

const Figura kFiguras[] = {
    // Added resistance R (m2K/W) of insulation of 0,04 W/mK: R x 0,04 m, in cm.
    {"espesor", "Añadir ([0-9,]+) cm de aislamiento",
     [](const BaseCalculo& b) -> std::optional<double> {
       for (float r : {b.RAnadidaMuros, b.RAnadidaCubiertas, b.RAnadidaSuelos})
         if (r != 0.0f) return r * 0.04 * 100.0;
       return std::nullopt;
     }},
    {"U vidrio", "Vidrio[^U]*U=([0-9,]+) W/m2K", [](const BaseCalculo& b) { return Si(b.MejoraUCristal); }},
    {"U marco", "Marco[^U]*U=([0-9,]+) W/m2K", [](const BaseCalculo& b) { return Si(b.MejoraUMarco); }},
    {"factor solar", "Factor solar vidrio ([0-9,]+)", [](const BaseCalculo& b) { return Si(b.MejoraFactorSolar); }},
    {"factor solar de verano", "sólo verano vidrio \\(toldos o similares\\) ([0-9,]+)",
     [](const BaseCalculo& b) { return Si(b.MejoraSombraVerano); }},
    {"permeabilidad", "Permeabilidad huecos ([0-9,]+) \\(m3/hm2 100Pa\\)",
     [](const BaseCalculo& b) { return Si(b.MejoraPermeabilidad); }},
    {"recuperador", "Efi\\.térmica=([0-9,]+)%", [](const BaseCalculo& b) { return Si(b.MejoraRecuperador); }},
    {"potencia pico", "extra de ([0-9,]+) kW pico", [](const BaseCalculo& b) { return Si(b.MejoraFotovoltaica); }},
    // A boiler's seasonal efficiency, a fraction, printed in percent.
    {"rendimiento", "rendimiento estacional ([0-9,]+)%",
     [](const BaseCalculo& b) -> std::optional<double> {
       const auto g = Sustituido(b);
       if (!g || g->combustible == "Electricidad" || CuotaSolarEstudio(g->combustible) > 0.0f) return std::nullopt;
       return g->rendimiento * 100.0;
     }},
    // Heat pumps: the coefficient the demand is divided by.
    {"COP", "COP estacional ([0-9,]+)\\.",
     [](const BaseCalculo& b) -> std::optional<double> {
       const auto g = Sustituido(b);
       if (!g || g->combustible != "Electricidad" || b.ModoSistemaRefrigeracion == "CasoConcreto") return std::nullopt;
       return g->rendimiento;
     }},
    // The cooling unit: the seasonal EER a certifier enters for a seasonal
    // refrigerant unit, which rates it on the total cooling; the demand, its
    // sensible 0,7, is divided by 0,7 times it.
    {"EER", "EER estacional ([0-9,]+)\\.",
     [](const BaseCalculo& b) -> std::optional<double> {
       if (b.ModoSistemaRefrigeracion != "CasoConcreto") return std::nullopt;
       return b.RendimientoSistemaRefrigeracion / 0.7;
     }},
    // The collectors' share of the hot-water demand ("60": 0,6), in percent.
    {"aporte solar", "Aporte solar térmico ([0-9,]+)%",
     [](const BaseCalculo& b) -> std::optional<double> {
       const float cuota = b.ModoSistemaACS == "CasoConcreto" ? CuotaSolarEstudio(b.CombustibleSistemaACS) : 0.0f;
       return cuota > 0.0f ? std::optional<double>(cuota * 100.0) : std::nullopt;
     }},
};

double Numero(std::string cifra) {
  for (char& c : cifra)
    if (c == ',') c = '.';
  return std::stod(cifra);
}

// The certificate of the C2 building with every measure selected and its
// case current, printed once: each measure's text as its page prints it.
class TextoIgualCalculo : public VariablesMejoras, public ::testing::WithParamInterface<int> {
 protected:
  // Filled by the first test that prints.
  static std::map<int, std::string>& Impresos() {
    static std::map<int, std::string> textos;
    return textos;
  }

  void ImprimirTodas() {
    if (!Impresos().empty()) return;
    const std::vector<int> numeros = NumerosMedidasMejora();
    EstudioModificaciones e = Activo().GetEstudioModificaciones();
    for (int n : numeros) e.Seleccionada()[static_cast<std::size_t>(n)] = 1.0f;
    Activo().SetEstudioModificaciones(e);
    Certificacion certificacion;
    ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa);
    for (int n : numeros) Activo().SellarCasoEstudio(n);
    Activo().SellarCasoEstudio(1);
    const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
    ASSERT_TRUE(r.escrito) << r.motivo << Primero();
    const std::string html = Html();
    std::map<int, std::string> textos;
    const std::regex pagina("<B>MEJORA ([0-9]+)</B></P>\n<p>Medida: ([^\n]*)</p>");
    for (std::sregex_iterator i(html.begin(), html.end(), pagina), fin; i != fin; ++i) {
      const std::size_t k = static_cast<std::size_t>(std::stoi((*i)[1])) - 1;
      ASSERT_LT(k, numeros.size());
      textos[numeros[k]] = (*i)[2];
    }
    ASSERT_EQ(textos.size(), numeros.size()) << "one page per measure, in ascending number";
    Impresos() = std::move(textos);
  }
};

TEST_P(TextoIgualCalculo, CadaCifraDelTextoEsLaDelCaso) {
  ASSERT_NO_FATAL_FAILURE(ImprimirTodas());
  const int n = GetParam();
  const std::string& texto = Impresos().at(n);
  // The case exactly as the study prepares it before its run.
  BaseCalculo b;
  ASSERT_EQ(EstudioMejoras::PrepararCaso(n, b), EstudioMejoras::kTodoDesdeBucle);
  int cifras = 0;
  for (const Figura& f : kFiguras) {
    SCOPED_TRACE(std::string(f.nombre) + ": " + texto);
    const std::optional<double> parametro = f.parametro(b);
    std::smatch m;
    const bool impresa = std::regex_search(texto, m, std::regex(f.patron));
    ASSERT_EQ(impresa, parametro.has_value());
    if (!impresa) continue;
    ++cifras;
    EXPECT_NEAR(Numero(m[1]), *parametro, 1e-6 * std::fabs(*parametro));
    // A figure appears once: no second, different one further on.
    const std::string resto = m.suffix();
    EXPECT_FALSE(std::regex_search(resto, std::regex(f.patron)));
  }
  // Only the thermal-bridge measures state no figure.
  EXPECT_EQ(cifras == 0, n == 26 || n == 27 || n == 29);
  // Every place a measure insulates gets the one thickness its text states.
  for (float r : {b.RAnadidaMuros, b.RAnadidaCubiertas, b.RAnadidaSuelos})
    if (r != 0.0f) {
      EXPECT_FLOAT_EQ(r, static_cast<float>(kFiguras[0].parametro(b).value() / (0.04 * 100.0)));
    }
}

INSTANTIATE_TEST_SUITE_P(TextoIgualCalculo, TextoIgualCalculo, ::testing::ValuesIn(NumerosMedidasMejora()),
                         [](const ::testing::TestParamInfo<int>& i) { return "Medida" + std::to_string(i.param); });

// Three generator measures run for real: the figures their printed texts
// state are those the study computed with.
TEST_F(VariablesMejoras, LasCifrasImpresasSonLasDelCalculo) {
  Seleccionar({51, 53, 55});
  const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
  ASSERT_TRUE(r.escrito) << r.motivo << Primero();
  const std::string html = Html();
  auto cifra = [&html](int pagina, const char* patron) {
    const std::regex re("<B>MEJORA " + std::to_string(pagina) + "</B></P>\n<p>Medida: [^\n]*" + patron);
    std::smatch m;
    EXPECT_TRUE(std::regex_search(html, m, re)) << patron << "\n" << html;
    return m.size() > 1 ? Numero(m[1]) : 0.0;
  };
  const double caldera = cifra(1, "rendimiento estacional ([0-9,]+)%") / 100.0;  // "75%"
  const double eer = cifra(2, "EER estacional ([0-9,]+)\\.");
  const double solar = cifra(3, "Aporte solar térmico ([0-9,]+)%") / 100.0;
  const EstudioModificaciones& e = Activo().GetEstudioModificaciones();
  // The boiler burns the heating demand over its efficiency; the cooling
  // unit (EER 4) takes the cooling demand over 0,7 times its EER (2,8).
  ASSERT_GT(e.DemandaCale()[51], 0.0f);
  EXPECT_NEAR(e.EnergiaFinalCal()[51], e.DemandaCale()[51] / caldera, 1e-4 * e.EnergiaFinalCal()[51]);
  ASSERT_GT(e.DemandaRef()[53], 0.0f);
  EXPECT_DOUBLE_EQ(eer, 4.0);
  EXPECT_NEAR(e.EnergiaFinalRef()[53], e.DemandaRef()[53] / (0.7 * eer), 1e-4 * e.EnergiaFinalRef()[53]);
  // The collectors leave the rest of the demand to the building's own hot
  // water: its final energy is (1 - share) of the case without measures.
  ASSERT_GT(e.EnergiaFinalACSEsp()[1], 0.0f);
  EXPECT_NEAR(e.EnergiaFinalACSEsp()[55], (1.0 - solar) * e.EnergiaFinalACSEsp()[1], 1e-3 * e.EnergiaFinalACSEsp()[1]);
}

// The road's shop all electric (its split units, its hot-water store made an
// electric tank of 40 kW, no default equipment) under a field of panels at
// 30º facing south. At 50 kWp it is rated, as at 55 kWp; at 60 kWp its
// panels cover all the electricity it uses. Measures 57, 59 and 60 add 1, 5
// and 10 kWp. The study is no interruption then: measures 57 and 59 are
// studied and printed, measure 60's column and page say that with it the
// building would not be rated, one message names the measure, and no box
// speaks of «Base», which keeps its own rating.
class EstudioMedidaQueLoCubreTodo : public ::prueba::ProyectosDelRecorrido {
 protected:
  static constexpr float kPotencia = 50.0f;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({"databaseCTE/ZonaB3.met"}));
    for (const char* t : impresion::prueba::kFicherosDeImpresion) ASSERT_TRUE(CopiarDeLaConstruccion(t)) << t;
    certificado::prueba::EscribirBinario(Carpeta() / "bmp" / "vacio.bmp",
                                         impresion::prueba::Bmp(4, 4, 255, 255, 255));
    rtl::FijarCarpetaPrograma(Carpeta());
    // The tertiary certificate: its improvement pages alone.
    Escribir(Database("CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS EXISTENTES.html"),
             "<html><body><h1>Documento</h1>\n<!--TAG:MEJORAS-->\n</body></html>\n");
    impresion::prueba::ConversorDePrueba(Carpeta());
    impresor.PrepararModelo = [](VORDA_TO_MODELOCERTIFICADO& m) {
      m.AbrirPdf = [](const fs::path&, std::string*) { return true; };
    };
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido("local_comercial.xml"));
    obras = Carpeta() / "obras";
    fs::create_directories(obras);
    Ventana().NombreFichero = (obras / "local.xml").string();

    ::prueba::LocalTodoElectrico(Activo());
    ::prueba::Fotovoltaica(Activo(), kPotencia);
  }
  void TearDown() override { rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable()); }

  std::string Html() const { return rtl::Cp1252ToUtf8(Leer(obras / "local.html")); }
  // The page of measure n in the document: from its heading to the next.
  static std::string PaginaDe(const std::string& html, int n) {
    const std::size_t texto = html.find(TextoHTML(TextoMedidaMejora(n)) + "<");
    if (texto == std::string::npos) return "";
    const std::size_t a = html.rfind("<B>MEJORA ", texto);
    const std::size_t b = html.find("<B>MEJORA ", texto);
    return html.substr(a, b == std::string::npos ? std::string::npos : b - a);
  }

  ImpresorCertificado impresor;
  fs::path obras;
};

TEST_F(EstudioMedidaQueLoCubreTodo, LasDemasMedidasSeEstudianYSeImprimen) {
  Certificacion certificacion;
  ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
      << ::testing::PrintToString(host.Textos());
  ASSERT_TRUE(Activo().TieneResultados());
  const std::string letra = Activo().GetCalculo()->Base().LetraEmisionesTotales;
  ASSERT_EQ(letra.size(), 1u);
  EstudioModificaciones seleccion = Activo().GetEstudioModificaciones();
  for (int n : {57, 59, 60}) seleccion.Seleccionada()[static_cast<std::size_t>(n)] = 1.0f;
  Activo().SetEstudioModificaciones(seleccion);

  host.Limpiar();
  EstudioMejoras estudio;
  estudio.NombreMedida = TextoMedidaMejora;
  ASSERT_EQ(estudio.Ejecutar(), EstudioMejoras::Resultado::Completo) << ::testing::PrintToString(host.Textos());
  // One message, naming the measure and the photovoltaics it brings.
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  const std::string& texto = host.mensajes[0].texto;
  for (const std::string& parte :
       {"Con la mejora «" + TextoMedidaMejora(60) + "» el edificio no se calificaría: la energía solar fotovoltaica (",
        std::string(" kWh al año) compensa toda la electricidad que consume"),
        std::string("Las demás mejoras se han estudiado")})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
  for (const char* nunca : {"«Base»", "interrumpido", "referencia"})
    EXPECT_EQ(texto.find(nunca), std::string::npos) << nunca << "\n" << texto;
  ASSERT_EQ(estudio.SinCalificar().size(), 1u);
  EXPECT_EQ(estudio.SinCalificar()[0].numero, 60);

  // Measure 60's column says so; 57 and 59 are rated; «Base» keeps its rating.
  const EstudioModificaciones& r = Activo().GetEstudioModificaciones();
  for (int n : {1, 57, 59, 60}) EXPECT_TRUE(Activo().CasoEstudioVigente(n)) << n;
  EXPECT_TRUE(EstudioMejoras::SinCalificacion(r, 60));
  for (int n : {1, 57, 59}) {
    const auto k = static_cast<std::size_t>(n);
    EXPECT_FALSE(EstudioMejoras::SinCalificacion(r, n)) << n;
    EXPECT_EQ(r.LetraEmisionesTotales()[k].size(), 1u) << n;
    EXPECT_GT(r.EmisionesTotal()[k], 0.0f) << n;
  }
  // More panels, fewer emissions.
  EXPECT_LT(r.EmisionesTotal()[59], r.EmisionesTotal()[57]);
  EXPECT_LT(r.EmisionesTotal()[57], r.EmisionesTotal()[1]);
  EXPECT_TRUE(Activo().TieneResultados());
  EXPECT_EQ(Activo().GetCalculo()->Base().LetraEmisionesTotales, letra);

  // Printed without a box: every page, measure 60's without figures and
  // saying why.
  host.Limpiar();
  const ResultadoImpresion p = impresor.ImprimirCertificado("EXISTENTES");
  ASSERT_TRUE(p.escrito) << p.motivo << ::testing::PrintToString(host.Textos());
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  const std::string html = Html();
  const std::string de57 = PaginaDe(html, 57), de59 = PaginaDe(html, 59), de60 = PaginaDe(html, 60);
  ASSERT_FALSE(de60.empty()) << html;
  // No rating and no rating arrow: those value cells read "-", their arrows
  // are blank. The demands are no rating: the run computed them, the page
  // shows them with their arrows.
  EXPECT_NE(de60.find("<SPAN CLASS=\"valorgrande\">\n-</SPAN>"), std::string::npos) << de60;
  for (const char* alt : {"Calificación en consumo", "Calificación en emisiones"})
    EXPECT_NE(de60.find("imagenes/vacio.bmp\" ALT=\"" + std::string(alt)), std::string::npos) << alt << de60;
  const float demanda = r.DemandaCale()[60];
  EXPECT_GT(demanda, 0.0f);
  EXPECT_FLOAT_EQ(demanda, r.DemandaCale()[1]) << "panels change no demand";
  EXPECT_NE(de60.find("<SPAN CLASS=\"valorgrande\">\n" + rtl::FormatFixed(demanda, 5, 2) + "</SPAN>"),
            std::string::npos)
      << de60;
  EXPECT_NE(de60.find("imagenes/flecha" + r.LetraDemandaCalefaccion()[60] + ".bmp\" ALT=\"Calificación de la demanda"),
            std::string::npos)
      << de60;
  // Why, as its run said it.
  EXPECT_EQ(r.MotivoSinCalificacion[60], estudio.SinCalificar()[0].porque);
  EXPECT_NE(de60.find(TextoHTML("Con esta mejora el edificio no se calificaría: " + estudio.SinCalificar()[0].porque)),
            std::string::npos)
      << de60;
  for (const std::string& pagina : {de57, de59}) {
    ASSERT_FALSE(pagina.empty()) << html;
    EXPECT_NE(pagina.find("imagenes/flecha"), std::string::npos) << pagina;
    EXPECT_EQ(pagina.find("<SPAN CLASS=\"valorgrande\">\n-</SPAN>"), std::string::npos) << pagina;
    EXPECT_EQ(pagina.find("no se califica"), std::string::npos) << pagina;
  }
}

}  // namespace
