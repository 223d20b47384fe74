// One figure, one total, one letter: the shop and the residential block of
// the certifier's roads certified from the main window. Every place that
// shows a total (the summary, "Objeto/Referencia", the technical analysis,
// the comparison of variants, "Detalle", the monthly tables, HE0 and the
// certificate) shows the certification's total, counted over the services
// the certification counts for the building (lighting for the shop, cooling
// unless the zone leaves it out) and rounded once, beside the letter the
// certification gave the unrounded figure; the comparison names the base
// building as the main window's list does.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <iostream>
#include <string>
#include <tuple>
#include <utility>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/engine/resultados/resultados_totales.h"
#include "app/engine/resultados/tests/servicios_del_tipo.h"
#include "app/entry/funbas.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/ui/results/tests/bandas_prueba.h"
#include "app/ui/results/tests/resultados_prueba.h"
#include "platform/rtl/numeros.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

// `d` decimals as the windows write them, from units of the last one.
std::string Unidades(long long c, int d) {
  long long escala = 1;
  for (int i = 0; i < d; ++i) escala *= 10;
  std::string resto = std::to_string(std::llabs(c) % escala);
  resto.insert(0, static_cast<std::size_t>(d) - resto.size(), '0');
  return std::string(c < 0 ? "-" : "") + std::to_string(std::llabs(c) / escala) + (d > 0 ? "," + resto : "");
}
// Two decimals, from hundredths.
std::string Centesimas(long long c) { return Unidades(c, 2); }

class UnTotal : public ConProgramaCompleto {
 protected:
  // The page a control lies on.
  static ui::TTabSheet* HojaDe(ui::TControl* c) {
    while (c != nullptr && dynamic_cast<ui::TTabSheet*>(c) == nullptr) c = c->Parent();
    return dynamic_cast<ui::TTabSheet*>(c);
  }
  // A page shown: chosen as the user would, unless it is showing already.
  static bool Ver(ui::TTabSheet* p) {
    return p != nullptr && (p->PageControl()->ActivePage() == p || ElegirPagina(p));
  }

  // A road project opened with "Abrir", changed by `cambio`, `mejoras`
  // copies of its building, and the results window that certifies them.
  TResultadosT& Certificar(const char* fixture, int mejoras = 0,
                           const std::function<void(Edificio&)>& cambio = nullptr) {
    const fs::path carpeta = principal::prueba::CarpetaCompletaDelPrograma();
    AbrirPrincipal(carpeta);
    const fs::path fichero = carpeta / "proyectos" / fixture;
    fs::copy_file(fs::path(PV_SOURCE_DIR) / "app/tests/recorrido/fixtures" / fixture, fichero,
                  fs::copy_options::overwrite_existing);
    host.FicheroAbrir(fichero.string());
    EXPECT_TRUE(Pulsar(form->SBAbrir));
    if (cambio) {
      cambio(Edif("Viejo"));
      Edif("Viejo").InvalidarResultados();
    }
    for (int i = 0; i < mejoras; ++i) {
      EXPECT_TRUE(Gestor().ActivarEdificio("Viejo"));
      EXPECT_TRUE(Gestor().DuplicarActivo());
      Activo().AsegurarCalculo();
    }
    if (mejoras > 0) ListaPrincipal();
    host.Limpiar();
    TResultadosT& r = AbrirResultados();
    EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa);
    return r;
  }

  // The total of a result type, worked by hand: the services the
  // certification counts added unrounded, then rounded once to two decimals
  // (or to `decimales`).
  std::string Total(int tipo, int decimales = 2) {
    Edificio& e = Edif("Viejo");
    const BaseCalculo& b = e.GetCalculo()->Base();
    const DatosGenerales& d = e.GetDatosGenerales();
    const std::string zona = e.GetLocalizacion().ZonaClimatica;
    const bool terciario = d.PerfilUso >= 3;
    const bool frio =
        terciario || !(zona == "C1" || zona == "D1" || zona == "E1") || d.Tiposimulacion == "Simulacion";
    const auto s = ServiciosDelTipo(b, tipo);
    const bool cuenta[5] = {true, frio, true, true, terciario};
    double suma = 0;
    for (std::size_t i = 0; i < 5; ++i)
      if (cuenta[i]) suma += s[i];
    return Unidades(std::llround(suma * std::pow(10.0, decimales)), decimales);
  }

  // A total printed beside its letter: the total worked by hand rounded once
  // to the decimals it prints, two at least (more where its scale's bands
  // need them).
  void EsElTotalJuntoASuLetra(const std::string& cifra, int tipo) {
    const int d = bandas_prueba::Decimales(cifra);
    EXPECT_GE(d, 2) << cifra;
    EXPECT_EQ(cifra, Total(tipo, d));
  }
  // The figure of the total scale's box as the summary shows it now, read as
  // the user reads it: the total beside its letter, inside the band its
  // letter names.
  std::string CifraDeLaCaja(const TResultadosT& r, int tipo) {
    const std::string texto = r.LabefCOTotalLetra->Caption();
    const auto rotulo = bandas_prueba::LeerRotulo(texto);
    EXPECT_TRUE(rotulo) << texto;
    if (!rotulo) return {};
    EsElTotalJuntoASuLetra(rotulo->cifra, tipo);
    const std::string banda = r.COTotal.Bandas[std::string("ABCDEFG").find(rotulo->letra)]->Caption();
    const auto b = bandas_prueba::LeerBanda(banda);
    EXPECT_TRUE(b && b->Contiene(rotulo->cifra)) << texto << " / " << banda;
    return rotulo->cifra;
  }
};

// The "Total" pair of the three service grids against the total worked from
// the building's services; the results window rates the same figure; the
// grid's own service cells (each rounded) add up to it to their rounding.
TEST_F(UnTotal, AnalisisTecnicoConLaCertificacion) {
  for (const char* fixture : {"local_comercial.xml", "bloque_viviendas.xml"}) {
    SCOPED_TRACE(fixture);
    TResultadosT& r = Certificar(fixture);
    ASSERT_TRUE(ElegirPagina(r.TabSheet6));
    struct Rejilla {
      ui::TStringGrid* g;
      int tipo;
    };
    for (const Rejilla& x : {Rejilla{r.SGMejora, 0}, Rejilla{r.SGMejora1, 4}, Rejilla{r.SGMejora2, 2}}) {
      SCOPED_TRACE(x.tipo);
      const std::string total = Total(x.tipo);
      EXPECT_EQ(x.g->Cell(12, 1), total);
      // Its services as the grid shows them: heating, cooling, hot water,
      // lighting (the shop), ventilation.
      double servicios = 0;
      for (int col : {2, 4, 6, 8, 10}) servicios += rtl::ParseNumber(x.g->Cell(col, 1)).value_or(0.0);
      EXPECT_NEAR(servicios, rtl::ParseNumber(total).value_or(-1.0), 0.03);
    }
    // The summary rates by emissions after the analysis: its total reads
    // the same; rated by non-renewable primary energy, that one's.
    CifraDeLaCaja(r, 4);
    ASSERT_TRUE(ElegirPagina(HojaDe(r.RGCalificacion)));
    ASSERT_TRUE(ElegirItem(r.RGCalificacion, 1));
    CifraDeLaCaja(r, 2);
    ventana.reset();
  }
}

// The comparison draws the same total, rated on its line with the same
// figure, and calls the base building what the main window calls it.
TEST_F(UnTotal, ComparacionConLaMismaCifraYNombre) {
  TResultadosT& r = Certificar("local_comercial.xml", 1);
  ASSERT_TRUE(r.TSComparacion->TabVisible());
  ASSERT_TRUE(ElegirPagina(r.TSComparacion));
  const std::string base = form->RGEdificio->Items->Get(0);
  ASSERT_EQ(base, "Base");
  for (int tipo : {4, 2}) {
    SCOPED_TRACE(tipo);
    ASSERT_TRUE(ElegirItem(r.RGTipoResul, tipo));
    const ui::TChartSeries* totales = r.ChartEmisionesTotales->Series(0);
    ASSERT_EQ(totales->Count(), 2);
    EXPECT_EQ(totales->Labels(0), base);
    EXPECT_EQ(rtl::FormatFixed(totales->YValue(0), 5, 2), Total(tipo));
    const BaseCalculo& b = Edif("Viejo").GetCalculo()->Base();
    const std::string letra = tipo == 4 ? b.LetraEmisionesTotales : b.LetraEPriNoRTotales;
    const std::string linea = r.LabelLetraActual->Caption();
    const std::string prefijo = base + ": " + letra + " ";
    ASSERT_EQ(linea.substr(0, prefijo.size()), prefijo);
    EsElTotalJuntoASuLetra(linea.substr(prefijo.size()), tipo);
    for (ui::TChart* c : {r.ChartEmisionesCale, r.ChartDemandaCale}) EXPECT_EQ(c->Series(0)->Labels(0), base);
  }
}

// ---- One total and one letter in every place ---------------------------------------------

using UnTotalUnaLetra = UnTotal;

// A building of the roads as the certifier changes it: the shop's hot-water
// boiler at another efficiency, panels on its roof, or as the file has it.
struct Variante {
  const char* nombre;
  const char* fixture;
  float rendimientoACS;  // 0: the file's
  float kWp;             // 0: none
  const char* letraCO2;  // the letter the rating must give, or null
};

void Cambiar(const Variante& v, Edificio& e) {
  if (v.rendimientoACS > 0.0f)
    for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
      SistemaResidencial* s = e.GetSistemaResidencial(i);
      if (s->GetTipoSistema() != "ACS") continue;
      for (int k = 0; k < s->NumInstalaciones(); ++k) s->GetInstalaciones(k)->RendCalor1 = v.rendimientoACS;
    }
  if (v.kWp > 0.0f) {
    DatosGenerales d = e.GetDatosGenerales();
    d.Existe_fotovoltaica = "SI";
    d.PotPico_FV = v.kWp;
    d.Super_FV = 5.0f * v.kWp;
    d.Az_FV = 0;
    d.Incli_FV = 30;
    e.SetDatosGenerales(d);
  }
}

// One certification of each building, then every place that shows a total
// read as the user reads it: each is the certification's unrounded total
// rounded once, beside the letter the certification gave it. The shop's
// boiler at 0,649928 puts its emissions just below the C|D limit: C
// everywhere.
TEST_F(UnTotalUnaLetra, CadaVentanaYDocumentoConLaCertificacion) {
  const Variante variantes[] = {
      {"tienda al borde C|D", "local_comercial.xml", 0.649928f, 0, "C"},
      {"tienda con 10 kWp", "local_comercial.xml", 0, 10, nullptr},
      {"tienda con 20 kWp", "local_comercial.xml", 0, 20, nullptr},
      {"bloque", "bloque_viviendas.xml", 0, 0, nullptr},
  };
  for (const Variante& v : variantes) {
    SCOPED_TRACE(v.nombre);
    TResultadosT& r = Certificar(v.fixture, 1, [&v](Edificio& e) { Cambiar(v, e); });
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    Edificio& e = Edif("Viejo");
    const BaseCalculo b = e.GetCalculo()->Base();
    const bool terciario = e.GetDatosGenerales().PerfilUso >= 3;
    const resultados::ServiciosContados contados =
        resultados::ServiciosQueCuenta(e, b);
    // The rated totals are the certification's sums, and their letters
    // come from the unrounded figures.
    ASSERT_EQ(b.EmisionesTotales, resultados::TotalContado(b, 4, contados));
    ASSERT_EQ(b.EPriNoRTotales, resultados::TotalContado(b, 2, contados));
    EXPECT_EQ(b.LetraEmisionesTotales, FunBas->ClaseEnergetica("EmisionesTotales", b.EmisionesTotales));
    EXPECT_EQ(b.LetraEPriNoRTotales, FunBas->ClaseEnergetica("EPriNoRTotales", b.EPriNoRTotales));
    if (v.letraCO2 != nullptr) { EXPECT_EQ(b.LetraEmisionesTotales, v.letraCO2) << b.EmisionesTotales; }
    struct Indicador {
      int tipo;
      const std::string& letra;
      int filaReferencia;
      int rejilla;  // of the analysis grids
    };
    const Indicador co2{4, b.LetraEmisionesTotales, 12, 1}, nren{2, b.LetraEPriNoRTotales, 19, 2};
    std::cout << "[ cifras   ] " << v.nombre << ": " << b.LetraEmisionesTotales << " " << Total(4) << " / "
              << b.LetraEPriNoRTotales << " " << Total(2) << " (" << b.EmisionesTotales << " / " << b.EPriNoRTotales
              << "); EP total " << Total(1) << ", E. final " << Total(0) << "\n";

    // "Resultados": the total scale and its value panel, by emissions and
    // by non-renewable primary energy, one figure.
    // The figure beside a letter has the decimals its scale's bands need:
    // each place that writes the total beside its letter writes the box's.
    ASSERT_TRUE(Ver(HojaDe(r.RGCalificacion)));
    std::map<int, std::string> junto;
    for (const Indicador& i : {co2, nren}) {
      SCOPED_TRACE(i.tipo);
      ASSERT_TRUE(ElegirItem(r.RGCalificacion, i.tipo == 4 ? 0 : 1));
      junto[i.tipo] = CifraDeLaCaja(r, i.tipo);
      EXPECT_EQ(r.LabefCOTotalLetra->Caption(), i.letra + " " + junto[i.tipo]);
      EXPECT_EQ(r.LabelEmiTOT->Caption(), junto[i.tipo]) << "the value under the scale is the figure beside its letter";
    }
    std::cout << "[ junto    ] " << v.nombre << ": " << b.LetraEmisionesTotales << " " << junto[4] << " / "
              << b.LetraEPriNoRTotales << " " << junto[2] << "\n";

    // "Objeto y referencia", per m2 (a tertiary building's page).
    if (terciario) {
      ASSERT_TRUE(Ver(r.TabSheet7));
      ASSERT_EQ(r.RGUnidades->ItemIndex(), 1);
      for (const Indicador& i : {co2, nren}) {
        EXPECT_EQ(r.SGRef->Cell(1, i.filaReferencia), junto[i.tipo]) << i.tipo;
        EXPECT_EQ(r.SGRef->Cell(4, i.filaReferencia), i.letra) << i.tipo;
      }
    }

    // "Análisis técnico": each grid's total and letter; its cells add up
    // to the total within their rounding (five cells of half a hundredth).
    ASSERT_TRUE(Ver(r.TabSheet6));
    for (const auto& [g, tipo] : {std::pair{r.SGMejora, 0}, std::pair{r.SGMejora1, 4}, std::pair{r.SGMejora2, 2}}) {
      SCOPED_TRACE(tipo);
      EXPECT_EQ(g->Cell(12, 1), tipo == 0 ? Total(tipo) : junto[tipo]);
      if (tipo != 0) { EXPECT_EQ(g->Cell(13, 1), tipo == 4 ? co2.letra : nren.letra); }
      double celdas = 0;
      for (int col : {2, 4, 6, 8, 10}) celdas += rtl::ParseNumber(g->Cell(col, 1)).value_or(0.0);
      EXPECT_NEAR(celdas, *rtl::ParseNumber(Total(tipo)), 0.026) << g->Name();
      // Each cell is its service as the certification counts it.
      const int servicio[6] = {0, 1, 2, 4, 5, 3};
      for (int k = 1; k <= 5; ++k) {
        if ((k == 4 && !terciario) || (k == 2 && !contados.refrigeracion)) continue;
        const float s = resultados::AnualServicio(b, servicio[k], tipo);
        EXPECT_EQ(g->Cell(2 * k, 1), Centesimas(std::llround(static_cast<double>(s) * 100.0))) << k;
      }
    }

    // "Comparación": the total bar, its label and the rating line, for
    // every result type with a total; the base and its copy alike.
    ASSERT_TRUE(Ver(r.TSComparacion));
    for (int tipo = 0; tipo < 5; ++tipo) {
      SCOPED_TRACE(tipo);
      ASSERT_TRUE(ElegirItem(r.RGTipoResul, tipo));
      const ui::TChartSeries* totales = r.ChartEmisionesTotales->Series(0);
      ASSERT_EQ(totales->Count(), 2);
      for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(rtl::FormatFixed(totales->YValue(k), 5, 2), Total(tipo)) << k;
        EXPECT_EQ(totales->TextoMarca(k), Total(tipo)) << k;
      }
      if (tipo == 4 || tipo == 2) {
        const Indicador& i = tipo == 4 ? co2 : nren;
        EXPECT_EQ(r.LabelLetraActual->Caption(), "Base: " + i.letra + " " + junto[tipo]);
        EXPECT_EQ(r.LabelLetraMejorado1->Caption(), "Mejora_1: " + i.letra + " " + junto[tipo]);
      }
    }
    ASSERT_TRUE(Gestor().EsActivo("Viejo"));

    // "Detalle": the title of the pie by service.
    ASSERT_TRUE(Ver(r.TSResultados));
    ASSERT_TRUE(Ver(r.TabSheet4));
    ASSERT_EQ(r.RadioGroup7->ItemIndex(), 0);
    for (const auto& [item, tipo, prefijo, sufijo] :
         {std::tuple{1, 4, "Emisiones Totales ", " kgCO2/m2."}, std::tuple{2, 1, "Energía primaria total ", " kWh/m2."},
          std::tuple{4, 2, "Energía primaria no renovable total ", " kWh/m2."}}) {
      ASSERT_TRUE(ElegirItem(r.RGTipoSalida, item));
      ASSERT_GE(r.Chart3->Title->Text->Count(), 1);
      EXPECT_EQ((*r.Chart3->Title->Text)[0], std::string(prefijo) + Total(tipo) + sufijo);
    }

    // HE0: the non-renewable primary energy the code checks (a tertiary
    // building's total primary energy too) is the same total.
    const cumplimiento::ComprobacionHE1 he0 = cumplimiento::ComprobarHE1(Edif("Viejo"), "Viejo");
    EXPECT_EQ(he0.LConsumoRealEnergiaprimaria, Total(2));
    if (terciario) { EXPECT_EQ(he0.LConsumoRealEnergiaprimariaTotal, Total(1)); }

    // The certificate: its figures and arrows.
    ImpresorCertificado impresor;
    VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
    modelo.NombreDocumento(principal::prueba::CarpetaCompletaDelPrograma() / "proyectos" / "Casa.html");
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    impresor.RellenarVariablesCertificado(modelo, "EXISTENTES");
    auto variable = [&modelo](const std::string& nombre) {
      for (const VBLE& x : modelo.ListaVariables)
        if (x.Nombre == nombre) return x.Valor;
      return std::string("<no existe>");
    };
    EXPECT_EQ(variable("EMI_GL_CO2"), junto[4]);
    EXPECT_EQ(variable("PRIM_GL"), junto[2]);
    EXPECT_EQ(variable("CEPNREN"), Total(2));
    if (terciario) { EXPECT_EQ(variable("CEPTOT"), Total(1)); }
    EXPECT_EQ(fs::path(variable("IMG_GLOBAL_CO2.bmp")).filename(), "flecha" + co2.letra + ".bmp");
    EXPECT_EQ(fs::path(variable("IMG_PRIM_GL.bmp")).filename(), "flecha" + nren.letra + ".bmp");

    // Its measure page, studied (the shop's measure 53, the block's 50): a
    // row for every service the page's total counts, so that the rows add
    // up to the total within their rounding; the letter of the unrounded
    // total beside it.
    const int medida = terciario ? 53 : 50;
    EstudioModificaciones estudio = e.GetEstudioModificaciones();
    estudio.Seleccionada()[static_cast<std::size_t>(medida)] = 1.0f;
    e.SetEstudioModificaciones(estudio);
    ASSERT_EQ(EstudioMejoras().Ejecutar(), EstudioMejoras::Resultado::Completo);
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    VORDA_TO_MODELOCERTIFICADO paginas("plantilla.html");
    paginas.NombreDocumento(principal::prueba::CarpetaCompletaDelPrograma() / "proyectos" / "Casa.html");
    impresor.RellenarVariablesCertificado(paginas, "EXISTENTES");
    ASSERT_EQ(paginas.ListaMejoras.size(), 1u);
    auto pagina = [&paginas](const std::string& nombre) {
      for (const VBLE& x : paginas.ListaMejoras[0].Variables)
        if (x.Nombre == nombre) return rtl::ParseNumber(x.Valor).value_or(-1000.0);
      return -1000.0;
    };
    struct Columna {
      std::array<const char*, 6> filas;  // heating, cooling, hot water, lighting, fans, total
    };
    for (const Columna& c : {Columna{{"PRICF", "PRIRF", "PRIACSF", "PRIILUF", "PRIVENF", "PRITF"}},
                             Columna{{"PRIC", "PRIR", "PRIACS", "PRIILU", "PRIVEN", "PRIT"}},
                             Columna{{"CO2C", "CO2R", "CO2ACS", "CO2ILU", "CO2VEN", "CO2T"}}}) {
      double filas = 0;
      for (std::size_t f = 0; f < 5; ++f)
        if (f != 3 || terciario) filas += pagina(c.filas[f]);
      EXPECT_NEAR(filas, pagina(c.filas[5]), 0.026) << c.filas[5];
    }
    const EstudioModificaciones& hecho = e.GetEstudioModificaciones();
    for (const VBLE& x : paginas.ListaMejoras[0].Variables) {
      if (x.Nombre == "CO2TW") { EXPECT_EQ(x.Valor, hecho.LetraEmisionesTotales()[static_cast<std::size_t>(medida)]); }
      if (x.Nombre == "PRITW") { EXPECT_EQ(x.Valor, hecho.LetraEPriNoRTotales()[static_cast<std::size_t>(medida)]); }
    }
    ventana.reset();
  }
}

// "Resultados mensuales", service "Total": the row "TOTAL", column
// "ANUAL/m2" of CO2 emissions and non-renewable primary energy is the
// certification's total, lighting and fans of the shop included.
TEST_F(UnTotalUnaLetra, ResultadosMensualesConLaCertificacion) {
  for (const char* fixture : {"local_comercial.xml", "bloque_viviendas.xml"}) {
    SCOPED_TRACE(fixture);
    TResultadosT& r = Certificar(fixture);
    ASSERT_TRUE(Ver(r.TabSheet2));
    ASSERT_TRUE(ElegirItem(r.RGSeleccion, 0));
    ASSERT_TRUE(ElegirItem(r.RGServicioMes, 0));
    for (int tipo : {4, 2}) {
      SCOPED_TRACE(tipo);
      ASSERT_TRUE(ElegirItem(r.RGTipoResultado, tipo));
      int fila = -1;
      for (int f = 1; f < r.SGMensual_Cale->RowCount(); ++f)
        if (r.SGMensual_Cale->Cell(0, f) == "TOTAL") fila = f;
      ASSERT_GT(fila, 0);
      EXPECT_EQ(r.SGMensual_Cale->Cell(14, fila), Total(tipo));
    }
    ventana.reset();
  }
}

}  // namespace
}  // namespace resultados_prueba
