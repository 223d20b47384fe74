// The printed documents tell the truth: an existing residential block and a
// new shop are opened, certified and printed through the real windows, and
// the text of each PDF is read back against what the main window shows and
// what the engine computed: the cadastral reference in the body and on every
// page's footer, the building's state, one certificate date, the daily
// hot-water litres of the run, the regulations, a layer's specific heat in
// kJ/(kg K) and every installation's consumption.

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/instalaciones/instalaciones_cobertura.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/model/composicion.h"
#include "app/model/recinto.h"
#include "app/tests/recorrido/recorrido_prueba.h"
#include "platform/rtl/numeros.h"
#include "platform/ui/listas_mostradas.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

// The text of a PDF in reading order (a wrapped cell stays together), with
// every run of blanks and line ends made one blank.
std::string TextoCorrido(const fs::path& pdf) {
  const std::string t = certificado::prueba::Salida("pdftotext", {pdf.string(), "-"});
  return std::regex_replace(t, std::regex("[ \\t\\r\\n]+"), " ");
}

std::string Escapar(const std::string& t) { return std::regex_replace(t, std::regex("[.^$|()\\[\\]{}*+?\\\\]"), "\\$&"); }

// A number as the documents print it: fixed with 5 significant digits, and
// beyond five integer digits all of them, never the exponent form.
std::string Cifra(long double v, int decimales) {
  const std::string t = rtl::FormatFixed(v, 5, decimales);
  if (t.find('E') == std::string::npos) return t;
  return rtl::FormatDecimals(v, 0) + (decimales > 0 ? "," + std::string(static_cast<std::size_t>(decimales), '0') : "");
}

struct Proyecto {
  const char* fixture;
  bool existente;
  const char* panelCertificado;
  bool conCapas;  // it has a construction of material layers
  // References typed on the main window when the file holds none (parcel,
  // property, part).
  std::vector<std::array<const char*, 3>> referencias;
};

// What a print left: the PDF's texts.
struct Documento {
  std::string disposicion;  // pdftotext -layout
  std::string corrido;      // reading order, blanks collapsed
};

class DocumentosVerdaderos : public PruebaRecorrido {
 protected:
  void SetUp() override {
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    if (!HayConversores()) GTEST_SKIP() << "Faltan wkhtmltopdf o pdftotext";
  }

  // The reference as the main window's grid shows it: parcel and property
  // of each row joined (the part is no piece of it), rows separated by ", ".
  std::string ReferenciaDeLaVentana() const {
    std::string ref;
    for (int fila = 1; fila < form->SGCatastro->RowCount(); ++fila) {
      const std::string r = form->SGCatastro->Cell(0, fila) + form->SGCatastro->Cell(1, fila);
      if (!r.empty()) ref += (ref.empty() ? "" : ", ") + r;
    }
    return ref;
  }

  // "Certificación", then "Imprimir" from the results window (the
  // certificate), then the compliance window's "Imprimir" (the report).
  // Each PDF is read as soon as it is written: both share the file name.
  // `aviso`: a part of the one message the certification is to give.
  void Imprimir(const Proyecto& p, Documento& cert, Documento& inf, const std::string& aviso = "") {
    AlMostrarModal modal;
    fs::path pdf;
    auto leer = [&](Documento& d) {
      ASSERT_TRUE(fs::is_regular_file(pdf)) << pdf;
      d.disposicion = TextoPdf(pdf);
      d.corrido = TextoCorrido(pdf);
      if (ui::prueba::PantallaX()) {
        // Page 1 as a picture for the eye.
        const fs::path capturas = fs::path(PV_BIN_DIR).parent_path() / "capturas";
        fs::create_directories(capturas);
        const std::string nombre = std::string("documento_") + fs::path(p.fixture).stem().string() +
                                   (&d == &cert ? "_certificado" : "_informe");
        certificado::prueba::Salida("pdftoppm", {"-r", "60", "-png", "-f", "1", "-l", "1", "-singlefile", pdf.string(),
                                                 (capturas / nombre).string()});
      }
    };
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      ASSERT_TRUE(Pulsar(r.SBImpresor));
      leer(cert);
      ASSERT_TRUE(ElegirPagina(r.TSHE1));
    });
    modal.Luego("Impresor", ImprimirEn(p.panelCertificado, &pdf));
    modal.Luego("HE1", [&](ui::TForm& f) {
      auto& he = dynamic_cast<THE1&>(f);
      veredictoHE4 = he.LabelCUMPEHE4->Caption();
      litrosHE4 = he.EditConsumoACS->Text();
      minimoHE4 = he.EditASolar->Text();
      ASSERT_TRUE(Pulsar(he.SBImpresor));
      leer(inf);
      ASSERT_TRUE(ElegirPagina(he.TSTituloAutor));
    });
    modal.Luego("Impresor", ImprimirEn("PHE1", &pdf));
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"ResultadosT", "Impresor", "HE1", "Impresor"}));
    if (aviso.empty()) {
      EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    } else {
      ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
      EXPECT_NE(host.mensajes[0].texto.find(aviso), std::string::npos) << Mensajes();
    }
    ASSERT_TRUE(Activo().TieneResultados());
  }

  void Comprobar(const Proyecto& p);

  std::string veredictoHE4;  // what the compliance window's HE4 tab says
  std::string litrosHE4, minimoHE4;  // its daily litres and minimum renewable share
};

void DocumentosVerdaderos::Comprobar(const Proyecto& p) {
  AbrirConBoton(CopiarFixture(p.fixture, p.fixture));
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  if (!form->DatosAdministrativosCompletos()) CompletarCertificador();
  TeclearReferencias(p.referencias);
  const std::string referencia = ReferenciaDeLaVentana();
  ASSERT_FALSE(referencia.empty());
  const std::string fecha = form->DateTimePicker1->Text();
  ASSERT_TRUE(std::regex_match(fecha, std::regex("[0-9]{2}/[0-9]{2}/[0-9]{4}"))) << fecha;
  // The regulations as the title page shows them.
  const std::string normativa = "Edificación: " + ui::TextoEnPantalla(form->CBConstruccion) +
                                ". Instalaciones térmicas: " + ui::TextoEnPantalla(form->CBInstTermicas);

  Documento cert, inf;
  Imprimir(p, cert, inf);
  if (HasFatalFailure()) return;
  Edificio& e = Activo();
  const calculo& c = *e.GetCalculo();
  const BaseCalculo& b = c.Base();
  const float area = e.GetRecinto(0)->Suelo_habitable_m2;

  for (const Documento* d : {&cert, &inf}) {
    const bool esInforme = d == &inf;
    SCOPED_TRACE(esInforme ? "informe" : "certificado");
    // No figure in exponent form ("1,2839E5").
    std::smatch exponente;
    EXPECT_FALSE(std::regex_search(d->disposicion, exponente, std::regex("[0-9],[0-9]+E-?[0-9]"))) << exponente.str(0);
    // The reference in the body, and with the date on every page's footer.
    EXPECT_NE(d->corrido.find("Referencia catastral " + referencia), std::string::npos) << d->corrido;
    const std::vector<std::string> paginas = certificado::prueba::PaginasPdf(d->disposicion);
    ASSERT_GE(paginas.size(), 2u);
    for (std::size_t i = 0; i < paginas.size(); ++i) {
      const std::string n = std::to_string(i + 1), total = std::to_string(paginas.size());
      EXPECT_TRUE(std::regex_search(paginas[i], std::regex("Fecha " + fecha + "\\s+Ref\\. Catastral " +
                                                           Escapar(referencia) + "\\s+Página " + n + " de " + total)))
          << "página " << n << "\n" << paginas[i];
    }
    // One date: the main window's, in the body and in every footer.
    std::set<std::string> fechas;
    const std::regex unaFecha("\\b[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}\\b");
    for (std::sregex_iterator it(d->corrido.begin(), d->corrido.end(), unaFecha), fin; it != fin; ++it)
      fechas.insert(it->str());
    EXPECT_EQ(fechas, std::set<std::string>{fecha});
    EXPECT_NE(d->corrido.find("Fecha: " + fecha), std::string::npos) << d->corrido;
    // The regulations.
    EXPECT_NE(d->corrido.find("Normativa vigente (construcción o rehabilitación) " + normativa), std::string::npos)
        << normativa << "\n" << d->corrido;
    // The daily hot-water litres of the run.
    ASSERT_GT(c.LitrosACSDia, 0.0f);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(d->corrido, m, std::regex("Demanda diaria de ACS[^\\]]*\\]:? ([0-9.,E-]+)")))
        << d->corrido;
    EXPECT_EQ(m[1].str(), Cifra(c.LitrosACSDia, 0));
  }

  // The building's state, as the certificate type says.
  const std::regex titulo("CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS ([A-Z. ]+?) Real Decreto");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(cert.corrido, m, titulo)) << cert.corrido;
  EXPECT_EQ(m[1].str(), p.existente ? "EXISTENTES" : "NUEVOS. PROYECTO");
  EXPECT_TRUE(std::regex_search(inf.corrido, std::regex(std::string("HE5\\. Edificio ") +
                                                             (p.existente ? "EXISTENTE" : "NUEVO") + " ")))
      << inf.corrido;
  EXPECT_FALSE(std::regex_search(inf.corrido, std::regex(std::string("HE5\\. Edificio ") +
                                                              (p.existente ? "NUEVO" : "EXISTENTE"))));

  // HE4 with the run's litres (neither file stores a daily consumption):
  // the window and the report say what the engine's check says.
  ASSERT_EQ(e.GetDatosGenerales().DemandaDiariaAcs, 0.0f);
  const cumplimiento::ComprobacionHE4 he4 = cumplimiento::ComprobarHE4(e);
  EXPECT_FLOAT_EQ(he4.litrosDia, c.LitrosACSDia);
  EXPECT_EQ(veredictoHE4, he4.veredicto);
  if (!p.existente) {
    EXPECT_EQ(he4.veredicto, "No cumple") << "a new shop without renewable hot water";
  }
  const std::string informeHE4 = he4.veredicto == "Cumple" ? "Sí cumple" : he4.veredicto;
  EXPECT_TRUE(std::regex_search(inf.corrido, std::regex("Contribución renovable a la demanda de ACS \\[%\\] "
                                                        "\\(valor mínimo\\) [0-9,]+ [0-9,-]+ " + informeHE4)))
      << informeHE4 << "\n" << inf.corrido;

  // A layer of a library material: its specific heat in kJ/(kg K).
  const material* capa = nullptr;
  for (int slot = 0; slot < Edificio::NumComposiciones && capa == nullptr; ++slot)
    if (const composicion* k = e.GetComposicion(slot); k != nullptr && k->NumCapas() > 0) capa = k->GetCapa(0);
  ASSERT_EQ(capa != nullptr, p.conCapas);
  if (capa != nullptr) {
  ASSERT_GT(capa->CalorEspecifico, 100.0f) << "the library keeps J/(kg K)";
  const std::string kj = rtl::NumeroATextoComa(capa->CalorEspecifico / 1000.0f, 2);
  EXPECT_NE(inf.corrido.find("Cp [kJ/(kgK)]"), std::string::npos);
  EXPECT_TRUE(std::regex_search(inf.disposicion,
                                std::regex(Escapar(capa->Nombre_material) + "[^\\n]*\\s" + Escapar(kj) + "\\s")))
      << capa->Nombre_material << " " << kj << "\n" << inf.disposicion;
  }

  // Every installation's consumption, as the engine's block keeps it, and
  // the substitute systems' final energy, each service printed as a word.
  auto fila = [&](const char* servicio, long double valor) {
    const std::string cifra = Cifra(valor, 0);
    EXPECT_TRUE(std::regex_search(inf.disposicion, std::regex(std::string("\\s") + servicio + "\\s+" +
                                                                   Escapar(cifra) + "\\s*\\n")))
        << servicio << " " << cifra << "\n" << inf.disposicion;
  };
  int instalaciones = 0;
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    SistemaResidencial* sis = e.GetSistemaResidencial(s);
    if (sis == nullptr || sis->NumInstalaciones() == 0) continue;
    Instalaciones& i = *sis->GetInstalaciones(0);
    const std::string servicio = sis->GetTipoSistema();
    SCOPED_TRACE(sis->GetNombre());
    ++instalaciones;
    if (servicio.find("Calefaccion") != std::string::npos) {
      EXPECT_GT(instal::ConsumoCalefaccion(i), 0.0f) << "the generator delivers heat";
      fila("Calefacción", instal::ConsumoCalefaccion(i));
    }
    if (servicio.find("ACS") != std::string::npos) fila("ACS", instal::ConsumoACS(i));
    if (servicio.find("Refrigeracion") != std::string::npos) fila("Refrigeración", instal::ConsumoRefrigeracion(i));
  }
  EXPECT_GT(instalaciones, 0);
  if (e.GetDatosGenerales().Equipos_Defecto == "SI")
    for (auto [servicio, porArea] : {std::pair{"ACS", b.DefectoACS[0]}, std::pair{"Calefacción", b.DefectoCalefaccion[0]},
                                     std::pair{"Refrigeración", b.DefectoRefrigeracion[0]}})
      if (porArea != 0.0f) fila(servicio, static_cast<long double>(area) * porArea);
}

TEST_F(DocumentosVerdaderos, BloqueExistente) {
  Comprobar({"bloque_viviendas.xml", true, "PExistente", true, {}});
}

TEST_F(DocumentosVerdaderos, LocalNuevo) {
  Comprobar({"local_comercial.xml", false, "Pnuevo1", false, {{"4417501YJ2741N", "0001KT", "A"}}});
}

// The shop with 6000 litres a day typed as the final figure on the "Global"
// page (it computes 2310): the rating, the compliance window and both
// documents use 6000, and HE4 asks 70 % from 5000 litres a day.
TEST_F(DocumentosVerdaderos, LocalConLitrosTecleados) {
  const Proyecto p{"local_comercial.xml", false, "Pnuevo1", false, {{"4417501YJ2741N", "0001KT", "A"}}};
  AbrirConBoton(CopiarFixture(p.fixture, "local_6000.xml"));
  if (!form->DatosAdministrativosCompletos()) CompletarCertificador();
  TeclearReferencias(p.referencias);
  {
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      if (ed.PageControl2->ActivePage() != ed.TabSheet1) {
        ASSERT_TRUE(ElegirPagina(ed.TabSheet1));
      }
      // Nothing set yet: the edit shows the demand computed, 42 people × 55 litres.
      EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "2310");
      ASSERT_TRUE(ui::prueba::Escribir(ed.EditConsumoCTEACS3, "6000"));
      ui::prueba::Salir(ed.EditConsumoCTEACS3);
      EXPECT_EQ(Activo().GetDatosGenerales().DemandaDiariaAcs, 6000.0f);
      ASSERT_TRUE(ElegirPagina(ed.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSGlobales));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"DefEdificio"}));
  }
  // The shop's store and boiler are sized for its 2310 litres: at 6000 part
  // of the hot water stays below the store's lower set-point, and the
  // certification says how much.
  Documento cert, inf;
  Imprimir(p, cert, inf, "- ACS: el ");
  if (HasFatalFailure()) return;
  {
    const BaseCalculo b = Activo().GetCalculo()->Base();
    ASSERT_GT(b.DemandaAnualACS, 0.0f);
    const float parte = 100.0f * b.NoCubiertaAnualACS / b.DemandaAnualACS;
    EXPECT_GT(parte, instal::kPorcentajeNoCubiertoAviso);
    EXPECT_LT(parte, 100.0f);
    EXPECT_NE(Mensajes().find("- ACS: el " + instal::TextoPorcentaje(parte) + " de la demanda queda sin cubrir"),
              std::string::npos)
        << Mensajes();
  }

  // The rating simulated 6000 litres a day: each day heats them from the
  // month's mains water to 60 ºC.
  Edificio& e = Activo();
  const calculo& c = *e.GetCalculo();
  EXPECT_EQ(c.LitrosACSDia, 6000.0f);
  static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double anual = 0;
  for (std::size_t m = 0; m < 12; ++m)
    anual += kDias[m] * 6000.0 * 4.184 * (60.0 - e.GetCondicionesLocalidad().TempAguaRed[m]) / 3600.0;
  EXPECT_NEAR(e.GetRecinto(0)->Suelo_habitable_m2 * c.Base().DemandaACSAnual, anual, 1e-4 * anual);

  // The compliance window and both documents.
  EXPECT_EQ(litrosHE4, "6000");
  EXPECT_EQ(minimoHE4, "70");
  EXPECT_EQ(veredictoHE4, "No cumple");
  for (const Documento* d : {&cert, &inf}) {
    SCOPED_TRACE(d == &inf ? "informe" : "certificado");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(d->corrido, m, std::regex("Demanda diaria de ACS[^\\]]*\\]:? ([0-9.,E-]+)")))
        << d->corrido;
    EXPECT_EQ(m[1].str(), "6000");
    EXPECT_FALSE(std::regex_search(d->corrido, std::regex("(^|[^0-9.,])2310([^0-9]|$)")))
        << "the computed demand is printed nowhere\n" << d->corrido;
  }
  EXPECT_TRUE(std::regex_search(inf.corrido, std::regex("Contribución renovable a la demanda de ACS \\[%\\] "
                                                        "\\(valor mínimo\\) [0-9,]+ 70,0 No cumple")))
      << inf.corrido;

  // "Guardar": the file keeps the figure set, and the exchange section the figure used.
  const fs::path guardado = carpeta / "proyectos" / "local_6000_guardado.xml";
  host.FicheroGuardar(guardado.string());
  ASSERT_TRUE(Pulsar(form->SBGuardar)) << Mensajes();
  const std::string xml = rtl::LeerFichero(guardado).value_or("");
  EXPECT_NE(xml.find("<ConsumoAgua_litros_dia name=\"6000,00\"/>"), std::string::npos);
  EXPECT_NE(xml.find("<DemandaDiariaAcs>6000.00</DemandaDiariaAcs>"), std::string::npos);
}

// Page 1 of both documents of the block as pictures (under xvfb-run).
class CapturasDocumentos : public DocumentosVerdaderos {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X";
    DocumentosVerdaderos::SetUp();
  }
};

TEST_F(CapturasDocumentos, PrimeraPaginaDelBloque) {
  Comprobar({"bloque_viviendas.xml", true, "PExistente", true, {}});
  const fs::path capturas = fs::path(PV_BIN_DIR).parent_path() / "capturas";
  for (const char* d : {"certificado", "informe"})
    EXPECT_TRUE(fs::is_regular_file(capturas / (std::string("documento_bloque_viviendas_") + d + ".png"))) << d;
}

}  // namespace
}  // namespace recorrido
