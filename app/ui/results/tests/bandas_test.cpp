// Every figure the results window prints beside a letter lies inside that
// letter's band as the window prints it, over the program's whole rated
// matrix: every climate zone of the main window's zone list, every use of
// its use list (a tertiary one rated on its own reference building, built
// and run in that zone), new and existing (a dwelling under every kind of
// work, which reads its zone's table for the one or the other), and every
// scale of "Resultados" in both ratings. The scales are the program's; the
// figures are those each scale gives its letters hardest (bandas_prueba::
// Sondas) and, for a tertiary building, the run's own; each letter is the
// rating's own for its figure. What is read is what the window prints: the
// box's letter and figure, and the band label of that letter.

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/model/inicio.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/tests/salida_programa.h"
#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/ui/results/reglas_resultados.h"
#include "app/ui/results/tests/bandas_prueba.h"
#include "app/ui/results/tests/resultados_prueba.h"
#include "platform/os/procesos.h"
#include "platform/rtl/numeros.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using B = BaseCalculo;

using bandas_prueba::Figura;
using bandas_prueba::Indicador;
const std::array<Indicador, 12>& kIndicadores = bandas_prueba::Indicadores();

// The window's seven scales and the indicator each shows in the rating
// "Emisiones" and in "Energía primaria no renovable".
struct EscalaVentana {
  TResultadosT::Escala TResultadosT::*escala;
  const char* nombre;
  int emisiones, primaria;
};
const EscalaVentana kEscalas[7] = {{&TResultadosT::DemCalef, "demanda de calefacción", 1, 1},
                                   {&TResultadosT::DemRefrig, "demanda de refrigeración", 2, 2},
                                   {&TResultadosT::COCalef, "calefacción", 3, 6},
                                   {&TResultadosT::CORefrig, "refrigeración", 4, 7},
                                   {&TResultadosT::COACS, "ACS", 5, 8},
                                   {&TResultadosT::COILU, "iluminación", 10, 11},
                                   {&TResultadosT::COTotal, "total", 0, 9}};

using bandas_prueba::LimitesDe;

class BandasQueSeDistinguen : public ConProgramaCompleto, public ::testing::WithParamInterface<int> {
 protected:
  // The zone on the building, in a province of its territory.
  void Zona(const std::string& zona) {
    Localizacion l = Activo().GetLocalizacion();
    l.ZonaClimatica = zona;
    l.Provincia = zona.back() == 'c' ? "Santa Cruz de Tenerife" : "Barcelona";
    l.Municipio = zona.back() == 'c' ? "Santa Cruz de Tenerife" : "Barcelona";
    Activo().SetLocalizacion(l);
  }
  void Estado(const std::string& modo, const std::string& reforma) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.ModoTrabajo = modo;
    if (!reforma.empty()) d.Reforma = reforma;
    Activo().SetDatosGenerales(d);
  }

  // Each drawn scale of the summary as the rating `eleccion` draws it: its
  // box must read "letter figure", the band of its letter be shown and hold
  // the figure, which is the indicator's figure to its decimals.
  void Leer(TResultadosT& r, int eleccion, const B& b, const std::string& donde) {
    for (const EscalaVentana& e : kEscalas) {
      const TResultadosT::Escala& escala = r.*e.escala;
      if (!escala.Panel->Visible() || escala.Letra->Caption() == "( - )") continue;
      const int indicador = eleccion == 0 ? e.emisiones : e.primaria;
      const std::string caja = escala.Letra->Caption();
      const std::string lugar = donde + ", " + e.nombre + " (" + kIndicadores[indicador].nombre + "): «" + caja + "»";
      const auto rotulo = bandas_prueba::LeerRotulo(caja);
      if (!rotulo) {
        fuera.push_back(lugar + " no es una letra con su cifra");
        continue;
      }
      const ui::TLabel* banda = escala.Bandas[std::string("ABCDEFG").find(rotulo->letra)];
      const auto leida = bandas_prueba::LeerBanda(banda->Caption());
      ++leidas;
      const float v = Figura(b, kIndicadores[indicador]);
      if (!banda->Visible() || !leida || !leida->Contiene(rotulo->cifra)) {
        fuera.push_back(lugar + " fuera de «" + banda->Caption() + "»" + (banda->Visible() ? "" : " (oculta)"));
      } else if (bandas_prueba::Decimales(rotulo->cifra) < 2 || !bandas_prueba::EsLaCifra(rotulo->cifra, v)) {
        fuera.push_back(lugar + " no es la cifra " + std::to_string(v));
      } else {
        ++dentro;
      }
    }
  }

  int leidas = 0, dentro = 0;
  std::vector<std::string> fuera;
};

TEST_P(BandasQueSeDistinguen, CadaCifraEnLaBandaDeSuLetra) {
  for (std::size_t i = 0; i < 12; ++i) ASSERT_EQ(basicas::IndiceIndicador(kIndicadores[i].nombre), static_cast<int>(i));
  const int perfil = GetParam();
  const bool terciario = perfil >= 3;
  SCOPED_TRACE(listas_titulo::Usos.at(static_cast<std::size_t>(perfil)));
  AbrirPrincipal(principal::prueba::CarpetaCompletaDelPrograma());
  Proyecto(perfil);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(ElegirItem(r.RGCalificacion, 0));

  // New, and existing under every kind of work; a tertiary building's
  // reference does not follow the state, a dwelling's table does.
  std::vector<std::pair<std::string, std::string>> estados = {{"Nuevo", ""}};
  for (const std::string& obra : terciario ? std::vector<std::string>{""} : basicas::TiposDeObra())
    estados.emplace_back("Existente", obra);
  // Scales already read (the same limits written the same way): once.
  std::set<std::tuple<std::string, std::vector<float>>> vistas;
  int puntos = 0;
  for (const std::string& zona : listas_titulo::ZonasClimaticas) {
    SCOPED_TRACE(zona);
    Zona(zona);
    B corrida;
    if (terciario) {
      // The reference building of this use in this zone, and the run's figures.
      Estado("Nuevo", "");
      host.Limpiar();
      ASSERT_EQ(Certificacion().CertificarVariantes(), Certificacion::Resultado::Completa)
          << ::testing::PrintToString(Textos());
      host.Limpiar();
      corrida = Activo().GetCalculo()->Base();
    }
    for (const auto& [modo, obra] : estados) {
      const std::string donde = zona + " " + modo + (obra.empty() ? "" : " (" + obra + ")");
      Estado(modo, obra);
      calculo& c = *Activo().GetCalculo();
      if (terciario)
        c.Base() = corrida;
      else
        c.LeerZonaClimatica();
      ++puntos;
      std::vector<float> clave;
      for (int k = 0; k < 6; ++k)
        for (std::size_t i = 0; i < 12; ++i) clave.push_back(c.Base().LimitesEscala(k)[i]);
      if (!vistas.emplace(modo + (terciario ? "T" : "R"), clave).second) continue;
      // The figures of each indicator: the run's first, then its scale's
      // hardest ones, one of each per round.
      std::array<std::vector<float>, 12> sondas;
      std::size_t rondas = 0;
      for (std::size_t i = 0; i < 12; ++i) {
        const reglas_resultados::Limites L = LimitesDe(c.Base(), static_cast<int>(i));
        const int minimo = i >= 10 ? 2 : 1;
        const bool calefaccion = i == 1 || i == 3 || i == 6;
        const int escritos = reglas_resultados::LimitesEscritos(L, modo, calefaccion);
        if (terciario) sondas[i].push_back(Figura(corrida, kIndicadores[i]));
        for (float v : bandas_prueba::Sondas(L, reglas_resultados::DecimalesBandas(L, minimo, escritos)))
          sondas[i].push_back(v);
        rondas = std::max(rondas, sondas[i].size());
      }
      for (std::size_t ronda = 0; ronda < rondas; ++ronda) {
        B b = c.Base();
        for (std::size_t i = 0; i < 12; ++i) Figura(b, kIndicadores[i]) = sondas[i][ronda % sondas[i].size()];
        c.Base() = b;
        // The rating's letters of those figures, on the scales the block holds.
        for (const Indicador& i : kIndicadores)
          if (i.letra != nullptr) b.*i.letra = FunBas->ClaseEnergetica(i.nombre, Figura(b, i));
        c.Base() = b;
        ASSERT_TRUE(ElegirItem(r.RGCalificacion, 1));
        Leer(r, 1, b, donde);
        ASSERT_TRUE(ElegirItem(r.RGCalificacion, 0));
        Leer(r, 0, b, donde);
      }
    }
  }
  std::cout << "[ bandas   ] " << listas_titulo::Usos.at(static_cast<std::size_t>(perfil)) << ": " << puntos
            << " zonas y estados, " << vistas.size() << " juegos de escalas distintos, " << leidas
            << " cifras leídas junto a su letra, " << dentro << " en su banda\n";
  EXPECT_EQ(puntos, static_cast<int>(listas_titulo::ZonasClimaticas.size() * estados.size()));
  EXPECT_GT(leidas, 1000);
  EXPECT_TRUE(fuera.empty()) << fuera.size() << " de " << leidas << " fuera de su banda; las primeras:\n"
                             << [&] {
                                  std::string t;
                                  for (std::size_t k = 0; k < std::min<std::size_t>(fuera.size(), 20); ++k)
                                    t += fuera[k] + "\n";
                                  return t;
                                }();
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

// The road shop moved to Santa Cruz de Tenerife (alfa3c) under «Terciario
// 16h Carga interna Baja», as a certifier certifies it there: its
// reference building heats next to nothing, and the heating-demand bands
// read apart only at three or four decimals. Two decimals put the demand
// in another band than its letter's (0,00 or 0,01 beside bands of
// 0,0010, 0,0017 ...); the window and the certificate print it with the
// bands' decimals, inside its letter's band, the certificate's arrow at
// that letter.
class TiendaDeTenerife : public ConProgramaCompleto {
 protected:
  TResultadosT& Certificar() {
    const fs::path carpeta = principal::prueba::CarpetaCompletaDelPrograma();
    AbrirPrincipal(carpeta);
    const fs::path fichero = carpeta / "proyectos" / "local_comercial.xml";
    fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures/local_comercial.xml", fichero,
                  fs::copy_options::overwrite_existing);
    host.FicheroAbrir(fichero.string());
    EXPECT_TRUE(ui::prueba::Pulsar(form->SBAbrir));
    Edificio& e = Edif("Viejo");
    principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(9));
    DatosGenerales d = e.GetDatosGenerales();
    d.PerfilUso = 9;
    e.SetDatosGenerales(d);
    Localizacion l = e.GetLocalizacion();
    l.ZonaClimatica = "alfa3c";
    l.Provincia = "Santa Cruz de Tenerife";
    l.Municipio = "Santa Cruz de Tenerife";
    e.SetLocalizacion(l);
    e.InvalidarResultados();
    host.Limpiar();
    TResultadosT& r = AbrirResultados();
    EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << ::testing::PrintToString(Textos());
    return r;
  }

  // The certificate's variables of the certified shop.
  std::map<std::string, std::string> Certificado() {
    // The compliance check the print reads, as the print runs it first.
    const cumplimiento::ComprobacionHE1 he1 = cumplimiento::ComprobarHE1(Edif("Viejo"), "Viejo");
    EXPECT_TRUE(he1.comprobado) << he1.motivo;
    ImpresorCertificado impresor;
    VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
    modelo.NombreDocumento(principal::prueba::CarpetaCompletaDelPrograma() / "proyectos" / "local.html");
    impresor.RellenarVariablesCertificado(modelo, "EXISTENTES");
    std::map<std::string, std::string> v;
    for (const VBLE& x : modelo.ListaVariables) v.emplace(x.Nombre, x.Valor);
    return v;
  }
};

TEST_F(TiendaDeTenerife, LaDemandaDeCalefaccionSeLeeEnLaBandaDeSuLetra) {
  TResultadosT& r = Certificar();
  const B b = Activo().GetCalculo()->Base();
  const float demanda = b.DemandaCalefaccion[0];
  const std::string& letra = b.LetraDemandaCalefaccion;
  std::cout << "[ tienda   ] alfa3c, 16h Baja: demanda de calefacción " << demanda << " (" << letra << "), límites";
  for (int k = 0; k < 6; ++k) std::cout << " " << b.LimitesEscala(k)[1];
  std::cout << "; caja «" << r.DemCalef.Letra->Caption() << "»\n";
  const std::size_t k = std::string("ABCDEFG").find(letra);
  ASSERT_NE(k, std::string::npos) << letra;
  // The window: the box's figure inside its letter's band, with the bands'
  // decimals at least; with two it read outside.
  const auto caja = bandas_prueba::LeerRotulo(r.DemCalef.Letra->Caption());
  ASSERT_TRUE(caja) << r.DemCalef.Letra->Caption();
  EXPECT_EQ(caja->letra, letra);
  const auto banda = bandas_prueba::LeerBanda(r.DemCalef.Bandas[k]->Caption());
  ASSERT_TRUE(banda) << r.DemCalef.Bandas[k]->Caption();
  EXPECT_TRUE(banda->Contiene(caja->cifra)) << caja->cifra << " en «" << r.DemCalef.Bandas[k]->Caption() << "»";
  EXPECT_TRUE(bandas_prueba::EsLaCifra(caja->cifra, demanda)) << caja->cifra;
  const std::vector<std::string> numeros = bandas_prueba::Numeros(r.DemCalef.Bandas[1]->Caption());
  ASSERT_EQ(numeros.size(), 2u);
  EXPECT_GE(bandas_prueba::Decimales(numeros[0]), 3) << "bands that read apart only at three decimals or more";
  EXPECT_GE(bandas_prueba::Decimales(caja->cifra), bandas_prueba::Decimales(numeros[0]));
  EXPECT_FALSE(banda->Contiene(rtl::FormatDecimals(demanda, 2))) << "two decimals read inside: a case that reads right either way";
  // The certificate: the same figure beside the same bands, its arrow at
  // that letter.
  const std::map<std::string, std::string> v = Certificado();
  EXPECT_EQ(v.at("DEM_GL_CAL"), caja->cifra);
  const char* const kBandas[7] = {"LIM_A_P3", "MIN_B_P3", "MIN_C_P3", "MIN_D_P3", "MIN_E_P3", "MIN_F_P3", "MIN_G_P3"};
  for (std::size_t j = 0; j < 7; ++j) {
    if (!r.DemCalef.Bandas[j]->Visible()) continue;
    EXPECT_EQ(bandas_prueba::Numeros(v.at(kBandas[j])), bandas_prueba::Numeros(r.DemCalef.Bandas[j]->Caption()))
        << kBandas[j] << ": «" << v.at(kBandas[j]) << "»";
  }
  const auto impresa = bandas_prueba::LeerBanda(v.at(kBandas[k]));
  ASSERT_TRUE(impresa) << v.at(kBandas[k]);
  EXPECT_TRUE(impresa->Contiene(v.at("DEM_GL_CAL"))) << v.at("DEM_GL_CAL") << " en «" << v.at(kBandas[k]) << "»";
  EXPECT_EQ(fs::path(v.at("IMG_DEM_GL_CAL.bmp")).filename(), "flecha" + letra + ".bmp");
}

// The shop's summary and its certificate's first page, under build/capturas/
// to be looked at.
class CapturasTiendaDeTenerife : public TiendaDeTenerife {};

TEST_F(CapturasTiendaDeTenerife, ResumenYCertificado) {
  if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X";
  for (const char* p : {"wkhtmltopdf", "pdftoppm"})
    if (os::BuscarPrograma(p).empty()) GTEST_SKIP() << "Falta el programa " << p;
  TResultadosT& r = Certificar();
  r.SetWindowState(ui::wsNormal);
  r.SetBounds(0, 0, 1280, 900);
  EXPECT_FALSE(ui::prueba::Capturar(r, "resultados_tienda_alfa3c").empty());
  ImpresorCertificado impresor;
  impresor.PrepararModelo = [](VORDA_TO_MODELOCERTIFICADO& m) {
    m.AbrirPdf = [](const fs::path&, std::string*) { return true; };
  };
  const ResultadoImpresion impreso = impresor.ImprimirCertificado("EXISTENTES");
  ASSERT_TRUE(impreso.escrito) << impreso.motivo;
  const fs::path capturas = fs::path(PV_BIN_DIR).parent_path() / "capturas";
  fs::create_directories(capturas);
  // The first page (the totals' scales) and the one that prints the demand
  // beside its scale.
  const std::string caja = r.DemCalef.Letra->Caption();
  const std::string cifra = caja.substr(caja.find(' ') + 1);
  const std::string texto = certificado::prueba::Salida("pdftotext", {"-layout", impreso.pdf.string(), "-"});
  const std::vector<std::string> paginas = certificado::prueba::PaginasPdf(texto);
  bool impresa = false;
  for (std::size_t i = 0; i < paginas.size(); ++i) {
    const bool conDemanda = paginas[i].find(cifra) != std::string::npos;
    impresa = impresa || conDemanda;
    if (i != 0 && !conDemanda) continue;
    const std::string k = std::to_string(i + 1);
    certificado::prueba::Salida("pdftoppm", {"-r", "90", "-png", "-f", k, "-l", k, "-singlefile", impreso.pdf.string(),
                                             (capturas / ("certificado_tienda_alfa3c_" + k)).string()});
  }
  EXPECT_TRUE(impresa) << cifra;
}

INSTANTIATE_TEST_SUITE_P(PorUso, BandasQueSeDistinguen,
                         ::testing::Range(0, static_cast<int>(listas_titulo::Usos.size())),
                         [](const ::testing::TestParamInfo<int>& i) { return "Perfil" + std::to_string(i.param); });

}  // namespace
}  // namespace resultados_prueba
