// The printed page of each studied measure says what the trend page of the
// results window says of it: the same final energy, non-renewable primary
// energy and emissions, the same savings and letters, and its demand; the
// rows of each page add up to its total. The generator and photovoltaic
// measures of the study's table on the road's shop under 10 kWp, the block
// of dwellings under 3 kWp and the shop all electric under 50 kWp (where
// the last photovoltaic measure covers all it uses and is not rated), each
// studied as the window studies them, three at a time.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/engine/resultados/tests/proyectos_recorrido.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "app/reports/tests/impresion_prueba.h"
#include "app/ui/results/reglas_mejoras.h"

namespace {

using Medida = EstudioMejoras::Medida;
namespace rm = reglas_mejoras;

// A figure as the window or the page writes it (decimal comma); none for
// any other text.
std::optional<double> Cifra(std::string t) {
  for (char& c : t)
    if (c == ',') c = '.';
  try {
    std::size_t fin = 0;
    const double v = std::stod(t, &fin);
    return fin == t.size() ? std::optional<double>(v) : std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
}

struct Proyecto {
  const char* nombre;
  const char* fichero;
  const char* clima;
  bool todoElectrico;
  float kWp;
};

class PaginaMedidaIgualQueVentana : public prueba::ProyectosDelRecorrido,
                                    public ::testing::WithParamInterface<Proyecto> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CopiarDatos({GetParam().clima}));
    for (const char* t : impresion::prueba::kFicherosDeImpresion) ASSERT_TRUE(CopiarDeLaConstruccion(t)) << t;
    rtl::FijarCarpetaPrograma(Carpeta());
    ASSERT_NO_FATAL_FAILURE(AbrirDelRecorrido(GetParam().fichero));
    if (GetParam().todoElectrico) prueba::LocalTodoElectrico(Viejo());
    prueba::Fotovoltaica(Viejo(), GetParam().kWp);
  }
  void TearDown() override { rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable()); }
  Edificio& Viejo() { return *Gestor().GetEdificio("Viejo"); }
  void Seleccionar(const std::vector<int>& medidas) {
    EstudioModificaciones e = Viejo().GetEstudioModificaciones();
    e.Seleccionada().fill(0.0f);
    for (int n : medidas) e.Seleccionada()[static_cast<std::size_t>(n)] = 1.0f;
    Viejo().SetEstudioModificaciones(e);
  }
};

TEST_P(PaginaMedidaIgualQueVentana, CadaPaginaDiceLoQueLaVentana) {
  std::vector<int> medidas, fotovoltaicas;
  for (const Medida& m : EstudioMejoras::Medidas()) {
    bool fotovoltaica = false;
    for (const EstudioMejoras::Valor& v : m.valores)
      fotovoltaica = fotovoltaica || v.campo == &BaseCalculo::MejoraFotovoltaica;
    if (m.servicio != EstudioMejoras::Servicio::Ninguno || fotovoltaica) medidas.push_back(m.numero);
    if (fotovoltaica) fotovoltaicas.push_back(m.numero);
  }
  ASSERT_EQ(medidas.size(), 16u);
  {
    Certificacion certificacion;
    ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
  }
  for (std::size_t i = 0; i < medidas.size(); i += 3) {
    Seleccionar(std::vector<int>(medidas.begin() + static_cast<std::ptrdiff_t>(i),
                                 medidas.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, medidas.size()))));
    ASSERT_EQ(EstudioMejoras().Ejecutar(), EstudioMejoras::Resultado::Completo)
        << ::testing::PrintToString(host.Textos());
  }
  // Every measure current: one page each, in ascending number, filled as
  // the print fills them after its compliance check.
  Seleccionar(medidas);
  ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  const cumplimiento::ComprobacionHE1 he1 = cumplimiento::ComprobarHE1(Viejo(), "Viejo");
  ASSERT_TRUE(he1.comprobado) << he1.motivo;
  ImpresorCertificado impresor;
  VORDA_TO_MODELOCERTIFICADO modelo("plantilla.html");
  modelo.NombreDocumento(Carpeta() / "proyectos" / "local.html");
  impresor.RellenarVariablesCertificado(modelo, "EXISTENTES");
  ASSERT_EQ(modelo.ListaMejoras.size(), medidas.size());

  const EstudioModificaciones& estudio = Viejo().GetEstudioModificaciones();
  const auto vigente = [this](int n) { return Viejo().CasoEstudioVigente(n); };
  std::array<std::array<rm::Etiqueta, EstudioModificaciones::NumMedidas>, rm::kNumFilas> ventana;
  for (int f = 0; f < rm::kNumFilas; ++f)
    ventana[static_cast<std::size_t>(f)] = rm::DibujarTendencias(
        estudio, f, vigente,
        reglas_resultados::EscalasEdificio(Viejo().GetCalculo()->Base(), Viejo().GetDatosGenerales().ModoTrabajo));
  const bool terciario = Viejo().GetDatosGenerales().PerfilUso >= 3;
  int sinCalificar = 0;
  for (std::size_t k = 0; k < medidas.size(); ++k) {
    const int n = medidas[k];
    const auto i = static_cast<std::size_t>(n);
    SCOPED_TRACE("medida " + std::to_string(n));
    std::map<std::string, std::string> pagina;
    for (const VBLE& v : modelo.ListaMejoras[k].Variables) pagina[v.Nombre] = v.Valor;
    auto enPagina = [&](const char* nombre) {
      EXPECT_TRUE(pagina.count(nombre)) << nombre;
      return Cifra(pagina[nombre]);
    };
    auto enVentana = [&](int fila) { return ventana[static_cast<std::size_t>(fila)][i].texto; };
    // The demand, rated or not: the window's row is the sum of the page's
    // heating and cooling and the hot water.
    ASSERT_TRUE(Cifra(enVentana(0)));
    const double acs = estudio.DemandaTotal()[i] - estudio.DemandaCale()[i] - estudio.DemandaRef()[i];
    // Three figures each rounded to the cent: within 0,015.
    EXPECT_NEAR(*Cifra(enVentana(0)), enPagina("DEMC").value_or(-1e9) + enPagina("DEMR").value_or(-1e9) + acs, 0.0151);
    EXPECT_EQ(pagina["DEMGLCAL"], pagina["DEMC"]);
    if (EstudioMejoras::SinCalificacion(estudio, n)) {
      ++sinCalificar;
      for (int f = 2; f < rm::kNumFilas; ++f) EXPECT_EQ(enVentana(f), EstudioMejoras::kSinCalificacion) << f;
      for (const char* v : {"PRITF", "PRIT", "CO2T", "CO2GL"}) EXPECT_EQ(pagina[v], "-") << v;
      for (const char* v : {"PRITW", "CO2TW"}) EXPECT_EQ(pagina[v], "-") << v;
      EXPECT_NE(pagina["MEJORASDATOS"].find(TextoHTML(estudio.MotivoSinCalificacion[i])), std::string::npos)
          << pagina["MEJORASDATOS"];
      continue;
    }
    // Final energy, non-renewable primary energy, emissions: the window's
    // figure and saving are the page's total and its saving.
    struct Total {
      int fila;
      const char* valor;
      const char* ahorro;
    };
    for (const Total& t : {Total{2, "PRITF", "DIFPRITF"}, Total{4, "PRIT", "DIFPRIT"}, Total{6, "CO2T", "DIFCO2T"}}) {
      SCOPED_TRACE(t.valor);
      ASSERT_TRUE(Cifra(enVentana(t.fila))) << enVentana(t.fila);
      EXPECT_NEAR(*Cifra(enVentana(t.fila)), enPagina(t.valor).value_or(-1e9), 0.0051);
      // "d<BR>(p%)": the window's row below shows p.
      const std::string& a = pagina[t.ahorro];
      const std::size_t abre = a.find('('), cierra = a.find("%)");
      ASSERT_TRUE(abre != std::string::npos && cierra != std::string::npos) << a;
      const auto porcentaje = Cifra(a.substr(abre + 1, cierra - abre - 1));
      ASSERT_TRUE(porcentaje && Cifra(enVentana(t.fila + 1))) << a << " / " << enVentana(t.fila + 1);
      EXPECT_NEAR(*porcentaje, *Cifra(enVentana(t.fila + 1)), 0.0051);
    }
    // The letters: the window's "L figure" beside the page's letter and total.
    for (const auto& [fila, letra, valor] : {std::tuple{8, "CO2TW", "CO2T"}, std::tuple{9, "PRITW", "PRIT"}}) {
      EXPECT_EQ(enVentana(fila), pagina[letra] + " " + pagina[valor]) << fila;
    }
    // Each page's rows add up to its total within their rounding (five
    // rows of half a hundredth).
    for (const std::array<const char*, 6>& c :
         {std::array<const char*, 6>{"PRICF", "PRIRF", "PRIACSF", "PRIILUF", "PRIVENF", "PRITF"},
          std::array<const char*, 6>{"PRIC", "PRIR", "PRIACS", "PRIILU", "PRIVEN", "PRIT"},
          std::array<const char*, 6>{"CO2C", "CO2R", "CO2ACS", "CO2ILU", "CO2VEN", "CO2T"}}) {
      double filas = 0;
      for (std::size_t f = 0; f < 5; ++f)
        if (f != 3 || terciario) filas += enPagina(c[f]).value_or(-1e9);
      EXPECT_NEAR(filas, enPagina(c[5]).value_or(1e9), 0.026) << c[5];
    }
  }
  // Under 50 kWp the shop all electric is rated, and not with 10 kWp more:
  // its biggest photovoltaic measure. The others are rated.
  EXPECT_EQ(EstudioMejoras::SinCalificacion(estudio, fotovoltaicas.back()), GetParam().todoElectrico);
  if (!GetParam().todoElectrico) {
    EXPECT_EQ(sinCalificar, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Recorrido, PaginaMedidaIgualQueVentana,
    ::testing::Values(Proyecto{"Local10", "local_comercial.xml", "databaseCTE/ZonaB3.met", false, 10},
                      Proyecto{"Bloque3", "bloque_viviendas.xml", "databaseCTE/ZonaD3.met", false, 3},
                      Proyecto{"LocalTodoElectrico50", "local_comercial.xml", "databaseCTE/ZonaB3.met", true, 50}),
    [](const ::testing::TestParamInfo<Proyecto>& i) { return std::string(i.param.nombre); });

}  // namespace
