// The ventilation group: drawing stores nothing, the keyed edits' store,
// the drawing's arrangements and pictures, the fan consumption, the option
// handlers and the help boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/caudal_diseno.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/tests/ventana_equipos.h"
#include "app/ui/systems/ventilacion.h"

namespace equipos::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Enfocar;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

// The members of two general data records that differ, by name.
std::vector<std::string> Diferencias(const DatosGenerales& a, const DatosGenerales& b) {
  std::vector<std::string> d;
#define PV_CAMPO(m) \
  if (!(a.m == b.m)) d.push_back(#m);
  PV_CAMPO(PerfilUso)
  PV_CAMPO(Equipos_Defecto)
  PV_CAMPO(Modo_Vision)
  PV_CAMPO(Ventilacion)
  PV_CAMPO(TipoVentilacion2)
  PV_CAMPO(ManejoVentanas2)
  PV_CAMPO(ManejoVentilacion)
  PV_CAMPO(TipoVEIIMax)
  PV_CAMPO(TipoCO2)
  PV_CAMPO(ControlVent)
  PV_CAMPO(UTAFreeCooling)
  PV_CAMPO(UTAHumectacion)
  PV_CAMPO(TminFreeCooling)
  PV_CAMPO(CaudalUTA)
  PV_CAMPO(RendVentToma)
  PV_CAMPO(PerdPresionToma)
  PV_CAMPO(Recuperador)
  PV_CAMPO(Eficiencia_recuperador)
  PV_CAMPO(Eficiencia_recuperador_Ental)
  PV_CAMPO(ERelaMasa)
  PV_CAMPO(WRecuperador)
  PV_CAMPO(WRecuperadorr)
  PV_CAMPO(Teminrec)
  PV_CAMPO(Temaxrec)
  PV_CAMPO(TminImp)
  PV_CAMPO(HRmin)
  PV_CAMPO(NEquiposVent)
  PV_CAMPO(NVBloqueF)
  PV_CAMPO(Tipon50)
  PV_CAMPO(Valorn50)
  PV_CAMPO(PotPico_FV)
  PV_CAMPO(PSuciedad_FV)
  PV_CAMPO(PTcelula_FV)
  PV_CAMPO(PConversor_FV)
  PV_CAMPO(N_colec_term)
  PV_CAMPO(Sup_colec_term)
  PV_CAMPO(Tipo_Inst_ST)
  PV_CAMPO(Volumen_Dep_ST)
  PV_CAMPO(Caudal_Col_ST)
  PV_CAMPO(TipoDia)
  PV_CAMPO(Memo)
#undef PV_CAMPO
  if (d.empty() && !(a == b)) d.push_back("(otro miembro)");
  return d;
}

std::string Lista(const std::vector<std::string>& v) {
  std::ostringstream o;
  for (const auto& s : v) o << s << " ";
  return o.str();
}

// Code points of a UTF-8 text.
size_t Caracteres(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

class Ventilacion : public VentanaEquiposTest {
 protected:
  // Buildings that pass the project check, so opening the window says nothing.
  void SetUp() override {
    VentanaEquiposTest::SetUp();
    if (!IsSkipped()) EdificioCorrecto();
  }

  // A tertiary building with an all-air unit and a sensible recovery unit with by-pass.
  void TerciarioUTA(Edificio& e) {
    DatosGenerales d = e.GetDatosGenerales();
    d.PerfilUso = 3;
    d.ManejoVentilacion = "UTA";
    d.Recuperador = "SensibleConBypass";
    d.Eficiencia_recuperador = 70;
    d.Eficiencia_recuperador_Ental = 40;
    d.ERelaMasa = 0.555f;
    d.WRecuperador = 500;
    d.WRecuperadorr = 333;
    d.Teminrec = 12;
    d.Temaxrec = 28;
    d.TminImp = 16;
    d.HRmin = 35;
    d.NEquiposVent = 1;
    d.RendVentToma = 0.657f;
    d.PerdPresionToma = 180;
    d.CaudalUTA = 8000;
    d.Ventilacion = 3600;
    d.TipoCO2 = "Coef. operacionales + freecooling";
    d.ControlVent = "Variador de frecuencia";
    d.UTAFreeCooling = "FreeCoolingEntalpico";
    d.UTAHumectacion = "HumectadorVapor";
    e.SetDatosGenerales(d);
  }

  void Residencial(Edificio& e, const std::string& recuperador) {
    DatosGenerales d = e.GetDatosGenerales();
    d.PerfilUso = 1;
    d.TipoVentilacion2 = "Mecanica";
    d.ManejoVentanas2 = "Cerradas";
    d.Recuperador = recuperador;
    d.Eficiencia_recuperador = 72.4f;
    d.WRecuperador = 41.3f;
    d.WRecuperadorr = 20.6f;
    d.Teminrec = 12.25f;
    d.Temaxrec = 27.75f;
    d.ERelaMasa = 0.555f;
    d.NEquiposVent = 30;
    // Figures of the air handling unit a residential building keeps as read.
    d.CaudalUTA = 4321;
    d.PerdPresionToma = 95;
    d.RendVentToma = 0.77f;
    e.SetDatosGenerales(d);
    ::Ventilacion v = e.GetVentilacion();
    v.N_viviendas = {4, 2, 0, 0, 0, 0};
    v.nrenovventilacion = 0.5f;
    e.SetVentilacion(v);
    e.GetRecinto(0)->Volumen_total_m3 = 1500;
  e.GetRecinto(0)->Suelo_habitable_m2 = 400;
  }

  template <typename F>
  void Cambiar(F f) {
    DatosGenerales d = Activo().GetDatosGenerales();
    f(d);
    Activo().SetDatosGenerales(d);
  }

  // Opens the window, shows the ventilation node, switches to the second
  // building and back: both records stay as they were.
  // The project written to a file and read back: the fixture as a user opens it.
  void GuardarYLeer(const std::string& nombre) {
    const std::string f = (CarpetaPrograma() / "proyectos" / (nombre + ".xml")).string();
    host.FicheroGuardar(f);
    ASSERT_TRUE(form->GuardarProyecto());
    host.FicheroAbrir(f);
    ASSERT_TRUE(form->CargarProyecto());
    ASSERT_EQ(form->Gestor->NumEdificios(), 2);
    form->Gestor->ActivarEdificio("Viejo");
    host.Limpiar();
  }

  void SinGuardarAlDibujar(const std::string& fichero) {
    GuardarYLeer(fichero);
    ListaPrincipal();
    Edificio* base = form->Gestor->activo;
    const DatosGenerales antesBase = base->GetDatosGenerales();
    form->Gestor->ActivarEdificio("Mejora_1");
    Edificio* mejora = form->Gestor->activo;
    const DatosGenerales antesMejora = mejora->GetDatosGenerales();
    form->Gestor->ActivarEdificio("Viejo");
    ListaPrincipal();

    TTEquipos& v = Abrir();
    ASSERT_TRUE(v.GBVentilacion->Visible());
    ASSERT_TRUE(Clic(v.LVSistemas->Items->Count() - 1));
    EXPECT_TRUE(v.GBVentilacion->Visible());
    ASSERT_TRUE(ElegirItem(v.RGEdificio, 1));
    ASSERT_TRUE(form->Gestor->EsActivo("Mejora_1"));
    ASSERT_TRUE(ElegirItem(v.RGEdificio, 0));
    ASSERT_TRUE(form->Gestor->EsActivo("Viejo"));
    EXPECT_EQ(Lista(Diferencias(base->GetDatosGenerales(), antesBase)), "");
    EXPECT_EQ(Lista(Diferencias(mejora->GetDatosGenerales(), antesMejora)), "");
    for (const auto& m : host.mensajes) ADD_FAILURE() << m.titulo << ": " << m.texto;
    EXPECT_EQ(form->EdicionActiva, "Si");
  }
};

// ---------------------------------------------------------------------------
// A drawing stores nothing
// ---------------------------------------------------------------------------

using VentilacionDibujo = Ventilacion;

TEST_F(VentilacionDibujo, TerciarioConRecuperadorYOtroEdificio) {
  EdificioCorrecto();
  TerciarioUTA(Activo());
  form->DuplicarEdificio();  // Mejora_1, active
  Cambiar([](DatosGenerales& d) {
    d.Recuperador = "EntalpicoSinBypass";
    d.Eficiencia_recuperador = 65;
    d.WRecuperador = 900;
    d.CaudalUTA = 123456;
    d.ManejoVentilacion = "UTAprimario_Ventilacion_indep.";
  });
  form->Gestor->ActivarEdificio("Viejo");
  SinGuardarAlDibujar("ventilacion_terciario");
}

TEST_F(VentilacionDibujo, ResidencialMecanicaConRecuperador) {
  EdificioCorrecto();
  Residencial(Activo(), "SensibleConBypass");
  form->DuplicarEdificio();
  Cambiar([](DatosGenerales& d) {
    d.Recuperador = "No";
    d.WRecuperador = 77;
    d.TipoVentilacion2 = "Hibrida";
  });
  form->Gestor->ActivarEdificio("Viejo");
  SinGuardarAlDibujar("ventilacion_residencial");
}

TEST_F(VentilacionDibujo, ElegirOtroRecuperadorGuardaYRecalcula) {
  EdificioCorrecto();
  TerciarioUTA(Activo());
  const DatosGenerales antes = Activo().GetDatosGenerales();
  TTEquipos& v = Abrir();
  ASSERT_EQ(v.RGRecuperador->ItemIndex(), 2);
  ASSERT_TRUE(ElegirItem(v.RGRecuperador, 1));
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.Recuperador, "SensibleSinBypass");
  // 8000 m3/h at 2300 W per m3/s; no by-pass.
  EXPECT_NEAR(d.WRecuperador, 8000.0f * 2300.0f / 3600.0f, 0.01);
  EXPECT_EQ(d.WRecuperadorr, 15.0f);
  EXPECT_EQ(v.EditWVent->Text(), "5111");
  EXPECT_EQ(v.EditWVentr->Text(), "15");
  // Nothing else moved: the untouched figures keep their stored values.
  std::vector<std::string> cambios = Diferencias(d, antes);
  EXPECT_EQ(Lista(cambios), "Recuperador WRecuperador WRecuperadorr ");
  EXPECT_TRUE(host.mensajes.empty());
}

// ---------------------------------------------------------------------------
// Store of the keyed edits
// ---------------------------------------------------------------------------

struct CasoGuardar {
  const char* nombre;
  std::function<void(DatosGenerales&)> preparar;
  const char* edit;
  const char* texto;
  const char* titulo;  // "" no message
  const char* mostrado;
  float DatosGenerales::* miembro;
  float guardado;
};

void PrintTo(const CasoGuardar& c, std::ostream* os) { *os << c.nombre; }

class GuardarVentilacion : public Ventilacion, public ::testing::WithParamInterface<CasoGuardar> {};

TEST_P(GuardarVentilacion, ComprobarEscribirYGuardar) {
  const CasoGuardar& c = GetParam();
  TerciarioUTA(Activo());
  Cambiar(c.preparar);
  TTEquipos& v = Abrir();
  auto* e = v.Buscar<ui::TEdit>(c.edit);
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(Enfocar(e)) << c.edit;
  if (std::string(c.texto).empty())
    e->SetText("");
  else
    ASSERT_TRUE(Escribir(e, c.texto));
  Salir(e);
  if (std::string(c.titulo).empty()) {
    for (const auto& m : host.mensajes) ADD_FAILURE() << m.titulo << ": " << m.texto;
  } else {
    ASSERT_EQ(host.mensajes.size(), 1u);
    EXPECT_EQ(host.mensajes[0].titulo, c.titulo);
  }
  EXPECT_EQ(e->Text(), c.mostrado);
  EXPECT_FLOAT_EQ(Activo().GetDatosGenerales().*c.miembro, c.guardado);
}

const auto kNada = [](DatosGenerales&) {};
const auto kTomaUT = [](DatosGenerales& d) { d.ManejoVentilacion = "TomaUT"; };

INSTANTIATE_TEST_SUITE_P(
    Casos, GuardarVentilacion,
    ::testing::Values(
        CasoGuardar{"EficienciaPorEncimaDelMaximo", kNada, "EEfiRecupe", "120", "Se espera un menor o igual al máximo",
                    "75", &DatosGenerales::Eficiencia_recuperador, 75},
        // A fraction in a whole percentage is refused: the 70 it had stays.
        CasoGuardar{"EficienciaReal", kNada, "EEfiRecupe", "62,4", "Se espera un nº entero y no un real", "70",
                    &DatosGenerales::Eficiencia_recuperador, 70},
        CasoGuardar{"EficienciaSensibleDeUnaUTA", kNada, "EEfiRecupe", "0,6", "Se espera un nº entero y no un real",
                    "70", &DatosGenerales::Eficiencia_recuperador, 70},
        CasoGuardar{"PorcentajeSigueSiendoPorcentaje", kNada, "EEfiRecupe", "60", "", "60",
                    &DatosGenerales::Eficiencia_recuperador, 60},
        CasoGuardar{"RelacionMasasConDosDecimales", kNada, "ERealMasa", "0,555", "", "0,56",
                    &DatosGenerales::ERelaMasa, 0.56f},
        // Refused: the 12 ºC it had stays.
        CasoGuardar{"TemperaturaVacia", kNada, "EditTeminrec", "", "Se espera un nº real y no una letra", "12,0",
                    &DatosGenerales::Teminrec, 12},
        // A whole number of Pa: a fraction is refused with one box, the 180 it had stays.
        CasoGuardar{"PerdidaPresionReal", kTomaUT, "EPerdPresionVent", "75,5", "Se espera un nº entero y no un real",
                    "180", &DatosGenerales::PerdPresionToma, 180},
        CasoGuardar{"PerdidaPresionDiezMilesima", kTomaUT, "EPerdPresionVent", "0,0001",
                    "Se espera un nº entero y no un real", "180", &DatosGenerales::PerdPresionToma, 180},
        CasoGuardar{"PerdidaPresionConExponente", kTomaUT, "EPerdPresionVent", "2e2", "", "200",
                    &DatosGenerales::PerdPresionToma, 200},
        CasoGuardar{"RendimientoBajoElMinimo", kTomaUT, "EditRendVent", "0,3", "Se espera un mayor o igual al mínimo",
                    "0,60", &DatosGenerales::RendVentToma, 0.6f},
        CasoGuardar{"CaudalDeSeisCifras", kNada, "ECaudalUTA", "150000", "", "150000", &DatosGenerales::CaudalUTA,
                    150000},
        // The supply flow by the range of its key: past it, the key's 300 m3/h is taken.
        CasoGuardar{"CaudalDeUTAsSobreElMaximo", kNada, "ECaudalUTA", "600000", "Se espera un menor o igual al máximo",
                    "300", &DatosGenerales::CaudalUTA, 300},
        // The by-pass set-points (12 and 28 ºC): the one typed against the other is refused.
        CasoGuardar{"ByPassMinimaSobreLaMaxima", kNada, "EditTeminrec", "30",
                    "Se espera una temperatura mínima menor o igual que la máxima", "12,0", &DatosGenerales::Teminrec,
                    12},
        CasoGuardar{"ByPassMaximaBajoLaMinima", kNada, "EditTemaxrec", "10",
                    "Se espera una temperatura mínima menor o igual que la máxima", "28,0", &DatosGenerales::Temaxrec,
                    28},
        CasoGuardar{"ByPassMaximaIgualALaMinima", kNada, "EditTemaxrec", "12", "", "12,0", &DatosGenerales::Temaxrec,
                    12}),
    [](const ::testing::TestParamInfo<CasoGuardar>& i) { return std::string(i.param.nombre); });

TEST_F(Ventilacion, ValorDelFicheroSeConservaAlSalirDeOtraEdicion) {
  TerciarioUTA(Activo());
  TTEquipos& v = Abrir();
  EXPECT_EQ(v.ERealMasa->Text(), "0,56");
  ASSERT_TRUE(Escribir(v.EEfiRecupe, "71"));
  Salir(v.EEfiRecupe);
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.Eficiencia_recuperador, 71.0f);
  EXPECT_EQ(d.ERelaMasa, 0.555f);
  EXPECT_EQ(d.RendVentToma, 0.657f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(Ventilacion, SalirDelGrupoGuardaLasTreceSinMensaje) {
  TerciarioUTA(Activo());
  TTEquipos& v = Abrir();
  // Values typed earlier and already accepted.
  struct Valor {
    ui::TEdit* e;
    const char* t;
  };
  for (const Valor& x : {Valor{v.EEfiRecupe, "66"}, Valor{v.ERealMasa, "0,8"}, Valor{v.EditWVent, "450"},
                         Valor{v.EditTeminrec, "11,5"}, Valor{v.EditTemaxrec, "29,0"}, Valor{v.ECaudalUTA, "9000"}})
    x.e->SetText(x.t);
  v.GBVentilacionExit(nullptr);
  const DatosGenerales d = Activo().GetDatosGenerales();
  EXPECT_EQ(d.Eficiencia_recuperador, 66.0f);
  EXPECT_EQ(d.ERelaMasa, 0.8f);
  EXPECT_EQ(d.WRecuperador, 450.0f);
  EXPECT_EQ(d.Teminrec, 11.5f);
  EXPECT_EQ(d.Temaxrec, 29.0f);
  EXPECT_EQ(d.CaudalUTA, 9000.0f);
  EXPECT_EQ(d.TminImp, 16.0f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(Ventilacion, TerciarioGuardaUnEquipoYLaEdicionConservaCinco) {
  TerciarioUTA(Activo());
  Cambiar([](DatosGenerales& d) { d.NEquiposVent = 4; });
  TTEquipos& v = Abrir();
  v.ENEquiposVent->SetText("5");
  ASSERT_TRUE(Escribir(v.EEfiRecupe, "70"));
  Salir(v.EEfiRecupe);
  EXPECT_EQ(Activo().GetDatosGenerales().NEquiposVent, 1.0f);
  EXPECT_EQ(v.ENEquiposVent->Text(), "5");
}

TEST_F(Ventilacion, ResidencialGuardaLasViviendasComprobadasPorSuClave) {
  struct Caso {
    int viviendas;
    std::vector<std::string> mensajes;
    const char* mostrado;
    float guardado;
  };
  // "NEquiposVent": whole numbers from 1 to 50, 30 in place of any other.
  const Caso casos[] = {{5, {}, "5", 5}, {50, {}, "50", 50}, {60, {"Se espera un menor o igual al máximo"}, "30", 30}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.viviendas);
    host.Limpiar();
    Residencial(Activo(), "SensibleConBypass");
    ::Ventilacion ve = Activo().GetVentilacion();
    ve.N_viviendas = {c.viviendas, 0, 0, 0, 0, 0};
    Activo().SetVentilacion(ve);
    TTEquipos& v = Abrir();
    EXPECT_EQ(v.ENEquiposVent->Text(), std::to_string(c.viviendas));
    ASSERT_TRUE(Escribir(v.EEfiRecupe, "70"));
    Salir(v.EEfiRecupe);
    EXPECT_EQ(Activo().GetDatosGenerales().NEquiposVent, c.guardado);
    EXPECT_EQ(v.ENEquiposVent->Text(), c.mostrado);
    std::vector<std::string> titulos;
    for (const auto& m : host.mensajes) titulos.push_back(m.titulo);
    EXPECT_EQ(titulos, c.mensajes);
    ventana.reset();
  }
}

// A whole-number field shows whole numbers from the check on ("75", never
// "75,0"); a fraction is refused with one box and the 180 Pa it had stays.
TEST_F(Ventilacion, PerdidaDePresionSinDecimalesAlComprobarYAlGuardar) {
  TerciarioUTA(Activo());
  Cambiar(kTomaUT);
  TTEquipos& v = Abrir();
  ASSERT_TRUE(Escribir(v.EPerdPresionVent, "75,5"));
  v.ValidarDatosVentilacion();
  EXPECT_EQ(v.EPerdPresionVent->Text(), "180");
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº entero y no un real");
  v.GuardarVentilacion();
  EXPECT_EQ(v.EPerdPresionVent->Text(), "180");
  EXPECT_EQ(Activo().GetDatosGenerales().PerdPresionToma, 180.0f);
  EXPECT_EQ(host.mensajes.size(), 1u);
  ASSERT_TRUE(Escribir(v.EPerdPresionVent, "75"));
  v.GuardarVentilacion();
  EXPECT_EQ(Activo().GetDatosGenerales().PerdPresionToma, 75.0f);
  // Typed with its decimal: stored and shown whole.
  v.EPerdPresionVent->SetText("80,0");
  v.GuardarVentilacion();
  EXPECT_EQ(v.EPerdPresionVent->Text(), "80");
  EXPECT_EQ(Activo().GetDatosGenerales().PerdPresionToma, 80.0f);
  EXPECT_EQ(host.mensajes.size(), 1u);
}

TEST_F(Ventilacion, GuardarSoloEnElEdificioDibujado) {
  EdificioCorrecto();
  TerciarioUTA(Activo());
  form->DuplicarEdificio();
  form->Gestor->ActivarEdificio("Viejo");
  ListaPrincipal();
  TTEquipos& v = Abrir();
  // The active building changes behind the window's back.
  form->Gestor->ActivarEdificio("Mejora_1");
  const DatosGenerales antes = Activo().GetDatosGenerales();
  v.EEfiRecupe->SetText("10");
  v.GBVentilacionExit(nullptr);
  EXPECT_EQ(Lista(Diferencias(Activo().GetDatosGenerales(), antes)), "");
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

struct CasoDibujo {
  const char* nombre;
  std::function<void(Edificio&)> preparar;
  std::vector<std::pair<std::string, std::string>> textos;  // control, text
  std::vector<std::string> visibles, ocultos;
  std::vector<std::pair<std::string, std::string>> imagenes;  // image, file
  std::vector<std::pair<std::string, int>> items = {};        // group, item
};

void PrintTo(const CasoDibujo& c, std::ostream* os) { *os << c.nombre; }

class DibujoVentilacion : public Ventilacion, public ::testing::WithParamInterface<CasoDibujo> {};

TEST_P(DibujoVentilacion, Muestra) {
  const CasoDibujo& c = GetParam();
  c.preparar(Activo());
  const DatosGenerales antes = Activo().GetDatosGenerales();
  Activo().MarcarConResultados();
  form->EdicionActiva = "No";
  TTEquipos& v = Abrir();
  EXPECT_EQ(form->EdicionActiva, "Si");
  EXPECT_TRUE(Activo().TieneResultados());
  EXPECT_TRUE(v.GBVentilacion->Visible());
  for (const auto& [n, t] : c.textos) {
    auto* x = v.Buscar<ui::TControl>(n);
    ASSERT_NE(x, nullptr) << n;
    EXPECT_EQ(x->Text(), t) << n;
  }
  for (const auto& n : c.visibles) EXPECT_TRUE(Visible(n)) << n;
  for (const auto& n : c.ocultos) EXPECT_FALSE(Visible(n)) << n;
  for (const auto& [n, f] : c.imagenes) {
    auto* i = v.Buscar<ui::TImage>(n);
    ASSERT_NE(i, nullptr) << n;
    EXPECT_EQ(v.ImagenCargada(i), f) << n;
    EXPECT_FALSE(i->Picture->Empty()) << n;
  }
  for (const auto& [n, item] : c.items) {
    auto* g = v.Buscar<ui::TRadioGroup>(n);
    if (g) {
      EXPECT_EQ(g->ItemIndex(), item) << n;
    } else {
      auto* b = v.Buscar<ui::TComboBox>(n);
      ASSERT_NE(b, nullptr) << n;
      EXPECT_EQ(b->ItemIndex(), item) << n;
    }
  }
  EXPECT_EQ(Lista(Diferencias(Activo().GetDatosGenerales(), antes)), "");
  for (const auto& m : host.mensajes) ADD_FAILURE() << m.titulo << ": " << m.texto;
}

void PonerDatos(Edificio& e, const std::function<void(DatosGenerales&)>& f) {
  DatosGenerales d = e.GetDatosGenerales();
  f(d);
  e.SetDatosGenerales(d);
}

void UTA(Edificio& e, const std::string& manejo, const std::string& recuperador = "No",
         const std::string& control = "Control por compuertas") {
  PonerDatos(e, [&](DatosGenerales& d) {
    d.PerfilUso = 3;
    d.ManejoVentilacion = manejo;
    d.Recuperador = recuperador;
    d.ControlVent = control;
    d.Equipos_Defecto = "NO";
    d.UTAHumectacion = "HumectadorNo";
    d.UTAFreeCooling = "FreeCoolingTermico";
    d.NEquiposVent = 1;
    d.Ventilacion = 3600;
  });
  // The design flow the fans are sized on, the same 3 600 m3/h.
  ::Ventilacion v = e.GetVentilacion();
  if (e.NumRecintos() > 0 && e.GetRecinto(0)->Volumen_total_m3 > 0)
    v.nrenovventilacion = 3600 / e.GetRecinto(0)->Volumen_total_m3;
  e.SetVentilacion(v);
}

void SistemaServido(Edificio& e, const std::string& servicio, const std::string& emisor) {
  Instalaciones i = Instalacion("1 Caldera");
  i.Emisor = emisor;
  AnadirSistema(e, servicio, i);
}

void Bloque(Edificio& e, const std::string& tipo, std::array<int, 6> viviendas) {
  PonerDatos(e, [&](DatosGenerales& d) {
    d.PerfilUso = 1;
    d.TipoVentilacion2 = tipo;
    d.Recuperador = "No";
  });
  ::Ventilacion v = e.GetVentilacion();
  v.N_viviendas = viviendas;
  v.nrenovventilacion = 0.5f;
  e.SetVentilacion(v);
  e.GetRecinto(0)->Volumen_total_m3 = 1500;
  e.GetRecinto(0)->Suelo_habitable_m2 = 400;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DibujoVentilacion,
    ::testing::Values(
        CasoDibujo{"ViviendaEnBloque",
                   [](Edificio& e) { PonerDatos(e, [](DatosGenerales& d) { d.PerfilUso = 2; }); },
                   {{"Label174", "m3/h"}, {"ENEquiposVent", "1"}},
                   {"RGTipoVentilacion2", "RGManejoVentanas"},
                   {"Label222", "ENEquiposVent", "RGCaudalMovido", "CBCO2", "ImageVentilacion"},
                   {}},
        CasoDibujo{"BloqueHibrido", [](Edificio& e) { Bloque(e, "Hibrida", {4, 2, 0, 0, 0, 0}); },
                   {{"Label174", "total m3/h"}, {"ENEquiposVent", "1"}},
                   {},
                   {"ENEquiposVent", "RGRecuperador", "LabelRecuperadorDatos", "PRecuperadorDim"},
                   {},
                   {{"RGTipoVentilacion2", 0}}},
        CasoDibujo{"BloqueMecanico", [](Edificio& e) { Bloque(e, "Mecanica", {4, 2, 0, 0, 0, 0}); },
                   {{"EditVexterior", "750"},
                    {"ENEquiposVent", "6"},
                    {"Edit6", "34,7"},
                    {"RGRecuperador", "Recuperador de calor de cada vivienda/equipo"},
                    {"LabelRecuperadorDatos", "Datos relativos a cada equipo (con igual caudal impulsión y retorno)"}},
                   {"ENEquiposVent", "RGRecuperador", "LabelRecuperadorDatos", "PRecuperadorDim", "Label258Unidad",
                    "Label122Unidad"},
                   {"EEfiRecupe", "EditWVentr", "Label376Unidad"},
                   {},
                   {{"RGTipoVentilacion2", 1}, {"RGRecuperador", 0}}},
        CasoDibujo{"BloqueMecanicoSinViviendas", [](Edificio& e) { Bloque(e, "Mecanica", {0, 0, 0, 0, 0, 0}); },
                   {{"Edit6", "-"}, {"ENEquiposVent", "0"}},
                   {},
                   {},
                   {}},
        CasoDibujo{"TerciarioTomaUT", [](Edificio& e) { UTA(e, "TomaUT"); },
                   {{"EditVexterior", "3600,0"}, {"Edit6", "1000"}},
                   {"GBTomaCadaUnidad", "Label258", "Edit6", "Label258Unidad", "ImageVentilacion", "RGCaudalMovido"},
                   {"ImageRecup", "ImageBateria", "ENEquiposVent", "RGRecuperador", "LabelRecuperadorDatos", "CBCO2"},
                   {{"ImageVentilacion", "Ventilacion_en_unidades_terminales.bmp"}},
                   {{"RGCaudalMovido", 0}}},
        CasoDibujo{"TerciarioSinEquiposDeVentilacion",
                   [](Edificio& e) {
                     UTA(e, "TomaUT");
                     PonerDatos(e, [](DatosGenerales& d) { d.NEquiposVent = 0; });
                   },
                   {{"Edit6", "-"}},
                   {},
                   {},
                   {}},
        CasoDibujo{"TipologiaDesconocida", [](Edificio& e) { UTA(e, "Otra"); },
                   {},
                   {"GBTomaCadaUnidad"},
                   {"ImageRecup"},
                   {{"ImageVentilacion", "Ventilacion_en_unidades_terminales.bmp"}},
                   {{"RGCaudalMovido", 0}}},
        CasoDibujo{"PrimarioAUnidadesTerminales",
                   [](Edificio& e) { UTA(e, "UTAprimario_a_unid_terminales", "SensibleConBypass"); },
                   {{"RGRecuperador", "Recuperador de calor en la UTA"},
                    {"LabelRecuperadorDatos", "Datos relativos al CONJUNTO de equipos (suma de todas las UTA)"}},
                   {"GBUTAPrimario", "ImageRecup", "RGRecuperador", "LabelRecuperadorDatos", "PRecuperadorDim",
                    "GBControlByPass", "Label376Unidad"},
                   {"PCaudalUTA", "GBTomaCadaUnidad", "Edit6", "Label258Unidad"},
                   {{"ImageVentilacion", "UTAP_A_UT.bmp"},
                    {"ImageMezcla", "SinMezcla.bmp"},
                    {"ImageRecup", "RecupSen.bmp"},
                    {"ImageBateria", "Bateria0.bmp"}},
                   {{"RGCaudalMovido", 1}, {"GBUTAPrimario", 0}, {"RGRecuperador", 2}}},
        CasoDibujo{"PrimarioIndependiente", [](Edificio& e) { UTA(e, "UTAprimario_Ventilacion_indep."); },
                   {},
                   {"GBUTAPrimario"},
                   {"EEfiRecupe", "ERealMasa", "EditWVentr"},
                   {{"ImageVentilacion", "UTAP_Indep.bmp"},
                    {"ImageMezcla", "SinMezclaByPass.bmp"},
                    {"ImageRecup", "RecupNo.bmp"}},
                   {{"GBUTAPrimario", 1}, {"RGRecuperador", 0}}},
        CasoDibujo{"TodoAireEntalpico",
                   [](Edificio& e) {
                     UTA(e, "UTA", "EntalpicoConBypass", "Variador de frecuencia");
                     PonerDatos(e, [](DatosGenerales& d) {
                       d.UTAHumectacion = "HumectadorAgua";
                       d.TipoCO2 = "SondaCO2 con freecooling";
                       d.CaudalUTA = 8000;
                     });
                   },
                   {{"ECaudalUTA", "8000"}},
                   {"PCaudalUTA", "ECaudalUTA", "EEfiRecuperadorEntal", "PaHRmin", "RGFreeCooling", "PaTmininp"},
                   {"GBUTAPrimario"},
                   {{"ImageVentilacion", "UTA.bmp"},
                    {"ImageMezcla", "MezclaConByPass.bmp"},
                    {"ImageRecup", "RecupEnt.bmp"},
                    {"ImageVentilador", "VentiladorFrecu.bmp"},
                    {"ImageHumectador", "Humectador.bmp"},
                    {"ImageBateria", "Bateria0Frecu.bmp"},
                    {"ImageFiltros", "Filtros.bmp"}},
                   {{"RGCaudalMovido", 2}, {"RGRecuperador", 4}, {"RGHumectacion", 2}, {"CBCO2", 3},
                    {"RGControlVentilacion", 1}}},
        // A file that names no recovery (the user then picks the all-air
        // unit): each of the six parts has its picture over its caption.
        CasoDibujo{"TodoAireSinRecuperadorNombrado", [](Edificio& e) { UTA(e, "UTA", ""); },
                   {},
                   {"ImageRecup", "LabelImageRecup", "ImageMezcla", "LabelImageMezcla", "ImageFiltros",
                    "LabelImageFiltros", "ImageBateria", "LabelImageBateria", "ImageVentilador",
                    "LabelImageVentilador", "ImageHumectador", "LabelImageHumectador"},
                   {},
                   {{"ImageRecup", "RecupNo.bmp"},
                    {"ImageMezcla", "MezclaSinByPass.bmp"},
                    {"ImageFiltros", "Filtros.bmp"},
                    {"ImageBateria", "Bateria0.bmp"},
                    {"ImageVentilador", "Ventilador.bmp"},
                    {"ImageHumectador", "HumectadorNo.bmp"}}},
        CasoDibujo{"CoefOperacionalesAntiguo",
                   [](Edificio& e) {
                     UTA(e, "UTA");
                     PonerDatos(e, [](DatosGenerales& d) { d.TipoCO2 = "Caudal definido en coef. operacionales"; });
                   },
                   {},
                   {"CBCO2"},
                   {"RGFreeCooling", "PaTmininp"},
                   {{"ImageHumectador", "HumectadorNo.bmp"}},
                   {{"CBCO2", 0}}},
        CasoDibujo{"ControlDesconocidoSinRecuperador",
                   [](Edificio& e) { UTA(e, "UTA", "No", "Otro"); },
                   {},
                   {},
                   {},
                   {{"ImageVentilador", "Ventilador.bmp"}},
                   {{"RGControlVentilacion", 1}}},
        CasoDibujo{"ControlDesconocidoConRecuperador",
                   [](Edificio& e) { UTA(e, "UTA", "SensibleSinBypass", "Otro"); },
                   {},
                   {},
                   {},
                   {{"ImageVentilador", "Ventilador.bmp"}},
                   {{"RGControlVentilacion", 0}}},
        CasoDibujo{"BateriasPorDefecto",
                   [](Edificio& e) {
                     UTA(e, "UTA");
                     PonerDatos(e, [](DatosGenerales& d) { d.Equipos_Defecto = "SI"; });
                     SistemaServido(e, "Calefaccion", "Radiadores");
                   },
                   {},
                   {},
                   {},
                   {{"ImageBateria", "Bateria2FrioCalor.bmp"}}},
        CasoDibujo{"DosSistemasServidos",
                   [](Edificio& e) {
                     UTA(e, "UTA");
                     SistemaServido(e, "Calefaccion", "Fancoil + Sist.Vent.");
                     SistemaServido(e, "Refrigeracion", "Sist.Vent.");
                   },
                   {},
                   {},
                   {},
                   {{"ImageBateria", "Bateria2FrioCalor.bmp"}}},
        CasoDibujo{"SoloCalorServido",
                   [](Edificio& e) {
                     UTA(e, "UTA", "No", "Variador de frecuencia");
                     SistemaServido(e, "Calefaccion", "Conductos + Sist.Vent.");
                     SistemaServido(e, "Refrigeracion", "Unid.Interior");
                   },
                   {},
                   {},
                   {},
                   {{"ImageBateria", "Bateria1CalorFrecu.bmp"}}},
        CasoDibujo{"AcsCalefaccionNoMarcaBaterias",
                   [](Edificio& e) {
                     UTA(e, "UTA");
                     SistemaServido(e, "ACS+Calefaccion", "Fancoil + Sist.Vent.");
                     SistemaServido(e, "Calefaccion", "Radiadores");
                   },
                   {},
                   {},
                   {},
                   {{"ImageBateria", "Bateria0.bmp"}}}),
    [](const ::testing::TestParamInfo<CasoDibujo>& i) { return std::string(i.param.nombre); });

// The captions that held a run of blanks for their edit: the words before
// it, the edit and the unit side by side on one line, none over another.
TEST_F(Ventilacion, EditsEntreSuTextoYSuUnidad) {
  struct Caso {
    const char *etiqueta, *edit, *texto, *unidad;
  };
  TTEquipos& v = Abrir();
  for (Caso c : {Caso{"Label258", "Edit6", "equivale a", "litros/s  equipo"},
                 Caso{"Label122", "EditWVent", "Consumo ventiladores (modo recuperación)", "W"},
                 Caso{"Label376", "EditWVentr", "Consumo ventiladores (modo by-pass)", "W"},
                 Caso{"Label209", "EPerdextintACS", "Pérdida eficiencia/m", "%"},
                 Caso{"Label132", "EPerdextintMixto", "Pérdida eficiencia/m", "%"},
                 Caso{"Label212", "EPerdextintCale", "Pérdida eficiencia/m", "%"},
                 Caso{"Label157", "EPerdextintRefri", "Pérdida eficiencia/m", "%"},
                 Caso{"Label109", "EPerdextintCaleRefri", "Pérdida eficiencia/m", "%"},
                 Caso{"Label218", "EPerdextintT", "Pérdida eficiencia/m", "%"}}) {
    auto* l = v.Buscar<ui::TLabel>(c.etiqueta);
    auto* e = v.Buscar<ui::TEdit>(c.edit);
    auto* u = v.Buscar<ui::TLabel>(std::string(c.etiqueta) + "Unidad");
    ASSERT_TRUE(l && e && u) << c.etiqueta;
    EXPECT_EQ(l->Caption(), c.texto);
    EXPECT_EQ(u->Caption(), c.unidad) << c.etiqueta;
    EXPECT_EQ(u->Parent(), l->Parent()) << c.etiqueta;
    EXPECT_LT(l->Left() + l->Width(), e->Left()) << c.etiqueta;
    EXPECT_LT(e->Left() + e->Width(), u->Left()) << c.etiqueta;
    EXPECT_LE(u->Left() + u->Width(), u->Parent()->ClientWidth()) << c.etiqueta;
    EXPECT_EQ(u->Top(), l->Top()) << c.etiqueta;
    EXPECT_LT(std::abs(l->Top() + l->Height() / 2 - (e->Top() + e->Height() / 2)), e->Height() / 2) << c.etiqueta;
  }
}

// The left column of the tertiary group stacks what it shows: the outdoor
// air group ends under its last row, the supply-flow panel of the all-air
// unit right under the flow (its unit rows are hidden), and the free-cooling
// and humidification choices follow with the same small gap; no band of the
// group is left empty.
TEST_F(Ventilacion, LaColumnaIzquierdaNoDejaHuecos) {
  struct Caso {
    const char* manejo;
    const char* co2;
  };
  for (Caso c : {Caso{"UTA", "SondaCO2 con freecooling"}, Caso{"UTA", "Coef. operacionales"},
                 Caso{"UTAprimario_a_unid_terminales", "Coef. operacionales + freecooling"},
                 Caso{"TomaUT", "Coef. operacionales"}}) {
    SCOPED_TRACE(c.manejo);
    UTA(Activo(), c.manejo, "EntalpicoConBypass");
    PonerDatos(Activo(), [&](DatosGenerales& d) {
      d.TipoCO2 = c.co2;
      d.UTAHumectacion = "HumectadorVapor";
    });
    TTEquipos& v = Abrir();
    auto* aire = v.Buscar<ui::TGroupBox>("GBAireExterior");
    ASSERT_NE(aire, nullptr);
    // The rows shown inside the group, top to bottom, close together.
    std::vector<const ui::TControl*> filas;
    for (int i = 0; i < aire->ControlCount(); ++i)
      if (aire->Controls(i)->Visible()) filas.push_back(aire->Controls(i));
    std::sort(filas.begin(), filas.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
    ASSERT_FALSE(filas.empty());
    int fin = 0;
    for (const ui::TControl* f : filas) {
      EXPECT_LE(f->Top() - fin, 30) << f->Name() << " deja un hueco sobre sí";
      fin = std::max(fin, f->Top() + f->Height());
    }
    EXPECT_LE(aire->Height() - fin, 10) << "hueco al pie del grupo";
    // Below the group, the choices shown, each a few pixels under the one above.
    int y = aire->Top() + aire->Height();
    for (const char* n : {"RGFreeCooling", "RGHumectacion", "PaHRmin"}) {
      const ui::TControl* x = v.Buscar<ui::TControl>(n);
      ASSERT_NE(x, nullptr) << n;
      if (!x->Visible()) continue;
      EXPECT_GE(x->Top(), y) << n;
      EXPECT_LE(x->Top() - y, 6) << n;
      y = x->Top() + x->Height();
    }
  }
}

// The recovery group's caption: its first sentence as the group's title, the
// second over the recovery data, the whole as the group's hint.
TEST_F(Ventilacion, TituloDelRecuperadorEnDosPartes) {
  Residencial(Activo(), "SensibleConBypass");
  TTEquipos& v = Abrir();
  auto* datos = v.Buscar<ui::TLabel>("LabelRecuperadorDatos");
  ASSERT_NE(datos, nullptr);
  EXPECT_EQ(v.RGRecuperador->Hint(),
            "Recuperador de calor de cada vivienda/equipo   Datos relativos a cada equipo (con igual caudal "
            "impulsión y retorno)");
  EXPECT_EQ(v.RGRecuperador->Caption() + "   " + datos->Caption(), v.RGRecuperador->Hint());
  // Shown and hidden with the group.
  EXPECT_TRUE(datos->Visible());
  ASSERT_TRUE(ElegirItem(v.RGTipoVentilacion2, 0));
  EXPECT_FALSE(v.RGRecuperador->Visible());
  EXPECT_FALSE(datos->Visible());
  ASSERT_TRUE(ElegirItem(v.RGTipoVentilacion2, 1));
  EXPECT_TRUE(datos->Visible());
  // Right above the recovery data it speaks of.
  auto* panel = v.Buscar<ui::TControl>("PRecuperadorDim");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(datos->Left(), panel->Left());
  EXPECT_GE(datos->Top() + datos->Height(), panel->Top() - 10);
  EXPECT_LE(datos->Top() + datos->Height(), panel->Top());
}

TEST(PartirEnHueco, PalabrasAntesYDespues) {
  struct Caso {
    const char *texto, *antes, *despues;
  };
  for (Caso c : {Caso{"Pérdida eficiencia/m            %", "Pérdida eficiencia/m", "%"},
                 Caso{"Consumo ventiladores  (modo recuperación)   W", "Consumo ventiladores  (modo recuperación)", "W"},
                 Caso{"equivale a                  litros/s  equipo", "equivale a", "litros/s  equipo"},
                 Caso{"Sin hueco  aquí", "Sin hueco  aquí", ""}, Caso{"Al final   ", "Al final", ""},
                 Caso{"", "", ""}}) {
    const auto [antes, despues] = equipos::crear::PartirEnHueco(c.texto);
    EXPECT_EQ(antes, c.antes) << c.texto;
    EXPECT_EQ(despues, c.despues) << c.texto;
  }
}

// ---------------------------------------------------------------------------
// Fan consumption
// ---------------------------------------------------------------------------

struct CasoConsumo {
  const char* nombre;
  EntradaConsumo entrada;
  const char* recuperacion;
  const char* bypass;
};

void PrintTo(const CasoConsumo& c, std::ostream* os) { *os << c.nombre; }

class ConsumoVentiladores : public ::testing::TestWithParam<CasoConsumo> {};

TEST_P(ConsumoVentiladores, Textos) {
  const CasoConsumo& c = GetParam();
  const Consumo r = equipos::ConsumoVentiladores(c.entrada);
  EXPECT_EQ(TextoVentilacion(r.recuperacion, 0), c.recuperacion);
  EXPECT_EQ(TextoVentilacion(r.bypass, 0), c.bypass);
}

EntradaConsumo Res(const char* recuperador, float ef, float caudal, float n = 1) {
  EntradaConsumo e;
  e.perfil = 1;
  e.recuperador = recuperador;
  e.eficiencia = ef;
  e.exterior = caudal;
  e.unidades = n;
  return e;
}

EntradaConsumo Ter(const char* manejo, const char* recuperador, float caudal) {
  EntradaConsumo e;
  e.perfil = 3;
  e.manejo = manejo;
  e.recuperador = recuperador;
  e.exterior = caudal;
  e.caudalUTA = std::string(manejo) == "UTA" ? caudal : 1;
  e.recuperacion = 10;
  e.bypass = 400;
  return e;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConsumoVentiladores,
    ::testing::Values(CasoConsumo{"ConBypass", Res("SensibleConBypass", 75, 60), "39", "19"},
                      CasoConsumo{"SinBypass", Res("SensibleSinBypass", 75, 60), "39", "15"},
                      CasoConsumo{"SinRecuperador", Res("No", 75, 60), "19", "15"},
                      CasoConsumo{"EntalpicoConBypass150", Res("EntalpicoConBypass", 75, 150), "96", "48"},
                      CasoConsumo{"Sesenta", Res("SensibleConBypass", 60, 60), "24", "15"},
                      CasoConsumo{"SinCaudal", Res("SensibleConBypass", 75, 0), "15", "15"},
                      CasoConsumo{"SinUnidadesCuentaUna", Res("SensibleConBypass", 75, 60, 0), "39", "19"},
                      CasoConsumo{"UTAConBypass", Ter("UTA", "SensibleConBypass", 3600), "2300", "2000"},
                      CasoConsumo{"UTASinBypass", Ter("UTA", "EntalpicoSinBypass", 3600), "2300", "15"},
                      CasoConsumo{"UTANo", Ter("UTA", "No", 3600), "2000", "15"},
                      CasoConsumo{"PrimarioUT", Ter("UTAprimario_a_unid_terminales", "SensibleConBypass", 3600),
                                  "1450", "1300"},
                      CasoConsumo{"PrimarioIndep", Ter("UTAprimario_Ventilacion_indep.", "SensibleConBypass", 3600),
                                  "1800", "1650"},
                      CasoConsumo{"TomaUTConservaConSuelo", Ter("TomaUT", "SensibleConBypass", 3600), "15", "400"}),
    [](const ::testing::TestParamInfo<CasoConsumo>& i) { return std::string(i.param.nombre); });

TEST(ConsumoVentiladoresValores, ResidencialDelEjemplo) {
  const Consumo r = equipos::ConsumoVentiladores(Res("SensibleConBypass", 75, 60));
  EXPECT_NEAR(r.recuperacion, 38.58f, 0.01f);
  const float p = 1157.5f;
  EXPECT_NEAR(r.recuperacion, 2 * p * 60 / 3600, 1e-3);
}

// Every recovery unit the group sizes, on every arrangement that has one: its
// item chosen (the group sizes the fans), an efficiency typed and the fans
// sized again with the button; the project saved and opened again holds
// every figure of the group as the window left it, the fans' powers digit
// for digit (the whole-air unit the group proposes for 100 m2 in D3, 1 250
// m3/h: 1 250 x 2 300 / 3 600 = 798,611... W recovering, 694,444... W
// by-passed). Each case on the project the previous one opened; the
// outdoor-air flow the design flow, as "Global" keeps it.
TEST_F(Ventilacion, CadaRecuperadorDimensionadoSeReabreConSusCifras) {
  struct Disposicion {
    const char* nombre;
    std::function<void(Edificio&)> preparar;
    int caudalMovido, primario;  // items of "Tipología" and of the primary unit; -1 none
  };
  const std::vector<Disposicion> disposiciones = {
      {"vivienda unifamiliar",
       [](Edificio& e) {
         Bloque(e, "Mecanica", {1, 0, 0, 0, 0, 0});
         PonerDatos(e, [](DatosGenerales& d) { d.PerfilUso = 0; });
       },
       -1, -1},
      {"bloque de viviendas", [](Edificio& e) { Bloque(e, "Mecanica", {4, 2, 0, 0, 0, 0}); }, -1, -1},
      {"UTA de primario a unidades terminales", [](Edificio& e) { UTA(e, "TomaUT"); }, 1, 0},
      {"UTA de primario con ventilación independiente", [](Edificio& e) { UTA(e, "TomaUT"); }, 1, 1},
      {"UTA todo aire", [](Edificio& e) { UTA(e, "TomaUT"); }, 2, -1},
  };
  const std::string fichero = (CarpetaPrograma() / "proyectos" / "recuperadores.xml").string();
  auto guardarYAbrir = [&] {
    host.FicheroGuardar(fichero);
    ASSERT_TRUE(form->GuardarProyecto());
    host.FicheroAbrir(fichero);
    ASSERT_TRUE(form->CargarProyecto());
    form->Gestor->ActivarEdificio("Viejo");
  };
  ASSERT_NO_FATAL_FAILURE(guardarYAbrir());
  int unidades = 0, fraccionarias = 0;
  for (const Disposicion& p : disposiciones) {
    for (int item = 0;; ++item) {
      SCOPED_TRACE(std::string(p.nombre) + ", recuperador " + std::to_string(item));
      EdificioCorrecto();
      p.preparar(Activo());
      PonerDatos(Activo(), [&](DatosGenerales& d) { d.Ventilacion = basicas::CaudalDiseno(Activo()); });
      TTEquipos& v = Abrir();
      ASSERT_TRUE(Clic(v.LVSistemas->Items->Count() - 1));
      ASSERT_TRUE(v.GBVentilacion->Visible());
      if (p.caudalMovido >= 0) {
        ASSERT_TRUE(ElegirItem(v.RGCaudalMovido, p.caudalMovido));
      }
      if (p.primario >= 0) {
        ASSERT_TRUE(ElegirItem(v.GBUTAPrimario, p.primario));
      }
      ASSERT_TRUE(v.RGRecuperador->Visible());
      const int items = v.RGRecuperador->Items->Count();
      ASSERT_EQ(items, Activo().GetDatosGenerales().PerfilUso >= 3 ? 5 : 3);
      ASSERT_TRUE(ElegirItem(v.RGRecuperador, item));
      if (v.EEfiRecupe->Visible()) {
        ASSERT_TRUE(Escribir(v.EEfiRecupe, "83"));
        Salir(v.EEfiRecupe);
      }
      ASSERT_TRUE(Pulsar(v.SpeedButton1));
      ventana.reset();
      for (const auto& m : host.mensajes) ADD_FAILURE() << m.titulo << ": " << m.texto;
      const DatosGenerales antes = Activo().GetDatosGenerales();
      ASSERT_EQ(antes.Recuperador, RecuperadorDeItem(item, ""));
      if (p.caudalMovido == 2) {
        EXPECT_EQ(antes.CaudalUTA, 1250.0f);
        EXPECT_FLOAT_EQ(antes.WRecuperador, (item == 0 ? 2000.0f : 2300.0f) * 1250 / 3600);
        EXPECT_FLOAT_EQ(antes.WRecuperadorr, item == 2 || item == 4 ? 2000.0f * 1250 / 3600 : 15.0f);
      }
      for (float w : {antes.WRecuperador, antes.WRecuperadorr}) fraccionarias += std::round(w * 100) != w * 100;

      ASSERT_NO_FATAL_FAILURE(guardarYAbrir());
      const DatosGenerales despues = Activo().GetDatosGenerales();
      EXPECT_EQ(Lista(Diferencias(despues, antes)), "");
      EXPECT_EQ(despues.WRecuperador, antes.WRecuperador);
      EXPECT_EQ(despues.WRecuperadorr, antes.WRecuperadorr);
      host.Limpiar();
      ++unidades;
      if (item + 1 == items) break;
    }
  }
  EXPECT_EQ(unidades, 2 * 3 + 3 * 5);
  // Powers with more than two decimals: what the rounding lost.
  EXPECT_GT(fraccionarias, 10);
}

TEST_F(Ventilacion, BotonDeConsumoConTomaUTSubeAQuince) {
  UTA(Activo(), "TomaUT", "SensibleConBypass");
  TTEquipos& v = Abrir();
  v.EditWVent->SetText("10");
  v.EditWVentr->SetText("300");
  // The recovery panel is hidden with "TomaUT"; the computation runs as the button does.
  v.SpeedButton1Click(v.SpeedButton1);
  EXPECT_EQ(v.EditWVent->Text(), "15");
  EXPECT_EQ(v.EditWVentr->Text(), "300");
  EXPECT_EQ(Activo().GetDatosGenerales().WRecuperador, 15.0f);
  EXPECT_EQ(Activo().GetDatosGenerales().WRecuperadorr, 300.0f);
}

// ---------------------------------------------------------------------------
// Option handlers
// ---------------------------------------------------------------------------

TEST_F(Ventilacion, TiposYVentanasGuardanSuTexto) {
  Bloque(Activo(), "Hibrida", {2, 0, 0, 0, 0, 0});
  Cambiar([](DatosGenerales& d) { d.ManejoVentanas2 = "Cerradas"; });
  TTEquipos& v = Abrir();
  ASSERT_TRUE(ElegirItem(v.RGTipoVentilacion2, 1));
  EXPECT_EQ(Activo().GetDatosGenerales().TipoVentilacion2, "Mecanica");
  EXPECT_TRUE(v.RGRecuperador->Visible());
  ASSERT_TRUE(ElegirItem(v.RGManejoVentanas, 0));
  EXPECT_EQ(Activo().GetDatosGenerales().ManejoVentanas2, "Abiertas");
  ASSERT_TRUE(ElegirItem(v.RGTipoVentilacion2, 0));
  EXPECT_EQ(Activo().GetDatosGenerales().TipoVentilacion2, "Hibrida");
}

TEST_F(Ventilacion, TodoAireDesdeTomaUTPoneElCaudalPorDefecto) {
  struct Caso {
    const char* zona;
    const char* texto;
    float caudal;
  };
  for (const Caso& c : {Caso{"B2", "1000", 1000}, Caso{"C1", "1000", 1000}, Caso{"D3", "1250", 1250},
                        Caso{"A4", "1500", 1500}}) {
    SCOPED_TRACE(c.zona);
    UTA(Activo(), "TomaUT");
    Cambiar([](DatosGenerales& d) { d.CaudalUTA = 777; });
    Localizacion l = Activo().GetLocalizacion();
    l.ZonaClimatica = c.zona;
    Activo().SetLocalizacion(l);
    Activo().GetRecinto(0)->Suelo_habitable_m2 = 100;
    TTEquipos& v = Abrir();
    ASSERT_TRUE(ElegirItem(v.RGCaudalMovido, 2));
    EXPECT_EQ(Activo().GetDatosGenerales().ManejoVentilacion, "UTA");
    EXPECT_EQ(Activo().GetDatosGenerales().CaudalUTA, c.caudal);
    EXPECT_EQ(v.ECaudalUTA->Text(), c.texto);
    ventana.reset();
  }
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(Ventilacion, TodoAireYaGuardadoConCaudalNoCambia) {
  UTA(Activo(), "UTA");
  Cambiar([](DatosGenerales& d) { d.CaudalUTA = 4321; });
  TTEquipos& v = Abrir();
  const DatosGenerales antes = Activo().GetDatosGenerales();
  v.RGCaudalMovidoClick(nullptr);
  EXPECT_EQ(Lista(Diferencias(Activo().GetDatosGenerales(), antes)), "");
  EXPECT_EQ(v.ECaudalUTA->Text(), "4321");
}

TEST_F(Ventilacion, ElementoUnoConPrimarioGuardadoNoCambiaNada) {
  UTA(Activo(), "UTAprimario_a_unid_terminales");
  TTEquipos& v = Abrir();
  ASSERT_EQ(v.RGCaudalMovido->ItemIndex(), 1);
  {
    TTEquipos::Relleno r(v);
    v.GBUTAPrimario->SetItemIndex(1);
  }
  const DatosGenerales antes = Activo().GetDatosGenerales();
  v.RGCaudalMovidoClick(nullptr);
  EXPECT_EQ(Activo().GetDatosGenerales().ManejoVentilacion, "UTAprimario_a_unid_terminales");
  EXPECT_EQ(Lista(Diferencias(Activo().GetDatosGenerales(), antes)), "");
  // The destination changes through its own group.
  ASSERT_TRUE(ElegirItem(v.GBUTAPrimario, 1));
  EXPECT_EQ(Activo().GetDatosGenerales().ManejoVentilacion, "UTAprimario_Ventilacion_indep.");
}

TEST_F(Ventilacion, AvisoDeCoherenciaSigueALaTipologia) {
  EdificioCorrecto();
  UTA(Activo(), "UTA");
  SistemaServido(Activo(), "Calefaccion", "Fancoil + Sist.Vent.");
  TTEquipos& v = Abrir();
  ASSERT_TRUE(ElegirItem(v.RGCaudalMovido, 0));
  EXPECT_EQ(Activo().GetDatosGenerales().ManejoVentilacion, "TomaUT");
  EXPECT_TRUE(v.PCongruente->Visible());
  ASSERT_TRUE(ElegirItem(v.RGCaudalMovido, 1));
  EXPECT_FALSE(v.PCongruente->Visible());
  ASSERT_TRUE(ElegirItem(v.RGCaudalMovido, 0));
  EXPECT_TRUE(v.PCongruente->Visible());
  ASSERT_TRUE(ElegirItem(v.RGCaudalMovido, 2));
  EXPECT_FALSE(v.PCongruente->Visible());
}

TEST_F(Ventilacion, OpcionesDeLaUnidadGuardanSusTextos) {
  UTA(Activo(), "UTA", "SensibleConBypass");
  TTEquipos& v = Abrir();
  ASSERT_TRUE(ElegirItem(v.RGHumectacion, 1));
  EXPECT_EQ(Activo().GetDatosGenerales().UTAHumectacion, "HumectadorVapor");
  EXPECT_TRUE(Visible("PaHRmin"));
  ASSERT_TRUE(ElegirItem(v.RGControlVentilacion, 1));
  EXPECT_EQ(Activo().GetDatosGenerales().ControlVent, "Variador de frecuencia");
  EXPECT_EQ(v.ImagenCargada(v.Buscar<ui::TImage>("ImageVentilador")), "VentiladorFrecu.bmp");
  ASSERT_TRUE(ElegirItem(v.CBCO2, 1));
  EXPECT_EQ(Activo().GetDatosGenerales().TipoCO2, "Coef. operacionales + freecooling");
  ASSERT_TRUE(v.RGFreeCooling->Visible());
  ASSERT_TRUE(ElegirItem(v.RGFreeCooling, 1));
  EXPECT_EQ(Activo().GetDatosGenerales().UTAFreeCooling, "FreeCoolingEntalpico");
  // A text the list does not hold is refused when the list is left, in one
  // box; the modulation chosen is kept.
  host.Limpiar();
  ASSERT_TRUE(Escribir(v.CBCO2, "abc"));
  ui::prueba::Salir(v.CBCO2);
  EXPECT_EQ(Activo().GetDatosGenerales().TipoCO2, "Coef. operacionales + freecooling");
  EXPECT_EQ(v.CBCO2->Text(), "Coef. operacionales + freecooling");
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_NE(host.mensajes[0].texto.find("«abc» no es ninguna de las opciones"), std::string::npos)
      << host.mensajes[0].texto;
}

TEST_F(Ventilacion, CambioDelUsuarioBorraResultadosYElDibujoNo) {
  UTA(Activo(), "UTA", "SensibleConBypass");
  TTEquipos& v = Abrir();
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(v.RGHumectacion, 2));
  EXPECT_FALSE(Activo().TieneResultados());
}

TEST_F(Ventilacion, AyudasOrdenDeMagnitud) {
  UTA(Activo(), "UTA", "SensibleConBypass");
  TTEquipos& v = Abrir();
  const DatosGenerales antes = Activo().GetDatosGenerales();
  ASSERT_TRUE(Pulsar(v.BitBtn9));
  ASSERT_TRUE(Pulsar(v.BitBtn1));
  ASSERT_EQ(host.mensajes.size(), 2u);
  EXPECT_EQ(host.mensajes[0].titulo, "Orden de magnitud");
  EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::Ok);
  EXPECT_EQ(Caracteres(host.mensajes[0].texto), 287u);
  EXPECT_EQ(host.mensajes[0].texto,
            "Estos equipos deben cumplir el reglamento UE 1253/2014 y a partir del 1 Enero de 2018 la potencia "
            "específica (W/m3/s) debe ser menor del valor 1100+(EFIt-0,73)*3000-300*q/2" +
                std::string(75, ' ') + "El botón adyacente realiza esos cálculos");
  EXPECT_EQ(host.mensajes[1].titulo, "Orden de magnitud");
  EXPECT_EQ(Caracteres(host.mensajes[1].texto), 649u);
  EXPECT_NE(host.mensajes[1].texto.find("70%" + std::string(136, ' ') + "Se disminuye"), std::string::npos);
  EXPECT_NE(host.mensajes[1].texto.find(":" + std::string(20, ' ') + "Compuerta"), std::string::npos);
  EXPECT_NE(host.mensajes[1].texto.find("30%" + std::string(21, ' ') + "Variador"), std::string::npos);
  EXPECT_EQ(Lista(Diferencias(Activo().GetDatosGenerales(), antes)), "");
}


// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

class CapturasVentilacion : public CapturasEquiposTest {};

TEST_F(CapturasVentilacion, TresArreglos) {
  {
    Edificio& e = Activo();
    DatosGenerales d = e.GetDatosGenerales();
    d.PerfilUso = 1;
    d.TipoVentilacion2 = "Mecanica";
    d.Recuperador = "SensibleConBypass";
    d.Eficiencia_recuperador = 75;
    d.WRecuperador = 39;
    d.WRecuperadorr = 19;
    d.Teminrec = 15;
    d.Temaxrec = 30;
    e.SetDatosGenerales(d);
    ::Ventilacion ve = e.GetVentilacion();
    ve.N_viviendas = {4, 2, 0, 0, 0, 0};
    ve.nrenovventilacion = 0.5f;
    e.SetVentilacion(ve);
    e.GetRecinto(0)->Volumen_total_m3 = 1500;
  e.GetRecinto(0)->Suelo_habitable_m2 = 400;
    auto v = std::make_unique<TTEquipos>();
    form->PaginaSiguiente = "Equipos";
    v->Show();
    v->FormActivate(v.get());
    EXPECT_FALSE(ui::prueba::Capturar(*v, "equipos_ventilacion_residencial").empty());
  }
  {
    Edificio& e = Activo();
    DatosGenerales d = e.GetDatosGenerales();
    d.PerfilUso = 3;
    d.ManejoVentilacion = "UTA";
    d.Recuperador = "EntalpicoConBypass";
    d.UTAHumectacion = "HumectadorVapor";
    d.ControlVent = "Variador de frecuencia";
    d.TipoCO2 = "SondaCO2 con freecooling";
    d.CaudalUTA = 8000;
    d.Ventilacion = 3600;
    d.NEquiposVent = 1;
    e.SetDatosGenerales(d);
    auto v = std::make_unique<TTEquipos>();
    form->PaginaSiguiente = "Equipos";
    v->Show();
    v->FormActivate(v.get());
    EXPECT_FALSE(ui::prueba::Capturar(*v, "equipos_ventilacion_uta").empty());
    d.ManejoVentilacion = "TomaUT";
    e.SetDatosGenerales(d);
    v->MostrarVentilacion();
    EXPECT_FALSE(ui::prueba::Capturar(*v, "equipos_ventilacion_tomaut").empty());
  }
}

}  // namespace
}  // namespace equipos::prueba

namespace equipos::prueba {
namespace {

TEST_F(Ventilacion, DibujoFaltandoUnaImagenSigueYAvisaUnaVez) {
  const fs::path filtros = CarpetaPrograma() / "bmp" / "Equipos" / "Filtros.bmp";
  const fs::path aparte = CarpetaPrograma() / "Filtros.bmp.aparte";
  fs::rename(filtros, aparte);
  struct Devolver {
    fs::path a, b;
    ~Devolver() { fs::rename(a, b); }
  } devolver{aparte, filtros};
  UTA(Activo(), "UTA", "SensibleConBypass");
  const DatosGenerales antes = Activo().GetDatosGenerales();
  TTEquipos& v = Abrir();
  EXPECT_TRUE(v.Buscar<ui::TImage>("ImageFiltros")->Picture->Empty());
  // The steps after the missing picture ran.
  EXPECT_FALSE(v.Buscar<ui::TImage>("ImageHumectador")->Picture->Empty());
  EXPECT_EQ(v.RGRecuperador->ItemIndex(), 2);
  EXPECT_EQ(v.ECaudalUTA->Text(), "0");
  EXPECT_EQ(form->EdicionActiva, "Si");
  EXPECT_FALSE(v.Rellenando());
  v.MostrarVentilacion();
  int avisos = 0;
  for (const auto& m : host.mensajes) avisos += m.titulo == "AVISO" && m.texto.find("Filtros.bmp") != std::string::npos;
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(Lista(Diferencias(Activo().GetDatosGenerales(), antes)), "");
}

}  // namespace
}  // namespace equipos::prueba

namespace equipos::prueba {
namespace {

TEST(OpcionesVentilacion, TextosPorElemento) {
  EXPECT_EQ(RecuperadorDeItem(-1, "SensibleConBypass"), "SensibleConBypass");
  EXPECT_EQ(RecuperadorDeItem(0, "x"), "No");
  EXPECT_EQ(RecuperadorDeItem(4, "x"), "EntalpicoConBypass");
  EXPECT_EQ(FreeCoolingDeItem(-1), "FreeCoolingTermico");
  EXPECT_EQ(FreeCoolingDeItem(1), "FreeCoolingEntalpico");
  EXPECT_EQ(HumectacionDeItem(-1), "HumectadorNo");
  EXPECT_EQ(HumectacionDeItem(2), "HumectadorAgua");
  EXPECT_EQ(TipoVentilacionDeItem(1, "x"), "Mecanica");
  EXPECT_EQ(TipoVentilacionDeItem(-1, "x"), "x");
  EXPECT_EQ(ManejoVentanasDeItem(0, "x"), "Abiertas");
  EXPECT_EQ(ManejoVentanasDeItem(-1, "x"), "x");
  EXPECT_EQ(ControlVentDeItem(-1), "Control por compuertas");
  EXPECT_EQ(ControlVentDeItem(1), "Variador de frecuencia");
  EXPECT_EQ(TipologiaDeItems(1, -1), "TomaUT");
  EXPECT_EQ(TipologiaDeItems(-1, 0), "TomaUT");
  EXPECT_EQ(TipologiaDeItems(1, 1), "UTAprimario_Ventilacion_indep.");
  EXPECT_TRUE(TipologiaGuardada(1, "UTAprimario_Ventilacion_indep."));
  EXPECT_FALSE(TipologiaGuardada(2, "UTA"));
  EXPECT_EQ(TextoVentilacion(150000, 0), "150000");
  EXPECT_EQ(TextoVentilacion(38.58f, 0), "39");
  EXPECT_EQ(TextoCaudalUnidad(750, 0, 1), "-");
}

}  // namespace
}  // namespace equipos::prueba
