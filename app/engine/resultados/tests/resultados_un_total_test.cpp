// One total and one letter. The road's shop (its hot-water boiler at an
// efficiency that leaves the rated emissions just under a class limit, and
// with 10 and 20 kWp of panels) and the road's block, each certified once:
// the "Total" of the monthly tables, the results section the save writes
// and the exchange file the converter makes of it carry the certified total
// rounded once, and the certified letter. The totals are worked here from
// the building's per-service figures: heating, cooling, hot water, fans and,
// for the shop, lighting.
//
// And the yearly demands the rating reads are the sums of their months: the
// shop with an air-handling unit and a sensible heat-recovery unit, whose
// fans warm the air over the cooling set-point in hours with no load to
// remove (a cooling load below 0), which ask for no cooling.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"
#include "app/engine/resultados/tests/servicios_del_tipo.h"
#include "app/engine/termico/termico_particiones.h"
#include "app/entry/funbas.h"
#include "app/project/escritor/fuente_resultados.h"
#include "app/project/escritor/guardar.h"
#include "app/project/escritor/textos.h"
#include "platform/rtl/numeros.h"
#include "tools/certificate/epc_conversor.h"

namespace {

using B = BaseCalculo;
namespace fs = std::filesystem;

const char* const kLocal = "local_comercial.xml";
const char* const kBloque = "bloque_viviendas.xml";

// A number as the file writes it: fixed decimals, decimal point.
std::string Punto(float v, int decimales) {
  std::string t = rtl::NumeroATextoComa(v, decimales);
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}

// The certified total: heating, cooling, hot water, fans, and lighting for a
// tertiary building, added in that order. Both road buildings are in zones
// whose cooling counts (B3 and D3).
float Total(const B& b, int tipo, bool terciario) {
  const auto s = resultados_prueba::ServiciosDelTipo(b, tipo);
  float t = s[0];
  t += s[1];
  t += s[2];
  t += s[3];
  if (terciario) t += s[4];
  return t;
}

float Numero(const std::string& t) { return static_cast<float>(rtl::ParseNumberPrefix(t)); }

class UnTotalUnaLetra : public prueba::ProyectosDelRecorrido {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({"databaseCTE/ZonaB3.met", "databaseCTE/ZonaD3.met"}));
  }

  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }

  Instalaciones& Caldera() {
    for (int s = 0; s < Viejo().NumSistemasResidenciales(); ++s)
      if (Viejo().GetSistemaResidencial(s)->GetTipoSistema() == "ACS")
        return *Viejo().GetSistemaResidencial(s)->GetInstalaciones(0);
    ADD_FAILURE() << "sin sistema de ACS";
    return *Viejo().GetSistemaResidencial(0)->GetInstalaciones(0);
  }

  void Fotovoltaica(float kWp) {
    DatosGenerales d = Viejo().GetDatosGenerales();
    d.Existe_fotovoltaica = "SI";
    d.Az_FV = 0;
    d.Incli_FV = 30;
    d.PotPico_FV = kWp;
    d.Super_FV = 5 * kWp;
    Viejo().SetDatosGenerales(d);
    Viejo().InvalidarResultados();
  }

  void Certificar() {
    host.Limpiar();
    Certificacion certificacion;
    ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    ASSERT_TRUE(Viejo().TieneResultados());
  }

  // The project saved with the results window's source, and its exchange
  // file; the roots of both.
  void GuardarYConvertir(XMLNode& proyecto, XMLNode& intercambio) {
    // The exchange file names the certifier's region: the shop's file leaves
    // the certifier's province out (descriptive data: the results stay).
    DatosGenerales d = Viejo().GetDatosGenerales();
    if (d.Certificador_Provincia.empty()) {
      d.Certificador_Provincia = "Valencia/Val\xC3\xA8ncia";
      Viejo().SetDatosGenerales(d);
      ASSERT_TRUE(Viejo().TieneResultados());
    }
    const fs::path fichero = Carpeta() / "proyectos" / "guardado.xml";
    const fs::path certificado = Carpeta() / "proyectos" / "guardado_certi.xml";
    {
      RegistroFuenteResultados fuente;
      TGuardar guardar;
      ASSERT_TRUE(guardar.GuardarProyectoXML(fichero.string())) << ::testing::PrintToString(host.Textos());
    }
    XMLResults r;
    proyecto = XMLNode::openFileHelper(fichero, "DatosEnergeticosDelEdificio", &r);
    ASSERT_FALSE(proyecto.isEmpty());
    std::ostringstream log, salida, errores;
    epc::Log l(&log);
    epc::Conversor conversor(l, salida, errores, fs::path(PV_SOURCE_DIR) / "tools/certificate/EPC_base.xml");
    ASSERT_TRUE(conversor.GenerarEPCv3(fichero.string(), certificado.string())) << errores.str();
    intercambio = XMLNode::openFileHelper(certificado, "DatosEnergeticosDelEdificio", &r);
    ASSERT_FALSE(intercambio.isEmpty());
  }

  // Every place that carries the building's total and letter, against the
  // totals worked from its services.
  void ComprobarTotales(const std::string& caso, bool terciario) {
    SCOPED_TRACE(caso);
    const B& b = Viejo().GetCalculo()->Base();
    const float area = Viejo().GetRecinto(0)->Suelo_habitable_m2;
    float total[5];
    for (int tipo = 0; tipo < 5; ++tipo) total[tipo] = Total(b, tipo, terciario);

    // The rating: the rated figures are the totals, the letters theirs.
    EXPECT_FLOAT_EQ(b.EmisionesTotales, total[4]);
    EXPECT_FLOAT_EQ(b.EPriNoRTotales, total[2]);
    EXPECT_EQ(b.LetraEmisionesTotales, FunBas->ClaseEnergetica("EmisionesTotales", total[4]));
    EXPECT_EQ(b.LetraEPriNoRTotales, FunBas->ClaseEnergetica("EPriNoRTotales", total[2]));

    // "Resultados mensuales", service "Total", row "TOTAL": the year per m2
    // and for the whole first zone, every result type.
    for (int tipo = 0; tipo < 5; ++tipo) {
      TablasMensuales t;
      t.Rellenar(0, 0, tipo, Viejo());
      EXPECT_EQ(t.SGMensual_Cale.Celda(14, 11), rtl::NumeroATextoComa(total[tipo], 2)) << "tipo " << tipo;
      EXPECT_EQ(t.SGMensual_Cale.Celda(13, 11), rtl::NumeroATextoComa(total[tipo] * area, 1)) << "tipo " << tipo;
      EXPECT_FLOAT_EQ(TablasMensuales::TotalAnualPorM2(0, tipo, Viejo()), Numero(t.SGMensual_Cale.Celda(14, 11)));
    }

    std::cout << "[ cifras ] " << caso << ": CO2 " << total[4] << " (" << b.LetraEmisionesTotales << "), EPnren "
              << total[2] << " (" << b.LetraEPriNoRTotales << "), EPtot " << total[1] << ", EF " << total[0] << "\n";

    XMLNode proyecto, intercambio;
    ASSERT_NO_FATAL_FAILURE(GuardarYConvertir(proyecto, intercambio));
    const XMLNode vorda = proyecto.getChildNode("DatosPersonalizados").getChildNode("Vorda");
    const XMLNode emisionesElectricas = vorda.getChildNode("Tablas").getChildNode("DesgloseEmisiones");
    auto texto = [](const XMLNode& n, const char* hoja) {
      const char* t = n.getChildNode(hoja).getText();
      return std::string(t != nullptr ? t : "");
    };

    // The saved results section, then the same leaves in the exchange file.
    for (const XMLNode& raiz : {vorda, intercambio}) {
      SCOPED_TRACE(&raiz == &vorda ? "proyecto guardado" : "fichero de intercambio");
      const XMLNode indicadores = raiz.getChildNode("Indicadores");
      ASSERT_FALSE(indicadores.isEmpty());
      for (const auto& [grupo, tipo] : {std::pair{"EnergiaFinal", 0}, std::pair{"EnergiaPrimariaNoRenovable", 2},
                                        std::pair{"Emisiones", 4}}) {
        const XMLNode g = indicadores.getChildNode(grupo);
        EXPECT_EQ(texto(g, "Tot"), Punto(total[tipo], 2)) << grupo;
        // Its services, each rounded, add up to it within their roundings.
        float suma = 0;
        int hojas = 0;
        for (const char* s : {"Cal", "Ref", "Acs", "Ilu", "Ven"}) {
          if (g.getChildNode(s).isEmpty()) continue;
          suma += Numero(texto(g, s));
          ++hojas;
        }
        EXPECT_EQ(hojas, terciario ? 5 : 4) << grupo;
        EXPECT_NEAR(suma, Numero(texto(g, "Tot")), 0.005 * (hojas + 1)) << grupo;
      }
      // The grid's electricity of the building is never less than that of
      // its lighting.
      const XMLNode vectores = indicadores.getChildNode("EnergiaFinalVectores");
      for (int v = 0; v < vectores.nChildNode("Vector"); ++v) {
        const XMLNode vector = vectores.getChildNode("Vector", v);
        if (texto(vector, "Nombre") != "ELECTRICIDAD" || !terciario) continue;
        const XMLNode consumo = vector.getChildNode("Consumo");
        EXPECT_GE(Numero(texto(consumo, "Tot")), Numero(texto(consumo, "Ilu")));
      }
      const XMLNode epm2 = raiz.getChildNode("ResultadosBalance").getChildNode("Epm2");
      EXPECT_EQ(texto(epm2, "tot"), Punto(total[1], 1));
      EXPECT_EQ(texto(epm2, "nren"), Punto(total[2], 1));
      // The CO2 by origin as the monthly table "Total" of CO2 shows it: its
      // row "Electricidad_Red" and the rest of its "TOTAL", per m2 as the
      // table writes it and for the year with every integer digit.
      const XMLNode desglose = raiz.getChildNode("Tablas").getChildNode("DesgloseEmisiones");
      TablasMensuales co2;
      co2.Rellenar(0, 0, 4, Viejo());
      std::string electricaM2 = co2.SGMensual_Cale.Celda(14, 1);
      std::replace(electricaM2.begin(), electricaM2.end(), ',', '.');
      EXPECT_EQ(texto(desglose, "ConsumoElectrico"), electricaM2);
      EXPECT_NEAR(Numero(texto(desglose, "ConsumoElectrico")) + Numero(texto(desglose, "ConsumoOtros")), total[4],
                  0.0101);
      EXPECT_NEAR(Numero(texto(desglose, "TotalConsumoElectrico")), Numero(co2.SGMensual_Cale.Celda(13, 1)), 0.051);
      EXPECT_NEAR(Numero(texto(desglose, "TotalConsumoElectrico")) + Numero(texto(desglose, "TotalConsumoOtros")),
                  total[4] * area, 0.05);
      for (const char* hoja : {"TotalConsumoElectrico", "TotalConsumoOtros"}) {
        const std::string t = texto(desglose, hoja);
        EXPECT_TRUE(t.size() > 3 && t[t.size() - 3] == '.' && t.find('E') == std::string::npos) << hoja << " " << t;
      }
      const XMLNode calificacion = raiz.getChildNode("Calificacion");
      EXPECT_EQ(texto(calificacion.getChildNode("Emisiones"), "Tot"), b.LetraEmisionesTotales);
      EXPECT_EQ(texto(calificacion.getChildNode("EnergiaPrimariaNoRenovable"), "Tot"), b.LetraEPriNoRTotales);
    }
    EXPECT_EQ(texto(intercambio.getChildNode("Tablas").getChildNode("DesgloseEmisiones"), "ConsumoOtros"),
              texto(emisionesElectricas, "ConsumoOtros"));
  }
};

TEST_F(UnTotalUnaLetra, LocalConSuCalderaAlLimiteDeClase) {
  ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(kLocal));
  Caldera().RendCalor1 = 0.649928f;
  Viejo().InvalidarResultados();
  ASSERT_NO_FATAL_FAILURE(Certificar());
  const B& b = Viejo().GetCalculo()->Base();
  // 65,5456 kg/m2 under the C|D limit 65,5494: class C, shown 65,55, never
  // the D a sum of rounded services (or a total without lighting) would give.
  EXPECT_LT(b.EmisionesTotales, b.LimiteCD[0]);
  EXPECT_GT(b.EmisionesTotales + 0.005f, b.LimiteCD[0]);
  EXPECT_EQ(b.LetraEmisionesTotales, "C");
  TablasMensuales t;
  t.Rellenar(0, 0, 4, Viejo());
  EXPECT_EQ(t.SGMensual_Cale.Celda(14, 11), "65,55");
  ComprobarTotales("caldera 0,649928", true);
}

TEST_F(UnTotalUnaLetra, LocalConPaneles) {
  ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(kLocal));
  for (const float kWp : {10.0f, 20.0f}) {
    Fotovoltaica(kWp);
    ASSERT_NO_FATAL_FAILURE(Certificar());
    const B& b = Viejo().GetCalculo()->Base();
    float credito = 0;
    for (std::size_t m = 1; m <= 12; ++m) credito += b.FVCompensadaIlu[m];
    EXPECT_GT(credito, 0.0f) << "the panels credit the lighting";
    ComprobarTotales(std::to_string(static_cast<int>(kWp)) + " kWp", true);
  }
}

TEST_F(UnTotalUnaLetra, BloqueDeViviendas) {
  ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(kBloque));
  ASSERT_NO_FATAL_FAILURE(Certificar());
  ComprobarTotales("bloque", false);
  // Its second wall to an unconditioned space (25 m2, U 2,30, "renovh=05",
  // no exterior wall): the run uses, and the checks and the file read, what
  // the walls page shows: ratio 10, "- Aislado", "Poco Vent", b = 0,28,
  // 2,30 x 0,28 = 0,644.
  const B& b = Viejo().GetCalculo()->Base();
  EXPECT_NEAR(b.UCTE_MuroOtroLocal2, 0.644f, 1e-5f);
  EXPECT_FLOAT_EQ(b.UCTE_MuroOtroLocal2,
                  termico::UNoHabitable(Viejo(), termico::ParticionNoHabitable::Muro2).equivalente);
  EXPECT_FLOAT_EQ(b.UCTE_MuroOtroLocal1,
                  termico::UNoHabitable(Viejo(), termico::ParticionNoHabitable::Muro1).equivalente);
}

// --- The year of the demands is the sum of its months ---------------------------------

class DemandaAnualEsSusMeses : public UnTotalUnaLetra {};

TEST_F(DemandaAnualEsSusMeses, LocalConUTAYRecuperadorSensible) {
  ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(kLocal));
  for (const float eficiencia : {0.0f, 60.0f}) {
    SCOPED_TRACE("eficiencia " + std::to_string(static_cast<int>(eficiencia)));
    DatosGenerales d = Viejo().GetDatosGenerales();
    d.ManejoVentilacion = "UTA";
    d.Recuperador = "SensibleSinBypass";
    d.Eficiencia_recuperador = eficiencia;
    // The unit's flow the systems window proposes: the shop's 420 m2 at the
    // summer load of zone B3, 50 W/m2, over 14,4 kJ per m3 of air: 5250 m3/h.
    d.CaudalUTA = 5250.0f;
    Viejo().SetDatosGenerales(d);
    Viejo().InvalidarResultados();
    ASSERT_NO_FATAL_FAILURE(Certificar());
    const B& b = Viejo().GetCalculo()->Base();
    const Recinto& zona = *Viejo().GetRecinto(0);

    // No hour asks for less than nothing, although some cooled hours have a
    // load below 0.
    int bajoCero = 0;
    for (int h = 1; h <= 8760; ++h) {
      const auto hh = static_cast<std::size_t>(h);
      EXPECT_GE(zona.DemandaRefrigeracionHoraria[hh], 0.0f) << "hora " << h;
      EXPECT_LE(zona.DemandaCalefaccionHoraria[hh], 0.0f) << "hora " << h;  // heating is stored negative
      if (zona.CargaRefrigeracion[hh] < 0.0f) ++bajoCero;
    }
    EXPECT_GT(bajoCero, 0) << "the fans' heat makes cooled hours without a load";

    // The year the rating reads is the sum of the months (heating positive).
    float calefaccion = 0, refrigeracion = 0;
    for (std::size_t m = 1; m <= 12; ++m) {
      EXPECT_LE(b.DemandaCalefaccion[m], 0.0f) << "mes " << m;
      EXPECT_GE(b.DemandaRefrigeracion[m], 0.0f) << "mes " << m;
      calefaccion -= b.DemandaCalefaccion[m];
      refrigeracion += b.DemandaRefrigeracion[m];
    }
    EXPECT_FLOAT_EQ(b.DemandaCalefaccion[0], calefaccion);
    EXPECT_FLOAT_EQ(b.DemandaRefrigeracion[0], refrigeracion);
    EXPECT_EQ(b.LetraDemandaCalefaccion, FunBas->ClaseEnergetica("DemandaCalefaccion", calefaccion));
    EXPECT_EQ(b.LetraDemandaRefrigeracion, FunBas->ClaseEnergetica("DemandaRefrigeracion", refrigeracion));
    // "Resultados mensuales", demand table, "ANUAL/m2": the rated figures.
    TablasMensuales t;
    t.Rellenar(1, 0, 0, Viejo());
    EXPECT_EQ(t.SGDemanda_Mensual.Celda(14, 2), rtl::NumeroATextoComa(calefaccion, 2));
    EXPECT_EQ(t.SGDemanda_Mensual.Celda(14, 3), rtl::NumeroATextoComa(refrigeracion, 2));
    std::cout << "[ cifras ] eficiencia " << eficiencia << ": calefaccion " << calefaccion << " ("
              << b.LetraDemandaCalefaccion << "), refrigeracion " << refrigeracion << " ("
              << b.LetraDemandaRefrigeracion << ")\n";
  }
}

}  // namespace
