// The results window as a user meets it: the router opens it, its creation
// certifies the project, its tab strip and toolbar hand back to the main
// window, and a run that does not end whole goes back to "Titulo".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/ui/results/tests/abrir_sin_leer.h"
#include "app/ui/results/tests/resultados_prueba.h"

namespace resultados_prueba {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;
using V = std::vector<std::string>;

using ResultadosTVentana = VentanaResultadosTest;

TEST_F(ResultadosTVentana, ElEnrutadorLaAbreParaLasTresPaginas) {
  Proyecto(0, 1);
  RegistrarVentanaResultados();
  struct Caso {
    const char* pagina;
    const char* pestana;
  };
  for (const Caso& c : {Caso{"Resultados", "TSResultados"}, Caso{"Temp", "TSResultados"},
                        Caso{"Comparacion", "TSComparacion"}}) {
    AlMostrarModal modal;
    bool visto = false;
    modal.Luego("ResultadosT", [&](ui::TForm& v) {
      auto& r = static_cast<TResultadosT&>(v);
      visto = true;
      EXPECT_EQ(ResultadosT, &r) << c.pagina;
      EXPECT_EQ(r.PageControl1->ActivePage()->Name(), c.pestana) << c.pagina;
      // Closing with the window's own close control ends the program.
      EXPECT_EQ(form->CerrarAplicacion, "Si") << c.pagina;
      // Every building was certified by the creation.
      for (const auto& [nombre, b] : Bloques()) EXPECT_TRUE(b.TieneResultados()) << c.pagina << " " << nombre;
      ASSERT_TRUE(ElegirPagina(r.TSTituloAutor));
    });
    form->IrAPagina(c.pagina);
    EXPECT_TRUE(visto) << c.pagina;
    EXPECT_EQ(ResultadosT, nullptr) << c.pagina;
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor) << c.pagina;
    EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  }
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(ResultadosTVentana, ServiciosYPestanaDeReferenciaSegunElUso) {
  struct Caso {
    int perfil;
    const char* objetivo;
    int servicios;
    bool referencia;
    const char* subpestana;
  };
  const Caso casos[] = {{0, "Certificacion", 5, false, "TabSheet3"},
                        {4, "Certificacion", 6, true, "TabSheet3"},
                        {4, "Simulacion", 6, false, "TabSheet2"}};
  for (const Caso& c : casos) {
    AbrirPrincipal(carpeta_);
    Proyecto(c.perfil, 0, c.objetivo);
    if (std::string(c.objetivo) == "Simulacion") form->RBSimulacion->SetChecked(true);
    TResultadosT& r = AbrirResultados();
    const std::string que = std::to_string(c.perfil) + " " + c.objetivo;
    ASSERT_EQ(r.RGServicioMes->Items->Count(), c.servicios) << que;
    EXPECT_EQ(r.RGServicioMes->Items->Get(0), "Total");
    EXPECT_EQ(r.RGServicioMes->Items->Get(4), "ACS");
    if (c.servicios == 6) {
      EXPECT_EQ(r.RGServicioMes->Items->Get(5), "Iluminación");
    }
    EXPECT_EQ(r.RGServicioMes->ItemIndex(), 0);
    EXPECT_EQ(r.TabSheet7->TabVisible(), c.referencia) << que;
    EXPECT_EQ(r.PageControl4->ActivePage()->Name(), c.subpestana) << que;
    EXPECT_FALSE(r.TabSheet8->TabVisible());
    EXPECT_TRUE(host.mensajes.empty()) << que << ": " << Textos().front();
  }
}

TEST_F(ResultadosTVentana, UnaSegundaAperturaSinCambiosNoSimulaNada) {
  Proyecto(0, 1);
  AbrirResultados();
  EXPECT_FALSE(host.progresos.empty()) << "la primera apertura calcula";
  const auto primeros = Bloques();
  ventana.reset();
  host.Limpiar();
  AbrirResultados();
  EXPECT_TRUE(host.progresos.empty()) << "la segunda no simula";
  const auto segundos = Bloques();
  for (const auto& [nombre, b] : primeros) {
    EXPECT_EQ(b.EmisionesTotales, segundos.at(nombre).EmisionesTotales) << nombre;
    EXPECT_EQ(b.DemandaCalefaccion, segundos.at(nombre).DemandaCalefaccion) << nombre;
  }
  // An edit of one building simulates that one only.
  ventana.reset();
  proyecto_prueba::MejorarMuros(Edif("Mejora_1"), 3);
  AbrirResultados();
  EXPECT_FALSE(host.progresos.empty());
  EXPECT_EQ(Bloques().at("Viejo").EmisionesTotales, primeros.at("Viejo").EmisionesTotales);
  EXPECT_NE(Bloques().at("Mejora_1").EmisionesTotales, primeros.at("Mejora_1").EmisionesTotales);
}

TEST_F(ResultadosTVentana, DisposicionSegunElAncho) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados("Resultados", false);
  // W is the client area's width, H its height (800).
  struct Caso {
    int ancho, W, izquierda;
    bool tapaPestanas;  // that place covers a tab: the button moves right of the trend tabs
  };
  for (Caso c : {Caso{1300, 1300, 343, true}, Caso{960, 960, 603, true}, Caso{1900, 1900, 943, false}}) {
    r.SetBounds(0, 0, c.ancho, 800);
    r.FormResize(&r);
    if (c.tapaPestanas) {
      EXPECT_GT(r.BBAnalisisPuntual->Left(), 0) << c.ancho;
      EXPECT_NE(r.BBAnalisisPuntual->Left(), c.izquierda) << c.ancho;
      EXPECT_LE(r.BBAnalisisPuntual->Left() + r.BBAnalisisPuntual->Width(), c.W) << c.ancho;
    } else {
      EXPECT_EQ(r.BBAnalisisPuntual->Left(), c.izquierda) << c.ancho;
      EXPECT_EQ(r.BBAnalisisPuntual->Top(), 45);
    }
    EXPECT_EQ(r.PageControl1->Width(), c.W) << c.ancho;
    EXPECT_EQ(r.PageControl1->Height(), 800);
    // The tool bar ends at the window's edge, 400 wide or as its buttons need.
    EXPECT_GE(r.ToolBarPrincipal->Width(), 400);
    EXPECT_EQ(r.ToolBarPrincipal->Left(), c.W - r.ToolBarPrincipal->Width());
    EXPECT_EQ(r.RGEdificio->Left(), c.W - 257);
    EXPECT_EQ(r.RGEdificio->Top(), 25);
    EXPECT_EQ(r.PanelUFSMax->Width(), c.W);
    // The "Detalle" panel fills its page, and never holds less than its pies
    // (from 124 down 620 pixels): a lower page scrolls.
    EXPECT_EQ(r.Panel39->Height(), std::max(r.TabSheet4->Height(), 124 + 620)) << c.ancho;
    EXPECT_EQ(r.Chart8->Width(), c.W - c.W / 4);
    EXPECT_EQ(r.Chart5D->Width(), c.W - c.W / 5);
    EXPECT_EQ(r.Chart8->Height(), 800 - 800 / 6);
    EXPECT_EQ(r.SGResultados->Height(), 800 - 800 / 4);
  }
}

TEST_F(ResultadosTVentana, PestanasPrincipales) {
  Proyecto(0, 1);
  struct Caso {
    const char* pestana;
    const char* pagina;
    bool cierra;
  };
  const Caso casos[] = {{"TSTituloAutor", "TituloAutor", true}, {"TSGlobales", "Global", true},
                        {"TSEdificio", "Muros", true},          {"TSEquipos", "Equipos", true},
                        {"TSHE1", "HE1", true},                 {"TSDefinicion", "Definicion", true},
                        {"TSComparacion", "Comparacion", false}, {"TSResultados", "Resultados", false}};
  for (const Caso& c : casos) {
    for (bool portada : {false, true}) {
      const std::string que = std::string(c.pestana) + (portada ? " con portada" : "");
      TResultadosT& r = AbrirResultados();
      ASSERT_TRUE(r.Visible()) << que;
      // "Resultados" is the page shown: pick another one first.
      if (std::string(c.pestana) == "TSResultados") {
        ASSERT_TRUE(ElegirPagina(r.TSComparacion));
      }
      if (portada) {
        ASSERT_TRUE(Pulsar(r.SBAcerca));
      }
      ASSERT_EQ(r.PanelUFSMax->Visible(), portada) << que << (host.mensajes.empty() ? "" : Textos().back());
      form->CerrarAplicacion = "Si";
      ASSERT_TRUE(ElegirPagina(r.Buscar<ui::TTabSheet>(c.pestana))) << que;
      EXPECT_EQ(form->PaginaSiguiente, c.pagina) << que;
      // With the cover shown the close only hides the cover.
      EXPECT_EQ(r.Visible(), !c.cierra || portada) << que;
      EXPECT_EQ(r.PanelUFSMax->Visible(), portada && !c.cierra) << que;
      EXPECT_EQ(form->CerrarAplicacion, c.cierra ? "No" : "Si") << que;
      if (std::string(c.pestana) == "TSComparacion") {
        EXPECT_FALSE(r.RGEdificio->Visible()) << que;
      }
      if (std::string(c.pestana) == "TSResultados") {
        EXPECT_TRUE(r.RGEdificio->Visible()) << que;
      }
      ventana.reset();
    }
  }
  EXPECT_TRUE(host.mensajes.empty()) << Textos().front();
}

TEST_F(ResultadosTVentana, BarraDeHerramientas) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  auto texto = [&] { return Activo().GetDatosGenerales().Memo[1][0]; };
  // A page never shown stores nothing.
  r.Memo1->Lines->Assign(std::vector<std::string>{"sin mostrar"});
  ASSERT_TRUE(Pulsar(r.SBGuardar));
  EXPECT_EQ(texto(), "");
  ASSERT_TRUE(ElegirPagina(r.TabSheet23));
  EXPECT_EQ(r.EdificioRellenado(PaginaResultados::Visitas), "Viejo");
  r.Memo1->Lines->Assign(std::vector<std::string>{"visita"});
  host.Limpiar();
  ASSERT_TRUE(Pulsar(r.SBGuardar));
  EXPECT_EQ(texto(), "visita");
  EXPECT_TRUE(r.Visible());
  // Print without the administrative data: the memos first, then the refusal.
  r.Memo1->Lines->Assign(std::vector<std::string>{"otra visita"});
  ASSERT_TRUE(Pulsar(r.SBImpresor));
  EXPECT_EQ(texto(), "otra visita");
  // The refusal, then each missing field with the page where it is typed.
  EXPECT_EQ(host.mensajes.back().texto.rfind(
                "No se imprime nada. Faltan datos generales obligatorios del edificio y/o del certificador:", 0),
            0u)
      << host.mensajes.back().texto;
  EXPECT_NE(host.mensajes.back().texto.find("Se corrige en: ventana \"Título\", pestaña \"Datos del Certificador\""),
            std::string::npos)
      << host.mensajes.back().texto;
  EXPECT_EQ(host.mensajes.back().titulo, "AVISO");
  EXPECT_TRUE(r.Visible());
}

TEST_F(ResultadosTVentana, DuplicarConSeisEdificiosSeRechaza) {
  Proyecto(0, 5);
  ResultadosFingidos();
  TResultadosT& r = AbrirResultados();
  host.Limpiar();
  r.SBDuplicar->SetEnabled(true);
  ASSERT_TRUE(Pulsar(r.SBDuplicar));
  EXPECT_EQ(Textos(), V{"No se pueden duplicar más edificios. Máximo 5"});
  EXPECT_EQ(host.mensajes[0].titulo, "Acción no válida");
  EXPECT_EQ(Gestor().NumEdificios(), 6);
  EXPECT_TRUE(r.Visible());
}

TEST_F(ResultadosTVentana, DuplicarLlevaLaMejoraALaListaPrincipal) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(Pulsar(r.SBDuplicar));
  EXPECT_FALSE(r.Visible());
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->CerrarAplicacion, "No");
  EXPECT_EQ(Gestor().NumEdificios(), 2);
  EXPECT_EQ(form->RGEdificio->Items->Vector(), (V{"Base", "Mejora_1"}));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
  EXPECT_TRUE(form->RGEdificio->Visible());
}

// Work the project has not saved: the active building's title "Sin guardar".
void TituloSinGuardar(TForm1& f) {
  DatosGenerales d = f.Gestor->activo->GetDatosGenerales();
  d.Edificio_Titulo = "Sin guardar";
  f.Gestor->activo->SetDatosGenerales(d);
  ASSERT_TRUE(f.ProyectoModificado());
}

TEST_F(ResultadosTVentana, NuevoCanceladoDejaLaVentanaYElProyecto) {
  Proyecto(0, 1);
  TResultadosT& r = AbrirResultados();
  ASSERT_NO_FATAL_FAILURE(TituloSinGuardar(*form));
  host.Limpiar();
  host.Responder(rtl::Respuesta::Cancel);
  ASSERT_TRUE(Pulsar(r.SBNuevo));
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::YesNoCancel);
  EXPECT_TRUE(r.Visible());
  EXPECT_EQ(Gestor().NumEdificios(), 2);
  EXPECT_EQ(Activo().GetDatosGenerales().Edificio_Titulo, "Sin guardar");
  // "No" discards the work: a new project, back to "Titulo".
  host.Responder(rtl::Respuesta::No);
  ASSERT_TRUE(Pulsar(r.SBNuevo));
  EXPECT_FALSE(r.Visible());
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(Gestor().NumEdificios(), 1);
  EXPECT_NE(Activo().GetDatosGenerales().Edificio_Titulo, "Sin guardar");
}

// "Abrir" that reads nothing keeps the window and the project: "No" to
// saving and then "Cancelar" in the file dialog, as "Cancelar" at the
// question does; a file that is no project too.
TEST_F(ResultadosTVentana, AbrirSinLeerNadaDejaLaVentana) {
  Proyecto(0, 1);
  TResultadosT& r = AbrirResultados();
  ASSERT_NO_FATAL_FAILURE(TituloSinGuardar(*form));
  resultados::prueba::AbrirSinLeerNada(host, r.SBAbrir, [&] {
    EXPECT_TRUE(r.Visible());
    EXPECT_EQ(r.ModalResult(), ui::mrNone);
    EXPECT_EQ(Gestor().NumEdificios(), 2);
    EXPECT_EQ(Activo().GetDatosGenerales().Edificio_Titulo, "Sin guardar");
  });
}

TEST_F(ResultadosTVentana, PortadaYRecordatorio) {
  Proyecto(0);
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(Pulsar(r.SBAcerca));
  EXPECT_TRUE(r.PanelUFSMax->Visible());
  // The window's close control first hides the cover.
  r.Close();
  EXPECT_TRUE(r.Visible());
  EXPECT_FALSE(r.PanelUFSMax->Visible());
  ASSERT_TRUE(Pulsar(r.SBAcerca));
  ASSERT_TRUE(Pulsar(r.BBZonaClimatica));
  EXPECT_FALSE(r.PanelUFSMax->Visible());
  // The reminder goes for the rest of the run.
  ASSERT_TRUE(r.Panel22->Visible());
  ASSERT_TRUE(Pulsar(r.Button3));
  EXPECT_FALSE(r.Panel22->Visible());
  EXPECT_FALSE(form->MostrarRecordatorio);
  r.MostrarEscalaCalificacion();
  EXPECT_FALSE(r.Panel22->Visible());
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(ResultadosTVentana, PortadaQueNoSeCarga) {
  Proyecto(0);
  fs::remove(carpeta_ / "bmp" / "caratulaglobal.bmp");
  TResultadosT& r = AbrirResultados();
  ASSERT_TRUE(Pulsar(r.SBAcerca));
  fs::copy_file(fs::path(PV_BIN_DIR) / "bmp" / "caratulaglobal.bmp", carpeta_ / "bmp" / "caratulaglobal.bmp");
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("caratulaglobal.bmp"), std::string::npos) << host.mensajes[0].texto;
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_FALSE(r.PanelUFSMax->Visible());
}

TEST_F(ResultadosTVentana, UnaMejoraActivaNoTieneVisitas) {
  Proyecto(0, 1);
  form->RGEdificio->SetItemIndex(1);  // the main window's handler makes "Mejora_1" active
  ASSERT_TRUE(Gestor().EsActivo("Mejora_1"));
  TResultadosT& r = AbrirResultados();
  EXPECT_FALSE(r.TabSheet23->TabVisible());
  EXPECT_TRUE(Gestor().EsActivo("Mejora_1"));
}

// A certification that stops on a fault: the engine's message, then back
// to "Titulo" with the project as it was.
class ResultadosTFallo : public VentanaResultadosTest {
 protected:
  static void SetUpTestSuite() {
    if (HayDatosDePrograma()) carpeta_ = CopiarCarpetaPrograma("sin_clima", {"databaseCTE/ZonaC2.met"});
  }
};

TEST_F(ResultadosTFallo, SinFicheroClimaticoVuelveATitulo) {
  Proyecto(0, 1);
  const auto generales = Generales();
  RegistrarVentanaResultados();
  host.Limpiar();
  AlMostrarModal modal;  // nothing to answer: the window closes by itself
  form->IrAPagina("Resultados");
  ASSERT_FALSE(host.mensajes.empty());
  EXPECT_NE(Textos().front().find(".met"), std::string::npos) << Textos().front();
  EXPECT_EQ(host.mensajes.size(), 1u) << Textos().back();
  EXPECT_EQ(ResultadosT, nullptr);
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(form->CerrarAplicacion, "No");
  EXPECT_FALSE(form->CalculoCancelado);
  EXPECT_EQ(Generales(), generales);
  for (const auto& [nombre, b] : Bloques()) EXPECT_FALSE(b.TieneResultados()) << nombre;
  EXPECT_TRUE(Gestor().EsActivo("Viejo"));
}

TEST_F(ResultadosTFallo, CalculoCanceladoVuelveATituloYBorraLaMarca) {
  Proyecto(0);
  ResultadosFingidos();
  // A hot-water stop during the run raises the flag the show step reads.
  RegistrarVentanaRuteada(VentanaRuteada::ResultadosT, [this] {
    auto v = std::make_unique<TResultadosT>();
    form->CalculoCancelado = true;
    return v;
  });
  AlMostrarModal modal;
  form->IrAPagina("Resultados");
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
  EXPECT_FALSE(form->CalculoCancelado);
  EXPECT_EQ(form->CerrarAplicacion, "No");
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
}

}  // namespace
}  // namespace resultados_prueba
