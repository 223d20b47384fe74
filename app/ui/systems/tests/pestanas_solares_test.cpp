// The two solar tabs of the systems window, used as a user does: what they
// show, what a store writes into the building, the scheme and the sizing.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "platform/rtl/numeros.h"
#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using ui::TEdit;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Enfocar;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

// Names the members of the general record in which two copies differ.
std::vector<std::string> GeneralesDistintos(const DatosGenerales& a, const DatosGenerales& b) {
  std::vector<std::string> r;
#define PV_CAMPO(c) \
  if (!(a.c == b.c)) r.push_back(#c);
  PV_CAMPO(Existe_fotovoltaica) PV_CAMPO(Uso_fotovoltaico) PV_CAMPO(Aporte_fotovoltaico_kwh_ano)
  PV_CAMPO(PotPico_FV) PV_CAMPO(PotPico_FV2) PV_CAMPO(PotPico_FV3) PV_CAMPO(Super_FV) PV_CAMPO(Super_FV2)
  PV_CAMPO(Super_FV3) PV_CAMPO(Az_FV) PV_CAMPO(Az_FV2) PV_CAMPO(Az_FV3) PV_CAMPO(Incli_FV) PV_CAMPO(Incli_FV2)
  PV_CAMPO(Incli_FV3) PV_CAMPO(PSuciedad_FV) PV_CAMPO(PTcelula_FV) PV_CAMPO(PConversor_FV)
  PV_CAMPO(Aporte_solar_tanto_por_cien) PV_CAMPO(N_colec_term) PV_CAMPO(Sup_colec_term) PV_CAMPO(Incli_colec_term)
  PV_CAMPO(Azimut_colec_term) PV_CAMPO(AA_colec_term) PV_CAMPO(BB_colec_term) PV_CAMPO(CC_colec_term)
  PV_CAMPO(Tipo_Inst_ST) PV_CAMPO(Volumen_Dep_ST) PV_CAMPO(LD_Dep_ST) PV_CAMPO(UA_Dep_ST) PV_CAMPO(Caudal_Col_ST)
  PV_CAMPO(PerdP_Col_ST) PV_CAMPO(Caudal_Dep_ST) PV_CAMPO(PerdP_Dep_ST) PV_CAMPO(Caudal_Rec_ST)
  PV_CAMPO(PerdP_Rec_ST) PV_CAMPO(Efi_Inter_ST) PV_CAMPO(Long_Tub_ST) PV_CAMPO(PerdCalor_Tub_ST)
  PV_CAMPO(Control_Tmin_ST) PV_CAMPO(Area_Serp_ST) PV_CAMPO(Modo_Vision) PV_CAMPO(PerfilUso)
  PV_CAMPO(DemandaDiariaAcs)
#undef PV_CAMPO
  if (r.empty() && !(a == b)) r.push_back("(otros miembros)");
  return r;
}

using Nombres = std::vector<std::string>;

// Madrid, D3, with its weather year read by the building's calculation object.
bool LeerClimaD3(Edificio& e) {
  Localizacion l = e.GetLocalizacion();
  l.ZonaClimatica = "D3";
  l.Provincia = "Madrid";
  l.asnm = 657;
  e.SetLocalizacion(l);
  calculo* c = e.GetCalculo();
  return c != nullptr && c->LeerFicheroMet();
}

class PestanasSolares : public VentanaEquiposTest {
 protected:
  TEdit* Edit(const std::string& nombre) {
    auto* e = ventana->Buscar<TEdit>(nombre);
    EXPECT_NE(e, nullptr) << nombre;
    return e;
  }
  std::string Texto(const std::string& nombre) { return Edit(nombre)->Text(); }
  std::string Fichero() const {
    return (std::filesystem::temp_directory_path() / ("pv_solares_" + std::to_string(::getpid()) + ".xml")).string();
  }
  // "Guardar" of the toolbar, the project written to a temporary file.
  void Guardar() {
    host.FicheroGuardar(Fichero());
    ASSERT_TRUE(Pulsar(ventana->SBGuardar));
    std::filesystem::remove(Fichero());
  }
  // Collector data that differ in every member from the fixture's.
  static void OtrosColectores(DatosGenerales& d) {
    d.N_colec_term = 20;
    d.Sup_colec_term = 1.75f;
    d.Incli_colec_term = 35;
    d.Azimut_colec_term = -15;
    d.AA_colec_term = 0.623f;
    d.BB_colec_term = 0.991f;
    d.CC_colec_term = 0.01f;
    d.Tipo_Inst_ST = 3;
    d.Volumen_Dep_ST = 2625;
    d.LD_Dep_ST = 2.5f;
    d.UA_Dep_ST = 9.87f;
    d.Caudal_Col_ST = 1750;
    d.Caudal_Dep_ST = 1700;
    d.Caudal_Rec_ST = 400;
    d.Area_Serp_ST = 8.75f;
    d.Aporte_solar_tanto_por_cien = 66.6f;
  }
  // A hot-water system fed by the solar-thermal installation (scheme item 0).
  void AcsSolar() {
    Instalaciones acs = InstalacionValida("1 Caldera");
    acs.Distribucion = "Intercamb+Depósito";
    acs.Alimentacion4 = "Directo solar intercambiador";
    acs.Retorno = "Sin retorno";
    AnadirSistema(Activo(), "ACS", acs);
  }
};

// --- Save without visiting the tabs -------------------------------------------------

using SolarSinRellenar = PestanasSolares;

TEST_F(SolarSinRellenar, GuardarTrasVerSoloLaCalefaccionNoCambiaLosDatosSolares) {
  AbrirProyecto("vivienda.xml");
  const DatosGenerales antes = Activo().GetDatosGenerales();
  ASSERT_EQ(antes.Az_FV, 12.6f);
  ASSERT_EQ(antes.N_colec_term, 8);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(2));
  ASSERT_TRUE(v.GeneradorCale->Visible());
  Guardar();
  EXPECT_EQ(GeneralesDistintos(antes, Activo().GetDatosGenerales()), Nombres{});
  // Duplicating stores the tabs as well.
  EdificioCorrecto();
  const DatosGenerales correcto = Activo().GetDatosGenerales();
  ASSERT_TRUE(Pulsar(v.SBDuplicar));
  EXPECT_EQ(GeneralesDistintos(correcto, form->Gestor->activo->GetDatosGenerales()), Nombres{});
}

TEST_F(SolarSinRellenar, TrasCambiarDeEdificioCadaUnoGuardaLoSuyo) {
  EdificioCorrecto();
  DatosGenerales a = Activo().GetDatosGenerales();
  a.N_colec_term = 8;
  a.Sup_colec_term = 2.1f;
  a.Tipo_Inst_ST = 1;
  a.Volumen_Dep_ST = 1200;
  a.UA_Dep_ST = 6.75f;
  a.Caudal_Col_ST = 806.4f;
  a.Aporte_solar_tanto_por_cien = 12.36f;
  Activo().SetDatosGenerales(a);
  form->DuplicarEdificio();
  DatosGenerales b = Activo().GetDatosGenerales();
  OtrosColectores(b);
  Activo().SetDatosGenerales(b);
  const DatosGenerales antesB = Activo().GetDatosGenerales();
  form->Gestor->ActivarEdificio("Viejo");
  ListaPrincipal();
  const DatosGenerales antesA = Activo().GetDatosGenerales();
  ASSERT_NE(GeneralesDistintos(antesA, antesB), Nombres{});

  TTEquipos& v = Abrir();
  v.TabSheet3->SetTabVisible(true);
  ASSERT_TRUE(ElegirPagina(v.TabSheet3));
  EXPECT_EQ(Texto("EditNcolectores"), "8");
  ASSERT_TRUE(ElegirPagina(v.TabSheet1));
  ASSERT_TRUE(ElegirItem(v.RGEdificio, 1));
  ASSERT_TRUE(form->Gestor->EsActivo("Mejora_1")) << (host.mensajes.empty() ? "" : host.mensajes.back().texto);
  Guardar();
  EXPECT_EQ(GeneralesDistintos(antesB, Activo().GetDatosGenerales()), Nombres{});
  EXPECT_EQ(Texto("EditNcolectores"), "20");
  EXPECT_EQ(Texto("EditSupColector"), "1,75");
  EXPECT_EQ(Texto("EditVolumenDS"), "2625");
  EXPECT_EQ(Texto("Editf"), "66,6");
  EXPECT_EQ(v.RBTipoInstalacionST->ItemIndex(), 3);
  EXPECT_EQ(GeneralesDistintos(antesA, form->Gestor->GetEdificio("Viejo")->GetDatosGenerales()), Nombres{});
}

TEST_F(SolarSinRellenar, UnEsquemaElegidoAntesDeVerLaPestanaSeDimensionaConLosCaptadoresDelEdificio) {
  AbrirProyecto("vivienda.xml");
  Modo("Simplificado");
  AcsSolar();
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(4));  // the hot-water installation
  ASSERT_TRUE(v.GeneradorACS->Visible());
  ASSERT_TRUE(v.TabSheet3->TabVisible());
  EXPECT_EQ(v.RBTipoInstalacionST->ItemIndex(), 0);
  // 8 collectors of 2,1 m2: 16,8 m2.
  EXPECT_EQ(Texto("EditCaudalColectorST"), "840");
  EXPECT_EQ(Texto("EditVolumenDS"), "1260");
  EXPECT_EQ(Texto("EditAreaSerpentin"), "4,20");
  Guardar();
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.N_colec_term, 8);
  EXPECT_EQ(d.Caudal_Col_ST, 840.0f);
  EXPECT_EQ(d.Volumen_Dep_ST, 1260.0f);
  EXPECT_EQ(d.Tipo_Inst_ST, 0);
}

TEST_F(SolarSinRellenar, MirarLasPestanasNoBorraLosResultados) {
  AbrirProyecto("vivienda.xml");
  TTEquipos& v = Abrir();
  Activo().MarcarConResultados();
  const DatosGenerales antes = Activo().GetDatosGenerales();
  ASSERT_TRUE(ElegirPagina(v.TabSheet2));
  ASSERT_TRUE(Enfocar(Edit("EditAzFV")));
  v.TabSheet3->SetTabVisible(true);
  ASSERT_TRUE(ElegirPagina(v.TabSheet3));
  ASSERT_TRUE(Enfocar(Edit("EditNcolectores")));
  ASSERT_TRUE(Enfocar(Edit("EditAzimutColector")));
  ASSERT_TRUE(ElegirPagina(v.TabSheet1));
  EXPECT_EQ(GeneralesDistintos(antes, Activo().GetDatosGenerales()), Nombres{});
  EXPECT_TRUE(Activo().TieneResultados()) << "filling, showing and leaving change nothing";
  ASSERT_TRUE(ElegirPagina(v.TabSheet3));
  ASSERT_TRUE(Escribir(Edit("EditAzimutColector"), "20"));
  Salir(Edit("EditAzimutColector"));
  EXPECT_FALSE(Activo().TieneResultados()) << "a typed change clears them when it is taken";
}

// --- The store through the window -------------------------------------------------------

class GuardarEnergiaSolarVentana : public PestanasSolares {
 protected:
  void SetUp() override {
    PestanasSolares::SetUp();
    if (IsSkipped()) return;
    AbrirProyecto("vivienda.xml");
    Abrir();
    ventana->TabSheet3->SetTabVisible(true);
    ASSERT_TRUE(ElegirPagina(ventana->TabSheet3));
    host.Limpiar();
  }
  // Types into an edit of the solar-thermal tab and leaves it (its exit stores).
  void Teclear(const std::string& edit, const std::string& texto) {
    ASSERT_TRUE(Escribir(Edit(edit), texto)) << edit;
    Salir(Edit(edit));
  }
};

// A fraction is no collector count: one box, the count and its text kept,
// as every whole-number edit does; a whole number typed after it is stored.
TEST_F(GuardarEnergiaSolarVentana, UnaCuentaConDecimalesSeRechaza) {
  Teclear("EditNcolectores", "12");
  ASSERT_EQ(Activo().GetDatosGenerales().N_colec_term, 12);
  for (const char* fraccion : {"2,5", "0,47", "3,7"}) {
    SCOPED_TRACE(fraccion);
    host.Limpiar();
    Teclear("EditNcolectores", fraccion);
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº entero y no un real");
    EXPECT_NE(host.mensajes[0].texto.find("12"), std::string::npos) << host.mensajes[0].texto;
    EXPECT_EQ(Activo().GetDatosGenerales().N_colec_term, 12);
    EXPECT_EQ(Texto("EditNcolectores"), "12");
  }
  host.Limpiar();
  Teclear("EditNcolectores", "3");
  EXPECT_EQ(Activo().GetDatosGenerales().N_colec_term, 3);
  EXPECT_EQ(Texto("EditNcolectores"), "3");
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(GuardarEnergiaSolarVentana, UnaCuentaOUnaSuperficieNegativaDanAvisoYSeConservan) {
  // Leaving the count enters the area, which stores again: the old text
  // shown again in the edit keeps that second store quiet.
  const int cuenta = Activo().GetDatosGenerales().N_colec_term;
  const std::string texto = Texto("EditNcolectores");
  Teclear("EditNcolectores", "-2");
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un mayor o igual al mínimo");
  EXPECT_EQ(Activo().GetDatosGenerales().N_colec_term, cuenta);
  EXPECT_EQ(Texto("EditNcolectores"), texto);
  host.Limpiar();
  Teclear("EditNcolectores", "8");
  host.Limpiar();
  const float superficie = Activo().GetDatosGenerales().Sup_colec_term;
  const std::string textoSuperficie = Texto("EditSupColector");
  Teclear("EditSupColector", "-2,1");
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un mayor o igual al mínimo");
  EXPECT_EQ(Activo().GetDatosGenerales().Sup_colec_term, superficie);
  EXPECT_EQ(Texto("EditSupColector"), textoSuperficie);
  EXPECT_EQ(Activo().GetDatosGenerales().N_colec_term, 8);
  EXPECT_FALSE(std::isnan(Activo().GetDatosGenerales().UA_Dep_ST));
  // Going back through both edits asks nothing more.
  host.Limpiar();
  ASSERT_TRUE(Enfocar(Edit("EditNcolectores")));
  Salir(Edit("EditNcolectores"));
  ASSERT_TRUE(Enfocar(Edit("EditSupColector")));
  Salir(Edit("EditSupColector"));
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(GuardarEnergiaSolarVentana, ElPorcentajeSolarLeidoSinEditarSeConserva) {
  EXPECT_EQ(Texto("Editf"), "12,4");
  Teclear("EditAzimutColector", "25");
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.Azimut_colec_term, 25.0f);
  EXPECT_EQ(d.Aporte_solar_tanto_por_cien, 12.36f) << "nobody edited it";
  EXPECT_EQ(d.Az_FV, 12.6f) << "nobody edited it";
  EXPECT_EQ(d.Super_FV, 17.65f);
  EXPECT_EQ(d.Uso_fotovoltaico, "Todo");
  EXPECT_EQ(d.Tipo_Inst_ST, 1);
}

TEST_F(GuardarEnergiaSolarVentana, ElPorcentajeSolarEscrito) {
  struct Caso {
    const char* texto;
    float guardado;
    const char* mostrado;
    bool aviso;
  };
  for (const Caso& c : {Caso{"75", 75, "75,0", false}, Caso{"12,36", 12.4f, "12,4", false},
                        Caso{"0", 0, "0,0", false}, Caso{"101", 50, "50,0", true}, Caso{"-3", 50, "50,0", true},
                        Caso{"", 50, "50,0", true}, Caso{"abc", 50, "50,0", true}}) {
    host.Limpiar();
    Edit("Editf")->SetText(c.texto);  // a hidden edit: set as the program would
    ventana->GuardarEnergiaSolar();
    EXPECT_EQ(Activo().GetDatosGenerales().Aporte_solar_tanto_por_cien, c.guardado) << c.texto;
    EXPECT_EQ(Texto("Editf"), c.mostrado) << c.texto;
    EXPECT_EQ(host.mensajes.size(), c.aviso ? 1u : 0u) << c.texto;
    host.Limpiar();
    ventana->GuardarEnergiaSolar();
    EXPECT_TRUE(host.mensajes.empty()) << c.texto << ": the next store is silent";
  }
}

TEST_F(GuardarEnergiaSolarVentana, UsoTipoDeEsquemaYLetrasEnLaPotencia) {
  const DatosGenerales antes = Activo().GetDatosGenerales();
  auto* uso = ventana->Buscar<ui::TComboBox>("CBFotovoltaica");
  ASSERT_NE(uso, nullptr);
  EXPECT_EQ(uso->Text(), "Todo") << "the building's own use";
  uso->SetText("Iluminacion");
  ventana->RBTipoInstalacionST->SetItemIndex(3);
  ventana->GuardarEnergiaSolar();
  DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.Uso_fotovoltaico, "Iluminacion");
  EXPECT_EQ(d.Tipo_Inst_ST, 3);
  ventana->RBTipoInstalacionST->SetItemIndex(-1);
  ventana->GuardarEnergiaSolar();
  EXPECT_EQ(Activo().GetDatosGenerales().Tipo_Inst_ST, -1);

  ASSERT_TRUE(ElegirPagina(ventana->TabSheet2));
  host.Limpiar();
  ASSERT_TRUE(Escribir(Edit("EPotPico"), "abc"));
  Salir(Edit("EPotPico"));
  ASSERT_FALSE(host.mensajes.empty());
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº real y no una letra");
  d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.PotPico_FV, antes.PotPico_FV);  // refused: the power it had
  EXPECT_EQ(d.Existe_fotovoltaica, antes.Existe_fotovoltaica);
  EXPECT_EQ(d.Aporte_fotovoltaico_kwh_ano, antes.Aporte_fotovoltaico_kwh_ano);
  EXPECT_EQ(d.Modo_Vision, antes.Modo_Vision);
  EXPECT_EQ(d.DemandaDiariaAcs, antes.DemandaDiariaAcs);
}

// --- Photovoltaic tab ---------------------------------------------------------------------

class ProduccionFVVentana : public PestanasSolares {
 protected:
  // Buildings made by the main window get their calculation object, as in the program.
  MotorCalculoActual motor_;
  // The project of the fixture with its weather year read, as a calculation leaves it.
  void AbrirConClima() {
    AbrirProyecto("vivienda.xml");
    if (Activo().GetCalculo() == nullptr) GTEST_FAIL() << "the building has no calculation object";
    if (!LeerClimaD3(Activo()))
      GTEST_SKIP() << "sin año climático D3 en la copia de la carpeta del programa: "
                   << (host.mensajes.empty() ? "" : host.mensajes.back().texto);
    host.Limpiar();
  }
  // The independent sum of the hourly model over the year.
  float Anual() {
    calculo* c = Activo().GetCalculo();
    if (!c) return 0;
    float s = 0;
    for (int h = 1; h <= 8760; ++h) s += c->ProduccionFVHora(h);
    return s;
  }
};

TEST_F(ProduccionFVVentana, MostrarLaPestanaNoCambiaLoGuardadoYMuestraLaProduccion) {
  AbrirConClima();
  if (IsSkipped()) return;
  const DatosGenerales antes = Activo().GetDatosGenerales();
  TTEquipos& v = Abrir();
  ASSERT_TRUE(ElegirPagina(v.TabSheet2));
  EXPECT_EQ(Texto("EditAzFV"), "13");
  EXPECT_EQ(Texto("EPotPico"), "3,00");
  EXPECT_EQ(Texto("EditSupFV"), "17,65");
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.Az_FV, 12.6f);
  Nombres distintos = GeneralesDistintos(antes, d);
  std::erase(distintos, std::string("PTcelula_FV"));  // the model's own figure
  EXPECT_EQ(distintos, Nombres{});
  const float anual = Anual();
  EXPECT_EQ(Texto("EditFVANUAL"), rtl::FormatFixed(anual, 5, 0));
  EXPECT_GT(anual, 1000.0f) << "3 kWp in Madrid";
  EXPECT_NE(Texto("EditFVENE"), "0");
  // Entering and leaving an input without typing stores nothing new.
  ASSERT_TRUE(Enfocar(Edit("EditAzFV")));
  Salir(Edit("EditAzFV"));
  EXPECT_EQ(Activo().GetDatosGenerales().Az_FV, 12.6f);
}

TEST_F(ProduccionFVVentana, UnaPotenciaEscritaDerivaLaSuperficieYRehaceLaProduccion) {
  AbrirConClima();
  if (IsSkipped()) return;
  TTEquipos& v = Abrir();
  ASSERT_TRUE(ElegirPagina(v.TabSheet2));
  ASSERT_TRUE(Escribir(Edit("EPotPico2"), "1"));
  Salir(Edit("EPotPico2"));
  EXPECT_EQ(Texto("EditSupFV2"), "5,88");
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.PotPico_FV2, 1.0f);
  EXPECT_EQ(d.Super_FV2, 5.88f);  // as the file keeps it
  EXPECT_EQ(d.Az_FV, 12.6f);
  EXPECT_EQ(Texto("EditFVANUAL"), rtl::FormatFixed(Anual(), 5, 0));
  // "Rehacer cálculos" shows the total with the new temperature loss and one decimal.
  ASSERT_TRUE(Pulsar(v.Buscar<ui::TSpeedButton>("SpeedButton4")));
  const DatosGenerales e = Activo().GetDatosGenerales();
  EXPECT_EQ(Texto("EditPTotales"), rtl::FormatFixed(e.PSuciedad_FV + e.PTcelula_FV + e.PConversor_FV, 5, 1));
  EXPECT_EQ(Texto("EditPTcelulaFV"), rtl::FormatFixed(e.PTcelula_FV, 5, 1));
}

TEST_F(ProduccionFVVentana, SinPotenciaLaPerdidaEsCero) {
  DatosGenerales d = Activo().GetDatosGenerales();
  d.PotPico_FV = d.PotPico_FV2 = d.PotPico_FV3 = 0;
  Activo().SetDatosGenerales(d);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(ElegirPagina(v.TabSheet2));
  EXPECT_EQ(Texto("EditPTcelulaFV"), "0,0");
  EXPECT_EQ(Texto("EditFVANUAL"), "0");
  EXPECT_EQ(Texto("EditSupFV"), "0,00");
}

TEST_F(ProduccionFVVentana, BotonesDeDetalle) {
  struct Caso {
    const char* modo;
    bool perdidasAlMostrar;
  };
  for (const Caso& c : {Caso{"Simplificado", false}, Caso{"Completo", true}}) {
    Modo(c.modo);
    TTEquipos& v = Abrir();
    auto* abierto = v.Buscar<ui::TSpeedButton>("SBOjoAbierto3");
    auto* cerrado = v.Buscar<ui::TSpeedButton>("SBOjoCerrado3");
    ASSERT_TRUE(ElegirPagina(v.TabSheet2));
    EXPECT_EQ(Visible("GroupBox6"), c.perdidasAlMostrar) << c.modo;
    EXPECT_EQ(abierto->Visible(), !c.perdidasAlMostrar) << c.modo;
    EXPECT_FALSE(cerrado->Visible()) << c.modo;
    if (std::string(c.modo) == "Simplificado") {
      ASSERT_TRUE(Pulsar(abierto));
      EXPECT_TRUE(Visible("GroupBox6"));
      EXPECT_TRUE(cerrado->Visible());
      EXPECT_FALSE(abierto->Visible());
      EXPECT_TRUE(Edit("EditPSuciedadFV")->ReadOnly()) << "losses are locked in the simplified mode";
      ASSERT_TRUE(Pulsar(cerrado));
      EXPECT_FALSE(Visible("GroupBox6"));
      EXPECT_TRUE(abierto->Visible());
    }
    // Leaving the tab shows the closed eye.
    ASSERT_TRUE(Enfocar(Edit("EPotPico")));
    ASSERT_TRUE(ElegirPagina(v.TabSheet1));
    EXPECT_TRUE(cerrado->Visible()) << c.modo;
    EXPECT_FALSE(abierto->Visible()) << c.modo;
  }
}

// --- Solar-thermal tab ------------------------------------------------------------------------

class SolarTermica : public PestanasSolares {
 protected:
  TTEquipos& Mostrar(int tipo, const std::string& modo) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.Tipo_Inst_ST = tipo;
    d.Modo_Vision = modo;
    Activo().SetDatosGenerales(d);
    TTEquipos& v = Abrir();
    v.TabSheet3->SetTabVisible(true);
    EXPECT_TRUE(ElegirPagina(v.TabSheet3));
    return v;
  }
  Nombres FilasVisibles() {
    Nombres r;
    for (const char* e : {"EditVolumenDS", "EditLDDS", "EditUADS", "EditCaudalColectorST", "EditPerdidaPColectorST",
                          "EditCaudalDepositoST", "EditPerdidaPDepositoST", "EditCaudalRecirST", "EditPerdidaPRecirST",
                          "EditEfiInterST", "EditLongitudTuberias", "EditPerdCalorTuberias", "EditControlTmin",
                          "EditAreaSerpentin"})
      if (Visible(e)) r.push_back(e);
    return r;
  }
};

TEST_F(SolarTermica, EsquemaYFilasPorTipo) {
  const Nombres colector = {"EditCaudalColectorST", "EditPerdidaPColectorST", "EditLongitudTuberias",
                            "EditPerdCalorTuberias", "EditControlTmin"};
  struct Caso {
    int tipo;
    const char* imagen;
    Nombres filas;
    int item;
  };
  const Nombres tipo4 = {"EditVolumenDS",       "EditLDDS",          "EditUADS",
                         "EditCaudalColectorST", "EditPerdidaPColectorST", "EditCaudalDepositoST",
                         "EditPerdidaPDepositoST", "EditCaudalRecirST", "EditPerdidaPRecirST",
                         "EditEfiInterST",      "EditLongitudTuberias", "EditPerdCalorTuberias",
                         "EditControlTmin"};
  for (const Caso& c :
       {Caso{2, "Recirculado_solar.bmp", colector, 2},
        Caso{5, "Recirculado_solar_DepIntercambiador.bmp", tipo4, 4},
        Caso{1, "Directo_solar_interacumulador.bmp",
             {"EditVolumenDS", "EditLDDS", "EditUADS", "EditCaudalColectorST", "EditPerdidaPColectorST",
              "EditLongitudTuberias", "EditPerdCalorTuberias", "EditControlTmin", "EditAreaSerpentin"},
             1}}) {
    TTEquipos& v = Mostrar(c.tipo, "Completo");
    EXPECT_EQ(v.ImagenCargada(v.Buscar<ui::TImage>("ImageSistemasEST")), c.imagen) << c.tipo;
    EXPECT_EQ(FilasVisibles(), c.filas) << c.tipo;
    EXPECT_EQ(v.RBTipoInstalacionST->ItemIndex(), c.item) << c.tipo;
    EXPECT_EQ(Visible("LabelIntercambiador"), c.tipo == 5) << c.tipo;
  }
  for (const auto& m : host.mensajes) EXPECT_NE(m.titulo, "AVISO") << m.texto;
}

TEST_F(SolarTermica, SimplificadoConYSinDetalles) {
  TTEquipos& v = Mostrar(0, "Simplificado");
  EXPECT_EQ(FilasVisibles(), Nombres{});
  EXPECT_FALSE(Visible("GBCurvaCaptador"));
  EXPECT_FALSE(Visible("LabelIntercambiador"));
  EXPECT_TRUE(Visible("RGTipoColector"));
  EXPECT_TRUE(Visible("EditNcolectores"));
  EXPECT_FALSE(Visible("SpeedButton17"));
  auto* abierto = v.Buscar<ui::TSpeedButton>("SBOjoAbierto2");
  ASSERT_TRUE(abierto->Visible());
  ASSERT_TRUE(Pulsar(abierto));
  EXPECT_EQ(FilasVisibles(), (Nombres{"EditVolumenDS", "EditLDDS", "EditUADS", "EditCaudalColectorST",
                                      "EditPerdidaPColectorST", "EditCaudalDepositoST", "EditPerdidaPDepositoST",
                                      "EditEfiInterST", "EditLongitudTuberias", "EditPerdCalorTuberias",
                                      "EditControlTmin"}));
  EXPECT_TRUE(Visible("GBCurvaCaptador"));
  for (const char* e : {"EditVolumenDS", "EditCaudalColectorST", "EditAAColector"}) {
    EXPECT_TRUE(Edit(e)->ReadOnly()) << e;
    EXPECT_EQ(Edit(e)->Color(), ui::clSilver) << e;
  }
  // Showing the tab again resets the detail view.
  ASSERT_TRUE(ElegirPagina(v.TabSheet1));
  ASSERT_TRUE(ElegirPagina(v.TabSheet3));
  EXPECT_EQ(FilasVisibles(), Nombres{});
  EXPECT_TRUE(abierto->Visible());
}

TEST_F(SolarTermica, CompletoEsEditable) {
  TTEquipos& v = Mostrar(4, "Completo");
  EXPECT_FALSE(Visible("RGTipoColector"));
  EXPECT_TRUE(Visible("GBCurvaCaptador"));
  EXPECT_TRUE(Visible("SpeedButton17"));
  EXPECT_FALSE(Visible("SBOjoAbierto2"));
  EXPECT_FALSE(Visible("SBOjoCerrado2"));
  for (const char* e : {"EditVolumenDS", "EditCaudalColectorST", "EditAAColector", "EditCCColector"}) {
    EXPECT_FALSE(Edit(e)->ReadOnly()) << e;
    EXPECT_NE(Edit(e)->Color(), ui::clSilver) << e;
  }
  (void)v;
}

TEST_F(SolarTermica, CurvasDeLosTiposDeCaptador) {
  TTEquipos& v = Mostrar(0, "Simplificado");
  auto* tipo = v.Buscar<ui::TRadioGroup>("RGTipoColector");
  struct Caso {
    int item;
    const char* aa;
    const char* bb;
    const char* cc;
    float ccGuardado;
  };
  for (const Caso& c : {Caso{1, "0,7220", "3,3900", "0,0140", 0.014f}, Caso{2, "0,6230", "0,9910", "0,0100", 0.01f},
                        Caso{0, "0,7220", "5,5030", "0,0270", 0.027f}}) {
    ASSERT_TRUE(ElegirItem(tipo, c.item));
    EXPECT_EQ(Texto("EditAAColector"), c.aa);
    EXPECT_EQ(Texto("EditBBColector"), c.bb);
    EXPECT_EQ(Texto("EditCCColector"), c.cc);
    ASSERT_TRUE(ElegirPagina(v.TabSheet1));  // leaving the tab stores it
    EXPECT_EQ(Activo().GetDatosGenerales().CC_colec_term, c.ccGuardado);
    ASSERT_TRUE(ElegirPagina(v.TabSheet3));
    EXPECT_EQ(Texto("EditCCColector"), c.cc);
  }
}

TEST_F(SolarTermica, ElegirElTipoDeCaptadorBorraResultadosSoloEnEdicion) {
  TTEquipos& v = Mostrar(0, "Simplificado");
  auto* tipo = v.Buscar<ui::TRadioGroup>("RGTipoColector");
  Activo().MarcarConResultados();
  form->EdicionActiva = "No";
  ASSERT_TRUE(ElegirItem(tipo, 2));
  EXPECT_EQ(Texto("EditAAColector"), "0,6230");
  EXPECT_TRUE(Activo().TieneResultados());
  form->EdicionActiva = "Si";
  ASSERT_TRUE(ElegirItem(tipo, 1));
  EXPECT_EQ(Texto("EditBBColector"), "3,3900");
  EXPECT_FALSE(Activo().TieneResultados());
}

TEST_F(SolarTermica, UnCoeficientePequenoSobreviveASalirDeLaPestana) {
  DatosGenerales d = Activo().GetDatosGenerales();
  d.CC_colec_term = 0.0098f;
  Activo().SetDatosGenerales(d);
  TTEquipos& v = Mostrar(0, "Completo");
  EXPECT_EQ(Texto("EditCCColector"), "0,0098");
  ASSERT_TRUE(Enfocar(Edit("EditCCColector")));
  ASSERT_TRUE(ElegirPagina(v.TabSheet1));
  EXPECT_EQ(Activo().GetDatosGenerales().CC_colec_term, 0.0098f);
}

TEST_F(SolarTermica, FaltaElDibujoDelEsquema) {
  const std::filesystem::path dibujo = CarpetaPrograma() / "bmp" / "Equipos" / "Recirculado_solar.bmp";
  const std::filesystem::path aparte = dibujo.string() + ".aparte";
  std::filesystem::rename(dibujo, aparte);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.N_colec_term = 8;
  Activo().SetDatosGenerales(d);
  TTEquipos& v = Mostrar(2, "Completo");
  std::filesystem::rename(aparte, dibujo);
  EXPECT_TRUE(v.Buscar<ui::TImage>("ImageSistemasEST")->Picture->Empty());
  EXPECT_EQ(FilasVisibles(), (Nombres{"EditCaudalColectorST", "EditPerdidaPColectorST", "EditLongitudTuberias",
                                      "EditPerdCalorTuberias", "EditControlTmin"}))
      << "the handler finished";
  EXPECT_EQ(Texto("EditNcolectores"), "8") << "the tab was filled";
  int avisos = 0;
  for (const auto& m : host.mensajes) avisos += m.titulo == "AVISO";
  EXPECT_EQ(avisos, 1) << "reported once";
}

// --- Sizing through the window ----------------------------------------------------------------

class DimensionadoSolarTermicoVentana : public SolarTermica {};

TEST_F(DimensionadoSolarTermicoVentana, AlEntrarYSalirDeLosCaptadores) {
  TTEquipos& v = Mostrar(0, "Simplificado");
  ASSERT_TRUE(Escribir(Edit("EditNcolectores"), "4"));
  ASSERT_TRUE(Escribir(Edit("EditSupColector"), ""));
  Salir(Edit("EditSupColector"));
  EXPECT_EQ(Texto("EditCaudalColectorST"), "400") << "an empty area counts 2 m2";
  EXPECT_EQ(Texto("EditUADS"), "4,18");
  EXPECT_EQ(v.Buscar<ui::TLabel>("LabelIntercambiador")->Caption(), "Pot (5858W) Tcapta,e(60ºC) Tconsumo,e(45ºC)");
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.N_colec_term, 4);
  EXPECT_EQ(d.Caudal_Col_ST, 400.0f);
  EXPECT_EQ(d.UA_Dep_ST, 4.18f);
  EXPECT_EQ(d.Volumen_Dep_ST, 600.0f);
}

TEST_F(DimensionadoSolarTermicoVentana, ElBotonEnCompleto) {
  TTEquipos& v = Mostrar(0, "Completo");
  const std::string caudal = Texto("EditCaudalColectorST");
  ASSERT_TRUE(Escribir(Edit("EditNcolectores"), "4"));
  Salir(Edit("EditNcolectores"));
  EXPECT_EQ(Texto("EditCaudalColectorST"), caudal) << "entering and leaving derive nothing in Completo";
  ASSERT_TRUE(Pulsar(v.Buscar<ui::TSpeedButton>("SpeedButton17")));
  EXPECT_EQ(Texto("EditCaudalColectorST"), "400") << "4 x 2 m2";
  EXPECT_EQ(Activo().GetDatosGenerales().Caudal_Col_ST, 400.0f);
  // An empty area is refused: the button still reads 2 m2.
  ASSERT_TRUE(Escribir(Edit("EditSupColector"), ""));
  Salir(Edit("EditSupColector"));
  EXPECT_EQ(Activo().GetDatosGenerales().Sup_colec_term, 2.0f);
  ASSERT_TRUE(Pulsar(v.Buscar<ui::TSpeedButton>("SpeedButton17")));
  EXPECT_EQ(Texto("EditCaudalColectorST"), "400");
}

// --- The share of the demand covered by solar ------------------------------------------------------

// The building's collector field emptied (or not) and a hot-water boiler fed
// from the mains: the solar-thermal tab is where the share is typed.
class AporteSolarVentana : public PestanasSolares {
 protected:
  void SetUp() override {
    PestanasSolares::SetUp();
    if (IsSkipped()) return;
    AbrirProyecto("vivienda.xml");
  }
  void Captadores(int n) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.N_colec_term = n;
    Activo().SetDatosGenerales(d);
  }
  TTEquipos& AbrirACS() {
    AnadirSistema(Activo(), "ACS", InstalacionValida("1 Caldera"));
    TTEquipos& v = Abrir();
    EXPECT_TRUE(Clic(4));  // the hot-water installation
    EXPECT_TRUE(v.GeneradorACS->Visible());
    return v;
  }
  bool Editable(const std::string& edit) { return !Edit(edit)->ReadOnly() && Edit(edit)->Color() != ui::clSilver; }
};

TEST_F(AporteSolarVentana, SinCaptadoresSeEscribeEnLaPestanaSolarYSeGuarda) {
  Captadores(0);
  TTEquipos& v = AbrirACS();
  ASSERT_TRUE(v.TabSheet3->TabVisible()) << "a boiler fed from the mains: the tab still takes the share";
  ASSERT_TRUE(ElegirPagina(v.TabSheet3));
  EXPECT_TRUE(Visible("GroupBox11"));
  EXPECT_EQ(v.Buscar<ui::TControl>("GroupBox11")->Caption(), "Fracción de aporte solar a la demanda de ACS (%)");
  EXPECT_TRUE(Visible("Editf"));
  EXPECT_TRUE(Editable("Editf"));
  EXPECT_EQ(Texto("Editf"), "12,4");
  Activo().MarcarConResultados();
  host.Limpiar();
  ASSERT_TRUE(Escribir(Edit("Editf"), "60"));
  Salir(Edit("Editf"));
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(Activo().GetDatosGenerales().Aporte_solar_tanto_por_cien, 60.0f);
  EXPECT_EQ(Texto("Editf"), "60,0");
  EXPECT_FALSE(Activo().TieneResultados()) << "the run reads the share";
  // Out of 0 to 100: one box, and the key's substitute 50 taken.
  ASSERT_TRUE(Escribir(Edit("Editf"), "120"));
  Salir(Edit("Editf"));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("Fracción de aporte solar a la demanda de ACS"), std::string::npos)
      << host.mensajes[0].texto;
  EXPECT_EQ(Activo().GetDatosGenerales().Aporte_solar_tanto_por_cien, 50.0f);
  EXPECT_EQ(Texto("Editf"), "50,0");
}

TEST_F(AporteSolarVentana, ConCaptadoresLaFraccionSeGuardaPeroNoSeEscribe) {
  ASSERT_EQ(Activo().GetDatosGenerales().N_colec_term, 8);
  AcsSolar();
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(4));
  ASSERT_TRUE(v.TabSheet3->TabVisible());
  ASSERT_TRUE(ElegirPagina(v.TabSheet3));
  EXPECT_TRUE(Visible("Editf"));
  EXPECT_FALSE(Editable("Editf")) << "the collector field is simulated";
  EXPECT_EQ(Texto("Editf"), "12,4");
  // The count typed to 0 frees the share; collectors again lock it, its value kept.
  ASSERT_TRUE(Escribir(Edit("EditNcolectores"), "0"));
  Salir(Edit("EditNcolectores"));
  EXPECT_TRUE(Editable("Editf"));
  ASSERT_TRUE(Escribir(Edit("EditNcolectores"), "6"));
  Salir(Edit("EditNcolectores"));
  EXPECT_FALSE(Editable("Editf"));
  ASSERT_TRUE(ElegirPagina(v.TabSheet1));
  EXPECT_EQ(Activo().GetDatosGenerales().Aporte_solar_tanto_por_cien, 12.36f);
  EXPECT_EQ(Activo().GetDatosGenerales().N_colec_term, 6);
}

TEST_F(AporteSolarVentana, ConCaptadoresYCalderaDeRedLaPestanaSigueOculta) {
  TTEquipos& v = AbrirACS();
  EXPECT_FALSE(v.TabSheet3->TabVisible());
}

// The share's group below the installation data, clear of every other
// control of the tab.
TEST_F(AporteSolarVentana, ElGrupoNoPisaNingunOtroControl) {
  Captadores(0);
  TTEquipos& v = AbrirACS();
  ASSERT_TRUE(ElegirPagina(v.TabSheet3));
  const ui::TControl* g = v.Buscar<ui::TControl>("GroupBox11");
  ASSERT_NE(g, nullptr);
  const ui::TWinControl* panel = v.Panel2;
  int otros = 0;
  for (int i = 0; i < panel->ControlCount(); ++i) {
    const ui::TControl* c = panel->Controls(i);
    if (c == g || !c->Visible()) continue;
    ++otros;
    const bool aparte = c->Left() + c->Width() <= g->Left() || g->Left() + g->Width() <= c->Left() ||
                        c->Top() + c->Height() <= g->Top() || g->Top() + g->Height() <= c->Top();
    EXPECT_TRUE(aparte) << c->Name();
  }
  EXPECT_GE(otros, 3);
  EXPECT_LE(g->Top() + g->Height(), panel->Height()) << "within the tab";
}

// --- Pictures ---------------------------------------------------------------------------------------

class CapturasSolares : public CapturasEquiposTest {
 protected:
  MotorCalculoActual motor_;
  void Mostrar(const std::string& modo) {
    AbrirProyecto("vivienda.xml");
    Modo(modo);
  }
};

TEST_F(CapturasSolares, FotovoltaicaEnCompletoConDosOrientaciones) {
  Mostrar("Completo");
  DatosGenerales d = Activo().GetDatosGenerales();
  d.PotPico_FV2 = 1.5f;
  d.Super_FV2 = 1.5f * 5.88235294117647f;
  d.Az_FV2 = -90;
  d.Incli_FV2 = 45;
  Activo().SetDatosGenerales(d);
  EXPECT_TRUE(LeerClimaD3(Activo()));
  host.Limpiar();
  TTEquipos& v = Abrir();
  ASSERT_TRUE(ElegirPagina(v.TabSheet2));
  EXPECT_TRUE(v.Buscar<ui::TControl>("GroupBox6")->Visible());
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_fotovoltaica_completo").empty());
}

TEST_F(CapturasSolares, TermicaSimplificadoConDetalles) {
  Mostrar("Simplificado");
  TTEquipos& v = Abrir();
  v.TabSheet3->SetTabVisible(true);
  ASSERT_TRUE(ElegirPagina(v.TabSheet3));
  ASSERT_TRUE(Pulsar(v.Buscar<ui::TSpeedButton>("SBOjoAbierto2")));
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_termica_simplificado_detalles").empty());
}

TEST_F(CapturasSolares, TermicaSinCaptadoresConLaFraccionEscrita) {
  Mostrar("Simplificado");
  DatosGenerales d = Activo().GetDatosGenerales();
  d.N_colec_term = 0;
  d.Aporte_solar_tanto_por_cien = 60;
  Activo().SetDatosGenerales(d);
  AnadirSistema(Activo(), "ACS", InstalacionValida("1 Caldera"));
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Clic(4));
  ASSERT_TRUE(ElegirPagina(v.TabSheet3));
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_termica_fraccion_solar").empty());
}

TEST_F(CapturasSolares, TermicaCompleto) {
  Mostrar("Completo");
  TTEquipos& v = Abrir();
  v.TabSheet3->SetTabVisible(true);
  ASSERT_TRUE(ElegirPagina(v.TabSheet3));
  EXPECT_FALSE(ui::prueba::Capturar(v, "equipos_termica_completo").empty());
}

}  // namespace
}  // namespace equipos::prueba
