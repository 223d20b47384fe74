// Pictures of the systems window (written under build/capturas/).

#include <gtest/gtest.h>

#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using CapturasVentana = CapturasEquiposTest;

TEST_F(CapturasVentana, TresSistemasYElGrupoDeAnadir) {
  EdificioCorrecto();
  Perfil(1);
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera", "Centralizada/Bloque"));
  Instalaciones calefaccion = Instalacion("1 Caldera");
  calefaccion.Emisor = "Radiadores";
  AnadirSistema(Activo(), "Calefaccion", calefaccion);
  Instalaciones frio = Instalacion("Equipo Split");
  frio.Emisor = "Unid.Interior";
  AnadirSistema(Activo(), "Refrigeracion", frio);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(0));
  EXPECT_TRUE(v.CBRaiz->Visible());
  EXPECT_TRUE(v.BitBtn3->Visible());
  EXPECT_GE(v.LVSistemas->Items->Count(), 8);
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_arbol_tres_sistemas").empty());
}

// A hot-water system added by the user to a project read from a file.
TEST_F(CapturasVentana, SistemaDeAcsAnadido) {
  AbrirProyecto("vivienda.xml");
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(0));
  ASSERT_TRUE(ui::prueba::ElegirItem(v.RGTipoServicio, 3));
  ASSERT_TRUE(ui::prueba::ElegirItem(v.CBRaiz, "1 Caldera"));
  ASSERT_TRUE(ui::prueba::Pulsar(v.BitBtn3));
  ASSERT_EQ(Activo().NumSistemasResidenciales(), 2);
  ASSERT_NE(v.LVSistemas->Selected(), nullptr);
  EXPECT_EQ(v.LVSistemas->Selected()->AbsoluteIndex(), 4);
  EXPECT_TRUE(v.GeneradorACS->Visible());
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_acs_anadido").empty());
}

// A combined hot-water and heating boiler with its store and solar feed:
// the panel's store and feed boxes hold the program's lists.
TEST_F(CapturasVentana, CalderaMixtaConDepositoYSolar) {
  EdificioCorrecto();
  Perfil(0);
  Instalaciones i = Instalacion("1 Caldera");
  i.Emisor = "Radiadores";
  i.Distribucion = "Depósito";
  i.Alimentacion = "Directo solar intercambiador";
  AnadirSistema(Activo(), "ACS+Calefaccion", i);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  ASSERT_TRUE(v.GeneradorMixto->Visible());
  const auto* deposito = v.Buscar<ui::TComboBox>("RBTipoDistriMixto");
  const auto* alimentacion = v.Buscar<ui::TComboBox>("RGAlimentacionMixto");
  ASSERT_NE(deposito, nullptr);
  ASSERT_NE(alimentacion, nullptr);
  EXPECT_EQ(deposito->Text(), "Depósito");
  EXPECT_EQ(alimentacion->Text(), "Directo solar intercambiador");
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_mixto_deposito_solar").empty());
}

// Fan-coils split into like emitters: the count of emitters a unit has
// beside the units' count, where the fans' data show, on the heating and
// the combined hot-water and heating panels.
TEST_F(CapturasVentana, FancoilsEnVariosEmisores) {
  EdificioCorrecto();
  Perfil(3);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.Modo_Vision = "Completo";
  Activo().SetDatosGenerales(d);
  for (const char* servicio : {"Calefaccion", "ACS+Calefaccion"}) {
    Instalaciones i = Instalacion("1 Caldera", "Centralizada/Bloque");
    i.Emisor = "Fancoil";
    i.Distribucion = "Con colector";
    i.TipoGenerador1 = "Condensacion";
    i.QcalorCaldera1 = 3000;
    i.RendCalor1 = 0.95f;
    i.NEmisores = 3;
    i.CaudalVent = 300000;
    i.SaltoPVent = 125;
    i.rendVent = 0.6f;
    AnadirSistema(Activo(), servicio, i);
  }
  TTEquipos& v = Abrir();
  const struct {
    int item;
    const char* emisores;
    const char* foto;
  } paneles[] = {{2, "NemisoresCale", "equipos_fancoils_calefaccion"}, {4, "NemisoresMixto", "equipos_fancoils_mixto"}};
  for (const auto& p : paneles) {
    SCOPED_TRACE(p.emisores);
    ASSERT_TRUE(Clic(p.item));
    const auto* n = v.Buscar<ui::TEdit>(p.emisores);
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->Visible());
    EXPECT_EQ(n->Text(), "3");
    EXPECT_FALSE(ui::prueba::Capturar(v, p.foto).empty());
  }
}

}  // namespace
}  // namespace equipos::prueba
