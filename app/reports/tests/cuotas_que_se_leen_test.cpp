// The renewable shares a certificate prints read right. The road's shop
// (a split heats and cools it, a gas boiler heats its water) in the Canary
// Islands, in every alfa zone with every tertiary use of the program's list,
// certified once each: no share below 0, each worked by hand from the run's
// hours; the same ambient heat in the certificate, the saved results and the
// exchange file. And a seasonal unit above 1 books the same ambient heat on
// gas as on electricity, in all three.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_tablas_mensuales.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/inicio.h"
#include "app/project/escritor/escritor.h"
#include "app/project/escritor/fuente_resultados.h"
#include "app/project/tests/motor/certificado_impreso.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "common/xml/xml.h"
#include "platform/os/procesos.h"
#include "platform/rtl/rutas.h"

namespace {

namespace fs = std::filesystem;

// The shares the certificate prints, in percent.
constexpr const char* kCuotas[] = {"BIOCAL",   "BIOREF",   "BIOACS",      "BCCAL",     "BCREF",    "BCACS",
                                   "SOLARCAL", "SOLARREF", "SOLARACS",    "TOTCALREN", "TOTREFREN", "TOTACSREN",
                                   "SOLARDEMACS", "BIODEMACS", "BCDEMACS", "TOTDEMACS"};

struct Lugar {
  const char* provincia;
  const char* municipio;
  float asnm;
  float latitud;
  const char* radiacion;
};
const Lugar kTenerife{"Santa Cruz de Tenerife", "Santa Cruz de Tenerife", 5, 28.46f, "V"};
const Lugar kLasPalmas{"Las Palmas", "Palmas de Gran Canaria (Las)", 13, 28.10f, "V"};
const Lugar kSoria{"Soria", "Soria", 1063, 41.76f, "III"};

double Numero(const std::string& t) {
  std::string s = t;
  std::replace(s.begin(), s.end(), ',', '.');
  return s.empty() ? std::nan("") : std::strtod(s.c_str(), nullptr);
}

// What one certified shop printed and saved of its renewable energy.
struct Impreso {
  std::map<std::string, std::string> variables;
  std::vector<CONSUMO> consumos;
};

// The heat pumps' entry of a file's table of thermal renewables (empty
// without one): energy and heating share.
struct Entrada {
  int n = 0;
  std::string energia, cobertura;
};
Entrada Ambiente(XMLNode tablas) {
  Entrada e;
  XMLNode termica = tablas.getChildNode("EnergiasRenovables").getChildNode("Termica");
  for (int i = 0; i < termica.nChildNode("Sistema"); ++i) {
    XMLNode s = termica.getChildNode("Sistema", i);
    const char* tipo = s.getChildNode("Tipo").getText();
    if (tipo == nullptr || std::string(tipo) != "Eambiente") continue;
    ++e.n;
    const char* energia = s.getChildNode("EnergiaGenerada").getText();
    const char* cobertura = s.getChildNode("CoberturaConsumoFinalCal").getText();
    e.energia = energia ? energia : "";
    e.cobertura = cobertura ? cobertura : "";
  }
  return e;
}

class CuotasQueSeLeen : public prueba::ProyectosEnCarpeta {
 protected:
  CuotasQueSeLeen() : he1_(InstalarCalculoLimitesHE1(ValoresHE1DeLasTablas)) {}
  ~CuotasQueSeLeen() override {
    InstalarCalculoLimitesHE1(he1_);
    rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable());
  }

  void SetUp() override {
    ProyectosEnCarpeta::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const std::string& z : ZonasAlfa()) ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/Zona" + z + ".met"));
    ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaE1.met"));
    rtl::FijarCarpetaPrograma(Carpeta());
    rtl::FijarRaizDatos(Carpeta());
    Ventana().PonerTexto("DateTimePicker1", "03/02/2026");
    Ventana().PonerFilas("SGCatastro", 1);
    const fs::path copia = Carpeta() / "proyectos" / "local_comercial.xml";
    fs::copy_file(prueba::RaizFuentes() / "app/tests/recorrido/fixtures/local_comercial.xml", copia,
                  fs::copy_options::overwrite_existing);
    tienda_ = copia;
  }

  // The zone codes of the program's list that are the Canary alfa zones.
  static std::vector<std::string> ZonasAlfa() {
    std::vector<std::string> z;
    for (const std::string& c : rangos::Items(*rangos::OpcionDeHoja("ZonaClimatica")))
      if (c.rfind("alfa", 0) == 0) z.push_back(c);
    return z;
  }

  // The shop opened afresh, with use `perfil` at `lugar` in zone `zona`, its
  // certifier named (the exchange file names them).
  void Tienda(int perfil, const Lugar& lugar, const std::string& zona) {
    Abrir(tienda_);
    NombrarCertificador();
    Edificio& e = Activo();
    DatosGenerales d = e.GetDatosGenerales();
    d.PerfilUso = perfil;
    e.SetDatosGenerales(d);
    principal::AplicarPerfilUso(e, principal::CodigoPerfilDeUso(perfil));
    Localizacion l = e.GetLocalizacion();
    const bool estandar = l.Pt == 101325;
    l.Provincia = lugar.provincia;
    l.Municipio = lugar.municipio;
    l.asnm = lugar.asnm;
    l.latitud = lugar.latitud;
    l.zona_radiante = lugar.radiacion;
    l.ZonaClimatica = zona;
    l.Pt = estandar ? 101325 : basicas::PresionTotalPorCota(l.asnm);
    e.SetLocalizacion(l);
  }

  // Certified, its certificate filled, saved as the main window saves and
  // converted: what it printed; the saved and exchanged tables in `tablas`.
  Impreso Certificar(const std::string& nombre, XMLNode& guardadas, XMLNode& intercambiadas) {
    Impreso p;
    host.Limpiar();
    Certificacion certificacion;
    EXPECT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
    EXPECT_TRUE(Gestor().ActivarEdificio("Viejo"));
    ImpresorCertificado impresor;
    VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
    prueba::RellenarCertificado(impresor, modelo, Activo(), "Viejo", Carpeta() / "proyectos" / "certificado.html");
    impresor.RellenarListaProducciones(modelo, "Certi");
    for (const VBLE& v : modelo.ListaVariables) p.variables[v.Nombre] = v.Valor;
    p.consumos = modelo.ListaConsumos;

    const fs::path fichero = Carpeta() / "proyectos" / (nombre + ".xml");
    const fs::path intercambio = Carpeta() / "proyectos" / (nombre + "_certi.xml");
    EXPECT_TRUE(TGuardar().GuardarProyectoXML(fichero.string())) << ::testing::PrintToString(host.Textos());
    XMLResults r;
    guardadas = XMLNode::openFileHelper(fichero, "DatosEnergeticosDelEdificio", &r)
                    .getChildNode("DatosPersonalizados")
                    .getChildNode("Vorda")
                    .getChildNode("Tablas");
    const os::Resultado c = prueba::ConvertirCertificado(fichero, intercambio);
    EXPECT_TRUE(c.Correcto()) << c.error << "\n" << c.errores;
    intercambiadas = XMLNode::openFileHelper(intercambio, "DatosEnergeticosDelEdificio", &r).getChildNode("Tablas");
    return p;
  }

  // The hours of the run of the active building: the heat its installations
  // delivered to heating beyond the energy their generators consumed for it
  // in each hour, never below 0 in any hour; and the heat delivered (kWh).
  struct Horas {
    double ambiente = 0, calor = 0;
  };
  Horas HorasDeCalefaccion() {
    Recinto& z = *Activo().GetRecinto(0);
    const SerieHoraria& q = instal::Serie(z, instal::CalefaccionEntregadaHora);
    const SerieHoraria& w = instal::Serie(z, instal::ConsumoCalefaccionHora);
    Horas h;
    for (int k = 1; k <= kHorasAno; ++k) {
      h.ambiente += std::max(static_cast<double>(q[k]) - w[k], 0.0) / 1000.0;
      h.calor += q[k] / 1000.0;
    }
    return h;
  }

  // The heating final energy of the year the run booked by carrier, ambient
  // heat apart (kWh): grid electricity of equipment, fans and pumps, fuels,
  // the default equipment.
  double CalefaccionSinAmbiente() {
    const BaseCalculo& b = Calculo().Base();
    double s = 0;
    for (std::size_t m = 1; m <= 12; ++m)
      s += static_cast<double>(b.ElecEquiposCalefaccion[m]) + b.ElecVentiladoresCalefaccion[m] +
           b.ElecBombasCalefaccion[m] - b.FVCompensadaCalefaccion[m] + b.GasNaturalCalefaccion[m] +
           b.GasoleoCalefaccion[m] + b.GLPCalefaccion[m] + b.CarbonCalefaccion[m] + b.PelletCalefaccion[m] +
           b.BiomasaOtrosCalefaccion[m] + b.DefectoCalefaccion[m];
    return s;
  }

  fs::path tienda_;

 private:
  CalculoLimitesHE1 he1_;
};

// Every share the certificate prints lies in 0..100; the heat pump's share
// of heating is 100 x A / (F + A), A the hours' ambient heat and F the rest
// of heating's final energy, to the printed hundredth; the certificate's
// list books A for the split, and the saved and exchanged tables give the
// split A and its share (or, with no ambient heat, no entry at all).
TEST_F(CuotasQueSeLeen, TiendasCanariasDeCadaUsoTerciario) {
  const auto inicio = std::chrono::steady_clock::now();
  const std::vector<std::string> zonas = ZonasAlfa();
  ASSERT_EQ(zonas.size(), 4u);
  int tiendas = 0, conAmbiente = 0, horasSinAmbiente = 0;
  // Every tertiary item of the use list: 3 .. 14 by profile, 15 the user's own.
  for (int perfil = 3; perfil <= 15; ++perfil)
    for (std::size_t i = 0; i < zonas.size(); ++i) {
      const Lugar& lugar = i % 2 == 0 ? kTenerife : kLasPalmas;
      const std::string nombre = "tienda_" + std::to_string(perfil) + "_" + zonas[i];
      SCOPED_TRACE(nombre + " en " + lugar.municipio);
      ASSERT_NO_FATAL_FAILURE(Tienda(perfil, lugar, zonas[i]));
      XMLNode guardadas, intercambiadas;
      const Impreso p = Certificar(nombre, guardadas, intercambiadas);
      if (HasFatalFailure() || p.variables.empty()) return;
      ++tiendas;
      for (const char* c : kCuotas) {
        ASSERT_TRUE(p.variables.count(c)) << c;
        const double x = Numero(p.variables.at(c));
        EXPECT_TRUE(x >= 0.0 && x <= 100.0) << c << " = " << p.variables.at(c);
      }
      const Horas h = HorasDeCalefaccion();
      const double resto = CalefaccionSinAmbiente();
      const double cuota = resto + h.ambiente > 0.0 ? 100.0 * h.ambiente / (resto + h.ambiente) : 0.0;
      EXPECT_NEAR(Numero(p.variables.at("BCCAL")), cuota, 0.0051) << "A = " << h.ambiente << ", F = " << resto;
      EXPECT_EQ(p.variables.at("TOTCALREN"), p.variables.at("BCCAL"));  // no biomass, no solar heat
      // The split's row of the list, to the kWh.
      int filas = 0;
      for (const CONSUMO& c : p.consumos)
        if (c.Vector == "MEDIOAMBIENTE" && c.Servicio == "CAL") {
          ++filas;
          EXPECT_NEAR(Numero(c.Consumo), h.ambiente, 0.5 + 1e-5 * h.ambiente) << c.Nombre;
        }
      EXPECT_EQ(filas, 1);
      // The monthly table of heating adds its rows to its total.
      const std::array<float, 11> a = TablasMensuales::AnualPorVectores(Activo(), 1, 0);
      double filasTabla = 0;
      for (std::size_t f = 0; f < 10; ++f) {
        EXPECT_GE(a[f], 0.0f) << f;
        filasTabla += a[f];
      }
      EXPECT_NEAR(filasTabla, a[10], 1e-4 * std::max(1.0, static_cast<double>(a[10])));
      // The saved results and the exchange file: the same entry.
      const Entrada guardada = Ambiente(guardadas), intercambiada = Ambiente(intercambiadas);
      EXPECT_EQ(guardada.n, h.ambiente > 0.005 ? 1 : 0);
      EXPECT_EQ(intercambiada.n, guardada.n);
      EXPECT_EQ(intercambiada.energia, guardada.energia);
      EXPECT_EQ(intercambiada.cobertura, guardada.cobertura);
      if (guardada.n == 1) {
        ++conAmbiente;
        EXPECT_NEAR(Numero(guardada.energia), h.ambiente, 0.0051 + 1e-5 * h.ambiente);
        EXPECT_NEAR(Numero(guardada.cobertura), cuota, 0.0051);
      }
      // Hours whose electricity exceeded the heat: they took none.
      Recinto& z = *Activo().GetRecinto(0);
      for (int k = 1; k <= kHorasAno; ++k)
        if (instal::Serie(z, instal::ConsumoCalefaccionHora)[k] > instal::Serie(z, instal::CalefaccionEntregadaHora)[k])
          ++horasSinAmbiente;
    }
  EXPECT_EQ(tiendas, 52);
  // The Canary shops heat little, and some hours' electricity exceeds their
  // heat: the class this guards is there.
  EXPECT_GT(conAmbiente, 0);
  EXPECT_GT(horasSinAmbiente, 0);
  std::cout << "[ cuotas ] " << tiendas << " tiendas, " << conAmbiente << " con energía ambiente, "
            << horasSinAmbiente << " horas con más electricidad que calor, en "
            << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - inicio).count()
            << " s\n";
}

// The shop in Soria heated by «Rend. estacional (refrigerante)» at 1,20: on
// gas as on electricity it takes 1 - 1 / 1,2 of the heat Q it delivers,
// Q / 6, every hour; its share of heating is (Q / 6) / (Q / 1,2 + Q / 6) =
// 16,67 %. The certificate prints it and lists Q / 6, the saved results
// and the exchange file give the unit that energy and that share, the same
// for both fuels.
TEST_F(CuotasQueSeLeen, UnaUnidadEstacionalDeGasComoUnaElectrica) {
  std::map<std::string, std::string> energia;
  for (const char* combustible : {"GasNatural", "Electricidad"}) {
    SCOPED_TRACE(combustible);
    ASSERT_NO_FATAL_FAILURE(Tienda(7, kSoria, "E1"));
    Instalaciones& u = *Activo().GetSistemaResidencial(0)->GetInstalaciones(0);
    ASSERT_EQ(Activo().GetSistemaResidencial(0)->GetTipoSistema(), "Calefaccion+Refrigeracion");
    u.Seleccion = "Rend. estacional (refrigerante)";
    u.CombEst = combustible;
    u.RendCalorEst = 1.2f;
    u.RendFrioEst = 2.5f;
    Activo().InvalidarResultados();
    XMLNode guardadas, intercambiadas;
    const Impreso p = Certificar(std::string("estacional_") + combustible, guardadas, intercambiadas);
    ASSERT_FALSE(p.variables.empty());
    const Horas h = HorasDeCalefaccion();
    ASSERT_GT(h.calor, 100.0);
    const double ambiente = h.calor - h.calor / 1.2;
    EXPECT_NEAR(h.ambiente, ambiente, 1e-4 * ambiente);
    EXPECT_EQ(p.variables.at("BCCAL"), "16,67");
    EXPECT_EQ(p.variables.at("TOTCALREN"), "16,67");
    int filas = 0;
    for (const CONSUMO& c : p.consumos)
      if (c.Vector == "MEDIOAMBIENTE" && c.Servicio == "CAL") {
        ++filas;
        EXPECT_NEAR(Numero(c.Consumo), ambiente, 0.5 + 1e-5 * ambiente) << c.Nombre;
      }
    EXPECT_EQ(filas, 1);
    const Entrada guardada = Ambiente(guardadas), intercambiada = Ambiente(intercambiadas);
    ASSERT_EQ(guardada.n, 1);
    EXPECT_NEAR(Numero(guardada.energia), ambiente, 0.0051 + 1e-5 * ambiente);
    EXPECT_EQ(guardada.cobertura, "16.67");
    EXPECT_EQ(intercambiada.n, 1);
    EXPECT_EQ(intercambiada.energia, guardada.energia);
    EXPECT_EQ(intercambiada.cobertura, guardada.cobertura);
    energia[combustible] = guardada.energia;
  }
  EXPECT_EQ(energia["GasNatural"], energia["Electricidad"]);
}

}  // namespace
