// The systems window as the user meets it: opened by the router, created
// for the project, resized and closed; the help panel; the tab strip, the
// toolbar and the building switch; the working mode.

#include <gtest/gtest.h>

#include "app/ui/main/reglas.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;
using V = std::vector<std::string>;

using Ventana = VentanaEquiposTest;

// ---------------------------------------------------------------------------
// Router
// ---------------------------------------------------------------------------

TEST_F(Ventana, ElRouterLaAbreYUnaPestanaLaCierraHaciaSuPagina) {
  RegistrarVentanaRuteada(VentanaRuteada::TEquipos, [] { return std::make_unique<TTEquipos>(); });
  form->Show();
  bool vista = false;
  AlMostrarModal modal;
  modal.Luego("TEquipos", [&](ui::TForm& f) {
    auto& v = dynamic_cast<TTEquipos&>(f);
    vista = true;
    EXPECT_EQ(TEquipos, &v);
    EXPECT_EQ(v.PageControl1->ActivePage(), v.TSEquipos);
    EXPECT_TRUE(v.GBVentilacion->Visible());
    EXPECT_EQ(form->CerrarAplicacion, "Si");
    EXPECT_TRUE(ElegirPagina(v.TSEdificio));
    EXPECT_EQ(form->PaginaSiguiente, "Muros");
    EXPECT_EQ(form->CerrarAplicacion, "No");
  });
  EXPECT_TRUE(ElegirPagina(form->TSEquipos));
  EXPECT_TRUE(vista);
  EXPECT_EQ(TEquipos, nullptr) << "one window object per visit";
  // "Muros" has no window in this test: the router says so and goes back to "Titulo".
  EXPECT_TRUE(host.Mostrado("todavía no está disponible"));
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
}

TEST_F(Ventana, LaCruzDeCierreDejaCerrarAplicacionEnSi) {
  RegistrarVentanaRuteada(VentanaRuteada::TEquipos, [] { return std::make_unique<TTEquipos>(); });
  form->Show();
  AlMostrarModal modal;
  modal.Luego("TEquipos", [](ui::TForm& f) { f.Close(); });
  ElegirPagina(form->TSEquipos);
  EXPECT_EQ(form->CerrarAplicacion, "Si");
  EXPECT_FALSE(form->Visible()) << "the router closes the main window too";
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

TEST_F(Ventana, UnEdificio) {
  TTEquipos& v = Abrir();
  EXPECT_EQ(v.RGEdificio->Items->Count(), 1);
  EXPECT_EQ(v.RGEdificio->Items->Get(0), "Base");
  EXPECT_EQ(v.RGEdificio->Height(), 40);
  EXPECT_EQ(v.Caption(), form->Caption());
  EXPECT_FALSE(v.VerDetallesSistema);
  EXPECT_TRUE(v.PanelListo);
  EXPECT_EQ(form->EdicionActiva, "Si");
  EXPECT_EQ(form->CerrarAplicacion, "Si");
  EXPECT_EQ(v.CajaBomba(1)->Text(), "Cte");
  EXPECT_EQ(v.CBRaizACS->Text(), "1 Caldera");
}

TEST_F(Ventana, SeisEdificiosConMejora3Activa) {
  EdificioCorrecto();
  for (int i = 0; i < 5; ++i) form->DuplicarEdificio();
  form->Gestor->ActivarEdificio("Mejora_3");
  ListaPrincipal();
  TTEquipos& v = Abrir();
  EXPECT_EQ(v.RGEdificio->Items->Count(), 6);
  EXPECT_EQ(v.RGEdificio->Items->Get(5), "Mejora_5");
  EXPECT_EQ(v.RGEdificio->ItemIndex(), 3);
  EXPECT_EQ(v.RGEdificio->Height(), 115);
  EXPECT_TRUE(form->Gestor->EsActivo("Mejora_3"));
  EXPECT_TRUE(host.mensajes.empty());
}

struct CasoUso {
  int perfil;
  int recuperadores;
  size_t emisoresCale, emisoresRefri, emisoresVRV;
};

TEST_F(Ventana, ResidencialYTerciario) {
  for (const CasoUso c : {CasoUso{2, 3, 4, 2, 1}, CasoUso{3, 5, 9, 5, 3}}) {
    ventana.reset();
    Perfil(c.perfil);
    TTEquipos& v = Abrir();
    auto* recuperador = v.Buscar<ui::TRadioGroup>("RGRecuperador");
    ASSERT_NE(recuperador, nullptr);
    EXPECT_EQ(recuperador->Items->Count(), c.recuperadores);
    EXPECT_EQ(v.RGEmisorCale->Items->Count(), static_cast<int>(c.emisoresCale)) << c.perfil;
    EXPECT_EQ(v.RGEmisorCaleRefri->Items->Count(), static_cast<int>(c.emisoresRefri));
    EXPECT_EQ(v.RGEmisorRefri->Items->Count(), static_cast<int>(c.emisoresRefri));
    EXPECT_EQ(v.RGEmisorRefriVRV->Items->Count(), static_cast<int>(c.emisoresVRV));
    EXPECT_EQ(v.RGEmisorCaleRefriVRV->Items->Count(), static_cast<int>(c.emisoresVRV));
    EXPECT_EQ(v.RGEmisorCaleVRV->Items->Count(), static_cast<int>(c.emisoresVRV));
    EXPECT_EQ(v.RGEmisorCale->ItemIndex(), -1) << "rebuilt lists have no selection";
  }
}

TEST_F(Ventana, ColoresDePaneles) {
  form->ColorPanel = "Gris";
  TTEquipos& v = Abrir();
  EXPECT_EQ(v.PEquipos->Color(), ui::clSilver);
  EXPECT_EQ(v.GeneradorACS->Color(), ui::clSilver);
  EXPECT_EQ(v.RGTipoServicio->Color(), ui::clSilver);
  ventana.reset();
  form->ColorPanel = "gris";
  TTEquipos& w = Abrir();
  EXPECT_EQ(w.PEquipos->Color(), ui::clWhite);
  EXPECT_EQ(w.GeneradorT->Color(), ui::clWhite);
}

TEST_F(Ventana, UnProyectoConProblemaLoMuestraUnaVezYAbreEnInstalaciones) {
  Activo().GetRecinto(0)->Suelo_habitable_m2 = 0;
  ASSERT_NE(form->ComprobarDatosProyecto(), "");
  TTEquipos& v = Abrir();
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, form->ComprobarDatosProyecto());
  EXPECT_EQ(host.mensajes[0].titulo, "Valor incorrecto");
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TSEquipos);
}

// The heat pump's power groups: each edit keeps clear of the caption or
// button that follows it on its row ("13,00" never runs into "Total (kW)").
TEST_F(Ventana, LasPotenciasNoTocanLaEtiquetaSiguiente) {
  TTEquipos& v = Abrir();
  int filas = 0;
  for (const char* nombre : {"PBCAireAirePotCaleRefri", "PBCAireAirePotCaleRefri2"}) {
    auto* g = v.Buscar<ui::TGroupBox>(nombre);
    ASSERT_NE(g, nullptr) << nombre;
    for (int i = 0; i < g->ControlCount(); ++i) {
      const auto* e = dynamic_cast<const ui::TEdit*>(g->Controls(i));
      if (!e) continue;
      // The nearest control right of the edit on its row.
      const ui::TControl* siguiente = nullptr;
      for (int k = 0; k < g->ControlCount(); ++k) {
        const ui::TControl* c = g->Controls(k);
        const bool fila = c->Top() < e->Top() + e->Height() && e->Top() < c->Top() + c->Height();
        if (c == e || !fila || c->Left() < e->Left() + e->Width() / 2) continue;
        if (!siguiente || c->Left() < siguiente->Left()) siguiente = c;
      }
      if (!siguiente) continue;
      ++filas;
      EXPECT_GE(siguiente->Left() - (e->Left() + e->Width()), 10) << e->Name() << " y " << siguiente->Name();
    }
  }
  EXPECT_GE(filas, 4);  // the two "Total" and the two "Consumida" rows have a heating column
}

TEST_F(Ventana, RedimensionarYCerrar) {
  TTEquipos& v = Abrir();
  v.SetWindowState(ui::wsNormal);
  v.SetBounds(0, 0, 1024, 768);
  v.FormResize(&v);
  EXPECT_EQ(v.ToolBarPrincipal->Left(), 604);
  EXPECT_EQ(v.RGEdificio->Left(), 747);
  EXPECT_EQ(v.RGEdificio->Top(), 25);
  // The systems panel fills its page (less a scroll bar's width at most)
  // and holds every control shown on it: a page lower than them scrolls.
  EXPECT_GE(v.PEquipos->Width() + 20, v.TabSheet1->Width());
  EXPECT_GE(v.PEquipos->Height(), v.TabSheet1->Height());
  for (int i = 0; i < v.PEquipos->ControlCount(); ++i) {
    const ui::TControl* c = v.PEquipos->Controls(i);
    if (!c->Visible() || c->Align() != ui::alNone) continue;
    EXPECT_LE(c->Left() + c->Width(), v.PEquipos->Width()) << c->Name();
    EXPECT_LE(c->Top() + c->Height(), v.PEquipos->Height()) << c->Name();
  }
  // The help panel takes the client area.
  EXPECT_EQ(v.PanelUFSMax->Width(), 1024);
  EXPECT_EQ(v.PanelUFSMax->Height(), 768);

  Pulsar(v.SBAcerca);
  ASSERT_TRUE(v.PanelUFSMax->Visible());
  ui::TCloseAction accion = ui::caHide;
  v.FormClose(&v, accion);
  EXPECT_EQ(accion, ui::caNone);
  EXPECT_FALSE(v.PanelUFSMax->Visible());
  accion = ui::caHide;
  v.FormClose(&v, accion);
  EXPECT_EQ(accion, ui::caHide);
}

// ---------------------------------------------------------------------------
// Help
// ---------------------------------------------------------------------------

TEST_F(Ventana, AyudaTextoEImagenes) {
  TTEquipos& v = Abrir();
  host.Limpiar();
  Pulsar(v.SBAcerca);
  Pulsar(v.BBZonaClimatica);
  Pulsar(v.SBAcerca);
  EXPECT_EQ(v.Memo1->Parrafos().size(), 28u);
  EXPECT_EQ(v.Memo1->Parrafos(), equipos::LineasAyuda());
  EXPECT_TRUE(v.Memo1->Visible());
  EXPECT_FALSE(v.ImageUFSMax->Visible());
  Pulsar(v.BBZonaClimatica);
  EXPECT_FALSE(v.PanelUFSMax->Visible());

  v.BitBtn6Click(nullptr);
  EXPECT_TRUE(v.PanelUFSMax->Visible());
  EXPECT_TRUE(v.ImageUFSMax->Visible());
  EXPECT_FALSE(v.Memo1->Visible());
  EXPECT_FALSE(v.ImageUFSMax->Picture->Empty());
  EXPECT_TRUE(host.mensajes.empty()) << (host.mensajes.empty() ? "" : host.mensajes[0].texto);
}

TEST_F(Ventana, ImagenDeAyudaQueFalta) {
  TTEquipos& v = Abrir();
  host.Limpiar();
  const fs::path imagen = CarpetaPrograma() / "bmp" / "Eurovent1.bmp";
  const fs::path aparte = CarpetaPrograma() / "Eurovent1.bmp.aparte";
  fs::rename(imagen, aparte);
  v.BitBtn7Click(nullptr);
  fs::rename(aparte, imagen);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(host.mensajes[0].texto.rfind("No se encuentra la imagen de ayuda: ", 0), 0u);
  EXPECT_NE(host.mensajes[0].texto.find("Eurovent1.bmp"), std::string::npos);
  EXPECT_FALSE(v.PanelUFSMax->Visible());
  v.MostrarImagenAyuda("NoExiste");
  EXPECT_FALSE(v.PanelUFSMax->Visible());
  EXPECT_EQ(host.mensajes.size(), 1u) << "an unknown key does nothing";
}

// ---------------------------------------------------------------------------
// Tab strip
// ---------------------------------------------------------------------------

struct CasoPestana {
  const char* nombre;
  int perfil;
  bool acs, escaparate, problema;
  V mensajes;
  const char* pagina;
};

class PestanasCalculo : public VentanaEquiposTest, public ::testing::WithParamInterface<CasoPestana> {};

TEST_P(PestanasCalculo, ComprobacionesAntesDeCalcular) {
  const CasoPestana& c = GetParam();
  EdificioCorrecto();
  Perfil(c.perfil);
  if (c.acs)
    AnadirSistema(Activo(), "ACS+Calefaccion", Instalacion("1 Caldera"));
  else
    AnadirSistema(Activo(), "Calefaccion+Refrigeracion", Instalacion("1 BC aire-agua"));
  if (c.escaparate) Activo().GetHuecos(0)->Tipo_de_hueco = 3;
  if (c.problema) Activo().GetRecinto(0)->Suelo_habitable_m2 = 0;
  const std::string problema = form->ComprobarDatosProyecto();
  TTEquipos& v = Abrir();
  host.Limpiar();
  ASSERT_TRUE(ElegirPagina(v.TSResultados));
  // Every refusal in one box, in order, closed by "No se calcula".
  if (c.mensajes.empty()) {
    EXPECT_TRUE(host.Textos().empty()) << ::testing::PrintToString(host.Textos());
  } else {
    ASSERT_EQ(host.Textos().size(), 1u) << ::testing::PrintToString(host.Textos());
    const std::string caja = host.Textos()[0];
    const std::string fin = " No se calcula";
    std::size_t desde = 0;
    for (std::string m : c.mensajes) {
      if (m == "problema") m = problema;
      if (m.size() > fin.size() && m.substr(m.size() - fin.size()) == fin) m.resize(m.size() - fin.size());
      const std::size_t i = caja.find(m, desde);
      ASSERT_NE(i, std::string::npos) << m << "\n" << caja;
      desde = i + m.size();
    }
    EXPECT_EQ(caja.substr(caja.size() - 13), "No se calcula") << caja;
    EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  }
  EXPECT_EQ(form->PaginaSiguiente, c.pagina);
  EXPECT_EQ(form->CerrarAplicacion, "No");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PestanasCalculo,
    ::testing::Values(
        CasoPestana{"ResidencialSinAcs",
                    0,
                    false,
                    false,
                    false,
                    {"Se debe definir una instalación de ACS. No se calcula"},
                    "TituloAutor"},
        CasoPestana{"TerciarioSinAcsConEscaparate", 3, false, true, false, {}, "Resultados"},
        CasoPestana{"ResidencialEscaparate",
                    1,
                    true,
                    true,
                    false,
                    {"Existe un hueco definido como escaparate en un edificio residencial. No se calcula"},
                    "TituloAutor"},
        CasoPestana{"TresAvisosEnOrden",
                    2,
                    false,
                    true,
                    true,
                    {"problema", "Se debe definir una instalación de ACS. No se calcula",
                     "Existe un hueco definido como escaparate en un edificio residencial. No se calcula"},
                    "TituloAutor"},
        CasoPestana{"AcsMasCalefaccionCuenta", 0, true, false, false, {}, "Resultados"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Ventana, PestanasSinComprobaciones) {
  struct Caso {
    ui::TTabSheet* TTEquipos::*pagina;
    const char* nombre;
  };
  for (const Caso c : {Caso{&TTEquipos::TSEdificio, "Muros"}, Caso{&TTEquipos::TSGlobales, "Global"},
                       Caso{&TTEquipos::TSTituloAutor, "TituloAutor"}, Caso{&TTEquipos::TSDefinicion, "Definicion"}}) {
    TTEquipos& v = Abrir();
    form->CerrarAplicacion = "Si";
    ASSERT_TRUE(ElegirPagina(v.*c.pagina)) << c.nombre;
    EXPECT_EQ(form->PaginaSiguiente, c.nombre);
    EXPECT_EQ(form->CerrarAplicacion, "No");
  }
  // "Comparación" shows with more than one building.
  form->DuplicarEdificio();
  TTEquipos& v = Abrir();
  ASSERT_TRUE(v.TSComparacion->TabVisible());
  ASSERT_TRUE(ElegirPagina(v.TSComparacion));
  EXPECT_EQ(form->PaginaSiguiente, "Comparacion");
}

// ---------------------------------------------------------------------------
// Toolbar
// ---------------------------------------------------------------------------

std::vector<std::string> llamadas;

class VentanaRegistro : public TTEquipos {
 public:
  void ValidarDatosVentilacion() override { llamadas.push_back("ValidarDatosVentilacion"); }
  void GuardarVentilacion() override { llamadas.push_back("GuardarVentilacion"); }
  void GuardarSistema(const std::string& ambito, int sistema) override {
    llamadas.push_back("GuardarSistema " + ambito + " " + std::to_string(sistema));
  }
  void GuardarEnergiaSolar() override { llamadas.push_back("GuardarEnergiaSolar"); }
};

TEST_F(Ventana, GuardarEnOrdenYLaVentanaSigue) {
  PasosProyecto pasos;
  pasos.Guardar = [](TForm1&) {
    llamadas.push_back("GuardarProyecto");
    return true;
  };
  InstalarPasosProyecto(pasos);
  EdificioCorrecto();
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera"));
  auto& v = Abrir<VentanaRegistro>();
  llamadas.clear();
  ASSERT_TRUE(v.GBVentilacion->Visible());
  Pulsar(v.SBGuardar);
  EXPECT_EQ(llamadas, (V{"ValidarDatosVentilacion", "GuardarVentilacion", "GuardarSistema Todo 0",
                         "GuardarEnergiaSolar", "GuardarProyecto"}));
  ASSERT_TRUE(Clic(2));
  ASSERT_FALSE(v.GBVentilacion->Visible());
  llamadas.clear();
  Pulsar(v.SBGuardar);
  EXPECT_EQ(llamadas, (V{"GuardarSistema Todo 1", "GuardarEnergiaSolar", "GuardarProyecto"}));
  EXPECT_EQ(form->CerrarAplicacion, "Si") << "the window stays open";
}

TEST_F(Ventana, DuplicarASeisEdificiosSeNiega) {
  EdificioCorrecto();
  for (int i = 0; i < 5; ++i) form->DuplicarEdificio();
  ASSERT_EQ(form->Gestor->NumEdificios(), 6);
  auto& v = Abrir<VentanaRegistro>();
  v.SBDuplicar->SetEnabled(true);
  llamadas.clear();
  host.Limpiar();
  Pulsar(v.SBDuplicar);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].texto, "No se pueden duplicar más edificios. Máximo 5");
  EXPECT_EQ(host.mensajes[0].titulo, "Acción no válida");
  EXPECT_TRUE(llamadas.empty());
  EXPECT_EQ(form->Gestor->NumEdificios(), 6);
}

TEST_F(Ventana, DuplicarGuardaYCierraATitulo) {
  EdificioCorrecto();
  auto& v = Abrir<VentanaRegistro>();
  llamadas.clear();
  Pulsar(v.SBDuplicar);
  EXPECT_EQ(llamadas, (V{"GuardarSistema Todo 0", "GuardarEnergiaSolar"}));
  EXPECT_EQ(form->Gestor->NumEdificios(), 2);
  EXPECT_TRUE(form->Gestor->EsActivo("Mejora_1"));
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->CerrarAplicacion, "No");
}

TEST_F(Ventana, NuevoYBorrarQueElUsuarioRechazaDejanLaVentana) {
  EdificioCorrecto();
  form->DuplicarEdificio();
  ListaPrincipal();
  TTEquipos& v = Abrir();
  ASSERT_TRUE(v.SBBorrar->Enabled());
  // The project has unsaved work; the user keeps it.
  host.responder = [](const rtl::RecordingHost::MensajeMostrado& m) {
    return m.botones == rtl::Botones::OkCancel || m.botones == rtl::Botones::YesNoCancel ? rtl::Respuesta::Cancel
                                                                                         : rtl::Respuesta::No;
  };
  Pulsar(v.SBNuevo);
  EXPECT_EQ(form->CerrarAplicacion, "Si");
  EXPECT_EQ(form->Gestor->NumEdificios(), 2);
  Pulsar(v.SBBorrar);
  EXPECT_EQ(form->CerrarAplicacion, "Si");
  EXPECT_EQ(form->Gestor->NumEdificios(), 2);
  EXPECT_TRUE(form->Gestor->EsActivo("Mejora_1"));
  // Accepted, the deletion closes to "Titulo".
  host.responder = [](const rtl::RecordingHost::MensajeMostrado&) { return rtl::Respuesta::Yes; };
  Pulsar(v.SBBorrar);
  EXPECT_EQ(form->Gestor->NumEdificios(), 1);
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->CerrarAplicacion, "No");
}

// ---------------------------------------------------------------------------
// Building switch
// ---------------------------------------------------------------------------

TEST_F(Ventana, CambioDeEdificioIndiceFueraDelArbolVaAlNodoEdificio) {
  EdificioCorrecto();
  form->DuplicarEdificio();  // Mejora_1: no systems
  form->Gestor->ActivarEdificio("Viejo");
  for (const char* s : {"ACS", "Calefaccion", "Refrigeracion"}) AnadirSistema(Activo(), s, Instalacion("1 Caldera"));
  ListaPrincipal();
  // The node the switch shows, seen when the ventilation group comes next.
  struct ConVentilacion : TTEquipos {
    int nodo = -2;
    void MostrarVentilacion() override {
      nodo = LVSistemas->Selected() ? LVSistemas->Selected()->AbsoluteIndex() : -1;
      TTEquipos::MostrarVentilacion();
    }
  };
  auto& v = Abrir<ConVentilacion>();
  ASSERT_TRUE(v.RGEdificio->Visible());
  ASSERT_TRUE(Clic(6));
  ASSERT_TRUE(ElegirItem(v.RGEdificio, 1));
  EXPECT_EQ(v.nodo, 0) << "index 6 lies past the new tree (four nodes)";
  EXPECT_TRUE(host.mensajes.empty()) << (host.mensajes.empty() ? "" : host.mensajes[0].texto);
  EXPECT_TRUE(form->Gestor->EsActivo("Mejora_1"));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
  EXPECT_EQ(form->EdicionActiva, "Si");
  // The ventilation group is shown again over the panels, the node stays.
  EXPECT_TRUE(v.GBVentilacion->Visible());
  EXPECT_EQ(v.Destino(), TTEquipos::DestinoPanel{});
}

TEST_F(Ventana, CambioDeEdificioEnLaPestanaFotovoltaica) {
  EdificioCorrecto();
  form->DuplicarEdificio();
  ListaPrincipal();
  struct ConSolar : TTEquipos {
    int mostrada = 0;
    void TabSheet2Show(ui::TObject*) override { ++mostrada; }
  };
  auto& v = Abrir<ConSolar>();
  v.PageControl2->SetActivePage(v.TabSheet2);
  const int antes = v.mostrada;
  ASSERT_TRUE(ElegirItem(v.RGEdificio, 0));
  EXPECT_TRUE(form->Gestor->EsActivo("Viejo"));
  EXPECT_EQ(v.PageControl2->ActivePage(), v.TabSheet2);
  EXPECT_GT(v.mostrada, antes) << "the photovoltaic tab is shown again for the new building";
  v.PageControl2->SetActivePage(v.TabSheet3);
  ASSERT_TRUE(ElegirItem(v.RGEdificio, 1));
  EXPECT_EQ(v.PageControl2->ActivePage(), v.TabSheet1);
}

TEST_F(Ventana, CambioDeEdificioConProblemaVuelveAlActivo) {
  EdificioCorrecto();
  form->DuplicarEdificio();
  form->Gestor->ActivarEdificio("Viejo");
  ListaPrincipal();
  TTEquipos& v = Abrir();
  ASSERT_EQ(v.RGEdificio->ItemIndex(), 0);
  Activo().GetRecinto(0)->Suelo_habitable_m2 = 0;
  const std::string problema = form->ComprobarDatosProyecto();
  ASSERT_NE(problema, "");
  host.Limpiar();
  ASSERT_TRUE(ElegirItem(v.RGEdificio, 1));
  EXPECT_EQ(host.Textos(), V{problema}) << "one box: the handler does not run again";
  EXPECT_TRUE(form->Gestor->EsActivo("Viejo"));
  EXPECT_EQ(v.RGEdificio->ItemIndex(), 0) << "the switch names the active building";
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TSTituloAutor);
  EXPECT_EQ(form->EdicionActiva, "Si");
}

// ---------------------------------------------------------------------------
// Working mode
// ---------------------------------------------------------------------------

TEST_F(Ventana, ModoDeTrabajoSeGuardaEnElEdificio) {
  Modo("Simplificado");
  AnadirSistema(Activo(), "ACS", Instalacion("1 Caldera"));
  TTEquipos& v = Abrir();
  EXPECT_EQ(v.RGModo_Vision2->ItemIndex(), 0);
  ASSERT_TRUE(Clic(2));
  ASSERT_TRUE(ElegirItem(v.RGModo_Vision2, 1));
  EXPECT_EQ(Activo().GetDatosGenerales().Modo_Vision, "Completo");
  EXPECT_TRUE(v.GroupBox4->Visible());
  EXPECT_FALSE(v.GBVentilacion->Visible());
  ASSERT_TRUE(ElegirItem(v.RGModo_Vision2, 0));
  EXPECT_EQ(Activo().GetDatosGenerales().Modo_Vision, "Simplificado");
}

TEST_F(Ventana, ModoDeTrabajoConElArbolVacio) {
  // Created, not yet shown: the tree is empty.
  form->PaginaSiguiente = "Equipos";
  ventana = std::make_unique<TTEquipos>();
  TTEquipos& v = *ventana;
  ASSERT_EQ(v.LVSistemas->Items->Count(), 0);
  v.GroupBox4->Hide();
  v.GBVentilacion->Show();
  v.RGModo_Vision2->SetItemIndex(1);
  EXPECT_EQ(Activo().GetDatosGenerales().Modo_Vision, "Completo");
  EXPECT_TRUE(v.GroupBox4->Visible());
  EXPECT_FALSE(v.GBVentilacion->Visible());
  EXPECT_EQ(v.LVSistemas->Items->Count(), 0) << "no system is shown";
}

TEST_F(Ventana, LaPaginaMuestraElSueloHabitableConDosDecimales) {
  Activo().GetRecinto(0)->Suelo_habitable_m2 = 100;
  TTEquipos& v = Abrir();
  EXPECT_EQ(v.ESAcondDoble->Text(), "100,00");
}

}  // namespace
}  // namespace equipos::prueba
