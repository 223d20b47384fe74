// A save from the results window writes the results the window shows,
// through the writer's own source: the window stays as the user set it,
// and the reference indicators are per m2 whatever unit the window shows.

#include <gtest/gtest.h>

#include <array>

#include "app/project/escritor/fuente_resultados.h"
#include "app/ui/results/tests/resultados_prueba.h"
#include "common/xml/xml.h"

namespace resultados_prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

using ResultadosTGuardar = VentanaResultadosTest;

TEST_F(ResultadosTGuardar, LaFuenteDeResultadosViveConLaVentana) {
  Proyecto(4);
  ResultadosFingidos();
  EXPECT_EQ(FuenteResultadosRegistrada(), nullptr);
  AbrirResultados();
  EXPECT_NE(FuenteResultadosRegistrada(), nullptr);
  ventana.reset();
  EXPECT_EQ(FuenteResultadosRegistrada(), nullptr);
}

// What the user sees of the monthly and reference tabs.
struct Vista {
  std::array<int, 4> indices;
  std::vector<std::string> celdas;
  bool operator==(const Vista&) const = default;
};

Vista Mirar(TResultadosT& r) {
  Vista v{{r.RGSeleccion->ItemIndex(), r.RGTipoResultado->ItemIndex(), r.RGServicioMes->ItemIndex(),
           r.RGUnidades->ItemIndex()},
          {}};
  for (ui::TStringGrid* g : {r.SGMensual_Cale, r.SGDemanda_Mensual, r.SGMensual_Solar, r.SGRef})
    for (int c = 0; c < 15; ++c)
      for (int f = 0; f < 20; ++f) v.celdas.push_back(g->Cell(c, f));
  return v;
}

TEST_F(ResultadosTGuardar, GuardarDejaLaVentanaComoEstaba) {
  Proyecto(4);
  ResultadosFingidos();
  BaseCalculo& b = Edif("Viejo").GetCalculo()->Base();
  b.RefEdificioDemandaCalefaccion = 12.5f;
  b.RefEdificioEmisionesTotales = 3.25f;
  TResultadosT& r = AbrirResultados();
  // The user shows totals on the reference tab and a table of heating's
  // renewable primary energy on the monthly tab.
  ASSERT_TRUE(ElegirPagina(r.TabSheet7));
  ASSERT_TRUE(ElegirItem(r.RGUnidades, 0));
  EXPECT_EQ(r.SGRef->Cell(2, 1), "1250,00");
  ASSERT_TRUE(ElegirPagina(r.TabSheet2));
  ASSERT_TRUE(ElegirItem(r.RGSeleccion, 0));
  ASSERT_TRUE(ElegirItem(r.RGTipoResultado, 3));
  ASSERT_TRUE(ElegirItem(r.RGServicioMes, 1));
  const Vista antes = Mirar(r);

  const fs::path fichero = fs::temp_directory_path() / ("pv_guardar_resultados_" + std::to_string(::getpid()) + ".xml");
  host.FicheroGuardar(fichero.string());
  ASSERT_TRUE(Pulsar(r.SBGuardar));
  EXPECT_TRUE(Mirar(r) == antes);
  EXPECT_TRUE(r.Visible());

  XMLNode raiz = XMLNode::parseFile(fichero.c_str(), "DatosEnergeticosDelEdificio");
  fs::remove(fichero);
  XMLNode vorda = raiz.getChildNode("DatosPersonalizados").getChildNode("Vorda");
  ASSERT_FALSE(vorda.getChildNode("OtrosIndicadores").isEmpty());
  // The reference indicators per m2, like the indicators.
  XMLNode ref = vorda.getChildNode("IndicadoresReferencia");
  EXPECT_STREQ(ref.getChildNode("Demanda").getChildNode("Cal").getText(), "12.50");
  EXPECT_STREQ(ref.getChildNode("Emisiones").getChildNode("Tot").getText(), "3.25");
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes.front().texto;
}

}  // namespace
}  // namespace resultados_prueba
