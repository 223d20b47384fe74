// The system tree in the window and the showing of the selected node; the
// installation the service panel stores into.

#include <gtest/gtest.h>

#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Pulsar;
using V = std::vector<std::string>;

using ArbolSistemasVentana = VentanaEquiposTest;
using MostrarSistema = VentanaEquiposTest;
using DestinoPanel = VentanaEquiposTest;

TEST_F(ArbolSistemasVentana, CuatroNodosResidencialesConElUltimoElegido) {
  DatosGenerales d = Activo().GetDatosGenerales();
  d.Equipos_Defecto = "";
  d.TipoVentilacion2 = "Mecanica";
  d.ManejoVentanas2 = "Abiertas";
  d.Recuperador = "No";
  Activo().SetDatosGenerales(d);
  TTEquipos& v = Abrir();
  EXPECT_EQ(Arbol(), (V{"Edificio", "Ventilación Mecánica", "Ventanas Abiertas noche verano", "Sin recuperador"}));
  ASSERT_NE(v.LVSistemas->Selected(), nullptr);
  EXPECT_EQ(v.LVSistemas->Selected()->AbsoluteIndex(), 3);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(v.LVSistemas->Items->Item(i)->Expanded() || i > 0);
}

TEST_F(ArbolSistemasVentana, AvisoDeCoherenciaSoloEnTerciario) {
  EdificioCorrecto();
  DatosGenerales d = Activo().GetDatosGenerales();
  d.ManejoVentilacion = "TomaUT";
  Activo().SetDatosGenerales(d);
  Instalaciones ins = Instalacion("1 Caldera");
  ins.Emisor = "Fancoil + Sist.Vent.";
  AnadirSistema(Activo(), "Calefaccion", ins);
  Perfil(2);
  TTEquipos& v = Abrir();
  EXPECT_FALSE(v.PCongruente->Visible()) << "residential";
  ventana.reset();
  Perfil(3);
  ASSERT_EQ(form->ComprobarDatosProyecto(),
            "La definición de equipos debe ser coherente con el sistema de ventilación definido.");
  TTEquipos& w = Abrir();
  EXPECT_TRUE(w.PCongruente->Visible());
  ventana.reset();
  // An earlier failing row: the check still ends with the ventilation row.
  Activo().GetRecinto(0)->Suelo_habitable_m2 = 0;
  TTEquipos& x = Abrir();
  EXPECT_TRUE(x.PCongruente->Visible());
}

TEST_F(MostrarSistema, NodoDeVentilacionMuestraLaVentilacion) {
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera"));
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  EXPECT_EQ(v.SistemaMostrado, 1);
  EXPECT_FALSE(v.GBVentilacion->Visible());
  ASSERT_TRUE(Clic(3));
  EXPECT_TRUE(v.GBVentilacion->Visible());
  EXPECT_FALSE(v.RGTipoServicio->Visible());
  EXPECT_FALSE(v.GroupBox4->Visible());
  EXPECT_EQ(v.SistemaMostrado, 1);
}

TEST_F(MostrarSistema, NodoEdificioMuestraLosControlesDeAnadir) {
  Perfil(0);
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera"));
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  ASSERT_TRUE(v.GeneradorACS->Visible());
  ASSERT_TRUE(Clic(0));
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{v.GeneradorACS, v.GeneradorMixto, v.GeneradorCale,
                                                              v.GeneradorRefri, v.GeneradorCaleRefri, v.GeneradorT,
                                                              v.PBombas, v.GroupBox4, v.Label18, v.Label251})
    EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_TRUE(v.BitBtn3->Visible());
  EXPECT_TRUE(v.CBRaiz->Visible());
  EXPECT_TRUE(v.RGTipoServicio->Visible());
  EXPECT_FALSE(v.RGTipologiaInstalacion->Visible()) << "a single-family house gets individual installations";
  EXPECT_EQ(v.RGTipologiaInstalacion->ItemIndex(), 1);
  EXPECT_EQ(v.CBRaiz->ItemIndex(), 0);
  EXPECT_EQ(v.CBRaiz->Text(), "1 Calentador");
  EXPECT_EQ(v.SistemaMostrado, 1) << "the building node keeps the shown system";
  EXPECT_TRUE(v.PanelListo);

  ventana.reset();
  Perfil(1);
  TTEquipos& w = Abrir();
  ASSERT_TRUE(Clic(0));
  EXPECT_TRUE(w.RGTipologiaInstalacion->Visible());
  ASSERT_TRUE(ElegirItem(w.RGTipoServicio, 2));
  EXPECT_EQ(w.CBRaiz->Text(), "1 Caldera");
  ASSERT_TRUE(ElegirItem(w.RGTipologiaInstalacion, 0));
  EXPECT_EQ(w.CBRaiz->Items->Count(), 5);
}

TEST_F(MostrarSistema, TodosLosServiciosQuedaEnLaPosicion5) {
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera"));
  AnadirSistema(Activo(), "ACS+Calefaccion+Refrigeracion", Instalacion("1 BC aire-agua"), 321);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  EXPECT_EQ(v.RGTipoServicio->ItemIndex(), 3);
  ASSERT_TRUE(Clic(4));
  EXPECT_EQ(v.RGTipoServicio->ItemIndex(), 5);
  EXPECT_TRUE(v.GeneradorT->Visible());
  EXPECT_FALSE(v.GeneradorMixto->Visible());
  EXPECT_FALSE(v.GeneradorACS->Visible());
  EXPECT_TRUE(v.EAcondSistemaT->Visible());
  EXPECT_TRUE(v.LT->Visible());
  EXPECT_EQ(v.EAcondSistemaT->Text(), "321,00");
  EXPECT_EQ(v.CBRaizT->Text(), "1 BC aire-agua");
  EXPECT_EQ(v.CBRaiz->Items->Count(), 0) << "position 5 offers no service to add";
  EXPECT_EQ(Activo().GetSistemaResidencial(1)->GetInstalaciones(0)->ServicioInstalacion,
            "ACS+Calefaccion+Refrigeracion");
}

TEST_F(MostrarSistema, AreaServidaYServicioDesconocido) {
  AnadirSistema(Activo(), "Calefaccion+Refrigeracion", Instalacion("1 BC aire-agua"), 5, 7, 1234.567f, "Sala");
  AnadirSistema(Activo(), "Ventilacion", Instalacion("1 Caldera"));
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(1));
  EXPECT_EQ(v.NombreSistema->Text(), "Sala");
  EXPECT_TRUE(v.EAcondSistemaCalefRefrig->Visible());
  EXPECT_EQ(v.EAcondSistemaCalefRefrig->Text(), "1234,57");
  EXPECT_EQ(v.EAcondSistemaCalef->Text(), "7,00");
  EXPECT_EQ(v.RGTipoServicio->ItemIndex(), 0);
  ASSERT_TRUE(Clic(3));
  for (ui::TEdit* e : {v.EAcondSistemaACS, v.EAcondSistemaACSCalefac, v.EAcondSistemaCalef, v.EAcondSistemaRefrig,
                       v.EAcondSistemaCalefRefrig, v.EAcondSistemaT})
    EXPECT_FALSE(e->Visible()) << e->Name();
  EXPECT_EQ(v.RGTipoServicio->ItemIndex(), 0) << "an unknown service keeps the position";
}

TEST_F(MostrarSistema, MostrarYCambiarDeSistemaNoBorraResultados) {
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera"));
  AnadirSistema(Activo(), "Calefaccion", Instalacion("1 Caldera"));
  AnadirSistema(Activo(), "ACS+Calefaccion+Refrigeracion", Instalacion("1 BC aire-agua"));
  // Written by the program: the panel each installation is shown in.
  Activo().GetSistemaResidencial(0)->GetInstalaciones(0)->ServicioInstalacion = "ACS";
  TTEquipos& v = Abrir();
  Activo().MarcarConResultados();
  for (int nodo : {2, 4, 6, 1, 0, 5, 2}) {
    ASSERT_TRUE(Clic(nodo));
    EXPECT_TRUE(Activo().TieneResultados()) << "node " << nodo;
  }
  EXPECT_EQ(form->EdicionActiva, "Si");
  // A touch of a panel control outside a fill clears them.
  v.ENEquiposMixtoClick(nullptr);
  EXPECT_FALSE(Activo().TieneResultados());
}

TEST_F(MostrarSistema, ModoSimplificadoConSusBotones) {
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera"));
  Modo("Simplificado");
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  EXPECT_TRUE(v.SBOjoAbierto->Visible());
  EXPECT_FALSE(v.SBOjocerrado->Visible());
  EXPECT_FALSE(v.SpeedButton16->Visible());
  EXPECT_TRUE(v.CeldaBomba(1, 1)->ReadOnly());
  EXPECT_EQ(v.CeldaBomba(1, 1)->Color(), ui::clSilver);
  ASSERT_TRUE(Pulsar(v.SBOjoAbierto));
  EXPECT_TRUE(v.VerDetallesSistema);
  EXPECT_TRUE(v.SBOjocerrado->Visible());
  EXPECT_FALSE(v.SBOjoAbierto->Visible());
  ASSERT_TRUE(Clic(2));
  EXPECT_TRUE(v.SBOjocerrado->Visible());
  ASSERT_TRUE(Pulsar(v.SBOjocerrado));
  EXPECT_FALSE(v.VerDetallesSistema);
  ASSERT_TRUE(ElegirItem(v.RGModo_Vision2, 1));
  EXPECT_FALSE(v.SBOjoAbierto->Visible());
  EXPECT_FALSE(v.SBOjocerrado->Visible());
  EXPECT_TRUE(v.SpeedButton16->Visible());
  EXPECT_FALSE(v.CeldaBomba(1, 1)->ReadOnly());
}

TEST_F(DestinoPanel, ElRegistroSeBorraAlCambiarDeEdificioYAlBorrar) {
  EdificioCorrecto();
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera"));
  AnadirSistema(Activo(), "Calefaccion", Instalacion("1 Caldera"));
  form->DuplicarEdificio();
  form->Gestor->ActivarEdificio("Viejo");
  ListaPrincipal();
  TTEquipos& v = Abrir();
  EXPECT_EQ(v.Destino(), TTEquipos::DestinoPanel{}) << "nothing shown yet";
  EXPECT_EQ(v.InstalacionDestino(), nullptr);
  ASSERT_TRUE(Clic(4));
  EXPECT_EQ(v.Destino(), (TTEquipos::DestinoPanel{&Activo(), 2, 1}));
  EXPECT_EQ(v.InstalacionDestino(), Activo().GetSistemaResidencial(1)->GetInstalaciones(0));
  ASSERT_TRUE(ElegirItem(v.RGEdificio, 1));
  ASSERT_TRUE(form->Gestor->EsActivo("Mejora_1"));
  // The switch shows the node at the same place (the second system of the copy).
  EXPECT_EQ(v.Destino(), (TTEquipos::DestinoPanel{&Activo(), 2, 1}));
  ASSERT_TRUE(Clic(3));  // ventilation
  EXPECT_EQ(v.Destino().sistema, 2) << "a ventilation node does not change the record";
  ASSERT_TRUE(Clic(0));
  ASSERT_TRUE(ElegirItem(v.RGEdificio, 0));
  EXPECT_EQ(v.Destino(), TTEquipos::DestinoPanel{}) << "the switch clears the record";
  ASSERT_TRUE(Clic(2));
  ASSERT_NE(v.InstalacionDestino(), nullptr);
  ASSERT_TRUE(v.SBBorrar->Enabled());
  host.responder = [](const rtl::RecordingHost::MensajeMostrado&) { return rtl::Respuesta::Yes; };
  Pulsar(v.SBBorrar);
  EXPECT_EQ(v.Destino(), TTEquipos::DestinoPanel{}) << "the deletion clears the record";
}

TEST_F(DestinoPanel, UnNumeroDeSistemaViejoNoAlcanzaNada) {
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera"));
  TTEquipos& v = Abrir();
  EXPECT_EQ(v.SistemaNumero(0), nullptr);
  EXPECT_EQ(v.SistemaNumero(2), nullptr);
  EXPECT_EQ(v.InstalacionNumero(1, 2), nullptr);
  EXPECT_NE(v.InstalacionNumero(1, 1), nullptr);
  v.SistemaActual = 5;
  v.InstalacionActual = 1;
  v.SeleccionarNodoSistema(0);
  // A stale number shows no system and changes nothing.
  EXPECT_NO_THROW(v.LVSistemasClick(nullptr));
}

}  // namespace
}  // namespace equipos::prueba
