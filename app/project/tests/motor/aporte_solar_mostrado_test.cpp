// A solar share of the hot-water demand typed for a building without
// collectors is booked as a collector field's heat: it shows, as its
// solar-thermal energy, the same figure in every place that shows the
// collectors' energy: the solar table, the final and primary energy tables
// (total and renewable), the compliance document's consumption list (which
// says the share was typed) and the saved file's renewable systems; every
// table's rows add up to its TOTAL. The building description names the
// share.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/resultados/aporte_solar.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"
#include "app/project/escritor/escritor.h"
#include "app/project/escritor/fuente_resultados.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/descripcion/descripcion.h"
#include "common/xml/xml.h"
#include "platform/rtl/numeros.h"

namespace {

// What a place shows as the year's solar-thermal energy (kWh); `mostrada`
// false when it lists none.
struct Lectura {
  bool mostrada = false;
  double kWh = 0;
};

struct Lugar {
  const char* nombre;
  std::function<Lectura(Edificio&)> leer;
  double tolerancia;  // half the last digit the place shows
};

Lectura Celda(const std::string& texto) {
  if (texto.empty()) return {};
  return {true, rtl::ParseNumberPrefix(texto)};
}

// The solar row of a carrier table of set 0 ("Solar Termica", row 8),
// column "ANUAL".
Lectura FilaSolar(Edificio& e, int servicio, int tipo) {
  TablasMensuales t;
  t.Rellenar(0, servicio, tipo, e);
  return Celda(t.SGMensual_Cale.Celda(13, 8));
}

// The system "Colectores térmicos solares" of the written file's renewable
// energies: its energy of the year.
Lectura SistemaEscrito(Edificio&) {
  RegistroFuenteResultados fuente;
  XMLNode raiz = XMLNode::createXMLTopNode("DatosPersonalizados");
  EscribirDatosProyecto(raiz);
  XMLNode termica = raiz.getChildNode("Vorda").getChildNode("Tablas").getChildNode("EnergiasRenovables").getChildNode(
      "Termica");
  for (int i = 0; i < termica.nChildNode("Sistema"); ++i) {
    XMLNode s = termica.getChildNode("Sistema", i);
    const char* id = s.getChildNode("Id").getText();
    if (id != nullptr && std::string(id) == "Colectores térmicos solares") {
      EXPECT_STREQ(s.getChildNode("Tipo").getText(), "Termosolar");
      EXPECT_NE(s.getChildNode("PotenciaInstalada").getText(), nullptr);
      const char* energia = s.getChildNode("EnergiaGenerada").getText();
      return {true, energia != nullptr ? std::stod(energia) : -1.0};
    }
  }
  return {};
}

// The certificate's row "Inst. solar térmica" (medio ambiente, hot water).
Lectura FilaDelCertificado(Edificio& e) {
  VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
  ImpresorCertificado().RellenarListaProducciones(modelo, "");
  for (const CONSUMO& c : modelo.ListaConsumos)
    if (c.Nombre.rfind("Inst. solar térmica", 0) == 0) {
      EXPECT_EQ(c.Servicio, "ACS");
      EXPECT_EQ(c.Nombre == "Inst. solar térmica (aporte solar declarado)",
                aporte_solar::Declarado(e))
          << c.Nombre;
      return {true, rtl::ParseNumberPrefix(c.Consumo)};
    }
  return {};
}

const std::vector<Lugar>& Lugares() {
  static const std::vector<Lugar> l = {
      {"tabla solar, Total Energia aportada",
       [](Edificio& e) {
         TablasMensuales t;
         t.Rellenar(1, 0, 0, e);
         return Celda(t.SGMensual_Solar.Celda(13, 5));
       },
       0.05},
      {"tabla Total, energía final", [](Edificio& e) { return FilaSolar(e, 0, 0); }, 0.05},
      {"tabla de ACS, energía final", [](Edificio& e) { return FilaSolar(e, 4, 0); }, 0.05},
      {"tabla Total, energía primaria total", [](Edificio& e) { return FilaSolar(e, 0, 1); }, 0.05},
      {"tabla de ACS, energía primaria renovable", [](Edificio& e) { return FilaSolar(e, 4, 3); }, 0.05},
      {"lista de consumos del certificado", FilaDelCertificado, 0.5},
      {"sistema renovable del fichero", SistemaEscrito, 0.5},
  };
  return l;
}

class AporteSolarMostrado : public prueba::ProyectosDelRecorrido {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({"databaseCTE/ZonaB3.met"}));
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido("local_comercial.xml"));
    ASSERT_FALSE(aporte_solar::TieneCaptadores(Viejo().GetDatosGenerales()));
    Ventana().PonerTexto("DateTimePicker1", "03/02/2026");
    Ventana().PonerFilas("SGCatastro", 1);
  }

  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }

  void Certificar(float porCien) {
    DatosGenerales d = Viejo().GetDatosGenerales();
    d.Aporte_solar_tanto_por_cien = porCien;
    Viejo().SetDatosGenerales(d);
    Viejo().InvalidarResultados();
    host.Limpiar();
    Certificacion certificacion;
    ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  }

  std::vector<std::string> Descripcion() {
    return descripcion::Describir("C", "Instalaciones", Viejo(), Viejo(), Viejo()).D;
  }
};

// The shop's gas boiler makes its hot water and it has no panels: HE4's
// renewable energy is the share's alone (solar thermal's renewable factor
// is 1). The share's energy is a quarter of the year's demand, the floor of
// the first zone times the block's demand per m2 of each month: 420 m2 ×
// 106,03 kWh/m2 = 44 532 kWh, a quarter 11 133 kWh. The places are checked
// against a quarter of the demand the run gives (the share changes none).
TEST_F(AporteSolarMostrado, CadaLugarMuestraLaCuotaDeLaDemanda) {
  ASSERT_NO_FATAL_FAILURE(Certificar(25));
  const BaseCalculo& b = Viejo().GetCalculo()->Base();
  const double area = Viejo().GetRecinto(0)->Suelo_habitable_m2;
  double demanda = 0;
  for (std::size_t m = 1; m <= 12; ++m) demanda += area * b.DemandaACS[m];
  ASSERT_NEAR(demanda, 44532.0, 5.0);
  const double esperada = 0.25 * demanda;
  const cumplimiento::ComprobacionHE4 he4 = cumplimiento::ComprobarHE4(Viejo());
  EXPECT_NEAR(he4.demandaAnual, demanda, 1e-4 * demanda);
  EXPECT_NEAR(he4.renovableAnual, esperada, 1e-4 * esperada) << "HE4 cuenta la cuota como solar térmica";
  for (const Lugar& l : Lugares()) {
    const Lectura r = l.leer(Viejo());
    EXPECT_TRUE(r.mostrada) << l.nombre;
    EXPECT_NEAR(r.kWh, esperada, l.tolerancia + 1e-5 * esperada) << l.nombre;
    EXPECT_NEAR(r.kWh, he4.renovableAnual, l.tolerancia + 1e-5 * esperada) << l.nombre;
  }
  const std::vector<std::string> d = Descripcion();
  const auto titulo = std::find(d.begin(), d.end(), "Inst: Solar Térmica  ");
  ASSERT_NE(titulo, d.end());
  ASSERT_NE(titulo + 1, d.end());
  EXPECT_EQ(*(titulo + 1), "          Fracción de aporte solar a la demanda de ACS = 25,00 %");
  // A field's heat carries no non-renewable energy and no CO2.
  for (const int tipo : {2, 4}) {
    const Lectura r = FilaSolar(Viejo(), 4, tipo);
    EXPECT_TRUE(r.mostrada) << tipo;
    EXPECT_EQ(r.kWh, 0.0) << "tipo " << tipo;
  }
}

// Each table of set 0 (services 0 to 5, result types 0 to 4): the cells of
// its rows above "TOTAL" over the 12 months add up to its "TOTAL" of the
// year, the certified figure, within the rounding of the cells (each to a
// tenth: half a tenth each, and half a tenth of the TOTAL) and a relative
// 1e-5 for float sums. With the share typed every TOTAL counts its
// 11 133 kWh (of final, total and renewable primary energy), so a table or a
// total that left it out would miss by that much.
TEST_F(AporteSolarMostrado, LasFilasDeCadaTablaSumanSuTotal) {
  for (const float porCien : {25.0f, 0.0f}) {
    ASSERT_NO_FATAL_FAILURE(Certificar(porCien));
    for (int servicio = 0; servicio <= 5; ++servicio)
      for (int tipo = 0; tipo <= 4; ++tipo) {
        TablasMensuales t;
        t.Rellenar(0, servicio, tipo, Viejo());
        const TablasMensuales::Rejilla& g = t.SGMensual_Cale;
        int total = 0;
        for (int f = 1; f < TablasMensuales::MaxFilas && total == 0; ++f)
          if (g.Celda(0, f) == "TOTAL") total = f;
        ASSERT_GT(total, 1) << servicio << "/" << tipo;
        double suma = 0;
        int celdas = 0;
        for (int m = 1; m <= 12; ++m)
          for (int f = 1; f < total; ++f, ++celdas) suma += rtl::ParseNumberPrefix(g.Celda(m, f));
        const double anual = rtl::ParseNumberPrefix(g.Celda(13, total));
        EXPECT_NEAR(suma, anual, 0.05 * (celdas + 1) + 1e-5 * std::abs(anual))
            << porCien << " %, servicio " << servicio << ", tipo " << tipo;
      }
  }
}

// With no share the building has no solar thermal: every table shows 0, the
// list and the file name no solar system, the description no section.
TEST_F(AporteSolarMostrado, SinCuotaNingunLugarMuestraEnergiaSolar) {
  ASSERT_NO_FATAL_FAILURE(Certificar(0));
  for (const Lugar& l : Lugares()) {
    const Lectura r = l.leer(Viejo());
    if (r.mostrada) { EXPECT_EQ(r.kWh, 0.0) << l.nombre; }
  }
  EXPECT_FALSE(FilaDelCertificado(Viejo()).mostrada);
  EXPECT_FALSE(SistemaEscrito(Viejo()).mostrada);
  const std::vector<std::string> d = Descripcion();
  EXPECT_EQ(std::find(d.begin(), d.end(), "Inst: Solar Térmica  "), d.end());
}

}  // namespace
