// The installations conserve energy, through the real windows as a
// certifier works: an exchanger or a coil of 0 is refused where it is typed;
// "Eliminar" then "Crear instalación" starts from the panel's design values,
// without a box about fields nobody touched; without "Con equipos por
// defecto" a building with heating demand and no heating system is refused
// with the message that names both ways out, and a proposed split that
// leaves most of the load is named with its uncovered share, which the
// results show; the shop, as mended, certifies with the hot-water fuel its
// boiler's efficiency gives for the demand and the store's losses; a floor
// raised on the "Global" page takes the boiler that served all of it along,
// and its hot water is heated once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_cobertura.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/tests/recorrido/recorrido_prueba.h"

namespace recorrido {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;

class InstalacionesHonradas : public PruebaRecorrido {
 protected:
  void Abrir(const char* fixture) {
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture(fixture, std::string("honradas_") + fixture)));
    ASSERT_TRUE(host.mensajes.empty()) << Mensajes();
  }

  // "Eliminar" of system `n` (from 1), answered "Yes".
  void Eliminar(TTEquipos& v, int n) {
    ASSERT_TRUE(Clic(v, 2 * n - 1));
    host.Responder(rtl::Respuesta::Yes);
    ASSERT_TRUE(Pulsar(v.BBEliminaServicio));
  }
  // From the tree's root, "Crear instalación" of the service item, typology
  // item (when the group offers it) and generator kind.
  static void Crear(TTEquipos& v, int servicio, int tipologia, const char* tipo) {
    ASSERT_TRUE(Clic(v, 0));
    ASSERT_TRUE(ElegirItem(v.RGTipoServicio, servicio));
    if (v.RGTipologiaInstalacion->Visible()) {
      ASSERT_TRUE(ElegirItem(v.RGTipologiaInstalacion, tipologia));
    }
    ASSERT_TRUE(ElegirItem(v.CBRaiz, tipo));
    ASSERT_TRUE(Pulsar(v.BitBtn3));
  }
  // "Con equipos por defecto" of the "Titulo" tab, unticked as the user does.
  void SinEquiposPorDefecto() {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    if (form->PageControl3->ActivePage() != form->TabSheet5) {
      ASSERT_TRUE(ElegirPagina(form->TabSheet5));
    }
    ASSERT_TRUE(form->CBModoCalculoInstDefecto->Visible());
    if (form->CBModoCalculoInstDefecto->Checked()) {
      ASSERT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
    }
    ASSERT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "NO");
  }
  const Instalaciones& Instalacion(int sistema) {
    return *Activo().GetSistemaResidencial(sistema)->GetInstalaciones(0);
  }
  // The block's heating and cooling system deleted, a hot-water boiler and
  // the split the window proposes created in its place.
  void ProponerSplit(TTEquipos& v) {
    ASSERT_NO_FATAL_FAILURE(Eliminar(v, 1));
    ASSERT_NO_FATAL_FAILURE(Crear(v, 3, 0, "1 Caldera"));
    ASSERT_NO_FATAL_FAILURE(Crear(v, 0, 1, "Equipo Split"));
    ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
    EXPECT_EQ(Instalacion(1).Seleccion, "Equipo Split");
  }
  // "Equipos" opened, `cambios` made in it, the boxes so far forgotten, then
  // its "Resultados" tab, where `resultados` looks at the certified window
  // before going back.
  void CertificarTrasCambios(const std::function<void(TTEquipos&)>& cambios,
                             const std::function<void(TResultadosT&)>& resultados) {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_NO_FATAL_FAILURE(cambios(v));
      host.Limpiar();
      ASSERT_TRUE(ElegirPagina(v.TSResultados));
    });
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      ASSERT_NO_FATAL_FAILURE(resultados(r));
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
    EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos", "ResultadosT"}));
  }
};

// The exchanger's efficiency and the coil's area are typed 0: one box says
// the value must be above 0 and names the value kept; the installation and
// the edit keep it, and the results stay.
TEST_F(InstalacionesHonradas, IntercambiadorYSerpentinACeroSeRechazanDondeSeTeclean) {
  ASSERT_NO_FATAL_FAILURE(Abrir("local_comercial.xml"));
  AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_TRUE(Clic(v, 4));
    ASSERT_TRUE(v.GeneradorACS->Visible());
    ASSERT_EQ(Instalacion(1).Distribucion, "Intercamb+Depósito");
    const float eficiencia = Instalacion(1).EfiIntercamb;
    ASSERT_GT(eficiencia, 0.0f);
    struct Caso {
      const char* distribucion;
      const char* edit;
      float Instalaciones::*campo;
      const char* texto;  // the box's text
    };
    for (const Caso& c :
         {Caso{"Intercamb+Depósito", "EfiIntercambACS", &Instalaciones::EfiIntercamb,
               "«Eficiencia intercambiador (%)», debe ser mayor que 0 % y menor o igual que 100 %, se toma un "
               "valor de: "},
          Caso{"Interacumu+lado_generador", "EAintermbDACS", &Instalaciones::AintermbD,
               "«Área intercamb (m2)», debe ser mayor que 0 m2 y menor o igual que 900000 m2, se toma un valor de: "}}) {
      SCOPED_TRACE(c.edit);
      auto* distribucion = v.Buscar<ui::TComboBox>("RBTipoDistriACS");
      ASSERT_NE(distribucion, nullptr);
      if (distribucion->Text() != c.distribucion) {
        ASSERT_TRUE(ElegirItem(distribucion, c.distribucion));
      }
      ASSERT_EQ(Instalacion(1).Distribucion, c.distribucion);
      const float antes = Instalacion(1).*c.campo;
      ASSERT_GT(antes, 0.0f);
      const std::string mostrado = Texto(v, c.edit);
      host.Limpiar();
      Teclear(v, c.edit, "0");
      ASSERT_EQ(host.mensajes.size(), 1u) << Mensajes();
      EXPECT_EQ(host.mensajes[0].titulo, "Se espera un mayor o igual al mínimo");
      EXPECT_EQ(host.mensajes[0].texto.rfind(c.texto, 0), 0u) << host.mensajes[0].texto;
      // The efficiency kept, as the edit shows it.
      if (c.campo == &Instalaciones::EfiIntercamb) {
        EXPECT_EQ(host.mensajes[0].texto, std::string(c.texto) + mostrado + " %");
      }
      EXPECT_EQ(Instalacion(1).*c.campo, antes);
      EXPECT_EQ(Texto(v, c.edit), mostrado);
    }
    ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos"}));
}

// "Eliminar" then "Crear instalación": the new installation starts from the
// panel's design values and the equipment the window sizes for the building,
// not from what the panel showed of the deleted one; no box about fields
// nobody touched.
TEST_F(InstalacionesHonradas, EliminarYCrearEmpiezaConLosValoresDeDiseno) {
  ASSERT_NO_FATAL_FAILURE(Abrir("local_comercial.xml"));
  {
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      // The shop's boiler panel, with values of its own typed into it.
      ASSERT_TRUE(Clic(v, 4));
      Teclear(v, "EfiIntercambACS", "60");
      Teclear(v, "EditUAACS", "3");
      ASSERT_FLOAT_EQ(Instalacion(1).EfiIntercamb, 60.0f);
      ASSERT_NO_FATAL_FAILURE(Eliminar(v, 2));
      ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
      host.Limpiar();
      ASSERT_NO_FATAL_FAILURE(Crear(v, 3, 1, "1 Caldera"));
      EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
      ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
      const Instalaciones& i = Instalacion(1);
      // The design values of the panel.
      EXPECT_EQ(i.Distribucion, "Intercamb+Depósito");
      EXPECT_EQ(i.Alimentacion4, "Alimentación agua red");
      EXPECT_EQ(i.Retorno, "Sin retorno");
      EXPECT_FLOAT_EQ(i.EfiIntercamb, 75.0f);
      EXPECT_FLOAT_EQ(i.TaltaD, 60.0f);
      EXPECT_FLOAT_EQ(i.TbajaD, 45.0f);
      EXPECT_FLOAT_EQ(i.TimpACS, 60.0f);
      // The store the window sizes: the day's litres of one dwelling (the
      // shop is one), its exchanger by the parabola of the volume, and a
      // loss coefficient from the cylinder of height twice its diameter.
      const float litros = resultados::LitrosACSDiaUsados(Activo());
      ASSERT_GT(litros, 0.0f);
      EXPECT_NEAR(i.Volumen, litros, 0.5f);
      const float x = std::min(i.Volumen / 100.0f, 0.3569f / (2 * 0.0051f));
      EXPECT_NEAR(i.AintermbD, -0.0051f * x * x + 0.3569f * x + 0.2701f, 0.01f);
      const float r = std::cbrt(i.Volumen * 0.001f / (6.28f * 2));
      EXPECT_NEAR(i.UA_deposito, 1.01f * (6.28f * r * r + 6.28f * 4 * r * r), 0.02f);
      EXPECT_EQ(Texto(v, "EfiIntercambACS"), "75");
      ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  }

  // The block: its combined boiler (whose file holds no exchanger) deleted,
  // a new one created; the read-only exchanger edit shows the design value.
  form->NuevoProyecto();
  host.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Abrir("bloque_viviendas.xml"));
  ASSERT_EQ(Instalacion(0).EfiIntercamb, 0.0f);
  AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_TRUE(Clic(v, 2));
    ASSERT_TRUE(v.GeneradorMixto->Visible());
    ASSERT_NO_FATAL_FAILURE(Eliminar(v, 1));
    ASSERT_EQ(Activo().NumSistemasResidenciales(), 0);
    host.Limpiar();
    ASSERT_NO_FATAL_FAILURE(Crear(v, 4, 1, "1 Caldera"));
    EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
    ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
    EXPECT_FLOAT_EQ(Instalacion(0).EfiIntercamb, 75.0f);
    EXPECT_GT(Instalacion(0).AintermbD, 0.0f);
    ASSERT_TRUE(v.GeneradorMixto->Visible());
    ASSERT_TRUE(ElegirItem(v.Buscar<ui::TComboBox>("RBTipoDistriMixto"), "Depósito"));
    ASSERT_TRUE(v.Buscar<ui::TEdit>("EfiIntercambMixto")->Visible());
    EXPECT_EQ(Texto(v, "EfiIntercambMixto"), "75");
    ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
  });
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
}

// Without "Con equipos por defecto", the block with its heating system
// deleted (a hot-water boiler in its place) has heating and cooling demand
// and nothing that covers them: the certification is refused with one box
// naming both services and both ways out, and no result is shown.
TEST_F(InstalacionesHonradas, SinSistemaDeCalefaccionNiEquiposPorDefectoSeRechaza) {
  ASSERT_NO_FATAL_FAILURE(Abrir("bloque_viviendas.xml"));
  ASSERT_NO_FATAL_FAILURE(SinEquiposPorDefecto());
  AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    ASSERT_NO_FATAL_FAILURE(Eliminar(v, 1));
    ASSERT_NO_FATAL_FAILURE(Crear(v, 3, 0, "1 Caldera"));
    ASSERT_EQ(Activo().NumSistemasResidenciales(), 1);
    ASSERT_EQ(Activo().GetSistemaResidencial(0)->GetTipoSistema(), "ACS");
    host.Limpiar();
    ASSERT_TRUE(ElegirPagina(v.TSResultados));
  });
  ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  // The results window never comes on screen.
  EXPECT_EQ(modal.Mostrados(), (std::vector<std::string>{"TEquipos"}));
  std::vector<std::string> cajas;
  for (const auto& m : host.mensajes)
    if (m.texto.find("ningún sistema la cubre") != std::string::npos) cajas.push_back(m.texto);
  ASSERT_EQ(cajas.size(), 1u) << Mensajes();
  for (const char* parte : {"tiene demanda de calefacción (", "tiene demanda de refrigeración (",
                            "Añada un sistema de calefacción o marque \"Con equipos por defecto\" en la pestaña "
                            "\"Título\".",
                            "Añada un sistema de refrigeración o marque \"Con equipos por defecto\""})
    EXPECT_NE(cajas[0].find(parte), std::string::npos) << parte << "\n" << cajas[0];
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_NE(form->PageControl1->ActivePage(), form->TSResultados);
}

// The split the window proposes for the block, without default equipment:
// the certification names heating and cooling with the share the split left
// uncovered (the run's yearly figures), and the results show the shares of
// the three services.
TEST_F(InstalacionesHonradas, SplitPropuestoDiceLoQueNoCubre) {
  ASSERT_NO_FATAL_FAILURE(Abrir("bloque_viviendas.xml"));
  ASSERT_NO_FATAL_FAILURE(SinEquiposPorDefecto());
  std::string rotulo;
  bool rotuloVisible = false;
  ASSERT_NO_FATAL_FAILURE(CertificarTrasCambios([&](TTEquipos& v) { ProponerSplit(v); },
                                                [&](TResultadosT& r) {
                                                  rotulo = r.LabelNoCubierta->Caption();
                                                  rotuloVisible = r.LabelNoCubierta->Visible();
                                                }));
  ASSERT_TRUE(Activo().TieneResultados());
  const BaseCalculo b = Activo().GetCalculo()->Base();
  ASSERT_GT(b.DemandaAnualCalefaccion, 0.0f);
  ASSERT_GT(b.DemandaAnualRefrigeracion, 0.0f);
  const float calor = 100.0f * b.NoCubiertaAnualCalefaccion / b.DemandaAnualCalefaccion;
  const float frio = 100.0f * b.NoCubiertaAnualRefrigeracion / b.DemandaAnualRefrigeracion;
  const float acs = 100.0f * b.NoCubiertaAnualACS / b.DemandaAnualACS;
  ASSERT_GT(calor, 5.0f);
  // One message after the certification, naming each service above 5 % with
  // the split's part, the share as the results write it.
  std::vector<std::string> avisos;
  for (const auto& m : host.mensajes)
    if (m.texto.find("Los sistemas no cubren toda la demanda") != std::string::npos) avisos.push_back(m.texto);
  ASSERT_EQ(avisos.size(), 1u) << Mensajes();
  const std::string t = avisos[0];
  EXPECT_NE(t.find("- calefacción: el " + instal::TextoPorcentaje(calor) + " de la demanda queda sin cubrir (sistema "
                   "«Calef+Refrig» («Equipo Split»)"),
            std::string::npos)
      << t;
  if (frio > 5.0f) {
    EXPECT_NE(t.find("- refrigeración: el " + instal::TextoPorcentaje(frio)), std::string::npos) << t;
  }
  EXPECT_EQ(t.find("- ACS:"), std::string::npos) << "the central boiler covers the hot water\n" << t;
  EXPECT_NE(t.find("marque \"Con equipos por defecto\""), std::string::npos) << t;
  // The results' line, with the same shares.
  EXPECT_TRUE(rotuloVisible);
  EXPECT_EQ(rotulo, "Demanda no cubierta por los sistemas: calefacción " + instal::TextoPorcentaje(calor) +
                        ", refrigeración " + instal::TextoPorcentaje(frio) + ", ACS " + instal::TextoPorcentaje(acs));
}

// An electric water heater for the shop whose element is typed at 3 kW,
// below the busiest hour of its draw that the window proposes it for,
// cannot keep its store at the lower set-point: the water it delivers below
// it is uncovered, said once after the certification with the share the
// run gives, and the resistance's warning comes once in the whole run (the
// shop and its reference building).
TEST_F(InstalacionesHonradas, TermoElectricoDiceLoQueNoCalientaUnaVez) {
  ASSERT_NO_FATAL_FAILURE(Abrir("local_comercial.xml"));
  ASSERT_NO_FATAL_FAILURE(CertificarTrasCambios(
      [&](TTEquipos& v) {
        ASSERT_NO_FATAL_FAILURE(Eliminar(v, 2));
        ASSERT_NO_FATAL_FAILURE(Crear(v, 3, 1, "1 Termo electrico"));
        ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
        EXPECT_EQ(Instalacion(1).Seleccion, "1 Termo electrico");
        EXPECT_GT(Instalacion(1).QApoyoEquipo, 3) << "the proposal holds the busiest hour";
        auto* apoyo = v.Buscar<ui::TEdit>("EditACSRApoyo");
        ASSERT_TRUE(ui::prueba::Escribir(apoyo, "3"));
        ui::prueba::Salir(apoyo);
        EXPECT_EQ(Instalacion(1).QApoyoEquipo, 3);
      },
      [](TResultadosT&) {}));
  const BaseCalculo b = Activo().GetCalculo()->Base();
  ASSERT_GT(b.DemandaAnualACS, 0.0f);
  const float acs = 100.0f * b.NoCubiertaAnualACS / b.DemandaAnualACS;
  ASSERT_GT(acs, 5.0f) << "the proposed heater leaves much of the hot water";
  int resistencia = 0, cobertura = 0;
  for (const auto& m : host.mensajes) {
    if (m.texto.find("En algún momento no se consigue la temperatura mínima del ACS") != std::string::npos)
      ++resistencia;
    if (m.texto.find("Los sistemas no cubren toda la demanda") != std::string::npos) {
      ++cobertura;
      EXPECT_NE(m.texto.find("- ACS: el " + instal::TextoPorcentaje(acs) + " de la demanda queda sin cubrir"),
                std::string::npos)
          << m.texto;
    }
  }
  EXPECT_EQ(resistencia, 1) << Mensajes();
  EXPECT_EQ(cobertura, 1) << Mensajes();
  // What the heater delivers is what it burns, and with the uncovered part
  // it is the demand and the store's losses.
  Instalaciones& i = *Activo().GetSistemaResidencial(1)->GetInstalaciones(0);
  EXPECT_FLOAT_EQ(instal::ProduccionACS(i), instal::ConsumoACS(i));
  double perdidas = 0;
  for (std::size_t m = 1; m <= 12; ++m) perdidas += b.PerdidaDepositoACS[m] + b.PerdidaRecirculacionACS[m];
  EXPECT_NEAR(instal::ProduccionACS(i) + b.NoCubiertaAnualACS, b.DemandaAnualACS + perdidas,
              0.01 * b.DemandaAnualACS);
}

// The shop as mended (its hot water a boiler with the store the window
// makes) opens silently and certifies: the hot water's demand is the day's
// litres heated from the mains, its boiler delivers that and the store's
// losses, and burns for it what its efficiency allows.
// The shop's hot-water demand by hand, kWh a year: its floor at 10 m2 a
// person, 55 litres a person and day (the shop's criterion), heated from
// Valencia's monthly mains temperatures to 60 ºC.
double DemandaACSLocal(double suelo) {
  const double litros = suelo / 10.0 * 55.0;
  const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const double red[12] = {10, 11, 12, 13, 15, 17, 19, 20, 18, 16, 13, 11};
  double demanda = 0;
  for (int m = 0; m < 12; ++m) demanda += dias[m] * litros * (60.0 - red[m]) * 4.184 / 3600.0;
  return demanda;
}

TEST_F(InstalacionesHonradas, LocalReparadoCertificaConElCombustibleDeLaCuenta) {
  ASSERT_NO_FATAL_FAILURE(Abrir("local_comercial.xml"));
  const Instalaciones& caldera = Instalacion(1);
  ASSERT_EQ(caldera.Distribucion, "Intercamb+Depósito");
  {
    AlMostrarModal modal;
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      EXPECT_NE(r.COACS.Letra->Caption().substr(2), "0,00");
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSResultados));
  }
  EXPECT_TRUE(host.mensajes.empty()) << Mensajes();
  ASSERT_TRUE(Activo().TieneResultados());
  const BaseCalculo b = Activo().GetCalculo()->Base();

  const double demanda = DemandaACSLocal(420);
  EXPECT_NEAR(b.DemandaAnualACS, demanda, 0.005 * demanda);

  // What the boiler delivers: the demand and the store's losses, less what
  // stayed uncovered.
  double perdidas = 0;
  for (std::size_t m = 1; m <= 12; ++m) perdidas += b.PerdidaDepositoACS[m] + b.PerdidaRecirculacionACS[m];
  Instalaciones& i = *Activo().GetSistemaResidencial(1)->GetInstalaciones(0);
  const double entregado = instal::ProduccionACS(i);
  const double combustible = instal::ConsumoACS(i);
  EXPECT_NEAR(entregado, demanda + perdidas - b.NoCubiertaAnualACS, 0.01 * demanda);
  EXPECT_LT(b.NoCubiertaAnualACS, 0.05 * demanda) << "the shop's boiler covers its hot water";

  // The fuel: what is delivered over an efficiency the boiler's nominal
  // efficiency and its own curves give (loads up to full, water from the
  // mains to the store's set-point plus 5 ºC).
  const calculo& c = *Activo().GetCalculo();
  double minimo = 1e9, maximo = 0;
  for (float x = 0.01f; x <= 1.0001f; x += 0.01f)
    for (float t = 10; t <= caldera.TaltaD + 5.0f; t += 1)
      for (double e : {static_cast<double>(caldera.RendCalor1) * c.CurvaCargaParcialCaldera(x, caldera) *
                       c.CurvaTemperaturaCaldera(t, caldera)}) {
        minimo = std::min(minimo, e);
        maximo = std::max(maximo, e);
      }
  ASSERT_GT(combustible, 0.0);
  EXPECT_GE(entregado / combustible, minimo * 0.999);
  EXPECT_LE(entregado / combustible, maximo * 1.001);
  // The fuel is the month's natural gas for hot water.
  double gas = 0;
  for (std::size_t m = 1; m <= 12; ++m) gas += b.GasNaturalACS[m];
  EXPECT_NEAR(gas, combustible, 1e-3 * combustible);
}

// The shop's floor raised from 420 to 800 m2 on the editor's "Global" page,
// then "Certificación" there: the hot-water boiler, which served the whole
// old floor, serves the whole new one and heats the whole draw once. What
// it delivers, and what stays uncovered, is the demand (800 m2 at 10 m2 a
// person and 55 litres: twice and a bit the old one) and its store's losses;
// no floor is left without a system, and without default equipment nothing
// is charged for what the boiler leaves. Then the same with "Con equipos
// por defecto" ticked: the default equipment is charged what the boiler
// leaves, and no more.
class SueloAumentadoEnLaPaginaGlobal : public InstalacionesHonradas, public ::testing::WithParamInterface<bool> {};

TEST_P(SueloAumentadoEnLaPaginaGlobal, LaCalderaLoSigueYCalientaElACSUnaVez) {
  const bool defecto = GetParam();
  ASSERT_NO_FATAL_FAILURE(Abrir("local_comercial.xml"));
  ASSERT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "NO");
  if (defecto) {
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    if (form->PageControl3->ActivePage() != form->TabSheet5) {
      ASSERT_TRUE(ElegirPagina(form->TabSheet5));
    }
    ASSERT_TRUE(Pulsar(form->CBModoCalculoInstDefecto));
    ASSERT_EQ(Activo().GetDatosGenerales().Equipos_Defecto, "SI");
  }
  ASSERT_EQ(Activo().GetSistemaResidencial(1)->GetSupACS(), 420.0f);
  {
    // The shop's own store typed beside its own 24 kW boiler, so that both
    // stay when the floor grows (the store the window proposed would follow
    // the new floor's draw).
    AlMostrarModal modal;
    modal.Luego("TEquipos", [&](ui::TForm& f) {
      auto& v = dynamic_cast<TTEquipos&>(f);
      ASSERT_TRUE(Clic(v, 4));
      ASSERT_EQ(Activo().GetSistemaResidencial(1)->GetInstalaciones(0)->QcalorCaldera1, 24.0f);
      Teclear(v, "EditVolAcumACS", "2300");
      ASSERT_EQ(Activo().GetSistemaResidencial(1)->GetInstalaciones(0)->Volumen, 2300.0f);
      ASSERT_TRUE(ElegirPagina(v.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSEquipos));
  }
  {
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&](ui::TForm& f) {
      auto& ed = dynamic_cast<TDefEdificio&>(f);
      if (ed.PageControl2->ActivePage() != ed.TabSheet1) {
        ASSERT_TRUE(ElegirPagina(ed.TabSheet1));
      }
      ASSERT_TRUE(ui::prueba::Escribir(ed.ESAcond, "800"));
      ui::prueba::Salir(ed.ESAcond);
      EXPECT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 800.0f);
      EXPECT_EQ(Activo().GetSistemaResidencial(1)->GetSupACS(), 800.0f);
      host.Limpiar();
      ASSERT_TRUE(ElegirPagina(ed.TSResultados));
    });
    modal.Luego("ResultadosT", [&](ui::TForm& f) {
      auto& r = dynamic_cast<TResultadosT&>(f);
      EXPECT_EQ(r.ResultadoCertificacion, Certificacion::Resultado::Completa) << Mensajes();
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    ASSERT_TRUE(ElegirPagina(form->TSGlobales));
  }
  ASSERT_TRUE(Activo().TieneResultados());
  const BaseCalculo b = Activo().GetCalculo()->Base();
  const double demanda = DemandaACSLocal(800);
  EXPECT_NEAR(b.DemandaAnualACS, demanda, 0.005 * demanda);
  Instalaciones& i = *Activo().GetSistemaResidencial(1)->GetInstalaciones(0);
  const double entregado = instal::ProduccionACS(i) + i.CalorDepositosACS;
  EXPECT_NEAR(entregado + b.NoCubiertaAnualACS, b.DemandaAnualACS + instal::PerdidaACS(i), 0.001 * demanda);
  // All of it was the boiler's to heat: what it left is all there is uncovered.
  const auto& cobertura = Activo().GetCalculo()->CoberturaSistemas().at(1);
  EXPECT_NEAR(cobertura.carga[0], b.DemandaAnualACS, 1e-4 * demanda);
  EXPECT_NEAR(cobertura.noCubierta[0], b.NoCubiertaAnualACS, 1e-4 * demanda);
  double cargado = 0;
  for (std::size_t m = 1; m <= 12; ++m) cargado += static_cast<double>(b.DefectoACS[m]) * b.RendACS;
  EXPECT_NEAR(cargado, defecto ? b.NoCubiertaAnualACS : 0.0, 1e-4 * demanda);
  // Said after the certification, without default equipment: the boiler's
  // share, no floor without a system.
  if (!defecto) {
    const std::string aviso = instal::AvisoCobertura(*form->Gestor, {"Viejo"});
    EXPECT_NE(aviso.find("«Caldera de ACS del local»"), std::string::npos) << aviso;
    EXPECT_EQ(aviso.find("superficie sin sistema"), std::string::npos) << aviso;
  }
}

INSTANTIATE_TEST_SUITE_P(EquiposPorDefecto, SueloAumentadoEnLaPaginaGlobal, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Con" : "Sin"; });

}  // namespace
}  // namespace recorrido

namespace recorrido {
namespace {

// The results of the block with the proposed split and no default
// equipment, at the pictures' size: the line of the uncovered shares under
// the service scales, saved under capturas/ to be looked at.
class CapturasInstalacionesHonradas : public InstalacionesHonradas {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X";
    InstalacionesHonradas::SetUp();
  }
};

TEST_F(CapturasInstalacionesHonradas, ResultadosConDemandaNoCubierta) {
  ASSERT_NO_FATAL_FAILURE(Abrir("bloque_viviendas.xml"));
  ASSERT_NO_FATAL_FAILURE(SinEquiposPorDefecto());
  ASSERT_NO_FATAL_FAILURE(CertificarTrasCambios(
      [&](TTEquipos& v) {
        ASSERT_NO_FATAL_FAILURE(ProponerSplit(v));
        v.SetWindowState(ui::wsNormal);
        v.SetBounds(0, 0, 1280, 900);
        v.FormResize(&v);
        EXPECT_FALSE(ui::prueba::Capturar(v, "honradas_split_creado").empty());
      },
      [](TResultadosT& r) {
        r.SetWindowState(ui::wsNormal);
        r.SetBounds(0, 0, 1280, 900);
        r.FormResize(&r);
        EXPECT_TRUE(r.LabelNoCubierta->Visible());
        EXPECT_FALSE(ui::prueba::Capturar(r, "honradas_resultados_no_cubierta").empty());
      }));
}

}  // namespace
}  // namespace recorrido

namespace recorrido {
namespace {

// The shop's hot water made through the systems window in either order: a
// split for cooling, a combined boiler and an electric water heater, both
// fed straight from the collectors. Both orders give the same pumps.
class OrdenDeCreacion : public InstalacionesHonradas {
 protected:
  // The feed box the panel shows set to `alimentacion`.
  static void Alimentar(TTEquipos& v, const char* alimentacion) {
    for (const char* caja : {"RGAlimentacionMixto", "RGAlimentacion", "RGAlimentacion2", "RGAlimentacion3",
                             "RGAlimentacion4"}) {
      auto* c = v.Buscar<ui::TComboBox>(caja);
      if (c != nullptr && c->Visible()) {
        ASSERT_TRUE(ElegirItem(c, alimentacion)) << caja;
        return;
      }
    }
    FAIL() << "no feed box shown";
  }
  static void Mixto(TTEquipos& v) {
    ASSERT_NO_FATAL_FAILURE(Crear(v, 4, 1, "1 Caldera"));
    ASSERT_NO_FATAL_FAILURE(Alimentar(v, "Directo solar intercambiador"));
  }
  static void Termo(TTEquipos& v) {
    ASSERT_NO_FATAL_FAILURE(Crear(v, 3, 1, "1 Termo electrico"));
    ASSERT_NO_FATAL_FAILURE(Alimentar(v, "Directo solar intercambiador"));
  }
  // The run's hot-water pumps, final energy and solar pumps (kWh).
  void Certificar(bool mixtoPrimero, std::vector<double>& r) {
    // The project as the file has it: the second opening leaves the first
    // one's changes unsaved.
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(CopiarFixture("local_comercial.xml", "orden_local.xml")));
    host.Limpiar();
    CertificarTrasCambios(
        [&](TTEquipos& v) {
          for (int s = Activo().NumSistemasResidenciales(); s >= 1; --s) ASSERT_NO_FATAL_FAILURE(Eliminar(v, s));
          ASSERT_NO_FATAL_FAILURE(Crear(v, 1, 1, "Equipo Split"));
          if (mixtoPrimero) {
            ASSERT_NO_FATAL_FAILURE(Mixto(v));
            ASSERT_NO_FATAL_FAILURE(Termo(v));
          } else {
            ASSERT_NO_FATAL_FAILURE(Termo(v));
            ASSERT_NO_FATAL_FAILURE(Mixto(v));
          }
          ASSERT_EQ(Activo().NumSistemasResidenciales(), 3);
        },
        [](TResultadosT&) {});
    const BaseCalculo b = Activo().GetCalculo()->Base();
    double bombas = 0, final = 0;
    for (std::size_t m = 1; m <= 12; ++m) {
      bombas += b.ElecBombasACS[m];
      final += b.EFinalACS[m];
    }
    const DatosGenerales& d = Activo().GetDatosGenerales();
    r = {bombas, final, static_cast<double>(d.WBombRECST) + d.WBombCAPST + d.WBombDEPST};
  }
};

TEST_F(OrdenDeCreacion, LasBombasDelACSNoDependenDelOrden) {
  std::vector<double> a, b;
  ASSERT_NO_FATAL_FAILURE(Certificar(true, a));
  host.Responder(rtl::Respuesta::No);
  ASSERT_NO_FATAL_FAILURE(Certificar(false, b));
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 3u);
  for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], 1e-4 * std::max(std::fabs(a[k]), 1.0)) << k;
}

}  // namespace
}  // namespace recorrido
