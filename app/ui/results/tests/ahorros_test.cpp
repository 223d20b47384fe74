// The trend page and the certificate tell one story: the residential block
// and the shop of the certifier's roads are opened, certified and studied
// from the results window as the user does; the "Ahorros" rows then show
// each measure's saving as the printed certificate signs it (base - value,
// positive where the measure lowers the figure, negative where it raises
// it), and the final energy the page shows is the certificate's total.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <regex>
#include <string>
#include <vector>

#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/tests/salida_programa.h"
#include "app/ui/results/reglas_mejoras.h"
#include "app/ui/results/tests/resultados_prueba.h"
#include "platform/os/procesos.h"
#include "platform/rtl/numeros.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

// The whole program folder (tables, every weather year, templates,
// pictures).
const fs::path& CarpetaCompleta() { return principal::prueba::CarpetaCompletaDelPrograma(); }

// The rows "Ahorros ..." of the selectors (item of the demand selector).
struct FilaAhorro {
  int item;
  int bloque;  // block of the study record
  const char* nombre;
};
// Demand, final energy (the certificate's total), non-renewable primary
// energy, emissions.
constexpr FilaAhorro kFilasAhorro[] = {{1, 0, "demanda"}, {3, 11, "energía final"}, {5, 30, "energía primaria"},
                                       {7, 44, "emisiones"}};

// A saving as the certificate prints it: (base - value) x 100 / base.
std::string Ahorro(float base, float valor) {
  const double d = static_cast<double>(base) - static_cast<double>(valor);
  return rtl::FormatFixed(d * 100.0 / base, 5, 2);
}

std::string Diferencia(float base, float valor) {
  return rtl::FormatFixed(static_cast<double>(base) - static_cast<double>(valor), 5, 2);
}

// The total row of a measure page's technical analysis: the final energy,
// the primary energy and the emissions, each with its saving in units (the
// line above) and in percent (the line below).
struct TotalImpreso {
  std::string final, primaria, emisiones;
  std::string diferenciaFinal, diferenciaPrimaria, diferenciaEmisiones;
  std::string ahorroFinal, ahorroPrimaria, ahorroEmisiones;
};
std::optional<TotalImpreso> TotalDeLaMedida(const std::string& pdf, int pagina) {
  // The measure's page: from its heading to the next one.
  const std::string titulo = "MEJORA " + std::to_string(pagina);
  std::string texto;
  bool dentro = false;
  for (const std::string& p : certificado::prueba::PaginasPdf(pdf)) {
    const std::size_t t = p.find(titulo);
    const std::size_t tras = t + titulo.size();
    if (t != std::string::npos && (tras >= p.size() || !std::isdigit(static_cast<unsigned char>(p[tras])))) {
      dentro = true;
      texto += p.substr(t);
      continue;
    }
    if (dentro && p.find("MEJORA ") != std::string::npos) break;
    if (dentro) texto += p;
  }
  const std::string n = "(-?[0-9]+,[0-9]+)";
  const std::regex total("\\n\\s*" + n + "\\s+" + n + "\\s+" + n + "\\s*\\n\\s*Total\\s+" + n + "\\s+" + n +
                         "\\s+[A-G]\\s+" + n + "\\s+[A-G][^\\n]*\\n\\s*\\(" + n + "%\\)\\s+\\(" + n + "%\\)\\s+\\(" + n +
                         "%\\)");
  std::smatch m;
  if (!std::regex_search(texto, m, total)) return std::nullopt;
  return TotalImpreso{m[4], m[5], m[6], m[1], m[2], m[3], m[7], m[8], m[9]};
}

class AhorrosConSigno : public VentanaResultadosTest {
 protected:
  void SetUp() override {
    VentanaResultadosTest::SetUp();
    if (HasFatalFailure()) return;
    for (const char* p : {"wkhtmltopdf", "pdftotext"})
      if (os::BuscarPrograma(p).empty()) GTEST_SKIP() << "Falta el programa " << p << " (scripts/deps.sh lo instala)";
    ASSERT_FALSE(CarpetaCompleta().empty()) << "Faltan las tablas de datos en " << PV_BIN_DIR;
    RegistrarVentanaResultados();
  }

  // Opens a road project with the main window's "Abrir", certifies it by
  // opening the results window, ticks the measures on the trend tab and
  // runs the study with its button.
  TResultadosT& Estudiar(const char* fixture, const std::vector<std::pair<int, ui::TTabSheet* TResultadosT::*>>& medidas) {
    AbrirPrincipal(CarpetaCompleta());
    const fs::path fichero = CarpetaCompleta() / "proyectos" / fixture;
    fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / fixture, fichero,
                  fs::copy_options::overwrite_existing);
    host.FicheroAbrir(fichero.string());
    EXPECT_TRUE(Pulsar(form->SBAbrir));
    EXPECT_EQ(form->NombreFichero, fichero.string());
    host.Limpiar();
    TResultadosT& r = AbrirResultados();
    EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Textos();
    EXPECT_TRUE(ElegirPagina(r.TabSheet5));
    for (const auto& [n, pagina] : medidas) {
      if (r.PageControl5->ActivePage() != r.*pagina) {
        EXPECT_TRUE(ElegirPagina(r.*pagina));
      }
      EXPECT_TRUE(Pulsar(r.Medida(n).CB)) << n;
    }
    host.Limpiar();
    EXPECT_TRUE(Pulsar(r.BBAnalisisPuntual));
    EXPECT_TRUE(host.mensajes.empty()) << Textos();
    return r;
  }

  std::string Textos() const {
    std::string t;
    for (const std::string& m : host.Textos()) t += "\n  " + m;
    return t;
  }

  // The label of measure n on the demand page with the selector at `item`.
  ui::TLabel* Etiqueta(TResultadosT& r, int n, int item) {
    if (r.PageControl5->ActivePage() != r.TabSheet10) {
      EXPECT_TRUE(ElegirPagina(r.TabSheet10));
    }
    EXPECT_TRUE(ElegirItem(r.RGTipoDatosMejoraDemanda, item));
    return r.Medida(n).LL;
  }

  // The certificate of the studied building, printed from the same study:
  // the text of its PDF.
  std::string Certificado(fs::path* pdf = nullptr) {
    ImpresorCertificado impresor;
    impresor.PrepararModelo = [](VORDA_TO_MODELOCERTIFICADO& m) {
      m.AbrirPdf = [](const fs::path&, std::string*) { return true; };
    };
    const ResultadoImpresion r = impresor.ImprimirCertificado("EXISTENTES");
    EXPECT_TRUE(r.escrito) << r.motivo << Textos();
    if (!r.escrito) return "";
    if (pdf != nullptr) *pdf = r.pdf;
    return certificado::prueba::Salida("pdftotext", {"-layout", r.pdf.string(), "-"});
  }

  // Every "Ahorros" row of every studied measure against the study record:
  // the text is the certificate's saving, silver where the figure rose; the
  // certificate's total row carries the same final-energy, primary-energy
  // and emission figures and savings. Returns the signs seen (-1, 0, 1).
  std::set<int> Comprobar(TResultadosT& r, const std::vector<int>& medidas) {
    const EstudioModificaciones e = Activo().GetEstudioModificaciones();
    std::set<int> signos;
    for (const FilaAhorro& f : kFilasAhorro) {
      const auto& bloque = e.Reales(f.bloque);
      const float base = bloque[1];
      EXPECT_GT(base, 0.0f) << f.nombre;
      for (int n : medidas) {
        SCOPED_TRACE(std::string(f.nombre) + ", medida " + std::to_string(n));
        const float v = bloque[static_cast<std::size_t>(n)];
        const ui::TLabel* l = Etiqueta(r, n, f.item);
        EXPECT_EQ(l->Caption(), Ahorro(base, v));
        EXPECT_EQ(l->Color(), v > base ? ui::clSilver : ui::clWhite);
        signos.insert(v < base ? 1 : v > base ? -1 : 0);
      }
    }
    // The page's final energy is the certificate's total.
    EXPECT_EQ(Etiqueta(r, medidas[0], 2)->Caption(), reglas_mejoras::TextoNumero(e.EnergiaFinalTotalEsp()[static_cast<std::size_t>(medidas[0])]));
    EXPECT_EQ(r.Label376->Caption(), reglas_mejoras::TextoNumero(e.EnergiaFinalTotalEsp()[1]) + " kWh/m2 año");

    const std::string pdf = Certificado();
    for (std::size_t k = 0; k < medidas.size(); ++k) {
      const int n = medidas[k];
      SCOPED_TRACE("certificado, medida " + std::to_string(n));
      const std::optional<TotalImpreso> t = TotalDeLaMedida(pdf, static_cast<int>(k) + 1);
      if (!t) {
        ADD_FAILURE() << "sin fila Total en la página de la mejora\n" << pdf;
        continue;
      }
      EXPECT_EQ(t->final, Etiqueta(r, n, 2)->Caption());
      EXPECT_EQ(t->ahorroFinal, Etiqueta(r, n, 3)->Caption());
      EXPECT_EQ(t->primaria, Etiqueta(r, n, 4)->Caption());
      EXPECT_EQ(t->ahorroPrimaria, Etiqueta(r, n, 5)->Caption());
      EXPECT_EQ(t->emisiones, Etiqueta(r, n, 6)->Caption());
      EXPECT_EQ(t->ahorroEmisiones, Etiqueta(r, n, 7)->Caption());
      // The saving in units: base - value, the same sign as the percentage.
      const auto i = static_cast<std::size_t>(n);
      EXPECT_EQ(t->diferenciaFinal, Diferencia(e.EnergiaFinalTotalEsp()[1], e.EnergiaFinalTotalEsp()[i]));
      EXPECT_EQ(t->diferenciaPrimaria, Diferencia(e.EnergiaPrimariaTotal()[1], e.EnergiaPrimariaTotal()[i]));
      EXPECT_EQ(t->diferenciaEmisiones, Diferencia(e.EmisionesTotal()[1], e.EmisionesTotal()[i]));
    }
    return signos;
  }
};

constexpr auto kDemanda = &TResultadosT::TabSheet10;
constexpr auto kEquipos = &TResultadosT::TabSheet11;

// The block (gas boiler for heating and hot water, no cooling system): 2 cm
// on the walls, the biomass boiler of 75 % and 10 kW of photovoltaics.
TEST_F(AhorrosConSigno, BloqueDeViviendas) {
  TResultadosT& r = Estudiar("bloque_viviendas.xml", {{9, kDemanda}, {51, kEquipos}, {60, kEquipos}});
  ASSERT_FALSE(HasFailure());
  const EstudioModificaciones e = Activo().GetEstudioModificaciones();
  // Worked out from the measures: insulation lowers the demand of a
  // heating-dominated block; photovoltaics take their production off the
  // electricity bought: savings, positive on white.
  EXPECT_LT(e.DemandaTotal()[9], e.DemandaTotal()[1]);
  EXPECT_NE(Etiqueta(r, 9, 1)->Caption().front(), '-');
  EXPECT_EQ(Etiqueta(r, 9, 1)->Color(), ui::clWhite);
  EXPECT_LT(e.EnergiaFinalTotalEsp()[60], e.EnergiaFinalTotalEsp()[1]);
  EXPECT_NE(Etiqueta(r, 60, 3)->Caption().front(), '-');
  // The block's own boiler turns the heating demand into final energy at a
  // seasonal efficiency (demand / final energy of heating, base case) above
  // the pellet boiler's 0,75: the pellet boiler raises the final energy, a
  // negative saving on silver; its emissions are a fraction of the gas's
  // (0,018 against 0,252 kgCO2/kWh): a positive one.
  ASSERT_GT(e.EnergiaFinalCalEsp()[1], 0.0f);
  EXPECT_GT(e.DemandaCale()[1] / e.EnergiaFinalCalEsp()[1], 0.75f);
  EXPECT_GT(e.EnergiaFinalTotalEsp()[51], e.EnergiaFinalTotalEsp()[1]);
  EXPECT_EQ(Etiqueta(r, 51, 3)->Caption().front(), '-');
  EXPECT_EQ(Etiqueta(r, 51, 3)->Color(), ui::clSilver);
  EXPECT_LT(e.EmisionesTotal()[51], e.EmisionesTotal()[1]);
  EXPECT_NE(Etiqueta(r, 51, 7)->Caption().front(), '-');
  const std::set<int> signos = Comprobar(r, {9, 51, 60});
  EXPECT_TRUE(signos.count(1));
  EXPECT_TRUE(signos.count(-1));
}

// The shop (split heat pump for heating and cooling, gas boiler for hot
// water): the biomass boiler of 75 % and the cooling unit of EER 2,8, and
// 10 kW of photovoltaics.
TEST_F(AhorrosConSigno, LocalComercial) {
  TResultadosT& r = Estudiar("local_comercial.xml", {{51, kEquipos}, {53, kEquipos}, {60, kEquipos}});
  ASSERT_FALSE(HasFailure());
  const EstudioModificaciones e = Activo().GetEstudioModificaciones();
  // By hand: the boiler burns the heating demand / 0,75, the heat pump it
  // replaces (14 kW for 4,2 kW) a third of it: final energy rises, a
  // negative saving on silver; the pellets' emissions are a fraction of the
  // electricity's: a positive one.
  EXPECT_GT(e.EnergiaFinalTotalEsp()[51], e.EnergiaFinalTotalEsp()[1]);
  EXPECT_EQ(Etiqueta(r, 51, 3)->Caption().front(), '-');
  EXPECT_EQ(Etiqueta(r, 51, 3)->Color(), ui::clSilver);
  EXPECT_LT(e.EmisionesTotal()[51], e.EmisionesTotal()[1]);
  EXPECT_NE(Etiqueta(r, 51, 7)->Caption().front(), '-');
  EXPECT_EQ(Etiqueta(r, 51, 7)->Color(), ui::clWhite);
  EXPECT_LT(e.EnergiaFinalTotalEsp()[60], e.EnergiaFinalTotalEsp()[1]);
  EXPECT_NE(Etiqueta(r, 60, 3)->Caption().front(), '-');
  const std::set<int> signos = Comprobar(r, {51, 53, 60});
  EXPECT_TRUE(signos.count(1));
  EXPECT_TRUE(signos.count(-1));
}

// The shop's "Equipos" page after its study, at "Ahorros energ.final %":
// under build/capturas/ to be looked at.
class CapturasAhorros : public AhorrosConSigno {};

TEST_F(CapturasAhorros, EquiposDelLocalTrasElEstudio) {
  if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X";
  TResultadosT& r = Estudiar("local_comercial.xml", {{51, kEquipos}, {53, kEquipos}, {60, kEquipos}});
  ASSERT_FALSE(HasFailure());
  r.SetWindowState(ui::wsNormal);
  r.SetBounds(0, 0, 1280, 900);
  ASSERT_EQ(r.PageControl5->ActivePage(), r.TabSheet11);  // where the last measure was ticked
  ASSERT_TRUE(ElegirItem(r.RGTipoDatosMejoraSistema, 1));
  EXPECT_EQ(r.Medida(51).LL->Color(), ui::clSilver);
  EXPECT_FALSE(ui::prueba::Capturar(r, "resultados_ahorros_local").empty());
  // The certificate's page of the first measure, beside it.
  fs::path pdf;
  const std::vector<std::string> paginas = certificado::prueba::PaginasPdf(Certificado(&pdf));
  for (std::size_t i = 0; i < paginas.size(); ++i)
    if (paginas[i].find("MEJORA 1") != std::string::npos) {
      const std::string k = std::to_string(i + 1);
      certificado::prueba::Salida("pdftoppm", {"-r", "90", "-png", "-f", k, "-l", k, "-singlefile", pdf.string(),
                                               (fs::path(PV_BIN_DIR).parent_path() / "capturas" /
                                                "certificado_ahorros_local_mejora1")
                                                   .string()});
    }
}

}  // namespace
}  // namespace resultados_prueba
